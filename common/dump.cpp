/*
 * Builds the text pieces of a dump: line starts and element names by form, and the words for kinds
 * and categories that messages use. The line start takes its indexed name from the same function
 * that messages call, so both name an element alike. The presence tests at the end are plain
 * comparisons against the two limits.
 */
#include "dump.h"

#include <cmath>

#include "cow_states.h"
#include "negative_share.h"

namespace common {

void dump_name(FILE* f, DumpForm form, const char* name, std::array<int, 3> at)
{
    // Wide needs its own branch: dump_element returns the bare name for it, which would lose the
    // second blank.
    if (form == DumpForm::Wide)
        std::fprintf(f, "%s  = ", name);
    else
        std::fprintf(f, "%s = ", dump_element(form, name, at).c_str());
}

std::string dump_element(DumpForm form, const char* name, std::array<int, 3> at)
{
    // snprintf cuts a longer name off at 159 characters instead of overrunning the buffer.
    char text[160];
    switch (form) {
    case DumpForm::Vector:
        std::snprintf(text, sizeof text, "%s[%d]", name, at[0]);
        return text;
    case DumpForm::Matrix:
    case DumpForm::MatrixByColumn:
        std::snprintf(text, sizeof text, "%s[%d][%d]", name, at[0], at[1]);
        return text;
    case DumpForm::Cube:
        std::snprintf(text, sizeof text, "%s[%d][%d][%d]", name, at[0], at[1], at[2]);
        return text;
    case DumpForm::Comma2:
        std::snprintf(text, sizeof text, "%s[%d,%d]", name, at[0], at[1]);
        return text;
    case DumpForm::Comma3:
        std::snprintf(text, sizeof text, "%s[%d,%d,%d]", name, at[0], at[1], at[2]);
        return text;
    case DumpForm::Scalar:
    case DumpForm::Wide:
    case DumpForm::Own:
    case DumpForm::WithRowBefore:
        break;
    }
    // Forms without indices end here with the bare name; at is ignored.
    return name;
}

const char* dump_kind_words(int kind)
{
    using namespace dump_codes;
    switch (kind) {
    case K_DAYS: return "a number of days";
    case K_AGE: return "an age";
    case K_REQUIREMENT: return "a requirement";
    case K_FEED: return "an amount of feed";
    case K_WEIGHT: return "a weight";
    case K_RATE: return "a share or rate";
    case K_ANIMALS: return "a number of animals or a quantity of the herd summed over them";
    case K_AMOUNT: return "a quantity";
    case K_MONEY: return "an amount of money";
    case K_DIFFERENCE: return "a difference";
    case K_ECHO: return "an input value";
    }
    return "a value of no kind";
}

std::string category_words(int k, int CC, const char* const* young)
{
    std::string text = "category " + std::to_string(k) + ", ";
    // The range test comes before the lookup, so young is read only at 1 .. 24.
    if (k >= 1 && k <= young_stock_categories)
        return text + young[k];
    // For k = 39, cow_cycle gives 14 / 6 = 2, written as cycle 3, and cow_fate gives 14 % 6 + 1 =
    // 3, culled.
    if (k > young_stock_categories && k <= CC)
        return text + "cows of cycle " + std::to_string(cow_cycle(k) + 1) + ", " + fate_name(cow_fate(k));
    return text + "no category of the herd";
}

bool dump_present(double v)
{
    return std::fabs(v) > dump_limit;
}

bool dump_above(double v)
{
    return v > dump_limit;
}

bool dump_above_fine(double v)
{
    // A value of 5e-7 passes here but fails dump_above.
    return v > dump_fine_limit;
}

} // namespace common
