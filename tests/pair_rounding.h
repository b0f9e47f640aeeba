// The measurement of the rounding that the pair rule of the perturbation
// machine allows for: a trait value as the model forms it in single precision
// against the same sum of the same terms in double, alone and as the
// difference of the two values of a pair.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/perturb.h"
#include "testutil.h"

namespace pair_rounding {

// How far a value lies from the same value in double, in units in the last
// place of scale in single precision.
inline double ulps_off(double value, double exact, float scale)
{
    const float s = std::fabs(scale);
    const double ulp = static_cast<double>(std::nextafter(s, INFINITY)) - s;
    return std::fabs(value - exact) / ulp;
}

// The step (1 to 5) in its block of the pass with index n (from 0) of a run
// of the machine, the base run's 0: every block is five passes.
inline int step_of(int n)
{
    return n == 0 ? 0 : (n - 1) % common::block_passes + 1;
}

// The largest rounding seen of one kind of value: of a value alone, in units
// in its last place, and of the difference of the two values of a pair beyond
// that of the same values in double, in units in the last place of the larger.
struct Seen {
    explicit Seen(const char* w) : what(w) {}
    const char* what;
    double alone = 0.0, pair = 0.0;
    std::string alone_at, pair_at;
    float high = 0.0f;
    double high_exact = 0.0;

    // value and exact are of the pass of step (1 to 4) of a block, or of the
    // base run (step 0).
    void take(float value, double exact, int step, const std::string& at)
    {
        const double off = ulps_off(value, exact, value);
        if (off > alone)
            alone = off, alone_at = at;
        if (step % 2 == 1)
            high = value, high_exact = exact;
        if (step == 0 || step % 2 == 1)
            return;
        const float larger = std::max(std::fabs(high), std::fabs(value));
        const double d = ulps_off(static_cast<double>(high) - value, high_exact - exact, larger);
        if (d > pair)
            pair = d, pair_at = at;
    }
    void print() const
    {
        std::printf("%s: alone off by up to %.2f units in its last place (%s); a pair by up to %.2f (%s)\n", what,
                    alone, alone_at.c_str(), pair, pair_at.c_str());
    }
};

// The largest rounding seen of a profit: Tprof against the profit in double
// from the same terms, in units in the last place of the largest of the
// revenues, the costs and the other terms.
struct ProfitSeen {
    double off = 0.0;
    std::string at;
    void take(float Tprof, double exact, float Trev, float Tcost, float dot, const std::string& where)
    {
        const float largest = std::max({std::fabs(Trev), std::fabs(Tcost), std::fabs(dot)});
        const double d = ulps_off(Tprof, exact, largest);
        if (d > off)
            off = d, at = where;
    }
    void print() const
    {
        std::printf("Tprof: off by up to %.2f units in the last place of its largest term (%s)\n", off, at.c_str());
    }
};

// The measurement after pass n (from 0) of a run of the machine, the record x:
// its profit against the same terms in double (exact_profit), then, but in a
// block's restore pass, the trait values, by take(step, where) with the pass's
// step in its block and where it stands; passes counts every pass measured.
template <class R, class Take>
void measure_pass(const R& x, double exact_profit, int& n, const std::string& at, ProfitSeen& profit, int& passes,
                  Take take)
{
    ++passes;
    const int step = step_of(n++);
    const std::string where = at + ", pass " + std::to_string(x.evrun);
    profit.take(x.Tprof, exact_profit, x.Trev, x.Tcost, x.dot, where);
    if (step != common::block_passes)
        take(step, where);
}

// The console's warning of a value that could not be calculated, and that of
// the part of a summary trait.
inline std::string warning(int trait)
{
    return "Warning: the economic value of trait " + std::to_string(trait) + " could not be calculated\n";
}
inline std::string part_warning(int trait, int sum)
{
    return warning(trait) + "  so the economic value of trait " + std::to_string(sum) +
        ", a sum of its parts, is formed without it\n";
}


// The price factor of the tail of tail_of_culled_cows: forty times the base
// above that of the rest of the cows, so that a pair of passes that moves
// the tail's share by a few millionths still moves the profit by hundreds of
// units in the last place of its largest term, far beyond its rounding.
inline constexpr double tail_price = 41.0;

// The carcass grid of culled cows (the item called grid of f, 5 x 5 cells) all
// 0 but a tail of tail per cent (0.005 %) in row U, column 2, over the rest in
// row R, column 2, and that tail priced tail_price times the base (the item
// called price), the rest once.
inline void tail_of_culled_cows(testutil::ItemFile& f, const char* grid, const char* price, double tail = 0.005)
{
    std::vector<double> cows(25, 0.0);
    cows.at(2 * 5 + 1) = 100.0 - tail;
    cows.at(3 * 5 + 1) = tail;
    f.set(grid, cows);
    std::vector<double> p = f.numbers(price);
    p.at(2 * 5 + 1) = 1.0;
    p.at(3 * 5 + 1) = tail_price;
    f.set(price, p);
    f.save();
}

} // namespace pair_rounding
