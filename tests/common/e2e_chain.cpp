// The two programs chained as a user runs them: KALDU for production system 3,
// then KALMI in the same directory on the files KALDU wrote.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "common/transfer.h"
#include "dairy/dump.h"
#include "dairy/gene_flow.h"
#include "dairy/input.h"
#include "dairy/model_pass.h"
#include "dairy/perturbation.h"
#include "dairy/report.h"
#include "dairy/run.h"
#include "dairy/stages.h"
#include "dairy/weighting.h"
#include "testutil.h"

using namespace testutil;
namespace fs = std::filesystem;

namespace {

// The dairy set without its own copies of the transfer files: KALMI reads KALDU's.
void copy_dairy_set(const ScratchDir& dir)
{
    for (const auto& e : fs::directory_iterator(example_dir("dairy-beef3"))) {
        std::string name = e.path().filename().string();
        if (name != "T.TXT" && name != "FROM1_3.TXT")
            fs::copy(e.path(), fs::path(dir.path) / name);
    }
}

TEST(DairyChain, BeefSystemValuesComeFromKaldusRun)
{
    ScratchDir dir("beef-ps3");
    RunResult beef = run_kaldu(dir.path, "beef.txt\n");
    ASSERT_EQ(beef.status, 0) << beef.out;
    copy_dairy_set(dir);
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

// KALMI reads FROM1_3.TXT once, at the end of its input stage: a KALDU run that
// replaces the file while KALMI's passes run, or a file removed meanwhile,
// leaves every file of the run as in a run on the file first read.
TEST(DairyChain, FileChangedAfterTheInputStageIsNotReadAgain)
{
    ScratchDir clean("beef-ps3");
    ASSERT_EQ(run_kaldu(clean.path, "beef.txt\n").status, 0);
    copy_dairy_set(clean);
    RunResult plain = run_kalmi(clean.path, "results.txt\n");
    ASSERT_EQ(plain.status, 0) << plain.out;

    // The file of another beef run: other cycles, rate, calvings and values.
    common::BeefValuesTransfer other = common::read_beef_values(clean.file("FROM1_3.TXT"));
    other.L3 = 6;
    other.tconh3 = 0.5f;
    for (int c = 0; c < other.L3; ++c)
        other.calvings[c] = 0.1 * (c + 1);
    for (int k = 1; k <= common::beef_traits; ++k)
        other.ew[k] += 10.0f;

    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "removed" : "replaced");
        ScratchDir dir("beef-ps3");
        ASSERT_EQ(run_kaldu(dir.path, "beef.txt\n").status, 0);
        copy_dairy_set(dir);
        auto run = std::make_unique<kalmi::Run>();
        std::string console;
        const bool done = run_dairy_in(
            dir, *run,
            [&](kalmi::Run& r) {
                kalmi::input_stage(r);
                if (removed)
                    std::remove("FROM1_3.TXT");
                else
                    common::write_beef_values(other);
                kalmi::coefficients(r.r);
                kalmi::model_loop(r.r, kalmi::model_pass,
                                  [](const kalmi::Record& base) { kalmi::variable_dump(base, "CHECKDhelp"); });
                kalmi::gene_flow(r.r);
                kalmi::weighting(r.r);
                kalmi::results_report(r);
                kalmi::variable_dump(r.r, "CHECKD");
            },
            &console);
        ASSERT_TRUE(done) << console;
        EXPECT_EQ(file_exists(dir.file("FROM1_3.TXT")), !removed);
        for (const char* f : {"results.txt", "CHECKDhelp", "CHECKD"})
            EXPECT_TRUE(read_file(dir.file(f)) == read_file(clean.file(f))) << f;
    }
}

} // namespace
