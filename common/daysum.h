// Sums of a daily function of the body weight over a stretch of days with
// a constant daily gain: whole days 1 .. n, then the fractional last day.
// Each day's value is taken in double precision and added into a
// single-precision running sum.
#pragma once

#include <cmath>
#include <cstdio>
#include <type_traits>

#include "reuse.h"
#include "stop.h"
#include "textio.h"

namespace common {

// The longest stretch of days the model sums over day by day. A longer one, or
// one that is not a number, comes from inputs that describe no herd (an age,
// weight, gain or date out of all proportion), and summing it would not end in
// reasonable time: the run stops instead.
constexpr float MAXDAYS = 36500.0f;

// Adds a term, taken in double precision, into a single-precision sum.
inline void add_to(float& s, double v)
{
    s = static_cast<float>(static_cast<double>(s) + v);
}

// The whole days of a stretch of D days (D truncated toward zero).
inline int whole_days(float D)
{
    if (!(std::fabs(D) <= MAXDAYS))
        stop_printf("\nError: the model would follow an animal over %g days; an age, weight, daily gain\n"
                    "  or date in the input files is out of all proportion. Correct it and restart the program.\n",
                    static_cast<double>(D));
    return static_cast<int>(D);
}

// f(W0 + g*1) + ... + f(W0 + g*n) + (D - n) * f(W0 + g*D), n = D truncated,
// always computed afresh.
template <class F> float daysum_fresh(float W0, float g, float D, F f)
{
    float s = 0.0f;
    int n = whole_days(D);
    for (int i = 1; i <= n; ++i) {
        float w = W0 + g * static_cast<float>(i);
        s = static_cast<float>(static_cast<double>(s) + f(static_cast<double>(w)));
    }
    float w = W0 + g * D;
    s = static_cast<float>(static_cast<double>(s) + static_cast<double>(D - static_cast<float>(n)) * f(static_cast<double>(w)));
    return s;
}

// The same sum. A function without state (a lambda that captures nothing,
// and so depends on its argument alone) has a table of its own: a sum asked
// for again with the same W0, g and D, bit for bit, is the kept one. A
// function with state is summed afresh every time.
template <class F> float daysum_of(float W0, float g, float D, F f)
{
    if constexpr (std::is_empty_v<F>) {
        static Reused<std::array<std::uint32_t, 3>, float> kept;
        return kept(key_of(W0, g, D), [&] { return daysum_fresh(W0, g, D, f); });
    } else {
        return daysum_fresh(W0, g, D, f);
    }
}

// The daysum of W^0.75.
inline float daysum(float W0, float g, float D)
{
    return daysum_of(W0, g, D, [](double w) { return std::pow(w, 0.75); });
}

// Daily pregnancy curves for day t of pregnancy, before their factor of the
// calves' birth weight: energy e(t) and protein p(t), in double precision.
inline double pregnancy_energy_day(double t)
{
    return std::exp(t * (0.03233 - 2.75e-05 * t)) * (0.4504 - 0.000766 * t);
}

inline double pregnancy_pdi_day(double t)
{
    return std::exp(t * (0.0278 - 1.76e-05 * t)) * (0.00167 - 2.11e-06 * t);
}

} // namespace common
