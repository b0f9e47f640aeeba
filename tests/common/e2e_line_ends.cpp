// An example set saved with CR LF line ends, as an editor on another system
// leaves it: the results file holds the program's own line ends only, and every
// file the run writes is the one the set with line feeds gives.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "testutil.h"

using namespace testutil;

namespace {

std::string with_cr_lf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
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

TEST(LineEnds, ASetWithCrLfLineEndsGivesTheResultsOfTheSetWithLineFeeds)
{
    for (auto [p, set] : {std::pair{beef_program, "beef-ps3"}, std::pair{dairy_program, "dairy-beef3"}}) {
        SCOPED_TRACE(set);
        ScratchDir lf(set), crlf(set);
        for (const auto& [name, text] : snapshot(crlf.path))
            write_file(crlf.file(name), with_cr_lf(text));
        ASSERT_NE(read_file(crlf.file(p == beef_program ? "TEXT_OUT.TXT" : "TEXTD_OUT.TXT")).find("\r\n"),
                  std::string::npos);
        ASSERT_EQ(run_program(p, lf.path, "results.txt\n").status, 0);
        ASSERT_EQ(run_program(p, crlf.path, "results.txt\n").status, 0);
        const std::string results = read_file(crlf.file("results.txt"));
        EXPECT_EQ(results.find('\r'), std::string::npos);
        const auto want = outputs(lf.path, set);
        ASSERT_TRUE(want.count("results.txt"));
        EXPECT_EQ(outputs(crlf.path, set), want);
    }
}
