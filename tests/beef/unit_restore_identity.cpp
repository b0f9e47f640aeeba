// Restore identity on the whole state: after the restore pass of every block
// of the perturbation machine, the last one included, every quantity of the
// record stands where the base run left it, apart from what the machine itself
// sets. Each example set runs in process; the record is dumped after the base
// run and after each restore pass.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "beef/beef_testutil.h"
#include "restore_identity.h"

using namespace kaldu;

TEST(RestoreIdentity, EveryRestorePassLeavesTheWholeRecordAsTheBaseRunDid)
{
    for (const std::string& set : testutil::example_sets(testutil::beef_program)) {
        SCOPED_TRACE(set);
        auto run = std::make_unique<kaldu::Run>();
        testutil::load_example(*run, set);
        const restore_identity::Passes p = restore_identity::run_loop(run->r);
        std::fclose(run->out);
        run->out = nullptr;
        ASSERT_EQ(run->r.evrun, kaldu::machine_end());
        // every block ends with its restore pass, the last one included
        ASSERT_GT(p.restored.size(), 20u);
        EXPECT_EQ((p.passes - 1) % common::block_passes, 0) << p.passes << " passes";
        EXPECT_EQ(p.restored.back().first, p.last);
        // the passes counted as one block are those of one trait
        ASSERT_EQ(p.traits.size(), static_cast<size_t>(p.passes));
        EXPECT_EQ(p.traits[0], 0);
        for (int i = 1; i < p.passes; ++i) {
            const int first = i - (i - 1) % common::block_passes;
            EXPECT_NE(p.traits[i], 0) << "pass " << i + 1;
            EXPECT_EQ(p.traits[i], p.traits[first]) << "pass " << i + 1;
        }

        // the comparison covers the model's quantities, not a few lines
        std::set<std::string> names;
        for (const std::string& line : restore_identity::model_lines(p.base))
            names.insert(restore_identity::name_of(line));
        EXPECT_GT(names.size(), 400u);
        for (const std::string& d : restore_identity::differences(p))
            ADD_FAILURE() << d;
    }
}
