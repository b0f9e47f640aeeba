#include "nutrition_heifers.h"

#include <cmath>

#include "../common/daysum.h"
#include "categories.h"
#include "messages.h"
#include "nutrition_helpers.h"
#include "seasons.h"

namespace kaldu {

// The heifer calendar counts from the year of the first pasture on or after
// birth: the year of birth for a calving before pasture, the next for one
// after it.
float heifer_start_day(float davcal, float agew, int P, int Q)
{
    return davcal + agew + heifer_calendar_shift(P, Q, davcal);
}

float heifer_end_day(float age, float davcal, int P, int Q)
{
    return age + davcal + heifer_calendar_shift(P, Q, davcal);
}

namespace {

// Day number as a real; the day sums are formed as integers first.
inline float day(int d)
{
    return static_cast<float>(d);
}

} // namespace

Stretches season_stretches(float B, float E, int P, int Q)
{
    Stretches s{};
    float* stretch[8] = {&s.ds0, &s.dw1, &s.ds1, &s.dw2, &s.ds2, &s.dw3, &s.ds3, &s.dw4};
    const SeasonPieces pieces = season_pieces(P, Q, B, E);
    // a stretch from the first day of pasture has an empty stable piece first
    const int first = pieces.n > 1 && pieces.piece[0].days == 0.0f ? 1 : 0;
    // weaned in the stable: that stable season is her first
    int at = pieces.piece[first].pasture ? 0 : 1;
    for (int n = first; n < pieces.n; ++n, ++at)
        *stretch[at < 7 ? at : 7] += pieces.piece[n].days;
    return s;
}

Need stretch_need(float D, float W0, float g, float k)
{
    const float S = common::daysum(W0, g, D);
    return {(0.302f * k + 0.228f * g) * S, 220.5f * g * D + (0.98f * g + 3.25f) * S};
}

PregnancyDays first_calving_days(float c, float F, int P, int Q)
{
    const PregnancyStretches d = pregnancy_stretches(P, Q, c, F);
    return {d.first, d.pasture, d.second};
}

PregnancyDays sold_pregnant_days(float c, float days, int P, int Q)
{
    // each piece the difference of its two ends, the sale on day c + days
    const float E = c + days;
    const PregnancyStretches d = pregnancy_parts(season_pieces(P, Q, c, E));
    return {d.first, d.pasture, d.second};
}

namespace {

// Everything the heifer stages keep per category or sub-group.
void clear_index(Record& r, int k)
{
    for (float* a : {r.ds0, r.dw1, r.ds1, r.dw2, r.ds2, r.dw3, r.ds3, r.dw4, r.adgs0, r.adgs1, r.adgs2, r.adgs3,
                     r.adgw1, r.adgw2, r.adgw3, r.ws0, r.ws1, r.ws2, r.ww1, r.ww2, r.ww3, r.nes0, r.nes1, r.nes2,
                     r.nes3, r.new1, r.new2, r.new3, r.pdis0, r.pdis1, r.pdis2, r.pdis3, r.pdiw1, r.pdiw2, r.pdiw3,
                     r.dwp1, r.dsp, r.dwp2, r.nepc, r.pdipc, r.newp1, r.newp2, r.pdiwp1, r.pdiwp2, r.newp, r.nesp,
                     r.pdiwp, r.pdisp, r.new_, r.nes, r.pdiw, r.pdis})
        a[k] = 0.0f;
}

void put_days(Record& r, int k, const Stretches& s)
{
    r.ds0[k] = s.ds0;
    r.dw1[k] = s.dw1;
    r.ds1[k] = s.ds1;
    r.dw2[k] = s.dw2;
    r.ds2[k] = s.ds2;
    r.dw3[k] = s.dw3;
    r.ds3[k] = s.ds3;
    r.dw4[k] = s.dw4;
}

// The calendar of the heifers on one pass: pasture and weaning day.
struct Calendar {
    int P, Q;
    float B;
    float later;        // days added to every end day to bring weaning into the calendar's first year
    bool first_pasture; // weaned on pasture: the rest of that pasture is her first stretch
    float end_day(float age, float davcal) const { return heifer_end_day(age, davcal, P, Q) + later; }
};

// The calendar's first year runs from the first day of pasture to the next:
// a heifer weaned in the stable before her first pasture has that stable
// season as her first one, so her calendar is laid a year on, weaning then in
// its first stable stretch as for a heifer weaned after pasture, and no
// stable day counts as pasture; one weaned on the first day of a later
// pasture is weaned on the calendar's first pasture.
Calendar calendar(const Record& r)
{
    Calendar c;
    c.P = r.dbpas;
    c.Q = r.depas;
    c.B = heifer_start_day(r.davcal, r.agew, c.P, c.Q);
    c.later = into_pasture_year(c.P, c.B);
    c.B = c.B + c.later;
    c.first_pasture = on_pasture(c.P, c.Q, c.B);
    return c;
}

// Whole days from weaning to the end of the first pasture stretch: weaning
// is the calendar's start day B, the weaning day of a year before or after
// where the calendar's year is not the year of weaning.
int weaning_to_first_pasture_end(const Record& r, const Calendar& cal)
{
    const int years = static_cast<int>(std::floor((cal.B - static_cast<float>(r.dw0)) / 365.0f + 0.5f));
    return cal.Q - (r.dw0 + 365 * years);
}

// A sub-group with a calendar of its own: its stretch days to the end age,
// the gains of the calf's last segment and the first pasture, and the
// weights at the end of the first pasture and the first stable stretch.
void own_calendar(Record& r, const Calendar& cal, int k, float end_age)
{
    const float E = cal.end_day(end_age, r.davcal);
    put_days(r, k, season_stretches(cal.B, E, cal.P, cal.Q));
    r.adgs0[k] = r.adgw1[k] = r.adgcon3f;
    r.adgs1[k] = r.adgh1s;
    if (cal.first_pasture) {
        r.ws0[k] = r.wwf + r.adgs0[k] * day(weaning_to_first_pasture_end(r, cal));
        r.ww1[k] = r.ws0[k] + r.adgw1[k] * r.dw1[k];
    } else {
        r.ww1[k] = r.wwf + r.adgw1[k] * r.dw1[k];
    }
}

// Start weight of the first stable stretch.
float dw1_start(const Record& r, const Calendar& cal, int k)
{
    return cal.first_pasture ? r.ws0[k] : r.wwf;
}

void put(const Need& n, float& ne, float& pdi)
{
    ne = n.ne;
    pdi = n.pdi;
}

// Copies the named stretch requirements of sub-group from to sub-group to.
void copy_first_pasture(Record& r, int to, int from)
{
    r.nes0[to] = r.nes0[from];
    r.pdis0[to] = r.pdis0[from];
}
void copy_first_year(Record& r, int to, int from)
{
    r.new1[to] = r.new1[from];
    r.pdiw1[to] = r.pdiw1[from];
    r.nes1[to] = r.nes1[from];
    r.pdis1[to] = r.pdis1[from];
}
void copy_second_year(Record& r, int to, int from)
{
    r.new2[to] = r.new2[from];
    r.pdiw2[to] = r.pdiw2[from];
    r.nes2[to] = r.nes2[from];
    r.pdis2[to] = r.pdis2[from];
}

// Whole stable and pasture requirements from the stretches up to the given year.
void sum_stretches(Record& r, int k, int years)
{
    r.new_[k] = r.new1[k] + r.new2[k];
    r.pdiw[k] = r.pdiw1[k] + r.pdiw2[k];
    r.nes[k] = r.nes0[k] + r.nes1[k] + r.nes2[k];
    r.pdis[k] = r.pdis0[k] + r.pdis1[k] + r.pdis2[k];
    if (years == 3) {
        r.new_[k] = r.new_[k] + r.new3[k];
        r.pdiw[k] = r.pdiw[k] + r.pdiw3[k];
        r.nes[k] = r.nes[k] + r.nes3[k];
        r.pdis[k] = r.pdis[k] + r.pdis3[k];
    }
}

void rearing_heifers_lost(Record& r)
{
    r.d[cat::rearing_heifers_lost] = r.agedmh - r.agew;
    const float S7 = common::daysum(r.wwf, r.adghcal, r.d[cat::rearing_heifers_lost]);
    r.ne[cat::rearing_heifers_lost] = (0.302f * r.ktp + 0.228f * r.adghcal) * S7;
    r.pdi[cat::rearing_heifers_lost] =
        220.5f * r.adghcal * r.d[cat::rearing_heifers_lost] + (0.98f * r.adghcal + 3.25f) * S7;
    r.new_[cat::rearing_heifers_lost] = r.ne[cat::rearing_heifers_lost] / 3.0f;
    r.nes[cat::rearing_heifers_lost] = r.ne[cat::rearing_heifers_lost] - r.new_[cat::rearing_heifers_lost];
    r.pdiw[cat::rearing_heifers_lost] = r.pdi[cat::rearing_heifers_lost] / 3.0f;
    r.pdis[cat::rearing_heifers_lost] = r.pdi[cat::rearing_heifers_lost] - r.pdiw[cat::rearing_heifers_lost];
}

// Failed in mating season 1: first pasture, first stable, second pasture.
void failed1(Record& r, const Calendar& cal, int k)
{
    own_calendar(r, cal, k, r.agehcmat1);
    if (cal.first_pasture)
        put(stretch_need(r.ds0[k], r.wwf, r.adgs0[k], r.ktf), r.nes0[k], r.pdis0[k]);
    put(stretch_need(r.dw1[k], dw1_start(r, cal, k), r.adgw1[k], r.ktf), r.new_[k], r.pdiw[k]);
    r.nes[k] = r.nes0[k];
    r.pdis[k] = r.pdis0[k];
    if (r.ds1[k] > 0.0f) {
        const Need s1 = stretch_need(r.ds1[k], r.ww1[k], r.adgs1[k], r.ktp);
        r.nes[k] = r.nes[k] + s1.ne;
        r.pdis[k] = r.pdis[k] + s1.pdi;
    }
}

// Failed in mating season 2.
void failed2(Record& r, const Calendar& cal, int k, int c1)
{
    own_calendar(r, cal, k, r.agehcmat2);
    r.adgs2[k] = r.adgh2s;
    r.adgw2[k] = r.adgh2w;
    r.ws1[k] = r.ww1[k] + r.adgh1s * r.ds1[k];
    r.ww2[k] = r.ws1[k] + r.adgh2w * r.dw2[k];
    if (cal.first_pasture)
        copy_first_pasture(r, k, c1);
    put(stretch_need(r.dw1[k], dw1_start(r, cal, k), r.adgw1[k], r.ktf), r.new1[k], r.pdiw1[k]);
    put(stretch_need(r.ds1[k], r.ww1[k], r.adgs1[k], r.ktp), r.nes1[k], r.pdis1[k]);
    put(stretch_need(r.dw2[k], r.ws1[k], r.adgw2[k], r.ktf), r.new2[k], r.pdiw2[k]);
    if (r.ds2[k] > 0.0f)
        put(stretch_need(r.ds2[k], r.ww2[k], r.adgs2[k], r.ktp), r.nes2[k], r.pdis2[k]);
    sum_stretches(r, k, 2);
}

// Failed in mating season 3: the first year as failed 2, then its own stretches.
void failed3(Record& r, const Calendar& cal, int k, int c2)
{
    own_calendar(r, cal, k, r.agehcmat3);
    r.adgs2[k] = r.adgh2s;
    r.adgw2[k] = r.adgh2w;
    r.adgw3[k] = r.adgh3w;
    r.adgs3[k] = r.adgh3s;
    copy_first_pasture(r, k, c2);
    copy_first_year(r, k, c2);
    r.ws1[k] = r.ws1[c2];
    r.ww2[k] = r.ws1[c2] + r.adgh2w * r.dw2[k];
    r.ws2[k] = r.ww2[k] + r.adgh2s * r.ds2[k];
    r.ww3[k] = r.ws2[k] + r.adgh3w * r.dw3[k];
    put(stretch_need(r.dw2[k], r.ws1[c2], r.adgh2w, r.ktf), r.new2[k], r.pdiw2[k]);
    put(stretch_need(r.ds2[k], r.ww2[k], r.adgh2s, r.ktp), r.nes2[k], r.pdis2[k]);
    put(stretch_need(r.dw3[k], r.ws2[k], r.adgh3w, r.ktf), r.new3[k], r.pdiw3[k]);
    put(stretch_need(r.ds3[k], r.ww3[k], r.adgh3s, r.ktp), r.nes3[k], r.pdis3[k]);
    sum_stretches(r, k, 3);
}

// A sub-group that ends in its second year and takes its first year from
// failed 2 (calved 1, sold pregnant 1).
void second_year_from_failed2(Record& r, const Calendar& cal, int k, int c2, float end_age)
{
    own_calendar(r, cal, k, end_age);
    r.adgs2[k] = r.adgh2s;
    copy_first_pasture(r, k, c2);
    copy_first_year(r, k, c2);
    r.ws1[k] = r.ws1[c2];
    r.ww2[k] = r.ws1[c2] + r.adgh2w * r.dw2[k];
    put(stretch_need(r.dw2[k], r.ws1[c2], r.adgh2w, r.ktf), r.new2[k], r.pdiw2[k]);
    if (r.ds2[k] > 0.0f)
        put(stretch_need(r.ds2[k], r.ww2[k], r.adgh2s, r.ktp), r.nes2[k], r.pdis2[k]);
    sum_stretches(r, k, 2);
}

// A sub-group a year behind another (calved 2 behind calved 1, sold pregnant
// 2 behind sold pregnant 1): the first two years of failed 3, then the last
// two stretches of the earlier sub-group, one year later.
void year_behind(Record& r, int k, int c2, int c3, int earlier)
{
    r.ds0[k] = r.ds0[c2];
    r.dw1[k] = r.dw1[c3];
    r.ds1[k] = r.ds1[c3];
    r.dw2[k] = r.dw2[c3];
    r.ds2[k] = r.ds2[c3];
    r.dw3[k] = r.dw2[earlier];
    r.ds3[k] = r.ds2[earlier];
    copy_first_pasture(r, k, c2);
    copy_first_year(r, k, c3);
    copy_second_year(r, k, c3);
    r.ws2[k] = r.ws2[c3];
    r.ww3[k] = r.ws2[c3] + r.adgh3w * r.dw3[k];
    r.adgs3[k] = r.adgh3s;
}

void calved1(Record& r, const Calendar& cal, int k, int c2)
{
    second_year_from_failed2(r, cal, k, c2, r.ageh1cal);
    r.adgw2[k] = r.adgw2[c2];
}

void calved2(Record& r, int k, int c2, int c3, int c4)
{
    year_behind(r, k, c2, c3, c4);
    r.adgw3[k] = r.adgw3[c3];
    put(stretch_need(r.dw3[k], r.ws2[c3], r.adgw3[c3], r.ktf), r.new3[k], r.pdiw3[k]);
    put(stretch_need(r.ds3[k], r.ww3[k], r.adgh3s, r.ktp), r.nes3[k], r.pdis3[k]);
    sum_stretches(r, k, 3);
}

// Calved 3: the first three years of failed 3 and a last stable stretch as
// long as the second stable stretch of calved 1.
void calved3(Record& r, int k, int c3, int c4)
{
    r.ds0[k] = r.ds0[c3];
    r.dw1[k] = r.dw1[c3];
    r.ds1[k] = r.ds1[c3];
    r.dw2[k] = r.dw2[c3];
    r.ds2[k] = r.ds2[c3];
    r.dw3[k] = r.dw2[c3];
    r.ds3[k] = r.ds2[c3];
    r.dw4[k] = r.dw2[c4];
    copy_first_pasture(r, k, c3);
    copy_first_year(r, k, c3);
    copy_second_year(r, k, c3);
    r.adgw3[k] = r.adgw3[c3];
    r.adgs3[k] = r.adgs3[c3];
    r.adgw4 = r.adgh4w;
    r.ww3[k] = r.ww3[c3];
    r.ws2[k] = r.ws2[c3];
    r.ws3 = r.ww3[c3] + r.adgh3s * r.ds3[k];
    put(stretch_need(r.dw3[k], r.ws2[c3], r.adgw3[c3], r.ktf), r.new3[k], r.pdiw3[k]);
    put(stretch_need(r.ds3[k], r.ww3[c3], r.adgs3[c3], r.ktp), r.nes3[k], r.pdis3[k]);
    put(stretch_need(r.dw4[k], r.ws3, r.adgw4, r.ktf), r.new4, r.pdiw4);
    sum_stretches(r, k, 3);
    r.new_[k] = r.new_[k] + r.new4;
    r.pdiw[k] = r.pdiw[k] + r.pdiw4;
}

// Pregnancy energy and PDI of a pregnancy of L days on the given days, at index k.
void pregnancy(Record& r, int k, const PregnancyDays& days, float L)
{
    r.dwp1[k] = days.dwp1;
    r.dsp[k] = days.dsp;
    r.dwp2[k] = days.dwp2;
    const PregnancyParts e = pregnancy_split(pregnancy_energy_day, 0.0024192f * r.bw[cat::calves_dead_weaning], L,
                                             days.dwp1, days.dsp, days.dwp2);
    r.nepc[k] = e.whole;
    r.newp1[k] = e.first;
    r.newp2[k] = e.second;
    r.newp[k] = e.stable;
    r.nesp[k] = e.pasture;
    const PregnancyParts p =
        pregnancy_split(pregnancy_pdi_day, 10.25f * r.bw[cat::calves_dead_weaning], L, days.dwp1, days.dsp, days.dwp2);
    r.pdipc[k] = p.whole;
    r.pdiwp1[k] = p.first;
    r.pdiwp2[k] = p.second;
    r.pdiwp[k] = p.stable;
    r.pdisp[k] = p.pasture;
}

} // namespace

void nutrition_heifers(Record& r)
{
    const int c1 = r.CC + 1, c2 = r.CC + 2, c3 = r.CC + 3, c4 = r.CC + 4, c5 = r.CC + 5, c6 = r.CC + 6;
    for (int k :
         {cat::rearing_heifers_lost, cat::heifers_not_conceiving, cat::heifers_first_calving, c1, c2, c3, c4, c5, c6})
        clear_index(r, k);
    r.d[cat::rearing_heifers_lost] = r.ne[cat::rearing_heifers_lost] = r.pdi[cat::rearing_heifers_lost] = 0.0f;
    r.adgw4 = r.ws3 = r.new4 = r.pdiw4 = 0.0f;
    if (r.prodsys > 2)
        return;

    rearing_heifers_lost(r);

    const Calendar cal = calendar(r);
    failed1(r, cal, c1);
    failed2(r, cal, c2, c1);
    failed3(r, cal, c3, c2);

    r.new_[cat::heifers_not_conceiving] = r.phc1 * r.new_[c1] + r.phc2 * r.new_[c2] + r.phc3 * r.new_[c3];
    r.pdiw[cat::heifers_not_conceiving] = r.phc1 * r.pdiw[c1] + r.phc2 * r.pdiw[c2] + r.phc3 * r.pdiw[c3];
    r.nes[cat::heifers_not_conceiving] = r.phc1 * r.nes[c1] + r.phc2 * r.nes[c2] + r.phc3 * r.nes[c3];
    r.pdis[cat::heifers_not_conceiving] = r.phc1 * r.pdis[c1] + r.phc2 * r.pdis[c2] + r.phc3 * r.pdis[c3];

    calved1(r, cal, c4, c2);
    calved2(r, c5, c2, c3, c4);
    calved3(r, c6, c3, c4);

    pregnancy(r, 22, first_calving_days(r.davmath, r.davcalh, cal.P, cal.Q), r.lgpre);
    r.new_[cat::heifers_first_calving] =
        r.newp[cat::heifers_first_calving] + r.php1 * r.new_[c4] + r.php2 * r.new_[c5] + r.php3 * r.new_[c6];
    r.pdiw[cat::heifers_first_calving] =
        r.pdiwp[cat::heifers_first_calving] + r.php1 * r.pdiw[c4] + r.php2 * r.pdiw[c5] + r.php3 * r.pdiw[c6];
    r.nes[cat::heifers_first_calving] =
        r.nesp[cat::heifers_first_calving] + r.php1 * r.nes[c4] + r.php2 * r.nes[c5] + r.php3 * r.nes[c6];
    r.pdis[cat::heifers_first_calving] =
        r.pdisp[cat::heifers_first_calving] + r.php1 * r.pdis[c4] + r.php2 * r.pdis[c5] + r.php3 * r.pdis[c6];
}

float open_sale_age(const Record& r, int sale)
{
    const float age = sale == 1 ? r.anphse1 : r.anphse2;
    const float share = sale == 1 ? r.nphsold1 : r.nphsold2;
    const bool none = !(r.nphs > 0.0f && share > 0.0f);
    return none && !(age > r.agew) ? r.agew : age;
}

namespace {

// Sold open at the first sale: first pasture, first stable, second pasture.
void sold_open1(Record& r, const Calendar& cal, int k)
{
    own_calendar(r, cal, k, open_sale_age(r, 1));
    if (cal.first_pasture)
        put(stretch_need(r.ds0[k], r.wwf, r.adgs0[k], r.ktf), r.nes0[k], r.pdis0[k]);
    put(stretch_need(r.dw1[k], dw1_start(r, cal, k), r.adgw1[k], r.ktf), r.new_[k], r.pdiw[k]);
    const Need s1 = stretch_need(r.ds1[k], r.ww1[k], r.adgs1[k], r.ktp);
    r.nes[k] = s1.ne + r.nes0[k];
    r.pdis[k] = s1.pdi + r.pdis0[k];
}

// Sold open at the second sale: its own stretches to the second pasture.
void sold_open2(Record& r, const Calendar& cal, int k)
{
    own_calendar(r, cal, k, open_sale_age(r, 2));
    r.adgw2[k] = r.adgh2w;
    r.adgs2[k] = r.adgh2s;
    r.ws1[k] = r.ww1[k] + r.adgh1s * r.ds1[k];
    r.ww2[k] = r.ws1[k] + r.adgh2w * r.dw2[k];
    if (cal.first_pasture)
        put(stretch_need(r.ds0[k], r.wwf, r.adgs0[k], r.ktf), r.nes0[k], r.pdis0[k]);
    put(stretch_need(r.dw1[k], dw1_start(r, cal, k), r.adgw1[k], r.ktf), r.new1[k], r.pdiw1[k]);
    put(stretch_need(r.ds1[k], r.ww1[k], r.adgs1[k], r.ktp), r.nes1[k], r.pdis1[k]);
    put(stretch_need(r.dw2[k], r.ws1[k], r.adgw2[k], r.ktf), r.new2[k], r.pdiw2[k]);
    if (r.ds2[k] > 0.0f)
        put(stretch_need(r.ds2[k], r.ww2[k], r.adgs2[k], r.ktp), r.nes2[k], r.pdis2[k]);
    sum_stretches(r, k, 2);
}

void sold_pregnant2(Record& r, int k, int c2, int c3, int c9)
{
    year_behind(r, k, c2, c3, c9);
    r.adgs1[k] = r.adgh1s;
    r.adgw2[k] = r.adgh2w;
    r.adgs2[k] = r.adgh2s;
    r.adgw3[k] = r.adgh3w;
    put(stretch_need(r.dw3[k], r.ws2[c3], r.adgh3w, r.ktf), r.new3[k], r.pdiw3[k]);
    put(stretch_need(r.ds3[k], r.ww3[k], r.adgh3s, r.ktp), r.nes3[k], r.pdis3[k]);
    sum_stretches(r, k, 3);
}

// Heifers culled before mating, on their shorter calendar.
void culled_before_mating(Record& r, const Calendar& cal)
{
    const int k = cat::heifers_culled_before_mating;
    const float E = cal.end_day(r.agehmat1, r.davcal);
    put_days(r, k, season_stretches(cal.B, E, cal.P, cal.Q));
    r.dw[k] = r.dw1[k] + r.dw2[k];
    r.adgs0[k] = r.adgw1[k] = r.adgcon3f;
    r.adgs1[k] = r.adgh1s;
    r.adgw2[k] = r.adgh2w;
    if (cal.first_pasture) {
        r.ws0[k] = r.wwf + r.adgs0[k] * day(weaning_to_first_pasture_end(r, cal));
        r.ww1[k] = r.ws0[k] + r.adgw1[k] * r.dw1[k];
    } else {
        r.ww1[k] = r.wwf + r.adgw1[k] * r.dw1[k];
    }
    if (static_cast<double>(r.dw2[k]) > 1e-7)
        r.ws1[k] = r.ww1[k] + r.adgh1s * r.ds1[k];

    if (cal.first_pasture) {
        put(stretch_need(r.ds0[k], r.wwf, r.adgs0[k], r.ktf), r.nes0[k], r.pdis0[k]);
        put(stretch_need(r.dw1[k], r.ws0[k], r.adgw1[k], r.ktf), r.new1[k], r.pdiw1[k]);
    } else {
        put(stretch_need(r.dw1[k], r.wwf, r.adgw1[k], r.ktf), r.new1[k], r.pdiw1[k]);
    }
    r.nes[k] = r.nes0[k];
    r.pdis[k] = r.pdis0[k];
    if (r.ds1[k] > 0.0f) {
        const Need s1 = stretch_need(r.ds1[k], r.ww1[k], r.adgs1[k], r.ktp);
        r.nes[k] = r.nes[k] + s1.ne;
        r.pdis[k] = r.pdis[k] + s1.pdi;
    }
    if (r.dw2[k] > 0.0f)
        put(stretch_need(r.dw2[k], r.ws1[k], r.adgw2[k], r.ktf), r.new2[k], r.pdiw2[k]);
    r.new_[k] = r.new1[k] + r.new2[k];
    r.pdiw[k] = r.pdiw1[k] + r.pdiw2[k];
}

} // namespace

void nutrition_sold_heifers(Record& r)
{
    const int c2 = r.CC + 2, c3 = r.CC + 3;
    const int c7 = r.CC + 7, c8 = r.CC + 8, c9 = r.CC + 9, c10 = r.CC + 10;
    for (int k :
         {cat::heifers_culled_before_mating, cat::breeding_heifers_sold, cat::pregnant_heifers_sold, c7, c8, c9, c10})
        clear_index(r, k);
    r.dw[cat::heifers_culled_before_mating] = 0.0f;
    if (r.prodsys > 2)
        return;

    const Calendar cal = calendar(r);
    sold_open1(r, cal, c7);
    sold_open2(r, cal, c8);
    r.new_[cat::breeding_heifers_sold] = r.nphsold1 * r.new_[c7] + r.nphsold2 * r.new_[c8];
    r.pdiw[cat::breeding_heifers_sold] = r.nphsold1 * r.pdiw[c7] + r.nphsold2 * r.pdiw[c8];
    r.nes[cat::breeding_heifers_sold] = r.nphsold1 * r.nes[c7] + r.nphsold2 * r.nes[c8];
    r.pdis[cat::breeding_heifers_sold] = r.nphsold1 * r.pdis[c7] + r.nphsold2 * r.pdis[c8];

    second_year_from_failed2(r, cal, c9, c2, r.aphse1);
    r.adgw2[c9] = r.adgh2w;
    sold_pregnant2(r, c10, c2, c3, c9);

    // The pregnancy of a heifer sold pregnant; the one sold a year later
    // carries it on the same days of the year. A sale after the pregnancy's
    // end would be one of a cow that has calved.
    if (r.phs > 0.0f && !(r.dprfrep <= r.lgpre))
        stop_sold_pregnant_beyond_pregnancy(r.dprfrep, r.lgpre);
    pregnancy(r, c9, sold_pregnant_days(r.davmath, r.dprfrep, cal.P, cal.Q), r.dprfrep);
    for (int k : {c9, c10}) {
        r.new_[k] = r.new_[k] + r.newp[c9];
        r.nes[k] = r.nes[k] + r.nesp[c9];
        r.pdis[k] = r.pdis[k] + r.pdisp[c9];
        r.pdiw[k] = r.pdiw[k] + r.pdiwp[c9];
    }
    r.new_[cat::pregnant_heifers_sold] = static_cast<float>(r.phmat1 * r.new_[c9] + r.phmat2 * r.new_[c10]);
    r.nes[cat::pregnant_heifers_sold] = static_cast<float>(r.phmat1 * r.nes[c9] + r.phmat2 * r.nes[c10]);
    r.pdiw[cat::pregnant_heifers_sold] = static_cast<float>(r.phmat1 * r.pdiw[c9] + r.phmat2 * r.pdiw[c10]);
    r.pdis[cat::pregnant_heifers_sold] = static_cast<float>(r.phmat1 * r.pdis[c9] + r.phmat2 * r.pdis[c10]);

    culled_before_mating(r, cal);
}

} // namespace kaldu
