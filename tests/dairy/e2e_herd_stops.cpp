// The stops of the herd, progeny and growth stages as a user meets them: the
// program run on an example set with one input changed, its console from the
// stage's progress line to the end, and the exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

namespace {

// An item of a file as the stop on an age before weaning names it, with the
// breed group of a pair item ("" for none).
std::string named(const char* file, const char* name, const char* description, const char* group = "")
{
    std::string ref = std::string("(") + file + ", item " + testutil::dairy_item(file, name) + " \"" + description;
    return ref + (*group ? std::string(" (pure-bred, cross-bred)\" (") + group + "))" : "\")");
}

} // namespace

// A group that the model keeps from weaning to an age must reach that age
// after weaning: heifers mated, or fattened animals slaughtered, at or before
// it stop the growth stage naming the age, the items it follows from and the
// weaning age, in each example set; in a pass other than the base run, with
// the trait of the pass. An age just after weaning runs.
TEST(DairyHerdStops, AgesAtOrBeforeWeaningStopNamingTheirItems)
{
    const auto mating = [](const char* group, const char* age, const char* wm, const char* ww, const char* gain,
                           const std::string& pass) {
        return std::string("\nError: the ") + group +
               " heifers reach their weight at first mating\n  at an age at or below the weaning age, so before they "
               "are weaned; the model keeps them\n  from weaning to that age:\n  their age at first mating: " + age +
               " days, from\n  - the weight at first mating, " + wm + " kg " +
               named("INPUT15.TXT", "whmat1", "Weight of heifers at first mating", group) +
               ";\n  - the weight at weaning, " + ww + " kg, from the birth weight " +
               named("INPUT15.TXT", "bwf", "Birth weight of female calves", group) +
               "\n    and the daily gain to weaning " +
               named("INPUT15.TXT", "adgcf", "Daily gain of female calves up to weaning", group) +
               ";\n  - the daily gain from weaning to first mating, " + gain + " kg per day " +
               named("INPUT15.TXT", "adghm", "Daily gain of heifers from weaning to first mating", group) +
               ";\n  the weaning age: 70 days " + named("INPUT15.TXT", "agew", "Age of calves at weaning", group) +
               ".\n" + pass +
               "  Correct the weights, the gains or the weaning age in INPUT15.TXT and restart the program.\n";
    };
    const auto slaughter = [](const char* group, const char* who, const char* age, const std::string& weight,
                              const char* ww, const char* male, const char* gain_name, const char* gain,
                              const char* gain_description) {
        const bool female = *male == '\0';
        return std::string("\nError: the ") + group + " fattened " + who +
               " reach their slaughter weight\n  at an age at or below the weaning age, so before they are weaned; "
               "the model keeps them\n  from weaning to that age:\n  their age at slaughter: " + age +
               " days, from\n  - the slaughter weight, " + weight + ";\n  - the weight at weaning, " + ww +
               " kg, from the birth weight " +
               named("INPUT15.TXT", female ? "bwf" : "bwm",
                     female ? "Birth weight of female calves" : "Birth weight of male calves", group) +
               "\n    and the daily gain to weaning " +
               named("INPUT15.TXT", female ? "adgcf" : "adgcm",
                     female ? "Daily gain of female calves up to weaning" : "Daily gain of male calves up to weaning",
                     group) +
               ";\n  - the daily gain in fattening, " + gain + " kg per day " +
               named("INPUT15.TXT", gain_name, gain_description, group) + ";\n  the weaning age: 70 days " +
               named("INPUT15.TXT", "agew", "Age of calves at weaning", group) +
               ".\n  Correct the slaughter weight in INPUT23.TXT or the weights, the gains or the weaning age in "
               "INPUT15.TXT and restart the program.\n";
    };
    const std::string no_pass;
    const std::string pass4 =
        "  This stop comes in the pass of trait 4, not in the base run: the pass moves an input the age follows from.\n";
    struct Change {
        const char* file;
        const char* description;
        const char* value;
    };
    struct Case {
        const char* set;
        std::vector<Change> changes;
        std::string message; // empty: a complete run
    } cases[] = {
        // mated before birth
        {"dairy-pure", {{"INPUT15.TXT", "Weight of heifers at first mating", "1 1"}},
         mating("pure-bred", "-40", "1", "89", "0.8", no_pass)},
        {"dairy-cross", {{"INPUT15.TXT", "Weight of heifers at first mating", "1 1"}},
         mating("pure-bred", "-51.25", "1", "98", "0.8", no_pass)},
        {"dairy-beef3", {{"INPUT15.TXT", "Weight of heifers at first mating", "1 1"}},
         mating("pure-bred", "-40", "1", "89", "0.8", no_pass)},
        // the cross-bred heifers of beef production system 3 are mated too
        {"dairy-beef3", {{"INPUT15.TXT", "Weight of heifers at first mating", "380 1"}},
         mating("cross-bred", "-45.2941", "1", "99", "0.85", no_pass)},
        // at the weaning weight itself
        {"dairy-pure", {{"INPUT15.TXT", "Weight of heifers at first mating", "89 89"}},
         mating("pure-bred", "70", "89", "89", "0.8", no_pass)},
        // the mature weight's pass carries the mating weight below the weaning weight
        {"dairy-pure",
         {{"INPUT15.TXT", "Weight of heifers at first mating", "89.01 89.01"},
          {"INPUT27.TXT", "Number of age classes of dairy dams", "10"}},
         mating("pure-bred", "68.8999", "88.1199", "89", "0.8", pass4)},
        // a week after weaning runs, in every pass
        {"dairy-pure",
         {{"INPUT15.TXT", "Weight of heifers at first mating", "95 95"},
          {"INPUT27.TXT", "Number of age classes of dairy dams", "10"}},
         ""},
        // slaughtered before birth
        {"dairy-pure", {{"INPUT23.TXT", "Slaughter weight of pure-bred fattened heifers", "1"}},
         slaughter("pure-bred", "heifers", "-18",
                   "1 kg " + named("INPUT23.TXT", "whfat[0]", "Slaughter weight of pure-bred fattened heifers"), "89",
                   "", "adgwsf", "1", "Daily gain of fattened heifers")},
        {"dairy-pure", {{"INPUT23.TXT", "Slaughter weight of pure-bred fattened bulls", "1"}},
         slaughter("pure-bred", "bulls", "-5.6",
                   "1 kg " + named("INPUT23.TXT", "wbfat[0]", "Slaughter weight of pure-bred fattened bulls"), "95.5",
                   "m", "adgwsm", "1.25", "Daily gain of fattened bulls")},
        {"dairy-cross", {{"INPUT23.TXT", "Slaughter weight of pure-bred fattened castrates", "1"}},
         slaughter("pure-bred", "castrates", "-20",
                   "1 kg " + named("INPUT23.TXT", "wcfat[0]", "Slaughter weight of pure-bred fattened castrates"),
                   "104.5", "m", "adgwsc", "1.15", "Daily gain of fattened castrates")},
        {"dairy-beef3", {{"INPUT23.TXT", "Slaughter weight of pure-bred fattened bulls", "1"}},
         slaughter("pure-bred", "bulls", "-5.6",
                   "1 kg " + named("INPUT23.TXT", "wbfat[0]", "Slaughter weight of pure-bred fattened bulls"), "95.5",
                   "m", "adgwsm", "1.25", "Daily gain of fattened bulls")},
        // a cross-bred slaughter weight is the mean of the two breeds'
        {"dairy-cross",
         {{"INPUT23.TXT", "Slaughter weight of fattened bulls of the beef", "1"},
          {"INPUT23.TXT", "Slaughter weight of pure-bred fattened bulls", "150"}},
         slaughter("cross-bred", "bulls", "46.2069",
                   "75.5 kg, the mean of the pure-bred one " +
                       named("INPUT23.TXT", "wbfat[0]", "Slaughter weight of pure-bred fattened bulls") +
                       "\n    and the beef breed's " +
                       named("INPUT23.TXT", "wbfatb", "Slaughter weight of fattened bulls of the beef-sire breed"),
                   "110", "m", "adgwsm", "1.45", "Daily gain of fattened bulls")},
        // a day of fattening runs
        {"dairy-pure", {{"INPUT23.TXT", "Slaughter weight of pure-bred fattened heifers", "90"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + c.changes[0].description + " " + c.changes[0].value);
        testutil::ScratchDir dir(c.set);
        for (const Change& ch : c.changes)
            testutil::set_item(dir.file(ch.file), ch.description, ch.value);
        if (!c.message.empty() && c.message.find(pass4) == std::string::npos) {
            expect_stop(dir, "Calculating parameters for growth", c.message);
            continue;
        }
        const testutil::RunResult res = testutil::run_kalmi(dir.path, "results.txt\n");
        if (!c.message.empty()) {
            // a pass of the machine: the base run is complete and dumped
            EXPECT_EQ(res.status, 1);
            const std::string progress = "Calculating economic weights (This will take some time)\n";
            ASSERT_NE(res.out.find(progress), std::string::npos) << res.out;
            EXPECT_EQ(res.out.substr(res.out.find(progress) + progress.size()), c.message + "\n");
            continue;
        }
        EXPECT_EQ(res.status, 0) << res.out;
        for (const char* out : {"results.txt", "CHECKD", "CHECKDhelp"})
            EXPECT_EQ(testutil::not_finite_word(testutil::read_file(dir.file(out))), "") << out;
    }
}

// The first calving-difficulty class takes what the others leave of a cycle's
// calvings: classes that add up to more than all of them stop the run as
// INPUT07.TXT is read, naming the group, the sex and the cycle, each item with its
// value and their sum.
TEST(DairyHerdStops, DifficultyClassesPastAllCalvingsStopAsRead)
{
    struct Case {
        const char* set;
        const char* second; // the class 2 and class 3 items of one group and sex
        const char* second_values;
        const char* third;
        const char* third_values;
        std::string message;
    } cases[] = {
        // the last of ten cycles alone
        {"dairy-pure", "Calvings in difficulty class 2 (easy assistance by one person), pure-bred female",
         "0.6 0.6 0.6 0.6 0.6 0.6 0.6 0.6 0.6 0.6",
         "Calvings in difficulty class 3 (hard pull or veterinary assistance), pure-bred female",
         "0.3 0.3 0.3 0.3 0.3 0.3 0.3 0.3 0.3 0.4",
         "\nError: in the file INPUT07.TXT, the calvings of pure-bred female calves in the calving-difficulty classes "
         "2 to 4 add up to more than all of them in reproductive cycle 10 (value 10 of each item), so class 1, which "
         "takes what they leave, would hold less than none.\nThe values read are 0.6 (INPUT07.TXT, item 12 "
         "\"Calvings in difficulty class 2 (easy assistance by one person), pure-bred female calves, by repro...\"), "
         "0.4 (INPUT07.TXT, item 14 \"Calvings in difficulty class 3 (hard pull or veterinary assistance), pure-bred "
         "female calves, by ...\") and 0.006 (INPUT07.TXT, item 16 \"Calvings in difficulty class 4 (caesarean "
         "section), pure-bred female calves, by reproductive cycle\"); their sum is 1.006.\nCorrect the shares and "
         "restart the program.\n"},
        {"dairy-cross", "Calvings in difficulty class 2 (easy assistance by one person), cross-bred male",
         "0.6 0.6 0.6 0.6 0.6 0.6 0.6 0.6 0.6 0.6 0.6 0.6",
         "Calvings in difficulty class 3 (hard pull or veterinary assistance), cross-bred male",
         "0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5",
         "\nError: in the file INPUT07.TXT, the calvings of cross-bred male calves in the calving-difficulty classes "
         "2 to 4 add up to more than all of them in reproductive cycle 1 (value 1 of each item), so class 1, which "
         "takes what they leave, would hold less than none.\nThe values read are 0.6 (INPUT07.TXT, item 23 "
         "\"Calvings in difficulty class 2 (easy assistance by one person), cross-bred male calves, by reprod...\"), "
         "0.5 (INPUT07.TXT, item 25 \"Calvings in difficulty class 3 (hard pull or veterinary assistance), "
         "cross-bred male calves, by r...\") and 0.025 (INPUT07.TXT, item 27 \"Calvings in difficulty class 4 "
         "(caesarean section), cross-bred male calves, by reproductive cycle\"); their sum is 1.125.\nCorrect the "
         "shares and restart the program.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        testutil::ScratchDir dir(c.set);
        testutil::set_item(dir.file("INPUT07.TXT"), c.second, c.second_values);
        testutil::set_item(dir.file("INPUT07.TXT"), c.third, c.third_values);
        expect_stop(dir, "Reading data from INPUT07.TXT", c.message);
    }
}
