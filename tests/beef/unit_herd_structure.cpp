#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "beef/herd_structure.h"
#include "beef/run.h"
#include "common/textio.h"
#include "beef/beef_testutil.h"
#include "testutil.h"

using kaldu::NSTATE;
using kaldu::Record;
using KRun = kaldu::Run;

namespace {

int cat(int c, int m) { return 24 + 6 * c + m; }

// A herd of LL cycles with rates of the kind a user enters: losses and
// culling rising with age, open cows culled harder, four calving-difficulty
// classes of which the last two count as difficult.
std::unique_ptr<KRun> herd(int LL, int insc = 1)
{
    auto run = std::make_unique<KRun>();
    Record& r = run->r;
    kaldu::init_record(r);
    r.LL = LL;
    r.TT = 6 * LL - 2;
    r.CC = r.TT + 24;
    r.insc = insc;
    r.DD = 4;
    r.dyscl = 3;
    for (int c = 0; c < LL; ++c) {
        r.pp[cat(c, 1)] = 0.02f + 0.003f * c;
        r.pp[cat(c, 3)] = 0.08f + 0.02f * c;
        if (c > 0) {
            r.np[cat(c, 1)] = 0.03f + 0.003f * c;
            r.np[cat(c, 3)] = 0.25f + 0.02f * c;
        }
        const float first = c == 0 ? 2.0f : 1.0f;
        r.dysff[1][c] = 0.20f * first;
        r.dysff[2][c] = 0.06f * first;
        r.dysff[3][c] = 0.02f * first;
        r.dysmm[1][c] = 0.25f * first;
        r.dysmm[2][c] = 0.09f * first;
        r.dysmm[3][c] = 0.03f * first;
        r.dysff[0][c] = 1.0f - (r.dysff[1][c] + r.dysff[2][c] + r.dysff[3][c]);
        r.dysmm[0][c] = 1.0f - (r.dysmm[1][c] + r.dysmm[2][c] + r.dysmm[3][c]);
    }
    for (int c = 0; c <= LL - 2; ++c) {
        r.npcsp[c] = 0.3f;
        r.pinmatd[c] = 0.4f;
        r.pinmatnd[c] = 0.7f;
        if (c > 0)
            r.npcsn[c] = 0.1f;
    }
    r.intcm = 80.0f;
    r.cmd = 0.15f;
    r.ecrinc = 0.65f;
    r.kcon2c = 0.55f / 0.65f;
    r.kcon3c = 0.45f / 0.65f;
    r.crdys = 0.1f;
    return run;
}

// The damped power iteration over the whole matrix, zeros included.
void full_iteration(const Record& r, int n, std::vector<double>& l2, int& iter, double& sl2, double end = 1e-10)
{
    l2.assign(NSTATE, 0.0);
    std::vector<double> buf(NSTATE, 0.0);
    l2[1] = 1.0;
    iter = 0;
    double change = 1.0;
    while (change > end) {
        if (++iter > 2000)
            break;
        for (int i = 1; i <= n; ++i)
            for (int k = 1; k <= n; ++k)
                buf[i] += l2[k] * r.t[k][i];
        sl2 = 0.0;
        for (int i = 1; i <= n; ++i)
            sl2 += buf[i];
        double sq = 0.0;
        for (int i = 1; i <= n; ++i) {
            buf[i] /= sl2;
            sq += (buf[i] - l2[i]) * (buf[i] - l2[i]);
        }
        change = sq / n;
        for (int i = 1; i <= n; ++i)
            l2[i] = buf[i];
    }
}

// The stationary distribution pi = pi t, sum pi = 1, by Gaussian elimination
// with partial pivoting (the last balance equation replaced by the sum).
std::vector<double> direct_solution(const Record& r, int n)
{
    std::vector<std::vector<long double>> a(n, std::vector<long double>(n + 1, 0.0L));
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < n; ++k)
            a[i][k] = r.t[k + 1][i + 1] - (i == k ? 1.0L : 0.0L);
    }
    for (int k = 0; k < n; ++k)
        a[n - 1][k] = 1.0L;
    a[n - 1][n] = 1.0L;
    for (int col = 0; col < n; ++col) {
        int piv = col;
        for (int i = col + 1; i < n; ++i)
            if (fabsl(a[i][col]) > fabsl(a[piv][col]))
                piv = i;
        std::swap(a[col], a[piv]);
        for (int i = 0; i < n; ++i) {
            if (i == col)
                continue;
            long double f = a[i][col] / a[col][col];
            for (int k = col; k <= n; ++k)
                a[i][k] -= f * a[col][k];
        }
    }
    std::vector<double> pi(n + 1, 0.0);
    for (int i = 0; i < n; ++i)
        pi[i + 1] = static_cast<double>(a[i][n] / a[i][i]);
    return pi;
}

std::string stage_output(KRun& run, FILE* results = nullptr)
{
    testing::internal::CaptureStdout();
    kaldu::herd_structure(run.r, results);
    return testing::internal::GetCapturedStdout();
}

} // namespace

// Cycle 0 of a small herd worked by hand: losses 0.05 and culling 0.10 split
// at day 73 (a fifth of the year), difficult calvings 0.2 (female) and 0.3
// (male), a fifth of them culled; conception 0.6, 0.5, 0.4, less 0.1 after a
// difficult calving.
TEST(HerdStructure, FirstCycleByHand)
{
    struct Case {
        int insc;
        double cpin, cp2nm, cp3nm;
    } cases[] = {
        // insc 2: X = 0.2, Y = 0.72 all served in period 1.
        // x1 = 0.5*0.2 = 0.1, y1 = 0.72*0.6 = 0.432; x2 = 0.4*0.1, y2 = 0.288*0.5;
        // x3 = 0.3*0.06, y3 = 0.144*0.4.
        {2, 0.532, 0.184, 0.0756},
        // insc 1, half of X and 0.8 of Y served in period 1:
        // x1 = 0.5*0.2*0.5 = 0.05, y1 = 0.8*0.72*0.6 = 0.3456; x2 = 0.4*0.15, y2 = 0.3744*0.5;
        // x3 = 0.3*0.09, y3 = 0.1872*0.4.
        {1, 0.3956, 0.2472, 0.10188},
    };
    for (const Case& k : cases) {
        auto run = herd(4, k.insc);
        Record& r = run->r;
        r.intcm = 73.0f;
        r.DD = 3;
        r.dyscl = 2;
        for (int c = 0; c < 4; ++c) {
            r.pp[cat(c, 1)] = 0.05f;
            r.pp[cat(c, 3)] = 0.10f;
            r.dysff[0][c] = 0.8f, r.dysff[1][c] = 0.15f, r.dysff[2][c] = 0.05f;
            r.dysmm[0][c] = 0.7f, r.dysmm[1][c] = 0.2f, r.dysmm[2][c] = 0.1f;
        }
        r.cmd = 0.2f;
        r.ecrinc = 0.6f;
        r.kcon2c = 0.5f / 0.6f;
        r.kcon3c = 0.4f / 0.6f;
        r.crdys = 0.1f;
        r.pinmatd[0] = 0.5f;
        r.pinmatnd[0] = 0.8f;
        r.npcsp[0] = 0.5f;
        stage_output(*run);

        SCOPED_TRACE(k.insc);
        const double tol = 2e-6;
        EXPECT_NEAR(r.clcm[0], 0.01, tol);
        EXPECT_NEAR(r.cculmc[0], 0.08, tol);
        EXPECT_NEAR(r.dys[0], 0.25, tol);
        EXPECT_NEAR(r.pcdys[0], 0.05, tol);
        EXPECT_NEAR(r.dysmat[0], 0.2, tol);
        EXPECT_NEAR(r.cmat[0], 0.92, tol);
        EXPECT_NEAR(r.cpin[0], k.cpin, tol);
        EXPECT_NEAR(r.cp2nm[0], k.cp2nm, tol);
        EXPECT_NEAR(r.cp3nm[0], k.cp3nm, tol);
        const double cp = k.cpin + k.cp2nm + k.cp3nm;
        EXPECT_NEAR(r.crcmp[0], cp / 0.92, tol);
        // R = 1 - 0.04 - 0.08 stay from mating to calving.
        const double pp5 = 0.88 * 0.5 * (0.92 - cp), pp6 = 0.88 * cp;
        EXPECT_NEAR(r.pp[cat(0, 2)], 0.05, tol);
        EXPECT_NEAR(r.pp[cat(0, 5)], pp5, tol);
        EXPECT_NEAR(r.pp[cat(0, 6)], pp6, tol);
        EXPECT_NEAR(r.pp[cat(0, 4)], 1 - 0.05 - 0.05 - 0.10 - pp5 - pp6, tol);
        // Cycle 1 holds the kept-open cows of cycle 0 beside the pregnant ones.
        EXPECT_NEAR(r.pncal[1], pp5 / (pp5 + pp6), tol);
        EXPECT_NEAR(r.pcal[1] + r.pncal[1], 1.0, tol);
        // The last cycle has no mating.
        EXPECT_EQ(r.cmat[3], 0.0f);
        EXPECT_EQ(r.crcmp[3], 0.0f);
        EXPECT_NEAR(r.npc[3], 1 - 0.05 - 0.02 - 0.01, tol);
    }
}

// The later cycles of the same herd by hand: the open share of each cycle
// carried from the cycle before, the fates of open and of calved cows, the
// last cycle's four fates, where each lands in t, and the shares per state.
TEST(HerdStructure, LaterCyclesAndMatrixByHand)
{
    auto run = herd(4, 2);
    Record& r = run->r;
    r.intcm = 73.0f;
    r.DD = 3;
    r.dyscl = 2;
    for (int c = 0; c < 4; ++c) {
        r.pp[cat(c, 1)] = 0.05f;
        r.pp[cat(c, 3)] = 0.10f;
        if (c > 0) {
            r.np[cat(c, 1)] = 0.04f;
            r.np[cat(c, 3)] = 0.20f;
        }
        r.dysff[0][c] = 0.8f, r.dysff[1][c] = 0.15f, r.dysff[2][c] = 0.05f;
        r.dysmm[0][c] = 0.7f, r.dysmm[1][c] = 0.2f, r.dysmm[2][c] = 0.1f;
    }
    r.cmd = 0.2f;
    r.ecrinc = 0.6f;
    r.kcon2c = 0.5f / 0.6f;
    r.kcon3c = 0.4f / 0.6f;
    r.crdys = 0.1f;
    for (int c = 0; c <= 2; ++c)
        r.npcsp[c] = 0.5f;
    r.npcsn[1] = 0.1f, r.npcsn[2] = 0.3f;
    stage_output(*run);

    // Every cycle but the last: cp = 0.532 + 0.184 + 0.0756 (as in the first
    // cycle's hand case with insc 2), R = 0.88, pp2 = 0.05.
    const double cp = 0.7916, R = 0.88, tol = 2e-6;
    double pp[4][7] = {}, np[4][7] = {}, pncal[4] = {};
    pp[0][1] = 0.05, pp[0][2] = 0.05, pp[0][3] = 0.10;
    pp[0][5] = R * 0.5 * (0.92 - cp);
    pp[0][6] = R * cp;
    pp[0][4] = 1 - 0.05 - 0.05 - 0.10 - pp[0][5] - pp[0][6];
    const double npcsn[3] = {0.0, 0.1, 0.3};
    for (int c = 1; c <= 3; ++c) {
        pncal[c] = pp[c - 1][5] / (pp[c - 1][5] + pp[c - 1][6]);
        pp[c][1] = 0.05, pp[c][2] = 0.05, pp[c][3] = 0.10;
        np[c][1] = 0.04, np[c][2] = 0.0, np[c][3] = 0.20;
        if (c < 3) {
            np[c][5] = npcsn[c] * pncal[c] * (1 - cp);
            pp[c][5] = 0.5 * (1 - pncal[c]) * (1 - cp);
            np[c][6] = R * pncal[c] * cp;
            pp[c][6] = R * (1 - pncal[c]) * cp;
        }
        np[c][4] = 1 - 0.04 - 0.20 - np[c][5] - np[c][6];
        pp[c][4] = 1 - 0.05 - 0.05 - 0.10 - pp[c][5] - pp[c][6];
    }
    EXPECT_NEAR(np[3][4], 0.76, 1e-12);
    EXPECT_NEAR(pp[3][4], 0.80, 1e-12);

    for (int c = 0; c <= 3; ++c) {
        SCOPED_TRACE("cycle " + std::to_string(c));
        EXPECT_NEAR(r.pncal[c], pncal[c], tol);
        EXPECT_NEAR(r.pcal[c], 1 - pncal[c], tol);
        const int nf = c == 3 ? 4 : 6;
        for (int m = 1; m <= nf; ++m) {
            EXPECT_NEAR(r.pp[cat(c, m)], pp[c][m], tol) << "pp fate " << m;
            if (c > 0) {
                EXPECT_NEAR(r.np[cat(c, m)], np[c][m], tol) << "np fate " << m;
            }
            // A cow culled for a difficult calving calved.
            const bool calved = c == 0 || m == 2;
            EXPECT_NEAR(r.pncalc[cat(c, m)], calved ? 0.0 : pncal[c], tol) << "fate " << m;
            EXPECT_NEAR(r.pcalc[cat(c, m)], calved ? 1.0 : 1 - pncal[c], tol) << "fate " << m;
        }
        // Rows of t: a cow leaving is replaced in the first cycle; an open
        // cow goes on with the np fates, a pregnant one with the pp fates.
        for (int m = 1; m <= 4; ++m)
            for (int s = 1; s <= 6; ++s)
                EXPECT_NEAR(r.t[6 * c + m][s], pp[0][s], tol) << "row " << 6 * c + m;
        if (c < 3) {
            for (int s = 1; s <= 6; ++s) {
                const int to = 6 * (c + 1) + s;
                const bool exists = c + 1 < 3 || s <= 4;
                EXPECT_NEAR(r.t[6 * c + 5][to], exists ? np[c + 1][s] : 0.0, tol) << "row " << 6 * c + 5;
                EXPECT_NEAR(r.t[6 * c + 6][to], exists ? pp[c + 1][s] : 0.0, tol) << "row " << 6 * c + 6;
            }
        }
    }
}

// Every row of t is a distribution over the states the cow can reach, and
// the shares agree with a direct solution of the same chain.
TEST(HerdStructure, StationarySharesMatchDirectSolution)
{
    for (int LL : {4, 8, 20}) {
        for (int insc : {1, 2}) {
            SCOPED_TRACE("LL " + std::to_string(LL) + " insc " + std::to_string(insc));
            auto run = herd(LL, insc);
            Record& r = run->r;
            // every row sums to 1 (the late cycles' culls leave a negative
            // remainder in the longest herd, which is named, not a row sum)
            const std::string out = stage_output(*run);
            EXPECT_EQ(out.find("Sum of elements"), std::string::npos) << out;
            const int n = r.TT;
            EXPECT_EQ(r.n, n);
            for (int j = 1; j <= n; ++j) {
                double s = 0.0;
                int nonzero = 0;
                for (int k = 1; k < NSTATE; ++k) {
                    s += r.t[j][k];
                    if (r.t[j][k] != 0.0) {
                        ++nonzero;
                        EXPECT_LE(k, n) << "row " << j;
                    }
                }
                EXPECT_NEAR(s, 1.0, 1e-6) << "row " << j;
                EXPECT_LE(nonzero, 6) << "row " << j;
            }
            ASSERT_GT(r.iter, 1);
            ASSERT_LE(r.iter, 2000);
            std::vector<double> pi = direct_solution(r, n);
            double sum = 0.0;
            for (int i = 1; i <= n; ++i) {
                // The iteration stops once its mean step is below 1e-5, which
                // leaves an error of a few such steps.
                EXPECT_NEAR(r.l2[i], pi[i], 2e-4) << "state " << i;
                sum += r.l2[i];
            }
            EXPECT_NEAR(sum, 1.0, 1e-12);

            // The same damped iteration run to a far tighter end settles on
            // the direct solution, up to the single-precision rounding of the
            // rows (their sums are 1 within about 1e-7).
            std::vector<double> l2;
            int iter;
            double sl2;
            full_iteration(r, n, l2, iter, sl2, 1e-30);
            for (int i = 1; i <= n; ++i)
                EXPECT_NEAR(l2[i], pi[i], 1e-6) << "state " << i;
        }
    }
}

// The sparse sums give the very numbers of the full product, step count and
// last normaliser included; also for a chain that never settles.
TEST(HerdStructure, IterationIdenticalToFullProduct)
{
    for (int LL : {4, 8, 20}) {
        SCOPED_TRACE(LL);
        auto run = herd(LL);
        Record& r = run->r;
        stage_output(*run);
        std::vector<double> l2;
        int iter;
        double sl2;
        full_iteration(r, r.TT, l2, iter, sl2);
        EXPECT_EQ(r.iter, iter);
        EXPECT_EQ(std::memcmp(&r.l2[1], &l2[1], sizeof(double) * r.TT), 0);
        EXPECT_EQ(r.sl2, sl2);
    }

    // A ring of 118 states: the damped chain turns too slowly to settle.
    auto run = std::make_unique<KRun>();
    Record& r = run->r;
    kaldu::init_record(r);
    const int n = 118;
    for (int k = 1; k <= n; ++k)
        r.t[k][k % n + 1] = 1.0;
    r.evrun = 52;
    std::string out;
    const std::string file = testutil::written([&](FILE* results) {
        testing::internal::CaptureStdout();
        kaldu::stationary_shares(r, n, results);
        out = testing::internal::GetCapturedStdout();
    });
    // The pass goes on with the last shares, and the console and the results
    // file say so, the file in a paragraph of its own.
    EXPECT_EQ(out, "Warning: the herd structure has not settled after 2000 steps of the iteration (run 52)\n");
    EXPECT_EQ(file, "\n\n" + out);
    std::vector<double> l2;
    int iter;
    double sl2;
    full_iteration(r, n, l2, iter, sl2);
    EXPECT_EQ(r.iter, 2001);
    EXPECT_EQ(iter, 2001);
    EXPECT_EQ(std::memcmp(&r.l2[1], &l2[1], sizeof(double) * n), 0);
}

// Calvings, cows per cycle and cows leaving, from the shares by hand, and
// against what the stationary herd must balance.
TEST(HerdStructure, TotalsFromShares)
{
    for (int LL : {4, 8, 20}) {
        SCOPED_TRACE(LL);
        auto run = herd(LL);
        Record& r = run->r;
        stage_output(*run);
        const double* l2 = r.l2;

        double l3_0 = 0.0, l4sum = 0.0, ncal = 0.0, leaving = 0.0, lost = 0.0;
        for (int s = 1; s <= 6; ++s)
            l3_0 += l2[s];
        EXPECT_NEAR(r.l3[0], l3_0, 1e-15);
        EXPECT_DOUBLE_EQ(r.l4[0], r.l3[0]);
        ncal = l3_0;
        for (int c = 0; c < LL; ++c) {
            const int nf = c == LL - 1 ? 4 : 6;
            double cows = 0.0;
            for (int m = 1; m <= nf; ++m)
                cows += l2[6 * c + m];
            EXPECT_NEAR(r.l4[c], cows, 1e-15) << c;
            l4sum += r.l4[c];
            if (c > 0) {
                EXPECT_EQ(r.l3[c], l2[6 * c]) << c;
                ncal += l2[6 * c];
            }
            for (int m = 1; m <= 4; ++m)
                leaving += l2[6 * c + m];
            lost += l2[6 * c + 1] + l2[6 * c + 3];
        }
        EXPECT_NEAR(r.Ncal, ncal, 1e-14);
        EXPECT_NEAR(l4sum, 1.0, 1e-12);
        // Every cow that leaves is replaced by a heifer at her first calving.
        EXPECT_NEAR(r.l3[0], leaving, 1e-4);
        // Cows lost or culled are the cows in the states of fates 1 and 3.
        EXPECT_NEAR(r.losc, lost, 1e-4);
        EXPECT_GT(r.losc, 0.05f);
        EXPECT_GT(r.Ncal, 0.5);
        EXPECT_LT(r.Ncal, 1.0);
    }
}

// A row whose sum is off by more than rounding is named; so is a row that
// is not a number. The stage finishes all the same.
TEST(HerdStructure, RowSumMessage)
{
    {
        auto run = herd(8);
        Record& r = run->r;
        // Open cows entering cycle 3 (row 6*2+5 = 17): with rates this large
        // the 1 is lost in forming fate 4, and the row sums to about 0.
        r.np[cat(3, 1)] = 1.0e8f;
        r.np[cat(3, 3)] = -1.0e8f;
        std::string out;
        const std::string file = testutil::written([&](FILE* results) { out = stage_output(*run, results); });
        EXPECT_EQ(out.rfind("Sum of elements of T is different from 1  17 ", 0), 0u) << out;
        EXPECT_EQ(out.find("Sum of elements", 1), std::string::npos) << out;
        // the line in the results file as well, a paragraph of its own
        const std::string line = out.substr(0, out.find('\n') + 1);
        EXPECT_EQ(file.rfind("\n\n" + line, 0), 0u) << file;
        EXPECT_GT(r.iter, 0);
    }
    {
        auto run = herd(8);
        Record& r = run->r;
        r.np[cat(5, 3)] = NAN; // row 6*4+5 = 29
        std::string out = stage_output(*run);
        EXPECT_NE(out.find("Sum of elements of T is different from 1  29 "), std::string::npos) << out;
        EXPECT_EQ(out.find("Sum of elements", 1), std::string::npos) << out;
    }
}

// A first cycle in which no cow that calved stays in the herd after mating
// gives no open share of cycle 1: 0, not an undefined quotient.
TEST(HerdStructure, NoCowStaysAfterFirstCycle)
{
    auto run = herd(4);
    Record& r = run->r;
    r.intcm = 0.0f;
    r.pp[cat(0, 1)] = 0.3f;
    r.pp[cat(0, 3)] = 0.7f;
    // the rows sum to 1; the losses, culls and difficult calvings leave -0.03
    std::string out = stage_output(*run);
    EXPECT_EQ(out.find("Sum of elements"), std::string::npos) << out;
    EXPECT_NE(out.find("\n  cycle 1, cow state 4 (category 28), cows that calved: culled open -0.030000;"),
              std::string::npos)
        << out;
    EXPECT_EQ(r.pp[cat(0, 5)] + r.pp[cat(0, 6)], 0.0f);
    EXPECT_EQ(r.pncal[1], 0.0f);
    EXPECT_EQ(r.pcal[1], 1.0f);
    // Only the first cycle is ever reached.
    EXPECT_NEAR(r.l3[0], 1.0, 1e-9);
    EXPECT_NEAR(r.Ncal, 1.0, 1e-9);
    EXPECT_NEAR(r.l2[1], 0.3, 1e-6);
    EXPECT_NEAR(r.l2[3], 0.7, 1e-6);
    EXPECT_NEAR(r.losc, 1.0f, 1e-6);
}

// A cycle without mated cows has no conception rate of them, whatever the
// pass before left.
TEST(HerdStructure, CycleWithoutMatingHasNoRate)
{
    auto run = herd(4);
    Record& r = run->r;
    r.crcmp[1] = 0.42f;
    // Every calving difficult and every such cow culled, none lost or culled
    // before mating: no cow is mated.
    r.cmd = 1.0f;
    r.intcm = 0.0f;
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 4; ++k)
            r.dysff[k][c] = r.dysmm[k][c] = k == 3 ? 1.0f : 0.0f;
    stage_output(*run);
    EXPECT_EQ(r.cmat[1], 0.0f);
    EXPECT_EQ(r.cp[1], 0.0f);
    EXPECT_EQ(r.crcmp[1], 0.0f);
}

// On every example set: the sparse iteration against the full product, and
// the shares against the direct solution of the same chain.
TEST(HerdStructure, ExampleSetsIterateLikeTheFullProduct)
{
    for (const std::string& set : testutil::example_sets(testutil::beef_program)) {
        SCOPED_TRACE(set);
        auto run = std::make_unique<KRun>();
        testutil::load_example(*run, set);
        stage_output(*run);
        const Record& r = run->r;
        std::vector<double> l2;
        int iter;
        double sl2;
        full_iteration(r, r.TT, l2, iter, sl2);
        EXPECT_EQ(r.iter, iter);
        EXPECT_EQ(std::memcmp(&r.l2[1], &l2[1], sizeof(double) * r.TT), 0);
        std::vector<double> exact = direct_solution(r, r.TT);
        for (int s = 1; s <= r.TT; ++s)
            EXPECT_NEAR(r.l2[s], exact[s], 2e-4) << "state " << s;
    }
}

// A remainder fate below 0 is named in the base run, each row with its cycle,
// state, share and other fates, then the inputs those come from; not in a
// perturbation pass, and not where the remainder is 0 but for rounding.
TEST(HerdStructure, NegativeRemainderNamedInTheBaseRun)
{
    common::forget_descriptions(); // no file was read: the items by their numbers
    auto run = herd(5);
    Record& r = run->r;
    EXPECT_EQ(stage_output(*run).find("Warning"), std::string::npos);
    r.np[cat(1, 3)] = 0.98f; // cows that entered cycle 2 open, nearly all culled
    r.pp[cat(4, 3)] = 0.99f; // the last cycle's culls
    const std::string out = stage_output(*run);
    const float np4 = r.np[cat(1, 4)], pp4 = r.pp[cat(4, 4)];
    ASSERT_LT(np4, -1e-6f);
    ASSERT_LT(pp4, -1e-6f);
    char open_row[600], last_row[600];
    std::snprintf(open_row, sizeof open_row,
                  "\n  cycle 2, cow state 10 (category 34), cows that entered the cycle open: culled open %.6f; lost "
                  "%.6f, culled 0.980000, kept open %.6f, pregnant %.6f; share of the herd's cows in the state %.6f\n",
                  static_cast<double>(np4), static_cast<double>(r.np[cat(1, 1)]), static_cast<double>(r.np[cat(1, 5)]),
                  static_cast<double>(r.np[cat(1, 6)]), r.l2[10]);
    std::snprintf(last_row, sizeof last_row,
                  "\n  cycle 5, cow state 28 (category 52), cows that calved: culled open %.6f; lost %.6f, culled for "
                  "calving difficulty %.6f, culled 0.990000; share of the herd's cows in the state %.6f\n",
                  static_cast<double>(pp4), static_cast<double>(r.pp[cat(4, 1)]), static_cast<double>(r.pp[cat(4, 2)]),
                  r.l2[28]);
    EXPECT_EQ(out.rfind("Warning: the other fates of these cow states add up to more than 1", 0), 0u) << out;
    EXPECT_NE(out.find(open_row), std::string::npos) << out;
    EXPECT_NE(out.find(last_row), std::string::npos) << out;
    // the rows of the open cows come from their own losses, culls and share kept
    const auto item = [](const char* file, const char* name) {
        return std::string("\n  ") + file + ", item " + testutil::beef_item(file, name) + "\n";
    };
    for (const std::string& input : {item("INPUT02.TXT", "np (lost, open)"), item("INPUT02.TXT", "np (culled, open)"),
                                     item("INPUT02.TXT", "npcsn"), item("INPUT02.TXT", "pp (culled, calved)"),
                                     item("INPUT03.TXT", "ecrinc")})
        EXPECT_NE(out.find(input), std::string::npos) << input << out;
    EXPECT_EQ(out.find("cycle 1,"), std::string::npos); // the other rows are not named

    // a pass of the perturbation machine names nothing
    r.trait = 4;
    EXPECT_EQ(stage_output(*run), "");

    // a remainder that is 0 but for rounding is not negative: every open cow
    // of the first cycle kept, no losses or culls after mating
    auto even = herd(4);
    Record& e = even->r;
    e.npcsp[0] = 1.0f;
    e.pp[cat(0, 1)] = e.pp[cat(0, 3)] = 0.0f;
    const std::string none = stage_output(*even);
    EXPECT_GT(e.pp[cat(0, 4)], -1e-6f);
    EXPECT_EQ(none.find("Warning"), std::string::npos) << none;
}
