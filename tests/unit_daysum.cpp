// Daysums of body weight over a stretch of days with a constant daily gain.
#include <gtest/gtest.h>

#include <cmath>

#include "beef/daysum.h"

using kaldu::daysum;
using kaldu::daysum_of;

namespace {

double p75(double w)
{
    return std::pow(w, 0.75);
}

} // namespace

TEST(Daysum, WholeDaysThenTheFractionAtTheEndWeight)
{
    // 2.5 days from 100 kg at 1 kg/day: days 1 and 2, then half a day at 102.5 kg.
    EXPECT_NEAR(daysum(100.0f, 1.0f, 2.5f), p75(101) + p75(102) + 0.5 * p75(102.5), 1e-4);
    // Below one day there is no whole day, only the fraction.
    EXPECT_NEAR(daysum(100.0f, 1.0f, 0.4f), 0.4 * p75(100.4), 1e-5);
}

TEST(Daysum, ZeroGainIsDaysTimesTheStartTerm)
{
    // A year of single-precision additions carries a few parts in a million.
    struct Case {
        float W0, D;
    } cases[] = {{250.0f, 180.0f}, {250.0f, 37.25f}, {412.5f, 365.0f}, {30.0f, 0.75f}};
    for (const Case& c : cases) {
        const double expect = c.D * p75(c.W0);
        EXPECT_NEAR(daysum(c.W0, 0.0f, c.D), expect, 1e-5 * expect) << c.W0 << " kg, " << c.D << " days";
    }
}

TEST(Daysum, ZeroLengthAddsNothing)
{
    EXPECT_EQ(daysum(300.0f, 0.8f, 0.0f), 0.0f);
    EXPECT_EQ(daysum_of(300.0f, 0.8f, 0.0f, [](double w) { return w; }), 0.0f);
}

TEST(Daysum, OtherDailyFunctionAgreesWithClosedForm)
{
    // f(W) = W over 10.5 days from 200 kg at 0.5 kg/day: an arithmetic series
    // of 10 days, 10*200 + 0.5*55, plus half a day at 205.25 kg.
    const float s = daysum_of(200.0f, 0.5f, 10.5f, [](double w) { return w; });
    EXPECT_NEAR(s, 2000.0 + 27.5 + 0.5 * 205.25, 1e-3);
}
