// The messages that say what to mend, as a user meets them: an example set with
// one input changed, run end to end. Each keeps the program's own text as it
// stands and adds, on a line of its own after it, the values read and what they
// must be; the console shows both, and the results file ends with both in one line.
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

// The text for production systems 1 and 2, where four shares must sum to 1. System 3 has only the
// first two of them, all from INPUT03.TXT, and so a text of its own in its case below. Line breaks
// and spaces are part of what is compared.
const char* const female_uses_ps12 = "\n\n\nSomething is going wrong.\n"
                                     "The sum of the following input parameters from the files \n"
                                     "  INPUT03.TXT and INPUT13.TXT must be equal to 1:\n"
                                     "- Female calves sold expressed as proportion of surplus female calves\n"
                                     "- Proportion of surplus female calves for fattening\n"
                                     "- Pregnant heifers sold expressed as proportion of surplus female calves\n"
                                     "- Breeding heifers sold before mating expressed as proportion of surplus\n"
                                     "  female calves\n"
                                     "Correct these input parameters in input files INPUT03.TXT\n"
                                     "  and/or INPUT13.TXT and restart the program.\n\n";

// The example sets of program p as a message names them: "a, b and c".
std::string set_names(Program p)
{
    const std::vector<std::string> sets = example_sets(p);
    std::string names;
    // The test for the first name comes before the one for the last, so a single set gives its
    // bare name with no "and" before it; two give "a and b".
    for (std::size_t k = 0; k < sets.size(); ++k)
        names += (k == 0 ? "" : k + 1 == sets.size() ? " and " : ", ") + sets[k];
    return names;
}

// The text of the dam-class check that asks for the value fits.
std::string dam_classes(int fits)
{
    // The number is the one the model works out from the age at first calving and the cycles, not
    // the one read from the file. The space before the full stop belongs to the program's text.
    return "\n\n\nSomething is going wrong. The number of age classes for \ndairy dams is not correct. You should "
           "use the value " +
           std::to_string(fits) + " .\nCorrect the error in INPUT27.TXT and restart the program.\n\n\n";
}

// "FILE, item N \"description\"": an item of a dairy example file, its number from the file's table.
std::string dairy_ref(const char* file, const char* name, const char* description)
{
    // The description has to be written as in the example file, since the message quotes it from
    // there; only the item's number is looked up.
    return std::string(file) + ", item " + dairy_item(file, name) + " \"" + description + "\"";
}

// "item N" of the beef file's item called name, its number from the file's table.
std::string in03(const char* name) { return "item " + beef_item("INPUT03.TXT", name); }
// The same for INPUT13.TXT, which the checks of systems 1 and 2 read together with INPUT03.TXT.
std::string in13(const char* name) { return "item " + beef_item("INPUT13.TXT", name); }
// "option N" of an option of PARA.TXT or PARAD.TXT, N from the program's option table.
std::string beef_opt(const char* name) { return "option " + std::to_string(beef_option(name)); }
// The option numbers of the two programs are separate, so an option of PARAD.TXT must be asked for
// here and not with beef_opt.
std::string dairy_opt(const char* name) { return "option " + std::to_string(dairy_option(name)); }

// The descriptions of INPUT03.TXT and INPUT13.TXT in the beef example sets.
std::string exfc()
{
    // The reference alone, in closed brackets: each case writes the value before it, 0.5 or 0.4,
    // as it depends on the change made.
    return "(INPUT03.TXT, " + in03("exfc") +
           " \"Female calves sold at weaning, as a proportion of the surplus female calves\")";
}
// The bracket is left open on purpose. A caller closes it at once, or first adds that the share
// counts as 0 because there is no fattening.
std::string pff() { return "(INPUT03.TXT, " + in03("pff") + " \"Proportion of surplus female calves fattened\""; }
std::string heifers()
{
    // This one carries its values, 0.1 and 0.1 as the example sets give them, so it fits only
    // cases that leave both items of INPUT13.TXT and their descriptions alone.
    return "0.1 (INPUT13.TXT, " + in13("phs") + " \"Pregnant heifers sold\") and 0.1 (INPUT13.TXT, " + in13("nphs") +
           " \"Breeding heifers sold before mating\")";
}
std::string exmc()
{
    // As exfc, without the value: the cases put 0.3 or 0.4 before it, depending on the set.
    return "(INPUT03.TXT, " + in03("exmc") +
           " \"Male calves sold at weaning, as a proportion of the weaned male calves\")";
}

// A description of 100 characters that begins with head.
std::string long_text(const std::string& head)
{
    const std::string words = head + " heifers, as a proportion of the surplus female calves of the herd";
    // The fixed words are 66 characters, so "Fattened" with its 8 makes 74 and gets 26 full stops.
    // head may have at most 34 characters: with more, the unsigned difference would wrap round and
    // the padding would throw.
    return words + std::string(100 - words.size(), '.');
}

} // namespace

// Each case changes an example set so that one particular check stops the run, then looks for the
// old text and the added line as one piece on the console, and for both again at the end of the
// results file.
TEST(Messages, EachStopSaysWhatToMendOnALineAfterItsOwnText)
{
    struct Case {
        // For the trace of a failure only. Two names occur twice, once for each program, so the
        // program has to be told from the message.
        const char* name;
        Program program;
        const char* set;
        std::function<void(const ScratchDir&)> change;
        // Compared to the letter, odd wording and line breaks included: the added line must not
        // have altered the text that was there before it.
        std::string text;  // the program's own text, as before
        // Ends with a line feed, which the comparison with the results file takes off again, and
        // holds no other, so it can be compared there as it stands.
        std::string added; // the line after it
        // False where the run stops before it makes the file; the loop then checks that there is
        // none.
        bool results = true; // the run has made its results file
    };
    // The values expected are the numbers as the program read them, not the text of the file: 0.50
    // written into a file comes back as 0.5, and 0.00 0.20 as 0 0.2. Where a message gives a sum,
    // the comment before the case shows how it comes about from the changed value and those left
    // as they are in the set.
    const Case cases[] = {
        {"cycles outside 4 to 20", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_option(d.file("PARA.TXT"), beef_option("LL"), "21"); },
         "\nSomething is going wrong.\nThe number of lactions (reproductive cycles) is not in the range\n"
         "it should be. Correct the value in PARA.TXT and restart the program.\n\n",
         "In the file PARA.TXT, " + beef_opt("LL") + " \"Number of reproductive cycles (4 to 20)\" is 21; allowed are 4 to 20.\n"},
        // 0.5 + 0.4 + 0.1 + 0.1 = 1.1
        {"uses of the surplus female calves", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT03.TXT"), "Female calves sold at weaning", "0.50"); },
         female_uses_ps12,
         "The values read are 0.5 " + exfc() + ", 0.4 " + pff() + "), " + heifers() + "; their sum is 1.1.\n"},
        // descriptions of 100 characters, the most a message shows of one: the whole
        // line still ends the results file
        {"uses of the surplus female calves, long descriptions", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             // The sum is 1.1 again, so the same check stops the run. Three of the four
             // descriptions are then lengthened, which makes this the longest line of the table
             // for that check.
             set_item(d.file("INPUT03.TXT"), "Female calves sold at weaning", "0.50");
             replace_in_file(d.file("INPUT03.TXT"), "\"Proportion of surplus female calves fattened\"",
                             "\"" + long_text("Fattened") + "\"");
             // The replaced text includes its quotation marks, so only the description changes,
             // and the values before it stay 0.1 and 0.1.
             replace_in_file(d.file("INPUT13.TXT"), "\"Pregnant heifers sold\"", "\"" + long_text("Pregnant") + "\"");
             replace_in_file(d.file("INPUT13.TXT"), "\"Breeding heifers sold before mating\"",
                             "\"" + long_text("Breeding") + "\"");
         },
         female_uses_ps12,
         "The values read are 0.5 " + exfc() + ", 0.4 (INPUT03.TXT, " + in03("pff") + " \"" + long_text("Fattened") +
             "\"), 0.1 (INPUT13.TXT, " + in13("phs") + " \"" + long_text("Pregnant") + "\") and 0.1 (INPUT13.TXT, " +
             in13("nphs") + " \"" + long_text("Breeding") + "\"); their sum is 1.1.\n"},
        // without fattening the share fattened, 0.4 as read, counts as 0: 0.4 + 0 + 0.1 + 0.1 = 0.6
        {"uses of the surplus female calves without fattening", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             // Without fattening two checks apply, and the one on the male calves comes first, as
             // the case further down shows that changes this option alone.
             set_option(d.file("PARA.TXT"), beef_option("feedlot"), "0");
             // 0.80 sold and the 0.2 performance tested make 1, so the check on the male calves
             // passes and the run gets as far as the one on the females. With the 0.3 of the set
             // it would stop at the males, with a sum of 0.5.
             set_item(d.file("INPUT03.TXT"), "Male calves sold at weaning", "0.80");
         },
         female_uses_ps12,
         "The values read are 0.4 " + exfc() + ", 0.4 " + pff() +
             ", counted as 0 as there is no fattening (PARA.TXT, " + beef_opt("feedlot") + ")), " + heifers() +
             "; their sum is 0.6.\n"},
        // 0.5 + 0.4 = 0.9
        {"uses of the surplus female calves in system 3", beef_program, "beef-ps3",
         [](const ScratchDir& d) { set_item(d.file("INPUT03.TXT"), "Female calves sold at weaning", "0.50"); },
         "\n\n\nSomething is going wrong.\nThe sum of the following input parameters from the file \n"
         "  INPUT03.TXT must be equal to 1:\n"
         "- Female calves sold expressed as proportion of surplus female calves\n"
         "- Proportion of surplus female calves for fattening\n"
         "Correct these input parameters in input file INPUT03.TXT\n  and restart the program.\n\n",
         "The values read are 0.5 " + exfc() + " and 0.4 " + pff() + "); their sum is 0.9.\n"},
        // 0.3 + 0.2 = 0.5
        {"male calves sold and tested without fattening", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_option(d.file("PARA.TXT"), beef_option("feedlot"), "0"); },
         "\nSomething is going wrong.\n"
         "If there is no fattening at all or no fattening of bulls and castrates\n"
         "  the sum of Male calves sold at weaning expressed as proportion of\n"
         "  male weaned calves and the Proportion of weaned male calves which\n"
         "  are performance tested must be 1. Correct these values in \n"
         "  INPUT03.TXT and restart the program.\n\n",
         "The values read are 0.3 " + exmc() +
             " and 0.2 (INPUT03.TXT, " + in03("mtest") +
             " \"Proportion of the weaned male calves that are performance tested (read in production system 1 "
             "only)\"); their sum is 0.5.\n"},
        {"male calves sold without fattening in system 2", beef_program, "beef-ps2",
         [](const ScratchDir& d) { set_option(d.file("PARA.TXT"), beef_option("feedlot"), "0"); },
         "\nSomething is going wrong.\n"
         "If there is no fattening at all or no fattening of bulls and castrates\n"
         "  in Production Systems 2 or 3, then the Proportion of male calves\n  sold must be 1.\n"
         "  Correct this value in INPUT03.TXT and restart the program.\n\n",
         "The value read is 0.4 " + exmc() + ".\n"},
        // 0 + 0.2 + 0.15 + 0.08 + 0.05 + 0.01 = 0.49
        {"gene-flow path", dairy_program, "dairy-pure",
         [](const ScratchDir& d) {
             // The last share goes from 0.02 to 0.01, which takes the sum from the 0.5 the check
             // asks for to 0.49. The number of values stays the same, so the file is still read to
             // its end.
             replace_in_file(d.file("INPUT27.TXT"), "0.00 0.20 0.15 0.08 0.05 0.02", "0.00 0.20 0.15 0.08 0.05 0.01");
         },
         "\n\n\nSomething is going wrong. The proportions of genes for the path\nsires to sires do not sum to 0.5.\n"
         "Correct the error in INPUT27.TXT and restart the program.\n\n\n",
         "The values read in INPUT27.TXT, item " + dairy_item("INPUT27.TXT", "PM: sires to sires") + " \"Genes of the youngest dairy sires from the dairy sires of 1 to 6 "
         "years one year earlier\" are 0 0.2 0.15 0.08 0.05 0.01; their sum is 0.49.\n"},
        {"daily table of mastitis", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { replace_in_file(d.file("INPUT30.TXT"), "\n  5 0.0190", "\n  6 0.0190"); },
         "\nYour input parameters in INPUT30.TXT are not correct. Correct this file\nand restart the program.\n",
         "Row 5 of the daily table (line 11 of the file) begins with the day 6; the rows number the days 1 to 400 in "
         "order, so this row must begin with 5.\n"},
        {"daily table of claw disorders", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { replace_in_file(d.file("INPUT38.TXT"), "\n  4 0.0031", "\n  3 0.0031"); },
         "\nYour input parameters in INPUT38.TXT are not correct. Correct this file\nand restart the program.\n",
         "Row 4 of the daily table (line 10 of the file) begins with the day 3; the rows number the days 1 to 400 in "
         "order, so this row must begin with 4.\n"},
        // the item before the cut lost its unit: the file ends in the middle of the item after it
        {"file that ends early", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             // The cut falls right before the opening quotation mark of a description: the numbers
             // of that item are still there, its description is not, and so the item counts as
             // incomplete. If the description were ever reworded, find would give npos, the file
             // would stay whole and the case would fail on the status.
             const std::string t = read_file(d.file("INPUT02.TXT"));
             write_file(d.file("INPUT02.TXT"), t.substr(0, t.find("\"Share of cows lost")));
         },
         "\nError: the file INPUT02.TXT ends before item " + beef_item("INPUT02.TXT", "pp (lost, calved)") +
             " is complete.\n",
         "An item may be missing earlier in the file: every item after it is then read one place early.\n"},
        {"file that ends early", dairy_program, "dairy-pure",
         [](const ScratchDir& d) {
             // The same cut in a dairy file, to show that both programs give the number of the
             // incomplete item and the same hint.
             const std::string t = read_file(d.file("INPUT07.TXT"));
             write_file(d.file("INPUT07.TXT"), t.substr(0, t.find("\"Cows culled for low milk yield")));
         },
         "\nError: the file INPUT07.TXT ends before item " + dairy_item("INPUT07.TXT", "culvol") + " is complete.\n",
         "An item may be missing earlier in the file: every item after it is then read one place early.\n"},
        // twelve cycles of cows calving first at 723.7 days, 2 whole years: 2 + 12 - 1 classes,
        // whether the file gives fewer classes than cycles or as many
        {"dam age classes below the cycles", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_option(d.file("PARAD.TXT"), dairy_option("LL"), "12"); }, dam_classes(13),
         "In INPUT27.TXT, item " + dairy_item("INPUT27.TXT", "acdd") + " \"Number of age classes of dairy dams\" is 11; the heifers calve first at 723.7 "
         "days of age, 2 years when rounded to whole years, and with 12 reproductive cycles the dairy dams take 2 + "
         "12 - 1 = 13 age classes.\n"},
        {"dam age classes as many as the cycles", dairy_program, "dairy-pure",
         [](const ScratchDir& d) {
             // With twelve cycles, 2 + 12 - 1 = 13 classes are needed. The file now gives 12, as
             // many as the cycles, which could pass for right, and it must be refused just as the
             // 11 of the case before.
             set_option(d.file("PARAD.TXT"), dairy_option("LL"), "12");
             // The number of classes also sets how many values the path from the dams holds, so a
             // twelfth value has to be added below. It is 0.00, which keeps that path's sum at
             // 0.5; without it the reading would go wrong before the check of the classes is
             // reached.
             set_item(d.file("INPUT27.TXT"), "Number of age classes of dairy dams", "12");
             // the path from the dams holds one value per class
             replace_in_file(d.file("INPUT27.TXT"), "0.00 0.06 0.12 0.12 0.09 0.06 0.03 0.02 0.00 0.00 0.00",
                  "0.00 0.06 0.12 0.12 0.09 0.06 0.03 0.02 0.00 0.00 0.00 0.00");
         },
         dam_classes(13),
         "In INPUT27.TXT, item " + dairy_item("INPUT27.TXT", "acdd") + " \"Number of age classes of dairy dams\" is 12; the heifers calve first at 723.7 "
         "days of age, 2 years when rounded to whole years, and with 12 reproductive cycles the dairy dams take 2 + "
         "12 - 1 = 13 age classes.\n"},
        // A slower rearing gain puts the base run's first calving 6.98 days before
        // 2.5 years; the pass of the mature weight at +1 % (680 to 686.8 kg) raises the
        // weight at first mating by 1 %, 3.8 kg, and so the age by 3.8 / 0.5334 = 7.12
        // days, over the half year: 12 classes there, 11 in the base run.
        {"dam age classes in a pass of the mature weight", dairy_program, "dairy-pure",
         [](const ScratchDir& d) {
             // In years of 365 days the base run's 905.52 days are 2.48, rounded to 2, and the
             // 912.64 days of the pass are 2.5004, rounded to 3. With ten cycles that makes 2 + 10
             // - 1 = 11 classes in the base run and 3 + 10 - 1 = 12 in the pass. The gain has to
             // be this exact: the case works only while the base age lies less than 7.12 days
             // before the half year. The second value is for the cross-bred heifers.
             set_item(d.file("INPUT15.TXT"), "Daily gain of heifers from weaning to first mating", "0.5334 0.85");
         },
         dam_classes(12),
         "This stop comes in a pass of trait 4, not in the base run: the pass moves INPUT11.TXT, item " +
             dairy_item("INPUT11.TXT", "mcwd") +
             " \"Mature weight of the dairy cows\" from 680 to 686.8, and with it the heifers' age at first calving "
             "from 905.52 days in the base run to 912.64 days, over the half year at 912.5 days (2.5 years). The "
             "value 11 of " +
             dairy_ref("INPUT27.TXT", "acdd", "Number of age classes of dairy dams") +
             ", is the one that fits: the base run takes it. The age at first calving sits 6.98 days from a half "
             "year and the pass moves it by 7.12 days, so no number of classes fits every pass; an age at first "
             "calving more days from the half year lets the herd run. The age is set by " +
             dairy_ref("INPUT15.TXT", "bwf", "Birth weight of female calves (pure-bred, cross-bred)") + "; " +
             dairy_ref("INPUT15.TXT", "agew", "Age of calves at weaning (pure-bred, cross-bred)") + "; " +
             dairy_ref("INPUT15.TXT", "adgcf", "Daily gain of female calves up to weaning (pure-bred, cross-bred)") +
             "; " + dairy_ref("INPUT15.TXT", "whmat1", "Weight of heifers at first mating (pure-bred, cross-bred)") +
             "; " +
             dairy_ref("INPUT15.TXT", "adghm",
                       "Daily gain of heifers from weaning to first mating (pure-bred, cross-bred)") +
             "; " + dairy_ref("INPUT07.TXT", "crinh", "Conception rate of heifers, by insemination") + "; " +
             dairy_ref("INPUT11.TXT", "inmaxh", "Largest number of inseminations of a heifer (at most 8)") + "; " +
             dairy_ref("INPUT11.TXT", "inint", "Interval between two inseminations") + " and " +
             dairy_ref("INPUT11.TXT", "lgpre", "Length of pregnancy") + ".\n"},
        // the share fattened as read, 0.4, then what the model made of it: 0.4 + 0 + 0.1 + 0.1
        {"uses of the surplus female calves without fattening in system 2", beef_program, "beef-ps2",
         [](const ScratchDir& d) {
             // As in system 1, this makes the share of females fattened count as 0, while the
             // message must still show the 0.4 that was read.
             set_option(d.file("PARA.TXT"), beef_option("feedlot"), "0");
             // In system 2 no tested males are added, so the share sold must itself be 1 to pass
             // the check on the male calves, which comes first. With the 0.4 of the set the run
             // would stop there, as in the system 2 case above.
             set_item(d.file("INPUT03.TXT"), "Male calves sold at weaning", "1");
         },
         female_uses_ps12,
         "The values read are 0.4 " + exfc() + ", 0.4 " + pff() +
             ", counted as 0 as there is no fattening (PARA.TXT, " + beef_opt("feedlot") + ")), " + heifers() +
             "; their sum is 0.6.\n"},
        // KALMI for beef production system 3 in a folder where KALDU has not run
        {"trait choice of the beef system missing", dairy_program, "dairy-beef3",
         [](const ScratchDir& d) { fs::remove(d.file("T.TXT")); },
         "\nError: the file T.TXT cannot be opened for reading.\n",
         "T.TXT is written by KALDU in production system 3: run KALDU for production system 3 first, in this same "
         "folder, and KALMI after it.\n"},
        {"one standard deviation per trait with heifers for beef system 3", dairy_program, "dairy-beef3",
         [](const ScratchDir& d) { set_option(d.file("PARAD.TXT"), dairy_option("gstd"), "3"); },
         "\nSomething is going wrong with your parameters in PARAD.TXT.\n"
         "The option for Genetic standard deviation of the traits is in \n"
         "contradiction with other parameter values in  PARAD.TXT.\nYou can only use values 1 or 2.\n"
         "Correct the error and restart the program.\n\n",
         "In the file PARAD.TXT, " + dairy_opt("gstd") +
             " \"Genetic standard deviations (1 none, 2 direct and maternal, 3 one per trait)\" is 3, one genetic "
             "standard deviation per trait; with " + dairy_opt("cb") +
             " \"Cross-breeding with beef sires (0 no, 1 yes)\" 1 (cross-breeding) and " + dairy_opt("utifemcr") +
             " \"Use of cross-bred female calves (1 sold as calves, 2 "
         "fattened, 3 heifers for beef production syst...\" 3 (the cross-bred female calves go to beef production "
         "system 3) it must be 1 or 2.\n"},
        // started where no input set is: no results file is made
        {"folder without an input set", beef_program, "", [](const ScratchDir&) {},
         "\nError: the file TEXT_OUT.TXT cannot be opened for reading.\n",
         "This folder holds no input set of KALDU (PARA.TXT, TEXT_OUT.TXT and the INPUT files). Start KALDU in a "
         "folder that holds one: the example sets " + set_names(beef_program) + " are in the folder examples of the "
         "program's sources; copy one into a folder of your own and start KALDU there.\n",
         false},
        {"folder without an input set", dairy_program, "", [](const ScratchDir&) {},
         "\nError: the file TEXTD_OUT.TXT cannot be opened for reading.\n",
         "This folder holds no input set of KALMI (PARAD.TXT, TEXTD_OUT.TXT and the INPUT files). Start KALMI in a "
         "folder that holds one: the example sets " + set_names(dairy_program) + " are in the folder "
         "examples of the program's sources; copy one into a folder of your own and start KALMI there.\n",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder of its own for each case, so the dumps and results looked for below can only
        // come from this run.
        ScratchDir dir(c.set);
        c.change(dir);
        const RunResult res = run_program(c.program, dir.path, "results.txt\n");
        EXPECT_EQ(res.status, 1) << res.out;
        // The closing: KALDU's closing lines, KALMI's one newline at the end.
        const std::string message = c.text + c.added;
        // The beef program says its closing lines even after a stop; the dairy program ends with
        // one empty line.
        const std::string end = c.program == beef_program ? "\nThank you for using the program KALDU.\n" : "\n";
        // Searched for as one string, so nothing may stand between the old text, the added line
        // and the closing.
        const auto at = res.out.find(message + end);
        // An ASSERT, because the position is used in the sum below and npos would make that
        // meaningless.
        ASSERT_NE(at, std::string::npos) << res.out;
        if (c.program == dairy_program) {
            // The dairy closing is a single line feed, which could be matched in the middle of the
            // output as well. Only the sum of the lengths shows that the message is the last thing
            // on the console.
            EXPECT_EQ(at + message.size() + end.size(), res.out.size()) << res.out;
        }
        // A run that stops leaves no dump behind, whichever point it had reached; this includes
        // the stop in a pass after the base run.
        EXPECT_FALSE(fs::exists(dir.file(c.program == beef_program ? "CHECK" : "CHECKD")));
        if (!c.results) {
            // The run stops before it has made a results file, so there is no last line to compare
            // and the rest of the loop is skipped.
            EXPECT_FALSE(fs::exists(dir.file("results.txt")));
            continue;
        }
        // The results file ends with both in one line.
        const std::string last = last_line(read_file(dir.file("results.txt")));
        // Compares the end of the line with the added text less its line feed. The length is
        // tested first because the start position is an unsigned difference: with a shorter line
        // it would wrap round and compare would throw. The added text is taken literally here, so
        // this holds without the help of one_line.
        EXPECT_TRUE(last.size() >= c.added.size() - 1 &&
                    last.compare(last.size() - (c.added.size() - 1), c.added.size() - 1, c.added, 0,
                                 c.added.size() - 1) == 0)
            << last;
        // The start of the line, with the message folded by the program's own one_line. Together
        // with the check above, it shows that neither the old text nor the added line was cut,
        // even with descriptions of 100 characters.
        EXPECT_EQ(last.rfind("The run stopped before its end: " + common::one_line(message), 0), 0u) << last;
    }
}
