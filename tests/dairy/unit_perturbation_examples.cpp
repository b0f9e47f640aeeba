// The dairy program's perturbation machine on the example sets with the real
// model pass: every restore pass gives back the base run to the last bit, the
// summary traits are the sums of their parts, and the values of traits that
// input items carry equal the difference quotients of separate passes made
// from the base run with those items moved.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/perturb.h"
#include "dairy/input.h"
#include "dairy/perturbation.h"
#include "dairy/model_pass.h"
#include "dairy/run.h"
#include "dairy/dairy_testutil.h"
#include "chain_lines.h"
#include "testutil.h"

using kalmi::Record;
using testutil::run_lines;

namespace {

// A pass is the restore pass of its block when it is the fifth of the
// block's runs: the blocks up to trait 25 start one above a multiple of 5,
// the later ones two above.
bool restore_pass(int p) { return p > 1 && (p <= 96 ? p % 5 == 1 : p % 5 == 2); }

// The first byte in which two records differ outside the run counters and the
// machine's own quantities (from tvm up to the gene-flow part); -1 if none.
long differs(const Record& a, const Record& b)
{
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&b);
    const size_t counters = offsetof(Record, trait), counters_end = offsetof(Record, evrun) + sizeof(int);
    const size_t machine = offsetof(Record, tvm), machine_end = offsetof(Record, acm);
    for (size_t i = 0; i < sizeof(Record); ++i) {
        if ((i >= counters && i < counters_end) || (i >= machine && i < machine_end))
            continue;
        if (x[i] != y[i])
            return static_cast<long>(i);
    }
    return -1;
}

struct Loaded {
    std::unique_ptr<kalmi::Run> run = std::make_unique<kalmi::Run>();
    std::unique_ptr<Record> base = std::make_unique<Record>(); // the record after the base pass
    std::vector<int> passes;
    std::vector<int> bad_restores; // restore passes that did not give the base run back
    std::string console;
    bool stopped = false;
};

// Reads an example set as the program does, lets adjust change options that
// only the machine reads, and runs the base pass and the whole machine.
std::unique_ptr<Loaded> machine_on(const std::string& example, void (*adjust)(Record&) = nullptr)
{
    auto d = std::make_unique<Loaded>();
    testutil::ScratchDir dir(example);
    Loaded* dp = d.get();
    d->stopped = !testutil::run_dairy_in(
        dir, *d->run,
        [dp, adjust](kalmi::Run& run) {
            testutil::dairy_inputs(run);
            if (adjust)
                adjust(run.r);
            kalmi::model_loop(run.r, [dp](Record& x) {
                kalmi::model_pass(x);
                const int p = x.evrun;
                dp->passes.push_back(p);
                if (p == 1)
                    *dp->base = x;
                else if (restore_pass(p) && differs(x, *dp->base) >= 0)
                    dp->bad_restores.push_back(p);
            });
        },
        &d->console);
    return d;
}

struct Example {
    const char* name;
    void (*adjust)(Record&);
    std::vector<int> lines; // the run lines its options give
};

// pure: group 0 only, bulls fattened, no castrates, mastitis and claw
// disorders, no RCT, a30 or RFI traits. cross: both groups, everything on
// except the cross-bred heifers' RFI (they do not go to the beef system).
// beef3: group 1 only, its heifers go to the beef system, no castrates.
const Example examples[] = {
    {"dairy-pure", nullptr, chain_lines::pure_bred_lines({17, 22, 38, 39, 42, 43, 44, 45})},
    {"dairy-cross", nullptr, {}},
    {"dairy-cross", [](Record& r) { r.milkquota = 3; }, {}},
    {"dairy-beef3", nullptr, {10, 20, 30, 40, 50, 75, 85, 95, 105, 140, 175}},
};

class DairyMachineExamples : public testing::TestWithParam<int> {};

TEST_P(DairyMachineExamples, RestorePassesAndSummaryTraits)
{
    const Example& ex = examples[GetParam()];
    auto d = machine_on(ex.name, ex.adjust);
    ASSERT_FALSE(d->stopped) << d->console;
    const Record& r = d->run->r;

    std::vector<int> want = ex.lines;
    if (want.empty()) // the cross-bred set: every multiple of 5 but trait 43's group 1
        for (int n = 5; n <= kalmi::machine_end(); n += 5)
            if (n != chain_lines::line_of(kalmi::traits::rfi_heifers, 1))
                want.push_back(n);
    const std::vector<int> lines = run_lines(d->console);
    EXPECT_EQ(lines, want);
    // One run line and five passes per block, after the base pass.
    EXPECT_EQ(d->passes.size(), 1 + 5 * lines.size());
    EXPECT_EQ(r.evrun, kalmi::machine_end());
    EXPECT_EQ(d->console.find("could not be calculated"), std::string::npos) << d->console;

    // Every restore pass is the base run again, its profit included.
    EXPECT_TRUE(d->bad_restores.empty()) << "first: " << d->bad_restores.front();
    EXPECT_EQ(r.Tprof, d->base->Tprof);
    EXPECT_EQ(differs(r, *d->base), -1);

    for (int g = 0; g < 2; ++g) {
        EXPECT_EQ(r.ew[1][g], r.ew[24][g] + r.ew[25][g]);
        EXPECT_EQ(r.ew0[1][g], r.ew0[24][g] + r.ew0[25][g]);
        const bool evaluated = g >= r.ja && g <= r.jb;
        float row = 0.0f, col = 0.0f, row0 = 0.0f, col0 = 0.0f;
        for (int t = 0; t < 4; ++t) {
            row += r.ew[14 + t][g];
            row0 += r.ew0[14 + t][g];
            col += r.ew[19 + t][g];
            col0 += r.ew0[19 + t][g];
        }
        EXPECT_EQ(r.ew[18][g], evaluated ? row : 0.0f) << g;
        EXPECT_EQ(r.ew0[18][g], evaluated ? row0 : 0.0f) << g;
        EXPECT_EQ(r.ew[23][g], evaluated ? col : 0.0f) << g;
        EXPECT_EQ(r.ew0[23][g], evaluated ? col0 : 0.0f) << g;
        // A group that is not evaluated keeps 0, but for the cow RFI of group 0.
        for (int t = 1; t < kalmi::NT && !evaluated; ++t) {
            if (t != 45 || g != 0) {
                EXPECT_EQ(r.ew[t][g], 0.0f) << t;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, DairyMachineExamples, testing::Range(0, 4));

// ---- values against separate passes made from the base run ----

// Runs one pass from the base record with the moves of move, as pass number p of trait t.
Record moved_pass(const Record& base, int t, int p, const std::function<void(Record&)>& move)
{
    auto run = std::make_unique<kalmi::Run>();
    run->r = base;
    run->r.trait = t;
    run->r.evrun = p;
    move(run->r);
    kalmi::model_pass(run->r);
    return run->r;
}

// A relative step: the variable at f times its base value, in single precision.
std::function<void(Record&)> times(float& (*x)(Record&, int), int g, double f)
{
    return [x, g, f](Record& r) { x(r, g) = static_cast<float>(f * x(r, g)); };
}

struct Outside {
    int trait, g, B;
    double F;
    float& (*x)(Record&, int);
};

TEST(DairyMachineExamples, ValuesFromSeparatePasses)
{
    auto d = machine_on("dairy-cross");
    ASSERT_FALSE(d->stopped) << d->console;
    const Record& r = d->run->r;
    const Record& base = *d->base;
    // the factors of the large and the small steps, where the machine takes them from
    const double up[] = {common::relative_factors[1], common::relative_factors[3]};
    const double down[] = {common::relative_factors[2], common::relative_factors[4]};

    const Outside cases[] = {
        {4, 0, 1, 1.0, [](Record& q, int) -> float& { return q.mcwd; }},
        {4, 1, 1, 1.0, [](Record& q, int) -> float& { return q.mcwb; }},
        {5, 1, 11, 1.0, [](Record& q, int g) -> float& { return q.bwf[g]; }},
        {9, 0, 31, 0.001, [](Record& q, int g) -> float& { return q.adgwsf[g]; }},
        {3, 1, 41, 0.01, [](Record& q, int g) -> float& { return q.dcw[g]; }},
        {10, 0, 66, 0.01, [](Record& q, int g) -> float& { return q.dresh[g]; }},
        {2, 0, 167, 0.01, [](Record& q, int g) -> float& { return q.calfloss[g]; }},
        {2, 1, 167, 0.01, [](Record& q, int g) -> float& { return q.calfloss[g]; }},
        {36, 0, 192, 0.01, [](Record& q, int) -> float& { return q.mSCS; }},
        {38, 0, 202, 1.0, [](Record& q, int) -> float& { return q.RCT; }},
    };
    for (const Outside& c : cases) {
        SCOPED_TRACE(testing::Message() << "trait " << c.trait << " group " << c.g);
        for (int pair = 0; pair < 2; ++pair) {
            const int p = c.B + 5 * c.g + 2 * pair + 1;
            Record tmp = base;
            const float tvh = static_cast<float>(up[pair] * c.x(tmp, c.g));
            const float tvl = static_cast<float>(down[pair] * c.x(tmp, c.g));
            const float ph = moved_pass(base, c.trait, p, times(c.x, c.g, up[pair])).Tprof;
            const float pl = moved_pass(base, c.trait, p + 1, times(c.x, c.g, down[pair])).Tprof;
            const float dp = ph - pl, dt = tvh - tvl;
            const float want = c.F == 1.0 ? dp / dt : static_cast<float>(c.F * dp / dt);
            EXPECT_EQ((pair == 0 ? r.ew0 : r.ew)[c.trait][c.g], want) << "pair " << pair;
            EXPECT_NE(want, 0.0f);
        }
    }

    // Cow losses and culling: every cycle's loss probability and health culling
    // moved together, valued per cow lost (losc) and per year of productive life.
    for (int pair = 0; pair < 2; ++pair) {
        auto move = [&](double f) {
            return [f](Record& q) {
                for (int i = 1; i <= q.LL; ++i) {
                    q.pp[6 * i + 19] = static_cast<float>(f * q.pp[6 * i + 19]);
                    q.culh[i - 1] = static_cast<float>(f * q.culh[i - 1]);
                }
            };
        };
        const Record h = moved_pass(base, 11, 62 + 2 * pair, move(up[pair]));
        const Record l = moved_pass(base, 11, 63 + 2 * pair, move(down[pair]));
        const float dp = h.Tprof - l.Tprof;
        EXPECT_EQ((pair == 0 ? r.ew0 : r.ew)[11][0], static_cast<float>(0.01 * dp / (h.losc - l.losc)));
        EXPECT_EQ((pair == 0 ? r.ew0 : r.ew)[29][0], dp / (h.avelifecy - l.avelifecy));
    }

    // Milk yield, valued per kg of the 305-day yield it gives.
    for (int pair = 0; pair < 2; ++pair) {
        const Record h = moved_pass(base, 31, 178 + 2 * pair, times([](Record& q, int) -> float& { return q.milk; }, 0, up[pair]));
        const Record l = moved_pass(base, 31, 179 + 2 * pair, times([](Record& q, int) -> float& { return q.milk; }, 0, down[pair]));
        EXPECT_EQ((pair == 0 ? r.ew0 : r.ew)[31][0], (h.Tprof - l.Tprof) / (h.milk305ave - l.milk305ave));
    }

    // Mastitis: the losses per case, with both incidence tables scaled.
    for (int pair = 0; pair < 2; ++pair) {
        auto move = [](double f) {
            return [f](Record& q) {
                for (int c = 0; c < q.LL; ++c)
                    q.ircmy[c] = static_cast<float>(f * q.ircmy[c]);
                for (int k = 0; k < 3; ++k)
                    for (int day = 0; day < kalmi::DL; ++day)
                        q.dmi[k][day] = static_cast<float>(f * q.dmi[k][day]);
            };
        };
        const Record h = moved_pass(base, 37, 198 + 2 * pair, move(up[pair]));
        const Record l = moved_pass(base, 37, 199 + 2 * pair, move(down[pair]));
        EXPECT_EQ((pair == 0 ? r.ew0 : r.ew)[37][0], -((h.losstotal - l.losstotal) / (h.ymi - l.ymi)));
    }

    // Calf RFI of the cross-bred calves: all four values by the same absolute step.
    const double step[] = {common::absolute_steps[1], common::absolute_steps[3]};
    for (int pair = 0; pair < 2; ++pair) {
        auto move = [](double s) {
            return [s](Record& q) {
                for (float* v : {&q.rfifc1[1], &q.rfimc1[1], &q.rfifc2[1], &q.rfimc2[1]})
                    *v = static_cast<float>(*v + s);
            };
        };
        const float th = static_cast<float>(base.rfifc1[1] + step[pair]);
        const float tl = static_cast<float>(base.rfifc1[1] - step[pair]);
        const float ph = moved_pass(base, 42, 218 + 2 * pair, move(step[pair])).Tprof;
        const float pl = moved_pass(base, 42, 219 + 2 * pair, move(-step[pair])).Tprof;
        EXPECT_EQ((pair == 0 ? r.ew0 : r.ew)[42][1], (ph - pl) / (th - tl));
    }

    // The bulls' carcass rows of the pure-bred group, shifted by hand: row
    // shares, their thresholds moved by the shifts of the large step, cells
    // rescaled per row.
    {
        const int p1 = base.p1, p2 = base.p2;
        std::vector<double> share(p1 + 1, 0.0), cum(p1 + 1, 0.0);
        for (int i = 1; i <= p1; ++i) {
            for (int j = 1; j <= p2; ++j)
                share[i] += base.Pb[i - 1][j - 1][0] / 100.0f;
            cum[i] = cum[i - 1] + share[i];
        }
        double tv[2] = {0, 0};
        float prof[2] = {0, 0};
        for (int side = 0; side < 2; ++side) {
            const double d = common::threshold_shifts[side == 0 ? 1 : 2];
            std::vector<double> cs(p1 + 1, 1.0);
            for (int i = 1; i < p1; ++i)
                cs[i] = common::normdis(common::probit(cum[i]) + d);
            cs[0] = 0.0;
            Record tmp = base;
            for (int i = 1; i <= p1; ++i) {
                const double s = cs[i] - cs[i - 1];
                tv[side] += i * s;
                for (int j = 1; j <= p2; ++j)
                    tmp.Pb[i - 1][j - 1][0] =
                        share[i] == 0.0 ? 0.0f : static_cast<float>(s * base.Pb[i - 1][j - 1][0] / share[i]);
            }
            prof[side] = moved_pass(tmp, 15, 98 + side, [](Record&) {}).Tprof;
        }
        const float dt = static_cast<float>(tv[0]) - static_cast<float>(tv[1]);
        EXPECT_EQ(r.ew0[15][0], static_cast<float>(0.01 * (prof[0] - prof[1]) / dt));
        EXPECT_GT(r.Pcflmcb[0], 1.0);
    }
}

// With the milk-quota correction for milk and fat: the values less the base
// profit of the cows that the herd's change of milk stands for.
TEST(DairyMachineExamples, MilkQuotaValuesFromSeparatePasses)
{
    auto d = machine_on("dairy-cross", [](Record& q) { q.milkquota = 3; });
    ASSERT_FALSE(d->stopped) << d->console;
    const Record& r = d->run->r;
    const Record& base = *d->base;
    EXPECT_EQ(r.Tprofm, base.Tprof);
    EXPECT_EQ(r.milktotm, base.milktot);
    // the factors of the large and the small steps, where the machine takes them from
    const double up[] = {common::relative_factors[1], common::relative_factors[3]};
    const double down[] = {common::relative_factors[2], common::relative_factors[4]};
    for (int pair = 0; pair < 2; ++pair) {
        SCOPED_TRACE(pair);
        // Milk yield: per kg of 305-day yield, the milk change over the same divisor.
        {
            auto x = [](Record& q, int) -> float& { return q.milk; };
            const Record h = moved_pass(base, 31, 178 + 2 * pair, times(x, 0, up[pair]));
            const Record l = moved_pass(base, 31, 179 + 2 * pair, times(x, 0, down[pair]));
            const float dav = h.milk305ave - l.milk305ave;
            const float deltacow = (h.milktot - l.milktot) / dav / base.milktot;
            const float want = (h.Tprof - l.Tprof) / dav - deltacow * base.Tprof;
            EXPECT_EQ((pair == 0 ? r.ew0 : r.ew)[31][0], want);
            EXPECT_LT(want, (h.Tprof - l.Tprof) / dav); // more milk per cow: fewer cows
        }
        // Cow conception rate (factor 0.01) and the calving interval it gives (factor 1).
        {
            auto x = [](Record& q, int) -> float& { return q.ecrinc[0]; };
            const Record h = moved_pass(base, 13, 57 + 2 * pair, times(x, 0, up[pair]));
            const Record l = moved_pass(base, 13, 58 + 2 * pair, times(x, 0, down[pair]));
            const float tvh = static_cast<float>(up[pair] * base.ecrinc[0]);
            const float tvl = static_cast<float>(down[pair] * base.ecrinc[0]);
            const float dp = h.Tprof - l.Tprof, dm = h.milktot - l.milktot;
            const float dc13 = dm / (tvh - tvl) / base.milktot;
            EXPECT_EQ((pair == 0 ? r.ew0 : r.ew)[13][0],
                      static_cast<float>(0.01 * dp / (tvh - tvl) - 0.01 * dc13 * base.Tprof));
            const float dav = h.ciav - l.ciav;
            const float dc41 = dm / dav / base.milktot;
            EXPECT_EQ((pair == 0 ? r.ew0 : r.ew)[41][0], dp / dav - dc41 * base.Tprof);
        }
        // Pre-weaning gain of the cross-bred calves: corrected in single precision,
        // then times 0.001.
        {
            auto x = [](Record& q, int g) -> float& { return q.adgcf[g]; };
            const Record h = moved_pass(base, 30, 27 + 2 * pair, times(x, 1, up[pair]));
            const Record l = moved_pass(base, 30, 28 + 2 * pair, times(x, 1, down[pair]));
            const float tvh = static_cast<float>(up[pair] * base.adgcf[1]);
            const float tvl = static_cast<float>(down[pair] * base.adgcf[1]);
            const float dc = (h.milktot - l.milktot) / (tvh - tvl) / base.milktot;
            const float q = (h.Tprof - l.Tprof) / (tvh - tvl) - dc * base.Tprof;
            EXPECT_EQ((pair == 0 ? r.ew0 : r.ew)[30][1], static_cast<float>(0.001 * q));
        }
        // Fat content: the milk of the high side from the base run's, of the low
        // side from the low pass's, each scaled like the fat content.
        {
            auto x = [](Record& q, int) -> float& { return q.fat; };
            const Record h = moved_pass(base, 32, 183 + 2 * pair, times(x, 0, up[pair]));
            const Record l = moved_pass(base, 32, 184 + 2 * pair, times(x, 0, down[pair]));
            const float tvh = static_cast<float>(up[pair] * base.fat);
            const float tvl = static_cast<float>(down[pair] * base.fat);
            // The fat content does not move the milk, so both sides scale the same amount.
            EXPECT_EQ(h.milktot, base.milktot);
            EXPECT_EQ(l.milktot, base.milktot);
            const float mh = static_cast<float>(up[pair] * base.milktot);
            const float ml = static_cast<float>(down[pair] * l.milktot);
            const float dp = h.Tprof - l.Tprof;
            const float dc32 = (mh - ml) / (tvh - tvl) / base.milktot;
            EXPECT_EQ((pair == 0 ? r.ew0 : r.ew)[32][0], dp / (tvh - tvl) - dc32 * base.Tprof);
            const float dav = h.fat305ave - l.fat305ave;
            const float dc33 = (mh - ml) / dav / base.milktot;
            EXPECT_EQ((pair == 0 ? r.ew0 : r.ew)[33][0], dp / dav - dc33 * base.Tprof);
        }
    }
}

} // namespace
