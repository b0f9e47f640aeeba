// Where an item stands in its parameter file, found in the table of items that
// the input stage reads the file with, for the messages that name an item of a
// file read earlier.
#pragma once

#include <string>
#include <vector>

#include "../common/items.h"
#include "record.h"

namespace kalmi {

// The table that the input stage reads a parameter file with, by the file's
// name ("INPUT11.TXT"); null for a file without such a table here (the daily
// tables, the genetic standard deviations).
const std::vector<common::Item<Record>>* item_table(const std::string& file);
// The number of the item called name in a parameter file, from its table; a
// name with a part after ", " ("bwf, pure-bred") is the item before the comma.
// 0 when the file has no table or the table no such item.
int item_number(const std::string& file, const char* name);
// common::item_ref for the item called name, its number from the file's table.
std::string item_ref(const std::string& file, const char* name);

} // namespace kalmi
