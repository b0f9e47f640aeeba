// One pass of the model: every stage in its order, from the herd structure
// to the profit per cow and year.
#pragma once

#include "record.h"

namespace kaldu {

void model_pass(Record& r);

} // namespace kaldu
