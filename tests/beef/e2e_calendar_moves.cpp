// The same herd wherever its calendar year begins: every date of INPUT01.TXT
// moved by the same days gives the values of the calendar as it was, also
// when a period then runs over 31 December; a calendar whose periods cannot
// all lie within one year stops with a message naming them.
//
// Four things in the model depend on the day of the year itself, and the
// comparisons allow exactly these:
// - the mean days of the year (mating, calving) are fractional days held in
//   single precision, so a move rounds them differently in their last place;
//   every profit of a moved run may differ by that rounding (at most 1e-5 of
//   it), and a marginal value by what the profits of its own pair then give;
// - the heifers' growth from their mating to their first calving is taken
//   one way when their mean mating day falls before the pasture period of
//   the calendar year and another when it falls after it (over a whole year);
// - the cows' days in the seasons, with weaning outside the pasture period,
//   count negative days when the cows calve before the pasture period of the
//   calendar year and none when after it;
// - the start of the bull test is counted from weaning as a difference of
//   days of the year.
// A move that puts the year's first day between the two ways of one of the
// last three is left out, by its reason.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "beef/calendar.h"
#include "beef/model_pass.h"
#include "beef/perturbation.h"
#include "beef/record.h"
#include "beef/traits.h"
#include "common/stop.h"
#include "herd_files.h"
#include "herd_generator.h"
#include "testutil.h"

using namespace kaldu;

namespace {

constexpr int year = 365;
const int month_start[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

int day_of(int m, int d) { return month_start[m - 1] + d; }

std::array<double, 2> month_day(int n)
{
    int m = 1;
    while (n > month_start[m])
        ++m;
    return {static_cast<double>(m), static_cast<double>(n - month_start[m - 1])};
}

// Every date of INPUT01.TXT in dir moved by days.
void move_dates(const std::string& dir, int days)
{
    herd_files::ItemFile f(dir + "/INPUT01.TXT");
    for (size_t n = 1; n <= f.values.size(); ++n) {
        const std::vector<double> md = f.numbers(static_cast<int>(n));
        const int day = moved_day(day_of(static_cast<int>(md.at(0)), static_cast<int>(md.at(1))), days);
        const std::array<double, 2> to = month_day(day);
        f.set(static_cast<int>(n), {to[0], to[1]});
    }
    f.save();
}

// Writes the dates (month, day) of items 1 to 10 of INPUT01.TXT.
void set_dates(const std::string& dir, const std::vector<std::array<int, 2>>& dates)
{
    herd_files::ItemFile f(dir + "/INPUT01.TXT");
    for (size_t n = 0; n < dates.size(); ++n)
        f.set(static_cast<int>(n + 1), {static_cast<double>(dates[n][0]), static_cast<double>(dates[n][1])});
    f.save();
}

// A herd calving in autumn and mating over the new year, on beef-ps1.
const std::vector<std::array<int, 2>> autumn_calving = {{4, 1},  {9, 30},  {12, 10}, {1, 20}, {1, 21},
                                                        {2, 20}, {2, 21},  {3, 20},  {7, 15}, {8, 1}};

// What a run of a herd's folder gives: the program's status, dump and
// results file, and in process the profit and trait of every pass.
struct Outcome {
    int status = -1;
    std::string console, results;
    std::map<std::string, double> dump;
    std::vector<float> profits;
    std::vector<int> traits;
    float span[3] = {};
    bool test_before_weaning = false; // the calendar as computed puts the bull test before weaning
};

Outcome run_herd(const std::string& dir)
{
    Outcome o;
    auto run = std::make_unique<Run>();
    const bool loaded = herd_files::load(*run, dir);
    Record& r = run->r;
    o.test_before_weaning = loaded && r.prodsys == 1 && r.startbt < static_cast<float>(r.dw0);

    const testutil::RunResult res = testutil::run_kaldu(dir, "results.txt\n");
    o.status = res.status;
    o.console = res.out;
    if (res.status != 0)
        return o;
    o.dump = testutil::dump_values(testutil::read_file(dir + "/CHECK"));
    o.results = testutil::read_file(dir + "/results.txt");
    if (!loaded) {
        ADD_FAILURE() << "the program ran, the inputs do not load in process";
        return o;
    }
    o.span[0] = r.con_1, o.span[1] = r.con_2 - r.con_1, o.span[2] = r.con_3 - r.con_2;
    Pass pass = [&o](Record& x) {
        model_pass(x);
        o.profits.push_back(x.Tprof);
        o.traits.push_back(x.trait);
    };
    testing::internal::CaptureStdout();
    try {
        model_loop(r, pass);
    } catch (const common::Stop&) {
        ADD_FAILURE() << "the program ran, the model loop stops in process";
    }
    testing::internal::GetCapturedStdout();
    return o;
}

// The cows' days in the seasons are taken one way when their mean calving
// day falls before the pasture period of the calendar year and another when
// it falls after it; the two agree unless weaning lies outside the pasture
// period (one way then counts negative days). The way of a run, or -1 where
// they agree.
int cows_way(const Outcome& o)
{
    const double P = testutil::at(o.dump, "dbpas"), Q = testutil::at(o.dump, "depas"), W = testutil::at(o.dump, "dw0");
    if (P <= W && W <= Q)
        return -1;
    return testutil::at(o.dump, "davcalc") <= P ? 0 : 1;
}

// Where the heifers' mean mating day lies in the calendar year: before the
// pasture period, on it, or after it.
int heifer_season(const Outcome& o)
{
    const double d = testutil::at(o.dump, "davmath");
    return d <= testutil::at(o.dump, "dbpas") ? 0 : d >= testutil::at(o.dump, "depas") ? 2 : 1;
}

std::string key(const char* name, int t) { return std::string(name) + "[" + std::to_string(t) + "]"; }

// The profits of the high and low passes of trait t's first (pair 0) or
// second pair (pair 1), when the trait has passes of its own.
bool pair_of(const Outcome& o, int t, int pair, float& high, float& low)
{
    for (size_t i = 0; i + 3 < o.traits.size(); ++i)
        if (o.traits[i] == t) {
            high = o.profits[i + 2 * pair];
            low = o.profits[i + 2 * pair + 1];
            return true;
        }
    return false;
}

// The difference each marginal value of a (pair 1: ew, pair 0: ew0) may
// show against b: one unit of its last printed digit, and what the changes
// of the profits of its own pair give it; sums and scaled values carry those
// of their parts. The largest relative change goes to rho.
std::map<int, double> allowed(const Outcome& a, const Outcome& b, int pair, double& rho)
{
    namespace t = traits;
    const char* col = pair == 1 ? "ew" : "ew0";
    std::map<int, double> tol;
    std::map<int, double> rel;
    rho = 0.0;
    for (int k = 1; k < NTRAIT; ++k) {
        float ah, al, bh, bl;
        if (!pair_of(a, k, pair, ah, al) || !pair_of(b, k, pair, bh, bl))
            continue;
        const double dp = std::fabs(static_cast<double>(bh) - bl);
        rel[k] = dp > 0 ? (std::fabs(static_cast<double>(ah) - bh) + std::fabs(static_cast<double>(al) - bl)) / dp
                        : 0.0;
        rel[k] += 1e-6; // the quotient's own rounding
    }
    // Productive life takes the profits of the cow losses' passes over the
    // change of its own days, which carry the rounding of the days as well.
    if (rel.count(t::cow_losses))
        rel[t::productive_life] = rel[t::cow_losses] + 1e-3;
    for (const auto& [k, r] : rel) {
        tol[k] = 1e-4 + r * std::fabs(testutil::at(b.dump, key(col, k)));
        rho = std::max(rho, r);
    }
    auto sum_of = [&tol](int k, std::initializer_list<int> parts) {
        double s = 1e-4;
        for (int p : parts)
            s += tol.count(p) ? tol[p] : 0.0;
        tol[k] = s;
    };
    sum_of(t::calving_difficulty, {t::calving_difficulty_female, t::calving_difficulty_male});
    sum_of(t::carcass_row_score, {t::cow_row_score, t::bull_row_score, t::heifer_row_score, t::castrate_row_score});
    sum_of(t::carcass_column_score,
           {t::cow_column_score, t::bull_column_score, t::heifer_column_score, t::castrate_column_score});
    for (int i = 0; i < 3; ++i) {
        const int gain = t::calf_daily_gain_1 + i;
        if (b.span[i] != 0.0f && tol.count(gain))
            tol[t::calf_weight_1 + i] = 1e-4 + 1000.0 / std::fabs(b.span[i]) * tol[gain];
    }
    return tol;
}

// The numbers of a line and its words without them.
void split_line(const std::string& line, std::vector<std::string>& numbers, std::string& words)
{
    std::istringstream in(line);
    for (std::string tok; in >> tok;) {
        char* end = nullptr;
        std::strtod(tok.c_str(), &end);
        if (!tok.empty() && end && *end == '\0' && tok != "-")
            numbers.push_back(tok);
        else
            words += tok + " ";
    }
}

// One unit of the last digit a number is printed with.
double last_unit(const std::string& tok)
{
    const size_t dot = tok.find('.');
    if (dot == std::string::npos || tok.find_first_of("eE") != std::string::npos)
        return 1.0;
    return std::pow(10.0, -static_cast<double>(tok.size() - dot - 1));
}

// The results file after the section of INPUT01.TXT (and the note of a moved
// calendar), as lines.
std::vector<std::string> after_calendar(const std::string& results)
{
    std::vector<std::string> lines;
    const size_t at = results.find("Data from file INPUT02.TXT");
    std::istringstream in(results.substr(results.rfind('\n', at) + 1));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The report of a against that of b, the calendar moved by days: every
// number within one unit of its last printed digit and the rounding of the
// days (1e-5 of it); in the economic values, within the largest relative
// change rho of a marginal value (a share of a sum twice that); the mean
// calving and mating days moved by days.
void compare_reports(const Outcome& a, const Outcome& b, int days, double rho, const std::string& at)
{
    const std::vector<std::string> la = after_calendar(a.results), lb = after_calendar(b.results);
    ASSERT_EQ(la.size(), lb.size()) << at << ": the results files differ in their lines";
    bool economic = false;
    int reported = 0;
    for (size_t i = 0; i < la.size() && reported < 10; ++i) {
        if (lb[i].find("Marginal economic values") != std::string::npos)
            economic = true;
        const char* const mean_day = "days from January 1st: ";
        if (lb[i].find(mean_day) != std::string::npos) {
            // a mean calving or mating day: its day of the year moved by days
            const size_t pa = la[i].find(mean_day), pb = lb[i].find(mean_day);
            ASSERT_NE(pa, std::string::npos) << at << ": " << la[i];
            const int da = std::atoi(la[i].c_str() + pa + std::strlen(mean_day));
            const int db = std::atoi(lb[i].c_str() + pb + std::strlen(mean_day));
            const int off = ((da - moved_day(db, days)) % year + year) % year;
            EXPECT_TRUE(off <= 1 || off == year - 1) << at << ": \"" << la[i] << "\" against \"" << lb[i] << "\"";
            continue;
        }
        std::vector<std::string> na, nb;
        std::string wa, wb;
        split_line(la[i], na, wa);
        split_line(lb[i], nb, wb);
        if (wa != wb || na.size() != nb.size()) {
            ADD_FAILURE() << at << ": results line " << i << ": \"" << la[i] << "\" against \"" << lb[i] << "\"";
            ++reported;
            continue;
        }
        for (size_t k = 0; k < na.size(); ++k) {
            const double x = std::atof(na[k].c_str()), y = std::atof(nb[k].c_str());
            const double tol = std::max(last_unit(na[k]), last_unit(nb[k])) * 1.000001 +
                               std::fabs(y) * (economic ? 2.0 * rho + 1e-5 : 1e-5);
            if (!(std::fabs(x - y) <= tol)) {
                ADD_FAILURE() << at << ": results line " << i << ": \"" << la[i] << "\" against \"" << lb[i] << "\"";
                ++reported;
                break;
            }
        }
    }
}

// Why a comparison is left out: the move puts the heifers' mating, the cows'
// calving (with weaning outside the pasture period) or the start of the bull
// test on the other side of the year's first day.
enum Compared { compared, heifers_other_side, cows_other_side, test_before_weaning };

// The run a, its calendar moved by days, against the run b of the calendar as
// it was.
Compared compare(const Outcome& a, const Outcome& b, int days, const std::string& at)
{
    if (a.test_before_weaning != b.test_before_weaning)
        return test_before_weaning;
    EXPECT_EQ(a.status, b.status) << at << "\n" << a.console;
    if (a.status != 0 || b.status != 0)
        return compared;
    if (heifer_season(a) != heifer_season(b))
        return heifers_other_side;
    if (cows_way(a) != cows_way(b))
        return cows_other_side;
    EXPECT_EQ(a.traits, b.traits) << at;
    if (a.profits.size() != b.profits.size())
        return compared;
    for (size_t i = 0; i < a.profits.size(); ++i)
        EXPECT_NEAR(a.profits[i], b.profits[i], 1e-5 * std::fabs(b.profits[i]) + 1e-6)
            << at << ": the profit of pass " << i + 1 << " (trait " << b.traits[i] << ")";
    EXPECT_NEAR(testutil::at(a.dump, "Tprof"), testutil::at(b.dump, "Tprof"),
                1e-6 + 1e-5 * std::fabs(testutil::at(b.dump, "Tprof")))
        << at;
    double rho = 0.0, rho0 = 0.0;
    const std::map<int, double> tol = allowed(a, b, 1, rho), tol0 = allowed(a, b, 0, rho0);
    for (int k = 1; k < NTRAIT; ++k) {
        const auto t = tol.find(k), t0 = tol0.find(k);
        EXPECT_NEAR(testutil::at(a.dump, key("ew", k)), testutil::at(b.dump, key("ew", k)),
                    t == tol.end() ? 1e-4 : t->second)
            << at << ": ew[" << k << "]";
        EXPECT_NEAR(testutil::at(a.dump, key("ew0", k)), testutil::at(b.dump, key("ew0", k)),
                    t0 == tol0.end() ? 1e-4 : t0->second)
            << at << ": ew0[" << k << "]";
    }
    compare_reports(a, b, days, std::max(rho, rho0), at);
    return compared;
}

// Every 7th day of the year, and the moves of a herd over the turn of the
// year that once gave other values or a stop.
std::vector<int> moves()
{
    std::set<int> m;
    for (int d = 7; d < year; d += 7)
        m.insert(d);
    for (int d : {10, 15, 20, 25, 30, 40, 45, 60, 61, 300, 305, 330, 200, 230})
        m.insert(d);
    for (int d = 75; d <= 255; d += 15)
        m.insert(d);
    for (int d = 150; d <= 190; d += 10)
        m.insert(d);
    return {m.begin(), m.end()};
}

// The herd of set (with the dates, when given), moved by every move, against
// it as it is; returns the moves left out, by why.
std::map<Compared, std::vector<int>> check_moves(const std::string& set,
                                                 const std::vector<std::array<int, 2>>& dates = {})
{
    testutil::ScratchDir base(set);
    if (!dates.empty())
        set_dates(base.path, dates);
    const Outcome b = run_herd(base.path);
    EXPECT_EQ(b.status, 0) << set << " as it is:\n" << b.console;
    std::map<Compared, std::vector<int>> left_out;
    for (int days : moves()) {
        testutil::ScratchDir dir(set);
        if (!dates.empty())
            set_dates(dir.path, dates);
        move_dates(dir.path, days);
        const std::string at = set + " moved by " + std::to_string(days) + " days";
        const Compared c = compare(run_herd(dir.path), b, days, at);
        if (c != compared)
            left_out[c].push_back(days);
    }
    return left_out;
}

using LeftOut = std::map<Compared, std::vector<int>>;

// In production system 1 a move of 61 days puts the start of the bull test
// (1 November) on 1 January, before weaning (15 December), with the periods
// within the year: the calendar is computed as it reads.
TEST(CalendarMoves, ExampleProductionSystem1)
{
    EXPECT_EQ(check_moves("beef-ps1"), (LeftOut{{test_before_weaning, {61}}}));
}
TEST(CalendarMoves, ExampleProductionSystem2) { EXPECT_EQ(check_moves("beef-ps2"), LeftOut{}); }
TEST(CalendarMoves, ExampleProductionSystem3) { EXPECT_EQ(check_moves("beef-ps3"), LeftOut{}); }

// Calving in autumn, mating from December to March: the calendar as given runs
// over the year end. Moved so that the year begins between the end of mating
// and the pasture period (moves of 275 to 286 days), the heifers' mating falls
// after the pasture period of the calendar year.
TEST(CalendarMoves, AutumnCalvingOverTheYearEnd)
{
    LeftOut left_out = check_moves("beef-ps1", autumn_calving);
    const std::vector<int> heifers = left_out[heifers_other_side];
    left_out.erase(heifers_other_side);
    EXPECT_EQ(left_out, LeftOut{});
    for (int d : heifers)
        EXPECT_TRUE(d >= 275 && d <= 286) << "moved by " << d;
    EXPECT_FALSE(heifers.empty());
}

} // namespace

namespace {

// Herds of the seeded generator, each run as drawn and with its calendar
// moved by a number of days drawn from its seed; a drawn herd that stops is
// skipped, and so is a move left out for one of the reasons above.
TEST(CalendarMoves, GeneratedHerds)
{
    int compared_herds = 0, skipped = 0;
    for (int prodsys = 1; prodsys <= 3; ++prodsys)
        for (unsigned i = 0; i < 5; ++i) {
            const unsigned seed = 4300 + 100 * static_cast<unsigned>(prodsys) + i;
            const std::string set = "beef-ps" + std::to_string(prodsys);
            testutil::ScratchDir base(set), moved(set);
            beef_test::make_herd(seed, base, prodsys);
            beef_test::make_herd(seed, moved, prodsys);
            testutil::Draw draw(seed * 7919u + 1u);
            const int days = draw.pick(1, year - 1);
            move_dates(moved.path, days);
            const std::string at =
                "seed " + std::to_string(seed) + " (" + set + ") moved by " + std::to_string(days) + " days";
            const Outcome b = run_herd(base.path);
            if (b.status != 0) {
                ++skipped;
                continue;
            }
            if (compare(run_herd(moved.path), b, days, at) == compared)
                ++compared_herds;
            else
                ++skipped;
        }
    std::printf("%d generated herds compared, %d skipped\n", compared_herds, skipped);
    EXPECT_GE(compared_herds, 10);
}

// A calendar that no move brings within one year: the pasture period and the
// mating period overlap at both ends; or the insemination period crosses the
// year end while the pasture period fills the whole year.
TEST(CalendarMoves, NoMoveFitsStopsNamingTheDates)
{
    struct Case {
        std::vector<std::array<int, 2>> dates;
        std::vector<std::string> named;
    } cases[] = {
        {{{4, 1}, {10, 15}, {10, 1}, {11, 30}, {12, 1}, {1, 31}, {2, 1}, {4, 15}, {7, 15}, {8, 1}},
         {"the pasture period, items 1 and 2: 4 1 to 10 15 (month, day)",
          "the mating period, from the first day of insemination to the last day of the third period, items 3 and 8: "
          "10 1 to 4 15 (month, day)",
          "the second mating period, items 5 and 6: 12 1 to 1 31 (month, day)"}},
        {{{1, 1}, {12, 31}, {12, 20}, {1, 10}, {1, 11}, {1, 31}, {2, 1}, {2, 20}, {7, 15}, {8, 1}},
         {"the pasture period, items 1 and 2: 1 1 to 12 31 (month, day)",
          "the insemination period, items 3 and 4: 12 20 to 1 10 (month, day)"}},
    };
    for (const Case& c : cases) {
        testutil::ScratchDir dir("beef-ps1");
        set_dates(dir.path, c.dates);
        const testutil::RunResult res = testutil::run_kaldu(dir.path, "results.txt\n");
        EXPECT_EQ(res.status, 1) << res.out;
        EXPECT_NE(res.out.find("Error: the periods of the calendar in INPUT01.TXT cannot all lie within one year"),
                  std::string::npos)
            << res.out;
        for (const std::string& s : c.named)
            EXPECT_NE(res.out.find("  " + s + "\n"), std::string::npos) << s << "\n" << res.out;
        // nothing is read after the calendar
        EXPECT_EQ(res.out.find("INPUT02.TXT"), std::string::npos) << res.out;
        EXPECT_NE(testutil::read_file(dir.file("results.txt")).find("Data from file INPUT01.TXT"), std::string::npos);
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

} // namespace

namespace {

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
    EXPECT_NE(results.find("  the insemination period, items 3 and 4: 1 1 to 2 11 (month, day)\n"), std::string::npos);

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

} // namespace
