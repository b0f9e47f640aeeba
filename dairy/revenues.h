// The revenues stage of the dairy model pass: carcass prices from the grids,
// the revenue per head of every category and the cows' revenue per cow and year.
#pragma once

#include "run.h"

namespace kalmi {

void revenues(Run& run);

} // namespace kalmi
