// Energy and protein factors of fattened castrates (kce, kcp) and fattened
// heifers (khe, khp) by maturity type, a row each from 1: 1 early, 2 medium,
// 3 late.
#pragma once

#include <iterator>

namespace common {

inline constexpr float maturity_table[][4] = {
    {1.15f, 0.9f, 1.3f, 0.8f},
    {1.0f, 1.0f, 1.15f, 0.9f},
    {0.85f, 1.1f, 1.0f, 1.0f},
};

// The maturity types the options accept: one per row of the table.
inline constexpr int first_maturity = 1;
inline constexpr int last_maturity = static_cast<int>(std::size(maturity_table));

// A type outside the table leaves the factors as they are.
inline void castrate_factors(int maturity, float& kce, float& kcp)
{
    if (maturity < first_maturity || maturity > last_maturity)
        return;
    kce = maturity_table[maturity - 1][0];
    kcp = maturity_table[maturity - 1][1];
}

inline void heifer_factors(int maturity, float& khe, float& khp)
{
    if (maturity < first_maturity || maturity > last_maturity)
        return;
    khe = maturity_table[maturity - 1][2];
    khp = maturity_table[maturity - 1][3];
}

} // namespace common
