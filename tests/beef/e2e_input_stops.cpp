// The program on example sets with one input changed: the stops of the input
// stage with their exact messages, and broken parameter files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beef/beef_testutil.h"
#include "testutil.h"

using namespace testutil;

namespace {

std::string lines(std::initializer_list<const char*> ls)
{
    std::string s;
    for (const char* l : ls)
        s += std::string(l) + "\n";
    return s;
}

const std::string closing = "\nThank you for using the program KALDU.\n";

// A set with one item of a file changed, and the message its run stops with.
struct StopCase {
    const char* name;
    const char* set;
    const char* file;
    const char* description;
    const char* value;
    std::string message;
};

// Runs the case in dir, a copy of its set: it stops with status 1 and its
// whole message, then the closing lines.
RunResult run_stop_case(const StopCase& c, const ScratchDir& dir)
{
    set_item(dir.file(c.file), c.description, c.value);
    RunResult res = run_kaldu(dir.path, "results.txt\n");
    EXPECT_EQ(res.status, 1);
    EXPECT_NE(res.out.find(c.message + closing), std::string::npos) << res.out;
    return res;
}

} // namespace

TEST(InputStops, MessagesOfTheChecksOnTheUseOfTheCalves)
{
    const StopCase cases[] = {
        {"males sold and tested above 1", "beef-ps1", "INPUT03.TXT", "Male calves sold at weaning", "0.90",
         lines({"\n\n\nSomething is going wrong.", "The sum of the following two input parameters from the file ",
                "  INPUT03.TXT must be less than 1 or equal to 1:",
                "- Male calves sold for export expressed as proportion of male weaned calves ",
                "- Proportion of weaned male calves sold to the bull test stations",
                "Correct these input parameters in INPUT03.TXT and restart the program.\n"}) +
             "The values read are 0.9 (INPUT03.TXT, item " + beef_item("INPUT03.TXT", "exmc") +
             " \"Male calves sold at weaning, as a proportion of the weaned male calves\") and 0.2 (INPUT03.TXT, item " +
             beef_item("INPUT03.TXT", "mtest") +
             " \"Proportion of the weaned male calves that are performance tested (read in production system 1 "
             "only)\"); their sum is 1.1.\n"},
        // the checks that must find sums of 1 show the values read too: tests/common/e2e_messages.cpp
        {"seven calving-difficulty classes", "beef-ps1", "INPUT02.TXT", "Number of calving-difficulty classes", "7",
         "\nError: in the file INPUT02.TXT, item " + beef_item("INPUT02.TXT", "DD") + " \"Number of calving-difficulty classes (1 to 6)\": the value 7 is outside the allowed range 1 to 6.\n"},
        {"more cycles than the vectors hold", "beef-ps1", "PARA.TXT", "Number of reproductive cycles (", "20",
         "\nError: in the file INPUT02.TXT, item " + beef_item("INPUT02.TXT", "pp (lost, calved)") + " \"Share of cows lost (died or emergency slaughter), cows that calved in the cycle\": 20 values are needed, the item holds 8.\n"},
        {"an investment period without end", "beef-ps1", "INPUT26.TXT", "Investment period", "1e9",
         "\nError: in the file INPUT26.TXT, item " + beef_item("INPUT26.TXT", "l_inv") + " \"Investment period\": the value 1e+09 is outside the allowed range 0 "
         "to 1000.\n" + shift_line},
        {"too many age classes", "beef-ps1", "INPUT26.TXT", "Number of age classes of dams", "60",
         "\nError: in the file INPUT26.TXT, item " + beef_item("INPUT26.TXT", "acd") + " \"Number of age classes of dams (at least the number of reproductive cycles)\": the value 60 is outside the allowed range 8 to 53.\n" + shift_line},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir(c.set);
        const RunResult res = run_stop_case(c, dir);
        EXPECT_EQ(res.out.find("Calculating the structure"), std::string::npos);
        EXPECT_FALSE(file_exists(dir.file("CHECK")));
    }
}

TEST(InputStops, StretchesOutOfAllProportionStopInsteadOfRunningForEver)
{
    // a day-by-day sum over a billion days would not end: the run stops
    struct Case {
        const char* set;
        const char* file;
        const char* description;
    } cases[] = {
        {"beef-ps1", "INPUT03.TXT", "Length of pregnancy"},
        {"beef-ps1", "INPUT10.TXT", "Live weight of fattened heifers at slaughter"},
        {"beef-ps3", "INPUT04.TXT", "Age at which breeding bulls reach their mature weight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        ScratchDir dir(c.set);
        set_item(dir.file(c.file), c.description, "1e9");
        RunResult res = run_kaldu(dir.path, "results.txt\n");
        EXPECT_EQ(res.status, 1);
        EXPECT_NE(res.out.find("Error: the model would follow an animal over "), std::string::npos) << res.out;
        EXPECT_NE(res.out.find(closing), std::string::npos);
    }
}

TEST(InputStops, BrokenParameterFilesNameTheFileAndTheItem)
{
    // every file that production system 1 reads, cut in the middle, and with
    // its first value spoilt
    const char* files[] = {"INPUT01.TXT", "INPUT02.TXT", "INPUT03.TXT", "INPUT06.TXT", "INPUT13.TXT",
                           "INPUT08.TXT", "INPUT10.TXT", "INPUT05.TXT", "INPUT04.TXT", "INPUT20.TXT",
                           "INPUT16.TXT", "INPUT17.TXT", "INPUT26.TXT", "INPUT34.TXT", "INPUT35.TXT"};
    for (const char* name : files) {
        SCOPED_TRACE(name);
        {
            ScratchDir dir("beef-ps1");
            std::string text = read_file(dir.file(name));
            write_file(dir.file(name), text.substr(0, text.size() / 2));
            RunResult res = run_kaldu(dir.path, "results.txt\n");
            EXPECT_EQ(res.status, 1);
            // a cut inside a long comment leaves the comment not closed
            const std::string ends = "Error: the file " + std::string(name) + " ends ";
            EXPECT_TRUE(contains(res.out, ends + "before item ") || contains(res.out, ends + "inside the comment"))
                << res.out;
        }
        {
            ScratchDir dir("beef-ps1");
            // every value line spoilt: the first item that is read stops the run
            std::string text = read_file(dir.file(name));
            for (auto at = text.find("*/"); (at = text.find('\n', at)) != std::string::npos; ++at) {
                auto value = text.find_first_not_of(' ', at + 1);
                if (value < text.size() && std::string("-0123456789").find(text[value]) != std::string::npos)
                    text.insert(value, "x");
            }
            write_file(dir.file(name), text);
            RunResult res = run_kaldu(dir.path, "results.txt\n");
            EXPECT_EQ(res.status, 1);
            auto msg = res.out.find("Error: in the file " + std::string(name) + ", item ");
            EXPECT_NE(msg, std::string::npos) << res.out;
            EXPECT_NE(res.out.find(": the value \"x", msg), std::string::npos) << res.out;
        }
    }
}

// A group the model keeps from weaning to an age that comes at or before
// weaning stops the pass with the whole message: the open heifers of each
// sale (beef-ps2 weans at 231.92 days), the heifers that fail to conceive
// culled before weaning by negative days from mating, the fattened heifers
// whose slaughter weight lies below their weight at weaning, the heifers
// fattened with pasture that lose weight after it; the bulls' negative days
// from the test to the sale stop where the test's ages are formed; beef-ps1 weaning on
// 25 February, between the cows' mean calving (day 55.98) and the herd's
// (day 56.08), would wean the calves of another calving than its cows suckle.
TEST(InputStops, AgesBeforeWeaningStopWithTheirWholeMessage)
{
    const std::string weaning_age = "  the weaning age: 231.92 days, from the weaning day in INPUT01.TXT,\n"
                                    "  item " + beef_item("INPUT01.TXT", "dw0") +
                                    ": 10 15 (month, day), day 288 of the year,\n"
                                    "  and the herd's mean calving day, day 56.08 of the year, 2 25 (month, day)\n";
    const std::string sources = "  The mean calving day follows from the mating periods (INPUT01.TXT, items " +
                                beef_item("INPUT01.TXT", "dsmp") + " to " + beef_item("INPUT01.TXT", "denm3") +
                                "), the\n  conception rates of heifers and cows in them (INPUT03.TXT, items " +
                                beef_item("INPUT03.TXT", "crinh") + " to " + beef_item("INPUT03.TXT", "ecr3nmc") +
                                ") and the length\n  of pregnancy (INPUT03.TXT, item " +
                                beef_item("INPUT03.TXT", "lgpre") + " \"Length of pregnancy\").\n";
    const std::string before = "\n  at an age at or below the weaning age, so before they are weaned; the model keeps "
                               "them\n  from weaning to that age:\n";
    auto sale = [&](const char* which, const char* name, const char* description, const char* age) {
        return std::string("\nError: the open heifers of the ") + which + " sale are sold" + before +
               "  the age at the sale, INPUT13.TXT, item " + beef_item("INPUT13.TXT", name) + " \"" + description +
               "\": " + age + " days\n" + weaning_age + sources +
               "  Correct the age at the sale in INPUT13.TXT or the weaning day in INPUT01.TXT and restart the "
               "program.\n";
    };
    const StopCase cases[] = {
        {"the first sale at 190 days", "beef-ps2", "INPUT13.TXT", "Age of open breeding heifers at the first sale",
         "190", sale("first", "anphse1", "Age of open breeding heifers at the first sale", "190")},
        {"the second sale at 210 days", "beef-ps2", "INPUT13.TXT", "Age of open breeding heifers at the second sale",
         "210", sale("second", "anphse2", "Age of open breeding heifers at the second sale", "210")},
        {"the second sale just before weaning", "beef-ps2", "INPUT13.TXT",
         "Age of open breeding heifers at the second sale", "231.9",
         sale("second", "anphse2", "Age of open breeding heifers at the second sale", "231.9")},
        {"heifers culled 300 days before mating", "beef-ps2", "INPUT13.TXT", "Days from mating to the culling",
         "-300",
         "\nError: the heifers that fail to conceive in the first mating season are culled" + before +
             "  their age at culling: 145.478 days, their age at the first mating (445.478 days) and the days\n"
             "  from mating to culling (INPUT13.TXT, item " + beef_item("INPUT13.TXT", "dayshc") +
             " \"Days from mating to the culling of heifers that did not conceive\": -300)\n" + weaning_age +
             sources + "  Correct the days from mating to culling in INPUT13.TXT and restart the program.\n"},
        {"heifers fattened to less than their weaning weight", "beef-ps1", "INPUT10.TXT",
         "Live weight of fattened heifers at slaughter", "200",
         "\nError: the fattened heifers reach their slaughter weight" + before +
             "  their age at slaughter: 178.871 days, from the slaughter weight (INPUT10.TXT, item " +
             beef_item("INPUT10.TXT", "whfat") +
             " \"Live weight of fattened heifers at slaughter\": 200 kg),\n"
             "  the weight at weaning (255.697 kg) and the daily gain in fattening (INPUT10.TXT, item " +
             beef_item("INPUT10.TXT", "adgwsf") +
             " \"Daily gain of heifers in intensive fattening, from weaning to slaughter\": 1.05 kg per day)\n" +
             weaning_age + sources +
             "  Correct the slaughter weight or the daily gain in INPUT10.TXT and restart the program.\n"},
        {"heifers with pasture losing weight after pasture", "beef-ps2", "INPUT09.TXT",
         "Daily gain of fattened heifers in the finishing period after pasture", "-0.5",
         "\nError: the heifers fattened with pasture would be finished after pasture in -79.3059 days, a\n"
         "  number below 0: they weigh 520.347 kg at the end of pasture, below their slaughter weight\n"
         "  (560 kg), and gain -0.5 kg a day after pasture (INPUT09.TXT, item " +
             beef_item("INPUT09.TXT", "dgfxas") +
             " \"Daily gain of fattened heifers in the finishing period after pasture\"),\n"
             "  which must be above 0 for them to reach it.\n"
             "  Correct the daily gain after pasture or the slaughter weight in INPUT09.TXT and restart the\n"
             "  program.\n"},
        {"bulls sold before the end of their test", "beef-ps1", "INPUT05.TXT",
         "Days from the end of the test to the sale", "-200",
         "\nError: in the file INPUT05.TXT, item " + beef_item("INPUT05.TXT", "dtse") +
             " \"Days from the end of the test to the sale of selected bulls\": the value -200 is negative; the days "
             "from the end of the test to the sale must be 0 or more.\n"},
        {"weaning between the cows' mean calving and the herd's", "beef-ps1", "INPUT01.TXT", "Weaning day",
         "2 25",
         "\nError: the weaning day in INPUT01.TXT lies between the cows' mean calving day and the herd's,\n"
         "  so the cows would suckle their calves for 0.02 days while the herd's calves are weaned at\n"
         "  364.92 days: those are the calves of calvings a year apart, and the model weans the calves\n"
         "  of one calving:\n  the weaning day, item " + beef_item("INPUT01.TXT", "dw0") +
             ": 2 25 (month, day), day 56 of the year\n"
             "  the cows' mean calving day: day 55.98 of the year, 2 25 (month, day)\n"
             "  the herd's mean calving day: day 56.08 of the year, 2 25 (month, day)\n" + sources +
             "  Correct the weaning day or the mating dates in INPUT01.TXT and restart the program.\n"},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir(c.set);
        const RunResult res = run_stop_case(c, dir);
        EXPECT_EQ(res.out.find("Calculating economic values"), std::string::npos);
    }
    {
        // 257 kg runs the base run; the pass of the mature weight (trait 4)
        // moves the slaughter weight, mcw times its ratio, to 254.43 kg
        ScratchDir dir("beef-ps1");
        set_item(dir.file("INPUT10.TXT"), "Live weight of fattened heifers at slaughter", "257");
        RunResult res = run_kaldu(dir.path, "results.txt\n");
        EXPECT_EQ(res.status, 1);
        EXPECT_NE(res.out.find("slaughter weight (INPUT10.TXT, item " + beef_item("INPUT10.TXT", "whfat") +
                               " \"Live weight of fattened heifers at slaughter\": 254.43 kg),\n" +
                               "  the weight at weaning (255.697 kg)"),
                  std::string::npos)
            << res.out;
        EXPECT_NE(res.out.find(sources + "  This stop comes in a pass of trait 4, not in the base run, which weans the "
                                         "calves at\n  231.92 days after a mean calving on day 56.08 of the year, 2 25 "
                                         "(month, day): the pass\n  moves the age above, or the weaning age with the "
                                         "mean calving day.\n  Correct the slaughter weight"),
                  std::string::npos)
            << res.out;
    }
    // a sale just after weaning runs
    ScratchDir dir("beef-ps2");
    set_item(dir.file("INPUT13.TXT"), "Age of open breeding heifers at the first sale", "233");
    EXPECT_EQ(run_kaldu(dir.path, "results.txt\n").status, 0);
}

// Heifers sold pregnant after the days of a whole pregnancy would be cows that
// have calved: where a share is sold pregnant, the days stop the run; the whole
// length of pregnancy is a sale on the day of calving and runs.
TEST(InputStops, PregnantSaleAfterThePregnancyStops)
{
    const char* days = "Days of pregnancy of heifers sold pregnant and of purchased replacement heifers";
    ScratchDir dir("beef-ps2");
    set_item(dir.file("INPUT13.TXT"), days, "290");
    const RunResult res = run_kaldu(dir.path, "results.txt\n");
    EXPECT_EQ(res.status, 1);
    EXPECT_NE(res.out.find("\nError: in the file INPUT13.TXT, item " + beef_item("INPUT13.TXT", "dprfrep") + " \"" +
                           days + "\": the value 290 is above the length of pregnancy (INPUT03.TXT, item " +
                           beef_item("INPUT03.TXT", "lgpre") +
                           " \"Length of pregnancy\": 285 days); the heifers sold pregnant would have calved "
                           "before their sale.\n"),
              std::string::npos)
        << res.out;
    EXPECT_FALSE(file_exists(dir.file("CHECK")));
    ScratchDir whole("beef-ps2");
    set_item(whole.file("INPUT13.TXT"), days, "285");
    EXPECT_EQ(run_kaldu(whole.path, "results.txt\n").status, 0);
}

// A requirement of a stretch below 0 is an input out of proportion: the
// female calves' gain after their second weighing, which the heifers keep
// after weaning, so far below 0 that the weight they lose would more than
// cover their upkeep. Every build stops, naming the requirement and the pass; a
// loss the model holds (146 kg at the third age) runs.
TEST(InputStops, ARequirementBelowZeroStopsInEveryBuild)
{
    // Female calves that lose weight after their second weighing: the heifers
    // culled before mating need less than nothing, and the stop names the
    // first row of the dump that is below 0, its category and the pass.
    const char* weight = "Weight of female calves at the third age";
    auto message = [](const char* element, const char* value, const char* pass, const char* kind) {
        return std::string("\nError: ") + element + " (category 18, heifers culled before mating) is " + value +
               " " + pass + ", but it is " + kind +
               ", which cannot be below 0.\n"
               "  Some input is out of proportion to the others (a weight, a daily gain, an age, a length of a\n"
               "  stretch, a share past its whole), or the program forms it wrongly from sound inputs.\n"
               "  Check the input parameters and restart the program; where they are within proportion,\n"
               "  report the input files with this message.\n";
    };
    struct Case {
        const char* value;
        std::string message;
    } cases[] = {
        {"3.22587e-08", message("pdis0[18]", "-3582.56", "in the base run", "a requirement")},
        // the base run holds; the pass of the calves' third gain moves it below 0
        {"145", message("fwpdi[18]", "-5.90391", "in the pass of trait 8, not in the base run", "an amount of feed")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ScratchDir dir("beef-ps2");
        set_item(dir.file("INPUT06.TXT"), weight, c.value);
        const RunResult res = run_kaldu(dir.path, "results.txt\n");
        EXPECT_EQ(res.status, 1);
        EXPECT_NE(res.out.find(c.message + closing), std::string::npos) << res.out;
    }
    ScratchDir dir("beef-ps2");
    set_item(dir.file("INPUT06.TXT"), weight, "146");
    EXPECT_EQ(run_kaldu(dir.path, "results.txt\n").status, 0);
}

// Breeding bulls that reach their mature weight by the start of their use
// would shrink after it: the age stops the run naming its item, in system 1
// against the end of the test and the days to the sale (388.92 + 60 days, so
// 400 stops too), in systems 2 and 3 against the age at the start of use; an
// open sale that takes none is computed at whatever age it is written for and
// runs, the other sale taking every open heifer sold.
TEST(InputStops, AgesOfTheBullsAndOfASaleOfNone)
{
    for (const char* age : {"300", "400", "448.9"}) {
        SCOPED_TRACE(age);
        ScratchDir bulls("beef-ps1");
        set_item(bulls.file("INPUT04.TXT"), "Age at which breeding bulls reach their mature weight", age);
        const RunResult res = run_kaldu(bulls.path, "results.txt\n");
        EXPECT_EQ(res.status, 1);
        EXPECT_NE(res.out.find("\nError: in the file INPUT04.TXT, item " + beef_item("INPUT04.TXT", "agebbm") +
                               " \"Age at which breeding bulls reach their mature weight\": the value " + age +
                               " is at or below the age of the bulls at the start of their use (448.916 days: the end "
                               "of the performance test, from the weaning age and the test's start and length in "
                               "INPUT05.TXT, and the days from the end of the test to the sale, INPUT05.TXT, item " +
                               beef_item("INPUT05.TXT", "dtse") +
                               " \"Days from the end of the test to the sale of selected bulls\"); the bulls would "
                               "reach their mature weight before their use begins.\n"),
                  std::string::npos)
            << res.out;
    }
    ScratchDir bought("beef-ps2");
    set_item(bought.file("INPUT04.TXT"), "Age at which breeding bulls reach their mature weight", "400");
    const RunResult res = run_kaldu(bought.path, "results.txt\n");
    EXPECT_EQ(res.status, 1);
    EXPECT_NE(res.out.find("Correct these input parameters in INPUT04.TXT and restart the program.\n\nIn the file "
                           "INPUT04.TXT, item " + beef_item("INPUT04.TXT", "agebbm") +
                           " \"Age at which breeding bulls reach their mature weight\" is 400 days, item " +
                           beef_item("INPUT04.TXT", "agebbse") +
                           " \"Age of a breeding bull at the start of its use\" 450 days.\n"),
              std::string::npos)
        << res.out;
    ScratchDir none("beef-ps2");
    set_item(none.file("INPUT13.TXT"), "Age of open breeding heifers at the first sale", "190");
    set_item(none.file("INPUT13.TXT"), "Open breeding heifers sold at the first sale", "0");
    set_item(none.file("INPUT13.TXT"), "Open breeding heifers sold at the second sale", "1");
    const RunResult runs = run_kaldu(none.path, "results.txt\n");
    EXPECT_EQ(runs.status, 0) << runs.out;
}

// Heifers that all conceive by their second mating season leave none to fail:
// the group of those failing holds none and has no days (not the culling age
// less the weaning age, below 0). The base run holds; the pass of the heifers'
// conception rate raises a rate of 1 past its whole and stops naming the share
// it leaves below 0.
TEST(InputStops, NoHeiferFailingToConceiveHasNoDays)
{
    ScratchDir dir("beef-ps1");
    for (const char* rate : {"Conception rate of heifers in the second mating period",
                             "Conception rate of heifers in the third mating period"})
        set_item(dir.file("INPUT03.TXT"), rate, "1");
    const RunResult res = run_kaldu(dir.path, "results.txt\n");
    EXPECT_EQ(res.status, 1);
    EXPECT_NE(res.out.find("\nError: preg3nmh is -0.00489771 in the pass of trait 12, not in the base run, but it "
                           "is a share or rate, which cannot be below 0.\n"),
              std::string::npos)
        << res.out;
    EXPECT_EQ(res.out.find("d[19]"), std::string::npos) << res.out;
}

// Inputs that no animal, ration or herd has, shares past their whole, and
// items out of proportion to one another, which gave complete runs with
// negative requirements or days, or a stop that named no input: each stops
// with its whole message, naming its file and items.
TEST(InputStops, ValuesNoHerdHasStopNamingTheirItems)
{
    // refused as read: the item and what its values must be
    auto refused = [](const char* file, const char* name, const char* description, const char* value,
                      const char* rule) {
        return std::string("\nError: in the file ") + file + ", item " + beef_item(file, name) + " \"" + description +
               "\": the value " + value + " is not allowed; " + rule + ".\n";
    };
    const char* above = "it must be above 0";
    const char* at_least = "it must be at least 0";
    const char* loss = "the feed eaten is what the losses leave of the feed given, so a loss must be below 100 per cent";
    auto item = [](const char* file, const char* name, const char* description) {
        return std::string(file) + ", item " + beef_item(file, name) + " \"" + description + "\"";
    };
    auto shares = [&](const std::string& head, const std::string& values) {
        return "\nError: " + head + "\nThe values read are " + values + ".\nCorrect them and restart the program.\n";
    };
    auto milk = [](const char* quantity, const std::string& items) {
        return std::string("\nError: ") + quantity + " is inf, not a finite number: it follows from INPUT20.TXT items " +
               items + " and INPUT03.TXT item " + beef_item("INPUT03.TXT", "fat") +
               ", and one of them is out of all proportion. Correct it and restart the program.\n";
    };
    // a requirement of a group below 0, with the inputs it follows from
    auto group = [](const char* quantity, const char* value, const char* who, const std::string& inputs) {
        return std::string("\nError: the requirement ") + quantity + " of the " + who + " is " + value +
               ", below 0, in the base run:\n  it follows from " + inputs +
               ", which are out of proportion to one another.\n  Correct them and restart the program.\n";
    };
    const std::string heifers_finished = "  which must be above 0 for them to reach it.\n"
                                         "  Correct the daily gain after pasture or the slaughter weight in INPUT09.TXT "
                                         "and restart the\n  program.\n";
    const StopCase cases[] = {
        {"a maintenance factor below 0", "beef-ps1", "INPUT03.TXT", "Maintenance factor of dry cows", "-1",
         refused("INPUT03.TXT", "kbd", "Maintenance factor of dry cows", "-1", above)},
        {"a stable maintenance factor of 0", "beef-ps1", "INPUT03.TXT", "Maintenance factor in the stable, tie stall",
         "0", refused("INPUT03.TXT", "ktb", "Maintenance factor in the stable, tie stall", "0", above)},
        {"a ration of no energy", "beef-ps1", "INPUT03.TXT", "Energy density of the cows' pasture ration", "-1",
         refused("INPUT03.TXT", "eds[25]", "Energy density of the cows' pasture ration", "-1", above)},
        {"the bulls' ration of no energy", "beef-ps1", "INPUT04.TXT",
         "Net energy content of the pasture ration of breeding bulls", "-1",
         refused("INPUT04.TXT", "eds[10]", "Net energy content of the pasture ration of breeding bulls", "-1", above)},
        {"bulls losing weight in the test", "beef-ps1", "INPUT05.TXT",
         "Daily gain of young bulls in the performance test", "-1",
         refused("INPUT05.TXT", "adgbbt", "Daily gain of young bulls in the performance test", "-1", at_least)},
        {"castrates losing weight in the stable", "beef-ps2", "INPUT09.TXT", "Daily gain of castrates in the stable",
         "-1", refused("INPUT09.TXT", "dgcxw", "Daily gain of castrates in the stable", "-1", at_least)},
        {"a dressing factor below 0", "beef-ps1", "INPUT08.TXT", "Dressing percentage of fattened bulls culled",
         "-0.95",
         refused("INPUT08.TXT", "kdresb",
                 "Dressing percentage of fattened bulls culled, relative to slaughtered bulls", "-0.95", at_least)},
        {"a standard deviation of weight below 0", "beef-ps1", "INPUT13.TXT",
         "Standard deviation of the weight of heifers at first mating", "-30",
         refused("INPUT13.TXT", "sigmawh", "Standard deviation of the weight of heifers at first mating", "-30",
                 at_least)},
        {"a genetic standard deviation below 0", "beef-ps1", "INPUT35.TXT",
         "Genetic standard deviations of the calving difficulty", "10 -8",
         "\nError: in the file INPUT35.TXT, item 1 \"Genetic standard deviations of the calving difficulty, direct "
         "and maternal\": value 2 of the item is -8, not allowed; each value must be at least 0.\n"},
        {"a decline of the lactation curve below 0", "beef-ps1", "INPUT20.TXT",
         "Lactation curve, decline parameter c, cows calving at 3 years", "-1",
         refused("INPUT20.TXT", "c3", "Lactation curve, decline parameter c, cows calving at 3 years", "-1",
                 at_least)},
        {"all the feed lost in the stable", "beef-ps1", "INPUT03.TXT", "Feed losses in the stable", "100",
         refused("INPUT03.TXT", "loswf", "Feed losses in the stable", "100", loss)},
        {"all the feed lost on pasture", "beef-ps1", "INPUT03.TXT", "Feed losses on pasture", "100",
         refused("INPUT03.TXT", "losfpa", "Feed losses on pasture", "100", loss)},
        {"all the feed lost in fattening", "beef-ps1", "INPUT08.TXT", "Feed losses in fattening", "100",
         refused("INPUT08.TXT", "losff", "Feed losses in fattening", "100", loss)},
        // a curve's rise a thousand times its value: the milk of the calves, whose
        // dams are of every age, comes first; the cows' own milk names its curve
        {"the mature cows' curve rising beyond measure", "beef-ps1", "INPUT20.TXT",
         "Lactation curve, rise parameter b, cows calving at 5 years or more", "590",
         milk("newl[3]", "1, 2, 4, 5, 6, 8, 9, 10 and 12")},
        {"the young cows' curve rising beyond measure", "beef-ps1", "INPUT20.TXT",
         "Lactation curve, rise parameter b, cows calving at 2 years", "542.3",
         milk("newl[3]", "1, 2, 4, 5, 6, 8, 9, 10 and 12")},
        // relations between items
        {"a mature weight of 1 kg", "beef-ps1", "INPUT03.TXT", "Mature weight of cows", "1",
         "\nError: in the file INPUT03.TXT, item " + beef_item("INPUT03.TXT", "mcw") +
             " \"Mature weight of cows\": the value 1 is below INPUT03.TXT, item " +
             beef_item("INPUT03.TXT", "wcacal[1]") +
             " \"Weight of cows after the second calving\" (620 kg); the cows grow from their weight after the second "
             "calving to their mature weight, and would lose weight instead.\n"},
        {"cows after the second calving heavier than mature", "beef-ps1", "INPUT03.TXT",
         "Weight of cows after the second calving", "6.2e8",
         "\nError: in the file INPUT03.TXT, item " + beef_item("INPUT03.TXT", "mcw") +
             " \"Mature weight of cows\": the value 680 is below INPUT03.TXT, item " +
             beef_item("INPUT03.TXT", "wcacal[1]") +
             " \"Weight of cows after the second calving\" (6.2e+08 kg); the cows grow from their weight after the "
             "second calving to their mature weight, and would lose weight instead.\n"},
        {"cows after the second calving lighter than after the first", "beef-ps3", "INPUT14.TXT",
         "Weight of cows after the second calving", "1",
         "\nError: in the file INPUT14.TXT, item " + beef_item("INPUT14.TXT", "wcacal[1]") +
             " \"Weight of cows after the second calving\": the value 1 is below INPUT14.TXT, item " +
             beef_item("INPUT14.TXT", "wcacal[0]") +
             " \"Weight of cows after the first calving\" (580 kg); the cows grow from their weight after the first "
             "calving to that after the second, and would lose weight instead.\n"},
        {"a purchased female of 1 kg after calving", "beef-ps3", "INPUT14.TXT", "Weight of cows after the first calving",
         "1",
         group("ne[20]", "-4599.11", "purchased females from purchase to calving",
               "INPUT14.TXT items " + beef_item("INPUT14.TXT", "agefrep") + ", " + beef_item("INPUT14.TXT", "wfrep") +
                   ", " + beef_item("INPUT14.TXT", "dprfrep") + ", " + beef_item("INPUT14.TXT", "agecal") + " and " +
                   beef_item("INPUT14.TXT", "wcacal[0]") + " and INPUT03.TXT items " +
                   beef_item("INPUT03.TXT", "lgpre") + " and " + beef_item("INPUT03.TXT", "ktf"))},
        {"the third weighing before the second", "beef-ps1", "INPUT06.TXT", "Third age of weighing", "1",
         "\nError: in the file INPUT06.TXT, item " + beef_item("INPUT06.TXT", "con_3") +
             " \"Third age of weighing\": the value 1 is below INPUT06.TXT, item " + beef_item("INPUT06.TXT", "con_2") +
             " \"Second age of weighing\" (200 days); the calves are weighed at the three ages in their order.\n"},
        {"male calves of 1 kg at the third age", "beef-ps1", "INPUT06.TXT", "Weight of male calves at the third age",
         "1",
         group("pditb", "-4340.93", "young bulls before the performance test",
               "INPUT06.TXT items " + beef_item("INPUT06.TXT", "con_2") + ", " + beef_item("INPUT06.TXT", "w2conm") +
                   ", " + beef_item("INPUT06.TXT", "con_3") + " and " + beef_item("INPUT06.TXT", "w3conm") +
                   " and INPUT03.TXT items " + beef_item("INPUT03.TXT", "ktb") + " and " +
                   beef_item("INPUT03.TXT", "ktf"))},
        {"bulls used for an instant", "beef-ps1", "INPUT04.TXT", "Years of use of a breeding bull", "3e-6",
         group("pdibbs", "-44526.7", "breeding bulls over their use",
               "INPUT04.TXT items " + beef_item("INPUT04.TXT", "lifebb") + " and " +
                   beef_item("INPUT04.TXT", "agebbm") + " and INPUT03.TXT items " + beef_item("INPUT03.TXT", "mcw") +
                   " and " + beef_item("INPUT03.TXT", "ktp"))},
        {"no upkeep on pasture", "beef-ps1", "INPUT03.TXT", "Maintenance factor on pasture", "1e-37",
         group("nebbs", "-1606.01", "breeding bulls over their use",
               "INPUT04.TXT items " + beef_item("INPUT04.TXT", "lifebb") + " and " +
                   beef_item("INPUT04.TXT", "agebbm") + " and INPUT03.TXT items " + beef_item("INPUT03.TXT", "mcw") +
                   " and " + beef_item("INPUT03.TXT", "ktp"))},
        {"no finishing of the heifers after pasture", "beef-ps2", "INPUT09.TXT",
         "Daily gain of fattened heifers in the finishing period after pasture", "0",
         "\nError: the heifers fattened with pasture would be finished after pasture in inf days, that\n"
         "  is never: they weigh 520.347 kg at the end of pasture, below their slaughter weight\n"
         "  (560 kg), and gain 0 kg a day after pasture (" +
             item("INPUT09.TXT", "dgfxas", "Daily gain of fattened heifers in the finishing period after pasture") +
             "),\n" + heifers_finished},
        {"no finishing of the castrates after pasture", "beef-ps2", "INPUT09.TXT",
         "Daily gain of castrates in the finishing period after pasture", "0",
         "\nError: the castrates fattened with pasture would be finished after pasture in inf days, that\n"
         "  is never: they weigh 588.23 kg at the end of pasture, below their slaughter weight\n"
         "  (650 kg), and gain 0 kg a day after pasture (" +
             item("INPUT09.TXT", "dgcxas", "Daily gain of castrates in the finishing period after pasture") + "),\n" +
             heifers_finished},
        // shares past their whole
        {"difficult calvings of more than every female calf", "beef-ps1", "INPUT02.TXT",
         "Share of female calves born in calving-difficulty class 2", "0.95 0.08 0.06 0.06 0.06 0.06 0.06 0.06",
         shares("the shares of female calves born in calving-difficulty classes 2 and above in cycle 1 (value 1 of "
                "each item) must add up to at most 1: class 1, the calvings without difficulty, takes what they "
                "leave, and would be below 0.",
                "0.95 (" +
                    item("INPUT02.TXT", "dysff[1]",
                         "Share of female calves born in calving-difficulty class 2 (slight assistance)") +
                    "), 0.06 (" +
                    item("INPUT02.TXT", "dysff[2]",
                         "Share of female calves born in calving-difficulty class 3 (hard pull)") +
                    ") and 0.02 (" +
                    item("INPUT02.TXT", "dysff[3]",
                         "Share of female calves born in calving-difficulty class 4 (caesarean section)") +
                    "); their sum is 1.03")},
        {"every calving aborted", "beef-ps1", "INPUT02.TXT", "Share of abortions per calving",
         "0.95 0.01 0.01 0.01 0.01 0.01 0.01 0.01",
         shares("the shares of abortions and of stillborn calves in a difficult calving in cycle 1 (value 1 of "
                "each item) must add up to at most 1: the calves born alive are what they leave, and would be fewer "
                "than none.",
                "0.95 (" + item("INPUT02.TXT", "ab", "Share of abortions per calving") + ") and 0.1 (" +
                    item("INPUT02.TXT", "stcd", "Share of stillborn calves after a difficult calving") +
                    "); their sum is 1.05")},
        {"every fattened heifer dead", "beef-ps1", "INPUT10.TXT", "Fattened heifers dead", "1",
         shares("the shares of the fattened heifers dead and culled must add up to at most 1: the animals "
                "slaughtered are what they leave, and would be fewer than none.",
                "1 (" + item("INPUT10.TXT", "dfcf", "Fattened heifers dead") + ") and 0.03 (" +
                    item("INPUT10.TXT", "nfcf", "Fattened heifers culled before reaching slaughter weight") +
                    "); their sum is 1.03")},
        {"every castrate culled", "beef-ps2", "INPUT09.TXT", "Castrates culled before reaching slaughter weight", "1",
         shares("the shares of the fattened castrates dead and culled must add up to at most 1: the animals "
                "slaughtered are what they leave, and would be fewer than none.",
                "0.015 (" + item("INPUT09.TXT", "dccf", "Castrates dead") + ") and 1 (" +
                    item("INPUT09.TXT", "nccf", "Castrates culled before reaching slaughter weight") +
                    "); their sum is 1.015")},
        {"nearly every rearing heifer lost", "beef-ps1", "INPUT13.TXT", "Rearing heifers lost", "0.9999999",
         shares("the shares of the rearing heifers lost and culled before mating must add up to less than 1: the "
                "heifers reared to their first mating are what they leave, and there would be none or fewer than "
                "none.",
                "1 (" + item("INPUT13.TXT", "dfrp", "Rearing heifers lost") + ") and 0.05 (" +
                    item("INPUT13.TXT", "sfrp", "Rearing heifers culled before mating") + "); their sum is 1.05")},
        {"open heifers' sales short of their whole", "beef-ps1", "INPUT13.TXT",
         "Open breeding heifers sold at the first sale", "1e-7",
         shares("the shares of the open heifers sold at the first and at the second sale must add up to 1: "
                "together they are every open heifer sold, and the model takes the heifers' mean age at sale as the "
                "ages of the two sales weighted by them.",
                "1e-07 (" + item("INPUT13.TXT", "nphsold1", "Open breeding heifers sold at the first sale") +
                    ") and 0.4 (" + item("INPUT13.TXT", "nphsold2", "Open breeding heifers sold at the second sale") +
                    "); their sum is 0.4")},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir(c.set);
        run_stop_case(c, dir);
    }
}

// A female bought open (the value 0 that the item's description gives) whose
// first calving comes less than a length of pregnancy after her purchase, as in
// beef-ps3 (bought at 745 days, calving at 880, a pregnancy of 285 days): she is
// mated on the day of purchase and calves a pregnancy later, and those that fail
// to conceive are culled the days of item 4 after it, so no day count is below 0.
TEST(InputStops, AFemaleBoughtOpenIsMatedAtHerPurchase)
{
    ScratchDir dir("beef-ps3");
    set_item(dir.file("INPUT14.TXT"), "Days of pregnancy of a replacement female at purchase", "0");
    const RunResult res = run_kaldu(dir.path, "results.txt\n");
    ASSERT_EQ(res.status, 0) << res.out;
    const auto v = dump_values(read_file(dir.file("CHECK")));
    const double lgpre = std::stod(item_value(dir.file("INPUT03.TXT"), "Length of pregnancy"));
    const double dayshc = std::stod(item_value(dir.file("INPUT14.TXT"), "Days from mating to the culling"));
    EXPECT_EQ(at(v, "d[20]"), lgpre);
    EXPECT_EQ(at(v, "d[19]"), dayshc);
    EXPECT_EQ(at(v, "ds[19]") + at(v, "dw[19]"), dayshc);
    for (const char* name : {"ne[19]", "pdi[19]", "ne[20]", "pdi[20]", "nepc[20]", "ds[20]", "dw[20]"})
        EXPECT_GT(at(v, name), 0.0) << name;
}
