// The costs stage of the dairy model pass: the cost components per head of
// every category, the cost per cow and year, the cost of difficult calving,
// then the milk price and the losses of mastitis and claw disorders.
#pragma once

#include "run.h"

namespace kalmi {

// Whole stage: the cost steps, then milk_price, mastitis and claw_disorders.
void costs(Run& run);

// Expected payment of one class [lo, hi] of a milk property x whose price is
// b0 + b1 (x - x0), when x is normal with mean mu and deviation sigma. The
// class is clipped to mu -/+ 4 sigma; the slope term is summed over 500 strips.
float linregm(float mu, float sigma, float lo, float hi, float b0, float b1, float x0);

// Blocks of the stage that follow the cost steps, in the order the stage runs them.
void milk_price(Run& run);     // prmilk by the payment scheme milkprice
void mastitis(Run& run);       // only when mast_inc is 1
void claw_disorders(Run& run); // only when claw_inc is 1

} // namespace kalmi
