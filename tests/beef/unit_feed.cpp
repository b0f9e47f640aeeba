// Dry matter and feed costs on small hand-filled records; every expected value
// is worked out by hand from the densities, requirements, days and prices.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "beef/feed.h"
#include "beef/run.h"

using namespace kaldu;

namespace {

constexpr int CC4 = 46, GG4 = 56;

#define EXPECT_REL(a, b) EXPECT_NEAR((a), (b), 2e-6 * (1.0 + std::abs(static_cast<double>(b))))

// What the earlier stages of a pass leave for this one, in production system
// 2 with intensive fattening of bulls and heifers, four cycles.
struct Feed {
    std::unique_ptr<Run> run = std::make_unique<Run>();
    Record& r = run->r;

    Feed(int prodsys = 2, int feedlot = 1)
    {
        init_record(r);
        r.LL = 4;
        r.TT = 22;
        r.CC = CC4;
        r.GG = GG4;
        r.prodsys = prodsys;
        r.feedlot = feedlot;
        r.feedcost = 1;
        r.pbf = 1;
        r.pff = 0.3f;
        r.kfw = 1.25f;
        r.kfpa = 1.1f;
        r.kff = 1.05f;
        r.prwt = 0.002f;
        r.agew = 190.0f;
        r.agedcw = 90.0f;
        r.dsx = 170.0f;
        r.dwx = 195.0f;
        // cows (slot 25)
        r.edw[25] = 10, r.pdidw[25] = 100, r.dryw[25] = 0.5f, r.rfiw[25] = 0.5f, r.prw[25] = 0.2f;
        r.eds[25] = 11, r.pdids[25] = 110, r.drys[25] = 0.2f, r.rfis[25] = 0.4f, r.prs[25] = 0.05f;
        r.min[25] = 0.1f, r.prm[25] = 0.5f, r.wat[25] = 40;
        // heifers (slot 22)
        r.edw[22] = 9, r.pdidw[22] = 90, r.dryw[22] = 0.5f, r.rfiw[22] = 0.3f, r.prw[22] = 0.18f;
        r.eds[22] = 10, r.pdids[22] = 100, r.drys[22] = 0.2f, r.rfis[22] = 0.3f, r.prs[22] = 0.04f;
        r.min[22] = 0.05f, r.prm[22] = 0.5f, r.wat[22] = 30;
        // calves (slot 8)
        r.edw[8] = 12, r.pdidw[8] = 150, r.dryw[8] = 0.9f, r.prw[8] = 0.4f;
        r.eds[8] = 10, r.pdids[8] = 100, r.drys[8] = 0.2f, r.prs[8] = 0.03f;
        // fattened heifers (slot 12) and bulls (slot 14)
        r.edf[12] = 11, r.pdidf[12] = 110, r.dryf[12] = 0.8f, r.prf[12] = 0.25f, r.rfi[12] = 0.1f;
        r.wat[12] = 30, r.min[12] = 0.05f, r.prm[12] = 0.5f;
        r.edf[14] = 12, r.pdidf[14] = 120, r.dryf[14] = 0.85f, r.prf[14] = 0.3f, r.wat[14] = 25;
        // breeding bull (slot 10)
        r.edw[10] = 10, r.pdidw[10] = 100, r.dryw[10] = 0.85f, r.rfiw[10] = 0.2f, r.prw[10] = 0.2f;
        r.eds[10] = 10, r.pdids[10] = 100, r.drys[10] = 0.2f, r.rfis[10] = 0.2f, r.prs[10] = 0.05f;
        r.min[10] = 0.1f, r.prm[10] = 0.5f, r.wat[10] = 50;
        r.agebbse = 450, r.agebbcull = 1545, r.dbb = 1000;
        r.nebbw = r.nebbs = 5000, r.pdibbw = r.pdibbs = 40000;
        stage_results();
    }

    // The requirements and days that the earlier parts of the stage set in each pass.
    void stage_results()
    {
        for (int k = 0; k < NCAT; ++k)
            r.ne[k] = r.pdi[k] = 0;
        // a cow state with stable days only: pasture requirement but no pasture days
        for (int k : {25, 26}) {
            r.new_[k] = 2000, r.pdiw[k] = 30000, r.nes[k] = 800, r.pdis[k] = 9000;
            r.dwl[k] = 150, r.dwd[k] = 50, r.ds[k] = 0, r.d[k] = 182.5f;
        }
        // calves
        r.new_[8] = 300, r.pdiw[8] = 4000, r.nes[8] = 600, r.pdis[8] = 6000;
        r.dw[8] = 60, r.ds[8] = 130;
        // fattened heifers, intensive: whole requirements over their days
        r.ne[12] = 3000, r.pdi[12] = 35000, r.d[12] = 300;
        r.ne[14] = 4000, r.pdi[14] = 40000, r.d[14] = 320;
        // rearing heifers lost: no days, a requirement all the same
        r.new_[7] = 500, r.nes[7] = 1000, r.d[7] = 0;
        // purchased females
        r.new_[20] = r.nes[20] = 2000, r.pdiw[20] = r.pdis[20] = 20000;
        r.d[20] = 280, r.l1[20] = 0.05f;
    }

    void run_it() { feed_costs(run->r); }
};

} // namespace

TEST(Feed, RationRuleByFeedcost)
{
    // Stable ration of a cow: 10 MJ and 100 g PDI per kg dry matter, half of the
    // feed dry, 200 stable days, 0.5 kg residual intake a day, 0.2 per kg, loss factor 1.25.
    struct Case {
        int feedcost;
        float pdiw;
        float T, a, A, f, cost;
    } cases[] = {
        {1, 30000, 300, 2.0f, 400, 800, 200}, // PDI needs 300 kg, energy 200: the PDI amount
        {2, 30000, 200, 1.5f, 300, 600, 150}, // energy alone
        {1, 10000, 200, 1.5f, 300, 600, 150}, // energy needs more than PDI
    };
    for (const Case& c : cases) {
        Feed x;
        x.r.feedcost = c.feedcost;
        for (int k : {25, 26})
            x.r.pdiw[k] = c.pdiw;
        x.run_it();
        for (int k : {25, 26}) { // 26 takes its items from slot 25
            SCOPED_TRACE("feedcost " + std::to_string(c.feedcost) + " pdiw " + std::to_string(c.pdiw) + " k " +
                         std::to_string(k));
            EXPECT_REL(x.r.dw[k], 200.0);
            EXPECT_REL(x.r.fwe[k], 400.0);
            EXPECT_REL(x.r.fwpdi[k], c.pdiw / 50.0);
            EXPECT_REL(x.r.tdrywe[k], 200.0);
            EXPECT_REL(x.r.tdrywpdi[k], c.pdiw / 100.0);
            EXPECT_REL(x.r.tdryw[k], c.T);
            EXPECT_REL(x.r.ddryw[k], c.T / 200.0);
            EXPECT_REL(x.r.addryw[k], c.a);
            EXPECT_REL(x.r.atdryw[k], c.A);
            EXPECT_REL(x.r.fw0[k], c.f);
            EXPECT_REL(x.r.costfw[k], c.cost);
            // minerals 182.5 x 0.1 x 0.5, water 182.5 x 40 x 0.002, and nothing on pasture
            EXPECT_REL(x.r.costm[k], 9.125);
            EXPECT_REL(x.r.costwt[k], 14.6);
            EXPECT_EQ(x.r.costfs[k], 0.0f);
            EXPECT_REL(x.r.costf[k], 9.125 + c.cost + 14.6);
            EXPECT_REL(x.r.ne[k], 2800.0); // whole requirement from the two seasons
        }
    }
}

TEST(Feed, NoDaysNoFeed)
{
    Feed x;
    x.run_it();
    // The cow has a pasture requirement but no pasture days: it is fed nothing there,
    // its residual intake included.
    EXPECT_EQ(x.r.ds[25], 0.0f);
    EXPECT_GT(x.r.tdrys[25], 0.0f);
    EXPECT_EQ(x.r.ddrys[25], 0.0f);
    EXPECT_EQ(x.r.atdrys[25], 0.0f);
    EXPECT_EQ(x.r.fs[25], 0.0f);
    EXPECT_EQ(x.r.costfs[25], 0.0f);
    // Rearing heifers lost with no days at all: no feed in either season.
    EXPECT_EQ(x.r.dw[7] + x.r.ds[7], 0.0f);
    EXPECT_EQ(x.r.atdryw[7] + x.r.atdrys[7] + x.r.costfw[7] + x.r.costfs[7], 0.0f);
    EXPECT_EQ(x.r.costf[7], x.r.costf[8]);
}

TEST(Feed, SeasonDaysOfTheGroups)
{
    Feed x;
    Record& r = x.r;
    const int CC = CC4;
    // heifer sub-groups: stretch days; failed groups weighted by their shares
    r.ds0[CC + 1] = 20, r.dw1[CC + 1] = 100, r.ds1[CC + 1] = 30;
    r.ds0[CC + 2] = 20, r.dw1[CC + 2] = 100, r.ds1[CC + 2] = 170, r.dw2[CC + 2] = 150, r.ds2[CC + 2] = 40;
    r.ds0[CC + 3] = 20, r.dw1[CC + 3] = 100, r.ds1[CC + 3] = 170, r.dw2[CC + 3] = 195, r.ds2[CC + 3] = 170,
                  r.dw3[CC + 3] = 50;
    r.phc1 = 0.5f, r.phc2 = 0.3f, r.phc3 = 0.2f;
    r.dw1[CC + 9] = 100, r.dw2[CC + 9] = 100, r.ds1[CC + 9] = 60;
    r.dw1[CC + 10] = 100, r.dw4[CC + 10] = 50, r.ds3[CC + 10] = 10;
    r.phmat1 = 0.7, r.phmat2 = 0.3;
    r.d[7] = 300;
    // category 18: its stable days come from its own part of the stage
    r.dw[18] = 77, r.ds1[18] = 33;
    x.run_it();
    EXPECT_REL(r.dw[CC + 3], 345.0);
    EXPECT_REL(r.ds[CC + 3], 360.0);
    EXPECT_REL(r.dw[19], 0.5 * 100 + 0.3 * 250 + 0.2 * 345);
    EXPECT_REL(r.ds[19], 0.5 * 50 + 0.3 * 230 + 0.2 * 360);
    EXPECT_REL(r.dw[24], 0.7 * 200 + 0.3 * 150);
    EXPECT_REL(r.ds[24], 0.7 * 60 + 0.3 * 10);
    EXPECT_EQ(r.dw[18], 77.0f);
    EXPECT_EQ(r.ds[18], 33.0f);
    EXPECT_REL(r.dw[7], 100.0);
    EXPECT_REL(r.ds[7], 200.0);
    EXPECT_EQ(r.dw[10], 500.0f); // half the breeding bull's days each
    EXPECT_EQ(r.ds[10], 500.0f);
    EXPECT_EQ(r.dw[20], 140.0f);
    EXPECT_EQ(r.ds[20], 140.0f);
    EXPECT_EQ(r.dw[25], 200.0f); // lactating and dry stable days of the cow

    // Without purchased females category 20 has no days and no intake.
    Feed none;
    none.r.l1[20] = 0;
    none.run_it();
    EXPECT_EQ(none.r.dw[20] + none.r.ds[20] + none.r.rfiw[20] + none.r.costfw[20], 0.0f);
}

TEST(Feed, FeedCostsByOrigin)
{
    Feed x;
    x.run_it();
    const Record& r = x.r;
    // Fattened heifers on the fattening ration over 300 days: energy needs 272.7 kg
    // dry matter, PDI 318.2 kg; 30 kg residual intake; 80 % dry; 0.25 per kg; loss 1.05.
    const double T = 35000.0 / 110, A = T + 300 * 0.1, f = A / 0.8;
    EXPECT_REL(r.tdry[12], T);
    EXPECT_REL(r.atdry[12], A);
    EXPECT_REL(r.costff[12], f * 0.25 * 1.05);
    EXPECT_EQ(r.costm[12], 0.0f); // no minerals in intensive fattening
    EXPECT_REL(r.costwt[12], 300 * 30 * 0.002);
    // they carry the feed cost of the female calves they were; purchased females do not
    EXPECT_GT(r.costf[8], 0.0f);
    EXPECT_REL(r.costf[12], r.costf[8] + r.costff[12] + r.costwt[12]);
    EXPECT_REL(r.costf[20], r.costm[20] + r.costfw[20] + r.costfs[20] + r.costwt[20]);
    EXPECT_GT(r.costfw[20], 0.0f);
    // items copied from their slots
    EXPECT_EQ(r.edf[13], 11.0f);
    EXPECT_EQ(r.edf[15], 12.0f);
    EXPECT_EQ(r.edw[13], 0.0f); // no stable ration in intensive fattening
    EXPECT_EQ(r.edw[20], 9.0f);
    EXPECT_EQ(r.prw[3], 0.4f);

    // Production system 3 with females bought pregnant: no feed costs for the
    // heifer categories, whatever their requirements; bought open, category 19 has its own.
    for (float dprfrep : {100.0f, 0.0f}) {
        Feed p(3);
        p.r.dprfrep = dprfrep;
        for (int k : {7, 18, 19, 22, 23, 24})
            p.r.new_[k] = 900, p.r.nes[k] = 900;
        p.r.d[19] = 60;
        p.run_it();
        for (int k : {7, 18, 22, 23, 24})
            EXPECT_EQ(p.r.costf[k], 0.0f) << k;
        if (dprfrep > 0) {
            EXPECT_EQ(p.r.costf[19], 0.0f);
        } else {
            EXPECT_GT(p.r.costfw[19], 0.0f);
            EXPECT_REL(p.r.costf[19], p.r.costm[19] + p.r.costfw[19] + p.r.costfs[19] + p.r.costwt[19]);
        }
    }
}

TEST(Feed, ExtensiveFattening)
{
    // Castrates finished after pasture over 60 days: 150 kg dry matter for energy,
    // 120 for PDI, 0.3 kg residual intake a day.
    for (float days : {60.0f, 0.0f}) {
        Feed x(2, 2);
        Record& r = x.r;
        r.pcmf = 0.2f;
        r.edfx[17] = 8, r.pdidfx[17] = 100, r.dryfx[17] = 0.9f, r.pras[17] = 0.15f;
        r.edw[17] = 9, r.pdidw[17] = 90, r.dryw[17] = 0.5f;
        r.neas[17] = 1200, r.pdias[17] = 12000;
        r.dasc = days, r.rfisc = 0.3f;
        r.new_[14] = 999; // the bulls take only their fattening ration
        x.run_it();
        if (days > 0) {
            EXPECT_REL(r.tdryfas[17], 150.0);
            EXPECT_REL(r.addryfas[17], 2.8);
            EXPECT_REL(r.atdryfas[17], 168.0);
            EXPECT_REL(r.costfas[17], 168.0 / 0.9 * 0.15 * 1.25);
        } else {
            // no finishing days: no daily amount and no residual intake
            EXPECT_EQ(r.addryfas[17], 0.0f);
            EXPECT_EQ(r.atdryfas[17] + r.costfas[17], 0.0f);
        }
        EXPECT_EQ(r.edfx[16], 8.0f);
        EXPECT_EQ(r.edw[5], 9.0f);
        EXPECT_EQ(r.ds[17], 170.0f);
        EXPECT_EQ(r.dw[16], 195.0f);
        EXPECT_EQ(r.costfas[16], 0.0f);
        EXPECT_REL(r.costf[17], r.costf[9] + r.costwt[17] + r.costfw[17] + r.costfs[17] + r.costfas[17] + r.costm[17]);
        EXPECT_EQ(r.tdryw[14], 0.0f);
        EXPECT_GT(r.tdry[14], 0.0f);
    }
}

TEST(Feed, BreedingBullAndTestBulls)
{
    Feed x(1);
    Record& r = x.r;
    r.drys[10] = 1e-5f; // a pasture ration without dry matter: no fresh feed, no cost
    r.agebbse = 395, r.agebbt = 365;
    r.nebt = 1500, r.pditb = 15000, r.edtb = 10, r.pdidtb = 100, r.drytb = 0.9f, r.dst = 30, r.rfitb = 0.1f,
    r.prtb = 0.3f;
    r.net = 3000, r.pdit = 40000, r.edt = 11, r.pdidt = 100, r.dryt = 0.88f, r.dt = 145, r.rfit = 0.2f,
    r.prt = 0.28f;
    r.netse = 600, r.pditse = 5000, r.edtse = 10, r.pdidtse = 100, r.drytse = 0.85f, r.dtse = 30, r.rfits = 0.2f,
    r.prtse = 0.2f;
    x.run_it();

    // stable: 500 kg for energy, 400 for PDI, over 500 days with 0.2 kg residual intake
    EXPECT_REL(r.tdrybbw, 500.0);
    EXPECT_REL(r.atdrybbw, 600.0);
    EXPECT_REL(r.fbbw, 600.0 / 0.85);
    EXPECT_REL(r.costfbbw, 0.2 * 600.0 / 0.85 * 1.25);
    EXPECT_REL(r.tdrybbs, 500.0);
    EXPECT_EQ(r.fbbse + r.fbbs + r.costfbbs, 0.0f);
    // water and minerals over the days from sale to culling, 1545 - 395
    EXPECT_REL(r.costwtbb, 1150 * 50 * 0.002);
    EXPECT_REL(r.costmbb, 1150 * 0.1 * 0.5);
    EXPECT_REL(r.costfbb, r.costfbbw + r.costwtbb + r.costmbb);

    // test bulls: before the test 150 kg + 3 kg residual, in it 400 (PDI) + 29, after it 60 + 6
    const double before = 153 / 0.9 * 0.3 * 1.25, in = 429 / 0.88 * 0.28 * 1.05, after = 66 / 0.85 * 0.2 * 1.25;
    EXPECT_REL(r.costftb, before);
    EXPECT_REL(r.tdryt, 400.0);
    EXPECT_REL(r.costft, in);
    EXPECT_REL(r.costftse, after);
    EXPECT_EQ(r.d[11], 175.0f);
    EXPECT_REL(r.costf[10], r.costf[9] + (395 - 190) * 50 * 0.002 + before + in + after);
    EXPECT_REL(r.costf[11], r.costf[9] + before + in + 175 * 50 * 0.002);
    EXPECT_EQ(r.costm[10] + r.costm[11], 0.0f);
    EXPECT_EQ(r.edw[11], r.edw[10]);
}

TEST(Feed, SecondPassLeavesNoTraceOfTheFirst)
{
    // First pass: purchased females and longer heifer stretches; second pass:
    // none bought and shorter stretches. The record must equal that of a fresh run.
    auto second = [](Feed& x) {
        x.stage_results();
        x.r.l1[20] = 0, x.r.d[20] = 0; // as the purchase part leaves them without purchases
        x.r.dw1[CC4 + 2] = 80, x.r.ds1[CC4 + 2] = 0;
        x.r.dw[3] = 30, x.r.ds[3] = 60; // the calves' own days of this pass
        x.r.dw[9] = 60, x.r.ds[9] = 130;
    };
    Feed twice;
    twice.r.dw1[CC4 + 2] = 200, twice.r.ds1[CC4 + 2] = 170;
    twice.r.phc2 = 1.0f;
    twice.r.dw[3] = 30, twice.r.ds[3] = 60;
    twice.r.dw[9] = 60, twice.r.ds[9] = 130;
    twice.run_it();
    ASSERT_GT(twice.r.costfw[20], 0.0f);
    ASSERT_EQ(twice.r.ds[CC4 + 2], 170.0f);
    second(twice);
    twice.run_it();

    Feed fresh;
    fresh.r.phc2 = 1.0f;
    second(fresh);
    fresh.run_it();
    EXPECT_EQ(twice.r.ds[CC4 + 2], 0.0f);
    EXPECT_EQ(twice.r.costf[20], 0.0f);
    EXPECT_EQ(std::memcmp(&twice.r, &fresh.r, sizeof(Record)), 0);
}

TEST(Feed, SmallValueTestsInDoublePrecision)
{
    // 1e-6 in single precision lies just below 1e-6: a value equal to it is below the threshold.
    Feed x;
    Record& r = x.r;
    r.ne[25] = 1e-6f, r.pdi[25] = 1e-6f;
    // castrates at a share of 1e-6f count as none: no fattening ration for them
    r.pcmf = 1e-6f;
    r.ne[17] = 1000, r.pdi[17] = 10000, r.d[17] = 200;
    r.edf[17] = 10, r.pdidf[17] = 100, r.dryf[17] = 0.8f, r.prf[17] = 0.3f;
    x.run_it();
    EXPECT_REL(r.ne[25], 2800.0);
    EXPECT_REL(r.pdi[25], 39000.0);
    for (int k : {5, 16, 17})
        EXPECT_EQ(r.tdry[k] + r.costff[k] + r.tdryw[k] + r.costf[k], 0.0f) << k;
    EXPECT_EQ(r.edf[16], 0.0f);
}
