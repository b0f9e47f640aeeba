#include "growth.h"

#include <cmath>
#include "seasons.h"

#include "../common/daysum.h"
#include "../common/perturb.h"
#include "../common/textio.h"
#include "messages.h"
#include "run.h"

namespace kaldu {

namespace {

// The three-segment growth curve of a calf: birth weight, then one daily
// gain up to con_1, a second up to con_2 and a third after it.
struct CalfCurve {
    float bw, g1, g2, g3, con_1, con_2;

    float seg1(float a) const { return bw + a * g1; }
    float seg2(float a) const { return bw + con_1 * g1 + (a - con_1) * g2; }
    float seg3(float a) const { return bw + con_1 * g1 + (con_2 - con_1) * g2 + (a - con_2) * g3; }

    // Weaning lies on segment 3 from con_2 on, otherwise on the line of segment 2.
    float at_weaning(float agew) const { return agew >= con_2 ? seg3(agew) : seg2(agew); }

    float at(float a) const
    {
        if (a < con_1)
            return seg1(a);
        if (a < con_2)
            return seg2(a);
        return seg3(a);
    }
};

CalfCurve female_curve(const Record& r)
{
    return {r.bwf, r.adgcon1f, r.adgcon2f, r.adgcon3f, r.con_1, r.con_2};
}

CalfCurve male_curve(const Record& r)
{
    return {r.bwf * r.kbwmf,          r.adgcon1f * r.kgcon1mf, r.adgcon2f * r.kgcon2mf,
            r.adgcon3f * r.kgcon3mf, r.con_1,                 r.con_2};
}

bool heifers_fattened(const Record& r) { return r.pff > 1e-6; }
bool bulls_fattened(const Record& r) { return r.pbf == 1; }
bool castrates_fattened(const Record& r) { return r.pcmf > 1e-6; }

void calves(Record& r)
{
    const CalfCurve f = female_curve(r), m = male_curve(r);
    r.wwf = f.at_weaning(r.agew);
    r.wwm = m.at_weaning(r.agew);
    // Calves lost between 48 hours and weaning die halfway to weaning.
    r.agedcw = r.agew / 2;
    r.wdcwf = f.at(r.agedcw);
    r.wdcwm = m.at(r.agedcw);
}

// Intensive fattening from weaning to the slaughter weight; animals that die
// or are culled leave halfway.
void intensive(Record& r)
{
    if (heifers_fattened(r)) {
        if (r.prodsys == 1)
            r.whfat = r.mcw * r.kslh;
        r.agesf = (r.whfat - r.wwf) / r.adgwsf + r.agew;
        r.agedwsf = (r.agesf - r.agew) / 2 + r.agew;
        r.wdwsf = (r.agedwsf - r.agew) * r.adgwsf + r.wwf;
        r.agecwsf = (r.agesf - r.agew) / 2 + r.agew;
        r.wcwsf = (r.agecwsf - r.agew) * r.adgwsf + r.wwf;
    }
    if (bulls_fattened(r)) {
        if (r.prodsys == 1)
            r.wbfat = r.mcw * r.kslb;
        r.adgwsm = r.adgwsf * r.kgainmf;
        r.agesm = (r.wbfat - r.wwm) / r.adgwsm + r.agew;
        r.agedwsm = (r.agesm - r.agew) / 2 + r.agew;
        r.wdwsm = (r.agedwsm - r.agew) * r.adgwsm + r.wwm;
        r.agecwsm = (r.agesm - r.agew) / 2 + r.agew;
        r.wcwsm = (r.agecwsm - r.agew) * r.adgwsm + r.wwm;
    }
    if (castrates_fattened(r)) {
        if (r.prodsys == 1)
            r.wcfat = r.mcw * r.kslc;
        r.adgwsc = r.adgwsf * r.kgaincf;
        r.agesc = (r.wcfat - r.wwm) / r.adgwsc + r.agew;
        r.agedwsc = (r.agesc - r.agew) / 2 + r.agew;
        r.wdwsc = (r.agedwsc - r.agew) * r.adgwsc + r.wwm;
        r.agecwsc = (r.agesc - r.agew) / 2 + r.agew;
        r.wcwsc = (r.agecwsc - r.agew) * r.adgwsc + r.wwm;
    }
}

// One stable season and one pasture season after weaning, then finishing
// until the slaughter weight. A group already at or above it at the end of
// pasture is slaughtered then, at the weight it has, with no finishing days.
// The slaughter weight so found holds for this pass only: the next pass
// starts again from the weight as read (or from mcw in production system 1).
void pasture_group(const Record& r, float ww, float gw, float gs, float gas, float& wxw, float& wxs, float& wslaughter,
                   float& das, float& ages, float& agedws, float& wdws, float& agecws, float& wcws)
{
    wxw = r.dwx * gw + ww;
    wxs = r.dsx * gs + wxw;
    if (wxs >= wslaughter) {
        wslaughter = wxs;
        das = 0.0f;
        ages = r.agew + r.dwx + r.dsx;
    } else {
        das = (wslaughter - wxs) / gas;
        ages = r.agew + r.dwx + r.dsx + das;
    }
    // Deaths and cullings at the end of the stable season.
    agedws = r.agew + r.dwx;
    wdws = wxw;
    agecws = r.agew + r.dwx;
    wcws = wxw;
}

void with_pasture(Record& r)
{
    if (heifers_fattened(r)) {
        r.whxfat = r.prodsys == 1 ? r.mcw * r.kslhx : r.whxfat0;
        r.dgfxs = r.dgfxw * r.kdgfxws;
        r.dgfxas = r.dgfxw * r.kdgfxwas;
        pasture_group(r, r.wwf, r.dgfxw, r.dgfxs, r.dgfxas, r.wfxw, r.wfxs, r.whxfat, r.dasf, r.agesf, r.agedwsf,
                      r.wdwsf, r.agecwsf, r.wcwsf);
    }
    // Bulls are fattened intensively, their gain following the heifers' stable gain.
    if (bulls_fattened(r)) {
        if (r.prodsys == 1)
            r.wbfat = r.mcw * r.kslb;
        r.adgwsm = r.dgfxw * r.kgainmf;
        r.agesm = (r.wbfat - r.wwm) / r.adgwsm + r.agew;
        r.agedwsm = (r.agesm - r.agew) / 2 + r.agew;
        r.wdwsm = (r.agedwsm - r.agew) * r.adgwsm + r.wwm;
        r.agecwsm = (r.agesm - r.agew) / 2 + r.agew;
        r.wcwsm = r.wdwsm;
    }
    if (castrates_fattened(r)) {
        r.wcxfat = r.prodsys == 1 ? r.mcw * r.kslcx : r.wcxfat0;
        r.dgcxw = r.dgfxw * r.kdgxwcf;
        r.dgcxs = r.dgfxw * r.kdgxscf;
        r.dgcxas = r.dgfxw * r.kdgxascf;
        pasture_group(r, r.wwm, r.dgcxw, r.dgcxs, r.dgcxas, r.wcxw, r.wcxs, r.wcxfat, r.dasc, r.agesc, r.agedwsc,
                      r.wdwsc, r.agecwsc, r.wcwsc);
    }
}

// Young bulls: the performance test in production system 1, then growth
// to the mature weight.
void bulls(Record& r)
{
    if (r.prodsys == 1) {
        // the test starts on its first day after weaning, over the new year
        // where it must
        const float weaning_to_test = static_cast<float>(days_from(r.dw0, r.startbt, SameDay::none));
        r.agebbst = weaning_to_test + r.agew;
        r.wbbst = (r.agebbst - r.agew) * (r.adgcon3f * r.kgcon3mf) + r.wwm;
        r.agebbt = r.agebbst + r.lengbt;
        r.wbbt = r.lengbt * r.adgbbt + r.wbbst;
        r.mwb = r.mcw * r.kmwbc;
        // The selected bulls are sold after the end of the test, not before.
        if (!(r.dtse >= 0.0f))
            stop_negative_days("INPUT05.TXT", "dtse", r.dtse,
                               "the days from the end of the test to the sale must be 0 or more");
        r.agebbse = r.agebbt + r.dtse;
        // The bulls grow on from the end of the test to their mature weight, which
        // comes after the start of their use (a test beyond all proportion is named
        // as such first).
        common::whole_days(r.agebbt - r.agew);
        if (!(r.agebbm > r.agebbse))
            stop_mature_age_before_use(r.agebbm, r.agebbse);
        r.adgtm = (r.mwb - r.wbbt) / (r.agebbm - r.agebbt);
        r.wbbse = r.dtse * r.adgtm + r.wbbt;
    } else if (r.agebbm - r.agebbse > 0.0001) {
        r.adgtm = (r.mwb - r.wbbse) / (r.agebbm - r.agebbse);
    }
}

// The seasons of a heifer's life after weaning, counted from 0: what is left
// of the pasture period she is weaned in (none when she is weaned in the
// stable), then the first stable season, the first pasture season, the
// second stable season and so on. Her gain in each: the calf's last gain up
// to the end of the first stable season, then the gains of the heifer
// seasons, the third pasture and fourth stable gains for every later one.
float heifer_gain(const Record& r, int season)
{
    switch (season) {
    case 0:
    case 1:
        return r.adgcon3f;
    case 2:
        return r.adgh1s;
    case 3:
        return r.adgh2w;
    case 4:
        return r.adgh2s;
    case 5:
        return r.adgh3w;
    default:
        return season % 2 == 0 ? r.adgh3s : r.adgh4w;
    }
}

// The days from the heifers' first mating to the calving after it, cut by
// the seasons they lie in, and the season of the heifer's life in which the
// first of them lies; the matings a year and two years later lie two and
// four seasons further on.
struct PregnancySeasons {
    SeasonPieces days;
    int first_season;
};

PregnancySeasons first_pregnancy_seasons(const Record& r)
{
    const double weaning = r.dw0;
    const double mating = next_after(r.davmath, weaning);
    const double calving = next_after(r.davcalh, mating);
    PregnancySeasons p;
    p.days = season_pieces(r.dbpas, r.depas, mating, calving);
    p.first_season = (on_pasture(r.dbpas, r.depas, weaning) ? 0 : 1) +
                     season_ends_between(r.dbpas, r.depas, weaning, mating);
    return p;
}

// Weight at the calving after the mating at weight wmat, later seasons of
// the heifer's life by later.
float weight_at_calving(const Record& r, const PregnancySeasons& p, float wmat, int later)
{
    float w = wmat;
    int season = p.first_season + later;
    for (int n = 0; n < p.days.n; ++n) {
        // a mating on the first day of pasture has no days in the stable
        if (p.days.piece[n].days == 0.0f)
            continue;
        w = w + p.days.piece[n].days * heifer_gain(r, season);
        ++season;
    }
    return w;
}

// Replacement heifers: calendar spans, ages and weights at the three mating
// seasons and at the calvings after them, and the share heavy enough for
// the first season.
void heifers(Record& r)
{
    r.dcalmat = static_cast<float>(days_from(r.davcalh, r.davmath, SameDay::year));

    // On the year's circle: the pasture days from the mean mating to the next
    // end of pasture (a whole pasture period for a mating in the stable), and
    // the days from the last end of pasture to the calving and to the mating.
    const double mating = r.davmath;
    r.dmatpas = season_pieces(r.dbpas, r.depas, mating, next_after(r.depas, mating)).pasture();
    r.dpascal = static_cast<float>(days_from(r.depas, r.davcalh, SameDay::none));
    r.dpasmat = static_cast<float>(days_from(r.depas, r.davmath, SameDay::none));

    // A heifer weaned on the day of the mean mating meets her first mating
    // season a year later, like one weaned after it. A later pass mates the
    // heifers in the season the base run mates them: where it moves the mean
    // mating day over the weaning day, the days from weaning to mating move
    // with it rather than by a year.
    if (base_run(r))
        r.davmath0 = r.davmath;
    auto this_year = [&r](float davmath) {
        return r.dw0 + days_from(r.dw0, davmath, SameDay::year) <= 365.0;
    };
    bool same_year = this_year(r.davmath);
    if (!base_run(r) && same_year != this_year(r.davmath0)) {
        const float base = this_year(r.davmath0) ? r.davmath0 - r.dw0 : 365 - r.dw0 + r.davmath0;
        same_year = std::fabs((r.davmath - r.dw0) - base) < std::fabs((365 - r.dw0 + r.davmath) - base);
    }
    // (the sums in the order of the model's single precision)
    if (same_year)
        r.agehmat1 = r.agew + r.davmath - r.dw0;
    else
        r.agehmat1 = r.agew + 365 - r.dw0 + r.davmath;
    r.whmat1 = female_curve(r).seg3(r.agehmat1);
    r.ageh1cal = r.agehmat1 + r.lgpre;
    const PregnancySeasons pregnancy = first_pregnancy_seasons(r);
    r.wh1cal = weight_at_calving(r, pregnancy, r.whmat1, 0);

    r.agehmat2 = 365 + r.agehmat1;
    r.whmat2 = r.dcalmat * r.adgh2w + r.wh1cal;
    r.ageh2cal = r.agehmat2 + r.lgpre;
    r.wh2cal = weight_at_calving(r, pregnancy, r.whmat2, 2);

    r.agehmat3 = 365 + r.agehmat2;
    r.whmat3 = r.dcalmat * r.adgh3w + r.wh2cal;
    r.ageh3cal = r.agehmat3 + r.lgpre;
    r.wh3cal = weight_at_calving(r, pregnancy, r.whmat3, 4);
    if (r.wh3cal > r.mcw)
        r.wh3cal = r.mcw;

    // Weights at first mating are normal around whmat1; those at or above
    // whmin are mated in the first season, the others wait for the second.
    r.whmin = r.kmcwhmin * r.mcw;
    const float z = (r.whmin - r.whmat1) / r.sigmawh;
    r.phmat2 = common::normdis(z);
    r.phmat1 = 1 - r.phmat2;
}

} // namespace

void growth(Record& r)
{
    // The slaughter weights of fattening with pasture as read: a pass may
    // replace them by the weight reached on pasture, for that pass only.
    if (base_run(r)) {
        r.whxfat0 = r.whxfat;
        r.wcxfat0 = r.wcxfat;
    }

    calves(r);
    r.dresc = r.dresh * r.kdresch;
    r.dresb = r.dresh * r.kdresbh;

    if (r.feedlot == 1)
        intensive(r);
    else if (r.feedlot == 2)
        with_pasture(r);

    bulls(r);

    if (r.prodsys == 1 || r.prodsys == 2)
        heifers(r);
}

} // namespace kaldu
