// The shared pieces of the perturbation machine: the order of a block's five
// passes, the moved values of each kind of step, marginal values with their
// warning, and the threshold shift of a class distribution.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/perturb.h"
#include "common/textio.h"

using namespace common;

TEST(Perturb, BlockSetsRunsRecordsAndValuesInItsOrder)
{
    std::vector<std::string> log;
    int evrun = 40;
    const BlockPasses b{
        [&](int s) { log.push_back("set" + std::to_string(s) + "@" + std::to_string(evrun)); },
        [&] { log.push_back("pass@" + std::to_string(evrun)); },
        [&](int s) { log.push_back("record" + std::to_string(s)); },
        [&](int p) { log.push_back("value" + std::to_string(p)); },
    };
    testing::internal::CaptureStdout();
    run_block(b, evrun, 40, {run_line_at(4)});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "  Run #  44\n");
    EXPECT_EQ(log, (std::vector<std::string>{"set1@40", "pass@41", "record1", "set2@41", "pass@42", "record2",
                                             "value0", "set3@42", "pass@43", "record3", "set4@43", "pass@44",
                                             "record4", "value1", "set5@44", "pass@45"}));
    EXPECT_EQ(evrun, 45);

    // the run line before several passes, or with the number before the pass's
    const struct {
        RunLine line;
        const char* out;
    } lines[] = {
        {{run_line_at(2) | run_line_at(4)}, "  Run # 117\n  Run # 119\n"},
        {{run_line_at(4), true}, "  Run # 118\n"},
        {{0}, ""},
    };
    for (const auto& l : lines) {
        evrun = 115;
        testing::internal::CaptureStdout();
        run_block(b, evrun, 115, l.line);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), l.out);
    }
}

TEST(Perturb, MovedValuesOfEachKindOfStep)
{
    // 1.01 * tvm in double, then stored in single precision: for this tvm
    // not the single-precision product 1.01f * tvm
    const float tvm = 1.99533725f;
    const float want[] = {static_cast<float>(1.01 * tvm), static_cast<float>(0.99 * tvm),
                          static_cast<float>(1.005 * tvm), static_cast<float>(0.995 * tvm), tvm};
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(relative_step(s, tvm), want[s - 1]) << s;
    EXPECT_NE(relative_step(1, tvm), 1.01f * tvm);
    EXPECT_NE(relative_step(4, tvm), 0.995f * tvm);
    const double absolute[] = {0.1, -0.1, 0.05, -0.05, 0.0};
    const double shift[] = {-0.1, 0.1, -0.05, 0.05, 0.0};
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(absolute_step(s), absolute[s - 1]) << s;
        EXPECT_EQ(threshold_shift(s), shift[s - 1]) << s;
    }
}

TEST(Perturb, MarginalValueInTheRightPrecision)
{
    MarginalValues mv;
    // profits 10 and 4 over trait values 2.5 and 0.5: slope 3
    EXPECT_EQ(mv.value(4, 1.0, 10.0f, 4.0f, 2.5f, 0.5f), 3.0f);
    EXPECT_EQ(mv.value(3, 0.01, 10.0f, 4.0f, 2.5f, 0.5f), static_cast<float>(0.01 * 6.0 / 2.0));
    // With factor 1 the quotient is in single precision, with another one in double.
    const float ph = 1.0f, pl = 0.0f, th = 3.0f, tl = 0.0f;
    EXPECT_EQ(mv.value(5, 1.0, ph, pl, th, tl), 1.0f / 3.0f);
    EXPECT_EQ(mv.value(5, 0.001, ph, pl, th, tl), static_cast<float>(0.001 * 1.0 / 3.0));
}

TEST(Perturb, ValueThatCannotBeFormedIsZeroWithOneWarningPerTrait)
{
    MarginalValues mv;
    testing::internal::CaptureStdout();
    EXPECT_EQ(mv.value(12, 1.0, 5.0f, 4.0f, 1.0f, 1.0f), 0.0f);          // equal trait values
    EXPECT_EQ(mv.value(12, 0.01, 5.0f, 4.0f, 1.0f, 1.0f), 0.0f);         // the same trait again: no second line
    EXPECT_EQ(mv.value(13, 0.01, NAN, 4.0f, 2.0f, 1.0f), 0.0f);          // a profit that is not finite
    EXPECT_EQ(mv.value(14, 1.0, INFINITY, INFINITY, 2.0f, 1.0f), 0.0f);  // infinite profits
    EXPECT_EQ(mv.value(15, 0.01, 1e38f, 0.0f, 1e-5f, 0.0f), 0.0f);       // a value beyond single precision
    EXPECT_EQ(mv.checked(26, false, 1.0), 0.0f);
    EXPECT_EQ(mv.checked(27, true, 2.5), 2.5f);
    EXPECT_EQ(mv.value(16, 1.0, 5.0f, 4.0f, 2.0f, 1.0f), 1.0f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Warning: the economic value of trait 12 could not be calculated\n"
              "Warning: the economic value of trait 13 could not be calculated\n"
              "Warning: the economic value of trait 14 could not be calculated\n"
              "Warning: the economic value of trait 15 could not be calculated\n"
              "Warning: the economic value of trait 26 could not be calculated\n");
}

TEST(Perturb, ThresholdShiftAgainstHandWorkedDistribution)
{
    // shares 0.2, 0.5, 0.3: thresholds at probit(0.2) and probit(0.7)
    const double s[3] = {0.2, 0.5, 0.3};
    double c[3], q[3] = {0.0, 0.0, 7.0};
    EXPECT_NEAR(base_thresholds(s, 3, c, q), 2.1, 1e-12);
    EXPECT_NEAR(c[0], 0.2, 1e-15);
    EXPECT_NEAR(c[1], 0.7, 1e-15);
    EXPECT_NEAR(c[2], 1.0, 1e-15);
    EXPECT_NEAR(q[0], -0.8416212, 1e-6);
    EXPECT_NEAR(q[1], 0.5244005, 1e-6);
    EXPECT_EQ(q[2], 7.0); // the last class has no threshold
    EXPECT_NEAR(class_mean_score(s, 3), 2.1, 1e-12);
    double qs[3], cs[3], ss[3];
    double m = shifted_shares(q, 3, -0.1, qs, cs, ss);
    auto phi = [](double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); };
    double c0 = phi(-0.9416212), c1 = phi(0.4244005);
    EXPECT_NEAR(qs[0], q[0] - 0.1, 1e-15);
    EXPECT_NEAR(cs[0], c0, 1e-6);
    EXPECT_EQ(cs[2], 1.0);
    EXPECT_NEAR(ss[1], c1 - c0, 1e-6);
    EXPECT_NEAR(ss[2], 1 - c1, 1e-6);
    EXPECT_NEAR(m, c0 + 2 * (c1 - c0) + 3 * (1 - c1), 1e-6);
    EXPECT_GT(m, 2.1); // lowered thresholds move animals into higher classes
    // An empty first class stays empty under a shift.
    const double t[2] = {probit(0.0), probit(0.6)};
    shifted_shares(t, 3, 0.1, qs, cs, ss);
    EXPECT_EQ(ss[0], 0.0);
}
