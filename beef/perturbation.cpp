#include "perturbation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include "../common/perturb.h"
#include "categories.h"
#include "messages.h"
#include "traits.h"

namespace kaldu {

namespace {

// The run number of the base run; the machine's chain of traits begins there.
constexpr int base_run_number = 1;

// A moved input variable.
using Var = std::function<float&(Record&)>;

struct Machine {
    Record& r;
    const Pass& pass;
    common::MarginalValues values;

    // Runs block b, its passes numbered s + 1 to s + 5; its "Run #" line
    // stands before its fourth pass unless line says otherwise.
    void block(common::BlockPasses b, int s, common::RunLine line = {common::run_line_at(4)})
    {
        b.pass = [this] { pass(r); };
        common::run_block(b, r.evrun, s, line);
    }

    float value(int k, double F, float th, float tl) { return values.value(k, F, r.Tprofh, r.Tprofl, th, tl); }
    float checked(int k, bool ok, double v) { return values.checked(k, ok, v); }

    // The profit of the high pass (steps 1, 3) or the low pass (steps 2, 4).
    void record_profit(int step) { (step % 2 ? r.Tprofh : r.Tprofl) = r.Tprof; }
};

// A trait moved by relative steps of one variable; traits 2 and 3 use fixed
// values when their base value is near 0.
void relative_block(Machine& m, int k, int s, double F, const Var& var, bool guard = false)
{
    Record& r = m.r;
    r.trait = k;
    r.tvm = var(r);
    const bool small = guard && static_cast<double>(r.tvm) < 1e-6;
    float moved[6];
    for (int step = 1; step <= 5; ++step)
        moved[step] = common::relative_step(step, r.tvm);
    if (small)
        moved[1] = 0.02f, moved[2] = 0.0f, moved[3] = 0.01f, moved[4] = 0.0f;
    m.block({
        [&](int step) {
            if (step == 1)
                r.tvh = moved[1];
            if (step == 2)
                r.tvl = moved[2];
            if (step == 3)
                r.tvh = moved[3], r.tvl = moved[4];
            var(r) = moved[step];
        },
        {},
        [&](int step) { m.record_profit(step); },
        [&](int pair) { (pair == 0 ? r.ew0 : r.ew)[k] = m.value(k, F, r.tvh, r.tvl); },
    }, s);
}

// Cow losses and culling: the loss and culling probabilities of every cycle
// scaled together; the trait values are the model's losc, and the productive
// life of the same passes gives trait 29.
void cow_loss_block(Machine& m, int s)
{
    Record& r = m.r;
    const int LL = r.LL;
    auto prob = [&](int e) -> float& {
        // e = 1 .. 4*LL in the order of zzlosc
        int block = (e - 1) / LL, c = (e - 1) % LL;
        const int k = cat::cow_state(c, block % 2 == 0 ? cat::fate::lost : cat::fate::culled);
        return block < 2 ? r.pp[k] : r.np[k];
    };
    r.trait = traits::cow_losses;
    r.tvm = r.losc;
    for (int e = 1; e <= 4 * LL; ++e)
        r.zzlosc[e] = prob(e);
    m.block({
        [&](int step) {
            for (int e = 1; e <= 4 * LL; ++e)
                prob(e) = common::relative_step(step, r.zzlosc[e]);
        },
        {},
        [&](int step) {
            m.record_profit(step);
            (step % 2 ? r.tvh : r.tvl) = r.losc;
            (step % 2 ? r.avh : r.avl) = r.avelifecy;
        },
        [&](int pair) {
            (pair == 0 ? r.ew0 : r.ew)[traits::cow_losses] = m.value(traits::cow_losses, 0.01, r.tvh, r.tvl);
            (pair == 0 ? r.ew0 : r.ew)[traits::productive_life] = m.value(traits::productive_life, 1.0, r.avh, r.avl);
        },
    }, s);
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
    return d;
}

// Sets the distribution shifted by delta and returns its class-mean score.
float apply_shift(Distribution& d, double delta)
{
    bool lowered = delta < 0;
    double* q = lowered ? d.lql : d.lqr;
    double* c = lowered ? d.ldl : d.ldr;
    double* s = lowered ? d.ll : d.lr;
    double m = common::shifted_shares(d.lqm, d.n, delta, q, c, s);
    for (int k = 0; k < d.n; ++k)
        d.scale(k, s[k], d.l[k]);
    *d.lmc = m;
    return static_cast<float>(m);
}

void threshold_block(Machine& m, int k, int s, Distribution d)
{
    Record& r = m.r;
    r.trait = k;
    d.save();
    for (int c = 0; c < d.n; ++c)
        d.l[c] = d.base_share(c);
    const double m0 = common::base_thresholds(d.l, d.n, d.ld, d.lqm);
    r.tvm = static_cast<float>(m0);
    if (d.base_score)
        *d.base_score = m0;

    m.block({
        [&](int step) {
            if (step == 5)
                d.restore();
            else
                (step % 2 ? r.tvh : r.tvl) = apply_shift(d, common::threshold_shift(step));
        },
        {},
        [&](int step) { m.record_profit(step); },
        [&](int pair) { (pair == 0 ? r.ew0 : r.ew)[k] = m.value(k, 0.01, r.tvh, r.tvl); },
    }, s);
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

void rfi_block(Machine& m, int k, int s, const std::vector<Var>& vars)
{
    Record& r = m.r;
    auto move = [&](double step) {
        for (size_t i = 0; i < vars.size(); ++i)
            vars[i](r) = static_cast<float>(r.rfi_base[i] + step);
    };
    r.trait = k;
    r.tvm = vars[0](r);
    for (size_t i = 0; i < vars.size(); ++i)
        r.rfi_base[i] = vars[i](r);
    m.block({
        [&](int step) {
            const double d = common::absolute_step(step);
            if (step == 1)
                r.tvh = static_cast<float>(r.tvm + d);
            if (step == 2)
                r.tvl = static_cast<float>(r.tvm + d);
            if (step == 3)
                r.tvh = static_cast<float>(r.tvm + d), r.tvl = static_cast<float>(r.tvm - d);
            if (step == 5)
                for (size_t i = 0; i < vars.size(); ++i)
                    vars[i](r) = r.rfi_base[i];
            else
                move(d);
        },
        {},
        [&](int step) { m.record_profit(step); },
        [&](int pair) { (pair == 0 ? r.ew0 : r.ew)[k] = m.value(k, 1.0, r.tvh, r.tvl); },
    }, s, rfi_run_lines);
}

void summary(Record& r, int k, std::initializer_list<int> parts, int left_out)
{
    r.trait = k;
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
void grid_block(Machine& m, int k, int s, float (Record::*grid)[NGRID][NGRID], double Record::*score, bool rows)
{
    Distribution d = grid_dist(m.r, m.r.*grid, rows);
    d.base_score = &(m.r.*score);
    threshold_block(m, k, s, d);
}

// Calf weights at the three ages from the values of the daily gains.
void calf_weights(Machine& m)
{
    Record& r = m.r;
    const float span[3] = {r.con_1, r.con_2 - r.con_1, r.con_3 - r.con_2};
    for (int i = 0; i < 3; ++i) {
        const int w = traits::calf_weight_1 + i, gain = traits::calf_daily_gain_1 + i;
        r.ew[w] = m.checked(w, span[i] != 0.0f, 1000.0 * r.ew[gain] / span[i]);
        r.ew0[w] = m.checked(w, span[i] != 0.0f, 1000.0 * r.ew0[gain] / span[i]);
    }
}

// One link of the machine's chain: a trait and the run numbers it owns. A
// block with first number s owns s to s + 4, and its passes are numbered
// s + 1 to s + 5; a summary or derived step owns no number, or one that the
// run counter passes without a pass. Each link begins at the number
// where the one before it ends, so the numbering is the same in every run,
// whatever is skipped.
struct Link {
    int trait;
    int numbers;
    // Taken by the run counter and its option alone: a link that does not
    // run leaves trait as it is. The others are the next of the chain, and
    // one that does not run is selected all the same on the way past.
    bool by_run;
    bool (*runs)(const Record&); // null: always
    void (*take)(Machine& m, int k, int s);
};

constexpr int five_passes = common::block_passes;
constexpr int no_number = 0;
constexpr int one_number = 1;

namespace t = traits;

using Grid = float (Record::*)[NGRID][NGRID];

constexpr int first_cow = cat::cow_state(0, cat::fate::lost);

constexpr Link chain[] = {
    {t::mature_cow_weight, five_passes, false, nullptr,
     [](Machine& m, int k, int s) { relative_block(m, k, s, 1.0, [](Record& x) -> float& { return x.mcw; }); }},
    {t::calf_losses_weaning, five_passes, false, nullptr,
     [](Machine& m, int k, int s) { relative_block(m, k, s, 0.01, [](Record& x) -> float& { return x.dcw; }, true); }},
    {t::birth_weight, five_passes, false, nullptr,
     [](Machine& m, int k, int s) { relative_block(m, k, s, 1.0, [](Record& x) -> float& { return x.bwf; }); }},
    {t::calf_losses_48h, five_passes, false, nullptr,
     [](Machine& m, int k, int s) {
         relative_block(m, k, s, 0.01, [](Record& x) -> float& { return x.calfloss; }, true);
     }},
    {t::calf_daily_gain_1, five_passes, false, nullptr,
     [](Machine& m, int k, int s) { relative_block(m, k, s, 0.001, [](Record& x) -> float& { return x.adgcon1f; }); }},
    {t::calf_daily_gain_2, five_passes, false, nullptr,
     [](Machine& m, int k, int s) { relative_block(m, k, s, 0.001, [](Record& x) -> float& { return x.adgcon2f; }); }},
    {t::calf_daily_gain_3, five_passes, false, nullptr,
     [](Machine& m, int k, int s) { relative_block(m, k, s, 0.001, [](Record& x) -> float& { return x.adgcon3f; }); }},
    {t::fattening_daily_gain, five_passes, false, [](const Record& r) { return r.feedlot != 0; },
     [](Machine& m, int k, int s) {
         relative_block(m, k, s, 0.001, [](Record& x) -> float& { return x.feedlot == 1 ? x.adgwsf : x.dgfxw; });
     }},
    {t::dressing_percentage, five_passes, false, nullptr,
     [](Machine& m, int k, int s) { relative_block(m, k, s, 0.01, [](Record& x) -> float& { return x.dresh; }); }},
    {t::heifer_conception_rate, five_passes, false, nullptr,
     [](Machine& m, int k, int s) { relative_block(m, k, s, 0.01, [](Record& x) -> float& { return x.crinh; }); }},
    {t::cow_conception_rate, five_passes, false, nullptr,
     [](Machine& m, int k, int s) { relative_block(m, k, s, 0.01, [](Record& x) -> float& { return x.ecrinc; }); }},

    // Carcass grids: row scores and their sum, then column scores and their sum.
    {t::cow_row_score, five_passes, false, [](const Record& r) { return r.prodsys != 3; },
     [](Machine& m, int k, int s) { grid_block(m, k, s, Grid{&Record::Pc}, &Record::Pcflmcc, true); }},
    {t::bull_row_score, five_passes, false, nullptr,
     [](Machine& m, int k, int s) { grid_block(m, k, s, Grid{&Record::Pb}, &Record::Pcflmcb, true); }},
    {t::heifer_row_score, five_passes, false, nullptr,
     [](Machine& m, int k, int s) { grid_block(m, k, s, Grid{&Record::Ph}, &Record::Pcflmch, true); }},
    {t::castrate_row_score, five_passes, false, castrates,
     [](Machine& m, int k, int s) { grid_block(m, k, s, Grid{&Record::Pcs}, &Record::Pcflmcca, true); }},
    {t::carcass_row_score, no_number, false, nullptr,
     [](Machine& m, int k, int) {
         summary(m.r, k, {t::cow_row_score, t::bull_row_score, t::heifer_row_score, t::castrate_row_score},
                 castrates(m.r) ? 0 : t::castrate_row_score);
     }},
    {t::cow_column_score, five_passes, false, [](const Record& r) { return r.prodsys != 3; },
     [](Machine& m, int k, int s) { grid_block(m, k, s, Grid{&Record::Pc}, &Record::Pcfcmcc, false); }},
    {t::bull_column_score, five_passes, false, nullptr,
     [](Machine& m, int k, int s) { grid_block(m, k, s, Grid{&Record::Pb}, &Record::Pcfcmcb, false); }},
    {t::heifer_column_score, five_passes, false, nullptr,
     [](Machine& m, int k, int s) { grid_block(m, k, s, Grid{&Record::Ph}, &Record::Pcfcmch, false); }},
    {t::castrate_column_score, five_passes, false, castrates,
     [](Machine& m, int k, int s) { grid_block(m, k, s, Grid{&Record::Pcs}, &Record::Pcfcmcca, false); }},
    {t::carcass_column_score, no_number, false, nullptr,
     [](Machine& m, int k, int) {
         summary(m.r, k,
                 {t::cow_column_score, t::bull_column_score, t::heifer_column_score, t::castrate_column_score},
                 castrates(m.r) ? 0 : t::castrate_column_score);
     }},

    // Cow losses and culling, with productive life from the same passes.
    {t::cow_losses, five_passes, false, nullptr, [](Machine& m, int, int s) { cow_loss_block(m, s); }},
    {t::calving_difficulty_female, five_passes, false, nullptr,
     [](Machine& m, int k, int s) { threshold_block(m, k, s, calving_dist(m.r, true)); }},
    {t::calving_difficulty_male, five_passes, false, nullptr,
     [](Machine& m, int k, int s) { threshold_block(m, k, s, calving_dist(m.r, false)); }},
    {t::calving_difficulty, one_number, false, nullptr,
     [](Machine& m, int k, int) {
         Record& r = m.r;
         r.trait = k;
         r.ew[k] = r.ew[t::calving_difficulty_male] + r.ew[t::calving_difficulty_female];
         r.ew0[k] = r.ew0[t::calving_difficulty_male] + r.ew0[t::calving_difficulty_female];
     }},
    // the three calf weights
    {t::calf_weight_1, one_number, true, nullptr, [](Machine& m, int, int) { calf_weights(m); }},

    // Residual feed intake, each trait by its option.
    {t::rfi_heifers, five_passes, true, [](const Record& r) { return r.rfi_h == 1; },
     [](Machine& m, int k, int s) {
         rfi_block(m, k, s, {in(&Record::rfis, cat::heifers_first_calving), in(&Record::rfiw, cat::heifers_first_calving)});
     }},
    {t::rfi_fattening, five_passes, true, [](const Record& r) { return r.rfi_fa == 1; },
     [](Machine& m, int k, int s) {
         rfi_block(m, k, s,
                   {in(&Record::rfi, cat::fattened_bulls_slaughtered), in(&Record::rfi, cat::fattened_heifers_slaughtered),
                    in(&Record::rfi, cat::fattened_castrates_slaughtered), of(&Record::rfit), of(&Record::rfitb),
                    of(&Record::rfits)});
     }},
    {t::rfi_extensive_fattening, five_passes, true, [](const Record& r) { return r.rfi_fx == 1; },
     [](Machine& m, int k, int s) {
         rfi_block(m, k, s,
                   {of(&Record::rfisf), of(&Record::rfisc), in(&Record::rfis, cat::fattened_heifers_slaughtered),
                    in(&Record::rfis, cat::fattened_castrates_slaughtered),
                    in(&Record::rfiw, cat::fattened_heifers_slaughtered),
                    in(&Record::rfiw, cat::fattened_castrates_slaughtered)});
     }},
    // the cows' values are kept in the first cow state
    {t::rfi_cows, five_passes, true, [](const Record& r) { return r.rfi_cow == 1; },
     [](Machine& m, int k, int s) {
         rfi_block(m, k, s,
                   {in(&Record::rfis, first_cow), in(&Record::rfis, cat::test_bulls_selected),
                    in(&Record::rfiw, first_cow), in(&Record::rfiw, cat::test_bulls_selected)});
     }},
};

constexpr int n_links = static_cast<int>(std::size(chain));

// The first run number of every link, and after the last the end of the
// machine: the chain begins at the base run's number.
constexpr std::array<int, n_links + 1> link_starts = common::chain_starts(chain, base_run_number);

constexpr int machine_end = link_starts[n_links];
static_assert(machine_end == 133, "the machine ends at run number 133");

} // namespace

void perturbation_machine(Record& r, const Pass& pass)
{
    Machine m{r, pass, {}};
    std::printf("Calculating economic values (This will take some time)\n");
    for (int k = 0; k < NTRAIT; ++k)
        r.ew[k] = r.ew0[k] = r.ew_d[k] = r.ew_m[k] = 0.0f;
    for (int i = 0; i < n_links; ++i) {
        const Link& l = chain[i];
        const int s = link_starts[i];
        if (!l.runs || l.runs(r))
            l.take(m, l.trait, s);
        else if (!l.by_run)
            r.trait = l.trait;
        // past the link's numbers, also where it took no pass
        r.evrun = std::max(r.evrun, s + l.numbers);
    }
}

void model_loop(Record& r, const Pass& pass)
{
    r.trait = 0;
    r.evrun = base_run_number;
    pass(r);
    if (!std::isfinite(r.Tprof))
        stop_profit_not_finite();
    // The profitability ratios overflow single precision on costs beyond all proportion.
    common::require_finite_base("profitab", r.profitab);
    common::require_finite_base("profitabd", r.profitabd);
    perturbation_machine(r, pass);
}

} // namespace kaldu
