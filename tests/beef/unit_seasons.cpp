// The geometry of days on the year's circle, held against a walk of the
// circle a quarter of a day at a time: each quarter lies on pasture when the
// day of the year it falls on (its middle taken into 0 .. 365) lies from P up
// to Q, and a stretch's pieces are the runs of quarters in one season.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "beef/seasons.h"

using namespace kaldu;

namespace {

struct Span {
    bool pasture;
    double days;
};

// The runs of one season from day from to day to, a quarter day at a time.
std::vector<Span> walk(int P, int Q, double from, double to)
{
    std::vector<Span> runs;
    for (double t = from; t < to - 1e-9; t += 0.25) {
        double day = std::fmod(t + 0.125, 365.0);
        if (day < 0.0)
            day += 365.0;
        const bool pasture = day >= P && day < Q;
        if (runs.empty() || runs.back().pasture != pasture)
            runs.push_back({pasture, 0.0});
        runs.back().days += 0.25;
    }
    return runs;
}

// The pieces with days, in order.
std::vector<Span> with_days(const SeasonPieces& s)
{
    std::vector<Span> runs;
    for (int n = 0; n < s.n; ++n)
        if (s.piece[n].days != 0.0f)
            runs.push_back({s.piece[n].pasture, s.piece[n].days});
    return runs;
}

struct Pasture {
    int P, Q;
};
const Pasture pastures[] = {{100, 280}, {1, 365}, {120, 121}, {200, 365}, {1, 90}, {121, 227}};

} // namespace

TEST(Seasons, PiecesAreTheRunsOfTheWalk)
{
    int compared = 0;
    for (const Pasture& p : pastures)
        for (double from = -0.75; from < 800.0; from += 9.25)
            for (double len : {0.25, 1.0, 17.5, 179.75, 365.0, 600.25, 1460.0}) {
                const std::vector<Span> want = walk(p.P, p.Q, from, from + len);
                for (const SeasonPieces& s : {season_pieces(p.P, p.Q, from, from + len),
                                              season_pieces_of(p.P, p.Q, static_cast<float>(from),
                                                               static_cast<float>(len))}) {
                    const std::vector<Span> got = with_days(s);
                    ASSERT_EQ(got.size(), want.size()) << p.P << "-" << p.Q << " from " << from << " len " << len;
                    for (size_t i = 0; i < got.size(); ++i) {
                        EXPECT_EQ(got[i].pasture, want[i].pasture) << from << " " << len << " piece " << i;
                        EXPECT_NEAR(got[i].days, want[i].days, 1e-3) << from << " " << len << " piece " << i;
                    }
                    ++compared;
                }
            }
    EXPECT_GT(compared, 3000);
}

// A stretch of more seasons than the pieces hold (a heifer culled years after
// her mating): the first eleven pieces are the walk's, the last takes every
// day after them, so the pieces still add up to the stretch.
TEST(Seasons, TheLastPieceTakesTheDaysBeyondThePiecesRoom)
{
    int compared = 0;
    for (const Pasture& p : pastures)
        for (double from : {0.0, 100.5, 300.25})
            for (double len : {2143.5, 9000.0}) {
                const std::vector<Span> want = walk(p.P, p.Q, from, from + len);
                if (want.size() <= static_cast<size_t>(SeasonPieces::most))
                    continue;
                ++compared;
                for (const SeasonPieces& s : {season_pieces(p.P, p.Q, from, from + len),
                                              season_pieces_of(p.P, p.Q, static_cast<float>(from),
                                                               static_cast<float>(len))}) {
                    ASSERT_EQ(s.n, SeasonPieces::most);
                    double rest = 0.0;
                    for (size_t i = SeasonPieces::most - 1; i < want.size(); ++i)
                        rest += want[i].days;
                    for (int i = 0; i + 1 < s.n; ++i)
                        EXPECT_NEAR(s.piece[i].days, want[i].days, 1e-3) << from << " " << len << " piece " << i;
                    EXPECT_NEAR(s.piece[s.n - 1].days, rest, 1e-2) << from << " " << len;
                    EXPECT_NEAR(s.stable() + s.pasture(), len, 1e-2) << from << " " << len;
                }
            }
    EXPECT_GT(compared, 20);
}

TEST(Seasons, DaysFromOneDayToTheNextCountTheDaysBetween)
{
    // a quarter of a day at a time from the one day until the day of the year of the other
    auto day_of_year = [](double t) { return std::fmod(std::fmod(t, 365.0) + 365.0, 365.0); };
    for (double from : {1.0, 17.5, 200.25, 365.0, 400.0, -3.5})
        for (double to : {1.0, 17.5, 18.5, 200.25, 364.0, 365.0, 731.0}) {
            double days = 0.0;
            while (day_of_year(from + days) != day_of_year(to))
                days += 0.25;
            EXPECT_DOUBLE_EQ(days_from(from, to, SameDay::none), days) << from << " " << to;
            EXPECT_DOUBLE_EQ(days_from(from, to, SameDay::year), days == 0.0 ? 365.0 : days) << from << " " << to;
            EXPECT_DOUBLE_EQ(next_after(to, from), from + (days == 0.0 ? 365.0 : days)) << from << " " << to;
        }
}

TEST(Seasons, OnPastureFromTheFirstDayToTheDayBeforeTheLast)
{
    for (const Pasture& p : pastures)
        for (double d = -400.0; d < 800.0; d += 0.25) {
            const std::vector<Span> w = walk(p.P, p.Q, d, d + 0.25);
            EXPECT_EQ(on_pasture(p.P, p.Q, d), w[0].pasture) << p.P << "-" << p.Q << " day " << d;
        }
}

// The two boundary conventions side by side, on every quarter day of the
// year: a day on pasture is one from P up to the day before Q; a mean
// calving lies within the pasture period only strictly between P and Q, so
// that one on day P (its calves on pasture from birth) comes before it, one
// on Q after it. So the two differ on day P alone. The heifer calendar of a
// calving before pasture is that of its year, else of the next; a day is
// brought into the year that runs from the first day of pasture to the next.
TEST(Seasons, TheTwoBoundaryConventionsDifferOnTheFirstPastureDayAlone)
{
    for (const Pasture& p : pastures)
        for (double d = 0.25; d <= 365.0; d += 0.25) {
            const bool pasture = on_pasture(p.P, p.Q, d);
            const bool within = calving_within_pasture(p.P, p.Q, d);
            const bool before = calving_before_pasture(p.P, p.Q, d);
            EXPECT_EQ(within, pasture && d != p.P) << p.P << "-" << p.Q << " day " << d;
            EXPECT_EQ(before, d <= p.P) << p.P << "-" << p.Q << " day " << d;
            if (!within) {
                EXPECT_EQ(heifer_calendar_shift(p.P, p.Q, static_cast<float>(d)), before ? 0.0f : -365.0f) << d;
            }
        }
    EXPECT_TRUE(calving_within_pasture(100, 280, std::nan("")));
    for (const Pasture& p : pastures)
        for (float d = -400.0f; d < 800.0f; d += 0.5f) {
            const float in = d + into_pasture_year(p.P, d);
            EXPECT_GE(in, static_cast<float>(p.P)) << p.P << " day " << d;
            EXPECT_LT(in, static_cast<float>(p.P + 365)) << p.P << " day " << d;
            EXPECT_EQ(on_pasture(p.P, p.Q, in), on_pasture(p.P, p.Q, d)) << p.P << " day " << d;
        }
}

// A pregnancy's three parts are the walk's stable run before a pasture, that
// pasture and the stable run after it; the runs after those lie on pasture
// again, and count as pasture. One that begins on pasture has no stable days
// before it, and one wholly on one pasture all its days on pasture.
TEST(Seasons, PregnancyStretchesAreTheWalksRuns)
{
    for (const Pasture& p : {Pasture{100, 280}, Pasture{121, 227}, Pasture{60, 300}, Pasture{5, 354}})
        for (float c = 1.0f; c <= 365.0f; c += 6.5f)
            for (float L : {150.0f, 283.0f, 290.25f}) {
                float F = c + L;
                if (F > 365.0f)
                    F -= 365.0f;
                const std::vector<Span> w = walk(p.P, p.Q, c, next_after(F, c));
                const PregnancyStretches d = pregnancy_stretches(p.P, p.Q, c, F);
                size_t i = 0;
                const double first = w[i].pasture ? 0.0 : w[i++].days;
                const double pasture = i < w.size() ? w[i++].days : 0.0;
                const double second = i < w.size() ? w[i++].days : 0.0;
                double after = 0.0;
                for (; i < w.size(); ++i) {
                    EXPECT_TRUE(w[i].pasture) << c << " " << L;
                    after += w[i].days;
                }
                const std::string at = std::to_string(p.P) + "-" + std::to_string(p.Q) + " c " + std::to_string(c) +
                                       " L " + std::to_string(L);
                EXPECT_NEAR(d.first, first, 1e-3) << at;
                EXPECT_NEAR(d.pasture, pasture, 1e-3) << at;
                EXPECT_NEAR(d.second, second, 1e-3) << at;
                EXPECT_NEAR(d.first + d.pasture + d.second + after, L, 2e-3) << at;
            }
}
