// The revenues stage on a small hand-filled herd.
#include <gtest/gtest.h>

#include <cmath>

#include "beef/revenues.h"
#include "herd_fixture.h"

using namespace kaldu;

TEST(Revenues, GridOfBaseFactorsGivesTheBasePrice)
{
    auto run = herd();
    Record& r = run->r;
    r.p1 = 3, r.p2 = 2, r.pff = 0.2f, r.pcmf = 0.3f, r.pbf = 1;
    r.prb = 4.2f, r.prc = 3.1f, r.prh = 4.0f, r.prcs = 4.1f;
    const float share[3][2] = {{10, 15}, {40, 20}, {10, 5}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            r.Pb[i][j] = r.Pc[i][j] = r.Ph[i][j] = r.Pcs[i][j] = share[i][j];
            r.Prb[i][j] = r.Prc[i][j] = r.Prh[i][j] = r.Prcs[i][j] = 1.0f;
        }
    r.Pb[20][20] = 50.0f; // outside the grid in use
    revenues(run->r);
    EXPECT_FLOAT_EQ(r.pr[14], 4.2f);
    EXPECT_FLOAT_EQ(r.pr[11], 4.2f);
    EXPECT_FLOAT_EQ(r.pr[29], 3.1f);
    EXPECT_FLOAT_EQ(r.pr[12], 4.0f);
    EXPECT_FLOAT_EQ(r.pr[17], 4.1f);

    // without fattened bulls the rejected test bulls keep the bull price
    r.pbf = 0;
    r.pcmf = 0.0f;
    r.wbbt = 500.0f, r.dresb = 0.6f, r.wbfat = 700.0f;
    revenues(run->r);
    EXPECT_EQ(r.pr[14], 0.0f);
    EXPECT_EQ(r.rev[14], 0.0f);
    EXPECT_EQ(r.pr[17], 0.0f);
    EXPECT_FLOAT_EQ(r.rev[11], 4.2f * 300.0f);
}
