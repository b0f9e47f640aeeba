// The mistakes a breeder makes most when editing an input file, as a user meets
// them: an example set with one file spoiled, run end to end. Each stop names
// the mistake and what to mend, in both programs; where the program's message
// on the value stands, the line on the mistake follows it. The console shows the
// whole message, and the results file ends with it in one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "common/stop.h"
#include "beef/beef_testutil.h"
#include "dairy/dairy_testutil.h"
#include "testutil.h"

using namespace testutil;
namespace fs = std::filesystem;

namespace {

const std::string shifted = "If the value is right, an item may be missing or written twice earlier in the file: "
                            "every item after it is then read one place early or late.\n";
const std::string comment_line = "A comment may be closed too early or not at all: a comment runs from its first / "
                                 "up to its second /, so write it as /* ... */ with no other / inside.\n";
const std::string unclosed = "A comment runs from its first / up to its second /: write it as /* ... */, closed "
                             "with */ and with no other / inside.\n";
const std::string nbsp_line = "A no-break space (U+00A0, as a word processor writes it) is no blank to the program: "
                              "put an ordinary blank in its place.\n";

std::string utf16_text(const std::string& name)
{
    return "\nError: the file " + name +
           " is saved as UTF-16 (Unicode text of two bytes to a character); the program reads plain text only. Save "
           "it as plain text (ASCII or UTF-8) and restart the program.\n";
}

// The file's text as an editor saves it in UTF-16: little-endian after its
// byte-order mark, or big-endian without one.
void save_as_utf16(const ScratchDir& d, const std::string& file, bool mark)
{
    std::string out = mark ? "\xFF\xFE" : "";
    for (char c : read_file(d.file(file))) {
        if (mark)
            out += c;
        out += '\0';
        if (!mark)
            out += c;
    }
    write_file(d.file(file), out);
}

void replace(const ScratchDir& d, const std::string& file, const std::string& from, const std::string& to)
{
    ASSERT_TRUE(contains(read_file(d.file(file)), from)) << from;
    replace_in_file(d.file(file), from, to);
}

// "item N" of the item called name of a parameter file of each program, N from the file's table.
std::string beef(const char* file, const char* name) { return "item " + beef_item(file, name); }
std::string dairy(const char* file, const char* name) { return "item " + dairy_item(file, name); }
// The value of the item described so in a file of an example set.
std::string value_in(const char* set, const char* file, const std::string& description)
{
    return item_value(example_dir(set) + "/" + file, description);
}

const char* const heifers_1 = "Conception rate of heifers in the insemination period";
const char* const heifers_2 = "Conception rate of heifers in the second mating period (natural service)";
const char* const culled = "Share of the cows with a difficult calving that are culled for it";

} // namespace

TEST(Mistakes, EachCommonMistakeIsNamedWithWhatToMend)
{
    struct Case {
        const char* name;
        Program program;
        const char* set;
        std::function<void(const ScratchDir&)> change;
        std::string message; // the whole message, the lines on the mistake included
    };
    const Case cases[] = {
        // INPUT03.TXT's conception rate of cows in the second mating period deleted: the
        // rate of the third period takes the length of pregnancy
        {"an item deleted in the middle of a file", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             replace(d, "INPUT03.TXT",
                     "0.90\n\"Conception rate of cows in the second mating period (natural service)\" \"fraction\"\n",
                     "");
         },
         "\nError: in the file INPUT03.TXT, " + beef("INPUT03.TXT", "ecr3nmc") + " \"Length of pregnancy\": the value " +
             value_in("beef-ps1", "INPUT03.TXT", "Length of pregnancy") + " is outside the allowed range 0 to 1.\n" +
             shifted},
        // INPUT11.TXT's reduction of the conception rate deleted: the share culled takes the fat content
        {"an item deleted in the middle of a file", dairy_program, "dairy-pure",
         [](const ScratchDir& d) {
             replace(d, "INPUT11.TXT", "0.10\n\"Reduction of the cows' conception rate after a difficult calving\" \"-\"\n",
                     "");
         },
         "\nError: in the file INPUT11.TXT, " + dairy("INPUT11.TXT", "cmd") + " \"Fat content of milk\": the value " +
             value_in("dairy-pure", "INPUT11.TXT", "Fat content of milk") + " is outside the allowed range 0 to 1.\n" +
             shifted},
        {"a file saved as UTF-16 with its byte-order mark", beef_program, "beef-ps1",
         [](const ScratchDir& d) { save_as_utf16(d, "INPUT06.TXT", true); }, utf16_text("INPUT06.TXT")},
        {"a file saved as UTF-16 without a byte-order mark", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { save_as_utf16(d, "INPUT11.TXT", false); }, utf16_text("INPUT11.TXT")},
        // the only comment of the file not closed: the file ends inside it
        {"a comment not closed", beef_program, "beef-ps1",
         [](const ScratchDir& d) { replace(d, "INPUT06.TXT", "Production system 1. */", "Production system 1."); },
         "\nError: the file INPUT06.TXT ends inside the comment in front of item 1: the comment is not closed.\n" +
             unclosed},
        {"a comment not closed", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { replace(d, "INPUT22.TXT", "per lactation. */", "per lactation."); },
         "\nError: the file INPUT22.TXT ends inside the comment in front of item 1: the comment is not closed.\n" +
             unclosed},
        // the first comment not closed runs on to the first / of the second: "*" is left over
        {"a comment not closed in front of a further comment", beef_program, "beef-ps1",
         [](const ScratchDir& d) { replace(d, "INPUT03.TXT", "Prices in EUR. */", "Prices in EUR."); },
         "\nError: in the file INPUT03.TXT, item 1: the value \"*\" is not a valid number.\n" + comment_line},
        {"a comment not closed in front of a further comment", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { replace(d, "INPUT28.TXT", "payment by that component. */", "payment by that component."); },
         "\nError: in the file INPUT28.TXT, item 1: the value \"*\" is not a valid number.\n" + comment_line},
        // a / in the comment's text ends it there
        {"a comment closed too early by a / in its text", beef_program, "beef-ps1",
         [](const ScratchDir& d) { replace(d, "INPUT06.TXT", "birth weights and", "birth weights/"); },
         "\nError: in the file INPUT06.TXT, " + beef("INPUT06.TXT", "bwf") +
             " \"Birth weight of female calves\": the value \"the\" is not a valid number.\n" + comment_line},
        {"a comment closed too early by a / in its text", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { replace(d, "INPUT11.TXT", "costs, the discount", "costs/the discount"); },
         "\nError: in the file INPUT11.TXT, " + dairy("INPUT11.TXT", "DD") +
             " \"Number of calving-difficulty classes in use (at most 6)\": the value \"the\" is not a valid number.\n" +
             comment_line},
        // the unit is read from what follows up to the next quote; the next item's first word is no number
        {"a description without its closing quote", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             replace(d, "INPUT03.TXT", std::string(heifers_1) + "\" \"fraction\"", std::string(heifers_1) + " \"fraction\"");
         },
         "\nError: in the file INPUT03.TXT, " + beef("INPUT03.TXT", "cr2nmh") +
             ": the value \"Conception\" is not a valid number.\nThe description of " + beef("INPUT03.TXT", "crinh") +
             " \"" + std::string(heifers_1) + "\" may lack its closing quote: the text after it, fraction, was "
         "then read outside the double quotes, and every text in double quotes after it one place off.\n"},
        {"a description without its closing quote", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { replace(d, "INPUT11.TXT", std::string(culled) + "\" \"-\"", std::string(culled) + " \"-\""); },
         "\nError: in the file INPUT11.TXT, " + dairy("INPUT11.TXT", "fat") +
             ": the value \"Fat\" is not a valid number.\nThe description of " + dairy("INPUT11.TXT", "cmd") + " \"" +
             std::string(culled) + "\" may lack its closing quote: the text after it, -, was then read outside "
         "the double quotes, and every text in double quotes after it one place off.\n"},
        // the next item's value and description make the unit; a quote stands where its value should
        {"an item without its unit", beef_program, "beef-ps1",
         [](const ScratchDir& d) { replace(d, "INPUT03.TXT", std::string(heifers_1) + "\" \"fraction\"", std::string(heifers_1) + "\""); },
         "\nError: in the file INPUT03.TXT, " + beef("INPUT03.TXT", "cr2nmh") + " \"fraction\": a value is missing.\nItem " +
             beef_item("INPUT03.TXT", "crinh") + " \"" + std::string(heifers_1) +
             "\" may lack its unit: the value and the description of the item after it (" +
             value_in("beef-ps1", "INPUT03.TXT", heifers_2) + " \"" + std::string(heifers_2).substr(0, 60) + "...\") were then read as its unit, and every text "
             "in double quotes after them one place early.\n"},
        {"an item without its unit", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { replace(d, "INPUT11.TXT", std::string(culled) + "\" \"-\"", std::string(culled) + "\""); },
         "\nError: in the file INPUT11.TXT, " + dairy("INPUT11.TXT", "fat") + " \"%\": a value is missing.\nItem " +
             dairy_item("INPUT11.TXT", "cmd") + " \"" + std::string(culled) +
             "\" may lack its unit: the value and the description of the item after it (" +
             value_in("dairy-pure", "INPUT11.TXT", "Fat content of milk") + " \"Fat content of milk\") "
             "were then read as its unit, and every text in double quotes after them one place early.\n"},
        {"a no-break space after a value", beef_program, "beef-ps1",
         [](const ScratchDir& d) { replace(d, "INPUT03.TXT", "0.85\n\"" + std::string(heifers_1), "0.85\xC2\xA0\n\"" + std::string(heifers_1)); },
         "\nError: in the file INPUT03.TXT, " + beef("INPUT03.TXT", "crinh") + " \"" + std::string(heifers_1) +
             "\": the value \"0.85<no-break space>\" is not a valid number.\n" + nbsp_line},
        // in a file of the Western code page the no-break space is one byte
        {"a no-break space after a value", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { replace(d, "INPUT11.TXT", "0.05\n\"" + std::string(culled), "0.05\xA0\"" + std::string(culled)); },
         "\nError: in the file INPUT11.TXT, " + dairy("INPUT11.TXT", "cmd") + " \"" + std::string(culled) +
             "\": the value \"0.05<no-break space>\" is not a valid number.\n" + nbsp_line},
        {"a no-break space between a vector's values", beef_program, "beef-ps1",
         [](const ScratchDir& d) { replace(d, "INPUT02.TXT", "0.015 0.015 0.020", "0.015\xC2\xA0" "0.015 0.020"); },
         "\nError: in the file INPUT02.TXT, " + beef("INPUT02.TXT", "pp (lost, calved)") +
             " \"Share of cows lost (died or emergency slaughter), cows that calved in the cycle\": the value \"0.015<no-break space>0.015\" is not a valid number.\n" + nbsp_line},
        {"an integer written 4.0", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT02.TXT"), "Number of calving-difficulty classes", "4.0"); },
         "\nError: in the file INPUT02.TXT, " + beef("INPUT02.TXT", "DD") +
             " \"Number of calving-difficulty classes (1 to 6)\": the value \"4.0\" is not a whole number as written; a whole number is needed here, written without a decimal point or an "
         "exponent (write 4).\n"},
        {"an integer written 4.0", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_item(d.file("INPUT11.TXT"), "Number of calving-difficulty classes", "4.0"); },
         "\nError: in the file INPUT11.TXT, " + dairy("INPUT11.TXT", "DD") +
             " \"Number of calving-difficulty classes in use (at most 6)\": the value \"4.0\" is not a whole number as written; a whole number is needed here, written without a decimal "
         "point or an exponent (write 4).\n"},
        {"an option written 1.5", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_option(d.file("PARAD.TXT"), dairy_option("cb"), "1.5"); },
         "\nError: in the file PARAD.TXT, option " + std::to_string(dairy_option("cb")) + " \"Cross-breeding with beef sires (0 no, 1 yes)\": the value \"1.5\" "
         "is not a whole number as written; a whole number is needed here, written without a decimal point or an "
         "exponent.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.set);
        ScratchDir dir(c.set);
        c.change(dir);
        const RunResult res = run_program(c.program, dir.path, "results.txt\n");
        EXPECT_EQ(res.status, 1) << res.out;
        const std::string end = c.program == beef_program ? "\nThank you for using the program KALDU.\n" : "\n";
        EXPECT_TRUE(contains(res.out, c.message + end)) << res.out;
        EXPECT_EQ(last_line(read_file(dir.file("results.txt"))),
                  "The run stopped before its end: " + common::one_line(c.message))
            << c.message;
        EXPECT_FALSE(fs::exists(dir.file(c.program == beef_program ? "CHECK" : "CHECKD")));
    }
}
