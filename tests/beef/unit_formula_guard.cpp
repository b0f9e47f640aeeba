// A formula left out: every real value of KALDU's parameter files in every
// example set moves some row of the dump besides its own, but the items the
// set's options read and leave unused (tests/formula_guard.h).
#include <gtest/gtest.h>

#include <memory>
#include <string>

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

formula_guard::Outcome run(const testutil::ScratchDir& dir, bool whole, const std::function<void(const Record&)>& look)
{
    formula_guard::Outcome o;
    auto run = std::make_unique<Run>();
    if (!testutil::load_dir(*run, dir.path, &o.console))
        return o;
    std::fclose(run->out);
    run->out = nullptr;
    Record& r = run->r;
    if (look)
        look(r);
    o.inputs = testutil::written([&r](FILE* f) { write_exact_dump(r, f); });
    testing::internal::CaptureStdout();
    try {
        int passes = 0;
        model_loop(r, [&](Record& x) {
            if (!whole && passes++ > 0)
                throw BaseRunDone{};
            model_pass(x);
        });
        weighting(r);
        o.ran = true;
    } catch (const BaseRunDone&) {
        o.ran = true;
    } catch (const common::Stop&) {
    }
    o.console += testing::internal::GetCapturedStdout();
    o.model = testutil::written([&r](FILE* f) { write_exact_dump(r, f); });
    return o;
}

// Whether no carcass falls in class (i, j) of a grid, the k-th value (from 0)
// of its price grid.
bool empty_class(const Record& r, const float (&grid)[NGRID][NGRID], int k)
{
    return grid[k / r.p2][k % r.p2] == 0.0f;
}

// The values of KALDU's parameter files that the model reads and leaves unused.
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
};

class BeefFormulaGuard : public testing::TestWithParam<std::string> {};

TEST_P(BeefFormulaGuard, EveryRealInputMovesTheModel)
{
    formula_guard::hold_every_value_used<Record>({item_table, run}, GetParam(), unused);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(ExampleSets, BeefFormulaGuard, testing::ValuesIn(formula_guard::sets_of(false)),
                         formula_guard::set_name);
