// The costs, revenues, profit and economic-value part of the results report,
// run in-process on a hand-filled record with a label file whose texts are
// their own numbers "<N>", written back to back so that what follows a copied
// text up to the next one is exactly what the report wrote behind it.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "beef/report.h"
#include "beef/run.h"
#include "testutil.h"

using namespace kaldu;

namespace {

struct Options {
    int prodsys = 1;
    int gstd = 1;
    bool castrates = true;
    bool second_of_pairs = false; // trait choice 26 to 29 in place of 6, 7, 8, 11
    int feedlot = 1;
};

// Trait status as the trait choice and the options leave it.
void set_status(Record& r, const Options& o)
{
    for (int t = 1; t <= 33; ++t)
        r.to[t] = 2;
    for (int t : {14, 15, 16, 17, 19, 20, 21, 22, 24, 25})
        r.to[t] = 0;
    for (int t : o.second_of_pairs ? std::vector<int>{6, 7, 8, 11} : std::vector<int>{26, 27, 28, 29})
        r.to[t] = 1;
    if (o.feedlot == 0)
        r.to[9] = 1;
    if (o.prodsys == 3)
        for (int t : {4, 11, 12, 13, 29, 30, 33})
            r.to[t] = 1;
}

// A herd of four cycles with every category that the options allow present,
// and a distinct value behind every label text.
std::unique_ptr<Run> herd(const Options& o = {})
{
    auto run = std::make_unique<Run>();
    Record& r = run->r;
    init_record(r);
    r.LL = 4;
    r.TT = 22;
    r.CC = 46;
    r.prodsys = o.prodsys;
    r.gstd = o.gstd;
    r.feedlot = o.feedlot;
    r.pcmf = o.castrates ? 0.3f : 0.0f;
    set_status(r, o);

    for (int k = 1; k <= r.CC; ++k) {
        r.l1[k] = 0.05f;
        r.costf[k] = 10.0f * k + 0.4f;
    }
    r.l1[21] = 0.0f;
    if (o.prodsys != 1)
        r.l1[10] = r.l1[11] = 0.0f;
    if (o.prodsys == 3)
        for (int k : {7, 18, 22, 23, 24})
            r.l1[k] = 0.0f;
    if (!o.castrates)
        for (int k : {5, 16, 17})
            r.l1[k] = 0.0f;
    if (o.feedlot == 0)
        for (int k : {4, 5, 6, 12, 13, 14, 15, 16, 17})
            r.l1[k] = 0.0f;

    // class-mean scores; the cows' grid traits do not run in production system 3
    r.Pcfcmcb = r.Pcflmcb = 2.5;
    r.Pcfcmch = r.Pcflmch = 2.75;
    r.Pcfcmcca = r.Pcflmcca = o.castrates ? 2.625 : 0.0;
    r.Pcfcmcc = r.Pcflmcc = o.prodsys == 3 ? 0.0 : 3.125;
    r.dysscoreav = 1.25f;

    r.costvetc = 11.4f, r.costhc = 22.3f, r.costoc = 33.2f;
    r.costfixc = 44.1f, r.costfc = 555.6f, r.costc = 666.7f;
    r.costvbbt = 1200.4f, r.costhbb = -35.6f, r.fixcbbt = 730.2f, r.costbb = 2500.8f;
    r.costimc = 45.3f, r.costimh = 38.9f, r.costdysc = 12.7f, r.costdys = 11.9f;
    r.costcowy = -123.4f, r.costcw = 456.7f, r.costcwf = 789.4f, r.costcwfkg = 3.456f;
    r.costcwm = 812.6f, r.costcwmkg = 3.214f;
    r.costfatb = 1500.2f, r.costfath = 1100.7f, r.costfatc = 1300.3f;
    r.costfatbkg = 4.567f, r.costfathkg = 3.789f, r.costfatckg = 4.123f;
    r.costhnpr = 1600.4f, r.costhpr = 1900.6f, r.costhnprkg = 3.987f, r.costhprkg = 4.321f;
    r.pr[12] = 3.86f, r.pr[14] = 4.12f, r.pr[17] = 3.97f, r.pr[29] = 2.94f;
    r.NDEdys = 1.0f, r.NDEd = 0.8764, r.NDEm = 1.2347;
    r.Trev = 1543.21f, r.dot = 210.44f, r.Tcost = 1498.77f, r.Tprof = 254.88f;
    r.profitab = 2.96f, r.profitabd = 17.01f;

    r.ew[1] = -12.3456f;
    r.ew_d[1] = -9.87654f, r.ew_m[1] = -3.21098f;
    r.ewr_dd[1] = 12.3456f, r.ewr_mm[1] = 7.891f;
    r.ewr_da[1] = 8.765f, r.ewr_ma[1] = 4.321f;
    r.ewsum_d = 30.0f, r.ewsum_m = 10.0f, r.ewsum = 40.0f;
    return run;
}

struct Report {
    std::vector<int> copied;             // label texts written, in order
    std::map<int, std::string> after;    // what stands behind each of them
    int consumed = 0;                    // label texts consumed in all
    std::string next;                    // the text that follows the report's last
};

// Runs the report with the label file standing at text 473.
Report report(Run& run)
{
    testutil::ScratchDir dir;
    std::string labels;
    for (int n = 1; n <= 674; ++n)
        labels += "\"<" + std::to_string(n) + ">\"";
    testutil::write_file(dir.file("TEXT_OUT.TXT"), labels);
    run.lab = common::open_input(dir.file("TEXT_OUT.TXT"), "label text");
    for (int i = 0; i < 2 + 470; ++i)
        common::outputr(run.lab);
    run.out = std::tmpfile();

    report_economics(report_run(run));

    Report rep;
    rep.consumed = run.lab.done;
    FILE* rest = std::tmpfile();
    common::outputrw(run.lab, rest);
    std::rewind(rest);
    char buf[32] = {};
    rep.next = std::fgets(buf, sizeof buf, rest) ? buf : "";
    std::fclose(rest);
    common::close_input(run.lab);

    std::string text;
    std::rewind(run.out);
    for (int c; (c = std::fgetc(run.out)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(run.out);
    run.out = nullptr;

    std::regex label("<(\\d+)>");
    auto it = std::sregex_iterator(text.begin(), text.end(), label);
    EXPECT_EQ(it->position(), 0) << "the report starts with a label text";
    for (; it != std::sregex_iterator(); ++it) {
        int n = std::stoi((*it)[1]);
        auto next = std::next(it);
        size_t from = it->position() + it->length();
        size_t to = next == std::sregex_iterator() ? text.size() : next->position();
        rep.copied.push_back(n);
        rep.after[n] = text.substr(from, to - from);
    }
    return rep;
}

bool copied(const Report& rep, int n)
{
    return rep.after.count(n) > 0;
}

std::set<int> copied_in(const Report& rep, int from, int to)
{
    std::set<int> s;
    for (int n : rep.copied)
        if (n >= from && n <= to)
            s.insert(n);
    return s;
}

const std::string direct_pad(38, ' ');

} // namespace

TEST(ReportEconomics, EverySectionStartsAtItsFixedTextAndTheReportEndsAt673)
{
    const Options cases[] = {
        {1, 1, true, false, 1}, {1, 2, true, true, 1},  {1, 3, false, false, 2}, {2, 2, false, false, 2},
        {2, 3, true, true, 0},  {3, 1, false, false, 1}, {3, 2, true, true, 2},  {3, 3, false, false, 1},
    };
    for (const Options& o : cases) {
        SCOPED_TRACE("prodsys " + std::to_string(o.prodsys) + ", gstd " + std::to_string(o.gstd) +
                     (o.castrates ? ", castrates" : ", no castrates") + ", feedlot " + std::to_string(o.feedlot));
        auto run = herd(o);
        Report rep = report(*run);

        EXPECT_EQ(rep.consumed, 673);
        EXPECT_EQ(rep.next, "<674>");
        ASSERT_FALSE(rep.copied.empty());
        EXPECT_EQ(rep.copied.front(), 473);
        EXPECT_EQ(rep.copied.back(), 673);
        EXPECT_EQ(rep.after[673], "");
        for (size_t i = 1; i < rep.copied.size(); ++i)
            EXPECT_LT(rep.copied[i - 1], rep.copied[i]);

        // The first and the last value of each section stand behind their
        // fixed texts, so no section takes a text of its neighbour.
        EXPECT_EQ(rep.after[477], "");
        EXPECT_EQ(rep.after[478].substr(0, 16), "\n  Category  1: ");
        EXPECT_EQ(rep.after[485].substr(0, 16), "\n  Category 37: ");
        EXPECT_EQ(rep.after[489], "");
        EXPECT_EQ(rep.after[490], "   2.500");
        EXPECT_EQ(rep.after[498], "   1.250");
        EXPECT_EQ(rep.after[503], "");
        EXPECT_EQ(rep.after[504].substr(0, 12), "\n  Category ");
        EXPECT_EQ(rep.after[505], "\n                     11.4      22.3      33.2      44.1     555.6     666.7");
        EXPECT_EQ(rep.after[507], "\n          1200.4      -35.6      730.2     2500.8");
        EXPECT_EQ(rep.after[511], "    11.9");
        EXPECT_EQ(rep.after[514], "      -123");
        EXPECT_EQ(rep.after[519], "      3.21");
        EXPECT_EQ(rep.after[533], "\n   3.9        4.1        4.0      2.9");
        EXPECT_EQ(rep.after[534].substr(0, 15), "\n  Category   1");
        EXPECT_EQ(rep.after[536].substr(0, 14), "\n  Category  1");
        EXPECT_EQ(rep.after[539], "   1.235");
        EXPECT_EQ(rep.after[542], "    1543.2");
        EXPECT_EQ(rep.after[547], "      17.0");
        EXPECT_EQ(rep.after[548], "");
        EXPECT_EQ(rep.after[549], "  -12.346");
        EXPECT_EQ(rep.after[572], "");
        EXPECT_EQ(rep.after[573], "\n     -9.8765      -3.2110");

        // The optional sections of the relative weights.
        bool within = o.gstd == 2, of_total = o.gstd == 2 && o.prodsys != 3, per_trait = o.gstd == 3;
        EXPECT_EQ(copied(rep, 596), within);
        EXPECT_EQ(copied(rep, 622), of_total);
        EXPECT_EQ(copied(rep, 648), per_trait);
        if (!within) {
            EXPECT_TRUE(copied_in(rep, 596, 621).empty());
        }
        if (!of_total) {
            EXPECT_TRUE(copied_in(rep, 622, 647).empty());
        }
        if (!per_trait) {
            EXPECT_TRUE(copied_in(rep, 648, 672).empty());
        }
        if (within) {
            EXPECT_EQ(rep.after[597], o.prodsys == 3 ? direct_pad + "    12.346             -\n"
                                                     : direct_pad + "    12.346            7.891\n");
            EXPECT_EQ(copied(rep, 620), o.prodsys != 3);
            EXPECT_EQ(copied(rep, 621), o.prodsys == 3);
        }
        if (of_total) {
            EXPECT_EQ(rep.after[623], direct_pad + "     8.765            4.321\n");
            EXPECT_EQ(rep.after[646], std::string(35, ' ') + "    75.000           25.000");
            EXPECT_EQ(rep.after[647], "");
        }
        if (per_trait) {
            EXPECT_EQ(rep.after[649], std::string(40, ' ') + " 12.346");
            EXPECT_EQ(rep.after[672], "");
        }
    }
}

TEST(ReportEconomics, FeedCostLinesOfPresentCategoriesOnly)
{
    auto run = herd();
    Record& r = run->r;
    for (int k = 1; k <= r.CC; ++k)
        r.l1[k] = 0.0f;
    for (int k : {2, 9, 26, 31, 33, 42, 43})
        r.l1[k] = 0.02f;
    Report rep = report(*run);

    // Without category 1 the young stock list has no leading line break; an
    // absent first state of a cycle leaves a line break; cycle 4 is not listed.
    EXPECT_EQ(rep.after[478], "  Category  2:      20.4\n  Category  9:      90.4\n");
    EXPECT_EQ(rep.after[481], "\n  Category 26:     260.4\n");
    EXPECT_EQ(rep.after[483], "\n  Category 31:     310.4\n  Category 33:     330.4\n");
    EXPECT_EQ(rep.after[485], "\n  Category 42:     420.4\n");
    EXPECT_EQ(rep.copied.front(), 473);
    EXPECT_EQ(rep.after[486], "");
}

TEST(ReportEconomics, ClassScoresFollowTheirOwnTests)
{
    struct Case {
        float pcmf;
        std::set<int> shown; // texts 490 to 497 copied
    };
    // Scores of cows 0: their rows are skipped. The castrate rows follow the
    // share of castrates, not the score.
    const Case cases[] = {
        {0.3f, {490, 492, 493, 494, 496, 497}},
        {0.0f, {490, 493, 494, 497}},
    };
    for (const Case& c : cases) {
        auto run = herd();
        Record& r = run->r;
        r.pcmf = c.pcmf;
        r.Pcfcmcc = r.Pcflmcc = 0.0;
        r.Pcfcmcca = 0.0;     // shown as 0 when castrates are fattened
        r.Pcflmcca = 2.625;   // not shown without castrates
        Report rep = report(*run);
        EXPECT_EQ(copied_in(rep, 490, 497), c.shown) << c.pcmf;
        EXPECT_EQ(rep.after[493], "   2.750");
        if (c.pcmf > 0.0f) {
            EXPECT_EQ(rep.after[492], "   0.000");
            EXPECT_EQ(rep.after[496], "   2.625");
        }
        EXPECT_EQ(rep.after[498], "   1.250");
    }
}

TEST(ReportEconomics, CategoryTablesOfCostsRevenuesAndDiscountedExpressions)
{
    auto run = herd();
    Record& r = run->r;
    for (int k = 1; k <= NCAT - 1; ++k)
        r.l1[k] = 0.0f;
    // category 3 is below the cost table; 47 is a heifer sub-group above CC
    for (int k : {3, 8, 46, 47}) {
        r.l1[k] = 0.1f;
        r.costvet[k] = 1.0f * k, r.costh[k] = 2.0f * k, r.costo[k] = 3.0f * k;
        r.costfix[k] = 4.0f * k, r.costf[k] = 5.0f * k, r.cost[k] = 15.0f * k;
        r.rev[k] = 100.0f * k + 0.3f;
        r.NDEr[k] = 0.001f * k, r.NDEc[k] = 0.002f * k;
    }
    Report rep = report(*run);

    EXPECT_EQ(rep.after[504], "\n  Category   8        8.0      16.0      24.0      32.0      40.0     120.0"
                              "\n  Category  46       46.0      92.0     138.0     184.0     230.0     690.0");
    EXPECT_EQ(rep.after[534], "\n  Category   3           300.3"
                              "\n  Category   8           800.3"
                              "\n  Category  46          4600.3");
    EXPECT_EQ(rep.after[536], "\n  Category  3         0.00300         0.00600"
                              "\n  Category  8         0.00800         0.01600"
                              "\n  Category 46         0.04600         0.09200");
    EXPECT_EQ(rep.after[537], "   1.000");
    EXPECT_EQ(rep.after[538], "   0.876");
}

TEST(ReportEconomics, CostsOfProductsOnlyForGroupsPresent)
{
    auto run = herd();
    Record& r = run->r;
    r.l1[14] = 0.0f; // no fattened bulls
    r.l1[24] = 0.0f; // no pregnant heifers sold
    Report rep = report(*run);

    EXPECT_EQ(copied_in(rep, 512, 529),
              (std::set<int>{512, 513, 514, 515, 516, 517, 518, 519, 521, 522, 524, 525, 526, 528}));
    const std::map<int, std::string> values = {
        {514, "      -123"}, {515, "       457"}, {516, "       789"}, {517, "      3.46"},
        {518, "       813"}, {519, "      3.21"}, {521, "      1101"}, {522, "      1300"},
        {524, "      3.79"}, {525, "      4.12"}, {526, "      1600"}, {528, "      3.99"},
    };
    for (const auto& [n, v] : values)
        EXPECT_EQ(rep.after[n], v) << n;
    // the mating and calving-difficulty costs and the totals per cow
    const std::map<int, std::string> more = {
        {508, "    45.3"}, {509, "    38.9"}, {510, "    12.7"},   {543, "     210.4"},
        {544, "    1498.8"}, {545, "     254.9"}, {546, "       3.0"},
    };
    for (const auto& [n, v] : more)
        EXPECT_EQ(rep.after[n], v) << n;
}

TEST(ReportEconomics, MarginalValuesAndWeightsByTraitStatusAndComponent)
{
    auto run = herd();
    Record& r = run->r;
    // trait 2 (both components) has a maternal weight only, trait 3 (both) a
    // direct one only, trait 4 is maternal, trait 9 direct; trait 5 has its
    // value but weights below 1e-6; trait 10 status 1; 26 to 29 status 1
    r.ew[2] = 0.5f, r.ew_d[2] = 0.0f, r.ew_m[2] = 1.25f;
    r.ew[3] = -2.0f, r.ew_d[3] = -3.5f, r.ew_m[3] = 5e-7f;
    r.ew[4] = -0.0456f, r.ew_m[4] = -0.0567f;
    r.ew[5] = 1e-7f, r.ew_d[5] = 9e-7f, r.ew_m[5] = -9e-7f;
    r.ew[9] = 0.321f, r.ew_d[9] = 0.2813f;
    r.ew[10] = 7.0f, r.ew_d[10] = 6.0f;
    r.to[10] = 1;
    r.ew[33] = -1.5f, r.ew_m[33] = -1.85f;
    Report rep = report(*run);

    // marginal values: one text per trait of status 1 or 2, copied for status 2
    EXPECT_EQ(rep.after[550], "    0.500");
    EXPECT_EQ(rep.after[551], "   -2.000");
    EXPECT_EQ(rep.after[552], "   -0.046");
    EXPECT_EQ(rep.after[553], "    0.000");
    EXPECT_EQ(rep.after[557], "    0.321");
    EXPECT_FALSE(copied(rep, 558));
    EXPECT_EQ(copied_in(rep, 564, 567), std::set<int>{});
    EXPECT_EQ(rep.after[571], "   -1.500");

    // economic weights, 24 texts further on
    EXPECT_EQ(rep.after[574], "\n      -            1.2500");
    EXPECT_EQ(rep.after[575], "\n     -3.5000         -");
    EXPECT_EQ(rep.after[576], "\n      -           -0.0567");
    EXPECT_FALSE(copied(rep, 577));
    EXPECT_EQ(rep.after[581], "\n      0.2813         -");
    EXPECT_FALSE(copied(rep, 582));
    EXPECT_EQ(copied_in(rep, 588, 591), std::set<int>{});
    EXPECT_EQ(rep.after[595], "\n      -           -1.8500");
}

TEST(ReportEconomics, RelativeWeightsByComponent)
{
    auto set = [](Record& r) {
        r.ewr_mm[4] = 60.5f, r.ewr_ma[4] = 20.25f;   // maternal
        r.ewr_dd[9] = 33.333f, r.ewr_da[9] = 11.111f; // direct
    };
    {
        auto run = herd({1, 2});
        set(run->r);
        Report rep = report(*run);
        EXPECT_EQ(rep.after[600], std::string(44, ' ') + "-              60.500\n");
        EXPECT_EQ(rep.after[605], direct_pad + "    33.333             -\n");
        EXPECT_EQ(rep.after[626], std::string(44, ' ') + "-              20.250\n");
        EXPECT_EQ(rep.after[631], direct_pad + "    11.111             -\n");
    }
    {
        // production system 3: the maternal traits are left out, the traits
        // of both components show their direct value only
        auto run = herd({3, 2});
        set(run->r);
        Report rep = report(*run);
        EXPECT_FALSE(copied(rep, 600));
        EXPECT_EQ(rep.after[597], direct_pad + "    12.346             -\n");
        EXPECT_EQ(rep.after[605], direct_pad + "    33.333             -\n");
    }
    {
        // one standard deviation per trait
        auto run = herd({1, 3});
        set(run->r);
        Report rep = report(*run);
        EXPECT_EQ(rep.after[657], std::string(40, ' ') + " 33.333");
    }
}

TEST(ReportEconomics, ShareOfComponentsWithoutAnyStandardisedWeight)
{
    // No trait has a standardised weight: the shares cannot be formed and
    // show a dash each, not 0 nor the quotient 0/0.
    auto run = herd({1, 2});
    Record& r = run->r;
    r.ewsum_d = r.ewsum_m = r.ewsum = 0.0f;
    Report rep = report(*run);
    EXPECT_EQ(rep.after[646], std::string(35, ' ') + "         -" + std::string(7, ' ') + "         -");
}
