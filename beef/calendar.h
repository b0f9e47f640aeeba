// The calendar of INPUT01.TXT on the model's year. The model takes each of
// its periods to lie within one calendar year (a start day no later than the
// end day); a calendar whose periods run over 31 December is computed as the
// same calendar moved so that every period lies within one year, since the
// herd depends only on the days between the dates.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "run.h"

namespace kaldu {

// A period of the calendar: its first and last day, by the names of their
// items of INPUT01.TXT.
struct CalendarPeriod {
    const char* what;
    const char* first;
    const char* last;
};

// The periods that must lie within one year: the pasture period, the
// mating period from the first day of insemination to the last day of the
// third period, and each of its three periods. In production system 1 a
// calendar that must move is moved, where it can be, so that the days from
// weaning to the start of the bull test lie within one year as well.
std::span<const CalendarPeriod> calendar_periods();

// A period with its items and dates, for the messages.
std::string period_dates(const Record& r, const CalendarPeriod& p);

// Day n of the year (1 .. 365) moved by days (either sign), brought into 1 .. 365.
int moved_day(int n, int days);

// The move (in days, -182 to 182) with which the model computes: 0 when every
// period lies within one year as read; else, of the moves that bring every
// period within one year, the one nearest to the move that lets the year
// begin on the first day of the mating period (the later one of two as
// near), so that every description of a herd over the year end is computed
// on the same calendar; none when no move brings them all within one year
// (periods that overlap at both ends).
std::optional<int> calendar_move(const Record& r);

// Right after INPUT01.TXT: moves the calendar of the record by calendar_move
// and says so in the results file, or stops the run naming the periods.
void fit_calendar(Run& run);

// The least weaning age the model holds, in days: it lets calves die within
// 48 hours of birth and then between 48 hours and weaning, and a weaning age
// of 2 days or less leaves that time empty.
inline constexpr float least_weaning_age = 2.0f;

// In every pass, once the weaning age agew is formed from the weaning day and
// the herd's mean calving day (the reproductive cycle): stops the run
// (stop_weaning_age) where agew is least_weaning_age or less, but above 0 in
// the base run (in a later pass at or below 0 as well), and where a later pass
// carries it beyond a year.
void check_weaning_age(const Record& r);

// In every pass, after the growth stage: stops the run (stop_age_before_weaning)
// where a group the model keeps from weaning leaves at or before weaning: the
// open heifers of a sale that takes a share of them, the heifers that fail to
// conceive (culled a number of days after their first mating) and the groups
// in fattening that reach their slaughter weight.
void check_ages_after_weaning(const Record& r);

} // namespace kaldu
