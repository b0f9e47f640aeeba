// The rows of a parameter file's table of items: one builder per form of
// item, each with one signature in both programs, and the field macros that
// name a quantity of the record once. The record a row works on follows from
// the accessor it is given, so a program's tables call the builders as they
// stand ("using namespace common::rows").
#pragma once

#include <cstdio>
#include <functional>
#include <type_traits>
#include <utility>

#include "items.h"

// Name and place of a quantity of the program's record: real(V(mcw)), integer(V(DD)).
#define V(x) #x, [](Record& r) -> auto& { return r.x; }
// Name, breed groups (cb + 1) and element g of a per-group array, for a pair item: pair(G(bwf)).
#define G(x) #x, [](const Record& r) { return r.cb; }, [](Record& r, int g) -> float& { return r.x[g]; }
// The same for element CC * g + k of a per-category array: pair(GK(age, 8)).
#define GK(x, k)                                                                                                       \
    #x "[" #k "]", [](const Record& r) { return r.cb; },                                                              \
        [](Record& r, int g) -> float& { return r.x[r.CC * g + (k)]; }

namespace common {

namespace detail {

// The first parameter of a function, a function pointer or a callable object.
template <class F> struct first_parameter : first_parameter<decltype(&F::operator())> {};
template <class Ret, class A, class... More> struct first_parameter<Ret (*)(A, More...)> {
    using type = A;
};
template <class Ret, class C, class A, class... More> struct first_parameter<Ret (C::*)(A, More...) const> {
    using type = A;
};
template <class Ret, class C, class A, class... More> struct first_parameter<Ret (C::*)(A, More...)> {
    using type = A;
};

} // namespace detail

// The record an accessor of a row works on: the type its first parameter refers to.
template <class F>
using record_of = std::remove_cvref_t<typename detail::first_parameter<std::decay_t<F>>::type>;

namespace rows {

// A value of one real quantity.
template <class F, class R = record_of<F>> Item<R> real(const char* name, F ref, Gate<R> when = {})
{
    Item<R> it;
    it.kind = Kind::Real;
    it.name = name;
    it.real = std::move(ref);
    it.when = std::move(when);
    return it;
}

// An integer written as one; without a range any integer is taken.
template <class F, class R = record_of<F>> Item<R> integer(const char* name, F ref, Gate<R> when = {})
{
    Item<R> it;
    it.kind = Kind::Integer;
    it.name = name;
    it.whole = std::move(ref);
    it.when = std::move(when);
    return it;
}

// An integer that must lie within lo .. hi, checked right after it is read.
template <class F, class R = record_of<F>>
Item<R> integer_in(const char* name, F ref, Count<R> lo, Count<R> hi, Gate<R> when = {})
{
    Item<R> it = integer(name, std::move(ref), std::move(when));
    it.lo = std::move(lo);
    it.hi = std::move(hi);
    return it;
}

// An integer that chooses one trait of a pair: the number of the first or of the second.
template <class F, class R = record_of<F>>
Item<R> choice(const char* name, F ref, int first, int second, Gate<R> when = {})
{
    Item<R> it = integer(name, std::move(ref), std::move(when));
    it.one_of[0] = first;
    it.one_of[1] = second;
    return it;
}

// A date, stored as its day of the year in an integer or a real quantity.
template <class F, class R = record_of<F>> Item<R> date(const char* name, F ref, Gate<R> when = {})
{
    Item<R> it;
    it.kind = Kind::Date;
    it.name = name;
    if constexpr (std::is_convertible_v<F, std::function<int&(R&)>>)
        it.whole = std::move(ref);
    else
        it.real = std::move(ref);
    it.when = std::move(when);
    return it;
}

// A vector of count values, element k (from 0) of elem, each echoed with fmt.
template <class E, class R = record_of<E>>
Item<R> vec(const char* name, Count<R> count, E elem, const char* fmt = "%7.3f", Gate<R> when = {})
{
    Item<R> it;
    it.kind = Kind::Vector;
    it.name = name;
    it.count = std::move(count);
    if constexpr (std::is_convertible_v<E, std::function<double&(R&, int)>>)
        it.delem = std::move(elem); // read as "%lf"
    else
        it.elem = std::move(elem);
    it.fmt = fmt;
    it.when = std::move(when);
    return it;
}

// A further comment between two items.
struct CommentRow {
    template <class R> operator Item<R>() const
    {
        Item<R> it;
        it.kind = Kind::Comment;
        it.name = "comment";
        return it;
    }
};
inline CommentRow comment() { return {}; }

// rows x cols values, row i and column j (from 0) of cell, echoed one line per row.
// blank_rows: a matrix whose condition fails still echoes one line break per row.
template <class C, class R = record_of<C>>
Item<R> matrix(const char* name, Count<R> rows, Count<R> cols, C cell, const char* fmt, Gate<R> when = {},
               bool blank_rows = false)
{
    Item<R> it;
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

// A whole number given as a real: read with readfloat_whole (10.0 taken, 10.5 refused), stored as an
// integer. Without a range, a value that no integer holds is refused.
template <class F, class R = record_of<F>>
Item<R> truncated(const char* name, F ref, Count<R> lo = {}, Count<R> hi = {}, Gate<R> when = {})
{
    Item<R> it;
    it.kind = Kind::Truncated;
    it.name = name;
    it.whole = std::move(ref);
    it.lo = std::move(lo);
    it.hi = std::move(hi);
    it.when = std::move(when);
    return it;
}

// A pair item: one value per existing breed group (cb + 1 of them), element g of elem;
// after runs once the values are read, before the echo.
template <class E, class R = record_of<E>>
Item<R> pair(const char* name, Count<R> cb, E elem, Gate<R> when = {},
             std::type_identity_t<std::function<void(R&)>> after = {})
{
    Item<R> it;
    it.kind = Kind::Pair;
    it.name = name;
    it.cb = std::move(cb);
    it.elem = std::move(elem);
    it.when = std::move(when);
    it.after = std::move(after);
    return it;
}

// A flagged pair item: the pure-bred value always read (0 when gp is 0), the cross-bred value
// read when gc is above 0 and cb is 1.
template <class E, class R = record_of<E>>
Item<R> flagged(const char* name, Count<R> cb, Count<R> gp, Count<R> gc, E elem, Gate<R> when = {})
{
    Item<R> it;
    it.kind = Kind::Flagged;
    it.name = name;
    it.cb = std::move(cb);
    it.gp = std::move(gp);
    it.gc = std::move(gc);
    it.elem = std::move(elem);
    it.when = std::move(when);
    return it;
}

// An item with a reader of its own (a plain table, a block of rows); when is tested first.
// A reader that reads its values itself gives their count, as a vector does; one that
// reads them through items of a table of its own leaves it out.
template <class F, class R = record_of<F>>
Item<R> custom(const char* name, F fn, Gate<R> when = {}, Count<R> count = {})
{
    Item<R> it;
    it.kind = Kind::Custom;
    it.name = name;
    it.custom = std::move(fn);
    it.when = std::move(when);
    it.count = std::move(count);
    return it;
}

// Marks an item whose values are shares, proportions, rates or probabilities
// (0 to 1), or percentages (0 to 100): a value outside stops the run when it is read.
template <class R> Item<R> share(Item<R> it)
{
    it.bounded = true;
    it.lo_value = 0.0;
    it.hi_value = 1.0;
    return it;
}

// Marks an item whose number of values an earlier item of the same file sets, by
// that item's name: a message on too few values names it as a cause.
template <class R> Item<R> counted_by(Item<R> it, const char* count_item)
{
    it.count_from = count_item;
    return it;
}

// Marks an item whose values the model takes only within lo .. hi (a number of
// days that is a part of the year): a value outside stops the run when it is read.
template <class R> Item<R> within(Item<R> it, double lo, double hi)
{
    it.bounded = true;
    it.lo_value = lo;
    it.hi_value = hi;
    return it;
}

// Marks the values of an item that are amounts of money (prices, costs,
// subsidies), by a pattern repeated over its values: "$$-" for each class's
// intercept and slope in money and its reference value not.
template <class R> Item<R> money(Item<R> it, const char* values = "$")
{
    it.money = values;
    return it;
}

template <class R> Item<R> percent(Item<R> it)
{
    it.bounded = true;
    it.lo_value = 0.0;
    it.hi_value = 100.0;
    return it;
}

// Marks an item whose values must be above 0: a weight, an age, the length of
// a period or of the pregnancy. A value of 0 or below stops the run when it is read.
template <class R> Item<R> positive(Item<R> it)
{
    it.positive = true;
    return it;
}

// Marks an item whose values must be at least 0: a number of days or an age
// at sale, a factor or a standard deviation that 0 leaves sound and no herd has
// below it. A value below 0 stops the run when it is read.
template <class R> Item<R> at_least_zero(Item<R> it)
{
    it.at_least_zero = true;
    return it;
}

} // namespace rows

} // namespace common
