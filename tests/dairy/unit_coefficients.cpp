// The coefficient stage of the dairy program: the ratios of the dependent
// inputs to their base inputs under their conditions, and the somatic cell
// scores of the cell-count limits. A base input of 0 is refused when its file
// is read (the input tests of INPUT07.TXT, INPUT11.TXT, INPUT15.TXT, INPUT28.TXT).
#include <gtest/gtest.h>


#include "input_fixture.h"

namespace {

class Coefficients : public dairytest::DairyFiles {
protected:
    // A cross-bred herd: castrates only in group 1, bulls in both groups,
    // heifers fattened only in group 1, male calves kept for breeding beyond weaning.
    void cross_bred_herd()
    {
        reset();
        r.cb = 1;
        r.inmax = 3, r.inmaxh = 2;
        float ecrinc[] = {0.5f, 0.45f, 0.4f}, crinh[] = {0.64f, 0.6f};
        for (int j = 0; j < 3; ++j)
            r.ecrinc[j] = ecrinc[j];
        for (int j = 0; j < 2; ++j)
            r.crinh[j] = crinh[j];
        r.ecrinc[3] = r.crinh[2] = 0.3f; // beyond the inseminations in use
        float bwf[] = {40, 42}, bwm[] = {42, 45}, adgcf[] = {0.7f, 0.8f}, adgcm[] = {0.75f, 0.875f};
        float adghm[] = {0.8f, 0.85f}, adghmc[] = {0.75f, 0.8f};
        float dresh[] = {0.5f, 0.56f}, dresb[] = {0.55f, 0.6f}, dresc[] = {0.53f, 0.58f};
        float adgwsf[] = {1.1f, 1.2f}, adgwsm[] = {1.3f, 1.4f}, adgwsc[] = {1.15f, 1.25f};
        for (int g = 0; g < 2; ++g) {
            r.bwf[g] = bwf[g], r.bwm[g] = bwm[g], r.adgcf[g] = adgcf[g], r.adgcm[g] = adgcm[g];
            r.adghm[g] = adghm[g], r.adghmc[g] = adghmc[g];
            r.dresh[g] = dresh[g], r.dresb[g] = dresb[g], r.dresc[g] = dresc[g];
            r.adgwsf[g] = adgwsf[g], r.adgwsm[g] = adgwsm[g], r.adgwsc[g] = adgwsc[g];
        }
        r.cast[0] = 0, r.cast[1] = 1;
        r.pbf[0] = 1, r.pbf[1] = 1;
        r.pff[0] = 0, r.pff[1] = 1;
        r.agew[0] = 56;
        r.age[10] = 300;
        r.adg10 = 1.05f;
        r.drescw = 0.45f;
        r.whmat1[0] = 390;
        r.mcwd = 650, r.mcwb = 720;
        r.whfat[0] = 520, r.wcfat[0] = 600, r.wbfat[0] = 640;
        r.whfatb = 540, r.wcfatb = 650, r.wbfatb = 700;
        r.nSCC = 1;
    }
};

TEST_F(Coefficients, SomaticCellLimitsBecomeScores)
{
    cross_bred_herd();
    r.nSCC = 4;
    r.tSCC[0] = 100000, r.tSCC[1] = 200000, r.tSCC[2] = 50000;
    ASSERT_FALSE(stops(kalmi::coefficients)) << console;
    // 3 + log2(count / 100000): exact once rounded to single precision.
    EXPECT_EQ(r.tSCS[0], 3.0f);
    EXPECT_EQ(r.tSCS[1], 4.0f);
    EXPECT_EQ(r.tSCS[2], 2.0f);
    EXPECT_EQ(r.tSCS[3], 0.0f);

    cross_bred_herd();
    r.nSCC = 1;
    r.tSCC[0] = 100000;
    ASSERT_FALSE(stops(kalmi::coefficients));
    EXPECT_EQ(r.tSCS[0], 0.0f) << "one class has no limit";
}

TEST_F(Coefficients, RatiosOfTheCrossBredHerdUnderTheirConditions)
{
    cross_bred_herd();
    ASSERT_FALSE(stops(kalmi::coefficients));
    EXPECT_EQ(console, "Testing data and calculating several coefficients\n");
    EXPECT_EQ(r.kconc[0], 1.0f);
    EXPECT_EQ(r.kconc[1], 0.45f / 0.5f);
    EXPECT_EQ(r.kconc[2], 0.4f / 0.5f);
    EXPECT_EQ(r.kconc[3], 0.0f) << "only the inseminations in use";
    EXPECT_EQ(r.kconh[1], 0.6f / 0.64f);
    EXPECT_EQ(r.kconh[2], 0.0f);
    EXPECT_EQ(r.kbwmf[0], 42.0f / 40.0f);
    EXPECT_EQ(r.kbwmf[1], 45.0f / 42.0f);
    EXPECT_EQ(r.kgcmf[1], 0.875f / 0.8f);
    EXPECT_EQ(r.kghcf[0], 0.8f / 0.7f);
    EXPECT_EQ(r.kghccf[1], 0.8f / 0.8f);
    EXPECT_EQ(r.kdresbh[0], 0.55f / 0.5f);
    EXPECT_EQ(r.kdresch[0], 0.0f) << "no pure-bred castrates";
    EXPECT_EQ(r.kdresch[1], 0.58f / 0.56f);
    EXPECT_EQ(r.kg10, 1.05f / 0.7f);
    EXPECT_EQ(r.kdrescwh, 0.45f / 0.5f);
    EXPECT_EQ(r.kmatc, 390.0f / 650.0f);
    EXPECT_EQ(r.kgainmf[0], 1.3f / 1.1f);
    EXPECT_EQ(r.kgainmf[1], 1.4f / 1.2f);
    EXPECT_EQ(r.kgaincf[0], 0.0f);
    EXPECT_EQ(r.kgaincf[1], 1.25f / 1.2f);
    // Heifers fattened only in the cross-bred group still give the pure-bred ratio,
    // since the cross-bred weight is the mean of the two breeds.
    EXPECT_EQ(r.kslh[0], 520.0f / 650.0f);
    EXPECT_EQ(r.kslh[1], 540.0f / 720.0f);
    EXPECT_EQ(r.kslc[0], 600.0f / 650.0f);
    EXPECT_EQ(r.kslc[1], 650.0f / 720.0f);
    EXPECT_EQ(r.kslb[0], 640.0f / 650.0f);
    EXPECT_EQ(r.kslb[1], 700.0f / 720.0f);

    // Male calves that leave at weaning have no gain after it.
    cross_bred_herd();
    r.age[10] = 56;
    ASSERT_FALSE(stops(kalmi::coefficients));
    EXPECT_EQ(r.kg10, 0.0f);
}

TEST_F(Coefficients, PureBredHerdFormsOnlyTheGroupZeroRatios)
{
    cross_bred_herd();
    r.cb = 0;
    r.mcwb = 0; // not read for a pure-bred herd
    r.cast[1] = 0, r.pbf[1] = 0, r.pff[1] = 0;
    r.pff[0] = 1;
    ASSERT_FALSE(stops(kalmi::coefficients)) << console;
    for (float k : {r.kbwmf[1], r.kgcmf[1], r.kghcf[1], r.kghccf[1], r.kdresbh[1], r.kdresch[1], r.kgainmf[1],
                    r.kgaincf[1], r.kslh[1], r.kslc[1], r.kslb[1]})
        EXPECT_EQ(k, 0.0f);
    EXPECT_EQ(r.kbwmf[0], 42.0f / 40.0f);
    EXPECT_EQ(r.kslh[0], 520.0f / 650.0f);
    EXPECT_EQ(r.kslc[0], 0.0f) << "no castrates in either group";
}

} // namespace
