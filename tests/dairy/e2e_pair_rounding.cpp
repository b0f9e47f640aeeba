// Marginal values that a pair of passes cannot give: the calving interval of a
// herd with one insemination per cycle is the same in every pass but for the
// rounding of its sums, so its value is 0 with the warning, while the same herd
// with a second insemination keeps its value; and a milk-quota block whose
// trait values do not move leaves no value that is not a number in a dump.
// And those it gives at the edge: a carcass score moved by a tiny tail keeps
// its value, profits apart by no more than their rounding give none, and a
// summary trait formed without one of its parts says so.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "herd_edits.h"
#include "dairy/dairy_testutil.h"
#include "dairy/item_numbers.h"
#include "pair_rounding.h"
#include "testutil.h"

using namespace testutil;
using namespace pair_rounding;
using dairy_test::set_cycles;

namespace {

const std::string warning_41 = "Warning: the economic value of trait 41 could not be calculated\n";

// dairy-pure with the calving interval in the breeding goal and cows served
// once per cycle, conceiving readily enough for the herd to replace itself.
void one_insemination(const ScratchDir& dir)
{
    set_item(dir.file("INPUT11.TXT"), "Largest number of inseminations of a cow", "1");
    set_item(dir.file("INPUT07.TXT"), "Conception rate of cows, by insemination",
             "0.85 0.42 0.41 0.40 0.40 0.40 0.40 0.40");
    set_item(dir.file("INPUT31.TXT"), "Fertility of cows", "41");
}

// Fewer cows culled for health, so that a herd of few cycles rears enough heifers.
void fewer_culls(const ScratchDir& dir)
{
    set_item(dir.file("INPUT07.TXT"), "Cows culled for health",
             "0.06 0.07 0.08 0.09 0.10 0.11 0.12 0.13 0.14 0.15 0.16 0.16 0.16 0.16 0.16");
}

// Runs dir to the end; the dump at the end.
std::string complete_run(const ScratchDir& dir, RunResult& res)
{
    res = run_kalmi(dir.path, "results.txt\n");
    EXPECT_EQ(res.status, 0) << res.out;
    return read_file(dir.file("CHECKD"));
}

size_t count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(DairyPairRounding, ACalvingIntervalMovedOnlyByRoundingHasNoValue)
{
    // the example's ten cycles, and herds of five and nine cycles
    for (int LL : {0, 5, 9}) {
        SCOPED_TRACE("cycles " + std::to_string(LL));
        ScratchDir dir("dairy-pure");
        one_insemination(dir);
        if (LL) {
            set_cycles(dir, LL);
            fewer_culls(dir);
        }
        RunResult res;
        const auto v = dump_values(complete_run(dir, res));
        EXPECT_EQ(count(res.out, warning_41), 1u) << res.out;
        // with one insemination the interval is the same in every cycle
        const double ci = at(v, "ci[0]");
        EXPECT_EQ(at(v, "ciav"), ci);
        for (const char* name : {"ew0[41][0]", "ew[41][0]", "ewc[41][0]", "ew_m[41]", "ewdiff[41][0]"})
            EXPECT_EQ(at(v, name), 0.0) << name;
        // the conception rate itself moves the profit and keeps its value
        EXPECT_NE(at(v, "ew[13][0]"), 0.0);
        EXPECT_TRUE(not_finite_word(read_file(dir.file("results.txt"))).empty());
    }
}

TEST(DairyPairRounding, ACalvingIntervalThatMovesKeepsItsValue)
{
    // A second insemination makes the interval depend on the conception rate.
    ScratchDir dir("dairy-pure");
    one_insemination(dir);
    set_cycles(dir, 5);
    fewer_culls(dir);
    set_item(dir.file("INPUT11.TXT"), "Largest number of inseminations of a cow", "2");
    RunResult res;
    const auto v = dump_values(complete_run(dir, res));
    // No warning for the interval. Other traits' warnings are not looked at:
    // this herd's calf losses are worth a few cents, and a small move of its
    // prices leaves their pairs' profits within their rounding.
    EXPECT_FALSE(contains(res.out, warning(41))) << res.out;
    const double ew = at(v, "ew[41][0]"), ew0 = at(v, "ew0[41][0]");
    EXPECT_NE(ew, 0.0);
    EXPECT_TRUE(std::isfinite(ew));
    // Both pairs measure the same slope: a value per day of interval of the
    // order of the profit's change, not one divided by a residue.
    EXPECT_NEAR(ew0, ew, 0.05 * std::fabs(ew));
    EXPECT_LT(std::fabs(ew), 100.0);
}

TEST(DairyPairRounding, AMilkQuotaBlockWhoseScoresDoNotMoveLeavesNoNaN)
{
    // dairy-cross valued for the cross-bred group alone, the quota for milk, and
    // every calving in the easiest class: the shifts of calving difficulty move nothing.
    ScratchDir dir("dairy-cross");
    set_dairy_option(dir, dairy_option("ewopt"), 1);
    set_dairy_option(dir, dairy_option("gene_flow"), 3);
    set_dairy_option(dir, dairy_option("milkquota"), 2);
    const std::string zeros = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", item = "\n\"Calvings in difficulty class";
    std::string text = read_file(dir.file("INPUT07.TXT"));
    for (size_t end = text.find(item); end != std::string::npos; end = text.find(item, end + 1)) {
        const size_t begin = text.rfind('\n', end - 1) + 1;
        text.replace(begin, end - begin, zeros);
        end = begin + zeros.size();
    }
    write_file(dir.file("INPUT07.TXT"), text);
    RunResult res;
    const std::string dump = complete_run(dir, res);
    EXPECT_TRUE(contains(res.out, "Warning: the economic value of trait 24 could not be calculated\n")) << res.out;
    EXPECT_TRUE(contains(res.out, "Warning: the economic value of trait 25 could not be calculated\n")) << res.out;
    const auto v = dump_values(dump);
    EXPECT_EQ(at(v, "milkquota"), 2.0);
    EXPECT_EQ(at(v, "ew[24][1]"), 0.0);
    EXPECT_EQ(at(v, "ew[25][1]"), 0.0);
    EXPECT_EQ(at(v, "deltacow"), 0.0);
    EXPECT_EQ(at(v, "deltamilk"), 0.0);
    for (const char* f : {"results.txt", "CHECKDhelp", "CHECKD"})
        EXPECT_TRUE(not_finite_word(read_file(dir.file(f))).empty()) << f << ": " << not_finite_word(read_file(dir.file(f)));
    EXPECT_TRUE(not_finite_word(res.out).empty());
}

namespace {

// The dump at the end of a complete run of dir; the console in res.
std::map<std::string, double> values_of_run(const ScratchDir& dir, RunResult& res)
{
    return dump_values(complete_run(dir, res));
}

} // namespace

TEST(DairyPairRounding, ACarcassScoreMovedByATinyTailKeepsItsValue)
{
    // Culled cows all in one column, a tail of 0.005 % in the next row up,
    // priced far above the rest: the row score of a pair moves by under a
    // hundred units in its last place, the column score not at all, and the
    // profits of a pair lie far beyond their rounding whatever the herd's
    // other costs and prices.
    ScratchDir dir("dairy-pure");
    ItemFile f24(dir.file("INPUT24.TXT"), dairy_place);
    tail_of_culled_cows(f24, "Pc", "Prc");
    RunResult res;
    const auto v = values_of_run(dir, res);
    EXPECT_FALSE(contains(res.out, warning(14))) << res.out;
    EXPECT_EQ(at(v, "ew[19][0]"), 0.0);
    EXPECT_TRUE(contains(res.out, part_warning(19, 23))) << res.out;
    // The profit is linear in the shares of the grid and the score is the
    // mean row: ten points more of the cows in row U give ten times the value
    // of a point of the score, as a finite difference of two base runs.
    ScratchDir far("dairy-pure");
    ItemFile far24(far.file("INPUT24.TXT"), dairy_place);
    tail_of_culled_cows(far24, "Pc", "Prc", 10.005);
    RunResult far_res;
    const double value = (at(values_of_run(far, far_res), "Tprof") - at(v, "Tprof")) / 10.0;
    EXPECT_GT(value, 0.0);
    for (const char* pair : {"ew[14][0]", "ew0[14][0]"})
        EXPECT_NEAR(at(v, pair), value, 0.03 * value) << pair;
}

TEST(DairyPairRounding, ProfitsApartOnlyByTheirRoundingGiveNoValueAndAZeroIsWarned)
{
    // A herd of its own, five cycles with fewer culls, whose calves almost never
    // die before weaning (one in a billion): a pass moves the profit by far less
    // than a unit in its last place, so the profits of the pairs differ by their
    // rounding or not at all, whatever other costs and prices the herd has.
    ScratchDir dir("dairy-pure");
    set_cycles(dir, 5);
    fewer_culls(dir);
    ItemFile f15(dir.file("INPUT15.TXT"), dairy_place);
    std::vector<double> dcw = f15.numbers("dcw");
    dcw.at(0) = 1e-9;
    f15.set("dcw", dcw);
    f15.save();
    RunResult res;
    const auto v = values_of_run(dir, res);
    EXPECT_EQ(at(v, "ew0[3][0]"), 0.0);
    EXPECT_EQ(at(v, "ew[3][0]"), 0.0);
    EXPECT_EQ(count(res.out, warning(3)), 1u) << res.out;
    EXPECT_NE(at(v, "ew[2][0]"), 0.0);
}

TEST(DairyPairRounding, ASummaryTraitFormedWithoutAPartSaysSo)
{
    // Every female calf born without assistance (the items of the female
    // calves' shares of the other classes, "dysff" of both groups, all 0): no
    // shift of the thresholds moves the female calves' calving difficulty, so
    // neither pair gives it a value, whatever the herd's costs and prices, and
    // calving difficulty is the male calves' value alone.
    ScratchDir dir("dairy-pure");

    ItemFile f07(dir.file("INPUT07.TXT"));
    int n = 0, classes = 0;
    for (const auto& it : *kalmi::item_table("INPUT07.TXT")) {
        n += it.kind != common::Kind::Comment;
        if (it.kind == common::Kind::Comment || std::string(it.name).rfind("dysff", 0) != 0)
            continue;
        std::vector<double> x = f07.numbers(n);
        for (double& e : x)
            e = 0.0;
        f07.set(n, x);
        ++classes;
    }
    ASSERT_GT(classes, 0);
    f07.save();
    RunResult res;
    const auto v = values_of_run(dir, res);
    // one warning, of the female calves' value, for both pairs
    EXPECT_EQ(count(res.out, part_warning(24, 1)), 1u) << res.out;
    EXPECT_EQ(count(res.out, "Warning: the economic value"), 1u) << res.out;
    for (const char* pair : {"ew", "ew0"}) {
        const std::string p = pair;
        EXPECT_EQ(at(v, p + "[24][0]"), 0.0) << p;
        EXPECT_EQ(at(v, p + "[1][0]"), at(v, p + "[25][0]")) << p;
        EXPECT_NE(at(v, p + "[1][0]"), 0.0) << p;
    }
    // the male calves' value is the slope both pairs measure
    EXPECT_NEAR(at(v, "ew0[25][0]"), at(v, "ew[25][0]"), 0.02 * std::fabs(at(v, "ew[25][0]")));
}
