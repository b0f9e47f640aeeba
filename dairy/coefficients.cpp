// The ratios of the dependent inputs to their base inputs, formed once before
// the model loop; each pass rebuilds a dependant as base x ratio, so a moved
// base input carries its dependants along. Also the somatic-cell-count limits
// of the milk payment as somatic cell scores.
#include <cmath>
#include <cstdio>
#include <string>

#include "../common/stop.h"
#include "categories.h"
#include "input.h"
#include "item_numbers.h"

namespace kalmi {

namespace {

// Where a base input stands in the parameter files: its file and its name as the
// message gives it, the item's name in the file's table of items, then after a
// comma the part of the item meant. The number is found in the file's table.
struct Source {
    const char* file;
    const char* name;
};

const Source ecrinc_src{"INPUT07.TXT", "ecrinc, first insemination"};
const Source crinh_src{"INPUT07.TXT", "crinh, first insemination"};
const Source mcwd_src{"INPUT11.TXT", "mcwd"};
const Source mcwb_src{"INPUT11.TXT", "mcwb"};
const Source tscc_src{"INPUT28.TXT", "tSCC"};

const char* const group_name[J] = {"pure-bred", "cross-bred"};

// A per-group base input of INPUT15.TXT, by its name in the file's table.
struct GroupSource {
    const char* name;
};

const GroupSource bwf_src{"bwf"};
const GroupSource adgcf_src{"adgcf"};
const GroupSource dresh_src{"dresh"};

// The item by its description in the file, with the part of it meant (the words
// after the name's comma, such as the breed group) where there is one.
std::string where(const Source& s)
{
    return item_ref(s.file, s.name);
}

// A base input of 0 would leave its ratios undefined.
float nonzero(float v, const Source& s)
{
    if (!(v != 0.0f && std::isfinite(v)))
        common::stop_printf("\nError: in the file %s, %s: the value %g is not allowed; the inputs that depend "
                            "on it are taken in proportion to it, so it must not be 0.\n",
                            s.file, where(s).c_str(), static_cast<double>(v));
    return v;
}

float nonzero(float v, const GroupSource& s, int g)
{
    char name[64];
    std::snprintf(name, sizeof name, "%s, %s value", s.name, group_name[g]);
    return nonzero(v, Source{"INPUT15.TXT", name});
}

// The fattening gain of heifers, or the gain that stands in for it when the
// group fattens no heifers: the bulls', or failing bulls the castrates'.
GroupSource fattening_base(const Record& r, int g)
{
    if (r.pff[g] == 1)
        return {"adgwsf"};
    if (r.pbf[g] == 1)
        return {"adgwsm"};
    return {"adgwsc"};
}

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

    float first = nonzero(r.ecrinc[0], ecrinc_src);
    for (int j = 0; j < r.inmax; ++j)
        r.kconc[j] = r.ecrinc[j] / first;
    first = nonzero(r.crinh[0], crinh_src);
    for (int j = 0; j < r.inmaxh; ++j)
        r.kconh[j] = r.crinh[j] / first;

    for (int g = 0; g <= r.cb; ++g)
        r.kbwmf[g] = r.bwm[g] / nonzero(r.bwf[g], bwf_src, g);
    for (int g = 0; g <= r.cb; ++g)
        r.kgcmf[g] = r.adgcm[g] / nonzero(r.adgcf[g], adgcf_src, g);
    for (int g = 0; g <= r.cb; ++g)
        r.kghcf[g] = r.adghm[g] / r.adgcf[g];
    for (int g = 0; g <= r.cb; ++g)
        r.kghccf[g] = r.adghmc[g] / r.adgcf[g];
    for (int g = 0; g <= r.cb; ++g)
        r.kdresbh[g] = r.dresb[g] / nonzero(r.dresh[g], dresh_src, g);
    for (int g = 0; g <= r.cb; ++g)
        if (r.cast[g] == 1)
            r.kdresch[g] = r.dresc[g] / r.dresh[g];
    if (r.age[cat::male_calves_breeding] > r.agew[0])
        r.kg10 = r.adg10 / r.adgcf[0];
    r.kdrescwh = r.drescw / r.dresh[0];
    r.kmatc = r.whmat1[0] / nonzero(r.mcwd, mcwd_src);

    for (int g = 0; g <= r.cb; ++g)
        if (r.pbf[g] == 1)
            r.kgainmf[g] = r.adgwsm[g] / nonzero(r.adgwsf[g], fattening_base(r, g), g);
    for (int g = 0; g <= r.cb; ++g)
        if (r.cast[g] == 1)
            r.kgaincf[g] = r.adgwsc[g] / nonzero(r.adgwsf[g], fattening_base(r, g), g);

    // Slaughter weights to mature weights; the cross-bred group takes the mean of
    // the two breeds, so the pure-bred ratio is formed when either group fattens.
    bool beef_breed = r.cb == 1;
    if (r.pff[0] + r.pff[1] > 0)
        r.kslh[0] = r.whfat[0] / r.mcwd;
    if (beef_breed && r.pff[1] == 1)
        r.kslh[1] = r.whfatb / nonzero(r.mcwb, mcwb_src);
    if (r.cast[0] + r.cast[1] > 0)
        r.kslc[0] = r.wcfat[0] / r.mcwd;
    if (beef_breed && r.cast[1] == 1)
        r.kslc[1] = r.wcfatb / nonzero(r.mcwb, mcwb_src);
    if (r.pbf[0] + r.pbf[1] > 0)
        r.kslb[0] = r.wbfat[0] / r.mcwd;
    if (beef_breed && r.pbf[1] == 1)
        r.kslb[1] = r.wbfatb / nonzero(r.mcwb, mcwb_src);

    // A count limit must be positive for its score to exist.
    for (int i = 0; i < r.nSCC - 1; ++i) {
        if (!(r.tSCC[i] > 0.0f)) {
            char name[32];
            std::snprintf(name, sizeof name, "%s, limit %d", tscc_src.name, i + 1);
            common::stop_printf("\nError: in the file %s, %s: the value %g is not allowed; a limit of "
                                "the somatic cell count must be above 0.\n",
                                tscc_src.file, where(Source{tscc_src.file, name}).c_str(),
                                static_cast<double>(r.tSCC[i]));
        }
        r.tSCS[i] = scs(r.tSCC[i]);
    }
}

} // namespace kalmi
