// Milk price by the payment scheme, and the milk lost and the losses caused
// by clinical mastitis and by claw disorders.
#include <cmath>

#include "../common/reuse.h"
#include "../common/textio.h"
#include "costs.h"
#include "messages.h"
#include "nutrition.h"

namespace kalmi {

// The payment of one class computed afresh.
static float linregm_fresh(float mu, float sigma, float lo, float hi, float b0, float b1, float x0)
{
    if (hi > mu + 4.0f * sigma)
        hi = mu + 4.0f * sigma;
    if (mu - 4.0f * sigma > lo)
        lo = mu - 4.0f * sigma;
    const double PL = common::normdis((lo - mu) / sigma);
    const double PH = common::normdis((hi - mu) / sigma);
    double S = 0.0;
    if (static_cast<double>(std::fabs(b1)) > 1e-6) {
        const double h = (hi - lo) / 500.0f;
        const double dlo = lo, dmu = mu, dsig = sigma, off = lo - x0;
        for (int s = 1; s <= 500; ++s) {
            const double p = common::normdis((dlo + s * h - dmu) / dsig) - common::normdis((dlo + (s - 1) * h - dmu) / dsig);
            S += static_cast<double>(b1) * p * ((2 * s - 1) * h / 2 + off);
        }
    }
    if (static_cast<double>(std::fabs(b0)) > 1e-6)
        S += static_cast<double>(b0) * (PH - PL);
    return static_cast<float>(S);
}

// A payment asked for again with the same values, bit for bit, is the kept one.
float linregm(float mu, float sigma, float lo, float hi, float b0, float b1, float x0)
{
    static common::Reused<std::array<std::uint32_t, 7>, float> kept;
    return kept(common::key_of(mu, sigma, lo, hi, b0, b1, x0),
                [&] { return linregm_fresh(mu, sigma, lo, hi, b0, b1, x0); });
}

namespace {

// One milk component paid by classes: classes 0..n between the thresholds,
// the first from `first`, the last up to `last`. Each class's payment is
// stored and added to the milk price.
void component(float& prmilk, float mean, float sd, int n, const float* th, const float (*coef)[NTHR],
               float* pay, float first, float last)
{
    for (int i = 0; i <= n; ++i) {
        const float lo = i == 0 ? first : th[i - 1];
        const float hi = i == n ? last : th[i];
        pay[i] = linregm(mean, sd, lo, hi, coef[0][i], coef[1][i], coef[2][i]);
        prmilk = prmilk + pay[i];
    }
}

// Shares of the milk in the somatic-cell classes of a normal cell score.
void scc_shares(Record& r)
{
    const int n = r.nSCC;
    if (n < 1)
        return;
    if (n == 1) { // one class holds all the milk
        r.pSCC[0] = 1.0f;
        return;
    }
    for (int i = 0; i <= n - 2; ++i)
        r.Phiscc[i] = common::normdis((r.tSCS[i] - r.mSCS) / r.sigmaSCS);
    r.pSCC[0] = static_cast<float>(r.Phiscc[0]);
    for (int i = 1; i <= n - 2; ++i)
        r.pSCC[i] = static_cast<float>(r.Phiscc[i] - r.Phiscc[i - 1]);
    r.pSCC[n - 1] = static_cast<float>(1 - r.Phiscc[n - 2]);
}

// Which daily-table row serves cow state k: the first lactation, the second, or a later one.
int table_row(int k)
{
    const int cycle = (k - 25) / 6 + 1;
    return cycle < 3 ? cycle - 1 : 2;
}

// Whether the weighted day sum of a lactation of L days in milk with conception
// on day s reads only positions of a daily table (a NaN or a far too long
// lactation does not).
bool within_table(float s, float L)
{
    if (!(std::fabs(s) < 1e6f && std::fabs(L) < 1e6f))
        return false;
    const int last = lactation_last_position(s, L);
    return last >= 0 && last < DL;
}

// Milk lost per cow state: the lactation day sum weighted by the daily table.
// A lactation longer than the table stops the run.
void milk_lost(Record& r, const float (*table)[DL], int nfile, float* lost)
{
    for (int k = 25; k <= r.CC; ++k) {
        if ((k - 24) % 6 == 5) // kept open: never holds cows
            continue;
        const float s = r.sp[k], L = r.dl[k];
        if (!within_table(s, L))
            nonsense_table_days(nfile, (k - 25) / 6 + 1, L, s);
        lost[k] = lactation_daysum(lactation_curve(r, k), s, L, table[table_row(k)], DL);
    }
}

// Milk lost per cow and year from the losses per cow state.
float per_year(const Record& r, const float* lost)
{
    float s = 0.0f;
    for (int k = 25; k <= r.CC; ++k)
        s = static_cast<float>(s + r.l2[k - 24] * (365.0f * lost[k]));
    return s / r.ciav;
}

} // namespace

void milk_price(Run& run)
{
    Record& r = run.r;
    const int scheme = r.milkprice;
    r.prmilk = r.prmilkb;
    r.prscc = r.prmilkfp = 0.0f;
    for (int i = 0; i < NTHR; ++i)
        r.prmilkf[i] = r.prmilkp[i] = r.prmilka30[i] = r.prmilkRCT[i] = 0.0f;
    const bool scc = scheme == 2 || scheme == 4 || scheme == 5;
    const bool parts = scheme == 3 || scheme == 4 || scheme == 5;
    if (scc)
        scc_shares(r);
    if (scheme == 2 || scheme == 4) {
        float s = 0.0f;
        for (int i = 0; i < r.nSCC; ++i)
            s = s + r.pSCC[i] * r.prSCC[i];
        r.prscc = s;
        r.prmilk = r.prmilk + r.prscc;
    }
    if (parts) {
        if (r.nfat >= 0)
            component(r.prmilk, r.fat, r.sigmafat, r.nfat, r.thfat, r.rf, r.prmilkf, 0.0f, 100.0f);
        if (r.nprot >= 0)
            component(r.prmilk, r.prot, r.sigmaprot, r.nprot, r.thprot, r.rp, r.prmilkp, 0.0f, 100.0f);
        if (r.ind_a30 == 1 && r.na30 >= 0)
            component(r.prmilk, r.a30, r.sigmaa30, r.na30, r.tha30, r.ra30, r.prmilka30, 0.0f, 100.0f);
        if (r.ind_RCT == 1 && r.nRCT >= 0)
            component(r.prmilk, r.RCT, r.sigmaRCT, r.nRCT, r.thRCT, r.rRCT, r.prmilkRCT, 2.0f, 60.0f);
    }
    if (scheme == 5) {
        // Every cell class pays its own term plus its factor times the composition price.
        r.prmilkfp = r.prmilk;
        float s = 0.0f;
        for (int i = 0; i < r.nSCC; ++i)
            s = s + r.pSCC[i] * (r.prSCC[i] + r.facSCC[i] * r.prmilkfp);
        r.prmilk = s;
    }
}

void mastitis(Run& run)
{
    Record& r = run.r;
    if (r.mast_inc != 1)
        return;
    milk_lost(r, r.dmi, 30, r.discow);
    r.dismilk = per_year(r, r.discow);
    r.lossmilk = r.prmilk * r.dismilk;
    float y = 0.0f;
    for (int c = 0; c < r.LL; ++c)
        y = static_cast<float>(y + r.l3[c] * r.ircmy[c]);
    r.ymi = y;
    r.costvetm = (r.labvet * r.pricevet + r.costdrug) * r.ymi;
    r.costlabm = r.labherd * r.priceherd * r.ymi;
    // Dry-offs per cow and day, from the pregnant state of every cycle but the last.
    float dry = 0.0f;
    for (int c = 0; c <= r.LL - 2; ++c)
        dry = static_cast<float>(dry + r.l2[6 * c + 6] / r.ci[c]);
    r.pydry = dry * (r.pdry * 365.0f);
    r.costom = 4.0f * r.pricedry * r.pydry + r.costmach * r.ymi;
    r.losstotal = r.lossmilk + r.costvetm + r.costlabm + r.costom;
}

void claw_disorders(Run& run)
{
    Record& r = run.r;
    if (r.claw_inc != 1)
        return;
    milk_lost(r, r.dcdi, 38, r.discd);
    r.dismcd = per_year(r, r.discd);
    r.lossmcd = r.prmilk * r.dismcd;
    float ya = 0.0f, yn = 0.0f;
    for (int c = 0; c < r.LL; ++c) {
        ya = static_cast<float>(ya + r.l3[c] * (r.pacd[c] * r.ircdy[c]));
        yn = static_cast<float>(yn + r.l3[c] * ((1.0f - r.pacd[c]) * r.ircdy[c]));
    }
    r.yacdi = ya;
    r.ynacdi = yn;
    r.ycdi = r.yacdi + r.ynacdi;
    r.costvetcd = (r.labvetcd * r.prvetcd + r.costacd) * r.yacdi;
    r.costhcd = (r.labherdcd * r.prherdcd + r.costnacd) * r.ynacdi;
    r.losstcd = r.lossmcd + r.costvetcd + r.costhcd;
}

} // namespace kalmi
