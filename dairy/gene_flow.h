// Gene flow of a selection group through the age classes of beef sires, dairy
// dams, dairy sires and cross-bred dams into the three calf classes,
// discounted over the investment period. Runs once, after the last pass.
#pragma once

#include "record.h"

namespace kalmi {

// Completes the gene-flow matrix PM around its input paths, takes the beef
// system's calvings and marginal values that the input stage read from
// FROM1_3.TXT (check_from1_3) when cross-bred heifers go to beef production
// system 3, forms the weighting stage's values per class (class_weights) and
// sums the discounted genes per class (m_sum). Prints its own progress line.
void gene_flow(Record& r);

} // namespace kalmi
