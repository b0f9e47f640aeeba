// Milk price of the five payment schemes against closed forms and direct sums.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

#include "common/textio.h"
#include "dairy/costs.h"
#include "dairy/milk_price.h"
#include "dairy/options.h"
#include "dairy/revenues.h"
#include "dairy/run.h"
#include "testutil.h"

using namespace kalmi;

namespace {

double Phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }
double phi(double z) { return std::exp(-0.5 * z * z) / std::sqrt(2.0 * std::numbers::pi); }

// Closed form of the expected payment of class [lo, hi] (already clipped):
// b0 P + b1 E[(x - x0); lo < x < hi] for a normal x.
double payment(double mu, double sd, double lo, double hi, double b0, double b1, double x0)
{
    const double zl = (lo - mu) / sd, zh = (hi - mu) / sd;
    const double mass = Phi(zh) - Phi(zl);
    return b0 * mass + b1 * ((mu - x0) * mass + sd * (phi(zl) - phi(zh)));
}

// The class clipped to mu -/+ 4 sd, as the payment rule does; a class wholly
// outside holds no milk.
double clipped(double mu, double sd, double lo, double hi, double b0, double b1, double x0)
{
    lo = std::max(lo, mu - 4 * sd);
    hi = std::min(hi, mu + 4 * sd);
    return lo < hi ? payment(mu, sd, lo, hi, b0, b1, x0) : 0.0;
}

} // namespace

TEST(DairyMilkPayment, LinregmAgainstTheClosedForm)
{
    struct Case {
        float mu, sd, lo, hi, b0, b1, x0;
        const char* what;
    };
    const Case cases[] = {
        {4, 0.5f, 0, 100, 0.3f, 0, 0, "one class, intercept only: b0 (Phi(4) - Phi(-4))"},
        {4, 0.5f, 0, 100, 0.3f, 0.05f, 4, "one class with a slope about the mean: symmetric, no slope term"},
        {4, 0.5f, 0, 100, 0.3f, 0.05f, 3.5f, "slope about 3.5: b1 times 0.5 more"},
        {4, 0.5f, 3.8f, 4.3f, 0.2f, 0.1f, 4.0f, "an inner class"},
        {3.4f, 0.2f, 3.5f, 100, 0, 0.4f, 3.5f, "intercept 0: slope term alone"},
        {20, 5, 2, 15, 0.01f, -0.002f, 20, "first RCT class from 2"},
    };
    for (const Case& c : cases) {
        const double expect = clipped(c.mu, c.sd, c.lo, c.hi, c.b0, c.b1, c.x0);
        EXPECT_NEAR(linregm(c.mu, c.sd, c.lo, c.hi, c.b0, c.b1, c.x0), expect, 2e-6 + 1e-5 * std::fabs(expect))
            << c.what;
    }
    EXPECT_NEAR(linregm(4, 0.5f, 0, 100, 0.3f, 0, 0), 0.3 * (Phi(4) - Phi(-4)), 1e-7);
}

// A class that no milk reaches, wholly above or below mean -/+ 4 SD (here 2 to
// 6) or of no width there, pays exactly nothing, with a slope or without.
TEST(DairyMilkPayment, ClassOutsideTheWindowPaysNothing)
{
    const float bounds[][2] = {{7, 100}, {6.5f, 6.6f}, {0, 1.9f}, {1, 1.5f}, {6, 100}, {0, 2}};
    for (const auto& b : bounds) {
        SCOPED_TRACE(testing::Message() << "class " << b[0] << " to " << b[1]);
        EXPECT_EQ(linregm(4, 0.5f, b[0], b[1], 0.3f, 0, 0), 0.0f);
        EXPECT_EQ(linregm(4, 0.5f, b[0], b[1], 0.3f, 0.05f, 4), 0.0f);
        EXPECT_EQ(linregm(4, 0.5f, b[0], b[1], -0.02f, 0.06f, 3.2f), 0.0f);
    }
}

namespace {

std::unique_ptr<Run> payment_record(int scheme)
{
    auto run = std::make_unique<Run>();
    Record& r = run->r;
    init_record(r);
    r.milkprice = scheme;
    const PaymentScheme& s = payment_scheme(scheme);
    r.prmilkb = s.base_price ? 0.32f : 0.0f;
    r.fat = 4.1f, r.sigmafat = 0.4f;
    r.prot = 3.4f, r.sigmaprot = 0.25f;
    r.nfat = 2, r.thfat[0] = 3.8f, r.thfat[1] = 4.4f;
    const float rf[3][3] = {{0.0f, 0.01f, 0.02f}, {0.02f, 0.03f, 0.0f}, {3.8f, 4.0f, 4.4f}};
    r.nprot = 0;
    const float rp[3] = {0.05f, 0.04f, 3.4f};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            r.rf[i][k] = rf[i][k];
    for (int i = 0; i < 3; ++i)
        r.rp[i][0] = rp[i];
    r.ind_a30 = 1, r.a30 = 30.0f, r.sigmaa30 = 6.0f, r.na30 = 1, r.tha30[0] = 25.0f;
    r.ra30[0][0] = -0.01f, r.ra30[0][1] = 0.005f, r.ra30[1][1] = 0.0002f, r.ra30[2][1] = 25.0f;
    r.ind_RCT = 1, r.RCT = 20.0f, r.sigmaRCT = 5.0f, r.nRCT = 1, r.thRCT[0] = 15.0f;
    r.rRCT[0][0] = 0.004f, r.rRCT[0][1] = -0.002f;
    if (!s.components)
        r.nfat = r.nprot = r.na30 = r.nRCT = -1; // as the input stage leaves them
    r.nSCC = s.scc_classes ? 3 : 1;
    r.mSCS = 3.0f, r.sigmaSCS = 1.2f;
    r.tSCS[0] = 2.5f, r.tSCS[1] = 4.0f;
    r.prSCC[0] = 0.02f, r.prSCC[1] = 0.0f, r.prSCC[2] = -0.03f;
    if (s.scc_factors) {
        r.facSCC[0] = 1.02f, r.facSCC[1] = 1.0f, r.facSCC[2] = 0.9f;
        r.prSCC[0] = 0.004f, r.prSCC[2] = -0.01f;
    }
    return run;
}

// The components' payments as the closed form gives them.
double components(const Record& r)
{
    double s = 0.0;
    s += clipped(4.1, 0.4, 0, 3.8, 0.0, 0.02, 3.8) + clipped(4.1, 0.4, 3.8, 4.4, 0.01, 0.03, 4.0) +
         clipped(4.1, 0.4, 4.4, 100, 0.02, 0.0, 4.4);
    s += clipped(3.4, 0.25, 0, 100, 0.05, 0.04, 3.4);
    s += clipped(30, 6, 0, 25, -0.01, 0, 0) + clipped(30, 6, 25, 100, 0.005, 0.0002, 25);
    s += clipped(20, 5, 2, 15, 0.004, 0, 0) + clipped(20, 5, 15, 60, -0.002, 0, 0);
    (void)r;
    return s;
}

} // namespace

// The somatic-cell classes of a normal cell score: three classes from two thresholds.
TEST(DairyMilkPayment, CellCountShares)
{
    auto run = payment_record(2);
    Record& r = run->r;
    milk_price(run->r);
    const double z0 = (2.5 - 3.0) / 1.2, z1 = (4.0 - 3.0) / 1.2;
    EXPECT_NEAR(r.pSCC[0], Phi(z0), 1e-7);
    EXPECT_NEAR(r.pSCC[1], Phi(z1) - Phi(z0), 1e-7);
    EXPECT_NEAR(r.pSCC[2], 1 - Phi(z1), 1e-7);
    EXPECT_NEAR(r.pSCC[0] + r.pSCC[1] + r.pSCC[2], 1.0, 1e-6);
}

// The milk price of each scheme against the closed forms of its parts.
TEST(DairyMilkPayment, Schemes)
{
    const double z0 = (2.5 - 3.0) / 1.2, z1 = (4.0 - 3.0) / 1.2;
    const double p[3] = {Phi(z0), Phi(z1) - Phi(z0), 1 - Phi(z1)};
    for (int scheme : testutil::option_values(option_table(), "milkprice")) {
        auto run = payment_record(scheme);
        Record& r = run->r;
        milk_price(run->r);
        double expect = 0.0;
        switch (scheme) {
        case 1: expect = 0.32; break;
        case 2: expect = p[0] * 0.02 - p[2] * 0.03; break;
        case 3: expect = 0.32 + components(r); break;
        case 4: expect = p[0] * 0.02 - p[2] * 0.03 + components(r); break;
        case 5: {
            const double fp = 0.32 + components(r);
            expect = p[0] * (0.004 + 1.02 * fp) + p[1] * fp + p[2] * (-0.01 + 0.9 * fp);
            EXPECT_NEAR(r.prmilkfp, fp, 1e-5);
            break;
        }
        default: ADD_FAILURE() << "no closed form for scheme " << scheme;
        }
        EXPECT_NEAR(r.prmilk, expect, 1e-5) << "scheme " << scheme;
        if (scheme >= 3) { // the class payments of RCT run from 2 and up to the window's end
            EXPECT_NEAR(r.prmilkRCT[0], clipped(20, 5, 2, 15, 0.004, 0, 0), 1e-6);
        }
    }
}

// The price adds the parts that the scheme table names, and only those, when
// the record holds the inputs of every part.
TEST(DairyMilkPayment, PriceAddsThePartsOfItsTableRow)
{
    for (int scheme : testutil::option_values(option_table(), "milkprice")) {
        SCOPED_TRACE(scheme);
        auto run = payment_record(scheme);
        Record& r = run->r;
        r.prmilkb = 0.32f;
        r.nfat = 2, r.nprot = 0, r.na30 = 1, r.nRCT = 1, r.nSCC = 3;
        milk_price(run->r);
        const PaymentScheme& s = payment_scheme(scheme);
        EXPECT_EQ(r.pSCC[1] != 0.0f, s.scc_classes);
        EXPECT_EQ(r.prscc != 0.0f, s.scc_terms);
        EXPECT_EQ(r.prmilkf[1] != 0.0f && r.prmilkp[0] != 0.0f && r.prmilka30[1] != 0.0f && r.prmilkRCT[0] != 0.0f,
                  s.components);
        EXPECT_EQ(r.prmilkfp != 0.0f, s.scc_factors);
        if (!s.scc_classes && !s.components) {
            EXPECT_EQ(r.prmilk, 0.32f);
        }
    }
}

// Scheme 1 pays the base price whatever the milk is like.
TEST(DairyMilkPayment, BasePriceIgnoresComposition)
{
    auto run = payment_record(1);
    Record& r = run->r;
    r.nfat = 2; // even with classes present
    for (float fat : {3.0f, 4.1f, 5.5f}) {
        r.fat = fat;
        r.mSCS = fat;
        milk_price(run->r);
        EXPECT_EQ(r.prmilk, 0.32f);
    }
}
