// The weights, ages and lengths of periods that must be above 0: a value of 0
// or below stops the run as it is read, naming the file, the item with its
// description, the value read and what is allowed, in both programs. So do the
// days, ages at sale, gains, factors and deviations that must be at least 0.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "item_cases.h"
#include "testutil.h"

using namespace testutil;

// Each case is tried once for each of the two bad values and each position in the item, so an item
// of one value makes 2 runs and an item of two values makes 4. Every run edits its own copy of the
// example set, runs the whole program there, and looks for the same refusal in two places: the
// console output and the results file.
TEST(PositiveItems, WeightsAgesAndLengthsOfZeroOrBelowStopAsTheyAreRead)
{
    // Handed to a case as its last member and called on the scratch directory before the run. It
    // sets the castrates' share to 0.5 in INPUT03.TXT, while the item under test stands in another
    // file, INPUT10.TXT. The heifer items of that same file are tried without it.
    const auto castrates = [](const ScratchDir& dir) {
        set_item(dir.file("INPUT03.TXT"), "Proportion of male calves fattened as castrates", "0.5");
    };
    // The description is the key by which the item is found in its file, and it need not be
    // complete: "Net energy content of the pasture ration of purchased" stops in mid-phrase. It
    // must therefore agree with the wording in the example set. The number after it, where given,
    // says how many values stand on the item's line, and it decides both the line that is written
    // and the form of the message expected.
    const ItemCase cases[] = {
        {beef_program, "beef-ps1", "INPUT03.TXT", "lgpre", "Length of pregnancy"},
        {beef_program, "beef-ps1", "INPUT03.TXT", "cowb", "Cows per breeding bull"},
        {beef_program, "beef-ps1", "INPUT03.TXT", "wcacal[1]", "Weight of cows after the second calving"},
        {beef_program, "beef-ps1", "INPUT03.TXT", "mcw", "Mature weight of cows"},
        // factors and contents that no animal or ration has at 0 or below
        {beef_program, "beef-ps1", "INPUT03.TXT", "kbd", "Maintenance factor of dry cows"},
        {beef_program, "beef-ps1", "INPUT03.TXT", "kbl", "Maintenance factor of lactating cows"},
        {beef_program, "beef-ps1", "INPUT03.TXT", "ktp", "Maintenance factor on pasture"},
        {beef_program, "beef-ps1", "INPUT03.TXT", "ktb", "Maintenance factor in the stable, tie stall"},
        {beef_program, "beef-ps1", "INPUT03.TXT", "ktf", "Maintenance factor in the stable, loose housing"},
        {beef_program, "beef-ps1", "INPUT03.TXT", "eds[25]", "Energy density of the cows' pasture ration"},
        {beef_program, "beef-ps1", "INPUT03.TXT", "eds[8]", "Energy density of the calves' pasture ration"},
        {beef_program, "beef-ps1", "INPUT03.TXT", "edw[25]", "Energy density of the cows' stable ration"},
        {beef_program, "beef-ps1", "INPUT03.TXT", "edw[8]", "Energy density of the calves' stable ration"},
        {beef_program, "beef-ps1", "INPUT13.TXT", "eds[22]", "Net energy content of the pasture ration of heifers"},
        {beef_program, "beef-ps1", "INPUT13.TXT", "edw[22]", "Net energy content of the stable ration of heifers"},
        {beef_program, "beef-ps3", "INPUT14.TXT", "eds[22]", "Net energy content of the pasture ration of purchased"},
        {beef_program, "beef-ps3", "INPUT14.TXT", "edw[22]", "Net energy content of the stable ration of purchased"},
        {beef_program, "beef-ps1", "INPUT08.TXT", "edf[14]", "Net energy content of the fattening ration of bulls"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "edfx[17]", "Net energy content of the finishing ration of castrates"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "edfx[12]", "Net energy content of the finishing ration of fattened"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "eds[17]", "Net energy content of the pasture ration of castrates"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "eds[12]", "Net energy content of the pasture ration of fattened"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "edw[17]", "Net energy content of the stable ration of castrates"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "edw[12]", "Net energy content of the stable ration of fattened"},
        {beef_program, "beef-ps1", "INPUT10.TXT", "edf[17]", "Net energy content of the fattening ration of castrates",
         1, castrates},
        {beef_program, "beef-ps1", "INPUT10.TXT", "edf[12]", "Net energy content of the fattening ration of heifers"},
        {beef_program, "beef-ps1", "INPUT05.TXT", "edtb", "Net energy content of the ration before the test"},
        {beef_program, "beef-ps1", "INPUT05.TXT", "edt", "Net energy content of the test ration"},
        {beef_program, "beef-ps1", "INPUT05.TXT", "edtse", "Net energy content of the ration after the test"},
        {beef_program, "beef-ps1", "INPUT04.TXT", "eds[10]", "Net energy content of the pasture ration of breeding"},
        {beef_program, "beef-ps1", "INPUT04.TXT", "edw[10]", "Net energy content of the stable ration of breeding"},
        {beef_program, "beef-ps1", "INPUT06.TXT", "bwf", "Birth weight of female calves"},
        {beef_program, "beef-ps1", "INPUT06.TXT", "bwm", "Birth weight of male calves"},
        {beef_program, "beef-ps1", "INPUT06.TXT", "con_1", "First age of weighing"},
        {beef_program, "beef-ps1", "INPUT06.TXT", "w1conf", "Weight of female calves at the first age"},
        {beef_program, "beef-ps1", "INPUT06.TXT", "w1conm", "Weight of male calves at the first age"},
        {beef_program, "beef-ps1", "INPUT06.TXT", "con_2", "Second age of weighing"},
        {beef_program, "beef-ps1", "INPUT06.TXT", "w2conf", "Weight of female calves at the second age"},
        {beef_program, "beef-ps1", "INPUT06.TXT", "w2conm", "Weight of male calves at the second age"},
        {beef_program, "beef-ps1", "INPUT06.TXT", "con_3", "Third age of weighing"},
        {beef_program, "beef-ps1", "INPUT06.TXT", "w3conf", "Weight of female calves at the third age"},
        {beef_program, "beef-ps1", "INPUT06.TXT", "w3conm", "Weight of male calves at the third age"},
        {beef_program, "beef-ps1", "INPUT06.TXT", "mwb", "Mature weight of breeding bulls"},
        {beef_program, "beef-ps1", "INPUT13.TXT", "whmin", "Minimum weight of heifers at first mating"},
        {beef_program, "beef-ps1", "INPUT08.TXT", "wbfat", "Live weight of young bulls at slaughter"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "wcxfat", "Live weight of castrates at slaughter"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "whxfat", "Live weight of fattened heifers at slaughter"},
        {beef_program, "beef-ps1", "INPUT10.TXT", "wcfat", "Live weight of castrates at slaughter", 1, castrates},
        {beef_program, "beef-ps1", "INPUT10.TXT", "whfat", "Live weight of fattened heifers at slaughter"},
        {beef_program, "beef-ps1", "INPUT05.TXT", "lengbt", "Length of the performance test"},
        {beef_program, "beef-ps2", "INPUT04.TXT", "agebbse", "Age of a breeding bull at the start of its use"},
        {beef_program, "beef-ps2", "INPUT04.TXT", "wbbse", "Weight of a breeding bull at the start of its use"},
        {beef_program, "beef-ps1", "INPUT04.TXT", "lifebb", "Years of use of a breeding bull"},
        {beef_program, "beef-ps1", "INPUT04.TXT", "agebbm", "Age at which breeding bulls reach their mature weight"},
        {beef_program, "beef-ps3", "INPUT14.TXT", "agefrep", "Age of a replacement female at purchase"},
        {beef_program, "beef-ps3", "INPUT14.TXT", "wfrep", "Weight of a replacement female at purchase"},
        {beef_program, "beef-ps3", "INPUT14.TXT", "agecal", "Age at first calving"},
        {beef_program, "beef-ps3", "INPUT14.TXT", "wcacal[0]", "Weight of cows after the first calving"},
        {beef_program, "beef-ps3", "INPUT14.TXT", "wcacal[1]", "Weight of cows after the second calving"},
        {dairy_program, "dairy-cross", "INPUT11.TXT", "lgpre", "Length of pregnancy"},
        {dairy_program, "dairy-cross", "INPUT11.TXT", "mcwd", "Mature weight of the dairy cows"},
        {dairy_program, "dairy-cross", "INPUT11.TXT", "mcwb", "Mature weight of cows of the beef-sire breed"},
        {dairy_program, "dairy-cross", "INPUT15.TXT", "bwf", "Birth weight of female calves", 2},
        {dairy_program, "dairy-cross", "INPUT15.TXT", "bwm", "Birth weight of male calves", 2},
        {dairy_program, "dairy-cross", "INPUT15.TXT", "agew", "Age of calves at weaning", 2},
        {dairy_program, "dairy-cross", "INPUT23.TXT", "wbfatb", "Slaughter weight of fattened bulls of the beef"},
        {dairy_program, "dairy-cross", "INPUT23.TXT", "whfatb", "Slaughter weight of fattened heifers of the beef"},
        {dairy_program, "dairy-cross", "INPUT23.TXT", "wcfatb", "Slaughter weight of fattened castrates of the beef"},
        {dairy_program, "dairy-cross", "INPUT23.TXT", "whfat[0]", "Slaughter weight of pure-bred fattened heifers"},
        {dairy_program, "dairy-cross", "INPUT23.TXT", "wbfat[0]", "Slaughter weight of pure-bred fattened bulls"},
        {dairy_program, "dairy-cross", "INPUT23.TXT", "wcfat[0]", "Slaughter weight of pure-bred fattened castrates"},
        // the reproduction in the pure-bred herd
        {dairy_program, "dairy-pure", "INPUT11.TXT", "mcwd", "Mature weight of the dairy cows"},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + c.file + " " + c.name);
        // The number the error message must show for the item. It depends on the case alone, not
        // on the bad value or its position, so it is found once before the loops.
        const std::string number = number_of(c);
        // the value alone, or the first of the breed groups' values and the second
        for (const char* v : {"0", "-680"})
            for (int bad = 1; bad <= c.values; ++bad) {
                // A new copy for each run: with two values, a bad first value left from the run
                // before would stop the program ahead of the second one, and the position named
                // would be wrong.
                ScratchDir dir(c.set);
                // Only the castrate cases of this table carry a preparation, so it is tested
                // before it is called. It has to be applied before the program starts, since the
                // run reads the changed file.
                if (c.also)
                    c.also(dir);
                // The message quotes the description as the file has it, so the full text is
                // looked up from the shorter key. Taking it from the scratch copy keeps the
                // expected message in step with the example set's wording.
                const std::string desc = description_of(read_file(dir.file(c.file)), c.description);
                // The item's new line: the bad value at position bad and 500, which is above 0, at
                // the others. With two values, bad = 2 and v = "-680" it becomes "500 -680"; with
                // bad = 1 it is "-680 500"; an item of one value gets just "-680". As only one
                // value is out of range, the position in the message can be checked.
                std::string line;
                for (int k = 1; k <= c.values; ++k)
                    line += (k > 1 ? " " : "") + std::string(k == bad ? v : "500");
                set_item(dir.file(c.file), c.description, line);
                const RunResult res = c.program == beef_program ? run_kaldu(dir.path, "results.txt\n")
                                                                : run_kalmi(dir.path, "results.txt\n");
                EXPECT_EQ(res.status, 1) << v;
                // The wording differs with the number of values. For two values with the second
                // bad it is "value 2 of the item is -680, not allowed; each value must be above
                // 0."; for a single value the position is left out. The line end belongs to the
                // text, so anything added after "above 0." makes the check fail.
                const std::string what =
                    c.values > 1 ? "value " + std::to_string(bad) + " of the item is " + v +
                                       ", not allowed; each value must be above 0.\n"
                                 : std::string("the value ") + v + " is not allowed; it must be above 0.\n";
                // The line break in front makes the error start a line of its own. File, item
                // number, full description and reason are compared as one piece, so a right reason
                // given for the wrong item does not pass.
                EXPECT_TRUE(contains(res.out, "\nError: in the file " + std::string(c.file) + ", item " + number +
                                                  " \"" + desc + "\": " + what))
                    << res.out;
                // The results file must give the reason too. Only the reason is looked for here,
                // not the file and item in front of it, which the console check covers.
                EXPECT_TRUE(contains(read_file(dir.file("results.txt")), what)) << v;
            }
    }
}

// The daily gains, dressing factors and spreads that no animal or herd has below
// 0: a value below 0 stops the run as it is read, naming the file, the item with
// its description and the value; 0 (no gain, no spread) is taken.
TEST(PositiveItems, GainsDressingFactorsAndSpreadsBelowZeroStopAsTheyAreRead)
{
    // The same preparation as in the test above; here the dressing percentage of castrates in
    // INPUT10.TXT is the one case that uses it.
    const auto castrates = [](const ScratchDir& dir) {
        set_item(dir.file("INPUT03.TXT"), "Proportion of male calves fattened as castrates", "0.5");
    };
    // Every item here has a single value, which is why the loop below writes one number and
    // expects only the message for one value. The last two cases have an empty name, which the
    // loop takes as item 1, and each brings its own preparation that sets the gstd option to 3
    // before the run.
    const ItemCase cases[] = {
        {beef_program, "beef-ps1", "INPUT05.TXT", "adgbbt", "Daily gain of young bulls in the performance test"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "dgcxw", "Daily gain of castrates in the stable"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "dgcxs", "Daily gain of castrates on pasture"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "dgfxw", "Daily gain of fattened heifers in the stable"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "dgfxs", "Daily gain of fattened heifers on pasture"},
        {beef_program, "beef-ps1", "INPUT08.TXT", "kdresb", "Dressing percentage of fattened bulls culled"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "kdresc", "Dressing percentage of castrates culled"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "kdresh", "Dressing percentage of fattened heifers culled"},
        {beef_program, "beef-ps1", "INPUT10.TXT", "kdresc", "Dressing percentage of castrates culled", 1, castrates},
        {beef_program, "beef-ps1", "INPUT10.TXT", "kdresh", "Dressing percentage of fattened heifers culled"},
        {beef_program, "beef-ps1", "INPUT13.TXT", "sigmawh", "Standard deviation of the weight of heifers"},
        {beef_program, "beef-ps1", "INPUT20.TXT", "c2", "Lactation curve, decline parameter c, cows calving at 2"},
        {beef_program, "beef-ps1", "INPUT20.TXT", "cm", "Lactation curve, decline parameter c, cows calving at 5"},
        // the files of one genetic standard deviation per trait, whose first item
        // is the calving difficulty's
        {beef_program, "beef-ps1", "INPUT36.TXT", "", "Genetic standard deviation of the calving difficulty", 1,
         [](const ScratchDir& dir) { set_option(dir.file("PARA.TXT"), beef_option("gstd"), "3"); }},
        {dairy_program, "dairy-pure", "INPUT33.TXT", "", "Genetic standard deviation of the calving difficulty", 1,
         [](const ScratchDir& dir) { set_dairy_option(dir, dairy_option("gstd"), 3); }},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + c.file + " " + c.name);
        ScratchDir dir(c.set);
        if (c.also)
            c.also(dir);
        const std::string desc = description_of(read_file(dir.file(c.file)), c.description);
        // One negative value is enough here, because 0 is allowed for these items. A fraction also
        // shows that the message gives the value as it was written, -0.5, and that it is not cut
        // to 0 and let through.
        set_item(dir.file(c.file), c.description, "-0.5");
        const RunResult res = run_program(c.program, dir.path, "results.txt\n");
        EXPECT_EQ(res.status, 1);
        const std::string what = "the value -0.5 is not allowed; it must be at least 0.\n";
        // An empty name means that the item is the first of its file, so its number is 1 and
        // number_of is not asked. The test looks at the first character, so a case must give ""
        // and not a null pointer.
        const std::string number = *c.name ? number_of(c) : "1";
        EXPECT_TRUE(contains(res.out, "\nError: in the file " + std::string(c.file) + ", item " + number + " \"" +
                                          desc + "\": " + what))
            << res.out;
    }
    // no gain in the test, no spread of the heifers' weight: runs
    for (const auto& [file, description] : {std::pair{"INPUT05.TXT", "Daily gain of young bulls in the performance"},
                                            std::pair{"INPUT13.TXT", "Standard deviation of the weight of heifers"}}) {
        // Each of the two items is set to 0 in a copy of its own, so that a failure points to one
        // of them and not to the two together.
        ScratchDir dir("beef-ps1");
        set_item(dir.file(file), description, "0");
        const RunResult res = run_kaldu(dir.path, "results.txt\n");
        EXPECT_EQ(res.status, 0) << res.out;
        // The exit status alone would not show a division by the 0 just written: in floating point
        // that usually gives an infinity or a NaN and the program goes on. The dump is therefore
        // searched for such a word, and an empty answer means that none was found.
        EXPECT_EQ(not_finite_word(read_file(dir.file("CHECK"))), "") << description;
    }
}

// KALMI's days, ages at sale, daily gains, factors and the genetic standard
// deviations of both programs, that no herd has below 0: a value below 0 stops
// the run as it is read; 0 runs to the end with finite outputs, where it is no
// base of other inputs (the gains to weaning and in fattening are, and 0 stops there).
TEST(PositiveItems, DaysGainsFactorsAndDeviationsBelowZeroStopAsTheyAreRead)
{
    // An item with what this test needs besides: whether the set still runs to its end with the
    // item at 0, and the item's number where number_of is not to be used. The loop below does not
    // call an item's preparation, so a case here has to work on its example set as it stands.
    struct Case {
        ItemCase item;
        bool zero_runs;
        // Left null, the number comes from number_of. The genetic deviation cases give "1", and
        // their names then serve only to label a failure.
        const char* number = nullptr; // of an item of a file without a fixed table
    };
    // The four cases marked false are the daily gains up to weaning and in fattening; they are
    // tried with -1 only. The daily gain in INPUT12.TXT is marked true and is run with 0 as well.
    const Case cases[] = {
        {{dairy_program, "dairy-cross", "INPUT15.TXT", "agec1", "Length of the first feeding period of calves", 2}, true},
        {{dairy_program, "dairy-cross", "INPUT15.TXT", "age[8]", "Age of female calves at sale", 2}, true},
        {{dairy_program, "dairy-cross", "INPUT15.TXT", "age[9]", "Age of male calves at sale", 2}, true},
        {{dairy_program, "dairy-pure", "INPUT15.TXT", "age[10]", "Age at which male calves kept for breeding"}, true},
        {{dairy_program, "dairy-cross", "INPUT15.TXT", "adgcf", "Daily gain of female calves up to weaning", 2}, false},
        {{dairy_program, "dairy-cross", "INPUT15.TXT", "adgcm", "Daily gain of male calves up to weaning", 2}, false},
        {{dairy_program, "dairy-pure", "INPUT15.TXT", "adgwsf", "Daily gain of fattened heifers", 1}, false},
        {{dairy_program, "dairy-cross", "INPUT15.TXT", "adgwsm", "Daily gain of fattened bulls", 2}, false},
        {{dairy_program, "dairy-beef3", "INPUT11.TXT", "intcm", "Interval from calving to the first insemination"}, true},
        {{dairy_program, "dairy-beef3", "INPUT11.TXT", "ndaydys", "Days that a cow culled for a difficult calving"}, true},
        {{dairy_program, "dairy-pure", "INPUT11.TXT", "kbd", "Maintenance factor of cows on dry days"}, true},
        {{dairy_program, "dairy-pure", "INPUT11.TXT", "kbl", "Maintenance factor of cows on lactation days"}, true},
        {{dairy_program, "dairy-pure", "INPUT11.TXT", "ktp", "Housing factor of maintenance of cows on pasture"}, true},
        {{dairy_program, "dairy-pure", "INPUT11.TXT", "ktb", "Housing factor of maintenance in tied housing"}, true},
        {{dairy_program, "dairy-pure", "INPUT11.TXT", "ktf", "Housing factor of maintenance in loose housing"}, true},
        {{dairy_program, "dairy-pure", "INPUT23.TXT", "kdresh", "Dressing factor of culled fattened heifers"}, true},
        {{dairy_program, "dairy-pure", "INPUT23.TXT", "kdresb", "Dressing factor of culled fattened bulls"}, true},
        {{dairy_program, "dairy-cross", "INPUT23.TXT", "kdresc", "Dressing factor of culled fattened castrates"}, true},
        {{dairy_program, "dairy-pure", "INPUT12.TXT", "adg10", "Daily gain of male calves for breeding after"}, true},
        // the first trait's deviations
        {{dairy_program, "dairy-pure", "INPUT32.TXT", "gstd_d, gstd_m", "Genetic standard deviations of the calving", 2},
         true, "1"},
        {{dairy_program, "dairy-cross", "INPUT33.TXT", "gstd_d", "Genetic standard deviation of the calving"}, true, "1"},
        // KALDU reads its deviations by the same table
        {{beef_program, "beef-ps1", "INPUT35.TXT", "gstd_d, gstd_m", "Genetic standard deviations of the calving", 2},
         true, "1"},
        {{beef_program, "beef-ps2", "INPUT36.TXT", "gstd_d", "Genetic standard deviation of the calving"}, true, "1"},
    };
    for (const Case& cs : cases) {
        const ItemCase& c = cs.item;
        SCOPED_TRACE(std::string(c.set) + " " + c.file + " " + c.name);
        const std::string number = cs.number ? cs.number : number_of(c);
        for (int bad = 1; bad <= c.values; ++bad) {
            ScratchDir dir(c.set);
            const std::string desc = description_of(read_file(dir.file(c.file)), c.description);
            // The values the example set has for the item. Those not under test are written back
            // unchanged, so the -1 is the only difference from a set that runs.
            const std::string kept = item_value(dir.file(c.file), c.description);
            std::string line;
            std::size_t at = 0;
            // Cuts the kept values at the spaces and puts -1 in the place of number bad. For "3 7"
            // and bad = 2, the first pass finds the space at 1, takes "3" and moves to 2; the
            // second writes -1, giving "3 -1". At the last value no space is found and substr
            // takes the rest of the text. This relies on exactly one space between values and on
            // at least c.values of them; with fewer, the position would wrap round to the start.
            for (int k = 1; k <= c.values; ++k) {
                const std::size_t end = kept.find(' ', at);
                line += (k > 1 ? " " : "") + (k == bad ? std::string("-1") : kept.substr(at, end - at));
                at = end + 1;
            }
            set_item(dir.file(c.file), c.description, line);
            const RunResult res = run_program(c.program, dir.path, "results.txt\n");
            EXPECT_EQ(res.status, 1);
            const std::string what = c.values > 1 ? "value " + std::to_string(bad) +
                                                        " of the item is -1, not allowed; each value must be at least 0.\n"
                                                  : std::string("the value -1 is not allowed; it must be at least 0.\n");
            EXPECT_TRUE(contains(res.out, "\nError: in the file " + std::string(c.file) + ", item " + number + " \"" +
                                              desc + "\": " + what))
                << res.out;
        }
        // For the gains that other inputs are based on, a run with 0 would not end with status 0,
        // so the second half is left out for them.
        if (!cs.zero_runs)
            continue;
        // The copies used above hold a -1, so the run with 0 starts from a new one.
        ScratchDir dir(c.set);
        // All values of the item become 0 at once, "0 0" for an item of two, so one run covers
        // every position.
        std::string zeros = "0";
        for (int k = 2; k <= c.values; ++k)
            zeros += " 0";
        set_item(dir.file(c.file), c.description, zeros);
        const RunResult res = run_program(c.program, dir.path, "results.txt\n");
        EXPECT_EQ(res.status, 0) << res.out;
        // The list holds the outputs of both programs, and a set writes only some of them, so a
        // file that is not there is passed over and does not fail the test. Whether the run ended
        // properly is judged by its status above; this loop only searches the files that stand for
        // numbers that are not finite.
        for (const char* out : {"results.txt", "CHECK", "CHECKD", "CHECKDhelp"})
            if (file_exists(dir.file(out))) {
                EXPECT_EQ(not_finite_word(read_file(dir.file(out))), "") << out;
            }
    }
}
