// The weighting pieces both programs share, on a record of three traits: the
// last guard's message for a result that is not a finite number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/textio.h"
#include "common/weights.h"

namespace {

// Traits are numbered from 1, so arrays of four hold three traits. The initializers make a new
// record finite throughout, which the first check relies on.
struct Mini {
    int delta_d[4]{}, delta_m[4]{}, to[4]{};
    float gstd_d[4]{}, gstd_m[4]{}, ew_d[4]{}, ew_m[4]{};
    float ewst_d[4]{}, ewst_m[4]{}, ewr_dd[4]{}, ewr_da[4]{}, ewr_mm[4]{}, ewr_ma[4]{};
    float ewsum_d = 0, ewsum_m = 0, ewsum = 0;
};

// The stop's console message, or "" when there was none.
template <class F> std::string stop_message(F f)
{
    // Catching the stop here lets the capture be closed before the next one begins. Output printed
    // without a stop is dropped.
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

TEST(CommonWeights, AResultThatIsNotFiniteStopsNamingIt)
{
    const float inf = std::numeric_limits<float>::infinity();
    const std::string tail = ", not a finite number; the economic values and weights cannot be reported. Check the "
                             "input parameters.\n";
    Mini r;
    EXPECT_EQ(stop_message([&] { common::require_finite_weights(r); }), "");
    // Two bad values are set at once to fix the order of checking: ew_m is reported before ewr_da,
    // which shows up only after ew_m[3] is finite again.
    r.ew_m[3] = -inf;
    r.ewr_da[1] = std::nanf("");
    EXPECT_EQ(stop_message([&] { common::require_finite_weights(r); }), "\nError: ew_m[3] is -inf" + tail)
        << "the first in the order of the weights";
    r.ew_m[3] = 0.0f;
    EXPECT_EQ(stop_message([&] { common::require_finite_weights(r); }), "\nError: ewr_da[1] is nan" + tail);

    // The row bounds are inclusive: 1 to 3 passes over the infinity in row 4, and 1 to 4 finds it.
    float table[5][3] = {};
    table[4][2] = inf;
    EXPECT_EQ(stop_message([&] { common::require_finite("ew", table, 1, 3, 3); }), "") << "row 4 is not checked";
    EXPECT_EQ(stop_message([&] { common::require_finite("ew", table, 1, 4, 3); }), "\nError: ew[4][2] is inf" + tail);
    // A single value is reported by its bare name, without an index.
    EXPECT_EQ(stop_message([&] { common::require_finite("NDEd", std::numeric_limits<double>::quiet_NaN()); }),
              "\nError: NDEd is nan" + tail);
}
