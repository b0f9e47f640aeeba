// The stationary shares of the states of a herd transition matrix, by the
// damped power iteration both programs use.
#pragma once

#include <vector>

namespace common {

// What the iteration leaves behind: the shares l2 and the buffer l2_0 (states
// 1 .. n at their own element), the steps made, the last sum of the buffer,
// and whether it settled within 2000 steps.
struct Stationary {
    std::vector<double> l2, l2_0;
    int iter = 0;
    double sl2 = 0.0;
    bool settled = true;
};

// t is a square matrix of the given row length (states 1 .. n at their own
// index, row k and column i at t[k * stride + i]). The iteration starts from
// state 1 and normalises l2_0 + l2 t in each step, the buffer keeping the
// previous vector, until the mean squared change is at most 1e-10 or 2000
// steps have been made. It runs over the non-zero entries of each column in
// the row order of the full product, so every sum is that of the full product.
// A matrix met before, bit for bit, gets back what it gave then.
Stationary stationary_shares(const double* t, int stride, int n);

} // namespace common
