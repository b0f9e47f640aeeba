// The carcass grid files and the gene-flow file of the dairy program: grids
// read or skipped by the fattening flags, the cross-bred grid file and when it
// is read, the sizes of the gene-flow classes with their limits, and the four
// path rows of the gene-flow matrix with their single-precision sum check.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "dairy/input_engine.h"
#include "input_fixture.h"

using dairytest::fmt;
using dairytest::heading;
using dairytest::item;
using testutil::by_table;
using testutil::write_file;

namespace {

// A 2 x 3 grid item whose cells are base + row + column / 10.
std::string grid_item(double base, const std::string& desc)
{
    std::string s;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j)
            s += fmt("%.1f ", base + i + j / 10.0);
        s += "\n";
    }
    return s + "\"" + desc + "\" \"per cent\"\n";
}

// The echo expected for the item that grid_item writes with the same base and desc. Each cell
// comes from the same formula but goes through float, the type the record's grids are compared in,
// and is printed nine wide with three decimals. Base 20 gives 20.000, 20.100 and 20.200 in the
// first row and 21.000, 21.100 and 21.200 in the second.
std::string grid_echo(double base, const std::string& desc)
{
    std::string s = "\n" + desc + "    (per cent):\n";
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j)
            s += fmt("%9.3f", static_cast<float>(base + i + j / 10.0));
        s += "\n";
    }
    return s;
}

// The place of the item called name in a file's table, as text.
std::string at(const kalmi::Items& items, const char* name) { return std::to_string(testutil::place(items, name)); }


// The eight bases lie ten apart while the cells of one grid span only 1.2, so a value identifies
// its grid and its cell: 21.2 can only be row 1, column 2 of the heifers. Keep that distance when
// adding a grid, or a value stored in the wrong place could go unnoticed.
std::string file24()
{
    return by_table("/* grids of the pure-bred animals */\n", kalmi::input24,
                    {{"Pb", grid_item(10, "Bulls")},
                     {"Ph", grid_item(20, "Heifers")},
                     {"Pcs", grid_item(30, "Castrates")},
                     {"Pc", grid_item(40, "Cows")},
                     {"Prb", grid_item(50, "Price bulls")},
                     {"Prh", grid_item(60, "Price heifers")},
                     {"Prcs", grid_item(70, "Price castrates")},
                     {"Prc", grid_item(80, "Price cows")}});
}

// The cross-bred test relies on the order and bases used here: grid number g (0 bulls, 1 heifers,
// 2 castrates) starts at 50 + 10 * g.
std::string file25()
{
    // shares of the carcasses in per cent, so at most 100
    return by_table("/* cross-bred grids */\n", kalmi::input25,
                    {{"Pb", grid_item(50, "X bulls")}, {"Ph", grid_item(60, "X heifers")},
                     {"Pcs", grid_item(70, "X castrates")}});
}

using Grids = dairytest::DairyFiles;

TEST_F(Grids, GridsOfFattenedAnimalsAreReadRowByRowAndTheOthersLeaveNoTrace)
{
    // p1 and p2 must match the 2 x 3 cells written by grid_item, because the reader takes the
    // number of values it needs from them.
    r.p1 = 2;
    r.p2 = 3;
    // The heading is expected to carry the number after this one, here 8.
    r.nsect = 7;
    // No bulls or castrates fattened in either group: bull and castrate grids are skipped.
    write_file("INPUT24.TXT", file24());
    ASSERT_FALSE(stops(kalmi::read_input24)) << console;
    EXPECT_EQ(console, "Reading data from INPUT24.TXT\n");
    // Heifer and cow grids and their prices are expected although no fattening flag is set; only
    // the bull and castrate grids depend on the flags.
    EXPECT_EQ(results(), heading(8, 24) + grid_echo(20, "Heifers") + grid_echo(40, "Cows") +
                             grid_echo(60, "Price heifers") + grid_echo(80, "Price cows") + "\n\n");
    // The last index is the group, 0 for pure-bred and 1 for cross-bred. The value is 20 + 1 + 2 /
    // 10, and this file must leave the cross-bred half at zero.
    EXPECT_EQ(r.Ph[1][2][0], 21.2f);
    EXPECT_EQ(r.Ph[1][2][1], 0.0f);
    EXPECT_EQ(r.Pc[0][1][0], 40.1f);
    EXPECT_EQ(r.Prc[1][0], 81.0f);
    // A skipped grid must leave the record as it was, not only be missing from the echo.
    EXPECT_EQ(r.Pb[0][0][0], 0.0f);
    EXPECT_EQ(r.Prb[0][0], 0.0f);

    // Bulls fattened only in the cross-bred group, castrates only in the pure-bred one:
    // the pure-bred bull grid stays out, the shared bull price grid is read.
    reset();
    // The options are set again after the reset, but the file is not written again: the same
    // INPUT24.TXT is read a second time under other flags.
    r.p1 = 2;
    r.p2 = 3;
    r.nsect = 7;
    r.cb = 1;
    r.pbf[1] = 1;
    r.cast[0] = 1;
    ASSERT_FALSE(stops(kalmi::read_input24)) << console;
    // Only the pure-bred bull grid is missing now. A price grid has no group index, so one
    // fattened group is enough for it to be needed, while a carcass grid of this file follows the
    // flag of the pure-bred group alone.
    EXPECT_EQ(results(), heading(8, 24) + grid_echo(20, "Heifers") + grid_echo(30, "Castrates") +
                             grid_echo(40, "Cows") + grid_echo(50, "Price bulls") + grid_echo(60, "Price heifers") +
                             grid_echo(70, "Price castrates") + grid_echo(80, "Price cows") + "\n\n");
    EXPECT_EQ(r.Pcs[1][0][0], 31.0f);
    EXPECT_EQ(r.Prb[1][1], 51.1f);
    EXPECT_EQ(r.Pb[1][1][0], 0.0f);
}

// Each case must agree on three points: whether the file is opened at all, which grids are echoed,
// and that the values land in group 1 of the record and not in group 0.
TEST_F(Grids, CrossBredGridsAreReadWhenCrossBredAnimalsAreFattenedOrGoToTheBeefSystem)
{
    struct Case {
        int cb, pbf1, pff1, cast1, utifemcr;
        std::vector<int> read; // grids of the file read, 0 bulls, 1 heifers, 2 castrates; empty: file not read
    };
    // The first two cases differ only in cb and both leave the file unread: cross-breeding alone
    // is not enough. In the sixth case the castrates are read for their own flag and the heifers
    // only because utifemcr is 3.
    const Case cases[] = {
        {0, 0, 0, 0, 1, {}},
        {1, 0, 0, 0, 1, {}},
        {1, 1, 0, 0, 1, {0}},
        {1, 0, 1, 0, 2, {1}},
        {1, 1, 1, 1, 2, {0, 1, 2}},
        {1, 0, 0, 1, 3, {1, 2}},
        // no cross-bred animal fattened, but the heifers go to the beef system: those
        // culled before mating are slaughtered and priced with the heifer grid
        {1, 0, 0, 0, 3, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cb << c.pbf1 << c.pff1 << c.cast1 << c.utifemcr);
        reset();
        r.p1 = 2;
        r.p2 = 3;
        r.nsect = 8;
        r.cb = c.cb;
        r.pbf[1] = c.pbf1;
        r.pff[1] = c.pff1;
        r.cast[1] = c.cast1;
        // paf[1] is derived from the three fattening flags so that the options of a case cannot
        // contradict each other. A case with paf[1] at 0 and utifemcr at 3 still expects the
        // heifer grid.
        r.paf[1] = c.pbf1 || c.pff1 || c.cast1;
        r.utifemcr = c.utifemcr;
        // The file is written for every case, also where it must not be read, so an empty console
        // there is due to the options and not to an absent file.
        write_file("INPUT25.TXT", file25());
        ASSERT_FALSE(stops([](kalmi::Run& run) { dairytest::read_under_options(run, {kalmi::read_input25}); }))
            << console;
        // An unread file must leave no trace: no console line, no heading, and no section number
        // used up, so nsect stays at 8.
        if (c.read.empty()) {
            EXPECT_EQ(console, "");
            EXPECT_EQ(results(), "");
            EXPECT_EQ(r.nsect, 8);
            continue;
        }
        const char* names[] = {"X bulls", "X heifers", "X castrates"};
        std::string expect = heading(9, 25);
        // The grid number gives both name and base: g = 1 stands for "X heifers" with base 60, as
        // in file25.
        for (int g : c.read)
            expect += grid_echo(50 + 10 * g, names[g]);
        EXPECT_EQ(console, "Reading data from INPUT25.TXT\n");
        EXPECT_EQ(results(), expect + "\n\n");
        // The heifer cell is 60 + 1 + 1 / 10 when the grid was read, for either of its two
        // reasons, and zero otherwise.
        EXPECT_EQ(r.Ph[1][1][1], c.pff1 || c.utifemcr == 3 ? 61.1f : 0.0f);
        EXPECT_EQ(r.Pb[1][1][1], c.pbf1 ? 51.1f : 0.0f);
        EXPECT_EQ(r.Ph[1][1][0], 0.0f) << "the pure-bred grid is not touched";
    }
}

// ---- INPUT27.TXT ----

std::string shares(const std::vector<double>& v)
{
    std::string s;
    // Sixteen significant digits print 0.3 as "0.3"; seventeen would give 0.29999999999999999.
    // Tests below search the file text for "0.3 0.2" and "0.1 0.4" and compare the matrix with
    // double literals, so both depend on this format.
    for (double x : v)
        s += fmt("%.16g ", x);
    return s;
}

std::string path_item(const std::vector<double>& v, const std::string& desc)
{
    return shares(v) + "\n\"" + desc + "\" \"share\"\n";
}

// Unlike a grid, a path is echoed on the line of its heading and has no line end of its own. The
// line end comes from the item that follows, or from the closing blank lines of the section.
std::string path_echo(const std::vector<double>& v, const std::string& desc)
{
    std::string s = "\n" + desc + "    (share):";
    for (double x : v)
        s += fmt("%7.4f", x);
    return s;
}

std::string int_echo(const std::string& desc, const std::string& unit, int v)
{
    return "\n" + desc + "    (" + unit + "):  " + std::to_string(v) + " ";
}

// The content of a gene-flow file that a test can alter before it is written. The defaults are
// consistent: ss and sd hold acsd values, ds holds acdd, bs holds acsb, and each path sums to 0.5.
// Nothing here enforces that, so a test that changes a class count and expects the paths to be
// read must resize the vectors as well.
struct Gene {
    int acsd = 2, acdd = 3, acsb = 2, acdc = 3, n_sac = 1;
    // Kept as text so that a test decides the exact characters in the file, which the messages
    // quote back, as with "1000.5" or "-1".
    std::string l_inv = "10.5";
    std::vector<double> ss = {0.3, 0.2}, sd = {0.1, 0.4}, ds = {0.25, 0.15, 0.1}, bs = {0.35, 0.15};
    // When false, the text ends after the path from dams to sires, which a pure-bred run must
    // accept.
    bool with_path4 = true;
    std::map<std::string, std::string> raw; // the values of an item by name, written as they stand

    std::string text() const
    {
        // A raw entry replaces the value of one of the six single-valued items, and the
        // description and unit are still added around it. The paths do not pass through here, so a
        // raw entry under a path's name has no effect.
        auto value = [&](const char* name, const std::string& v) {
            auto k = raw.find(name);
            return k != raw.end() ? k->second : v;
        };
        return by_table("/* gene flow */\n", kalmi::input27,
                        {{"acsd", item(value("acsd", std::to_string(acsd)), "Sire classes", "classes")},
                         {"acdd", item(value("acdd", std::to_string(acdd)), "Dam classes", "classes")},
                         {"acsb", item(value("acsb", std::to_string(acsb)), "Beef sire classes", "classes")},
                         {"acdc", item(value("acdc", std::to_string(acdc)), "Cross dam classes", "classes")},
                         {"n_sac", item(value("n_sac", std::to_string(n_sac)), "Start class", "class")},
                         {"l_inv", item(value("l_inv", l_inv), "Investment", "years")},
                         {"PM: sires to sires", path_item(ss, "Sires to sires")},
                         {"PM: sires to dams", path_item(sd, "Sires to dams")},
                         {"PM: dams to sires", path_item(ds, "Dams to sires")},
                         {"PM: beef sires to cross-bred progeny", path_item(bs, "Beef sires to cross")}},
                        with_path4 ? nullptr : "PM: dams to sires");
    }
};

// "item N " of the gene-flow file's item called name.
std::string in27(const char* name) { return "item " + at(kalmi::input27, name) + " "; }

TEST_F(Grids, PureBredHerdReadsThreePathsAndTheFileMayEndAfterThem)
{
    r.cb = 0;
    r.ewopt = 0;
    r.LL = 2;
    r.nsect = 9;
    Gene g;
    // The text still holds the beef sire and cross-bred dam classes. A pure-bred run has to step
    // over both without echoing or storing them, which is why acsb and acdc are expected to stay 0
    // below.
    g.with_path4 = false;
    write_file("INPUT27.TXT", g.text());
    ASSERT_FALSE(stops(kalmi::read_input27)) << console;
    EXPECT_EQ(console, "Reading data from INPUT27.TXT\n");
    EXPECT_EQ(results(), heading(10, 27) + int_echo("Sire classes", "classes", 2) +
                             int_echo("Dam classes", "classes", 3) + int_echo("Start class", "class", 1) +
                             "\nInvestment    (years):     10.5000 " + path_echo(g.ss, "Sires to sires") +
                             path_echo(g.sd, "Sires to dams") + path_echo(g.ds, "Dams to sires") + "\n\n");
    EXPECT_EQ(r.acsb, 0);
    EXPECT_EQ(r.acdc, 0);
    EXPECT_EQ(r.l_inv, 10.5f);
    // dams are classes 1..3, sires 4..5: paths 1 and 3 share row 4, path 2 is row 1
    EXPECT_EQ(r.PM[4][4], 0.3);
    EXPECT_EQ(r.PM[4][5], 0.2);
    EXPECT_EQ(r.PM[1][4], 0.1);
    EXPECT_EQ(r.PM[1][5], 0.4);
    // Path 3 fills the dam columns 1 to 3 of row 4, whose sire columns 4 and 5 hold path 1.
    // Classes are counted from 1, so column 3 takes the last of the three shares.
    EXPECT_EQ(r.PM[4][1], 0.25);
    EXPECT_EQ(r.PM[4][3], 0.1);
    // Each path sums to 0.5, so three paths give 1.5. A share written to a second place, or a
    // leftover value, would raise the total even where no single cell is checked.
    double total = 0;
    for (auto& row : r.PM)
        for (double v : row)
            total += v;
    EXPECT_DOUBLE_EQ(total, 1.5) << "nothing but the three paths";
}

TEST_F(Grids, CrossBredPathGoesToTheClassAfterTheDairySires)
{
    struct Case {
        int utifemcr, ewopt, gene_flow;
        bool acdc_read;
    };
    // Both runs read the same file text. Only the second, with utifemcr 3, may echo and store the
    // cross-bred dam classes; in the first, acdc must remain 0 although the file gives 3.
    for (Case c : {Case{1, 1, 3, false}, Case{3, 2, 1, true}}) {
        SCOPED_TRACE(c.utifemcr);
        reset();
        r.cb = 1;
        r.utifemcr = c.utifemcr;
        r.ewopt = c.ewopt;
        r.gene_flow = c.gene_flow;
        r.LL = 3;
        r.nsect = 9;
        // Stale values from an earlier use of the record are cleared with the matrix.
        r.PM[50][50] = 7;
        Gene g;
        write_file("INPUT27.TXT", g.text());
        ASSERT_FALSE(stops(kalmi::read_input27)) << console;
        std::string expect = heading(10, 27) + int_echo("Sire classes", "classes", 2) +
                             int_echo("Dam classes", "classes", 3) + int_echo("Beef sire classes", "classes", 2) +
                             (c.acdc_read ? int_echo("Cross dam classes", "classes", 3) : "") +
                             int_echo("Start class", "class", 1) + "\nInvestment    (years):     10.5000 " +
                             path_echo(g.ss, "Sires to sires") + path_echo(g.sd, "Sires to dams") +
                             path_echo(g.ds, "Dams to sires") + path_echo(g.bs, "Beef sires to cross") + "\n\n";
        EXPECT_EQ(results(), expect);
        EXPECT_EQ(r.acdc, c.acdc_read ? 3 : 0);
        // beef sires 1..2, dams 3..5, dairy sires 6..7, then the class after them: 8
        EXPECT_EQ(r.PM[6][6], 0.3);
        // Path 2 uses the row of the first dam class, which is acsb + 1 = 3, and the columns of
        // the dairy sires. Column 7 is the second of them.
        EXPECT_EQ(r.PM[3][7], 0.4);
        EXPECT_EQ(r.PM[6][5], 0.1);
        // Row 8 is 2 beef sire, 3 dam and 2 dairy sire classes plus one. The columns are those of
        // the beef sires, which come first, so path 4 starts in column 1.
        EXPECT_EQ(r.PM[8][1], 0.35);
        EXPECT_EQ(r.PM[8][2], 0.15);
        EXPECT_EQ(r.PM[50][50], 0.0);
    }
}

// The path sum is kept in single precision, each value added in double.
float single_sum(const std::vector<double>& v)
{
    float s = 0.0f;
    // Rounding after every addition makes the result depend on the order and on each partial sum.
    // Adding everything in double and rounding once can end on the other side of a bound.
    for (double x : v)
        s = static_cast<float>(static_cast<double>(s) + x);
    return s;
}

// Every set of shares is tried on each of the four paths in turn while the other three stay valid,
// so a stop can only come from the path under test.
TEST_F(Grids, PathSumIsTestedInSinglePrecisionAgainstItsBounds)
{
    struct Case {
        std::vector<double> shares;
        bool passes;
    };
    // Each of the eight-value sets sums to 0.50001 in decimal; only the first one
    // stays within the bounds once summed in single precision.
    const std::vector<double> low = {0.06, 0.004, 0.05, 0.008, 0.1, 0.02, 0.19, 0.06801};
    // The first seven values add up to exactly 0.4375. The last addition lands on 0.50001, and the
    // nearest float is about 0.5000100136, just above the bound. Floats here lie about 0.00000006
    // apart, so the roundings along the way are enough to keep the other set below it.
    const std::vector<double> high = {0.0625, 0.0625, 0.0625, 0.0625, 0.0625, 0.0625, 0.0625, 0.06251};
    // The lower bound behaves the same way: 0.25 and 0.24999 give 0.49999 in decimal, but the
    // nearest float is about 0.49998999, so the set fails. A zero between two shares is allowed.
    const Case cases[] = {
        {low, true},
        {high, false},
        {{0.25, 0.25}, true},
        {{0.25, 0.24999}, false},
        {{0.2, 0.1, 0.1, 0.05, 0.03, 0.01, 0.005, 0.005}, true},
        {{0.5, 0.5}, false},
        {{0.25, 0.0, 0.25}, true},
    };
    for (const Case& c : cases) {
        double decimal = 0;
        for (double x : c.shares)
            decimal += x;
        SCOPED_TRACE(testing::Message() << "decimal sum " << decimal);
        // The float is widened to double before it is compared, so the bounds themselves are not
        // rounded. With bounds rounded to float, sums lying right on a bound would be judged
        // differently.
        double s = single_sum(c.shares);
        // the cases are chosen on the single-precision sum, not the decimal one
        ASSERT_EQ(s >= 0.49999 && s <= 0.50001, c.passes) << s;
        for (int path = 1; path <= 4; ++path) {
            reset();
            r.cb = 1;
            r.utifemcr = 1;
            r.ewopt = 2;
            r.LL = 3;
            r.nsect = 9;
            Gene g;
            g.acsd = g.acsb = static_cast<int>(c.shares.size());
            // The dam classes outnumber the sire classes by three, so the path from dams to sires
            // has a length of its own: two shares give 2 sire and 5 dam classes.
            g.acdd = static_cast<int>(c.shares.size()) + 3;
            // The paths not under test get equal shares that sum to 0.5, for example 8 times
            // 0.0625.
            g.ss = g.sd = g.bs = std::vector<double>(g.acsd, 0.5 / g.acsd);
            g.ds = std::vector<double>(g.acdd, 0.5 / g.acdd);
            // The order must be that of the paths in the file, since path - 1 also indexes the
            // words and descriptions of the expected message.
            std::vector<double>* moved[] = {&g.ss, &g.sd, &g.ds, &g.bs};
            *moved[path - 1] = c.shares;
            // The shares under test now stand in the path from dams to sires, so the number of dam
            // classes has to shrink to their count, or the file would announce three values more
            // than it holds.
            if (path == 3)
                g.acdd = static_cast<int>(c.shares.size());
            // Keeps LL within the number of dam classes: two shares on path 3 leave acdd at 2, and
            // LL drops from 3 to 2.
            if (g.acdd < r.LL)
                r.LL = g.acdd;
            write_file("INPUT27.TXT", g.text());
            bool stopped = stops(kalmi::read_input27);
            EXPECT_EQ(stopped, !c.passes) << "path " << path << ": " << console;
            if (stopped) {
                const char* words[] = {"sires to sires ", "sires to dams ", "dams to sires ",
                                       "beef sires to crossbred progeny "};
                // The text opens with the console line that announces the file, so comparing it as
                // a prefix also proves that nothing was printed before it.
                const std::string system = "Reading data from INPUT27.TXT\n\n\n\nSomething is going wrong. The "
                                           "proportions of genes for the path\n" +
                                           std::string(words[path - 1]) +
                                           "do not sum to 0.5.\nCorrect the error in INPUT27.TXT and restart the "
                                           "program.\n\n\n";
                // the system's text, then the line naming the path's item with its values
                const char* descs[] = {"Sires to sires", "Sires to dams", "Dams to sires", "Beef sires to cross"};
                EXPECT_EQ(console.substr(0, system.size()), system);
                // The six single-valued items come first in the file, so path 1 is item 7 and path
                // 4 is item 10. Only the start of this line is compared; the list of values after
                // it is left open.
                EXPECT_EQ(console.substr(system.size()).rfind("The values read in INPUT27.TXT, item " +
                                                                  std::to_string(6 + path) + " \"" + descs[path - 1],
                                                              0),
                          0u)
                    << console;
                // the failing path's description is not echoed
                std::string res = results();
                EXPECT_EQ(res.find(descs[path - 1]), std::string::npos);
                // The path before the failing one must already be echoed: each path is checked and
                // echoed in turn, not after all four have been read. Path 1 has no predecessor to
                // look for.
                if (path > 1) {
                    EXPECT_NE(res.find(descs[path - 2]), std::string::npos);
                }
            }
        }
    }
}

TEST_F(Grids, NotANumberInAPathIsRefusedAsItIsRead)
{
    r.LL = 3;
    Gene g;
    g.with_path4 = false;
    std::string text = g.text();
    // The first match is the path from sires to sires, and only its first share changes. The
    // refusal has to come while reading, because comparisons with NaN are false and a check of the
    // form "below the lower or above the upper bound" would let such a sum through.
    text.replace(text.find("0.3 0.2"), 7, "nan 0.2");
    write_file("INPUT27.TXT", text);
    EXPECT_TRUE(stops(kalmi::read_input27));
    EXPECT_NE(console.find("the value \"nan\" is not a valid number."), std::string::npos) << console;
}

TEST_F(Grids, GeneFlowSizesOutsideWhatTheMatrixHoldsStopNamingItemAndRange)
{
    struct Case {
        int cb, utifemcr, gene_flow;
        Gene g;
        std::string message;
    };
    // Builds a default Gene with a single change, so each case has one value out of range and the
    // message can only be about that one. The path vectors keep their default lengths, which does
    // no harm because the run stops before it reaches them.
    auto with = [](auto change) {
        Gene g;
        change(g);
        return g;
    };
    const std::string pre = "\nError: in the file INPUT27.TXT, ";
    // The upper limit of the start class is not fixed: it depends on gene_flow and on the class
    // counts. With 2 sire, 3 dam and 2 beef sire classes it is 2 for gene_flow 1 and 3, but 3 for
    // gene_flow 2.
    const Case cases[] = {
        // the first item of the file: no line on an item missing in front of it
        {0, 1, 1, with([](Gene& g) { g.acsd = 0; }), pre + in27("acsd") + "\"Sire classes\": the value 0 is outside the allowed range 1 to 20.\n"},
        {0, 1, 1, with([](Gene& g) { g.acsd = 21; }), pre + in27("acsd") + "\"Sire classes\": the value 21 is outside the allowed range 1 to 20.\n"},
        // fewer classes than cycles are left to the growth stage, which names the one value that fits
        {0, 1, 1, with([](Gene& g) { g.acdd = 0; }), pre + in27("acdd") + "\"Dam classes\": the value 0 is outside the allowed range 1 to 20.\n" + testutil::shift_line},
        {0, 1, 1, with([](Gene& g) { g.acdd = 21; }), pre + in27("acdd") + "\"Dam classes\": the value 21 is outside the allowed range 1 to 20.\n" + testutil::shift_line},
        {1, 1, 1, with([](Gene& g) { g.acsb = 0; }), pre + in27("acsb") + "\"Beef sire classes\": the value 0 is outside the allowed range 1 to 20.\n" + testutil::shift_line},
        {1, 1, 1, with([](Gene& g) { g.acsb = 21; }), pre + in27("acsb") + "\"Beef sire classes\": the value 21 is outside the allowed range 1 to 20.\n" + testutil::shift_line},
        // in the beef system the cross-bred dams need classes of their own
        {1, 3, 1, with([](Gene& g) { g.acdc = 0; }), pre + in27("acdc") + "\"Cross dam classes\": the value 0 is outside the allowed range 1 to 25.\n" + testutil::shift_line},
        {1, 3, 1, with([](Gene& g) { g.acdc = 26; }), pre + in27("acdc") + "\"Cross dam classes\": the value 26 is outside the allowed range 1 to 25.\n" + testutil::shift_line},
        {0, 1, 1, with([](Gene& g) { g.n_sac = 0; }), pre + in27("n_sac") + "\"Start class\": the value 0 is outside the allowed range 1 to 2.\n" + testutil::shift_line},
        {0, 1, 1, with([](Gene& g) { g.n_sac = 3; }), pre + in27("n_sac") + "\"Start class\": the value 3 is outside the allowed range 1 to 2.\n" + testutil::shift_line},
        {0, 1, 2, with([](Gene& g) { g.n_sac = 4; }), pre + in27("n_sac") + "\"Start class\": the value 4 is outside the allowed range 1 to 3.\n" + testutil::shift_line},
        {1, 3, 3, with([](Gene& g) { g.n_sac = 3; }), pre + in27("n_sac") + "\"Start class\": the value 3 is outside the allowed range 1 to 2.\n" + testutil::shift_line},
        {0, 1, 1, with([](Gene& g) { g.l_inv = "1000.5"; }),
         pre + in27("l_inv") + "\"Investment\": the value 1000.5 is outside the allowed range 0 to 1000.\n" + testutil::shift_line},
        {0, 1, 1, with([](Gene& g) { g.l_inv = "-1"; }), pre + in27("l_inv") + "\"Investment\": the value -1 is outside the allowed range 0 to 1000.\n" + testutil::shift_line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        reset();
        r.cb = c.cb;
        r.utifemcr = c.utifemcr;
        r.ewopt = c.cb ? 2 : 0;
        r.gene_flow = c.gene_flow;
        r.LL = 3;
        write_file("INPUT27.TXT", c.g.text());
        EXPECT_TRUE(stops(kalmi::read_input27));
        // The whole console is compared, so a second message or any further output after the first
        // error fails the test.
        EXPECT_EQ(console, "Reading data from INPUT27.TXT\n" + c.message);
    }
    // Within the limits everything passes: 20 classes each and 25 cross-bred dam classes.
    reset();
    r.cb = 1;
    r.utifemcr = 3;
    r.ewopt = 2;
    r.gene_flow = 1;
    r.LL = 15;
    Gene g;
    g.acsd = g.acdd = g.acsb = 20;
    g.acdc = 25;
    // With gene_flow 1 and 20 sire classes, 20 is the highest start class allowed. The 1000 years
    // below are likewise the upper limit itself, which shows that the ranges include their ends.
    g.n_sac = 20;
    g.l_inv = "1000";
    // Twenty shares of 0.025 make 0.5, so all four paths pass the sum check at the largest size.
    g.ss = g.sd = g.ds = g.bs = std::vector<double>(20, 0.025);
    write_file("INPUT27.TXT", g.text());
    EXPECT_FALSE(stops(kalmi::read_input27)) << console;
    EXPECT_EQ(r.PM[61][20], 0.025) << "path 4 on the class after the 60 sire and dam classes";
}

TEST_F(Grids, BrokenFilesStopWithOneLineNamingFileAndItem)
{
    struct Case {
        const char* name;
        void (*read)(kalmi::Run&);
        std::string text, message;
    };
    Gene g;
    std::string gene = g.text();
    std::string grids = file24();
    Gene sires, years;
    // Both go in through raw: an int member could not hold "2.5", and the refusal must quote the
    // characters exactly as the file has them.
    sires.raw["acsd"] = "2.5";
    years.raw["l_inv"] = "ten";
    const std::string missing =
        " is complete.\nAn item may be missing earlier in the file: every item after it is then read one place early.\n";
    // the bull grid with a spoilt value, and the heifer grid with a value short
    const std::string spoilt = "1 2 3\n4 5x 6\n\"Bulls\" \"per cent\"\n";
    const std::string short_grid = "1 2 3\n4 5\n\"Heifers\" \"per cent\"\n";
    std::map<std::string, std::string> bulls_spoilt, heifers_short;
    // Every other item gets a valid 2 x 3 grid, so the one altered item is the only possible cause
    // of the stop.
    for (const kalmi::Item& it : kalmi::input24) {
        bulls_spoilt[it.name] = std::string(it.name) == "Pb" ? spoilt : grid_item(10, "Other");
        heifers_short[it.name] = std::string(it.name) == "Ph" ? short_grid : grid_item(10, "Bulls");
    }
    // The cuts fall at different places inside an item. The first file ends in the middle of the
    // second row of the cow grid, after "41.0 41"; the second after one of two shares; the third
    // inside a description whose values are all present. Each must be reported as that item being
    // incomplete.
    const Case cases[] = {
        {"INPUT24.TXT", kalmi::read_input24, grids.substr(0, grids.find("\"Cows\"") - 9),
         "\nError: the file INPUT24.TXT ends before item " + at(kalmi::input24, "Pc") + missing},
        {"INPUT24.TXT", kalmi::read_input24, by_table("/* g */\n", kalmi::input24, bulls_spoilt),
         "\nError: in the file INPUT24.TXT, item " + at(kalmi::input24, "Pb") +
             " \"Bulls\": the value \"5x\" is not a valid number.\n"},
        {"INPUT24.TXT", kalmi::read_input24, by_table("/* g */\n", kalmi::input24, heifers_short),
         "\nError: in the file INPUT24.TXT, item " + at(kalmi::input24, "Ph") +
             " \"Heifers\": 6 values are needed, the item holds 5.\n"},
        {"INPUT27.TXT", kalmi::read_input27, gene.substr(0, gene.find("0.1 0.4") + 4),
         "\nError: the file INPUT27.TXT ends before item " + at(kalmi::input27, "PM: sires to dams") + missing},
        {"INPUT27.TXT", kalmi::read_input27, gene.substr(0, gene.find("\"Dams to sires\"") + 5),
         "\nError: the file INPUT27.TXT ends before item " + at(kalmi::input27, "PM: dams to sires") + missing},
        {"INPUT27.TXT", kalmi::read_input27, sires.text(),
         "\nError: in the file INPUT27.TXT, " + in27("acsd") +
             "\"Sire classes\": the value \"2.5\" is not a whole number as written; a whole number is needed here, "
             "written without a decimal point or an exponent.\n"},
        {"INPUT27.TXT", kalmi::read_input27, years.text(),
         "\nError: in the file INPUT27.TXT, " + in27("l_inv") + "\"Investment\": the value \"ten\" is not a valid number.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        reset();
        r.p1 = 2;
        r.p2 = 3;
        // The pure-bred bull grid is read only when this flag is set, and without it the spoilt
        // value in that grid would be skipped.
        r.pbf[0] = 1;
        r.LL = 3;
        if (c.message.find("(Ph)") != std::string::npos)
            r.pbf[0] = 0;
        write_file(c.name, c.text);
        EXPECT_TRUE(stops(c.read));
        EXPECT_EQ(console, "Reading data from " + std::string(c.name) + "\n" + c.message);
    }
}

TEST_F(Grids, ExampleSetsReadTheirGridAndGeneFlowFiles)
{
    for (const std::string& example : testutil::example_sets(testutil::dairy_program)) {
        SCOPED_TRACE(example);
        load_options(example);
        // Every grid of both files, the flags set as if everything were fattened.
        r.p1 = r.p2 = 5;
        for (int g = 0; g < 2; ++g)
            r.pbf[g] = r.pff[g] = r.cast[g] = r.paf[g] = 1;
        // The set's own cb is kept aside because the cross-bred grids are read only with cb at 1,
        // while the gene-flow file further down must be read under the set's real option.
        int cb = r.cb;
        r.cb = 1;
        r.nsect = 7;
        ASSERT_FALSE(stops([](kalmi::Run& run) {
            kalmi::read_input24(run);
            kalmi::read_input25(run);
        })) << console;
        r.cb = cb;
        // Pc is checked for group 0 only, the other three grids for both groups.
        for (auto grid : {&kalmi::Record::Pb, &kalmi::Record::Ph, &kalmi::Record::Pcs, &kalmi::Record::Pc})
            for (int g = 0; g < (grid == &kalmi::Record::Pc ? 1 : 2); ++g) {
                // the shares sum to 100, and at least two classes of each dimension hold carcasses
                double total = 0;
                int rows = 0, cols = 0;
                for (int i = 0; i < 5; ++i) {
                    // One pass of i sums row i and, with the indices swapped, column i. The total
                    // is taken from the row order alone, so each cell counts once.
                    double row = 0, col = 0;
                    for (int j = 0; j < 5; ++j) {
                        total += (r.*grid)[i][j][g];
                        row += (r.*grid)[i][j][g];
                        col += (r.*grid)[j][i][g];
                    }
                    // The comparison adds 1 for each row or column that holds anything, so rows
                    // and cols count the classes in use.
                    rows += row > 0;
                    cols += col > 0;
                }
                // The cells are single precision, so 25 of them need not add up to exactly 100.
                EXPECT_NEAR(total, 100.0, 1e-4);
                EXPECT_GE(rows, 2);
                EXPECT_GE(cols, 2);
            }
        // Prices must lie strictly between 0.5 and 1.5 in every cell, which also rules out a cell
        // left at zero by a skipped grid.
        for (auto prices : {&kalmi::Record::Prb, &kalmi::Record::Prh, &kalmi::Record::Prcs, &kalmi::Record::Prc})
            for (int i = 0; i < 5; ++i)
                for (int j = 0; j < 5; ++j) {
                    EXPECT_GT((r.*prices)[i][j], 0.5f);
                    EXPECT_LT((r.*prices)[i][j], 1.5f);
                }
        // the gene-flow file with the set's own options
        ASSERT_FALSE(stops(kalmi::read_input27)) << console;
        EXPECT_EQ(r.acdd, r.LL + 1) << "first calving at two years of age";
        EXPECT_GE(r.l_inv, 10.0f);
    }
}

} // namespace
