// The files that pass from a run in production system 3 to the dairy program.
#pragma once

#include "record.h"

namespace kaldu {

// T.TXT: the trait-choice flags and the status of the four residual-feed-intake traits.
void write_t_txt(const Record& r);

// FROM1_3.TXT: production system, cycles, the heifers' conception rate, the
// calvings per cycle and the 33 marginal economic values.
void write_from1_3(const Record& r);

} // namespace kaldu
