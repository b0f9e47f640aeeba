// The parts of the weighting stage that both programs share: the weights in
// genetic standard deviations with each one's share of their sum, and the last
// guard that no economic value, discounted expression or weight that is not a
// finite number reaches the report or the dumps. Generic over the program's
// model-state record R, whose fields carry the same names in both programs.
#pragma once

#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>

namespace common {

namespace detail {

// |part| in per cent of sum, formed in double and stored in single precision;
// a share of a sum that is 0 is 0.
inline float share_of(float part, float sum)
{
    if (!(sum > 0.0f))
        return 0.0f;
    return static_cast<float>(std::fabs(part) * 100.0 / sum);
}

} // namespace detail

// The standardised and relative weights, and their sums, back at 0 (traits 0
// to the last): what a run without genetic standard deviations reports.
template <class R> void clear_standardised(R& r)
{
    for (std::size_t t = 0; t < std::size(r.ewst_d); ++t)
        r.ewst_d[t] = r.ewst_m[t] = r.ewr_dd[t] = r.ewr_da[t] = r.ewr_mm[t] = r.ewr_ma[t] = 0.0f;
    r.ewsum_d = r.ewsum_m = r.ewsum = 0.0f;
}

// One genetic standard deviation for each component (gstd 2): the economic
// weights ew_d and ew_m of the components that delta_d and delta_m select, in
// standard deviations, and each one's share within its component (ewr_dd,
// ewr_mm) and among all (ewr_da, ewr_ma), in per cent. The maternal shares are
// formed only when there are maternal weights. Products and
// sums in single precision, the shares in double stored in single.
template <class R> void standardised_by_component(R& r)
{
    clear_standardised(r);
    const int last = static_cast<int>(std::size(r.ewst_d)) - 1;
    for (int t = 1; t <= last; ++t) {
        if (r.delta_d[t] == 1) {
            r.ewst_d[t] = r.gstd_d[t] * r.ew_d[t];
            r.ewsum_d = r.ewsum_d + std::fabs(r.ewst_d[t]);
        }
        if (r.delta_m[t] == 1) {
            r.ewst_m[t] = r.gstd_m[t] * r.ew_m[t];
            r.ewsum_m = r.ewsum_m + std::fabs(r.ewst_m[t]);
        }
    }
    r.ewsum = r.ewsum_d + r.ewsum_m;
    for (int t = 1; t <= last; ++t) {
        if (r.delta_d[t] == 1) {
            r.ewr_dd[t] = detail::share_of(r.ewst_d[t], r.ewsum_d);
            r.ewr_da[t] = detail::share_of(r.ewst_d[t], r.ewsum);
        }
        if (r.delta_m[t] == 1 && r.ewsum_m > 0.0f) {
            r.ewr_mm[t] = detail::share_of(r.ewst_m[t], r.ewsum_m);
            r.ewr_ma[t] = detail::share_of(r.ewst_m[t], r.ewsum);
        }
    }
}

// One genetic standard deviation per trait (gstd 3): for every trait in the
// breeding goal (to 2), its marginal value value(t) (a double) in standard
// deviations, the product formed in double and stored in single precision,
// and its share of their sum (ewr_dd) in per cent.
template <class R, class Value> void standardised_by_trait(R& r, Value value)
{
    clear_standardised(r);
    const int last = static_cast<int>(std::size(r.ewst_d)) - 1;
    for (int t = 1; t <= last; ++t) {
        if (r.to[t] != 2)
            continue;
        r.ewst_d[t] = static_cast<float>(r.gstd_d[t] * static_cast<double>(value(t)));
        r.ewsum = r.ewsum + std::fabs(r.ewst_d[t]);
    }
    for (int t = 1; t <= last; ++t)
        if (r.to[t] == 2)
            r.ewr_dd[t] = detail::share_of(r.ewst_d[t], r.ewsum);
}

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
