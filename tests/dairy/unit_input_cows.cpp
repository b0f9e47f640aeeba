// The cow, slaughter and lactation-curve files of the dairy program: the items
// each option and group flag reads or skips, the checked counts, the mature
// weights that must not be 0, section numbers and broken files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dairy/input_engine.h"
#include "input_fixture.h"

using dairytest::heading;
using testutil::write_file;

namespace {

using common::Kind;
using kalmi::input11;
using kalmi::input22;
using kalmi::input23;

// The name written in the test files, so that echoes and error messages can be matched against the
// item's number in the file.
std::string desc(int i) { return "Item " + std::to_string(i); }

// A file of n single-value items "Item 1" .. "Item n"; item i holds value(i).
template <class F> std::string file_of(int n, F value, int upto = -1)
{
    // Item 1 follows this comment line. A description and a unit stand on the line below their
    // value, so a caller can append an unfinished item by hand after cutting the file between two
    // items.
    std::string s = "/* file */\n";
    // A negative upto means all n items. With upto 6 the text ends after the complete item 6, and
    // what the caller appends becomes the start of item 7; with upto 0 just the comment line is
    // left.
    for (int i = 1; i <= (upto < 0 ? n : upto); ++i)
        s += value(i) + "\n\"" + desc(i) + "\" \"u\"\n";
    return s;
}

// The expected text must match the program's output character for character. The line break comes
// first, so echoes can simply be joined: item 5 with 2.5 gives a new line "Item 5    (u):", then
// 2.5000 padded to 12 places and one space.
std::string real_echo(int i, float v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%12.4f ", static_cast<double>(v));
    return "\n" + desc(i) + "    (u):" + buf;
}

// Integers are echoed without padding to a width: two spaces, the number, one space. A real and an
// integer of the same value therefore give different text, which is why the callers must choose by
// the item's kind.
std::string int_echo(int i, int v) { return "\n" + desc(i) + "    (u):  " + std::to_string(v) + " "; }

// The places and counts of the items, from the files' tables: the number of
// the item called name, and the number of items of each file.
int at(const char* file, const char* name)
{
    const int n = kalmi::item_number(file, name);
    // A name that is not in the table is reported here with its file. The expectation does not end
    // the test, so the caller still goes on with the number returned, and later failures may just
    // follow from this one.
    EXPECT_GT(n, 0) << file << " has no item " << name;
    return n;
}
int at11(const char* name) { return at("INPUT11.TXT", name); }
int at23(const char* name) { return at("INPUT23.TXT", name); }
int at22(const char* name) { return at("INPUT22.TXT", name); }
// (functions: the tables are built when the program's library starts)
int items11() { return testutil::item_count(input11); }
int items23() { return testutil::item_count(input23); }
int items22() { return testutil::item_count(input22); }

using testutil::item_at;

// The integer items of the cow file, and its shares: in the fixtures a share
// holds its number in hundredths.
bool cow_integer(int i) { return item_at(input11, i).kind == Kind::Integer; }
// Both conditions count: an item without limits is no share whatever its hi_value holds, and one
// with another upper limit gets the plain number plus 0.25.
bool cow_share(int i) { return item_at(input11, i).bounded && item_at(input11, i).hi_value == 1.0; }

// The value of real item i in the fixtures: its number plus 0.25, a share its number in hundredths.
float real_value(int i)
{
    // Must agree with CowFile::value(), which writes the same number as text: item 7, if no share,
    // is "7.25", and share 30 is "0.30". For shares the two match for numbers of two digits, since
    // "0." before 7 would read as 0.7 and not 0.07. A quarter is exact in a float, so the tests
    // can compare with EXPECT_EQ.
    return cow_share(i) ? static_cast<float>(i) / 100.0f : static_cast<float>(i) + 0.25f;
}
// The same for the cow file's item called name.
float cow_value(const char* name) { return real_value(at11(name)); }

// The numbers of the items called names in the cow file.
std::set<int> cow_items(std::initializer_list<const char*> names)
{
    // Numbers and not names, because CowFile::echo() walks through the file by item number.
    std::set<int> s;
    for (const char* n : names)
        s.insert(at11(n));
    return s;
}

// One cow file as a test wants it: text() writes it and echo() gives what the reader should report
// of it. Both go through value(), so a count changed in a field appears in the file and in the
// expected echo alike.
struct CowFile {
    // Defaults that the reader accepts. dyscl may not exceed DD, so a test that lowers DD below 3
    // has to lower dyscl with it.
    int DD = 4, dyscl = 3, inmax = 5, inmaxh = 4;
    std::string value(int i) const
    {
        // The four counts come from the fields; the other integer items get 1.
        if (cow_integer(i)) {
            const std::string name = item_at(input11, i).name;
            return name == "DD"      ? std::to_string(DD)
                   : name == "dyscl" ? std::to_string(dyscl)
                   : name == "inmax" ? std::to_string(inmax)
                   : name == "inmaxh" ? std::to_string(inmaxh)
                                      : "1";
        }
        return cow_share(i) ? "0." + std::to_string(i) : std::to_string(i) + ".25";
    }
    // upto is handed on to file_of(): left out, the whole file is written, otherwise the items up
    // to that number.
    std::string text(int upto = -1) const
    {
        return file_of(items11(), [this](int i) { return value(i); }, upto);
    }
    // The echo of the items read.
    std::string echo(const std::set<int>& skipped) const
    {
        // The skipped items are still in the file and are missing from the echo alone. A reader
        // that failed to step over one would give the next item a wrong value, and the comparison
        // would show it.
        std::string s;
        for (int i = 1; i <= items11(); ++i)
            if (!skipped.count(i))
                s += cow_integer(i) ? int_echo(i, std::stoi(value(i))) : real_echo(i, real_value(i));
        return s;
    }
};

class CowFiles : public dairytest::DairyFiles {
protected:
    // A herd of four cycles: six states for cycles 1 to 3 and four for the last make TT = 6 * 3 +
    // 4 = 22, and the categories lie 24 above the states, so CC = 46. With nsect at 1 the first
    // file read becomes section 2.
    void SetUp() override
    {
        dairytest::DairyFiles::SetUp();
        r.LL = 4;
        r.TT = 22;
        r.CC = 46;
        r.nsect = 1;
    }
};

// No option or group flag is set here, so the items that belong to crossing and fattening must be
// passed over although the file holds them all.
TEST_F(CowFiles, PureBredHerdWithoutFatteningSkipsTheCrossBredFatteningAndUnusedClassItems)
{
    CowFile cow;
    cow.DD = 2;
    // The default of 3 would be refused with two classes.
    cow.dyscl = 2;
    write_file("INPUT11.TXT", cow.text());
    ASSERT_FALSE(stops(kalmi::read_input11)) << console;
    EXPECT_EQ(console, "Reading data from INPUT11.TXT\n");
    // Skipped: mcwb, losff, rfi[30], praib, prairb, classes 3 to 6 of vetdys and labdys,
    // dotfati, pcrossh.
    std::set<int> skipped = cow_items({"mcwb", "losff", "rfi[30]", "praib", "prairb", "vetdys[2]", "vetdys[3]",
                                       "vetdys[4]", "vetdys[5]", "labdys[2]", "labdys[3]", "labdys[4]", "labdys[5]",
                                       "dotfati", "pcrossh"});
    // The whole results file is compared, so an item echoed too often, too seldom or out of order
    // fails here, even if the fields checked below are right.
    EXPECT_EQ(results(), heading(2, 11) + cow.echo(skipped) + "\n\n");
    EXPECT_EQ(r.DD, 2);
    EXPECT_EQ(r.dyscl, 2);
    EXPECT_EQ(r.inmax, 5);
    EXPECT_EQ(r.inmaxh, 4);
    EXPECT_EQ(r.mcwd, cow_value("mcwd"));
    // An item passed over leaves its field at 0, not at the value standing in the file.
    EXPECT_EQ(r.mcwb, 0.0f);
    EXPECT_EQ(r.losff, 0.0f);
    EXPECT_EQ(r.rfi[30], 0.0f);
    EXPECT_EQ(r.vetdys[0], cow_value("vetdys[0]"));
    EXPECT_EQ(r.vetdys[1], cow_value("vetdys[1]"));
    EXPECT_EQ(r.vetdys[2], 0.0f);
    EXPECT_EQ(r.labdys[1], cow_value("labdys[1]"));
    EXPECT_EQ(r.labdys[2], 0.0f);
    EXPECT_EQ(r.costlab, cow_value("costlab")) << "the items after the class items are read in their places";
    EXPECT_EQ(r.herdbook, cow_value("herdbook"));
    EXPECT_EQ(r.pcrossh, 0.0f);
    EXPECT_EQ(r.nsect, 2);
}

// The opposite end to the test before: with these flags and six classes nothing is skipped, so the
// expected echo is built from an empty set.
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
    // The fixture values follow from the item numbers, so a value stored in a neighbour's field is
    // noticed. Array items are mostly checked at their high index, where a shifted or shortened
    // run would show.
    const std::pair<const char*, float*> slots[] = {
        {"mcwb", &r.mcwb},          {"losff", &r.losff},       {"dryf[30]", &r.dryf[30]},   {"rfi[30]", &r.rfi[30]},
        {"wat[30]", &r.wat[30]},    {"prf[30]", &r.prf[30]},   {"prairb", &r.prairb},       {"kpr[30]", &r.kpr[30]},
        {"costd[25]", &r.costd[25]}, {"costv[30]", &r.costv[30]}, {"vetdys[5]", &r.vetdys[5]}, {"labdys[0]", &r.labdys[0]},
        {"labdys[5]", &r.labdys[5]}, {"fix[30]", &r.fix[30]},   {"u", &r.u},                 {"dotfati", &r.dotfati},
        {"pcrossh", &r.pcrossh},
    };
    for (const auto& [name, slot] : slots)
        EXPECT_EQ(*slot, cow_value(name)) << name;
}

TEST_F(CowFiles, CountsThatSizeArraysAreCheckedRightAfterTheyAreRead)
{
    struct Case {
        int item, DD, dyscl, inmax, inmaxh;
        std::string message;
    };
    // The lower and upper limits are passed in because that of dyscl depends on DD, while the
    // others are fixed numbers.
    auto msg = [](int item, const char*, int v, int lo, int hi) {
        char buf[160];
        std::snprintf(buf, sizeof buf,
                      "\nError: in the file INPUT11.TXT, item %d \"Item %d\": the value %d is outside the allowed "
                      "range %d to %d.\n",
                      item, item, v, lo, hi);
        // after the first item, the line on an item missing or written twice in front
        return std::string(buf) + (item > 1 ? testutil::shift_line : "");
    };
    const int DD = at11("DD"), dyscl = at11("dyscl"), inmax = at11("inmax"), inmaxh = at11("inmaxh");
    // The values lie just outside the ranges: 0 and 7 for 1 to 6, 0 and 9 for 1 to 8. The rows for
    // dyscl use DD = 3, so 4 is the first value too high although it would be a valid DD. The rows
    // for inmaxh have inmax at its upper limit of 8, which must pass.
    const Case cases[] = {
        {DD, 0, 1, 5, 4, msg(DD, "DD", 0, 1, 6)},
        {DD, 7, 1, 5, 4, msg(DD, "DD", 7, 1, 6)},
        {dyscl, 3, 0, 5, 4, msg(dyscl, "dyscl", 0, 1, 3)},
        {dyscl, 3, 4, 5, 4, msg(dyscl, "dyscl", 4, 1, 3)},
        {inmax, 4, 3, 0, 4, msg(inmax, "inmax", 0, 1, 8)},
        {inmax, 4, 3, 9, 4, msg(inmax, "inmax", 9, 1, 8)},
        {inmaxh, 4, 3, 8, -1, msg(inmaxh, "inmaxh", -1, 1, 8)},
        {inmaxh, 4, 3, 8, 9, msg(inmaxh, "inmaxh", 9, 1, 8)},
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
        // Built from the text written to the file, so it holds the refused value itself: the item
        // is echoed first and checked afterwards, and nothing may follow it.
        std::string last = int_echo(c.item, std::stoi(cow.value(c.item)));
        // Must end the test if it fails: with a shorter output the unsigned subtraction below
        // would wrap round and substr would throw.
        ASSERT_GE(out.size(), last.size());
        EXPECT_EQ(out.substr(out.size() - last.size()), last);
    }
    // The grid size of the slaughter file.
    const int p1 = at23("p1"), p2 = at23("p2");
    // One below and one above the range of 1 to 21. The inner loop puts the bad value in p1 and
    // then in p2 while the other stays at 5, so the message has to name the right one.
    for (int p : {0, 22}) {
        for (int item : {p1, p2}) {
            reset();
            write_file("INPUT23.TXT", file_of(items23(), [&](int i) {
                           return i == item ? std::to_string(p) : i == p1 || i == p2 ? "5" : "1.5";
                       }));
            EXPECT_TRUE(stops(kalmi::read_input23));
            EXPECT_EQ(console, "Reading data from INPUT23.TXT\n\nError: in the file INPUT23.TXT, item " +
                                   std::to_string(item) + " \"Item " + std::to_string(item) + "\"" + ": the value " +
                                   std::to_string(p) + " is outside the allowed range 1 to 21.\n" +
                                   (item > 1 ? testutil::shift_line : ""));
        }
    }
}

TEST_F(CowFiles, MatureWeightsOfZeroAreRefused)
{
    // the bases of the mating and slaughter weights, and weights: above 0
    const std::string tail = " is not allowed; it must be above 0.\n";
    struct Case {
        int cb, item;
        std::string message;
    };
    auto refused = [&](int item) {
        const std::string n = std::to_string(item);
        // The file holds "0.0" but the message shows the number as 0.
        return "\nError: in the file INPUT11.TXT, item " + n + " \"Item " + n + "\": the value 0" + tail;
    };
    const int mcwd = at11("mcwd"), mcwb = at11("mcwb");
    // The last two rows put the same zero in mcwb and differ in cb: with crossing it is refused,
    // without it the item is skipped and so not checked.
    const Case cases[] = {
        {0, mcwd, refused(mcwd)},
        {1, mcwb, refused(mcwb)},
        {0, mcwb, ""}, // not read without crossing
    };
    for (const Case& c : cases) {
        reset();
        r.cb = c.cb;
        CowFile cow;
        write_file("INPUT11.TXT",
                   file_of(items11(), [&](int i) { return i == c.item ? std::string("0.0") : cow.value(i); }));
        // An empty message stands for a file that must be accepted.
        EXPECT_EQ(stops(kalmi::read_input11), !c.message.empty());
        EXPECT_EQ(console, "Reading data from INPUT11.TXT\n" + c.message);
    }
}

TEST_F(CowFiles, SlaughterFileReadsTheItemsOfTheAnimalsFattenedInEitherGroup)
{
    // In the pairs of flags 0 is the pure-bred and 1 the cross-bred group; read holds the names of
    // the items expected in the echo.
    struct Case {
        const char* what;
        int pbf0, pbf1, pff0, pff1, cast0, cast1;
        std::set<std::string> read;
    };
    // Read even when nothing is fattened, so they belong to the expected set of all the cases.
    const std::set<std::string> always = {"prh", "p1", "p2"};
    auto with = [&](std::initializer_list<const char*> more) {
        std::set<std::string> s = always;
        s.insert(more.begin(), more.end());
        return s;
    };
    // The items of an animal are read if either group fattens it, but wbfatb, whfatb and wcfatb
    // need the flag of the cross-bred group: pure-bred bulls ask for wbfat[0] without wbfatb. The
    // row "everything" must stay at index 5, because the check on the number of items at the end
    // picks it by position.
    const Case cases[] = {
        {"no fattening", 0, 0, 0, 0, 0, 0, always},
        {"bulls only in the cross-bred group", 0, 1, 0, 0, 0, 0, with({"kpr[14]", "kdresb", "prb", "wbfatb", "wbfat[0]"})},
        {"pure-bred heifers only", 0, 0, 1, 0, 0, 0, with({"kpr[12]", "kdresh", "whfat[0]"})},
        {"cross-bred castrates only", 0, 0, 0, 0, 0, 1, with({"kpr[17]", "kdresc", "prcs", "wcfatb", "wcfat[0]"})},
        {"pure-bred bulls and castrates", 1, 0, 0, 0, 1, 0,
         with({"kpr[14]", "kpr[17]", "kdresb", "kdresc", "prb", "prcs", "wbfat[0]", "wcfat[0]"})},
        {"everything", 1, 1, 1, 1, 1, 1,
         with({"kpr[12]", "kpr[14]", "kpr[17]", "kdresh", "kdresb", "kdresc", "prb", "prcs", "wbfatb", "whfatb",
               "wcfatb", "whfat[0]", "wbfat[0]", "wcfat[0]"})},
    };
    const int p1 = at23("p1"), p2 = at23("p2");
    // p1 and p2 differ so that a swap of the two is noticed. The halves are exact in a float.
    auto value = [&](int i) { return i == p1 ? std::string("5") : i == p2 ? std::string("4") : std::to_string(i) + ".5"; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        // Crossing is on in all the cases, so the differences between them come from the fattening
        // flags alone.
        r.cb = 1;
        r.CC = 46;
        r.nsect = 2;
        r.pbf[0] = c.pbf0;
        r.pbf[1] = c.pbf1;
        r.pff[0] = c.pff0;
        r.pff[1] = c.pff1;
        r.cast[0] = c.cast0;
        r.cast[1] = c.cast1;
        write_file("INPUT23.TXT", file_of(items23(), value));
        ASSERT_FALSE(stops(kalmi::read_input23)) << console;
        // The echo follows the order of the file, so it is built by item number and not by walking
        // through the set of names, which is sorted by letter.
        std::string expect = heading(3, 23);
        for (int i = 1; i <= items23(); ++i)
            if (c.read.count(item_at(input23, i).name))
                expect += i == p1 || i == p2 ? int_echo(i, std::stoi(value(i))) : real_echo(i, i + 0.5f);
        EXPECT_EQ(results(), expect + "\n\n");
        const std::pair<const char*, float*> slots[] = {
            {"kpr[12]", &r.kpr[12]}, {"kpr[14]", &r.kpr[14]},   {"kpr[17]", &r.kpr[17]},   {"kdresh", &r.kdresh},
            {"kdresb", &r.kdresb},   {"kdresc", &r.kdresc},     {"prh", &r.prh},           {"prb", &r.prb},
            {"prcs", &r.prcs},       {"wbfatb", &r.wbfatb},     {"whfatb", &r.whfatb},     {"wcfatb", &r.wcfatb},
            {"whfat[0]", &r.whfat[0]}, {"wbfat[0]", &r.wbfat[0]}, {"wcfat[0]", &r.wcfat[0]},
        };
        for (const auto& [name, slot] : slots) {
            // Checks both directions: an item expected has its own number plus 0.5, one not
            // expected has left its field at 0.
            EXPECT_EQ(*slot, c.read.count(name) ? at23(name) + 0.5f : 0.0f) << name;
        }
        EXPECT_EQ(r.p1, 5);
        EXPECT_EQ(r.p2, 4);
    }
    // every item of the file is one of those above
    EXPECT_EQ(std::size(cases[5].read), static_cast<size_t>(items23()));
}

TEST_F(CowFiles, TheThreeFilesTakeConsecutiveSectionsAndTheLactationCurveIsReadWhole)
{
    write_file("INPUT11.TXT", CowFile().text());
    const int p1 = at23("p1"), p2 = at23("p2");
    // The same value serves for all the reals here, since this test looks at sections and at which
    // items appear, not at their places.
    write_file("INPUT23.TXT", file_of(items23(), [&](int i) { return i == p1 || i == p2 ? std::string("5") : std::string("2.5"); }));
    const int milk = at22("milk");
    // the milk, and item i of the curve's parameters -i thousandths
    auto curve_text = [&](int i) {
        // Item 7 becomes "-0.007", so the test also covers the sign and values with three
        // decimals, which the echo prints with four.
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.3f", -0.001 * i);
        return i == milk ? std::string("8500") : std::string(buf);
    };
    // Converted from the written text and not computed as -0.001 * i, so that the exact
    // comparisons below do not depend on rounding.
    auto curve_value = [&](int i) { return std::strtof(curve_text(i).c_str(), nullptr); };
    write_file("INPUT22.TXT", file_of(items22(), curve_text));
    // All three readers work on one run, and nsect carries the section number from one to the
    // next. The sections follow the order of the calls, not the file numbers: 11, 23 and 22 become
    // 2, 3 and 4.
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
    std::string curve = heading(4, 22);
    for (int i = 1; i <= items22(); ++i)
        curve += real_echo(i, curve_value(i));
    // The last section reaches to the end of the results, so this also shows that nothing is
    // written after it.
    EXPECT_EQ(out.substr(c), curve + "\n\n");
    // of the slaughter file only the items that need no fattening
    std::string slaughter = heading(3, 23);
    for (int i = 1; i <= items23(); ++i)
        if (i == at23("prh") || i == p1 || i == p2)
            slaughter += i == p1 || i == p2 ? int_echo(i, 5) : real_echo(i, 2.5f);
    // The part between two headings, compared whole: an item of a fattened animal echoed by
    // mistake would lengthen it.
    EXPECT_EQ(out.substr(b, c - b), slaughter + "\n\n");
    EXPECT_EQ(r.milk, 8500.0f);
    EXPECT_EQ(r.b1, curve_value(at22("b1")));
    EXPECT_EQ(r.d3, curve_value(at22("d3")));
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
    // an item that is always read, cut in its texts; an integer written with
    // decimals; a word for a real
    const int cut_at = at11("loswf"), integer = at11("DD"), real = at11("dung[30]");
    const std::string n = std::to_string(cut_at), i = std::to_string(integer), w = std::to_string(real);
    // The last item has its value and description, but the quote round its unit is never closed.
    // Its description has been read by then, so the message can name it as well as number it.
    std::string cut = cow.text(cut_at - 1) + "5.0\n\"Item " + n + "\" \"u";
    // The items before the altered one are left valid, so the reader gets as far as the item
    // meant.
    std::string half = file_of(items11(), [&](int k) { return k == integer ? std::string("4.5") : cow.value(k); });
    std::string word = file_of(items11(), [&](int k) { return k == real ? std::string("lots") : cow.value(k); });
    // INPUT23.TXT cut before the grid's rows, read whatever is fattened
    const int p1 = at23("p1");
    // Follows the messages on a file that ends too early. Those on a bad value in these cases come
    // without it.
    const std::string missing = "An item may be missing earlier in the file: every item after it is then read one place early.\n";
    // Where the file ends before an item's description, the message has the number alone:
    // INPUT23.TXT stops right before p1, and INPUT22.TXT holds six complete items and then just
    // the value of item 7. In the last case "8500x" starts as a number, but the whole word has to
    // be one.
    const Case cases[] = {
        {"INPUT11.TXT", kalmi::read_input11, cut,
         "\nError: the file INPUT11.TXT ends before item " + n + " \"Item " + n + "\" is complete.\n" + missing},
        {"INPUT11.TXT", kalmi::read_input11, half,
         "\nError: in the file INPUT11.TXT, item " + i + " \"Item " + i + "\": the value \"4.5\" is not a whole number as "
         "written; a whole number is needed here, written without a decimal point or an exponent.\n"},
        {"INPUT11.TXT", kalmi::read_input11, word,
         "\nError: in the file INPUT11.TXT, item " + w + " \"Item " + w + "\": the value \"lots\" is not a valid number.\n"},
        {"INPUT23.TXT", kalmi::read_input23, file_of(items23(), [](int) { return std::string("1"); }, p1 - 1),
         "\nError: the file INPUT23.TXT ends before item " + std::to_string(p1) + " is complete.\n" + missing},
        {"INPUT22.TXT", kalmi::read_input22, file_of(items22(), [](int) { return std::string("0.1"); }, 6) + "0.2 ",
         "\nError: the file INPUT22.TXT ends before item 7 is complete.\n" + missing},
        {"INPUT22.TXT", kalmi::read_input22, "/* c */\n8500x \"Milk\" \"kg\"\n",
         "\nError: in the file INPUT22.TXT, item 1 \"Milk\": the value \"8500x\" is not a valid number.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        reset();
        write_file(c.name, c.text);
        EXPECT_TRUE(stops(c.read));
        // Compared in full, so the reader must stop at the first error and print nothing more.
        EXPECT_EQ(console, std::string("Reading data from ") + c.name + "\n" + c.message);
    }
}

} // namespace
