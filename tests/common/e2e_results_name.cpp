// Both programs as a careless or hostile user starts them: results names with
// control characters or of two words, endless standard input, closed standard
// streams, a working directory deeper than the longest path with a link to a
// dump, a read-only directory holding an earlier run's dumps or transfer files,
// no free temporary name for a dump, the other program's files of a chain, and
// an own name that leads to the results file once it is made. Each case checks the status, the message, which
// files stand after it and that no input changed.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "testutil.h"

using namespace testutil;

namespace {

// Where the program reads its standard input from.
enum Input { text_input, zero_input, closed_input };

// The working directory of a case: a scratch copy of an example set, or a
// directory below it deeper than the longest path the system forms.
struct Place {
    ScratchDir scratch;
    int fd = -1; // the directory the program runs in
    explicit Place(const char* set) : scratch(set) { fd = ::open(scratch.path.c_str(), O_RDONLY | O_DIRECTORY); }
    ~Place();
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    void write(const std::string& name, const std::string& text) const;
    void link(const std::string& target, const std::string& name) const;
    // Moves the set into a chain of directories whose path is longer than PATH_MAX.
    void go_deep();
};

void write_at(int dir, const std::string& name, const std::string& text)
{
    int f = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(f, 0) << name;
    ASSERT_EQ(::write(f, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(f);
}

std::string read_at(int dir, const std::string& name)
{
    std::string text;
    int f = ::openat(dir, name.c_str(), O_RDONLY);
    if (f < 0)
        return text;
    char buf[65536];
    for (ssize_t n; (n = ::read(f, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    ::close(f);
    return text;
}

// The entries of a directory: each ordinary file with its text, every other entry with a mark.
std::map<std::string, std::string> listing_at(int dir)
{
    std::map<std::string, std::string> files;
    DIR* d = ::fdopendir(::dup(dir));
    ::rewinddir(d);
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat st;
        ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW);
        files[name] = S_ISREG(st.st_mode) ? read_at(dir, name) : S_ISLNK(st.st_mode) ? "(a link)" : "(no file)";
    }
    ::closedir(d);
    return files;
}

// Empties a directory, whatever its depth.
void empty_at(int dir)
{
    DIR* d = ::fdopendir(::dup(dir));
    ::rewinddir(d);
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
            names.push_back(e->d_name);
    ::closedir(d);
    for (const std::string& n : names) {
        struct stat st;
        ::fstatat(dir, n.c_str(), &st, AT_SYMLINK_NOFOLLOW);
        if (S_ISDIR(st.st_mode)) {
            int sub = ::openat(dir, n.c_str(), O_RDONLY | O_DIRECTORY);
            empty_at(sub);
            ::close(sub);
            ::unlinkat(dir, n.c_str(), AT_REMOVEDIR);
        } else {
            ::unlinkat(dir, n.c_str(), 0);
        }
    }
}

Place::~Place()
{
    ::chmod(scratch.path.c_str(), 0700);
    int top = ::open(scratch.path.c_str(), O_RDONLY | O_DIRECTORY);
    empty_at(top);
    ::close(top);
    ::close(fd);
}

void Place::write(const std::string& name, const std::string& text) const { write_at(fd, name, text); }

void Place::link(const std::string& target, const std::string& name) const
{
    ::unlinkat(fd, name.c_str(), 0);
    ASSERT_EQ(::symlinkat(target.c_str(), fd, name.c_str()), 0);
}

void Place::go_deep()
{
    const std::map<std::string, std::string> set = listing_at(fd);
    const std::string part(250, 'd');
    std::size_t length = scratch.path.size();
    int dir = ::dup(fd);
    while (length <= PATH_MAX) {
        ASSERT_EQ(::mkdirat(dir, part.c_str(), 0755), 0);
        int sub = ::openat(dir, part.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(dir);
        dir = sub;
        length += part.size() + 1;
    }
    for (const auto& [name, text] : set) {
        write_at(dir, name, text);
        ::unlinkat(fd, name.c_str(), 0);
    }
    ::close(fd);
    fd = dir;
    char cwd[PATH_MAX];
    ASSERT_EQ(::fchdir(fd), 0);
    EXPECT_EQ(::getcwd(cwd, sizeof cwd), nullptr) << "the path fits";
    ASSERT_EQ(::chdir("/"), 0);
}

// Runs the program in place with the input; closing stdout and stderr when asked, and
// as another user than root when asked (so that a read-only directory is read-only).
RunResult run_in(Program p, const Place& place, Input how, const std::string& input, bool close_console,
                 bool other_user)
{
    std::string in_name = place.scratch.path + ".stdin", out_name = place.scratch.path + ".stdout";
    write_file(in_name, input);
    write_file(out_name, "");
    pid_t pid = ::fork();
    if (pid == 0) {
        int in = how == zero_input ? ::open("/dev/zero", O_RDONLY) : ::open(in_name.c_str(), O_RDONLY);
        int out = ::open(out_name.c_str(), O_WRONLY);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::close(in);
        ::close(out);
        if (how == closed_input)
            ::close(0);
        if (close_console) {
            ::close(1);
            ::close(2);
        }
        if (::fchdir(place.fd) != 0)
            ::_exit(126);
        if (other_user && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(126);
        const char* bin = p == beef_program ? KALDU_BIN : KALMI_BIN;
        ::execl(bin, bin, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    RunResult r{-1, ""};
    int status = 0;
    // A program that reads on without end is ended after a minute.
    for (int i = 0; i < 600 && ::waitpid(pid, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (::waitpid(pid, &status, WNOHANG) == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    } else if (WIFEXITED(status)) {
        r.status = WEXITSTATUS(status);
    }
    r.out = read_file(out_name);
    std::remove(in_name.c_str());
    std::remove(out_name.c_str());
    return r;
}

struct Case {
    const char* what;
    Program program;
    const char* set;
    std::string input;
    std::string message; // a part of the console
    std::set<std::string> after = {}; // the files that stand after the run beside the inputs
    std::function<void(Place&)> change = [](Place&) {};
    Input how = text_input;
    int status = 1;
    bool close_console = false;
    bool other_user = false;
    std::string results = "results.txt";
    std::string results_end = ""; // how the results file ends, where a case says
};

const char* const control_msg =
    "\nError: the name of the results file holds a control character; a name is one word of printable characters.\n";
const char* const words_msg =
    "\nError: the name of the results file is more than one word; a name is one word without blanks.\n";
const char* const no_name_msg = "\nError: no name was given for the results file.\n";
const char* const too_long_msg = "\nError: the name of the results file is longer than 127 characters.\n";

std::string own_msg(const std::string& name)
{
    return "\nError: the results file cannot be " + name + ": the program reads or writes that file itself.\n";
}

// An earlier complete run's outputs, then the directory made read-only.
void earlier_run_then_read_only(Place& p, Program prog)
{
    ASSERT_EQ(run_program(prog, p.scratch.path, "earlier.txt\n").status, 0);
    ASSERT_EQ(::chmod(p.scratch.path.c_str(), 0555), 0);
}

} // namespace

TEST(ResultsName, EveryCarelessStartIsRefusedOrRunsAsAnyOther)
{
    const std::string nul(1, '\0');
    const std::string stale_check =
        "\nWarning: the file CHECK is left from an earlier run; it could not be removed (Permission denied).\n";
    const Case cases[] = {
        // a control character in the name
        {"CHECK and a NUL", beef_program, "beef-ps1", "CHECK" + nul + "\n", control_msg},
        {"T.TXT and a NUL", beef_program, "beef-ps3", "T.TXT" + nul + "\n", control_msg},
        {"FROM1_3.TXT and a NUL", beef_program, "beef-ps3", "FROM1_3.TXT" + nul + "\n", control_msg},
        {"CHECKD and a NUL", dairy_program, "dairy-pure", "CHECKD" + nul + "\n", control_msg},
        {"CHECKDhelp and a NUL", dairy_program, "dairy-pure", "CHECKDhelp" + nul + "\n", control_msg},
        {"an escape inside the name", beef_program, "beef-ps1", "res\033[2Jults.txt\n", control_msg},
        {"a NUL after the name and a blank", dairy_program, "dairy-pure", "results.txt " + nul + "\n", control_msg},
        // more than one word
        {"two words", beef_program, "beef-ps1", "my results.txt\n", words_msg},
        {"two words after blank lines", dairy_program, "dairy-pure", "\n \n  my results.txt  \n", words_msg},
        // endless or long input
        {"endless NULs", beef_program, "beef-ps1", "", control_msg, {}, [](Place&) {}, zero_input},
        {"endless NULs, dairy", dairy_program, "dairy-pure", "", control_msg, {}, [](Place&) {}, zero_input},
        {"a long line without white space", beef_program, "beef-ps1", std::string(1 << 20, 'r'), too_long_msg},
        {"blanks without end", dairy_program, "dairy-pure", std::string(1 << 20, '\n'), no_name_msg},
        {"a name, then blanks without end", beef_program, "beef-ps1", "results.txt" + std::string(1 << 20, ' '),
         "\nError: the line of the results file's name does not end after the name.\n"},
        // closed standard streams
        {"input closed", beef_program, "beef-ps1", "", no_name_msg, {}, [](Place&) {}, closed_input},
        {"input closed, dairy", dairy_program, "dairy-pure", "", no_name_msg, {}, [](Place&) {}, closed_input},
        {"every stream closed", beef_program, "beef-ps1", "", "", {}, [](Place&) {}, closed_input, 1, true},
        {"console closed, beef", beef_program, "beef-ps1", "results.txt\n", "", {"results.txt", "CHECK"},
         [](Place&) {}, text_input, 0, true},
        {"console closed, dairy", dairy_program, "dairy-pure", "results.txt\n", "",
         {"results.txt", "CHECKDhelp", "CHECKD"}, [](Place&) {}, text_input, 0, true},
        // a link to a dump from a directory deeper than the longest path
        {"deep, a link to CHECK", beef_program, "beef-ps1", "lc\n", own_msg("lc"), {},
         [](Place& p) {
             p.go_deep();
             p.link("CHECK", "lc");
         }},
        {"deep, a link to CHECKD", dairy_program, "dairy-pure", "lc\n", own_msg("lc"), {},
         [](Place& p) {
             p.go_deep();
             p.link("CHECKD", "lc");
         }},
        {"deep, a complete run", beef_program, "beef-ps1", "r.txt\n", "The results are in the file r.txt.",
         {"r.txt", "CHECK"}, [](Place& p) { p.go_deep(); }, text_input, 0},
        // a read-only directory holding an earlier run's dumps
        {"read-only, beef", beef_program, "beef-ps1", "results.txt\n",
         "\nError: the results file results.txt cannot be created (Permission denied).\n" + stale_check, {},
         [](Place& p) { earlier_run_then_read_only(p, beef_program); }, text_input, 1, false, true},
        {"read-only, dairy", dairy_program, "dairy-pure", "results.txt\n",
         "\nError: the results file results.txt cannot be created (Permission denied).\n\nWarning: the file CHECKDhelp is left from an "
         "earlier run; it could not be removed (Permission denied).\nWarning: the file CHECKD is left from an earlier "
         "run; it could not be removed (Permission denied).\n",
         {}, [](Place& p) { earlier_run_then_read_only(p, dairy_program); }, text_input, 1, false, true},
        {"read-only, the results file writable", beef_program, "beef-ps1", "mine.txt\n",
         "\nError: the file CHECK cannot be created (Permission denied).\n" + stale_check, {"mine.txt"},
         [](Place& p) {
             ASSERT_EQ(run_program(beef_program, p.scratch.path, "earlier.txt\n").status, 0);
             p.write("mine.txt", "");
             ASSERT_EQ(::chmod(p.scratch.file("mine.txt").c_str(), 0666), 0);
             ASSERT_EQ(::chmod(p.scratch.path.c_str(), 0555), 0);
         },
         text_input, 1, false, true, "mine.txt",
         "\n\nWarning: the file CHECK is left from an earlier run; it could not be removed (Permission "
         "denied).\n\n\nThe run stopped before its end: Error: the file CHECK cannot be created (Permission denied).\n"},
        // the transfer files of an earlier run in system 3, in a read-only directory: a
        // run that reads PARA.TXT stops rather than leave them for KALMI as its own
        {"read-only, earlier transfer files", beef_program, "beef-ps1", "mine.txt\n",
         "\nError: the file T.TXT is left from an earlier run; it cannot be removed (Permission denied).\n"
         "Error: the file FROM1_3.TXT is left from an earlier run; it cannot be removed (Permission denied).\n"
         "\nThank you for using the program KALDU.\n",
         {"mine.txt"},
         [](Place& p) {
             p.write("T.TXT", "an earlier run's\n");
             p.write("FROM1_3.TXT", "an earlier run's\n");
             p.write("mine.txt", "");
             ASSERT_EQ(::chmod(p.scratch.file("mine.txt").c_str(), 0666), 0);
             ASSERT_EQ(::chmod(p.scratch.path.c_str(), 0555), 0);
         },
         text_input, 1, false, true, "mine.txt",
         "\n\nThe run stopped before its end: Error: the file T.TXT is left from an earlier run; it cannot be removed "
         "(Permission denied). Error: the file FROM1_3.TXT is left from an earlier run; it cannot be removed "
         "(Permission denied).\n"},
        // the other program's option and label files, which a chain keeps in the same folder
        {"KALDU's options", dairy_program, "dairy-pure", "PARA.TXT\n", own_msg("PARA.TXT")},
        {"KALDU's labels, there", dairy_program, "dairy-pure", "TEXT_OUT.TXT\n", own_msg("TEXT_OUT.TXT"), {},
         [](Place& p) { p.write("TEXT_OUT.TXT", "\"KALDU's labels\"\n"); }},
        {"KALMI's options, there", beef_program, "beef-ps1", "PARAD.TXT\n", own_msg("PARAD.TXT"), {},
         [](Place& p) { p.write("PARAD.TXT", "\"KALMI's options\"\n"); }},
        {"KALMI's labels", beef_program, "beef-ps1", "TEXTD_OUT.TXT\n", own_msg("TEXTD_OUT.TXT")},
        // and the other program's parameter files and dumps
        {"KALDU's parameter file, there", dairy_program, "dairy-pure", "INPUT05.TXT\n", own_msg("INPUT05.TXT"), {},
         [](Place& p) { p.write("INPUT05.TXT", "/* KALDU's bull test */\n"); }},
        {"KALDU's dump", dairy_program, "dairy-pure", "CHECK\n", own_msg("CHECK")},
        {"KALMI's parameter file, there", beef_program, "beef-ps1", "INPUT07.TXT\n", own_msg("INPUT07.TXT"), {},
         [](Place& p) { p.write("INPUT07.TXT", "/* KALMI's cycles */\n"); }},
        {"KALMI's dump", beef_program, "beef-ps1", "CHECKD\n", own_msg("CHECKD")},
        // no temporary name free for a dump
        {"no free temporary name", beef_program, "beef-ps1", "results.txt\n",
         "\nError: the file CHECK cannot be created: no temporary name beside it is free (CHECK.0.tmp to "
         "CHECK.999.tmp all exist).\n",
         {"results.txt"},
         [](Place& p) {
             for (int n = 0; n < 1000; ++n)
                 p.write("CHECK." + std::to_string(n) + ".tmp", "the user's\n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place place(c.set);
        c.change(place);
        if (HasFatalFailure())
            return;
        const auto before = listing_at(place.fd);
        RunResult res = run_in(c.program, place, c.how, c.input, c.close_console, c.other_user);
        EXPECT_EQ(res.status, c.status) << res.out;
        EXPECT_TRUE(contains(res.out, c.message)) << res.out;
        if (c.close_console) {
            EXPECT_EQ(res.out, "") << "nothing reaches a closed console";
        }
        // The inputs are as they were, and only the files named stand beside them.
        auto after = listing_at(place.fd);
        for (const auto& [name, text] : before) {
            ASSERT_TRUE(after.count(name)) << name;
            if (!c.after.count(name)) {
                EXPECT_EQ(after[name], text) << name;
            }
        }
        std::set<std::string> fresh;
        for (const auto& [name, text] : after)
            if (!before.count(name))
                fresh.insert(name);
        for (const std::string& n : fresh)
            EXPECT_TRUE(c.after.count(n)) << n << " stands after the run";
        for (const std::string& n : c.after)
            EXPECT_TRUE(after.count(n)) << n << " is missing";
        // A results file of a stopped run ends saying so; a complete run's files are whole.
        if (c.status == 1 && c.after.count(c.results)) {
            EXPECT_EQ(last_line(after[c.results]).rfind("The run stopped before its end: Error: ", 0), 0u);
        }
        if (!c.results_end.empty()) {
            const std::string& r = after[c.results];
            EXPECT_EQ(r.substr(r.size() - std::min(r.size(), c.results_end.size())), c.results_end);
        }
        if (c.status == 0) {
            const std::string set = c.set;
            // as a plain run of the set writes them, the results under their own name
            for (const std::string& n : c.after)
                EXPECT_EQ(after[n], example_outputs(set).at(n == "r.txt" ? std::string("results.txt") : n)) << n;
        }
    }
}

// On a folder that ignores case (FAT, a Windows share) a name not there before,
// spelled otherwise than an own file (checkd, t.txt), is that file only once it is
// made. The comparison after the creation is shown on an ordinary folder: the run
// is held as the results file is created, and an own name is made to lead to it.
TEST(ResultsName, AnOwnNameThatComesToLeadToTheCreatedFileIsRefused)
{
    const struct {
        Program program;
        const char* set;
        const char* own; // the own name made to lead to the results file
        bool hard;       // a hard link, else a symbolic one
    } cases[] = {
        {beef_program, "beef-ps1", "CHECK", true},
        {beef_program, "beef-ps1", "FROM1_3.TXT", false},
        {beef_program, "beef-ps1", "TEXTD_OUT.TXT", true},
        {dairy_program, "dairy-pure", "CHECKD", true},
        {dairy_program, "dairy-pure", "CHECKDhelp", false},
        {dairy_program, "dairy-pure", "PARA.TXT", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.own);
        ScratchDir dir(c.set);
        const auto before = snapshot(dir.path);
        bool reached = false;
        RunResult res = run_held_at_open(
            c.program, dir.path, "results.txt\n", "results.txt", true,
            [&] {
                const std::string own = dir.file(c.own);
                ASSERT_EQ(c.hard ? ::link(dir.file("results.txt").c_str(), own.c_str())
                                 : ::symlink("results.txt", own.c_str()),
                          0);
            },
            &reached);
        ASSERT_TRUE(reached);
        EXPECT_EQ(res.status, 1) << res.out;
        EXPECT_TRUE(contains(res.out, own_msg("results.txt"))) << res.out;
        EXPECT_FALSE(contains(res.out, "The results are in the file")) << res.out;
        // The file made is gone and nothing was written: beside the inputs, as they
        // were, stands only the link the test made, empty or leading nowhere.
        EXPECT_FALSE(file_exists(dir.file("results.txt")));
        auto after = snapshot(dir.path);
        if (c.hard) {
            EXPECT_EQ(after[c.own], "");
        }
        after.erase(c.own);
        EXPECT_TRUE(after == before);
        EXPECT_EQ(files_in(dir.path).size(), before.size() + 1);
    }
}
