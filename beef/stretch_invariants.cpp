#include "stretch_invariants.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "../common/invariants.h"
#include "categories.h"
#include "dump.h"
#include "messages.h"
#include "nutrition_heifers.h"

namespace kaldu {

namespace {

constexpr double year = 365.0;

// The days of the year's circle, counted here on their own, apart from the
// geometry the model lays its stretches through: the pasture days from a
// fixed day up to day x are those of every whole year before x and the part
// of x's year from P to x, at most Q - P; the stable days are the rest.
struct Circle {
    int P, Q;

    double pasture_to(double x) const
    {
        const double u = x - P;
        const double years = std::floor(u / year);
        return years * (Q - P) + std::min(u - years * year, static_cast<double>(Q - P));
    }
    double pasture(double from, double len) const { return pasture_to(from + len) - pasture_to(from); }
    double stable(double from, double len) const { return len - pasture(from, len); }
    // the days from day from forward to the next day to, in (0, 365]
    static double days_to(double from, double to)
    {
        double d = to - from;
        while (d > year)
            d -= year;
        while (d <= 0.0)
            d += year;
        return d;
    }
};

// One pass's checks, each naming the stretch, its category and the pass.
struct Checker {
    const Record& r;
    double pasture_days;
    Circle circle;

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

    // The pieces on pasture add up to the pasture days of the circle from
    // day from over len days.
    void seasons(const char* stretch, int k, double from, double len, double pasture) const
    {
        const double want = circle.pasture(from, len);
        if (!(std::fabs(pasture - want) <= tolerance(len)))
            common::invariant_broken(where(stretch, k) + ": its pasture pieces add up to " +
                                     std::to_string(pasture) + " days, the circle has " + std::to_string(want) +
                                     " pasture days in its " + std::to_string(len) + " days from day " +
                                     std::to_string(from));
    }
};

struct Piece {
    const char* name;
    float days;
    bool pasture;
};

// The pieces of a stretch of len days from day from: each at least 0, none
// on pasture longer than the pasture period, all of them adding up to len,
// those on pasture to the circle's pasture days.
void stretch(const Checker& c, const char* what, int k, std::initializer_list<Piece> pieces, double from, double len)
{
    double s = 0.0, pasture = 0.0;
    for (const Piece& p : pieces) {
        c.piece(what, k, p.name, p.days, p.pasture);
        s += p.days;
        if (p.pasture)
            pasture += p.days;
    }
    c.sum(what, k, s, len);
    c.seasons(what, k, from, len, pasture);
}

// A pregnancy of len days from day from in three parts: the stable days
// before a pasture (dwp1), the pasture (dsp) and the stable days after it
// (dwp2); where more days follow they lie on pasture again and count as
// pasture.
void pregnancy(const Checker& c, int k, double from, double len)
{
    const Record& r = c.r;
    const double parts = static_cast<double>(r.dwp1[k]) + r.dsp[k] + r.dwp2[k];
    const double rest = len - parts;
    stretch(c, "the pregnancy", k,
            {{"dwp1", r.dwp1[k], false},
             {"dsp", r.dsp[k], true},
             {"dwp2", r.dwp2[k], false},
             {"the pasture after dwp2", rest > Checker::tolerance(len) ? static_cast<float>(rest) : 0.0f, true}},
            from, len);
}

[[maybe_unused]] void cows(const Checker& c)
{
    const Record& r = c.r;
    const double F = r.davcalc;
    const double weaning_age = Circle::days_to(F, r.dw0);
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
            stretch(c, "the lactation", k, {{"dwl", r.dwl[k], false}, {"dsl", r.dsl[k], true}}, F, suckling);
            stretch(c, "the dry time", k, {{"dwd", r.dwd[k], false}, {"dsd", r.dsd[k], true}}, F + suckling,
                    stay - suckling);
            if (m == cat::fate::pregnant)
                pregnancy(c, k, r.davmatc, Circle::days_to(r.davmatc, r.davcalc));
        }
    }
}

[[maybe_unused]] void calves(const Checker& c)
{
    const Record& r = c.r;
    for (auto [k, age] : {std::pair{cat::calves_dead_weaning, r.agedcw}, {cat::female_calves_sold, r.agew},
                          {cat::male_calves_sold, r.agew}})
        stretch(c, "the days to weaning", k, {{"dw", r.dw[k], false}, {"ds", r.ds[k], true}}, r.davcal, age);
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
    if (age > 0.0) {
        // the days after the third pasture are all dw4, whatever their season:
        // the circle is held against the seasons before it
        double pasture = 0.0, upto = 0.0;
        for (const Piece& p : pieces) {
            c.piece("the seasons from weaning", k, p.name, p.days, p.pasture);
            pasture += p.pasture ? p.days : 0.0;
            upto += p.days;
        }
        c.sum("the seasons from weaning", k, upto, age - r.agew);
        c.seasons("the seasons from weaning", k, static_cast<double>(r.davcal) + r.agew, upto - r.dw4[k], pasture);
    } else
        for (const Piece& p : pieces)
            c.piece("the seasons from weaning", k, p.name, p.days, p.pasture);
    const double stable = year - c.pasture_days;
    for (auto [name, days] : {std::pair{"dw1", r.dw1[k]}, {"dw2", r.dw2[k]}, {"dw3", r.dw3[k]}})
        if (!(days <= stable + Checker::tolerance(days)))
            common::invariant_broken(c.where("the seasons from weaning", k) + ": its stable piece " + name + " is " +
                                     std::to_string(days) + " days, longer than the stable period of " +
                                     std::to_string(stable));
}

[[maybe_unused]] void heifers(const Checker& c)
{
    const Record& r = c.r;
    for (int k = r.CC + 1; k <= r.GG + 1; ++k) {
        // the sub-groups, then category 18, laid out as they are
        const int h = k <= r.GG ? k : cat::heifers_culled_before_mating;
        heifer(c, h, heifer_end_age(r, h).age);
    }
    pregnancy(c, cat::heifers_first_calving, r.davmath, Circle::days_to(r.davmath, r.davcalh));
    pregnancy(c, r.CC + 9, r.davmath, r.dprfrep);
}

// The categories with a pregnancy: the pregnant cow state of each cycle but
// the last, and in production systems 1 and 2 the heifers' first pregnancy and
// the heifers sold pregnant.
template <class F> void for_each_pregnancy(const Record& r, F f)
{
    for (int i = 1; i < r.LL; ++i)
        f(cat::cow_state(i - 1, cat::fate::pregnant));
    if (r.prodsys <= 2) {
        f(cat::heifers_first_calving);
        f(r.CC + 9);
    }
}

// The requirements of a season that are not of that season's own days:
// calved 1 and sold pregnant 1 take their first year from failed 2, as its
// requirements stand, whatever days of it they have, and so do their totals;
// a calf's milk in the stable lies over its days to weaning, not over the
// cows' lactation days; and a young-stock category that holds no animals
// has no days of its own, whatever its requirement.
bool takes_other_days(const Record& r, const char* row, int k)
{
    const std::string_view name(row);
    if (k == r.CC + 4 || k == r.CC + 9)
        for (const char* first_year : {"nes0", "pdis0", "nes1", "pdis1", "nes", "pdis", "new", "pdiw"})
            if (name == first_year)
                return true;
    if (k <= cat::last_young_stock && (name == "newl" || name == "pdiwl"))
        return true;
    return k <= cat::last_young_stock && !common::dump_above(r.l1[k]);
}

// In the checked build: each pregnancy's energy and PDI pieces add up to its
// whole. A value that is no finite number is left to the stops.
void pregnancy_sums(const Checker& c)
{
    const Record& r = c.r;
    for_each_pregnancy(r, [&](int k) {
        for (auto [whole, first, second, pasture, what] :
             {std::tuple{r.nepc[k], r.newp1[k], r.newp2[k], r.nesp[k], "energy"},
              {r.pdipc[k], r.pdiwp1[k], r.pdiwp2[k], r.pdisp[k], "PDI"}}) {
            const double sum = static_cast<double>(first) + second + pasture;
            if (!common::left_to_the_stops(sum + whole) && !(std::fabs(sum - whole) <= 1e-5 * std::fabs(whole) + 1e-4))
                common::invariant_broken(c.where("the pregnancy", k) + ": its " + what + " pieces add up to " +
                                         std::to_string(sum) + ", the whole is " + std::to_string(whole));
        }
    });
}

} // namespace

EndAge heifer_end_age(const Record& r, int k)
{
    const int CC = r.CC;
    if (k == cat::heifers_culled_before_mating)
        return {"agehmat1", r.agehmat1};
    const std::pair<const char*, float> ends[cat::heifer_subgroups + 1] = {
        {}, {"agehcmat1", r.agehcmat1}, {"agehcmat2", r.agehcmat2}, {"agehcmat3", r.agehcmat3},
        {"ageh1cal", r.ageh1cal}, {}, {}, {"anphse1", open_sale_age(r, 1)}, {"anphse2", open_sale_age(r, 2)},
        {"aphse1", r.aphse1}, {}};
    if (k > CC && k <= CC + cat::heifer_subgroups)
        return {ends[k - CC].first, ends[k - CC].first ? ends[k - CC].second : 0.0f};
    return {};
}

std::string stretch_sources(const Record& r, int k)
{
    if (r.prodsys > 2 || !((k > r.CC && k <= r.GG) || k == cat::heifers_culled_before_mating))
        return "";
    const EndAge end = heifer_end_age(r, k);
    char line[160] = "  It is of the heifers' seasons from weaning";
    if (end.name)
        std::snprintf(line, sizeof line, "  It is of the heifers' seasons from weaning to the age %s, %.2f days", end.name,
                      static_cast<double>(end.age));
    return line + std::string(";\n  ") + weaning_age_text(r) + ".\n";
}

void check_stretches(const Record& r)
{
    // a plain test, not a constexpr one: the checks stay used in every build,
    // and the Release build drops them as dead code
    const Checker c{r, static_cast<double>(r.depas - r.dbpas), Circle{r.dbpas, r.depas}};
    if (common::check_invariants) {
        cows(c);
        calves(c);
        if (r.prodsys <= 2)
            heifers(c);
    }
    if (common::check_invariants)
        pregnancy_sums(c);
}

void check_requirement_days(const Record& r)
{
    // a requirement of a season of no days is none, whatever row it stands in
    dump_table().check_days_of(r, takes_other_days);
}

} // namespace kaldu
