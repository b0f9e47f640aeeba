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
    // The label file stays open after f returns, so the loop below collects exactly what f left
    // unread.
    testutil::ScratchDir dir;
    testutil::write_file(dir.file("LABELS.TXT"), labels);
    InFile lab = open_input(dir.file("LABELS.TXT"), "label text");
    std::string text = testutil::written([&](FILE* out) { f(lab, out); });
    std::string rest;
    // An int holds every byte value as well as EOF; a char could confuse the two.
    for (int c; (c = std::fgetc(lab.fp)) != EOF;)
        rest += static_cast<char>(c);
    close_input(lab);
    return {text, rest};
}

} // namespace

TEST(CommonReport, TextsAreCopiedWithWhatStandsBetweenThemOrSkipped)
{
    // Copying keeps the newline between "one" and "two" but drops the quotes. Skipping then
    // consumes "three" with the space before it, and a count of 0 reads nothing, so the rest
    // starts at the newline before "four".
    auto [text, rest] = written("\"one\"\n\"two\" \"three\"\n\"four\"", [](InFile& lab, FILE* out) {
        copy_texts(lab, out, 2);
        skip_texts(lab, 1);
        copy_texts(lab, out, 0);
    });
    EXPECT_EQ(text, "one\ntwo");
    EXPECT_EQ(rest, "\n\"four\"");
}

TEST(CommonReport, RowsWriteTheirTextsThenTheirValuesUnlessTheirTestFails)
{
    using Row = ReportRow<Herd>;
    // A row gives its number of label texts, one format for its values, the functions that fetch
    // them and, optionally, a test. The last row has no format and writes its text alone.
    const Row rows[] = {
        {1, "%6.1f", {[](const Herd& h) { return h.cows; }}},
        {2, "%4.0f|%4.0f", {[](const Herd& h) { return h.cows; }, [](const Herd& h) { return h.calves; }}},
        {1, "%g %g %g",
         {[](const Herd& h) { return h.cows; }, [](const Herd& h) { return h.calves; },
          [](const Herd& h) { return h.cows + h.calves; }}},
        {2, "%5.2f", {[](const Herd& h) { return h.calves; }}, [](const Herd& h) { return h.fattening; }},
        {1, nullptr, {}},
    };
    const std::string labels = "\"A\" \"B\" \"C\" \"D\" \"E\" \"F\" \"G\"";
    for (bool fattening : {true, false}) {
        SCOPED_TRACE(fattening);
        const Herd h{40.0, 35.5, fattening};
        auto [text, rest] = written(labels, [&](InFile& lab, FILE* out) { write_rows(lab, out, h, rows, 5); });
        // The blanks between labels are copied with the text that follows, hence " B C" after
        // 40.0. When the test of row 4 fails, its two labels are still consumed; otherwise the
        // last row would print E instead of G.
        const std::string start = "A  40.0 B C  40|  36 D40 35.5 75.5";
        EXPECT_EQ(text, start + (fattening ? " E F35.50 G" : " G"));
        EXPECT_EQ(rest, "");
    }
}

TEST(CommonReport, RoundedIsTheIntegerPartOfTheValuePlusAHalf)
{
    // The half is added before the fraction is cut off towards zero: -1.6 gives -1.1 and so -1,
    // not -2. Values beyond the int range end at its limits, and NaN gives INT_MIN.
    struct Case {
        double v;
        int want;
    } cases[] = {{2.49, 2}, {2.5, 3}, {-0.4, 0}, {-1.6, -1}, {1e12, INT_MAX}, {-1e12, INT_MIN}, {NAN, INT_MIN}};
    for (const Case& c : cases)
        EXPECT_EQ(rounded(c.v), c.want) << c.v;
}
