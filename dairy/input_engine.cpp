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

// Every size at the largest value its check takes: both breed groups, the cycles,
// the classes of calving difficulty, the inseminations, the carcass grids, the age
// classes of the gene flow and the classes of the milk payment.
const kalmi::Record& common::SizeLimits<kalmi::Record>::largest()
{
    using namespace kalmi;
    static Record r;
    static const bool set = [] {
        init_record(r);
        r.cb = 1;
        r.LL = L;
        r.DD = D;
        r.inmax = r.inmaxh = INS;
        r.p1 = P1;
        r.p2 = P2;
        r.acsd = ACSD;
        r.acdd = ACDD;
        r.acsb = ACSB;
        r.nfat = r.nprot = r.na30 = r.nRCT = NTHR - 1;
        r.nSCC = NSCC;
        return true;
    }();
    (void)set;
    return r;
}
