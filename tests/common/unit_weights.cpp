// The weighting pieces both programs share, on a record of three traits: the
// standardised weights where a sum is 0, and the last guard's message for a
// result that is not a finite number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/textio.h"
#include "common/weights.h"

namespace {

struct Mini {
    int delta_d[4]{}, delta_m[4]{}, to[4]{};
    float gstd_d[4]{}, gstd_m[4]{}, ew_d[4]{}, ew_m[4]{};
    float ewst_d[4]{}, ewst_m[4]{}, ewr_dd[4]{}, ewr_da[4]{}, ewr_mm[4]{}, ewr_ma[4]{};
    float ewsum_d = 0, ewsum_m = 0, ewsum = 0;
};

// The stop's console message, or "" when there was none.
template <class F> std::string stop_message(F f)
{
    testing::internal::CaptureStdout();
    bool stopped = false;
    try {
        f();
    } catch (const common::Stop&) {
        stopped = true;
    }
    std::string out = testing::internal::GetCapturedStdout();
    return stopped ? out : "";
}

} // namespace

// Direct weights that are all 0 in standard deviations give shares of 0, not a
// quotient of 0 by 0; the maternal ones still share their own sum and the whole.
TEST(CommonWeights, AZeroSumGivesSharesOfZero)
{
    Mini r;
    r.delta_d[1] = r.delta_d[2] = 1;
    r.delta_m[2] = r.delta_m[3] = 1;
    r.ew_d[1] = 5.0f, r.ew_d[2] = -3.0f; // gstd_d 0
    r.gstd_m[2] = 2.0f, r.ew_m[2] = -1.5f;
    r.gstd_m[3] = 1.0f, r.ew_m[3] = 1.0f;
    r.ewr_dd[1] = 7.0f; // a value of an earlier call is cleared
    common::standardised_by_component(r);
    EXPECT_EQ(r.ewsum_d, 0.0f);
    EXPECT_EQ(r.ewsum_m, 4.0f);
    EXPECT_EQ(r.ewsum, 4.0f);
    for (int t = 1; t <= 3; ++t) {
        EXPECT_EQ(r.ewr_dd[t], 0.0f) << t;
        EXPECT_EQ(r.ewr_da[t], 0.0f) << t;
    }
    EXPECT_EQ(r.ewr_mm[2], 75.0f);
    EXPECT_EQ(r.ewr_ma[3], 25.0f);

    // One deviation per trait: only the traits in the goal, with the value given.
    Mini s;
    s.to[1] = 2, s.to[2] = 1, s.to[3] = 2;
    s.gstd_d[1] = 2.0f, s.gstd_d[2] = 100.0f, s.gstd_d[3] = 0.5f;
    common::standardised_by_trait(s, [](int t) { return t == 1 ? -3.0 : 12.0; });
    EXPECT_EQ(s.ewst_d[1], -6.0f);
    EXPECT_EQ(s.ewst_d[2], 0.0f);
    EXPECT_EQ(s.ewsum, 12.0f);
    EXPECT_EQ(s.ewr_dd[1], 50.0f);
    EXPECT_EQ(s.ewr_dd[3], 50.0f);
}

TEST(CommonWeights, AResultThatIsNotFiniteStopsNamingIt)
{
    const float inf = std::numeric_limits<float>::infinity();
    const std::string tail = ", not a finite number; the economic values and weights cannot be reported. Check the "
                             "input parameters.\n";
    Mini r;
    EXPECT_EQ(stop_message([&] { common::require_finite_weights(r); }), "");
    r.ew_m[3] = -inf;
    r.ewr_da[1] = std::nanf("");
    EXPECT_EQ(stop_message([&] { common::require_finite_weights(r); }), "\nError: ew_m[3] is -inf" + tail)
        << "the first in the order of the weights";
    r.ew_m[3] = 0.0f;
    EXPECT_EQ(stop_message([&] { common::require_finite_weights(r); }), "\nError: ewr_da[1] is nan" + tail);

    float table[5][3] = {};
    table[4][2] = inf;
    EXPECT_EQ(stop_message([&] { common::require_finite("ew", table, 1, 3, 3); }), "") << "row 4 is not checked";
    EXPECT_EQ(stop_message([&] { common::require_finite("ew", table, 1, 4, 3); }), "\nError: ew[4][2] is inf" + tail);
    EXPECT_EQ(stop_message([&] { common::require_finite("NDEd", std::numeric_limits<double>::quiet_NaN()); }),
              "\nError: NDEd is nan" + tail);
}
