#include "perturbation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include "../common/invariants.h"
#include "../common/perturb.h"
#include "categories.h"
#include "dump.h"
#include "messages.h"
#include "profit.h"
#include "traits.h"

namespace kaldu {

namespace {

// The run number of the base run; the machine's chain of traits begins there.
constexpr int base_run_number = 1;

// A moved input variable.
using Var = std::function<float&(Record&)>;

// The profit of a pass with the same in double.
common::Profit profit_of(const Record& r)
{
    return {r.Tprof, profit_in_double(r)};
}

struct Machine {
    Record& r;
    const Pass& pass;
    common::MarginalValues values;
    common::Profit high, low; // of the pair under way
    float base_profit;        // of the base run, which every restore pass gives again

    // Runs block b, its passes numbered first + 1 to first + 5: after the high
    // and the low passes their profits and what the block measures, after each
    // pair the value of its trait and of its derived trait.
    void block(const common::Block& b, int first)
    {
        common::BlockPasses p;
        p.set = b.set;
        p.pass = [this] { pass(r); };
        p.record = [&](int step) {
            const bool is_high = step % 2 == 1;
            (is_high ? high : low) = profit_of(r);
            (is_high ? r.Tprofh : r.Tprofl) = r.Tprof;
            if (b.measure)
                b.measure(is_high);
        };
        p.value = [&](int pair) {
            float* col = pair == 0 ? r.ew0 : r.ew;
            col[b.trait] = values.value(b.trait, b.F, high, low, r.tvh, r.tvl, b.formed);
            if (b.derived)
                col[b.derived] = values.value(b.derived, 1.0, high, low, r.avh, r.avl, b.derived_formed);
        };
        common::run_block(p, r.evrun, first, b.line);
        common::check_restored(r.Tprof, base_profit, r.evrun, b.trait);
    }
};

common::Block block_of(int k, double F)
{
    common::Block b;
    b.trait = k;
    b.F = F;
    return b;
}

// A trait moved by relative steps of one variable, from its value at the
// block's start; traits 2 and 3 use fixed values when that is near 0.
common::Block relative_block(Machine& m, int k, double F, Var var, bool guard = false)
{
    Record& r = m.r;
    r.tvm = var(r);
    const bool small = guard && static_cast<double>(r.tvm) < 1e-6;
    std::array<float, 6> moved{};
    for (int step = 1; step <= 5; ++step)
        moved[step] = common::relative_step(step, r.tvm);
    if (small)
        moved[1] = 0.02f, moved[2] = 0.0f, moved[3] = 0.01f, moved[4] = 0.0f;
    common::Block b = block_of(k, F);
    b.set = [&r, var, moved](int step) {
        if (step == 1)
            r.tvh = moved[1];
        if (step == 2)
            r.tvl = moved[2];
        if (step == 3)
            r.tvh = moved[3], r.tvl = moved[4];
        var(r) = moved[step];
    };
    return b;
}

// Cow losses and culling: the loss and culling probabilities of every cycle
// scaled together; the trait values are the model's losc, and the productive
// life of the same passes gives trait 29.
common::Block cow_loss_block(Machine& m, int k)
{
    Record& r = m.r;
    const int LL = r.LL;
    auto prob = [&r, LL](int e) -> float& {
        // e = 1 .. 4*LL in the order of zzlosc
        int block = (e - 1) / LL, c = (e - 1) % LL;
        const int s = cat::cow_state(c, block % 2 == 0 ? cat::fate::lost : cat::fate::culled);
        return block < 2 ? r.pp[s] : r.np[s];
    };
    r.tvm = r.losc;
    for (int e = 1; e <= 4 * LL; ++e)
        r.zzlosc[e] = prob(e);
    common::Block b = block_of(k, 0.01);
    b.formed = common::Formed::summed;
    b.derived = traits::productive_life;
    b.set = [&r, LL, prob](int step) {
        for (int e = 1; e <= 4 * LL; ++e)
            prob(e) = common::relative_step(step, r.zzlosc[e]);
    };
    b.measure = [&r](bool high) {
        (high ? r.tvh : r.tvl) = r.losc;
        (high ? r.avh : r.avl) = r.avelifecy;
    };
    return b;
}

// A class distribution that a threshold shift moves: its classes, its
// saved copy and the work arrays of the record.
struct Distribution {
    int n;
    std::function<void()> save, restore;
    std::function<double(int)> base_share;         // share of class k, from the cells
    std::function<void(int, double, double)> scale; // class k: cells = s'[k] * saved / s[k]
    double *l, *ld, *lqm, *lql, *lqr, *ldl, *ldr, *ll, *lr;
    double* lmc;
    double* base_score; // null for calving difficulty
    bool empty_top_stays = false; // calving difficulty: see common::held_classes
    int top = 0; // the classes a shift spreads over, 1 .. n
};

Distribution grid_dist(Record& r, float (&P)[NGRID][NGRID], bool rows)
{
    Distribution d;
    int p1 = r.p1, p2 = r.p2;
    d.n = rows ? p1 : p2;
    d.save = [&r, &P, p1, p2] {
        for (int i = 0; i < p1; ++i)
            for (int j = 0; j < p2; ++j)
                r.Pc0[i][j] = P[i][j];
    };
    d.restore = [&r, &P, p1, p2] {
        for (int i = 0; i < p1; ++i)
            for (int j = 0; j < p2; ++j)
                P[i][j] = static_cast<float>(r.Pc0[i][j]);
    };
    d.base_share = [&P, rows, p1, p2](int k) {
        double s = 0.0;
        if (rows)
            for (int j = 0; j < p2; ++j)
                s += P[k][j] / 100.0f;
        else
            for (int i = 0; i < p1; ++i)
                s += P[i][k] / 100.0f;
        return s;
    };
    d.scale = [&r, &P, rows, p1, p2](int k, double snew, double sold) {
        int m = rows ? p2 : p1;
        for (int x = 0; x < m; ++x) {
            int i = rows ? k : x, j = rows ? x : k;
            P[i][j] = sold == 0.0 ? 0.0f : static_cast<float>(snew * r.Pc0[i][j] / sold);
        }
    };
    if (rows) {
        d.l = r.Pcfl, d.ld = r.Pcfld, d.lqm = r.Pcflqm, d.lql = r.Pcflql, d.lqr = r.Pcflqr;
        d.ldl = r.Pcfldl, d.ldr = r.Pcfldr, d.ll = r.Pcfll, d.lr = r.Pcflr, d.lmc = &r.Pcflmc;
    } else {
        d.l = r.Pcfc, d.ld = r.Pcfcd, d.lqm = r.Pcfcqm, d.lql = r.Pcfcql, d.lqr = r.Pcfcqr;
        d.ldl = r.Pcfcdl, d.ldr = r.Pcfcdr, d.ll = r.Pcfcl, d.lr = r.Pcfcr, d.lmc = &r.Pcfcmc;
    }
    d.base_score = nullptr;
    return d;
}

Distribution calving_dist(Record& r, bool female)
{
    Distribution d;
    float(&P)[D][NCYC] = female ? r.dysff : r.dysmm;
    double(&P0)[D][NCYC] = female ? r.dysff0 : r.dysmm0;
    int DD = r.DD, LL = r.LL;
    d.n = DD;
    d.save = [&P, &P0, DD, LL] {
        for (int k = 0; k < DD; ++k)
            for (int i = 0; i < LL; ++i)
                P0[k][i] = P[k][i];
    };
    d.restore = [&P, &P0, DD, LL] {
        for (int k = 0; k < DD; ++k)
            for (int i = 0; i < LL; ++i)
                P[k][i] = static_cast<float>(P0[k][i]);
    };
    d.base_share = [&r, &P, LL](int k) {
        double s = 0.0;
        for (int i = 0; i < LL; ++i)
            s += r.l3[i] * P[k][i];
        return s;
    };
    d.scale = [&P, &P0, LL](int k, double snew, double sold) {
        for (int i = 0; i < LL; ++i)
            P[k][i] = sold == 0.0 ? 0.0f : static_cast<float>(snew * P0[k][i] / sold);
    };
    if (female) {
        d.l = r.dysffl, d.ld = r.dysffld, d.lqm = r.dysfflqm, d.lql = r.dysfflql, d.lqr = r.dysfflqr;
        d.ldl = r.dysffldl, d.ldr = r.dysffldr, d.ll = r.dysffll, d.lr = r.dysfflr, d.lmc = &r.dysfflmc;
    } else {
        d.l = r.dysmml, d.ld = r.dysmmld, d.lqm = r.dysmmlqm, d.lql = r.dysmmlql, d.lqr = r.dysmmlqr;
        d.ldl = r.dysmmldl, d.ldr = r.dysmmldr, d.ll = r.dysmmll, d.lr = r.dysmmlr, d.lmc = &r.dysmmlmc;
    }
    d.base_score = nullptr;
    d.empty_top_stays = true;
    return d;
}

// Sets the distribution shifted by delta and returns its class-mean score.
float apply_shift(const Distribution& d, double delta)
{
    bool lowered = delta < 0;
    double* q = lowered ? d.lql : d.lqr;
    double* c = lowered ? d.ldl : d.ldr;
    double* s = lowered ? d.ll : d.lr;
    double m = common::shifted_shares(d.lqm, d.n, d.top, delta, q, c, s);
    for (int k = 0; k < d.n; ++k)
        d.scale(k, s[k], d.l[k]);
    *d.lmc = m;
    return static_cast<float>(m);
}

// The block of a class distribution: saved, its base shares, thresholds and
// score formed at the block's start, then shifted and at last restored.
common::Block threshold_block(Machine& m, int k, Distribution d)
{
    Record& r = m.r;
    d.save();
    for (int c = 0; c < d.n; ++c)
        d.l[c] = d.base_share(c);
    d.top = d.empty_top_stays ? common::held_classes(d.l, d.n) : d.n;
    const double m0 = common::base_thresholds(d.l, d.n, d.ld, d.lqm);
    r.tvm = static_cast<float>(m0);
    if (d.base_score)
        *d.base_score = m0;
    common::Block b = block_of(k, 0.01);
    b.set = [&r, d](int step) {
        if (step == 5)
            d.restore();
        else
            (step % 2 ? r.tvh : r.tvl) = apply_shift(d, common::threshold_shift(step));
    };
    return b;
}

// A moved variable of the record, and element k of one of its per-category arrays.
Var of(float Record::*v)
{
    return [v](Record& x) -> float& { return x.*v; };
}
Var in(float (Record::*a)[NCAT], int k)
{
    return [a, k](Record& x) -> float& { return (x.*a)[k]; };
}

// Residual feed intake: every variable of the trait moved by the same absolute
// step. These blocks show their "Run #" line before the passes of steps 2 and 4.
constexpr common::RunLine rfi_run_lines{common::run_line_at(2) | common::run_line_at(4)};

common::Block rfi_block(Machine& m, int k, const std::vector<Var>& vars)
{
    Record& r = m.r;
    r.tvm = vars[0](r);
    for (size_t i = 0; i < vars.size(); ++i)
        r.rfi_base[i] = vars[i](r);
    common::Block b = block_of(k, 1.0);
    b.line = rfi_run_lines;
    b.set = [&r, vars](int step) {
        const double d = common::absolute_step(step);
        if (step == 1)
            r.tvh = static_cast<float>(r.tvm + d);
        if (step == 2)
            r.tvl = static_cast<float>(r.tvm + d);
        if (step == 3)
            r.tvh = static_cast<float>(r.tvm + d), r.tvl = static_cast<float>(r.tvm - d);
        for (size_t i = 0; i < vars.size(); ++i)
            vars[i](r) = step == 5 ? r.rfi_base[i] : static_cast<float>(r.rfi_base[i] + d);
    };
    return b;
}

// A summary trait: the sum of its parts' values, one of them perhaps left out.
void summary(Record& r, int k, std::initializer_list<int> parts, int left_out)
{
    r.ew[k] = 0.0f;
    r.ew0[k] = 0.0f;
    for (int i : parts) {
        if (i == left_out)
            continue;
        r.ew[k] += r.ew[i];
        r.ew0[k] += r.ew0[i];
    }
}

bool castrates(const Record& r)
{
    return static_cast<double>(r.pcmf) >= 1e-6;
}

// A carcass score: the rows or the columns of a grid shifted, its base score kept.
common::Block grid_block(Machine& m, int k, float (Record::*grid)[NGRID][NGRID], double Record::*score, bool rows)
{
    Distribution d = grid_dist(m.r, m.r.*grid, rows);
    d.base_score = &(m.r.*score);
    return threshold_block(m, k, d);
}

// Calf weights at the three ages from the values of the daily gains.
void calf_weights(Machine& m)
{
    Record& r = m.r;
    const float span[3] = {r.con_1, r.con_2 - r.con_1, r.con_3 - r.con_2};
    for (int i = 0; i < 3; ++i) {
        const int w = traits::calf_weight_1 + i, gain = traits::calf_daily_gain_1 + i;
        r.ew[w] = m.values.checked(w, span[i] != 0.0f, 1000.0 * r.ew[gain] / span[i]);
        r.ew0[w] = m.values.checked(w, span[i] != 0.0f, 1000.0 * r.ew0[gain] / span[i]);
    }
}

// The machine's chain: sections of the one breed group, each block owning
// five run numbers. Each section begins at the number where the one before
// it ends, so the numbering is the same in every run, whatever is skipped.
using Section = common::Section<Machine, Record, common::Block>;

constexpr int five_passes = common::block_passes;
constexpr int no_number = 0;
constexpr int one_number = 1;

namespace t = traits;

using Grid = float (Record::*)[NGRID][NGRID];

constexpr int first_cow = cat::cow_state(0, cat::fate::lost);

bool with_castrates(const Record& r, int) { return castrates(r); }
bool with_cows(const Record& r, int) { return r.prodsys != 3; }

constexpr Section chain[] = {
    {t::mature_cow_weight, five_passes, nullptr, nullptr, nullptr,
     [](Machine& m, int k, int) { return relative_block(m, k, 1.0, [](Record& x) -> float& { return x.mcw; }); }},
    {t::calf_losses_weaning, five_passes, nullptr, nullptr, nullptr,
     [](Machine& m, int k, int) {
         return relative_block(m, k, 0.01, [](Record& x) -> float& { return x.dcw; }, true);
     }},
    {t::birth_weight, five_passes, nullptr, nullptr, nullptr,
     [](Machine& m, int k, int) { return relative_block(m, k, 1.0, [](Record& x) -> float& { return x.bwf; }); }},
    {t::calf_losses_48h, five_passes, nullptr, nullptr, nullptr,
     [](Machine& m, int k, int) {
         return relative_block(m, k, 0.01, [](Record& x) -> float& { return x.calfloss; }, true);
     }},
    {t::calf_daily_gain_1, five_passes, nullptr, nullptr, nullptr,
     [](Machine& m, int k, int) {
         return relative_block(m, k, 0.001, [](Record& x) -> float& { return x.adgcon1f; });
     }},
    {t::calf_daily_gain_2, five_passes, nullptr, nullptr, nullptr,
     [](Machine& m, int k, int) {
         return relative_block(m, k, 0.001, [](Record& x) -> float& { return x.adgcon2f; });
     }},
    {t::calf_daily_gain_3, five_passes, nullptr, nullptr, nullptr,
     [](Machine& m, int k, int) {
         return relative_block(m, k, 0.001, [](Record& x) -> float& { return x.adgcon3f; });
     }},
    {t::fattening_daily_gain, five_passes, nullptr, nullptr, [](const Record& r, int) { return r.feedlot != 0; },
     [](Machine& m, int k, int) {
         return relative_block(m, k, 0.001, [](Record& x) -> float& { return x.feedlot == 1 ? x.adgwsf : x.dgfxw; });
     }},
    {t::dressing_percentage, five_passes, nullptr, nullptr, nullptr,
     [](Machine& m, int k, int) { return relative_block(m, k, 0.01, [](Record& x) -> float& { return x.dresh; }); }},
    {t::heifer_conception_rate, five_passes, nullptr, nullptr, nullptr,
     [](Machine& m, int k, int) { return relative_block(m, k, 0.01, [](Record& x) -> float& { return x.crinh; }); }},
    {t::cow_conception_rate, five_passes, nullptr, nullptr, nullptr,
     [](Machine& m, int k, int) { return relative_block(m, k, 0.01, [](Record& x) -> float& { return x.ecrinc; }); }},

    // Carcass grids: row scores and their sum, then column scores and their sum.
    {t::cow_row_score, five_passes, nullptr, nullptr, with_cows,
     [](Machine& m, int k, int) { return grid_block(m, k, Grid{&Record::Pc}, &Record::Pcflmcc, true); }},
    {t::bull_row_score, five_passes, nullptr, nullptr, nullptr,
     [](Machine& m, int k, int) { return grid_block(m, k, Grid{&Record::Pb}, &Record::Pcflmcb, true); }},
    {t::heifer_row_score, five_passes, nullptr, nullptr, nullptr,
     [](Machine& m, int k, int) { return grid_block(m, k, Grid{&Record::Ph}, &Record::Pcflmch, true); }},
    {t::castrate_row_score, five_passes, nullptr, nullptr, with_castrates,
     [](Machine& m, int k, int) { return grid_block(m, k, Grid{&Record::Pcs}, &Record::Pcflmcca, true); }},
    {t::carcass_row_score, no_number, nullptr,
     [](Machine& m) {
         summary(m.r, t::carcass_row_score,
                 {t::cow_row_score, t::bull_row_score, t::heifer_row_score, t::castrate_row_score},
                 castrates(m.r) ? 0 : t::castrate_row_score);
     },
     nullptr, nullptr},
    {t::cow_column_score, five_passes, nullptr, nullptr, with_cows,
     [](Machine& m, int k, int) { return grid_block(m, k, Grid{&Record::Pc}, &Record::Pcfcmcc, false); }},
    {t::bull_column_score, five_passes, nullptr, nullptr, nullptr,
     [](Machine& m, int k, int) { return grid_block(m, k, Grid{&Record::Pb}, &Record::Pcfcmcb, false); }},
    {t::heifer_column_score, five_passes, nullptr, nullptr, nullptr,
     [](Machine& m, int k, int) { return grid_block(m, k, Grid{&Record::Ph}, &Record::Pcfcmch, false); }},
    {t::castrate_column_score, five_passes, nullptr, nullptr, with_castrates,
     [](Machine& m, int k, int) { return grid_block(m, k, Grid{&Record::Pcs}, &Record::Pcfcmcca, false); }},
    {t::carcass_column_score, no_number, nullptr,
     [](Machine& m) {
         summary(m.r, t::carcass_column_score,
                 {t::cow_column_score, t::bull_column_score, t::heifer_column_score, t::castrate_column_score},
                 castrates(m.r) ? 0 : t::castrate_column_score);
     },
     nullptr, nullptr},

    // Cow losses and culling, with productive life from the same passes.
    {t::cow_losses, five_passes, nullptr, nullptr, nullptr,
     [](Machine& m, int k, int) { return cow_loss_block(m, k); }},
    {t::calving_difficulty_female, five_passes, nullptr, nullptr, nullptr,
     [](Machine& m, int k, int) { return threshold_block(m, k, calving_dist(m.r, true)); }},
    {t::calving_difficulty_male, five_passes, nullptr, nullptr, nullptr,
     [](Machine& m, int k, int) { return threshold_block(m, k, calving_dist(m.r, false)); }},
    {t::calving_difficulty, one_number, nullptr,
     [](Machine& m) {
         Record& r = m.r;
         const int k = t::calving_difficulty;
         r.ew[k] = r.ew[t::calving_difficulty_male] + r.ew[t::calving_difficulty_female];
         r.ew0[k] = r.ew0[t::calving_difficulty_male] + r.ew0[t::calving_difficulty_female];
     },
     nullptr, nullptr},
    // the three calf weights, traits without a section of their own: the trait stays at 1
    {common::keeps_trait, one_number, nullptr, calf_weights, nullptr, nullptr},

    // Residual feed intake, each trait by its option.
    {t::rfi_heifers, five_passes, [](const Record& r) { return r.rfi_h == 1; }, nullptr, nullptr,
     [](Machine& m, int k, int) {
         return rfi_block(m, k,
                          {in(&Record::rfis, cat::heifers_first_calving), in(&Record::rfiw, cat::heifers_first_calving)});
     }},
    {t::rfi_fattening, five_passes, [](const Record& r) { return r.rfi_fa == 1; }, nullptr, nullptr,
     [](Machine& m, int k, int) {
         return rfi_block(m, k,
                          {in(&Record::rfi, cat::fattened_bulls_slaughtered),
                           in(&Record::rfi, cat::fattened_heifers_slaughtered),
                           in(&Record::rfi, cat::fattened_castrates_slaughtered), of(&Record::rfit),
                           of(&Record::rfitb), of(&Record::rfits)});
     }},
    {t::rfi_extensive_fattening, five_passes, [](const Record& r) { return r.rfi_fx == 1; }, nullptr, nullptr,
     [](Machine& m, int k, int) {
         return rfi_block(m, k,
                          {of(&Record::rfisf), of(&Record::rfisc), in(&Record::rfis, cat::fattened_heifers_slaughtered),
                           in(&Record::rfis, cat::fattened_castrates_slaughtered),
                           in(&Record::rfiw, cat::fattened_heifers_slaughtered),
                           in(&Record::rfiw, cat::fattened_castrates_slaughtered)});
     }},
    // the cows' values are kept in the first cow state
    {t::rfi_cows, five_passes, [](const Record& r) { return r.rfi_cow == 1; }, nullptr, nullptr,
     [](Machine& m, int k, int) {
         return rfi_block(m, k,
                          {in(&Record::rfis, first_cow), in(&Record::rfis, cat::test_bulls_selected),
                           in(&Record::rfiw, first_cow), in(&Record::rfiw, cat::test_bulls_selected)});
     }},
};

constexpr int n_sections = static_cast<int>(std::size(chain));

// The first run number of every section, and after the last the end of the
// machine: the chain begins at the base run's number.
constexpr std::array<int, n_sections + 1> section_starts = common::chain_starts(chain, base_run_number);

} // namespace

int section_first(int trait) { return common::section_first(chain, section_starts, trait); }

int machine_end() { return section_starts[n_sections]; }

void perturbation_machine(Record& r, const Pass& pass, FILE* results)
{
    Machine m{r, pass, common::MarginalValues(results), {}, {}, r.Tprof};
    std::printf("Calculating economic values (This will take some time)\n");
    for (int k = 0; k < NTRAIT; ++k)
        r.ew[k] = r.ew0[k] = r.ew_d[k] = r.ew_m[k] = 0.0f;
    common::run_chain(m, chain, section_starts);
}

void model_loop(Record& r, const Pass& pass, FILE* results)
{
    r.trait = 0;
    r.evrun = base_run_number;
    pass(r);
    // The profitability ratios overflow single precision on costs beyond all proportion.
    if (std::isfinite(r.Tprof)) {
        common::require_finite_base("profitab", r.profitab);
        common::require_finite_base("profitabd", r.profitabd);
    }
    // The dump's values name the quantity that is no number before the profit it
    // carries into; the profit's own stop is left for one that the dump does not hold.
    dump_table().require_finite_base(r);
    if (!std::isfinite(r.Tprof))
        stop_profit_not_finite();
    perturbation_machine(r, pass, results);
}

} // namespace kaldu
