// Energy and protein factors of fattened castrates (kce, kcp) and fattened
// heifers (khe, khp) by maturity type: 1 early, 2 medium, 3 late.
#pragma once

namespace common {

inline constexpr float maturity_table[3][4] = {
    {1.15f, 0.9f, 1.3f, 0.8f},
    {1.0f, 1.0f, 1.15f, 0.9f},
    {0.85f, 1.1f, 1.0f, 1.0f},
};

// A type outside 1 to 3 leaves the factors as they are.
inline void castrate_factors(int maturity, float& kce, float& kcp)
{
    if (maturity < 1 || maturity > 3)
        return;
    kce = maturity_table[maturity - 1][0];
    kcp = maturity_table[maturity - 1][1];
}

inline void heifer_factors(int maturity, float& khe, float& khp)
{
    if (maturity < 1 || maturity > 3)
        return;
    khe = maturity_table[maturity - 1][2];
    khp = maturity_table[maturity - 1][3];
}

} // namespace common
