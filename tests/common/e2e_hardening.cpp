// Both programs on copies of the example sets with one hostile change each:
// numbers beyond their types, values that are not finite, junk in a vector,
// impossible dates, shares out of range, outputs that cannot be written,
// results names that lead to the programs' own files, input files that are
// no ordinary files, and what a stop leaves behind. Every case stops with its
// message and status 1, and no input file changes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "beef/beef_testutil.h"
#include "beef/run.h"
#include "common/traits.h"
#include "dairy/dairy_testutil.h"
#include "testutil.h"

using namespace testutil;
namespace fs = std::filesystem;

namespace {

// "FILE, item N" of the beef program's item called name, its number from the file's table.
std::string beef_ref(const char* file, const char* name) { return std::string(file) + ", item " + beef_item(file, name); }
// The same for the dairy program. The number is looked up when the test runs, so an item added to
// or taken from a file's table shifts the expected messages with it.
std::string dairy_ref(const char* file, const char* name) { return std::string(file) + ", item " + dairy_item(file, name); }

// The number of the item of trait t in the beef set's file of genetic standard
// deviations: one item per trait but the partial traits, in trait order.
std::string deviation_item(const char* set, int t)
{
    // The set is loaded into a Run inside the test itself, without starting the program; of all it
    // holds only r.to is read here.
    auto run = std::make_unique<kaldu::Run>();
    load_example(*run, set);
    int n = 0;
    // Traits count from 1, and a partial trait is one whose to[k] is 0. With t included, the count
    // is the place of t's own item: if to is nonzero for traits 1 and 3 and zero for 2, trait 3
    // has item 2. For a t that is itself partial the result would be the number of the item before
    // it, so callers pass a trait that has an item.
    for (int k = 1; k <= t; ++k)
        n += run->r.to[k] != 0;
    return std::to_string(n);
}

// "FILE, option N", for both programs: the caller passes the lookup that belongs to the file,
// beef_option with PARA.TXT or dairy_option with PARAD.TXT. Crossing them would give the number of
// another program's option.
std::string option(int (*number)(const char*), const char* file, const char* name)
{
    return std::string(file) + ", option " + std::to_string(number(name));
}

// One hostile change and what the run must say to it. The rows below fill the fields by position,
// so a new field belongs at the end with a default value, as results has, or every row has to be
// changed.
struct Case {
    const char* what;
    Program program;
    const char* set;
    // Works on the scratch copy before the run and before the snapshot of the inputs, so what it
    // writes counts as input that the program must leave alone. It is empty where the results name
    // alone is hostile.
    std::function<void(const ScratchDir&)> change;
    // Looked for anywhere in the output. A text that begins with a line feed also proves that the
    // message starts a line of its own, and one that ends with a line feed that nothing follows it
    // on that line; the shorter ones leave the rest of the message open.
    std::string message; // a part of the console
    // The name given to the program as its line of input. The link cases and /dev/full set it, and
    // the checks after the run use it to tell the one new file that may appear.
    std::string results = "results.txt";
};

// A link at name in dir to target.
void link(const ScratchDir& dir, const std::string& target, const std::string& name)
{
    // A link cannot be made over an existing name, so an input file of that name goes first;
    // removing a name that is not there does no harm. The target is stored as text and read from
    // the link's own folder, and it need not exist, which the dangling links rely on.
    fs::remove(dir.file(name));
    fs::create_symlink(target, dir.file(name));
}

// The end of the message for a share. The cases wrap it in std::string because a literal and a
// pointer cannot be joined with +.
const char* const shares_msg = "is outside the allowed range 0 to 1.";

} // namespace

// The table holds what differs between the cases, the loop under it what is the same for all: copy
// the set, change it, take a snapshot, run, then compare console, status and files with what was
// there before.
TEST(Hardening, EveryHostileInputStopsWithItsMessageAndLeavesTheInputsAlone)
{
    // The integers beyond their type are chosen so that cutting them to 32 bits would give a value
    // that passes: 4294967300 is 2^32 + 4 and would become 4 cycles, the lowest number allowed,
    // 4294967297 would become 1, and -4294967296 would become 0. A check of the range after such a
    // cut would see nothing wrong, so the message has to come from the reading of the number
    // itself.
    const Case cases[] = {
        // numbers beyond their types
        {"day of a date beyond int", beef_program, "beef-ps1",
         [](const ScratchDir& d) { replace_in_file(d.file("INPUT01.TXT"), "5 16 ", "5 2147483647 "); },
         beef_ref("INPUT01.TXT", "dsnm2") + " \"First day of the second mating period (natural service)\": \"5 2147483647\" is not a "
         "date"},
        {"day 31 of April", beef_program, "beef-ps1",
         [](const ScratchDir& d) { replace_in_file(d.file("INPUT01.TXT"), "5 16 ", "4 31 "); }, "\"4 31\" is not a date"},
        {"month 13", beef_program, "beef-ps1", [](const ScratchDir& d) { replace_in_file(d.file("INPUT01.TXT"), "5 16 ", "13 1 "); },
         "\"13 1\" is not a date"},
        {"classes as the largest int", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT02.TXT"), "Number of calving-difficulty", "2147483647"); },
         beef_ref("INPUT02.TXT", "DD") + " \"Number of calving-difficulty classes (1 to 6)\": the value 2147483647 is outside the "
         "allowed range 1 to 6."},
        {"cycles beyond int", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("PARA.TXT"), "Number of reproductive cycles", "4294967300"); },
         option(beef_option, "PARA.TXT", "LL") + " \"Number of reproductive cycles (4 to 20)\": the value \"4294967300\" is beyond the "
         "range of an integer"},
        {"an option as 2^32 + 1", beef_program, "beef-ps1",
         [](const ScratchDir& d) { replace_in_file(d.file("PARA.TXT"), "\n1\n", "\n4294967297\n"); },
         "the value \"4294967297\" is beyond the range of an integer"},
        {"dairy option beyond int", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { replace_in_file(d.file("PARAD.TXT"), "\n0\n", "\n-4294967296\n"); },
         option(dairy_option, "PARAD.TXT", "cb") + " \"Cross-breeding with beef sires (0 no, 1 yes)\": the value \"-4294967296\" is beyond "
         "the range of an integer"},
        // values that are not finite
        {"discount rate 1e39", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT03.TXT"), "Yearly discount rate", "1e39"); },
         beef_ref("INPUT03.TXT", "u") + " \"Yearly discount rate\": the value \"1e39\" is beyond the range of a single-precision "
         "number."},
        {"inf in a vector", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             // Only the first of the two values is bad, and the 1 after it is a proper number. The
             // standard C functions that read numbers accept inf, nan and hexadecimal such as 0x7,
             // so these three cases fail if the reading is left to such a function alone.
             set_item(d.file("INPUT35.TXT"), "Genetic standard deviations of the calf losses at calving", "inf 1");
         },
         "INPUT35.TXT, item " + deviation_item("beef-ps1", common::traits::calf_losses_48h) +
             " \"Genetic standard deviations of the calf losses at calving and within 48 hours, direct "
         "and maternal\": the value \"inf\" is not a valid number."},
        {"nan", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT03.TXT"), "Dry matter yield of hay", "nan"); },
         beef_ref("INPUT03.TXT", "dryhayha") + " \"Dry matter yield of hay per hectare\": the value \"nan\" is not a valid number."},
        {"fifty digits", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             // Fifty nines are just under 1e50, far over the largest single-precision number of
             // about 3.4e38. The message must also cut the text it quotes: it shows the first
             // digits and then three dots, so a long word in a file does not fill the console.
             set_item(d.file("INPUT03.TXT"), "Dry matter yield of hay", std::string(50, '9'));
         },
         "the value \"999999999999999999999999...\" is beyond the range of a single-precision number."},
        {"hexadecimal", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT03.TXT"), "Dry matter yield of hay", "0x7"); },
         "the value \"0x7\" is not a valid number."},
        {"dairy mature weight 1e39", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_item(d.file("INPUT11.TXT"), "Mature weight of the dairy cows", "1e39"); },
         dairy_ref("INPUT11.TXT", "mcwd") +
             " \"Mature weight of the dairy cows\": the value \"1e39\" is beyond the range of a "
         "single-precision number."},
        // junk inside a vector item
        {"a comma in a vector", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             // The comma stands in a value the vector needs. A reader that stops at the first
             // character it cannot use would take 1 and go on with ",5"; the whole word must be
             // refused instead, and the message quotes it whole.
             replace_in_file(d.file("INPUT02.TXT"), "0.015 0.015 0.020 0.020 0.025 0.030 0.035 0.040",
                     "0.015 0.015 0.020 0.020 0.025 0.030 0.035 1,5");
         },
         beef_ref("INPUT02.TXT", "pp (lost, calved)") +
             " \"Share of cows lost (died or emergency slaughter), cows that calved in the cycle\": the value \"1,5\" is not a valid number."},
        {"junk after the values a vector needs", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             // Here the junk comes after the values the program needs, as a word of its own, which
             // gives the other message. The added 0.045 is a plain number and passes, since
             // further numbers may stand before the description; only ",5" is named.
             replace_in_file(d.file("INPUT02.TXT"), "0.015 0.015 0.020 0.020 0.025 0.030 0.035 0.040",
                     "0.015 0.015 0.020 0.020 0.025 0.030 0.035 0.040 0.045 ,5");
         },
         beef_ref("INPUT02.TXT", "pp (lost, calved)") +
             " \"Share of cows lost (died or emergency slaughter), cows that calved in the cycle\": \",5\" is not a "
             "number; between the values of an item and its description only further numbers may stand."},
        {"junk after a single value", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_item(d.file("INPUT11.TXT"), "Mature weight of the dairy cows", "650 kg"); },
         "\"kg\" is not a number; between the values of an item and its description only further numbers may "
         "stand."},
        // shares out of range
        {"cow conception rate 5", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             // The upper end of the range with the full reference to the item; the next case takes
             // the lower end, and the one after it the heifers' rate, which is an item of its own
             // and so needs its own check.
             set_item(d.file("INPUT03.TXT"), "Conception rate of cows in the insemination period", "5");
         },
         beef_ref("INPUT03.TXT", "ecrinc") + " \"Conception rate of cows in the insemination period\": the value 5 " +
             std::string(shares_msg)},
        {"cow conception rate -1", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             set_item(d.file("INPUT03.TXT"), "Conception rate of cows in the insemination period", "-1");
         },
         "the value -1 " + std::string(shares_msg)},
        {"heifer conception rate 5", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             set_item(d.file("INPUT03.TXT"), "Conception rate of heifers in the insemination period", "5");
         },
         beef_ref("INPUT03.TXT", "crinh") + " \"Conception rate of heifers in the insemination period\": the value 5 " +
             std::string(shares_msg)},
        // six digits would show it as 1, inside the range
        {"a conception rate just above 1", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             // Single-precision numbers just above 1 lie about 1.19e-7 apart, so 1.000002 is held
             // as 1 + 17 steps, about 1.00000203. The message shows nine digits of that, which is
             // why it differs from the text in the file.
             set_item(d.file("INPUT03.TXT"), "Conception rate of heifers in the insemination period", "1.000002");
         },
         beef_ref("INPUT03.TXT", "crinh") + " \"Conception rate of heifers in the insemination period\": the value 1.00000203 " +
             std::string(shares_msg)},
        {"feed losses 120 %", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT03.TXT"), "Feed losses in the stable", "120"); },
         beef_ref("INPUT03.TXT", "loswf") + " \"Feed losses in the stable\": the value 120 is outside the allowed range 0 to 100."},
        {"a grid share of 150 %", beef_program, "beef-ps1",
         [](const ScratchDir& d) { replace_in_file(d.file("INPUT16.TXT"), "  1.0   9.0   9.0   1.0   0.0", "  1.0   9.0   9.0   1.0 150.0"); },
         beef_ref("INPUT16.TXT", "Pb") + " \"Carcass grid of bulls: share of the carcasses in each class, rows conformation class "
         "P, O, R, U, ...\": value 25 of the item is 150, outside the allowed range 0 to 100."},
        {"dairy calves sold 1.5", dairy_program, "dairy-cross",
         [](const ScratchDir& d) { replace_in_file(d.file("INPUT15.TXT"), "0.60 0.70", "0.60 1.5"); },
         dairy_ref("INPUT15.TXT", "mxmc") + " \"Share of the male calves alive at 48 hours that are sold as calves (pure-bred, "
         "cross-bred)\": value 2 of the item is 1.5, outside the allowed range 0 to 1."},
        // outputs that cannot be written
        {"results on a full device", beef_program, "beef-ps1", [](const ScratchDir&) {},
         "\nError: the file /dev/full could not be written completely.\n", "/dev/full"},
        {"dairy results on a full device", dairy_program, "dairy-pure", [](const ScratchDir&) {},
         "\nError: the file /dev/full could not be written completely.\n", "/dev/full"},
        {"CHECK that cannot be created", beef_program, "beef-ps1",
         [](const ScratchDir& d) { fs::create_directory(d.file("CHECK")); }, "\nError: the file CHECK cannot be created (Is a directory).\n"},
        // results names that lead to an own file
        {"a dangling link to CHECK", beef_program, "beef-ps1", [](const ScratchDir& d) { link(d, "CHECK", "lnk"); },
         "\nError: the results file cannot be lnk: the program reads or writes that file itself.\n", "lnk"},
        {"a link to a link to FROM1_3.TXT", beef_program, "beef-ps3",
         [](const ScratchDir& d) {
             // Two links in a row: lnk leads to a, and only a leads to FROM1_3.TXT. A check that
             // follows a single link would find the name a, which is no file of the program, and
             // let the run write its results over the transfer file.
             link(d, "FROM1_3.TXT", "a");
             link(d, "a", "lnk");
         },
         "\nError: the results file cannot be lnk: the program reads or writes that file itself.\n", "lnk"},
        {"a link to T.TXT through a directory link", beef_program, "beef-ps3",
         [](const ScratchDir& d) { link(d, ".", "here"); },
         "\nError: the results file cannot be here/T.TXT: the program reads or writes that file itself.\n",
         "here/T.TXT"},
        {"a dangling link to CHECKD", dairy_program, "dairy-pure", [](const ScratchDir& d) { link(d, "CHECKD", "lnk"); },
         "\nError: the results file cannot be lnk: the program reads or writes that file itself.\n", "lnk"},
        // input files that are no ordinary files
        {"a parameter file linked to /dev/zero", beef_program, "beef-ps1",
         [](const ScratchDir& d) { link(d, "/dev/zero", "INPUT01.TXT"); },
         "\nError: the file INPUT01.TXT is not an ordinary file"},
        {"the label file linked to /dev/zero", beef_program, "beef-ps1",
         [](const ScratchDir& d) { link(d, "/dev/zero", "TEXT_OUT.TXT"); },
         "\nError: the file TEXT_OUT.TXT is not an ordinary file"},
        {"the options as a pipe without writer", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             // The name has to be free, as mkfifo fails on one that exists.
             fs::remove(d.file("PARA.TXT"));
             // Opening a pipe for reading waits until someone opens it for writing, and here
             // nobody does. The kind of the file must therefore be found out before it is opened;
             // otherwise the run would hang here and not fail. The ASSERT leaves only this lambda,
             // so the loop below asks for fatal failures after calling it.
             ASSERT_EQ(::mkfifo(d.file("PARA.TXT").c_str(), 0644), 0);
         },
         "\nError: the file PARA.TXT is not an ordinary file"},
        {"a dairy file as a directory", dairy_program, "dairy-pure",
         [](const ScratchDir& d) {
             // On Linux a directory can be opened for reading like a file and fails only when it
             // is read, so a successful open does not show that the input is an ordinary file.
             fs::remove(d.file("INPUT07.TXT"));
             fs::create_directory(d.file("INPUT07.TXT"));
         },
         "\nError: the file INPUT07.TXT is not an ordinary file"},
        // a label file whose last text never ends
        {"the last label text unclosed", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             std::string t = read_file(d.file("TEXT_OUT.TXT"));
             // The cut takes the last quotation mark and what follows it, so the last label text
             // is open when the file ends. The number expected in the message is therefore the
             // count of label texts in the untouched example file.
             write_file(d.file("TEXT_OUT.TXT"), t.substr(0, t.rfind('"')));
         },
         "\nError: the file TEXT_OUT.TXT ends before label text " +
             std::to_string(label_texts(read_file(example_dir("beef-ps1") + "/TEXT_OUT.TXT"))) +
             " is complete.\nA label text may be missing earlier in the file: every label text after it is then "
             "read one place early.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that no change carries over into the next one.
        ScratchDir dir(c.set);
        c.change(dir);
        // A failed ASSERT inside change returns from the lambda, not from this test. Without this
        // check the program would run on a half-changed set and report a second failure that
        // misleads.
        if (HasFatalFailure())
            return;
        // Taken after the change and before the run: the hostile files themselves are part of what
        // must stay the same.
        const auto before = snapshot(dir.path);
        RunResult res = run_program(c.program, dir.path, c.results + "\n");
        EXPECT_EQ(res.status, 1) << res.out;
        EXPECT_TRUE(contains(res.out, c.message)) << res.out;
        // The inputs are as they were; of the outputs only the results file is there.
        auto after = snapshot(dir.path);
        // The ASSERT comes before the lookup because after[name] would add an empty entry for a
        // file the run had removed, and the loop over after below would then see a file that is
        // not there.
        for (const auto& [name, text] : before) {
            ASSERT_TRUE(after.count(name)) << name;
            EXPECT_EQ(after[name], text) << name;
        }
        // The other direction: a file that was not there before may only be the results file. This
        // catches a dump or a transfer file left behind by a run that stopped.
        for (const auto& [name, text] : after)
            EXPECT_TRUE(before.count(name) || name == c.results) << name;
        // Neither program claims a file it did not write.
        EXPECT_FALSE(contains(res.out, "in the file CHECK")) << res.out;
        // The device accepts the open and refuses the data, so the failure shows up late, when the
        // closing lines could already name the results file as written.
        EXPECT_FALSE(contains(res.out, "The results are in the file /dev/full")) << res.out;
        // A results file the run wrote ends saying that the run stopped, and why.
        if (after.count(c.results) && !before.count(c.results)) {
            // Reached only when the run made the results file. A refused results name leaves no
            // new file, and there is no last line to look at.
            std::string last = last_line(after[c.results]);
            // A search backwards from position 0 can match at the start only, so this asks whether
            // the line begins with the text. The cause after it differs from case to case and is
            // left open.
            EXPECT_EQ(last.rfind("The run stopped before its end: Error: ", 0), 0u) << last;
        }
    }
}

// Dumps and transfer files of an earlier run must be gone when a later run stops, or they would be
// taken for results of the inputs as they now stand. Three scratch folders show it: beef system 3,
// beef system 1 with files put there by hand, and the dairy program.
TEST(Hardening, AStopLeavesNoOutputOfAnEarlierRun)
{
    // An earlier complete run of each program, then a run that stops on its inputs.
    ScratchDir beef("beef-ps3");
    ASSERT_EQ(run_kaldu(beef.path, "first.txt\n").status, 0);
    // Shows that the first run made the files, so that their absence further down means they were
    // removed.
    for (const char* f : {"CHECK", "T.TXT", "FROM1_3.TXT"})
        ASSERT_TRUE(file_exists(beef.file(f))) << f;
    // The rate must lie within 0 and 1, so 2 stops the run while it reads its inputs, before it
    // has computed anything to dump. The old files must therefore be removed early, not when the
    // new ones are opened.
    set_item(beef.file("INPUT03.TXT"), "Yearly discount rate", "2");
    RunResult res = run_kaldu(beef.path, "second.txt\n");
    EXPECT_EQ(res.status, 1);
    for (const char* f : {"CHECK", "T.TXT", "FROM1_3.TXT"})
        EXPECT_FALSE(file_exists(beef.file(f))) << f;
    EXPECT_FALSE(contains(res.out, "CHECK")) << res.out;
    // The results file exists even after a stop and the console names it, unlike CHECK, because
    // its last line tells why the run ended.
    EXPECT_TRUE(contains(res.out, "The results are in the file second.txt.")) << res.out;
    // The whole line is compared here, with the hint about a missing or doubled item joined to the
    // message by a space, as the results file keeps the message in one line.
    EXPECT_EQ(last_line(read_file(beef.file("second.txt"))),
              "The run stopped before its end: Error: in the file " + beef_ref("INPUT03.TXT", "u") +
                  " \"Yearly discount rate\": the value 2 is outside the allowed range 0 to 1. If the value is right, an item may be missing or written "
              "twice earlier in the file: every item after it is then read one place early or late.");
    // A beef run of another system writes no transfer files, and leaves none of system 3 either.
    ScratchDir other("beef-ps1");
    write_file(other.file("T.TXT"), "old\n");
    write_file(other.file("CHECK"), "old\n");
    set_item(other.file("INPUT03.TXT"), "Yearly discount rate", "2");
    EXPECT_EQ(run_kaldu(other.path, "r.txt\n").status, 1);
    EXPECT_FALSE(file_exists(other.file("T.TXT")));
    EXPECT_FALSE(file_exists(other.file("CHECK")));

    ScratchDir dairy("dairy-pure");
    ASSERT_EQ(run_kalmi(dairy.path, "first.txt\n").status, 0);
    ASSERT_TRUE(file_exists(dairy.file("CHECKD")));
    ASSERT_TRUE(file_exists(dairy.file("CHECKDhelp")));
    // Written after the first run, so only the stopped run can touch it. T.TXT is an output of the
    // beef program, and the dairy program clears its own dumps only, even with a set that has no
    // beef system 3.
    write_file(dairy.file("T.TXT"), "the beef program's\n");
    set_item(dairy.file("INPUT11.TXT"), "Mature weight of the dairy cows", "1e39");
    res = run_kalmi(dairy.path, "second.txt\n");
    EXPECT_EQ(res.status, 1);
    EXPECT_FALSE(file_exists(dairy.file("CHECKD")));
    EXPECT_FALSE(file_exists(dairy.file("CHECKDhelp")));
    EXPECT_EQ(read_file(dairy.file("T.TXT")), "the beef program's\n") << "an input of the dairy program";
    EXPECT_EQ(last_line(read_file(dairy.file("second.txt")))
                  .rfind("The run stopped before its end: Error: in the file " + dairy_ref("INPUT11.TXT", "mcwd"), 0),
              0u);
}

// The counterpart of the refused names above: what counts is where a link leads, not that the name
// is a link.
TEST(Hardening, ALinkToAFileOfNoProgramIsAFineResultsName)
{
    // A dangling link to a new name: the results are written through it.
    ScratchDir dir("beef-ps1");
    link(dir, "elsewhere.txt", "lnk");
    RunResult res = run_kaldu(dir.path, "lnk\n");
    EXPECT_EQ(res.status, 0) << res.out;
    // The closing words show that the complete results went through the link and not only that the
    // file was created.
    EXPECT_TRUE(contains(read_file(dir.file("elsewhere.txt")), "End of the results"));
    // CHECK as a link of an earlier run is replaced by the run's own dump, not written through.
    ScratchDir d2("beef-ps1");
    // The text is a marker: if the program opened CHECK without removing the link first, the dump
    // would replace it here.
    write_file(d2.file("target"), "not a dump\n");
    link(d2, "target", "CHECK");
    res = run_kaldu(d2.path, "r.txt\n");
    EXPECT_EQ(res.status, 0) << res.out;
    EXPECT_EQ(read_file(d2.file("target")), "not a dump\n");
    // is_symlink looks at the name itself and does not follow it, so this shows that CHECK is now
    // a file of its own.
    EXPECT_FALSE(fs::is_symlink(d2.file("CHECK")));
    EXPECT_TRUE(contains(res.out, "Some preliminary results are in the file CHECK."));
}
