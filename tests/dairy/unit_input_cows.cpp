// The cow, slaughter and lactation-curve files of the dairy program: the items
// each option and group flag reads or skips, the checked counts, the mature
// weights that must not be 0, section numbers and broken files.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "input_fixture.h"

using dairytest::heading;
using testutil::write_file;

namespace {

std::string desc(int i) { return "Item " + std::to_string(i); }

// A file of n single-value items "Item 1" .. "Item n"; item i holds value(i).
template <class F> std::string file_of(int n, F value, int upto = -1)
{
    std::string s = "/* file */\n";
    for (int i = 1; i <= (upto < 0 ? n : upto); ++i)
        s += value(i) + "\n\"" + desc(i) + "\" \"u\"\n";
    return s;
}

std::string real_echo(int i, float v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%12.4f ", static_cast<double>(v));
    return "\n" + desc(i) + "    (u):" + buf;
}

std::string int_echo(int i, int v) { return "\n" + desc(i) + "    (u):  " + std::to_string(v) + " "; }

// The integer items of the cow file and their values in the fixtures.
const std::set<int> cow_integers = {1, 2, 7, 8};
// The shares of the cow file: in the fixtures their number in hundredths.
const std::set<int> cow_shares = {11, 19, 61, 67, 68};

// The value of real item i in the fixtures: its number plus 0.25, a share its number in hundredths.
float real_value(int i)
{
    return cow_shares.count(i) ? static_cast<float>(i) / 100.0f : static_cast<float>(i) + 0.25f;
}

struct CowFile {
    int DD = 4, dyscl = 3, inmax = 5, inmaxh = 4;
    std::string value(int i) const
    {
        switch (i) {
        case 1: return std::to_string(DD);
        case 2: return std::to_string(dyscl);
        case 7: return std::to_string(inmax);
        case 8: return std::to_string(inmaxh);
        default: return cow_shares.count(i) ? "0." + std::to_string(i) : std::to_string(i) + ".25";
        }
    }
    std::string text(int upto = -1) const
    {
        return file_of(68, [this](int i) { return value(i); }, upto);
    }
    // The echo of the items read.
    std::string echo(const std::set<int>& skipped) const
    {
        std::string s;
        for (int i = 1; i <= 68; ++i)
            if (!skipped.count(i))
                s += cow_integers.count(i) ? int_echo(i, std::stoi(value(i))) : real_echo(i, real_value(i));
        return s;
    }
};

class CowFiles : public dairytest::DairyFiles {
protected:
    void SetUp() override
    {
        dairytest::DairyFiles::SetUp();
        r.LL = 4;
        r.TT = 22;
        r.CC = 46;
        r.nsect = 1;
    }
};

TEST_F(CowFiles, PureBredHerdWithoutFatteningSkipsTheCrossBredFatteningAndUnusedClassItems)
{
    CowFile cow;
    cow.DD = 2;
    cow.dyscl = 2;
    write_file("INPUT11.TXT", cow.text());
    ASSERT_FALSE(stops(kalmi::read_input11)) << console;
    EXPECT_EQ(console, "Reading data from INPUT11.TXT\n");
    // Skipped: mcwb, losff, rfi[30], praib, prairb, classes 3 to 6 of vetdys and labdys,
    // dotfati, pcrossh.
    std::set<int> skipped = {15, 21, 25, 40, 41, 48, 49, 50, 51, 54, 55, 56, 57, 66, 68};
    EXPECT_EQ(results(), heading(2, 11) + cow.echo(skipped) + "\n\n");
    EXPECT_EQ(r.DD, 2);
    EXPECT_EQ(r.dyscl, 2);
    EXPECT_EQ(r.inmax, 5);
    EXPECT_EQ(r.inmaxh, 4);
    EXPECT_EQ(r.mcwd, 14.25f);
    EXPECT_EQ(r.mcwb, 0.0f);
    EXPECT_EQ(r.losff, 0.0f);
    EXPECT_EQ(r.rfi[30], 0.0f);
    EXPECT_EQ(r.vetdys[0], 46.25f);
    EXPECT_EQ(r.vetdys[1], 47.25f);
    EXPECT_EQ(r.vetdys[2], 0.0f);
    EXPECT_EQ(r.labdys[1], 53.25f);
    EXPECT_EQ(r.labdys[2], 0.0f);
    EXPECT_EQ(r.costlab, 58.25f) << "the items after the class items are read in their places";
    EXPECT_EQ(r.herdbook, 0.67f);
    EXPECT_EQ(r.pcrossh, 0.0f);
    EXPECT_EQ(r.nsect, 2);
}

TEST_F(CowFiles, CrossBredHerdWithFatteningAndSixClassesReadsEveryItemIntoItsSlot)
{
    r.cb = 1;
    r.paf[1] = 1;
    r.rfi_cow = 1;
    CowFile cow;
    cow.DD = 6;
    cow.dyscl = 6;
    write_file("INPUT11.TXT", cow.text());
    ASSERT_FALSE(stops(kalmi::read_input11)) << console;
    EXPECT_EQ(results(), heading(2, 11) + cow.echo({}) + "\n\n");
    EXPECT_EQ(r.mcwb, 15.25f);
    EXPECT_EQ(r.losff, 21.25f);
    EXPECT_EQ(r.dryf[30], 22.25f);
    EXPECT_EQ(r.rfi[30], 25.25f);
    EXPECT_EQ(r.wat[30], 31.25f);
    EXPECT_EQ(r.prf[30], 34.25f);
    EXPECT_EQ(r.prairb, 41.25f);
    EXPECT_EQ(r.kpr[30], 43.25f);
    EXPECT_EQ(r.costd[25], 44.25f);
    EXPECT_EQ(r.costv[30], 45.25f);
    EXPECT_EQ(r.vetdys[5], 51.25f);
    EXPECT_EQ(r.labdys[0], 52.25f);
    EXPECT_EQ(r.labdys[5], 57.25f);
    EXPECT_EQ(r.fix[30], 60.25f);
    EXPECT_EQ(r.u, 0.61f);
    EXPECT_EQ(r.dotfati, 66.25f);
    EXPECT_EQ(r.pcrossh, 0.68f);
}

TEST_F(CowFiles, CountsThatSizeArraysAreCheckedRightAfterTheyAreRead)
{
    struct Case {
        int item, DD, dyscl, inmax, inmaxh;
        std::string message;
    };
    auto msg = [](int item, const char*, int v, int lo, int hi) {
        char buf[160];
        std::snprintf(buf, sizeof buf,
                      "\nError: in the file INPUT11.TXT, item %d \"Item %d\": the value %d is outside the allowed "
                      "range %d to %d.\n",
                      item, item, v, lo, hi);
        return std::string(buf);
    };
    const Case cases[] = {
        {1, 0, 1, 5, 4, msg(1, "DD", 0, 1, 6)},       {1, 7, 1, 5, 4, msg(1, "DD", 7, 1, 6)},
        {2, 3, 0, 5, 4, msg(2, "dyscl", 0, 1, 3)},    {2, 3, 4, 5, 4, msg(2, "dyscl", 4, 1, 3)},
        {7, 4, 3, 0, 4, msg(7, "inmax", 0, 1, 8)},    {7, 4, 3, 9, 4, msg(7, "inmax", 9, 1, 8)},
        {8, 4, 3, 8, -1, msg(8, "inmaxh", -1, 1, 8)}, {8, 4, 3, 8, 9, msg(8, "inmaxh", 9, 1, 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        reset();
        r.nsect = 1;
        CowFile cow;
        cow.DD = c.DD;
        cow.dyscl = c.dyscl;
        cow.inmax = c.inmax;
        cow.inmaxh = c.inmaxh;
        write_file("INPUT11.TXT", cow.text());
        EXPECT_TRUE(stops(kalmi::read_input11));
        EXPECT_EQ(console, "Reading data from INPUT11.TXT\n" + c.message);
        // The echo ends with the offending item.
        std::string out = results();
        std::string last = int_echo(c.item, std::stoi(cow.value(c.item)));
        ASSERT_GE(out.size(), last.size());
        EXPECT_EQ(out.substr(out.size() - last.size()), last);
    }
    // The grid size of the slaughter file.
    for (int p : {0, 22}) {
        for (int item : {10, 11}) {
            reset();
            write_file("INPUT23.TXT", file_of(17, [&](int i) { return i == item ? std::to_string(p) : i == 10 || i == 11 ? "5" : "1.5"; }));
            EXPECT_TRUE(stops(kalmi::read_input23));
            EXPECT_EQ(console, "Reading data from INPUT23.TXT\n\nError: in the file INPUT23.TXT, item " +
                                   std::to_string(item) + " \"Item " + std::to_string(item) + "\"" + ": the value " +
                                   std::to_string(p) + " is outside the allowed range 1 to 21.\n");
        }
    }
}

TEST_F(CowFiles, MatureWeightsOfZeroAreRefused)
{
    const std::string tail = " is not allowed; the inputs that depend on it are taken in proportion to it, so it must "
                             "not be 0.\n";
    struct Case {
        int cb, item;
        std::string message;
    };
    const Case cases[] = {
        {0, 14, "\nError: in the file INPUT11.TXT, item 14 \"Item 14\": the value 0" + tail},
        {1, 15, "\nError: in the file INPUT11.TXT, item 15 \"Item 15\": the value 0" + tail},
        {0, 15, ""}, // not read without crossing
    };
    for (const Case& c : cases) {
        reset();
        r.cb = c.cb;
        CowFile cow;
        write_file("INPUT11.TXT",
                   file_of(68, [&](int i) { return i == c.item ? std::string("0.0") : cow.value(i); }));
        EXPECT_EQ(stops(kalmi::read_input11), !c.message.empty());
        EXPECT_EQ(console, "Reading data from INPUT11.TXT\n" + c.message);
    }
}

TEST_F(CowFiles, SlaughterFileReadsTheItemsOfTheAnimalsFattenedInEitherGroup)
{
    struct Case {
        const char* what;
        int pbf0, pbf1, pff0, pff1, cast0, cast1;
        std::set<int> read;
    };
    const Case cases[] = {
        {"no fattening", 0, 0, 0, 0, 0, 0, {7, 10, 11}},
        {"bulls only in the cross-bred group", 0, 1, 0, 0, 0, 0, {2, 5, 7, 8, 10, 11, 12, 16}},
        {"pure-bred heifers only", 0, 0, 1, 0, 0, 0, {1, 4, 7, 10, 11, 15}},
        {"cross-bred castrates only", 0, 0, 0, 0, 0, 1, {3, 6, 7, 9, 10, 11, 14, 17}},
        {"pure-bred bulls and castrates", 1, 0, 0, 0, 1, 0, {2, 3, 5, 6, 7, 8, 9, 10, 11, 16, 17}},
        {"everything", 1, 1, 1, 1, 1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
    };
    auto value = [](int i) { return i == 10 ? std::string("5") : i == 11 ? std::string("4") : std::to_string(i) + ".5"; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        r.cb = 1;
        r.CC = 46;
        r.nsect = 2;
        r.pbf[0] = c.pbf0;
        r.pbf[1] = c.pbf1;
        r.pff[0] = c.pff0;
        r.pff[1] = c.pff1;
        r.cast[0] = c.cast0;
        r.cast[1] = c.cast1;
        write_file("INPUT23.TXT", file_of(17, value));
        ASSERT_FALSE(stops(kalmi::read_input23)) << console;
        std::string expect = heading(3, 23);
        for (int i : c.read)
            expect += i == 10 || i == 11 ? int_echo(i, std::stoi(value(i))) : real_echo(i, i + 0.5f);
        EXPECT_EQ(results(), expect + "\n\n");
        float* vars[] = {nullptr,   &r.kpr[12],   &r.kpr[14],   &r.kpr[17], &r.kdresh, &r.kdresb,
                         &r.kdresc, &r.prh,       &r.prb,       &r.prcs,    nullptr,   nullptr,
                         &r.wbfatb, &r.whfatb,    &r.wcfatb,    &r.whfat[0], &r.wbfat[0], &r.wcfat[0]};
        for (int i = 1; i <= 17; ++i) {
            if (vars[i]) {
                EXPECT_EQ(*vars[i], c.read.count(i) ? i + 0.5f : 0.0f) << "item " << i;
            }
        }
        EXPECT_EQ(r.p1, 5);
        EXPECT_EQ(r.p2, 4);
    }
}

TEST_F(CowFiles, TheThreeFilesTakeConsecutiveSectionsAndTheLactationCurveIsReadWhole)
{
    write_file("INPUT11.TXT", CowFile().text());
    write_file("INPUT23.TXT", file_of(17, [](int i) { return i == 10 || i == 11 ? std::string("5") : std::string("2.5"); }));
    write_file("INPUT22.TXT", file_of(10, [](int i) {
                   char buf[16];
                   std::snprintf(buf, sizeof buf, "%.3f", -0.001 * i);
                   return i == 1 ? std::string("8500") : std::string(buf);
               }));
    ASSERT_FALSE(stops([](kalmi::Run& run) {
        kalmi::read_input11(run);
        kalmi::read_input23(run);
        kalmi::read_input22(run);
    })) << console;
    EXPECT_EQ(console, "Reading data from INPUT11.TXT\nReading data from INPUT23.TXT\nReading data from INPUT22.TXT\n");
    std::string out = results();
    size_t a = out.find(heading(2, 11)), b = out.find(heading(3, 23)), c = out.find(heading(4, 22));
    EXPECT_EQ(a, 0u);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    std::string curve = heading(4, 22) + real_echo(1, 8500);
    for (int i = 2; i <= 10; ++i)
        curve += real_echo(i, -0.001f * i);
    EXPECT_EQ(out.substr(c), curve + "\n\n");
    EXPECT_EQ(out.substr(b, c - b), heading(3, 23) + real_echo(7, 2.5f) + int_echo(10, 5) + int_echo(11, 5) + "\n\n");
    EXPECT_EQ(r.milk, 8500.0f);
    EXPECT_EQ(r.b1, -0.002f);
    EXPECT_EQ(r.d3, -0.01f);
    EXPECT_EQ(r.nsect, 4);
}

TEST_F(CowFiles, BrokenFilesStopWithOneLineNamingTheFileAndItem)
{
    struct Case {
        const char* name;
        void (*read)(kalmi::Run&);
        std::string text, message;
    };
    CowFile cow;
    std::string cut = cow.text(19) + "5.0\n\"Item 20\" \"u";
    std::string half = file_of(68, [&](int i) { return i == 1 ? std::string("4.5") : cow.value(i); });
    std::string word = file_of(68, [&](int i) { return i == 33 ? std::string("lots") : cow.value(i); });
    const Case cases[] = {
        {"INPUT11.TXT", kalmi::read_input11, cut, "\nError: the file INPUT11.TXT ends before item 20 \"Item 20\" is complete.\nAn item may be missing earlier in the file: every item after it is then read one place early.\n"},
        {"INPUT11.TXT", kalmi::read_input11, half,
         "\nError: in the file INPUT11.TXT, item 1 \"Item 1\": the value \"4.5\" is not a valid number.\n"},
        {"INPUT11.TXT", kalmi::read_input11, word,
         "\nError: in the file INPUT11.TXT, item 33 \"Item 33\": the value \"lots\" is not a valid number.\n"},
        {"INPUT23.TXT", kalmi::read_input23, file_of(17, [](int) { return std::string("1"); }, 9),
         "\nError: the file INPUT23.TXT ends before item 10 is complete.\nAn item may be missing earlier in the file: every item after it is then read one place early.\n"},
        {"INPUT22.TXT", kalmi::read_input22, file_of(10, [](int) { return std::string("0.1"); }, 6) + "0.2 ",
         "\nError: the file INPUT22.TXT ends before item 7 is complete.\nAn item may be missing earlier in the file: every item after it is then read one place early.\n"},
        {"INPUT22.TXT", kalmi::read_input22, "/* c */\n8500x \"Milk\" \"kg\"\n",
         "\nError: in the file INPUT22.TXT, item 1 \"Milk\": the value \"8500x\" is not a valid number.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        reset();
        write_file(c.name, c.text);
        EXPECT_TRUE(stops(c.read));
        EXPECT_EQ(console, std::string("Reading data from ") + c.name + "\n" + c.message);
    }
}

} // namespace
