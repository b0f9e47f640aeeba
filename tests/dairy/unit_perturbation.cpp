// The dairy program's perturbation machine against a stand-in model pass whose
// profit is a known linear function of every moved input: the order and
// numbering of the passes, the run lines, the skips, the values of every kind
// of block and the restore of every moved input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/stop.h"
#include "common/perturb.h"
#include "dairy/perturbation.h"
#include "dairy/run.h"
#include "chain_lines.h"
#include "testutil.h"

using kalmi::Record;

using kalmi::machine_end;
namespace t = kalmi::traits;
using testutil::run_lines;
using namespace chain_lines;

namespace {

// Coefficient of a trait's variable in the stand-in profit, group g.
double coef(int t, int g) { return (t + 1) * (1 + g); }

// Mean row (rows) or column score of grid G of group g as the pass sees it.
double grid_score(const float (*G)[kalmi::P2][kalmi::J], const Record& r, bool rows, int g)
{
    double s = 0.0;
    for (int i = 1; i <= r.p1; ++i)
        for (int j = 1; j <= r.p2; ++j)
            s += (rows ? i : j) * G[i - 1][j - 1][g] / 100.0;
    return s;
}

double dys_score(const float (*x)[kalmi::J][kalmi::L], const Record& r, int g)
{
    double s = 0.0;
    for (int k = 0; k < r.DD; ++k)
        for (int c = 0; c < r.LL; ++c)
            s += (k + 1) * x[k][g][c] * r.l3[c] * r.cal[g][c] / r.totcal[g];
    return s;
}

double cube(double x) { return x * x * x; }

struct Stand {
    std::vector<int> passes; // evrun of every pass
    std::function<void(const Record&)> watch; // looks at the inputs of every pass
    bool echo = false;                        // prints a line for every pass
    std::vector<double> base; // the profit terms of the base run
    double offset = 0.0;      // the profit of the base run
    bool cubic = false;       // the birth weight and the cows' RFI enter by their cubes

    void pass(Record& r)
    {
        passes.push_back(r.evrun);
        if (watch)
            watch(r);
        if (echo)
            std::printf("pass %d\n", r.evrun);
        double losc = 0.0;
        for (int i = 1; i <= r.LL; ++i)
            losc += r.pp[6 * i + 19] + r.culh[i - 1];
        r.losc = static_cast<float>(losc);
        r.avelifecy = static_cast<float>(10.0 - 5.0 * losc);
        r.ciav = static_cast<float>(400.0 - 100.0 * r.ecrinc[0]);
        r.intconh = static_cast<float>(30.0 - 20.0 * r.crinh[0]);
        r.milk305ave = 0.9f * r.milk;
        r.fat305ave = r.fat * r.milk305ave * 0.01f;
        r.prot305ave = r.prot * r.milk305ave * 0.01f;
        double ymi = 0.0, ycdi = 0.0;
        for (int c = 0; c < r.LL; ++c) {
            ymi += r.ircmy[c] + r.dmi[c % 3][10];
            ycdi += r.ircdy[c] + r.dcdi[c % 3][10];
        }
        r.ymi = static_cast<float>(ymi);
        r.ycdi = static_cast<float>(ycdi);
        r.losstotal = static_cast<float>(100.0 * (ymi - 0.5));
        r.losstcd = static_cast<float>(50.0 * (ycdi - 0.9));
        r.milktot = r.milk;
        // Every term relative to its base-run value, so that the profit of a pass is the
        // change that the moved input makes, resolvable in single precision.
        std::vector<double> t = {coef(12, 0) * r.crinh[0], coef(13, 0) * r.ecrinc[0], coef(11, 0) * losc,
                                 coef(31, 0) * r.milk, coef(32, 0) * r.fat, coef(34, 0) * r.prot,
                                 coef(36, 0) * r.mSCS, coef(38, 0) * r.RCT, coef(39, 0) * r.a30,
                                 coef(45, 0) * (cubic ? cube(r.rfi[30]) : r.rfi[30]), coef(14, 0) * grid_score(r.Pc, r, true, 0),
                                 coef(19, 0) * grid_score(r.Pc, r, false, 0)};
        for (int g = 0; g <= 1; ++g) {
            for (double v : {coef(4, g) * (g == 0 ? r.mcwd : r.mcwb), coef(5, g) * (cubic ? cube(r.bwf[g]) / 1000.0 : r.bwf[g]),
                             coef(30, g) * r.adgcf[g], coef(9, g) * r.adgwsf[g], coef(3, g) * r.dcw[g],
                             coef(10, g) * r.dresh[g], coef(2, g) * r.calfloss[g],
                             coef(24, g) * dys_score(r.dysff, r, g), coef(25, g) * dys_score(r.dysmm, r, g),
                             coef(15, g) * grid_score(r.Pb, r, true, g), coef(16, g) * grid_score(r.Ph, r, true, g),
                             coef(17, g) * grid_score(r.Pcs, r, true, g), coef(20, g) * grid_score(r.Pb, r, false, g),
                             coef(21, g) * grid_score(r.Ph, r, false, g), coef(22, g) * grid_score(r.Pcs, r, false, g),
                             coef(42, g) * (r.rfifc1[g] + r.rfimc1[g] + r.rfifc2[g] + r.rfimc2[g]),
                             coef(43, g) * r.rfi[r.CC * g + 22],
                             coef(44, g) * (r.rfi[r.CC * g + 12] + r.rfi[r.CC * g + 14] + r.rfi[r.CC * g + 17])})
                t.push_back(v);
        }
        if (base.empty())
            base = t;
        double p = 0.0;
        for (size_t i = 0; i < t.size(); ++i)
            p += t[i] - base[i];
        r.Tprof = static_cast<float>(offset + p);
        // the profit as the one term it is summed from, the same in double
        r.dot = r.Tprof;
    }
};

// A small cross-bred herd with every trait present.
std::unique_ptr<Record> herd(int ewopt)
{
    auto rp = std::make_unique<Record>();
    Record& r = *rp;
    kalmi::init_record(r);
    r.cb = 1;
    r.ewopt = ewopt;
    r.ja = ewopt == 1 ? 1 : 0;
    r.jb = ewopt == 0 ? 0 : 1;
    r.LL = 4;
    r.TT = 22;
    r.CC = 46;
    r.DD = 3;
    r.p1 = 3;
    r.p2 = 4;
    r.nSCC = 3;
    r.mast_inc = r.claw_inc = r.ind_RCT = r.ind_a30 = 1;
    r.rfi_calf = r.rfi_h = r.rfi_fa = r.rfi_cow = 1;
    r.utifemcr = 3;
    for (int g = 0; g < 2; ++g) {
        r.paf[g] = r.pbf[g] = r.pff[g] = r.cast[g] = 1;
        r.bwf[g] = 40.0f + g;
        r.adgcf[g] = 0.7f;
        r.adgwsf[g] = 1.1f;
        r.dcw[g] = 0.05f;
        r.dresh[g] = 0.52f;
        r.calfloss[g] = 0.06f;
        r.rfifc1[g] = 0.1f;
        r.rfimc1[g] = 0.2f;
        r.rfifc2[g] = 0.3f;
        r.rfimc2[g] = 0.4f;
        r.rfi[r.CC * g + 22] = 0.2f;
        r.rfi[r.CC * g + 12] = 0.3f;
        r.rfi[r.CC * g + 14] = 0.25f;
        r.rfi[r.CC * g + 17] = 0.15f;
        r.totcal[g] = 0.0f;
        for (int c = 0; c < r.LL; ++c) {
            r.cal[g][c] = g == 0 ? 0.8f : 0.2f;
            r.dysff[0][g][c] = r.dysmm[0][g][c] = 0.7f;
            r.dysff[1][g][c] = r.dysmm[1][g][c] = 0.2f;
            r.dysff[2][g][c] = r.dysmm[2][g][c] = 0.1f;
        }
        // Rows and columns independent, so that a shift of one dimension leaves the
        // other's score as it is.
        const double rows[] = {0.3, 0.5, 0.2}, cols[] = {0.1, 0.4, 0.3, 0.2};
        for (int i = 0; i < r.p1; ++i)
            for (int j = 0; j < r.p2; ++j)
                r.Pb[i][j][g] = r.Ph[i][j][g] = r.Pcs[i][j][g] = r.Pc[i][j][g] =
                    static_cast<float>(100.0 * rows[i] * cols[j]);
    }
    double tot[2] = {0, 0};
    for (int c = 0; c < r.LL; ++c) {
        r.l3[c] = 0.25;
        for (int g = 0; g < 2; ++g)
            tot[g] += r.l3[c] * r.cal[g][c];
    }
    r.totcal[0] = static_cast<float>(tot[0]);
    r.totcal[1] = static_cast<float>(tot[1]);
    r.mcwd = 650.0f;
    r.mcwb = 900.0f;
    r.crinh[0] = 0.65f;
    r.ecrinc[0] = 0.45f;
    for (int i = 1; i <= r.LL; ++i) {
        r.pp[6 * i + 19] = 0.02f * i;
        r.culh[i - 1] = 0.1f;
    }
    r.milk = 8500.0f;
    r.fat = 4.1f;
    r.prot = 3.4f;
    r.mSCS = 3.0f;
    r.RCT = 20.0f;
    r.a30 = 30.0f;
    r.rfi[30] = 0.5f;
    for (int c = 0; c < r.LL; ++c) {
        r.ircmy[c] = 0.1f + 0.01f * c;
        r.ircdy[c] = 0.2f;
    }
    for (int k = 0; k < 3; ++k)
        for (int d = 0; d < kalmi::DL; ++d) {
            r.dmi[k][d] = 0.001f;
            r.dcdi[k][d] = 0.002f;
        }
    return rp;
}

struct Result {
    std::unique_ptr<kalmi::Run> run = std::make_unique<kalmi::Run>();
    Stand stand;
    std::string console;
    Record base;
};

std::unique_ptr<Result> machine(int ewopt, void (*adjust)(Record&) = nullptr, double offset = 0.0,
                                std::function<void(const Record&)> watch = {})
{
    auto res = std::make_unique<Result>();
    res->stand.offset = offset;
    res->stand.watch = std::move(watch);
    res->run->r = *herd(ewopt);
    if (adjust)
        adjust(res->run->r);
    Stand* st = &res->stand;
    testing::internal::CaptureStdout();
    kalmi::model_loop(res->run->r, [st](Record& r) { st->pass(r); }, [&res](const Record& r) { res->base = r; });
    res->console = testing::internal::GetCapturedStdout();
    return res;
}

TEST(DairyMachine, RunLinesAndPassNumbers)
{
    {
        auto res = machine(2);
        std::vector<int> expect;
        for (int n = 5; n <= machine_end(); n += 5)
            expect.push_back(n);
        EXPECT_EQ(run_lines(res->console), expect);
        // The base run, then a pass of every number up to the machine's end, the last
        // restore pass, but the one number that trait 1 owns and takes no pass with.
        const std::vector<int>& p = res->stand.passes;
        ASSERT_EQ(p.size(), static_cast<size_t>(machine_end() - 1));
        EXPECT_EQ(p.front(), 1);
        EXPECT_EQ(p[1], 2);
        EXPECT_EQ(p.back(), machine_end());
        for (size_t i = 1; i < p.size(); ++i)
            EXPECT_GT(p[i], p[i - 1]);
        EXPECT_EQ(std::count(p.begin(), p.end(), kalmi::section_first(t::calving_difficulty) + 1), 0);
        EXPECT_EQ(res->run->r.evrun, machine_end());
        EXPECT_TRUE(res->console.rfind("Calculating economic weights (This will take some time)\n", 0) == 0);
    }
    {
        // Pure-bred group only: every block but the cross-bred group's.
        auto res = machine(0);
        EXPECT_EQ(run_lines(res->console), pure_bred_lines());
    }
    {
        // Cross-bred group only: the group-0 traits take no pass, but trait 45 does.
        auto res = machine(1);
        std::vector<int> expect = cross_bred_lines();
        expect.push_back(line_of(t::rfi_cows, 0));
        std::sort(expect.begin(), expect.end());
        EXPECT_EQ(run_lines(res->console), expect);
    }
}

TEST(DairyMachine, SkipsByOptionAndByAbsentAnimals)
{
    auto res = machine(2, [](Record& r) {
        r.paf[0] = r.pbf[0] = r.pff[0] = r.cast[0] = 0; // no fattening in group 0
        r.nSCC = 1;
        r.mast_inc = r.ind_RCT = 0;
        r.rfi_calf = 0;
        r.claw_inc = 0;
        r.utifemcr = 1; // trait 43 then runs for group 0 only
    });
    std::vector<int> lines = run_lines(res->console);
    auto has = [&](int n) { return std::find(lines.begin(), lines.end(), n) != lines.end(); };
    EXPECT_FALSE(has(line_of(t::fattening_daily_gain, 0)));
    EXPECT_TRUE(has(line_of(t::fattening_daily_gain, 1)));
    EXPECT_FALSE(has(line_of(t::bull_row_score, 0)));
    EXPECT_TRUE(has(line_of(t::heifer_row_score, 0))); // runs without fattened heifers
    EXPECT_FALSE(has(line_of(t::somatic_cell_score, 0))); // one SCC class
    EXPECT_FALSE(has(line_of(t::mastitis, 0)));          // mastitis off
    EXPECT_FALSE(has(line_of(t::milk_rct, 0)));          // RCT off
    EXPECT_TRUE(has(line_of(t::milk_a30, 0)));           // a30 on
    EXPECT_FALSE(has(line_of(t::rfi_calves, 0)) || has(line_of(t::rfi_calves, 1)));
    EXPECT_TRUE(has(line_of(t::rfi_heifers, 0)));
    EXPECT_FALSE(has(line_of(t::rfi_heifers, 1)));
    EXPECT_FALSE(has(line_of(t::rfi_fattening, 0)));
    EXPECT_TRUE(has(line_of(t::rfi_fattening, 1)));
    EXPECT_FALSE(has(line_of(t::claw_disease, 0)));
    // Without trait 46 none of its numbers has a pass.
    for (int n : res->stand.passes)
        EXPECT_FALSE(owned_by(n, t::claw_disease)) << n;
    EXPECT_EQ(res->run->r.evrun, machine_end());
    EXPECT_EQ(res->run->r.ew[9][0], 0.0f);
    EXPECT_NE(res->run->r.ew[9][1], 0.0f);
}

TEST(DairyMachine, ValuesOfEveryKindOfBlock)
{
    auto res = machine(2);
    const Record& r = res->run->r;
    const Record& b = res->base;
    auto near = [](double v, double want) { return std::fabs(v - want) <= 2e-3 * std::fabs(want) + 1e-6; };
    struct Case {
        int trait, g;
        double want;
    };
    std::vector<Case> cases;
    for (int g = 0; g < 2; ++g) {
        cases.push_back({4, g, coef(4, g)});
        cases.push_back({5, g, coef(5, g)});
        cases.push_back({30, g, 0.001 * coef(30, g)});
        cases.push_back({9, g, 0.001 * coef(9, g)});
        cases.push_back({3, g, 0.01 * coef(3, g)});
        cases.push_back({10, g, 0.01 * coef(10, g)});
        cases.push_back({2, g, 0.01 * coef(2, g)});
        cases.push_back({24, g, 0.01 * coef(24, g)});
        cases.push_back({25, g, 0.01 * coef(25, g)});
        cases.push_back({1, g, 0.01 * (coef(24, g) + coef(25, g))});
        cases.push_back({15, g, 0.01 * coef(15, g)});
        cases.push_back({16, g, 0.01 * coef(16, g)});
        cases.push_back({17, g, 0.01 * coef(17, g)});
        cases.push_back({20, g, 0.01 * coef(20, g)});
        cases.push_back({21, g, 0.01 * coef(21, g)});
        cases.push_back({22, g, 0.01 * coef(22, g)});
        cases.push_back({42, g, 4 * coef(42, g)}); // one step moves all four calf RFI values
        cases.push_back({43, g, coef(43, g)});
        cases.push_back({44, g, 3 * coef(44, g)}); // heifers leading, bulls and castrates following
    }
    const double m305 = 0.9 * b.milk;
    cases.insert(cases.end(), {
                                  {12, 0, 0.01 * coef(12, 0)},
                                  {40, 0, coef(12, 0) / -20.0},
                                  {13, 0, 0.01 * coef(13, 0)},
                                  {41, 0, coef(13, 0) / -100.0},
                                  {11, 0, 0.01 * coef(11, 0)},
                                  {29, 0, coef(11, 0) / -5.0},
                                  {14, 0, 0.01 * coef(14, 0)},
                                  {19, 0, 0.01 * coef(19, 0)},
                                  {18, 0, 0.01 * (coef(14, 0) + coef(15, 0) + coef(16, 0) + coef(17, 0))},
                                  {18, 1, 0.01 * (coef(15, 1) + coef(16, 1) + coef(17, 1))},
                                  {23, 0, 0.01 * (coef(19, 0) + coef(20, 0) + coef(21, 0) + coef(22, 0))},
                                  {23, 1, 0.01 * (coef(20, 1) + coef(21, 1) + coef(22, 1))},
                                  {31, 0, coef(31, 0) / 0.9},
                                  {32, 0, coef(32, 0)},
                                  {33, 0, coef(32, 0) / (m305 * 0.01)},
                                  {34, 0, coef(34, 0)},
                                  {35, 0, coef(34, 0) / (m305 * 0.01)},
                                  {36, 0, 0.01 * coef(36, 0)},
                                  {37, 0, -100.0},
                                  {46, 0, -50.0},
                                  {38, 0, coef(38, 0)},
                                  {39, 0, coef(39, 0)},
                                  {45, 0, coef(45, 0)},
                              });
    for (const Case& c : cases) {
        EXPECT_TRUE(near(r.ew[c.trait][c.g], c.want)) << "ew trait " << c.trait << " group " << c.g << ": "
                                                      << r.ew[c.trait][c.g] << " want " << c.want;
        EXPECT_TRUE(near(r.ew0[c.trait][c.g], c.want)) << "ew0 trait " << c.trait << " group " << c.g << ": "
                                                       << r.ew0[c.trait][c.g] << " want " << c.want;
    }
    // Every other column keeps 0: the cross-bred group's of the group-0 traits,
    // and both of the traits without a block (6 to 8, 26 to 28, 47).
    for (int k = 1; k <= t::last_trait; ++k)
        for (int g = 0; g < 2; ++g)
            if (std::none_of(cases.begin(), cases.end(), [&](const Case& c) { return c.trait == k && c.g == g; })) {
                EXPECT_EQ(r.ew[k][g], 0.0f) << "ew trait " << k << " group " << g;
                EXPECT_EQ(r.ew0[k][g], 0.0f) << "ew0 trait " << k << " group " << g;
            }
}

TEST(DairyMachine, EveryMovedInputIsBackAtItsBaseValue)
{
    auto res = machine(2);
    const Record& r = res->run->r;
    const Record& b = res->base;
    EXPECT_EQ(r.Tprof, b.Tprof);
    auto same = [](const void* x, const void* y, size_t n) { return std::memcmp(x, y, n) == 0; };
    EXPECT_TRUE(same(r.Pb, b.Pb, sizeof r.Pb));
    EXPECT_TRUE(same(r.Ph, b.Ph, sizeof r.Ph));
    EXPECT_TRUE(same(r.Pcs, b.Pcs, sizeof r.Pcs));
    EXPECT_TRUE(same(r.Pc, b.Pc, sizeof r.Pc));
    EXPECT_TRUE(same(r.dysff, b.dysff, sizeof r.dysff));
    EXPECT_TRUE(same(r.dysmm, b.dysmm, sizeof r.dysmm));
    EXPECT_TRUE(same(r.pp, b.pp, sizeof r.pp));
    EXPECT_TRUE(same(r.culh, b.culh, sizeof r.culh));
    EXPECT_TRUE(same(r.rfi, b.rfi, sizeof r.rfi));
    EXPECT_TRUE(same(r.dmi, b.dmi, sizeof r.dmi));
    EXPECT_TRUE(same(r.dcdi, b.dcdi, sizeof r.dcdi));
    EXPECT_TRUE(same(r.ircmy, b.ircmy, sizeof r.ircmy));
    EXPECT_TRUE(same(r.ircdy, b.ircdy, sizeof r.ircdy));
    for (int g = 0; g < 2; ++g) {
        EXPECT_EQ(r.bwf[g], b.bwf[g]);
        EXPECT_EQ(r.adgcf[g], b.adgcf[g]);
        EXPECT_EQ(r.adgwsf[g], b.adgwsf[g]);
        EXPECT_EQ(r.dcw[g], b.dcw[g]);
        EXPECT_EQ(r.dresh[g], b.dresh[g]);
        EXPECT_EQ(r.calfloss[g], b.calfloss[g]);
        EXPECT_EQ(r.rfifc1[g], b.rfifc1[g]);
        EXPECT_EQ(r.rfimc2[g], b.rfimc2[g]);
    }
    EXPECT_EQ(r.mcwd, b.mcwd);
    EXPECT_EQ(r.mcwb, b.mcwb);
    EXPECT_EQ(r.crinh[0], b.crinh[0]);
    EXPECT_EQ(r.ecrinc[0], b.ecrinc[0]);
    EXPECT_EQ(r.milk, b.milk);
    EXPECT_EQ(r.fat, b.fat);
    EXPECT_EQ(r.prot, b.prot);
    EXPECT_EQ(r.mSCS, b.mSCS);
    EXPECT_EQ(r.RCT, b.RCT);
    EXPECT_EQ(r.a30, b.a30);
    // The base scores stay for the report; the claw tables are the last saved.
    EXPECT_GT(r.Pcflmcb[0], 1.0);
    EXPECT_FLOAT_EQ(r.dysscoreav[1], (r.dysscoreavf[1] + r.dysscoreavm[1]) / 2.0f);
    EXPECT_EQ(r.zzircmy[0], b.ircdy[0]);
}

TEST(DairyMachine, MilkQuotaCorrection)
{
    // The stand-in's milk follows only the milk yield, so only trait 31 is corrected
    // by a change of milk: its value drops by the base profit per kg of milk.
    auto plain = machine(2, nullptr, 400.0);
    auto quota = machine(2, [](Record& r) { r.milkquota = 2; }, 400.0);
    const Record& p = plain->run->r;
    const Record& q = quota->run->r;
    EXPECT_EQ(q.Tprofm, plain->base.Tprof);
    EXPECT_EQ(q.milktotm, plain->base.milktot);
    const double corr = q.Tprofm / q.milktotm / 0.9; // deltacow * Tprofm per kg of 305-day milk
    EXPECT_NEAR(q.ew[31][0], p.ew[31][0] - corr, 1e-3 * std::fabs(corr));
    EXPECT_EQ(q.ew[4][0], p.ew[4][0]);   // not a corrected trait
    EXPECT_EQ(q.ew[32][0], p.ew[32][0]); // fat only with milkquota 3
    EXPECT_GT(corr, 0.01);
    EXPECT_EQ(p.Tprofm, 0.0f);
}

TEST(DairyMachine, AValueThatCannotBeFormedIsZeroWithAWarning)
{
    // What makes the pair's trait values equal (or a profit not a number), and the
    // traits that then get 0 with one warning line each; the chain goes on.
    struct Case {
        const char* what;
        void (*adjust)(Record&);
        std::vector<int> traits;
    };
    const Case cases[] = {
        {"no calf losses to weaning", [](Record& r) { r.dcw[0] = 0.0f; }, {3}},
        {"one calving-difficulty class", [](Record& r) { r.DD = 1; }, {24, 25}},
        {"grids of one row class", [](Record& r) { r.p1 = 1; }, {15, 16, 17, 14}},
        {"all carcasses in one column class",
         [](Record& r) {
             for (int i = 0; i < r.p1; ++i)
                 for (int j = 0; j < r.p2; ++j)
                     r.Pb[i][j][0] = j == 2 ? 100.0f / r.p1 : 0.0f;
         },
         {20}},
        {"no mastitis cases", [](Record& r) {
             std::memset(r.ircmy, 0, sizeof r.ircmy);
             std::memset(r.dmi, 0, sizeof r.dmi);
         }, {37}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto res = machine(0, c.adjust);
        const Record& r = res->run->r;
        for (int t = 1; t < kalmi::NT; ++t) {
            const bool fails = std::find(c.traits.begin(), c.traits.end(), t) != c.traits.end();
            const std::string line = "Warning: the economic value of trait " + std::to_string(t) + " could not be calculated\n";
            const size_t at = res->console.find(line);
            EXPECT_EQ(at != std::string::npos, fails) << t;
            if (fails) {
                EXPECT_EQ(res->console.find(line, at + 1), std::string::npos) << "one line only, trait " << t;
                EXPECT_EQ(r.ew[t][0], 0.0f) << t;
                EXPECT_EQ(r.ew0[t][0], 0.0f) << t;
            }
        }
        EXPECT_EQ(r.evrun, machine_end());
        EXPECT_NE(r.ew[last_section()][0], 0.0f); // the chain went on to its end
    }
}

// The trait number and the trial values that the machine leaves, which the
// dump at the end shows: the trait of the last section selected, and the
// trial values of the last block that ran. A trait selected by its option
// alone (38, 39, 42 to 46) takes the selector even when its gate then lets no
// group run; one whose option is off takes no pass and leaves the trait as it is.
// Each case names the trait it ends on; a trait whose section starts later and
// that the case leaves on (a trait added at the end of the chain) fails it by
// name, rather than every case ending on that trait; the message says what to
// do for a trait with an option and for one without.
TEST(DairyMachine, TraitAndTrialValuesLeftAtTheEnd)
{
    struct Case {
        const char* what;
        void (*adjust)(Record&);
        std::vector<int> off; // the traits whose option adjust turns off
        int ends_on;          // the trait whose section is then the last selected
    };
    const Case cases[] = {
        {"everything on", nullptr, {}, t::claw_disease},
        {"no claw disorders", [](Record& r) { r.claw_inc = 0; }, {t::claw_disease}, t::rfi_cows},
        {"no claw disorders, no cow RFI", [](Record& r) { r.claw_inc = r.rfi_cow = 0; },
         {t::claw_disease, t::rfi_cows}, t::rfi_fattening},
        {"fattening RFI without fattened animals",
         [](Record& r) {
             r.claw_inc = r.rfi_cow = 0;
             r.paf[0] = r.paf[1] = r.pbf[0] = r.pbf[1] = r.pff[0] = r.pff[1] = r.cast[0] = r.cast[1] = 0;
         },
         {t::claw_disease, t::rfi_cows}, t::rfi_fattening},
        {"nothing after mastitis",
         [](Record& r) { r.ind_RCT = r.ind_a30 = r.rfi_calf = r.rfi_h = r.rfi_fa = r.rfi_cow = r.claw_inc = 0; },
         {t::milk_rct, t::milk_a30, t::rfi_calves, t::rfi_heifers, t::rfi_fattening, t::rfi_cows, t::claw_disease},
         t::mastitis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int k : c.off)
            ASSERT_GE(kalmi::section_first(k), 0) << "trait " << k << " has no section to turn off";
        ASSERT_GE(kalmi::section_first(c.ends_on), 0) << "trait " << c.ends_on << " has no section";
        // The case's claim, against the chain: no trait it leaves on has a later section.
        for (int k = t::first_trait; k <= t::last_trait; ++k)
            ASSERT_FALSE(!holds(c.off, k) && kalmi::section_first(k) > kalmi::section_first(c.ends_on))
                << "trait " << k << " has a section after that of trait " << c.ends_on
                << " and the case leaves it on: turn its option off in the case too, and add a case that ends on it; "
                   "a trait that no option turns off runs last in every case: make it the trait every case ends on, "
                   "keep each case's options off as they are, and state its trial values in the switch below";
        auto res = machine(2, c.adjust);
        const Record& r = res->run->r;
        const Record& b = res->base;
        const std::vector<int>& p = res->stand.passes;
        const int left = c.ends_on;
        EXPECT_EQ(r.trait, left);
        EXPECT_EQ(r.evrun, machine_end());
        for (int k : c.off)
            for (int n : p)
                EXPECT_FALSE(owned_by(n, k)) << "trait " << k << ", pass " << n;
        switch (left) {
        case t::claw_disease: // the claw incidence of the base run and of the last high and low pass
            EXPECT_EQ(r.tvm, b.ycdi);
            EXPECT_GT(r.tvh, r.tvm);
            EXPECT_LT(r.tvl, r.tvm);
            break;
        case t::rfi_cows:
            EXPECT_EQ(r.tvm, b.rfi[30]);
            EXPECT_EQ(r.tvh, static_cast<float>(b.rfi[30] + 0.05));
            EXPECT_EQ(r.tvl, static_cast<float>(b.rfi[30] - 0.05));
            break;
        case t::rfi_fattening:
            if (r.paf[1] == 1) { // fattened heifers of group 1 lead
                EXPECT_EQ(r.tvm, b.rfi[r.CC + 12]);
            } else { // no block of its own: the last is the heifer RFI of group 1
                EXPECT_EQ(r.tvm, b.rfi[r.CC + 22]);
                for (int n : p)
                    EXPECT_FALSE(owned_by(n, t::rfi_fattening)) << n;
            }
            break;
        case t::mastitis: // its restore pass is the last
            EXPECT_EQ(r.tvm, b.ymi);
            EXPECT_EQ(p.back(), kalmi::section_first(t::mastitis) + common::block_passes);
            break;
        default:
            ADD_FAILURE() << "no trial values are stated for trait " << left << " at the end of the chain";
        }
    }
}

// A distribution of two classes with shares 0.9 and 0.1, shifted by hand:
// probit(0.9) = 1.2815516, and the shifts -0.1, +0.1, -0.05, +0.05 give the
// class-mean scores 1.118692, 1.083555, 1.109058, 1.091504 (base 1.1).
TEST(DairyMachine, ThresholdShiftsByHand)
{
    const double want[] = {1.118692, 1.083555, 1.109058, 1.091504};
    std::map<int, Record> seen; // the inputs of the passes of interest
    auto watch = [&seen](const Record& r) {
        if ((r.evrun >= 77 && r.evrun <= 81) || (r.evrun >= 98 && r.evrun <= 102) ||
            (r.evrun >= 133 && r.evrun <= 137))
            seen[r.evrun] = r;
    };
    auto res = machine(
        0,
        [](Record& r) {
            // Female calvings of group 0: the cycles differ, the herd has 0.9 in class 1.
            r.DD = 2;
            const float easy[] = {0.85f, 0.95f, 0.88f, 0.92f};
            for (int c = 0; c < r.LL; ++c) {
                r.dysff[0][0][c] = easy[c];
                r.dysff[1][0][c] = 1.0f - easy[c];
            }
            // The grids (the bulls' is looked at; the others, which share the work
            // arrays, are the same): rows 0.9 / 0.1, and 3 columns 0.9 / 0 / 0.1
            // with an empty middle column, which must stay empty.
            r.p1 = 2;
            r.p2 = 3;
            const float cells[2][3] = {{81.0f, 0.0f, 9.0f}, {9.0f, 0.0f, 1.0f}};
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 3; ++j)
                    r.Pb[i][j][0] = r.Ph[i][j][0] = r.Pcs[i][j][0] = r.Pc[i][j][0] = cells[i][j];
        },
        0.0, watch);
    const Record& r = res->run->r;
    const Record& b = res->base;
    const double q = 1.2815515655446004; // probit(0.9)
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        // Calving difficulty: the shifted score of the pass, and every cycle's share
        // scaled by the ratio of the class's shifted herd share to its base share.
        const Record& d = seen.at(77 + s);
        EXPECT_NEAR(s % 2 == 0 ? d.tvh : d.tvl, want[s], 1e-6);
        const double easy = common::normdis(q + (s == 0 ? -0.1 : s == 1 ? 0.1 : s == 2 ? -0.05 : 0.05));
        for (int c = 0; c < r.LL; ++c) {
            EXPECT_NEAR(d.dysff[0][0][c], easy * b.dysff[0][0][c] / 0.9, 1e-6) << c;
            EXPECT_NEAR(d.dysff[1][0][c], (1.0 - easy) * b.dysff[1][0][c] / 0.1, 1e-6) << c;
        }
        // Bulls' carcass rows (trait 15) and columns (trait 20).
        for (int dim = 0; dim < 2; ++dim) {
            // The columns are classes 1 to 3 with shares 0.9, 0, 0.1: score 3 - 2 * share 1.
            const Record& g = seen.at((dim == 0 ? 98 : 133) + s);
            EXPECT_NEAR(s % 2 == 0 ? g.tvh : g.tvl, dim == 0 ? want[s] : 3.0 - 2.0 * easy, 1e-6);
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 3; ++j) {
                    const int cls = dim == 0 ? i : (j == 0 ? 0 : 1);
                    const double share = cls == 0 ? easy : 1.0 - easy;
                    const double base_share = cls == 0 ? 0.9 : 0.1;
                    const double cell = dim == 1 && j == 1 ? 0.0 : share * b.Pb[i][j][0] / base_share;
                    EXPECT_NEAR(g.Pb[i][j][0], cell, 1e-4) << dim << " " << i << " " << j;
                }
            if (dim == 1) { // the empty column class keeps 0 in every row
                EXPECT_EQ(g.Pb[0][1][0], 0.0f);
            }
        }
    }
    // What the work arrays hold after the blocks: the base shares and thresholds,
    // the last downward (-0.05) and upward (+0.05) shifts, the score of the last.
    EXPECT_NEAR(r.dysscoreavf[0], 1.1f, 1e-6);
    EXPECT_NEAR(r.dysffl[0][0], 0.9, 1e-7);
    EXPECT_NEAR(r.dysffl[1][0], 0.1, 1e-7);
    EXPECT_NEAR(r.dysffld[1][0], 1.0, 1e-7);
    EXPECT_NEAR(r.dysfflqm[0][0], q, 1e-6);
    EXPECT_EQ(r.dysfflql[0][0], r.dysfflqm[0][0] - 0.05);
    EXPECT_EQ(r.dysfflqr[0][0], r.dysfflqm[0][0] + 0.05);
    EXPECT_EQ(r.dysffldl[0][0], common::normdis(r.dysfflqm[0][0] - 0.05));
    EXPECT_EQ(r.dysffldl[1][0], 1.0);
    EXPECT_EQ(r.dysffldr[0][0], common::normdis(r.dysfflqm[0][0] + 0.05));
    EXPECT_EQ(r.dysffll[1][0], 1.0 - r.dysffldl[0][0]);
    EXPECT_EQ(r.dysfflr[0][0], r.dysffldr[0][0]);
    EXPECT_NEAR(r.dysfflmc[0], want[3], 1e-6);
    EXPECT_NEAR(r.Pcflmcb[0], 1.1, 1e-6);
    EXPECT_NEAR(r.Pcfcmcb[0], 1.2, 1e-6);
    EXPECT_NEAR(r.Pcfl[0][0], 0.9, 1e-7);
    EXPECT_NEAR(r.Pcfc[2][0], 0.1, 1e-7);
    EXPECT_EQ(r.Pcfc[1][0], 0.0);
    // An empty class between full ones has its two thresholds equal.
    EXPECT_EQ(r.Pcfcqm[0][0], r.Pcfcqm[1][0]);
    EXPECT_EQ(r.Pcfcl[1][0], 0.0);
    EXPECT_NEAR(r.Pcfcmc[0], 3.0 - 2.0 * common::normdis(q + 0.05), 1e-6);
    // The inputs are back, bit for bit.
    EXPECT_EQ(std::memcmp(r.dysff, b.dysff, sizeof r.dysff), 0);
    EXPECT_EQ(std::memcmp(r.Pb, b.Pb, sizeof r.Pb), 0);
}

// The base run is pass 1 of trait 0 whatever the counters held; a profit of
// it that is not a finite number stops the run before the dump of the base
// run and the machine, while one of a perturbation pass does not.
TEST(DairyMachine, BaseProfitNotFiniteStops)
{
    auto run = std::make_unique<kalmi::Run>();
    run->r = *herd(2);
    run->r.trait = 7, run->r.evrun = 40;
    std::vector<std::pair<int, int>> passes;
    bool dumped = false;
    testing::internal::CaptureStdout();
    EXPECT_THROW(kalmi::model_loop(
                     run->r,
                     [&](Record& x) {
                         passes.push_back({x.trait, x.evrun});
                         x.Tprof = NAN;
                     },
                     [&](const Record&) { dumped = true; }),
                 common::Stop);
    const std::string out = testing::internal::GetCapturedStdout();
    // The profit is a value of the dump, whose check names it.
    EXPECT_EQ(out, "\nError: Tprof of the base run is nan, not a finite number: either an input value at an end of "
                   "its range (of the order of 1e38, or near 0 where the model divides by it) carries it past single "
                   "precision, or the program forms it wrongly from inputs within their ranges. Check the input "
                   "parameters; where they are within proportion, report the input files with this message.\n");
    EXPECT_EQ(passes, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_FALSE(dumped);

    run->r = *herd(2);
    testing::internal::CaptureStdout();
    // Every pass after the base run gives no finite profit, but the restore passes,
    // the fifth of every block, which give the base run's.
    EXPECT_NO_THROW(kalmi::model_loop(run->r, [n = 0](Record& x) mutable { x.Tprof = n++ % 5 == 0 ? 0.0f : NAN; }));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(run->r.evrun, machine_end());
}

// Every run line N stands just before pass N, but that of the fattening RFI,
// which comes after the third pass of its block, just before the fourth.
TEST(DairyMachine, RunLinesBetweenThePasses)
{
    auto echoed = std::make_unique<Result>();
    echoed->run->r = *herd(2);
    echoed->stand.echo = true;
    Stand* st = &echoed->stand;
    testing::internal::CaptureStdout();
    kalmi::model_loop(echoed->run->r, [st](Record& r) { st->pass(r); });
    const std::string console = testing::internal::GetCapturedStdout();
    std::istringstream in(console);
    std::string line, before;
    int lines = 0;
    while (std::getline(in, line)) {
        int n, p;
        if (std::sscanf(line.c_str(), "  Run #%4d", &n) == 1) {
            ++lines;
            ASSERT_EQ(std::sscanf(before.c_str(), "pass %d", &p), 1) << line;
            const bool fattening = n == line_of(t::rfi_fattening, 0) || n == line_of(t::rfi_fattening, 1);
            EXPECT_EQ(p, fattening ? n : n - 1) << line;
        }
        before = line;
    }
    // every block runs: a line for every multiple of 5 up to the machine's end
    EXPECT_EQ(lines, machine_end() / 5);
}

// With a cubic profit the central differences of a pair exceed the slope by the square
// of the half step: (f(x+h) - f(x-h)) / 2h = c (3x^2 + h^2), so ew0 - ew pins the steps.
TEST(DairyMachine, CubicProfitPinsTheStepSizes)
{
    auto res = std::make_unique<Result>();
    res->stand.cubic = true;
    res->run->r = *herd(0);
    Stand* st = &res->stand;
    testing::internal::CaptureStdout();
    kalmi::model_loop(res->run->r, [st](Record& r) { st->pass(r); });
    testing::internal::GetCapturedStdout();
    const Record& r = res->run->r;
    // Relative steps of 1 % and 0.5 % on a birth weight of 40 kg: h = 0.4, then 0.2.
    const double c5 = coef(5, 0) / 1000.0, x = 40.0;
    EXPECT_NEAR(r.ew0[5][0], c5 * (3 * x * x + 0.4 * 0.4), 1e-3);
    EXPECT_NEAR(r.ew[5][0], c5 * (3 * x * x + 0.2 * 0.2), 1e-3);
    EXPECT_NEAR(r.ew0[5][0] - r.ew[5][0], c5 * (0.16 - 0.04), 5e-5);
    // Absolute steps of 0.1 and 0.05 on a residual feed intake of 0.5.
    const double c45 = coef(45, 0), y = 0.5;
    EXPECT_NEAR(r.ew0[45][0], c45 * (3 * y * y + 0.01), 1e-3);
    EXPECT_NEAR(r.ew0[45][0] - r.ew[45][0], c45 * (0.01 - 0.0025), 2e-4);
}

// The run lines of both groups for every use of the cross-bred female calves: their
// heifers' RFI (trait 43) only when they go to beef production system 3, the heifer
// carcass traits (16, 21) only when they are fattened; one block of five passes a line.
TEST(DairyMachine, RunLinesForEveryUseOfTheCrossBredFemales)
{
    static int use;
    for (use = 1; use <= 4; ++use) {
        auto res = machine(2, [](Record& r) {
            r.utifemcr = use;
            r.pff[1] = use == 2 || use == 4 ? 1 : 0;
        });
        std::vector<int> expect;
        for (int n = 5; n <= machine_end(); n += 5)
            if (!(n == 230 && use != 3) && !((n == 115 || n == 150) && use != 2 && use != 4))
                expect.push_back(n);
        EXPECT_EQ(run_lines(res->console), expect) << "utifemcr " << use;
        EXPECT_EQ(res->stand.passes.size(), 1 + 5 * expect.size()) << "utifemcr " << use;
    }
}

} // namespace
