// The invariants of a complete run on herds drawn by a seeded generator: the
// restore identity on the whole state after every block, and no value that is
// not a number in any output (results file, dumps, console). A herd the model
// stops on is drawn again until one runs, so every seed checks a whole run.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "herd_generator.h"
#include "restore_identity.h"
#include "testutil.h"

namespace {

class DairyGeneratedHerds : public testing::TestWithParam<unsigned> {};

// The last line of the console that says something.
std::string last_words(const std::string& console)
{
    std::string t = console;
    while (!t.empty() && (t.back() == '\n' || t.back() == ' '))
        t.pop_back();
    return t.substr(t.rfind('\n') + 1);
}

} // namespace

TEST_P(DairyGeneratedHerds, RestoreIdentityAndFiniteOutputs)
{
    const unsigned first = GetParam();
    const testutil::HerdDraws d =
        dairy_test::draw_running_herd(first, [first](const testutil::ScratchDir& dir, unsigned seed,
                                                     const std::string& drawn) -> std::string {
            const std::string at = "seed " + std::to_string(seed) +
                                   (seed == first ? "" : " (drawn again for seed " + std::to_string(first) + ")");
            SCOPED_TRACE(at + " (" + dairy_test::herd_base(seed) + ", " + drawn + ")");
            const dairy_test::Restored res = dairy_test::run_restored(dir, true);
            if (!res.completed)
                return last_words(res.console);
            RecordProperty("herd", at + ": " + drawn);
            EXPECT_GT(res.blocks, 0);
            EXPECT_EQ(res.differing, 0);
            EXPECT_EQ(res.blocks, (res.passes - 1) / common::block_passes);
            for (const char* f : {"results.txt", "CHECKDhelp", "CHECKD"}) {
                EXPECT_TRUE(testutil::file_exists(dir.file(f))) << f;
                const std::string word = testutil::not_finite_word(testutil::read_file(dir.file(f)));
                EXPECT_TRUE(word.empty()) << f << ": " << word;
            }
            EXPECT_TRUE(testutil::not_finite_word(res.console).empty()) << testutil::not_finite_word(res.console);
            return "";
        });
    std::string stops;
    for (const std::string& s : d.stops)
        stops += "\n  " + s;
    EXPECT_TRUE(d.ran) << "no herd drawn from seed " << first << " ran in " << dairy_test::most_draws
                       << " draws:" << stops;
}

INSTANTIATE_TEST_SUITE_P(Seeds, DairyGeneratedHerds, testing::Range(1u, 49u));

// A generator whose herds all stop fails at its bound, naming every seed drawn;
// the draws follow each other by the step.
TEST(DairyGeneratedHerdDraws, AGeneratorWhoseHerdsAllStopEndsAtItsBound)
{
    std::vector<unsigned> seeds;
    const testutil::HerdDraws d = testutil::draw_until_it_runs(7, dairy_test::redraw_step, 4, [&seeds](unsigned s) {
        seeds.push_back(s);
        return std::string("stopped");
    });
    EXPECT_FALSE(d.ran);
    const unsigned step = dairy_test::redraw_step;
    EXPECT_EQ(seeds, (std::vector<unsigned>{7, 7 + step, 7 + 2 * step, 7 + 3 * step}));
    ASSERT_EQ(d.stops.size(), 4u);
    EXPECT_EQ(d.stops[3], "seed " + std::to_string(7 + 3 * step) + ": stopped");
    // the draws of a seed keep its kind of herd and its cycles
    for (unsigned s : seeds) {
        EXPECT_EQ(dairy_test::herd_kind(s), dairy_test::herd_kind(7));
        EXPECT_EQ(dairy_test::herd_cycles(s), dairy_test::herd_cycles(7));
    }
}

// Herds drawn over the whole range the reader takes
// (generate_whole_range_herd), run by the program of this build, the checked
// build too: each completes with only finite numbers in what it writes, or
// stops with status 1 and its message; none aborts. WHOLE_RANGE_HERDS sets the
// herds of each block of seeds for a larger run.
class DairyWholeRangeHerds : public testing::TestWithParam<unsigned> {};

TEST_P(DairyWholeRangeHerds, CompleteWithFiniteOutputsOrStopWithAMessage)
{
    const int count = testutil::whole_range_herds(12);
    int complete = 0, stopped = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned seed = 100000 + GetParam() * 10000 + static_cast<unsigned>(i);
        testutil::ScratchDir dir(dairy_test::herd_base(seed));
        const std::string drawn =
            dairy_test::generate_whole_range_herd(dir, seed, 1 + static_cast<int>(seed / 3 % 4));
        const testutil::RunResult res = testutil::run_kalmi(dir.path, "results.txt\n");
        const std::string why = testutil::unsound_end(dir.path, res);
        if (!why.empty())
            ADD_FAILURE() << "seed " << seed << " (" << dairy_test::herd_base(seed) << "): " << drawn << ": " << why;
        (res.status == 0 ? complete : stopped) += why.empty();
    }
    std::printf("%d whole-range herds: %d complete, %d stop with a message\n", count, complete, stopped);
}

INSTANTIATE_TEST_SUITE_P(Blocks, DairyWholeRangeHerds, testing::Range(0u, 4u));
