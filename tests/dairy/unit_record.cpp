// The dairy record's start values (its limits and extents are checked where
// they are declared).
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>

#include "dairy/record.h"

using namespace kalmi;

TEST(DairyRecord, StartValuesAndZeroEverywhereElse)
{
    auto r = std::make_unique<Record>();
    std::memset(r.get(), 0xAB, sizeof *r);
    init_record(*r);

    // Component type of every trait number: 2 both, 1 maternal, 0 direct; a
    // new trait needs its type stated here.
    const int tt[] = {0, 2, 2, 2, 1, 2, 2, 2, 2, 0,  // 0-9
                      0, 1, 0, 1, 0, 0, 0, 0, 0, 0,  // 10-19
                      0, 0, 0, 0, 2, 2, 2, 2, 2, 1,  // 20-29
                      2, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 30-39
                      0, 1, 0, 0, 0, 1, 1, 0};       // 40-47
    static_assert(std::size(tt) == NT, "the component type of every trait");
    for (int t = 0; t < NT; ++t) {
        EXPECT_EQ(r->tt[t], tt[t]) << "trait " << t;
        EXPECT_EQ(r->to[t], 2) << "trait " << t;
        EXPECT_EQ(r->to3[t], 1) << "trait " << t;
    }
    EXPECT_EQ(r->evrun, 1);
    EXPECT_EQ(r->trait, 0);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(r->flag[i], 0) << i;

    // With the start values cleared again, no byte of the record is left set:
    // every other quantity, both breed groups and every element included, is zero.
    std::memset(r->to, 0, sizeof r->to);
    std::memset(r->to3, 0, sizeof r->to3);
    std::memset(r->tt, 0, sizeof r->tt);
    r->evrun = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(r.get());
    std::size_t set = 0;
    for (std::size_t i = 0; i < sizeof *r; ++i)
        set += p[i] != 0;
    EXPECT_EQ(set, 0u);
}
