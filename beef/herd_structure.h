// Structure of the cow herd: fate probabilities of every cow state, the
// transition matrix of the states and the stationary shares of the herd.
#pragma once

#include <cstdio>

#include "record.h"

namespace kaldu {

// One pass of the herd structure. Reads the cows' loss, culling, calving
// difficulty and conception inputs; writes the fate probabilities, t, l2,
// l3, Ncal, l4 and losc. Prints a line for every row of t that does not
// sum to 1 and goes on. In the base run a negative remainder fate (culled
// open) of a row is named in a warning on the console and, when results is
// given, in the results file; the run goes on with it. So is a herd that has
// not settled, in any pass.
void herd_structure(Record& r, FILE* results = nullptr);

// The stationary shares of the cow states 1 to n (n at most NSTATE - 1):
// the damped power iteration on r.t, leaving l2, l2_0, sl2 and iter. A herd
// that has not settled is warned of on the console and in results, when given.
void stationary_shares(Record& r, int n, FILE* results = nullptr);

} // namespace kaldu
