// A fate that takes what the other fates of its cycle leave comes out negative
// where they add up to more than 1: the run goes on with it, and one warning on
// the console and in the results file names each such state with its cycle,
// share, the other fates' shares and the herd's share of cows in it, then the
// inputs of the other fates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "dairy/dairy_testutil.h"
#include "testutil.h"

using namespace testutil;

namespace {

const std::string head = "Warning: the other fates of these cow states add up to more than 1, so the share of the cows ";

size_t count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The fate numbers of the names a row gives.
const std::map<std::string, int> fate_of = {
    {"lost", 1}, {"culled for calving difficulty", 2}, {"culled", 3}, {"culled open", 4}, {"pregnant", 6}};

// A row of the warning split into the shares of its fates (the negative one
// first) and the herd's share of cows in the state, as printed.
struct Row {
    std::vector<std::pair<int, double>> fates;
    std::string herd_share;
};

Row parse_row(const std::string& line)
{
    Row row;
    const size_t colon = line.find(": ");
    const std::string share_head = "share of the herd's cows in the state ";
    std::string rest = line.substr(colon + 2);
    for (size_t at = 0; at < rest.size();) {
        size_t end = rest.find_first_of(";,", at);
        if (end == std::string::npos)
            end = rest.size();
        const std::string part = rest.substr(at, end - at);
        if (part.rfind(share_head, 0) == 0) {
            row.herd_share = part.substr(share_head.size());
        } else {
            const size_t space = part.rfind(' ');
            row.fates.emplace_back(fate_of.at(part.substr(0, space)), std::strtod(part.c_str() + space + 1, nullptr));
        }
        at = end + 2;
    }
    return row;
}

} // namespace

TEST(DairyNegativeShare, NamedOnceWithItsRowAndInputsAndTheRunGoesOn)
{
    // dairy-pure has ten cycles; the culling for health of one cycle raised so
    // that with its losses the cows leaving add up to more than 1.
    struct Case {
        const char* culls;
        const char* fates; // as the head names them
        std::vector<std::string> rows; // the start of each row, in order
        bool mated;                    // a cycle with mating among them
    } cases[] = {
        // the last cycle: culled open is the rest
        {"0.12 0.14 0.16 0.18 0.20 0.22 0.24 0.26 0.28 0.90 0.32 0.32 0.32 0.32 0.32", "culled open",
         {"  cycle 10, cow state 58 (category 82): culled open "}, false},
        // a cycle before it: pregnant is the rest, and the cows entering the
        // last cycle from it are fewer than none
        {"0.12 0.14 0.16 0.18 0.20 0.22 0.24 0.26 0.90 0.30 0.32 0.32 0.32 0.32 0.32", "pregnant",
         {"  cycle 9, cow state 54 (category 78): pregnant "}, true},
        // both
        {"0.12 0.14 0.16 0.18 0.20 0.22 0.24 0.26 0.90 0.90 0.32 0.32 0.32 0.32 0.32", "pregnant or culled open",
         {"  cycle 9, cow state 54 (category 78): pregnant ", "  cycle 10, cow state 58 (category 82): culled open "},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.culls);
        ScratchDir dir("dairy-pure");
        set_item(dir.file("INPUT07.TXT"), "Cows culled for health", c.culls);
        const RunResult res = run_kalmi(dir.path, "results.txt\n");
        ASSERT_EQ(res.status, 0) << res.out;
        const std::string results = read_file(dir.file("results.txt"));

        // once, from the base run, where the matrix of the herd is built
        EXPECT_EQ(count(res.out, head), 1u);
        EXPECT_EQ(count(results, head), 1u);
        const size_t start = res.out.find(head);
        const std::string next = "\nCalculating parameters describing the structure of the progeny";
        const size_t end = res.out.find(next, start);
        ASSERT_NE(end, std::string::npos);
        EXPECT_LT(res.out.find("  Constructing matrix T for system 4\n"), start);
        const std::string w = res.out.substr(start, end - start);
        EXPECT_EQ(w.rfind(head + c.fates + ", what they leave of 1, is negative", 0), 0u) << w;
        // the same text in the results file, ahead of the results
        EXPECT_TRUE(contains(results, "\n\n" + w + "\n\n\nRESULTS OF THE MODEL")) << results;

        // each row's shares against the base run's dump, which prints the
        // positive shares to four decimals and the herd's shares to six
        const std::string help = read_file(dir.file("CHECKDhelp"));
        const auto v = dump_values(help);
        size_t from = 0;
        for (const std::string& row_start : c.rows) {
            const size_t row_at = w.find("\n" + row_start, from);
            ASSERT_NE(row_at, std::string::npos) << row_start << "\n" << w;
            from = row_at + 1;
            const std::string line = w.substr(from, w.find('\n', from) - from);
            const Row row = parse_row(line);
            const int cycle = std::atoi(line.c_str() + 8), state = std::atoi(line.c_str() + line.find("state ") + 6);
            const int first = 24 + 6 * (cycle - 1);
            ASSERT_GE(row.fates.size(), 4u) << line;
            double others = 0.0;
            for (size_t i = 1; i < row.fates.size(); ++i) {
                const auto [m, share] = row.fates[i];
                EXPECT_NEAR(share, at(v, "pp[" + std::to_string(first + m) + "]"), 1e-4) << line;
                others += share;
            }
            const double rest = row.fates[0].second;
            EXPECT_LT(rest, 0.0) << line;
            EXPECT_NEAR(rest, 1.0 - others, 3e-6) << line;
            EXPECT_EQ(v.count("pp[" + std::to_string(first + row.fates[0].first) + "]"), 0u);
            EXPECT_TRUE(contains(help, "\nl2[" + std::to_string(state) + "] = " + row.herd_share + "\n")) << line;
        }
        EXPECT_EQ(count(w, "\n  cycle "), c.rows.size()) << w;

        // the inputs of the other fates by file, item and description, one a
        // line, the raised one among them
        const size_t list = w.find("\nThe other fates come from these inputs:\n");
        ASSERT_NE(list, std::string::npos) << w;
        const std::string inputs = w.substr(list) + "\n";
        const auto item = [](const char* file, const char* name) {
            return std::string("\n  ") + file + ", item " + dairy_item(file, name) + " \"";
        };
        for (const std::string& input :
             {item("INPUT07.TXT", "pp") + "Cows lost (died or emergency slaughter), by reproductive cycle\"\n",
              item("INPUT07.TXT", "culh") + "Cows culled for health", item("INPUT07.TXT", "culvol") + "Cows culled for low milk yield",
              item("INPUT11.TXT", "dyscl") + "First calving-difficulty class",
              item("INPUT11.TXT", "cmd") + "Share of the cows with a difficult calving"})
            EXPECT_TRUE(contains(inputs, input)) << input << "\n" << w;
        // culled open is an other fate of a cycle with mating only
        EXPECT_EQ(contains(inputs, item("INPUT07.TXT", "ecrinc") + "Conception rate of cows"), c.mated) << w;
        EXPECT_TRUE(contains(read_file(dir.file("CHECKD")), "ew[4][0]"));
    }
}
