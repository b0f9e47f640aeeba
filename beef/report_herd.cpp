// Results report, first part: herd structure, reproduction, cow weights,
// animals per cow, calf growth, replacement heifers, fattening and the
// performance test of young bulls.
#include <cstdio>

#include "../common/textio.h"
#include "categories.h"
#include "report.h"

namespace kaldu {

namespace {

#define VALUES REPORT_VALUES

bool has(const Record& r, int k)
{
    return r.l1[k] > 1e-6;
}

// Label texts 3-7: iterations of the herd model.
void iterations(Run& run)
{
    copy_texts(run, 5);
    std::fprintf(run.out, "\nNumber of iterations: %d", run.r.iter);
}

// Label texts 8-11: stationary share of every cow state.
void cow_states(Run& run)
{
    const Record& r = run.r;
    copy_texts(run, 4);
    for (int s = 1; s <= r.TT; ++s)
        std::fprintf(run.out, s == 1 ? "\n  Category %3d: %8.4f\n" : "  Category %3d: %8.4f\n",
                     s + cat::last_young_stock, r.l2[s]);
}

// Label texts 12-15: cows per reproductive cycle, with their sum in single precision, and productive life.
void cycles(Run& run)
{
    const Record& r = run.r;
    copy_texts(run, 2);
    float sum = 0.0f;
    for (int c = 1; c <= r.LL; ++c) {
        std::fprintf(run.out, c == 1 ? "\nReproductive cycle %2d: %8.4f\n" : "Reproductive cycle %2d: %8.4f\n", c,
                     r.l4[c - 1]);
        sum = c == 1 ? static_cast<float>(r.l4[0]) : static_cast<float>(sum + r.l4[c - 1]);
    }
    std::fprintf(run.out, "Sum: %8.4f\n", sum);
    copy_texts(run, 1);
    std::fprintf(run.out, "%8.2f", r.avelifecy);
    copy_texts(run, 1);
    std::fprintf(run.out, "%8.2f\n", r.avelifecc);
}

// Label texts 16-23: conception, mean calving and mating days, calving interval, difficult calvings.
void reproduction(Run& run)
{
    const Record& r = run.r;
    copy_texts(run, 3);
    std::fprintf(run.out, "%8.2f\n", r.crh1mp);
    copy_texts(run, 1);
    for (int c = 1; c <= r.LL - 1; ++c)
        std::fprintf(run.out, c == 1 ? "\n  Reproductive cycle %2d: %8.4f\n" : "  Reproductive cycle %2d: %8.4f\n", c,
                     r.crcmp[c - 1]);
    copy_texts(run, 1);
    int day = rounded(r.davcal);
    common::dfdsjf(run.out, day);
    std::fprintf(run.out, " (days from January 1st: %d))", day);
    copy_texts(run, 1);
    day = rounded(r.davmat);
    common::dfdsjf(run.out, day);
    std::fprintf(run.out, " (days from January 1st: %d)", day);
    copy_texts(run, 1);
    std::fprintf(run.out, "%d", rounded(r.intcmc));
    copy_texts(run, 1);
    std::fprintf(run.out, "%7.4f\n", r.dysav);
}

// Label texts 24-30: cow weights after calving, when culled, lost and culled open; cycles 1 to 3.
const ReportRow cow_weights[] = {
    {4, VALUES("\n  %7.1f %7.1f %7.1f", r.wcacal[0], r.wcacal[1], r.wcacal[2])},
    {1, VALUES("\n  %7.1f %7.1f %7.1f", r.wcc[0], r.wcc[1], r.wcc[2])},
    {1, VALUES("\n  %7.1f %7.1f %7.1f", r.wcd[0], r.wcd[1], r.wcd[2])},
    {1, VALUES("\n  %7.1f %7.1f %7.1f\n", r.wccw[0], r.wccw[1], r.wccw[2])},
};

// Label texts 31-55: animals per cow in categories 1 to 24, then the numbers of calves and heifers.
const ReportRow calf_numbers[] = {
    {1, VALUES("%6.3f", r.Ncal)},
    {1, VALUES("%6.3f", r.suml1)},
    {1, VALUES("%6.3f", r.Nfcba)},
    {1, VALUES("%6.3f", r.Nmcba)},
    {1, VALUES("%6.3f", r.Nfc48a)},
    {1, VALUES("%6.3f", r.Nmc48a)},
    {1, VALUES("%6.3f", r.losfw)},
    {1, VALUES("%6.3f", r.losmw)},
    {1, VALUES("%6.3f", r.Nfcw)},
    {1, VALUES("%6.3f", r.Nmcw)},
    {1, VALUES("%6.3f", r.Nmcf)},
    {1, VALUES("%6.3f", r.Nmcfc)},
    {1, VALUES("%6.3f", r.Nmcfb)},
    {1, VALUES("%6.3f", r.Nfmat)},
    {1, VALUES("%6.3f", r.Nfrp)},
    // surplus female calves; in production system 3 every weaned female calf is surplus
    {1, VALUES("%6.3f", r.prodsys == 3 ? r.Nfcw : r.Nfav)},
    {1, VALUES("%6.3f", r.l1[cat::female_calves_sold])},
    {1, VALUES("%6.3f", r.Nffa)},
    {1, VALUES("%6.3f", r.l1[cat::breeding_heifers_sold]), [](const Record& r) { return r.prodsys != 3; }},
    {1, VALUES("%6.3f", r.l1[cat::pregnant_heifers_sold]), [](const Record& r) { return r.prodsys != 3; }},
};

void animals(Run& run)
{
    const Record& r = run.r;
    copy_texts(run, 5);
    for (int k = cat::first_young_stock; k <= cat::last_young_stock; ++k)
        std::fprintf(run.out, k == cat::first_young_stock ? "\n  Category %2d: %8.4f\n" : "  Category %2d: %8.4f\n", k,
                     r.l1[k]);
    write_rows(run, calf_numbers);
}

// Label texts 56-70: daily gains of the calves in the three growth segments, weaning, calves lost.
const ReportRow calf_growth[] = {
    {4, VALUES("%7.3f", r.adgcon1f)}, {1, VALUES("%7.3f", r.adgcon1m)}, {1, VALUES("%7.3f", r.adgcon2f)},
    {1, VALUES("%7.3f", r.adgcon2m)}, {1, VALUES("%7.3f", r.adgcon3f)}, {1, VALUES("%7.3f", r.adgcon3m)},
    {1, VALUES("%6.0f", r.agew)},     {1, VALUES("%6.0f", r.agedcw)},   {1, VALUES("%6.1f", r.wwf)},
    {1, VALUES("%6.1f", r.wwm)},      {1, VALUES("%6.1f", r.wdcwf)},    {1, VALUES("%6.1f", r.wdcwm)},
};

// Label texts 71-89: replacement heifers, written when heifers calve for the first time in the herd.
bool first_calvings(const Record& r)
{
    return has(r, cat::heifers_first_calving);
}

const ReportRow heifers[] = {
    {4, VALUES("%7.3f", r.phmat1), first_calvings},
    {1, VALUES("%7.3f", r.phmat2), first_calvings},
    {1, VALUES("%7.3f", r.crhmp), first_calvings},
    {1, VALUES("\n  %7.3f %7.3f %7.3f", r.php1, r.php2, r.php3), first_calvings},
    {1, VALUES("\n  %7.0f %7.0f %7.0f", r.agehmat1, r.agehmat2, r.agehmat3), first_calvings},
    {1, VALUES("\n  %7.1f %7.1f %7.1f", r.whmat1, r.whmat2, r.whmat3), first_calvings},
    {1, VALUES("\n  %7.0f %7.0f %7.0f", r.ageh1cal, r.ageh2cal, r.ageh3cal), first_calvings},
    {1, VALUES("\n  %7.1f %7.1f %7.1f", r.wh1cal, r.wh2cal, r.wh3cal), first_calvings},
    {1, VALUES("%7.0f", r.agehmat), first_calvings},
    {1, VALUES("%7.1f", r.whmat), first_calvings},
    {1, VALUES("%7.0f", r.agecal), first_calvings},
    {1, VALUES("%7.1f", r.whcal), first_calvings},
    {1, VALUES("%7.0f", r.agehcmat), first_calvings},
    {1, VALUES("%7.1f", r.whcmat), first_calvings},
    {1, VALUES("%7.0f", r.agedmh), first_calvings},
    {1, VALUES("%7.1f", r.whdmh), first_calvings},
};

// Label texts 90-91: weights of the open and the pregnant breeding heifers sold.
const ReportRow sold_heifers[] = {
    {1, VALUES("%7.1f", r.wnphse), [](const Record& r) { return has(r, cat::breeding_heifers_sold); }},
    {1, VALUES("%7.1f", r.wphse), [](const Record& r) { return has(r, cat::pregnant_heifers_sold); }},
};

// Label texts 92-109: ages and weights in fattening; its tests compare with 0.
bool heifers_fattened(const Record& r)
{
    return r.l1[cat::fattened_heifers_slaughtered] > 0;
}
bool bulls_fattened(const Record& r)
{
    return r.l1[cat::fattened_bulls_slaughtered] > 0;
}
bool castrates_fattened(const Record& r)
{
    return r.l1[cat::fattened_castrates_slaughtered] > 0;
}

const ReportRow fattening[] = {
    {3, nullptr, [](const Record& r) { return heifers_fattened(r) || bulls_fattened(r) || castrates_fattened(r); }},
    {1, VALUES("%7.0f", r.agesf), heifers_fattened},
    {1, VALUES("%7.0f", r.agesm), bulls_fattened},
    {1, VALUES("%7.0f", r.agesc), castrates_fattened},
    {1, VALUES("%7.0f", r.agedwsf), heifers_fattened},
    {1, VALUES("%7.1f", r.wdwsf), heifers_fattened},
    {1, VALUES("%7.0f", r.agedwsm), bulls_fattened},
    {1, VALUES("%7.1f", r.wdwsm), bulls_fattened},
    {1, VALUES("%7.0f", r.agedwsc), castrates_fattened},
    {1, VALUES("%7.1f", r.wdwsc), castrates_fattened},
    {1, VALUES("%7.0f", r.agecwsf), heifers_fattened},
    {1, VALUES("%7.1f", r.wcwsf), heifers_fattened},
    {1, VALUES("%7.0f", r.agecwsm), bulls_fattened},
    {1, VALUES("%7.1f", r.wcwsm), bulls_fattened},
    {1, VALUES("%7.0f", r.agecwsc), castrates_fattened},
    {1, VALUES("%7.1f", r.wcwsc), castrates_fattened},
};

// Label texts 110-119: performance test of young bulls, production system 1 only.
bool bull_test(const Record& r)
{
    return r.prodsys == 1;
}

const ReportRow performance_test[] = {
    {4, VALUES("%7.0f", r.agebbst), bull_test}, {1, VALUES("%7.1f", r.wbbst), bull_test},
    {1, VALUES("%7.0f", r.agebbt), bull_test},  {1, VALUES("%7.1f", r.wbbt), bull_test},
    {1, VALUES("%7.0f", r.agebbse), bull_test}, {1, VALUES("%7.1f", r.wbbse), bull_test},
    {1, VALUES("%7.3f", r.adgtm), bull_test},
};

#undef VALUES

} // namespace

void report_herd(Run& run)
{
    iterations(run);
    cow_states(run);
    cycles(run);
    reproduction(run);
    write_rows(run, cow_weights);
    animals(run);
    write_rows(run, calf_growth);
    write_rows(run, heifers);
    write_rows(run, sold_heifers);
    write_rows(run, fattening);
    write_rows(run, performance_test);
}

} // namespace kaldu
