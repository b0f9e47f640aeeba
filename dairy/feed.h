// Dry matter and feed costs: the part of the nutrition stage that turns the
// requirements into feed.
#pragma once

#include "record.h"

namespace kalmi {

void feed_loss_factors(Record& r); // kff, kfw
// Dry matter eaten, fresh feed and feed cost per head of every category.
void feed(Record& r);
// The calves raised to weaning: dry matter and feed cost.
void weaning_feed(Record& r);

} // namespace kalmi
