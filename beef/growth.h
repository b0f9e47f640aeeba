// Growth of the young stock: calf weights, fattening, the bull performance
// test and the replacement heifers' ages and weights at their matings.
#pragma once

#include "record.h"

namespace kaldu {

// One pass of the first half of the growth stage. Reads the calf-growth
// inputs, the calendar of the reproductive cycle and the ratio
// coefficients; writes weights, ages and gains of every young-stock group
// that the production system and the fattening options model.
void growth(Record& r);

} // namespace kaldu
