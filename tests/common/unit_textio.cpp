// The shared text-file routines: echo of parameter-file items, the
// system-variable file, label texts, headings and the normal distribution; the
// values they accept and the files they open.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/textio.h"

using common::InFile;

namespace {

// An input file made from a string, and a results file to echo into.
struct Files {
    InFile in;
    FILE* out;

    explicit Files(const std::string& text, const std::string& name = "INPUT01.TXT",
                   const std::string& unit = "item")
    {
        in.fp = std::tmpfile();
        in.name = name;
        in.unit = unit;
        std::fwrite(text.data(), 1, text.size(), in.fp);
        std::rewind(in.fp);
        out = std::tmpfile();
    }
    ~Files()
    {
        std::fclose(in.fp);
        std::fclose(out);
    }
    // Everything written to the results file so far.
    std::string written() const { return contents(out); }
    // What is left unread of the input file.
    std::string rest() const
    {
        std::string s;
        int c;
        while ((c = std::getc(in.fp)) != EOF)
            s += static_cast<char>(c);
        return s;
    }
    static std::string contents(FILE* f)
    {
        std::fflush(f);
        long pos = std::ftell(f);
        std::rewind(f);
        std::string s;
        int c;
        while ((c = std::getc(f)) != EOF)
            s += static_cast<char>(c);
        std::fseek(f, pos, SEEK_SET);
        return s;
    }
};

// Runs f, which must stop the run; returns what it printed.
std::string stop_message(const std::function<void()>& f)
{
    testing::internal::CaptureStdout();
    bool stopped = false;
    try {
        f();
    } catch (const common::Stop&) {
        stopped = true;
    }
    std::string msg = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(stopped) << "no stop; printed: " << msg;
    return msg;
}

} // namespace

// --- items of a parameter file ------------------------------------------------

TEST(ItemEcho, ExactBytesOfEachLayout)
{
    struct Case {
        const char* text;
        bool real;
        const char* echo;
        float value;
    } cases[] = {
        // value, description and unit on one line
        {"7 \"Number of cows\" \"cows\"", false, " Number of cows    (cows):  7 ", 7.0f},
        // value on one line, the two texts on the next
        {"7\n\"Number of cows\" \"cows\"", false, "\nNumber of cows    (cows):  7 ", 7.0f},
        // the unit on a line of its own
        {"7 \"Number of cows\"\n\"cows\"", false, " Number of cows\n   (cows):  7 ", 7.0f},
        {"0.5 \"Share\" \"-\"", true, " Share    (-):      0.5000 ", 0.5f},
        {"-3 \"Change\" \"kg\"", false, " Change    (kg):  -3 ", -3.0f},
        {"  1.5e2\t\"Weight\"\t\"kg\"", true, "\tWeight\t   (kg):    150.0000 ", 150.0f},
        {"-0.00004 \"Tiny\" \"kg\"", true, " Tiny    (kg):     -0.0000 ", -0.00004f},
    };
    for (const Case& c : cases) {
        Files f(c.text);
        float v = c.real ? common::readfloat(f.out, f.in) : static_cast<float>(common::readint_exact(f.out, f.in));
        EXPECT_EQ(f.written(), c.echo) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(f.rest(), "") << c.text;
    }
}

TEST(ItemEcho, FileReadInOrderWithCommentAndSkippedVector)
{
    // The comment holds double quotes; the skipped vector item leaves no trace.
    Files f("/* a \"quoted\" remark\n   over two lines */\n"
            "12 \"Cows\" \"n\"\n"
            "1 2 3 4 5 \"Skipped vector\" \"kg\"\n"
            "0.25 \"Share\" \"-\"\n");
    common::readcom(f.in);
    EXPECT_EQ(common::readint_exact(f.out, f.in), 12);
    common::readdes(f.in);
    // Line breaks in front of a value are white space of the value: not echoed.
    EXPECT_EQ(f.written(), " Cows    (n):  12 ");
    EXPECT_EQ(common::readfloat(f.out, f.in), 0.25f);
    EXPECT_EQ(f.written(), " Cows    (n):  12  Share    (-):      0.2500 ");
    EXPECT_EQ(f.rest(), "\n");
}

TEST(ItemEcho, ThirdSlashLeavesCommentTextInFrontOfFirstItem)
{
    Files f("/* one / two */\n5 \"A\" \"b\"");
    common::readcom(f.in);
    std::string msg = stop_message([&] { common::readint_exact(f.out, f.in); });
    EXPECT_EQ(msg, "\nError: in the file INPUT01.TXT, item 1 \"A\": the value \"two\" is not a valid number.\n");
}

TEST(ItemEcho, VectorDescriptionWithoutLeadingWhiteSpace)
{
    Files f("1.5\n2.5 3.5   \"Weights\" \"kg\" 9");
    float v[3];
    for (float& x : v)
        ASSERT_TRUE(common::scan_value(f.in, x));
    common::wrides(f.in, f.out);
    EXPECT_EQ(f.written(), "\nWeights    (kg):");
    EXPECT_EQ(v[0], 1.5f);
    EXPECT_EQ(v[2], 3.5f);
    EXPECT_EQ(f.rest(), " 9");
}

TEST(ItemEcho, VectorValueThatDoesNotConvertIsLeftToTheCaller)
{
    Files f("1.5 x 2 \"W\" \"kg\"");
    double a = 0;
    int b = 0;
    EXPECT_TRUE(common::scan_value(f.in, a));
    EXPECT_FALSE(common::scan_value(f.in, b));
    EXPECT_EQ(f.rest(), "x 2 \"W\" \"kg\"");
    Files e("   ");
    stop_message([&] { common::scan_value(e.in, a); });
}

TEST(ItemEcho, DateGivesDayOfYear)
{
    Files f("2 1 \"Calving\" \"month, day\"");
    EXPECT_EQ(common::readdatum(f.in, f.out), 32);
    EXPECT_EQ(f.written(), "\nCalving    (month, day): 2  1\n   (days from January 1st):  32");
}

// --- the system-variable file -------------------------------------------------

TEST(SystemVariables, EchoKeepsOnlyTheFilesLineBreaks)
{
    // Odd entries: value on one line, description on the next; even entries on one line.
    std::string text = "Title: \"Options of a test\"";
    std::string echo = "Title: Options of a test";
    for (int k = 1; k <= 14; ++k) {
        int v = 3 * k - 20;
        std::string d = "Option " + std::to_string(k);
        if (k % 2) {
            text += "\n" + std::to_string(v) + "\n\"" + d + "\"";
            echo += "\n" + d + ":  " + std::to_string(v);
        } else {
            text += "\n" + std::to_string(v) + " \"" + d + "\"";
            echo += " " + d + ":  " + std::to_string(v);
        }
    }
    echo += "\n\n";
    {
        Files f(text, "PARA.TXT", "option");
        common::outputrw(f.in, f.out);
        common::sysvar(f.in, f.out, 14, "\n\n");
        EXPECT_EQ(f.written(), echo);
    }
    Files f(text, "PARA.TXT", "option");
    common::outputr(f.in);
    for (int k = 1; k <= 14; ++k)
        EXPECT_EQ(common::readsyva(f.in), 3 * k - 20);
    EXPECT_EQ(f.written(), "");
    EXPECT_EQ(f.rest(), "");
}

// --- label texts --------------------------------------------------------------

TEST(LabelTexts, CopyTakesTheLineBreakInFrontSkipTakesItAway)
{
    Files f("\"First\"\n\"Second\"\n\"Third\"\n 12 \"Fourth\"\n\"Fifth\"", "TEXT_OUT.TXT", "label text");
    common::outputrw(f.in, f.out);
    common::outputr(f.in);
    common::outputrw(f.in, f.out);
    common::outputrw(f.in, f.out);
    EXPECT_EQ(f.written(), "First\nThird\n 12 Fourth");
    EXPECT_EQ(f.rest(), "\n\"Fifth\"");
}

// --- section headings and table cells -------------------------------------------

TEST(Heading, DashLineAsLongAsTheHeading)
{
    struct Case {
        int nn, N;
        const char* heading;
    } cases[] = {{26, 9, "2.9 Data from file INPUT26.TXT"},
                 {5, 10, "2.10 Data from file INPUT05.TXT"},
                 {1, 1, "2.1 Data from file INPUT01.TXT"},
                 {36, 21, "2.21 Data from file INPUT36.TXT"}};
    for (const Case& c : cases) {
        FILE* f = std::tmpfile();
        common::inp07(f, c.nn, c.N);
        std::string h = c.heading;
        std::string dashes(c.N <= 9 ? 30 : 31, '-');
        EXPECT_EQ(Files::contents(f), h + "\n" + dashes + "\n") << c.heading;
        if (c.nn > 9) {
            EXPECT_EQ(h.size(), dashes.size()) << c.heading;
        }
        std::fclose(f);
    }
}

// --- larger of two values ------------------------------------------------------------

TEST(Larger, TieKeepsTheFirst)
{
    EXPECT_EQ(common::maxi(1.0f, 3.0f), 3.0f);
    EXPECT_EQ(common::maxi(3.0f, 1.0f), 3.0f);
    // -0 and +0 compare equal: the first argument comes back.
    EXPECT_TRUE(std::signbit(common::maxi(-0.0f, 0.0f)));
    EXPECT_FALSE(std::signbit(common::maxi(0.0f, -0.0f)));
}

// --- files that end early or hold a value that does not convert ------------------------

TEST(BadInput, EarlyEndStopsWithOneLineNamingFileAndPart)
{
    using Fn = std::function<void(Files&)>;
    struct Case {
        const char* text;
        const char* name;
        const char* unit;
        Fn read;
        const char* message;
    } cases[] = {
        {"/* never closed", "INPUT02.TXT", "item", [](Files& f) { common::readcom(f.in); },
         "\nError: the file INPUT02.TXT ends before item 1 is complete.\n"},
        {"", "INPUT02.TXT", "item", [](Files& f) { common::readint_exact(f.out, f.in); },
         "\nError: the file INPUT02.TXT ends before item 1 is complete.\n"},
        {"5 \"Cows\" \"n", "INPUT02.TXT", "item", [](Files& f) { common::readint_exact(f.out, f.in); },
         "\nError: the file INPUT02.TXT ends before item 1 \"Cows\" is complete.\n"},
        {"1 \"a\" \"b\"\n2.5 \"c\"", "INPUT03.TXT", "item",
         [](Files& f) {
             common::readint_exact(f.out, f.in);
             common::readfloat(f.out, f.in);
         },
         "\nError: the file INPUT03.TXT ends before item 2 \"c\" is complete.\nAn item may be missing earlier in the file: every item after it is then read one place early.\n"},
        {"1 2 3 \"v\" \"u", "INPUT04.TXT", "item", [](Files& f) { common::readdes(f.in); },
         "\nError: the file INPUT04.TXT ends before item 1 \"v\" is complete.\n"},
        {"3 ", "INPUT01.TXT", "item", [](Files& f) { common::readdatum(f.in, f.out); },
         "\nError: the file INPUT01.TXT ends before item 1 is complete.\n"},
        {"\"W\"", "INPUT06.TXT", "item", [](Files& f) { common::wrides(f.in, f.out); },
         "\nError: the file INPUT06.TXT ends before item 1 \"W\" is complete.\n"},
        {"1 \"a\"\n2 \"b\"\n3 \"c\"\n", "PARA.TXT", "option", [](Files& f) { common::sysvar(f.in, f.out, 14, "\n\n"); },
         "\nError: the file PARA.TXT ends before option 4 is complete.\nAn option may be missing earlier in the file: every option after it is then read one place early.\n"},
        {"\"A\" \"B", "TEXT_OUT.TXT", "label text",
         [](Files& f) {
             common::outputrw(f.in, f.out);
             common::outputr(f.in);
         },
         "\nError: the file TEXT_OUT.TXT ends before label text 2 is complete.\nA label text may be missing earlier in the file: every label text after it is then read one place early.\n"},
    };
    for (const Case& c : cases) {
        Files f(c.text, c.name, c.unit);
        EXPECT_EQ(stop_message([&] { c.read(f); }), c.message) << c.text;
    }
}

TEST(BadInput, ValueThatDoesNotConvertStopsNamingIt)
{
    using Fn = std::function<void(Files&)>;
    struct Case {
        const char* text;
        const char* unit;
        Fn read;
        std::string message;
    } cases[] = {
        {"1,5 \"a\" \"b\"", "item", [](Files& f) { common::readfloat(f.out, f.in); },
         "\nError: in the file INPUT05.TXT, item 1 \"a\": the value \"1,5\" is not a valid number.\nValues are "
         "parted by blanks and line breaks only, and a decimal point is written as a point: a file saved from a "
         "spreadsheet has commas or semicolons between its cells. Save it as plain text with blanks between the "
         "values.\n"},
        {"x \"a\" \"b\"", "item", [](Files& f) { common::readint_exact(f.out, f.in); },
         "\nError: in the file INPUT05.TXT, item 1 \"a\": the value \"x\" is not a valid number.\n"},
        {"4 \"a\" \"b\" 2.5 \"c\" \"d\"", "item",
         [](Files& f) {
             common::readint_exact(f.out, f.in);
             common::readint_exact(f.out, f.in);
         },
         "\nError: in the file INPUT05.TXT, item 2 \"c\": the value \"2.5\" is not a whole number as written; a whole "
         "number is needed here, written without a decimal point or an exponent.\nIf the value is right, an item may "
         "be missing or written twice earlier in the file: every item after it is then read one place early or "
         "late.\n"},
        {"Feb 1 \"a\" \"b\"", "item", [](Files& f) { common::readdatum(f.in, f.out); },
         "\nError: in the file INPUT05.TXT, item 1 \"a\": the value \"Feb\" is not a valid number.\n"},
        {"one \"a\"", "option", [](Files& f) { common::readsyva(f.in); },
         "\nError: in the file INPUT05.TXT, option 1 \"a\": the value \"one\" is not a valid number.\n"},
        {"abcdefghijklmnopqrstuvwxyz0123 \"a\" \"b\"", "item", [](Files& f) { common::readfloat(f.out, f.in); },
         "\nError: in the file INPUT05.TXT, item 1 \"a\": the value \"abcdefghijklmnopqrstuvwx...\" is not a valid "
         "number.\n"},
    };
    for (const Case& c : cases) {
        Files f(c.text, "INPUT05.TXT", c.unit);
        EXPECT_EQ(stop_message([&] { c.read(f); }), c.message) << c.text;
    }
}

// A byte 0x93 or 0x94 is a typographic quote, and 0xA0 a no-break space, of the
// Western code page only where it stands alone; within a UTF-8 character (a Greek
// delta, an oe, a Cyrillic de, an O acute, an e macron, a full-width digit, an a
// grave, an en dash) it is none. A value is cut short between characters.
TEST(BadInput, OnlyALoneByteIsAQuoteOrANoBreakSpaceOfTheWesternCodePage)
{
    InFile f;
    f.name = "INPUT05.TXT";
    for (const char* letters : {"5\xCE\x94", "\xC5\x93", "\xD0\x94", "\xC3\x93", "\xC4\x93", "\xEF\xBC\x93",
                                "\xC3\xA0", "\xE2\x80\x93"}) {
        EXPECT_EQ(common::reading_notes(f, letters), "") << letters;
        EXPECT_EQ(common::nbsp_shown(letters), letters);
    }
    const std::string typographic = "Typographic quotes (\xE2\x80\x9C \xE2\x80\x9D, as a word processor writes them) "
                                    "are no double quotes to the program: write each description and unit between "
                                    "straight double quotes (\"), as a plain text editor does.\n";
    for (const char* quoted : {"\x93x\x94", "\xE2\x80\x9Cx\xE2\x80\x9D", "\xE9\x93x", "\xC3\x93\x94"})
        EXPECT_EQ(common::reading_notes(f, quoted), typographic) << quoted;
    EXPECT_EQ(common::nbsp_shown("1\xA0" "2 \xC2\xA0" "3 \xC3\xA0\xA0"),
              "1<no-break space>2 <no-break space>3 \xC3\xA0<no-break space>");
    // 23 bytes, then a character of two across the cut
    Files cut(std::string(23, '1') + "\xCE\x94\xCE\x94 \"a\" \"b\"", "INPUT05.TXT");
    EXPECT_EQ(stop_message([&] { common::readfloat(cut.out, cut.in); }),
              "\nError: in the file INPUT05.TXT, item 1 \"a\": the value \"" + std::string(23, '1') +
                  "...\" is not a valid number.\n");
}

// A double quote written as \" inside a text ends the text there; the stop names
// the item that holds it, whether it is read or skipped, not the item after it.
TEST(BadInput, AQuoteInsideATextIsNamedAtItsOwnItem)
{
    using Fn = std::function<void(Files&)>;
    Fn real = [](Files& f) {
        common::readfloat(f.out, f.in);
        common::readfloat(f.out, f.in);
    };
    Fn skip_then_real = [](Files& f) {
        common::readdes(f.in);
        common::readfloat(f.out, f.in);
    };
    Fn vector = [](Files& f) {
        common::readfloat(f.out, f.in);
        float v = 0;
        ASSERT_TRUE(common::scan_value(f.in, v));
        common::wrides(f.in, f.out);
    };
    const std::string in_desc = "its description holds \\\", a double quote; a text in double quotes may hold no "
                                "double quote, written with a backslash or not.\n";
    const std::string in_unit = "its unit holds \\\", a double quote; a text in double quotes may hold no double "
                                "quote, written with a backslash or not.\n";
    const std::string at = "\nError: in the file INPUT06.TXT, item 2 ";
    struct Case {
        const char* text;
        Fn read;
        std::string message;
    } cases[] = {
        {"1 \"a\" \"kg\"\n43 \"Birth weight \\\"of\\\" male calves\" \"kg\"\n3 \"c\" \"d\"", real,
         at + "\"Birth weight ...\": " + in_desc},
        {"1 \"a\" \"kg\"\n43 \"Birth weight\" \"kg \\\"live\\\"\"\n3 \"c\" \"d\"", real,
         at + "\"Birth weight\": " + in_unit},
        {"x \"a\" \"kg\"\n43 \"Birth \\\"weight\" \"kg\"\n3 \"c\" \"d\"", skip_then_real,
         at + "\"Birth ...\": " + in_desc},
        {"1 \"a\" \"kg\" x \"a\" \"kg\\\"\" 3 \"c\" \"d\"", [](Files& f) {
             common::readfloat(f.out, f.in);
             common::readdes(f.in);
         },
         at + "\"a\": " + in_unit},
        {"1 \"a\" \"kg\"\n2 \"\\\"Weights\" \"kg\"", vector, "\nError: in the file INPUT06.TXT, item 2: " + in_desc},
    };
    for (const Case& c : cases) {
        Files f(c.text, "INPUT06.TXT");
        EXPECT_EQ(stop_message([&] { c.read(f); }), c.message) << c.text;
    }
}

// --- what stands after a file's last item ------------------------------------------

// After the items a run reads, anything but white space is named in a warning:
// the next item by its description, other text as written. The warning never
// stops the run and reads nothing into the items, whatever the text.
TEST(ExtraText, WhatFollowsTheLastItemIsNamedAndNothingStops)
{
    const std::string last = "Warning: in the file INPUT06.TXT, after its last item (item 1 \"Mature weight\") stands ";
    const std::string hint =
        ", which is not read. An item may be written twice: every item after it is then read one place late.";
    struct Case {
        std::string after; // what follows the one item read
        int may_follow;
        std::string warning; // empty: none
    } cases[] = {
        {"", 0, ""},
        {"\n \t\r\n  \n", 0, ""},
        {"\n1100\n\"Mature weight\" \"kg\"\n", 0, last + "the item \"Mature weight\"" + hint},
        {"\n1 2 3e2 \"Shares\n of   cows\" \"-\"", 0, last + "the item \"Shares of cows\"" + hint},
        {"\n5\n", 0, last + "the text \"5\"" + hint},
        {"\n  oops, a note\nsecond line", 0, last + "the text \"oops, a note\"" + hint},
        {"\n\"Mature weight", 0, last + "the text \"\"Mature weight\"" + hint},
        {"\n7 kg \"d\" \"u\"", 0, last + "the text \"7 kg \"d\" \"u\"\"" + hint},
        {"\n\"\" \"kg\"", 0, last + "the text \"\"\" \"kg\"\"" + hint},
        {std::string("\n\0\x01\x7f" "ab\0", 7), 0, last + "the text \"???ab?\"" + hint},
        {"\n" + std::string(100000, 'x'), 0, last + "the text \"" + std::string(40, 'x') + "...\"" + hint},
        {"\n\"" + std::string(100000, 'y'), 0, last + "the text \"\"" + std::string(39, 'y') + "...\"" + hint},
        // a character of several bytes is not split where the text is cut short
        {"\na" + [] { std::string s; for (int i = 0; i < 30; ++i) s += "\xc3\xa9"; return s; }(), 0,
         last + "the text \"a" + [] { std::string s; for (int i = 0; i < 19; ++i) s += "\xc3\xa9"; return s; }() +
             "...\"" + hint},
        // an item the options leave unread may stand at the end, or not
        {"\n11 1 \"First day of the test\" \"month, day\"\n", 1, ""},
        {"\n", 1, ""},
        {"\n11 1 \"First day of the test\" \"month, day\" 11 1 \"Again\" \"month, day\"", 1,
         "Warning: in the file INPUT06.TXT, after its last item (item 2 \"First day of the test\") stands the item "
         "\"Again\"" + hint},
        {"\n11 1 \"First day of the test\"", 1, last + "the item \"First day of the test\"" + hint},
    };
    for (const Case& c : cases) {
        Files f("1100 \"Mature weight\" \"kg\"" + c.after, "INPUT06.TXT");
        testing::internal::CaptureStdout();
        common::readfloat(f.out, f.in);
        f.in.may_follow = c.may_follow;
        std::string warning;
        EXPECT_NO_THROW(warning = common::extra_text_warning(f.in)) << c.after.substr(0, 60);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(warning, c.warning) << c.after.substr(0, 60);
    }
}

// The warning goes to the console and into the results file as a paragraph of
// its own; an option file names its options.
TEST(ExtraText, WarningOnTheConsoleAndAsAParagraphOfItsOwn)
{
    {
        Files f("1100 \"Mature weight\" \"kg\"\n7 \"Extra\" \"kg\"\n", "INPUT06.TXT");
        common::readfloat(f.out, f.in);
        testing::internal::CaptureStdout();
        common::warn_extra_text(f.in, f.out);
        const std::string console = testing::internal::GetCapturedStdout();
        const std::string warning = "Warning: in the file INPUT06.TXT, after its last item (item 1 \"Mature weight\") "
                                    "stands the item \"Extra\", which is not read. An item may be written twice: "
                                    "every item after it is then read one place late.";
        EXPECT_EQ(console, warning + "\n");
        EXPECT_EQ(f.written(), " Mature weight    (kg):   1100.0000 \n\n" + warning);
    }
    {
        Files f("2 \"Option a\"\n1 \"Option b\"\n", "PARA.TXT", "option");
        common::readsyva(f.in);
        EXPECT_EQ(common::extra_text_warning(f.in),
                  "Warning: in the file PARA.TXT, after its last option (option 1 \"Option a\") stands the option "
                  "\"Option b\", which is not read. An option may be written twice: every option after it is then "
                  "read one place late.");
    }
    {
        Files f("1 \"a\" \"b\"\n   \n", "INPUT06.TXT");
        common::readfloat(f.out, f.in);
        testing::internal::CaptureStdout();
        common::warn_extra_text(f.in, f.out);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(f.written(), " a    (b):      1.0000 ");
    }
}

// --- what stands in front of a further comment --------------------------------------

// In front of a comment between items, anything but white space is named in a
// warning, on the console at once and for the end of the section; the comment is
// consumed as always and the item after it is read in place.
TEST(ExtraText, TextInFrontOfAFurtherCommentIsNamedAndTheNextItemReadInPlace)
{
    const std::string at = "Warning: in the file INPUT06.TXT, between item 1 \"Mature weight\" and the comment after "
                           "it stands ";
    const std::string hint = ", which is not read. An item may be written twice: every item after it up to the "
                             "comment is then read one place late.";
    const std::string lead = "/* leading */\n";
    struct Case {
        std::string head;    // the file's leading comment
        std::string between; // what stands between the first item and the comment
        std::string warning; // empty: none
    } cases[] = {
        {lead, "", ""},
        {lead, "\n", ""},
        // a file saved with CR LF, tabs and blank lines, a BOM in front of its leading comment
        {"\xEF\xBB\xBF/* leading */\r\n", "\r\n\t \r\n\r\n  \t", ""},
        {lead, "\n\n\n\t\f\v \n", ""},
        {lead, "\n1100\n\"Mature weight\" \"kg\"\n", at + "the item \"Mature weight\"" + hint},
        {lead, "\r\n1 2\t3 \"Shares\r\n of cows\" \"-\"\r\n", at + "the item \"Shares of cows\"" + hint},
        {lead, "\n0.25\n", at + "the text \"0.25\"" + hint},
        {lead, "\n  oops, a note\nsecond line\n", at + "the text \"oops, a note\"" + hint},
        {lead, "\n\"Mature weight\n", at + "the text \"\"Mature weight\"" + hint},
        {lead, std::string(20000, ' ') + "w\n", at + "the text \"w\"" + hint},
        {lead, "\n" + std::string(100000, 'x'), at + "the text \"" + std::string(40, 'x') + "...\"" + hint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.between.substr(0, 40));
        Files f(c.head + "1100 \"Mature weight\" \"kg\"" + c.between + "/* a \"quoted\" note */\n2 \"Next\" \"kg\"\n",
                "INPUT06.TXT");
        common::readcom(f.in);
        common::readfloat(f.out, f.in);
        testing::internal::CaptureStdout();
        common::read_further_comment(f.in);
        const std::string console = testing::internal::GetCapturedStdout();
        EXPECT_EQ(console, c.warning.empty() ? "" : c.warning + "\n");
        EXPECT_EQ(f.in.held, c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning});
        EXPECT_EQ(common::readfloat(f.out, f.in), 2.0f);
        // Nothing of it in the echo until the section ends: then a paragraph of its own.
        const std::string echo = " Mature weight    (kg):   1100.0000  Next    (kg):      2.0000 ";
        EXPECT_EQ(f.written(), echo);
        testing::internal::CaptureStdout();
        common::warn_extra_text(f.in, f.out);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(f.written(), echo + (c.warning.empty() ? "" : "\n\n" + c.warning));
    }
}

// In front of a file's leading comment, anything but white space (a byte-order
// mark at the start aside, which the opening passes over) is named in a warning
// of its own; the first item is read in place.
TEST(ExtraText, TextInFrontOfTheLeadingCommentIsNamed)
{
    char dir[] = "/tmp/textio-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/INPUT06.TXT";
    const std::string at = "Warning: in the file INPUT06.TXT, in front of its first comment stands ";
    struct Case {
        std::string before;  // what stands in front of the leading comment
        std::string warning; // empty: none
    } cases[] = {
        {"", ""},
        {"\r\n\t \n", ""},
        {"\xEF\xBB\xBF", ""},
        {"\xEF\xBB\xBF\r\n\r\n", ""},
        {"7 xyz\n", at + "the text \"7 xyz\", which is not read."},
        {"\xEF\xBB\xBF  abc ", at + "the text \"abc\", which is not read."},
        {"1100 \"Mature weight\" \"kg\"\n", at + "the item \"Mature weight\", which is not read."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        const std::string text = c.before + "/* leading */\n1100 \"Mature weight\" \"kg\"\n";
        FILE* fp = std::fopen(path.c_str(), "w");
        ASSERT_NE(fp, nullptr);
        std::fwrite(text.data(), 1, text.size(), fp);
        std::fclose(fp);
        Files f("", "INPUT06.TXT");
        std::fclose(f.in.fp);
        f.in = common::open_input(path);
        f.in.name = "INPUT06.TXT";
        testing::internal::CaptureStdout();
        common::read_leading_comment(f.in);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.warning.empty() ? "" : c.warning + "\n");
        EXPECT_EQ(common::readfloat(f.out, f.in), 1100.0f);
        testing::internal::CaptureStdout();
        common::warn_extra_text(f.in, f.out);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(f.written(), " Mature weight    (kg):   1100.0000 " + (c.warning.empty() ? "" : "\n\n" + c.warning));
    }
    std::remove(path.c_str());
    ::rmdir(dir);
}

// Held warnings come first and the one of the file's end last, in the order of
// the file; a comment right after the leading one has no item before it.
TEST(ExtraText, WarningsOfAFileInItsOrder)
{
    Files f("/* a */ 5 /* b */ 1 \"One\" \"kg\" oops /* c */ 2 \"Two\" \"kg\" 9", "INPUT06.TXT");
    testing::internal::CaptureStdout();
    common::readcom(f.in);
    common::read_further_comment(f.in);
    common::readfloat(f.out, f.in);
    common::read_further_comment(f.in);
    common::readfloat(f.out, f.in);
    common::warn_extra_text(f.in, f.out);
    const std::string hint =
        ", which is not read. An item may be written twice: every item after it is then read one place late.";
    const std::string hint_comment = ", which is not read. An item may be written twice: every item after it up to "
                                     "the comment is then read one place late.";
    const std::string w1 =
        "Warning: in the file INPUT06.TXT, in front of its second comment stands the text \"5\"" + hint_comment;
    const std::string w2 =
        "Warning: in the file INPUT06.TXT, between item 1 \"One\" and the comment after it stands the text \"oops\"" +
        hint_comment;
    const std::string w3 =
        "Warning: in the file INPUT06.TXT, after its last item (item 2 \"Two\") stands the text \"9\"" + hint;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), w1 + "\n" + w2 + "\n" + w3 + "\n");
    EXPECT_EQ(f.written(), " One    (kg):      1.0000  Two    (kg):      2.0000 \n\n" + w1 + "\n\n" + w2 + "\n\n" + w3);
}

// --- numbers beyond their types, text that is no number, impossible dates ----------

TEST(BadInput, EveryValueMustFitItsTypeAndOnlyNumbersMayFollowTheValuesNeeded)
{
    using Fn = std::function<void(Files&)>;
    auto int_item = [](Files& f) { common::readint_exact(f.out, f.in); };
    auto real_item = [](Files& f) { common::readfloat(f.out, f.in); };
    // two values of a vector that may hold up to five under other options
    auto vector2 = [](Files& f) {
        float a = 0, b = 0;
        f.in.most = 5;
        ASSERT_TRUE(common::scan_value(f.in, a));
        ASSERT_TRUE(common::scan_value(f.in, b));
        common::wrides(f.in, f.out);
    };
    auto doubles = [](Files& f) {
        double a = 0;
        common::scan_value(f.in, a);
    };
    const std::string at = "\nError: in the file INPUT05.TXT, item 1 \"d\": ";
    auto tiny_single = [](const std::string& text) {
        return "the value \"" + text + "\" is too small in magnitude for a single-precision number: a value other "
               "than 0 must be at least 1.1755e-38 in magnitude; write 0 where none is meant.\n";
    };
    struct Case {
        const char* text;
        Fn read;
        std::string message; // empty: no stop
    } cases[] = {
        {"2147483647 \"d\" \"u\"", int_item, ""},
        {"-2147483648 \"d\" \"u\"", int_item, ""},
        {"2147483648 \"d\" \"u\"", int_item,
         at + "the value \"2147483648\" is beyond the range of an integer (-2147483648 to 2147483647).\n"},
        {"4294967297 \"d\" \"u\"", int_item,
         at + "the value \"4294967297\" is beyond the range of an integer (-2147483648 to 2147483647).\n"},
        {"3.4e38 \"d\" \"u\"", real_item, ""},
        // a value other than 0 below the smallest normal number of its precision is refused
        {"1e-50 \"d\" \"u\"", real_item, at + tiny_single("1e-50")},
        {"1e-40 \"d\" \"u\"", real_item, at + tiny_single("1e-40")},
        {"-1.1e-38 \"d\" \"u\"", real_item, at + tiny_single("-1.1e-38")},
        {"1.2e-38 \"d\" \"u\"", real_item, ""},
        // the smallest value the message gives is taken; the smallest normal number cut at six digits lies below it
        {"1.17549e-38 \"d\" \"u\"", real_item, at + tiny_single("1.17549e-38")},
        {"1.1755e-38 \"d\" \"u\"", real_item, ""},
        {"-1.1755e-38 \"d\" \"u\"", real_item, ""},
        {"2.22507e-308 \"d\" \"u\"", doubles,
         at + "the value \"2.22507e-308\" is too small in magnitude for a double-precision number: a value other than "
              "0 must be at least 2.22508e-308 in magnitude; write 0 where none is meant.\n"},
        {"2.22508e-308 \"d\" \"u\"", doubles, ""},
        {"0.000e-50 \"d\" \"u\"", real_item, ""},
        {"-0 \"d\" \"u\"", real_item, ""},
        {"1e-40 \"d\" \"u\"", doubles, ""},
        {"1e-310 \"d\" \"u\"", doubles,
         at + "the value \"1e-310\" is too small in magnitude for a double-precision number: a value other than 0 "
              "must be at least 2.22508e-308 in magnitude; write 0 where none is meant.\n"},
        {"1e39 \"d\" \"u\"", real_item, at + "the value \"1e39\" is beyond the range of a single-precision number.\n"},
        {"-1e39 \"d\" \"u\"", real_item, at + "the value \"-1e39\" is beyond the range of a single-precision number.\n"},
        {"1e39 \"d\" \"u\"", doubles, ""},
        {"1e309 \"d\" \"u\"", doubles, at + "the value \"1e309\" is beyond the range of a double-precision number.\n"},
        {"nan \"d\" \"u\"", real_item, at + "the value \"nan\" is not a valid number.\n"},
        {"-inf \"d\" \"u\"", real_item, at + "the value \"-inf\" is not a valid number.\n"},
        // a control byte (an escape, a DOS end mark) reaches no message raw
        {"1\x1b[2J\x1a \"d\" \"u\"", real_item, at + "the value \"1?[2J?\" is not a valid number.\n"},
        {"0x10 \"d\" \"u\"", real_item, at + "the value \"0x10\" is not a valid number.\n"},
        {"1e \"d\" \"u\"", real_item, at + "the value \"1e\" is not a valid number.\n"},
        {"\"d\" \"u\"", real_item, at + "a value is missing.\n"},
        // what stands between the values and the description
        {"0.5 0.25 3 -1.5e2 .5 \"d\" \"u\"", vector2, ""},
        {"0.5 0.25 ,5 \"d\" \"u\"", vector2,
         at + "\",5\" is not a number; between the values of an item and its description only further numbers may "
              "stand.\nValues are parted by blanks and line breaks only, and a decimal point is written as a point: a "
              "file saved from a spreadsheet has commas or semicolons between its cells. Save it as plain text with "
              "blanks between the values.\n"},
        {"7 kg \"d\" \"u\"", real_item,
         at + "\"kg\" is not a number; between the values of an item and its description only further numbers may "
              "stand.\n"},
    };
    for (const Case& c : cases) {
        Files f(c.text, "INPUT05.TXT");
        if (c.message.empty()) {
            testing::internal::CaptureStdout();
            EXPECT_NO_THROW(c.read(f)) << c.text;
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.text;
        } else {
            EXPECT_EQ(stop_message([&] { c.read(f); }), c.message) << c.text;
        }
    }
}

// A count read as a real is taken in any decimal form of a whole number, and
// refused where the digits written after the point, the exponent applied, are
// not all 0, however near the value lies to a whole number.
TEST(BadInput, ACountReadAsARealMustBeWholeAsWritten)
{
    for (const char* ok : {"10", "10.0", "+10.000", "1e1", "1.5e1", "0.15E+2", "100e-1", "-0.0", "0", "7.", "2e9"}) {
        Files f(std::string(ok) + " \"d\" \"u\"");
        testing::internal::CaptureStdout();
        EXPECT_NO_THROW(common::readfloat_whole(f.out, f.in)) << ok;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << ok;
    }
    for (const char* bad : {"10.99", "10.0000001", "105e-1", "1e-1", "0.5", "-3.25", "1.25e1"}) {
        Files f(std::string(bad) + " \"Dam classes\" \"u\"");
        EXPECT_EQ(stop_message([&] { common::readfloat_whole(f.out, f.in); }),
                  "\nError: in the file INPUT01.TXT, item 1 \"Dam classes\": the value \"" + std::string(bad) +
                      "\" is not a whole number; a whole number is needed here.\n");
    }
}

TEST(BadInput, ADateIsAMonthAndADayOfThatMonth)
{
    for (const char* ok : {"1 1", "2 28", "12 31", "4 30"}) {
        Files f(std::string(ok) + " \"d\" \"u\"");
        testing::internal::CaptureStdout();
        EXPECT_NO_THROW(common::readdatum(f.in, f.out)) << ok;
        testing::internal::GetCapturedStdout();
    }
    for (const char* bad : {"2 29", "4 31", "13 1", "0 5", "5 0", "5 2147483647", "-1 10"}) {
        Files f(std::string(bad) + " \"First day\" \"u\"");
        EXPECT_EQ(stop_message([&] { common::readdatum(f.in, f.out); }),
                  std::string("\nError: in the file INPUT01.TXT, item 1 \"First day\": \"") + bad +
                      "\" is not a date; a date is a month from 1 to 12, then a day of that month (February has 28 "
                      "days).\n");
    }
}

TEST(BadInput, OnlyOrdinaryFilesAreOpened)
{
    char dir[] = "/tmp/textio-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    std::string fifo = std::string(dir) + "/pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    for (const std::string& name : {fifo, std::string(dir), std::string("/dev/zero")})
        EXPECT_EQ(stop_message([&] { common::open_input(name); }),
                  "\nError: the file " + name +
                      " is not an ordinary file (it is a device, a pipe or a directory); the program reads only "
                      "ordinary files.\n");
    std::remove(fifo.c_str());
    ::rmdir(dir);
}
