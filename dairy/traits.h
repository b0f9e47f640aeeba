// The traits of the breeding goal by their numbers: the first index of the
// trait arrays (ew, ew0, to, tt, ...; element 0 unused, NT elements). Traits 1
// to 29 are those both programs share; the dairy traits follow.
#pragma once

#include "../common/traits.h"

namespace kalmi::traits {

using namespace common::traits;

inline constexpr int preweaning_daily_gain = 30;
inline constexpr int milk_yield = 31;
inline constexpr int fat_content = 32;
inline constexpr int fat_yield = 33; // from the passes of fat content
inline constexpr int protein_content = 34;
inline constexpr int protein_yield = 35; // from the passes of protein content
inline constexpr int somatic_cell_score = 36;
inline constexpr int mastitis = 37; // mastitis incidence
inline constexpr int milk_rct = 38;
inline constexpr int milk_a30 = 39;
inline constexpr int heifer_conception_interval = 40; // from the passes of heifer conception rate
inline constexpr int calving_interval = 41;           // from the passes of cow conception rate
// Residual feed intake.
inline constexpr int rfi_calves = 42;
inline constexpr int rfi_heifers = 43;
inline constexpr int rfi_fattening = 44;
inline constexpr int rfi_cows = 45;
inline constexpr int claw_disease = 46; // claw disease incidence
inline constexpr int rfi_extensive_fattening = 47; // value of beef production system 3 only

inline constexpr int first_trait = calving_difficulty;
inline constexpr int last_trait = rfi_extensive_fattening;

// What the model states of each trait itself, one row per trait in the order
// of the numbers: its component type (tt: 0 direct, 1 maternal, 2 both).
struct TraitRow {
    int trait;
    int tt;
};

inline constexpr TraitRow trait_table[] = {
    {calving_difficulty, 2},
    {calf_losses_48h, 2},
    {calf_losses_weaning, 2},
    {mature_cow_weight, 1},
    {birth_weight, 2},
    {calf_daily_gain_1, 2},
    {calf_daily_gain_2, 2},
    {calf_daily_gain_3, 2},
    {fattening_daily_gain, 0},
    {dressing_percentage, 0},
    {cow_losses, 1},
    {heifer_conception_rate, 0},
    {cow_conception_rate, 1},
    {cow_row_score, 0},
    {bull_row_score, 0},
    {heifer_row_score, 0},
    {castrate_row_score, 0},
    {carcass_row_score, 0},
    {cow_column_score, 0},
    {bull_column_score, 0},
    {heifer_column_score, 0},
    {castrate_column_score, 0},
    {carcass_column_score, 0},
    {calving_difficulty_female, 2},
    {calving_difficulty_male, 2},
    {calf_weight_1, 2},
    {calf_weight_2, 2},
    {calf_weight_3, 2},
    {productive_life, 1},
    {preweaning_daily_gain, 2},
    {milk_yield, 1},
    {fat_content, 1},
    {fat_yield, 1},
    {protein_content, 1},
    {protein_yield, 1},
    {somatic_cell_score, 1},
    {mastitis, 1},
    {milk_rct, 1},
    {milk_a30, 1},
    {heifer_conception_interval, 0},
    {calving_interval, 1},
    {rfi_calves, 0},
    {rfi_heifers, 0},
    {rfi_fattening, 0},
    {rfi_cows, 1},
    {claw_disease, 1},
    {rfi_extensive_fattening, 0},
};

constexpr bool table_in_trait_order()
{
    int t = first_trait;
    for (const TraitRow& row : trait_table)
        if (row.trait != t++)
            return false;
    return t == last_trait + 1;
}
static_assert(table_in_trait_order(), "trait_table holds every trait once, in the order of the numbers");

// The row of trait t (first_trait to last_trait).
constexpr const TraitRow& trait_row(int t)
{
    return trait_table[t - first_trait];
}

} // namespace kalmi::traits
