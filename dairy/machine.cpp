// The perturbation machine: a fixed chain of trait sections on the run
// counter 1 to 251. Each section owns 5 run numbers per breed group it can
// evaluate, whether its blocks run or not, so that every pass has the same
// number in every run; 252 ends the machine.
#include "machine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "../common/perturb.h"
#include "../common/textio.h"

namespace kalmi {

namespace {

// Milk-quota correction of a block: none, the usual one, or that of the fat
// traits (the high milk taken from the base run's).
enum class Quota { None, Milk, Fat };

// What a block does in its own way; the five passes, the recording of the
// profits and the forming of the values are common to all blocks.
struct Block {
    // Row of ew and ew0 that receives the value. With loss set, it also picks which loss total is
    // read as the profit.
    int trait = 0;
    int g = 0;
    // Multiplies the profit quotient: with a profit difference of 2 over a trait difference of
    // 0.5, F = 0.01 gives 0.04. The loss branch of value() does not use it.
    double F = 1.0;
    Quota quota = Quota::None;
    bool single_then_factor = false; // the value in single precision, then times F (trait 30)
    bool loss = false;               // the losses of a disease take the place of the profit
    bool value_over_av = false;      // the trait's value per unit of the result variable (trait 31)
    // 0 means no derived trait. Otherwise a second value is formed from the same passes and stored
    // in this row.
    int derived = 0;                 // a derived trait formed from avh and avl
    int runline_step = 3;
    bool runline_before = false;     // the run line before the increment (trait 44)
    // Step 5 has to put the inputs back, because the next block starts from whatever the record
    // then holds.
    std::function<void(int step)> set;     // moved inputs of step 1..4, base values at 5
    // Called after the model pass, because it reads results of that pass. May be empty when set()
    // itself fills tvh and tvl.
    std::function<void(bool high)> measure; // measured trait values and result variables
};

// Runs one block at a time on the shared record. The callbacks hand numbers to each other through
// record fields: tvm for the base value, tvh and tvl for the trait, avh and avl for a result
// variable, Tprofh and Tprofl for the profit. Blocks hold a pointer to this object, so it must
// outlive them.
struct Machine {
    Run& run;
    Record& r;
    const Pass& pass;
    common::MarginalValues mv;

    Machine(Run& ru, const Pass& p) : run(ru), r(ru.r), pass(p) {}

    // Milk traits are corrected for every milkquota above 1, fat traits for 3 alone. Both cases
    // imply milkquota > 1, the condition under which Tprofm and milktotm are filled before the
    // chain starts.
    bool quota_on(Quota q) const
    {
        return (q == Quota::Milk && r.milkquota > 1) || (q == Quota::Fat && r.milkquota == 3);
    }

    // Forms the value of trait t from the pair just made: over the trait
    // difference dt (th - tl) with factor F. With F = 1 the value and its
    // milk-quota correction stay in single precision; another factor is
    // applied in double, to the profit quotient and to the correction alike.
    float value(const Block& b, int t, double F, float th, float tl, bool quota)
    {
        const float dp = r.Tprofh - r.Tprofl;
        const float dt = th - tl;
        // A zero trait difference or a non-finite profit does not stop the arithmetic below. The
        // quotient is still formed, and ok tells checked() that the pair was unusable.
        bool ok = std::isfinite(r.Tprofh) && std::isfinite(r.Tprofl) && dt != 0.0f;
        if (quota) {
            // Milk change per unit of trait, then as a share of the base milk. With 101 and 99
            // over dt = 2 and a base of 100, deltamilk is 1 and deltacow 0.01; a base profit of
            // 500 then lowers the value by 5. A derived trait overwrites both fields with its own
            // figures.
            r.deltamilk = (r.milktoth - r.milktotl) / dt;
            r.deltacow = r.deltamilk / r.milktotm;
        }
        double v;
        if (b.loss) {
            // A higher loss is a lower value, hence the sign: losses of 12 and 8 over dt = 2 give
            // -2. Neither F nor the quota correction enters here.
            v = -(dp / dt);
        } else if (b.single_then_factor || F == 1.0) {
            // Kept in float on purpose: the quotient and the correction are each rounded to single
            // precision before F is applied, so widening q would change the last digits of the
            // results.
            float q = dp / dt;
            if (quota)
                q = q - r.deltacow * r.Tprofm;
            v = F == 1.0 ? static_cast<double>(q) : F * q;
        } else if (quota) {
            // F scales both terms. Leaving it off the correction would mix a value per F units
            // with a correction per whole unit.
            v = F * dp / dt - F * static_cast<double>(r.deltacow) * r.Tprofm;
        } else {
            v = F * dp / dt;
        }
        return mv.checked(t, ok, v);
    }

    void run_line() { std::printf("  Run #%4d\n", r.evrun); }

    // Wraps a Block into the callbacks that run_block drives: set the inputs, run the model,
    // record the results, form the value of a pair. Both pairs use the same high and low fields,
    // so a pair's value has to be formed before the next pair overwrites them.
    void block(const Block& b)
    {
        const bool quota = quota_on(b.quota);
        common::BlockPasses p;
        p.set = b.set;
        p.pass = [&](int step) {
            // Printing before the increment shows the number of the preceding pass. For trait 44
            // in group 0 the counter starts at 232, so step 4 prints 235 and not 236.
            if (b.runline_before && step == b.runline_step)
                run_line();
            ++r.evrun;
            if (!b.runline_before && step == b.runline_step)
                run_line();
            pass(run);
        };
        p.record = [&](int step) {
            // Odd steps are the high side and even steps the low side; 1 with 2 is the first pair,
            // 3 with 4 the second.
            const bool high = step % 2 == 1;
            // Two sections set loss: trait 37 takes losstotal, and trait 46 falls to losstcd. A
            // further loss section would need its own case here.
            const float profit = b.loss ? (b.trait == 37 ? r.losstotal : r.losstcd) : r.Tprof;
            (high ? r.Tprofh : r.Tprofl) = profit;
            if (b.measure)
                b.measure(high);
            if (quota) {
                // The high side scales the base milk and the low side the milk of the current
                // pass, by 1 percent in the first pair and half a percent in the second. A base of
                // 8000 gives 8080 at step 1 and 8040 at step 3.
                if (b.quota == Quota::Fat)
                    (high ? r.milktoth : r.milktotl) =
                        static_cast<float>((high ? (step == 1 ? 1.01 : 1.005) : (step == 2 ? 0.99 : 0.995)) *
                                           (high ? r.milktotm : r.milktot));
                else
                    (high ? r.milktoth : r.milktotl) = r.milktot;
            }
        };
        p.value = [&](int pair) {
            // The first pair fills ew0, the second ew, so the two tables hold the same traits from
            // different step sizes.
            float(&col)[NT][3] = pair == 0 ? r.ew0 : r.ew;
            // The profit difference is the same either way; only the divisor changes, from the
            // input that was moved to the result that was measured.
            if (b.value_over_av)
                col[b.trait][b.g] = value(b, b.trait, b.F, r.avh, r.avl, quota);
            else
                col[b.trait][b.g] = value(b, b.trait, b.F, r.tvh, r.tvl, quota);
            // Reuses the recorded profits with avh - avl as divisor and a factor of 1, so the
            // derived trait costs no extra passes.
            if (b.derived)
                col[b.derived][b.g] = value(b, b.derived, 1.0, r.avh, r.avl, quota);
        };
        common::run_block(p);
    }

    // A relative step on one variable; tvm taken at step 1 unless the section took it.
    Block relative(int trait, int g, double F, std::function<float&(Record&)> x, bool tvm_at_step1 = true)
    {
        Block b;
        b.trait = trait;
        b.g = g;
        b.F = F;
        b.runline_step = 4;
        // The accessor is captured by value, because the block runs after this function has
        // returned.
        b.set = [this, x, tvm_at_step1](int step) {
            if (step == 1 && tvm_at_step1)
                r.tvm = x(r);
            // Every step starts from tvm and not from the current value, so the steps do not
            // compound. At step 5 the result goes back into the variable while tvh and tvl stay as
            // they are.
            float v = common::relative_step(step, r.tvm);
            if (step == 1 || step == 3)
                r.tvh = v;
            else if (step == 2 || step == 4)
                r.tvl = v;
            x(r) = v;
        };
        return b;
    }

    // An absolute step on a leading variable; the followers move by the same step
    // from their saved values in zzlosc.
    Block absolute(int trait, int g, std::function<float&(Record&)> lead,
                   std::vector<std::pair<int, std::function<float&(Record&)>>> follow)
    {
        Block b;
        b.trait = trait;
        b.g = g;
        // Moves the leader and its followers by one common amount, which keeps the differences
        // between them: a leader at 0.2 and a follower at 0.5 moved by 0.1 become 0.3 and 0.6.
        b.set = [this, lead, follow](int step) {
            // Base values are saved once, before anything moves. Each follower needs its own slot
            // in zzlosc, since a shared slot would restore the wrong value at step 5.
            if (step == 1) {
                r.tvm = lead(r);
                for (const auto& [slot, x] : follow)
                    r.zzlosc[slot] = x(r);
            }
            const double d = common::absolute_step(step);
            float v = static_cast<float>(r.tvm + d);
            if (step == 1 || step == 3)
                r.tvh = v;
            else if (step == 2 || step == 4)
                r.tvl = v;
            // Step 5 writes the saved value itself, not a sum, so no rounding is left behind in
            // the input.
            lead(r) = step == 5 ? r.tvm : v;
            for (const auto& [slot, x] : follow)
                x(r) = step == 5 ? r.zzlosc[slot] : static_cast<float>(r.zzlosc[slot] + d);
        };
        return b;
    }
};

// ---- calving difficulty: threshold shift of the class shares of every cycle ----

struct DysArrays {
    // Live shares that the model reads, by class, breed group and cycle; x0 below is their
    // untouched copy.
    float (*x)[J][L];
    double (*x0)[J][L];
    // Base shares l, their running sums ld and thresholds qm. The names with ql, ldl and ll take
    // the thresholds, sums and shares of a negative shift, those with qr, ldr and lr the same for
    // a positive one.
    double (*l)[J], (*ld)[J], (*qm)[J], (*ql)[J], (*ldl)[J], (*ll)[J], (*qr)[J], (*ldr)[J], (*lr)[J];
    double* mc;
    float* score;
};

// The braces fill DysArrays by position, so the order here must follow the order of its members;
// most neighbours have the same type and a swap would compile.
DysArrays dys_arrays(Record& r, bool female)
{
    if (female)
        return {r.dysff,   r.dysff0,  r.dysffl,  r.dysffld, r.dysfflqm, r.dysfflql, r.dysffldl,
                r.dysffll, r.dysfflqr, r.dysffldr, r.dysfflr, r.dysfflmc, r.dysscoreavf};
    return {r.dysmm,   r.dysmm0,  r.dysmml,  r.dysmmld, r.dysmmlqm, r.dysmmlql, r.dysmmldl,
            r.dysmmll, r.dysmmlqr, r.dysmmldr, r.dysmmlr, r.dysmmlmc, r.dysscoreavm};
}

// Shifts the base thresholds of group g by s and rescales every cycle's shares;
// returns the score of the shifted distribution.
float dys_shift(Record& r, const DysArrays& a, int g, double s)
{
    const int n = r.DD;
    double q[D], c[D], sh[D], base[D];
    for (int k = 0; k + 1 < n; ++k)
        base[k] = a.qm[k][g];
    const double score = common::shifted_shares(base, n, s, q, c, sh);
    // The sign of the shift chooses the set of work arrays, so the left and right results stand
    // side by side. A shift of 0 would go to the right-hand set.
    double(*qo)[J] = s < 0 ? a.ql : a.qr;
    double(*co)[J] = s < 0 ? a.ldl : a.ldr;
    double(*so)[J] = s < 0 ? a.ll : a.lr;
    for (int k = 0; k < n; ++k) {
        // n classes have n - 1 thresholds between them, so the last class has none to store.
        if (k + 1 < n)
            qo[k][g] = q[k];
        co[k][g] = c[k];
        so[k][g] = sh[k];
        // Scales a cycle's share by the ratio of the shifted to the base share of the class: 0.05
        // with a base of 0.10 and a shifted share of 0.12 becomes 0.06. It is the weighted mean
        // over the cycles that meets sh[k], not each cycle alone. An empty class stays empty,
        // which also avoids a division by zero.
        for (int cy = 0; cy < r.LL; ++cy)
            a.x[k][g][cy] = a.l[k][g] == 0.0 ? 0.0f : static_cast<float>(sh[k] * a.x0[k][g][cy] / a.l[k][g]);
    }
    a.mc[g] = score;
    return static_cast<float>(score);
}

// Prepares the base state that dys_shift works from: the saved shares, the mean share per class
// over the cycles, the thresholds and the base score. It must run while the live shares are still
// unshifted.
void dys_base(Record& r, const DysArrays& a, int g)
{
    const int n = r.DD;
    for (int k = 0; k < n; ++k)
        for (int c = 0; c < r.LL; ++c)
            a.x0[k][g][c] = a.x[k][g][c];
    for (int k = 0; k < n; ++k) {
        double s = 0.0;
        // Each cycle is weighted by l3 times its cal entry over the group's total, so totcal[g]
        // must not be zero.
        for (int c = 0; c < r.LL; ++c)
            s += static_cast<double>(a.x[k][g][c]) * r.l3[c] * r.cal[g][c] / r.totcal[g];
        a.l[k][g] = s;
        a.ld[k][g] = k == 0 ? s : s + a.ld[k - 1][g];
    }
    // Stops before the last class, whose running sum is about 1 and has no finite threshold.
    for (int k = 0; k + 1 < n; ++k)
        a.qm[k][g] = common::probit(a.ld[k][g]);
    // The score is the mean class number, counted from 1: shares of 0.7, 0.2 and 0.1 give 0.7 +
    // 0.4 + 0.3 = 1.4.
    double m = 0.0;
    for (int k = 0; k < n; ++k)
        m += a.l[k][g] * (k + 1);
    a.mc[g] = m;
    a.score[g] = static_cast<float>(m);
    r.tvm = a.score[g];
}

// Trait 24 works on the female arrays; any other trait number passed here works on the male ones.
// The trait difference is the difference in score, not the shift of the thresholds.
Block dys_block(Machine& m, int trait, int g)
{
    Record& r = m.r;
    Block b;
    b.trait = trait;
    b.g = g;
    b.F = 0.01;
    b.quota = Quota::Milk;
    b.runline_step = 4;
    const bool female = trait == 24;
    b.set = [&r, female, g](int step) {
        DysArrays a = dys_arrays(r, female);
        if (step == 1) {
            dys_base(r, a, g);
            // Needs the female score of the same group, which section 24 has set because it stands
            // before 25 in the chain.
            if (!female)
                r.dysscoreav[g] = (r.dysscoreavf[g] + r.dysscoreavm[g]) / 2.0f;
        }
        // Restores the live shares from the saved copy and leaves before tvh or tvl is touched.
        if (step == 5) {
            for (int k = 0; k < r.DD; ++k)
                for (int c = 0; c < r.LL; ++c)
                    a.x[k][g][c] = static_cast<float>(a.x0[k][g][c]);
            return;
        }
        float v = dys_shift(r, a, g, common::threshold_shift(step));
        (step % 2 == 1 ? r.tvh : r.tvl) = v;
    };
    return b;
}

// ---- carcass grids: threshold shift of the row or column classes ----

enum class GridKind { Bulls, Heifers, Castrates, Cows };

// Cows leave the switch and reach the final return, which therefore also serves as the default.
float (*grid_of(Record& r, GridKind k))[P2][J]
{
    switch (k) {
    case GridKind::Bulls:
        return r.Pb;
    case GridKind::Heifers:
        return r.Ph;
    case GridKind::Castrates:
        return r.Pcs;
    case GridKind::Cows:
        break;
    }
    return r.Pc;
}

// The base score has its own array for each category and dimension, unlike the work arrays, which
// the four categories share.
double* grid_score(Record& r, GridKind k, bool rows)
{
    switch (k) {
    case GridKind::Bulls:
        return rows ? r.Pcflmcb : r.Pcfcmcb;
    case GridKind::Heifers:
        return rows ? r.Pcflmch : r.Pcfcmch;
    case GridKind::Castrates:
        return rows ? r.Pcflmcca : r.Pcfcmcca;
    case GridKind::Cows:
        break;
    }
    return rows ? r.Pcflmcc : r.Pcfcmcc;
}

// The work arrays of one dimension, class i (1 .. n) at element i.
struct GridArrays {
    // Same layout as in DysArrays: base shares, running sums and thresholds, then the left and
    // right sets. Element 0 is unused, so the arrays need n + 1 elements.
    double (*s)[J], (*sd)[J], (*qm)[J], (*ql)[J], (*ldl)[J], (*ll)[J], (*qr)[J], (*ldr)[J], (*lr)[J];
    double* mc;
};

// The same arrays serve bulls, heifers, castrates and cows, so they hold the state of the latest
// block only. The braces fill by position here too.
GridArrays grid_arrays(Record& r, bool rows)
{
    if (rows)
        return {r.Pcfl, r.Pcfld, r.Pcflqm, r.Pcflql, r.Pcfldl, r.Pcfll, r.Pcflqr, r.Pcfldr, r.Pcflr, r.Pcflmc};
    return {r.Pcfc, r.Pcfcd, r.Pcfcqm, r.Pcfcql, r.Pcfcdl, r.Pcfcl, r.Pcfcqr, r.Pcfcdr, r.Pcfcr, r.Pcfcmc};
}

// The cell of class i of the shifted dimension and position j of the other one.
float& cell(float (*G)[P2][J], bool rows, int i, int j, int g)
{
    // Lets one piece of code shift rows or columns: i runs over the shifted dimension, whichever
    // that is, and 1-based classes become 0-based indices.
    return rows ? G[i - 1][j - 1][g] : G[j - 1][i - 1][g];
}

// Pc0 is a single store for all four grids, so a grid must be restored before the next block of
// the same group saves another one.
double& saved(Record& r, bool rows, int i, int j, int g)
{
    return rows ? r.Pc0[i - 1][j - 1][g] : r.Pc0[j - 1][i - 1][g];
}

// Saves the grid and derives the shares, thresholds and score of the shifted dimension. grid_shift
// reads all of these, so this has to come first in a block.
void grid_base(Record& r, GridKind kind, bool rows, int g)
{
    float(*G)[P2][J] = grid_of(r, kind);
    const GridArrays a = grid_arrays(r, rows);
    const int n = rows ? r.p1 : r.p2, m = rows ? r.p2 : r.p1;
    for (int i = 1; i <= r.p1; ++i)
        for (int j = 1; j <= r.p2; ++j)
            r.Pc0[i - 1][j - 1][g] = G[i - 1][j - 1][g];
    for (int i = 1; i <= n; ++i) {
        double s = 0.0;
        // Grid cells are percentages, the shares are fractions: cells of 25 and 15 add up to a
        // class share of 0.40.
        for (int j = 1; j <= m; ++j)
            s += static_cast<double>(cell(G, rows, i, j, g) / 100.0f);
        a.s[i][g] = s;
        a.sd[i][g] = i == 1 ? s : s + a.sd[i - 1][g];
    }
    for (int i = 1; i < n; ++i)
        a.qm[i][g] = common::probit(a.sd[i][g]);
    double score = 0.0;
    for (int i = 1; i <= n; ++i)
        score += i * a.s[i][g];
    grid_score(r, kind, rows)[g] = score;
    r.tvm = static_cast<float>(score);
}

float grid_shift(Record& r, GridKind kind, bool rows, int g, double d)
{
    float(*G)[P2][J] = grid_of(r, kind);
    const GridArrays a = grid_arrays(r, rows);
    const int n = rows ? r.p1 : r.p2, m = rows ? r.p2 : r.p1;
    double(*qo)[J] = d < 0 ? a.ql : a.qr;
    double(*co)[J] = d < 0 ? a.ldl : a.ldr;
    double(*so)[J] = d < 0 ? a.ll : a.lr;
    for (int i = 1; i < n; ++i) {
        qo[i][g] = a.qm[i][g] + d;
        co[i][g] = common::normdis(qo[i][g]);
    }
    // The last class has no upper threshold; fixing its running sum at 1 makes the shifted shares
    // add up to 1.
    co[n][g] = 1.0;
    double score = 0.0;
    for (int i = 1; i <= n; ++i) {
        so[i][g] = i == 1 ? co[1][g] : co[i][g] - co[i - 1][g];
        // The ratio of shares has no unit, so the cells stay percentages: a saved 20 with a class
        // share going from 0.50 to 0.54 becomes 21.6. Working from the saved cell keeps the steps
        // from compounding.
        for (int j = 1; j <= m; ++j)
            cell(G, rows, i, j, g) =
                a.s[i][g] == 0.0 ? 0.0f : static_cast<float>(so[i][g] * saved(r, rows, i, j, g) / a.s[i][g]);
        score += i * so[i][g];
    }
    a.mc[g] = score;
    return static_cast<float>(score);
}

Block grid_block(Machine& m, int trait, int g, GridKind kind, bool rows)
{
    Record& r = m.r;
    Block b;
    b.trait = trait;
    b.g = g;
    b.F = 0.01;
    b.runline_step = 3;
    b.set = [&r, kind, rows, g](int step) {
        if (step == 1)
            grid_base(r, kind, rows, g);
        // The whole grid is written back from Pc0, without recomputing anything from the
        // thresholds.
        if (step == 5) {
            float(*G)[P2][J] = grid_of(r, kind);
            for (int i = 1; i <= r.p1; ++i)
                for (int j = 1; j <= r.p2; ++j)
                    G[i - 1][j - 1][g] = static_cast<float>(r.Pc0[i - 1][j - 1][g]);
            return;
        }
        float v = grid_shift(r, kind, rows, g, common::threshold_shift(step));
        (step % 2 == 1 ? r.tvh : r.tvl) = v;
    };
    return b;
}

// ---- the chain of sections ----

// One trait section: its run numbers B .. B + len - 1, whether the machine
// selects it (empty: always, as the next of the chain), what it does on
// selection, which groups run, and the block of a group.
struct Section {
    int trait;
    // Counter value before the section's first pass: step s of group g gets number B + 5 * g + s.
    // Each B equals the B + len of the entry before it, so a new section shifts all later ones.
    int B;
    // 10 stands for two groups and 5 for one; the machine derives the number of groups from it.
    // Entries that only add up other traits have 0 or 1.
    int len;
    bool (*selected)(const Record&);
    // Runs once per selected section, before its groups, and even if no group turns out to run.
    void (*on_select)(Machine&);
    // Called without a null test when block is set, so the two must be given together.
    bool (*runs)(const Record&, int g);
    Block (*block)(Machine&, int g);
};

bool in_range(const Record& r, int g) { return g >= r.ja && g <= r.jb; }
bool group0(const Record& r, int g) { return g == 0 && (r.ewopt == 0 || r.ewopt == 2); }

// Returns a reference because the relative step both reads the weight and writes the moved value
// through it.
float& mature_weight(Record& r, int g) { return g == 0 ? r.mcwd : r.mcwb; }

// Saves the tables that loss_block scales. Traits 37 and 46 share the same two stores, so the
// saving has to happen when the section is selected, not earlier for both.
void loss_tables(Machine& m, float* inc, float (*daily)[DL], float y)
{
    Record& r = m.r;
    for (int c = 0; c < r.LL; ++c)
        r.zzircmy[c] = inc[c];
    for (int k = 0; k < 3; ++k)
        for (int d = 0; d < DL; ++d)
            r.zzdmi[k][d] = daily[k][d];
    r.tvm = y;
}

// A loss-based block: the incidence tables scaled from their saved values.
Block loss_block(Machine& m, int trait, float* inc, float (*daily)[DL], float* y)
{
    Record& r = m.r;
    Block b;
    b.trait = trait;
    b.loss = true;
    b.runline_step = 3;
    // Scales the incidences and the daily tables together from the saved copies. Step 5 relies on
    // relative_step giving the saved value back.
    b.set = [&r, inc, daily](int step) {
        for (int c = 0; c < r.LL; ++c)
            inc[c] = common::relative_step(step, r.zzircmy[c]);
        for (int k = 0; k < 3; ++k)
            for (int d = 0; d < DL; ++d)
                daily[k][d] = common::relative_step(step, r.zzdmi[k][d]);
    };
    // The trait is a result of the model here, so it is read through y after the pass and not
    // computed in set().
    b.measure = [&r, y](bool high) { (high ? r.tvh : r.tvl) = *y; };
    return b;
}

// A relative step with a derived trait measured on the same passes.
Block with_derived(Block b, Record& r, int derived, float* av, Quota q)
{
    // Replaces any measure the block already had. With derived = 0 it still records avh and avl,
    // which is how trait 31 uses it.
    b.derived = derived;
    b.quota = q;
    b.measure = [&r, av](bool high) { (high ? r.avh : r.avl) = *av; };
    return b;
}

// The leading variable of fattening RFI in group g and its followers.
Block fattening_rfi(Machine& m, int g)
{
    Record& r = m.r;
    const int base = r.CC * g;
    // The first family present leads, in the order 12, 14, 17. The others present follow: with 12
    // leading both 14 and 17 may follow, with 14 leading only 17.
    int lead = r.pff[g] == 1 ? 12 : (r.pbf[g] == 1 ? 14 : 17);
    std::vector<std::pair<int, std::function<float&(Record&)>>> follow;
    // Slots 2g and 2g + 1 keep the groups apart: 0 and 1 for group 0, 2 and 3 for group 1.
    if (lead != 14 && r.pbf[g] == 1)
        follow.push_back({2 * g, [base](Record& q) -> float& { return q.rfi[base + 14]; }});
    if (lead != 17 && r.cast[g] == 1)
        follow.push_back({2 * g + 1, [base](Record& q) -> float& { return q.rfi[base + 17]; }});
    Block b = m.absolute(44, g, [base, lead](Record& q) -> float& { return q.rfi[base + lead]; }, follow);
    b.runline_step = 4;
    b.runline_before = true;
    return b;
}

// Order matters beyond the numbering: entry 1 adds 24 and 25, entry 18 adds 14 to 17, and entry 23
// adds 19 to 22, so each sum must stand after its parts.
const Section chain[] = {
    {4, 1, 10, nullptr, nullptr, in_range,
     [](Machine& m, int g) {
         return m.relative(4, g, 1.0, [g](Record& r) -> float& { return mature_weight(r, g); });
     }},
    {5, 11, 10, nullptr, nullptr, in_range,
     [](Machine& m, int g) { return m.relative(5, g, 1.0, [g](Record& r) -> float& { return r.bwf[g]; }); }},
    {30, 21, 10, nullptr, nullptr, in_range,
     [](Machine& m, int g) {
         Block b = m.relative(30, g, 0.001, [g](Record& r) -> float& { return r.adgcf[g]; });
         b.single_then_factor = true;
         b.quota = Quota::Milk;
         return b;
     }},
    {9, 31, 10, nullptr, nullptr, [](const Record& r, int g) { return in_range(r, g) && r.paf[g] == 1; },
     [](Machine& m, int g) {
         return m.relative(9, g, 0.001, [g](Record& r) -> float& { return r.adgwsf[g]; });
     }},
    {3, 41, 10, nullptr, nullptr, in_range,
     [](Machine& m, int g) { return m.relative(3, g, 0.01, [g](Record& r) -> float& { return r.dcw[g]; }); }},
    {12, 51, 5, nullptr, [](Machine& m) { m.r.tvm = m.r.crinh[0]; }, group0,
     [](Machine& m, int) {
         // The false leaves tvm alone at step 1, because on_select has already taken it.
         Block b = m.relative(12, 0, 0.01, [](Record& r) -> float& { return r.crinh[0]; }, false);
         return with_derived(b, m.r, 40, &m.r.intconh, Quota::Milk);
     }},
    {13, 56, 5, nullptr, [](Machine& m) { m.r.tvm = m.r.ecrinc[0]; }, group0,
     [](Machine& m, int) {
         Block b = m.relative(13, 0, 0.01, [](Record& r) -> float& { return r.ecrinc[0]; }, false);
         return with_derived(b, m.r, 41, &m.r.ciav, Quota::Milk);
     }},
    {11, 61, 5, nullptr,
     [](Machine& m) {
         Record& r = m.r;
         r.tvm = r.losc;
         // One store holds two series: slots 1 to LL for the pp elements 25, 31, 37 and so on, and
         // LL + 1 to 2 * LL for culh. It needs 2 * LL + 1 elements.
         for (int i = 1; i <= r.LL; ++i) {
             r.zzlosc[i] = r.pp[6 * i + 19];
             r.zzlosc[r.LL + i] = r.culh[i - 1];
         }
     },
     group0,
     [](Machine& m, int) {
         Record& r = m.r;
         Block b;
         b.trait = 11;
         b.F = 0.01;
         b.quota = Quota::Milk;
         b.derived = 29;
         b.runline_step = 4;
         // Moves inputs only. The trait itself, losc, comes out of the pass and is picked up by
         // measure.
         b.set = [&r](int step) {
             for (int i = 1; i <= r.LL; ++i) {
                 r.pp[6 * i + 19] = common::relative_step(step, r.zzlosc[i]);
                 r.culh[i - 1] = common::relative_step(step, r.zzlosc[r.LL + i]);
             }
         };
         b.measure = [&r](bool high) {
             (high ? r.tvh : r.tvl) = r.losc;
             (high ? r.avh : r.avl) = r.avelifecy;
         };
         return b;
     }},
    {10, 66, 10, nullptr, nullptr, in_range,
     [](Machine& m, int g) { return m.relative(10, g, 0.01, [g](Record& r) -> float& { return r.dresh[g]; }); }},
    {24, 76, 10, nullptr, nullptr, in_range, [](Machine& m, int g) { return dys_block(m, 24, g); }},
    {25, 86, 10, nullptr, nullptr, in_range, [](Machine& m, int g) { return dys_block(m, 25, g); }},
    // Calving difficulty, the sum of the female and the male calves, in both columns.
    {1, 96, 1, nullptr,
     [](Machine& m) {
         Record& r = m.r;
         for (int g = 0; g < 2; ++g) {
             // Plain assignment, so groups that were not evaluated contribute the zeros set at the
             // start of the machine.
             r.ew[1][g] = r.ew[24][g] + r.ew[25][g];
             r.ew0[1][g] = r.ew0[24][g] + r.ew0[25][g];
         }
     },
     nullptr, nullptr},
    {15, 97, 10, nullptr, nullptr, [](const Record& r, int g) { return in_range(r, g) && r.pbf[g] == 1; },
     [](Machine& m, int g) { return grid_block(m, 15, g, GridKind::Bulls, true); }},
    {16, 107, 10, nullptr, nullptr, [](const Record& r, int g) { return in_range(r, g) && (g == 0 || r.pff[1] == 1); },
     [](Machine& m, int g) { return grid_block(m, 16, g, GridKind::Heifers, true); }},
    {17, 117, 10, nullptr, nullptr, [](const Record& r, int g) { return in_range(r, g) && r.cast[g] == 1; },
     [](Machine& m, int g) { return grid_block(m, 17, g, GridKind::Castrates, true); }},
    {14, 127, 5, nullptr, nullptr, group0, [](Machine& m, int g) { return grid_block(m, 14, g, GridKind::Cows, true); }},
    // Carcass row score, the sum of the partial traits of the groups evaluated.
    {18, 132, 0, nullptr,
     [](Machine& m) {
         Record& r = m.r;
         for (int g = r.ja; g <= r.jb; ++g)
             for (int t = 14; t <= 17; ++t) {
                 // Adds onto the cleared table. A category that did not run left 0 in its row and
                 // does not disturb the sum.
                 r.ew[18][g] += r.ew[t][g];
                 r.ew0[18][g] += r.ew0[t][g];
             }
     },
     nullptr, nullptr},
    {20, 132, 10, nullptr, nullptr, [](const Record& r, int g) { return in_range(r, g) && r.pbf[g] == 1; },
     [](Machine& m, int g) { return grid_block(m, 20, g, GridKind::Bulls, false); }},
    {21, 142, 10, nullptr, nullptr, [](const Record& r, int g) { return in_range(r, g) && (g == 0 || r.pff[1] == 1); },
     [](Machine& m, int g) { return grid_block(m, 21, g, GridKind::Heifers, false); }},
    {22, 152, 10, nullptr, nullptr, [](const Record& r, int g) { return in_range(r, g) && r.cast[g] == 1; },
     [](Machine& m, int g) { return grid_block(m, 22, g, GridKind::Castrates, false); }},
    {19, 162, 5, nullptr, nullptr, group0, [](Machine& m, int g) { return grid_block(m, 19, g, GridKind::Cows, false); }},
    {23, 167, 0, nullptr,
     [](Machine& m) {
         Record& r = m.r;
         for (int g = r.ja; g <= r.jb; ++g)
             for (int t = 19; t <= 22; ++t) {
                 r.ew[23][g] += r.ew[t][g];
                 r.ew0[23][g] += r.ew0[t][g];
             }
     },
     nullptr, nullptr},
    {2, 167, 10, nullptr, nullptr, in_range,
     [](Machine& m, int g) {
         Block b = m.relative(2, g, 0.01, [g](Record& r) -> float& { return r.calfloss[g]; });
         b.runline_step = 3;
         return b;
     }},
    {31, 177, 5, nullptr, [](Machine& m) { m.r.tvm = m.r.milk; }, group0,
     [](Machine& m, int) {
         Block b = m.relative(31, 0, 1.0, [](Record& r) -> float& { return r.milk; }, false);
         b.runline_step = 3;
         b = with_derived(b, m.r, 0, &m.r.milk305ave, Quota::Milk);
         // The milk input is what moves, but the value is wanted per unit of milk305ave, so the
         // quotient uses avh - avl.
         b.value_over_av = true;
         return b;
     }},
    {32, 182, 5, nullptr, [](Machine& m) { m.r.tvm = m.r.fat; }, group0,
     [](Machine& m, int) {
         Block b = m.relative(32, 0, 1.0, [](Record& r) -> float& { return r.fat; }, false);
         b.runline_step = 3;
         return with_derived(b, m.r, 33, &m.r.fat305ave, Quota::Fat);
     }},
    {34, 187, 5, nullptr, [](Machine& m) { m.r.tvm = m.r.prot; }, group0,
     [](Machine& m, int) {
         Block b = m.relative(34, 0, 1.0, [](Record& r) -> float& { return r.prot; }, false);
         b.runline_step = 3;
         return with_derived(b, m.r, 35, &m.r.prot305ave, Quota::None);
     }},
    {36, 192, 5, nullptr, [](Machine& m) { m.r.tvm = m.r.mSCS; },
     [](const Record& r, int g) { return group0(r, g) && r.nSCC != 1; },
     [](Machine& m, int) {
         Block b = m.relative(36, 0, 0.01, [](Record& r) -> float& { return r.mSCS; }, false);
         b.runline_step = 3;
         return b;
     }},
    {37, 197, 5, nullptr, [](Machine& m) { loss_tables(m, m.r.ircmy, m.r.dmi, m.r.ymi); },
     [](const Record& r, int g) { return group0(r, g) && r.mast_inc == 1; },
     [](Machine& m, int) { return loss_block(m, 37, m.r.ircmy, m.r.dmi, &m.r.ymi); }},
    {38, 202, 5, [](const Record& r) { return r.ind_RCT == 1; }, [](Machine& m) { m.r.tvm = m.r.RCT; }, group0,
     [](Machine& m, int) {
         Block b = m.relative(38, 0, 1.0, [](Record& r) -> float& { return r.RCT; }, false);
         b.runline_step = 3;
         return b;
     }},
    {39, 207, 5, [](const Record& r) { return r.ind_a30 == 1; }, [](Machine& m) { m.r.tvm = m.r.a30; }, group0,
     [](Machine& m, int) {
         Block b = m.relative(39, 0, 1.0, [](Record& r) -> float& { return r.a30; }, false);
         b.runline_step = 3;
         return b;
     }},
    {42, 212, 10, [](const Record& r) { return r.rfi_calf == 1; }, nullptr, in_range,
     [](Machine& m, int g) {
         // The first calf value leads and the other three follow in slots 3g to 3g + 2, that is 0
         // to 2 for group 0 and 3 to 5 for group 1.
         return m.absolute(42, g, [g](Record& r) -> float& { return r.rfifc1[g]; },
                           {{3 * g, [g](Record& r) -> float& { return r.rfimc1[g]; }},
                            {3 * g + 1, [g](Record& r) -> float& { return r.rfifc2[g]; }},
                            {3 * g + 2, [g](Record& r) -> float& { return r.rfimc2[g]; }}});
     }},
    {43, 222, 10, [](const Record& r) { return r.rfi_h == 1; }, nullptr,
     [](const Record& r, int g) { return in_range(r, g) && (g == 0 || r.utifemcr == 3); },
     [](Machine& m, int g) {
         // Group 1 runs only with utifemcr at 3; otherwise the young-stock input has set its slot
         // 22 to 0, and a step from 0 would describe no animals.
         const int k = m.r.CC * g + 22;
         return m.absolute(43, g, [k](Record& r) -> float& { return r.rfi[k]; }, {});
     }},
    {44, 232, 10, [](const Record& r) { return r.rfi_fa == 1; }, nullptr,
     [](const Record& r, int g) { return in_range(r, g) && r.paf[g] == 1; }, fattening_rfi},
    {45, 242, 5, [](const Record& r) { return r.rfi_cow == 1; }, nullptr, [](const Record&, int g) { return g == 0; },
     [](Machine& m, int) { return m.absolute(45, 0, [](Record& r) -> float& { return r.rfi[30]; }, {}); }},
    {46, 247, 5, [](const Record& r) { return r.claw_inc == 1; },
     [](Machine& m) { loss_tables(m, m.r.ircdy, m.r.dcdi, m.r.ycdi); },
     [](const Record& r, int g) { return g == 0 && r.ewopt != 1; },
     [](Machine& m, int) { return loss_block(m, 46, m.r.ircdy, m.r.dcdi, &m.r.ycdi); }},
};

} // namespace

// Expects the results of a base pass in the record. It walks the chain once and leaves the values
// in ew0 and ew.
void perturbation_machine(Run& run, const Pass& pass)
{
    Record& r = run.r;
    Machine m(run, pass);
    std::printf("Calculating economic weights (This will take some time)\n");
    // The clearing is needed for the sums of traits 18 and 23, which accumulate, and so that
    // skipped traits and groups read as 0.
    std::memset(r.ew0, 0, sizeof r.ew0);
    std::memset(r.ew, 0, sizeof r.ew);
    std::memset(r.ew_d, 0, sizeof r.ew_d);
    std::memset(r.ew_m, 0, sizeof r.ew_m);
    // Taken now, because the first perturbed pass overwrites Tprof and milktot.
    if (r.milkquota > 1) {
        r.Tprofm = r.Tprof;
        r.milktotm = r.milktot;
    }
    for (const Section& s : chain) {
        if (s.selected && !s.selected(r)) {
            // A section that is not selected still uses up its numbers, and r.trait keeps the
            // value of the section before.
            r.evrun = std::max(r.evrun, s.B + s.len);
            continue;
        }
        r.trait = s.trait;
        if (s.on_select)
            s.on_select(m);
        if (s.block) {
            const int groups = s.len == 10 ? 2 : 1;
            for (int g = 0; g < groups; ++g)
                if (s.runs(r, g)) {
                    // Group 1 starts at B + 5 even if group 0 did not run: for trait 9 with B = 31
                    // its passes are 37 to 41.
                    r.evrun = std::max(r.evrun, s.B + 5 * g);
                    m.block(s.block(m, g));
                }
        }
        r.evrun = std::max(r.evrun, s.B + s.len);
    }
    r.evrun = 252;
}

// The base pass comes first because the machine takes its base profit and milk from the record.
// after_base may be empty; if given, it sees the base results before the perturbed passes replace
// them.
void model_loop(Run& run, const Pass& pass, const Pass& after_base)
{
    pass(run);
    if (after_base)
        after_base(run);
    perturbation_machine(run, pass);
}

} // namespace kalmi
