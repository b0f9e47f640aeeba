// The input stage: every parameter file in its fixed order, each read only
// when its condition holds at that moment, then the check of the beef
// system's values.
#include "categories.h"
#include "input.h"

namespace kalmi {

namespace {

bool other_system(const Record& r) { return !beef_system(r); }

// The male calves kept for breeding stay beyond weaning.
bool breeding_calves_kept(const Record& r) { return r.age[cat::male_calves_breeding] > r.agew[0]; }

// Cross-bred heifers that go to the beef system are priced with the
// cross-bred heifer grid when they are culled before mating, so the file is
// read for them too, even when no cross-bred animal is fattened.
bool cross_grids_needed(const Record& r) { return r.cb == 1 && (r.paf[1] == 1 || r.utifemcr == 3); }

bool mastitis(const Record& r) { return r.mast_inc == 1; }
bool claw_disorders(const Record& r) { return r.claw_inc == 1; }
bool gstd_2(const Record& r) { return r.gstd == 2; }
// One deviation per trait does not go with the beef system (the options stop the run before).
bool gstd_3(const Record& r) { return r.gstd == 3 && (r.cb == 0 || r.utifemcr != 3); }

const InputStep steps[] = {
    {nullptr, read_input15},
    {nullptr, read_input11},
    {nullptr, read_input23},
    {nullptr, read_input22},
    {nullptr, read_input21},
    {breeding_calves_kept, read_input12},
    {nullptr, read_input07},
    {nullptr, read_input24},
    {cross_grids_needed, read_input25},
    {nullptr, read_input27},
    {nullptr, read_input28},
    {mastitis, read_input29},
    {mastitis, read_input30},
    {claw_disorders, read_input37},
    {claw_disorders, read_input38},
    {nullptr, read_input31},
    {beef_system, read_t_txt},
    {other_system, skip_t_txt_labels},
    {nullptr, set_trait_status},
    {gstd_2, read_input32},
    {gstd_3, read_input33},
    {beef_system, check_from1_3},
};

} // namespace

std::span<const InputStep> input_steps() { return steps; }

void input_stage(Run& run) { common::run_input_steps(run, input_steps()); }

} // namespace kalmi
