// The days of a year of 365 days: a date as the day of the year, and back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/days.h"

namespace {

// Everything written to f.
std::string written(FILE* f)
{
    // A stream just written to must be repositioned before it is read, and reading starts from the
    // first byte.
    std::fflush(f);
    std::rewind(f);
    std::string s;
    // An int keeps EOF distinct from every byte value.
    for (int c; (c = std::getc(f)) != EOF;)
        s += static_cast<char>(c);
    return s;
}

} // namespace

TEST(Dates, DayOfYear)
{
    // Dates outside the calendar have fixed results too: 2/29 gives 60 like 3/1, 13/1 gives 335
    // like 12/1, and 7/0 gives 181 like 6/30.
    struct Case {
        int m, d, n;
    } cases[] = {{1, 1, 1}, {12, 31, 365}, {3, 1, 60}, {2, 29, 60}, {13, 1, 335}, {0, 5, 5}, {7, 0, 181}};
    for (const Case& c : cases)
        EXPECT_EQ(common::dsjf(c.m, c.d), c.n) << c.m << "/" << c.d;
}

TEST(Dates, MonthAndDayOfDayOfYear)
{
    struct Case {
        int n;
        const char* text;
    } cases[] = {{0, "1 0"}, {1, "1 1"}, {31, "1 31"}, {32, "2 1"}, {59, "2 28"}, {60, "3 1"},
                 {181, "6 30"}, {334, "11 30"}, {335, "12 1"}, {365, "12 31"}};
    for (const Case& c : cases) {
        FILE* f = std::tmpfile();
        common::dfdsjf(f, c.n);
        EXPECT_EQ(written(f), c.text) << c.n;
        std::fclose(f);
    }
}

TEST(Dates, EveryDayOfTheYearGoesBothWays)
{
    for (int n = 1; n <= 365; ++n) {
        FILE* f = std::tmpfile();
        common::dfdsjf(f, n);
        std::rewind(f);
        int m = 0, d = 0;
        ASSERT_EQ(std::fscanf(f, "%d %d", &m, &d), 2);
        std::fclose(f);
        // The round trip alone would accept day 0, since 7/0 also maps to 181, so the day's range
        // is checked separately.
        EXPECT_GE(d, 1) << n;
        EXPECT_LE(d, 31) << n;
        EXPECT_EQ(common::dsjf(m, d), n) << n;
    }
}
