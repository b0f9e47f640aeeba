#include "input_engine.h"

namespace kaldu {

namespace {

// The files read from a fixed table of items, with their tables.
const common::FileItems<Record> item_tables[] = {
    {"INPUT01.TXT", &input01, &input01_startbt}, {"INPUT02.TXT", &input02}, {"INPUT03.TXT", &input03},
    {"INPUT06.TXT", &input06},
    {"INPUT13.TXT", &input13}, {"INPUT08.TXT", &input08}, {"INPUT09.TXT", &input09}, {"INPUT10.TXT", &input10},
    {"INPUT05.TXT", &input05}, {"INPUT04.TXT", &input04}, {"INPUT14.TXT", &input14}, {"INPUT19.TXT", &input19},
    {"INPUT20.TXT", &input20}, {"INPUT16.TXT", &input16}, {"INPUT17.TXT", &input17}, {"INPUT18.TXT", &input17},
    {"INPUT26.TXT", &input26}, {"INPUT34.TXT", &input34},
};

} // namespace

const std::vector<Item>* item_table(const std::string& file)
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

} // namespace kaldu

// Every size at the largest value its check takes: the cycles, the classes of
// calving difficulty, the carcass grids, and each of the sire and dam age
// classes with the other at its least (acs at least 1, acd at least LL).
const kaldu::Record& common::SizeLimits<kaldu::Record>::largest()
{
    using namespace kaldu;
    static Record r;
    static const bool set = [] {
        init_record(r);
        r.LL = LLMAX;
        r.DD = D;
        r.p1 = r.p2 = NGRID;
        r.acs = NGF - 2 - LLMIN;
        r.acd = NGF - 2 - 1;
        return true;
    }();
    (void)set;
    return r;
}
