// The costs, revenues, profit and economic-value part of the dairy results
// report, run in-process on a hand-filled record with a label file of
// exactly the texts of TEXTD_OUT.TXT (label_texts::count), each its own number
// "<N>", written back to back: what follows a copied text up to the next one is
// exactly what the report wrote behind it, and a report that read past the
// last text would stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <filesystem>

#include "common/perturb.h"
#include "dairy/perturbation.h"
#include "dairy/model_pass.h"
#include "dairy/report.h"
#include "dairy/run.h"
#include "dairy/stages.h"
#include "dairy/dairy_testutil.h"
#include "testutil.h"

using namespace kalmi;

namespace {

namespace lt = kalmi::label_texts;

// Traits with a label text in each per-trait table, in table order: all but
// the partial traits of the summary traits.
const std::vector<int> table_traits = [] {
    std::vector<int> v;
    for (int t = traits::first_trait; t <= traits::last_trait; ++t)
        if (!traits::partial_trait(t))
            v.push_back(t);
    return v;
}();

// The first trait text of each per-trait table, after the texts before it.
const int mv_first = lt::marginal_values + 2, ew_first = lt::economic_weights + 1,
          within_first = lt::relative_within + 1, all_first = lt::relative_of_all + 1,
          per_trait_first = lt::relative_per_trait + 1;
// The text behind which the shares of the two components stand, the last but one of its table.
const int shares_text = lt::relative_per_trait - 2;

// Label text of trait t in the table whose first trait text is first.
int text_of(int first, int t)
{
    for (size_t i = 0; i < table_traits.size(); ++i)
        if (table_traits[i] == t)
            return first + static_cast<int>(i);
    return -1;
}

struct Fattening {
    int pff, pbf, cast; // heifers, bulls, castrates fattened
};

struct Options {
    int cb = 1;
    int ewopt = 2;
    int utifemcr = 1;
    int gstd = 1;
    int LL = 4;
    Fattening fat[2] = {{1, 1, 1}, {1, 1, 1}};
    bool maternal = true; // maternal weights exist (ewsum_m above 0)
};

// A herd with every category present that the options allow, trait statuses
// of a typical trait choice, and a non-zero value everywhere else.
std::unique_ptr<Run> herd(const Options& o = {})
{
    auto run = std::make_unique<Run>();
    Record& r = run->r;
    init_record(r);
    r.cb = o.cb;
    r.ewopt = o.ewopt;
    r.utifemcr = o.utifemcr;
    r.gstd = o.gstd;
    r.LL = o.LL;
    r.TT = 6 * o.LL - 2;
    r.CC = r.TT + 24;
    r.CT = r.TT + 48;
    r.i4 = o.cb == 1 ? r.CT + 1 : r.CC + 1;
    // every block of the machine ran for the groups of ewopt, and FROM1_3.TXT was read
    r.ja = o.ewopt == 2 ? 0 : o.ewopt;
    r.jb = o.ewopt == 2 ? 1 : o.ewopt;
    r.rfi_calf = r.rfi_h = r.rfi_fa = r.rfi_cow = 1;
    r.mast_inc = r.claw_inc = r.ind_RCT = r.ind_a30 = 1;
    r.nSCC = 2;
    r.Ncal[1] = 0.4f;
    for (int g = 0; g < 2; ++g) {
        r.pff[g] = o.fat[g].pff;
        r.pbf[g] = o.fat[g].pbf;
        r.cast[g] = o.fat[g].cast;
        r.paf[g] = o.fat[g].pff + o.fat[g].pbf + o.fat[g].cast > 0 ? 1 : 0;
    }

    for (int t : {14, 15, 16, 17, 19, 20, 21, 22, 24, 25})
        r.to[t] = 0;
    for (int t : {26, 27, 28, 29, 33, 35, 40, 41, 47})
        r.to[t] = 1;

    for (int k = 1; k < r.i4; ++k) {
        r.l1[k] = 0.05f;
        r.costvet[k] = 1.0f * k, r.costh[k] = 2.0f * k, r.costo[k] = 3.0f * k;
        r.costfix[k] = 4.0f * k, r.costf[k] = 5.0f * k, r.cost[k] = 15.0f * k;
        r.rev[k] = 100.0f + k;
        r.NDEr[k] = 0.01f * k, r.NDEc[k] = 0.02f * k;
    }
    for (int g = 0; g < 2; ++g) {
        int b = r.CC * g;
        for (int k : {11, 20, 21})
            r.l1[b + k] = 0.0f;
        if (!o.fat[g].pff)
            r.l1[b + 6] = r.l1[b + 12] = r.l1[b + 13] = 0.0f;
        if (!o.fat[g].pbf)
            r.l1[b + 4] = r.l1[b + 14] = r.l1[b + 15] = 0.0f;
        if (!o.fat[g].cast)
            r.l1[b + 5] = r.l1[b + 16] = r.l1[b + 17] = 0.0f;
    }
    r.costvetc = 11.4f, r.costhc = 22.3f, r.costoc = 33.2f, r.costfixc = 44.1f, r.costfc = 555.6f;
    r.costc = 666.7f, r.costdys = 12.3f;
    r.pr[12] = 3.8f, r.pr[14] = 4.3f, r.pr[17] = 3.9f, r.pr[30] = 2.9f;
    r.pr[r.CC + 12] = 3.6f, r.pr[r.CC + 14] = 4.4f, r.pr[r.CC + 17] = 4.1f;
    r.revc = 3456.7f, r.revmilkc = 3100.2f, r.revcullc = 356.5f, r.NDEdys = 1.0f;
    r.Trev = 4321.5f, r.dot = 210.4f, r.Tcost = 3987.6f, r.Tprof = 544.3f;
    r.profitabd = 13.7f, r.profitab = 8.4f;

    for (int t = traits::first_trait; t <= traits::last_trait; ++t) {
        for (int c = 0; c < 3; ++c)
            r.ew[t][c] = 0.5f * t + c + 0.25f;
        r.ew_d[t] = r.tt[t] == 1 ? 0.0f : 2.0f * t;
        r.ew_m[t] = r.tt[t] == 0 || !o.maternal ? 0.0f : 3.0f * t;
        r.ewr_dd[t] = r.ewr_da[t] = 0.5f * t;
        r.ewr_mm[t] = r.ewr_ma[t] = 0.25f * t;
    }
    r.ewsum_d = 30.0f;
    r.ewsum_m = o.maternal ? 10.0f : 0.0f;
    r.ewsum = r.ewsum_d + r.ewsum_m;
    return run;
}

// A label file of exactly the texts of TEXTD_OUT.TXT, each its own number.
std::string numbered_labels()
{
    std::string labels;
    for (int n = 1; n <= lt::count; ++n)
        labels += "\"<" + std::to_string(n) + ">\"";
    return labels;
}

struct Report {
    std::vector<int> copied;          // label texts written, in order
    std::map<int, std::string> after; // what stands behind each of them
    std::string text;                 // the whole part of the results file
    int consumed = 0;                 // label texts consumed, from the start of the file
    bool files_open = false; // the section leaves both files to the end of the report
};

// Runs the report part with the label file (by default numbered_labels) standing at text 459.
Report report(Run& run, const std::string& labels = numbered_labels())
{
    testutil::ScratchDir dir;
    testutil::write_file(dir.file("TEXTD_OUT.TXT"), labels);
    run.lab = common::open_input(dir.file("TEXTD_OUT.TXT"), "label text");
    for (int i = 0; i < 458; ++i)
        common::outputr(run.lab);
    std::string results = dir.file("results.txt");
    run.out = std::fopen(results.c_str(), "w");

    report_economics(report_run(run));

    Report rep;
    rep.consumed = run.lab.done;
    rep.files_open = run.out != nullptr && run.lab.fp != nullptr;
    common::close_report(run.lab, run.out, "results.txt");
    rep.text = testutil::read_file(results);
    std::regex label("<(\\d+)>");
    for (auto it = std::sregex_iterator(rep.text.begin(), rep.text.end(), label); it != std::sregex_iterator();
         ++it) {
        auto next = std::next(it);
        size_t from = it->position() + it->length();
        size_t to = next == std::sregex_iterator() ? rep.text.size() : next->position();
        int n = std::stoi((*it)[1]);
        rep.copied.push_back(n);
        rep.after[n] = rep.text.substr(from, to - from);
    }
    return rep;
}

bool copied(const Report& rep, int n)
{
    return rep.after.count(n) > 0;
}

int copied_in(const Report& rep, int from, int to)
{
    int n = 0;
    for (int c : rep.copied)
        n += c >= from && c <= to;
    return n;
}

// What a complete format of the report writes with its values.
template <class... A> std::string fmt(const char* f, A... a)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, f, a...);
    return buf;
}

} // namespace

TEST(DairyReportEconomics, EveryLayoutConsumesItsTextsFrom459InOrder)
{
    const Fattening all = {1, 1, 1}, none = {0, 0, 0}, bulls = {0, 1, 0};
    for (int cb : {0, 1})
        for (int ewopt : {0, 1, 2})
            for (int utifemcr : {1, 2, 3, 4})
                for (int gstd : {1, 2, 3})
                    for (int LL : {4, 15})
                        for (bool maternal : {true, false})
                            for (Fattening f : {all, none, bulls}) {
                                Options o;
                                o.cb = cb, o.ewopt = ewopt, o.utifemcr = utifemcr, o.gstd = gstd, o.LL = LL;
                                o.maternal = maternal;
                                o.fat[0] = o.fat[1] = f;
                                SCOPED_TRACE("cb " + std::to_string(cb) + ", ewopt " + std::to_string(ewopt) +
                                             ", utifemcr " + std::to_string(utifemcr) + ", gstd " +
                                             std::to_string(gstd) + ", LL " + std::to_string(LL) +
                                             (maternal ? ", maternal" : ", no maternal") + ", fattening " +
                                             std::to_string(f.pff) + std::to_string(f.pbf) + std::to_string(f.cast));
                                auto run = herd(o);
                                Report rep = report(*run);

                                EXPECT_EQ(rep.consumed, lt::count);
                                EXPECT_TRUE(rep.files_open);
                                ASSERT_FALSE(rep.copied.empty());
                                EXPECT_EQ(rep.copied.front(), 459);
                                EXPECT_EQ(rep.copied.back(), lt::closing);
                                EXPECT_EQ(rep.after[lt::closing], "");
                                for (size_t i = 1; i < rep.copied.size(); ++i)
                                    ASSERT_LT(rep.copied[i - 1], rep.copied[i]);
                                // sections 16 to 21 are always written whole
                                EXPECT_EQ(copied_in(rep, 459, 491), 33);
                                EXPECT_EQ(copied(rep, lt::marginal_values), ewopt == 0);
                                EXPECT_EQ(copied(rep, lt::marginal_values + 1), ewopt != 0);
                                EXPECT_TRUE(copied(rep, lt::economic_weights));
                                const int within_last = lt::relative_of_all - 1, all_last = lt::relative_per_trait - 1;
                                EXPECT_EQ(copied_in(rep, lt::relative_within, within_last) > 0, gstd == 2);
                                EXPECT_EQ(copied(rep, within_last - 1), gstd == 2 && maternal);
                                EXPECT_EQ(copied(rep, within_last), gstd == 2 && !maternal);
                                const auto goal = std::count_if(table_traits.begin(), table_traits.end(),
                                                                [&](int t) { return run->r.to[t] == 2; });
                                EXPECT_EQ(copied_in(rep, lt::relative_of_all, all_last),
                                          gstd == 2 && maternal ? 1 + goal + 2 : 0);
                                bool per_trait = gstd == 3 && (cb == 0 || utifemcr != 3);
                                EXPECT_EQ(copied(rep, lt::relative_per_trait), per_trait);
                                EXPECT_EQ(copied(rep, lt::closing - 1), per_trait);
                                // a trait of status 1 never shows in any table
                                for (int first : {mv_first, ew_first, within_first, all_first, per_trait_first})
                                    for (int t : {26, 29, 33, 40, 47})
                                        EXPECT_FALSE(copied(rep, text_of(first, t))) << "trait " << t;
                            }
}

TEST(DairyReportEconomics, CostRowsOfTheThreeRangesAndThePerCowRow)
{
    Options pure;
    pure.cb = 0;
    pure.ewopt = 0;
    auto run = herd(pure);
    run->r.l1[7] = 0.0f; // absent: no row
    Report rep = report(*run);
    const std::string young = rep.after[464];
    EXPECT_EQ(young.find("\nCategory   7"), std::string::npos);
    EXPECT_NE(young.find(fmt("\nCategory %3d %8.1f %8.1f %8.1f %8.1f %8.1f %9.1f", 22, 22.0, 44.0, 66.0, 88.0, 110.0,
                             330.0)),
              std::string::npos);
    EXPECT_EQ(young.substr(0, 14), "\nCategory   1 ");
    EXPECT_NE(young.find("\nCategory  24 "), std::string::npos);
    EXPECT_EQ(rep.after[465].substr(0, 14), "\nCategory  25 ");
    EXPECT_NE(rep.after[465].find("\nCategory  46 "), std::string::npos);
    EXPECT_EQ(rep.after[466], "") << "no cross-bred rows in a pure-bred herd";
    EXPECT_EQ(rep.after[467], "\n                 11.4     22.3     33.2     44.1    555.6     666.7");
    EXPECT_EQ(rep.after[471], "    12.3");

    Options fifteen;
    fifteen.LL = 15;
    auto cross = herd(fifteen);
    Report repc = report(*cross);
    EXPECT_NE(repc.after[465].find("\nCategory 112 "), std::string::npos);
    EXPECT_EQ(repc.after[466].substr(0, 14), "\nCategory 113 ");
    EXPECT_NE(repc.after[466].find("\nCategory 136 "), std::string::npos);
    EXPECT_EQ(repc.after[466].find("\nCategory 133 "), std::string::npos) << "cross-bred category 21 is empty";
}

TEST(DairyReportEconomics, PriceRowsByThePresenceOfBullsAndCastrates)
{
    struct Case {
        bool bulls, castrates;
        std::string pure, cross;
    };
    const Case cases[] = {
        {true, true, fmt("\n %10.1f %10.1f %10.1f %10.1f", 3.8, 4.3, 3.9, 2.9),
         fmt("\n %10.1f %10.1f %10.1f", 3.6, 4.4, 4.1)},
        {true, false, fmt("\n %10.1f %10.1f        -   %10.1f", 3.8, 4.3, 2.9),
         fmt("\n %10.1f %10.1f        -   ", 3.6, 4.4)},
        {false, true, fmt("\n %10.1f        -   %10.1f %10.1f", 3.8, 3.9, 2.9),
         fmt("\n %10.1f        -   %10.1f", 3.6, 4.1)},
        {false, false, fmt("\n %10.1f        -          -   %10.1f", 3.8, 2.9),
         fmt("\n %10.1f        -          -   ", 3.6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bulls ? "bulls" : "no bulls") + (c.castrates ? ", castrates" : ", no castrates"));
        for (int cb : {0, 1}) {
            auto run = herd();
            Record& r = run->r;
            r.cb = cb;
            r.i4 = cb == 1 ? r.CT + 1 : r.CC + 1;
            for (int g = 0; g < 2; ++g) {
                r.l1[r.CC * g + 14] = c.bulls ? 0.05f : 1e-6f;
                r.l1[r.CC * g + 17] = c.castrates ? 0.05f : 0.0f;
            }
            Report rep = report(*run);
            EXPECT_EQ(rep.after[475], cb == 1 ? c.pure + c.cross : c.pure);
        }
    }
    // The line "no bulls, castrates" in its literal spacing.
    EXPECT_EQ(cases[2].pure, "\n        3.8        -          3.9        2.9");
}

TEST(DairyReportEconomics, RevenuesExpressionsAndTotalsStandBehindTheirTexts)
{
    Options o;
    o.cb = 0;
    auto run = herd(o);
    Record& r = run->r;
    for (int k = 1; k <= r.CC; ++k)
        if (k != 1 && k != 25 && k != r.CC)
            r.l1[k] = 0.0f;
    Report rep = report(*run);
    // one row per range, a line break between the ranges
    EXPECT_EQ(rep.after[476], fmt("\n  Category %3d %15.1f", 1, 101.0) + "\n" + fmt("\n  Category %3d %15.1f", 25, 125.0) +
                                  fmt("\n  Category %3d %15.1f", 46, 146.0) + "\n");
    EXPECT_EQ(rep.after[477], "    3456.7");
    EXPECT_EQ(rep.after[478], "    3100.2");
    EXPECT_EQ(rep.after[479], "     356.5");
    // each range followed by a line break
    EXPECT_EQ(rep.after[481], fmt("\n  Category %3d %15.5f %15.5f", 1, 0.01f, 0.02f) + "\n" +
                                  fmt("\n  Category %3d %15.5f %15.5f", 25, 0.25f, 0.5f) +
                                  fmt("\n  Category %3d %15.5f %15.5f", 46, 0.46f, 0.92f) + "\n\n");
    EXPECT_EQ(rep.after[482], "   1.000");
    const std::map<int, std::string> totals = {{485, "    4321.5"}, {486, "     210.4"}, {487, "    3987.6"},
                                               {488, "     544.3"}, {489, "      13.7"}, {490, "       8.4"},
                                               {491, ""}};
    for (const auto& [n, v] : totals)
        EXPECT_EQ(rep.after[n], v) << "text " << n;
}

TEST(DairyReportEconomics, ARatioWithoutDivisorShowsADash)
{
    auto run = herd();
    run->r.profitab = std::numeric_limits<float>::infinity();
    run->r.profitabd = std::numeric_limits<float>::quiet_NaN();
    run->r.gstd = 2;
    run->r.ewsum = 0.0f; // shares of a zero sum
    Report rep = report(*run);
    EXPECT_EQ(rep.after[489], "         -");
    EXPECT_EQ(rep.after[490], "         -");
    EXPECT_EQ(rep.after[shares_text], std::string(35, ' ') + "         -" + std::string(7, ' ') + "         -");
}

TEST(DairyReportEconomics, WarningBoxOnTheReferenceTraitForDailyGain)
{
    const std::string top = "\n\n********************************************************\n"
                            "* W a r n i n g !                                      *\n";
    const std::string bottom = "********************************************************\n\n";
    auto box = [&](int g, bool bulls) {
        std::string s = top;
        s += g == 0 ? "* Because there are no pure-bred heifers in fattening  *\n"
                      "* the reference trait for daily gain of pure-bred      *\n"
                      "* animals in fattening was changed.                    *\n"
                      "* The reference trait is now daily gain of pure-bred   *\n"
                    : "* Because there are no cross-bred heifers in fattening *\n"
                      "* the reference trait for daily gain of cross-bred     *\n"
                      "* animals in fattening was changed.                    *\n"
                      "* The reference trait is now daily gain of cross-bred  *\n";
        s += bulls ? "* bulls in fattening.                                  *\n"
                   : "* castrates in fattening.                              *\n";
        return s + bottom;
    };
    struct Case {
        int cb;
        Fattening f0, f1;
        std::string boxes;
    };
    const Case cases[] = {
        {0, {0, 1, 1}, {1, 1, 1}, box(0, true)},
        {0, {0, 0, 1}, {0, 1, 0}, box(0, false)}, // no group 1 without cross-breeding
        {0, {1, 1, 1}, {0, 1, 1}, ""},
        {1, {1, 0, 0}, {0, 1, 0}, box(1, true)},
        {1, {0, 1, 0}, {0, 0, 1}, box(0, true) + box(1, false)},
        {1, {0, 0, 0}, {0, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        Options o;
        o.cb = c.cb;
        o.fat[0] = c.f0, o.fat[1] = c.f1;
        auto run = herd(o);
        Report rep = report(*run);
        EXPECT_EQ(rep.after[491], c.boxes);
    }
    for (int g : {0, 1})
        for (bool bulls : {true, false}) {
            std::string s = box(g, bulls).substr(2);
            for (size_t p = 0, e; (e = s.find('\n', p)) != std::string::npos && e > p; p = e + 1)
                EXPECT_EQ(e - p, 56u) << s.substr(p, e - p);
        }
}

TEST(DairyReportEconomics, MarginalValuesInTheirRowForms)
{
    // ew[t] = {1.5, 2.25, -3.125} for the trait under test
    const double p = 1.5, c = 2.25, b = -3.125;
    const std::string pxx = fmt("\n%12.4f        -            -", p), pxb = fmt("\n%12.4f        -     %12.4f", p, b),
                      pcb = fmt("\n%12.4f %12.4f %12.4f", p, c, b), xxb = fmt("\n       -            -     %12.4f", b),
                      pcx = fmt("\n%12.4f %12.4f        -", p, c), xcb = fmt("\n       -     %12.4f %12.4f", c, b),
                      xcx = fmt("\n       -     %12.4f        -", c),
                      xxx = "\n       -            -            -";
    EXPECT_EQ(pcb, "\n      1.5000       2.2500      -3.1250");
    EXPECT_EQ(xcx, "\n       -           2.2500        -");
    struct Case {
        std::vector<int> traits;
        std::string forms[5]; // ewopt 0; 2 with utifemcr 3; 2 other; 1 with utifemcr 3; 1 other
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 9, 10, 18, 23, 44}, {pxx, pcb, pcx, xcb, xcx}},
        // the cross-bred heifers' block runs only for beef system 3
        {{43}, {pxx, pcb, pxx, xcb, xxx}},
        // no block: the columns of the breed groups are never computed
        {{6, 7, 8, 26, 27, 28, 47}, {xxx, xxb, xxx, xxb, ""}},
        {{11, 12, 13, 29, 45}, {pxx, pxb, pxx, xxb, ""}},
        {{30, 42}, {pxx, pcx, pcx, xcx, xcx}},
        {{31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 46}, {pxx, pxx, pxx, "", ""}},
    };
    const int ewopts[5] = {0, 2, 2, 1, 1}, utifemcrs[5] = {3, 3, 1, 3, 4};
    for (const Case& k : cases)
        for (int t : k.traits)
            for (int col = 0; col < 5; ++col) {
                Options o;
                o.ewopt = ewopts[col], o.utifemcr = utifemcrs[col];
                auto run = herd(o);
                Record& r = run->r;
                r.to[t] = 2;
                r.ew[t][0] = 1.5f, r.ew[t][1] = 2.25f, r.ew[t][2] = -3.125f;
                Report rep = report(*run);
                int n = text_of(mv_first, t);
                ASSERT_TRUE(copied(rep, n)) << "trait " << t;
                EXPECT_EQ(rep.after[n], k.forms[col]) << "trait " << t << ", ewopt " << o.ewopt << ", utifemcr "
                                                      << o.utifemcr;
            }
}

// Where only the cross-bred group has values, the heading names the dashes of
// the pure-bred column, as that of the pure-bred values names its own: before
// the blank line in front of the column heading, or after a heading without one.
TEST(DairyReportEconomics, TheHeadingOfCrossBredValuesNamesThePureBredDashes)
{
    const std::string dashes = "Economic values are computed for the cross-bred group only; the pure-bred\n"
                               "column shows a dash.\n";
    std::string labels = numbered_labels();
    const std::string own = "\"<" + std::to_string(lt::marginal_values + 1) + ">\"";
    ASSERT_NE(labels.find(own), std::string::npos);
    labels.replace(labels.find(own), own.size(), "\"\n\nVALUES\nA dash stands where a column is not computed.\n\n"
                                                 "   Pure-bred   Cross-bred\"");
    for (int ewopt : {0, 1, 2})
        for (int utifemcr : {3, 1}) {
            SCOPED_TRACE("ewopt " + std::to_string(ewopt) + ", utifemcr " + std::to_string(utifemcr));
            Options o;
            o.ewopt = ewopt, o.utifemcr = utifemcr;
            auto run = herd(o);
            Report rep = report(*run, labels);
            const std::string heading = "\n\nVALUES\nA dash stands where a column is not computed.\n" +
                                        std::string(ewopt == 1 ? dashes : "") + "\n   Pure-bred   Cross-bred";
            EXPECT_EQ(rep.text.find(heading) != std::string::npos, ewopt != 0) << rep.text.substr(0, 2000);
            EXPECT_EQ(rep.text.find("cross-bred group only") != std::string::npos, ewopt == 1);
            // a heading of one line: the line follows it
            auto numbered = herd(o);
            Report plain = report(*numbered);
            if (ewopt == 1) {
                EXPECT_EQ(plain.after[lt::marginal_values + 1].substr(0, dashes.size() + 1), "\n" + dashes);
            }
        }
}

TEST(DairyReportEconomics, PresenceOfATraitFollowsTheColumnsTheOptionsFill)
{
    // Only a pure-bred value: absent with ewopt 1, present otherwise.
    for (int ewopt : {0, 1, 2}) {
        Options o;
        o.ewopt = ewopt;
        auto run = herd(o);
        Record& r = run->r;
        r.ew[4][0] = 5.0f, r.ew[4][1] = r.ew[4][2] = 0.0f;
        r.ew[5][0] = r.ew[5][1] = r.ew[5][2] = 0.0f;
        r.ew_d[5] = r.ew_m[5] = 0.0f;
        r.ewr_dd[5] = r.ewr_da[5] = r.ewr_mm[5] = r.ewr_ma[5] = 0.0f;
        r.gstd = 2;
        Report rep = report(*run);
        EXPECT_EQ(copied(rep, text_of(mv_first, 4)), ewopt != 1) << "ewopt " << ewopt;
        // a trait whose values are all 0: skipped in 23 to 25, written in 26 with 0
        EXPECT_FALSE(copied(rep, text_of(mv_first, 5)));
        EXPECT_FALSE(copied(rep, text_of(ew_first, 5)));
        EXPECT_FALSE(copied(rep, text_of(within_first, 5)));
        ASSERT_TRUE(copied(rep, text_of(all_first, 5)));
        EXPECT_EQ(rep.after[text_of(all_first, 5)], std::string(38, ' ') + "     0.000       " + "     0.000\n");
    }
    // With gstd 3 a trait with relative value 0 is skipped.
    Options o;
    o.gstd = 3;
    o.cb = 0;
    auto run = herd(o);
    run->r.ewr_dd[5] = 0.0f;
    Report rep = report(*run);
    EXPECT_FALSE(copied(rep, text_of(per_trait_first, 5)));
    EXPECT_EQ(rep.after[text_of(per_trait_first, 9)], std::string(40, ' ') + "  4.500");
}

TEST(DairyReportEconomics, EconomicWeightsByComponentType)
{
    // tt of traits 9, 4 and 1: direct, maternal, both
    struct Case {
        int ewopt, utifemcr;
        float d, m;
        std::string direct9, maternal4, both1;
    };
    const std::string d_only = "\n     18.0000         -";
    const Case cases[] = {
        {2, 1, 18.0f, 12.0f, d_only, "\n      -           12.0000", "\n     18.0000      12.0000"},
        // no maternal column with only cross-bred values outside beef system 3
        {1, 1, 18.0f, 12.0f, d_only, "", d_only},
        {1, 3, 18.0f, 12.0f, d_only, "\n      -           12.0000", "\n     18.0000      12.0000"},
        // a maternal weight of 0 leaves the direct one alone
        {2, 1, 18.0f, 0.0f, d_only, "", d_only},
    };
    for (const Case& c : cases) {
        Options o;
        o.ewopt = c.ewopt, o.utifemcr = c.utifemcr;
        auto run = herd(o);
        Record& r = run->r;
        for (int t : {9, 4, 1})
            r.ew_d[t] = r.tt[t] == 1 ? 0.0f : c.d, r.ew_m[t] = r.tt[t] == 0 ? 0.0f : c.m;
        Report rep = report(*run);
        EXPECT_EQ(rep.after[text_of(ew_first, 9)], c.direct9);
        EXPECT_EQ(copied(rep, text_of(ew_first, 4)), c.m != 0.0f);
        if (c.m != 0.0f) {
            EXPECT_EQ(rep.after[text_of(ew_first, 4)], c.maternal4);
        }
        EXPECT_EQ(rep.after[text_of(ew_first, 1)], c.both1);
    }
}

TEST(DairyReportEconomics, RelativeValuesWithinComponentsAndTheShares)
{
    const std::string pad(38, ' ');
    for (bool maternal : {true, false}) {
        Options o;
        o.gstd = 2;
        o.maternal = maternal;
        auto run = herd(o);
        Report rep = report(*run);
        // trait 1 both components, 9 direct, 4 maternal
        EXPECT_EQ(rep.after[text_of(within_first, 1)],
                  maternal ? pad + "     0.500       " + "     0.250\n" : pad + "     0.500             -\n");
        EXPECT_EQ(rep.after[text_of(within_first, 9)], pad + "     4.500             -\n");
        EXPECT_EQ(copied(rep, text_of(within_first, 4)), maternal);
        if (maternal) {
            EXPECT_EQ(rep.after[text_of(within_first, 4)], std::string(44, ' ') + "-          " + "     1.000\n");
            EXPECT_EQ(rep.after[text_of(all_first, 1)], pad + "     0.500       " + "     0.250\n");
            EXPECT_EQ(rep.after[text_of(all_first, 4)], std::string(44, ' ') + "-          " + "     1.000\n");
            EXPECT_EQ(rep.after[text_of(all_first, 9)], pad + "     4.500             -\n");
            // 100 x 30 / 40 and 100 x 10 / 40
            EXPECT_EQ(rep.after[shares_text], std::string(35, ' ') + "    75.000       " + "    25.000");
            EXPECT_EQ(rep.after[lt::relative_per_trait - 1], "");
        }
    }
}

TEST(DairyReportEconomics, TheExamplesConsumeEveryLabelTextOnceAndPrintOnlyNumbers)
{
    for (const std::string& example : testutil::example_sets(testutil::dairy_program)) {
        SCOPED_TRACE(example);
        testutil::ScratchDir dir(example);
        testutil::write_file(dir.file("TEXTD_OUT.TXT"), numbered_labels());
        std::string here = std::filesystem::current_path().string();
        ASSERT_EQ(::chdir(dir.path.c_str()), 0);
        auto run = std::make_unique<kalmi::Run>();
        FILE* answer = std::tmpfile();
        std::fputs("results.txt\n", answer);
        std::rewind(answer);
        bool stopped = false;
        try {
            startup(*run, answer);
            system_variables(*run);
            run_stages(*run); // to the dump after the report
        } catch (const common::Stop&) {
            stopped = true;
        }
        std::fclose(answer);
        ASSERT_EQ(::chdir(here.c_str()), 0);
        ASSERT_FALSE(stopped);

        EXPECT_EQ(run->lab.done, lt::count);
        EXPECT_EQ(run->lab.fp, nullptr);
        EXPECT_EQ(run->out, nullptr);
        std::string text = testutil::read_file(dir.file("results.txt"));
        std::regex label("<(\\d+)>");
        int last = 0;
        size_t report_start = std::string::npos;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), label); it != std::sregex_iterator(); ++it) {
            int n = std::stoi((*it)[1]);
            EXPECT_GT(n, last);
            last = n;
            if (n == 459)
                report_start = it->position();
        }
        EXPECT_EQ(last, lt::count);
        ASSERT_NE(report_start, std::string::npos);
        std::string part = text.substr(report_start);
        EXPECT_EQ(part.find("nan"), std::string::npos);
        EXPECT_EQ(part.find("inf"), std::string::npos);
    }
}

// The label file of the examples: one and the same file in every set, exactly
// the texts the report consumes and nothing after them but the closing line break.
TEST(DairyReportEconomics, TheExamplesShareOneLabelFileOfTheReportsTexts)
{
    const std::string pure = testutil::read_file(std::string(SOURCE_DIR) + "/examples/dairy-pure/TEXTD_OUT.TXT");
    for (const std::string& other : testutil::example_sets(testutil::dairy_program))
        EXPECT_EQ(testutil::read_file(std::string(SOURCE_DIR) + "/examples/" + other + "/TEXTD_OUT.TXT"), pure)
            << other;
    EXPECT_EQ(std::count(pure.begin(), pure.end(), '"'), 2 * lt::count);
    EXPECT_EQ(pure.substr(pure.rfind('"') + 1), "\n");
}

// Each example with its own label file: the whole report written, and the
// column headings of the tables that the label file draws standing over the
// columns that the report's formats fill.
TEST(DairyReportEconomics, TheExampleLabelsStandOverTheirColumns)
{
    // Where each word of a line ends.
    auto ends = [](const std::string& line) {
        std::vector<size_t> e;
        for (size_t i = 0; i < line.size(); ++i)
            if (line[i] != ' ' && (i + 1 == line.size() || line[i + 1] == ' '))
                e.push_back(i + 1);
        return e;
    };
    auto line_after = [](const std::string& text, const std::string& start, int n) {
        size_t at = text.find("\n" + start);
        EXPECT_NE(at, std::string::npos) << start;
        for (int i = 0; i < n && at != std::string::npos; ++i)
            at = text.find('\n', at + 1);
        if (at == std::string::npos)
            return std::string();
        return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    };
    for (const std::string& example : testutil::example_sets(testutil::dairy_program)) {
        SCOPED_TRACE(example);
        testutil::ScratchDir dir(example);
        std::string here = std::filesystem::current_path().string();
        ASSERT_EQ(::chdir(dir.path.c_str()), 0);
        auto run = std::make_unique<kalmi::Run>();
        FILE* answer = std::tmpfile();
        std::fputs("results.txt\n", answer);
        std::rewind(answer);
        testing::internal::CaptureStdout();
        bool stopped = false;
        try {
            startup(*run, answer);
            system_variables(*run);
            run_stages(*run);
        } catch (const common::Stop&) {
            stopped = true;
        }
        testing::internal::GetCapturedStdout();
        std::fclose(answer);
        ASSERT_EQ(::chdir(here.c_str()), 0);
        ASSERT_FALSE(stopped);
        EXPECT_EQ(run->lab.done, lt::count);
        const std::string text = testutil::read_file(dir.file("results.txt"));
        EXPECT_EQ(text.substr(text.size() - 19), "End of the results\n");

        // the cow tables: fates over the five columns of "\n %9.1f ..."
        const std::vector<size_t> columns = {10, 20, 30, 40, 50};
        for (const char* cycle : {"Fates of the cycle (categories 25,", "Fates of the cycle (categories 31,",
                                  "Fates of the cycle (categories 37,"}) {
            EXPECT_EQ(ends(line_after(text, cycle, 1)), columns) << cycle;
            EXPECT_EQ(ends(line_after(text, cycle, 2)), (std::vector<size_t>{20, 40})) << cycle;
            EXPECT_EQ(ends(line_after(text, cycle, 4)), columns) << cycle;
        }
        // the cost table: a heading over each of the six cost columns
        const std::vector<size_t> costs = ends(line_after(text, "Category   1 ", 0));
        ASSERT_EQ(costs.size(), 8u);
        EXPECT_EQ(ends(line_after(text, "                 Vet.", 0)),
                  std::vector<size_t>(costs.begin() + 2, costs.end()));
    }
}

namespace {

// The machine's sections that hold blocks: the trait and its breed groups.
// The passes of the block of group g are numbered section_first(trait) + 5g + 1
// to + 5g + 5.
struct Section {
    int trait, groups;
};
const Section sections[] = {
    {4, 2}, {5, 2}, {30, 2}, {9, 2}, {3, 2}, {12, 1}, {13, 1}, {11, 1}, {10, 2},
    {24, 2}, {25, 2}, {15, 2}, {16, 2}, {17, 2}, {14, 1}, {20, 2}, {21, 2}, {22, 2},
    {19, 1}, {2, 2}, {31, 1}, {32, 1}, {34, 1}, {36, 1}, {37, 1}, {38, 1}, {39, 1},
    {42, 2}, {43, 2}, {44, 2}, {45, 1}, {46, 1},
};

// The blocks (trait, group) that took passes when the machine ran on an example
// with option `opt` of PARAD.TXT set to `value`; the record as the loop left it.
std::set<std::pair<int, int>> blocks_run(const char* example, const char* opt, int value, Record& out)
{
    testutil::ScratchDir dir(example);
    testutil::set_dairy_option(dir, testutil::dairy_option(opt), value);
    // cross-bred values alone follow the beef sires, both groups the dairy sires
    if (std::string(opt) == "ewopt" && value != 0)
        testutil::set_dairy_option(dir, testutil::dairy_option("gene_flow"), value == 1 ? 3 : 1);
    auto run = std::make_unique<Run>();
    std::set<std::pair<int, int>> ran;
    bool done = testutil::run_dairy_in(dir, *run, [&](Run& x) {
        testutil::dairy_inputs(x);
        model_loop(x.r, [&](Record& p) {
            for (const Section& s : sections) {
                const int B = kalmi::section_first(s.trait);
                if (p.trait == s.trait && p.evrun > B && p.evrun <= B + common::block_passes * s.groups)
                    ran.insert({s.trait, (p.evrun - 1 - B) / common::block_passes});
            }
            model_pass(p);
        });
    });
    EXPECT_TRUE(done) << example << " option " << opt << " = " << value;
    out = run->r;
    return ran;
}

} // namespace

// What the report takes as computed is what the machine ran: for every trait
// and breed group, the group's block took passes, or for a derived or summary
// trait a block of the traits it is formed from did.
TEST(DairyReportEconomics, ComputedValuesAreTheBlocksTheMachineRan)
{
    struct Variant {
        const char* example;
        const char* opt;
        int value;
    } variants[] = {
        // ewopt: 0 in the pure-bred herd, 1 and 2 with cross-breeding
        {"dairy-pure", "ewopt", 0},     {"dairy-cross", "ewopt", 1},   {"dairy-cross", "ewopt", 2},
        {"dairy-beef3", "ewopt", 1},    {"dairy-beef3", "ewopt", 2},
        // the options of the health and feed-efficiency blocks switched on
        {"dairy-pure", "mast_inc", 1},  {"dairy-pure", "claw_inc", 1}, {"dairy-pure", "rfi_cow", 1},
        {"dairy-cross", "rfi_h", 1},    {"dairy-beef3", "rfi_fa", 1},
    };
    const std::map<int, int> source = {{40, 12}, {41, 13}, {29, 11}, {33, 32}, {35, 34}};
    const std::map<int, std::vector<int>> parts = {{1, {24, 25}}, {18, {14, 15, 16, 17}}, {23, {19, 20, 21, 22}}};
    for (const Variant& v : variants) {
        SCOPED_TRACE(std::string(v.example) + " option " + v.opt + " = " + std::to_string(v.value));
        auto rec = std::make_unique<Record>();
        const std::set<std::pair<int, int>> ran = blocks_run(v.example, v.opt, v.value, *rec);
        ASSERT_FALSE(ran.empty());
        for (int t = traits::first_trait; t <= traits::last_trait; ++t)
            for (int g = 0; g < 2; ++g) {
                bool want = ran.count({source.count(t) ? source.at(t) : t, g}) > 0;
                if (parts.count(t)) {
                    want = false;
                    for (int p : parts.at(t))
                        want = want || ran.count({p, g}) > 0;
                }
                EXPECT_EQ(evaluated(*rec, t, g), want) << "trait " << t << ", group " << g;
            }
    }
}

// The examples with ewopt 0, 1 and 2 through the whole run: every cell of the
// class-mean scores and of the marginal economic values holds a number exactly
// where the machine computed the value, a dash everywhere else.
TEST(DairyReportEconomics, ValuesNotComputedAreDashesOnTheExamples)
{
    auto cells = [](const std::string& s) {
        std::vector<std::string> c;
        for (size_t i = 0; i < s.size();) {
            size_t a = s.find_first_not_of(" \n", i);
            if (a == std::string::npos)
                break;
            size_t b = s.find_first_of(" \n", a);
            c.push_back(s.substr(a, b == std::string::npos ? std::string::npos : b - a));
            i = b == std::string::npos ? s.size() : b;
        }
        return c;
    };
    const int score_trait[] = {20, 19, 22, 21, 15, 14, 17, 16, 24, 25}; // texts 103 to 112
    int dashes = 0, numbers = 0;
    for (const std::string& example : testutil::example_sets(testutil::dairy_program))
        for (int ewopt : {0, 1, 2}) {
            // a pure-bred herd has no cross-bred values, and a cross-bred one always has them
            const bool pure = testutil::option_value(testutil::example_dir(example) + "/PARAD.TXT",
                                                     testutil::dairy_option("cb")) == 0;
            if (pure != (ewopt == 0))
                continue;
            SCOPED_TRACE(std::string(example) + " ewopt " + std::to_string(ewopt));
            testutil::ScratchDir dir(example);
            testutil::set_dairy_option(dir, testutil::dairy_option("ewopt"), ewopt);
            if (ewopt != 0) // cross-bred values alone follow the beef sires, both groups the dairy sires
                testutil::set_dairy_option(dir, testutil::dairy_option("gene_flow"), ewopt == 1 ? 3 : 1);
            testutil::write_file(dir.file("TEXTD_OUT.TXT"), numbered_labels());
            auto run = std::make_unique<kalmi::Run>();
            ASSERT_TRUE(testutil::run_dairy_in(dir, *run, [](kalmi::Run& x) { run_stages(x); }));
            const Record& r = run->r;
            ASSERT_EQ(r.ewopt, ewopt);
            std::string text = testutil::read_file(dir.file("results.txt"));
            auto after = [&](int n) {
                size_t a = text.find("<" + std::to_string(n) + ">");
                if (a == std::string::npos)
                    return std::string("(skipped)");
                a = text.find('>', a) + 1;
                return text.substr(a, text.find('<', a) - a);
            };
            for (int n = 103; n <= 112; ++n) {
                std::string s = after(n);
                if (s == "(skipped)")
                    continue;
                std::vector<std::string> c = cells(s);
                ASSERT_EQ(static_cast<int>(c.size()), r.cb == 1 ? 2 : 1) << "text " << n << ": " << s;
                for (int g = 0; g < static_cast<int>(c.size()); ++g) {
                    bool computed = evaluated(r, score_trait[n - 103], g);
                    EXPECT_EQ(c[g] == "-", !computed) << "text " << n << ", group " << g << ": " << s;
                    (computed ? numbers : dashes) += 1;
                }
            }
            for (int t : table_traits) {
                std::string s = after(text_of(mv_first, t));
                if (s == "(skipped)" || s.empty())
                    continue;
                std::vector<std::string> c = cells(s);
                ASSERT_EQ(c.size(), 3u) << "trait " << t << ": " << s;
                for (int col = 0; col < 3; ++col)
                    if (c[col] != "-") {
                        EXPECT_TRUE(evaluated(r, t, col)) << "trait " << t << ", column " << col << ": " << s;
                        ++numbers;
                    } else {
                        ++dashes;
                    }
                // with cross-bred values only, the pure-bred column is a dash
                if (ewopt == 1) {
                    EXPECT_EQ(c[0], "-") << "trait " << t;
                }
            }
            // beef system 3 is computed where its values were read
            if (std::string(example) == "dairy-beef3") {
                EXPECT_TRUE(evaluated(r, 4, 2));
            }
        }
    EXPECT_GT(dashes, 0);
    EXPECT_GT(numbers, 0);
}

// A score or marginal value that was computed is written as it is, 0 included;
// one that was not is a dash, whatever the record holds for it.
TEST(DairyReportEconomics, AComputedZeroIsAZeroAndAValueNotComputedADash)
{
    for (int ewopt : {0, 1, 2}) {
        SCOPED_TRACE("ewopt " + std::to_string(ewopt));
        Options o;
        o.ewopt = ewopt;
        o.fat[0].pbf = 0; // no pure-bred bulls: the bull blocks run for the cross-bred group only
        auto run = herd(o);
        Record& r = run->r;
        r.to[9] = r.to[4] = 2;
        r.ew[4][0] = r.ew[4][1] = 0.0f, r.ew[4][2] = 1.0f; // computed zeros where the groups ran
        r.ew[9][0] = r.ew[9][1] = 7.0f;                     // no value of the machine where they did not
        Report rep = report(*run);
        const std::string zero = "      0.0000", dash = "       -    ";
        const std::string four = rep.after[text_of(mv_first, 4)], nine = rep.after[text_of(mv_first, 9)];
        if (ewopt == 0) {
            EXPECT_EQ(four, "\n" + zero + "        -            -");
        } else if (ewopt == 2) {
            EXPECT_EQ(four, "\n" + zero + " " + zero + "        -");
        } else {
            EXPECT_EQ(four, "\n" + dash + " " + zero + "        -");
        }
        // fattening daily gain: group 0 fattens heifers and castrates, so it runs where its group does
        EXPECT_EQ(nine.substr(0, 13), ewopt == 1 ? "\n" + dash : "\n      7.0000");
    }
}

// The whole report writes its sections in their order, from label text 6 to
// the closing text, each text once, and closes the results file and the
// label file at its end.
TEST(DairyResultsReport, WholeReportRunsFromText6ToTheClosingTextAndClosesBothFiles)
{
    for (int cb : {0, 1}) {
        SCOPED_TRACE(cb);
        Options o;
        o.cb = cb;
        auto run = herd(o);
        testutil::ScratchDir dir;
        testutil::write_file(dir.file("TEXTD_OUT.TXT"), numbered_labels());
        run->lab = common::open_input(dir.file("TEXTD_OUT.TXT"), "label text");
        for (int i = 0; i < 5; ++i)
            common::outputr(run->lab);
        const std::string results = dir.file("results.txt");
        run->out = std::fopen(results.c_str(), "w");
        std::snprintf(run->outname, sizeof run->outname, "results.txt");

        testing::internal::CaptureStdout();
        results_report(*run);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Writing results to output file\n");
        EXPECT_EQ(run->out, nullptr);
        EXPECT_EQ(run->lab.fp, nullptr);
        EXPECT_EQ(run->lab.done, lt::count);

        const std::string text = testutil::read_file(results);
        std::regex label("<(\\d+)>");
        std::vector<int> copied;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), label); it != std::sregex_iterator(); ++it)
            copied.push_back(std::stoi((*it)[1]));
        ASSERT_FALSE(copied.empty());
        EXPECT_EQ(copied.front(), 6);
        EXPECT_EQ(copied.back(), lt::closing);
        EXPECT_TRUE(std::is_sorted(copied.begin(), copied.end()));
        EXPECT_EQ(std::adjacent_find(copied.begin(), copied.end()), copied.end());
        // The feeding part stands between the herd part and the costs.
        for (int t : {113, 359, 416, 458})
            EXPECT_NE(std::find(copied.begin(), copied.end(), t), copied.end()) << t;
    }
}
