// The calf gains of the growth segments and the ratios of the dependent
// inputs to their bases, against hand calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "beef/input.h"
#include "beef/run.h"
#include "beef/beef_testutil.h"
#include "testutil.h"

namespace {

// Checks the ratios and daily gains that kaldu::coefficients forms from a herd record, and the
// inputs it refuses. SetUp fills the record, a test may then change some inputs, and stops() runs
// the calculation on that same record. The results are read back through r, and what was printed
// through console_text. The tests with several cases call SetUp again by hand between them, so its
// figures are the common starting point, and changing one of them shifts expected values in more
// than one test.
class Coefficients : public ::testing::Test {
protected:
    // Must stay declared before r: members are initialised in declaration order, and r binds to
    // the record inside this object.
    std::unique_ptr<kaldu::Run> run = std::make_unique<kaldu::Run>();
    kaldu::Record& r = run->r;
    // Holds the output of the latest stops() call, which replaces the text of the call before.
    std::string console_text;

    // A herd of production system 1 with intensive fattening of bulls, castrates and heifers,
    // chosen so that every ratio comes out as a short decimal.
    void SetUp() override
    {
        // Comes before the assignments, so that the values below are laid over an initialised
        // record and not overwritten by it.
        kaldu::init_record(r);
        r.prodsys = 1;
        r.feedlot = 1;
        r.pbf = 1;
        r.pcmf = 0.2f;
        r.pff = 0.3f;
        r.crinh = 0.8f;
        r.cr2nmh = 0.6f;
        r.cr3nmh = 0.4f;
        r.ecrinc = 0.5f;
        r.ecr2nmc = 0.45f;
        r.ecr3nmc = 0.4f;
        r.mcw = 680.0f;
        r.whmin = 408.0f;
        r.anphse1 = 450.0f;
        r.anphse2 = 540.0f;
        r.nphsold1 = 0.6f;
        r.nphsold2 = 0.4f;
        r.bwf = 40.0f;
        r.bwm = 42.0f;
        r.con_1 = 100.0f;
        r.w1conf = 140.0f;
        r.w1conm = 152.0f;
        r.con_2 = 200.0f;
        r.w2conf = 230.0f;
        r.w2conm = 252.0f;
        r.con_3 = 300.0f;
        r.w3conf = 310.0f;
        r.w3conm = 342.0f;
        r.dresh = 0.5f;
        r.dresb = 0.6f;
        r.dresc = 0.55f;
        r.drescw = 0.48f;
        r.adgwsf = 1.0f;
        r.adgwsm = 1.4f;
        r.adgwsc = 1.2f;
        r.dgfxw = 0.8f;
        r.dgfxs = 0.9f;
        r.dgfxas = 1.0f;
        r.dgcxw = 0.88f;
        r.dgcxs = 1.0f;
        r.dgcxas = 1.2f;
        r.whfat = 578.0f;
        r.wcfat = 646.0f;
        r.wbfat = 714.0f;
        r.whxfat = 544.0f;
        r.wcxfat = 612.0f;
        r.mwb = 1088.0f;
    }

    // Runs the calculation once and tells whether it ended in common::Stop, the way a refused
    // input shows itself. Console output is captured meanwhile, so a test can compare the message
    // afterwards. Results stay in r.
    bool stops()
    {
        ::testing::internal::CaptureStdout();
        bool stopped = false;
        try {
            kaldu::coefficients(run->r);
        } catch (const common::Stop&) {
            stopped = true;
        }
        // Pushes out text still buffered by stdio, so that it belongs to this capture before the
        // capture is closed.
        std::fflush(stdout);
        console_text = ::testing::internal::GetCapturedStdout();
        return stopped;
    }
};

TEST_F(Coefficients, GainsAndRatiosOfSystemOneWithIntensiveFattening)
{
    // An ASSERT, because after a stop the ratios below would have no meaning.
    ASSERT_FALSE(stops());
    // Compares the whole text, so any additional line printed in an ordinary run fails here.
    EXPECT_EQ(console_text, "\nCalculating daily gain in beef cattle\n");
    // 0.6 / 0.8, 0.4 / 0.8, 0.45 / 0.5, 0.4 / 0.5, 408 / 680
    EXPECT_FLOAT_EQ(r.kcon2h, 0.75f);
    EXPECT_FLOAT_EQ(r.kcon3h, 0.5f);
    EXPECT_FLOAT_EQ(r.kcon2c, 0.9f);
    EXPECT_FLOAT_EQ(r.kcon3c, 0.8f);
    EXPECT_FLOAT_EQ(r.kmcwhmin, 0.6f);
    // 540 x 0.4 + 450 x 0.6 days
    EXPECT_FLOAT_EQ(r.anphse, 486.0f);
    // birth 40 / 42 kg; 100 days to 140 / 152 kg, 100 more to 230 / 252, 100 more to 310 / 342
    EXPECT_FLOAT_EQ(r.kbwmf, 1.05f);
    EXPECT_FLOAT_EQ(r.adgcon1f, 1.0f);
    EXPECT_FLOAT_EQ(r.adgcon1m, 1.1f);
    EXPECT_FLOAT_EQ(r.kgcon1mf, 1.1f);
    EXPECT_FLOAT_EQ(r.adgcon2f, 0.9f);
    EXPECT_FLOAT_EQ(r.adgcon2m, 1.0f);
    // The one expected ratio here that is no short decimal, hence written as a quotient: male gain
    // (252 - 152) / 100 = 1.0 over female gain (230 - 140) / 100 = 0.9.
    EXPECT_FLOAT_EQ(r.kgcon2mf, 1.0f / 0.9f);
    EXPECT_FLOAT_EQ(r.adgcon3f, 0.8f);
    EXPECT_FLOAT_EQ(r.adgcon3m, 0.9f);
    EXPECT_FLOAT_EQ(r.kgcon3mf, 1.125f);
    // dressing 0.6, 0.55, 0.48 against 0.5
    EXPECT_FLOAT_EQ(r.kdresbh, 1.2f);
    EXPECT_FLOAT_EQ(r.kdresch, 1.1f);
    EXPECT_FLOAT_EQ(r.kdrescwh, 0.96f);
    // fattening gains 1.4 and 1.2 against 1.0
    EXPECT_FLOAT_EQ(r.kgainmf, 1.4f);
    EXPECT_FLOAT_EQ(r.kgaincf, 1.2f);
    // slaughter weights and bull weight against 680 kg
    EXPECT_FLOAT_EQ(r.kslh, 0.85f);
    EXPECT_FLOAT_EQ(r.kslc, 0.95f);
    // 714 / 680 for the bulls; the castrates above are 646 / 680 = 0.95.
    EXPECT_FLOAT_EQ(r.kslb, 1.05f);
    EXPECT_FLOAT_EQ(r.kmwbc, 1.6f);
    // nothing of fattening with pasture
    for (float k : {r.kdgfxws, r.kdgfxwas, r.kdgxwcf, r.kdgxscf, r.kdgxascf, r.kslhx, r.kslcx})
        EXPECT_EQ(k, 0.0f);
}

// Varies system, fattening option and groups, and expects 0 for each ratio whose condition is not
// met. For example, kmwbc is 1.6 in system 1 even without fattening, but 0 in systems 2 and 3,
// while anphse is still 486 in system 2 and becomes 0 in system 3.
TEST_F(Coefficients, ConditionsOfTheFatteningAndSystemCoefficients)
{
    struct Case {
        const char* what;
        int prodsys, feedlot, pbf;
        float pcmf, pff;
        // expected: kgainmf kgaincf kdgfxws kdgfxwas kdgxwcf kdgxscf kdgxascf kslh kslc kslb kslhx kslcx kmwbc anphse
        std::vector<float> k;
    };
    // In the pasture case the base is dgfxw = 0.8: bulls 1.4 / 0.8 = 1.75, heifers 0.9 / 0.8 =
    // 1.125 and 1.0 / 0.8 = 1.25, castrates 0.88 / 0.8 = 1.1, 1.0 / 0.8 = 1.25 and 1.2 / 0.8 =
    // 1.5. Slaughter weights are 544 / 680 = 0.8 and 612 / 680 = 0.9.
    const Case cases[] = {
        {"no fattening", 1, 0, 0, 0.0f, 0.0f, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.6f, 486}},
        {"pasture fattening of all three groups: bulls follow the heifers' stable gain", 1, 2, 1, 0.2f, 0.3f,
         {1.75f, 0, 1.125f, 1.25f, 1.1f, 1.25f, 1.5f, 0, 0, 1.05f, 0.8f, 0.9f, 1.6f, 486}},
        {"pasture fattening in system 2: no weights from the cow weight", 2, 2, 0, 0.2f, 0.0f,
         {0, 0, 0, 0, 1.1f, 1.25f, 1.5f, 0, 0, 0, 0, 0, 0, 486}},
        {"intensive fattening of heifers only in system 3: no open heifers sold", 3, 1, 0, 0.0f, 0.3f,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Refills the record, so that a case does not start from the results of the one before.
        SetUp();
        r.prodsys = c.prodsys;
        r.feedlot = c.feedlot;
        r.pbf = c.pbf;
        r.pcmf = c.pcmf;
        r.pff = c.pff;
        ASSERT_FALSE(stops()) << console_text;
        // The order must match the list of names above Case::k, because values are paired by
        // position alone.
        const float got[] = {r.kgainmf, r.kgaincf, r.kdgfxws, r.kdgfxwas, r.kdgxwcf, r.kdgxscf, r.kdgxascf,
                             r.kslh,    r.kslc,    r.kslb,    r.kslhx,   r.kslcx,   r.kmwbc,   r.anphse};
        // The bound is the length of the expected list: a list longer than got would read past its
        // end, and a shorter one would leave the last ratios unchecked.
        for (size_t i = 0; i < c.k.size(); ++i) {
            // Adds the position to a failure message, which would otherwise show got[i] without
            // telling which ratio it is.
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(got[i], c.k[i]);
        }
        // the ratios of every system
        EXPECT_FLOAT_EQ(r.kmcwhmin, 0.6f);
        EXPECT_FLOAT_EQ(r.kdresbh, 1.2f);
    }
}

// Spoils one base per case and expects a stop whose message names the input file and item. Item
// labels come from testutil::beef_item, so they are not written out here.
TEST_F(Coefficients, ABaseOfZeroIsRefusedNamingTheItem)
{
    struct Case {
        std::string message;
        // A plain function pointer, so the lambdas in the table cannot capture anything; they work
        // on the record passed in.
        void (*spoil)(kaldu::Record&);
    };
    // Two kinds of zero are tried: an input that is itself 0, and two inputs whose difference is
    // 0. With w1conf = 40 equal to bwf the female gain is (40 - 40) / 100 = 0, which kgcon1mf
    // would divide by; with con_2 = 100 equal to con_1 the segment has no days. In the fattening
    // cases the item named depends on the groups present: adgwsf = 0 is reported as adgwsf with
    // heifers, as adgwsm without heifers but with bulls, and as adgwsc with castrates alone.
    const Case cases[] = {
        {"in the file INPUT03.TXT, item " + testutil::beef_item("INPUT03.TXT", "crinh") +
             " (crinh): the value 0 is not allowed",
         [](kaldu::Record& r) { r.crinh = 0; }},
        {"in the file INPUT03.TXT, item " + testutil::beef_item("INPUT03.TXT", "ecrinc") + " (ecrinc): the value 0",
         [](kaldu::Record& r) { r.ecrinc = 0; }},
        {"in the file INPUT03.TXT, item " + testutil::beef_item("INPUT03.TXT", "mcw") + " (mcw): the value 0",
         [](kaldu::Record& r) { r.mcw = 0; }},
        {"in the file INPUT06.TXT, item " + testutil::beef_item("INPUT06.TXT", "bwf") + " (bwf): the value 0",
         [](kaldu::Record& r) { r.bwf = 0; }},
        {"in the file INPUT06.TXT, item " + testutil::beef_item("INPUT06.TXT", "con_1") + " (con_1): the value 0",
         [](kaldu::Record& r) { r.con_1 = 0; }},
        {"in the file INPUT06.TXT, item " + testutil::beef_item("INPUT06.TXT", "w1conf") +
             " (w1conf): the value 40 must differ from item " + testutil::beef_item("INPUT06.TXT", "bwf") + " (bwf)",
         [](kaldu::Record& r) { r.w1conf = 40; }},
        {"in the file INPUT06.TXT, item " + testutil::beef_item("INPUT06.TXT", "con_2") +
             " (con_2): the value 100 must differ from item " + testutil::beef_item("INPUT06.TXT", "con_1") +
             " (con_1)",
         [](kaldu::Record& r) { r.con_2 = 100; }},
        {"in the file INPUT06.TXT, item " + testutil::beef_item("INPUT06.TXT", "w2conf") +
             " (w2conf): the value 140 must differ from item " + testutil::beef_item("INPUT06.TXT", "w1conf") +
             " (w1conf)",
         [](kaldu::Record& r) { r.w2conf = 140; }},
        {"in the file INPUT06.TXT, item " + testutil::beef_item("INPUT06.TXT", "con_3") +
             " (con_3): the value 200 must differ from item " + testutil::beef_item("INPUT06.TXT", "con_2") +
             " (con_2)",
         [](kaldu::Record& r) { r.con_3 = 200; }},
        {"in the file INPUT06.TXT, item " + testutil::beef_item("INPUT06.TXT", "w3conf") +
             " (w3conf): the value 230 must differ from item " + testutil::beef_item("INPUT06.TXT", "w2conf") +
             " (w2conf)",
         [](kaldu::Record& r) { r.w3conf = 230; }},
        {"in the file INPUT08.TXT, item " + testutil::beef_item("INPUT08.TXT", "dresh") + " (dresh): the value 0",
         [](kaldu::Record& r) { r.dresh = 0; }},
        {"in the file INPUT10.TXT, item " + testutil::beef_item("INPUT10.TXT", "adgwsf") + " (adgwsf): the value 0",
         [](kaldu::Record& r) { r.adgwsf = 0; }},
        {"in the file INPUT08.TXT, item " + testutil::beef_item("INPUT08.TXT", "adgwsm") + " (adgwsm): the value 0",
         [](kaldu::Record& r) { r.pff = 0, r.adgwsf = 0, r.adgwsm = 0; }},
        {"in the file INPUT10.TXT, item " + testutil::beef_item("INPUT10.TXT", "adgwsc") + " (adgwsc): the value 0",
         [](kaldu::Record& r) { r.pff = 0, r.pbf = 0, r.adgwsf = 0, r.adgwsc = 0; }},
        {"in the file INPUT09.TXT, item " + testutil::beef_item("INPUT09.TXT", "dgfxw") + " (dgfxw): the value 0",
         [](kaldu::Record& r) { r.feedlot = 2, r.dgfxw = 0; }},
        {"in the file INPUT09.TXT, item " + testutil::beef_item("INPUT09.TXT", "dgcxw") + " (dgcxw): the value 0",
         [](kaldu::Record& r) { r.feedlot = 2, r.pff = 0, r.pbf = 0, r.dgfxw = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Needed before each spoiling: a crinh of 0 from the first case would otherwise still be
        // in the record when ecrinc is tried.
        SetUp();
        c.spoil(r);
        EXPECT_TRUE(stops());
        // Searches for a part of the text, since the table gives only the part of the message that
        // identifies the item.
        EXPECT_NE(console_text.find(c.message), std::string::npos) << console_text;
    }
}

// The counterpart of the refusals: a zero base must not stop the run when the options leave its
// ratios unformed.
TEST_F(Coefficients, AZeroThatNoRatioUsesIsAccepted)
{
    // Without fattening the fattening gains are never divided by.
    r.feedlot = 0;
    r.pbf = 0;
    r.pcmf = 0;
    r.pff = 0;
    r.adgwsf = 0;
    r.dgfxw = 0;
    EXPECT_FALSE(stops()) << console_text;
    // Castrates only, in intensive fattening: their gain stood in for the heifers'.
    SetUp();
    r.pbf = 0;
    r.pff = 0;
    // Sets the heifers' gain to the castrates' 1.2, the state the record has when no heifers are
    // fattened.
    r.adgwsf = r.adgwsc;
    // Pasture gains are not used here, as SetUp has put feedlot back to 1; with feedlot 2 the same
    // zero is refused in the test above.
    r.dgfxw = 0;
    EXPECT_FALSE(stops()) << console_text;
    // 1.2 / 1.2, the castrates' gain against itself.
    EXPECT_FLOAT_EQ(r.kgaincf, 1.0f);
}

} // namespace
