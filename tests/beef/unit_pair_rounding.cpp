// The rounding that the pair rule of the perturbation machine allows for,
// measured: after every pass of the example sets and of generated herds, each
// trait value that the model sums in single precision (the cows lost or
// culled, the productive life) is held against the same sum of the same terms
// formed in double precision; the largest rounding seen of the difference of
// a pair stays inside the machine's bound. The profit in double that the
// machine takes a pair's rounding from lies off Tprof by rounding alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "beef/categories.h"
#include "beef/perturbation.h"
#include "beef/profit.h"
#include "beef/record.h"
#include "common/perturb.h"
#include "common/stop.h"
#include "herd_files.h"
#include "herd_generator.h"
#include "pair_rounding.h"
#include "testutil.h"

using namespace kaldu;

namespace {

using pair_rounding::Seen;

// The cows lost or culled per cow and year, and the productive life, of the
// pass just made, their terms summed in double.
double losses_in_double(const Record& r)
{
    double s = 0.0;
    for (int c = 0; c < r.LL; ++c) {
        const double ppl = static_cast<double>(r.pp[cat::cow_state(c, cat::fate::culled)]) +
            r.pp[cat::cow_state(c, cat::fate::lost)];
        const double npl = static_cast<double>(r.np[cat::cow_state(c, cat::fate::culled)]) +
            r.np[cat::cow_state(c, cat::fate::lost)];
        s += r.l3[c] * ppl + (r.l4[c] - r.l3[c]) * npl;
    }
    return s;
}

double life_in_double(const Record& r)
{
    double life = 0.0;
    for (int s = 1; s <= r.TT; ++s)
        life += static_cast<double>(r.life[cat::last_young_stock + s]) * r.l2[s];
    return life / (365 * r.l4[0]);
}

// What is measured: the summed trait values, and the profit against the
// same sums in double that the machine takes its rounding from.
struct Measured {
    Seen losses{"losc"}, life{"avelifecy"};
    pair_rounding::ProfitSeen profit;
    int passes = 0;
};

// Runs the whole machine on the inputs in run, measuring after every pass.
void measure(kaldu::Run& run, const std::string& at, Measured& m)
{
    int n = 0;
    Pass pass = [&](Record& x) {
        model_pass(x);
        pair_rounding::measure_pass(x, profit_in_double(x), n, at, m.profit, m.passes,
                                    [&](int step, const std::string& where) {
                                        m.losses.take(x.losc, losses_in_double(x), step, where);
                                        m.life.take(x.avelifecy, life_in_double(x), step, where);
                                    });
    };
    testing::internal::CaptureStdout();
    try {
        model_loop(run.r, pass);
    } catch (const common::Stop&) {
    }
    testing::internal::GetCapturedStdout();
}

} // namespace

TEST(PairRounding, TheRoundingOfSummedTraitValuesStaysInsideTheBound)
{
    Measured m;
    int herds = 0;
    for (const std::string& set : testutil::example_sets(testutil::beef_program)) {
        auto run = std::make_unique<kaldu::Run>();
        testutil::load_example(*run, set);
        measure(*run, set, m);
        ++herds;
    }
    for (int prodsys = 1; prodsys <= 3; ++prodsys)
        for (unsigned i = 0; i < 12; ++i) {
            const unsigned seed = 1000u * static_cast<unsigned>(prodsys) + i;
            testutil::ScratchDir dir(beef_test::herd_base(seed, prodsys));
            beef_test::make_herd(seed, dir, prodsys);
            auto run = std::make_unique<kaldu::Run>();
            if (!herd_files::load(*run, dir.path))
                continue;
            measure(*run, "seed " + std::to_string(seed), m);
            ++herds;
        }
    std::printf("%d herds, %d passes\n", herds, m.passes);
    m.losses.print();
    m.life.print();
    m.profit.print();
    EXPECT_GT(m.passes, 2000);
    // the sums round at all: a bound met by values formed exactly shows nothing
    EXPECT_GT(m.life.pair, 0.0);
    for (const Seen* s : {&m.losses, &m.life})
        EXPECT_LE(s->pair, common::pair_rounding(common::Formed::summed)) << s->what << ": " << s->pair_at;
    // The profit in double that the machine holds a pair's profits against is
    // the sum of the same terms: apart from it by their rounding alone.
    EXPECT_GT(m.profit.off, 0.0);
    EXPECT_LT(m.profit.off, 16.0) << m.profit.at;
}
