// The progeny file of the dairy program: pair and flagged pair items in a
// pure-bred and a cross-bred herd, the group flags of fattening, the castrate
// repair with its warning box, the file's stops, base inputs of 0 and broken files.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "input_fixture.h"

using dairytest::heading;
using testutil::write_file;

namespace {

std::string f4(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%12.4f", v);
    return buf;
}

std::string desc(int i) { return "Item " + std::to_string(i); }

// Echo of item i in each of its forms (values as the program holds them).
std::string pair1(int i, float a) { return "\n" + desc(i) + "    (u):" + f4(a); }
std::string pair2(int i, float a, float b) { return "\n" + desc(i) + "    (u):" + f4(a) + " " + f4(b); }
std::string pure_dash(int i, float a) { return "\n" + desc(i) + "    (u):" + f4(a) + "         -"; }
std::string dash_cross(int i, float b) { return "\n" + desc(i) + "    (u):        -    " + f4(b); }
std::string single(int i, float v) { return "\n" + desc(i) + "    (u):" + f4(v) + " "; }

// The 34 items of a progeny file; every item holds two values but item 2 (one) and
// item 4 (one), each on the line before its texts.
struct Progeny {
    std::vector<std::string> v = {
        "0.80 0.70", "0.02",      "0.50 0.40", "0.5",       "40 43",     "43 46",     "28 28",
        "70 70",     "21 28",     "21 28",     "0.70 0.80", "0.75 0.85", "180 190",   "380 400",
        "0.80 0.85", "0.75 0.80", "120 110",   "420 430",   "640 650",   "1.00 1.10", "1.25 1.40",
        "1.05 1.20", "0.53 0.56", "0.55 0.59", "0.53 0.57", "0.05 0.04", "0.02 0.03", "0.03 0.04",
        "0.02 0.05", "0.03 0.06", "0.02 0.07", "0.03 0.08", "0.04 0.09", "0.04 0.10"};
    std::string text(int items = 34) const
    {
        std::string s = "/* progeny, with \"quotes\" in the comment */\n";
        for (int i = 1; i <= items; ++i)
            s += v[i - 1] + "\n\"" + desc(i) + "\" \"u\"\n";
        return s;
    }
};

const std::string box_head = "\n\n*************************************************\n"
                             "* W a r n i n g !                               *\n"
                             "* In PARAD.TXT you have stated that there are   *\n";
const std::string box_tail = "* are no male calves which can be castrated.    *\n"
                             "* Therefore your wrong parameter from PARAD.TXT *\n"
                             "* was corrected and set to zero.                *\n"
                             "*************************************************\n\n";
const std::string box_pure = box_head + "* pure-bred castrates for fattening, but there  *\n" + box_tail;
const std::string box_cross = box_head + "* cross-bred castrates for fattening, but there *\n" + box_tail;

class ProgenyFile : public dairytest::DairyFiles {
protected:
    void options(int cb, int utifemp, int utifemcr, int cast0, int cast1, int rfi_fa = 0)
    {
        r.cb = cb;
        r.utifemp = utifemp;
        r.utifemcr = utifemcr;
        r.cast[0] = cast0;
        r.cast[1] = cast1;
        r.rfi_fa = rfi_fa;
        r.LL = 4;
        r.TT = 22;
        r.CC = 46;
        r.CT = 70;
        r.nsect = 0;
    }
};

TEST_F(ProgenyFile, PureBredHerdEchoesOneValuePerPairAndADashForFattenedAnimals)
{
    options(0, 2, 1, 0, 0);
    write_file("INPUT15.TXT", Progeny().text());
    ASSERT_FALSE(stops(kalmi::read_input15)) << console;
    EXPECT_EQ(console, "Reading data from INPUT15.TXT\n");
    // Bulls and heifers are fattened, castrates are not: their items leave no trace.
    std::string expect = heading(1, 15) + pair1(1, 0.8f) + pair1(2, 0.02f) + pair1(5, 40) + pair1(6, 43) +
                         pair1(7, 28) + pair1(8, 70) + pair1(9, 21) + pair1(10, 21) + pair1(11, 0.7f) +
                         pair1(12, 0.75f) + pair1(13, 180) + pair1(14, 380) + pair1(15, 0.8f) + pair1(16, 0.75f) +
                         pair1(17, 120) + pair1(18, 420) + pair1(19, 640) + pure_dash(20, 1.0f) +
                         pure_dash(21, 1.25f) + pair1(23, 0.53f) + pair1(24, 0.55f) + pair1(26, 0.05f) +
                         pure_dash(27, 0.02f) + pure_dash(28, 0.03f) + pure_dash(31, 0.02f) + pure_dash(32, 0.03f) +
                         pair1(33, 0.04f) + pair1(34, 0.04f) + "\n\n";
    EXPECT_EQ(results(), expect);
    EXPECT_EQ(r.nsect, 1);
    EXPECT_EQ(r.pbf[0], 1);
    EXPECT_EQ(r.pff[0], 1);
    EXPECT_EQ(r.paf[0], 1);
    EXPECT_EQ(r.pbf[1] + r.pff[1] + r.paf[1] + r.cast[1], 0);
    // The second values stand in the file but are not read.
    EXPECT_EQ(r.bwf[1], 0.0f);
    EXPECT_EQ(r.age[r.CC + 23], 0.0f);
    EXPECT_EQ(r.adgwsf[1], 0.0f);
    EXPECT_EQ(r.mtest[1], 0.0f);
    EXPECT_EQ(r.exfc, 0.0f) << "item 4 is skipped";
    EXPECT_EQ(r.pcmf[0], 0.0f) << "no castrates: the pure-bred share is set to 0";
    EXPECT_EQ(r.age[8], 21.0f);
    EXPECT_EQ(r.age[10], 180.0f);
    EXPECT_EQ(r.sfrp[0], 0.04f);
    EXPECT_EQ(r.adgwsf[0], 1.0f) << "heifers fattened: their own gain stays";
}

TEST_F(ProgenyFile, CrossBredHerdShowsEachGroupOfAFlaggedItemOnlyWhereItsAnimalsExist)
{
    // Pure-bred male calves all sold or kept: no pure-bred bulls; cross-bred bulls and
    // castrates; cross-bred heifers partly fattened (utifemcr 4), pure-bred not.
    options(1, 1, 4, 0, 1);
    Progeny p;
    p.v[0] = "0.98 0.70";
    write_file("INPUT15.TXT", p.text());
    ASSERT_FALSE(stops(kalmi::read_input15)) << console;
    std::string expect = heading(1, 15) + pair2(1, 0.98f, 0.7f) + pair1(2, 0.02f) + dash_cross(3, 0.4f) +
                         single(4, 0.5f) + pair2(5, 40, 43) + pair2(6, 43, 46) + pair2(7, 28, 28) + pair2(8, 70, 70) +
                         pair2(9, 21, 28) + pair2(10, 21, 28) + pair2(11, 0.7f, 0.8f) + pair2(12, 0.75f, 0.85f) +
                         pair2(13, 180, 190) + pair2(14, 380, 400) + pair2(15, 0.8f, 0.85f) +
                         pair2(16, 0.75f, 0.8f) + pair2(17, 120, 110) +
                         // Cross-bred heifers are not reared for the beef system: sale ages 0.
                         pair2(18, 420, 0) + pair2(19, 640, 0) + dash_cross(20, 1.1f) + dash_cross(21, 1.4f) +
                         dash_cross(22, 1.2f) + pair2(23, 0.53f, 0.56f) + pair2(24, 0.55f, 0.59f) +
                         dash_cross(25, 0.57f) + pair2(26, 0.05f, 0.04f) + dash_cross(27, 0.03f) +
                         dash_cross(28, 0.04f) + dash_cross(29, 0.05f) + dash_cross(30, 0.06f) +
                         dash_cross(31, 0.07f) + dash_cross(32, 0.08f) + pair2(33, 0.04f, 0.09f) +
                         pair2(34, 0.04f, 0.1f) + "\n\n";
    EXPECT_EQ(results(), expect);
    EXPECT_EQ(r.pbf[0], 0);
    EXPECT_EQ(r.pbf[1], 1);
    EXPECT_EQ(r.pff[0], 0);
    EXPECT_EQ(r.pff[1], 1);
    EXPECT_EQ(r.paf[0], 0);
    EXPECT_EQ(r.paf[1], 1);
    EXPECT_EQ(r.adgwsm[0], 0.0f) << "the pure-bred value in the file is dropped";
    EXPECT_EQ(r.adgwsf[0], 0.0f) << "no fattening in group 0: nothing to substitute";
    EXPECT_EQ(r.adgwsf[1], 1.1f);
    EXPECT_EQ(r.age[r.CC + 9], 28.0f);
    EXPECT_EQ(r.age[r.CC + 23], 0.0f);
    EXPECT_EQ(r.exfc, 0.5f);
}

TEST_F(ProgenyFile, CrossBredHeifersForTheBeefSystemKeepTheirSaleAges)
{
    options(1, 3, 3, 0, 0);
    write_file("INPUT15.TXT", Progeny().text());
    ASSERT_FALSE(stops(kalmi::read_input15)) << console;
    EXPECT_EQ(r.age[r.CC + 23], 430.0f);
    EXPECT_EQ(r.age[r.CC + 24], 650.0f);
    EXPECT_NE(results().find(pair2(18, 420, 430) + pair2(19, 640, 650)), std::string::npos);
}

// The group flags and the heifer-gain substitute, case by case.
TEST_F(ProgenyFile, GroupFlagsAndTheHeiferGainSubstitute)
{
    struct Case {
        const char* what;
        int cb, utifemp, utifemcr, cast0, cast1;
        const char *mxmc, *mtest, *pcmf, *exfc;
        int pbf0, pbf1, pff0, pff1, paf0, paf1, cast_after0, cast_after1;
        float adgwsf0, adgwsf1; // after the substitute (file: heifers 1.0 1.1, bulls 1.25 1.4, castrates 1.05 1.2)
    };
    const Case cases[] = {
        {"all castrated: no bulls", 1, 2, 2, 1, 1, "0.5 0.5", "0.0", "1.0 1.0", "0.5", 0, 0, 1, 1, 1, 1, 1, 1, 1.0f,
         1.1f},
        {"no heifers, bulls: the bulls' gain", 1, 1, 1, 0, 0, "0.5 0.5", "0.1", "0.5 0.5", "0.5", 1, 1, 0, 0, 1, 1, 0,
         0, 1.25f, 1.4f},
        {"no heifers, no bulls, castrates: the castrates' gain", 1, 1, 1, 1, 1, "0.5 0.5", "0.1", "1 1", "0.5", 0, 0, 0,
         0, 1, 1, 1, 1, 1.05f, 1.2f},
        {"cross-bred females all sold (exfc 1)", 1, 1, 4, 0, 0, "1 1", "0", "0.5 0.5", "1.0", 0, 0, 0, 0, 0, 0, 0, 0,
         0.0f, 0.0f},
        {"cross-bred females partly fattened (exfc 0.5)", 1, 1, 4, 0, 0, "1 1", "0", "0.5 0.5", "0.5", 0, 0, 0, 1, 0,
         1, 0, 0, 0.0f, 1.1f},
        {"exfc not read unless utifemcr 4", 1, 1, 2, 0, 0, "1 1", "0", "0.5 0.5", "1.0", 0, 0, 0, 1, 0, 1, 0, 0, 0.0f,
         1.1f},
        {"pure-bred only, fattened heifers", 0, 2, 1, 0, 0, "1", "0", "0.5", "0.5", 0, 0, 1, 0, 1, 0, 0, 0, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        options(c.cb, c.utifemp, c.utifemcr, c.cast0, c.cast1);
        Progeny p;
        p.v[0] = c.mxmc;
        p.v[1] = c.mtest;
        p.v[2] = c.pcmf;
        p.v[3] = c.exfc;
        write_file("INPUT15.TXT", p.text());
        ASSERT_FALSE(stops(kalmi::read_input15)) << console;
        EXPECT_EQ(r.pbf[0], c.pbf0);
        EXPECT_EQ(r.pbf[1], c.pbf1);
        EXPECT_EQ(r.pff[0], c.pff0);
        EXPECT_EQ(r.pff[1], c.pff1);
        EXPECT_EQ(r.paf[0], c.paf0);
        EXPECT_EQ(r.paf[1], c.paf1);
        EXPECT_EQ(r.cast[0], c.cast_after0);
        EXPECT_EQ(r.cast[1], c.cast_after1);
        EXPECT_EQ(r.adgwsf[0], c.adgwsf0);
        EXPECT_EQ(r.adgwsf[1], c.adgwsf1);
        EXPECT_EQ(r.exfc, c.utifemcr == 4 ? 1.0f * std::stof(c.exfc) : 0.0f);
    }
}

TEST_F(ProgenyFile, CastratesWithoutMaleCalvesLeftAreRepairedWithAWarningBoxPerGroup)
{
    // Sums of exactly 1 and of 1.0000005 (within the tolerance of the stop) repair, group 0 first.
    for (const char* mxmc : {"0.98 1.0", "0.9800005 1.0000005"}) {
        SCOPED_TRACE(mxmc);
        reset();
        options(1, 1, 1, 1, 1);
        Progeny p;
        p.v[0] = mxmc;
        write_file("INPUT15.TXT", p.text());
        ASSERT_FALSE(stops(kalmi::read_input15)) << console;
        std::string out = results();
        float m0 = r.mxmc[0], m1 = r.mxmc[1];
        // The boxes stand between items 2 and 3; item 3 (castrates) then leaves no trace.
        std::string start = heading(1, 15) + pair2(1, m0, m1) + pair1(2, 0.02f) + box_pure + box_cross +
                            pair2(5, 40, 43);
        EXPECT_EQ(out.substr(0, start.size()), start);
        EXPECT_EQ(r.cast[0], 0);
        EXPECT_EQ(r.cast[1], 0);
        EXPECT_EQ(r.pcmf[0], 0.0f);
        EXPECT_EQ(r.pcmf[1], 0.0f);
        EXPECT_EQ(r.pbf[0], 0);
        EXPECT_EQ(r.pbf[1], 0);
        EXPECT_EQ(out.find("castrates", start.size()), std::string::npos);
    }
    // No repair without the castrate option: no box.
    reset();
    options(0, 2, 1, 0, 0);
    Progeny p;
    p.v[0] = "0.98";
    write_file("INPUT15.TXT", p.text());
    ASSERT_FALSE(stops(kalmi::read_input15)) << console;
    EXPECT_EQ(results().find("W a r n i n g"), std::string::npos);
}

TEST_F(ProgenyFile, StopsOfTheFileWithTheirExactTexts)
{
    const std::string n15 = "Reading data from INPUT15.TXT\n"
                            "\nSomething is going wrong with your parameters in PARAD.TXT.\n"
                            "You cannot calculate the economic value for residual dry\n"
                            "matter intake in fattening if there is no fattening.\n"
                            "Correct the error in  PARAD.TXT and restart the program.\n\n";
    auto n1 = [](const char* group) {
        return std::string("Reading data from INPUT15.TXT\n"
                           "\nSomething is going wrong. The sum of the proportions of ") +
               group +
               "male calves\n"
               "alive at 48 hours determined for export and for breeding is > 1.\n"
               "Correct the error in INPUT15.TXT and restart the program.\n\n\n";
    };
    auto n2 = [](const char* group) {
        return std::string("Reading data from INPUT15.TXT\n"
                           "\nSomething is going wrong. In PARAD.TXT you state that there are \n  ") +
               group + "castrates for fattening, but in INPUT15.TXT you give a\n  proportion of zero for " + group +
               "castrates for fattening.\n  Resolve this problem and restart the program.\n\n\n";
    };
    auto bound = [](double v) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "Reading data from INPUT15.TXT\n\nError: in the file INPUT15.TXT, item 1 \"Item 1\": value 2 of "
                      "the item is %g, outside the allowed range 0 to 1.\n",
                      v);
        return std::string(line);
    };
    struct Case {
        const char* what;
        int cb, utifemp, cast0, cast1, rfi_fa;
        const char *mxmc, *mtest, *pcmf;
        std::string console;
        bool whole_file; // the whole file is echoed before the stop
    };
    const Case cases[] = {
        {"no fattening at all with rfi_fa 1", 0, 1, 0, 0, 1, "0.98", "0.02", "0.5", n15, false},
        {"pure-bred sum 1.00001", 0, 2, 0, 0, 0, "0.98001", "0.02", "0.5", n1("pure-bred "), true},
        {"pure-bred sum 1.0000025, just above the tolerance", 0, 2, 0, 0, 0, "0.9800025", "0.02", "0.5",
         n1("pure-bred "), true},
        // the cross-bred sum is the share sold alone: above 1 it is refused as it is read
        {"cross-bred sum above 1", 1, 2, 0, 0, 0, "0.5 1.01", "0.02", "0.5 0.5", bound(1.01), false},
        {"pure-bred castrates of share 0", 1, 2, 1, 1, 0, "0.5 0.5", "0.02", "0.0 0.5", n2("pure-bred "), true},
        {"cross-bred castrates of share 0", 1, 2, 0, 1, 0, "0.5 0.5", "0.02", "0.5 0.0", n2("cross-bred "), true},
        {"the share stop comes before the castrate stop", 1, 2, 1, 1, 0, "0.5 1.5", "0.02", "0 0", bound(1.5),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        options(c.cb, c.utifemp, 1, c.cast0, c.cast1, c.rfi_fa);
        Progeny p;
        p.v[0] = c.mxmc;
        p.v[1] = c.mtest;
        p.v[2] = c.pcmf;
        write_file("INPUT15.TXT", p.text());
        EXPECT_TRUE(stops(kalmi::read_input15));
        EXPECT_EQ(console, c.console);
        std::string out = results();
        EXPECT_EQ(out.find("\n" + desc(34) + "    (u):") != std::string::npos, c.whole_file);
        EXPECT_EQ(out.find(desc(5)) != std::string::npos, c.whole_file);
        EXPECT_EQ(out.size() >= 2 && out.substr(out.size() - 2) == "\n\n", c.whole_file);
    }
}

TEST_F(ProgenyFile, BaseInputsOfZeroAreRefusedNamingTheItemAndGroup)
{
    struct Case {
        int item;
        const char* values;
        int utifemp, utifemcr;
        std::string message;
    };
    const std::string tail = " is not allowed; the inputs that depend on it are taken in proportion to it, so it must "
                             "not be 0.\n";
    const Case cases[] = {
        {5, "40 0", 2, 2, "\nError: in the file INPUT15.TXT, item 5 \"Item 5\" (cross-bred): the value 0" + tail},
        {11, "0 0.8", 2, 2, "\nError: in the file INPUT15.TXT, item 11 \"Item 11\" (pure-bred): the value 0" + tail},
        {23, "0.53 0", 2, 2, "\nError: in the file INPUT15.TXT, item 23 \"Item 23\" (cross-bred): the value 0" + tail},
        {20, "0 1.1", 2, 2, "\nError: in the file INPUT15.TXT, item 20 \"Item 20\" (pure-bred): the value 0" + tail},
        // Without fattened heifers the bulls' gain is the base.
        {21, "1.25 0", 1, 1, "\nError: in the file INPUT15.TXT, item 21 \"Item 21\" (cross-bred): the value 0" + tail},
        // Heifers of the pure-bred group not fattened: a heifer gain of 0 is no divisor.
        {20, "0 1.1", 1, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        reset();
        options(1, c.utifemp, c.utifemcr, 0, 0);
        Progeny p;
        p.v[c.item - 1] = c.values;
        write_file("INPUT15.TXT", p.text());
        EXPECT_EQ(stops(kalmi::read_input15), !c.message.empty());
        EXPECT_EQ(console, "Reading data from INPUT15.TXT\n" + c.message);
    }
}

TEST_F(ProgenyFile, BrokenFilesStopWithOneLineNamingTheFileAndItem)
{
    struct Case {
        int cb;
        std::string text;
        std::string message;
    };
    Progeny ok;
    std::string upto6 = ok.text(5);
    Progeny one_value;
    one_value.v[6] = "28";
    Progeny letters;
    letters.v[7] = "70 seventy";
    Progeny bad_single;
    bad_single.v[3] = "half";
    const Case cases[] = {
        {1, upto6 + "43 ", "\nError: the file INPUT15.TXT ends before item 6 is complete.\nAn item may be missing earlier in the file: every item after it is then read one place early.\n"},
        {1, upto6 + "43 46\n\"Item 6\" \"u", "\nError: the file INPUT15.TXT ends before item 6 \"Item 6\" is complete.\nAn item may be missing earlier in the file: every item after it is then read one place early.\n"},
        {0, ok.text(20), "\nError: the file INPUT15.TXT ends before item 21 is complete.\nAn item may be missing earlier in the file: every item after it is then read one place early.\n"},
        {1, one_value.text(), "\nError: in the file INPUT15.TXT, item 7 \"Item 7\": 2 values are needed, the item holds 1.\n"},
        {1, letters.text(), "\nError: in the file INPUT15.TXT, item 8 \"Item 8\": the value \"seventy\" is not a valid number.\n"},
        {1, bad_single.text(), "\nError: in the file INPUT15.TXT, item 4 \"Item 4\": the value \"half\" is not a valid number.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        reset();
        options(c.cb, 2, 4, 0, 0);
        write_file("INPUT15.TXT", c.text);
        EXPECT_TRUE(stops(kalmi::read_input15));
        EXPECT_EQ(console, "Reading data from INPUT15.TXT\n" + c.message);
    }
    // A missing file.
    reset();
    options(0, 2, 1, 0, 0);
    std::remove("INPUT15.TXT");
    EXPECT_TRUE(stops(kalmi::read_input15));
    EXPECT_EQ(console, "Reading data from INPUT15.TXT\n\nError: the file INPUT15.TXT cannot be opened for reading.\n");
}

} // namespace
