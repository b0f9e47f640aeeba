// The shared report writers: label texts copied and skipped in order, rows of
// "label texts, then values" over any record, the cells with a dash for an
// absent value, the cell pair of two categories, the breed-group cells, the
// shares of the components and whole-number values.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/report.h"
#include "common/weights.h"
#include "testutil.h"

using namespace common;

namespace {

struct Herd {
    double cows, calves;
    bool fattening;
};

// What f writes from a label file with the given texts, and the label file's rest.
template <class F> std::pair<std::string, std::string> written(const std::string& labels, F f)
{
    testutil::ScratchDir dir;
    testutil::write_file(dir.file("LABELS.TXT"), labels);
    InFile lab = open_input(dir.file("LABELS.TXT"), "label text");
    std::string text = testutil::written([&](FILE* out) { f(lab, out); });
    std::string rest;
    for (int c; (c = std::fgetc(lab.fp)) != EOF;)
        rest += static_cast<char>(c);
    close_input(lab);
    return {text, rest};
}

} // namespace

TEST(CommonReport, TextsAreCopiedWithWhatStandsBetweenThemOrSkipped)
{
    auto [text, rest] = written("\"one\"\n\"two\" \"three\"\n\"four\"", [](InFile& lab, FILE* out) {
        copy_texts(lab, out, 2);
        skip_texts(lab, 1);
        copy_texts(lab, out, 0);
    });
    EXPECT_EQ(text, "one\ntwo");
    EXPECT_EQ(rest, "\n\"four\"");
}

// Blocks of rows over any record, as a report's view of a run: a block that
// is written gives each row's texts, then its values; one that is not skips
// every text of its rows.
TEST(CommonReport, BlocksWriteTheirRowsOrSkipAllTheirTexts)
{
    const std::string labels = "\"A\" \"B\" \"C\" \"D\" \"E\" \"F\" \"G\"";
    for (bool written : {true, false})
        for (bool fattening : {true, false}) {
            SCOPED_TRACE(fattening);
            const Herd herd{40.0, 35.5, fattening};
            auto [text, rest] = ::written(labels, [&](InFile& lab, FILE* out) {
                ReportRun<Herd> run{lab, out, herd};
                block(run, written,
                      {{1, REPORT_VALUES("%6.1f", r.cows)},
                       {2, REPORT_VALUES("%4.0f|%4.0f", r.cows, r.calves)},
                       {1, REPORT_VALUES("%g %g %g", r.cows, r.calves, r.cows + r.calves)}});
                block(run, written && herd.fattening, {{2, REPORT_VALUES("%5.2f", r.calves)}});
                block(run, written, {{1, nullptr}});
            });
            const std::string start = "A  40.0 B C  40|  36 D40 35.5 75.5";
            EXPECT_EQ(text, !written ? "" : start + (fattening ? " E F35.50 G" : " G"));
            EXPECT_EQ(rest, "");
        }
}

// An absent value, or one that is not a finite number, is a dash at the right
// of its field, the text around the field kept; the other values as printf has them.
TEST(CommonReport, AbsentValuesAreDashesAsWideAsTheirField)
{
    struct Case {
        const char* fmt;
        double v;
        const char* want;
    } cases[] = {
        {"%8.3f", absent(), "       -"},
        {"\n %9.0f", -HUGE_VAL, "\n         -"},
        {"Sum: %8.4f\n", HUGE_VAL, "Sum:        -\n"},
        {"%8.4f", 0.25, "  0.2500"},
        {"%8.4f", 0.0, "  0.0000"},
        {"no value", absent(), "no value"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testutil::written([&](FILE* fp) { put(fp, c.fmt, c.v); }), c.want) << c.fmt;
    EXPECT_EQ(testutil::written([](FILE* fp) { put_values(fp, "\n  %7.1f %7.1f %7.1f\n", {1.25, absent(), -3}); }),
              "\n      1.2       - " + std::string("   -3.0\n"));
    EXPECT_EQ(testutil::written([](FILE* fp) { put_values(fp, "<%5.1f|%-6.2f>", {2.5, 7}); }), "<  2.5|7.00  >");
}

// For every finite value a cell is what printf makes of it: the rows the
// reports write with several conversions, and the cells with text around their
// conversion, give the same bytes as one snprintf of the whole format.
TEST(CommonReport, FiniteValuesGivePrintfsBytes)
{
    const char* const formats[] = {
        "\n %5.1f %10.1f %10.1f %8.1f",
        " %10.1f %9.1f %9.1f %9.1f %9.1f %9.1f",
        "\n               %10.1f %9.1f %9.1f %9.1f %9.1f %9.1f",
        "\n %15.1f %10.1f %10.1f %10.1f",
        " %15.5f %15.5f",
        "\n%12.4f %12.4f",
        "                                      %10.3f       %10.3f\n",
        "                                   %10.3f       %10.3f",
        "%9.1f %9.1f",
        "\n  %7.1f %7.1f %7.1f",
        "\n  %7.1f %7.1f %7.1f\n",
    };
    const double values[] = {0.0, -0.0, 0.04999, -0.05, 1.25, -3.75, 123456.789, -9.87654e7, 3.4e38, 1e-300};
    for (const char* fmt : formats)
        for (double a : values)
            for (double b : {values[2], values[5], values[8]}) {
                char want[1024];
                std::snprintf(want, sizeof want, fmt, a, b, a, b, a, b);
                const std::string got = testutil::written([&](FILE* fp) {
                    switch (std::count(fmt, fmt + std::strlen(fmt), '%')) {
                    case 2: put_values(fp, fmt, {a, b}); break;
                    case 3: put_values(fp, fmt, {a, b, a}); break;
                    case 4: put_values(fp, fmt, {a, b, a, b}); break;
                    default: put_values(fp, fmt, {a, b, a, b, a, b}); break;
                    }
                });
                EXPECT_EQ(got, want) << fmt << " " << a << " " << b;
            }
    for (const char* fmt :
         {"\n%12.4f         -", "\n      -      %12.4f", "Sum: %8.4f\n", "%9.1f\n", "%9.1f      -", "     -    %9.1f"})
        for (double a : values) {
            char want[1024];
            std::snprintf(want, sizeof want, fmt, a);
            EXPECT_EQ(testutil::written([&](FILE* fp) { put(fp, fmt, a); }), want) << fmt << " " << a;
        }
}

// A cell pair of two categories: each value where its category's measure
// exceeds 1e-6 (exactly 1e-6 is absent), a dash where it does not, nothing at
// all when neither category is present.
TEST(CommonReport, CellPairShowsADashForAnAbsentCategory)
{
    struct Case {
        float a, b;
        const char* text;
    } cases[] = {
        {0.2f, 0.3f, "     12.3      -4.5"},
        {0.2f, 0.0f, "     12.3      -"},
        {0.0f, 0.3f, "     -         -4.5"},
        {0.0f, 0.0f, ""},
        {1e-6f, 1.1e-6f, "     -         -4.5"},
        {-0.5f, 0.2f, "     -         -4.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testutil::written([&](FILE* fp) { print23(fp, c.a, c.b, 12.34f, -4.46f); }), c.text)
            << c.a << " " << c.b;
    // The dash of an absent second cell stands in column 16, that of a first in column 6.
    EXPECT_EQ(std::string(cases[1].text).find('-'), 15u);
    EXPECT_EQ(std::string(cases[2].text).find('-'), 5u);
    // A value that is not a number shows the dash of its cell in place of "nan".
    EXPECT_EQ(testutil::written([](FILE* fp) { print23(fp, 1.0f, 1.0f, NAN, 2.0f); }), "        -       2.0");
}

// The breed-group cell forms over a record with the option cb: without
// cross-breeding the pure-bred cell alone, with it both groups (and the sum of
// a triple, in single precision).
TEST(CommonReport, GroupCellsFollowTheCrossBreedingOption)
{
    struct Herd {
        int cb;
        float x[2];
    };
    for (int cb : {0, 1}) {
        const Herd herd{cb, {0.1f, 0.2f}};
        InFile lab;
        const std::string text = testutil::written([&](FILE* fp) {
            ReportRun<Herd> run{lab, fp, herd};
            group_triple(run, herd.x[0], herd.x[1], "|");
            group_pair(run, "<%5.2f>", herd.x);
            printcb(herd.cb, fp, 1.5f, -2.25f);
        });
        char sum[16];
        std::snprintf(sum, sizeof sum, " %8.4f", 0.1f + 0.2f);
        EXPECT_EQ(text, cb == 1 ? "|  0.1000   0.2000" + std::string(sum) + "< 0.10> < 0.20>     1.500     -2.250"
                                : "|  0.1000< 0.10>     1.500")
            << cb;
    }
    EXPECT_EQ(testutil::written([](FILE* fp) { printcb(2, fp, 1, 2); }), "");
}

// The shares of the two components in per cent of all standardised weights,
// in either program's arithmetic: a breeding goal whose standardised weights
// sum to 0 has no shares, and both programs show the dashes of the same cells.
TEST(CommonReport, ComponentSharesOfAZeroSumAreDashes)
{
    // A breeding goal of two traits whose genetic standard deviations are 0:
    // the weighting leaves every standardised weight, and their sums, at 0.
    struct Goal {
        int delta_d[3]{0, 1, 1}, delta_m[3]{0, 0, 1};
        float gstd_d[3]{}, gstd_m[3]{}, ew_d[3]{0, 4.0f, -2.0f}, ew_m[3]{0, 0, 3.0f};
        float ewst_d[3]{}, ewst_m[3]{}, ewr_dd[3]{}, ewr_da[3]{}, ewr_mm[3]{}, ewr_ma[3]{};
        float ewsum_d = 0, ewsum_m = 0, ewsum = 0;
    } goal;
    common::standardised_by_component(goal);
    ASSERT_EQ(goal.ewsum, 0.0f);
    const std::string dashes = std::string(35, ' ') + "         -" + std::string(7, ' ') + "         -";
    EXPECT_EQ(testutil::written([&](FILE* fp) { put_component_shares<double>(fp, goal); }), dashes); // KALDU
    EXPECT_EQ(testutil::written([&](FILE* fp) { put_component_shares<float>(fp, goal); }), dashes);  // KALMI

    // With deviations the quotients, formed in the arithmetic given.
    for (int t = 1; t <= 2; ++t)
        goal.gstd_d[t] = goal.gstd_m[t] = 1.0f;
    common::standardised_by_component(goal);
    ASSERT_EQ(goal.ewsum_d, 6.0f);
    ASSERT_EQ(goal.ewsum_m, 3.0f);
    const char* fmt = "                                   %10.3f       %10.3f";
    char want_double[128], want_float[128];
    std::snprintf(want_double, sizeof want_double, fmt, 100.0 * 6.0 / 9.0, 100.0 * 3.0 / 9.0);
    std::snprintf(want_float, sizeof want_float, fmt, static_cast<double>(100.0f * 6.0f / 9.0f),
                  static_cast<double>(100.0f * 3.0f / 9.0f));
    EXPECT_EQ(testutil::written([&](FILE* fp) { put_component_shares<double>(fp, goal); }), want_double);
    EXPECT_EQ(testutil::written([&](FILE* fp) { put_component_shares<float>(fp, goal); }), want_float);
}

TEST(CommonReport, RoundedIsTheIntegerPartOfTheValuePlusAHalf)
{
    struct Case {
        double v;
        int want;
    } cases[] = {{2.49, 2}, {2.5, 3}, {-0.4, 0}, {-1.6, -1}, {1e12, INT_MAX}, {-1e12, INT_MIN}, {NAN, INT_MIN}};
    for (const Case& c : cases)
        EXPECT_EQ(rounded(c.v), c.want) << c.v;
}
