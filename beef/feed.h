// Dry matter and feed costs: the last part of the nutrition stage.
#pragma once

#include "record.h"

namespace kaldu {

// Turns the requirements of every category into dry matter eaten, fresh feed
// and feed cost per head (with minerals, water and residual feed intake), for
// the stable, pasture, fattening and finishing rations, the breeding bull and
// the young bulls of the performance test.
void feed_costs(Record& r);

} // namespace kaldu
