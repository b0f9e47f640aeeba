// The revenues stage of the dairy model pass: carcass prices from the grids,
// the revenue per head of every category and the cows' revenue per cow and year.
#pragma once

#include "record.h"

namespace kalmi {

void revenues(Record& r);

} // namespace kalmi
