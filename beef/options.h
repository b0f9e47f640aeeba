// The options of PARA.TXT with the values the model distinguishes, as the frame
// reads and checks them; tools that list the options take them from here.
#pragma once

#include <span>

#include "../common/frame.h"
#include "record.h"

namespace kaldu {

// The 14 options in file order.
std::span<const common::Option<Record>> option_table();

} // namespace kaldu
