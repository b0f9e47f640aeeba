#include "animal_numbers.h"

#include <cmath>

#include "calendar.h"
#include "categories.h"
#include "messages.h"
#include "seasons.h"
#include "traits.h"

namespace kaldu {

namespace {

// Calves dead at calving (category 1) and within 48 hours (category 2), by
// sex; in the passes that move the calf losses, the moved total is split in
// the proportions of the base run. The restore pass of that block, with the
// base value back, counts them from the rates as the base run did: the split
// of the restored total would differ from them in the last bits.
void calf_losses(Record& r)
{
    const bool moved = r.trait == traits::calf_losses_48h && r.calfloss != r.tvm;

    r.dysav = 0.0f;
    for (int c = 0; c < r.LL; ++c)
        r.dysav = static_cast<float>(r.dysav + r.l3[c] * r.dys[c]);

    r.l1[cat::calves_dead_calving] = 0.0f;
    r.pf[cat::calves_dead_calving] = 0.0f;
    for (int c = 0; c < r.LL; ++c) {
        const float dys = (r.dysm[c] + r.dysf[c]) * 0.5f;
        r.deadc[c] = r.ab[c] + r.stcd[c] * dys + r.stce[c] * (1 - dys);
        r.deadfc[c] = 0.5f * (r.ab[c] + r.stcd[c] * r.dysf[c] + r.stce[c] * (1 - r.dysf[c]));
        r.deadmc[c] = r.deadc[c] - r.deadfc[c];
        r.l1[cat::calves_dead_calving] = static_cast<float>(r.l1[cat::calves_dead_calving] + r.l3[c] * r.deadc[c]);
        r.pf[cat::calves_dead_calving] = static_cast<float>(r.pf[cat::calves_dead_calving] + r.l3[c] * r.deadfc[c]);
    }
    if (moved) {
        r.l1[cat::calves_dead_calving] = r.calfloss / (r.kp21 + 1);
        r.pf[cat::calves_dead_calving] = r.l1[cat::calves_dead_calving] / (1 + r.kpm1);
    }
    r.pm[cat::calves_dead_calving] = r.l1[cat::calves_dead_calving] - r.pf[cat::calves_dead_calving];
    // Half of all calves are female.
    r.Nfcba = static_cast<float>(0.5 * r.Ncal - r.pf[cat::calves_dead_calving]);
    r.Nmcba = static_cast<float>(0.5 * r.Ncal - r.pm[cat::calves_dead_calving]);

    r.l1[cat::calves_dead_48h] = r.pf[cat::calves_dead_48h] = r.pm[cat::calves_dead_48h] = 0.0f;
    r.sdcd = r.sdce = 0.0f;
    for (int c = 0; c < r.LL; ++c) {
        r.sdcd += r.dcd[c];
        r.sdce += r.dce[c];
    }
    if (r.sdcd + r.sdce > 1e-6) {
        for (int c = 0; c < r.LL; ++c) {
            r.dead48f[c] = (r.dce[c] * (1 - r.dysf[c]) + r.dysf[c] * r.dcd[c]) * (0.5f - r.deadfc[c]);
            r.dead48m[c] = (r.dce[c] * (1 - r.dysm[c]) + r.dysm[c] * r.dcd[c]) * (0.5f - r.deadmc[c]);
            r.dead48[c] = r.dead48f[c] + r.dead48m[c];
            r.pf[cat::calves_dead_48h] = static_cast<float>(r.pf[cat::calves_dead_48h] + r.l3[c] * r.dead48f[c]);
            r.pm[cat::calves_dead_48h] = static_cast<float>(r.pm[cat::calves_dead_48h] + r.l3[c] * r.dead48m[c]);
        }
        r.l1[cat::calves_dead_48h] = r.pf[cat::calves_dead_48h] + r.pm[cat::calves_dead_48h];
        if (moved) {
            r.l1[cat::calves_dead_48h] = r.calfloss - r.l1[cat::calves_dead_calving];
            r.pf[cat::calves_dead_48h] = r.l1[cat::calves_dead_48h] / (1 + r.kpm2);
            r.pm[cat::calves_dead_48h] = r.l1[cat::calves_dead_48h] - r.pf[cat::calves_dead_48h];
        }
    }

    // Calves to weaning.
    r.Nfc48a = static_cast<float>(0.5 * r.Ncal - r.pf[cat::calves_dead_calving] - r.pf[cat::calves_dead_48h]);
    r.Nmc48a = static_cast<float>(0.5 * r.Ncal - r.pm[cat::calves_dead_calving] - r.pm[cat::calves_dead_48h]);
    r.losfw = r.Nfc48a * r.dcw;
    r.losmw = r.Nmc48a * r.dcw;
    r.calfloss = r.l1[cat::calves_dead_48h] + r.l1[cat::calves_dead_calving];
    r.l1[cat::calves_dead_weaning] = r.losfw + r.losmw;
    r.Nfcw = static_cast<float>(0.5 * r.Ncal - r.pf[cat::calves_dead_calving] - r.pf[cat::calves_dead_48h] - r.losfw);
    r.Nmcw = static_cast<float>(0.5 * r.Ncal - r.pm[cat::calves_dead_calving] - r.pm[cat::calves_dead_48h] - r.losmw);
}

// Weaned male calves: sold, tested, or fattened as bulls or castrates.
void male_calves(Record& r)
{
    r.l1[cat::male_calves_sold] = r.Nmcw * r.exmc;
    if (r.prodsys == 1) {
        r.l1[cat::test_bulls_selected] = r.Nmcw * r.mtest * r.msel;
        r.l1[cat::test_bulls_rejected] = (1 - r.msel) * r.Nmcw * r.mtest;
    } else {
        r.l1[cat::test_bulls_selected] = r.l1[cat::test_bulls_rejected] = 0.0f;
    }
    r.Nmcf = r.Nmcw - r.l1[cat::male_calves_sold] - r.l1[cat::test_bulls_selected] - r.l1[cat::test_bulls_rejected];
    r.Nmcfc = r.Nmcf * r.pcmf;
    r.Nmcfb = (1 - r.pcmf) * r.Nmcf;
    if (r.pbf == 1) {
        r.l1[cat::fattened_bulls_died] = r.Nmcfb * r.dmcf;
        r.l1[cat::fattened_bulls_culled] = r.Nmcfb * r.nmcf;
        r.l1[cat::fattened_bulls_slaughtered] =
            r.Nmcfb - r.l1[cat::fattened_bulls_died] - r.l1[cat::fattened_bulls_culled];
    }
    if (r.pcmf > 1e-6) {
        r.l1[cat::fattened_castrates_died] = r.Nmcfc * r.dccf;
        r.l1[cat::fattened_castrates_culled] = r.Nmcfc * r.nccf;
        r.l1[cat::fattened_castrates_slaughtered] =
            r.Nmcfc - r.l1[cat::fattened_castrates_died] - r.l1[cat::fattened_castrates_culled];
    }
}

// Conception of the heifers over their three mating seasons, and the
// heifers to be mated and reared per cow and year.
void heifer_conception(Record& r)
{
    r.conh1 = static_cast<float>(r.crh1mp * r.phmat1);
    r.h1mprp = static_cast<float>((1 - r.hcmat1) * (1 - r.crh1mp) * r.phmat1 + r.phmat2);
    r.h1mpf = 1 - r.conh1 - r.h1mprp;
    if (std::fabs(r.h1mpf) < 1e-6)
        r.h1mpf = 0.0f;
    r.conh2 = r.h1mprp * r.crh1mp;
    const float open2 = 1 - r.conh1 - r.h1mpf - r.conh2;
    r.h2mprp = (1 - r.hcmat2) * open2;
    r.h2mpf = open2 - r.h2mprp;
    r.conh3 = r.h2mprp * r.crh1mp;
    r.crhmp = r.conh1 + r.conh2 + r.conh3;
    r.hmpf = 1 - r.crhmp;
    r.h3mpf = r.hmpf - r.h1mpf - r.h2mpf;
    r.Nfmat = static_cast<float>(r.l3[0] / r.crhmp);
    r.Nfrp = r.Nfmat / (1 - r.dfrp - r.sfrp);
    r.l1[cat::unused_21] = 0.0f;
}

bool bought_pregnant(const Record& r) { return r.dprfrep > 1e-6; }

// Own heifers against the first calvings needed (production systems 1 and
// 2); returns whether they fall short.
bool heifer_balance(Record& r)
{
    const bool shortage = r.Nfrp > r.Nfcw;
    if (shortage) {
        // Every weaned female calf is reared; the missing first calvings are bought.
        r.l1[cat::fattened_heifers_died] = r.l1[cat::female_calves_sold] = r.l1[cat::fattened_heifers_slaughtered] =
            r.l1[cat::fattened_heifers_culled] = r.l1[cat::breeding_heifers_sold] = r.l1[cat::pregnant_heifers_sold] =
                0.0f;
        r.Nfav = r.Nffa = 0.0f;
        r.l1[cat::heifers_first_calving] = (1 - r.sfrp) * (1 - r.dfrp) * r.Nfcw * r.crhmp;
        r.l1[cat::purchased_females] = static_cast<float>(r.l3[0] - r.l1[cat::heifers_first_calving]);
        r.l1[cat::rearing_heifers_lost] = r.Nfcw * r.dfrp;
        r.l1[cat::heifers_culled_before_mating] = (1 - r.dfrp) * r.Nfcw * r.sfrp;
        if (bought_pregnant(r)) {
            r.l1[cat::heifers_not_conceiving] = (1 - r.crhmp) * (1 - r.dfrp) * r.Nfcw * (1 - r.sfrp);
        } else {
            // Females bought open fail to conceive like own heifers and are culled too.
            r.l1[cat::heifers_not_conceiving] = r.l1[cat::purchased_females] * (1 - r.crhmp) / r.crhmp +
                (1 - r.dfrp) * r.Nfcw * (1 - r.sfrp) * (1 - r.crhmp);
        }
    } else {
        // The female calves beyond the need are sold or fattened.
        r.Nfav = r.Nfcw - r.Nfrp;
        r.l1[cat::heifers_not_conceiving] = r.Nfmat * r.hmpf;
        r.l1[cat::purchased_females] = 0.0f;
        r.Nffa = r.Nfav * r.pff;
        r.l1[cat::heifers_first_calving] = static_cast<float>(r.l3[0]);
        r.l1[cat::breeding_heifers_sold] = r.Nfav * r.nphs;
        r.l1[cat::pregnant_heifers_sold] = r.Nfav * r.phs;
        r.l1[cat::female_calves_sold] = r.Nfav * r.exfc;
        r.l1[cat::fattened_heifers_died] = r.Nffa * r.dfcf;
        r.l1[cat::fattened_heifers_culled] = r.Nffa * r.nfcf;
        r.l1[cat::fattened_heifers_slaughtered] =
            r.Nffa - r.l1[cat::fattened_heifers_died] - r.l1[cat::fattened_heifers_culled];
        r.l1[cat::rearing_heifers_lost] = r.Nfrp * r.dfrp;
        r.l1[cat::heifers_culled_before_mating] = r.Nfrp * r.sfrp;
    }
    // Weights of the heifer sub-groups; with no heifer failing there are none to weigh.
    const bool failures = r.hmpf != 0.0f;
    r.phc1 = failures ? r.h1mpf / r.hmpf : 0.0f;
    r.phc2 = failures ? r.h2mpf / r.hmpf : 0.0f;
    r.phc3 = failures ? r.h3mpf / r.hmpf : 0.0f;
    r.php1 = r.conh1 / r.crhmp;
    r.php2 = r.conh2 / r.crhmp;
    r.php3 = r.conh3 / r.crhmp;
    return shortage;
}

// Production system 3: every replacement is bought, all female calves are
// sold or fattened.
void bought_replacements(Record& r)
{
    r.l1[cat::rearing_heifers_lost] = r.l1[cat::heifers_culled_before_mating] = 0.0f;
    r.l1[cat::purchased_females] = static_cast<float>(r.l3[0]);
    r.l1[cat::heifers_not_conceiving] =
        bought_pregnant(r) ? 0.0f : r.l1[cat::purchased_females] * (1 - r.crh1mp) / r.crh1mp;
    for (int k = cat::unused_21; k <= cat::pregnant_heifers_sold; ++k)
        r.l1[k] = 0.0f;
    r.Nffa = r.Nfcw * r.pff;
    r.l1[cat::female_calves_sold] = r.Nfcw * r.exfc;
    r.l1[cat::fattened_heifers_died] = r.Nffa * r.dfcf;
    r.l1[cat::fattened_heifers_culled] = r.Nffa * r.nfcf;
    r.l1[cat::fattened_heifers_slaughtered] =
        r.Nffa - r.l1[cat::fattened_heifers_died] - r.l1[cat::fattened_heifers_culled];
}

// Every calf born must be found in categories 1 to 24, beside the females bought.
void balance_check(Record& r, bool shortage)
{
    r.suml1 = 0.0f;
    for (int k = 1; k <= cat::last_young_stock; ++k)
        r.suml1 += r.l1[k];
    double x;
    if (r.prodsys != 3) {
        x = r.suml1 - r.Ncal;
        if (shortage) {
            x -= r.l1[cat::purchased_females];
            if (r.dprfrep < 1e-6)
                x -= r.l1[cat::purchased_females] * (1 - r.crhmp) / r.crhmp;
        }
    } else if (r.dprfrep > 0) {
        x = r.suml1 - r.Ncal - r.l1[cat::purchased_females];
    } else {
        x = r.suml1 - r.Ncal - r.l1[cat::purchased_females] - r.l1[cat::heifers_not_conceiving];
    }
    if (!(std::fabs(x) <= share_sum_tolerance))
        stop_young_stock_unbalanced();
}

// Means over the heifers of the three seasons, weighted by their conceptions.
void heifer_means(Record& r)
{
    const float con = r.conh1 + r.conh2 + r.conh3;
    r.hcon1mat = r.conh1 / con;
    r.hcon2mat = r.conh2 / con;
    r.hcon3mat = 1 - r.hcon1mat - r.hcon2mat;
    auto mean = [&r](float v1, float v2, float v3) { return v1 * r.hcon1mat + v2 * r.hcon2mat + v3 * r.hcon3mat; };
    r.whmat = mean(r.whmat1, r.whmat2, r.whmat3);
    r.agehmat = mean(r.agehmat1, r.agehmat2, r.agehmat3);
    r.agecal = mean(r.ageh1cal, r.ageh2cal, r.ageh3cal);
    r.whcal = mean(r.wh1cal, r.wh2cal, r.wh3cal);

    // The heifers after their first calving may not outweigh the cows after
    // their second; a weight that is not a number fails too.
    r.wcacal[0] = r.whcal;
    if (!(r.wcacal[0] <= r.wcacal[1]))
        stop_heifers_heavier_than_cows(r);

    r.wccal[0] = r.whcal + r.wpreg;
    r.adghcal = (r.whcal - r.wwf) / (r.agecal - r.agew);
    // Rearing heifers that are lost leave halfway between weaning and first calving.
    r.agedmh = (r.agecal - r.agew) / 2 + r.agew;
    r.whdmh = (r.agedmh - r.agew) * r.adghcal + r.wwf;

    // Heifers that fail a season are culled dayshc days after its mating.
    r.agehcmat1 = r.agehmat1 + r.dayshc;
    r.agehcmat2 = r.agehmat2 + r.dayshc;
    r.agehcmat3 = r.agehmat3 + r.dayshc;
    r.whcmat1 = r.adgh1s * r.dayshc + r.whmat1;
    r.whcmat2 = r.adgh2s * r.dayshc + r.whmat2;
    r.whcmat3 = r.adgh3s * r.dayshc + r.whmat3;
    const float failed = r.h1mpf + r.h2mpf + r.h3mpf;
    if (failed != 0.0f) {
        r.hcmat1p = r.h1mpf / failed;
        r.hcmat2p = r.h2mpf / failed;
    } else {
        r.hcmat1p = r.hcmat2p = 0.0f;
    }
    r.hcmat3p = 1 - r.hcmat1p - r.hcmat2p;
    r.agehcmat = r.agehcmat1 * r.hcmat1p + r.agehcmat2 * r.hcmat2p + r.agehcmat3 * r.hcmat3p;
    r.whcmat = r.whcmat1 * r.hcmat1p + r.whcmat2 * r.hcmat2p + r.whcmat3 * r.hcmat3p;

    // Heifers sold pregnant and open.
    r.aphse1 = r.agehmat1 + r.dprfrep;
    r.aphse2 = r.agehmat2 + r.dprfrep;
    r.aphse = (r.agehmat1 * r.hcon1mat + r.agehmat2 * r.hcon2mat) / (r.hcon1mat + r.hcon2mat) + r.dprfrep;
    r.wnphse = (r.anphse - r.agew) * (r.whmat - r.wwf) / (r.agehmat - r.agew) + r.wwf;
    r.wphse = r.dprfrep * r.adghcal + r.whmat;
    r.agefrep = r.aphse;
}

// Weights, gains, days and productive life of the cow states.
void cows(Record& r)
{
    r.wccal[1] = r.wcacal[1] + r.wpreg;
    for (int c = 2; c < r.LL; ++c) {
        r.wcacal[c] = r.mcw;
        r.wccal[c] = r.wcacal[2] + r.wpreg;
    }

    // Days in the cycle at which a cow leaves: lost or culled halfway,
    // culled for a difficult calving halfway from calving to mating, open
    // at the end of pasture.
    r.ndaycd = r.lghrcyc / 2;
    r.ndaycc = r.lghrcyc / 2;
    r.ndaydys = static_cast<float>(days_from(r.davcal, r.davmat, SameDay::year)) / 2;
    // The first end of pasture after calving, on the year's circle.
    r.ndaycw = static_cast<float>(days_from(r.davcal, r.depas, SameDay::year));

    // Cows grow in their first two cycles; those culled for a difficult calving do not.
    for (int k = cat::first_cow_state; k <= r.CC; ++k)
        r.adg[k] = 0.0f;
    const float g1 = (r.wcacal[1] - r.wcacal[0]) / r.lghrcyc;
    const float g2 = (r.wcacal[2] - r.wcacal[1]) / r.lghrcyc;
    for (int m = 1; m <= 6; ++m) {
        if (m == cat::fate::culled_difficult_calving)
            continue;
        r.adg[cat::cow_state(0, m)] = g1;
        r.adg[cat::cow_state(1, m)] = g2;
    }

    const float leave_day[5] = {0.0f, r.ndaycd, r.ndaydys, r.ndaycc, r.agew};
    const float life_day[5] = {0.0f, r.ndaycd, r.ndaydys, r.ndaycc, r.ndaycw};
    for (int c = 0; c < r.LL; ++c) {
        const int fates = c == r.LL - 1 ? 4 : 6;
        for (int m = 1; m <= fates; ++m) {
            const int k = cat::cow_state(c, m);
            r.d[k] = m <= 4 ? leave_day[m] : r.lghrcyc;
            r.life[k] = m <= 4 ? c * r.lghrcyc + life_day[m] : 0.0f;
        }
        auto at_leaving = [&r, c](int m) {
            const int k = cat::cow_state(c, m);
            return r.wcacal[c] + r.d[k] * r.adg[k];
        };
        r.wcd[c] = at_leaving(cat::fate::lost);
        r.wcdys[c] = at_leaving(cat::fate::culled_difficult_calving);
        r.wcc[c] = at_leaving(cat::fate::culled);
        r.wccw[c] = at_leaving(cat::fate::culled_open);
    }

    float life = 0.0f;
    for (int s = 1; s <= r.TT; ++s)
        life = static_cast<float>(life + r.life[cat::last_young_stock + s] * r.l2[s]);
    r.avelifecy = static_cast<float>(life / (365 * r.l4[0]));
    r.avelifecc = static_cast<float>(1 / (r.l3[0] * r.Ncal));
}

} // namespace

void animal_numbers(Record& r)
{
    calf_losses(r);
    male_calves(r);

    bool shortage = false;
    if (r.prodsys == 1 || r.prodsys == 2) {
        heifer_conception(r);
        shortage = heifer_balance(r);
    } else {
        bought_replacements(r);
    }
    balance_check(r, shortage);

    for (int s = 1; s <= r.TT; ++s) {
        r.l1[cat::last_young_stock + s] = static_cast<float>(r.l2[s]);
        r.suml1 += r.l1[cat::last_young_stock + s];
    }

    if (r.prodsys == 1 || r.prodsys == 2)
        heifer_means(r);
    else
        r.whcal = r.wcacal[0];

    cows(r);

    // Every group kept from weaning to an age leaves after weaning.
    check_ages_after_weaning(r);
}

} // namespace kaldu
