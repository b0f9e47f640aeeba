#include "input_engine.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace kalmi {

common::InFile open_section(Run& run, int nn)
{
    Record& r = run.r;
    char name[16];
    std::snprintf(name, sizeof name, nn <= 9 ? "INPUT0%d.TXT" : "INPUT%d.TXT", nn);
    std::printf("Reading data from %s\n", name);
    r.nfile = nn;
    ++r.nsect;
    common::inp07(run.out, nn, r.nsect);
    common::InFile f = common::open_input(name);
    common::readcom(f);
    return f;
}

void close_section(Run& run, common::InFile& f, const char* ending)
{
    std::fputs(ending, run.out);
    common::close_input(f);
}

const Items* item_table(const std::string& file)
{
    static const struct {
        const char* file;
        const Items* items;
    } tables[] = {
        {"INPUT15.TXT", &input15}, {"INPUT11.TXT", &input11}, {"INPUT23.TXT", &input23}, {"INPUT22.TXT", &input22},
        {"INPUT21.TXT", &input21}, {"INPUT12.TXT", &input12}, {"INPUT07.TXT", &input07}, {"INPUT24.TXT", &input24},
        {"INPUT25.TXT", &input25}, {"INPUT27.TXT", &input27}, {"INPUT28.TXT", &input28}, {"INPUT29.TXT", &input29},
        {"INPUT37.TXT", &input37}, {"INPUT31.TXT", &input31},
    };
    for (const auto& t : tables)
        if (file == t.file)
            return t.items;
    return nullptr;
}

int item_number(const std::string& file, const char* name)
{
    const Items* items = item_table(file);
    if (!items)
        return 0;
    if (int n = common::item_number(*items, name))
        return n;
    const char* comma = std::strstr(name, ", ");
    return comma ? common::item_number(*items, std::string_view(name, static_cast<std::size_t>(comma - name))) : 0;
}

std::string item_ref(const std::string& file, const char* name)
{
    return common::item_ref(file, item_number(file, name), name);
}

} // namespace kalmi
