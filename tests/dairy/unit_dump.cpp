// The variable dumps CHECKDhelp and CHECKD: their line forms, the presence
// tests and index ranges of the rows, the loop orders, and the files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/invariants.h"
#include "common/textio.h"
#include "dairy/dump.h"
#include "dairy/perturbation.h"
#include "dairy/run.h"
#include "testutil.h"

using namespace kalmi;
using testutil::files_in;
namespace fs = std::filesystem;

namespace {

// A cross-bred herd of 4 cycles (TT 22, CC 46, CT 70) with small counts of
// every kind, all values 0 unless a test sets them.
std::unique_ptr<Run> stand_in(int cb = 1)
{
    auto run = std::make_unique<Run>();
    Record& r = run->r;
    init_record(r);
    r.cb = cb;
    r.LL = 4, r.TT = 22, r.CC = 46, r.CT = 70, r.i4 = cb == 1 ? 71 : 47;
    r.DD = 3, r.p1 = 2, r.p2 = 3, r.inmax = 3, r.inmaxh = 2, r.nSCC = 3;
    r.nfat = 2, r.nprot = 1, r.na30 = -1, r.nRCT = -1, r.acm = 3;
    r.gstd = 2, r.claw_inc = 1, r.mast_inc = 1, r.feedcost = 1, r.gene_flow = 1;
    return run;
}

std::string dump_of(const Record& r)
{
    return testutil::written([&](FILE* f) { dump_table().write(r, f); });
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

// The name part of a dump line: up to the index or the blank.
std::string name_of(const std::string& line)
{
    return line.substr(0, line.find_first_of("[ "));
}

// The name and indices of every line of a row, in file order.
std::vector<std::string> row_lines(const std::string& text, const std::string& name)
{
    std::vector<std::string> found;
    for (const std::string& l : lines_of(text))
        if (!l.empty() && name_of(l) == name)
            found.push_back(l.substr(0, l.find(' ')));
    return found;
}

bool has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Each row's lines come in one block, the blocks in the order of the table
// (ew0 and ew interleave, so they count as one block).
void expect_table_order(const std::vector<std::string>& lines)
{
    std::vector<std::string> table = dump_table().row_names();
    size_t at = 0;
    std::string last;
    for (const std::string& l : lines) {
        if (l.empty())
            continue;
        std::string n = name_of(l);
        if (n == "ew0")
            n = "ew";
        if (n == last)
            continue;
        while (at < table.size() && table[at] != n)
            ++at;
        ASSERT_LT(at, table.size()) << "row " << n << " out of the table's order";
        last = n;
    }
}

// The parts of a line "name[i][j] = value": the blanks before the "=" and
// the value; false when the line has another form.
bool split_line(const std::string& l, std::string& name, size_t& blanks, std::string& value)
{
    size_t i = 0;
    auto letter = [&](size_t k) {
        return k < l.size() && (std::isalpha(static_cast<unsigned char>(l[k])) || l[k] == '_');
    };
    auto digit = [&](size_t k) { return k < l.size() && std::isdigit(static_cast<unsigned char>(l[k])); };
    if (!letter(0))
        return false;
    while (letter(i) || digit(i))
        ++i;
    name = l.substr(0, i);
    while (i < l.size() && l[i] == '[') {
        do {
            ++i;
            if (!digit(i))
                return false;
            while (digit(i))
                ++i;
        } while (i < l.size() && l[i] == ',');
        if (i >= l.size() || l[i] != ']')
            return false;
        ++i;
    }
    blanks = 0;
    while (i < l.size() && l[i] == ' ')
        ++i, ++blanks;
    if (l.compare(i, 2, "= ") != 0)
        return false;
    value = l.substr(i + 2);
    return !value.empty();
}

// Every line is "name = value" or "name[...] = value" with one blank each side
// of the "=" (two before it for varmilk), and a number as the value; the only
// blank lines follow feedcost and gene_flow.
void expect_line_forms(const std::string& text)
{
    std::vector<std::string> lines = lines_of(text);
    ASSERT_FALSE(lines.empty());
    int blanks = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.empty()) {
            ++blanks;
            ASSERT_GT(i, 0u);
            std::string before = name_of(lines[i - 1]);
            EXPECT_TRUE(before == "feedcost" || before == "gene_flow") << "blank line after " << lines[i - 1];
            continue;
        }
        std::string name, value;
        size_t before_equals = 0;
        ASSERT_TRUE(split_line(l, name, before_equals, value)) << l;
        EXPECT_EQ(before_equals, name == "varmilk" ? 2u : 1u) << l;
        char* end = nullptr;
        std::strtod(value.c_str(), &end);
        EXPECT_TRUE(*end == '\0' && end != value.c_str()) << l;
    }
    EXPECT_EQ(blanks, 2);
    EXPECT_EQ(text.back(), '\n');
}

std::vector<std::string> row_names_in(const std::string& text)
{
    std::vector<std::string> names;
    for (const std::string& l : lines_of(text))
        if (!l.empty() && (names.empty() || names.back() != name_of(l)))
            names.push_back(name_of(l));
    return names;
}

// Runs the test body in a directory, and returns to where it was.
struct InDir {
    std::string here = fs::current_path().string();
    explicit InDir(const std::string& dir) { EXPECT_EQ(::chdir(dir.c_str()), 0); }
    ~InDir() { EXPECT_EQ(::chdir(here.c_str()), 0); }
};

} // namespace

TEST(DairyDump, TableHoldsEveryRowOnceInItsPlace)
{
    // (that every member of the record has its row is held against the record itself)
    std::vector<std::string> names = dump_table().row_names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "a1");
    EXPECT_EQ(names.back(), "zzmilksum");
    // the rows that break the alphabet, and the two gstd_d rows side by side
    auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    EXPECT_EQ(at("ew"), at("ew0") + 1);
    EXPECT_EQ(at("ra30"), at("revmilkc") + 1);
    EXPECT_EQ(at("rp"), at("rfi_h") + 1);
    EXPECT_EQ(names[at("gstd_d") + 1], "gstd_d");
}

TEST(DairyDump, LimitsStandBesideTheRunsOwnValues)
{
    auto run = stand_in();
    Record& r = run->r;
    r.acdc = 3, r.acdd = 4, r.acsb = 5, r.acsd = 6, r.acm = 7;
    std::string d = dump_of(r);
    // the trait arrays hold the trait numbers 1 to the last, element 0 unused
    const std::string nt = std::to_string(traits::last_trait + 1);
    const std::string limits[] = {"\nACDC = 25\nacdc = 3\n", "\nACDD = 20\nacdd = 4\n", "\nACM = 90\nacm = 7\n",
                                  "\nACSB = 20\nacsb = 5\n", "\nACSD = 20\nacsd = 6\n", "\nC = 137\nC1 = 113\nc1 = ",
                                  "\nD = 6\nd1 = ",           "\nDL = 400\ndmcf[0] = ",    "\nINS = 8\nintcm = ",
                                  "\nJ = 2\nja = 0\n",       "\nL = 15\nl2[1] = ",        "\nNCP = 25\nncp[0] = ",
                                  "\nNSCC = 7\nnSCC = 3\n",
                                  "\nNT = " + nt + "\nNTHR = 10\nP1 = 21\np1 = 2\nP2 = 21\np2 = 3\n",
                                  "\nT = 89\ntconh = "};
    for (const std::string& l : limits)
        EXPECT_TRUE(has(d, l)) << l;
}

TEST(DairyDump, EachRowInItsConversion)
{
    auto run = stand_in();
    Record& r = run->r;
    r.a1 = 1.5f;
    r.adg[3] = 1.25f;
    r.cost[5] = 12.25f;
    r.l1[3] = 0.125f;
    r.milk = 8000.4f;
    r.tSCC[0] = 100000.0f;
    r.PM[2][1] = 0.5;
    r.varmilk = 0.1f;
    r.dysff[1][0][2] = 0.25f;
    r.dysf[1][3] = 0.5f;
    r.Pb[1][2][1] = 3.5f;
    r.Pc[0][1][0] = 2.0f;
    r.Pc[0][1][1] = 7.0f;
    r.pf[1][2] = 0.02f;
    r.rf[2][1] = 1.0f;
    r.delta_d[7] = 1;
    r.to[4] = 2;
    r.cal[1][2] = 0.375f;
    r.l2[22] = 0.0625;
    r.m_gf[3] = 0.5f;
    r.prmilk = 0.4f;
    r.costc = 1234.5f;
    r.Tprof = 250.5f;
    r.hd[0] = 0.25f;
    r.dmi[2][399] = 1.5f;
    std::string d = dump_of(r);
    for (const char* line :
         {"a1 =     1.5000\n", "\nadg[3] =      1.250\n", "\ncost[5] =      12.25\n", "\nl1[3] =    0.12500\n",
          "\nmilk =       8000\n", "\ntSCC[0] =   100000\n", "\nPM[2][1] =   0.5000\n", "\nvarmilk  = 0.100000\n",
          "\ndysff[1,0,2] =   0.2500\n", "\ndysf[1,3] =   0.5000\n", "\nPb[1][2][1] =     3.5000\n",
          "\nPc[0][1][0] =     2.0000\n", "\npf[1][2] = 0.020000\n", "\nrf[2][1] =    1.000\n",
          "\ndelta_d[7] =   1\n", "\nto[4] = 2\n", "\ncal[1][2] = 0.375000\n", "\nl2[22] = 0.062500\n",
          "\nm_gf[3] =    0.50000\n", "\nprmilk =    0.400\n", "\ncostc =    1234.50\n", "\nTprof = 250.500000\n",
          "\nhd[0] = 0.250000\n", "\ndmi[2][399] = 1.500000\n", "\nfeedcost = 1\n\nfewf[0] = ",
          "\ngene_flow = 1\n\ngstd = 2\n"})
        EXPECT_TRUE(has(d, line)) << line;
    // the cows' grid is written for group 0 only
    EXPECT_FALSE(has(d, "Pc[0][1][1]"));
    expect_line_forms(d);
    expect_table_order(lines_of(d));
}

TEST(DairyDump, PresenceTestsAndRangesOfTheRows)
{
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        std::function<void(Record&)> set;
        const char* part;
        bool written;
    } cases[] = {
        {"a negative cost is left out", [](Record& r) { r.cost[5] = -3.0f; }, "\ncost[5] = ", false},
        {"a negative housing cost is written", [](Record& r) { r.costh[5] = -3.0f; },
         "\ncosth[5] =    -3.0000\n", true},
        {"a tiny housing cost is not", [](Record& r) { r.costh[6] = -5e-7f; }, "\ncosth[6] = ", false},
        {"a negative price per head is written", [](Record& r) { r.pranim[8] = -2.0f; },
         "\npranim[8] =    -2.0000\n", true},
        {"a value at the limit is left out", [](Record& r) { r.adg[4] = 1e-6f; }, "\nadg[4] = ", false},
        {"just above it is written", [](Record& r) { r.adg[4] = 2e-6f; }, "\nadg[4] =      0.000\n", true},
        {"not a number fails the test", [nan](Record& r) { r.adg[5] = nan; }, "\nadg[5] = ", false},
        {"and prints where there is none", [nan](Record& r) { r.a2 = nan; }, "\na2 =        nan\n", true},
        {"the last cross-bred category", [](Record& r) { r.bw[70] = 40.0f; }, "\nbw[70] =    40.0000\n", true},
        {"pp has the lower limit", [](Record& r) { r.pp[30] = 5e-7f; }, "\npp[30] =     0.0000\n", true},
        {"pp starts at element 1", [](Record& r) { r.pp[0] = 1.0f; }, "\npp[0] = ", false},
        {"pp ends at CC", [](Record& r) { r.pp[47] = 1.0f; }, "\npp[47] = ", false},
        {"costi starts at element 0", [](Record& r) { r.costi[0] = 1.0f; }, "\ncosti[0] =     1.0000\n", true},
        {"neg starts at element 1", [](Record& r) { r.neg[0] = 1.0f; }, "\nneg[0] = ", false},
        {"discow starts at the first cow state", [](Record& r) { r.discow[24] = 1.0f; }, "\ndiscow[24] = ", false},
        {"discow of a cow state", [](Record& r) { r.discow[25] = 1.0f; }, "\ndiscow[25] =     1.0000\n", true},
        {"life of every cow state, zeros too", [](Record&) {}, "\nlife[25] =     0.0000\n", true},
        {"life up to CC", [](Record& r) { r.life[47] = 3.0f; }, "\nlife[46] =     0.0000\nl_inv = ", true},
        {"no life before the cow states", [](Record& r) { r.life[24] = 3.0f; }, "\nlife[24] = ", false},
        {"ddry where animals are, whatever its value",
         [](Record& r) { r.l1[5] = 0.5f; }, "\nddry[5] =     0.0000\n", true},
        {"no ddry where none are", [](Record& r) { r.ddry[6] = 2.0f; }, "\nddry[6] = ", false},
        {"ddry starts at element 3", [](Record& r) { r.l1[2] = 1.0f, r.ddry[2] = 1.0f; }, "\nddry[2] = ", false},
        {"qc starts at element 1", [](Record& r) { r.l1[1] = 1.0f; }, "\nqc[1] =     0.0000\n", true},
        {"no rfi2 of category 4", [](Record& r) { r.l1[4] = 1.0f, r.rfi2[4] = 1.0f; }, "\nrfi2[4] = ", false},
        {"rfi2 of a sold calf", [](Record& r) { r.l1[8] = 1.0f; }, "\nrfi2[8] =     0.0000\n", true},
        {"rfi2 of the cross-bred group", [](Record& r) { r.l1[49] = 1.0f; }, "\nrfi2[49] =     0.0000\n", true},
        {"dc2 of 8, 9, 10, CC+8, CC+9", [](Record&) {},
         "\ndc2[8] =     0.0000\ndc2[9] =     0.0000\ndc2[10] =     0.0000\ndc2[54] =     0.0000\n"
         "dc2[55] =     0.0000\ndccf", true},
        {"no dc2 of any other category", [](Record& r) { r.dc2[11] = 5.0f; }, "\ndc2[11] = ", false},
        {"nl only where present", [](Record& r) { r.nl[0] = 0.5f; }, "\nnl[0] =     0.5000\nNmc48a", true},
        {"per cycle, zeros too", [](Record&) {},
         "\ncp[0] =     0.0000\ncp[1] =     0.0000\ncp[2] =     0.0000\ncp[3] =     0.0000\ncpin[0][0]", true},
        {"cpin of every cycle but the last", [](Record&) {}, "\ncpin[3][0]", false},
        {"cpin of every cycle but the last, every insemination", [](Record&) {},
         "\ncpin[2][2] = 0.000000\ncpindys[0][0]", true},
        {"conh of the heifers' inseminations", [](Record&) {}, "\nconh[1] =     0.0000\ncost", true},
        {"thresholds and classes of fat", [](Record&) {},
         "\nthfat[0] =     0.0000\nthfat[1] =     0.0000\nthprot[0]", true},
        {"no payment, no lines", [](Record& r) { r.tha30[0] = 1.0f; }, "\ntha30[", false},
        {"classes of fat", [](Record&) {}, "\nprmilkf[2] =    0.000\nprmilkfp", true},
        {"SCC thresholds", [](Record&) {}, "\ntSCC[1] =        0\ntSCS[0]", true},
        {"SCC classes", [](Record&) {}, "\npSCC[2] =     0.0000\npsum", true},
        {"hd from class 0", [](Record& r) { r.hd[0] = 0.5f; }, "\nhd[0] = 0.500000\n", true},
        {"m_gf from class 1", [](Record& r) { r.m_gf[0] = 0.5f; }, "\nm_gf[0] = ", false},
        {"m_gf up to class 89", [](Record& r) { r.m_gf[89] = 0.5f; }, "\nm_gf[89] =    0.50000\n", true},
        {"a negative economic weight", [](Record& r) { r.ew_d[2] = -0.5f; }, "\new_d[2] =    -0.5000\n", true},
        {"a tiny economic weight", [](Record& r) { r.ew_d[3] = 5e-7f; }, "\new_d[3] = ", false},
        {"weights per gene-flow class", [](Record& r) { r.ewwd[3][89] = -0.5f; }, "\newwd[3][89] =    -0.5000\n", true},
        {"marginal value per calving", [](Record& r) { r.ewc[47][1] = 2.0f; }, "\newc[47][1] =     2.0000\n", true},
        {"trait status of the beef system", [](Record&) {},
         "\nto3[43] = 1\nto3[44] = 1\nto3[45] = 1\nto3[47] = 1\ntt[1]", true},
        {"flags 1 to 8", [](Record&) {}, "\nflag[8] = 0\nfpdi", true},
        {"p_tot 1 to 24", [](Record&) {}, "\np_tot[24] =     0.0000\npydry", true},
        {"zzlosc 1 to 20", [](Record&) {}, "\nzzlosc[19] = 0.000000\nzzlosc[20] = 0.000000\n", true},
        {"no zzlosc beyond 20", [](Record& r) { r.zzlosc[21] = 1.0f; }, "\nzzlosc[21]", false},
        {"milk305 of three lactations", [](Record&) {}, "\nmilk305[2] =     0.0000\nmilk305ave", true},
        {"l2 of every cow state", [](Record&) {}, "\nl2[1] = 0.000000\n", true},
        {"l2 up to TT", [](Record&) {}, "\nl2[22] = 0.000000\nL3", true},
        {"calving classes up to DD", [](Record&) {}, "\nvetdys[2] = 0.000000\nwat", true},
    };
    for (const Case& c : cases) {
        auto run = stand_in();
        c.set(run->r);
        EXPECT_EQ(has(dump_of(run->r), c.part), c.written) << c.what;
    }
}

TEST(DairyDump, LoopOrdersOfTheArrays)
{
    auto run = stand_in();
    Record& r = run->r;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            r.PM[i][j] = 0.25;
    r.PM[2][2] = 1e-7; // not above the limit
    r.PM[3][3] = 2e-7;
    r.PM[4][1] = 1.0; // beyond acm
    std::string d = dump_of(r);

    EXPECT_EQ(row_lines(d, "PM"), (std::vector<std::string>{"PM[1][1]", "PM[2][1]", "PM[3][1]", "PM[1][2]",
                                                              "PM[3][2]", "PM[1][3]", "PM[2][3]", "PM[3][3]"}));
    std::vector<std::string> cal = row_lines(d, "cal");
    ASSERT_EQ(cal.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(cal.begin(), cal.begin() + 4),
              (std::vector<std::string>{"cal[0][0]", "cal[1][0]", "cal[0][1]", "cal[1][1]"}));
    EXPECT_EQ(cal.back(), "cal[1][3]");
    std::vector<std::string> dysff = row_lines(d, "dysff");
    ASSERT_EQ(dysff.size(), 24u);
    EXPECT_EQ(std::vector<std::string>(dysff.begin(), dysff.begin() + 4),
              (std::vector<std::string>{"dysff[0,0,0]", "dysff[1,0,0]", "dysff[2,0,0]", "dysff[0,0,1]"}));
    EXPECT_EQ(dysff[12], "dysff[0,1,0]");
    std::vector<std::string> dysm = row_lines(d, "dysm");
    ASSERT_EQ(dysm.size(), 8u);
    EXPECT_EQ(dysm[1], "dysm[0,1]");
    EXPECT_EQ(dysm[4], "dysm[1,0]");
    // payment classes outer, the intercept, slope and reference value inner
    EXPECT_EQ(row_lines(d, "rf"), (std::vector<std::string>{"rf[0][0]", "rf[1][0]", "rf[2][0]", "rf[0][1]", "rf[1][1]",
                                                              "rf[2][1]", "rf[0][2]", "rf[1][2]", "rf[2][2]"}));
    EXPECT_EQ(row_lines(d, "rp").size(), 6u);
    EXPECT_TRUE(row_lines(d, "ra30").empty());
    std::vector<std::string> pb = row_lines(d, "Pb");
    ASSERT_EQ(pb.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(pb.begin(), pb.begin() + 3),
              (std::vector<std::string>{"Pb[0][0][0]", "Pb[0][0][1]", "Pb[0][1][0]"}));
    EXPECT_EQ(pb.back(), "Pb[1][2][1]");
    EXPECT_EQ(row_lines(d, "Prb").size(), 6u);
    EXPECT_EQ(row_lines(d, "pf"), (std::vector<std::string>{"pf[0][1]", "pf[1][1]", "pf[0][2]", "pf[1][2]"}));
    EXPECT_EQ(row_lines(d, "dmi").size(), 1200u);
    EXPECT_EQ(row_lines(d, "dmi")[400], "dmi[1][0]");
}

TEST(DairyDump, MarginalValuesInterleavedAndTheirDifferences)
{
    auto run = stand_in();
    Record& r = run->r;
    r.ew0[1][0] = 1.0f, r.ew[1][0] = 2.0f;
    r.ew0[1][1] = 3.0f, r.ew[1][1] = 0.0f;
    r.ew0[1][2] = 9.0f, r.ew[1][2] = 4.0f; // column 2 has no ew0 line
    r.ew0[2][0] = -1.0f, r.ew[2][0] = -5e-7f;
    r.ew[3][1] = -1.0f;
    r.ewdiff[1][0] = 0.0f;  // written: its ew is
    r.ewdiff[1][1] = 50.0f; // not written: its ew is not
    r.ewdiff[2][0] = 7.0f;
    r.ewdiff[3][1] = 1.5f;
    std::string d = dump_of(r);
    std::vector<std::string> ew;
    for (const std::string& l : lines_of(d))
        if (name_of(l) == "ew0" || name_of(l) == "ew")
            ew.push_back(l.substr(0, l.find(' ')));
    EXPECT_EQ(ew, (std::vector<std::string>{"ew0[1][0]", "ew[1][0]", "ew0[1][1]", "ew[1][2]", "ew0[2][0]",
                                            "ew[3][1]"}));
    EXPECT_TRUE(has(d, "\new[1][2] =     4.0000\n"));
    EXPECT_EQ(row_lines(d, "ewdiff"), (std::vector<std::string>{"ewdiff[1][0]", "ewdiff[3][1]"}));
    EXPECT_TRUE(has(d, "\newdiff[1][0] =     0.0000\n"));

    // a pure-bred run has no column 1 to tell of
    auto pure = stand_in(0);
    pure->r.ew[3][1] = -1.0f;
    pure->r.ewdiff[3][1] = 1.5f;
    EXPECT_TRUE(row_lines(dump_of(pure->r), "ewdiff").empty());
}

TEST(DairyDump, GeneticStandardDeviationsByOptionAndStatus)
{
    struct Case {
        int gstd;
        std::vector<std::string> direct, maternal;
    } cases[] = {
        {1, {}, {"gstd_m[2]", "gstd_m[3]"}},
        {2, {"gstd_d[1]", "gstd_d[3]"}, {"gstd_m[2]", "gstd_m[3]"}},
        {3, {"gstd_d[1]", "gstd_d[2]", "gstd_d[3]"}, {"gstd_m[2]", "gstd_m[3]"}},
    };
    for (const Case& c : cases) {
        auto run = stand_in();
        Record& r = run->r;
        r.gstd = c.gstd;
        for (int t = 1; t <= kalmi::traits::last_trait; ++t)
            r.to[t] = 1, r.tt[t] = 2, r.gstd_d[t] = 1.0f, r.gstd_m[t] = 1.0f;
        r.to[1] = 2, r.tt[1] = 0;
        r.to[2] = 2, r.tt[2] = 1;
        r.to[3] = 2, r.tt[3] = 2;
        r.gstd_d[1] = 0.0f; // the test is on the status, not the value
        std::string d = dump_of(r);
        EXPECT_EQ(row_lines(d, "gstd_d"), c.direct) << "gstd " << c.gstd;
        EXPECT_EQ(row_lines(d, "gstd_m"), c.maternal) << "gstd " << c.gstd;
        if (c.gstd > 1) {
            EXPECT_TRUE(has(d, "\ngstd_d[1] =     0.0000\n"));
        }
    }
}

TEST(DairyDump, ClawDisordersOnlyWhenModelledMastitisAlways)
{
    const char* claw_rows[] = {"dcdi", "ircdy", "pacd", "costacd", "costnacd", "labherdcd", "labvetcd", "prherdcd",
                               "prvetcd"};
    auto run = stand_in();
    Record& r = run->r;
    r.claw_inc = 0, r.mast_inc = 0;
    r.costacd = 5.0f, r.ircdy[0] = 0.2f;
    std::string without = dump_of(r);
    for (const char* row : claw_rows)
        EXPECT_TRUE(row_lines(without, row).empty()) << row;
    EXPECT_EQ(row_lines(without, "dmi").size(), 1200u);
    EXPECT_EQ(row_lines(without, "zzdmi").size(), 1200u);
    EXPECT_TRUE(has(without, "\ndmi[0][0] = 0.000000\n"));
    for (const char* row : {"costdrug", "labvet", "pricevet", "costvetcd", "losstcd", "ycdi"})
        EXPECT_EQ(row_lines(without, row).size(), 1u) << row;

    r.claw_inc = 1;
    std::string with = dump_of(r);
    for (const char* row : claw_rows)
        EXPECT_FALSE(row_lines(with, row).empty()) << row;
    EXPECT_EQ(row_lines(with, "dcdi").size(), 1200u);
    EXPECT_EQ(row_lines(with, "ircdy").size(), 4u);
    EXPECT_TRUE(has(with, "\ncostacd =     5.0000\n"));
}

TEST(DairyDump, PureBredRunWritesGroupZeroOnly)
{
    auto run = stand_in(0);
    Record& r = run->r;
    r.adg[46] = 1.0f, r.adg[49] = 1.0f; // the last pure-bred category and a cross-bred one
    r.l1[49] = 1.0f;
    r.ewc[5][1] = 1.0f;
    std::string d = dump_of(r);
    EXPECT_EQ(row_lines(d, "adg"), (std::vector<std::string>{"adg[46]"}));
    EXPECT_EQ(row_lines(d, "adgcf"), (std::vector<std::string>{"adgcf[0]"}));
    EXPECT_EQ(row_lines(d, "cast"), (std::vector<std::string>{"cast[0]"}));
    EXPECT_EQ(row_lines(d, "dc2"), (std::vector<std::string>{"dc2[8]", "dc2[9]", "dc2[10]"}));
    EXPECT_TRUE(row_lines(d, "rfi2").empty());
    EXPECT_TRUE(row_lines(d, "ewc").empty());
    EXPECT_EQ(row_lines(d, "cal").size(), 4u);
    EXPECT_EQ(row_lines(d, "dysff").size(), 12u);
    EXPECT_EQ(row_lines(d, "Pb").size(), 6u);
    EXPECT_EQ(row_lines(d, "Ph").back(), "Ph[1][2][0]");
    expect_line_forms(d);
}

TEST(DairyDump, BothDumpsShareTheirRowsAndForm)
{
    testutil::ScratchDir dir;
    InDir in(dir.path);
    auto run = stand_in();
    Record& r = run->r;
    // the base run: no extra milk yet, negative values left out
    r.evrun = 1;
    r.costmilkv[30] = -2.0f;
    r.l1[30] = 0.2f, r.adg[3] = 0.7f, r.Tprof = 300.0f;
    dump_table().dump(run->r, "CHECKDhelp");
    ASSERT_TRUE(testutil::file_exists("CHECKDhelp"));
    EXPECT_FALSE(testutil::file_exists("CHECKD"));
    // the end of the run: the last pass changed the values
    r.evrun = kalmi::machine_end();
    r.costmilkv[30] = 4.0f, r.dmilksum[30] = 10.0f;
    r.adg[3] = 0.75f, r.Tprof = 310.0f;
    dump_table().dump(run->r, "CHECKD");
    std::string help = testutil::read_file("CHECKDhelp"), end = testutil::read_file("CHECKD");
    EXPECT_EQ(files_in(dir.path), (std::vector<std::string>{"CHECKD", "CHECKDhelp"}));

    for (const std::string* d : {&help, &end}) {
        expect_line_forms(*d);
        expect_table_order(lines_of(*d));
    }
    EXPECT_TRUE(row_lines(help, "costmilkv").empty());
    EXPECT_TRUE(row_lines(help, "dmilksum").empty());
    EXPECT_TRUE(has(end, "\ncostmilkv[30] =     4.0000\n"));
    EXPECT_TRUE(has(end, "\ndmilksum[30] =    10.0000\n"));
    std::vector<std::string> names = row_names_in(end);
    std::erase(names, "costmilkv");
    std::erase(names, "dmilksum");
    EXPECT_EQ(row_names_in(help), names);
    EXPECT_TRUE(has(help, "\nTprof = 300.000000\n"));
    EXPECT_TRUE(has(end, "\nTprof = 310.000000\n"));
    EXPECT_EQ(end, dump_of(r));
}

TEST(DairyDump, TheCallerNamesTheFileAndAnOlderDumpIsReplacedWhole)
{
    testutil::ScratchDir dir;
    InDir in(dir.path);
    auto run = stand_in();
    // the file is the caller's choice, whatever the run counter says
    run->r.evrun = 7;
    dump_table().dump(run->r, "CHECKD");
    EXPECT_EQ(files_in(dir.path), (std::vector<std::string>{"CHECKD"}));
    EXPECT_EQ(testutil::read_file("CHECKD"), dump_of(run->r));

    // an older dump is replaced; a file that has the name of the work file is kept
    testutil::write_file("CHECKD", "old\n");
    testutil::write_file("CHECKD.0.tmp", "the user's own\n");
    run->r.evrun = kalmi::machine_end();
    run->r.Trev = 5.0f;
    dump_table().dump(run->r, "CHECKD");
    EXPECT_EQ(testutil::read_file("CHECKD"), dump_of(run->r));
    EXPECT_EQ(testutil::read_file("CHECKD.0.tmp"), "the user's own\n");
    EXPECT_EQ(files_in(dir.path), (std::vector<std::string>{"CHECKD", "CHECKD.0.tmp"}));
}

TEST(DairyDump, ADumpThatCannotBeWrittenStopsAndLeavesNoPart)
{
    testutil::ScratchDir dir;
    InDir in(dir.path);
    auto run = stand_in();
    run->r.evrun = kalmi::machine_end();

    // CHECKD cannot take the place of a directory of that name
    fs::create_directories("CHECKD/inside");
    testing::internal::CaptureStdout();
    EXPECT_THROW(dump_table().dump(run->r, "CHECKD"), common::Stop);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nError: the file CHECKD cannot be created (Is a directory).\n");
    EXPECT_EQ(files_in(dir.path), (std::vector<std::string>{"CHECKD"}));
    EXPECT_TRUE(fs::is_directory("CHECKD/inside"));

    // a working directory that is gone takes no file at all
    fs::create_directory("gone");
    {
        InDir gone("gone");
        fs::remove(fs::path(dir.path) / "gone");
        run->r.evrun = 1;
        testing::internal::CaptureStdout();
        EXPECT_THROW(dump_table().dump(run->r, "CHECKDhelp"), common::Stop);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nError: the file CHECKDhelp cannot be created.\n");
    }
    EXPECT_EQ(files_in(dir.path), (std::vector<std::string>{"CHECKD"}));
}

// In the checked build a value of the dump that is not a number breaks an
// invariant, in a row printed only above a threshold too, which leaves it out.
TEST(DairyDump, AValueThatIsNoNumberBreaksTheCheckedBuildWhereTheDumpLeavesItOut)
{
    if (!common::check_invariants)
        GTEST_SKIP() << "only the checked build checks the dumped values";
    testutil::ScratchDir dir;
    InDir in(dir.path);
    auto run = stand_in();
    run->r.evrun = kalmi::machine_end();
    run->r.adg[5] = std::nanf("");
    EXPECT_FALSE(has(dump_of(run->r), "adg[5]"));
    EXPECT_DEATH(dump_table().dump(run->r, "CHECKD"),
                 "Invariant broken: the dump CHECKD holds adg\\[5\\]\\[0\\]\\[0\\], which is not a finite number");
}

namespace {

// The stop of the sign check on the record of run with the probe in place of
// the values: the message, or "" where it does not stop.
template <class Probe> std::string sign_stop(const Run& run, int trait, Probe probe)
{
    testing::internal::CaptureStdout();
    try {
        dump_table().require_signs(run.r, trait, probe);
    } catch (const common::Stop& s) {
        const std::string console = testing::internal::GetCapturedStdout();
        EXPECT_EQ(console, s.why);
        return s.why;
    }
    testing::internal::GetCapturedStdout();
    return "";
}

// A probe that gives -1 for the first element of the named row that the check
// walks, and keeps it in first.
struct FirstElement {
    std::string row;
    std::string* first;
    double operator()(const common::DumpRow<Record>& at_row, std::array<int, 3> at, double v) const
    {
        if (at_row.name != row || !(first->empty() || *first == common::dump_element(at_row.form, at_row.name, at)))
            return v;
        *first = common::dump_element(at_row.form, at_row.name, at);
        return -1.0;
    }
};

} // namespace

// Every row of the table, each with -1 for the first element the check walks:
// a row of a kind that cannot be below 0 stops naming the element, its kind
// and the pass, one of a signed kind passes; and every kind has its rows.
TEST(DairyDump, TheSignCheckStopsOnAValueBelowZeroOfEveryKindThatCannotBe)
{
    auto run = stand_in();
    ASSERT_EQ(sign_stop(*run, 0, [](const common::DumpRow<Record>&, std::array<int, 3>, double v) { return v; }), "");
    std::map<int, int> stops, passes;
    dump_table().for_each_row([&](const common::DumpRow<Record>& row) {
        SCOPED_TRACE(row.name);
        EXPECT_GT(row.kind, common::dump_codes::K_NONE);
        EXPECT_LE(row.kind, common::dump_codes::K_ECHO);
        if (!row.real && !row.whole)
            return;
        // the first row of its kind in a pass too, the others in the base run
        const bool in_pass = stops[row.kind] + passes[row.kind] == 0;
        std::string first;
        const std::string message = sign_stop(*run, in_pass ? 13 : 0, FirstElement{row.name, &first});
        if (common::dump_kind_signed(row.kind)) {
            EXPECT_EQ(message, "");
            ++passes[row.kind];
            return;
        }
        if (first.empty()) // no element in this herd (a range it leaves empty)
            return;
        ++stops[row.kind];
        EXPECT_EQ(message.rfind("\nError: " + first + " ", 0), 0u) << message;
        EXPECT_TRUE(has(message, " is -1 " +
                                     std::string(in_pass ? "in the pass of trait 13, not in the base run"
                                                         : "in the base run") +
                                     ", but it is " + common::dump_kind_words(row.kind) + ", which cannot be below 0."))
            << message;
    });
    for (int kind = common::dump_codes::K_DAYS; kind <= common::dump_codes::K_ECHO; ++kind)
        EXPECT_GT(common::dump_kind_signed(kind) ? passes[kind] : stops[kind], 0)
            << "no row of the kind " << common::dump_kind_words(kind);
}

// A category row's element in words, pure-bred and cross-bred (category k of
// group 1 at CC + k), and the whole message; a row printed only above its
// limit is walked where its value leaves it out of the dump.
TEST(DairyDump, TheSignCheckNamesTheCategoryOfItsElement)
{
    auto run = stand_in();
    const auto minus_one_at = [](const char* row, int e) {
        return [row, e](const common::DumpRow<Record>& r, std::array<int, 3> at, double v) {
            return std::string(r.name) == row && at[0] == e ? -1.0 : v;
        };
    };
    const std::string rest =
        "  Some input is out of proportion to the others (a weight, a daily gain, an age, a length of a\n"
        "  stretch, a share past its whole), or the program forms it wrongly from sound inputs.\n"
        "  Check the input parameters and restart the program; where they are within proportion,\n"
        "  report the input files with this message.\n";
    EXPECT_EQ(sign_stop(*run, 0, minus_one_at("d", 22)),
              "\nError: d[22] (category 22, heifers calving for the first time, pure-bred) is -1 in the base run, "
              "but it is a number of days, which cannot be below 0.\n" + rest);
    EXPECT_EQ(sign_stop(*run, 12, minus_one_at("ne", 46 + 22)),
              "\nError: ne[68] (element 68: category 22, heifers calving for the first time, cross-bred) is -1 in "
              "the pass of trait 12, not in the base run, but it is a requirement, which cannot be below 0.\n" + rest);
    EXPECT_EQ(sign_stop(*run, 0, minus_one_at("dc2", 46 + 9)),
              "\nError: dc2[55] (element 55: category 9, male calves sold, cross-bred) is -1 in the base run, but it "
              "is a number of days, which cannot be below 0.\n" + rest);
    // a cow state is of group 0 alone; the totals over the groups name the category alone
    EXPECT_TRUE(has(sign_stop(*run, 0, minus_one_at("dl", 30)), "dl[30] (category 30, cows of cycle 1, "));
    EXPECT_TRUE(has(sign_stop(*run, 0, minus_one_at("p_tot", 8)), "p_tot[8] (category 8, female calves sold) is -1"));
    // a per-group row has no category
    EXPECT_TRUE(has(sign_stop(*run, 0, minus_one_at("agesf", 1)), "\nError: agesf[1] is -1 in the base run, but it is an age"));
    // a pure-bred herd names no group
    auto pure = stand_in(0);
    EXPECT_TRUE(has(sign_stop(*pure, 0, minus_one_at("ww", 22)),
                    "\nError: ww[22] (category 22, heifers calving for the first time) is -1 in the base run"));
    // the dump leaves the element out (T_ABOVE), the check does not
    run->r.ne[68] = -5.0f;
    EXPECT_FALSE(has(dump_of(run->r), "ne[68]"));
    EXPECT_TRUE(has(sign_stop(*run, 0, [](const common::DumpRow<Record>&, std::array<int, 3>, double v) { return v; }),
                    "\nError: ne[68] (element 68: category 22, heifers calving for the first time, cross-bred) is -5 "));
}

// Where the pass holds a negative share of cows, which its warning names, the
// animals it counts may be below 0 with it; every other kind is held still.
TEST(DairyDump, ANegativeShareOfCowsLeavesTheAnimalsToItsWarning)
{
    auto run = stand_in();
    run->r.pp[30] = -0.2f;
    run->r.l1[30] = -0.05f;
    EXPECT_EQ(sign_stop(*run, 0, [](const common::DumpRow<Record>&, std::array<int, 3>, double v) { return v; }), "");
    run->r.ne[30] = -1.0f;
    EXPECT_TRUE(has(sign_stop(*run, 0, [](const common::DumpRow<Record>&, std::array<int, 3>, double v) { return v; }),
                    "\nError: ne[30] (category 30, cows of cycle 1, "));
    // the share within rounding of 0 is no negative share
    run->r.ne[30] = 0.0f;
    run->r.pp[30] = -1e-7f;
    EXPECT_TRUE(has(sign_stop(*run, 0, [](const common::DumpRow<Record>&, std::array<int, 3>, double v) { return v; }),
                    "\nError: l1[30] (category 30, cows of cycle 1, "));
}
