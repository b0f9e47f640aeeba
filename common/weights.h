// The parts of the weighting stage that both programs share: the last guard
// that no economic value, discounted expression or weight that is not a finite
// number reaches the report or the dumps. Generic over the program's
// model-state record R, whose fields carry the same names in both programs.
#pragma once

#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>

namespace common {

// Stops the run with a message naming the quantity (for example "ew_d[12]")
// and what it holds.
[[noreturn]] void fail_not_finite(const std::string& name, double value);

// A result that must be a finite number before it is reported.
inline void require_finite(const char* name, double value)
{
    if (!std::isfinite(value))
        fail_not_finite(name, value);
}

// Elements first .. last of an array.
template <class T> void require_finite(const char* name, const T* values, int first, int last)
{
    for (int i = first; i <= last; ++i)
        if (!std::isfinite(values[i]))
            fail_not_finite(std::string(name) + "[" + std::to_string(i) + "]", static_cast<double>(values[i]));
}

// Rows first .. last, columns 0 .. cols-1 of a table.
template <class T, std::size_t N>
void require_finite(const char* name, const T (*values)[N], int first, int last, int cols)
{
    for (int i = first; i <= last; ++i)
        for (int j = 0; j < cols; ++j)
            if (!std::isfinite(values[i][j]))
                fail_not_finite(std::string(name) + "[" + std::to_string(i) + "][" + std::to_string(j) + "]",
                                static_cast<double>(values[i][j]));
}

// The weights of both programs, traits 1 to the last: ew_d, ew_m, the
// standardised weights, their sums and the relative weights.
template <class R> void require_finite_weights(const R& r)
{
    const int last = static_cast<int>(std::size(r.ew_d)) - 1;
    require_finite("ew_d", r.ew_d, 1, last);
    require_finite("ew_m", r.ew_m, 1, last);
    require_finite("ewst_d", r.ewst_d, 1, last);
    require_finite("ewst_m", r.ewst_m, 1, last);
    require_finite("ewsum_d", r.ewsum_d);
    require_finite("ewsum_m", r.ewsum_m);
    require_finite("ewsum", r.ewsum);
    require_finite("ewr_dd", r.ewr_dd, 1, last);
    require_finite("ewr_da", r.ewr_da, 1, last);
    require_finite("ewr_mm", r.ewr_mm, 1, last);
    require_finite("ewr_ma", r.ewr_ma, 1, last);
}

} // namespace common
