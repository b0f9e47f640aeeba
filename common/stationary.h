// The stationary shares of the states of a herd transition matrix, by the
// damped power iteration both programs use.
#pragma once

#include <cstdio>
#include <type_traits>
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

// The warning of a herd that has not settled, in the pass with run number
// evrun: on the console and, when results is given, in the results file.
void warn_not_settled(int evrun, FILE* results);

// The iteration on the record's matrix t (states 1 .. n) into the record: l2
// (elements 0 .. n), l2_0 (1 .. n), iter and, where the record keeps it, sl2. A
// herd that has not settled within 2000 steps is said on the console and in
// results (when given), and the pass goes on with the shares of the last step.
template <class R> void stationary_into(R& r, int n, FILE* results = nullptr)
{
    constexpr int stride = static_cast<int>(std::extent_v<decltype(R::t), 1>);
    const Stationary got = stationary_shares(&r.t[0][0], stride, n);
    for (int i = 0; i <= n; ++i)
        r.l2[i] = got.l2[i];
    for (int i = 1; i <= n; ++i)
        r.l2_0[i] = got.l2_0[i];
    r.iter = got.iter;
    if constexpr (requires { r.sl2; })
        r.sl2 = got.sl2;
    if (!got.settled)
        warn_not_settled(r.evrun, results);
}

} // namespace common
