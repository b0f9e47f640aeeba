// Times of the revenues and costs of every category, their discount
// factors and the discounted expressions.
#pragma once

#include "run.h"

namespace kaldu {

void discounting(Run& run);

} // namespace kaldu
