// The herd's reproduction on the calendar of the 365-day year: the mating
// periods, the mean mating and calving days, the weaning age and the seasons.
#pragma once

#include "record.h"

namespace kaldu {

// One pass of the reproductive cycle, after the herd structure. Stops the
// run (stop_calving_in_pasture) when the herd's mean calving day lies inside
// the pasture period, and (check_weaning_age) when the calves would be weaned
// at 2 days of age or less.
void reproductive_cycle(Record& r);

// Middle day of a mating period from its first to its last day; a period
// over the turn of the year gives a day after 365, a period of one day
// that day.
int middle_day(int start, int end);

// The calves' age at weaning on the weaning day dw0 after the herd's mean
// calving day davcal: a year when the two fall on one day.
float weaning_age(int dw0, float davcal);

// The calves' age at weaning in a pass other than the base run, whose
// weaning age is agew0: of the two ages the circle gives (the calving of this
// year or of the year before), the one nearer agew0, so that a pass that
// moves the mean calving over the weaning day moves the age with it.
float weaning_age_in_pass(int dw0, float davcal, float agew0);

} // namespace kaldu
