// The stages of a run after the system variables, in their order.
#pragma once

#include "run.h"

namespace kalmi {

// From the input stage to the variable dump CHECKD.
void run_stages(Run& run);

} // namespace kalmi
