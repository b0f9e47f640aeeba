// The milk price by the payment scheme: a base price, the payments by classes
// of the milk components, and the price terms and factors of the classes of
// somatic cell count, each where the scheme pays on it.
#include "milk_price.h"

#include <cmath>
#include <iterator>

#include "../common/reuse.h"
#include "../common/perturb.h"
#include "../common/textio.h"

namespace kalmi {

namespace {

// The parts each scheme pays on; row 0 stands for any value outside the schemes.
constexpr PaymentScheme schemes[] = {
    //  base   SCC classes  SCC terms  components  SCC factors
    {false, false, false, false, false}, // no scheme
    {true, false, false, false, false},  // 1: base price only
    {false, true, true, false, false},   // 2: SCC price terms
    {true, false, false, true, false},   // 3: base price and the components
    {false, true, true, true, false},    // 4: SCC price terms and the components
    {true, true, false, true, true},     // 5: base price and the components, then SCC factors and terms
};

} // namespace

const PaymentScheme& payment_scheme(int milkprice)
{
    return milkprice >= 1 && milkprice < static_cast<int>(std::size(schemes)) ? schemes[milkprice] : schemes[0];
}

// The payment of one class computed afresh.
static float linregm_fresh(float mu, float sigma, float lo, float hi, float b0, float b1, float x0)
{
    if (hi > mu + 4.0f * sigma)
        hi = mu + 4.0f * sigma;
    if (mu - 4.0f * sigma > lo)
        lo = mu - 4.0f * sigma;
    // A class wholly outside the window holds no milk and pays nothing; the
    // sums below would give it minus the payment between the two bounds.
    if (lo >= hi)
        return 0.0f;
    const double PL = common::normdis((lo - mu) / sigma);
    const double PH = common::normdis((hi - mu) / sigma);
    double S = 0.0;
    if (b1 != 0.0f) {
        const double h = (hi - lo) / 500.0f;
        const double dlo = lo, dmu = mu, dsig = sigma, off = lo - x0;
        for (int s = 1; s <= 500; ++s) {
            const double p = common::normdis((dlo + s * h - dmu) / dsig) - common::normdis((dlo + (s - 1) * h - dmu) / dsig);
            S += static_cast<double>(b1) * p * ((2 * s - 1) * h / 2 + off);
        }
    }
    if (b0 != 0.0f)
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

} // namespace

void milk_price(Record& r)
{
    const PaymentScheme& scheme = payment_scheme(r.milkprice);
    r.prmilk = r.prmilkb;
    r.prscc = r.prmilkfp = 0.0f;
    for (int i = 0; i < NTHR; ++i)
        r.prmilkf[i] = r.prmilkp[i] = r.prmilka30[i] = r.prmilkRCT[i] = 0.0f;
    if (scheme.scc_classes)
        scc_shares(r);
    if (scheme.scc_terms) {
        float s = 0.0f;
        for (int i = 0; i < r.nSCC; ++i)
            s = s + r.pSCC[i] * r.prSCC[i];
        r.prscc = s;
        r.prmilk = r.prmilk + r.prscc;
    }
    if (scheme.components) {
        if (r.nfat >= 0)
            component(r.prmilk, r.fat, r.sigmafat, r.nfat, r.thfat, r.rf, r.prmilkf, 0.0f, 100.0f);
        if (r.nprot >= 0)
            component(r.prmilk, r.prot, r.sigmaprot, r.nprot, r.thprot, r.rp, r.prmilkp, 0.0f, 100.0f);
        if (r.ind_a30 == 1 && r.na30 >= 0)
            component(r.prmilk, r.a30, r.sigmaa30, r.na30, r.tha30, r.ra30, r.prmilka30, 0.0f, 100.0f);
        if (r.ind_RCT == 1 && r.nRCT >= 0)
            component(r.prmilk, r.RCT, r.sigmaRCT, r.nRCT, r.thRCT, r.rRCT, r.prmilkRCT, 2.0f, 60.0f);
    }
    if (scheme.scc_factors) {
        // Every cell class pays its own term plus its factor times the composition price.
        r.prmilkfp = r.prmilk;
        float s = 0.0f;
        for (int i = 0; i < r.nSCC; ++i)
            s = s + r.pSCC[i] * (r.prSCC[i] + r.facSCC[i] * r.prmilkfp);
        r.prmilk = s;
    }
}

} // namespace kalmi
