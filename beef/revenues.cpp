/*
 * Sums each price grid, weighted by its matching share grid, into one carcass price per kind of
 * animal, then multiplies prices by weights and dressing factors to fill the revenue array.
 * Everything is read from and written to the one record, so weights, grids and the calf prices
 * must already be there. Prices come first because the revenue lines read them back.
 */
#include "revenues.h"

#include "categories.h"

namespace kaldu {

void revenues(Record& r)
{
    // Shares up to 1e-6 count as none. The flag then skips both price and revenue, which stay at
    // the zero set below.
    const bool heifers = static_cast<double>(r.pff) > 1e-6;
    const bool castrates = static_cast<double>(r.pcmf) > 1e-6;

    // The grid loop adds onto these entries, so without the reset a second call would pile on top
    // of the first.
    r.pr[cat::fattened_heifers_slaughtered] = r.pr[cat::fattened_bulls_slaughtered] =
        r.pr[cat::fattened_castrates_slaughtered] = r.pr[cat::heifers_culled_before_mating] =
            r.pr[cat::heifers_not_conceiving] = r.pr[cat::cow_price] = 0.0f;
    for (int i = 0; i < r.p1; ++i)
        for (int j = 0; j < r.p2; ++j) {
            if (heifers)
                r.pr[cat::fattened_heifers_slaughtered] += r.Ph[i][j] * r.Prh[i][j];
            r.pr[cat::fattened_bulls_slaughtered] += r.Pb[i][j] * r.Prb[i][j];
            if (castrates)
                r.pr[cat::fattened_castrates_slaughtered] += r.Pcs[i][j] * r.Prcs[i][j];
            // Same grids as the fattened heifers but not tied to the flag, so culled heifers have
            // a price even when none are fattened.
            r.pr[cat::heifers_culled_before_mating] += r.Ph[i][j] * r.Prh[i][j];
            r.pr[cat::cow_price] += r.Pc[i][j] * r.Prc[i][j];
        }
    // The base price works as a percentage: a grid sum of 400 with prh at 105 gives 420.
    if (heifers)
        r.pr[cat::fattened_heifers_slaughtered] = r.pr[cat::fattened_heifers_slaughtered] * r.prh / 100;
    r.pr[cat::fattened_bulls_slaughtered] = r.pr[cat::fattened_bulls_slaughtered] * r.prb / 100;
    // Must be copied before the next step, which clears the fattened bulls' price when pbf is 0;
    // rejected test bulls keep theirs.
    r.pr[cat::test_bulls_rejected] = r.pr[cat::fattened_bulls_slaughtered];
    if (r.pbf == 0)
        r.pr[cat::fattened_bulls_slaughtered] = 0.0f;
    if (castrates)
        r.pr[cat::fattened_castrates_slaughtered] = r.pr[cat::fattened_castrates_slaughtered] * r.prcs / 100;
    r.pr[cat::heifers_culled_before_mating] = r.pr[cat::heifers_culled_before_mating] * r.prh / 100;
    r.pr[cat::heifers_not_conceiving] = r.pr[cat::heifers_culled_before_mating];
    r.pr[cat::cow_price] = r.pr[cat::cow_price] * r.prc / 100;

    // Categories whose branch is skipped below thus end at zero, not at an earlier call's value.
    for (int k = 1; k <= r.CC; ++k)
        r.rev[k] = 0.0f;
    r.rev[cat::female_calves_sold] = r.pr[cat::female_calves_sold] * r.wwf;
    r.rev[cat::male_calves_sold] = r.pr[cat::male_calves_sold] * r.wwm;
    r.rev[cat::test_bulls_selected] = r.prbbsel;
    r.rev[cat::test_bulls_rejected] = r.pr[cat::test_bulls_rejected] * (r.wbbt * r.dresb);
    if (heifers) {
        if (r.feedlot == 1)
            r.rev[cat::fattened_heifers_slaughtered] = r.pr[cat::fattened_heifers_slaughtered] * (r.whfat * r.dresh);
        else if (r.feedlot == 2)
            r.rev[cat::fattened_heifers_slaughtered] = r.pr[cat::fattened_heifers_slaughtered] * (r.whxfat * r.dresh);
        // With 400 weight, dressing 0.5, kdresh 0.9, price 4 and kpr 0.5 this gives 180 x 4 x 0.5
        // = 360.
        r.rev[cat::fattened_heifers_culled] = r.kpr[cat::fattened_heifers_slaughtered] *
            (r.wcwsf * r.dresh * r.kdresh * r.pr[cat::fattened_heifers_slaughtered]);
    }
    if (r.pbf == 1) {
        r.rev[cat::fattened_bulls_slaughtered] = r.pr[cat::fattened_bulls_slaughtered] * (r.wbfat * r.dresb);
        r.rev[cat::fattened_bulls_culled] = r.kpr[cat::fattened_bulls_slaughtered] *
            (r.wcwsm * r.dresb * r.kdresb * r.pr[cat::fattened_bulls_slaughtered]);
    }
    if (castrates) {
        if (r.feedlot == 1)
            r.rev[cat::fattened_castrates_slaughtered] =
                r.pr[cat::fattened_castrates_slaughtered] * (r.wcfat * r.dresc);
        else if (r.feedlot == 2)
            r.rev[cat::fattened_castrates_slaughtered] =
                r.pr[cat::fattened_castrates_slaughtered] * (r.wcxfat * r.dresc);
        r.rev[cat::fattened_castrates_culled] = r.kpr[cat::fattened_castrates_slaughtered] *
            (r.wcwsc * r.dresc * r.kdresc * r.pr[cat::fattened_castrates_slaughtered]);
    }
    r.rev[cat::heifers_culled_before_mating] = r.pr[cat::heifers_culled_before_mating] * (r.whmat1 * r.dresh);
    r.rev[cat::heifers_not_conceiving] = r.pr[cat::heifers_not_conceiving] * (r.whcmat * r.dresh);
    r.rev[cat::breeding_heifers_sold] = r.prnphse * r.wnphse;
    // Half of wpreg is added to the sale weight: 40 and 500 at price 3 give 520 x 3 = 1560.
    r.rev[cat::pregnant_heifers_sold] = static_cast<float>((r.wpreg / 2.0 + r.wphse) * r.prphse);

    for (int c = 0; c < r.LL; ++c) {
        r.rev[cat::cow_state(c, cat::fate::culled_difficult_calving)] = r.kpr[cat::cow_price] * (r.wcdys[c] * r.drescw * r.pr[cat::cow_price]);
        r.rev[cat::cow_state(c, cat::fate::culled)] = r.kpr[cat::cow_price] * (r.wcc[c] * r.drescw * r.pr[cat::cow_price]);
        // Unlike the two fates above, open cows get the full cow price, without the kpr factor.
        r.rev[cat::cow_state(c, cat::fate::culled_open)] = r.pr[cat::cow_price] * (r.wccw[c] * r.drescw);
    }
}

} // namespace kaldu
