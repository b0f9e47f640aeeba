// The mistakes a breeder makes most when editing an input file, as a user meets
// them: an example set with one file spoiled, run end to end. Each stop names
// the mistake and what to mend, in both programs; where the program's message
// on the value stands, the line on the mistake follows it. The console shows the
// whole message, and the results file ends with it in one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>

#include "beef/beef_testutil.h"
#include "common/stop.h"
#include "dairy/dairy_testutil.h"
#include "testutil.h"

using namespace testutil;
namespace fs = std::filesystem;

namespace {

const std::string& shifted = shift_line;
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
         "\nError: in the file INPUT03.TXT, " + beef("INPUT03.TXT", "cr2nmh") + ": a value is missing.\nItem " +
             beef_item("INPUT03.TXT", "crinh") + " \"" + std::string(heifers_1) +
             "\" may lack its unit: the value and the description of the item after it (" +
             value_in("beef-ps1", "INPUT03.TXT", heifers_2) + " \"" + std::string(heifers_2).substr(0, 60) +
             "...\") were then read as its unit, and every text in double quotes after them one place early.\n"},
        {"an item without its unit", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { replace(d, "INPUT11.TXT", std::string(culled) + "\" \"-\"", std::string(culled) + "\""); },
         "\nError: in the file INPUT11.TXT, " + dairy("INPUT11.TXT", "fat") + ": a value is missing.\nItem " +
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

namespace {

// The whole description of an example set's file whose description starts with start.
std::string desc(const char* set, const std::string& file, const std::string& start)
{
    return description_of(read_file(example_dir(set) + "/" + file), start);
}

// The number of the option called name of "kaldu" or "kalmi", from the option table.
int option_number(const std::string& program, const std::string& name)
{
    for (const ListedOption& o : listed_options(program))
        if (o.name == name)
            return o.number;
    throw std::invalid_argument("no option " + name);
}

// KALDU's run of production system 3 in d, then KALMI's files beside its transfer files.
void chain(const ScratchDir& d)
{
    ASSERT_EQ(run_program(beef_program, d.path, "beef.txt\n").status, 0);
    for (const auto& entry : fs::directory_iterator(example_dir("dairy-beef3")))
        fs::copy(entry.path(), d.file(entry.path().filename().string()), fs::copy_options::skip_existing);
}

// The file's text after its leading comment.
void drop_leading_comment(const ScratchDir& d, const std::string& file)
{
    const std::string text = read_file(d.file(file));
    write_file(d.file(file), text.substr(text.find("*/") + 2));
}

// The file as a spreadsheet saves its cells: commas between the values of a
// line and between a description and its unit.
void save_as_cells(const ScratchDir& d, const std::string& file)
{
    std::string text = read_file(d.file(file));
    const std::size_t body = text.find("*/") + 2;
    std::string out = text.substr(0, body), line;
    for (std::size_t i = body; i < text.size(); ++i) {
        const char c = text[i];
        const bool value_line = line.empty() || line[0] != '"';
        line += c == ' ' && value_line ? ',' : c;
        if (c == '\n') {
            std::size_t q;
            while ((q = line.find("\" \"")) != std::string::npos)
                line.replace(q, 3, "\",\"");
            out += line;
            line.clear();
        }
    }
    write_file(d.file(file), out + line);
}

// The file as a spreadsheet saves it as text: each line a row, whose cells are the
// texts of the line in double quotes, or else its words (a line of a comment one
// cell), parted by commas (or by sep, as tab-delimited text); a cell is quoted only
// where it holds the separator or a double quote. With an item to a row, its values,
// description and unit share one row.
void save_as_spreadsheet(const ScratchDir& d, const std::string& file, bool item_to_a_row, char sep = ',')
{
    const std::string text = read_file(d.file(file));
    std::string out, row;
    bool in_comment = false, cells = false;
    auto cell = [&](std::string c) {
        if (c.find_first_of(std::string(1, sep) + "\"") != std::string::npos) {
            for (std::size_t q = 0; (q = c.find('"', q)) != std::string::npos; q += 2)
                c.insert(q, "\"");
            c = "\"" + c + "\"";
        }
        row += (cells ? std::string(1, sep) : "") + c;
        cells = true;
    };
    auto end_row = [&] {
        out += row + "\n";
        row.clear();
        cells = false;
    };
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
        const std::string line = text.substr(start, nl - start);
        if (in_comment || line.find("/*") != std::string::npos) {
            in_comment = line.find("*/") == std::string::npos;
            cell(line);
            end_row();
            continue;
        }
        const bool texts = line.find('"') != std::string::npos;
        for (std::size_t i = 0, j; i < line.size(); i = j + 1) {
            if (texts) {
                if ((i = line.find('"', i)) == std::string::npos)
                    break;
                j = line.find('"', i + 1);
                cell(line.substr(i + 1, j - i - 1));
            } else {
                if ((i = line.find_first_not_of(' ', i)) == std::string::npos)
                    break;
                j = std::min(line.find(' ', i), line.size());
                cell(line.substr(i, j - i));
            }
        }
        if (texts || !item_to_a_row)
            end_row();
    }
    write_file(d.file(file), out);
}

const std::string typographic = "Typographic quotes (\xE2\x80\x9C \xE2\x80\x9D, as a word processor writes them) are no "
                                "double quotes to the program: write each description and unit between straight "
                                "double quotes (\"), as a plain text editor does.\n";

std::string too_long(const std::string& start)
{
    return "the value \"" + start + "...\" is too long: a value may have at most 4096 characters.\n";
}

} // namespace

// The edges of reading as a user meets them: a value beyond any number's length,
// a count with a fraction, byte-order marks and NUL bytes, comments, quotes and
// cells that put the texts one place off, an item missing in front of a count, a
// results folder that is not there, a transfer file missing, and a dam count that
// no accepted value fits. Each stop names what it is; a mark that is no text
// leaves every output as the set's own run writes it.
TEST(Mistakes, ReadingEdgesAreNamedByWhatTheyAre)
{
    struct Case {
        const char* name;
        Program program;
        const char* set;
        std::function<void(const ScratchDir&)> change;
        std::string message;              // empty: the run ends as the set's own, every output the same
        std::string answer = "results.txt\n"; // the name given at the prompt
        bool whole = true;                // the message is the whole of it, else its start
    };
    const std::string zeros(5000, '0');
    const std::string b06 = "\nError: in the file INPUT06.TXT, ", d11 = "\nError: in the file INPUT11.TXT, ";
    const std::string no_comment = " ends before item 1 is complete.\nThe file has no comment at its start: a parameter "
                                   "file begins with a comment, written as /* ... */, and its items come after it.\n";
    const std::string nul = " holds a NUL byte (a byte of value 0) at its start, which no plain text holds: the file "
                            "may be damaged. Save it as plain text (ASCII or UTF-8) and restart the program.\n";
    const std::string doses = desc("dairy-pure", "INPUT11.TXT", "Doses"), heifers = desc("beef-ps1", "INPUT03.TXT", "Conception rate of heifers in the ins");
    const std::string spreadsheet = "The texts stand without their double quotes and the cells are parted by commas, as "
                                    "a spreadsheet saves them: write each description and unit between straight double "
                                    "quotes, and part the values by blanks and line breaks only, as a plain text "
                                    "editor does.\n";
    std::string tabs = spreadsheet;
    tabs.replace(tabs.find("commas"), 6, "tabs");
    std::string semicolons = spreadsheet;
    semicolons.replace(semicolons.find("commas"), 6, "semicolons");
    const std::string decimal_commas =
        "The texts stand without their double quotes, the cells are parted by semicolons and the numbers are written "
        "with a decimal comma, as a spreadsheet saves them: write each description and unit between straight double "
        "quotes, part the values by blanks and line breaks only, as a plain text editor does, and write each decimal "
        "comma as a point.\n";
    const std::string open_leading = "The comment in front of item 1 may not be closed: it does not end in */, and so runs "
                                     "on to the next / in the file. " + unclosed;
    const std::string quote_off = " may lack its closing quote: the value after it, ";
    const std::string one_off = ", was then read inside the double quotes, and every text in double quotes after it "
                                "one place off.\n";
    const Case cases[] = {
        // a value longer than any number: refused whole, never cut and read in part
        {"a value of 5,000 characters", beef_program, "beef-ps1",
         [&](const ScratchDir& d) { set_item(d.file("INPUT06.TXT"), "Birth weight of female", "0.5" + zeros + "kg"); },
         b06 + "item " + beef_item("INPUT06.TXT", "bwf") + " \"Birth weight of female calves\": " +
             too_long("0.5" + std::string(21, '0'))},
        {"a value of a pair of 5,000 characters", dairy_program, "dairy-pure",
         [&](const ScratchDir& d) { set_item(d.file("INPUT15.TXT"), "Share of the male calves alive", "0.8" + zeros + " 0.85"); },
         "\nError: in the file INPUT15.TXT, item " + dairy_item("INPUT15.TXT", "mxmc") + " \"" +
             desc("dairy-pure", "INPUT15.TXT", "Share of the male calves alive") + "\": " +
             too_long("0.8" + std::string(21, '0'))},
        {"an option of 5,000 characters", dairy_program, "dairy-pure",
         [&](const ScratchDir& d) { set_option(d.file("PARAD.TXT"), option_number("kalmi", "cb"), zeros + "1"); },
         "\nError: in the file PARAD.TXT, option " + std::to_string(option_number("kalmi", "cb")) + " \"" +
             desc("dairy-pure", "PARAD.TXT", "Cross-breeding") + "\": " + too_long(std::string(24, '0'))},
        {"a value of T.TXT of 5,000 characters", dairy_program, "beef-ps3",
         [&](const ScratchDir& d) {
             chain(d);
             replace(d, "T.TXT", "*/\n6\n", "*/\n" + zeros + "6\n");
         },
         "\nError: in the file T.TXT, value 1 (choice of calf daily gain or calf weight 1): " +
             too_long(std::string(24, '0'))},
        // a count of the gene flow read as a real: a fraction is refused, a whole number written as a real taken
        {"a count of dam classes with a fraction", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT26.TXT"), "Number of age classes of dams", "10.99"); },
         "\nError: in the file INPUT26.TXT, item " + beef_item("INPUT26.TXT", "acd") + " \"" +
             desc("beef-ps1", "INPUT26.TXT", "Number of age classes of dams") +
             "\": the value \"10.99\" is not a whole number; a whole number is needed here.\n" + shift_line},
        {"a count of dam classes written 10.0", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT26.TXT"), "Number of age classes of dams", "10.0"); }, ""},
        // a byte-order mark is no text, in any input file
        {"byte-order marks", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             for (const char* f : {"PARA.TXT", "TEXT_OUT.TXT", "INPUT06.TXT"})
                 write_file(d.file(f), "\xEF\xBB\xBF" + read_file(d.file(f)));
         },
         ""},
        {"byte-order marks", dairy_program, "dairy-pure",
         [](const ScratchDir& d) {
             for (const char* f : {"PARAD.TXT", "TEXTD_OUT.TXT", "INPUT11.TXT"})
                 write_file(d.file(f), "\xEF\xBB\xBF" + read_file(d.file(f)));
         },
         ""},
        {"a NUL byte at the start", beef_program, "beef-ps1",
         [](const ScratchDir& d) { write_file(d.file("INPUT06.TXT"), std::string(1, '\0') + read_file(d.file("INPUT06.TXT"))); },
         "\nError: the file INPUT06.TXT" + nul},
        {"a NUL byte after the first", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { write_file(d.file("PARAD.TXT"), "\"" + std::string(1, '\0') + read_file(d.file("PARAD.TXT")).substr(1)); },
         "\nError: the file PARAD.TXT" + nul},
        // comments
        {"a file without its leading comment", beef_program, "beef-ps1",
         [](const ScratchDir& d) { drop_leading_comment(d, "INPUT06.TXT"); }, "\nError: the file INPUT06.TXT" + no_comment},
        {"a file without its leading comment", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { drop_leading_comment(d, "INPUT11.TXT"); }, "\nError: the file INPUT11.TXT" + no_comment},
        // the second comment not closed runs on over items the scheme skips, up to a later comment's /
        {"a further comment not closed", dairy_program, "dairy-pure",
         [](const ScratchDir& d) {
             set_option(d.file("PARAD.TXT"), option_number("kalmi", "milkprice"), "1");
             replace(d, "INPUT28.TXT", "(schemes 3, 4 and 5). */", "(schemes 3, 4 and 5).");
         },
         "\nError: the file INPUT28.TXT ends before item " + dairy_item("INPUT28.TXT", "prSCC") +
             " is complete.\nThe comment in front of item " + dairy_item("INPUT28.TXT", "nfat") +
             " may not be closed: it does not end in */, and so runs on to the next / in the file. A comment runs from "
             "its first / up to its second /: write it as /* ... */, closed with */ and with no other / inside.\n"},
        // texts in double quotes one place off
        {"a unit without its closing quote", beef_program, "beef-ps1",
         [](const ScratchDir& d) { replace(d, "INPUT03.TXT", "period\" \"fraction\"", "period\" \"fraction"); },
         "\nError: in the file INPUT03.TXT, item " + beef_item("INPUT03.TXT", "cr2nmh") +
             ": the value \"Conception\" is not a valid number.\nThe unit of item " + beef_item("INPUT03.TXT", "crinh") +
             " \"" + heifers + "\"" + quote_off + "0.88" + one_off},
        {"a unit without its closing quote", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { replace(d, "INPUT11.TXT", "\"doses\"", "\"doses"); },
         d11 + "item " + dairy_item("INPUT11.TXT", "crdys") + ": the value \"Reduction\" is not a valid number.\nThe unit of item " +
             dairy_item("INPUT11.TXT", "nr") + " \"" + doses + "\"" + quote_off + "0.10" + one_off},
        {"an option's description without its closing quote", beef_program, "beef-ps1",
         [](const ScratchDir& d) { replace(d, "PARA.TXT", "loose housing)\"", "loose housing)"); },
         "\nError: in the file PARA.TXT, option " + std::to_string(option_number("kaldu", "maturity")) +
             ": the value \"Maturity\" is not a valid number.\nThe description of option " +
             std::to_string(option_number("kaldu", "tech1")) + " \"" + desc("beef-ps1", "PARA.TXT", "Housing") + "\"" +
             quote_off + "2" + one_off},
        {"an option's description without its closing quote", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { replace(d, "PARAD.TXT", "3 pasture)\"", "3 pasture)"); },
         "\nError: in the file PARAD.TXT, option " + std::to_string(option_number("kalmi", "matpur")) +
             ": the value \"Maturity\" is not a valid number.\nThe description of option " +
             std::to_string(option_number("kalmi", "tech2")) + " \"" + desc("dairy-pure", "PARAD.TXT", "Housing of cows") +
             "\"" + quote_off + "2" + one_off},
        {"typographic quotes around a description", dairy_program, "dairy-pure",
         [&](const ScratchDir& d) { replace(d, "INPUT11.TXT", "\"" + doses + "\"", "\xE2\x80\x9C" + doses + "\xE2\x80\x9D"); },
         d11 + "item " + dairy_item("INPUT11.TXT", "nr") + ": \"\xE2\x80\x9C" "Doses\" is not a number; between the values "
             "of an item and its description only further numbers may stand.\n" + typographic},
        {"typographic quotes throughout a file", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             std::string t = read_file(d.file("INPUT06.TXT"));
             for (std::size_t q; (q = t.find('"')) != std::string::npos;)
                 t.replace(q, 1, "\xE2\x80\x9C");
             write_file(d.file("INPUT06.TXT"), t);
         },
         "\nError: the file INPUT06.TXT ends before item 1 is complete.\n" + typographic},
        // only the quotes of a unit typographic: the description's closing quote takes the next item's value
        {"a unit between typographic quotes", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             replace(d, "INPUT03.TXT", "service)\" \"fraction\"", "service)\" \xE2\x80\x9C" "fraction\xE2\x80\x9D");
         },
         "\nError: in the file INPUT03.TXT, item " + beef_item("INPUT03.TXT", "cr3nmh") + ": a value is missing.\nThe "
             "description of item " + beef_item("INPUT03.TXT", "cr2nmh") + " \"" +
             desc("beef-ps1", "INPUT03.TXT", "Conception rate of heifers in the second") + "\" may lack its closing quote: the text after it, \xE2\x80\x9C" "fraction\xE2\x80\x9D " +
             value_in("beef-ps1", "INPUT03.TXT", "Conception rate of heifers in the third") +
             ", was then read outside the double quotes, and every text in double quotes after it one place off.\n" + typographic},
        {"a description's closing quote typographic", dairy_program, "dairy-pure",
         [&](const ScratchDir& d) { replace(d, "INPUT11.TXT", "\"" + doses + "\"", "\"" + doses + "\xE2\x80\x9D"); },
         d11 + "item " + dairy_item("INPUT11.TXT", "crdys") + ": the value \"Reduction\" is not a valid number.\nThe description "
             "of item " + dairy_item("INPUT11.TXT", "nr") + " \"" + doses + "\xE2\x80\x9D\" may lack its closing quote: the "
             "text after it, doses, was then read outside the double quotes, and every text in double quotes after it one "
             "place off.\n" + typographic},
        // the closing quote of a description too long to be shown whole: the quote lies past the cut
        {"a long description's closing quote typographic", beef_program, "beef-ps1",
         [](const ScratchDir& d) { replace(d, "INPUT16.TXT", "(1 the leanest)\" \"per cent\"", "(1 the leanest)\xE2\x80\x9D \"per cent\""); },
         "\nError: in the file INPUT16.TXT, item " + beef_item("INPUT16.TXT", "Pc") + ": the value \"Carcass\" is not a "
             "valid number.\nThe description of item " + beef_item("INPUT16.TXT", "Pb") + " \"" +
             desc("beef-ps1", "INPUT16.TXT", "Carcass grid of bulls: share").substr(0, 97) + "...\" may lack its closing "
             "quote: the text after it, per cent, was then read outside the double quotes, and every text in double quotes "
             "after it one place off.\n" + typographic},
        // letters whose UTF-8 bytes hold those of the one-byte quotes of the Western code page
        {"a value with a Greek letter", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT06.TXT"), "Birth weight of female", "5\xCE\x94"); },
         b06 + "item " + beef_item("INPUT06.TXT", "bwf") + " \"Birth weight of female calves\": the value \"5\xCE\x94\" is "
             "not a valid number.\n"},
        {"a value in full-width digits", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_item(d.file("INPUT11.TXT"), "Reduction of the cows", "\xEF\xBC\x90.\xEF\xBC\x93"); },
         d11 + "item " + dairy_item("INPUT11.TXT", "crdys") + " \"" + desc("dairy-pure", "INPUT11.TXT", "Reduction") +
             "\": the value \"\xEF\xBC\x90.\xEF\xBC\x93\" is not a valid number.\n"},
        // a byte-order mark in front of what no plain text holds
        {"a byte-order mark in front of a NUL byte", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             write_file(d.file("INPUT01.TXT"), "\xEF\xBB\xBF" + std::string(1, '\0') + read_file(d.file("INPUT01.TXT")));
         },
         "\nError: the file INPUT01.TXT" + nul},
        {"a byte-order mark in front of UTF-16 text", dairy_program, "dairy-pure",
         [](const ScratchDir& d) {
             save_as_utf16(d, "PARAD.TXT", true);
             write_file(d.file("PARAD.TXT"), "\xEF\xBB\xBF" + read_file(d.file("PARAD.TXT")));
         },
         "\nError: the file PARAD.TXT is saved as UTF-16 (Unicode text of two bytes to a character); the program reads "
         "plain text only. Save it as plain text (ASCII or UTF-8) and restart the program.\n"},
        // a spreadsheet's texts without their double quotes: no description read past them is shown
        {"a file saved from a spreadsheet, its texts unquoted", beef_program, "beef-ps1",
         [](const ScratchDir& d) { save_as_spreadsheet(d, "INPUT03.TXT", false); },
         "\nError: in the file INPUT03.TXT, item 1: \"Conception\" is not a number; between the values of an item and its "
         "description only further numbers may stand.\n" + spreadsheet},
        {"a file saved from a spreadsheet, an item to a row", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { save_as_spreadsheet(d, "INPUT11.TXT", true); },
         d11 + "item 1: a value is missing.\n" + spreadsheet},
        // saved as tab-delimited text: no double quote is left for the descriptions, and the file ends early
        {"a file saved from a spreadsheet as tab-delimited text", beef_program, "beef-ps1",
         [](const ScratchDir& d) { save_as_spreadsheet(d, "INPUT03.TXT", false, '\t'); },
         "\nError: the file INPUT03.TXT ends before item 1 is complete.\n" + tabs},
        // a file with a further comment: the cells around the item do not run into the comment's text
        {"a file with a further comment saved from a spreadsheet, an item to a row", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             save_as_spreadsheet(d, "INPUT04.TXT", true);
             ASSERT_TRUE(contains(read_file(d.file("INPUT04.TXT")), "\n450.0,Age of a breeding bull at the start of its use,days\n"));
         },
         "\nError: the file INPUT04.TXT ends before item " + beef_item("INPUT04.TXT", "wbbse") + " is complete.\n" + spreadsheet},
        {"a file with a further comment saved from a spreadsheet", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { save_as_spreadsheet(d, "INPUT31.TXT", false); },
         "\nError: in the file INPUT31.TXT, item 1: \"Fat:\" is not a number; between the values of an item and its "
         "description only further numbers may stand.\n" + spreadsheet},
        {"a file with a further comment saved from a spreadsheet, an item to a row", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { save_as_spreadsheet(d, "INPUT31.TXT", true); },
         "\nError: in the file INPUT31.TXT, item 1: the value \"32,Fat:\" is not a valid number.\n" + spreadsheet},
        // cells of a spreadsheet, and a decimal comma
        {"a file saved from a spreadsheet", beef_program, "beef-ps1", [](const ScratchDir& d) { save_as_cells(d, "INPUT02.TXT"); },
         "\nError: in the file INPUT02.TXT, item " + beef_item("INPUT02.TXT", "pp (lost, calved)") + " \"" +
             desc("beef-ps1", "INPUT02.TXT", "Share of cows lost (died or emergency slaughter), cows that calved") +
             "\": the value \"0.015,0.015,0.020,0.020,...\" is not a valid number.\n" + comma_line},
        {"a decimal comma", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_item(d.file("INPUT11.TXT"), "Reduction of the cows", "0,10"); },
         d11 + "item " + dairy_item("INPUT11.TXT", "crdys") + " \"" + desc("dairy-pure", "INPUT11.TXT", "Reduction") +
             "\": the value \"0,10\" is not a valid number.\n" + comma_line},
        {"a comma in a value of T.TXT", dairy_program, "beef-ps3",
         [&](const ScratchDir& d) {
             chain(d);
             replace(d, "T.TXT", "*/\n6\n", "*/\n6,\n");
         },
         "\nError: in the file T.TXT, value 1 (choice of calf daily gain or calf weight 1): the value \"6,\" is not a valid "
         "number.\n" + comma_line},
        // cells parted by semicolons, a comma in the text; and a spreadsheet of a locale with decimal commas
        {"a row of cells parted by semicolons, a comma in its text", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             replace(d, "INPUT03.TXT", "0.85\n\"Conception rate of heifers in the insemination period\" \"fraction\"",
                     "0.85;Conception rate of heifers, insemination period;fraction");
         },
         "\nError: in the file INPUT03.TXT, item 1: the value \"0.85;Conception\" is not a valid number.\n" +
             semicolons},
        {"a row of cells parted by semicolons, its number with a decimal comma", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             replace(d, "INPUT03.TXT", "0.85\n\"Conception rate of heifers in the insemination period\" \"fraction\"",
                     "0,85;Conception rate of heifers in the insemination period;fraction");
         },
         "\nError: in the file INPUT03.TXT, item 1: the value \"0,85;Conception\" is not a valid number.\n" +
             decimal_commas},
        {"a file saved from a spreadsheet with semicolons and decimal commas", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             save_as_spreadsheet(d, "INPUT03.TXT", true, ';');
             const std::string text = read_file(d.file("INPUT03.TXT"));
             const std::size_t body = text.find("*/");
             write_file(d.file("INPUT03.TXT"),
                        text.substr(0, body) + std::regex_replace(text.substr(body), std::regex("([0-9])\\.([0-9])"), "$1,$2"));
         },
         "\nError: in the file INPUT03.TXT, item 1: the value \"0,85;Conception\" is not a valid number.\n" +
             decimal_commas},
        // the smallest value the message gives is one the reader takes; the smallest normal number cut at six digits is not
        {"the smallest normal number cut at six digits", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT06.TXT"), "Birth weight of female", "1.17549e-38"); },
         b06 + "item " + beef_item("INPUT06.TXT", "bwf") + " \"Birth weight of female calves\": the value "
             "\"1.17549e-38\" is too small in magnitude for a single-precision number: a value other than 0 must be "
             "at least 1.1755e-38 in magnitude; write 0 where none is meant.\n"},
        // the leading comment runs on to the further comment's first /: the items of bought bulls
        // skipped in production system 1 take what follows, and a share the PDI density
        {"a leading comment not closed in front of a further comment", beef_program, "beef-ps1",
         [](const ScratchDir& d) { replace(d, "INPUT04.TXT", "bull performance test). */", "bull performance test)."); },
         "\nError: in the file INPUT04.TXT, item " + beef_item("INPUT04.TXT", "drys[10]") + " \"" +
             desc("beef-ps1", "INPUT04.TXT", "Protein digestible in the intestine (PDI), pasture") +
             "\": the value 95 is outside the allowed range 0 to 1.\n" + open_leading},
        {"a value too long with a no-break space", dairy_program, "dairy-pure",
         [&](const ScratchDir& d) { set_item(d.file("INPUT11.TXT"), "Reduction of the cows", "0.10\xC2\xA0" + zeros); },
         d11 + "item " + dairy_item("INPUT11.TXT", "crdys") + " \"" + desc("dairy-pure", "INPUT11.TXT", "Reduction") + "\": " +
             too_long("0.10<no-break space>" + std::string(18, '0')) + nbsp_line},
        // an item missing in front of a count or a whole number: the count reads the next item's value
        {"an item deleted in front of a count", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { replace(d, "INPUT11.TXT", "*/\n4\n\"Number of calving-difficulty classes in use (at most 6)\" \"classes\"\n", "*/\n"); },
         d11 + "item " + dairy_item("INPUT11.TXT", "dyscl") +
             " \"Length of pregnancy\": the value 280 is outside the allowed range 1 to 3.\n" + shift_line},
        {"an item deleted in front of a whole number", beef_program, "beef-ps1",
         [](const ScratchDir& d) { replace(d, "INPUT02.TXT", "*/\n4\n\"Number of calving-difficulty classes (1 to 6)\" \"classes\"\n", "*/\n"); },
         "\nError: in the file INPUT02.TXT, item " + beef_item("INPUT02.TXT", "dyscl") + " \"" +
             desc("beef-ps1", "INPUT02.TXT", "Share of cows lost (died or emergency slaughter), cows that calved") +
             "\": the value \"0.015\" is not a whole number as written; a whole number is needed here, written without a "
             "decimal point or an exponent.\n" + shift_line},
        {"an item deleted in front of a whole number, the next written 1.00", dairy_program, "dairy-pure",
         [](const ScratchDir& d) {
             replace(d, "INPUT11.TXT", "5\n\"Largest number of inseminations of a cow in one reproductive cycle (at most 8)\" \"inseminations\"\n", "");
         },
         d11 + "item " + dairy_item("INPUT11.TXT", "inmaxh") + " \"" + doses +
             "\": the value \"1.00\" is not a whole number as written; a whole number is needed here, written without a "
             "decimal point or an exponent (write 1).\n" + shift_line},
        // a trait choice that is neither trait of its pair: refused as read, before T.TXT takes it
        {"a trait choice outside its pair", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT34.TXT"), "Calf growth from birth", "27"); },
         "\nError: in the file INPUT34.TXT, item " + beef_item("INPUT34.TXT", "flag[1]") + " \"" +
             desc("beef-ps1", "INPUT34.TXT", "Calf growth from birth") + "\": the value 27 is neither 6 nor 26.\n"},
        {"a trait choice outside its pair", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_item(d.file("INPUT31.TXT"), "Fat: content", "36"); },
         "\nError: in the file INPUT31.TXT, item " + dairy_item("INPUT31.TXT", "flag[1]") + " \"" +
             desc("dairy-pure", "INPUT31.TXT", "Fat: content") + "\": the value 36 is neither 32 nor 33.\n"},
        {"a trait choice of another pair", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_item(d.file("INPUT31.TXT"), "Cow losses", "12"); },
         "\nError: in the file INPUT31.TXT, item " + dairy_item("INPUT31.TXT", "flag[3]") + " \"" +
             desc("dairy-pure", "INPUT31.TXT", "Cow losses") + "\": the value 12 is neither 11 nor 29.\n" + shift_line},
        // 50 sire classes leave the 10 dam classes no room in the gene-flow matrix: the sire classes are named
        {"sire age classes that leave the dam classes no room", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT26.TXT"), "Number of age classes of sires", "50"); },
         "\nError: in the file INPUT26.TXT, item " + beef_item("INPUT26.TXT", "acs") + " \"" +
             desc("beef-ps1", "INPUT26.TXT", "Number of age classes of sires") +
             "\": the value 50 leaves room for 8 dam classes at most, and item " + beef_item("INPUT26.TXT", "acd") + " \"" +
             desc("beef-ps1", "INPUT26.TXT", "Number of age classes of dams") +
             "\" is 10: the sire and dam age classes are 58 at most together.\n"},
        // a count one too many for the vectors it sizes: the count is named beside the vector short of values
        {"sire age classes one more than the genes given", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT26.TXT"), "Number of age classes of sires", "6"); },
         "\nError: in the file INPUT26.TXT, item " + beef_item("INPUT26.TXT", "PM[1][1..acs]") + " \"" +
             desc("beef-ps1", "INPUT26.TXT", "Genes of the youngest sire class from the sire") +
             "\": 6 values are needed, the item holds 5.\nThe number of values needed follows from item " +
             beef_item("INPUT26.TXT", "acs") + " \"" + desc("beef-ps1", "INPUT26.TXT", "Number of age classes of sires") +
             "\": where the item holds all of its values, that number may be wrong.\n"},
        {"dairy sire age classes one more than the genes given", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_item(d.file("INPUT27.TXT"), "Number of age classes of dairy sires", "7"); },
         "\nError: in the file INPUT27.TXT, item " + dairy_item("INPUT27.TXT", "PM: sires to sires") + " \"" +
             desc("dairy-pure", "INPUT27.TXT", "Genes of the youngest dairy sires from the dairy sires") +
             "\": 7 values are needed, the item holds 6.\nThe number of values needed follows from item " +
             dairy_item("INPUT27.TXT", "acsd") + " \"" + desc("dairy-pure", "INPUT27.TXT", "Number of age classes of dairy sires") +
             "\": where the item holds all of its values, that number may be wrong.\n"},
        // a results file in a folder that is not there
        {"a results folder that does not exist", beef_program, "beef-ps1", [](const ScratchDir&) {},
         "\nError: the results file nodir/out.txt cannot be created (the folder nodir does not exist).\n", "nodir/out.txt\n"},
        {"a results folder that does not exist", dairy_program, "dairy-pure", [](const ScratchDir&) {},
         "\nError: the results file nodir/out.txt cannot be created (the folder nodir does not exist).\n", "nodir/out.txt\n"},
        // KALMI for beef production system 3 where KALDU's run left no FROM1_3.TXT
        {"FROM1_3.TXT missing", dairy_program, "beef-ps3",
         [](const ScratchDir& d) {
             chain(d);
             fs::remove(d.file("FROM1_3.TXT"));
         },
         "\nError: the file FROM1_3.TXT cannot be opened for reading.\nFROM1_3.TXT is written by KALDU in production "
         "system 3 at the end of a complete run: run KALDU for production system 3 to its end first, in this same "
         "folder, and KALMI after it.\n"},
        // heifers that calve at 17 years with 10 cycles need 26 dam classes, more than the 20 the model holds:
        // 11 years (up to 11.5 years, 4197.5 days) or 4 cycles fit
        {"a number of dam classes that no accepted value fits", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_item(d.file("INPUT15.TXT"), "Daily gain of heifers from weaning", "0.05 0.85"); },
         "\n\n\nSomething is going wrong. The number of age classes for \ndairy dams is not correct. You should use the "
         "value 26 .\nCorrect the error in INPUT27.TXT and restart the program.\n\n\nIn INPUT27.TXT, item " +
             dairy_item("INPUT27.TXT", "acdd") + " \"" + desc("dairy-pure", "INPUT27.TXT", "Number of age classes of dairy dams") +
             "\" is 11; the heifers calve first at 6180.0 days of age, 17 years when rounded to whole years, and with 10 "
             "reproductive cycles the dairy dams would take 26 age classes, but the model holds at most 20, so no value of "
             "the item fits: the heifers must calve first at 11 years of age or younger when rounded to whole years (at "
             "most 4197.5 days), or the reproductive cycles, PARAD.TXT, option " +
             std::to_string(option_number("kalmi", "LL")) + " \"" + desc("dairy-pure", "PARAD.TXT", "Number of reproductive cycles") +
             "\", be at most 4. The age is set by INPUT15.TXT, item " + dairy_item("INPUT15.TXT", "bwf"),
         "results.txt\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.set);
        ScratchDir dir(c.set);
        c.change(dir);
        const auto before = snapshot(dir.path);
        const RunResult res = run_program(c.program, dir.path, c.answer);
        const std::string end = c.program == beef_program ? "\nThank you for using the program KALDU.\n" : "\n";
        if (c.message.empty()) {
            // the run is the set's own: status 0 and every file it writes as the set's own run writes it
            EXPECT_EQ(res.status, 0) << res.out;
            for (const auto& [file, text] : example_outputs(c.set))
                EXPECT_EQ(read_file(dir.file(file)), text) << file;
            continue;
        }
        EXPECT_EQ(res.status, 1) << res.out;
        EXPECT_TRUE(contains(res.out, c.whole ? c.message + end : c.message)) << res.out;
        if (c.answer == "results.txt\n")
            EXPECT_TRUE(contains(last_line(read_file(dir.file("results.txt"))),
                                 "The run stopped before its end: " + common::one_line(c.message)))
                << c.message;
        else
            EXPECT_EQ(snapshot(dir.path), before) << "nothing is written";
        EXPECT_FALSE(fs::exists(dir.file(c.program == beef_program ? "CHECK" : "CHECKD")));
    }
}
