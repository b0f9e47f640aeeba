// Times of the revenues and costs of every category, their discount
// factors and the discounted expressions.
#pragma once

#include "record.h"

namespace kaldu {

void discounting(Record& r);

} // namespace kaldu
