// An example set saved with other line ends than line feeds, as editors on other
// systems leave it: CR LF, a CR alone, and CR CR LF (a CR LF file saved once
// more). The results file holds the program's own line ends only, every file
// the run writes and the console are those the set with line feeds gives, and a
// message that names a line of a file counts the lines as the editor shows them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "testutil.h"

using namespace testutil;

namespace {

// The text with each line feed written as end.
std::string with_line_ends(const std::string& text, const std::string& end)
{
    std::string out;
    for (char c : text)
        out += c == '\n' ? end : std::string(1, c);
    return out;
}

const char* const line_ends[] = {"\r\n", "\r", "\r\r\n"};

// The console without the line of the run time.
std::string console(const std::string& out)
{
    const std::size_t at = out.find("The program needed");
    return at == std::string::npos ? out : out.substr(0, at) + out.substr(out.find('\n', at));
}

// The files a run wrote in dir: those that are not the inputs of set.
std::map<std::string, std::string> outputs(const std::string& dir, const std::string& set)
{
    std::map<std::string, std::string> files = snapshot(dir);
    for (const auto& [name, text] : snapshot(example_dir(set)))
        files.erase(name);
    return files;
}

} // namespace

TEST(LineEnds, ASetWithOtherLineEndsGivesTheResultsOfTheSetWithLineFeeds)
{
    for (auto [p, set] : {std::pair{beef_program, "beef-ps3"}, std::pair{dairy_program, "dairy-beef3"}}) {
        ScratchDir lf(set);
        const RunResult want_run = run_program(p, lf.path, "results.txt\n");
        ASSERT_EQ(want_run.status, 0);
        const auto want = outputs(lf.path, set);
        ASSERT_TRUE(want.count("results.txt"));
        for (const std::string end : line_ends) {
            SCOPED_TRACE(std::string(set) + (end == "\r" ? " CR" : end == "\r\n" ? " CR LF" : " CR CR LF"));
            ScratchDir other(set);
            for (const auto& [name, text] : snapshot(other.path))
                write_file(other.file(name), with_line_ends(text, end));
            ASSERT_NE(read_file(other.file(p == beef_program ? "TEXT_OUT.TXT" : "TEXTD_OUT.TXT")).find(end + "\""),
                      std::string::npos);
            const RunResult run = run_program(p, other.path, "results.txt\n");
            ASSERT_EQ(run.status, 0);
            EXPECT_EQ(read_file(other.file("results.txt")).find('\r'), std::string::npos);
            EXPECT_EQ(outputs(other.path, set), want);
            EXPECT_EQ(console(run.out), console(want_run.out));
        }
    }
}

// A description that holds a line break: the echo shows it as a line feed,
// whatever the file's line ends.
TEST(LineEnds, ALineBreakInADescriptionIsTheProgramsOwn)
{
    for (const std::string end : line_ends) {
        ScratchDir dir("beef-ps1");
        const std::string from = "\"Birth weight of female calves\"";
        replace_in_file(dir.file("INPUT06.TXT"), from, "\"Birth weight of" + end + "female calves\"");
        ASSERT_EQ(run_program(beef_program, dir.path, "results.txt\n").status, 0);
        const std::string results = read_file(dir.file("results.txt"));
        EXPECT_EQ(results.find('\r'), std::string::npos);
        EXPECT_TRUE(contains(results, "\nBirth weight of\nfemale calves    (kg):")) << results.substr(0, 2000);
    }
}

// A row of a daily table that numbers the wrong day, in a file of lone CRs or of
// CR CR LF: the message names the row's line as an editor counts it, the same as
// for the file with line feeds (row 5 of INPUT30.TXT stands on line 11).
TEST(LineEnds, ADailyTableRowIsNamedByItsLineWhateverTheLineEnds)
{
    for (const std::string end : line_ends) {
        SCOPED_TRACE(end.size());
        ScratchDir dir("dairy-pure");
        replace_in_file(dir.file("INPUT30.TXT"), "\n  5 0.0190", "\n  6 0.0190");
        write_file(dir.file("INPUT30.TXT"), with_line_ends(read_file(dir.file("INPUT30.TXT")), end));
        const RunResult run = run_program(dairy_program, dir.path, "results.txt\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(contains(run.out, "Row 5 of the daily table (line 11 of the file) begins with the day 6;")) << run.out;
    }
}
