// Growth: the weights and ages at which every young-stock category, fattened
// animal, heifer and cow leaves, dies or changes state.
#pragma once

#include "record.h"

namespace kalmi {

// One pass of the growth stage. The dependent gains, weights and dressing
// proportions are rebuilt from their base inputs and the stored ratios.
// Stops when the cow weight after the second calving exceeds the mature
// weight, and when the number of dam age classes does not fit the age at
// first calving and the number of cycles.
void growth(Record& r);

// The number of age classes of dairy dams that an age at first calving (days)
// and LL cycles give: the age in whole years, a half year rounding down, plus
// LL - 1.
double dam_age_classes(float ageh1cal, int LL);

} // namespace kalmi
