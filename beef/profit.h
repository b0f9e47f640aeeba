// Discounted revenue, cost, subsidies and the profit per cow and year.
#pragma once

#include "run.h"

namespace kaldu {

void profit(Run& run);

} // namespace kaldu
