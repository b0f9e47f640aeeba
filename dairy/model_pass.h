// One model pass: the chain of stages from herd structure to profit.
#pragma once

#include <cstdio>

#include "record.h"

namespace kalmi {

// With results, the warnings of the base run go to the results file as well.
void model_pass(Record& r, FILE* results = nullptr);

} // namespace kalmi
