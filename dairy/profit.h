// The last two stages of the dairy model pass: the discounted expressions of
// every category's revenue and cost, and the profit per cow and year.
#pragma once

#include "run.h"

namespace kalmi {

// Times, discount factors and NDEr, NDEc; l1 of the cow states from l2.
void discounting(Run& run);
// Trev, Tcost, dot, Tprof and the profitability ratios.
void profit(Run& run);

} // namespace kalmi
