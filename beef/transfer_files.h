// The files that pass from a run in production system 3 to the dairy program.
#pragma once

#include "record.h"

namespace kaldu {

// T.TXT: the trait-choice flags and the status of the four residual-feed-intake traits.
void write_t_txt(const Record& r);

} // namespace kaldu
