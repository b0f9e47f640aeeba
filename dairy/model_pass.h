// One model pass: the chain of stages from herd structure to profit.
#pragma once

#include "record.h"

namespace kalmi {

void model_pass(Record& r);

} // namespace kalmi
