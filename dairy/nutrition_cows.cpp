#include "nutrition.h"

#include <cmath>
#include <string>
#include <vector>

#include "../common/daysum.h"
#include "../common/invariants.h"
#include "../common/reuse.h"
#include "categories.h"
#include "item_numbers.h"
#include "messages.h"
#include "model_pass.h"
#include "run.h"

namespace kalmi {

namespace {

inline double dbl(float x) { return static_cast<double>(x); }

using cat::cow_cycle;
using cat::cow_fate;
using namespace cat::fate;

// Daily yield a t^b exp(c t) on lactation day t (from 1, no offset), c as
// given (below 0 in the inputs): c t in single precision, pow and exp in double.
double yield(const LactationCurve& lc, float t)
{
    return dbl(lc.a) * std::pow(dbl(t), dbl(lc.b)) * std::exp(dbl(lc.c * t));
}

// Entry of a daily table at position pos, 1 without a table, 0 past its end.
double weight_at(const float* w, int n, int pos)
{
    if (w == nullptr)
        return 1.0;
    return pos >= 0 && pos < n ? dbl(w[pos]) : 0.0;
}

// The first three terms of the day sum: the whole days up to conception, the
// fraction of the conception day, and the rest of that day in pregnancy.
float to_conception(const LactationCurve& lc, float s, const float* w, int n)
{
    float sum = 0.0f;
    const int ns = common::whole_days(s);
    for (int t = 1; t <= ns; ++t)
        common::add_to(sum, weight_at(w, n, t) * yield(lc, static_cast<float>(t)));
    const double ws = weight_at(w, n, ns + 1);
    common::add_to(sum, ws * (dbl(s - static_cast<float>(ns)) * yield(lc, s)));
    const float q = static_cast<float>(common::whole_days(1.0f + s)) - s;
    const double partial = dbl(q) * dbl(lc.a) * std::pow(dbl(s), dbl(lc.b)) * std::exp(dbl(lc.c * s));
    common::add_to(sum, ws * (partial * std::exp(dbl(q * lc.dpar))));
    return sum;
}

// The whole days first .. last in pregnancy, added to sum.
float in_pregnancy(float sum, const LactationCurve& lc, float s, int first, int last, const float* w, int n)
{
    for (int t = first; t <= last; ++t) {
        const float ft = static_cast<float>(t);
        common::add_to(sum, weight_at(w, n, t) * (yield(lc, ft) * std::exp(dbl(lc.dpar * (ft - s)))));
    }
    return sum;
}

// A yield of cow state k that the curve's parameters carry past single
// precision stops the base run naming them: the yield of INPUT22.TXT and the
// parameters of the state's cycle (its d only where the curve uses one).
void require_finite_yield(const Record& r, const std::string& quantity, int k, float v)
{
    if (std::isfinite(v))
        return;
    const int c = cow_cycle(k);
    const std::string j = std::to_string(c < 2 ? c + 1 : 3);
    std::vector<int> items = {item_number("INPUT22.TXT", "milk"), item_number("INPUT22.TXT", ("b" + j).c_str()),
                              item_number("INPUT22.TXT", ("c" + j).c_str())};
    if (curve_of_state(r, k).dpar != 0.0f)
        items.push_back(item_number("INPUT22.TXT", ("d" + j).c_str()));
    common::require_finite_from(quantity.c_str(), v, common::items_text("INPUT22.TXT", items));
}

} // namespace

LactationCurve curve_of_state(const Record& r, int k)
{
    const int c = cow_cycle(k), m = cow_fate(k);
    LactationCurve lc;
    if (c == 0)
        lc = {r.a1, r.b1, r.c1, r.d1};
    else if (c == 1)
        lc = {r.a2, r.b2, r.c2, r.d2};
    else
        lc = {r.a2, r.b3, r.c3, r.d3};
    if (m == culled_difficult_calving || m == culled_open || c == r.LL - 1)
        lc.dpar = 0.0f;
    return lc;
}

int lactation_last_position(float s, float L)
{
    const int nl = common::whole_days(L), ns = common::whole_days(s);
    return (nl > ns ? nl : ns) + 1;
}

// The lactation day sum computed afresh.
static float lactation_daysum_fresh(const LactationCurve& lc, float s, float L, const float* w, int n)
{
    float sum = to_conception(lc, s, w, n);
    const int nl = common::whole_days(L);
    sum = in_pregnancy(sum, lc, s, common::whole_days(1.0f + s), nl, w, n);
    const double wl = weight_at(w, n, lactation_last_position(s, L));
    const double last = dbl(L - static_cast<float>(nl)) * yield(lc, L) * std::exp(dbl(lc.dpar * (L - s)));
    common::add_to(sum, wl * last);
    return sum;
}

// A sum asked for again with the same curve, days and daily table, bit for
// bit, is the kept one.
float lactation_daysum(const LactationCurve& lc, float s, float L, const float* w, int n)
{
    static common::Reused<std::array<std::uint32_t, 8>, float> kept;
    const std::uint32_t table = common::contents_id(w, n);
    return kept(common::key_of(lc.a, lc.b, lc.c, lc.dpar, s, L, table, n),
                [&] { return lactation_daysum_fresh(lc, s, L, w, n); });
}

float lactation_305(const LactationCurve& lc, float s)
{
    const float sum = to_conception(lc, s, nullptr, 0);
    return in_pregnancy(sum, lc, s, common::whole_days(1.0f + s), 305, nullptr, 0);
}

void nutrition_cows(Record& r)
{
    const int LL = r.LL, CC = r.CC;

    // The curve a t^b exp(c t) rises from 0 at day 0 only for an exponent b above 0;
    // with b at or below 0 the lactation day sum of an open cow takes a day of its
    // own at day 0, or does not come out a number.
    {
        const float b[3] = {r.b1, r.b2, r.b3};
        const char* name[3] = {"b1", "b2", "b3"};
        for (int j = 0; j < 3; ++j)
            if (!(b[j] > 0.0f))
                stop_curve_exponent(name[j], b[j]);
    }

    // Days per state; the shares of a cycle in milk and dry.
    for (int k = cat::first_cow_state; k <= CC; ++k)
        r.d[k] = 0.0f;
    for (int c = 0; c < LL; ++c) {
        r.d[cat::cow_state(c, culled)] = r.ci[c] / 2.0f;
        r.d[cat::cow_state(c, lost)] = r.ci[c] / 2.0f;
        r.d[cat::cow_state(c, culled_difficult_calving)] = r.ndaydys;
        r.d[cat::cow_state(c, culled_open)] = r.dayslac[c];
        if (c < LL - 1)
            r.d[cat::cow_state(c, pregnant)] = r.ci[c];
        r.nl[c] = r.dayslac[c] / r.ci[c];
        r.nd[c] = r.dd / r.ci[c];
    }
    r.nd[LL - 1] = 0.0f;
    float days = 0.0f;
    for (int k = cat::first_cow_state; k <= CC; ++k)
        days = static_cast<float>(dbl(days) + dbl(r.d[k]) * r.l2[cat::matrix_state(k)]);
    r.cowyear = days / 365.0f;

    // Weights and gains: cows grow in their first two cycles only.
    // a cow culled for difficult calving at the calving weight of its cycle,
    // the others at the mean of their cycle's calving weights
    for (int k = cat::first_cow_state; k <= CC; ++k) {
        const int c = cow_cycle(k);
        if (c < 2)
            r.ww[k] = cow_fate(k) == culled_difficult_calving
                          ? r.wcacal[c]
                          : (r.wcacal[c + 1] - r.wcacal[c]) / 2.0f + r.wcacal[c];
        else
            r.ww[k] = r.mcwd;
        r.adg[k] = c == 0 ? r.adg1cow : c == 1 ? r.adg2cow : 0.0f;
    }

    // Days pregnant on leaving, days in milk, conception day.
    for (int k = cat::first_cow_state; k <= CC; ++k) {
        const int c = cow_cycle(k), m = cow_fate(k);
        float dp = 0.0f, sp = 0.0f;
        if (c < LL - 1) {
            if (m == lost || m == culled)
                dp = r.d[k] - r.intcm - r.intconc[c];
            else if (m == pregnant)
                dp = r.lgpre;
            sp = r.intconc[c] + r.intcm;
            if (m == culled_open || m == kept_open)
                sp = 0.0f;
            else if (m == culled_difficult_calving)
                sp = r.d[k];
        }
        r.dp[k] = dp;
        r.sp[k] = sp;
        r.dl[k] = m == pregnant ? r.dayslac[c] : r.d[k];
    }

    // Maintenance, by the housing of the cows; the pregnant state weighs its dry and lactating days.
    r.kt = r.tech2 == 1 ? r.ktb : r.tech2 == 2 ? r.ktf : r.ktp;
    for (int k = cat::first_cow_state; k <= CC; ++k) {
        const int c = cow_cycle(k);
        const double w75 = std::pow(dbl(r.ww[k]), 0.75);
        const float factor = cow_fate(k) == pregnant && c < LL - 1 ? r.nd[c] * r.kbd + r.nl[c] * r.kbl : r.kbl;
        r.nem[k] = static_cast<float>(dbl(r.d[k]) * 0.293 * dbl(r.kt) * w75 * dbl(factor));
        r.pdim[k] = static_cast<float>(dbl(r.d[k]) * 3.25 * w75);
        r.neg[k] = r.d[k] * r.adg[k] * 22.0f;
        r.pdig[k] = r.d[k] * r.adg[k] * 230.0f;
    }

    // Pregnancy, with the group-0 mean calf birth weight.
    const double bw3 = dbl(r.bw[cat::calves_dead_weaning]);
    for (int k = cat::first_cow_state; k <= CC; ++k) {
        const int m = cow_fate(k);
        if (m == culled_difficult_calving || m == culled_open || cow_cycle(k) == LL - 1) {
            r.nepc[k] = 0.0f;
            r.pdipc[k] = 0.0f;
            continue;
        }
        const PregnancySums ps = pregnancy_sums(r.dp[k], true);
        r.nepc[k] = static_cast<float>(0.0024192 * bw3 * dbl(ps.e));
        r.pdipc[k] = static_cast<float>(10.25 * bw3 * dbl(ps.p));
    }

    r.ecm = static_cast<float>(0.37 * dbl(r.fat) + 0.95 + 0.21 * dbl(r.prot) + 0.07);
    r.pdiml = static_cast<float>(1.05 * dbl(r.fat) + 6.7 + 11.5 * dbl(r.prot));

    // Milk of each state; the kept-open states give none.
    r.a1 = static_cast<float>((0.01 * dbl(r.milk) - 9.07184) / 2.96);
    r.a2 = static_cast<float>((0.01 * dbl(r.milk) + 6.350288) / 2.96);
    const bool keep_base = base_run(r);
    for (int k = cat::first_cow_state; k <= CC; ++k) {
        r.milksum[k] = 0.0f;
        if (cow_fate(k) == kept_open)
            continue;
        r.milksum[k] = lactation_daysum(curve_of_state(r, k), r.sp[k], r.dl[k]);
        if (keep_base) {
            require_finite_yield(r, "milksum[" + std::to_string(k) + "]", k, r.milksum[k]);
            r.zzmilksum[k] = r.milksum[k];
        }
    }

    // 305-day yields of lactations 1 to 3, from the pregnant states of cycles 1 to 3.
    for (int c = 0; c < 3; ++c)
        r.milk305[c] = 0.0f;
    for (int c = 0; c < 3 && c < LL - 1; ++c) {
        const int k = cat::cow_state(c, pregnant);
        r.milk305[c] = lactation_305(curve_of_state(r, k), r.sp[k]);
        if (keep_base)
            require_finite_yield(r, "milk305[" + std::to_string(c) + "]", k, r.milk305[c]);
    }
    r.milk21 = r.milk305[1] / r.milk305[0];
    r.milk31 = r.milk305[2] / r.milk305[0];
    r.milk305ave = static_cast<float>(r.l3[0] * dbl(r.milk305[0]) + r.l3[1] * dbl(r.milk305[1]) +
                                      (1.0 - r.l3[0] - r.l3[1]) * dbl(r.milk305[2]));
    r.fat305ave = static_cast<float>(dbl(r.fat) * dbl(r.milk305ave) * 0.01);
    r.prot305ave = static_cast<float>(dbl(r.prot) * dbl(r.milk305ave) * 0.01);

    for (int k = cat::first_cow_state; k <= CC; ++k) {
        r.nel[k] = r.milksum[k] * r.ecm;
        r.pdil[k] = r.milksum[k] * r.pdiml;
        r.ne[k] = r.nel[k] + r.nem[k] + r.neg[k] + r.nepc[k];
        r.pdi[k] = r.pdil[k] + r.pdim[k] + r.pdig[k] + r.pdipc[k];
    }
}

} // namespace kalmi
