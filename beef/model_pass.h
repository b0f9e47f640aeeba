// One pass of the model: every stage in its order, from the herd structure
// to the profit per cow and year.
#pragma once

#include <cstdio>

#include "record.h"

namespace kaldu {

// results: the results file, for the warnings of the base run that go there
// as well as on the console (none when null).
void model_pass(Record& r, FILE* results = nullptr);

} // namespace kaldu
