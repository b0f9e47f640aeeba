// The warnings a run prints on the console while its passes run stand in its
// results file as well, so that a reader of the file can tell a value that
// could not be calculated from one of no effect: every warning line of the
// console, in the console's order, each warning a paragraph of its own in one
// block after the echo of the inputs and ahead of "RESULTS OF THE MODEL"; the
// warning lines stand nowhere else in the file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beef/herd_files.h"
#include "dairy/dairy_testutil.h"
#include "pair_rounding.h"
#include "testutil.h"

using namespace testutil;

namespace {

// The lines of text that begin with "Warning:" and the lines that carry one on
// (a summary trait formed without a part), in their order.
std::vector<std::string> warning_lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        if (line.rfind("Warning:", 0) == 0 || line.rfind("  so the economic value of trait ", 0) == 0)
            lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

struct Case {
    const char* what;
    Program program;
    const char* set;
    std::function<void(const ScratchDir&)> change;
    std::vector<std::string> warnings; // each warning as the console prints it, its lines ended
};

} // namespace

TEST(ReportWarnings, TheResultsFileHoldsEveryWarningTheConsoleGaveAheadOfTheResults)
{
    using pair_rounding::part_warning;
    using pair_rounding::warning;
    const Case cases[] = {
        // replacement heifers bought pregnant: their conception rate moves no profit
        {"beef-ps3 as shipped", beef_program, "beef-ps3", nullptr, {warning(12)}},
        // culled cows all in one column of the carcass grid: the cows' column
        // score cannot move, and the carcass column score is formed without it
        {"a KALDU summary trait formed without a part", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             herd_files::ItemFile f16(d.file("INPUT16.TXT"), beef_place);
             pair_rounding::tail_of_culled_cows(f16, "Pc", "Prc");
         },
         {part_warning(19, 23)}},
        // a milk payment by volume alone: the fat and protein contents move no profit
        {"KALMI with two values that could not be calculated", dairy_program, "dairy-cross",
         [](const ScratchDir& d) { set_option(d.file("PARAD.TXT"), dairy_option("milkprice"), "1"); },
         {warning(38), warning(39)}},
        // pure-bred castrates fattened in a herd without them in its grid
        {"a KALMI summary trait formed without a part", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_option(d.file("PARAD.TXT"), dairy_option("cast[0]"), "1"); },
         {part_warning(22, 23)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir(c.set);
        if (c.change)
            c.change(dir);
        const RunResult res = run_program(c.program, dir.path, "results.txt\n");
        ASSERT_EQ(res.status, 0) << res.out;
        const std::string results = read_file(dir.file("results.txt"));

        // the console gives these warnings and no other
        std::string expected;
        for (const std::string& w : c.warnings)
            expected += w;
        EXPECT_EQ(warning_lines(res.out), warning_lines(expected)) << res.out;

        // the file gives the same lines, in the same order, and nowhere else
        // than in the one block ahead of the results
        EXPECT_EQ(warning_lines(results), warning_lines(res.out));
        std::string block;
        for (const std::string& w : c.warnings)
            block += "\n\n" + w;
        EXPECT_TRUE(contains(results, block + "\n\nRESULTS OF THE MODEL\n")) << results;
        const size_t model = results.find("RESULTS OF THE MODEL");
        const size_t echo = results.find("RESULTS OF THE INPUT DATA");
        EXPECT_LT(echo, results.find(c.warnings.front()));
        EXPECT_EQ(results.find("Warning:", model), std::string::npos);
    }
}
