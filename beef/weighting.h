// Economic weights from the marginal values and the discounted expressions,
// standardised and relative values, and the cost figures of the report.
#pragma once

#include "run.h"

namespace kaldu {

void weighting(Run& run);

} // namespace kaldu
