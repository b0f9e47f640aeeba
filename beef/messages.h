// Validation stops: each prints its message on standard output and ends the run.
#pragma once

#include <string>
#include <vector>

#include "record.h"

namespace kaldu {

struct CalendarPeriod;

// The lactation curve derived from the milk yield of INPUT19.TXT (lactcur 2) has a
// scale parameter that is not above 0.
[[noreturn]] void stop_lactation_curve_scale();
// A purchased replacement female is pregnant longer than a pregnancy lasts (INPUT14.TXT
// in production system 3, else INPUT13.TXT; INPUT03.TXT).
[[noreturn]] void stop_pregnant_beyond_pregnancy(bool ps3);
// How far a sum of shares that must be 1 may lie from 1: the uses of the surplus
// female calves, and the male calves sold and tested (above 1 only), as they are
// read; and, in animals per cow and year, the young stock against the calvings in
// the model. Those sums are what the balance of the young stock turns on: a sum off
// by e moves it by e times the calves the shares split, less than one per cow, so a
// sum that the reading takes balances in every pass.
inline constexpr double share_sum_tolerance = 1e-4;
// Male calves sold and sent to the bull test sum above 1 (INPUT03.TXT), sold being
// their sum; the message adds the values read.
[[noreturn]] void stop_male_calf_shares_above_one(const Record& r, float sold);
// The uses of the surplus female calves do not sum to 1: with the heifers sold of
// INPUT13.TXT in production systems 1 and 2, without them in production system 3
// (INPUT03.TXT). The message adds the values read and their sum.
[[noreturn]] void stop_female_calf_uses_not_one(const Record& r, float sum);
// The young stock does not balance with the calvings (vector l1).
[[noreturn]] void stop_young_stock_unbalanced();
// A purchased female would gain more than 1 kg a day from purchase to her first
// calving: in production system 3 between the weights of INPUT14.TXT, in production
// systems 1 and 2 between the heifers' weights at sale and at first calving, which
// follow from the heifer inputs of INPUT13.TXT (bought open: the sale of open heifers).
[[noreturn]] void stop_purchase_gain_above_one(bool ps3, bool pregnant);
// The heifers after their first calving outweigh the cows after their second
// (INPUT03.TXT); the message adds both weights and the inputs the heifers' weight
// follows from: their gains of INPUT13.TXT on the calendar of INPUT01.TXT.
[[noreturn]] void stop_heifers_heavier_than_cows(const Record& r);
// The number of reproductive cycles LL is out of range (PARA.TXT); the message
// adds the value and the range.
[[noreturn]] void stop_cycle_count_out_of_range(int LL);
// Without fattening of males, not all male calves are sold at weaning (or, in
// production system 1, tested): the shares of INPUT03.TXT, whose sum is sold; the
// message adds the values read.
[[noreturn]] void stop_male_calves_not_all_sold(const Record& r, float sold);
// The mean calving day falls in the pasture season (INPUT01.TXT).
[[noreturn]] void stop_calving_in_pasture();
// No move of the calendar brings all its periods within one year (INPUT01.TXT);
// the message names each period with its items and dates.
[[noreturn]] void stop_calendar_beyond_year(const Record& r);
// A pasture or mating period whose first and last day are the same.
[[noreturn]] void stop_calendar_period_of_no_days(const Record& r, const std::vector<const CalendarPeriod*>& periods);
// The weaning day of INPUT01.TXT follows the herd's mean calving day by 2 days or
// less (the weaning age agew of the pass); the message names the weaning day, the
// mean calving day and the age, as dates of the calendar as read, and in a pass
// other than the base run which trait's pass moved the mean calving day.
// With beyond_a_year: a pass carries the weaning age (moved with the mean
// calving, weaning_age_in_pass) past a year.
[[noreturn]] void stop_weaning_age(const Record& r, bool beyond_a_year = false);
// The weaning day of INPUT01.TXT lies between the cows' mean calving day and
// the herd's, so that the cows suckle (suckling days) the calves of one
// calving and the herd weans (agew) those of another, a year apart.
[[noreturn]] void stop_weaning_between_calvings(const Record& r, float suckling);
// A group fattened with pasture (heifers or castrates) below its slaughter
// weight wslaughter at the end of pasture (wxs) gains gain, not above 0, after
// pasture (the item gain_name of INPUT09.TXT), so its finishing days das are
// below 0; in a pass other than the base run the message names its trait.
[[noreturn]] void stop_finishing_below_zero(const Record& r, const char* group, const char* gain_name, float das,
                                            float wxs, float wslaughter, float gain);
// Animals that leave at an age at or below the weaning age agew of the pass,
// though the model keeps them from weaning to that age: who (with the verb
// of their leaving), the age with the inputs it follows from, and what to
// correct; the message adds the weaning age with the weaning day and the mean
// calving day, and in a pass other than the base run which trait's pass moved
// the mean calving day.
[[noreturn]] void stop_age_before_weaning(const Record& r, const std::string& who, const std::string& age,
                                          const std::string& fix);
// A purchased replacement female (category 20) has no days in the herd before her
// first calving: pregnant at purchase for the whole pregnancy, or bought at or after
// the age at first calving (INPUT14.TXT in production system 3, else INPUT13.TXT).
[[noreturn]] void stop_no_days_to_calving(bool pregnant, bool ps3);
// A bought-in breeding bull reaches its mature weight at or before the start of its
// use, so its gain up to maturity has no days (INPUT04.TXT).
[[noreturn]] void stop_bull_matures_before_use(float agebbm, float agebbse);
// A number of days of the item name of file that is negative (days, or not a
// number), where rule says why it must be 0 or more.
[[noreturn]] void stop_negative_days(const char* file, const char* name, float days, const char* rule);
// Negative days of pregnancy at purchase (INPUT14.TXT in production system 3, else INPUT13.TXT).
[[noreturn]] void stop_negative_dprfrep(bool ps3, float dprfrep);
// The days of pregnancy of the heifers sold pregnant (INPUT13.TXT) beyond the
// length of pregnancy, where a share of heifers is sold pregnant.
[[noreturn]] void stop_sold_pregnant_beyond_pregnancy(float dprfrep, float lgpre);
// The age at which breeding bulls reach their mature weight (INPUT04.TXT) at or
// below their age at the start of their use, after the performance test (system 1).
[[noreturn]] void stop_mature_age_before_use(float agebbm, float agebbse);
// The heifers conceive in none of the three mating periods, so they have no calving day.
[[noreturn]] void stop_heifers_never_conceive(bool ps3, float crh1mp);
// An input equal to another one where the coefficient stage divides by their
// difference: the item name of file, its value v, the other item, and why they
// must differ (two ages of weighing, or a female calves' weight and the one before,
// the male calves' gain being taken in proportion to the female calves' gain).
enum class Alike { ages, female_weights };
[[noreturn]] void stop_inputs_alike(const char* file, const char* name, float v, const char* other_file,
                                    const char* other_name, Alike why);
// The profit of the base run is not a finite number.
[[noreturn]] void stop_profit_not_finite();

// The weaning age with what it follows from, for a message: "the weaning age,
// 222.08 days, from the weaning day (INPUT01.TXT, item 12: ...)\n  and the
// herd's mean calving day, day ...".
std::string weaning_age_text(const Record& r);

// Shares of one whole whose sum is not what it must be (sum_must: "at most 1"):
// the run stops with what the shares are, the values read with their file and
// items and their sum, and why (what the shares leave).
struct ShareOfWhole {
    const char* file;
    const char* name;
    float value;
};
[[noreturn]] void stop_shares_past_whole(const char* what, const char* sum_must,
                                         const std::vector<ShareOfWhole>& shares, float sum, const char* why);

// An input below another that it must pass (the later of two ages of weighing,
// the mature weight of the cows against their weight after the second calving):
// the run stops naming both items, their values and why.
[[noreturn]] void stop_input_below(const char* file, const char* name, float v, const char* other_file,
                                   const char* other_name, float other, const char* unit, const char* why);

// A requirement of a group below 0 that the model forms from a few inputs (who:
// "young bulls before the performance test"): the run stops naming it, the pass
// and the inputs it follows from ("INPUT06.TXT items 6, 8, 9 and 11 and INPUT03.TXT
// item 41").
[[noreturn]] void stop_group_requirement_below_zero(const Record& r, const char* quantity, float value, const char* who,
                                                   const std::string& inputs);

// A feed loss (a percentage of an item of file) of 100 per cent or more leaves no
// feed to eat: the run stops naming the item.
void refuse_whole_feed_loss(const char* file, const char* name, float loss);

} // namespace kaldu
