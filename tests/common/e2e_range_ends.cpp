// Values at the ends of the range the reader takes: items of the example sets
// written as 1e-40 (a subnormal single, refused as read) and as 3e38 (finite in
// single precision, but a product of it is not). Each run either completes with
// only finite numbers in what it writes, or stops with status 1 and its
// message; none aborts, in the checked build too.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testutil.h"

using namespace testutil;

namespace {

struct EndCase {
    Program program;
    const char* set;
    const char* file;
    int item;
    const char* value;
    // Parts of the message, in its order; none: a complete run with finite outputs.
    std::vector<std::string> message;
};

const char* const outputs[] = {"results.txt", "CHECK", "CHECKD", "CHECKDhelp", "FROM1_3.TXT"};

void check_end_case(const EndCase& c)
{
    const std::string at =
        std::string(c.set) + " " + c.file + " item " + std::to_string(c.item) + " = " + c.value;
    SCOPED_TRACE(at);
    ScratchDir dir(c.set);
    ItemFile f(dir.file(c.file));
    const std::size_t n = std::max<std::size_t>(f.numbers(c.item).size(), 1);
    f.set(c.item, std::vector<double>(n, std::stod(c.value)));
    f.save();
    const RunResult res = run_program(c.program, dir.path, "results.txt\n");
    if (c.message.empty()) {
        EXPECT_EQ(res.status, 0) << res.out;
        for (const char* out : outputs) {
            if (file_exists(dir.file(out))) {
                EXPECT_EQ(not_finite_word(read_file(dir.file(out))), "") << out;
            }
        }
        EXPECT_EQ(not_finite_word(res.out), "");
    } else {
        EXPECT_EQ(res.status, 1) << res.out;
        std::size_t from = 0;
        for (const std::string& part : c.message) {
            from = res.out.find(part, from);
            ASSERT_NE(from, std::string::npos) << "no \"" << part << "\" in\n" << res.out;
        }
    }
}

// The stop of the reader on a subnormal value of item n of the file.
std::string tiny(const char* file, int n)
{
    return std::string("Error: in the file ") + file + ", item " + std::to_string(n) + " ";
}

const std::string tiny_text = "the value \"1e-40\" is too small in magnitude for a single-precision number: a "
                              "value other than 0 must be at least 1.1755e-38 in magnitude; write 0 where none "
                              "is meant.";

std::string base_not_finite(const char* quantity, const char* value)
{
    return std::string("Error: ") + quantity + " of the base run is " + value +
           ", not a finite number: either an input value at an end of its range (of the order of 1e38, or near 0 "
           "where the model divides by it) carries it past single precision, or the program forms it wrongly from "
           "inputs within their ranges. Check the input parameters; where they are within proportion, report the "
           "input files with this message.";
}

// The stop on a quantity that its inputs carry past the finite numbers, where the model forms it.
std::string from(const char* quantity, const char* inputs)
{
    return std::string("Error: ") + quantity + " is inf, not a finite number: it follows from " + inputs +
           ", and one of them is out of all proportion. Correct it and restart the program.";
}

// KALMI's stop on a fattened group of the pure-bred animals slaughtered at weaning.
std::string dairy_slaughter_at_weaning(const char* who)
{
    return std::string("Error: the pure-bred fattened ") + who +
           " reach their slaughter weight\n  at an age at or below the weaning age, so before they are weaned";
}

} // namespace

// Every item found to abort the checked build or to give the Release build a
// value that is no number, at both ends.
TEST(RangeEnds, TheItemsOnceFoundBrokenStopWithTheirMessageOrComplete)
{
    struct Item {
        Program program;
        const char* set;
        const char* file;
        int item;
        std::string at_3e38;
    };
    const std::string profit = "Error: the profit of the base run is not a finite number; check the input parameters.";
    const std::string follow = "Error: the model would follow an animal over ";
    const Item items[] = {
        {beef_program, "beef-ps1", "INPUT03.TXT", 1,
         "Error: in the file INPUT03.TXT, item 1 \"Conception rate of heifers in the insemination period\": the "
         "value 3e+38 is outside the allowed range 0 to 1."},
        {beef_program, "beef-ps3", "INPUT03.TXT", 1, "the value 3e+38 is outside the allowed range 0 to 1."},
        {beef_program, "beef-ps1", "INPUT03.TXT", 4, "the value 3e+38 is outside the allowed range 0 to 1."},
        {beef_program, "beef-ps1", "INPUT03.TXT", 7, follow + "3e+38 days"},
        {beef_program, "beef-ps1", "INPUT03.TXT", 11,
         "Error: in the file INPUT03.TXT, item 11 \"Interval from calving to the start of mating\": the value "
         "3e+38 is outside the allowed range 0 to 365."},
        {beef_program, "beef-ps1", "INPUT08.TXT", 1,
         "Error: the fattened bulls reach their slaughter weight\n  at an age at or below the weaning age"},
        {beef_program, "beef-ps1", "INPUT08.TXT", 2, follow + "1.11111e+38 days"},
        {beef_program, "beef-ps1", "INPUT08.TXT", 3, "the value 3e+38 is outside the allowed range 0 to 1."},
        {beef_program, "beef-ps1", "INPUT10.TXT", 2,
         "Error: the fattened heifers reach their slaughter weight\n  at an age at or below the weaning age"},
        {beef_program, "beef-ps1", "INPUT10.TXT", 4, follow + "1.42857e+38 days"},
        // the sale ages: a stop with a message, whichever check names them
        {beef_program, "beef-ps1", "INPUT13.TXT", 35, "Error: "},
        {beef_program, "beef-ps1", "INPUT13.TXT", 36, "Error: "},
        {beef_program, "beef-ps1", "INPUT13.TXT", 13, follow + "3e+38 days"},
        // the calves' milk names the curves it follows from
        {beef_program, "beef-ps1", "INPUT20.TXT", 1,
         from("newl[3]", "INPUT20.TXT items 1, 2, 4, 5, 6, 8, 9, 10 and 12 and INPUT03.TXT item 12")},
        {beef_program, "beef-ps3", "INPUT20.TXT", 1, "Error: "},
        {dairy_program, "dairy-pure", "INPUT29.TXT", 2, from("costvetm", "INPUT29.TXT items 1, 2, 3 and 9")},
        {dairy_program, "dairy-pure", "INPUT29.TXT", 4, from("costlabm", "INPUT29.TXT items 4, 5 and 9")},
        {dairy_program, "dairy-pure", "INPUT29.TXT", 5, from("costlabm", "INPUT29.TXT items 4, 5 and 9")},
        {dairy_program, "dairy-pure", "INPUT29.TXT", 7, from("costom", "INPUT29.TXT items 6, 7, 8 and 9")},
        {dairy_program, "dairy-pure", "INPUT29.TXT", 9, from("costvetm", "INPUT29.TXT items 1, 2, 3 and 9")},
        {dairy_program, "dairy-cross", "INPUT29.TXT", 9, from("costvetm", "INPUT29.TXT items 1, 2, 3 and 9")},
        {dairy_program, "dairy-pure", "INPUT37.TXT", 2, from("costvetcd", "INPUT37.TXT items 1, 2, 3, 7 and 8")},
        {dairy_program, "dairy-pure", "INPUT37.TXT", 5, from("costhcd", "INPUT37.TXT items 4, 5, 6, 7 and 8")},
        {dairy_program, "dairy-pure", "INPUT37.TXT", 7, from("costvetcd", "INPUT37.TXT items 1, 2, 3, 7 and 8")},
        // a fattening gain so large that the slaughter age rounds to the weaning age
        {dairy_program, "dairy-pure", "INPUT15.TXT", 21, dairy_slaughter_at_weaning("bulls")},
        {dairy_program, "dairy-cross", "INPUT15.TXT", 21, dairy_slaughter_at_weaning("bulls")},
        {dairy_program, "dairy-cross", "INPUT15.TXT", 22, dairy_slaughter_at_weaning("castrates")},
        {dairy_program, "dairy-cross", "INPUT12.TXT", 5,
         "Error: in the file INPUT12.TXT, item 5 \"Dry matter content of the ration of male calves for breeding "
         "after weaning\": the value 3e+38 is outside the allowed range 0 to 1."},
        {dairy_program, "dairy-cross", "INPUT23.TXT", 16, follow + "1.11111e+38 days"},
    };
    for (const Item& i : items) {
        check_end_case({i.program, i.set, i.file, i.item, "1e-40", {tiny(i.file, i.item), tiny_text}});
        check_end_case({i.program, i.set, i.file, i.item, "3e38", {i.at_3e38}});
    }
}

// KALMI's ordinary values that once ended with the profit's stop alone, which
// named nothing: a value no herd has is refused as read; a lactation curve that
// carries a yield past single precision names the yield and the curve's items of
// its cycle; any other value that is no number is named as the dump names it.
TEST(RangeEnds, KalmiValuesOnceStoppedAtTheProfitNameTheirItemOrQuantity)
{
    const auto refused = [](const char* file, int item, const std::string& what) {
        return std::vector<std::string>{std::string("Error: in the file ") + file + ", item " + std::to_string(item) +
                                            " \"",
                                        what};
    };
    const std::string below_0 = "\": value 1 of the item is -0.7, not allowed; each value must be at least 0.";
    const std::string curve1 = "INPUT22.TXT items 1, 2, 5 and 8", curve2 = "INPUT22.TXT items 1, 3, 6 and 9",
                      curve3 = "INPUT22.TXT items 1, 4, 7 and 10";
    const EndCase cases[] = {
        {dairy_program, "dairy-beef3", "INPUT15.TXT", 11, "-0.7", refused("INPUT15.TXT", 11, below_0)},
        {dairy_program, "dairy-beef3", "INPUT15.TXT", 12, "-1",
         refused("INPUT15.TXT", 12, "\": value 1 of the item is -1, not allowed; each value must be at least 0.")},
        {dairy_program, "dairy-beef3", "INPUT11.TXT", 4, "-90",
         refused("INPUT11.TXT", 4, "\": the value -90 is not allowed; it must be at least 0.")},
        {dairy_program, "dairy-beef3", "INPUT11.TXT", 18, "-1",
         refused("INPUT11.TXT", 18, "\": the value -1 is not allowed; it must be at least 0.")},
        {dairy_program, "dairy-pure", "INPUT12.TXT", 1, "-1",
         refused("INPUT12.TXT", 1, "\": the value -1 is not allowed; it must be at least 0.")},
        // the male calves for breeding leave at weaning there: the file is not read
        {dairy_program, "dairy-beef3", "INPUT12.TXT", 1, "-1", {}},
        // a yield that leaves the first lactation's curve at 0 or below
        {dairy_program, "dairy-pure", "INPUT22.TXT", 1, "-8500",
         refused("INPUT22.TXT", 1,
                 "\": the value -8500 is not allowed; the milk yield must be above 907.184 kg, as the level of the "
                 "first lactation's curve, (0.01 x -8500 - 9.07184) / 2.96, is not above 0.")},
        {dairy_program, "dairy-pure", "INPUT22.TXT", 1, "907", refused("INPUT22.TXT", 1, "the value 907 is not")},
        // the base run holds the level of 908 kg; the milk yield's own pass moves it below
        {dairy_program, "dairy-pure", "INPUT22.TXT", 1, "908",
         {"Error: a1 is -0.027919 in the pass of trait 31, not in the base run, but it is a quantity, which cannot "
          "be below 0."}},
        {dairy_program, "dairy-pure", "INPUT22.TXT", 1, "1000", {}},
        {dairy_program, "dairy-pure", "INPUT22.TXT", 1, "3e38", {base_not_finite("cost[25]", "inf")}},
        // the exponents run at 1; a rise or fall of the curve at 1 a day does not
        {dairy_program, "dairy-beef3", "INPUT22.TXT", 2, "1", {}},
        {dairy_program, "dairy-beef3", "INPUT22.TXT", 3, "1", {}},
        {dairy_program, "dairy-beef3", "INPUT22.TXT", 4, "1", {}},
        {dairy_program, "dairy-beef3", "INPUT22.TXT", 2, "90000", {from("milksum[25]", curve1.c_str())}},
        {dairy_program, "dairy-beef3", "INPUT22.TXT", 3, "90000", {from("milksum[31]", curve2.c_str())}},
        {dairy_program, "dairy-beef3", "INPUT22.TXT", 4, "90000", {from("milksum[37]", curve3.c_str())}},
        {dairy_program, "dairy-beef3", "INPUT22.TXT", 5, "1", {from("milksum[25]", curve1.c_str())}},
        {dairy_program, "dairy-beef3", "INPUT22.TXT", 6, "1", {from("milksum[31]", curve2.c_str())}},
        {dairy_program, "dairy-beef3", "INPUT22.TXT", 7, "1", {from("milksum[37]", curve3.c_str())}},
        {dairy_program, "dairy-beef3", "INPUT22.TXT", 7, "90000", {from("milksum[37]", curve3.c_str())}},
        {dairy_program, "dairy-beef3", "INPUT22.TXT", 8, "1", {from("milksum[30]", curve1.c_str())}},
        {dairy_program, "dairy-beef3", "INPUT22.TXT", 9, "1", {from("milksum[36]", curve2.c_str())}},
        {dairy_program, "dairy-beef3", "INPUT22.TXT", 10, "1", {from("milksum[42]", curve3.c_str())}},
        {dairy_program, "dairy-beef3", "INPUT22.TXT", 10, "90000", {from("milksum[37]", curve3.c_str())}},
    };
    for (const EndCase& c : cases)
        check_end_case(c);
}
