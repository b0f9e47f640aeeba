// Sums of a daily function of the body weight over a stretch of days with
// a constant daily gain: whole days 1 .. n, then the fractional last day.
// Each day's value is taken in double precision and added into a
// single-precision running sum.
#pragma once

#include <cmath>

namespace kaldu {

// f(W0 + g*1) + ... + f(W0 + g*n) + (D - n) * f(W0 + g*D), n = D truncated.
template <class F> float daysum_of(float W0, float g, float D, F f)
{
    float s = 0.0f;
    int n = static_cast<int>(D);
    for (int i = 1; i <= n; ++i) {
        float w = W0 + g * static_cast<float>(i);
        s = static_cast<float>(static_cast<double>(s) + f(static_cast<double>(w)));
    }
    float w = W0 + g * D;
    s = static_cast<float>(static_cast<double>(s) + static_cast<double>(D - static_cast<float>(n)) * f(static_cast<double>(w)));
    return s;
}

// The daysum of W^0.75.
inline float daysum(float W0, float g, float D)
{
    return daysum_of(W0, g, D, [](double w) { return std::pow(w, 0.75); });
}

} // namespace kaldu
