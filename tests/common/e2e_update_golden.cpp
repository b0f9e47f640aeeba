// scripts/update-golden on a copy of the tree (its scripts, examples and golden
// copies), never on the tree itself: once the copies are current it reports no change
// and leaves the copies; with one label text changed it names the one file and
// line that change and rewrites that copy alone; a run that stops rewrites none.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <sys/wait.h>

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

// Runs the copy's script on the build under test: its output and exit status.
RunResult update_golden(const std::string& tree)
{
    const std::string build = fs::path(KALDU_BIN).parent_path().string();
    const std::string cmd = "'" + tree + "/scripts/update-golden' '" + build + "' 2>&1";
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

} // namespace

TEST(UpdateGolden, ReportsNoChangeThenTheOneChangedLabelLine)
{
    ScratchDir tree;
    copy_tree(tree.path);
    const std::string golden = tree.path + "/tests/golden";
    // The copies brought to what this build writes (they are already, unless the
    // tree holds a change whose copies are still to be rewritten).
    RunResult first = update_golden(tree.path);
    ASSERT_EQ(first.status, 0) << first.out;
    const auto before = snapshot(golden);
    ASSERT_FALSE(before.empty());

    RunResult same = update_golden(tree.path);
    EXPECT_EQ(same.status, 0) << same.out;
    EXPECT_EQ(same.out, "update-golden: no change.\n");
    EXPECT_EQ(snapshot(golden), before);

    const std::string old_label = "Stationary shares of the cow states";
    const std::string new_label = "Stationary shares of all cow states";
    const std::string labels = tree.path + "/examples/beef-ps1/TEXT_OUT.TXT";
    ASSERT_TRUE(contains(read_file(labels), "\"" + old_label + "\""));
    replace_in_file(labels, old_label, new_label);
    RunResult changed = update_golden(tree.path);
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
    EXPECT_EQ(update_golden(tree.path).out, "update-golden: no change.\n");

    // A set whose run stops leaves every copy as it was.
    fs::remove(tree.path + "/examples/dairy-pure/INPUT11.TXT");
    RunResult stopped = update_golden(tree.path);
    EXPECT_EQ(stopped.status, 1) << stopped.out;
    EXPECT_TRUE(contains(stopped.out, "the run of dairy-pure did not end complete; nothing is rewritten"))
        << stopped.out;
    EXPECT_EQ(snapshot(golden), after);
}
