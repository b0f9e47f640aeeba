// Herds unlike the examples, drawn by the seeded generator of herd_generator.h.
// On each: the restore identity on the whole state, and no nan or inf in any
// output of a complete run. A herd the model stops on is drawn again until one
// runs, so every seed checks a whole run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "beef/categories.h"
#include "beef/perturbation.h"
#include "beef/input.h"
#include "beef/record.h"
#include "common/stop.h"
#include "common/textio.h"
#include "herd_files.h"
#include "herd_generator.h"
#include "restore_identity.h"
#include "testutil.h"

using namespace kaldu;
using namespace beef_test;

namespace {

// A token of an output that is not a number a run may print ("nan", "-inf").
bool not_finite_in(const std::string& text, std::string& found)
{
    std::string token;
    auto bad = [&token] {
        std::string t = token;
        if (!t.empty() && (t[0] == '-' || t[0] == '+'))
            t.erase(0, 1);
        for (char& c : t)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return t == "nan" || t == "inf" || t == "infinity" || t.rfind("nan(", 0) == 0;
    };
    for (char c : text + " ") {
        if (std::isspace(static_cast<unsigned char>(c)) || c == '=' || c == ',' || c == ':' || c == ';') {
            if (bad()) {
                found = token;
                return true;
            }
            token.clear();
        } else {
            token += c;
        }
    }
    return false;
}

// What the herds of a production system gave.
struct Tally {
    int complete = 0, stopped = 0, negative = 0, edge = 0; // stopped: draws the model stopped on
};

// One generated herd of the seed in dir: the restore identity in process, and a
// complete run of the program on the same files. Gives "" where the herd ran to
// its end, else why it stopped.
std::string check_herd(const testutil::ScratchDir& dir, unsigned seed, unsigned first, int prodsys, Kind kind,
                       Tally& tally)
{
    const std::string at = "seed " + std::to_string(seed) +
                           (seed == first ? "" : " (drawn again for seed " + std::to_string(first) + ")") +
                           " (production system " + std::to_string(prodsys) + ")";
    SCOPED_TRACE(at);
    if (kind == heifer_shortage_edge && (prodsys == 3 || !to_shortage_edge(dir)))
        kind = plain;

    auto run = std::make_unique<Run>();
    if (!herd_files::load(*run, dir.path))
        return "the inputs stop the run";
    if (kind == negative_remainder) {
        // Where the first cycle's other fates still leave room, every open
        // cow of it is kept: the remainder is then minus the losses and culls
        // after mating times the cows not mated.
        auto x = std::make_unique<Record>(run->r);
        if (base_pass(*x) && !(least_remainder(*x) < -1e-6f)) {
            herd_files::ItemFile f02(dir.file("INPUT02.TXT"), testutil::beef_place);
            std::vector<double> npcsp = f02.numbers("npcsp");
            npcsp.at(0) = 1.0;
            f02.set("npcsp", npcsp);
            f02.save();
            run = std::make_unique<Run>();
            if (!herd_files::load(*run, dir.path))
                return "the inputs stop the run";
        }
    }
    auto base = std::make_unique<Record>(run->r);
    if (!base_pass(*base))
        return "the base run stops";
    restore_identity::Passes p;
    try {
        p = restore_identity::run_loop(run->r);
    } catch (const common::Stop& stop) {
        return "a perturbation pass stops: " + common::one_line(stop.why);
    }
    ++tally.complete;
    if (kind == negative_remainder) {
        EXPECT_LT(least_remainder(*base), -1e-6f) << at << ": the herd has no negative remainder";
        ++tally.negative;
    }
    if (kind == heifer_shortage_edge) {
        EXPECT_GT(base->Nfrp, base->Nfcw) << at << ": the herd is not short of heifers";
        EXPECT_LT(base->Nfrp - base->Nfcw, 1e-4f * base->Nfcw) << at << ": the herd is not at the edge";
        ++tally.edge;
    }
    EXPECT_EQ(run->r.evrun, kaldu::machine_end()) << at;
    for (const std::string& diff : restore_identity::differences(p, 10))
        ADD_FAILURE() << at << ": " << diff;
    std::string found;
    EXPECT_FALSE(not_finite_in(p.base, found)) << at << ": the dump of the base run holds " << found;
    for (const auto& [evrun, dump] : p.restored)
        if (not_finite_in(dump, found)) {
            ADD_FAILURE() << at << ": the dump after restore pass " << evrun << " holds " << found;
            break;
        }

    // The complete run of the program on the same files.
    const testutil::RunResult res = testutil::run_kaldu(dir.path, "results.txt\n");
    EXPECT_EQ(res.status, 0) << at << "\n" << res.out;
    for (const char* file : {"results.txt", "CHECK"}) {
        EXPECT_FALSE(not_finite_in(testutil::read_file(dir.file(file)), found)) << at << ": " << file << " holds "
                                                                                << found;
    }
    if (prodsys == 3) {
        EXPECT_FALSE(not_finite_in(testutil::read_file(dir.file("FROM1_3.TXT")), found))
            << at << ": FROM1_3.TXT holds " << found;
    }
    EXPECT_FALSE(not_finite_in(res.out, found)) << at << ": the console holds " << found;
    return "";
}

void check_herds(int prodsys, int count)
{
    Tally tally;
    for (int i = 0; i < count; ++i) {
        const unsigned first = static_cast<unsigned>(1000 * prodsys + i);
        const testutil::HerdDraws d =
            draw_running_herd(first, prodsys, [&](const testutil::ScratchDir& dir, unsigned seed, Kind kind) {
                return check_herd(dir, seed, first, prodsys, kind, tally);
            });
        tally.stopped += static_cast<int>(d.stops.size());
        std::string stops;
        for (const std::string& s : d.stops)
            stops += "\n  " + s;
        EXPECT_TRUE(d.ran) << "no herd drawn from seed " << first << " ran in " << most_draws << " draws:" << stops;
    }
    std::printf("production system %d: %d herds, %d run to the end, %d draws stopped and drawn again; %d with a negative "
                "remainder, %d at the edge of a shortage of heifers\n",
                prodsys, count, tally.complete, tally.stopped, tally.negative, tally.edge);
    EXPECT_EQ(tally.complete, count);
}

} // namespace

TEST(GeneratedHerds, ProductionSystem1) { check_herds(1, 16); }
TEST(GeneratedHerds, ProductionSystem2) { check_herds(2, 16); }
TEST(GeneratedHerds, ProductionSystem3) { check_herds(3, 16); }

// Herds drawn over the whole range the reader takes (make_whole_range_herd),
// run by the program of this build, the checked build too: each completes with
// only finite numbers in what it writes, or stops with status 1 and its
// message; none aborts. The herds of a block of seeds cross the production
// systems; WHOLE_RANGE_HERDS sets the herds of each block for a larger run.
class WholeRangeHerds : public testing::TestWithParam<unsigned> {};

TEST_P(WholeRangeHerds, CompleteWithFiniteOutputsOrStopWithAMessage)
{
    // Kinds of fault known and not yet mended, passed over by their message
    // and counted (none at present).
    const std::vector<std::string> known = {};
    std::string known_seeds;
    const int count = testutil::whole_range_herds(12);
    int complete = 0, stopped = 0, passed_over = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned seed = 100000 + GetParam() * 10000 + static_cast<unsigned>(i);
        const int prodsys = 1 + static_cast<int>(seed % 3);
        testutil::ScratchDir dir(herd_base(seed, prodsys));
        const std::string drawn = make_whole_range_herd(seed, dir, prodsys, 1 + static_cast<int>(seed / 3 % 4));
        const testutil::RunResult res = testutil::run_kaldu(dir.path, "results.txt\n");
        const std::string why = testutil::unsound_end(dir.path, res);
        if (!why.empty() && testutil::known_fault(why, known)) {
            ++passed_over;
            known_seeds += "\n  seed " + std::to_string(seed) + ": " + drawn;
        }
        else if (!why.empty())
            ADD_FAILURE() << "seed " << seed << " (production system " << prodsys << ", " << herd_base(seed, prodsys)
                          << "): " << drawn << ": " << why;
        (res.status == 0 ? complete : stopped) += why.empty();
    }
    std::printf("%d whole-range herds: %d complete, %d stop with a message, %d of a known kind%s%s\n", count,
                complete, stopped, passed_over, known_seeds.empty() ? "" : ":", known_seeds.c_str());
}

INSTANTIATE_TEST_SUITE_P(Blocks, WholeRangeHerds, testing::Range(0u, 4u));
