// The last stage of the dairy model pass: the profit per cow and year.
#pragma once

#include "run.h"

namespace kalmi {

// Trev, Tcost, dot, Tprof and the profitability ratios.
void profit(Run& run);

} // namespace kalmi
