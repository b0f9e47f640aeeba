// The same herd wherever its calendar year begins: every date of INPUT01.TXT
// moved by the same days gives the values of the calendar as it was, for
// calendars of every shape (weaning on, after or before pasture, matings and
// pasture over the new year, a bull test after the new year), and no day
// count of any pass is negative. The one thing a move may change is the
// rounding of the fractional mean days of the year, held in single
// precision: the profit by at most 1e-5 of itself or 0.001 EUR, a marginal
// value by twice the larger |ewdiff| per cent of it, 0.2 % of it, 0.001 and
// four of its profit steps together (the bound the reference states,
// measured below). A calendar whose periods cannot all lie within one year, or
// that has a period of no days, stops with a message naming the dates; one
// that weans 2 days or less after the herd's mean calving stops the pass in
// which the weaning age is formed, naming the weaning day, the mean calving
// day and the age.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "beef/calendar.h"
#include "beef/model_pass.h"
#include "beef/perturbation.h"
#include "beef/record.h"
#include "beef/traits.h"
#include "common/daysum.h"
#include "common/stop.h"
#include "herd_files.h"
#include "herd_generator.h"
#include "testutil.h"

using namespace kaldu;

namespace {

constexpr int year = 365;
using beef_test::month_start;

int day_of(int m, int d) { return month_start[m - 1] + d; }

std::array<double, 2> month_day(int n)
{
    int m = 1;
    while (n > month_start[m])
        ++m;
    return {static_cast<double>(m), static_cast<double>(n - month_start[m - 1])};
}

// The days of the year of the dates of INPUT01.TXT in dir, in the order of
// beef_test::calendar_dates.
std::vector<int> days_of(const std::string& dir)
{
    herd_files::ItemFile f(dir + "/INPUT01.TXT", testutil::beef_place);
    std::vector<int> days;
    for (const char* name : beef_test::calendar_dates) {
        const std::vector<double> md = f.numbers(name);
        days.push_back(day_of(static_cast<int>(md.at(0)), static_cast<int>(md.at(1))));
    }
    return days;
}

// Writes the days of the year of the dates of INPUT01.TXT, in the order of
// beef_test::calendar_dates, each moved by by.
void write_days(const std::string& dir, const std::vector<int>& days, int by = 0)
{
    herd_files::ItemFile f(dir + "/INPUT01.TXT", testutil::beef_place);
    for (size_t n = 0; n < days.size(); ++n) {
        const std::array<double, 2> md = month_day(moved_day(days[n], by));
        f.set(beef_test::calendar_dates[n], {md[0], md[1]});
    }
    f.save();
}

std::vector<int> days_from(const std::vector<std::array<int, 2>>& dates)
{
    std::vector<int> days;
    for (const auto& md : dates)
        days.push_back(day_of(md[0], md[1]));
    return days;
}

// Writes the dates (month, day) of INPUT01.TXT, in the order of
// beef_test::calendar_dates.
void set_dates(const std::string& dir, const std::vector<std::array<int, 2>>& dates)
{
    write_days(dir, days_from(dates));
}

// "items N and M" of the dates called first and last, as a period's line names them.
std::string items(const char* first, const char* last)
{
    return "items " + testutil::beef_item("INPUT01.TXT", first) + " and " + testutil::beef_item("INPUT01.TXT", last);
}

// A herd calving in autumn and mating over the new year, on beef-ps1.
const std::vector<std::array<int, 2>> autumn_calving = {{4, 1},  {9, 30},  {12, 10}, {1, 20}, {1, 21},
                                                        {2, 20}, {2, 21},  {3, 20},  {7, 15}, {8, 1}};

// What a herd's folder gives in process: whether the run stops, the base
// profit, the marginal values, and the least day count of any pass.
struct Outcome {
    bool stopped = false;
    std::string console;
    float Tprof = 0.0f;
    std::vector<float> ew, ew0;
    // the profit step of each value (of ew and ew0): how far it moves when a
    // profit of its pair moves by a unit in the last place of its largest term
    std::vector<double> step, step0;
    float least_day = 0.0f;
    std::string least_of;
    // the base pass's pregnancy energy and PDI, whole and in the stable and
    // on pasture: the heifers' first, the one sold, a cow's
    std::vector<std::pair<std::string, float>> pregnancy;
};

void take_pregnancies(const Record& r, Outcome& o)
{
    for (int k : {cat::heifers_first_calving, r.CC + 9, cat::cow_state(0, cat::fate::pregnant)})
        for (auto [name, a] : {std::pair{"nepc", r.nepc}, {"newp", r.newp}, {"nesp", r.nesp}, {"pdipc", r.pdipc},
                               {"pdiwp", r.pdiwp}, {"pdisp", r.pdisp}})
            o.pregnancy.push_back({std::string(name) + "[" + std::to_string(k) + "]", a[k]});
}

// The day counts a pass forms: the cows' seasons and pregnancies, the
// heifers' stretches, calendar spans and ages, and the bull test's days
// before the test.
void least_day(const Record& r, Outcome& o)
{
    auto take = [&o](const char* name, float v, int k) {
        if (v < o.least_day) {
            o.least_day = v;
            o.least_of = std::string(name) + (k >= 0 ? "[" + std::to_string(k) + "]" : "");
        }
    };
    for (int k = cat::first_cow_state; k <= r.CC; ++k) {
        for (auto [name, a] : {std::pair{"dwl", r.dwl}, {"dsl", r.dsl}, {"dwd", r.dwd}, {"dsd", r.dsd},
                               {"ds", r.ds}, {"dwp1", r.dwp1}, {"dsp", r.dsp}, {"dwp2", r.dwp2}})
            take(name, a[k], k);
    }
    for (int k = r.CC + 1; k <= r.GG; ++k)
        for (auto [name, a] : {std::pair{"ds0", r.ds0}, {"dw1", r.dw1}, {"ds1", r.ds1}, {"dw2", r.dw2},
                               {"ds2", r.ds2}, {"dw3", r.dw3}, {"ds3", r.ds3}, {"dw4", r.dw4}})
            take(name, a[k], k);
    for (auto [name, v] : {std::pair{"agew", r.agew}, {"ndaydys", r.ndaydys}, {"ndaycw", r.ndaycw},
                           {"dcalmat", r.dcalmat}, {"dmatpas", r.dmatpas}, {"dpascal", r.dpascal},
                           {"dwx", r.dwx}, {"dsx", r.dsx}})
        take(name, v, -1);
    if (r.prodsys == 1)
        take("dst", r.dst, -1);
}

// A pass's profit and the unit in the last place of its largest term (the
// revenues, the costs or the other terms), in single precision.
struct PassProfit {
    float Tprof = 0.0f;
    double unit = 0.0;
};

PassProfit pass_profit(const Record& x)
{
    const float largest = std::max({std::fabs(x.Trev), std::fabs(x.Tcost), std::fabs(x.dot)});
    return {x.Tprof, static_cast<double>(std::nextafter(largest, INFINITY)) - largest};
}

// The profit step of the values of a pair of passes, in parts of the value:
// the larger unit in the last place of the pair's largest terms over the
// difference of its profits (0 where the profits are equal).
double relative_step(const std::map<int, PassProfit>& passes, int high, int low)
{
    const auto h = passes.find(high), l = passes.find(low);
    if (h == passes.end() || l == passes.end())
        return 0.0;
    const double dp = std::fabs(static_cast<double>(h->second.Tprof) - l->second.Tprof);
    return dp == 0.0 ? 0.0 : std::max(h->second.unit, l->second.unit) / dp;
}

// The profit steps of every value from the passes of its block: a trait's
// own, the productive life's those of the cow losses, a calf weight's those
// of its daily gain; a summary trait's the sum of its parts'.
void take_steps(const std::map<int, PassProfit>& passes, Outcome& o)
{
    auto block_of = [](int k) {
        if (k == traits::productive_life)
            return traits::cow_losses;
        if (k >= traits::calf_weight_1 && k <= traits::calf_weight_3)
            return traits::calf_daily_gain_1 + (k - traits::calf_weight_1);
        return k;
    };
    auto summary = [](int k) {
        for (int i = 1; i < NTRAIT; ++i)
            if (traits::summary_of(i) == k)
                return true;
        return false;
    };
    o.step.assign(o.ew.size(), 0.0);
    o.step0.assign(o.ew.size(), 0.0);
    for (int k = 1; k < NTRAIT; ++k) {
        const int first = section_first(block_of(k));
        if (first < 0 || summary(k))
            continue;
        o.step[k - 1] = std::fabs(o.ew[k - 1]) * relative_step(passes, first + 3, first + 4);
        o.step0[k - 1] = std::fabs(o.ew0[k - 1]) * relative_step(passes, first + 1, first + 2);
    }
    for (int k = 1; k < NTRAIT; ++k)
        if (const int sum = traits::summary_of(k)) {
            o.step[sum - 1] += o.step[k - 1];
            o.step0[sum - 1] += o.step0[k - 1];
        }
}

Outcome run_in_process(const std::string& dir)
{
    Outcome o;
    auto run = std::make_unique<Run>();
    if (!testutil::load_dir(*run, dir, &o.console)) {
        o.stopped = true;
        return o;
    }
    if (run->out)
        std::fclose(run->out);
    run->out = nullptr;
    Record& r = run->r;
    bool base = true;
    std::map<int, PassProfit> passes;
    Pass pass = [&](Record& x) {
        model_pass(x);
        passes[x.evrun] = pass_profit(x);
        if (base) {
            o.Tprof = x.Tprof;
            take_pregnancies(x, o);
        }
        base = false;
        least_day(x, o);
    };
    testing::internal::CaptureStdout();
    try {
        model_loop(r, pass);
    } catch (const common::Stop&) {
        o.stopped = true;
    }
    o.console += testing::internal::GetCapturedStdout();
    for (int k = 1; k < NTRAIT; ++k) {
        o.ew.push_back(r.ew[k]);
        o.ew0.push_back(r.ew0[k]);
    }
    take_steps(passes, o);
    return o;
}

// How far a move of the calendar may move a result: the profit by 1e-5 of
// itself or 0.001 EUR per cow and year, whichever is larger; a marginal value
// (ew or ew0) by twice the larger |ewdiff| of the two runs, in per cent of it,
// plus 0.2 % of it plus 0.001, plus four times the larger profit step of the
// two runs: the costs and revenues are summed in single precision, and a move
// that rounds their last places differently moves a pair's profit difference
// by a few units in the last place of its largest term, which may move both
// estimates alike, leaving |ewdiff| as it was. Docs 3.5 state it with the
// measured maxima.
constexpr double profit_move_rel = 1e-5, profit_move_abs = 0.001;
constexpr double value_move_ewdiffs = 2, value_move_rel = 0.002, value_move_abs = 0.001, value_move_steps = 4;

double profit_bound(float Tprof) { return std::max(profit_move_rel * std::fabs(Tprof), profit_move_abs); }

// ew0 - ew in per cent of ew, as the dump's ewdiff; 0 for a value of 0.
double ewdiff(const Outcome& o, size_t k)
{
    return o.ew[k] == 0.0f ? 0.0 : std::fabs((o.ew0[k] - o.ew[k]) * 100 / o.ew[k]);
}

// The larger profit step of the two runs of the value of trait k + 1 (of ew0
// with est 1, else of ew).
double profit_step(const Outcome& a, const Outcome& b, size_t k, int est)
{
    return est ? std::max(a.step0[k], b.step0[k]) : std::max(a.step[k], b.step[k]);
}

// The bound of the value of trait k + 1 (of ew0 with est 1, else of ew) of
// the unmoved run b against the moved run a.
double value_bound(const Outcome& a, const Outcome& b, size_t k, int est)
{
    const double m = std::max(ewdiff(a, k), ewdiff(b, k));
    const float v = est ? b.ew0[k] : b.ew[k];
    return (value_move_ewdiffs * m / 100 + value_move_rel) * std::fabs(v) + value_move_abs +
           value_move_steps * profit_step(a, b, k, est);
}

// A run of a calendar moved against the run of the calendar as it was.
void expect_same(const Outcome& a, const Outcome& b, const std::string& at)
{
    ASSERT_EQ(a.stopped, b.stopped) << at << "\n" << a.console;
    EXPECT_GE(a.least_day, 0.0f) << at << ": " << a.least_of;
    if (a.stopped)
        return;
    EXPECT_NEAR(a.Tprof, b.Tprof, profit_bound(b.Tprof)) << at;
    // a pregnancy's energy lies where its days lie: no day of it moves from
    // one piece to another with the year's start
    for (size_t i = 0; i < b.pregnancy.size() && i < a.pregnancy.size(); ++i)
        EXPECT_NEAR(a.pregnancy[i].second, b.pregnancy[i].second, 1e-5 * std::fabs(b.pregnancy[i].second) + 2e-3)
            << at << ": " << b.pregnancy[i].first;
    for (size_t k = 0; k < b.ew.size(); ++k) {
        EXPECT_NEAR(a.ew[k], b.ew[k], value_bound(a, b, k, 0)) << at << ": ew[" << k + 1 << "]";
        EXPECT_NEAR(a.ew0[k], b.ew0[k], value_bound(a, b, k, 1)) << at << ": ew0[" << k + 1 << "]";
    }
}

// The herd in dir moved by every move against it as it is.
void expect_moves_keep_values(const std::string& dir, const std::vector<int>& moves, const std::string& what)
{
    const std::vector<int> days = days_of(dir);
    const Outcome b = run_in_process(dir);
    EXPECT_GE(b.least_day, 0.0f) << what << " as it is: " << b.least_of;
    for (int by : moves) {
        write_days(dir, days, by);
        expect_same(run_in_process(dir), b, what + " moved by " + std::to_string(by) + " days");
    }
    write_days(dir, days);
}

// An item of a parameter file set to other values.
struct Item {
    const char* file;
    const char* name;
    std::vector<double> values;
};

// An option of PARA.TXT by its name, set to another value.
struct Option {
    const char* name;
    int value;
};

struct Herd {
    const char* name;
    const char* set;
    std::vector<std::array<int, 2>> dates; // none: the set's own
    std::vector<Item> items = {};
    std::vector<Option> options = {};
};

void set_options(const std::string& dir, const std::vector<Option>& options)
{
    for (const Option& o : options) {
        int k = 0;
        for (const common::Option<Record>& row : option_table()) {
            ++k;
            if (std::string(row.name) == o.name)
                testutil::set_option(dir + "/PARA.TXT", k, std::to_string(o.value));
        }
    }
}

void set_items(const std::string& dir, const std::vector<Item>& items)
{
    for (const Item& i : items) {
        herd_files::ItemFile f(dir + "/" + i.file, testutil::beef_place);
        f.set(i.name, i.values);
        f.save();
    }
}

const std::vector<std::array<int, 2>> mating_after_pasture = {{5, 1},   {8, 15},  {11, 18}, {12, 5}, {12, 6},
                                                              {12, 20}, {12, 21}, {12, 28}, {4, 17}, {5, 1}};

// Heifers sold pregnant after 150.5 days: the female calves are neither
// sold at weaning nor fattened, nine in ten of the surplus sold pregnant.
const std::vector<Item> sold_pregnant_after_150_5_days = {{"INPUT03.TXT", "exfc", {0.0}},
                                                          {"INPUT03.TXT", "pff", {0.0}},
                                                          {"INPUT13.TXT", "phs", {0.9}},
                                                          {"INPUT13.TXT", "nphs", {0.1}},
                                                          {"INPUT13.TXT", "dprfrep", {150.5}}};

// The examples; the autumn herd over the year end; beef-ps1 weaning after
// the cows are housed; beef-ps2 weaning on the first day of pasture; an
// autumn herd weaning in March, before pasture; a herd mating after the
// pasture of its calendar year.
// Heifers sold pregnant after whole days, the days of the pregnancy formed
// as differences of fractional days.
const std::vector<std::array<int, 2>> sold_after_whole_days = {{3, 1},  {3, 20}, {6, 1},  {6, 20}, {6, 21},
                                                               {7, 10}, {7, 11}, {7, 30}, {11, 1}, {11, 15}};

// Cows of 700 kg after their second calving and 760 kg mature, with the
// conception rates of heifers and cows (INPUT03.TXT items 1 to 6).
std::vector<Item> heavy_cows_conceiving(const std::array<double, 6>& rates)
{
    std::vector<Item> items = {{"INPUT03.TXT", "wcacal[1]", {700.0}}, {"INPUT03.TXT", "mcw", {760.0}}};
    const char* names[] = {"crinh", "cr2nmh", "cr3nmh", "ecrinc", "ecr2nmc", "ecr3nmc"};
    for (size_t i = 0; i < rates.size(); ++i)
        items.push_back({"INPUT03.TXT", names[i], {rates[i]}});
    return items;
}

const Herd herds[] = {
    {"ExampleProductionSystem1", "beef-ps1", {}},
    {"ExampleProductionSystem2", "beef-ps2", {}},
    {"ExampleProductionSystem3", "beef-ps3", {}},
    {"AutumnCalvingOverTheYearEnd", "beef-ps1", autumn_calving},
    {"WeaningAfterPasture", "beef-ps1",
     {{5, 1}, {10, 31}, {4, 15}, {5, 15}, {5, 16}, {6, 15}, {6, 16}, {7, 15}, {11, 20}, {12, 5}}},
    {"WeaningOnTheFirstPastureDay", "beef-ps2",
     {{5, 1}, {10, 31}, {4, 15}, {5, 15}, {5, 16}, {6, 15}, {6, 16}, {7, 15}, {5, 1}, {11, 1}}},
    {"AutumnCalvingWeaningBeforePasture", "beef-ps1",
     {{4, 15}, {9, 15}, {12, 1}, {12, 31}, {1, 1}, {1, 31}, {2, 1}, {2, 28}, {3, 20}, {4, 10}}},
    {"MatingAfterPasture", "beef-ps2", mating_after_pasture},
    // heifers sold pregnant after 280 days, over a pasture into the stable after it
    {"SoldPregnantOverAPasture", "beef-ps2",
     {{4, 1}, {7, 31}, {11, 1}, {11, 15}, {11, 16}, {11, 30}, {12, 1}, {12, 15}, {3, 15}, {3, 20}},
     {{"INPUT13.TXT", "dprfrep", {280.0}}}},
    {"SoldPregnantAfterAFractionalPregnancy", "beef-ps2", mating_after_pasture, sold_pregnant_after_150_5_days},
    // cows inseminated only and heifers sold 280 days after conceiving on
    // pasture: on pasture, in the stable, and on pasture again for the last days
    {"SoldPregnantInTheNextPasture", "beef-ps2",
     {{4, 5}, {10, 31}, {6, 1}, {6, 30}, {7, 1}, {8, 15}, {8, 16}, {9, 30}, {10, 15}, {11, 1}},
     {{"INPUT13.TXT", "dprfrep", {280.0}}},
     {{"insc", 2}}},
    // calves weaned a day before the cows' mean calving (day 55.98), at
    // 363.92 days: the calves of the calving a year before
    {"WeaningADayBeforeTheMeanCalving", "beef-ps1",
     {{5, 1}, {10, 31}, {4, 15}, {5, 15}, {5, 16}, {6, 15}, {6, 16}, {7, 15}, {2, 24}, {11, 1}}},
    // calves weaned the day after pasture opens, the heifers mated 15 days
    // later: those culled before mating leave on pasture
    {"SoldPregnantAfter150Days", "beef-ps2", sold_after_whole_days, {{"INPUT13.TXT", "dprfrep", {150.0}}}},
    {"SoldPregnantAfter200Days", "beef-ps2", sold_after_whole_days, {{"INPUT13.TXT", "dprfrep", {200.0}}}},
    {"SoldPregnantAfter250Days", "beef-ps2", sold_after_whole_days, {{"INPUT13.TXT", "dprfrep", {250.0}}}},
    // the heifers' first pregnancy wholly in the stable after pasture
    {"FirstPregnancyWhollyInTheStableAfterPasture", "beef-ps1",
     {{7, 26}, {8, 1}, {8, 1}, {8, 20}, {8, 21}, {8, 30}, {8, 31}, {9, 30}, {1, 6}, {1, 8}}},
    // the pasture opens a few days after the mean conception
    {"PastureOpensDaysAfterConception", "beef-ps2",
     {{5, 1}, {10, 31}, {4, 10}, {4, 20}, {4, 21}, {4, 25}, {4, 26}, {4, 28}, {11, 15}, {12, 1}}},
    {"CulledBeforeMatingOnPasture", "beef-ps2",
     {{5, 1}, {10, 31}, {4, 15}, {5, 15}, {5, 16}, {6, 15}, {6, 16}, {7, 15}, {5, 2}, {11, 1}}},
    // the heifers conceive on pasture in the third period and calve on the
    // next pasture, a whole stable season between; the cows conceive in the
    // first and calve in the stable
    {"FirstPregnancyFromPastureToPasture", "beef-ps1",
     {{1, 20}, {10, 31}, {1, 21}, {1, 30}, {1, 31}, {3, 10}, {3, 11}, {5, 31}, {9, 1}, {9, 15}},
     heavy_cows_conceiving({0.05, 0.05, 0.95, 0.95, 0.90, 0.85})},
    // a pasture of all but 16 days of the year: the heifers conceive and
    // calve on one pasture, the cows calve in the stable
    {"FirstPregnancyOnOnePasture", "beef-ps1",
     {{1, 5}, {12, 20}, {2, 24}, {3, 6}, {3, 7}, {3, 20}, {3, 21}, {3, 29}, {8, 1}, {8, 15}},
     heavy_cows_conceiving({0.95, 0.95, 0.95, 0.05, 0.05, 0.95})},
    // few calves lost before weaning: the pair of that trait moves the
    // profit by some three hundred units in the last place of the costs, and
    // a move of the year's start rounds one of them differently
    {"SmallCalfLossesSystem3", "beef-ps3", {}, {{"INPUT03.TXT", "dcw", {0.005}}}},
};

void PrintTo(const Herd& h, std::ostream* os) { *os << h.name; }

class EveryDayOfTheYear : public testing::TestWithParam<Herd> {};

TEST_P(EveryDayOfTheYear, KeepsTheValues)
{
    const Herd& h = GetParam();
    testutil::ScratchDir dir(h.set);
    if (!h.dates.empty())
        set_dates(dir.path, h.dates);
    set_items(dir.path, h.items);
    set_options(dir.path, h.options);
    std::vector<int> moves;
    for (int by = 1; by < year; ++by)
        moves.push_back(by);
    expect_moves_keep_values(dir.path, moves, h.name);
}

INSTANTIATE_TEST_SUITE_P(CalendarMoves, EveryDayOfTheYear, testing::ValuesIn(herds),
                         [](const testing::TestParamInfo<Herd>& i) { return std::string(i.param.name); });

// Herds of the seeded generator, whose calendars take every shape, each as
// drawn and moved by a few drawn numbers of days; the last four of each
// system with few calves lost before weaning (a share of 0.001 to 0.01).
TEST(CalendarMoves, GeneratedHerdsOfEveryShape)
{
    int compared = 0;
    for (int prodsys = 1; prodsys <= 3; ++prodsys)
        for (unsigned i = 0; i < 16; ++i) {
            const unsigned seed = 6000 + 100 * static_cast<unsigned>(prodsys) + i;
            testutil::ScratchDir dir("beef-ps" + std::to_string(prodsys));
            beef_test::make_herd(seed, dir, prodsys);
            testutil::Draw draw(seed * 7919u + 1u);
            if (i >= 12)
                set_items(dir.path, {{"INPUT03.TXT", "dcw", {draw.in(0.001, 0.01)}}});
            std::vector<int> moves;
            // twelve days of the year, none twice
            while (moves.size() < 12) {
                const int by = draw.pick(1, year - 1);
                if (std::find(moves.begin(), moves.end(), by) == moves.end())
                    moves.push_back(by);
            }
            expect_moves_keep_values(dir.path, moves, "seed " + std::to_string(seed));
            compared += run_in_process(dir.path).stopped ? 0 : 1;
        }
    std::printf("%d generated herds ran\n", compared);
    EXPECT_GE(compared, 32);
}


// The record after the base pass of the example set with the calendar's
// dates; none where it stops.
std::unique_ptr<kaldu::Run> base_pass(const std::string& set, const std::vector<std::array<int, 2>>& dates,
                                      const std::vector<Item>& items = {}, const std::vector<Option>& options = {})
{
    testutil::ScratchDir dir(set);
    set_dates(dir.path, dates);
    set_items(dir.path, items);
    set_options(dir.path, options);
    auto run = std::make_unique<kaldu::Run>();
    if (!herd_files::load(*run, dir.path))
        return nullptr;
    testing::internal::CaptureStdout();
    try {
        model_pass(run->r);
    } catch (const common::Stop&) {
        run = nullptr;
    }
    testing::internal::GetCapturedStdout();
    return run;
}

// The herd of the table called name.
const Herd& herd(const std::string& name)
{
    for (const Herd& h : herds)
        if (name == h.name)
            return h;
    throw std::runtime_error("no herd " + name);
}

const std::vector<std::array<int, 2>>& dates_of(const std::string& name) { return herd(name).dates; }

std::unique_ptr<kaldu::Run> base_pass(const std::string& name)
{
    const Herd& h = herd(name);
    return base_pass(h.set, h.dates, h.items, h.options);
}

// The profit step of a value is the move of its pair's profit difference by
// a unit in the last place of the costs, over the pair's difference of the
// trait, times the value's factor: for the calf losses to weaning (factor
// 0.01, the pairs 1 % and 2 % of the share apart) the unit over the share
// for ew, half that for ew0.
TEST(CalendarMoves, ProfitStepOfTheCalfLosses)
{
    const Herd& h = herd("SmallCalfLossesSystem3");
    testutil::ScratchDir dir(h.set);
    set_items(dir.path, h.items);
    const Outcome o = run_in_process(dir.path);
    ASSERT_FALSE(o.stopped) << o.console;
    const std::unique_ptr<kaldu::Run> run = base_pass(h.name);
    ASSERT_TRUE(run);
    const float Tcost = run->r.Tcost;
    ASSERT_GT(Tcost, std::max(std::fabs(run->r.Trev), std::fabs(run->r.dot)));
    const double unit = static_cast<double>(std::nextafter(Tcost, INFINITY)) - Tcost;
    const size_t k = traits::calf_losses_weaning - 1;
    EXPECT_NEAR(o.step[k], unit / 0.005, 0.01 * unit / 0.005);
    EXPECT_NEAR(o.step0[k], unit / 0.01, 0.01 * unit / 0.01);
}

// Hand calculations of what a calendar gives. beef-ps1 weaning on 20
// November, after the pasture period (1 May to 31 October): a cow that
// stays the whole cycle is in the stable from calving F to 1 May, on pasture
// to 31 October, in the stable again to weaning, then dry in the stable up to
// the next calving; a lost cow's half cycle lies in the stable and then on
// pasture.
TEST(CalendarMoves, SeasonDaysOfACowByHand)
{
    const std::unique_ptr<kaldu::Run> run = base_pass("beef-ps1", dates_of("WeaningAfterPasture"));
    ASSERT_TRUE(run);
    const Record& r = run->r;
    const double F = r.davcalc, P = day_of(5, 1), Q = day_of(10, 31), W = day_of(11, 20);
    const int open = cat::cow_state(0, cat::fate::kept_open), lost = cat::cow_state(0, cat::fate::lost);
    EXPECT_NEAR(r.dwl[open], (P - F) + (W - Q), 1e-3);
    EXPECT_NEAR(r.dsl[open], Q - P, 1e-3);
    EXPECT_NEAR(r.dwd[open], F + 365 - W, 1e-3);
    EXPECT_EQ(r.dsd[open], 0.0f);
    EXPECT_NEAR(r.dwl[lost], P - F, 1e-3);
    EXPECT_NEAR(r.dsl[lost], 182.5 - (P - F), 1e-3);
    // the cow culled open at the end of pasture, before weaning
    EXPECT_NEAR(r.ndaycw, Q - r.davcal, 1e-3);
}

// The herd mating after the pasture of its calendar year (pasture 1 May to 15
// August, weaning 17 April): a heifer weaned in the stable has her first
// pasture from 1 May, and is mated in her second stable season; from mating
// she gains adgh2w to the next pasture, adgh2s on it, adgh3w to calving.
TEST(CalendarMoves, HeiferWeightAtCalvingByHand)
{
    const std::unique_ptr<kaldu::Run> run = base_pass("MatingAfterPasture");
    ASSERT_TRUE(run);
    const Record& r = run->r;
    const double P = day_of(5, 1), Q = day_of(8, 15), m = r.davmath, c = r.davmath + r.lgpre;
    ASSERT_GT(m, Q);
    ASSERT_GT(c, Q + 365);
    const double w1 = r.whmat1 + (P + 365 - m) * r.adgh2w + (Q - P) * r.adgh2s + (c - (Q + 365)) * r.adgh3w;
    EXPECT_NEAR(r.wh1cal, w1, 1e-2);
    const double w2 = r.whmat2 + (P + 365 - m) * r.adgh3w + (Q - P) * r.adgh3s + (c - (Q + 365)) * r.adgh4w;
    EXPECT_NEAR(r.wh2cal, w2, 1e-2);
}

// A pregnancy's energy and PDI by hand: the requirement from conception up to
// t days is that of its whole days and the share of the next day up to t,
// the whole days those of the pregnancy, N = (int)(L + 0.001); the stable
// part is that of the days before the pasture and after it, the pasture
// part the rest of the whole, the days after the three pieces included.
void expect_pregnancy_by_hand(const Record& r, int k, float L, const std::string& what)
{
    const int N = static_cast<int>(L + 0.001f);
    for (auto [curve, factor, whole, stable, pasture, name] :
         {std::tuple{&common::pregnancy_energy_day, 0.0024192 * r.bw[cat::calves_dead_weaning], r.nepc[k], r.newp[k],
                     r.nesp[k], "energy"},
          {&common::pregnancy_pdi_day, 10.25 * r.bw[cat::calves_dead_weaning], r.pdipc[k], r.pdiwp[k], r.pdisp[k],
           "PDI"}}) {
        auto upto = [&, c = curve](double t) {
            t = std::min(t, static_cast<double>(N));
            const int m = static_cast<int>(t);
            double s = 0.0;
            for (int i = 1; i <= m; ++i)
                s += c(i);
            return s + (t > m ? (t - m) * c(m + 1) : 0.0);
        };
        const double t1 = r.dwp1[k], t2 = t1 + r.dsp[k], t3 = t2 + r.dwp2[k];
        const double all = upto(N) * factor;
        const double in_stable = (upto(t1) + upto(t3) - upto(t2)) * factor;
        const double tol = 1e-5 * all;
        EXPECT_NEAR(whole, all, tol) << what << " " << name;
        EXPECT_NEAR(stable, in_stable, tol) << what << " " << name;
        EXPECT_NEAR(pasture, all - in_stable, tol) << what << " " << name;
        EXPECT_GE(pasture, 0.0f) << what << " " << name;
        EXPECT_GE(stable, 0.0f) << what << " " << name;
    }
}

// The ways a pregnancy's energy left its days: a pregnancy sold after
// whole days, the first one wholly in the stable after pasture, the first
// one from pasture over a stable season to the next pasture and one on a
// single pasture, a last fractional day on pasture after the whole days. A
// piece with no share of a whole day carries nothing.
TEST(CalendarMoves, PregnancyEnergyPiecesByHand)
{
    for (const char* name : {"SoldPregnantAfter150Days", "SoldPregnantAfter200Days", "SoldPregnantAfter250Days"}) {
        const std::unique_ptr<kaldu::Run> run = base_pass(name);
        ASSERT_TRUE(run) << name;
        const Record& r = run->r;
        expect_pregnancy_by_hand(r, r.CC + 9, r.dprfrep, name);
        expect_pregnancy_by_hand(r, cat::heifers_first_calving, r.lgpre, name);
        expect_pregnancy_by_hand(r, cat::cow_state(0, cat::fate::pregnant), r.lgpre, name);
    }
    {
        const std::unique_ptr<kaldu::Run> run = base_pass("FirstPregnancyWhollyInTheStableAfterPasture");
        ASSERT_TRUE(run);
        const Record& r = run->r;
        const int k = cat::heifers_first_calving;
        EXPECT_NEAR(r.dwp1[k], r.lgpre, 1e-3);
        EXPECT_EQ(r.nesp[k], 0.0f);
        EXPECT_EQ(r.pdisp[k], 0.0f);
        EXPECT_EQ(r.newp[k], r.nepc[k]);
        expect_pregnancy_by_hand(r, k, r.lgpre, "wholly in the stable");
    }
    {
        // the heifers' first pregnancy from conception on pasture to its
        // end, the whole stable season, the last days on the next pasture
        const std::unique_ptr<kaldu::Run> run = base_pass("FirstPregnancyFromPastureToPasture");
        ASSERT_TRUE(run);
        const Record& r = run->r;
        const int k = cat::heifers_first_calving;
        const double P = r.dbpas, Q = r.depas, c = r.davmath, L = r.lgpre;
        ASSERT_TRUE(c > P && c < Q && c + L > P + 365 && c + L < Q + 365) << c;
        EXPECT_EQ(r.dwp1[k], 0.0f);
        EXPECT_NEAR(r.dsp[k], Q - c, 1e-3);
        EXPECT_NEAR(r.dwp2[k], P + 365 - Q, 1e-3);
        // the stable season lies late in the pregnancy: most of its energy
        EXPECT_GT(r.newp[k], 0.6f * r.nepc[k]);
        expect_pregnancy_by_hand(r, k, r.lgpre, "from pasture to pasture");
        // the same heifers sold pregnant on the day they calve have the same pieces
        const Herd& h = herd("FirstPregnancyFromPastureToPasture");
        std::vector<Item> items = h.items;
        items.push_back({"INPUT13.TXT", "dprfrep", {static_cast<double>(r.lgpre)}});
        const std::unique_ptr<kaldu::Run> sold = base_pass(h.set, h.dates, items);
        ASSERT_TRUE(sold);
        const Record& q = sold->r;
        ASSERT_GT(q.phs, 0.0f);
        for (auto [a, name] : {std::pair{q.dwp1, "dwp1"}, {q.dsp, "dsp"}, {q.dwp2, "dwp2"}})
            EXPECT_NEAR(a[r.CC + 9], a[k], 1e-3) << name;
        for (auto [a, name] : {std::pair{q.newp, "newp"}, {q.nesp, "nesp"}, {q.pdiwp, "pdiwp"}, {q.pdisp, "pdisp"}})
            EXPECT_NEAR(a[r.CC + 9], a[k], 1e-5 * a[k] + 1e-3) << name;
    }
    {
        // conceived and calving on one pasture: all its days there
        const std::unique_ptr<kaldu::Run> run = base_pass("FirstPregnancyOnOnePasture");
        ASSERT_TRUE(run);
        const Record& r = run->r;
        const int k = cat::heifers_first_calving;
        const double P = r.dbpas, Q = r.depas, c = r.davmath;
        ASSERT_TRUE(c > P && c + r.lgpre < Q) << c;
        EXPECT_EQ(r.dwp1[k], 0.0f);
        EXPECT_NEAR(r.dsp[k], r.lgpre, 1e-3);
        EXPECT_EQ(r.dwp2[k], 0.0f);
        EXPECT_EQ(r.newp[k], 0.0f);
        EXPECT_EQ(r.pdiwp[k], 0.0f);
        EXPECT_EQ(r.nesp[k], r.nepc[k]);
        expect_pregnancy_by_hand(r, k, r.lgpre, "on one pasture");
    }
    {
        // mated after a pasture that ends on 15 August, sold after 150.5
        // days, the last 0.31 days on the next pasture, after the whole days
        const std::unique_ptr<kaldu::Run> run =
            base_pass("beef-ps2",
                      {{5, 4}, {8, 15}, {11, 18}, {12, 5}, {12, 6}, {12, 20}, {12, 21}, {12, 28}, {4, 17}, {5, 1}},
                      sold_pregnant_after_150_5_days);
        ASSERT_TRUE(run);
        const Record& r = run->r;
        const int k = r.CC + 9;
        ASSERT_GT(r.dwp1[k], 150.0f);
        ASSERT_GT(r.dsp[k], 0.0f);
        EXPECT_EQ(r.dwp2[k], 0.0f);
        EXPECT_EQ(r.nesp[k], 0.0f);
        EXPECT_EQ(r.pdisp[k], 0.0f);
        EXPECT_EQ(r.newp2[k], 0.0f);
        expect_pregnancy_by_hand(r, k, r.dprfrep, "a fractional last day on pasture");
    }
}

// Heifers sold pregnant, by hand. Pasture 1 April to 31 July, mated after
// it and sold 280 days later: in the stable to 1 April, on pasture to 31
// July, in the stable the rest of the 280 days. Mated after a pasture that
// ends on 15 August and sold after 150.5 days: in the stable to 1 May, and
// the last 3.3 days on pasture.
TEST(CalendarMoves, SoldPregnantHeifersByHand)
{
    {
        const std::unique_ptr<kaldu::Run> run = base_pass("SoldPregnantOverAPasture");
        ASSERT_TRUE(run);
        const Record& r = run->r;
        const int k = r.CC + 9;
        const double P = r.dbpas, Q = r.depas, c = r.davmath;
        ASSERT_GT(c, Q);
        EXPECT_NEAR(r.dwp1[k], P + 365 - c, 1e-3);
        EXPECT_NEAR(r.dsp[k], Q - P, 1e-3);
        EXPECT_NEAR(r.dwp2[k], 280 - (P + 365 - c) - (Q - P), 1e-3);
    }
    {
        const std::unique_ptr<kaldu::Run> run = base_pass("SoldPregnantAfterAFractionalPregnancy");
        ASSERT_TRUE(run);
        const Record& r = run->r;
        const int k = r.CC + 9;
        const double P = r.dbpas, c = r.davmath;
        ASSERT_GT(c + 150.5, P + 365);
        EXPECT_NEAR(r.dwp1[k], P + 365 - c, 1e-3);
        EXPECT_NEAR(r.dsp[k], 150.5 - (P + 365 - c), 1e-3);
        EXPECT_EQ(r.dwp2[k], 0.0f);
        // the pasture part of the pregnancy is what the stable part leaves:
        // its last whole days
        EXPECT_GT(r.nesp[k], 0.0f);
        EXPECT_LT(r.nesp[k], 0.1f * r.newp[k]);
    }
    {
        // conceived on pasture: to its end, the whole stable season, and the
        // last days on the next pasture, which count as pasture
        const std::unique_ptr<kaldu::Run> run = base_pass("SoldPregnantInTheNextPasture");
        ASSERT_TRUE(run);
        const Record& r = run->r;
        const int k = r.CC + 9;
        const double P = r.dbpas, Q = r.depas, c = r.davmath;
        ASSERT_GT(c, P);
        ASSERT_LT(c, Q);
        ASSERT_GT(c + 280, P + 365);
        EXPECT_EQ(r.dwp1[k], 0.0f);
        EXPECT_NEAR(r.dsp[k], Q - c, 1e-3);
        EXPECT_NEAR(r.dwp2[k], P + 365 - Q, 1e-3);
        EXPECT_GT(r.nesp[k], 0.0f);
        EXPECT_GT(r.newp[k], 0.0f);
    }
}

// The autumn herd weaning on 20 March, before pasture opens on 15 April: a
// heifer's first season is the stable she is weaned in (at the calf's gain),
// then her first pasture at the heifers' first pasture gain. A calf of the
// herd weaning on 20 November, after the cows are housed on 31 October, is in
// the stable from birth to 1 May, on pasture to 31 October, and in the stable
// again to weaning.
TEST(CalendarMoves, WeaningBeforeAndAfterPastureByHand)
{
    {
        const std::unique_ptr<kaldu::Run> run = base_pass("beef-ps1", dates_of("AutumnCalvingWeaningBeforePasture"));
        ASSERT_TRUE(run);
        const Record& r = run->r;
        const int k = r.CC + 1; // failed in the first mating season
        const double P = r.dbpas, Q = r.depas, W = r.dw0;
        ASSERT_LT(W, P);
        EXPECT_EQ(r.ds0[k], 0.0f);
        EXPECT_NEAR(r.dw1[k], P - W, 1e-3);
        EXPECT_NEAR(r.ds1[k], Q - P, 1e-3);
        EXPECT_NEAR(r.dw2[k], r.agehcmat1 - r.agew - (P - W) - (Q - P), 2e-3);
        EXPECT_NEAR(r.ww1[k], r.wwf + r.adgcon3f * (P - W), 1e-3);
        EXPECT_NEAR(r.ws1[r.CC + 2], r.ww1[r.CC + 2] + r.adgh1s * (Q - P), 1e-3);
    }
    {
        const std::unique_ptr<kaldu::Run> run = base_pass("beef-ps1", dates_of("WeaningAfterPasture"));
        ASSERT_TRUE(run);
        const Record& r = run->r;
        const double P = day_of(5, 1), Q = day_of(10, 31), W = day_of(11, 20);
        for (int k : {cat::female_calves_sold, cat::male_calves_sold}) {
            EXPECT_NEAR(r.ds[k], Q - P, 1e-3) << k;
            EXPECT_NEAR(r.dw[k], (P - r.davcal) + (W - Q), 1e-3) << k;
            // the weight at which it goes to pasture
            EXPECT_NEAR(r.ww[k], r.bw[k] + r.adg[k] * (P - r.davcal), 1e-3) << k;
        }
    }
}

// Weaned on 2 May and mated about two weeks later: a heifer culled before
// mating stays those days on pasture, and none in the stable.
TEST(CalendarMoves, HeifersCulledBeforeMatingByHand)
{
    const std::unique_ptr<kaldu::Run> run = base_pass("CulledBeforeMatingOnPasture");
    ASSERT_TRUE(run);
    const Record& r = run->r;
    const int k = cat::heifers_culled_before_mating;
    ASSERT_LT(r.agehmat1 - r.agew, 30.0f);
    EXPECT_NEAR(r.ds0[k], r.agehmat1 - r.agew, 1e-3);
    for (float v : {r.dw1[k], r.ds1[k], r.dw2[k], r.dw[k], r.new_[k], r.pdiw[k]})
        EXPECT_EQ(v, 0.0f);
    EXPECT_GT(r.nes[k], 0.0f);
}

// The autumn herd weaning on 20 March, before pasture opens on 15 April: a
// cow lost or culled at half the cycle suckles in the stable to weaning, then
// is dry in the stable to the day she leaves, just before pasture.
TEST(CalendarMoves, ACowThatLeavesAfterWeaningIsDryByHand)
{
    const std::unique_ptr<kaldu::Run> run = base_pass("beef-ps1", dates_of("AutumnCalvingWeaningBeforePasture"));
    ASSERT_TRUE(run);
    const Record& r = run->r;
    // the days of the calendar as the model placed it (moved so that mating
    // begins the year)
    const double F = r.davcalc, W = r.dw0 + 365, P = r.dbpas + 365, H = r.lghrcyc / 2;
    ASSERT_LT(W - F, H);
    ASSERT_LT(F + H, P);
    for (int m : {cat::fate::lost, cat::fate::culled}) {
        const int k = cat::cow_state(0, m);
        EXPECT_NEAR(r.dwl[k], W - F, 1e-3) << m;
        EXPECT_EQ(r.dsl[k], 0.0f) << m;
        EXPECT_NEAR(r.dwd[k], F + H - W, 1e-3) << m;
        EXPECT_EQ(r.dsd[k], 0.0f) << m;
        EXPECT_EQ(r.ds[k], 0.0f) << m;
    }
}

// Weaning on 15 December and the bull test from 1 January: the test begins
// 17 days after weaning.
TEST(CalendarMoves, BullTestAfterTheNewYearByHand)
{
    const std::unique_ptr<kaldu::Run> run =
        base_pass("beef-ps1", {{5, 1}, {12, 31}, {4, 15}, {5, 15}, {5, 16}, {6, 15}, {6, 16}, {7, 15}, {12, 15}, {1, 1}});
    ASSERT_TRUE(run);
    const Record& r = run->r;
    EXPECT_NEAR(r.agebbst, r.agew + 17.0f, 1e-4);
    EXPECT_NEAR(r.wbbst, r.wwm + 17.0f * r.adgcon3f * r.kgcon3mf, 1e-3);
}

// The record of the first pass of the herd in dir, whether it stopped (as
// the stop left it, stopped set) or not; none where its inputs stop the run.
std::unique_ptr<kaldu::Run> first_pass(const std::string& dir, bool& stopped)
{
    stopped = false;
    auto run = std::make_unique<kaldu::Run>();
    if (!herd_files::load(*run, dir))
        return nullptr;
    testing::internal::CaptureStdout();
    try {
        model_pass(run->r);
    } catch (const common::Stop&) {
        stopped = true;
    }
    testing::internal::GetCapturedStdout();
    return run;
}

// beef-ps3 (bought pregnant: the herd calves with the cows, on the cows'
// mean mating day davmatc plus the length of pregnancy) with the length of
// pregnancy that puts the mean calving on day 55 (24 February) to the bit,
// or one float shorter (below), so that weaning on 26 February is at 2
// days of age or just above.
void calving_on_day_55(const std::string& dir, bool below)
{
    bool stopped = false;
    std::unique_ptr<kaldu::Run> run = first_pass(dir, stopped);
    if (!run || stopped)
        throw std::runtime_error("beef-ps3 does not run");
    float lgpre = static_cast<float>(420.0 - static_cast<double>(run->r.davmatc));
    if (below)
        lgpre = std::nextafter(lgpre, 0.0f);
    herd_files::ItemFile f03(dir + "/INPUT03.TXT", testutil::beef_place);
    f03.set("lgpre", {static_cast<double>(lgpre)});
    f03.save();
    std::vector<int> days = days_of(dir);
    days[8] = day_of(2, 26); // the weaning day, dw0
    write_days(dir, days);
}

// Calendars that describe no herd stop right after INPUT01.TXT, naming the
// periods with their items and dates: a pasture or mating period of no days
// (ten dates on one day too, wherever that day lies); periods that no move
// brings within one year (the pasture and the mating period overlapping at
// both ends, or the insemination period over the year end while the pasture
// fills the year). A weaning day 2 days or less after the herd's mean calving
// day stops the first pass in which the weaning age agew is formed, naming the
// weaning day, the mean calving day and the age as dates of the calendar as
// read: beef-ps1 weaned the day after its mean calving (0.92 days) and at
// 1.92 days, the autumn herd over the year end at 1.10 days, the boundary of
// exactly 2 days (beef-ps3 calving on day 55 to the bit), and beef-ps1 at 2.01
// days, which runs its base run and stops in the pass of the heifers'
// conception rate (trait 12), which moves the mean calving by 0.05 days.
TEST(CalendarMoves, CalendarsOfNoHerdStopNamingTheDates)
{
    const std::string pasture = "the pasture period, " + items("dbpas", "depas");
    const std::string mating = "the mating period, from the first day of insemination to the last day of the third "
                               "period, " + items("dsmp", "denm3");
    const std::string insemination = "the insemination period, " + items("dsmp", "deai");
    const std::string second = "the second mating period, " + items("dsnm2", "denm2");
    const std::string third = "the third mating period, " + items("dsnm3", "denm3");
    const std::string no_days = "Error: a period of the calendar in INPUT01.TXT begins and ends on the same day";
    const std::string beyond = "Error: the periods of the calendar in INPUT01.TXT cannot all lie within one year";
    const std::string weaning = "Error: the weaning day in INPUT01.TXT comes 2 days or less after the herd's mean "
                                "calving day";
    const std::string weaning_day = "the weaning day, item " + testutil::beef_item("INPUT01.TXT", "dw0") + ": ";
    const std::vector<std::array<int, 2>> ps1 = {{5, 1},  {10, 31}, {4, 15}, {5, 15}, {5, 16},
                                                 {6, 15}, {6, 16},  {7, 15}, {2, 26}, {11, 1}};
    std::vector<std::array<int, 2>> ps1_later = ps1, autumn = autumn_calving;
    ps1_later[8] = {2, 27};
    autumn[8] = {10, 31}, autumn[9] = {11, 15};
    struct Case {
        std::vector<std::array<int, 2>> dates;
        const std::string& first;
        std::vector<std::string> named;
        const char* set = "beef-ps1";
        std::function<void(const std::string&)> change = nullptr; // after the dates
        // What the console shows before the stop; none: nothing is read after the calendar.
        const char* after = nullptr;
    } cases[] = {
        {{{5, 1}, {5, 1}, {4, 15}, {5, 15}, {5, 16}, {6, 15}, {6, 16}, {7, 15}, {10, 15}, {11, 1}},
         no_days,
         {pasture + ": 5 1 to 5 1 (month, day)"}},
        {{{5, 1}, {10, 31}, {4, 15}, {5, 15}, {5, 16}, {5, 16}, {6, 16}, {7, 15}, {10, 15}, {11, 1}},
         no_days,
         {second + ": 5 16 to 5 16 (month, day)"}},
        {std::vector<std::array<int, 2>>(10, {7, 1}),
         no_days,
         {pasture + ": 7 1 to 7 1 (month, day)",
          insemination + ": 7 1 to 7 1 (month, day)"}},
        {std::vector<std::array<int, 2>>(10, {12, 31}),
         no_days,
         {third + ": 12 31 to 12 31 (month, day)"}},
        {{{4, 1}, {10, 15}, {10, 1}, {11, 30}, {12, 1}, {1, 31}, {2, 1}, {4, 15}, {7, 15}, {8, 1}},
         beyond,
         {pasture + ": 4 1 to 10 15 (month, day)",
          mating + ": 10 1 to 4 15 (month, day)",
          second + ": 12 1 to 1 31 (month, day)"}},
        {{{1, 1}, {12, 31}, {12, 20}, {1, 10}, {1, 11}, {1, 31}, {2, 1}, {2, 20}, {7, 15}, {8, 1}},
         beyond,
         {pasture + ": 1 1 to 12 31 (month, day)",
          insemination + ": 12 20 to 1 10 (month, day)"}},
        {ps1,
         weaning,
         {weaning_day + "2 26 (month, day), day 57 of the year",
          "the herd's mean calving day: day 56.08 of the year, 2 25 (month, day)",
          "the weaning age they give: 0.92 days"},
         "beef-ps1", nullptr, "Calculating parameters for reproductive cycles"},
        {ps1_later,
         weaning,
         {weaning_day + "2 27 (month, day), day 58 of the year", "the weaning age they give: 1.92 days"},
         "beef-ps1", nullptr, "Calculating parameters for reproductive cycles"},
        {autumn,
         weaning,
         {weaning_day + "10 31 (month, day), day 304 of the year",
          "the herd's mean calving day: day 302.90 of the year, 10 30 (month, day)",
          "the weaning age they give: 1.10 days",
          "(dates of the calendar as read; the model computes with the calendar moved by 22 days,"},
         "beef-ps1", nullptr, "Calculating parameters for reproductive cycles"},
        {{},
         weaning,
         {weaning_day + "2 26 (month, day), day 57 of the year",
          "the herd's mean calving day: day 55.00 of the year, 2 24 (month, day)",
          "the weaning age they give: 2.00 days"},
         "beef-ps3", [](const std::string& dir) { calving_on_day_55(dir, false); },
         "Calculating parameters for reproductive cycles"},
        {ps1_later,
         weaning,
         {"the herd's mean calving day: day 56.04 of the year, 2 25 (month, day)",
          "the weaning age they give: 1.96 days",
          "This stop comes in a pass of trait 12, not in the base run, which weans the calves at",
          "2.01 days after a mean calving on day 55.99 of the year, 2 25 (month, day): the pass"},
         "beef-ps1",
         [](const std::string& dir) {
             herd_files::ItemFile f03(dir + "/INPUT03.TXT", testutil::beef_place);
             f03.set("lgpre", {284.906});
             f03.save();
         },
         "Calculating economic values"},
    };
    for (const Case& c : cases) {
        testutil::ScratchDir dir(c.set);
        if (!c.dates.empty())
            set_dates(dir.path, c.dates);
        if (c.change)
            c.change(dir.path);
        const testutil::RunResult res = testutil::run_kaldu(dir.path, "results.txt\n");
        EXPECT_EQ(res.status, 1) << res.out;
        const size_t stop = res.out.find(c.first);
        EXPECT_NE(stop, std::string::npos) << res.out;
        for (const std::string& s : c.named)
            EXPECT_NE(res.out.find("  " + s + "\n"), std::string::npos) << s << "\n" << res.out;
        if (!c.after) {
            // nothing is read after the calendar
            EXPECT_EQ(res.out.find("INPUT02.TXT"), std::string::npos) << res.out;
        } else {
            const std::string passes = "Calculating economic values";
            EXPECT_LT(res.out.find(c.after), stop) << res.out;
            // a stop of the base run comes before the passes of the traits
            if (c.after != passes) {
                EXPECT_EQ(res.out.find(passes), std::string::npos) << res.out;
            }
            EXPECT_EQ(res.out.find("Writing results"), std::string::npos) << res.out;
        }
        EXPECT_NE(testutil::read_file(dir.file("results.txt")).find("Data from file INPUT01.TXT"), std::string::npos);
    }
    // The boundary herd weans at exactly 2 days and stops in its base run; a
    // float later calving, a weaning age just above 2, passes it (the pass of
    // the cows' conception rate then moves the calving by a quarter of a day).
    for (bool below : {false, true}) {
        testutil::ScratchDir dir("beef-ps3");
        calving_on_day_55(dir.path, below);
        bool stopped = false;
        const std::unique_ptr<kaldu::Run> run = first_pass(dir.path, stopped);
        ASSERT_TRUE(run);
        EXPECT_EQ(stopped, !below);
        if (!below) {
            EXPECT_EQ(run->r.davcal, 55.0f);
            EXPECT_EQ(run->r.agew, 2.0f);
        } else {
            EXPECT_GT(run->r.agew, 2.0f);
            EXPECT_LT(run->r.agew, 2.0001f);
        }
    }
}

// Which move the model takes: none for a calendar within the year; for one
// over the year end, the same placement whatever day its year began on, the
// year beginning as near the first day of mating as the pasture allows.
TEST(CalendarMoves, MoveTaken)
{
    auto rec = std::make_unique<Record>();
    Record& r = *rec;
    auto set = [&r](const std::vector<std::array<int, 2>>& d, int by) {
        int* days[] = {&r.dbpas, &r.depas, &r.dsmp, &r.deai, &r.dsnm2, &r.denm2, &r.dsnm3, &r.denm3, &r.dw0};
        for (int n = 0; n < 9; ++n)
            *days[n] = moved_day(day_of(d[n][0], d[n][1]), by);
        r.startbt = static_cast<float>(moved_day(day_of(d[9][0], d[9][1]), by));
    };
    r.prodsys = 1;
    // the autumn herd: mating from 10 December, moved so that it begins on 1 January
    set(autumn_calving, 0);
    EXPECT_EQ(calendar_move(r), std::optional<int>(22));
    for (int by : {-100, -30, 100, 150, 200, 250}) {
        set(autumn_calving, by);
        const std::optional<int> m = calendar_move(r);
        ASSERT_TRUE(m.has_value()) << by;
        // the same calendar in the end: mating from 1 January
        EXPECT_EQ(moved_day(r.dsmp, *m), 1) << by;
    }
    // within the year as it stands: no move, the year's own placement kept
    for (int by : {28, 91, 280}) {
        set(autumn_calving, by);
        EXPECT_EQ(calendar_move(r), std::optional<int>(0)) << by;
    }
    // pasture from 1 November to 30 April, mating from 1 December: the year
    // begins on 1 November, the nearest to the first day of mating that the
    // pasture period allows (1 May is further)
    set({{11, 1}, {4, 30}, {12, 1}, {12, 31}, {1, 1}, {1, 31}, {2, 1}, {2, 28}, {3, 31}, {4, 10}}, 0);
    const std::optional<int> m = calendar_move(r);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(*m, 61);
    EXPECT_EQ(moved_day(r.dbpas, *m), 1);
    // The same pasture and mating with weaning on 25 October and the bull
    // test from 5 November: in production system 1 the year begins on 25
    // October instead, so that the test follows weaning within the year.
    const std::vector<std::array<int, 2>> late_weaning = {{11, 1}, {4, 30}, {12, 1}, {12, 31}, {1, 1},
                                                          {1, 31}, {2, 1},  {2, 28}, {10, 25}, {11, 5}};
    set(late_weaning, 0);
    const std::optional<int> t = calendar_move(r);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(moved_day(r.dw0, *t), 1);
    r.prodsys = 2;
    EXPECT_EQ(calendar_move(r), std::optional<int>(61));
    r.prodsys = 1;
    // A calendar whose periods lie within the year is read as it is, also
    // where the test begins before weaning in the year.
    set({{5, 1}, {10, 31}, {4, 15}, {5, 15}, {5, 16}, {6, 15}, {6, 16}, {7, 15}, {12, 20}, {1, 10}}, 0);
    EXPECT_EQ(calendar_move(r), std::optional<int>(0));
}

// How a moved calendar is shown: the results file says so after the echo of
// INPUT01.TXT, which keeps the dates as read; the dump holds the days of the
// moved calendar; the report's mean calving and mating days are dates of the
// calendar as read.
TEST(CalendarMoves, MovedCalendarShown)
{
    testutil::ScratchDir dir("beef-ps1");
    set_dates(dir.path, autumn_calving);
    const testutil::RunResult res = testutil::run_kaldu(dir.path, "results.txt\n");
    ASSERT_EQ(res.status, 0) << res.out;
    const std::string results = testutil::read_file(dir.file("results.txt"));
    const size_t echo = results.find("(month, day): 12  10\n   (days from January 1st):  344");
    const size_t note = results.find("calendar moved by 22 days (every date 22 days later)");
    ASSERT_NE(echo, std::string::npos);
    ASSERT_NE(note, std::string::npos);
    EXPECT_LT(echo, note);
    EXPECT_LT(note, results.find("Data from file INPUT02.TXT"));
    EXPECT_NE(results.find("  the insemination period, " + items("dsmp", "deai") + ": 1 1 to 2 11 (month, day)\n"),
              std::string::npos);

    const std::map<std::string, double> dump = testutil::dump_values(testutil::read_file(dir.file("CHECK")));
    EXPECT_EQ(testutil::at(dump, "dsmp"), 1);
    EXPECT_EQ(testutil::at(dump, "dbpas"), day_of(4, 1) + 22);
    for (const char* name : {"davcal", "davmat"}) {
        const int as_read = moved_day(static_cast<int>(testutil::at(dump, name) + 0.5), -22);
        const std::array<double, 2> md = month_day(as_read);
        char text[64];
        std::snprintf(text, sizeof text, "%d %d (days from January 1st: %d)", static_cast<int>(md[0]),
                      static_cast<int>(md[1]), as_read);
        EXPECT_NE(results.find(text), std::string::npos) << name << ": " << text;
    }
}

// The measurement behind the bounds above and the reference's figures: the
// herds of the table and drawn herds of every system, each moved by every
// day of the year. Not part of the suite (it takes minutes):
// tools/measure-calendar-moves runs it in shards (MOVE_SHARD=i/n takes the
// herds i, i + n, ...) and sums up its lines, one per herd ("move: herd"), and
// one per value beyond the bound ("move: beyond").
constexpr int measured_drawn_herds = 240;
// and drawn herds of every system with few calves lost before weaning, whose
// values of that trait are formed from a profit difference of a few hundred
// units in the last place of the costs
constexpr int measured_small_loss_herds = 300;

void measure_moves_by_every_day(int n)
{
    const int tabled = static_cast<int>(std::size(herds));
    const int drawn = n - tabled, small_loss = drawn - measured_drawn_herds;
    const int prodsys = n < tabled ? 0 : 1 + drawn % 3;
    testutil::ScratchDir dir(n < tabled ? herds[n].set : "beef-ps" + std::to_string(prodsys));
    std::string name;
    if (n < tabled) {
        const Herd& h = herds[n];
        if (!h.dates.empty())
            set_dates(dir.path, h.dates);
        set_items(dir.path, h.items);
        set_options(dir.path, h.options);
        name = h.name;
    } else {
        // a drawn herd, or one drawn with few calves lost before weaning
        const bool few_losses = small_loss >= 0;
        const unsigned seed = (few_losses ? 9700 : 9000) + 100 * static_cast<unsigned>(prodsys) +
                              static_cast<unsigned>(few_losses ? small_loss : drawn) / 3;
        beef_test::make_herd(seed, dir, prodsys);
        name = "seed" + std::to_string(seed);
        if (few_losses) {
            testutil::Draw draw(seed);
            set_items(dir.path, {{"INPUT03.TXT", "dcw", {draw.in(0.001, 0.01)}}});
            name += "-small-calf-losses";
        }
    }
    const std::vector<int> days = days_of(dir.path);
    const Outcome b = run_in_process(dir.path);
    if (b.stopped) {
        std::printf("move: stopped %s\n", name.c_str());
        return;
    }
    // the largest moves: of the profit, absolute and in parts of itself; of a
    // value in parts of the larger |ewdiff|, in profit steps, and in parts of
    // itself where |ewdiff| is below 0.05 %; and the largest part of its
    // bound a value takes
    double profit_abs = 0, profit_rel = 0, most_ewdiffs = 0, most_steps = 0, small_ewdiff_rel = 0, most_of_bound = 0,
           needed_steps = 0;
    long moves = 0, values = 0, within1 = 0, within2 = 0, within_steps = 0;
    for (int by = 1; by < year; ++by) {
        write_days(dir.path, days, by);
        const Outcome a = run_in_process(dir.path);
        if (a.stopped)
            continue;
        ++moves;
        const double dp = std::fabs(static_cast<double>(a.Tprof) - b.Tprof);
        profit_abs = std::max(profit_abs, dp);
        profit_rel = std::max(profit_rel, dp / std::fabs(b.Tprof));
        most_of_bound = std::max(most_of_bound, dp / profit_bound(b.Tprof));
        for (size_t k = 0; k < b.ew.size(); ++k)
            for (int est = 0; est < 2; ++est) {
                const float va = est ? a.ew0[k] : a.ew[k], vb = est ? b.ew0[k] : b.ew[k];
                if (va == 0.0f && vb == 0.0f)
                    continue;
                ++values;
                const double m = std::max(ewdiff(a, k), ewdiff(b, k));
                const double d = std::fabs(static_cast<double>(va) - vb), unit = m / 100 * std::fabs(vb);
                const double step = profit_step(a, b, k, est);
                within1 += d <= unit;
                within2 += d <= 2 * unit;
                within_steps += d <= step;
                if (unit > 0)
                    most_ewdiffs = std::max(most_ewdiffs, d / unit);
                if (step > 0)
                    most_steps = std::max(most_steps, d / step);
                if (m < 0.05 && std::fabs(vb) >= 0.01)
                    small_ewdiff_rel = std::max(small_ewdiff_rel, d / std::fabs(vb));
                // the profit steps the bound needs beyond its other terms
                const double rest = value_bound(a, b, k, est) - value_move_steps * step;
                if (d > rest)
                    needed_steps = std::max(needed_steps, step > 0 ? (d - rest) / step : INFINITY);
                const double part = d / value_bound(a, b, k, est);
                most_of_bound = std::max(most_of_bound, part);
                if (part > 1)
                    std::printf("move: beyond %s by=%d %s[%zu] base=%.6g moved=%.6g ewdiff=%.4f step=%.4g\n",
                                name.c_str(), by, est ? "ew0" : "ew", k + 1, vb, va, m, step);
            }
    }
    write_days(dir.path, days);
    std::printf("move: herd %s Tprof=%.6f moves=%ld values=%ld within1=%ld within2=%ld within_steps=%ld "
                "profit_abs=%.3g profit_rel=%.3g most_ewdiffs=%.3g most_steps=%.3g small_ewdiff_rel=%.3g "
                "needed_steps=%.3g most_of_bound=%.3g\n",
                name.c_str(), b.Tprof, moves, values, within1, within2, within_steps, profit_abs, profit_rel,
                most_ewdiffs, most_steps, small_ewdiff_rel, needed_steps, most_of_bound);
}

TEST(CalendarMoves, DISABLED_MeasureMovesByEveryDay)
{
    int shard = 0, shards = 1;
    if (const char* s = std::getenv("MOVE_SHARD")) {
        ASSERT_EQ(std::sscanf(s, "%d/%d", &shard, &shards), 2) << "MOVE_SHARD=" << s << " is no i/n";
    }
    ASSERT_TRUE(shards > 0 && shard >= 0 && shard < shards);
    const int all = static_cast<int>(std::size(herds)) + measured_drawn_herds + measured_small_loss_herds;
    for (int n = shard; n < all; n += shards)
        measure_moves_by_every_day(n);
}

} // namespace
