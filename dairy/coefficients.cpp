// The ratios of the dependent inputs to their base inputs, formed once before
// the model loop; each pass rebuilds a dependant as base x ratio, so a moved
// base input carries its dependants along. Also the somatic-cell-count limits
// of the milk payment as somatic cell scores. The input stage has refused a
// base input of 0 and cell-count limits that are not above 0 and rising, as
// each file was read, so every ratio and score here is defined.
#include <cmath>
#include <cstdio>

#include "categories.h"
#include "input.h"

namespace kalmi {

namespace {

// Somatic cell score of a count in cells per ml.
float scs(float count)
{
    float q = count / 100000.0f;
    return static_cast<float>(3 + std::log(static_cast<double>(q)) / 0.69314718);
}

} // namespace

void coefficients(Record& r)
{
    std::printf("Testing data and calculating several coefficients\n");

    float first = r.ecrinc[0];
    for (int j = 0; j < r.inmax; ++j)
        r.kconc[j] = r.ecrinc[j] / first;
    first = r.crinh[0];
    for (int j = 0; j < r.inmaxh; ++j)
        r.kconh[j] = r.crinh[j] / first;

    for (int g = 0; g <= r.cb; ++g)
        r.kbwmf[g] = r.bwm[g] / r.bwf[g];
    for (int g = 0; g <= r.cb; ++g)
        r.kgcmf[g] = r.adgcm[g] / r.adgcf[g];
    for (int g = 0; g <= r.cb; ++g)
        r.kghcf[g] = r.adghm[g] / r.adgcf[g];
    for (int g = 0; g <= r.cb; ++g)
        r.kghccf[g] = r.adghmc[g] / r.adgcf[g];
    for (int g = 0; g <= r.cb; ++g)
        r.kdresbh[g] = r.dresb[g] / r.dresh[g];
    for (int g = 0; g <= r.cb; ++g)
        if (r.cast[g] == 1)
            r.kdresch[g] = r.dresc[g] / r.dresh[g];
    if (r.age[cat::male_calves_breeding] > r.agew[0])
        r.kg10 = r.adg10 / r.adgcf[0];
    r.kdrescwh = r.drescw / r.dresh[0];
    r.kmatc = r.whmat1[0] / r.mcwd;

    for (int g = 0; g <= r.cb; ++g)
        if (r.pbf[g] == 1)
            r.kgainmf[g] = r.adgwsm[g] / r.adgwsf[g];
    for (int g = 0; g <= r.cb; ++g)
        if (r.cast[g] == 1)
            r.kgaincf[g] = r.adgwsc[g] / r.adgwsf[g];

    // Slaughter weights to mature weights; the cross-bred group takes the mean of
    // the two breeds, so the pure-bred ratio is formed when either group fattens.
    bool beef_breed = r.cb == 1;
    if (r.pff[0] + r.pff[1] > 0)
        r.kslh[0] = r.whfat[0] / r.mcwd;
    if (beef_breed && r.pff[1] == 1)
        r.kslh[1] = r.whfatb / r.mcwb;
    if (r.cast[0] + r.cast[1] > 0)
        r.kslc[0] = r.wcfat[0] / r.mcwd;
    if (beef_breed && r.cast[1] == 1)
        r.kslc[1] = r.wcfatb / r.mcwb;
    if (r.pbf[0] + r.pbf[1] > 0)
        r.kslb[0] = r.wbfat[0] / r.mcwd;
    if (beef_breed && r.pbf[1] == 1)
        r.kslb[1] = r.wbfatb / r.mcwb;

    for (int i = 0; i < r.nSCC - 1; ++i)
        r.tSCS[i] = scs(r.tSCC[i]);
}

} // namespace kalmi
