// The herd and feeding part of the results report and the frame of the whole
// report, run in-process on a hand-filled record. The label file's texts are
// their own numbers "<N>", back to back, so the results file shows which text
// stood where, and what follows a copied text up to the next one is exactly
// what the report wrote behind it.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "beef/report.h"
#include "beef/perturbation.h"
#include "beef/run.h"
#include "common/textio.h"
#include "testutil.h"

using namespace kaldu;

namespace {

// A run whose label file holds n texts, with texts 1 and 2 already consumed
// as at start-up, and a results file in a scratch directory.
struct Report {
    testutil::ScratchDir dir;
    std::unique_ptr<Run> run = std::make_unique<Run>();
    Record& r = run->r;

    explicit Report(int n = 673)
    {
        std::string labels;
        for (int i = 1; i <= n; ++i)
            labels += "\"<" + std::to_string(i) + ">\"";
        testutil::write_file(dir.file("TEXT_OUT.TXT"), labels);
        init_record(r);
        r.LL = 4;
        r.TT = 22;
        r.CC = 46;
        r.GG = 56;
        r.prodsys = 1;
        r.feedlot = 1;
        r.evrun = kaldu::machine_end();
        run->lab = common::open_input(dir.file("TEXT_OUT.TXT"), "label text");
        common::outputr(run->lab);
        common::outputr(run->lab);
        run->out = std::fopen(dir.file("results").c_str(), "w");
    }
    ~Report()
    {
        if (run->out)
            std::fclose(run->out);
        common::close_input(run->lab);
    }
    void herd_and_feeding()
    {
        report_herd(report_run(*run));
        report_feeding(report_run(*run));
    }
    std::string output()
    {
        if (run->out)
            std::fflush(run->out);
        return testutil::read_file(dir.file("results"));
    }
};

// The results file cut at the label texts: the texts in their order, and
// what the report wrote behind each.
struct Written {
    std::vector<int> texts;
    std::map<int, std::string> after;
};

Written parse(const std::string& s)
{
    Written w;
    size_t i = 0;
    std::string lead;
    while (i < s.size()) {
        if (s[i] == '<') {
            size_t close = s.find('>', i);
            int n = std::stoi(s.substr(i + 1, close - i - 1));
            w.texts.push_back(n);
            i = close + 1;
            size_t next = s.find('<', i);
            if (next == std::string::npos)
                next = s.size();
            w.after[n] = s.substr(i, next - i);
            i = next;
        } else {
            lead += s[i++];
        }
    }
    EXPECT_EQ(lead, "");
    return w;
}

// One combination of options with the categories that it makes present.
struct Options {
    int prodsys;
    int feedlot;
    bool castrates;
    bool first_calvings; // heifers calve for the first time in the herd
};

void fill(Record& r, const Options& o)
{
    r.prodsys = o.prodsys;
    r.feedlot = o.feedlot;
    for (int k : {1, 2, 3, 7, 8, 9})
        r.l1[k] = 0.02f;
    if (o.prodsys == 1)
        r.l1[10] = r.l1[11] = 0.03f;
    if (o.feedlot > 0) {
        for (int k : {4, 14, 15, 6, 12, 13})
            r.l1[k] = 0.04f;
        if (o.castrates)
            for (int k : {5, 16, 17})
                r.l1[k] = 0.04f;
    }
    if (o.first_calvings)
        r.l1[22] = 0.2f;
    if (o.prodsys != 2)
        r.l1[18] = 0.01f;
    if (o.first_calvings)
        r.l1[19] = 0.01f;
    // own female calves suffice exactly when heifers calve in the herd, else some are bought
    r.Nfcw = 0.4f;
    r.Nfrp = o.first_calvings ? 0.4f : 0.5f;
    if (o.prodsys == 1)
        r.l1[23] = 0.01f;
    if (o.prodsys != 3)
        r.l1[24] = 0.01f;
}

// The label texts that the herd and feeding sections copy, from the map of
// their positions: every text from 3 to 472 but those of the parts not written.
std::set<int> expected_texts(const Options& o)
{
    bool ps1 = o.prodsys == 1;
    bool fattening = o.feedlot > 0;
    bool castrates = fattening && o.castrates;
    bool has23 = o.prodsys == 1, has24 = o.prodsys != 3;
    std::set<int> s;
    for (int i = 3; i <= 472; ++i)
        s.insert(i);
    auto drop = [&](int a, int b) {
        for (int i = a; i <= b; ++i)
            s.erase(i);
    };
    if (o.prodsys == 3)
        drop(54, 55);
    if (!o.first_calvings)
        drop(71, 89);
    if (!has23)
        drop(90, 90);
    if (!has24)
        drop(91, 91);
    // fattening rows by group: heifers 95 98 99 104 105, bulls 96 100 101 106 107, castrates 97 102 103 108 109
    if (!fattening)
        drop(92, 109);
    if (!castrates)
        for (int i : {97, 102, 103, 108, 109})
            s.erase(i);
    if (!ps1)
        drop(110, 119);
    if (!fattening)
        drop(148, 157);
    if (!castrates)
        drop(158, 186);
    if (!fattening)
        drop(187, 215);
    if (o.feedlot == 1)
        drop(168, 186), drop(197, 215);
    if (o.feedlot == 2)
        drop(162, 167), drop(191, 196);
    if (!ps1)
        drop(258, 280), drop(297, 310);
    if (o.prodsys == 2)
        drop(311, 329);
    if (!o.first_calvings)
        drop(330, 348);
    if (o.first_calvings && o.prodsys != 3)
        drop(349, 369);
    if (!o.first_calvings)
        drop(370, 390);
    if (!has23 && !has24)
        drop(391, 409);
    return s;
}

TEST(ResultsReport, EverySectionKeepsItsLabelPositionsUnderEveryOptionCombination)
{
    for (int prodsys = 1; prodsys <= 3; ++prodsys)
        for (int feedlot = 0; feedlot <= 2; ++feedlot)
            for (bool castrates : {false, true})
                for (bool first : {false, true}) {
                    Options o{prodsys, feedlot, castrates, first};
                    SCOPED_TRACE("prodsys " + std::to_string(prodsys) + ", feedlot " + std::to_string(feedlot) +
                                 (castrates ? ", castrates" : "") + (first ? ", first calvings" : ""));
                    Report rep;
                    fill(rep.r, o);
                    rep.herd_and_feeding();
                    EXPECT_EQ(rep.run->lab.done, 472);
                    Written w = parse(rep.output());
                    std::set<int> expected = expected_texts(o);
                    EXPECT_EQ(std::set<int>(w.texts.begin(), w.texts.end()), expected);
                }
}

TEST(ResultsReport, HerdStructureWithFourCycles)
{
    Report rep;
    Record& r = rep.r;
    r.iter = 37;
    for (int s = 1; s <= 22; ++s)
        r.l2[s] = 0.01 * s;
    // the sum of the cycle shares is formed in single precision: 0.9999, where double gives 1.0000
    r.l4[0] = r.l4[1] = r.l4[2] = 0.25;
    r.l4[3] = 0.24995000001;
    r.avelifecy = 6.254f;
    r.avelifecc = 4.1f;
    r.crh1mp = 0.876f;
    r.crcmp[0] = 0.9f;
    r.crcmp[1] = 0.85f;
    r.crcmp[2] = 0.8f;
    r.crcmp[3] = 0.7f; // the last cycle has no conception and is not written
    r.davcal = 100.5f;
    r.davmat = 183.2f;
    r.intcmc = 82.5f;
    r.dysav = 0.05f;
    rep.herd_and_feeding();
    Written w = parse(rep.output());

    EXPECT_EQ(w.after[7], "\nNumber of iterations: 37");
    std::string states = w.after[11];
    EXPECT_TRUE(states.starts_with("\n  Category  25:   0.0100\n  Category  26:   0.0200\n")) << states;
    EXPECT_TRUE(states.ends_with("  Category  46:   0.2200\n")) << states;
    EXPECT_EQ(states.find("Category  47"), std::string::npos);
    size_t lines = 0;
    for (size_t p = states.find("Category"); p != std::string::npos; p = states.find("Category", p + 1))
        ++lines;
    EXPECT_EQ(lines, 22u);
    EXPECT_EQ(w.after[13], "\nReproductive cycle  1:   0.2500\nReproductive cycle  2:   0.2500\n"
                           "Reproductive cycle  3:   0.2500\nReproductive cycle  4:   0.2500\nSum:   0.9999\n");
    EXPECT_EQ(w.after[14], "    6.25");
    EXPECT_EQ(w.after[15], "    4.10\n");
    EXPECT_EQ(w.after[18], "    0.88\n");
    EXPECT_EQ(w.after[19], "\n  Reproductive cycle  1:   0.9000\n  Reproductive cycle  2:   0.8500\n"
                           "  Reproductive cycle  3:   0.8000\n");
    EXPECT_EQ(w.after[20], "4 11 (days from January 1st: 101))");
    EXPECT_EQ(w.after[21], "7 2 (days from January 1st: 183)");
    EXPECT_EQ(w.after[22], "83");
    EXPECT_EQ(w.after[23], " 0.0500\n");
}

TEST(ResultsReport, MeanDaysAreRoundedToWholeDaysOfTheYear)
{
    struct Case {
        float day;
        const char* calving; // behind text 20
        const char* mating;  // behind text 21
        const char* interval; // behind text 22, the calving-to-conception interval rounded the same way
    };
    const Case cases[] = {
        {100.5f, "4 11 (days from January 1st: 101))", "4 11 (days from January 1st: 101)", "101"},
        {100.49f, "4 10 (days from January 1st: 100))", "4 10 (days from January 1st: 100)", "100"},
        {59.5f, "3 1 (days from January 1st: 60))", "3 1 (days from January 1st: 60)", "60"},
        {58.7f, "2 28 (days from January 1st: 59))", "2 28 (days from January 1st: 59)", "59"},
        {364.6f, "12 31 (days from January 1st: 365))", "12 31 (days from January 1st: 365)", "365"},
        {0.2f, "1 0 (days from January 1st: 0))", "1 0 (days from January 1st: 0)", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        Report rep;
        rep.r.davcal = rep.r.davmat = c.day;
        rep.r.intcmc = c.day;
        report_herd(report_run(*rep.run));
        Written w = parse(rep.output());
        EXPECT_EQ(w.after[20], c.calving);
        EXPECT_EQ(w.after[21], c.mating);
        EXPECT_EQ(w.after[22], c.interval);
    }
}

TEST(ResultsReport, AnimalNumbersFollowTheProductionSystem)
{
    for (int prodsys : {2, 3}) {
        SCOPED_TRACE(prodsys);
        Report rep;
        Record& r = rep.r;
        fill(r, {prodsys, 1, true, true});
        r.l1[1] = 0.0123f;
        r.l1[24] = 0.0456f;
        r.Ncal = 0.912;
        r.Nfav = 0.111f;
        r.Nfcw = 0.444f;
        r.Nffa = 0.222f;
        report_herd(report_run(*rep.run));
        Written w = parse(rep.output());
        std::string lines = w.after[35];
        EXPECT_TRUE(lines.starts_with("\n  Category  1:   0.0123\n  Category  2:   0.0200\n")) << lines;
        EXPECT_TRUE(lines.ends_with("  Category 24:   0.0456\n")) << lines;
        EXPECT_EQ(w.after[36], " 0.912");
        EXPECT_EQ(w.after[51], prodsys == 3 ? " 0.444" : " 0.111"); // surplus female calves
        EXPECT_EQ(w.after[53], " 0.222");
        EXPECT_EQ(w.after.count(55), prodsys == 3 ? 0u : 1u);
        if (prodsys == 2) {
            EXPECT_EQ(w.after[55], " 0.046"); // pregnant heifers sold
        }
    }
}

// Every row of the cow weights, calf growth, replacement heifers and bull test
// prints its own quantity with its own conversion behind its own label text.
TEST(ResultsReport, HerdRowsPrintTheirOwnValues)
{
    Report rep;
    Record& r = rep.r;
    fill(r, {1, 1, true, true});
    const float after_calving[] = {580.04f, 620.06f, 680.0f}, culled[] = {601.2f, 651.2f, 681.2f},
                lost[] = {602.3f, 652.3f, 682.3f}, culled_open[] = {603.4f, 653.4f, 683.4f};
    for (int c = 0; c < 3; ++c) {
        r.wcacal[c] = after_calving[c];
        r.wcc[c] = culled[c];
        r.wcd[c] = lost[c];
        r.wccw[c] = culled_open[c];
    }
    r.adgcon1f = 0.9504f, r.adgcon1m = 1.0512f, r.adgcon2f = 1.1f;
    r.agew = 231.6f, r.agedcw = 115.8f, r.wwf = 255.74f, r.wdcwm = 165.88f;
    r.phmat1 = 0.5561;
    r.php1 = 0.554f, r.php2 = 0.445f, r.php3 = 0.001f;
    r.agehmat1 = 445.2f, r.agehmat2 = 810.2f, r.agehmat3 = 1175.2f;
    r.agehmat = 607.6f, r.whmat = 470.54f, r.whdmh = 421.33f;
    r.agebbst = 249.4f, r.wbbst = 301.46f, r.adgtm = 0.4172f;
    report_herd(report_run(*rep.run));
    Written w = parse(rep.output());

    struct Case {
        int text;
        const char* value;
    };
    const Case cases[] = {
        {27, "\n    580.0   620.1   680.0"},   // after calving, cycles 1 to 3
        {28, "\n    601.2   651.2   681.2"},   // when culled
        {29, "\n    602.3   652.3   682.3"},   // when lost
        {30, "\n    603.4   653.4   683.4\n"}, // when culled open
        {59, "  0.950"},                       // female gain, first segment
        {60, "  1.051"},                       // male gain, first segment
        {61, "  1.100"},                       // female gain, second segment
        {65, "   232"},                        // age at weaning
        {66, "   116"},                        // age of the calves lost before weaning
        {67, " 255.7"},                        // female weaning weight
        {70, " 165.9"},                        // weight of the male calves lost before weaning
        {74, "  0.556"},                       // heifers mated first in season 1
        {77, "\n    0.554   0.445   0.001"},   // first calvings by season of conception
        {78, "\n      445     810    1175"},   // age at mating by season
        {82, "    608"},                       // mean age at the mating that led to conception
        {83, "  470.5"},
        {89, "  421.3"},                       // weight of the rearing heifers lost
        {113, "    249"},                      // age at the start of the test
        {114, "  301.5"},
        {119, "  0.417"},                      // daily gain up to maturity
    };
    for (const Case& c : cases)
        EXPECT_EQ(w.after[c.text], c.value) << c.text;
}

TEST(ResultsReport, RowsOfSoldHeifersAndFatteningFollowTheirOwnCategories)
{
    Report rep;
    Record& r = rep.r;
    r.feedlot = 1;
    r.l1[12] = 1e-7f;  // fattened heifers: above 0 for the ages and weights, not present for their feeding
    r.l1[23] = 1e-6f;  // exactly 1e-6 counts as absent
    r.l1[24] = 0.05f;
    r.agesf = 480.4f;
    r.agedwsf = 300.6f;
    r.wdwsf = 350.26f;
    r.agecwsf = 410.0f;
    r.wcwsf = 380.04f;
    r.agesm = 999.0f; // bulls not fattened: not written
    r.wphse = 512.34f;
    r.wnphse = 444.0f;
    rep.herd_and_feeding();
    Written w = parse(rep.output());

    EXPECT_EQ(w.after.count(90), 0u);
    EXPECT_EQ(w.after[91], "  512.3");
    EXPECT_EQ(w.after.count(92) + w.after.count(93) + w.after.count(94), 3u);
    EXPECT_EQ(w.after[95], "    480");
    EXPECT_EQ(w.after[98], "    301");
    EXPECT_EQ(w.after[99], "  350.3");
    EXPECT_EQ(w.after[104], "    410");
    EXPECT_EQ(w.after[105], "  380.0");
    for (int t : {96, 97, 100, 101, 102, 103, 106, 107, 108, 109})
        EXPECT_EQ(w.after.count(t), 0u) << t;
    for (int t = 187; t <= 215; ++t) // the feeding table of the fattened heifers is not written
        EXPECT_EQ(w.after.count(t), 0u) << t;
}

TEST(ResultsReport, SoldHeifersTableMarksAnAbsentCategory)
{
    Report rep23, rep24;
    for (Report* rep : {&rep23, &rep24}) {
        Record& r = rep->r;
        r.d[23] = 310.4f, r.d[24] = 210.4f;
        r.nes[23] = 1100.2f, r.nes[24] = 1500.6f;
        r.new_[23] = 1200.3f, r.new_[24] = 2200.3f;
        r.ne[23] = 2300.5f, r.ne[24] = 3700.9f;
        r.pdis[23] = 9100.1f, r.pdis[24] = 9200.2f;
        r.pdiw[23] = 8100.1f, r.pdiw[24] = 8200.2f;
        r.pdi[23] = 17200.2f, r.pdi[24] = 17400.4f;
        r.atdrys[23] = 510.1f, r.atdrys[24] = 520.2f;
        r.addrys[23] = 5.11f, r.addrys[24] = 5.22f;
        r.atdryw[23] = 610.1f, r.atdryw[24] = 620.2f;
        r.addryw[23] = 6.11f, r.addryw[24] = 6.22f;
        r.fs[23] = 2010.1f, r.fs[24] = 2020.2f;
        r.fw0[23] = 3010.1f, r.fw0[24] = 3020.2f;
        r.costfs[23] = 70.1f, r.costfs[24] = 80.2f;
        r.costfw[23] = 90.1f, r.costfw[24] = 95.2f;
        r.costm[23] = 7.1f, r.costm[24] = 8.2f;
        r.costwt[23] = 3.1f, r.costwt[24] = 4.2f;
    }
    rep23.r.l1[23] = 0.02f;
    rep24.r.l1[24] = 0.02f;
    rep23.herd_and_feeding();
    rep24.herd_and_feeding();
    Written w23 = parse(rep23.output()), w24 = parse(rep24.output());

    // behind texts 393 to 409: d, nes, new, ne, pdis, pdiw, pdi, dry matter on pasture and per day,
    // in the stable and per day, fresh feed on pasture and in the stable, their costs, minerals, water
    const char* only23[] = {"    310.4      -", "   1100.2      -", "   1200.3      -", "   2300.5      -",
                            "   9100.1      -", "   8100.1      -", "  17200.2      -", "    510.1      -",
                            "      5.1      -", "    610.1      -", "      6.1      -", "   2010.1      -",
                            "   3010.1      -", "     70.1      -", "     90.1      -", "      7.1      -",
                            "      3.1      -"};
    const char* only24[] = {"     -        210.4", "     -       1500.6", "     -       2200.3", "     -       3700.9",
                            "     -       9200.2", "     -       8200.2", "     -      17400.4", "     -        520.2",
                            "     -          5.2", "     -        620.2", "     -          6.2", "     -       2020.2",
                            "     -       3020.2", "     -         80.2", "     -         95.2", "     -          8.2",
                            "     -          4.2"};
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(w23.after[393 + i], only23[i]) << 393 + i;
        EXPECT_EQ(w24.after[393 + i], only24[i]) << 393 + i;
    }
    EXPECT_EQ(w23.after.count(391) + w23.after.count(392), 2u);
}

TEST(ResultsReport, FatteningWithPastureWithoutCastrates)
{
    Report rep;
    Record& r = rep.r;
    fill(r, {2, 2, false, true});
    r.d[6] = 120.5f, r.d[13] = 250.26f, r.d[12] = 400.76f;
    r.costwt[6] = 1.5f, r.costwt[13] = 2.5f, r.costwt[12] = 3.5f;
    r.neas[12] = 1234.5f;
    r.neas[6] = r.neas[13] = 99.0f; // the finishing rows show the slaughtered group alone
    r.atdryfas[12] = 432.1f;
    r.addryfas[12] = 8.765f;
    r.fw0[6] = 11.0f, r.fw0[13] = 22.0f, r.fw0[12] = 33.0f;
    r.fs[6] = 44.0f, r.fs[13] = 55.0f, r.fs[12] = 66.0f;
    r.costfas[12] = 77.24f;
    r.costm[6] = 1.24f, r.costm[13] = 2.24f, r.costm[12] = 3.76f;
    rep.herd_and_feeding();
    Written w = parse(rep.output());

    for (int t = 158; t <= 186; ++t)
        EXPECT_EQ(w.after.count(t), 0u) << t;
    EXPECT_EQ(w.after[189], "\n     120.5     250.3     400.8");
    EXPECT_EQ(w.after[190], "\n       1.5       2.5       3.5");
    for (int t = 191; t <= 196; ++t)
        EXPECT_EQ(w.after.count(t), 0u) << t;
    EXPECT_EQ(w.after[199], "\n         -         -    1234.5");
    EXPECT_EQ(w.after[207], "\n          -          -      432.1");
    EXPECT_EQ(w.after[208], "\n          -          -      8.765");
    EXPECT_EQ(w.after[209], "\n      11.0      22.0      33.0"); // heifers: stable feed before pasture feed
    EXPECT_EQ(w.after[210], "\n      44.0      55.0      66.0");
    EXPECT_EQ(w.after[214], "\n         -         -      77.2");
    EXPECT_EQ(w.after[215], "\n       1.2       2.2       3.8");
}

// With pasture the castrates list pasture feed before stable feed and print
// their costs as whole numbers; the heifers do the opposite on both counts.
TEST(ResultsReport, PastureRowsOfCastratesAndHeifersDiffer)
{
    Report rep;
    Record& r = rep.r;
    fill(r, {2, 2, true, true});
    const int castrates[] = {5, 16, 17}, heifers[] = {6, 13, 12};
    for (int i = 0; i < 3; ++i) {
        for (int k : {castrates[i], heifers[i]}) {
            r.new_[k] = 1000.0f + i;
            r.fs[k] = 10.0f + i;
            r.fw0[k] = 20.0f + i;
            r.costfw[k] = 30.44f + i;
            r.costfs[k] = 40.44f + i;
            r.costm[k] = 5.44f + i;
        }
    }
    r.costfas[17] = r.costfas[12] = 77.24f;
    rep.herd_and_feeding();
    Written w = parse(rep.output());

    struct Case {
        int text;
        const char* value;
    };
    const Case cases[] = {
        {168, "\n    1000.0    1001.0    1002.0"}, // castrates: stable energy
        {180, "\n      10.0      11.0      12.0"}, // pasture feed
        {181, "\n      20.0      21.0      22.0"}, // stable feed
        {183, "\n        30        31        32"}, // cost of the stable feed
        {184, "\n        40        41        42"}, // cost of the pasture feed
        {185, "\n         -         -        77"},
        {186, "\n         5         6         7"}, // minerals
        {197, "\n    1000.0    1001.0    1002.0"}, // heifers: stable energy
        {209, "\n      20.0      21.0      22.0"}, // stable feed
        {210, "\n      10.0      11.0      12.0"}, // pasture feed
        {212, "\n      30.4      31.4      32.4"},
        {213, "\n      40.4      41.4      42.4"},
        {214, "\n         -         -      77.2"},
        {215, "\n       5.4       6.4       7.4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(w.after[c.text], c.value) << c.text;
    for (int t : {162, 167, 191, 196}) // the texts of intensive fattening are skipped
        EXPECT_EQ(w.after.count(t), 0u) << t;
}

TEST(ResultsReport, TablesListTheirCategoriesInOrder)
{
    Report rep;
    Record& r = rep.r;
    fill(r, {1, 1, true, true});
    r.d[3] = 95.5f;
    r.pdisl[3] = 1234.4f;
    r.d[8] = 205.5f, r.d[9] = 206.5f;
    r.costfw[8] = 12.5f, r.costfw[9] = 13.5f;
    r.d[4] = 150.0f, r.d[15] = 250.0f, r.d[14] = 350.0f;
    r.costff[4] = 101.4f, r.costff[15] = 202.6f, r.costff[14] = 303.6f;
    r.costff[5] = 111.4f, r.costff[16] = 222.6f, r.costff[17] = 333.4f;
    r.costff[6] = 11.44f, r.costff[13] = 22.26f, r.costff[12] = 33.34f;
    r.new_[20] = 123.46f;
    r.Nfrp = 0.5f; // replacement females are bought
    r.nepc[22] = 1500.4f;
    for (int k = 25; k <= 30; ++k)
        r.d[k] = 100.0f + k;
    for (int k = 37; k <= 42; ++k)
        r.costwt[k] = k + 0.04f;
    r.adgwt = 1.4567f;
    r.costwt[10] = 9.26f;
    r.nebbs = 12345.6f;
    r.d[11] = 140.0f;
    r.costwt[11] = 5.5f;
    rep.herd_and_feeding();
    Written w = parse(rep.output());

    struct Case {
        int text;
        const char* value;
    };
    const Case cases[] = {
        {127, "   95.5"},                             // calves dead before weaning: days
        {135, "    1234"},                            // their PDI from milk on pasture
        {237, "\n     205.5     206.5"},              // female, male calves sold
        {257, "\n      12.5      13.5"},              // their stable feed cost
        {150, "\n    150.0    250.0    350.0"},       // bulls died, culled, slaughtered
        {157, "\n      101      203      304"},       // their fattening feed cost
        {167, "\n       111       223       333"},    // castrates died, culled, slaughtered
        {196, "\n      11.4      22.3      33.3"},    // heifers died, culled, slaughtered
        {355, "   123.5"},                            // purchased females: stable energy
        {373, "     1500"},                           // first calvings: pregnancy energy
        {414, "\n     125.0     126.0     127.0     128.0     129.0     130.0"},
        {472, "\n      37.0      38.0      39.0      40.0      41.0      42.0"}, // cows of cycle 3: water
        {260, "  1.457"},                             // test bulls: daily gain in the test
        {280, "      9.3"},                           // their water cost
        {283, "    12346"},                           // breeding bulls: pasture energy
        {299, "  140.0"},                             // rejected test bulls: days
        {310, "    5.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(w.after[c.text], c.value) << c.text;
}

TEST(ResultsReport, LabelFileEndingEarlyStopsWithAMessage)
{
    Report rep(300);
    fill(rep.r, {1, 1, true, true});
    testing::internal::CaptureStdout();
    bool stopped = false;
    try {
        rep.herd_and_feeding();
    } catch (const common::Stop&) {
        stopped = true;
    }
    std::string console = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(stopped);
    EXPECT_NE(console.find("TEXT_OUT.TXT ends before label text 301 is complete"), std::string::npos) << console;
    Written w = parse(rep.output());
    ASSERT_FALSE(w.texts.empty());
    EXPECT_EQ(w.texts.back(), 300); // what was written up to the end stays
}

TEST(ResultsReport, WholeReportClosesBothFilesAndLeavesTheRunCounter)
{
    Report rep(680); // texts beyond the report's 673 stay unread
    fill(rep.r, {1, 1, true, true});
    for (int t : {14, 15, 16, 17, 19, 20, 21, 22, 24, 25}) // the partial traits have no label texts
        rep.r.to[t] = 0;
    testing::internal::CaptureStdout();
    bool stopped = false;
    try {
        results_report(*rep.run);
    } catch (const common::Stop&) {
        stopped = true;
    }
    std::string console = testing::internal::GetCapturedStdout();
    ASSERT_FALSE(stopped) << console;
    EXPECT_EQ(console, "Writing results to output file\n");
    EXPECT_EQ(rep.r.evrun, kaldu::machine_end());
    EXPECT_EQ(rep.run->out, nullptr);
    EXPECT_EQ(rep.run->lab.fp, nullptr);
    EXPECT_EQ(rep.run->lab.done, 673);
    Written w = parse(rep.output());
    ASSERT_FALSE(w.texts.empty());
    EXPECT_EQ(w.texts.back(), 673);
    EXPECT_EQ(w.after[673], "");
}

} // namespace
