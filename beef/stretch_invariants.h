// What every stretch of days of a pass must hold, checked at the end of every
// pass, after the check of every value's sign by its dump row's kind has
// stopped the run on a day count, an age or a requirement below 0 (an input
// out of proportion: a stretch that would end before it begins). In the
// checked build (common/invariants.h): the pieces
// of each stretch of an animal's life (a cow state's lactation and dry time, a
// pregnancy, a heifer's seasons from weaning to leaving, a calf's days to
// weaning) add up to the stretch, none is below 0, and none on pasture is
// longer than the pasture period; each stretch's length is formed here from
// the ages and days it stands for, not from its pieces. A season of no days
// has no requirement, and a pregnancy's energy and PDI pieces add up to its
// whole.
#pragma once

#include <string>

#include "record.h"

namespace kaldu {

void check_stretches(const Record& r);

// In the checked build, once the feed stage has formed every category's
// seasons: a requirement of a season of no days is none.
void check_requirement_days(const Record& r);

// The age that ends a heifer group's seasons from weaning (category 18 and the
// sub-groups CC+1 .. CC+10), with its name; none (null, 0) for a sub-group a
// year behind another, which keeps the seasons of those it follows.
struct EndAge {
    const char* name = nullptr;
    float age = 0.0f;
};
EndAge heifer_end_age(const Record& r, int k);

// What the days of category k's seasons follow from, for a stop on one below
// 0: lines of the message, "" for a category the program cannot tell of.
std::string stretch_sources(const Record& r, int k);

} // namespace kaldu
