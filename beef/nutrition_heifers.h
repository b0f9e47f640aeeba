// Nutrition of the farm's own heifers (production systems 1 and 2): the
// rearing heifers lost (category 7), the heifer sub-groups laid on the heifer
// calendar, the heifers failing to conceive (19), at first calving (22),
// sold open (23) and pregnant (24), and culled before mating (18).
#pragma once

#include "record.h"

namespace kaldu {

// Rearing heifers, sub-groups CC+1 .. CC+6, categories 7, 19 and 22.
void nutrition_heifers(Record& r);

// Sold sub-groups CC+7 .. CC+10, categories 18, 23 and 24; after nutrition_heifers.
void nutrition_sold_heifers(Record& r);

// The heifer calendar counts from January 1st of the year of the first pasture
// period on or after birth; P and Q are the first and last pasture day.

// Weaning day on the heifer calendar.
float heifer_start_day(float davcal, float agew, int P, int Q);

// Day on the heifer calendar at which a heifer of the given age leaves.
float heifer_end_day(float age, float davcal, int P, int Q);

// Days that the span from weaning B to the end day E spends in each season
// of the heifer's life, laid on the year's circle: the rest of the pasture
// she is weaned in (ds0, none when she is weaned in the stable), her first
// stable season (dw1), first pasture (ds1) and so on; what lies beyond the
// third pasture is dw4. An end day on a season's end belongs to the season
// it ends. Every heifer sub-group and the heifers culled before mating (at
// most a first pasture, a stable season, a pasture and part of a second
// stable season) are laid out this way.
struct Stretches {
    float ds0, dw1, ds1, dw2, ds2, dw3, ds3, dw4;
};
Stretches season_stretches(float B, float E, int P, int Q);

// The age to which the heifers of the first or second sale of open heifers
// (sale 1 or 2) are laid on the calendar: the age of the sale; for a sale
// that takes none at an age at or before weaning, the weaning age, so that
// the group, which holds no heifer, has no days and no requirement.
float open_sale_age(const Record& r, int sale);

// Energy (MJ) and PDI (g) of D days from the weight W0 with the daily gain g
// and the maintenance factor k.
struct Need {
    float ne, pdi;
};
Need stretch_need(float D, float W0, float g, float k);

// Pregnancy days in the stable before pasture, on pasture and in the stable after.
struct PregnancyDays {
    float dwp1, dsp, dwp2;
};

// A heifer conceiving on day c and calving on day F, both days of the year.
PregnancyDays first_calving_days(float c, float F, int P, int Q);

// A heifer conceiving on day c and sold pregnant days later, on the year's
// circle: the pieces add up to days; one wholly on pasture has them all on
// pasture.
PregnancyDays sold_pregnant_days(float c, float days, int P, int Q);

} // namespace kaldu
