// The invariants of a complete run on herds drawn by a seeded generator: the
// restore identity on the whole state after every block, and no value that is
// not a number in any output (results file, dumps, console). A herd the model
// stops on is skipped with the stop's message.
#include <gtest/gtest.h>

#include <string>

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
    const unsigned seed = GetParam();
    testutil::ScratchDir dir(dairy_test::herd_base(seed));
    const std::string drawn = dairy_test::generate_herd(dir, seed);
    SCOPED_TRACE("seed " + std::to_string(seed) + " (" + dairy_test::herd_base(seed) + ", " + drawn + ")");
    RecordProperty("herd", drawn);
    const dairy_test::Restored res = dairy_test::run_restored(dir, true);
    if (!res.completed)
        GTEST_SKIP() << "seed " << seed << ": the model stops: " << last_words(res.console);
    EXPECT_EQ(res.differing, 0);
    EXPECT_EQ(res.blocks, (res.passes - 1) / common::block_passes);
    for (const char* f : {"results.txt", "CHECKDhelp", "CHECKD"}) {
        ASSERT_TRUE(testutil::file_exists(dir.file(f))) << f;
        const std::string word = testutil::not_finite_word(testutil::read_file(dir.file(f)));
        EXPECT_TRUE(word.empty()) << f << ": " << word;
    }
    EXPECT_TRUE(testutil::not_finite_word(res.console).empty()) << testutil::not_finite_word(res.console);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DairyGeneratedHerds, testing::Range(1u, 49u));
