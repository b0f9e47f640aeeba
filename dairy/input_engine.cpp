#include "input_engine.h"

namespace kalmi {

namespace {

// The files read from a fixed table of items, with their tables.
const common::FileItems<Record> item_tables[] = {
    {"INPUT15.TXT", &input15}, {"INPUT11.TXT", &input11}, {"INPUT23.TXT", &input23}, {"INPUT22.TXT", &input22},
    {"INPUT21.TXT", &input21}, {"INPUT12.TXT", &input12}, {"INPUT07.TXT", &input07}, {"INPUT24.TXT", &input24},
    {"INPUT25.TXT", &input25}, {"INPUT27.TXT", &input27}, {"INPUT28.TXT", &input28}, {"INPUT29.TXT", &input29},
    {"INPUT37.TXT", &input37}, {"INPUT31.TXT", &input31},
};

} // namespace

const Items* item_table(const std::string& file)
{
    return common::item_table<Record>(item_tables, file);
}

int item_number(const std::string& file, const char* name)
{
    return common::item_number<Record>(item_tables, file, name);
}

std::string item_ref(const std::string& file, const char* name)
{
    return common::item_ref<Record>(item_tables, file, name);
}

} // namespace kalmi
