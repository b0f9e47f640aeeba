#include "nutrition_helpers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../common/daysum.h"
#include "../common/invariants.h"
#include "../common/reuse.h"
#include "item_numbers.h"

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

namespace {

// The end of a piece of the pregnancy, from its start, in days: an end
// within the thousandth of a day that the pregnancy's own whole days allow
// (N below) of a whole day is that day, so that a piece of whole days formed
// as a difference of fractional days is its whole days.
double piece_end(double t)
{
    const double whole = std::round(t);
    return std::fabs(t - whole) <= 0.001 ? whole : t;
}

// How much of the day from lo to lo + 1 lies from a to b.
double share_of_day(double lo, double a, double b)
{
    const double from = a > lo ? a : lo;
    const double to = b < lo + 1.0 ? b : lo + 1.0;
    return to > from ? to - from : 0.0;
}

} // namespace

// A pregnancy cut into its stretches, computed afresh. Day i of the
// pregnancy (1 .. N) is the time from i - 1 to i; its requirement goes to
// the pieces it lies in, by the share of the day each holds: whole to a piece
// it lies in wholly, split where a piece ends within it. The days after the
// three pieces (a pasture again, or a pregnancy with none of them) are on
// pasture.
static PregnancyParts pregnancy_split_fresh(double (*f)(double), float factor, float L, float dwp1, float dsp,
                                            float dwp2)
{
    const int n = common::whole_days(L + 0.001f);
    const double e1 = piece_end(dwp1);
    const double e2 = piece_end(static_cast<double>(dwp1) + dsp);
    const double e3 = piece_end(static_cast<double>(dwp1) + dsp + dwp2);

    float s = 0.0f, first = 0.0f, pasture = 0.0f, second = 0.0f;
    for (int i = 1; i <= n; ++i) {
        const double v = f(static_cast<double>(i));
        common::add_to(s, v);
        const double lo = i - 1;
        if (lo + 1.0 <= e1) {
            common::add_to(first, v);
        } else if (lo >= e1 && lo + 1.0 <= e2) {
            common::add_to(pasture, v);
        } else if (lo >= e2 && lo + 1.0 <= e3) {
            common::add_to(second, v);
        } else if (lo >= e3) {
            common::add_to(pasture, v);
        } else {
            // a piece ends within the day
            const double in_first = share_of_day(lo, 0.0, e1);
            const double in_pasture = share_of_day(lo, e1, e2) + share_of_day(lo, e3, lo + 1.0);
            const double in_second = share_of_day(lo, e2, e3);
            if (in_first > 0.0)
                common::add_to(first, v * in_first);
            if (in_pasture > 0.0)
                common::add_to(pasture, v * in_pasture);
            if (in_second > 0.0)
                common::add_to(second, v * in_second);
        }
    }

    PregnancyParts p;
    p.whole = s * factor;
    p.first = first * factor;
    p.second = second * factor;
    p.stable = p.first + p.second;
    p.pasture = pasture * factor;
    return p;
}

// The same for the same curve, factor and days, bit for bit.
PregnancyParts pregnancy_split(double (*f)(double), float factor, float L, float dwp1, float dsp, float dwp2)
{
    static common::Reused<std::array<std::uint32_t, 7>, PregnancyParts> kept;
    return kept(common::key_of(f, factor, L, dwp1, dsp, dwp2),
                [&] { return pregnancy_split_fresh(f, factor, L, dwp1, dsp, dwp2); });
}

void require_milk_finite(const Record& r, int k, std::initializer_list<Curve> curves)
{
    if (std::isfinite(r.newl[k]) && std::isfinite(r.nesl[k]) && std::isfinite(r.pdiwl[k]) && std::isfinite(r.pdisl[k]))
        return;
    static const char* const names[4][3] = {{"a2", "b2", "c2"}, {"a3", "b3", "c3"}, {"a4", "b4", "c4"}, {"am", "bm", "cm"}};
    std::string inputs;
    if (r.lactcur != 1) {
        inputs = common::items_text("INPUT19.TXT", {item_number("INPUT19.TXT", "mpm0"), item_number("INPUT19.TXT", "pl")});
    } else {
        std::vector<int> items;
        for (Curve c : curves)
            for (const char* name : names[c])
                items.push_back(item_number("INPUT20.TXT", name));
        std::sort(items.begin(), items.end());
        inputs = common::items_text("INPUT20.TXT", items);
    }
    inputs += " and INPUT03.TXT item " + std::to_string(item_number("INPUT03.TXT", "fat"));
    const std::string at = "[" + std::to_string(k) + "]";
    for (const auto& [name, v] : {std::pair{"newl", r.newl[k]}, std::pair{"nesl", r.nesl[k]},
                                  std::pair{"pdiwl", r.pdiwl[k]}, std::pair{"pdisl", r.pdisl[k]}})
        common::require_finite_from((name + at).c_str(), v, inputs);
}

} // namespace kaldu
