// The model's year as a circle of 365 days: the pasture period from its
// first day P up to its last day Q (P < Q, within the year once the calendar
// is fitted), and the stable period from Q up to the next P. A stretch of days
// laid on the circle is cut into the pieces it spends in the stable and on
// pasture, in their order, so that its days depend only on where it lies
// against the pasture period, not on where the year begins.
#pragma once

namespace kaldu {

struct SeasonPiece {
    bool pasture;
    float days;
};

// The pieces of a stretch, season by season for up to five years (a heifer's
// life from weaning to her third calving has eight); the last piece takes
// every day after the first eleven, whatever their seasons.
struct SeasonPieces {
    static constexpr int most = 12;
    SeasonPiece piece[most];
    int n = 0;
    float stable() const;
    float pasture() const;
};

// The pieces of the days from day from to day to (to >= from, both on the
// line of days that runs on over the end of the year). The day P itself is
// the first day on pasture and Q the first day in the stable, as the pasture
// days Q - P count them. Each piece is the difference of its two ends, formed
// once in single precision; the first piece is kept even when it has no days
// (a stretch that begins on the first day of pasture), later pieces only when
// they have some.
SeasonPieces season_pieces(int P, int Q, double from, double to);

// The pieces of len days from day from; the last piece is what the earlier
// ones leave of len, in single precision.
SeasonPieces season_pieces_of(int P, int Q, float from, float len);

// A pregnancy from conception day c to calving day F (days of the year) in
// the stable before pasture (first), on pasture and in the stable after it
// (second), by where it lies against the pasture period; the days after
// the three (a pasture again) are on pasture. One wholly on one pasture has
// all its days in the pasture part.
struct PregnancyStretches {
    float first, pasture, second;
};
PregnancyStretches pregnancy_stretches(int P, int Q, float c, float F);

// The pieces of a stretch as the three parts of a pregnancy: a first stable
// piece before pasture, the pasture piece after it, the stable piece after
// that; what follows (a pasture again) is neither, and so counts as pasture.
PregnancyStretches pregnancy_parts(const SeasonPieces& s);

// The two boundary conventions of the pasture period, the one rule that
// every stretch, calving and calendar of the model follows:
//
// Whether the day that begins at d lies on pasture: from P up to the day
// before Q, in any year. A stretch's pieces, a heifer weaned on pasture and
// her first season follow it.
bool on_pasture(int P, int Q, double d);

// Whether a mean calving on day d of the year (as the model brings it into
// the year) comes before the year's pasture: on or before its first day P,
// whose calves go out on pasture the day they are born; one from Q on comes
// after it. A calving strictly between P and Q lies within the pasture
// period, which no herd's mean calving may (a day that is no number lies
// within it too).
bool calving_before_pasture(int P, int Q, double d);
bool calving_within_pasture(int P, int Q, double d);

// The days to add to a day of the calving's year to count it on the heifer
// calendar, which begins with the year of the first pasture on or after the
// calving: 0 for a calving before pasture, -365 for one after it.
float heifer_calendar_shift(int P, int Q, float davcal);

// The days to add to day d to bring it into the year of the pasture that
// holds it or the stable after it, from P up to P + 365: a multiple of 365.
float into_pasture_year(int P, float d);

// What the days from a day to the same day of the year are: none, or the
// whole year round the circle.
enum class SameDay { none, year };

// The days from day from forward to day to on the year's circle (each a day
// of any year), formed once in double precision: in [0, 365), or in (0, 365]
// with SameDay::year.
double days_from(double from, double to, SameDay same);

// How many seasons end from the day after from up to day to: the days P
// and Q of every year in between.
int season_ends_between(int P, int Q, double from, double to);

// The first day after day after that is the day d of a year, on the line of
// days: after + days_from(after, d, SameDay::year).
double next_after(double d, double after);

} // namespace kaldu
