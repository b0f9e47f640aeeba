// Validation stops: each prints its message on standard output and ends the run.
#pragma once

namespace kaldu {

[[noreturn]] void nonsense1();
[[noreturn]] void nonsense2();
[[noreturn]] void nonsense3();
[[noreturn]] void nonsense4();
[[noreturn]] void nonsense4a();
[[noreturn]] void nonsense5();
[[noreturn]] void nonsense6();
[[noreturn]] void nonsense7();
[[noreturn]] void nonsense8();
[[noreturn]] void nonsense9();
[[noreturn]] void nonsense10();
[[noreturn]] void nonsense11();

} // namespace kaldu
