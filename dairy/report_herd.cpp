// Results report, first part: herd size and structure, reproduction, cow
// weights, animals per cow, calves and replacement, ages and weights of the
// young stock, heifers and fattened animals, and the class-mean scores of the
// carcass grids and of calving difficulty.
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
          {{1, ONE("%8.2f", ciav)}, {1, ONE("%8.2f", avelifecl)}, {1, ONE("%8.2f", avelifecy)},
           {1, ONE("%8.4f", dysav[0])}});
    block(run, r.cb == 1, {{1, ONE("%8.4f", dysav[1])}, {1, ONE("%8.4f", dysavave)}});
}

// Label texts 29-36: cow weights in the first three cycles.
#define CYCLES3(x, fmt)                                                                                      \
    [](ReportRun& run) {                                                                                           \
        put(run.out, "\n  %7.1f", run.r.x[0]);                                                               \
        put(run.out, " %7.1f", run.r.x[1]);                                                                  \
        put(run.out, fmt, run.r.x[2]);                                                                       \
    }

void cow_weights(ReportRun& run)
{
    block(run, true,
          {{4, CYCLES3(wcacal, " %7.1f")},
           {1, CYCLES3(wcc, " %7.1f")},
           {1, CYCLES3(wcd, " %7.1f")},
           {1, CYCLES3(wccw, " %7.1f")},
           {1, CYCLES3(wcdys, " %7.1f\n")}});
}

#undef CYCLES3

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
          {{1, TRIPLE(Nfcba)},
           {1, TRIPLE(Nmcba)},
           {1, TRIPLE(Nfc48a)},
           {1, TRIPLE(Nmc48a)},
           {1, TRIPLE(losfw)},
           {1, TRIPLE(losmw)},
           {1, TRIPLE(Nfcw)},
           {1, TRIPLE(Nmcf)},
           {1,
            [](ReportRun& run) {
                triple(run, run.r.l1[cat::male_calves_sold], run.r.l1[run.r.CC + cat::male_calves_sold], "\n  ");
            }},
           {1, TRIPLE_CAT(cat::fattened_castrates_slaughtered)},
           {1, TRIPLE_CAT(cat::fattened_bulls_slaughtered)},
           {1,
            [](ReportRun& run) {
                triple(run, run.r.l1[cat::female_calves_sold], run.r.l1[run.r.CC + cat::female_calves_sold], "\n  ");
            }},
           {1, TRIPLE_CAT(cat::fattened_heifers_slaughtered)},
           {1, ONE("%8.4f", Nfmat)},
           {1, ONE("%8.4f", Nfrer)},
           {1, ONE("%8.4f\n", Nfav)}});
}

// Label texts 60-79: calves dying before weaning and weaned; heifers and heifers sold.
void calves_and_heifers(ReportRun& run)
{
    const Record& r = run.r;
    block(run, true, {{4, CB(agedcw)}, {1, CB(wwf)}, {1, CB(wwm)}, {1, CB(wdcwf)}});
    block(run, true,
          {{4, ONE("%8.1f", agehmat1[0])},
           {1, ONE("%8.1f", ageh1cal[0])},
           {1, ONE("%8.1f", wh1cal)},
           {1, ONE("%8.1f", agedmh[0])},
           {1, ONE("%8.1f", whdmh)},
           {1, ONE("%8.1f", agehcmat1[0])},
           {1, ONE("%8.1f", whcmat)}});
    block(run, r.utifemp == 4, {{1, ONE("%8.1f", ww[cat::pregnant_heifers_sold])}});
    block(run, r.utifemp == 3, {{1, ONE("%8.1f", ww[cat::breeding_heifers_sold])}});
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
    block(run, both(r, cat::fattened_heifers_slaughtered) > 1e-6, {{1, CB(agesf)}});
    block(run, both(r, cat::fattened_bulls_slaughtered) > 1e-6, {{1, CB(agesm)}});
    block(run, castrates5, {{1, CB(agesc)}});
    block(run, both(r, cat::fattened_heifers_died) > 1e-6, {{1, CB(agedwsf)}, {1, CB(wdwsf)}});
    block(run, both(r, cat::fattened_bulls_died) > 1e-6, {{1, CB(agedwsm)}, {1, CB(wdwsm)}});
    block(run, castrates6, {{1, CB(agedwsc)}, {1, CB(wdwsc)}});
    block(run, both(r, cat::fattened_heifers_culled) > 1e-6, {{1, CB(agecwsf)}, {1, CB(wcwsf)}});
    block(run, both(r, cat::fattened_bulls_culled) > 1e-6, {{1, CB(agecwsm)}, {1, CB(wcwsm)}});
    block(run, castrates6, {{1, CB(agecwsc)}, {1, CB(wcwsc)}});
    block(run, r.l1[cat::male_calves_breeding] > 1e-6, {{3, ONE("%8.1f", ww[cat::male_calves_breeding])}});
}

// Label texts 101-112: class-mean scores of the carcass grids and of calving
// difficulty, kept in double precision and written as single-precision cells.
// The block of a trait sets the score of its breed group; a group whose block
// did not run has no score and shows a dash.
float score(const Record& r, const double* x, int trait, int g)
{
    return evaluated(r, trait, g) ? static_cast<float>(x[g]) : static_cast<float>(absent());
}

#define SCORE(x, trait)                                                                                              \
    [](ReportRun& run) {                                                                                                   \
        const Record& q = run.r;                                                                                     \
        printcb(q.cb, run.out, score(q, q.x, trait, 0), score(q, q.x, trait, 1));                                    \
    }

void scores(ReportRun& run)
{
    const Record& r = run.r;
    const bool bulls = both(r, cat::fattened_bulls_slaughtered) > 1e-6,
               castrates = both(r, cat::fattened_castrates_slaughtered) > 1e-6;
    copy_texts(run, 2);
    block(run, bulls, {{1, SCORE(Pcfcmcb, traits::bull_column_score)}});
    block(run, true, {{1, SCORE(Pcfcmcc, traits::cow_column_score)}});
    block(run, castrates, {{1, SCORE(Pcfcmcca, traits::castrate_column_score)}});
    block(run, true, {{1, SCORE(Pcfcmch, traits::heifer_column_score)}});
    block(run, bulls, {{1, SCORE(Pcflmcb, traits::bull_row_score)}});
    block(run, true, {{1, SCORE(Pcflmcc, traits::cow_row_score)}});
    block(run, castrates, {{1, SCORE(Pcflmcca, traits::castrate_row_score)}});
    block(run, true,
          {{1, SCORE(Pcflmch, traits::heifer_row_score)},
           {1, SCORE(dysfflmc, traits::calving_difficulty_female)},
           {1, SCORE(dysmmlmc, traits::calving_difficulty_male)}});
}

#undef SCORE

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
