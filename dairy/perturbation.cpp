// The perturbation machine: a fixed chain of trait sections on the run
// counter. Each section owns 5 run numbers per breed group it can evaluate,
// whether its blocks run or not, so that every pass has the same number in
// every run; the numbers follow from the sections' lengths, from the base
// run's on, and the number after the last section ends the machine.
#include "perturbation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "../common/invariants.h"
#include "../common/perturb.h"
#include "categories.h"
#include "dump.h"
#include "messages.h"
#include "profit.h"
#include "traits.h"

namespace kalmi {

namespace {

// The run number of the base run; the machine's chain of traits begins there.
constexpr int base_run_number = 1;

// Milk-quota correction of a block: none, the usual one, or that of the fat
// traits (the high milk taken from the base run's).
enum class Quota { None, Milk, Fat };

// What a dairy block adds to the common one: its milk-quota correction, and
// the variants of its value.
struct Block : common::Block {
    Quota quota = Quota::None;
    bool single_then_factor = false; // the value in single precision, then times F (trait 30)
    const float* losses = nullptr;   // the losses of a disease, in the place of the profit
    bool value_over_av = false;      // the trait's value per unit of the result variable (trait 31)
};

struct Machine {
    Record& r;
    const Pass& pass;
    common::MarginalValues mv;
    common::Profit high, low; // of the pair under way: the profits (or losses), each with the same in double
    float base_profit;        // of the base run, which every restore pass gives again

    Machine(Record& rec, const Pass& p, FILE* results) : r(rec), pass(p), mv(results), base_profit(rec.Tprof) {}

    bool quota_on(Quota q) const
    {
        return (q == Quota::Milk && r.milkquota > 1) || (q == Quota::Fat && r.milkquota == 3);
    }

    // Forms the value of trait t from the pair just made over the trait
    // difference th - tl: the plain value of both programs, or a variant built
    // on it. The losses of a disease give it with the sign turned. The
    // milk-quota correction is taken off in single precision where the value is
    // single (F = 1, and trait 30, whose factor is applied last), else in
    // double with the factor on both terms.
    double raw_value(const Block& b, double F, float dp, float dt, bool quota) const
    {
        if (b.losses)
            return -common::pair_value(1.0, dp, dt);
        if (!quota && !b.single_then_factor)
            return common::pair_value(F, dp, dt);
        if (b.single_then_factor || F == 1.0) {
            float q = static_cast<float>(common::pair_value(1.0, dp, dt));
            if (quota)
                q = q - r.deltacow * r.Tprofm;
            return F * q;
        }
        return common::pair_value(F, dp, dt) - F * static_cast<double>(r.deltacow) * r.Tprofm;
    }

    // The value of trait t, checked. A pair that gives no value leaves its
    // change of the milk at 0 as well, so the dumps hold no residue of it.
    float value(const Block& b, int t, double F, float th, float tl, common::Formed formed, bool quota)
    {
        const float dp = r.Tprofh - r.Tprofl;
        const float dt = th - tl;
        const bool ok = common::pair_formed(high, low, th, tl, formed);
        if (quota) {
            r.deltamilk = ok ? (r.milktoth - r.milktotl) / dt : 0.0f;
            r.deltacow = ok ? r.deltamilk / r.milktotm : 0.0f;
        }
        const double v = raw_value(b, F, dp, dt, quota);
        if (quota && !common::MarginalValues::usable(ok, v))
            r.deltamilk = r.deltacow = 0.0f;
        return mv.checked(t, ok, v);
    }

    // Runs block b, its passes numbered s + 1 to s + 5: after the high and the
    // low passes their profits (or losses), what the block measures and the
    // milk of the quota correction, after each pair the values.
    void block(const Block& b, int s)
    {
        const bool quota = quota_on(b.quota);
        common::BlockPasses p;
        p.set = b.set;
        p.pass = [this] { pass(r); };
        p.record = [&](int step) {
            const bool high = step % 2 == 1;
            // The losses of a disease, a sum of four terms, are taken as they are.
            const common::Profit profit =
                b.losses ? common::Profit{*b.losses, *b.losses} : common::Profit{r.Tprof, profit_in_double(r)};
            (high ? this->high : low) = profit;
            (high ? r.Tprofh : r.Tprofl) = profit.value;
            if (b.measure)
                b.measure(high);
            // The fat traits' milk of the pair moves by the step of the pass:
            // the high from the base run's milk, the low from the pass's own.
            if (quota) {
                if (b.quota == Quota::Fat)
                    (high ? r.milktoth : r.milktotl) = common::relative_step(step, high ? r.milktotm : r.milktot);
                else
                    (high ? r.milktoth : r.milktotl) = r.milktot;
            }
        };
        p.value = [&](int pair) {
            float(&col)[NT][3] = pair == 0 ? r.ew0 : r.ew;
            if (b.value_over_av)
                col[b.trait][b.g] = value(b, b.trait, b.F, r.avh, r.avl, b.derived_formed, quota);
            else
                col[b.trait][b.g] = value(b, b.trait, b.F, r.tvh, r.tvl, b.formed, quota);
            if (b.derived)
                col[b.derived][b.g] = value(b, b.derived, 1.0, r.avh, r.avl, b.derived_formed, quota);
        };
        common::run_block(p, r.evrun, s, b.line);
        common::check_restored(r.Tprof, base_profit, r.evrun, b.trait);
    }

    // A relative step on one variable; tvm taken at step 1 unless the section took it.
    Block relative(int trait, int g, double F, std::function<float&(Record&)> x, bool tvm_at_step1 = true)
    {
        Block b;
        b.trait = trait;
        b.g = g;
        b.F = F;
        b.set = [this, x, tvm_at_step1](int step) {
            if (step == 1 && tvm_at_step1)
                r.tvm = x(r);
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
        b.set = [this, lead, follow](int step) {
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
            lead(r) = step == 5 ? r.tvm : v;
            for (const auto& [slot, x] : follow)
                x(r) = step == 5 ? r.zzlosc[slot] : static_cast<float>(r.zzlosc[slot] + d);
        };
        return b;
    }
};

// ---- threshold shifts: the work arrays of one breed group ----

// The most classes of a distribution: the rows or columns of a grid, or the
// calving-difficulty classes.
constexpr int max_classes = std::max({P1, P2, D});

// The work arrays of a threshold shift, one column per breed group: the base
// class shares, their cumulative shares and thresholds, the lowered and the
// raised shifts' thresholds, cumulative and class shares, and the score of the
// distribution last formed. Class k (0 .. n-1) is element k.
struct ClassArrays {
    double (*l)[J], (*ld)[J], (*qm)[J], (*ql)[J], (*ldl)[J], (*ll)[J], (*qr)[J], (*ldr)[J], (*lr)[J];
    double* mc;
};

// The cumulative shares and thresholds of group g from its base class shares
// (in l); returns the class-mean score of the base distribution.
double base_thresholds(const ClassArrays& a, int n, int g)
{
    double s[max_classes] = {}, c[max_classes], q[max_classes];
    for (int k = 0; k < n; ++k)
        s[k] = a.l[k][g];
    const double m = common::base_thresholds(s, n, c, q);
    for (int k = 0; k < n; ++k) {
        a.ld[k][g] = c[k];
        if (k + 1 < n)
            a.qm[k][g] = q[k];
    }
    return m;
}

// The base thresholds of group g shifted by d, into the lowered (d < 0) or the
// raised arrays; sh takes the new class shares, class k at k. Returns the
// score of the shifted distribution, also kept in mc. Only the first top
// classes take part (common::held_classes).
double shift_classes(const ClassArrays& a, int n, int g, double d, double* sh, int top)
{
    double base[max_classes] = {}, q[max_classes], c[max_classes];
    for (int k = 0; k + 1 < n; ++k)
        base[k] = a.qm[k][g];
    const double score = common::shifted_shares(base, n, top, d, q, c, sh);
    double(*qo)[J] = d < 0 ? a.ql : a.qr;
    double(*co)[J] = d < 0 ? a.ldl : a.ldr;
    double(*so)[J] = d < 0 ? a.ll : a.lr;
    for (int k = 0; k < n; ++k) {
        if (k + 1 < n)
            qo[k][g] = q[k];
        co[k][g] = c[k];
        so[k][g] = sh[k];
    }
    a.mc[g] = score;
    return score;
}

// ---- calving difficulty: threshold shift of the class shares of every cycle ----

struct DysArrays {
    float (*x)[J][L];
    double (*x0)[J][L];
    ClassArrays c;
    float* score;
};

DysArrays dys_arrays(Record& r, bool female)
{
    if (female)
        return {r.dysff, r.dysff0,
                {r.dysffl, r.dysffld, r.dysfflqm, r.dysfflql, r.dysffldl, r.dysffll, r.dysfflqr, r.dysffldr, r.dysfflr,
                 r.dysfflmc},
                r.dysscoreavf};
    return {r.dysmm, r.dysmm0,
            {r.dysmml, r.dysmmld, r.dysmmlqm, r.dysmmlql, r.dysmmldl, r.dysmmll, r.dysmmlqr, r.dysmmldr, r.dysmmlr,
             r.dysmmlmc},
            r.dysscoreavm};
}

// Shifts the base thresholds of group g by s and rescales every cycle's shares;
// returns the score of the shifted distribution.
float dys_shift(Record& r, const DysArrays& a, int g, double s)
{
    const int n = r.DD;
    double sh[max_classes], base[max_classes];
    for (int k = 0; k < n; ++k)
        base[k] = a.c.l[k][g];
    const double score = shift_classes(a.c, n, g, s, sh, common::held_classes(base, n));
    for (int k = 0; k < n; ++k)
        for (int cy = 0; cy < r.LL; ++cy)
            a.x[k][g][cy] = a.c.l[k][g] == 0.0 ? 0.0f : static_cast<float>(sh[k] * a.x0[k][g][cy] / a.c.l[k][g]);
    return static_cast<float>(score);
}

// The herd shares of the classes: each cycle's shares weighted by the
// cycle's calvings.
void dys_base(Record& r, const DysArrays& a, int g)
{
    const int n = r.DD;
    for (int k = 0; k < n; ++k)
        for (int c = 0; c < r.LL; ++c)
            a.x0[k][g][c] = a.x[k][g][c];
    for (int k = 0; k < n; ++k) {
        double s = 0.0;
        for (int c = 0; c < r.LL; ++c)
            s += static_cast<double>(a.x[k][g][c]) * r.l3[c] * r.cal[g][c] / r.totcal[g];
        a.c.l[k][g] = s;
    }
    const double m = base_thresholds(a.c, n, g);
    a.c.mc[g] = m;
    a.score[g] = static_cast<float>(m);
    r.tvm = a.score[g];
}

Block dys_block(Machine& m, int trait, int g, bool female)
{
    Record& r = m.r;
    Block b;
    b.trait = trait;
    b.g = g;
    b.F = 0.01;
    b.quota = Quota::Milk;
    b.set = [&r, female, g](int step) {
        const DysArrays a = dys_arrays(r, female);
        if (step == 1) {
            dys_base(r, a, g);
            if (!female)
                r.dysscoreav[g] = (r.dysscoreavf[g] + r.dysscoreavm[g]) / 2.0f;
        }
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

// The work arrays of one dimension.
ClassArrays grid_arrays(Record& r, bool rows)
{
    if (rows)
        return {r.Pcfl, r.Pcfld, r.Pcflqm, r.Pcflql, r.Pcfldl, r.Pcfll, r.Pcflqr, r.Pcfldr, r.Pcflr, r.Pcflmc};
    return {r.Pcfc, r.Pcfcd, r.Pcfcqm, r.Pcfcql, r.Pcfcdl, r.Pcfcl, r.Pcfcqr, r.Pcfcdr, r.Pcfcr, r.Pcfcmc};
}

// The cell of class i of the shifted dimension and position j of the other one.
float& cell(float (*G)[P2][J], bool rows, int i, int j, int g)
{
    return rows ? G[i][j][g] : G[j][i][g];
}

double& saved(Record& r, bool rows, int i, int j, int g)
{
    return rows ? r.Pc0[i][j][g] : r.Pc0[j][i][g];
}

void grid_base(Record& r, GridKind kind, bool rows, int g)
{
    float(*G)[P2][J] = grid_of(r, kind);
    const ClassArrays a = grid_arrays(r, rows);
    const int n = rows ? r.p1 : r.p2, m = rows ? r.p2 : r.p1;
    for (int i = 0; i < r.p1; ++i)
        for (int j = 0; j < r.p2; ++j)
            r.Pc0[i][j][g] = G[i][j][g];
    for (int i = 0; i < n; ++i) {
        double s = 0.0;
        for (int j = 0; j < m; ++j)
            s += static_cast<double>(cell(G, rows, i, j, g) / 100.0f);
        a.l[i][g] = s;
    }
    const double score = base_thresholds(a, n, g);
    grid_score(r, kind, rows)[g] = score;
    r.tvm = static_cast<float>(score);
}

float grid_shift(Record& r, GridKind kind, bool rows, int g, double d)
{
    float(*G)[P2][J] = grid_of(r, kind);
    const ClassArrays a = grid_arrays(r, rows);
    const int n = rows ? r.p1 : r.p2, m = rows ? r.p2 : r.p1;
    double sh[max_classes];
    const double score = shift_classes(a, n, g, d, sh, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j)
            cell(G, rows, i, j, g) =
                a.l[i][g] == 0.0 ? 0.0f : static_cast<float>(sh[i] * saved(r, rows, i, j, g) / a.l[i][g]);
    return static_cast<float>(score);
}

Block grid_block(Machine& m, int trait, int g, GridKind kind, bool rows)
{
    Record& r = m.r;
    Block b;
    b.trait = trait;
    b.g = g;
    b.F = 0.01;
    b.set = [&r, kind, rows, g](int step) {
        if (step == 1)
            grid_base(r, kind, rows, g);
        if (step == 5) {
            float(*G)[P2][J] = grid_of(r, kind);
            for (int i = 0; i < r.p1; ++i)
                for (int j = 0; j < r.p2; ++j)
                    G[i][j][g] = static_cast<float>(r.Pc0[i][j][g]);
            return;
        }
        float v = grid_shift(r, kind, rows, g, common::threshold_shift(step));
        (step % 2 == 1 ? r.tvh : r.tvl) = v;
    };
    return b;
}

// ---- the chain of sections ----

// A section of the chain, with its blocks for groups 0 and 1 or for group 0 alone.
using Section = common::Section<Machine, Record, Block>;

constexpr int both_groups = 2 * common::block_passes;
constexpr int group_0 = common::block_passes;
constexpr int one_number = 1;
constexpr int no_number = 0;

bool in_range(const Record& r, int g) { return g >= r.ja && g <= r.jb; }
bool group0(const Record& r, int g) { return g == 0 && (r.ewopt == 0 || r.ewopt == 2); }

float& mature_weight(Record& r, int g) { return g == 0 ? r.mcwd : r.mcwb; }

// A carcass score, the sum of its partial traits over the groups evaluated.
void sum_of_scores(Record& r, int sum, std::initializer_list<int> parts)
{
    for (int g = r.ja; g <= r.jb; ++g)
        for (int k : parts) {
            r.ew[sum][g] += r.ew[k][g];
            r.ew0[sum][g] += r.ew0[k][g];
        }
}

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
Block loss_block(Machine& m, int trait, float* inc, float (*daily)[DL], float* y, const float* losses)
{
    Record& r = m.r;
    Block b;
    b.trait = trait;
    b.losses = losses;
    b.formed = common::Formed::summed;
    b.set = [&r, inc, daily](int step) {
        for (int c = 0; c < r.LL; ++c)
            inc[c] = common::relative_step(step, r.zzircmy[c]);
        for (int k = 0; k < 3; ++k)
            for (int d = 0; d < DL; ++d)
                daily[k][d] = common::relative_step(step, r.zzdmi[k][d]);
    };
    b.measure = [&r, y](bool high) { (high ? r.tvh : r.tvl) = *y; };
    return b;
}

// A relative step with a derived trait measured on the same passes.
Block with_derived(Block b, Record& r, int derived, float* av, Quota q, common::Formed formed)
{
    b.derived = derived;
    b.derived_formed = formed;
    b.quota = q;
    b.measure = [&r, av](bool high) { (high ? r.avh : r.avl) = *av; };
    return b;
}

// The leading variable of fattening RFI in group g and its followers.
Block fattening_rfi(Machine& m, int trait, int g)
{
    Record& r = m.r;
    const int base = r.CC * g;
    const int heifers = cat::fattened_heifers_slaughtered, bulls = cat::fattened_bulls_slaughtered,
              castrates = cat::fattened_castrates_slaughtered;
    const int lead = r.pff[g] == 1 ? heifers : (r.pbf[g] == 1 ? bulls : castrates);
    std::vector<std::pair<int, std::function<float&(Record&)>>> follow;
    if (lead != bulls && r.pbf[g] == 1)
        follow.push_back({2 * g, [base](Record& q) -> float& { return q.rfi[base + bulls]; }});
    if (lead != castrates && r.cast[g] == 1)
        follow.push_back({2 * g + 1, [base](Record& q) -> float& { return q.rfi[base + castrates]; }});
    Block b = m.absolute(trait, g, [base, lead](Record& q) -> float& { return q.rfi[base + lead]; }, follow);
    // its line before the fourth pass, with the number of the third
    b.line = {common::run_line_at(4), true};
    return b;
}

namespace t = traits;

constexpr Section chain[] = {
    {t::mature_cow_weight, both_groups, nullptr, nullptr, in_range,
     [](Machine& m, int k, int g) {
         return m.relative(k, g, 1.0, [g](Record& r) -> float& { return mature_weight(r, g); });
     }},
    {t::birth_weight, both_groups, nullptr, nullptr, in_range,
     [](Machine& m, int k, int g) { return m.relative(k, g, 1.0, [g](Record& r) -> float& { return r.bwf[g]; }); }},
    {t::preweaning_daily_gain, both_groups, nullptr, nullptr, in_range,
     [](Machine& m, int k, int g) {
         Block b = m.relative(k, g, 0.001, [g](Record& r) -> float& { return r.adgcf[g]; });
         b.single_then_factor = true;
         b.quota = Quota::Milk;
         return b;
     }},
    {t::fattening_daily_gain, both_groups, nullptr, nullptr,
     [](const Record& r, int g) { return in_range(r, g) && r.paf[g] == 1; },
     [](Machine& m, int k, int g) {
         return m.relative(k, g, 0.001, [g](Record& r) -> float& { return r.adgwsf[g]; });
     }},
    {t::calf_losses_weaning, both_groups, nullptr, nullptr, in_range,
     [](Machine& m, int k, int g) { return m.relative(k, g, 0.01, [g](Record& r) -> float& { return r.dcw[g]; }); }},
    {t::heifer_conception_rate, group_0, nullptr, [](Machine& m) { m.r.tvm = m.r.crinh[0]; }, group0,
     [](Machine& m, int k, int) {
         Block b = m.relative(k, 0, 0.01, [](Record& r) -> float& { return r.crinh[0]; }, false);
         return with_derived(b, m.r, t::heifer_conception_interval, &m.r.intconh, Quota::Milk, common::Formed::summed);
     }},
    {t::cow_conception_rate, group_0, nullptr, [](Machine& m) { m.r.tvm = m.r.ecrinc[0]; }, group0,
     [](Machine& m, int k, int) {
         Block b = m.relative(k, 0, 0.01, [](Record& r) -> float& { return r.ecrinc[0]; }, false);
         return with_derived(b, m.r, t::calving_interval, &m.r.ciav, Quota::Milk, common::Formed::summed);
     }},
    {t::cow_losses, group_0, nullptr,
     [](Machine& m) {
         Record& r = m.r;
         r.tvm = r.losc;
         for (int i = 1; i <= r.LL; ++i) {
             r.zzlosc[i] = r.pp[cat::cow_state(i - 1, cat::fate::lost)];
             r.zzlosc[r.LL + i] = r.culh[i - 1];
         }
     },
     group0,
     [](Machine& m, int k, int) {
         Record& r = m.r;
         Block b;
         b.trait = k;
         b.F = 0.01;
         b.quota = Quota::Milk;
         b.formed = common::Formed::summed;
         b.derived = t::productive_life;
         b.set = [&r](int step) {
             for (int i = 1; i <= r.LL; ++i) {
                 r.pp[cat::cow_state(i - 1, cat::fate::lost)] = common::relative_step(step, r.zzlosc[i]);
                 r.culh[i - 1] = common::relative_step(step, r.zzlosc[r.LL + i]);
             }
         };
         b.measure = [&r](bool high) {
             (high ? r.tvh : r.tvl) = r.losc;
             (high ? r.avh : r.avl) = r.avelifecy;
         };
         return b;
     }},
    {t::dressing_percentage, both_groups, nullptr, nullptr, in_range,
     [](Machine& m, int k, int g) { return m.relative(k, g, 0.01, [g](Record& r) -> float& { return r.dresh[g]; }); }},
    {t::calving_difficulty_female, both_groups, nullptr, nullptr, in_range,
     [](Machine& m, int k, int g) { return dys_block(m, k, g, true); }},
    {t::calving_difficulty_male, both_groups, nullptr, nullptr, in_range,
     [](Machine& m, int k, int g) { return dys_block(m, k, g, false); }},
    // Calving difficulty, the sum of the female and the male calves, in both columns.
    {t::calving_difficulty, one_number, nullptr,
     [](Machine& m) {
         Record& r = m.r;
         for (int g = 0; g < 2; ++g) {
             r.ew[t::calving_difficulty][g] = r.ew[t::calving_difficulty_female][g] + r.ew[t::calving_difficulty_male][g];
             r.ew0[t::calving_difficulty][g] =
                 r.ew0[t::calving_difficulty_female][g] + r.ew0[t::calving_difficulty_male][g];
         }
     },
     nullptr, nullptr},
    {t::bull_row_score, both_groups, nullptr, nullptr,
     [](const Record& r, int g) { return in_range(r, g) && r.pbf[g] == 1; },
     [](Machine& m, int k, int g) { return grid_block(m, k, g, GridKind::Bulls, true); }},
    {t::heifer_row_score, both_groups, nullptr, nullptr,
     [](const Record& r, int g) { return in_range(r, g) && (g == 0 || r.pff[1] == 1); },
     [](Machine& m, int k, int g) { return grid_block(m, k, g, GridKind::Heifers, true); }},
    {t::castrate_row_score, both_groups, nullptr, nullptr,
     [](const Record& r, int g) { return in_range(r, g) && r.cast[g] == 1; },
     [](Machine& m, int k, int g) { return grid_block(m, k, g, GridKind::Castrates, true); }},
    {t::cow_row_score, group_0, nullptr, nullptr, group0,
     [](Machine& m, int k, int g) { return grid_block(m, k, g, GridKind::Cows, true); }},
    // Carcass row score, the sum of the partial traits of the groups evaluated.
    {t::carcass_row_score, no_number, nullptr,
     [](Machine& m) { sum_of_scores(m.r, t::carcass_row_score,
                                 {t::cow_row_score, t::bull_row_score, t::heifer_row_score, t::castrate_row_score}); }, nullptr, nullptr},
    {t::bull_column_score, both_groups, nullptr, nullptr,
     [](const Record& r, int g) { return in_range(r, g) && r.pbf[g] == 1; },
     [](Machine& m, int k, int g) { return grid_block(m, k, g, GridKind::Bulls, false); }},
    {t::heifer_column_score, both_groups, nullptr, nullptr,
     [](const Record& r, int g) { return in_range(r, g) && (g == 0 || r.pff[1] == 1); },
     [](Machine& m, int k, int g) { return grid_block(m, k, g, GridKind::Heifers, false); }},
    {t::castrate_column_score, both_groups, nullptr, nullptr,
     [](const Record& r, int g) { return in_range(r, g) && r.cast[g] == 1; },
     [](Machine& m, int k, int g) { return grid_block(m, k, g, GridKind::Castrates, false); }},
    {t::cow_column_score, group_0, nullptr, nullptr, group0,
     [](Machine& m, int k, int g) { return grid_block(m, k, g, GridKind::Cows, false); }},
    {t::carcass_column_score, no_number, nullptr,
     [](Machine& m) { sum_of_scores(
                    m.r, t::carcass_column_score,
                    {t::cow_column_score, t::bull_column_score, t::heifer_column_score, t::castrate_column_score}); }, nullptr, nullptr},
    {t::calf_losses_48h, both_groups, nullptr, nullptr, in_range,
     [](Machine& m, int k, int g) {
         Block b = m.relative(k, g, 0.01, [g](Record& r) -> float& { return r.calfloss[g]; });
         return b;
     }},
    {t::milk_yield, group_0, nullptr, [](Machine& m) { m.r.tvm = m.r.milk; }, group0,
     [](Machine& m, int k, int) {
         Block b = m.relative(k, 0, 1.0, [](Record& r) -> float& { return r.milk; }, false);
         b = with_derived(b, m.r, 0, &m.r.milk305ave, Quota::Milk, common::Formed::once);
         b.value_over_av = true;
         return b;
     }},
    {t::fat_content, group_0, nullptr, [](Machine& m) { m.r.tvm = m.r.fat; }, group0,
     [](Machine& m, int k, int) {
         Block b = m.relative(k, 0, 1.0, [](Record& r) -> float& { return r.fat; }, false);
         return with_derived(b, m.r, t::fat_yield, &m.r.fat305ave, Quota::Fat, common::Formed::once);
     }},
    {t::protein_content, group_0, nullptr, [](Machine& m) { m.r.tvm = m.r.prot; }, group0,
     [](Machine& m, int k, int) {
         Block b = m.relative(k, 0, 1.0, [](Record& r) -> float& { return r.prot; }, false);
         return with_derived(b, m.r, t::protein_yield, &m.r.prot305ave, Quota::None, common::Formed::once);
     }},
    {t::somatic_cell_score, group_0, nullptr, [](Machine& m) { m.r.tvm = m.r.mSCS; },
     [](const Record& r, int g) { return group0(r, g) && r.nSCC != 1; },
     [](Machine& m, int k, int) {
         Block b = m.relative(k, 0, 0.01, [](Record& r) -> float& { return r.mSCS; }, false);
         return b;
     }},
    {t::mastitis, group_0, nullptr, [](Machine& m) { loss_tables(m, m.r.ircmy, m.r.dmi, m.r.ymi); },
     [](const Record& r, int g) { return group0(r, g) && r.mast_inc == 1; },
     [](Machine& m, int k, int) { return loss_block(m, k, m.r.ircmy, m.r.dmi, &m.r.ymi, &m.r.losstotal); }},
    {t::milk_rct, group_0, [](const Record& r) { return r.ind_RCT == 1; }, [](Machine& m) { m.r.tvm = m.r.RCT; },
     group0,
     [](Machine& m, int k, int) {
         Block b = m.relative(k, 0, 1.0, [](Record& r) -> float& { return r.RCT; }, false);
         return b;
     }},
    {t::milk_a30, group_0, [](const Record& r) { return r.ind_a30 == 1; }, [](Machine& m) { m.r.tvm = m.r.a30; },
     group0,
     [](Machine& m, int k, int) {
         Block b = m.relative(k, 0, 1.0, [](Record& r) -> float& { return r.a30; }, false);
         return b;
     }},
    {t::rfi_calves, both_groups, [](const Record& r) { return r.rfi_calf == 1; }, nullptr, in_range,
     [](Machine& m, int k, int g) {
         return m.absolute(k, g, [g](Record& r) -> float& { return r.rfifc1[g]; },
                           {{3 * g, [g](Record& r) -> float& { return r.rfimc1[g]; }},
                            {3 * g + 1, [g](Record& r) -> float& { return r.rfifc2[g]; }},
                            {3 * g + 2, [g](Record& r) -> float& { return r.rfimc2[g]; }}});
     }},
    {t::rfi_heifers, both_groups, [](const Record& r) { return r.rfi_h == 1; }, nullptr,
     [](const Record& r, int g) { return in_range(r, g) && (g == 0 || r.utifemcr == 3); },
     [](Machine& m, int k, int g) {
         const int c = m.r.CC * g + cat::heifers_first_calving;
         return m.absolute(k, g, [c](Record& r) -> float& { return r.rfi[c]; }, {});
     }},
    {t::rfi_fattening, both_groups, [](const Record& r) { return r.rfi_fa == 1; }, nullptr,
     [](const Record& r, int g) { return in_range(r, g) && r.paf[g] == 1; }, fattening_rfi},
    {t::rfi_cows, group_0, [](const Record& r) { return r.rfi_cow == 1; }, nullptr,
     [](const Record&, int g) { return g == 0; },
     [](Machine& m, int k, int) {
         return m.absolute(k, 0, [](Record& r) -> float& { return r.rfi[cat::cow_template]; }, {});
     }},
    {t::claw_disease, group_0, [](const Record& r) { return r.claw_inc == 1; },
     [](Machine& m) { loss_tables(m, m.r.ircdy, m.r.dcdi, m.r.ycdi); },
     [](const Record& r, int g) { return g == 0 && r.ewopt != 1; },
     [](Machine& m, int k, int) { return loss_block(m, k, m.r.ircdy, m.r.dcdi, &m.r.ycdi, &m.r.losstcd); }},
};

constexpr int n_sections = static_cast<int>(std::size(chain));

// The first run number of every section, and after the last the end of the
// machine: the chain begins at the base run's number.
constexpr std::array<int, n_sections + 1> section_starts = common::chain_starts(chain, base_run_number);

} // namespace

int section_first(int trait) { return common::section_first(chain, section_starts, trait); }

int machine_end() { return section_starts[n_sections]; }

bool block_runs(const Record& r, int trait, int g)
{
    for (const Section& s : chain)
        if (s.trait == trait && s.block)
            return (!s.selected || s.selected(r)) && g >= 0 && g < s.numbers / common::block_passes && s.runs(r, g);
    return false;
}

void perturbation_machine(Record& r, const Pass& pass, FILE* results)
{
    Machine m(r, pass, results);
    std::printf("Calculating economic weights (This will take some time)\n");
    std::memset(r.ew0, 0, sizeof r.ew0);
    std::memset(r.ew, 0, sizeof r.ew);
    std::memset(r.ew_d, 0, sizeof r.ew_d);
    std::memset(r.ew_m, 0, sizeof r.ew_m);
    if (r.milkquota > 1) {
        r.Tprofm = r.Tprof;
        r.milktotm = r.milktot;
    }
    common::run_chain(m, chain, section_starts);
}

void model_loop(Record& r, const Pass& pass, const AfterBase& after_base, FILE* results)
{
    r.trait = 0;
    r.evrun = base_run_number;
    pass(r);
    // The profitability ratios overflow single precision on costs beyond all
    // proportion, where the profit itself is still a number.
    if (std::isfinite(r.Tprof)) {
        common::require_finite_base("profitab", r.profitab);
        common::require_finite_base("profitabd", r.profitabd);
    }
    // A profit that is no number follows from a value of the dump, which the
    // dump's check names, the first as the dump lists them; the profit's own
    // stop stays for a profit the dump would not hold.
    dump_table().require_finite_base(r);
    if (!std::isfinite(r.Tprof))
        stop_profit_not_finite();
    if (after_base)
        after_base(r);
    perturbation_machine(r, pass, results);
}

} // namespace kalmi
