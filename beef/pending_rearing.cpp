// Placeholder until the rearing, fattening and purchase files are read; removed when they are.
#include "input.h"
namespace kaldu {
void read_input13(Run&) {}
void read_input08(Run&) {}
void read_input09(Run&) {}
void read_input10(Run&) {}
void read_input05(Run&) {}
void read_input04(Run&) {}
void read_input14(Run&) {}
void read_input19(Run&) {}
void read_input20(Run&) {}
} // namespace kaldu
