// The trait numbers both programs share: the index of their trait arrays (ew,
// ew0, to, tt, ...; element 0 unused). Traits 1 to 29 mean the same in both,
// and FROM1_3.TXT carries the beef program's marginal values to the dairy
// program under these numbers. From 30 on each program numbers its own traits
// (its traits.h).
#pragma once

namespace common::traits {

inline constexpr int calving_difficulty = 1; // sum of 24 and 25
inline constexpr int calf_losses_48h = 2;
inline constexpr int calf_losses_weaning = 3;
inline constexpr int mature_cow_weight = 4;
inline constexpr int birth_weight = 5;
// Calf daily gains 1 to 3; the dairy program has them from beef production system 3 only.
inline constexpr int calf_daily_gain_1 = 6;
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
// Calf weights 1 to 3, from the daily gains; in the dairy program from beef production system 3 only.
inline constexpr int calf_weight_1 = 26;
inline constexpr int calf_weight_2 = 27;
inline constexpr int calf_weight_3 = 28;
inline constexpr int productive_life = 29; // from the passes of cow losses

// The last trait that means the same in both programs.
inline constexpr int last_shared_trait = productive_life;

// The summary trait that a partial trait is summed in; 0 for any other trait.
constexpr int summary_of(int t)
{
    if (t >= cow_row_score && t <= castrate_row_score)
        return carcass_row_score;
    if (t >= cow_column_score && t <= castrate_column_score)
        return carcass_column_score;
    return t == calving_difficulty_female || t == calving_difficulty_male ? calving_difficulty : 0;
}

// A partial trait is one component of a summary trait: the row and the column
// scores of cows, bulls, heifers and castrates (summed in the carcass row and
// column scores) and calving difficulty of female and male calves (summed in
// calving difficulty). Its status is 0, and the per-trait tables give it no
// row of its own.
constexpr bool partial_trait(int t)
{
    return summary_of(t) != 0;
}

} // namespace common::traits
