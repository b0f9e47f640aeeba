// The invariants of the checked build and the finite checks of every build
// beside them: a value that is no number is left to the stops of every build,
// a finite value that breaks a rule aborts, and a quantity carried past the
// finite numbers stops the run naming the inputs it follows from.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "common/cow_states.h"
#include "common/invariants.h"
#include "common/stop.h"

namespace {

// The fates of cycle 1 of 4: shares that sum to 1.
struct Row {
    float p[common::cow_state(3, common::fate::pregnant) + 1] = {};
    Row()
    {
        const float shares[] = {0.05f, 0.05f, 0.1f, 0.1f, 0.1f, 0.6f};
        for (int m = 1; m <= common::fates_per_cycle; ++m)
            p[common::cow_state(0, m)] = shares[m - 1];
    }
};

std::string stop_of(const std::function<void()>& f)
{
    testing::internal::CaptureStdout();
    std::string why;
    try {
        f();
    } catch (const common::Stop& s) {
        why = s.why;
    }
    testing::internal::GetCapturedStdout();
    return why;
}

} // namespace

TEST(Invariants, AShareThatIsNoNumberIsLeftToTheStopsAFiniteBrokenOneAborts)
{
    Row row;
    EXPECT_FALSE(common::check_fates(row.p, 0, 4, common::fate::culled_open, "pp", 1));
    row.p[common::cow_state(0, common::fate::kept_open)] = -std::numeric_limits<float>::infinity();
    EXPECT_FALSE(common::check_fates(row.p, 0, 4, common::fate::culled_open, "pp", 1));
    row.p[common::cow_state(0, common::fate::kept_open)] = std::nanf("");
    EXPECT_FALSE(common::check_fates(row.p, 0, 4, common::fate::culled_open, "pp", 1));
    if (!common::check_invariants)
        GTEST_SKIP() << "only the checked build checks the invariants";
    row.p[common::cow_state(0, common::fate::kept_open)] = -0.5f;
    EXPECT_DEATH(common::check_fates(row.p, 0, 4, common::fate::culled_open, "pp", 1),
                 "Invariant broken: the share of fate 5 \\(kept open\\) of pp of cycle 1 in run 1 is -0.5");
}

TEST(Invariants, AQuantityCarriedPastTheFiniteNumbersStopsNamingItsInputs)
{
    EXPECT_EQ(stop_of([] { common::require_finite_from("costlabm", 1e30, "INPUT29.TXT items 4, 5 and 9"); }), "");
    EXPECT_EQ(stop_of([] {
                  common::require_finite_from("costlabm", std::numeric_limits<double>::infinity(),
                                              common::items_text("INPUT29.TXT", {4, 5, 9}));
              }),
              "\nError: costlabm is inf, not a finite number: it follows from INPUT29.TXT items 4, 5 and 9, and one "
              "of them is out of all proportion. Correct it and restart the program.\n");
    EXPECT_EQ(common::items_text("INPUT37.TXT", {7}), "INPUT37.TXT item 7");
    EXPECT_EQ(common::items_text("INPUT37.TXT", {1, 2}), "INPUT37.TXT items 1 and 2");
}
