// The progeny file INPUT15.TXT: fates, weights, ages and daily gains of the calves,
// rearing heifers and fattened animals of each breed group, their dressing
// proportions and losses. While it is read, the group flags of fattening are
// derived and an impossible castrate option is repaired.
#include <cstdio>

#include "input.h"
#include "input_engine.h"
#include "input_groups.h"
#include "messages.h"

namespace kalmi {

namespace {

// The share kept for breeding is a pure-bred value alone.
int pure_only(const Record&) { return 0; }

bool exfc_read(const Record& r) { return r.cb == 1 && r.utifemcr == 4; }

// Sale ages of breeding and pregnant heifers: a cross-bred value holds only when
// those heifers are reared for beef production system 3.
void cross_heifer_age(Record& r, int k)
{
    if (r.cb == 1 && r.utifemcr != 3)
        r.age[r.CC + k] = 0.0f;
}

} // namespace

const Items input15 = {
    share(pair(G(mxmc))),
    share(pair("mtest", pure_only, [](Record& r, int g) -> float& { return r.mtest[g]; })),
    share(flagged_by(&Record::cast, G(pcmf))), // after the castrate repair
    share(real(V(exfc), exfc_read)),
    positive(pair(G(bwf))),
    positive(pair(G(bwm))),
    at_least_zero(pair(G(agec1))),
    positive(pair(G(agew))),
    at_least_zero(pair(GK(age, 8))),
    at_least_zero(pair(GK(age, 9))),
    at_least_zero(pair(G(adgcf))),
    at_least_zero(pair(G(adgcm))),
    at_least_zero(pair(GK(age, 10))),
    pair(G(whmat1)),
    pair(G(adghm)),
    pair(G(adghmc)),
    pair(G(dayshc)),
    pair(GK(age, 23), {}, [](Record& r) { cross_heifer_age(r, 23); }),
    pair(GK(age, 24), {}, [](Record& r) { cross_heifer_age(r, 24); }),
    at_least_zero(flagged_by(&Record::pff, G(adgwsf))),
    at_least_zero(flagged_by(&Record::pbf, G(adgwsm))),
    at_least_zero(flagged_by(&Record::cast, G(adgwsc))),
    share(pair(G(dresh))),
    share(pair(G(dresb))),
    share(flagged_by(&Record::cast, G(dresc))),
    share(pair(G(dcw))),
    share(flagged_by(&Record::pbf, G(dmcf))),
    share(flagged_by(&Record::pbf, G(nmcf))),
    share(flagged_by(&Record::cast, G(dccf))),
    share(flagged_by(&Record::cast, G(nccf))),
    share(flagged_by(&Record::pff, G(dfcf))),
    share(flagged_by(&Record::pff, G(nfcf))),
    share(pair(G(loshin))),
    share(pair(G(sfrp))),
};

namespace {

// The items of the table after those already read, up to the one named (to
// the end of the table without a name); `next` counts the items read.
void read_through(Run& run, common::InFile& f, size_t& next, const char* last = nullptr)
{
    const size_t end = last ? static_cast<size_t>(item_number("INPUT15.TXT", last)) : input15.size();
    for (; next < end; ++next)
        read_item(run, f, input15[next]);
}

void castrate_box(FILE* out, int g)
{
    std::fprintf(out, "\n\n*************************************************\n");
    std::fprintf(out, "* W a r n i n g !                               *\n");
    std::fprintf(out, "* In PARAD.TXT you have stated that there are   *\n");
    std::fprintf(out, g == 0 ? "* pure-bred castrates for fattening, but there  *\n"
                             : "* cross-bred castrates for fattening, but there *\n");
    std::fprintf(out, "* are no male calves which can be castrated.    *\n");
    std::fprintf(out, "* Therefore your wrong parameter from PARAD.TXT *\n");
    std::fprintf(out, "* was corrected and set to zero.                *\n");
    std::fprintf(out, "*************************************************\n\n");
}

// Castrates cannot be fattened in a group whose male calves are all sold or kept
// for breeding: the option is set to 0 and the results file says so.
void castrate_repair(Run& run)
{
    Record& r = run.r;
    for (int g = 0; g <= r.cb; ++g) {
        float left = r.mtest[g] + r.mxmc[g];
        if (left > 0.999999 && r.cast[g] == 1) {
            r.cast[g] = 0;
            castrate_box(run.out, g);
        }
    }
}

// Bulls are fattened where some male calves are neither sold nor kept for
// breeding and not all of them are castrated.
void bull_flags(Record& r)
{
    for (int g = 0; g <= r.cb; ++g) {
        float left = r.mtest[g] + r.mxmc[g];
        float castrated = r.pcmf[g] * static_cast<float>(r.cast[g]);
        r.pbf[g] = (left > 0.999999 || castrated > 0.999999) ? 0 : 1;
    }
}

// Heifers fattened, and any fattening, per group.
void heifer_and_fattening_flags(Record& r)
{
    r.pff[0] = r.utifemp == 2 ? 1 : 0;
    if (r.cb == 1)
        r.pff[1] = (r.utifemcr == 2 || (r.utifemcr == 4 && r.exfc < 0.999999)) ? 1 : 0;
    for (int g = 0; g <= r.cb; ++g)
        r.paf[g] = (r.pbf[g] == 0 && r.cast[g] == 0 && r.pff[g] == 0) ? 0 : 1;
}

// Without fattened heifers the heifers' gain, the base of the other fattening gains,
// takes the bulls' gain, or failing bulls the castrates'.
void heifer_gain_substitute(Record& r)
{
    for (int g = 0; g <= r.cb; ++g) {
        if (r.pff[g] != 0)
            continue;
        if (r.pbf[g] == 1)
            r.adgwsf[g] = r.adgwsm[g];
        else if (r.cast[g] == 1)
            r.adgwsf[g] = r.adgwsc[g];
    }
}

// The base inputs of this file that the coefficient stage divides by.
void base_inputs(const Record& r)
{
    for (int g = 0; g <= r.cb; ++g) {
        nonzero_base_by_name(r.adgcf[g], "INPUT15.TXT", "adgcf", g);
        nonzero_base_by_name(r.dresh[g], "INPUT15.TXT", "dresh", g);
        // The fattening gains of a group are ratios to the heifers' gain or to the
        // gain that stands in for it.
        if (r.paf[g] == 1) {
            if (r.pff[g] == 1)
                nonzero_base_by_name(r.adgwsf[g], "INPUT15.TXT", "adgwsf", g);
            else if (r.pbf[g] == 1)
                nonzero_base_by_name(r.adgwsf[g], "INPUT15.TXT", "adgwsm", g);
            else
                nonzero_base_by_name(r.adgwsf[g], "INPUT15.TXT", "adgwsc", g);
        }
    }
}

} // namespace

void read_input15(Run& run)
{
    Record& r = run.r;
    common::InFile f = open_section(run, 15);
    size_t next = 0;
    read_through(run, f, next, "mtest");
    castrate_repair(run);
    read_through(run, f, next, "pcmf");
    bull_flags(r);
    read_through(run, f, next, "exfc");
    heifer_and_fattening_flags(r);
    if (r.rfi_fa == 1 && r.paf[0] + r.paf[1] == 0)
        stop_fattening_rfi_without_fattening();
    read_through(run, f, next);
    close_section(run, f);

    // A share above 1 (or one that is not a number) stops the run.
    for (int g = 0; g <= r.cb; ++g) {
        float sold = r.mtest[g] + r.mxmc[g];
        if (!(sold <= 1.000001))
            stop_male_calf_shares_above_one(g);
    }
    for (int g = 0; g <= r.cb; ++g)
        if (r.cast[g] == 1 && !(r.pcmf[g] >= 1e-6))
            stop_castrates_with_share_zero(g);
    heifer_gain_substitute(r);
    base_inputs(r);
}

} // namespace kalmi
