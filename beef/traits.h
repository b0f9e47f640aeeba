// The traits of the breeding goal by their numbers: the index of the trait
// arrays (ew, ew0, to, tt, ...; element 0 unused, NTRAIT elements). Traits 1
// to 29 are those both programs share; the residual-feed-intake traits follow.
#pragma once

#include "../common/traits.h"

namespace kaldu::traits {

using namespace common::traits;

// Residual feed intake.
inline constexpr int rfi_heifers = 30;
inline constexpr int rfi_fattening = 31;
inline constexpr int rfi_extensive_fattening = 32;
inline constexpr int rfi_cows = 33;

} // namespace kaldu::traits
