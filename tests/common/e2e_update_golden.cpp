// scripts/update-golden on a copy of the tree (its scripts, examples and golden
// copies), never on the tree itself: once the copies are current (one run of the
// real programs on every set) it reports no change and leaves the copies; with one
// label text changed it names the one file and line that change and rewrites that
// copy alone; a run that stops rewrites none (the real programs on those two sets).
// With stand-in programs (shell scripts in a build folder of their own): a missing
// temporary folder, runs that write nothing or half a results file stop it with
// status 1, the copies as they were and nothing written outside the tree and its
// temporary folder; a changed dump is reported by the names of its rows; a
// change that fails on the way (a transfer file of a dairy set that cannot be
// written or take its place, tests/golden that cannot be swapped), or is
// interrupted just after one of its renames, leaves both the golden copies and
// the dairy sets' transfer files as they were; a folder of
// examples/ that is no set is passed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "testutil.h"

using namespace testutil;
namespace fs = std::filesystem;

namespace {

// The parts of the source tree the script works on, copied into dir.
void copy_tree(const std::string& dir)
{
    const fs::path src(SOURCE_DIR);
    const auto opts = fs::copy_options::recursive;
    fs::copy(src / "scripts", fs::path(dir) / "scripts", opts);
    fs::copy(src / "examples", fs::path(dir) / "examples", opts);
    fs::create_directories(fs::path(dir) / "tests");
    fs::copy(src / "tests" / "golden", fs::path(dir) / "tests" / "golden", opts);
}

// Runs the copy's script on a build (the build under test when none is given),
// with TMPDIR set to tmpdir when one is given and the assignments env before
// it: its output and exit status.
RunResult update_golden(const std::string& tree, std::string build = "", const std::string& tmpdir = "",
                        const std::string& env_before = "")
{
    if (build.empty())
        build = fs::path(KALDU_BIN).parent_path().string();
    const std::string env = env_before + (tmpdir.empty() ? "" : "TMPDIR='" + tmpdir + "' ");
    const std::string cmd = env + "'" + tree + "/scripts/update-golden' '" + build + "' 2>&1";
    RunResult res{-1, ""};
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p)
        return res;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        res.out.append(buf, n);
    const int status = ::pclose(p);
    res.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return res;
}

// The line number (from 1) of the first line holding part, 0 when none does.
int line_holding(const std::string& text, const std::string& part)
{
    int n = 1;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        if (text.substr(from, end - from).find(part) != std::string::npos)
            return n;
        ++n;
        from = end + 1;
    }
    return 0;
}

// A build folder whose kaldu and kalmi are the shell script body: each notes
// the folder it runs in, in the file "runs" of the build folder, then runs body
// there with $outputs naming the folder of the files it may copy.
std::string fake_build(const std::string& dir, const std::string& body)
{
    const std::string build = dir + "/build", outputs = dir + "/outputs";
    fs::create_directories(build);
    fs::create_directories(outputs);
    for (const char* prog : {"kaldu", "kalmi"}) {
        const std::string path = build + "/" + prog;
        write_file(path, "#!/bin/sh\npwd >>'" + build + "/runs'\noutputs='" + outputs +
                             "'\nread -r name\nset_name=$(basename \"$PWD\")\n" + body + "\n");
        fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    }
    return build;
}

// The body of a stand-in program that writes what the golden copies of its set
// hold (the copies in $outputs), then runs more.
std::string copies_outputs(const std::string& more = "")
{
    return "for f in \"$outputs/$set_name\"-*; do cp \"$f\" \"${f#\"$outputs/$set_name-\"}\"; done\n" + more;
}

// In dir/bin, the commands cp and mv, each failing once (marked by the file
// dir/failed) where its last argument, the file or folder it writes, matches
// the sh pattern dest of that command (an empty one never), else running the
// real command; where that argument matches mv_interrupt instead, mv renames
// and then interrupts its caller, once, as a key pressed just after the rename
// would; so does mktemp where its template matches mktemp_interrupt, once the
// file or folder is made and before it gives the name: the assignment of PATH
// that puts them first.
std::string failing_once(const std::string& dir, const std::string& cp_dest, const std::string& mv_dest,
                         const std::string& mv_interrupt = "", const std::string& mktemp_interrupt = "")
{
    const std::string bin = dir + "/bin", path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    fs::create_directories(bin);
    const std::string mktemp = bin + "/mktemp";
    write_file(mktemp, "#!/bin/sh\nfor last; do :; done\nPATH='" + path + "'\nexport PATH\n" +
                           (mktemp_interrupt.empty()
                                ? ""
                                : "case $last in " + mktemp_interrupt + ")\n  if [ ! -e '" + dir +
                                      "/failed' ]; then\n    echo \"$last\" >'" + dir +
                                      "/failed'\n    made=$(mktemp \"$@\") || exit\n    kill -INT $PPID\n    echo "
                                      "\"$made\"\n    exit 0\n  fi ;;\nesac\n") +
                           "exec mktemp \"$@\"\n");
    fs::permissions(mktemp, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    for (const auto& [command, dest] : {std::pair{"cp", cp_dest}, std::pair{"mv", mv_dest}}) {
        const std::string file = bin + "/" + command;
        std::string body = "#!/bin/sh\nfor last; do :; done\n";
        if (!dest.empty())
            body += "case $last in " + dest + ")\n  if [ ! -e '" + dir + "/failed' ]; then\n    echo \"$last\" >'" + dir +
                    "/failed'\n    echo \"" + command + ": cannot write $last\" >&2\n    exit 1\n  fi ;;\nesac\n";
        body += "PATH='" + path + "'\nexport PATH\n";
        if (std::string(command) == "mv" && !mv_interrupt.empty())
            body += "case $last in " + mv_interrupt + ")\n  if [ ! -e '" + dir + "/failed' ]; then\n    echo \"$last\" >'" +
                    dir + "/failed'\n    mv \"$@\" || exit\n    kill -INT $PPID\n    exit 0\n  fi ;;\nesac\n";
        body += "exec " + std::string(command) + " \"$@\"\n";
        write_file(file, body);
        fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    }
    return "PATH='" + bin + ":" + path + "' ";
}

// The files of the dairy sets of a tree, as SET/NAME, with their contents.
std::map<std::string, std::string> dairy_sets_of(const std::string& tree)
{
    std::map<std::string, std::string> files;
    for (const std::string& set : example_sets(dairy_program))
        for (const auto& [name, text] : snapshot(tree + "/examples/" + set))
            files[set + "/" + name] = text;
    return files;
}

// The names of the files that differ between two snapshots, are added or gone
// (the contents, megabytes of them, are not printed).
std::vector<std::string> changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after)
{
    std::vector<std::string> names;
    for (const auto& [name, text] : before)
        if (!after.count(name) || after.at(name) != text)
            names.push_back(name);
    for (const auto& [name, text] : after)
        if (!before.count(name))
            names.push_back(name + " (added)");
    return names;
}

} // namespace

TEST(UpdateGolden, AFailedStepStopsWithTheCopiesAsTheyWere)
{
    struct Case {
        const char* what;
        bool tmpdir_missing;
        std::string body;     // of the stand-in programs
        const char* message;  // part of the script's output
    };
    const std::vector<Case> cases = {
        {"TMPDIR missing", true, copies_outputs(), "(TMPDIR) is missing or cannot be written; nothing is rewritten"},
        {"programs that write nothing", false, "exit 0", "the run of beef-ps1 did not end complete: it wrote no results.txt, as a complete run does"},
        {"half a results file", false,
         copies_outputs("n=$(wc -c <results.txt)\nhead -c $((n / 2)) results.txt >half && mv half results.txt"),
         "the run of beef-ps1 did not end complete: its results file does not end with the last text of TEXT_OUT.TXT"},
        {"a dump missing", false, copies_outputs("[ \"$set_name\" != dairy-cross ] || rm CHECKD"),
         "the run of dairy-cross did not end complete: it wrote no CHECKD"},
        {"status 1 after the files", false, copies_outputs("exit 1"), "the run of beef-ps1 did not end complete (status 1); nothing is rewritten"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir scratch;
        const std::string tree = scratch.file("tree"), tmp = scratch.file("tmp");
        fs::create_directories(tree);
        copy_tree(tree);
        const std::string build = fake_build(scratch.path, c.body);
        fs::copy(tree + "/tests/golden", scratch.file("outputs"), fs::copy_options::recursive);
        if (!c.tmpdir_missing)
            fs::create_directories(tmp);
        const auto golden = snapshot(tree + "/tests/golden");
        const auto tests = files_in(tree + "/tests");

        const RunResult r = update_golden(tree, build, tmp);
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_TRUE(contains(r.out, c.message)) << r.out;
        EXPECT_FALSE(contains(r.out, "changed in tests/golden")) << r.out;
        EXPECT_EQ(snapshot(tree + "/tests/golden"), golden);
        EXPECT_EQ(files_in(tree + "/tests"), tests) << "no staging folder left";
        // Nothing outside the tree and the script's own folder, which it removed.
        if (c.tmpdir_missing) {
            EXPECT_FALSE(file_exists(tmp));
            EXPECT_FALSE(file_exists(build + "/runs")) << "no program ran";
            EXPECT_FALSE(file_exists("/new") || file_exists("/run/beef-ps1"));
        } else {
            EXPECT_TRUE(files_in(tmp).empty());
            std::istringstream runs(read_file(build + "/runs"));
            for (std::string dir; std::getline(runs, dir);)
                EXPECT_EQ(dir.rfind(tmp + "/update-golden-", 0), 0u) << dir;
        }
    }
}

TEST(UpdateGolden, AChangedDumpIsReportedByRowName)
{
    ScratchDir scratch;
    const std::string tree = scratch.file("tree"), tmp = scratch.file("tmp");
    fs::create_directories(tree);
    fs::create_directories(tmp);
    copy_tree(tree);
    const std::string build = fake_build(scratch.path, copies_outputs());
    const std::string outputs = scratch.file("outputs");
    fs::copy(tree + "/tests/golden", outputs, fs::copy_options::recursive);
    // In the dump of beef-ps1: the profit and two of the costwt rows changed, one
    // costwt row gone, a quantity of two rows added.
    const std::string dump = outputs + "/beef-ps1-CHECK";
    std::string text = read_file(dump);
    const auto edit_row = [&text](const std::string& row, const std::string& line) {
        const size_t at = text.find("\n" + row + " = ");
        ASSERT_NE(at, std::string::npos) << row;
        text.replace(at + 1, text.find('\n', at + 1) - at - 1, line);
    };
    edit_row("Tprof", "Tprof =       1.0000");
    edit_row("costwt[47]", "costwt[47] =        1.0000");
    edit_row("costwt[48]", "costwt[48] =        2.0000");
    edit_row("costwt[49]", "stand_in[1] =        1.0000\nstand_in[2] =        2.0000");
    write_file(dump, text);

    const RunResult r = update_golden(tree, build, tmp);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(contains(r.out, "beef-ps1-CHECK: 5 lines changed\n")) << r.out;
    EXPECT_TRUE(contains(r.out, "  rows by name:\n")) << r.out;
    EXPECT_TRUE(contains(r.out, "\n    costwt: 2 changed, 1 gone\n")) << r.out;
    EXPECT_TRUE(contains(r.out, "\n    Tprof: 1 changed\n")) << r.out;
    EXPECT_TRUE(contains(r.out, "\n    stand_in: 2 new\n")) << r.out;
    EXPECT_TRUE(contains(r.out, "update-golden: 1 file changed in tests/golden")) << r.out;
    // The copies are what the programs wrote, swapped in whole; nothing is left behind.
    EXPECT_EQ(snapshot(tree + "/tests/golden"), snapshot(outputs));
    EXPECT_EQ(files_in(tree + "/tests"), std::vector<std::string>{"golden"});
    EXPECT_TRUE(files_in(tmp).empty());
}

TEST(UpdateGolden, ReportsNoChangeThenTheOneChangedLabelLine)
{
    ScratchDir scratch;
    const std::string tree = scratch.file("tree");
    fs::create_directories(tree);
    copy_tree(tree);
    const std::string golden = tree + "/tests/golden";
    // The copies brought to what this build writes (they are already, unless the
    // tree holds a change whose copies are still to be rewritten): the one run of
    // the real programs on every set.
    RunResult first = update_golden(tree);
    ASSERT_EQ(first.status, 0) << first.out;
    const auto before = snapshot(golden);
    ASSERT_FALSE(before.empty());
    // From here on the real programs run beef-ps1, whose label is changed, and
    // dairy-pure, which is made to stop; stand-ins write for the other sets what
    // the real programs wrote.
    fs::copy(golden, scratch.file("outputs"), fs::copy_options::recursive);
    const std::string build = fake_build(
        scratch.path, std::string("case \"$set_name\" in\n") + "beef-ps1) echo \"$name\" | '" + KALDU_BIN +
                          "'; exit $? ;;\n" + "dairy-pure) echo \"$name\" | '" + KALMI_BIN + "'; exit $? ;;\nesac\n" +
                          copies_outputs());

    RunResult same = update_golden(tree, build);
    EXPECT_EQ(same.status, 0) << same.out;
    EXPECT_EQ(same.out, "update-golden: no change.\n");
    EXPECT_EQ(snapshot(golden), before);

    const std::string old_label = "Stationary shares of the cow states";
    const std::string new_label = "Stationary shares of all cow states";
    const std::string labels = tree + "/examples/beef-ps1/TEXT_OUT.TXT";
    ASSERT_TRUE(contains(read_file(labels), "\"" + old_label + "\""));
    replace_in_file(labels, old_label, new_label);
    RunResult changed = update_golden(tree, build);
    EXPECT_EQ(changed.status, 0) << changed.out;
    const auto after = snapshot(golden);
    const std::string results = "beef-ps1-results.txt";
    const int line = line_holding(after.at(results), new_label);
    ASSERT_GT(line, 0);
    EXPECT_EQ(line, line_holding(before.at(results), old_label)) << "the label stands where it stood";
    const std::string at = "    line " + std::to_string(line) + ": ";
    EXPECT_EQ(changed.out, results + ": 1 line changed\n" + at + "-" + old_label + "\n" + at + "+" + new_label +
                               "\nupdate-golden: 1 file changed in tests/golden; read the lines above before "
                               "committing them.\n");
    // That copy rewritten, every other as it was.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, text] : before)
        if (name != results) {
            EXPECT_EQ(after.at(name), text) << name;
        }
    EXPECT_EQ(update_golden(tree, build).out, "update-golden: no change.\n");

    // A set whose run stops leaves every copy as it was.
    fs::remove(tree + "/examples/dairy-pure/INPUT11.TXT");
    RunResult stopped = update_golden(tree, build);
    EXPECT_EQ(stopped.status, 1) << stopped.out;
    EXPECT_TRUE(contains(stopped.out, "the run of dairy-pure did not end complete (status 1); nothing is rewritten"))
        << stopped.out;
    EXPECT_EQ(snapshot(golden), after);
}

// A change of what KALDU writes for production system 3 reaches the dairy sets:
// their copies of the transfer files are rewritten from the run of beef-ps3,
// before the dairy sets run on them, and reported with the golden copies.
TEST(UpdateGolden, TheDairySetsTakeTheTransferFilesOfTheChainSetsRun)
{
    ScratchDir scratch;
    const std::string tree = scratch.file("tree"), tmp = scratch.file("tmp");
    fs::create_directories(tree);
    fs::create_directories(tmp);
    copy_tree(tree);
    const std::string outputs = scratch.file("outputs"), stale = scratch.file("stale");
    // A dairy run that finds a transfer file other than the chain set's run wrote notes its set.
    const std::string build = fake_build(
        scratch.path, copies_outputs("if [ -f PARAD.TXT ]; then for f in T.TXT FROM1_3.TXT; do cmp -s $f "
                                     "\"$outputs/beef-ps3-$f\" || echo \"$set_name $f\" >>'" + stale + "'; done; fi"));
    fs::copy(tree + "/tests/golden", outputs, fs::copy_options::recursive);
    const std::string from = outputs + "/beef-ps3-FROM1_3.TXT";
    std::string text = read_file(from);
    const std::string value = last_line(text);
    text.replace(text.rfind(value), value.size(), "          -42.4000");
    write_file(from, text);

    const RunResult r = update_golden(tree, build, tmp);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_FALSE(file_exists(stale)) << read_file(stale);
    const std::vector<std::string> dairy = example_sets(dairy_program);
    for (const std::string& set : dairy) {
        EXPECT_TRUE(contains(r.out, "examples/" + set + "/FROM1_3.TXT: 1 line changed\n")) << r.out;
        EXPECT_EQ(read_file(tree + "/examples/" + set + "/FROM1_3.TXT"), text) << set;
        EXPECT_EQ(read_file(tree + "/examples/" + set + "/T.TXT"), read_file(outputs + "/beef-ps3-T.TXT")) << set;
        EXPECT_EQ(files_in(tree + "/examples/" + set), files_in(example_dir(set))) << set;
    }
    EXPECT_TRUE(contains(r.out, "update-golden: " + std::to_string(dairy.size()) +
                                    " transfer files of the dairy sets rewritten in examples/ from the run of beef-ps3"))
        << r.out;
    EXPECT_TRUE(contains(r.out, "update-golden: 1 file changed in tests/golden")) << r.out;
    EXPECT_EQ(read_file(tree + "/tests/golden/beef-ps3-FROM1_3.TXT"), text);
    EXPECT_TRUE(files_in(tmp).empty());
}

// Every step that can fail runs before the first change: a dairy set's new
// transfer file that cannot be written, or cannot take its place after those
// of the sets before it took theirs, or the new copies that cannot take the place
// of tests/golden after every transfer file took its place, stop the script
// with status 1 and leave the golden copies and every dairy set as they were,
// with no file of the script left beside them. So does an interrupt just after
// a rename: of a transfer file, of tests/golden aside, of the new copies into
// its place; and one at each mktemp, once it has made its file or folder.
TEST(UpdateGolden, AChangeThatFailsOnTheWayLeavesEverythingAsItWas)
{
    struct Case {
        const char* what;
        std::string cp_dest, mv_dest;  // sh patterns of what cp and mv fail to write, once
        std::string mv_interrupt;      // of what mv writes, then interrupts the script, once
        const char* message;           // "" for an interrupt, which ends the script after its report
        std::string mktemp_interrupt = ""; // of the template of what mktemp makes, then interrupts the script, once
    };
    const std::vector<Case> cases = {
        {"a new transfer file cannot be written", "*/examples/dairy-pure/*", "", "",
         "update-golden: examples/dairy-pure/FROM1_3.TXT cannot be rewritten; nothing is rewritten."},
        {"a transfer file cannot take its place", "", "*/examples/dairy-pure/FROM1_3.TXT", "",
         "update-golden: examples/dairy-pure/FROM1_3.TXT cannot be rewritten; nothing is rewritten."},
        {"tests/golden cannot be swapped", "", "*/tests/golden", "",
         "update-golden: the new copies cannot take the place of tests/golden; nothing is rewritten."},
        {"an interrupt after the first transfer file took its place", "", "", "*/examples/dairy-beef3/FROM1_3.TXT",
         ""},
        {"an interrupt after the last transfer file took its place", "", "", "*/examples/dairy-pure/FROM1_3.TXT", ""},
        {"an interrupt after tests/golden was moved aside", "", "", "*/tests/.golden-old-*", ""},
        {"an interrupt after the new copies took the place of tests/golden", "", "", "*/tests/golden", ""},
        // at each mktemp, the file or folder made before the script knows its name
        {"an interrupt at the making of the temporary folder", "", "", "", "", "*/update-golden-XXXXXX"},
        {"an interrupt at the making of the first new transfer file", "", "", "", "",
         "*/examples/dairy-beef3/.FROM1_3.TXT.new-XXXXXX"},
        {"an interrupt at the making of the last old copy of a transfer file", "", "", "", "",
         "*/examples/dairy-pure/.FROM1_3.TXT.old-XXXXXX"},
        {"an interrupt at the making of the staging folder", "", "", "", "", "*/tests/.golden-new-XXXXXX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir scratch;
        const std::string tree = scratch.file("tree"), tmp = scratch.file("tmp");
        fs::create_directories(tree);
        fs::create_directories(tmp);
        copy_tree(tree);
        // The chain set's run writes another FROM1_3.TXT: a golden copy and the
        // dairy sets' transfer files to rewrite.
        const std::string outputs = scratch.file("outputs");
        fs::copy(tree + "/tests/golden", outputs, fs::copy_options::recursive);
        const std::string from = outputs + "/beef-ps3-FROM1_3.TXT";
        std::string text = read_file(from);
        const std::string value = last_line(text);
        text.replace(text.rfind(value), value.size(), "          -42.4000");
        write_file(from, text);
        const std::string build = fake_build(scratch.path, copies_outputs());
        const auto golden = snapshot(tree + "/tests/golden");
        const auto dairy = dairy_sets_of(tree);
        const auto tests = files_in(tree + "/tests");

        const RunResult r =
            update_golden(tree, build, tmp,
                          failing_once(scratch.path, c.cp_dest, c.mv_dest, c.mv_interrupt, c.mktemp_interrupt));
        EXPECT_TRUE(file_exists(scratch.file("failed"))) << "the step failed: " << r.out;
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_TRUE(contains(r.out, c.message)) << r.out;
        EXPECT_FALSE(contains(r.out, "cannot be put back")) << r.out;
        EXPECT_FALSE(contains(r.out, "rewritten in examples/")) << r.out;
        EXPECT_FALSE(contains(r.out, "changed in tests/golden")) << r.out;
        EXPECT_EQ(changed(golden, snapshot(tree + "/tests/golden")), std::vector<std::string>{});
        EXPECT_EQ(changed(dairy, dairy_sets_of(tree)), std::vector<std::string>{})
            << "every transfer file as it was, no file left beside them";
        EXPECT_EQ(files_in(tree + "/tests"), tests) << "no staging folder left";
        EXPECT_TRUE(files_in(tmp).empty());

        // The same change that fails nowhere is made whole.
        const RunResult whole = update_golden(tree, build, tmp);
        EXPECT_EQ(whole.status, 0) << whole.out;
        EXPECT_EQ(read_file(tree + "/tests/golden/beef-ps3-FROM1_3.TXT"), text);
        for (const std::string& set : example_sets(dairy_program))
            EXPECT_EQ(read_file(tree + "/examples/" + set + "/FROM1_3.TXT"), text) << set;
    }
}

// A folder of examples/ that holds neither PARA.TXT nor PARAD.TXT is no set: no
// program runs in it and it has no golden copies, as for the build, bench and
// run-example; the copies are found current.
TEST(UpdateGolden, AFolderThatIsNoSetIsPassedOver)
{
    ScratchDir scratch;
    const std::string tree = scratch.file("tree"), tmp = scratch.file("tmp");
    fs::create_directories(tree);
    fs::create_directories(tmp);
    copy_tree(tree);
    fs::create_directories(tree + "/examples/notes");
    write_file(tree + "/examples/notes/README.txt", "Herds of the neighbours, not yet a set.\n");
    fs::create_directories(tree + "/examples/empty");
    const std::string build = fake_build(scratch.path, copies_outputs());
    fs::copy(tree + "/tests/golden", scratch.file("outputs"), fs::copy_options::recursive);
    const auto golden = snapshot(tree + "/tests/golden");

    const RunResult r = update_golden(tree, build, tmp);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "update-golden: no change.\n");
    EXPECT_EQ(changed(golden, snapshot(tree + "/tests/golden")), std::vector<std::string>{});
    const std::string runs = read_file(build + "/runs");
    EXPECT_EQ(std::count(runs.begin(), runs.end(), '\n'), static_cast<long>(example_sets().size())) << runs;
    EXPECT_FALSE(contains(runs, "/notes\n") || contains(runs, "/empty\n")) << runs;
}
