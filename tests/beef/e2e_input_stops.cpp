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

} // namespace

TEST(InputStops, MessagesOfTheChecksOnTheUseOfTheCalves)
{
    struct Case {
        const char* name;
        const char* set;
        const char* file;
        const char* description;
        const char* value;
        std::string message;
    } cases[] = {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir(c.set);
        set_item(dir.file(c.file), c.description, c.value);
        RunResult res = run_kaldu(dir.path, "results.txt\n");
        EXPECT_EQ(res.status, 1);
        EXPECT_NE(res.out.find(c.message + closing), std::string::npos) << res.out;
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
