#include "seasons.h"

#include <cmath>

namespace kaldu {

namespace {

constexpr double year = 365.0;

// The ends of the seasons after day from: where the first piece ends, and
// whether it lies on pasture; each later end is the other season's end.
struct Walk {
    int P, Q;
    bool pasture;
    double end; // end of the season that holds the current day

    Walk(int p, int q, double from) : P(p), Q(q)
    {
        // the first day of pasture on or after from
        const double p1 = P + year * std::ceil((from - P) / year);
        pasture = from < p1 - year + (Q - P);
        end = pasture ? p1 - year + (Q - P) : p1;
    }
    void next()
    {
        end += pasture ? year - (Q - P) : static_cast<double>(Q - P);
        pasture = !pasture;
    }
};

} // namespace

float SeasonPieces::stable() const
{
    float s = 0.0f;
    for (int i = 0; i < n; ++i)
        if (!piece[i].pasture)
            s += piece[i].days;
    return s;
}

float SeasonPieces::pasture() const
{
    float s = 0.0f;
    for (int i = 0; i < n; ++i)
        if (piece[i].pasture)
            s += piece[i].days;
    return s;
}

SeasonPieces season_pieces(int P, int Q, double from, double to)
{
    SeasonPieces s;
    Walk w(P, Q, from);
    double at = from;
    while (s.n < SeasonPieces::most) {
        // the last piece there is room for takes every day left
        const bool final = s.n == SeasonPieces::most - 1;
        const double stop = w.end < to && !final ? w.end : to;
        const float days = static_cast<float>(stop - at);
        if (s.n == 0 || days > 0.0f)
            s.piece[s.n++] = {w.pasture, days};
        if (stop >= to)
            break;
        at = stop;
        w.next();
    }
    return s;
}

SeasonPieces season_pieces_of(int P, int Q, float from, float len)
{
    SeasonPieces s;
    Walk w(P, Q, from);
    double at = from;
    float left = len;
    while (s.n < SeasonPieces::most) {
        const float to_end = static_cast<float>(w.end - at);
        // the last piece there is room for takes every day left
        const bool last = !(to_end < left) || s.n == SeasonPieces::most - 1;
        const float days = last ? left : to_end;
        if (s.n == 0 || days > 0.0f)
            s.piece[s.n++] = {w.pasture, days};
        if (last)
            break;
        left = left - days;
        at = w.end;
        w.next();
    }
    return s;
}

PregnancyStretches pregnancy_stretches(int P, int Q, float c, float F)
{
    const double calving = next_after(F, c);
    PregnancyStretches d = pregnancy_parts(season_pieces(P, Q, c, calving));
    // a calving in the next year's stable before pasture, after the stable
    // days from this year's end of pasture: the days to the end of the year first
    if (d.second > 0.0f && calving > 365.0 && F < static_cast<float>(P))
        d.second = (F + 365.0f) - static_cast<float>(Q);
    return d;
}

PregnancyStretches pregnancy_parts(const SeasonPieces& s)
{
    PregnancyStretches d{};
    const SeasonPiece* p = s.piece;
    const SeasonPiece* end = s.piece + s.n;
    if (p != end && !p->pasture)
        d.first = (p++)->days;
    if (p != end)
        d.pasture = (p++)->days;
    if (p != end)
        d.second = p->days;
    return d;
}

bool on_pasture(int P, int Q, double d)
{
    const double at = d - P - year * std::floor((d - P) / year);
    return at < Q - P;
}

bool calving_before_pasture(int P, int, double d)
{
    return d <= P;
}

bool calving_within_pasture(int P, int Q, double d)
{
    return !(calving_before_pasture(P, Q, d) || d >= Q);
}

float heifer_calendar_shift(int P, int Q, float davcal)
{
    return calving_before_pasture(P, Q, davcal) ? 0.0f : -365.0f;
}

float into_pasture_year(int P, float d)
{
    const double years = std::floor((static_cast<double>(d) - P) / year);
    return std::isfinite(years) && years != 0.0 ? static_cast<float>(-year * years) : 0.0f;
}

int season_ends_between(int P, int Q, double from, double to)
{
    auto ends = [from, to](int b) {
        return static_cast<int>(std::floor((to - b) / year) - std::floor((from - b) / year));
    };
    return ends(P) + ends(Q);
}

double days_from(double from, double to, SameDay same)
{
    const double d = to - from - year * std::floor((to - from) / year);
    return d == 0.0 && same == SameDay::year ? year : d;
}

double next_after(double d, double after)
{
    return after + days_from(after, d, SameDay::year);
}

} // namespace kaldu
