// Pieces of the perturbation machine that both programs build their chain of
// traits from: the five passes of a block, the descriptors of a block and of
// a section of the chain and the walk of the chain, the moved values of the
// kinds of step, the marginal value of a pair of passes, and the threshold
// shift of a class distribution with the normal distribution it uses.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <set>

namespace common {

// The passes of one block, and so the run numbers that it owns in a chain.
inline constexpr int block_passes = 5;

// The first run number of every section of a machine's chain, each owning
// the run numbers its member numbers says, from first on; after the last
// section the number that ends the machine. The numbering so follows from the
// sections' lengths alone, whatever a run skips.
template <class S, std::size_t N>
constexpr std::array<int, N + 1> chain_starts(const S (&chain)[N], int first)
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

// Where a block shows its progress line "  Run #%4d\n". By default before
// the one pass of the block whose run number is a multiple of 5 (of five
// numbers in a row one is), with the run counter raised to it. Otherwise
// before the passes of the steps in the set, or, with before_count, with the
// counter still at the number before the pass's.
struct RunLine {
    unsigned steps = 0; // 0: the pass numbered a multiple of 5
    bool before_count = false;
    bool at(int step, int pass_number) const { return steps ? (steps >> step & 1u) != 0 : pass_number % 5 == 0; }
};
constexpr unsigned run_line_at(int step) { return 1u << step; }

// Runs the block whose passes carry the run numbers first + 1 to first + 5,
// with evrun the run counter.
void run_block(const BlockPasses& b, int& evrun, int first, RunLine line = {});

// What each stepped pass of a block moves, steps 1 to 4 at their numbers
// (element 0 stands for none): the factor of a relative step (up and down by
// the large step, then by the small one), the move of an absolute step and the
// shift of the thresholds of a class distribution. Every block of both
// programs takes its steps from here.
inline constexpr double relative_factors[block_passes] = {1.0, 1.01, 0.99, 1.005, 0.995};
inline constexpr double absolute_steps[block_passes] = {0.0, 0.1, -0.1, 0.05, -0.05};
inline constexpr double threshold_shifts[block_passes] = {0.0, -0.1, 0.1, -0.05, 0.05};

// The moved value of a relative step: the step's factor times tvm in double,
// stored in single precision; step 5 gives tvm.
float relative_step(int step, float tvm);
// The move of an absolute step and the shift of the thresholds of steps 1 to
// 4; 0 for step 5.
double absolute_step(int step);
double threshold_shift(int step);

// The marginal value of a pair of passes, F (ph - pl) / (th - tl) of the
// differences dp = ph - pl and dt = th - tl, both in single precision: with
// F = 1 the quotient in single precision, with another factor the product and
// the quotient in double. The variants of a program (a correction, another
// sign) are built on it.
double pair_value(double F, float dp, float dt);

// How the trait value of a pass is formed, which sets the rounding it carries:
// once, a value formed in double precision and stored in single precision (a
// value set by a step, a class-mean score, a mean yield), off by at most half
// a unit in its last place; summed, a model output summed in single precision
// over the cycles or the cow states (the cows lost or culled, the productive
// life, the calving interval, an incidence), off by the rounding of its
// partial sums.
enum class Formed { once, summed };

// The rounding of the trait values of a pair, in units in the last place
// (ulps), in single precision, of the larger of the two in magnitude, by how
// they are formed. Values that differ by no more than this are the same value
// held twice, the difference only the residue of the sums that formed them.
// A value formed once is off by at most half a unit, as it is rounded once,
// a pair by one. A summed value, measured against the same sum formed in
// double precision after every pass of the example sets and of generated
// herds of both programs, is off by up to 5.9 units alone (the productive
// life, a sum over the cow states), and the difference of a pair beyond that
// of the same values in double by up to 10.5. The bounds hold a margin over
// those.
inline constexpr int pair_rounding_ulps[] = {2, 16};
constexpr int pair_rounding(Formed f) { return pair_rounding_ulps[static_cast<int>(f)]; }

// The profit of a pass (or the losses of a disease, which take its place) as
// the model forms it in single precision, and the same sum of the same terms
// in double: their difference is the rounding of that profit. How much of it
// a pair shares depends on how many terms its step moves: measured as the
// trait values', a pair of profits differs by up to 16 units in the last place
// of its largest term beyond the same profits in double, while real
// differences of the example sets lie as low as 9 such units. So the rounding
// of a pair's profits is taken from the pair itself.
struct Profit {
    float value = 0.0f;
    double exact = 0.0;
};
// The profits of a pair are apart beyond this many times the rounding of
// their difference: the terms they are summed from are rounded as well, so a
// difference within twice the rounding of the sums is at least half rounding.
inline constexpr double profit_rounding_margin = 2.0;
// Whether the trait values th and tl of a pair are apart: both finite, and
// further apart than the rounding of values formed as f.
bool values_apart(float th, float tl, Formed f);
// Whether the profits of a pair are apart: both finite, not equal, and
// further apart than profit_rounding_margin times the rounding of their
// difference.
bool profits_apart(Profit h, Profit l);
// Whether the pair gives a value at all: the profits and the trait values apart.
bool pair_formed(Profit h, Profit l, float th, float tl, Formed f);

// Marginal values of pairs of passes. One that cannot be formed (the trait
// values or the profits of the pair are equal or apart by no more than their
// rounding, a profit or the value is not finite, or the value is 0) is
// recorded as 0, and the first time for a trait this prints "Warning: the
// economic value of trait N could not be calculated"; for a part of a summary
// trait, a second line says that the summary trait is formed without it. The
// warning goes into the results file as well, when one is given.
class MarginalValues {
public:
    MarginalValues() = default;
    explicit MarginalValues(FILE* results) : results_(results) {}
    // Whether v is recorded: ok, and v finite and not 0 in single precision.
    static bool usable(bool ok, double v);
    // v when usable; otherwise 0 with the warning.
    float checked(int trait, bool ok, double v);
    // The plain value pair_value(F, ph - pl, th - tl), checked.
    float value(int trait, double F, Profit h, Profit l, float th, float tl, Formed f);

private:
    FILE* results_ = nullptr;
    std::set<int> warned_;
};

// What a block does in its own way: the trait whose values it forms in
// column g (KALMI's breed group), the factor F of its value, a derived trait formed from avh and avl
// of the same passes (factor 1; 0: none), how both trait values are formed, its progress line, the moved inputs
// of steps 1 to 4 and the base values at step 5 (set), and what it measures
// after the high and the low passes besides the profit. The machine of each
// program gives the five passes, the profits and the values.
struct Block {
    int trait = 0;
    int g = 0;
    double F = 1.0;
    int derived = 0;
    Formed formed = Formed::once;         // the trait values of the block
    Formed derived_formed = Formed::summed; // those of its derived trait
    RunLine line;
    std::function<void(int step)> set;
    std::function<void(bool high)> measure;
};

// One section of a machine's chain of traits: its trait, the run numbers it
// owns, how it is selected, what it does then, and the block of each breed
// group. A section with blocks owns block_passes numbers per group it can
// evaluate, first + 5g to first + 5g + 4 for group g, and the passes of a
// block are numbered one higher; a summary or derived section owns none, or
// one that the counter passes without a pass. A program with one breed group
// has sections of block_passes numbers.
template <class Machine, class Rec, class B>
struct Section {
    int trait;   // keeps_trait: values of traits without a section of their own
    int numbers;
    // null: the next section of the chain, selected on the way past even when
    // no block of it runs; otherwise selected by its option alone, and one not
    // selected leaves trait as it is.
    bool (*selected)(const Rec&);
    void (*on_select)(Machine&);          // what the section does on selection, null: nothing
    bool (*runs)(const Rec&, int g);      // whether group g's block runs, null: always
    B (*block)(Machine&, int trait, int g); // null: a section without blocks
};
inline constexpr int keeps_trait = 0;

// The first run number of the section of trait in a chain with those starts;
// -1 for a trait without a section of its own.
template <class S, std::size_t N>
int section_first(const S (&chain)[N], const std::array<int, N + 1>& starts, int trait)
{
    for (std::size_t i = 0; i < N; ++i)
        if (trait != keeps_trait && chain[i].trait == trait)
            return starts[i];
    return -1;
}

// Walks the chain once, each section from its first run number in starts
// (chain_starts): selects it, runs the blocks of its groups, each with
// m.block(block, first), and raises the run counter past its numbers,
// whatever ran. After the last section the counter is at the machine's end.
template <class Machine, class S, std::size_t N>
void run_chain(Machine& m, const S (&chain)[N], const std::array<int, N + 1>& starts)
{
    auto& r = m.r;
    for (std::size_t i = 0; i < N; ++i) {
        const S& s = chain[i];
        if (!s.selected || s.selected(r)) {
            if (s.trait != keeps_trait)
                r.trait = s.trait;
            if (s.on_select)
                s.on_select(m);
            if (s.block)
                for (int g = 0; g < s.numbers / block_passes; ++g)
                    if (!s.runs || s.runs(r, g)) {
                        const int first = starts[i] + block_passes * g;
                        r.evrun = std::max(r.evrun, first);
                        m.block(s.block(m, s.trait, g), first);
                    }
        }
        r.evrun = std::max(r.evrun, starts[i] + s.numbers);
    }
}

// The standard normal distribution function, and its inverse: a search that
// narrows [-5, 5] in 200 steps (widening it while p lies outside), so that
// normdis(probit(p)) is p to about 1e-9. The threshold shifts use both; the
// heifers' mating in growth and the milk payment's classes the first.
double normdis(double x);
double probit(double p);

// The threshold shift of a class distribution: base shares s[0..n-1] have the
// class-mean score sum (k+1) s[k]; the thresholds q[0..n-2] shifted by delta
// give new cumulative shares cshift, new shares sshift and their score.
double class_mean_score(const double* s, int n);
// The base distribution: cumulative shares c[0..n-1] and thresholds
// q[k] = probit(c[k]), k = 0 .. n-2, of the shares s; returns their score.
double base_thresholds(const double* s, int n, double* c, double* q);
double shifted_shares(const double* q, int n, double delta, double* qshift, double* cshift, double* sshift);
// Calving difficulty: the classes from the one after the last whose base share
// is not 0 (all n when every share is 0) stay empty under a shift, so that
// the remainder up to 1 goes to the last class that holds calvings.
int held_classes(const double* s, int n);
// The shift of the first top classes; the thresholds above them are shifted
// too, their cumulative shares are 1 and their shares 0.
double shifted_shares(const double* q, int n, int top, double delta, double* qshift, double* cshift, double* sshift);

// A result of the base run that every later stage builds on or the dumps print
// must be a finite number; else a message naming it, and a stop.
void require_finite_base(const char* name, double value);

} // namespace common
