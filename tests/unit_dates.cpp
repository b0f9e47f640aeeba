/*
 * Checks the day numbers of a 365-day year, where 29 February shares day 60 with 1 March.
 */
#include <gtest/gtest.h>

#include "common/textio.h"

TEST(Dates, DayOfYearTable)
{
    // Month 13 counts as December (334 + 1 = 335) and month 0 as January.
    struct Case { int m, d, n; } cases[] = {{1, 1, 1}, {12, 31, 365}, {3, 1, 60}, {2, 29, 60}, {13, 1, 335}, {0, 5, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(common::dsjf(c.m, c.d), c.n) << c.m << "/" << c.d;
}
