// The young-stock files of the dairy program: rations, costs and prices per
// breed group with the rearing-heifer rule and the fattened families, the price
// check, the breeding-calf file read only when those calves stay past weaning,
// broken files, and the first six files of every example set.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/stop.h"
#include "dairy/input_engine.h"
#include "dairy/dairy_testutil.h"
#include "input_fixture.h"

using dairytest::heading;
using testutil::write_file;

namespace {

std::string desc(int i) { return "Item " + std::to_string(i); }

std::string f4(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%12.4f", v);
    return buf;
}

// The places of the young-stock and breeding-calf files' items called name, and
// their numbers of items, from the tables.
int at21(const char* name) { return testutil::place(kalmi::input21, name); }
int at12(const char* name) { return testutil::place(kalmi::input12, name); }
int items21() { return testutil::item_count(kalmi::input21); }
int items12() { return testutil::item_count(kalmi::input12); }

// The young-stock file: item i holds the pair (i + 0.25, i + 0.5), a share (a
// dry-matter content) the pair (i / 100, i / 100 + 0.005), but the prices, which
// may not give a per-kg and a per-head price together, and the items that a test
// sets by name.
struct YoungFile {
    std::map<std::string, std::string> v = {
        {"pr[8]", "2 3"},  {"pranim[8]", "0 0"},     {"pr[9]", "0 0"},  {"pranim[9]", "100 150"},
        {"pr[10]", "0 0"}, {"pranim[10]", "1200 0"}, {"pr[23]", "0 3"}, {"pranim[23]", "1100 0"},
        {"pr[24]", "0 0"}, {"pranim[24]", "1800 1500"}};
    std::string value(int i) const
    {
        const auto& it = testutil::item_at(kalmi::input21, i);
        auto k = v.find(it.name);
        if (k != v.end())
            return k->second;
        if (it.bounded && it.hi_value == 1.0) {
            char share[32];
            std::snprintf(share, sizeof share, "0.%02d 0.%02d5", i, i);
            return share;
        }
        return std::to_string(i) + ".25 " + std::to_string(i) + ".5";
    }
    // The first upto items of the file (all of them when upto is -1).
    std::string text(int upto = -1) const
    {
        for (const auto& [name, values] : v)
            at21(name.c_str());
        std::string s = "/* young stock */\n";
        for (int i = 1; i <= (upto < 0 ? items21() : upto); ++i)
            s += value(i) + "\n\"" + desc(i) + "\" \"u\"\n";
        return s;
    }
    float a(int i) const { return std::stof(value(i)); }
    float b(int i) const
    {
        const std::string s = value(i);
        return std::stof(s.substr(s.find(' ') + 1));
    }
    // The two values of the item called name.
    float a(const char* name) const { return a(at21(name)); }
    float b(const char* name) const { return b(at21(name)); }
};

// The forms of the items as the young-stock file lays them out.
struct Options {
    int cb = 0, utifemcr = 1, rfi_calf = 0, rfi_h = 0, rfi_fa = 0;
    int pbf[2] = {0, 0}, cast[2] = {0, 0}, pff[2] = {0, 0};
};

bool ends_with(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The echo of the file: the residual feed intakes only where their option is on;
// the items of the rearing heifers (category 22) a pair whose cross-bred value
// holds only for heifers reared for the beef system; those of the fattened bulls,
// castrates and heifers (14, 17, 12) by their group flags; all others a pair.
std::string expected_echo(const YoungFile& y, const Options& o)
{
    std::string s;
    auto pair = [&](int i, float b) {
        s += "\n" + desc(i) + "    (u):" + f4(y.a(i)) + (o.cb == 1 ? " " + f4(b) : "");
    };
    auto flagged = [&](int i, const int* flag) {
        int gp = flag[0], gc = flag[1];
        if (gp + gc == 0)
            return;
        s += "\n" + desc(i) + "    (u):";
        if (gp > 0 && gc > 0 && o.cb == 1)
            s += f4(y.a(i)) + " " + f4(y.b(i));
        else if (gp > 0 && gc == 0)
            s += f4(y.a(i)) + "         -";
        else if (gp == 0 && gc > 0 && o.cb == 1)
            s += "        -    " + f4(y.b(i));
    };
    for (int i = 1; i <= items21(); ++i) {
        const std::string name = testutil::item_at(kalmi::input21, i).name;
        if ((name == "rfifc1" || name == "rfimc1" || name == "rfifc2" || name == "rfimc2") && o.rfi_calf != 1)
            continue;
        if (name == "rfi[22]" && o.rfi_h != 1)
            continue;
        if ((name == "rfi[14]" || name == "rfi[17]" || name == "rfi[12]") && o.rfi_fa != 1)
            continue;
        if (ends_with(name, "[22]"))
            pair(i, o.utifemcr == 3 ? y.b(i) : 0.0f);
        else if (ends_with(name, "[14]"))
            flagged(i, o.pbf);
        else if (ends_with(name, "[17]"))
            flagged(i, o.cast);
        else if (ends_with(name, "[12]"))
            flagged(i, o.pff);
        else
            pair(i, y.b(i));
    }
    return s;
}

class YoungStock : public dairytest::DairyFiles {
protected:
    void set(const Options& o, int LL = 4)
    {
        r.cb = o.cb;
        r.utifemcr = o.utifemcr;
        r.rfi_calf = o.rfi_calf;
        r.rfi_h = o.rfi_h;
        r.rfi_fa = o.rfi_fa;
        for (int g = 0; g < 2; ++g) {
            r.pbf[g] = o.pbf[g];
            r.cast[g] = o.cast[g];
            r.pff[g] = o.pff[g];
        }
        r.LL = LL;
        r.TT = 6 * LL - 2;
        r.CC = r.TT + 24;
        r.nsect = 4;
    }
};

TEST_F(YoungStock, PureBredHerdEchoesOneValueAndOnlyTheFattenedFamiliesThatExist)
{
    Options o;
    o.pbf[0] = 1;
    o.pff[0] = 1;
    set(o);
    YoungFile y;
    write_file("INPUT21.TXT", y.text());
    ASSERT_FALSE(stops(kalmi::read_input21)) << console;
    EXPECT_EQ(console, "Reading data from INPUT21.TXT\n");
    EXPECT_EQ(results(), heading(5, 21) + expected_echo(y, o) + "\n\n");
    EXPECT_EQ(results().find(desc(at21("dryf[17]"))), std::string::npos) << "no castrates: their items leave no trace";
    EXPECT_EQ(r.rfifc1[0], 0.0f) << "calf residual feed intake not read";
    EXPECT_EQ(r.dryfwf2[0], y.a("dryfwf2"));
    EXPECT_EQ(r.fixwf[0], y.a("fixwf"));
    EXPECT_EQ(r.dryf[22], y.a("dryf[22]"));
    EXPECT_EQ(r.fix[22], y.a("fix[22]"));
    EXPECT_EQ(r.dryf[14], y.a("dryf[14]"));
    EXPECT_EQ(r.rfi[14], 0.0f);
    EXPECT_EQ(r.costvet[14], y.a("costvet[14]"));
    EXPECT_EQ(r.dryf[17], 0.0f) << "castrates absent: the pure-bred value is set to 0";
    EXPECT_EQ(r.dryf[12], y.a("dryf[12]"));
    EXPECT_EQ(r.fix[12], y.a("fix[12]"));
    EXPECT_EQ(r.costdcf[0], y.a("costdcf"));
    EXPECT_EQ(r.pr[8], 2.0f);
    EXPECT_EQ(r.pranim[9], 100.0f);
    EXPECT_EQ(r.pranim[24], 1800.0f);
    EXPECT_EQ(r.dryf[r.CC + 22], 0.0f);
    EXPECT_EQ(r.nsect, 5);
}

TEST_F(YoungStock, CrossBredHerdZeroesCrossBredHeifersUnlessRearedForTheBeefSystem)
{
    // Every residual feed intake is read; castrates are fattened in neither group, so
    // their residual feed intake (rfi[17]) is consumed without echo.
    Options o;
    o.cb = 1;
    o.rfi_calf = o.rfi_h = o.rfi_fa = 1;
    o.pbf[1] = 1;
    o.pff[0] = o.pff[1] = 1;
    for (int utifemcr : {1, 3}) {
        SCOPED_TRACE(utifemcr);
        reset();
        o.utifemcr = utifemcr;
        set(o);
        YoungFile y;
        write_file("INPUT21.TXT", y.text());
        ASSERT_FALSE(stops(kalmi::read_input21)) << console;
        EXPECT_EQ(results(), heading(5, 21) + expected_echo(y, o) + "\n\n");
        int CC = r.CC;
        EXPECT_EQ(r.rfimc2[1], y.b("rfimc2"));
        EXPECT_EQ(r.dryf[22], y.a("dryf[22]"));
        EXPECT_EQ(r.dryf[CC + 22], utifemcr == 3 ? y.b("dryf[22]") : 0.0f);
        EXPECT_EQ(r.rfi[CC + 22], utifemcr == 3 ? y.b("rfi[22]") : 0.0f);
        EXPECT_EQ(r.fix[CC + 22], utifemcr == 3 ? y.b("fix[22]") : 0.0f);
        EXPECT_EQ(r.dryf[14], 0.0f);
        EXPECT_EQ(r.dryf[CC + 14], y.b("dryf[14]"));
        EXPECT_EQ(r.rfi[CC + 14], y.b("rfi[14]"));
        EXPECT_EQ(r.rfi[17] + r.rfi[CC + 17], 0.0f);
        EXPECT_EQ(r.wat[CC + 17], 0.0f);
        EXPECT_EQ(r.dryf[CC + 12], y.b("dryf[12]")) << "the items after the castrates' are read in their places";
        EXPECT_EQ(r.rfi[CC + 12], y.b("rfi[12]"));
        EXPECT_EQ(r.pr[CC + 8], 3.0f);
        EXPECT_EQ(r.pr[CC + 23], 3.0f);
        EXPECT_EQ(r.pranim[CC + 24], 1500.0f);
    }
}

TEST_F(YoungStock, AnAnimalPricedPerKgAndPerHeadStopsTheRunNamingItsCategory)
{
    struct Edit {
        const char* item;
        const char* values;
    };
    struct Case {
        const char* what;
        int cb, LL;
        std::vector<Edit> edits;
        int category; // 0: accepted
    };
    const Case cases[] = {
        {"per kg alone", 0, 4, {{"pr[9]", "0.5 0"}, {"pranim[9]", "0 0"}}, 0},
        {"neither price", 0, 4, {{"pr[9]", "0 0"}, {"pranim[9]", "0 0"}}, 0},
        {"a cross-bred price is not read without crossing", 0, 4, {{"pranim[8]", "0 50"}}, 0},
        {"cross-bred male calves of a herd with CC 82", 1, 10, {{"pr[9]", "0 0.5"}, {"pranim[9]", "0 300"}}, 91},
        {"pure-bred pregnant heifers", 0, 4, {{"pr[24]", "3 0"}}, 24},
        {"cross-bred female calves come before pure-bred male calves", 1, 4,
         {{"pranim[8]", "0 50"}, {"pr[9]", "0.5 0"}, {"pranim[9]", "100 0"}}, 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        Options o;
        o.cb = c.cb;
        set(o, c.LL);
        YoungFile y;
        for (const Edit& e : c.edits)
            y.v[e.item] = e.values;
        write_file("INPUT21.TXT", y.text());
        EXPECT_EQ(stops(kalmi::read_input21), c.category != 0);
        std::string expect = "Reading data from INPUT21.TXT\n";
        if (c.category != 0)
            expect += "\n\n\nSomething is going wrong. You cannot sell the animals of\ncategory " +
                      std::to_string(c.category) +
                      " per kg live weight and in the same time per head.\n"
                      "Correct the error in INPUT21.TXT and restart the program.\n\n\n";
        EXPECT_EQ(console, expect);
        if (c.category != 0) {
            EXPECT_EQ(why, expect.substr(std::string("Reading data from INPUT21.TXT\n").size()))
                << "the whole message goes with the stop, for the results file's last line";
        }
        std::string out = results();
        EXPECT_EQ(out.substr(out.size() - 2), "\n\n") << "the whole echo stands before the check";
    }
}

TEST_F(YoungStock, BreedingCalfFileIsReadOnlyWhenTheCalvesStayPastWeaning)
{
    // item i holds i + 0.5, the dry-matter content (a share) i / 100
    auto held = [](int i) { return i == at12("dryf10") ? i / 100.0 : i + 0.5; };
    auto file12 = [&](int upto) {
        std::string s = "/* breeding calves */\n";
        for (int i = 1; i <= upto; ++i) {
            char v[16];
            std::snprintf(v, sizeof v, "%g", held(i));
            s += std::string(v) + "\n\"" + desc(i) + "\" \"u\"\n";
        }
        return s;
    };
    auto echo = [&](int i) { return "\n" + desc(i) + "    (u):" + f4(held(i)) + " "; };
    // Leaving at weaning: the file is not opened (it is not even there), no section number.
    r.nsect = 5;
    r.age[10] = 70;
    r.agew[0] = 70;
    ASSERT_FALSE(stops([](kalmi::Run& run) { dairytest::read_under_options(run, {kalmi::read_input12}); }))
        << console;
    EXPECT_EQ(console, "");
    EXPECT_EQ(results(), "");
    EXPECT_EQ(r.nsect, 5);

    for (int rfi_fa : {0, 1}) {
        SCOPED_TRACE(rfi_fa);
        reset();
        r.nsect = 5;
        r.age[10] = 70.5f;
        r.agew[0] = 70;
        r.rfi_fa = rfi_fa;
        write_file("INPUT12.TXT", file12(items12()));
        ASSERT_FALSE(stops(kalmi::read_input12)) << console;
        EXPECT_EQ(console, "Reading data from INPUT12.TXT\n");
        std::string expect = heading(6, 12);
        for (int i = 1; i <= items12(); ++i)
            if (i != at12("rfi10") || rfi_fa == 1)
                expect += echo(i);
        EXPECT_EQ(results(), expect + "\n\n");
        EXPECT_EQ(r.nsect, 6);
        EXPECT_EQ(r.adg10, at12("adg10") + 0.5f);
        EXPECT_EQ(r.dryf10, static_cast<float>(at12("dryf10") / 100.0));
        EXPECT_EQ(r.rfi10, rfi_fa == 1 ? at12("rfi10") + 0.5f : 0.0f);
        EXPECT_EQ(r.dottest, at12("dottest") + 0.5f);
    }

    reset();
    r.age[10] = 180;
    r.agew[0] = 70;
    const int dottest = at12("dottest");
    write_file("INPUT12.TXT", file12(dottest - 1) + "0.5x\n\"" + desc(dottest) + "\" \"u\"\n");
    EXPECT_TRUE(stops(kalmi::read_input12));
    EXPECT_EQ(console, "Reading data from INPUT12.TXT\n\nError: in the file INPUT12.TXT, item " +
                           std::to_string(dottest) + " \"" + desc(dottest) +
                           "\": the value \"0.5x\" is not a valid number.\n");
}

TEST_F(YoungStock, BrokenFilesStopWithOneLineNamingTheFileAndItem)
{
    struct Case {
        const char* item;
        const char* values; // of that item
        bool cut;           // the file ends right after those values
        std::string message;
    };
    auto in_item = [](const char* name) {
        const std::string n = std::to_string(at21(name));
        return "\nError: in the file INPUT21.TXT, item " + n + " \"Item " + n + "\": ";
    };
    auto ends_before = [](const char* name) {
        return "\nError: the file INPUT21.TXT ends before item " + std::to_string(at21(name)) +
               " is complete.\nAn item may be missing earlier in the file: every item after it is then read one place "
               "early.\n";
    };
    const Case cases[] = {
        {"pdidwf", "230", false, in_item("pdidwf") + "2 values are needed, the item holds 1.\n"},
        // Cross-bred bulls fattened: the flagged item needs both values.
        {"pdid[14]", "90", false, in_item("pdid[14]") + "2 values are needed, the item holds 1.\n"},
        {"edf[22]", "5.8 five", false, in_item("edf[22]") + "the value \"five\" is not a valid number.\n"},
        {"pdid[17]", "85 85", true, ends_before("pdid[17]")},
        {"pr[10]", "0", true, ends_before("pr[10]")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        reset();
        Options o;
        o.cb = 1;
        o.pbf[1] = 1;
        o.cast[1] = 1;
        set(o);
        YoungFile y;
        y.v[c.item] = c.values;
        std::string text = c.cut ? y.text(at21(c.item) - 1) + c.values + "\n" : y.text();
        write_file("INPUT21.TXT", text);
        EXPECT_TRUE(stops(kalmi::read_input21));
        EXPECT_EQ(console, "Reading data from INPUT21.TXT\n" + c.message);
    }
}

// The first six files of each example set, read as the program reads them: no stop,
// the section numbers, and the flags and values that the set's options imply.
TEST_F(YoungStock, ExampleSetsReadTheirProgenyCowAndYoungStockFiles)
{
    struct Case {
        const char* set;
        int sections; // INPUT12.TXT read or not
        int pbf[2], pff[2], cast[2], paf[2];
        float adgwsf[2];
    };
    const Case cases[] = {
        {"dairy-pure", 6, {1, 0}, {1, 0}, {0, 0}, {1, 0}, {1.0f, 0.0f}},
        {"dairy-cross", 6, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1.05f, 1.15f}},
        // No heifers fattened: the bulls' gain stands in for the heifers'.
        {"dairy-beef3", 5, {1, 1}, {0, 0}, {0, 0}, {1, 1}, {1.25f, 1.4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        load_options(c.set);
        r.nsect = 0;
        ASSERT_FALSE(stops([](kalmi::Run& run) {
            kalmi::read_input15(run);
            kalmi::read_input11(run);
            kalmi::read_input23(run);
            kalmi::read_input22(run);
            kalmi::read_input21(run);
            dairytest::read_under_options(run, {kalmi::read_input12});
        })) << console;
        std::string lines = "Reading data from INPUT15.TXT\nReading data from INPUT11.TXT\n"
                            "Reading data from INPUT23.TXT\nReading data from INPUT22.TXT\n"
                            "Reading data from INPUT21.TXT\n";
        if (c.sections == 6)
            lines += "Reading data from INPUT12.TXT\n";
        EXPECT_EQ(console, lines);
        EXPECT_EQ(r.nsect, c.sections);
        std::string out = results();
        const int files[] = {15, 11, 23, 22, 21, 12};
        size_t at = 0;
        for (int s = 1; s <= c.sections; ++s) {
            size_t p = out.find(heading(s, files[s - 1]), at);
            ASSERT_NE(p, std::string::npos) << "section " << s;
            at = p;
        }
        EXPECT_EQ(out.find("INPUT12.TXT") != std::string::npos, c.sections == 6);
        EXPECT_EQ(out.find("W a r n i n g"), std::string::npos);
        for (int g = 0; g < 2; ++g) {
            EXPECT_EQ(r.pbf[g], c.pbf[g]);
            EXPECT_EQ(r.pff[g], c.pff[g]);
            EXPECT_EQ(r.cast[g], c.cast[g]);
            EXPECT_EQ(r.paf[g], c.paf[g]);
            EXPECT_EQ(r.adgwsf[g], c.adgwsf[g]);
        }
        EXPECT_EQ(r.DD, 4);
        EXPECT_EQ(r.p1, 5);
        EXPECT_EQ(r.p2, 5);
        EXPECT_GT(r.milk, 6000.0f);
        // Pair items hold two values in every set, so a pure-bred set reads one of them.
        EXPECT_EQ(r.bwf[1], r.cb == 1 ? 43.0f + (c.set[6] == 'c' ? 1.0f : 0.0f) : 0.0f);
    }
}

// Each of these files of an example set, cut in the middle of an item or with a value
// that does not convert: the run stops with one line naming the file and the item.
TEST_F(YoungStock, BrokenExampleFilesStopNamingFileAndItem)
{
    const char* names[] = {"INPUT15.TXT", "INPUT11.TXT", "INPUT23.TXT", "INPUT22.TXT", "INPUT21.TXT", "INPUT12.TXT"};
    auto read_all = [](kalmi::Run& run) {
        kalmi::read_input15(run);
        kalmi::read_input11(run);
        kalmi::read_input23(run);
        kalmi::read_input22(run);
        kalmi::read_input21(run);
        dairytest::read_under_options(run, {kalmi::read_input12});
    };
    // Position of the n-th double quote (from 1) after the leading comment.
    auto quote = [](const std::string& s, int n) {
        size_t p = s.find("*/");
        for (int k = 0; k < n; ++k)
            p = s.find('"', p + 1);
        return p;
    };
    // The description of item k as a message names it: between its first two quotes, on one line, long
    // ones cut to 97 characters and "...".
    auto description = [&quote](const std::string& s, int k) {
        size_t a = quote(s, 4 * (k - 1) + 1), b = quote(s, 4 * (k - 1) + 2);
        std::string d = common::one_line(s.substr(a + 1, b - a - 1));
        return d.size() > 100 ? d.substr(0, 97) + "..." : d;
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        std::string whole = testutil::read_file(testutil::example_dir("dairy-cross") + "/" + name);
        // Cut between the description and the unit of item 10.
        load_options("dairy-cross");
        write_file(name, whole.substr(0, quote(whole, 38) + 1));
        EXPECT_TRUE(stops(read_all));
        std::string tail = std::string("\nError: the file ") + name + " ends before item 10 \"" +
                           description(whole, 10) +
                           "\" is complete.\nAn item may be missing earlier in the file: every item after it is then "
                           "read one place early.\n";
        ASSERT_GE(console.size(), tail.size());
        EXPECT_EQ(console.substr(console.size() - tail.size()), tail);
        // The first value of item 3 spoilt.
        load_options("dairy-cross");
        size_t at = whole.find_first_not_of(" \n", quote(whole, 8) + 1);
        std::string spoilt = whole.substr(0, at) + "x" + whole.substr(at);
        std::string token = spoilt.substr(at, spoilt.find_first_of(" \n", at) - at);
        write_file(name, spoilt);
        EXPECT_TRUE(stops(read_all));
        tail = std::string("\nError: in the file ") + name + ", item 3 \"" + description(whole, 3) +
               "\": the value \"" + token + "\" is not a valid number.\n";
        ASSERT_GE(console.size(), tail.size());
        EXPECT_EQ(console.substr(console.size() - tail.size()), tail);
    }
    // A pair item of the cross-bred set with one value only.
    load_options("dairy-cross");
    std::string p15 = testutil::read_file(testutil::example_dir("dairy-cross") + "/INPUT15.TXT");
    size_t bw = p15.find("42 44");
    ASSERT_NE(bw, std::string::npos);
    write_file("INPUT15.TXT", p15.substr(0, bw) + "42" + p15.substr(bw + 5));
    EXPECT_TRUE(stops(kalmi::read_input15));
    EXPECT_EQ(console, "Reading data from INPUT15.TXT\n\nError: in the file INPUT15.TXT, item " +
                           testutil::dairy_item("INPUT15.TXT", "bwf") +
                           " \"Birth weight of female calves (pure-bred, cross-bred)\": 2 values are needed, the item "
                           "holds 1.\n");
}

} // namespace
