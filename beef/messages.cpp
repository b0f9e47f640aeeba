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

#include <cmath>
#include <cstdio>
#include <string>

#include "../common/days.h"
#include "../common/report.h"
#include "../common/stop.h"
#include "../common/textio.h"
#include "calendar.h"
#include "item_numbers.h"
#include "reproductive_cycle.h"

namespace kaldu {

using common::stop_with;

// Called by shape() in lactation_curve.cpp, which takes the logarithm of the scale right after its
// check and so relies on this call not coming back. A mature peak yield mpm of 31 leads here: the
// mature peak falls on day 40 + 31 = 71, that of the 2-year group on day 81, and its factor 4 -
// 0.05 * 81 is -0.05, so with positive yields and k2 its scale is below 0.
void stop_lactation_curve_scale()
{
    // The stage runs only with lactcur 2, whose curve comes from INPUT19.TXT.
    stop_with({"\nSomething is going wrong with the parameters for the laction curve",
               "Correct your input parameters in INPUT19.TXT and restart the program\n"});
}

// Covers a pregnancy longer than lgpre at purchase; the case where the two are equal has its own
// text in stop_no_days_to_calving. The flag ps3 changes nothing but the file to correct:
// INPUT14.TXT when set, INPUT13.TXT otherwise.
void stop_pregnant_beyond_pregnancy(bool ps3)
{
    stop_with({"\n\n\nSomething is going wrong with category 20",
               "Days of pregnancy of purchased female for replacement is", " greater than length of pregnancy)",
               ps3 ? "Correct these input parameters in INPUT14.TXT and INPUT03.TXT,"
                   : "Correct these input parameters in INPUT13.TXT and INPUT03.TXT,",
               "  respectively, and restart the program.\n"});
}

// For a start of use that follows from the performance test, so the text traces agebbse back to
// INPUT05.TXT. Where agebbse is itself an item of INPUT04.TXT, stop_bull_matures_before_use names
// both items instead.
void stop_mature_age_before_use(float agebbm, float agebbse)
{
    // snprintf cuts a text that is too long instead of writing past the end, so a longer wording
    // or item description needs a larger buffer, or the end of the reason is lost.
    char what[600];
    std::snprintf(what, sizeof what,
                  "the value %g is at or below the age of the bulls at the start of their use (%g days: the end of "
                  "the performance test, from the weaning age and the test's start and length in INPUT05.TXT, and "
                  "the days from the end of the test to the sale, INPUT05.TXT, %s); the bulls would reach their "
                  "mature weight before their use begins",
                  static_cast<double>(agebbm), static_cast<double>(agebbse), item_ref("INPUT05.TXT", "dtse").c_str());
    // The blame goes to agebbm, the one value here that is read as it stands; the age it is
    // compared with is the result of several inputs. The number is looked up by name, so the
    // message follows the item if the table is rearranged.
    common::bad_input("INPUT04.TXT", item_number("INPUT04.TXT", "agebbm"), "agebbm", what);
}

// With dprfrep 290 and lgpre 285 the heifers would have calved 5 days before they are sold. Both
// values are printed, but the item blamed is dprfrep in INPUT13.TXT, with lgpre given as the
// limit.
void stop_sold_pregnant_beyond_pregnancy(float dprfrep, float lgpre)
{
    char what[300];
    std::snprintf(what, sizeof what,
                  "the value %g is above the length of pregnancy (INPUT03.TXT, %s: %g days); the heifers sold pregnant "
                  "would have calved before their sale",
                  static_cast<double>(dprfrep), item_ref("INPUT03.TXT", "lgpre").c_str(), static_cast<double>(lgpre));
    common::bad_input("INPUT13.TXT", item_number("INPUT13.TXT", "dprfrep"), "dprfrep", what);
}

namespace {

// A share of INPUT03.TXT or INPUT13.TXT for the line of a sum: its item and the
// value read (where the sum took another, the note says which).
common::SumPart share(const char* file, const char* name, float v, const char* note = nullptr)
{
    // The reference is found by the item's name, so a name that is missing from the file's table
    // would leave the line of the sum without a proper item number.
    return {file, item_ref(file, name), static_cast<double>(v), note};
}

// Without fattening the surplus female calves fattened count as none.
const char* const no_fattening = "counted as 0 as there is no fattening (PARA.TXT, option 2)";

// The bounds of a sum of shares that must be 1.
constexpr double sum_lo = 1.0 - share_sum_tolerance, sum_hi = 1.0 + share_sum_tolerance;

} // namespace

// Here sold is the sum the check used, not one formed again from the shares listed. The lower
// bound -1e30 stands for no lower limit: a sum below 1 is allowed here, and a sum that is too
// small is the business of stop_male_calves_not_all_sold.
void stop_male_calf_shares_above_one(const Record& r, float sold)
{
    // The test stations take male calves in production system 1 only.
    const std::string values =
        r.prodsys == 1
            ? common::sum_line({share("INPUT03.TXT", "exmc", r.exmc), share("INPUT03.TXT", "mtest", r.mtest)}, sold,
                               -1e30, sum_hi)
            : common::sum_line({share("INPUT03.TXT", "exmc", r.exmc)}, sold, -1e30, sum_hi);
    // The model's text names two inputs in whatever production system; the line of values after it
    // shows the ones that were really added, so outside system 1 it lists exmc alone.
    stop_with({"\n\n\nSomething is going wrong.", "The sum of the following two input parameters from the file ",
               "  INPUT03.TXT must be less than 1 or equal to 1:",
               "- Male calves sold for export expressed as proportion of male weaned calves ",
               "- Proportion of weaned male calves sold to the bull test stations",
               "Correct these input parameters in INPUT03.TXT and restart the program.\n", values.c_str()});
}

// The shares must make up 1 within share_sum_tolerance, on either side. The parts shown have to
// match the ones the caller added into sum, or the line of values would contradict its own total.
void stop_female_calf_uses_not_one(const Record& r, float sum)
{
    // Without a feedlot the share for fattening does not count, so the line shows the value the
    // user typed, pff_read, and the note explains why it is not in the total. With exfc 0.6 and
    // pff 0.4 in the file the sum is 0.6; without the note the two shares would seem to make 1.
    const char* pff_note = r.feedlot == 0 ? no_fattening : nullptr;
    const float pff = r.feedlot == 0 ? r.pff_read : r.pff;
    // In production system 3 the surplus females have two uses, both in INPUT03.TXT. The phs and
    // nphs of INPUT13.TXT are left out of the text and of the sum, so the user is not sent to a
    // file that has no part in it.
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
    // Reached for the other production systems alone, and without an else: the branch above ends
    // in stop_with, which must not return, or a second message would follow the first.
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

// Although the model's wording calls it a warning, this goes through stop_with like the other
// stops. It takes no values, so the message cannot say which input led to it.
void stop_young_stock_unbalanced()
{
    stop_with({"\nWarning: Something is going wrong with vector l1\n"});
}

// The flag ps3 is tested first and settles the text by itself; pregnant matters only when ps3 is
// false. There the choice is whether the ages anphse1 and anphse2 are listed among the possible
// causes.
void stop_purchase_gain_above_one(bool ps3, bool pregnant)
{
    // With ps3 both weights are inputs of INPUT14.TXT, so the model's fixed words name them
    // directly and no item has to be looked up.
    if (ps3)
        stop_with({"\nSomething is going wrong.", "At least one of these input parameters is wrong:",
                   "- Weight of female for replacement at purchase", "- Weight of cows after 1st calving",
                   "Correct these input parameters in input file INPUT14.TXT.", "  and restart the program\n"});
    // The female is bought at the heifers' sale weight and calves at their calving
    // weight, both grown from the heifer inputs of INPUT13.TXT.
    const char* file = "INPUT13.TXT";
    // The gains are given as a range from the first item to the last, which holds as long as
    // adgh1s to adgh4w stand next to one another in the table of INPUT13.TXT.
    const std::string gains = "- " + item_ref(file, "adgh1s") + " to " + item_ref(file, "adgh4w");
    const std::string days = "- " + item_ref(file, "dprfrep");
    const std::string ages = "- " + item_ref(file, "anphse1") + " and " + item_ref(file, "anphse2");
    if (pregnant)
        stop_with({"\nSomething is going wrong.", "At least one of these input parameters is wrong:", gains.c_str(),
                   days.c_str(), "Correct these input parameters in input file INPUT13.TXT.",
                   "  and restart the program\n"});
    // The female bought is not pregnant here, so her age at sale comes into the weight as well,
    // and the two ages are added to the gains and the days of pregnancy.
    stop_with({"\nSomething is going wrong.", "At least one of these input parameters is wrong:", gains.c_str(),
               days.c_str(), ages.c_str(), "Correct these input parameters in input file INPUT13.TXT.",
               "  and restart the program\n"});
}

// The model's text blames the cows' weight, though the heifers' weight it is compared with is a
// result of many inputs. The line built here therefore gives both weights and then the inputs
// behind the heifers' one, so that the user can decide which side to correct.
void stop_heifers_heavier_than_cows(const Record& r)
{
    // The heifers' weight at calving is no input: it follows from their growth
    // on the calendar, which the line after the model's text names.
    const double heifers = r.whcal, cows = r.wcacal[1];
    // The index 1 of wcacal is the second calving, counted from 0. The cows' weight goes to
    // value_text as the upper bound because %g keeps six digits: 600.0001 kg would print as 600,
    // the same as cows of 600 kg. A weight that is not finite has no such comparison and gets its
    // own sentence.
    char weights[400];
    if (std::isfinite(heifers))
        std::snprintf(weights, sizeof weights,
                      "The heifers weigh %s kg after their first calving (the mean over their three mating seasons), "
                      "the cows %g kg after their second (INPUT03.TXT, %s).",
                      common::value_text(heifers, -1e30, cows).c_str(), cows,
                      item_ref("INPUT03.TXT", "wcacal[1]").c_str());
    else
        std::snprintf(weights, sizeof weights,
                      "The heifers' weight after their first calving is not a number; the cows weigh %g kg after "
                      "their second (INPUT03.TXT, %s).",
                      cows, item_ref("INPUT03.TXT", "wcacal[1]").c_str());
    // From here on the text is a std::string, since its length depends on the item references
    // joined to it. The dates are given by their bare numbers and the other inputs by their full
    // references; all of them are found by name in the files' tables.
    std::string line = weights;
    line += " The heifers' weight at calving follows from their growth: the calf weights of INPUT06.TXT up to their "
            "first mating, then from mating to calving, a length of pregnancy later (INPUT03.TXT, " +
            item_ref("INPUT03.TXT", "lgpre") + "), the heifers' daily gains of INPUT13.TXT, " +
            item_ref("INPUT13.TXT", "adgh1s") + " to " + item_ref("INPUT13.TXT", "adgh4w") +
            ", each over the days of its season on the calendar of INPUT01.TXT (the pasture period, items " +
            std::to_string(item_number("INPUT01.TXT", "dbpas")) + " and " +
            std::to_string(item_number("INPUT01.TXT", "depas")) + ", and the mating periods, items " +
            std::to_string(item_number("INPUT01.TXT", "dsmp")) + " to " +
            std::to_string(item_number("INPUT01.TXT", "denm3")) +
            "); those calving after their third mating season weigh at most the mature weight of cows (INPUT03.TXT, " +
            item_ref("INPUT03.TXT", "mcw") + ").";
    // In a later pass the heifers of the base run were light enough: the pass moved them.
    if (r.trait != 0)
        line += " This stop comes in a pass of trait " + std::to_string(r.trait) +
                ", not in the base run: the pass moves the heifers' weight after their first calving to the weight "
                "above.";
    // The line with the weights comes last, after the model's own words, which stay unchanged.
    stop_with({"\nSomething is going wrong.", "The following input parameter is wrong:",
               "- Weight of cows after 2nd calving", "Correct this input parameter in input file INPUT03.TXT.",
               "  and restart the program\n", line.c_str()});
}

// LL is a count of reproductive cycles and has to lie from LLMIN to LLMAX, both included. The
// limits are printed from those constants, so the message follows when they change.
void stop_cycle_count_out_of_range(int LL)
{
    // The option number 10 is written out here and handed to common::item_ref, unlike the items of
    // the INPUT files, which are looked up by name. If the options of PARA.TXT are renumbered,
    // this number must change too.
    char range[320];
    std::snprintf(range, sizeof range, "In the file PARA.TXT, %s is %d; allowed are %d to %d.",
                  common::item_ref("PARA.TXT", 10, "LL", "option").c_str(), LL, LLMIN, LLMAX);
    stop_with({"\nSomething is going wrong.", "The number of lactions (reproductive cycles) is not in the range",
               "it should be. Correct the value in PARA.TXT and restart the program.\n", range});
}

// The counterpart of stop_male_calf_shares_above_one for runs that fatten no bulls or castrates:
// calves neither sold nor tested would have nowhere to go, so here a sum that is too small is the
// error.
void stop_male_calves_not_all_sold(const Record& r, float sold)
{
    // The test stations take male calves in production system 1 only.
    if (r.prodsys == 1) {
        // The bounds 0.999999 and 1e30 mean that just a shortfall counts: exmc 0.7 and mtest 0.2
        // give 0.9 and are refused, while 0.9999995, a sum blurred by rounding, still passes as 1.
        const std::string values = common::sum_line(
            {share("INPUT03.TXT", "exmc", r.exmc), share("INPUT03.TXT", "mtest", r.mtest)}, sold, 0.999999, 1e30);
        stop_with({"\nSomething is going wrong.",
                   "If there is no fattening at all or no fattening of bulls and castrates",
                   "  the sum of Male calves sold at weaning expressed as proportion of",
                   "  male weaned calves and the Proportion of weaned male calves which",
                   "  are performance tested must be 1. Correct these values in ",
                   "  INPUT03.TXT and restart the program.\n", values.c_str()});
    }
    // Outside production system 1 the test stations take no calves, so exmc has to be 1 by itself,
    // and a mtest in the file is not shown because it does not count.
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

// No single period can be blamed when they do not fit together, so all the periods of
// calendar_periods() are listed with their dates and the user looks for the overlap.
void stop_calendar_beyond_year(const Record& r)
{
    std::string text = "\nError: the periods of the calendar in INPUT01.TXT cannot all lie within one year, whatever "
                       "day the year begins on;\n  they overlap, or together they take more than a year:\n";
    for (const CalendarPeriod& p : calendar_periods())
        text += "  " + period_dates(r, p) + "\n";
    text += "  Correct the appropriate dates in INPUT01.TXT and restart the program.\n";
    // The finished text is passed as an argument to %s, not as the format, so that a per cent sign
    // in it is printed and not read as a conversion.
    common::stop_printf("%s", text.c_str());
}

// Unlike stop_calendar_beyond_year, this lists just the periods the caller picked out. The
// pointers are followed without a check and must not be null; with an empty list the message would
// have a heading and no periods.
void stop_calendar_period_of_no_days(const Record& r, const std::vector<const CalendarPeriod*>& periods)
{
    std::string text = "\nError: a period of the calendar in INPUT01.TXT begins and ends on the same day, so it has\n"
                       "  no days; a pasture or mating period needs a last day after its first:\n";
    for (const CalendarPeriod* p : periods)
        text += "  " + period_dates(r, *p) + "\n";
    text += "  Correct the appropriate dates in INPUT01.TXT and restart the program.\n";
    common::stop_printf("%s", text.c_str());
}

namespace {

// A fractional day of the model's year (the mean calving day) as a day of the
// calendar as read, from day 0.5 to just below 365.5, so that it rounds to a
// day of the year; with its date.
std::string day_as_read(const Record& r, float day)
{
    // Taking calmove off turns a day of the moved calendar back into one as read. One year is
    // added or taken off at most, so the difference must lie less than a year outside the range.
    // Day 20.3 with calmove 30 gives -9.7, and 365 more makes 355.3.
    double d = static_cast<double>(day) - r.calmove;
    if (d < 0.5)
        d += 365.0;
    else if (d >= 365.5)
        d -= 365.0;
    // Month and day come from the rounded day, while the text keeps the fraction: 355.3 is shown
    // as day 355.30 with the date of day 355, 12 21.
    int m, n;
    common::month_and_day(common::rounded(d), m, n);
    char text[96];
    std::snprintf(text, sizeof text, "day %.2f of the year, %d %d (month, day)", d, m, n);
    return text;
}

} // namespace

namespace {

// The weaning day of INPUT01.TXT in a message: its item, date and day.
std::string weaning_day_text(const Record& r)
{
    // The model holds dw0 on its moved calendar, so the move is undone with the opposite sign;
    // otherwise the message would give a date the user never entered.
    const int dw0 = moved_day(r.dw0, -r.calmove);
    int m, d;
    common::month_and_day(dw0, m, d);
    char text[96];
    std::snprintf(text, sizeof text, "item %d: %d %d (month, day), day %d of the year",
                  item_number("INPUT01.TXT", "dw0"), m, d, dw0);
    return text;
}

// What the weaning age follows from, after the lines that give it: the
// calendar as read where the model moved it, the inputs the mean calving day
// follows from, and in a pass other than the base run the trait whose pass
// moved that day, with the base run's day and age.
std::string weaning_age_sources(const Record& r,
                                const char* moved = "  moves the mean calving day to the one above.\n")
{
    // One buffer serves the pieces in turn, and each is added to text before the next overwrites
    // it.
    char line[1200];
    std::string text;
    if (r.calmove != 0) {
        std::snprintf(line, sizeof line,
                      "  (dates of the calendar as read; the model computes with the calendar moved by %d days,\n"
                      "  which gives the same age)\n",
                      r.calmove);
        text += line;
    }
    // The ranges name their first and last items, so the mating dates from dsmp to denm3 and the
    // rates from crinh to ecr3nmc must stay together in their tables, with no unrelated item
    // between them.
    std::snprintf(line, sizeof line,
                  "  The mean calving day follows from the mating periods (INPUT01.TXT, items %d to %d), the\n"
                  "  conception rates of heifers and cows in them (INPUT03.TXT, items %d to %d) and the length\n"
                  "  of pregnancy (INPUT03.TXT, %s).\n",
                  item_number("INPUT01.TXT", "dsmp"), item_number("INPUT01.TXT", "denm3"),
                  item_number("INPUT03.TXT", "crinh"), item_number("INPUT03.TXT", "ecr3nmc"),
                  item_ref("INPUT03.TXT", "lgpre").c_str());
    text += line;
    // In a later pass the base run weaned at an age the model holds: the pass moved the calving.
    if (r.trait != 0) {
        // The base run's age is worked out again from dw0 and its calving day davcal0, as r.agew
        // already belongs to the present pass. The sentence breaks off after "the pass", and moved
        // completes it: a text given for it must begin with a verb and end with a line break.
        std::snprintf(line, sizeof line,
                      "  This stop comes in a pass of trait %d, not in the base run, which weans the calves at\n"
                      "  %.2f days after a mean calving on %s: the pass\n%s",
                      r.trait, static_cast<double>(weaning_age(r.dw0, r.davcal0)),
                      day_as_read(r, r.davcal0).c_str(), moved);
        text += line;
    }
    return text;
}

} // namespace

// Gives a clause, not a message: it has a line break inside but no full stop or line break at its
// end, so the caller can set it into a sentence of its own. Both days are shown on the calendar as
// read.
std::string weaning_age_text(const Record& r)
{
    char line[80];
    std::snprintf(line, sizeof line, "the weaning age, %.2f days, ", static_cast<double>(r.agew));
    // The literal is made a std::string because two character arrays cannot be joined with +.
    return line + std::string("from the weaning day (INPUT01.TXT, ") + weaning_day_text(r) +
           ")\n  and the herd's mean calving day, " + day_as_read(r, r.davcal);
}

// The flag picks the opening lines, and the facts after them are the same for both cases. The
// lower limit belongs to the error: an age of exactly 2 days is refused too, since deaths between
// 48 hours and weaning would have no time to happen in.
void stop_weaning_age(const Record& r, bool beyond_a_year)
{
    char line[200];
    std::string text =
        beyond_a_year
            ? "\nError: the weaning day in INPUT01.TXT comes more than a year after the herd's mean calving day,\n"
              "  so the calves would be weaned at an age the model cannot hold: after their dams calve again:\n"
            : "\nError: the weaning day in INPUT01.TXT comes 2 days or less after the herd's mean calving day,\n"
              "  so the calves would be weaned at an age the model cannot hold: it lets calves die within\n"
              "  48 hours of birth and then between 48 hours and weaning, and a weaning age of 2 days or\n"
              "  less leaves that time empty:\n";
    text += "  the weaning day, " + weaning_day_text(r) + "\n";
    text += "  the herd's mean calving day: " + day_as_read(r, r.davcal) + "\n";
    std::snprintf(line, sizeof line, "  the weaning age they give: %.2f days\n", static_cast<double>(r.agew));
    text += line;
    // The default ending fits here, because what a pass of a trait moves is the mean calving day
    // printed just above.
    text += weaning_age_sources(r);
    text += "  Correct the weaning day or the mating dates in INPUT01.TXT and restart the program.\n";
    common::stop_printf("%s", text.c_str());
}

// Cows and the whole herd, heifers included, have different mean calving days, and weaning must
// follow both in the same year. With cows calving on day 90, the herd on day 100 and weaning on
// day 95, the cows would suckle for 5 days, while the herd's calves would be weaned 360 days after
// their mean calving, in the next year.
void stop_weaning_between_calvings(const Record& r, float suckling)
{
    char line[400];
    std::snprintf(line, sizeof line,
                  "\nError: the weaning day in INPUT01.TXT lies between the cows' mean calving day and the herd's,\n"
                  "  so the cows would suckle their calves for %.2f days while the herd's calves are weaned at\n"
                  "  %.2f days: those are the calves of calvings a year apart, and the model weans the calves\n"
                  "  of one calving:\n",
                  static_cast<double>(suckling), static_cast<double>(r.agew));
    std::string text = line;
    text += "  the weaning day, " + weaning_day_text(r) + "\n";
    // The cows' day davcalc and the herd's day davcal are both printed, as the error lies in the
    // weaning day falling between them and neither day shows it alone.
    text += "  the cows' mean calving day: " + day_as_read(r, r.davcalc) + "\n";
    text += "  the herd's mean calving day: " + day_as_read(r, r.davcal) + "\n";
    text += weaning_age_sources(r);
    text += "  Correct the weaning day or the mating dates in INPUT01.TXT and restart the program.\n";
    common::stop_printf("%s", text.c_str());
}

// The animals leave pasture below their slaughter weight and do not gain afterwards, so the days
// to finish make no sense. A das of -100 reads "in -100 days, a number below 0"; a value not below
// 0, such as the infinity of a division by a gain of 0, reads "that is never".
void stop_finishing_below_zero(const Record& r, const char* group, const char* gain_name, float das, float wxs,
                               float wslaughter, float gain)
{
    // The message is built in up to three pieces, with n as the place where the next begins.
    // snprintf returns the length the full text would have, even when it cuts it, so the buffer
    // must hold all the pieces: otherwise text + n would point past its end.
    char text[1400];
    int n = std::snprintf(text, sizeof text,
                          "\nError: the %s fattened with pasture would be finished after pasture in %g days, %s\n"
                          "  %s: they weigh %g kg at the end of pasture, below their slaughter weight\n"
                          "  (%g kg), and gain %g kg a day after pasture (INPUT09.TXT, %s),\n"
                          "  which must be above 0 for them to reach it.\n",
                          group, static_cast<double>(das), das < 0.0f ? "a" : "that", das < 0.0f ? "number below 0" : "is never",
                          static_cast<double>(wxs), static_cast<double>(wslaughter),
                          static_cast<double>(gain), item_ref("INPUT09.TXT", gain_name).c_str());
    if (r.trait != 0)
        n += std::snprintf(text + n, sizeof text - n,
                           "  This stop comes in a pass of trait %d, not in the base run: the pass moves the weights\n"
                           "  or the gains above.\n",
                           r.trait);
    std::snprintf(text + n, sizeof text - n,
                  "  Correct the daily gain after pasture or the slaughter weight in INPUT09.TXT and restart the\n"
                  "  program.\n");
    common::stop_printf("%s", text);
}

// The caller supplies fragments: who follows "Error: " and names the animals and what happens to
// them, age is a line of its own, and fix stands between "Correct" and "and restart the program".
// None of them should bring its own line break at the end.
void stop_age_before_weaning(const Record& r, const std::string& who, const std::string& age, const std::string& fix)
{
    char line[200];
    std::string text = "\nError: " + who + "\n  at an age at or below the weaning age, so before they are "
                       "weaned; the model keeps them\n  from weaning to that age:\n  " + age + "\n";
    std::snprintf(line, sizeof line, "  the weaning age: %.2f days, from the weaning day in INPUT01.TXT,\n",
                  static_cast<double>(r.agew));
    text += line;
    text += "  " + weaning_day_text(r) + ",\n";
    text += "  and the herd's mean calving day, " + day_as_read(r, r.davcal) + "\n";
    // The default ending would not do here, as a pass may have moved the age of the animals
    // instead of the mean calving day, so the sentence is completed with both possibilities.
    text += weaning_age_sources(r, "  moves the age above, or the weaning age with the mean calving day.\n");
    text += "  Correct " + fix + " and restart the program.\n";
    common::stop_printf("%s", text.c_str());
}

// Days to calving of 0 or less leave no period to reckon with after purchase. A pregnant female is
// tested first, and for her ps3 selects the file; for one that is not pregnant it selects between
// two different causes.
void stop_no_days_to_calving(bool pregnant, bool ps3)
{
    if (pregnant)
        stop_with({"\n\n\nSomething is going wrong with category 20",
                   "Days of pregnancy of purchased female for replacement are equal to",
                   "  the length of pregnancy: no days are left from purchase to calving.",
                   ps3 ? "Correct these input parameters in INPUT14.TXT and INPUT03.TXT,"
                       : "Correct these input parameters in INPUT13.TXT and INPUT03.TXT,",
                   "  respectively, and restart the program.\n"});
    // With ps3 both ages are inputs of INPUT14.TXT and can be corrected there.
    if (ps3)
        stop_with({"\n\n\nSomething is going wrong with category 20",
                   "Age at first calving is not greater than age of purchased female",
                   "  for replacement at purchase.",
                   "Correct these input parameters in INPUT14.TXT and restart the program.\n"});
    // Without ps3 the ages are results of the heifers' inputs and the length of pregnancy, so the
    // text sends the user to those.
    stop_with({"\n\n\nSomething is going wrong with category 20",
               "Age at first calving is not greater than age of purchased female",
               "  for replacement at purchase.",
               "Correct the parameters of the heifers in INPUT13.TXT and the length",
               "  of pregnancy in INPUT03.TXT and restart the program.\n"});
}

// Both ages are items of INPUT04.TXT here, so the added line names the two and their values. Equal
// ages are refused as well, for the text asks for a greater one.
void stop_bull_matures_before_use(float agebbm, float agebbse)
{
    char line[600];
    std::snprintf(line, sizeof line, "In the file INPUT04.TXT, %s is %g days, %s %g days.",
                  item_ref("INPUT04.TXT", "agebbm").c_str(), static_cast<double>(agebbm),
                  item_ref("INPUT04.TXT", "agebbse").c_str(), static_cast<double>(agebbse));
    stop_with({"\nSomething is going wrong with the breeding bulls.",
               "Age at which breeding bulls reach their mature weight must be greater",
               "  than their age at the start of use.",
               "Correct these input parameters in INPUT04.TXT and restart the program.\n", line});
}

// A common form for values of days below 0; rule is the end of the sentence, after the semicolon,
// and says what is allowed. The name serves both to find the item's number and as its label, so it
// must be spelt as in the file's table.
void stop_negative_days(const char* file, const char* name, float days, const char* rule)
{
    char what[160];
    std::snprintf(what, sizeof what, "the value %g is negative; %s", static_cast<double>(days), rule);
    common::bad_input(file, item_number(file, name), name, what);
}

// The item has the same name in both files, so ps3 decides just the file in which it is looked up.
void stop_negative_dprfrep(bool ps3, float dprfrep)
{
    stop_negative_days(ps3 ? "INPUT14.TXT" : "INPUT13.TXT", "dprfrep", dprfrep,
                       "the days of pregnancy at purchase must be 0 or more");
}

// If no heifer conceives in any of the three periods there are no calvings to take a mean over. As
// one rate above 0 would be enough, the message lists all the inputs that could supply it, not a
// single item to blame.
void stop_heifers_never_conceive(bool ps3, float crh1mp)
{
    // The aih item is looked up in the file that applies, since its number may differ between
    // INPUT13.TXT and INPUT14.TXT. The three conception rates come from INPUT03.TXT in either
    // case.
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

// Two equal inputs would make a later division one by 0. The first is blamed and the second is
// referred to as the value to differ from; changing either would do.
void stop_inputs_alike(const char* file, const char* name, float v, const char* other_file, const char* other_name,
                       Alike why)
{
    char value[64];
    std::snprintf(value, sizeof value, "the value %g must differ from ", static_cast<double>(v));
    // A value of Alike other than ages gets the reason about the calves' gains, so a further value
    // added to it needs a case of its own here.
    const char* reason = why == Alike::ages
                             ? "the daily gain between the two ages divides by their difference"
                             : "the male calves' gain is taken in proportion to the female calves' gain between them";
    const std::string what = value + item_ref(other_file, other_name) + "; " + reason;
    common::bad_input(file, item_number(file, name), name, what.c_str());
}

// The caller gives the shares and the sum it formed from them; the sum is not added up again. The
// text sum_must can be worded freely, but the bounds shown are those around 1, so this suits
// shares of a whole of 1 and not percentages.
void stop_shares_past_whole(const char* what, const char* sum_must, const std::vector<ShareOfWhole>& shares,
                            float sum, const char* why)
{
    // The parts carry no note, so the values passed in should be the ones that went into the sum.
    std::vector<common::SumPart> parts;
    for (const ShareOfWhole& s : shares)
        parts.push_back(share(s.file, s.name, s.value));
    // the sum is shown with the digits that tell it from 1
    const std::string values = common::sum_line(parts, sum, sum_lo, sum_hi);
    common::stop_printf("\nError: %s must add up to %s: %s\n%s\nCorrect them and restart the program.\n", what,
                        sum_must, why, values.c_str());
}

// For an input with another input as its lower limit. The value that is too low is blamed, the
// other is quoted with its file, item, value and unit, and why closes the sentence with the reason
// for the limit.
void stop_input_below(const char* file, const char* name, float v, const char* other_file, const char* other_name,
                      float other, const char* unit, const char* why)
{
    char what[600];
    std::snprintf(what, sizeof what, "the value %g is below %s, %s (%g %s); %s", static_cast<double>(v), other_file,
                  item_ref(other_file, other_name).c_str(), static_cast<double>(other), unit, why);
    common::bad_input(file, item_number(file, name), name, what);
}

// No item is blamed, because a requirement below 0 comes from several inputs that do not fit
// together; the caller names them in inputs. The text also says which pass it was, as inputs that
// work in the base run can fail once a trait has been changed.
void stop_group_requirement_below_zero(const Record& r, const char* quantity, float value, const char* who,
                                      const std::string& inputs)
{
    const std::string pass =
        r.trait != 0 ? "in the pass of trait " + std::to_string(r.trait) + ", not in the base run" : "in the base run";
    common::stop_printf("\nError: the requirement %s of the %s is %g, below 0, %s:\n"
                        "  it follows from %s, which are out of proportion to one another.\n"
                        "  Correct them and restart the program.\n",
                        quantity, who, static_cast<double>(value), pass.c_str(), inputs.c_str());
}

// Unlike the stops, this makes the check itself and returns when the loss is allowed, so it can be
// called for a value without testing it first.
void refuse_whole_feed_loss(const char* file, const char* name, float loss)
{
    // The test is written for the good case: a loss that is not a number fails the comparison and
    // is refused with the rest. 99.9 passes; at 100 nothing of the feed given would be left to
    // eat.
    if (loss < 100.0f)
        return;
    char what[240];
    std::snprintf(what, sizeof what,
                  "the value %g is not allowed; the feed eaten is what the losses leave of the feed given, so a "
                  "loss must be below 100 per cent",
                  static_cast<double>(loss));
    common::bad_input(file, item_number(file, name), name, what);
}

// Takes no values and names no item, since the profit depends on inputs from many files and the
// place where it went wrong is not known here.
void stop_profit_not_finite()
{
    stop_with({"\nError: the profit of the base run is not a finite number; check the input parameters."});
}

} // namespace kaldu
