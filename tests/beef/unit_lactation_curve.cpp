// Lactation curves derived from the mature cows' peak yield: each curve must
// peak on its peak day with its peak yield.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "beef/lactation_curve.h"
#include "beef/run.h"
#include "common/textio.h"

using kaldu::Record;

namespace {

void fill(Record& r, float mpm0, float pl)
{
    kaldu::init_record(r);
    r.lactcur = 2;
    r.mpm0 = mpm0;
    r.pl = pl;
}

double yield(double a, double b, double c, double t) { return a * std::pow(t, b) * std::exp(-c * t); }

} // namespace

TEST(LactationCurve, EachCurvePeaksOnItsPeakDayWithItsPeakYield)
{
    for (float mpm0 : {8.0f, 20.0f, 29.5f}) {
        kaldu::Run run;
        Record& r = run.r;
        fill(r, mpm0, 5);
        kaldu::lactation_curve(run.r);
        // Relative peaks 6 : 8.25 : 9.25 : 10; peak days 10 later, 10 and 5
        // earlier than the mature cows' 40 + peak yield.
        struct Group {
            const char* name;
            float a, b, c, lm, mp;
            double peak, day;
        } groups[] = {
            {"2 years", r.a2, r.b2, r.c2, r.lm2, r.mp2, 0.6 * mpm0, 50.0 + mpm0},
            {"3 years", r.a3, r.b3, r.c3, r.lm3, r.mp3, 0.825 * mpm0, 30.0 + mpm0},
            {"4 years", r.a4, r.b4, r.c4, r.lm4, r.mp4, 0.925 * mpm0, 35.0 + mpm0},
            {"mature", r.am, r.bm, r.cm, r.lmm, r.mpm, mpm0, 40.0 + mpm0},
        };
        for (const Group& g : groups) {
            EXPECT_NEAR(g.mp, g.peak, 1e-5 * g.peak) << g.name << " " << mpm0;
            EXPECT_NEAR(g.lm, g.day, 1e-4) << g.name << " " << mpm0;
            const double t = g.day + 14;
            const double top = yield(g.a, g.b, g.c, t);
            EXPECT_NEAR(top, g.peak, 1e-4 * g.peak) << g.name << " " << mpm0;
            // A day before and after, and a month either side, give less.
            for (double dt : {-30.0, -1.0, 1.0, 30.0})
                EXPECT_LT(yield(g.a, g.b, g.c, t + dt), top) << g.name << " " << mpm0 << " " << dt;
        }
    }
}

TEST(LactationCurve, ScoreScalesThePeakYield)
{
    struct Case {
        float pl, mpm;
    } cases[] = {{5, 24}, {1, 12}, {3, 18}};
    for (const Case& c : cases) {
        kaldu::Run run;
        fill(run.r, 24, c.pl);
        kaldu::lactation_curve(run.r);
        EXPECT_FLOAT_EQ(run.r.mpm, c.mpm) << c.pl;
    }
}

TEST(LactationCurve, NoCurveWithoutAPositiveScaleStops)
{
    // From a mature peak of 30 kg on, the cows calving at 2 years get a
    // scale of 0 or less, and they are tested first; so are peaks of 0 or
    // less and a peak that is not a number.
    const std::string message = "\nSomething is going wrong with the parameters for the laction curve\n"
                                "Correct your input parameters in INPUT19.TXT and restart the program\n\n";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float mpm0, pl;
    } cases[] = {{30, 5}, {40, 5}, {24, 7}, {0, 5}, {-5, 5}, {nan, 5}};
    for (const Case& c : cases) {
        kaldu::Run run;
        Record& r = run.r;
        fill(r, c.mpm0, c.pl);
        // Parameters left by an earlier pass stay as they were.
        r.b2 = r.b3 = r.b4 = r.bm = 0.25f;
        r.c2 = r.c3 = r.c4 = r.cm = 0.004f;
        testing::internal::CaptureStdout();
        EXPECT_THROW(kaldu::lactation_curve(run.r), common::Stop) << c.mpm0;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), message) << c.mpm0;
        EXPECT_FALSE(r.a2 > 0) << c.mpm0;
        for (float v : {r.b2, r.b3, r.b4, r.bm})
            EXPECT_EQ(v, 0.25f) << c.mpm0;
        for (float v : {r.c2, r.c3, r.c4, r.cm})
            EXPECT_EQ(v, 0.004f) << c.mpm0;
    }
    // Just below 30 kg every group has a curve.
    kaldu::Run run;
    fill(run.r, 29.9f, 5);
    EXPECT_NO_THROW(kaldu::lactation_curve(run.r));
    EXPECT_GT(run.r.a2, 0.0f);
}
