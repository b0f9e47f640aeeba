// Frame of the results report, and which marginal values the machine computed.
#include "report.h"

#include <cstdio>

#include "perturbation.h"
#include "traits.h"

namespace kalmi {

bool evaluated(const Record& r, int t, int col)
{
    namespace tr = traits;
    if (col == 2) {
        const bool beef_trait = (t >= tr::calving_difficulty && t <= tr::productive_life) || t == tr::rfi_heifers ||
                                t == tr::rfi_fattening || t == tr::rfi_cows || t == tr::rfi_extensive_fattening;
        return beef_trait && r.Ncal[1] > 1e-6 && r.utifemcr == 3;
    }
    const int g = col;
    if (g != 0 && g != 1)
        return false;
    switch (t) {
    // Sums of other traits: computed where one of their parts is.
    case tr::calving_difficulty:
        return evaluated(r, tr::calving_difficulty_female, g) || evaluated(r, tr::calving_difficulty_male, g);
    case tr::carcass_row_score:
        return evaluated(r, tr::cow_row_score, g) || evaluated(r, tr::bull_row_score, g) ||
               evaluated(r, tr::heifer_row_score, g) || evaluated(r, tr::castrate_row_score, g);
    case tr::carcass_column_score:
        return evaluated(r, tr::cow_column_score, g) || evaluated(r, tr::bull_column_score, g) ||
               evaluated(r, tr::heifer_column_score, g) || evaluated(r, tr::castrate_column_score, g);
    // Traits measured in the passes of another trait.
    case tr::productive_life:
        return block_runs(r, tr::cow_losses, g);
    case tr::fat_yield:
        return block_runs(r, tr::fat_content, g);
    case tr::protein_yield:
        return block_runs(r, tr::protein_content, g);
    case tr::heifer_conception_interval:
        return block_runs(r, tr::heifer_conception_rate, g);
    case tr::calving_interval:
        return block_runs(r, tr::cow_conception_rate, g);
    default: // the calf gains and weights and extensive fattening have blocks in no group
        return block_runs(r, t, g);
    }
}

void results_report(Run& run)
{
    std::printf("Writing results to output file\n");
    ReportRun report = report_run(run);
    report_herd(report);
    report_feeding(report);
    report_economics(report);
    common::close_report(run.lab, run.out, run.outname);
}

} // namespace kalmi
