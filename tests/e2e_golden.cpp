// The results files of the example sets against copies kept in the source
// tree. They guard against unintended changes only; the values themselves
// are checked by the other tests. After an intended change, replace a copy
// with the results file of a fresh run of its example set.
#include <gtest/gtest.h>

#include <string>

#include "testutil.h"

using namespace testutil;

TEST(Golden, ResultsFilesOfTheExampleSets)
{
    for (const char* set : {"beef-ps1", "beef-ps2", "beef-ps3"}) {
        SCOPED_TRACE(set);
        ScratchDir dir(set);
        ASSERT_EQ(run_kaldu(dir.path, "results.txt\n").status, 0);
        std::string got = read_file(dir.file("results.txt"));
        std::string want = read_file(std::string(SOURCE_DIR) + "/tests/golden/" + set + "-results.txt");
        ASSERT_FALSE(want.empty());
        if (got != want) {
            size_t at = 0;
            while (at < got.size() && at < want.size() && got[at] == want[at])
                ++at;
            auto line_start = want.rfind('\n', at);
            line_start = line_start == std::string::npos ? 0 : line_start + 1;
            ADD_FAILURE() << "first difference at byte " << at << ", in the line\n"
                          << want.substr(line_start, want.find('\n', at) - line_start) << "\nnow\n"
                          << got.substr(line_start, got.find('\n', at) - line_start);
        }
    }
}
