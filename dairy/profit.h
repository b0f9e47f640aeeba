// The last stage of the dairy model pass: the profit per cow and year.
#pragma once

#include "record.h"

namespace kalmi {

// Trev, Tcost, dot, Tprof and the profitability ratios.
void profit(Record& r);
// The profit of the pass just made from the same terms summed in double
// precision: how far Tprof lies from it is the rounding of its sums, which
// the perturbation machine takes into account for a pair of passes.
double profit_in_double(const Record& r);

} // namespace kalmi
