// Helpers of the tables of the files whose items follow the breed groups: flagged
// pair items of fattened animals, conditions on a flag of either group, and the
// refusal of a base input of 0.
#pragma once

#include <cstdio>
#include <string>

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

// A base input of the coefficient stage, checked as its file is read: common::nonzero_base
// on the item called name in the file's table, g naming the breed group of a pair item
// (-1: no group).
inline void nonzero_base_by_name(float v, const char* file, const char* name, int g = -1)
{
    const std::string label = std::string(name) + (g < 0 ? "" : g == 0 ? ", pure-bred" : ", cross-bred");
    common::nonzero_base(v, file, item_number(file, name), label.c_str());
}

} // namespace kalmi
