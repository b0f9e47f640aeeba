#include "reproductive_cycle.h"

#include <cmath>

#include "calendar.h"
#include "messages.h"
#include "run.h"
#include "seasons.h"

namespace kaldu {

int middle_day(int start, int end)
{
    return static_cast<int>(days_from(start, end, SameDay::none)) / 2 + start;
}

float weaning_age(int dw0, float davcal)
{
    if (dw0 > davcal)
        return dw0 - davcal;
    return (dw0 + 365) - davcal;
}

float weaning_age_in_pass(int dw0, float davcal, float agew0)
{
    // The two ages the weaning day gives on the circle, a year apart: the
    // one of the calving of this year and the one of the calving a year
    // before; the pass weans the calves of the calving the base run weans.
    const float this_year = dw0 - davcal;
    const float year_before = (dw0 + 365) - davcal;
    return std::fabs(year_before - agew0) <= std::fabs(this_year - agew0) ? year_before : this_year;
}

namespace {

// Calving day after a conception on the given day, brought into the year.
float calving_day(float conception, float lgpre)
{
    float d = conception + lgpre;
    if (d > 365.0f)
        d -= 365.0f;
    return d;
}

void into_year(float& day)
{
    if (day > 365.0f)
        day -= 365.0f;
}

// Cows: share of each cycle's conceptions per mating period, and the mean
// mating and calving days over the cycles 1 to LL-2 weighted by their
// calvings. A cycle without conceptions has no mating day and no weight.
void cows(Record& r)
{
    for (int c = 0; c <= r.LL - 2; ++c) {
        if (r.cp[c] == 0.0f) {
            r.pregaic[c] = r.preg2nmc[c] = r.preg3nmc[c] = 0.0f;
            continue;
        }
        r.pregaic[c] = r.cpin[c] / r.cp[c];
        r.preg2nmc[c] = r.cp2nm[c] / r.cp[c];
        r.preg3nmc[c] = 1.0f - r.pregaic[c] - r.preg2nmc[c];
    }
    float s1 = 0.0f, s2 = 0.0f, s3 = 0.0f, sw = 0.0f;
    for (int c = 1; c <= r.LL - 2; ++c) {
        if (r.cp[c] == 0.0f)
            continue;
        s1 = static_cast<float>(s1 + r.l3[c] * r.pregaic[c]);
        s2 = static_cast<float>(s2 + r.l3[c] * r.preg2nmc[c]);
        s3 = static_cast<float>(s3 + r.l3[c] * r.preg3nmc[c]);
        sw = static_cast<float>(sw + r.l3[c]);
    }
    // No cow of these cycles conceives: there is no mean to form, and the
    // first period's middle day stands in for it.
    if (sw == 0.0f)
        r.davmatc = r.dconai;
    else
        r.davmatc = (r.dconai * s1 + r.dconnm2 * s2 + r.dconnm3 * s3) / sw;
    r.davcalc = r.davmatc + r.lgpre;
    r.intcmc = 365.0f + r.davmatc - r.davcalc;
}

} // namespace

void reproductive_cycle(Record& r)
{
    r.cr2nmh = r.crinh * r.kcon2h;
    r.cr3nmh = r.crinh * r.kcon3h;

    r.dconai = static_cast<float>(middle_day(r.dsmp, r.deai));
    r.dconnm2 = static_cast<float>(middle_day(r.dsnm2, r.denm2));
    r.dconnm3 = static_cast<float>(middle_day(r.dsnm3, r.denm3));
    r.dcalai = calving_day(r.dconai, r.lgpre);
    r.dcalnm2 = calving_day(r.dconnm2, r.lgpre);
    r.dcalnm3 = calving_day(r.dconnm3, r.lgpre);

    cows(r);

    // Heifers: conceived at the first service, else in the second period,
    // else in the third.
    r.aihc = r.crinh * r.aih;
    const float open1 = 1.0f - r.aihc;
    r.crh1mp = r.aihc + open1 * r.cr2nmh + (open1 - open1 * r.cr2nmh) * r.cr3nmh;

    // Herd means from the days before any reduction into the year, the
    // first calvings weighted by l3[0], the later ones by the rest of Ncal.
    if (!(r.dprfrep >= 0.0f))
        stop_negative_dprfrep(r.prodsys == 3, r.dprfrep);
    const float W = static_cast<float>(r.Ncal - r.l3[0]);
    if (r.prodsys != 3 || r.dprfrep == 0.0f) {
        if (!(r.crh1mp > 0.0f))
            stop_heifers_never_conceive(r.prodsys == 3, r.crh1mp);
        r.pregaih = r.aihc / r.crh1mp;
        r.preg2nmh = open1 * r.cr2nmh / r.crh1mp;
        r.preg3nmh = (open1 - open1 * r.cr2nmh) * r.cr3nmh / r.crh1mp;
        r.davmath = r.dconai * r.pregaih + r.dconnm2 * r.preg2nmh + r.dconnm3 * r.preg3nmh;
        r.davcalh = r.davmath + r.lgpre;
        r.davcal = static_cast<float>((r.davcalc * W + r.davcalh * r.l3[0]) / r.Ncal);
        r.davmat = static_cast<float>((r.davmatc * W + r.davmath * r.l3[0]) / r.Ncal);
    } else {
        // Replacements bought pregnant: the herd calves with the cows.
        r.davcal = r.davcalc;
        r.davmat = r.davmatc;
    }
    into_year(r.davcal);
    into_year(r.davmat);
    into_year(r.davcalc);
    into_year(r.davmatc);
    into_year(r.davcalh);
    into_year(r.davmath);

    // In a later pass the calves are those the base run weans: a pass that
    // moves the mean calving over the weaning day moves their age with it
    // rather than weaning other calves a year apart.
    if (base_run(r))
        r.davcal0 = r.davcal;
    r.agew = base_run(r) ? weaning_age(r.dw0, r.davcal)
                         : weaning_age_in_pass(r.dw0, r.davcal, weaning_age(r.dw0, r.davcal0));

    r.dwx = static_cast<float>(365 - r.depas + r.dbpas);
    r.dsx = static_cast<float>(r.depas - r.dbpas);

    // The mean calving day must lie outside the pasture period (on its first
    // day at the latest, or from its end on); a day that is not a number fails
    // the check too.
    if (calving_within_pasture(r.dbpas, r.depas, r.davcal))
        stop_calving_in_pasture();

    // The calves must be weaned at an age the model holds, in every pass.
    check_weaning_age(r);
}

} // namespace kaldu
