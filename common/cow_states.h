// The fates of the cow states, the same in both programs: a cow state is a
// reproductive cycle and the way a cow leaves it. The last cycle has fates 1
// to 4 only.
#pragma once

namespace common {

namespace fate {
inline constexpr int lost = 1;
inline constexpr int culled_difficult_calving = 2; // culled after a difficult calving
inline constexpr int culled = 3;
inline constexpr int culled_open = 4;              // culled for not conceiving; the rest in the last cycle
inline constexpr int kept_open = 5;                // kept open into the next cycle
inline constexpr int pregnant = 6;                 // conceived: calves in the next cycle
} // namespace fate

inline constexpr int fates_per_cycle = 6;

} // namespace common
