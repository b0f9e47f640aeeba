// Where an item stands in its parameter file, found in the table of items that
// the input stage reads the file with, for the messages that name an item of a
// file read earlier.
#pragma once

#include <string>
#include <vector>

#include "../common/items.h"
#include "record.h"

namespace kaldu {

// The lookups of common/items.h over this program's list of files and tables:
// the table of a parameter file by its name ("INPUT03.TXT"), null for a file without
// a fixed table here; the number of the item called name, 0 when there is
// none (a name with a part after ", " is the item before the comma); and
// its reference for a message.
const std::vector<common::Item<Record>>* item_table(const std::string& file);
int item_number(const std::string& file, const char* name);
std::string item_ref(const std::string& file, const char* name);

} // namespace kaldu
