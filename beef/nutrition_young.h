// Nutrition of the calves and of the animals in fattening: the feed-loss
// factors, the clearing of the requirement arrays for the whole nutrition
// stage, and the energy and PDI requirements of the calves (categories 3, 8,
// 9), the fattened bulls (4, 14, 15), castrates (5, 16, 17) and heifers (6,
// 12, 13).
#pragma once

#include "record.h"

namespace kaldu {

// First part of the nutrition stage, in every pass; prints nothing.
void nutrition_calves(Record& r);

// Days of a calf in the stable and on pasture: it is born on the herd's mean
// calving day, lives A days, goes to pasture when the pasture next opens
// (day P) and back to the stable when it ends (day Q). dw is all its stable
// days, dw_after those after pasture (weaned after the cows are housed).
struct CalfSeasons {
    float dw, ds, dw_after;
};
CalfSeasons calf_seasons(float davcal, int P, int Q, float A);

} // namespace kaldu
