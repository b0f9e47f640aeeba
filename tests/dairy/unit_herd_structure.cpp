#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/textio.h"
#include "dairy/herd_structure.h"
#include "dairy/item_numbers.h"
#include "dairy/run.h"
#include "herd_fixture.h"
#include "testutil.h"

using dairy_test::direct_solution;
using dairy_test::full_iteration;
using dairy_test::HerdOptions;
using dairy_test::make_herd;
using dairy_test::run_stage;
using dairy_test::StageResult;
using kalmi::Record;
using kalmi::T;

namespace {

// "  INPUT07.TXT, item N" of the item called name, or of the one offset places after it.
std::string input07(const char* name, int offset = 0)
{
    return "  INPUT07.TXT, item " + std::to_string(kalmi::item_number("INPUT07.TXT", name) + offset);
}

std::string input11(const char* name)
{
    return "  INPUT11.TXT, item " + std::to_string(kalmi::item_number("INPUT11.TXT", name));
}

int cat(int i, int m) { return 6 * i + 18 + m; }

// Both halves of the stage, as a pass runs them.
dairy_test::StageResult herd(kalmi::Run& run)
{
    return run_stage(
        [](kalmi::Run& x) {
            kalmi::herd_structure(x.r);
            kalmi::transition_matrix(x.r);
        },
        run);
}

} // namespace

// Four cycles worked by hand: losses 0.05 and culls 0.10 split at day 73 (a
// fifth of the year), three difficulty classes of which 1 and 2 are difficult,
// a cross-bred share per cycle, two inseminations at 0.6 and 0.5 less 0.1
// after a difficult calving.
TEST(DairyHerdStructure, CyclesByHand)
{
    auto run = make_herd({.LL = 4, .cb = 1, .inmax = 2});
    Record& r = run->r;
    r.intcm = 73.0f;
    r.lgpre = 280.0f;
    r.dd = 60.0f;
    r.ndaydys = 30.0f;
    r.DD = 3;
    r.dyscl = 2;
    for (int c = 0; c < 4; ++c) {
        r.pp[cat(c + 1, 1)] = 0.05f;
        r.culh[c] = 0.06f;
        r.culvol[c] = 0.04f;
        r.dysff[1][0][c] = 0.15f, r.dysff[2][0][c] = 0.05f;
        r.dysmm[1][0][c] = 0.2f, r.dysmm[2][0][c] = 0.1f;
        r.dysff[1][1][c] = 0.3f, r.dysff[2][1][c] = 0.1f;
        r.dysmm[1][1][c] = 0.35f, r.dysmm[2][1][c] = 0.15f;
    }
    r.pcrossh = 0.2f;
    r.pcross[0] = 0.5f, r.pcross[1] = 0.4f, r.pcross[2] = 0.3f;
    r.cmd = 0.2f;
    r.crdys = 0.1f;
    r.ecrinc[0] = 0.6f;
    r.ecrinc[1] = 0.123f; // rebuilt from its ratio to the first
    r.kconc[0] = 1.0f;
    r.kconc[1] = 0.5f / 0.6f;
    r.inint = 21.0f;
    ASSERT_FALSE(herd(*run).stopped);

    const double tol = 1e-6;
    EXPECT_NEAR(r.ecrinc[1], 0.5, tol);
    EXPECT_EQ(r.ecrinc[0], 0.6f);
    EXPECT_NEAR(r.clcm[0], 0.01, tol);
    EXPECT_NEAR(r.clmc[0], 0.04, tol);
    EXPECT_NEAR(r.cculcm[0], 0.02, tol);
    EXPECT_NEAR(r.cculmc[0], 0.08, tol);
    EXPECT_NEAR(r.pp[cat(1, 3)], 0.10, tol);
    EXPECT_NEAR(r.dysff[0][0][2], 0.8, tol);
    EXPECT_NEAR(r.dysmm[0][1][2], 0.5, tol);
    EXPECT_NEAR(r.dysf[0][0], 0.2, tol);
    EXPECT_NEAR(r.dysm[1][0], 0.5, tol);
    EXPECT_NEAR(r.dys[0][0], 0.25, tol);
    EXPECT_NEAR(r.dys[1][0], 0.45, tol);
    const double cal1[4] = {0.2, 0.5, 0.4, 0.3};
    for (int c = 0; c < 4; ++c) {
        EXPECT_NEAR(r.cal[1][c], cal1[c], tol);
        EXPECT_NEAR(r.cal[0][c], 1 - cal1[c], tol);
    }

    // Cycle 1: dysc = 0.2*0.45 + 0.8*0.25, a fifth of it culled.
    EXPECT_NEAR(r.dysc[0], 0.29, tol);
    EXPECT_NEAR(r.pcdys[0], 0.058, tol);
    EXPECT_NEAR(r.dysmat[0], 0.232, tol);
    EXPECT_NEAR(r.cmat[0], 0.912, tol);
    EXPECT_NEAR(r.cpindys[0][0], 0.232 * 0.5, tol);
    EXPECT_NEAR(r.cpinndys[0][0], 0.68 * 0.6, tol);
    EXPECT_NEAR(r.cpindys[0][1], 0.116 * 0.4, tol);
    EXPECT_NEAR(r.cpinndys[0][1], 0.272 * 0.5, tol);
    EXPECT_NEAR(r.cpin[0][0], 0.524, tol);
    EXPECT_NEAR(r.cpin[0][1], 0.1824, tol);
    EXPECT_NEAR(r.cp[0], 0.7064, tol);
    EXPECT_NEAR(r.ncp[0], 0.2056, tol);
    EXPECT_NEAR(r.pconc[0][0], 0.524 / 0.7064, tol);
    const double ci0 = 0.1824 / 0.7064 * 21 + 73 + 280;
    EXPECT_NEAR(r.intconc[0], 0.1824 / 0.7064 * 21, 1e-5);
    EXPECT_NEAR(r.ci[0], ci0, 1e-4);
    EXPECT_NEAR(r.dayslac[0], ci0 - 60, 1e-4);
    // Cycle 2: dysc = 0.5*0.45 + 0.5*0.25.
    EXPECT_NEAR(r.cmat[1], 0.9, tol);
    EXPECT_NEAR(r.cp[1], 0.512 + 0.18, tol);
    // The last cycle: no mating, its interval is the last lactation.
    EXPECT_NEAR(r.dysc[3], 0.31, tol);
    EXPECT_EQ(r.cmat[3], 0.0f);
    EXPECT_EQ(r.dysmat[3], 0.0f);
    EXPECT_EQ(r.cp[3], 0.0f);
    EXPECT_EQ(r.dayslac[3], r.dayslac[2]);
    EXPECT_EQ(r.ci[3], r.dayslac[3]);

    // Fates of cycle 1, and fate 6 = cp - clmc - cculmc.
    const double f1[7] = {0, 0.05, 0.058, 0.10, 0.2056, 0.0, 0.5864};
    for (int m = 1; m <= 6; ++m)
        EXPECT_NEAR(r.pp[cat(1, m)], f1[m], tol) << "fate " << m;
    EXPECT_NEAR(r.pp[cat(2, 6)], 0.692 - 0.04 - 0.08, tol);
    EXPECT_NEAR(r.pp[cat(4, 2)], 0.062, tol);
    EXPECT_NEAR(r.pp[cat(4, 4)], 1 - 0.05 - 0.062 - 0.10, tol);

    // Rows of t: fates 1 to 5 of every cycle (1 to 4 of the last) go back to
    // cycle 1; the pregnant cow goes on into the next cycle.
    ASSERT_EQ(r.TT, 22);
    for (int i = 1; i <= 4; ++i)
        for (int m = 1; m <= (i == 4 ? 4 : 5); ++m)
            for (int s = 1; s <= 6; ++s)
                EXPECT_EQ(r.t[6 * (i - 1) + m][s], static_cast<double>(r.pp[24 + s]));
    for (int i = 1; i <= 3; ++i)
        for (int m = 1; m <= 6; ++m)
            EXPECT_EQ(r.t[6 * i][6 * i + m], i == 3 && m > 4 ? 0.0 : static_cast<double>(r.pp[cat(i + 1, m)]));

    // Days to leaving: cycle 1 from 0, cycle 2 after one calving interval.
    EXPECT_NEAR(r.life[cat(1, 1)], ci0 / 2, 1e-4);
    EXPECT_NEAR(r.life[cat(1, 2)], 30, 1e-4);
    EXPECT_NEAR(r.life[cat(1, 4)], ci0 - 60, 1e-4);
    EXPECT_EQ(r.life[cat(1, 5)], 0.0f);
    EXPECT_NEAR(r.life[cat(1, 6)], ci0, 1e-4);
    EXPECT_NEAR(r.life[cat(2, 2)], ci0 + 30, 1e-4);
    EXPECT_NEAR(r.life[cat(4, 4)], r.ci[0] + r.ci[1] + r.ci[2] + r.dayslac[3], 1e-3);
}

// Difficult calvings too many for the normal ones to hold the losses and culls
// before insemination (0.01 and 0.02, at day 73): the rest of them comes from
// the difficult calvings, none of the cows served is below 0 and the fates
// still add up to 1. Two inseminations at 0.6 and 0.5, less 0.1 after a
// difficult calving: of the cows served 0.7 conceive after a difficult
// calving, 0.8 after a normal one; a fifth of the difficult calvings culled.
TEST(DairyHerdStructure, DifficultCalvingsBeyondTheNormalOnes)
{
    struct Case {
        const char* what;
        int DD, dyscl;
        float share;              // of class 1 (female and male calves)
        double dysc, dysmat, cmat; // worked by hand
    };
    const Case cases[] = {
        // every class difficult: 1 - 0.2 - 0.03 served, all after a difficult calving
        {"one class, every calving difficult", 1, 1, 0.0f, 1.0, 0.77, 0.77},
        {"two classes, both difficult", 2, 1, 0.3f, 1.0, 0.77, 0.77},
        // 0.01 normal calvings: 0.02 of the 0.03 from the difficult ones
        {"class 1 difficult, 0.99 of the calvings", 2, 2, 0.99f, 0.99, 0.772, 0.772},
        // 0.04 normal calvings hold the 0.03: as the formula gives it
        {"class 1 difficult, 0.96 of the calvings", 2, 2, 0.96f, 0.96, 0.768, 0.778},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto run = make_herd({.LL = 4, .inmax = 2});
        Record& r = run->r;
        r.DD = k.DD;
        r.dyscl = k.dyscl;
        r.intcm = 73.0f;
        r.lgpre = 280.0f;
        r.inint = 21.0f;
        for (int c = 0; c < 4; ++c) {
            r.pp[cat(c + 1, 1)] = 0.05f;
            r.culh[c] = 0.06f;
            r.culvol[c] = 0.04f;
            for (int j = 1; j < 4; ++j)
                r.dysff[j][0][c] = r.dysmm[j][0][c] = j == 1 ? k.share : 0.0f;
        }
        r.cmd = 0.2f;
        r.crdys = 0.1f;
        r.ecrinc[0] = 0.6f;
        r.kconc[0] = 1.0f;
        r.kconc[1] = 0.5f / 0.6f;
        ASSERT_FALSE(herd(*run).stopped);

        const double tol = 1e-6;
        const double normal = k.cmat - k.dysmat;
        const double d0 = k.dysmat * 0.5, d1 = (k.dysmat - d0) * 0.4;
        const double n0 = normal * 0.6, n1 = (normal - n0) * 0.5;
        const double cp = d0 + d1 + n0 + n1;
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE("cycle " + std::to_string(c + 1));
            EXPECT_NEAR(r.dysc[c], k.dysc, tol);
            EXPECT_NEAR(r.pcdys[c], 0.2 * k.dysc, tol);
            EXPECT_NEAR(r.cmat[c], k.cmat, tol);
            EXPECT_NEAR(r.dysmat[c], k.dysmat, tol);
            EXPECT_GE(r.cmat[c] - r.dysmat[c], 0.0f);
            for (int j = 0; j < 2; ++j) {
                EXPECT_GE(r.cpindys[c][j], 0.0f) << j;
                EXPECT_GE(r.cpinndys[c][j], 0.0f) << j;
            }
            EXPECT_NEAR(r.cpindys[c][0], d0, tol);
            EXPECT_NEAR(r.cpindys[c][1], d1, tol);
            EXPECT_NEAR(r.cpinndys[c][0], n0, tol);
            EXPECT_NEAR(r.cpinndys[c][1], n1, tol);
            EXPECT_NEAR(r.cp[c], cp, tol);
            EXPECT_NEAR(r.ncp[c], k.cmat - cp, tol);
            EXPECT_NEAR(r.intconc[c], (d1 + n1) / cp * 21, 1e-5);
            EXPECT_NEAR(r.ci[c], (d1 + n1) / cp * 21 + 73 + 280, 1e-4);
            // lost, culled for calving difficulty, culled, culled open, kept
            // open, pregnant: these less those leaving after insemination
            const double f[7] = {0, 0.05, 0.2 * k.dysc, 0.10, k.cmat - cp, 0.0, cp - 0.04 - 0.08};
            double sum = 0.0;
            for (int m = 1; m <= 6; ++m) {
                EXPECT_NEAR(r.pp[cat(c + 1, m)], f[m], tol) << "fate " << m;
                sum += r.pp[cat(c + 1, m)];
            }
            EXPECT_NEAR(sum, 1.0, tol);
        }
        EXPECT_EQ(r.dysmat[3], 0.0f);
        EXPECT_NEAR(r.pp[cat(4, 4)], 1 - 0.05 - 0.2 * k.dysc - 0.10, tol);
    }
}

// On hand-built herds of every shape: every row of t is a distribution, the
// shares are the stationary herd of a direct solve, the states follow their
// fate probabilities, and the per-cycle results agree with a cohort of
// heifers followed through its cycles.
TEST(DairyHerdStructure, StationaryHerdInvariants)
{
    const HerdOptions variants[] = {
        {.LL = 4, .cb = 0}, {.LL = 6, .cb = 1},  {.LL = 15, .cb = 0},
        {.LL = 15, .cb = 1}, {.LL = 6, .inmax = 1}, {.LL = 8, .inmax = 8},
    };
    for (const HerdOptions& o : variants) {
        SCOPED_TRACE("LL " + std::to_string(o.LL) + " cb " + std::to_string(o.cb) + " inmax " +
                     std::to_string(o.inmax));
        auto run = make_herd(o);
        Record& r = run->r;
        auto res = herd(*run);
        ASSERT_FALSE(res.stopped) << res.out;
        EXPECT_EQ(res.out, "");
        const int n = r.TT, LL = r.LL;
        EXPECT_EQ(r.n, n);

        for (int j = 0; j < T; ++j) {
            long double s = 0.0L;
            for (int k = 0; k < T; ++k) {
                s += r.t[j][k];
                if (r.t[j][k] != 0.0) {
                    EXPECT_TRUE(j >= 1 && j <= n && k >= 1 && k <= n) << j << " " << k;
                }
            }
            if (j >= 1 && j <= n) {
                EXPECT_NEAR(static_cast<double>(s), 1.0, 1e-6) << "row " << j;
            }
        }
        for (int c = 0; c < LL; ++c)
            EXPECT_NEAR(r.cal[0][c] + r.cal[1][c], 1.0, 1e-7);

        ASSERT_GT(r.iter, 1);
        ASSERT_LE(r.iter, 2000);
        const std::vector<double> pi = direct_solution(r, n);
        double sum = 0.0;
        for (int s = 1; s <= n; ++s) {
            EXPECT_NEAR(r.l2[s], pi[s], 2e-4) << "state " << s;
            sum += r.l2[s];
        }
        EXPECT_NEAR(sum, 1.0, 1e-12);
        double l3sum = 0.0;
        for (int i = 1; i <= LL; ++i) {
            l3sum += r.l3[i - 1];
            for (int m = 1; m <= (i == LL ? 4 : 6); ++m)
                EXPECT_NEAR(r.l2[6 * (i - 1) + m], r.l3[i - 1] * r.pp[cat(i, m)], 1e-4) << i << " " << m;
            if (i < LL) {
                EXPECT_EQ(r.l2[6 * (i - 1) + 5], 0.0);
                EXPECT_EQ(r.life[cat(i, 5)], 0.0f);
            }
        }
        EXPECT_NEAR(l3sum, 1.0, 1e-12);
        EXPECT_NEAR(r.Ncalt, 1.0, 1e-6);

        // A heifer followed through her cycles: S[i] is the chance that she
        // starts cycle i (the pregnant fates of the cycles before).
        std::vector<double> S(LL + 1, 0.0);
        S[1] = 1.0;
        for (int i = 2; i <= LL; ++i)
            S[i] = S[i - 1] * r.pp[cat(i - 1, 6)];
        double cycles = 0.0, days = 0.0, lost = 0.0, cross = 0.0, ci_num = 0.0, ci_den = 0.0;
        for (int i = 1; i <= LL; ++i) {
            cycles += S[i];
            for (int m = 1; m <= 4; ++m)
                days += S[i] * r.pp[cat(i, m)] * r.life[cat(i, m)];
            lost += S[i] * (r.culh[i - 1] + r.pp[cat(i, 1)]);
            cross += S[i] * r.cal[1][i - 1];
            if (i < LL) {
                ci_num += S[i + 1] * r.ci[i - 1];
                ci_den += S[i + 1];
            }
        }
        // The iteration stops once its mean squared step is below 1e-10,
        // which leaves errors of the order of 1e-4 in the shares.
        for (int i = 1; i <= LL; ++i)
            EXPECT_NEAR(r.l3[i - 1], S[i] / cycles, 4e-4) << "cycle " << i;
        EXPECT_NEAR(r.avelifecl, cycles, 2.5e-3 * cycles);
        EXPECT_NEAR(r.avelifecy, days / 365.0, 2.5e-3 * days / 365.0);
        EXPECT_NEAR(r.losc, lost / cycles, 1e-4);
        EXPECT_NEAR(r.avecalc, cross / cycles, 1e-4);
        if (o.cb == 0) {
            EXPECT_EQ(r.avecalc, 0.0f);
        }
        EXPECT_NEAR(r.ciav, ci_num / ci_den, 1e-3);
    }
}

// The sparse sums give the very numbers of the full product, step count
// included; a chain that never settles stops at the cap and says so.
TEST(DairyHerdStructure, IterationIdenticalToFullProduct)
{
    for (const HerdOptions& o : {HerdOptions{.LL = 4}, HerdOptions{.LL = 9, .cb = 1}, HerdOptions{.LL = 15}}) {
        SCOPED_TRACE(o.LL);
        auto run = make_herd(o);
        Record& r = run->r;
        ASSERT_FALSE(herd(*run).stopped);
        std::vector<double> l2;
        EXPECT_EQ(r.iter, full_iteration(r, r.TT, l2));
        EXPECT_EQ(std::memcmp(&r.l2[1], &l2[1], sizeof(double) * r.TT), 0);
    }

    // A ring of 88 states: the damped chain turns too slowly to settle.
    auto run = make_herd({.LL = 15});
    Record& r = run->r;
    for (int j = 0; j < T; ++j)
        for (int k = 0; k < T; ++k)
            r.t[j][k] = 0.0;
    const int n = 88;
    for (int k = 1; k <= n; ++k)
        r.t[k][k % n + 1] = 1.0;
    r.evrun = 37;
    StageResult res;
    const std::string file = testutil::written([&](FILE* results) {
        res = run_stage([&](kalmi::Run& x) { kalmi::stationary_shares(x.r, n, results); }, *run);
    });
    EXPECT_EQ(res.out, "Warning: the herd structure has not settled after 2000 steps of the iteration (run 37)\n");
    // the same warning in the results file, as a paragraph of its own
    EXPECT_EQ(file, "\n\n" + res.out);
    EXPECT_EQ(r.iter, 2001);
    std::vector<double> l2;
    EXPECT_EQ(full_iteration(r, n, l2), 2001);
    EXPECT_EQ(std::memcmp(&r.l2[1], &l2[1], sizeof(double) * n), 0);
}

// The cases at the edges of the model.
TEST(DairyHerdStructure, EdgeCases)
{
    // No losses, culls or difficult calvings and certain conception: every cow
    // goes through all 15 cycles, and the damped iteration still settles.
    {
        auto run = make_herd({.LL = 15});
        Record& r = run->r;
        for (int c = 0; c < 15; ++c) {
            r.pp[cat(c + 1, 1)] = r.culh[c] = r.culvol[c] = 0.0f;
            for (int k = 1; k < 4; ++k)
                r.dysff[k][0][c] = r.dysmm[k][0][c] = 0.0f;
        }
        for (int k = 0; k < r.inmax; ++k)
            r.ecrinc[k] = r.kconc[k] = 1.0f;
        ASSERT_FALSE(herd(*run).stopped);
        EXPECT_GT(r.iter, 100);
        EXPECT_LT(r.iter, 1000);
        for (int c = 0; c < 15; ++c)
            EXPECT_NEAR(r.l3[c], 1.0 / 15, 1e-3) << c;
        EXPECT_NEAR(r.avelifecl, 15.0, 0.02);
    }
    // One insemination: every conception falls on it.
    {
        auto run = make_herd({.LL = 5, .inmax = 1});
        Record& r = run->r;
        ASSERT_FALSE(herd(*run).stopped);
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(r.pconc[c][0], 1.0f);
            EXPECT_EQ(r.intconc[c], 0.0f);
            EXPECT_EQ(r.ci[c], r.intcm + r.lgpre);
        }
    }
    // Losses after insemination above the conceptions make fate 6 negative;
    // the row still sums to 1 and the run goes on.
    {
        auto run = make_herd({.LL = 6});
        Record& r = run->r;
        r.intcm = 0.0f;
        r.pp[cat(3, 1)] = 0.95f;
        auto res = herd(*run);
        ASSERT_FALSE(res.stopped) << res.out;
        EXPECT_LT(r.pp[cat(3, 6)], 0.0f);
    }
}

// A herd worked by hand for the warning on negative shares: four cycles, one
// insemination at 0.5, no difficult calvings, no losses or culls before the
// insemination, losses and culls of 0.05 but where a case raises them.
std::unique_ptr<kalmi::Run> plain_herd(int cb = 0)
{
    auto run = make_herd({.LL = 4, .cb = cb, .inmax = 1});
    Record& r = run->r;
    r.DD = 3;
    r.dyscl = 2;
    r.intcm = 0.0f;
    r.ecrinc[0] = 0.5f;
    r.kconc[0] = 1.0f;
    for (int c = 0; c < 4; ++c) {
        r.pp[cat(c + 1, 1)] = 0.05f;
        r.culh[c] = 0.05f;
        r.culvol[c] = 0.0f;
        for (int g = 0; g < kalmi::J; ++g)
            for (int k = 1; k < 4; ++k)
                r.dysff[k][g][c] = r.dysmm[k][g][c] = 0.0f;
    }
    return run;
}

// Every state whose share, what the other fates of its cycle leave, is below 0
// is named with its cycle, share, the other fates' shares and the herd's share
// of cows in it, then the inputs of the other fates, by file and item.
TEST(DairyHerdStructure, NegativeShareWarning)
{
    common::forget_descriptions(); // no file was read: the items by their numbers
    auto run = plain_herd();
    Record& r = run->r;
    ASSERT_FALSE(herd(*run).stopped);
    EXPECT_EQ(kalmi::negative_share_warning(r), "");
    // cycle 2: 0.5 lost, 0.6 culled and 0.5 open leave -0.6 pregnant;
    // cycle 4, the last: 0.5 lost and 0.75 culled leave -0.25 culled open
    r.pp[cat(2, 1)] = 0.5f;
    r.culh[1] = 0.6f;
    r.pp[cat(4, 1)] = 0.5f;
    r.culh[3] = 0.5f;
    r.culvol[3] = 0.25f;
    auto res = herd(*run);
    ASSERT_FALSE(res.stopped) << res.out;
    char want[2000];
    std::snprintf(want, sizeof want,
                  "Warning: the other fates of these cow states add up to more than 1, so the share of the cows "
                  "pregnant or culled open, what they leave of 1, is negative; the model goes on with it as it is, and "
                  "the herd holds a negative number of these cows:\n"
                  "  cycle 2, cow state 12 (category 36): pregnant -0.600000; lost 0.500000, culled for calving "
                  "difficulty 0.000000, culled 0.600000, culled open 0.500000; share of the herd's cows in the state "
                  "%.6f\n"
                  "  cycle 4, cow state 22 (category 46): culled open -0.250000; lost 0.500000, culled for calving "
                  "difficulty 0.000000, culled 0.750000; share of the herd's cows in the state %.6f\n"
                  "The other fates come from these inputs:",
                  r.l2[12], r.l2[22]);
    // the losses and culls, the first conception rate, the pure-bred classes
    // that count as difficult (classes 2 and 3 of 4, female and male calves),
    // then the cow file's items
    std::string inputs;
    for (const char* name : {"pp", "culh", "culvol", "ecrinc"})
        inputs += "\n" + input07(name);
    for (int k = 0; k < 4; ++k)
        inputs += "\n" + input07("dysff (pure-bred)", k);
    for (const char* name : {"dyscl", "intcm", "inmax", "crdys", "cmd"})
        inputs += "\n" + input11(name);
    EXPECT_EQ(kalmi::negative_share_warning(r), want + inputs);
    // the states' shares of the herd, as far as the iteration settles, from a
    // direct solve of the stationary herd: negative where the cows are
    const std::vector<double> exact = direct_solution(r, r.TT);
    EXPECT_LT(exact[12], 0.0);
    EXPECT_NEAR(r.l2[12], exact[12], 2e-4);
    EXPECT_NEAR(r.l2[22], exact[22], 2e-4);
}

// The fates named in the head and the inputs listed follow the states that are
// negative; a share that is 0 but for rounding is not negative.
TEST(DairyHerdStructure, NegativeShareWarningFatesAndInputs)
{
    common::forget_descriptions();
    const std::string head = "Warning: the other fates of these cow states add up to more than 1, so the share of the cows ";
    // the first conception rate, the inseminations and the reduction after a difficult calving
    const std::vector<std::string> conceptions = {
        "\n" + input07("ecrinc") + "\n", "\n" + input11("inmax") + "\n",
        "\n" + input11("crdys") + "\n"};
    // a cycle with mating alone: pregnant, and the inputs of the conceptions
    {
        auto run = plain_herd();
        run->r.pp[cat(3, 1)] = 0.95f;
        ASSERT_FALSE(herd(*run).stopped);
        const std::string w = kalmi::negative_share_warning(run->r);
        EXPECT_EQ(w.rfind(head + "pregnant, what they leave", 0), 0u) << w;
        EXPECT_TRUE(w.find("\n  cycle 3, cow state 18 (category 42): pregnant -0.500000; lost 0.950000, "
                           "culled for calving difficulty 0.000000, culled 0.050000, culled open 0.500000; share") !=
                    std::string::npos)
            << w;
        for (const std::string& item : {conceptions[0], conceptions[1]})
            EXPECT_NE(w.find(item), std::string::npos) << item << w;
    }
    // the last cycle alone, in a cross-bred herd: culled open, without the
    // inputs of the conceptions, with those of the cross-bred calvings
    {
        auto run = plain_herd(1);
        run->r.culvol[3] = 0.95f;
        ASSERT_FALSE(herd(*run).stopped);
        const std::string w = kalmi::negative_share_warning(run->r);
        EXPECT_EQ(w.rfind(head + "culled open, what they leave", 0), 0u) << w;
        EXPECT_TRUE(w.find("\n  cycle 4, cow state 22 (category 46): culled open -0.050000; lost 0.050000, culled for "
                           "calving difficulty 0.000000, culled 1.000000; share") != std::string::npos)
            << w;
        EXPECT_EQ(w.find("cycle 3"), std::string::npos) << w;
        for (const std::string& item : conceptions)
            EXPECT_EQ(w.find(item), std::string::npos) << item << w;
        // pcross, and the cross-bred classes 1 and 2 after the pure-bred ones
        for (const std::string& item : {input07("pcross"), input07("dysff (cross-bred)"),
                                        input07("dysff (cross-bred)", 3)})
            EXPECT_NE(w.find("\n" + item + "\n"), std::string::npos) << item << w;
    }
    // 0.05 lost and 0.15 + 0.8 culled leave -6e-8: rounding, not named
    {
        auto run = plain_herd();
        run->r.culh[3] = 0.15f;
        run->r.culvol[3] = 0.8f;
        ASSERT_FALSE(herd(*run).stopped);
        ASSERT_LT(run->r.pp[cat(4, 4)], 0.0f);
        EXPECT_EQ(kalmi::negative_share_warning(run->r), "");
    }
}

// The stops of the stage, each with its exact message.
TEST(DairyHerdStructure, Stops)
{
    // A row that loses its sum to rounding: a loss rate of 2^27 in the last
    // cycle leaves fate 4 at -2^27 and the row of the cows entering it at
    // 0.5 (the culls).
    {
        auto run = make_herd({.LL = 4});
        Record& r = run->r;
        r.pp[cat(4, 1)] = 134217728.0f;
        r.culh[3] = 0.5f;
        r.culvol[3] = 0.0f;
        for (int k = 1; k < 4; ++k)
            r.dysff[k][0][3] = r.dysmm[k][0][3] = 0.0f;
        auto res = herd(*run);
        EXPECT_TRUE(res.stopped);
        EXPECT_EQ(res.out, "Sum of elements of T is different from 1: \n     18  0.500000000\n");
    }
    // A sum that is not a number fails the check too.
    {
        auto run = make_herd({.LL = 4});
        run->r.culh[3] = std::nanf("");
        auto res = herd(*run);
        EXPECT_TRUE(res.stopped);
        EXPECT_EQ(res.out.rfind("Sum of elements of T is different from 1: \n     18 ", 0), 0u) << res.out;
        EXPECT_NE(res.out.find("nan"), std::string::npos);
    }
    // No cow conceives: the timing of conception has no meaning.
    {
        auto run = make_herd({.LL = 4});
        run->r.ecrinc[0] = 0.0f;
        auto res = herd(*run);
        EXPECT_TRUE(res.stopped);
        EXPECT_EQ(res.out, "\nSomething is going wrong. No cow of reproduction cycle 1 conceives.\n"
                           "Check the conception rates of cows, the cow losses and the culling\n"
                           "in INPUT07.TXT, and the calving-difficulty parameters in INPUT11.TXT,\n"
                           "and restart the program.\n\n");
    }
    // Every cow lost after conceiving: no cow is ever pregnant, so there is
    // no calving interval to weight.
    {
        auto run = make_herd({.LL = 4});
        Record& r = run->r;
        r.intcm = 0.0f;
        for (int c = 0; c < 4; ++c) {
            r.pp[cat(c + 1, 1)] = 1.0f;
            r.culh[c] = r.culvol[c] = 0.0f;
            for (int k = 1; k < 4; ++k)
                r.dysff[k][0][c] = r.dysmm[k][0][c] = 0.0f;
        }
        for (int k = 0; k < r.inmax; ++k)
            r.ecrinc[k] = r.kconc[k] = 1.0f;
        auto res = herd(*run);
        EXPECT_TRUE(res.stopped);
        EXPECT_EQ(res.out, "\nSomething is going wrong. No cow stays in the herd pregnant until\n"
                           "her next calving, so there is no calving interval. Check the conception\n"
                           "rates of cows, the cow losses and the culling in INPUT07.TXT\n"
                           "and restart the program.\n\n");
        EXPECT_EQ(r.pp[cat(1, 6)], 0.0f);
    }
}
