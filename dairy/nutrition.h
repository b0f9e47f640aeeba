// The nutrition stage of the dairy model pass: energy and protein
// requirements of every category, the dry matter and cost of their feed, and
// the calves raised to weaning. The lactation day sum and the pregnancy curve
// are shared with the later stages.
#pragma once

#include "feed.h"
#include "record.h"

namespace kalmi {

// Whole nutrition stage: young stock and fattened animals, cows, feed, and
// last the calves raised to weaning.
void nutrition(Record& r);

// The blocks of the stage, in the order the stage runs them.
void nutrition_young(Record& r);      // categories 1..24 of each group
void nutrition_cows(Record& r);       // cow states 25..CC
void weaning_requirements(Record& r); // calves raised to weaning: energy and protein

// ---- lactation curve -------------------------------------------------------

// Daily yield y(t) = a t^b exp(c t), t the day of lactation itself (day 1 the
// first after calving, no offset); after conception at day s it is also
// multiplied by exp(dpar (t - s)). c enters with its own sign: the inputs give
// c below 0 for a yield that falls after the peak (KALDU's curve, by contrast,
// is exp(-c t) with c above 0 and t = day + 14).
struct LactationCurve {
    float a, b, c, dpar;
};

// The lactation curve of cow state k (25..CC, group-0 numbering): the
// parameters of the state's cycle (a1 b1 c1 d1 in cycle 1, a2 b2 c2 d2 in
// cycle 2, a2 b3 c3 d3 later), with dpar 0 for the states culled for difficult
// calving and culled open of every cycle and for every state of the last cycle LL.
LactationCurve curve_of_state(const Record& r, int k);

// Lactation day sum of a state with conception day s and L days in milk:
//   y(t), t = 1..(int)s;  (s-(int)s) y(s);  q a s^b exp(c s) exp(q dpar) with
//   q = (int)(1+s)-s;  y(t) exp(dpar (t-s)), t = (int)(1+s)..(int)L;
//   (L-(int)L) y(L) exp(dpar (L-s)).
// Each term is formed in double and added to the single-precision sum.
// With a daily table w (n entries, position t weighting lactation day t) each
// term is also multiplied by its entry: position t for the whole days,
// (int)s+1 for the second and third terms, max((int)L,(int)s)+1 for the last.
// A position at or beyond n is not read: its term counts with weight 0 (the
// caller should check lactation_last_position first). w null: no weights.
float lactation_daysum(const LactationCurve& lc, float s, float L,
                       const float* w = nullptr, int n = 0);

// Highest table position the weighted day sum reads: max((int)L,(int)s)+1.
int lactation_last_position(float s, float L);

// 305-day yield: the first three terms, then the whole days (int)(1+s)..305,
// and no fractional last day.
float lactation_305(const LactationCurve& lc, float s);

// ---- pregnancy curve -------------------------------------------------------

// Energy and protein terms of pregnancy day t (double precision): the curves
// common::pregnancy_energy_day and common::pregnancy_pdi_day.

struct PregnancySums {
    float e, p;
};

// Sums of the two terms over the days t = 1..(int)x, each running sum kept
// in single precision; with `fraction` also (x-(int)x) times the terms at x.
PregnancySums pregnancy_sums(float x, bool fraction);

} // namespace kalmi
