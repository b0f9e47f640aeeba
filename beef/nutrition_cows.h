// Energy and protein requirements of the purchased replacement females, the
// cow states and the bulls: the part of the nutrition stage after the heifers.
#pragma once

#include "record.h"

namespace kaldu {

// Categories 20 and (production system 3) 19, every cow state, the young
// bulls of the performance test and the breeding bull. Stops the run when a
// purchased female would gain more than 1 kg a day or is bought further in
// pregnancy than a pregnancy lasts.
void nutrition_cows(Record& r);

} // namespace kaldu
