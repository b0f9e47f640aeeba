// Whole runs whose dump fills the disk half-way: the run stops naming the dump,
// and neither a part of it nor an earlier run's copy of any file the run writes
// anew is left to look like this run's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "testutil.h"

using namespace testutil;
namespace fs = std::filesystem;

TEST(OutputFiles, ADumpThatFillsTheDiskLeavesNoDumpAndNoEarlierCopy)
{
    struct Case {
        const char* set;
        bool beef;
        long limit;                     // above the results file, below the dump
        const char* dump;               // the dump that fails
        std::vector<const char*> gone;  // earlier copies the run must not leave
        std::vector<const char*> fresh; // files the run wrote before the dump
    } cases[] = {
        {"beef-ps3", true, 100000, "CHECK", {"CHECK", "FROM1_3.TXT"}, {"T.TXT"}},
        {"dairy-pure", false, 150000, "CHECKDhelp", {"CHECKDhelp", "CHECKD"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        ScratchDir dir(c.set);
        for (const char* f : c.gone)
            write_file(dir.file(f), "an earlier run's copy\n");
        for (const char* f : c.fresh)
            write_file(dir.file(f), "an earlier run's copy\n");
        RunResult res;
        {
            FileSizeLimit limit(c.limit);
            res = c.beef ? run_kaldu(dir.path, "results.txt\n") : run_kalmi(dir.path, "results.txt\n");
        }
        EXPECT_EQ(res.status, 1) << res.out;
        const std::string why = std::string("Error: the file ") + c.dump + " could not be written completely.";
        EXPECT_NE(res.out.find("\n" + why + "\n"), std::string::npos) << res.out;
        EXPECT_EQ(res.out.find("in the file CHECK"), std::string::npos) << res.out;
        for (const char* f : c.gone)
            EXPECT_FALSE(fs::exists(dir.file(f))) << f;
        for (const char* f : c.fresh)
            EXPECT_NE(read_file(dir.file(f)), "an earlier run's copy\n") << f;
        for (const auto& e : fs::directory_iterator(dir.path))
            EXPECT_NE(e.path().extension(), ".tmp") << "a work file is left: " << e.path().filename();
        // the results file says why it ends there
        const std::string results = read_file(dir.file("results.txt"));
        const std::string end = "\nThe run stopped before its end: " + why + "\n";
        EXPECT_EQ(results.substr(results.size() - std::min(results.size(), end.size())), end);
    }
}
