// One model pass: the chain of stages from herd structure to profit.
#pragma once

#include <cstdio>

#include "record.h"

namespace kalmi {

void model_pass(Record& r);
// The same, with the warnings of the base run in the results file as well.
void model_pass_with_results(Record& r, FILE* results);

} // namespace kalmi
