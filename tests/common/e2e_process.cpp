// Both programs ended from outside: an interrupt (SIGINT, SIGTERM, SIGHUP) at
// known moments of a run, from the prompt to the last dump; a console that goes
// away; a results file that is a pipe whose reader goes away; and an address
// space too small for a run. No run ends by an abort, none leaves a temporary
// or a file partial under its name, and the inputs stay as they were.
//
// The moments come from the run itself: it is traced, and the signal is sent
// when it first enters the system call that marks the moment (the read of the
// prompt, the opening of a file, the writing of a console line).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "testutil.h"

using namespace testutil;

namespace {

const char* binary(Program p) { return p == beef_program ? KALDU_BIN : KALMI_BIN; }

// The moment of a run at which the signal is sent: the first entry into the
// system call that matches.
struct Moment {
    enum Kind { none, read_console, write_console, open_file } kind = none;
    std::string text; // write_console: a part of the line; open_file: the path's end
};

// How a run started by run() ended.
struct Ended {
    int wait_status = 0;
    std::string console;
    bool reached = true; // the moment came
    bool signalled(int sig) const { return WIFSIGNALED(wait_status) && WTERMSIG(wait_status) == sig; }
    bool exited(int code) const { return WIFEXITED(wait_status) && WEXITSTATUS(wait_status) == code; }
};

// How a run is started.
struct Start {
    std::string input = "results.txt\n"; // standard input
    bool input_stays_open = false;       // its writing end open until the run ends
    Moment at;                           // with sig, the moment of the signal
    int sig = 0;
    long address_space = 0; // bytes, 0: no limit
    bool console_pipe_closed_at_prompt = false;
};

std::string read_child(pid_t pid, unsigned long long addr, std::size_t n)
{
    std::string s(n, '\0');
    iovec local{s.data(), n}, remote{reinterpret_cast<void*>(addr), n};
    ssize_t got = process_vm_readv(pid, &local, 1, &remote, 1, 0);
    s.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return s;
}

bool ends_with(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// True when the traced child, stopped at the entry of a system call, is at the moment.
bool at_moment(pid_t pid, const Moment& m)
{
    __ptrace_syscall_info info{};
    if (ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0 || info.op != PTRACE_SYSCALL_INFO_ENTRY)
        return false;
    const auto& a = info.entry.args;
    switch (m.kind) {
    case Moment::read_console:
        return info.entry.nr == SYS_read && a[0] == 0;
    case Moment::write_console:
        return info.entry.nr == SYS_write && a[0] == 1 &&
               contains(read_child(pid, a[1], static_cast<std::size_t>(a[2])), m.text);
    case Moment::open_file: {
        if (info.entry.nr != SYS_openat)
            return false;
        const std::string path = read_child(pid, a[1], 4096).c_str();
        return path == m.text || ends_with(path, "/" + m.text);
    }
    case Moment::none:
        break;
    }
    return false;
}

void drain(int fd, std::string& into)
{
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
        into.append(buf, static_cast<std::size_t>(n));
}

// Runs program p in dir as st says. The console is a terminal (so that each line
// is written as it comes), or a pipe closed once the prompt has come.
Ended run(Program p, const std::string& dir, const Start& st)
{
    int in[2];
    if (::pipe2(in, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    int console_read = -1, console_write = -1;
    if (st.console_pipe_closed_at_prompt) {
        int c[2];
        if (::pipe2(c, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        console_read = c[0];
        console_write = c[1];
    } else {
        console_read = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (console_read < 0 || ::grantpt(console_read) != 0 || ::unlockpt(console_read) != 0)
            throw std::runtime_error("no terminal");
        console_write = ::open(::ptsname(console_read), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios t;
        ::tcgetattr(console_write, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(console_write, TCSANOW, &t);
    }
    const bool traced = st.at.kind != Moment::none;
    const char* bin = binary(p);
    pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(dir.c_str()) != 0)
            ::_exit(126);
        ::dup2(in[0], 0);
        ::dup2(console_write, 1);
        ::dup2(console_write, 2);
        ::signal(SIGPIPE, SIG_DFL);
        if (st.address_space > 0) {
            rlimit l{static_cast<rlim_t>(st.address_space), static_cast<rlim_t>(st.address_space)};
            ::setrlimit(RLIMIT_AS, &l);
        }
        if (traced) {
            ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
            ::raise(SIGSTOP);
        }
        ::execl(bin, bin, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(console_write);
    Ended e;
    // The console is read while the run goes on, so that it never waits on it.
    std::string& console = e.console;
    ::fcntl(console_read, F_SETFL, O_NONBLOCK);
    if (st.console_pipe_closed_at_prompt) {
        // The console goes away as soon as the prompt has come; only then is the name given.
        while (!contains(console, "Please enter")) {
            pollfd pf{console_read, POLLIN, 0};
            ::poll(&pf, 1, 1000);
            drain(console_read, console);
        }
        ::close(console_read);
        console_read = -1;
    }
    if (!st.input.empty() && ::write(in[1], st.input.data(), st.input.size()) != static_cast<ssize_t>(st.input.size()))
        throw std::runtime_error("write failed");
    if (!st.input_stays_open) {
        ::close(in[1]);
        in[1] = -1;
    }

    int status = 0;
    bool over = false; // reaped already
    if (traced) {
        e.reached = false;
        trace_from_exec(pid);
        for (;;) {
            if (!to_next_syscall(pid, status)) {
                over = true;
                break;
            }
            if (at_moment(pid, st.at)) {
                e.reached = true;
                ::kill(pid, st.sig);
                ::ptrace(PTRACE_DETACH, pid, nullptr, 0);
                break;
            }
        }
    }
    // At most a minute: a run that does not end is a fault, not a wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!over) {
        if (console_read >= 0)
            drain(console_read, console);
        pid_t w = ::waitpid(pid, &status, WNOHANG);
        if (w == pid && (WIFEXITED(status) || WIFSIGNALED(status)))
            over = true;
        else if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << "the run did not end within a minute";
            over = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (console_read >= 0) {
        drain(console_read, console);
        ::close(console_read);
    }
    if (in[1] >= 0)
        ::close(in[1]);
    e.wait_status = status;
    return e;
}

// The files a complete run of a set leaves, by name.
std::map<std::string, std::string> complete_run(Program p, const std::string& set)
{
    ScratchDir d(set);
    Ended e = run(p, d.path, {});
    EXPECT_TRUE(e.exited(0)) << e.console;
    return snapshot(d.path);
}

const char* const stop_head = "\n\nThe run stopped before its end: ";

// What every run ended from outside leaves in dir: no temporary, the inputs of
// set as they were, each output whole (equal to the complete run's), and a
// results file that is the complete one's beginning and ends with a stop line.
// Returns the stop line's reason, empty when there is no results file.
std::string check_left(const std::string& dir, const std::string& set, const std::map<std::string, std::string>& complete)
{
    const auto now = snapshot(dir);
    for (const std::string& name : files_in(dir))
        EXPECT_FALSE(ends_with(name, ".tmp")) << name << " is left";
    for (const auto& [name, text] : snapshot(example_dir(set))) {
        auto it = now.find(name);
        if (it == now.end())
            ADD_FAILURE() << "input " << name << " is gone";
        else
            EXPECT_EQ(it->second, text) << "input " << name << " changed";
    }
    std::string reason;
    for (const auto& [name, text] : now) {
        auto it = complete.find(name);
        if (name == "results.txt") {
            auto at = text.rfind(stop_head);
            if (at == std::string::npos) {
                ADD_FAILURE() << "the results file has no stop line";
                continue;
            }
            reason = text.substr(at + std::string(stop_head).size());
            EXPECT_EQ(reason.find('\n'), reason.size() - 1) << "the stop line is not the file's last";
            reason.pop_back();
            if (it != complete.end()) {
                EXPECT_EQ(it->second.compare(0, at, text, 0, at), 0) << "the results before the stop line differ";
            }
        } else if (it != complete.end()) {
            EXPECT_EQ(text, it->second) << name << " is not whole";
        }
    }
    return reason;
}

struct InterruptCase {
    const char* moment;
    Program program;
    const char* set;
    Moment at;
    int sig;
    bool stays_open = false;      // the prompt waits for a name that does not come
    const char* not_there = "";   // the output being written at the moment, which must not stand
    bool results_file = true;     // the results file was created before the moment
};

const char* name_of(int sig) { return sig == SIGINT ? "SIGINT" : sig == SIGTERM ? "SIGTERM" : "SIGHUP"; }

} // namespace

TEST(Process, AnInterruptAtAnyMomentEndsTheRunAsAStopAndThenByTheSignal)
{
    using M = Moment;
    const InterruptCase cases[] = {
        {"the prompt shown, not yet read", beef_program, "beef-ps3", {M::write_console, "Please enter"}, SIGINT, true,
         "", false},
        {"waiting at the prompt", beef_program, "beef-ps3", {M::read_console, ""}, SIGTERM, true, "", false},
        {"reading the inputs", beef_program, "beef-ps3", {M::open_file, "INPUT03.TXT"}, SIGHUP},
        {"writing T.TXT", beef_program, "beef-ps3", {M::open_file, "T.TXT.0.tmp"}, SIGINT, false, "T.TXT"},
        {"in the passes", beef_program, "beef-ps3", {M::write_console, "Run #  50"}, SIGTERM, false, "CHECK"},
        {"writing the results", beef_program, "beef-ps3", {M::write_console, "Writing results"}, SIGHUP, false,
         "CHECK"},
        {"writing CHECK", beef_program, "beef-ps3", {M::open_file, "CHECK.0.tmp"}, SIGINT, false, "CHECK"},
        {"writing FROM1_3.TXT, the last", beef_program, "beef-ps3", {M::open_file, "FROM1_3.TXT.0.tmp"}, SIGTERM,
         false, "FROM1_3.TXT"},
        {"waiting at the prompt", dairy_program, "dairy-beef3", {M::read_console, ""}, SIGHUP, true, "", false},
        {"reading the inputs", dairy_program, "dairy-beef3", {M::open_file, "INPUT21.TXT"}, SIGINT},
        {"reading FROM1_3.TXT", dairy_program, "dairy-beef3", {M::open_file, "FROM1_3.TXT"}, SIGTERM, false,
         "CHECKDhelp"},
        {"writing CHECKDhelp", dairy_program, "dairy-beef3", {M::open_file, "CHECKDhelp.0.tmp"}, SIGHUP, false,
         "CHECKDhelp"},
        {"in the passes", dairy_program, "dairy-beef3", {M::write_console, "Run #  50"}, SIGINT, false, "CHECKD"},
        {"writing the results", dairy_program, "dairy-beef3", {M::write_console, "Writing results"}, SIGTERM, false,
         "CHECKD"},
        {"writing CHECKD, the last", dairy_program, "dairy-beef3", {M::open_file, "CHECKD.0.tmp"}, SIGINT, false,
         "CHECKD"},
    };
    std::map<std::string, std::map<std::string, std::string>> complete;
    for (const InterruptCase& c : cases) {
        SCOPED_TRACE(std::string(c.set) + ", " + c.moment + ", " + name_of(c.sig));
        if (!complete.count(c.set))
            complete[c.set] = complete_run(c.program, c.set);
        ScratchDir d(c.set);
        Start st;
        st.at = c.at;
        st.sig = c.sig;
        st.input_stays_open = c.stays_open;
        if (c.stays_open)
            st.input.clear();
        Ended e = run(c.program, d.path, st);
        ASSERT_TRUE(e.reached) << "the moment did not come\n" << e.console;
        EXPECT_TRUE(e.signalled(c.sig)) << "wait status " << e.wait_status << "\n" << e.console;
        const std::string message = std::string("The run was interrupted (signal ") + name_of(c.sig) + ").";
        EXPECT_TRUE(contains(e.console, "\n" + message + "\n")) << e.console;
        if (c.program == beef_program) {
            EXPECT_TRUE(contains(e.console, "Thank you for using the program KALDU.")) << e.console;
        }
        const std::string reason = check_left(d.path, c.set, complete[c.set]);
        EXPECT_EQ(file_exists(d.file("results.txt")), c.results_file);
        if (c.results_file) {
            EXPECT_EQ(reason, message);
        }
        if (*c.not_there) {
            EXPECT_FALSE(file_exists(d.file(c.not_there))) << c.not_there << " stands";
        }
    }
}

// A console that goes away (kaldu | head -c 10) is no reason to end the run:
// its output is dropped and the files are written whole.
TEST(Process, AConsoleThatGoesAwayLeavesTheFilesWhole)
{
    for (auto [p, set] : {std::pair{beef_program, "beef-ps3"}, std::pair{dairy_program, "dairy-beef3"}}) {
        SCOPED_TRACE(set);
        const auto complete = complete_run(p, set);
        ScratchDir d(set);
        Start st;
        st.console_pipe_closed_at_prompt = true;
        Ended e = run(p, d.path, st);
        EXPECT_TRUE(e.exited(0)) << "wait status " << e.wait_status;
        EXPECT_EQ(snapshot(d.path), complete);
    }
}

// A results file that is a pipe whose reader goes away cannot be written: the
// run stops so, and is not ended by SIGPIPE.
TEST(Process, AResultsPipeWhoseReaderGoesAwayStopsTheRun)
{
    for (auto [p, set] : {std::pair{beef_program, "beef-ps1"}, std::pair{dairy_program, "dairy-pure"}}) {
        SCOPED_TRACE(set);
        ScratchDir d(set);
        ASSERT_EQ(::mkfifo(d.file("results.txt").c_str(), 0600), 0);
        int reader = ::open(d.file("results.txt").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        // A page of room: the run cannot put its whole results into the pipe.
        ::fcntl(reader, F_SETPIPE_SZ, 4096);
        std::thread closer([reader] {
            // The reader goes away once the first of the results has come.
            pollfd pf{reader, POLLIN, 0};
            ::poll(&pf, 1, 60000);
            char c;
            (void)!::read(reader, &c, 1);
            ::close(reader);
        });
        Ended e = run(p, d.path, {});
        closer.join();
        EXPECT_TRUE(e.exited(1)) << "wait status " << e.wait_status << "\n" << e.console;
        EXPECT_TRUE(contains(e.console, "Error: the file results.txt could not be written completely.")) << e.console;
        for (const std::string& name : files_in(d.path))
            EXPECT_FALSE(ends_with(name, ".tmp")) << name << " is left";
    }
}

// Under an address space too small for a run, the run ends as a stop does:
// status 1, a message, the results file (when there is one) ending with its
// stop line; never an abort. The limits are found by search, since they depend
// on the build: the smallest at which a run completes, and below it every limit
// down to where the program can no longer be loaded at all.
TEST(Process, AnAddressSpaceTooSmallEndsTheRunAsAStop)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs an address space beyond any limit";
#endif
    for (auto [p, set] : {std::pair{beef_program, "beef-ps3"}, std::pair{dairy_program, "dairy-pure"}}) {
        SCOPED_TRACE(set);
        const auto complete = complete_run(p, set);
        auto attempt = [&, p = p, set = set](long kb, ScratchDir& d) {
            Start st;
            st.address_space = kb * 1024;
            return run(p, d.path, st);
        };
        // lo fails, hi completes; the boundary to 4 KB.
        long lo = 1024, hi = 1024 * 1024;
        {
            ScratchDir d(set);
            ASSERT_TRUE(attempt(hi, d).exited(0));
        }
        while (hi - lo > 4) {
            long mid = (lo + hi) / 2;
            ScratchDir d(set);
            (attempt(mid, d).exited(0) ? hi : lo) = mid;
        }
        int failed = 0, out_of_memory = 0;
        for (long kb = hi - 4; kb > hi - 8192; kb -= 8) {
            SCOPED_TRACE(std::to_string(kb) + " KB");
            ScratchDir d(set);
            Ended e = attempt(kb, d);
            // Below the band the program cannot even be loaded (the loader's status).
            if (e.exited(127))
                break;
            ASSERT_FALSE(WIFSIGNALED(e.wait_status)) << "ended by signal " << WTERMSIG(e.wait_status) << "\n"
                                                     << e.console;
            if (e.exited(0)) {
                EXPECT_EQ(snapshot(d.path), complete);
                continue;
            }
            ++failed;
            EXPECT_TRUE(e.exited(1)) << "wait status " << e.wait_status << "\n" << e.console;
            if (contains(e.console, "Error: the program ran out of memory.") ||
                contains(e.console, "Error: the program cannot go on; it may have run out of memory."))
                ++out_of_memory;
            const std::string reason = check_left(d.path, set, complete);
            if (file_exists(d.file("results.txt"))) {
                EXPECT_FALSE(reason.empty());
            }
        }
        EXPECT_GT(failed, 0);
        EXPECT_GT(out_of_memory, 0);
    }
}
