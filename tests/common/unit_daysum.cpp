// Daysums of body weight over a stretch of days with a constant daily gain.
#include <gtest/gtest.h>

#include <cmath>

#include "common/daysum.h"

using common::daysum;
using common::daysum_of;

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

TEST(Daysum, RunningSumIsRoundedToSinglePrecisionEveryDay)
{
    // Each day's power in double, the sum rounded to single precision after
    // every day. The cases are chosen so that a sum kept in double, or powers
    // rounded to single precision before they are added, give other values.
    struct Case {
        float W0, g, D;
    } cases[] = {{412.5f, 0.0f, 365.0f}, {230.0f, 0.9f, 185.0f}, {300.0f, 1.0f, 200.5f}};
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.D);
        float single = 0.0f;
        double whole = 0.0;
        for (int i = 0; i <= n; ++i) {
            const bool last = i == n;
            const float w = last ? c.W0 + c.g * c.D : c.W0 + c.g * static_cast<float>(i + 1);
            const double t = (last ? static_cast<double>(c.D - static_cast<float>(n)) : 1.0) * p75(w);
            single = static_cast<float>(single + t);
            whole += t;
        }
        EXPECT_EQ(daysum(c.W0, c.g, c.D), single) << c.W0 << " " << c.g << " " << c.D;
        EXPECT_NE(single, static_cast<float>(whole)) << "case does not tell the precisions apart";
    }
    // The second case also tells the day's value in double from one in single.
    const float s = daysum(230.0f, 0.9f, 185.0f);
    float single_terms = 0.0f;
    for (int i = 1; i <= 185; ++i)
        single_terms += static_cast<float>(p75(230.0f + 0.9f * static_cast<float>(i)));
    EXPECT_NE(s, single_terms);
}
