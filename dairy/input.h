// The input stage: every parameter file in its fixed order, with the checks
// and repairs that belong to each file; the stage's table of steps says under
// which options each file is read.
#pragma once

#include <span>

#include "../common/items.h"
#include "run.h"

namespace kalmi {

// Cross-bred heifers go to beef production system 3 (cross-breeding, utifemcr 3): the
// files of that system (T.TXT, FROM1_3.TXT) and its items are read.
inline bool beef_system(const Record& r) { return r.cb == 1 && r.utifemcr == 3; }

// The steps of the input stage in their order, each with the options under which
// it runs; the whole stage runs them.
using InputStep = common::InputStep<Run, Record>;
std::span<const InputStep> input_steps();
void input_stage(Run& run);

// Progeny file; cow, slaughter and lactation-curve files; young-stock feed,
// cost and price files.
void read_input15(Run& run);
void read_input11(Run& run);
void read_input23(Run& run);
void read_input22(Run& run);
void read_input21(Run& run);
void read_input12(Run& run);

// Lactation file; carcass grids and gene flow; milk payment.
void read_input07(Run& run);
void read_input24(Run& run);
void read_input25(Run& run);
void read_input27(Run& run);
void read_input28(Run& run);

// Health files; trait choice, T.TXT and the genetic standard deviations.
void read_input29(Run& run);
void read_input30(Run& run);
void read_input37(Run& run);
void read_input38(Run& run);
void read_input31(Run& run);
// T.TXT with label texts 3 to 5 in the beef-system case (FROM1_3.TXT opened with it, at
// one moment), or else those labels skipped; then the status of every trait and the
// components that get weights.
void read_t_txt(Run& run);
void skip_t_txt_labels(Run& run);
void set_trait_status(Run& run);
void read_input32(Run& run);
void read_input33(Run& run);
// In the beef-system case, FROM1_3.TXT (opened with T.TXT) read once and checked (present,
// complete and fit for this herd), so that a run does not spend all its passes and then stop
// for it; its values are kept in the record for the gene-flow stage.
void check_from1_3(Run& run);

// Ratios of the dependent inputs to their base inputs, once after the input stage.
void coefficients(Record& r);

} // namespace kalmi
