// The record's start values.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "beef/run.h"

using namespace kaldu;

TEST(Record, StartValuesAndZeroEverywhereElse)
{
    auto r = std::make_unique<Record>();
    // make_unique has already zeroed the record, so without this fill a member that init_record
    // forgets would still pass as zero.
    std::memset(r.get(), 0xAB, sizeof *r);
    init_record(*r);
    for (int t = 0; t < NTRAIT; ++t)
        EXPECT_EQ(r->to[t], 2) << t;
    // Indexed from 0: the ones stand at 4, 11, 13, 29 and 33.
    const int tt[NTRAIT] = {0, 2, 2, 2, 1, 2, 2, 2, 2, 0, 0, 1, 0, 1, 0, 0, 0,
                            0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 1, 0, 0, 0, 1};
    for (int t = 0; t < NTRAIT; ++t)
        EXPECT_EQ(r->tt[t], tt[t]) << t;
    EXPECT_EQ(r->k2, 6.0f);
    EXPECT_EQ(r->k3, 8.25f);
    EXPECT_EQ(r->k4, 9.25f);
    EXPECT_EQ(r->km, 10.0f);
    EXPECT_EQ(r->lghrcyc, 365.0f);
    EXPECT_EQ(r->evrun, 1);

    // With the start values cleared again, no byte of the record is left set.
    std::memset(r->to, 0, sizeof r->to);
    std::memset(r->tt, 0, sizeof r->tt);
    // A new nonzero start value must be cleared here too, or the byte count below fails.
    r->k2 = r->k3 = r->k4 = r->km = r->lghrcyc = 0.0f;
    r->evrun = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(r.get());
    std::size_t set = 0;
    // The scan covers padding as well, so setting the members one by one in init_record would not
    // be enough.
    for (std::size_t i = 0; i < sizeof *r; ++i)
        set += p[i] != 0;
    EXPECT_EQ(set, 0u);
}
