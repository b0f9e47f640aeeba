#include "input_engine.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>

namespace kaldu {

Item real(const char* name, std::function<float&(Record&)> ref, Gate when)
{
    Item it;
    it.kind = Kind::Real;
    it.name = name;
    it.real = std::move(ref);
    it.when = std::move(when);
    return it;
}

Item integer(const char* name, std::function<int&(Record&)> ref, Gate when)
{
    Item it;
    it.kind = Kind::Integer;
    it.name = name;
    it.whole = std::move(ref);
    it.when = std::move(when);
    return it;
}

Item integer_in(const char* name, std::function<int&(Record&)> ref, std::function<int(const Record&)> lo,
                std::function<int(const Record&)> hi, Gate when)
{
    Item it = integer(name, std::move(ref), std::move(when));
    it.lo = std::move(lo);
    it.hi = std::move(hi);
    return it;
}

Item date(const char* name, std::function<int&(Record&)> ref, Gate when)
{
    Item it;
    it.kind = Kind::Date;
    it.name = name;
    it.whole = std::move(ref);
    it.when = std::move(when);
    return it;
}

Item date_real(const char* name, std::function<float&(Record&)> ref, Gate when)
{
    Item it;
    it.kind = Kind::Date;
    it.name = name;
    it.real = std::move(ref);
    it.when = std::move(when);
    return it;
}

Item vec(const char* name, std::function<int(const Record&)> count, std::function<float&(Record&, int)> elem,
         const char* fmt, Gate when)
{
    Item it;
    it.kind = Kind::Vector;
    it.name = name;
    it.count = std::move(count);
    it.elem = std::move(elem);
    it.fmt = fmt;
    it.when = std::move(when);
    return it;
}

Item vec_double(const char* name, std::function<int(const Record&)> count,
                std::function<double&(Record&, int)> elem, const char* fmt, Gate when)
{
    Item it;
    it.kind = Kind::Vector;
    it.name = name;
    it.count = std::move(count);
    it.delem = std::move(elem);
    it.fmt = fmt;
    it.when = std::move(when);
    return it;
}

Item comment()
{
    Item it;
    it.kind = Kind::Comment;
    it.name = "comment";
    return it;
}

Item matrix(const char* name, std::function<int(const Record&)> rows, std::function<int(const Record&)> cols,
            std::function<float&(Record&, int, int)> cell, const char* fmt, Gate when, bool blank_rows)
{
    Item it;
    it.kind = Kind::Matrix;
    it.name = name;
    it.rows = std::move(rows);
    it.count = std::move(cols);
    it.cell = std::move(cell);
    it.fmt = fmt;
    it.when = std::move(when);
    it.blank_rows = blank_rows;
    return it;
}

Item truncated(const char* name, std::function<int&(Record&)> ref, std::function<int(const Record&)> lo,
               std::function<int(const Record&)> hi, Gate when)
{
    Item it;
    it.kind = Kind::Truncated;
    it.name = name;
    it.whole = std::move(ref);
    it.lo = std::move(lo);
    it.hi = std::move(hi);
    it.when = std::move(when);
    return it;
}

common::InFile open_section(Run& run, int nn)
{
    Record& r = run.r;
    r.nfile = nn;
    common::inp07(run.out, nn, r.nsect);
    char name[16];
    std::snprintf(name, sizeof name, nn <= 9 ? "INPUT0%d.TXT" : "INPUT%d.TXT", nn);
    std::printf("Reading data from %s\n", name);
    common::InFile f = common::open_input(name);
    common::readcom(f);
    return f;
}

void close_section(Run& run, common::InFile& f)
{
    common::close_input(f);
    std::fputs("\n\n", run.out);
    ++run.r.nsect;
}

void fail_range(const common::InFile& f, const char* name, int value, int lo, int hi)
{
    std::printf("\nError: in the file %s, item %d (%s): the value %d is outside the allowed range %d to %d.\n",
                f.name.c_str(), f.done, name, value, lo, hi);
    throw common::Stop{};
}

namespace {

// A value of a vector or grid item that does not convert: where the item's
// description follows instead, the item holds fewer values than the options need.
[[noreturn]] void fail_values(common::InFile& f, const Item& it, int needed, int got)
{
    int c;
    while ((c = std::getc(f.fp)) != EOF && std::isspace(c))
        ;
    if (c == '"') {
        std::printf("\nError: in the file %s, item %d (%s): %d values are needed, the item holds %d.\n",
                    f.name.c_str(), f.done + 1, it.name, needed, got);
        throw common::Stop{};
    }
    if (c != EOF)
        std::ungetc(c, f.fp);
    common::fail_value(f);
}

} // namespace

void read_item(Run& run, common::InFile& f, const Item& it)
{
    Record& r = run.r;
    if (it.kind == Kind::Comment) {
        common::readcom(f);
        return;
    }
    if (it.when && !it.when(r)) {
        common::readdes(f);
        if (it.kind == Kind::Matrix && it.blank_rows)
            for (int i = 0; i < it.rows(r); ++i)
                std::fputc('\n', run.out);
        return;
    }
    switch (it.kind) {
    case Kind::Real:
        it.real(r) = common::readfloat(run.out, f);
        break;
    case Kind::Integer: {
        int v = static_cast<int>(common::readint(run.out, f));
        if (it.lo && (v < it.lo(r) || v > it.hi(r)))
            fail_range(f, it.name, v, it.lo(r), it.hi(r));
        it.whole(r) = v;
        break;
    }
    case Kind::Date: {
        int v = common::readdatum(f, run.out);
        if (it.real)
            it.real(r) = static_cast<float>(v);
        else
            it.whole(r) = v;
        break;
    }
    case Kind::Truncated: {
        float v = common::readfloat(run.out, f);
        // Truncated toward zero; the range is tested on the value as read, so that no
        // conversion leaves the integers.
        double t = std::trunc(static_cast<double>(v));
        int lo = it.lo ? it.lo(r) : INT_MIN, hi = it.hi ? it.hi(r) : INT_MAX;
        if (!(t >= lo && t <= hi)) {
            std::printf("\nError: in the file %s, item %d (%s): the value %g is outside the allowed range %d to %d.\n",
                        f.name.c_str(), f.done, it.name, static_cast<double>(v), lo, hi);
            throw common::Stop{};
        }
        it.whole(r) = static_cast<int>(t);
        break;
    }
    case Kind::Matrix: {
        int m = it.rows(r), n = it.count(r);
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < n; ++j)
                if (!common::scan_value(f, it.cell(r, i, j)))
                    fail_values(f, it, m * n, i * n + j);
        common::wrides(f, run.out);
        std::fputc('\n', run.out);
        for (int i = 0; i < m; ++i) {
            for (int j = 0; j < n; ++j)
                std::fprintf(run.out, it.fmt, it.cell(r, i, j));
            std::fputc('\n', run.out);
        }
        break;
    }
    case Kind::Vector: {
        int n = it.count(r);
        bool keep = !it.keep || it.keep(r);
        for (int k = 0; k < n; ++k) {
            float dropped = 0.0f;
            bool ok = !keep              ? common::scan_value(f, dropped)
                      : it.delem         ? common::scan_value(f, it.delem(r, k))
                                         : common::scan_value(f, it.elem(r, k));
            if (!ok)
                fail_values(f, it, n, k);
        }
        common::wrides(f, run.out);
        for (int k = 0; k < n; ++k) {
            if (k > 0)
                std::fputs(it.sep, run.out);
            if (it.delem)
                std::fprintf(run.out, it.fmt, it.delem(r, k));
            else
                std::fprintf(run.out, it.fmt, it.elem(r, k));
        }
        break;
    }
    case Kind::Comment:
        break;
    }
}

void read_items(Run& run, common::InFile& f, const std::vector<Item>& items)
{
    for (const Item& it : items)
        read_item(run, f, it);
}

} // namespace kaldu
