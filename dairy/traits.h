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

} // namespace kalmi::traits
