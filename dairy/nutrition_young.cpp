/*
 * Computes the ne and pdi requirements of young cattle, from birth to sale, slaughter or first
 * calving, by summing powers of a live weight that rises by a fixed gain a day. All data passes
 * through one Record, where a category's slot is r.CC * g + category for breed group g = 0 ..
 * r.cb. nutrition_young clears the results, sets the housing factor and runs one step per kind of
 * stock. Its order matters: pregnant_heifers reads the calf weight formed in calves and adds to
 * what rearing_heifers stored. nutrition is the entry for the whole calculation, and
 * weaning_requirements covers the calves raised to weaning separately.
 */
#include "nutrition.h"

#include <cmath>

#include "../common/daysum.h"
#include "../common/maturity.h"
#include "../common/reuse.h"
#include "categories.h"
#include "messages.h"

namespace kalmi {

namespace {

// Marks where a formula leaves single precision. A product of floats not wrapped in it is rounded
// to single first, so moving a call can change the last digits of a result.
inline double dbl(float x) { return static_cast<double>(x); }

// (W0 + g t)^p over the whole days t = first .. last, added to s: the weight in
// single precision, the power in double, the running sum kept in single.
float sum_days(float s, float W0, float g, int first, int last, double p)
{
    // With last below first the loop does not run and s comes back unchanged; callers rely on this
    // for empty periods.
    for (int t = first; t <= last; ++t) {
        const float w = W0 + g * static_cast<float>(t);
        s = static_cast<float>(dbl(s) + std::pow(dbl(w), p));
    }
    return s;
}

// The fractional day: frac times (W0 + g D)^p, added to s.
float add_fraction(float s, float W0, float g, float D, float frac, double p)
{
    // The weight is taken at D itself, not at the next whole day. A frac of 0 leaves s as it was.
    const float w = W0 + g * D;
    return static_cast<float>(dbl(s) + dbl(frac) * std::pow(dbl(w), p));
}

// The day sum of W^0.75 along a growth line from W0 over D days.
float S(float W0, float g, float D) { return common::daysum(W0, g, D); }

// First calf-feeding period of dc1 days: whole days only in the sum, the
// growth terms with the days as they stand.
void first_period(float W0, float g, float dc1, float& ne, float& pdi)
{
    // For dc1 = 10.5 the sum covers days 1 to 10, while the growth terms below are multiplied by
    // 10.5.
    const float S1 = sum_days(0.0f, W0, g, 1, common::whole_days(dc1), 0.75);
    const double G = dbl(g), D = dbl(dc1);
    ne = static_cast<float>((5.69 * G + 1.75 * G * G - 2.67) * D + 0.42 * dbl(S1));
    pdi = static_cast<float>((274.48 * G - 16.53 * G * G - 8.88) * D + 3.25 * dbl(S1));
}

// The same growth line from birth, continued from the day after the first
// period (d1 days) up to day D, with D's fractional day.
float second_sum(float W0, float g, float d1, float D)
{
    // Days are counted from birth in both periods, so W0 stays the birth weight. With d1 = 10.5
    // and D = 60.25 the first period summed days 1 to 10; this sum runs from whole_days(11.5) = 11
    // to 60 and adds 0.25 of the value at day 60.25. No whole day is missed or summed twice.
    const int last = common::whole_days(D);
    const float s = sum_days(0.0f, W0, g, common::whole_days(1.0f + d1), last, 0.75);
    return add_fraction(s, W0, g, D, D - static_cast<float>(last), 0.75);
}

// Sets weight, gain and days of the calf categories, then feeds them in two periods split at
// agec1. Sold calves are handled per group, breeding male calves for group 0 only, and the latter
// get a third stretch after weaning in ne10 and pdi10.
void calves(Record& r)
{
    for (int g = 0; g <= r.cb; ++g) {
        const int o = r.CC * g;
        r.bw[o + cat::female_calves_sold] = r.bwf[g];
        // Male weights and gains are multiples of the female ones, so a step of the perturbation
        // machine on bwf or adgcf reaches both sexes through this loop.
        r.bw[o + cat::male_calves_sold] = r.kbwmf[g] * r.bwf[g];
        // The mean of both sexes, so it must follow the two lines above: 40 and 44 give 42.
        // pregnant_heifers later uses it as the calf weight that scales the pregnancy requirement.
        r.bw[o + cat::calves_dead_weaning] =
            (r.bw[o + cat::female_calves_sold] + r.bw[o + cat::male_calves_sold]) / 2.0f;
        r.adg[o + cat::female_calves_sold] = r.adgcf[g];
        r.adg[o + cat::male_calves_sold] = r.kgcmf[g] * r.adgcf[g];
        r.d[o + cat::female_calves_sold] = r.age[o + cat::female_calves_sold];
        r.d[o + cat::male_calves_sold] = r.age[o + cat::male_calves_sold];
        r.d[o + cat::calves_dead_weaning] = r.agew[g] / 2.0f;
    }
    // Breeding male calves take gain and birth weight from the sold males of group 0, which is why
    // these lines stand after the loop.
    r.d[cat::male_calves_breeding] = r.age[cat::male_calves_breeding];
    r.adg[cat::male_calves_breeding] = r.adg[cat::male_calves_sold];
    r.bw[cat::male_calves_breeding] = r.bw[cat::male_calves_sold];

    // First calf-feeding period of the calves sold (each group) and of the
    // breeding male calves (group 0).
    for (int g = 0; g <= r.cb; ++g) {
        const int o = r.CC * g;
        for (int m : {cat::female_calves_sold, cat::male_calves_sold, cat::male_calves_breeding}) {
            if (m == cat::male_calves_breeding && g == 1)
                continue;
            const int k = o + m;
            // The breeding male calves are fed as calves until weaning at the
            // latest, as the calves raised to weaning are: a first period that
            // would outlast weaning ends there, so no day is fed twice.
            const float end1 = m == cat::male_calves_breeding && r.agec1[g] > r.agew[g] ? r.agew[g] : r.agec1[g];
            // The first period ends at the animal's leaving or at end1, whichever is earlier. With
            // agec1 = 60, a calf sold on day 14 gets 14. A breeding male calf leaving on day 200
            // with weaning on day 50 gets 50.
            r.dc1[k] = r.d[k] >= end1 ? end1 : r.d[k];
            first_period(r.bw[k], r.adg[k], r.dc1[k], r.ne[k], r.pdi[k]);
        }
    }

    // Second period of the calves sold, from the first period's end to sale.
    for (int g = 0; g <= r.cb; ++g) {
        const int o = r.CC * g;
        for (int m : {cat::female_calves_sold, cat::male_calves_sold}) {
            const int k = o + m;
            // Skipped calves keep the zeros nutrition_young put in ne2 and pdi2. For those that go
            // on, dc1 equals agec1.
            if (!(r.d[k] > r.agec1[g]))
                continue;
            const float g_ = r.adg[k];
            const float S2 = second_sum(r.bw[k], g_, r.dc1[k], r.d[k]);
            const double G = dbl(g_);
            r.ne2[k] = static_cast<float>((0.319 + 0.2581 * G) * dbl(S2));
            // The growth days start after the whole days of dc1, matching the first day of S2: dc1
            // = 10.5 and d = 70.5 give 60.5 days.
            const double days = dbl(r.d[k]) - static_cast<double>(static_cast<int>(r.dc1[k]));
            r.pdi2[k] = static_cast<float>(220.5 * G * days + (3.25 + 0.98 * G) * dbl(S2));
        }
    }

    // Second period of the breeding male calves, to leaving or weaning, whichever
    // comes first; none when the first period lasts until weaning.
    if (r.d[cat::male_calves_breeding] > r.agec1[0] && !(r.agec1[0] > r.agew[0])) {
        const float d10 = r.d[cat::male_calves_breeding], agew = r.agew[0];
        const int from_day = static_cast<int>(r.dc1[cat::male_calves_breeding]);
        // E is the last whole day from birth, n the whole days of this period and phi the fraction
        // of the last day.
        int E, n;
        float phi;
        // With from_day = 10 and weaning at 90, leaving on day 50.5 gives E = 50, n = 40, phi =
        // 0.5; leaving on day 200 gives E = 90, n = 80, phi = 0. If agec1 equals agew and the calf
        // stays longer, the sum is empty and n is 0, so the period adds nothing.
        if (agew >= d10) {
            E = common::whole_days(d10);
            n = common::whole_days(d10 - static_cast<float>(from_day));
            phi = d10 - static_cast<float>(E);
        } else {
            E = common::whole_days(agew);
            n = common::whole_days(agew - static_cast<float>(from_day));
            phi = 0.0f;
        }
        const float g = r.adg[cat::male_calves_breeding];
        float s = sum_days(0.0f, r.bw[cat::male_calves_breeding], g,
                           common::whole_days(1.0f + r.dc1[cat::male_calves_breeding]), E, 0.75);
        // When weaning ends the period, phi is 0 and the weight at d10, which lies past weaning,
        // has no effect.
        s = add_fraction(s, r.bw[cat::male_calves_breeding], g, d10, phi, 0.75);
        const double G = dbl(g);
        // These are the coefficients of weaning_requirements, not those of the sold calves above,
        // so a change to one place needs the other checked.
        r.ne2[cat::male_calves_breeding] = static_cast<float>((0.302 + 0.228 * G) * dbl(s));
        r.pdi2[cat::male_calves_breeding] =
            static_cast<float>(220.5 * G * static_cast<double>(n) + (3.25 + 0.98 * G) * dbl(s));
    }

    // After weaning, on the gain adg10 from the weaning weight.
    r.ne10 = 0.0f;
    // ne10 and pdi10 lie outside the arrays nutrition_young clears. Without this reset, a pass in
    // which the calf leaves by weaning would keep the values of an earlier pass.
    r.pdi10 = 0.0f;
    if (r.d[cat::male_calves_breeding] > r.agew[0]) {
        const float a = r.d[cat::male_calves_breeding] - r.agew[0];
        // The weight reached at weaning on the line from birth, from which the day count starts
        // again: 44 + 0.9 * 60 = 98.
        const float W0 = r.bw[cat::male_calves_breeding] + r.adg[cat::male_calves_breeding] * r.agew[0];
        const float g = r.adg10;
        const float s = S(W0, g, a);
        r.ne10 = static_cast<float>((0.25 * dbl(g) + 0.34 * dbl(r.kt)) * dbl(s));
        r.pdi10 = static_cast<float>(dbl(220.0f * a * g) + (3.25 + 0.7 * dbl(g)) * dbl(s));
    }
}

// Bulls are fed from weaning on, starting at the weight wwm. Groups that fatten no bulls are
// passed over and keep zero requirements.
void fattened_bulls(Record& r)
{
    if (r.pbf[0] + r.pbf[1] <= 0)
        return;
    for (int g = 0; g <= r.cb; ++g) {
        if (r.pbf[g] != 1)
            continue;
        const int o = r.CC * g;
        // The three bull categories share one gain and differ only in their days, so ne and pdi
        // differ between them through D alone.
        r.adg[o + cat::fattened_bulls_culled] = r.kgainmf[g] * r.adgwsf[g];
        r.adg[o + cat::fattened_bulls_slaughtered] = r.adg[o + cat::fattened_bulls_culled];
        r.adg[o + cat::fattened_bulls_died] = r.adg[o + cat::fattened_bulls_culled];
        r.d[o + cat::fattened_bulls_died] = r.agedwsm[g] - r.agew[g];
        r.d[o + cat::fattened_bulls_slaughtered] = r.agesm[g] - r.agew[g];
        r.d[o + cat::fattened_bulls_culled] = r.agecwsm[g] - r.agew[g];
        for (int m : {cat::fattened_bulls_died, cat::fattened_bulls_slaughtered, cat::fattened_bulls_culled}) {
            const int k = o + m;
            const float gain = r.adg[k], D = r.d[k];
            const double G = dbl(gain), s = dbl(S(r.wwm[g], gain, D)), kt = dbl(r.kt);
            // 220 is a single-precision constant: its product is formed in single.
            const double growth = dbl(220.0f * gain * D);
            // Group 0 uses the coefficients of the breeding males after weaning. The other group
            // gets an energy term that does not depend on weight: a gain of 1.2 over 400 days adds
            // 2.5 * 1.2 * 400 = 1200.
            if (g == 0) {
                r.ne[k] = static_cast<float>((0.34 * kt + 0.25 * G) * s);
                r.pdi[k] = static_cast<float>(growth + (3.25 + 0.7 * G) * s);
            } else {
                r.ne[k] = static_cast<float>(2.5 * G * dbl(D) + (0.34 * kt + 0.16 * G) * s);
                r.pdi[k] = static_cast<float>(growth + (3.25 + 0.85 * G) * s);
            }
        }
    }
}

void fattened_castrates(Record& r)
{
    // The factors have to be set before the loop, which multiplies the complete ne and pdi of each
    // castrate category by them, growth part included.
    common::castrate_factors(r.matpur, r.kce[0], r.kcp[0]);
    if (r.cb == 1)
        common::castrate_factors(r.matcross, r.kce[1], r.kcp[1]);
    for (int g = 0; g <= r.cb; ++g) {
        if (r.cast[g] != 1)
            continue;
        const int o = r.CC * g;
        r.d[o + cat::fattened_castrates_died] = r.agedwsc[g] - r.agew[g];
        r.d[o + cat::fattened_castrates_culled] = r.agecwsc[g] - r.agew[g];
        r.d[o + cat::fattened_castrates_slaughtered] = r.agesc[g] - r.agew[g];
        r.adg[o + cat::fattened_castrates_slaughtered] = r.kgaincf[g] * r.adgwsf[g];
        r.adg[o + cat::fattened_castrates_culled] = r.adg[o + cat::fattened_castrates_slaughtered];
        r.adg[o + cat::fattened_castrates_died] = r.adg[o + cat::fattened_castrates_slaughtered];
        for (int m :
             {cat::fattened_castrates_died, cat::fattened_castrates_culled, cat::fattened_castrates_slaughtered}) {
            const int k = o + m;
            const float gain = r.adg[k], D = r.d[k];
            const double G = dbl(gain), s = dbl(S(r.wwm[g], gain, D));
            r.ne[k] = static_cast<float>(dbl(r.kce[g]) * (0.34 * dbl(r.kt) + 0.275 * G) * s);
            r.pdi[k] = static_cast<float>(dbl(r.kcp[g]) * (dbl(220.0f * gain * D) + (3.25 + 1.05 * G) * s));
        }
    }
}

// Unlike the males, heifers take adgwsf as their gain without a factor. Energy needs two day sums,
// one of weight to the power p and one of weight to 0.75.
void fattened_heifers(Record& r)
{
    for (int g = 0; g <= r.cb; ++g) {
        if (r.pff[g] != 1)
            continue;
        const int o = r.CC * g;
        r.d[o + cat::fattened_heifers_died] = r.agedwsf[g] - r.agew[g];
        r.d[o + cat::fattened_heifers_culled] = r.agecwsf[g] - r.agew[g];
        r.d[o + cat::fattened_heifers_slaughtered] = r.agesf[g] - r.agew[g];
        for (int m : {cat::fattened_heifers_culled, cat::fattened_heifers_slaughtered, cat::fattened_heifers_died})
            r.adg[o + m] = r.adgwsf[g];
        const float W0 = r.wwf[g];
        // The exponent belongs with the group's coefficients in the branches below; change them
        // together.
        const double p = g == 0 ? 1.4 : 1.3;
        for (int m : {cat::fattened_heifers_died, cat::fattened_heifers_slaughtered, cat::fattened_heifers_culled}) {
            const int k = o + m;
            const float gain = r.adg[k], D = r.d[k];
            const double G = dbl(gain);
            const double sp = dbl(common::daysum_of(W0, gain, D, [p](double w) { return std::pow(w, p); }));
            const double s = dbl(S(W0, gain, D));
            // The gain must not be negative here, since std::pow gives NaN for a negative base
            // with a fractional exponent.
            if (g == 0)
                r.ne[k] = static_cast<float>(0.0022 * sp + 0.348 * dbl(r.kt) * s + 7.254 * dbl(D) * std::pow(G, 1.7));
            else
                r.ne[k] = static_cast<float>(0.004 * sp + 0.348 * dbl(r.kt) * s + 5.584 * dbl(D) * std::pow(G, 2.0));
            const double sw = dbl(common::daysum_of(W0, gain, D, [](double w) { return 0.147 * w + 3.25 * std::pow(w, 0.75); }));
            // The part outside the sum depends on days and gain only: 200 days at a gain of 0.8
            // give 200 * (173.04 - 5) = 33608.
            r.pdi[k] = static_cast<float>(sw + dbl(D) * (216.3 * G - 5.0));
        }
    }
}

// Works in three steps: days since weaning, then gains, then requirements. The gains divide by
// spans of days, so those spans are checked first.
void rearing_heifers(Record& r)
{
    const int o1 = r.CC;
    const bool group1_heifers = r.cb == 1 && r.utifemcr == 3;

    r.d[cat::rearing_heifers_lost] = r.agedmh[0] - r.agew[0];
    r.d[cat::heifers_culled_before_mating] = r.agehmat1[0] - r.agew[0];
    // Heifers that do not conceive stay dayshc days beyond the age at mating.
    r.d[cat::heifers_not_conceiving] = r.d[cat::heifers_culled_before_mating] + r.dayshc[0];
    r.d[cat::heifers_first_calving] = r.ageh1cal[0] - r.agew[0];
    r.d[cat::pregnant_heifers_sold] = r.age[cat::pregnant_heifers_sold] - r.agew[0];
    if (group1_heifers) {
        r.d[o1 + cat::heifers_culled_before_mating] = r.agehmat1[1] - r.agew[1];
        r.d[o1 + cat::heifers_not_conceiving] = r.d[o1 + cat::heifers_culled_before_mating] + r.dayshc[1];
        r.d[o1 + cat::pregnant_heifers_sold] = r.age[o1 + cat::pregnant_heifers_sold] - r.agew[1];
    }
    for (int g = 0; g <= r.cb; ++g) {
        const int k = r.CC * g + cat::breeding_heifers_sold;
        // Breeding heifers sold at or before weaning have no days of their own here.
        if (r.age[k] > r.agew[g]) {
            r.d[k] = r.age[k] - r.agew[g];
            r.adg[k] = r.adghm[g];
        } else {
            // Days and gain are zeroed so that no values of an earlier pass remain; the
            // requirement loop below skips the same case by the same test.
            r.d[k] = 0.0f;
            r.adg[k] = 0.0f;
        }
    }

    const float to_calving = r.ageh1cal[0] - r.agew[0];
    // Guards the division that follows. Written as a negated comparison, it catches NaN as well as
    // zero and negative spans.
    if (!(to_calving > 0.0f))
        stop_no_rearing_days_to_calving(r.ageh1cal[0], r.agew[0]);
    // The mean gain that takes a heifer from weaning weight to wh1cal at first calving: (540 -
    // 180) / 600 = 0.6.
    const float gain0 = (r.wh1cal - r.wwf[0]) / to_calving;
    for (int m : {cat::pregnant_heifers_sold, cat::heifers_first_calving, cat::rearing_heifers_lost})
        r.adg[m] = gain0;
    r.adg[cat::heifers_not_conceiving] = r.adghm[0];
    r.adg[cat::heifers_culled_before_mating] = r.adghm[0];
    if (group1_heifers) {
        for (int m : {cat::heifers_not_conceiving, cat::heifers_culled_before_mating, cat::rearing_heifers_lost})
            r.adg[o1 + m] = r.adghm[1];
        const float to_sale = r.age[o1 + cat::pregnant_heifers_sold] - r.agew[1];
        if (!(to_sale > 0.0f))
            stop_no_rearing_days_to_sale(r.age[o1 + cat::pregnant_heifers_sold], r.agew[1]);
        // The mean of the gains before and after mating, weighted by days. With weaning at 200,
        // mating at 500, sale at 700 and gains of 0.8 and 0.6, it is (240 + 120) / 500 = 0.72.
        r.adg[o1 + cat::pregnant_heifers_sold] =
            (r.adghm[1] * (r.agehmat1[1] - r.agew[1]) +
             (r.age[o1 + cat::pregnant_heifers_sold] - r.agehmat1[1]) * r.adghmc[1]) /
            to_sale;
    }

    for (int g = 0; g <= r.cb; ++g) {
        const int o = r.CC * g;
        for (int m : {cat::rearing_heifers_lost, cat::heifers_culled_before_mating, cat::heifers_not_conceiving,
                      cat::heifers_first_calving, cat::breeding_heifers_sold, cat::pregnant_heifers_sold}) {
            // First calving is worked out for group 0 only.
            if (m == cat::heifers_first_calving && g == 1)
                continue;
            if (m == cat::breeding_heifers_sold && !(r.age[o + cat::breeding_heifers_sold] > r.agew[g]))
                continue;
            const int k = o + m;
            const float gain = r.adg[k], D = r.d[k];
            const double G = dbl(gain), s = dbl(S(r.wwf[g], gain, D));
            r.ne[k] = static_cast<float>((0.311 * dbl(r.kt) + 0.261 * G) * s);
            r.pdi[k] = static_cast<float>(220.5 * G * dbl(D) + (3.25 + 0.98 * G) * s);
        }
    }
}

// Pregnancy sums of the whole days 1 .. n of a heifer's pregnancy.
void heifer_pregnancy(Record& r, int k, int n, float bw3)
{
    // The sums depend on the days alone; the calf weight bw3 then scales them linearly.
    const PregnancySums ps = pregnancy_sums(static_cast<float>(n), false);
    r.nepc[k] = static_cast<float>(0.0024192 * dbl(bw3) * dbl(ps.e));
    r.pdipc[k] = static_cast<float>(10.25 * dbl(bw3) * dbl(ps.p));
}

// Adds the pregnancy requirement to the ne and pdi from rearing_heifers, so it must run after that
// step and once per clearing; a second run would add it twice.
void pregnant_heifers(Record& r)
{
    r.dp[cat::pregnant_heifers_sold] = r.age[cat::pregnant_heifers_sold] - r.agehmat1[0];
    if (r.cb == 1)
        r.dp[r.CC + cat::pregnant_heifers_sold] = r.age[r.CC + cat::pregnant_heifers_sold] - r.agehmat1[1];

    // The small addition keeps a length stored just under a whole number from losing a day:
    // 284.9999 becomes 285.0009 and is cut to 285.
    const double lg = dbl(r.lgpre) + 0.001;
    // Checked before the conversion to int, which is undefined for values out of range. The
    // negated form also sends NaN this way.
    if (!(std::fabs(lg) <= dbl(common::MAXDAYS)))
        common::whole_days(static_cast<float>(lg)); // stops
    const int N = static_cast<int>(lg);

    heifer_pregnancy(r, cat::heifers_first_calving, N, r.bw[cat::calves_dead_weaning]);
    for (int g = 0; g <= r.cb; ++g) {
        const int k = r.CC * g + cat::pregnant_heifers_sold;
        const int n = common::whole_days(r.dp[k]);
        // Sale before the first full day of pregnancy, or after more days than a pregnancy lasts,
        // counts as no pregnancy. With N = 285, n = 150 is summed while 0 and 300 give zero.
        if (n < 1 || n > N) {
            r.nepc[k] = 0.0f;
            r.pdipc[k] = 0.0f;
        } else {
            heifer_pregnancy(r, k, n, r.bw[r.CC * g + cat::calves_dead_weaning]);
        }
    }
    for (int k : {cat::heifers_first_calving, cat::pregnant_heifers_sold, r.CC + cat::pregnant_heifers_sold}) {
        if (k == r.CC + cat::pregnant_heifers_sold && r.cb != 1)
            continue;
        r.ne[k] = r.ne[k] + r.nepc[k];
        r.pdi[k] = r.pdi[k] + r.pdipc[k];
    }
}

} // namespace

// The pregnancy sums computed afresh.
static PregnancySums pregnancy_sums_fresh(float x, bool fraction)
{
    // Also the result for an x that is NaN, as the negated test below lets only positive values
    // pass.
    PregnancySums s{0.0f, 0.0f};
    // No pregnancy yet (conception after the cow left): no requirement, never a negative one.
    if (!(x > 0.0f))
        return s;
    const int n = common::whole_days(x);
    for (int t = 1; t <= n; ++t) {
        s.e = static_cast<float>(dbl(s.e) + common::pregnancy_energy_day(static_cast<double>(t)));
        s.p = static_cast<float>(dbl(s.p) + common::pregnancy_pdi_day(static_cast<double>(t)));
    }
    // The part day takes the daily value at x itself: x = 100.4 adds 0.4 times the value at 100.4
    // to the sum of days 1 to 100.
    if (fraction) {
        const double frac = dbl(x - static_cast<float>(n));
        s.e = static_cast<float>(dbl(s.e) + frac * common::pregnancy_energy_day(dbl(x)));
        s.p = static_cast<float>(dbl(s.p) + frac * common::pregnancy_pdi_day(dbl(x)));
    }
    return s;
}

// Sums asked for again with the same x, bit for bit, are the kept ones.
PregnancySums pregnancy_sums(float x, bool fraction)
{
    // Kept between calls. The key holds only x and the flag, so the fresh computation must not
    // come to depend on anything else.
    static common::Reused<std::array<std::uint32_t, 2>, PregnancySums> kept;
    return kept(common::key_of(x, static_cast<int>(fraction)), [&] { return pregnancy_sums_fresh(x, fraction); });
}

void nutrition_young(Record& r)
{
    // Runs up to and including CT. The steps below skip categories that do not apply and rely on
    // these zeros.
    for (int k = 0; k <= r.CT; ++k) {
        r.ne[k] = r.ne2[k] = r.nepc[k] = 0.0f;
        r.pdi[k] = r.pdi2[k] = r.pdipc[k] = 0.0f;
    }
    // The housing factor of young stock, set afresh in every pass (the cows'
    // block leaves its own value behind).
    r.kt = r.tech1 == 1 ? r.ktb : r.ktf;

    calves(r);
    fattened_bulls(r);
    fattened_castrates(r);
    fattened_heifers(r);
    rearing_heifers(r);
    pregnant_heifers(r);
}

// Gives the requirements of a male and a female calf raised to weaning, per group, with the same
// two periods and helper functions as calves but in fields of their own.
void weaning_requirements(Record& r)
{
    for (int g = 0; g <= r.cb; ++g) {
        r.adgcm[g] = r.kgcmf[g] * r.adgcf[g];
        r.newm[g] = r.newf[g] = r.pdiwm[g] = r.pdiwf[g] = 0.0f;
        r.newm2[g] = r.newf2[g] = r.pdiwm2[g] = r.pdiwf2[g] = 0.0f;
        // The first period is cut at weaning: agec1 = 60 with agew = 50 gives 50, and the second
        // period then stays at zero.
        r.d1w[g] = r.agew[g] >= r.agec1[g] ? r.agec1[g] : r.agew[g];
        const float d1w = r.d1w[g], agew = r.agew[g];

        struct Calf {
            float W0, g;
            // The pointers lead into the Record, so one loop body writes the results of both
            // sexes.
            float *ne, *pdi, *ne2, *pdi2;
        };
        const Calf calves[2] = {
            {r.bwf[g] * r.kbwmf[g], r.adgcm[g], &r.newm[g], &r.pdiwm[g], &r.newm2[g], &r.pdiwm2[g]},
            {r.bwf[g], r.adgcf[g], &r.newf[g], &r.pdiwf[g], &r.newf2[g], &r.pdiwf2[g]},
        };
        for (const Calf& c : calves) {
            first_period(c.W0, c.g, d1w, *c.ne, *c.pdi);
            // Here d1w equals agec1, so the second sum takes up on the day after the first period.
            if (agew > r.agec1[g]) {
                const float S2 = second_sum(c.W0, c.g, d1w, agew);
                const double G = dbl(c.g);
                const double days = dbl(agew) - static_cast<double>(static_cast<int>(d1w));
                *c.ne2 = static_cast<float>((0.302 + 0.228 * G) * dbl(S2));
                *c.pdi2 = static_cast<float>(220.5 * G * days + (3.25 + 0.98 * G) * dbl(S2));
            }
        }
    }
}

void nutrition(Record& r)
{
    feed_loss_factors(r);
    // Clears ne, pdi and their parts for the slots 0 .. CT, so it has to precede any step that
    // adds to them or reads them.
    nutrition_young(r);
    nutrition_cows(r);
    feed(r);
    weaning_requirements(r);
    weaning_feed(r);
}

} // namespace kalmi
