// The gene-flow stage on a small hand-filled herd.
#include <gtest/gtest.h>

#include <cmath>

#include "beef/gene_flow.h"
#include "beef/run.h"
#include "herd_fixture.h"

using namespace kaldu;

TEST(GeneFlow, OneYearAndTheSharesOfTheMatrix)
{
    auto run = herd(4);
    Record& r = run->r;
    r.acs = 3, r.acd = 6, r.n_sac = 1, r.gene_flow = 1, r.u = 0.04f, r.l_inv = 1;
    const double l3[4] = {0.2, 0.25, 0.25, 0.2};
    r.Ncal = 0;
    for (int j = 0; j < 4; ++j) {
        r.l3[j] = l3[j];
        r.Ncal += l3[j];
    }
    r.PM[4][1] = 0.5; // youngest dams get sire genes from the first sire class
    auto fresh = [&](int l_inv, float u) {
        Record copy = r;
        copy.l_inv = l_inv;
        copy.u = u;
        auto run2 = std::make_unique<kaldu::Run>();
        run2->r = copy;
        gene_flow(run2->r);
        return std::make_pair(run2->r.NDEd, run2->r.NDEm);
    };
    gene_flow(run->r);
    const int P = 10;
    double dam_part = 0, hm = 0;
    for (int c = P - 4; c <= P - 1; ++c) {
        dam_part += r.PM[P][c];
        hm += r.hm[c];
    }
    EXPECT_NEAR(dam_part, 0.5, 1e-15);
    EXPECT_NEAR(hm, 1.0, 1e-15);
    EXPECT_EQ(r.PM[P][1], 0.5);
    // one year: m_sum = PM x start / (1 + u)
    for (int i = 1; i <= P; ++i)
        EXPECT_DOUBLE_EQ(r.m_sum[i], r.PM[i][1] / static_cast<double>(1.04f)) << i;
    EXPECT_DOUBLE_EQ(r.NDEd, r.m_sum[P]);
    // more years give more expressions, a higher rate fewer
    auto a = fresh(5, 0.04f), b = fresh(10, 0.04f), c = fresh(10, 0.08f);
    EXPECT_LT(a.first, b.first);
    EXPECT_LT(a.second, b.second);
    EXPECT_GT(b.first, c.first);
    EXPECT_GT(b.second, c.second);
    EXPECT_EQ(fresh(0, 0.04f).first, 0.0);
}
