// The rounding that the pair rule of the perturbation machine allows for,
// measured: after every pass of the example sets and of generated herds, each
// trait value that the model sums in single precision (the cows lost or
// culled, the productive life, the calving interval, the heifers' days to
// conception, the incidences of mastitis and claw disease) is held against
// the same sum of the same terms formed in double precision. The largest
// rounding seen of the difference of a pair stays inside the machine's bound.
// The profit in double that the machine takes a pair's rounding from lies off
// Tprof by rounding alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "common/perturb.h"
#include "dairy/categories.h"
#include "dairy/model_pass.h"
#include "dairy/perturbation.h"
#include "dairy/profit.h"
#include "dairy/record.h"
#include "herd_generator.h"
#include "pair_rounding.h"
#include "testutil.h"

using namespace kalmi;
using pair_rounding::Seen;

namespace {

using cat::cow_state;
using cat::matrix_state;
namespace fate = cat::fate;

double losses_in_double(const Record& r)
{
    double s = 0.0;
    for (int c = 0; c < r.LL; ++c)
        s += r.l3[c] * (static_cast<double>(r.culh[c]) + r.pp[cow_state(c, fate::lost)]);
    return s;
}

double life_in_double(const Record& r)
{
    double life = 0.0;
    for (int s = 1; s <= r.TT; ++s)
        if (cat::cow_fate(cat::last_young_stock + s) != fate::pregnant)
            life += static_cast<double>(r.life[cat::last_young_stock + s]) * r.l2[s];
    return life / (365 * r.l3[0]);
}

double interval_in_double(const Record& r)
{
    double num = 0.0, den = 0.0;
    for (int c = 0; c < r.LL - 1; ++c) {
        num += r.l2[matrix_state(c, fate::pregnant)] * r.ci[c];
        den += r.l2[matrix_state(c, fate::pregnant)];
    }
    return num / den;
}

double days_to_conception_in_double(const Record& r)
{
    double s = 0.0;
    for (int i = 1; i <= r.inmaxh; ++i)
        s += static_cast<double>(r.pconh[i - 1]) * r.inint * (i - 1);
    return s;
}

double incidence_in_double(const Record& r, const float* inc)
{
    double s = 0.0;
    for (int c = 0; c < r.LL; ++c)
        s += r.l3[c] * inc[c];
    return s;
}

struct Measured {
    Seen losses{"losc"}, life{"avelifecy"}, interval{"ciav"}, conception{"intconh"}, mastitis{"ymi"}, claw{"ycdi"};
    pair_rounding::ProfitSeen profit;
    int passes = 0;
};

// Runs the program's stages in dir to the machine's end, measuring after
// every pass; false when a stop ended it.
bool measure(const testutil::ScratchDir& dir, const std::string& at, Measured& m)
{
    auto run = std::make_unique<kalmi::Run>();
    int n = 0;
    return testutil::run_dairy_in(dir, *run, [&](kalmi::Run& run) {
        testutil::dairy_inputs(run);
        kalmi::model_loop(
            run.r,
            [&](Record& x) {
                kalmi::model_pass(x, run.out);
                pair_rounding::measure_pass(
                    x, profit_in_double(x), n, at, m.profit, m.passes, [&](int step, const std::string& where) {
                        m.losses.take(x.losc, losses_in_double(x), step, where);
                        m.life.take(x.avelifecy, life_in_double(x), step, where);
                        m.interval.take(x.ciav, interval_in_double(x), step, where);
                        m.conception.take(x.intconh, days_to_conception_in_double(x), step, where);
                        if (x.mast_inc == 1)
                            m.mastitis.take(x.ymi, incidence_in_double(x, x.ircmy), step, where);
                        if (x.claw_inc == 1)
                            m.claw.take(x.ycdi, incidence_in_double(x, x.ircdy), step, where);
                    });
            },
            nullptr);
    });
}

} // namespace

TEST(DairyPairRounding, TheRoundingOfSummedTraitValuesStaysInsideTheBound)
{
    Measured m;
    int herds = 0;
    for (const std::string& set : testutil::example_sets(testutil::dairy_program)) {
        testutil::ScratchDir dir(set);
        herds += measure(dir, set, m);
    }
    for (unsigned seed = 1; seed <= 24; ++seed) {
        testutil::ScratchDir dir(dairy_test::herd_base(seed));
        dairy_test::generate_herd(dir, seed);
        herds += measure(dir, "seed " + std::to_string(seed), m);
    }
    std::printf("%d herds run to the end, %d passes\n", herds, m.passes);
    const Seen* all[] = {&m.losses, &m.life, &m.interval, &m.conception, &m.mastitis, &m.claw};
    for (const Seen* s : all)
        s->print();
    EXPECT_GT(m.passes, 2000);
    // the sums round at all: a bound met by values formed exactly shows nothing
    EXPECT_GT(m.interval.pair, 0.0);
    for (const Seen* s : all)
        EXPECT_LE(s->pair, common::pair_rounding(common::Formed::summed)) << s->what << ": " << s->pair_at;
    // The profit in double that the machine holds a pair's profits against is
    // the sum of the same terms: apart from it by their rounding alone.
    m.profit.print();
    EXPECT_GT(m.profit.off, 0.0);
    EXPECT_LT(m.profit.off, 16.0) << m.profit.at;
}
