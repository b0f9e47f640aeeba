// The discounting stage on a small hand-filled herd.
#include <gtest/gtest.h>

#include <cmath>

#include "beef/discounting.h"
#include "herd_fixture.h"

using namespace kaldu;

TEST(Discounting, RateZeroAndNegativeTimes)
{
    auto run = herd();
    Record& r = run->r;
    for (int k = 1; k <= r.CC; ++k) {
        r.l1[k] = 0.01f * k;
        r.rev[k] = 100.0f;
        r.cost[k] = 50.0f;
    }
    r.agew = 220.0f, r.agecal = 900.0f, r.d[20] = 200.0f, r.lghrcyc = 365.0f;
    r.u = 0.0f;
    discounting(run->r);
    for (int k = 1; k <= r.CC; ++k) {
        EXPECT_EQ(r.NDEr[k], r.l1[k]) << k;
        EXPECT_EQ(r.NDEc[k], r.l1[k]) << k;
    }
    r.u = 0.05f;
    discounting(run->r);
    for (int k = 1; k <= r.CC; ++k)
        EXPECT_EQ(r.qc[k] > 1.0f, r.tc[k] < 0.0f) << k; // above 1 exactly for negative times
    EXPECT_GT(r.qc[20], 1.0f);
    EXPECT_FLOAT_EQ(r.qr[8], static_cast<float>(std::pow(1 / 1.05f, 220.0f / 365)));
    // a negative cost still gets the discounted expressions of this pass
    r.cost[7] = -5.0f;
    r.l1[7] = 0.3f;
    discounting(run->r);
    EXPECT_EQ(r.NDEc[7], 0.3f);
    // a category without a revenue or a cost in this pass has no discounted
    // expressions of it, whatever an earlier pass wrote
    r.rev[9] = 0.0f;
    r.cost[7] = 0.0f;
    discounting(run->r);
    EXPECT_EQ(r.NDEr[9], 0.0f);
    EXPECT_EQ(r.NDEc[7], 0.0f);
    EXPECT_NE(r.NDEr[8], 0.0f);
}
