// The maintainer's scripts as a user's shell runs them, each on a copy of the
// tree (its scripts and examples), never on the tree itself: with CDPATH=. and
// the script and its folders named relatively; run-example, bench and
// compare-builds given a name that is no example set (a path, ".", "..", a
// trailing slash, a folder without PARA.TXT or PARAD.TXT) refuse it with a
// message naming the sets and status 2 and write nothing anywhere, and pass
// such a folder over when they take every set, the sets taken from the tree;
// run-example runs each set of a chain on its own files, KALMI on the transfer
// files of KALDU before it, and chains two sets whose names hold blanks, and
// sets whose names are too long for a results name as they stand; bench names a file a set lacks. The build on a copy of the
// sources whose sets have names of every kind of byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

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

// Runs command (a line of sh, or a list of them) in dir, its standard output and
// error kept apart.
ScriptRun run_in(const std::string& dir, const std::string& command)
{
    const std::string out = dir + "/../script.out", err = dir + "/../script.err";
    const std::string line = "cd " + quoted(dir) + " && { " + command + "\n} </dev/null >" + quoted(out) + " 2>" +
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

// The copied tree as one whose programs are built: build/ holds the programs
// of this build, and the sandbox's bin/ a cmake that does nothing.
void built_tree(const std::string& tree, const ScratchDir& sandbox)
{
    fs::create_directories(tree + "/build");
    write_file(tree + "/build/CMakeCache.txt", "");
    write_script(tree + "/build/kaldu", "exec " + quoted(KALDU_BIN) + "\n");
    write_script(tree + "/build/kalmi", "exec " + quoted(KALMI_BIN) + "\n");
    fs::create_directories(sandbox.path + "/bin");
    write_script(sandbox.path + "/bin/cmake", "exit 0\n");
}

} // namespace

TEST(Scripts, AnOddSetNameIsRefusedAndNothingWritten)
{
    ScratchDir sandbox;
    const std::string tree = copy_tree(sandbox);
    const std::string env = "CDPATH=. TMPDIR=" + quoted(sandbox.path + "/tmp/inner") + " ";
    fs::create_directories(tree + "/examples/notes");
    write_file(tree + "/examples/notes/README.txt", "not yet a set\n");
    const std::string names[] = {"../examples/beef-ps1", "../../HERD", ".", "..", "", "beef-ps1/", "no-such-set",
                                 "notes"};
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
            const size_t list = r.err.find("a folder of examples/");
            EXPECT_FALSE(list != std::string::npos && contains(r.err.substr(list), "notes"))
                << "a folder that is no set is not named as one: " << r.err;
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
    built_tree(tree, sandbox);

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

// Sets chained in one directory each run on their own files: two sets of one
// program each give the results they give alone, which differ; KALMI after
// KALDU of production system 3 reads the transfer files that run wrote, and
// after a KALDU run of another system (which removes them) its set's own
// copies. The dairy set's own FROM1_3.TXT is made to differ from the one KALDU
// writes, so that the results show which one KALMI read.
TEST(Scripts, RunExampleRunsEachSetOnItsOwnFiles)
{
    ScratchDir sandbox;
    const std::string tree = copy_tree(sandbox);
    built_tree(tree, sandbox);
    const std::string env = "CDPATH=. PATH=" + quoted(sandbox.path + "/bin") + ":\"$PATH\" TMPDIR=" +
                            quoted(sandbox.path + "/tmp/inner") + " ";
    // The working directory of a run of the sets.
    const auto run = [&](const std::vector<std::string>& sets) {
        std::string args;
        for (const std::string& set : sets)
            args += " " + quoted(set);
        const ScriptRun r = run_in(tree, env + "scripts/run-example" + args);
        EXPECT_EQ(r.status, 0) << args << "\n" << r.out << r.err;
        const size_t at = r.out.find("Working directory: ");
        EXPECT_NE(at, std::string::npos) << r.out;
        return at == std::string::npos ? std::string() : r.out.substr(at + 19, r.out.find('\n', at) - at - 19);
    };
    const std::string beef3 = run({"beef-ps3"});
    const std::string as_kaldu_writes = read_file(run({"dairy-beef3"}) + "/results.txt");
    const std::string from = tree + "/examples/dairy-beef3/FROM1_3.TXT";
    ASSERT_EQ(read_file(from), read_file(beef3 + "/FROM1_3.TXT")) << "the set's copy is what KALDU writes";
    // The marginal value of trait 1, the first after the calvings per cow: the
    // line after the production system, LL, crh1mp and the LL shares l3.
    std::string text = read_file(from);
    size_t line = text.find("*/\n");
    ASSERT_NE(line, std::string::npos) << text;
    line += 3;
    const int LL = std::stoi(text.substr(text.find('\n', line) + 1));
    for (int k = 0; k < 3 + LL; ++k)
        line = text.find('\n', line) + 1;
    const size_t end = text.find('\n', line);
    ASSERT_NE(end, std::string::npos) << text;
    ASSERT_NE(text.substr(line, end - line), "          -42.4000") << text;
    text.replace(line, end - line, "          -42.4000");
    write_file(from, text);
    std::map<std::string, std::string> alone;
    for (const std::string& set : example_sets())
        alone[set] = read_file(run({set}) + "/results.txt");
    ASSERT_TRUE(alone["dairy-beef3"] != as_kaldu_writes) << "the set's own copy shows in its results";
    EXPECT_TRUE(alone["beef-ps1"] != alone["beef-ps2"]);
    EXPECT_TRUE(alone["dairy-pure"] != alone["dairy-cross"]);

    struct Case {
        std::vector<std::string> sets;
        std::vector<std::string> results; // of each set in turn
        std::string from;                 // the FROM1_3.TXT the directory ends with, "" none
    };
    const std::string kaldus = read_file(beef3 + "/FROM1_3.TXT");
    const Case cases[] = {
        {{"beef-ps1", "beef-ps2"}, {alone["beef-ps1"], alone["beef-ps2"]}, ""},
        {{"beef-ps2", "beef-ps1"}, {alone["beef-ps2"], alone["beef-ps1"]}, ""},
        {{"dairy-pure", "dairy-cross"}, {alone["dairy-pure"], alone["dairy-cross"]},
         read_file(example_dir("dairy-cross") + "/FROM1_3.TXT")},
        {{"beef-ps3", "dairy-beef3"}, {alone["beef-ps3"], as_kaldu_writes}, kaldus},
        {{"beef-ps3", "beef-ps1", "dairy-beef3"}, {alone["beef-ps3"], alone["beef-ps1"], alone["dairy-beef3"]}, text},
        {{"dairy-beef3", "beef-ps3", "dairy-beef3"}, {alone["dairy-beef3"], alone["beef-ps3"], as_kaldu_writes},
         kaldus},
    };
    for (const Case& c : cases) {
        std::string label;
        for (const std::string& set : c.sets)
            label += set + " ";
        SCOPED_TRACE(label);
        const std::string work = run(c.sets);
        for (size_t k = 0; k < c.sets.size(); ++k) {
            // A set named twice writes its results file twice; its last run counts.
            if (std::find(c.sets.begin() + k + 1, c.sets.end(), c.sets[k]) != c.sets.end())
                continue;
            EXPECT_TRUE(read_file(work + "/results-" + c.sets[k] + ".txt") == c.results[k])
                << c.sets[k] << " ran on other files than its own";
        }
        EXPECT_TRUE(read_file(work + "/FROM1_3.TXT") == c.from);
    }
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

// A folder of examples/ that holds neither PARA.TXT nor PARAD.TXT is passed over
// where a script takes every set, and a hidden folder that holds one is a set
// as any other: compare-builds, on stand-in programs of two builds that write the
// same, compares every set and its option's values and the chain, and bench
// makes and runs the largest herd of every set.
TEST(Scripts, AFolderThatIsNoSetIsPassedOver)
{
    ScratchDir sandbox;
    const std::string tree = copy_tree(sandbox);
    fs::create_directories(tree + "/examples/notes");
    write_file(tree + "/examples/notes/README.txt", "not yet a set\n");
    fs::create_directories(tree + "/examples/empty");
    fs::create_directories(tree + "/examples/folder/PARA.TXT");
    write_file(tree + "/examples/list.txt", "the sets\n");
    fs::copy(tree + "/examples/beef-ps1", tree + "/examples/.beef-copy", fs::copy_options::recursive);
    const std::string env = "CDPATH=. TMPDIR=" + quoted(sandbox.path + "/tmp/inner") + " ";

    // The stand-in list-options gives KALDU's option 1 two values.
    for (const char* b : {"ref", "new"}) {
        const std::string dir = sandbox.path + "/" + b;
        fs::create_directories(dir);
        write_script(dir + "/kaldu", "cat >/dev/null; echo run > results.txt\n");
        write_script(dir + "/kalmi", "cat >/dev/null; echo run > results.txt\n");
        write_script(dir + "/list-options", "echo 'kaldu PARA.TXT 1 prodsys 1 2'\n");
    }
    // The sets: those of the tree and the hidden copy, in byte order; the other folders are none.
    std::vector<std::string> sets = example_sets();
    sets.push_back(".beef-copy");
    std::sort(sets.begin(), sets.end());
    const auto is_dairy = [&](const std::string& set) { return file_exists(tree + "/examples/" + set + "/PARAD.TXT"); };
    // Each set as it is, a set of KALDU also with either value of its option, and the chain.
    int cases = 0;
    for (const std::string& set : sets)
        cases += is_dairy(set) ? 1 : 3;
    if (file_exists(tree + "/examples/beef-ps3/PARA.TXT") && file_exists(tree + "/examples/dairy-beef3/PARAD.TXT"))
        ++cases;
    const ScriptRun compare = run_in(tree, env + "scripts/compare-builds " + quoted(sandbox.path + "/ref") + " " +
                                               quoted(sandbox.path + "/new"));
    EXPECT_EQ(compare.status, 0) << compare.out << compare.err;
    EXPECT_EQ(compare.out, "compare-builds: " + std::to_string(cases) + " cases, 0 different.\n") << compare.err;
    EXPECT_EQ(compare.err, "");

    const ScriptRun bench = run_in(tree, env + "scripts/bench --quick --build " + quoted(build_dir()));
    EXPECT_EQ(bench.status, 0) << bench.out << bench.err;
    // The largest herd of a program has the most cycles its option table accepts.
    std::string want;
    for (const std::string& set : sets)
        want += "bench: the largest herd of " + set + (is_dairy(set) ? " (KALMI, 15 cycles)" : " (KALDU, 20 cycles)") +
                " runs complete.\n";
    EXPECT_EQ(bench.out, want) << bench.err;
}

// A set's name as part of a results name: run-example chains sets whose names,
// written as they stand, make a results name longer than the 127 characters a
// program takes; each is cut, not inside a character, and ends in the set's
// place in the chain, and every run completes. The scratch directory, named
// after all of them, is cut too.
TEST(Scripts, RunExampleKeepsLongResultsNamesShort)
{
    ScratchDir sandbox;
    const std::string tree = copy_tree(sandbox);
    std::string umlauts;
    for (int k = 0; k < 100; ++k)
        umlauts += "\xc3\xbc";
    // 115 bytes: "results-" and ".txt" around it make 127; 116 bytes; 212 bytes of
    // two-byte characters, the cut falling inside one.
    const std::string fits = "beef-ps1-" + std::string(106, 'a'), longer = "beef-ps3-" + std::string(107, 'b'),
                      longest = "dairy-beef3 " + umlauts;
    fs::rename(tree + "/examples/beef-ps1", tree + "/examples/" + fits);
    fs::rename(tree + "/examples/beef-ps3", tree + "/examples/" + longer);
    fs::rename(tree + "/examples/dairy-beef3", tree + "/examples/" + longest);
    built_tree(tree, sandbox);

    const std::string env = "CDPATH=. LC_ALL=C.UTF-8 PATH=" + quoted(sandbox.path + "/bin") + ":\"$PATH\" TMPDIR=" +
                            quoted(sandbox.path + "/tmp/inner") + " ";
    const ScriptRun r =
        run_in(tree, env + "scripts/run-example " + quoted(fits) + " " + quoted(longer) + " " + quoted(longest));
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    const size_t at = r.out.find("Working directory: ");
    ASSERT_NE(at, std::string::npos) << r.out;
    const std::string work = r.out.substr(at + 19, r.out.find('\n', at) - at - 19);
    EXPECT_EQ(fs::path(work).parent_path(), fs::path(sandbox.path + "/tmp/inner"));
    EXPECT_LE(fs::path(work).filename().string().size(), 120u) << work;
    // The 116 bytes of the second name cut to 113 and "-2"; the 212 of the third,
    // its blank written "_", to 112 and "-3", since its 113th byte is the first of
    // a character whose second would be cut off.
    const std::string results[] = {"results-" + fits + ".txt", "results-" + longer.substr(0, 113) + "-2.txt",
                                   "results-dairy-beef3_" + umlauts.substr(0, 100) + "-3.txt"};
    for (const std::string& name : results) {
        SCOPED_TRACE(name);
        EXPECT_LE(name.size(), 127u);
        EXPECT_TRUE(contains(r.out, "Results file:      " + work + "/" + name + "\n")) << r.out;
        EXPECT_TRUE(contains(read_file(work + "/" + name), "ECONOMIC VALUES")) << "a complete run";
    }
    EXPECT_EQ(results[2].size(), 126u);
}

// bench on a set that lacks a file the largest herd grows, or holds one that is
// no parameter file, says which file of which set, with status 1 and no
// traceback, before any program runs.
TEST(Scripts, BenchNamesTheFileASetLacks)
{
    struct Case {
        const char* set;
        const char* file;
        const char* text;  // written over the file; nullptr: the file removed
        const char* message;
    };
    const Case cases[] = {
        {"beef-ps1", "INPUT02.TXT", nullptr, "the set holds no INPUT02.TXT"},
        {"beef-ps2", "INPUT26.TXT", nullptr, "the set holds no INPUT26.TXT"},
        {"dairy-pure", "INPUT29.TXT", nullptr, "the set holds no INPUT29.TXT"},
        {"dairy-cross", "INPUT27.TXT", "/* a comment without its end",
         "INPUT27.TXT is no parameter file: a comment or a description lacks its end"},
        {"beef-ps3", "PARA.TXT", "title\n", "PARA.TXT holds no value of option"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + c.file);
        ScratchDir sandbox;
        const std::string tree = copy_tree(sandbox);
        const std::string file = tree + "/examples/" + c.set + "/" + c.file;
        if (c.text)
            write_file(file, c.text);
        else
            fs::remove(file);
        const std::string env = "CDPATH=. TMPDIR=" + quoted(sandbox.path + "/tmp/inner") + " ";
        const ScriptRun r = run_in(tree, env + "scripts/bench --quick --build " + quoted(build_dir()) + " " + c.set);
        EXPECT_EQ(r.status, 1) << r.out << r.err;
        EXPECT_TRUE(
            contains(r.err, "bench: the largest herd of " + std::string(c.set) + " cannot be made: " + c.message))
            << r.err;
        EXPECT_FALSE(contains(r.err, "Traceback")) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(files_in(sandbox.path + "/tmp/inner").empty()) << "the scratch directory removed";
    }
}

// The build names the sets of examples/ in the message of a program started in a
// folder without an input set, whatever their folders' names hold: on a copy of
// the sources whose sets (a system-variable file each is enough) are named with
// double quotes, backslashes, line breaks, characters CMake reads as syntax and
// bytes of every other kind, the sources configure, both frames compile, and the
// names compiled are the folders' names byte for byte, in byte order, a folder
// that is no set (and a file) passed over. A name changed after that, to one with
// a double quote again, is taken by the next build without a configure.
TEST(Scripts, AnyFolderNameOfASetBuilds)
{
    ScratchDir sandbox;
    const fs::path src(SOURCE_DIR), tree = fs::path(sandbox.path) / "tree";
    fs::create_directories(tree);
    fs::copy(src / "CMakeLists.txt", tree / "CMakeLists.txt");
    for (const char* dir : {"common", "beef", "dairy", "tools"})
        fs::copy(src / dir, tree / dir, fs::copy_options::recursive);
    const std::string examples = (tree / "examples").string();
    fs::create_directories(examples);
    const std::vector<std::string> beef = {"say \"hi\"", "back\\slash\\", "line\nbreak", "semi;colon", "[open",
                                           "${CMAKE_SOURCE_DIR}", "beef-ps1"};
    const std::vector<std::string> dairy = {"close]", "@PROJECT_NAME@", "tab\tcr\r\x01\x7f", "caf\xe9",
                                            "\xc3\xbc", ".hidden", "#hash $dollar 'quote' `tick` %percent"};
    for (const std::string& name : beef) {
        fs::create_directories(examples + "/" + name);
        write_file(examples + "/" + name + "/PARA.TXT", "");
    }
    for (const std::string& name : dairy) {
        fs::create_directories(examples + "/" + name);
        write_file(examples + "/" + name + "/PARAD.TXT", "");
    }
    fs::create_directories(examples + "/notes \"quoted\"");
    write_file(examples + "/README", "");
    const std::string build = sandbox.path + "/build", printer = sandbox.path + "/names";
    write_file(printer + ".cpp", "#include <cstdio>\n#include \"example_sets.h\"\n"
                                 "int main() { std::fputs(KALDU_EXAMPLE_SETS \"|\" KALMI_EXAMPLE_SETS, stdout); }\n");
    const auto names_of = [](std::vector<std::string> sets) {
        std::sort(sets.begin(), sets.end());
        std::string names;
        for (size_t k = 0; k < sets.size(); ++k)
            names += (k == 0 ? "" : k + 1 == sets.size() ? " and " : ", ") + sets[k];
        return names;
    };
    // The names compiled into the header, as a program built on it holds them.
    const auto compiled = [&]() {
        const ScriptRun r = run_in(sandbox.path, "c++ -std=c++20 -I " + quoted(build + "/generated") + " " +
                                                     quoted(printer + ".cpp") + " -o " + quoted(printer) + " && " +
                                                     quoted(printer));
        EXPECT_EQ(r.status, 0) << r.err;
        return r.out;
    };

    const ScriptRun configure = run_in(sandbox.path, "cmake -G 'Unix Makefiles' -S " + quoted(tree.string()) +
                                                         " -B " + quoted(build) + " -DBUILD_TESTS=OFF");
    ASSERT_EQ(configure.status, 0) << configure.out << configure.err;
    EXPECT_FALSE(contains(configure.err, "Warning")) << configure.err;
    const ScriptRun frames =
        run_in(sandbox.path, "cmake --build " + quoted(build) + " --target example_sets && make -C " + quoted(build) +
                                 " beef/frame.cpp.o dairy/frame.cpp.o");
    EXPECT_EQ(frames.status, 0) << frames.out << frames.err;
    EXPECT_EQ(compiled(), names_of(beef) + "|" + names_of(dairy));

    std::vector<std::string> renamed = beef;
    renamed[0] = "say \"bye\"\\\n";
    fs::rename(examples + "/" + beef[0], examples + "/" + renamed[0]);
    const ScriptRun again = run_in(sandbox.path, "cmake --build " + quoted(build) + " --target example_sets");
    EXPECT_EQ(again.status, 0) << again.out << again.err;
    EXPECT_EQ(compiled(), names_of(renamed) + "|" + names_of(dairy));
}
