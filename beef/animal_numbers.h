// Numbers of animals of every category per cow and year, the heifer
// balance, and the weights, days and productive life of the cow states.
#pragma once

#include "record.h"

namespace kaldu {

// One pass of the second half of the growth stage, after growth(). Stops
// the run when the young stock does not balance with the calvings
// (stop_young_stock_unbalanced) or when the heifers are heavier after their
// first calving than the cows after their second (stop_heifers_heavier_than_cows).
void animal_numbers(Record& r);

} // namespace kaldu
