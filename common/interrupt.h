// Interrupts of a run (SIGINT, SIGTERM, SIGHUP) and a console that goes away.
// A signal only sets a flag; the run looks at it where it can stop cleanly and
// then ends as a stop does, and the process ends by the same signal after.
#pragma once

#include <cstdio>

namespace common {

// Sets up the signals: the three interrupts set the flag (one ignored when the
// process started is left ignored), and SIGPIPE is ignored, so that output to a
// console that went away fails instead of ending the process.
void catch_signals();

// The signal that interrupted the run, or 0.
int interrupt_signal();

// After an interrupt: a message on the console saying so, and a stop.
void stop_if_interrupted();

// After an interrupt, ends the process by the same signal, its default action
// restored; otherwise returns.
void end_by_interrupt();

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
