// One model pass: the chain of stages from herd structure to profit.
#pragma once

#include "run.h"

namespace kalmi {

void model_pass(Run& run);

} // namespace kalmi
