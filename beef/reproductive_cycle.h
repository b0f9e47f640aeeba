// The herd's reproduction on the calendar of the 365-day year: the mating
// periods, the mean mating and calving days, the weaning age and the seasons.
#pragma once

#include "record.h"

namespace kaldu {

// One pass of the reproductive cycle, after the herd structure. Stops the
// run (stop_calving_in_pasture) when the herd's mean calving day lies inside
// the pasture period.
void reproductive_cycle(Record& r);

// Middle day of a mating period from its first to its last day; a period
// over the turn of the year gives a day after 365, a period of one day
// that day.
int middle_day(int start, int end);

} // namespace kaldu
