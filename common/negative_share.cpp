/*
 * Builds the text that warns of cow states whose remaining share is negative. The caller forms one
 * string per affected row with negative_share_row and hands them all to negative_share_warning,
 * which appends them in the order given and then lists the inputs behind them. Nothing is printed
 * here; the text goes back to the caller.
 */
#include "negative_share.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "cow_states.h"
#include "textio.h"

namespace common {

const char* fate_name(int m)
{
    // Element 0 is a filler so that the fate number is the index; a number outside 1 to 6 gives an
    // empty name instead of a read past the array.
    static const char* const names[] = {"",       "lost",      "culled for calving difficulty", "culled",
                                        "culled open", "kept open", "pregnant"};
    return m >= 1 && m <= 6 ? names[m] : "";
}

std::string share_text(double v)
{
    char b[32];
    // A tiny deficit shows only by its sign: -0.0000004 prints as -0.000000.
    std::snprintf(b, sizeof b, "%.6f", v);
    return b;
}

std::string negative_share_row(int c, int k, const char* row, FateShare rest, const std::vector<FateShare>& others,
                               double herd_share)
{
    std::string s = "\n  cycle " + std::to_string(c + 1) + ", cow state " + std::to_string(matrix_state(k)) +
                    " (category " + std::to_string(k) + ")";
    if (row)
        s += std::string(", ") + row;
    s += std::string(": ") + fate_name(rest.fate) + " " + share_text(rest.share);
    for (std::size_t i = 0; i < others.size(); ++i)
        s += (i == 0 ? "; " : ", ") + std::string(fate_name(others[i].fate)) + " " + share_text(others[i].share);
    return s + "; share of the herd's cows in the state " + share_text(herd_share);
}

std::string negative_share_warning(const std::string& fates, const std::vector<std::string>& rows,
                                   std::vector<FateInput> inputs)
{
    std::string text = "Warning: the other fates of these cow states add up to more than 1, so the share of the cows " +
                       fates +
                       ", what they leave of 1, is negative; the model goes on with it as it is, and the herd holds "
                       "a negative number of these cows:";
    for (const std::string& row : rows)
        text += row;
    text += "\nThe other fates come from these inputs:";
    const auto key = [](const FateInput& a) { return std::tie(a.file, a.item); };
    std::stable_sort(inputs.begin(), inputs.end(),
                     [&key](const FateInput& a, const FateInput& b) { return key(a) < key(b); });
    // unique drops only equal neighbours, so it depends on the sort above: items 7, 2, 7 of one
    // file become 2, 7, 7 and then 2, 7.
    inputs.erase(std::unique(inputs.begin(), inputs.end(),
                             [&key](const FateInput& a, const FateInput& b) { return key(a) == key(b); }),
                 inputs.end());
    for (const FateInput& in : inputs)
        text += "\n  " + in.file + ", " + item_ref(in.file, in.item);
    return text;
}

} // namespace common
