// The cow file INPUT11.TXT, the slaughter file INPUT23.TXT and the lactation-curve
// file INPUT22.TXT. Cow values go into the cow template slots (category 30, and 25
// for the disposal cost), which later stages copy to every cow state.
#include "input.h"
#include "input_engine.h"
#include "input_groups.h"

namespace kalmi {

namespace {

int one(const Record&) { return 1; }
int classes_max(const Record&) { return D; }
int classes_in_use(const Record& r) { return r.DD; }
int inseminations_max(const Record&) { return INS; }
int rows_max(const Record&) { return P1; }
int columns_max(const Record&) { return P2; }

bool crossbred(const Record& r) { return r.cb == 1; }
bool cow_rfi(const Record& r) { return r.rfi_cow == 1; }

// Calving-difficulty class c (0 .. 5) has its items read when DD exceeds c.
Gate uses_class(int c)
{
    return [c](const Record& r) { return r.DD > c; };
}

// A flag set in the cross-bred group.
Gate in_crossbred(GroupFlag flag)
{
    return [flag](const Record& r) { return (r.*flag)[1] == 1; };
}

} // namespace

const Items input11 = {
    integer_in(V(DD), one, classes_max),          // 1
    integer_in(V(dyscl), one, classes_in_use),    // 2
    real(V(lgpre)),                            // 3
    real(V(intcm)),                            // 4
    real(V(inint)),                            // 5
    real(V(dd)),                               // 6
    integer_in(V(inmax), one, inseminations_max),  // 7
    integer_in(V(inmaxh), one, inseminations_max), // 8
    real(V(nr)),                               // 9
    real(V(crdys)),                            // 10
    share(real(V(cmd))),                              // 11
    real(V(fat)),                              // 12
    real(V(prot)),                             // 13
    real(V(mcwd)),                             // 14
    real(V(mcwb), crossbred),                  // 15
    real(V(wpreg)),                            // 16
    real(V(adg1cow)),                          // 17
    real(V(ndaydys)),                          // 18
    share(real(V(drescw))),                           // 19
    percent(real(V(loswf))),                            // 20
    percent(real(V(losff), in_any_group(&Record::paf))), // 21
    real(V(dryf[30])),                         // 22
    real(V(edf[30])),                          // 23
    real(V(pdid[30])),                         // 24
    real(V(rfi[30]), cow_rfi),                 // 25
    real(V(kbd)),                              // 26
    real(V(kbl)),                              // 27
    real(V(ktp)),                              // 28
    real(V(ktb)),                              // 29
    real(V(ktf)),                              // 30
    real(V(wat[30])),                          // 31
    real(V(straw[30])),                        // 32
    real(V(dung[30])),                         // 33
    real(V(prf[30])),                          // 34
    real(V(prdg)),                             // 35
    real(V(prst)),                             // 36
    real(V(prwt)),                             // 37
    real(V(praid)),                            // 38
    real(V(praird)),                           // 39
    real(V(praib), crossbred),                 // 40
    real(V(prairb), crossbred),                // 41
    real(V(prc)),                              // 42
    real(V(kpr[30])),                          // 43
    real(V(costd[25])),                        // 44
    real(V(costv[30])),                        // 45
    real(V(vetdys[0]), uses_class(0)),         // 46
    real(V(vetdys[1]), uses_class(1)),         // 47
    real(V(vetdys[2]), uses_class(2)),         // 48
    real(V(vetdys[3]), uses_class(3)),         // 49
    real(V(vetdys[4]), uses_class(4)),         // 50
    real(V(vetdys[5]), uses_class(5)),         // 51
    real(V(labdys[0]), uses_class(0)),         // 52
    real(V(labdys[1]), uses_class(1)),         // 53
    real(V(labdys[2]), uses_class(2)),         // 54
    real(V(labdys[3]), uses_class(3)),         // 55
    real(V(labdys[4]), uses_class(4)),         // 56
    real(V(labdys[5]), uses_class(5)),         // 57
    real(V(costlab)),                          // 58
    real(V(varmilk)),                          // 59
    real(V(fix[30])),                          // 60
    share(real(V(u))),                                // 61
    real(V(dotmilk)),                          // 62
    real(V(dotcowo)),                          // 63
    real(V(dotcowh)),                          // 64
    real(V(dotexpm)),                          // 65
    real(V(dotfati), in_any_group(&Record::paf)), // 66
    share(real(V(herdbook))),                         // 67
    share(real(V(pcrossh), crossbred)),               // 68
};

const Items input23 = {
    real(V(kpr[12]), in_any_group(&Record::pff)),   // 1
    real(V(kpr[14]), in_any_group(&Record::pbf)),   // 2
    real(V(kpr[17]), in_any_group(&Record::cast)),  // 3
    real(V(kdresh), in_any_group(&Record::pff)),    // 4
    real(V(kdresb), in_any_group(&Record::pbf)),    // 5
    real(V(kdresc), in_any_group(&Record::cast)),   // 6
    real(V(prh)),                                   // 7
    real(V(prb), in_any_group(&Record::pbf)),       // 8
    real(V(prcs), in_any_group(&Record::cast)),     // 9
    integer_in(V(p1), one, rows_max),                  // 10
    integer_in(V(p2), one, columns_max),               // 11
    real(V(wbfatb), in_crossbred(&Record::pbf)),    // 12
    real(V(whfatb), in_crossbred(&Record::pff)),    // 13
    real(V(wcfatb), in_crossbred(&Record::cast)),   // 14
    real(V(whfat[0]), in_any_group(&Record::pff)),  // 15
    real(V(wbfat[0]), in_any_group(&Record::pbf)),  // 16
    real(V(wcfat[0]), in_any_group(&Record::cast)), // 17
};

const Items input22 = {
    real(V(milk)), real(V(b1)), real(V(b2)), real(V(b3)), real(V(c1)),
    real(V(c2)),   real(V(c3)), real(V(d1)), real(V(d2)), real(V(d3)),
};

void read_input11(Run& run)
{
    common::InFile f = open_section(run, 11);
    read_items(run, f, input11);
    close_section(run, f);
    // The mature weights are the bases of the mating and slaughter weights.
    nonzero_base_by_name(run.r.mcwd, "INPUT11.TXT", "mcwd");
    if (run.r.cb == 1)
        nonzero_base_by_name(run.r.mcwb, "INPUT11.TXT", "mcwb");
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
}

} // namespace kalmi
