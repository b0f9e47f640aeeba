// The progeny file of the dairy program: pair and flagged pair items in a
// pure-bred and a cross-bred herd, the group flags of fattening, the castrate
// repair with its warning box, the file's stops, base inputs of 0 and broken files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dairy/input_engine.h"
#include "input_fixture.h"

using dairytest::heading;
using testutil::write_file;

namespace {

using common::Kind;
using kalmi::input15;

// Twelve places with four decimals, so 0.8 becomes six blanks and "0.8000". The items' echoes are
// built from this one form.
std::string f4(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%12.4f", v);
    return buf;
}

// Descriptions are made from the item's place, so an echo or a message naming "Item 7" also tells
// where in the file it belongs.
std::string desc(int i) { return "Item " + std::to_string(i); }

// The place of the progeny file's item called name, and the file's number of items, from its table.
int at(const char* name) { return testutil::place(input15, name); }
int items() { return testutil::item_count(input15); }

// The values part of an item's echo in each of its forms (values as the program holds them).
std::string one(float a) { return f4(a); }
// The forms for two groups keep the pure-bred value on the left and the cross-bred one on the
// right. A dash replaces a group without animals, so a lone value cannot be taken for the other
// group's.
std::string two(float a, float b) { return f4(a) + " " + f4(b); }
std::string pure_dash(float a) { return f4(a) + "         -"; }
std::string dash_cross(float b) { return "        -    " + f4(b); }
// An item with a single value ends in a blank, a pair reduced to its first value does not. That
// blank is the only difference between single() and one().
std::string single(float v) { return f4(v) + " "; }
// The echo of the item called name with those values.
std::string line(const char* name, const std::string& values) { return "\n" + desc(at(name)) + "    (u):" + values; }

// An item's expected echo by name: its values part, or none where it leaves no trace.
using Echo = std::optional<std::string>;
// An empty optional means no line at all for the item, which is not the same as a line with an
// empty values part.
const Echo none;
using Echoes = std::vector<std::pair<const char*, Echo>>;

// The echo of the file's items first to last (places from 1), each as echoes
// names it; an item they do not name holds the fixture's value 1 (see Progeny)
// and is echoed as its kind and the group flags of r say.
std::string echo(const kalmi::Record& r, const Echoes& echoes, int first = 1, int last = -1)
{
    for (const auto& [name, e] : echoes)
        at(name); // every name is an item of the file
    std::string s;
    // Both ends are included, and a negative last runs to the end of the table. The repair test
    // uses the range to place the warning boxes between two stretches of items.
    for (int i = first; i <= (last < 0 ? items() : last); ++i) {
        const kalmi::Item& it = testutil::item_at(input15, i);
        // The names are compared as strings, because comparing the two character pointers would
        // only tell whether they share an address.
        auto named = std::find_if(echoes.begin(), echoes.end(),
                                  [&](const auto& e) { return std::string(e.first) == it.name; });
        Echo e;
        if (named != echoes.end())
            e = named->second;
        else if (it.kind == Kind::Real)
            e = single(1.0f);
        else if (it.kind == Kind::Pair)
            e = it.cb(r) == 1 ? two(1.0f, 1.0f) : one(1.0f);
        else {
            // The flags are worked out from the record passed in, so the tests call this after the
            // read, when the group flags have been set.
            const int cb = it.cb(r), gp = it.gp(r), gc = it.gc(r);
            // Both groups present gives two values, only the pure-bred one a value and a dash,
            // only the cross-bred one a dash and a value. What is left, such as neither group
            // having animals, gives no line.
            e = gp > 0 && gc > 0 && cb == 1 ? Echo(two(1.0f, 1.0f))
                : gp > 0 && gc == 0         ? Echo(pure_dash(1.0f))
                : gp == 0 && gc > 0 && cb == 1 ? Echo(dash_cross(1.0f))
                                               : none;
        }
        // A skipped item writes nothing, not even a line break, but its place is still counted:
        // the next line keeps its own number.
        if (e)
            s += "\n" + desc(i) + "    (u):" + *e;
    }
    return s;
}

// A progeny file by its items' names: each item holds two values but mtest and
// exfc (one), each on the line before its texts; an item not named here holds 1.
struct Progeny {
    // The two values of most items differ, so a swap of the groups shows up in the echo. With
    // these defaults the pure-bred sum of mxmc and mtest is 0.80 + 0.02 = 0.82, which leaves male
    // calves to fatten.
    std::map<std::string, std::string> v = {
        {"mxmc", "0.80 0.70"},   {"mtest", "0.02"},       {"pcmf", "0.50 0.40"},    {"exfc", "0.5"},
        {"bwf", "40 43"},        {"bwm", "43 46"},        {"agec1", "28 28"},       {"agew", "70 70"},
        {"age[8]", "21 28"},     {"age[9]", "21 28"},     {"adgcf", "0.70 0.80"},   {"adgcm", "0.75 0.85"},
        {"age[10]", "180 190"},  {"whmat1", "380 400"},   {"adghm", "0.80 0.85"},   {"adghmc", "0.75 0.80"},
        {"dayshc", "120 110"},   {"age[23]", "420 430"},  {"age[24]", "640 650"},   {"adgwsf", "1.00 1.10"},
        {"adgwsm", "1.25 1.40"}, {"adgwsc", "1.05 1.20"}, {"dresh", "0.53 0.56"},   {"dresb", "0.55 0.59"},
        {"dresc", "0.53 0.57"},  {"dcw", "0.05 0.04"},    {"dmcf", "0.02 0.03"},    {"nmcf", "0.03 0.04"},
        {"dccf", "0.02 0.05"},   {"nccf", "0.03 0.06"},   {"dfcf", "0.02 0.07"},    {"nfcf", "0.03 0.08"},
        {"loshin", "0.04 0.09"}, {"sfrp", "0.04 0.10"}};
    // The first upto items of the file (all of them when upto is -1).
    std::string text(int upto = -1) const
    {
        // The quotes inside the comment check that the reader passes over the comment as a whole
        // and does not take them for an item's texts.
        std::string s = "/* progeny, with \"quotes\" in the comment */\n";
        // A positive upto gives a file that breaks off cleanly after that item: text(at("bwm") -
        // 1) ends just before bwm.
        for (int i = 1; i <= (upto < 0 ? items() : upto); ++i) {
            const kalmi::Item& it = testutil::item_at(input15, i);
            auto k = v.find(it.name);
            // A value set by name comes first. Otherwise an item of kind Real gets one number and
            // the other kinds two, matching the value 1 that echo() assumes for items it is not
            // told about.
            const std::string value = k != v.end() ? k->second : it.kind == Kind::Real ? "1" : "1 1";
            s += value + "\n\"" + desc(i) + "\" \"u\"\n";
        }
        return s;
    }
};

// The box is put together from a common head, one line naming the group and a common tail. The
// blanks inside are part of the expected text and keep the closing stars in one column.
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
    // Sets the options that decide which groups exist and are fattened. Index 0 of cast is the
    // pure-bred group, index 1 the cross-bred one. The loops call it after reset(), once per case.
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
        // The second value of an age item is found this far along the same array: age[9] of the
        // cross-bred group is r.age[46 + 9].
        r.CC = 46;
        r.CT = 70;
        // Starting from 0 makes the progeny file section 1 of the results, as heading(1, 15)
        // expects; the read leaves nsect at 1.
        r.nsect = 0;
    }
};

TEST_F(ProgenyFile, PureBredHerdEchoesOneValuePerPairAndADashForFattenedAnimals)
{
    // Heifers are fattened through utifemp 2, and bulls exist because 0.82 of the male calves is
    // below 1. With cast 0 the castrate items dresc, adgwsc, dccf and nccf are expected to be
    // missing.
    options(0, 2, 1, 0, 0);
    write_file("INPUT15.TXT", Progeny().text());
    ASSERT_FALSE(stops(kalmi::read_input15)) << console;
    EXPECT_EQ(console, "Reading data from INPUT15.TXT\n");
    // Bulls and heifers are fattened, castrates are not: their items leave no trace.
    const Echoes echoes = {
        {"mxmc", one(0.8f)},         {"mtest", one(0.02f)},       {"pcmf", none},           {"exfc", none},
        {"bwf", one(40)},            {"bwm", one(43)},            {"agec1", one(28)},       {"agew", one(70)},
        {"age[8]", one(21)},         {"age[9]", one(21)},         {"adgcf", one(0.7f)},     {"adgcm", one(0.75f)},
        {"age[10]", one(180)},       {"whmat1", one(380)},        {"adghm", one(0.8f)},     {"adghmc", one(0.75f)},
        {"dayshc", one(120)},        {"age[23]", one(420)},       {"age[24]", one(640)},    {"adgwsf", pure_dash(1.0f)},
        {"adgwsm", pure_dash(1.25f)}, {"adgwsc", none},           {"dresh", one(0.53f)},    {"dresb", one(0.55f)},
        {"dresc", none},             {"dcw", one(0.05f)},         {"dmcf", pure_dash(0.02f)}, {"nmcf", pure_dash(0.03f)},
        {"dccf", none},              {"nccf", none},              {"dfcf", pure_dash(0.02f)}, {"nfcf", pure_dash(0.03f)},
        {"loshin", one(0.04f)},      {"sfrp", one(0.04f)},
    };
    // Items not named in the list are expected with the value 1, so the comparison covers the
    // whole section and not only the items listed above.
    EXPECT_EQ(results(), heading(1, 15) + echo(r, echoes) + "\n\n");
    EXPECT_EQ(r.nsect, 1);
    EXPECT_EQ(r.pbf[0], 1);
    EXPECT_EQ(r.pff[0], 1);
    EXPECT_EQ(r.paf[0], 1);
    // The cross-bred flags and the castrate option of that group are expected to be 0 together in
    // a pure-bred herd.
    EXPECT_EQ(r.pbf[1] + r.pff[1] + r.paf[1] + r.cast[1], 0);
    // The second values stand in the file but are not read.
    EXPECT_EQ(r.bwf[1], 0.0f);
    // The cross-bred place of age[23], 46 + 23 = 69, stays empty although the file gives 430.
    EXPECT_EQ(r.age[r.CC + 23], 0.0f);
    EXPECT_EQ(r.adgwsf[1], 0.0f);
    EXPECT_EQ(r.mtest[1], 0.0f);
    EXPECT_EQ(r.exfc, 0.0f) << "exfc is skipped";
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
    // For the pure-bred group 0.98 + 0.02 = 1, so no male calves are left for fattening. The
    // cross-bred share of 0.70 leaves some, which gives bulls in group 1 only.
    p.v["mxmc"] = "0.98 0.70";
    write_file("INPUT15.TXT", p.text());
    ASSERT_FALSE(stops(kalmi::read_input15)) << console;
    const Echoes echoes = {
        {"mxmc", two(0.98f, 0.7f)}, {"mtest", one(0.02f)}, {"pcmf", dash_cross(0.4f)}, {"exfc", single(0.5f)},
        {"bwf", two(40, 43)}, {"bwm", two(43, 46)}, {"agec1", two(28, 28)}, {"agew", two(70, 70)},
        {"age[8]", two(21, 28)}, {"age[9]", two(21, 28)}, {"adgcf", two(0.7f, 0.8f)}, {"adgcm", two(0.75f, 0.85f)},
        {"age[10]", two(180, 190)}, {"whmat1", two(380, 400)}, {"adghm", two(0.8f, 0.85f)},
        {"adghmc", two(0.75f, 0.8f)}, {"dayshc", two(120, 110)},
        // Cross-bred heifers are not reared for the beef system: sale ages 0.
        {"age[23]", two(420, 0)}, {"age[24]", two(640, 0)}, {"adgwsf", dash_cross(1.1f)},
        {"adgwsm", dash_cross(1.4f)}, {"adgwsc", dash_cross(1.2f)}, {"dresh", two(0.53f, 0.56f)},
        {"dresb", two(0.55f, 0.59f)}, {"dresc", dash_cross(0.57f)}, {"dcw", two(0.05f, 0.04f)},
        {"dmcf", dash_cross(0.03f)}, {"nmcf", dash_cross(0.04f)}, {"dccf", dash_cross(0.05f)},
        {"nccf", dash_cross(0.06f)}, {"dfcf", dash_cross(0.07f)}, {"nfcf", dash_cross(0.08f)},
        {"loshin", two(0.04f, 0.09f)}, {"sfrp", two(0.04f, 0.1f)},
    };
    EXPECT_EQ(results(), heading(1, 15) + echo(r, echoes) + "\n\n");
    // The third flag follows the other two: group 0 has neither bulls nor heifers and gets paf 0,
    // while group 1 has both and gets 1.
    EXPECT_EQ(r.pbf[0], 0);
    EXPECT_EQ(r.pbf[1], 1);
    EXPECT_EQ(r.pff[0], 0);
    EXPECT_EQ(r.pff[1], 1);
    EXPECT_EQ(r.paf[0], 0);
    EXPECT_EQ(r.paf[1], 1);
    EXPECT_EQ(r.adgwsm[0], 0.0f) << "the pure-bred value in the file is dropped";
    EXPECT_EQ(r.adgwsf[0], 0.0f) << "no fattening in group 0: nothing to substitute";
    EXPECT_EQ(r.adgwsf[1], 1.1f);
    // The second value of age[9] is kept, whereas that of age[23] below is set to 0. Only the sale
    // ages depend on cross-bred heifers going to the beef system.
    EXPECT_EQ(r.age[r.CC + 9], 28.0f);
    EXPECT_EQ(r.age[r.CC + 23], 0.0f);
    EXPECT_EQ(r.exfc, 0.5f);
}

TEST_F(ProgenyFile, CrossBredHeifersForTheBeefSystemKeepTheirSaleAges)
{
    // The option utifemcr 3 is what keeps the ages; the test before uses 4 and expects 0 in the
    // same places.
    options(1, 3, 3, 0, 0);
    write_file("INPUT15.TXT", Progeny().text());
    ASSERT_FALSE(stops(kalmi::read_input15)) << console;
    EXPECT_EQ(r.age[r.CC + 23], 430.0f);
    EXPECT_EQ(r.age[r.CC + 24], 650.0f);
    const std::string out = results();
    // Only the two lines in question are looked up, as the rest of the echo is compared in full in
    // the tests before.
    EXPECT_NE(out.find(line("age[23]", two(420, 430))), std::string::npos);
    EXPECT_NE(out.find(line("age[24]", two(640, 650))), std::string::npos);
}

// The group flags and the heifer-gain substitute, case by case.
TEST_F(ProgenyFile, GroupFlagsAndTheHeiferGainSubstitute)
{
    struct Case {
        const char* what;
        int cb, utifemp, utifemcr, cast0, cast1;
        const char *mxmc, *mtest, *pcmf, *exfc;
        // The castrate options are listed again as they stand after the read, because the reader
        // may change them. In these cases they stay as given.
        int pbf0, pbf1, pff0, pff1, paf0, paf1, cast_after0, cast_after1;
        float adgwsf0, adgwsf1; // after the substitute (file: heifers 1.0 1.1, bulls 1.25 1.4, castrates 1.05 1.2)
    };
    // With all male calves castrated (pcmf 1) there are no bulls, so a group without heifers falls
    // back to the castrates' gain of 1.05 or 1.2. With bulls present it takes theirs, 1.25 or 1.4.
    // Where nothing is fattened the gain is 0. The last row gives one value per pair, which is
    // enough in a pure-bred herd.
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
        // The four texts replace the defaults, while the gains stay as in Progeny; the expected
        // substitutes are taken from there.
        p.v["mxmc"] = c.mxmc;
        p.v["mtest"] = c.mtest;
        p.v["pcmf"] = c.pcmf;
        p.v["exfc"] = c.exfc;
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
        // The value reaches the record only under utifemcr 4. In the row with utifemcr 2 the file
        // says 1.0, which would mean no heifers left, yet pff[1] is 1 and exfc is 0.
        EXPECT_EQ(r.exfc, c.utifemcr == 4 ? 1.0f * std::stof(c.exfc) : 0.0f);
    }
}

TEST_F(ProgenyFile, CastratesWithoutMaleCalvesLeftAreRepairedWithAWarningBoxPerGroup)
{
    // Sums of exactly 1 and of 1.0000005 (within the tolerance of the stop) repair, group 0 first.
    for (const char* mxmc : {"0.98 1.0", "0.9800005 1.0000005"}) {
        SCOPED_TRACE(mxmc);
        reset();
        // Castrates are asked for in both groups while neither has male calves left: 0.98 + 0.02 =
        // 1 in the pure-bred group, and 1.0 in the cross-bred one, where the share sold counts
        // alone.
        options(1, 1, 1, 1, 1);
        Progeny p;
        p.v["mxmc"] = mxmc;
        write_file("INPUT15.TXT", p.text());
        ASSERT_FALSE(stops(kalmi::read_input15)) << console;
        std::string out = results();
        // The shares are taken back from the record so that one expected text serves both rounds,
        // whose inputs differ only in the seventh decimal.
        float m0 = r.mxmc[0], m1 = r.mxmc[1];
        // The boxes stand between mtest and pcmf; pcmf (castrates) then leaves no trace.
        const Echoes echoes = {{"mxmc", two(m0, m1)}, {"mtest", one(0.02f)}, {"pcmf", none}, {"exfc", none},
                               {"bwf", two(40, 43)}};
        // The order shows when the repair happens: after mtest, when the sum is known, and before
        // pcmf, which then sees castrate options of 0 and is left out.
        std::string start = heading(1, 15) + echo(r, echoes, 1, at("mtest")) + box_pure + box_cross +
                            echo(r, echoes, at("pcmf"), at("bwf"));
        // Only the beginning is compared, up to bwf; the search further down covers the rest for
        // any later mention of castrates.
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
    // The same full sum of 0.98 + 0.02, but with both castrate options at 0, so there is nothing
    // to correct.
    options(0, 2, 1, 0, 0);
    Progeny p;
    p.v["mxmc"] = "0.98";
    write_file("INPUT15.TXT", p.text());
    ASSERT_FALSE(stops(kalmi::read_input15)) << console;
    EXPECT_EQ(results().find("W a r n i n g"), std::string::npos);
}

TEST_F(ProgenyFile, StopsOfTheFileWithTheirExactTexts)
{
    // Expected when residual feed intake in fattening is asked for while no group is fattened. The
    // double blank before PARAD.TXT belongs to the text.
    const std::string n15 = "Reading data from INPUT15.TXT\n"
                            "\nSomething is going wrong with your parameters in PARAD.TXT.\n"
                            "You cannot calculate the economic value for residual dry\n"
                            "matter intake in fattening if there is no fattening.\n"
                            "Correct the error in  PARAD.TXT and restart the program.\n\n";
    // The group is passed with its trailing blank, since it is joined directly to the words that
    // follow it.
    auto n1 = [](const char* group) {
        return std::string("Reading data from INPUT15.TXT\n"
                           "\nSomething is going wrong. The sum of the proportions of ") +
               group +
               "male calves\n"
               "alive at 48 hours determined for export and for breeding is > 1.\n"
               "Correct the error in INPUT15.TXT and restart the program.\n\n\n";
    };
    // Names the group twice, once for the statement in PARAD.TXT and once for the proportion in
    // the progeny file.
    auto n2 = [](const char* group) {
        return std::string("Reading data from INPUT15.TXT\n"
                           "\nSomething is going wrong. In PARAD.TXT you state that there are \n  ") +
               group + "castrates for fattening, but in INPUT15.TXT you give a\n  proportion of zero for " + group +
               "castrates for fattening.\n  Resolve this problem and restart the program.\n\n\n";
    };
    auto bound = [](double v) {
        // A message longer than the buffer would be cut by snprintf, and the comparison would then
        // fail. With %g the value prints as 1.01 or 1.5, without trailing zeros.
        char text[160];
        std::snprintf(text, sizeof text,
                      "Reading data from INPUT15.TXT\n\nError: in the file INPUT15.TXT, item %d \"Item %d\": value 2 "
                      "of the item is %g, outside the allowed range 0 to 1.\n",
                      at("mxmc"), at("mxmc"), v);
        return std::string(text);
    };
    struct Case {
        const char* what;
        int cb, utifemp, cast0, cast1, rfi_fa;
        const char *mxmc, *mtest, *pcmf;
        std::string console;
        bool whole_file; // the whole file is echoed before the stop
    };
    // The first row has no bulls (0.98 + 0.02 = 1), no heifers (utifemp 1) and no castrates. The
    // sums 1.00001 and 1.0000025 stop, whereas the 1.0000005 of the repair test passes, which
    // brackets the tolerance. In the last row pcmf "0 0" would be refused too, but the share 1.5
    // is met first.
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
        // The option utifemcr stays at 1 in all rows, so cross-bred heifers add no fattening of
        // their own.
        options(c.cb, c.utifemp, 1, c.cast0, c.cast1, c.rfi_fa);
        Progeny p;
        p.v["mxmc"] = c.mxmc;
        p.v["mtest"] = c.mtest;
        p.v["pcmf"] = c.pcmf;
        write_file("INPUT15.TXT", p.text());
        EXPECT_TRUE(stops(kalmi::read_input15));
        EXPECT_EQ(console, c.console);
        std::string out = results();
        // The last item's line, an early item's line and the closing blank line are each tested
        // against whole_file. A stop during or before the reading leaves none of them, a stop
        // after it leaves all three.
        EXPECT_EQ(out.find("\n" + desc(items()) + "    (u):") != std::string::npos, c.whole_file);
        EXPECT_EQ(out.find(desc(at("bwf"))) != std::string::npos, c.whole_file);
        EXPECT_EQ(out.size() >= 2 && out.substr(out.size() - 2) == "\n\n", c.whole_file);
    }
}

TEST_F(ProgenyFile, BaseInputsOfZeroAreRefusedNamingTheItemAndGroup)
{
    struct Case {
        const char* item;
        const char* values;
        int utifemp, utifemcr;
        std::string message;
    };
    const std::string tail = " is not allowed; the inputs that depend on it are taken in proportion to it, so it must "
                             "not be 0.\n";
    // Builds the message for a 0 in an item that serves as a base for others. It names the group,
    // because the same item can be valid in one group and not in the other.
    auto refused = [&](const char* name, const char* group) {
        const std::string n = std::to_string(at(name));
        return "\nError: in the file INPUT15.TXT, item " + n + " \"Item " + n + "\" (" + group + "): the value 0" + tail;
    };
    // A weight such as bwf is refused by the general check on reading, with its own wording. The
    // others are refused as bases, and which gain is the base depends on the options: the heifers'
    // gain where heifers are fattened, else the bulls'. In the last row the pure-bred heifer gain
    // of 0 is therefore not used and the file is accepted.
    const Case cases[] = {
        // a weight, above 0 as it is read
        {"bwf", "40 0", 2, 2,
         "\nError: in the file INPUT15.TXT, item " + std::to_string(at("bwf")) + " \"Item " + std::to_string(at("bwf")) +
             "\": value 2 of the item is 0, not allowed; each value must be above 0.\n"},
        {"adgcf", "0 0.8", 2, 2, refused("adgcf", "pure-bred")},
        {"dresh", "0.53 0", 2, 2, refused("dresh", "cross-bred")},
        {"adgwsf", "0 1.1", 2, 2, refused("adgwsf", "pure-bred")},
        // Without fattened heifers the bulls' gain is the base.
        {"adgwsm", "1.25 0", 1, 1, refused("adgwsm", "cross-bred")},
        // Heifers of the pure-bred group not fattened: a heifer gain of 0 is no divisor.
        {"adgwsf", "0 1.1", 1, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        reset();
        options(1, c.utifemp, c.utifemcr, 0, 0);
        Progeny p;
        p.v[c.item] = c.values;
        write_file("INPUT15.TXT", p.text());
        // An empty message stands for a file that must be read to its end, so one line covers both
        // outcomes.
        EXPECT_EQ(stops(kalmi::read_input15), !c.message.empty());
        EXPECT_EQ(console, "Reading data from INPUT15.TXT\n" + c.message);
    }
}

TEST_F(ProgenyFile, BrokenFilesStopWithOneLineNamingTheFileAndItem)
{
    // The herd option is part of the row because the number of values needed depends on it: a pair
    // needs two values only with cross-breds.
    struct Case {
        int cb;
        std::string text;
        std::string message;
    };
    const std::string missing =
        " is complete.\nAn item may be missing earlier in the file: every item after it is then read one place early.\n";
    auto in_item = [](const char* name) {
        const std::string n = std::to_string(at(name));
        return "\nError: in the file INPUT15.TXT, item " + n + " \"Item " + n + "\": ";
    };
    // cut in bwm, and after adgwsf
    Progeny ok;
    const std::string bwm = std::to_string(at("bwm")), adgwsm = std::to_string(at("adgwsm"));
    // The text breaks off right before bwm, so the rows can add as much or as little of that item
    // as they need.
    std::string before_bwm = ok.text(at("bwm") - 1);
    Progeny one_value;
    // One value is too few for a pair in the cross-bred herd this row uses. The list ends at the
    // item's quoted description, so the reader can count what is there.
    one_value.v["agec1"] = "28";
    Progeny letters;
    letters.v["agew"] = "70 seventy";
    Progeny bad_single;
    bad_single.v["exfc"] = "half";
    // Cut after "43 ", the item has no description yet and is named by number alone; cut inside
    // the unit, it is named with its description too. The third row stops between two items, so
    // the item named is the next one, of which nothing is there.
    const Case cases[] = {
        {1, before_bwm + "43 ", "\nError: the file INPUT15.TXT ends before item " + bwm + missing},
        {1, before_bwm + "43 46\n\"Item " + bwm + "\" \"u",
         "\nError: the file INPUT15.TXT ends before item " + bwm + " \"Item " + bwm + "\"" + missing},
        {0, ok.text(at("adgwsm") - 1), "\nError: the file INPUT15.TXT ends before item " + adgwsm + missing},
        {1, one_value.text(), in_item("agec1") + "2 values are needed, the item holds 1.\n"},
        {1, letters.text(), in_item("agew") + "the value \"seventy\" is not a valid number.\n"},
        {1, bad_single.text(), in_item("exfc") + "the value \"half\" is not a valid number.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        reset();
        // The option utifemcr 4 makes the reader take exfc; with another value the text "half"
        // would be skipped and not reported.
        options(c.cb, 2, 4, 0, 0);
        write_file("INPUT15.TXT", c.text);
        EXPECT_TRUE(stops(kalmi::read_input15));
        EXPECT_EQ(console, "Reading data from INPUT15.TXT\n" + c.message);
    }
    // A missing file.
    reset();
    options(0, 2, 1, 0, 0);
    // The last case left a file behind, which has to go before the missing file can be tested.
    std::remove("INPUT15.TXT");
    EXPECT_TRUE(stops(kalmi::read_input15));
    // The "Reading data" line is printed before the file is opened, so it appears even when there
    // is no file.
    EXPECT_EQ(console, "Reading data from INPUT15.TXT\n\nError: the file INPUT15.TXT cannot be opened for reading.\n");
}

} // namespace
