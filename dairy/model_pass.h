// One model pass: the chain of stages from herd structure to profit.
#pragma once

#include "run.h"

namespace kalmi {

// The base run is the first pass, before any trait is moved; only it prints
// the stages' progress lines and keeps the base-run quantities.
inline bool base_run(const Record& r) { return r.trait == 0; }

void model_pass(Run& run);

} // namespace kalmi
