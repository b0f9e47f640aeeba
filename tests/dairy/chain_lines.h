// The run numbers of the dairy machine's chain as its tests take them: the
// progress line of a block, the lines of the cross-bred group's blocks and of
// the pure-bred group's, the section that ends the chain and the numbers that
// a section owns. All follow from section_first() and machine_end(), so that a
// section added to the chain moves none of them.
#pragma once

#include <algorithm>
#include <vector>

#include "dairy/perturbation.h"
#include "dairy/traits.h"

namespace chain_lines {

// The progress line of the block of trait k in breed group g: the one of its
// passes whose number is a multiple of 5.
inline int line_of(int k, int g)
{
    const int first = kalmi::section_first(k) + 5 * g;
    return first + 5 - first % 5;
}

// The traits whose blocks run for the cross-bred group too, in the order of
// the chain; every other block is the pure-bred group's alone.
inline constexpr int cross_bred_traits[] = {4, 5, 30, 9, 3, 10, 24, 25, 15, 16, 17, 20, 21, 22, 2, 42, 43, 44};

inline bool holds(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// The progress lines of the cross-bred group's blocks.
inline std::vector<int> cross_bred_lines()
{
    std::vector<int> lines;
    for (int k : cross_bred_traits)
        lines.push_back(line_of(k, 1));
    return lines;
}

// The progress lines of the pure-bred group's blocks but those of the traits
// skipped: every multiple of 5 up to the machine's end that is not a line of
// the cross-bred group (every block owns one).
inline std::vector<int> pure_bred_lines(const std::vector<int>& skipped = {})
{
    const std::vector<int> cross = cross_bred_lines();
    std::vector<int> gone;
    for (int k : skipped)
        gone.push_back(line_of(k, 0));
    std::vector<int> lines;
    for (int n = 5; n <= kalmi::machine_end(); n += 5)
        if (!holds(cross, n) && !holds(gone, n))
            lines.push_back(n);
    return lines;
}

// The trait of the section that ends the chain: the one that starts last.
inline int last_section()
{
    int last = 0;
    for (int k = 1; k <= kalmi::traits::last_trait; ++k)
        if (kalmi::section_first(k) > kalmi::section_first(last))
            last = k;
    return last;
}

// Whether run number n is one that the section of trait k owns: from one
// above its first number up to the first of the next section.
inline bool owned_by(int n, int k)
{
    const int first = kalmi::section_first(k);
    int next = kalmi::machine_end();
    for (int j = 1; j <= kalmi::traits::last_trait; ++j)
        if (kalmi::section_first(j) > first)
            next = std::min(next, kalmi::section_first(j));
    return n > first && n <= next;
}

} // namespace chain_lines
