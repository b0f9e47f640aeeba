// The days of a year of 365 days: a date as the day of the year, and back.
#pragma once

#include <cstdio>

namespace common {

// Day of the year in a 365-day year.
int dsjf(int m, int d);
// Writes day n of the year as its month and day, "m d".
void dfdsjf(FILE* out, int n);
// Month and day of day n of the year.
void month_and_day(int n, int& m, int& d);

} // namespace common
