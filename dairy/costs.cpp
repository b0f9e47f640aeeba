#include "costs.h"

#include <cmath>

namespace kalmi {

namespace {

// Whether young-stock category k (1..24) of group g holds animals the options
// allow: fattened bulls, castrates and heifers only where their group fattens them.
bool kept(const Record& r, int g, int k)
{
    switch (k) {
    case 4: case 14: case 15: return r.pbf[g] != 0;
    case 5: case 16: case 17: return r.cast[g] != 0;
    case 6: case 12: case 13: return r.pff[g] != 0;
    default: return true;
    }
}

// Running sum over the cow states of x[k] * l2[k-24]: each product in double,
// the sum kept in single precision.
float herd_sum(const Record& r, const float* x)
{
    float s = 0.0f;
    for (int k = 25; k <= r.CC; ++k)
        s = static_cast<float>(s + static_cast<double>(x[k]) * r.l2[k - 24]);
    return s;
}

// Per-head inputs of the young stock: the calves' daily values, and the
// parameter slots of rearing and fattened animals spread to the categories
// that share them.
void young_stock_inputs(Record& r)
{
    for (int g = 0; g <= r.cb; ++g) {
        const int o = r.CC * g;
        for (int k : {8, 9}) {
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
            {22, {24, 23, 19, 18, 7}, 5, true},
            {12, {13, 6}, 2, r.pff[g] == 1},
            {17, {16, 5}, 2, r.cast[g] == 1},
            {14, {15, 4}, 2, r.pbf[g] == 1},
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

        r.costd[o + 7] = r.costdf[g];
        if (r.pff[g] == 1)
            r.costd[o + 6] = r.costdf[g];
        if (r.pbf[g] == 1)
            r.costd[o + 4] = r.costdf[g];
        if (r.cast[g] > 0)
            r.costd[o + 5] = r.costdf[g];
    }
    if (r.cb == 1 && r.utifemcr != 3)
        r.costd[r.CC + 7] = 0.0f;
}

// Pure-bred male calves for breeding: kept beyond weaning, their daily values
// are the day-weighted means of the calf's and of INPUT12.TXT's.
void breeding_calves(Record& r)
{
    const float D = r.d[10], W = r.agew[0];
    if (W >= D)
        r.costvet[10] = D * r.costvetwf[0] / W;
    r.straw[10] = r.strawwf[0];
    r.dung[10] = r.dungwf[0];
    r.fix[10] = r.fixwf[0];
    if (D > W) {
        r.costvet[10] = r.costvetwf[0] + r.costvet10;
        r.straw[10] = (r.strawwf[0] * W + (D - W) * r.straw10) / D;
        r.dung[10] = (r.dungwf[0] * W + (D - W) * r.dung10) / D;
        r.fix[10] = (r.fixwf[0] * W + (D - W) * (r.fix10 - r.dottest)) / D;
    }
}

// Total cost of the young stock of group g, pre-weaning cost included where
// the animal was raised in the herd.
void young_stock_totals(Record& r, int g)
{
    const int o = r.CC * g;
    for (int k = 4; k <= 24; ++k) {
        if (k == 11 || k == 20 || k == 21)
            continue;
        const int e = o + k;
        float c = r.costfix[e] + r.costf[e] + r.costh[e] + r.costvet[e] + r.costo[e];
        if (!kept(r, g, k))
            c = 0.0f;
        else if (k == 4 || k == 14 || k == 15 || k == 5 || k == 16 || k == 17)
            c = c + r.costwm[g];
        else if (k == 7 || k == 18 || k == 19 || k == 22 || k == 24 || k == 6 || k == 12 || k == 13)
            c = c + r.costwf[g];
        else if (k == 23 && r.age[e] > r.agew[g])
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
    const float a9 = r.age[o + 9], a10 = r.age[o + 10];
    // With no calf dying before weaning the mean is 0/0: the components are 0.
    const bool none = r.l1[o + 3] == 0.0f;
    auto mean = [&](const float* X, float Xm, float Xf) {
        if (none)
            return 0.0f;
        return (((1.0f - mx - mt) * Xm + X[o + 9] * mx * a9 / w + X[o + 10] * mt * a10 / w) * r.Nmc48a[g] * r.dcw[g] +
                Xf * r.losfw[g]) /
               (2.0f * r.l1[o + 3]);
    };
    const float f = mean(r.costf, r.costfwm[g], r.costfwf[g]);
    const float h = mean(r.costh, r.costhwm[g], r.costhwf[g]);
    const float x = mean(r.costfix, r.costfixwm[g], r.costfixwf[g]);
    const float v = mean(r.costvet, r.costvetwm[g], r.costvetwf[g]);
    r.costf[o + 3] = f;
    r.costh[o + 3] = h;
    r.costfix[o + 3] = x;
    r.costvet[o + 3] = v;
    r.costo[o + 3] = r.costdcf[g];
    r.cost[o + 3] = r.costo[o + 3] + r.costf[o + 3] + r.costh[o + 3] + r.costfix[o + 3] + r.costvet[o + 3];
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
    for (int i = 1; i <= LL - 1; ++i) {
        r.nin[6 * i + 24] = r.ninr[i - 1];
        r.nin[6 * i + 21] = r.ninr[i - 1];
        r.nin[6 * i + 19] = r.ninr[i - 1];
        r.nin[6 * i + 22] = static_cast<float>(r.inmax);
    }
    for (int k = 25; k <= r.CC; ++k) {
        const int c = (k - 25) / 6;
        r.costi[k] = r.nin[k] * (dairy * (1.0f - r.pcross[c]) + r.pcross[c] * beef);
        r.dmilksum[k] = r.milksum[k] - r.zzmilksum[k];
    }
    // Veterinary cost per lactation, shared out over the state's days; the
    // extra milk against the base run is a cost, less milk a credit. The last
    // cycle's states carry them as well, its lactation being the whole cycle.
    for (int i = 1; i <= LL; ++i) {
        const int c = i - 1;
        const float lact = i < LL ? r.ci[c] - r.dd : r.dayslac[c];
        for (int m = 1; m <= (i < LL ? 6 : 4); ++m) {
            const int k = 6 * i + 18 + m;
            if (m == 5) {
                r.costvet[k] = r.costmilkv[k] = r.costo[k] = 0.0f;
                continue;
            }
            r.costvet[k] = r.costv[30] * r.d[k] / lact;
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

void costs(Run& run)
{
    Record& r = run.r;
    const int CC = r.CC;
    const float dairy = r.nr * r.praird + r.praid;
    const float beef = r.nr * r.prairb + r.praib;

    young_stock_inputs(r);
    breeding_calves(r);

    // Cows share the template of slot 30; every lost cow has the disposal cost of cycle 1's.
    for (int k = 25; k <= CC; ++k) {
        r.fix[k] = r.fix[30];
        r.straw[k] = r.straw[30];
        r.dung[k] = r.dung[30];
    }
    for (int i = 2; i <= r.LL; ++i)
        r.costd[6 * i + 19] = r.costd[25];

    // Housing (dung credited) and fixed cost of the young stock, and of a calf to weaning.
    for (int g = 0; g <= r.cb; ++g) {
        const int o = CC * g;
        for (int k = 1; k <= 24; ++k) {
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
        r.nin[22] = s;
    }
    r.nin[24] = r.nin[22];
    r.nin[19] = static_cast<float>(r.inmaxh);
    if (r.utifemp == 4)
        r.costi[19] = beef * r.pcrossh + r.nin[19] * dairy * (1.0f - r.pcrossh);
    else
        r.costi[19] = r.nin[19] * dairy;
    r.costi[22] = dairy * r.nin[22];
    r.costi[24] = dairy * r.nin[24];

    // Pre-weaning cost of a male and a female calf.
    for (int g = 0; g <= r.cb; ++g) {
        r.costwm[g] = r.costfixwm[g] + r.costfwm[g] + r.costhwm[g] + r.costvetwm[g];
        r.costwf[g] = r.costfixwf[g] + r.costfwf[g] + r.costhwf[g] + r.costvetwf[g];
    }

    // Other cost of the young stock; inseminations are charged to the pure-bred group.
    for (int g = 0; g <= r.cb; ++g) {
        const int o = CC * g;
        for (int k = 1; k <= 24; ++k) {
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
        for (int k : {7, 18, 19, 20, 21, 22, 23, 24})
            r.cost[CC + k] = 0.0f;
    for (int g = 0; g <= r.cb; ++g)
        dead_calves(r, g);

    cow_other_costs(r, dairy, beef);
    for (int k = 25; k <= CC; ++k) {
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

    mastitis(run);
    claw_disorders(run);
}

} // namespace kalmi
