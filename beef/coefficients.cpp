// The calf gains of the three growth segments and the ratios of the
// dependent inputs to their base inputs, formed once before the model loop;
// each pass rebuilds a dependant as base x ratio, so a moved base carries it along.
#include <cstdio>

#include "input.h"
#include "item_numbers.h"
#include "messages.h"

namespace kaldu {

namespace {

// A base input by its file and its name in the file's table of items.
struct Source {
    const char* file;
    const char* name;
};

const Source crinh_src{"INPUT03.TXT", "crinh"};
const Source ecrinc_src{"INPUT03.TXT", "ecrinc"};
const Source mcw_src{"INPUT03.TXT", "mcw"};
const Source bwf_src{"INPUT06.TXT", "bwf"};
const Source con_1_src{"INPUT06.TXT", "con_1"};
const Source w1conf_src{"INPUT06.TXT", "w1conf"};
const Source con_2_src{"INPUT06.TXT", "con_2"};
const Source w2conf_src{"INPUT06.TXT", "w2conf"};
const Source con_3_src{"INPUT06.TXT", "con_3"};
const Source w3conf_src{"INPUT06.TXT", "w3conf"};
const Source dresh_src{"INPUT08.TXT", "dresh"};

// A base input of 0 would make its ratios undefined.
float nonzero(float v, const Source& s)
{
    common::nonzero_base(v, s.file, item_number(s.file, s.name), s.name);
    return v;
}

// A divisor formed as the difference of two inputs (two ages, two weights).
float differs(float diff, const Source& s, float v, const Source& other, Alike why)
{
    if (diff == 0.0f)
        stop_inputs_alike(s.file, s.name, v, other.file, other.name, why);
    return diff;
}

// The base of the fattening gains: the heifers' gain, or the gain that stood in for it
// when no heifers are fattened.
Source fattening_base(const Record& r)
{
    if (r.feedlot == 1) {
        if (r.pff > 1e-6)
            return {"INPUT10.TXT", "adgwsf"};
        if (r.pbf == 1)
            return {"INPUT08.TXT", "adgwsm"};
        return {"INPUT10.TXT", "adgwsc"};
    }
    if (r.pff > 1e-6)
        return {"INPUT09.TXT", "dgfxw"};
    if (r.pbf == 1)
        return {"INPUT08.TXT", "adgwsm"};
    return {"INPUT09.TXT", "dgcxw"};
}

} // namespace

void coefficients(Record& r)
{

    // Conception rates of the later mating periods and the heifers' minimum mating weight.
    r.kcon2h = r.cr2nmh / nonzero(r.crinh, crinh_src);
    r.kcon3h = r.cr3nmh / r.crinh;
    r.kcon2c = r.ecr2nmc / nonzero(r.ecrinc, ecrinc_src);
    r.kcon3c = r.ecr3nmc / r.ecrinc;
    r.kmcwhmin = r.whmin / nonzero(r.mcw, mcw_src);

    // Mean age at sale of the breeding heifers sold open.
    if (r.prodsys <= 2)
        r.anphse = r.anphse2 * r.nphsold2 + r.anphse1 * r.nphsold1;

    std::printf("\nCalculating daily gain in beef cattle\n");

    // Calf gains of the three segments; the male gains follow the female ones.
    r.kbwmf = r.bwm / nonzero(r.bwf, bwf_src);
    float days1 = nonzero(r.con_1, con_1_src);
    r.adgcon1f = (r.w1conf - r.bwf) / days1;
    r.adgcon1m = (r.w1conm - r.bwm) / days1;
    r.kgcon1mf = r.adgcon1m / differs(r.adgcon1f, w1conf_src, r.w1conf, bwf_src, Alike::female_weights);
    // the ages of weighing follow one another, each gain over the days between two
    if (r.con_2 < r.con_1)
        stop_input_below("INPUT06.TXT", "con_2", r.con_2, "INPUT06.TXT", "con_1", r.con_1, "days",
                         "the calves are weighed at the three ages in their order");
    if (r.con_3 < r.con_2)
        stop_input_below("INPUT06.TXT", "con_3", r.con_3, "INPUT06.TXT", "con_2", r.con_2, "days",
                         "the calves are weighed at the three ages in their order");
    float days2 = differs(r.con_2 - r.con_1, con_2_src, r.con_2, con_1_src, Alike::ages);
    r.adgcon2f = (r.w2conf - r.w1conf) / days2;
    r.adgcon2m = (r.w2conm - r.w1conm) / days2;
    r.kgcon2mf = r.adgcon2m / differs(r.adgcon2f, w2conf_src, r.w2conf, w1conf_src, Alike::female_weights);
    float days3 = differs(r.con_3 - r.con_2, con_3_src, r.con_3, con_2_src, Alike::ages);
    r.adgcon3f = (r.w3conf - r.w2conf) / days3;
    r.adgcon3m = (r.w3conm - r.w2conm) / days3;
    r.kgcon3mf = r.adgcon3m / differs(r.adgcon3f, w3conf_src, r.w3conf, w2conf_src, Alike::female_weights);

    // Dressing percentages of bulls, castrates and cows against that of heifers.
    float dresh = nonzero(r.dresh, dresh_src);
    r.kdresbh = r.dresb / dresh;
    r.kdresch = r.dresc / dresh;
    r.kdrescwh = r.drescw / dresh;

    // Gains in fattening against the heifers' gain.
    bool castrates = r.pcmf > 1e-6;
    if (r.feedlot == 1) {
        if (r.pbf == 1)
            r.kgainmf = r.adgwsm / nonzero(r.adgwsf, fattening_base(r));
        if (castrates)
            r.kgaincf = r.adgwsc / nonzero(r.adgwsf, fattening_base(r));
    }
    if (r.feedlot == 2) {
        if (r.pff > 1e-6) {
            r.kdgfxws = r.dgfxs / nonzero(r.dgfxw, fattening_base(r));
            r.kdgfxwas = r.dgfxas / r.dgfxw;
        }
        if (castrates) {
            float base = nonzero(r.dgfxw, fattening_base(r));
            r.kdgxwcf = r.dgcxw / base;
            r.kdgxscf = r.dgcxs / base;
            r.kdgxascf = r.dgcxas / base;
        }
        if (r.pbf == 1)
            r.kgainmf = r.adgwsm / nonzero(r.dgfxw, fattening_base(r));
    }

    // Slaughter weights and the breeding bulls' mature weight against the mature cow weight.
    if (r.prodsys == 1) {
        if (r.feedlot == 1) {
            if (r.pff > 1e-6)
                r.kslh = r.whfat / r.mcw;
            if (castrates)
                r.kslc = r.wcfat / r.mcw;
            if (r.pbf == 1)
                r.kslb = r.wbfat / r.mcw;
        }
        if (r.feedlot == 2) {
            if (r.pff > 1e-6)
                r.kslhx = r.whxfat / r.mcw;
            if (castrates)
                r.kslcx = r.wcxfat / r.mcw;
            if (r.pbf == 1)
                r.kslb = r.wbfat / r.mcw;
        }
        r.kmwbc = r.mwb / r.mcw;
    }
}

} // namespace kaldu
