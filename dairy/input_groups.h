// Helpers of the tables of the files whose items follow the breed groups: flagged
// pair items of fattened animals, conditions on a flag of either group, and the
// refusal of a base input of 0.
#pragma once

#include <cmath>
#include <cstdio>

#include "input_engine.h"
#include "messages.h"

namespace kalmi {

// A group flag: pbf, cast or pff.
using GroupFlag = int (Record::*)[J];

// A flagged pair item of animals that exist in group g when flag[g] is set:
// flagged_by(&Record::pbf, G(adgwsm)).
inline Item flagged_by(GroupFlag flag, const char* name, Count cb, std::function<float&(Record&, int)> elem,
                       Gate when = {})
{
    return flagged(
        name, std::move(cb), [flag](const Record& r) { return (r.*flag)[0]; },
        [flag](const Record& r) { return (r.*flag)[1]; }, std::move(elem), std::move(when));
}

// Condition of a single item: the flag is set in either breed group.
inline Gate in_any_group(GroupFlag flag)
{
    return [flag](const Record& r) { return (r.*flag)[0] + (r.*flag)[1] > 0; };
}

// A base input of the coefficient stage: the inputs tied to it are kept as ratios
// to it, so 0 (or a value that is not a number) stops the run with a message naming
// the file, the item and, for a pair item, the breed group (g -1: no group).
inline void nonzero_base(float v, const char* file, int item, const char* name, int g = -1)
{
    if (std::fabs(v) > 0.0f)
        return;
    char what[200], label[64];
    std::snprintf(label, sizeof label, "%s%s", name, g < 0 ? "" : g == 0 ? ", pure-bred" : ", cross-bred");
    std::snprintf(what, sizeof what,
                  "the value %g is not allowed; the inputs that depend on it are taken in proportion to it, "
                  "so it must not be 0",
                  static_cast<double>(v));
    bad_input(file, item, label, what);
}

} // namespace kalmi
