// Complete runs of the program on the example sets: console, results file,
// the variable dump CHECK and the transfer files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "common/textio.h"
#include "common/transfer.h"
#include "beef/beef_testutil.h"
#include "testutil.h"

using namespace testutil;

namespace {

double get(const std::map<std::string, double>& d, const std::string& key)
{
    auto it = d.find(key);
    return it == d.end() ? 0.0 : it->second; // absent lines are within 1e-6 of 0
}

std::string idx(const char* name, int i)
{
    return std::string(name) + "[" + std::to_string(i) + "]";
}

} // namespace

TEST(CompleteRun, EveryExampleRunsToItsEnd)
{
    for (const std::string& set : example_sets(beef_program)) {
        SCOPED_TRACE(set);
        ScratchDir dir(set);
        RunResult res = run_kaldu(dir.path, "results.txt\n");
        EXPECT_EQ(res.status, 0) << res.out;
        EXPECT_TRUE(contains(res.out, "Calculating economic values (This will take some time)\n"));
        EXPECT_TRUE(contains(res.out, "  Run # 110\n"));
        EXPECT_TRUE(contains(res.out, "Writing results to output file\n"));
        EXPECT_TRUE(contains(res.out, "\nThank you for using the program KALDU.\n"));
        const bool ps3 = option_value(example_dir(set) + "/PARA.TXT", beef_option("prodsys")) == 3;
        // Production system 3 buys its heifers in: their conception rate moves no
        // profit, and its value of 0 is warned. Nothing else is.
        const std::string heifers = "Warning: the economic value of trait 12 could not be calculated\n";
        EXPECT_EQ(contains(res.out, heifers), ps3);
        std::string rest = res.out;
        if (ps3 && contains(rest, heifers))
            rest.erase(rest.find(heifers), heifers.size());
        EXPECT_FALSE(contains(rest, "Warning")) << rest;
        EXPECT_FALSE(contains(res.out, "Error"));
        EXPECT_TRUE(file_exists(dir.file("CHECK")));
        EXPECT_EQ(file_exists(dir.file("FROM1_3.TXT")), ps3);
        EXPECT_EQ(file_exists(dir.file("T.TXT")), ps3);
    }
}

TEST(CompleteRun, DumpHoldsTheModelsInvariants)
{
    for (const std::string& set : example_sets(beef_program)) {
        SCOPED_TRACE(set);
        ScratchDir dir(set);
        ASSERT_EQ(run_kaldu(dir.path, "results.txt\n").status, 0);
        auto d = dump_values(read_file(dir.file("CHECK")));
        int LL = static_cast<int>(get(d, "LL")), TT = static_cast<int>(get(d, "TT")), CC = static_cast<int>(get(d, "CC"));
        ASSERT_EQ(TT, 6 * LL - 2);
        ASSERT_EQ(CC, TT + 24);

        double shares = 0, calvings = 0, cows = 0;
        for (int s = 1; s <= TT; ++s)
            shares += get(d, idx("l2", s));
        for (int c = 0; c < LL; ++c)
            calvings += get(d, idx("l3", c));
        for (int k = 25; k <= CC; ++k)
            cows += get(d, idx("l1", k));
        EXPECT_NEAR(shares, 1.0, TT * 1e-6);
        EXPECT_NEAR(get(d, "Ncal"), calvings, 1e-4 + LL * 1e-6);
        EXPECT_NEAR(cows, 1.0, CC * 1e-4); // one cow in the herd
        // every calf born is dead at calving, within 48 hours or before weaning, or weaned
        auto l1 = [&d](std::initializer_list<int> ks) {
            double sum = 0;
            for (int k : ks)
                sum += get(d, idx("l1", k));
            return sum;
        };
        EXPECT_NEAR(l1({1, 2, 3}) + get(d, "Nfcw") + get(d, "Nmcw"), get(d, "Ncal"), 5e-4);
        // weaned males are sold, tested or fattened (died, slaughtered or culled)
        EXPECT_NEAR(get(d, "Nmcw"), l1({9, 10, 11, 4, 5, 14, 15, 16, 17}), 5e-4);
        // weaned females are sold, fattened, or reared for the herd or for sale
        // (no purchases here, or none reared by the herd itself in system 3)
        if (get(d, "l1[20]") == 0.0 || get(d, "prodsys") == 3) {
            EXPECT_NEAR(get(d, "Nfcw"), l1({6, 7, 8, 12, 13, 18, 19, 22, 23, 24}), 5e-4);
        }
        EXPECT_NEAR(get(d, "Tprof"), get(d, "Trev") - get(d, "Tcost") + get(d, "dot"), 1e-4);
        EXPECT_NEAR(get(d, "calfloss"), get(d, "l1[1]") + get(d, "l1[2]"), 2e-4);
        // the summary traits and the weights
        for (const char* e : {"ew", "ew0"}) {
            EXPECT_NEAR(get(d, idx(e, 18)),
                        get(d, idx(e, 14)) + get(d, idx(e, 15)) + get(d, idx(e, 16)) + get(d, idx(e, 17)), 3e-4);
            EXPECT_NEAR(get(d, idx(e, 23)),
                        get(d, idx(e, 19)) + get(d, idx(e, 20)) + get(d, idx(e, 21)) + get(d, idx(e, 22)), 3e-4);
            EXPECT_NEAR(get(d, idx(e, 1)), get(d, idx(e, 24)) + get(d, idx(e, 25)), 2e-4);
        }
        // each factor printed with four decimals: the product is known to within
        // half a unit of the last place times the other factor
        double nded = get(d, "NDEd"), ndem = get(d, "NDEm");
        auto bound = [](double ew, double nde) { return 5.1e-5 * (1 + std::fabs(ew) + nde); };
        for (int k : {1, 2, 3, 5, 6, 7, 8, 9, 10, 26, 27, 28}) {
            double ew = get(d, idx("ew", k));
            EXPECT_NEAR(get(d, idx("ew_d", k)), ew * nded, bound(ew, nded)) << k;
        }
        for (int k : {1, 2, 3, 4, 11, 13, 29, 33}) {
            double ew = get(d, idx("ew", k));
            EXPECT_NEAR(get(d, idx("ew_m", k)), ew * ndem, bound(ew, ndem)) << k;
        }
    }
}

TEST(CompleteRun, TransferFilesOfProductionSystemThree)
{
    ScratchDir dir("beef-ps3");
    ASSERT_EQ(run_kaldu(dir.path, "results.txt\n").status, 0);
    // trait-choice flags as read, then the statuses of the four feed-intake traits:
    // heifers and cows 1, fattening 2 (fattened bulls on), fattening on pasture 1
    EXPECT_EQ(read_file(dir.file("T.TXT")),
              "/* Data from Production System 3\n"
              "   Structure of the file:\n"
              "   - flag[1] to flag[4] to be read as flag[4], flag[5], flag[6] and flag[3]\n"
              "   - to[30] to to[33] to be read as to3[43], to3[44], to3[47] and to3[45] */\n"
              "6\n7\n8\n11\n1\n2\n1\n1\n");

    std::string from = read_file(dir.file("FROM1_3.TXT"));
    const std::string comment = "/* Data from Production System 3\n"
                                "   Structure of the file:\n   - production system (1st value)\n"
                                "   - number of reproductive cycles (2nd value)\n"
                                "   - crh1mp (3rd value)\n   - vector l3 (LL values),\n"
                                "   - vector of economic values (NT-1 values)*/\n";
    EXPECT_EQ(comment.size(), 240u);
    EXPECT_EQ(from.substr(0, 240), comment);
    EXPECT_EQ(std::count(from.begin(), from.end(), '\n'), 7 + 3 + 8 + 33); // LL is 8
    EXPECT_EQ(std::count(from.begin(), from.end(), '/'), 2);
    EXPECT_EQ(from.substr(240, 4), "3\n8\n");
    auto dump = dump_values(read_file(dir.file("CHECK")));

    // read back with the reader the dairy program uses
    const common::BeefValuesTransfer v = common::read_beef_values(dir.file("FROM1_3.TXT"));
    EXPECT_EQ(v.prodsys2, 3);
    ASSERT_EQ(v.L3, static_cast<int>(get(dump, "LL")));
    EXPECT_NEAR(v.tconh3, get(dump, "crh1mp"), 1e-4);
    for (int c = 0; c < v.L3; ++c)
        EXPECT_NEAR(v.calvings[c], get(dump, idx("l3", c)), 1e-6) << c;
    std::string check = read_file(dir.file("CHECK"));
    for (int k = 1; k <= 33; ++k) {
        char line[64];
        std::snprintf(line, sizeof line, "ew[%d] = %12.4f\n", k, v.ew[k]);
        EXPECT_TRUE(contains(check, line)) << line; // the same value in both files
    }
    const common::TraitChoiceTransfer t = common::read_trait_choice(dir.file("T.TXT"));
    EXPECT_EQ(t.gain1, 6);
    EXPECT_EQ(t.losses, 11);
    EXPECT_EQ(t.rfi_fattening, 2);
    EXPECT_EQ(t.rfi_cows, 1);
}

TEST(CompleteRun, StopInAPerturbationPassLeavesNoDump)
{
    // cows after the second calving just above the heifers after the first:
    // the base run passes, the heavier mature weight of trait 4 does not
    ScratchDir dir("beef-ps1");
    std::string in = read_file(dir.file("INPUT03.TXT"));
    auto at = in.find("620\n\"Weight of cows after the second calving\"");
    ASSERT_NE(at, std::string::npos);
    in.replace(at, 3, "590");
    write_file(dir.file("INPUT03.TXT"), in);
    write_file(dir.file("CHECK"), "old dump\n");
    RunResult res = run_kaldu(dir.path, "results.txt\n");
    EXPECT_EQ(res.status, 1);
    auto entry = res.out.find("Calculating economic values");
    auto stop = res.out.find("- Weight of cows after 2nd calving");
    ASSERT_NE(entry, std::string::npos);
    ASSERT_NE(stop, std::string::npos);
    EXPECT_LT(entry, stop);
    // the earlier run's dump is gone, and the closing lines name none
    EXPECT_FALSE(file_exists(dir.file("CHECK")));
    EXPECT_FALSE(contains(res.out, "in the file CHECK"));
    EXPECT_FALSE(contains(read_file(dir.file("results.txt")), "Writing"));
    EXPECT_TRUE(contains(res.out, "\nThank you for using the program KALDU.\n"));
}

TEST(CompleteRun, LabelFileEndingEarlyStops)
{
    ScratchDir dir("beef-ps1");
    std::string labels = read_file(dir.file("TEXT_OUT.TXT"));
    // cut after the last text but one
    const int texts = label_texts(labels);
    size_t pos = 0;
    for (int quotes = 0; quotes < 2 * (texts - 1); ++quotes)
        pos = labels.find('"', pos) + 1;
    write_file(dir.file("TEXT_OUT.TXT"), labels.substr(0, pos));
    RunResult res = run_kaldu(dir.path, "results.txt\n");
    EXPECT_EQ(res.status, 1);
    EXPECT_TRUE(contains(res.out, "TEXT_OUT.TXT ends before label text " + std::to_string(texts) + " is complete"))
        << res.out;
    EXPECT_FALSE(file_exists(dir.file("CHECK")));
}
