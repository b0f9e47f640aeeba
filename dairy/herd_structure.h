// Structure of the cow herd: the rates of each reproductive cycle, the fate
// probabilities of the cow states, the transition matrix of the states, the
// stationary herd and the per-cycle results drawn from it.
#pragma once

#include <cstdio>
#include <string>

#include "record.h"

namespace kalmi {

// Rates of every cycle: conception per insemination, losses and culls split at
// the first insemination, calving difficulty (class 0 included), crossing
// shares, conceptions, calving interval and days in milk. Stops when no cow of
// a cycle with mating conceives.
void herd_structure(Record& r);

// Fate probabilities, the matrix t with its row check and the stationary shares
// l2. Stops on a row of t that does not sum to 1. A herd that has not settled
// is warned of on the console and in results, when given.
void matrix_and_shares(Record& r, FILE* results = nullptr);
// From the stationary herd: l3, Ncalt, avecalc, life, ciav, avelifecy, avelifecl
// and losc. Stops when no cow stays pregnant.
void cycle_results(Record& r);
// Both in turn.
void transition_matrix(Record& r);

// The share of a fate that takes what the others of its cycle leave (pregnant,
// and culled open in the last cycle) is negative where the others add up to
// more than 1; the model goes on with it. The warning that names every such
// state with its cycle, share, the other fates' shares and the herd's share of
// cows in it, then the inputs of the other fates; empty where there is none.
std::string negative_share_warning(const Record& r);

// The damped power iteration on the states 1..n of r.t from the whole herd in
// state 1; leaves l2, l2_0 and iter. A chain that has not settled after 2000
// steps keeps its last l2, and a warning says so, on the console and in
// results when given.
void stationary_shares(Record& r, int n, FILE* results = nullptr);

} // namespace kalmi
