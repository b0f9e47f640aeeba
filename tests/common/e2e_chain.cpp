// The two programs chained as a user runs them: KALDU for production system 3,
// then KALMI in the same directory on the files KALDU wrote.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "common/transfer.h"
#include "dairy/run.h"
#include "dairy/stages.h"
#include "testutil.h"

using namespace testutil;
namespace fs = std::filesystem;

namespace {

TEST(DairyChain, BeefSystemValuesComeFromKaldusRun)
{
    ScratchDir dir("beef-ps3");
    RunResult beef = run_kaldu(dir.path, "beef.txt\n");
    ASSERT_EQ(beef.status, 0) << beef.out;
    // The dairy set without its own copies of the transfer files: KALMI reads KALDU's.
    for (const auto& e : fs::directory_iterator(example_dir("dairy-beef3"))) {
        std::string name = e.path().filename().string();
        if (name != "T.TXT" && name != "FROM1_3.TXT")
            fs::copy(e.path(), fs::path(dir.path) / name);
    }
    std::string here = fs::current_path().string();
    ASSERT_EQ(::chdir(dir.path.c_str()), 0);
    const common::BeefValuesTransfer beefvalues = common::read_beef_values();
    auto run = std::make_unique<kalmi::Run>();
    char name[] = "dairy.txt\n";
    FILE* in = fmemopen(name, sizeof name - 1, "r");
    testing::internal::CaptureStdout();
    bool stopped = false;
    try {
        kalmi::startup(*run, in);
        kalmi::system_variables(*run);
        kalmi::run_stages(*run);
    } catch (const common::Stop&) {
        stopped = true;
    }
    std::string console = testing::internal::GetCapturedStdout();
    std::fclose(in);
    if (run->out)
        std::fclose(run->out);
    run->out = nullptr;
    common::close_input(run->lab);
    ASSERT_EQ(::chdir(here.c_str()), 0);
    ASSERT_FALSE(stopped) << console;

    const kalmi::Record& r = run->r;
    for (int t = 1; t <= 29; ++t)
        EXPECT_EQ(r.ew[t][2], beefvalues.ew[t]) << t;
    const int dairy_trait[] = {43, 44, 47, 45}; // the beef traits 30 .. 33
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(r.ew[dairy_trait[k]][2], beefvalues.ew[30 + k]) << 30 + k;
    EXPECT_EQ(r.L3, beefvalues.L3);
    EXPECT_EQ(r.tconh3, beefvalues.tconh3);
    EXPECT_EQ(r.prodsys2, 3);
}

} // namespace
