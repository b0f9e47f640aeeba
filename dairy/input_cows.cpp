// The cow file INPUT11.TXT, the slaughter file INPUT23.TXT and the lactation-curve
// file INPUT22.TXT. Cow values go into the cow template slots (category 30, and 25
// for the disposal cost), which later stages copy to every cow state.
#include <cstdio>

#include "input.h"
#include "input_engine.h"
#include "input_groups.h"

namespace kalmi {

namespace {

int one(const Record&) { return 1; }
int classes_max(const Record&) { return D; }
// Upper bound of dyscl, so DD has to be in the record before dyscl is checked. With DD 4, dyscl
// may run from 1 to 4: herd_structure sums the difficult classes from index dyscl - 1 up to DD -
// 1, so 1 counts every class and 4 only the last.
int classes_in_use(const Record& r) { return r.DD; }
int inseminations_max(const Record&) { return INS; }
// The carcass grids are arrays of P1 by P2, and p1 and p2 are their loop bounds, so these two
// limits keep the grid indexes inside the arrays.
int rows_max(const Record&) { return P1; }
int columns_max(const Record&) { return P2; }

// The same test on cb guards the use of pcrossh in herd_structure, which leaves the cross-bred
// share at 0 for a pure-bred herd.
bool crossbred(const Record& r) { return r.cb == 1; }
bool cow_rfi(const Record& r) { return r.rfi_cow == 1; }

// Calving-difficulty class c (0 .. 5) has its items read when DD exceeds c.
Gate uses_class(int c)
{
    // The class number is captured by value because the gate is kept in the item table after this
    // call has returned. With DD 3 the gates of classes 0 to 2 hold and those of 3 to 5 do not.
    return [c](const Record& r) { return r.DD > c; };
}

// A flag set in the cross-bred group.
Gate in_crossbred(GroupFlag flag)
{
    // Only element 1 of the flag is tested, so a flag set for the pure-bred group alone does not
    // open the item.
    return [flag](const Record& r) { return (r.*flag)[1] == 1; };
}

} // namespace

// Rows stand in the order of the file. DD comes first because it bounds dyscl and opens the vetdys
// and labdys rows. The other gates test cb, rfi_cow and group flags, which no row here fills. The
// negative-share warning looks up several of these rows by name, such as cmd and intcm, so a
// renamed row needs its lookup changed too.
const Items input11 = {
    integer_in(V(DD), one, classes_max),
    integer_in(V(dyscl), one, classes_in_use),
    positive(real(V(lgpre))),
    at_least_zero(real(V(intcm))),
    real(V(inint)),
    real(V(dd)),
    integer_in(V(inmax), one, inseminations_max),
    integer_in(V(inmaxh), one, inseminations_max),
    real(V(nr)),
    share(real(V(crdys))),
    share(real(V(cmd))),
    percent(real(V(fat))),
    percent(real(V(prot))),
    positive(real(V(mcwd))),
    positive(real(V(mcwb), crossbred)),
    real(V(wpreg)),
    real(V(adg1cow)),
    at_least_zero(real(V(ndaydys))),
    share(real(V(drescw))),
    percent(real(V(loswf))),
    percent(real(V(losff), in_any_group(&Record::paf))),
    share(real(V(dryf[30]))),
    real(V(edf[30])),
    real(V(pdid[30])),
    real(V(rfi[30]), cow_rfi),
    at_least_zero(real(V(kbd))),
    at_least_zero(real(V(kbl))),
    at_least_zero(real(V(ktp))),
    at_least_zero(real(V(ktb))),
    at_least_zero(real(V(ktf))),
    real(V(wat[30])),
    real(V(straw[30])),
    real(V(dung[30])),
    money(real(V(prf[30]))),
    money(real(V(prdg))),
    money(real(V(prst))),
    money(real(V(prwt))),
    money(real(V(praid))),
    money(real(V(praird))),
    money(real(V(praib), crossbred)),
    money(real(V(prairb), crossbred)),
    money(real(V(prc))),
    real(V(kpr[30])),
    money(real(V(costd[25]))),
    money(real(V(costv[30]))),
    money(real(V(vetdys[0]), uses_class(0))),
    money(real(V(vetdys[1]), uses_class(1))),
    money(real(V(vetdys[2]), uses_class(2))),
    money(real(V(vetdys[3]), uses_class(3))),
    money(real(V(vetdys[4]), uses_class(4))),
    money(real(V(vetdys[5]), uses_class(5))),
    real(V(labdys[0]), uses_class(0)),
    real(V(labdys[1]), uses_class(1)),
    real(V(labdys[2]), uses_class(2)),
    real(V(labdys[3]), uses_class(3)),
    real(V(labdys[4]), uses_class(4)),
    real(V(labdys[5]), uses_class(5)),
    money(real(V(costlab))),
    money(real(V(varmilk))),
    money(real(V(fix[30]))),
    share(real(V(u))),
    money(real(V(dotmilk))),
    money(real(V(dotcowo))),
    money(real(V(dotcowh))),
    money(real(V(dotexpm))),
    money(real(V(dotfati), in_any_group(&Record::paf))),
    share(real(V(herdbook))),
    share(real(V(pcrossh), crossbred)),
};

// p1 and p2 set how many rows and columns the grids of INPUT24.TXT and INPUT25.TXT have, so this
// table must be read before those two.
const Items input23 = {
    real(V(kpr[12]), in_any_group(&Record::pff)),
    real(V(kpr[14]), in_any_group(&Record::pbf)),
    real(V(kpr[17]), in_any_group(&Record::cast)),
    at_least_zero(real(V(kdresh), in_any_group(&Record::pff))),
    at_least_zero(real(V(kdresb), in_any_group(&Record::pbf))),
    at_least_zero(real(V(kdresc), in_any_group(&Record::cast))),
    money(real(V(prh))),
    money(real(V(prb), in_any_group(&Record::pbf))),
    money(real(V(prcs), in_any_group(&Record::cast))),
    integer_in(V(p1), one, rows_max),
    integer_in(V(p2), one, columns_max),
    positive(real(V(wbfatb), in_crossbred(&Record::pbf))),
    positive(real(V(whfatb), in_crossbred(&Record::pff))),
    positive(real(V(wcfatb), in_crossbred(&Record::cast))),
    positive(real(V(whfat[0]), in_any_group(&Record::pff))),
    positive(real(V(wbfat[0]), in_any_group(&Record::pbf))),
    positive(real(V(wcfat[0]), in_any_group(&Record::cast))),
};

// No row has a range or a gate here; the limit on milk follows from a formula and is tested in
// read_input22 once the table is read.
const Items input22 = {
    real(V(milk)), real(V(b1)), real(V(b2)), real(V(b3)), real(V(c1)),
    real(V(c2)),   real(V(c3)), real(V(d1)), real(V(d2)), real(V(d3)),
};

void read_input11(Run& run)
{
    common::InFile f = open_section(run, 11);
    read_items(run, f, input11);
    close_section(run, f);
}

void read_input23(Run& run)
{
    common::InFile f = open_section(run, 23);
    read_items(run, f, input23);
    close_section(run, f);
}

void read_input22(Run& run)
{
    common::InFile f = open_section(run, 22);
    read_items(run, f, input22);
    close_section(run, f);
    // The first lactation's curve stands at the level the nutrition stage forms
    // from the yield: a yield that leaves it at 0 or below gives that lactation
    // no milk or less than none.
    const Record& r = run.r;
    // Worked in double and then narrowed to float. A yield of 8000 gives (80 - 9.07184) / 2.96,
    // about 23.96; at 907.184 the bracket is 0.
    const float a1 = static_cast<float>((0.01 * static_cast<double>(r.milk) - 9.07184) / 2.96);
    // Written as a negated comparison so that a NaN is refused as well.
    if (!(a1 > 0.0f)) {
        char what[256];
        std::snprintf(what, sizeof what,
                      "the value %g is not allowed; the milk yield must be above 907.184 kg, as the level of the "
                      "first lactation's curve, (0.01 x %g - 9.07184) / 2.96, is not above 0",
                      static_cast<double>(r.milk), static_cast<double>(r.milk));
        // The item number is looked up by name, so the message still points to the right item when
        // rows of the table move.
        bad_input("INPUT22.TXT", item_number("INPUT22.TXT", "milk"), "milk", what);
    }
}

} // namespace kalmi
