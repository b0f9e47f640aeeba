// Placeholder until the grid, gene-flow and trait files are read; removed when they are.
#include "input.h"
namespace kaldu {
void read_input16(Run&) {}
void read_input17(Run&) {}
void read_input18(Run&) {}
void read_input26(Run&) {}
void read_input34(Run&) {}
void read_input35(Run&) {}
void read_input36(Run&) {}
void final_input_checks(Run&) {}
void coefficients(Run&) {}
} // namespace kaldu
