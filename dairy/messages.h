// Validation stops: each prints its message on standard output and ends the run.
#pragma once

namespace kalmi {

// Checks of the options of PARAD.TXT.
[[noreturn]] void nonsense3();
[[noreturn]] void nonsense7();
[[noreturn]] void nonsense8();
[[noreturn]] void nonsense9();
[[noreturn]] void nonsense10();
[[noreturn]] void nonsense14();

// The daily table of a health file (INPUT30.TXT, INPUT38.TXT) does not number its days 1 to 400.
[[noreturn]] void nonsense_days(int nfile);

} // namespace kalmi
