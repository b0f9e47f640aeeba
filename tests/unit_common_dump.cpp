// The shared lines of a variable dump: their three forms, the presence test
// and the order of array rows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/dump.h"
#include "testutil.h"

using namespace common;

using testutil::written;

// The row's own format covers only the value, so its padding stands after the "= ": 1.5 under
// %12.4f brings six spaces of its own. A second index before the format selects the t[1][12] form.
TEST(CommonDump, LineFormsWithTheRowsOwnFormat)
{
    EXPECT_EQ(written([](FILE* f) {
                  dump_scalar(f, "a2", "%12.4f", 1.5);
                  dump_scalar(f, "LL", "%d", 8);
                  dump_element(f, "ab", 0, "%14.4f", -0.25);
                  dump_element(f, "delta_d", 33, "%3d", 1);
                  dump_element(f, "t", 1, 12, "%f", 0.125);
              }),
              "a2 =       1.5000\nLL = 8\nab[0] =        -0.2500\ndelta_d[33] =   1\nt[1][12] = 0.125000\n");
}

TEST(CommonDump, PresenceTest)
{
    // The test compares the magnitude and is strict: -2e-6 passes a limit of 1e-6, while 1e-6
    // itself does not. NaN counts as absent and infinity as present.
    struct Case {
        double v, above;
        bool present;
    } cases[] = {{1e-6, 1e-6, false}, {1.1e-6, 1e-6, true}, {-2e-6, 1e-6, true}, {0.0, 1e-6, false},
                 {NAN, 1e-6, false},  {2e-7, 1e-7, true},   {INFINITY, 1e-6, true}};
    for (const Case& c : cases)
        EXPECT_EQ(dump_present(c.v, c.above), c.present) << c.v << " above " << c.above;
    EXPECT_FALSE(dump_present(0));
    EXPECT_TRUE(dump_present(-3));
}

TEST(CommonDump, ArrayRowsInIndexOrderWithOrWithoutTheTest)
{
    // The -1e-7 is not zero, yet the tested dump leaves row 2 out, because its size does not pass
    // the default limit.
    const float v[4] = {0.0f, 2.0f, -1e-7f, 3.0f};
    const int n[4] = {5, 0, 7, 0};
    const double m[2][3] = {{1.0, 0.0, 2.0}, {0.0, 4.0, 0.0}};
    EXPECT_EQ(written([&](FILE* f) {
                  dump_vector(f, "v", 0, 3, "%4.1f", true, [&](int i) { return v[i]; });
                  // Both bounds are inclusive, so 1 to 3 writes three rows; without the test the
                  // zeros are written too.
                  dump_vector(f, "n", 1, 3, "%d", false, [&](int i) { return n[i]; });
                  dump_vector(f, "n", 0, 3, "%d", true, [&](int i) { return n[i]; });
                  dump_matrix(f, "m", 0, 1, 0, 2, "%3.1f", true, [&](int i, int j) { return m[i][j]; });
              }),
              "v[1] =  2.0\nv[3] =  3.0\n"
              "n[1] = 0\nn[2] = 7\nn[3] = 0\n"
              "n[0] = 5\nn[2] = 7\n"
              "m[0][0] = 1.0\nm[0][2] = 2.0\nm[1][1] = 4.0\n");
}
