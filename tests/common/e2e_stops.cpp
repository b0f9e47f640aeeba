// What a stop leaves behind, in both programs: every kind of stop ends the
// results file with its own message, and a run that stops early (on its label
// file, the results name, the system-variable file or an option check) leaves
// no dump of an earlier run behind and changes no input.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "testutil.h"

using namespace testutil;
namespace fs = std::filesystem;

namespace {

const char* const stopped = "The run stopped before its end: ";

} // namespace

// One reproduction of each kind of stop: its message, in one line, ends the
// results file, as it stands on the console.
TEST(Stops, EveryKindOfStopEndsTheResultsFileWithItsMessage)
{
    struct Case {
        const char* kind;
        Program program;
        const char* set;
        std::function<void(const ScratchDir&)> change;
        std::string message; // the end of the results file, after "The run stopped before its end: "
        long limit = 0;
    };
    // A file-size limit between the sizes of a complete run's results file and CHECK.
    long limit = 0;
    {
        ScratchDir dir("beef-ps1");
        ASSERT_EQ(run_program(beef_program, dir.path, "results.txt\n").status, 0);
        const long results = static_cast<long>(fs::file_size(dir.file("results.txt")));
        const long check = static_cast<long>(fs::file_size(dir.file("CHECK")));
        ASSERT_LT(results + 4096, check);
        limit = (results + check) / 2;
    }
    const Case cases[] = {
        {"option check", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_option(d.file("PARAD.TXT"), 12, "3"); },
         "Something is going wrong with your parameters in PARAD.TXT. When you state that there is no "
         "cross-breeding in the system, you cannot calculate the economic weight for beef sires. Therefore, the "
         "option for the selection group for which gene flow is calculated cannot be 3. Correct the error and "
         "restart the program."},
        {"option check", beef_program, "beef-ps1", [](const ScratchDir& d) { set_option(d.file("PARA.TXT"), 10, "21"); },
         "Something is going wrong. The number of lactions (reproductive cycles) is not in the range it should be. "
         "Correct the value in PARA.TXT and restart the program."},
        {"option range", beef_program, "beef-ps1", [](const ScratchDir& d) { set_option(d.file("PARA.TXT"), 3, "3"); },
         "Error: in the file PARA.TXT, option 3 \"Housing (1 tie stall, 2 loose housing)\" is 3; allowed are 1 to 2."},
        {"input value check", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT03.TXT"), "Yearly discount rate", "2"); },
         "Error: in the file INPUT03.TXT, item 84 \"Yearly discount rate\": the value 2 is outside the allowed range "
         "0 to 1."},
        {"value that is no number", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_option(d.file("PARAD.TXT"), 15, "x"); },
         "Error: in the file PARAD.TXT, option 15"},
        {"file missing", dairy_program, "dairy-pure", [](const ScratchDir& d) { fs::remove(d.file("INPUT22.TXT")); },
         "Error: the file INPUT22.TXT cannot be opened for reading."},
        {"short file", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             std::string t = read_file(d.file("INPUT04.TXT"));
             write_file(d.file("INPUT04.TXT"), t.substr(0, t.size() / 2));
         },
         "Error: the file INPUT04.TXT ends before"},
        {"model-pass check", dairy_program, "dairy-pure",
         [](const ScratchDir& d) {
             set_item(d.file("INPUT11.TXT"), "Daily gain of cows in the first reproductive cycle", "5");
         },
         "One of your input parameters is wrong. Decrease the parameter Average daily gain of cows in 1st "
         "reproduction"},
        {"model-pass check", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT03.TXT"), "Weight of cows after the second calving", "300"); },
         "Something is going wrong. The following input parameter is wrong: - Weight of cows after 2nd calving"},
        {"stretch of days", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_item(d.file("INPUT15.TXT"), "Age of female calves at sale", "90000 21"); },
         "Error: the model would follow an animal over 90000 days; an age, weight, daily gain or date in the input "
         "files is out of all proportion. Correct it and restart the program."},
        {"stretch of days", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT05.TXT"), "Length of the performance test", "90000"); },
         "Error: the model would follow an animal over"},
        // CHECK is larger than the results file: only the dump's write fails.
        {"write failure", beef_program, "beef-ps1", nullptr, "Error: the file CHECK could not be written completely.",
         limit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " in " + c.set);
        ScratchDir dir(c.set);
        if (c.change)
            c.change(dir);
        RunResult res = run_program(c.program, dir.path, "results.txt\n", c.limit);
        EXPECT_EQ(res.status, 1) << res.out;
        const std::string last = last_line(read_file(dir.file("results.txt")));
        EXPECT_EQ(last.rfind(stopped + c.message, 0), 0u) << last;
        EXPECT_FALSE(contains(last, "see the message on the console")) << last;
        // The same message stands on the console, line breaks aside.
        const std::string first = c.message.substr(0, c.message.find(' ', 20));
        EXPECT_TRUE(contains(res.out, first)) << res.out;
        // A run stopped before the end of its passes writes no report.
        if (!c.limit) {
            EXPECT_FALSE(contains(res.out, "Writing results to output file")) << res.out;
        }
    }
}

// A run that stops before it writes anything but its results file leaves no
// dump of an earlier run, nor, in production system 3 once the program knows it,
// the transfer files of an earlier beef run; the inputs stay as they were.
TEST(Stops, AnEarlyStopLeavesNoDumpOfAnEarlierRun)
{
    struct Case {
        const char* what;
        Program program;
        const char* set;
        std::function<void(const ScratchDir&)> change;
        std::string answer;  // typed at the prompt
        std::string message; // a part of the console
        std::vector<std::string> kept = {}; // an earlier run's outputs that stay
    };
    const std::vector<std::string> dairy_dumps = {"CHECKDhelp", "CHECKD"};
    const std::vector<std::string> beef_outputs = {"CHECK", "T.TXT", "FROM1_3.TXT"};
    const Case cases[] = {
        {"an option that is no number", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_option(d.file("PARAD.TXT"), 15, "x"); }, "results.txt",
         "PARAD.TXT, option 15"},
        {"a failed option check", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_option(d.file("PARAD.TXT"), 12, "3"); }, "results.txt",
         "you cannot calculate the economic weight for beef sires."},
        {"an option out of range", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_option(d.file("PARAD.TXT"), 2, "3"); }, "results.txt", "allowed are 1 to 2"},
        {"the results name of an input", dairy_program, "dairy-pure", nullptr, "PARAD.TXT",
         "the results file cannot be PARAD.TXT"},
        {"the results name of a dump", dairy_program, "dairy-pure", nullptr, "CHECKD",
         "the results file cannot be CHECKD"},
        {"no results name", dairy_program, "dairy-pure", nullptr, "", "no name was given"},
        {"no label file", dairy_program, "dairy-pure", [](const ScratchDir& d) { fs::remove(d.file("TEXTD_OUT.TXT")); },
         "results.txt", "TEXTD_OUT.TXT cannot be opened"},
        {"no system-variable file", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { fs::remove(d.file("PARAD.TXT")); }, "results.txt", "PARAD.TXT cannot be opened"},
        // Production system 3 is known once PARA.TXT is read: the transfer files go too.
        {"the cycles out of range", beef_program, "beef-ps3",
         [](const ScratchDir& d) { set_option(d.file("PARA.TXT"), 10, "3"); }, "results.txt",
         "The number of lactions (reproductive cycles) is not in the range"},
        {"an option out of range", beef_program, "beef-ps3",
         [](const ScratchDir& d) { set_option(d.file("PARA.TXT"), 2, "5"); }, "results.txt", "allowed are 0 to 2"},
        // Before PARA.TXT is read the production system is not known: the beef
        // program's transfer files, read by the dairy program, stay.
        {"an option that is no number", beef_program, "beef-ps3",
         [](const ScratchDir& d) { set_option(d.file("PARA.TXT"), 5, "x"); }, "results.txt", "PARA.TXT, option 5",
         {"T.TXT", "FROM1_3.TXT"}},
        {"the results name of an input", beef_program, "beef-ps3", nullptr, "PARA.TXT",
         "the results file cannot be PARA.TXT", {"T.TXT", "FROM1_3.TXT"}},
        {"the results name of the dump", beef_program, "beef-ps3", nullptr, "CHECK", "the results file cannot be CHECK",
         {"T.TXT", "FROM1_3.TXT"}},
        {"no label file", beef_program, "beef-ps3", [](const ScratchDir& d) { fs::remove(d.file("TEXT_OUT.TXT")); },
         "results.txt", "TEXT_OUT.TXT cannot be opened", {"T.TXT", "FROM1_3.TXT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " in " + c.set);
        ScratchDir dir(c.set);
        const auto& outputs = c.program == beef_program ? beef_outputs : dairy_dumps;
        for (const std::string& f : outputs)
            write_file(dir.file(f), "an earlier run's " + f + "\n");
        if (c.change)
            c.change(dir);
        const auto before = snapshot(dir.path);
        RunResult res = run_program(c.program, dir.path, c.answer + "\n");
        EXPECT_EQ(res.status, 1) << res.out;
        EXPECT_TRUE(contains(res.out, c.message)) << res.out;
        for (const std::string& f : outputs) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), f) != c.kept.end();
            EXPECT_EQ(file_exists(dir.file(f)), kept) << f;
        }
        // Apart from the outputs removed and a results file, every file is as it was.
        auto after = snapshot(dir.path);
        auto expected = before;
        for (const std::string& f : outputs)
            if (std::find(c.kept.begin(), c.kept.end(), f) == c.kept.end())
                expected.erase(f);
        after.erase("results.txt");
        expected.erase("results.txt");
        EXPECT_EQ(after, expected);
        // The closing lines name no dump.
        EXPECT_FALSE(contains(res.out, "are in the file CHECK")) << res.out;
        EXPECT_FALSE(contains(res.out, "results are in the file CHECK")) << res.out;
        if (file_exists(dir.file("results.txt"))) {
            EXPECT_EQ(last_line(read_file(dir.file("results.txt"))).rfind(stopped, 0), 0u);
        }
    }
}
