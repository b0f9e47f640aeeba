// A small beef herd of LL cycles, its record at its start values, for the
// tests of the economic stages to fill by hand.
#pragma once

#include <memory>

#include "beef/run.h"

inline std::unique_ptr<kaldu::Run> herd(int LL = 4)
{
    auto run = std::make_unique<kaldu::Run>();
    kaldu::Record& r = run->r;
    kaldu::init_record(r);
    r.LL = LL;
    r.TT = 6 * LL - 2;
    r.CC = r.TT + 24;
    r.GG = r.CC + 10;
    r.prodsys = 1;
    r.feedlot = 1;
    return run;
}
