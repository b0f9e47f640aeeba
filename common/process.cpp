#include "process.h"

#include <cstdio>
#include <exception>
#include <unistd.h>

#include "frame.h"
#include "interrupt.h"
#include "output_file.h"
#include "stop.h"

namespace common {

namespace {

// Called where an exception cannot be thrown or caught (memory that runs out
// before the program starts, or so far that no exception can be made): the run
// under way ends as after a stop, and the process without an abort.
[[noreturn]] void on_terminate()
{
    static bool entered = false;
    if (entered)
        ::_exit(1);
    entered = true;
    const char* why = std::current_exception() ? failure_message()
                                               : "\nError: the program cannot go on; it may have run out of memory.\n";
    std::fputs(why, stdout);
    remove_output_in_progress();
    end_run_after_failure(why);
    std::fflush(stdout);
    end_by_interrupt();
    ::_exit(1);
}

// Before any object of the program is built, so that one that cannot get its
// memory does not abort the process either.
__attribute__((constructor(101))) void set_terminate_early()
{
    std::set_terminate(on_terminate);
}

} // namespace

int guarded_main(const std::function<int()>& body)
{
    std::set_terminate(on_terminate);
    catch_signals();
    int status;
    try {
        status = body();
    } catch (...) {
        std::fputs(failure_message(), stdout);
        status = 1;
    }
    std::fflush(stdout);
    end_by_interrupt();
    return status;
}

} // namespace common
