// The lactation file of the dairy program: vectors of one value per
// reproductive cycle, the crossing shares without the last cycle, the
// conception rates per insemination, and the calving-difficulty classes read
// by the number of classes and by breed group.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/textio.h"
#include "dairy/input_engine.h"
#include "input_fixture.h"

using dairytest::heading;
using testutil::write_file;

namespace {

// A vector of n values start, start + step, ... written as the example files write them.
std::vector<double> series(int n, double start, double step)
{
    std::vector<double> v;
    for (int k = 0; k < n; ++k)
        v.push_back(start + k * step);
    return v;
}

std::string values(const std::vector<double>& v)
{
    std::string s;
    char buf[32];
    for (double x : v) {
        std::snprintf(buf, sizeof buf, "%.4f ", x);
        s += buf;
    }
    return s;
}

std::string vec_item(const std::vector<double>& v, const std::string& desc)
{
    return values(v) + "\n\"" + desc + "\" \"-\"\n";
}

// The echo of a vector item: description, unit, the first n values in "%8.4f" (as read in single precision).
std::string vec_echo(const std::vector<double>& v, int n, const std::string& desc)
{
    std::string s = "\n" + desc + "    (-):";
    char buf[32];
    for (int k = 0; k < n; ++k) {
        std::snprintf(buf, sizeof buf, "%8.4f", static_cast<double>(static_cast<float>(v[k])));
        s += buf;
    }
    return s;
}

// The vectors by cycle in their order, by name with their descriptions.
const char* const cycle_items[] = {"Lost", "Culled health", "Culled yield", "Abortions",
                                   "Stillborn difficult", "Stillborn easy", "Dead 48h difficult", "Dead 48h easy"};
const char* const cycle_names[] = {"pp", "culh", "culvol", "ab", "stcd", "stce", "dcd", "dce"};

// The place of the lactation file's item called name, as text; the class items
// follow the first of them by group, class and sex, 2 groups of 5 classes.
std::string at07(const char* name) { return std::to_string(testutil::place(kalmi::input07, name)); }
int first_class_item() { return testutil::place(kalmi::input07, "dysff (pure-bred)"); }

// The lactation file: the items by name in text, the class items, which follow
// them, as class(g, c, x) gives them for group g, class c (from 1) and sex x.
// (every other item must be in text; the class items' names do not tell them apart)
template <class F>
std::string lactation_layout(const std::string& comment, const std::map<std::string, std::string>& text, F class_item)
{
    const int first = first_class_item();
    std::string s = comment;
    for (int k = 1; k <= testutil::item_count(kalmi::input07); ++k) {
        const int j = k - first; // the class items counted from 0
        s += j >= 0 && j < 20 ? class_item(j / 10, j % 10 / 2 + 1, j % 2)
                              : text.at(testutil::item_at(kalmi::input07, k).name);
    }
    return s;
}

// The whole file with 15 values per cycle vector and 8 per conception-rate
// vector: item k of the cycle vectors holds 0.01 * (k + 1) + 0.001 * cycle,
// the class items of class c, group g, sex s hold 0.05 * c + 0.01 * g + 0.001 * s + 0.0001 * cycle
// (the classes of a cycle add up to less than all of its calvings).
std::string lactation_file()
{
    std::map<std::string, std::string> text;
    for (int k = 0; k < 8; ++k)
        text[cycle_names[k]] = vec_item(series(15, 0.01 * (k + 1), 0.001), cycle_items[k]);
    text["pcross"] = vec_item(series(14, 0.2, 0.01), "Mated to beef sires");
    text["ecrinc"] = vec_item(series(8, 0.5, -0.02), "Conception cows");
    text["crinh"] = vec_item(series(8, 0.7, -0.03), "Conception heifers");
    return lactation_layout("/* lactation file */\n", text, [](int g, int c, int x) {
        return vec_item(series(15, 0.05 * c + 0.01 * g + 0.001 * x, 0.0001),
                        "Class " + std::to_string(c) + " group " + std::to_string(g) + " sex " + std::to_string(x));
    });
}

using Lactation = dairytest::DairyFiles;

TEST_F(Lactation, CrossBredHerdReadsTheClassesOfDDAndIgnoresSurplusValues)
{
    r.cb = 1;
    r.LL = 4;
    r.DD = 3;
    r.inmax = 2;
    r.inmaxh = 3;
    r.nsect = 6;
    write_file("INPUT07.TXT", lactation_file());
    ASSERT_FALSE(stops(kalmi::read_input07)) << console;
    EXPECT_EQ(console, "Reading data from INPUT07.TXT\n");

    std::string expect = heading(7, 7);
    for (int k = 0; k < 8; ++k)
        expect += vec_echo(series(15, 0.01 * (k + 1), 0.001), 4, cycle_items[k]);
    expect += vec_echo(series(14, 0.2, 0.01), 3, "Mated to beef sires");
    expect += vec_echo(series(8, 0.5, -0.02), 2, "Conception cows");
    expect += vec_echo(series(8, 0.7, -0.03), 3, "Conception heifers");
    // DD 3: classes 1 and 2 of each group; classes 3 to 5 leave no trace
    for (int g = 0; g < 2; ++g)
        for (int c = 1; c <= 2; ++c)
            for (int x = 0; x < 2; ++x)
                expect += vec_echo(series(15, 0.05 * c + 0.01 * g + 0.001 * x, 0.0001), 4,
                                   "Class " + std::to_string(c) + " group " + std::to_string(g) + " sex " +
                                       std::to_string(x));
    EXPECT_EQ(results(), expect + "\n\n");
    EXPECT_EQ(r.nsect, 7);

    // the loss rate of cycle i sits at the fate-1 state of the cycle, 6i + 19
    EXPECT_EQ(r.pp[25], 0.01f);
    EXPECT_EQ(r.pp[43], 0.013f);
    EXPECT_EQ(r.pp[49], 0.0f);
    EXPECT_EQ(r.pp[26], 0.0f);
    EXPECT_EQ(r.dce[3], 0.083f);
    EXPECT_EQ(r.dce[4], 0.0f);
    EXPECT_EQ(r.pcross[2], 0.22f);
    EXPECT_EQ(r.pcross[3], 0.0f) << "no crossing share for the last cycle";
    EXPECT_EQ(r.ecrinc[1], 0.48f);
    EXPECT_EQ(r.ecrinc[2], 0.0f);
    EXPECT_EQ(r.crinh[2], 0.64f);
    EXPECT_EQ(r.dysff[1][0][0], 0.05f);
    EXPECT_EQ(r.dysmm[2][1][3], 0.1113f);
    EXPECT_EQ(r.dysff[2][1][3], 0.1103f);
    EXPECT_EQ(r.dysff[3][0][0], 0.0f);
    EXPECT_EQ(r.dysmm[3][1][0], 0.0f);
    EXPECT_EQ(r.dysff[0][0][0], 0.0f) << "class 0 is derived later, not read";
}

TEST_F(Lactation, PureBredHerdSkipsCrossingAndTheCrossBredClasses)
{
    struct Case {
        int DD;
        int classes; // classes read for group 0
    };
    for (Case c : {Case{2, 1}, Case{5, 4}, Case{6, 5}, Case{1, 1}}) {
        SCOPED_TRACE(c.DD);
        reset();
        r.cb = 0;
        r.LL = 5;
        r.DD = c.DD;
        r.inmax = 1;
        r.inmaxh = 1;
        r.nsect = 5;
        write_file("INPUT07.TXT", lactation_file());
        ASSERT_FALSE(stops(kalmi::read_input07)) << console;
        std::string expect = heading(6, 7);
        for (int k = 0; k < 8; ++k)
            expect += vec_echo(series(15, 0.01 * (k + 1), 0.001), 5, cycle_items[k]);
        expect += vec_echo(series(8, 0.5, -0.02), 1, "Conception cows");
        expect += vec_echo(series(8, 0.7, -0.03), 1, "Conception heifers");
        for (int cl = 1; cl <= c.classes; ++cl)
            for (int x = 0; x < 2; ++x)
                expect += vec_echo(series(15, 0.05 * cl + 0.001 * x, 0.0001), 5,
                                   "Class " + std::to_string(cl) + " group 0 sex " + std::to_string(x));
        EXPECT_EQ(results(), expect + "\n\n");
        for (int i = 0; i < kalmi::L; ++i)
            EXPECT_EQ(r.pcross[i], 0.0f);
        for (int cl = 0; cl < kalmi::D; ++cl)
            EXPECT_EQ(r.dysff[cl][1][0], 0.0f);
        if (c.classes < 5) {
            EXPECT_EQ(r.dysmm[c.classes + 1][0][0], 0.0f);
        }
    }
}

TEST_F(Lactation, FirstConceptionRateOfZeroStopsNamingTheItem)
{
    struct Case {
        std::string cows, heifers, message;
    };
    const std::string cows = "\nError: in the file INPUT07.TXT, item " + at07("ecrinc") + " \"Cows\": ";
    const std::string heifers = "\nError: in the file INPUT07.TXT, item " + at07("crinh") + " \"Heifers\": ";
    const Case cases[] = {
        {"0 0.5", "0.6 0.6", cows + "the first conception rate must not be 0, the later ones are taken relative to it.\n"},
        {"0.5 0.5", "0.0 0.6",
         heifers + "the first conception rate must not be 0, the later ones are taken relative to it.\n"},
        // a rate that is not a number does not get that far
        {"nan 0.5", "0.6 0.6", cows + "the value \"nan\" is not a valid number.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        reset();
        r.LL = 4;
        r.DD = 2;
        r.inmax = r.inmaxh = 2;
        std::map<std::string, std::string> text;
        for (int k = 0; k < 8; ++k)
            text[cycle_names[k]] = "0.1 0.1 0.1 0.1 \"" + std::string(cycle_items[k]) + "\" \"-\"\n";
        text["pcross"] = "0.2 0.2 0.2 \"Mated\" \"-\"\n";
        text["ecrinc"] = c.cows + " \"Cows\" \"-\"\n";
        text["crinh"] = c.heifers + " \"Heifers\" \"-\"\n";
        write_file("INPUT07.TXT", lactation_layout("/* l */\n", text, [](int, int, int) {
                       return std::string("0.1 0.1 0.1 0.1 \"f\" \"-\"\n");
                   }));
        EXPECT_TRUE(stops(kalmi::read_input07));
        EXPECT_EQ(console, "Reading data from INPUT07.TXT\n" + c.message);
    }
}

TEST_F(Lactation, BrokenFileStopsWithOneLineNamingFileAndItem)
{
    std::string file = lactation_file();
    // cut after the second value of culvol, which follows culh
    std::string second_end = "\"Culled health\" \"-\"\n";
    std::string third = file.substr(0, file.find(second_end) + second_end.size()) + "0.0300 0.03";
    struct Case {
        std::string text, message;
    };
    const std::string culvol_cut = "\nError: the file INPUT07.TXT ends before item " + at07("culvol") +
                                   " is complete.\nAn item may be missing earlier in the file: every item after it is "
                                   "then read one place early.\n";
    const Case cases[] = {
        {file.substr(0, file.find("Culled yield\" \"") + 5), culvol_cut},
        {third, culvol_cut},
        {testutil::by_table("/* l */\n", kalmi::input07, {{"pp", "0.1 0.1 0,1 0.1 \"Lost\" \"-\"\n"}}, "pp"),
         "\nError: in the file INPUT07.TXT, item " + at07("pp") + " \"Lost\": the value \"0,1\" is not a valid number.\n" + testutil::comma_line},
        {testutil::by_table("/* l */\n", kalmi::input07,
                            {{"pp", "0.1 0.1 0.1 0.1 \"Lost\" \"-\"\n"}, {"culh", "0.1 0.1 \"Culled\" \"-\"\n"}}, "culh"),
         "\nError: in the file INPUT07.TXT, item " + at07("culh") +
             " \"Culled\": 4 values are needed, the item holds 2.\n"},
        {"/* l */\n", "\nError: the file INPUT07.TXT ends before item 1 is complete.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        reset();
        r.LL = 4;
        r.DD = 2;
        r.inmax = r.inmaxh = 2;
        write_file("INPUT07.TXT", c.text);
        EXPECT_TRUE(stops(kalmi::read_input07));
        EXPECT_EQ(console, "Reading data from INPUT07.TXT\n" + c.message);
    }
}

TEST_F(Lactation, ExampleSetsHoldSensibleRatesForEveryCycleAndClass)
{
    for (const std::string& example : testutil::example_sets(testutil::dairy_program)) {
        SCOPED_TRACE(example);
        load_options(example);
        // Read the largest layout, so that the file holds what any option set needs.
        r.cb = 1;
        r.LL = kalmi::L;
        r.DD = kalmi::D;
        r.inmax = r.inmaxh = kalmi::INS;
        r.nsect = 5;
        ASSERT_FALSE(stops(kalmi::read_input07)) << console;
        for (int i = 0; i < kalmi::L; ++i) {
            float out = r.pp[6 * (i + 1) + 19] + r.culh[i] + r.culvol[i];
            EXPECT_GT(r.pp[6 * (i + 1) + 19], 0.0f);
            EXPECT_GT(r.culh[i], 0.0f);
            EXPECT_LT(out, 0.5f) << "cycle " << i + 1;
            for (int g = 0; g < 2; ++g) {
                float f = 0, m = 0;
                for (int c = 1; c < kalmi::D; ++c) {
                    EXPECT_GT(r.dysff[c][g][i], 0.0f);
                    EXPECT_GT(r.dysmm[c][g][i], 0.0f);
                    f += r.dysff[c][g][i];
                    m += r.dysmm[c][g][i];
                }
                // class 0, the easy calving, keeps the larger share
                EXPECT_LT(f, 0.5f);
                EXPECT_LT(m, 0.5f);
            }
        }
        for (int j = 0; j < kalmi::INS; ++j) {
            EXPECT_GE(r.ecrinc[j], 0.4f);
            EXPECT_LE(r.ecrinc[j], 0.6f);
            EXPECT_GE(r.crinh[j], 0.6f);
            EXPECT_LE(r.crinh[j], 0.7f);
        }
        EXPECT_GT(r.pcross[0], 0.0f);

        // The classes are counted from 1, as INPUT11.TXT and the report count them: the
        // items of class c (c = 1 .. 5, class 0 not given) name class c + 1, with the
        // label that the cow file gives to the veterinary cost of that class.
        std::string cows = testutil::read_file("INPUT11.TXT");
        for (int g = 0; g < 2; ++g)
            for (int c = 1; c < kalmi::D; ++c)
                for (int sex = 0; sex < 2; ++sex) {
                    int item = first_class_item() + 10 * g + 2 * (c - 1) + sex;
                    std::string desc = common::description_of("INPUT07.TXT", item);
                    std::string cls = "difficulty class " + std::to_string(c + 1);
                    EXPECT_NE(desc.find(cls + " "), std::string::npos) << "item " << item << ": " << desc;
                    std::size_t at = cows.find("\"Veterinary cost of a calving in " + cls + " (");
                    ASSERT_NE(at, std::string::npos) << cls;
                    std::size_t from = cows.find(cls, at), to = cows.find(')', from);
                    std::string label = cows.substr(from, to + 1 - from);
                    if (label.find("not used") == std::string::npos) {
                        EXPECT_NE(desc.find(label), std::string::npos) << "item " << item << ": " << desc;
                    }
                }
    }
}

} // namespace
