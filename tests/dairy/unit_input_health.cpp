// The health files of the dairy program: the cost files of mastitis and claw
// disorders, their daily tables with the check of the day numbers, and the
// section numbers when a pair of files is not read.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dairy/input_engine.h"
#include "input_fixture.h"

using dairytest::fmt;
using dairytest::heading;
using dairytest::item;
using testutil::file_exists;
using testutil::write_file;

namespace {

// The echo of a single real item and of a vector item.
std::string real_echo(const std::string& desc, const std::string& unit, double v)
{
    // The newline stands in front of the item, not after it, so a file's echo is built by plain
    // concatenation and the caller adds the closing "\n\n" after the last item.
    return "\n" + desc + "    (" + unit + "):" + fmt("%12.4f ", v);
}

// The caller passes just the values it expects to be read, not all those in the file. Two decimals
// are printed, so test values should have no more than two: a third decimal of 5 may round
// differently in the program's float than in the double used here.
std::string vector_echo(const std::string& desc, const std::string& unit, const std::vector<double>& v)
{
    std::string s = "\n" + desc + "    (" + unit + "):";
    for (double x : v)
        s += fmt("%7.2f", x);
    return s;
}

// The costs of the mastitis file in its order, with their descriptions: each
// holds 10.5, 20.5, ... but the share of dry-offs treated, 0.85.
const std::pair<const char*, const char*> cost29[] = {
    {"costdrug", "Drugs"},       {"labvet", "Vet labour"}, {"pricevet", "Vet price"}, {"labherd", "Herd labour"},
    {"priceherd", "Herd price"}, {"costmach", "Further"},  {"pricedry", "Tube"},      {"pdry", "Treated"}};

// Must agree with the text that mastitis_costs writes for the same index: k = 0 gives 10.5, k = 6
// gives 70.5, and k = 7, the share, gives 0.85.
double cost29_value(int k) { return k < 7 ? 10 * (k + 1) + 0.5 : 0.85; }

// The number of the item called name in a file's table, as text.
std::string at(const kalmi::Items& items, const char* name) { return std::to_string(testutil::place(items, name)); }

std::string mastitis_costs(const std::string& incidence)
{
    // The map is keyed by item name and sorts alphabetically, so it says nothing about the order
    // in the file; that comes from kalmi::input29, handed to by_table with the texts.
    std::map<std::string, std::string> text;
    for (int k = 0; k < 8; ++k)
        text[cost29[k].first] = item(k < 7 ? std::to_string(10 * (k + 1)) + ".5" : std::string("0.85"),
                                     cost29[k].second, "EUR");
    // The incidence string goes in as given, so a test can supply more or fewer values than r.LL
    // asks for.
    text["ircmy"] = incidence + " \"Cases per cycle\" \"cases\"\n";
    return testutil::by_table("/* mastitis */\n", kalmi::input29, text);
}

// The claw file, its costs and labour, the cases and, with the shares, the acute shares.
std::string claw_file(const std::string& cases, const std::string& shares = "")
{
    std::map<std::string, std::string> text = {
        {"costacd", item("40", "Acute cost", "EUR")},    {"labvetcd", item("0.5", "Vet labour", "h")},
        {"prvetcd", item("60", "Vet price", "EUR")},     {"costnacd", item("15", "Other cost", "EUR")},
        {"labherdcd", item("0.75", "Herd labour", "h")}, {"prherdcd", item("18", "Herd price", "EUR")},
        {"ircdy", cases + " \"Cases\" \"cases\"\n"},   {"pacd", shares + "\n\"Acute share\" \"-\"\n"}};
    // Without shares the entry for pacd has no values, and ircdy is named as the last item. The
    // labvet case further down uses the same argument with a map that holds nothing after labvet.
    return testutil::by_table("/* claw */\n", kalmi::input37, text, shares.empty() ? "ircdy" : nullptr);
}

// A daily table of 400 rows; row and values of day t are t, t/1e4, 2t/1e4, 3t/1e4.
std::string daily_table(int rows = 400, const std::string& tail = "")
{
    std::string s = "/* daily table */\n";
    char buf[96];
    for (int t = 1; t <= rows; ++t) {
        // Four decimals hold every value exactly as written: day 400 becomes "400 0.0400 0.0800
        // 0.1200". A finer step per day would need more decimals here and in table_echo.
        std::snprintf(buf, sizeof buf, "%d %.4f %.4f %.4f\n", t, t / 1e4, 2 * t / 1e4, 3 * t / 1e4);
        s += buf;
    }
    return s + tail;
}

// Takes the number of rows so that a run stopped part way can be compared too; 0 rows give an
// empty string.
std::string table_echo(int rows)
{
    std::string s;
    char buf[96];
    for (int t = 1; t <= rows; ++t) {
        // The values pass through float before printing because the program keeps them in single
        // precision; the columns are 5 wide for the day and 10 wide for each value.
        std::snprintf(buf, sizeof buf, "%5d%10.4f%10.4f%10.4f\n", t, static_cast<double>(static_cast<float>(t / 1e4)),
                      static_cast<double>(static_cast<float>(2 * t / 1e4)),
                      static_cast<double>(static_cast<float>(3 * t / 1e4)));
        s += buf;
    }
    return s;
}

using Health = dairytest::DairyFiles;

TEST_F(Health, MastitisCostFileEchoesEveryItemAndOneValuePerCycle)
{
    r.mast_inc = 1;
    // Six cycles against eight values in the file, so the last two, 0.7 and 0.8, are surplus and
    // must show up neither in the echo nor in r.ircmy.
    r.LL = 6;
    write_file("INPUT29.TXT", mastitis_costs("0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8"));
    ASSERT_FALSE(stops(kalmi::read_input29)) << console;
    std::string expect = heading(13, 29);
    for (int k = 0; k < 8; ++k)
        expect += real_echo(cost29[k].second, "EUR", cost29_value(k));
    expect += vector_echo("Cases per cycle", "cases", {0.1, 0.2, 0.3, 0.4, 0.5, 0.6}) + "\n\n";
    EXPECT_EQ(results(), expect);
    EXPECT_EQ(console, "Reading data from INPUT29.TXT\n");
    EXPECT_EQ(r.costdrug, 10.5f);
    // 0.85 has no exact binary form, so the comparison needs the float literal; against the double
    // 0.85 it would fail even for a correct read.
    EXPECT_EQ(r.pdry, 0.85f);
    EXPECT_EQ(r.ircmy[5], 0.6f);
    EXPECT_EQ(r.ircmy[6], 0.0f) << "values beyond the cycles are not read";
    // A reader raises nsect by one and heads its section with the result, so 13 here means that it
    // stood at 12 before the call.
    EXPECT_EQ(r.nsect, 13);
}

TEST_F(Health, ClawFilesTakeTheSectionNumbersOfSkippedMastitisFiles)
{
    r.mast_inc = 0;
    r.claw_inc = 1;
    r.LL = 3;
    // The mastitis files are absent: opening one would stop the run.
    write_file("INPUT37.TXT", claw_file("0.2 0.3 0.35", "0.3 0.25 0.4 0.5"));
    write_file("INPUT38.TXT", daily_table());
    // All four readers are handed over in file order and the options decide which of them run.
    // With mastitis off, the claw files take sections 13 and 14, the numbers the mastitis pair
    // would have had.
    ASSERT_FALSE(stops([](kalmi::Run& run) {
        dairytest::read_under_options(
            run, {kalmi::read_input29, kalmi::read_input30, kalmi::read_input37, kalmi::read_input38});
    })) << console;
    EXPECT_EQ(console, "Reading data from INPUT37.TXT\nReading data from INPUT38.TXT\n");
    std::string expect = heading(13, 37) + real_echo("Acute cost", "EUR", 40) + real_echo("Vet labour", "h", 0.5) +
                         real_echo("Vet price", "EUR", 60) + real_echo("Other cost", "EUR", 15) +
                         real_echo("Herd labour", "h", 0.75) + real_echo("Herd price", "EUR", 18) +
                         vector_echo("Cases", "cases", {0.2, 0.3, 0.35}) +
                         vector_echo("Acute share", "-", {0.3, 0.25, 0.4}) + "\n\n" + heading(14, 38) +
                         table_echo(400) + "\n\n";
    EXPECT_EQ(results(), expect);
    EXPECT_EQ(r.nsect, 14);
    EXPECT_EQ(r.pacd[2], 0.4f);
    // The file gives a fourth share, 0.5, but LL is 3, so this place keeps its zero.
    EXPECT_EQ(r.pacd[3], 0.0f);
    // Third class on day 400: 3 * 400 / 1e4 = 0.12. The check on dmi after it shows that the claw
    // table goes to its own array and leaves the mastitis one alone.
    EXPECT_EQ(r.dcdi[2][399], 0.12f);
    EXPECT_EQ(r.dmi[0][0], 0.0f);

    // Neither pair read: nothing opened, no section number taken.
    reset();
    // Neither incidence option is set after reset(), so this part relies on reset() leaving both
    // off. Only nsect gets a value, to show that it stays as it was.
    r.nsect = 12;
    ASSERT_FALSE(stops([](kalmi::Run& run) {
        dairytest::read_under_options(
            run, {kalmi::read_input29, kalmi::read_input30, kalmi::read_input37, kalmi::read_input38});
    }));
    EXPECT_EQ(console, "");
    EXPECT_EQ(results(), "");
    EXPECT_EQ(r.nsect, 12);
}

TEST_F(Health, DailyTableFillsThreeLactationClassesAndReadsNothingAfterDay400)
{
    r.mast_inc = 1;
    // The tail would stop the run if it were read, since "x" is not a number; a normal end
    // therefore proves that reading ends with row 400.
    write_file("INPUT30.TXT", daily_table(400, "401 x y z\nnot read at all\n"));
    ASSERT_FALSE(stops(kalmi::read_input30)) << console;
    EXPECT_EQ(console, "Reading data from INPUT30.TXT\n");
    EXPECT_EQ(results(), heading(13, 30) + table_echo(400) + "\n\n");
    EXPECT_EQ(r.dmi[0][0], 0.0001f);
    EXPECT_EQ(r.dmi[1][0], 0.0002f);
    // The first index is the class and the second the day less one, so this is class 3 on day 250:
    // 3 * 250 / 1e4 = 0.075.
    EXPECT_EQ(r.dmi[2][249], 0.075f);
    EXPECT_EQ(r.dmi[0][399], 0.04f);
    EXPECT_EQ(r.dmi[3][0], 0.0f) << "only the rows of the three lactation classes are filled";
}

TEST_F(Health, DayNumbersOutOfSequenceStopWithTheFileNumber)
{
    struct Case {
        int nn;
        std::string table;
        int echoed; // rows echoed before the stop
        const char* what; // the line naming the row and what is wrong with it
    };
    std::string from_zero = "/* t */\n0 0.1 0.1 0.1\n" + daily_table().substr(std::string("/* daily table */\n").size());
    // Days 1 to 251 are in order, then 251 comes again as row 252. The row after it begins with
    // 253, which would be right for its place, so the stop must come from the repeated day alone.
    std::string twice = daily_table(251) + "251 0.1 0.1 0.1\n253 0.1 0.1 0.1\n";
    const char* first = "Row 1 of the daily table (line 2 of the file) begins with the day 0; the rows number the days "
                        "1 to 400 in order, so this row must begin with 1.\n";
    const char* repeated = "Row 252 of the daily table (line 253 of the file) begins with the day 251; the rows number "
                           "the days 1 to 400 in order, so this row must begin with 252.\n";
    for (const Case& c : {Case{30, from_zero, 0, first}, Case{38, from_zero, 0, first}, Case{30, twice, 251, repeated},
                          Case{38, twice, 251, repeated}}) {
        // One number names both parts of the case in a failure message: file 30 with 251 echoed
        // rows shows as 30251.
        SCOPED_TRACE(c.nn * 1000 + c.echoed);
        reset();
        r.nsect = 13;
        r.mast_inc = r.claw_inc = 1;
        write_file(c.nn == 30 ? "INPUT30.TXT" : "INPUT38.TXT", c.table);
        EXPECT_TRUE(stops(c.nn == 30 ? kalmi::read_input30 : kalmi::read_input38));
        EXPECT_EQ(console, "Reading data from INPUT" + std::to_string(c.nn) + ".TXT\n\nYour input parameters in INPUT" +
                               std::to_string(c.nn) + ".TXT are not correct. Correct this file\nand restart the program.\n" +
                               c.what);
        // The day is checked before its row is echoed, so the faulty row is absent, and so is the
        // "\n\n" that closes a complete table. When row 1 is at fault, only the heading remains.
        EXPECT_EQ(results(), heading(14, c.nn) + table_echo(c.echoed));
    }
}

TEST_F(Health, BrokenFilesStopWithOneLineNamingFileAndPlace)
{
    struct Case {
        const char* name;
        std::function<void(kalmi::Run&)> read;
        std::string text;
        std::string message;
    };
    // Four incidences match the LL of 4 set in the loop below. The first case cuts this text four
    // characters into "Vet price", inside the description, so the item has its value but is still
    // incomplete.
    std::string costs = mastitis_costs("0.1 0.2 0.3 0.4");
    std::map<std::string, std::string> labour = {{"costdrug", item("45", "Drugs")}, {"labvet", item("abc", "Vet labour")}};
    const Case cases[] = {
        {"INPUT29.TXT", kalmi::read_input29, costs.substr(0, costs.find("Vet price") + 4),
         "\nError: the file INPUT29.TXT ends before item " + at(kalmi::input29, "pricevet") +
             " is complete.\nAn item may be missing earlier in the file: every item after it is then read one place "
             "early.\n"},
        {"INPUT29.TXT", kalmi::read_input29, testutil::by_table("/* m */\n", kalmi::input29, labour, "labvet"),
         "\nError: in the file INPUT29.TXT, item " + at(kalmi::input29, "labvet") +
             " \"Vet labour\": the value \"abc\" is not a valid number.\n"},
        {"INPUT37.TXT", kalmi::read_input37, claw_file("0.2 0.3"),
         "\nError: in the file INPUT37.TXT, item " + at(kalmi::input37, "ircdy") +
             " \"Cases\": 4 values are needed, the item holds 2.\n"},
        {"INPUT30.TXT", kalmi::read_input30, daily_table(119) + "120 0.01 ",
         "\nError: the file INPUT30.TXT ends before row 120 is complete.\n"},
        {"INPUT30.TXT", kalmi::read_input30, daily_table(4) + "5 0.01 0.01x 0.02\n",
         "\nError: in the file INPUT30.TXT, row 5: the value \"0.01x\" is not a valid number.\n"},
        {"INPUT38.TXT", kalmi::read_input38, daily_table(6) + "7.0 0.01 0.01 0.02\n",
         "\nError: in the file INPUT38.TXT, row 7: the value \"7.0\" is not a whole number as written; a whole number is "
         "needed here, written without a decimal point or an exponent (write 7).\n"},
        {"INPUT38.TXT", kalmi::read_input38, daily_table(0), "\nError: the file INPUT38.TXT ends before row 1 is complete.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        reset();
        // The claw case depends on this number: its file gives two values for ircdy, and the
        // message says that 4 are needed.
        r.LL = 4;
        r.mast_inc = r.claw_inc = 1;
        write_file(c.name, c.text);
        EXPECT_TRUE(stops(c.read));
        // The whole console text is compared, so a second message or any further output after the
        // stop would fail the test.
        EXPECT_EQ(console, "Reading data from " + std::string(c.name) + "\n" + c.message);
    }
}

TEST_F(Health, ExampleSetsReadTheirHealthFilesWithIncidencesAndLossesInRange)
{
    for (const std::string& example : testutil::example_sets(testutil::dairy_program)) {
        SCOPED_TRACE(example);
        load_options(example);
        for (const char* f : {"INPUT29.TXT", "INPUT30.TXT", "INPUT37.TXT", "INPUT38.TXT"})
            EXPECT_TRUE(file_exists(f)) << f;
        // Read whatever the set's options say, so every file is held against its layout.
        r.mast_inc = r.claw_inc = 1;
        // The largest number of cycles is asked for, so a vector too short for any smaller setting
        // is found as well.
        r.LL = kalmi::L;
        r.nsect = 12;
        ASSERT_FALSE(stops([](kalmi::Run& run) {
            dairytest::read_under_options(
                run, {kalmi::read_input29, kalmi::read_input30, kalmi::read_input37, kalmi::read_input38});
        })) << console;
        // Four files read from a start of 12 give 16; a reader that was skipped would leave a
        // lower number.
        EXPECT_EQ(r.nsect, 16);
        for (int c = 0; c < kalmi::L; ++c) {
            EXPECT_GT(r.ircmy[c], 0.0f);
            EXPECT_LT(r.ircmy[c], 1.0f);
            EXPECT_GT(r.ircdy[c], 0.0f);
            EXPECT_LT(r.ircdy[c], 1.0f);
            EXPECT_GT(r.pacd[c], 0.0f);
            EXPECT_LT(r.pacd[c], 1.0f);
        }
        for (int k = 0; k < 3; ++k)
            for (int t = 0; t < kalmi::DL; ++t) {
                // ASSERT ends the test at the first bad day instead of reporting hundreds of them;
                // the example sets after it are then not checked in that run.
                ASSERT_GT(r.dmi[k][t], 0.0f) << k << " " << t;
                ASSERT_LT(r.dmi[k][t], 0.1f) << k << " " << t;
                ASSERT_GT(r.dcdi[k][t], 0.0f) << k << " " << t;
                ASSERT_LT(r.dcdi[k][t], 0.1f) << k << " " << t;
            }
        // Only the lower bound is tested here, for pdry too, although it is a share and not a
        // cost.
        for (float v : {r.costdrug, r.labvet, r.pricevet, r.labherd, r.priceherd, r.costmach, r.pricedry, r.pdry,
                        r.costacd, r.labvetcd, r.prvetcd, r.costnacd, r.labherdcd, r.prherdcd})
            EXPECT_GT(v, 0.0f);
    }
}

} // namespace
