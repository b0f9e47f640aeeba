#include "stretch_invariants.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "../common/invariants.h"
#include "categories.h"
#include "seasons.h"

namespace kaldu {

namespace {

constexpr double year = 365.0;

// The days from day from to the next day to of the year, in (0, 365].
double days_to(double from, double to)
{
    const double d = std::fmod(to - from, year);
    return d > 0.0 ? d : d + year;
}

// One pass's checks, each naming the stretch, its category and the pass.
struct Checker {
    const Record& r;
    double pasture_days;

    std::string where(const char* stretch, int k) const
    {
        return std::string(stretch) + " of category " + std::to_string(k) + " in run " + std::to_string(r.evrun) +
               " (trait " + std::to_string(r.trait) + ")";
    }

    // Rounding of single-precision day numbers of up to a few thousand days.
    static double tolerance(double len) { return 2e-3 + 1e-5 * std::fabs(len); }

    void piece(const char* stretch, int k, const char* name, double days, bool on_pasture) const
    {
        if (!(days >= -tolerance(days)))
            common::invariant_broken(where(stretch, k) + ": its piece " + name + " is " + std::to_string(days) +
                                     " days");
        if (on_pasture && !(days <= pasture_days + tolerance(days)))
            common::invariant_broken(where(stretch, k) + ": its pasture piece " + name + " is " +
                                     std::to_string(days) + " days, longer than the pasture period of " +
                                     std::to_string(pasture_days));
    }

    void sum(const char* stretch, int k, double pieces, double len) const
    {
        if (!(std::fabs(pieces - len) <= tolerance(len)))
            common::invariant_broken(where(stretch, k) + ": its pieces add up to " + std::to_string(pieces) +
                                     " days, the stretch is " + std::to_string(len));
    }
};

struct Piece {
    const char* name;
    float days;
    bool pasture;
};

void stretch(const Checker& c, const char* what, int k, std::initializer_list<Piece> pieces, double len)
{
    double s = 0.0;
    for (const Piece& p : pieces) {
        c.piece(what, k, p.name, p.days, p.pasture);
        s += p.days;
    }
    c.sum(what, k, s, len);
}

// A pregnancy of len days from day from in three parts. One that begins and
// ends on pasture has none and counts as on pasture; where the days after
// its stable part lie on pasture again (a heifer sold pregnant in her second
// pasture), they are a last pasture piece that the parts leave implicit.
void pregnancy(const Checker& c, int k, double from, double len)
{
    const Record& r = c.r;
    const int P = r.dbpas, Q = r.depas;
    if (r.dwp1[k] == 0.0f && r.dsp[k] == 0.0f && r.dwp2[k] == 0.0f && on_pasture(P, Q, from) &&
        on_pasture(P, Q, from + len))
        return;
    const double parts = static_cast<double>(r.dwp1[k]) + r.dsp[k] + r.dwp2[k];
    const double rest = len - parts;
    const bool pasture_again =
        rest > Checker::tolerance(len) && r.dwp2[k] > 0.0f && on_pasture(P, Q, from + parts + 0.5 * rest);
    stretch(c, "the pregnancy", k,
            {{"dwp1", r.dwp1[k], false},
             {"dsp", r.dsp[k], true},
             {"dwp2", r.dwp2[k], false},
             {"the pasture after dwp2", pasture_again ? static_cast<float>(rest) : 0.0f, true}},
            len);
}

void cows(const Checker& c)
{
    const Record& r = c.r;
    const double F = r.davcalc;
    const double weaning_age = days_to(F, r.dw0);
    for (int i = 1; i <= r.LL; ++i) {
        const int fates = i < r.LL ? common::fates_per_cycle : cat::fate::culled_open;
        for (int m = 1; m <= fates; ++m) {
            const int k = cat::cow_state(i - 1, m);
            double stay = year;
            if (m == cat::fate::lost || m == cat::fate::culled)
                stay = r.lghrcyc / 2.0;
            else if (m == cat::fate::culled_difficult_calving)
                stay = r.ndaydys;
            else if (m == cat::fate::culled_open)
                stay = weaning_age;
            const double suckling = stay < weaning_age ? stay : weaning_age;
            stretch(c, "the lactation", k, {{"dwl", r.dwl[k], false}, {"dsl", r.dsl[k], true}}, suckling);
            stretch(c, "the dry time", k, {{"dwd", r.dwd[k], false}, {"dsd", r.dsd[k], true}}, stay - suckling);
            if (m == cat::fate::pregnant)
                pregnancy(c, k, r.davmatc, days_to(r.davmatc, r.davcalc));
        }
    }
}

void calves(const Checker& c)
{
    const Record& r = c.r;
    for (auto [k, age] : {std::pair{cat::calves_dead_weaning, r.agedcw}, {cat::female_calves_sold, r.agew},
                          {cat::male_calves_sold, r.agew}})
        stretch(c, "the days to weaning", k, {{"dw", r.dw[k], false}, {"ds", r.ds[k], true}}, age);
}

// A heifer's seasons from weaning to the age she leaves at. A sub-group a
// year behind another (calved 2 and 3, sold pregnant 2) has no end age of its
// own: its seasons are those of the sub-groups it follows, so they add up to
// its stay only where the sub-group a year ahead ends in its second year;
// for those only the pieces are checked (age 0).
void heifer(const Checker& c, int k, double age)
{
    const Record& r = c.r;
    const std::initializer_list<Piece> pieces = {
        {"ds0", r.ds0[k], true}, {"dw1", r.dw1[k], false}, {"ds1", r.ds1[k], true}, {"dw2", r.dw2[k], false},
        {"ds2", r.ds2[k], true}, {"dw3", r.dw3[k], false}, {"ds3", r.ds3[k], true}, {"dw4", r.dw4[k], false}};
    if (age > 0.0)
        stretch(c, "the seasons from weaning", k, pieces, age - r.agew);
    else
        for (const Piece& p : pieces)
            c.piece("the seasons from weaning", k, p.name, p.days, p.pasture);
    const double stable = year - c.pasture_days;
    for (auto [name, days] : {std::pair{"dw1", r.dw1[k]}, {"dw2", r.dw2[k]}, {"dw3", r.dw3[k]}})
        if (!(days <= stable + Checker::tolerance(days)))
            common::invariant_broken(c.where("the seasons from weaning", k) + ": its stable piece " + name + " is " +
                                     std::to_string(days) + " days, longer than the stable period of " +
                                     std::to_string(stable));
}

void heifers(const Checker& c)
{
    const Record& r = c.r;
    const int CC = r.CC;
    heifer(c, CC + 1, r.agehcmat1);
    heifer(c, CC + 2, r.agehcmat2);
    heifer(c, CC + 3, r.agehcmat3);
    heifer(c, CC + 4, r.ageh1cal);
    heifer(c, CC + 5, 0.0);
    heifer(c, CC + 6, 0.0);
    // the open heifers of a sale that takes none (or where none are sold
    // open) are computed all the same, at whatever age the sale is written for
    if (r.nphs > 0.0f && r.nphsold1 != 0.0f)
        heifer(c, CC + 7, r.anphse1);
    if (r.nphs > 0.0f && r.nphsold2 != 0.0f)
        heifer(c, CC + 8, r.anphse2);
    heifer(c, CC + 9, r.aphse1);
    heifer(c, CC + 10, 0.0);
    heifer(c, cat::heifers_culled_before_mating, r.agehmat1);
    pregnancy(c, cat::heifers_first_calving, r.davmath, days_to(r.davmath, r.davcalh));
    pregnancy(c, CC + 9, r.davmath, r.dprfrep);
}

} // namespace

void check_stretches(const Record& r)
{
    if constexpr (common::check_invariants) {
        const Checker c{r, static_cast<double>(r.depas - r.dbpas)};
        cows(c);
        calves(c);
        if (r.prodsys <= 2)
            heifers(c);
    }
}

} // namespace kaldu
