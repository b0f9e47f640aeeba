// The options of PARAD.TXT with the values the model distinguishes, as the frame
// reads and checks them; tools that list the options take them from here.
#pragma once

#include <span>

#include "../common/frame.h"
#include "record.h"

namespace kalmi {

// The 24 options in file order.
std::span<const common::Option<Record>> option_table();

} // namespace kalmi
