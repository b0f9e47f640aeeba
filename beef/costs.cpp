/*
 * Builds the cost per head of each category from its parts (fixed, housing, veterinary and other
 * cost, plus the feed cost the record already holds), then the totals per cow and year. costs()
 * clears the parts, works out the price of a mating, and lets later groups reuse that price and
 * the housing of earlier groups, so its blocks depend on their order. The parts are added into
 * cost[] after that, and the cow states are weighted by l1 into the yearly sums. Everything passes
 * through the one Record, whose feed costs, days and herd shares must be filled beforehand.
 */
#include "costs.h"

#include <initializer_list>

#include "categories.h"

namespace kaldu {

namespace {

// Housing cost of D stable days with straw s and dung g per day.
float housing(const Record& r, float days, float s, float g)
{
    // Dung is credited at its price, so the result falls below 0 when the dung is worth more than
    // the straw. With 200 days, s 3, prst 0.1, g 10 and prdg 0.02 it is 200 * (0.3 - 0.2) = 20.
    return days * (s * r.prst - g * r.prdg);
}

// Fixed, housing and veterinary costs of a fattening group member.
void fattened(Record& r, int k)
{
    // feedlot picks the set of rates; with a value other than 1 or 2 the member keeps the zeros
    // that costs() has just stored.
    if (r.feedlot == 1) {
        r.costh[k] = housing(r, r.d[k], r.strawfi, r.dungfi);
        r.costfix[k] = r.d[k] * r.fixcfi;
        r.costvet[k] = r.costvfi;
    } else if (r.feedlot == 2) {
        // Stable days are dwx alone, longer by dasc or dasf for the slaughtered groups: dwx 180
        // and dasc 60 give 240. The fixed cost below still runs over the whole of d[k].
        r.dcostw[k] = r.dwx;
        if (k == cat::fattened_castrates_slaughtered)
            r.dcostw[k] = r.dwx + r.dasc;
        if (k == cat::fattened_heifers_slaughtered)
            r.dcostw[k] = r.dwx + r.dasf;
        r.costh[k] = housing(r, r.dcostw[k], r.strawfx, r.dungfx);
        r.costfix[k] = r.d[k] * r.fixcfx;
        r.costvet[k] = r.costvfx;
    }
}

} // namespace

// Unlike the category arrays, costimc and costimh are not cleared at the start: they keep their
// earlier value when insc or insh is neither 1 nor 2.
void costs(Record& r)
{
    const int LL = r.LL, CC = r.CC;

    // Stays 0 unless insc is 1, so no share of an earlier pass is left in the record.
    r.aic = 0.0f;
    if (r.insc == 1)
        for (int c = 1; c <= LL - 1; ++c) {
            int i = c - 1;
            // The two groups of mated cows have their own shares. With cmat 0.9, dysmat 0.1,
            // pinmatnd 0.5 and pinmatd 0.2 this is 0.5 * 0.8 + 0.1 * 0.2 = 0.42, which an l4 of
            // 0.25 turns into 0.105 of aic.
            float share = r.pinmatnd[i] * (r.cmat[i] - r.dysmat[i]) + r.dysmat[i] * r.pinmatd[i];
            r.aic = static_cast<float>(r.aic + share * r.l4[i]);
        }

    // The stable days charged are cleared with the components: a category
    // costed in an earlier pass but not in this one has none of them.
    for (int k = 0; k <= CC; ++k)
        r.costfix[k] = r.costo[k] = r.costh[k] = r.costvet[k] = r.dcostw[k] = 0.0f;

    // Fattened animals: the died ones carry the cost of a dead animal.
    if (static_cast<double>(r.pcmf) > 1e-6) {
        // Set outside fattened(), which leaves costo alone; the culled and slaughtered groups keep
        // their 0.
        r.costo[cat::fattened_castrates_died] = r.costdf;
        for (int k :
             {cat::fattened_castrates_died, cat::fattened_castrates_culled, cat::fattened_castrates_slaughtered})
            fattened(r, k);
    }
    if (static_cast<double>(r.pff) > 1e-6) {
        r.costo[cat::fattened_heifers_died] = r.costdf;
        for (int k : {cat::fattened_heifers_died, cat::fattened_heifers_slaughtered, cat::fattened_heifers_culled})
            fattened(r, k);
    }
    if (r.pbf == 1) {
        r.costo[cat::fattened_bulls_died] = r.costdf;
        // The bulls do not go through fattened(): they take the rates used there for feedlot 1,
        // whatever feedlot is.
        r.costvet[cat::fattened_bulls_died] = r.costvet[cat::fattened_bulls_slaughtered] =
            r.costvet[cat::fattened_bulls_culled] = r.costvfi;
        for (int k : {cat::fattened_bulls_died, cat::fattened_bulls_slaughtered, cat::fattened_bulls_culled}) {
            r.costh[k] = housing(r, r.d[k], r.strawfi, r.dungfi);
            r.costfix[k] = r.d[k] * r.fixcfi;
        }
    }

    // Breeding bulls and the mating cost of the cows.
    r.costhbb = (r.strawbb * r.prst - r.dungbb * r.prdg) * r.lifebb * r.dwx;
    r.costvbbt = r.costvbb * r.lifebb;
    r.fixcbbt = r.fixcbb * r.lifebb * r.lghrcyc;
    r.costbb = ((r.costfbb + r.costhbb) + r.costvbbt) + r.fixcbbt;
    r.costbb = r.costbb - (r.mwb * r.dresb * r.prbbcull) / r.lifebb;
    // Spreads price and upkeep over the matings of a bull's life, so cowb and lifebb must not be
    // 0. With prbb 3000, costbb 1500, cowb 30 and lifebb 3 it is 4500 / 90 = 50.
    r.costi = (r.prbb + r.costbb) / (r.cowb * r.lifebb);
    // With insc 1 the two ways of mating are mixed by aic: costi 50, aic 0.4, nr 1.5, prair 10 and
    // prai 20 give 0.6 * 50 + 35 * 0.4 = 44.
    if (r.insc == 1)
        r.costimc = (1 - r.aic) * r.costi + (r.nr * r.prair + r.prai) * r.aic;
    else if (r.insc == 2)
        r.costimc = r.costi;

    using namespace cat::fate;
    const int cows = cat::cow_template;
    // The last cycle is left out, as cows of that cycle are not carried on as pregnant.
    for (int c = 0; c < LL - 1; ++c) {
        int k = cat::cow_state(c, pregnant);
        r.dcostw[k] = r.dw1[k] + r.dw2[k];
        r.costh[k] = housing(r, r.dcostw[k], r.straw[cows], r.dung[cows]);
        r.costvet[k] = r.costv[cows];
        r.costo[k] = r.costimc;
        r.costfix[k] = r.fixcc * r.lghrcyc;
    }
    for (int c = 0; c < LL; ++c) {
        // Both leave during the cycle and bear half the veterinary and fixed cost, but the full
        // mating cost; a lost cow adds costdc.
        for (int m : {lost, culled}) {
            int k = cat::cow_state(c, m);
            r.dcostw[k] = r.dw1[k] + r.dw2[k];
            r.costh[k] = housing(r, r.dcostw[k], r.straw[cows], r.dung[cows]);
            r.costvet[k] = r.costv[cows] / 2;
            r.costo[k] = m == lost ? r.costimc + r.costdc : r.costimc;
            r.costfix[k] = r.fixcc * r.lghrcyc / 2;
        }
        // housing as a culled cow of the first cycle
        int k = cat::cow_state(c, culled_open);
        // Cycle 0 has its culled state costed by the inner loop just above, so the value is ready
        // for each c, the first included.
        r.costh[k] = r.costh[cat::cow_state(0, culled)];
        r.costvet[k] = r.costv[cows];
        r.costo[k] = r.costimc;
        r.costfix[k] = r.fixcc * r.agew;
    }
    // kept open: housing and fixed cost of a pregnant cow of the first cycle
    for (int c = 0; c < LL - 1; ++c) {
        // Needs the pregnant state of cycle 0 from the first cow loop. With LL 1 neither loop
        // runs, so nothing unset is read.
        int k = cat::cow_state(c, kept_open);
        r.costh[k] = r.costh[cat::cow_state(0, pregnant)];
        r.costfix[k] = r.costfix[cat::cow_state(0, pregnant)];
        r.costvet[k] = r.costv[cows] / 2;
        r.costo[k] = r.costimc;
    }

    // Test bulls.
    if (r.prodsys == 1) {
        // Formed here because the housing and the fixed cost below read it back; the days of the
        // rejected bulls are taken as they stand in the record.
        r.d[cat::test_bulls_selected] = r.agebbse - r.agebbst;
        r.costh[cat::test_bulls_selected] = housing(r, r.d[cat::test_bulls_selected], r.straw[cat::test_bulls_selected],
                                                    r.dung[cat::test_bulls_selected]);
        r.costvet[cat::test_bulls_selected] = r.costv[cat::test_bulls_selected];
        r.costfix[cat::test_bulls_selected] = r.d[cat::test_bulls_selected] * r.fixcbt;
        r.costh[cat::test_bulls_rejected] = housing(r, r.d[cat::test_bulls_rejected], r.straw[cat::test_bulls_selected],
                                                    r.dung[cat::test_bulls_selected]);
        r.costvet[cat::test_bulls_rejected] = r.costv[cat::test_bulls_selected] / 2;
        r.costfix[cat::test_bulls_rejected] = r.d[cat::test_bulls_rejected] * r.fixcbt;
    }

    // Mating cost of a heifer.
    if (r.prodsys <= 2 || r.dprfrep == 0.0f) {
        // Uses the same costi per natural mating as the cows, so the bull costs must be worked out
        // first.
        if (r.insh == 1)
            r.costimh = (1 - r.aih) * r.costi + (r.nr * r.prair + r.prai) * r.aih;
        else if (r.insh == 2)
            r.costimh = r.costi;
    }

    // Indices past CC hold the heifer sub-groups, which lend their stable days here but get no
    // cost of their own.
    const int C4 = CC + 4, C5 = CC + 5, C6 = CC + 6, C1 = CC + 1, C7 = CC + 7, C8 = CC + 8;
    // Heifer groups share the straw and dung rates of the first-calving heifers and differ in
    // their days alone.
    auto h22 = [&r](float days) {
        return housing(r, days, r.straw[cat::heifers_first_calving], r.dung[cat::heifers_first_calving]);
    };
    if (r.prodsys <= 2) {
        // Mean over the three calving groups, each later one with a further stretch of days.
        // Shares 0.6, 0.3 and 0.1 with 300, 320 and 340 days give 180 + 96 + 34 = 310.
        r.dcostw[cat::heifers_first_calving] = r.php1 * (r.dw1[C4] + r.dw2[C4]) +
            r.php2 * (r.dw1[C5] + r.dw2[C5] + r.dw3[C5]) + r.php3 * (r.dw1[C6] + r.dw2[C6] + r.dw3[C6] + r.dw4[C6]);
        r.d[cat::heifers_first_calving] = r.agecal - r.agew;
        r.costh[cat::heifers_first_calving] = h22(r.dcostw[cat::heifers_first_calving]);
        r.costvet[cat::heifers_first_calving] = r.costv[cat::heifers_first_calving];
        r.costo[cat::heifers_first_calving] = r.costimh;
        r.costfix[cat::heifers_first_calving] = r.d[cat::heifers_first_calving] * r.fixcrh;

        r.dcostw[cat::heifers_culled_before_mating] = r.dw[cat::heifers_culled_before_mating];
        r.costh[cat::heifers_culled_before_mating] = h22(r.dcostw[cat::heifers_culled_before_mating]);
        r.costvet[cat::heifers_culled_before_mating] = r.costv[cat::heifers_first_calving] / 2;
        r.costfix[cat::heifers_culled_before_mating] = r.d[cat::heifers_culled_before_mating] * r.fixcrh;

        r.dcostw[cat::breeding_heifers_sold] =
            static_cast<float>(r.phmat1 * r.dw1[C7] + r.phmat2 * (r.dw1[C7] + r.dw2[C8]));
        r.costh[cat::breeding_heifers_sold] = h22(r.dcostw[cat::breeding_heifers_sold]);
        r.costvet[cat::breeding_heifers_sold] = r.costv[cat::heifers_first_calving];
        r.costfix[cat::breeding_heifers_sold] = r.d[cat::breeding_heifers_sold] * r.fixcrh;

        r.dcostw[cat::pregnant_heifers_sold] =
            static_cast<float>(r.phmat1 * r.dw1[C1] + r.phmat2 * (r.dw1[C1] + r.dw2[C4]));
        r.costh[cat::pregnant_heifers_sold] = h22(r.dcostw[cat::pregnant_heifers_sold]);
        r.costvet[cat::pregnant_heifers_sold] = r.costv[cat::heifers_first_calving] / 2;
        r.costo[cat::pregnant_heifers_sold] = r.costimh;
        r.costfix[cat::pregnant_heifers_sold] = r.d[cat::pregnant_heifers_sold] * r.fixcrh;

        // Copied from the pregnant heifers sold, so that group has to be costed first.
        r.costh[cat::heifers_not_conceiving] = r.costh[cat::pregnant_heifers_sold];
        r.costvet[cat::heifers_not_conceiving] = r.costv[cat::heifers_first_calving] / 2;
        r.costo[cat::heifers_not_conceiving] = r.costimh;
        r.costfix[cat::heifers_not_conceiving] = r.d[cat::heifers_not_conceiving] * r.fixcrh;

        // A lost heifer is taken to have used half the stable days, and below half the mating
        // cost, of one that calves.
        r.dcostw[cat::rearing_heifers_lost] = r.dcostw[cat::heifers_first_calving] / 2;
        r.costh[cat::rearing_heifers_lost] = h22(r.dcostw[cat::rearing_heifers_lost]);
        r.costvet[cat::rearing_heifers_lost] = r.costv[cat::heifers_first_calving] / 2;
        r.costo[cat::rearing_heifers_lost] = r.costdf + 0.5f * r.costimh;
        r.costfix[cat::rearing_heifers_lost] = r.d[cat::rearing_heifers_lost] * r.fixcrh;
    }

    // Purchased females.
    if (r.prodsys == 3) {
        r.dcostw[cat::purchased_females] = r.d[cat::purchased_females] / 2;
        r.costh[cat::purchased_females] = h22(r.dcostw[cat::purchased_females]);
        // Veterinary cost in proportion to the time kept: 60 days out of a rearing span of 600
        // carry a tenth of it. agecal must differ from agew.
        r.costvet[cat::purchased_females] =
            r.d[cat::purchased_females] * r.costv[cat::heifers_first_calving] / (r.agecal - r.agew);
        // The purchase price, prrep times wfrep, is booked as part of the fixed cost.
        r.costfix[cat::purchased_females] = r.prrep * r.wfrep + r.d[cat::purchased_females] * r.fixcrh;
        // With dprfrep 0 the mating is paid for after purchase, and those that fail to conceive
        // carry the purchase price too.
        if (r.dprfrep == 0.0f) {
            r.costo[cat::purchased_females] = r.costo[cat::heifers_not_conceiving] = r.costimh;
            r.dcostw[cat::heifers_not_conceiving] = r.d[cat::heifers_not_conceiving] / 2;
            r.costh[cat::heifers_not_conceiving] = h22(r.dcostw[cat::heifers_not_conceiving]);
            r.costvet[cat::heifers_not_conceiving] =
                r.d[cat::heifers_not_conceiving] * r.costv[cat::heifers_first_calving] / (r.agecal - r.agew);
            r.costfix[cat::heifers_not_conceiving] = r.prrep * r.wfrep + r.d[cat::heifers_not_conceiving] * r.fixcrh;
        }
    } else if (r.Nfcw < r.Nfrp) {
        // Own heifers fall short of the replacements needed; the bought ones take the stable days
        // worked out above for the first-calving heifers.
        r.dcostw[cat::purchased_females] = r.dcostw[cat::heifers_first_calving];
        r.costvet[cat::purchased_females] = r.costv[cat::heifers_first_calving] / 3;
        r.costh[cat::purchased_females] = h22(r.dcostw[cat::purchased_females]);
        r.costfix[cat::purchased_females] = r.prrep * r.wfrep + r.d[cat::purchased_females] * r.fixcrh;
    }

    // Total per head of the categories present. A category that this pass
    // does not cost has no cost in it, whatever an earlier pass gave it.
    for (int k = 1; k <= CC; ++k) {
        // Cleared before the tests, so that each continue leaves a 0 behind.
        r.cost[k] = 0.0f;
        if (r.pbf == 0 &&
            (k == cat::fattened_bulls_died || k == cat::fattened_bulls_slaughtered || k == cat::fattened_bulls_culled))
            continue;
        if (static_cast<double>(r.pcmf) < 1e-6 &&
            (k == cat::fattened_castrates_died || k == cat::fattened_castrates_culled ||
             k == cat::fattened_castrates_slaughtered))
            continue;
        if (static_cast<double>(r.pff) < 1e-6 &&
            (k == cat::fattened_heifers_died || k == cat::fattened_heifers_slaughtered ||
             k == cat::fattened_heifers_culled))
            continue;
        // Categories with practically no animals stay at 0, but the two groups of calves sold are
        // costed even then.
        if (static_cast<double>(r.l1[k]) > 1e-6 || k == cat::female_calves_sold || k == cat::male_calves_sold)
            r.cost[k] = r.costfix[k] + (((r.costf[k] + r.costh[k]) + r.costvet[k]) + r.costo[k]);
    }

    // Difficult calving: calvings per class and their labour and veterinary cost.
    r.dysscoreav = 0.0f;
    r.costdysc = 0.0f;
    for (int j = 0; j < r.DD; ++j) {
        // Mean of the rates for the two calf groups, weighted by l3: an l3 of 1 with 0.2 and 0.1
        // adds 0.15.
        r.dysscore[j] = 0.0f;
        for (int c = 0; c < LL; ++c)
            r.dysscore[j] = static_cast<float>(r.dysscore[j] + r.l3[c] * (r.dysmm[j][c] + r.dysff[j][c]) * 0.5);
        // Class j counts as score j + 1, so classes of 0.7, 0.2 and 0.1 average 0.7 + 0.4 + 0.3 =
        // 1.4.
        r.dysscoreav = r.dysscoreav + (j + 1) * r.dysscore[j];
    }
    for (int j = 0; j < r.DD; ++j)
        r.costdysc = r.costdysc + (r.labdys[j] * r.costlab + r.vetdys[j]) * r.dysscore[j];
    r.costdys = static_cast<float>(r.costdysc * r.Ncal);

    // Per cow and year over the cow states.
    r.costvetc = r.costhc = r.costoc = r.costfixc = r.costfc = r.costc = 0.0f;
    // The upper rows up to CC are the cow states; l1 weights each cost per head by the animals in
    // that state.
    for (int k = cat::first_cow_state; k <= CC; ++k) {
        r.costvetc = r.costvetc + r.l1[k] * r.costvet[k];
        r.costhc = r.costhc + r.l1[k] * r.costh[k];
        r.costoc = r.costoc + r.l1[k] * r.costo[k];
        r.costfixc = r.costfixc + r.l1[k] * r.costfix[k];
        r.costfc = r.costfc + r.l1[k] * r.costf[k];
        r.costc = r.costc + r.l1[k] * r.cost[k];
    }
    // Enters the total alone, so costc is not just the sum of the five component totals above.
    r.costc = r.costc + r.costdys;
}

} // namespace kaldu
