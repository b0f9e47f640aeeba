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

// The kind of a trait in the report: which of the marginal values' columns
// (pure-bred, cross-bred, beef system) the model gives it values in.
enum TraitKind {
    BothGroups,  // both breed groups, and the beef system where cross-bred females go to it
    HeiferRfi,   // as BothGroups, but with both groups evaluated the cross-bred value needs the beef system
    BeefOnly,    // a value of the beef system only
    PureAndBeef, // the pure-bred group and the beef system, never the cross-bred group
    NoBeef,      // both breed groups, never the beef system
    PureOnly,    // the pure-bred group only
};

// What the model states of each trait itself, one row per trait in the order
// of the numbers: its component type (tt: 0 direct, 1 maternal, 2 both) and
// its kind in the report.
struct TraitRow {
    int trait;
    int tt;
    TraitKind kind;
};

inline constexpr TraitRow trait_table[] = {
    {calving_difficulty, 2, BothGroups},
    {calf_losses_48h, 2, BothGroups},
    {calf_losses_weaning, 2, BothGroups},
    {mature_cow_weight, 1, BothGroups},
    {birth_weight, 2, BothGroups},
    {calf_daily_gain_1, 2, BeefOnly},
    {calf_daily_gain_2, 2, BeefOnly},
    {calf_daily_gain_3, 2, BeefOnly},
    {fattening_daily_gain, 0, BothGroups},
    {dressing_percentage, 0, BothGroups},
    {cow_losses, 1, PureAndBeef},
    {heifer_conception_rate, 0, PureAndBeef},
    {cow_conception_rate, 1, PureAndBeef},
    {cow_row_score, 0, BothGroups},
    {bull_row_score, 0, BothGroups},
    {heifer_row_score, 0, BothGroups},
    {castrate_row_score, 0, BothGroups},
    {carcass_row_score, 0, BothGroups},
    {cow_column_score, 0, BothGroups},
    {bull_column_score, 0, BothGroups},
    {heifer_column_score, 0, BothGroups},
    {castrate_column_score, 0, BothGroups},
    {carcass_column_score, 0, BothGroups},
    {calving_difficulty_female, 2, BothGroups},
    {calving_difficulty_male, 2, BothGroups},
    {calf_weight_1, 2, BeefOnly},
    {calf_weight_2, 2, BeefOnly},
    {calf_weight_3, 2, BeefOnly},
    {productive_life, 1, PureAndBeef},
    {preweaning_daily_gain, 2, NoBeef},
    {milk_yield, 1, PureOnly},
    {fat_content, 1, PureOnly},
    {fat_yield, 1, PureOnly},
    {protein_content, 1, PureOnly},
    {protein_yield, 1, PureOnly},
    {somatic_cell_score, 1, PureOnly},
    {mastitis, 1, PureOnly},
    {milk_rct, 1, PureOnly},
    {milk_a30, 1, PureOnly},
    {heifer_conception_interval, 0, PureOnly},
    {calving_interval, 1, PureOnly},
    {rfi_calves, 0, NoBeef},
    {rfi_heifers, 0, HeiferRfi},
    {rfi_fattening, 0, BothGroups},
    {rfi_cows, 1, PureAndBeef},
    {claw_disease, 1, PureOnly},
    {rfi_extensive_fattening, 0, BeefOnly},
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
