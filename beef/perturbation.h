// The model loop with the perturbation machine: the base run, then for each
// trait a block of passes with its input moved up and down, giving the
// marginal economic values ew0 and ew.
#pragma once

#include <functional>

#include "record.h"

namespace kaldu {

using Pass = std::function<void(Record&)>;

// Runs the base pass (trait 0, run number 1), which stops the run when its
// profit is not a finite number, then every block of the machine; leaves
// evrun at the machine's end, 133.
void model_loop(Record& r, const Pass& pass);

// The machine alone, entered after the base pass.
void perturbation_machine(Record& r, const Pass& pass);

} // namespace kaldu
