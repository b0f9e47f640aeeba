// Sums shared by the parts of the nutrition stage: the milk of a lactation
// curve over lactation days, and the pregnancy curves with their split into
// a stable and a pasture part.
#pragma once

#include <initializer_list>

#include "../common/daysum.h"
#include "record.h"

namespace kaldu {

// One lactation curve: daily milk a * t^b * exp(-c * t), t = day of lactation + 14,
// c a decline rate above 0 that the formula negates (KALMI's LactationCurve takes
// exp(c t) on the lactation day itself, with c below 0).
struct MilkCurve {
    float a, b, c;
};

// t^b * exp(-c * t) in double precision; t already holds the 14 days' offset.
double milk_shape(const MilkCurve& m, double t);

// Milk of the lactation days 1 .. D (D a real): every whole day, then the
// fractional last day at the curve's value of day D.
float milk_sum(const MilkCurve& m, float D);

// Milk between the lactation days D0 and D1: the days from D0 truncated up to
// D1 truncated (the first of them counted in full), less the fraction of day
// D0 already passed, plus the fraction of day D1.
float milk_between(const MilkCurve& m, float D0, float D1);

// Daily pregnancy curves for day t of pregnancy, before their factor:
// energy e(t) and PDI p(t), in double precision.
using common::pregnancy_energy_day;
using common::pregnancy_pdi_day;

// A pregnancy of L days cut into dwp1 stable days before the pasture season,
// dsp pasture days and dwp2 stable days after it; the days after the three
// (a pasture again, or all of them where the three are 0) are on pasture.
struct PregnancyParts {
    float whole;   // the whole pregnancy
    float first;   // stable part before the pasture season
    float second;  // stable part after the pasture season
    float stable;  // first + second
    float pasture; // the pasture part and the days after the three
};

// Sums the daily curve f over the days 1 .. (int)(L + 0.001) into a
// single-precision sum, the whole, and each day into the part it lies in:
// day i, the time from i - 1 to i, wholly into the part that holds it, or by
// the share of the day each part holds where a part ends within it. A part's
// end within 0.001 of a whole day is that day. Every sum is then multiplied
// by factor. So each part is the requirement over its days, none is below 0,
// a part of no days has none, and the parts add up to the whole but for the
// rounding of the sums.
PregnancyParts pregnancy_split(double (*f)(double), float factor, float L, float dwp1, float dsp, float dwp2);

// The lactation curves of INPUT20.TXT, by the cows' calving age: 2, 3, 4 years,
// and older.
enum Curve { curve_2, curve_3, curve_4, curve_older };

// The milk of category k (newl, nesl, pdiwl, pdisl) is a finite number, else the
// run stops naming it and the inputs it follows from: the parameters a, b and c
// of the curves it is drunk or given from (or, where the curves are derived, the
// yield of INPUT19.TXT) and the fat content of INPUT03.TXT. A curve's parameter
// out of all proportion carries it past single precision.
void require_milk_finite(const Record& r, int k, std::initializer_list<Curve> curves);

} // namespace kaldu
