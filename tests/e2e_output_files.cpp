// Whole runs whose dump fills the disk half-way: the run stops naming the dump,
// and neither a part of it nor an earlier run's copy of any file the run writes
// anew is left to look like this run's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testutil.h"

using namespace testutil;
namespace fs = std::filesystem;

namespace {

bool contains(const std::string& s, const std::string& part)
{
    return s.find(part) != std::string::npos;
}

std::string last_line(const std::string& text)
{
    std::string t = text;
    while (!t.empty() && t.back() == '\n')
        t.pop_back();
    return t.substr(t.rfind('\n') + 1);
}

} // namespace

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
        EXPECT_TRUE(contains(res.out, std::string("\nError: the file ") + c.dump + " could not be written completely.\n"))
            << res.out;
        EXPECT_FALSE(contains(res.out, "in the file CHECK")) << res.out;
        for (const char* f : c.gone)
            EXPECT_FALSE(fs::exists(dir.file(f))) << f;
        for (const char* f : c.fresh)
            EXPECT_NE(read_file(dir.file(f)), "an earlier run's copy\n") << f;
        for (const auto& e : fs::directory_iterator(dir.path))
            EXPECT_NE(e.path().extension(), ".tmp") << "a work file is left: " << e.path().filename();
        EXPECT_EQ(last_line(read_file(dir.file("results.txt"))),
                  std::string("The run stopped before its end: Error: the file ") + c.dump +
                      " could not be written completely.");
    }
}
