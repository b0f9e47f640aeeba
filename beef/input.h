// The input stage: every parameter file in its fixed order, with the
// checks and repairs that belong to each file.
#pragma once

#include <span>

#include "../common/items.h"
#include "run.h"

namespace kaldu {

// The steps of the input stage in their order, each with the options under which
// it runs; the whole stage runs them.
using InputStep = common::InputStep<Run, Record>;
std::span<const InputStep> input_steps();
void input_stage(Run& run);

// Calendar, reproductive cycles, cow herd, calf weights.
void read_input01(Run& run);
void read_input02(Run& run);
void read_input03(Run& run); // with the tests and repairs of the use of the calves
void read_input06(Run& run);

// Rearing, fattening, bull test, cows, purchases, lactation.
void read_input13(Run& run);
void read_input08(Run& run);
void read_input09(Run& run);
void read_input10(Run& run);
void read_input05(Run& run);
void read_input04(Run& run);
void read_input14(Run& run);
void read_input19(Run& run);
void read_input20(Run& run);

// Carcass grids, gene flow, trait choice, genetic standard deviations.
void read_input16(Run& run);
void read_input17(Run& run);
void read_input18(Run& run);
void read_input26(Run& run);
void read_input34(Run& run); // with the trait-status rules and T.TXT
void read_input35(Run& run);
void read_input36(Run& run);
void final_input_checks(Run& run);

// Ratios of the dependent inputs to their base inputs, once after the input stage.
void coefficients(Record& r);

} // namespace kaldu
