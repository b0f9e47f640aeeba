#include "nutrition_cows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../common/daysum.h"
#include "../common/invariants.h"
#include "../common/textio.h"
#include "categories.h"
#include "item_numbers.h"
#include "messages.h"
#include "nutrition_helpers.h"
#include "seasons.h"

namespace kaldu {

namespace {

// The items of file called names, in their order: "items 6, 8, 9 and 11", and
// the same with the file in front.
std::string items_named(const char* file, std::initializer_list<const char*> names)
{
    std::vector<int> items;
    for (const char* name : names)
        items.push_back(item_number(file, name));
    std::sort(items.begin(), items.end());
    return common::items_text(file, items).substr(std::string(file).size() + 1);
}
std::string items_in(const char* file, std::initializer_list<const char*> names)
{
    return std::string(file) + " " + items_named(file, names);
}

// A female bought open in production system 3 is mated at her purchase at the
// earliest: where the age at first calving comes after the purchase but less than
// a length of pregnancy after it, she is mated on the day of purchase and calves a
// length of pregnancy later, as a female bought pregnant calves the rest of her
// pregnancy after it. (A first calving at or before the purchase stops the run.)
bool mated_at_purchase(const Record& r)
{
    return r.prodsys == 3 && !(r.dprfrep > 0.0f) && r.agecal > r.agefrep && r.agecal - r.lgpre < r.agefrep;
}

// Category 20, the purchased replacement females, from purchase to first calving.
void purchased_females(Record& r)
{
    r.d[cat::purchased_females] = 0.0f;
    r.adgfrep = 0.0f;
    if (r.prodsys != 3)
        r.wfrep = 0.0f;
    r.ne[cat::purchased_females] = r.pdi[cat::purchased_females] = r.nepc[cat::purchased_females] =
        r.pdipc[cat::purchased_females] = 0.0f;
    r.new_[cat::purchased_females] = r.nes[cat::purchased_females] = r.pdiw[cat::purchased_females] =
        r.pdis[cat::purchased_females] = 0.0f;
    if (!(r.Nfrp - r.Nfcw > 0.0f || r.prodsys == 3))
        return;

    const bool pregnant = r.dprfrep > 0.0f;
    r.d[cat::purchased_females] = pregnant               ? r.lgpre - r.dprfrep
                                  : mated_at_purchase(r) ? r.lgpre
                                                         : r.agecal - r.agefrep;
    // a pregnancy longer than its length is reported by its own message below
    if (!(r.d[cat::purchased_females] > 0.0f) && r.dprfrep <= r.lgpre)
        stop_no_days_to_calving(pregnant, r.prodsys == 3);
    float calving_weight;
    if (r.prodsys == 3) {
        calving_weight = r.wcacal[0];
    } else {
        r.wfrep = pregnant ? r.wphse : r.wnphse;
        calving_weight = r.whcal;
    }
    r.adgfrep = (calving_weight - r.wfrep) / r.d[cat::purchased_females];
    if (!(r.adgfrep <= 1.0f))
        stop_purchase_gain_above_one(r.prodsys == 3, pregnant);

    const float A = r.prodsys == 3 ? 0.311f : 0.302f;
    const float B = r.prodsys == 3 ? 0.261f : 0.228f;
    const float S = common::daysum(r.wfrep, r.adgfrep, r.d[cat::purchased_females]);
    r.ne[cat::purchased_females] = (B * r.adgfrep + A * r.ktf) * S;
    r.pdi[cat::purchased_females] = 220.5f * r.adgfrep * r.d[cat::purchased_females] + (0.98f * r.adgfrep + 3.25f) * S;
    if (!(r.dprfrep <= r.lgpre))
        stop_pregnant_beyond_pregnancy(r.prodsys == 3);

    // the rest of the pregnancy after purchase, the day of purchase included
    const int t0 = common::whole_days(r.dprfrep + 0.001f);
    const int N = common::whole_days(r.lgpre + 0.001f);
    float se = 0.0f, sp = 0.0f;
    for (int t = t0; t <= N; ++t) {
        common::add_to(se, pregnancy_energy_day(t));
        common::add_to(sp, pregnancy_pdi_day(t));
    }
    r.nepc[cat::purchased_females] = 0.0024192f * r.bw[cat::calves_dead_weaning] * se;
    r.pdipc[cat::purchased_females] = 6.25f * r.bw[cat::calves_dead_weaning] * sp;

    r.new_[cat::purchased_females] = r.nes[cat::purchased_females] =
        (r.ne[cat::purchased_females] + r.nepc[cat::purchased_females]) / 2.0f;
    r.pdiw[cat::purchased_females] = r.pdis[cat::purchased_females] =
        (r.pdi[cat::purchased_females] + r.pdipc[cat::purchased_females]) / 2.0f;
    r.ne[cat::purchased_females] = r.nepc[cat::purchased_females] + r.ne[cat::purchased_females];
    r.pdi[cat::purchased_females] = r.pdipc[cat::purchased_females] + r.pdi[cat::purchased_females];
    // a loss of weight from purchase to calving out of proportion to the upkeep
    if (r.prodsys == 3)
        for (const auto& [name, value] : {std::pair{"ne[20]", r.ne[cat::purchased_females]},
                                          std::pair{"pdi[20]", r.pdi[cat::purchased_females]}})
            if (value < 0.0f)
                stop_group_requirement_below_zero(
                    r, name, value, "purchased females from purchase to calving",
                    items_in("INPUT14.TXT", {"agefrep", "wfrep", "dprfrep", "agecal", "wcacal[0]"}) +
                        " and INPUT03.TXT " + items_named("INPUT03.TXT", {"lgpre", "ktf"}));
}

// Category 19 of production system 3: purchased heifers that fail to conceive,
// from purchase to culling. Females bought pregnant have none.
void failed_purchased_heifers(Record& r)
{
    if (r.prodsys != 3)
        return;
    r.ne[cat::heifers_not_conceiving] = r.pdi[cat::heifers_not_conceiving] = 0.0f;
    r.new_[cat::heifers_not_conceiving] = r.nes[cat::heifers_not_conceiving] = r.pdiw[cat::heifers_not_conceiving] =
        r.pdis[cat::heifers_not_conceiving] = 0.0f;
    r.d[cat::heifers_not_conceiving] = 0.0f;
    r.whcmat = 0.0f;
    if (r.dprfrep > 0.0f)
        return;
    r.d[cat::heifers_not_conceiving] =
        mated_at_purchase(r) ? r.dayshc : (r.agecal - r.lgpre + r.dayshc) - r.agefrep;
    // mated at purchase or later, so only days before mating can put the culling before it
    if (!(r.d[cat::heifers_not_conceiving] >= 0.0f))
        stop_negative_days("INPUT14.TXT", "dayshc", r.dayshc,
                           "the purchased heifers that fail to conceive would be culled before their purchase");
    r.whcmat = r.d[cat::heifers_not_conceiving] * r.adgfrep + r.wfrep;
    const float S = common::daysum(r.wfrep, r.adgfrep, r.d[cat::heifers_not_conceiving]);
    r.ne[cat::heifers_not_conceiving] = (0.261f * r.adgfrep + 0.311f * r.ktf) * S;
    r.pdi[cat::heifers_not_conceiving] =
        220.5f * r.adgfrep * r.d[cat::heifers_not_conceiving] + (0.98f * r.adgfrep + 3.25f) * S;
    r.new_[cat::heifers_not_conceiving] = r.nes[cat::heifers_not_conceiving] = r.ne[cat::heifers_not_conceiving] / 2.0f;
    r.pdiw[cat::heifers_not_conceiving] = r.pdis[cat::heifers_not_conceiving] =
        r.pdi[cat::heifers_not_conceiving] / 2.0f;
}

inline int fates(const Record& r, int i)
{
    return i < r.LL ? 6 : 4;
}

// The lactation curve of the cows of cycle i: by the cows' calving age in their first two
// cycles, the older cows' curve after them.
Curve curve_at(const Record& r, int i)
{
    const bool young = r.agecal < 800.0f;
    return i == 1 ? (young ? curve_2 : curve_3) : i == 2 ? (young ? curve_3 : curve_4) : curve_older;
}

MilkCurve curve_of(const Record& r, int i)
{
    switch (curve_at(r, i)) {
    case curve_2: return MilkCurve{r.a2, r.b2, r.c2};
    case curve_3: return MilkCurve{r.a3, r.b3, r.c3};
    case curve_4: return MilkCurve{r.a4, r.b4, r.c4};
    case curve_older: break;
    }
    return MilkCurve{r.am, r.bm, r.cm};
}

void clear_cow_states(Record& r)
{
    for (int k = cat::first_cow_state; k <= r.CC; ++k) {
        r.newl[k] = r.nesl[k] = r.pdiwl[k] = r.pdisl[k] = 0.0f;
        r.dwl[k] = r.dsl[k] = r.dwd[k] = r.dsd[k] = r.ds[k] = 0.0f;
        r.dw1[k] = r.dw2[k] = 0.0f;
        r.dwp1[k] = r.dsp[k] = r.dwp2[k] = 0.0f;
        r.nepc[k] = r.newp1[k] = r.newp2[k] = r.newp[k] = r.nesp[k] = 0.0f;
        r.pdipc[k] = r.pdiwp1[k] = r.pdiwp2[k] = r.pdiwp[k] = r.pdisp[k] = 0.0f;
    }
}

// Mean weight of a cow in each state over its time in the state.
void cow_weights(Record& r)
{
    for (int k = cat::first_cow_state; k <= r.CC; ++k) {
        // cows grow in their first two cycles only
        const int c = cat::cow_cycle(k);
        if (c == 0)
            r.ww[k] = r.wcacal[0] + 0.5f * r.d[k] * r.adg[k];
        else if (c == 1)
            r.ww[k] = r.wcacal[1] + 0.5f * r.d[k] * r.adg[k];
        else
            r.ww[k] = r.mcw;
    }
}

// How long a cow of fate m stays after calving when she leaves before the
// next calving: half the cycle (lost, culled), up to her culling for a
// difficult calving; 0 for the fates that stay to weaning or longer.
float leaves_after(const Record& r, int m)
{
    switch (m) {
    case cat::fate::lost:
    case cat::fate::culled:
        return r.lghrcyc / 2.0f;
    case cat::fate::culled_difficult_calving:
        return r.ndaydys;
    default:
        return 0.0f;
    }
}

// Whether a cow of fate m leaves before her calf is weaned, so that she
// suckles to the day she leaves.
bool leaves_suckling(const Record& r, int m, double weaned)
{
    const float stay = leaves_after(r, m);
    return stay > 0.0f && !(static_cast<double>(r.davcalc) + stay > weaned);
}

// The pieces of a cow state's lactation in the stable and on pasture, in
// their order: from the cows' mean calving day F to weaning or to the day
// the cow leaves, whichever comes first, on the year's circle against the
// pasture period.
SeasonPieces lactation_pieces(const Record& r, int m)
{
    const int P = r.dbpas, Q = r.depas;
    const float F = r.davcalc;
    const double weaned = next_after(r.dw0, F);
    if (leaves_suckling(r, m, weaned))
        return season_pieces_of(P, Q, F, leaves_after(r, m));
    return season_pieces(P, Q, F, weaned);
}

// The dry pieces of a cow state: from weaning to the next calving for the
// states that stay the whole cycle, to the day she leaves for one that
// leaves after weaning, none for the others.
SeasonPieces dry_pieces(const Record& r, int m)
{
    const int P = r.dbpas, Q = r.depas;
    const float F = r.davcalc;
    const double weaned = next_after(r.dw0, F);
    if (m >= cat::fate::kept_open)
        return season_pieces(P, Q, weaned, static_cast<double>(F) + 365.0);
    if (leaves_after(r, m) > 0.0f && !leaves_suckling(r, m, weaned))
        return season_pieces(P, Q, weaned, static_cast<double>(F) + leaves_after(r, m));
    return SeasonPieces{};
}

// Days of each cow state in lactation and dry, in the stable and on pasture,
// each cut by where it lies against the pasture period.
void season_days(Record& r)
{
    const int P = r.dbpas, Q = r.depas;
    for (int i = 1; i <= r.LL; ++i) {
        for (int m = 1; m <= fates(r, i); ++m) {
            const int k = cat::cow_state(i - 1, m);
            const SeasonPieces lact = lactation_pieces(r, m);
            const SeasonPieces dry = dry_pieces(r, m);
            r.dwl[k] = lact.stable();
            r.dsl[k] = lact.pasture();
            r.dwd[k] = dry.stable();
            r.dsd[k] = dry.pasture();
            r.ds[k] = m < cat::fate::kept_open ? r.dsl[k] + r.dsd[k] : static_cast<float>(Q - P);
            r.dw1[k] = r.dwl[k];
            r.dw2[k] = r.dwd[k];
        }
    }
}

void maintenance_and_growth(Record& r)
{
    for (int k = cat::first_cow_state; k <= r.CC; ++k) {
        const float w75 = static_cast<float>(std::pow(static_cast<double>(r.ww[k]), 0.75));
        const float stable = r.dwd[k] + r.dwl[k];
        r.nemw[k] = (r.dwd[k] * r.kbd + r.dwl[k] * r.kbl) * 0.293f * r.ktf * w75;
        r.nems[k] = (r.dsd[k] * r.kbd + r.dsl[k] * r.kbl) * 0.293f * r.ktp * w75;
        r.negw[k] = stable * 22.0f * r.adg[k];
        r.negs[k] = r.ds[k] * 22.0f * r.adg[k];
        r.pdimw[k] = stable * 3.25f * w75;
        r.pdims[k] = (r.dsd[k] + r.dsl[k]) * 3.25f * w75;
        r.pdigw[k] = stable * 230.0f * r.adg[k];
        r.pdigs[k] = r.ds[k] * 230.0f * r.adg[k];
    }
}

// Energy and PDI of the milk given in the stable and on pasture.
void lactation(Record& r)
{
    for (int i = 1; i <= r.LL; ++i) {
        const MilkCurve k = curve_of(r, i);
        const MilkCurve shape{1.0f, k.b, k.c}; // the sums without the factor a, which fe and fp carry
        const float fe = k.a * r.fat * 0.7825f;
        const float fp = k.a * r.fat * 20.5f;
        for (int m = 1; m <= fates(r, i); ++m) {
            const int s = cat::cow_state(i - 1, m);
            // Each piece of the lactation from the lactation day it begins
            // on; the first from the day after calving.
            const SeasonPieces lact = lactation_pieces(r, m);
            float sum[2] = {0.0f, 0.0f}, from = 0.0f;
            bool held[2] = {false, false};
            for (int n = 0; n < lact.n; ++n) {
                const float to = from + lact.piece[n].days;
                const int on = lact.piece[n].pasture ? 1 : 0;
                sum[on] += n == 0 ? milk_sum(shape, to) : milk_between(shape, from, to);
                held[on] = true;
                from = to;
            }
            if (held[0]) {
                r.newl[s] = fe * sum[0];
                r.pdiwl[s] = fp * sum[0];
            }
            if (held[1]) {
                r.nesl[s] = fe * sum[1];
                r.pdisl[s] = fp * sum[1];
            }
            require_milk_finite(r, s, {curve_at(r, i)});
        }
    }
}

void pregnancy(Record& r)
{
    const int P = r.dbpas, Q = r.depas;
    const float fe = 0.0024192f * r.bw[cat::calves_dead_weaning];
    const float fp = 10.25f * r.bw[cat::calves_dead_weaning];
    for (int i = 1; i < r.LL; ++i) {
        const int k = cat::cow_state(i - 1, cat::fate::pregnant);
        const PregnancyStretches d = pregnancy_stretches(P, Q, r.davmatc, r.davcalc);
        r.dwp1[k] = d.first;
        r.dsp[k] = d.pasture;
        r.dwp2[k] = d.second;
        const PregnancyParts e = pregnancy_split(pregnancy_energy_day, fe, r.lgpre, r.dwp1[k], r.dsp[k], r.dwp2[k]);
        r.nepc[k] = e.whole;
        r.newp1[k] = e.first;
        r.newp2[k] = e.second;
        r.newp[k] = e.stable;
        r.nesp[k] = e.pasture;
        const PregnancyParts p = pregnancy_split(pregnancy_pdi_day, fp, r.lgpre, r.dwp1[k], r.dsp[k], r.dwp2[k]);
        r.pdipc[k] = p.whole;
        r.pdiwp1[k] = p.first;
        r.pdiwp2[k] = p.second;
        r.pdiwp[k] = p.stable;
        r.pdisp[k] = p.pasture;
    }
    // lost and culled cows carry a third of the stable pregnancy of their cycle;
    // the other states none (cleared above)
    for (int i = 1; i <= r.LL; ++i) {
        const float ne = i < r.LL ? r.newp[cat::cow_state(i - 1, cat::fate::pregnant)] / 3.0f : 0.0f;
        const float pd = i < r.LL ? r.pdiwp[cat::cow_state(i - 1, cat::fate::pregnant)] / 3.0f : 0.0f;
        for (int m : {cat::fate::lost, cat::fate::culled}) {
            r.newp[cat::cow_state(i - 1, m)] = ne;
            r.pdiwp[cat::cow_state(i - 1, m)] = pd;
        }
    }
}

// Requirement of each state for a cow that calved and one that did not, and
// their mean by the shares of the state.
void cow_requirements(Record& r)
{
    for (int k = cat::first_cow_state; k <= r.CC; ++k) {
        r.newncal[k] = r.newp[k] + (r.nemw[k] + r.negw[k]);
        r.newcal[k] = r.newp[k] + ((r.nemw[k] + r.negw[k]) + r.newl[k]);
        r.new_[k] = r.pcalc[k] * r.newcal[k] + r.pncalc[k] * r.newncal[k];
        r.nesncal[k] = r.nesp[k] + (r.nems[k] + r.negs[k]);
        r.nescal[k] = r.nesp[k] + ((r.nems[k] + r.negs[k]) + r.nesl[k]);
        r.nes[k] = r.pcalc[k] * r.nescal[k] + r.pncalc[k] * r.nesncal[k];
        r.pdiwncal[k] = r.pdiwp[k] + (r.pdimw[k] + r.pdigw[k]);
        r.pdiwcal[k] = r.pdiwp[k] + ((r.pdimw[k] + r.pdigw[k]) + r.pdiwl[k]);
        r.pdiw[k] = r.pcalc[k] * r.pdiwcal[k] + r.pncalc[k] * r.pdiwncal[k];
        r.pdisncal[k] = r.pdisp[k] + (r.pdims[k] + r.pdigs[k]);
        r.pdiscal[k] = r.pdisp[k] + ((r.pdims[k] + r.pdigs[k]) + r.pdisl[k]);
        r.pdis[k] = r.pcalc[k] * r.pdiscal[k] + r.pncalc[k] * r.pdisncal[k];
    }
}

// Young bulls of the performance test (production system 1): before the test,
// in the test and from its end to sale.
void test_bulls(Record& r)
{
    if (r.prodsys != 1) {
        r.dst = r.dt = r.adgst = r.adgwt = 0.0f;
        r.nebt = r.net = r.netse = r.pditb = r.pdit = r.pditse = 0.0f;
        return;
    }
    r.dst = r.agebbst - r.agew;
    r.dt = r.agebbt - r.agebbst;
    r.adgwt = r.adgbbt;
    r.adgst = r.adgcon3f * r.kgcon3mf;
    r.kt = r.tech1 == 1 ? r.ktb : r.ktf;
    const float Sb = common::daysum(r.wwm, r.adgst, r.dst);
    const float St = common::daysum(r.wbbst, r.adgwt, r.dt);
    const float Se = common::daysum(r.wbbt, r.adgtm, r.dtse);
    r.nebt = (0.13f * r.adgst + 0.34f * r.ktf) * Sb + 3.0f * r.adgst * r.dst;
    r.net = (0.13f * r.adgwt + 0.34f * r.kt) * St + 3.0f * r.adgwt * r.dt;
    r.netse = (0.13f * r.adgtm + 0.34f * r.kt) * Se + 3.0f * r.adgtm * r.dtse;
    r.pditb = (3.25f + 0.975f * r.adgst) * Sb + 220.0f * r.adgst * r.dst;
    r.pdit = (3.25f + 0.975f * r.adgwt) * St + 220.0f * r.adgwt * r.dt;
    r.pditse = (3.25f + 0.975f * r.adgtm) * Se + 220.0f * r.adgtm * r.dtse;
    // the gains of the three stretches, of the male calves' weighing, the test and the
    // growth to maturity, can each be out of proportion to the bulls' upkeep
    enum Stretch { before, in_test, after };
    const struct {
        const char* name;
        float value;
        Stretch stretch;
    } requirements[] = {
        {"nebt", r.nebt, before}, {"pditb", r.pditb, before}, {"net", r.net, in_test},
        {"pdit", r.pdit, in_test}, {"netse", r.netse, after},  {"pditse", r.pditse, after},
    };
    for (const auto& q : requirements) {
        if (!(q.value < 0.0f))
            continue;
        const std::string upkeep = " and INPUT03.TXT " + items_named("INPUT03.TXT", {"ktb", "ktf"});
        if (q.stretch == before)
            stop_group_requirement_below_zero(r, q.name, q.value, "young bulls before the performance test",
                                             items_in("INPUT06.TXT", {"con_2", "w2conm", "con_3", "w3conm"}) + upkeep);
        if (q.stretch == in_test)
            stop_group_requirement_below_zero(r, q.name, q.value, "young bulls in the performance test",
                                             items_in("INPUT05.TXT", {"adgbbt", "lengbt"}) + upkeep);
        stop_group_requirement_below_zero(r, q.name, q.value, "selected bulls from the end of the test to the sale",
                                         items_in("INPUT05.TXT", {"lengbt", "dtse"}) + " and " +
                                             items_in("INPUT04.TXT", {"agebbm"}) + upkeep);
    }
}

// The breeding bull from the start of its use: growth up to maturity, then
// maintenance over its years of use, half in the stable and half on pasture.
void breeding_bulls(Record& r)
{
    r.dm = r.agebbm - r.agebbse;
    r.dslg = r.lghrcyc * r.lifebb - r.dm;
    r.agebbcull = r.agebbse + r.dm + r.dslg;
    r.dbb = r.dm + r.dslg;
    if (r.prodsys != 1) {
        if (!(r.dm > 0.0f))
            stop_bull_matures_before_use(r.agebbm, r.agebbse);
        r.adgtm = (r.mwb - r.wbbse) / r.dm;
    }
    const float S = common::daysum(r.wbbse, r.adgtm, r.dm);
    r.nebbm = (0.13f * r.adgtm + 0.34f * r.ktp) * S + 3.0f * r.adgtm * r.dm;
    r.nebbsl = (14.35f + 0.044f * r.mwb) * r.dslg;
    r.nebbw = r.nebbs = 0.5f * (r.nebbm + r.nebbsl);
    r.pdibbm = (3.25f + 0.975f * r.adgtm) * S + 220.0f * r.adgtm * r.dm;
    r.pdibbsl = (153.0f + 0.511f * r.mwb) * r.dslg;
    r.pdibbw = r.pdibbs = 0.5f * (r.pdibbm + r.pdibbsl);
    // The upkeep after maturity is taken off for the days a bull culled before
    // maturity does not live (dslg below 0): that can pass what he needs to grow.
    const struct {
        const char* name;
        float value;
    } parts[] = {{"nebbm", r.nebbm}, {"nebbs", r.nebbs}, {"pdibbm", r.pdibbm}, {"pdibbs", r.pdibbs}};
    for (const auto& p : parts)
        if (p.value < 0.0f)
            stop_group_requirement_below_zero(
                r, p.name, p.value, "breeding bulls over their use",
                (r.prodsys == 1 ? items_in("INPUT04.TXT", {"lifebb", "agebbm"})
                                : items_in("INPUT04.TXT", {"agebbse", "wbbse", "lifebb", "agebbm"})) +
                    " and INPUT03.TXT " + items_named("INPUT03.TXT", {"ktp", "mcw"}));
}

} // namespace

void nutrition_cows(Record& r)
{
    purchased_females(r);
    failed_purchased_heifers(r);
    clear_cow_states(r);
    cow_weights(r);
    season_days(r);
    maintenance_and_growth(r);
    lactation(r);
    pregnancy(r);
    cow_requirements(r);
    test_bulls(r);
    breeding_bulls(r);
}

} // namespace kaldu
