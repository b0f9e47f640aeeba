/*
 * Echoes pair items to the results file and words the messages that stop a run on an unusable
 * input value. read_item scans the values first and then calls the echo functions, which also take
 * the item's description from the file. The fail functions name the item through f.done, which
 * counts the items finished, so they depend on being called at the right point of the reading.
 */
#include "items.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "stop.h"

namespace common {

void inp15a(InFile& in, FILE* out, int cb, float pure, float cross)
{
    wrides(in, out);
    if (cb == 1)
        std::fprintf(out, "%12.4f %12.4f", static_cast<double>(pure), static_cast<double>(cross));
    else
        std::fprintf(out, "%12.4f", static_cast<double>(pure));
}

void inp15b(InFile& in, FILE* out, int cb, int gp, int gc, float pure, float cross)
{
    // The description is consumed on both paths, so that the next item starts at its own values;
    // only the echo is left out when both flags are 0.
    if (gp + gc > 0)
        wrides(in, out);
    else
        readdes(in);
    // The literals keep the columns of the two-value form: 8 blanks, the dash and 4 blanks make 13
    // characters, the width of one value and its separator, so the cross-bred value starts where
    // it would after a pure-bred one.
    if (gp > 0 && gc > 0 && cb == 1)
        std::fprintf(out, "%12.4f %12.4f", static_cast<double>(pure), static_cast<double>(cross));
    else if (gp > 0 && gc == 0)
        std::fprintf(out, "%12.4f         -", static_cast<double>(pure));
    else if (gp == 0 && gc > 0 && cb == 1)
        std::fprintf(out, "        -    %12.4f", static_cast<double>(cross));
}

void bad_input(const std::string& file, int item, const char* name, const char* what)
{
    const std::string at = item_ref_with_part(file, item, name);
    stop_printf("\nError: in the file %s, %s: %s.\n", file.c_str(), at.c_str(), what);
}

void nonzero_base(float v, const std::string& file, int item, const char* name, const char* why)
{
    // Negative bases pass; 0, -0 and NaN do not, since none of them compares above 0.
    if (std::fabs(v) > 0.0f)
        return;
    // bad_input does not return, so the default wording below is reached only without a why.
    if (why)
        bad_input(file, item, name, why);
    char what[160];
    std::snprintf(what, sizeof what,
                  "the value %g is not allowed; the inputs that depend on it are taken in proportion to it, so it "
                  "must not be 0",
                  static_cast<double>(v));
    bad_input(file, item, name, what);
}

void fail_values(InFile& f, const char* name, int needed, int got)
{
    // An int, not a char, so that EOF stays distinct from every character.
    int c;
    while ((c = std::getc(f.fp)) != EOF && std::isspace(c))
        ;
    if (c == '"') {
        // The description follows where a value should: the item is short of values.
        std::ungetc(c, f.fp);
        // The quote is put back first, so that the description is still whole when it is looked
        // at. The item is not finished yet, hence f.done + 1 below.
        description_ahead(f);
        std::string at = part_ref(f, f.done + 1, name);
        std::string count;
        if (f.count_item > 0)
            count = "The number of values needed follows from " + part_ref(f, f.count_item) +
                    ": where the item holds all of its values, that number may be wrong.\n";
        stop_printf("\nError: in the file %s, %s: %d values are needed, the item holds %d.\n%s%s", f.name.c_str(),
                    at.c_str(), needed, got, reading_notes(f, "").c_str(), count.c_str());
    }
    // Text that is no number goes back for fail_value to report; at the end of the file there is
    // nothing to put back.
    if (c != EOF)
        std::ungetc(c, f.fp);
    fail_value(f);
}

// read_item calls this before it stores the value, with the description already read, so f.done is
// the item itself.
void fail_range(const InFile& f, const char* name, int value, int lo, int hi)
{
    stop_printf("\nError: in the file %s, %s: the value %d is outside the allowed range %d to %d.\n%s",
                f.name.c_str(), part_ref(f, f.done, name).c_str(), value, lo, hi, shift_hint(f, f.done).c_str());
}

void fail_range_real(const InFile& f, const char* name, double value, int lo, int hi)
{
    // The value is passed as a double because it may fit no int: 3e9 for an item without a range
    // is reported against the limits of int.
    stop_printf("\nError: in the file %s, %s: the value %s is outside the allowed range %d to %d.\n%s",
                f.name.c_str(), part_ref(f, f.done, name).c_str(), value_text(value, lo, hi).c_str(), lo, hi,
                shift_hint(f, f.done).c_str());
}

void fail_choice(const InFile& f, const char* name, int value, int first, int second)
{
    stop_printf("\nError: in the file %s, %s: the value %d is neither %d nor %d.\n%s", f.name.c_str(),
                part_ref(f, f.done, name).c_str(), value, first, second, shift_hint(f, f.done).c_str());
}

void fail_bounds(const InFile& f, const char* name, int k, int n, double value, double lo, double hi)
{
    std::string at = part_ref(f, f.done, name);
    const std::string v = value_text(value, lo, hi);
    const std::string hint = shift_hint(f, f.done);
    // stop_printf ends the run, so the second message serves items of one value, where k would say
    // nothing. The range is printed without the slack that check_bounds allows.
    if (n > 1)
        stop_printf("\nError: in the file %s, %s: value %d of the item is %s, outside the allowed range %g to %g.\n%s",
                    f.name.c_str(), at.c_str(), k, v.c_str(), lo, hi, hint.c_str());
    stop_printf("\nError: in the file %s, %s: the value %s is outside the allowed range %g to %g.\n%s", f.name.c_str(),
                at.c_str(), v.c_str(), lo, hi, hint.c_str());
}

void fail_not_positive(const InFile& f, const char* name, int k, int n, double value)
{
    std::string at = part_ref(f, f.done, name);
    // k counts from the item's first value; in a matrix or vector it is the place in reading
    // order.
    if (n > 1)
        stop_printf("\nError: in the file %s, %s: value %d of the item is %g, not allowed; each value must be above 0.\n",
                    f.name.c_str(), at.c_str(), k, value);
    stop_printf("\nError: in the file %s, %s: the value %g is not allowed; it must be above 0.\n", f.name.c_str(),
                at.c_str(), value);
}

void fail_negative(const InFile& f, const char* name, int k, int n, double value)
{
    // For a flagged item whose first group is absent, k still counts the value read and dropped,
    // so the cross-bred value is reported as value 2.
    std::string at = part_ref(f, f.done, name);
    if (n > 1)
        stop_printf("\nError: in the file %s, %s: value %d of the item is %g, not allowed; each value must be at least "
                    "0.\n",
                    f.name.c_str(), at.c_str(), k, value);
    stop_printf("\nError: in the file %s, %s: the value %g is not allowed; it must be at least 0.\n", f.name.c_str(),
                at.c_str(), value);
}

} // namespace common
