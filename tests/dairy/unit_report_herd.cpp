// The herd and feeding part of the dairy results report, run in-process on
// hand-filled records. The label file's texts are their own numbers "<N>",
// back to back, so the results file shows which texts were copied and what
// the report wrote right behind each of them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/textio.h"
#include "dairy/input.h"
#include "dairy/perturbation.h"
#include "dairy/model_pass.h"
#include "dairy/record.h"
#include "dairy/report.h"
#include "dairy/run.h"
#include "dairy/dairy_testutil.h"
#include "testutil.h"

using namespace kalmi;

namespace {

// A run whose label file holds texts 1 to 470 and has consumed 1 to 5, as
// the frame and the trait choice leave it, with a results file in a scratch directory.
struct Report {
    testutil::ScratchDir dir;
    std::unique_ptr<Run> run = std::make_unique<Run>();
    Record& r = run->r;

    explicit Report(int cb = 0, int LL = 4)
    {
        std::string labels;
        for (int i = 1; i <= 470; ++i)
            labels += "\"<" + std::to_string(i) + ">\"";
        testutil::write_file(dir.file("TEXTD_OUT.TXT"), labels);
        init_record(r);
        r.cb = cb;
        r.LL = LL;
        r.TT = 6 * LL - 2;
        r.CC = r.TT + 24;
        r.CT = r.TT + 48;
        r.i4 = cb == 1 ? r.CT + 1 : r.CC + 1;
        r.utifemp = 1;
        r.utifemcr = 1;
        run->lab = common::open_input(dir.file("TEXTD_OUT.TXT"), "label text");
        for (int i = 0; i < 5; ++i)
            common::outputr(run->lab);
        run->out = std::fopen(dir.file("results").c_str(), "w");
    }
    ~Report()
    {
        if (run->out)
            std::fclose(run->out);
        common::close_input(run->lab);
    }
    // The herd part of the report and the feeding part that follows it.
    void herd_and_feeding()
    {
        report_herd(report_run(*run));
        report_feeding(report_run(*run));
    }
    // Animals of category k of group g (present when above the thresholds).
    void present(int k, int g = 0, float n = 0.02f) { r.l1[r.CC * g + k] = n; }

    std::string output()
    {
        std::fflush(run->out);
        return testutil::read_file(dir.file("results"));
    }
    // The next label text after the report: the one that the second half starts with.
    std::string next_text()
    {
        std::string s = testutil::written([&](FILE* fp) { common::outputrw(run->lab, fp); });
        return s;
    }
};

// The results file cut at the label texts: the texts in their order, and what
// the report wrote behind each.
struct Written {
    std::vector<int> texts;
    std::map<int, std::string> after;
};

Written parse(const std::string& s)
{
    Written w;
    EXPECT_EQ(s.substr(0, 1), "<") << "written before the first label text";
    size_t i = 0;
    while ((i = s.find('<', i)) != std::string::npos) {
        size_t close = s.find('>', i);
        int n = std::stoi(s.substr(i + 1, close - i - 1));
        w.texts.push_back(n);
        size_t next = s.find('<', close);
        w.after[n] = s.substr(close + 1, (next == std::string::npos ? s.size() : next) - close - 1);
        i = close + 1;
    }
    return w;
}

// The label texts the report must copy for a record, range by range as the
// sections list them; every other text of 6 to 458 is skipped.
std::vector<int> expected_texts(const Record& r)
{
    std::vector<int> t;
    auto add = [&](int a, int b, bool when = true) {
        if (when)
            for (int i = a; i <= b; ++i)
                t.push_back(i);
    };
    const int CC = r.CC;
    auto l1 = [&](int k) { return r.l1[k]; };
    auto both = [&](int k) { return r.l1[k] + r.l1[CC + k]; };
    const float pcmf = r.pcmf[0] + r.pcmf[1];

    add(6, 26);
    add(27, 28, r.cb == 1);
    add(29, 76);
    add(77, 77, r.utifemp == 4);
    add(78, 78, r.utifemp == 3);
    add(79, 79, r.cb == 1 && r.utifemcr == 3);
    add(80, 82, r.paf[0] + r.paf[1] > 0);
    add(83, 83, both(12) > 1e-6);
    add(84, 84, both(14) > 1e-6);
    add(85, 85, pcmf > 1e-5);
    add(86, 87, both(6) > 1e-6);
    add(88, 89, both(4) > 1e-6);
    add(90, 91, pcmf > 1e-6);
    add(92, 93, both(13) > 1e-6);
    add(94, 95, both(15) > 1e-6);
    add(96, 97, pcmf > 1e-6);
    add(98, 100, l1(10) > 1e-6);
    add(101, 102);
    add(103, 103, both(14) > 1e-6);
    add(104, 104);
    add(105, 105, both(17) > 1e-6);
    add(106, 106);
    add(107, 107, both(14) > 1e-6);
    add(108, 108);
    add(109, 109, both(17) > 1e-6);
    add(110, 116);
    add(117, 126, l1(10) > 1e-5);
    add(127, 131, l1(10) > 1e-5 && r.ne2[10] > 1e-5);
    add(132, 136, l1(10) > 1e-5 && r.ne10 > 1e-5);
    add(137, 138, both(4) + both(14) + both(15) > 1e-5);
    add(139, 147, l1(4) + l1(14) + l1(15) > 1e-5);
    add(148, 156, l1(CC + 4) + l1(CC + 14) + l1(CC + 15) > 1e-5);
    add(157, 158, pcmf > 1e-5);
    add(159, 167, r.pcmf[0] > 1e-5);
    add(168, 176, r.pcmf[1] > 1e-5);
    add(177, 178, both(6) + both(12) + both(13) > 1e-5);
    add(179, 187, l1(6) + l1(12) + l1(13) > 1e-5);
    add(188, 196, l1(CC + 6) + l1(CC + 12) + l1(CC + 13) > 1e-5);
    add(197, 208);
    add(209, 218, l1(CC + 7) > 1e-6);
    add(219, 220, both(8) + both(9) > 1e-5);
    add(221, 234, l1(8) > 1e-6);
    add(235, 248, l1(9) > 1e-6);
    add(249, 262, l1(CC + 8) > 1e-6);
    add(263, 276, l1(CC + 9) > 1e-6);
    add(277, 296);
    add(297, 306, l1(20) > 1e-6);
    add(307, 316);
    add(317, 318, both(23) + both(24) > 1e-5);
    add(319, 328, l1(23) > 1e-6);
    add(329, 338, l1(24) > 1e-6);
    add(339, 348, l1(CC + 23) > 1e-6);
    add(349, 358, l1(CC + 24) > 1e-6);
    add(359, 458);
    return t;
}

// The report on r: the texts copied are those the sections call for, in
// order, and the part ends exactly after text 458 whatever it copied.
void expect_layout(Report& rep, const std::string& what)
{
    rep.herd_and_feeding();
    EXPECT_EQ(rep.run->lab.done, 458) << what;
    std::string out = rep.output();
    EXPECT_EQ(parse(out).texts, expected_texts(rep.r)) << what;
    EXPECT_EQ(out.find("nan"), std::string::npos) << what;
    EXPECT_EQ(out.find("inf"), std::string::npos) << what;
    EXPECT_EQ(rep.next_text(), "<459>") << what;
}

// ---- label positions ----

struct Layout {
    const char* name;
    int cb, LL, utifemp, utifemcr;
    std::vector<int> group0, group1; // present categories of each group
    float pcmf0, pcmf1;
    int paf0, paf1;
};

const Layout layouts[] = {
    {"pure-bred herd without fattening", 0, 4, 1, 1, {1, 2, 3, 7, 9, 18, 19, 22}, {}, 0, 0, 0, 0},
    {"pure-bred herd, everything fattened, pregnant heifers sold",
     0, 15, 4, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 22, 24}, {}, 0.3f, 0, 1, 0},
    {"pure-bred herd, breeding heifers sold", 0, 6, 3, 1, {1, 3, 7, 9, 10, 18, 19, 22, 23}, {}, 0, 0, 0, 0},
    {"cross-bred herd, cross-bred heifers for beef system 3", 1, 4, 3, 3,
     {1, 3, 7, 8, 9, 14, 15, 4, 18, 19, 22, 23}, {1, 3, 7, 9, 18, 23}, 0, 0, 1, 0},
    {"cross-bred herd, everything fattened in both groups", 1, 15, 2, 2,
     {4, 5, 6, 7, 9, 12, 13, 14, 15, 16, 17, 22}, {4, 5, 6, 9, 12, 13, 14, 15, 16, 17}, 0.4f, 0.5f, 1, 1},
    {"cross-bred herd, cross-bred females sold or fattened", 1, 8, 1, 4, {8, 9, 20, 22}, {8, 9, 12, 24}, 0, 0, 0,
     1},
};

TEST(DairyReportHerd, CopiesTheTextsOfEveryLayoutAndEndsAtText458)
{
    for (const Layout& l : layouts) {
        Report rep(l.cb, l.LL);
        rep.r.utifemp = l.utifemp;
        rep.r.utifemcr = l.utifemcr;
        for (int k : l.group0)
            rep.present(k, 0);
        for (int k : l.group1)
            rep.present(k, 1);
        rep.r.pcmf[0] = l.pcmf0;
        rep.r.pcmf[1] = l.pcmf1;
        rep.r.paf[0] = l.paf0;
        rep.r.paf[1] = l.paf1;
        rep.r.ne2[10] = rep.r.ne10 = 100.0f;
        expect_layout(rep, l.name);
    }
}

// One category at a time: each conditional block follows its own category and group only.
// Numbers of 2e-5 pass both thresholds, 5e-6 only that of the single categories.
TEST(DairyReportHerd, EachBlockFollowsItsOwnCategory)
{
    for (float n : {0.02f, 2e-5f, 5e-6f})
        for (int g = 0; g <= 1; ++g) {
            const std::string what = " of group " + std::to_string(g) + ": " + std::to_string(n);
            for (int k : {4, 6, 7, 8, 9, 10, 12, 13, 14, 15, 17, 20, 23, 24}) {
                Report rep(1, 5);
                rep.present(k, g, n);
                expect_layout(rep, "category " + std::to_string(k) + what);
            }
            Report rep(1, 5);
            rep.r.pcmf[g] = n;
            expect_layout(rep, "castrates" + what);
        }
}

// Category 10 has two thresholds: its weight from 1e-6 on, its feeding tables
// from 1e-5 on, the later periods only when they have a requirement.
TEST(DairyReportHerd, MaleCalvesForBreedingByTheirThresholds)
{
    struct Case {
        float l1, ne2, ne10;
    };
    for (Case c : {Case{5e-6f, 100, 100}, Case{2e-5f, 0, 0}, Case{2e-5f, 100, 0}, Case{2e-5f, 0, 100},
                   Case{0.01f, 100, 100}}) {
        Report rep;
        rep.r.l1[10] = c.l1;
        rep.r.ne2[10] = c.ne2;
        rep.r.ne10 = c.ne10;
        expect_layout(rep, "category 10: " + std::to_string(c.l1));
    }
    Report rep;
    rep.r.l1[10] = 5e-6f;
    rep.r.ww[10] = 215.5f;
    rep.herd_and_feeding();
    Written w = parse(rep.output());
    EXPECT_EQ(w.after[100], "   215.5");
    EXPECT_EQ(w.after.count(117), 0u);
}

// ---- formats ----

TEST(DairyReportHerd, HerdSizeIterationsAndCowStates)
{
    Report rep(0, 4);
    rep.r.iter = 57;
    for (int s = 1; s <= rep.r.TT; ++s)
        rep.r.l2[s] = s / 1000.0;
    rep.herd_and_feeding();
    Written w = parse(rep.output());
    EXPECT_EQ(w.after[7], "\n       46");
    EXPECT_EQ(w.after[10], "\nNumber of iterations: 57");
    std::string states = "\n";
    char buf[64];
    for (int s = 1; s <= 22; ++s) {
        std::snprintf(buf, sizeof buf, "  Category %d:   0.%03d0\n", s + 24, s);
        states += buf;
    }
    EXPECT_EQ(w.after[14], states);
}

// The sum under the calvings is kept in single precision: here it stays below
// the rounding step that the exact sum of the four values passes.
TEST(DairyReportHerd, CalvingsPerCycleWithTheirSingleSum)
{
    Report rep(0, 4);
    const double l3[] = {0.49994997620416254, 1.0295163411798957e-08, 5.258293042782091e-09,
                         1.5170351407944238e-08};
    for (int c = 0; c < 4; ++c)
        rep.r.l3[c] = l3[c];
    ASSERT_GE(l3[0] + l3[1] + l3[2] + l3[3], 0.49995);
    rep.herd_and_feeding();
    EXPECT_EQ(parse(rep.output()).after[16], "\nReproductive cycle  1:   0.4999\n"
                                             "Reproductive cycle  2:   0.0000\n"
                                             "Reproductive cycle  3:   0.0000\n"
                                             "Reproductive cycle  4:   0.0000\n"
                                             "Sum:   0.4999\n");
}

// The cycle lists cover cycles 1 to LL-1, end without a line break, and show
// a dash for a cycle in which no cow is mated.
TEST(DairyReportHerd, CycleListsOfConceptionAndDaysToConception)
{
    Report rep(0, 4);
    rep.r.cp[0] = 0.45f, rep.r.cmat[0] = 0.9f;
    rep.r.cp[1] = 0.0f, rep.r.cmat[1] = 0.0f;
    rep.r.cp[2] = 0.3f, rep.r.cmat[2] = 0.4f;
    rep.r.intconc[0] = 21.5f, rep.r.intconc[1] = 22.25f, rep.r.intconc[2] = 0.0f;
    rep.r.tconh = 0.9876f;
    rep.herd_and_feeding();
    Written w = parse(rep.output());
    EXPECT_EQ(w.after[19], "   0.988");
    EXPECT_EQ(w.after[20], "\n  Reproductive cycle  1:    0.500"
                           "\n  Reproductive cycle  2:        -"
                           "\n  Reproductive cycle  3:    0.750");
    EXPECT_EQ(w.after[22], "\n  Reproductive cycle  1:   21.500"
                           "\n  Reproductive cycle  2:   22.250"
                           "\n  Reproductive cycle  3:    0.000");
}

TEST(DairyReportHerd, CycleListOfTwoCyclesIsOneRow)
{
    Report rep(0, 2);
    rep.r.cp[0] = 0.5f, rep.r.cmat[0] = 1.0f;
    rep.herd_and_feeding();
    EXPECT_EQ(parse(rep.output()).after[20], "\n  Reproductive cycle  1:    0.500");
}

TEST(DairyReportHerd, ReproductionAndCowWeights)
{
    Report rep(1, 4);
    Record& r = rep.r;
    r.ciav = 391.72f, r.avelifecl = 3.2258f, r.avelifecy = 3.014f;
    r.dysav[0] = 0.061f, r.dysav[1] = 0.0742f, r.dysavave = 0.0633f;
    for (int c = 0; c < 3; ++c) {
        r.wcacal[c] = 600 + c, r.wcc[c] = 610 + c, r.wcd[c] = 620 + c, r.wccw[c] = 630 + c, r.wcdys[c] = 640 + c;
    }
    rep.herd_and_feeding();
    Written w = parse(rep.output());
    EXPECT_EQ(w.after[23], "  391.72");
    EXPECT_EQ(w.after[24], "    3.23");
    EXPECT_EQ(w.after[25], "    3.01");
    EXPECT_EQ(w.after[26], "  0.0610");
    EXPECT_EQ(w.after[27], "  0.0742");
    EXPECT_EQ(w.after[28], "  0.0633");
    EXPECT_EQ(w.after[32], "\n    600.0   601.0   602.0");
    EXPECT_EQ(w.after[33], "\n    610.0   611.0   612.0");
    EXPECT_EQ(w.after[34], "\n    620.0   621.0   622.0");
    EXPECT_EQ(w.after[35], "\n    630.0   631.0   632.0");
    EXPECT_EQ(w.after[36], "\n    640.0   641.0   642.0\n");
}

// The young-stock table: three columns with cross-breeding, the sum in single
// precision; one column and a blank before the line break without.
TEST(DairyReportHerd, AnimalsPerCategory)
{
    for (int cb : {0, 1}) {
        Report rep(cb, 4);
        for (int k = 1; k <= 24; ++k) {
            rep.r.l1[k] = k / 100.0f;
            rep.r.l1[rep.r.CC + k] = cb * k / 1000.0f;
        }
        rep.herd_and_feeding();
        std::string want = "\n";
        char buf[80];
        for (int k = 1; k <= 24; ++k) {
            if (cb == 1)
                std::snprintf(buf, sizeof buf, "  Category %2d: %8.4f %8.4f %8.4f\n", k, k / 100.0, k / 1000.0,
                              static_cast<double>(k / 100.0f + k / 1000.0f));
            else
                std::snprintf(buf, sizeof buf, "  Category %2d: %8.4f \n", k, k / 100.0);
            want += buf;
        }
        EXPECT_EQ(parse(rep.output()).after[42], want) << "cb " << cb;
    }
}

// Calves and replacement: group triples, the two sold-calf rows on a line of their own.
TEST(DairyReportHerd, CalvesAndReplacement)
{
    for (int cb : {0, 1}) {
        Report rep(cb, 4);
        Record& r = rep.r;
        r.avecalc = cb * 0.2f;
        r.Nfcba[0] = 0.4f, r.Nfcba[1] = cb * 0.1f;
        r.l1[9] = 0.3f, r.l1[r.CC + 9] = cb * 0.05f;
        r.l1[8] = 0.01f, r.l1[r.CC + 8] = cb * 0.02f;
        r.l1[17] = 0.04f;
        r.Nfmat = 0.3154f, r.Nfrer = 0.3422f, r.Nfav = 0.0951f;
        rep.herd_and_feeding();
        Written w = parse(rep.output());
        if (cb == 1) {
            EXPECT_EQ(w.after[43], "  0.8000   0.2000   1.0000");
            EXPECT_EQ(w.after[44], "  0.4000   0.1000   0.5000");
            EXPECT_EQ(w.after[52], "\n    0.3000   0.0500   0.3500");
            EXPECT_EQ(w.after[53], "  0.0400   0.0000   0.0400");
            EXPECT_EQ(w.after[55], "\n    0.0100   0.0200   0.0300");
        } else {
            EXPECT_EQ(w.after[43], "  1.0000");
            EXPECT_EQ(w.after[44], "  0.4000");
            EXPECT_EQ(w.after[52], "\n    0.3000");
            EXPECT_EQ(w.after[53], "  0.0400");
            EXPECT_EQ(w.after[55], "\n    0.0100");
        }
        EXPECT_EQ(w.after[57], "  0.3154");
        EXPECT_EQ(w.after[58], "  0.3422");
        EXPECT_EQ(w.after[59], "  0.0951\n");
    }
}

// printcb cells of both groups, the heifer values and the scores (doubles passed as singles).
TEST(DairyReportHerd, CellsOfBothGroups)
{
    for (int cb : {0, 1}) {
        Report rep(cb, 4);
        Record& r = rep.r;
        r.agedcw[0] = 35, r.agedcw[1] = 40;
        r.agehmat1[0] = 433.75f, r.whcmat = 470.04f;
        r.l1[14] = 0.1f;
        r.Pcfcmcb[0] = 2.38049, r.Pcfcmcb[1] = 2.7404;
        r.ewopt = 2, r.ja = 0, r.jb = 1, r.pbf[0] = r.pbf[1] = 1; // both bull blocks ran
        r.utifemp = 4, r.ww[24] = 512.25f;
        rep.herd_and_feeding();
        Written w = parse(rep.output());
        EXPECT_EQ(w.after[63], cb ? "    35.000     40.000" : "    35.000");
        EXPECT_EQ(w.after[70], "   433.8");
        EXPECT_EQ(w.after[76], "   470.0");
        EXPECT_EQ(w.after[77], "   512.2");
        EXPECT_EQ(w.after[103], cb ? "     2.380      2.740" : "     2.380");
    }
    EXPECT_EQ(testutil::written([](FILE* fp) { printcb(2, fp, 1, 2); }), "");
}

// A class-mean score is that of the block of its breed group: a group whose
// block did not run shows a dash, a score that was computed is written, 0 included.
TEST(DairyReportHerd, ScoresOfGroupsWhoseBlockDidNotRunAreDashes)
{
    struct Case {
        int ewopt, ja, jb;
        std::string bulls, cows;
    } cases[] = {
        {1, 1, 1, "         -      2.560", "         -          -"},
        {2, 0, 1, "     0.000      2.560", "     3.100          -"},
    };
    for (const Case& c : cases) {
        Report rep(1, 4);
        Record& r = rep.r;
        r.ewopt = c.ewopt, r.ja = c.ja, r.jb = c.jb;
        r.pbf[0] = r.pbf[1] = 1;
        r.l1[14] = 0.1f;
        r.Pcfcmcb[0] = 0.0, r.Pcfcmcb[1] = 2.56; // fat score of the bulls
        r.Pcfcmcc[0] = 3.1;                      // of the cows: pure-bred only
        rep.herd_and_feeding();
        Written w = parse(rep.output());
        EXPECT_EQ(w.after[103], c.bulls) << "ewopt " << c.ewopt;
        EXPECT_EQ(w.after[104], c.cows) << "ewopt " << c.ewopt;
    }
}

TEST(DairyReportHerd, CrossBredHeifersForTheBeefSystem)
{
    Report rep(1, 4);
    rep.r.utifemcr = 3;
    rep.r.ww[rep.r.CC + 23] = 396.5f;
    rep.r.ww[23] = 111;
    rep.herd_and_feeding();
    EXPECT_EQ(parse(rep.output()).after[79], "   396.5");
}

// Category 10 writes its costs right after its days and its daily dry matter as "%10.3f".
TEST(DairyReportHerd, MaleCalvesForBreedingFeeding)
{
    Report rep(0, 4);
    Record& r = rep.r;
    r.l1[10] = 0.01f;
    r.d[10] = 180, r.costwt[10] = 3.84f, r.costf[10] = 249.04f, r.ne[10] = 305.6f, r.pdi[10] = 7063.4f;
    r.tdry[10] = 30.714f, r.ddry[10] = 1.0969f, r.f[10] = 236.24f;
    r.ne2[10] = 531, r.ddry2[10] = 1.9427f;
    r.ne10 = 3144, r.pdi10 = 46097, r.tdry10 = 460.97f, r.ddry10 = 4.1906f, r.f10 = 838.1f;
    rep.herd_and_feeding();
    Written w = parse(rep.output());
    const std::map<int, std::string> want = {
        {119, "   180.0"},   {120, "     3.8"},    {121, "   249.0"},      {122, "     306"},
        {123, "     7063"},  {124, "     30.71"}, {125, "     1.097"},    {126, "   236.2"},
        {127, "     531"},   {130, "     1.943"}, {132, "    3144"},      {133, "    46097"},
        {134, "    460.97"}, {135, "     4.191"}, {136, "   838.1"},
    };
    for (const auto& [t, s] : want)
        EXPECT_EQ(w.after[t], s) << "after text " << t;
}

// A fattening block: columns dead, culled, slaughtered whatever the category numbers.
TEST(DairyReportHerd, FatteningBlockColumns)
{
    Report rep(1, 4);
    Record& r = rep.r;
    const int CC = r.CC;
    rep.present(14, 1);
    r.d[CC + 4] = 1, r.d[CC + 15] = 2, r.d[CC + 14] = 3;
    r.ne[CC + 4] = 10, r.ne[CC + 15] = 20, r.ne[CC + 14] = 30;
    r.tdry[CC + 4] = 1.5f, r.tdry[CC + 15] = 2.5f, r.tdry[CC + 14] = 3.25f;
    r.costf[CC + 14] = 893.64f;
    rep.herd_and_feeding();
    Written w = parse(rep.output());
    EXPECT_EQ(w.after[149], "     1.0      2.0      3.0");
    EXPECT_EQ(w.after[150], "      10       20       30");
    EXPECT_EQ(w.after[152], "      1.50       2.50       3.25");
    EXPECT_EQ(w.after[156], "     0.0      0.0    893.6");
}

// A calf block of a cross-bred category: both feeding periods in their formats.
TEST(DairyReportHerd, CalfBlock)
{
    Report rep(1, 4);
    Record& r = rep.r;
    const int k = r.CC + 9;
    rep.present(9, 1);
    r.d[k] = 28, r.ne[k] = 341.4f, r.pdi[k] = 7843, r.tdry[k] = 34.1f, r.ddry[k] = 1.2179f, r.f[k] = 262.3f;
    r.ne2[k] = 12, r.pdi2[k] = 345, r.tdry2[k] = 5.5f, r.ddry2[k] = 0.5f, r.f2[k] = 4;
    r.costwt[k] = 0.24f, r.costf[k] = 91.3f;
    rep.herd_and_feeding();
    Written w = parse(rep.output());
    const char* want[] = {"    28.0", "     341",    "     7843", "     34.10", "    1.218",
                          "   262.3",  "      12",    "      345", "      5.50", "    0.500",
                          "     4.0",  "     0.2",    "    91.3"};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(w.after[264 + i], want[i]) << "after text " << 264 + i;
}

// The cow tables take their columns from the fates 1, 2, 3, 4 and 6 of cycles
// 1 to 3; a column beyond the herd's last cow state shows a dash.
TEST(DairyReportHerd, CowTables)
{
    Report rep(0, 4);
    Record& r = rep.r;
    for (int k = 25; k <= 42; ++k) {
        r.d[k] = k;
        r.ddry[k] = k / 1000.0f;
        r.costf[k] = 10.0f * k;
    }
    rep.herd_and_feeding();
    Written w = parse(rep.output());
    EXPECT_EQ(w.after[362], "\n      25.0      26.0      27.0      28.0      30.0");
    EXPECT_EQ(w.after[381], "\n      31.0      32.0      33.0      34.0      36.0");
    EXPECT_EQ(w.after[400], "\n      37.0      38.0      39.0      40.0      42.0");
    EXPECT_EQ(w.after[374], "\n     0.025     0.026     0.027     0.028     0.030");
    EXPECT_EQ(w.after[377], "\n       250       260       270       280       300");

    Report small(0, 2); // CC 34: cycle 2 has no pregnant state, cycle 3 none at all
    small.r.d[31] = 5;
    small.herd_and_feeding();
    Written s = parse(small.output());
    EXPECT_EQ(s.after[381], "\n       5.0       0.0       0.0       0.0         -");
    EXPECT_EQ(s.after[400], "\n         -         -         -         -         -");
}

TEST(DairyReportHerd, CalvesRaisedToWeaning)
{
    for (int cb : {0, 1}) {
        Report rep(cb, 4);
        Record& r = rep.r;
        r.agew[0] = 70, r.agew[1] = 75;
        r.pdiwf2[0] = 10676, r.pdiwf2[1] = 11000;
        r.ddrywm[0] = 1.0969f, r.ddrywm[1] = 1.2f;
        r.costwm[0] = 254.83f, r.costwm[1] = 260;
        rep.herd_and_feeding();
        Written w = parse(rep.output());
        EXPECT_EQ(w.after[422], cb ? "    70.0     75.0" : "    70.0");
        EXPECT_EQ(w.after[429], cb ? "    10676     11000" : "    10676");
        EXPECT_EQ(w.after[442], cb ? "    70.0     75.0" : "    70.0");
        EXPECT_EQ(w.after[446], cb ? "   1.097    1.200" : "   1.097");
        EXPECT_EQ(w.after[458], cb ? "   254.8    260.0" : "   254.8");
    }
}

// A value that is not a number is a dash as wide as its field, with the text around the field kept.
TEST(DairyReportHerd, ValuesThatAreNotNumbersAreDashes)
{
    const double nan = std::nan(""), inf = HUGE_VAL;
    EXPECT_EQ(testutil::written([&](FILE* fp) { put(fp, "%8.3f", nan); }), "       -");
    EXPECT_EQ(testutil::written([&](FILE* fp) { put(fp, "\n %9.0f", -inf); }), "\n         -");
    EXPECT_EQ(testutil::written([&](FILE* fp) { put(fp, "Sum: %8.4f\n", inf); }), "Sum:        -\n");
    EXPECT_EQ(testutil::written([&](FILE* fp) { put(fp, "%8.4f", 0.25); }), "  0.2500");
    EXPECT_EQ(testutil::written([&](FILE* fp) { printcb(1, fp, 1.5f, static_cast<float>(nan)); }),
              "     1.500          -");

    Report rep(1, 4);
    rep.r.dysav[1] = static_cast<float>(nan); // no calving of cross-bred calves: 0 / 0
    rep.herd_and_feeding();
    EXPECT_EQ(parse(rep.output()).after[27], "       -");
}

// ---- the example sets ----

// The values in a stretch of the results file that follow "key" on each line.
std::vector<double> values_after(const std::string& s, const std::string& key)
{
    std::vector<double> v;
    for (size_t i = s.find(key); i != std::string::npos; i = s.find(key, i + 1))
        v.push_back(std::strtod(s.c_str() + s.find(':', i) + 1, nullptr));
    return v;
}

// Each example run through its model passes, then the herd part of the report
// on the numbered label file: the layout its options and data call for, only
// finite numbers, and cow-state shares and calvings per cycle that each add up
// to one cow.
TEST(DairyReportHerd, ExampleSets)
{
    for (const std::string& example : testutil::example_sets(testutil::dairy_program)) {
        Report rep;
        testutil::ScratchDir dir(example);
        auto run = std::make_unique<kalmi::Run>();
        ASSERT_TRUE(testutil::run_dairy_in(dir, *run, [](kalmi::Run& r) {
            testutil::dairy_inputs(r);
            kalmi::model_loop(r.r, [](kalmi::Record& x) { kalmi::model_pass(x); });
        })) << example;

        rep.r = run->r;
        expect_layout(rep, example);
        Written w = parse(rep.output());
        const Record& r = rep.r;
        std::vector<double> shares = values_after(w.after[14], "Category");
        ASSERT_EQ(static_cast<int>(shares.size()), r.TT) << example;
        double sum = 0;
        for (double x : shares)
            sum += x;
        EXPECT_NEAR(sum, 1.0, r.TT * 5e-5) << example;
        std::vector<double> calvings = values_after(w.after[16], "Reproductive cycle");
        ASSERT_EQ(static_cast<int>(calvings.size()), r.LL) << example;
        EXPECT_EQ(values_after(w.after[16], "Sum"), std::vector<double>{1.0}) << example;
        EXPECT_EQ(values_after(w.after[20], "Reproductive cycle").size(), static_cast<size_t>(r.LL - 1)) << example;
    }
}

} // namespace
