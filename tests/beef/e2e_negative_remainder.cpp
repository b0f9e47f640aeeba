// Two herds at an edge of the model: one whose first cycle keeps so many open
// cows that the remainder fate "culled open" is negative, one just inside a
// shortage of heifers, where the purchased females come out slightly
// negative. Neither pass leaves a cost of its own to a later one: the restore
// passes give the base run's profit to the bit. The negative share is named
// once, from the base run, on the console and in the results file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "beef/item_numbers.h"
#include "herd_files.h"
#include "restore_identity.h"
#include "beef/beef_testutil.h"
#include "testutil.h"

namespace {

// beef-ps1 with 0.86 of the open cows of the first cycle kept.
void many_kept_open(const testutil::ScratchDir& dir)
{
    herd_files::ItemFile f(dir.file("INPUT02.TXT"));
    const int item = kaldu::item_number("INPUT02.TXT", "npcsp");
    std::vector<double> kept = f.numbers(item);
    kept.at(0) = 0.86;
    f.set(item, kept);
    f.save();
}

// beef-ps2 with the heifers' conception rates just low enough for a shortage.
void few_heifers_conceive(const testutil::ScratchDir& dir)
{
    herd_files::ItemFile f(dir.file("INPUT03.TXT"));
    f.set(kaldu::item_number("INPUT03.TXT", "crinh"), {0.147815});
    f.set(kaldu::item_number("INPUT03.TXT", "cr2nmh"), {0.153032});
    f.set(kaldu::item_number("INPUT03.TXT", "cr3nmh"), {0.147815});
    f.save();
}

size_t count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

const std::string warning = "Warning: the other fates of these cow states add up to more than 1";

} // namespace

TEST(EdgeHerds, RestorePassesGiveTheBaseProfitToTheBit)
{
    struct Case {
        const char* set;
        void (*make)(const testutil::ScratchDir&);
        int category; // costed in some pass, not in the base run
    } cases[] = {{"beef-ps1", many_kept_open, 28}, {"beef-ps2", few_heifers_conceive, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        testutil::ScratchDir dir(c.set);
        c.make(dir);
        auto run = std::make_unique<kaldu::Run>();
        ASSERT_TRUE(herd_files::load(*run, dir.path));
        const restore_identity::Passes p = restore_identity::run_loop(run->r);
        ASSERT_EQ(run->r.evrun, kaldu::machine_end());
        ASSERT_FALSE(p.restored_profit.empty());
        // the herd is at its edge: the category has animals at or below the
        // presence bound, and its cost is none after the last pass
        EXPECT_LE(run->r.l1[c.category], 1e-6f);
        EXPECT_NE(run->r.l1[c.category], 0.0f);
        EXPECT_EQ(run->r.cost[c.category], 0.0f);
        for (size_t i = 0; i < p.restored_profit.size(); ++i)
            EXPECT_EQ(p.restored_profit[i], p.base_profit) << "restore pass " << p.restored[i].first;
        for (const std::string& d : restore_identity::differences(p))
            ADD_FAILURE() << d;
    }
}

TEST(EdgeHerds, NegativeRemainderIsNamedOnceOnTheConsoleAndInTheResults)
{
    testutil::ScratchDir dir("beef-ps1");
    many_kept_open(dir);
    const testutil::RunResult res = testutil::run_kaldu(dir.path, "results.txt\n");
    ASSERT_EQ(res.status, 0) << res.out;
    const std::string results = testutil::read_file(dir.file("results.txt"));
    // once, from the base run: between the matrix line and the next stage
    EXPECT_EQ(count(res.out, warning), 1u) << res.out;
    const size_t at = res.out.find(warning);
    EXPECT_LT(res.out.find("  Constructing matrix T for systems 1 to 3\n"), at);
    EXPECT_GT(res.out.find("Calculating parameters for reproductive cycles of beef cattle"), at);
    EXPECT_EQ(count(results, warning), 1u);
    EXPECT_LT(results.find(warning), results.find("RESULTS OF THE MODEL"));
    // the cycle, the state, its share, the other fates and the share of the herd
    const std::string row = "\n  cycle 1, cow state 4 (category 28), cows that calved: culled open -0.000153; lost "
                            "0.015000, culled for calving difficulty 0.009500, culled 0.060000, kept open 0.007466, "
                            "pregnant 0.908187; share of the herd's cows in the state -0.000027\n";
    EXPECT_TRUE(testutil::contains(res.out, row)) << res.out;
    EXPECT_TRUE(testutil::contains(results, row));
    // the inputs, by file, item and the file's own description
    const auto item = [](const char* file, const char* name) {
        return std::string("\n  ") + file + ", item " + testutil::beef_item(file, name) + " \"";
    };
    for (const std::string& input :
         {item("INPUT02.TXT", "pp (lost, calved)") +
              "Share of cows lost (died or emergency slaughter), cows that calved in the cycle\"\n",
          item("INPUT02.TXT", "npcsp") + "Share of the cows not conceiving that are kept open into the next cycle, cows "
                                         "that calved (cycles...\"\n",
          item("INPUT03.TXT", "ecrinc") + "Conception rate of cows in the insemination period\"\n",
          item("INPUT03.TXT", "cmd") + "Share of cows with a difficult calving that are culled for it\"\n"}) {
        EXPECT_TRUE(testutil::contains(res.out, input)) << input;
        EXPECT_TRUE(testutil::contains(results, input)) << input;
    }
    // the numbers stay as the model gives them
    EXPECT_TRUE(testutil::contains(testutil::read_file(dir.file("CHECK")), "l2[4] =    -0.000027\n"));
}
