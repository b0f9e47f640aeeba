// The shared pieces of the perturbation machine: the order of a block's five
// passes, the moved values of each kind of step, marginal values with their
// warning, the threshold shift of a class distribution and the normal
// distribution it uses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/perturb.h"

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

    // By default the line stands before the pass numbered a multiple of 5,
    // whichever step that is; or before the passes of the steps given, or
    // with the number before the pass's.
    const struct {
        RunLine line;
        int first;
        const char* out;
    } lines[] = {
        {{}, 1, "  Run #   5\n"},
        {{}, 97, "  Run # 100\n"},
        {{run_line_at(2) | run_line_at(4)}, 115, "  Run # 117\n  Run # 119\n"},
        {{run_line_at(4), true}, 115, "  Run # 118\n"},
    };
    for (const auto& l : lines) {
        evrun = l.first;
        testing::internal::CaptureStdout();
        run_block(b, evrun, l.first, l.line);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), l.out) << l.first;
    }
}

// A machine that only notes what the chain asks of it.
struct Rec {
    int trait = 0, evrun = 1;
    bool option = false;
};
struct NoteMachine {
    Rec& r;
    std::vector<std::string> notes;
    void block(const Block& b, int first)
    {
        notes.push_back("block " + std::to_string(b.trait) + " group " + std::to_string(b.g) + " from " +
                        std::to_string(first));
        r.evrun = first + block_passes;
    }
};
using NoteSection = Section<NoteMachine, Rec, Block>;

Block note_block(NoteMachine&, int trait, int g)
{
    Block b;
    b.trait = trait;
    b.g = g;
    return b;
}

TEST(Perturb, ChainSelectsSkipsAndNumbersItsSections)
{
    static constexpr NoteSection chain[] = {
        // two groups, only group 1 runs: its numbers are 6 to 10 whatever group 0 did
        {4, 2 * block_passes, nullptr, nullptr, [](const Rec&, int g) { return g == 1; }, note_block},
        // a summary: selected, no numbers
        {18, 0, nullptr, [](NoteMachine& m) { m.notes.push_back("sum at " + std::to_string(m.r.evrun)); },
         nullptr, nullptr},
        // the next of the chain whose block does not run: selected on the way past
        {9, block_passes, nullptr, nullptr, [](const Rec&, int) { return false; }, note_block},
        // values of traits without a section: the trait stays
        {keeps_trait, 1, nullptr, [](NoteMachine& m) { m.notes.push_back("derived"); }, nullptr, nullptr},
        // selected by its option alone: not selected, the trait stays
        {30, block_passes, [](const Rec& r) { return r.option; }, nullptr, nullptr, note_block},
        {31, block_passes, [](const Rec&) { return true; }, nullptr, nullptr, note_block},
    };
    constexpr auto starts = chain_starts(chain, 1);
    static_assert(starts[1] == 11 && starts[2] == 11 && starts[3] == 16 && starts[4] == 17 && starts[6] == 27);
    Rec r;
    NoteMachine m{r, {}};
    run_chain(m, chain, starts);
    EXPECT_EQ(m.notes, (std::vector<std::string>{"block 4 group 1 from 6", "sum at 11", "derived",
                                                  "block 31 group 0 from 22"}));
    EXPECT_EQ(r.evrun, 27);
    EXPECT_EQ(r.trait, 31);

    // Without the last section's option the trait stays at the last selected one.
    static constexpr NoteSection tail[] = {
        {9, block_passes, nullptr, nullptr, [](const Rec&, int) { return false; }, note_block},
        {keeps_trait, 1, nullptr, nullptr, nullptr, nullptr},
        {30, block_passes, [](const Rec& x) { return x.option; }, nullptr, nullptr, note_block},
    };
    Rec q;
    NoteMachine n{q, {}};
    run_chain(n, tail, chain_starts(tail, 1));
    EXPECT_TRUE(n.notes.empty());
    EXPECT_EQ(q.trait, 9);
    EXPECT_EQ(q.evrun, 12);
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

namespace {

// Profits as the model forms them, each the same in double: rounded by nothing.
Profit exact(float p)
{
    return {p, p};
}

constexpr Formed once = Formed::once;

} // namespace

TEST(Perturb, MarginalValueInTheRightPrecision)
{
    MarginalValues mv;
    // profits 10 and 4 over trait values 2.5 and 0.5: slope 3
    EXPECT_EQ(mv.value(4, 1.0, exact(10.0f), exact(4.0f), 2.5f, 0.5f, once), 3.0f);
    EXPECT_EQ(mv.value(3, 0.01, exact(10.0f), exact(4.0f), 2.5f, 0.5f, once), static_cast<float>(0.01 * 6.0 / 2.0));
    // With factor 1 the quotient is in single precision, with another one in double.
    const float th = 3.0f, tl = 0.0f;
    EXPECT_EQ(mv.value(5, 1.0, exact(1.0f), exact(0.0f), th, tl, once), 1.0f / 3.0f);
    EXPECT_EQ(mv.value(5, 0.001, exact(1.0f), exact(0.0f), th, tl, once), static_cast<float>(0.001 * 1.0 / 3.0));
}

TEST(Perturb, ValueThatCannotBeFormedIsZeroWithOneWarningPerTrait)
{
    MarginalValues mv;
    testing::internal::CaptureStdout();
    EXPECT_EQ(mv.value(12, 1.0, exact(5.0f), exact(4.0f), 1.0f, 1.0f, once), 0.0f);  // equal trait values
    EXPECT_EQ(mv.value(12, 0.01, exact(5.0f), exact(4.0f), 1.0f, 1.0f, once), 0.0f); // the same trait again: no second line
    EXPECT_EQ(mv.value(13, 0.01, exact(NAN), exact(4.0f), 2.0f, 1.0f, once), 0.0f);  // a profit that is not finite
    EXPECT_EQ(mv.value(14, 1.0, exact(INFINITY), exact(INFINITY), 2.0f, 1.0f, once), 0.0f); // infinite profits
    EXPECT_EQ(mv.value(15, 0.01, exact(1e38f), exact(0.0f), 1e-5f, 0.0f, once), 0.0f); // a value beyond single precision
    EXPECT_EQ(mv.value(9, 1.0, exact(4.0f), exact(4.0f), 2.0f, 1.0f, once), 0.0f);    // equal profits
    EXPECT_EQ(mv.value(10, 0.01, exact(1e-36f), exact(0.0f), 1e30f, 0.0f, once), 0.0f); // a value of 0 in single precision
    EXPECT_EQ(mv.checked(26, false, 1.0), 0.0f);
    EXPECT_EQ(mv.checked(28, true, 0.0), 0.0f);
    EXPECT_EQ(mv.checked(27, true, 2.5), 2.5f);
    EXPECT_EQ(mv.value(16, 1.0, exact(5.0f), exact(4.0f), 2.0f, 1.0f, once), 1.0f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Warning: the economic value of trait 12 could not be calculated\n"
              "Warning: the economic value of trait 13 could not be calculated\n"
              "Warning: the economic value of trait 14 could not be calculated\n"
              "  so the economic value of trait 18, a sum of its parts, is formed without it\n"
              "Warning: the economic value of trait 15 could not be calculated\n"
              "  so the economic value of trait 18, a sum of its parts, is formed without it\n"
              "Warning: the economic value of trait 9 could not be calculated\n"
              "Warning: the economic value of trait 10 could not be calculated\n"
              "Warning: the economic value of trait 26 could not be calculated\n"
              "Warning: the economic value of trait 28 could not be calculated\n");
}

// Every part of a summary trait names its sum when it could not be calculated.
TEST(Perturb, APartThatCannotBeFormedNamesItsSummaryTrait)
{
    MarginalValues mv;
    testing::internal::CaptureStdout();
    for (int t = 1; t <= 29; ++t)
        mv.checked(t, false, 0.0);
    std::string expected;
    for (int t = 1; t <= 29; ++t) {
        expected += "Warning: the economic value of trait " + std::to_string(t) + " could not be calculated\n";
        const int sum = (t >= 14 && t <= 17) ? 18 : (t >= 19 && t <= 22) ? 23 : (t == 24 || t == 25) ? 1 : 0;
        if (sum)
            expected += "  so the economic value of trait " + std::to_string(sum) +
                        ", a sum of its parts, is formed without it\n";
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
}

// Trait values apart by no more than the rounding of how they are formed are
// one value held twice; a pair just beyond the bound keeps its value.
TEST(Perturb, TraitValuesApartOnlyBeyondTheirRounding)
{
    // 370 lies in [256, 512): a unit in its last place is 2^-15; below 256, 2^-16.
    const double u = std::ldexp(1.0, -15);
    for (Formed f : {Formed::once, Formed::summed}) {
        const int k = pair_rounding(f);
        SCOPED_TRACE(k);
        struct Case {
            double th, tl;
            bool apart;
        } cases[] = {
            {370.0, 370.0, false},
            {370.0 + u, 370.0, false},          // one unit, as a sum over the cow states leaves it
            {370.0 + k * u, 370.0, false},      // at the bound
            {370.0 + (k + 1) * u, 370.0, true}, // one unit beyond it
            {370.0, 370.0 - (k + 1) * u, true},
            {256.0, 256.0 - k * u, false}, // in units of the larger value; of the smaller, 2k
            {-2.5, -2.5 + (k + 1) * std::ldexp(1.0, -22), true},
            {-2.5, -2.5 + k * std::ldexp(1.0, -22), false},
            {0.0, 0.0, false},
            {std::ldexp(1.0, -100), 0.0, true},
            {NAN, 1.0, false},
            {INFINITY, INFINITY, false},
        };
        for (const Case& c : cases) {
            const float th = static_cast<float>(c.th), tl = static_cast<float>(c.tl);
            if (std::isfinite(c.th) && std::isfinite(c.tl)) {
                ASSERT_EQ(static_cast<double>(th), c.th) << "not a float: " << c.th;
                ASSERT_EQ(static_cast<double>(tl), c.tl) << "not a float: " << c.tl;
            }
            EXPECT_EQ(values_apart(th, tl, f), c.apart) << c.th << " " << c.tl;
            EXPECT_EQ(values_apart(tl, th, f), c.apart) << c.tl << " " << c.th;
        }
    }
    // A value summed in single precision carries more rounding than one formed once.
    EXPECT_LT(pair_rounding(Formed::once), pair_rounding(Formed::summed));
    const float th = static_cast<float>(370.0 + (pair_rounding(Formed::once) + 1) * u);
    EXPECT_TRUE(values_apart(th, 370.0f, Formed::once));
    EXPECT_FALSE(values_apart(th, 370.0f, Formed::summed));

    MarginalValues mv;
    testing::internal::CaptureStdout();
    // profits 10 and 4 over 2 (k + 1) units: 6 / ((k + 1) 2^-15) per unit of the trait
    const int k = pair_rounding(Formed::summed);
    const float beyond = static_cast<float>(370.0 + 2 * (k + 1) * u);
    EXPECT_EQ(mv.value(41, 1.0, exact(10.0f), exact(4.0f), beyond, 370.0f, Formed::summed),
              static_cast<float>(6.0 / (2 * (k + 1) * u)));
    EXPECT_EQ(mv.value(40, 0.01, exact(10.0f), exact(4.0f), beyond, 370.0f, Formed::summed),
              static_cast<float>(0.01 * 6.0 / (2 * (k + 1) * u)));
    EXPECT_EQ(mv.value(13, 1.0, exact(10.0f), exact(4.0f), static_cast<float>(370.0 + k * u), 370.0f, Formed::summed),
              0.0f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Warning: the economic value of trait 13 could not be calculated\n");
}

// Profits are apart beyond twice the rounding of their difference: how far
// each lies from the same sum in double, the one less the other.
TEST(Perturb, ProfitsApartOnlyBeyondTheRoundingOfTheirDifference)
{
    const double r = profit_rounding_margin;
    struct Case {
        float ph;
        double eh;  // ph less the same profit in double
        float pl;
        double el;
        bool apart;
    } cases[] = {
        {100.0f, 0.0, 100.0f, 0.0, false},          // equal
        {100.0f, 1e-5, 100.0f, -1e-5, false},       // equal, however rounded
        {100.5f, 0.0, 100.0f, 0.0, true},           // exact and apart
        {100.5f, 0.1, 100.0f, 0.1, true},           // the same rounding in both cancels
        {100.5f, 0.5 / r, 100.0f, 0.0, false},      // at the bound
        {100.5f, 0.5 / r - 0.01, 100.0f, 0.0, true}, // just beyond it
        {100.5f, 0.25 / r, 100.0f, -0.25 / r, false}, // rounded apart in opposite directions
        {-50.0f, 0.0, -50.25f, 0.0, true},
        {NAN, 0.0, 1.0f, 0.0, false},
        {INFINITY, 0.0, 1.0f, 0.0, false},
    };
    for (const Case& c : cases) {
        const Profit h{c.ph, c.ph - c.eh}, l{c.pl, c.pl - c.el};
        EXPECT_EQ(profits_apart(h, l), c.apart) << c.ph << " " << c.eh << " " << c.pl << " " << c.el;
        EXPECT_EQ(profits_apart(l, h), c.apart) << c.pl << " " << c.el << " " << c.ph << " " << c.eh;
    }
    // a pair is formed only when both its profits and its trait values are apart
    EXPECT_TRUE(pair_formed(exact(2.0f), exact(1.0f), 2.0f, 1.0f, once));
    EXPECT_FALSE(pair_formed(exact(1.0f), exact(1.0f), 2.0f, 1.0f, once));
    EXPECT_FALSE(pair_formed(exact(2.0f), exact(1.0f), 1.0f, 1.0f, once));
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

TEST(Perturb, EmptyTopClassesStayEmptyUnderAShift)
{
    // calvings weighted by cycle that sum to 0.99 and two empty top classes: a
    // shift spreads over the first two, as the two-class distribution would
    const double s[4] = {0.79, 0.2, 0.0, 0.0};
    EXPECT_EQ(held_classes(s, 4), 2);
    const double none[3] = {};
    EXPECT_EQ(held_classes(none, 3), 3);
    double c[4], q[4];
    base_thresholds(s, 4, c, q);
    double qs[4], cs[4], ss[4], q2[2], c2[2], s2[2];
    const double m = shifted_shares(q, 4, 2, -0.1, qs, cs, ss);
    EXPECT_EQ(m, shifted_shares(q, 2, -0.1, q2, c2, s2));
    const double c0 = 0.5 * std::erfc(-(q[0] - 0.1) / std::sqrt(2.0));
    EXPECT_NEAR(ss[0], c0, 1e-15);
    EXPECT_EQ(ss[1], 1.0 - cs[0]); // the remainder up to 1 in the last class that holds calvings
    EXPECT_EQ(ss[2], 0.0);
    EXPECT_EQ(ss[3], 0.0);
    EXPECT_EQ(cs[1], 1.0);
    EXPECT_EQ(cs[2], 1.0);
    EXPECT_EQ(qs[1], q[1] - 0.1);
    EXPECT_EQ(qs[2], q[2] - 0.1);
    EXPECT_NEAR(m, c0 + 2 * (1 - c0), 1e-15);
}

TEST(Normal, DistributionFunction)
{
    EXPECT_EQ(normdis(0.0), 0.5);
    for (double x : {1e-3, 0.3, 1.0, 1.959964, 3.5, 7.0}) {
        EXPECT_NEAR(normdis(-x), 1.0 - normdis(x), 1e-15) << x;
        EXPECT_NEAR(normdis(x), 0.5 * std::erfc(-x / std::sqrt(2.0)), 1e-15) << x;
    }
    EXPECT_NEAR(normdis(1.959964), 0.975, 1e-7);
}

TEST(Normal, InverseKnownValues)
{
    EXPECT_NEAR(probit(0.975), 1.959964, 5e-7);
    EXPECT_NEAR(probit(0.1), -1.281552, 5e-7);
    double half = probit(0.5);
    EXPECT_LT(std::fabs(half), 1e-8);
    EXPECT_NE(half, 0.0);
}

TEST(Normal, InverseOfEveryProbabilityReturnsIt)
{
    for (double p : {1e-6, 0.001, 0.02, 0.3, 0.5, 0.7, 0.99, 0.999999})
        EXPECT_NEAR(normdis(probit(p)), p, 1e-9) << p;
}

TEST(Normal, InverseAtAndBeyondTheEnds)
{
    // At 1 the upper end sits where the distribution is exactly 1.
    EXPECT_NEAR(probit(1.0), 10.0, 1e-8);
    // At 0 the search ends where the distribution first gives exactly 0.
    double lo = probit(0.0);
    EXPECT_GT(lo, -8.6);
    EXPECT_LT(lo, -8.3);
    EXPECT_EQ(normdis(lo), 0.0);
    // A target outside [0, 1] is never reached: the interval grows by 1.35 a step.
    double up = probit(1.5);
    EXPECT_GT(up, 1e27);
    EXPECT_LT(up, 1.2e27);
    EXPECT_NEAR(probit(-0.5), -up, up * 1e-9);
}
