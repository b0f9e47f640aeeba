// Validation stops: each prints its message on standard output and ends the run.
#pragma once

namespace kaldu {

// The lactation curve formed from the milk yield has no valid parameters (INPUT20.TXT).
[[noreturn]] void nonsense1();
// A purchased replacement female is pregnant longer than a pregnancy lasts (INPUT13.TXT, INPUT03.TXT).
[[noreturn]] void nonsense2();
// Male calves sold and sent to the bull test sum above 1 (INPUT03.TXT).
[[noreturn]] void nonsense3();
// The uses of the surplus female calves do not sum to 1 (INPUT03.TXT, INPUT13.TXT).
[[noreturn]] void nonsense4();
// The same, in the production systems without sales of heifers (INPUT03.TXT).
[[noreturn]] void nonsense4a();
// The herd's animals do not balance (vector l1).
[[noreturn]] void nonsense5();
// A purchased female would gain more than 1 kg a day to her calving weight (INPUT14.TXT).
[[noreturn]] void nonsense6();
// The cow weight after the second calving is above the mature weight (INPUT03.TXT).
[[noreturn]] void nonsense7();
// The number of reproductive cycles is out of range (PARA.TXT).
[[noreturn]] void nonsense8();
// Without fattening of males, the male calves sold and tested do not sum to 1 (INPUT03.TXT).
[[noreturn]] void nonsense9();
// Without fattening of males in production systems 2 and 3, not all male calves are sold (INPUT03.TXT).
[[noreturn]] void nonsense10();
// A calving date falls in the pasture season (INPUT01.TXT).
[[noreturn]] void nonsense11();
// A purchased replacement female (category 20) has no days in the herd before her
// first calving: pregnant at purchase for the whole pregnancy, or bought at or after
// the age at first calving (INPUT14.TXT in production system 3, else INPUT13.TXT).
[[noreturn]] void stop_no_days_to_calving(bool pregnant, bool ps3);
// A bought-in breeding bull reaches its mature weight at or before the start of its
// use, so its gain up to maturity has no days (INPUT04.TXT).
[[noreturn]] void stop_bull_matures_before_use();
// Negative days of pregnancy at purchase (INPUT14.TXT in production system 3, else INPUT13.TXT).
[[noreturn]] void stop_negative_dprfrep(bool ps3, float dprfrep);
// The heifers conceive in none of the three mating periods, so they have no calving day.
[[noreturn]] void stop_heifers_never_conceive(bool ps3, float crh1mp);
// An input equal to another one where the coefficient stage divides by their
// difference: the item name of file, its value v, the other item, and why.
[[noreturn]] void stop_inputs_alike(const char* file, const char* name, float v, const char* other_file,
                                    const char* other_name, const char* why);
// The profit of the base run is not a finite number.
[[noreturn]] void stop_profit_not_finite();

} // namespace kaldu
