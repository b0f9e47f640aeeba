// Gene flow of a selection group through the sire and dam age classes into
// the progeny, discounted over the investment period.
#pragma once

#include "record.h"

namespace kaldu {

void gene_flow(Record& r);

} // namespace kaldu
