// Runtime checks of what every pass of the model must hold: the fates of each
// cow state sum to 1, so do the rows of the transition matrix, no share is
// below 0 but where a remainder fate takes what the others leave (the share
// the negative-share warning names), the restore pass of a block gives the
// base run's profit, and every value a dump writes is a finite number. They
// are compiled in the checked build alone (CATTLE_CHECK_INVARIANTS, on in the
// sanitizer configuration); in the Release build they are nothing, so every
// output stays as it is. A broken invariant says which on standard error and
// aborts, so that a test, in process or of the programs, fails where it broke.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cow_states.h"
#include "dump.h"

namespace common {

#ifdef CATTLE_CHECK_INVARIANTS
inline constexpr bool check_invariants = true;
#else
inline constexpr bool check_invariants = false;
#endif

// A share formed as 1 less the other fates of its row, in single precision,
// and the fates summed back: five subtractions, each rounded by at most half a
// unit in the last place of a value below 2 in magnitude (2^-23), then the
// six fates summed in double, exactly for values of single precision; so a row
// is off 1 by at most 6e-7 from rounding. The bound is more than ten times
// that, and a thousand times below a share off by 1 %. A row of the transition
// matrix holds those fates of one row, in double: the same bound.
inline constexpr double share_sum_tolerance = 1e-5;

// Says which invariant broke and where, on standard error, and aborts: a
// fault of the program. An invariant that an input can break is never left to
// this: a check of every build stops the run on that input first, with a
// message naming it (the checks of the inputs as read, the model's own checks
// in a pass, the finite check of the base run's dump).
[[noreturn]] void invariant_broken(const std::string& what);

// An invariant is a rule of finite numbers. A value that is none comes of an
// input at an end of its range (a price of 3e38 times a count): every build
// stops on it with a message where it reaches the base run's values, and a pass
// of the perturbation machine whose profit it makes no number gives the
// marginal value 0 with its warning. An invariant passes such a value over, so
// that the checked build ends as the others do.
inline bool left_to_the_stops(double v)
{
    return !std::isfinite(v);
}

// The fates of cycle c of the row p (pp, or np of the cows that entered the
// cycle open), fates 1 to 4 in the last cycle and 1 to 6 before it: their sum
// is 1 within share_sum_tolerance, and none but the remainder fate rest is
// below -negative_share_tolerance. Returns whether rest is below it.
bool check_fates(const float* p, int c, int LL, int rest, const char* row, int evrun);

// The herd of a record after the herd structure of a pass: the fates of every
// cow state, the rows of the transition matrix (states 1 .. TT) and the
// stationary shares l2, none of them below 0 unless a remainder fate of the
// pass is (what the negative-share warning names, with the cows it leaves in
// the herd). The remainder fate of cycle c is rest(c); the record's rows are
// pp, and np of the cows that entered a cycle after the first open where the
// record has them.
template <class R, class Rest> void check_herd(const R& r, Rest rest)
{
    if constexpr (check_invariants) {
        bool negative = false;
        for (int c = 0; c < r.LL; ++c) {
            negative |= check_fates(r.pp, c, r.LL, rest(c), "pp", r.evrun);
            if constexpr (requires { r.np; })
                if (c > 0)
                    negative |= check_fates(r.np, c, r.LL, rest(c), "np", r.evrun);
        }
        for (int j = 1; j <= r.TT; ++j) {
            double sum = 0.0;
            for (int k = 1; k <= r.TT; ++k)
                sum += r.t[j][k];
            if (!left_to_the_stops(sum) && !(std::fabs(sum - 1.0) <= share_sum_tolerance))
                invariant_broken("row " + std::to_string(j) + " of the transition matrix sums to " +
                                 std::to_string(sum) + " in run " + std::to_string(r.evrun));
        }
        if (!negative)
            for (int s = 1; s <= r.TT; ++s)
                if (!left_to_the_stops(r.l2[s]) && !(r.l2[s] >= -negative_share_tolerance))
                    invariant_broken("the herd share l2[" + std::to_string(s) + "] is " + std::to_string(r.l2[s]) +
                                     " without a negative fate, in run " + std::to_string(r.evrun));
    }
}

// A quantity that inputs at the ends of their ranges can carry past the finite
// numbers (a product of prices and counts), checked in every build where the
// model forms it: one that is no finite number stops the run naming it and the
// inputs it follows from (inputs: "INPUT29.TXT items 4, 5 and 9").
void require_finite_from(const char* quantity, double value, const std::string& inputs);

// The items of a file for such a message: "FILE item 4", "FILE items 4, 5 and 9".
std::string items_text(const std::string& file, const std::vector<int>& items);

// The restore pass of a block, its last, gives the profit of the base run bit for bit.
void check_restored(float profit, float base_profit, int evrun, int trait);

// Every value that the dump table writes of the record is a finite number, and
// so is every value of a row printed only above a threshold that it leaves out
// (for_each_dump_value): a value that is not a number is above no threshold.
template <class Record>
void check_dump_finite(const Record& r, const std::vector<DumpParagraph<Record>>& table, const DumpRules<Record>& rules,
                       const char* file)
{
    if constexpr (check_invariants)
        for_each_dump_value(r, table, rules, [file](const DumpRow<Record>& row, std::array<int, 3> at, double v) {
            if (!std::isfinite(v))
                invariant_broken(std::string("the dump ") + file + " holds " + row.name + "[" +
                                 std::to_string(at[0]) + "][" + std::to_string(at[1]) + "][" +
                                 std::to_string(at[2]) + "], which is not a finite number");
        });
}

// The base run in every build: a value of its dump that is no finite number
// (an input at the end of its range carried a quantity past single precision,
// or the program formed it wrongly) stops the run naming the quantity as the
// dump names it, before anything of the run's values is written. So no
// complete run writes such a value.
[[noreturn]] void stop_base_not_finite(const std::string& quantity, double value);
// A value below 0 of a kind that cannot be: the run stops naming the element
// as the dump names it, the category in words where its index is one, the
// kind and the pass (trait 0: the base run).
// about: what it follows from, lines of the message ("" where not known).
[[noreturn]] void stop_below_zero(const std::string& element, const std::string& category, int kind, double value,
                                  int trait, const std::string& about);

template <class Record>
void require_finite_dump(const Record& r, const std::vector<DumpParagraph<Record>>& table,
                         const DumpRules<Record>& rules)
{
    for_each_dump_value(r, table, rules, [](const DumpRow<Record>& row, std::array<int, 3> at, double v) {
        if (!std::isfinite(v))
            stop_base_not_finite(dump_element(row.form, row.name, at), v);
    });
}

} // namespace common
