// Herds at the edges the dairy program accepts, on every dairy example: three
// reproductive cycles, and a first calf-feeding period that outlasts weaning.
// Each run completes, no output holds a value that is not a number, and the
// quantities the edge changes agree with their own definitions.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "dairy/dairy_testutil.h"
#include "testutil.h"

using namespace testutil;

namespace {

const std::vector<std::string> sets = testutil::example_sets(testutil::dairy_program);

// Replaces the values on the line before the item's description.
void set_item(const ScratchDir& dir, const std::string& file, const std::string& description,
              const std::string& value)
{
    std::string text = read_file(dir.file(file));
    auto at = text.find("\"" + description);
    ASSERT_NE(at, std::string::npos) << file << ": " << description;
    auto end = at - 1;
    auto begin = text.rfind('\n', end - 1) + 1;
    text.replace(begin, end - begin, value);
    write_file(dir.file(file), text);
}

// Runs the program in dir; it completes, and neither the results file nor a
// dump holds nan or inf.
void complete_and_finite(const ScratchDir& dir)
{
    RunResult res = run_kalmi(dir.path, "results.txt\n");
    ASSERT_EQ(res.status, 0) << res.out;
    for (const char* f : {"results.txt", "CHECKDhelp", "CHECKD"}) {
        const std::string word = not_finite_word(read_file(dir.file(f)));
        EXPECT_TRUE(word.empty()) << f << ": " << word;
    }
}

// Three cycles: the dams have the age classes of three cycles (heifers calving at
// two years), and cows that leave less often and conceive more readily, so that
// the herd rears enough heifers for a cow life of three lactations.
void three_cycles(const ScratchDir& dir)
{
    set_dairy_option(dir, testutil::dairy_option("LL"), 3);
    set_item(dir, "INPUT27.TXT", "Number of age classes of dairy dams", "4");
    set_item(dir, "INPUT27.TXT", "Genes of the youngest dairy sires from the dairy dams", "0.00 0.20 0.18 0.12");
    set_item(dir, "INPUT07.TXT", "Cows lost", "0.01 0.01 0.01");
    set_item(dir, "INPUT07.TXT", "Cows culled for health", "0.03 0.03 0.03");
    set_item(dir, "INPUT07.TXT", "Cows culled for low milk", "0.01 0.01 0.01");
    set_item(dir, "INPUT07.TXT", "Conception rate of cows, by insemination", "0.60 0.60 0.60 0.60 0.60 0.60 0.60 0.60");
}

} // namespace

TEST(DairyEdges, ThreeReproductiveCyclesRunOnEveryExample)
{
    for (const std::string& set : sets) {
        SCOPED_TRACE(set);
        ScratchDir dir(set);
        three_cycles(dir);
        complete_and_finite(dir);
        for (const char* f : {"CHECKDhelp", "CHECKD"}) {
            SCOPED_TRACE(f);
            const auto v = dump_values(read_file(dir.file(f)));
            EXPECT_EQ(at(v, "LL"), 3.0);
            EXPECT_EQ(at(v, "TT"), 16.0);
            EXPECT_EQ(at(v, "CC"), 40.0);
            // Every cow is in one of the three cycles, and each cycle opens with a calving.
            const double l3 = at(v, "l3[0]") + at(v, "l3[1]") + at(v, "l3[2]");
            EXPECT_NEAR(l3, 1.0, 2e-6);
            EXPECT_EQ(v.count("l3[3]"), 0u);
            EXPECT_NEAR(at(v, "Ncalt"), 1.0, 1e-4);
            // No pregnant state of a third cycle: the third 305-day yield is 0 and
            // enters the mean with the weight that the first two leave.
            EXPECT_EQ(at(v, "milk305[2]"), 0.0);
            EXPECT_GT(at(v, "milk305[0]"), 0.0);
            EXPECT_GT(at(v, "milk305[1]"), 0.0);
            const double mean = at(v, "l3[0]") * at(v, "milk305[0]") + at(v, "l3[1]") * at(v, "milk305[1]");
            EXPECT_NEAR(at(v, "milk305ave"), mean, 1e-3 + 1e-6 * mean);
        }
    }
}

TEST(DairyEdges, AFirstFeedingPeriodBeyondWeaningRunsOnEveryExample)
{
    for (const std::string& set : sets) {
        SCOPED_TRACE(set);
        ScratchDir dir(set);
        set_item(dir, "INPUT15.TXT", "Length of the first feeding period of calves", "90 95");
        complete_and_finite(dir);
        const auto v = dump_values(read_file(dir.file("CHECKDhelp")));
        const int groups = at(v, "cb") == 1.0 ? 2 : 1;
        for (int g = 0; g < groups; ++g) {
            SCOPED_TRACE(g);
            const std::string G = "[" + std::to_string(g) + "]";
            const double agew = at(v, "agew" + G);
            ASSERT_LT(agew, at(v, "agec1" + G));
            // The calves raised to weaning are fed the first period up to weaning, and
            // have no second period.
            EXPECT_EQ(at(v, "d1w" + G), agew);
            struct Calf {
                double W0, g;
                const char *ne, *pdi, *ne2, *pdi2;
            } calves[] = {
                {at(v, "bwf" + G) * at(v, "kbwmf" + G), at(v, "adgcm" + G), "newm", "pdiwm", "newm2", "pdiwm2"},
                {at(v, "bwf" + G), at(v, "adgcf" + G), "newf", "pdiwf", "newf2", "pdiwf2"},
            };
            for (const Calf& c : calves) {
                double S1 = 0.0;
                for (int t = 1; t <= static_cast<int>(agew); ++t)
                    S1 += std::pow(c.W0 + c.g * t, 0.75);
                const double ne = (5.69 * c.g + 1.75 * c.g * c.g - 2.67) * agew + 0.42 * S1;
                const double pdi = (274.48 * c.g - 16.53 * c.g * c.g - 8.88) * agew + 3.25 * S1;
                EXPECT_NEAR(at(v, c.ne + G), ne, 1e-4 * ne) << c.ne;
                EXPECT_NEAR(at(v, c.pdi + G), pdi, 1e-4 * pdi) << c.pdi;
                EXPECT_EQ(at(v, c.ne2 + G), 0.0) << c.ne2;
                EXPECT_EQ(at(v, c.pdi2 + G), 0.0) << c.pdi2;
            }
        }
    }
}
