// The shared report writers: label texts copied and skipped in order, rows of
// "label texts, then values" over any record, and whole-number values.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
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

// A run of a report over the record Herd, as the programs' runs are.
struct HerdRun {
    Herd r;
    InFile lab;
    FILE* out = nullptr;
};

TEST(CommonReport, RowsWriteTheirTextsThenTheirValuesUnlessTheirTestFails)
{
    using Row = ReportRow<HerdRun>;
    const Row rows[] = {
        {1, REPORT_VALUES("%6.1f", r.cows)},
        {2, REPORT_VALUES("%4.0f|%4.0f", r.cows, r.calves)},
        {1, REPORT_VALUES("%g %g %g", r.cows, r.calves, r.cows + r.calves)},
        {2, REPORT_VALUES("%5.2f", r.calves), [](const Herd& h) { return h.fattening; }},
        {1, nullptr},
    };
    const std::string labels = "\"A\" \"B\" \"C\" \"D\" \"E\" \"F\" \"G\"";
    for (bool written : {true, false})
        for (bool fattening : {true, false}) {
            SCOPED_TRACE(fattening);
            HerdRun run{{40.0, 35.5, fattening}, {}, nullptr};
            auto [text, rest] = ::written(labels, [&](InFile& lab, FILE* out) {
                run.lab = lab, run.out = out;
                write_rows(run, rows, written);
                lab = run.lab;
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

TEST(CommonReport, RoundedIsTheIntegerPartOfTheValuePlusAHalf)
{
    struct Case {
        double v;
        int want;
    } cases[] = {{2.49, 2}, {2.5, 3}, {-0.4, 0}, {-1.6, -1}, {1e12, INT_MAX}, {-1e12, INT_MIN}, {NAN, INT_MIN}};
    for (const Case& c : cases)
        EXPECT_EQ(rounded(c.v), c.want) << c.v;
}
