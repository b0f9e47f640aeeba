// The transfer files T.TXT and FROM1_3.TXT: the writer's exact text, a write
// read back, and the reader's stops on a missing, short, long or broken file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textio.h"
#include "common/transfer.h"
#include "testutil.h"

using namespace common;
using testutil::read_file;
using testutil::ScratchDir;
using testutil::write_file;

namespace {

// The writer test expects this text at the head of the file, and the refusal tests put it before
// values of their own. It is seven lines long, which the cut table further down relies on when it
// counts lines.
const char* const from_comment = "/* Data from Production System 3\n"
                                 "   Structure of the file:\n   - production system (1st value)\n"
                                 "   - number of reproductive cycles (2nd value)\n"
                                 "   - crh1mp (3rd value)\n   - vector l3 (LL values),\n"
                                 "   - vector of economic values (NT-1 values)*/\n";

// Fills a transfer whose values are all exact in the decimals the file keeps, so that a write and
// a read can be compared with EXPECT_EQ. The calvings are counted from 0 and the economic values
// from 1. L3 is not checked here, so the caller must keep it within the room of calvings.
BeefValuesTransfer sample_values(int L3)
{
    BeefValuesTransfer v{};
    v.prodsys2 = 3;
    v.L3 = L3;
    v.tconh3 = 0.875f;
    // Multiples of 1/64 need at most six decimals, so the eight that are written lose nothing:
    // 0.015625, 0.03125, 0.046875 and so on.
    for (int c = 0; c < L3; ++c)
        v.calvings[c] = 0.015625 * (c + 1);
    // The sign alternates and the hundreds run 1, 2, 0, so neighbouring traits differ clearly:
    // -100.25, 200.5, -0.75 for traits 1 to 3. Trait 33 gives -(8.25 + 0) = -8.25, the value that
    // a later test expects to find left over.
    for (int k = 1; k <= beef_traits; ++k)
        v.ew[k] = (k % 2 ? -1.0f : 1.0f) * (0.25f * k + 100.0f * (k % 3)); // exact in four decimals
    return v;
}

// The stop's message line, or "" when the read went through.
template <class F> std::string stop_message(F read)
{
    // The capture must begin before the read, because the message is taken from standard output
    // and not from the exception.
    testing::internal::CaptureStdout();
    bool stopped = false;
    try {
        read();
    } catch (const Stop&) {
        stopped = true;
    }
    // Fetched on both paths, since googletest allows one capture of standard output at a time and
    // the next call starts a new one.
    std::string out = testing::internal::GetCapturedStdout();
    // What a completed read may have printed is dropped, so "" means that no Stop was thrown, not
    // that nothing was printed.
    return stopped ? out : "";
}

} // namespace

TEST(Transfer, BeefValuesFileInTheWritersFormat)
{
    ScratchDir dir;
    BeefValuesTransfer v{};
    // One cycle is enough to show the layout. The file is compared as text and not read back, as
    // the reader takes no fewer than 4 cycles.
    v.prodsys2 = 3, v.L3 = 1, v.tconh3 = 0.5f, v.calvings[0] = 0.25;
    // A single value other than 0, at trait 2, fixes where the written vector starts: its line
    // must be the second of the traits, so ew[1] is the first one written.
    for (int k = 1; k <= beef_traits; ++k)
        v.ew[k] = k == 2 ? -7.3125f : 0.0f;
    write_beef_values(v, dir.file("FROM1_3.TXT"));
    // The widths are part of the format: 12 characters for the rate, 16 for a calving, both with
    // eight decimals, and 18 for an economic value with four.
    std::string want = std::string(from_comment) + "3\n1\n  0.50000000\n      0.25000000\n";
    for (int k = 1; k <= beef_traits; ++k)
        want += k == 2 ? "           -7.3125\n" : "            0.0000\n";
    EXPECT_EQ(read_file(dir.file("FROM1_3.TXT")), want);
}

TEST(Transfer, WrittenFilesReadBackEqual)
{
    ScratchDir dir;
    // The values mix both permitted choices of each kind, and neighbouring fields differ, so two
    // adjacent fields swapped in the writer or the reader would show.
    TraitChoiceTransfer t{26, 7, 28, 11, 1, 2, 1, 2};
    write_trait_choice(t, dir.file("T.TXT"));
    TraitChoiceTransfer u = read_trait_choice(dir.file("T.TXT"));
    EXPECT_EQ(u.gain1, 26);
    EXPECT_EQ(u.gain2, 7);
    EXPECT_EQ(u.gain3, 28);
    EXPECT_EQ(u.losses, 11);
    EXPECT_EQ(u.rfi_heifers, 1);
    EXPECT_EQ(u.rfi_fattening, 2);
    EXPECT_EQ(u.rfi_pasture, 1);
    EXPECT_EQ(u.rfi_cows, 2);

    // Both ends of the permitted number of cycles and one between. The count moves the start of
    // the economic values: trait 1 is value 8 with 4 cycles and value 24 with 20.
    for (int L3 : {min_beef_cycles, 8, max_beef_cycles}) {
        SCOPED_TRACE(L3);
        const BeefValuesTransfer v = sample_values(L3);
        write_beef_values(v, dir.file("FROM1_3.TXT"));
        const BeefValuesTransfer w = read_beef_values(dir.file("FROM1_3.TXT"));
        EXPECT_EQ(w.prodsys2, 3);
        // An ASSERT, because the loop below runs over L3 calvings and would compare entries that
        // were not read if the count were wrong.
        ASSERT_EQ(w.L3, L3);
        EXPECT_EQ(w.tconh3, 0.875f);
        for (int c = 0; c < L3; ++c)
            EXPECT_EQ(w.calvings[c], v.calvings[c]) << c;
        for (int k = 1; k <= beef_traits; ++k)
            EXPECT_EQ(w.ew[k], v.ew[k]) << k;
    }
    // The formats keep eight and four decimals: more digits are rounded away.
    BeefValuesTransfer v = sample_values(4);
    v.calvings[0] = 0.123456789;
    v.ew[5] = 1.23456f;
    write_beef_values(v, dir.file("FROM1_3.TXT"));
    const BeefValuesTransfer w = read_beef_values(dir.file("FROM1_3.TXT"));
    // Exact equality is meant: the file holds 0.12345679, and that text converts to the same
    // double as the literal.
    EXPECT_EQ(w.calvings[0], 0.12345679);
    EXPECT_EQ(w.ew[5], 1.2346f);
}

// After the last value only white space may follow, however the values are
// spread over the lines; anything else (a count changed by hand leaves a value
// over) is refused with the file, the number of values and the text after them.
TEST(Transfer, ReaderRefusesAnythingAfterTheLastValue)
{
    ScratchDir dir;
    const std::string T = dir.file("T.TXT"), F = dir.file("FROM1_3.TXT");
    // The comment and the eight values each run over a line break, and blank lines with a tab
    // follow, so neither line ends nor trailing white space may matter.
    write_file(T, "/* a comment\n   spread over lines */ 6 7\n8 29 1 1 2 1 \n\t\n\n");
    EXPECT_EQ(stop_message([&] {
                  TraitChoiceTransfer t = read_trait_choice(T);
                  EXPECT_EQ(t.losses, 29);
                  EXPECT_EQ(t.rfi_cows, 1);
              }),
              "");
    // The message quotes just the first word left over, here "and", not the rest of the line.
    write_file(T, "/* comment */ 6 7 8 29 1 1 2 1 and anything \"after\"");
    EXPECT_EQ(stop_message([&] { read_trait_choice(T); }),
              "\nError: the file " + T + " holds more than the 8 values it needs: after value 8 (status of residual "
              "feed intake of cows) stands \"and\".\n");

    // The text of a valid file of five cycles, 3 + 5 + 33 = 41 values, which the steps below
    // extend or alter.
    const std::string five = [&] {
        write_beef_values(sample_values(5), F);
        return read_file(F);
    }();
    write_file(F, five + "\n  \n");
    // The last value is compared as well, to show that the blank lines are skipped only after all
    // 41 values have been taken.
    EXPECT_EQ(stop_message([&] { EXPECT_EQ(read_beef_values(F).ew[33], sample_values(5).ew[33]); }), "");
    // Five cycles written, four claimed: the last marginal value is left over.
    std::string four = five;
    // The line breaks in the pattern make it match the count's own line. With four cycles claimed
    // the reader needs 3 + 4 + 33 = 40 values, so the fifth calving is taken as trait 1 and each
    // economic value moves up one trait. Trait 32's value lands in place 40, and the -8.2500 of
    // trait 33 remains.
    four.replace(four.find("\n5\n"), 3, "\n4\n");
    write_file(F, four);
    EXPECT_EQ(stop_message([&] { read_beef_values(F); }),
              "\nError: the file " + F + " holds more than the 40 values that its 4 reproductive cycles call for: after "
              "value 40 (marginal economic value of trait 33) stands \"-8.2500\".\n");
    write_file(F, five + "not a value\n");
    EXPECT_NE(stop_message([&] { read_beef_values(F); }).find("value 41 (marginal economic value of trait 33) stands "
                                                             "\"not\""),
              std::string::npos);
}

TEST(Transfer, MissingShortOrBrokenFilesStopWithOneLine)
{
    ScratchDir dir;
    const std::string T = dir.file("T.TXT"), F = dir.file("FROM1_3.TXT");
    // The two missing-file checks stand before the first write, while neither name exists in the
    // scratch directory.
    EXPECT_EQ(stop_message([&] { read_trait_choice(T); }),
              "\nError: the file " + T + " cannot be opened for reading.\n");
    EXPECT_EQ(stop_message([&] { read_beef_values(F); }),
              "\nError: the file " + F + " cannot be opened for reading.\n");

    // FROM1_3.TXT of four cycles, cut after its first n lines (7 of them the comment).
    write_beef_values(sample_values(4), F);
    const std::string whole = read_file(F);
    // Each step moves to the character after the next line break, so the text returned ends with a
    // complete line. n must not exceed the number of lines: find would then give npos, and adding
    // 1 would wrap round to the start of the text.
    auto first_lines = [&whole](int n) {
        size_t at = 0;
        for (int i = 0; i < n; ++i)
            at = whole.find('\n', at) + 1;
        return whole.substr(0, at);
    };
    // After the seven comment lines each value has its own line, so a cut after n lines leaves n -
    // 7 values and the message names the next. With 12 lines there are 5 values, and value 6 is
    // the calving of cycle 3. A cut inside the comment gives no quantity's name.
    struct Cut {
        int lines;
        std::string message;
    } cuts[] = {
        {3, "ends before value 1 is complete."}, // inside the comment
        {7, "ends before value 1 (production system)."},
        {9, "ends before value 3 (conception rate of heifers)."},
        {12, "ends before value 6 (calvings per cow in cycle 3)."},
        {7 + 3 + 4 + 32, "ends before value 40 (marginal economic value of trait 33)."},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.lines);
        write_file(F, first_lines(c.lines));
        EXPECT_EQ(stop_message([&] { read_beef_values(F); }), "\nError: the file " + F + " " + c.message + "\n");
    }
    // Seven of the eight values, so the message must name the last.
    write_file(T, "/* comment */\n6\n7\n8\n11\n1\n2\n1\n");
    EXPECT_EQ(stop_message([&] { read_trait_choice(T); }),
              "\nError: the file " + T + " ends before value 8 (status of residual feed intake of cows).\n");

    // Values that do not convert, and a number of cycles no beef herd has.
    struct Bad {
        // What follows the comment. The texts end at or soon after the bad value, so the message
        // expected also shows that a value is judged when it is read: a reader that collected all
        // values first would report the end of the file instead.
        std::string after_comment;
        std::string message;
    } bad[] = {
        {"3\nfour\n", "value 2 (number of reproductive cycles): the value \"four\" is not a valid number."},
        {"3\n4.5\n", "value 2 (number of reproductive cycles): the value \"4.5\" is not a valid number."},
        {"3\n4\n0.9x\n", "value 3 (conception rate of heifers): the value \"0.9x\" is not a valid number."},
        {"3\n4\nnan\n", "value 3 (conception rate of heifers): the value \"nan\" is not a valid number."},
        {"3\n4\n0.9\n0.2 0.3 - 0.1", "value 6 (calvings per cow in cycle 3): the value \"-\" is not a valid number."},
        {"3\n0\n", "value 2 (number of reproductive cycles): the value \"0\" is outside the allowed range 4 to 20."},
        {"3\n21\n", "value 2 (number of reproductive cycles): the value \"21\" is outside the allowed range 4 to 20."},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.after_comment);
        write_file(F, std::string(from_comment) + b.after_comment);
        EXPECT_EQ(stop_message([&] { read_beef_values(F); }), "\nError: in the file " + F + ", " + b.message + "\n");
    }
}

TEST(Transfer, WriterStopsWhenTheFileCannotBeCreated)
{
    ScratchDir dir;
    // The directory in this path is not created, so opening the file for writing fails.
    const std::string name = dir.file("no-such-dir/T.TXT");
    EXPECT_EQ(stop_message([&] { write_trait_choice(TraitChoiceTransfer{}, name); }),
              "\nError: the file " + name + " cannot be created.\n");
}

// Every value is checked as the beef program checks the same quantity: the
// limits themselves are taken, a value just outside them, a number that is not
// finite and a value of the wrong kind are refused with the file, the value's
// place and its text as written.
TEST(Transfer, ValuesOutsideWhatTheBeefProgramWritesAreRefused)
{
    ScratchDir dir;
    const std::string T = dir.file("T.TXT"), F = dir.file("FROM1_3.TXT");
    struct Case {
        int value;        // its place in the file, from 1
        std::string text; // written there
        std::string says; // the end of the message; "" : accepted
    };
    // The message names the file and the value's place, and ends as the case says.
    auto expect_refused = [](const std::string& out, const std::string& file, const Case& c) {
        // An empty text means acceptance, so there must be no message at all.
        if (c.says.empty()) {
            EXPECT_EQ(out, "");
            return;
        }
        const std::string start = "\nError: in the file " + file + ", value " + std::to_string(c.value) + " (";
        // rfind with position 0 looks at the start of the text only, which makes this a test for a
        // prefix.
        EXPECT_EQ(out.rfind(start, 0), 0u) << out;
        // A case may give just the tail of the message, since the prefix already fixes the file
        // and the place. The size is compared first because the subtraction would wrap round for
        // an output shorter than the tail.
        const std::string end = c.says + "\n";
        EXPECT_TRUE(out.size() >= end.size() && out.compare(out.size() - end.size(), end.size(), end) == 0) << out;
    };

    // T.TXT: 6 7 8 11 1 2 1 2 with one value replaced.
    const Case choices[] = {
        {1, "26", ""},
        {2, "27", ""},
        {3, "28", ""},
        {4, "29", ""},
        {1, "5", "value 1 (choice of calf daily gain or calf weight 1): the value \"5\" is neither 6 nor 26."},
        {1, "27", "the value \"27\" is neither 6 nor 26."},
        {3, "7", "value 3 (choice of calf daily gain or calf weight 3): the value \"7\" is neither 8 nor 28."},
        {4, "12", "value 4 (choice of cow losses and culling or productive life): the value \"12\" is neither 11 "
                  "nor 29."},
        {5, "0", "value 5 (status of residual feed intake of heifers): the value \"0\" is outside the allowed range "
                 "1 to 2."},
        {8, "3", "the value \"3\" is outside the allowed range 1 to 2."},
        {6, "2.0", "value 6 (status of residual feed intake in intensive fattening): the value \"2.0\" is not a "
                   "valid number."},
    };
    for (const Case& c : choices) {
        SCOPED_TRACE(c.text);
        // Set up anew for each case, so that one replaced value does not carry over into the next.
        std::string values[] = {"6", "7", "8", "11", "1", "2", "1", "2"};
        values[c.value - 1] = c.text;
        std::string text = "/* beef choices */\n";
        for (const std::string& v : values)
            text += v + "\n";
        write_file(T, text);
        expect_refused(stop_message([&] { read_trait_choice(T); }), T, c);
    }

    // FROM1_3.TXT: system 3, 4 cycles, rate 0.9, calvings 0.2 0.3 0.3 0.2, 33 values 1.5,
    // read with room for 6 cycles; one value replaced.
    const Case values[] = {
        {1, "2", "value 1 (production system): the value \"2\" is not 3; the file must come from a run of KALDU for "
                 "production system 3."},
        {2, "3", "value 2 (number of reproductive cycles): the value \"3\" is outside the allowed range 4 to 20."},
        {2, "6", ""},
        {2, "7", "value 2 (number of reproductive cycles): the value \"7\" is more than the 6 age classes of the "
                 "test."},
        {3, "0", ""},
        {3, "1", ""},
        {3, "1.0000005", ""}, // rounding in the written decimals, as for the shares of the parameter files
        {3, "1.00001", "value 3 (conception rate of heifers): the value \"1.00001\" is outside the allowed range 0 to "
                       "1."},
        {3, "-0.00001", "the value \"-0.00001\" is outside the allowed range 0 to 1."},
        {3, "-5", "the value \"-5\" is outside the allowed range 0 to 1."},
        {3, "1e30", "the value \"1e30\" is outside the allowed range 0 to 1."},
        {3, "inf", "value 3 (conception rate of heifers): the value \"inf\" is not a valid number."},
        {3, "NaN", "the value \"NaN\" is not a valid number."},
        {4, "0", ""},
        {5, "-0.00000001", "value 5 (calvings per cow in cycle 2): the value \"-0.00000001\" is below 0."},
        {7, "1e400", "value 7 (calvings per cow in cycle 4): the value \"1e400\" is beyond the range of its type."},
        {8, "-3e38", ""},
        {8, "nan", "value 8 (marginal economic value of trait 1): the value \"nan\" is not a valid number."},
        {40, "-inf", "value 40 (marginal economic value of trait 33): the value \"-inf\" is not a valid number."},
        {40, "1e39", "value 40 (marginal economic value of trait 33): the value \"1e39\" is beyond the range of its "
                     "type."},
    };
    auto from = [](const std::vector<std::string>& v) {
        std::string text = from_comment;
        for (const std::string& x : v)
            text += x + "\n";
        return text;
    };
    // Values as text, so that a case can put in any spelling. Index 0 is the system, 1 the count,
    // 2 the rate, 3 to 6 the calvings and 7 to 39 the traits; a value's place in the messages is
    // its index plus 1.
    auto file_values = [] {
        std::vector<std::string> v = {"3", "4", "0.9", "0.2", "0.3", "0.3", "0.2"};
        v.resize(7 + beef_traits, "1.5");
        return v;
    };
    for (const Case& c : values) {
        // The place is traced with the text because the same text occurs at several places, such
        // as "0" for the rate and for a calving.
        SCOPED_TRACE(testing::Message() << "value " << c.value << ": " << c.text);
        std::vector<std::string> v = file_values();
        v[c.value - 1] = c.text;
        // For the accepted count of 6, two more calvings go in behind the first four, giving 42
        // values. Without them the reader would take two economic values as calvings and run out
        // before trait 33.
        if (c.value == 2 && c.says.empty()) // room for the cycles the count names
            v.insert(v.begin() + 7, std::stoi(c.text) - 4, "0.1");
        write_file(F, from(v));
        // The 6 is the caller's own limit on the cycles, below the general 20, and the text names
        // it in the message for a count of 7.
        expect_refused(stop_message([&] { read_beef_values(F, 6, "age classes of the test"); }), F, c);
    }
    // The table shows only that such values are accepted; here the stored results are compared
    // too. -3e38 lies close to the end of single precision, about 3.4e38 in size.
    const BeefValuesTransfer edge = [&] {
        std::vector<std::string> v = file_values();
        v[2] = "1";
        v[7] = "-3e38";
        write_file(F, from(v));
        return read_beef_values(F);
    }();
    EXPECT_EQ(edge.tconh3, 1.0f);
    EXPECT_EQ(edge.ew[1], -3e38f);

    // Calvings whose sum is 0, or beyond single precision, cannot be rescaled.
    for (const char* c : {"0", "1e300"}) {
        SCOPED_TRACE(c);
        std::vector<std::string> v = file_values();
        // All four calvings are replaced, because a single 0 is accepted as long as the sum stays
        // above 0. Each 1e300 fits a double, but their sum of 4e300 is far beyond single
        // precision.
        for (int k = 3; k < 7; ++k)
            v[k] = c;
        write_file(F, from(v));
        const std::string out = stop_message([&] { read_beef_values(F); });
        // Only the beginning and the end of the message are compared, which leaves the printed
        // form of the sum open.
        EXPECT_EQ(out.rfind("\nError: in the file " + F + ", values 4 to 7 (calvings per cow in cycles 1 to 4): their "
                            "sum ",
                            0),
                  0u)
            << out;
        EXPECT_NE(out.find(" must be above 0 and finite.\n"), std::string::npos) << out;
    }

    // A file short of its last value.
    std::vector<std::string> v = file_values();
    // Leaves 39 of the 40 values, so the count is still valid and only trait 33 is missing.
    v.pop_back();
    write_file(F, from(v));
    EXPECT_EQ(stop_message([&] { read_beef_values(F); }),
              "\nError: the file " + F + " ends before value 40 (marginal economic value of trait 33).\n");
}
