// Interrupts of a run (SIGINT, SIGTERM, SIGHUP), a console that goes away, and
// a file-size limit. The run looks at the interrupt where it can stop cleanly and
// then ends as a stop does; the process ends by the same signal after.
#pragma once

#include <cstdio>

namespace common {

// Sets up the signals: the three interrupts go to the handler (one ignored when
// the process started, SIGHUP under nohup, is left ignored); SIGPIPE and SIGXFSZ
// are ignored, so that output to a console that went away, or a file grown to
// the size limit, fails as a write to a full disk does instead of ending the
// process.
//
// The handler only does what is safe in a handler: it calls no function that is
// not async-signal-safe (only dup2, open, close, fcntl, fstat), touches no stream,
// lock or memory of the program beyond a few sig_atomic_t values, and keeps errno.
// It notes the signal in a flag; while the console is read (InterruptibleRead) it
// puts /dev/null over the descriptor read, so that the read ends at once; and
// when the results file is no ordinary file (a pipe nobody reads may hold a write
// for ever) it puts /dev/null over its descriptor as well, keeping the file itself
// non-blocking for the stop line (take_kept_results). Every system call stays
// restarted after it, so none fails because of a signal: a write that waited on
// the pipe is done again on /dev/null and returns.
void catch_signals();

// The signal that interrupted the run, or 0.
int interrupt_signal();

// After an interrupt: a message on the console saying so, and a stop.
void stop_if_interrupted();

// After an interrupt, ends the process by the same signal, its default action
// restored; otherwise returns.
void end_by_interrupt();

// The results file's descriptor, for the handler, or -1 for none;
// forget_results(fd) clears it when it is fd, before fd is closed.
void watch_results(int fd);
void forget_results(int fd);
// After an interrupt that put /dev/null in the place of the results file: the
// file itself, non-blocking, now the caller's to close; else -1.
int take_kept_results();

// While it lives, an interrupt ends a read of in at once: a read that waits
// returns, and one not yet begun finds the end of the input.
class InterruptibleRead {
public:
    explicit InterruptibleRead(FILE* in);
    ~InterruptibleRead();
    InterruptibleRead(const InterruptibleRead&) = delete;
    InterruptibleRead& operator=(const InterruptibleRead&) = delete;

private:
    int null_fd = -1;
};

} // namespace common
