// The perturbation machine on a stand-in model pass whose profit is a known
// function of the moved inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "beef/perturbation.h"
#include "beef/run.h"
#include "common/perturb.h"
#include "common/stop.h"

using namespace kaldu;

namespace {

// Row class-mean score of a grid from its cells (shares in per cent).
double row_score(const float (&P)[NGRID][NGRID], int p1, int p2)
{
    double m = 0;
    for (int i = 0; i < p1; ++i)
        for (int j = 0; j < p2; ++j)
            m += (i + 1) * P[i][j] / 100.0;
    return m;
}

struct StandIn {
    int passes = 0;
    std::vector<int> runs;            // evrun of each pass
    std::map<int, float> profit;      // Tprof by run number
    double cubic = 0;                 // weight of a cubic term in mcw
    std::function<void(Record&)> extra;

    // The profit is a sum of slopes times the moves of the inputs from their
    // base values, so that each pair of passes sees exactly one term change.
    Record base{};
    bool have_base = false;

    static float losses(const Record& r)
    {
        double loss = 0;
        for (int c = 0; c < r.LL; ++c)
            loss += r.pp[25 + 6 * c] + r.pp[27 + 6 * c] + r.np[25 + 6 * c] + r.np[27 + 6 * c];
        return static_cast<float>(loss);
    }

    Pass pass()
    {
        return [this](Record& r) {
            if (!have_base) {
                base = r;
                base.losc = losses(r);
                have_base = true;
            }
            ++passes;
            runs.push_back(r.evrun);
            r.losc = losses(r);
            r.avelifecy = 4.0f - 2.0f * r.losc;
            const Record& b = base;
            float t = 0.0f;
            t += 2.0f * (r.mcw - b.mcw) + 4.0f * (r.dcw - b.dcw) + 8.0f * (r.bwf - b.bwf);
            t += 2.0f * (r.calfloss - b.calfloss) + 4.0f * (r.adgcon1f - b.adgcon1f);
            t += 8.0f * (r.adgcon2f - b.adgcon2f) + 16.0f * (r.adgcon3f - b.adgcon3f);
            t += 2.0f * (r.adgwsf - b.adgwsf) + 4.0f * (r.dresh - b.dresh) + 8.0f * (r.crinh - b.crinh);
            t += 2.0f * (r.ecrinc - b.ecrinc) + 4.0f * (r.losc - b.losc);
            t += 2.0f * (r.rfis[22] - b.rfis[22]) + 4.0f * (r.rfi[14] - b.rfi[14]);
            t += 8.0f * (r.rfisf - b.rfisf) + 2.0f * (r.rfis[25] - b.rfis[25]);
            t += static_cast<float>(2.0 * (row_score(r.Pb, r.p1, r.p2) - row_score(b.Pb, b.p1, b.p2)));
            t += static_cast<float>(cubic * (std::pow(r.mcw, 3) - std::pow(b.mcw, 3)));
            r.Tprof = t;
            if (extra)
                extra(r);
            // the profit as the one term it is summed from, the same in double
            r.dot = r.Tprof;
            profit[r.evrun] = r.Tprof;
        };
    }
};

std::unique_ptr<Run> herd()
{
    auto run = std::make_unique<Run>();
    Record& r = run->r;
    init_record(r);
    r.LL = 4;
    r.prodsys = 1;
    r.feedlot = 1;
    r.pcmf = 0.3f;
    r.rfi_h = r.rfi_fa = r.rfi_fx = r.rfi_cow = 1;
    r.mcw = 675.0f;
    r.dcw = 0.03f;
    r.bwf = 40.0f;
    r.calfloss = 0.05f;
    r.adgcon1f = 1.0f;
    r.adgcon2f = 1.125f;
    r.adgcon3f = 0.875f;
    r.adgwsf = 1.25f;
    r.dresh = 0.5625f;
    r.crinh = 0.875f;
    r.ecrinc = 0.9375f;
    r.con_1 = 100.0f;
    r.con_2 = 200.0f;
    r.con_3 = 365.0f;
    for (int c = 0; c < 4; ++c) {
        r.pp[25 + 6 * c] = 0.015625f;
        r.pp[27 + 6 * c] = 0.125f;
        r.np[25 + 6 * c] = 0.03125f;
        r.np[27 + 6 * c] = 0.25f;
        r.l3[c] = 0.25;
    }
    r.p1 = 3;
    r.p2 = 2;
    const float grid[3][2] = {{10, 10}, {30, 20}, {20, 10}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            r.Pc[i][j] = r.Pb[i][j] = r.Ph[i][j] = r.Pcs[i][j] = grid[i][j];
    r.DD = 3;
    for (int i = 0; i < 4; ++i) {
        r.dysff[0][i] = r.dysmm[0][i] = 0.7f;
        r.dysff[1][i] = r.dysmm[1][i] = 0.2f;
        r.dysff[2][i] = r.dysmm[2][i] = 0.1f;
    }
    return run;
}

// Progress lines that the blocks print, from their block starts.
std::string lines_for(const std::vector<int>& starts, const std::vector<int>& rfi_starts)
{
    std::ostringstream s;
    for (int b : starts)
        s << "  Run #" << std::string(b + 4 < 10 ? 3 : b + 4 < 100 ? 2 : 1, ' ') << b + 4 << "\n";
    for (int b : rfi_starts)
        s << "  Run # " << b + 2 << "\n  Run # " << b + 4 << "\n";
    return s.str();
}

std::vector<int> starts_except(std::initializer_list<int> skipped)
{
    std::vector<int> v;
    for (int s = 1; s <= 106; s += 5) {
        bool skip = false;
        for (int k : skipped)
            skip = skip || k == s;
        if (!skip)
            v.push_back(s);
    }
    return v;
}

struct Outcome {
    std::string out;
    int passes;
    std::vector<int> runs;
    int evrun;
};

Outcome run_machine(Run& run, StandIn& m)
{
    testing::internal::CaptureStdout();
    model_loop(run.r, m.pass());
    Outcome o{testing::internal::GetCapturedStdout(), m.passes, m.runs, run.r.evrun};
    return o;
}

// The console less the warnings of the traits whose values are 0: the
// stand-in's profit does not move with every trait.
std::string without_warnings(const std::string& out)
{
    std::string kept;
    size_t at = 0;
    while (at < out.size()) {
        const size_t end = out.find('\n', at);
        const std::string line = out.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
        at = end == std::string::npos ? out.size() : end + 1;
        if (line.rfind("Warning: the economic value", 0) != 0 && line.rfind("  so the economic value", 0) != 0)
            kept += line;
    }
    return kept;
}

} // namespace

TEST(Perturbation, RunLinesAndPassesByOptions)
{
    struct Case {
        const char* name;
        std::function<void(Record&)> set;
        std::vector<int> starts, rfi;
    } cases[] = {
        {"everything", [](Record&) {}, starts_except({}), {113, 118, 123, 128}},
        {"no fattening", [](Record& r) { r.feedlot = 0; r.rfi_fa = r.rfi_fx = 0; }, starts_except({36}), {113, 128}},
        {"system 3", [](Record& r) { r.prodsys = 3; }, starts_except({56, 76}), {113, 118, 123, 128}},
        {"no castrates", [](Record& r) { r.pcmf = 0.0f; }, starts_except({71, 91}), {113, 118, 123, 128}},
        {"no residual intake", [](Record& r) { r.rfi_h = r.rfi_fa = r.rfi_fx = r.rfi_cow = 0; }, starts_except({}), {}},
        {"only cows' residual intake", [](Record& r) { r.rfi_h = r.rfi_fa = r.rfi_fx = 0; }, starts_except({}), {128}},
        // every skip at once: the blocks that run keep their numbers
        {"all that can be skipped",
         [](Record& r) {
             r.feedlot = 0;
             r.prodsys = 3;
             r.pcmf = 0.0f;
             r.rfi_h = r.rfi_fa = r.rfi_fx = r.rfi_cow = 0;
         },
         starts_except({36, 56, 71, 76, 91}), {}},
    };
    for (const Case& c : cases) {
        auto run = herd();
        c.set(run->r);
        StandIn m;
        Outcome o = run_machine(*run, m);
        std::string expected = "Calculating economic values (This will take some time)\n" + lines_for(c.starts, c.rfi);
        EXPECT_EQ(without_warnings(o.out), expected) << c.name;
        int blocks = static_cast<int>(c.starts.size() + c.rfi.size());
        EXPECT_EQ(o.passes, 1 + 5 * blocks) << c.name;
        EXPECT_EQ(o.evrun, kaldu::machine_end()) << c.name;
        // run numbers: 1, then each block's s+1 .. s+5, never 112 or 113
        std::vector<int> runs{1};
        std::vector<int> all = c.starts;
        all.insert(all.end(), c.rfi.begin(), c.rfi.end());
        for (int s : all)
            for (int i = 1; i <= 5; ++i)
                runs.push_back(s + i);
        EXPECT_EQ(o.runs, runs) << c.name;
    }
    {
        // thirty lines when every trait is evaluated
        auto run = herd();
        StandIn m;
        Outcome o = run_machine(*run, m);
        EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '#'), 30);
        EXPECT_EQ(o.passes, 131);
    }
}

TEST(Perturbation, LinearProfitGivesFactorTimesSlope)
{
    auto run = herd();
    StandIn m;
    run_machine(*run, m);
    const Record& r = run->r;
    struct Slope { int trait; double F, slope; } slopes[] = {
        {4, 1, 2},   {3, 0.01, 4}, {5, 1, 8},      {2, 0.01, 2},    {6, 0.001, 4}, {7, 0.001, 8},
        {8, 0.001, 16}, {9, 0.001, 2}, {10, 0.01, 4}, {12, 0.01, 8}, {13, 0.01, 2}, {11, 0.01, 4},
        {30, 1, 2},  {31, 1, 4},   {32, 1, 8},     {33, 1, 2},
    };
    for (const Slope& s : slopes) {
        float expected = static_cast<float>(s.F * s.slope);
        EXPECT_EQ(r.ew[s.trait], expected) << "trait " << s.trait;
        EXPECT_EQ(r.ew0[s.trait], expected) << "trait " << s.trait;
    }
    // productive life: avelifecy = 4 - 2 losc, profit 4 losc, so -2 per year
    EXPECT_FLOAT_EQ(r.ew[29], -2.0f);
    // calf weights from the gains: 1000 ew / age span
    EXPECT_FLOAT_EQ(r.ew[26], static_cast<float>(1000.0 * r.ew[6] / 100.0));
    EXPECT_FLOAT_EQ(r.ew[27], static_cast<float>(1000.0 * r.ew[7] / 100.0));
    EXPECT_FLOAT_EQ(r.ew[28], static_cast<float>(1000.0 * r.ew[8] / 165.0));
    // only the bulls' row score moves the profit: 0.01 x 2 per score point
    EXPECT_NEAR(r.ew[15], 0.02, 1e-6);
    EXPECT_EQ(r.ew[14], 0.0f);
    EXPECT_EQ(r.ew[18], r.ew[14] + r.ew[15] + r.ew[16] + r.ew[17]);
    EXPECT_EQ(r.ew[1], r.ew[25] + r.ew[24]);
}

TEST(Perturbation, CubicProfitPinsTheStepSizes)
{
    // profit c*m^3: the central difference over +-h m gives 3 c m^2 + c (h m)^2,
    // so ew0 - ew = c m^2 (0.01^2 - 0.005^2)
    auto run = herd();
    StandIn m;
    m.cubic = 1e-3;
    run_machine(*run, m);
    const Record& r = run->r;
    double mcw = 675.0;
    double expected_ew = 2.0 + 3e-3 * mcw * mcw + 1e-3 * std::pow(0.005 * mcw, 2);
    double expected_ew0 = 2.0 + 3e-3 * mcw * mcw + 1e-3 * std::pow(0.01 * mcw, 2);
    EXPECT_NEAR(r.ew[4], expected_ew, 0.5);
    // 0.0342: steps of 2 % and 1 % or of 1 % and 0.25 % would give 0.137 or 0.0427
    EXPECT_NEAR(r.ew0[4] - r.ew[4], expected_ew0 - expected_ew, 0.003);
}

TEST(Perturbation, RestorePassesGiveTheBaseProfitAndInputsReturn)
{
    auto run = herd();
    Record before = run->r;
    StandIn m;
    run_machine(*run, m);
    const Record& r = run->r;
    float base = m.profit[1];
    for (int s : starts_except({}))
        EXPECT_EQ(m.profit[s + 5], base) << "restore pass " << s + 5;
    for (int s : {113, 118, 123, 128})
        EXPECT_EQ(m.profit[s + 5], base) << "restore pass " << s + 5;
    EXPECT_EQ(r.mcw, before.mcw);
    EXPECT_EQ(r.calfloss, before.calfloss);
    EXPECT_EQ(r.adgwsf, before.adgwsf);
    EXPECT_EQ(r.ecrinc, before.ecrinc);
    EXPECT_EQ(std::memcmp(r.pp, before.pp, sizeof r.pp), 0);
    EXPECT_EQ(std::memcmp(r.np, before.np, sizeof r.np), 0);
    EXPECT_EQ(std::memcmp(r.Pc, before.Pc, sizeof r.Pc), 0);
    EXPECT_EQ(std::memcmp(r.Pcs, before.Pcs, sizeof r.Pcs), 0);
    EXPECT_EQ(std::memcmp(r.dysff, before.dysff, sizeof r.dysff), 0);
    EXPECT_EQ(std::memcmp(r.dysmm, before.dysmm, sizeof r.dysmm), 0);
    EXPECT_EQ(std::memcmp(r.rfis, before.rfis, sizeof r.rfis), 0);
    EXPECT_EQ(std::memcmp(r.rfiw, before.rfiw, sizeof r.rfiw), 0);
    EXPECT_EQ(std::memcmp(r.rfi, before.rfi, sizeof r.rfi), 0);
    EXPECT_EQ(r.rfisf, before.rfisf);
    // kept in the order: losses and cullings of cows that calved, then of open cows
    const float kept[4] = {0.015625f, 0.125f, 0.03125f, 0.25f};
    for (int e = 1; e <= 16; ++e)
        EXPECT_EQ(r.zzlosc[e], kept[(e - 1) / 4]) << e;
}

TEST(Perturbation, SmallValueGuardUsesFixedSteps)
{
    auto run = herd();
    run->r.dcw = 0.0f;
    StandIn m;
    std::vector<float> dcw_seen;
    m.extra = [&](Record& r) {
        if (r.trait == 3)
            dcw_seen.push_back(r.dcw);
    };
    run_machine(*run, m);
    EXPECT_EQ(dcw_seen, (std::vector<float>{0.02f, 0.0f, 0.01f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(run->r.ew[3], 0.04f);
}

TEST(Perturbation, ShiftedPassesRescaleTheCellsOfEachClass)
{
    auto phi = [](double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); };
    auto run = herd();
    Record& r = run->r;
    // calvings weighted by cycle sum to 0.8, not 1
    for (int c = 0; c < 4; ++c)
        r.l3[c] = 0.2;
    StandIn m;
    float Pb[3][2] = {}, dysff[3][4] = {}, tvh_pb = 0, tvh_dys = 0;
    double score_pb = 0, score_dys = 0;
    m.extra = [&](Record& x) {
        if (x.evrun == 62) { // first pass of the bulls' row score: thresholds lowered by 0.1
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 2; ++j)
                    Pb[i][j] = x.Pb[i][j];
            tvh_pb = x.tvh;
            score_pb = x.Pcflmc;
        }
        if (x.evrun == 102) { // first pass of calving difficulty of female calves
            for (int k = 0; k < 3; ++k)
                for (int i = 0; i < 4; ++i)
                    dysff[k][i] = x.dysff[k][i];
            tvh_dys = x.tvh;
            score_dys = x.dysfflmc;
        }
    };
    run_machine(*run, m);

    // rows 0.2, 0.5, 0.3 of the grid
    {
        double q0 = common::probit(0.2), q1 = common::probit(0.7);
        EXPECT_NEAR(phi(q0), 0.2, 1e-9);
        EXPECT_NEAR(phi(q1), 0.7, 1e-9);
        double c0 = phi(q0 - 0.1), c1 = phi(q1 - 0.1);
        double sn[3] = {c0, c1 - c0, 1 - c1}, so[3] = {0.2, 0.5, 0.3};
        const float base[3][2] = {{10, 10}, {30, 20}, {20, 10}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                EXPECT_NEAR(Pb[i][j], sn[i] * base[i][j] / so[i], 1e-4) << i << " " << j;
        double score = sn[0] + 2 * sn[1] + 3 * sn[2];
        EXPECT_NEAR(score_pb, score, 1e-6); // cells are single precision
        EXPECT_NEAR(tvh_pb, score, 1e-6);
        EXPECT_NEAR(r.Pcflmcb, 0.2 + 1.0 + 0.9, 1e-6); // base score kept for the report
    }
    // classes 0.7, 0.2, 0.1 of every cycle, weighted: 0.56, 0.16, 0.08; the last
    // class takes the remainder up to 1
    {
        double so[3] = {0.56, 0.16, 0.08};
        double c0 = phi(common::probit(0.56) - 0.1), c1 = phi(common::probit(0.72) - 0.1);
        double sn[3] = {c0, c1 - c0, 1 - c1};
        const float base[3] = {0.7f, 0.2f, 0.1f};
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(dysff[k][i], sn[k] * base[k] / so[k], 1e-5) << k << " " << i;
        // the last class holds about 0.31 against its base 0.08: its cells grow almost fourfold
        EXPECT_GT(dysff[2][0], 3 * 0.1f);
        double score = sn[0] + 2 * sn[1] + 3 * sn[2];
        EXPECT_NEAR(score_dys, score, 1e-6);
        EXPECT_NEAR(tvh_dys, score, 1e-6);
    }
}

TEST(Perturbation, FatteningGainWithPastureMovesItsOwnVariable)
{
    auto run = herd();
    Record& r = run->r;
    r.feedlot = 2;
    r.dgfxw = 0.75f;
    StandIn m;
    std::vector<float> seen;
    m.extra = [&](Record& x) {
        if (x.trait == 9) {
            seen.push_back(x.dgfxw);
            EXPECT_EQ(x.adgwsf, 1.25f);
        }
    };
    run_machine(*run, m);
    EXPECT_EQ(seen, (std::vector<float>{static_cast<float>(1.01 * 0.75f), static_cast<float>(0.99 * 0.75f),
                                        static_cast<float>(1.005 * 0.75f), static_cast<float>(0.995 * 0.75f),
                                        0.75f}));
}

TEST(Perturbation, ValueThatCannotBeFormedIsZeroWithWarning)
{
    // a grid of one row cannot move its row score: the bull row value is 0
    auto run = herd();
    run->r.p1 = 1;
    StandIn m;
    Outcome o = run_machine(*run, m);
    EXPECT_EQ(run->r.ew[15], 0.0f);
    EXPECT_NE(o.out.find("Warning: the economic value of trait 15 could not be calculated\n"), std::string::npos);
    EXPECT_EQ(o.passes, 131); // the chain goes on
    EXPECT_FLOAT_EQ(run->r.ew[33], 2.0f);
}

TEST(Perturbation, BaseProfitNotFiniteStops)
{
    auto run = herd();
    StandIn m;
    m.extra = [](Record& r) { r.Tprof = NAN; };
    testing::internal::CaptureStdout();
    EXPECT_THROW(model_loop(run->r, m.pass()), common::Stop);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("not a finite number"), std::string::npos);
    EXPECT_EQ(m.passes, 1);
}
