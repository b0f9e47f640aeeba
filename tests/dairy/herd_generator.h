// A seeded generator of valid dairy herds, unlike the examples: every option of
// PARAD.TXT drawn among the values its table accepts, as the program takes them
// together, every number of cycles it accepts with the dams' age classes that
// follow it, and the rates
// of the cows (losses, culling, conception, calving difficulty, crossing) and
// their reproduction and milk drawn within their ranges. Pure-bred herds are
// drawn from the pure-bred example sets, crossed ones from the crossed sets, and
// those whose cross-bred heifers go to beef production system 3 from the sets
// of that use.
#pragma once

#include <algorithm>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "dairy/options.h"
#include "herd_edits.h"
#include "dairy/dairy_testutil.h"
#include "testutil.h"

namespace dairy_test {

enum class HerdKind { pure, cross, beef_system };

inline HerdKind herd_kind(unsigned seed) { return static_cast<HerdKind>(seed % 3); }

// The kind of herd of an example set of KALMI, by the options of its PARAD.TXT.
inline HerdKind set_kind(const std::string& set)
{
    const std::string para = testutil::example_dir(set) + "/PARAD.TXT";
    if (testutil::option_value(para, testutil::dairy_option("cb")) == 0)
        return HerdKind::pure;
    return testutil::option_value(para, testutil::dairy_option("utifemcr")) == 3 ? HerdKind::beef_system
                                                                                 : HerdKind::cross;
}

// The example set a herd of the seed starts from: the sets of its kind in turn.
inline std::string herd_base(unsigned seed)
{
    std::vector<std::string> sets;
    for (const std::string& set : testutil::example_sets(testutil::dairy_program))
        if (set_kind(set) == herd_kind(seed))
            sets.push_back(set);
    if (sets.empty())
        throw std::runtime_error("no example set is of the kind of the herd of seed " + std::to_string(seed));
    return sets[seed / 3 % sets.size()];
}

// The number of cycles of the seed's herd: every count the option accepts in
// turn, the kinds of herd crossing them.
inline int herd_cycles(unsigned seed)
{
    const std::vector<int> cycles = testutil::option_values(kalmi::option_table(), "LL");
    return cycles[(seed / 3 + seed) % cycles.size()];
}

// Draws the herd of the seed into dir, a copy of herd_base(seed); returns what
// was drawn, for the messages of a test.
inline std::string generate_herd(const testutil::ScratchDir& dir, unsigned seed)
{
    testutil::Draw g(seed);
    std::ostringstream said;
    const HerdKind kind = herd_kind(seed);
    const bool cb = kind != HerdKind::pure;
    const int LL = herd_cycles(seed);

    // The options, in file order, each drawn among the values the program's
    // option table accepts, as the checks of PARAD.TXT take them together.
    const auto table = kalmi::option_table();
    const auto values = [&table](const char* name) { return testutil::option_values(table, name); };
    const auto but = [&values](const char* name, int left_out) {
        std::vector<int> v = values(name);
        v.erase(std::remove(v.begin(), v.end(), left_out), v.end());
        return v;
    };
    std::vector<int> opt(table.size() + 1);
    int k = 0, ewopt = 0;
    for (const auto& o : table) {
        const std::string name = o.name;
        int& v = opt[++k];
        if (name == "cb")
            v = cb ? 1 : 0;
        else if (name == "utifemcr") // heifers for beef production system 3 in that kind alone
            v = kind == HerdKind::beef_system ? 3 : cb ? g.pick_of(but("utifemcr", 3)) : 1;
        else if (name == "cast[1]")
            v = cb ? g.pick_of(values("cast[1]")) : 0;
        else if (name == "ewopt") // a crossed herd evaluates the cross-bred group
            v = ewopt = cb ? g.pick_of(but("ewopt", 0)) : 0;
        else if (name == "gene_flow") // beef sires select the cross-bred group alone
            v = ewopt == 1 ? 3 : g.pick_of(but("gene_flow", 3));
        else if (name == "LL")
            v = LL;
        else if (name == "gstd" && kind == HerdKind::beef_system) // one deviation per trait is refused there
            v = g.pick_of(but("gstd", 3));
        else
            v = g.pick_of(values(o.name));
    }
    said << "options";
    for (size_t n = 1; n < opt.size(); ++n) {
        testutil::set_dairy_option(dir, static_cast<int>(n), opt[n]);
        said << ' ' << opt[n];
    }
    set_cycles(dir, LL);

    // Cows: losses and culling that rise with the cycle, fewer where the cows
    // have few cycles to replace themselves in.
    const double few = LL <= 5 ? 0.5 : LL <= 8 ? 0.75 : 1.0;
    std::vector<double> lost(15), health(15), milk(15), mated(14);
    const double l0 = g.in(0.01, 0.05), h0 = g.in(0.02, 0.1) * few, m0 = g.in(0.0, 0.04) * few;
    const double lr = g.in(0.0, 0.004), hr = g.in(0.0, 0.01) * few;
    for (int c = 0; c < 15; ++c) {
        lost[c] = l0 + lr * c;
        health[c] = h0 + hr * c;
        milk[c] = m0;
    }
    // Now and then the cows of the last cycle leave for more reasons than there
    // are cows: its fate culled open, the rest, comes out negative.
    const bool over = g.chance(0.15);
    if (over)
        health[LL - 1] = std::min(1.0, 1.03 - lost[LL - 1] - milk[LL - 1]);
    const double cross = g.in(0.0, 0.25);
    for (int c = 0; c < 14; ++c)
        mated[c] = cross * g.in(0.5, 1.0);
    auto set07 = [&](const char* item, const std::vector<double>& v) {
        testutil::set_item(dir.file("INPUT07.TXT"), item, value_line(v));
    };
    set07("Cows lost", lost);
    set07("Cows culled for health", health);
    set07("Cows culled for low milk yield", milk);
    if (cb)
        set07("Cows mated to beef sires", mated);
    // Cows and heifers served once conceive readily, or too many leave open for
    // the heifers to replace them.
    const int served = g.chance(0.15) ? 1 : g.pick(2, 8), served_h = g.chance(0.15) ? 1 : g.pick(2, 8);
    std::vector<double> cows(8), heifers(8);
    cows[0] = served == 1 ? g.in(0.8, 0.95) : g.in(0.4, 0.9);
    heifers[0] = served_h == 1 ? g.in(0.85, 0.98) : g.in(0.5, 0.95);
    for (int k = 1; k < 8; ++k) {
        cows[k] = cows[k - 1] * g.in(0.9, 1.0);
        heifers[k] = heifers[k - 1] * g.in(0.9, 1.0);
    }
    set07("Conception rate of cows, by insemination", cows);
    set07("Conception rate of heifers, by insemination", heifers);
    said << "; cycles " << LL << ", lost " << l0 << "+" << lr << "c, health " << h0 << "+" << hr << "c, low milk "
         << m0 << (over ? ", the last cycle over 1" : "") << ", conception " << cows[0] << " and " << heifers[0] << ", crossing " << cross;

    // Calving difficulty: each class item of the example scaled, now and then all 0.
    const bool easy = g.chance(0.1);
    std::string text = testutil::read_file(dir.file("INPUT07.TXT"));
    const std::string item = "\n\"Calvings in difficulty class";
    for (size_t end = text.find(item); end != std::string::npos; end = text.find(item, end + 1)) {
        const size_t begin = text.rfind('\n', end - 1) + 1;
        std::istringstream in(text.substr(begin, end - begin));
        std::vector<double> v;
        const double f = easy ? 0.0 : g.in(0.0, 2.0);
        for (double x; in >> x;)
            v.push_back(x * f);
        const std::string line = value_line(v);
        text.replace(begin, end - begin, line);
        end = begin + line.size();
    }
    testutil::write_file(dir.file("INPUT07.TXT"), text);

    // Reproduction and milk.
    const int DD = g.pick(1, 6);
    const auto set11 = [&](const char* item, const std::string& value) {
        testutil::set_item(dir.file("INPUT11.TXT"), item, value);
        said << ", " << value;
    };
    said << "; INPUT11";
    set11("Number of calving-difficulty classes in use", std::to_string(DD));
    set11("First calving-difficulty class", std::to_string(g.pick(1, DD)));
    set11("Largest number of inseminations of a cow", std::to_string(served));
    set11("Largest number of inseminations of a heifer", std::to_string(served_h));
    set11("Length of pregnancy", value_line({g.in(275, 290)}, 1));
    set11("Interval from calving to the first insemination", value_line({g.in(45, 110)}, 1));
    set11("Interval between two inseminations", value_line({g.in(18, 24)}, 1));
    set11("Length of the dry period", value_line({g.in(40, 70)}, 1));
    set11("Reduction of the cows' conception rate after a difficult calving", value_line({g.in(0.0, 0.2)}));
    set11("Share of the cows with a difficult calving that are culled for it", value_line({g.in(0.0, 0.25)}));
    set11("Fat content of milk", value_line({g.in(3.4, 4.8)}, 2));
    set11("Protein content of milk", value_line({g.in(3.0, 3.8)}, 2));
    const std::string yield = value_line({g.in(5000, 11000)}, 0);
    testutil::set_item(dir.file("INPUT22.TXT"), "Milk yield per lactation", yield);
    said << "; milk " << yield;
    return said.str();
}

// The whole-range mode: the herd of generate_herd, then items of its parameter
// files drawn over the whole range the reader takes
// (testutil::draw_whole_range_items); returns what was drawn.
inline std::string generate_whole_range_herd(const testutil::ScratchDir& dir, unsigned seed, int items)
{
    const std::string herd = generate_herd(dir, seed);
    testutil::Draw d(seed * 2654435761u + 1);
    return herd + "; " + testutil::draw_whole_range_items(d, dir.path, items);
}

// The step from a seed to the next draw of its herd: a multiple of 39 keeps the
// kind of herd (seed % 3) and its cycles (herd_cycles), so that the herds of the
// suite still cross every kind and count; the bound on the draws makes a
// generator that gives no herd that runs fail loudly instead of looping.
inline constexpr unsigned redraw_step = 39000;
inline constexpr int most_draws = 10;

// Draws the herd of the seed into a fresh copy of its example set and hands it
// to run (the directory, the seed of the draw and what was drawn), which gives ""
// where the herd ran to its end, else why it stopped; a herd that stops is drawn
// again (testutil::draw_until_it_runs).
inline testutil::HerdDraws
draw_running_herd(unsigned seed,
                  const std::function<std::string(const testutil::ScratchDir&, unsigned, const std::string&)>& run)
{
    return testutil::draw_until_it_runs(seed, redraw_step, most_draws, [&run](unsigned s) {
        testutil::ScratchDir dir(herd_base(s));
        const std::string drawn = generate_herd(dir, s);
        return run(dir, s, drawn);
    });
}

} // namespace dairy_test
