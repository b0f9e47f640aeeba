// The young-stock categories by their numbers: the index 1 .. 24 of the
// per-category arrays (l1, d, adg, cost, ...). Categories 25 .. CC are the cow
// states, CC+1 .. CC+10 the heifer sub-groups of the nutrition stage.
//
// Some categories also serve as parameter slots: their elements take a value
// that the input files give once for a group of categories, and a later stage
// copies it to the rest of the group (feed and prices: 8 calves, 10 bulls,
// 12 fattened heifers, 14 fattened bulls, 17 fattened castrates, 22 heifers;
// straw, dung and veterinary costs: 22 heifers, 10 test bulls).
#pragma once

#include "../common/cow_states.h"

namespace kaldu::cat {

inline constexpr int calves_dead_calving = 1;
inline constexpr int calves_dead_48h = 2;
inline constexpr int calves_dead_weaning = 3; // dead before weaning; bw: mean birth weight of the calves
inline constexpr int fattened_bulls_died = 4;
inline constexpr int fattened_castrates_died = 5;
inline constexpr int fattened_heifers_died = 6;
inline constexpr int rearing_heifers_lost = 7;
inline constexpr int female_calves_sold = 8; // surplus female calves sold at weaning
inline constexpr int male_calves_sold = 9;   // sold at weaning
inline constexpr int test_bulls_selected = 10; // tested, selected and sold for breeding
inline constexpr int test_bulls_rejected = 11; // tested, not selected
inline constexpr int fattened_heifers_slaughtered = 12;
inline constexpr int fattened_heifers_culled = 13;
inline constexpr int fattened_bulls_slaughtered = 14;
inline constexpr int fattened_bulls_culled = 15;
inline constexpr int fattened_castrates_culled = 16;
inline constexpr int fattened_castrates_slaughtered = 17;
inline constexpr int heifers_culled_before_mating = 18;
inline constexpr int heifers_not_conceiving = 19;
inline constexpr int purchased_females = 20; // purchased replacement females
inline constexpr int unused_21 = 21;         // always 0
inline constexpr int heifers_first_calving = 22;
inline constexpr int breeding_heifers_sold = 23; // sold open, before mating
inline constexpr int pregnant_heifers_sold = 24;

inline constexpr int first_young_stock = 1;
inline constexpr int last_young_stock = 24;

// The cow states follow the young stock, one per fate of each reproductive
// cycle.
namespace fate = common::fate;
using common::fates_per_cycle;

// The heifer sub-groups of the nutrition stage, categories CC+1 .. CC+heifer_subgroups.
inline constexpr int heifer_subgroups = 10;

// Category of fate m of cycle c (c = 0 .. LL-1) and its inverse; the first cow
// state, and the number of a cow state in the transition matrix.
using common::cow_state;
using common::cow_cycle;
using common::cow_fate;
using common::cow_template;
using common::first_cow_state;
using common::matrix_state;
static_assert(last_young_stock == common::young_stock_categories);

// The cows' feed inputs (rations, their prices, water, minerals, residual feed
// intake) stand at the first cow state, category 25, and the feed stage copies
// them to every cow state; straw, dung and the veterinary cost stand
// at the cow template slot, 30.
inline constexpr int cow_ration = first_cow_state;

// The cows' carcass price pr and its factor kpr stand at the kept-open state of
// the first cycle, category 29, and serve every cow state.
inline constexpr int cow_price = cow_state(0, fate::kept_open);

} // namespace kaldu::cat
