#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "dairy/herd_structure.h"
#include "dairy/progeny.h"
#include "dairy/run.h"
#include "herd_fixture.h"

using dairy_test::HerdOptions;
using dairy_test::make_herd;
using dairy_test::run_stage;
using kalmi::Record;

namespace {

// A pass up to the end of the progeny structure.
dairy_test::StageResult pass(kalmi::Run& run)
{
    return run_stage(
        [](kalmi::Run& x) {
            kalmi::herd_structure(x.r);
            kalmi::transition_matrix(x.r);
            kalmi::progeny_structure(x.r);
        },
        run);
}

dairy_test::StageResult progeny(kalmi::Run& run) { return run_stage(kalmi::progeny_structure, run); }

// A herd whose calvings per cycle are set by hand, all of them pure-bred,
// with no calf deaths and certain conception of heifers: every figure of the
// replacement is a short binary fraction.
std::unique_ptr<kalmi::Run> exact_herd(int cb, float l3_0)
{
    auto run = make_herd({.LL = 4, .cb = cb});
    Record& r = run->r;
    const double l3[4] = {l3_0, 0.25, 0.125, 0.125};
    for (int c = 0; c < 4; ++c) {
        r.l3[c] = l3[c];
        r.cal[0][c] = 1.0f;
        r.cal[1][c] = 0.0f;
        r.ab[c] = r.stcd[c] = r.stce[c] = r.dcd[c] = r.dce[c] = 0.0f;
    }
    r.dcw[0] = r.dcw[1] = 0.0f;
    r.inmaxh = 1;
    r.crinh[0] = r.kconh[0] = 1.0f;
    r.loshin[0] = r.sfrp[0] = 0.0f;
    return run;
}

// What one use of the surplus pure-bred female calves holds.
float surplus_use(const Record& r)
{
    const float* l1 = r.l1;
    switch (r.utifemp) {
    case 1: return l1[8];
    case 2: return l1[6] + l1[12] + l1[13];
    case 3: return l1[23];
    default: return l1[24];
    }
}

float crossbred_use(const Record& r)
{
    const float* l1 = r.l1 + r.CC;
    switch (r.utifemcr) {
    case 1: return l1[8];
    case 2: return l1[6] + l1[12] + l1[13];
    case 3: return l1[23] + l1[7] + l1[18];
    default: return l1[8] + l1[6] + l1[12] + l1[13];
    }
}

} // namespace

// The animals balance on every use of the female calves: calves born are dead
// at calving, dead within 48 hours or alive; the males alive go to their
// fates; the weaned females of each group go to replacement and their uses.
TEST(DairyProgeny, AnimalsBalance)
{
    for (int LL : {4, 15})
        for (int cb : {0, 1})
            for (int utifemp = 1; utifemp <= 4; ++utifemp)
                for (int utifemcr = 1; utifemcr <= (cb ? 4 : 1); ++utifemcr) {
                    SCOPED_TRACE("LL " + std::to_string(LL) + " cb " + std::to_string(cb) + " utifemp " +
                                 std::to_string(utifemp) + " utifemcr " + std::to_string(utifemcr));
                    auto run = make_herd({.LL = LL, .cb = cb, .utifemp = utifemp, .utifemcr = utifemcr});
                    Record& r = run->r;
                    auto res = pass(*run);
                    ASSERT_FALSE(res.stopped) << res.out;
                    EXPECT_EQ(res.out, "");
                    const double tol = 1e-6;
                    for (int g = 0; g <= cb; ++g) {
                        SCOPED_TRACE(g);
                        const float* l1 = r.l1 + r.CC * g;
                        double calvings = 0.0;
                        for (int c = 0; c < LL; ++c)
                            calvings += r.l3[c] * r.cal[g][c];
                        EXPECT_NEAR(r.Ncal[g], calvings, tol);
                        EXPECT_NEAR(r.totcal[g], calvings, tol);
                        EXPECT_NEAR(r.Ncal[g], l1[1] + l1[2] + r.Nfc48a[g] + r.Nmc48a[g], tol);
                        EXPECT_NEAR(r.calfloss[g], l1[1] + l1[2], tol);
                        EXPECT_GT(l1[1], 0.0f);
                        EXPECT_GT(l1[2], 0.0f);
                        EXPECT_NEAR(r.Nfc48a[g], r.losfw[g] + r.Nfcw[g], tol);
                        EXPECT_NEAR(l1[3], r.losfw[g] + r.losmw[g], tol);
                        EXPECT_NEAR(r.Nmc48a[g], r.losmw[g] + l1[9] + l1[10] + r.Nmcf[g], tol);
                        EXPECT_NEAR(r.Nmcf[g], r.Nmcfb[g] + r.Nmcfc[g], tol);
                        EXPECT_NEAR(r.Nmcfb[g], l1[4] + l1[14] + l1[15], tol);
                        EXPECT_NEAR(r.Nmcfc[g], l1[5] + l1[16] + l1[17], tol);
                        // A weighted mean of the cycles' shares of difficult calvings.
                        double lo = 1.0, hi = 0.0;
                        for (int c = 0; c < LL; ++c)
                            lo = std::fmin(lo, r.dys[g][c]), hi = std::fmax(hi, r.dys[g][c]);
                        EXPECT_GE(r.dysav[g], lo - 1e-7);
                        EXPECT_LE(r.dysav[g], hi + 1e-7);
                    }
                    EXPECT_EQ(r.l1[r.CC + 10], 0.0f);
                    EXPECT_NEAR(r.l1[10], r.Nmc48a[0] * r.mtest[0] * (1 - r.dcw[0] * 300 / 56.0), tol);

                    // Replacement: the heifers calving first are the herd's
                    // first calvings, after the conceptions, the selection and
                    // the rearing losses.
                    const float* l1 = r.l1;
                    EXPECT_NEAR(l1[22], r.l3[0], tol);
                    EXPECT_NEAR(r.Nfmat * r.tconh, r.l3[0], tol);
                    EXPECT_NEAR(r.Nfrer * (1 - r.sfrp[0]) * (1 - r.loshin[0]), r.Nfmat, tol);
                    EXPECT_NEAR(r.Nfcw[0], l1[7] + l1[18] + l1[19] + l1[22] + surplus_use(r), tol);
                    EXPECT_GT(r.Nfav, 0.0f);
                    const int unused[5][5] = {{}, {6, 12, 13, 23, 24}, {8, 23, 24}, {6, 8, 12, 13, 24}, {6, 8, 12, 13, 23}};
                    for (int k : unused[utifemp]) {
                        if (k) {
                            EXPECT_EQ(l1[k], 0.0f) << "category " << k;
                        }
                    }
                    if (cb == 1) {
                        EXPECT_NEAR(r.Nfcw[1], crossbred_use(r), tol);
                        for (int k : {20, 21, 22, 24})
                            EXPECT_EQ(r.l1[r.CC + k], 0.0f) << "category CC+" << k;
                    } else {
                        for (int k = 1; k <= 24; ++k)
                            EXPECT_EQ(r.l1[r.CC + k], 0.0f) << "category CC+" << k;
                    }
                    double psum = 0.0;
                    for (int k = 1; k <= 24; ++k) {
                        EXPECT_NEAR(r.p_tot[k], r.l1[k] + (cb ? r.l1[r.CC + k] : 0.0f), tol);
                        psum += r.p_tot[k];
                    }
                    EXPECT_NEAR(r.psum, psum, tol);
                }
}

// One cycle's calf deaths and the male calves' losses by hand.
TEST(DairyProgeny, CalfDeathsByHand)
{
    auto run = make_herd({.LL = 4});
    Record& r = run->r;
    const double l3[4] = {0.25, 0.3, 0.25, 0.2};
    for (int c = 0; c < 4; ++c) {
        r.l3[c] = l3[c];
        r.cal[0][c] = 1.0f;
        r.dysf[0][c] = 0.1f, r.dysm[0][c] = 0.2f, r.dys[0][c] = 0.15f;
        r.ab[c] = 0.02f, r.stcd[c] = 0.2f, r.stce[c] = 0.04f, r.dcd[c] = 0.1f, r.dce[c] = 0.02f;
    }
    r.mxmc[0] = 0.5f, r.mtest[0] = 0.1f, r.dcw[0] = 0.05f;
    r.agew[0] = 56.0f, r.age[9] = 14.0f, r.age[10] = 112.0f;
    ASSERT_FALSE(progeny(*run).stopped);

    const double tol = 1e-7;
    // Half of the calves at risk are female.
    EXPECT_NEAR(r.deadfc[0][0], 0.5 * (0.02 + 0.2 * 0.1 + 0.04 * 0.9), tol);
    EXPECT_NEAR(r.deadmc[0][0], 0.5 * (0.02 + 0.2 * 0.2 + 0.04 * 0.8), tol);
    EXPECT_NEAR(r.dead48f[0][0], (0.02 * 0.9 + 0.1 * 0.1) * (0.5 - 0.038), tol);
    EXPECT_NEAR(r.dead48m[0][0], (0.02 * 0.8 + 0.2 * 0.1) * (0.5 - 0.046), tol);
    EXPECT_NEAR(r.pf[0][1], 0.038, tol);
    EXPECT_NEAR(r.pm[0][2], 0.036 * 0.454, tol);
    EXPECT_NEAR(r.Nfc48a[0], 0.5 - 0.038 - 0.028 * 0.462, tol);
    const double males = 0.5 - 0.046 - 0.036 * 0.454;
    EXPECT_NEAR(r.Nmc48a[0], males, tol);
    // Males sold at 14 days are at risk for a quarter of the weaning age,
    // those kept for breeding for the whole of it.
    EXPECT_NEAR(r.losmw[0], (0.4 + 0.5 * 0.25 + 0.1 * 2.0) * males * 0.05, tol);
    EXPECT_NEAR(r.l1[9], (1 - 0.05 * 0.25) * males * 0.5, tol);
    EXPECT_NEAR(r.l1[10], (1 - 0.05 * 2.0) * males * 0.1, tol);
    EXPECT_NEAR(r.dysav[0], 0.15, tol);
    EXPECT_NEAR(r.dysavave, 0.15, tol);
}

// The replacement check: a need equal to the weaned pure-bred females passes
// with no surplus for any use; a need above it stops with the message for
// the herd's kind.
TEST(DairyProgeny, ReplacementBalance)
{
    for (int utifemp = 1; utifemp <= 4; ++utifemp) {
        auto run = exact_herd(0, 0.5f);
        Record& r = run->r;
        r.utifemp = utifemp;
        r.pff[0] = utifemp == 2;
        auto res = progeny(*run);
        ASSERT_FALSE(res.stopped) << res.out;
        EXPECT_EQ(r.Nfcw[0], 0.5f);
        EXPECT_EQ(r.Nfrer, 0.5f);
        EXPECT_EQ(r.Nfav, 0.0f);
        for (int k : {6, 7, 8, 12, 13, 18, 19, 23, 24})
            EXPECT_EQ(r.l1[k], 0.0f) << "utifemp " << utifemp << " category " << k;
        EXPECT_EQ(r.l1[22], 0.5f);
    }

    const std::string cb0 = "\nSomething is going wrong. There are not enough dairy heifers for \n"
                            "replacement. Change one or more of the following parameters in \n"
                            "INPUT07.TXT: cow losses, culling for health, culling for low milk \n"
                            "production and conception rate for cows and/or heifers.\n"
                            "Furthermore, the value for heifers negatively selected before \n"
                            "mating may be too high (INPUT15.TXT).\n\n\n";
    const std::string cb1 = "\nSomething is going wrong. There are not enough dairy heifers for \n"
                            "replacement. Decrease the proportion of cows mated with beef bulls\n"
                            "and/or change one or more of the following parameters in INPUT07.TXT:\n"
                            "cow losses, culling for health, culling for low milk production and\n"
                            "conception rate for cows and/or heifers. Furthermore, the value for \n"
                            "heifers negatively selected before mating may be too high (INPUT15.TXT).\n\n\n";
    {
        auto run = exact_herd(0, 0.5f + 1.0f / (1 << 20));
        auto res = progeny(*run);
        EXPECT_TRUE(res.stopped);
        EXPECT_EQ(res.out, cb0);
    }
    {
        // Half the second calvings mated to beef bulls.
        auto run = exact_herd(1, 0.5f);
        run->r.cal[0][1] = run->r.cal[1][1] = 0.5f;
        auto res = progeny(*run);
        EXPECT_TRUE(res.stopped);
        EXPECT_EQ(res.out, cb1);
    }
    {
        // No heifer conceives: the need has no bound.
        auto run = exact_herd(0, 0.5f);
        run->r.crinh[0] = 0.0f;
        auto res = progeny(*run);
        EXPECT_TRUE(res.stopped);
        EXPECT_EQ(res.out, cb0);
    }
    {
        // A need that is not a number fails the check too.
        auto run = exact_herd(0, 0.5f);
        run->r.loshin[0] = std::nanf("");
        auto res = progeny(*run);
        EXPECT_TRUE(res.stopped);
        EXPECT_EQ(res.out, cb0);
    }
}

// Selling the surplus pregnant adds exactly the surplus to categories 24, 18,
// 19 and 7.
TEST(DairyProgeny, PregnantHeifersSoldTakeTheSurplus)
{
    auto sold = make_herd({.LL = 6, .utifemp = 1});
    auto pregnant = make_herd({.LL = 6, .utifemp = 4});
    ASSERT_FALSE(pass(*sold).stopped);
    ASSERT_FALSE(pass(*pregnant).stopped);
    const float* a = sold->r.l1;
    const float* b = pregnant->r.l1;
    const float Nfav = pregnant->r.Nfav;
    EXPECT_EQ(Nfav, sold->r.Nfav);
    EXPECT_NEAR(b[24] + (b[18] - a[18]) + (b[19] - a[19]) + (b[7] - a[7]), Nfav, 1e-7);
    EXPECT_NEAR(b[18] - a[18], pregnant->r.sfrp[0] * Nfav, 1e-7);
    EXPECT_NEAR(b[7] - a[7], pregnant->r.loshin[0] * (1 - pregnant->r.sfrp[0]) * Nfav, 1e-7);
}

// Cross-bred heifers for the beef system sold at weaning are not reared, and
// an export share of 1 sells every cross-bred female calf.
TEST(DairyProgeny, CrossbredFemaleEdgeCases)
{
    {
        auto run = make_herd({.LL = 6, .cb = 1, .utifemcr = 3});
        Record& r = run->r;
        ASSERT_FALSE(pass(*run).stopped);
        EXPECT_NEAR(r.d[r.CC + 7], (420.0f - 60.0f) / 2, 1e-4);
        EXPECT_GT(r.l1[r.CC + 7], 0.0f);
        r.age[r.CC + 23] = r.agew[1];
        ASSERT_FALSE(pass(*run).stopped);
        EXPECT_EQ(r.l1[r.CC + 23], r.Nfcw[1]);
        EXPECT_EQ(r.l1[r.CC + 7], 0.0f);
        EXPECT_EQ(r.l1[r.CC + 18], 0.0f);
        EXPECT_EQ(r.d[r.CC + 7], 0.0f);
    }
    {
        auto run = make_herd({.LL = 6, .cb = 1, .utifemcr = 4});
        Record& r = run->r;
        r.exfc = 1.0f;
        r.pff[1] = 0;
        ASSERT_FALSE(pass(*run).stopped);
        EXPECT_EQ(r.l1[r.CC + 8], r.Nfcw[1]);
        EXPECT_EQ(r.Nffa[1], 0.0f);
        for (int k : {6, 12, 13, 23})
            EXPECT_EQ(r.l1[r.CC + k], 0.0f) << k;
    }
    // What only one option sets is cleared in every pass.
    {
        auto run = make_herd({.LL = 6, .cb = 1});
        Record& r = run->r;
        r.d[r.CC + 7] = 99.0f;
        r.Nffa[0] = r.Nffa[1] = 99.0f;
        ASSERT_FALSE(pass(*run).stopped);
        EXPECT_EQ(r.d[r.CC + 7], 0.0f);
        EXPECT_EQ(r.Nffa[0], 0.0f);
        EXPECT_EQ(r.Nffa[1], 0.0f);
    }
}

// The passes of trait 2 spread a moved total of calves dead to 48 hours with
// the base run's ratios; a group whose total is not moved, and the restore
// pass, give the base run to the last bit.
TEST(DairyProgeny, CalfLossPasses)
{
    auto run = make_herd({.LL = 6, .cb = 1});
    Record& r = run->r;
    ASSERT_FALSE(pass(*run).stopped);
    const auto saved = std::make_unique<Record>(r);
    const Record& base = *saved;
    EXPECT_NEAR(r.kp21[0], r.l1[2] / r.l1[1], 1e-7);
    EXPECT_NEAR(r.kpm1[1], r.pm[1][1] / r.pf[1][1], 1e-7);
    EXPECT_NEAR(r.kpm2[0], r.pm[0][2] / r.pf[0][2], 1e-7);

    for (int jb : {0, 1}) {
        SCOPED_TRACE(jb);
        r.trait = 2;
        r.ja = 0;
        r.jb = jb;
        r.calfloss[0] = static_cast<float>(1.01 * base.calfloss[0]);
        ASSERT_FALSE(pass(*run).stopped);
        const float* l1 = r.l1;
        EXPECT_NEAR(l1[1] + l1[2], 1.01 * base.calfloss[0], 1e-7);
        EXPECT_NEAR(l1[2] / l1[1], base.kp21[0], 1e-5);
        EXPECT_NEAR(r.pm[0][1] / r.pf[0][1], base.kpm1[0], 1e-5);
        EXPECT_NEAR(r.pm[0][2] / r.pf[0][2], base.kpm2[0], 1e-5);
        EXPECT_LT(r.Nfcw[0], base.Nfcw[0]);
        // The ratios are those of the base run.
        EXPECT_EQ(r.kp21[0], base.kp21[0]);
        // The other group keeps the deaths from its rates.
        EXPECT_EQ(std::memcmp(r.l1 + r.CC, base.l1 + r.CC, 25 * sizeof(float)), 0);

        r.calfloss[0] = base.calfloss[0];
        ASSERT_FALSE(pass(*run).stopped);
        EXPECT_EQ(std::memcmp(r.l1, base.l1, sizeof r.l1), 0);
        EXPECT_EQ(std::memcmp(r.pf, base.pf, sizeof r.pf), 0);
        EXPECT_EQ(r.calfloss[0], base.calfloss[0]);
    }
}

// A herd without deaths of one kind still has finite ratios, so the passes
// of trait 2 stay finite.
TEST(DairyProgeny, GroupsWithoutDeaths)
{
    // No calf dies at calving: the deaths within 48 hours take the whole total.
    {
        auto run = make_herd({.LL = 6});
        Record& r = run->r;
        for (int c = 0; c < 6; ++c)
            r.ab[c] = r.stcd[c] = r.stce[c] = 0.0f;
        ASSERT_FALSE(pass(*run).stopped);
        EXPECT_EQ(r.l1[1], 0.0f);
        EXPECT_EQ(r.kpm1[0], 1.0f);
        const float total = r.calfloss[0];
        r.trait = 2;
        r.calfloss[0] = 1.01f * total;
        ASSERT_FALSE(pass(*run).stopped);
        EXPECT_EQ(r.l1[1], 0.0f);
        EXPECT_EQ(r.pf[0][1], 0.0f);
        EXPECT_TRUE(std::isfinite(r.l1[2]));
        EXPECT_NEAR(r.l1[2], 1.01f * total, 1e-7);
        EXPECT_TRUE(std::isfinite(r.Nfcw[0]));
    }
    // No deaths at all, and none within 48 hours by their rates.
    {
        auto run = make_herd({.LL = 6, .cb = 1});
        Record& r = run->r;
        for (int c = 0; c < 6; ++c)
            r.ab[c] = r.stcd[c] = r.stce[c] = r.dcd[c] = r.dce[c] = 0.0f;
        ASSERT_FALSE(pass(*run).stopped);
        for (int g = 0; g <= 1; ++g) {
            EXPECT_EQ(r.l1[r.CC * g + 1], 0.0f);
            EXPECT_EQ(r.l1[r.CC * g + 2], 0.0f);
            EXPECT_EQ(r.kp21[g], 1.0f);
            EXPECT_EQ(r.kpm1[g], 1.0f);
            EXPECT_EQ(r.kpm2[g], 0.0f);
        }
        r.trait = 2;
        ASSERT_FALSE(pass(*run).stopped);
        for (int k = 1; k <= 24; ++k)
            EXPECT_TRUE(std::isfinite(r.l1[k]) && std::isfinite(r.l1[r.CC + k])) << k;
    }
}

// A breed group that no calving serves has no share of difficult calvings.
TEST(DairyProgeny, GroupWithoutCalvings)
{
    auto run = make_herd({.LL = 6, .cb = 1});
    Record& r = run->r;
    r.pcrossh = 0.0f;
    for (int c = 0; c < 6; ++c)
        r.pcross[c] = 0.0f;
    auto res = pass(*run);
    EXPECT_TRUE(res.stopped);
    EXPECT_EQ(res.out, "\nSomething is going wrong. No calving gives cross-bred calves.\n"
                       "Check the proportions of heifers (INPUT11.TXT) and of cows (INPUT07.TXT)\n"
                       "mated with beef bulls and restart the program.\n\n");
}
