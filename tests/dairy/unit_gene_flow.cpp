// The dairy gene flow on stand-in records: the completed matrix row by row for
// a small pure-bred herd, the cross-bred and beef-system layouts, FROM1_3.TXT,
// and the discounted genes against matrix powers formed another way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "gene_flow_fixture.h"

using kalmi::ACM;
using kalmi::Record;
using namespace gene_flow_test;

namespace {

TEST(DairyGeneFlow, SmallPureBredHerdRowByRow)
{
    Layout o;
    o.LL = 2;
    o.acdd = 3;
    o.acsd = 2;
    auto run = make(o);
    Record& r = run->r;
    r.l3[0] = 0.4;
    r.l3[1] = 0.6;
    r.cal[0][0] = 1.0f;
    r.cal[0][1] = 1.0f;
    r.Ncal[0] = 1.0f;
    // paths: sires to sires 0.3 0.2, sires to dams 0.35 0.15, dams to sires 0.1 0.15 0.25
    r.PM[4][4] = 0.3, r.PM[4][5] = 0.2;
    r.PM[1][4] = 0.35, r.PM[1][5] = 0.15;
    r.PM[4][1] = 0.1, r.PM[4][2] = 0.15, r.PM[4][3] = 0.25;

    EXPECT_EQ(run_stage(*run), "Calculating gene flow\n");
    ASSERT_EQ(r.acm, 8);
    // w_0(c) = l3 * cal / (2 Ncal): 0.4/2 and 0.6/2
    const double rows[9][9] = {
        {},
        {0, 0, 0.2, 0.3, 0.35, 0.15, 0, 0, 0},
        {0, 1, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 1, 0, 0, 0, 0, 0, 0},
        {0, 0.1, 0.15, 0.25, 0.3, 0.2, 0, 0, 0},
        {0, 0, 0, 0, 1, 0, 0, 0, 0},
        {0, 0, 0.2, 0.3, 0.35, 0.15, 0, 0, 0},
        {},
        {},
    };
    for (int i = 1; i <= 8; ++i)
        for (int j = 0; j <= 9; ++j)
            EXPECT_NEAR(r.PM[i][j], j <= 8 ? rows[i][j] : 0.0, 1e-12) << "row " << i << " column " << j;
    EXPECT_EQ(r.m_sum[7], 0.0f);
    EXPECT_EQ(r.m_sum[8], 0.0f);
    EXPECT_GT(r.m_sum[6], 0.0f);
}

// The receiving rows take half their genes from sires and half from dams; the
// calving dam classes give the calves and the heifers half their genes.
TEST(DairyGeneFlow, HalvesOfTheReceivingRows)
{
    struct Case {
        const char* name;
        Layout o;
    } cases[] = {
        {"pure-bred", {6, 7, 3, 0, 0, 0, 1, 0}},
        {"cross-bred, calves sold", {5, 6, 2, 3, 0, 1, 1, 2}},
        {"beef system", {4, 5, 3, 2, 6, 1, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Layout& o = c.o;
        auto run = make(o);
        Record& r = run->r;
        std::string from = o.utifemcr == 3 ? from1_3(4, 0.9f, {0.2, 0.3, 0.3, 0.2}) : "";
        run_stage(*run, from);
        const int acm = r.acm, first_dam = o.acsb + 1, first_sire = o.acsb + o.acdd + 1;
        const int after = first_sire + o.acsd, calving = o.acsb + o.acdd - o.LL + 1;
        const int sires_end = first_sire + o.acsd - 1, dams_end = o.acsb + o.acdd;
        ASSERT_EQ(acm, o.acdd + o.acsb + o.acsd + o.acdc + 3);

        EXPECT_NEAR(row_sum(r, first_dam, first_sire, sires_end), 0.5, 1e-6);
        EXPECT_NEAR(row_sum(r, first_dam, calving, dams_end), 0.5, 1e-6);
        EXPECT_NEAR(row_sum(r, first_sire, first_sire, sires_end), 0.5, 1e-6);
        EXPECT_NEAR(row_sum(r, first_sire, first_dam, dams_end), 0.5, 1e-6);
        EXPECT_NEAR(row_sum(r, acm - 2, first_sire, sires_end), 0.5, 1e-6);
        EXPECT_NEAR(row_sum(r, acm - 2, calving, dams_end), 0.5, 1e-6);
        // no beef-sire genes in the pure-bred calves
        EXPECT_EQ(row_sum(r, acm - 2, 1, o.acsb), 0.0);
        // the younger dam classes give no calves
        EXPECT_EQ(row_sum(r, acm - 2, first_dam, calving - 1), 0.0);
        if (o.cb == 1) {
            EXPECT_NEAR(row_sum(r, acm - 1, 1, o.acsb), 0.5, 1e-6);
            EXPECT_NEAR(row_sum(r, acm - 1, calving, dams_end), 0.5, 1e-6);
            for (int i = 2; i <= o.acsb; ++i)
                EXPECT_EQ(r.PM[i][i - 1], 1.0) << "beef sires age, row " << i;
        } else {
            EXPECT_EQ(row_sum(r, acm - 1, 0, ACM - 1), 0.0);
        }
        if (o.utifemcr == 3) {
            EXPECT_NEAR(row_sum(r, acm, after, acm - 3), 0.5, 1e-6);
            for (int j = 0; j < ACM; ++j)
                EXPECT_EQ(r.PM[after][j], r.PM[acm - 1][j]) << "column " << j;
            for (int i = after + 1; i <= acm - 3; ++i)
                EXPECT_EQ(r.PM[i][i - 1], 1.0) << "cross-bred dams age, row " << i;
        } else {
            EXPECT_EQ(row_sum(r, acm, 0, ACM - 1), 0.0);
        }
        for (int i = first_dam + 1; i <= dams_end; ++i)
            EXPECT_EQ(r.PM[i][i - 1], 1.0) << "dams age, row " << i;
        for (int i = first_sire + 1; i <= sires_end; ++i)
            EXPECT_EQ(r.PM[i][i - 1], 1.0) << "sires age, row " << i;
    }
}

TEST(DairyGeneFlow, CrossBredCalvesTakePathFourOutsideTheBeefSystem)
{
    Layout o{4, 5, 2, 3, 0, 1, 1, 1};
    auto run = make(o);
    Record& r = run->r;
    const std::vector<double> b = half(3);
    run_stage(*run); // no FROM1_3.TXT in the directory: it must not be read
    ASSERT_EQ(r.acm, 13);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(r.PM[12][1 + k], b[k]);
        EXPECT_EQ(r.PM[11][1 + k], 0.0);
    }
    EXPECT_EQ(r.L3, 0);
    EXPECT_EQ(r.tconh3, 0.0f);
    for (int t = 0; t < kalmi::NT; ++t)
        EXPECT_EQ(r.ew[t][2], 0.0f);
}

// FROM1_3.TXT: the beef system's calvings rescaled to 0.5 on the last L3
// cross-bred dam classes, its marginal values in column 2, and the beef-system
// cows per dairy cow from its first-cycle calvings.
TEST(DairyGeneFlow, BeefSystemValues)
{
    struct Case {
        std::vector<double> calvings;
        std::vector<double> row; // on the last L3 cross-bred dam classes
        float pc;                // with 0.3 heifers per cow and conception rate 0.9
    } cases[] = {
        {{0.2, 0.3, 0.3, 0.2}, {0.1, 0.15, 0.15, 0.1}, 1.35f},
        {{0.25, 0.35, 0.25, 0.15}, {0.125, 0.175, 0.125, 0.075}, 1.08f},
        {{0.5, 0.25, 0.25, 0.0}, {0.25, 0.125, 0.125, 0.0}, 0.54f},
    };
    for (const Case& c : cases) {
        const int L3 = static_cast<int>(c.calvings.size());
        SCOPED_TRACE(L3);
        Layout o{4, 5, 2, 2, 6, 1, 3, 2};
        auto run = make(o);
        Record& r = run->r;
        r.l1[r.CC + 23] = 0.3f;
        run_stage(*run, from1_3(L3, 0.9f, c.calvings, 100.0f));
        const int acm = r.acm;
        ASSERT_EQ(acm, 5 + 2 + 2 + 6 + 3);
        EXPECT_EQ(r.prodsys2, 3);
        EXPECT_EQ(r.L3, L3);
        EXPECT_EQ(r.tconh3, 0.9f);
        for (int j = 0; j < ACM; ++j) {
            int k = j - (acm - 2 - L3);
            EXPECT_NEAR(r.PM[acm][j], k >= 0 && k < L3 ? c.row[k] : 0.0, 1e-7) << "column " << j;
        }
        EXPECT_NEAR(r.pc, c.pc, 2e-6);
        // The file's values 1 to 33: the traits both programs share, then the
        // beef system's own as the dairy traits 43, 44, 47 and 45; every other
        // dairy trait has none.
        const int beef_own[] = {43, 44, 47, 45};
        for (int t = 1; t <= kalmi::traits::last_trait; ++t) {
            const int* own = std::find(std::begin(beef_own), std::end(beef_own), t);
            const float want = t <= kalmi::traits::last_shared_trait ? 100.0f + t
                : own != std::end(beef_own)                          ? 130.0f + static_cast<float>(own - beef_own)
                                                                     : 0.0f;
            EXPECT_EQ(r.ew[t][2], want) << t;
        }
    }
}

// FROM1_3.TXT is read once, with the inputs: a file replaced or removed before
// the gene flow (a beef run in between) changes nothing, and the values kept
// are those read, bit for bit.
TEST(DairyGeneFlow, BeefSystemValuesAreThoseReadWithTheInputs)
{
    const Layout o{4, 5, 2, 2, 6, 1, 3, 2};
    const std::string first = from1_3(4, 0.9f, {0.17812673, 0.16177241, 0.14758832, 0.13198129}, -1.0743f);
    const std::string other = from1_3(5, 0.5f, {0.1, 0.2, 0.3, 0.2, 0.2}, 7.0f);
    auto want = make(o), differs = make(o);
    run_stage(*want, first);
    run_stage(*differs, other);
    ASSERT_NE(want->r.L3, differs->r.L3);
    ASSERT_NE(want->r.ew[1][2], differs->r.ew[1][2]);

    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "removed" : "replaced");
        auto run = make(o);
        Record& r = run->r;
        testutil::ScratchDir dir;
        testutil::write_file(dir.file("FROM1_3.TXT"), first);
        const auto before = std::filesystem::current_path();
        std::filesystem::current_path(dir.path);
        testing::internal::CaptureStdout();
        bool stopped = false;
        try {
            kalmi::check_from1_3(*run);
            if (removed)
                std::remove("FROM1_3.TXT");
            else
                testutil::write_file("FROM1_3.TXT", other);
            kalmi::gene_flow(run->r);
        } catch (const common::Stop&) {
            stopped = true;
        }
        const std::string out = testing::internal::GetCapturedStdout();
        std::filesystem::current_path(before);
        ASSERT_FALSE(stopped) << out;
        EXPECT_EQ(r.prodsys2, 3);
        EXPECT_EQ(r.L3, want->r.L3);
        EXPECT_EQ(r.tconh3, want->r.tconh3);
        EXPECT_EQ(r.sumcal3, want->r.sumcal3);
        for (int j = 0; j < ACM; ++j)
            EXPECT_EQ(r.PM[r.acm][j], want->r.PM[want->r.acm][j]) << "column " << j;
        for (int t = 0; t < kalmi::NT; ++t)
            EXPECT_EQ(r.ew[t][2], want->r.ew[t][2]) << t;
        for (int i = 0; i < ACM; ++i)
            EXPECT_EQ(r.m_sum[i], want->r.m_sum[i]) << "class " << i;
    }
    // A beef-system run whose inputs did not read the file is not taken as one without it.
    auto unread = make(o);
    testing::internal::CaptureStdout();
    EXPECT_THROW(kalmi::gene_flow(unread->r), common::Stop);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("FROM1_3.TXT was not read with the inputs"),
              std::string::npos);
    // As the file holds them: the rate and the marginal values in single precision.
    EXPECT_EQ(want->r.tconh3, 0.9f);
    EXPECT_EQ(want->r.ew[1][2], -0.0743f);
    EXPECT_EQ(want->r.ew[45][2], 31.9257f);
}

// The discounted genes of each class against the matrix powers applied to the
// start vector, with and without interest, for each selection group; the
// investment period counts its whole years only.
TEST(DairyGeneFlow, DiscountedGenesAgainstMatrixPowers)
{
    struct Case {
        int gene_flow, n_sac, start; // start: the class holding the genes in year 0
        float l_inv, u;
        int years;
    } cases[] = {
        {1, 1, 2 + 5 + 1, 10.5f, 0.0f, 10}, {1, 2, 2 + 5 + 2, 10.0f, 0.05f, 10}, {2, 1, 3, 7.99f, 0.0f, 7},
        {2, 3, 5, 1.0f, 0.0f, 1},           {3, 1, 1, 12.0f, 0.02f, 12},         {3, 2, 2, 0.9f, 0.0f, 0},
        {1, 1, 8, 0.0f, 0.0f, 0},           {1, 1, 8, 1.0f, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gene_flow " << c.gene_flow << ", l_inv " << c.l_inv);
        Layout o{4, 5, 2, 2, 6, 1, 3, 2};
        auto run = make(o);
        Record& r = run->r;
        r.gene_flow = c.gene_flow;
        r.n_sac = c.n_sac;
        r.l_inv = c.l_inv;
        r.u = c.u;
        r.l1[r.CC + 23] = 0.3f;
        run_stage(*run, from1_3(4, 0.9f, {0.2, 0.3, 0.3, 0.2}));
        std::vector<double> want = discounted_by_powers(r, c.start, c.years);
        double total = 0.0;
        for (int i = 1; i <= r.acm; ++i) {
            EXPECT_NEAR(r.m_sum[i], want[i], 1e-5 * (1.0 + want[i])) << "class " << i;
            total += r.m_sum[i];
        }
        if (c.years == 0)
            EXPECT_EQ(total, 0.0);
        else
            EXPECT_GT(total, 0.0);
        if (c.years == 1 && c.u == 0.0f) {
            for (int i = 1; i <= r.acm; ++i)
                EXPECT_EQ(r.m_sum[i], static_cast<float>(r.PM[i][c.start])) << "class " << i;
        }
    }
}

TEST(DairyGeneFlow, InvestmentPeriodOfTenAndAHalfYearsCountsTen)
{
    auto sums = [](float l_inv) {
        auto run = make(Layout{});
        run->r.l_inv = l_inv;
        run->r.u = 0.0f;
        run_stage(*run);
        return std::vector<float>(run->r.m_sum, run->r.m_sum + ACM);
    };
    EXPECT_EQ(sums(10.5f), sums(10.0f));
    EXPECT_NE(sums(10.5f), sums(11.0f));
    EXPECT_EQ(sums(0.9f), std::vector<float>(ACM, 0.0f));
    EXPECT_NE(sums(1.0f), std::vector<float>(ACM, 0.0f));
}

// A beef-system file that is missing, or whose cycles do not fit the
// cross-bred dam classes, stops the run with one line naming the file.
TEST(DairyGeneFlow, BeefSystemFileThatCannotBePlacedStops)
{
    struct Case {
        std::string file;
        const char* says;
    } cases[] = {
        {"", "FROM1_3.TXT"},
        {from1_3(7, 0.9f, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}), "more than the 6 age classes of cross-bred dams"},
        {from1_3(4, 0.9f, {0.0, 0.0, 0.0, 0.0}), "must be above 0"},
        {"/* beef values */\n3\n4\n0.9\n0.2\n", "ends before value 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        auto run = make(Layout{4, 5, 2, 2, 6, 1, 3, 2});
        try {
            run_stage(*run, c.file);
            ADD_FAILURE() << "no stop";
        } catch (const std::runtime_error& e) {
            std::string out = e.what();
            EXPECT_NE(out.find("FROM1_3.TXT"), std::string::npos) << out;
            EXPECT_NE(out.find(c.says), std::string::npos) << out;
        }
    }
}

} // namespace
