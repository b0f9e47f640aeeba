// Results report, first part: herd structure, reproduction, cow weights,
// animals per cow, calf growth, replacement heifers, fattening and the
// performance test of young bulls.
#include <cstdio>

#include "../common/days.h"
#include "calendar.h"
#include "categories.h"
#include "report.h"

namespace kaldu {

namespace {

bool has(const Record& r, int k)
{
    return r.l1[k] > 1e-6;
}

// Label texts 3-7: iterations of the herd model.
void iterations(ReportRun& run)
{
    copy_texts(run, 5);
    std::fprintf(run.out, "\nNumber of iterations: %d", run.r.iter);
}

// Label texts 8-11: stationary share of every cow state.
void cow_states(ReportRun& run)
{
    const Record& r = run.r;
    copy_texts(run, 4);
    for (int s = 1; s <= r.TT; ++s) {
        std::fprintf(run.out, s == 1 ? "\n  Category %3d: " : "  Category %3d: ", s + cat::last_young_stock);
        put(run.out, "%8.4f\n", r.l2[s]);
    }
}

// Label texts 12-15: cows per reproductive cycle, with their sum in single precision, and productive life.
void cycles(ReportRun& run)
{
    const Record& r = run.r;
    copy_texts(run, 2);
    float sum = 0.0f;
    for (int c = 1; c <= r.LL; ++c) {
        std::fprintf(run.out, c == 1 ? "\nReproductive cycle %2d: " : "Reproductive cycle %2d: ", c);
        put(run.out, "%8.4f\n", r.l4[c - 1]);
        sum = c == 1 ? static_cast<float>(r.l4[0]) : static_cast<float>(sum + r.l4[c - 1]);
    }
    put(run.out, "Sum: %8.4f\n", sum);
    copy_texts(run, 1);
    put(run.out, "%8.2f", r.avelifecy);
    copy_texts(run, 1);
    put(run.out, "%8.2f\n", r.avelifecc);
}

// Label texts 16-23: conception, mean calving and mating days, calving interval, difficult calvings.
void reproduction(ReportRun& run)
{
    const Record& r = run.r;
    copy_texts(run, 3);
    put(run.out, "%8.2f\n", r.crh1mp);
    copy_texts(run, 1);
    for (int c = 1; c <= r.LL - 1; ++c) {
        std::fprintf(run.out, c == 1 ? "\n  Reproductive cycle %2d: " : "  Reproductive cycle %2d: ", c);
        put(run.out, "%8.4f\n", r.crcmp[c - 1]);
    }
    copy_texts(run, 1);
    // A moved calendar's days are shown as dates of the calendar as read.
    const auto as_read = [&r](int n) { return r.calmove == 0 ? n : moved_day(n, -r.calmove); };
    int day = as_read(rounded(r.davcal));
    common::dfdsjf(run.out, day);
    std::fprintf(run.out, " (days from January 1st: %d))", day);
    copy_texts(run, 1);
    day = as_read(rounded(r.davmat));
    common::dfdsjf(run.out, day);
    std::fprintf(run.out, " (days from January 1st: %d)", day);
    copy_texts(run, 1);
    std::fprintf(run.out, "%d", rounded(r.intcmc));
    copy_texts(run, 1);
    put(run.out, "%7.4f\n", r.dysav);
}

// Label texts 24-30: cow weights after calving, when culled, lost and culled open; cycles 1 to 3.
void cow_weights(ReportRun& run)
{
    block(run, true,
          {{4, REPORT_VALUES("\n  %7.1f %7.1f %7.1f", r.wcacal[0], r.wcacal[1], r.wcacal[2])},
           {1, REPORT_VALUES("\n  %7.1f %7.1f %7.1f", r.wcc[0], r.wcc[1], r.wcc[2])},
           {1, REPORT_VALUES("\n  %7.1f %7.1f %7.1f", r.wcd[0], r.wcd[1], r.wcd[2])},
           {1, REPORT_VALUES("\n  %7.1f %7.1f %7.1f\n", r.wccw[0], r.wccw[1], r.wccw[2])}});
}

// Label texts 31-55: animals per cow in categories 1 to 24, then the numbers of calves and heifers.
void calf_numbers(ReportRun& run)
{
    block(run, true,
          {{1, REPORT_VALUES("%6.3f", r.Ncal)},
           {1, REPORT_VALUES("%6.3f", r.suml1)},
           {1, REPORT_VALUES("%6.3f", r.Nfcba)},
           {1, REPORT_VALUES("%6.3f", r.Nmcba)},
           {1, REPORT_VALUES("%6.3f", r.Nfc48a)},
           {1, REPORT_VALUES("%6.3f", r.Nmc48a)},
           {1, REPORT_VALUES("%6.3f", r.losfw)},
           {1, REPORT_VALUES("%6.3f", r.losmw)},
           {1, REPORT_VALUES("%6.3f", r.Nfcw)},
           {1, REPORT_VALUES("%6.3f", r.Nmcw)},
           {1, REPORT_VALUES("%6.3f", r.Nmcf)},
           {1, REPORT_VALUES("%6.3f", r.Nmcfc)},
           {1, REPORT_VALUES("%6.3f", r.Nmcfb)},
           {1, REPORT_VALUES("%6.3f", r.Nfmat)},
           {1, REPORT_VALUES("%6.3f", r.Nfrp)},
           // surplus female calves; in production system 3 every weaned female calf is surplus
           {1, REPORT_VALUES("%6.3f", r.prodsys == 3 ? r.Nfcw : r.Nfav)},
           {1, REPORT_VALUES("%6.3f", r.l1[cat::female_calves_sold])},
           {1, REPORT_VALUES("%6.3f", r.Nffa)}});
    block(run, run.r.prodsys != 3,
          {{1, REPORT_VALUES("%6.3f", r.l1[cat::breeding_heifers_sold])},
           {1, REPORT_VALUES("%6.3f", r.l1[cat::pregnant_heifers_sold])}});
}

void animals(ReportRun& run)
{
    const Record& r = run.r;
    copy_texts(run, 5);
    for (int k = cat::first_young_stock; k <= cat::last_young_stock; ++k) {
        std::fprintf(run.out, k == cat::first_young_stock ? "\n  Category %2d: " : "  Category %2d: ", k);
        put(run.out, "%8.4f\n", r.l1[k]);
    }
    calf_numbers(run);
}

// Label texts 56-70: daily gains of the calves in the three growth segments, weaning, calves lost.
void calf_growth(ReportRun& run)
{
    block(run, true,
          {{4, REPORT_VALUES("%7.3f", r.adgcon1f)},
           {1, REPORT_VALUES("%7.3f", r.adgcon1m)},
           {1, REPORT_VALUES("%7.3f", r.adgcon2f)},
           {1, REPORT_VALUES("%7.3f", r.adgcon2m)},
           {1, REPORT_VALUES("%7.3f", r.adgcon3f)},
           {1, REPORT_VALUES("%7.3f", r.adgcon3m)},
           {1, REPORT_VALUES("%6.0f", r.agew)},
           {1, REPORT_VALUES("%6.0f", r.agedcw)},
           {1, REPORT_VALUES("%6.1f", r.wwf)},
           {1, REPORT_VALUES("%6.1f", r.wwm)},
           {1, REPORT_VALUES("%6.1f", r.wdcwf)},
           {1, REPORT_VALUES("%6.1f", r.wdcwm)}});
}

// Label texts 71-89: replacement heifers, written when heifers calve for the first time in the herd.
void heifers(ReportRun& run)
{
    block(run, has(run.r, cat::heifers_first_calving),
          {{4, REPORT_VALUES("%7.3f", r.phmat1)},
           {1, REPORT_VALUES("%7.3f", r.phmat2)},
           {1, REPORT_VALUES("%7.3f", r.crhmp)},
           {1, REPORT_VALUES("\n  %7.3f %7.3f %7.3f", r.php1, r.php2, r.php3)},
           {1, REPORT_VALUES("\n  %7.0f %7.0f %7.0f", r.agehmat1, r.agehmat2, r.agehmat3)},
           {1, REPORT_VALUES("\n  %7.1f %7.1f %7.1f", r.whmat1, r.whmat2, r.whmat3)},
           {1, REPORT_VALUES("\n  %7.0f %7.0f %7.0f", r.ageh1cal, r.ageh2cal, r.ageh3cal)},
           {1, REPORT_VALUES("\n  %7.1f %7.1f %7.1f", r.wh1cal, r.wh2cal, r.wh3cal)},
           {1, REPORT_VALUES("%7.0f", r.agehmat)},
           {1, REPORT_VALUES("%7.1f", r.whmat)},
           {1, REPORT_VALUES("%7.0f", r.agecal)},
           {1, REPORT_VALUES("%7.1f", r.whcal)},
           {1, REPORT_VALUES("%7.0f", r.agehcmat)},
           {1, REPORT_VALUES("%7.1f", r.whcmat)},
           {1, REPORT_VALUES("%7.0f", r.agedmh)},
           {1, REPORT_VALUES("%7.1f", r.whdmh)}});
}

// Label texts 90-91: weights of the open and the pregnant breeding heifers sold.
void sold_heifers(ReportRun& run)
{
    block(run, has(run.r, cat::breeding_heifers_sold), {{1, REPORT_VALUES("%7.1f", r.wnphse)}});
    block(run, has(run.r, cat::pregnant_heifers_sold), {{1, REPORT_VALUES("%7.1f", r.wphse)}});
}

// Label texts 92-109: ages and weights in fattening; its tests compare with 0.
void fattening(ReportRun& run)
{
    const Record& r = run.r;
    const bool heifers = r.l1[cat::fattened_heifers_slaughtered] > 0,
               bulls = r.l1[cat::fattened_bulls_slaughtered] > 0,
               castrates = r.l1[cat::fattened_castrates_slaughtered] > 0;
    block(run, heifers || bulls || castrates, {{3, nullptr}});
    block(run, heifers, {{1, REPORT_VALUES("%7.0f", r.agesf)}});
    block(run, bulls, {{1, REPORT_VALUES("%7.0f", r.agesm)}});
    block(run, castrates, {{1, REPORT_VALUES("%7.0f", r.agesc)}});
    block(run, heifers, {{1, REPORT_VALUES("%7.0f", r.agedwsf)}, {1, REPORT_VALUES("%7.1f", r.wdwsf)}});
    block(run, bulls, {{1, REPORT_VALUES("%7.0f", r.agedwsm)}, {1, REPORT_VALUES("%7.1f", r.wdwsm)}});
    block(run, castrates, {{1, REPORT_VALUES("%7.0f", r.agedwsc)}, {1, REPORT_VALUES("%7.1f", r.wdwsc)}});
    block(run, heifers, {{1, REPORT_VALUES("%7.0f", r.agecwsf)}, {1, REPORT_VALUES("%7.1f", r.wcwsf)}});
    block(run, bulls, {{1, REPORT_VALUES("%7.0f", r.agecwsm)}, {1, REPORT_VALUES("%7.1f", r.wcwsm)}});
    block(run, castrates, {{1, REPORT_VALUES("%7.0f", r.agecwsc)}, {1, REPORT_VALUES("%7.1f", r.wcwsc)}});
}

// Label texts 110-119: performance test of young bulls, production system 1 only.
void performance_test(ReportRun& run)
{
    block(run, run.r.prodsys == 1,
          {{4, REPORT_VALUES("%7.0f", r.agebbst)}, {1, REPORT_VALUES("%7.1f", r.wbbst)},
           {1, REPORT_VALUES("%7.0f", r.agebbt)},  {1, REPORT_VALUES("%7.1f", r.wbbt)},
           {1, REPORT_VALUES("%7.0f", r.agebbse)}, {1, REPORT_VALUES("%7.1f", r.wbbse)},
           {1, REPORT_VALUES("%7.3f", r.adgtm)}});
}

} // namespace

void report_herd(ReportRun run)
{
    iterations(run);
    cow_states(run);
    cycles(run);
    reproduction(run);
    cow_weights(run);
    animals(run);
    calf_growth(run);
    heifers(run);
    sold_heifers(run);
    fattening(run);
    performance_test(run);
}

} // namespace kaldu
