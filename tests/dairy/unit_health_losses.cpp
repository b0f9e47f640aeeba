// The milk lost and the losses of mastitis and claw disorders against direct sums.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

#include "common/textio.h"
#include "dairy/costs.h"
#include "dairy/milk_price.h"
#include "dairy/revenues.h"
#include "dairy/run.h"

using namespace kalmi;

namespace {

// A herd of three cycles with lactation curves; cow states 25..40.
std::unique_ptr<Run> cows()
{
    auto run = std::make_unique<Run>();
    Record& r = run->r;
    init_record(r);
    r.LL = 3, r.TT = 16, r.CC = 40, r.CT = 64, r.i4 = 41;
    r.a1 = 20.0f, r.b1 = 0.2f, r.c1 = -0.003f, r.d1 = -0.001f;
    r.a2 = 25.0f, r.b2 = 0.18f, r.c2 = -0.0035f, r.d2 = -0.0012f;
    r.b3 = 0.17f, r.c3 = -0.004f, r.d3 = -0.0013f;
    const float ci[3] = {400.0f, 390.0f, 330.0f};
    double total = 0.0;
    for (int k = 25; k <= r.CC; ++k) {
        const int i = (k - 25) / 6 + 1, m = (k - 25) % 6 + 1;
        r.sp[k] = (m == 1 || m == 3 || m == 6) && i < 3 ? 80.5f : m == 2 ? 30.0f : 0.0f;
        r.dl[k] = m == 6 ? 330.0f : m == 2 ? 30.0f : m == 4 ? 320.25f : m == 5 ? 0.0f : 180.5f + i;
        r.l2[k - 24] = m == 5 ? 0.0 : 1.0 + (k % 5);
        total += r.l2[k - 24];
    }
    for (int s = 1; s <= r.TT; ++s)
        r.l2[s] /= total;
    for (int c = 0; c < 3; ++c) {
        r.ci[c] = ci[c];
        r.l3[c] = 0.4 - 0.1 * c;
    }
    r.ciav = 396.0f;
    r.prmilk = 0.35f;
    return run;
}

// The lactation day sum of cow state k, summed directly in double with the
// weight w(t) at table position t.
double direct_sum(const Record& r, int k, const std::function<double(int)>& w)
{
    const int i = (k - 25) / 6 + 1, m = (k - 25) % 6 + 1;
    double a = i == 1 ? r.a1 : r.a2;
    double b = i == 1 ? r.b1 : i == 2 ? r.b2 : r.b3;
    double c = i == 1 ? r.c1 : i == 2 ? r.c2 : r.c3;
    double dpar = i == 1 ? r.d1 : i == 2 ? r.d2 : r.d3;
    if (m == 2 || m == 4 || i == r.LL)
        dpar = 0.0;
    const double s = r.sp[k], L = r.dl[k];
    auto y = [&](double t) { return a * std::pow(t, b) * std::exp(c * t); };
    const int is = static_cast<int>(s), il = static_cast<int>(L);
    double sum = 0.0;
    for (int t = 1; t <= is; ++t)
        sum += w(t) * y(t);
    sum += w(is + 1) * (s - is) * y(s);
    const double q = static_cast<int>(1 + s) - s;
    sum += w(is + 1) * q * a * std::pow(s, b) * std::exp(c * s) * std::exp(q * dpar);
    for (int t = static_cast<int>(1 + s); t <= il; ++t)
        sum += w(t) * y(t) * std::exp(dpar * (t - s));
    sum += w(std::max(il, is) + 1) * (L - il) * y(L) * std::exp(dpar * (L - s));
    return sum;
}

// A daily table whose rows are filled by f(row, position).
void fill(float (*table)[DL], const std::function<float(int, int)>& f)
{
    for (int row = 0; row < 3; ++row)
        for (int t = 0; t < DL; ++t)
            table[row][t] = f(row, t);
}

} // namespace

// A constant table of 0.02 discards 2 % of each state's milk, and the milk
// revenue falls by the same share.
TEST(DairyMastitis, ConstantTableDiscardsItsShare)
{
    auto run = cows();
    Record& r = run->r;
    r.mast_inc = 1;
    fill(r.dmi, [](int, int) { return 0.02f; });
    for (int k = 25; k <= r.CC; ++k)
        r.milksum[k] = (k - 25) % 6 == 4 ? 0.0f : static_cast<float>(direct_sum(r, k, [](int) { return 1.0; }));
    mastitis(run->r);
    revenues(run->r);
    for (int k = 25; k <= r.CC; ++k) {
        if ((k - 25) % 6 == 4) {
            EXPECT_EQ(r.discow[k], 0.0f);
            continue;
        }
        EXPECT_NEAR(r.discow[k], 0.02 * r.milksum[k], 2e-5 * r.milksum[k]) << k;
        EXPECT_NEAR(r.revmilk[k], 0.98 * r.milksum[k] * 0.35, 1e-5 * r.milksum[k]) << k;
    }
}

// The table rows by lactation and the table positions of every term.
TEST(DairyMastitis, TableRowsAndPositions)
{
    auto run = cows();
    Record& r = run->r;
    r.mast_inc = 1;
    fill(r.dmi, [](int row, int t) { return (1.0f + row) * (0.001f + 0.0001f * t); });
    mastitis(run->r);
    for (int k = 25; k <= r.CC; ++k) {
        if ((k - 25) % 6 == 4)
            continue;
        const int row = std::min((k - 25) / 6, 2);
        const double expect = direct_sum(r, k, [&](int t) { return static_cast<double>(r.dmi[row][t]); });
        EXPECT_NEAR(r.discow[k], expect, 1e-5 * expect) << k;
    }
    // milk lost per cow and year
    double year = 0.0;
    for (int k = 25; k <= r.CC; ++k)
        year += r.l2[k - 24] * 365.0 * r.discow[k];
    EXPECT_NEAR(r.dismilk, year / 396.0, 1e-5 * r.dismilk);
    EXPECT_FLOAT_EQ(r.lossmilk, 0.35f * r.dismilk);
}

// Cases per cow weighted by the calvings of each cycle, and the costs of mastitis.
TEST(DairyMastitis, Losses)
{
    auto run = cows();
    Record& r = run->r;
    r.mast_inc = 1;
    fill(r.dmi, [](int, int) { return 0.01f; });
    r.ircmy[0] = 0.3f, r.ircmy[1] = 0.4f, r.ircmy[2] = 0.5f;
    r.costdrug = 30.0f, r.labvet = 0.5f, r.pricevet = 40.0f, r.labherd = 2.0f, r.priceherd = 15.0f;
    r.costmach = 5.0f, r.pricedry = 8.0f;
    r.pdry = 0.0f;
    mastitis(run->r);
    const double ymi = 0.4 * 0.3 + 0.3 * 0.4 + 0.2 * 0.5;
    EXPECT_NEAR(r.ymi, ymi, 1e-6);
    EXPECT_NEAR(r.costvetm, 50 * ymi, 1e-5);
    EXPECT_NEAR(r.costlabm, 30 * ymi, 1e-5);
    EXPECT_NEAR(r.costom, 5 * ymi, 1e-6); // no dry-off treated
    r.pdry = 0.6f;
    mastitis(run->r);
    const double dry = (r.l2[6] / 400.0 + r.l2[12] / 390.0) * 0.6 * 365;
    EXPECT_NEAR(r.pydry, dry, 1e-6);
    EXPECT_NEAR(r.costom, 4 * 8 * dry + 5 * ymi, 1e-5);
    EXPECT_FLOAT_EQ(r.losstotal, r.lossmilk + r.costvetm + r.costlabm + r.costom);
}

// Claw disorders have their own losses, but the milk they cost never enters the revenue.
TEST(DairyClaw, LossesOutsideTheRevenue)
{
    auto run = cows();
    Record& r = run->r;
    r.claw_inc = 1;
    fill(r.dcdi, [](int, int) { return 0.05f; });
    for (int c = 0; c < 3; ++c)
        r.ircdy[c] = 0.2f + 0.1f * c, r.pacd[c] = 0.25f;
    r.costacd = 20.0f, r.labvetcd = 1.0f, r.prvetcd = 40.0f;
    r.costnacd = 10.0f, r.labherdcd = 0.5f, r.prherdcd = 20.0f;
    for (int k = 25; k <= r.CC; ++k)
        r.milksum[k] = 5000.0f;
    claw_disorders(run->r);
    double ya = 0.0, yn = 0.0;
    for (int c = 0; c < 3; ++c) {
        ya += r.l3[c] * 0.25 * r.ircdy[c];
        yn += r.l3[c] * 0.75 * r.ircdy[c];
    }
    EXPECT_NEAR(r.yacdi, ya, 1e-6);
    EXPECT_NEAR(r.ynacdi, yn, 1e-6);
    EXPECT_FLOAT_EQ(r.ycdi, r.yacdi + r.ynacdi);
    EXPECT_NEAR(r.costvetcd, 60 * ya, 1e-5);
    EXPECT_NEAR(r.costhcd, 20 * yn, 1e-5);
    EXPECT_GT(r.discd[30], 0.0f);
    EXPECT_FLOAT_EQ(r.losstcd, r.lossmcd + r.costvetcd + r.costhcd);
    EXPECT_EQ(r.discow[30], 0.0f);
    revenues(run->r);
    for (int k = 25; k <= r.CC; ++k)
        if ((k - 25) % 6 != 4) {
            EXPECT_EQ(r.revmilk[k], 5000.0f * 0.35f);
        }
}

// Without the option the blocks leave their results at 0.
TEST(DairyMastitis, OffLeavesNothing)
{
    auto run = cows();
    Record& r = run->r;
    fill(r.dmi, [](int, int) { return 0.02f; });
    fill(r.dcdi, [](int, int) { return 0.02f; });
    r.ircmy[0] = r.ircdy[0] = 1.0f;
    mastitis(run->r);
    claw_disorders(run->r);
    EXPECT_EQ(r.discow[30], 0.0f);
    EXPECT_EQ(r.discd[30], 0.0f);
    EXPECT_EQ(r.losstotal, 0.0f);
    EXPECT_EQ(r.losstcd, 0.0f);
}

// A lactation that would read beyond the 400 days of a daily table stops the
// run with a message naming the table and the inputs behind the lactation.
TEST(DairyMastitis, LactationBeyondTheTableStops)
{
    for (int file : {30, 38}) {
        for (float L : {398.5f, 399.0f, 1e9f, NAN}) {
            auto run = cows();
            Record& r = run->r;
            (file == 30 ? r.mast_inc : r.claw_inc) = 1;
            fill(file == 30 ? r.dmi : r.dcdi, [](int, int) { return 0.01f; });
            r.dl[36] = L;
            testing::internal::CaptureStdout();
            bool stopped = false;
            try {
                if (file == 30)
                    mastitis(run->r);
                else
                    claw_disorders(run->r);
            } catch (const common::Stop&) {
                stopped = true;
            }
            const std::string out = testing::internal::GetCapturedStdout();
            EXPECT_EQ(stopped, !(L < 399.0f)) << file << " " << L;
            if (stopped) {
                EXPECT_NE(out.find("reproductive cycle 2"), std::string::npos) << out;
                EXPECT_NE(out.find("INPUT" + std::to_string(file) + ".TXT"), std::string::npos) << out;
                EXPECT_NE(out.find("INPUT11.TXT"), std::string::npos) << out;
            }
        }
    }
}
