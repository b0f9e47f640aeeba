// The economic weights: the marginal values of the perturbation machine,
// carried by the gene flow's discounted genes into the calf classes (direct
// component) and the dam classes (maternal component).
#pragma once

#include "record.h"

namespace kalmi {

// Values of one expression per class and trait (ewwd, ewwm), the calves per cow
// of the calf classes (hd) and the maternal weights of the dam classes (hm).
// The gene-flow stage calls it once the beef system's values are in.
void class_weights(Record& r);

// After the gene flow: the economic weights ew_d and ew_m, the difference ewdiff
// of the two estimates of each marginal value, and with genetic standard
// deviations the standardised and relative weights.
void weighting(Record& r);

} // namespace kalmi
