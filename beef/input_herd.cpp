// The first four parameter files: the calendar, the reproductive cycles,
// the cow herd with the use of the calves, and the calf weights.
#include <cstdio>
#include <vector>

#include "input.h"
#include "calendar.h"
#include "categories.h"
#include "input_engine.h"
#include "messages.h"

namespace kaldu {

namespace {

// Counts of the per-cycle vectors.
int all_cycles(const Record& r) { return r.LL; }
// The vectors that use this count fill different ends. With LL = 5 it gives four values: the np
// rows store value k at cycle k + 1, so they fill cycles 1 to 4, while npcsp, pinmatd and pinmatnd
// fill entries 0 to 3.
int cycles_but_one(const Record& r) { return r.LL - 1; }
// Used by npcsn, which leaves out both ends: with LL = 5 its three values go to entries 1, 2 and
// 3.
int cycles_but_two(const Record& r) { return r.LL - 2; }

// Calving-difficulty class k (0 .. 5) is in use when DD exceeds k.
Gate uses_class(int k)
{
    // The lambda holds its own copy of k, so the gate stays valid after this function returns. DD
    // is taken from the record at the time of the call, because the tables are built before DD is
    // read. With DD = 3, uses_class(2) holds and uses_class(3) fails, so the rows of classes 3 to
    // 5 are skipped.
    return [k](const Record& r) { return r.DD > k; };
}

bool system1(const Record& r) { return r.prodsys == 1; }
bool cow_rfi(const Record& r) { return r.rfi_cow == 1; }

} // namespace

// Calendar of the year, each date stored as its day of the year; the start
// of the bull test follows only in production system 1.
const std::vector<Item> input01 = {
    date(V(dbpas)), date(V(depas)), date(V(dsmp)),  date(V(deai)),  date(V(dsnm2)),
    date(V(denm2)), date(V(dsnm3)), date(V(denm3)), date(V(dw0)),
};
// Kept apart from input01 so that read_input01 can choose between reading it and letting it stand
// unread.
const Item input01_startbt = date(V(startbt));

// Reproductive cycles: fate m of cycle c stands at category cat::cow_state(c, m).
const std::vector<Item> input02 = {
    integer_in(V(DD), [](const Record&) { return 1; }, [](const Record&) { return D; }),
    integer_in(V(dyscl), [](const Record&) { return 1; }, [](const Record& r) { return r.DD; }),
    share(vec("pp (lost, calved)", all_cycles,
              [](Record& r, int k) -> float& { return r.pp[cat::cow_state(k, cat::fate::lost)]; })),
    share(vec("np (lost, open)", cycles_but_one,
              [](Record& r, int k) -> float& { return r.np[cat::cow_state(k + 1, cat::fate::lost)]; })),
    share(vec("pp (culled, calved)", all_cycles,
              [](Record& r, int k) -> float& { return r.pp[cat::cow_state(k, cat::fate::culled)]; })),
    share(vec("np (culled, open)", cycles_but_one,
              [](Record& r, int k) -> float& { return r.np[cat::cow_state(k + 1, cat::fate::culled)]; })),
    share(vec("npcsp", cycles_but_one, [](Record& r, int k) -> float& { return r.npcsp[k]; })),
    share(vec("npcsn", cycles_but_two, [](Record& r, int k) -> float& { return r.npcsn[k + 1]; })),
    share(vec("pinmatd", cycles_but_one, [](Record& r, int k) -> float& { return r.pinmatd[k]; })),
    share(vec("pinmatnd", cycles_but_one, [](Record& r, int k) -> float& { return r.pinmatnd[k]; })),
    share(vec("ab", all_cycles, [](Record& r, int k) -> float& { return r.ab[k]; })),
    share(vec("stcd", all_cycles, [](Record& r, int k) -> float& { return r.stcd[k]; })),
    share(vec("stce", all_cycles, [](Record& r, int k) -> float& { return r.stce[k]; })),
    share(vec("dcd", all_cycles, [](Record& r, int k) -> float& { return r.dcd[k]; })),
    share(vec("dce", all_cycles, [](Record& r, int k) -> float& { return r.dce[k]; })),
    share(vec("dysff[1]", all_cycles, [](Record& r, int k) -> float& { return r.dysff[1][k]; })),
    share(vec("dysff[2]", all_cycles, [](Record& r, int k) -> float& { return r.dysff[2][k]; }, "%7.3f", uses_class(2))),
    share(vec("dysff[3]", all_cycles, [](Record& r, int k) -> float& { return r.dysff[3][k]; }, "%7.3f", uses_class(3))),
    share(vec("dysff[4]", all_cycles, [](Record& r, int k) -> float& { return r.dysff[4][k]; }, "%7.3f", uses_class(4))),
    share(vec("dysff[5]", all_cycles, [](Record& r, int k) -> float& { return r.dysff[5][k]; }, "%7.3f", uses_class(5))),
    share(vec("dysmm[1]", all_cycles, [](Record& r, int k) -> float& { return r.dysmm[1][k]; })),
    share(vec("dysmm[2]", all_cycles, [](Record& r, int k) -> float& { return r.dysmm[2][k]; }, "%7.3f", uses_class(2))),
    share(vec("dysmm[3]", all_cycles, [](Record& r, int k) -> float& { return r.dysmm[3][k]; }, "%7.3f", uses_class(3))),
    share(vec("dysmm[4]", all_cycles, [](Record& r, int k) -> float& { return r.dysmm[4][k]; }, "%7.3f", uses_class(4))),
    share(vec("dysmm[5]", all_cycles, [](Record& r, int k) -> float& { return r.dysmm[5][k]; }, "%7.3f", uses_class(5))),
};

// Cow herd, feeding, prices, subsidies, costs and the use of the calves.
const std::vector<Item> input03 = {
    share(real(V(crinh))),
    share(real(V(cr2nmh))),
    share(real(V(cr3nmh))),
    share(real(V(ecrinc))),
    share(real(V(ecr2nmc))),
    share(real(V(ecr3nmc))),
    positive(real(V(lgpre))),
    share(real(V(crdys))),
    positive(real(V(cowb))),
    real(V(nr)),
    // The losses and culls before mating are their part of the year.
    within(real(V(intcm)), 0.0, 365.0),
    percent(real(V(fat))),
    percent(real(V(prot))),
    positive(real(V(wcacal[1]))),
    positive(real(V(mcw))),
    real(V(wpreg)),
    share(real(V(drescw))),
    share(real(V(cmd))),
    share(real(V(dcw))),
    percent(real(V(loswf))),
    percent(real(V(losfpa))),
    real(V(dryhayha)),
    share(real(V(drys[8]))),
    share(real(V(dryw[8]))),
    share(real(V(drys[25]))),
    share(real(V(dryw[25]))),
    comment(), // the second comment
    real(V(rfis[25]), cow_rfi),
    real(V(rfiw[25]), cow_rfi),
    positive(real(V(eds[25]))),
    positive(real(V(eds[8]))),
    positive(real(V(edw[25]))),
    positive(real(V(edw[8]))),
    real(V(pdids[25])),
    real(V(pdids[8])),
    real(V(pdidw[25])),
    real(V(pdidw[8])),
    positive(real(V(kbd))),
    positive(real(V(kbl))),
    positive(real(V(ktp))),
    positive(real(V(ktb))),
    positive(real(V(ktf))),
    real(V(min[25])),
    real(V(wat[25])),
    real(V(straw[30])),
    real(V(dung[30])),
    money(real(V(prai))),
    money(real(V(prair))),
    money(real(V(prw[25]))),
    money(real(V(prw[8]))),
    money(real(V(prs[25]))),
    money(real(V(prs[8]))),
    money(real(V(prdg))),
    money(real(V(prm[25]))),
    money(real(V(prm[22]))),
    money(real(V(prst))),
    money(real(V(prwt))),
    money(real(V(pr[8]))),
    money(real(V(pr[9]))),
    money(real(V(prc))),
    real(V(kpr[29])),
    money(real(V(dotcalf))),
    money(real(V(dotcowh))),
    money(real(V(dotcowo))),
    money(real(V(dotcows))),
    money(real(V(dotexpm))),
    share(real(V(herdbook))),
    money(real(V(costdc))),
    money(real(V(costdf))),
    money(real(V(costv[30]))),
    money(real(V(vetdys[0]))),
    money(real(V(vetdys[1]))),
    money(real(V(vetdys[2]), uses_class(2))),
    money(real(V(vetdys[3]), uses_class(3))),
    money(real(V(vetdys[4]), uses_class(4))),
    money(real(V(vetdys[5]), uses_class(5))),
    real(V(labdys[0])),
    real(V(labdys[1])),
    real(V(labdys[2]), uses_class(2)),
    real(V(labdys[3]), uses_class(3)),
    real(V(labdys[4]), uses_class(4)),
    real(V(labdys[5]), uses_class(5)),
    money(real(V(costlab))),
    money(real(V(fixcc))),
    share(real(V(u))),
    share(real(V(hcmat1))),
    share(real(V(hcmat2))),
    share(real(V(exfc))),
    share(real(V(exmc))),
    share(real(V(mtest), system1)),
    share(real(V(pcmf))),
    share(real(V(pff))),
};

// Birth weights and the calf weights at three ages.
// Every one a weight or an age, above 0.
const std::vector<Item> input06 = {
    positive(real(V(bwf))),    positive(real(V(bwm))),    positive(real(V(con_1))),  positive(real(V(w1conf))),
    positive(real(V(w1conm))), positive(real(V(con_2))),  positive(real(V(w2conf))), positive(real(V(w2conm))),
    positive(real(V(con_3))),  positive(real(V(w3conf))), positive(real(V(w3conm))), positive(real(V(mwb))),
};

namespace {

// Class 0 of the calving-difficulty distributions is what the other classes leave.
void class_zero(Record& r)
{
    // Needs DD, LL and the dysff and dysmm rows, so it runs after INPUT02.TXT has been read.
    for (int c = 0; c < r.LL; ++c) {
        float sf = 0.0f, sm = 0.0f;
        // Stopping at DD leaves out the classes whose rows were skipped. The rows of class 1 have
        // no gate, so with DD = 1 they are still read but not summed, and class 0 becomes 1.
        for (int k = 1; k < r.DD; ++k) {
            sf += r.dysff[k][c];
            sm += r.dysmm[k][c];
        }
        // With DD = 3 and shares of 0.10 and 0.03 in classes 1 and 2, class 0 gets 0.87. Shares
        // that add up to more than 1 make it negative here; check_shares_of_wholes forms the same
        // sums after the last file and refuses them.
        r.dysff[0][c] = 1.0f - sf;
        r.dysmm[0][c] = 1.0f - sm;
    }
}

// Only reports the change: the caller sets feedlot to 0 itself.
void warning_box(FILE* out)
{
    std::fprintf(out, "\n\n######################################################\n");
    std::fprintf(out, "# W A R N I N G !                                    #\n");
    std::fprintf(out, "# The option for fattening given in the parameter    #\n");
    std::fprintf(out, "# file was changed to 0 as there are no animals      #\n");
    std::fprintf(out, "# for fattening.                                     #\n");
    std::fprintf(out, "######################################################\n\n\n");
}

// Which male and female calves are fattened, and the repairs where the
// shares leave no animal for the fattening option chosen.
void use_of_calves(Run& run)
{
    Record& r = run.r;
    const float sold = r.exmc + r.mtest; // male calves sold or tested
    // Sums of single-precision shares need not be exactly 1 or 0, so "all" and "none" have a small
    // margin. The conditions on pcmf and pff in the rearing and fattening tables use the same 1e-6
    // and must agree with it.
    const double all = 0.999999, none = 1e-6;

    // Bulls are fattened when some male calves are neither sold nor tested and not all of the rest
    // are castrated. With exmc = 0.2, mtest = 0.1 and pcmf = 0.5, sold is 0.3 and pbf is 1; with
    // pcmf = 1 it would be 0.
    r.pbf = (sold > all || r.pcmf > all) ? 0 : 1;
    // Taken from the shares as read and not renewed by the repairs below. Where these leave
    // neither castrates nor heifers, feedlot is 0 as well, and the two files whose rows depend on
    // pchf are not read.
    r.pchf = (r.pcmf < none && r.pff < none) ? 0 : 1;
    // Must come before the next block, which may clear pff: with feedlot 0 and a share of 0.4 in
    // the file, pff_read keeps 0.4 and pff becomes 0.
    r.pff_read = r.pff;
    // Without fattening, the cleared flag and shares close the bull, castrate and heifer rows of
    // INPUT08.TXT, which is read under every option.
    if (r.feedlot == 0) {
        r.pbf = 0;
        r.pff = 0.0f;
        r.pcmf = 0.0f;
    }
    // Male calves that are not sold or tested need a fattening group to go to. With feedlot 0 and
    // exmc = 0.9, a tenth of them would have no use, so the input is refused.
    if (sold < all && (r.feedlot == 0 || (r.pbf == 0 && r.pcmf < none))) {
        stop_male_calves_not_all_sold(r, sold);
    }
    // Once every male calf is sold or tested, none is left to castrate. With exmc = 1, pcmf = 0.5
    // and pff = 0, pcmf and feedlot both become 0 and the warning is written; with pff = 0.3 the
    // heifers keep the option alive and only pcmf changes. The new feedlot also decides which
    // later files are read.
    if (r.pcmf > none && sold > all) {
        r.pcmf = 0.0f;
        if (r.pff < none) {
            r.feedlot = 0;
            warning_box(run.out);
        }
    }
    // Tests feedlot and pbf after the repairs. The flag opens three items of INPUT05.TXT and keeps
    // trait_status from setting the status of rfi_fattening to 1.
    if (r.feedlot == 2 && r.rfi_f == 1 && r.pbf == 1)
        r.rfi_fa = 1;
}

} // namespace

void read_input01(Run& run)
{
    common::InFile f = open_section(run, 1);
    read_items(run, f, input01);
    // prodsys is not an item of this file, the first of the stage, so it must already be set.
    if (system1(run.r))
        read_item(run, f, input01_startbt);
    else
        f.may_follow = 1; // the start of the bull test may stand unread
    close_section(run, f);
    // Waits until the dates are in, including startbt where it is read.
    fit_calendar(run);
}

void read_input02(Run& run)
{
    common::InFile f = open_section(run, 2);
    // DD is the first row because the upper limit of dyscl and the gates of the later rows depend
    // on it. LL is not in the table and must be set beforehand.
    read_items(run, f, input02);
    // The last cycle has no mating period that follows.
    run.r.pinmatd[run.r.LL - 1] = 0.0f;
    run.r.pinmatnd[run.r.LL - 1] = 0.0f;
    close_section(run, f);
    class_zero(run.r);
}

void read_input03(Run& run)
{
    common::InFile f = open_section(run, 3);
    read_items(run, f, input03);
    close_section(run, f);
    refuse_whole_feed_loss("INPUT03.TXT", "loswf", run.r.loswf);
    refuse_whole_feed_loss("INPUT03.TXT", "losfpa", run.r.losfpa);
    // Needs exmc, mtest, pcmf and pff from the table just read, and leaves pbf, pchf and the
    // repaired shares on which the rows of INPUT08.TXT, INPUT09.TXT and INPUT10.TXT depend. Those
    // files therefore have to follow this one.
    use_of_calves(run);
}

void read_input06(Run& run)
{
    common::InFile f = open_section(run, 6);
    // No row has a gate, so the file has the same twelve values under every option.
    read_items(run, f, input06);
    close_section(run, f);
}

} // namespace kaldu
