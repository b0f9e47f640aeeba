#include "calendar.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "common/days.h"
#include "common/daysum.h"
#include "item_numbers.h"
#include "messages.h"
#include "run.h"
#include "seasons.h"

namespace kaldu {

namespace {

constexpr int year = 365;

// The dates of INPUT01.TXT, each its day of the year; the start of the bull
// test, the item after the table, is a real that takes its day.
struct CalendarDate {
    const char* name;
    int Record::*day;
};
const CalendarDate dates[] = {{"dbpas", &Record::dbpas}, {"depas", &Record::depas}, {"dsmp", &Record::dsmp},
                              {"deai", &Record::deai},   {"dsnm2", &Record::dsnm2}, {"denm2", &Record::denm2},
                              {"dsnm3", &Record::dsnm3}, {"denm3", &Record::denm3}, {"dw0", &Record::dw0}};
constexpr const char* startbt = "startbt";

const CalendarPeriod periods[] = {
    {"the pasture period", "dbpas", "depas"},
    {"the mating period, from the first day of insemination to the last day of the third period", "dsmp", "denm3"},
    {"the insemination period", "dsmp", "deai"},
    {"the second mating period", "dsnm2", "denm2"},
    {"the third mating period", "dsnm3", "denm3"},
};
const CalendarPeriod bull_test = {"the days from weaning to the start of the bull test", "dw0", startbt};

// The day of the date called name.
int day_of(const Record& r, std::string_view name)
{
    if (name == startbt)
        return static_cast<int>(r.startbt);
    for (const CalendarDate& d : dates)
        if (name == d.name)
            return r.*d.day;
    throw std::logic_error("the calendar has no date " + std::string(name));
}

// The item of INPUT01.TXT of the date called name.
int item_of(const char* name)
{
    const int n = item_number("INPUT01.TXT", name);
    if (n == 0)
        throw std::logic_error(std::string("INPUT01.TXT has no item ") + name);
    return n;
}

bool fits(const Record& r, const CalendarPeriod& p, int days)
{
    return moved_day(day_of(r, p.first), days) <= moved_day(day_of(r, p.last), days);
}

// Every period within one year after the move; with_test, in production
// system 1, also the days from weaning to the start of the bull test.
bool fits(const Record& r, int days, bool with_test)
{
    for (const CalendarPeriod& p : calendar_periods())
        if (!fits(r, p, days))
            return false;
    return !with_test || r.prodsys != 1 || fits(r, bull_test, days);
}

// The move nearest to the one that lets the year begin on the first day of
// the mating period, as days from -182 to 182; 0 when none is needed.
std::optional<int> nearest_move(const Record& r, bool with_test)
{
    if (fits(r, 0, with_test))
        return 0;
    const int anchor = 1 - r.dsmp;
    for (int k = 0; k <= year / 2; ++k) {
        for (int m : {anchor + k, anchor - k}) {
            const int days = moved_day(m + year / 2 + 1, 0) - year / 2 - 1;
            if (fits(r, days, with_test))
                return days;
        }
    }
    return std::nullopt;
}

} // namespace

std::span<const CalendarPeriod> calendar_periods()
{
    return periods;
}

int moved_day(int n, int days)
{
    return ((n - 1 + days) % year + year) % year + 1;
}

std::optional<int> calendar_move(const Record& r)
{
    if (fits(r, 0, false))
        return 0;
    // A calendar that must move: the bull test follows weaning within the
    // year where a move allows it.
    if (const std::optional<int> m = nearest_move(r, true))
        return m;
    return nearest_move(r, false);
}

std::string period_dates(const Record& r, const CalendarPeriod& p)
{
    int m1, d1, m2, d2;
    common::month_and_day(day_of(r, p.first), m1, d1);
    common::month_and_day(day_of(r, p.last), m2, d2);
    char line[240];
    std::snprintf(line, sizeof line, "%s, items %d and %d: %d %d to %d %d (month, day)", p.what, item_of(p.first),
                  item_of(p.last), m1, d1, m2, d2);
    return line;
}

void fit_calendar(Run& run)
{
    Record& r = run.r;
    // A pasture or mating period that begins and ends on one day has no days
    // on the model's year: no calendar of a herd.
    std::vector<const CalendarPeriod*> empty;
    for (const CalendarPeriod& p : calendar_periods())
        if (day_of(r, p.first) == day_of(r, p.last))
            empty.push_back(&p);
    if (!empty.empty())
        stop_calendar_period_of_no_days(r, empty);
    const std::optional<int> move = calendar_move(r);
    if (!move)
        stop_calendar_beyond_year(r);
    if (*move == 0)
        return;
    for (const CalendarDate& d : dates)
        r.*d.day = moved_day(r.*d.day, *move);
    if (r.prodsys == 1)
        r.startbt = static_cast<float>(moved_day(static_cast<int>(r.startbt), *move));
    r.calmove = *move;

    std::fprintf(run.out,
                 "A period of this calendar runs over the end of the year. The model computes with the same\n"
                 "calendar moved by %d days (every date %d days %s), so that each period lies within one year:\n",
                 *move, *move > 0 ? *move : -*move, *move > 0 ? "later" : "earlier");
    for (const CalendarPeriod& p : calendar_periods())
        std::fprintf(run.out, "  %s\n", period_dates(r, p).c_str());
    if (r.prodsys == 1)
        std::fprintf(run.out, "  %s\n", period_dates(r, bull_test).c_str());
    else {
        int m, d;
        common::month_and_day(r.dw0, m, d);
        std::fprintf(run.out, "  the weaning day, item %d: %d %d (month, day)\n", item_of("dw0"), m, d);
    }
    std::fprintf(run.out, "The variable dump holds the days of the moved calendar; the mean calving and mating\n"
                          "days of the results are dates of the calendar of the file.\n\n");
}

void check_weaning_age(const Record& r)
{
    // A weaning age of 0 or less is no weaning close to calving: it comes from
    // a mean calving day a year or more beyond the weaning day, a length of
    // pregnancy out of all proportion, which later checks stop on. A weaning
    // age that is not a number fails. In a later pass the age follows the
    // base run's over the weaning day (weaning_age_in_pass): one of 0 or less
    // is a pass that moves the mean calving beyond the weaning day.
    if (!(r.agew > least_weaning_age || (r.agew <= 0.0f && base_run(r))))
        stop_weaning_age(r);
    // Nor may a pass carry the weaning past a year of age: the calves would be
    // weaned after their dams calve again.
    if (r.agew > 365.0f)
        stop_weaning_age(r, true);
    // The cows suckle their calves from their own mean calving day to
    // weaning: they must wean the calves the herd weans, not those of the
    // calving a year before or after. (A weaning age of 0 or less in the base
    // run is left to the later checks, as above.)
    // The base run decides it: a later pass keeps its ages continuous with it.
    const float suckling = static_cast<float>(next_after(r.dw0, r.davcalc) - r.davcalc);
    if (base_run(r) && r.agew > 0.0f && std::fabs(suckling - r.agew) > 182.5f)
        stop_weaning_between_calvings(r, suckling);
}

namespace {

std::string age_text(const char* what, float age)
{
    char text[400];
    std::snprintf(text, sizeof text, "%s: %g days", what, static_cast<double>(age));
    return text;
}

// The file of a daily gain in fattening: the bulls' in INPUT08.TXT, the others'
// in the file of intensive fattening.
const char* gain_file(const Record&, const char* gain_name)
{
    return std::string(gain_name) == "adgwsm" ? "INPUT08.TXT" : "INPUT10.TXT";
}

// A slaughter at or before weaning: the group's slaughter weight, of the
// item name of file, its weight at weaning and its daily gain in fattening.
void slaughter_age(const Record& r, const char* group, float ages, const char* file, const char* name,
                   float wslaughter, float ww, const char* gain_name, float gain)
{
    if (ages > r.agew)
        return;
    char age[800];
    std::snprintf(age, sizeof age,
                  "their age at slaughter: %g days, from the slaughter weight (%s, %s: %g kg),\n"
                  "  the weight at weaning (%g kg) and the daily gain in fattening (%s, %s: %g kg per day)",
                  static_cast<double>(ages), file, item_ref(file, name).c_str(), static_cast<double>(wslaughter),
                  static_cast<double>(ww), gain_file(r, gain_name), item_ref(gain_file(r, gain_name), gain_name).c_str(),
                  static_cast<double>(gain));
    stop_age_before_weaning(r, std::string("the fattened ") + group + " reach their slaughter weight", age,
                            std::string("the slaughter weight or the daily gain in ") + file);
}

} // namespace

void check_ages_after_weaning(const Record& r)
{
    // Every group the model keeps from weaning to an age must leave after
    // weaning; an age that is not a number fails.
    if (r.prodsys <= 2 && r.nphs > 0.0f) {
        // the open heifers of a sale that takes a share of them
        for (auto [name, age, share, which] : {std::tuple{"anphse1", r.anphse1, r.nphsold1, "first"},
                                               std::tuple{"anphse2", r.anphse2, r.nphsold2, "second"}})
            if (share > 0.0f && !(age > r.agew))
                stop_age_before_weaning(
                    r, std::string("the open heifers of the ") + which + " sale are sold",
                    age_text(("the age at the sale, INPUT13.TXT, " + item_ref("INPUT13.TXT", name)).c_str(), age),
                    "the age at the sale in INPUT13.TXT or the weaning day in INPUT01.TXT");
            else if (share > 0.0f)
                common::whole_days(age - r.agew); // the days kept from weaning to the sale, within reason
    }
    if (r.prodsys <= 2 && !(r.agehcmat1 > r.agew)) {
        // the heifers that fail to conceive, culled a number of days after
        // their first mating, which comes after weaning: the days are negative
        char age[400];
        std::snprintf(age, sizeof age,
                      "their age at culling: %g days, their age at the first mating (%g days) and the days\n"
                      "  from mating to culling (INPUT13.TXT, %s: %g)",
                      static_cast<double>(r.agehcmat1), static_cast<double>(r.agehmat1),
                      item_ref("INPUT13.TXT", "dayshc").c_str(), static_cast<double>(r.dayshc));
        stop_age_before_weaning(r, "the heifers that fail to conceive in the first mating season are culled", age,
                                "the days from mating to culling in INPUT13.TXT");
    }
    if (r.prodsys <= 2)
        common::whole_days(r.agehcmat1 - r.agew); // the days kept from weaning to that culling, within reason
    if (r.prodsys <= 2 && !(r.agehmat1 > r.agew)) {
        // the heifers' first mating comes after weaning, but for a pass that
        // moves their mean mating day back over the weaning day
        stop_age_before_weaning(r, "the heifers meet their first mating season",
                                age_text("their age at their mean first mating", r.agehmat1),
                                "the weaning day or the mating dates in INPUT01.TXT");
    }
    // the fattened groups (those fattened with pasture stay a stable and a
    // pasture season at least)
    const bool intensive = r.feedlot == 1;
    if ((r.feedlot == 1 || r.feedlot == 2) && r.pbf == 1)
        slaughter_age(r, "bulls", r.agesm, "INPUT08.TXT", "wbfat", r.wbfat, r.wwm, "adgwsm", r.adgwsm);
    if (intensive && r.pff > 1e-6f)
        slaughter_age(r, "heifers", r.agesf, "INPUT10.TXT", "whfat", r.whfat, r.wwf, "adgwsf", r.adgwsf);
    if (intensive && r.pcmf > 1e-6f)
        slaughter_age(r, "castrates", r.agesc, "INPUT10.TXT", "wcfat", r.wcfat, r.wwm, "adgwsc", r.adgwsc);
    // with pasture, the finishing after pasture has days 0 or more, and an end
    if (r.feedlot == 2 && r.pff > 1e-6f && !(r.dasf >= 0.0f && std::isfinite(r.dasf)))
        stop_finishing_below_zero(r, "heifers", "dgfxas", r.dasf, r.wfxs, r.whxfat, r.dgfxas);
    if (r.feedlot == 2 && r.pcmf > 1e-6f && !(r.dasc >= 0.0f && std::isfinite(r.dasc)))
        stop_finishing_below_zero(r, "castrates", "dgcxas", r.dasc, r.wcxs, r.wcxfat, r.dgcxas);
}

} // namespace kaldu
