// Economic weights from the marginal values and the discounted expressions,
// standardised and relative values, and the cost figures of the report.
#pragma once

#include "record.h"

namespace kaldu {

void weighting(Record& r);

} // namespace kaldu
