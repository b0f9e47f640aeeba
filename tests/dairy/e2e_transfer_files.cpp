// The transfer files of the dairy example sets are those that the beef program
// writes for its production-system-3 example: regenerated here and compared byte by byte.
#include <gtest/gtest.h>

#include <string>

#include "testutil.h"

using namespace testutil;

TEST(DairyTransferFiles, ExampleSetsHoldWhatTheBeefProgramWritesForProductionSystem3)
{
    ScratchDir beef("beef-ps3");
    RunResult res = run_kaldu(beef.path, "res.txt\n");
    ASSERT_EQ(res.status, 0) << res.out;
    for (const char* name : {"T.TXT", "FROM1_3.TXT"}) {
        std::string written = read_file(beef.file(name));
        ASSERT_FALSE(written.empty()) << name;
        for (const std::string& example : example_sets(dairy_program))
            EXPECT_EQ(read_file(example_dir(example) + "/" + name), written) << example << "/" << name;
    }
}
