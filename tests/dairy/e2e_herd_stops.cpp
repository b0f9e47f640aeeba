// The stops of the herd, progeny and growth stages as a user meets them: the
// program run on an example set with one input changed, its console from the
// stage's progress line to the end, and the exit status.
#include <gtest/gtest.h>

#include <string>

#include "dairy/dairy_testutil.h"
#include "testutil.h"

namespace {

// Replaces the one occurrence of from in the file by to.
void edit(const std::string& path, const std::string& from, const std::string& to)
{
    std::string text = testutil::read_file(path);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    ASSERT_EQ(text.find(from, at + 1), std::string::npos) << from;
    text.replace(at, from.size(), to);
    testutil::write_file(path, text);
}

// Runs the program; expects status 1 and the console to end with the
// progress line and then exactly the message and the stop's newline.
void expect_stop(const testutil::ScratchDir& dir, const std::string& progress, const std::string& message)
{
    const testutil::RunResult res = testutil::run_kalmi(dir.path, "results.txt\n");
    EXPECT_EQ(res.status, 1);
    const auto at = res.out.rfind(progress + "\n");
    ASSERT_NE(at, std::string::npos) << res.out;
    EXPECT_EQ(res.out.substr(at + progress.size() + 1), message + "\n");
    EXPECT_EQ(res.out.find("Calculating economic weights"), std::string::npos);
}

const char* const heifers_cb0 = "\nSomething is going wrong. There are not enough dairy heifers for \n"
                                "replacement. Change one or more of the following parameters in \n"
                                "INPUT07.TXT: cow losses, culling for health, culling for low milk \n"
                                "production and conception rate for cows and/or heifers.\n"
                                "Furthermore, the value for heifers negatively selected before \n"
                                "mating may be too high (INPUT15.TXT).\n\n\n";

const char* const heifers_cb1 = "\nSomething is going wrong. There are not enough dairy heifers for \n"
                                "replacement. Decrease the proportion of cows mated with beef bulls\n"
                                "and/or change one or more of the following parameters in INPUT07.TXT:\n"
                                "cow losses, culling for health, culling for low milk production and\n"
                                "conception rate for cows and/or heifers. Furthermore, the value for \n"
                                "heifers negatively selected before mating may be too high (INPUT15.TXT).\n\n\n";

} // namespace

// A loss rate of 2^27 in the last of the ten cycles would leave fate 4 at
// -2^27 in single precision and the row of matrix T of the cows entering that
// cycle without its sum; the rate is a probability, so the file is refused
// when it is read, before any model pass.
TEST(DairyHerdStops, LossRateBeyondOneStopsBeforeMatrixT)
{
    testutil::ScratchDir dir("dairy-pure");
    edit(dir.file("INPUT07.TXT"), "0.065 0.070 0.075 0.080", "0.065 0.070 134217728 0.080");
    expect_stop(dir, "Reading data from INPUT07.TXT",
                "\nError: in the file INPUT07.TXT, item " + testutil::dairy_item("INPUT07.TXT", "pp") + " \"Cows lost (died or emergency slaughter), by reproductive "
                "cycle\": value 10 of the item is 1.34218e+08, outside the allowed range 0 to 1.\n");
}

// Nine heifers in ten culled before mating: the pure-bred female calves
// cannot replace the cows, in a pure-bred and in a cross-bred herd.
TEST(DairyHerdStops, NotEnoughHeifers)
{
    {
        testutil::ScratchDir dir("dairy-pure");
        edit(dir.file("INPUT15.TXT"), "0.04 0.04\n\"Share of heifers culled before first mating",
             "0.9 0.9\n\"Share of heifers culled before first mating");
        expect_stop(dir, "Calculating parameters describing the structure of the progeny", heifers_cb0);
    }
    {
        testutil::ScratchDir dir("dairy-cross");
        edit(dir.file("INPUT15.TXT"), "0.03 0.03\n\"Share of heifers culled before first mating",
             "0.9 0.9\n\"Share of heifers culled before first mating");
        expect_stop(dir, "Calculating parameters describing the structure of the progeny", heifers_cb1);
    }
}

// Cows gaining 2 kg a day in their first cycle pass the mature weight before
// their second calving.
TEST(DairyHerdStops, CowWeightAfterSecondCalving)
{
    testutil::ScratchDir dir("dairy-pure");
    edit(dir.file("INPUT11.TXT"), "0.12\n\"Daily gain of cows in the first reproductive cycle\"",
         "2.0\n\"Daily gain of cows in the first reproductive cycle\"");
    expect_stop(dir, "Calculating parameters for growth",
                "\nOne of your input parameters is wrong.\n"
                "Decrease the parameter Average daily gain of cows in 1st reproduction\n"
                "cycle in INPUT11.TXT and restart the program.\n");
}

// Heifers growing at 0.5 kg a day to their mating weight calve in their
// third year: ten cycles then need 12 dam age classes, not the 11 given.
TEST(DairyHerdStops, DamAgeClasses)
{
    testutil::ScratchDir dir("dairy-pure");
    edit(dir.file("INPUT15.TXT"), "0.80 0.85\n\"Daily gain of heifers from weaning to first mating",
         "0.50 0.85\n\"Daily gain of heifers from weaning to first mating");
    expect_stop(dir, "Calculating parameters for growth",
                "\n\n\nSomething is going wrong. The number of age classes for \n"
                "dairy dams is not correct. You should use the value 12 .\n"
                "Correct the error in INPUT27.TXT and restart the program.\n\n\n"
                "In INPUT27.TXT, item " + testutil::dairy_item("INPUT27.TXT", "acdd") + " \"Number of age classes of dairy dams\" is 11; the heifers calve first at "
                "942.0 days of age, 3 years when rounded to whole years, and with 10 reproductive cycles the dairy "
                "dams take 3 + 10 - 1 = 12 age classes.\n");
}

// The herd whose first calving sits 6.98 days before 2.5 years stops in the
// pass of the mature weight (the messages' test shows the stop); with a
// pregnancy 8 days shorter the age sits 14.98 days from the half year, beyond
// what any pass moves it, and the classes read run the herd to its end.
TEST(DairyHerdStops, AnAgeAtFirstCalvingFartherFromTheHalfYearRunsTheHerd)
{
    testutil::ScratchDir dir("dairy-pure");
    testutil::set_item(dir.file("INPUT15.TXT"), "Daily gain of heifers from weaning to first mating", "0.5334 0.85");
    testutil::set_item(dir.file("INPUT11.TXT"), "Length of pregnancy", "272");
    const testutil::RunResult res = testutil::run_kalmi(dir.path, "results.txt\n");
    EXPECT_EQ(res.status, 0) << res.out;
    EXPECT_TRUE(testutil::contains(res.out, "Thank you for using program KALMI.")) << res.out;
}
