#include "input_engine.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>

namespace kaldu {

common::InFile open_section(Run& run, int nn)
{
    Record& r = run.r;
    r.nfile = nn;
    common::inp07(run.out, nn, r.nsect);
    char name[16];
    std::snprintf(name, sizeof name, nn <= 9 ? "INPUT0%d.TXT" : "INPUT%d.TXT", nn);
    std::printf("Reading data from %s\n", name);
    common::InFile f = common::open_input(name);
    common::readcom(f);
    return f;
}

void close_section(Run& run, common::InFile& f)
{
    common::close_input(f);
    std::fputs("\n\n", run.out);
    ++run.r.nsect;
}

void read_item(Run& run, common::InFile& f, const Item& it) { common::read_item(run.r, run.out, f, it); }

void read_items(Run& run, common::InFile& f, const std::vector<Item>& items)
{
    common::read_items(run.r, run.out, f, items);
}

} // namespace kaldu
