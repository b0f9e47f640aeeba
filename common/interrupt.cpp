#include "interrupt.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "stop.h"

namespace common {

namespace {

volatile std::sig_atomic_t caught = 0;
// While the console is read: the descriptor read and /dev/null, put in its place
// by the handler so that a read not yet begun ends at once.
volatile std::sig_atomic_t read_fd = -1;
volatile std::sig_atomic_t null_fd_now = -1;
// The results file's descriptor, and the results file itself as the handler
// keeps it when it puts /dev/null in its place.
volatile std::sig_atomic_t results_fd = -1;
volatile std::sig_atomic_t kept_fd = -1;

const int interrupts[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void on_interrupt(int sig)
{
    if (!caught)
        caught = sig;
    const int saved = errno;
    const int fd = read_fd, null_fd = null_fd_now;
    if (fd >= 0 && null_fd >= 0)
        ::dup2(null_fd, fd);
    // A write that waits on a results file that is no ordinary file (a pipe) is
    // restarted after the handler, and then finds /dev/null in its place: the run
    // goes on to its next check of the flag without waiting, and writes nothing
    // more into the pipe. The pipe itself is kept, non-blocking, for the stop line.
    const int out = results_fd;
    struct stat st;
    if (out >= 0 && kept_fd < 0 && ::fstat(out, &st) == 0 && !S_ISREG(st.st_mode)) {
        const int keep = ::fcntl(out, F_DUPFD_CLOEXEC, 0);
        const int null_out = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        const int flags = ::fcntl(out, F_GETFL);
        if (flags != -1)
            ::fcntl(out, F_SETFL, flags | O_NONBLOCK);
        if (keep >= 0 && null_out >= 0 && ::dup2(null_out, out) == out)
            kept_fd = keep;
        else if (keep >= 0)
            ::close(keep);
        if (null_out >= 0)
            ::close(null_out);
    }
    errno = saved;
}

const char* signal_name(int sig)
{
    switch (sig) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    }
    return "?";
}

} // namespace

void catch_signals()
{
    struct sigaction sa = {};
    sigemptyset(&sa.sa_mask);
    for (int sig : interrupts)
        sigaddset(&sa.sa_mask, sig);
    // Restarted, so that no read or write of a file fails because of a signal.
    sa.sa_flags = SA_RESTART;
    sa.sa_handler = on_interrupt;
    for (int sig : interrupts) {
        struct sigaction old;
        if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        ::sigaction(sig, &sa, nullptr);
    }
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // A signal blocked by whoever started the process would never arrive.
    sigset_t set;
    sigemptyset(&set);
    for (int sig : interrupts)
        sigaddset(&set, sig);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

int interrupt_signal()
{
    return caught;
}

void watch_results(int fd)
{
    results_fd = fd;
}

void forget_results(int fd)
{
    if (fd >= 0 && results_fd == fd)
        results_fd = -1;
}

int take_kept_results()
{
    const int fd = kept_fd;
    kept_fd = -1;
    return fd;
}

void stop_if_interrupted()
{
    if (caught)
        stop_printf("\nThe run was interrupted (signal %s).\n", signal_name(caught));
}

void end_by_interrupt()
{
    const int sig = caught;
    if (!sig)
        return;
    std::fflush(stdout);
    struct sigaction sa = {};
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = SIG_DFL;
    ::sigaction(sig, &sa, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(sig);
    ::_exit(128 + sig);
}

InterruptibleRead::InterruptibleRead(FILE* in)
{
    const int fd = in ? ::fileno(in) : -1;
    if (fd < 0)
        return;
    null_fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (null_fd < 0)
        return;
    null_fd_now = null_fd;
    read_fd = fd;
    // An interrupt that came before this read is not lost.
    if (caught)
        ::dup2(null_fd, fd);
}

InterruptibleRead::~InterruptibleRead()
{
    read_fd = -1;
    null_fd_now = -1;
    if (null_fd >= 0)
        ::close(null_fd);
}

} // namespace common
