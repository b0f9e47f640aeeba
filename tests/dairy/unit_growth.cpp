#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "dairy/growth.h"
#include "dairy/options.h"
#include "dairy/herd_structure.h"
#include "dairy/progeny.h"
#include "dairy/run.h"
#include "herd_fixture.h"
#include "dairy/dairy_testutil.h"
#include "testutil.h"

using dairy_test::HerdOptions;
using dairy_test::make_herd;
using dairy_test::run_stage;
using kalmi::Record;

namespace {

dairy_test::StageResult grow(kalmi::Run& run) { return run_stage(kalmi::growth, run); }

// The stages of a pass up to the end of growth.
dairy_test::StageResult pass(kalmi::Run& run)
{
    return run_stage(
        [](kalmi::Run& x) {
            kalmi::herd_structure(x.r);
            kalmi::transition_matrix(x.r);
            kalmi::progeny_structure(x.r);
            kalmi::growth(x.r);
        },
        run);
}

// Inputs of round numbers for the growth stage alone (six cycles).
std::unique_ptr<kalmi::Run> round_herd()
{
    auto run = make_herd({.LL = 6, .cb = 1, .utifemp = 2, .utifemcr = 2});
    Record& r = run->r;
    r.adgcf[0] = 0.5f, r.bwf[0] = 40.0f, r.agew[0] = 60.0f;
    r.kgcmf[0] = 1.2f, r.kbwmf[0] = 1.1f, r.kghcf[0] = 1.5f, r.kghccf[0] = 1.4f;
    r.age[8] = 20.0f, r.age[9] = 30.0f, r.age[10] = 200.0f, r.age[23] = 420.0f, r.age[24] = 600.0f;
    r.kg10 = 2.0f;
    r.dresh[0] = 0.5f, r.kdresbh[0] = 1.1f, r.kdresch[0] = 1.05f;
    r.mcwd = 640.0f, r.mcwb = 700.0f;
    r.kslh[0] = 0.8f, r.kslb[0] = 0.9375f, r.kslc[0] = 0.875f, r.kslh[1] = 0.8f;
    r.kmatc = 0.5f;
    r.adgwsf[0] = 1.0f, r.kgainmf[0] = 1.25f, r.kgaincf[0] = 1.1f;
    r.inmaxh = 3;
    r.pconh[0] = 0.7f, r.pconh[1] = 0.2f, r.pconh[2] = 0.1f;
    r.inint = 21.0f, r.lgpre = 280.0f;
    r.adghmc[0] = 0.7f, r.dayshc[0] = 100.0f, r.wpreg = 60.0f, r.adg1cow = 0.1f;
    const float ci[6] = {380, 400, 390, 390, 390, 360};
    for (int c = 0; c < 6; ++c) {
        r.ci[c] = ci[c];
        r.dayslac[c] = ci[c] - 60;
    }
    r.acdd = 7;
    return run;
}

} // namespace

// Every weight and age of the pure-bred group by hand, and the cross-bred
// slaughter weight as the mean of the two breeds.
TEST(DairyGrowth, WeightsAndAgesByHand)
{
    auto run = round_herd();
    Record& r = run->r;
    r.age[r.CC + 23] = 0.0f;
    r.ww[r.CC + 23] = 99.0f;
    auto res = grow(*run);
    ASSERT_FALSE(res.stopped) << res.out;

    auto near = [](double got, double want, const char* what) { EXPECT_NEAR(got, want, 2e-3) << what; };
    near(r.wwf[0], 70, "wwf");
    near(r.wwm[0], 80, "wwm");
    near(r.ww[8], 50, "ww8");
    near(r.ww[9], 62, "ww9");
    near(r.agedcw[0], 30, "agedcw");
    near(r.wdcwf[0], 55, "wdcwf");
    near(r.dresc[0], 0.525, "dresc");
    near(r.dresb[0], 0.55, "dresb");
    near(r.whfat[0], 512, "whfat");
    near(r.wbfat[0], 600, "wbfat");
    near(r.wcfat[0], 560, "wcfat");
    near(r.whmat1[0], 320, "whmat1");
    near(r.whfat[1], 0.5 * (512 + 560), "whfat cross-bred");
    near(r.agesf[0], 502, "agesf");
    near(r.agedwsf[0], 281, "agedwsf");
    near(r.agecwsf[0], 281, "agecwsf");
    near(r.wdwsf[0], 291, "wdwsf");
    near(r.wcwsf[0], 291, "wcwsf");
    near(r.adgwsm[0], 1.25, "adgwsm");
    near(r.agesm[0], 476, "agesm");
    near(r.agedwsm[0], 268, "agedwsm");
    near(r.wdwsm[0], 340, "wdwsm");
    near(r.adgwsc[0], 1.1, "adgwsc");
    near(r.agesc[0], 480 / 1.1 + 60, "agesc");
    near(r.wcwsc[0], 320, "wcwsc");

    const double mat = 250 / 0.75 + 60, cal = mat + 8.4 + 280;
    near(r.agehmat1[0], mat, "agehmat1");
    EXPECT_EQ(r.agehmat1[1], 0.0f);
    near(r.adg10, 1.0, "adg10");
    near(r.ww[10], 140 + 44 + 36, "ww10");
    near(r.intconh, 8.4, "intconh");
    near(r.ageh1cal[0], cal, "ageh1cal");
    const double wh1cal = 0.7 * (cal - mat) + 320 + 60;
    near(r.wh1cal, wh1cal, "wh1cal");
    near(r.agedmh[0], (cal - 60) / 2 + 60, "agedmh");
    near(r.whdmh, ((cal - 60) / 2) * 0.75 + 70, "whdmh");
    near(r.agehcmat1[0], mat + 100, "agehcmat1");
    near(r.whcmat, 390, "whcmat");
    near(r.ww[24], (600 - mat) * 0.7 + 320, "ww24");
    near(r.ww[23], 360 * 0.75 + 70, "ww23");
    // No cross-bred heifers sold: no weight.
    EXPECT_EQ(r.ww[r.CC + 23], 0.0f);

    // Cows grow in the first two cycles, at the gain of the first cycle over
    // the second cycle's interval, and are mature from the third calving on.
    const double w0 = wh1cal - 60, w1 = w0 + 400 * 0.1, adg2 = (640 - w1) / 400;
    near(r.wcacal[0], w0, "wcacal0");
    near(r.wcacal[1], w1, "wcacal1");
    near(r.adg2cow, adg2, "adg2cow");
    near(r.wccal[0], wh1cal, "wccal0");
    near(r.wccal[1], w1 + 60, "wccal1");
    near(r.wcd[0], w0 + 0.1 * 190, "wcd0");
    near(r.wcc[0], w0 + 0.1 * 190, "wcc0");
    near(r.wccw[0], w0 + 0.1 * 320, "wccw0");
    near(r.wcd[1], w1 + adg2 * 200, "wcd1");
    near(r.wccw[1], w1 + adg2 * 340, "wccw1");
    for (int c = 2; c < 6; ++c) {
        near(r.wcacal[c], 640, "wcacal");
        near(r.wccal[c], 700, "wccal");
        near(r.wcd[c], 640, "wcd");
        near(r.wccw[c], 640, "wccw");
    }
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(r.wcdys[c], r.wcacal[c]);
        EXPECT_EQ(r.ndaycc[c], r.ci[c] / 2);
        EXPECT_EQ(r.ndaycd[c], r.ci[c] / 2);
    }
}

// Ages at the edges of the weaning age.
TEST(DairyGrowth, SaleAgesAroundWeaning)
{
    auto run = round_herd();
    Record& r = run->r;
    // Male calves for breeding leaving before weaning have no gain after it.
    r.age[10] = 50.0f;
    r.kg10 = 0.0f;
    // Heifers sold at weaning weigh the weaning weight; sold before it, nothing.
    r.age[23] = r.agew[0];
    r.age[r.CC + 23] = r.agew[1] - 1.0f;
    r.ww[r.CC + 23] = 99.0f;
    ASSERT_FALSE(grow(*run).stopped);
    EXPECT_EQ(r.adg10, 0.0f);
    EXPECT_NEAR(r.ww[10], 50 * 0.6 + 44, 1e-4);
    EXPECT_EQ(r.ww[23], r.wwf[0]);
    EXPECT_EQ(r.ww[r.CC + 23], 0.0f);
}

// Without fattened heifers or castrates in a group, their ages and weights
// are not formed.
TEST(DairyGrowth, AbsentFatteningLeavesNothing)
{
    auto run = make_herd({.LL = 6, .cb = 1, .utifemp = 1, .utifemcr = 1});
    Record& r = run->r;
    r.cast[0] = 0;
    ASSERT_FALSE(pass(*run).stopped);
    for (int g = 0; g <= 1; ++g) {
        EXPECT_EQ(r.agesf[g], 0.0f);
        EXPECT_EQ(r.wdwsf[g], 0.0f);
        EXPECT_EQ(r.whfat[g], g == 0 ? 520.0f : 0.0f); // the file's value, untouched
        EXPECT_GT(r.agesm[g], r.agew[g]);
    }
    EXPECT_EQ(r.agesc[0], 0.0f);
    EXPECT_GT(r.agesc[1], r.agew[1]);
    // A cross-bred bull's slaughter weight is the mean of the two breeds'.
    EXPECT_NEAR(r.wbfat[1], 0.5 * (600.0 / 650 * r.mcwd + 680.0 / 720 * r.mcwb), 1e-3);
}

// The age classes of dairy dams are the age at first calving in whole years,
// a half year rounding down, plus LL - 1.
TEST(DairyGrowth, DamAgeClasses)
{
    for (int LL : {4, 6, 15}) {
        EXPECT_EQ(kalmi::dam_age_classes(912.5f, LL), LL + 1);
        EXPECT_EQ(kalmi::dam_age_classes(913.0f, LL), LL + 2);
        EXPECT_EQ(kalmi::dam_age_classes(730.0f, LL), LL + 1);
        EXPECT_EQ(kalmi::dam_age_classes(547.0f, LL), LL);
    }

    // The system's text with the value that fits, then how it is made; where it
    // lies outside the classes the model holds, that no number of classes fits.
    struct Case {
        int acdd;
        float lgpre;
        int fits;
        std::string why;
    };
    // the dam classes' item of the gene-flow file, by its place in the file's table
    const std::string acdd = "In INPUT27.TXT, item " + testutil::dairy_item("INPUT27.TXT", "acdd") + " (acdd)";
    // the inputs that set the age at first calving, as the line names them (no file read: by name)
    std::string set_by;
    const std::pair<const char*, const char*> inputs[] = {
        {"INPUT15.TXT", "bwf"},   {"INPUT15.TXT", "agew"},  {"INPUT15.TXT", "adgcf"},  {"INPUT15.TXT", "whmat1"},
        {"INPUT15.TXT", "adghm"}, {"INPUT07.TXT", "crinh"}, {"INPUT11.TXT", "inmaxh"}, {"INPUT11.TXT", "inint"},
        {"INPUT11.TXT", "lgpre"}};
    for (const auto& [file, name] : inputs)
        set_by += std::string(set_by.empty() ? " " : name == std::string("lgpre") ? " and " : "; ") + file +
                  ", item " + testutil::dairy_item(file, name) + " (" + name + ")";
    // 16 years and 6 cycles take 21 classes; 20 fit 15 years (an age up to 15.5 years,
    // 5657.5 days) or 5 cycles, as the model's own rounding of the age says
    EXPECT_EQ(kalmi::dam_age_classes(5657.5f, 6), 20);
    EXPECT_EQ(kalmi::dam_age_classes(5658.0f, 6), 21);
    EXPECT_EQ(kalmi::dam_age_classes(5901.7f, 5), 20);
    std::string cycles;
    for (std::size_t i = 0; i < kalmi::option_table().size(); ++i)
        if (kalmi::option_table()[i].name == std::string("LL"))
            cycles = "option " + std::to_string(i + 1) + " (LL)";
    const Case cases[] = {
        {8, 280.0f, 7,
         acdd + " is 8; the heifers calve first at 681.7 days of age, 2 years when rounded to "
         "whole years, and with 6 reproductive cycles the dairy dams take 2 + 6 - 1 = 7 age classes.\n"},
        // heifers calving in their 17th year
        {20, 5500.0f, 21,
         acdd + " is 20; the heifers calve first at 5901.7 days of age, 16 years when rounded "
         "to whole years, and with 6 reproductive cycles the dairy dams would take 21 age classes, but the model "
         "holds at most 20, so no value of the item fits: the heifers must calve first at 15 years of age or younger "
         "when rounded to whole years (at most 5657.5 days), or the reproductive cycles, PARAD.TXT, " + cycles +
         ", be at most 5. The age is set by" + set_by + ".\n"},
        // heifers calving before half a year: the number read is the one made, yet leaves the cycles no room
        {5, -300.0f, 5,
         acdd + " is 5; the heifers calve first at 101.7 days of age, 0 years when rounded to "
         "whole years, and with 6 reproductive cycles the dairy dams would take 5 age classes, fewer than the "
         "reproductive cycles: the heifers' age at first calving must be above 182.5 days.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acdd);
        auto run = round_herd();
        run->r.acdd = c.acdd;
        run->r.lgpre = c.lgpre;
        run->r.adghmc[0] = 0.0f;
        auto res = grow(*run);
        EXPECT_TRUE(res.stopped);
        EXPECT_EQ(res.out, "\n\n\nSomething is going wrong. The number of age classes for \n"
                           "dairy dams is not correct. You should use the value " +
                               std::to_string(c.fits) +
                               " .\n"
                               "Correct the error in INPUT27.TXT and restart the program.\n\n\n" +
                               c.why);
    }
}

// The cow weight after the second calving may reach the mature weight, not
// pass it. Round numbers: a mating weight of 320 reached at day 392, first
// calving 280 days later at 524 kg, 460 kg after it, and 360 days at 0.5 kg.
TEST(DairyGrowth, SecondCalvingWeightCheck)
{
    auto exact = [](float adg1cow) {
        auto run = make_herd({.LL = 5});
        Record& r = run->r;
        r.mcwd = 640.0f, r.kmatc = 0.5f;
        r.bwf[0] = 40.0f, r.agew[0] = 56.0f, r.adgcf[0] = 0.5f, r.kghcf[0] = 1.5f;
        r.inmaxh = 1, r.pconh[0] = 1.0f, r.lgpre = 280.0f;
        r.adghmc[0] = 0.5f, r.wpreg = 64.0f;
        r.ci[1] = 360.0f;
        r.adg1cow = adg1cow;
        r.acdd = 6;
        return run;
    };
    {
        auto run = exact(0.5f);
        auto res = grow(*run);
        ASSERT_FALSE(res.stopped) << res.out;
        EXPECT_EQ(run->r.agehmat1[0], 392.0f);
        EXPECT_EQ(run->r.wh1cal, 524.0f);
        EXPECT_EQ(run->r.wcacal[1], 640.0f);
    }
    {
        auto run = exact(0.5f + 1.0f / 1024);
        auto res = grow(*run);
        EXPECT_TRUE(res.stopped);
        EXPECT_EQ(res.out, "\nOne of your input parameters is wrong.\n"
                           "Decrease the parameter Average daily gain of cows in 1st reproduction\n"
                           "cycle in INPUT11.TXT and restart the program.\n");
    }
    {
        // A weight that is not a number fails the check.
        auto run = exact(std::nanf(""));
        EXPECT_TRUE(grow(*run).stopped);
    }
}

// A pass with a moved input, then one with the input restored, gives the
// base run's record to the last bit: nothing of a pass feeds the next. And the
// moved input does move what depends on it.
TEST(DairyGrowth, RestorePassReproducesBase)
{
    struct Trait {
        int trait;
        std::function<float*(Record&)> x;
        std::function<float(const Record&)> follower;
    };
    const Trait traits[] = {
        {4, [](Record& r) { return &r.mcwd; }, [](const Record& r) { return r.whmat1[0]; }},
        {5, [](Record& r) { return &r.bwf[0]; }, [](const Record& r) { return r.wwm[0]; }},
        {30, [](Record& r) { return &r.adgcf[1]; }, [](const Record& r) { return r.ww[r.CC + 9]; }},
        {9, [](Record& r) { return &r.adgwsf[0]; }, [](const Record& r) { return r.agesm[0]; }},
        {3, [](Record& r) { return &r.dcw[0]; }, [](const Record& r) { return r.l1[3]; }},
        {12, [](Record& r) { return &r.crinh[0]; }, [](const Record& r) { return r.crinh[2]; }},
        {13, [](Record& r) { return &r.ecrinc[0]; }, [](const Record& r) { return r.ecrinc[1]; }},
        {11, [](Record& r) { return &r.culh[2]; }, [](const Record& r) { return r.losc; }},
        {10, [](Record& r) { return &r.dresh[1]; }, [](const Record& r) { return r.dresb[1]; }},
        {24, [](Record& r) { return &r.dysff[1][0][0]; }, [](const Record& r) { return r.dysff[0][0][0]; }},
        {2, [](Record& r) { return &r.calfloss[1]; }, [](const Record& r) { return r.l1[r.CC + 1]; }},
    };
    for (const Trait& t : traits) {
        SCOPED_TRACE(t.trait);
        auto run = make_herd({.LL = 6, .cb = 1, .utifemp = 4, .utifemcr = 3});
        Record& r = run->r;
        auto res = pass(*run);
        ASSERT_FALSE(res.stopped) << res.out;
        const auto base = std::make_unique<Record>(r);

        r.trait = t.trait;
        float* x = t.x(r);
        const float tvm = *x;
        *x = static_cast<float>(1.01 * tvm);
        ASSERT_FALSE(pass(*run).stopped);
        EXPECT_NE(t.follower(r), t.follower(*base));

        *x = tvm;
        ASSERT_FALSE(pass(*run).stopped);
        r.trait = 0;
        EXPECT_EQ(std::memcmp(&r, base.get(), sizeof(Record)), 0);
    }
}

// Herds of every shape run through the three stages with their checks
// passing: the fixture's heifers calve at about two years.
TEST(DairyGrowth, VariantsRunThrough)
{
    for (const HerdOptions& o : {HerdOptions{.LL = 4}, HerdOptions{.LL = 15, .cb = 1, .utifemcr = 3},
                                 HerdOptions{.LL = 6, .inmax = 1}, HerdOptions{.LL = 8, .cb = 1, .utifemp = 3}}) {
        SCOPED_TRACE(o.LL);
        auto run = make_herd(o);
        Record& r = run->r;
        auto res = pass(*run);
        ASSERT_FALSE(res.stopped) << res.out;
        EXPECT_EQ(res.out, "");
        EXPECT_GT(r.ageh1cal[0], 730.0f);
        EXPECT_LT(r.ageh1cal[0], 912.5f);
        EXPECT_EQ(r.acdd, o.LL + 1);
        for (int c = 0; c + 1 < o.LL; ++c)
            EXPECT_LE(r.wcacal[c], r.wcacal[c + 1]);
        EXPECT_EQ(r.wcacal[1] <= r.mcwd, true);
    }
}
