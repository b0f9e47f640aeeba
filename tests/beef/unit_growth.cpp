// Growth of calves, fattened animals, test bulls and replacement heifers,
// on hand-filled records whose results are worked out by hand below.
#include <gtest/gtest.h>

#include <cmath>

#include "beef/growth.h"
#include "beef/run.h"

using kaldu::Record;

namespace {

// A herd of production system 1 with intensive fattening of heifers, bulls
// and castrates, as the input, coefficient and reproductive-cycle stages
// leave it. Calves: female birth weight 40, gains 1.0 to day 100, 1.2 to day
// 200, 0.4 after; males 44, 1.1, 1.32, 0.5. Calving day 60, weaning day 280
// (age 220), pasture from day 120 to day 290, heifers mated on day 170 and
// calving on day 90.
void fill(Record& r)
{
    kaldu::init_record(r);
    r.prodsys = 1;
    r.feedlot = 1;
    r.pff = 0.3f;
    r.pbf = 1;
    r.pcmf = 0.4f;

    r.bwf = 40;
    r.con_1 = 100;
    r.con_2 = 200;
    r.adgcon1f = 1.0f;
    r.adgcon2f = 1.2f;
    r.adgcon3f = 0.4f;
    r.kbwmf = 1.1f;
    r.kgcon1mf = 1.1f;
    r.kgcon2mf = 1.1f;
    r.kgcon3mf = 1.25f;

    r.dbpas = 120;
    r.depas = 290;
    r.dw0 = 280;
    r.dwx = 195;
    r.dsx = 170;
    r.agew = 220;
    r.davcal = 60;
    r.davmath = 170;
    r.davcalh = 90;
    r.lgpre = 285;

    r.dresh = 0.55f;
    r.kdresch = 1.05f;
    r.kdresbh = 1.1f;

    r.mcw = 600;
    r.kslh = 0.9f;
    r.kslb = 1.1f;
    r.kslc = 1.0f;
    r.adgwsf = 1.0f;
    r.kgainmf = 1.3f;
    r.kgaincf = 1.2f;

    r.startbt = 300;
    r.lengbt = 120;
    r.adgbbt = 1.5f;
    r.dtse = 40;
    r.kmwbc = 1.8f;
    r.agebbm = 1000;

    r.adgh1s = 0.5f;
    r.adgh2w = 0.3f;
    r.adgh2s = 0.4f;
    r.adgh3w = 0.2f;
    r.adgh3s = 0.3f;
    r.adgh4w = 0.1f;
    r.kmcwhmin = 0.6f;
    r.sigmawh = 20;
}

// Fattening with pasture in production system 2: heifers gain 0.5 in the
// stable, 0.75 on pasture and 1.0 after it; castrates 0.6, 0.8 and 1.2;
// bulls 1.3 intensively. The slaughter weights are inputs.
void fill_pasture(Record& r, int prodsys)
{
    fill(r);
    r.prodsys = prodsys;
    r.feedlot = 2;
    r.dgfxw = 0.5f;
    r.kdgfxws = 1.5f;
    r.kdgfxwas = 2.0f;
    r.kdgxwcf = 1.2f;
    r.kdgxscf = 1.6f;
    r.kdgxascf = 2.4f;
    r.kgainmf = 2.6f;
    r.kslhx = 0.9f;
    r.kslcx = 0.95f;
    r.wbfat = 660;
}

} // namespace

TEST(Growth, CalfWeightsFollowTheThreeSegments)
{
    // Weaning before con_1 lies on the line of segment 2 (116, not 120 on
    // segment 1); calves lost before weaning die at half the weaning age.
    struct Case {
        float agew, wwf, wwm, wdcwf, wdcwm;
    } cases[] = {
        {220, 40 + 100 + 120 + 20 * 0.4f, 44 + 110 + 132 + 20 * 0.5f, 40 + 100 + 10 * 1.2f, 44 + 110 + 10 * 1.32f},
        {80, 40 + 100 - 20 * 1.2f, 44 + 110 - 20 * 1.32f, 40 + 40, 44 + 40 * 1.1f},
        {150, 40 + 100 + 50 * 1.2f, 44 + 110 + 50 * 1.32f, 40 + 75, 44 + 75 * 1.1f},
        {420, 260 + 220 * 0.4f, 286 + 220 * 0.5f, 260 + 10 * 0.4f, 286 + 10 * 0.5f},
    };
    for (const Case& c : cases) {
        kaldu::Run run;
        fill(run.r);
        run.r.agew = c.agew;
        kaldu::growth(run.r);
        EXPECT_NEAR(run.r.wwf, c.wwf, 1e-3) << c.agew;
        EXPECT_NEAR(run.r.wwm, c.wwm, 1e-3) << c.agew;
        EXPECT_FLOAT_EQ(run.r.agedcw, c.agew / 2);
        EXPECT_NEAR(run.r.wdcwf, c.wdcwf, 1e-3) << c.agew;
        EXPECT_NEAR(run.r.wdcwm, c.wdcwm, 1e-3) << c.agew;
    }
}

TEST(Growth, IntensiveFatteningFromWeaningToSlaughter)
{
    kaldu::Run run;
    Record& r = run.r;
    fill(r);
    kaldu::growth(run.r);

    EXPECT_NEAR(r.dresc, 0.5775, 1e-6);
    EXPECT_NEAR(r.dresb, 0.605, 1e-6);

    // Heifers: 540 kg (0.9 x 600) reached from 268 kg at 1.0 kg a day.
    EXPECT_NEAR(r.whfat, 540, 1e-3);
    EXPECT_NEAR(r.agesf, 220 + 272, 1e-3);
    // Bulls: 660 kg from 296 kg at 1.3 kg a day, 280 days.
    EXPECT_NEAR(r.wbfat, 660, 1e-3);
    EXPECT_NEAR(r.adgwsm, 1.3, 1e-6);
    EXPECT_NEAR(r.agesm, 500, 1e-3);
    // Castrates: 600 kg from 296 kg at 1.2 kg a day.
    EXPECT_NEAR(r.adgwsc, 1.2, 1e-6);
    EXPECT_NEAR(r.agesc, 220 + 304 / 1.2, 1e-3);

    // Those that die or are culled leave halfway in time, and so halfway in weight.
    struct Group {
        const char* name;
        float ww, wslaughter, ages, aged, wd, agec, wc;
    } groups[] = {
        {"heifers", r.wwf, r.whfat, r.agesf, r.agedwsf, r.wdwsf, r.agecwsf, r.wcwsf},
        {"bulls", r.wwm, r.wbfat, r.agesm, r.agedwsm, r.wdwsm, r.agecwsm, r.wcwsm},
        {"castrates", r.wwm, r.wcfat, r.agesc, r.agedwsc, r.wdwsc, r.agecwsc, r.wcwsc},
    };
    for (const Group& g : groups) {
        EXPECT_NEAR(g.aged, (g.ages + 220) / 2, 1e-3) << g.name;
        EXPECT_NEAR(g.agec, (g.ages + 220) / 2, 1e-3) << g.name;
        EXPECT_NEAR(g.wd, (g.ww + g.wslaughter) / 2, 1e-3) << g.name;
        EXPECT_NEAR(g.wc, (g.ww + g.wslaughter) / 2, 1e-3) << g.name;
    }
}

TEST(Growth, SlaughterWeightsFollowMatureWeightOnlyInSystemOne)
{
    for (int prodsys : {1, 2}) {
        kaldu::Run run;
        Record& r = run.r;
        fill(r);
        r.prodsys = prodsys;
        r.whfat = 500;
        r.wbfat = 650;
        r.wcfat = 580;
        r.mwb = 1000;
        r.mcw = 606; // a 1 % heavier cow
        kaldu::growth(run.r);
        const bool follows = prodsys == 1;
        EXPECT_NEAR(r.whfat, follows ? 545.4 : 500, 1e-3) << prodsys;
        EXPECT_NEAR(r.wbfat, follows ? 666.6 : 650, 1e-3) << prodsys;
        EXPECT_NEAR(r.wcfat, follows ? 606 : 580, 1e-3) << prodsys;
        EXPECT_NEAR(r.mwb, follows ? 1090.8 : 1000, 1e-3) << prodsys;
        EXPECT_NEAR(r.whmin, 363.6, 1e-3) << prodsys; // heifers follow in both
    }
}

TEST(Growth, FatteningWithPasture)
{
    kaldu::Run run;
    Record& r = run.r;
    fill_pasture(r, 1);
    kaldu::growth(run.r);

    // Heifers: 268 + 195 x 0.5 = 365.5 after the stable, + 170 x 0.75 = 493 after
    // pasture, then 47 days at 1.0 kg to 540 kg.
    EXPECT_FLOAT_EQ(r.dgfxs, 0.75f);
    EXPECT_FLOAT_EQ(r.dgfxas, 1.0f);
    EXPECT_FLOAT_EQ(r.wfxw, 365.5f);
    EXPECT_FLOAT_EQ(r.wfxs, 493.0f);
    EXPECT_NEAR(r.whxfat, 540, 1e-3);
    EXPECT_NEAR(r.dasf, 47, 1e-3);
    EXPECT_NEAR(r.agesf, 220 + 195 + 170 + 47, 1e-3);
    // They die or are culled at the end of the stable season.
    EXPECT_FLOAT_EQ(r.agedwsf, 415);
    EXPECT_FLOAT_EQ(r.wdwsf, 365.5f);
    EXPECT_FLOAT_EQ(r.agecwsf, 415);
    EXPECT_FLOAT_EQ(r.wcwsf, 365.5f);

    // Castrates: 296 + 117 = 413, + 136 = 549, then 21 kg at 1.2 kg to 570 kg.
    EXPECT_NEAR(r.wcxw, 413, 1e-3);
    EXPECT_NEAR(r.wcxs, 549, 1e-3);
    EXPECT_NEAR(r.wcxfat, 570, 1e-3);
    EXPECT_NEAR(r.dasc, 17.5, 1e-3);
    EXPECT_NEAR(r.agesc, 585 + 17.5, 1e-3);
    EXPECT_NEAR(r.wdwsc, 413, 1e-3);

    // Bulls are fattened intensively at 2.6 x the heifers' stable gain.
    EXPECT_NEAR(r.adgwsm, 1.3, 1e-6);
    EXPECT_NEAR(r.agesm, 500, 1e-3);
    EXPECT_NEAR(r.wdwsm, 478, 1e-3);
    EXPECT_NEAR(r.wcwsm, 478, 1e-3);
}

TEST(Growth, SlaughterAtTheEndOfPastureWhenTheWeightIsReached)
{
    // Exactly at the slaughter weight, and above it.
    for (float read : {493.0f, 470.0f}) {
        kaldu::Run run;
        Record& r = run.r;
        fill_pasture(r, 2);
        r.whxfat = read;
        r.dasf = 12; // from an earlier pass
        kaldu::growth(run.r);
        EXPECT_FLOAT_EQ(r.whxfat, 493.0f) << read;
        EXPECT_FLOAT_EQ(r.agesf, 585.0f) << read;
        EXPECT_EQ(r.dasf, 0.0f) << read;
    }
}

TEST(Growth, SlaughterWeightReachedOnPastureHoldsForItsPassOnly)
{
    kaldu::Run run;
    Record& r = run.r;
    fill_pasture(r, 2);
    r.whxfat = 480;
    r.wcxfat = 540;

    // Base run: both groups are past their weight at the end of pasture.
    kaldu::growth(run.r);
    EXPECT_FLOAT_EQ(r.whxfat, 493.0f);
    EXPECT_NEAR(r.wcxfat, 549, 1e-3);
    EXPECT_EQ(r.dasf, 0.0f);
    EXPECT_EQ(r.dasc, 0.0f);
    const Record base = r;

    // A pass with a lower stable gain: heifers 346 + 102 = 448 kg after
    // pasture, castrates 389.6 + 108.8 = 498.4 kg; both finish to the weights
    // as read, not to those of the base run.
    r.trait = 9;
    r.evrun = 37;
    r.dgfxw = 0.4f;
    kaldu::growth(run.r);
    EXPECT_NEAR(r.wfxs, 448, 1e-3);
    EXPECT_FLOAT_EQ(r.whxfat, 480.0f);
    EXPECT_NEAR(r.dasf, 32 / 0.8, 1e-3);
    EXPECT_NEAR(r.agesf, 585 + 40, 1e-3);
    EXPECT_NEAR(r.wcxs, 498.4, 1e-3);
    EXPECT_FLOAT_EQ(r.wcxfat, 540.0f);
    EXPECT_NEAR(r.dasc, 41.6 / 0.96, 1e-3);

    // The restore pass gives the base run's figures again.
    r.evrun = 38;
    r.dgfxw = 0.5f;
    kaldu::growth(run.r);
    for (auto f : {&Record::whxfat, &Record::wfxs, &Record::dasf, &Record::agesf, &Record::wcxfat, &Record::wcxs,
                   &Record::dasc, &Record::agesc})
        EXPECT_EQ(r.*f, base.*f);
    EXPECT_FLOAT_EQ(r.whxfat0, 480.0f);
    EXPECT_FLOAT_EQ(r.wcxfat0, 540.0f);
}

TEST(Growth, PerformanceTestOfYoungBulls)
{
    kaldu::Run run;
    Record& r = run.r;
    fill(r);
    r.feedlot = 0; // the test runs without fattening too
    r.pff = r.pcmf = 0;
    r.pbf = 0;
    kaldu::growth(run.r);
    // Start on day 300, 20 days after weaning at 296 kg with 0.5 kg a day.
    EXPECT_FLOAT_EQ(r.agebbst, 240);
    EXPECT_NEAR(r.wbbst, 306, 1e-3);
    EXPECT_FLOAT_EQ(r.agebbt, 360);
    EXPECT_NEAR(r.wbbt, 486, 1e-3);
    EXPECT_NEAR(r.mwb, 1080, 1e-3);
    EXPECT_FLOAT_EQ(r.agebbse, 400);
    // From the end of the test to 1080 kg at day 1000: 594 kg in 640 days.
    EXPECT_NEAR(r.adgtm, 594.0 / 640, 1e-6);
    EXPECT_NEAR(r.wbbse, 486 + 40 * 594.0 / 640, 1e-3);
    // No fattening group was computed.
    EXPECT_EQ(r.agesf, 0.0f);
    EXPECT_EQ(r.agesm, 0.0f);
    EXPECT_EQ(r.agesc, 0.0f);
}

TEST(Growth, BreedingBullsBoughtOutsideSystemOne)
{
    struct Case {
        float agebbse, adgtm;
    } cases[] = {{400, (900.0f - 500) / 600}, {1000, 0.25f}};
    for (const Case& c : cases) {
        kaldu::Run run;
        Record& r = run.r;
        fill(r);
        r.prodsys = 3;
        r.mwb = 900;
        r.agebbse = c.agebbse;
        r.wbbse = 500;
        r.adgtm = 0.25f; // the value of an earlier pass stays when the bull is mature at sale
        kaldu::growth(run.r);
        EXPECT_NEAR(r.adgtm, c.adgtm, 1e-6) << c.agebbse;
        EXPECT_EQ(r.agebbst, 0.0f);
        EXPECT_EQ(r.wbbse, 500.0f);
        // No heifers are reared in production system 3.
        EXPECT_EQ(r.agehmat1, 0.0f);
        EXPECT_EQ(r.phmat1, 0.0);
    }
}

TEST(Growth, HeifersMatedOnPasture)
{
    kaldu::Run run;
    Record& r = run.r;
    fill(r);
    kaldu::growth(run.r);
    EXPECT_FLOAT_EQ(r.dcalmat, 80);
    EXPECT_FLOAT_EQ(r.dmatpas, 120);
    EXPECT_FLOAT_EQ(r.dpascal, 165);
    EXPECT_FLOAT_EQ(r.dpasmat, 245);

    // Weaned on day 280 at 220 days, first mated on day 170 of the next year.
    EXPECT_FLOAT_EQ(r.agehmat1, 475);
    EXPECT_NEAR(r.whmat1, 260 + 275 * 0.4, 1e-3);
    EXPECT_FLOAT_EQ(r.ageh1cal, 760);
    EXPECT_NEAR(r.wh1cal, 370 + 120 * 0.5 + 165 * 0.3, 1e-3);
    EXPECT_FLOAT_EQ(r.agehmat2, 840);
    EXPECT_NEAR(r.whmat2, 479.5 + 80 * 0.3, 1e-3);
    EXPECT_FLOAT_EQ(r.ageh2cal, 1125);
    EXPECT_NEAR(r.wh2cal, 503.5 + 120 * 0.4 + 165 * 0.2, 1e-3);
    EXPECT_FLOAT_EQ(r.agehmat3, 1205);
    EXPECT_NEAR(r.whmat3, 584.5 + 80 * 0.2, 1e-3);
    EXPECT_FLOAT_EQ(r.ageh3cal, 1490);
    // 600.5 + 36 + 16.5 = 653 is more than the cows weigh: cut to 600.
    EXPECT_FLOAT_EQ(r.wh3cal, 600);

    // whmin 360 lies half a standard deviation below whmat1 370.
    EXPECT_NEAR(r.whmin, 360, 1e-3);
    EXPECT_NEAR(r.phmat2, 0.5 * std::erfc(0.5 / std::sqrt(2.0)), 1e-7);
    EXPECT_NEAR(r.phmat1 + r.phmat2, 1, 1e-15);
}

TEST(Growth, HeifersMatedBeforeAndAfterPasture)
{
    // Gains: calf 0.4; pasture 0.5, 0.4, 0.3 in the first, second and third
    // pasture season; stable 0.3, 0.2, 0.1 in the second to fourth stable season.
    struct Case {
        float davmath, davcalh, whmat1, wh1cal, whmat2, wh2cal, whmat3, wh3cal;
    } cases[] = {
        // before pasture: 20 days of the season before, 170 on pasture, 95 in the stable
        {100, 20, 260 + 205 * 0.4f, 342 + 20 * 0.4f + 170 * 0.5f + 95 * 0.3f, 463.5f + 80 * 0.3f,
         487.5f + 20 * 0.3f + 170 * 0.4f + 95 * 0.2f, 580.5f + 80 * 0.2f, 596.5f + 20 * 0.2f + 170 * 0.3f + 95 * 0.1f},
        // after pasture, in the first stable season after weaning (on day
        // 280, on pasture): 185 stable days to the next pasture, then 100 on
        // it up to calving; the later matings two and four seasons on
        {300, 220, 260 + 40 * 0.4f, 276 + 185 * 0.4f + 100 * 0.5f, 400 + 80 * 0.3f, 424 + 185 * 0.3f + 100 * 0.4f,
         519.5f + 80 * 0.2f, 535.5f + 185 * 0.2f + 100 * 0.3f},
    };
    for (const Case& c : cases) {
        kaldu::Run run;
        Record& r = run.r;
        fill(r);
        r.mcw = 700;
        r.davmath = c.davmath;
        r.davcalh = c.davcalh;
        kaldu::growth(run.r);
        EXPECT_NEAR(r.whmat1, c.whmat1, 1e-3) << c.davmath;
        EXPECT_NEAR(r.wh1cal, c.wh1cal, 1e-3) << c.davmath;
        EXPECT_NEAR(r.whmat2, c.whmat2, 1e-3) << c.davmath;
        EXPECT_NEAR(r.wh2cal, c.wh2cal, 1e-3) << c.davmath;
        EXPECT_NEAR(r.whmat3, c.whmat3, 1e-3) << c.davmath;
        EXPECT_NEAR(r.wh3cal, c.wh3cal, 1e-3) << c.davmath;
    }
}

TEST(Growth, HeiferCalvingWeightsOverTheSeasonsOfAPregnancy)
{
    // With one gain g in every season, the gains from mating to calving add
    // up to g x lgpre wherever the mating lies against pasture, and a heifer
    // waiting a year is 365 x g heavier.
    const float g = 0.25f;
    struct Case {
        float davmath, davcalh, agehmat1;
        float days; // days of gain from mating to calving
    } cases[] = {
        {170, 90, 220 + 365 - 280 + 170, 285},  // on pasture
        {100, 20, 220 + 365 - 280 + 100, 285},  // before pasture
        {120, 40, 220 + 365 - 280 + 120, 285},  // on the first pasture day: before pasture
        {300, 220, 220 + 300 - 280, 285},       // after pasture
        {290, 210, 220 + 290 - 280, 285},       // on the last pasture day: after pasture
        {280, 200, 220 + 365, 285},             // weaned on the mating day: mated a year later
    };
    for (const Case& c : cases) {
        kaldu::Run run;
        Record& r = run.r;
        fill(r);
        r.davmath = c.davmath;
        r.davcalh = c.davcalh;
        r.adgcon3f = r.adgh1s = r.adgh2w = r.adgh2s = r.adgh3w = r.adgh3s = r.adgh4w = g;
        r.mcw = 2000;
        kaldu::growth(run.r);
        EXPECT_FLOAT_EQ(r.agehmat1, c.agehmat1) << c.davmath;
        EXPECT_NEAR(r.wh1cal - r.whmat1, g * c.days, 1e-3) << c.davmath;
        EXPECT_NEAR(r.wh2cal - r.whmat2, g * c.days, 1e-3) << c.davmath;
        EXPECT_NEAR(r.wh3cal - r.whmat3, g * c.days, 1e-3) << c.davmath;
        EXPECT_NEAR(r.whmat2 - r.whmat1, 365 * g, 1e-3) << c.davmath;
        EXPECT_NEAR(r.whmat3 - r.whmat2, 365 * g, 1e-3) << c.davmath;
    }
}

TEST(Growth, ShareOfHeifersHeavyEnoughForTheFirstSeason)
{
    struct Case {
        float kmcwhmin, sigmawh;
        double phmat1;
    } cases[] = {
        {370.0f / 600, 20, 0.5},               // at whmin: half and half
        {0.6f, 20, 0.5 * std::erfc(-0.5 / std::sqrt(2.0))}, // 10 kg above whmin
        {0.65f, 10, 0.5 * std::erfc(2.0 / std::sqrt(2.0))}, // 20 kg below whmin
    };
    for (const Case& c : cases) {
        kaldu::Run run;
        fill(run.r);
        run.r.kmcwhmin = c.kmcwhmin;
        run.r.sigmawh = c.sigmawh;
        kaldu::growth(run.r);
        EXPECT_NEAR(run.r.phmat1, c.phmat1, 2e-7) << c.kmcwhmin;
        EXPECT_NEAR(run.r.phmat2, 1 - c.phmat1, 2e-7) << c.kmcwhmin;
    }
}

// A later pass mates the heifers in the season the base run mates them: a
// pass that moves their mean mating day over the weaning day (day 280, at 220
// days) moves their age at the first mating by the same days, not by a year;
// where nothing crosses, the age is the base run's formula.
TEST(Growth, APassMovesTheAgeAtFirstMatingWithTheMating)
{
    struct Case {
        float base, pass, agehmat1;
    } cases[] = {
        {280.3f, 279.8f, 220 + (279.8f - 280)},       // mated just after weaning, moved before it
        {279.5f, 280.2f, 220 + 365 - 280 + 280.2f},   // mated a year later, moved to just after weaning
        {300.0f, 301.5f, 220 + 301.5f - 280},         // no crossing
        {100.0f, 99.0f, 220 + 365 - 280 + 99.0f},     // no crossing
    };
    for (const Case& c : cases) {
        kaldu::Run run;
        Record& r = run.r;
        fill(r);
        r.davmath = c.base;
        r.davcalh = c.base - 80;
        kaldu::growth(r);
        r.trait = 12;
        r.davmath = c.pass;
        r.davcalh = c.pass - 80;
        kaldu::growth(r);
        EXPECT_FLOAT_EQ(r.agehmat1, c.agehmat1) << c.base << " to " << c.pass;
    }
}
