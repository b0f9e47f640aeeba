// A formula left out: every real value of KALMI's parameter files in every
// example set moves some row of the dump besides its own, but the items the
// set's options read and leave unused (tests/formula_guard.h).
#include <gtest/gtest.h>

#include <memory>
#include <string>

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

formula_guard::Outcome run(const testutil::ScratchDir& dir, bool whole, const std::function<void(const Record&)>& look)
{
    formula_guard::Outcome o;
    auto run = std::make_unique<Run>();
    const bool ran = testutil::run_dairy_in(
        dir, *run,
        [&](Run& run) {
            testutil::dairy_inputs(run);
            Record& r = run.r;
            if (look)
                look(r);
            o.inputs = testutil::written([&r](FILE* f) { write_exact_dump(r, f); });
            try {
                model_loop(
                    r, [](Record& x) { model_pass(x); },
                    [whole](const Record&) {
                        if (!whole)
                            throw BaseRunDone{};
                    });
                gene_flow(r);
                weighting(r);
            } catch (const BaseRunDone&) {
            }
            o.model = testutil::written([&r](FILE* f) { write_exact_dump(r, f); });
        },
        &o.console);
    o.ran = ran;
    return o;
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

// The values of KALMI's parameter files that the model reads and leaves unused.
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
};

class DairyFormulaGuard : public testing::TestWithParam<std::string> {};

TEST_P(DairyFormulaGuard, EveryRealInputMovesTheModel)
{
    formula_guard::hold_every_value_used<Record>({item_table, run}, GetParam(), unused);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(ExampleSets, DairyFormulaGuard, testing::ValuesIn(formula_guard::sets_of(true)),
                         formula_guard::set_name);
