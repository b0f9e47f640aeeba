// The calendar, reproductive-cycle, cow-herd and calf-weight files, the
// tests and repairs of the use of the calves, and the order of the whole
// input stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "beef/input.h"
#include "beef/input_engine.h"
#include "beef/run.h"
#include "beef/beef_testutil.h"
#include "testutil.h"

using namespace testutil;
namespace fs = std::filesystem;

namespace {

// Joins value, quoted description and quoted unit with single blanks, so item("40", "W1", "kg")
// gives 40 "W1" "kg" and a newline. An empty value leaves a leading blank, which callers that have
// already written their values on a line above cut off with substr(1).
std::string item(const std::string& value, const std::string& desc, const std::string& unit = "-")
{
    return value + " \"" + desc + "\" \"" + unit + "\"\n";
}

std::string dashes(int n)
{
    return std::string(n, '-') + "\n";
}

// A run in a scratch directory: the test works inside it, the results file
// is a file there, and standard output is captured.
class HerdFiles : public ::testing::Test {
protected:
    std::unique_ptr<ScratchDir> dir;
    std::unique_ptr<kaldu::Run> run = std::make_unique<kaldu::Run>();
    // Bound to the record inside *run, so run has to be declared before it (members are
    // initialised in declaration order) and must not be replaced during a test.
    kaldu::Record& r = run->r;
    fs::path before;
    std::string console_text;

    explicit HerdFiles(const std::string& example = "") : dir(std::make_unique<ScratchDir>(example)) {}

    void SetUp() override
    {
        // The old working directory is kept first, as TearDown goes back to it. The change of
        // directory comes before the fopen below, whose bare file name would otherwise land in the
        // directory the tests were started from.
        before = fs::current_path();
        fs::current_path(dir->path);
        kaldu::init_record(r);
        r.prodsys = 1;
        r.feedlot = 1;
        r.tech1 = 2;
        r.maturity = 1;
        r.lactcur = 1;
        r.feedcost = 1;
        r.insh = 1;
        r.insc = 1;
        r.gene_flow = 1;
        r.LL = 4;
        r.gstd = 1;
        r.rfi_h = 0;
        r.rfi_f = 0;
        r.rfi_cow = 0;
        // The limits follow from LL as in set_cycles: with LL = 4, TT is 22, CC is 46 and GG is
        // 56.
        r.TT = 6 * r.LL - 2;
        r.CC = r.TT + 24;
        r.GG = r.CC + 10;
        // Readers number their section from nsect, so a count of 0 makes the first heading 2.1.
        r.nsect = 0;
        r.nfile = 1;
        run->out = std::fopen("results.txt", "w");
    }

    void TearDown() override
    {
        if (run->out)
            std::fclose(run->out);
        // The scratch directory is left here, before the member dir is destroyed along with the
        // fixture.
        fs::current_path(before);
    }

    // Runs one reader with its standard output kept for console().
    void call(void (*reader)(kaldu::Run&))
    {
        ::testing::internal::CaptureStdout();
        // GoogleTest allows one capture of standard output at a time, so the capture has to be
        // ended on the throwing path too, or the next call() would fail. The text is kept before
        // rethrowing, which lets a test check both the common::Stop and the message printed ahead
        // of it.
        try {
            reader(*run);
        } catch (...) {
            std::fflush(stdout);
            console_text += ::testing::internal::GetCapturedStdout();
            throw;
        }
        std::fflush(stdout);
        console_text += ::testing::internal::GetCapturedStdout();
    }

    // Standard output of the readers called so far.
    const std::string& console() const { return console_text; }

    // The stream stays open while the file is read back, so buffered text has to be flushed first.
    // The result is everything since the last fopen; a test that wants one case alone closes and
    // reopens the file.
    std::string results()
    {
        std::fflush(run->out);
        return read_file(dir->file("results.txt"));
    }

    void write(const std::string& name, const std::string& text) { write_file(dir->file(name), text); }

    // Changes LL together with the three limits derived from it, so that they never disagree. LL =
    // 8 gives TT = 46, CC = 70 and GG = 80.
    void set_cycles(int LL)
    {
        r.LL = LL;
        r.TT = 6 * LL - 2;
        r.CC = r.TT + 24;
        r.GG = r.CC + 10;
    }
};

// ---------------------------------------------------------------- INPUT01

struct Date {
    int m, d, day; // day of the year counted by hand
};

// In the order of the file's items. The day numbers are those of a year of 365 days: May 1st is 31
// + 28 + 31 + 30 + 1 = 121.
const Date calendar[10] = {{5, 1, 121},   {10, 31, 304}, {4, 15, 105}, {5, 15, 135}, {5, 16, 136},
                           {6, 15, 166},  {6, 16, 167},  {7, 15, 196}, {10, 15, 288}, {11, 1, 305}};

// Writes the first n_items dates, each as month and day on one line and the quoted texts on the
// next. Asking for 9 leaves out the start of the bull test, for 10 includes it.
std::string input01(int n_items)
{
    std::string s = "/* calendar, \"quotes\" in a comment do no harm */\n";
    for (int i = 0; i < n_items; ++i)
        s += std::to_string(calendar[i].m) + " " + std::to_string(calendar[i].d) + "\n" +
             item("", "Date " + std::to_string(i + 1), "month, day").substr(1);
    return s;
}

using CalendarFile = HerdFiles;

TEST_F(CalendarFile, EchoesDatesAndStoresDaysOfTheYear)
{
    write("INPUT01.TXT", input01(10));
    call(kaldu::read_input01);

    // The expected text is built from the same table as the input, but the day numbers in it come
    // from the hand count and not from a conversion like the reader's.
    std::string expected = "2.1 Data from file INPUT01.TXT\n" + dashes(30);
    for (int i = 0; i < 10; ++i)
        expected += "\nDate " + std::to_string(i + 1) + "    (month, day): " + std::to_string(calendar[i].m) + "  " +
                    std::to_string(calendar[i].d) + "\n   (days from January 1st):  " +
                    std::to_string(calendar[i].day);
    expected += "\n\n";
    EXPECT_EQ(results(), expected);
    EXPECT_EQ(console(), "Reading data from INPUT01.TXT\n");

    // Listed in file order, so position i belongs to item i + 1. The tenth date is checked
    // separately because startbt is a floating-point field.
    const int got[9] = {r.dbpas, r.depas, r.dsmp, r.deai, r.dsnm2, r.denm2, r.dsnm3, r.denm3, r.dw0};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(got[i], calendar[i].day) << "date " << i + 1;
    EXPECT_EQ(r.startbt, 305.0f);
    EXPECT_EQ(r.nsect, 1);
}

TEST_F(CalendarFile, StartOfTheBullTestOnlyInSystemOne)
{
    struct Case {
        int prodsys, items;
        float startbt;
    } cases[] = {{2, 9, 0.0f}, {3, 9, 0.0f}, {2, 10, 0.0f}, {3, 10, 0.0f}};
    // The results file is not reopened between the passes, so the search for "Date 10" after the
    // loop covers all four cases at once.
    for (const Case& c : cases) {
        kaldu::init_record(r);
        r.prodsys = c.prodsys;
        r.nsect = 0;
        write("INPUT01.TXT", input01(c.items));
        call(kaldu::read_input01);
        EXPECT_EQ(r.startbt, c.startbt) << c.prodsys << " " << c.items;
        EXPECT_EQ(r.dw0, 288);
    }
    // A tenth item outside system 1 is neither read nor echoed.
    EXPECT_EQ(results().find("Date 10"), std::string::npos);

    // In system 1 the tenth item must be there.
    kaldu::init_record(r);
    r.prodsys = 1;
    write("INPUT01.TXT", input01(9));
    // The file now ends after nine dates, so the reader has to stop instead of leaving startbt at
    // 0 as it does in the other systems.
    EXPECT_THROW(call(kaldu::read_input01), common::Stop);
    EXPECT_NE(console().find("INPUT01.TXT ends before item 10 is complete"), std::string::npos);
}

// ---------------------------------------------------------------- INPUT02

// The place of the cycle file's item called name, from its table.
int at02(const char* name) { return place(kaldu::input02, name); }

// The cycle file: the two class counts, then item i holds the values i/100 + k/1000,
// k = 0, 1, ..., as many as the cycles its row reads (LL but where named here).
std::string input02(int LL, int DD, int dyscl)
{
    // How many values fewer than LL an item holds. With LL = 4, npcsp has three values and npcsn
    // two; an item not named here has four.
    const std::map<std::string, int> fewer = {{"np (lost, open)", 1}, {"np (culled, open)", 1}, {"npcsp", 1},
                                              {"npcsn", 2},           {"pinmatd", 1},           {"pinmatnd", 1}};
    // The two counts are entered first, and the loop passes over names already present, so their
    // text is not replaced by a vector of shares.
    std::map<std::string, std::string> text = {{"DD", item(std::to_string(DD), "Number of classes")},
                                               {"dyscl", item(std::to_string(dyscl), "First difficult class")}};
    for (int i = 1; i <= item_count(kaldu::input02); ++i) {
        const std::string name = item_at(kaldu::input02, i).name;
        if (text.count(name))
            continue;
        const int n = LL - (fewer.count(name) ? fewer.at(name) : 0);
        std::string values;
        for (int k = 0; k < n; ++k) {
            char buf[16];
            // Three decimals show both the item and the cycle: item 4 with k = 2 is written as
            // 0.042. Values of neighbouring items stay distinct as long as k is below 10.
            std::snprintf(buf, sizeof buf, "%.3f ", i / 100.0 + k / 1000.0);
            values += buf;
        }
        text[name] = values + "\n" + item("", "Item " + std::to_string(i), "share").substr(1);
    }
    // The texts are keyed by item name and by_table puts them in the order of the table, so a
    // moved item needs no change here.
    return by_table("/* reproductive cycles */\n", kaldu::input02, text);
}

// Value k of the cycle file's item called name.
float v02(const char* name, int k)
{
    // Uses the same formula as input02, with k counting the values within the item and not the
    // cycle. For items that start at cycle 1, the value at cycle c is therefore k = c - 1.
    return static_cast<float>(at02(name) / 100.0 + k / 1000.0);
}

using CycleFile = HerdFiles;

TEST_F(CycleFile, VectorsLandAtTheirCyclesAndUnusedClassesAreSkipped)
{
    set_cycles(4);
    write("INPUT02.TXT", input02(4, 2, 2));
    call(kaldu::read_input02);

    EXPECT_EQ(r.DD, 2);
    EXPECT_EQ(r.dyscl, 2);
    for (int c = 0; c < 4; ++c) {
        // Each cycle takes six places, so the lost cows of cycles 0 to 3 stand at 25, 31, 37 and
        // 43, and the culled ones two places further on.
        EXPECT_FLOAT_EQ(r.pp[25 + 6 * c], v02("pp (lost, calved)", c));
        EXPECT_FLOAT_EQ(r.pp[27 + 6 * c], v02("pp (culled, calved)", c));
        EXPECT_FLOAT_EQ(r.ab[c], v02("ab", c));
        EXPECT_FLOAT_EQ(r.dce[c], v02("dce", c));
        EXPECT_FLOAT_EQ(r.dysff[1][c], v02("dysff[1]", c));
        EXPECT_FLOAT_EQ(r.dysmm[1][c], v02("dysmm[1]", c));
        // Class 0 is what class 1 leaves; classes 2 to 5 are skipped.
        EXPECT_FLOAT_EQ(r.dysff[0][c], 1.0f - v02("dysff[1]", c));
        EXPECT_FLOAT_EQ(r.dysmm[0][c], 1.0f - v02("dysmm[1]", c));
        // The file does hold values for these classes, since input02 writes every item of the
        // table. Zeros here show that the reader passes over them without storing them.
        for (int k = 2; k < 6; ++k) {
            EXPECT_EQ(r.dysff[k][c], 0.0f);
            EXPECT_EQ(r.dysmm[k][c], 0.0f);
        }
    }
    // Cows that entered open exist from cycle 1 on.
    EXPECT_EQ(r.np[25], 0.0f);
    EXPECT_EQ(r.np[27], 0.0f);
    for (int c = 1; c < 4; ++c) {
        // The first value of the item belongs to cycle 1, so k = 0 is expected at place 31 for the
        // lost and 33 for the culled cows.
        EXPECT_FLOAT_EQ(r.np[25 + 6 * c], v02("np (lost, open)", c - 1));
        EXPECT_FLOAT_EQ(r.np[27 + 6 * c], v02("np (culled, open)", c - 1));
    }
    // These items hold LL - 1 = 3 values, which fill cycles 0 to 2 and leave the last cycle at 0.
    for (int c = 0; c < 3; ++c) {
        EXPECT_FLOAT_EQ(r.npcsp[c], v02("npcsp", c));
        EXPECT_FLOAT_EQ(r.pinmatd[c], v02("pinmatd", c));
        EXPECT_FLOAT_EQ(r.pinmatnd[c], v02("pinmatnd", c));
    }
    EXPECT_EQ(r.npcsp[3], 0.0f);
    EXPECT_EQ(r.pinmatd[3], 0.0f);
    EXPECT_EQ(r.pinmatnd[3], 0.0f);
    // With LL - 2 = 2 values, npcsn fills cycles 1 and 2, so both the first and the last cycle
    // stay 0.
    EXPECT_EQ(r.npcsn[0], 0.0f);
    EXPECT_FLOAT_EQ(r.npcsn[1], v02("npcsn", 0));
    EXPECT_FLOAT_EQ(r.npcsn[2], v02("npcsn", 1));
    EXPECT_EQ(r.npcsn[3], 0.0f);

    // Echo: integers, a vector of three values, skipped classes without a trace.
    std::string out = results();
    // The heading line has 30 characters and a newline, and so has the line of dashes, which gives
    // 31 + 31.
    EXPECT_EQ(out.substr(0, 31 + 31), "2.1 Data from file INPUT02.TXT\n" + dashes(30));
    EXPECT_NE(out.find(" Number of classes    (-):  2  First difficult class    (-):  2 "), std::string::npos);
    EXPECT_NE(out.find("\nItem 4    (share):  0.040  0.041  0.042\nItem 5    (share):"), std::string::npos);
    // Classes 1 to 5 of dysff are items 16 to 20 and those of dysmm items 21 to 25. With two
    // classes only items 16 and 21 are read of these, so 17 and 20 leave no echo and item 21
    // closes the section.
    EXPECT_EQ(out.find("Item 17"), std::string::npos);
    EXPECT_EQ(out.find("Item 20"), std::string::npos);
    EXPECT_NE(out.find("\nItem 21    (share):  0.210  0.211  0.212  0.213\n\n"), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - 2), "\n\n");
}

TEST_F(CycleFile, SixClassesAreAllRead)
{
    // Five cycles and all six classes, so no class item is skipped and class 0 is what five read
    // classes leave.
    set_cycles(5);
    write("INPUT02.TXT", input02(5, 6, 4));
    call(kaldu::read_input02);
    for (int c = 0; c < 5; ++c) {
        // 1 - (0.16 + 0.17 + 0.18 + 0.19 + 0.20 + 5 c/1000), by hand.
        EXPECT_NEAR(r.dysff[0][c], 0.10 - 0.005 * c, 1e-6) << c;
        // The shares add up to 0.21 + 0.22 + 0.23 + 0.24 + 0.25 = 1.15 at cycle 0, so class 0
        // becomes -0.15. The remainder is expected as it comes out, not cut off at 0.
        EXPECT_NEAR(r.dysmm[0][c], 1.0 - (1.15 + 0.005 * c), 1e-6) << c;
        EXPECT_FLOAT_EQ(r.dysff[5][c], v02("dysff[5]", c));
        EXPECT_FLOAT_EQ(r.dysmm[5][c], v02("dysmm[5]", c));
    }
    // LL = 5 gives npcsn three values for cycles 1 to 3; the last of them is k = 2, and cycle 4
    // stays 0.
    EXPECT_FLOAT_EQ(r.npcsn[3], v02("npcsn", 2));
    EXPECT_EQ(r.npcsn[4], 0.0f);
}

TEST_F(CycleFile, ClassCountsOutsideTheArraysStopTheRun)
{
    struct Case {
        int DD, dyscl;
        std::string message; // empty: accepted
    };
    const std::string classes = "in the file INPUT02.TXT, item " + beef_item("INPUT02.TXT", "DD") + " \"Number of classes\": ";
    const std::string first = "in the file INPUT02.TXT, item " + beef_item("INPUT02.TXT", "dyscl") + " \"First difficult class\": ";
    // Both ends of each range are tried. The upper limit of dyscl is the DD just read, so with DD
    // = 3 the value 4 is refused although 6 is accepted with DD = 6. A refused dyscl is followed
    // by shift_line, a refused DD is not.
    const Case cases[] = {
        {1, 1, ""},
        {6, 6, ""},
        {0, 1, classes + "the value 0 is outside the allowed range 1 to 6.\n"},
        {7, 1, classes + "the value 7 is outside the allowed range 1 to 6.\n"},
        {3, 0, first + "the value 0 is outside the allowed range 1 to 3.\n" + shift_line},
        {3, 4, first + "the value 4 is outside the allowed range 1 to 3.\n" + shift_line},
    };
    // Grows over all cases, because console() keeps the output of every call made in the test. The
    // single comparison at the end therefore also checks that accepted cases print nothing beyond
    // the reading line.
    std::string expected_console;
    for (const Case& c : cases) {
        kaldu::init_record(r);
        r.LL = 4;
        r.nsect = 0;
        write("INPUT02.TXT", input02(4, c.DD, c.dyscl));
        expected_console += "Reading data from INPUT02.TXT\n";
        if (!c.message.empty()) {
            EXPECT_THROW(call(kaldu::read_input02), common::Stop) << c.DD << " " << c.dyscl;
            expected_console += "\nError: " + c.message;
        } else {
            EXPECT_NO_THROW(call(kaldu::read_input02)) << c.DD << " " << c.dyscl;
            EXPECT_EQ(r.DD, c.DD);
        }
    }
    EXPECT_EQ(console(), expected_console);
}

// ---------------------------------------------------------------- INPUT03

// The items of INPUT03.TXT in the order of its table (the further comment not
// counted), and the number of the item called name.
std::vector<const kaldu::Item*> input03_items()
{
    std::vector<const kaldu::Item*> items;
    for (const kaldu::Item& it : kaldu::input03)
        if (it.kind != common::Kind::Comment)
            items.push_back(&it);
    return items;
}

int at03(const char* name)
{
    const int n = kaldu::item_number("INPUT03.TXT", name);
    // A failed EXPECT does not end the function. A number of 0 or less goes on to the caller,
    // where the at() in input03_share throws instead of reading outside the list.
    EXPECT_GT(n, 0) << "INPUT03.TXT has no item " << name;
    return n;
}

// The number of items that stand before the further comment.
int items_before_comment()
{
    int n = 0;
    for (const kaldu::Item& it : kaldu::input03) {
        if (it.kind == common::Kind::Comment)
            return n;
        ++n;
    }
    return n;
}

// The use of the calves, the items that the tests give values.
const char* const calf_use[] = {"exfc", "exmc", "mtest", "pcmf", "pff"};

bool is_calf_use(const std::string& name)
{
    // The searched value is a std::string, so the entries are compared by their text and not by
    // their addresses.
    return std::find(std::begin(calf_use), std::end(calf_use), name) != std::end(calf_use);
}

// The items of INPUT03.TXT whose values are shares (0 to 1), from the table.
bool input03_share(int number)
{
    // at() checks the range, so a number outside the table throws std::out_of_range.
    const kaldu::Item& it = *input03_items().at(number - 1);
    return it.bounded && it.hi_value == 1.0;
}

// The value every other item holds: its own number plus 0.25, or, for a share,
// its number in hundredths.
float input03_value(int number)
{
    // Item 12 holds 12.25, or 0.12 if it is a share. Each item thus has a value of its own, and
    // one stored in the wrong field shows up. Quarters are exact in binary, which suits the
    // comparisons with EXPECT_EQ.
    return input03_share(number) ? static_cast<float>(number) / 100.0f : static_cast<float>(number) + 0.25f;
}
float input03_value(const char* name)
{
    return input03_value(at03(name));
}

// Every item holds input03_value but the use of the calves, which the test
// gives (0 where it gives none); each item's description is "Item N name".
std::string input03(std::map<std::string, std::string> shares)
{
    std::string s = "/* cow herd */\n";
    const std::vector<const kaldu::Item*> items = input03_items();
    for (size_t i = 0; i < items.size(); ++i) {
        std::string name = items[i]->name;
        char share[8];
        // Two digits give hundredths for item numbers up to 99: item 7 becomes 0.07, the same as
        // input03_value(7).
        std::snprintf(share, sizeof share, "0.%02d", static_cast<int>(i + 1));
        // The use of the calves is asked for first, so that one of these items gets the test's
        // value or 0 even where the table also marks it as a share.
        std::string value = is_calf_use(name)      ? (shares.count(name) ? shares[name] : "0")
                            : input03_share(static_cast<int>(i + 1)) ? std::string(share)
                                                                     : std::to_string(i + 1) + ".25";
        s += item(value, "Item " + std::to_string(i + 1) + " " + name, "unit");
        // The comment goes right behind the last item that the table places in front of it, where
        // the reader expects to skip one.
        if (static_cast<int>(i + 1) == items_before_comment())
            s += "/* second comment: \"quotes\" inside do no harm */\n";
    }
    return s;
}

// The echo of the last item, pff, holding v.
std::string last_echo(const char* v)
{
    // The six blanks and a number such as 0.5000 together make the 12 columns of the echo. The
    // closing blank and the empty line end the section.
    return " Item " + std::to_string(at03("pff")) + " pff    (unit):      " + v + " \n\n";
}

using CowHerdFile = HerdFiles;

TEST_F(CowHerdFile, ItemsLandInTheirPlaces)
{
    // System 1 brings in mtest, rfi_cow = 1 brings in rfis and rfiw, and DD = 6 brings in all the
    // classes of vetdys and labdys, so no optional item is left out.
    r.prodsys = 1;
    r.rfi_cow = 1;
    r.DD = 6;
    write("INPUT03.TXT", input03({{"exfc", "0.5"}, {"exmc", "0.3"}, {"mtest", "0.2"}, {"pff", "0.5"}}));
    call(kaldu::read_input03);

    // Pairs a field of the record with the name its item has in the table. The expected value is
    // looked up by name, so the list does not depend on item numbers.
    struct Field {
        const float* at;
        const char* name;
    } fields[] = {
        {&r.crinh, "crinh"},         {&r.ecr3nmc, "ecr3nmc"},     {&r.prot, "prot"},
        {&r.wcacal[1], "wcacal[1]"}, {&r.mcw, "mcw"},             {&r.dryhayha, "dryhayha"},
        {&r.drys[8], "drys[8]"},     {&r.dryw[25], "dryw[25]"},   {&r.rfis[25], "rfis[25]"},
        {&r.rfiw[25], "rfiw[25]"},   {&r.eds[25], "eds[25]"},     {&r.pdidw[8], "pdidw[8]"},
        {&r.kbd, "kbd"},             {&r.ktf, "ktf"},             {&r.dung[30], "dung[30]"},
        {&r.prai, "prai"},           {&r.prw[8], "prw[8]"},       {&r.prm[22], "prm[22]"},
        {&r.pr[9], "pr[9]"},         {&r.kpr[29], "kpr[29]"},     {&r.dotexpm, "dotexpm"},
        {&r.costv[30], "costv[30]"}, {&r.vetdys[0], "vetdys[0]"}, {&r.vetdys[5], "vetdys[5]"},
        {&r.labdys[0], "labdys[0]"}, {&r.labdys[5], "labdys[5]"}, {&r.costlab, "costlab"},
        {&r.u, "u"},                 {&r.hcmat2, "hcmat2"},
    };
    for (const Field& f : fields)
        EXPECT_EQ(*f.at, input03_value(f.name)) << f.name;
    EXPECT_EQ(r.exfc, 0.5f);
    EXPECT_EQ(r.exmc, 0.3f);
    EXPECT_EQ(r.mtest, 0.2f);
    EXPECT_EQ(r.pff, 0.5f);

    // The first item echoes the blank in front of its description.
    std::string out = results();
    const std::string start =
        "2.1 Data from file INPUT03.TXT\n" + dashes(30) + " Item 1 " + input03_items()[0]->name + "    (unit):" +
        (input03_share(1) ? "      0.0100" : "      1.2500") + "  Item 2 " + input03_items()[1]->name + " ";
    EXPECT_EQ(out.substr(0, start.size()), start);
    // the items on either side of the further comment, echoed as any others
    const int before = items_before_comment();
    const std::string n1 = std::to_string(before), n2 = std::to_string(before + 1);
    auto echoed = [](int n) {
        char v[16];
        std::snprintf(v, sizeof v, "%12.4f", static_cast<double>(input03_value(n)));
        return std::string(v);
    };
    const std::string around = " Item " + n1 + " " + input03_items()[before - 1]->name + "    (unit):" +
                               echoed(before) + "  Item " + n2 + " " + input03_items()[before]->name + "    (unit):" +
                               echoed(before + 1) + " ";
    EXPECT_NE(out.find(around), std::string::npos) << around;
    const std::string end = last_echo("0.5000");
    EXPECT_EQ(out.substr(out.size() - end.size()), end);
}

TEST_F(CowHerdFile, OptionsSkipTheirItems)
{
    r.prodsys = 2;
    r.rfi_cow = 0;
    r.DD = 2;
    // In the file exmc and mtest add up to 1, which would leave no male calves to fatten. pbf = 1
    // at the end therefore shows that the mtest value was not counted.
    write("INPUT03.TXT", input03({{"exfc", "0.5"}, {"exmc", "0.4"}, {"mtest", "0.6"}, {"pff", "0.5"}}));
    call(kaldu::read_input03);

    EXPECT_EQ(r.rfis[25], 0.0f);
    EXPECT_EQ(r.rfiw[25], 0.0f);
    EXPECT_EQ(r.mtest, 0.0f);
    EXPECT_EQ(r.vetdys[1], input03_value("vetdys[1]"));
    EXPECT_EQ(r.labdys[1], input03_value("labdys[1]"));
    for (int k = 2; k < 6; ++k) {
        EXPECT_EQ(r.vetdys[k], 0.0f);
        EXPECT_EQ(r.labdys[k], 0.0f);
    }
    // eds and costlab are read in spite of the options. Their right values show that a skipped
    // item is still consumed from the file, so the reader does not fall out of step.
    EXPECT_EQ(r.eds[25], input03_value("eds[25]"));
    EXPECT_EQ(r.costlab, input03_value("costlab"));
    EXPECT_EQ(r.pff, 0.5f);
    std::string out = results();
    // input03 puts the item name into each description, so an echo of a skipped item would show
    // its name in the results.
    for (const char* gone : {"rfis[25]", "rfiw[25]", "mtest", "vetdys[2]", "labdys[5]"})
        EXPECT_EQ(out.find(gone), std::string::npos) << gone;
    // The skipped mtest counts 0: 0.4 of the male calves sold, the rest fattened.
    EXPECT_EQ(r.pbf, 1);
}

struct UseCase {
    const char* what;
    int prodsys, feedlot, rfi_f;
    const char *exmc, *mtest, *pcmf, *pff;
    // The test looks only at whether it is 0. Where it is not, the expected results behind it are
    // not compared.
    int stop; // 0, or the validation stop 9 or 10
    int pbf, pchf, feedlot_after, rfi_fa;
    float pcmf_after, pff_after;
    // Whether the warning box about the changed fattening option must appear in the results file.
    bool box;
};

// In the first row 0.3 + 0.2 of the male calves are sold or tested; half are left, 0.4 of them
// castrated, so pbf and pchf are both 1. Heifers alone also set pchf. With no males left a
// castrate share is reset to 0, and if there are no heifers either, feedlot becomes 0 and the box
// appears. Without fattening, pcmf and pff end at 0. rfi_fa becomes 1 in the one row that has
// pasture fattening, rfi_f = 1 and bulls.
const UseCase use_cases[] = {
    {"bulls, castrates and heifers fattened", 1, 1, 0, "0.3", "0.2", "0.4", "0.3", 0, 1, 1, 1, 0, 0.4f, 0.3f, false},
    {"only bulls fattened", 2, 1, 0, "0.5", "0", "0", "0", 0, 1, 0, 1, 0, 0.0f, 0.0f, false},
    {"all fattened males castrated", 2, 1, 0, "0.5", "0", "1", "0", 0, 0, 1, 1, 0, 1.0f, 0.0f, false},
    {"sold or tested, every male calf", 1, 1, 0, "0.6", "0.4", "0", "0.3", 0, 0, 1, 1, 0, 0.0f, 0.3f, false},
    {"no fattening, all males sold or tested", 1, 0, 0, "0.6", "0.4", "0.2", "0.3", 0, 0, 1, 0, 0, 0.0f, 0.0f,
     false},
    {"no fattening, males left over, system 1", 1, 0, 0, "0.5", "0.2", "0", "0", 9, 0, 0, 0, 0, 0.0f, 0.0f, false},
    {"no fattening, males left over, system 2", 2, 0, 0, "0.8", "0", "0", "0", 10, 0, 0, 0, 0, 0.0f, 0.0f, false},
    {"no fattening, males left over, system 3", 3, 0, 0, "0.8", "0", "0", "0", 10, 0, 0, 0, 0, 0.0f, 0.0f, false},
    {"castrates without males, no heifers", 2, 1, 0, "1", "0", "0.3", "0", 0, 0, 1, 0, 0, 0.0f, 0.0f, true},
    {"castrates without males, heifers left", 2, 1, 0, "1", "0", "0.3", "0.2", 0, 0, 1, 1, 0, 0.0f, 0.2f, false},
    {"pasture fattening of bulls", 2, 2, 1, "0.4", "0", "0.5", "0.3", 0, 1, 1, 2, 1, 0.5f, 0.3f, false},
    {"pasture fattening without bulls", 2, 2, 1, "1", "0", "0", "0.3", 0, 0, 1, 2, 0, 0.0f, 0.3f, false},
    {"just above the limit of all sold", 2, 1, 0, "0.9999995", "0", "0", "0.3", 0, 0, 1, 1, 0, 0.0f, 0.3f, false},
    {"just below the limit of all sold", 2, 1, 0, "0.999998", "0", "0", "0.3", 0, 1, 1, 1, 0, 0.0f, 0.3f, false},
    // The limits as written are read as the single just below them; compared in double
    // precision that value lies below the limit.
    {"all sold as written, no fattening", 2, 0, 0, "0.999999", "0", "0", "0", 10, 0, 0, 0, 0, 0.0f, 0.0f, false},
    {"castrate share of the limit counts as none", 2, 1, 0, "0.5", "0", "0.000001", "0", 0, 1, 0, 1, 0, 0.000001f,
     0.0f, false},
};

using UseOfCalves = CowHerdFile;

TEST_F(UseOfCalves, FlagsRepairsAndStops)
{
    std::string console_expected;
    for (const UseCase& c : use_cases) {
        kaldu::init_record(r);
        r.prodsys = c.prodsys;
        r.feedlot = c.feedlot;
        r.rfi_f = c.rfi_f;
        r.DD = 3;
        r.nsect = 0;
        // Reopening with "w" empties the file, so a warning box from an earlier row cannot be
        // found in a later one.
        std::fclose(run->out);
        run->out = std::fopen("results.txt", "w");
        write("INPUT03.TXT",
              input03({{"exfc", "0.3"}, {"exmc", c.exmc}, {"mtest", c.mtest}, {"pcmf", c.pcmf}, {"pff", c.pff}}));
        if (c.stop) {
            EXPECT_THROW(call(kaldu::read_input03), common::Stop) << c.what;
            // The results file ends with the section of the file.
            std::string out = results();
            // Every row that stops has pff 0. An ending with its echo shows that the stop comes
            // after the whole section was written and adds nothing to the results file.
            const std::string end = last_echo("0.0000");
            ASSERT_GE(out.size(), end.size());
            EXPECT_EQ(out.substr(out.size() - end.size()), end) << c.what;
            continue;
        }
        EXPECT_NO_THROW(call(kaldu::read_input03)) << c.what;
        EXPECT_EQ(r.pbf, c.pbf) << c.what;
        EXPECT_EQ(r.pchf, c.pchf) << c.what;
        EXPECT_EQ(r.feedlot, c.feedlot_after) << c.what;
        EXPECT_EQ(r.rfi_fa, c.rfi_fa) << c.what;
        EXPECT_EQ(r.pcmf, c.pcmf_after) << c.what;
        EXPECT_EQ(r.pff, c.pff_after) << c.what;
        EXPECT_EQ(results().find("W A R N I N G") != std::string::npos, c.box) << c.what;
    }
    std::string out = console();
    // The messages of the stops are checked after the loop on the joined output: the system 1 text
    // must occur once at least, the text for systems 2 and 3 at least twice.
    EXPECT_NE(out.find("  are performance tested must be 1. Correct these values in \n"), std::string::npos);
    std::string::size_type first = out.find("  in Production Systems 2 or 3, then the Proportion of male calves\n");
    // Has to be an ASSERT: if nothing was found, first + 1 would wrap round to 0 and the next
    // search would start from the top.
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(out.find("  in Production Systems 2 or 3", first + 1), std::string::npos);
}

TEST_F(UseOfCalves, WarningBoxFollowsTheSection)
{
    r.prodsys = 2;
    r.feedlot = 1;
    r.rfi_f = 1;
    // Set to 1 beforehand, so that the check at the end can tell a flag left alone from one that
    // was cleared.
    r.rfi_fa = 1;
    r.DD = 1;
    // exmc = 1 leaves no male calves for the castrate share of 0.3, and pff = 0 leaves no heifers,
    // so nothing remains to be fattened.
    write("INPUT03.TXT", input03({{"exfc", "0.3"}, {"exmc", "1"}, {"pcmf", "0.3"}, {"pff", "0"}}));
    call(kaldu::read_input03);
    const std::string box = "\n\n######################################################\n"
                            "# W A R N I N G !                                    #\n"
                            "# The option for fattening given in the parameter    #\n"
                            "# file was changed to 0 as there are no animals      #\n"
                            "# for fattening.                                     #\n"
                            "######################################################\n\n\n";
    std::string tail = last_echo("0.0000") + box;
    std::string out = results();
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    // The fattening flags of the options stay as they were.
    EXPECT_EQ(r.rfi_f, 1);
    EXPECT_EQ(r.rfi_fa, 1);
    EXPECT_EQ(r.feedlot, 0);
}

// ---------------------------------------------------------------- INPUT06

using CalfWeightFile = HerdFiles;

TEST_F(CalfWeightFile, TwelveWeightsAndAges)
{
    const char* values[12] = {"40", "43", "100", "135", "148", "200", "235", "260", "365", "342", "400", "1100.5"};
    std::string text = "/* calf weights */\n";
    for (int i = 0; i < 12; ++i)
        text += item(values[i], "W" + std::to_string(i + 1), "kg");
    write("INPUT06.TXT", text);
    // The section number is one more than nsect, so a count of 3 gives the heading 2.4.
    r.nsect = 3;
    call(kaldu::read_input06);
    // Listed in file order, not in the order of the record. The twelve values all differ, so two
    // swapped fields would be noticed.
    const float got[12] = {r.bwf,    r.bwm,    r.con_1, r.w1conf, r.w1conm, r.con_2,
                           r.w2conf, r.w2conm, r.con_3, r.w3conf, r.w3conm, r.mwb};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(got[i], std::stof(values[i])) << "item " << i + 1;
    EXPECT_EQ(results(), "2.4 Data from file INPUT06.TXT\n" + dashes(30) +
                             " W1    (kg):     40.0000  W2    (kg):     43.0000  W3    (kg):    100.0000 "
                             " W4    (kg):    135.0000  W5    (kg):    148.0000  W6    (kg):    200.0000 "
                             " W7    (kg):    235.0000  W8    (kg):    260.0000  W9    (kg):    365.0000 "
                             " W10    (kg):    342.0000  W11    (kg):    400.0000  W12    (kg):   1100.5000 \n\n");
}

// ---------------------------------------------------------------- bad files

using HerdFileErrors = HerdFiles;

TEST_F(HerdFileErrors, StopWithALineNamingFileAndItem)
{
    struct Case {
        const char* name;
        std::string text; // empty: no file
        void (*read)(kaldu::Run&);
        std::string message;
    };
    const std::string missing =
        " is complete.\nAn item may be missing earlier in the file: every item after it is then read one place early.\n";
    // the birth weights of the calf file, and the two counts of the cycle file, then the first vector
    const std::string bwm = beef_item("INPUT06.TXT", "bwm"), lost = beef_item("INPUT02.TXT", "pp (lost, calved)");
    // The text ends after the item named last, bwf, so whatever a case appends is read as the next
    // item, bwm.
    const std::string birth = by_table("/* */\n", kaldu::input06, {{"bwf", "40 \"Birth weight\" \"kg\"\n"}}, "bwf");
    // Both counts are 2, which is within their ranges, so the reader gets past them and the error
    // arises in the first vector.
    const std::string counts =
        by_table("/* */\n", kaldu::input02, {{"DD", "2 \"a\" \"b\"\n"}, {"dyscl", "2 \"a\" \"b\"\n"}}, "dyscl");
    const Case cases[] = {
        {"INPUT06.TXT", birth + "43 \"Birth weight of m", kaldu::read_input06,
         "\nError: the file INPUT06.TXT ends before item " + bwm + missing},
        {"INPUT06.TXT", birth + "4x3 \"Birth weight\" \"kg\"\n", kaldu::read_input06,
         "\nError: in the file INPUT06.TXT, item " + bwm + " \"Birth weight\": the value \"4x3\" is not a valid number.\n"},
        {"INPUT06.TXT", "/* the comment never ends *", kaldu::read_input06,
         "\nError: the file INPUT06.TXT ends inside the comment in front of item 1: the comment is not closed.\nA "
         "comment runs from its first / up to its second /: write it as /* ... */, closed with */ and with no other / "
         "inside.\n"},
        {"INPUT02.TXT", counts + "0.1 0.1 0,1 0.1 \"a\" \"b\"\n", kaldu::read_input02,
         "\nError: in the file INPUT02.TXT, item " + lost + " \"a\": the value \"0,1\" is not a valid number.\n" + comma_line},
        {"INPUT02.TXT", counts + "0.1 0.1", kaldu::read_input02,
         "\nError: the file INPUT02.TXT ends before item " + lost + missing},
        {"INPUT01.TXT", "", kaldu::read_input01, "\nError: the file INPUT01.TXT cannot be opened for reading.\n"},
    };
    std::string expected;
    for (const Case& c : cases) {
        kaldu::init_record(r);
        // Four cycles mean that the first vector needs four values: "0.1 0.1" ends too early, and
        // "0,1" is met as the third value.
        r.LL = 4;
        // Clears away the file of an earlier case, so that an empty text really means no file.
        // Removing a file that does not exist is not an error.
        fs::remove(c.name);
        if (!c.text.empty())
            write(c.name, c.text);
        EXPECT_THROW(call(c.read), common::Stop) << c.message;
        expected += std::string("Reading data from ") + c.name + "\n" + c.message;
    }
    EXPECT_EQ(console(), expected);
}

// ---------------------------------------------------------------- stage order

// The section headings of the results file, as "N nn".
std::vector<std::string> headings(const std::string& text)
{
    std::vector<std::string> found;
    // Accepts a blank after "2." or none, and 30 or 31 dashes, since a two-digit section number
    // makes the heading one character longer. The two groups are the section and the file number:
    // "2.1 Data from file INPUT01.TXT" gives "1 01".
    std::regex heading(R"(2\. ?(\d+) Data from file INPUT(\d\d)\.TXT\n-{30,31}\n)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), heading); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str() + " " + (*it)[2].str());
    return found;
}

class InputStageOrder : public HerdFiles {
protected:
    // Names an example for the scratch directory, whose input files the whole stage then reads;
    // the other fixtures pass an empty name and write their own.
    InputStageOrder() : HerdFiles("beef-ps1") {}

    // Runs the whole stage; a validation stop at its end does not matter here.
    std::vector<std::string> sections()
    {
        // Set here and not in the tests, because they call init_record before they ask for the
        // sections.
        set_cycles(8);
        try {
            // call() stores the output before it passes a Stop on, and only that type is caught,
            // so another exception still fails the test. Headings written before the stop are in
            // the results file either way.
            call(kaldu::input_stage);
        } catch (const common::Stop&) {
        }
        return headings(results());
    }

    // Gives the INPUT03.TXT item whose description starts with these words a new value.
    void set_share(const std::string& description, const std::string& value)
    {
        std::string text = read_file("INPUT03.TXT");
        // Matches a number at the start of a line followed by blanks and the opening quote of the
        // description; $1 puts the blanks and the words back. The description is used as a
        // pattern, so it must not hold characters special to a regular expression.
        std::string changed =
            std::regex_replace(text, std::regex("\\n[0-9.]+(\\s+\"" + description + ")"), "\n" + value + "$1");
        // An unchanged text means that no item matched or that it already held this value in the
        // same digits. The ASSERT then leaves set_share without writing, but the calling test runs
        // on.
        ASSERT_NE(changed, text) << description;
        write("INPUT03.TXT", changed);
    }
};

TEST_F(InputStageOrder, SectionsRunWithoutGaps)
{
    // The first number of a pair must rise by one each time, whichever files are left out. INPUT10
    // stands in the row with feedlot 1, INPUT09 in the row with 2, and neither in the row with 0;
    // INPUT35 and INPUT36 go with gstd 2 and 3.
    struct Case {
        int prodsys, feedlot, lactcur, gstd;
        std::vector<std::string> expected;
    } cases[] = {
        {1, 1, 1, 2, {"1 01", "2 02", "3 03", "4 06", "5 13", "6 08", "7 10", "8 05", "9 04", "10 20", "11 16",
                      "12 17", "13 26", "14 34", "15 35"}},
        {3, 2, 2, 1, {"1 01", "2 02", "3 03", "4 06", "5 08", "6 09", "7 04", "8 14", "9 19", "10 16", "11 18",
                      "12 26", "13 34"}},
        {2, 0, 1, 3, {"1 01", "2 02", "3 03", "4 06", "5 13", "6 08", "7 04", "8 20", "9 16", "10 17", "11 26",
                      "12 34", "13 36"}},
    };
    // All rows share one scratch directory, so the share changed for the row without fattening
    // stays changed. It is the last row; one added after it would read the changed INPUT03.TXT.
    for (const Case& c : cases) {
        kaldu::init_record(r);
        r.prodsys = c.prodsys;
        r.feedlot = c.feedlot;
        r.lactcur = c.lactcur;
        r.gstd = c.gstd;
        r.insh = r.insc = r.tech1 = r.maturity = r.feedcost = r.gene_flow = 1;
        r.nsect = 0;
        std::fclose(run->out);
        run->out = std::fopen("results.txt", "w");
        // Without fattening every male calf must be sold or tested.
        if (c.feedlot == 0)
            set_share("Male calves sold", "1.0");
        EXPECT_EQ(sections(), c.expected) << c.prodsys << " " << c.feedlot << " " << c.lactcur << " " << c.gstd;
    }
}

TEST_F(InputStageOrder, RepairedFatteningHoldsForLaterFiles)
{
    // Every male calf sold, castrates asked for, no heifers fattened.
    set_share("Male calves sold", "1.0");
    set_share("Proportion of male calves fattened as castrates", "0.3");
    set_share("Proportion of surplus female calves fattened", "0.0");
    kaldu::init_record(r);
    r.prodsys = 1;
    // Fattening is asked for here, yet the expected list has no INPUT10: reading INPUT03 sets
    // feedlot to 0, and the choice of later files follows the repaired value.
    r.feedlot = 1;
    r.lactcur = 1;
    r.gstd = 1;
    r.insh = r.insc = r.tech1 = r.maturity = r.feedcost = r.gene_flow = 1;
    r.nsect = 0;
    std::vector<std::string> expected = {"1 01", "2 02", "3 03", "4 06", "5 13", "6 08", "7 05",
                                         "8 04", "9 20", "10 16", "11 17", "12 26", "13 34"};
    EXPECT_EQ(sections(), expected);
    EXPECT_EQ(r.feedlot, 0);
}

} // namespace
