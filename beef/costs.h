// Costs per head of every category, the mating costs, the cost of
// difficult calving and the costs per cow and year.
#pragma once

#include "record.h"

namespace kaldu {

void costs(Record& r);

} // namespace kaldu
