// The herd, progeny and growth stages on the example sets and on variants of
// their options, read as the program reads them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/textio.h"
#include "dairy/growth.h"
#include "dairy/herd_structure.h"
#include "dairy/input.h"
#include "dairy/model_pass.h"
#include "dairy/progeny.h"
#include "dairy/run.h"
#include "herd_fixture.h"
#include "dairy/dairy_testutil.h"
#include "testutil.h"

using kalmi::Record;

namespace {

// An example with some options changed, read up to the coefficients, then a
// pass of the three stages (or of the whole model). The console is kept; a
// stop leaves stopped true.
struct Loaded {
    std::unique_ptr<kalmi::Run> run = std::make_unique<kalmi::Run>();
    std::string out;
    bool stopped = false;
};

std::unique_ptr<Loaded> load(const std::string& example, const std::vector<std::pair<int, int>>& options,
                             bool whole_pass = false)
{
    auto l = std::make_unique<Loaded>();
    testutil::ScratchDir dir(example);
    for (auto [k, v] : options)
        testutil::set_dairy_option(dir, k, v);
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(dir.path);
    kalmi::Run& run = *l->run;
    testing::internal::CaptureStdout();
    try {
        kalmi::init_record(run.r);
        run.lab = common::open_input("TEXTD_OUT.TXT", "label text");
        run.out = std::tmpfile();
        common::outputrw(run.lab, run.out);
        kalmi::system_variables(run);
        kalmi::input_stage(run);
        kalmi::coefficients(run.r);
        if (whole_pass) {
            // Only what the pass itself prints.
            testing::internal::GetCapturedStdout();
            testing::internal::CaptureStdout();
            kalmi::model_pass(run.r);
        } else {
            kalmi::herd_structure(run.r);
            kalmi::transition_matrix(run.r);
            kalmi::progeny_structure(run.r);
            kalmi::growth(run.r);
        }
    } catch (const common::Stop&) {
        l->stopped = true;
    }
    l->out = testing::internal::GetCapturedStdout();
    common::close_input(run.lab);
    if (run.out)
        std::fclose(run.out);
    run.out = nullptr;
    std::filesystem::current_path(here);
    return l;
}

int cat(int i, int m) { return 6 * i + 18 + m; }

// The invariants of the herd and its progeny.
void check(const Record& r)
{
    const int n = r.TT, LL = r.LL;
    for (int s = 1; s <= n; ++s) {
        double sum = 0.0;
        for (int k = 1; k <= n; ++k)
            sum += r.t[s][k];
        EXPECT_NEAR(sum, 1.0, 1e-6) << "row " << s;
    }
    const std::vector<double> pi = dairy_test::direct_solution(r, n);
    double l2sum = 0.0, l3sum = 0.0;
    for (int s = 1; s <= n; ++s) {
        EXPECT_NEAR(r.l2[s], pi[s], 2e-4) << "state " << s;
        l2sum += r.l2[s];
    }
    EXPECT_NEAR(l2sum, 1.0, 1e-12);
    // The sparse iteration gives the numbers of the full product to the bit.
    std::vector<double> full;
    EXPECT_EQ(dairy_test::full_iteration(r, n, full), r.iter);
    EXPECT_EQ(std::memcmp(&full[1], &r.l2[1], sizeof(double) * n), 0);
    for (int i = 1; i <= LL; ++i) {
        l3sum += r.l3[i - 1];
        EXPECT_NEAR(r.cal[0][i - 1] + r.cal[1][i - 1], 1.0, 1e-7);
        if (i < LL) {
            EXPECT_EQ(r.l2[6 * (i - 1) + 5], 0.0) << "cycle " << i;
            EXPECT_EQ(r.life[cat(i, 5)], 0.0f);
        }
    }
    EXPECT_NEAR(l3sum, 1.0, 1e-12);
    if (r.cb == 0) {
        EXPECT_EQ(r.avecalc, 0.0f);
    }

    const double tol = 1e-6;
    for (int g = 0; g <= r.cb; ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        const float* l1 = r.l1 + r.CC * g;
        EXPECT_NEAR(r.Ncal[g], l1[1] + l1[2] + r.Nfc48a[g] + r.Nmc48a[g], tol);
        EXPECT_NEAR(r.Nfc48a[g], r.losfw[g] + r.Nfcw[g], tol);
        EXPECT_NEAR(r.Nmc48a[g], r.losmw[g] + l1[9] + l1[10] + l1[11] + r.Nmcf[g], tol);
        EXPECT_NEAR(r.Nmcf[g], r.Nmcfb[g] + r.Nmcfc[g], tol);
    }
    const float* l1 = r.l1;
    const float uses[5] = {0, l1[8], l1[6] + l1[12] + l1[13], l1[23], l1[24]};
    EXPECT_NEAR(r.Nfcw[0], l1[7] + l1[18] + l1[19] + l1[22] + uses[r.utifemp], tol);
    if (r.cb == 1) {
        const float* x = r.l1 + r.CC;
        const float cross[5] = {0, x[8], x[6] + x[12] + x[13], x[23] + x[7] + x[18], x[8] + x[6] + x[12] + x[13]};
        EXPECT_NEAR(r.Nfcw[1], cross[r.utifemcr], tol);
    }
}

} // namespace

TEST(DairyHerdExamples, ExamplesAsGiven)
{
    for (const std::string& ex : testutil::example_sets(testutil::dairy_program)) {
        SCOPED_TRACE(ex);
        auto l = load(ex, {});
        ASSERT_FALSE(l->stopped) << l->out;
        check(l->run->r);
    }
}

// Every use of the surplus pure-bred female calves in the pure-bred set, and
// every pair of uses of the pure-bred and cross-bred females in the
// cross-bred set (with one standard deviation per trait the beef-system
// heifers are refused, so that variant takes none).
TEST(DairyHerdExamples, FemaleUseVariants)
{
    for (int utifemp = 1; utifemp <= 4; ++utifemp) {
        SCOPED_TRACE("dairy-pure utifemp " + std::to_string(utifemp));
        auto l = load("dairy-pure", {{6, utifemp}});
        ASSERT_FALSE(l->stopped) << l->out;
        EXPECT_EQ(l->run->r.utifemp, utifemp);
        check(l->run->r);
    }
    for (int utifemp = 1; utifemp <= 4; ++utifemp)
        for (int utifemcr = 1; utifemcr <= 4; ++utifemcr) {
            SCOPED_TRACE("dairy-cross utifemp " + std::to_string(utifemp) + " utifemcr " + std::to_string(utifemcr));
            std::vector<std::pair<int, int>> options = {{6, utifemp}, {7, utifemcr}};
            if (utifemcr == 3)
                options.push_back({19, 1});
            auto l = load("dairy-cross", options);
            ASSERT_FALSE(l->stopped) << l->out;
            EXPECT_EQ(l->run->r.utifemcr, utifemcr);
            check(l->run->r);
        }
}

// The base run announces each stage of the pass, in the order of the stages;
// a perturbation pass runs the same stages silently.
TEST(DairyHerdExamples, ProgressLinesOfTheBaseRunOnly)
{
    const std::string lines = "Calculating parameters describing the structure of the cow herd\n"
                              "  Constructing matrix T for system 4\n"
                              "Calculating parameters describing the structure of the progeny\n"
                              "Calculating parameters for growth\n"
                              "Calculating parameters for nutrition\n"
                              "Calculating costs\n"
                              "Calculating revenues\n"
                              "Calculating number of discounted expressions\n"
                              "Calculating profit\n";
    for (const std::string& ex : testutil::example_sets(testutil::dairy_program)) {
        SCOPED_TRACE(ex);
        auto l = load(ex, {}, true);
        ASSERT_FALSE(l->stopped) << l->out;
        EXPECT_EQ(l->out, lines);
        kalmi::Run& run = *l->run;
        const float base = run.r.Tprof;
        run.r.trait = 4;
        run.r.evrun = 2;
        run.out = std::tmpfile();
        testing::internal::CaptureStdout();
        kalmi::model_pass(run.r);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(run.r.Tprof, base);
        std::fclose(run.out);
        run.out = nullptr;
    }
}
