// Discounted revenue, cost, subsidies and the profit per cow and year.
#pragma once

#include "record.h"

namespace kaldu {

void profit(Record& r);

} // namespace kaldu
