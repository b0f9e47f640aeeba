/*
 * Turns broken rules and unusable values into an end of the run. check_fates and check_restored
 * test what the program itself must keep and end in invariant_broken, which aborts; the other
 * checks report values that inputs may have caused and end through stop_printf. Only
 * check_restored looks at check_invariants here, so the caller of check_fates decides whether it
 * runs.
 */
#include "invariants.h"

#include <cstdlib>

#include "negative_share.h"
#include "stop.h"

namespace common {

void invariant_broken(const std::string& what)
{
    // abort need not flush open streams, so progress lines still buffered for standard output
    // could be lost without this.
    std::fflush(stdout);
    std::fprintf(stderr, "Invariant broken: %s\n", what.c_str());
    std::abort();
}

bool check_fates(const float* p, int c, int LL, int rest, const char* row, int evrun)
{
    // Cycles count from 0, so the last is LL - 1; fates past culled_open are neither read nor
    // summed there.
    const int fates = c == LL - 1 ? fate::culled_open : fates_per_cycle;
    const auto where = [&] {
        return std::string(row) + " of cycle " + std::to_string(c + 1) + " in run " + std::to_string(evrun);
    };
    double sum = 0.0;
    for (int m = 1; m <= fates; ++m) {
        const float share = p[cow_state(c, m)];
        sum += share;
        // The remainder fate is passed over here and judged by the return value, but its share
        // still counts in the sum.
        if (m != rest && !left_to_the_stops(share) && !(share >= -negative_share_tolerance))
            invariant_broken("the share of fate " + std::to_string(m) + " (" + fate_name(m) + ") of " + where() +
                             " is " + std::to_string(share));
    }
    // One infinite or NaN share makes the sum non-finite too, so the row passes. A sum of 1.00002
    // is off by 2e-5 and breaks the rule; 1.000005 holds.
    if (!left_to_the_stops(sum) && !(std::fabs(sum - 1.0) <= share_sum_tolerance))
        invariant_broken("the fates of " + where() + " sum to " + std::to_string(sum));
    // True makes check_herd skip its test of the herd shares for the whole pass.
    return p[cow_state(c, rest)] < -negative_share_tolerance;
}

void check_restored(float profit, float base_profit, int evrun, int trait)
{
    // Exact comparison: a tolerance would hide a small change left behind by an earlier pass.
    if (check_invariants && !(profit == base_profit))
        invariant_broken("the restore pass " + std::to_string(evrun) + " of trait " + std::to_string(trait) +
                         " gives the profit " + std::to_string(profit) + ", the base run " +
                         std::to_string(base_profit));
}

void require_finite_from(const char* quantity, double value, const std::string& inputs)
{
    if (std::isfinite(value))
        return;
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    stop_printf("\nError: %s is %s, not a finite number: it follows from %s, and one of them is out of all "
                "proportion. Correct it and restart the program.\n",
                quantity, text, inputs.c_str());
}

void stop_base_not_finite(const std::string& quantity, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    stop_printf("\nError: %s of the base run is %s, not a finite number: either an input value at an end of its "
                "range (of the order of 1e38, or near 0 where the model divides by it) carries it past single "
                "precision, or the program forms it wrongly from inputs within their ranges. Check the input "
                "parameters; where they are within proportion, report the input files with this message.\n",
                quantity.c_str(), text);
}

void stop_below_zero(const std::string& element, const std::string& category, int kind, double value, int trait,
                     const std::string& about)
{
    const std::string pass =
        trait != 0 ? "in the pass of trait " + std::to_string(trait) + ", not in the base run" : "in the base run";
    const std::string of = category.empty() ? "" : " (" + category + ")";
    // about is inserted as it stands, so a text that is not empty must end with its own line
    // break.
    stop_printf("\nError: %s%s is %g %s, but it is %s, which cannot be below 0.\n"
                "%s"
                "  Some input is out of proportion to the others (a weight, a daily gain, an age, a length of a\n"
                "  stretch, a share past its whole), or the program forms it wrongly from sound inputs.\n"
                "  Check the input parameters and restart the program; where they are within proportion,\n"
                "  report the input files with this message.\n",
                element.c_str(), of.c_str(), value, pass.c_str(), dump_kind_words(kind), about.c_str());
}

std::string items_text(const std::string& file, const std::vector<int>& items)
{
    std::string text = file + (items.size() == 1 ? " item " : " items ");
    // For 4, 5 and 9, k = 0 adds no separator, k = 1 a comma and k = 2 the "and", since k + 1
    // equals the size.
    for (std::size_t k = 0; k < items.size(); ++k)
        text += (k == 0 ? "" : k + 1 == items.size() ? " and " : ", ") + std::to_string(items[k]);
    return text;
}

} // namespace common
