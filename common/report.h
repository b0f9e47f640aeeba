// Writing a results report behind the label texts of a label file, used
// strictly in order: copying and skipping texts, whole-number values, value
// cells with a dash for an absent value (the cell pair of two categories, the
// cells of the breed groups, the rows of the weights and the shares of the
// components among them), and rows of "label texts, then values" with the row
// writers that both programs' reports are made of.
#pragma once

#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>

#include "textio.h"

namespace common {

// Copy the next n label texts into out, or pass over them.
void copy_texts(InFile& lab, FILE* out, int n);
void skip_texts(InFile& lab, int n);
// The same for a program's run: its label file and its results file.
template <class Run> void copy_texts(Run& run, int n) { copy_texts(run.lab, run.out, n); }
template <class Run> void skip_texts(Run& run, int n) { skip_texts(run.lab, n); }
// Of the next two label texts, copies the first (first true) or the second
// and passes over the other.
void copy_one_of_two(InFile& lab, FILE* out, bool first);

// A real printed as a whole number: the integer part of the value plus 0.5;
// a value beyond what an integer holds gives the integer's limit.
int rounded(double v);

// The value of a cell that has no number: a quantity the model did not
// compute for it, or a category the herd does not have.
inline double absent()
{
    return std::numeric_limits<double>::quiet_NaN();
}

// One value in a format that holds a single conversion (with text before or
// after it). An absent value, or any value that is not a finite number, is
// written as a dash at the right of the conversion's width, so the columns
// keep their places and the report never shows "nan" or "inf".
void put(FILE* out, const char* fmt, double v);

// The values of a format with one conversion per value, each through put.
void put_values(FILE* out, const char* fmt, std::initializer_list<double> v);

// A pair of cells of two categories, values c and e, each shown where its
// category's measure (a, b) exceeds 1e-6 and a dash where it does not; nothing
// at all when neither is present. The dash of an absent first cell stands in
// the 6th column of the pair, that of an absent second cell in the 16th.
void print23(FILE* out, float a, float b, float c, float e);

// The cells of each breed group: a and b as "%10.3f %10.3f" when g is 1 (with
// cross-breeding), a alone when g is 0, nothing for any other g.
void printcb(int g, FILE* out, float a, float b);

// A group triple of a run whose record has the option cb: a as "%8.4f", with
// cross-breeding also b and their sum in single precision. lead comes first.
template <class Run> void group_triple(Run& run, float a, float b, const char* lead = "")
{
    std::fputs(lead, run.out);
    put(run.out, "%8.4f", a);
    if (run.r.cb == 1) {
        put(run.out, " %8.4f", b);
        put(run.out, " %8.4f", a + b);
    }
}

// A group pair of x (elements 0 and 1) in one format: with cross-breeding both
// cells, one blank between them, otherwise the first alone.
template <class Run, class X> void group_pair(Run& run, const char* fmt, const X& x)
{
    put(run.out, fmt, x[0]);
    if (run.r.cb == 1) {
        std::fputc(' ', run.out);
        put(run.out, fmt, x[1]);
    }
}

// The rows of the economic weights and of the relative weights that both
// programs write, by the components a row shows: both, the direct one alone
// (a dash in the maternal column) or the maternal one alone (a dash in the
// direct column). A relative row ends its line.
inline constexpr const char* weights_both = "\n%12.4f %12.4f";
inline constexpr const char* weights_direct = "\n%12.4f         -";
inline constexpr const char* weights_maternal = "\n      -      %12.4f";
inline constexpr const char* relative_both = "                                      %10.3f       %10.3f\n";
inline constexpr const char* relative_direct = "                                      %10.3f             -\n";
inline constexpr const char* relative_maternal = "                                            -          %10.3f\n";

// The shares of the direct and the maternal component in per cent of all
// standardised weights, 100 ewsum_d / ewsum and 100 ewsum_m / ewsum, formed in
// the arithmetic T (the product first), in one line of the relative weights.
// A breeding goal whose standardised weights sum to 0 has no shares: both are
// dashes.
template <class T, class R> void put_component_shares(FILE* out, const R& r)
{
    double direct = absent(), maternal = absent();
    if (r.ewsum != 0) {
        direct = static_cast<T>(100) * static_cast<T>(r.ewsum_d) / static_cast<T>(r.ewsum);
        maternal = static_cast<T>(100) * static_cast<T>(r.ewsum_m) / static_cast<T>(r.ewsum);
    }
    put_values(out, "                                   %10.3f       %10.3f", {direct, maternal});
}

// What a report section touches of a program's run: the label file it takes
// its texts from, the results file it writes, and the record it reports on,
// which it only reads.
template <class Record> struct ReportRun {
    InFile& lab;
    FILE* out;
    const Record& r;
};

// The report's part of a program's run (a record r, a label file lab and a
// results file out).
template <class Run> ReportRun<std::remove_cvref_t<decltype(std::declval<Run&>().r)>> report_run(Run& run)
{
    return {run.lab, run.out, run.r};
}

// One row of a report: its label texts, then its values. write writes the
// values (null: the texts alone).
template <class Run> struct ReportRow {
    using Record = std::remove_cvref_t<decltype(std::declval<Run&>().r)>;
    int texts;
    void (*write)(Run&);
};

// A block of rows, the way a report hides rows of texts and values: when
// written, each row's texts and values in turn; otherwise every text of the
// rows is skipped, so what follows starts at the same text either way. (The
// feeding tables laid out cell by cell skip their texts by count alike.)
template <class Run> void block(Run& run, bool written, const ReportRow<Run>* rows, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        const ReportRow<Run>& row = rows[i];
        if (!written) {
            skip_texts(run.lab, row.texts);
            continue;
        }
        copy_texts(run.lab, run.out, row.texts);
        if (row.write)
            row.write(run);
    }
}

template <class Run> void block(Run& run, bool written, std::initializer_list<ReportRow<Run>> rows)
{
    block(run, written, rows.begin(), rows.size());
}

// The end of a report: the results file closed and checked (one that could not
// be written completely stops the run), then the label file.
void close_report(InFile& lab, FILE*& out, const char* name);

// The rows of a per-trait table of the economic values, traits 1 to the last
// in order: a trait without a label text in the table (has_text(r, t) false)
// is passed over; one in the breeding goal (status 2) has its text copied and
// its row written by write(t) when shown(t) holds; any other has its text skipped.
template <class Run, class Shown, class Write>
void trait_rows(Run& run, bool (*has_text)(const typename ReportRow<Run>::Record&, int), Shown shown, Write write)
{
    const int last = static_cast<int>(std::size(run.r.to)) - 1;
    for (int t = 1; t <= last; ++t) {
        if (!has_text(run.r, t))
            continue;
        if (run.r.to[t] == 2 && shown(t)) {
            copy_texts(run.lab, run.out, 1);
            write(t);
        } else {
            skip_texts(run.lab, 1);
        }
    }
}

} // namespace common

// The row writers of both programs' reports: each writes a row's values, x
// and the values being expressions over the record r of the section's run.
//
// The values in the format fmt (one conversion per value).
#define REPORT_VALUES(fmt, ...)                                                                                      \
    [](auto& run_) {                                                                                                 \
        [[maybe_unused]] const auto& r = run_.r;                                                                     \
        ::common::put_values(run_.out, fmt, {__VA_ARGS__});                                                          \
    }
// The cells of each breed group of x (elements 0 and 1), as printcb writes them.
#define REPORT_CB(x)                                                                                                 \
    [](auto& run_) {                                                                                                 \
        [[maybe_unused]] const auto& r = run_.r;                                                                     \
        const auto& x_ = (x);                                                                                        \
        ::common::printcb(r.cb, run_.out, x_[0], x_[1]);                                                             \
    }
// The group pair of x in the format fmt of one cell.
#define REPORT_PAIR(fmt, x)                                                                                          \
    [](auto& run_) {                                                                                                 \
        [[maybe_unused]] const auto& r = run_.r;                                                                     \
        ::common::group_pair(run_, fmt, (x));                                                                        \
    }
// The group triple of x (elements 0 and 1).
#define REPORT_TRIPLE(x)                                                                                             \
    [](auto& run_) {                                                                                                 \
        [[maybe_unused]] const auto& r = run_.r;                                                                     \
        const auto& x_ = (x);                                                                                        \
        ::common::group_triple(run_, x_[0], x_[1]);                                                                  \
    }
