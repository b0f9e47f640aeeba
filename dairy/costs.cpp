#include "costs.h"

#include <cmath>
#include <initializer_list>

#include "categories.h"

namespace kalmi {

namespace {

// Whether young-stock category k (1..24) of group g holds animals the options
// allow: fattened bulls, castrates and heifers only where their group fattens them.
bool kept(const Record& r, int g, int k)
{
    switch (k) {
    case cat::fattened_bulls_died: case cat::fattened_bulls_slaughtered: case cat::fattened_bulls_culled:
        return r.pbf[g] != 0;
    case cat::fattened_castrates_died: case cat::fattened_castrates_culled: case cat::fattened_castrates_slaughtered:
        return r.cast[g] != 0;
    case cat::fattened_heifers_died: case cat::fattened_heifers_slaughtered: case cat::fattened_heifers_culled:
        return r.pff[g] != 0;
    default: return true;
    }
}

// Running sum over the cow states of x[k] times its stationary share: each product in double,
// the sum kept in single precision.
float herd_sum(const Record& r, const float* x)
{
    float s = 0.0f;
    for (int k = cat::first_cow_state; k <= r.CC; ++k)
        s = static_cast<float>(s + static_cast<double>(x[k]) * r.l2[cat::matrix_state(k)]);
    return s;
}

// Per-head inputs of the young stock: the calves' daily values, and the
// parameter slots of rearing and fattened animals spread to the categories
// that share them.
void young_stock_inputs(Record& r)
{
    for (int g = 0; g <= r.cb; ++g) {
        const int o = r.CC * g;
        for (int k : {cat::female_calves_sold, cat::male_calves_sold}) {
            r.costvet[o + k] = r.d[o + k] * r.costvetwf[g] / r.agew[g];
            r.straw[o + k] = r.strawwf[g];
            r.dung[o + k] = r.dungwf[g];
            r.fix[o + k] = r.fixwf[g];
        }
        struct Copy {
            int from;
            int to[5];
            int n;
            bool on;
        };
        const Copy copies[] = {
            {cat::heifers_first_calving,
             {cat::pregnant_heifers_sold, cat::breeding_heifers_sold, cat::heifers_not_conceiving,
              cat::heifers_culled_before_mating, cat::rearing_heifers_lost},
             5, true},
            {cat::fattened_heifers_slaughtered,
             {cat::fattened_heifers_culled, cat::fattened_heifers_died}, 2, r.pff[g] == 1},
            {cat::fattened_castrates_slaughtered,
             {cat::fattened_castrates_culled, cat::fattened_castrates_died}, 2, r.cast[g] == 1},
            {cat::fattened_bulls_slaughtered,
             {cat::fattened_bulls_culled, cat::fattened_bulls_died}, 2, r.pbf[g] == 1},
        };
        for (const Copy& c : copies) {
            if (!c.on)
                continue;
            for (int j = 0; j < c.n; ++j) {
                const int a = o + c.to[j], b = o + c.from;
                r.costvet[a] = r.costvet[b];
                r.straw[a] = r.straw[b];
                r.dung[a] = r.dung[b];
                r.fix[a] = r.fix[b];
            }
        }
        r.costvetwm[g] = r.costvetwf[g];
        r.strawwm[g] = r.strawwf[g];
        r.dungwm[g] = r.dungwf[g];
        r.fixwm[g] = r.fixwf[g];

        r.costd[o + cat::rearing_heifers_lost] = r.costdf[g];
        if (r.pff[g] == 1)
            r.costd[o + cat::fattened_heifers_died] = r.costdf[g];
        if (r.pbf[g] == 1)
            r.costd[o + cat::fattened_bulls_died] = r.costdf[g];
        if (r.cast[g] > 0)
            r.costd[o + cat::fattened_castrates_died] = r.costdf[g];
    }
    if (r.cb == 1 && r.utifemcr != 3)
        r.costd[r.CC + cat::rearing_heifers_lost] = 0.0f;
}

// Pure-bred male calves for breeding: kept beyond weaning, their daily values
// are the day-weighted means of the calf's and of INPUT12.TXT's.
void breeding_calves(Record& r)
{
    const float D = r.d[cat::male_calves_breeding], W = r.agew[0];
    if (W >= D)
        r.costvet[cat::male_calves_breeding] = D * r.costvetwf[0] / W;
    r.straw[cat::male_calves_breeding] = r.strawwf[0];
    r.dung[cat::male_calves_breeding] = r.dungwf[0];
    r.fix[cat::male_calves_breeding] = r.fixwf[0];
    if (D > W) {
        r.costvet[cat::male_calves_breeding] = r.costvetwf[0] + r.costvet10;
        r.straw[cat::male_calves_breeding] = (r.strawwf[0] * W + (D - W) * r.straw10) / D;
        r.dung[cat::male_calves_breeding] = (r.dungwf[0] * W + (D - W) * r.dung10) / D;
        r.fix[cat::male_calves_breeding] = (r.fixwf[0] * W + (D - W) * (r.fix10 - r.dottest)) / D;
    }
}

// Categories raised in the herd from a male or a female calf, whose cost
// takes in the calf's pre-weaning cost.
bool male_raised(int k)
{
    using namespace cat;
    return k == fattened_bulls_died || k == fattened_bulls_slaughtered || k == fattened_bulls_culled ||
           k == fattened_castrates_died || k == fattened_castrates_culled || k == fattened_castrates_slaughtered;
}
bool female_raised(int k)
{
    using namespace cat;
    return k == rearing_heifers_lost || k == heifers_culled_before_mating || k == heifers_not_conceiving ||
           k == heifers_first_calving || k == pregnant_heifers_sold || k == fattened_heifers_died ||
           k == fattened_heifers_slaughtered || k == fattened_heifers_culled;
}

// Total cost of the young stock of group g, pre-weaning cost included where
// the animal was raised in the herd.
void young_stock_totals(Record& r, int g)
{
    const int o = r.CC * g;
    for (int k = cat::fattened_bulls_died; k <= cat::last_young_stock; ++k) {
        if (k == cat::unused_11 || k == cat::unused_20 || k == cat::unused_21)
            continue;
        const int e = o + k;
        float c = r.costfix[e] + r.costf[e] + r.costh[e] + r.costvet[e] + r.costo[e];
        if (!kept(r, g, k))
            c = 0.0f;
        else if (male_raised(k))
            c = c + r.costwm[g];
        else if (female_raised(k))
            c = c + r.costwf[g];
        else if (k == cat::breeding_heifers_sold && r.age[e] > r.agew[g])
            c = c + r.costwf[g];
        r.cost[e] = c;
    }
}

// Calves dead before weaning (category 3) of group g: each component is half
// the mean pre-weaning value of the calves that die, weighted as they die.
void dead_calves(Record& r, int g)
{
    const int o = r.CC * g;
    const float w = r.agew[g], mx = r.mxmc[g], mt = r.mtest[g];
    const float a9 = r.age[o + cat::male_calves_sold], a10 = r.age[o + cat::male_calves_breeding];
    // With no calf dying before weaning the mean is 0/0: the components are 0.
    const bool none = r.l1[o + cat::calves_dead_weaning] == 0.0f;
    auto mean = [&](const float* X, float Xm, float Xf) {
        if (none)
            return 0.0f;
        return (((1.0f - mx - mt) * Xm + X[o + cat::male_calves_sold] * mx * a9 / w +
                 X[o + cat::male_calves_breeding] * mt * a10 / w) *
                    r.Nmc48a[g] * r.dcw[g] +
                Xf * r.losfw[g]) /
               (2.0f * r.l1[o + cat::calves_dead_weaning]);
    };
    const float f = mean(r.costf, r.costfwm[g], r.costfwf[g]);
    const float h = mean(r.costh, r.costhwm[g], r.costhwf[g]);
    const float x = mean(r.costfix, r.costfixwm[g], r.costfixwf[g]);
    const float v = mean(r.costvet, r.costvetwm[g], r.costvetwf[g]);
    const int e = o + cat::calves_dead_weaning;
    r.costf[e] = f;
    r.costh[e] = h;
    r.costfix[e] = x;
    r.costvet[e] = v;
    r.costo[e] = r.costdcf[g];
    r.cost[e] = r.costo[e] + r.costf[e] + r.costh[e] + r.costfix[e] + r.costvet[e];
}

// Inseminations, veterinary, extra-milk and other cost of the cow states.
void cow_other_costs(Record& r, float dairy, float beef)
{
    const int LL = r.LL;
    for (int c = 0; c < LL; ++c)
        r.ninr[c] = 0.0f;
    for (int c = 0; c <= LL - 2; ++c) {
        float s = 0.0f;
        for (int n = 1; n <= r.inmax; ++n)
            s = s + static_cast<float>(n) * r.cpin[c][n - 1] / r.cp[c];
        r.ninr[c] = s;
    }
    // The cows that conceive take the mean number, those culled open every
    // insemination; the last cycle has no mating.
    for (int c = 0; c <= LL - 2; ++c) {
        r.nin[cat::cow_state(c, cat::fate::pregnant)] = r.ninr[c];
        r.nin[cat::cow_state(c, cat::fate::culled)] = r.ninr[c];
        r.nin[cat::cow_state(c, cat::fate::lost)] = r.ninr[c];
        r.nin[cat::cow_state(c, cat::fate::culled_open)] = static_cast<float>(r.inmax);
    }
    for (int k = cat::first_cow_state; k <= r.CC; ++k) {
        const int c = cat::cow_cycle(k);
        r.costi[k] = r.nin[k] * (dairy * (1.0f - r.pcross[c]) + r.pcross[c] * beef);
        r.dmilksum[k] = r.milksum[k] - r.zzmilksum[k];
    }
    // Veterinary cost per lactation, shared out over the state's days; the
    // extra milk against the base run is a cost, less milk a credit. The last
    // cycle's states carry them as well, its lactation being the whole cycle.
    for (int c = 0; c < LL; ++c) {
        const bool last = c == LL - 1;
        const float lact = last ? r.dayslac[c] : r.ci[c] - r.dd;
        for (int m = 1; m <= (last ? 4 : 6); ++m) {
            const int k = cat::cow_state(c, m);
            if (m == cat::fate::kept_open) {
                r.costvet[k] = r.costmilkv[k] = r.costo[k] = 0.0f;
                continue;
            }
            r.costvet[k] = r.costv[cat::cow_template] * r.d[k] / lact;
            r.costmilkv[k] = r.dmilksum[k] * r.varmilk;
            r.costo[k] = r.costmilkv[k] + r.costd[k] + r.costi[k];
        }
    }
}

// Cost of difficult calving per cow and cycle, every class counting.
void calving_difficulty(Record& r)
{
    for (int n = 0; n < r.DD; ++n)
        for (int g = 0; g <= r.cb; ++g)
            for (int c = 0; c < r.LL; ++c)
                r.dysavs[n][g][c] = 0.5f * (r.dysff[n][g][c] + r.dysmm[n][g][c]);
    r.costdys = 0.0f;
    for (int n = 0; n < r.DD; ++n) {
        float s = 0.0f;
        for (int c = 0; c < r.LL; ++c)
            s = static_cast<float>(
                s + r.l3[c] * (r.cal[1][c] * r.dysavs[n][1][c] + r.dysavs[n][0][c] * r.cal[0][c]));
        r.dysavh[n] = s;
        r.costdys = r.costdys + r.dysavh[n] * (r.vetdys[n] + r.labdys[n] * r.costlab);
    }
}

} // namespace

void costs(Record& r)
{
    const int CC = r.CC;
    const float dairy = r.nr * r.praird + r.praid;
    const float beef = r.nr * r.prairb + r.praib;

    young_stock_inputs(r);
    breeding_calves(r);

    // Cows share the template slot; every lost cow has the disposal cost of cycle 1's.
    for (int k = cat::first_cow_state; k <= CC; ++k) {
        r.fix[k] = r.fix[cat::cow_template];
        r.straw[k] = r.straw[cat::cow_template];
        r.dung[k] = r.dung[cat::cow_template];
    }
    for (int c = 1; c < r.LL; ++c)
        r.costd[cat::cow_state(c, cat::fate::lost)] = r.costd[cat::cow_state(0, cat::fate::lost)];

    // Housing (dung credited) and fixed cost of the young stock, and of a calf to weaning.
    for (int g = 0; g <= r.cb; ++g) {
        const int o = CC * g;
        for (int k = cat::first_young_stock; k <= cat::last_young_stock; ++k) {
            if (!kept(r, g, k))
                continue;
            const int e = o + k;
            r.costh[e] = r.d[e] * (r.straw[e] * r.prst - r.dung[e] * r.prdg);
            r.costfix[e] = r.d[e] * r.fix[e];
        }
        r.costhwm[g] = r.agew[g] * (r.strawwm[g] * r.prst - r.dungwm[g] * r.prdg);
        r.costfixwm[g] = r.agew[g] * r.fixwm[g];
        r.costhwf[g] = r.agew[g] * (r.strawwf[g] * r.prst - r.dungwf[g] * r.prdg);
        r.costfixwf[g] = r.agew[g] * r.fixwf[g];
    }

    // Inseminations of the pure-bred heifers.
    for (int k = 1; k <= CC; ++k)
        r.nin[k] = r.costi[k] = 0.0f;
    {
        float s = 0.0f;
        for (int n = 1; n <= r.inmaxh; ++n)
            s = s + static_cast<float>(n) * r.conh[n - 1] / r.tconh;
        r.nin[cat::heifers_first_calving] = s;
    }
    r.nin[cat::pregnant_heifers_sold] = r.nin[cat::heifers_first_calving];
    r.nin[cat::heifers_not_conceiving] = static_cast<float>(r.inmaxh);
    if (r.utifemp == 4)
        r.costi[cat::heifers_not_conceiving] =
            beef * r.pcrossh + r.nin[cat::heifers_not_conceiving] * dairy * (1.0f - r.pcrossh);
    else
        r.costi[cat::heifers_not_conceiving] = r.nin[cat::heifers_not_conceiving] * dairy;
    r.costi[cat::heifers_first_calving] = dairy * r.nin[cat::heifers_first_calving];
    r.costi[cat::pregnant_heifers_sold] = dairy * r.nin[cat::pregnant_heifers_sold];

    // Pre-weaning cost of a male and a female calf.
    for (int g = 0; g <= r.cb; ++g) {
        r.costwm[g] = r.costfixwm[g] + r.costfwm[g] + r.costhwm[g] + r.costvetwm[g];
        r.costwf[g] = r.costfixwf[g] + r.costfwf[g] + r.costhwf[g] + r.costvetwf[g];
    }

    // Other cost of the young stock; inseminations are charged to the pure-bred group.
    for (int g = 0; g <= r.cb; ++g) {
        const int o = CC * g;
        for (int k = cat::first_young_stock; k <= cat::last_young_stock; ++k) {
            if (!kept(r, g, k))
                continue;
            r.costo[o + k] = g == 0 ? r.costd[k] + r.costi[k] : r.costd[o + k];
        }
    }

    for (int k = 0; k <= r.CT; ++k)
        r.cost[k] = 0.0f;
    for (int g = 0; g <= r.cb; ++g)
        young_stock_totals(r, g);
    // Cross-bred females not reared as breeding heifers cost nothing as such.
    if (r.cb == 1 && r.utifemcr != 3)
        for (int k : {cat::rearing_heifers_lost, cat::heifers_culled_before_mating, cat::heifers_not_conceiving,
                      cat::unused_20, cat::unused_21, cat::heifers_first_calving, cat::breeding_heifers_sold,
                      cat::pregnant_heifers_sold})
            r.cost[CC + k] = 0.0f;
    for (int g = 0; g <= r.cb; ++g)
        dead_calves(r, g);

    cow_other_costs(r, dairy, beef);
    for (int k = cat::first_cow_state; k <= CC; ++k) {
        r.costfix[k] = r.d[k] * r.fix[k];
        r.costh[k] = r.d[k] * (r.straw[k] * r.prst - r.dung[k] * r.prdg);
        r.cost[k] = r.costfix[k] + r.costf[k] + r.costh[k] + r.costvet[k] + r.costo[k];
    }

    // Breeding heifers sold at weaning cost what a female calf costs to weaning.
    for (int g = 0; g <= r.cb; ++g) {
        const int e = CC * g + 23;
        if (static_cast<double>(std::fabs(r.age[e] - r.agew[g])) < 1e-6) {
            r.costf[e] = r.costfwf[g];
            r.costh[e] = r.costhwf[g];
            r.costfix[e] = r.costfixwf[g];
            r.costvet[e] = r.costvetwf[g];
            r.cost[e] = r.costvetwf[g] + r.costfwf[g] + r.costhwf[g] + r.costfixwf[g];
        }
    }

    // Per cow and year.
    const float year = 365.0f / r.ciav;
    r.costvetc = herd_sum(r, r.costvet) * year;
    r.costhc = herd_sum(r, r.costh) * year;
    r.costoc = herd_sum(r, r.costo) * year;
    r.costfixc = herd_sum(r, r.costfix) * year;
    r.costfc = herd_sum(r, r.costf) * year;
    r.costc = herd_sum(r, r.cost) * year;

    calving_difficulty(r);

    mastitis(r);
    claw_disorders(r);
}

} // namespace kalmi
