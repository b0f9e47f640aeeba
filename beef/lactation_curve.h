// Parameters of the cows' lactation curves y(t) = a t^b exp(-c t) from the
// mature cows' peak-yield level and its score. t is the day of lactation plus
// 14, and c is a decline rate above 0 that the formula negates (KALMI's curve,
// by contrast, is exp(c t) on the lactation day itself with c below 0).
#pragma once

#include "record.h"

namespace kaldu {

// One pass of the lactation-curve stage; the model pass runs it only when
// the curve is derived (lactcur 2). Stops the run (stop_lactation_curve_scale)
// at the first group whose scale parameter is not above 0.
void lactation_curve(Record& r);

} // namespace kaldu
