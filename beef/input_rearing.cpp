// Parameter files of the replacement heifers, of fattening, of the bull
// performance test, of the breeding bulls, of the purchased replacement
// females and of the lactation curve. One table per file, in the file's
// order; an item whose condition fails is skipped whole.
#include <vector>

#include "input.h"
#include "input_engine.h"

namespace kaldu {

namespace {

// Name of a quantity and the place it is read into.
#define Q(x) #x, [](Record& r) -> float& { return r.x; }
#define QI(x) #x, [](Record& r) -> int& { return r.x; }

// Conditions of the items, from the fattening flags left by the cow file
// and from the options.
bool bulls(const Record& r) { return r.pbf == 1; }
bool castrates(const Record& r) { return r.pcmf > 1e-6; }
bool heifers(const Record& r) { return r.pff > 1e-6; }
bool castrates_or_heifers(const Record& r) { return r.pchf == 1; }
bool fattening(const Record& r) { return r.feedlot == 1 || r.feedlot == 2; }
bool test_rfi(const Record& r) { return r.rfi_fa == 1; }
bool cow_rfi(const Record& r) { return r.rfi_cow == 1; }
bool bulls_bought(const Record& r) { return r.prodsys == 2 || r.prodsys == 3; }
bool bought_open(const Record& r) { return r.dprfrep < 1e-6; }

// Rows and columns of a carcass grid.
int grid_min(const Record&) { return 1; }
int grid_max(const Record&) { return NGRID; }

} // namespace

const std::vector<Item> input13 = {
    real(Q(adgh1s)),
    real(Q(adgh2w)),
    real(Q(adgh2s)),
    real(Q(adgh3w)),
    real(Q(adgh3s)),
    real(Q(adgh4w)),
    real(Q(whmin)),
    real(Q(sigmawh)),
    share(real(Q(dfrp))),
    share(real(Q(sfrp))),
    share(real(Q(phs))),
    share(real(Q(nphs))),
    real(Q(dayshc)),
    real(Q(dprfrep)),
    share(real(Q(aih))),
    real(Q(drys[22])),
    real(Q(dryw[22])),
    real(Q(rfis[22])),
    real(Q(rfiw[22])),
    real(Q(eds[22])),
    real(Q(edw[22])),
    real(Q(pdids[22])),
    real(Q(pdidw[22])),
    real(Q(prw[22])),
    real(Q(prs[22])),
    real(Q(straw[22])),
    real(Q(dung[22])),
    real(Q(min[22])),
    real(Q(wat[22])),
    real(Q(costv[22])),
    real(Q(fixcrh)),
    real(Q(prrep)),
    real(Q(prnphse)),
    real(Q(prphse)),
    real(Q(anphse1)),
    real(Q(anphse2)),
    share(real(Q(nphsold1))),
    share(real(Q(nphsold2))),
};

void read_input13(Run& run)
{
    common::InFile f = open_section(run, 13);
    read_items(run, f, input13);
    close_section(run, f);
    // Insemination only: every heifer is inseminated; the echo keeps the file's share.
    if (run.r.insh == 2)
        run.r.aih = 1.0f;
}

const std::vector<Item> input08 = {
    real(Q(adgwsm), bulls),
    real(Q(wbfat), bulls),
    share(real(Q(dresb))),
    share(real(Q(dresc), castrates)),
    share(real(Q(dresh))),
    real(Q(kdresb), bulls),
    share(real(Q(nmcf), bulls)),
    share(real(Q(dmcf), bulls)),
    real(Q(wat[14]), bulls),
    real(Q(dungfi), fattening),
    real(Q(strawfi), fattening),
    real(Q(dryf[14]), bulls),
    real(Q(rfi[14]), bulls),
    real(Q(edf[14]), bulls),
    real(Q(pdidf[14]), bulls),
    real(Q(prf[14]), bulls),
    percent(real(Q(losff))),
    real(Q(prb)),
    real(Q(prh)),
    real(Q(kpr[14]), bulls),
    real(Q(costvfi), fattening),
    real(Q(fixcfi), fattening),
    integer_in(QI(p1), grid_min, grid_max),
    integer_in(QI(p2), grid_min, grid_max),
    real(Q(dotfatib), bulls),
};

void read_input08(Run& run)
{
    common::InFile f = open_section(run, 8);
    read_items(run, f, input08);
    close_section(run, f);
}

const std::vector<Item> input09 = {
    real(Q(dgcxw), castrates),
    real(Q(dgcxs), castrates),
    real(Q(dgcxas), castrates),
    real(Q(dgfxw), heifers),
    real(Q(dgfxs), heifers),
    real(Q(dgfxas), heifers),
    real(Q(wcxfat), castrates),
    real(Q(whxfat), heifers),
    real(Q(kdresc), castrates),
    real(Q(kdresh), heifers),
    share(real(Q(nccf), castrates)),
    share(real(Q(nfcf), heifers)),
    share(real(Q(dccf), castrates)),
    share(real(Q(dfcf), heifers)),
    real(Q(dryfx[17]), castrates),
    real(Q(dryfx[12]), heifers),
    real(Q(dryw[17]), castrates),
    real(Q(dryw[12]), heifers),
    real(Q(drys[17]), castrates),
    real(Q(drys[12]), heifers),
    real(Q(rfisc), castrates),
    real(Q(rfisf), heifers),
    real(Q(rfiw[17]), castrates),
    real(Q(rfiw[12]), heifers),
    real(Q(rfis[17]), castrates),
    real(Q(rfis[12]), heifers),
    real(Q(edfx[17]), castrates),
    real(Q(edfx[12]), heifers),
    real(Q(eds[17]), castrates),
    real(Q(eds[12]), heifers),
    real(Q(edw[17]), castrates),
    real(Q(edw[12]), heifers),
    real(Q(pdidfx[17]), castrates),
    real(Q(pdidfx[12]), heifers),
    real(Q(pdids[17]), castrates),
    real(Q(pdids[12]), heifers),
    real(Q(pdidw[17]), castrates),
    real(Q(pdidw[12]), heifers),
    real(Q(pras[17]), castrates),
    real(Q(pras[12]), heifers),
    real(Q(prs[17]), castrates),
    real(Q(prs[12]), heifers),
    real(Q(prw[17]), castrates),
    real(Q(prw[12]), heifers),
    real(Q(prm[17]), castrates),
    real(Q(prm[12]), heifers),
    real(Q(min[17]), castrates),
    real(Q(min[12]), heifers),
    real(Q(wat[17]), castrates),
    real(Q(wat[12]), heifers),
    real(Q(dungfx), castrates_or_heifers),
    real(Q(strawfx), castrates_or_heifers),
    real(Q(costvfx), castrates_or_heifers),
    real(Q(fixcfx), castrates_or_heifers),
    real(Q(kpr[17]), castrates),
    real(Q(kpr[12]), heifers),
    real(Q(dotfatx), castrates_or_heifers),
    real(Q(prcs), castrates),
};

void read_input09(Run& run)
{
    common::InFile f = open_section(run, 9);
    read_items(run, f, input09);
    close_section(run, f);
    // Without fattened heifers, the stable gain of fattening (a trait) takes
    // the gain of the bulls, or else of the castrates, as its base.
    Record& r = run.r;
    if (r.pff < 1e-6 && r.pbf == 1)
        r.dgfxw = r.adgwsm;
    else if (r.pff < 1e-6 && r.pbf == 0 && r.pcmf > 1e-6)
        r.dgfxw = r.dgcxw;
}

const std::vector<Item> input10 = {
    real(Q(adgwsc), castrates),
    real(Q(adgwsf), heifers),
    real(Q(wcfat), castrates),
    real(Q(whfat), heifers),
    share(real(Q(nccf), castrates)),
    share(real(Q(nfcf), heifers)),
    real(Q(kdresc), castrates),
    real(Q(kdresh), heifers),
    share(real(Q(dccf), castrates)),
    share(real(Q(dfcf), heifers)),
    real(Q(wat[17]), castrates),
    real(Q(wat[12]), heifers),
    real(Q(dryf[17]), castrates),
    real(Q(dryf[12]), heifers),
    real(Q(rfi[17]), castrates),
    real(Q(rfi[12]), heifers),
    real(Q(edf[17]), castrates),
    real(Q(edf[12]), heifers),
    real(Q(pdidf[17]), castrates),
    real(Q(pdidf[12]), heifers),
    real(Q(prf[17]), castrates),
    real(Q(prf[12]), heifers),
    real(Q(prcs), castrates),
    real(Q(kpr[17]), castrates),
    real(Q(kpr[12]), heifers),
    real(Q(dotfati), castrates_or_heifers),
};

void read_input10(Run& run)
{
    common::InFile f = open_section(run, 10);
    read_items(run, f, input10);
    close_section(run, f);
    // Without fattened heifers, the daily gain of fattening (a trait) takes
    // the gain of the bulls, or else of the castrates, as its base.
    Record& r = run.r;
    if (r.pff < 1e-6 && r.pbf == 1)
        r.adgwsf = r.adgwsm;
    else if (r.pff < 1e-6 && r.pbf == 0 && r.pcmf > 1e-6)
        r.adgwsf = r.adgwsc;
}

const std::vector<Item> input05 = {
    real(Q(adgbbt)),
    real(Q(lengbt)),
    real(Q(dtse)),
    share(real(Q(msel))),
    real(Q(prtb)),
    real(Q(prt)),
    real(Q(prtse)),
    real(Q(pdidtb)),
    real(Q(pdidt)),
    real(Q(pdidtse)),
    real(Q(edtb)),
    real(Q(edt)),
    real(Q(edtse)),
    real(Q(drytb)),
    real(Q(dryt)),
    real(Q(drytse)),
    comment(),
    real(Q(rfitb), test_rfi),
    real(Q(rfit), test_rfi),
    real(Q(rfits), test_rfi),
    real(Q(dung[10])),
    real(Q(straw[10])),
    real(Q(costv[10])),
    real(Q(fixcbt)),
    real(Q(dottest)),
    real(Q(prbbsel)),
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
    real(Q(agebbse), bulls_bought),
    real(Q(wbbse), bulls_bought),
    real(Q(lifebb)),
    real(Q(agebbm)),
    real(Q(drys[10])),
    real(Q(dryw[10])),
    comment(),
    real(Q(rfis[10]), cow_rfi),
    real(Q(rfiw[10]), cow_rfi),
    real(Q(eds[10])),
    real(Q(edw[10])),
    real(Q(pdids[10])),
    real(Q(pdidw[10])),
    real(Q(prw[10])),
    real(Q(prs[10])),
    real(Q(min[10])),
    real(Q(prm[10])),
    real(Q(strawbb)),
    real(Q(dungbb)),
    real(Q(wat[10])),
    real(Q(prbb)),
    real(Q(costvbb)),
    real(Q(fixcbb)),
    real(Q(prbbcull)),
};

void read_input04(Run& run)
{
    common::InFile f = open_section(run, 4);
    read_items(run, f, input04);
    close_section(run, f);
}

const std::vector<Item> input14 = {
    real(Q(agefrep)),
    real(Q(wfrep)),
    real(Q(dprfrep)),
    real(Q(dayshc)),
    real(Q(agecal)),
    real(Q(wcacal[0])),
    real(Q(wcacal[1])), // replaces the value of the cow file
    real(Q(dung[22])),
    real(Q(min[22])),
    real(Q(straw[22])),
    real(Q(wat[22])),
    real(Q(drys[22])),
    real(Q(dryw[22])),
    real(Q(rfis[22])),
    real(Q(rfiw[22])),
    real(Q(eds[22])),
    real(Q(edw[22])),
    real(Q(pdids[22])),
    real(Q(pdidw[22])),
    real(Q(prw[22])),
    real(Q(prs[22])),
    real(Q(prrep)),
    real(Q(fixcrh)),
    real(Q(costv[22])),
    share(real(Q(aih), bought_open)),
};

void read_input14(Run& run)
{
    common::InFile f = open_section(run, 14);
    read_items(run, f, input14);
    close_section(run, f);
    // Females bought open and inseminated only: every one is inseminated.
    // Females bought pregnant keep aih at 0.
    if (run.r.insh == 2 && bought_open(run.r))
        run.r.aih = 1.0f;
}

const std::vector<Item> input19 = {
    real(Q(mpm0)),
    real(Q(pl)),
};

void read_input19(Run& run)
{
    common::InFile f = open_section(run, 19);
    read_items(run, f, input19);
    close_section(run, f);
}

const std::vector<Item> input20 = {
    real(Q(a2)), real(Q(a3)), real(Q(a4)), real(Q(am)),
    real(Q(b2)), real(Q(b3)), real(Q(b4)), real(Q(bm)),
    real(Q(c2)), real(Q(c3)), real(Q(c4)), real(Q(cm)),
};

void read_input20(Run& run)
{
    common::InFile f = open_section(run, 20);
    read_items(run, f, input20);
    close_section(run, f);
}

#undef Q
#undef QI

} // namespace kaldu
