// The young-stock file INPUT21.TXT (feeding, costs and sale prices of calves,
// rearing heifers and fattened animals per breed group) and INPUT12.TXT (male
// calves kept for breeding after weaning). A family's ration is read into its
// parameter slot: 22 rearing heifers, 14 fattened bulls, 17 castrates, 12 fattened
// heifers; the feed and costs stages copy it to the family's other categories.
#include "input.h"
#include "input_engine.h"
#include "input_groups.h"
#include "messages.h"

namespace kalmi {

namespace {

using Slot = float (Record::*)[C];

bool calf_rfi(const Record& r) { return r.rfi_calf == 1; }
bool heifer_rfi(const Record& r) { return r.rfi_h == 1; }
bool fattening_rfi(const Record& r) { return r.rfi_fa == 1; }

// An item of the rearing heifers (slot 22): the cross-bred value holds only when
// cross-bred heifers are reared for beef production system 3, else it becomes 0.
Item heifer(const char* name, Slot x, Gate when = {})
{
    return pair(
        name, cb_of, [x](Record& r, int g) -> float& { return (r.*x)[r.CC * g + 22]; }, std::move(when),
        [x](Record& r) {
            if (r.cb == 1 && r.utifemcr != 3)
                (r.*x)[r.CC + 22] = 0.0f;
        });
}

// An item of a fattened family in slot k, present in group g when flag[g] is set.
Item fattened(const char* name, Slot x, int k, GroupFlag flag, Gate when = {})
{
    return flagged_by(
        flag, name, cb_of, [x, k](Record& r, int g) -> float& { return (r.*x)[r.CC * g + k]; }, std::move(when));
}

} // namespace

const Items input21 = {
    share(pair(G(dryfwf))),
    pair(G(edfwf)),
    pair(G(pdidwf)),
    money(pair(G(prfwf))),
    pair(G(rfifc1), calf_rfi),
    pair(G(rfimc1), calf_rfi),
    share(pair(G(dryfwf2))),
    pair(G(edfwf2)),
    pair(G(pdidwf2)),
    money(pair(G(prfwf2))),
    pair(G(rfifc2), calf_rfi),
    pair(G(rfimc2), calf_rfi),
    pair(G(watwf)),
    pair(G(dungwf)),
    pair(G(strawwf)),
    money(pair(G(costvetwf))),
    money(pair(G(fixwf))),
    share(heifer("dryf[22]", &Record::dryf)),
    heifer("edf[22]", &Record::edf),
    heifer("pdid[22]", &Record::pdid),
    money(heifer("prf[22]", &Record::prf)),
    heifer("rfi[22]", &Record::rfi, heifer_rfi),
    heifer("wat[22]", &Record::wat),
    heifer("dung[22]", &Record::dung),
    heifer("straw[22]", &Record::straw),
    money(heifer("costvet[22]", &Record::costvet)),
    money(heifer("fix[22]", &Record::fix)),
    share(fattened("dryf[14]", &Record::dryf, 14, &Record::pbf)),
    fattened("edf[14]", &Record::edf, 14, &Record::pbf),
    fattened("pdid[14]", &Record::pdid, 14, &Record::pbf),
    money(fattened("prf[14]", &Record::prf, 14, &Record::pbf)),
    fattened("rfi[14]", &Record::rfi, 14, &Record::pbf, fattening_rfi),
    fattened("wat[14]", &Record::wat, 14, &Record::pbf),
    fattened("dung[14]", &Record::dung, 14, &Record::pbf),
    fattened("straw[14]", &Record::straw, 14, &Record::pbf),
    money(fattened("costvet[14]", &Record::costvet, 14, &Record::pbf)),
    money(fattened("fix[14]", &Record::fix, 14, &Record::pbf)),
    share(fattened("dryf[17]", &Record::dryf, 17, &Record::cast)),
    fattened("edf[17]", &Record::edf, 17, &Record::cast),
    fattened("pdid[17]", &Record::pdid, 17, &Record::cast),
    money(fattened("prf[17]", &Record::prf, 17, &Record::cast)),
    fattened("rfi[17]", &Record::rfi, 17, &Record::cast, fattening_rfi),
    fattened("wat[17]", &Record::wat, 17, &Record::cast),
    fattened("dung[17]", &Record::dung, 17, &Record::cast),
    fattened("straw[17]", &Record::straw, 17, &Record::cast),
    money(fattened("costvet[17]", &Record::costvet, 17, &Record::cast)),
    money(fattened("fix[17]", &Record::fix, 17, &Record::cast)),
    share(fattened("dryf[12]", &Record::dryf, 12, &Record::pff)),
    fattened("edf[12]", &Record::edf, 12, &Record::pff),
    fattened("pdid[12]", &Record::pdid, 12, &Record::pff),
    money(fattened("prf[12]", &Record::prf, 12, &Record::pff)),
    fattened("rfi[12]", &Record::rfi, 12, &Record::pff, fattening_rfi),
    fattened("wat[12]", &Record::wat, 12, &Record::pff),
    fattened("dung[12]", &Record::dung, 12, &Record::pff),
    fattened("straw[12]", &Record::straw, 12, &Record::pff),
    money(fattened("costvet[12]", &Record::costvet, 12, &Record::pff)),
    money(fattened("fix[12]", &Record::fix, 12, &Record::pff)),
    money(pair(G(costdf))),
    money(pair(G(costdcf))),
    money(pair(GK(pr, 8))),
    money(pair(GK(pranim, 8))),
    money(pair(GK(pr, 9))),
    money(pair(GK(pranim, 9))),
    money(pair(GK(pr, 10))),
    money(pair(GK(pranim, 10))),
    money(pair(GK(pr, 23))),
    money(pair(GK(pranim, 23))),
    money(pair(GK(pr, 24))),
    money(pair(GK(pranim, 24))),
};

const Items input12 = {
    at_least_zero(real(V(adg10))),
    money(real(V(prf10))),
    real(V(pdid10)),
    real(V(edf10)),
    share(real(V(dryf10))),
    real(V(rfi10), fattening_rfi),
    real(V(dung10)),
    real(V(straw10)),
    real(V(wat10)),
    money(real(V(costvet10))),
    money(real(V(fix10))),
    money(real(V(dottest))),
};

namespace {

// The categories sold alive, each priced per kg live weight or per head.
const int sold_alive[] = {8, 9, 10, 23, 24};

} // namespace

void read_input21(Run& run)
{
    Record& r = run.r;
    common::InFile f = open_section(run, 21);
    read_items(run, f, input21);
    close_section(run, f);
    for (int k : sold_alive)
        for (int g = 0; g <= r.cb; ++g) {
            int e = r.CC * g + k;
            if (r.pr[e] > 1e-6 && r.pranim[e] > 1e-6)
                stop_priced_per_kg_and_head(e);
        }
}

void read_input12(Run& run)
{
    common::InFile f = open_section(run, 12);
    read_items(run, f, input12);
    close_section(run, f);
}

} // namespace kalmi
