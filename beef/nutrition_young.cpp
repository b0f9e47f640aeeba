#include "nutrition_young.h"

#include <cmath>

#include "../common/daysum.h"
#include "../common/maturity.h"
#include "categories.h"
#include "nutrition_helpers.h"
#include "seasons.h"

namespace kaldu {

CalfSeasons calf_seasons(float davcal, int P, int Q, float A)
{
    // A days from the calving on the year's circle; the stable days after a
    // pasture are those of a calf still suckling when the cows are housed.
    const SeasonPieces s = season_pieces_of(P, Q, davcal, A);
    float after = 0.0f;
    for (int n = 1; n < s.n; ++n)
        if (!s.piece[n].pasture && s.piece[n - 1].pasture)
            after += s.piece[n].days;
    return {s.stable(), s.pasture(), after};
}

namespace {

constexpr int calves[3] = {cat::calves_dead_weaning, cat::female_calves_sold, cat::male_calves_sold};

void set_kt(Record& r)
{
    if (r.tech1 == 1)
        r.kt = r.ktb;
    else if (r.tech1 == 2)
        r.kt = r.ktf;
}

void clear(float* a, int last)
{
    for (int k = 0; k <= last; ++k)
        a[k] = 0.0f;
}

// Arrays of every category that the parts of the stage fill.
void clear_requirements(Record& r)
{
    for (float* a : {r.new_, r.nes, r.pdiw, r.pdis, r.nes0, r.pdis0})
        clear(a, r.GG);
    for (float* a : {r.wl_1, r.wl_2, r.wl_3, r.sl_1, r.sl_2, r.sl_3})
        clear(a, r.CC);
}

void clear_later_parts(Record& r)
{
    for (float* a : {r.pdis1, r.nes1, r.pdiw1, r.new1, r.pdis2, r.nes2, r.pdiw2, r.new2, r.pdis3, r.nes3, r.pdiw3,
                     r.new3, r.pdisp, r.nesp, r.newp, r.nepc, r.pdiwp, r.pdipc, r.costm, r.costwt})
        clear(a, NSUB - 1);
    for (float* a : {r.ne, r.neas, r.pdias, r.pdi})
        clear(a, NCAT - 1);
    r.pdiw4 = 0.0f;
    r.new4 = 0.0f;
}

void calf_weights_and_gains(Record& r)
{
    r.bw[cat::female_calves_sold] = r.bwf;
    r.bw[cat::male_calves_sold] = r.bwf * r.kbwmf;
    r.bw[cat::calves_dead_weaning] = 0.5f * (r.bw[cat::female_calves_sold] + r.bw[cat::male_calves_sold]);
    r.adg[cat::female_calves_sold] = (r.wwf - r.bwf) / r.agew;
    r.adg[cat::male_calves_sold] = (r.wwm - r.bw[cat::male_calves_sold]) / r.agew;
    r.adg[cat::calves_dead_weaning] = (0.5f * (r.wdcwf + r.wdcwm) - r.bw[cat::calves_dead_weaning]) / r.agedcw;
}

// The calves' stable days after pasture, by category; 0 where they are
// weaned or die on pasture or before it.
struct AfterPasture {
    float days[cat::male_calves_sold + 1] = {};
};

AfterPasture calf_days(Record& r)
{
    const CalfSeasons lost = calf_seasons(r.davcal, r.dbpas, r.depas, r.agedcw);
    const CalfSeasons weaned = calf_seasons(r.davcal, r.dbpas, r.depas, r.agew);
    r.dw[cat::calves_dead_weaning] = lost.dw;
    r.ds[cat::calves_dead_weaning] = lost.ds;
    r.dw[cat::female_calves_sold] = r.dw[cat::male_calves_sold] = weaned.dw;
    r.ds[cat::female_calves_sold] = r.ds[cat::male_calves_sold] = weaned.ds;
    AfterPasture after;
    after.days[cat::calves_dead_weaning] = lost.dw_after;
    after.days[cat::female_calves_sold] = after.days[cat::male_calves_sold] = weaned.dw_after;
    for (int k : calves) {
        r.dsl[k] = r.ds[k];
        // the weight at which the calf goes to pasture
        r.ww[k] = (r.dw[k] - after.days[k]) * r.adg[k] + r.bw[k];
    }
    return after;
}

void calf_gross_requirements(Record& r, const AfterPasture& after)
{
    for (int k : calves) {
        const float g = r.adg[k];
        const float before = r.dw[k] - after.days[k];
        float Sw = common::daysum(r.bw[k], g, before);
        if (after.days[k] > 0.0f)
            Sw = Sw + common::daysum(r.ww[k] + g * r.ds[k], g, after.days[k]);
        const float Ss = common::daysum(r.ww[k], g, r.ds[k]);
        r.new_[k] = 0.42f * Sw + r.dw[k] * (5.69f * g + 1.75f * (g * g) - 2.67f);
        r.nes[k] = (0.302f + 0.228f * g) * Ss;
        r.pdiw[k] = 3.25f * Sw + r.dw[k] * (274.48f * g - 16.53f * (g * g) - 8.88f);
        r.pdis[k] = (3.25f + 0.98f * g) * Ss + 220.5f * g * r.ds[k];
    }
}

float less_but_not_below_zero(float need, float from_milk)
{
    const float v = need - from_milk;
    return v < 0.0f ? 0.0f : v;
}

// The milk the calves drink from dams in their first, second and later
// lactation, and what it covers of their requirements.
void calf_milk(Record& r, const AfterPasture& after)
{
    MilkCurve first, second;
    if (r.ageh1cal < 800.0f) {
        first = {r.a2, r.b2, r.c2};
        second = {r.a3, r.b3, r.c3};
    } else {
        first = {r.a3, r.b3, r.c3};
        second = {r.a4, r.b4, r.c4};
    }
    const MilkCurve later = {r.am, r.bm, r.cm};

    // Calvings per cow and year by the dam's lactation; they sum to Ncal.
    const double w1 = r.l3[0], w2 = r.l3[1], w3 = r.Ncal - r.l3[0] - r.l3[1];
    const float fat = r.fat / 4.0f;

    for (int k : calves) {
        // the stable milk before pasture, and after it for a calf weaned after the cows are housed
        const float before = r.dw[k] - after.days[k];
        r.wl_1[k] = milk_sum(first, before);
        r.wl_2[k] = milk_sum(second, before);
        r.wl_3[k] = milk_sum(later, before);
        if (after.days[k] > 0.0f) {
            const float from = before + r.dsl[k], to = from + after.days[k];
            r.wl_1[k] = r.wl_1[k] + milk_between(first, from, to);
            r.wl_2[k] = r.wl_2[k] + milk_between(second, from, to);
            r.wl_3[k] = r.wl_3[k] + milk_between(later, from, to);
        }
        r.wl[k] = static_cast<float>(w1 * r.wl_1[k] + w2 * r.wl_2[k] + w3 * r.wl_3[k]);
        r.newl[k] = fat * r.wl[k] * 1.94f;
        r.new_[k] = less_but_not_below_zero(r.new_[k], r.newl[k]);

        if (r.dsl[k] != 0.0f) {
            const float D0 = before, D1 = before + r.dsl[k];
            r.sl_1[k] = milk_between(first, D0, D1);
            r.sl_2[k] = milk_between(second, D0, D1);
            r.sl_3[k] = milk_between(later, D0, D1);
        }
        r.sl[k] = static_cast<float>(w1 * r.sl_1[k] + w2 * r.sl_2[k] + w3 * r.sl_3[k]);
        r.nesl[k] = fat * r.sl[k] * 1.94f;
        r.nes[k] = less_but_not_below_zero(r.nes[k], r.nesl[k]);

        r.pdiwl[k] = fat * r.wl[k] * 20.5f;
        r.pdiw[k] = less_but_not_below_zero(r.pdiw[k], r.pdiwl[k]);
        r.pdisl[k] = fat * r.sl[k] * 20.5f;
        r.pdis[k] = less_but_not_below_zero(r.pdis[k], r.pdisl[k]);
        // the calves drink from dams of every lactation
        if (r.ageh1cal < 800.0f)
            require_milk_finite(r, k, {curve_2, curve_3, curve_older});
        else
            require_milk_finite(r, k, {curve_3, curve_4, curve_older});
    }
}

// Bulls are fattened indoors in both kinds of fattening.
void fattened_bulls(Record& r)
{
    set_kt(r);
    r.adg[cat::fattened_bulls_died] = r.adg[cat::fattened_bulls_slaughtered] = r.adg[cat::fattened_bulls_culled] =
        r.adgwsm;
    r.d[cat::fattened_bulls_died] = r.agedwsm - r.agew;
    r.d[cat::fattened_bulls_slaughtered] = r.agesm - r.agew;
    r.d[cat::fattened_bulls_culled] = r.agecwsm - r.agew;
    const bool sys3 = r.prodsys == 3;
    const float e = sys3 ? 0.16f : 0.13f;
    const float g = sys3 ? 2.5f : 3.0f;
    const float p = sys3 ? 0.85f : 0.975f;
    for (int k : {cat::fattened_bulls_died, cat::fattened_bulls_slaughtered, cat::fattened_bulls_culled}) {
        const float S = common::daysum(r.wwm, r.adg[k], r.d[k]);
        r.ne[k] = (0.34f * r.kt + e * r.adg[k]) * S + g * r.adg[k] * r.d[k];
        r.pdi[k] = (3.25f + p * r.adg[k]) * S + 220.0f * r.adg[k] * r.d[k];
    }
}

// Energy and protein factors by maturity: each group sets only its own pair;
// an absent group's pair keeps its earlier value.
void castrate_factors(Record& r) { common::castrate_factors(r.maturity, r.kce, r.kcp); }
void heifer_factors(Record& r) { common::heifer_factors(r.maturity, r.khe, r.khp); }

// Castrate energy and PDI over D days from W0 with gain g and maintenance factor kt.
void castrate_stretch(const Record& r, float W0, float g, float D, float kt, float& ne, float& pdi)
{
    const float S = common::daysum(W0, g, D);
    ne = r.kce * (0.34f * kt + 0.275f * g) * S;
    pdi = r.kcp * ((3.25f + 1.05f * g) * S + 220.0f * D * g);
}

void fattened_castrates(Record& r)
{
    castrate_factors(r);
    r.d[cat::fattened_castrates_died] = r.agedwsc - r.agew;
    r.d[cat::fattened_castrates_culled] = r.agecwsc - r.agew;
    r.d[cat::fattened_castrates_slaughtered] = r.agesc - r.agew;
    if (r.feedlot == 1) {
        set_kt(r);
        r.adg[cat::fattened_castrates_died] = r.adg[cat::fattened_castrates_culled] =
            r.adg[cat::fattened_castrates_slaughtered] = r.adgwsf * r.kgaincf;
        for (int k :
             {cat::fattened_castrates_died, cat::fattened_castrates_culled, cat::fattened_castrates_slaughtered}) {
            const float S = common::daysum(r.wwm, r.adg[k], r.d[k]);
            r.ne[k] = r.kce * (0.34f * r.kt + 0.275f * r.adg[k]) * S;
            r.pdi[k] = r.kcp * ((3.25f + 1.05f * r.adg[k]) * S + 220.0f * r.adg[k] * r.d[k]);
        }
    } else if (r.feedlot == 2) {
        // One stable season for all; categories 5 and 16 leave at its end.
        for (int k :
             {cat::fattened_castrates_died, cat::fattened_castrates_culled, cat::fattened_castrates_slaughtered})
            castrate_stretch(r, r.wwm, r.dgcxw, r.dwx, r.ktf, r.new_[k], r.pdiw[k]);
        castrate_stretch(r, r.wcxw, r.dgcxs, r.dsx, r.ktp, r.nes[cat::fattened_castrates_slaughtered],
                         r.pdis[cat::fattened_castrates_slaughtered]);
        if (r.wcxfat > r.wcxs)
            castrate_stretch(r, r.wcxs, r.dgcxas, r.dasc, r.ktf, r.neas[cat::fattened_castrates_slaughtered],
                             r.pdias[cat::fattened_castrates_slaughtered]);
    }
}

// Fattened heifers: daily energy and PDI terms of the day's weight, kt
// taken in every period.
void heifer_stretch(const Record& r, float W0, float g, float D, float& ne, float& pdi)
{
    const double kt = r.kt;
    const float SE = common::daysum_of(W0, g, D, [kt](double W) { return 0.348 * kt * std::pow(W, 0.75) + 0.004 * std::pow(W, 1.3); });
    const float SP = common::daysum_of(W0, g, D, [](double W) { return 3.25 * std::pow(W, 0.75) + 0.147 * W; });
    ne = r.khe * (SE + 5.584f * (g * g) * D);
    pdi = r.khp * (SP + D * (216.3f * g - 5.0f));
}

void fattened_heifers(Record& r)
{
    heifer_factors(r);
    r.d[cat::fattened_heifers_died] = r.agedwsf - r.agew;
    r.d[cat::fattened_heifers_culled] = r.agecwsf - r.agew;
    r.d[cat::fattened_heifers_slaughtered] = r.agesf - r.agew;
    set_kt(r);
    if (r.feedlot == 1) {
        r.adg[cat::fattened_heifers_died] = r.adg[cat::fattened_heifers_slaughtered] =
            r.adg[cat::fattened_heifers_culled] = r.adgwsf;
        for (int k : {cat::fattened_heifers_died, cat::fattened_heifers_slaughtered, cat::fattened_heifers_culled})
            heifer_stretch(r, r.wwf, r.adgwsf, r.d[k], r.ne[k], r.pdi[k]);
    } else if (r.feedlot == 2) {
        // One stable season for all; categories 6 and 13 leave at its end.
        for (int k : {cat::fattened_heifers_died, cat::fattened_heifers_slaughtered, cat::fattened_heifers_culled})
            heifer_stretch(r, r.wwf, r.dgfxw, r.dwx, r.new_[k], r.pdiw[k]);
        heifer_stretch(r, r.wfxw, r.dgfxs, r.dsx, r.nes[cat::fattened_heifers_slaughtered],
                       r.pdis[cat::fattened_heifers_slaughtered]);
        if (r.whxfat > r.wfxs)
            heifer_stretch(r, r.wfxs, r.dgfxas, r.dasf, r.neas[cat::fattened_heifers_slaughtered],
                           r.pdias[cat::fattened_heifers_slaughtered]);
    }
}

} // namespace

void nutrition_calves(Record& r)
{
    r.kff = 100.0f / (100.0f - r.losff);
    r.kfpa = 100.0f / (100.0f - r.losfpa);
    r.kfw = 100.0f / (100.0f - r.loswf);

    clear_requirements(r);
    calf_weights_and_gains(r);
    const AfterPasture after = calf_days(r);
    calf_gross_requirements(r, after);
    calf_milk(r, after);
    clear_later_parts(r);

    if (r.pbf == 1)
        fattened_bulls(r);
    if (static_cast<double>(r.pcmf) > 1e-6)
        fattened_castrates(r);
    if (static_cast<double>(r.pff) > 1e-6)
        fattened_heifers(r);
}

} // namespace kaldu
