/*
 * Works out dry matter eaten, fresh feed and feed cost per head from the requirements, feed
 * densities and days held in the Record. The one public function, feed_costs, runs ten steps in a
 * fixed order over that shared Record, and later steps read what earlier ones left in it. The
 * arithmetic of a single ration sits in one function steered by a small rule set, and tables of
 * member pointers scatter its results into the Record. Days and feed items are spread over the
 * categories first, then rations are priced, then costs are summed, with the calf's cost carried
 * on into the older animal.
 */
#include "feed.h"

#include <initializer_list>

#include "../common/textio.h"
#include "categories.h"

namespace kaldu {

namespace {

// One ration: what it holds, what the animal needs and for how long.
struct RationIn {
    // The rations below fill this struct by position and every field is a float, so two swapped
    // values would compile without complaint. Keep the order E, P, R, N, Q, D, r, p, L in step
    // with those calls.
    float E; // energy density, MJ per kg dry matter
    float P; // PDI density, g per kg dry matter
    float R; // dry-matter content, kg per kg of feed
    float N; // energy requirement
    float Q; // PDI requirement
    float D; // days
    float r; // residual feed intake, kg dry matter per day
    float p; // price per kg of feed
    // Raises the cost only; the fresh amount f is reported without it.
    float L; // feed-loss factor
};

struct RationOut {
    // Informational only: neither amount enters t, f or cost.
    float fe, fp; // fresh feed covering energy and PDI
    float te, tp; // dry matter covering energy and PDI
    // Depends on the feedcost setting: 1 takes the larger of te and tp, 2 takes te, and with other
    // values it stays 0.
    float t;      // dry matter eaten
    float dd;     // dry matter per day
    float a;      // per day with residual feed intake
    float at;     // in all with residual feed intake
    float f;      // fresh feed eaten
    float cost;
};

// How a ration treats small divisors and forms its informational fresh amounts.
struct Rule {
    // The comparison widens the float density to double, so a limit such as 1e-6 is not first
    // rounded to float.
    double dens;        // densities count above this (compared in double)
    double dry;         // dry-matter contents count above this
    // Takes precedence over stepwise, which is looked at only when this is false.
    bool product_check; // fresh amounts N / (R x E) need only R x E above 0
    // Both forms are equal on paper but round differently in float, so switching form can change
    // the last digits of a result.
    bool stepwise;      // fresh amounts as (N / E) / R instead of N / (R x E)
    bool rfi_with_days; // residual feed intake only where the days are above 0
};

// With both limits at 0, each divisor that is positive counts, however small.
constexpr Rule plain_rule{0.0, 0.0, true, false, false};
// The only rule that drops the residual intake when there are no days; the reported intake per day
// is then 0 instead of x.r.
constexpr Rule finishing_rule{1e-6, 1e-5, false, false, true};
constexpr Rule bull_rule{1e-6, 1e-5, false, true, false};
constexpr Rule bull_pasture_rule{1e-6, 1e-5, false, false, false};

// Example with feedcost 1: E 10, P 100, R 0.5, N 700, Q 6000, D 10, r 0.5, p 0.1, L 1.1. Energy
// needs 70 kg dry matter and PDI 60, so t is 70 and dd 7; with residual intake a is 7.5 and at 75.
// Fresh feed f is 150 and cost 16.5, while fe is 140 because it leaves the residual intake out.
RationOut ration(const RationIn& x, int feedcost, const Rule& rule)
{
    // Starting from zeros means that each division skipped below leaves 0 in its result rather
    // than an infinity or a NaN.
    RationOut o{};
    const bool e_ok = x.E > rule.dens;
    const bool p_ok = x.P > rule.dens;
    const bool r_ok = x.R > rule.dry;
    if (rule.product_check) {
        // Testing the product, not the factors, also covers two tiny positive factors whose float
        // product underflows to 0.
        const float de = x.R * x.E, dp = x.R * x.P;
        if (de > 0.0f)
            o.fe = x.N / de;
        if (dp > 0.0f)
            o.fp = x.Q / dp;
    } else if (rule.stepwise) {
        if (e_ok && r_ok)
            o.fe = (x.N / x.E) / x.R;
        if (p_ok && r_ok)
            o.fp = (x.Q / x.P) / x.R;
    } else {
        if (e_ok && r_ok)
            o.fe = x.N / (x.E * x.R);
        if (p_ok && r_ok)
            o.fp = x.Q / (x.P * x.R);
    }
    if (e_ok)
        o.te = x.N / x.E;
    if (p_ok)
        o.tp = x.Q / x.P;
    // Taking the larger amount meets both requirements, since whichever of energy and PDI is
    // scarcer in the feed decides.
    if (feedcost == 1)
        o.t = common::maxi(o.te, o.tp);
    else if (feedcost == 2)
        o.t = o.te;
    // Without days t keeps its value, but dd stays 0 and at becomes 0 through the factor D, so the
    // ration costs nothing.
    const bool days = x.D > 0.0f;
    if (days)
        o.dd = o.t / x.D;
    o.a = (rule.rfi_with_days && !days) ? o.dd : x.r + o.dd;
    // Days times the daily amount gives t back and adds D times r, so the residual intake is paid
    // for on each day.
    o.at = x.D * o.a;
    // Fresh feed is dry matter divided by its content; with a content at or below the limit both f
    // and cost stay 0.
    if (r_ok) {
        o.f = o.at / x.R;
        o.cost = o.f * x.p * x.L;
    }
    return o;
}

// Where the results of a per-category ration go.
using Arr = float (Record::*)[NCAT];
// Each member names an array of the Record, so one store function can serve several rations. The
// initialisers below go by position, and a wrong order would still compile because all targets
// share one type.
struct Fields {
    Arr fe, fp, te, tp, t, dd, a, at, f, cost;
};

constexpr Fields stable_f{&Record::fwe,  &Record::fwpdi,  &Record::tdrywe, &Record::tdrywpdi, &Record::tdryw,
                          &Record::ddryw, &Record::addryw, &Record::atdryw, &Record::fw0,      &Record::costfw};
constexpr Fields pasture_f{&Record::fse,  &Record::fspdi,  &Record::tdryse, &Record::tdryspdi, &Record::tdrys,
                           &Record::ddrys, &Record::addrys, &Record::atdrys, &Record::fs,       &Record::costfs};
constexpr Fields fattening_f{&Record::fe,  &Record::fpdi,  &Record::tdrye, &Record::tdrypdi, &Record::tdry,
                             &Record::ddry, &Record::addry, &Record::atdry, &Record::f,       &Record::costff};
constexpr Fields finishing_f{&Record::fase,     &Record::faspdi,   &Record::tdryfase, &Record::tdryfaspdi,
                             &Record::tdryfas,  &Record::ddryfas,  &Record::addryfas, &Record::atdryfas,
                             &Record::fas,      &Record::costfas};

// The index k is not checked: it must lie from 0 to NCAT - 1. Passing an empty RationOut clears
// the slot.
void store(Record& r, const Fields& fl, int k, const RationOut& o)
{
    (r.*fl.fe)[k] = o.fe;
    (r.*fl.fp)[k] = o.fp;
    (r.*fl.te)[k] = o.te;
    (r.*fl.tp)[k] = o.tp;
    (r.*fl.t)[k] = o.t;
    (r.*fl.dd)[k] = o.dd;
    (r.*fl.a)[k] = o.a;
    (r.*fl.at)[k] = o.at;
    (r.*fl.f)[k] = o.f;
    (r.*fl.cost)[k] = o.cost;
}

// The same for the scalar rations of the bulls.
using Sc = float Record::*;
// Points to single floats instead of arrays, as these rations have one value for the whole herd
// and no category index.
struct ScalarFields {
    Sc fe, fp, te, tp, t, dd, a, at, f, cost;
};

constexpr ScalarFields bull_stable_f{&Record::fbbwe,   &Record::fbbwpdi,  &Record::tdrybbwe, &Record::tdrybbwpdi,
                                     &Record::tdrybbw, &Record::ddrybbw,  &Record::addrybbw, &Record::atdrybbw,
                                     &Record::fbbw,    &Record::costfbbw};
constexpr ScalarFields bull_pasture_f{&Record::fbbse,   &Record::fbbspdi,  &Record::tdrybbse, &Record::tdrybbspdi,
                                      &Record::tdrybbs, &Record::ddrybbs,  &Record::addrybbs, &Record::atdrybbs,
                                      &Record::fbbs,    &Record::costfbbs};
constexpr ScalarFields before_test_f{&Record::ftbe,   &Record::ftbpdi,  &Record::tdrytbe, &Record::tdrytbpdi,
                                     &Record::tdrytb, &Record::ddrytb,  &Record::addrytb, &Record::atdrytb,
                                     &Record::ftb,    &Record::costftb};
constexpr ScalarFields in_test_f{&Record::fte,   &Record::ftpdi,  &Record::tdryte, &Record::tdrytpdi,
                                 &Record::tdryt, &Record::ddryt,  &Record::addryt, &Record::atdryt,
                                 &Record::ft,    &Record::costft};
constexpr ScalarFields after_test_f{&Record::ftse,   &Record::ftsepdi,  &Record::tdrytse, &Record::tdrytspdi,
                                    &Record::tdryts, &Record::ddryts,   &Record::addrytse, &Record::atdrytse,
                                    &Record::fts,    &Record::costftse};

// Chosen over the array version by the type of the field table and the lack of an index.
void store(Record& r, const ScalarFields& fl, const RationOut& o)
{
    r.*fl.fe = o.fe;
    r.*fl.fp = o.fp;
    r.*fl.te = o.te;
    r.*fl.tp = o.tp;
    r.*fl.t = o.t;
    r.*fl.dd = o.dd;
    r.*fl.a = o.a;
    r.*fl.at = o.at;
    r.*fl.f = o.f;
    r.*fl.cost = o.cost;
}

// Everything this stage forms starts from 0 in each pass.
void clear_results(Record& r)
{
    // Slots that the later steps pass over keep these zeros, so nothing from an earlier pass leaks
    // into the sums of feed_cost_per_head.
    for (const Fields* fl : {&stable_f, &pasture_f, &fattening_f, &finishing_f})
        for (int k = 0; k < NCAT; ++k)
            store(r, *fl, k, RationOut{});
    for (const ScalarFields* fl : {&bull_stable_f, &bull_pasture_f, &before_test_f, &in_test_f, &after_test_f})
        store(r, *fl, RationOut{});
    // Has to come before the cost steps, since some settings leave a category without any
    // assignment to costf.
    for (int k = 0; k < NCAT; ++k)
        r.costf[k] = 0.0f;
    for (int k = 0; k < NSUB; ++k)
        r.costm[k] = r.costwt[k] = 0.0f;
    r.costwtbb = r.costmbb = r.costfbb = 0.0f;
}

// Whole requirement where a part of the stage gave only the seasonal parts.
void whole_requirements(Record& r)
{
    // A value below 1e-6 counts as not given. For example, ne 0 with nes 3000 and new_ 2000
    // becomes 5000, while a given ne of 4800 stays. The fattening ration reads ne and pdi, so this
    // runs before rations.
    for (int k = 1; k <= r.CC; ++k) {
        if (r.ne[k] < 1e-6)
            r.ne[k] = r.nes[k] + r.new_[k];
        if (r.pdi[k] < 1e-6)
            r.pdi[k] = r.pdis[k] + r.pdiw[k];
    }
}

// Days are differences of ages, counted from weaning for the rearing heifers and from birth for
// the calves. Minerals, water and the season split multiply or divide these days, so they must be
// set first.
void days_per_head(Record& r)
{
    r.d[cat::calves_dead_weaning] = r.agedcw;
    r.d[cat::female_calves_sold] = r.d[cat::male_calves_sold] = r.agew;
    // In this system the rearing groups listed here have no days of their own. The early return
    // leaves the days of heifers_not_conceiving as they came in, and season_days later halves that
    // value.
    if (r.prodsys == 3) {
        r.d[cat::heifers_culled_before_mating] = r.d[cat::heifers_first_calving] = r.d[cat::breeding_heifers_sold] =
            r.d[cat::pregnant_heifers_sold] = 0.0f;
        return;
    }
    // The day counts begin at agew because the time before it is already in the calf's cost, which
    // feed_cost_per_head adds.
    r.d[cat::heifers_culled_before_mating] = r.agehmat1 - r.agew;
    // heifers that all conceive leave none to fail, and a group of none no days
    r.d[cat::heifers_not_conceiving] =
        r.hmpf != 0.0f ? (r.phc1 * r.agehcmat1 + r.phc2 * r.agehcmat2 + r.phc3 * r.agehcmat3 + r.dayshc) - r.agew
                       : 0.0f;
    r.d[cat::heifers_first_calving] = r.agecal - r.agew;
    // A group without animals gets 0 days; otherwise an unset age of 0 would give a negative
    // count.
    r.d[cat::breeding_heifers_sold] = r.nphs > 0.0f ? r.anphse - r.agew : 0.0f;
    r.d[cat::pregnant_heifers_sold] = r.phs > 0.0f ? r.aphse - r.agew : 0.0f;
}

// The slot at from must hold its final value before the call, as later changes to it do not follow
// into the copies.
void copy(float* a, int from, std::initializer_list<int> to)
{
    for (int k : to)
        a[k] = a[from];
}

// Both ends are included, and nothing is copied when lo is above hi, as when CC equals the cow
// ration's own slot.
void copy_range(float* a, int from, int lo, int hi)
{
    for (int k = lo; k <= hi; ++k)
        a[k] = a[from];
}

void set_zero(float* a, std::initializer_list<int> at)
{
    for (int k : at)
        a[k] = 0.0f;
}

// Feed items given once per group of categories, copied from their slot.
void copy_feed_items(Record& r)
{
    // These flags keep a group's slots untouched when the group is not fattened, so its source
    // slot is not spread.
    const bool bulls = r.pbf == 1;
    const bool castrates = r.pcmf > 1e-6;
    const bool heifers = r.pff > 1e-6;
    const int CC = r.CC;
    auto fattened_bulls = [&](float* a) {
        copy(a, cat::fattened_bulls_slaughtered, {cat::fattened_bulls_culled, cat::fattened_bulls_died});
    };
    auto castrates_heifers = [&](float* a) {
        if (castrates)
            copy(a, cat::fattened_castrates_slaughtered,
                 {cat::fattened_castrates_culled, cat::fattened_castrates_died});
        if (heifers)
            copy(a, cat::fattened_heifers_slaughtered, {cat::fattened_heifers_culled, cat::fattened_heifers_died});
    };

    // Intensive items reach castrates and heifers only with feedlot 1; with feedlot 2 these groups
    // use the seasonal and finishing items instead.
    for (float* a : {r.edf, r.dryf, r.pdidf}) {
        if (bulls)
            fattened_bulls(a);
        if (r.feedlot == 1)
            castrates_heifers(a);
    }
    for (float* a : {r.edfx, r.dryfx, r.pdidfx})
        if (r.feedlot == 2)
            castrates_heifers(a);
    // Densities and dry-matter contents of the stable and pasture feeds. Heifers share the slot of
    // heifers_first_calving, calves that of female_calves_sold, and cows that of cow_ration.
    for (float* a : {r.edw, r.eds, r.dryw, r.drys, r.pdidw, r.pdids}) {
        if (r.feedlot == 2)
            castrates_heifers(a);
        copy(a, cat::heifers_first_calving,
             {cat::pregnant_heifers_sold, cat::breeding_heifers_sold, cat::purchased_females,
              cat::heifers_not_conceiving, cat::heifers_culled_before_mating, cat::rearing_heifers_lost});
        copy(a, cat::female_calves_sold, {cat::male_calves_sold, cat::calves_dead_weaning});
        copy_range(a, cat::cow_ration, cat::cow_ration + 1, CC);
    }
    for (float* a : {r.prw, r.prs}) {
        castrates_heifers(a);
        copy(a, cat::heifers_first_calving,
             {cat::rearing_heifers_lost, cat::heifers_culled_before_mating, cat::heifers_not_conceiving,
              cat::purchased_females, cat::unused_21, cat::breeding_heifers_sold, cat::pregnant_heifers_sold});
        copy(a, cat::female_calves_sold, {cat::male_calves_sold, cat::calves_dead_weaning});
        copy_range(a, cat::cow_ration, cat::cow_ration + 1, CC);
    }
    if (bulls)
        fattened_bulls(r.prf);
    castrates_heifers(r.prf);
    castrates_heifers(r.pras);
    // Amount and price of minerals go through the same copies, so the product formed in
    // minerals_and_water uses a matching pair.
    for (float* a : {r.min, r.prm}) {
        if (r.feedlot != 1)
            castrates_heifers(a);
        copy(a, cat::heifers_first_calving,
             {cat::rearing_heifers_lost, cat::heifers_culled_before_mating, cat::heifers_not_conceiving,
              cat::purchased_females, cat::unused_21, cat::breeding_heifers_sold, cat::pregnant_heifers_sold});
        copy_range(a, cat::cow_ration, cat::cow_ration + 1, CC);
        // With feedlot 1 the castrates and heifers carry no separate mineral cost: zero amount and
        // price make their costm 0.
        if (r.feedlot == 1)
            set_zero(a,
                     {cat::fattened_castrates_died, cat::fattened_heifers_died, cat::fattened_heifers_slaughtered,
                      cat::fattened_heifers_culled, cat::fattened_castrates_culled,
                      cat::fattened_castrates_slaughtered});
    }
    // Clears the amounts last, so that calves and fattened bulls get no mineral cost whatever
    // their slots held before.
    set_zero(r.min,
             {cat::calves_dead_calving, cat::calves_dead_48h, cat::calves_dead_weaning, cat::fattened_bulls_died,
              cat::female_calves_sold, cat::male_calves_sold, cat::fattened_bulls_slaughtered,
              cat::fattened_bulls_culled});
    set_zero(r.prm, {cat::fattened_bulls_died, cat::fattened_bulls_slaughtered, cat::fattened_bulls_culled});
    if (bulls)
        fattened_bulls(r.wat);
    castrates_heifers(r.wat);
    copy(r.wat, cat::heifers_first_calving,
         {cat::rearing_heifers_lost, cat::heifers_culled_before_mating, cat::heifers_not_conceiving,
          cat::purchased_females, cat::unused_21, cat::breeding_heifers_sold, cat::pregnant_heifers_sold});
    copy_range(r.wat, cat::cow_ration, cat::cow_ration + 1, CC);
    // No water is charged for the calves; it must stay after the copies so that nothing refills
    // these slots.
    set_zero(r.wat,
             {cat::calves_dead_calving, cat::calves_dead_48h, cat::calves_dead_weaning, cat::female_calves_sold,
              cat::male_calves_sold});
    // Residual intakes are copied for heifers and cows, and for castrates and heifers in feedlot
    // 2, but not for calves, whose slots are left as given.
    for (float* a : {r.rfis, r.rfiw}) {
        if (r.feedlot == 2)
            castrates_heifers(a);
        copy(a, cat::heifers_first_calving,
             {cat::pregnant_heifers_sold, cat::breeding_heifers_sold, cat::heifers_not_conceiving,
              cat::heifers_culled_before_mating, cat::rearing_heifers_lost});
        // category 20 has no slot of its own: without purchased females it has no intake
        a[cat::purchased_females] = r.l1[cat::purchased_females] > 1e-6 ? a[cat::heifers_first_calving] : 0.0f;
        copy_range(a, cat::cow_ration, cat::cow_ration + 1, CC);
    }
    if (r.pbf > 1e-6 && (r.feedlot == 1 || r.feedlot == 2))
        fattened_bulls(r.rfi);
    if (r.feedlot == 1)
        castrates_heifers(r.rfi);
}

// Needs the days from days_per_head and the copied amounts and prices. For example, 200 days at
// 0.05 per day and a price of 0.8 cost 8 per head.
void minerals_and_water(Record& r)
{
    for (int k = cat::calves_dead_weaning; k <= r.CC; ++k) {
        // The test bulls are costed in test_bulls, with their own days.
        if (k == cat::test_bulls_selected || k == cat::test_bulls_rejected)
            continue;
        r.costm[k] = r.d[k] * r.min[k] * r.prm[k];
        r.costwt[k] = r.d[k] * r.wat[k] * r.prwt;
    }
}

// Stable and pasture days per head. The calves' days come from their own part
// of the stage, the cows' pasture days and the stable days of category 18 from
// theirs; the rest are formed here from the stretch days, afresh in each pass.
void season_days(Record& r)
{
    const int CC = r.CC, GG = r.GG;
    // The skipped categories arrive with days that are still needed below; clearing them would
    // make set_days fall back on the stretch sums.
    for (int k = 1; k <= cat::last_young_stock; ++k) {
        if (k == cat::calves_dead_weaning || k == cat::female_calves_sold || k == cat::male_calves_sold ||
            k == cat::heifers_culled_before_mating)
            continue;
        r.ds[k] = r.dw[k] = 0.0f;
    }
    // A given value wins, and one below 1e-7 gives way to the sum of the stretches. Passing 0
    // therefore forces the sum.
    auto set_days = [&](int k, float ds_set, float dw_set, float dw_sum) {
        r.ds[k] = ds_set < 1e-7 ? r.ds0[k] + r.ds1[k] + r.ds2[k] + r.ds3[k] : ds_set;
        r.dw[k] = dw_set < 1e-7 ? dw_sum : dw_set;
    };
    auto stretch_dw = [&](int k) { return r.dw1[k] + r.dw2[k] + r.dw3[k] + r.dw4[k]; };
    for (int k : {cat::calves_dead_weaning, cat::female_calves_sold, cat::male_calves_sold})
        set_days(k, r.ds[k], r.dw[k], stretch_dw(k));
    set_days(cat::heifers_culled_before_mating, 0.0f, r.dw[cat::heifers_culled_before_mating],
             stretch_dw(cat::heifers_culled_before_mating));
    // Cows keep their given pasture days, while their stable days are always formed from dwl and
    // dwd.
    for (int k = cat::first_cow_state; k <= CC; ++k)
        set_days(k, r.ds[k], 0.0f, r.dwl[k] + r.dwd[k]);
    // Slots above CC hold subgroups of the heifers. They must be filled before the weighted means
    // below read them.
    for (int k = CC + 1; k <= GG; ++k)
        set_days(k, 0.0f, 0.0f, stretch_dw(k));

    // One third of the days in the stable and the rest on pasture, so 90 days split into 30 and
    // 60. Subtracting keeps the two parts adding up to the whole.
    r.dw[cat::rearing_heifers_lost] = r.d[cat::rearing_heifers_lost] / 3.0f;
    r.ds[cat::rearing_heifers_lost] = r.d[cat::rearing_heifers_lost] - r.dw[cat::rearing_heifers_lost];
    // This slot lends its days to the breeding bull: breeding_bull reads them for its stable and
    // pasture rations.
    r.ds[cat::test_bulls_selected] = r.dw[cat::test_bulls_selected] = 0.5f * r.dbb;
    if (r.l1[cat::purchased_females] > 1e-8)
        r.ds[cat::purchased_females] = r.dw[cat::purchased_females] = 0.5f * r.d[cat::purchased_females];
    if (r.prodsys == 3) {
        r.ds[cat::heifers_not_conceiving] = r.dw[cat::heifers_not_conceiving] = 0.5f * r.d[cat::heifers_not_conceiving];
    } else {
        // The same shares weight stable and pasture days. With phc1 to phc3 at 0.5, 0.3 and 0.2
        // and subgroup days of 100, 120 and 150, heifers_not_conceiving gets 50 + 36 + 30 = 116.
        for (float* a : {r.dw, r.ds}) {
            a[cat::heifers_not_conceiving] = r.phc1 * a[CC + 1] + r.phc2 * a[CC + 2] + r.phc3 * a[CC + 3];
            a[cat::heifers_first_calving] = r.php1 * a[CC + 4] + r.php2 * a[CC + 5] + r.php3 * a[CC + 6];
            a[cat::breeding_heifers_sold] = r.nphsold1 * a[CC + 7] + r.nphsold2 * a[CC + 8];
            a[cat::pregnant_heifers_sold] = static_cast<float>(r.phmat1 * a[CC + 9] + r.phmat2 * a[CC + 10]);
        }
    }
    // Runs after the general split because it replaces the days formed there for these groups.
    if (r.feedlot == 2) {
        if (r.pff > 1e-6) {
            r.ds[cat::fattened_heifers_slaughtered] = r.dsx;
            r.dw[cat::fattened_heifers_slaughtered] = r.dw[cat::fattened_heifers_culled] =
                r.dw[cat::fattened_heifers_died] = r.dwx;
        }
        if (r.pcmf > 1e-6) {
            r.ds[cat::fattened_castrates_slaughtered] = r.dsx;
            r.dw[cat::fattened_castrates_slaughtered] = r.dw[cat::fattened_castrates_culled] =
                r.dw[cat::fattened_castrates_died] = r.dwx;
        }
    }
}

// A plain scan, enough for the handful of categories in each list.
bool in(int k, std::initializer_list<int> set)
{
    for (int s : set)
        if (k == s)
            return true;
    return false;
}

// Categories fed the stable and pasture rations.
bool has_seasonal_rations(const Record& r, int k)
{
    // With feedlot 2 only the bulls are shut out here. Otherwise the two range tests shut out all
    // categories between their ends, so they depend on the numeric order of the category
    // constants.
    if (r.feedlot == 2) {
        if (in(k,
               {cat::fattened_bulls_died, cat::test_bulls_selected, cat::test_bulls_rejected,
                cat::fattened_bulls_slaughtered, cat::fattened_bulls_culled}))
            return false;
    } else if ((k >= cat::fattened_bulls_died && k <= cat::fattened_heifers_died) ||
               (k >= cat::test_bulls_selected && k <= cat::fattened_castrates_slaughtered)) {
        return false;
    }
    // A group with no share gets no ration even where feedlot 2 would allow one.
    if (r.pcmf < 1e-6 &&
        in(k, {cat::fattened_castrates_died, cat::fattened_castrates_culled, cat::fattened_castrates_slaughtered}))
        return false;
    if (r.pff < 1e-6 &&
        in(k, {cat::fattened_heifers_died, cat::fattened_heifers_slaughtered, cat::fattened_heifers_culled}))
        return false;
    return true;
}

// Bulls are tested before feedlot, so they get the fattening ration under feedlot 2 as well. For
// castrates and heifers feedlot 2 rules it out, which keeps them from being fed both ways.
bool has_fattening_ration(const Record& r, int k)
{
    if (r.pbf == 1 && in(k, {cat::fattened_bulls_died, cat::fattened_bulls_slaughtered, cat::fattened_bulls_culled}))
        return true;
    if (r.feedlot == 2)
        return false;
    // The negated test mirrors the one in has_seasonal_rations, so a share of exactly 1e-6 counts
    // as present in both.
    if (!(r.pcmf < 1e-6) &&
        in(k, {cat::fattened_castrates_died, cat::fattened_castrates_culled, cat::fattened_castrates_slaughtered}))
        return true;
    if (!(r.pff < 1e-6) &&
        in(k, {cat::fattened_heifers_died, cat::fattened_heifers_slaughtered, cat::fattened_heifers_culled}))
        return true;
    return false;
}

// Categories passed over keep the zeros of clear_results. Stable, pasture and fattening feeds each
// bring their own loss factor: kfw, kfpa and kff.
void rations(Record& r)
{
    for (int k = 1; k <= r.CC; ++k) {
        if (!has_seasonal_rations(r, k))
            continue;
        store(r, stable_f, k,
              ration({r.edw[k], r.pdidw[k], r.dryw[k], r.new_[k], r.pdiw[k], r.dw[k], r.rfiw[k], r.prw[k], r.kfw},
                     r.feedcost, plain_rule));
        store(r, pasture_f, k,
              ration({r.eds[k], r.pdids[k], r.drys[k], r.nes[k], r.pdis[k], r.ds[k], r.rfis[k], r.prs[k], r.kfpa},
                     r.feedcost, plain_rule));
    }
    for (int k = cat::fattened_bulls_died; k <= cat::fattened_castrates_slaughtered; ++k) {
        if (!has_fattening_ration(r, k))
            continue;
        store(r, fattening_f, k,
              ration({r.edf[k], r.pdidf[k], r.dryf[k], r.ne[k], r.pdi[k], r.d[k], r.rfi[k], r.prf[k], r.kff},
                     r.feedcost, plain_rule));
    }
    if (r.feedlot != 2)
        return;
    // Days and residual intake are passed in because they are single values per group, not arrays
    // by category. Only the slaughtered animals get this ration, so costfas stays 0 for the culled
    // and the dead.
    auto finishing = [&](int k, float days, float rfi) {
        store(r, finishing_f, k,
              ration({r.edfx[k], r.pdidfx[k], r.dryfx[k], r.neas[k], r.pdias[k], days, rfi, r.pras[k], r.kfw},
                     r.feedcost, finishing_rule));
    };
    if (r.pcmf > 1e-6)
        finishing(cat::fattened_castrates_slaughtered, r.dasc, r.rfisc);
    if (r.pff > 1e-6)
        finishing(cat::fattened_heifers_slaughtered, r.dasf, r.rfisf);
}

// Feed cost per head; fattened animals carry the cost of the calf they were.
void feed_cost_per_head(Record& r)
{
    // The brackets here and below fix the order of the float additions; regrouping them may change
    // the last digits.
    auto own = [&](int k) { return r.costm[k] + ((r.costfw[k] + r.costfs[k]) + r.costwt[k]); };
    // The calf's costf must be final before this is called. A calf cost of 100 with feed 300,
    // water 10 and minerals 5 gives 415.
    auto intensive = [&](int calf, int k) { return r.costf[calf] + ((r.costff[k] + r.costwt[k]) + r.costm[k]); };
    auto extensive = [&](int calf, int k) {
        return r.costf[calf] + ((r.costwt[k] + ((r.costfw[k] + r.costfs[k]) + r.costfas[k])) + r.costm[k]);
    };
    // Calves come first because fattened animals and rearing heifers add these sums to their own.
    for (int k : {cat::calves_dead_calving, cat::calves_dead_48h, cat::calves_dead_weaning, cat::female_calves_sold,
                  cat::male_calves_sold})
        r.costf[k] = own(k);
    for (int k = cat::first_cow_state; k <= r.CC; ++k)
        r.costf[k] = own(k);
    if (r.pbf == 1)
        for (int k : {cat::fattened_bulls_died, cat::fattened_bulls_slaughtered, cat::fattened_bulls_culled})
            r.costf[k] = intensive(cat::male_calves_sold, k);
    // castrates come from the male calves (9), fattened heifers from the female calves (8)
    auto fattened = [&](int calf, std::initializer_list<int> group) {
        // With a feedlot value other than 1 or 2 the group's costf keeps its 0.
        for (int k : group) {
            if (r.feedlot == 1)
                r.costf[k] = intensive(calf, k);
            else if (r.feedlot == 2)
                r.costf[k] = extensive(calf, k);
        }
    };
    if (r.pcmf > 1e-6)
        fattened(cat::male_calves_sold,
                 {cat::fattened_castrates_died, cat::fattened_castrates_culled, cat::fattened_castrates_slaughtered});
    if (r.pff > 1e-6)
        fattened(cat::female_calves_sold,
                 {cat::fattened_heifers_died, cat::fattened_heifers_slaughtered, cat::fattened_heifers_culled});
    // Purchased animals start without the cost of a calf reared on the farm.
    r.costf[cat::purchased_females] = own(cat::purchased_females);
    if (r.prodsys != 3) {
        for (int k : {cat::rearing_heifers_lost, cat::heifers_culled_before_mating, cat::heifers_not_conceiving,
                      cat::heifers_first_calving, cat::breeding_heifers_sold, cat::pregnant_heifers_sold})
            r.costf[k] = r.costf[cat::female_calves_sold] + (((r.costfw[k] + r.costfs[k]) + r.costwt[k]) + r.costm[k]);
    } else {
        for (int k : {cat::rearing_heifers_lost, cat::heifers_culled_before_mating, cat::heifers_not_conceiving,
                      cat::heifers_first_calving, cat::breeding_heifers_sold, cat::pregnant_heifers_sold})
            r.costf[k] = 0.0f;
        // Only this group can carry a cost in production system 3, and then without a calf's cost
        // on top.
        if (r.dprfrep == 0.0f)
            r.costf[cat::heifers_not_conceiving] = own(cat::heifers_not_conceiving);
    }
}

// The breeding bull, its items in slot 10, over its whole use.
void breeding_bull(Record& r)
{
    // Feed items and days come from the slot of the selected test bulls, but the requirements
    // nebbw and pdibbw are the breeding bull's own. The days are those season_days formed from
    // dbb.
    store(r, bull_stable_f,
          ration({r.edw[cat::test_bulls_selected], r.pdidw[cat::test_bulls_selected], r.dryw[cat::test_bulls_selected],
                  r.nebbw, r.pdibbw, r.dw[cat::test_bulls_selected], r.rfiw[cat::test_bulls_selected],
                  r.prw[cat::test_bulls_selected], r.kfw},
                 r.feedcost, bull_rule));
    store(r, bull_pasture_f,
          ration({r.eds[cat::test_bulls_selected], r.pdids[cat::test_bulls_selected], r.drys[cat::test_bulls_selected],
                  r.nebbs, r.pdibbs, r.ds[cat::test_bulls_selected], r.rfis[cat::test_bulls_selected],
                  r.prs[cat::test_bulls_selected], r.kfpa},
                 r.feedcost, bull_pasture_rule));
    // Water and minerals run over this span of ages, not over the ration days, so use and dbb are
    // separate inputs.
    const float use = r.agebbcull - r.agebbse;
    r.costwtbb = use * r.wat[cat::test_bulls_selected] * r.prwt;
    r.costmbb = use * r.min[cat::test_bulls_selected] * r.prm[cat::test_bulls_selected];
    r.costfbb = ((r.costfbbw + r.costfbbs) + r.costwtbb) + r.costmbb;
}

// Young bulls of the performance test (production system 1): selected bulls
// (category 10) up to sale, rejected bulls (category 11) up to the test's end.
void test_bulls(Record& r)
{
    if (r.prodsys != 1) {
        // Days are not among the fields that clear_results resets, so they are zeroed here; the
        // costs of both groups are already 0.
        r.d[cat::test_bulls_rejected] = 0.0f;
        return;
    }
    r.d[cat::test_bulls_rejected] = r.agebbt - r.agew;
    for (float* a : {r.edw, r.eds, r.dryw, r.drys, r.pdidw, r.pdids, r.min, r.prm})
        copy(a, cat::test_bulls_selected, {cat::test_bulls_rejected});
    // Three rations follow each other in time: before, during and after the test. The one during
    // the test takes the loss factor kff, the other two kfw.
    store(r, before_test_f,
          ration({r.edtb, r.pdidtb, r.drytb, r.nebt, r.pditb, r.dst, r.rfitb, r.prtb, r.kfw}, r.feedcost, bull_rule));
    store(r, in_test_f,
          ration({r.edt, r.pdidt, r.dryt, r.net, r.pdit, r.dt, r.rfit, r.prt, r.kff}, r.feedcost, bull_rule));
    store(r, after_test_f,
          ration({r.edtse, r.pdidtse, r.drytse, r.netse, r.pditse, r.dtse, r.rfits, r.prtse, r.kfw}, r.feedcost,
                 bull_rule));
    r.costwt[cat::test_bulls_selected] = (r.agebbse - r.agew) * r.wat[cat::test_bulls_selected] * r.prwt;
    r.costm[cat::test_bulls_selected] = 0.0f;
    // Selected bulls bear all three rations on top of the male calf's cost, so feed_cost_per_head
    // must have run.
    r.costf[cat::test_bulls_selected] = r.costf[cat::male_calves_sold] +
        ((r.costwt[cat::test_bulls_selected] + ((r.costftb + r.costft) + r.costftse)) +
         r.costm[cat::test_bulls_selected]);
    // Reads the water amount of the selected bulls because wat is not among the items copied
    // above.
    r.costwt[cat::test_bulls_rejected] = r.d[cat::test_bulls_rejected] * r.wat[cat::test_bulls_selected] * r.prwt;
    r.costm[cat::test_bulls_rejected] = 0.0f;
    // Rejected bulls leave at the end of the test, so the ration after it is not in their sum.
    r.costf[cat::test_bulls_rejected] = r.costf[cat::male_calves_sold] +
        (((r.costftb + r.costft) + r.costwt[cat::test_bulls_rejected]) + r.costm[cat::test_bulls_rejected]);
}

} // namespace

// The order of the calls matters: days and copied items feed minerals, season days and rations,
// and these feed the sums per head. The test bulls come last because they build on the male calf's
// finished cost.
void feed_costs(Record& r)
{
    clear_results(r);
    whole_requirements(r);
    days_per_head(r);
    copy_feed_items(r);
    minerals_and_water(r);
    season_days(r);
    rations(r);
    feed_cost_per_head(r);
    breeding_bull(r);
    test_bulls(r);
}

} // namespace kaldu
