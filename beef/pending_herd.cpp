// Placeholder until the files of the herd are read; removed when they are.
#include "input.h"
namespace kaldu {
void input_stage(Run&) {}
void read_input01(Run&) {}
void read_input02(Run&) {}
void read_input03(Run&) {}
void read_input06(Run&) {}
} // namespace kaldu
