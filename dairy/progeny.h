// Structure of the progeny: calf losses per breed group, the animals per cow of
// every young-stock category, the replacement heifers and the uses of the
// surplus and the cross-bred female calves.
#pragma once

#include "record.h"

namespace kalmi {

// One pass of the progeny structure. Reads the calvings per cycle and the
// crossing shares of the herd structure; writes l1 of categories 1..24 of each
// group, p_tot, psum and the calf counts, and in the base run the ratios kp21,
// kpm1, kpm2 that spread a moved calfloss in the passes of trait 2. Stops when
// the pure-bred female calves cannot replace the cows, and when a breed group
// has no calvings.
void progeny_structure(Record& r);

} // namespace kalmi
