// Both programs on copies of the example sets with one change each to the
// transfer files (T.TXT, FROM1_3.TXT, as the dairy set holds them or as KALDU
// has just written them), the gene-flow files (INPUT26.TXT, INPUT27.TXT), or
// inputs within their ranges whose economic weights leave the finite numbers. Every case stops with its message and status 1, changes no
// input, and leaves neither a report of weights nor a dump of the run's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "beef/beef_testutil.h"
#include "dairy/dairy_testutil.h"
#include "testutil.h"

using namespace testutil;
namespace fs = std::filesystem;

namespace {

// Runs a table of broken input sets through the two programs and checks how each run stops. A case
// names a program, an example set and a function that edits the set's files in a scratch
// directory; the test's loop prepares that directory, applies the edit, takes a snapshot, runs the
// program and compares the directory with the snapshot. The order matters: the snapshot must
// follow the edit, so that the edited files are the baseline. A case with beef_first has one more
// run before the edit, so that the edit lands on transfer files just written. Expected messages
// are fixed text, or are built from the edited files just before the run.
struct Case {
    const char* what;
    Program program;
    const char* set;
    // Must return void, because a gtest ASSERT inside it expands to a plain return. Such a return
    // leaves only the function, so the loop has to look for the failure itself.
    std::function<void(const ScratchDir&)> change;
    // Starts with a newline and has none at its end: the check on the console text adds the
    // closing one, and the check on the results file drops the leading one. Left empty where
    // message_in is given.
    std::string message; // the whole message line on the console
    // A list of what may appear, not of what must: a file outside it fails the case, while a
    // listed file that is absent is not noticed by that check. Entries that set a later member
    // must spell this one out again.
    std::vector<std::string> written = {"results.txt"}; // the files the run leaves besides its inputs
    // A beef set that KALDU runs first in the same directory (results "beef.txt"),
    // so that KALMI reads KALDU's transfer files in place of the dairy set's own.
    const char* beef_first = nullptr;
    // The message where it shows a value of the files the run reads: formed from
    // them as they stand when the run starts.
    std::function<std::string(const ScratchDir&)> message_in = nullptr;
};

// The line of FROM1_3.TXT that holds value n (the comment takes 7 lines).
int from_line(int n) { return 7 + n; }

// Value n of the FROM1_3.TXT of dir, as written there.
std::string from_value(const ScratchDir& dir, int n)
{
    std::istringstream in(read_file(dir.file("FROM1_3.TXT")));
    std::string line;
    // The count is tested before the read, so no line past the wanted one is taken. For n = 12 the
    // loop reads 19 lines and leaves the 19th in line.
    for (int k = 0; k < from_line(n) && std::getline(in, line); ++k) {
    }
    // The carriage return counts as trailing blank, so a file with DOS line ends gives the same
    // value as one without.
    const auto first = line.find_first_not_of(" \t"), last = line.find_last_not_of(" \t\r");
    // A blank line has no first character to start from and gives an empty string; without this
    // test substr would be called with npos and throw.
    return first == std::string::npos ? "" : line.substr(first, last - first + 1);
}

// Serves twice: as the anchor that ties a row of figures to its item when INPUT26.TXT is edited,
// since the label stands on the line below its values, and as the label quoted in the expected
// message. A changed label in the example set has to be changed here too.
const char* const gene_flow_item = "\"Genes of the youngest sire class from the sire classes of 1 to 5 years one year "
                                   "earlier\"";

} // namespace

// All cases share one test. A failed EXPECT lets the loop go on to the next checks and cases, but
// a failed ASSERT ends the test and leaves the remaining cases unrun.
TEST(TransferAndGeneFlowChecks, EveryReproductionStopsWithItsMessageAndLeavesTheInputsAlone)
{
    // Common start of the messages on value 3, ending just before the quoted value, so that a case
    // adds only the value as written in the file and the reason.
    const std::string rate = "\nError: in the file FROM1_3.TXT, value 3 (conception rate of heifers): the value ";
    // Entries are filled by position, and members left off the end keep their defaults. The value
    // numbers follow the layout of FROM1_3.TXT: system, cycle count, heifers' rate, one calving
    // figure per cycle, then 33 marginal values. With 8 cycles the marginal value of trait 12 is
    // value 3 + 8 + 12 = 23, and the last is value 44.
    const Case cases[] = {
        // FROM1_3.TXT
        {"heifers' conception rate -5", dairy_program, "dairy-beef3",
         [](const ScratchDir& d) { replace_in_file(d.file("FROM1_3.TXT"), "0.98199999", "-5"); },
         rate + "\"-5\" is outside the allowed range 0 to 1."},
        {"heifers' conception rate 1.5", dairy_program, "dairy-beef3",
         [](const ScratchDir& d) { replace_in_file(d.file("FROM1_3.TXT"), "0.98199999", "1.5"); },
         rate + "\"1.5\" is outside the allowed range 0 to 1."},
        {"heifers' conception rate 1e30", dairy_program, "dairy-beef3",
         [](const ScratchDir& d) { replace_in_file(d.file("FROM1_3.TXT"), "0.98199999", "1e30"); },
         rate + "\"1e30\" is outside the allowed range 0 to 1."},
        {"production system 2", dairy_program, "dairy-beef3",
         [](const ScratchDir& d) { set_line(d.file("FROM1_3.TXT"), from_line(1), "2"); },
         "\nError: in the file FROM1_3.TXT, value 1 (production system): the value \"2\" is not 3; the file must come "
         "from a run of KALDU for production system 3."},
        {"3 reproductive cycles", dairy_program, "dairy-beef3",
         [](const ScratchDir& d) { set_line(d.file("FROM1_3.TXT"), from_line(2), "3"); },
         "\nError: in the file FROM1_3.TXT, value 2 (number of reproductive cycles): the value \"3\" is outside the "
         "allowed range 4 to 20."},
        {"more cycles than cross-bred dam classes", dairy_program, "dairy-beef3",
         [](const ScratchDir& d) { set_line(d.file("FROM1_3.TXT"), from_line(2), "11"); },
         "\nError: in the file FROM1_3.TXT, value 2 (number of reproductive cycles): the value \"11\" is more than the "
         "10 age classes of cross-bred dams (acdc) in INPUT27.TXT."},
        {"negative calvings", dairy_program, "dairy-beef3",
         [](const ScratchDir& d) { set_line(d.file("FROM1_3.TXT"), from_line(5), "-0.16177241"); },
         "\nError: in the file FROM1_3.TXT, value 5 (calvings per cow in cycle 2): the value \"-0.16177241\" is below "
         "0."},
        {"a marginal value inf", dairy_program, "dairy-beef3",
         [](const ScratchDir& d) { set_line(d.file("FROM1_3.TXT"), from_line(3 + 8 + 12), "inf"); },
         "\nError: in the file FROM1_3.TXT, value 23 (marginal economic value of trait 12): the value \"inf\" is not a "
         "valid number."},
        // The cycle count of KALDU's file changed by hand: the values no longer
        // fit it, whether one is left over or one is missing.
        {"7 reproductive cycles in a file of 8", dairy_program, "dairy-beef3",
         [](const ScratchDir& d) { set_line(d.file("FROM1_3.TXT"), from_line(2), "7"); },
         "", {"results.txt"}, "beef-ps3",
         [](const ScratchDir& d) {
             // With 7 cycles the file should hold 3 + 7 + 33 = 43 values, but KALDU wrote 44 for
             // its 8 cycles. The last one is left over, and its text depends on KALDU's run, so it
             // is read from the file.
             return "\nError: the file FROM1_3.TXT holds more than the 43 values that its 7 reproductive cycles call "
                    "for: after value 43 (marginal economic value of trait 33) stands \"" + from_value(d, 44) + "\".";
         }},
        {"9 reproductive cycles in a file of 8", dairy_program, "dairy-beef3",
         [](const ScratchDir& d) { set_line(d.file("FROM1_3.TXT"), from_line(2), "9"); },
         "", {"results.txt"}, "beef-ps3",
         [](const ScratchDir& d) {
             // With 9 cycles the calvings take values 4 to 12, but value 12 of a file of 8 cycles
             // is the first marginal economic value. Being negative there, it is refused as a
             // calving figure before the lack of a 45th value can show.
             return "\nError: in the file FROM1_3.TXT, value 12 (calvings per cow in cycle 9): the value \"" +
                    from_value(d, 12) + "\" is below 0.";
         }},
        {"a word after the last marginal value", dairy_program, "dairy-beef3",
         [](const ScratchDir& d) { write_file(d.file("FROM1_3.TXT"), read_file(d.file("FROM1_3.TXT")) + "end\n"); },
         "\nError: the file FROM1_3.TXT holds more than the 44 values that its 8 reproductive cycles call for: "
         "after value 44 (marginal economic value of trait 33) stands \"end\"."},
        // control characters of a transfer file are shown as "?"
        {"a DOS end mark after the last value of T.TXT", dairy_program, "dairy-beef3",
         [](const ScratchDir& d) { write_file(d.file("T.TXT"), read_file(d.file("T.TXT")) + "\x1a"); },
         "\nError: the file T.TXT holds more than the 8 values it needs: after value 8 (status of residual feed "
         "intake of cows) stands \"?\"."},
        {"an escape inside a value of FROM1_3.TXT", dairy_program, "dairy-beef3",
         [](const ScratchDir& d) { set_line(d.file("FROM1_3.TXT"), from_line(3), "0.98\x1b[2J\x1a"); },
         rate + "\"0.98?[2J?\" is not a valid number."},
        // T.TXT
        {"a ninth value", dairy_program, "dairy-beef3",
         [](const ScratchDir& d) { write_file(d.file("T.TXT"), read_file(d.file("T.TXT")) + "  2\n\n"); },
         "\nError: the file T.TXT holds more than the 8 values it needs: after value 8 (status of residual feed "
         "intake of cows) stands \"2\"."},
        {"a trait choice of 5", dairy_program, "dairy-beef3",
         [](const ScratchDir& d) { set_line(d.file("T.TXT"), 5, "5"); },
         "\nError: in the file T.TXT, value 1 (choice of calf daily gain or calf weight 1): the value \"5\" is neither "
         "6 nor 26."},
        {"a trait choice of the other pair", dairy_program, "dairy-beef3",
         [](const ScratchDir& d) { set_line(d.file("T.TXT"), 8, "12"); },
         "\nError: in the file T.TXT, value 4 (choice of cow losses and culling or productive life): the value \"12\" "
         "is neither 11 nor 29."},
        {"a status of 3", dairy_program, "dairy-beef3", [](const ScratchDir& d) { set_line(d.file("T.TXT"), 12, "3"); },
         "\nError: in the file T.TXT, value 8 (status of residual feed intake of cows): the value \"3\" is outside the "
         "allowed range 1 to 2."},
        // the gene-flow files
        {"a proportion of genes 2147483648", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             // The label is part of the search text, so the same row of figures above another
             // label would not match. The new value is 2 to the power 31, one more than a 32-bit
             // signed integer holds; the message shows it to six significant digits.
             replace_in_file(d.file("INPUT26.TXT"), std::string("0.00 0.15 0.15 0.12 0.08\n") + gene_flow_item,
                     std::string("0.00 0.15 2147483648 0.12 0.08\n") + gene_flow_item);
         },
         "\nError: in the file INPUT26.TXT, item " + beef_item("INPUT26.TXT", "PM[1][1..acs]") + " " + std::string(gene_flow_item) +
             ": value 3 of the item is 2.14748e+09, outside the allowed range 0 to 1."},
        {"a proportion of genes 1e30", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             replace_in_file(d.file("INPUT26.TXT"), std::string("0.00 0.15 0.15 0.12 0.08\n") + gene_flow_item,
                     std::string("0.00 0.15 1e30 0.12 0.08\n") + gene_flow_item);
         },
         "\nError: in the file INPUT26.TXT, item " + beef_item("INPUT26.TXT", "PM[1][1..acs]") + " " + std::string(gene_flow_item) +
             ": value 3 of the item is 1e+30, outside the allowed range 0 to 1."},
        {"a negative proportion of genes to the dams", beef_program, "beef-ps2",
         [](const ScratchDir& d) {
             std::string t = read_file(d.file("INPUT26.TXT"));
             auto at = t.find("\"Genes of the youngest dam class from the sire classes");
             ASSERT_NE(at, std::string::npos);
             // at is the label's opening quote and at - 1 the newline before it. Searching back
             // from at - 2 skips that newline and finds the one before the row of values, so begin
             // is the row's first character. If the row opened the file, npos + 1 would give 0,
             // which is also right.
             auto begin = t.rfind('\n', at - 2) + 1;
             // Overwrites exactly four characters, the width of a first figure such as 0.00, so
             // the rest of the row keeps its place. A first figure of another width in the example
             // set would break this edit.
             t.replace(begin, 4, "-0.1");
             write_file(d.file("INPUT26.TXT"), t);
         },
         "\nError: in the file INPUT26.TXT, item " + beef_item("INPUT26.TXT", "PM[acs+1][1..acs]") + " \"Genes of the youngest dam class from the sire classes of 1 to 5 "
         "years one year earlier\": value 1 of the item is -0.1, outside the allowed range 0 to 1."},
        {"dairy proportions of genes that sum to 0.5 with one below 0", dairy_program, "dairy-pure",
         [](const ScratchDir& d) {
             // Both rows sum to 0.50: 0.20 + 0.15 and 0.70 - 0.35 are each 0.35. A check of the
             // sum alone would therefore let the new row pass; only a check of the single values
             // finds the -0.35.
             replace_in_file(d.file("INPUT27.TXT"), "0.00 0.20 0.15 0.08 0.05 0.02", "0.00 0.70 -0.35 0.08 0.05 0.02");
         },
         "\nError: in the file INPUT27.TXT, item " + dairy_item("INPUT27.TXT", "PM: sires to sires") + " \"Genes of the youngest dairy sires from the dairy sires of 1 to 6 "
         "years one year earlier\": value 3 of the item is -0.35, outside the allowed range 0 to 1."},
        // a negative investment period, refused alike by both programs
        {"a beef investment period of -5 years", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT26.TXT"), "Investment period", "-5"); },
         "\nError: in the file INPUT26.TXT, item " + beef_item("INPUT26.TXT", "l_inv") + " \"Investment period\": the value -5 is outside the allowed range 0 "
         "to 1000."},
        {"a dairy investment period of -5 years", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_item(d.file("INPUT27.TXT"), "Investment period", "-5"); },
         "\nError: in the file INPUT27.TXT, item " + dairy_item("INPUT27.TXT", "l_inv") + " \"Investment period\": the value -5 is outside the allowed range 0 "
         "to 1000."},
        {"a beef investment period of -0.5 years", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT26.TXT"), "Investment period", "-0.5"); },
         "\nError: in the file INPUT26.TXT, item " + beef_item("INPUT26.TXT", "l_inv") + " \"Investment period\": the value -0.5 is outside the allowed range "
         "0 to 1000."},
        {"a dairy investment period of -0.5 years", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_item(d.file("INPUT27.TXT"), "Investment period", "-0.5"); },
         "\nError: in the file INPUT27.TXT, item " + dairy_item("INPUT27.TXT", "l_inv") + " \"Investment period\": the value -0.5 is outside the allowed range "
         "0 to 1000."},
        // inputs within their ranges whose weights are not finite
        {"genes of the youngest sires that grow for 1000 years", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             // Each proportion is within 0 to 1, but together they make 5, so the genes passed on
             // grow from year to year instead of levelling out.
             replace_in_file(d.file("INPUT26.TXT"), std::string("0.00 0.15 0.15 0.12 0.08\n") + gene_flow_item,
                     std::string("1 1 1 1 1\n") + gene_flow_item);
             // 1000 is the upper end of the allowed range, which gives the growth the longest time
             // to overflow while the input is still accepted. The label keeps the edit from
             // hitting another 20 in the file.
             replace_in_file(d.file("INPUT26.TXT"), "20\n\"Investment period\"", "1000\n\"Investment period\"");
         },
         "\nError: ew_d[1] is -inf, not a finite number; the economic values and weights cannot be reported. Check "
         "the input parameters."},
        {"a dairy genetic standard deviation of 3e38", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_line(d.file("INPUT32.TXT"), 9, "3e38 8"); },
         "\nError: ewst_d[1] is -inf, not a finite number; the economic values and weights cannot be reported. Check "
         "the input parameters.",
         {"results.txt", "CHECKDhelp"}}, // the dump of the base run, written before the machine
        // a profitability beyond single precision, from a labour cost out of all proportion
        {"a beef labour cost of 1e37", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT03.TXT"), "Cost of labour", "1e37"); },
         "\nError: profitab of the base run is -inf, not a finite number; check the input parameters."},
        {"a dairy labour cost of 3e37", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_item(d.file("INPUT11.TXT"), "Cost of labour", "3e37"); },
         "\nError: profitab of the base run is -inf, not a finite number; check the input parameters."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new directory for each case keeps one edit from reaching the next. With beef_first it
        // starts from the beef set, because KALDU has to run there before the dairy files are
        // added.
        ScratchDir dir(c.beef_first ? c.beef_first : c.set);
        if (c.beef_first) {
            // The results go to a name other than results.txt, so that the later checks on
            // results.txt see only what KALMI wrote. beef.txt then belongs to the snapshot and
            // must stay unchanged as well.
            RunResult beef = run_kaldu(dir.path, "beef.txt\n");
            ASSERT_EQ(beef.status, 0) << beef.out;
            for (const auto& e : fs::directory_iterator(example_dir(c.set))) {
                const std::string name = e.path().filename().string();
                // Copying these two would put the dairy set's own transfer files in place of
                // KALDU's. fs::copy without options throws if the target exists, so a name used by
                // both sets would show up as an error rather than be replaced silently.
                if (name != "T.TXT" && name != "FROM1_3.TXT")
                    fs::copy(e.path(), fs::path(dir.path) / name);
            }
        }
        c.change(dir);
        // Stops here if the edit failed, since the program would otherwise run on unedited files
        // and report misleading failures.
        if (HasFatalFailure())
            return;
        const std::string message = c.message_in ? c.message_in(dir) : c.message;
        const auto before = snapshot(dir.path);
        RunResult res = run_program(c.program, dir.path, "results.txt\n");
        EXPECT_EQ(res.status, 1) << res.out;
        // With its leading newline and the one added here, the message must fill a whole line;
        // extra text before or after it fails the check.
        EXPECT_TRUE(contains(res.out, message + "\n")) << res.out;
        auto after = snapshot(dir.path);
        for (const auto& [name, text] : before) {
            // Has to be an ASSERT: the operator[] below would insert an empty entry for a missing
            // file.
            ASSERT_TRUE(after.count(name)) << name;
            EXPECT_EQ(after[name], text) << name;
        }
        for (const auto& [name, text] : after)
            EXPECT_TRUE(before.count(name) || std::find(c.written.begin(), c.written.end(), name) != c.written.end())
                << name;
        // The results file ends with the stop's message (and a line on what may have
        // caused it); before it, no number that is not finite.
        std::string results = after["results.txt"];
        // Trailing newlines are removed first, or the search for the start of the last line would
        // find the end of the text instead.
        while (!results.empty() && results.back() == '\n')
            results.pop_back();
        // If the text has only one line, rfind gives npos and adding 1 wraps to 0, so that line is
        // taken as the last.
        const std::size_t cut = results.rfind('\n') + 1;
        // rfind with position 0 tries only the start of the line, which makes this a prefix test:
        // more text may follow the message on that line.
        EXPECT_EQ(results.substr(cut).rfind("The run stopped before its end: " + message.substr(1), 0), 0u)
            << results.substr(cut);
        // Letters on either side rule a match out, so a word such as "information" is passed over
        // while "-inf" or "NaN" standing alone is found. Static, so the pattern is compiled once
        // for all cases.
        static const std::regex not_finite("(^|[^A-Za-z])-?(inf|nan)([^A-Za-z]|$)", std::regex::icase);
        // The last line is left out because the message itself may hold such a number, as in
        // "ew_d[1] is -inf".
        EXPECT_FALSE(std::regex_search(results.substr(0, cut), not_finite));
    }
}
