// The transfer files T.TXT and FROM1_3.TXT: the writer's exact text, a write
// read back, and the reader's stops on a missing, short or broken file.
#include <gtest/gtest.h>

#include <string>

#include "common/textio.h"
#include "common/transfer.h"
#include "testutil.h"

using namespace common;
using testutil::read_file;
using testutil::ScratchDir;
using testutil::write_file;

namespace {

// Seven lines, which the cut positions further down count on. The text serves both as the expected
// output and as the start of hand-made input files.
const char* const from_comment = "/* Data from Production System 3\n"
                                 "   Structure of the file:\n   - production system (1st value)\n"
                                 "   - number of reproductive cycles (2nd value)\n"
                                 "   - crh1mp (3rd value)\n   - vector l3 (LL values),\n"
                                 "   - vector of economic values (NT-1 values)*/\n";

BeefValuesTransfer sample_values(int L3)
{
    BeefValuesTransfer v{};
    v.prodsys2 = 3;
    v.L3 = L3;
    v.tconh3 = 0.875f;
    // Multiples of 1/64 need at most six decimals and are exact in binary, so they survive the
    // eight decimals of the file unchanged.
    for (int c = 0; c < L3; ++c)
        v.calvings[c] = 0.015625 * (c + 1);
    // Signs alternate and sizes vary, so a shifted or swapped trait shows: trait 1 is -100.25 and
    // trait 2 is 200.5. Index 0 stays unused.
    for (int k = 1; k <= beef_traits; ++k)
        v.ew[k] = (k % 2 ? -1.0f : 1.0f) * (0.25f * k + 100.0f * (k % 3)); // exact in four decimals
    return v;
}

// The stop's message line, or "" when the read went through.
template <class F> std::string stop_message(F read)
{
    // The capture is closed on both paths, because the stop is caught before the output is
    // fetched.
    testing::internal::CaptureStdout();
    bool stopped = false;
    try {
        read();
    } catch (const Stop&) {
        stopped = true;
    }
    std::string out = testing::internal::GetCapturedStdout();
    return stopped ? out : "";
}

} // namespace

TEST(Transfer, BeefValuesFileInTheWritersFormat)
{
    ScratchDir dir;
    BeefValuesTransfer v{};
    v.prodsys2 = 3, v.L3 = 1, v.tconh3 = 0.5f, v.calvings[0] = 0.25;
    // A single nonzero trait pins down the position: its line must be the second after the
    // calvings, so the unused ew[0] is not written.
    for (int k = 1; k <= beef_traits; ++k)
        v.ew[k] = k == 2 ? -7.3125f : 0.0f;
    write_beef_values(v, dir.file("FROM1_3.TXT"));
    std::string want = std::string(from_comment) + "3\n1\n  0.50000000\n      0.25000000\n";
    for (int k = 1; k <= beef_traits; ++k)
        want += k == 2 ? "           -7.3125\n" : "            0.0000\n";
    EXPECT_EQ(read_file(dir.file("FROM1_3.TXT")), want);
}

TEST(Transfer, WrittenFilesReadBackEqual)
{
    ScratchDir dir;
    // The three gains and the losses all differ, and neighbouring status values differ too, so two
    // adjacent fields read in the wrong order would be noticed.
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

    // Covers the shortest and the longest vector of calvings, since its length decides where the
    // economic values begin.
    for (int L3 : {1, 8, max_beef_cycles}) {
        SCOPED_TRACE(L3);
        const BeefValuesTransfer v = sample_values(L3);
        write_beef_values(v, dir.file("FROM1_3.TXT"));
        const BeefValuesTransfer w = read_beef_values(dir.file("FROM1_3.TXT"));
        EXPECT_EQ(w.prodsys2, 3);
        // A wrong count would shift every later value, so the test ends here instead of reporting
        // each of them.
        ASSERT_EQ(w.L3, L3);
        EXPECT_EQ(w.tconh3, 0.875f);
        for (int c = 0; c < L3; ++c)
            EXPECT_EQ(w.calvings[c], v.calvings[c]) << c;
        for (int k = 1; k <= beef_traits; ++k)
            EXPECT_EQ(w.ew[k], v.ew[k]) << k;
    }
    // The formats keep eight and four decimals: more digits are rounded away.
    BeefValuesTransfer v = sample_values(2);
    v.calvings[0] = 0.123456789;
    v.ew[5] = 1.23456f;
    write_beef_values(v, dir.file("FROM1_3.TXT"));
    const BeefValuesTransfer w = read_beef_values(dir.file("FROM1_3.TXT"));
    // Exact comparison works because the rounded text in the file and this literal convert to the
    // same double.
    EXPECT_EQ(w.calvings[0], 0.12345679);
    EXPECT_EQ(w.ew[5], 1.2346f);
}

TEST(Transfer, ReaderReadsNothingAfterTheLastValue)
{
    ScratchDir dir;
    // Values are taken by position, not by line: two follow the comment directly and six stand on
    // the next line. Reading ends with the eighth, so the unquoted words and the quoted one behind
    // it do no harm.
    write_file(dir.file("T.TXT"), "/* a comment\n   spread over lines */ 6 7\n8 29 1 1 2 1 and anything \"after\"");
    TraitChoiceTransfer t = read_trait_choice(dir.file("T.TXT"));
    EXPECT_EQ(t.losses, 29);
    EXPECT_EQ(t.rfi_cows, 1);

    write_beef_values(sample_values(4), dir.file("FROM1_3.TXT"));
    // The old content is read in full before the file is written again with the extra line.
    write_file(dir.file("FROM1_3.TXT"), read_file(dir.file("FROM1_3.TXT")) + "not a value\n");
    EXPECT_EQ(read_beef_values(dir.file("FROM1_3.TXT")).ew[33], sample_values(4).ew[33]);
}

TEST(Transfer, MissingShortOrBrokenFilesStopWithOneLine)
{
    ScratchDir dir;
    const std::string T = dir.file("T.TXT"), F = dir.file("FROM1_3.TXT");
    // These two checks must come before anything is written, while the scratch directory is still
    // empty.
    EXPECT_EQ(stop_message([&] { read_trait_choice(T); }),
              "\nError: the file " + T + " cannot be opened for reading.\n");
    EXPECT_EQ(stop_message([&] { read_beef_values(F); }),
              "\nError: the file " + F + " cannot be opened for reading.\n");

    // FROM1_3.TXT of four cycles, cut after its first n lines (7 of them the comment).
    write_beef_values(sample_values(4), F);
    const std::string whole = read_file(F);
    // Returns the text up to and including the n-th newline, and an empty text for n = 0. n must
    // not exceed the number of newlines: a failed find plus 1 wraps to 0, and the search would
    // start over from the top.
    auto first_lines = [&whole](int n) {
        size_t at = 0;
        for (int i = 0; i < n; ++i)
            at = whole.find('\n', at) + 1;
        return whole.substr(0, at);
    };
    // With one value per line after the comment, a cut after n lines leaves n - 7 values, and the
    // message names the next one. Twelve lines leave five values, so value 6 is missing, the third
    // calving; 46 lines leave 39, and value 40 is trait 33 (3 + 4 + 33).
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
    // Seven of the eight values are present, so only the last is reported.
    write_file(T, "/* comment */\n6\n7\n8\n11\n1\n2\n1\n");
    EXPECT_EQ(stop_message([&] { read_trait_choice(T); }),
              "\nError: the file " + T + " ends before value 8 (status of residual feed intake of cows).\n");

    // Values that do not convert, and a number of cycles the arrays do not hold.
    struct Bad {
        // Most of these texts end at the bad value. That also fixes when the check happens: a
        // cycle count of 0 or 21 must be refused before the next value is read, or the message
        // would be about the end of the file.
        std::string after_comment;
        std::string message;
    } bad[] = {
        {"3\nfour\n", "value 2 (number of reproductive cycles): the value \"four\" is not a valid number."},
        {"3\n4.5\n", "value 2 (number of reproductive cycles): the value \"4.5\" is not a valid number."},
        {"3\n4\n0.9x\n", "value 3 (conception rate of heifers): the value \"0.9x\" is not a valid number."},
        {"3\n4\nnan\n", "value 3 (conception rate of heifers): the value \"nan\" is not a valid number."},
        {"3\n4\n0.9\n0.2 0.3 - 0.1", "value 6 (calvings per cow in cycle 3): the value \"-\" is not a valid number."},
        {"3\n0\n", "value 2 (number of reproductive cycles): the value 0 is outside the allowed range 1 to 20."},
        {"3\n21\n", "value 2 (number of reproductive cycles): the value 21 is outside the allowed range 1 to 20."},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.after_comment);
        // The comment in front does not change the numbering; value 1 is the first one after it.
        write_file(F, std::string(from_comment) + b.after_comment);
        EXPECT_EQ(stop_message([&] { read_beef_values(F); }), "\nError: in the file " + F + ", " + b.message + "\n");
    }
}

TEST(Transfer, WriterStopsWhenTheFileCannotBeCreated)
{
    ScratchDir dir;
    // The scratch directory has no such subdirectory, so opening the file for writing fails
    // whatever the record holds.
    const std::string name = dir.file("no-such-dir/T.TXT");
    EXPECT_EQ(stop_message([&] { write_trait_choice(TraitChoiceTransfer{}, name); }),
              "\nError: the file " + name + " cannot be created.\n");
}
