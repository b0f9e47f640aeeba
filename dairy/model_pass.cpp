#include "model_pass.h"

#include <cstdio>

#include "../common/invariants.h"
#include "../common/negative_share.h"
#include "../common/textio.h"

#include "costs.h"
#include "discounting.h"
#include "dump.h"
#include "growth.h"
#include "herd_structure.h"
#include "milk_price.h"
#include "nutrition.h"
#include "profit.h"
#include "progeny.h"
#include "revenues.h"
#include "run.h"

namespace kalmi {

namespace {

void progress(const Record& r, const char* line)
{
    if (base_run(r))
        std::printf("%s\n", line);
}

} // namespace

void model_pass(Record& r, FILE* results)
{
    progress(r, "Calculating parameters describing the structure of the cow herd");
    herd_structure(r);
    progress(r, "  Constructing matrix T for system 4");
    matrix_and_shares(r, results);
    // A negative share of cows is named once, from the base run, as soon as the
    // herd's shares are known: before any later check can stop the run.
    if (base_run(r))
        common::report_warning(negative_share_warning(r), results);
    // The rest of a cycle with mating is pregnant, of the last culled open.
    common::check_herd(r, [&r](int c) { return c == r.LL - 1 ? common::fate::culled_open : common::fate::pregnant; });
    cycle_results(r);
    progress(r, "Calculating parameters describing the structure of the progeny");
    progeny_structure(r);
    progress(r, "Calculating parameters for growth");
    growth(r);
    progress(r, "Calculating parameters for nutrition");
    nutrition(r);
    milk_price(r);
    progress(r, "Calculating costs");
    costs(r);
    progress(r, "Calculating revenues");
    revenues(r);
    progress(r, "Calculating number of discounted expressions");
    discounting(r);
    progress(r, "Calculating profit");
    profit(r);
    // every value of the pass of a kind that cannot be below 0 is at least 0
    dump_table().require_signs(r, r.trait);
}

} // namespace kalmi
