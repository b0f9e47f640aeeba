// The dairy program's frame: start-up, PARAD.TXT with its option checks, the
// sizes derived from the options, the results file's name and the closing lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "dairy/run.h"
#include "dairy/dairy_testutil.h"
#include "testutil.h"

using namespace testutil;
namespace fs = std::filesystem;

namespace {

// The tests join this banner, the prompt and the first progress line into one expected start, so
// any output printed between them makes the comparison fail.
const std::string banner = "\n\n\nRunning KALMI 1.0 (2026)\n";
const std::string prompt = "Please enter the name of the file for writing results\n";

// Replaces the run time, which differs from run to run, by "#" so that the closing lines can be
// compared as fixed text. The pattern asks for exactly six decimals: a time printed in another
// format stays unmasked and fails the comparison.
std::string mask_time(const std::string& out)
{
    static const std::regex t("The program needed [0-9]+\\.[0-9]{6} seconds\\.");
    return std::regex_replace(out, t, "The program needed # seconds.");
}

bool starts_with(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
// The size test must come first: with s shorter than p the unsigned difference would wrap round
// and compare would throw. starts_with needs no such test, since compare just takes the shorter
// text and finds it unequal.
bool ends_with(const std::string& s, const std::string& p)
{
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// PARAD.TXT of the set in dir with option k (1 .. 24) set to value.
void set_option(const ScratchDir& dir, int k, const std::string& value) { set_dairy_option(dir, k, value); }

// The description of option k (1 .. 24) in PARAD.TXT of the set in dir (the line after its
// value) as a message gives it: a long one cut to 97 characters and "...".
std::string option_description(const ScratchDir& dir, int k)
{
    std::istringstream in(read_file(dir.file("PARAD.TXT")));
    std::string line;
    for (int i = 0; std::getline(in, line); ++i)
        if (i == 2 * k) {
            // Takes the text between the first character, the opening quote, and the last quote of
            // the line, so quotes inside the description survive. Exactly 100 characters stay
            // whole; 101 become 97 and the dots, again 100.
            std::string d = line.substr(1, line.rfind('"') - 1);
            return d.size() > 100 ? d.substr(0, 97) + "..." : d;
        }
    return "";
}

// Runs start-up and the system-variable stage in-process in dir.
struct Frame {
    // The run stays with the Frame after the constructor, so a test can read the record that the
    // two stages filled.
    std::unique_ptr<kalmi::Run> run = std::make_unique<kalmi::Run>();
    bool stopped = false;
    std::string console;

    // Does all the work on construction. The checks on chdir are EXPECT and not ASSERT, because a
    // fatal assertion returns from its function in a way that a constructor does not allow.
    explicit Frame(const ScratchDir& dir)
    {
        std::string here = fs::current_path().string();
        EXPECT_EQ(::chdir(dir.path.c_str()), 0);
        char name[] = "res.txt\n";
        FILE* in = fmemopen(name, sizeof name - 1, "r");
        testing::internal::CaptureStdout();
        try {
            kalmi::startup(*run, in);
            kalmi::system_variables(*run);
        } catch (const common::Stop&) {
            stopped = true;
        }
        // Collected on both paths, so that a test which did not expect a stop can print the
        // program's message.
        console = testing::internal::GetCapturedStdout();
        std::fclose(in);
        // The results file may not have been opened when start-up stops, hence the test; the
        // pointer is then cleared because the run lives on and must not keep a closed file.
        if (run->out)
            std::fclose(run->out);
        run->out = nullptr;
        common::close_input(run->lab);
        EXPECT_EQ(::chdir(here.c_str()), 0);
    }
};

// Holds "#" in place of the time, so it matches only output that went through mask_time, and names
// res.txt, so the run must have been given that name.
const std::string closing_lines = "\nThank you for using program KALMI.\n"
                                  "The results are in the file res.txt.\n"
                                  "The values of all variables are in the file CHECKD.\n"
                                  "The program needed # seconds.\n\n";

// Checks both ends of the console output and the head of the results file of one whole run, with
// the stages between them left to other tests.
TEST(DairyFrame, CompleteRunOfTheFrame)
{
    ScratchDir dir("dairy-pure");
    RunResult r = run_kalmi(dir.path, "res.txt\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(starts_with(r.out, banner + prompt + "Reading data from PARAD.TXT\n")) << r.out;
    EXPECT_TRUE(ends_with(mask_time(r.out), closing_lines)) << r.out;
    std::string res = read_file(dir.file("res.txt"));
    // Label text 1, the title, the 24 echoed options each on a line of its own, label text 2.
    EXPECT_TRUE(starts_with(res, "KALMI - bio-economic model of a dairy herd: results\n\nOptions of the run (PARAD.TXT):\n"
                                 "Dairy herd, pure-bred Holstein type, about 8,500 kg milk per lactation\n"
                                 "Cross-breeding with beef sires (0 no, 1 yes):  0\n"))
        << res.substr(0, 400);
    // The last option and the heading of the input data are searched as one text, which shows that
    // nothing is written between the echo and the first results.
    EXPECT_NE(res.find("\nEconomic value of residual feed intake of cows (0 no, 1 yes):  0\n\n\n\nRESULTS OF THE INPUT DATA\n"),
              std::string::npos)
        << res.substr(0, 3000);
}

TEST(DairyFrame, OptionChecksInTheirOrder)
{
    const std::string head = "\nSomething is going wrong with your parameters in PARAD.TXT.\n";
    struct Case {
        std::vector<std::pair<const char*, const char*>> options; // option name, value
        // Only the beginning of the message after the common heading; the cases that share a first
        // line are told apart by the number of the economic-value option in the second.
        std::string second_line;
        // the end of the message, the system's text or the line after it: on the
        // console, and of the results file's stop line
        const char* console_end = "Correct the error and restart the program.\n\n\n";
        // One newline where the console text ends in three: the stop line in the results file does
        // not carry the blank lines that close the console message.
        const char* results_end = "Correct the error and restart the program.\n";
    };
    // Each case changes only the options it lists and keeps the rest of dairy-pure. The last one
    // starts from cb 1, ewopt 1 and gene_flow 3, a combination that SizesFromTheOptions shows to
    // be accepted, so that gstd is what gets refused.
    const std::vector<Case> cases = {
        {{{"cb", "0"}, {"gene_flow", "3"}, {"ewopt", "1"}}, "When you state that there is no cross-breeding in the system,\n"},
        {{{"cb", "1"}, {"ewopt", "0"}}, "When you state that there is cross-breeding in the system,\n"},
        {{{"cb", "1"}, {"ewopt", "1"}, {"gene_flow", "1"}}, "When there is cross-breeding in the system and the option for\n"
                                           "the calculation of economic values is 1, then"},
        {{{"cb", "1"}, {"ewopt", "2"}, {"gene_flow", "3"}}, "When there is cross-breeding in the system and the option for\n"
                                           "the calculation of economic values is 2, then"},
        {{{"cb", "0"}, {"ewopt", "2"}}, "You intend to calculate the economic weights for a pure-bred system.\n"},
        {{{"cb", "1"}, {"ewopt", "1"}, {"gene_flow", "3"}, {"gstd", "3"}, {"utifemcr", "3"}},
         "The option for Genetic standard deviation of the traits is in \n"
         "contradiction with other parameter values in  PARAD.TXT.\n"
         "You can only use values 1 or 2.\n"
         "Correct the error and restart the program.\n\n"
         "In the file PARAD.TXT, option " + std::to_string(dairy_option("gstd")) + " \"", "it must be 1 or 2.\n\n",
         "it must be 1 or 2.\n"},
    };
    for (const Case& c : cases) {
        // A new copy of the set for each case, or the options of one case would still be in
        // PARAD.TXT for the next.
        ScratchDir dir("dairy-pure");
        for (const auto& [k, v] : c.options)
            set_option(dir, dairy_option(k), v);
        RunResult r = run_kalmi(dir.path, "res.txt\n");
        EXPECT_EQ(r.status, 1);
        std::string expect_start = banner + prompt + "Reading data from PARAD.TXT\n" + head + c.second_line;
        EXPECT_TRUE(starts_with(r.out, expect_start)) << r.out;
        EXPECT_TRUE(ends_with(r.out, c.console_end)) << r.out;
        // The results file holds label text 1, the title and the 24 options, then only the line
        // that says the run stopped.
        std::string res = read_file(dir.file("res.txt"));
        auto stop_line = res.find("\n\nThe run stopped before its end: Something is going wrong with your parameters");
        ASSERT_NE(stop_line, std::string::npos) << res;
        // The last of the 24 options is 0 in dairy-pure and no case changes it, so this ending
        // shows that the echo was complete before the checks stopped the run.
        EXPECT_TRUE(ends_with(res.substr(0, stop_line), ":  0\n")) << res;
        EXPECT_TRUE(ends_with(res, c.results_end)) << res;
        EXPECT_EQ(res.find("2. Input data"), std::string::npos);
    }
}

TEST(DairyFrame, SizesFromTheOptions)
{
    struct Case {
        int cb, ewopt, gene_flow, LL;
        int ja, jb, TT, CC, CT, i4;
    };
    // In these rows TT is 6 LL - 2, CC is TT + 24 and CT is CC + 24: ten cycles give 58, 82 and
    // 106. i4 is one past CC without cross-breeding and one past CT with it, so 83 and 107 for the
    // same LL.
    const std::vector<Case> cases = {
        {0, 0, 1, 10, 0, 0, 58, 82, 106, 83},
        {1, 1, 3, 10, 1, 1, 58, 82, 106, 107},
        {1, 2, 1, 15, 0, 1, 88, 112, 136, 137},
        {0, 0, 2, 4, 0, 0, 22, 46, 70, 47},
    };
    for (const Case& c : cases) {
        ScratchDir dir("dairy-pure");
        set_option(dir, dairy_option("cb"), std::to_string(c.cb));
        set_option(dir, dairy_option("ewopt"), std::to_string(c.ewopt));
        set_option(dir, dairy_option("gene_flow"), std::to_string(c.gene_flow));
        set_option(dir, dairy_option("LL"), std::to_string(c.LL));
        Frame f(dir);
        // The sizes mean nothing after a stop, so the test ends here and shows the console.
        ASSERT_FALSE(f.stopped) << f.console;
        const kalmi::Record& r = f.run->r;
        EXPECT_EQ(r.ja, c.ja);
        EXPECT_EQ(r.jb, c.jb);
        EXPECT_EQ(r.TT, c.TT);
        EXPECT_EQ(r.CC, c.CC);
        EXPECT_EQ(r.CT, c.CT);
        EXPECT_EQ(r.i4, c.i4);
        EXPECT_EQ(r.prodsys, 4);
    }
}

TEST(DairyFrame, CrossBredCastratesOfAPureBredHerdAreDropped)
{
    ScratchDir dir("dairy-pure");
    set_option(dir, dairy_option("cast[1]"), "1");
    Frame f(dir);
    ASSERT_FALSE(f.stopped) << f.console;
    // The record holds 0 although the file says 1, while the results file below still echoes the 1
    // that was read. Both are checked, so a change that resets the option before the echo fails
    // here.
    EXPECT_EQ(f.run->r.cast[1], 0);
    std::string res = read_file(dir.file("res.txt"));
    EXPECT_NE(res.find("\nCross-bred male calves fattened as castrates (0 no, 1 yes):  1\n"), std::string::npos);
}

TEST(DairyFrame, OptionsOutsideTheirValuesAreRefused)
{
    // Every option, one below and one above the values its table accepts, in a
    // cross-bred herd with both groups' values and dairy sires: there no value
    // outside the ranges meets one of the six combination checks (ewopt 3 among
    // them), so each is refused by its range.
    const std::vector<std::pair<const char*, int>> herd = {{"cb", 1}, {"ewopt", 2}, {"gene_flow", 1}};
    for (const ListedOption& o : listed_options("kalmi")) {
        // Relies on the listed values being in ascending order, so that the first and last are the
        // limits that the message names.
        const int lo = o.values.front(), hi = o.values.back();
        for (int value : {lo - 1, hi + 1}) {
            ScratchDir dir("dairy-pure");
            for (const auto& [k, v] : herd)
                set_option(dir, dairy_option(k), std::to_string(v));
            // Written after the herd's options, so that it replaces the herd's value when the
            // option under test is cb, ewopt or gene_flow itself.
            set_option(dir, o.number, std::to_string(value));
            RunResult r = run_kalmi(dir.path, "res.txt\n");
            EXPECT_EQ(r.status, 1) << o.name << " " << value;
            const std::string msg = "\nError: in the file PARAD.TXT, option " + std::to_string(o.number) + " \"" +
                                    option_description(dir, o.number) + "\" is " + std::to_string(value) +
                                    "; allowed are " + std::to_string(lo) + " to " + std::to_string(hi) + ".\n\n";
            EXPECT_TRUE(ends_with(r.out, msg)) << r.out;
        }
    }
}

TEST(DairyFrame, BrokenFilesAndNamesStopWithAMessage)
{
    {
        ScratchDir dir("dairy-pure");
        std::string p = read_file(dir.file("PARAD.TXT"));
        // Half of the file ends before all options are read. Only the file's name is looked for,
        // since the wording depends on where the cut falls.
        write_file(dir.file("PARAD.TXT"), p.substr(0, p.size() / 2));
        RunResult r = run_kalmi(dir.path, "res.txt\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find("PARAD.TXT"), std::string::npos) << r.out;
    }
    {
        ScratchDir dir("dairy-pure");
        fs::remove(dir.file("TEXTD_OUT.TXT"));
        RunResult r = run_kalmi(dir.path, "res.txt\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find("TEXTD_OUT.TXT"), std::string::npos) << r.out;
        // The missing label file must stop the run before the results file is created, so no empty
        // res.txt is left behind.
        EXPECT_FALSE(file_exists(dir.file("res.txt")));
    }
    {
        ScratchDir dir("dairy-pure");
        RunResult r = run_kalmi(dir.path, std::string(200, 'a') + "\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find("longer than 127 characters"), std::string::npos) << r.out;
    }
    {
        ScratchDir dir("dairy-pure");
        // Kept to compare afterwards: opening the results file under this name would overwrite the
        // options, so the refusal has to come before any file is opened for writing.
        std::string before = read_file(dir.file("PARAD.TXT"));
        RunResult r = run_kalmi(dir.path, "PARAD.TXT\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find("cannot be PARAD.TXT"), std::string::npos) << r.out;
        EXPECT_EQ(read_file(dir.file("PARAD.TXT")), before);
    }
}

} // namespace
