// The stops of KALMI, each a function named for the check it makes. Which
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

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "../common/items.h"
#include "../common/stop.h"
#include "../common/textio.h"
#include "../common/transfer.h"
#include "growth.h"
#include "item_numbers.h"
#include "options.h"
#include "traits.h"

namespace kalmi {

using common::stop_with;

void stop_pure_bred_with_beef_sires()
{
    stop_with({"\nSomething is going wrong with your parameters in PARAD.TXT.",
               "When you state that there is no cross-breeding in the system,",
               "you cannot calculate the economic weight for beef sires.",
               "Therefore, the option for the selection group for which gene flow", "is calculated cannot be 3.",
               "Correct the error and restart the program.\n"});
}

void stop_cross_breeding_without_cross_values()
{
    stop_with({"\nSomething is going wrong with your parameters in PARAD.TXT.",
               "When you state that there is cross-breeding in the system,",
               "the option for the calculation of economic values must be", "1 or 2, it cannot be 0.",
               "Correct the error and restart the program.\n"});
}

void stop_cross_values_without_beef_sires()
{
    stop_with({"\nSomething is going wrong with your parameters in PARAD.TXT.",
               "When there is cross-breeding in the system and the option for",
               "the calculation of economic values is 1, then the option for",
               "the selection group for which gene flow is calculated must be 3.",
               "Correct the error and restart the program.\n"});
}

void stop_both_values_with_beef_sires()
{
    stop_with({"\nSomething is going wrong with your parameters in PARAD.TXT.",
               "When there is cross-breeding in the system and the option for",
               "the calculation of economic values is 2, then the option for",
               "the selection group for which gene flow is calculated must not be 3.",
               "Correct the error and restart the program.\n"});
}

void stop_pure_bred_with_cross_values()
{
    stop_with({"\nSomething is going wrong with your parameters in PARAD.TXT.",
               "You intend to calculate the economic weights for a pure-bred system.",
               "In this system, the option for the calculation of economic", "weights must be always 0.",
               "Correct the error and restart the program.\n"});
}

void stop_gstd_per_trait_with_beef_heifers()
{
    // The options it contradicts, as the other combination messages name theirs.
    const auto option = [](int n, const char* name) { return common::item_ref("PARAD.TXT", n, name, "option"); };
    const std::string which = "In the file PARAD.TXT, " + option(19, "gstd") +
                              " is 3, one genetic standard deviation per trait; with " + option(1, "cb") +
                              " 1 (cross-breeding) and " + option(7, "utifemcr") +
                              " 3 (the cross-bred female calves go to beef production system 3) it must be 1 or 2.";
    stop_with({"\nSomething is going wrong with your parameters in PARAD.TXT.",
               "The option for Genetic standard deviation of the traits is in ",
               "contradiction with other parameter values in  PARAD.TXT.", "You can only use values 1 or 2.",
               "Correct the error and restart the program.\n", which.c_str()});
}

bool transfer_missing(const char* file)
{
    struct stat st;
    return ::stat(file, &st) != 0 && errno == ENOENT;
}

std::string missing_transfer_line(const char* file)
{
    // FROM1_3.TXT comes only at the end of a complete beef run; T.TXT with the inputs.
    const bool at_end = std::strcmp(file, common::from1_3_txt) == 0;
    return std::string(file) + " is written by KALDU in production system 3" +
           (at_end ? " at the end of a complete run" : "") + ": run KALDU for production system 3" +
           (at_end ? " to its end" : "") + " first, in this same folder, and KALMI after it.\n";
}

void explain_missing_t_txt(common::Stop& stop)
{
    const std::string line = missing_transfer_line(common::t_txt);
    std::fputs(line.c_str(), stdout);
    stop.why += line;
}

void stop_daily_table_days(int nfile, int row, int day, long line)
{
    char first[96], what[256];
    std::snprintf(first, sizeof first, "\nYour input parameters in INPUT%2d.TXT are not correct. Correct this file",
                  nfile);
    std::snprintf(what, sizeof what,
                  "Row %d of the daily table (line %ld of the file) begins with the day %d; the rows number the "
                  "days 1 to 400 in order, so this row must begin with %d.",
                  row, line, day, row);
    stop_with({first, "and restart the program.", what});
}

void stop_gene_flow_path_sum(int path, const std::string& item, const std::vector<double>& values, float sum)
{
    static const char* const words[] = {"sires to sires ", "sires to dams ", "dams to sires ",
                                        "beef sires to crossbred progeny "};
    std::string line = std::string(words[(path >= 1 && path <= 4) ? path - 1 : 0]) + "do not sum to 0.5.";
    std::string read = "The values read in INPUT27.TXT, " + item + " are";
    for (double v : values) {
        char text[40];
        std::snprintf(text, sizeof text, " %g", v);
        read += text;
    }
    read += "; their sum is " + common::value_text(sum, 0.49999, 0.50001) + ".";
    stop_with({"\n\n\nSomething is going wrong. The proportions of genes for the path", line.c_str(),
               "Correct the error in INPUT27.TXT and restart the program.\n\n", read.c_str()});
}

void stop_transition_row_sum(int s, double sum)
{
    char line[64];
    std::snprintf(line, sizeof line, "     %d %12.9f", s, sum);
    stop_with({"Sum of elements of T is different from 1: ", line});
}

void stop_no_conception(int c)
{
    char first[96];
    std::snprintf(first, sizeof first, "\nSomething is going wrong. No cow of reproduction cycle %d conceives.", c + 1);
    stop_with({first, "Check the conception rates of cows, the cow losses and the culling",
               "in INPUT07.TXT, and the calving-difficulty parameters in INPUT11.TXT,",
               "and restart the program.\n"});
}

void stop_no_pregnancy()
{
    stop_with({"\nSomething is going wrong. No cow stays in the herd pregnant until",
               "her next calving, so there is no calving interval. Check the conception",
               "rates of cows, the cow losses and the culling in INPUT07.TXT",
               "and restart the program.\n"});
}

void stop_too_few_replacement_heifers(int cb)
{
    if (cb == 1)
        stop_with({"\nSomething is going wrong. There are not enough dairy heifers for ",
                   "replacement. Decrease the proportion of cows mated with beef bulls",
                   "and/or change one or more of the following parameters in INPUT07.TXT:",
                   "cow losses, culling for health, culling for low milk production and",
                   "conception rate for cows and/or heifers. Furthermore, the value for ",
                   "heifers negatively selected before mating may be too high (INPUT15.TXT).\n\n"});
    else
        stop_with({"\nSomething is going wrong. There are not enough dairy heifers for ",
                   "replacement. Change one or more of the following parameters in ",
                   "INPUT07.TXT: cow losses, culling for health, culling for low milk ",
                   "production and conception rate for cows and/or heifers.",
                   "Furthermore, the value for heifers negatively selected before ",
                   "mating may be too high (INPUT15.TXT).\n\n"});
}

void stop_no_calvings(int g)
{
    stop_with({g == 0 ? "\nSomething is going wrong. No calving gives pure-bred calves."
                      : "\nSomething is going wrong. No calving gives cross-bred calves.",
               "Check the proportions of heifers (INPUT11.TXT) and of cows (INPUT07.TXT)",
               "mated with beef bulls and restart the program.\n"});
}

void stop_cows_above_mature_weight()
{
    stop_with({"\nOne of your input parameters is wrong.",
               "Decrease the parameter Average daily gain of cows in 1st reproduction",
               "cycle in INPUT11.TXT and restart the program."});
}

namespace {

// The passes that move the pure-bred heifers' age at first calving: the trait,
// its variable and the item it is read from.
struct AgeMover {
    int trait;
    const char* file;
    const char* name;
    const char* part; // the value of the item the pass moves, where it holds several
    float (*value)(const Record&);
};

const AgeMover age_movers[] = {
    {traits::mature_cow_weight, "INPUT11.TXT", "mcwd", nullptr, [](const Record& r) { return r.mcwd; }},
    {traits::birth_weight, "INPUT15.TXT", "bwf", "pure-bred", [](const Record& r) { return r.bwf[0]; }},
    {traits::heifer_conception_rate, "INPUT07.TXT", "crinh", "first insemination",
     [](const Record& r) { return r.crinh[0]; }},
    {traits::preweaning_daily_gain, "INPUT15.TXT", "adgcf", "pure-bred", [](const Record& r) { return r.adgcf[0]; }},
};

// The inputs that set the age at first calving: the growth to the weight at first
// mating, the heifers' conception and the pregnancy.
const std::pair<const char*, const char*> age_inputs[] = {
    {"INPUT15.TXT", "bwf"},   {"INPUT15.TXT", "agew"},  {"INPUT15.TXT", "adgcf"},  {"INPUT15.TXT", "whmat1"},
    {"INPUT15.TXT", "adghm"}, {"INPUT07.TXT", "crinh"}, {"INPUT11.TXT", "inmaxh"}, {"INPUT11.TXT", "inint"},
    {"INPUT11.TXT", "lgpre"},
};

std::string number(const char* fmt, double v)
{
    char text[40];
    std::snprintf(text, sizeof text, fmt, v);
    return text;
}

// " INPUT15.TXT, item ...; ... and INPUT11.TXT, item ...": the inputs that set the
// heifers' age at first calving, by file, item and description.
std::string age_set_by()
{
    std::string list;
    for (std::size_t i = 0; i < std::size(age_inputs); ++i)
        list += std::string(i == 0 ? " " : i + 1 == std::size(age_inputs) ? " and " : "; ") + age_inputs[i].first +
                ", " + item_ref(age_inputs[i].first, age_inputs[i].second);
    return list;
}

// Where the dam classes that fit are more than the model holds, no value of the
// item fits: the age at first calving in whole years, or the cycles, that the
// classes allow, and the inputs that set the age.
std::string no_classes_fit(const Record& r, int fits, int years)
{
    const int most_years = ACDD - r.LL + 1, most_cycles = ACDD - years + 1;
    std::string line = "would take " + std::to_string(fits) + " age classes, but the model holds at most " +
                       std::to_string(ACDD) + ", so no value of the item fits: the heifers must calve first at " +
                       std::to_string(most_years) + " years of age or younger when rounded to whole years (at most " +
                       number("%.1f", 365.0 * (most_years + 0.5)) + " days)";
    const std::span<const common::Option<Record>> options = option_table();
    for (std::size_t i = 0; i < options.size(); ++i)
        if (std::strcmp(options[i].name, "LL") == 0 && most_cycles >= options[i].lo)
            line += ", or the reproductive cycles, PARAD.TXT, " +
                    common::item_ref("PARAD.TXT", static_cast<int>(i) + 1, "LL", "option") + ", be at most " +
                    std::to_string(most_cycles);
    return line + ". The age is set by" + age_set_by() + ".";
}

// The line of a stop in a pass other than the base run, whose age at first calving
// fitted the classes read: which pass moved the age over which half year, and what
// lets the herd run. Empty where the age of the pass rounds to the base run's years.
std::string dam_classes_in_pass(const Record& r, int fits)
{
    const double base = r.ageh1cal0, now = r.ageh1cal[0];
    const int LL = r.LL;
    const int years_base = static_cast<int>(dam_age_classes(r.ageh1cal0, LL)) - LL + 1;
    const int years_now = fits - LL + 1;
    if (years_now == years_base || !(base > 0.0) || !std::isfinite(base) || !std::isfinite(now))
        return "";
    const double half = 365.0 * (years_base + (years_now > years_base ? 0.5 : -0.5));
    std::string line = "This stop comes in a pass of trait " + std::to_string(r.trait) + ", not in the base run: the pass";
    bool named = false;
    for (const AgeMover& m : age_movers)
        if (m.trait == r.trait) {
            named = true;
            std::string ref = item_ref(m.file, m.name);
            if (m.part)
                ref += std::string(" (") + m.part + ")";
            line += " moves " + std::string(m.file) + ", " + ref + " from " + number("%g", r.tvm) + " to " +
                    number("%g", m.value(r)) + ", and with it";
        }
    if (!named)
        line += " moves";
    line += " the heifers' age at first calving from " + number("%.2f", base) + " days in the base run to " +
            number("%.2f", now) + " days, over the half year at " + number("%.1f", half) + " days (" +
            number("%g", half / 365.0) + " years). The value " + std::to_string(r.acdd) + " of INPUT27.TXT, " +
            item_ref("INPUT27.TXT", "acdd") +
            ", is the one that fits: the base run takes it. The age at first calving sits " +
            number("%.2f", std::fabs(base - half)) + " days from a half year and the pass moves it by " +
            number("%.2f", std::fabs(now - base)) +
            " days, so no number of classes fits every pass; an age at first calving more days from the half year "
            "lets the herd run. The age is set by" + age_set_by();
    return line + ".";
}

} // namespace

void stop_dam_age_classes(const Record& r, double v)
{
    const int fits = std::fabs(v) < 1e9 ? static_cast<int>(v) : 0;
    char second[96];
    std::snprintf(second, sizeof second, "dairy dams is not correct. You should use the value %d .", fits);
    const char* first = "\n\n\nSomething is going wrong. The number of age classes for ";
    const char* correct = "Correct the error in INPUT27.TXT and restart the program.\n\n";
    // In a later pass the number read fitted the base run: the pass moved the age.
    if (r.trait != 0) {
        const std::string moved = dam_classes_in_pass(r, fits);
        if (!moved.empty())
            stop_with({first, second, correct, moved.c_str()});
    }
    // How the value is made: the heifers' age at first calving in whole years, and
    // one class for each later reproductive cycle.
    const int years = fits - r.LL + 1;
    char head[256];
    std::snprintf(head, sizeof head,
                  "In INPUT27.TXT, %s is %d; the heifers calve first at %.1f days of age, %d years when rounded to "
                  "whole years, and with %d reproductive cycles the dairy dams ",
                  item_ref("INPUT27.TXT", "acdd").c_str(), r.acdd, static_cast<double>(r.ageh1cal[0]), years, r.LL);
    std::string why = head;
    // A value outside the classes the model holds fits no file: the age or the
    // cycles must change.
    if (fits >= r.LL && fits <= ACDD)
        why += "take " + std::to_string(years) + " + " + std::to_string(r.LL) + " - 1 = " + std::to_string(fits) +
               " age classes.";
    else if (fits > ACDD)
        why += no_classes_fit(r, fits, years);
    else
        why += "would take " + std::to_string(fits) +
               " age classes, fewer than the reproductive cycles: the heifers' age at first calving must be above "
               "182.5 days.";
    stop_with({first, second, correct, why.c_str()});
}

void stop_lactation_beyond_table(int nfile, int c, float L, float s)
{
    char first[160], second[160];
    std::snprintf(first, sizeof first,
                  "\nSomething is going wrong. Cows of reproductive cycle %d stay in milk %.1f days (conception", c + 1,
                  static_cast<double>(L));
    std::snprintf(second, sizeof second,
                  "day %.1f), but the daily table of INPUT%2d.TXT holds 400 days only.",
                  static_cast<double>(s), nfile);
    stop_with({first, second,
               "The lactation follows from INPUT11.TXT (the interval from calving to the first",
               "insemination, the interval between inseminations, the number of inseminations,",
               "the length of pregnancy and of the dry period, the days kept after a difficult",
               "calving) and from the conception rates of cows in INPUT07.TXT.",
               "Correct the error and restart the program.\n"});
}

void stop_profit_not_finite()
{
    stop_with({"\nError: the profit of the base run is not a finite number; check the input parameters.\n"});
}

} // namespace kalmi

namespace kalmi {

void stop_fattening_rfi_without_fattening()
{
    stop_with({"\nSomething is going wrong with your parameters in PARAD.TXT.",
               "You cannot calculate the economic value for residual dry",
               "matter intake in fattening if there is no fattening.",
               "Correct the error in  PARAD.TXT and restart the program.\n"});
}

void stop_male_calf_shares_above_one(int g)
{
    stop_with({g == 0 ? "\nSomething is going wrong. The sum of the proportions of pure-bred male calves"
                      : "\nSomething is going wrong. The sum of the proportions of cross-bred male calves",
               "alive at 48 hours determined for export and for breeding is > 1.",
               "Correct the error in INPUT15.TXT and restart the program.\n\n"});
}

void stop_castrates_with_share_zero(int g)
{
    stop_with({"\nSomething is going wrong. In PARAD.TXT you state that there are ",
               g == 0 ? "  pure-bred castrates for fattening, but in INPUT15.TXT you give a"
                      : "  cross-bred castrates for fattening, but in INPUT15.TXT you give a",
               g == 0 ? "  proportion of zero for pure-bred castrates for fattening."
                      : "  proportion of zero for cross-bred castrates for fattening.",
               "  Resolve this problem and restart the program.\n\n"});
}

void stop_priced_per_kg_and_head(int k)
{
    // All three lines go with the stop, so that the results file names the category too.
    char second[96];
    std::snprintf(second, sizeof second, "category %d per kg live weight and in the same time per head.", k);
    stop_with({"\n\n\nSomething is going wrong. You cannot sell the animals of", second,
               "Correct the error in INPUT21.TXT and restart the program.\n\n"});
}

namespace {

// Heifers whose first calving, or a group-1 sale of pregnant heifers, falls at
// or before weaning have no growth line to divide their gain over.
[[noreturn]] void no_rearing_days(const char* what, float age, float agew)
{
    common::stop_printf("\nError: %s (%g days) is not above the weaning age (%g days, INPUT15.TXT, %s); the "
                        "heifers' daily gain cannot be formed. Correct the ages and restart the program.\n",
                        what, static_cast<double>(age), static_cast<double>(agew),
                        item_ref("INPUT15.TXT", "agew").c_str());
}

} // namespace

void stop_age_before_weaning(const Record& r, int g, const std::string& who, const char* what, float age,
                             const std::string& from, const std::string& fix)
{
    const char* group = g == 0 ? "pure-bred" : "cross-bred";
    char line[200];
    std::string text = std::string("\nError: the ") + group + " " + who +
                       "\n  at an age at or below the weaning age, so before they are weaned; the model keeps them\n"
                       "  from weaning to that age:\n";
    std::snprintf(line, sizeof line, "  their %s: %g days, from\n", what, static_cast<double>(age));
    text += line + from;
    std::snprintf(line, sizeof line, "  the weaning age: %g days (INPUT15.TXT, ", static_cast<double>(r.agew[g]));
    text += line + item_ref("INPUT15.TXT", (std::string("agew, ") + group).c_str()) + ").\n";
    if (r.trait != 0)
        text += "  This stop comes in the pass of trait " + std::to_string(r.trait) +
                ", not in the base run: the pass moves an input the age follows from.\n";
    text += "  Correct " + fix + " and restart the program.\n";
    common::stop_printf("%s", text.c_str());
}

void stop_difficulty_classes_above_one(int g, bool female, int c, int DD, const std::vector<common::SumPart>& parts,
                                       float sum)
{
    char head[320];
    std::snprintf(head, sizeof head,
                  "\nError: in the file INPUT07.TXT, the calvings of %s %s calves in the calving-difficulty classes 2 "
                  "to %d add up to more than all of them in reproductive cycle %d (value %d of each item), so class 1, "
                  "which takes what they leave, would hold less than none.\n",
                  g == 0 ? "pure-bred" : "cross-bred", female ? "female" : "male", DD, c + 1, c + 1);
    common::stop_printf("%s%s\nCorrect the shares and restart the program.\n", head,
                        common::sum_line(parts, sum, 0.0, 1.0).c_str());
}

void stop_no_rearing_days_to_calving(float age, float agew)
{
    no_rearing_days("The heifers' age at first calving", age, agew);
}

void stop_no_rearing_days_to_sale(float age, float agew)
{
    char what[96];
    std::snprintf(what, sizeof what, "The cross-bred pregnant heifers' age at sale (INPUT15.TXT, item %d)",
                  item_number("INPUT15.TXT", "age[24]"));
    no_rearing_days(what, age, agew);
}

void stop_feed_loss(const char* name, float loss)
{
    char what[128];
    std::snprintf(what, sizeof what, "the value %g is not allowed; the feed losses must be below 100 %%",
                  static_cast<double>(loss));
    bad_input("INPUT11.TXT", item_number("INPUT11.TXT", name), name, what);
}

void stop_curve_exponent(const char* name, float b)
{
    char what[128];
    std::snprintf(what, sizeof what,
                  "the value %g is not allowed; the exponent of the lactation curve must be above 0",
                  static_cast<double>(b));
    bad_input("INPUT22.TXT", item_number("INPUT22.TXT", name), name, what);
}

void stop_from1_3_not_read()
{
    common::stop_printf("\nError: the file %s was not read with the inputs; the gene flow into beef production "
                        "system 3 cannot be formed.\n",
                        common::from1_3_txt);
}

} // namespace kalmi
