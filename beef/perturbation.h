// The model loop with the perturbation machine: the base run, then for each
// trait a block of passes with its input moved up and down, giving the
// marginal economic values ew0 and ew.
#pragma once

#include <cstdio>
#include <functional>

#include "record.h"

namespace kaldu {

using Pass = std::function<void(Record&)>;

// Runs the base pass (trait 0, run number 1), which stops the run when its
// profit is not a finite number, then every block of the machine; leaves
// evrun at the machine's end, machine_end(). A marginal value that could not
// be calculated is warned of on the console and in results, when given.
void model_loop(Record& r, const Pass& pass, FILE* results = nullptr);

// The run numbers of the chain, which follow from its sections' lengths: the
// first number of the section of the trait (-1 for a trait without a section
// of its own), whose passes are numbered section_first(trait) + 1 to + 5; and
// the number that ends the machine, the last pass's.
int section_first(int trait);
int machine_end();

// The machine alone, entered after the base pass.
void perturbation_machine(Record& r, const Pass& pass, FILE* results = nullptr);

} // namespace kaldu
