// The costs stage of the dairy model pass: the cost components per head of
// every category, the cost per cow and year, the cost of difficult calving,
// then the losses of mastitis and claw disorders.
#pragma once

#include "record.h"

namespace kalmi {

// Whole stage: the cost steps, then mastitis and claw_disorders.
void costs(Record& r);

// Blocks of the stage that follow the cost steps, in the order the stage runs
// them; both use the milk price of the pass (milk_price.h).
void mastitis(Record& r);       // only when mast_inc is 1
void claw_disorders(Record& r); // only when claw_inc is 1

} // namespace kalmi
