// A seeded generator of valid beef herds, unlike the examples: every option of
// PARA.TXT over the values its table accepts, every number of cycles it
// accepts in turn, and drawn within their ranges the calendar, calf weights, the cows' rates of every cycle, the
// calving-difficulty classes, conception rates, the use of the calves, the
// heifers' and the fattened animals' losses, gains and days of pregnancy,
// prices and the discount rate; and two kinds of herd that sit on an edge of
// the model: a cow state whose remainder fate ("culled open") is negative,
// and a herd just inside a shortage of heifers.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "beef/categories.h"
#include "beef/input.h"
#include "beef/model_pass.h"
#include "beef/options.h"
#include "beef/record.h"
#include "common/stop.h"
#include "herd_files.h"
#include "testutil.h"

namespace beef_test {

using namespace kaldu;

// The kinds of herd.
enum Kind { plain, negative_remainder, heifer_shortage_edge };

// The base run alone on a copy of the record as loaded; false when a check
// inside the pass stopped it.
inline bool base_pass(Record& x)
{
    bool ok = true;
    testing::internal::CaptureStdout();
    try {
        x.trait = 0;
        x.evrun = 1;
        model_pass(x);
    } catch (const common::Stop&) {
        ok = false;
    }
    testing::internal::GetCapturedStdout();
    return ok;
}

// The smallest fate-4 remainder of a row of the transition matrix.
inline float least_remainder(const Record& r)
{
    float least = 1.0f;
    for (int c = 0; c < r.LL; ++c) {
        const int k = cat::cow_state(c, cat::fate::culled_open);
        least = std::min(least, r.pp[k]);
        if (c > 0)
            least = std::min(least, r.np[k]);
    }
    return least;
}

inline constexpr int month_start[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// The length of pregnancy of INPUT03.TXT in dir.
inline double pregnancy_length(const testutil::ScratchDir& dir)
{
    return herd_files::ItemFile(dir.file("INPUT03.TXT"), testutil::beef_place).numbers("lgpre").at(0);
}

// The ways weaning lies against the pasture period that the calendars of
// farms take: on pasture, after the cows are housed, before they go out.
enum class Weaning { on_pasture, after_pasture, before_pasture };

// The dates of INPUT01.TXT by their items' names, in the order of a
// calendar's days below: the pasture period, the three mating periods,
// weaning and the start of the bull test.
inline const char* const calendar_dates[] = {"dbpas", "depas", "dsmp",  "deai", "dsnm2",
                                             "denm2", "dsnm3", "denm3", "dw0",  "startbt"};

// A calendar of a herd, the ten days of the year of INPUT01.TXT: the three
// mating periods one after the other; the pasture period anywhere that does
// not hold a calving of the mating periods; weaning on, after or before
// pasture (drawn in turn); the bull test from weaning or some weeks after it.
// The whole calendar is laid on the year from a drawn first day, so that
// periods run over the new year, matings fall before or after the pasture of
// the calendar year and the test after the new year, as the draw falls.
inline std::vector<int> draw_calendar(testutil::Draw& d, double lgpre)
{
    const int li = d.pick(15, 45), l2 = d.pick(15, 40), l3 = d.pick(10, 40);
    const int e1 = li, s2 = e1 + 1, e2 = s2 + l2, s3 = e2 + 1, e3 = s3 + l3;
    const int calving_first = static_cast<int>(lgpre), calving_last = e3 + static_cast<int>(lgpre) + 1;
    const int free = 365 - (calving_last - calving_first) - 10;
    const int length = d.pick(40, std::min(250, free));
    const int P = calving_last + 5 + d.pick(0, free - length);
    const int Q = P + length;
    const Weaning shape = static_cast<Weaning>(d.pick(0, 2));
    const int mid = (calving_first + calving_last) / 2;
    int W = 0;
    for (int tries = 0; tries < 100; ++tries) {
        W = mid + d.pick(120, 300);
        const int at = ((W - P) % 365 + 365) % 365; // days after the first day of pasture
        const bool on = at < length, before = !on && at > 365 - 60;
        if ((shape == Weaning::on_pasture && on) || (shape == Weaning::before_pasture && before) ||
            (shape == Weaning::after_pasture && !on && !before))
            break;
    }
    const int test = W + d.pick(0, 50);
    const int first = d.pick(0, 364);
    std::vector<int> days;
    for (int x : {P, Q - 1, 0, e1, s2, e2, s3, e3, W, test})
        days.push_back(((x + first) % 365 + 365) % 365 + 1);
    return days;
}

// The options and inputs of the herd of seed, written over an example set of
// its production system in dir (herd_base); returns its kind.
inline Kind make_herd(unsigned seed, const testutil::ScratchDir& dir, int prodsys)
{
    testutil::Draw d(seed);
    const Kind kind = static_cast<Kind>(seed % 3);
    // every number of cycles in turn, the systems starting at different ones
    const std::vector<int> cycles = testutil::option_values(option_table(), "LL");
    const int LL = cycles[(seed % 1000 + 5 * (prodsys - 1)) % cycles.size()];
    // Every other option drawn among the values the program's option table accepts.
    const std::string para = dir.file("PARA.TXT");
    std::map<std::string, int> option;
    int k = 0;
    for (const common::Option<Record>& o : option_table()) {
        const std::string name = o.name;
        const int v = name == "prodsys" ? prodsys
                      : name == "LL"    ? LL
                                        : d.pick_of(testutil::option_values(option_table(), name));
        option[name] = v;
        testutil::set_option(para, ++k, std::to_string(v));
    }
    const int feedlot = option.at("feedlot");

    // The calendar, of one of the shapes farms have, over the dates' items by name.
    herd_files::ItemFile f01(dir.file("INPUT01.TXT"), testutil::beef_place);
    const std::vector<int> days = draw_calendar(d, pregnancy_length(dir));
    for (size_t n = 0; n < days.size(); ++n) {
        int m = 1, day = days[n];
        while (day > month_start[m])
            ++m;
        f01.set(calendar_dates[n], {static_cast<double>(m), static_cast<double>(day - month_start[m - 1])});
    }
    f01.save();

    // The calves' birth weights and weights at the three ages, in proportion.
    herd_files::ItemFile f06(dir.file("INPUT06.TXT"), testutil::beef_place);
    const double calves = d.in(0.9, 1.1);
    for (const char* n : {"bwf", "bwm", "w1conf", "w1conm", "w2conf", "w2conm", "w3conf", "w3conm"})
        f06.set(n, {f06.numbers(n).at(0) * calves});
    f06.save();

    // Reproductive cycles: rates of every cycle, calving-difficulty classes.
    herd_files::ItemFile f02(dir.file("INPUT02.TXT"), testutil::beef_place);
    const int DD = d.pick(1, 6);
    f02.set("DD", {static_cast<double>(DD)});
    f02.set("dyscl", {static_cast<double>(d.pick(1, DD))});
    f02.set("pp (lost, calved)", d.many(LL, 0.0, 0.08));
    f02.set("np (lost, open)", d.many(LL - 1, 0.0, 0.08));
    f02.set("pp (culled, calved)", d.many(LL, 0.02, 0.25));
    f02.set("np (culled, open)", d.many(LL - 1, 0.02, 0.3));
    std::vector<double> npcsp = d.many(LL - 1, 0.0, 0.7);
    f02.set("npcsn", d.many(LL - 2, 0.0, 0.7));
    f02.set("pinmatd", d.many(LL - 1, 0.0, 1.0));
    f02.set("pinmatnd", d.many(LL - 1, 0.0, 1.0));
    f02.set("ab", d.many(LL, 0.0, 0.03));
    f02.set("stcd", d.many(LL, 0.0, 0.2));
    f02.set("stce", d.many(LL, 0.0, 0.05));
    f02.set("dcd", d.many(LL, 0.0, 0.1));
    f02.set("dce", d.many(LL, 0.0, 0.03));
    // classes 1 .. DD-1 of each sex leave at least a tenth to class 0
    const double most = DD > 1 ? 0.9 / (DD - 1) : 0.0;
    for (int k = 1; k <= 5; ++k) {
        const std::string female = "dysff[" + std::to_string(k) + "]", male = "dysmm[" + std::to_string(k) + "]";
        f02.set(female.c_str(), d.many(LL, 0.0, k < DD ? most : 0.0));
        f02.set(male.c_str(), d.many(LL, 0.0, k < DD ? most : 0.0));
    }
    // the kept-open cows of the first cycle outweigh what its other fates leave
    if (kind == negative_remainder)
        npcsp[0] = d.in(0.9, 1.0);
    f02.set("npcsp", npcsp);
    f02.save();

    // Conception, the cows' mature weight, mating, culling for difficult
    // calving, prices, the discount rate and the culling of open heifers.
    herd_files::ItemFile f03(dir.file("INPUT03.TXT"), testutil::beef_place);
    for (const char* n : {"crinh", "cr2nmh", "cr3nmh"})
        f03.set(n, {d.in(0.4, 0.95)});
    f03.set("ecrinc", {d.in(0.45, 0.95)});
    f03.set("ecr2nmc", {d.in(0.4, 0.95)});
    f03.set("ecr3nmc", {d.in(0.4, 0.95)});
    f03.set("crdys", {d.in(0.0, 0.15)});
    f03.set("mcw", {f03.numbers("mcw").at(0) * d.in(0.85, 1.15)});
    f03.set("intcm", {d.in(40, 100)});
    f03.set("cmd", {d.in(0.0, 0.6)});
    for (const char* n : {"prai", "prair", "prs[25]", "prs[8]", "prdg", "prst", "pr[8]", "pr[9]", "prc"})
        f03.set(n, {f03.numbers(n).at(0) * d.in(0.6, 1.5)});
    f03.set("u", {d.in(0.0, 0.12)});
    f03.set("hcmat1", {d.in(0.0, 1.0)});
    f03.set("hcmat2", {d.in(0.0, 1.0)});
    // The use of the calves: male calves sold, tested and fattened (without
    // fattening all are sold or tested), castrates among the fattened ones;
    // the surplus female calves sold as calves, fattened, or (production
    // systems 1 and 2) sold as breeding or pregnant heifers, in shares that
    // sum to 1. Heifer losses and culls, and the days of pregnancy at sale or
    // purchase: 0 for females bought open in a third of the herds.
    herd_files::ItemFile f13(dir.file("INPUT13.TXT"), testutil::beef_place),
        f14(dir.file("INPUT14.TXT"), testutil::beef_place);
    const double tested = prodsys == 1 ? d.in(0.0, 0.3) : 0.0;
    f03.set("mtest", {tested});
    f03.set("exmc", {feedlot == 0 ? 1.0 - tested : d.in(0.0, 1.0 - tested)});
    f03.set("pcmf", {d.u() < 0.3 ? 0.0 : d.in(0.0, 1.0)});
    const double phs = prodsys == 3 ? f13.numbers("phs").at(0) : d.in(0.0, 0.2);
    const double nphs = prodsys == 3 ? f13.numbers("nphs").at(0) : d.in(0.0, 0.2);
    const double heifers = prodsys == 3 ? 0.0 : phs + nphs;
    const double pff = feedlot == 0 ? 0.0 : d.in(0.0, 1.0 - heifers);
    f03.set("pff", {pff});
    f03.set("exfc", {1.0 - heifers - pff});
    f03.save();
    const double pregnant = d.u() < 1.0 / 3 ? 0.0 : d.in(60, 200);
    if (prodsys != 3) {
        f13.set("dfrp", {d.in(0.0, 0.05)});
        f13.set("sfrp", {d.in(0.0, 0.1)});
        f13.set("phs", {phs});
        f13.set("nphs", {nphs});
        f13.set("dprfrep", {pregnant});
        f13.set("aih", {d.in(0.0, 1.0)});
        f13.save();
    } else {
        f14.set("dprfrep", {pregnant});
        f14.set("aih", {d.in(0.0, 1.0)});
        f14.save();
    }
    // Fattening: the gains, and the animals culled and dead.
    herd_files::ItemFile f08(dir.file("INPUT08.TXT"), testutil::beef_place),
        f09(dir.file("INPUT09.TXT"), testutil::beef_place), f10(dir.file("INPUT10.TXT"), testutil::beef_place);
    f08.set("adgwsm", {f08.numbers("adgwsm").at(0) * d.in(0.8, 1.2)});
    f08.set("nmcf", {d.in(0.0, 0.06)});
    f08.set("dmcf", {d.in(0.0, 0.06)});
    const double gain = d.in(0.8, 1.2);
    for (const char* n : {"dgcxw", "dgcxs", "dgcxas", "dgfxw", "dgfxs", "dgfxas"})
        f09.set(n, {f09.numbers(n).at(0) * gain});
    f10.set("adgwsc", {f10.numbers("adgwsc").at(0) * d.in(0.8, 1.2)});
    f10.set("adgwsf", {f10.numbers("adgwsf").at(0) * d.in(0.8, 1.2)});
    for (const char* n : {"nccf", "nfcf", "dccf", "dfcf"})
        f10.set(n, {d.in(0.0, 0.05)});
    f08.save();
    f09.save();
    f10.save();

    // Gene flow: at least as many dam classes as cycles, the classes beyond
    // those of the example without genes.
    herd_files::ItemFile f26(dir.file("INPUT26.TXT"), testutil::beef_place);
    const int acd = static_cast<int>(f26.numbers("acd").at(0));
    if (LL > acd) {
        f26.set("acd", {static_cast<double>(LL)});
        std::vector<double> dams = f26.numbers("PM[1][acs+1..acs+acd]");
        dams.resize(LL, 0.0);
        f26.set("PM[1][acs+1..acs+acd]", dams);
    }
    f26.save();
    return kind;
}

// The whole-range mode: the herd of make_herd, then items of its parameter
// files drawn over the whole range the reader takes
// (testutil::draw_whole_range_items); returns what was drawn.
inline std::string make_whole_range_herd(unsigned seed, const testutil::ScratchDir& dir, int prodsys, int items)
{
    make_herd(seed, dir, prodsys);
    testutil::Draw d(seed * 2654435761u + 1);
    return testutil::draw_whole_range_items(d, dir.path, items);
}

// Moves the heifers' three conception rates together, by one factor, to just
// inside the edge of a shortage of heifers: the least factor found at which
// the herd's own heifers still fall short. False when the herd has no such
// edge within the rates that can be written.
inline bool to_shortage_edge(const testutil::ScratchDir& dir)
{
    auto run = std::make_unique<Run>();
    if (!herd_files::load(*run, dir.path))
        return false;
    const Record& loaded = run->r;
    const float crinh = loaded.crinh;
    auto short_of_heifers = [&](double f, bool& ok) {
        auto x = std::make_unique<Record>(loaded);
        x->crinh = static_cast<float>(f * crinh);
        ok = base_pass(*x);
        return x->Nfrp > x->Nfcw;
    };
    herd_files::ItemFile f03(dir.file("INPUT03.TXT"), testutil::beef_place);
    const double r1 = f03.numbers("crinh").at(0), r2 = f03.numbers("cr2nmh").at(0), r3 = f03.numbers("cr3nmh").at(0);
    double lo = 0.05, hi = 0.999 / std::max({r1, r2, r3});
    bool ok_lo, ok_hi;
    if (!short_of_heifers(lo, ok_lo) || short_of_heifers(hi, ok_hi) || !ok_lo || !ok_hi)
        return false;
    while (hi - lo > 1e-6 * lo) {
        const double mid = (lo + hi) / 2;
        bool ok;
        (short_of_heifers(mid, ok) ? lo : hi) = mid;
        if (!ok)
            return false;
    }
    // The rates as written give ratios of their own, rounded: a factor a
    // little lower may be needed for the herd as read to fall short.
    for (int attempt = 0; attempt < 8; ++attempt, lo *= 1 - 2e-6) {
        f03.set("crinh", {lo * r1});
        f03.set("cr2nmh", {lo * r2});
        f03.set("cr3nmh", {lo * r3});
        f03.save();
        auto again = std::make_unique<Run>();
        if (!herd_files::load(*again, dir.path) || !base_pass(again->r))
            return false;
        if (again->r.Nfrp > again->r.Nfcw)
            return true;
    }
    return false;
}

// The example sets of KALDU in production system prodsys, by the option of their PARA.TXT.
inline std::vector<std::string> system_sets(int prodsys)
{
    std::vector<std::string> sets;
    for (const std::string& set : testutil::example_sets(testutil::beef_program))
        if (testutil::option_value(testutil::example_dir(set) + "/PARA.TXT", testutil::beef_option("prodsys")) == prodsys)
            sets.push_back(set);
    if (sets.empty())
        throw std::runtime_error("no example set is of production system " + std::to_string(prodsys));
    return sets;
}

// The example set a herd of the seed in production system prodsys starts
// from: the sets of the system in turn.
inline std::string herd_base(unsigned seed, int prodsys)
{
    const std::vector<std::string> sets = system_sets(prodsys);
    return sets[seed / 3 % sets.size()];
}

// The step from a seed to the next draw of its herd: a multiple of 3000 keeps
// the kind of herd (seed % 3) and its cycles (from seed % 1000), so that the
// herds of a system still cross every kind and count; the bound on the draws
// makes a generator that gives no herd that runs fail loudly instead of looping.
inline constexpr unsigned redraw_step = 3000;
inline constexpr int most_draws = 10;

// Draws the herd of the seed over a fresh copy of the example set of its
// production system (herd_base) and hands it to run (the directory, the seed of the draw and
// the herd's kind), which gives "" where the herd ran to its end, else why it
// stopped; a herd that stops is drawn again (testutil::draw_until_it_runs).
inline testutil::HerdDraws
draw_running_herd(unsigned seed, int prodsys,
                  const std::function<std::string(const testutil::ScratchDir&, unsigned, Kind)>& run)
{
    return testutil::draw_until_it_runs(seed, redraw_step, most_draws, [&run, prodsys](unsigned s) {
        testutil::ScratchDir dir(herd_base(s, prodsys));
        const Kind kind = make_herd(s, dir, prodsys);
        return run(dir, s, kind);
    });
}

} // namespace beef_test
