// A fate that takes what the other fates of its cycle leave comes out negative
// where they add up to more than 1: the run goes on with it, and one warning on
// the console and in the results file names the cycle, the state, the share and
// the inputs of the other fates.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "testutil.h"

using namespace testutil;

namespace {

size_t count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The warning's line, from its start to the end of the line.
std::string warning_line(const std::string& text)
{
    const size_t at = text.find("Warning: in reproductive cycle");
    return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
}

} // namespace

TEST(DairyNegativeShare, ARemainderBelowZeroIsNamedOnceAndTheRunGoesOn)
{
    // dairy-pure has ten cycles; the culling for health of one cycle raised so that
    // with its losses the cows leaving add up to more than 1.
    struct Case {
        int cycle, state;
        const char* fate;
        const char* culls;
        int pp; // the category of the negative fate
    } cases[] = {
        // the last cycle: culled open is the rest
        {10, 58, "culled open in the last cycle",
         "0.12 0.14 0.16 0.18 0.20 0.22 0.24 0.26 0.28 0.90 0.32 0.32 0.32 0.32 0.32", 24 + 58},
        // a cycle before it: pregnant is the rest
        {9, 54, "pregnant", "0.12 0.14 0.16 0.18 0.20 0.22 0.24 0.26 0.90 0.30 0.32 0.32 0.32 0.32 0.32", 24 + 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fate);
        ScratchDir dir("dairy-pure");
        set_item(dir.file("INPUT07.TXT"), "Cows culled for health", c.culls);
        const RunResult res = run_kalmi(dir.path, "results.txt\n");
        ASSERT_EQ(res.status, 0) << res.out;
        const std::string results = read_file(dir.file("results.txt"));
        // once, from the base run, where the matrix of the herd is built
        EXPECT_EQ(count(res.out, "Warning: in reproductive cycle"), 1u);
        EXPECT_EQ(count(results, "Warning: in reproductive cycle"), 1u);
        EXPECT_LT(res.out.find("Warning: in reproductive cycle"), res.out.find("Calculating parameters describing the structure of the progeny"));
        EXPECT_GT(res.out.find("Warning: in reproductive cycle"), res.out.find("  Constructing matrix T for system 4"));
        const std::string w = warning_line(res.out);
        EXPECT_EQ(warning_line(results), w);

        // The share is what the other fates leave, from the base run's dump
        // (which prints the positive shares, to four decimals).
        const auto v = dump_values(read_file(dir.file("CHECKDhelp")));
        const int first = 24 + 6 * (c.cycle - 1);
        double others = 0.0;
        for (int k = first + 1; k < c.pp; ++k)
            others += at(v, "pp[" + std::to_string(k) + "]");
        const double share = 1.0 - others;
        EXPECT_LT(share, 0.0);
        EXPECT_EQ(v.count("pp[" + std::to_string(c.pp) + "]"), 0u);
        char head[200];
        std::snprintf(head, sizeof head, "Warning: in reproductive cycle %d the share of the cows of state %d (%s) is ",
                      c.cycle, c.state, c.fate);
        ASSERT_EQ(w.rfind(head, 0), 0u) << w;
        EXPECT_NEAR(std::strtod(w.c_str() + std::string(head).size(), nullptr), share, 3e-4);
        // the inputs of the other fates, the raised one among them
        for (const char* input : {"INPUT07.TXT item 1 \"Cows lost", "INPUT07.TXT item 2 \"Cows culled for health",
                                  "INPUT07.TXT item 3 \"Cows culled for low milk yield",
                                  "INPUT11.TXT item 11 \"Share of the cows with a difficult calving"})
            EXPECT_TRUE(contains(w, input)) << input << "\n" << w;
        // culled open is an other fate of a cycle with mating only
        EXPECT_EQ(contains(w, "INPUT07.TXT item 10 \"Conception rate of cows"), c.state % 6 == 0) << w;
        EXPECT_TRUE(contains(read_file(dir.file("CHECKD")), "ew[4][0]"));
    }
}
