// The shares, proportions and percentages that the model multiplies by (the
// reduction of a conception rate, the herdbook share, the dry-matter contents of
// the rations, the fat and protein contents of the milk): each is checked as it
// is read, in both programs. Every case reads a copy of an example set with the
// one item changed, through the whole input stage.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "item_cases.h"
#include "testutil.h"

using namespace testutil;

namespace {

// The values written into the item: v, once per value read.
std::string values_of(const std::string& v, int n)
{
    // The value stands once even for n = 1, and n - 1 more follow after blanks: 1.2 with n = 2
    // gives "1.2 1.2".
    std::string s = v;
    for (int k = 1; k < n; ++k)
        s += " " + v;
    return s;
}

// Reads the set's input files; returns whether the input stage went through,
// with what it printed.
bool read_inputs(const ItemCase& c, const ScratchDir& dir, std::string& console)
{
    // Each call reads into a Run of its own, so nothing read for one value can reach the next. The
    // branch only picks the type and the loader; both hand back true when the input stage went
    // through and leave the output in console.
    if (c.program == beef_program) {
        kaldu::Run run;
        return load_dir(run, dir.path, &console);
    }
    kalmi::Run run;
    return run_dairy_in(dir, run, dairy_inputs, &console);
}

} // namespace

TEST(ShareItems, ValuesOutsideTheirRangeStopAsTheyAreReadAndTheEndsAreTaken)
{
    // Handed to a single case, the fattening ration of castrates in INPUT10.TXT of beef-ps1: the
    // proportion in INPUT03.TXT becomes 0.5 before the case changes its own item. The other cases
    // leave this last field out and change nothing besides their item.
    const auto pcmf = [](const ScratchDir& dir) {
        set_item(dir.file("INPUT03.TXT"), "Proportion of male calves fattened as castrates", "0.5");
    };
    // Shares and proportions from 0 to 1; the milk's fat and protein contents
    // are percentages, from 0 to 100.
    const ItemCase cases[] = {
        {beef_program, "beef-ps1", "INPUT03.TXT", "crdys", "Reduction of the conception rate of cows"},
        {beef_program, "beef-ps1", "INPUT03.TXT", "fat", "Fat content of the milk"},
        {beef_program, "beef-ps1", "INPUT03.TXT", "prot", "Protein content of the milk"},
        {beef_program, "beef-ps1", "INPUT03.TXT", "drys[8]", "Dry matter content of the calves' pasture"},
        {beef_program, "beef-ps1", "INPUT03.TXT", "dryw[8]", "Dry matter content of the calves' stable"},
        {beef_program, "beef-ps1", "INPUT03.TXT", "drys[25]", "Dry matter content of the cows' pasture"},
        {beef_program, "beef-ps1", "INPUT03.TXT", "dryw[25]", "Dry matter content of the cows' stable"},
        {beef_program, "beef-ps1", "INPUT03.TXT", "herdbook", "Share of the cows registered in the herdbook"},
        {beef_program, "beef-ps1", "INPUT13.TXT", "drys[22]", "Dry matter content of the pasture ration of heifers"},
        {beef_program, "beef-ps1", "INPUT13.TXT", "dryw[22]", "Dry matter content of the stable ration of heifers"},
        {beef_program, "beef-ps1", "INPUT08.TXT", "dryf[14]", "Dry matter content of the fattening ration of bulls"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "dryfx[17]", "Dry matter content of the finishing ration of castrates"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "dryfx[12]", "Dry matter content of the finishing ration of fattened"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "dryw[17]", "Dry matter content of the stable ration of castrates"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "dryw[12]", "Dry matter content of the stable ration of fattened"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "drys[17]", "Dry matter content of the pasture ration of castrates"},
        {beef_program, "beef-ps2", "INPUT09.TXT", "drys[12]", "Dry matter content of the pasture ration of fattened"},
        {beef_program, "beef-ps1", "INPUT10.TXT", "dryf[17]", "Dry matter content of the fattening ration of castrates", 1, pcmf},
        {beef_program, "beef-ps1", "INPUT10.TXT", "dryf[12]", "Dry matter content of the fattening ration of heifers"},
        {beef_program, "beef-ps1", "INPUT05.TXT", "drytb", "Dry matter content of the ration before the test"},
        {beef_program, "beef-ps1", "INPUT05.TXT", "dryt", "Dry matter content of the test ration"},
        {beef_program, "beef-ps1", "INPUT05.TXT", "drytse", "Dry matter content of the ration after the test"},
        {beef_program, "beef-ps1", "INPUT04.TXT", "drys[10]", "Dry matter content of the pasture ration of breeding"},
        {beef_program, "beef-ps1", "INPUT04.TXT", "dryw[10]", "Dry matter content of the stable ration of breeding"},
        {beef_program, "beef-ps3", "INPUT14.TXT", "drys[22]", "Dry matter content of the pasture ration of purchased"},
        {beef_program, "beef-ps3", "INPUT14.TXT", "dryw[22]", "Dry matter content of the stable ration of purchased"},
        {dairy_program, "dairy-cross", "INPUT11.TXT", "crdys", "Reduction of the cows' conception rate"},
        {dairy_program, "dairy-cross", "INPUT11.TXT", "fat", "Fat content of milk"},
        {dairy_program, "dairy-cross", "INPUT11.TXT", "prot", "Protein content of milk"},
        {dairy_program, "dairy-cross", "INPUT11.TXT", "dryf[30]", "Dry matter content of the cows' ration"},
        {dairy_program, "dairy-cross", "INPUT21.TXT", "dryfwf", "Dry matter content of the calves' feed in the first", 2},
        {dairy_program, "dairy-cross", "INPUT21.TXT", "dryfwf2", "Dry matter content of the calves' feed in the second", 2},
        {dairy_program, "dairy-cross", "INPUT21.TXT", "dryf[22]", "Dry matter content of the ration of rearing heifers", 2},
        {dairy_program, "dairy-cross", "INPUT21.TXT", "dryf[14]", "Dry matter content of the ration of fattened bulls", 2},
        {dairy_program, "dairy-cross", "INPUT21.TXT", "dryf[17]", "Dry matter content of the ration of fattened castrates", 2},
        {dairy_program, "dairy-cross", "INPUT21.TXT", "dryf[12]", "Dry matter content of the ration of fattened heifers", 2},
        {dairy_program, "dairy-cross", "INPUT12.TXT", "dryf10", "Dry matter content of the ration of male calves"},
    };
    // Each case is read four times, with a value beyond either end of the range and with both ends
    // themselves, so a limit that is missing, shifted inwards or taken as excluded shows up.
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.name);
        // Which range applies goes by the item's name: fat and prot are percentages, the rest
        // shares. The names are turned into strings because == on two character pointers would
        // compare addresses.
        const bool percent = std::string(c.name) == "fat" || std::string(c.name) == "prot";
        for (const char* v : percent ? std::vector<const char*>{"120", "-10"} : std::vector<const char*>{"1.2", "-0.1"}) {
            ScratchDir dir(c.set);
            if (c.also)
                c.also(dir);
            // A case may give only the beginning of a description, while the message quotes it in
            // full, so the whole text is taken from the file itself.
            const std::string desc = description_of(read_file(dir.file(c.file)), c.description);
            set_item(dir.file(c.file), c.description, values_of(v, c.values));
            std::string console;
            EXPECT_FALSE(read_inputs(c, dir, console)) << v;
            const std::string range = percent ? "0 to 100" : "0 to 1";
            // An item with several values has its own wording, which names the value at fault; all
            // are set alike, so that is value 1. For dryfwf with 1.2 the message ends in "value 1
            // of the item is 1.2, outside the allowed range 0 to 1.", for herdbook in "the value
            // 1.2 is outside the allowed range 0 to 1."
            const std::string what = c.values > 1 ? std::string("value 1 of the item is ") + v + ", outside"
                                                  : std::string("the value ") + v + " is outside";
            // The match runs from the newline before Error to the one after the full stop, so
            // file, item number, description, value and range must all be right. A stop for some
            // other reason would pass the check above and fail here.
            EXPECT_TRUE(contains(console, "\nError: in the file " + std::string(c.file) + ", item " + number_of(c) +
                                              " \"" + desc + "\": " + what + " the allowed range " + range + ".\n"))
                << v << "\n"
                << console;
        }
        for (const char* v : {"0", percent ? "100" : "1"}) {
            ScratchDir dir(c.set);
            if (c.also)
                c.also(dir);
            set_item(dir.file(c.file), c.description, values_of(v, c.values));
            std::string console;
            // The whole input stage has to go through, not just this item, so whatever is read or
            // checked afterwards must bear the end value too, such as a dry matter content of 0.
            EXPECT_TRUE(read_inputs(c, dir, console)) << v << "\n" << console;
            // Going through would prove nothing about the item if its file had been skipped; this
            // line shows that the reading of it was begun.
            EXPECT_TRUE(contains(console, "Reading data from " + std::string(c.file))) << console;
        }
    }
}
