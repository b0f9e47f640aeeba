// The frame both programs share: the start-up up to the first label text, the
// options of the system-variable file with their ranges, the end of a run after
// its last stage or a stop, the checks of every file a run writes, and the end of
// the results file after a stop (the results file's name: results_name).
// Each program keeps its own texts, its cross-option checks and its closing lines.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "results_name.h"
#include "stop.h"
#include "textio.h"

namespace common {

// ---- start-up and end of a run ----

// What the start-up of a program holds of its own: the banner line (printed
// after three line breaks), the label file, its own files and those of the other
// program of a chain (the results file may be none of them), and the dumps every
// run writes anew.
struct Program {
    const char* banner;
    const char* label_file;
    const char* const* own_files; // the system-variable file first
    std::size_t n_own_files;
    const char* const* partner_files;
    std::size_t n_partner_files;
    std::vector<const char*> dumps;
    // the line after the message of a label file that cannot be opened, where the
    // folder holds neither it nor the system-variable file: no input set at all
    const char* no_input_set;
};

// The parts of a run the frame handles: the clock at start, the label file and
// the results file (open from start-up to the end of the report), the results
// file's name, and whether this run created it and it holds the run's end.
struct RunFrame {
    std::clock_t& zac;
    InFile& lab;
    FILE*& out;
    char (&outname)[128];
    bool& results_created;
};

// The start-up: the clock read, a closed standard stream given /dev/null
// before any file is opened, the record set up (set_up), nothing kept from
// an earlier run in the same process, the earlier run's dumps removed (before
// anything can stop the run), the banner, the label file opened, the prompt, the
// results file created from the name read from in, and label text 1 copied into it.
void start_up(const Program& p, const RunFrame& f, FILE* in, const std::function<void()>& set_up);

// A whole run: stages runs it from start-up to its last output. After a complete
// run a results file still open is closed and checked, and the status is 0; after
// a stop, an interrupt, or a failure that is no stop (memory that ran out, an error
// of the library; its message printed here), the results file ends with the
// message (results_created is cleared when the file cannot hold it) and the status
// is 1. Then ending(status) prints the program's closing lines, the files still
// open are closed, and the status returned.
int run_program(const RunFrame& f, const std::function<void()>& stages, const std::function<void(int)>& ending);

// For a failure that cannot unwind to run_program (the process is ending): the
// run under way, if any, ends as after a stop with the message why, its closing
// lines printed.
void end_run_after_failure(const char* why);

// Processor seconds since zac (the clock counts microseconds).
double seconds_since(std::clock_t zac);

// ---- the options of a system-variable file ----

// One option: its name as the record spells it, where the record keeps it, and
// the values the model distinguishes.
template <class R> struct Option {
    const char* name;
    int& (*field)(R&);
    int lo, hi;
};

// A row of an option table, the record's field named once.
#define COMMON_OPTION(x, lo, hi) {#x, [](auto& r) -> int& { return r.x; }, lo, hi}

// The system-variable file, read twice: the echo pass copies its title (as a
// label text) and one line per option into out, the warnings on numbers an option
// does not read and on more than white space after the last option, then the
// program's ending; the parse pass, after
// the program's progress line when it has one (and the warning on the console),
// reads the options into the record in table order.
template <class R, std::size_t N>
void read_options(const char* file, FILE* out, R& r, const Option<R> (&table)[N], const char* ending,
                  const char* progress = nullptr)
{
    InFile f = open_input(file, "option");
    f.show_held = false; // the warnings go to the console after the progress line
    outputrw(f, out);
    f.done = 0;
    sysvar(f, out, static_cast<int>(N), "");
    const std::vector<std::string> held = f.held;
    for (const std::string& w : held)
        write_warning(out, w);
    const std::string extra = extra_text_warning(f);
    write_warning(out, extra);
    std::fputs(ending, out);
    close_input(f);

    f = open_input(file, "option");
    f.show_held = false; // the echo pass has named what the parse pass finds again
    if (progress)
        std::printf("%s\n", progress);
    for (const std::string& w : held)
        std::printf("%s\n", w.c_str());
    if (!extra.empty())
        std::printf("%s\n", extra.c_str());
    outputr(f);
    f.done = 0;
    for (const Option<R>& o : table)
        o.field(r) = readsyva(f);
    close_input(f);
}

// An option outside the values the model distinguishes stops the run with a
// message naming it (its number and description) and the allowed range.
template <class R, std::size_t N> void check_option_ranges(const char* file, R& r, const Option<R> (&table)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        const Option<R>& o = table[i];
        const int v = o.field(r);
        if (v < o.lo || v > o.hi)
            stop_printf("\nError: in the file %s, %s is %d; allowed are %d to %d.\n", file,
                        item_ref(file, static_cast<int>(i) + 1, o.name, "option").c_str(), v, o.lo, o.hi);
    }
}

// ---- the results file and the outputs ----

// Everything written to f so far has reached the file; else a message naming
// the file and a stop.
void check_written(FILE* f, const char* name);
// Closes a file the run has written; a write or the close that failed prints
// a message naming the file and stops. f is null afterwards.
void finish_output(FILE*& f, const char* name);

// Removes an earlier run's copy of each of the files (the file itself, or a
// link in its place), so that a run that stops leaves none of them behind as if
// it were its own. One that cannot be removed is noted for stale_warnings.
void remove_stale(const std::vector<const char*>& files);
// One warning line for each file of an earlier run that this run could not
// remove and has not written anew, with the reason; empty when there is none.
// A run that stops says them on the console and in the results file.
std::string stale_warnings();

// After a stop: ends the results file with a line saying that the run stopped
// and why (the stop's message on one line), after the lines before when there are
// any, reopening it when it was already closed, and closes it; it takes no
// memory, so that a run that ran out of it still ends so. An ordinary file that
// cannot take the line (a file-size limit, a full disk) is cut back by its length
// to make room for it. After an interrupt nothing waits: a pipe that takes nothing
// more gets no line. False when the file does not hold that line; a write that
// failed is then reported on standard output, unless reported says that the
// file's failure was reported already, or an interrupt ended the run.
bool end_results_after_stop(FILE*& out, const char* name, const char* why, const char* before = nullptr,
                            bool reported = false);

} // namespace common
