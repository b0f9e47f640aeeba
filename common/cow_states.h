// The cow states, the same in both programs: a cow state is a reproductive
// cycle and the way a cow leaves it (its fate). The young-stock categories
// 1 .. 24 come first, then six states per cycle; the last cycle has fates 1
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

// A share of cows that takes what the other fates of its row leave counts as
// negative below this: within it, the other fates add up to 1 but for
// rounding, as a row sum within the tolerance of its check.
inline constexpr float negative_share_tolerance = 1e-6f;
inline constexpr int young_stock_categories = 24;

// Category of fate m of cycle c, c = 0 .. LL-1 as the per-cycle arrays count
// (cycle c + 1 of the reports).
constexpr int cow_state(int c, int m) { return young_stock_categories + fates_per_cycle * c + m; }

// The cycle (0 .. LL-1) and the fate of cow-state category k: the inverse of cow_state.
constexpr int cow_cycle(int k) { return (k - young_stock_categories - 1) / fates_per_cycle; }
constexpr int cow_fate(int k) { return (k - young_stock_categories - 1) % fates_per_cycle + 1; }

// The first cow state, lost in the first cycle: the cow states run from it to
// the last category CC.
inline constexpr int first_cow_state = cow_state(0, fate::lost);

// The number of a cow state in the herd's transition matrix and in its stationary
// shares l2 (1 .. TT): of fate m of cycle c, and of cow-state category k.
constexpr int matrix_state(int c, int m) { return fates_per_cycle * c + m; }
constexpr int matrix_state(int k) { return k - young_stock_categories; }

// The cow template slot: inputs given once for all cows (straw, dung and the
// veterinary cost in both programs, the feed of the cows in the dairy program)
// stand at the pregnant state of the first cycle, category 30, and the stages
// take them from there for every cow state.
inline constexpr int cow_template = cow_state(0, fate::pregnant);

static_assert(first_cow_state == 25 && cow_state(0, fate::pregnant) == 30 && matrix_state(first_cow_state) == 1);
static_assert(matrix_state(cow_state(2, fate::culled)) == matrix_state(2, fate::culled));
static_assert(cow_cycle(cow_state(3, fate::culled)) == 3 && cow_fate(cow_state(3, fate::culled)) == fate::culled);

} // namespace common
