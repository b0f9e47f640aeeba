// The stages after the system variables, in the order the frame runs them.
#pragma once

#include "run.h"

namespace kaldu {

// Input, coefficients, model loop and the end stages.
void run_stages(Run& run);

} // namespace kaldu
