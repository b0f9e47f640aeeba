// The model loop with the perturbation machine: the base run, then for each
// trait and breed group a block of five passes with its input moved up and
// down, giving the marginal economic values ew0 and ew.
#pragma once

#include <cstdio>
#include <functional>

#include "record.h"

namespace kalmi {

using Pass = std::function<void(Record&)>;
// What follows the base pass (the dump of the base run); it leaves the record as it is.
using AfterBase = std::function<void(const Record&)>;

// Runs the base pass (trait 0, run number 1), which stops the run when its
// profit is not a finite number, after_base (the dump of the base run), then
// every block of the machine; leaves evrun at machine_end() with every moved
// input at its base value. A marginal value that could not be calculated is
// warned of on the console and in results, when given.
void model_loop(Record& r, const Pass& pass, const AfterBase& after_base = {}, FILE* results = nullptr);

// Whether the machine runs a block of passes for the trait in breed group g
// (false for a trait whose values are formed from other traits' passes).
bool block_runs(const Record& r, int trait, int g);

// The run numbers of the chain, which follow from its sections' lengths: the
// first number of the section of the trait (-1 for a trait without a section
// of its own), whose block of breed group g has its passes numbered
// section_first(trait) + 5 g + 1 to + 5; and the number that ends the machine,
// the last pass's when every block runs.
int section_first(int trait);
int machine_end();

// The machine alone, entered after the base pass.
void perturbation_machine(Record& r, const Pass& pass, FILE* results = nullptr);

} // namespace kalmi
