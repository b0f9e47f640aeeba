// The shared report writers: label texts copied and skipped in order, rows of
// "label texts, then values" over any record, and whole-number values.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/report.h"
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
                    case 4: put_values(fp, fmt, {a, b, a, b}); break;
                    default: put_values(fp, fmt, {a, b, a, b, a, b}); break;
                    }
                });
                EXPECT_EQ(got, want) << fmt << " " << a << " " << b;
            }
    for (const char* fmt : {"\n%12.4f         -", "\n      -      %12.4f", "Sum: %8.4f\n", "%9.1f\n"})
        for (double a : values) {
            char want[1024];
            std::snprintf(want, sizeof want, fmt, a);
            EXPECT_EQ(testutil::written([&](FILE* fp) { put(fp, fmt, a); }), want) << fmt << " " << a;
        }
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
