#include "growth.h"

#include <cmath>

#include "categories.h"
#include "messages.h"
#include "run.h"

namespace kalmi {

namespace {

// Calves to weaning and at sale, calves dying before weaning, and the
// dressing proportions that follow the heifers'.
void calves(Record& r)
{
    for (int g = 0; g <= r.cb; ++g) {
        float* ww = r.ww + r.CC * g;
        const float* age = r.age + r.CC * g;
        r.wwf[g] = r.adgcf[g] * r.agew[g] + r.bwf[g];
        r.wwm[g] = r.adgcf[g] * (r.agew[g] * r.kgcmf[g]) + r.bwf[g] * r.kbwmf[g];
        ww[cat::female_calves_sold] = r.adgcf[g] * age[cat::female_calves_sold] + r.bwf[g];
        ww[cat::male_calves_sold] = r.adgcf[g] * (age[cat::male_calves_sold] * r.kgcmf[g]) + r.bwf[g] * r.kbwmf[g];
        r.agedcw[g] = r.agew[g] / 2.0f;
        r.wdcwf[g] = r.agedcw[g] * r.adgcf[g] + r.bwf[g];
        if (r.cast[g] > 0)
            r.dresc[g] = r.kdresch[g] * r.dresh[g];
        r.dresb[g] = r.kdresbh[g] * r.dresh[g];
    }
}

// Slaughter weights follow the mature weights; a cross-bred animal's is the
// mean of its two breeds'. So does the heifers' weight at first mating.
void slaughter_weights(Record& r)
{
    const bool cross = r.cb == 1;
    if (r.pff[0] == 1)
        r.whfat[0] = r.kslh[0] * r.mcwd;
    if (cross && r.pff[1] == 1)
        r.whfat[1] = 0.5f * (r.kslh[0] * r.mcwd + r.kslh[1] * r.mcwb);
    if (r.cast[0] == 1)
        r.wcfat[0] = r.kslc[0] * r.mcwd;
    if (cross && r.cast[1] == 1)
        r.wcfat[1] = 0.5f * (r.kslc[0] * r.mcwd + r.kslc[1] * r.mcwb);
    if (r.pbf[0] == 1)
        r.wbfat[0] = r.kslb[0] * r.mcwd;
    if (cross && r.pbf[1] == 1)
        r.wbfat[1] = 0.5f * (r.kslb[0] * r.mcwd + r.kslb[1] * r.mcwb);
    r.whmat1[0] = r.mcwd * r.kmatc;
}

// Fattening from weaning to slaughter; deaths and culls fall in its middle.
void fattening(Record& r)
{
    for (int g = 0; g <= r.cb; ++g) {
        const float agew = r.agew[g];
        if (r.pff[g] == 1) {
            r.agesf[g] = (r.whfat[g] - r.wwf[g]) / r.adgwsf[g] + agew;
            r.agedwsf[g] = r.agecwsf[g] = (r.agesf[g] - agew) / 2.0f + agew;
            r.wdwsf[g] = r.wcwsf[g] = (r.agedwsf[g] - agew) * r.adgwsf[g] + r.wwf[g];
        }
        if (r.pbf[g] == 1) {
            r.adgwsm[g] = r.kgainmf[g] * r.adgwsf[g];
            r.agesm[g] = (r.wbfat[g] - r.wwm[g]) / r.adgwsm[g] + agew;
            r.agedwsm[g] = r.agecwsm[g] = (r.agesm[g] - agew) / 2.0f + agew;
            r.wdwsm[g] = r.wcwsm[g] = (r.agedwsm[g] - agew) * r.adgwsm[g] + r.wwm[g];
        }
        if (r.cast[g] == 1) {
            r.adgwsc[g] = r.kgaincf[g] * r.adgwsf[g];
            r.agesc[g] = (r.wcfat[g] - r.wwm[g]) / r.adgwsc[g] + agew;
            r.agedwsc[g] = r.agecwsc[g] = (r.agesc[g] - agew) / 2.0f + agew;
            r.wdwsc[g] = r.wcwsc[g] = (r.agedwsc[g] - agew) * r.adgwsc[g] + r.wwm[g];
        }
    }
}

// Heifers: first mating, first calving, losses in rearing, culls for
// failing to conceive, sales; and the male calves kept for breeding.
void heifers(Record& r)
{
    // From the weaning weight at the rearing gain until the mating weight.
    for (int g = 0; g <= r.cb; ++g)
        r.agehmat1[g] = (r.whmat1[g] - r.bwf[g] - r.agew[g] * r.adgcf[g]) / (r.kghcf[g] * r.adgcf[g]) + r.agew[g];
    if (r.utifemcr != 3)
        r.agehmat1[1] = 0.0f;

    r.adg10 = r.adgcf[0] * r.kg10;
    if (r.agew[0] >= r.age[cat::male_calves_breeding])
        r.ww[cat::male_calves_breeding] =
            r.age[cat::male_calves_breeding] * (r.adgcf[0] * r.kgcmf[0]) + r.bwf[0] * r.kbwmf[0];
    else
        r.ww[cat::male_calves_breeding] = (r.age[cat::male_calves_breeding] - r.agew[0]) * r.adg10 +
            r.bwf[0] * r.kbwmf[0] + r.agew[0] * (r.adgcf[0] * r.kgcmf[0]);

    r.intconh = 0.0f;
    for (int i = 1; i <= r.inmaxh; ++i)
        r.intconh += r.pconh[i - 1] * r.inint * static_cast<float>(i - 1);
    r.ageh1cal[0] = r.agehmat1[0] + r.intconh + r.lgpre;
    r.wh1cal = r.adghmc[0] * (r.ageh1cal[0] - r.agehmat1[0]) + r.whmat1[0] + r.wpreg;
    r.agedmh[0] = (r.ageh1cal[0] - r.agew[0]) / 2.0f + r.agew[0];
    r.whdmh = (r.agedmh[0] - r.agew[0]) * (r.adgcf[0] * r.kghcf[0]) + r.wwf[0];
    r.agehcmat1[0] = r.dayshc[0] + r.agehmat1[0];
    r.agehcmat1[1] = 0.0f;
    r.whcmat = r.dayshc[0] * (r.adgcf[0] * r.kghccf[0]) + r.whmat1[0];

    for (int g = 0; g <= r.cb; ++g) {
        float* ww = r.ww + r.CC * g;
        const float* age = r.age + r.CC * g;
        ww[cat::pregnant_heifers_sold] =
            (age[cat::pregnant_heifers_sold] - r.agehmat1[g]) * (r.adgcf[g] * r.kghccf[g]) + r.whmat1[g];
        // A sale age below weaning has no weight.
        ww[cat::breeding_heifers_sold] = 0.0f;
        if (age[cat::breeding_heifers_sold] > r.agew[g])
            ww[cat::breeding_heifers_sold] = (age[cat::breeding_heifers_sold] - r.agew[g]) * (r.adgcf[g] * r.kghcf[g]) +
                r.bwf[g] + r.agew[g] * r.adgcf[g];
        if (std::fabs(age[cat::breeding_heifers_sold] - r.agew[g]) < 1e-6)
            ww[cat::breeding_heifers_sold] = age[cat::breeding_heifers_sold] * r.adgcf[g] + r.bwf[g];
    }
}

// Cow weights around each calving and at leaving: growth in the first two
// cycles, mature from the third calving on.
void cows(Record& r)
{
    const int LL = r.LL;
    r.wcacal[0] = r.wh1cal - r.wpreg;
    r.wcacal[1] = r.ci[1] * r.adg1cow + r.wcacal[0];
    if (!(r.wcacal[1] <= r.mcwd))
        stop_cows_above_mature_weight();
    for (int i = 2; i <= LL - 1; ++i)
        r.wcacal[i] = r.mcwd;
    r.wccal[0] = r.wh1cal;
    for (int i = 1; i <= LL - 1; ++i)
        r.wccal[i] = r.wcacal[i] + r.wpreg;
    for (int i = 0; i < LL; ++i)
        r.ndaycc[i] = r.ndaycd[i] = r.ci[i] / 2.0f;
    r.adg2cow = (r.wcacal[2] - r.wcacal[1]) / r.ci[1];

    r.wcd[0] = r.wcacal[0] + r.adg1cow * r.ndaycd[0];
    r.wcc[0] = r.wcacal[0] + r.adg1cow * r.ndaycc[0];
    r.wccw[0] = r.wcacal[0] + r.adg1cow * r.dayslac[0];
    r.wcd[1] = r.wcacal[1] + r.adg2cow * r.ndaycd[1];
    r.wcc[1] = r.wcacal[1] + r.adg2cow * r.ndaycc[1];
    r.wccw[1] = r.wcacal[1] + r.adg2cow * r.dayslac[1];
    for (int i = 2; i < LL; ++i)
        r.wcd[i] = r.wcc[i] = r.wccw[i] = r.wcacal[i];
    for (int i = 0; i < LL; ++i)
        r.wcdys[i] = r.wcacal[i];
}

} // namespace

double dam_age_classes(float ageh1cal, int LL)
{
    const float years = ageh1cal / 365.0f;
    return std::ceil(years - 0.5) + LL - 1;
}

void growth(Record& r)
{
    calves(r);
    slaughter_weights(r);
    fattening(r);
    heifers(r);
    cows(r);

    // An age that is not a finite number has already failed the weight check. The
    // number read is checked here against the one value that fits, which must also
    // leave the reproductive cycles their classes.
    // The base run's age is kept: a later pass that stops here says how it moved.
    if (base_run(r))
        r.ageh1cal0 = r.ageh1cal[0];
    const double v = dam_age_classes(r.ageh1cal[0], r.LL);
    if (!(v == r.acdd) || v < r.LL)
        stop_dam_age_classes(r, v);
}

} // namespace kalmi
