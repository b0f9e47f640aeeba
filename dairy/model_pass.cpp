#include "model_pass.h"

#include <cstdio>

#include "costs.h"
#include "discounting.h"
#include "growth.h"
#include "herd_structure.h"
#include "milk_price.h"
#include "nutrition.h"
#include "profit.h"
#include "progeny.h"
#include "revenues.h"

namespace kalmi {

namespace {

void progress(const Record& r, const char* line)
{
    if (base_run(r))
        std::printf("%s\n", line);
}

} // namespace

void model_pass(Run& run)
{
    const Record& r = run.r;
    progress(r, "Calculating parameters describing the structure of the cow herd");
    herd_structure(run);
    progress(r, "  Constructing matrix T for system 4");
    transition_matrix(run);
    progress(r, "Calculating parameters describing the structure of the progeny");
    progeny_structure(run);
    progress(r, "Calculating parameters for growth");
    growth(run);
    progress(r, "Calculating parameters for nutrition");
    nutrition(run);
    milk_price(run);
    progress(r, "Calculating costs");
    costs(run);
    progress(r, "Calculating revenues");
    revenues(run);
    progress(r, "Calculating number of discounted expressions");
    discounting(run);
    progress(r, "Calculating profit");
    profit(run);
}

} // namespace kalmi
