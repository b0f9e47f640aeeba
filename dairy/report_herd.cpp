// Results report, first part: herd size and structure, reproduction, cow
// weights, animals per cow, calves and replacement, ages and weights of the
// young stock, heifers and fattened animals, and the class-mean scores of the
// carcass grids and of calving difficulty.
#include <array>
#include <cstdio>

#include "categories.h"
#include "report.h"
#include "traits.h"

namespace kalmi {

namespace {

// Sum of l1 of a category over both breed groups, in single precision.
float both(const Record& r, int k)
{
    return r.l1[k] + r.l1[r.CC + k];
}

// l1 of a category in each breed group (group 1 at CC + k).
std::array<float, 2> of_groups(const Record& r, int k)
{
    return {r.l1[k], r.l1[r.CC + k]};
}

// Label texts 6-10: number of the last pure-bred category; iterations of the herd model.
void herd_size(ReportRun& run)
{
    copy_texts(run, 2);
    std::fprintf(run.out, "\n %8d", run.r.CC);
    copy_texts(run, 3);
    std::fprintf(run.out, "\nNumber of iterations: %d", run.r.iter);
}

// Label texts 11-14: stationary share of every cow state, the always-empty ones included.
void cow_states(ReportRun& run)
{
    const Record& r = run.r;
    copy_texts(run, 4);
    for (int s = 1; s <= r.TT; ++s) {
        std::fprintf(run.out, s == 1 ? "\n  Category %d: " : "  Category %d: ", s + cat::last_young_stock);
        put(run.out, "%8.4f\n", r.l2[s]);
    }
}

// Label texts 15-16: calvings per cycle and their sum, kept in single precision as it runs.
void calvings(ReportRun& run)
{
    const Record& r = run.r;
    copy_texts(run, 2);
    float sum = 0.0f;
    for (int c = 1; c <= r.LL; ++c) {
        std::fprintf(run.out, c == 1 ? "\nReproductive cycle %2d: " : "Reproductive cycle %2d: ", c);
        put(run.out, "%8.4f\n", r.l3[c - 1]);
        sum = c == 1 ? static_cast<float>(r.l3[0]) : static_cast<float>(sum + r.l3[c - 1]);
    }
    put(run.out, "Sum: %8.4f\n", sum);
}

// One row per cycle 1 to LL-1, a line break before the first row and between rows.
template <class Value> void cycle_list(ReportRun& run, Value value)
{
    for (int c = 1; c <= run.r.LL - 1; ++c) {
        std::fprintf(run.out, "\n  Reproductive cycle %2d: ", c);
        put(run.out, "%8.3f", value(run.r, c - 1));
    }
}

// Cows pregnant per cow mated; a cycle without cows mated has no finite rate
// and shows a dash.
float conception(const Record& r, int i)
{
    return r.cp[i] / r.cmat[i];
}

// Label texts 17-28: conception, days to conception, calving interval, productive life, difficult calvings.
void reproduction(ReportRun& run)
{
    const Record& r = run.r;
    copy_texts(run, 3);
    put(run.out, "%8.3f", r.tconh);
    copy_texts(run, 1);
    cycle_list(run, conception);
    copy_texts(run, 1);
    put(run.out, "%8.3f", r.intconh);
    copy_texts(run, 1);
    cycle_list(run, [](const Record& q, int i) { return q.intconc[i]; });
    block(run, true,
          {{1, REPORT_VALUES("%8.2f", r.ciav)},
           {1, REPORT_VALUES("%8.2f", r.avelifecl)},
           {1, REPORT_VALUES("%8.2f", r.avelifecy)},
           {1, REPORT_VALUES("%8.4f", r.dysav[0])}});
    block(run, r.cb == 1, {{1, REPORT_VALUES("%8.4f", r.dysav[1])}, {1, REPORT_VALUES("%8.4f", r.dysavave)}});
}

// Label texts 29-36: cow weights in the first three cycles.
void cow_weights(ReportRun& run)
{
    block(run, true,
          {{4, REPORT_VALUES("\n  %7.1f %7.1f %7.1f", r.wcacal[0], r.wcacal[1], r.wcacal[2])},
           {1, REPORT_VALUES("\n  %7.1f %7.1f %7.1f", r.wcc[0], r.wcc[1], r.wcc[2])},
           {1, REPORT_VALUES("\n  %7.1f %7.1f %7.1f", r.wcd[0], r.wcd[1], r.wcd[2])},
           {1, REPORT_VALUES("\n  %7.1f %7.1f %7.1f", r.wccw[0], r.wccw[1], r.wccw[2])},
           {1, REPORT_VALUES("\n  %7.1f %7.1f %7.1f\n", r.wcdys[0], r.wcdys[1], r.wcdys[2])}});
}

// Label texts 37-42: animals per cow and cycle in the young-stock categories.
void animals(ReportRun& run)
{
    const Record& r = run.r;
    copy_texts(run, 6);
    for (int k = cat::first_young_stock; k <= cat::last_young_stock; ++k) {
        const char* lead = k == cat::first_young_stock ? "\n  Category %2d: " : "  Category %2d: ";
        if (r.cb == 1) {
            std::fprintf(run.out, lead, k);
            put(run.out, "%8.4f", r.l1[k]);
            put(run.out, " %8.4f", r.l1[r.CC + k]);
            put(run.out, " %8.4f\n", r.l1[r.CC + k] + r.l1[k]);
        } else if (r.cb == 0) {
            std::fprintf(run.out, lead, k);
            put(run.out, "%8.4f \n", r.l1[k]);
        }
    }
}

// Label texts 43-59: calves born, weaned, sold and fattened; replacement heifers.
void calves(ReportRun& run)
{
    const Record& r = run.r;
    copy_texts(run, 1);
    put(run.out, "%8.4f", 1.0f - r.avecalc);
    if (r.cb == 1) {
        put(run.out, " %8.4f", r.avecalc);
        put(run.out, " %8.4f", 1.0);
    }
    block(run, true,
          {{1, REPORT_TRIPLE(r.Nfcba)},
           {1, REPORT_TRIPLE(r.Nmcba)},
           {1, REPORT_TRIPLE(r.Nfc48a)},
           {1, REPORT_TRIPLE(r.Nmc48a)},
           {1, REPORT_TRIPLE(r.losfw)},
           {1, REPORT_TRIPLE(r.losmw)},
           {1, REPORT_TRIPLE(r.Nfcw)},
           {1, REPORT_TRIPLE(r.Nmcf)},
           {1,
            [](ReportRun& run) {
                group_triple(run, run.r.l1[cat::male_calves_sold], run.r.l1[run.r.CC + cat::male_calves_sold], "\n  ");
            }},
           {1, REPORT_TRIPLE(of_groups(r, cat::fattened_castrates_slaughtered))},
           {1, REPORT_TRIPLE(of_groups(r, cat::fattened_bulls_slaughtered))},
           {1,
            [](ReportRun& run) {
                group_triple(run, run.r.l1[cat::female_calves_sold], run.r.l1[run.r.CC + cat::female_calves_sold],
                             "\n  ");
            }},
           {1, REPORT_TRIPLE(of_groups(r, cat::fattened_heifers_slaughtered))},
           {1, REPORT_VALUES("%8.4f", r.Nfmat)},
           {1, REPORT_VALUES("%8.4f", r.Nfrer)},
           {1, REPORT_VALUES("%8.4f\n", r.Nfav)}});
}

// Label texts 60-79: calves dying before weaning and weaned; heifers and heifers sold.
void calves_and_heifers(ReportRun& run)
{
    const Record& r = run.r;
    block(run, true, {{4, REPORT_CB(r.agedcw)}, {1, REPORT_CB(r.wwf)}, {1, REPORT_CB(r.wwm)}, {1, REPORT_CB(r.wdcwf)}});
    block(run, true,
          {{4, REPORT_VALUES("%8.1f", r.agehmat1[0])},
           {1, REPORT_VALUES("%8.1f", r.ageh1cal[0])},
           {1, REPORT_VALUES("%8.1f", r.wh1cal)},
           {1, REPORT_VALUES("%8.1f", r.agedmh[0])},
           {1, REPORT_VALUES("%8.1f", r.whdmh)},
           {1, REPORT_VALUES("%8.1f", r.agehcmat1[0])},
           {1, REPORT_VALUES("%8.1f", r.whcmat)}});
    block(run, r.utifemp == 4, {{1, REPORT_VALUES("%8.1f", r.ww[cat::pregnant_heifers_sold])}});
    block(run, r.utifemp == 3, {{1, REPORT_VALUES("%8.1f", r.ww[cat::breeding_heifers_sold])}});
    block(run, r.cb == 1 && r.utifemcr == 3,
          {{1, [](ReportRun& run) { put(run.out, "%8.1f", run.r.ww[run.r.CC + cat::breeding_heifers_sold]); }}});
}

// Label texts 80-100: ages and weights of the fattened animals; weight of the male calves for breeding.
void fattened(ReportRun& run)
{
    const Record& r = run.r;
    const bool castrates5 = r.pcmf[0] + r.pcmf[1] > 1e-5;
    const bool castrates6 = r.pcmf[0] + r.pcmf[1] > 1e-6;
    block(run, r.paf[0] + r.paf[1] > 0, {{3, nullptr}});
    block(run, both(r, cat::fattened_heifers_slaughtered) > 1e-6, {{1, REPORT_CB(r.agesf)}});
    block(run, both(r, cat::fattened_bulls_slaughtered) > 1e-6, {{1, REPORT_CB(r.agesm)}});
    block(run, castrates5, {{1, REPORT_CB(r.agesc)}});
    block(run, both(r, cat::fattened_heifers_died) > 1e-6, {{1, REPORT_CB(r.agedwsf)}, {1, REPORT_CB(r.wdwsf)}});
    block(run, both(r, cat::fattened_bulls_died) > 1e-6, {{1, REPORT_CB(r.agedwsm)}, {1, REPORT_CB(r.wdwsm)}});
    block(run, castrates6, {{1, REPORT_CB(r.agedwsc)}, {1, REPORT_CB(r.wdwsc)}});
    block(run, both(r, cat::fattened_heifers_culled) > 1e-6, {{1, REPORT_CB(r.agecwsf)}, {1, REPORT_CB(r.wcwsf)}});
    block(run, both(r, cat::fattened_bulls_culled) > 1e-6, {{1, REPORT_CB(r.agecwsm)}, {1, REPORT_CB(r.wcwsm)}});
    block(run, castrates6, {{1, REPORT_CB(r.agecwsc)}, {1, REPORT_CB(r.wcwsc)}});
    block(run, r.l1[cat::male_calves_breeding] > 1e-6, {{3, REPORT_VALUES("%8.1f", r.ww[cat::male_calves_breeding])}});
}

// Label texts 101-112: class-mean scores of the carcass grids and of calving
// difficulty, kept in double precision and written as single-precision cells.
// The block of a trait sets the score of its breed group; a group whose block
// did not run has no score and shows a dash.
std::array<float, 2> score_cells(const Record& r, const double* x, int trait)
{
    std::array<float, 2> v;
    for (int g = 0; g < 2; ++g)
        v[g] = evaluated(r, trait, g) ? static_cast<float>(x[g]) : static_cast<float>(absent());
    return v;
}

void scores(ReportRun& run)
{
    const Record& r = run.r;
    const bool bulls = both(r, cat::fattened_bulls_slaughtered) > 1e-6,
               castrates = both(r, cat::fattened_castrates_slaughtered) > 1e-6;
    copy_texts(run, 2);
    block(run, bulls, {{1, REPORT_CB(score_cells(r, r.Pcfcmcb, traits::bull_column_score))}});
    block(run, true, {{1, REPORT_CB(score_cells(r, r.Pcfcmcc, traits::cow_column_score))}});
    block(run, castrates, {{1, REPORT_CB(score_cells(r, r.Pcfcmcca, traits::castrate_column_score))}});
    block(run, true, {{1, REPORT_CB(score_cells(r, r.Pcfcmch, traits::heifer_column_score))}});
    block(run, bulls, {{1, REPORT_CB(score_cells(r, r.Pcflmcb, traits::bull_row_score))}});
    block(run, true, {{1, REPORT_CB(score_cells(r, r.Pcflmcc, traits::cow_row_score))}});
    block(run, castrates, {{1, REPORT_CB(score_cells(r, r.Pcflmcca, traits::castrate_row_score))}});
    block(run, true,
          {{1, REPORT_CB(score_cells(r, r.Pcflmch, traits::heifer_row_score))},
           {1, REPORT_CB(score_cells(r, r.dysfflmc, traits::calving_difficulty_female))},
           {1, REPORT_CB(score_cells(r, r.dysmmlmc, traits::calving_difficulty_male))}});
}

} // namespace

void report_herd(ReportRun run)
{
    herd_size(run);
    cow_states(run);
    calvings(run);
    reproduction(run);
    cow_weights(run);
    animals(run);
    calves(run);
    calves_and_heifers(run);
    fattened(run);
    scores(run);
}

} // namespace kalmi
