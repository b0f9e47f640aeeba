// What a stop leaves behind, in both programs: every kind of stop ends the
// results file with its own message, and a run that stops early (on its label
// file, the results name, the system-variable file or an option check) leaves
// no dump of an earlier run behind and changes no input.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/stop.h"
#include "beef/beef_testutil.h"
#include "dairy/dairy_testutil.h"
#include "testutil.h"

using namespace testutil;
namespace fs = std::filesystem;

namespace {

const char* const stopped = "The run stopped before its end: ";

} // namespace

// One reproduction of each kind of stop: its message, in one line, ends the
// results file, as it stands on the console.
TEST(Stops, EveryKindOfStopEndsTheResultsFileWithItsMessage)
{
    struct Case {
        const char* kind;
        Program program;
        const char* set;
        std::function<void(const ScratchDir&)> change;
        std::string message; // the end of the results file, after "The run stopped before its end: "
        long limit = 0;
    };
    // A file-size limit between the sizes of a complete run's results file and CHECK.
    long limit = 0;
    {
        ScratchDir dir("beef-ps1");
        ASSERT_EQ(run_program(beef_program, dir.path, "results.txt\n").status, 0);
        const long results = static_cast<long>(fs::file_size(dir.file("results.txt")));
        const long check = static_cast<long>(fs::file_size(dir.file("CHECK")));
        ASSERT_LT(results + 4096, check);
        limit = (results + check) / 2;
    }
    const Case cases[] = {
        {"option check", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_option(d.file("PARAD.TXT"), dairy_option("gene_flow"), "3"); },
         "Something is going wrong with your parameters in PARAD.TXT. When you state that there is no "
         "cross-breeding in the system, you cannot calculate the economic weight for beef sires. Therefore, the "
         "option for the selection group for which gene flow is calculated cannot be 3. Correct the error and "
         "restart the program."},
        {"option check", beef_program, "beef-ps1", [](const ScratchDir& d) { set_option(d.file("PARA.TXT"), beef_option("LL"), "21"); },
         "Something is going wrong. The number of lactions (reproductive cycles) is not in the range it should be. "
         "Correct the value in PARA.TXT and restart the program."},
        {"option range", beef_program, "beef-ps1", [](const ScratchDir& d) { set_option(d.file("PARA.TXT"), beef_option("tech1"), "3"); },
         "Error: in the file PARA.TXT, option " + std::to_string(beef_option("tech1")) + " \"Housing (1 tie stall, 2 loose housing)\" is 3; allowed are 1 to 2."},
        {"input value check", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT03.TXT"), "Yearly discount rate", "2"); },
         "Error: in the file INPUT03.TXT, item " + beef_item("INPUT03.TXT", "u") + " \"Yearly discount rate\": the value 2 is outside the allowed range "
         "0 to 1."},
        {"value that is no number", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_option(d.file("PARAD.TXT"), dairy_option("milkprice"), "x"); },
         "Error: in the file PARAD.TXT, option " + std::to_string(dairy_option("milkprice"))},
        {"file missing", dairy_program, "dairy-pure", [](const ScratchDir& d) { fs::remove(d.file("INPUT22.TXT")); },
         "Error: the file INPUT22.TXT cannot be opened for reading."},
        {"short file", beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             std::string t = read_file(d.file("INPUT04.TXT"));
             write_file(d.file("INPUT04.TXT"), t.substr(0, t.size() / 2));
         },
         "Error: the file INPUT04.TXT ends before"},
        {"model-pass check", dairy_program, "dairy-pure",
         [](const ScratchDir& d) {
             set_item(d.file("INPUT11.TXT"), "Daily gain of cows in the first reproductive cycle", "5");
         },
         "One of your input parameters is wrong. Decrease the parameter Average daily gain of cows in 1st "
         "reproduction"},
        {"model-pass check", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT03.TXT"), "Weight of cows after the second calving", "300"); },
         "Something is going wrong. The following input parameter is wrong: - Weight of cows after 2nd calving"},
        {"stretch of days", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_item(d.file("INPUT15.TXT"), "Age of female calves at sale", "90000 21"); },
         "Error: the model would follow an animal over 90000 days; an age, weight, daily gain or date in the input "
         "files is out of all proportion. Correct it and restart the program."},
        {"stretch of days", beef_program, "beef-ps1",
         [](const ScratchDir& d) { set_item(d.file("INPUT05.TXT"), "Length of the performance test", "90000"); },
         "Error: the model would follow an animal over"},
        // CHECK is larger than the results file: only the dump's write fails.
        {"write failure", beef_program, "beef-ps1", nullptr, "Error: the file CHECK could not be written completely.",
         limit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " in " + c.set);
        ScratchDir dir(c.set);
        if (c.change)
            c.change(dir);
        RunResult res = run_program(c.program, dir.path, "results.txt\n", c.limit);
        EXPECT_EQ(res.status, 1) << res.out;
        const std::string last = last_line(read_file(dir.file("results.txt")));
        EXPECT_EQ(last.rfind(stopped + c.message, 0), 0u) << last;
        EXPECT_FALSE(contains(last, "see the message on the console")) << last;
        // The same message stands on the console, line breaks aside.
        const std::string first = c.message.substr(0, c.message.find(' ', 20));
        EXPECT_TRUE(contains(res.out, first)) << res.out;
        // A run stopped before the end of its passes writes no report.
        if (!c.limit) {
            EXPECT_FALSE(contains(res.out, "Writing results to output file")) << res.out;
        }
    }
}

// The stops on inputs that the model cannot work with, each as a user meets it:
// the whole message, in one line, ends the results file. One refusal of a base
// input of 0 per program and file kind, and each check of a later stage.
TEST(Stops, InputsTheModelCannotWorkWithStopWithTheirWholeMessage)
{
    struct Change {
        const char* file;
        const char* description;
        const char* value;
    };
    struct Case {
        Program program;
        const char* set;
        std::vector<Change> changes;
        std::string message;
    };
    const std::string base_tail =
        ": the value 0 is not allowed; the inputs that depend on it are taken in proportion to it, so it must not be 0.";
    const std::string no_rearing_tail =
        " is not above the weaning age (70 days, INPUT15.TXT, item " + dairy_item("INPUT15.TXT", "agew") +
        " \"Age of calves at weaning (pure-bred, cross-bred)\"); the heifers' daily gain cannot be formed. Correct the ages and restart the program.";
    // A pure-bred value of a pair item of KALMI's INPUT15.TXT, as a message names it.
    const auto pure15 = [](const char* name, const char* description) {
        return "(INPUT15.TXT, item " + dairy_item("INPUT15.TXT", name) + " \"" + description +
               " (pure-bred, cross-bred)\" (pure-bred))";
    };
    const Case cases[] = {
        // Bases of the coefficient stage: KALDU checks them there, KALMI as each file is read.
        {beef_program, "beef-ps1", {{"INPUT08.TXT", "Dressing percentage of heifers", "0"}},
         "Error: in the file INPUT08.TXT, item " + beef_item("INPUT08.TXT", "dresh") + " \"Dressing percentage of heifers\"" + base_tail},
        {dairy_program, "dairy-cross", {{"INPUT15.TXT", "Daily gain of female calves", "0.8 0"}},
         "Error: in the file INPUT15.TXT, item " + dairy_item("INPUT15.TXT", "adgcf") + " \"Daily gain of female calves up to weaning (pure-bred, cross-bred)\" "
         "(cross-bred)" + base_tail},
        // weights are above 0 as they are read
        {dairy_program, "dairy-cross", {{"INPUT11.TXT", "Mature weight of cows of the beef-sire breed", "0"}},
         "Error: in the file INPUT11.TXT, item " + dairy_item("INPUT11.TXT", "mcwb") + " \"Mature weight of cows of the beef-sire breed\""
         ": the value 0 is not allowed; it must be above 0."},
        {dairy_program, "dairy-cross", {{"INPUT07.TXT", "Conception rate of cows, by insemination", "0 0.5 0.5 0.5 0.5"}},
         "Error: in the file INPUT07.TXT, item " + dairy_item("INPUT07.TXT", "ecrinc") + " \"Conception rate of cows, by insemination\": the first conception "
         "rate must not be 0, the later ones are taken relative to it."},
        {beef_program, "beef-ps1", {{"INPUT06.TXT", "Second age of weighing", "100"}},
         "Error: in the file INPUT06.TXT, item " + beef_item("INPUT06.TXT", "con_2") +
             " \"Second age of weighing\": the value 100 must differ from item " + beef_item("INPUT06.TXT", "con_1") +
             " \"First age of weighing\"; the daily gain between the two ages divides by their difference."},
        // The stages of the model pass.
        {beef_program, "beef-ps3", {{"INPUT14.TXT", "Days of pregnancy of a replacement female", "-5"}},
         "Error: in the file INPUT14.TXT, item " + beef_item("INPUT14.TXT", "dprfrep") + " \"Days of pregnancy of a replacement female at purchase (0 when "
         "bought open)\": the value -5 is negative; the days of pregnancy at purchase must be 0 or more."},
        {beef_program, "beef-ps3", {{"INPUT14.TXT", "Days of pregnancy of a replacement female", "285"}},
         "Something is going wrong with category 20 Days of pregnancy of purchased female for replacement are equal "
         "to the length of pregnancy: no days are left from purchase to calving. Correct these input parameters in "
         "INPUT14.TXT and INPUT03.TXT, respectively, and restart the program."},
        {beef_program, "beef-ps3",
         {{"INPUT14.TXT", "Days of pregnancy of a replacement female", "0"}, {"INPUT14.TXT", "Age at first calving", "700"}},
         "Something is going wrong with category 20 Age at first calving is not greater than age of purchased female "
         "for replacement at purchase. Correct these input parameters in INPUT14.TXT and restart the program."},
        {beef_program, "beef-ps1",
         {{"INPUT13.TXT", "Heifers mated by artificial insemination", "0"},
          {"INPUT03.TXT", "Conception rate of heifers in the second mating period", "0"},
          {"INPUT03.TXT", "Conception rate of heifers in the third mating period", "0"}},
         "Error: the heifers conceive in none of the three mating periods (conception rate 0 over the whole mating "
         "period), so they have no calving day. Correct INPUT03.TXT, item " + beef_item("INPUT03.TXT", "crinh") +
             " \"Conception rate of heifers in the insemination period\", item " + beef_item("INPUT03.TXT", "cr2nmh") +
             " \"Conception rate of heifers in the second mating period (natural service)\" and item " +
             beef_item("INPUT03.TXT", "cr3nmh") +
             " \"Conception rate of heifers in the third mating period (natural service)\", or INPUT13.TXT, item " +
             beef_item("INPUT13.TXT", "aih") + " \"Heifers mated by artificial insemination\", and restart the program."},
        // The derived lactation curve names the file it is derived from (lactcur 2).
        {beef_program, "beef-ps1",
         {{"PARA.TXT", "Lactation curve", "2"}, {"INPUT19.TXT", "Peak daily milk yield of mature cows", "40"}},
         "Something is going wrong with the parameters for the laction curve Correct your input parameters in "
         "INPUT19.TXT and restart the program"},
        // Production systems 1 and 2 buy at the heifers' sale weight and calve at their calving
        // weight, both from INPUT13.TXT: a female bought open where the open heifers are sold
        // just after weaning gains more than 1 kg a day.
        {beef_program, "beef-ps1",
         {{"INPUT13.TXT", "Rearing heifers culled before mating", "0.6"},
          {"INPUT13.TXT", "Days of pregnancy of heifers", "0"},
          {"INPUT13.TXT", "Age of open breeding heifers at the first sale", "240"},
          {"INPUT13.TXT", "Age of open breeding heifers at the second sale", "240"}},
         "Something is going wrong. At least one of these input parameters is wrong: - item " +
             beef_item("INPUT13.TXT", "adgh1s") + " \"Daily gain of heifers, first pasture period\" to item " +
             beef_item("INPUT13.TXT", "adgh4w") + " \"Daily gain of heifers, fourth stable period\" - item " +
             beef_item("INPUT13.TXT", "dprfrep") +
             " \"Days of pregnancy of heifers sold pregnant and of purchased replacement heifers\" - item " +
             beef_item("INPUT13.TXT", "anphse1") + " \"Age of open breeding heifers at the first sale\" and item " +
             beef_item("INPUT13.TXT", "anphse2") + " \"Age of open breeding heifers at the second sale\" "
         "Correct these input parameters in input file INPUT13.TXT. and restart the program"},
        // Production system 3 keeps its text on the weights of INPUT14.TXT.
        {beef_program, "beef-ps3", {{"INPUT14.TXT", "Weight of a replacement female at purchase", "300"}},
         "Something is going wrong. At least one of these input parameters is wrong: - Weight of female for "
         "replacement at purchase - Weight of cows after 1st calving Correct these input parameters in input file "
         "INPUT14.TXT. and restart the program"},
        // The days of pregnancy at purchase come from INPUT14.TXT in production system 3.
        {beef_program, "beef-ps3", {{"INPUT14.TXT", "Days of pregnancy of a replacement female", "300"}},
         "Something is going wrong with category 20 Days of pregnancy of purchased female for replacement is greater "
         "than length of pregnancy) Correct these input parameters in INPUT14.TXT and INPUT03.TXT, respectively, and "
         "restart the program."},
        // A weaning after the heifers reach their weight at first mating: they would
        // be mated before they are weaned.
        {dairy_program, "dairy-pure", {{"INPUT15.TXT", "Age of calves at weaning", "900"}},
         "Error: the pure-bred heifers reach their weight at first mating at an age at or below the weaning age, so "
         "before they are weaned; the model keeps them from weaning to that age: their age at first mating: 537.5 "
         "days, from - the weight at first mating, 380 kg " +
             pure15("whmat1", "Weight of heifers at first mating") + "; - the weight at weaning, 670 kg, from the birth "
             "weight " + pure15("bwf", "Birth weight of female calves") + " and the daily gain to weaning " +
             pure15("adgcf", "Daily gain of female calves up to weaning") +
             "; - the daily gain from weaning to first mating, 0.8 kg per day " +
             pure15("adghm", "Daily gain of heifers from weaning to first mating") + "; the weaning age: 900 days " +
             pure15("agew", "Age of calves at weaning") +
             ". Correct the weights, the gains or the weaning age in INPUT15.TXT and restart the program."},
        {dairy_program, "dairy-beef3", {{"INPUT15.TXT", "Age of pregnant heifers at sale", "660 60"}},
         "Error: The cross-bred pregnant heifers' age at sale (INPUT15.TXT, item " + dairy_item("INPUT15.TXT", "age[24]") +
             ") (60 days)" + no_rearing_tail},
        {dairy_program, "dairy-cross", {{"INPUT11.TXT", "Feed losses outside fattening", "100"}},
         "Error: in the file INPUT11.TXT, item " + dairy_item("INPUT11.TXT", "loswf") +
             " \"Feed losses outside fattening\": the value 100 is not allowed; the "
         "feed losses must be below 100 %."},
        {dairy_program, "dairy-cross",
         {{"INPUT22.TXT", "Shape parameter b of the lactation curve (rise to the peak), first lactation", "0"}},
         "Error: in the file INPUT22.TXT, item " + dairy_item("INPUT22.TXT", "b1") + " \"Shape parameter b of the lactation curve (rise to the peak), first "
         "lactation\": the value 0 is not allowed; the exponent of the lactation curve must be above 0."},
        // The cycle is counted from 1 in the message.
        {dairy_program, "dairy-pure", {{"INPUT11.TXT", "Interval from calving to the first insemination", "330"}},
         "Something is going wrong. Cows of reproductive cycle 1 stay in milk 575.9 days (conception day 0.0), but "
         "the daily table of INPUT30.TXT holds 400 days only. The lactation follows from INPUT11.TXT (the interval "
         "from calving to the first insemination, the interval between inseminations, the number of inseminations, "
         "the length of pregnancy and of the dry period, the days kept after a difficult calving) and from the "
         "conception rates of cows in INPUT07.TXT. Correct the error and restart the program."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.substr(0, 60));
        ScratchDir dir(c.set);
        for (const Change& ch : c.changes)
            set_item(dir.file(ch.file), ch.description, ch.value);
        RunResult res = run_program(c.program, dir.path, "results.txt\n");
        EXPECT_EQ(res.status, 1) << res.out;
        EXPECT_EQ(last_line(read_file(dir.file("results.txt"))), stopped + c.message);
    }
}

// A run that stops before it writes anything but its results file leaves no
// dump of an earlier run, nor, once the beef program has read its options, the
// transfer files of an earlier beef run; the inputs stay as they were.
TEST(Stops, AnEarlyStopLeavesNoDumpOfAnEarlierRun)
{
    struct Case {
        const char* what;
        Program program;
        const char* set;
        std::function<void(const ScratchDir&)> change;
        std::string answer;  // typed at the prompt
        std::string message; // a part of the console
        std::vector<std::string> kept = {}; // an earlier run's outputs that stay
    };
    const std::vector<std::string> dairy_dumps = {"CHECKDhelp", "CHECKD"};
    const std::vector<std::string> beef_outputs = {"CHECK", "T.TXT", "FROM1_3.TXT"};
    const Case cases[] = {
        {"an option that is no number", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_option(d.file("PARAD.TXT"), dairy_option("milkprice"), "x"); }, "results.txt",
         "PARAD.TXT, option " + std::to_string(dairy_option("milkprice"))},
        {"a failed option check", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_option(d.file("PARAD.TXT"), dairy_option("gene_flow"), "3"); }, "results.txt",
         "you cannot calculate the economic weight for beef sires."},
        {"an option out of range", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { set_option(d.file("PARAD.TXT"), dairy_option("tech1"), "3"); }, "results.txt", "allowed are 1 to 2"},
        {"the results name of an input", dairy_program, "dairy-pure", nullptr, "PARAD.TXT",
         "the results file cannot be PARAD.TXT"},
        {"the results name of a dump", dairy_program, "dairy-pure", nullptr, "CHECKD",
         "the results file cannot be CHECKD"},
        {"no results name", dairy_program, "dairy-pure", nullptr, "", "no name was given"},
        {"no label file", dairy_program, "dairy-pure", [](const ScratchDir& d) { fs::remove(d.file("TEXTD_OUT.TXT")); },
         "results.txt", "TEXTD_OUT.TXT cannot be opened"},
        {"no system-variable file", dairy_program, "dairy-pure",
         [](const ScratchDir& d) { fs::remove(d.file("PARAD.TXT")); }, "results.txt", "PARAD.TXT cannot be opened"},
        // Once PARA.TXT is read the transfer files go too, whatever the production system.
        {"the cycles out of range", beef_program, "beef-ps3",
         [](const ScratchDir& d) { set_option(d.file("PARA.TXT"), beef_option("LL"), "3"); }, "results.txt",
         "The number of lactions (reproductive cycles) is not in the range"},
        {"an option out of range", beef_program, "beef-ps3",
         [](const ScratchDir& d) { set_option(d.file("PARA.TXT"), beef_option("feedlot"), "5"); }, "results.txt", "allowed are 0 to 2"},
        // A run that stops before PARA.TXT is read (a wrong folder, a wrong answer)
        // leaves the transfer files, read by the dairy program, as they are.
        {"an option that is no number", beef_program, "beef-ps3",
         [](const ScratchDir& d) { set_option(d.file("PARA.TXT"), beef_option("lactcur"), "x"); }, "results.txt",
         "PARA.TXT, option " + std::to_string(beef_option("lactcur")),
         {"T.TXT", "FROM1_3.TXT"}},
        {"the results name of an input", beef_program, "beef-ps3", nullptr, "PARA.TXT",
         "the results file cannot be PARA.TXT", {"T.TXT", "FROM1_3.TXT"}},
        {"the results name of the dump", beef_program, "beef-ps3", nullptr, "CHECK", "the results file cannot be CHECK",
         {"T.TXT", "FROM1_3.TXT"}},
        {"no label file", beef_program, "beef-ps3", [](const ScratchDir& d) { fs::remove(d.file("TEXT_OUT.TXT")); },
         "results.txt", "TEXT_OUT.TXT cannot be opened", {"T.TXT", "FROM1_3.TXT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " in " + c.set);
        ScratchDir dir(c.set);
        const auto& outputs = c.program == beef_program ? beef_outputs : dairy_dumps;
        for (const std::string& f : outputs)
            write_file(dir.file(f), "an earlier run's " + f + "\n");
        if (c.change)
            c.change(dir);
        const auto before = snapshot(dir.path);
        RunResult res = run_program(c.program, dir.path, c.answer + "\n");
        EXPECT_EQ(res.status, 1) << res.out;
        EXPECT_TRUE(contains(res.out, c.message)) << res.out;
        for (const std::string& f : outputs) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), f) != c.kept.end();
            EXPECT_EQ(file_exists(dir.file(f)), kept) << f;
        }
        // Apart from the outputs removed and a results file, every file is as it was.
        auto after = snapshot(dir.path);
        auto expected = before;
        for (const std::string& f : outputs)
            if (std::find(c.kept.begin(), c.kept.end(), f) == c.kept.end())
                expected.erase(f);
        after.erase("results.txt");
        expected.erase("results.txt");
        EXPECT_EQ(after, expected);
        // The closing lines name no dump.
        EXPECT_FALSE(contains(res.out, "are in the file CHECK")) << res.out;
        EXPECT_FALSE(contains(res.out, "results are in the file CHECK")) << res.out;
        if (file_exists(dir.file("results.txt"))) {
            EXPECT_EQ(last_line(read_file(dir.file("results.txt"))).rfind(stopped, 0), 0u);
        }
    }
}

// A negative share of cows, named from the base run as soon as the herd's shares
// are known, stands before a later stop of the same base run: on the console and
// in the results file, where the stop's message ends it.
TEST(Stops, ANegativeShareIsNamedBeforeALaterStopOfTheBaseRun)
{
    struct Case {
        Program program;
        const char* set;
        std::function<void(const ScratchDir&)> change;
        std::string row; // the row of the negative share
        std::string stop; // the start of the stop's message
    };
    const Case cases[] = {
        // cycle 1 culls 0.90 for health: its cows culled, lost and culled open leave
        // -0.0358 pregnant, and the herd has then no pregnant cow to time a calving by
        {dairy_program, "dairy-pure",
         [](const ScratchDir& d) {
             set_item(d.file("INPUT07.TXT"), "Cows culled for health",
                      "0.900 0.140 0.160 0.180 0.200 0.220 0.240 0.260 0.280 0.300 0.320 0.320 0.320 0.320 0.320");
         },
         "\n  cycle 1, cow state 6 (category 30): pregnant -0.035798;",
         "\nSomething is going wrong. No cow stays in the herd pregnant until\n"},
        // 0.86 of the open cows of cycle 1 kept, and cows lighter after their second
        // calving than the heifers, which the growth stage stops on
        {beef_program, "beef-ps1",
         [](const ScratchDir& d) {
             set_item(d.file("INPUT02.TXT"), "Share of the cows not conceiving that are kept open into the next cycle, cows that calved",
                      "0.860 0.300 0.250 0.200 0.150 0.100 0.050");
             set_item(d.file("INPUT03.TXT"), "Weight of cows after the second calving", "300");
         },
         "\n  cycle 1, cow state 4 (category 28), cows that calved: culled open -0.000153;",
         "\nSomething is going wrong.\nThe following input parameter is wrong:\n- Weight of cows after 2nd calving\n"},
    };
    const std::string warning = "Warning: the other fates of these cow states add up to more than 1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        ScratchDir dir(c.set);
        c.change(dir);
        const RunResult res = run_program(c.program, dir.path, "results.txt\n");
        EXPECT_EQ(res.status, 1) << res.out;
        const size_t named = res.out.find(warning), row = res.out.find(c.row), stop = res.out.find(c.stop);
        ASSERT_NE(named, std::string::npos) << res.out;
        ASSERT_NE(stop, std::string::npos) << res.out;
        EXPECT_LT(named, row) << res.out;
        EXPECT_LT(row, stop) << res.out;
        EXPECT_EQ(res.out.find(warning, named + 1), std::string::npos) << res.out;
        const std::string results = read_file(dir.file("results.txt"));
        EXPECT_TRUE(contains(results, c.row)) << results;
        EXPECT_EQ(last_line(results).rfind(stopped + common::one_line(c.stop), 0), 0u) << last_line(results);
    }
}

