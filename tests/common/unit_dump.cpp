// The shared dump rows and their writer: the line forms, the presence test,
// the order of the elements of each form, and the paragraphs with their
// conditions, on a tiny record of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/dump.h"
#include "testutil.h"

using namespace common;

using testutil::written;

namespace tiny {

constexpr int LIMIT = 21;

struct Record {
    float a = 1.5f;
    int n = 8;
    bool flag = false;
    float v[4] = {0.0f, 2.0f, -1e-7f, 3.0f};
    int w[4] = {5, 0, 7, 0};
    double m[2][3] = {{1.0, 0.0, 2.0}, {0.0, 4.0, 0.0}};
    float c[2][2][2] = {{{1, 2}, {3, 4}}, {{5, 6}, {7, 8}}};
};

enum Range { R_TWO, R_THREE, R_FOUR, R_FROM1 };
enum Test { T_ALL, T_PRESENT, T_FIRST_ROW = common::dump_codes::dump_own_tests }; // the shared codes, then its own
enum When { W_ALWAYS, W_FLAG, W_NEVER };

std::vector<int> indices(const Record&, int range)
{
    switch (range) {
    case R_TWO: return {0, 1};
    case R_THREE: return {0, 1, 2};
    case R_FOUR: return {0, 1, 2, 3};
    case R_FROM1: return {1, 2, 3};
    }
    return {};
}

bool passes(const Record&, int test, double v, int i, int)
{
    return test == T_ALL || (test == T_PRESENT && dump_present(v)) || (test == T_FIRST_ROW && i == 0);
}

bool holds(const Record& r, int when)
{
    return when == W_ALWAYS || (when == W_FLAG && r.flag);
}

const DumpRules<Record> rules = {indices, passes, holds};

void own_lines(FILE* f, const Record& r, const char* fmt)
{
    dump_line(f, DumpForm::Vector, "own", {9, 0, 0}, fmt, static_cast<double>(r.a));
}

std::string rows_of(const Record& r, const std::vector<DumpRow<Record>>& rows)
{
    return written([&](FILE* f) {
        for (const DumpRow<Record>& row : rows)
            write_dump_row(f, r, row, rules);
    });
}

} // namespace tiny

TEST(CommonDump, LineFormsWithTheRowsOwnFormat)
{
    EXPECT_EQ(written([](FILE* f) {
                  dump_line(f, DumpForm::Scalar, "a2", {}, "%12.4f", 1.5);
                  dump_line(f, DumpForm::Scalar, "LL", {}, "%d", 8);
                  dump_line(f, DumpForm::Wide, "varmilk", {}, "%f", 0.5);
                  dump_line(f, DumpForm::Vector, "ab", {0}, "%14.4f", -0.25);
                  dump_line(f, DumpForm::Vector, "delta_d", {33}, "%3d", 1);
                  dump_line(f, DumpForm::Matrix, "t", {1, 12}, "%f", 0.125);
                  dump_line(f, DumpForm::MatrixByColumn, "PM", {2, 1}, "%8.4f", 0.5);
                  dump_line(f, DumpForm::Cube, "Pb", {1, 2, 0}, "%10.4f", 3.0);
                  dump_line(f, DumpForm::Comma2, "dysf", {1, 3}, "%8.4f", 0.25);
                  dump_line(f, DumpForm::Comma3, "dysff", {2, 0, 3}, "%8.4f", 0.75);
              }),
              "a2 =       1.5000\nLL = 8\nvarmilk  = 0.500000\nab[0] =        -0.2500\ndelta_d[33] =   1\n"
              "t[1][12] = 0.125000\nPM[2][1] =   0.5000\nPb[1][2][0] =     3.0000\ndysf[1,3] =   0.2500\n"
              "dysff[2,0,3] =   0.7500\n");
}

// The three presence tests at their limits: the absolute value, the value
// itself, the value above the lower limit; a value at a limit is not above it.
TEST(CommonDump, PresenceTests)
{
    struct Case {
        double v;
        bool present, above, above_fine;
    } cases[] = {
        {1e-6, false, false, true},     {1.1e-6, true, true, true},   {-2e-6, true, false, false},
        {0.0, false, false, false},     {NAN, false, false, false},   {1e-7, false, false, false},
        {2e-7, false, false, true},     {-2e-7, false, false, false}, {INFINITY, true, true, true},
        {-INFINITY, true, false, false}, {-3.0, true, false, false},
        // a single-precision value just above the limit is above it as the dumps test it
        {static_cast<double>(std::nextafter(1e-6f, 1.0f)), true, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dump_present(c.v), c.present) << c.v;
        EXPECT_EQ(dump_above(c.v), c.above) << c.v;
        EXPECT_EQ(dump_above_fine(c.v), c.above_fine) << c.v;
    }
    EXPECT_LT(dump_fine_limit, dump_limit);
}

namespace tiny {

TEST(CommonDump, ArrayRowsInIndexOrderWithOrWithoutTheTest)
{
    Record r;
    EXPECT_EQ(rows_of(r, {DUMP_REALS(v, R_FOUR, T_PRESENT, "%4.1f"), DUMP_INTS(w, R_FROM1, "%d"),
                          DUMP_MATRIX(m, R_TWO, R_THREE, T_PRESENT, "%3.1f")}),
              "v[1] =  2.0\nv[3] =  3.0\n"
              "w[1] = 0\nw[2] = 7\nw[3] = 0\n"
              "m[0][0] = 1.0\nm[0][2] = 2.0\nm[1][1] = 4.0\n");
}

TEST(CommonDump, EachFormWritesItsElementsInItsOwnOrder)
{
    Record r;
    EXPECT_EQ(rows_of(r, {DUMP_REAL(a, "%4.2f"), DUMP_REAL_WIDE(a, "%4.2f"), DUMP_INT(n), DUMP_LIMIT(LIMIT)}),
              "a = 1.50\na  = 1.50\nn = 8\nLIMIT = 21\n");
    // the first index fastest, and the test sees the element's own indices
    EXPECT_EQ(rows_of(r, {DUMP_MATRIX_BY_COLUMN(m, R_TWO, R_THREE, T_FIRST_ROW, "%3.1f")}),
              "m[0][0] = 1.0\nm[0][1] = 0.0\nm[0][2] = 2.0\n");
    EXPECT_EQ(rows_of(r, {DUMP_MATRIX_BY_COLUMN(m, R_TWO, R_THREE, T_ALL, "%3.1f")}),
              "m[0][0] = 1.0\nm[1][0] = 0.0\nm[0][1] = 0.0\nm[1][1] = 4.0\nm[0][2] = 2.0\nm[1][2] = 0.0\n");
    EXPECT_EQ(rows_of(r, {DUMP_COMMA2(m, R_TWO, R_TWO, "%3.1f")}),
              "m[0,0] = 1.0\nm[0,1] = 0.0\nm[1,0] = 0.0\nm[1,1] = 4.0\n");
    EXPECT_EQ(rows_of(r, {DUMP_CUBE(c, R_TWO, R_TWO, R_TWO, "%1.0f")}),
              "c[0][0][0] = 1\nc[0][0][1] = 2\nc[0][1][0] = 3\nc[0][1][1] = 4\n"
              "c[1][0][0] = 5\nc[1][0][1] = 6\nc[1][1][0] = 7\nc[1][1][1] = 8\n");
    // the second index outermost, then the third, the first fastest
    EXPECT_EQ(rows_of(r, {DUMP_COMMA3(c, R_TWO, R_TWO, R_TWO, "%1.0f")}),
              "c[0,0,0] = 1\nc[1,0,0] = 5\nc[0,0,1] = 2\nc[1,0,1] = 6\n"
              "c[0,1,0] = 3\nc[1,1,0] = 7\nc[0,1,1] = 4\nc[1,1,1] = 8\n");
    EXPECT_EQ(rows_of(r, {DUMP_OWN(own, own_lines, "%3.1f"), DUMP_WITH_ROW_BEFORE(own)}), "own[9] = 1.5\n");
}

TEST(CommonDump, ConditionsOfRowsParagraphsAndBlankLines)
{
    Record r;
    const std::vector<DumpParagraph<Record>> table = {
        {{DUMP_REAL(a, "%3.1f"), DUMP_INT(n, W_FLAG)}},
        {{DUMP_INT(n)}, W_FLAG},
        {{DUMP_REALS(v, R_FOUR, T_PRESENT, "%3.1f", W_NEVER)}},
        {{DUMP_INT(n)}, W_ALWAYS, W_FLAG},
        {{DUMP_REAL(a, "%3.1f")}},
    };
    // a paragraph whose lines all drop out keeps its blank line; the last has none
    EXPECT_EQ(written([&](FILE* f) { write_dump_paragraphs(f, r, table, rules); }),
              "a = 1.5\n\n\nn = 8\na = 1.5\n");
    r.flag = true;
    EXPECT_EQ(written([&](FILE* f) { write_dump_paragraphs(f, r, table, rules); }),
              "a = 1.5\nn = 8\n\nn = 8\n\n\nn = 8\n\na = 1.5\n");
}

} // namespace tiny

// The trait tests both programs share, on the options and trait arrays alone:
// trait 1 in the goal with a direct component, 2 in the goal maternal only,
// 3 in the goal with both, 4 outside the goal.
struct TraitRecord {
    int gstd = 2;
    int to[5] = {0, 2, 2, 2, 1};
    int tt[5] = {0, 0, 1, 2, 2};
    float l1[5] = {0.0f, 0.5f, 1e-6f, -1.0f, 2e-6f}; // animals of category i
};

TEST(CommonDump, SharedTraitTests)
{
    using namespace dump_codes;
    auto written_traits = [](int gstd, int test) {
        TraitRecord r;
        r.gstd = gstd;
        std::string s;
        for (int t = 1; t <= 4; ++t)
            if (dump_shared_passes(r, test, 0.0, t))
                s += std::to_string(t);
        return s;
    };
    struct Case {
        int gstd, test;
        const char* traits;
    };
    for (const Case& c : {Case{2, T_GSTD2_D, "13"}, Case{3, T_GSTD2_D, ""}, Case{1, T_GSTD2_D, ""},
                          Case{3, T_GSTD3_D, "123"}, Case{2, T_GSTD3_D, ""}, Case{2, T_ALL, "1234"},
                          Case{2, T_PRESENT, ""}})
        EXPECT_EQ(written_traits(c.gstd, c.test), c.traits) << "gstd " << c.gstd << ", test " << c.test;
    // presence by the value alone, a value that is not a number absent
    TraitRecord r;
    EXPECT_TRUE(dump_shared_passes(r, T_PRESENT, -2e-6, 4));
    EXPECT_FALSE(dump_shared_passes(r, T_PRESENT, 1e-6, 1));
    EXPECT_FALSE(dump_shared_passes(r, T_PRESENT, std::nan(""), 1));
    // the signed tests and the test by the animals of the element's category
    EXPECT_FALSE(dump_shared_passes(r, T_ABOVE, -2e-6, 4));
    EXPECT_TRUE(dump_shared_passes(r, T_ABOVE, 2e-6, 4));
    EXPECT_TRUE(dump_shared_passes(r, T_ABOVE_FINE, 2e-7, 4));
    EXPECT_FALSE(dump_shared_passes(r, T_ABOVE_FINE, -2e-7, 4));
    std::string by_l1;
    for (int i = 1; i <= 4; ++i)
        if (dump_shared_passes(r, T_L1, -5.0, i))
            by_l1 += std::to_string(i);
    EXPECT_EQ(by_l1, "14") << "l1 above the limit, whatever the value";
}

namespace tiny {

// The values of a table that the dump writes, and those that a row printed
// only above a threshold would write were they numbers: a value that is not a
// number is above no limit, so that the dump leaves it out where the check of
// the checked build must still see it; an element that a row's test leaves
// out by its index is none of them.
TEST(CommonDump, EveryValueWrittenOrHiddenByAThreshold)
{
    Record r;
    r.v[0] = NAN;
    r.m[1][0] = NAN;
    const std::vector<DumpParagraph<Record>> table = {
        {{DUMP_REALS(v, R_FOUR, T_PRESENT, "%4.1f")}},
        {{DUMP_MATRIX(m, R_TWO, R_THREE, T_FIRST_ROW, "%4.1f")}},
    };
    const std::string text = written([&](FILE* f) { write_dump_paragraphs(f, r, table, rules); });
    EXPECT_EQ(text, "v[1] =  2.0\nv[3] =  3.0\n\nm[0][0] =  1.0\nm[0][1] =  0.0\nm[0][2] =  2.0\n");
    std::vector<std::string> seen;
    std::vector<std::string> not_numbers;
    for_each_dump_value(r, table, rules, [&](const DumpRow<Record>& row, std::array<int, 3> at, double v) {
        const std::string element =
            std::string(row.name) + "[" + std::to_string(at[0]) + "][" + std::to_string(at[1]) + "]";
        seen.push_back(element);
        if (std::isnan(v))
            not_numbers.push_back(element);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"v[0][0]", "v[1][0]", "v[2][0]", "v[3][0]", "m[0][0]", "m[0][1]",
                                              "m[0][2]"}));
    EXPECT_EQ(not_numbers, (std::vector<std::string>{"v[0][0]"}));
}

} // namespace tiny
