#include "input_engine.h"

#include <cstdio>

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

} // namespace kalmi
