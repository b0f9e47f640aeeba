// A variable dump: one line per quantity of a record, "name = value",
// "name[i] = value" and the like, each value in its row's own format, from a
// table of rows in the order of the file. A row names its quantity once; its
// index ranges, the test of its elements and its condition are codes that each
// program gives meaning to (DumpRules). Rows stand in paragraphs, a blank line
// after each but the last.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The presence limit of both programs' dumps, and the lower one of KALMI's
// rows pp and PM. A value that is not a number is above no limit.
inline constexpr double dump_limit = 1e-6;
inline constexpr double dump_fine_limit = 1e-7;

// Category k in words for a message, "category 22, heifers calving for the
// first time": young stock (1 .. 24) by the program's names young[k], the
// cow states (25 .. CC) by their cycle and fate.
std::string category_words(int k, int CC, const char* const* young);

// The presence tests: the absolute value above the limit (present), or the
// value itself above it, so that a negative value is left out (above); the
// same with the lower limit (above_fine).
bool dump_present(double v);
bool dump_above(double v);
bool dump_above_fine(double v);

// How a row writes its name and indices, and in which order its elements come.
enum class DumpForm {
    Scalar,         // name = v
    Wide,           // name  = v (two blanks before the "=")
    Vector,         // name[i] = v
    Matrix,         // name[i][j] = v, the last index fastest
    MatrixByColumn, // name[i][j] = v, the first index fastest
    Cube,           // name[i][j][k] = v, the last index fastest
    Comma2,         // name[i,j] = v, the last index fastest
    Comma3,         // name[i,j,k] = v: j outermost, then k, i fastest
    Own,            // written by the row's own function
    WithRowBefore,  // stands in the table for its place only: the row before writes it
};

// The start of a line: the name with the indices the form takes, then " = ".
void dump_name(FILE* f, DumpForm form, const char* name, std::array<int, 3> at);
// The name with the indices the form takes, as the line of the element starts.
std::string dump_element(DumpForm form, const char* name, std::array<int, 3> at);

// One line of a dump: its start, then the value (a real or an integer) in fmt.
template <class T> void dump_line(FILE* f, DumpForm form, const char* name, std::array<int, 3> at, const char* fmt, T v)
{
    dump_name(f, form, name, at);
    std::fprintf(f, fmt, v);
    std::fputc('\n', f);
}

// What a row's values are, so whether one may be below 0. Every row has its
// kind; the kinds before K_MONEY are of quantities that no animal, ration or
// herd has below 0, those from K_MONEY on may be.
namespace dump_codes {
enum Kind : int {
    K_NONE,        // no kind given: a fault of the table, which a test finds
    K_DAYS,        // days of a stretch, a season or a stay
    K_AGE,         // an age, in days
    K_REQUIREMENT, // an energy (MJ) or PDI (g) requirement, or one of an animal's days
    K_FEED,        // dry matter, a feed amount or an intake of a ration
    K_WEIGHT,      // a live, birth, carcass or mature weight
    K_RATE,        // a share of a whole, a probability or a frequency
    K_ANIMALS,     // a number or share of animals, or a quantity of the herd summed over them
    K_AMOUNT,      // another quantity no animal has below 0: a size, a yield, a factor, a count
    // the kinds that may be below 0
    K_MONEY,       // an amount of money: a price, cost, revenue, profit, economic value
    K_DIFFERENCE,  // a difference or a change: a gain, a deviation, a difference of two quantities
    K_ECHO,        // a value as read or an option, whose own checks hold it, or a code
};
} // namespace dump_codes

// Whether a value of the kind may be below 0.
constexpr bool dump_kind_signed(int kind) { return kind >= dump_codes::K_MONEY; }
// The kind in words for a message: "a number of days", ...
const char* dump_kind_words(int kind);

template <class Record> struct DumpRow {
    const char* name;
    DumpForm form;
    const char* fmt;
    std::array<int, 3> range{}; // the range of each index, in the order they are written
    int test = 0;               // which elements are written
    int when = 0;               // the condition of the whole row
    double (*real)(const Record&, int, int, int) = nullptr; // a real element [i][j][k], or
    int (*whole)(const Record&, int, int, int) = nullptr;   // an integer one
    void (*own)(FILE*, const Record&, const char* fmt) = nullptr;
    int kind = dump_codes::K_NONE; // what its values are (set with |)
    // a requirement of a season's days: the row of those days, element for element
    const char* per = nullptr;
};

// A row with its kind: DUMP_REALS(ds, ...) | K_DAYS.
template <class Record> constexpr DumpRow<Record> operator|(DumpRow<Record> row, dump_codes::Kind kind)
{
    row.kind = kind;
    return row;
}

// A requirement row of the days of a season, element for element: | days_of("dw2").
struct DaysOf {
    const char* row;
};
constexpr DaysOf days_of(const char* row) { return {row}; }
template <class Record> constexpr DumpRow<Record> operator|(DumpRow<Record> row, DaysOf days)
{
    row.per = days.row;
    return row;
}

template <class Record> struct DumpParagraph {
    std::vector<DumpRow<Record>> rows;
    int when = 0;       // the paragraph and its blank line are written only when this holds
    int blank_when = 0; // the blank line only when this holds too
};

// What the codes of a program's rows mean.
template <class Record> struct DumpRules {
    std::vector<int> (*indices)(const Record&, int range);           // the run of a range
    bool (*passes)(const Record&, int test, double v, int i, int j); // element [i][j] of value v is written
    bool (*holds)(const Record&, int when);                          // a condition holds
    // index i of a range in words, where the range counts categories ("" else):
    // "category 22, heifers calving for the first time"
    std::string (*words)(const Record&, int range, int i) = nullptr;
    // the pass holds a negative share of cows, which the warning names: the
    // animals it counts are below 0 with it
    bool (*negative_share)(const Record&) = nullptr;
    // what a value of a kind at index i of a range follows from, as lines of a
    // message, each from "  " ("" where the program cannot tell)
    std::string (*about)(const Record&, int kind, int range, int i) = nullptr;
};

// A condition or test left out of a row: code 0.
constexpr int dump_code(int code = 0) { return code; }

// The codes both programs' dumps use, one meaning each. A program's own index
// ranges follow from dump_own_ranges on, its own tests from dump_own_tests on.
namespace dump_codes {

// Index ranges; each program bounds them by its own sizes and extents.
enum Range : int {
    R_LL,    // reproductive cycles 0 .. LL-1
    R_DD,    // calving-difficulty classes 0 .. DD-1
    R_P1,    // rows of a carcass grid 0 .. p1-1
    R_P2,    // columns of a carcass grid 0 .. p2-1
    R_TRAIT, // every trait number, from 1
    R_FLAG,  // the trait-choice flags, from 1
    R_ZZ,    // the saved values zzlosc, from 1
    R_CC,    // categories 1 .. CC: young stock and cow states
    R_TT,    // cow states 1 .. TT
    R_GF,    // the gene-flow classes in use, from 1
    dump_own_ranges,
};

// Element tests.
enum Test : int {
    T_ALL,        // every element
    T_PRESENT,    // absolute value above the limit (dump_present)
    T_ABOVE,      // value above the limit, negative values left out (dump_above)
    T_ABOVE_FINE, // value above the lower limit (dump_above_fine)
    T_L1,         // the element's category has animals (l1 above the limit), whatever the value
    T_GSTD2_D, // gstd 2: traits in the goal (to 2) with a direct component (tt 0 or 2)
    T_GSTD3_D, // gstd 3: traits in the goal
    dump_own_tests,
};

} // namespace dump_codes

// Whether element i of value v passes one of the shared tests; the record
// holds the animals of each category l1, the option gstd and, per trait, the
// status to and the component type tt.
template <class Record> bool dump_shared_passes(const Record& r, int test, double v, int i)
{
    using namespace dump_codes;
    switch (test) {
    case T_PRESENT: return dump_present(v);
    case T_ABOVE: return dump_above(v);
    case T_ABOVE_FINE: return dump_above_fine(v);
    case T_L1: return dump_above(r.l1[i]);
    case T_GSTD2_D: return r.gstd == 2 && r.to[i] == 2 && (r.tt[i] == 0 || r.tt[i] == 2);
    case T_GSTD3_D: return r.gstd == 3 && r.to[i] == 2;
    }
    return true;
}


// The elements [i][j][k] of a row of an element form, in the form's order:
// each(i, j, k) for every one (a scalar row has the one element [0][0][0]).
// span(n): the run of the row's n-th index range.
template <class Record, class Span, class Each>
void for_each_dump_element_of(const DumpRow<Record>& row, Span span, Each each)
{
    switch (row.form) {
    case DumpForm::Scalar:
    case DumpForm::Wide:
        each(0, 0, 0);
        return;
    case DumpForm::Vector:
        for (int i : span(0))
            each(i, 0, 0);
        return;
    case DumpForm::Matrix:
    case DumpForm::Comma2: {
        const auto& second = span(1);
        for (int i : span(0))
            for (int j : second)
                each(i, j, 0);
        return;
    }
    case DumpForm::MatrixByColumn: {
        const auto& first = span(0);
        for (int j : span(1))
            for (int i : first)
                each(i, j, 0);
        return;
    }
    case DumpForm::Cube: {
        const auto& second = span(1);
        const auto& third = span(2);
        for (int i : span(0))
            for (int j : second)
                for (int k : third)
                    each(i, j, k);
        return;
    }
    case DumpForm::Comma3: {
        const auto& first = span(0);
        const auto& third = span(2);
        for (int j : span(1))
            for (int k : third)
                for (int i : first)
                    each(i, j, k);
        return;
    }
    case DumpForm::Own:
    case DumpForm::WithRowBefore:
        return;
    }
}

template <class Record, class Each>
void for_each_dump_element(const Record& r, const DumpRow<Record>& row, const DumpRules<Record>& rules, Each each)
{
    for_each_dump_element_of(row, [&](int n) { return rules.indices(r, row.range[n]); }, each);
}

// The lines of one row that its condition and test let through, in the form's order;
// with real_fmt, every real value in that format instead of the row's own.
template <class Record>
void write_dump_row(FILE* f, const Record& r, const DumpRow<Record>& row, const DumpRules<Record>& rules,
                    const char* real_fmt = nullptr)
{
    if (!rules.holds(r, row.when))
        return;
    const char* fmt = real_fmt ? real_fmt : row.fmt;
    if (row.form == DumpForm::Own) {
        row.own(f, r, fmt);
        return;
    }
    for_each_dump_element(r, row, rules, [&](int i, int j, int k) {
        if (row.whole) {
            int v = row.whole(r, i, j, k);
            if (rules.passes(r, row.test, v, i, j))
                dump_line(f, row.form, row.name, {i, j, k}, row.fmt, v);
        } else {
            double v = row.real(r, i, j, k);
            if (rules.passes(r, row.test, v, i, j))
                dump_line(f, row.form, row.name, {i, j, k}, fmt, v);
        }
    });
}

// A value above every presence limit: an element that its row's test lets
// through with it in place of its own value is one the dump writes wherever
// its value is a number above the row's limit.
inline constexpr double dump_probe_value = 1.0;

// The real values that a table writes of the record, and those of the rows
// printed only above a threshold that it would write were they numbers above
// it (a value that is not a number is above no limit, so that it is neither
// written nor left out by its index or condition), row by row in the order of
// the file: value(name, form, indices, v) for each (a row of its own function left
// out), and with whole, the integer values too: value(row, indices, v) for each.
// A row that wanted(row) refuses is passed over. The runs of the index ranges
// are formed once for the walk.
template <class Record, class Value, class Wanted>
void for_each_dump_value(const Record& r, const std::vector<DumpParagraph<Record>>& table,
                         const DumpRules<Record>& rules, Value value, bool whole, Wanted wanted)
{
    std::vector<std::vector<int>> runs;
    std::vector<bool> formed;
    const auto span = [&](int code) -> const std::vector<int>& {
        const std::size_t at = static_cast<std::size_t>(code);
        if (at >= runs.size()) {
            runs.resize(at + 1);
            formed.resize(at + 1, false);
        }
        if (!formed[at]) {
            runs[at] = rules.indices(r, code);
            formed[at] = true;
        }
        return runs[at];
    };
    for (const DumpParagraph<Record>& p : table) {
        if (!rules.holds(r, p.when))
            continue;
        for (const DumpRow<Record>& row : p.rows) {
            if (!(row.real || (whole && row.whole)) || !wanted(row) || !rules.holds(r, row.when))
                continue;
            // the shared presence tests let every element through above their limit
            using namespace dump_codes;
            const bool every = row.test == T_ALL || row.test == T_PRESENT || row.test == T_ABOVE ||
                               row.test == T_ABOVE_FINE;
            const auto of = [&](int n) -> const std::vector<int>& { return span(row.range[n]); };
            for_each_dump_element_of(row, of, [&](int i, int j, int k) {
                const double v = row.real ? row.real(r, i, j, k) : row.whole(r, i, j, k);
                if (every || rules.passes(r, row.test, dump_probe_value, i, j) || rules.passes(r, row.test, v, i, j))
                    value(row, std::array<int, 3>{i, j, k}, v);
            });
        }
    }
}

template <class Record, class Value>
void for_each_dump_value(const Record& r, const std::vector<DumpParagraph<Record>>& table,
                         const DumpRules<Record>& rules, Value value, bool whole = false)
{
    for_each_dump_value(r, table, rules, value, whole, [](const DumpRow<Record>&) { return true; });
}

// The row of a table by its name, or null.
template <class Record>
const DumpRow<Record>* find_dump_row(const std::vector<DumpParagraph<Record>>& table, const char* name)
{
    for (const DumpParagraph<Record>& p : table)
        for (const DumpRow<Record>& row : p.rows)
            if (std::string_view(row.name) == name)
                return &row;
    return nullptr;
}

// The paragraphs whose condition holds, each followed by its blank line but the last;
// real_fmt as for write_dump_row.
template <class Record>
void write_dump_paragraphs(FILE* f, const Record& r, const std::vector<DumpParagraph<Record>>& table,
                           const DumpRules<Record>& rules, const char* real_fmt = nullptr)
{
    for (size_t n = 0; n < table.size(); ++n) {
        const DumpParagraph<Record>& p = table[n];
        if (!rules.holds(r, p.when))
            continue;
        for (const DumpRow<Record>& row : p.rows)
            write_dump_row(f, r, row, rules, real_fmt);
        if (n + 1 < table.size() && rules.holds(r, p.blank_when))
            std::fputc('\n', f);
    }
}

// The names of a table's rows that have no kind.
template <class Record> std::vector<std::string> dump_rows_without_kind(const std::vector<DumpParagraph<Record>>& table)
{
    std::vector<std::string> names;
    for (const DumpParagraph<Record>& p : table)
        for (const DumpRow<Record>& row : p.rows)
            if (row.kind == dump_codes::K_NONE)
                names.push_back(row.name);
    return names;
}

// The names of a table's rows, in the order they are written.
template <class Record> std::vector<std::string> dump_row_names(const std::vector<DumpParagraph<Record>>& table)
{
    std::vector<std::string> names;
    for (const DumpParagraph<Record>& p : table)
        for (const DumpRow<Record>& row : p.rows)
            names.push_back(row.name);
    return names;
}

} // namespace common

// Rows of a table, each naming the record's member x once: the name written is
// the token itself. Used inside the program's namespace, where Record is its
// record; when, the row's condition, may be left out.
#define DUMP_AT(T, expr)                                                                       \
    []([[maybe_unused]] const Record& r, [[maybe_unused]] int i, [[maybe_unused]] int j, \
       [[maybe_unused]] int k) -> T { return expr; }
#define DUMP_REAL(X, FMT, ...)                                                                                \
    common::DumpRow<Record>{.name = #X, .form = common::DumpForm::Scalar, .fmt = FMT,                        \
                            .when = common::dump_code(__VA_ARGS__), .real = DUMP_AT(double, r.X)}
#define DUMP_REAL_WIDE(X, FMT) \
    common::DumpRow<Record>{.name = #X, .form = common::DumpForm::Wide, .fmt = FMT, .real = DUMP_AT(double, r.X)}
#define DUMP_INT(X, ...)                                                                                      \
    common::DumpRow<Record>{.name = #X, .form = common::DumpForm::Scalar, .fmt = "%d",                       \
                            .when = common::dump_code(__VA_ARGS__), .whole = DUMP_AT(int, r.X)}
// One of the program's constant limits.
#define DUMP_LIMIT(X) \
    common::DumpRow<Record>{.name = #X, .form = common::DumpForm::Scalar, .fmt = "%d", .whole = DUMP_AT(int, X)}
#define DUMP_REALS(X, RANGE, TEST, FMT, ...)                                                                   \
    common::DumpRow<Record>{.name = #X, .form = common::DumpForm::Vector, .fmt = FMT, .range = {RANGE},       \
                            .test = TEST, .when = common::dump_code(__VA_ARGS__), .real = DUMP_AT(double, r.X[i])}
#define DUMP_INTS(X, RANGE, FMT)                                                                        \
    common::DumpRow<Record>{.name = #X, .form = common::DumpForm::Vector, .fmt = FMT, .range = {RANGE}, \
                            .whole = DUMP_AT(int, r.X[i])}
#define DUMP_MATRIX(X, R1, R2, TEST, FMT, ...)                                                                     \
    common::DumpRow<Record>{.name = #X, .form = common::DumpForm::Matrix, .fmt = FMT, .range = {R1, R2},          \
                            .test = TEST, .when = common::dump_code(__VA_ARGS__), .real = DUMP_AT(double, r.X[i][j])}
#define DUMP_MATRIX_BY_COLUMN(X, R1, R2, TEST, FMT)                                                               \
    common::DumpRow<Record>{.name = #X, .form = common::DumpForm::MatrixByColumn, .fmt = FMT, .range = {R1, R2}, \
                            .test = TEST, .real = DUMP_AT(double, r.X[i][j])}
#define DUMP_COMMA2(X, R1, R2, FMT)                                                                      \
    common::DumpRow<Record>{.name = #X, .form = common::DumpForm::Comma2, .fmt = FMT, .range = {R1, R2}, \
                            .real = DUMP_AT(double, r.X[i][j])}
#define DUMP_COMMA3(X, R1, R2, R3, FMT)                                                                      \
    common::DumpRow<Record>{.name = #X, .form = common::DumpForm::Comma3, .fmt = FMT, .range = {R1, R2, R3}, \
                            .real = DUMP_AT(double, r.X[i][j][k])}
#define DUMP_CUBE(X, R1, R2, R3, FMT)                                                                      \
    common::DumpRow<Record>{.name = #X, .form = common::DumpForm::Cube, .fmt = FMT, .range = {R1, R2, R3}, \
                            .real = DUMP_AT(double, r.X[i][j][k])}
// A row written by its own function write(f, r, fmt).
#define DUMP_OWN(X, WRITE, FMT) \
    common::DumpRow<Record>{.name = #X, .form = common::DumpForm::Own, .fmt = FMT, .own = WRITE}
#define DUMP_WITH_ROW_BEFORE(X) common::DumpRow<Record>{.name = #X, .form = common::DumpForm::WithRowBefore, .fmt = ""}
