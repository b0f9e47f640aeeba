// The milk payment file of the dairy program: the blocks that each payment
// scheme reads, the class items with their counts, the SCC limits, factors
// and terms, the a30 and RCT blocks by their options, and the checks of the
// counts, standard deviations and thresholds.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dairy/input_engine.h"
#include "dairy/milk_price.h"
#include "dairy/options.h"
#include "input_fixture.h"
#include "testutil.h"

using dairytest::fmt;
using dairytest::heading;
using testutil::write_file;

namespace {

// The place of the payment file's item called name, as text.
std::string at28(const char* name) { return std::to_string(testutil::place(kalmi::input28, name)); }

// The value texts of the items of the file, by their names.
struct Pay {
    // The defaults form one consistent file that reads under every scheme, so a test changes only
    // the member it is about. Counts and lists must agree: nfat 2 goes with two thresholds in
    // thfat and three lines in rf, nprot 1 with one threshold and two lines.
    std::string prmilkb = "0.38";
    std::string nfat = "2", thfat = "3.5 4.5", nprot = "1", thprot = "3.3";
    // Each line is one class of three values, and there is one class more than there are
    // thresholds. The record holds them the other way round, value first and class second: the 3.5
    // ending the first line is r.rf[2][0].
    std::string rf = "-0.02 0.03 3.5\n0 0.03 4\n0.015 0.02 4.5", rp = "-0.01 0.06 3.3\n0 0.06 3.4";
    std::string sigmafat = "0.35", sigmaprot = "0.2";
    // Unlike nfat and nprot, nSCC counts the classes and not the thresholds: 3 classes are parted
    // by the 2 limits in tSCC.
    std::string mSCS = "3.8", sigmaSCS = "1.5", nSCC = "3", tSCC = "250000 400000";
    // One value per SCC class. The pairs of facSCC below end up partly in the same array: their
    // first values go to r.facSCC, their second values to r.prSCC.
    std::string prSCC = "0.39 0.385 0.36";
    std::string facSCC = "1 0.005\n1 0\n0.98 -0.02";
    std::string a30 = "24", sigmaa30 = "9", RCT = "19", sigmaRCT = "4.5";
    std::string na30 = "1", tha30 = "20", ra30 = "-0.004 0.0002 20\n0 0.0002 20";
    std::string nRCT = "2", thRCT = "15 22", rRCT = "0.003 -0.0002 15\n0 -0.0002 18\n-0.002 -0.0002 22";

    // An item is its values, a line break, then two quoted texts. The echo and the error messages
    // quote the first text, so the expected strings depend on it.
    static std::string it(const std::string& v, const std::string& desc) { return v + "\n\"" + desc + "\" \"u\"\n"; }

    // The file laid out as its table: the items described by their names (the base
    // price "Base", the SCC factors "facSCC"), the further comments "/* block 2 */" on.
    std::string text() const
    {
        // The keys must match the names in the item table exactly, because v.at() throws for a
        // table row without an entry. "facSCC, prSCC" is a single item holding both values of each
        // pair and is separate from "prSCC".
        const std::map<std::string, std::string> v = {
            {"prmilkb", prmilkb}, {"nfat", nfat},         {"thfat", thfat},         {"nprot", nprot},
            {"thprot", thprot},   {"rf", rf},             {"rp", rp},               {"sigmafat", sigmafat},
            {"sigmaprot", sigmaprot}, {"mSCS", mSCS},     {"sigmaSCS", sigmaSCS},   {"nSCC", nSCC},
            {"tSCC", tSCC},       {"prSCC", prSCC},       {"facSCC, prSCC", facSCC}, {"a30", a30},
            {"sigmaa30", sigmaa30}, {"RCT", RCT},         {"sigmaRCT", sigmaRCT},   {"na30", na30},
            {"tha30", tha30},     {"ra30", ra30},         {"nRCT", nRCT},           {"thRCT", thRCT},
            {"rRCT", rRCT}};
        std::string s = "/* milk payment */\n";
        int block = 1;
        // Walking the table keeps the items in the order the reader expects, so the places given
        // by at28 fit the file written here.
        for (const kalmi::Item& row : kalmi::input28) {
            const std::string name = row.name;
            // Comment rows hold no values and have no entry in v, so they must be handled before
            // the lookup.
            if (row.kind == common::Kind::Comment)
                s += "/* block " + std::to_string(++block) + " */\n";
            else
                s += it(v.at(name), name == "prmilkb" ? "Base" : name == "facSCC, prSCC" ? "facSCC" : name);
        }
        return s;
    }
};

std::string head(const std::string& desc) { return "\n" + desc + "    (u):"; }
// The cast gives the text the same rounding as the record, which holds floats. The format ends in
// a blank, which belongs to the echo.
std::string real_echo(const std::string& desc, double v) { return head(desc) + fmt("%12.4f ", static_cast<float>(v)); }
std::string int_echo(const std::string& desc, int v) { return head(desc) + "  " + std::to_string(v) + " "; }

// Each value is formatted with f and nothing is put between them, so the width in f makes the
// columns: {3.2, 3.6} with "%6.2f" gives "  3.20  3.60".
std::string values_echo(const std::string& desc, const std::vector<double>& v, const char* f)
{
    std::string s = head(desc);
    for (double x : v)
        s += fmt(f, static_cast<float>(x));
    return s;
}

// Classes of three values each, one line per class indented by nine blanks.
std::string classes_echo(const std::string& desc, const std::vector<std::vector<double>>& c, const char* f)
{
    // The line break comes before each class, not after it, so the text ends with the last value
    // and the next echo starts with the break from head().
    std::string s = head(desc);
    for (const auto& cls : c) {
        s += "\n         ";
        for (double x : cls)
            s += fmt(f, static_cast<float>(x));
    }
    return s;
}

using Payment = dairytest::DairyFiles;

TEST_F(Payment, SchemeOneReadsTheBasePriceAndTheMilkPropertiesOnly)
{
    // The a30 option is on and the RCT option off, so one run shows both outcomes: a30 is echoed,
    // while RCT stays 0 although the file holds 19.
    r.milkprice = 1;
    r.ind_a30 = 1;
    r.ind_RCT = 0;
    // The section number in the results heading is one above nsect, hence heading(11, 28) for 10.
    r.nsect = 10;
    write_file("INPUT28.TXT", Pay().text());
    ASSERT_FALSE(stops(kalmi::read_input28)) << console;
    EXPECT_EQ(console, "Reading data from INPUT28.TXT\n");
    EXPECT_EQ(results(), heading(11, 28) + real_echo("Base", 0.38) + real_echo("a30", 24) +
                             real_echo("sigmaa30", 9) + "\n\n");
    EXPECT_EQ(r.prmilkb, 0.38f);
    // A count of -1 stands for no payment by that component. It differs from 0, which means
    // payment with a single class and no thresholds.
    EXPECT_EQ(r.nfat, -1);
    EXPECT_EQ(r.nprot, -1);
    // Without SCC classes the count is left at 1, a value that could not come from the file, where
    // 2 is the lowest accepted.
    EXPECT_EQ(r.nSCC, 1);
    EXPECT_EQ(r.na30, 0) << "no a30 classes in scheme 1";
    EXPECT_EQ(r.RCT, 0.0f);
    EXPECT_EQ(r.mSCS, 0.0f);
}

TEST_F(Payment, SchemeThreeReadsTheComponentClassesWithTheirCounts)
{
    r.milkprice = 3;
    r.ind_a30 = 1;
    r.ind_RCT = 1;
    r.nsect = 10;
    Pay p;
    // one fat class without thresholds: the threshold item is skipped, three coefficients
    p.nfat = "0";
    // With nfat 0 there are 0 + 1 = 1 classes, so three values are enough. The default thfat of
    // two thresholds stays in the file to show that it is passed over.
    p.rf = "0 0.03 4.1";
    p.nprot = "2";
    p.thprot = "3.2 3.6";
    p.rp = "-0.01 0.06 3.2\n0 0.06 3.4\n0.01 0.05 3.6";
    write_file("INPUT28.TXT", p.text());
    ASSERT_FALSE(stops(kalmi::read_input28)) << console;
    // Both counts are echoed ahead of the thresholds, and the thresholds ahead of the
    // coefficients. No thfat line follows nfat 0. The a30 and RCT classes come last, after the
    // means and deviations, and use more decimals because their coefficients are as small as
    // 0.0002.
    std::string expect = heading(11, 28) + real_echo("Base", 0.38) + int_echo("nfat", 0) + int_echo("nprot", 2) +
                         values_echo("thprot", {3.2, 3.6}, "%6.2f") +
                         classes_echo("rf", {{0, 0.03, 4.1}}, "%8.3f") +
                         classes_echo("rp", {{-0.01, 0.06, 3.2}, {0, 0.06, 3.4}, {0.01, 0.05, 3.6}}, "%8.3f") +
                         real_echo("sigmafat", 0.35) + real_echo("sigmaprot", 0.2) + real_echo("a30", 24) +
                         real_echo("sigmaa30", 9) + real_echo("RCT", 19) + real_echo("sigmaRCT", 4.5) +
                         int_echo("na30", 1) + values_echo("tha30", {20}, "%6.2f") +
                         classes_echo("ra30", {{-0.004, 0.0002, 20}, {0, 0.0002, 20}}, "%12.6f") +
                         int_echo("nRCT", 2) + values_echo("thRCT", {15, 22}, "%6.2f") +
                         classes_echo("rRCT", {{0.003, -0.0002, 15}, {0, -0.0002, 18}, {-0.002, -0.0002, 22}},
                                      "%12.6f") +
                         "\n\n";
    EXPECT_EQ(results(), expect);
    EXPECT_EQ(r.nSCC, 1);
    EXPECT_EQ(r.thfat[0], 0.0f);
    // The first index picks the value within a class and the second picks the class: rf[2][0] is
    // the third value of the only fat class, and rp[1][2] below is the second value of the third
    // protein class.
    EXPECT_EQ(r.rf[2][0], 4.1f);
    EXPECT_EQ(r.rf[0][1], 0.0f);
    EXPECT_EQ(r.rp[1][2], 0.05f);
    EXPECT_EQ(r.rp[2][1], 3.4f);
    EXPECT_EQ(r.rRCT[0][0], 0.003f);
    EXPECT_EQ(r.rRCT[2][2], 22.0f);
    EXPECT_EQ(r.thRCT[1], 22.0f);
    EXPECT_EQ(r.mSCS, 0.0f) << "no SCC classes in scheme 3";
}

TEST_F(Payment, SchemeFiveReadsTheSccLimitsAndOnePairOfFactorAndTermPerClass)
{
    r.milkprice = 5;
    r.nsect = 10;
    write_file("INPUT28.TXT", Pay().text());
    ASSERT_FALSE(stops(kalmi::read_input28)) << console;
    // The a30 and RCT options are not set here, so neither appears between the component
    // deviations and mSCS.
    std::string expect = heading(11, 28) + real_echo("Base", 0.38) + int_echo("nfat", 2) +
                         values_echo("thfat", {3.5, 4.5}, "%6.2f") + int_echo("nprot", 1) +
                         values_echo("thprot", {3.3}, "%6.2f") +
                         classes_echo("rf", {{-0.02, 0.03, 3.5}, {0, 0.03, 4}, {0.015, 0.02, 4.5}}, "%8.3f") +
                         classes_echo("rp", {{-0.01, 0.06, 3.3}, {0, 0.06, 3.4}}, "%8.3f") +
                         real_echo("sigmafat", 0.35) + real_echo("sigmaprot", 0.2) + real_echo("mSCS", 3.8) +
                         real_echo("sigmaSCS", 1.5) + int_echo("nSCC", 3) +
                         values_echo("tSCC", {250000, 400000}, "%8.0f") + head("facSCC") + "\n         " +
                         fmt("%10.3f", 1) + fmt("%10.3f", 0.005) + "\n         " + fmt("%10.3f", 1) +
                         fmt("%10.3f", 0) + "\n         " + fmt("%10.3f", 0.98) + fmt("%10.3f", -0.02) + "\n\n";
    EXPECT_EQ(results(), expect);
    // Index 2 is the third class, whose line in the file is "0.98 -0.02": the first number is the
    // factor, the second the term.
    EXPECT_EQ(r.facSCC[2], 0.98f);
    EXPECT_EQ(r.prSCC[0], 0.005f) << "the terms of scheme 5, not the prices of block 4";
    EXPECT_EQ(r.prSCC[2], -0.02f);
    EXPECT_EQ(r.tSCC[1], 400000.0f);
    // Three classes have two limits, so the third place of the array is not filled.
    EXPECT_EQ(r.tSCC[2], 0.0f);
}

TEST_F(Payment, SccSchemesWithoutBasePriceAndWithoutAComponent)
{
    // Scheme 2: the base price in the file is skipped, the SCC prices are read.
    r.milkprice = 2;
    r.nsect = 10;
    write_file("INPUT28.TXT", Pay().text());
    ASSERT_FALSE(stops(kalmi::read_input28)) << console;
    // No price, component or block 5 line is expected: the reader has to step over those items in
    // the file without leaving a trace in the results.
    EXPECT_EQ(results(), heading(11, 28) + real_echo("mSCS", 3.8) + real_echo("sigmaSCS", 1.5) +
                             int_echo("nSCC", 3) + values_echo("tSCC", {250000, 400000}, "%8.0f") +
                             values_echo("prSCC", {0.39, 0.385, 0.36}, "%8.4f") + "\n\n");
    EXPECT_EQ(r.prmilkb, 0.0f);
    EXPECT_EQ(r.nfat, -1);
    EXPECT_EQ(r.nprot, -1);
    // Schemes with SCC terms only do not touch the factors, although the file holds the pairs.
    EXPECT_EQ(r.facSCC[0], 0.0f);

    // Scheme 4 with no payment by fat: its thresholds and coefficients are skipped.
    reset();
    r.milkprice = 4;
    r.nsect = 10;
    r.prmilkb = 0.5f; // set to 0 by the file's reader whatever the record held
    Pay p;
    p.nfat = "-1";
    write_file("INPUT28.TXT", p.text());
    ASSERT_FALSE(stops(kalmi::read_input28)) << console;
    // The count -1 itself is echoed, and so is sigmafat, although fat is not paid. Only the fat
    // thresholds and the rf classes disappear.
    EXPECT_EQ(results(), heading(11, 28) + int_echo("nfat", -1) + int_echo("nprot", 1) +
                             values_echo("thprot", {3.3}, "%6.2f") +
                             classes_echo("rp", {{-0.01, 0.06, 3.3}, {0, 0.06, 3.4}}, "%8.3f") +
                             real_echo("sigmafat", 0.35) + real_echo("sigmaprot", 0.2) + real_echo("mSCS", 3.8) +
                             real_echo("sigmaSCS", 1.5) + int_echo("nSCC", 3) +
                             values_echo("tSCC", {250000, 400000}, "%8.0f") +
                             values_echo("prSCC", {0.39, 0.385, 0.36}, "%8.4f") + "\n\n");
    EXPECT_EQ(r.prmilkb, 0.0f);
    EXPECT_EQ(r.nfat, -1);
    EXPECT_EQ(r.rf[0][0], 0.0f);
}

TEST_F(Payment, CountsDeviationsAndThresholdsThePaymentCannotUseStop)
{
    // One row holds the options that make the reader use the item under test, the file, and the
    // text expected after the "Reading data" line.
    struct Case {
        int milkprice, ind_a30, ind_RCT;
        Pay p;
        std::string message;
    };
    // Applies one change to a fresh default file and returns it, so each row differs from a
    // readable file only in what its lambda sets.
    auto with = [](auto change) {
        Pay p;
        change(p);
        return p;
    };
    const std::string pre = "\nError: in the file INPUT28.TXT, item ";
    // The first three numbers are milkprice, ind_a30 and ind_RCT, chosen so that the item is in
    // use: na30 is tested with the a30 option on. Counts outside their range carry the extra
    // shift_line, deviations and thresholds do not. Thresholds must rise strictly, so "22 22" is
    // refused like "4.5 3.5", and "0 250000" rises but fails on the lower bound.
    const Case cases[] = {
        {3, 0, 0, with([](Pay& p) { p.nfat = "10"; }), pre + at28("nfat") + " \"nfat\": the value 10 is outside the allowed range -1 to 9.\n" + testutil::shift_line},
        {4, 0, 0, with([](Pay& p) { p.nfat = "-2"; }), pre + at28("nfat") + " \"nfat\": the value -2 is outside the allowed range -1 to 9.\n" + testutil::shift_line},
        {5, 0, 0, with([](Pay& p) { p.nprot = "10"; }), pre + at28("nprot") + " \"nprot\": the value 10 is outside the allowed range -1 to 9.\n" + testutil::shift_line},
        {2, 0, 0, with([](Pay& p) { p.nSCC = "8"; }), pre + at28("nSCC") + " \"nSCC\": the value 8 is outside the allowed range 2 to 7.\n" + testutil::shift_line},
        // a single SCC class has no limit, and its share would need one
        {5, 0, 0, with([](Pay& p) { p.nSCC = "1"; }), pre + at28("nSCC") + " \"nSCC\": the value 1 is outside the allowed range 2 to 7.\n" + testutil::shift_line},
        {3, 1, 0, with([](Pay& p) { p.na30 = "12"; }), pre + at28("na30") + " \"na30\": the value 12 is outside the allowed range -1 to 9.\n" + testutil::shift_line},
        {4, 0, 1, with([](Pay& p) { p.nRCT = "-3"; }), pre + at28("nRCT") + " \"nRCT\": the value -3 is outside the allowed range -1 to 9.\n" + testutil::shift_line},
        {3, 0, 0, with([](Pay& p) { p.sigmafat = "0"; }), pre + at28("sigmafat") + " \"sigmafat\": the standard deviation must be above 0.\n"},
        {5, 0, 0, with([](Pay& p) { p.sigmaprot = "-0.1"; }), pre + at28("sigmaprot") + " \"sigmaprot\": the standard deviation must be above 0.\n"},
        {2, 0, 0, with([](Pay& p) { p.sigmaSCS = "0"; }), pre + at28("sigmaSCS") + " \"sigmaSCS\": the standard deviation must be above 0.\n"},
        {3, 1, 0, with([](Pay& p) { p.sigmaa30 = "0"; }), pre + at28("sigmaa30") + " \"sigmaa30\": the standard deviation must be above 0.\n"},
        {5, 0, 1, with([](Pay& p) { p.sigmaRCT = "0"; }), pre + at28("sigmaRCT") + " \"sigmaRCT\": the standard deviation must be above 0.\n"},
        {3, 0, 0, with([](Pay& p) { p.thfat = "4.5 3.5"; }), pre + at28("thfat") + " \"thfat\": the thresholds must be in ascending order.\n"},
        {3, 0, 1, with([](Pay& p) { p.thRCT = "22 22"; }), pre + at28("thRCT") + " \"thRCT\": the thresholds must be in ascending order.\n"},
        {4, 0, 0, with([](Pay& p) { p.tSCC = "400000 250000"; }), pre + at28("tSCC") + " \"tSCC\": the thresholds must be in ascending order.\n"},
        {2, 0, 0, with([](Pay& p) { p.tSCC = "0 250000"; }), pre + at28("tSCC") + " \"tSCC\": the cell counts must be above 0.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The record is shared by the rows and changed by each read, so every row starts from a
        // reset one.
        reset();
        r.milkprice = c.milkprice;
        r.ind_a30 = c.ind_a30;
        r.ind_RCT = c.ind_RCT;
        write_file("INPUT28.TXT", c.p.text());
        EXPECT_TRUE(stops(kalmi::read_input28));
        // Comparing the whole console text also shows that one message is printed and nothing
        // after it.
        EXPECT_EQ(console, "Reading data from INPUT28.TXT\n" + c.message);
    }

    // What the scheme does not use is not checked: a fat deviation of 0 without fat
    // payment, an a30 deviation of 0 without a30 classes, unordered thresholds skipped.
    const Case unused[] = {
        {4, 0, 0, with([](Pay& p) { p.nfat = "-1"; p.sigmafat = "0"; p.thfat = "5 1"; }), ""},
        {3, 1, 0, with([](Pay& p) { p.na30 = "-1"; p.sigmaa30 = "0"; }), ""},
        {1, 1, 1, with([](Pay& p) { p.sigmaa30 = "0"; p.sigmaRCT = "0"; p.nSCC = "1"; }), ""},
        {3, 0, 0, with([](Pay& p) { p.tSCC = "0 0"; p.sigmaSCS = "0"; }), ""},
    };
    // These rows carry no message, since reading to the end is the whole expectation. Under scheme
    // 1, nSCC "1" passes because the count is not read, whereas scheme 5 above stops on the same
    // value.
    for (const Case& c : unused) {
        reset();
        r.milkprice = c.milkprice;
        r.ind_a30 = c.ind_a30;
        r.ind_RCT = c.ind_RCT;
        write_file("INPUT28.TXT", c.p.text());
        EXPECT_FALSE(stops(kalmi::read_input28)) << console;
    }
}

TEST_F(Payment, BrokenFileStopsWithOneLineNamingFileAndItem)
{
    // A complete file that the first three rows cut at a chosen text. The search strings must
    // occur first at the intended place, or the cut moves to another item.
    std::string full = Pay().text();
    struct Case {
        int milkprice;
        std::string text, message;
    };
    // The hint about a missing item is expected only where items come before the one named. The
    // row for prmilkb, the first item, ends without it.
    const std::string missing =
        " is complete.\nAn item may be missing earlier in the file: every item after it is then read one place early.\n";
    const std::string ends = "\nError: the file INPUT28.TXT ends before item ";
    // The first cut leaves two of the three facSCC pairs. The second names mSCS under scheme 3,
    // which has no SCC classes: items that are skipped must still be present in the file. The
    // third keeps only the opening quote and "Ba" of the description, so an item with its value
    // but an unfinished text counts as incomplete.
    const Case cases[] = {
        {5, full.substr(0, full.find("0.98 -0.02")), ends + at28("facSCC, prSCC") + missing},
        {3, full.substr(0, full.find("/* block 3")), ends + at28("mSCS") + missing},
        {1, full.substr(0, full.find("\"Base\"") + 3), ends + at28("prmilkb") + " is complete.\n"},
        {3, [&] {
             Pay p;
             p.sigmafat = "0.3.5";
             return p.text();
         }(),
         "\nError: in the file INPUT28.TXT, item " + at28("sigmafat") + " \"sigmafat\": the value \"0.3.5\" is not a valid number.\n"},
        {5, [&] {
             Pay p;
             // Two lines of three values make 6, while nfat 2 asks for (2 + 1) * 3 = 9. Since the
             // count may be at fault as well as the list, the message points to both items.
             p.rf = "-0.02 0.03 3.5\n0 0.03 4";
             return p.text();
         }(),
         // the 3 classes of nfat take 9 values: the count is named too
         "\nError: in the file INPUT28.TXT, item " + at28("rf") + " \"rf\": 9 values are needed, the item holds 6.\n"
         "The number of values needed follows from item " + at28("nfat") + " \"nfat\": where the item holds all of "
         "its values, that number may be wrong.\n"},
        {4, [&] {
             Pay p;
             p.nSCC = "three";
             return p.text();
         }(),
         "\nError: in the file INPUT28.TXT, item " + at28("nSCC") + " \"nSCC\": the value \"three\" is not a valid number.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        reset();
        r.milkprice = c.milkprice;
        write_file("INPUT28.TXT", c.text);
        EXPECT_TRUE(stops(kalmi::read_input28));
        EXPECT_EQ(console, "Reading data from INPUT28.TXT\n" + c.message);
    }
}

// The payment schemes the option accepts.
std::vector<int> schemes() { return testutil::option_values(kalmi::option_table(), "milkprice"); }

TEST_F(Payment, ExampleSetsReadTheirFileUnderEverySchemeAndOption)
{
    for (const std::string& example : testutil::example_sets(testutil::dairy_program)) {
        SCOPED_TRACE(example);
        load_options(example);
        // Kept to prove at the end of the loop that the record was restored after the last round.
        int scheme = r.milkprice;
        // the scheme of the set: dairy-pure pays fat, protein and somatic cells
        if (std::string(example) == "dairy-pure") {
            EXPECT_EQ(scheme, 5);
        }
        for (int mp : schemes())
            for (int opt = 0; opt <= 1; ++opt) {
                // Packs both loop variables into one number: 41 is scheme 4 with the options on.
                SCOPED_TRACE(mp * 10 + opt);
                // The read overwrites prices, counts and classes, so each round works on the
                // loaded options and puts them back afterwards. The copy is held on the heap, not
                // the stack.
                auto saved = std::make_unique<kalmi::Record>(r);
                r.milkprice = mp;
                r.ind_a30 = r.ind_RCT = opt;
                ASSERT_FALSE(stops(kalmi::read_input28)) << console;
                // The row of the scheme table decides which checks apply, so a scheme added to the
                // option is covered without a change here.
                const kalmi::PaymentScheme& s = kalmi::payment_scheme(mp);
                if (s.scc_classes) {
                    EXPECT_GE(r.nSCC, 2);
                    EXPECT_GT(r.mSCS, 0.0f);
                }
                if (s.components) {
                    // At least 0 means the component is paid; -1 would switch it off.
                    EXPECT_GE(r.nfat, 0);
                    EXPECT_GE(r.nprot, 0);
                }
                if (s.base_price) {
                    // The sets may hold different prices, so a range is checked and not one value.
                    EXPECT_GT(r.prmilkb, 0.3f);
                    EXPECT_LT(r.prmilkb, 0.5f);
                }
                if (opt == 1) {
                    EXPECT_GT(r.a30, 0.0f);
                    EXPECT_GT(r.RCT, 0.0f);
                }
                r = *saved;
            }
        EXPECT_EQ(r.milkprice, scheme);
    }
}

// The reader takes from the file the items of the parts that the scheme table
// says a scheme pays on, and skips the others; the file holds every part.
TEST_F(Payment, EachSchemeReadsTheItemsOfThePartsItsTableRowNames)
{
    for (int mp : schemes()) {
        SCOPED_TRACE(mp);
        // Without the reset, values read under the previous scheme could pass for values of this
        // one.
        reset();
        r.milkprice = mp;
        r.ind_a30 = r.ind_RCT = 1;
        r.nsect = 10;
        write_file("INPUT28.TXT", Pay().text());
        ASSERT_FALSE(stops(kalmi::read_input28)) << console;
        const kalmi::PaymentScheme& s = kalmi::payment_scheme(mp);
        EXPECT_EQ(r.prmilkb, s.base_price ? 0.38f : 0.0f);
        EXPECT_EQ(r.nfat, s.components ? 2 : -1);
        EXPECT_EQ(r.nprot, s.components ? 1 : -1);
        // The second value of the second protein class, 0.06 in the default "0 0.06 3.4".
        EXPECT_EQ(r.rp[1][1], s.components ? 0.06f : 0.0f);
        // The class counts of a30 and RCT follow the components flag, while a30 and RCT follow
        // only their own options, both on here.
        EXPECT_EQ(r.na30, s.components ? 1 : 0);
        EXPECT_EQ(r.thRCT[1], s.components ? 22.0f : 0.0f);
        EXPECT_EQ(r.a30, 24.0f) << "a30 and RCT themselves are read under every scheme";
        EXPECT_EQ(r.sigmaRCT, 4.5f);
        EXPECT_EQ(r.nSCC, s.scc_classes ? 3 : 1);
        EXPECT_EQ(r.mSCS, s.scc_classes ? 3.8f : 0.0f);
        EXPECT_EQ(r.tSCC[1], s.scc_classes ? 400000.0f : 0.0f);
        // block 4 gives the terms of schemes with SCC terms, block 5 factors and terms
        EXPECT_EQ(r.prSCC[1], s.scc_terms ? 0.385f : 0.0f);
        EXPECT_EQ(r.facSCC[2], s.scc_factors ? 0.98f : 0.0f);
        // The terms of a scheme with factors land in prSCC too, so the third one is checked here.
        // The check of prSCC[1] above still holds for such a scheme because the second pair in the
        // file is "1 0", whose term is 0.
        if (s.scc_factors) {
            EXPECT_EQ(r.prSCC[2], -0.02f);
        }
        EXPECT_FALSE(s.scc_terms && s.scc_factors) << "the SCC price items of one scheme come from one block";
        EXPECT_TRUE(s.scc_classes || !(s.scc_terms || s.scc_factors)) << "an SCC price needs the SCC classes";
    }
    // Any other value pays on nothing.
    for (int mp : {schemes().front() - 1, schemes().back() + 1}) {
        // The lookup has to return a usable row outside the accepted values as well, one with all
        // its flags off.
        const kalmi::PaymentScheme& s = kalmi::payment_scheme(mp);
        EXPECT_FALSE(s.base_price || s.scc_classes || s.scc_terms || s.components || s.scc_factors) << mp;
    }
}

} // namespace
