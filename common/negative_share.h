// The warning that names the cow states whose share, what the other fates of
// their row leave of 1, is negative: the same text in both programs, each
// giving its own rows and the inputs their other fates come from.
#pragma once

#include <string>
#include <vector>

namespace common {

// The name of fate m (1 .. 6) in the warning: "lost", "culled for calving
// difficulty", "culled", "culled open", "kept open", "pregnant".
const char* fate_name(int m);

// A share as the warning prints it, to six decimals.
std::string share_text(double v);

// One fate of a row and its share.
struct FateShare {
    int fate;
    double share;
};

// One line of the warning: the cycle (c counts from 0), the cow state of
// category k, which row of the state it is (null where a state has one), the
// negative fate and its share, the other fates' shares and the herd's share of
// cows in the state.
std::string negative_share_row(int c, int k, const char* row, FateShare rest, const std::vector<FateShare>& others,
                               double herd_share);

// An input that makes up an other fate: its file and item number.
struct FateInput {
    std::string file;
    int item;
};

// The whole warning: the head sentence naming the fates that take the rest
// (as "culled open"), the rows, then the inputs in the order of their files
// and items, each once, with file, item and the file's own description.
std::string negative_share_warning(const std::string& fates, const std::vector<std::string>& rows,
                                   std::vector<FateInput> inputs);

} // namespace common
