// The stops of KALDU, each a function named for the check it makes. Which
// text a new stop takes: a check that the model itself makes keeps the model's
// own words ("Something is going wrong ...", exactly as written, typos
// included); a stop that the program adds to the model (an input it cannot work
// with, a file it cannot read or write, a run that cannot go on) is one line
// "\nError: ..." in plain words, and where an input is to blame it begins "in
// the file X, item N \"description\": ", the number found by the item's name
// (item_ref). The text stands here; a stop both programs make writes its text
// in common/, and the reason of an item's own check of its value stands beside
// the item in its file's table.
#include "messages.h"

#include <cstdio>
#include <string>

#include "../common/stop.h"
#include "../common/textio.h"
#include "calendar.h"
#include "item_numbers.h"

namespace kaldu {

using common::stop_with;

void stop_lactation_curve_scale()
{
    // The stage runs only with lactcur 2, whose curve comes from INPUT19.TXT.
    stop_with({"\nSomething is going wrong with the parameters for the laction curve",
               "Correct your input parameters in INPUT19.TXT and restart the program\n"});
}

void stop_pregnant_beyond_pregnancy(bool ps3)
{
    stop_with({"\n\n\nSomething is going wrong with category 20",
               "Days of pregnancy of purchased female for replacement is", " greater than length of pregnancy)",
               ps3 ? "Correct these input parameters in INPUT14.TXT and INPUT03.TXT,"
                   : "Correct these input parameters in INPUT13.TXT and INPUT03.TXT,",
               "  respectively, and restart the program.\n"});
}

namespace {

// A share of INPUT03.TXT or INPUT13.TXT for the line of a sum: its item and the
// value read (where the sum took another, the note says which).
common::SumPart share(const char* file, const char* name, float v, const char* note = nullptr)
{
    return {file, item_ref(file, name), static_cast<double>(v), note};
}

// Without fattening the surplus female calves fattened count as none.
const char* const no_fattening = "counted as 0 as there is no fattening (PARA.TXT, option 2)";

// The bounds of a sum of shares that must be 1.
constexpr double sum_lo = 1.0 - share_sum_tolerance, sum_hi = 1.0 + share_sum_tolerance;

} // namespace

void stop_male_calf_shares_above_one(const Record& r, float sold)
{
    // The test stations take male calves in production system 1 only.
    const std::string values =
        r.prodsys == 1
            ? common::sum_line({share("INPUT03.TXT", "exmc", r.exmc), share("INPUT03.TXT", "mtest", r.mtest)}, sold,
                               -1e30, sum_hi)
            : common::sum_line({share("INPUT03.TXT", "exmc", r.exmc)}, sold, -1e30, sum_hi);
    stop_with({"\n\n\nSomething is going wrong.", "The sum of the following two input parameters from the file ",
               "  INPUT03.TXT must be less than 1 or equal to 1:",
               "- Male calves sold for export expressed as proportion of male weaned calves ",
               "- Proportion of weaned male calves sold to the bull test stations",
               "Correct these input parameters in INPUT03.TXT and restart the program.\n", values.c_str()});
}

void stop_female_calf_uses_not_one(const Record& r, float sum)
{
    const char* pff_note = r.feedlot == 0 ? no_fattening : nullptr;
    const float pff = r.feedlot == 0 ? r.pff_read : r.pff;
    if (r.prodsys == 3) {
        const std::string values = common::sum_line(
            {share("INPUT03.TXT", "exfc", r.exfc), share("INPUT03.TXT", "pff", pff, pff_note)}, sum, sum_lo,
            sum_hi);
        stop_with({"\n\n\nSomething is going wrong.", "The sum of the following input parameters from the file ",
                   "  INPUT03.TXT must be equal to 1:",
                   "- Female calves sold expressed as proportion of surplus female calves",
                   "- Proportion of surplus female calves for fattening",
                   "Correct these input parameters in input file INPUT03.TXT", "  and restart the program.\n",
                   values.c_str()});
    }
    const std::string values =
        common::sum_line({share("INPUT03.TXT", "exfc", r.exfc), share("INPUT03.TXT", "pff", pff, pff_note),
                          share("INPUT13.TXT", "phs", r.phs), share("INPUT13.TXT", "nphs", r.nphs)},
                         sum, sum_lo, sum_hi);
    stop_with({"\n\n\nSomething is going wrong.", "The sum of the following input parameters from the files ",
               "  INPUT03.TXT and INPUT13.TXT must be equal to 1:",
               "- Female calves sold expressed as proportion of surplus female calves",
               "- Proportion of surplus female calves for fattening",
               "- Pregnant heifers sold expressed as proportion of surplus female calves",
               "- Breeding heifers sold before mating expressed as proportion of surplus", "  female calves",
               "Correct these input parameters in input files INPUT03.TXT",
               "  and/or INPUT13.TXT and restart the program.\n", values.c_str()});
}

void stop_young_stock_unbalanced()
{
    stop_with({"\nWarning: Something is going wrong with vector l1\n"});
}

void stop_purchase_gain_above_one(bool ps3, bool pregnant)
{
    if (ps3)
        stop_with({"\nSomething is going wrong.", "At least one of these input parameters is wrong:",
                   "- Weight of female for replacement at purchase", "- Weight of cows after 1st calving",
                   "Correct these input parameters in input file INPUT14.TXT.", "  and restart the program\n"});
    // The female is bought at the heifers' sale weight and calves at their calving
    // weight, both grown from the heifer inputs of INPUT13.TXT.
    const char* file = "INPUT13.TXT";
    const std::string gains = "- " + item_ref(file, "adgh1s") + " to " + item_ref(file, "adgh4w");
    const std::string days = "- " + item_ref(file, "dprfrep");
    const std::string ages = "- " + item_ref(file, "anphse1") + " and " + item_ref(file, "anphse2");
    if (pregnant)
        stop_with({"\nSomething is going wrong.", "At least one of these input parameters is wrong:", gains.c_str(),
                   days.c_str(), "Correct these input parameters in input file INPUT13.TXT.",
                   "  and restart the program\n"});
    stop_with({"\nSomething is going wrong.", "At least one of these input parameters is wrong:", gains.c_str(),
               days.c_str(), ages.c_str(), "Correct these input parameters in input file INPUT13.TXT.",
               "  and restart the program\n"});
}

void stop_heifers_heavier_than_cows()
{
    stop_with({"\nSomething is going wrong.", "The following input parameter is wrong:",
               "- Weight of cows after 2nd calving", "Correct this input parameter in input file INPUT03.TXT.",
               "  and restart the program\n"});
}

void stop_cycle_count_out_of_range(int LL)
{
    char range[320];
    std::snprintf(range, sizeof range, "In the file PARA.TXT, %s is %d; allowed are %d to %d.",
                  common::item_ref("PARA.TXT", 10, "LL", "option").c_str(), LL, LLMIN, LLMAX);
    stop_with({"\nSomething is going wrong.", "The number of lactions (reproductive cycles) is not in the range",
               "it should be. Correct the value in PARA.TXT and restart the program.\n", range});
}

void stop_male_calves_not_all_sold(const Record& r, float sold)
{
    // The test stations take male calves in production system 1 only.
    if (r.prodsys == 1) {
        const std::string values = common::sum_line(
            {share("INPUT03.TXT", "exmc", r.exmc), share("INPUT03.TXT", "mtest", r.mtest)}, sold, 0.999999, 1e30);
        stop_with({"\nSomething is going wrong.",
                   "If there is no fattening at all or no fattening of bulls and castrates",
                   "  the sum of Male calves sold at weaning expressed as proportion of",
                   "  male weaned calves and the Proportion of weaned male calves which",
                   "  are performance tested must be 1. Correct these values in ",
                   "  INPUT03.TXT and restart the program.\n", values.c_str()});
    }
    const std::string values = common::sum_line({share("INPUT03.TXT", "exmc", r.exmc)}, sold, 0.999999, 1e30);
    stop_with({"\nSomething is going wrong.",
               "If there is no fattening at all or no fattening of bulls and castrates",
               "  in Production Systems 2 or 3, then the Proportion of male calves", "  sold must be 1.",
               "  Correct this value in INPUT03.TXT and restart the program.\n", values.c_str()});
}

void stop_calving_in_pasture()
{
    stop_with({"\nSomething is going wrong.", "The date of calving must be outside the pasture period.",
               "  Correct the appropriate dates in INPUT01.TXT and restart the program.\n"});
}

void stop_calendar_beyond_year(const Record& r)
{
    std::string text = "\nError: the periods of the calendar in INPUT01.TXT cannot all lie within one year, whatever "
                       "day the year begins on;\n  they overlap, or together they take more than a year:\n";
    for (const CalendarPeriod& p : calendar_periods())
        text += "  " + period_dates(r, p) + "\n";
    text += "  Correct the appropriate dates in INPUT01.TXT and restart the program.\n";
    common::stop_printf("%s", text.c_str());
}

void stop_calendar_period_of_no_days(const Record& r, const std::vector<const CalendarPeriod*>& periods)
{
    std::string text = "\nError: a period of the calendar in INPUT01.TXT begins and ends on the same day, so it has\n"
                       "  no days; a pasture or mating period needs a last day after its first:\n";
    for (const CalendarPeriod* p : periods)
        text += "  " + period_dates(r, *p) + "\n";
    text += "  Correct the appropriate dates in INPUT01.TXT and restart the program.\n";
    common::stop_printf("%s", text.c_str());
}

void stop_no_days_to_calving(bool pregnant, bool ps3)
{
    if (pregnant)
        stop_with({"\n\n\nSomething is going wrong with category 20",
                   "Days of pregnancy of purchased female for replacement are equal to",
                   "  the length of pregnancy: no days are left from purchase to calving.",
                   ps3 ? "Correct these input parameters in INPUT14.TXT and INPUT03.TXT,"
                       : "Correct these input parameters in INPUT13.TXT and INPUT03.TXT,",
                   "  respectively, and restart the program.\n"});
    if (ps3)
        stop_with({"\n\n\nSomething is going wrong with category 20",
                   "Age at first calving is not greater than age of purchased female",
                   "  for replacement at purchase.",
                   "Correct these input parameters in INPUT14.TXT and restart the program.\n"});
    stop_with({"\n\n\nSomething is going wrong with category 20",
               "Age at first calving is not greater than age of purchased female",
               "  for replacement at purchase.",
               "Correct the parameters of the heifers in INPUT13.TXT and the length",
               "  of pregnancy in INPUT03.TXT and restart the program.\n"});
}

void stop_bull_matures_before_use()
{
    stop_with({"\nSomething is going wrong with the breeding bulls.",
               "Age at which breeding bulls reach their mature weight must be greater",
               "  than their age at the start of use.",
               "Correct these input parameters in INPUT04.TXT and restart the program.\n"});
}

void stop_negative_dprfrep(bool ps3, float dprfrep)
{
    const char* file = ps3 ? "INPUT14.TXT" : "INPUT13.TXT";
    char what[128];
    std::snprintf(what, sizeof what, "the value %g is negative; the days of pregnancy at purchase must be 0 or more",
                  static_cast<double>(dprfrep));
    common::bad_input(file, item_number(file, "dprfrep"), "dprfrep", what);
}

void stop_heifers_never_conceive(bool ps3, float crh1mp)
{
    const char* aih_file = ps3 ? "INPUT14.TXT" : "INPUT13.TXT";
    const std::string aih = item_ref(aih_file, "aih");
    const std::string c1 = item_ref("INPUT03.TXT", "crinh");
    const std::string c2 = item_ref("INPUT03.TXT", "cr2nmh");
    const std::string c3 = item_ref("INPUT03.TXT", "cr3nmh");
    common::stop_printf("\nError: the heifers conceive in none of the three mating periods (conception rate %g over "
                        "the whole mating period), so they have no calving day. Correct INPUT03.TXT, %s, %s and %s, "
                        "or %s, %s, and restart the program.\n",
                        static_cast<double>(crh1mp), c1.c_str(), c2.c_str(), c3.c_str(), aih_file, aih.c_str());
}

void stop_inputs_alike(const char* file, const char* name, float v, const char* other_file, const char* other_name,
                       Alike why)
{
    char value[64];
    std::snprintf(value, sizeof value, "the value %g must differ from ", static_cast<double>(v));
    const char* reason = why == Alike::ages
                             ? "the daily gain between the two ages divides by their difference"
                             : "the male calves' gain is taken in proportion to the female calves' gain between them";
    const std::string what = value + item_ref(other_file, other_name) + "; " + reason;
    common::bad_input(file, item_number(file, name), name, what.c_str());
}

void stop_profit_not_finite()
{
    stop_with({"\nError: the profit of the base run is not a finite number; check the input parameters."});
}

} // namespace kaldu
