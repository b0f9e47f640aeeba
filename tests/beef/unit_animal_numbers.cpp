// Animals per cow and year: every calf born is found again among the
// categories, in every production system and use of the calves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>

#include <memory>

#include "beef/animal_numbers.h"
#include "beef/model_pass.h"
#include "beef/run.h"
#include "common/textio.h"
#include "beef/beef_testutil.h"
#include "testutil.h"

using kaldu::Record;

namespace {

// Shares of the 22 cow states of a four-cycle herd: in each cycle lost,
// culled for a difficult calving, culled, culled open, kept open, pregnant.
const double herd[23] = {0,     0.006, 0.003, 0.015, 0.015, 0.006, 0.255, 0.005, 0.003, 0.02, 0.012, 0.008,
                         0.21,  0.005, 0.003, 0.025, 0.01,  0.007, 0.17,  0.004, 0.003, 0.03, 0.13};

// The herd as the herd-structure, reproductive-cycle and growth stages leave
// it for production system 1 with every group fattened and a surplus of
// own heifers.
void fill(Record& r)
{
    kaldu::init_record(r);
    r.prodsys = 1;
    r.LL = 4;
    r.TT = 22;
    r.CC = 46;
    double sum = 0;
    for (int s = 1; s <= r.TT; ++s)
        sum += herd[s];
    for (int s = 1; s <= r.TT; ++s)
        r.l2[s] = herd[s] / sum;
    r.l3[0] = r.l2[1] + r.l2[2] + r.l2[3] + r.l2[4] + r.l2[5] + r.l2[6];
    for (int c = 1; c < r.LL; ++c)
        r.l3[c] = r.l2[6 * c];
    r.Ncal = r.l3[0] + r.l3[1] + r.l3[2] + r.l3[3];
    for (int c = 0; c < r.LL; ++c) {
        const int states = c == r.LL - 1 ? 4 : 6;
        r.l4[c] = 0;
        for (int m = 1; m <= states; ++m)
            r.l4[c] += r.l2[6 * c + m];
    }

    for (int c = 0; c < r.LL; ++c) {
        r.ab[c] = 0.01f;
        r.stcd[c] = 0.06f;
        r.stce[c] = 0.02f;
        r.dcd[c] = 0.04f;
        r.dce[c] = 0.01f;
        r.dysf[c] = 0.12f - 0.02f * c;
        r.dysm[c] = 0.2f - 0.03f * c;
        r.dys[c] = (r.dysf[c] + r.dysm[c]) / 2;
    }
    r.dcw = 0.04f;

    r.exmc = 0.5f;
    r.mtest = 0.3f;
    r.msel = 0.6f;
    r.pbf = 1;
    r.pcmf = 0.4f;
    r.dmcf = 0.02f;
    r.nmcf = 0.03f;
    r.dccf = 0.015f;
    r.nccf = 0.025f;
    r.exfc = 0.4f;
    r.pff = 0.3f;
    r.phs = 0.1f;
    r.nphs = 0.2f;
    r.dfcf = 0.02f;
    r.nfcf = 0.03f;

    r.crh1mp = 0.9f;
    r.phmat1 = 0.7;
    r.phmat2 = 0.3;
    r.hcmat1 = 0.5f;
    r.hcmat2 = 0.5f;
    r.dfrp = 0.03f;
    r.sfrp = 0.05f;
    r.dprfrep = 150;
    r.dayshc = 60;
    r.anphse = 400;

    // Heifers as the growth stage leaves them: mated on day 170, weaned at
    // 220 days and 268 kg.
    r.agew = 220;
    r.wwf = 268;
    r.whmat1 = 370;
    r.whmat2 = 503.5f;
    r.whmat3 = 600.5f;
    r.agehmat1 = 475;
    r.agehmat2 = 840;
    r.agehmat3 = 1205;
    r.ageh1cal = 760;
    r.ageh2cal = 1125;
    r.ageh3cal = 1490;
    r.wh1cal = 479.5f;
    r.wh2cal = 584.5f;
    r.wh3cal = 600;
    r.adgh1s = 0.5f;
    r.adgh2s = 0.4f;
    r.adgh3s = 0.3f;

    r.mcw = 600;
    r.wcacal[1] = 560;
    r.wpreg = 70;
    r.davcal = 60;
    r.davmat = 140;
    r.depas = 290;
    r.dw0 = 280;
}

// Uses of the calves that differ between the variants.
struct Variant {
    const char* name;
    int prodsys, pbf;
    float pcmf, pff, exmc, mtest, exfc, phs, nphs, crh1mp, dprfrep;
};

const Variant variants[] = {
    {"system 1, every group fattened, surplus", 1, 1, 0.4f, 0.3f, 0.5f, 0.3f, 0.4f, 0.1f, 0.2f, 0.9f, 150},
    {"system 1, no fattening", 1, 0, 0, 0, 0.7f, 0.3f, 0.6f, 0.2f, 0.2f, 0.9f, 150},
    {"system 1, castrates only", 1, 0, 1, 0, 0.3f, 0.2f, 0.8f, 0.1f, 0.1f, 0.9f, 0},
    {"system 2, bulls and heifers, shortage bought open", 2, 1, 0, 0.3f, 0.4f, 0, 0.5f, 0.1f, 0.1f, 0.5f, 0},
    {"system 2, shortage bought pregnant", 2, 1, 0.4f, 0.3f, 0.4f, 0, 0.5f, 0.1f, 0.1f, 0.5f, 150},
    {"system 3, bought open", 3, 1, 0.4f, 0.5f, 0.4f, 0, 0.5f, 0, 0, 0.9f, 0},
    {"system 3, bought pregnant", 3, 1, 0.4f, 0.5f, 0.4f, 0, 0.5f, 0, 0, 0.9f, 150},
};

void apply(Record& r, const Variant& v)
{
    fill(r);
    r.prodsys = v.prodsys;
    r.pbf = v.pbf;
    r.pcmf = v.pcmf;
    r.pff = v.pff;
    r.exmc = v.exmc;
    r.mtest = v.mtest;
    r.exfc = v.exfc;
    r.phs = v.phs;
    r.nphs = v.nphs;
    r.crh1mp = v.crh1mp;
    r.dprfrep = v.dprfrep;
    if (v.prodsys == 3) {
        r.wcacal[0] = 500; // purchased females after their first calving
        r.agecal = 760;
    }
}

double sum(const Record& r, std::initializer_list<int> cats)
{
    double s = 0;
    for (int k : cats)
        s += r.l1[k];
    return s;
}

// Runs f, expecting a stop; returns what it printed.
std::string stop_message(const std::function<void()>& f)
{
    testing::internal::CaptureStdout();
    bool stopped = false;
    try {
        f();
    } catch (const common::Stop&) {
        stopped = true;
    }
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(stopped);
    return out;
}

const char* const l1_message = "\nWarning: Something is going wrong with vector l1\n\n";

} // namespace

TEST(AnimalNumbers, EveryCalfBornIsAccountedFor)
{
    const double eps = 1e-6;
    for (const Variant& v : variants) {
        kaldu::Run run;
        Record& r = run.r;
        apply(r, v);
        ASSERT_NO_THROW(kaldu::animal_numbers(run.r)) << v.name;

        // Calves: dead at calving, dead within 48 hours, lost before weaning, weaned.
        EXPECT_NEAR(r.l1[1] + r.l1[2] + r.l1[3] + r.Nfcw + r.Nmcw, r.Ncal, eps) << v.name;
        EXPECT_NEAR(r.Nfcba + r.Nmcba + r.l1[1], r.Ncal, eps) << v.name;
        // Half of the calves are female.
        EXPECT_NEAR(r.pf[1] + r.pf[2] + r.losfw + r.Nfcw, 0.5 * r.Ncal, eps) << v.name;
        EXPECT_NEAR(r.pm[1] + r.pm[2] + r.losmw + r.Nmcw, 0.5 * r.Ncal, eps) << v.name;
        EXPECT_NEAR(r.losfw + r.losmw, r.dcw * (r.Nfc48a + r.Nmc48a), eps) << v.name;
        EXPECT_NEAR(r.calfloss, r.l1[1] + r.l1[2], eps) << v.name;

        // Male calves: sold, tested and fattened.
        EXPECT_NEAR(sum(r, {9, 10, 11, 4, 14, 15, 5, 16, 17}), r.Nmcw, eps) << v.name;
        if (v.prodsys != 1) {
            EXPECT_EQ(r.l1[10], 0.0f) << v.name;
            EXPECT_EQ(r.l1[11], 0.0f) << v.name;
        }

        // Female calves and replacements.
        if (v.prodsys == 3) {
            EXPECT_NEAR(sum(r, {6, 8, 12, 13}), r.Nfcw, eps) << v.name;
            EXPECT_NEAR(r.l1[20], r.l3[0], eps) << v.name;
            const double failed = v.dprfrep > 0 ? 0 : r.l1[20] * (1 / r.crh1mp - 1);
            EXPECT_NEAR(r.l1[19], failed, eps) << v.name;
            EXPECT_EQ(sum(r, {7, 18, 21, 22, 23, 24}), 0.0) << v.name;
        } else if (r.Nfrp <= r.Nfcw) {
            EXPECT_EQ(r.l1[20], 0.0f) << v.name;
            EXPECT_NEAR(r.l1[22], r.l3[0], eps) << v.name;
            EXPECT_NEAR(r.Nfav, r.Nfcw - r.Nfrp, eps) << v.name;
            EXPECT_NEAR(sum(r, {7, 18, 19, 22}), r.Nfrp, eps) << v.name;
            EXPECT_NEAR(sum(r, {6, 8, 12, 13, 23, 24}), r.Nfav, eps) << v.name;
        } else {
            EXPECT_EQ(sum(r, {6, 8, 12, 13, 23, 24}), 0.0) << v.name;
            EXPECT_NEAR(r.l1[20] + r.l1[22], r.l3[0], eps) << v.name;
            // Females bought open are mated like own heifers; those that fail are culled.
            const double bought_failed = v.dprfrep > 0 ? 0 : r.l1[20] * (1 / r.crhmp - 1);
            EXPECT_NEAR(sum(r, {7, 18, 19, 22}), r.Nfcw + bought_failed, eps) << v.name;
        }

        // Cows: the herd's shares, summing to 1.
        double cows = 0;
        for (int s = 1; s <= r.TT; ++s) {
            EXPECT_FLOAT_EQ(r.l1[24 + s], static_cast<float>(r.l2[s])) << v.name << " state " << s;
            cows += r.l1[24 + s];
        }
        EXPECT_NEAR(cows, 1, eps) << v.name;
        EXPECT_NEAR(r.suml1, sum(r, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                       23, 24}) + 1,
                    eps)
            << v.name;
    }
}

TEST(AnimalNumbers, CalfLossesByHand)
{
    // One cycle's share: abortions 0.01, stillbirths 0.06 after a difficult
    // and 0.02 after an easy calving, of female calves 12 % difficult, of
    // males 20 %.
    kaldu::Run run;
    Record& r = run.r;
    fill(r);
    kaldu::animal_numbers(run.r);
    EXPECT_NEAR(r.deadc[0], 0.01 + 0.06 * 0.16 + 0.02 * 0.84, 1e-7);
    EXPECT_NEAR(r.deadfc[0], 0.5 * (0.01 + 0.06 * 0.12 + 0.02 * 0.88), 1e-7);
    EXPECT_NEAR(r.deadmc[0], 0.5 * (0.01 + 0.06 * 0.2 + 0.02 * 0.8), 1e-7);
    // Of the live-born females 4 % die after a difficult, 1 % after an easy calving.
    EXPECT_NEAR(r.dead48f[0], (0.01 * 0.88 + 0.04 * 0.12) * (0.5 - r.deadfc[0]), 1e-7);
    double l1_1 = 0, l1_2 = 0, dysav = 0;
    for (int c = 0; c < r.LL; ++c) {
        l1_1 += r.l3[c] * r.deadc[c];
        l1_2 += r.l3[c] * r.dead48[c];
        dysav += r.l3[c] * r.dys[c];
    }
    EXPECT_NEAR(r.l1[1], l1_1, 1e-7);
    EXPECT_NEAR(r.l1[2], l1_2, 1e-7);
    EXPECT_NEAR(r.dysav, dysav, 1e-7);
    EXPECT_NEAR(r.pf[1] + r.pm[1], r.l1[1], 1e-7);
    EXPECT_NEAR(r.pf[2] + r.pm[2], r.l1[2], 1e-7);
}

TEST(AnimalNumbers, HeifersOverTheirThreeMatingSeasons)
{
    // A cohort walk: the heavy heifers (0.7) are mated in season 1, half of
    // those that fail are culled, the rest wait with the light ones (0.3);
    // the same again in season 2; all that fail season 3 are culled.
    const double crh = 0.9, hc1 = 0.5, hc2 = 0.5;
    const double wait1 = 0.7 * (1 - crh) * (1 - hc1) + 0.3;
    const double wait2 = wait1 * (1 - crh) * (1 - hc2);
    const double con[3] = {0.7 * crh, wait1 * crh, wait2 * crh};
    const double culled[3] = {0.7 * (1 - crh) * hc1, wait1 * (1 - crh) * hc2, wait2 * (1 - crh)};

    kaldu::Run run;
    Record& r = run.r;
    fill(r);
    kaldu::animal_numbers(run.r);
    EXPECT_NEAR(r.conh1, con[0], 1e-6);
    EXPECT_NEAR(r.conh2, con[1], 1e-6);
    EXPECT_NEAR(r.conh3, con[2], 1e-6);
    EXPECT_NEAR(r.h1mpf, culled[0], 1e-6);
    EXPECT_NEAR(r.h2mpf, culled[1], 1e-6);
    EXPECT_NEAR(r.h3mpf, culled[2], 1e-6);
    EXPECT_NEAR(r.crhmp, con[0] + con[1] + con[2], 1e-6);
    EXPECT_NEAR(r.Nfmat, r.l3[0] / r.crhmp, 1e-6);
    EXPECT_NEAR(r.Nfrp * (1 - 0.03 - 0.05), r.Nfmat, 1e-6);
    EXPECT_NEAR(r.phc1 + r.phc2 + r.phc3, 1, 1e-6);
    EXPECT_NEAR(r.php1 + r.php2 + r.php3, 1, 1e-6);

    // Means weighted by the conceptions of each season.
    const double w[3] = {con[0] / r.crhmp, con[1] / r.crhmp, con[2] / r.crhmp};
    EXPECT_NEAR(r.whcal, 479.5 * w[0] + 584.5 * w[1] + 600 * w[2], 1e-3);
    EXPECT_NEAR(r.agecal, 760 * w[0] + 1125 * w[1] + 1490 * w[2], 1e-3);
    EXPECT_NEAR(r.whmat, 370 * w[0] + 503.5 * w[1] + 600.5 * w[2], 1e-3);
    EXPECT_FLOAT_EQ(r.wcacal[0], r.whcal);
    EXPECT_NEAR(r.wccal[0], r.whcal + 70, 1e-3);
    // Lost in rearing halfway between weaning and first calving, at the weight on the line between.
    EXPECT_NEAR(r.agedmh, (220 + r.agecal) / 2, 1e-3);
    EXPECT_NEAR(r.whdmh, (268 + r.whcal) / 2, 1e-3);
    // Culled 60 days after the mating of the season they failed.
    const double c[3] = {culled[0] / (1 - r.crhmp), culled[1] / (1 - r.crhmp), culled[2] / (1 - r.crhmp)};
    EXPECT_NEAR(r.agehcmat, 535 * c[0] + 900 * c[1] + 1265 * c[2], 1e-2);
    EXPECT_NEAR(r.whcmat, 400 * c[0] + 527.5 * c[1] + 618.5 * c[2], 1e-2);
    // Sold open at 400 days: on the line from weaning (220, 268) to mating.
    EXPECT_NEAR(r.wnphse, 268 + (400 - 220) * (r.whmat - 268) / (r.agehmat - 220), 1e-3);
    // Sold pregnant 150 days after mating in season 1 or 2.
    EXPECT_NEAR(r.aphse, (475 * w[0] + 840 * w[1]) / (w[0] + w[1]) + 150, 1e-2);
    EXPECT_FLOAT_EQ(r.agefrep, r.aphse);
}

TEST(AnimalNumbers, OwnHeifersJustEnoughAreNoShortage)
{
    // No calf is lost, every heifer conceives in her first season, and a
    // quarter of the reared heifers die and a quarter are culled: the 0.5
    // weaned female calves are exactly the 0.25 / 0.5 needed.
    kaldu::Run run;
    Record& r = run.r;
    fill(r);
    for (int c = 0; c < r.LL; ++c) {
        r.ab[c] = r.stcd[c] = r.stce[c] = r.dcd[c] = r.dce[c] = 0;
        r.l3[c] = 0.25;
    }
    r.Ncal = 1;
    r.dcw = 0;
    r.crh1mp = 1;
    r.phmat1 = 1;
    r.phmat2 = 0;
    r.dfrp = r.sfrp = 0.25f;
    kaldu::animal_numbers(run.r);
    ASSERT_EQ(r.Nfcw, 0.5f);
    ASSERT_EQ(r.Nfrp, 0.5f);
    // Nothing bought, nothing left to sell or fatten.
    EXPECT_EQ(r.Nfav, 0.0f);
    EXPECT_EQ(r.l1[20], 0.0f);
    EXPECT_EQ(r.l1[22], 0.25f);
    EXPECT_EQ(r.l1[7], 0.125f);
    EXPECT_EQ(r.l1[18], 0.125f);
    EXPECT_EQ(sum(r, {6, 8, 12, 13, 19, 23, 24}), 0.0);
}

TEST(AnimalNumbers, RoundingLeavesNoHeifersCulledAfterTheFirstSeason)
{
    // With none culled after a failed first season, 1 - conh1 - h1mprp is
    // a rounding residue of a few 1e-8, which counts as none.
    kaldu::Run run;
    Record& r = run.r;
    fill(r);
    r.hcmat1 = 0;
    r.phmat1 = 0.9;
    r.phmat2 = 0.1;
    kaldu::animal_numbers(run.r);
    ASSERT_NE(1 - r.conh1 - r.h1mprp, 0.0f);
    EXPECT_EQ(r.h1mpf, 0.0f);
    EXPECT_EQ(r.phc1, 0.0f);
    EXPECT_EQ(r.hcmat1p, 0.0f);
    EXPECT_FLOAT_EQ(r.phc2 + r.phc3, 1);
}

TEST(AnimalNumbers, EveryHeiferConceivingLeavesNoUndefinedShares)
{
    kaldu::Run run;
    Record& r = run.r;
    fill(r);
    r.crh1mp = 1;
    r.phmat1 = 0.75;
    r.phmat2 = 0.25;
    kaldu::animal_numbers(run.r);
    EXPECT_EQ(r.hmpf, 0.0f);
    for (float v : {r.phc1, r.phc2, r.phc3, r.hcmat1p, r.hcmat2p, r.agehcmat, r.whcmat})
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(r.phc1 + r.phc2 + r.phc3, 0.0f);
    EXPECT_EQ(r.l1[19], 0.0f);
}

TEST(AnimalNumbers, SurplusGoneInALaterPassLeavesNoSurplus)
{
    kaldu::Run run;
    Record& r = run.r;
    fill(r);
    kaldu::animal_numbers(run.r);
    ASSERT_GT(r.Nfav, 0.0f);
    // A later pass in which the heifers conceive worse: a shortage.
    r.trait = 12;
    r.crh1mp = 0.5f;
    r.dprfrep = 0;
    kaldu::animal_numbers(run.r);
    ASSERT_GT(r.l1[20], 0.0f);
    EXPECT_EQ(r.Nfav, 0.0f);
    EXPECT_EQ(r.Nffa, 0.0f);
}

TEST(AnimalNumbers, MovedCalfLossesSplitAsInTheBaseRun)
{
    for (bool die48 : {true, false}) {
        kaldu::Run run;
        Record& r = run.r;
        fill(r);
        if (!die48)
            for (int c = 0; c < r.LL; ++c)
                r.dcd[c] = r.dce[c] = 0;
        kaldu::animal_numbers(run.r);
        // The ratios the profit stage keeps after the base run.
        r.kp21 = r.l1[2] / r.l1[1];
        r.kpm1 = r.pm[1] / r.pf[1];
        r.kpm2 = r.pf[2] > 1e-8 ? r.pm[2] / r.pf[2] : 0;
        const float base = r.calfloss;

        r.trait = 2;
        r.calfloss = static_cast<float>(1.01 * base);
        const float moved = r.calfloss;
        ASSERT_NO_THROW(kaldu::animal_numbers(run.r)) << die48;
        EXPECT_NEAR(r.l1[1] + r.l1[2], moved, 1e-7) << die48;
        EXPECT_FLOAT_EQ(r.calfloss, moved) << die48;
        EXPECT_NEAR(r.pm[1] / r.pf[1], r.kpm1, 1e-4) << die48;
        if (die48) {
            EXPECT_NEAR(r.l1[2] / r.l1[1], r.kp21, 1e-4);
            EXPECT_NEAR(r.pm[2] / r.pf[2], r.kpm2, 1e-4);
        } else {
            EXPECT_EQ(r.l1[2], 0.0f);
            EXPECT_FLOAT_EQ(r.l1[1], moved);
        }
        // Fewer calves weaned by as many as died more.
        EXPECT_NEAR(r.l1[1] + r.l1[2] + r.l1[3] + r.Nfcw + r.Nmcw, r.Ncal, 1e-6) << die48;
    }
}

// The restore pass of the calf losses' block, the base value back, counts
// the calves as the base run did, to the bit, on every example set and on
// herds whose base-run ratios do not give back the same figures.
TEST(AnimalNumbers, RestorePassOfTheCalfLossesIsTheBaseRun)
{
    struct Case {
        std::string set;
        float dcd, stce; // 48-hour deaths after a difficult calving, stillborn after a normal one (0: as read)
    };
    std::vector<Case> cases;
    for (const std::string& set : testutil::example_sets(testutil::beef_program))
        cases.push_back({set, 0, 0});
    for (const Case& c :
         {Case{"beef-ps1", 0.037f, 0.013f}, Case{"beef-ps2", 0.071f, 0.029f}, Case{"beef-ps3", 0.0123f, 0.0417f}})
        cases.push_back(c);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + std::to_string(c.dcd));
        auto run = std::make_unique<kaldu::Run>();
        testutil::load_example(*run, c.set);
        Record& r = run->r;
        if (c.dcd > 0)
            for (int k = 0; k < r.LL; ++k)
                r.dcd[k] = c.dcd * (1 + 0.1f * k), r.stce[k] = c.stce * (1 + 0.07f * k);
        testing::internal::CaptureStdout();
        kaldu::model_pass(r); // the base run, which keeps the ratios
        testing::internal::GetCapturedStdout();
        const float l1_1 = r.l1[1], l1_2 = r.l1[2], pf1 = r.pf[1], pm1 = r.pm[1], pf2 = r.pf[2], pm2 = r.pm[2];
        const float base = r.calfloss, nfcw = r.Nfcw, tprof = r.Tprof;
        r.trait = 2;
        r.tvm = base; // what the machine keeps and puts back for the restore pass
        r.calfloss = base;
        testing::internal::CaptureStdout();
        kaldu::model_pass(r);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(r.l1[1], l1_1);
        EXPECT_EQ(r.l1[2], l1_2);
        EXPECT_EQ(r.pf[1], pf1);
        EXPECT_EQ(r.pm[1], pm1);
        EXPECT_EQ(r.pf[2], pf2);
        EXPECT_EQ(r.pm[2], pm2);
        EXPECT_EQ(r.calfloss, base);
        EXPECT_EQ(r.Nfcw, nfcw);
        EXPECT_EQ(r.Tprof, tprof);
    }
}

TEST(AnimalNumbers, UnbalancedYoungStockStops)
{
    // Replacements bought with a pregnancy too short to count as pregnant,
    // yet not reckoned as open in the balance.
    {
        kaldu::Run run;
        apply(run.r, variants[5]);
        run.r.dprfrep = 5e-7f;
        EXPECT_EQ(stop_message([&] { kaldu::animal_numbers(run.r); }), l1_message);
    }
    // A base run without calves dead at calving gives ratios that are not
    // numbers; the passes that move the calf losses must not pass the check.
    {
        kaldu::Run run;
        fill(run.r);
        run.r.trait = 2;
        run.r.calfloss = 0.02f;
        run.r.kp21 = run.r.kpm1 = std::numeric_limits<float>::quiet_NaN();
        EXPECT_EQ(stop_message([&] { kaldu::animal_numbers(run.r); }), l1_message);
    }
}

TEST(AnimalNumbers, HeifersHeavierThanCowsAfterTheirSecondCalvingStop)
{
    // The model's text, then a line with both weights and the inputs that the
    // heifers' weight at calving follows from: their gains on the calendar.
    const std::string heavier = "\nSomething is going wrong.\nThe following input parameter is wrong:\n"
                                "- Weight of cows after 2nd calving\n"
                                "Correct this input parameter in input file INPUT03.TXT.\n"
                                "  and restart the program\n\n";
    const std::string cows = "kg after their second (INPUT03.TXT, item " + testutil::beef_item("INPUT03.TXT", "wcacal[1]");
    // (the items' descriptions are those of the files a run read, if any)
    const std::string gains = "the heifers' daily gains of INPUT13.TXT, item " +
                              testutil::beef_item("INPUT13.TXT", "adgh1s") + " ";
    const std::string grown =
        " to item " + testutil::beef_item("INPUT13.TXT", "adgh4w") + " ";
    const std::string calendar =
        ", each over the days of its season on the calendar of INPUT01.TXT (the pasture period, items " +
        testutil::beef_item("INPUT01.TXT", "dbpas") + " and " + testutil::beef_item("INPUT01.TXT", "depas") +
        ", and the mating periods, items " + testutil::beef_item("INPUT01.TXT", "dsmp") + " to " +
        testutil::beef_item("INPUT01.TXT", "denm3") + ")";
    const std::string pass = "This stop comes in a pass of trait 4, not in the base run";
    {
        kaldu::Run run;
        fill(run.r);
        run.r.wcacal[1] = 500;
        const std::string m = stop_message([&] { kaldu::animal_numbers(run.r); });
        EXPECT_EQ(m.rfind(heavier, 0), 0u) << m;
        char weights[80];
        std::snprintf(weights, sizeof weights, "The heifers weigh %g kg after their first calving",
                      static_cast<double>(run.r.whcal));
        EXPECT_TRUE(testutil::contains(m, weights)) << m;
        EXPECT_TRUE(testutil::contains(m, "the cows 500 " + cows)) << m;
        for (const std::string* part : {&gains, &grown, &calendar})
            EXPECT_TRUE(testutil::contains(m, *part)) << *part << "\n" << m;
        EXPECT_FALSE(testutil::contains(m, pass)) << m;
        // in the pass of the mature weight the line says so
        run.r.trait = 4;
        EXPECT_TRUE(testutil::contains(stop_message([&] { kaldu::animal_numbers(run.r); }), pass));
    }
    {
        kaldu::Run run;
        fill(run.r);
        run.r.wh2cal = std::numeric_limits<float>::quiet_NaN();
        const std::string m = stop_message([&] { kaldu::animal_numbers(run.r); });
        EXPECT_EQ(m.rfind(heavier, 0), 0u) << m;
        EXPECT_TRUE(testutil::contains(m, "The heifers' weight after their first calving is not a number; the cows weigh")) << m;
        for (const std::string* part : {&gains, &grown, &calendar})
            EXPECT_TRUE(testutil::contains(m, *part)) << *part << "\n" << m;
    }
    // Equal weights pass.
    kaldu::Run run;
    fill(run.r);
    kaldu::animal_numbers(run.r);
    run.r.wcacal[1] = run.r.whcal;
    EXPECT_NO_THROW(kaldu::animal_numbers(run.r));
    // Production system 3 buys its heifers and does not check them.
    kaldu::Run bought;
    apply(bought.r, variants[5]);
    bought.r.wcacal[0] = 600;
    bought.r.wcacal[1] = 500;
    EXPECT_NO_THROW(kaldu::animal_numbers(bought.r));
    EXPECT_FLOAT_EQ(bought.r.whcal, 600);
}

TEST(AnimalNumbers, CowWeightsDaysAndProductiveLife)
{
    kaldu::Run run;
    Record& r = run.r;
    fill(r);
    kaldu::animal_numbers(run.r);
    const float w0 = r.wcacal[0], w1 = 560, g1 = (w1 - w0) / 365, g2 = (600 - w1) / 365;

    // Four cycles: the last two are mature.
    EXPECT_FLOAT_EQ(r.wcacal[2], 600);
    EXPECT_FLOAT_EQ(r.wcacal[3], 600);
    EXPECT_FLOAT_EQ(r.wccal[1], 630);
    EXPECT_FLOAT_EQ(r.wccal[3], 670);
    // Only the first two cycles grow, except those culled for a difficult calving.
    for (int k = 25; k <= r.CC; ++k) {
        const float g = k == 26 || k == 32 ? 0 : k <= 30 ? g1 : k <= 36 ? g2 : 0;
        EXPECT_NEAR(r.adg[k], g, 1e-6) << k;
    }

    EXPECT_FLOAT_EQ(r.ndaycd, 182.5f);
    EXPECT_FLOAT_EQ(r.ndaydys, 40);        // halfway from calving on day 60 to mating on day 140
    EXPECT_FLOAT_EQ(r.ndaycw, 10 + 220);   // open cows leave at the end of pasture
    // Lost halfway through the cycle, halfway between the two weights.
    EXPECT_NEAR(r.wcd[0], (w0 + w1) / 2, 1e-3);
    EXPECT_NEAR(r.wccw[1], w1 + 220 * g2, 1e-3);
    EXPECT_FLOAT_EQ(r.wcdys[1], w1);
    EXPECT_FLOAT_EQ(r.wcc[3], 600);
    // Days per head: fates 1 to 4 leave, 5 and 6 stay the whole cycle; the last cycle has fates 1 to 4.
    const float days[7] = {0, 182.5f, 40, 182.5f, 220, 365, 365};
    for (int c = 0; c < r.LL; ++c)
        for (int m = 1; m <= (c == 3 ? 4 : 6); ++m)
            EXPECT_FLOAT_EQ(r.d[24 + 6 * c + m], days[m]) << c << " " << m;

    // Productive life: years in the herd of the cows that leave, per cow
    // that enters, by a second route over the cycles.
    const float leave[5] = {0, 182.5f, 40, 182.5f, 230};
    double years = 0;
    for (int c = 0; c < r.LL; ++c)
        for (int m = 1; m <= 4; ++m)
            years += r.l2[6 * c + m] * (c + leave[m] / 365.0);
    EXPECT_NEAR(r.avelifecy, years / r.l4[0], 1e-5);
    EXPECT_EQ(r.life[24 + 5], 0.0f);
    EXPECT_FLOAT_EQ(r.life[24 + 6 * 3 + 4], 3 * 365 + 230);
    EXPECT_NEAR(r.avelifecc, 1 / (r.l3[0] * r.Ncal), 1e-5);
}
