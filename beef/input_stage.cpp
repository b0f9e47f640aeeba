// The input stage: every parameter file in its fixed order, each read only
// when its condition holds at that moment, then the final input checks.
#include "input.h"

namespace kaldu {

namespace {

bool systems_1_2(const Record& r) { return r.prodsys == 1 || r.prodsys == 2; }
bool system_1(const Record& r) { return r.prodsys == 1; }
bool system_3(const Record& r) { return r.prodsys == 3; }
bool feedlot_0_1(const Record& r) { return r.feedlot == 0 || r.feedlot == 1; }
bool feedlot_1(const Record& r) { return r.feedlot == 1; }
bool feedlot_2(const Record& r) { return r.feedlot == 2; }
bool lactcur_1(const Record& r) { return r.lactcur == 1; }
bool lactcur_2(const Record& r) { return r.lactcur == 2; }
bool gstd_2(const Record& r) { return r.gstd == 2; }
bool gstd_3(const Record& r) { return r.gstd == 3; }

// A fattening option repaired after INPUT03.TXT holds for every later file.
const InputStep steps[] = {
    {nullptr, read_input01},
    {nullptr, read_input02},
    {nullptr, read_input03},
    {nullptr, read_input06},
    {systems_1_2, read_input13},
    {nullptr, read_input08},
    {feedlot_2, read_input09},
    {feedlot_1, read_input10},
    {system_1, read_input05},
    {nullptr, read_input04},
    {system_3, read_input14},
    {lactcur_2, read_input19},
    {lactcur_1, read_input20},
    {nullptr, read_input16},
    {feedlot_0_1, read_input17},
    {feedlot_2, read_input18},
    {nullptr, read_input26},
    {nullptr, read_input34},
    {gstd_2, read_input35},
    {gstd_3, read_input36},
    {nullptr, final_input_checks},
};

} // namespace

std::span<const InputStep> input_steps() { return steps; }

void input_stage(Run& run) { common::run_input_steps(run, input_steps()); }

} // namespace kaldu
