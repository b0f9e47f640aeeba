// Gene flow and weighting on the example sets after the whole perturbation
// machine, as the program runs them: the invariants of the completed matrix,
// the discounted genes against matrix powers, and the economic weights
// against their sums over the classes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/textio.h"
#include "common/transfer.h"
#include "dairy/gene_flow.h"
#include "dairy/input.h"
#include "dairy/perturbation.h"
#include "dairy/model_pass.h"
#include "dairy/run.h"
#include "dairy/weighting.h"
#include "gene_flow_fixture.h"
#include "dairy/dairy_testutil.h"
#include "testutil.h"

using kalmi::NT;
using kalmi::Record;
using gene_flow_test::discounted_by_powers;
using gene_flow_test::row_sum;

namespace {

// Result of one completed run. The record is held on the heap by pointer and stays readable after
// complete() has returned and its ScratchDir has gone out of scope.
struct Done {
    std::unique_ptr<kalmi::Run> run = std::make_unique<kalmi::Run>();
    std::string out;
    bool stopped = false;
};

// Reads an example set, runs the base pass and the machine, then the gene
// flow and the weighting in the set's directory.
std::unique_ptr<Done> complete(const std::string& example)
{
    auto d = std::make_unique<Done>();
    testutil::ScratchDir dir(example);
    // run_dairy_in reports a stop by returning false, hence the negation. The order inside
    // matters: the gene flow needs the record the machine leaves, and the weighting needs the
    // discounted genes m_sum.
    d->stopped = !testutil::run_dairy_in(
        dir, *d->run,
        [](kalmi::Run& run) {
            testutil::dairy_inputs(run);
            kalmi::model_loop(run.r, [](kalmi::Record& x) { kalmi::model_pass(x); });
            kalmi::gene_flow(run.r);
            kalmi::weighting(run.r);
        },
        &d->out);
    return d;
}

// The tolerance is absolute near zero and relative for large values: with rel 1e-4, want 0 allows
// 0.0001 and want 99 allows 0.01.
void near(double got, double want, double rel = 1e-4)
{
    EXPECT_NEAR(got, want, rel * (1.0 + std::fabs(want)));
}

class DairyWeightingExamples : public testing::TestWithParam<std::string> {};

TEST_P(DairyWeightingExamples, Invariants)
{
    auto d = complete(GetParam());
    ASSERT_FALSE(d->stopped) << d->out;
    EXPECT_NE(d->out.find("Calculating gene flow\n"), std::string::npos);
    const Record& r = d->run->r;
    // Classes count from 1: acsb classes first, then acdd dams, acsd sires, the classes from after
    // to acm - 3, and the three calf rows acm - 2 to acm. Calving dams are the last LL dam
    // classes: with acsb 4, acdd 10 and LL 8 the dams are 5 to 14 and those calving 7 to 14.
    const int acm = r.acm, acsb = r.acsb, acdd = r.acdd, acsd = r.acsd, LL = r.LL;
    const int first_dam = acsb + 1, first_sire = acsb + acdd + 1, sires_end = acsb + acdd + acsd;
    const int after = sires_end + 1, calving = acsb + acdd - LL + 1;
    const bool beef = r.cb == 1 && r.utifemcr == 3;

    // The halves of the receiving rows.
    for (int row : {first_dam, first_sire, acm - 2}) {
        SCOPED_TRACE(row);
        near(row_sum(r, row, first_sire, sires_end), 0.5, 1e-5);
        near(row_sum(r, row, first_dam, acsb + acdd), 0.5, 1e-5);
    }
    // The same half as above over the calving classes alone, so the dam classes before them add
    // nothing to the calves.
    near(row_sum(r, acm - 2, calving, acsb + acdd), 0.5, 1e-6);
    if (r.cb == 1) {
        // These calves take their sire half from the first acsb classes, not from the acsd sires.
        near(row_sum(r, acm - 1, 1, acsb), 0.5, 1e-5);
        near(row_sum(r, acm - 1, calving, acsb + acdd), 0.5, 1e-6);
    }
    if (beef) {
        near(row_sum(r, acm, after, acm - 3), 0.5, 1e-6);
        for (int j = 0; j < kalmi::ACM; ++j)
            EXPECT_EQ(r.PM[after][j], r.PM[acm - 1][j]) << j;
        // the beef column as the file holds it
        const common::BeefValuesTransfer v = common::read_beef_values(testutil::example_dir(GetParam()) +
                                                                      "/FROM1_3.TXT");
        // Values 1 to 29 keep their trait number, but the last four are scattered: 30 to 33 go to
        // traits 43, 44, 47 and 45, in that order.
        for (int t = 1; t <= 29; ++t)
            EXPECT_EQ(r.ew[t][2], v.ew[t]) << t;
        EXPECT_EQ(r.ew[43][2], v.ew[30]);
        EXPECT_EQ(r.ew[44][2], v.ew[31]);
        EXPECT_EQ(r.ew[47][2], v.ew[32]);
        EXPECT_EQ(r.ew[45][2], v.ew[33]);
        EXPECT_NEAR(r.pc, r.tconh3 * r.l1[r.CC + 23] / v.calvings[0], 1e-5 * r.pc);
        EXPECT_GT(r.pc, 0.0f);
    } else {
        for (int t = 0; t < NT; ++t)
            EXPECT_EQ(r.ew[t][2], 0.0f);
        EXPECT_EQ(r.pc, 0.0f);
    }

    // The discounted genes against matrix powers.
    const int start = r.gene_flow == 1 ? acsb + acdd + r.n_sac : r.gene_flow == 2 ? acsb + r.n_sac : r.n_sac;
    // The powers run over whole periods only, so l_inv is rounded down. The start is class n_sac
    // of the sires, the dams or the first group, as gene_flow chooses.
    const std::vector<double> want = discounted_by_powers(r, start, static_cast<int>(std::floor(r.l_inv)));
    for (int i = 1; i <= acm; ++i)
        near(r.m_sum[i], want[i]);

    // The maternal weights of the dam classes and the economic weights.
    double hm_dairy = 0.0, hm_cross = 0.0, m_dairy = 0.0, m_cross = 0.0;
    for (int j = first_dam; j <= acsb + acdd; ++j) {
        hm_dairy += r.hm[j];
        m_dairy += r.m_sum[j] * static_cast<double>(r.hm[j]);
    }
    // Outside the beef system pc is 0, so whatever shares this range holds must then sum to 0.
    for (int j = after; j <= acm - 3; ++j) {
        hm_cross += r.hm[j];
        m_cross += r.m_sum[j] * static_cast<double>(r.hm[j]);
    }
    near(hm_dairy, 1.0, 1e-6);
    near(hm_cross, r.pc, 1e-6);
    bool some = false;
    for (int t = 1; t < NT; ++t) {
        SCOPED_TRACE(t);
        double dsum = 0.0;
        // Column g belongs to calf row acm - 2 + g. Column 2 is added separately because it is
        // scaled by pc.
        for (int g = r.ja; g <= r.jb; ++g)
            dsum += r.m_sum[acm - 2 + g] * static_cast<double>(r.ew[t][g]);
        dsum += r.m_sum[acm] * static_cast<double>(r.pc) * r.ew[t][2];
        const double msum = (r.ew[t][0] + r.ew[t][1]) * m_dairy + r.ew[t][2] * m_cross;
        near(r.ew_d[t], r.delta_d[t] == 1 ? dsum : 0.0);
        near(r.ew_m[t], r.delta_m[t] == 1 ? msum : 0.0);
        // Guards against a run whose weights are all zero, which would satisfy the sums trivially.
        some = some || r.ew_d[t] != 0.0f;
        // A zero marginal value cannot be a divisor, so its difference is expected to be 0.
        // Otherwise 2.0 against 1.9 gives about 5.26 %.
        for (int g = 0; g <= r.cb; ++g)
            if (r.ew[t][g] != 0.0f)
                near(r.ewdiff[t][g], 100.0 * (r.ew0[t][g] - r.ew[t][g]) / r.ew[t][g]);
            else
                EXPECT_EQ(r.ewdiff[t][g], 0.0f);
    }
    EXPECT_TRUE(some) << "no economic weight at all";

    // The relative weights.
    double dd = 0.0, mm = 0.0, all = 0.0;
    for (int t = 1; t < NT; ++t) {
        dd += r.ewr_dd[t];
        mm += r.ewr_mm[t];
        all += r.ewr_da[t] + r.ewr_ma[t];
    }
    if (r.gstd == 2) {
        // The dd and mm shares each total 100 within their own component, while da and ma reach
        // 100 only together. Without a maternal weight mm stays 0.
        near(dd, 100.0, 1e-5);
        near(all, 100.0, 1e-5);
        near(mm, r.ewsum_m > 0.0f ? 100.0 : 0.0, 1e-5);
    } else if (r.gstd == 3) {
        near(dd, 100.0, 1e-5);
        // With one deviation per trait only the dd shares are filled.
        EXPECT_EQ(all + mm, 0.0);
    } else {
        EXPECT_EQ(dd + mm + all, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, DairyWeightingExamples, testing::ValuesIn(testutil::example_sets(testutil::dairy_program)),
                         [](const testing::TestParamInfo<std::string>& p) {
                             // Googletest allows only letters, digits and underscores in these
                             // names, so dairy-pure becomes dairy_pure.
                             std::string s = p.param;
                             for (char& c : s)
                                 if (c == '-')
                                     c = '_';
                             return s;
                         });

} // namespace
