// Reading of a parameter file from a table of its items: one row per item
// with its reader, the condition under which it is read, where the value
// goes and, for a vector, how many values and their echo format. The table
// is generic over the program's model-state record R.
#pragma once

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "textio.h"

namespace common {

enum class Kind {
    Real,      // readfloat
    Integer,   // readint_exact, the integer as written
    Date,      // readdatum, the day of the year
    Vector,    // values read one by one, then wrides, then the values echoed
    Comment,   // a further comment between items (read_further_comment)
    Matrix,    // rows of values read one by one, then wrides, a line break and one line per row
    Truncated, // a whole number read as a real (readfloat_whole), stored as an integer
    Pair,      // one value per breed group, echoed by inp15a
    Flagged,   // a pair of animals that may be absent in a group, echoed by inp15b
    Custom,    // read and echoed by a function of its own
};

// A function of the record whose result must be exactly of type T: a row's
// condition answers with a bool, a count with an int, so that a count given
// where a condition belongs (or the other way round) does not compile.
template <class R, class T> class Query {
public:
    Query() = default;
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Query> && std::is_same_v<std::invoke_result_t<F&, const R&>, T>)
    Query(F f) : f_(std::move(f))
    {
    }
    explicit operator bool() const { return static_cast<bool>(f_); }
    T operator()(const R& r) const { return f_(r); }

private:
    std::function<T(const R&)> f_;
};

template <class R> struct Item {
    using Gate = Query<R, bool>;
    using Count = Query<R, int>;

    Kind kind = Kind::Real;
    const char* name = "";               // the quantity, for messages
    Gate when;                           // empty: always read
    std::function<float&(R&)> real;      // Real; Date stored into a real
    std::function<int&(R&)> whole;       // Integer; Date; Truncated
    Count count;                         // Vector: number of values; Matrix: values per row; Custom: values read
    std::function<float&(R&, int)> elem; // Vector: the k-th value, k from 0; Pair, Flagged: group g
    std::function<double&(R&, int)> delem; // Vector of doubles ("%lf")
    const char* fmt = "%7.3f";           // Vector, Matrix: echo format of one value
    // Integer, Truncated: allowed range, checked right after the value is read.
    Count lo, hi;
    // Integer: the two values of a choice between the traits of a pair (both 0: any integer).
    int one_of[2] = {0, 0};
    const char* sep = "";                 // Vector: written between two values
    Gate keep;                            // Vector: when it fails, the values are read and dropped, the echo shows the elements
    Count rows;                           // Matrix: number of rows (count: values per row)
    std::function<float&(R&, int, int)> cell; // Matrix: the value in row i, column j, from 0
    bool blank_rows = false;              // Matrix: a skipped matrix still echoes one line break per row
    // Pair: the cb given to the echo (1: both groups read and echoed, 0: the pure-bred one).
    // Flagged: cb, and the flags of group 0 and group 1.
    Count cb, gp, gc;
    std::function<void(R&)> after;        // Pair: runs after the values are read, before the echo
    std::function<void(R&, InFile&, FILE*)> custom; // Custom: reads and echoes the item
    // Real, Vector, Matrix, Pair, Flagged: the values read must lie within lo_value .. hi_value
    // (a share, proportion, rate or probability 0 .. 1, a percentage 0 .. 100).
    bool bounded = false;
    double lo_value = 0.0, hi_value = 0.0;
    // Real, Vector, Pair: the values read must be above 0 (a weight, an age or the
    // length of a period that no animal has at 0 or below, or that the model divides by).
    bool positive = false;
    // Real, Vector, Pair, Flagged: the values read must be at least 0 (a number of days,
    // an age at sale, a factor or a deviation that no herd has below 0).
    bool at_least_zero = false;
    // The values that are amounts of money, in the file's order: the pattern
    // repeats over the values, '$' one in money and '-' one not (empty: none).
    const char* money = "";
    // Vector, Matrix, Custom: the name of the item of the same file whose number
    // sets how many values this one holds (null: none there).
    const char* count_from = nullptr;
};

// Echo of a pair item whose values the caller has read: the description,
// then the pure-bred value, and the cross-bred one when cb is 1.
void inp15a(InFile& in, FILE* out, int cb, float pure, float cross);
// Echo of a flagged pair item: nothing at all when both flags are 0, "-"
// in place of a group whose flag is 0.
void inp15b(InFile& in, FILE* out, int cb, int gp, int gc, float pure, float cross);

// A value read outside its bounds: value k (from 1) of n, the item just read.
[[noreturn]] void fail_bounds(const InFile& f, const char* name, int k, int n, double value, double lo, double hi);
// A value read that is not above 0 where it must be: value k (from 1) of n.
[[noreturn]] void fail_not_positive(const InFile& f, const char* name, int k, int n, double value);
// A value read below 0 where it must be at least 0: value k (from 1) of n.
[[noreturn]] void fail_negative(const InFile& f, const char* name, int k, int n, double value);

// A value of a vector, grid or pair item that does not convert: where the
// item's description follows instead, the item holds fewer values than the
// options need ("2 values are needed, the item holds 1").
[[noreturn]] void fail_values(InFile& f, const char* name, int needed, int got);

// An input value outside what the model holds: a message naming the file,
// the item, the value and the allowed range; the run stops.
[[noreturn]] void fail_range(const InFile& f, const char* name, int value, int lo, int hi);
[[noreturn]] void fail_range_real(const InFile& f, const char* name, double value, int lo, int hi);
// A choice of one of a pair that is neither of its two values: the file, the item and both values.
[[noreturn]] void fail_choice(const InFile& f, const char* name, int value, int first, int second);

// A record whose every count and option that sizes an item (cycles, classes, breed
// groups, grid rows and columns, age classes) stands at the largest value its check
// lets through: an item's counts taken on it give the most values the item can take
// under any option. Each program gives it for its record:
//   template <> struct common::SizeLimits<Record> { static const Record& largest(); };
template <class R> struct SizeLimits;

// The condition of a row (empty: always read) and a count taken from the record;
// the rows themselves are built by common/item_rows.h.
template <class R> using Gate = typename Item<R>::Gate;
template <class R> using Count = typename Item<R>::Count;

// Reads one item of a table into r, echoing it into out. An item whose condition fails
// is skipped whole.
namespace detail {

// Tests the values an item has just read against its bounds. The first unused
// values are read but not taken (a flagged item's group without the animals):
// they are held to the shares' bounds, not to a sign.
template <class R>
void check_bounds(const InFile& f, const Item<R>& it, const std::vector<double>& values, std::size_t unused = 0)
{
    const int n_values = static_cast<int>(values.size());
    for (std::size_t k = unused; k < values.size(); ++k) {
        if (it.positive && !(values[k] > 0.0))
            fail_not_positive(f, it.name, static_cast<int>(k) + 1, n_values, values[k]);
        if (it.at_least_zero && !(values[k] >= 0.0))
            fail_negative(f, it.name, static_cast<int>(k) + 1, n_values, values[k]);
    }
    if (!it.bounded)
        return;
    // A millionth of the range beyond its ends is rounding in the written decimals (a sum
    // of shares written as 1.0000005 counts as 1 in the model's own checks too).
    const double slack = 1e-6 * (it.hi_value - it.lo_value);
    int n = static_cast<int>(values.size());
    for (int k = 0; k < n; ++k)
        if (!(values[k] >= it.lo_value - slack && values[k] <= it.hi_value + slack))
            fail_bounds(f, it.name, k + 1, n, values[k], it.lo_value, it.hi_value);
}

// The most values an item can take under any option: its counts on the record of
// the largest sizes; a custom item without a count reads one value, or sets the
// most itself through the items it reads.
template <class R> int most_values(const Item<R>& it)
{
    const R& big = SizeLimits<R>::largest();
    switch (it.kind) {
    case Kind::Vector:
        return it.count(big);
    case Kind::Matrix:
        return it.rows(big) * it.count(big);
    case Kind::Pair:
    case Kind::Flagged:
        return it.cb(big) + 1;
    case Kind::Date:
        return 2;
    case Kind::Custom:
        return it.count ? it.count(big) : 1;
    default:
        return 1;
    }
}

} // namespace detail

template <class R> void read_item(R& r, FILE* out, InFile& f, const Item<R>& it)
{
    std::vector<double> read; // the values read, for the bounds
    std::size_t unused = 0;   // of them, the first ones read but not taken
    if (it.kind == Kind::Comment) {
        read_further_comment(f);
        return;
    }
    f.most = detail::most_values(it);
    if (it.when && !it.when(r)) {
        readdes(f);
        if (it.kind == Kind::Matrix && it.blank_rows)
            for (int i = 0; i < it.rows(r); ++i)
                std::fputc('\n', out);
        return;
    }
    switch (it.kind) {
    case Kind::Real:
        it.real(r) = readfloat(out, f);
        read.push_back(it.real(r));
        break;
    case Kind::Integer: {
        int v = readint_exact(out, f);
        if (it.lo && (v < it.lo(r) || v > it.hi(r)))
            fail_range(f, it.name, v, it.lo(r), it.hi(r));
        if ((it.one_of[0] != 0 || it.one_of[1] != 0) && v != it.one_of[0] && v != it.one_of[1])
            fail_choice(f, it.name, v, it.one_of[0], it.one_of[1]);
        it.whole(r) = v;
        break;
    }
    case Kind::Date: {
        int v = readdatum(f, out);
        if (it.real)
            it.real(r) = static_cast<float>(v);
        else
            it.whole(r) = v;
        break;
    }
    case Kind::Truncated: {
        float v = readfloat_whole(out, f);
        // Whole as written (its single-precision value too); the range is tested on the
        // value as read, so that no conversion leaves the integers.
        double t = std::trunc(static_cast<double>(v));
        int lo = it.lo ? it.lo(r) : INT_MIN, hi = it.hi ? it.hi(r) : INT_MAX;
        if (!(t >= lo && t <= hi))
            fail_range_real(f, it.name, static_cast<double>(v), lo, hi);
        it.whole(r) = static_cast<int>(t);
        break;
    }
    case Kind::Matrix: {
        int m = it.rows(r), n = it.count(r);
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < n; ++j)
                if (!scan_value(f, it.cell(r, i, j)))
                    fail_values(f, it.name, m * n, i * n + j);
        wrides(f, out);
        std::fputc('\n', out);
        for (int i = 0; i < m; ++i) {
            for (int j = 0; j < n; ++j) {
                std::fprintf(out, it.fmt, it.cell(r, i, j));
                read.push_back(it.cell(r, i, j));
            }
            std::fputc('\n', out);
        }
        break;
    }
    case Kind::Vector: {
        int n = it.count(r);
        bool keep = !it.keep || it.keep(r);
        for (int k = 0; k < n; ++k) {
            float dropped = 0.0f;
            bool ok = !keep      ? scan_value(f, dropped)
                      : it.delem ? scan_value(f, it.delem(r, k))
                                 : scan_value(f, it.elem(r, k));
            if (!ok)
                fail_values(f, it.name, n, k);
        }
        wrides(f, out);
        for (int k = 0; k < n; ++k) {
            if (k > 0)
                std::fputs(it.sep, out);
            if (it.delem)
                std::fprintf(out, it.fmt, it.delem(r, k));
            else
                std::fprintf(out, it.fmt, it.elem(r, k));
            if (keep)
                read.push_back(it.delem ? it.delem(r, k) : it.elem(r, k));
        }
        break;
    }
    case Kind::Pair: {
        int cb = it.cb(r);
        for (int g = 0; g <= cb; ++g) {
            if (!scan_value(f, it.elem(r, g)))
                fail_values(f, it.name, cb + 1, g);
            read.push_back(it.elem(r, g));
        }
        if (it.after)
            it.after(r);
        inp15a(f, out, cb, it.elem(r, 0), cb == 1 ? it.elem(r, 1) : 0.0f);
        break;
    }
    case Kind::Flagged: {
        int cb = it.cb(r), gp = it.gp(r), gc = it.gc(r);
        bool cross = gc > 0 && cb == 1;
        if (gp == 0 && gc == 0) {
            // Neither group has these animals: the item leaves no trace, its values unread.
            it.elem(r, 0) = 0.0f;
            readdes(f);
            break;
        }
        if (!scan_value(f, it.elem(r, 0)))
            fail_values(f, it.name, cross ? 2 : 1, 0);
        read.push_back(it.elem(r, 0));
        if (gp == 0) {
            it.elem(r, 0) = 0.0f;
            unused = 1;
        }
        if (cross && !scan_value(f, it.elem(r, 1)))
            fail_values(f, it.name, 2, 1);
        if (cross)
            read.push_back(it.elem(r, 1));
        inp15b(f, out, cb, gp, gc, it.elem(r, 0), cb == 1 ? it.elem(r, 1) : 0.0f);
        break;
    }
    case Kind::Custom:
        it.custom(r, f, out);
        break;
    case Kind::Comment:
        break;
    }
    detail::check_bounds(f, it, read, unused);
}

// The number of the item that the row called name reads, counted from 1 as the
// file counts its items: every row stands for one item of the file, read or
// skipped as the options say, and a further comment is none. 0 when no row of
// the table has that name.
template <class R> int item_number(const std::vector<Item<R>>& items, std::string_view name)
{
    int n = 0;
    for (const Item<R>& it : items) {
        if (it.kind == Kind::Comment)
            continue;
        ++n;
        if (name == it.name)
            return n;
    }
    return 0;
}

// The number of items a table reads, a further comment being none.
template <class R> int items_of(const std::vector<Item<R>>& items)
{
    int n = 0;
    for (const Item<R>& it : items)
        n += it.kind == Kind::Comment ? 0 : 1;
    return n;
}

// A parameter file's table of items, by the file's name ("INPUT03.TXT"), and
// the item the file may hold after them that is read on its own, under a
// condition of its own (null: none).
template <class R> struct FileItems {
    const char* file;
    const std::vector<Item<R>>* items;
    const Item<R>* after = nullptr;
};

// The table of the file called file in a program's list; null for a file
// without a fixed table there.
template <class R> const std::vector<Item<R>>* item_table(std::span<const FileItems<R>> tables, std::string_view file)
{
    for (const FileItems<R>& t : tables)
        if (file == t.file)
            return t.items;
    return nullptr;
}

// The number of the item called name in the file, from its table (the item
// after the table next to its last). A name with a part after ", " ("bwf,
// pure-bred") that no row carries is the item before the comma. 0 when the
// file has no table or the table no such item.
template <class R> int item_number(std::span<const FileItems<R>> tables, std::string_view file, std::string_view name)
{
    for (const FileItems<R>& t : tables) {
        if (file != t.file)
            continue;
        if (int n = item_number(*t.items, name))
            return n;
        if (t.after && name == t.after->name)
            return items_of(*t.items) + 1;
        const std::size_t comma = name.find(", ");
        return comma == std::string_view::npos ? 0 : item_number(*t.items, name.substr(0, comma));
    }
    return 0;
}

// common::item_ref for item number item of the file, the item called name;
// where the file gave the item a description, the part of the name after
// ", " follows it in brackets (" (pure-bred)") to say which value is meant.
inline std::string item_ref_with_part(const std::string& file, int item, const char* name)
{
    std::string ref = item_ref(file, item, name);
    const char* comma = std::strstr(name, ", ");
    if (comma && !description_of(file, item).empty())
        ref += std::string(" (") + (comma + 2) + ")";
    return ref;
}

// The same, the number found from the file's table.
template <class R>
std::string item_ref(std::span<const FileItems<R>> tables, const std::string& file, const char* name)
{
    return item_ref_with_part(file, item_number(tables, file, name), name);
}

// An input value the model cannot work with: stops the run with one line naming
// the file, the item (as item_ref_with_part) and what is wrong.
[[noreturn]] void bad_input(const std::string& file, int item, const char* name, const char* what);

// A base input: the inputs tied to it are kept as ratios to it, so 0 stops the
// run with a message naming the file and the item (as item_ref_with_part), and
// why it must not be 0: by default that its dependants are taken in proportion
// to it, else the words of why.
void nonzero_base(float v, const std::string& file, int item, const char* name, const char* why = nullptr);

// Reads the items of a table in order. An item whose count an earlier item of
// the table sets has that item's number at hand for its messages.
template <class R> void read_items(R& r, FILE* out, InFile& f, const std::vector<Item<R>>& items)
{
    for (const Item<R>& it : items) {
        f.count_item = it.count_from ? item_number(items, it.count_from) : 0;
        read_item(r, out, f, it);
        f.count_item = 0;
    }
}

// The same on a program's run: its record r and its results file out.
template <class Run, class R> void read_items(Run& run, InFile& f, const std::vector<Item<R>>& items)
{
    read_items(run.r, run.out, f, items);
}
template <class Run, class R> void read_item(Run& run, InFile& f, const Item<R>& it)
{
    read_item(run.r, run.out, f, it);
}

// One step of an input stage: the reader of a parameter file, or a rule or check
// between the files, and the options under which it runs (null: always).
template <class Run, class R> struct InputStep {
    bool (*when)(const R&);
    void (*read)(Run&);
};

// The steps in their order, each condition tested just before its step, so that
// an option repaired by an earlier file holds for every later one.
template <class Run, class R> void run_input_steps(Run& run, std::span<const InputStep<Run, R>> steps)
{
    for (const InputStep<Run, R>& s : steps)
        if (!s.when || s.when(run.r))
            s.read(run);
}

// A parameter file of number nn read as a section of the results file: nsect, the
// number of sections written so far, is raised and heads the section; the progress
// line on standard output; the file opened and its leading comment skipped, with a
// warning on any text in front of it.
template <class Run> InFile open_section(Run& run, int nn)
{
    char name[16];
    std::snprintf(name, sizeof name, nn <= 9 ? "INPUT0%d.TXT" : "INPUT%d.TXT", nn);
    std::printf("Reading data from %s\n", name);
    run.r.nfile = nn;
    ++run.r.nsect;
    inp07(run.out, nn, run.r.nsect);
    InFile f = open_input(name);
    read_leading_comment(f);
    return f;
}

// The end of a parameter file's section: the warnings on text in front of its
// further comments and on more than white space after its last item, the file
// closed, then the section ends in the results file with ending ("\n\n" as a rule).
template <class Run> void close_section(Run& run, InFile& f, const char* ending = "\n\n")
{
    warn_extra_text(f, run.out);
    close_input(f);
    std::fputs(ending, run.out);
}

} // namespace common
