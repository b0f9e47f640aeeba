#include "growth.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "categories.h"
#include "item_numbers.h"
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

// An item of a file for the messages below: "(INPUT15.TXT, item 5 "..." (pure-bred))".
std::string ref(const char* file, const char* name, int g = -1)
{
    std::string label = name;
    if (g >= 0)
        label += g == 0 ? ", pure-bred" : ", cross-bred";
    return std::string("(") + file + ", " + item_ref(file, label.c_str()) + ")";
}

std::string value(const char* fmt, float v)
{
    char text[48];
    std::snprintf(text, sizeof text, fmt, static_cast<double>(v));
    return text;
}

// How a weight at weaning follows: the birth weight and the daily gain to weaning
// of the female (or male) calves, over the weaning age.
std::string weaning_weight(float w, int g, bool female)
{
    return "  - the weight at weaning, " + value("%g kg", w) + ", from the birth weight " +
           ref("INPUT15.TXT", female ? "bwf" : "bwm", g) + "\n    and the daily gain to weaning " +
           ref("INPUT15.TXT", female ? "adgcf" : "adgcm", g) + ";\n";
}

// A fattened group of group g slaughtered at or before weaning: its slaughter
// weight of INPUT23.TXT (in group 1 the mean of the pure-bred weight and the
// beef breed's), its weight at weaning and its daily gain in fattening.
void slaughter_age(const Record& r, int g, const char* who, float ages, float wfat, const char* pure, const char* beef,
                   float ww, bool female, const char* gain_name, float gain)
{
    if (!(ages <= r.agew[g]))
        return;
    std::string from = "  - the slaughter weight, " + value("%g kg", wfat);
    if (g == 1)
        from += ", the mean of the pure-bred one " + ref("INPUT23.TXT", pure) + "\n    and the beef breed's " +
                ref("INPUT23.TXT", beef);
    else
        from += " " + ref("INPUT23.TXT", pure);
    from += ";\n" + weaning_weight(ww, g, female) + "  - the daily gain in fattening, " +
            value("%g kg per day", gain) + " " + ref("INPUT15.TXT", gain_name, g) + ";\n";
    stop_age_before_weaning(
        r, g, std::string("fattened ") + who + " reach their slaughter weight", "age at slaughter", ages, from,
        "the slaughter weight in INPUT23.TXT or the weights, the gains or the weaning age in INPUT15.TXT");
}

// Every group that the model keeps from weaning to an age leaves after weaning:
// the heifers at their first mating (whose later ages follow from it), the
// fattened animals at slaughter. An age that is no number is left to the checks of
// the values that are not finite.
void check_ages_after_weaning(const Record& r)
{
    for (int g = 0; g <= r.cb; ++g) {
        if ((g == 0 || r.utifemcr == 3) && r.agehmat1[g] <= r.agew[g]) {
            const std::string from = "  - the weight at first mating, " + value("%g kg", r.whmat1[g]) + " " +
                                     ref("INPUT15.TXT", "whmat1", g) + ";\n" + weaning_weight(r.wwf[g], g, true) +
                                     "  - the daily gain from weaning to first mating, " +
                                     value("%g kg per day", r.kghcf[g] * r.adgcf[g]) + " " +
                                     ref("INPUT15.TXT", "adghm", g) + ";\n";
            stop_age_before_weaning(r, g, "heifers reach their weight at first mating", "age at first mating",
                                    r.agehmat1[g], from, "the weights, the gains or the weaning age in INPUT15.TXT");
        }
        if (r.pff[g] == 1)
            slaughter_age(r, g, "heifers", r.agesf[g], r.whfat[g], "whfat[0]", "whfatb", r.wwf[g], true, "adgwsf",
                          r.adgwsf[g]);
        if (r.pbf[g] == 1)
            slaughter_age(r, g, "bulls", r.agesm[g], r.wbfat[g], "wbfat[0]", "wbfatb", r.wwm[g], false, "adgwsm",
                          r.adgwsm[g]);
        if (r.cast[g] == 1)
            slaughter_age(r, g, "castrates", r.agesc[g], r.wcfat[g], "wcfat[0]", "wcfatb", r.wwm[g], false, "adgwsc",
                          r.adgwsc[g]);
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
    check_ages_after_weaning(r);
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
