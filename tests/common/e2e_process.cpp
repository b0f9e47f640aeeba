// Both programs ended from outside: an interrupt (SIGINT, SIGTERM, SIGHUP) at
// known moments of a run, from the prompt to the last dump, and while the run
// waits on a results pipe nobody reads; SIGHUP ignored as under nohup; a console
// that goes away; a results file that is a pipe whose reader goes away; a
// file-size limit below each output; files that cannot be opened or created for
// another reason than that they are missing; a standard input in non-blocking
// mode; and an address space too small for a run. No run ends by an abort, none
// leaves a temporary or a file partial under its name, and the inputs stay as
// they were.
//
// The moments come from the run itself: it is traced, and the signal is sent
// when it first enters the system call that marks the moment (the read of the
// prompt, the opening of a file, the writing of a console line); or the system
// call the run waits in is read from /proc (a write to the results file, a wait
// on the standard input).
#include <gtest/gtest.h>

#include <cerrno>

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

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <grp.h>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "testutil.h"

// Built with the address sanitizer: GCC says so with __SANITIZE_ADDRESS__,
// Clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADDRESS_SANITIZER 1
#endif
#endif
#ifndef ADDRESS_SANITIZER
#define ADDRESS_SANITIZER 0
#endif

using namespace testutil;

namespace {

const char* binary(Program p) { return p == beef_program ? KALDU_BIN : KALMI_BIN; }

// The moment of a run at which the signal is sent: the first entry into the
// system call that matches.
struct Moment {
    enum Kind { none, read_console, write_console, open_file, waits_writing } kind = none;
    std::string text; // write_console: a part of the line; open_file, waits_writing: the path's end
};

// How a run started by run() ended.
struct Ended {
    int wait_status = 0;
    std::string console;
    bool reached = true; // the moment came
    double after_signal = -1; // seconds from the signal to the end of the run
    std::string piped;        // what was read from the results pipe before the signal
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
    long file_size = 0;     // bytes, 0: no limit; a write beyond it raises SIGXFSZ as the shell leaves it
    long open_files = 0;    // the most descriptors, 0: no limit
    bool console_pipe_closed_at_prompt = false;
    bool hup_ignored = false;        // as under nohup
    bool other_user = false;         // as another user than root, so that a mode 000 file is unreadable
    bool input_nonblocking = false;  // the standard input in non-blocking mode, as a launcher may leave it
    bool input_when_waiting = false; // the input written only once the run waits on it (or has ended)
    // A results file that is a pipe: its reading end, read until take bytes have come
    // (before the moment of waits_writing), then no more.
    int pipe_reader = -1;
    std::size_t take = 0;
    // waits_writing: when given, the bytes of the write waited in must end this
    // text, the file's whole (the last write of the file).
    std::string last_write;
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
    case Moment::waits_writing:
        break;
    }
    return false;
}

// The system call the process waits in and its arguments, as /proc shows it;
// empty while it runs or waits outside a system call.
std::vector<unsigned long long> waits_in(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/syscall");
    std::vector<unsigned long long> call;
    for (std::string word; f >> word;) {
        if (word == "running" || (call.empty() && word[0] == '-'))
            return {};
        call.push_back(std::stoull(word, nullptr, 0));
    }
    return call;
}

// The path that descriptor fd of the process stands for.
std::string path_of(pid_t pid, unsigned long long fd)
{
    char buf[4096];
    const std::string link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
    ssize_t n = ::readlink(link.c_str(), buf, sizeof buf);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

bool waits_writing(pid_t pid, const std::string& file, const std::string& tail = "")
{
    const auto call = waits_in(pid);
    if (!(call.size() > 3 && call[0] == SYS_write && ends_with(path_of(pid, call[1]), "/" + file)))
        return false;
    return tail.empty() || ends_with(tail, read_child(pid, call[2], static_cast<std::size_t>(call[3])));
}

bool waits_on_input(pid_t pid)
{
    const auto call = waits_in(pid);
    if (call.size() < 2)
        return false;
    return (call[0] == SYS_read && call[1] == 0) || call[0] == SYS_poll || call[0] == SYS_ppoll ||
           call[0] == SYS_select || call[0] == SYS_pselect6;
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
    const bool traced = st.at.kind != Moment::none && st.at.kind != Moment::waits_writing;
    const char* bin = binary(p);
    pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(dir.c_str()) != 0)
            ::_exit(126);
        ::dup2(in[0], 0);
        ::dup2(console_write, 1);
        ::dup2(console_write, 2);
        // No descriptor of the tests reaches the run, so that it counts its own alone.
        for (int fd = 3; fd < 1024; ++fd)
            ::close(fd);
        ::signal(SIGPIPE, SIG_DFL);
        ::signal(SIGXFSZ, SIG_DFL);
        ::signal(SIGHUP, st.hup_ignored ? SIG_IGN : SIG_DFL);
        if (st.input_nonblocking)
            ::fcntl(0, F_SETFL, ::fcntl(0, F_GETFL) | O_NONBLOCK);
        if (st.address_space > 0) {
            rlimit l{static_cast<rlim_t>(st.address_space), static_cast<rlim_t>(st.address_space)};
            ::setrlimit(RLIMIT_AS, &l);
        }
        if (st.file_size > 0) {
            rlimit l{static_cast<rlim_t>(st.file_size), static_cast<rlim_t>(st.file_size)};
            ::setrlimit(RLIMIT_FSIZE, &l);
        }
        if (st.open_files > 0) {
            rlimit l{static_cast<rlim_t>(st.open_files), static_cast<rlim_t>(st.open_files)};
            ::setrlimit(RLIMIT_NOFILE, &l);
        }
        if (st.other_user && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(126);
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
    int status = 0;
    bool over = false; // reaped already
    // Waits, reading the console, until ready() holds or the run has ended.
    auto wait_for = [&](const std::function<bool()>& ready) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!ready()) {
            drain(console_read, console);
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                over = true;
                return false;
            }
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    };
    if (st.input_when_waiting)
        wait_for([&] { return waits_on_input(pid); });
    // A run that ended before it read its input (one the loader refused) closed
    // the pipe: the answer is then lost, and this test program is not ended by it.
    ::signal(SIGPIPE, SIG_IGN);
    if (!over && !st.input.empty() &&
        ::write(in[1], st.input.data(), st.input.size()) != static_cast<ssize_t>(st.input.size()) && errno != EPIPE)
        throw std::runtime_error("write failed");
    if (!st.input_stays_open) {
        ::close(in[1]);
        in[1] = -1;
    }
    std::chrono::steady_clock::time_point signalled;
    if (st.at.kind == Moment::waits_writing) {
        e.reached = wait_for([&] {
            // The pipe is read up to its share, never beyond.
            char buf[4096];
            while (st.pipe_reader >= 0 && e.piped.size() < st.take) {
                const ssize_t n = ::read(st.pipe_reader, buf, std::min(sizeof buf, st.take - e.piped.size()));
                if (n <= 0)
                    break;
                e.piped.append(buf, static_cast<std::size_t>(n));
            }
            return e.piped.size() >= st.take && waits_writing(pid, st.at.text, st.last_write);
        });
        if (e.reached) {
            ::kill(pid, st.sig);
            signalled = std::chrono::steady_clock::now();
        }
    }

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
    if (st.at.kind == Moment::waits_writing && e.reached)
        e.after_signal = std::chrono::duration<double>(std::chrono::steady_clock::now() - signalled).count();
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
    int warnings_kept = 0;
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
            // a marginal value the console warned of before the interrupt is
            // warned of in the results file too, ahead of its stop line
            const std::string results = read_file(d.file("results.txt"));
            const std::string warning = "Warning: the economic value of trait 12 could not be calculated\n";
            if (contains(e.console, warning)) {
                EXPECT_LT(results.find("\n\n" + warning), results.rfind("\n\nThe run stopped before its end: "));
                ++warnings_kept;
            }
        }
        if (*c.not_there) {
            EXPECT_FALSE(file_exists(d.file(c.not_there))) << c.not_there << " stands";
        }
    }
    EXPECT_GT(warnings_kept, 0);
}

// A console that goes away (kaldu | head -c 10) is no reason to end the run:
// its output is dropped and the files are written whole. Nor is a SIGHUP, as from
// a terminal window that is closed, when it was ignored at the start (nohup).
TEST(Process, AConsoleThatGoesAwayOrAHangupUnderNohupLeavesTheFilesWhole)
{
    Start console_gone, hangup_under_nohup;
    console_gone.console_pipe_closed_at_prompt = true;
    hangup_under_nohup.at = {Moment::write_console, "Run #  50"};
    hangup_under_nohup.sig = SIGHUP;
    hangup_under_nohup.hup_ignored = true;
    for (auto [p, set] : {std::pair{beef_program, "beef-ps3"}, std::pair{dairy_program, "dairy-beef3"}}) {
        const auto complete = complete_run(p, set);
        for (const Start& st : {console_gone, hangup_under_nohup}) {
            SCOPED_TRACE(std::string(set) + (st.hup_ignored ? ", a hangup under nohup" : ", the console gone"));
            ScratchDir d(set);
            Ended e = run(p, d.path, st);
            ASSERT_TRUE(e.reached) << e.console;
            EXPECT_TRUE(e.exited(0)) << "wait status " << e.wait_status << "\n" << e.console;
            EXPECT_EQ(snapshot(d.path), complete);
        }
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
#if ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer needs an address space beyond any limit";
#endif
    for (auto [p, set] : {std::pair{beef_program, "beef-ps3"}, std::pair{dairy_program, "dairy-pure"}}) {
        SCOPED_TRACE(set);
        const auto complete = complete_run(p, set);
        auto attempt = [&, p = p](long kb, ScratchDir& d) {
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

namespace {

// The outputs of a run in the order in which a failure to write each is found:
// the results file (at the end of the report, at start-up when its first label
// text does not fit) among the dumps and transfer files.
std::vector<std::string> outputs_in_order(Program p)
{
    if (p == beef_program)
        return {"T.TXT", "results.txt", "CHECK", "FROM1_3.TXT"};
    return {"CHECKDhelp", "results.txt", "CHECKD"};
}

} // namespace

// A file-size limit (ulimit -f) below an output's size fails the write as a full
// disk does: status 1, the output named, none of it left under its name and no
// temporary, the results file ending with its stop line; never SIGXFSZ. The
// output that fails is the first, in the order the run finds them, whose whole
// size (from a complete run) is above the limit.
TEST(Process, AFileSizeLimitBelowAnOutputStopsTheRunAsAFullDisk)
{
    for (auto [p, set] : {std::pair{beef_program, "beef-ps3"}, std::pair{dairy_program, "dairy-beef3"}}) {
        SCOPED_TRACE(set);
        const auto complete = complete_run(p, set);
        const std::vector<std::string> order = outputs_in_order(p);
        // Limits below each output that the outputs before it fit; above 150 bytes,
        // so that the results file can still hold its stop line.
        std::vector<long> limits;
        long fits = 150;
        for (const std::string& name : order) {
            ASSERT_TRUE(complete.count(name)) << name;
            const long size = static_cast<long>(complete.at(name).size());
            if (size > fits + 2)
                for (long l : {fits + 1, (fits + size) / 2, size - 1})
                    limits.push_back(l);
            fits = std::max(fits, size);
        }
        std::set<std::string> failed;
        for (long limit : limits) {
            std::string fails;
            for (const std::string& name : order)
                if (fails.empty() && static_cast<long>(complete.at(name).size()) > limit)
                    fails = name;
            SCOPED_TRACE(std::to_string(limit) + " bytes, " + fails);
            failed.insert(fails);
            ScratchDir d(set);
            Start st;
            st.file_size = limit;
            Ended e = run(p, d.path, st);
            EXPECT_TRUE(e.exited(1)) << "wait status " << e.wait_status << "\n" << e.console;
            const std::string message = "Error: the file " + fails + " could not be written completely.";
            EXPECT_TRUE(contains(e.console, "\n" + message + "\n")) << e.console;
            EXPECT_FALSE(contains(e.console, "in the file " + fails)) << "the closing lines claim it\n" << e.console;
            EXPECT_EQ(check_left(d.path, set, complete), message);
            // The outputs before the one that failed stand whole (check_left), it and those after it not at all.
            for (auto it = std::find(order.begin(), order.end(), fails); it != order.end(); ++it)
                if (*it != "results.txt") {
                    EXPECT_FALSE(file_exists(d.file(*it))) << *it << " stands";
                }
        }
        // Each output but those that never fail first (a small FROM1_3.TXT after
        // CHECK, the dairy results file after CHECKDhelp) was reached.
        EXPECT_GE(failed.size(), p == beef_program ? 3u : 2u);
    }
}

namespace {

// A pipe in dir as the results file, with a page of room; its reading end, which
// no one reads but the test, and the room.
int results_pipe(const ScratchDir& d, int& room)
{
    if (::mkfifo(d.file("results.txt").c_str(), 0600) != 0)
        return -1;
    int reader = ::open(d.file("results.txt").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    room = reader >= 0 ? ::fcntl(reader, F_SETPIPE_SZ, 4096) : -1;
    return reader;
}

// What the pipe took, piped and what is left in it: the results so far, whole,
// then the stop line where the pipe took it at once. The reader is closed.
void expect_piped(int reader, std::string piped, const std::string& results, const std::string& message)
{
    drain(reader, piped);
    ::close(reader);
    const auto at = piped.find(stop_head);
    if (at != std::string::npos) {
        EXPECT_EQ(piped.substr(at), stop_head + message + "\n");
        piped.resize(at);
    }
    EXPECT_FALSE(piped.empty());
    EXPECT_LT(piped.size(), results.size());
    EXPECT_EQ(results.compare(0, piped.size(), piped), 0) << "the pipe holds more than the results so far";
}

} // namespace

// A run that waits on a results file that is a pipe nobody reads ends on each
// interrupt as a stop does, then by the signal; the pipe holds the results so far,
// whole, and after them the stop line only where it took it without waiting.
TEST(Process, AnInterruptEndsARunWaitingOnAResultsPipeNobodyReads)
{
    for (auto [p, set] : {std::pair{beef_program, "beef-ps3"}, std::pair{dairy_program, "dairy-beef3"}}) {
        const auto complete = complete_run(p, set);
        for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
            SCOPED_TRACE(std::string(set) + ", " + name_of(sig));
            ScratchDir d(set);
            // The reader that never reads; a page of room, so that the run waits early.
            int room = 0;
            const int reader = results_pipe(d, room);
            ASSERT_GE(reader, 0);
            Start st;
            st.at = {Moment::waits_writing, "results.txt"};
            st.sig = sig;
            Ended e = run(p, d.path, st);
            ASSERT_TRUE(e.reached) << "the run did not wait on the pipe\n" << e.console;
            EXPECT_TRUE(e.signalled(sig)) << "wait status " << e.wait_status << "\n" << e.console;
            const std::string message = std::string("The run was interrupted (signal ") + name_of(sig) + ").";
            EXPECT_TRUE(contains(e.console, "\n" + message + "\n")) << e.console;
            EXPECT_FALSE(contains(e.console, "could not be written")) << e.console;
            EXPECT_EQ(check_left(d.path, set, complete), "");
            // Nothing but the inputs and the pipe stands.
            std::vector<std::string> expected = files_in(example_dir(set));
            expected.push_back("results.txt");
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(files_in(d.path), expected);
            expect_piped(reader, "", complete.at("results.txt"), message);
        }
    }
}

// The same when the run waits in the last write of its results file, the pipe
// read to within a page of its end: the run ends on each interrupt without
// waiting on the pipe, which is not read again until the run has ended.
TEST(Process, AnInterruptEndsARunWaitingInTheLastWriteOfAResultsPipe)
{
    for (auto [p, set] : {std::pair{beef_program, "beef-ps1"}, std::pair{dairy_program, "dairy-pure"}}) {
        const auto complete = complete_run(p, set);
        const std::string& results = complete.at("results.txt");
        for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
            SCOPED_TRACE(std::string(set) + ", " + name_of(sig));
            ScratchDir d(set);
            int room = 0;
            const int reader = results_pipe(d, room);
            ASSERT_GE(reader, 0);
            ASSERT_GT(room, 0);
            Start st;
            // Read until the pipe's room cannot take the rest: the last write waits.
            st.pipe_reader = reader;
            st.take = results.size() - static_cast<std::size_t>(room) - 1;
            st.at = {Moment::waits_writing, "results.txt"};
            st.last_write = results;
            st.sig = sig;
            Ended e = run(p, d.path, st);
            ASSERT_TRUE(e.reached) << "the run did not wait in the last write\n" << e.console;
            // A generous bound: a run that waited on the pipe would still wait.
            EXPECT_LT(e.after_signal, 10.0);
            EXPECT_TRUE(e.signalled(sig)) << "wait status " << e.wait_status << "\n" << e.console;
            const std::string message = std::string("The run was interrupted (signal ") + name_of(sig) + ").";
            EXPECT_TRUE(contains(e.console, "\n" + message + "\n")) << e.console;
            EXPECT_FALSE(contains(e.console, "could not be written")) << e.console;
            // The dumps before the results file stand whole, none after it.
            EXPECT_EQ(check_left(d.path, set, complete), "");
            EXPECT_FALSE(file_exists(d.file(p == beef_program ? "CHECK" : "CHECKD")));
            expect_piped(reader, e.piped, results, message);
        }
    }
}

// A file that cannot be opened or created for another reason than that it is
// missing says the reason; the run stops as on a missing file.
TEST(Process, AFileThatCannotBeOpenedSaysWhy)
{
    struct Case {
        const char* what;
        Program program;
        const char* set;
        std::function<void(const ScratchDir&)> change;
        std::string message; // the whole line on the console
        std::string results = "results.txt";
        long open_files = 0;
        bool other_user = false;
    };
    const auto unreadable = [](const char* file) {
        return [file](const ScratchDir& d) {
            ASSERT_EQ(::chmod(d.path.c_str(), 0777), 0);
            ASSERT_EQ(::chmod(d.file(file).c_str(), 0), 0);
        };
    };
    const auto nothing = [](const ScratchDir&) {};
    const Case cases[] = {
        {"an unreadable parameter file", beef_program, "beef-ps1", unreadable("INPUT05.TXT"),
         "Error: the file INPUT05.TXT cannot be opened for reading (Permission denied).", "results.txt", 0, true},
        {"an unreadable parameter file", dairy_program, "dairy-pure", unreadable("INPUT22.TXT"),
         "Error: the file INPUT22.TXT cannot be opened for reading (Permission denied).", "results.txt", 0, true},
        {"an unreadable label file", dairy_program, "dairy-pure", unreadable("TEXTD_OUT.TXT"),
         "Error: the file TEXTD_OUT.TXT cannot be opened for reading (Permission denied).", "", 0, true},
        {"too many open files for the options", beef_program, "beef-ps1", nothing,
         "Error: the file PARA.TXT cannot be opened for reading (Too many open files).", "results.txt", 5},
        {"too many open files for the results", dairy_program, "dairy-pure", nothing,
         "Error: the results file results.txt cannot be created (Too many open files).", "", 4},
        {"the results name a directory", beef_program, "beef-ps1",
         [](const ScratchDir& d) { ASSERT_EQ(::mkdir(d.file("out").c_str(), 0755), 0); },
         "Error: the results file out cannot be created (Is a directory).", "out"},
        {"the results name a pipe no one reads", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { ASSERT_EQ(::mkfifo(d.file("out").c_str(), 0600), 0); },
         "Error: the results file out cannot be created (it is a pipe that no one reads).", "out"},
        {"a directory in the place of CHECKDhelp", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { ASSERT_EQ(::mkdir(d.file("CHECKDhelp").c_str(), 0755), 0); },
         "Error: the file CHECKDhelp cannot be created (Is a directory).", "results.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + c.set);
        ScratchDir d(c.set);
        c.change(d);
        if (HasFatalFailure())
            return;
        const auto before = snapshot(d.path);
        Start st;
        st.input = c.results.empty() ? "results.txt\n" : c.results + "\n";
        st.open_files = c.open_files;
        st.other_user = c.other_user;
        Ended e = run(c.program, d.path, st);
        EXPECT_TRUE(e.exited(1)) << "wait status " << e.wait_status << "\n" << e.console;
        EXPECT_TRUE(contains(e.console, "\n" + c.message + "\n")) << e.console;
        // The inputs as they were, no temporary, and of the outputs only the results file.
        const auto after = snapshot(d.path);
        for (const auto& [name, text] : before) {
            auto it = after.find(name);
            EXPECT_TRUE(it != after.end() && it->second == text) << name << " changed";
        }
        for (const auto& [name, text] : after)
            if (!before.count(name)) {
                EXPECT_EQ(name, "results.txt") << name << " stands";
                EXPECT_EQ(last_line(text), "The run stopped before its end: " + c.message);
            }
        EXPECT_EQ(after.count("results.txt") == 1, c.results == "results.txt" && !before.count("results.txt"));
    }
}

// A standard input left in non-blocking mode is waited on: a name that comes only
// once the run waits for it is taken.
TEST(Process, ANonBlockingStandardInputIsWaitedOn)
{
    for (auto [p, set] : {std::pair{beef_program, "beef-ps1"}, std::pair{dairy_program, "dairy-pure"}}) {
        SCOPED_TRACE(set);
        ScratchDir d(set);
        Start st;
        st.input_nonblocking = true;
        st.input_when_waiting = true;
        Ended e = run(p, d.path, st);
        EXPECT_TRUE(e.exited(0)) << "wait status " << e.wait_status << "\n" << e.console;
        EXPECT_FALSE(contains(e.console, "no name was given")) << e.console;
        EXPECT_EQ(read_file(d.file("results.txt")), example_outputs(set).at("results.txt"));
    }
}
