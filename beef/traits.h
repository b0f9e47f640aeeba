// The traits of the breeding goal by their numbers: the index of the trait
// arrays (ew, ew0, to, tt, ...; element 0 unused, NTRAIT elements).
#pragma once

namespace kaldu::traits {

inline constexpr int calving_difficulty = 1; // sum of 24 and 25
inline constexpr int calf_losses_48h = 2;
inline constexpr int calf_losses_weaning = 3;
inline constexpr int mature_cow_weight = 4;
inline constexpr int birth_weight = 5;
inline constexpr int calf_daily_gain_1 = 6; // 7, 8: daily gains 2 and 3
inline constexpr int calf_daily_gain_2 = 7;
inline constexpr int calf_daily_gain_3 = 8;
inline constexpr int fattening_daily_gain = 9;
inline constexpr int dressing_percentage = 10;
inline constexpr int cow_losses = 11; // cow losses and culling
inline constexpr int heifer_conception_rate = 12;
inline constexpr int cow_conception_rate = 13;
// Carcass row scores of cows, bulls, heifers and castrates, and their sum.
inline constexpr int cow_row_score = 14;
inline constexpr int bull_row_score = 15;
inline constexpr int heifer_row_score = 16;
inline constexpr int castrate_row_score = 17;
inline constexpr int carcass_row_score = 18;
// Carcass column scores in the same order, and their sum.
inline constexpr int cow_column_score = 19;
inline constexpr int bull_column_score = 20;
inline constexpr int heifer_column_score = 21;
inline constexpr int castrate_column_score = 22;
inline constexpr int carcass_column_score = 23;
inline constexpr int calving_difficulty_female = 24;
inline constexpr int calving_difficulty_male = 25;
inline constexpr int calf_weight_1 = 26; // 27, 28: calf weights 2 and 3, from the daily gains
inline constexpr int calf_weight_2 = 27;
inline constexpr int calf_weight_3 = 28;
inline constexpr int productive_life = 29; // from the passes of cow losses
// Residual feed intake.
inline constexpr int rfi_heifers = 30;
inline constexpr int rfi_fattening = 31;
inline constexpr int rfi_extensive_fattening = 32;
inline constexpr int rfi_cows = 33;

// A partial trait is one component of a summary trait: the row and the column
// scores of cows, bulls, heifers and castrates (summed in the carcass row and
// column scores) and calving difficulty of female and male calves (summed in
// calving difficulty). Its status is 0, and the per-trait tables give it no
// row of its own.
constexpr bool partial_trait(int t)
{
    return (t >= cow_row_score && t <= castrate_row_score) || (t >= cow_column_score && t <= castrate_column_score) ||
           t == calving_difficulty_female || t == calving_difficulty_male;
}

} // namespace kaldu::traits
