// The two programs chained as a user runs them: KALDU for production system 3,
// then KALMI in the same directory on the files KALDU wrote, also while a KALDU
// run replaces them, and after a KALDU run that writes none.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "beef/beef_testutil.h"
#include "common/stop.h"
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
#include "dairy/dairy_testutil.h"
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

// The inputs of another beef set over those of the folder.
void copy_beef_set(const ScratchDir& dir, const std::string& set)
{
    for (const auto& e : fs::directory_iterator(example_dir(set)))
        fs::copy(e.path(), fs::path(dir.path) / e.path().filename(), fs::copy_options::overwrite_existing);
}

// A KALDU run that reads PARA.TXT, whatever its production system and wherever
// it stops after, removes the transfer files of an earlier run in system 3; KALMI
// then stops as in a folder where KALDU never ran, and does not take them for the
// herd the folder now describes.
TEST(DairyChain, ABeefRunLeavesNoTransferFilesOfAnEarlierRun)
{
    // KALMI where there are none.
    ScratchDir none("dairy-beef3");
    fs::remove(none.file("T.TXT"));
    fs::remove(none.file("FROM1_3.TXT"));
    const RunResult alone = run_kalmi(none.path, "dairy.txt\n");
    ASSERT_EQ(alone.status, 1) << alone.out;
    ASSERT_TRUE(contains(alone.out, "\nError: the file T.TXT cannot be opened for reading.\n")) << alone.out;

    const struct {
        const char* what;
        const char* set; // the beef set put over the folder of the system-3 run
        std::function<void(const ScratchDir&)> change;
        int status;
        std::string message; // a part of the console
    } cases[] = {
        {"a complete run of system 1", "beef-ps1", nullptr, 0, "The results are in the file results.txt."},
        {"a complete run of system 2", "beef-ps2", nullptr, 0, "The results are in the file results.txt."},
        {"system 1, stopped on its cycles", "beef-ps1",
         [](const ScratchDir& d) { set_option(d.file("PARA.TXT"), beef_option("LL"), "3"); }, 1,
         "The number of lactions (reproductive cycles) is not in the range"},
        {"system 2, stopped on an input", "beef-ps2",
         [](const ScratchDir& d) { set_item(d.file("INPUT03.TXT"), "Yearly discount rate", "2"); }, 1,
         "is outside the allowed range 0 to 1"},
        {"a production system that is none", "beef-ps3",
         [](const ScratchDir& d) { set_option(d.file("PARA.TXT"), beef_option("prodsys"), "4"); }, 1,
         "allowed are 1 to 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir("beef-ps3");
        ASSERT_EQ(run_kaldu(dir.path, "first.txt\n").status, 0);
        ASSERT_TRUE(file_exists(dir.file("T.TXT")) && file_exists(dir.file("FROM1_3.TXT")));
        copy_beef_set(dir, c.set);
        if (c.change)
            c.change(dir);
        const RunResult beef = run_kaldu(dir.path, "results.txt\n");
        EXPECT_EQ(beef.status, c.status) << beef.out;
        EXPECT_TRUE(contains(beef.out, c.message)) << beef.out;
        EXPECT_FALSE(file_exists(dir.file("T.TXT")));
        EXPECT_FALSE(file_exists(dir.file("FROM1_3.TXT")));
        // The outputs of a complete run are those of the set run alone.
        if (c.status == 0) {
            for (const char* f : {"results.txt", "CHECK"})
                EXPECT_TRUE(read_file(dir.file(f)) == example_outputs(c.set).at(f)) << f;
        }
        copy_dairy_set(dir);
        const RunResult dairy = run_kalmi(dir.path, "dairy.txt\n");
        EXPECT_EQ(dairy.status, 1);
        EXPECT_EQ(dairy.out, alone.out);
        EXPECT_TRUE(read_file(dir.file("dairy.txt")) == read_file(none.file("dairy.txt")));
    }
}

// Only the two names of the working directory are removed, and only a file or a
// link itself: what a link leads to, a directory and a pipe under those names stay.
// A run in system 3 writes its own files in the place of what it removed.
TEST(DairyChain, OnlyTheTransferFilesThemselvesAreRemoved)
{
    ScratchDir outside;
    const std::string target = outside.file("kept.txt");
    write_file(target, "not a transfer file\n");
    const auto links = [&](const ScratchDir& d) {
        ASSERT_EQ(::symlink(target.c_str(), d.file("T.TXT").c_str()), 0);
        ASSERT_EQ(::symlink("nowhere", d.file("FROM1_3.TXT").c_str()), 0);
    };
    // KALDU's transfer files in production system 3, links before the run and not.
    for (const char* set : {"beef-ps1", "beef-ps3"}) {
        SCOPED_TRACE(set);
        ScratchDir dir(set);
        links(dir);
        const RunResult res = run_kaldu(dir.path, "results.txt\n");
        EXPECT_EQ(res.status, 0) << res.out;
        EXPECT_EQ(read_file(target), "not a transfer file\n");
        const bool written = std::string(set) == "beef-ps3";
        for (const char* f : {"T.TXT", "FROM1_3.TXT"}) {
            EXPECT_FALSE(fs::is_symlink(dir.file(f))) << f;
            EXPECT_EQ(file_exists(dir.file(f)), written) << f;
            if (written) {
                EXPECT_TRUE(read_file(dir.file(f)) == example_outputs(set).at(f)) << f;
            }
        }
    }
    ScratchDir dir("beef-ps1");
    fs::create_directory(dir.file("T.TXT"));
    write_file(dir.file("T.TXT/inside"), "the user's\n");
    ASSERT_EQ(::mkfifo(dir.file("FROM1_3.TXT").c_str(), 0644), 0);
    const RunResult res = run_kaldu(dir.path, "results.txt\n");
    EXPECT_EQ(res.status, 0) << res.out;
    EXPECT_EQ(read_file(dir.file("T.TXT/inside")), "the user's\n");
    EXPECT_TRUE(fs::is_fifo(dir.file("FROM1_3.TXT")));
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
                kalmi::model_loop(r.r, [](kalmi::Record& x) { kalmi::model_pass(x); },
                                  [](const kalmi::Record& base) { kalmi::dump_table().dump(base, "CHECKDhelp"); });
                kalmi::gene_flow(r.r);
                kalmi::weighting(r.r);
                kalmi::results_report(r);
                kalmi::dump_table().dump(r.r, "CHECKD");
            },
            &console);
        ASSERT_TRUE(done) << console;
        EXPECT_EQ(file_exists(dir.file("FROM1_3.TXT")), !removed);
        for (const char* f : {"results.txt", "CHECKDhelp", "CHECKD"})
            EXPECT_TRUE(read_file(dir.file(f)) == read_file(clean.file(f))) << f;
    }
}


// KALMI opens T.TXT and FROM1_3.TXT at one moment, then checks that neither name
// leads elsewhere since. A run held at those openings, while a KALDU run in the
// same folder writes the pair anew (or one file is written anew or removed), goes
// on with one KALDU run's pair, or stops saying that the files were replaced; it
// never takes T.TXT of one run and FROM1_3.TXT of another.
TEST(DairyChain, APairReplacedWhileBeingOpenedIsNeverTakenMixed)
{
    // KALDU's second run: another choice of the first calf trait, so another T.TXT.
    const auto kaldu_again = [](const ScratchDir& d) {
        replace_in_file(d.file("INPUT34.TXT"), "6\n\"Calf growth from birth", "26\n\"Calf growth from birth");
        RunResult b = run_kaldu(d.path, "beef.txt\n");
        ASSERT_EQ(b.status, 0) << b.out;
    };
    const auto chain = [](const ScratchDir& d) {
        ASSERT_EQ(run_kaldu(d.path, "beef.txt\n").status, 0);
        copy_dairy_set(d);
    };
    // KALMI unheld on the first run's pair and on the second's.
    ScratchDir first("beef-ps3"), second("beef-ps3");
    chain(first);
    chain(second);
    kaldu_again(second);
    ASSERT_NE(read_file(first.file("T.TXT")), read_file(second.file("T.TXT")));
    for (const ScratchDir* d : {&first, &second})
        ASSERT_EQ(run_kalmi(d->path, "results.txt\n").status, 0);

    const std::string replaced = "\nError: the files T.TXT and FROM1_3.TXT were replaced while being read, so they may "
                                 "come from two different runs of KALDU; start the program again once KALDU has "
                                 "ended.\n";
    const struct {
        const char* what;
        const char* held_at; // the opening the run is held at
        bool opened;         // held at its return, not its entry
        std::function<void(const ScratchDir&)> meanwhile;
        const ScratchDir* same_as; // the complete run it equals; none: it stops
    } cases[] = {
        {"a KALDU run before FROM1_3.TXT is opened", "FROM1_3.TXT", false, kaldu_again, nullptr},
        {"FROM1_3.TXT written anew once both are open", "FROM1_3.TXT", true,
         [](const ScratchDir& d) {
             common::write_beef_values(common::read_beef_values(d.file("FROM1_3.TXT")), d.file("FROM1_3.TXT"));
         },
         nullptr},
        {"T.TXT removed once both are open", "FROM1_3.TXT", true,
         [](const ScratchDir& d) { ASSERT_EQ(std::remove(d.file("T.TXT").c_str()), 0); }, nullptr},
        {"a KALDU run before T.TXT is opened", "T.TXT", false, kaldu_again, &second},
        {"nothing changed once both are open", "FROM1_3.TXT", true, [](const ScratchDir&) {}, &first},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir("beef-ps3");
        chain(dir);
        if (HasFatalFailure())
            return;
        const auto before = snapshot(dir.path);
        bool reached = false;
        RunResult res = run_held_at_open(dairy_program, dir.path, "results.txt\n", c.held_at, c.opened,
                                         [&] { c.meanwhile(dir); }, &reached);
        ASSERT_TRUE(reached) << res.out;
        const auto after = snapshot(dir.path);
        // KALMI's own inputs are as they were; no temporary is left.
        for (const auto& e : fs::directory_iterator(example_dir("dairy-beef3"))) {
            const std::string name = e.path().filename().string();
            if (name != "T.TXT" && name != "FROM1_3.TXT") {
                EXPECT_EQ(after.at(name), before.at(name)) << name;
            }
        }
        for (const std::string& name : files_in(dir.path))
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name << " is left";
        if (c.same_as) {
            EXPECT_EQ(res.status, 0) << res.out;
            for (const char* f : {"results.txt", "CHECKDhelp", "CHECKD"})
                EXPECT_TRUE(after.at(f) == read_file(c.same_as->file(f))) << f;
            continue;
        }
        EXPECT_EQ(res.status, 1) << res.out;
        EXPECT_TRUE(contains(res.out, replaced + "\n")) << res.out;
        EXPECT_FALSE(after.count("CHECKDhelp") || after.count("CHECKD")) << "no dump of a stopped run";
        // The results file is the complete one's beginning, up to T.TXT's echo, and the stop line.
        const std::string& results = after.at("results.txt");
        const std::string stop_line = "\n\nThe run stopped before its end: " + common::one_line(replaced) + "\n";
        ASSERT_GT(results.size(), stop_line.size());
        EXPECT_EQ(results.substr(results.size() - stop_line.size()), stop_line);
        const std::string head = results.substr(0, results.size() - stop_line.size());
        const std::string complete = read_file(first.file("results.txt"));
        EXPECT_EQ(complete.compare(0, head.size(), head), 0) << "a beginning of the complete results";
        EXPECT_TRUE(contains(complete.substr(head.size(), 400), "):  6 ")) << "stopped before T.TXT's echo";
    }
}

} // namespace
