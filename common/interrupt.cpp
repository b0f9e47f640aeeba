#include "interrupt.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "stop.h"

namespace common {

namespace {

volatile std::sig_atomic_t caught = 0;
// While the console is read: the descriptor read and /dev/null, put in its place
// by the handler so that a read not yet begun ends at once.
volatile std::sig_atomic_t read_fd = -1;
volatile std::sig_atomic_t null_fd_now = -1;

const int interrupts[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void on_interrupt(int sig)
{
    if (!caught)
        caught = sig;
    const int fd = read_fd, null_fd = null_fd_now;
    if (fd >= 0 && null_fd >= 0) {
        const int saved = errno;
        ::dup2(null_fd, fd);
        errno = saved;
    }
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
