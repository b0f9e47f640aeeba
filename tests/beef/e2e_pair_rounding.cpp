// Marginal values at the edge of the pair rule: a trait value or a profit
// that moves by a small real amount keeps its value, within the finite
// difference that the issue found by moving the inputs themselves; a pair
// whose profits differ by no more than their rounding gives no value, and a
// value of 0 is never given without the warning. Where a part of a summary
// trait could not be calculated, the warning says that the sum is formed
// without it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "herd_files.h"
#include "pair_rounding.h"
#include "testutil.h"

using namespace testutil;
using namespace pair_rounding;

namespace {

// Runs dir to the end; the dump at the end.
std::map<std::string, double> complete_run(const ScratchDir& dir, RunResult& res)
{
    res = run_kaldu(dir.path, "results.txt\n");
    EXPECT_EQ(res.status, 0) << res.out;
    return dump_values(read_file(dir.file("CHECK")));
}

} // namespace

TEST(BeefPairRounding, AProductiveLifeThatMovesLittleKeepsItsValue)
{
    // Cows rarely lost or culled, one in a thousand of each kind in every
    // cycle: the productive life of a pair moves by about a thousand units in
    // its last place, and the profits of the small pair by over a hundred in
    // the last place of their largest term, so that their rounding moves the
    // value by a few per cent at most, whatever the herd's other costs and
    // prices.
    ScratchDir dir("beef-ps1");
    herd_files::ItemFile f02(dir.file("INPUT02.TXT"), beef_place);
    for (const char* n : {"pp (lost, calved)", "np (lost, open)", "pp (culled, calved)", "np (culled, open)"})
        f02.set(n, std::vector<double>(f02.numbers(n).size(), 0.001));
    f02.save();
    // the productive life in the breeding goal, in place of the fourth pair's other trait
    herd_files::ItemFile f34(dir.file("INPUT34.TXT"), beef_place);
    f34.set("flag[4]", {29});
    f34.save();
    RunResult res;
    const auto v = complete_run(dir, res);
    EXPECT_FALSE(contains(res.out, "Warning: the economic value")) << res.out;
    // finite differences through the inputs give 27.4 to 27.5 per year; the
    // small pair carries twice the rounding of the large one
    EXPECT_NEAR(at(v, "ew0[29]"), 27.5, 0.1 * 27.5);
    EXPECT_NEAR(at(v, "ew[29]"), 27.5, 0.15 * 27.5);
    EXPECT_NE(at(v, "ew[11]"), 0.0);
}

TEST(BeefPairRounding, ACarcassScoreMovedByATinyTailKeepsItsValue)
{
    // Culled cows all in one column, a tail of 0.005 % in the next row up,
    // priced far above the rest: the row score moves by a few units in its
    // last place, the column score not at all, and the profits of a pair lie
    // far beyond their rounding whatever the herd's other costs and prices.
    ScratchDir dir("beef-ps1");
    herd_files::ItemFile f16(dir.file("INPUT16.TXT"), beef_place);
    tail_of_culled_cows(f16, "Pc", "Prc");
    RunResult res;
    const auto v = complete_run(dir, res);
    EXPECT_FALSE(contains(res.out, warning(14))) << res.out;
    // The profit is linear in the shares of the grid and the score is the
    // mean row: ten points more of the cows in row U give ten times the value
    // of a point of the score, as a finite difference of two base runs.
    ScratchDir far("beef-ps1");
    herd_files::ItemFile far16(far.file("INPUT16.TXT"), beef_place);
    tail_of_culled_cows(far16, "Pc", "Prc", 10.005);
    RunResult far_res;
    const double cows = (at(complete_run(far, far_res), "Tprof") - at(v, "Tprof")) / 10.0;
    EXPECT_GT(cows, 0.0);
    EXPECT_NEAR(at(v, "ew[14]"), cows, 0.03 * cows);
    // The carcass row score is the sum of the row scores of cows, bulls,
    // heifers and castrates (the dump prints four decimals); those of the
    // others, which the tail does not move, add 0.42 by finite differences
    // through their grids.
    EXPECT_NEAR(at(v, "ew[18]"), at(v, "ew[14]") + at(v, "ew[15]") + at(v, "ew[16]") + at(v, "ew[17]"), 3e-4);
    EXPECT_NEAR(at(v, "ew[18]") - at(v, "ew[14]"), 0.42, 0.2);
    // one column: the column score of cows cannot move, and the carcass
    // column score is formed without it
    EXPECT_EQ(at(v, "ew[19]"), 0.0);
    EXPECT_TRUE(contains(res.out, part_warning(19, 23))) << res.out;
    EXPECT_NEAR(at(v, "ew[23]"), at(v, "ew[20]") + at(v, "ew[21]") + at(v, "ew[22]"), 3e-4);
}

TEST(BeefPairRounding, ProfitsApartOnlyByTheirRoundingGiveNoValueAndAZeroIsWarned)
{
    // Calves almost never die before weaning: the profits of the large pair
    // differ by their rounding, those of the small pair not at all.
    ScratchDir dir("beef-ps1");
    herd_files::ItemFile f03(dir.file("INPUT03.TXT"), beef_place);
    f03.set("dcw", {0.000003});
    f03.save();
    RunResult res;
    const auto v = complete_run(dir, res);
    EXPECT_EQ(at(v, "ew0[3]"), 0.0);
    EXPECT_EQ(at(v, "ew[3]"), 0.0);
    EXPECT_TRUE(contains(res.out, warning(3))) << res.out;
    // the losses to 48 hours still move the profit
    EXPECT_NE(at(v, "ew[2]"), 0.0);
}
