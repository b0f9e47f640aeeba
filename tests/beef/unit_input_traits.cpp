// The carcass-grid, gene-flow, trait-choice and genetic-standard-deviation
// files, the trait status, T.TXT and the final checks of the calves' shares.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "beef/input.h"
#include "beef/input_engine.h"
#include "beef/run.h"
#include "beef/beef_testutil.h"
#include "testutil.h"

using namespace testutil;
namespace fs = std::filesystem;

namespace {

// Everything sits on one line: item("12.5", "Cow weight", "kg") gives 12.5 "Cow weight" "kg" and a
// line end. The values are passed through as written, so one string can hold several numbers or a
// list with a line break inside it.
std::string item(const std::string& values, const std::string& desc, const std::string& unit = "-")
{
    return values + " \"" + desc + "\" \"" + unit + "\"\n";
}

// A single-value item with its texts on the next line, as the example files write them.
std::string item2(const std::string& value, const std::string& desc, const std::string& unit = "-")
{
    // The line break between the value and its texts is the one difference from item(), so tests
    // that use both helpers cover both layouts.
    return value + "\n\"" + desc + "\" \"" + unit + "\"\n";
}


// The heading of a section: number, file and a line of dashes.
std::string heading(int section, int file)
{
    // The section number decides the length of the line of dashes. "2.1 Data from file
    // INPUT01.TXT" has 30 characters, and a section from 10 on adds one digit, hence 31 dashes.
    // The callers compare the whole results file, so a single dash too many would fail them.
    char buf[64];
    std::snprintf(buf, sizeof buf, section <= 9 ? "2.%1d Data from file " : "2.%2d Data from file ", section);
    std::string s = buf;
    // The file number is padded to two digits by choosing the format: 8 gives INPUT08.TXT, 16
    // gives INPUT16.TXT.
    std::snprintf(buf, sizeof buf, file <= 9 ? "INPUT0%d.TXT\n" : "INPUT%d.TXT\n", file);
    return s + buf + std::string(section <= 9 ? 30 : 31, '-') + "\n";
}

// A run inside a scratch directory, with its results file there and the console captured.
class TraitFiles : public ::testing::Test {
protected:
    ScratchDir dir;
    std::unique_ptr<kaldu::Run> run = std::make_unique<kaldu::Run>();
    // An alias into the object that run owns. It has to be declared after run, because members are
    // initialised in the order of declaration, and it would dangle if a test replaced run by
    // another object.
    kaldu::Record& r = run->r;
    fs::path before;
    std::string console_text;

    void SetUp() override
    {
        // Kept so that TearDown can go back. The stages and the tests open INPUT and results files
        // by bare names, so the working directory decides which files they meet.
        before = fs::current_path();
        fs::current_path(dir.path);
        // The record is reset first and then given a small valid setting: system 1 and a 2 x 3
        // grid. A test that calls init_record again loses these values and has to set those it
        // depends on itself, as the grid tests do with p1 and p2.
        kaldu::init_record(r);
        r.prodsys = 1;
        r.feedlot = 1;
        r.gene_flow = 1;
        r.LL = 4;
        r.gstd = 1;
        r.p1 = 2;
        r.p2 = 3;
        r.nsect = 0;
        r.nfile = 1;
        run->out = std::fopen("results.txt", "w");
    }

    void TearDown() override
    {
        // The results file lies in the scratch directory, so it is closed before the working
        // directory is put back. The test for null covers a failed fopen, since fclose must not be
        // given a null pointer.
        if (run->out)
            std::fclose(run->out);
        fs::current_path(before);
    }

    std::string results()
    {
        // The file is still open for writing here, so text may be waiting in its buffer. Without
        // the flush read_file could return an incomplete section.
        std::fflush(run->out);
        return read_file("results.txt");
    }

    // Runs a stage; true when it stopped. The console text is kept.
    template <class F> bool stops(F stage)
    {
        ::testing::internal::CaptureStdout();
        // A stage reports a refusal by throwing common::Stop, and only that type is turned into
        // true. Any other exception passes through and fails the test, so it cannot be mistaken
        // for an expected stop.
        bool stopped = false;
        try {
            stage(*run);
        } catch (const common::Stop&) {
            stopped = true;
        }
        // Console text still in the stdio buffer has to reach the captured stream before the
        // capture ends, or it could be missing from console_text.
        std::fflush(stdout);
        console_text = ::testing::internal::GetCapturedStdout();
        return stopped;
    }
};

// A 2 x 3 grid item with values base+1 .. base+6.
std::string grid(int base, const std::string& desc)
{
    std::string v;
    // The line break after the third value puts each grid row on a line of its own: grid(10, ...)
    // gives 11 12 13 and then 14 15 16.
    for (int i = 0; i < 6; ++i)
        v += std::to_string(base + i + 1) + (i == 2 ? "\n" : " ");
    // The last character of the list is a space, which is cut off because item() puts its own
    // space before the description.
    return item(v.substr(0, v.size() - 1), desc, "%");
}

std::string grid_file()
{
    // The bases are ten apart, so a value tells both its grid and its cell: 1 to 6 belong to Pb,
    // 11 to 16 to Pc, 21 to 26 to Prb and 31 to 36 to Prc. A grid stored in the wrong array shows
    // up at once.
    return by_table("/* grids */\n", kaldu::input16,
                    {{"Pb", grid(0, "Bulls")},
                     {"Pc", grid(10, "Cows")},
                     {"Prb", grid(20, "Bull prices")},
                     {"Prc", grid(30, "Cow prices")}});
}

std::string grid_echo(int base, const std::string& desc)
{
    // Builds the echo expected for the item that grid() writes with the same base. Row i starts at
    // base + 3i + 1, so with base 10 the second row reads 14.000 15.000 16.000, each in a field
    // nine characters wide.
    char buf[128];
    std::string s = "\n" + desc + "    (%):\n";
    for (int i = 0; i < 2; ++i) {
        std::snprintf(buf, sizeof buf, "%9.3f%9.3f%9.3f\n", base + 3.0 * i + 1, base + 3.0 * i + 2,
                      base + 3.0 * i + 3);
        s += buf;
    }
    return s;
}

TEST_F(TraitFiles, BullAndCowGridsEchoRowsAndSkippedGridsLeaveEmptyLines)
{
    struct Case {
        int prodsys, pbf;
        bool bulls;
    };
    // The bull grids are expected in system 1 and in system 3 with pbf 1, but not in system 2 with
    // pbf 0. The file holds all four grids each time, so in the skipped case the bull items still
    // have to be read past for the cow grids to come out right.
    for (Case c : {Case{2, 0, false}, Case{1, 0, true}, Case{3, 1, true}}) {
        SCOPED_TRACE(c.prodsys * 10 + c.pbf);
        std::fclose(run->out);
        // Opening with "w" empties the file, so each case is compared with its own output alone
        // and not with what earlier cases wrote.
        run->out = std::fopen("results.txt", "w");
        kaldu::init_record(r);
        r.prodsys = c.prodsys;
        r.pbf = c.pbf;
        r.p1 = 2;
        r.p2 = 3;
        // The stage counts the section up before it writes the heading: from 10 it prints 2.11 and
        // leaves nsect at 11, which is checked at the end of the case.
        r.nsect = 10;
        write_file("INPUT16.TXT", grid_file());
        ASSERT_FALSE(stops(kaldu::read_input16));
        // A skipped bull grid still leaves two line ends in the results, unlike a skipped castrate
        // grid, which leaves nothing.
        std::string bulls = c.bulls ? grid_echo(0, "Bulls") : "\n\n";
        std::string bull_prices = c.bulls ? grid_echo(20, "Bull prices") : "\n\n";
        EXPECT_EQ(results(),
                  heading(11, 16) + bulls + grid_echo(10, "Cows") + bull_prices + grid_echo(30, "Cow prices") + "\n\n");
        // The grids count from 0, so [1][2] is the last cell of the 2 x 3 grid: 10 + 6 = 16 for
        // the cows. The first cell of the cow prices is 30 + 1 = 31.
        EXPECT_EQ(r.Pc[1][2], 16.0f);
        EXPECT_EQ(r.Prc[0][0], 31.0f);
        EXPECT_EQ(r.Pb[1][0], c.bulls ? 4.0f : 0.0f);
        EXPECT_EQ(r.Prb[0][1], c.bulls ? 22.0f : 0.0f);
        EXPECT_EQ(r.Pc[2][0], 0.0f) << "nothing is read beyond the grid's rows";
        EXPECT_EQ(r.nsect, 11);
    }
}

TEST_F(TraitFiles, SkippedCastrateGridEchoesNothing)
{
    std::string file = by_table("/* heifers, castrates */\n", kaldu::input17,
                                {{"Ph", grid(0, "Heifers")},
                                 {"Pcs", grid(10, "Castrates")},
                                 {"Prh", grid(20, "Heifer prices")},
                                 {"Prcs", grid(30, "Castrate prices")}});
    // The four combinations separate two choices: feedlot picks the file and the stage (2 means
    // INPUT18.TXT, 1 means INPUT17.TXT), and pcmf above 0 decides whether the castrate grids are
    // kept. The item texts are the same for both files.
    for (int feedlot : {1, 2}) {
        for (float pcmf : {0.0f, 0.3f}) {
            // Gives 10, 11, 20 or 21: the tens are the feedlot and the last digit says whether
            // there are castrates.
            SCOPED_TRACE(feedlot * 10 + (pcmf > 0));
            std::fclose(run->out);
            run->out = std::fopen("results.txt", "w");
            kaldu::init_record(r);
            r.p1 = 2;
            r.p2 = 3;
            r.nsect = 11;
            r.feedlot = feedlot;
            r.pcmf = pcmf;
            int nn = feedlot == 2 ? 18 : 17;
            write_file(nn == 18 ? "INPUT18.TXT" : "INPUT17.TXT", file);
            ASSERT_FALSE(stops(nn == 18 ? kaldu::read_input18 : kaldu::read_input17));
            // Both files come out under section 12, since nsect is set back to 11 for each
            // combination; only the file number in the heading differs.
            std::string expect = heading(12, nn) + grid_echo(0, "Heifers");
            if (pcmf > 0)
                expect += grid_echo(10, "Castrates");
            expect += grid_echo(20, "Heifer prices");
            if (pcmf > 0)
                expect += grid_echo(30, "Castrate prices");
            EXPECT_EQ(results(), expect + "\n\n");
            EXPECT_EQ(console_text, nn == 18 ? "Reading data from INPUT18.TXT\n" : "Reading data from INPUT17.TXT\n");
            EXPECT_EQ(r.Ph[1][1], 5.0f);
            EXPECT_EQ(r.Prh[0][2], 23.0f);
            EXPECT_EQ(r.Pcs[0][0], pcmf > 0 ? 11.0f : 0.0f);
            EXPECT_EQ(r.Prcs[1][2], pcmf > 0 ? 36.0f : 0.0f);
        }
    }
}

TEST_F(TraitFiles, GridCutShortStopsNamingFileAndItem)
{
    // The bull grid is complete and the next one ends after four of its six values, with no texts.
    // The reader therefore runs out of data inside Pc, and that is the item the message has to
    // name, not Pb before it.
    write_file("INPUT16.TXT", "/* grids */\n" + grid(0, "Bulls") + "1 2 3 4");
    EXPECT_TRUE(stops(kaldu::read_input16));
    EXPECT_NE(console_text.find("INPUT16.TXT"), std::string::npos);
    EXPECT_NE(console_text.find("item " + beef_item("INPUT16.TXT", "Pc")), std::string::npos) << console_text;
}

TEST_F(TraitFiles, GridSizeOutsideTheArraysIsRefusedBeforeReading)
{
    write_file("INPUT16.TXT", grid_file());
    // The message has to point to INPUT08.TXT, where p1 and p2 are given, although the stop comes
    // while INPUT16.TXT is due. The grid file itself is valid here, so nothing but the size can
    // cause the stop. In the third case p1 is good, which lets the check reach p2.
    const std::string p1_item = "item " + beef_item("INPUT08.TXT", "p1") + " (p1): ";
    const std::string p2_item = "item " + beef_item("INPUT08.TXT", "p2") + " (p2): ";
    for (auto [p1, p2, bad] : {std::tuple{22, 3, p1_item + "the value 22 is outside the allowed range 1 to 21"},
                               std::tuple{0, 3, p1_item + "the value 0 is outside the allowed range 1 to 21"},
                               std::tuple{2, 22, p2_item + "the value 22 is outside the allowed range 1 to 21"}}) {
        r.p1 = p1;
        r.p2 = p2;
        EXPECT_TRUE(stops(kaldu::read_input16));
        EXPECT_NE(console_text.find(std::string("in the file INPUT08.TXT, ") + bad), std::string::npos)
            << console_text;
    }
    // The results file stays open through all three cases, so an empty text shows that none of
    // them wrote even the heading.
    EXPECT_EQ(results(), "") << "nothing of the section is written";
}

std::string gene_flow_file(const std::string& acs, const std::string& acd, const std::string& n_sac = "1",
                           const std::string& l_inv = "20")
{
    // The rows of PM hold three values for the sires and five for the dams, so they fit only acs 3
    // and acd 5. A test that needs other counts to be accepted has to bring rows of its own
    // length, as the one for the limits does.
    return by_table("/* gene flow */\n", kaldu::input26,
                    {{"acs", item2(acs, "Sire classes")},
                     {"acd", item2(acd, "Dam classes")},
                     {"n_sac", item2(n_sac, "Class")},
                     {"l_inv", item2(l_inv, "Years", "years")},
                     {"PM[1][1..acs]", item("0.1 0.2 0.3", "Sires from sires")},
                     {"PM[acs+1][1..acs]", item("0.4 0.5 0.6", "Dams from sires")},
                     {"PM[1][acs+1..acs+acd]", item("0.01 0.02 0.03 0.04 0.05", "Sires from dams")}});
}

TEST_F(TraitFiles, GeneFlowEchoAndTheSirePathOnlyInSystemOne)
{
    for (int ps : {1, 2}) {
        SCOPED_TRACE(ps);
        std::fclose(run->out);
        run->out = std::fopen("results.txt", "w");
        kaldu::init_record(r);
        r.prodsys = ps;
        r.LL = 4;
        r.gene_flow = 1;
        r.nsect = 12;
        // A mark left in a cell that the file does not fill. It is set after init_record, so only
        // read_input26 itself can bring it back to 0.
        r.PM[5][5] = 7.0;
        // a count written as a real with no fraction is taken, and echoed as the real it is
        write_file("INPUT26.TXT", gene_flow_file("3.0", "5"));
        ASSERT_FALSE(stops(kaldu::read_input26));
        // Outside system 1 both rows that lead to sires are expected as zeros, in the echo as well
        // as in the matrix. The row of dams from sires is the same in both systems.
        std::string sires = ps == 1 ? " 0.1000 0.2000 0.3000" : " 0.0000 0.0000 0.0000";
        std::string from_dams = ps == 1 ? " 0.0100 0.0200 0.0300 0.0400 0.0500" : " 0.0000 0.0000 0.0000 0.0000 0.0000";
        EXPECT_EQ(results(), heading(13, 26) +
                                 "\nSire classes    (-):      3.0000 "
                                 "\nDam classes    (-):      5.0000 "
                                 "\nClass    (-):      1.0000 "
                                 "\nYears    (years):     20.0000 "
                                 "\nSires from sires    (-):" + sires +
                                 "\nDams from sires    (-): 0.4000 0.5000 0.6000"
                                 "\nSires from dams    (-):" + from_dams + "\n\n");
        EXPECT_EQ(r.acs, 3);
        EXPECT_EQ(r.acd, 5);
        EXPECT_EQ(r.n_sac, 1);
        EXPECT_EQ(r.l_inv, 20);
        EXPECT_EQ(r.PM[5][5], 0.0) << "the matrix is cleared";
        // The matrix counts from 1. With acs 3 the dams' row is acs + 1 = 4, and in row 1 the sire
        // classes take columns 1 to 3 and the dam classes columns 4 to 8, so the last dam share,
        // 0.05, is in PM[1][8].
        EXPECT_EQ(r.PM[4][1], 0.4);
        EXPECT_EQ(r.PM[4][3], 0.6);
        EXPECT_EQ(r.PM[1][2], ps == 1 ? 0.2 : 0.0);
        EXPECT_EQ(r.PM[1][4], ps == 1 ? 0.01 : 0.0);
        EXPECT_EQ(r.PM[1][8], ps == 1 ? 0.05 : 0.0);
        EXPECT_EQ(r.PM[1][9], 0.0);
    }
}

TEST_F(TraitFiles, GeneFlowClassesOutsideTheMatrixAreRefused)
{
    struct Case {
        int LL, gene_flow;
        std::string acs, acd, n_sac, l_inv, message;
    };
    // "item N " of the gene-flow file's item called name
    auto in26 = [](const char* name) { return "item " + beef_item("INPUT26.TXT", name) + " "; };
    // The bounds depend on each other. Sire and dam classes share 58 places and acd must be at
    // least LL: with LL 8 and 3 sire classes it may run from 8 to 55. The upper bound of n_sac is
    // acs when gene_flow is 1 and acd when it is 2, hence 3 in one case and 5 in the other for the
    // same 3 and 5 classes.
    const Case cases[] = {
        {4, 1, "0", "5", "1", "20", in26("acs") + "\"Sire classes\": the value 0 is outside the allowed range 1 to 54"},
        {4, 1, "55", "5", "1", "20", in26("acs") + "\"Sire classes\": the value 55 is outside the allowed range 1 to 54"},
        {8, 1, "3", "7", "1", "20", in26("acd") + "\"Dam classes\": the value 7 is outside the allowed range 8 to 55"},
        // a fraction is refused, not cut off: 8.5 dam classes are not 8
        {8, 1, "3", "8.5", "1", "20", in26("acd") + "\"Dam classes\": the value \"8.5\" is not a whole number; a whole "
                                      "number is needed here"},
        {4, 1, "3", "5", "1e-1", "20", in26("n_sac") + "\"Class\": the value \"1e-1\" is not a whole number"},
        // dam classes that fit beside one sire class but not beside the sire classes read: the sire classes
        // leave them too little room; beside no sire class at all, the dam classes are refused
        {4, 1, "10", "49", "1", "20", in26("acs") + "\"Sire classes\": the value 10 leaves room for 48 dam classes at most, "
                                      "and " + in26("acd") + "\"Dam classes\" is 49: the sire and dam age classes are 58 at "
                                      "most together.\n"},
        {4, 1, "2", "57", "1", "20", in26("acs") + "\"Sire classes\": the value 2 leaves room for 56 dam classes at most, "
                                     "and " + in26("acd") + "\"Dam classes\" is 57"},
        {4, 1, "10", "58", "1", "20", in26("acd") + "\"Dam classes\": the value 58 is outside the allowed range 4 to 48.\n" +
                                      testutil::shift_line},
        {4, 1, "3", "5", "0", "20", in26("n_sac") + "\"Class\": the value 0 is outside the allowed range 1 to 3"},
        {4, 1, "3", "5", "4", "20", in26("n_sac") + "\"Class\": the value 4 is outside the allowed range 1 to 3"},
        {4, 2, "3", "5", "6", "20", in26("n_sac") + "\"Class\": the value 6 is outside the allowed range 1 to 5"},
        {4, 1, "3", "5", "1", "1e20", in26("l_inv") + "\"Years\": the value 1e+20 is outside the allowed range"},
        {4, 1, "3", "5", "1", "-2", in26("l_inv") + "\"Years\": the value -2 is outside the allowed range 0 to 1000"},
        // the range holds the value as written, before its whole years are taken
        {4, 1, "3", "5", "1", "-0.5", in26("l_inv") + "\"Years\": the value -0.5 is outside the allowed range 0 to 1000"},
        {4, 1, "3", "5", "1", "1000.5", in26("l_inv") + "\"Years\": the value 1000.5 is outside the allowed range 0 to 1000"},
        {4, 1, "3", "5", "1", "nan", in26("l_inv") + "\"Years\": the value \"nan\" is not a valid number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        r.LL = c.LL;
        r.gene_flow = c.gene_flow;
        write_file("INPUT26.TXT", gene_flow_file(c.acs, c.acd, c.n_sac, c.l_inv));
        // Many of the messages are only the start of what is printed, so the text is searched for
        // and not compared as a whole. The file name in front of it makes sure that the right file
        // is blamed.
        EXPECT_TRUE(stops(kaldu::read_input26));
        EXPECT_NE(console_text.find("in the file INPUT26.TXT, " + c.message), std::string::npos) << console_text;
    }
    // The limits themselves are accepted: 54 + 4 classes and the progeny fill the matrix;
    // the last dam class as the class of the selected animals and an investment period of 0 are allowed.
    r.LL = 4;
    // With gene_flow 2 the class of the selected animals is counted among the dams, so n_sac 4 is
    // the last of the four dam classes.
    r.gene_flow = 2;
    std::string zeros;
    for (int i = 0; i < 54; ++i)
        zeros += "0 ";
    write_file("INPUT26.TXT", by_table("/* */", kaldu::input26,
                                       {{"acs", item("54", "a")},
                                        {"acd", item("4", "b")},
                                        {"n_sac", item("4", "c")},
                                        {"l_inv", item("0", "d")},
                                        {"PM[1][1..acs]", item(zeros, "e")},
                                        {"PM[acs+1][1..acs]", item(zeros, "f")},
                                        {"PM[1][acs+1..acs+acd]", item("0.1 0.2 0.3 0.4", "g")}}));
    EXPECT_FALSE(stops(kaldu::read_input26)) << console_text;
    EXPECT_EQ(r.l_inv, 0);
    // Column 54 + 4 = 58 is the last one a dam class can take. The share is kept because the
    // fixture's system 1 stands; in system 2 this row would be zeros.
    EXPECT_EQ(r.PM[1][58], 0.4);
}

std::string flags_file(int f1, int f2, int f3, int f4)
{
    return by_table("/* trait choice */\n", kaldu::input34,
                    {{"flag[1]", item(std::to_string(f1), "Trait of calf growth 1")},
                     {"flag[2]", item(std::to_string(f2), "Trait of calf growth 2")},
                     {"flag[3]", item(std::to_string(f3), "Trait of calf growth 3")},
                     {"flag[4]", item(std::to_string(f4), "Trait of cow losses")}});
}

// The component type of each trait: 0 direct, 1 maternal, 2 both.
int component(int t)
{
    // A trait in neither set is direct. Traits 24 and 25 are in the first set but are partial
    // traits too, so no deviation is ever expected for them.
    static const std::set<int> both{1, 2, 3, 5, 6, 7, 8, 24, 25, 26, 27, 28}, maternal{4, 11, 13, 29, 33};
    return both.count(t) ? 2 : maternal.count(t) ? 1 : 0;
}

// These ten traits have status 0 in every case, whatever the choice or the system. The other 23 of
// the 33 get 1 (outside the goal) or 2 (in the goal), and they are the ones with an item in
// INPUT35.TXT and INPUT36.TXT.
const std::set<int> partial{14, 15, 16, 17, 19, 20, 21, 22, 24, 25};

TEST_F(TraitFiles, TraitStatusFollowsTheChoiceAndTheOptions)
{
    struct Case {
        const char* what;
        int prodsys, feedlot, rfi_h, rfi_fa, rfi_fx, rfi_cow;
        int f1, f2, f3, f4;
        std::set<int> out; // status 1
        std::set<int> direct, maternal;
    };
    // Choosing one trait of a pair puts the other out: 26 puts out 6, and 11 puts out 29. The
    // options rfi_h, rfi_fa, rfi_fx and rfi_cow govern traits 30 to 33 in that order, so rfi_fx 0
    // puts out 32. System 3 overrules them: 30 and 33 are out there although rfi_h and rfi_cow are
    // 1, and so is 11 although flag[4] chose it.
    const Case cases[] = {
        {"weights 26 to 29, all feed intake traits of system 1", 1, 1, 1, 1, 0, 1, 26, 27, 28, 29,
         {6, 7, 8, 11, 32},
         {1, 2, 3, 5, 9, 10, 12, 18, 23, 26, 27, 28, 30, 31},
         {1, 2, 3, 4, 5, 13, 26, 27, 28, 29, 33}},
        {"system 3 turns off the herd's own traits", 3, 1, 1, 1, 0, 1, 6, 7, 8, 11,
         {4, 11, 12, 13, 26, 27, 28, 29, 30, 32, 33},
         {1, 2, 3, 5, 6, 7, 8, 9, 10, 18, 23, 31},
         {1, 2, 3, 5, 6, 7, 8}},
        {"fattening repaired to 0 keeps fattening feed intake", 2, 0, 0, 1, 0, 0, 6, 7, 8, 11,
         {9, 26, 27, 28, 29, 30, 32, 33},
         {1, 2, 3, 5, 6, 7, 8, 10, 12, 18, 23, 31},
         {1, 2, 3, 4, 5, 6, 7, 8, 11, 13}},
        {"a mixed choice of first and second traits of the pairs", 2, 2, 1, 0, 1, 1, 6, 27, 8, 29,
         {26, 7, 28, 11, 31},
         {1, 2, 3, 5, 6, 8, 9, 10, 12, 18, 23, 27, 30, 32},
         {1, 2, 3, 4, 5, 6, 8, 13, 27, 29, 33}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the statuses and component marks of the case before, so that nothing left over
        // can make a trait look right.
        kaldu::init_record(r);
        r.prodsys = c.prodsys;
        r.feedlot = c.feedlot;
        r.rfi_h = c.rfi_h;
        r.rfi_fa = c.rfi_fa;
        r.rfi_fx = c.rfi_fx;
        r.rfi_cow = c.rfi_cow;
        write_file("INPUT34.TXT", flags_file(c.f1, c.f2, c.f3, c.f4));
        ASSERT_FALSE(stops(kaldu::read_input34)) << console_text;
        EXPECT_EQ(r.flag[1], c.f1);
        EXPECT_EQ(r.flag[4], c.f4);
        for (int t = 1; t <= 33; ++t) {
            SCOPED_TRACE(t);
            // The partial traits are asked for first, since the sets of the cases do not list
            // them; a trait found in neither place must be in the goal.
            EXPECT_EQ(r.to[t], partial.count(t) ? 0 : c.out.count(t) ? 1 : 2);
            // The component marks are expected only for traits in the goal. In the first case
            // trait 6 has both components but is out, so delta_d[6] and delta_m[6] are 0.
            EXPECT_EQ(r.delta_d[t], static_cast<int>(c.direct.count(t)));
            EXPECT_EQ(r.delta_m[t], static_cast<int>(c.maternal.count(t)));
        }
        for (int t : {1, 18, 23})
            EXPECT_EQ(r.to[t], 2) << "summary traits stay in the goal";
    }
}

// Eight values follow this comment, one to a line: the four flags and then the statuses of traits
// 30 to 33. Its two slashes must remain the only ones, because a reader may find the values by
// counting slashes.
const char* const t_txt_head = "/* Data from Production System 3\n"
                               "   Structure of the file:\n"
                               "   - flag[1] to flag[4] to be read as flag[4], flag[5], flag[6] and flag[3]\n"
                               "   - to[30] to to[33] to be read as to3[43], to3[44], to3[47] and to3[45] */\n";

TEST_F(TraitFiles, TransferFileOfSystemThree)
{
    r.prodsys = 3;
    r.rfi_h = 1;
    r.rfi_fa = 1;
    r.rfi_fx = 0;
    r.rfi_cow = 1;
    // The old content is longer than the new file, so a write that did not cut the file off first
    // would leave a tail that the comparison finds.
    write_file("T.TXT", "an older file that is replaced, longer than the new one ........................"
                        "................................................................................"
                        "................................................................................");
    write_file("INPUT34.TXT", flags_file(26, 27, 28, 29));
    ASSERT_FALSE(stops(kaldu::read_input34));
    std::string t = read_file("T.TXT");
    // The last four lines are to[30] to to[33]. Only 31 is in the goal: 32 is out because rfi_fx
    // is 0, while 30 and 33 are out because of system 3, although their options are 1.
    EXPECT_EQ(t, std::string(t_txt_head) + "26\n27\n28\n29\n1\n2\n1\n1\n");
    EXPECT_EQ(std::string(t_txt_head).size(), 212u);
    // A reader that skips up to the second '/' stands right in front of the first value's line.
    size_t first = t.find('/'), second = t.find('/', first + 1);
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(t.substr(second + 1, 4), "\n26\n");
    EXPECT_EQ(t.find('/', second + 1), std::string::npos);

}

// A flag that is neither trait of its pair stops the run as it is read, before
// T.TXT is written: KALMI would refuse it there.
TEST_F(TraitFiles, AChoiceOutsideItsPairIsRefusedAsRead)
{
    const std::string pre = "\nError: in the file INPUT34.TXT, item ";
    struct Case {
        int f1, f2, f3, f4;
        std::string message;
    };
    // The pairs are 6 or 26, 7 or 27, 8 or 28, and 11 or 29, and each flag is held against its own
    // pair only: 26 is good for flag[1] but refused for flag[4]. The case of -6 shows that the
    // sign is not dropped.
    const Case cases[] = {
        {27, 7, 8, 11, pre + "1 \"Trait of calf growth 1\": the value 27 is neither 6 nor 26.\n"},
        {-6, 7, 8, 11, pre + "1 \"Trait of calf growth 1\": the value -6 is neither 6 nor 26.\n"},
        {6, 0, 8, 11, pre + "2 \"Trait of calf growth 2\": the value 0 is neither 7 nor 27.\n" + testutil::shift_line},
        {6, 7, 99, 11, pre + "3 \"Trait of calf growth 3\": the value 99 is neither 8 nor 28.\n" + testutil::shift_line},
        // the second trait of another pair
        {6, 7, 8, 26, pre + "4 \"Trait of cow losses\": the value 26 is neither 11 nor 29.\n" + testutil::shift_line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        kaldu::init_record(r);
        // System 3 is the one that writes T.TXT, so finding "kept" unchanged afterwards proves
        // that the stop came before the writing.
        r.prodsys = 3;
        write_file("T.TXT", "kept");
        write_file("INPUT34.TXT", flags_file(c.f1, c.f2, c.f3, c.f4));
        ASSERT_TRUE(stops(kaldu::read_input34));
        EXPECT_NE(console_text.find(c.message), std::string::npos) << console_text;
        EXPECT_EQ(read_file("T.TXT"), "kept");
    }
}

TEST_F(TraitFiles, NoTransferFileOutsideSystemThree)
{
    write_file("T.TXT", "kept");
    write_file("INPUT34.TXT", flags_file(6, 7, 8, 11));
    // The flags are valid and the same in both rounds, so the system alone decides that no
    // transfer file is written.
    for (int ps : {1, 2}) {
        r.prodsys = ps;
        ASSERT_FALSE(stops(kaldu::read_input34));
    }
    EXPECT_EQ(read_file("T.TXT"), "kept");
}

TEST_F(TraitFiles, TransferFileStaysWhenAFinalCheckStops)
{
    r.prodsys = 3;
    // The males pass and the females fail: 0.5 + 0.3 = 0.8 is not 1. The stop therefore comes
    // after read_input34 has finished, and the file it wrote has to be left complete.
    r.exmc = 0.5f;
    r.exfc = 0.5f;
    r.pff = 0.3f;
    write_file("INPUT34.TXT", flags_file(6, 7, 8, 11));
    ASSERT_FALSE(stops(kaldu::read_input34));
    EXPECT_TRUE(stops(kaldu::final_input_checks));
    EXPECT_NE(console_text.find("INPUT03.TXT must be equal to 1:"), std::string::npos);
    EXPECT_EQ(read_file("T.TXT"), std::string(t_txt_head) + "6\n7\n8\n11\n1\n1\n1\n1\n");
}

TEST_F(TraitFiles, FinalChecksOfTheCalvesShares)
{
    enum Stop { none, males, females, females3 };
    struct Case {
        const char* what;
        int prodsys;
        float exmc, mtest, exfc, pff, nphs, phs;
        Stop expect;
    };
    // Comparisons with a value that is not a number are false, so a check that only asks whether
    // the sum is too far from 1 would let it pass. The case that uses it makes sure that such a
    // share stops the run.
    const float nan = std::nanf("");
    // The males' sum exmc + mtest has only an upper limit: 1.0 passes, 1.0002 stops. The females'
    // sum exfc + pff + nphs + phs must be 1 within a tolerance: 0.99995 passes, while 0.9998 and
    // 1.0002 stop. In system 3 only exfc + pff counts. The case of the males coming first breaks
    // both rules, 1.1 and 0.9, and expects the males' message alone to be named.
    const Case cases[] = {
        {"males sold and tested exactly 1", 1, 0.6f, 0.4f, 0.5f, 0.2f, 0.1f, 0.2f, none},
        {"males above the limit", 1, 0.6f, 0.4002f, 0.5f, 0.2f, 0.1f, 0.2f, males},
        {"males below 1 are fine here", 2, 0.5f, 0.0f, 0.5f, 0.2f, 0.1f, 0.2f, none},
        {"females within the tolerance", 2, 1.0f, 0.0f, 0.5f, 0.2f, 0.1f, 0.19995f, none},
        {"females short", 2, 1.0f, 0.0f, 0.5f, 0.2f, 0.1f, 0.1998f, females},
        {"females over", 1, 1.0f, 0.0f, 0.5f, 0.2f, 0.1f, 0.2002f, females},
        {"system 3 counts only sold and fattened females", 3, 1.0f, 0.0f, 0.7f, 0.3f, 0.0f, 0.0f, none},
        {"system 3 short", 3, 1.0f, 0.0f, 0.7f, 0.2f, 0.0f, 0.0f, females3},
        {"system 3 ignores heifer sales", 3, 1.0f, 0.0f, 0.7f, 0.3f, 0.4f, 0.4f, none},
        {"the males come first", 3, 0.9f, 0.2f, 0.7f, 0.2f, 0.0f, 0.0f, males},
        {"a share that is not a number fails", 2, 1.0f, 0.0f, nan, 0.2f, 0.1f, 0.2f, females},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r.prodsys = c.prodsys;
        r.exmc = c.exmc;
        r.mtest = c.mtest;
        r.exfc = c.exfc;
        r.pff = c.pff;
        r.nphs = c.nphs;
        r.phs = c.phs;
        r.nphsold1 = 1.0f; // the open heifers sold are sold at the first sale
        bool stopped = stops(kaldu::final_input_checks);
        EXPECT_EQ(stopped, c.expect != none);
        // Each kind of stop has wording of its own. The females' message names two files in
        // systems 1 and 2 but only INPUT03.TXT in system 3, where the heifer sales do not count.
        const char* text = c.expect == males      ? "two input parameters from the file \n  INPUT03.TXT must be less"
                           : c.expect == females  ? "from the files \n  INPUT03.TXT and INPUT13.TXT must be equal to 1"
                           : c.expect == females3 ? "from the file \n  INPUT03.TXT must be equal to 1:"
                                                  : "";
        if (c.expect != none)
            EXPECT_NE(console_text.find(text), std::string::npos) << console_text;
        else
            EXPECT_EQ(console_text, "");
    }
}

// A small set of traits by hand: 1 (both), 4 (maternal), 6 (outside the goal), 9 (direct).
TEST_F(TraitFiles, DeviationItemsByComponent)
{
    // The statuses are set here instead of by read_input34, so the file needs only four items. A
    // trait with status 0 has no item, one with status 1 has an item that is read past, and one
    // with status 2 is stored and echoed.
    for (int t = 0; t <= 33; ++t)
        r.to[t] = 0;
    r.to[1] = 2;
    r.to[4] = 2;
    r.to[6] = 1;
    r.to[9] = 2;
    // The item of trait 6 stands between two that are kept. It has both components, so two values
    // must be passed over; if only one were, the item of trait 9 would not be read correctly.
    std::string file = "/* deviations */\n" + item("1.5 0.75", "Calving difficulty") + item("12.5", "Cow weight", "kg") +
                       item("0.01 0.02", "Calf gain") + item("0.03", "Fattening gain", "kg/d");
    write_file("INPUT35.TXT", file);
    r.nsect = 14;
    ASSERT_FALSE(stops(kaldu::read_input35));
    EXPECT_EQ(results(), heading(15, 35) +
                             "\nCalving difficulty    (-):      1.5000       0.7500"
                             "\nCow weight    (kg):     12.5000"
                             "\nFattening gain    (kg/d):      0.0300\n\n");
    EXPECT_EQ(r.gstd_d[1], 1.5f);
    EXPECT_EQ(r.gstd_m[1], 0.75f);
    // Trait 4 is maternal, so its single value belongs in gstd_m, and the direct slot has to stay
    // 0.
    EXPECT_EQ(r.gstd_m[4], 12.5f);
    EXPECT_EQ(r.gstd_d[4], 0.0f);
    EXPECT_EQ(r.gstd_d[6], 0.0f);
    EXPECT_EQ(r.gstd_m[6], 0.0f);
    EXPECT_EQ(r.gstd_d[9], 0.03f);

    // One deviation per trait: always the direct slot.
    std::fclose(run->out);
    run->out = std::fopen("results.txt", "w");
    // The stored values are cleared because the second file repeats them; otherwise those left by
    // read_input35 could pass for newly read ones. It also lets the test see that the maternal
    // slots are not filled again.
    r.gstd_d[1] = r.gstd_m[1] = r.gstd_m[4] = r.gstd_d[9] = 0.0f;
    write_file("INPUT36.TXT", "/* deviations */\n" + item("1.5", "Calving difficulty") + item("12.5", "Cow weight", "kg") +
                                  item("0.01", "Calf gain") + item("0.03", "Fattening gain", "kg/d"));
    ASSERT_FALSE(stops(kaldu::read_input36));
    // The section number goes on from the first reading, 15 to 16, because nsect is not set back
    // in between.
    EXPECT_EQ(results(), heading(16, 36) +
                             "\nCalving difficulty    (-):      1.5000"
                             "\nCow weight    (kg):     12.5000"
                             "\nFattening gain    (kg/d):      0.0300\n\n");
    EXPECT_EQ(r.gstd_d[1], 1.5f);
    EXPECT_EQ(r.gstd_m[1], 0.0f);
    // Here the maternal trait goes into the direct slot, the opposite of what read_input35 does
    // with the same item.
    EXPECT_EQ(r.gstd_d[4], 12.5f);
    EXPECT_EQ(r.gstd_m[4], 0.0f);
    EXPECT_EQ(r.gstd_d[9], 0.03f);
}

// The file of the whole goal: one item for each of the 23 traits that are not
// partial traits, in trait order, whatever the choice; the values encode the trait.
TEST_F(TraitFiles, DeviationFileHoldsTwentyThreeItemsWhateverTheChoice)
{
    const int listed[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 18, 23, 26, 27, 28, 29, 30, 31, 32, 33};
    // The traits with two values in this file: those with both components, less the partial traits
    // 24 and 25, which have no item.
    const std::set<int> pairs{1, 2, 3, 5, 6, 7, 8, 26, 27, 28};
    std::string file = "/* deviations */\n";
    for (int t : listed) {
        // Trait 7 gets 7.25 and 7.5. Quarters and halves are exact in a float, so the results can
        // be compared for equality, and a value read for the wrong trait gives away where it came
        // from.
        std::string v = std::to_string(t) + ".25";
        if (pairs.count(t))
            v += " " + std::to_string(t) + ".5";
        file += item(v, "Trait " + std::to_string(t));
    }
    // A reader that took more than the 23 items would run into this text instead of the end of the
    // file.
    file += "garbage that no item may reach";
    write_file("INPUT35.TXT", file);
    r.prodsys = 1;
    r.feedlot = 1;
    r.rfi_h = r.rfi_fa = r.rfi_cow = 1;
    write_file("INPUT34.TXT", flags_file(26, 7, 8, 29));
    // Has to come before read_input35, which needs the statuses set here to tell which items to
    // store and which to pass over.
    ASSERT_FALSE(stops(kaldu::read_input34));
    ASSERT_FALSE(stops(kaldu::read_input35)) << console_text;
    for (int t = 1; t <= 33; ++t) {
        SCOPED_TRACE(t);
        float d = 0, m = 0;
        // What is expected follows from the status just worked out by read_input34. The checks of
        // traits 6 and 32 below fix two statuses by value, so the loop does not rest on r.to
        // alone.
        if (r.to[t] == 2) {
            if (pairs.count(t)) {
                d = t + 0.25f;
                m = t + 0.5f;
            } else if (component(t) == 1) {
                m = t + 0.25f;
            } else {
                d = t + 0.25f;
            }
        }
        EXPECT_EQ(r.gstd_d[t], d);
        EXPECT_EQ(r.gstd_m[t], m);
    }
    EXPECT_EQ(r.to[6], 1);
    EXPECT_EQ(r.to[32], 1);
    std::string echo = results();
    EXPECT_NE(echo.find("\nTrait 1    (-):      1.2500       1.5000"), std::string::npos);
    EXPECT_EQ(echo.find("Trait 6 "), std::string::npos) << "a trait outside the goal is skipped without echo";
    // The last item, with its single maternal value, closes the section. The blank line after it
    // shows that nothing more was echoed.
    EXPECT_NE(echo.find("\nTrait 33    (-):     33.2500\n\n"), std::string::npos);
}

// The standardised weight is deviation x economic value, so each deviation of the
// example sets must be given in the unit in which the label file states that
// trait's economic value ("per g/day", "per 0.01 of the mean class", ...).
TEST(ExampleDeviations, UnitsAreThoseOfTheEconomicValues)
{
    // Maps the wording of the label file to the unit text of the deviation files. The three kinds
    // of class all map to "0.01 score". A unit that is not listed fails the test, so new wording
    // in an example set needs an entry here.
    const std::map<std::string, std::string> same{{"percentage point", "per cent"},
                                                  {"g/day", "g per day"},
                                                  {"0.01 of the mean class", "0.01 score"},
                                                  {"0.01 of the mean grid-row class", "0.01 score"},
                                                  {"0.01 of the mean grid-column class", "0.01 score"},
                                                  {"kg", "kg"},
                                                  {"year", "years"},
                                                  {"kg DM/day", "kg dry matter per day"}};
    const int listed[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 18, 23, 26, 27, 28, 29, 30, 31, 32, 33};
    for (const std::string& set : example_sets(beef_program)) {
        // the unit of each trait's economic value, from its first row in the label file
        std::map<int, std::string> per;
        std::istringstream labels(read_file(example_dir(set) + "/TEXT_OUT.TXT"));
        // Matches a quoted line that starts with the trait number and ends with its unit: from "5
        // Some trait (per kg)" it takes 5 and kg. Lines of any other form are passed over.
        const std::regex row(R"(^"\s*(\d+) .*\(per ([^()]*)\)\s*"$)");
        std::smatch m;
        // emplace leaves an existing entry alone, which is why the first row of a trait counts and
        // later ones change nothing.
        for (std::string line; std::getline(labels, line);)
            if (std::regex_match(line, m, row))
                per.emplace(std::stoi(m[1]), m[2]);
        for (const char* file : {"/INPUT35.TXT", "/INPUT36.TXT"}) {
            SCOPED_TRACE(std::string(set) + file);
            std::string text = read_file(example_dir(set) + file);
            // The search starts at 1 to pass the slash that opens the comment and find the one
            // that closes it. Quotes inside the comment would otherwise upset the counting below.
            text = text.substr(text.find('/', 1) + 1); // past the leading comment
            std::vector<std::string> units;           // every fourth piece between quotes
            // i counts the quoted pieces: the even ones are descriptions and the odd ones units.
            // Each round cuts the text off behind the closing quote, so the next search finds an
            // opening one; this relies on the quotes coming in pairs.
            for (size_t i = 0, at = 0; (at = text.find('"')) != std::string::npos; ++i) {
                text = text.substr(at + 1);
                size_t end = text.find('"');
                if (i % 2 == 1)
                    units.push_back(text.substr(0, end));
                text = text.substr(end + 1);
            }
            // Must hold before the loop, which uses k as the index into listed; it also shows that
            // the file has exactly one item for each listed trait.
            ASSERT_EQ(units.size(), std::size(listed));
            for (size_t k = 0; k < units.size(); ++k) {
                SCOPED_TRACE(listed[k]);
                // Asked before per[...] is used, because the brackets would insert an empty unit
                // for a trait that has no row in the label file.
                ASSERT_TRUE(per.count(listed[k]));
                ASSERT_TRUE(same.count(per[listed[k]])) << per[listed[k]];
                EXPECT_EQ(units[k], same.at(per[listed[k]]));
            }
        }
    }
}

} // namespace
