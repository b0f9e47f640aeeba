// The young-stock categories by their numbers: category k of breed group g is
// element CC*g + k of the per-category arrays (l1, age, d, cost, ...), k = 1 .. 24.
// Categories 25 .. CC are the cow states, of group 0 only. The numbers mean the
// same as in the beef program except 10 (here the male calves kept for
// breeding), 11 and 20 (test bulls and purchased females there; always 0 here).
//
// Some categories also serve as parameter slots: their elements take a value
// that the input files give once for a group of categories, and a later stage
// copies it to the rest of the group.
#pragma once

#include "../common/cow_states.h"

namespace kalmi::cat {

inline constexpr int calves_dead_calving = 1;
inline constexpr int calves_dead_48h = 2;
inline constexpr int calves_dead_weaning = 3; // dead before weaning
inline constexpr int fattened_bulls_died = 4;
inline constexpr int fattened_castrates_died = 5;
inline constexpr int fattened_heifers_died = 6;
inline constexpr int rearing_heifers_lost = 7;
inline constexpr int female_calves_sold = 8; // sold as calves
inline constexpr int male_calves_sold = 9;   // sold as calves
inline constexpr int male_calves_breeding = 10; // kept for breeding, pure-bred only
inline constexpr int unused_11 = 11; // always 0
inline constexpr int fattened_heifers_slaughtered = 12;
inline constexpr int fattened_heifers_culled = 13;
inline constexpr int fattened_bulls_slaughtered = 14;
inline constexpr int fattened_bulls_culled = 15;
inline constexpr int fattened_castrates_culled = 16;
inline constexpr int fattened_castrates_slaughtered = 17;
inline constexpr int heifers_culled_before_mating = 18;
inline constexpr int heifers_not_conceiving = 19;
inline constexpr int unused_20 = 20; // always 0
inline constexpr int unused_21 = 21;         // always 0
inline constexpr int heifers_first_calving = 22;
inline constexpr int breeding_heifers_sold = 23; // sold before mating
inline constexpr int pregnant_heifers_sold = 24;

inline constexpr int first_young_stock = 1;
inline constexpr int last_young_stock = 24;

// The cow states follow the young stock, one per fate of each reproductive
// cycle (kept open never holds cows here).
namespace fate = common::fate;
using common::fates_per_cycle;

// Category of fate m of cycle c (c = 0 .. LL-1) and its inverse; the first cow
// state, and the number of a cow state in the transition matrix.
using common::cow_state;
using common::cow_cycle;
using common::cow_fate;
using common::cow_template;
using common::first_cow_state;
using common::matrix_state;
static_assert(last_young_stock == common::young_stock_categories);

// The cows' carcass price pr, formed from the cow carcass grid, and its factor kpr
// stand at the cow template slot, category 30, and serve every cow state.
inline constexpr int cow_price = cow_template;

} // namespace kalmi::cat
