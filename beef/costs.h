// Costs per head of every category, the mating costs, the cost of
// difficult calving and the costs per cow and year.
#pragma once

#include "run.h"

namespace kaldu {

void costs(Run& run);

} // namespace kaldu
