// The restore identity of the dairy machine on the whole state: the dump of the
// record after the base run agrees line for line with the dump after the restore
// pass of every block and with the dump at the machine's end, apart from what
// the machine itself records.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "restore_identity.h"
#include "dairy/dairy_testutil.h"
#include "testutil.h"

namespace {

void expect_restored(const std::string& example, int option = 0, int value = 0,
                     const std::function<void(const testutil::ScratchDir&)>& edit = {})
{
    SCOPED_TRACE(example + " option " + std::to_string(option) + " = " + std::to_string(value));
    testutil::ScratchDir dir(example);
    if (option)
        testutil::set_dairy_option(dir, option, value);
    if (edit)
        edit(dir);
    const dairy_test::Restored res = dairy_test::run_restored(dir, false);
    ASSERT_TRUE(res.completed) << res.console;
    EXPECT_GT(res.passes, 50);
    EXPECT_EQ((res.passes - 1) % common::block_passes, 0) << res.passes << " passes";
    EXPECT_EQ(res.blocks, (res.passes - 1) / common::block_passes);
    EXPECT_EQ(res.differing, 0);
    EXPECT_GT(res.base_lines, 3000u);
}

} // namespace

TEST(DairyRestoreIdentity, EveryRestorePassLeavesTheWholeRecordAsTheBaseRun)
{
    expect_restored("dairy-pure");
    expect_restored("dairy-cross");
    expect_restored("dairy-beef3");
    // The milk-quota correction records more of the base run; the cell classes of
    // another payment scheme and a herd of 15 cycles.
    expect_restored("dairy-pure", 14, 3);
    expect_restored("dairy-cross", 15, 5);
}

TEST(DairyRestoreIdentity, ACategoryWithoutRevenueInAPassKeepsNoDiscountedExpressionOfAnother)
{
    // Heifers that conceive at their one insemination as often as trait 12's
    // raised pass can take (its step of 1 % brings the rate to 1): some fail to
    // conceive and are sold in the base run, almost none in that pass, too few
    // to be sold. A rate above this would pass 1 there, which stops the run.
    expect_restored("dairy-pure", 0, 0, [](const testutil::ScratchDir& dir) {
        testutil::set_item(dir.file("INPUT07.TXT"), "Conception rate of heifers, by insemination",
                           "0.990099 0.65 0.63 0.62 0.61 0.60 0.60 0.60");
        testutil::set_item(dir.file("INPUT11.TXT"), "Largest number of inseminations of a heifer", "1");
    });
}
