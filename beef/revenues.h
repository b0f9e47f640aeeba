// Carcass prices from the grids and the revenue per head of every category.
#pragma once

#include "run.h"

namespace kaldu {

void revenues(Run& run);

} // namespace kaldu
