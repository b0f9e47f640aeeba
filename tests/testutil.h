// Helpers of the tests of both programs: scratch directories, files, running the
// programs, the tables of parameter files. Each program's own helpers, which
// need its record, are in beef/beef_testutil.h and dairy/dairy_testutil.h.
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <span>
#include <sys/types.h>
#include <vector>

#include "common/frame.h"
#include "common/items.h"

namespace testutil {

// A reproducible stream of uniform numbers for the seeded herd generators (the
// engine's sequence is fixed by the standard; the mapping to [0, 1) is done
// here for the same reason), so that a seed gives the same herd everywhere.
struct Draw {
    std::mt19937 g;
    explicit Draw(unsigned seed) : g(seed) {}
    double u() { return static_cast<double>(g() >> 8) / 16777216.0; }
    double in(double lo, double hi) { return lo + (hi - lo) * u(); }
    int pick(int lo, int hi) { return lo + static_cast<int>(g() % static_cast<unsigned>(hi - lo + 1)); }
    // One of the values, each as likely: of a run lo .. hi, the same draw as pick(lo, hi).
    int pick_of(const std::vector<int>& values)
    {
        if (values.empty())
            throw std::invalid_argument("no value to draw from");
        return values[static_cast<size_t>(pick(0, static_cast<int>(values.size()) - 1))];
    }
    bool chance(double p) { return u() < p; }
    std::vector<double> many(int n, double lo, double hi)
    {
        std::vector<double> v;
        for (int k = 0; k < n; ++k)
            v.push_back(in(lo, hi));
        return v;
    }
};

// A generator of valid herds gives herds that run: a herd of a seed that the
// model stops on is drawn again, with the seed that follows (seed + step, a step
// that keeps what the generator takes from the seed itself: the kind of herd,
// its cycles), until one runs, at most most_draws draws in all. attempt(seed)
// draws and runs the herd of the seed and gives "" where it ran to its end,
// else why it stopped.
struct HerdDraws {
    bool ran = false;
    unsigned seed = 0;              // the seed of the last draw: the one that ran, where one did
    std::vector<std::string> stops; // "seed N: why it stopped", one per draw that stopped
};
inline HerdDraws draw_until_it_runs(unsigned seed, unsigned step, int most_draws,
                                    const std::function<std::string(unsigned)>& attempt)
{
    HerdDraws d;
    for (int k = 0; k < most_draws && !d.ran; ++k) {
        d.seed = seed + static_cast<unsigned>(k) * step;
        const std::string why = attempt(d.seed);
        d.ran = why.empty();
        if (!d.ran)
            d.stops.push_back("seed " + std::to_string(d.seed) + ": " + why);
    }
    return d;
}

// A fresh directory under the system's temporary directory, removed at destruction.
struct ScratchDir {
    std::string path;
    explicit ScratchDir(const std::string& example = "");
    ~ScratchDir();
    std::string file(const std::string& name) const { return path + "/" + name; }
};

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& text);
bool file_exists(const std::string& path);
// Replaces the value or values on the line before an item's description in a
// parameter file.
void set_item(const std::string& path, const std::string& description, const std::string& value);
// The value or values on the line before an item's description in a parameter
// file, blanks around them left out; throws when no description starts so.
std::string item_value(const std::string& path, const std::string& description);
// The whole description, in the text of a parameter file, of the item whose
// description starts with start; throws when there is none.
std::string description_of(const std::string& text, const std::string& start);
// Replaces the first occurrence of from in the file.
void replace_in_file(const std::string& path, const std::string& from, const std::string& to);
// Replaces line n (from 1) of the file.
void set_line(const std::string& path, int n, const std::string& text);
// Sets option k (from 1) of a system-variable file: the title, then each value
// on a line of its own and its description on the next.
void set_option(const std::string& path, int k, const std::string& value);
// The value of option k (from 1) of a system-variable file, as an integer.
int option_value(const std::string& path, int k);
// The ordinary files of a directory with their contents (devices, pipes and
// dangling links are left out: reading them could block or fail).
std::map<std::string, std::string> snapshot(const std::string& dir);
bool contains(const std::string& s, const std::string& part);
// The number of texts of a label file: those between two double quotes.
int label_texts(const std::string& text);
// The last line of a text, its line breaks at the end left out.
std::string last_line(const std::string& text);
// The names of the entries of a directory, sorted.
std::vector<std::string> files_in(const std::string& dir);
// What write puts into a temporary file.
std::string written(const std::function<void(FILE*)>& write);

// A parameter file as its items: the text of each item's values, and the text
// around them (comments, descriptions, units), so that an item's values can be
// replaced by its number (from 1).
struct ItemFile {
    std::string path, head;
    std::vector<std::string> lead, values, tail; // per item: comment in front, values, the two texts
    // The number of an item of the file by its name in the program's table
    // (testutil::beef_place or testutil::dairy_place), for the items set by name.
    int (*places)(const std::string& file, const char* name) = nullptr;
    explicit ItemFile(const std::string& p, int (*by_name)(const std::string&, const char*) = nullptr);
    // The numbers item n holds.
    std::vector<double> numbers(int n) const;
    // Item n holds v instead, one value after another.
    void set(int n, const std::vector<double>& v);
    // The same by the item's name in the file's table.
    int place(const char* name) const;
    std::vector<double> numbers(const char* name) const { return numbers(place(name)); }
    void set(const char* name, const std::vector<double>& v) { set(place(name), v); }
    // The file's text with the items as they now stand.
    std::string text() const;
    void save() const;
};

// The lines "name = value" of a dump.
std::map<std::string, double> dump_values(const std::string& text);
// A dump prints only what is present: a line that is left out holds 0.
double at(const std::map<std::string, double>& v, const std::string& name);
// The first word "nan" or "inf" (either case, a sign before it) that printf writes
// for a value that is not a finite number; empty when there is none.
std::string not_finite_word(const std::string& text);

// The run numbers of the perturbation machine's progress lines ("  Run #  12")
// in a console, in their order.
std::vector<int> run_lines(const std::string& console);

struct RunResult {
    int status;
    std::string out; // standard output
};

// The whole-range mode of the herd generators: count items drawn among those
// of the parameter files (INPUT*.TXT) in dir, each written with values drawn
// over the whole range the reader takes, as many as the item holds: 0, a share,
// its value scaled or negated, a whole number, any magnitude of single
// precision of either sign (1.2e-38 to 3e38), or, for a date, any day of the
// year. Returns what it wrote, "FILE item N = values; ..." for a message.
std::string draw_whole_range_items(Draw& d, const std::string& dir, int count);

// How a run of a whole-range herd ended: "" where it is sound (status 0 and
// only finite numbers in every file it wrote and on its console, or status 1
// with a message), else what is wrong with it (an abort, a broken invariant, a
// sanitizer's report, a value that is no number).
std::string unsound_end(const std::string& dir, const RunResult& res);

// The whole-range herds a test draws: the number in the environment variable
// WHOLE_RANGE_HERDS where it is set (a larger run by hand), else fallback.
int whole_range_herds(int fallback);

// The kinds of fault of a whole-range herd that other work mends, each by a
// part of what unsound_end says of it: such a herd is counted, not failed.
// Remove a kind once its fault is mended.
bool known_fault(const std::string& why, const std::vector<std::string>& kinds);

// Runs the beef program in dir with input on standard input.
RunResult run_kaldu(const std::string& dir, const std::string& input);
// Runs the dairy program in dir with input on standard input.
RunResult run_kalmi(const std::string& dir, const std::string& input);

// Either program, for tables of cases of both.
enum Program { beef_program, dairy_program };
// A case of a table of checks of an item: the item of a parameter file of one
// program's example set, with the start of its description there, the values it
// reads in the set, and a change the set needs for the item to be read.
struct ItemCase {
    Program program;
    const char* set;
    const char* file;
    const char* name;        // the item's row in the file's table
    const char* description; // the start of its description in the example
    int values = 1;          // the values the item reads in the set
    std::function<void(const ScratchDir&)> also = {};
};

// Runs program p in dir with input on standard input; with limit above 0 no file
// may grow beyond limit bytes (FileSizeLimit), as on a full disk.
RunResult run_program(Program p, const std::string& dir, const std::string& input, long limit = 0);

// For a child that asked to be traced and stopped itself before its exec: waits
// for that stop and sets the options of the tracing (system calls marked, the
// child killed when the tracer ends).
void trace_from_exec(pid_t pid);
// Lets the traced child pid run to its next
// entry into or return from a system call, passing on the signals it gets on the
// way; false, with status saying how, when it has ended instead.
bool to_next_syscall(pid_t pid, int& status);

// Runs program p in dir with input on standard input, traced: when it first opens
// a file whose path is file or ends in "/file", it is held there, at the entry of
// that call or (opened true) at its return, while held() runs; then it goes on
// untraced. reached, when given, tells whether that opening came.
RunResult run_held_at_open(Program p, const std::string& dir, const std::string& input, const std::string& file,
                           bool opened, const std::function<void()>& held, bool* reached = nullptr);

// The number of items of a parameter file's table: its rows but the further comments.
template <class R> int item_count(const std::vector<common::Item<R>>& items)
{
    return common::items_of(items);
}

// The place (from 1) of the item called name in a parameter file's table, counted
// as the file counts its items; throws when no row has that name.
template <class R> int place(const std::vector<common::Item<R>>& items, const char* name)
{
    if (int n = common::item_number(items, name))
        return n;
    throw std::invalid_argument(std::string("the table has no item ") + name);
}

// Item i (from 1) of a table, the further comments not counted; throws past the end.
template <class R> const common::Item<R>& item_at(const std::vector<common::Item<R>>& items, int i)
{
    for (const common::Item<R>& it : items)
        if (it.kind != common::Kind::Comment && --i == 0)
            return it;
    throw std::out_of_range("the table has no item " + std::to_string(i));
}

// A parameter file laid out as its table, after the comment: each item as text
// gives it (values, description and unit) by name, a further comment where the
// table has one; with upto, the file ends after the item of that name. An item
// that text does not name, one added to the table since, holds 1 if it is a
// single value; any other kind must be given.
template <class R>
std::string by_table(const std::string& comment, const std::vector<common::Item<R>>& items,
                     const std::map<std::string, std::string>& text, const char* upto = nullptr)
{
    for (const auto& [name, t] : text)
        place(items, name.c_str());
    std::string s = comment;
    for (const common::Item<R>& it : items) {
        auto t = text.find(it.name);
        if (it.kind == common::Kind::Comment)
            s += "/* further comment */\n";
        else if (t != text.end())
            s += t->second;
        else if (it.kind == common::Kind::Real || it.kind == common::Kind::Integer ||
                 it.kind == common::Kind::Truncated)
            s += std::string("1 \"") + it.name + "\" \"-\"\n";
        else
            throw std::invalid_argument(std::string("no text for the item ") + it.name);
        if (upto && std::string(upto) == it.name)
            break;
    }
    return s;
}

// The line a stop on a value of a parameter file's item after its first adds: an
// item missing or written twice before it reads every later one a place off.
inline const std::string shift_line = "If the value is right, an item may be missing or written twice earlier in the "
                                      "file: every item after it is then read one place early or late.\n";

// The line a stop on a value with a comma or semicolon in it adds.
inline const std::string comma_line = "Values are parted by blanks and line breaks only, and a decimal point is "
                                      "written as a point: a file saved from a spreadsheet has commas or semicolons "
                                      "between its cells. Save it as plain text with blanks between the values.\n";

// The number n of the item called name in a parameter file, as text for a
// message; throws when n is 0 (the file's table has no such item).
std::string item_text(int n, const std::string& file, const char* name);

// The number (from 1) of the option called name in a program's option table, as
// its system-variable file counts them; throws when the table has no such option.
template <class R> int option_number(std::span<const common::Option<R>> table, const char* name)
{
    for (std::size_t k = 0; k < table.size(); ++k)
        if (std::string(table[k].name) == name)
            return static_cast<int>(k) + 1;
    throw std::invalid_argument(std::string("the option table has no option ") + name);
}

// An option of a program with the values it accepts, as the program's option
// table holds them (printed by list-options).
struct ListedOption {
    int number; // in the system-variable file, from 1
    std::string name;
    std::vector<int> values;
};
// The options of "kaldu" or "kalmi" in file order; throws when list-options fails.
std::vector<ListedOption> listed_options(const std::string& program);

// The values that the option called name accepts, from a program's option
// table (the values list-options prints); throws when the table has no such option.
template <class Table> std::vector<int> option_values(const Table& table, const std::string& name)
{
    for (const auto& o : table)
        if (name == o.name) {
            std::vector<int> v;
            for (int x = o.lo; x <= o.hi; ++x)
                v.push_back(x);
            return v;
        }
    throw std::invalid_argument("no option " + name);
}

// The source tree's examples directory.
std::string example_dir(const std::string& name);

// A C++ source with its comments, string and character literals blanked out
// (its line breaks kept), so that what is left is code.
std::string code_only(const std::string& src);

// The example sets (the folders of examples/ holding PARA.TXT or PARAD.TXT), in
// the order of their names.
std::vector<std::string> example_sets();
// The example sets of program p (those of the dairy program hold PARAD.TXT), in
// the order of their names.
std::vector<std::string> example_sets(Program p);
// The files that a complete run of an example set writes or changes, by name:
// the set run alone in a fresh directory by its program (KALMI where it holds
// PARAD.TXT), results.txt answered at the prompt, once per test program. The
// golden test holds them to tests/golden/; other tests compare with them what
// a run of the same build writes in another way.
const std::map<std::string, std::string>& example_outputs(const std::string& set);

// While it lives, no file of this process or of the programs it starts grows
// beyond bytes: a write past it fails as on a full disk.
struct FileSizeLimit {
    explicit FileSizeLimit(long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    unsigned long before; // the limit before
    void (*handler)(int);
};

} // namespace testutil
