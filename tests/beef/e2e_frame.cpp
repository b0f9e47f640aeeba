// The beef program end to end, as far as its frame decides: start-up, the
// system-variable file, the results file's name and the closing lines.
// Only the beginning of the results file and of the console, and the
// console's end, are checked where a run goes on into the later stages.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/stop.h"
#include "testutil.h"

using namespace testutil;
namespace fs = std::filesystem;

namespace {

const std::string banner = "\n\n\nRunning KALDU 1.0 (2026)\n";
const std::string prompt = "Please enter the name of the file for writing results\n";

// The closing lines; CHECK is named only by a run that wrote it.
std::string closing(const std::string& name, bool check = true)
{
    return "\nThank you for using the program KALDU.\n"
           "The results are in the file " +
           name + ".\n" + (check ? "Some preliminary results are in the file CHECK.\n" : "") +
           "The program needed ###### seconds.\n\n\n";
}

// The last line of a results file after a stop with this message.
std::string stopped(const std::string& message)
{
    return "\n\nThe run stopped before its end: " + common::one_line(message) + "\n";
}

// The run time is the one part of the console that changes from run to run;
// its field is six characters wide.
std::string mask_time(const std::string& out)
{
    static const std::regex t("The program needed [ 0-9]{2}[0-9]\\.[0-9]{2} seconds\\.");
    return std::regex_replace(out, t, "The program needed ###### seconds.");
}

bool starts_with(const std::string& s, const std::string& p)
{
    return s.compare(0, p.size(), p) == 0;
}

bool ends_with(const std::string& s, const std::string& p)
{
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

std::set<std::string> listing(const std::string& dir)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

// A small label file: text 1 ends with a line break, text 2 starts with two.
const std::string labels = "\"Results of a test run\n\"\n\"\nInput data\n==========\n\"\n\"Label text 3\"\n";
const std::string label1 = "Results of a test run\n";
const std::string label2 = "\n\nInput data\n==========\n";

const char* const option_text[14] = {"Production system", "Fattening", "Housing", "Maturity",
                                     "Lactation curve", "Dry matter intake", "Mating of heifers",
                                     "Mating of cows", "Start of gene flow", "Reproductive cycles",
                                     "Genetic standard deviations", "RFI heifers", "RFI fattening",
                                     "RFI cows"};

using Options = std::vector<int>;
const Options valid = {1, 1, 1, 2, 1, 1, 1, 1, 1, 8, 2, 0, 0, 0};

// PARA.TXT with each value on its own line and the description on the next
// (the first n entries only, and text in place of the value of entry bad).
std::string para(const Options& v, int n = 14, int bad = 0)
{
    std::string s = "\"Test options\"\n";
    for (int i = 0; i < n; ++i)
        s += (i + 1 == bad ? std::string("x") : std::to_string(v[i])) + "\n\"" + option_text[i] + "\"\n";
    return s;
}

// Its echo: the title, then one line per option, then two line breaks.
std::string echo(const Options& v, int n = 14)
{
    std::string s = "Test options";
    for (int i = 0; i < n; ++i)
        s += std::string("\n") + option_text[i] + ":  " + std::to_string(v[i]);
    return n == 14 ? s + "\n\n" : s;
}

const std::string notice = "The economic weight for daily dry matter intake in intensive or extensive\n"
                           "  fattening cannot be calculated because there is no fattening in the system.\n"
                           "  The parameter 'Calculation of economic value for residual dry matter\n"
                           "  intake of animals in fattening' was changed to zero.\n\n";

// The options with the values they accept, from the program's option table.
const std::vector<ListedOption>& table_options()
{
    static const std::vector<ListedOption> o = listed_options("kaldu");
    return o;
}

// The values of every option at its lowest or highest accepted value.
Options ends(bool highest)
{
    Options v;
    for (const ListedOption& o : table_options())
        v.push_back(highest ? o.values.back() : o.values.front());
    return v;
}

// The option called name with the values it accepts.
const ListedOption& table_option(const char* name)
{
    for (const ListedOption& o : table_options())
        if (o.name == name)
            return o;
    throw std::invalid_argument(std::string("no option ") + name);
}

// The place (from 0) of the option called name in the test's options.
int at(const char* name) { return table_option(name).number - 1; }

// The number of cycles LL with the values it accepts.
const ListedOption& cycles_option() { return table_option("LL"); }

// The stop on a number of cycles LL outside the values it accepts: the system's
// text, then the line with the value read and the range.
std::string cycle_count_stop(int LL)
{
    const ListedOption& o = cycles_option();
    return "\nSomething is going wrong.\n"
           "The number of lactions (reproductive cycles) is not in the range\n"
           "it should be. Correct the value in PARA.TXT and restart the program.\n\n"
           "In the file PARA.TXT, option " + std::to_string(o.number) + " \"Reproductive cycles\" is " +
           std::to_string(LL) + "; allowed are " + std::to_string(o.values.front()) + " to " +
           std::to_string(o.values.back()) + ".\n";
}

// A copy of the example set with the test's own PARA.TXT and label file.
struct Set {
    ScratchDir dir{"beef-ps1"};
    Set(const std::string& para_text, const std::string& label_text = labels)
    {
        write_file(dir.file("PARA.TXT"), para_text);
        write_file(dir.file("TEXT_OUT.TXT"), label_text);
    }
};

// The text between the closing quote of text k-1 and that of text k, quotes removed.
std::string span(const std::string& text, int k)
{
    std::string::size_type pos = 0;
    for (int i = 1; i < k; ++i)
        pos = text.find('"', text.find('"', pos) + 1) + 1;
    std::string::size_type open = text.find('"', pos), close = text.find('"', open + 1);
    return text.substr(pos, open - pos) + text.substr(open + 1, close - open - 1);
}

} // namespace

TEST(Frame, NormalStartOfTheExampleSet)
{
    ScratchDir dir("beef-ps1");
    std::string para_text = read_file(dir.file("PARA.TXT"));
    std::string lab = read_file(dir.file("TEXT_OUT.TXT"));
    RunResult r = run_kaldu(dir.path, "results.txt\n");

    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(starts_with(r.out, banner + prompt)) << r.out;
    EXPECT_TRUE(ends_with(mask_time(r.out), closing("results.txt"))) << r.out;

    // Label text 1, the title of PARA.TXT, one "description:  value" per
    // option with the file's own line breaks, two line breaks, label text 2.
    std::string expected = span(lab, 1) + span(para_text, 1);
    std::string::size_type pos = para_text.find('"', para_text.find('"') + 1) + 1;
    for (int i = 0; i < 14; ++i) {
        std::string::size_type v0 = para_text.find_first_not_of(" \t\r\n", pos);
        std::string::size_type v1 = para_text.find_first_of(" \t\r\n\"", v0);
        std::string::size_type q1 = para_text.find('"', v1), q2 = para_text.find('"', q1 + 1);
        ASSERT_NE(q2, std::string::npos);
        expected += para_text.substr(v1, q1 - v1) + para_text.substr(q1 + 1, q2 - q1 - 1) + ":  " +
                    std::to_string(std::stoi(para_text.substr(v0, v1 - v0)));
        pos = q2 + 1;
    }
    expected += "\n\n" + span(lab, 2);
    std::string results = read_file(dir.file("results.txt"));
    EXPECT_TRUE(starts_with(results, expected)) << results.substr(0, expected.size() + 200);
}

TEST(Frame, CyclesOutOfRangeStopAfterTheEcho)
{
    // One below the fewest cycles with the one-option-per-line layout; one above
    // the most, the other options at their highest, with every entry on the line
    // of its value, so the echo runs on one line.
    const int below = cycles_option().values.front() - 1, above = cycles_option().values.back() + 1;
    Options low = {1, 1, 1, 1, 1, 1, 1, 1, 1, below, 1, 0, 0, 0};
    std::string one_line = "\"Test options\"\n";
    Options high = ends(true);
    high[9] = above;
    for (int i = 0; i < 14; ++i)
        one_line += std::to_string(high[i]) + " \"" + option_text[i] + "\"\n";
    std::string echoed = label1 + "Test options";
    for (int i = 0; i < 14; ++i)
        echoed += std::string(" ") + option_text[i] + ":  " + std::to_string(high[i]);
    struct Case {
        std::string para;
        std::string results;
        int LL;
    } cases[] = {
        {para(low), label1 + "Test options\nProduction system:  1\nFattening:  1\nHousing:  1\nMaturity:  1\n"
                             "Lactation curve:  1\nDry matter intake:  1\nMating of heifers:  1\n"
                             "Mating of cows:  1\nStart of gene flow:  1\nReproductive cycles:  " +
                                 std::to_string(below) +
                                 "\n"
                                 "Genetic standard deviations:  1\nRFI heifers:  0\nRFI fattening:  0\n"
                                 "RFI cows:  0\n\n",
         below},
        {one_line, echoed + "\n\n", above},
    };
    for (const Case& c : cases) {
        Set set(c.para);
        RunResult r = run_kaldu(set.dir.path, "out.txt\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(mask_time(r.out), banner + prompt + cycle_count_stop(c.LL) + closing("out.txt", false));
        EXPECT_EQ(read_file(set.dir.file("out.txt")), c.results + stopped(cycle_count_stop(c.LL)));
    }
}

TEST(Frame, NoticeWhenFattenedAnimalsAreMissing)
{
    struct Case {
        int feedlot, rfi_f, LL;
        bool notice;
    } cases[] = {
        {0, 1, 8, true},
        {0, 0, 8, false},
        {1, 1, 8, false},
        {2, 1, 8, false},
    };
    for (const Case& c : cases) {
        Options v = valid;
        v[at("feedlot")] = c.feedlot;
        v[at("rfi_f")] = c.rfi_f;
        v[at("LL")] = c.LL;
        Set set(para(v));
        RunResult r = run_kaldu(set.dir.path, "out.txt\n");
        std::string head = label1 + echo(v) + (c.notice ? notice : "") + label2;
        std::string results = read_file(set.dir.file("out.txt"));
        EXPECT_TRUE(starts_with(results, head)) << c.feedlot << " " << c.rfi_f << "\n" << results;
        EXPECT_TRUE(starts_with(r.out, banner + prompt)) << r.out;
        EXPECT_TRUE(ends_with(mask_time(r.out), closing("out.txt", r.status == 0))) << r.out;
    }
}

TEST(Frame, CyclesAreCheckedBeforeTheNotice)
{
    Options v = valid;
    v[at("feedlot")] = 0;
    v[at("rfi_f")] = 1;
    v[at("LL")] = 25;
    Set set(para(v));
    RunResult r = run_kaldu(set.dir.path, "out.txt\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(mask_time(r.out), banner + prompt + cycle_count_stop(25) + closing("out.txt", false));
    EXPECT_EQ(read_file(set.dir.file("out.txt")), label1 + echo(v) + stopped(cycle_count_stop(25)));
}

TEST(Frame, OptionsOutsideTheirValuesStop)
{
    // Every option but the number of cycles (its own stop, above), one below and one
    // above the values its table accepts.
    for (const ListedOption& o : table_options()) {
        if (o.name == "LL")
            continue;
        const int lo = o.values.front(), hi = o.values.back();
        for (int value : {lo - 1, hi + 1}) {
            Options v = valid;
            v[o.number - 1] = value;
            Set set(para(v));
            RunResult r = run_kaldu(set.dir.path, "out.txt\n");
            const std::string message = "\nError: in the file PARA.TXT, option " + std::to_string(o.number) + " \"" +
                                        option_text[o.number - 1] + "\" is " + std::to_string(value) +
                                        "; allowed are " + std::to_string(lo) + " to " + std::to_string(hi) + ".\n";
            EXPECT_EQ(r.status, 1) << message;
            EXPECT_EQ(mask_time(r.out), banner + prompt + message + closing("out.txt", false));
            EXPECT_EQ(read_file(set.dir.file("out.txt")), label1 + echo(v) + stopped(message)) << message;
        }
    }
}

TEST(Frame, OptionsAtTheEndsOfTheirValuesAreAccepted)
{
    for (const Options& v : {ends(false), ends(true)}) {
        Set set(para(v));
        RunResult r = run_kaldu(set.dir.path, "out.txt\n");
        EXPECT_EQ(r.out.find("Error: in the file PARA.TXT"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("Something is going wrong.\nThe number of lactions"), std::string::npos) << r.out;
        EXPECT_TRUE(starts_with(read_file(set.dir.file("out.txt")), label1 + echo(v) + label2));
    }
}

TEST(Frame, BrokenSystemVariableFileStops)
{
    struct Case {
        std::string para;
        const char* message;
        std::string results;
    } cases[] = {
        {para(valid, 10), "\nError: the file PARA.TXT ends before option 11 is complete.\nAn option may be missing earlier in the file: every option after it is then read one place early.\n",
         label1 + echo(valid, 10)},
        {para(valid, 14, 3), "\nError: in the file PARA.TXT, option 3 \"Housing\": the value \"x\" is not a valid number.\n",
         label1 + echo(valid, 2)},
        {"\"Title never closed\n1\n", "\nError: the file PARA.TXT ends before option 1 is complete.\n",
         label1 + "Title never closed\n1\n"},
    };
    for (const Case& c : cases) {
        Set set(c.para);
        RunResult r = run_kaldu(set.dir.path, "out.txt\n");
        EXPECT_EQ(r.status, 1) << c.message;
        EXPECT_EQ(mask_time(r.out), banner + prompt + c.message + closing("out.txt", false));
        EXPECT_EQ(read_file(set.dir.file("out.txt")), c.results + stopped(c.message)) << c.message;
    }

    Set set(para(valid));
    fs::remove(set.dir.file("PARA.TXT"));
    RunResult r = run_kaldu(set.dir.path, "out.txt\n");
    EXPECT_EQ(r.status, 1);
    const std::string missing = "\nError: the file PARA.TXT cannot be opened for reading.\n";
    EXPECT_EQ(mask_time(r.out), banner + prompt + missing + closing("out.txt", false));
    EXPECT_EQ(read_file(set.dir.file("out.txt")), label1 + stopped(missing));
}

TEST(Frame, MissingLabelFileStopsBeforeThePrompt)
{
    ScratchDir dir("beef-ps1");
    fs::remove(dir.file("TEXT_OUT.TXT"));
    std::set<std::string> before = listing(dir.path);
    RunResult r = run_kaldu(dir.path, "out.txt\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(starts_with(r.out, banner + "\nError: the file TEXT_OUT.TXT cannot be opened for reading.\n"))
        << r.out;
    EXPECT_EQ(r.out.find(prompt), std::string::npos);
    EXPECT_TRUE(ends_with(mask_time(r.out), "The program needed ###### seconds.\n\n\n")) << r.out;
    EXPECT_EQ(listing(dir.path), before);
}

TEST(Frame, ResultsNameTooLongOrMissingIsRefused)
{
    struct Case {
        std::string input;
        const char* message;
    } cases[] = {
        {std::string(200, 'r') + "\n", "\nError: the name of the results file is longer than 127 characters.\n"},
        {std::string(128, 'r') + "\n", "\nError: the name of the results file is longer than 127 characters.\n"},
        {"", "\nError: no name was given for the results file.\n"},
        {"  \n\t\n", "\nError: no name was given for the results file.\n"},
    };
    for (const Case& c : cases) {
        Set set(para(valid));
        std::set<std::string> before = listing(set.dir.path);
        RunResult r = run_kaldu(set.dir.path, c.input);
        EXPECT_EQ(r.status, 1) << c.message;
        EXPECT_TRUE(starts_with(r.out, banner + prompt + c.message)) << r.out;
        EXPECT_TRUE(ends_with(mask_time(r.out), "The program needed ###### seconds.\n\n\n")) << r.out;
        EXPECT_EQ(listing(set.dir.path), before) << c.message;
    }

    // 127 characters fit; white space before and after the name on its line is skipped.
    Set set(para(valid));
    std::string name(127, 'r');
    RunResult r = run_kaldu(set.dir.path, "\n  " + name + " \t\r\nmore words\n");
    EXPECT_TRUE(starts_with(read_file(set.dir.file(name)), label1 + echo(valid) + label2));
    // the test's label file ends before the report does: a stop, and no CHECK
    EXPECT_TRUE(ends_with(mask_time(r.out), closing(name, false))) << r.out;
}

TEST(Frame, ResultsNameOfAnOwnFileIsRefused)
{
    Set set(para(valid));
    std::string dirname = fs::path(set.dir.path).filename().string();
    fs::create_directory(set.dir.file("sub"));
    std::string para_text = read_file(set.dir.file("PARA.TXT"));
    const std::string names[] = {"PARA.TXT",        "./PARA.TXT", set.dir.file("PARA.TXT"),
                                 "../" + dirname + "/PARA.TXT", "sub/../PARA.TXT", "TEXT_OUT.TXT",
                                 "INPUT01.TXT",     "CHECK",      "T.TXT", "FROM1_3.TXT"};
    for (const std::string& name : names) {
        std::set<std::string> before = listing(set.dir.path);
        RunResult r = run_kaldu(set.dir.path, name + "\n");
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_TRUE(starts_with(r.out, banner + prompt + "\nError: the results file cannot be " + name +
                                           ": the program reads or writes that file itself.\n"))
            << r.out;
        EXPECT_EQ(read_file(set.dir.file("PARA.TXT")), para_text) << name;
        EXPECT_EQ(read_file(set.dir.file("TEXT_OUT.TXT")), labels) << name;
        EXPECT_EQ(listing(set.dir.path), before) << name;
    }

    // A hard link to PARA.TXT under another name is the same file.
    fs::create_hard_link(set.dir.file("PARA.TXT"), set.dir.file("other.txt"));
    RunResult r = run_kaldu(set.dir.path, "other.txt\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(read_file(set.dir.file("PARA.TXT")), para_text);

    // The same name in another directory is not an own file.
    r = run_kaldu(set.dir.path, "sub/PARA.TXT\n");
    EXPECT_TRUE(starts_with(read_file(set.dir.file("sub/PARA.TXT")), label1 + echo(valid) + label2)) << r.out;
    EXPECT_EQ(read_file(set.dir.file("PARA.TXT")), para_text);
}
