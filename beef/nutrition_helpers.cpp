#include "nutrition_helpers.h"

#include <cmath>

#include "../common/daysum.h"
#include "../common/reuse.h"

namespace kaldu {

// The sign of the decline is here: c is above 0 and enters negated.
double milk_shape(const MilkCurve& m, double t)
{
    return std::pow(t, static_cast<double>(m.b)) * std::exp(-static_cast<double>(m.c) * t);
}

// A sum asked for again with the same curve and days, bit for bit, is the kept one.
float milk_sum(const MilkCurve& m, float D)
{
    static common::Reused<std::array<std::uint32_t, 4>, float> kept;
    return kept(common::key_of(m.a, m.b, m.c, D), [&] {
        // The lactation day i is the curve's day i + 14.
        float s = common::daysum_of(14.0f, 1.0f, D, [&m](double t) { return milk_shape(m, t); });
        return m.a * s;
    });
}

// Milk between two lactation days, computed afresh.
static float milk_between_fresh(const MilkCurve& m, float D0, float D1)
{
    int q0 = common::whole_days(D0);
    int q1 = common::whole_days(D1);
    float s = 0.0f;
    for (int i = q0; i <= q1; ++i)
        s = static_cast<float>(static_cast<double>(s) + milk_shape(m, static_cast<double>(i + 14)));
    float t0 = D0 + 14.0f;
    float t1 = D1 + 14.0f;
    s = static_cast<float>(static_cast<double>(s) -
                           static_cast<double>(D0 - static_cast<float>(q0)) * milk_shape(m, t0));
    s = static_cast<float>(static_cast<double>(s) +
                           static_cast<double>(D1 - static_cast<float>(q1)) * milk_shape(m, t1));
    return m.a * s;
}

// A sum asked for again with the same curve and days, bit for bit, is the kept one.
float milk_between(const MilkCurve& m, float D0, float D1)
{
    static common::Reused<std::array<std::uint32_t, 5>, float> kept;
    return kept(common::key_of(m.a, m.b, m.c, D0, D1), [&] { return milk_between_fresh(m, D0, D1); });
}

// A pregnancy cut into its stretches, computed afresh.
static PregnancyParts pregnancy_split_fresh(double (*f)(double), float factor, float L, float dwp1, float dsp,
                                            float dwp2)
{
    const int n = common::whole_days(L + 0.001f);
    const float to_pasture_end = dwp1 + dsp;
    const float T = to_pasture_end + dwp2;
    const int m1 = common::whole_days(dwp1);
    const int m2 = common::whole_days(to_pasture_end);
    const int m3 = common::whole_days(T);

    float s = 0.0f, s1 = 0.0f, s2 = 0.0f, s3 = 0.0f;
    for (int i = 1; i <= n; ++i) {
        s = static_cast<float>(static_cast<double>(s) + f(static_cast<double>(i)));
        if (i == m1)
            s1 = s;
        if (i == m2)
            s2 = s;
        if (i == m3)
            s3 = s;
    }

    PregnancyParts p;
    p.whole = s * factor;
    p.first = s1 * factor;
    const float to_end_of_pasture = s2 * factor;
    // The fractional last day of the pregnancy's stretches, then the factor.
    // A pregnancy wholly in the stable before pasture has no part after it
    // to take the fraction: it is held in whole days, as its whole is.
    const float frac = T - static_cast<float>(m3);
    if (dsp > 0.0f || dwp2 > 0.0f)
        s3 = static_cast<float>(static_cast<double>(s3) + f(static_cast<double>(T)) * static_cast<double>(frac));
    p.second = s3 * factor - to_end_of_pasture;
    p.stable = p.first + p.second;
    p.pasture = p.whole - p.stable;
    return p;
}

// The same for the same curve, factor and days, bit for bit.
PregnancyParts pregnancy_split(double (*f)(double), float factor, float L, float dwp1, float dsp, float dwp2)
{
    static common::Reused<std::array<std::uint32_t, 7>, PregnancyParts> kept;
    return kept(common::key_of(f, factor, L, dwp1, dsp, dwp2),
                [&] { return pregnancy_split_fresh(f, factor, L, dwp1, dsp, dwp2); });
}

} // namespace kaldu
