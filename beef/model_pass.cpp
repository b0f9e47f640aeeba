#include "model_pass.h"

#include <cstdio>

#include "animal_numbers.h"
#include "costs.h"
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

namespace kaldu {

void model_pass(Run& run)
{
    Record& r = run.r;
    const bool base = base_run(r);
    // Progress lines are shown in the base run only.
    auto say = [base](const char* line) {
        if (base)
            std::printf("%s\n", line);
    };

    say("Calculating the structure of the cow herd");
    say("  Constructing matrix T for systems 1 to 3");
    herd_structure(run);
    say("Calculating parameters for reproductive cycles of beef cattle");
    reproductive_cycle(run);
    say("Calculating parameters for growth in beef cattle");
    growth(run);
    animal_numbers(run);
    if (r.lactcur == 2) {
        say("Calculating parameters for the lactation curve");
        lactation_curve(run);
    }
    say("Calculating parameters for energy and protein requirements");
    nutrition_calves(run);
    nutrition_heifers(run);
    nutrition_sold_heifers(run);
    nutrition_cows(run);
    feed_costs(run);
    say("Calculating costs");
    costs(run);
    say("Calculating revenues");
    revenues(run);
    say("Calculating number of discounted expressions");
    discounting(run);
    say("Calculating profit");
    profit(run);
    if (base) {
        say("Calculating gene flow");
        gene_flow(run);
    }
    std::fflush(stdout);
}

} // namespace kaldu
