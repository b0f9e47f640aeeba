// A formula left out: every real value of KALMI's parameter files in every
// example set moves the profit or an economic value, but the items the set's
// options read and leave unused or whose rows its profit does not take, each
// listed with its reason (tests/formula_guard.h); and a model whose profit has
// lost two costs has each of their values named.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "dairy/categories.h"
#include "dairy/dump.h"
#include "dairy/gene_flow.h"
#include "dairy/item_numbers.h"
#include "dairy/model_pass.h"
#include "dairy/perturbation.h"
#include "dairy/weighting.h"
#include "dairy_testutil.h"
#include "formula_guard.h"

using namespace kalmi;

namespace {

// Thrown after the base run, to end the loop there.
struct BaseRunDone {};

// One pass of the model on a record.
using Pass = std::function<void(Record&)>;

// The program's stages in dir, each pass of the model made by pass.
formula_guard::Outcome run_with(const testutil::ScratchDir& dir, bool whole,
                                const std::function<void(const Record&)>& look, const Pass& pass)
{
    formula_guard::Outcome o;
    auto run = std::make_unique<Run>();
    const bool ran = testutil::run_dairy_in(
        dir, *run,
        [&](Run& run) {
            testutil::dairy_inputs(run);
            Record& r = run.r;
            o.inputs = testutil::written([&r](FILE* f) { dump_table().write(r, f, true); });
            try {
                model_loop(
                    r, [&pass](Record& x) { pass(x); },
                    [whole](const Record&) {
                        if (!whole)
                            throw BaseRunDone{};
                    });
                gene_flow(r);
                weighting(r);
            } catch (const BaseRunDone&) {
            }
            o.model = testutil::written([&r](FILE* f) { dump_table().write(r, f, true); });
            if (look)
                look(r);
        },
        &o.console);
    o.ran = ran;
    return o;
}

formula_guard::Outcome run(const testutil::ScratchDir& dir, bool whole, const std::function<void(const Record&)>& look)
{
    return run_with(dir, whole, look, [](Record& x) { model_pass(x); });
}

// Whether no carcass of a grid's kind falls in class (i, j) of a grid of
// p1 x p2 classes, the k-th value (from 0) of a price grid, in either group.
bool empty_class(const Record& r, const float (&grid)[P1][P2][J], int k)
{
    const int i = k / r.p2, j = k % r.p2;
    return grid[i][j][0] == 0.0f && grid[i][j][1] == 0.0f;
}

// The cross-bred group's value (the second) of an item of the heifers, where
// the cross-bred female calves are sold or fattened as calves: none is reared.
bool no_cross_bred_heifers(const Record& r, int k)
{
    return k == 1 && (r.utifemcr == 1 || r.utifemcr == 2);
}
const char* const cross_heifers = "no cross-bred heifer is reared where the cross-bred female calves are sold or "
                                  "fattened (utifemcr 1 or 2)";

// Whether no animal of young-stock category c of the value's group (k, from 0) is in the herd.
bool empty_category(const Record& r, int c, int k)
{
    return r.l1[c + r.CC * k] == 0.0f;
}
template <int c> bool empty_in(const Record& r, int k)
{
    return empty_category(r, c, k);
}
const char* const empty_reason = "a value of a category of young stock that holds no animals in the herd";
// The heifers' items of mating, pregnancy and culling reach the cross-bred group
// in one category each, the pregnant heifers sold or those culled open.
template <int c> bool cross_empty_in(const Record& r, int k)
{
    return k == 1 && empty_category(r, c, k);
}
const char* const cross_heifers_empty = "a value of the cross-bred heifers that reaches one category of them, "
                                        "which holds no animals in the herd";

// With feedcost 2 the dry matter of every ration follows the energy need alone.
bool energy_alone(const Record& r, int)
{
    return r.feedcost == 2;
}
const char* const energy_reason = "with feedcost 2 the dry matter of a ration follows its energy need alone";

// With ewopt 1 the losses of the health traits reach no value.
bool no_health_traits(const Record& r, int)
{
    return r.ewopt == 1;
}
const char* const health_reason = "the losses of mastitis and claw disorders enter only the economic values of "
                                  "their traits, which the cross-bred group alone (ewopt 1) does not run";

// The values of KALMI's parameter files that the model reads and leaves unused,
// and (intermediate true) those that move intermediates the set's profit does not take.
const std::vector<formula_guard::Unused<Record>> unused = {
    {"INPUT07.TXT", "ecrinc", [](const Record& r, int k) { return k >= r.inmax; },
     "the conception rates of inseminations beyond the largest number inmax"},
    {"INPUT07.TXT", "crinh", [](const Record& r, int k) { return k >= r.inmaxh; },
     "the heifers' conception rates of inseminations beyond the largest number inmaxh"},
    {"INPUT11.TXT", "ktp", [](const Record& r, int) { return r.tech2 != 3; },
     "the maintenance factor of cows on pasture, where they are housed (tech2 not 3)"},
    {"INPUT11.TXT", "ktb", [](const Record& r, int) { return r.tech1 != 1 && r.tech2 != 1; },
     "the maintenance factor of the first kind of housing, where neither young stock nor cows have it"},
    {"INPUT11.TXT", "varmilk", [](const Record& r, int) { return r.ewopt == 1; },
     "the cost of extra milk arises in the passes of the milk traits, which the cross-bred group alone "
     "(ewopt 1) does not run"},
    {"INPUT27.TXT", "l_inv", [](const Record& r, int) { return r.cb == 1 && r.utifemcr == 3; },
     "in the beef system the selected genes have left the herd before the last years of the investment "
     "period"},
    {"INPUT15.TXT", "age[10]", [](const Record&, int k) { return k == 1; },
     "male calves are kept for breeding in the pure-bred group only"},
    {"INPUT15.TXT", "adghm", no_cross_bred_heifers, cross_heifers},
    {"INPUT15.TXT", "adghmc", no_cross_bred_heifers, cross_heifers},
    {"INPUT15.TXT", "dayshc", no_cross_bred_heifers, cross_heifers},
    {"INPUT15.TXT", "age[23]", no_cross_bred_heifers, cross_heifers},
    {"INPUT15.TXT", "age[24]", no_cross_bred_heifers, cross_heifers},
    {"INPUT15.TXT", "loshin", no_cross_bred_heifers, cross_heifers},
    {"INPUT15.TXT", "sfrp", no_cross_bred_heifers, cross_heifers},
    {"INPUT21.TXT", "dryf[22]", no_cross_bred_heifers, cross_heifers},
    {"INPUT21.TXT", "edf[22]", no_cross_bred_heifers, cross_heifers},
    {"INPUT21.TXT", "pdid[22]", no_cross_bred_heifers, cross_heifers},
    {"INPUT21.TXT", "prf[22]", no_cross_bred_heifers, cross_heifers},
    {"INPUT21.TXT", "wat[22]", no_cross_bred_heifers, cross_heifers},
    {"INPUT21.TXT", "dung[22]", no_cross_bred_heifers, cross_heifers},
    {"INPUT21.TXT", "straw[22]", no_cross_bred_heifers, cross_heifers},
    {"INPUT21.TXT", "costvet[22]", no_cross_bred_heifers, cross_heifers},
    {"INPUT21.TXT", "fix[22]", no_cross_bred_heifers, cross_heifers},
    {"INPUT21.TXT", "pr[23]", no_cross_bred_heifers, cross_heifers},
    {"INPUT28.TXT", "sigmafat", [](const Record& r, int) { return r.nfat == 0; },
     "with no threshold of fat content all milk is in its one class"},
    {"INPUT24.TXT", "Prb", [](const Record& r, int k) { return empty_class(r, r.Pb, k); },
     "the price of a class of the bulls' carcass grid that no carcass falls in"},
    {"INPUT24.TXT", "Prh", [](const Record& r, int k) { return empty_class(r, r.Ph, k); },
     "the price of a class of the heifers' carcass grid that no carcass falls in"},
    {"INPUT24.TXT", "Prcs", [](const Record& r, int k) { return empty_class(r, r.Pcs, k); },
     "the price of a class of the castrates' carcass grid that no carcass falls in"},
    {"INPUT24.TXT", "Prc", [](const Record& r, int k) { return empty_class(r, r.Pc, k); },
     "the price of a class of the cows' carcass grid that no carcass falls in"},
    {"INPUT15.TXT", "age[8]", empty_in<cat::female_calves_sold>, empty_reason, true},
    {"INPUT21.TXT", "pr[8]", empty_in<cat::female_calves_sold>, empty_reason, true},
    {"INPUT15.TXT", "age[23]", empty_in<cat::breeding_heifers_sold>, empty_reason, true},
    {"INPUT21.TXT", "pranim[23]", empty_in<cat::breeding_heifers_sold>, empty_reason, true},
    {"INPUT15.TXT", "age[24]", empty_in<cat::pregnant_heifers_sold>, empty_reason, true},
    {"INPUT21.TXT", "pranim[24]", empty_in<cat::pregnant_heifers_sold>, empty_reason, true},
    {"INPUT15.TXT", "adghmc", cross_empty_in<cat::pregnant_heifers_sold>, cross_heifers_empty, true},
    {"INPUT15.TXT", "whmat1", cross_empty_in<cat::pregnant_heifers_sold>, cross_heifers_empty, true},
    {"INPUT15.TXT", "dayshc", cross_empty_in<cat::heifers_not_conceiving>, cross_heifers_empty, true},
    {"INPUT11.TXT", "pdid[30]", energy_alone, energy_reason, true},
    {"INPUT12.TXT", "pdid10", energy_alone, energy_reason, true},
    {"INPUT21.TXT", "pdidwf", energy_alone, energy_reason, true},
    {"INPUT21.TXT", "pdidwf2", energy_alone, energy_reason, true},
    {"INPUT21.TXT", "pdid[22]", energy_alone, energy_reason, true},
    {"INPUT21.TXT", "pdid[14]", energy_alone, energy_reason, true},
    {"INPUT21.TXT", "pdid[17]", energy_alone, energy_reason, true},
    {"INPUT21.TXT", "pdid[12]", energy_alone, energy_reason, true},
    {"INPUT29.TXT", "costdrug", no_health_traits, health_reason, true},
    {"INPUT29.TXT", "labvet", no_health_traits, health_reason, true},
    {"INPUT29.TXT", "pricevet", no_health_traits, health_reason, true},
    {"INPUT29.TXT", "labherd", no_health_traits, health_reason, true},
    {"INPUT29.TXT", "priceherd", no_health_traits, health_reason, true},
    {"INPUT29.TXT", "costmach", no_health_traits, health_reason, true},
    {"INPUT29.TXT", "pricedry", no_health_traits, health_reason, true},
    {"INPUT29.TXT", "pdry", no_health_traits, health_reason, true},
    {"INPUT29.TXT", "ircmy", no_health_traits, health_reason, true},
    {"INPUT37.TXT", "costacd", no_health_traits, health_reason, true},
    {"INPUT37.TXT", "labvetcd", no_health_traits, health_reason, true},
    {"INPUT37.TXT", "prvetcd", no_health_traits, health_reason, true},
    {"INPUT37.TXT", "costnacd", no_health_traits, health_reason, true},
    {"INPUT37.TXT", "labherdcd", no_health_traits, health_reason, true},
    {"INPUT37.TXT", "prherdcd", no_health_traits, health_reason, true},
    {"INPUT37.TXT", "ircdy", no_health_traits, health_reason, true},
    {"INPUT37.TXT", "pacd", no_health_traits, health_reason, true},
    {"INPUT07.TXT", "dysff (cross-bred)", [](const Record& r, int k) { return r.cal[1][k] == 0.0f; },
     "a calving-difficulty share of the cross-bred calves of a cycle whose cows no beef sire mates", true},
    {"INPUT07.TXT", "dysmm (cross-bred)", [](const Record& r, int k) { return r.cal[1][k] == 0.0f; },
     "a calving-difficulty share of the cross-bred calves of a cycle whose cows no beef sire mates", true},
    {"INPUT29.TXT", "pricedry", [](const Record& r, int) { return r.mast_inc == 1; },
     "the treated dry-offs do not depend on the cases of mastitis: the trait's value takes the difference of the "
     "losses of its passes, in which their cost cancels (but for its rounding)",
     true},
    {"INPUT29.TXT", "pdry", [](const Record& r, int) { return r.mast_inc == 1; },
     "the treated dry-offs do not depend on the cases of mastitis: the trait's value takes the difference of the "
     "losses of its passes, in which their cost cancels (but for its rounding)",
     true},
    {"INPUT28.TXT", "sigmaprot", [](const Record& r, int) { return r.nprot == 0; },
     "with no threshold of protein content all milk is in its one class", true},
    {"INPUT27.TXT", "PM: sires to sires", [](const Record& r, int) { return r.gene_flow == 3; },
     "with the beef sires selected (gene_flow 3) the selected genes never reach the dairy sires and dams", true},
    {"INPUT27.TXT", "PM: sires to dams", [](const Record& r, int) { return r.gene_flow == 3; },
     "with the beef sires selected (gene_flow 3) the selected genes never reach the dairy sires and dams", true},
    {"INPUT27.TXT", "PM: dams to sires", [](const Record& r, int) { return r.gene_flow == 3; },
     "with the beef sires selected (gene_flow 3) the selected genes never reach the dairy sires and dams", true},
    {"INPUT27.TXT", "PM: beef sires to cross-bred progeny", [](const Record& r, int) { return r.gene_flow != 3; },
     "with the dairy sires selected (gene_flow 1 or 2) the selected genes never reach the beef sires", true},
};

// The results: the profit, and the economic values and weights.
const std::set<std::string> results = {"Tprof",  "profitab", "profitabd", "ew",      "ew0",     "ew_d",
                                       "ew_m",   "ewdiff",   "ewc", "ewwd", "ewwm", "ewr_da",  "ewr_dd",  "ewr_ma",
                                       "ewr_mm", "ewst_d",   "ewst_m",    "ewsum",   "ewsum_d", "ewsum_m"};

TEST(DairyFormulaGuard, ResultsAreRowsOfTheDump)
{
    const std::vector<std::string> rows = dump_table().row_names();
    for (const std::string& row : results)
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
}

// A model whose profit has lost the fixed cost of a cow and the veterinary cost
// of a difficult calving: each pass runs as it is, then takes the profit from a
// pass of a copy of its record in which those inputs (and the fixed costs of
// the cow states, copied from the cow's) hold the values of the guard's first
// run, the set's own. The cost rows still move with them.
formula_guard::Outcome run_without_two_costs(const testutil::ScratchDir& dir, bool whole,
                                             const std::function<void(const Record&)>& look,
                                             const std::shared_ptr<std::unique_ptr<Record>>& held)
{
    return run_with(dir, whole, look, [held](Record& x) {
        formula_guard::pass_without(x, *held, [](Record& r) { model_pass(r); }, [](Record& y, const Record& first) {
            std::copy(std::begin(first.fix), std::end(first.fix), y.fix);
            std::copy(std::begin(first.vetdys), std::end(first.vetdys), y.vetdys);
        });
    });
}

// The guard passes the two costs in the model as it is, and names each value
// of them, with the cost rows it moves, where the profit leaves them out.
TEST(DairyFormulaGuard, NamesTheInputsThatTheProfitLeavesOut)
{
    auto held = std::make_shared<std::unique_ptr<Record>>();
    const formula_guard::Program<Record> left_out = {
        item_table,
        [held](const testutil::ScratchDir& dir, bool whole, const std::function<void(const Record&)>& look) {
            return run_without_two_costs(dir, whole, look, held);
        },
        results};
    formula_guard::expect_left_out_costs_named<Record>({item_table, run, results}, left_out, "dairy-pure", unused,
                                                       "fix[30]");
}

class DairyFormulaGuard : public testing::TestWithParam<std::string> {};

TEST_P(DairyFormulaGuard, EveryRealInputMovesTheModel)
{
    formula_guard::hold_every_value_used<Record>({item_table, run, results}, GetParam(), unused);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(ExampleSets, DairyFormulaGuard, testing::ValuesIn(formula_guard::sets_of(true)),
                         formula_guard::set_name);
