// Pieces of the perturbation machine that both programs build their chain of
// traits from: the five passes of a block, the moved values of the kinds of
// step, the marginal value of a pair of passes, and the threshold shift of a
// class distribution.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <set>

namespace common {

// The passes of one block, and so the run numbers that it owns in a chain.
inline constexpr int block_passes = 5;

// The first run number of every link of a machine's chain, each link owning
// the run numbers its member numbers says, from first on; after the last link
// the number that ends the machine. The numbering so follows from the links'
// lengths alone, whatever a run skips.
template <class Link, std::size_t N>
constexpr std::array<int, N + 1> chain_starts(const Link (&chain)[N], int first)
{
    std::array<int, N + 1> s{};
    s[0] = first;
    for (std::size_t i = 0; i < N; ++i)
        s[i + 1] = s[i] + chain[i].numbers;
    return s;
}

// The five passes of one block, in this order: step 1 moves the inputs up by
// the large step (1 %), 2 down by it, 3 up by the small step (0.5 %), 4 down
// by it, and 5 back to their base values. Each step sets the inputs, raises
// the run counter to the number of its pass and runs the pass; after the
// passes of steps 1 to 4 the block records what they gave, and after steps 2
// and 4 it forms the values of the pair: pair 0 of the large steps (ew0),
// pair 1 of the small ones (ew).
struct BlockPasses {
    std::function<void(int step)> set;    // the moved inputs (and trait values known in advance) of step
    std::function<void()> pass;           // the model pass
    std::function<void(int step)> record; // after the pass of steps 1 to 4: its profit, measured trait values
    std::function<void(int pair)> value;  // after steps 2 and 4: the marginal values of pair 0 or 1
};

// Where a block shows its progress line "  Run #%4d\n": before the passes of
// the steps in the set, with the run counter raised to the pass's number, or,
// with before_count, with the counter still at the number before it.
struct RunLine {
    unsigned steps;
    bool before_count = false;
    bool at(int step) const { return (steps >> step & 1u) != 0; }
};
constexpr unsigned run_line_at(int step) { return 1u << step; }

// Runs the block whose passes carry the run numbers first + 1 to first + 5,
// with evrun the run counter.
void run_block(const BlockPasses& b, int& evrun, int first, RunLine line);

// The moved value of a relative step: f * tvm in double, stored in single
// precision, f = 1.01, 0.99, 1.005, 0.995 for steps 1 to 4; step 5 gives tvm.
float relative_step(int step, float tvm);
// The move of an absolute step (+0.1, -0.1, +0.05, -0.05) and the shift of
// the thresholds (-0.1, +0.1, -0.05, +0.05) for steps 1 to 4; 0 for step 5.
double absolute_step(int step);
double threshold_shift(int step);

// Marginal values of pairs of passes. One that cannot be formed (the trait
// values of the pair are equal, or a profit or the value is not finite) is
// recorded as 0, and the first time for a trait this prints "Warning: the
// economic value of trait N could not be calculated".
class MarginalValues {
public:
    // v when ok and v is finite in single precision; otherwise 0 with the warning.
    float checked(int trait, bool ok, double v);
    // F (ph - pl) / (th - tl), both differences in single precision: with F = 1
    // the quotient in single precision, with another factor the product and
    // the quotient in double.
    float value(int trait, double F, float ph, float pl, float th, float tl);

private:
    std::set<int> warned_;
};

// The threshold shift of a class distribution: base shares s[0..n-1] have the
// class-mean score sum (k+1) s[k]; the thresholds q[0..n-2] shifted by delta
// give new cumulative shares cshift, new shares sshift and their score.
double class_mean_score(const double* s, int n);
// The base distribution: cumulative shares c[0..n-1] and thresholds
// q[k] = probit(c[k]), k = 0 .. n-2, of the shares s; returns their score.
double base_thresholds(const double* s, int n, double* c, double* q);
double shifted_shares(const double* q, int n, double delta, double* qshift, double* cshift, double* sshift);

// A result of the base run that every later stage builds on or the dumps print
// must be a finite number; else a message naming it, and a stop.
void require_finite_base(const char* name, double value);

} // namespace common
