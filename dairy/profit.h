// The last stage of the dairy model pass: the profit per cow and year.
#pragma once

#include "record.h"

namespace kalmi {

// Trev, Tcost, dot, Tprof and the profitability ratios.
void profit(Record& r);

} // namespace kalmi
