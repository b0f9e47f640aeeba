// What the tables of item checks of both programs take from the programs'
// tables of items: an item's number, by its name.
#pragma once

#include <string>

#include "beef/beef_testutil.h"
#include "dairy/dairy_testutil.h"
#include "testutil.h"

namespace testutil {

// The number of the case's item in its file, as text for a message.
inline std::string number_of(const ItemCase& c)
{
    return c.program == beef_program ? beef_item(c.file, c.name) : dairy_item(c.file, c.name);
}

} // namespace testutil
