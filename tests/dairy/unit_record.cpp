// The dairy record's start values, limits and extents.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <type_traits>

#include "dairy/record.h"

using namespace kalmi;

namespace {

template <class A, class E>
constexpr bool elem_is = std::is_same_v<std::remove_all_extents_t<A>, E>;

} // namespace

TEST(DairyRecord, StartValuesAndZeroEverywhereElse)
{
    auto r = std::make_unique<Record>();
    std::memset(r.get(), 0xAB, sizeof *r);
    init_record(*r);

    // Component type of every trait number: 2 both, 1 maternal, 0 direct.
    const int tt[NT] = {0, 2, 2, 2, 1, 2, 2, 2, 2, 0,  // 0-9
                        0, 1, 0, 1, 0, 0, 0, 0, 0, 0,  // 10-19
                        0, 0, 0, 0, 2, 2, 2, 2, 2, 1,  // 20-29
                        2, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 30-39
                        0, 1, 0, 0, 0, 1, 1, 0};       // 40-47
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

TEST(DairyRecord, Limits)
{
    const int limits[19] = {L, T, C1, C, J, NCP, D, INS, NTHR, NSCC, P1, P2, NT, ACM, ACSB, ACSD, ACDD, ACDC, DL};
    const int values[19] = {15, 89, 113, 137, 2, 25, 6, 8, 10, 7, 21, 21, 48, 90, 20, 20, 20, 25, 400};
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(limits[i], values[i]) << i;

    // The herd of the largest number of cycles fills the category limits exactly.
    const int TT = 6 * L - 2, CC = TT + 24, CT = TT + 48;
    EXPECT_EQ(TT, T - 1);
    EXPECT_EQ(CC, C1 - 1);
    EXPECT_EQ(CT, C - 1);
    // The largest gene-flow population, with its three calf classes, fits PM.
    EXPECT_LT(ACSB + ACDD + ACSD + ACDC + 3, ACM);
}

TEST(DairyRecord, ExtentsAndPrecision)
{
    Record* r = nullptr; // only for decltype and sizeof
    // double precision: transition matrix, stationary vector, calvings, gene-flow matrix
    EXPECT_EQ(sizeof r->t, 89u * 89u * sizeof(double));
    EXPECT_TRUE((elem_is<decltype(r->t), double>));
    EXPECT_EQ(sizeof r->l2, 89u * sizeof(double));
    EXPECT_EQ(sizeof r->l2_0, 89u * sizeof(double));
    EXPECT_EQ(sizeof r->l3, 15u * sizeof(double));
    EXPECT_EQ(sizeof r->PM, 90u * 90u * sizeof(double));
    EXPECT_TRUE((elem_is<decltype(r->PM), double>));
    EXPECT_TRUE((elem_is<decltype(r->Phiscc), double>));
    EXPECT_TRUE((elem_is<decltype(r->dysff0), double>));
    EXPECT_TRUE((elem_is<decltype(r->Pc0), double>));
    EXPECT_TRUE((elem_is<decltype(r->Pcflmcb), double>));
    EXPECT_TRUE((elem_is<decltype(r->dysfflmc), double>));
    // single precision where the double-looking quantities are not
    EXPECT_TRUE((elem_is<decltype(r->l1), float>));
    EXPECT_TRUE((elem_is<decltype(r->m_sum), float>));
    EXPECT_TRUE((elem_is<decltype(r->Ncal), float>));
    EXPECT_TRUE((elem_is<decltype(r->ew), float>));
    // carcass grids [row][column][group] and their price tables
    EXPECT_EQ(sizeof r->Pb, 21u * 21u * 2u * sizeof(float));
    EXPECT_EQ(sizeof r->Pc, 21u * 21u * 2u * sizeof(float));
    EXPECT_EQ(sizeof r->Prb, 21u * 21u * sizeof(float));
    // per category, per cow state, per cycle, per group
    EXPECT_EQ(sizeof r->l1, 137u * sizeof(float));
    EXPECT_EQ(sizeof r->rfi, 137u * sizeof(float));
    EXPECT_EQ(sizeof r->pp, 113u * sizeof(float));
    EXPECT_EQ(sizeof r->milksum, 113u * sizeof(float));
    EXPECT_EQ(sizeof r->ci, 15u * sizeof(float));
    EXPECT_EQ(sizeof r->bwf, 2u * sizeof(float));
    EXPECT_EQ(sizeof r->cast, 2u * sizeof(int));
    // class, group and cycle
    EXPECT_EQ(sizeof r->dysff, 6u * 2u * 15u * sizeof(float));
    EXPECT_EQ(sizeof r->cal, 2u * 15u * sizeof(float));
    EXPECT_EQ(sizeof r->cpin, 15u * 8u * sizeof(float));
    EXPECT_EQ(sizeof r->pf, 2u * 3u * sizeof(float));
    // daily tables
    EXPECT_EQ(sizeof r->dmi, 15u * 400u * sizeof(float));
    EXPECT_EQ(sizeof r->zzdmi, sizeof r->dmi);
    // traits and gene-flow classes
    EXPECT_EQ(sizeof r->ew, 48u * 3u * sizeof(float));
    EXPECT_EQ(sizeof r->ewc, 48u * 2u * sizeof(float));
    EXPECT_EQ(sizeof r->ewdiff, 48u * 2u * sizeof(float));
    EXPECT_EQ(sizeof r->ewwd, 48u * 90u * sizeof(float));
    EXPECT_EQ(sizeof r->to, 48u * sizeof(int));
    EXPECT_EQ(sizeof r->flag, 9u * sizeof(int));
    EXPECT_EQ(sizeof r->hd, 90u * sizeof(float));
    // trait 11 saves 2*LL values at 1..2*LL
    EXPECT_EQ(sizeof r->zzlosc, (2u * 15u + 1u) * sizeof(float));
    // the grid shift arrays hold class r = 1..p1 at element r
    EXPECT_EQ(sizeof r->Pcfl, 22u * 2u * sizeof(double));
    EXPECT_EQ(sizeof r->Pcfc, 22u * 2u * sizeof(double));
}
