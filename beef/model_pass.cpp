#include "model_pass.h"

#include <cstdio>

#include "../common/invariants.h"

#include "animal_numbers.h"
#include "costs.h"
#include "dump.h"
#include "discounting.h"
#include "feed.h"
#include "gene_flow.h"
#include "growth.h"
#include "herd_structure.h"
#include "lactation_curve.h"
#include "nutrition_cows.h"
#include "nutrition_heifers.h"
#include "nutrition_young.h"
#include "profit.h"
#include "reproductive_cycle.h"
#include "revenues.h"
#include "run.h"
#include "stretch_invariants.h"

namespace kaldu {

void model_pass(Record& r, FILE* results)
{
    const bool base = base_run(r);
    // Progress lines are shown in the base run only.
    auto say = [base](const char* line) {
        if (base)
            std::printf("%s\n", line);
    };

    say("Calculating the structure of the cow herd");
    say("  Constructing matrix T for systems 1 to 3");
    herd_structure(r, results);
    common::check_herd(r, [](int) { return common::fate::culled_open; });
    say("Calculating parameters for reproductive cycles of beef cattle");
    reproductive_cycle(r);
    say("Calculating parameters for growth in beef cattle");
    growth(r);
    animal_numbers(r);
    if (r.lactcur == 2) {
        say("Calculating parameters for the lactation curve");
        lactation_curve(r);
    }
    say("Calculating parameters for energy and protein requirements");
    nutrition_calves(r);
    nutrition_heifers(r);
    nutrition_sold_heifers(r);
    nutrition_cows(r);
    feed_costs(r);
    say("Calculating costs");
    costs(r);
    say("Calculating revenues");
    revenues(r);
    say("Calculating number of discounted expressions");
    discounting(r);
    say("Calculating profit");
    profit(r);
    // every value of the pass of a kind that cannot be below 0 is at least 0
    // (a stop), then the checked build holds its stretches to their rules
    dump_table().require_signs(r, r.trait);
    check_stretches(r);
    check_requirement_days(r);
    if (base) {
        say("Calculating gene flow");
        gene_flow(r);
    }
    std::fflush(stdout);
}

} // namespace kaldu
