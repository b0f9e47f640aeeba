/*
 * Runs blocks of model passes with moved inputs and turns the differences between a high and a low
 * pass into marginal values. run_block drives the caller's callbacks, which can take their moves
 * from the step functions here, and MarginalValues rejects pairs that differ by no more than
 * rounding. For class traits, base_thresholds must run first, since shifted_shares moves the
 * thresholds it fills in.
 */
#include "perturb.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "interrupt.h"
#include "stop.h"
#include "textio.h"
#include "traits.h"

namespace common {

double normdis(double x)
{
    const double sqrt2 = 1.4142135623730951;
    if (x > 0)
        return 0.5 + std::erf(x / sqrt2) / 2;
    return 0.5 - std::erf(-x / sqrt2) / 2;
}

double probit(double p)
{
    double a = -5.0, b = 5.0;
    for (int i = 0; i < 200; ++i) {
        double fa = normdis(a);
        double fb = normdis(b);
        if (p > fb)
            b = b + (b - a) / 2;
        if (fa > p)
            a = a - (b - a) / 2;
        // The end whose probability is further from p moves in by a tenth of the width, so without
        // widening 200 turns leave 10 * 0.9^200, about 7e-9. If a move passes p, the tests above
        // push that end out again in the next turn.
        if (fb - p > p - fa)
            b = b - (b - a) / 10;
        else
            a = a + (b - a) / 10;
    }
    return (a + b) / 2;
}

void run_block(const BlockPasses& b, int& evrun, int first, RunLine line)
{
    // Between two blocks the run can stop cleanly after an interrupt.
    stop_if_interrupted();
    for (int step = 1; step <= block_passes; ++step) {
        b.set(step);
        const bool shown = line.at(step, first + step);
        if (shown && line.before_count)
            std::printf("  Run #%4d\n", evrun);
        evrun = first + step;
        if (shown && !line.before_count)
            std::printf("  Run #%4d\n", evrun);
        b.pass();
        // The pass of step 5 runs the model on the base inputs again; its results are not
        // recorded.
        if (step == block_passes)
            break;
        b.record(step);
        if (step % 2 == 0)
            b.value(step / 2 - 1);
    }
}

namespace {

// Steps 1 to 4 move the inputs; step 5 restores them.
bool moves(int step)
{
    // Step 5 must not reach the step arrays, whose last index is 4.
    return step >= 1 && step < block_passes;
}

} // namespace

float relative_step(int step, float tvm)
{
    if (!moves(step))
        return tvm;
    return static_cast<float>(relative_factors[step] * tvm);
}

double absolute_step(int step)
{
    return moves(step) ? absolute_steps[step] : 0.0;
}

double threshold_shift(int step)
{
    return moves(step) ? threshold_shifts[step] : 0.0;
}

bool MarginalValues::usable(bool ok, double v)
{
    // The stored single-precision value is tested too: 1e-50 is not 0 in double but becomes 0 when
    // stored.
    return ok && std::isfinite(v) && std::isfinite(static_cast<float>(v)) && static_cast<float>(v) != 0.0f;
}

float MarginalValues::checked(int trait, bool ok, double v)
{
    if (usable(ok, v))
        return static_cast<float>(v);
    if (warned_.insert(trait).second) {
        std::string warning =
            "Warning: the economic value of trait " + std::to_string(trait) + " could not be calculated";
        if (const int sum = traits::summary_of(trait))
            warning += "\n  so the economic value of trait " + std::to_string(sum) +
                       ", a sum of its parts, is formed without it";
        report_warning(warning, results_);
    }
    return 0.0f;
}

double pair_value(double F, float dp, float dt)
{
    if (F == 1.0)
        return dp / dt;
    return F * dp / dt;
}

bool values_apart(float th, float tl, Formed f)
{
    if (!std::isfinite(th) || !std::isfinite(tl))
        return false;
    const float larger = std::max(std::fabs(th), std::fabs(tl));
    // The unit grows with the values: near 300 it is about 0.00003, so summed values need a gap
    // above 16 units, about 0.0005.
    const double ulp = static_cast<double>(std::nextafter(larger, INFINITY)) - larger;
    return std::fabs(static_cast<double>(th) - tl) > pair_rounding(f) * ulp;
}

bool profits_apart(Profit h, Profit l)
{
    if (!std::isfinite(h.value) || !std::isfinite(l.value))
        return false;
    const double dp = std::fabs(static_cast<double>(h.value) - l.value);
    // Rounding common to both profits cancels: errors of 0.003 and 0.002 leave 0.001, and the
    // profits must then differ by more than 0.002.
    const double rounding = std::fabs((h.value - h.exact) - (l.value - l.exact));
    return dp > 0.0 && dp > profit_rounding_margin * rounding;
}

bool pair_formed(Profit h, Profit l, float th, float tl, Formed f)
{
    return profits_apart(h, l) && values_apart(th, tl, f);
}

float MarginalValues::value(int trait, double F, Profit h, Profit l, float th, float tl, Formed f)
{
    // pair_value is computed even for a rejected pair, so th - tl may be 0 here; checked then
    // discards the quotient because ok is false.
    return checked(trait, pair_formed(h, l, th, tl, f), pair_value(F, h.value - l.value, th - tl));
}

double class_mean_score(const double* s, int n)
{
    double m = 0.0;
    for (int k = 0; k < n; ++k)
        m += (k + 1) * s[k];
    return m;
}

double base_thresholds(const double* s, int n, double* c, double* q)
{
    for (int k = 0; k < n; ++k)
        c[k] = k == 0 ? s[0] : c[k - 1] + s[k];
    for (int k = 0; k + 1 < n; ++k)
        q[k] = probit(c[k]);
    return class_mean_score(s, n);
}

// A negative delta lowers the cumulative shares and so raises the score: with two classes, q[0] =
// 0 and delta = -0.1, the shares go from 0.5 and 0.5 to about 0.46 and 0.54, and the score from
// 1.5 to 1.54.
double shifted_shares(const double* q, int n, double delta, double* qshift, double* cshift, double* sshift)
{
    for (int k = 0; k + 1 < n; ++k) {
        qshift[k] = q[k] + delta;
        cshift[k] = normdis(qshift[k]);
    }
    cshift[n - 1] = 1.0;
    sshift[0] = cshift[0];
    for (int k = 1; k < n; ++k)
        sshift[k] = cshift[k] - cshift[k - 1];
    return class_mean_score(sshift, n);
}

int held_classes(const double* s, int n)
{
    for (int k = n - 1; k >= 0; --k)
        if (s[k] != 0.0)
            return k + 1;
    return n;
}

double shifted_shares(const double* q, int n, int top, double delta, double* qshift, double* cshift, double* sshift)
{
    const double m = shifted_shares(q, top, delta, qshift, cshift, sshift);
    // The call above fills qshift only up to top - 2, so this loop starts at top - 1.
    for (int k = top - 1; k + 1 < n; ++k)
        qshift[k] = q[k] + delta;
    for (int k = top; k < n; ++k)
        cshift[k] = 1.0, sshift[k] = 0.0;
    return m;
}

void require_finite_base(const char* name, double value)
{
    if (std::isfinite(value))
        return;
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    stop_printf("\nError: %s of the base run is %s, not a finite number; check the input parameters.\n", name, text);
}

} // namespace common
