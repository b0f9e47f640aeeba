// A formula left out: every real value of KALDU's parameter files in every
// example set moves the profit or an economic value, but the items the set's
// options read and leave unused or whose rows its profit does not take, each
// listed with its reason (tests/formula_guard.h); and a model whose profit has
// lost two costs has each of their values named.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>

#include "beef/categories.h"
#include "beef/dump.h"
#include "beef/item_numbers.h"
#include "beef/model_pass.h"
#include "beef/perturbation.h"
#include "beef/weighting.h"
#include "beef_testutil.h"
#include "common/stop.h"
#include "formula_guard.h"

using namespace kaldu;

namespace {

// Thrown by the pass after the base run, to end the loop there.
struct BaseRunDone {};

// One pass of the model on a record.
using Pass = std::function<void(Record&)>;

// The program's stages in dir, each pass of the model made by pass.
formula_guard::Outcome run_with(const testutil::ScratchDir& dir, bool whole,
                                const std::function<void(const Record&)>& look, const Pass& pass)
{
    formula_guard::Outcome o;
    auto run = std::make_unique<Run>();
    if (!testutil::load_dir(*run, dir.path, &o.console))
        return o;
    std::fclose(run->out);
    run->out = nullptr;
    Record& r = run->r;
    o.inputs = testutil::written([&r](FILE* f) { dump_table().write(r, f, true); });
    testing::internal::CaptureStdout();
    try {
        int passes = 0;
        model_loop(r, [&](Record& x) {
            if (!whole && passes++ > 0)
                throw BaseRunDone{};
            pass(x);
        });
        weighting(r);
        o.ran = true;
    } catch (const BaseRunDone&) {
        o.ran = true;
    } catch (const common::Stop&) {
    }
    o.console += testing::internal::GetCapturedStdout();
    o.model = testutil::written([&r](FILE* f) { dump_table().write(r, f, true); });
    if (look && o.ran)
        look(r);
    return o;
}

formula_guard::Outcome run(const testutil::ScratchDir& dir, bool whole, const std::function<void(const Record&)>& look)
{
    return run_with(dir, whole, look, [](Record& x) { model_pass(x); });
}

// Whether no carcass falls in class (i, j) of a grid, the k-th value (from 0)
// of its price grid.
bool empty_class(const Record& r, const float (&grid)[NGRID][NGRID], int k)
{
    return grid[k / r.p2][k % r.p2] == 0.0f;
}

// Whether the dry matter of a ration follows the one need in every category of
// cats, the dry matter by it (rule) more than twice that by the other (other),
// so that no move of a density down to half or 0 that the guard tries hands
// the ration to the other need; or the category has neither.
bool ruled_by(const float* rule, const float* other, std::initializer_list<int> cats)
{
    for (int k : cats)
        if (!(2 * other[k] < rule[k]) && !(rule[k] == 0.0f && other[k] == 0.0f))
            return false;
    return true;
}

// The cows of cycle c that entered it open and do not conceive, as a share of the herd.
float open_again(const Record& r, int c)
{
    return static_cast<float>((r.l4[c] - r.l3[c]) * (1.0f - r.cp[c]));
}

// The values of KALDU's parameter files that the model reads and leaves unused,
// and (intermediate true) those that move intermediates the set's profit does not take.
const std::vector<formula_guard::Unused<Record>> unused = {
    {"INPUT03.TXT", "prot", [](const Record&, int) { return true; },
     "the protein content of the milk is echoed only: the needs of cows and calves take the fat content"},
    {"INPUT03.TXT", "dryhayha", [](const Record&, int) { return true; },
     "the yield of hay per hectare is echoed only: no cost is taken per area"},
    {"INPUT03.TXT", "ktb", [](const Record& r, int) { return r.tech1 != 1; },
     "the maintenance factor of the first kind of housing, where the animals have the other (tech1 2)"},
    {"INPUT03.TXT", "wcacal[1]", [](const Record& r, int) { return r.prodsys == 3; },
     "production system 3 takes the cows' weight after the second calving from INPUT14.TXT"},
    {"INPUT03.TXT", "hcmat1", [](const Record& r, int) { return r.prodsys == 3; },
     "production system 3 mates no heifers of its own"},
    {"INPUT03.TXT", "hcmat2", [](const Record& r, int) { return r.prodsys == 3; },
     "production system 3 mates no heifers of its own"},
    {"INPUT13.TXT", "prrep", [](const Record& r, int) { return r.prodsys != 3; },
     "the price of a purchased female, which only production system 3 pays (from INPUT14.TXT)"},
    {"INPUT14.TXT", "agefrep", [](const Record& r, int) { return r.dprfrep > 0.0f; },
     "a female bought pregnant: her days in the herd follow from the days she is pregnant at purchase"},
    {"INPUT14.TXT", "dayshc", [](const Record& r, int) { return r.dprfrep > 0.0f; },
     "a female bought pregnant is never culled as an open heifer"},
    {"INPUT26.TXT", "l_inv", [](const Record& r, int) { return r.prodsys == 3; },
     "with the dams bought in, the selected genes have left the herd before the last years of the "
     "investment period"},
    {"INPUT16.TXT", "Prb", [](const Record& r, int k) { return empty_class(r, r.Pb, k); },
     "the price of a class of the bulls' carcass grid that no carcass falls in"},
    {"INPUT16.TXT", "Prc", [](const Record& r, int k) { return empty_class(r, r.Pc, k); },
     "the price of a class of the cows' carcass grid that no carcass falls in"},
    {"INPUT17.TXT", "Prh", [](const Record& r, int k) { return empty_class(r, r.Ph, k); },
     "the price of a class of the heifers' carcass grid that no carcass falls in"},
    {"INPUT18.TXT", "Prh", [](const Record& r, int k) { return empty_class(r, r.Ph, k); },
     "the price of a class of the heifers' carcass grid that no carcass falls in"},
    {"INPUT17.TXT", "Prcs", [](const Record& r, int k) { return empty_class(r, r.Pcs, k); },
     "the price of a class of the castrates' carcass grid that no carcass falls in"},
    {"INPUT18.TXT", "Prcs", [](const Record& r, int k) { return empty_class(r, r.Pcs, k); },
     "the price of a class of the castrates' carcass grid that no carcass falls in"},
    {"INPUT02.TXT", "npcsn",
     [](const Record& r, int k) { return open_again(r, k + 1) < 1e-4f; },
     "the open cows kept of those that entered the cycle open and did not conceive again: fewer than one cow "
     "in ten thousand, so that even the value 0 moves the profit by less than its rounding or by a few units in "
     "its last place",
     true},
    {"INPUT03.TXT", "edw[8]",
     [](const Record& r, int) {
         return ruled_by(r.tdrywpdi, r.tdrywe,
                         {cat::calves_dead_weaning, cat::female_calves_sold, cat::male_calves_sold});
     },
     "the calves' stable ration follows their protein need: the milk they drink covers nearly all their energy "
     "there",
     true},
    {"INPUT09.TXT", "pdids[17]",
     [](const Record& r, int) {
         return ruled_by(r.tdryse, r.tdryspdi,
                         {cat::fattened_castrates_died, cat::fattened_castrates_culled,
                          cat::fattened_castrates_slaughtered});
     },
     "the castrates' pasture ration follows their energy need", true},
    {"INPUT09.TXT", "pdids[12]",
     [](const Record& r, int) {
         return ruled_by(r.tdryse, r.tdryspdi,
                         {cat::fattened_heifers_died, cat::fattened_heifers_culled, cat::fattened_heifers_slaughtered});
     },
     "the fattened heifers' pasture ration follows their energy need", true},
    {"INPUT03.TXT", "crinh", [](const Record& r, int) { return r.prodsys == 3; },
     "production system 3 mates no heifers of its own: the conception rates of the heifers move the passes of "
     "their trait alone, whose value is 0",
     true},
    {"INPUT03.TXT", "cr2nmh", [](const Record& r, int) { return r.prodsys == 3; },
     "production system 3 mates no heifers of its own", true},
    {"INPUT03.TXT", "cr3nmh", [](const Record& r, int) { return r.prodsys == 3; },
     "production system 3 mates no heifers of its own", true},
    {"INPUT03.TXT", "wpreg", [](const Record& r, int) { return r.l1[cat::pregnant_heifers_sold] == 0.0f; },
     "the weight of the pregnancy is paid only with the pregnant heifers sold, none here; the cows' weights at "
     "calving it adds to (wccal) are figures of the dump alone",
     true},
};

// The results: the profit, and the economic values and weights.
const std::set<std::string> results = {"Tprof",  "profitab", "profitabd", "ew",      "ew0",     "ew_d",
                                       "ew_m",   "ewdiff",   "ewr_da",  "ewr_dd",  "ewr_ma",
                                       "ewr_mm", "ewst_d",   "ewst_m",    "ewsum",   "ewsum_d", "ewsum_m"};

TEST(BeefFormulaGuard, ResultsAreRowsOfTheDump)
{
    const std::vector<std::string> rows = dump_table().row_names();
    for (const std::string& row : results)
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
}

// A model whose profit has lost the fixed cost of a cow and the veterinary cost
// of a difficult calving: each pass runs as it is, then takes the profit from a
// pass of a copy of its record in which those inputs hold the values of the
// guard's first run, the set's own. The cost rows still move with them.
formula_guard::Outcome run_without_two_costs(const testutil::ScratchDir& dir, bool whole,
                                             const std::function<void(const Record&)>& look,
                                             const std::shared_ptr<std::unique_ptr<Record>>& held)
{
    return run_with(dir, whole, look, [held](Record& x) {
        formula_guard::pass_without(x, *held, [](Record& r) { model_pass(r); }, [](Record& y, const Record& first) {
            y.fixcc = first.fixcc;
            std::copy(std::begin(first.vetdys), std::end(first.vetdys), y.vetdys);
        });
    });
}

// The guard passes the two costs in the model as it is, and names each value
// of them, with the cost rows it moves, where the profit leaves them out.
TEST(BeefFormulaGuard, NamesTheInputsThatTheProfitLeavesOut)
{
    auto held = std::make_shared<std::unique_ptr<Record>>();
    const formula_guard::Program<Record> left_out = {
        item_table,
        [held](const testutil::ScratchDir& dir, bool whole, const std::function<void(const Record&)>& look) {
            return run_without_two_costs(dir, whole, look, held);
        },
        results};
    formula_guard::expect_left_out_costs_named<Record>({item_table, run, results}, left_out, "beef-ps1", unused,
                                                       "fixcc");
}

class BeefFormulaGuard : public testing::TestWithParam<std::string> {};

TEST_P(BeefFormulaGuard, EveryRealInputMovesTheModel)
{
    formula_guard::hold_every_value_used<Record>({item_table, run, results}, GetParam(), unused);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(ExampleSets, BeefFormulaGuard, testing::ValuesIn(formula_guard::sets_of(false)),
                         formula_guard::set_name);
