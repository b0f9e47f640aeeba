// The input stage: every parameter file in its fixed order, each read only
// when its condition holds at that moment, then the final input checks.
#include "input.h"

namespace kaldu {

namespace {

struct Step {
    bool (*when)(const Record&); // null: always read
    void (*read)(Run&);
};

// The conditions are evaluated just before each step, so a fattening
// option repaired after INPUT03.TXT holds for every later file.
const Step steps[] = {
    {nullptr, read_input01},
    {nullptr, read_input02},
    {nullptr, read_input03},
    {nullptr, read_input06},
    {[](const Record& r) { return r.prodsys == 1 || r.prodsys == 2; }, read_input13},
    {nullptr, read_input08},
    {[](const Record& r) { return r.feedlot == 2; }, read_input09},
    {[](const Record& r) { return r.feedlot == 1; }, read_input10},
    {[](const Record& r) { return r.prodsys == 1; }, read_input05},
    {nullptr, read_input04},
    {[](const Record& r) { return r.prodsys == 3; }, read_input14},
    {[](const Record& r) { return r.lactcur == 2; }, read_input19},
    {[](const Record& r) { return r.lactcur == 1; }, read_input20},
    {nullptr, read_input16},
    {[](const Record& r) { return r.feedlot == 0 || r.feedlot == 1; }, read_input17},
    {[](const Record& r) { return r.feedlot == 2; }, read_input18},
    {nullptr, read_input26},
    {nullptr, read_input34},
    {[](const Record& r) { return r.gstd == 2; }, read_input35},
    {[](const Record& r) { return r.gstd == 3; }, read_input36},
    {nullptr, final_input_checks},
};

} // namespace

void input_stage(Run& run)
{
    for (const Step& s : steps)
        if (!s.when || s.when(run.r))
            s.read(run);
}

} // namespace kaldu
