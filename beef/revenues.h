// Carcass prices from the grids and the revenue per head of every category.
#pragma once

#include "record.h"

namespace kaldu {

void revenues(Record& r);

} // namespace kaldu
