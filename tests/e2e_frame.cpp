/*
 * Runs the program on one example set and expects exit status 0 and the closing thanks in its
 * output.
 */
#include <gtest/gtest.h>

#include "testutil.h"

using namespace testutil;

TEST(Frame, NormalStartEndsWithClosingLines)
{
    ScratchDir dir("beef-ps1");
    RunResult r = run_kaldu(dir.path, "results.txt\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Thank you for using the program KALDU."), std::string::npos);
}
