// The maintainer's scripts as a user's shell runs them, each on a copy of the
// tree (its scripts and examples), never on the tree itself: with CDPATH=. and
// the script and its folders named relatively; run-example, bench and
// compare-builds given a name that is no example set (a path, ".", "..", a trailing slash) refuse it
// with a message and status 2 and write nothing anywhere; run-example chains
// two sets whose names hold blanks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <sys/wait.h>

#include "testutil.h"

using namespace testutil;
namespace fs = std::filesystem;

namespace {

std::string quoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

struct ScriptRun {
    int status;
    std::string out, err;
};

// Runs command (a line of sh) in dir, its standard output and error kept apart.
ScriptRun run_in(const std::string& dir, const std::string& command)
{
    const std::string out = dir + "/../script.out", err = dir + "/../script.err";
    const std::string line = "cd " + quoted(dir) + " && " + command + " </dev/null >" + quoted(out) + " 2>" +
                             quoted(err);
    const int status = std::system(line.c_str());
    ScriptRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(out), read_file(err)};
    fs::remove(out);
    fs::remove(err);
    return r;
}

// A copy of the scripts and the example sets in sandbox/tree, and an empty
// temporary folder sandbox/tmp/inner for TMPDIR (a path that climbs out of
// it lands in sandbox/tmp).
std::string copy_tree(const ScratchDir& sandbox)
{
    const fs::path src(SOURCE_DIR), tree = fs::path(sandbox.path) / "tree";
    fs::create_directories(tree);
    fs::copy(src / "scripts", tree / "scripts", fs::copy_options::recursive);
    fs::copy(src / "examples", tree / "examples", fs::copy_options::recursive);
    fs::create_directories(fs::path(sandbox.path) / "tmp" / "inner");
    return tree.string();
}

// Every path under dir with its size: what a run added or changed shows.
std::set<std::string> listing(const std::string& dir)
{
    std::set<std::string> paths;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        std::error_code ec;
        const auto size = e.is_regular_file(ec) ? e.file_size(ec) : 0;
        paths.insert(fs::relative(e.path(), dir).string() + " " + std::to_string(size));
    }
    return paths;
}

std::string build_dir()
{
    return fs::path(KALDU_BIN).parent_path().string();
}

// A script file of sh with body, executable.
void write_script(const std::string& path, const std::string& body)
{
    write_file(path, "#!/bin/sh\n" + body);
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

} // namespace

TEST(Scripts, AnOddSetNameIsRefusedAndNothingWritten)
{
    ScratchDir sandbox;
    const std::string tree = copy_tree(sandbox);
    const std::string env = "CDPATH=. TMPDIR=" + quoted(sandbox.path + "/tmp/inner") + " ";
    const std::string names[] = {"../examples/beef-ps1", "../../HERD", ".", "..", "", "beef-ps1/", "no-such-set"};
    const std::string scripts[] = {"scripts/run-example", "scripts/bench --quick --build " + quoted(build_dir()),
                                   "scripts/compare-builds " + quoted(build_dir()) + " " + quoted(build_dir())};
    const std::set<std::string> before = listing(sandbox.path);
    for (const std::string& script : scripts)
        for (const std::string& name : names) {
            SCOPED_TRACE(script + " '" + name + "'");
            // A valid set before the odd one: nothing of either runs.
            const ScriptRun r = run_in(tree, env + script + " beef-ps1 " + quoted(name));
            EXPECT_EQ(r.status, 2) << r.out << r.err;
            EXPECT_TRUE(contains(r.err, "there is no example set '" + name + "'; a set is the name of a folder of examples/"))
                << r.err;
            EXPECT_TRUE(contains(r.err, "beef-ps1")) << "the sets are named: " << r.err;
            EXPECT_FALSE(contains(r.err, "Traceback")) << r.err;
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(listing(sandbox.path), before);
        }
}

// Two sets chained whose names hold blanks: each results file is named in one
// word, and KALMI reads what KALDU wrote. The build is the one under test,
// reached through a build folder of the copy (with a cmake that has nothing to do).
TEST(Scripts, RunExampleChainsSetsWithBlanksInTheirNames)
{
    ScratchDir sandbox;
    const std::string tree = copy_tree(sandbox);
    fs::rename(tree + "/examples/beef-ps3", tree + "/examples/beef ps 3");
    fs::rename(tree + "/examples/dairy-beef3", tree + "/examples/dairy\tbeef 3");
    fs::create_directories(tree + "/build");
    write_file(tree + "/build/CMakeCache.txt", "");
    write_script(tree + "/build/kaldu", "exec " + quoted(KALDU_BIN) + "\n");
    write_script(tree + "/build/kalmi", "exec " + quoted(KALMI_BIN) + "\n");
    fs::create_directories(sandbox.path + "/bin");
    write_script(sandbox.path + "/bin/cmake", "exit 0\n");

    const std::string env = "CDPATH=. PATH=" + quoted(sandbox.path + "/bin") + ":\"$PATH\" TMPDIR=" +
                            quoted(sandbox.path + "/tmp/inner") + " ";
    const ScriptRun r = run_in(tree, env + "scripts/run-example 'beef ps 3' \"$(printf 'dairy\\tbeef 3')\"");
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    const size_t at = r.out.find("Working directory: ");
    ASSERT_NE(at, std::string::npos) << r.out;
    const std::string work = r.out.substr(at + 19, r.out.find('\n', at) - at - 19);
    EXPECT_EQ(fs::path(work).parent_path(), fs::path(sandbox.path + "/tmp/inner"));
    for (const char* results : {"results-beef_ps_3.txt", "results-dairy_beef_3.txt"}) {
        SCOPED_TRACE(results);
        EXPECT_TRUE(contains(r.out, "Results file:      " + work + "/" + results)) << r.out;
        EXPECT_TRUE(contains(read_file(work + "/" + results), "ECONOMIC VALUES")) << "a complete run";
    }
    EXPECT_TRUE(file_exists(work + "/FROM1_3.TXT"));
}

// The scripts that find their own folder and the build folders by cd, named
// relatively under CDPATH=., where a cd by a relative name prints the folder:
// update-golden on the build under test finds the golden copies current, and
// compare-builds, on stand-in programs of two builds that write the same, finds
// no difference.
TEST(Scripts, FoldersFoundUnderCdpath)
{
    ScratchDir sandbox;
    const std::string tree = copy_tree(sandbox);
    fs::create_directories(tree + "/tests");
    fs::copy(fs::path(SOURCE_DIR) / "tests" / "golden", tree + "/tests/golden", fs::copy_options::recursive);
    fs::create_directory_symlink(build_dir(), tree + "/under-test");
    const std::string env = "CDPATH=. TMPDIR=" + quoted(sandbox.path + "/tmp/inner") + " ";

    const ScriptRun golden = run_in(tree, env + "scripts/update-golden under-test");
    EXPECT_EQ(golden.status, 0) << golden.out << golden.err;
    EXPECT_EQ(golden.out, "update-golden: no change.\n") << golden.err;

    for (const char* b : {"ref", "new"}) {
        const std::string dir = tree + "/" + b;
        fs::create_directories(dir);
        write_script(dir + "/kaldu", "cat >/dev/null; echo run > results.txt\n");
        write_script(dir + "/kalmi", "cat >/dev/null; echo run > results.txt\n");
        write_script(dir + "/list-options", "echo 'kaldu PARA.TXT 1 prodsys 1 2'\n");
    }
    const ScriptRun compare = run_in(tree, env + "scripts/compare-builds ref new beef-ps1");
    EXPECT_EQ(compare.status, 0) << compare.out << compare.err;
    EXPECT_TRUE(contains(compare.out, "compare-builds: 4 cases, 0 different.")) << compare.out << compare.err;
}
