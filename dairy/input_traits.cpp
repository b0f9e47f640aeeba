// The end of the input stage: the trait choice (INPUT31.TXT), the beef
// system's trait choice (T.TXT) for cross-bred heifers that go to beef
// production system 3, the status of every trait and its components, the
// genetic standard deviations (INPUT32.TXT, INPUT33.TXT), and the beef
// system's values (FROM1_3.TXT), read and checked here for the gene-flow stage.
#include <cstdio>

#include "../common/deviations.h"
#include "../common/stop.h"
#include "../common/transfer.h"
#include "input.h"
#include "input_engine.h"
#include "messages.h"
#include "traits.h"

namespace kalmi {

namespace {

constexpr int last_trait = NT - 1;

bool fattening(const Record& r) { return r.paf[0] + r.paf[1] != 0; }

// FROM1_3.TXT read and checked: besides the reader's own checks, its cycles
// must fit the cross-bred dam classes of INPUT27.TXT (acdc); more would put
// the calvings onto the dairy sires and dams, or before the first column of
// the gene-flow row.
common::BeefValuesTransfer read_from1_3(Run& run)
{
    return common::read_beef_values(run.transfer, run.r.acdc, "age classes of cross-bred dams (acdc) in INPUT27.TXT");
}

} // namespace

// The fat, protein, losses and fertility choices are each the number of one
// trait of their pair, as KALDU takes its losses choice; any other number is
// refused as read, the fertility choices too where the beef system leaves
// them unused.
const Items input31 = {
    choice(V(flag[1]), traits::fat_content, traits::fat_yield),
    choice(V(flag[2]), traits::protein_content, traits::protein_yield),
    choice(V(flag[3]), traits::cow_losses, traits::productive_life),
    comment(),
    choice(V(flag[7]), traits::heifer_conception_rate, traits::heifer_conception_interval),
    choice(V(flag[8]), traits::cow_conception_rate, traits::calving_interval),
};

namespace {

// The status of every trait from the options, the trait choice and the beef
// system's statuses; the rules run in this order and a later one overrides an earlier one.
void trait_status(Record& r)
{
    using namespace traits;
    for (int t = 1; t < NT; ++t)
        if (partial_trait(t))
            r.to[t] = 0;
    if (r.cb == 0)
        for (int t : {calf_daily_gain_1, calf_daily_gain_2, calf_daily_gain_3, calf_weight_1, calf_weight_2,
                      calf_weight_3, rfi_extensive_fattening})
            r.to[t] = 1;
    if (!fattening(r))
        r.to[fattening_daily_gain] = 1;
    if (r.rfi_calf == 0)
        r.to[rfi_calves] = 1;
    if (r.rfi_h == 0 && r.to3[rfi_heifers] == 1)
        r.to[rfi_heifers] = 1;
    if ((r.rfi_fa == 0 || !fattening(r)) && r.to3[rfi_fattening] == 1)
        r.to[rfi_fattening] = 1;
    if (r.rfi_cow == 0 && r.to3[rfi_cows] == 1)
        r.to[rfi_cows] = 1;
    if (r.mast_inc == 0)
        r.to[mastitis] = 1;
    if (r.claw_inc == 0 || r.ewopt == 1)
        r.to[claw_disease] = 1;
    r.to[r.flag[1] == fat_content ? fat_yield : fat_content] = 1;
    r.to[r.flag[2] == protein_content ? protein_yield : protein_content] = 1;
    r.to[r.flag[3] == cow_losses ? productive_life : cow_losses] = 1;
    if (beef_system(r)) {
        r.to[r.flag[4] == calf_daily_gain_1 ? calf_weight_1 : calf_daily_gain_1] = 1;
        r.to[r.flag[5] == calf_daily_gain_2 ? calf_weight_2 : calf_daily_gain_2] = 1;
        r.to[r.flag[6] == calf_daily_gain_3 ? calf_weight_3 : calf_daily_gain_3] = 1;
    }
    if (r.cb == 0 || (r.cb == 1 && r.utifemcr != 3)) {
        r.to[r.flag[7] == heifer_conception_rate ? heifer_conception_interval : heifer_conception_rate] = 1;
        r.to[r.flag[8] == cow_conception_rate ? calving_interval : cow_conception_rate] = 1;
        for (int t : {calf_daily_gain_1, calf_daily_gain_2, calf_daily_gain_3, calf_weight_1, calf_weight_2,
                      calf_weight_3})
            r.to[t] = 1;
    }
    if (beef_system(r)) {
        r.to[heifer_conception_interval] = 1;
        r.to[heifer_conception_rate] = 2;
        r.to[calving_interval] = 1;
        r.to[cow_conception_rate] = 2;
        r.to[rfi_extensive_fattening] = r.to3[rfi_extensive_fattening];
    } else {
        r.to[rfi_extensive_fattening] = 1;
    }
    if (r.ewopt == 1 && r.gene_flow == 3 && r.utifemcr != 3)
        r.to[mature_cow_weight] = 1;
    if (r.ind_RCT == 0)
        r.to[milk_rct] = 1;
    if (r.ind_a30 == 0)
        r.to[milk_a30] = 1;
    if (r.ewopt == 1)
        for (int t = milk_yield; t <= milk_a30; ++t)
            r.to[t] = 1;
}

// The components that get economic weights: direct where the trait has a direct
// component, maternal where it has a maternal one and the gene flow reaches the dams.
void components(Record& r)
{
    bool dams = r.gene_flow <= 2 || (r.gene_flow == 3 && r.utifemcr == 3);
    for (int t = 1; t <= last_trait; ++t) {
        if (r.to[t] != 2)
            continue;
        if (r.tt[t] == 0 || r.tt[t] == 2)
            r.delta_d[t] = 1;
        if ((r.tt[t] == 1 || r.tt[t] == 2) && dams)
            r.delta_m[t] = 1;
    }
}

void read_deviations(Run& run, int nn, bool both)
{
    common::InFile f = open_section(run, nn);
    read_items(run, f, common::deviation_items(run.r, both));
    close_section(run, f);
}

} // namespace

void read_input31(Run& run)
{
    common::InFile f = open_section(run, 31);
    read_items(run, f, input31);
    close_section(run, f, "\n");
}

void read_t_txt(Run& run)
{
    Record& r = run.r;
    // FROM1_3.TXT is opened with it, so that both come from the same beef run; it is
    // read at the end of the stage.
    // A T.TXT not there before the opening was never written here; one that goes
    // while the pair is opened is another failure.
    const bool missing = transfer_missing(common::t_txt);
    const bool beef_values_missing = transfer_missing(common::from1_3_txt);
    try {
        common::open_transfer_pair(run.transfer);
    } catch (common::Stop& stop) {
        if (missing)
            explain_missing_t_txt(stop);
        throw;
    }
    if (!run.transfer.beef_values.fp && beef_values_missing)
        run.transfer.beef_values_failure += missing_transfer_line(common::from1_3_txt);
    // The reader takes only the choices and statuses the beef program writes.
    common::TraitChoiceTransfer t = common::read_trait_choice(run.transfer);
    r.flag[4] = t.gain1;
    r.flag[5] = t.gain2;
    r.flag[6] = t.gain3;
    r.flag[3] = t.losses;
    r.to3[traits::rfi_heifers] = t.rfi_heifers;
    r.to3[traits::rfi_fattening] = t.rfi_fattening;
    r.to3[traits::rfi_extensive_fattening] = t.rfi_pasture;
    r.to3[traits::rfi_cows] = t.rfi_cows;
    common::outputrw(run.lab, run.out);
    std::fprintf(run.out, "):  %d ", r.flag[4]);
    common::outputrw(run.lab, run.out);
    std::fprintf(run.out, "):  %d ", r.flag[5]);
    common::outputrw(run.lab, run.out);
    std::fprintf(run.out, "):  %d\n\n", r.flag[6]);
}

void skip_t_txt_labels(Run& run)
{
    for (int k = 0; k < 3; ++k)
        common::outputr(run.lab);
}

void set_trait_status(Run& run)
{
    trait_status(run.r);
    components(run.r);
}

void read_input32(Run& run)
{
    read_deviations(run, 32, true);
}

void read_input33(Run& run)
{
    read_deviations(run, 33, false);
}

// The beef system's values are used only after the last perturbation pass; a
// file that is missing, incomplete, from another system or with values the
// herd cannot take stops the run here, before the passes are spent. The file,
// opened with T.TXT, is read this once: the gene-flow stage takes the values kept here.
void check_from1_3(Run& run)
{
    Record& r = run.r;
    r.from1_3 = read_from1_3(run);
    r.from1_3_read = true;
}

} // namespace kalmi
