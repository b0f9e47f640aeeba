// What every stretch of days of a pass must hold, checked in the checked
// build (common/invariants.h) after the nutrition stage of every pass: the
// pieces of each stretch of an animal's life (a cow state's lactation and
// dry time, a pregnancy, a heifer's seasons from weaning to leaving, a
// calf's days to weaning) add up to the stretch, none is below 0, and none on
// pasture is longer than the pasture period. Each stretch's length is formed
// here from the ages and days it stands for, not from its pieces. In the
// Release build the check is nothing.
#pragma once

#include "record.h"

namespace kaldu {

void check_stretches(const Record& r);

} // namespace kaldu
