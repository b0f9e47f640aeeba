// The whole model on the example sets, in-process: invariants of the base
// run and of the perturbation machine.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>

#include "beef/model_pass.h"
#include "beef/perturbation.h"
#include "beef/run.h"
#include "beef/weighting.h"
#include "common/perturb.h"
#include "beef/beef_testutil.h"
#include "testutil.h"

using namespace kaldu;

namespace {

const std::vector<std::string> sets = testutil::example_sets(testutil::beef_program);

struct Recorded {
    std::map<int, float> profit; // by run number
    std::map<int, int> trait;
    std::unique_ptr<Record> base; // the record after the base run
};

// Runs the base run and the machine, keeping the profit of every pass.
std::unique_ptr<kaldu::Run> run_all(const std::string& set, Recorded& rec)
{
    auto run = std::make_unique<kaldu::Run>();
    testutil::load_example(*run, set);
    testing::internal::CaptureStdout();
    model_loop(run->r, [&rec](Record& x) {
        model_pass(x);
        rec.profit[x.evrun] = x.Tprof;
        rec.trait[x.evrun] = x.trait;
        if (x.evrun == 1 && x.trait == 0)
            rec.base = std::make_unique<Record>(x);
    });
    testing::internal::GetCapturedStdout();
    weighting(run->r);
    return run;
}

template <size_t N> bool same(const float (&a)[N], const float (&b)[N])
{
    return std::memcmp(a, b, sizeof a) == 0;
}

} // namespace

TEST(Examples, BaseRunBalancesAndTotals)
{
    for (const std::string& set : sets) {
        SCOPED_TRACE(set);
        auto run = std::make_unique<kaldu::Run>();
        testutil::load_example(*run, set);
        testing::internal::CaptureStdout();
        model_pass(run->r);
        testing::internal::GetCapturedStdout();
        const Record& r = run->r;
        ASSERT_TRUE(std::isfinite(r.Tprof));

        double shares = 0;
        for (int s = 1; s <= r.TT; ++s)
            shares += r.l2[s];
        EXPECT_NEAR(shares, 1.0, 1e-9);
        double ncal = 0;
        for (int c = 0; c < r.LL; ++c)
            ncal += r.l3[c];
        EXPECT_NEAR(r.Ncal, ncal, 1e-12);

        // the totals from their per-category terms, in the same order
        float trev = 0, tcost = 0;
        for (int k = 1; k <= r.CC; ++k) {
            trev = trev + r.rev[k] * r.NDEr[k];
            tcost = tcost + r.cost[k] * r.NDEc[k];
        }
        tcost = tcost + r.costdys * r.NDEdys;
        EXPECT_EQ(r.Trev, trev);
        EXPECT_EQ(r.Tcost, tcost);
        EXPECT_EQ(r.Tprof, (r.Trev - r.Tcost) + r.dot);

        // cost per head is the sum of its parts wherever the category is present
        for (int k = 1; k <= r.CC; ++k) {
            if (r.l1[k] > 1e-6) {
                EXPECT_EQ(r.cost[k], r.costfix[k] + (((r.costf[k] + r.costh[k]) + r.costvet[k]) + r.costo[k])) << k;
            }
        }

        // nothing negative where a requirement or an animal count is meant
        for (int k = 1; k <= r.CC; ++k) {
            EXPECT_GE(r.l1[k], 0.0f) << k;
            EXPECT_GE(r.new_[k], 0.0f) << k;
            EXPECT_GE(r.pdiw[k], 0.0f) << k;
        }
    }
}

TEST(Examples, RestorePassesReproduceTheBaseProfitAndLeaveNoTrace)
{
    for (const std::string& set : sets) {
        SCOPED_TRACE(set);
        Recorded rec;
        auto run = run_all(set, rec);
        const Record& r = run->r;
        const Record& b = *rec.base;
        float base = rec.profit[1];
        int blocks = 0;
        for (auto [n, p] : rec.profit) {
            // the fifth pass of its trait's block, whose passes follow the
            // section's first run number
            const int first = n > 1 ? kaldu::section_first(rec.trait[n]) : -1;
            const bool restore = first > 0 && n == first + common::block_passes && rec.profit.count(n - 4);
            if (!restore)
                continue;
            ++blocks;
            if (rec.trait[n] == 2) {
                // calf losses are re-split by the base run's ratios in this block
                EXPECT_NEAR(p, base, std::fabs(base) * 1e-5) << "run " << n;
            } else {
                EXPECT_EQ(p, base) << "restore pass " << n << " of trait " << rec.trait[n];
            }
        }
        EXPECT_GE(blocks, 19);
        EXPECT_EQ(r.evrun, kaldu::machine_end());

        // every moved input is back, bit for bit
        EXPECT_EQ(r.mcw, b.mcw);
        EXPECT_EQ(r.dcw, b.dcw);
        EXPECT_EQ(r.bwf, b.bwf);
        EXPECT_EQ(r.adgcon1f, b.adgcon1f);
        EXPECT_EQ(r.adgcon2f, b.adgcon2f);
        EXPECT_EQ(r.adgcon3f, b.adgcon3f);
        EXPECT_EQ(r.adgwsf, b.adgwsf);
        EXPECT_EQ(r.dgfxw, b.dgfxw);
        EXPECT_EQ(r.dresh, b.dresh);
        EXPECT_EQ(r.crinh, b.crinh);
        EXPECT_EQ(r.ecrinc, b.ecrinc);
        EXPECT_TRUE(same(r.pp, b.pp));
        EXPECT_TRUE(same(r.np, b.np));
        EXPECT_EQ(std::memcmp(r.Pc, b.Pc, sizeof r.Pc), 0);
        EXPECT_EQ(std::memcmp(r.Pb, b.Pb, sizeof r.Pb), 0);
        EXPECT_EQ(std::memcmp(r.Ph, b.Ph, sizeof r.Ph), 0);
        EXPECT_EQ(std::memcmp(r.Pcs, b.Pcs, sizeof r.Pcs), 0);
        EXPECT_EQ(std::memcmp(r.dysff, b.dysff, sizeof r.dysff), 0);
        EXPECT_EQ(std::memcmp(r.dysmm, b.dysmm, sizeof r.dysmm), 0);
        EXPECT_TRUE(same(r.rfi, b.rfi));
        EXPECT_TRUE(same(r.rfis, b.rfis));
        EXPECT_TRUE(same(r.rfiw, b.rfiw));
        EXPECT_EQ(r.rfisf, b.rfisf);
        EXPECT_EQ(r.rfit, b.rfit);
        // and the last pass, with the inputs at base, computes the base herd
        EXPECT_TRUE(same(r.l1, b.l1));
        EXPECT_TRUE(same(r.cost, b.cost));
        EXPECT_TRUE(same(r.rev, b.rev));
        EXPECT_EQ(r.Tprof, b.Tprof);
        EXPECT_EQ(r.whxfat, b.whxfat);
        EXPECT_EQ(r.wcxfat, b.wcxfat);
    }
}

// The weighting formula itself is checked by hand in unit_weighting; here, on
// whole runs, the weights follow the traits' component types: a component
// that a trait does not have, or a partial trait, gets no weight, and the
// weights of each component are the marginal values scaled by one factor,
// the same for every trait: positive for the direct component, and not
// negative for the maternal one (0 in the system-3 example).
TEST(Examples, EconomicWeightsFollowTheComponentsOfTheTraits)
{
    for (const std::string& set : sets) {
        SCOPED_TRACE(set);
        Recorded rec;
        auto run = run_all(set, rec);
        const Record& r = run->r;
        double factor[2] = {0.0, 0.0}; // direct, maternal: weight over value, from the first trait with a value
        int weighted[2] = {0, 0};
        for (int k = 1; k <= 33; ++k) {
            EXPECT_TRUE(std::isfinite(r.ew[k])) << k;
            const bool partial = (k >= 14 && k <= 17) || (k >= 19 && k <= 22) || k == 24 || k == 25;
            const float w[2] = {r.ew_d[k], r.ew_m[k]};
            const bool has[2] = {!partial && (r.tt[k] == 0 || r.tt[k] == 2), !partial && (r.tt[k] == 1 || r.tt[k] == 2)};
            for (int c = 0; c < 2; ++c) {
                if (!has[c]) {
                    EXPECT_EQ(w[c], 0.0f) << "trait " << k << " component " << c;
                    continue;
                }
                if (r.ew[k] == 0.0f) {
                    EXPECT_EQ(w[c], 0.0f) << "trait " << k << " component " << c;
                    continue;
                }
                const double f = static_cast<double>(w[c]) / r.ew[k];
                if (weighted[c]++ == 0)
                    factor[c] = f;
                EXPECT_GE(f, 0.0) << "trait " << k << " component " << c;
                EXPECT_NEAR(f, factor[c], 1e-6 * factor[c]) << "trait " << k << " component " << c;
            }
        }
        EXPECT_GT(weighted[0], 10);
        EXPECT_GT(weighted[1], 5);
        EXPECT_GT(factor[0], 0.0);
        // the summary traits are the sums of their parts
        EXPECT_EQ(r.ew[1], r.ew[25] + r.ew[24]);
        // every trait with passes moves the profit
        for (int k : {2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 15, 16, 20, 21, 24, 25})
            EXPECT_NE(r.ew[k], 0.0f) << "trait " << k;
        // heifers' conception matters only where the herd mates its own heifers
        EXPECT_EQ(r.ew[12] != 0.0f, r.prodsys <= 2);
    }
}
