// Items after a parameter file's last one, or in front of a comment between
// items, in both programs: an item written twice, an item, a number, a word or
// an unclosed quote left over there. Each run goes on to its end with status 0
// and a warning on the console and in the results file, at the end of that
// file's section; where the text stands after every item the run reads up to
// the file's end or the comment, the run leaves the same files as without it.
// Where an item may stand unread (the start of the bull test outside production
// system 1, the beef sires' path when no cross-bred value is computed) and
// after the rows of a daily table, there is no warning.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beef/beef_testutil.h"
#include "beef/item_numbers.h"
#include "dairy/dairy_testutil.h"
#include "testutil.h"

using namespace testutil;

namespace {

const std::string hint =
    ", which is not read. An item may be written twice: every item after it is then read one place late.";

// "item N" of the item called name in a parameter file of program p, its
// number from the file's table.
std::string item(Program p, const char* file, const char* name)
{
    return "item " + (p == beef_program ? beef_item(file, name) : dairy_item(file, name));
}
std::string beef(const char* file, const char* name) { return item(beef_program, file, name); }
std::string dairy(const char* file, const char* name) { return item(dairy_program, file, name); }

// The start of the bull test: the item after those of the calendar's table,
// read in production system 1 alone.
std::string bull_test_start()
{
    return beef("INPUT01.TXT", "startbt");
}

// Adds text at the end of a file of dir.
void append(const ScratchDir& d, const std::string& file, const std::string& text)
{
    write_file(d.file(file), read_file(d.file(file)) + text);
}

// Writes the first occurrence of block in a file of dir twice.
void twice(const ScratchDir& d, const std::string& file, const std::string& block)
{
    ASSERT_TRUE(contains(read_file(d.file(file)), block)) << block;
    replace_in_file(d.file(file), block, block + block);
}

// Puts text between the item block and the comment that follows it in a file of dir.
void before_comment(const ScratchDir& d, const std::string& file, const std::string& block, const std::string& text)
{
    replace_in_file(d.file(file), block + "/*", block + text + "/*");
}

// The text without the lines that hold part (the run time), for the console.
std::string without_lines(const std::string& text, const std::string& part)
{
    std::string kept;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = text.find('\n', i);
        j = j == std::string::npos ? text.size() : j + 1;
        std::string line = text.substr(i, j - i);
        if (!contains(line, part))
            kept += line;
        i = j;
    }
    return kept;
}

// The text with the first occurrence of part taken out.
std::string without(const std::string& text, const std::string& part)
{
    std::size_t at = text.find(part);
    return at == std::string::npos ? text : text.substr(0, at) + text.substr(at + part.size());
}

struct Case {
    const char* what;
    Program program;
    const char* set;
    std::function<void(const ScratchDir&)> change;
    std::string warning; // the whole warning; empty: none
    std::string next;    // what follows the warning in the results file: the section's end and the next heading
    bool same = true;    // the run's files are those of a run without the change, the warning aside
};

// Runs the case and a clean run of its set side by side and holds the warning,
// its places and the rest of the outputs against the clean run.
void check(const Case& c)
{
    SCOPED_TRACE(c.what);
    ScratchDir clean(c.set), dir(c.set);
    c.change(dir);
    const RunResult ref = run_program(c.program, clean.path, "results.txt\n");
    const RunResult run = run_program(c.program, dir.path, "results.txt\n");
    ASSERT_EQ(ref.status, 0);
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string results = read_file(dir.file("results.txt"));
    if (c.warning.empty()) {
        EXPECT_FALSE(contains(run.out, "Warning: in the file")) << run.out;
        EXPECT_FALSE(contains(results, "Warning: in the file"));
        return;
    }
    // The whole warning on a line of its own on the console, once.
    const std::size_t at = run.out.find("\n" + c.warning.substr(0, 60));
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::string line = run.out.substr(at + 1, run.out.find('\n', at + 1) - at - 1);
    EXPECT_TRUE(line.rfind(c.warning, 0) == 0) << line;
    EXPECT_EQ(run.out.find("Warning: in the file", at + 2), std::string::npos);
    // In the results file: a paragraph of its own, then the section's end.
    const std::string paragraph = "\n\n" + line;
    EXPECT_TRUE(contains(results, paragraph + c.next)) << line;
    if (!c.same)
        return;
    // Nothing of the text is read: every output but the warning stays as it is.
    EXPECT_EQ(without(results, paragraph), read_file(clean.file("results.txt")));
    EXPECT_EQ(without_lines(without(run.out, line + "\n"), "seconds"), without_lines(ref.out, "seconds"));
    for (const char* dump : {"CHECK", "CHECKD", "CHECKDhelp", "T.TXT", "FROM1_3.TXT"})
        EXPECT_EQ(file_exists(dir.file(dump)) ? read_file(dir.file(dump)) : "",
                  file_exists(clean.file(dump)) ? read_file(clean.file(dump)) : "")
            << dump;
}

} // namespace

TEST(ExtraItems, EveryItemAfterTheLastOneIsNamedAndTheRunGoesOn)
{
    const Case cases[] = {
        {"an item of INPUT06.TXT written twice", beef_program, "beef-ps3",
         [](const ScratchDir& d) { twice(d, "INPUT06.TXT", "235\n\"Weight of female calves at the second age\" \"kg\"\n"); },
         // every item after the one written twice read one place late: the last has the description before its own
         "Warning: in the file INPUT06.TXT, after its last item (" + beef("INPUT06.TXT", "mwb") +
             " \"Weight of male calves at the third age\") stands the item \"Mature weight of breeding bulls\"" + hint,
         "\n\n2.5 Data from file INPUT08.TXT\n", false},
        {"the last item of INPUT03.TXT written twice", beef_program, "beef-ps1",
         [](const ScratchDir& d) { append(d, "INPUT03.TXT", "0.40\n\"Proportion of surplus female calves fattened\" \"fraction\"\n"); },
         "Warning: in the file INPUT03.TXT, after its last item (" + beef("INPUT03.TXT", "pff") +
             " \"Proportion of surplus female calves fattened\") stands the item \"Proportion of surplus female calves fattened\"" + hint,
         "\n\n2.4 Data from file INPUT06.TXT\n"},
        {"the start of the bull test outside production system 1", beef_program, "beef-ps2", [](const ScratchDir&) {},
         "", ""},
        {"the start of the bull test and one item more", beef_program, "beef-ps2",
         [](const ScratchDir& d) { append(d, "INPUT01.TXT", "10 15 \"Weaning day of the calves\" \"month, day\"\n"); },
         "Warning: in the file INPUT01.TXT, after its last item (" + bull_test_start() +
             " \"First day of the bull performance test (read in production system 1 only)\") stands the item \"Weaning day of the calves\"" + hint,
         "\n\n2.2 Data from file INPUT02.TXT\n"},
        {"a stray number after the last item", beef_program, "beef-ps1",
         [](const ScratchDir& d) { append(d, "INPUT26.TXT", "\n0.25\n"); },
         "Warning: in the file INPUT26.TXT, after its last item (" + beef("INPUT26.TXT", "PM[1][acs+1..acs+acd]") +
             " \"Genes of the youngest sire class from the dam classes of 1 to 10 years one year earlier\") stands the text \"0.25\"" + hint,
         "\n\n2.1"},
        {"a word after the last option of PARA.TXT", beef_program, "beef-ps1",
         [](const ScratchDir& d) { append(d, "PARA.TXT", "oops\n"); },
         "Warning: in the file PARA.TXT, after its last option (option " + std::to_string(beef_option("rfi_cow")) +
             " \"Economic value for residual dry matter intake of cows (0 no, 1 yes)\") stands the text \"oops\", which is not read. An option may be written "
         "twice: every option after it is then read one place late.",
         "\n\n"},
        {"the beef sires' path in a pure-bred herd", dairy_program, "dairy-pure", [](const ScratchDir&) {}, "", ""},
        {"the beef sires' path written twice in a pure-bred herd", dairy_program, "dairy-pure",
         [](const ScratchDir& d) {
             append(d, "INPUT27.TXT", "0 0 0 \"Genes of the cross-bred progeny, once more\" \"share\"\n");
         },
         "Warning: in the file INPUT27.TXT, after its last item (" +
             dairy("INPUT27.TXT", "PM: beef sires to cross-bred progeny") +
             " \"Genes of the cross-bred progeny from the beef sires of 1 to 8 years one year earlier\") stands the item \"Genes of the cross-bred progeny, once "
         "more\"" + hint,
         "\n\n2."},
        {"the last item of INPUT11.TXT written twice", dairy_program, "dairy-cross",
         [](const ScratchDir& d) { append(d, "INPUT11.TXT", "0.00\n\"Share of heifers mated to beef bulls\" \"-\"\n"); },
         "Warning: in the file INPUT11.TXT, after its last item", "\n\n2.3 Data from file INPUT23.TXT\n"},
        {"an option more in PARAD.TXT", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { append(d, "PARAD.TXT", "1\n\"Economic value of a further trait\"\n"); },
         "Warning: in the file PARAD.TXT, after its last option (option " + std::to_string(dairy_option("rfi_cow")) +
             " \"Economic value of residual feed intake of cows (0 no, 1 yes)\") stands the option \"Economic value of a further trait\", which is not "
         "read. An option may be written twice: every option after it is then read one place late.",
         "\n"},
        // the day numbers hold every value of a daily table to its day: no warning
        {"a 401st row of the daily table", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { append(d, "INPUT30.TXT", "401 0.0040 0.0052 0.0064\n"); }, "", ""},
        {"an unclosed quote after the last item of INPUT31.TXT", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { append(d, "INPUT31.TXT", "\"Fertility of cows"); },
         "Warning: in the file INPUT31.TXT, after its last item (" + dairy("INPUT31.TXT", "flag[8]") +
             " \"Fertility of cows: conception rate (13) or calving interval (41)\") stands the text \"\"Fertility of cows\"" + hint,
         "\n"},
    };
    for (const Case& c : cases)
        check(c);
}

// The item in front of each comment between items written twice (the one of the
// options left unread included), a number and a word there.
TEST(ExtraItems, TextInFrontOfACommentBetweenItemsIsNamedAndTheRunGoesOn)
{
    const std::string hint_comment = ", which is not read. An item may be written twice: every item after it up to "
                                     "the comment is then read one place late.";
    // The warning on the item in front of the comment after item n written twice.
    auto doubled = [&hint_comment](Program p, const char* file, const char* name, const std::string& desc) {
        return "Warning: in the file " + std::string(file) + ", between " + item(p, file, name) + " \"" + desc +
               "\" and the comment after it stands the item \"" + desc + "\"" + hint_comment;
    };
    struct Doubled {
        Program program;
        const char* set;
        const char* file;
        const char* name; // of the item in the file's table
        std::string value, desc, unit, next;
    } doubles[] = {
        {beef_program, "beef-ps1", "INPUT03.TXT", "dryw[25]", "0.40",
         "Dry matter content of the cows' stable ration (grass silage and hay)", "kg per kg feed",
         "\n\n2.4 Data from file INPUT06.TXT\n"},
        {beef_program, "beef-ps1", "INPUT05.TXT", "drytse", "0.500", "Dry matter content of the ration after the test",
         "kg per kg feed", "\n\n2.9 Data from file INPUT04.TXT\n"},
        {beef_program, "beef-ps1", "INPUT04.TXT", "dryw[10]", "0.400", "Dry matter content of the stable ration of breeding bulls",
         "kg per kg feed", "\n\n2.10 Data from file INPUT"},
        {dairy_program, "dairy-pure", "INPUT31.TXT", "flag[3]", "11",
         "Cow losses and culling (11) or productive life of the cows (29)", "trait", "\n2.16 Data from file INPUT32.TXT\n"},
        // the seven comments of the milk payment, payment scheme 5
        {dairy_program, "dairy-pure", "INPUT28.TXT", "prmilkb", "0.400", "Base price of milk", "EUR per kg", ""},
        {dairy_program, "dairy-pure", "INPUT28.TXT", "sigmaprot", "0.20",
         "Standard deviation of protein content among the milk delivered", "per cent", ""},
        {dairy_program, "dairy-pure", "INPUT28.TXT", "tSCC", "250000 400000",
         "Limits between the classes of somatic cell count, ascending", "cells per ml", ""},
        // not read in scheme 5
        {dairy_program, "dairy-pure", "INPUT28.TXT", "prSCC", "0.405 0.400 0.370",
         "Price of milk in each class of somatic cell count", "EUR per kg", ""},
        {dairy_program, "dairy-pure", "INPUT28.TXT", "facSCC, prSCC", "1.000 0.005\n1.000 0.000\n0.980 -0.020",
         "Price factor and price term of milk in each class of somatic cell count", "factor, EUR per kg", ""},
        {dairy_program, "dairy-pure", "INPUT28.TXT", "sigmaa30", "9.0", "Standard deviation of a30", "mm", ""},
        {dairy_program, "dairy-pure", "INPUT28.TXT", "sigmaRCT", "4.5", "Standard deviation of RCT", "minutes", ""},
    };
    for (const Doubled& t : doubles) {
        const std::string block = t.value + "\n\"" + t.desc + "\" \"" + t.unit + "\"\n";
        const std::string file = t.file;
        check({t.file, t.program, t.set, [file, block](const ScratchDir& d) { before_comment(d, file, block, block); },
               doubled(t.program, t.file, t.name, t.desc), t.next.empty() ? "\n\n2.11 Data from file INPUT29.TXT\n" : t.next});
    }
    const Case others[] = {
        // the reproduction: every item after the one written twice is read one place late up to the comment
        {"an item of INPUT05.TXT written twice", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             twice(d, "INPUT05.TXT", "0.500\n\"Dry matter content of the ration before the test\" \"kg per kg feed\"\n");
         },
         // the item in front of the comment holds the description before its own
         "Warning: in the file INPUT05.TXT, between " + beef("INPUT05.TXT", "drytse") +
             " \"Dry matter content of the test ration\" and the comment after it stands the item \"Dry matter content of the ration after the test\"" + hint_comment,
         "\n\n2.9 Data from file INPUT04.TXT\n", false},
        {"a stray number in front of the comment of INPUT04.TXT", beef_program, "beef-ps2",
         [](const ScratchDir& d) {
             before_comment(d, "INPUT04.TXT",
                            "\"Dry matter content of the stable ration of breeding bulls\" \"kg per kg feed\"\n", "7\n");
         },
         "Warning: in the file INPUT04.TXT, between " + beef("INPUT04.TXT", "dryw[10]") +
             " \"Dry matter content of the stable ration of breeding bulls\" and the comment after it stands the text \"7\"" + hint_comment,
         "\n\n2."},
        {"a word in front of a comment of INPUT28.TXT", dairy_program, "dairy-cross",
         [](const ScratchDir& d) {
             before_comment(d, "INPUT28.TXT",
                            "\"Standard deviation of protein content among the milk delivered\" \"per cent\"\n",
                            "  see the note below\r\n");
         },
         "Warning: in the file INPUT28.TXT, between " + dairy("INPUT28.TXT", "sigmaprot") +
             " \"Standard deviation of protein content among the milk delivered\" and the comment after it stands the text \"see the note below\"" + hint_comment,
         "\n\n2."},
        // text in front of a file's leading comment
        {"a line in front of the leading comment of INPUT01.TXT", beef_program, "beef-ps1",
         [](const ScratchDir& d) { write_file(d.file("INPUT01.TXT"), "7 xyz\n" + read_file(d.file("INPUT01.TXT"))); },
         "Warning: in the file INPUT01.TXT, in front of its first comment stands the text \"7 xyz\", which is not "
         "read.",
         "\n\n2.2 Data from file INPUT02.TXT\n"},
        {"a word in front of the leading comment of INPUT11.TXT", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { write_file(d.file("INPUT11.TXT"), "abc " + read_file(d.file("INPUT11.TXT"))); },
         "Warning: in the file INPUT11.TXT, in front of its first comment stands the text \"abc\", which is not read.",
         "\n"},
    };
    for (const Case& c : others)
        check(c);
}

// The items written twice of the reproductions: every value after one is read
// one item late, as the warning says, and the run still ends as before. At the
// file's end the mature weight of the bulls takes the third weight of the male
// calves. In front of a comment the shift ends there: the dry-matter contents of
// the bull test take the values one item early (in the test the content before
// it, 0.500, so 1128.6 kg of dry matter are 1128.6 / 0.500 = 2257.2 kg of fresh
// feed in place of 1128.6 / 0.550 = 2052.0), and the items after the comment are
// read in their places. (An energy content shifted into a dry-matter content is
// refused as it is read: a dry-matter content is a share.)
TEST(ExtraItems, TheItemWrittenTwiceShiftsTheValuesTheWarningNames)
{
    struct Shift {
        const char* set;
        const char* file;
        const char* block;                // the item written twice
        std::vector<std::string> check;   // lines of CHECK
        std::vector<std::string> results; // text of the results file
    } shifts[] = {
        {"beef-ps3", "INPUT06.TXT", "235\n\"Weight of female calves at the second age\" \"kg\"\n",
         {"\nmwb =   400.000000\n"},
         {"\nWeight of male calves at the third age    (kg):    400.0000 \n\nWarning:"}},
        {"beef-ps1", "INPUT05.TXT", "0.500\n\"Dry matter content of the ration before the test\" \"kg per kg feed\"\n",
         {"\ndrytb =       0.5000\n", "\ndryt =       0.5000\n", "\ndrytse =       0.5500\n",
          "\nfixcbt =       1.2000\n", "\nprbbsel =       3500\n"},
         {"\nFresh feed in the test (kg)                                       2257.2\n"}},
    };
    for (const Shift& t : shifts) {
        SCOPED_TRACE(t.file);
        ScratchDir dir(t.set);
        twice(dir, t.file, t.block);
        const RunResult run = run_program(beef_program, dir.path, "results.txt\n");
        EXPECT_EQ(run.status, 0);
        const std::string check = read_file(dir.file("CHECK")), results = read_file(dir.file("results.txt"));
        for (const std::string& line : t.check)
            EXPECT_TRUE(contains(check, line)) << line;
        for (const std::string& text : t.results)
            EXPECT_TRUE(contains(results, text)) << text;
    }
}

// Numbers in front of an item's description beyond the most values the item can
// take under any option: the reproductions of a number split by a blank (0.8 5
// for 0.85) in both programs, a vector of more values than any number of cycles
// reads, a date, an option and a pair item of three values. Each is named once,
// with the values read and those not read, and the run goes on with the values
// read. Fewer are no mistake and pass unsaid: a vector of one value per cycle
// for more cycles than the herd has, the cross-bred value of a pure-bred herd.
TEST(ExtraItems, NumbersBeyondTheMostAnItemCanTakeAreNamed)
{
    const std::string blank = " not read. A blank inside a number makes two numbers of it.";
    const Case cases[] = {
        {"a number split by a blank in INPUT03.TXT", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             set_item(d.file("INPUT03.TXT"), "Conception rate of heifers in the insemination period", "0.8 5");
         },
         "Warning: in the file INPUT03.TXT, " + beef("INPUT03.TXT", "crinh") + " \"Conception rate of heifers in the insemination period\" holds 2 "
         "numbers where it takes one: the value read is 0.8, and 5 after it is" + blank,
         "\n\n2.4 Data from file INPUT06.TXT\n", false},
        {"a number split by a blank in INPUT11.TXT", dairy_program, "dairy-pure",
         [](const ScratchDir& d) {
             set_item(d.file("INPUT11.TXT"), "Share of the cows with a difficult calving that are culled", "0.0 5");
         },
         "Warning: in the file INPUT11.TXT, " + dairy("INPUT11.TXT", "cmd") + " \"Share of the cows with a difficult calving that are culled for "
         "it\" holds 2 numbers where it takes one: the value read is 0.0, and 5 after it is" + blank,
         "\n\n2.3 Data from file INPUT23.TXT\n", false},
        // 20 cycles at most
        {"a vector of 21 values per cycle", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             std::string more;
             for (int k = 0; k < 13; ++k)
                 more += " 0.045";
             replace_in_file(d.file("INPUT02.TXT"), "0.015 0.015 0.020 0.020 0.025 0.030 0.035 0.040\n",
                             "0.015 0.015 0.020 0.020 0.025 0.030 0.035 0.040" + more + "\n");
         },
         "Warning: in the file INPUT02.TXT, " + beef("INPUT02.TXT", "pp (lost, calved)") + " \"Share of cows lost (died or emergency slaughter), cows that calved "
         "in the cycle\" holds 21 numbers where it takes at most 20: the values read are 0.015 0.015 0.020 0.020 0.025 "
         "0.030 0.035 0.040, and 0.045 0.045 0.045 0.045 0.045 0.045 0.045 0.045 0.045 0.045 0.045 0.045 0.045 after "
         "them are" + blank,
         "\n\n2.3 Data from file INPUT03.TXT\n"},
        {"a date of three numbers", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             replace_in_file(d.file("INPUT01.TXT"), "4 15 \"First day of the insemination period\"",
                             "4 15 3 \"First day of the insemination period\"");
         },
         "Warning: in the file INPUT01.TXT, " + beef("INPUT01.TXT", "dsmp") + " \"First day of the insemination period\" holds 3 numbers where it "
         "takes at most 2: the values read are 4 15, and 3 after them is" + blank,
         "\n\n2.2 Data from file INPUT02.TXT\n"},
        // the echo pass and the parse pass read it: named once
        {"an option of two numbers", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_option(d.file("PARA.TXT"), beef_option("prodsys"), "1 2"); },
         "Warning: in the file PARA.TXT, option " + std::to_string(beef_option("prodsys")) + " \"Production system (1 with bull performance test, 2 own "
         "replacement, 3 purchased replacement)\" holds 2 numbers where it takes one: the value read is 1, and 2 after "
         "it is" + blank,
         "\n\n", false},
        // a pure-bred herd reads the first of at most two
        {"a pair item of three values", dairy_program, "dairy-pure",
         [](const ScratchDir& d) {
             replace_in_file(d.file("INPUT15.TXT"), "40 43\n\"Birth weight of female calves", "40 43 45\n\"Birth weight of female calves");
         },
         "Warning: in the file INPUT15.TXT, " + dairy("INPUT15.TXT", "bwf") + " \"Birth weight of female calves (pure-bred, cross-bred)\" holds 3 "
         "numbers where it takes at most 2: the value read is 40, and 43 45 after it are" + blank,
         "\n\n2.2 Data from file INPUT11.TXT\n"},
        // every vector of INPUT02.TXT holds the values of 8 cycles; those of
        // INPUT07.TXT hold 15 for a herd of 8
        {"values per cycle for more cycles than the herd has", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_option(d.file("PARA.TXT"), beef_option("LL"), "4"); }, "", ""},
        {"values per cycle for more cycles than the herd has", dairy_program, "dairy-cross", [](const ScratchDir&) {},
         "", ""},
        // every pair item holds both values
        {"pair items in a herd of one group", dairy_program, "dairy-pure", [](const ScratchDir&) {}, "", ""},
    };
    for (const Case& c : cases)
        check(c);
}
