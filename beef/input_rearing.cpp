// Parameter files of the replacement heifers, of fattening, of the bull
// performance test, of the breeding bulls, of the purchased replacement
// females and of the lactation curve. One table per file, in the file's
// order; an item whose condition fails is skipped whole.
#include <vector>

#include "input.h"
#include "input_engine.h"
#include "messages.h"

namespace kaldu {

namespace {

// Conditions of the items, from the fattening flags left by the cow file
// and from the options.
bool bulls(const Record& r) { return r.pbf == 1; }
// Tests the share after use_of_calves, which may have cleared it, so castrates given in the cow
// file can still have their rows skipped here.
bool castrates(const Record& r) { return r.pcmf > 1e-6; }
// Uses the repaired pff and not pff_read, so with feedlot 0 it is false whatever share the file
// gave.
bool heifers(const Record& r) { return r.pff > 1e-6; }
// For the items that castrates and heifers have in common, such as dungfx and fixcfx; one of the
// two groups is enough for them to be read.
bool castrates_or_heifers(const Record& r) { return r.pchf == 1; }
// Needed in INPUT08.TXT, which is read even with feedlot 0. INPUT09.TXT and INPUT10.TXT do without
// it, since the stage reads them only with feedlot 2 and 1.
bool fattening(const Record& r) { return r.feedlot == 1 || r.feedlot == 2; }
// rfi_fa may have been set to 1 by use_of_calves, so this holds its final value only after
// INPUT03.TXT.
bool test_rfi(const Record& r) { return r.rfi_fa == 1; }
bool cow_rfi(const Record& r) { return r.rfi_cow == 1; }
bool bulls_bought(const Record& r) { return r.prodsys == 2 || r.prodsys == 3; }
// dprfrep is itself an item of INPUT14.TXT and stands before aih there; moving aih ahead of it
// would test a value not yet read.
bool bought_open(const Record& r) { return r.dprfrep < 1e-6; }

// Rows and columns of a carcass grid.
int grid_min(const Record&) { return 1; }
// NGRID is the size of the grid arrays in both directions. A larger p1 or p2 would send the
// reading of the grids in INPUT16.TXT to INPUT18.TXT past their ends.
int grid_max(const Record&) { return NGRID; }

} // namespace

// Read in production systems 1 and 2. INPUT14.TXT, for system 3, fills many of the same fields,
// such as those at index 22, so a run takes them from one file or the other. Each share is checked
// alone here; that dfrp + sfrp stays below 1, and that phs and nphs complete the uses of the
// female calves, is tested in final_input_checks.
const std::vector<Item> input13 = {
    real(V(adgh1s)),
    real(V(adgh2w)),
    real(V(adgh2s)),
    real(V(adgh3w)),
    real(V(adgh3s)),
    real(V(adgh4w)),
    positive(real(V(whmin))),
    at_least_zero(real(V(sigmawh))),
    share(real(V(dfrp))),
    share(real(V(sfrp))),
    share(real(V(phs))),
    share(real(V(nphs))),
    real(V(dayshc)),
    real(V(dprfrep)),
    share(real(V(aih))),
    share(real(V(drys[22]))),
    share(real(V(dryw[22]))),
    real(V(rfis[22])),
    real(V(rfiw[22])),
    positive(real(V(eds[22]))),
    positive(real(V(edw[22]))),
    real(V(pdids[22])),
    real(V(pdidw[22])),
    money(real(V(prw[22]))),
    money(real(V(prs[22]))),
    real(V(straw[22])),
    real(V(dung[22])),
    real(V(min[22])),
    real(V(wat[22])),
    money(real(V(costv[22]))),
    money(real(V(fixcrh))),
    money(real(V(prrep))),
    money(real(V(prnphse))),
    money(real(V(prphse))),
    real(V(anphse1)),
    real(V(anphse2)),
    share(real(V(nphsold1))),
    share(real(V(nphsold2))),
};

void read_input13(Run& run)
{
    common::InFile f = open_section(run, 13);
    read_items(run, f, input13);
    // The section is closed before aih is changed. With insh = 2 and a share of 0.6 in the file,
    // the results show 0.6 and the model goes on with 1.
    close_section(run, f);
    // Insemination only: every heifer is inseminated; the echo keeps the file's share.
    if (run.r.insh == 2)
        run.r.aih = 1.0f;
}

// Read under every fattening option. With feedlot 0 the bull, castrate and fattening rows drop
// out, which leaves dresb, dresh, losff, prb, prh, p1 and p2. The last two give the rows and
// columns of every carcass grid, so this file must come before INPUT16.TXT, INPUT17.TXT and
// INPUT18.TXT.
const std::vector<Item> input08 = {
    real(V(adgwsm), bulls),
    positive(real(V(wbfat), bulls)),
    share(real(V(dresb))),
    share(real(V(dresc), castrates)),
    share(real(V(dresh))),
    at_least_zero(real(V(kdresb), bulls)),
    share(real(V(nmcf), bulls)),
    share(real(V(dmcf), bulls)),
    real(V(wat[14]), bulls),
    real(V(dungfi), fattening),
    real(V(strawfi), fattening),
    share(real(V(dryf[14]), bulls)),
    real(V(rfi[14]), bulls),
    positive(real(V(edf[14]), bulls)),
    real(V(pdidf[14]), bulls),
    money(real(V(prf[14]), bulls)),
    percent(real(V(losff))),
    money(real(V(prb))),
    money(real(V(prh))),
    real(V(kpr[14]), bulls),
    money(real(V(costvfi), fattening)),
    money(real(V(fixcfi), fattening)),
    integer_in(V(p1), grid_min, grid_max),
    integer_in(V(p2), grid_min, grid_max),
    money(real(V(dotfatib), bulls)),
};

void read_input08(Run& run)
{
    common::InFile f = open_section(run, 8);
    read_items(run, f, input08);
    close_section(run, f);
    // Tested as soon as the file is closed, like loswf and losfpa of the cow file.
    refuse_whole_feed_loss("INPUT08.TXT", "losff", run.r.losff);
}

// Index 17 goes with the castrates and index 12 with the heifers, mostly in pairs of rows. A
// missing group's values must also be missing from the file: with pcmf = 0.5 and pff = 0, the row
// after wcxfat is kdresc, as whxfat is skipped. Fields such as nccf, dccf and kpr[17] are filled
// by INPUT10.TXT too, but feedlot lets only one of the two files be read.
const std::vector<Item> input09 = {
    at_least_zero(real(V(dgcxw), castrates)),
    at_least_zero(real(V(dgcxs), castrates)),
    real(V(dgcxas), castrates),
    at_least_zero(real(V(dgfxw), heifers)),
    at_least_zero(real(V(dgfxs), heifers)),
    real(V(dgfxas), heifers),
    positive(real(V(wcxfat), castrates)),
    positive(real(V(whxfat), heifers)),
    at_least_zero(real(V(kdresc), castrates)),
    at_least_zero(real(V(kdresh), heifers)),
    share(real(V(nccf), castrates)),
    share(real(V(nfcf), heifers)),
    share(real(V(dccf), castrates)),
    share(real(V(dfcf), heifers)),
    share(real(V(dryfx[17]), castrates)),
    share(real(V(dryfx[12]), heifers)),
    share(real(V(dryw[17]), castrates)),
    share(real(V(dryw[12]), heifers)),
    share(real(V(drys[17]), castrates)),
    share(real(V(drys[12]), heifers)),
    real(V(rfisc), castrates),
    real(V(rfisf), heifers),
    real(V(rfiw[17]), castrates),
    real(V(rfiw[12]), heifers),
    real(V(rfis[17]), castrates),
    real(V(rfis[12]), heifers),
    positive(real(V(edfx[17]), castrates)),
    positive(real(V(edfx[12]), heifers)),
    positive(real(V(eds[17]), castrates)),
    positive(real(V(eds[12]), heifers)),
    positive(real(V(edw[17]), castrates)),
    positive(real(V(edw[12]), heifers)),
    real(V(pdidfx[17]), castrates),
    real(V(pdidfx[12]), heifers),
    real(V(pdids[17]), castrates),
    real(V(pdids[12]), heifers),
    real(V(pdidw[17]), castrates),
    real(V(pdidw[12]), heifers),
    money(real(V(pras[17]), castrates)),
    money(real(V(pras[12]), heifers)),
    money(real(V(prs[17]), castrates)),
    money(real(V(prs[12]), heifers)),
    money(real(V(prw[17]), castrates)),
    money(real(V(prw[12]), heifers)),
    money(real(V(prm[17]), castrates)),
    money(real(V(prm[12]), heifers)),
    real(V(min[17]), castrates),
    real(V(min[12]), heifers),
    real(V(wat[17]), castrates),
    real(V(wat[12]), heifers),
    real(V(dungfx), castrates_or_heifers),
    real(V(strawfx), castrates_or_heifers),
    money(real(V(costvfx), castrates_or_heifers)),
    money(real(V(fixcfx), castrates_or_heifers)),
    real(V(kpr[17]), castrates),
    real(V(kpr[12]), heifers),
    money(real(V(dotfatx), castrates_or_heifers)),
    money(real(V(prcs), castrates)),
};

void read_input09(Run& run)
{
    common::InFile f = open_section(run, 9);
    read_items(run, f, input09);
    close_section(run, f);
    // Without fattened heifers, the stable gain of fattening (a trait) takes
    // the gain of the bulls, or else of the castrates, as its base.
    Record& r = run.r;
    // adgwsm comes from INPUT08.TXT, read earlier under the same condition pbf == 1, so it is
    // there when needed. With pff = 0, pbf = 1 and adgwsm = 1.2, dgfxw becomes 1.2; with pbf = 0,
    // pcmf = 0.5 and dgcxw = 0.9 it becomes 0.9. With neither bulls nor castrates dgfxw is left as
    // it was.
    if (r.pff < 1e-6 && r.pbf == 1)
        r.dgfxw = r.adgwsm;
    else if (r.pff < 1e-6 && r.pbf == 0 && r.pcmf > 1e-6)
        r.dgfxw = r.dgcxw;
}

// The counterpart of input09 for feedlot 1, with the same indices and the same gates by group. The
// order of the rows differs between the two tables, and each must follow its own file.
const std::vector<Item> input10 = {
    real(V(adgwsc), castrates),
    real(V(adgwsf), heifers),
    positive(real(V(wcfat), castrates)),
    positive(real(V(whfat), heifers)),
    share(real(V(nccf), castrates)),
    share(real(V(nfcf), heifers)),
    at_least_zero(real(V(kdresc), castrates)),
    at_least_zero(real(V(kdresh), heifers)),
    share(real(V(dccf), castrates)),
    share(real(V(dfcf), heifers)),
    real(V(wat[17]), castrates),
    real(V(wat[12]), heifers),
    share(real(V(dryf[17]), castrates)),
    share(real(V(dryf[12]), heifers)),
    real(V(rfi[17]), castrates),
    real(V(rfi[12]), heifers),
    positive(real(V(edf[17]), castrates)),
    positive(real(V(edf[12]), heifers)),
    real(V(pdidf[17]), castrates),
    real(V(pdidf[12]), heifers),
    money(real(V(prf[17]), castrates)),
    money(real(V(prf[12]), heifers)),
    money(real(V(prcs), castrates)),
    real(V(kpr[17]), castrates),
    real(V(kpr[12]), heifers),
    money(real(V(dotfati), castrates_or_heifers)),
};

void read_input10(Run& run)
{
    common::InFile f = open_section(run, 10);
    read_items(run, f, input10);
    close_section(run, f);
    // Without fattened heifers, the daily gain of fattening (a trait) takes
    // the gain of the bulls, or else of the castrates, as its base.
    Record& r = run.r;
    // Mirrors the end of read_input09 with adgwsf as the target. Bulls come first because pbf and
    // pcmf can both be set: with both groups present and no heifers, adgwsm is taken and adgwsc is
    // not.
    if (r.pff < 1e-6 && r.pbf == 1)
        r.adgwsf = r.adgwsm;
    else if (r.pff < 1e-6 && r.pbf == 0 && r.pcmf > 1e-6)
        r.adgwsf = r.adgwsc;
}

// Read in production system 1 only. The comment row has no gate, so that line is expected in the
// file even when the three items after it are skipped. The values dung[10], straw[10] and
// costv[10] survive INPUT04.TXT, which has its own fields dungbb, strawbb and costvbb.
const std::vector<Item> input05 = {
    at_least_zero(real(V(adgbbt))),
    positive(real(V(lengbt))),
    real(V(dtse)),
    share(real(V(msel))),
    money(real(V(prtb))),
    money(real(V(prt))),
    money(real(V(prtse))),
    real(V(pdidtb)),
    real(V(pdidt)),
    real(V(pdidtse)),
    positive(real(V(edtb))),
    positive(real(V(edt))),
    positive(real(V(edtse))),
    share(real(V(drytb))),
    share(real(V(dryt))),
    share(real(V(drytse))),
    comment(),
    real(V(rfitb), test_rfi),
    real(V(rfit), test_rfi),
    real(V(rfits), test_rfi),
    real(V(dung[10])),
    real(V(straw[10])),
    money(real(V(costv[10]))),
    money(real(V(fixcbt))),
    money(real(V(dottest))),
    money(real(V(prbbsel))),
};

void read_input05(Run& run)
{
    common::InFile f = open_section(run, 5);
    read_items(run, f, input05);
    close_section(run, f);
}

// In production system 1 the age and weight at the start of use come
// from the performance test.
const std::vector<Item> input04 = {
    positive(real(V(agebbse), bulls_bought)),
    positive(real(V(wbbse), bulls_bought)),
    positive(real(V(lifebb))),
    positive(real(V(agebbm))),
    share(real(V(drys[10]))),
    share(real(V(dryw[10]))),
    comment(),
    real(V(rfis[10]), cow_rfi),
    real(V(rfiw[10]), cow_rfi),
    positive(real(V(eds[10]))),
    positive(real(V(edw[10]))),
    real(V(pdids[10])),
    real(V(pdidw[10])),
    money(real(V(prw[10]))),
    money(real(V(prs[10]))),
    real(V(min[10])),
    money(real(V(prm[10]))),
    real(V(strawbb)),
    real(V(dungbb)),
    real(V(wat[10])),
    money(real(V(prbb))),
    money(real(V(costvbb))),
    money(real(V(fixcbb))),
    money(real(V(prbbcull))),
};

void read_input04(Run& run)
{
    common::InFile f = open_section(run, 4);
    // The rows rfis[10] and rfiw[10] depend on rfi_cow, as the cow rows of INPUT03.TXT do, and not
    // on rfi_fa, which governs the bull test.
    read_items(run, f, input04);
    close_section(run, f);
}

// Read in production system 3, after INPUT03.TXT, so that the second wcacal[1] is the one that
// stays. final_input_checks then requires wcacal[0] <= wcacal[1] <= mcw: 480, 520 and 560 pass,
// while 530, 520 and 560 are refused.
const std::vector<Item> input14 = {
    positive(real(V(agefrep))),
    positive(real(V(wfrep))),
    real(V(dprfrep)),
    real(V(dayshc)),
    positive(real(V(agecal))),
    positive(real(V(wcacal[0]))),
    positive(real(V(wcacal[1]))), // replaces the value of the cow file
    real(V(dung[22])),
    real(V(min[22])),
    real(V(straw[22])),
    real(V(wat[22])),
    share(real(V(drys[22]))),
    share(real(V(dryw[22]))),
    real(V(rfis[22])),
    real(V(rfiw[22])),
    positive(real(V(eds[22]))),
    positive(real(V(edw[22]))),
    real(V(pdids[22])),
    real(V(pdidw[22])),
    money(real(V(prw[22]))),
    money(real(V(prs[22]))),
    money(real(V(prrep))),
    money(real(V(fixcrh))),
    money(real(V(costv[22]))),
    share(real(V(aih), bought_open)),
};

void read_input14(Run& run)
{
    common::InFile f = open_section(run, 14);
    read_items(run, f, input14);
    // With insh = 2 and dprfrep = 0, a share of 0.5 in the file is echoed and then becomes 1. With
    // dprfrep = 90 the aih row was skipped, and without the second condition below aih would
    // wrongly become 1.
    close_section(run, f);
    // Females bought open and inseminated only: every one is inseminated.
    // Females bought pregnant keep aih at 0.
    if (run.r.insh == 2 && bought_open(run.r))
        run.r.aih = 1.0f;
}

// Read with lactcur 2, while input20 is read with lactcur 1; any other value skips both files.
// Neither row has a range check.
const std::vector<Item> input19 = {
    real(V(mpm0)),
    real(V(pl)),
};

void read_input19(Run& run)
{
    common::InFile f = open_section(run, 19);
    read_items(run, f, input19);
    close_section(run, f);
}

// The rows starting with c refuse negative values; those starting with a and b take either sign.
const std::vector<Item> input20 = {
    real(V(a2)), real(V(a3)), real(V(a4)), real(V(am)),
    real(V(b2)), real(V(b3)), real(V(b4)), real(V(bm)),
    at_least_zero(real(V(c2))), at_least_zero(real(V(c3))), at_least_zero(real(V(c4))), at_least_zero(real(V(cm))),
};

void read_input20(Run& run)
{
    common::InFile f = open_section(run, 20);
    read_items(run, f, input20);
    close_section(run, f);
}

} // namespace kaldu
