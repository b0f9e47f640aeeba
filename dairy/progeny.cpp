#include "progeny.h"

#include <initializer_list>

#include "categories.h"
#include "messages.h"
#include "run.h"
#include "traits.h"

namespace kalmi {

namespace {

// A base-run ratio of calf deaths. A group without deaths of either kind has
// no ratio; it is taken as 1, an even split, so that the passes of trait 2
// stay finite (they then spread nothing or the deaths of the other kind).
float death_ratio(float a, float b)
{
    if (a == 0.0f && b == 0.0f)
        return 1.0f;
    return a / b;
}

// Calvings per group and their share of difficult calvings.
void calving_difficulty(Record& r)
{
    const int LL = r.LL;
    for (int g = 0; g < J; ++g) {
        r.dysav[g] = 0.0f;
        r.totcal[g] = 0.0f;
    }
    for (int g = 0; g <= r.cb; ++g)
        for (int c = 0; c < LL; ++c)
            r.dysav[g] = static_cast<float>(r.dysav[g] + r.l3[c] * r.cal[g][c] * r.dys[g][c]);
    r.dysavave = r.dysav[0] + r.dysav[1];
    for (int g = 0; g <= r.cb; ++g) {
        for (int c = 0; c < LL; ++c)
            r.totcal[g] = static_cast<float>(r.totcal[g] + r.l3[c] * r.cal[g][c]);
        if (!(r.totcal[g] > 0.0f))
            stop_no_calvings(g);
        r.dysav[g] = r.dysav[g] / r.totcal[g];
    }
}

// Calves dead at calving and within 48 hours, per cow and cycle, from the
// rates of each cycle; half the calves are female.
void calf_deaths(Record& r)
{
    const int LL = r.LL;
    for (int g = 0; g < J; ++g) {
        r.Ncal[g] = 0.0f;
        r.pf[g][1] = r.pf[g][2] = 0.0f;
        r.pm[g][1] = r.pm[g][2] = 0.0f;
    }
    r.sdcd = 0.0f;
    r.sdce = 0.0f;
    for (int c = 0; c < LL; ++c) {
        r.sdcd += r.dcd[c];
        r.sdce += r.dce[c];
    }
    const bool die48 = r.sdcd + r.sdce > 1e-6;
    for (int c = 0; c < LL; ++c) {
        for (int g = 0; g <= r.cb; ++g) {
            const float dysf = r.dysf[g][c], dysm = r.dysm[g][c];
            const double calv = r.l3[c] * r.cal[g][c];
            r.deadfc[g][c] = 0.5f * (r.ab[c] + r.stcd[c] * dysf + r.stce[c] * (1.0f - dysf));
            r.deadmc[g][c] = 0.5f * (r.ab[c] + r.stcd[c] * dysm + r.stce[c] * (1.0f - dysm));
            r.pf[g][1] = static_cast<float>(r.pf[g][1] + calv * r.deadfc[g][c]);
            r.pm[g][1] = static_cast<float>(r.pm[g][1] + calv * r.deadmc[g][c]);
            r.Ncal[g] = static_cast<float>(r.Ncal[g] + r.cal[g][c] * r.l3[c]);
            r.dead48f[g][c] = 0.0f;
            r.dead48m[g][c] = 0.0f;
            if (die48) {
                r.dead48f[g][c] = static_cast<float>((r.dce[c] * (1.0f - dysf) + dysf * r.dcd[c]) *
                                                     (0.5 - r.deadfc[g][c]));
                r.dead48m[g][c] = static_cast<float>((r.dce[c] * (1.0f - dysm) + dysm * r.dcd[c]) *
                                                     (0.5 - r.deadmc[g][c]));
                r.pf[g][2] = static_cast<float>(r.pf[g][2] + calv * r.dead48f[g][c]);
                r.pm[g][2] = static_cast<float>(r.pm[g][2] + calv * r.dead48m[g][c]);
            }
        }
    }

    // In the passes of trait 2 the moved total of each evaluated group is
    // spread with the ratios of the base run. A total that the rates give
    // as it is (the restore pass, the other group) keeps their split, so
    // that such a pass is the base run to the last bit.
    if (r.trait == traits::calf_losses_48h) {
        for (int g = r.ja; g <= r.jb; ++g) {
            if (r.calfloss[g] == (r.pm[g][2] + r.pf[g][2]) + (r.pm[g][1] + r.pf[g][1]))
                continue;
            float* l1 = r.l1 + r.CC * g;
            l1[cat::calves_dead_calving] = r.calfloss[g] / (1.0f + r.kp21[g]);
            r.pf[g][1] = l1[cat::calves_dead_calving] / (1.0f + r.kpm1[g]);
            r.pm[g][1] = l1[cat::calves_dead_calving] - r.pf[g][1];
            if (die48) {
                l1[cat::calves_dead_48h] = r.calfloss[g] - l1[cat::calves_dead_calving];
                r.pf[g][2] = l1[cat::calves_dead_48h] / (1.0f + r.kpm2[g]);
                r.pm[g][2] = l1[cat::calves_dead_48h] - r.pf[g][2];
            }
        }
    }
}

// Calves alive, weaned, dead before weaning, sold and kept for breeding, and
// the male calves left for fattening as bulls or castrates.
void calves(Record& r)
{
    for (int g = 0; g <= r.cb; ++g) {
        float* l1 = r.l1 + r.CC * g;
        const float* age = r.age + r.CC * g;
        l1[cat::calves_dead_calving] = r.pm[g][1] + r.pf[g][1];
        l1[cat::calves_dead_48h] = r.pm[g][2] + r.pf[g][2];
        r.calfloss[g] = l1[cat::calves_dead_48h] + l1[cat::calves_dead_calving];
        r.Nfcba[g] = static_cast<float>(0.5 * r.Ncal[g] - r.pf[g][1]);
        r.Nmcba[g] = static_cast<float>(0.5 * r.Ncal[g] - r.pm[g][1]);
        r.Nfc48a[g] = r.Nfcba[g] - r.pf[g][2];
        r.Nmc48a[g] = r.Nmcba[g] - r.pm[g][2];
        r.losfw[g] = r.dcw[g] * r.Nfc48a[g];
        r.Nfcw[g] = r.Nfc48a[g] - r.losfw[g];
        // Males that leave before weaning are at risk only until they leave.
        r.losmw[g] = ((1.0f - r.mxmc[g] - r.mtest[g]) + r.mxmc[g] * age[cat::male_calves_sold] / r.agew[g] +
                      r.mtest[g] * age[cat::male_calves_breeding] / r.agew[g]) *
            r.Nmc48a[g] * r.dcw[g];
        l1[cat::calves_dead_weaning] = r.losmw[g] + r.losfw[g];
        l1[cat::male_calves_sold] =
            (1.0f - r.dcw[g] * age[cat::male_calves_sold] / r.agew[g]) * r.Nmc48a[g] * r.mxmc[g];
        l1[cat::unused_11] = 0.0f;
    }
    r.l1[cat::male_calves_breeding] =
        (1.0f - r.dcw[0] * r.age[cat::male_calves_breeding] / r.agew[0]) * r.Nmc48a[0] * r.mtest[0];
    r.l1[r.CC + cat::male_calves_breeding] = 0.0f;

    for (int g = 0; g <= r.cb; ++g) {
        float* l1 = r.l1 + r.CC * g;
        r.Nmcf[g] =
            r.Nmc48a[g] - l1[cat::male_calves_sold] - l1[cat::male_calves_breeding] - l1[cat::unused_11] - r.losmw[g];
        if (r.Nmcf[g] > -1e-6 && r.Nmcf[g] < 0.0f)
            r.Nmcf[g] = 0.0f;
        r.Nmcfc[g] = r.pcmf[g] * r.Nmcf[g];
        if (r.pbf[g] == 0)
            r.Nmcfb[g] = 0.0f;
        else if (r.cast[g] == 1)
            r.Nmcfb[g] = (1.0f - r.pcmf[g]) * r.Nmcf[g];
        else
            r.Nmcfb[g] = r.Nmcf[g];
        l1[cat::fattened_bulls_died] = r.dmcf[g] * r.Nmcfb[g];
        l1[cat::fattened_castrates_died] = r.dccf[g] * r.Nmcfc[g];
        l1[cat::fattened_bulls_culled] = r.nmcf[g] * r.Nmcfb[g];
        l1[cat::fattened_castrates_culled] = r.nccf[g] * r.Nmcfc[g];
        l1[cat::fattened_castrates_slaughtered] =
            r.Nmcfc[g] - l1[cat::fattened_castrates_died] - l1[cat::fattened_castrates_culled];
        l1[cat::fattened_bulls_slaughtered] =
            r.Nmcfb[g] - l1[cat::fattened_bulls_died] - l1[cat::fattened_bulls_culled];
    }
}

// Conceptions of the heifers at each insemination (one set for both groups).
void heifer_conception(Record& r)
{
    for (int k = 1; k < r.inmaxh; ++k)
        r.crinh[k] = r.kconh[k] * r.crinh[0];
    r.tconh = 0.0f;
    for (int k = 0; k < r.inmaxh; ++k) {
        float s = 0.0f;
        for (int j = 0; j < k; ++j)
            s += r.conh[j];
        r.conh[k] = (1.0f - s) * r.crinh[k];
    }
    for (int k = 0; k < r.inmaxh; ++k)
        r.tconh += r.conh[k];
    for (int k = 0; k < r.inmaxh; ++k)
        r.pconh[k] = r.conh[k] / r.tconh;
    r.hmpf = 1.0f - r.tconh;
}

// Heifers reared for replacement from the pure-bred female calves. With no
// heifer conceiving, or every reared heifer lost, the need is infinite and
// the check stops the run.
void replacement(Record& r)
{
    float* l1 = r.l1;
    r.Nfmat = static_cast<float>(r.l3[0] / r.tconh);
    r.Nfrer = r.Nfmat / ((1.0f - r.loshin[0]) * (1.0f - r.sfrp[0]));
    if (!(r.Nfrer <= r.Nfcw[0]))
        stop_too_few_replacement_heifers(r.cb);
    l1[cat::unused_20] = l1[cat::unused_21] = 0.0f;
    l1[cat::heifers_first_calving] = static_cast<float>(r.l3[0]);
    l1[cat::heifers_culled_before_mating] = r.sfrp[0] * r.Nfrer;
    l1[cat::heifers_not_conceiving] = r.Nfmat * r.hmpf;
    l1[cat::rearing_heifers_lost] = r.Nfrer - l1[cat::heifers_first_calving] - l1[cat::heifers_culled_before_mating] -
        l1[cat::heifers_not_conceiving];
    r.Nfav = r.Nfcw[0] - r.Nfrer;
    if (r.Nfcw[0] == r.Nfrer)
        l1[cat::fattened_heifers_died] = l1[cat::fattened_heifers_slaughtered] = l1[cat::fattened_heifers_culled] =
            l1[cat::breeding_heifers_sold] = l1[cat::pregnant_heifers_sold] = 0.0f;
}

void zero(float* l1, std::initializer_list<int> ks)
{
    for (int k : ks)
        l1[k] = 0.0f;
}

// Uses of the surplus pure-bred female calves.
void surplus_females(Record& r)
{
    float* l1 = r.l1;
    const float Nfav = r.Nfav, sfrp = r.sfrp[0], loshin = r.loshin[0], tconh = r.tconh;
    switch (r.utifemp) {
    case 1: // sold as calves
        l1[cat::female_calves_sold] = Nfav;
        zero(l1,
             {cat::fattened_heifers_died, cat::fattened_heifers_slaughtered, cat::fattened_heifers_culled,
              cat::breeding_heifers_sold, cat::pregnant_heifers_sold});
        break;
    case 2: // fattened
        r.Nffa[0] = Nfav;
        if (r.pff[0] == 1) {
            l1[cat::fattened_heifers_died] = r.dfcf[0] * r.Nffa[0];
            l1[cat::fattened_heifers_culled] = r.nfcf[0] * r.Nffa[0];
            l1[cat::fattened_heifers_slaughtered] =
                r.Nffa[0] - l1[cat::fattened_heifers_died] - l1[cat::fattened_heifers_culled];
        }
        zero(l1, {cat::female_calves_sold, cat::breeding_heifers_sold, cat::pregnant_heifers_sold});
        break;
    case 3: // reared and sold as breeding heifers before mating: losses first
        l1[cat::breeding_heifers_sold] = (1.0f - sfrp) * (1.0f - loshin) * Nfav;
        l1[cat::rearing_heifers_lost] += loshin * Nfav;
        l1[cat::heifers_culled_before_mating] += Nfav - l1[cat::breeding_heifers_sold] - loshin * Nfav;
        zero(l1,
             {cat::fattened_heifers_died, cat::female_calves_sold, cat::fattened_heifers_slaughtered,
              cat::fattened_heifers_culled, cat::pregnant_heifers_sold});
        break;
    case 4: // reared, mated and sold pregnant: selection first
        l1[cat::pregnant_heifers_sold] = (1.0f - sfrp) * (1.0f - loshin) * Nfav * tconh;
        l1[cat::heifers_culled_before_mating] += sfrp * Nfav;
        l1[cat::heifers_not_conceiving] += (1.0f - tconh) * (1.0f - loshin) * (1.0f - sfrp) * Nfav;
        l1[cat::rearing_heifers_lost] +=
            ((1.0f - sfrp) - (1.0f - tconh) * (1.0f - loshin) * (1.0f - sfrp)) * Nfav - l1[cat::pregnant_heifers_sold];
        zero(l1,
             {cat::fattened_heifers_died, cat::female_calves_sold, cat::fattened_heifers_slaughtered,
              cat::fattened_heifers_culled, cat::breeding_heifers_sold});
        break;
    default:
        break;
    }
}

// Uses of the cross-bred female calves; the cross-bred group rears no
// replacements.
void crossbred_females(Record& r)
{
    float* l1 = r.l1 + r.CC;
    const float Nfcw = r.Nfcw[1];
    zero(l1,
         {cat::rearing_heifers_lost, cat::heifers_culled_before_mating, cat::heifers_not_conceiving, cat::unused_20,
          cat::unused_21, cat::heifers_first_calving, cat::pregnant_heifers_sold});
    switch (r.utifemcr) {
    case 1: // sold as calves
        l1[cat::female_calves_sold] = Nfcw;
        zero(l1,
             {cat::fattened_heifers_died, cat::fattened_heifers_slaughtered, cat::fattened_heifers_culled,
              cat::breeding_heifers_sold});
        break;
    case 2: // fattened
        if (r.pff[1] == 1) {
            l1[cat::fattened_heifers_died] = r.dfcf[1] * Nfcw;
            l1[cat::fattened_heifers_culled] = r.nfcf[1] * Nfcw;
            l1[cat::fattened_heifers_slaughtered] =
                Nfcw - l1[cat::fattened_heifers_died] - l1[cat::fattened_heifers_culled];
        }
        zero(l1, {cat::female_calves_sold, cat::breeding_heifers_sold});
        break;
    case 3: // reared as heifers for beef production system 3
        l1[cat::breeding_heifers_sold] = Nfcw;
        if (r.age[r.CC + cat::breeding_heifers_sold] > r.agew[1]) {
            l1[cat::breeding_heifers_sold] = (1.0f - r.sfrp[1]) * (1.0f - r.loshin[1]) * Nfcw;
            r.d[r.CC + cat::rearing_heifers_lost] = (r.age[r.CC + cat::breeding_heifers_sold] - r.agew[1]) / 2.0f;
            l1[cat::heifers_culled_before_mating] = r.sfrp[1] * Nfcw;
            l1[cat::rearing_heifers_lost] =
                Nfcw - l1[cat::breeding_heifers_sold] - l1[cat::heifers_culled_before_mating];
        }
        zero(l1,
             {cat::fattened_heifers_died, cat::female_calves_sold, cat::fattened_heifers_slaughtered,
              cat::fattened_heifers_culled});
        break;
    case 4: // partly sold, the rest fattened
        l1[cat::female_calves_sold] = Nfcw * r.exfc;
        r.Nffa[1] = Nfcw - l1[cat::female_calves_sold];
        if (r.pff[1] == 1) {
            l1[cat::fattened_heifers_died] = r.dfcf[1] * r.Nffa[1];
            l1[cat::fattened_heifers_culled] = r.nfcf[1] * r.Nffa[1];
            l1[cat::fattened_heifers_slaughtered] =
                r.Nffa[1] - l1[cat::fattened_heifers_died] - l1[cat::fattened_heifers_culled];
        }
        zero(l1, {23});
        break;
    default:
        break;
    }
}

} // namespace

void progeny_structure(Record& r)
{
    // Set only under a condition below: cleared so that no pass sees an
    // earlier pass's value.
    r.Nffa[0] = r.Nffa[1] = 0.0f;
    r.d[r.CC + cat::rearing_heifers_lost] = 0.0f;

    calving_difficulty(r);
    calf_deaths(r);
    calves(r);
    heifer_conception(r);
    replacement(r);
    surplus_females(r);
    if (r.cb == 1)
        crossbred_females(r);

    r.psum = 0.0f;
    for (int k = 1; k < NCP; ++k) {
        r.p_tot[k] = 0.0f;
        for (int g = 0; g <= r.cb; ++g)
            r.p_tot[k] += r.l1[r.CC * g + k];
    }
    for (int k = 1; k < NCP; ++k)
        r.psum += r.p_tot[k];

    if (base_run(r)) {
        const bool die48 = r.sdcd + r.sdce > 1e-6;
        for (int g = 0; g <= r.cb; ++g) {
            const float* l1 = r.l1 + r.CC * g;
            r.kp21[g] = death_ratio(l1[cat::calves_dead_48h], l1[cat::calves_dead_calving]);
            r.kpm1[g] = death_ratio(r.pm[g][1], r.pf[g][1]);
            if (die48)
                r.kpm2[g] = death_ratio(r.pm[g][2], r.pf[g][2]);
        }
    }

    for (int g = 0; g <= r.cb; ++g)
        for (int k = 1; k < NCP; ++k) {
            float& v = r.l1[r.CC * g + k];
            if (v > -1e-6 && v < 0.0f)
                v = 0.0f;
        }
}

} // namespace kalmi
