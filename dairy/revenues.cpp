#include "revenues.h"

#include <initializer_list>

#include "categories.h"

namespace kalmi {

namespace {

bool sold_alive(int k)
{
    return k == cat::female_calves_sold || k == cat::male_calves_sold || k == cat::male_calves_breeding ||
        k == cat::breeding_heifers_sold || k == cat::pregnant_heifers_sold;
}

// Carcass prices per kg of fattened heifers, bulls, castrates (per group) and
// of cows (the cow price slot): the grid price weighted by the group's class shares, then
// the base price in per cent.
void carcass_prices(Record& r)
{
    const int CC = r.CC;
    for (int k = 0; k < r.i4; ++k)
        if (!sold_alive(k > CC ? k - CC : k))
            r.pr[k] = 0.0f;
    using namespace cat;
    for (int i = 0; i < r.p1; ++i)
        for (int j = 0; j < r.p2; ++j) {
            for (int g = 0; g <= r.cb; ++g) {
                float* pr = r.pr + CC * g;
                pr[fattened_heifers_slaughtered] += r.Ph[i][j][g] * r.Prh[i][j];
                if (r.pbf[g] == 1)
                    pr[fattened_bulls_slaughtered] += r.Pb[i][j][g] * r.Prb[i][j];
                if (r.cast[g] == 1)
                    pr[fattened_castrates_slaughtered] += r.Pcs[i][j][g] * r.Prcs[i][j];
            }
            r.pr[cow_price] += r.Pc[i][j][0] * r.Prc[i][j];
        }
    for (int g = 0; g <= r.cb; ++g) {
        float* pr = r.pr + CC * g;
        pr[fattened_heifers_slaughtered] *= r.prh / 100.0f;
        if (r.pbf[g] == 1)
            pr[fattened_bulls_slaughtered] *= r.prb / 100.0f;
        if (r.cast[g] == 1)
            pr[fattened_castrates_slaughtered] *= r.prcs / 100.0f;
    }
    r.pr[cow_price] *= r.prc / 100.0f;
}

// Sold alive: per kg of live weight where a price per kg is given, else per head.
float sale(const Record& r, int e)
{
    return r.pr[e] > 0.0f ? r.ww[e] * r.pr[e] : r.pranim[e];
}

void young_stock(Record& r, int g)
{
    const int o = r.CC * g;
    float* rev = r.rev + o;
    const float* pr = r.pr + o;
    const float dresh = r.dresh[g];
    for (int k : {cat::female_calves_sold, cat::male_calves_sold, cat::male_calves_breeding, cat::breeding_heifers_sold,
                  cat::pregnant_heifers_sold})
        rev[k] = sale(r, o + k);
    if (r.pff[g] == 1) {
        rev[cat::fattened_heifers_slaughtered] = pr[cat::fattened_heifers_slaughtered] * (r.whfat[g] * dresh);
        rev[cat::fattened_heifers_culled] = r.kpr[cat::fattened_heifers_slaughtered] *
            (dresh * r.wcwsf[g] * r.kdresh * pr[cat::fattened_heifers_slaughtered]);
    }
    if (r.pbf[g] == 1) {
        rev[cat::fattened_bulls_slaughtered] =
            pr[cat::fattened_bulls_slaughtered] * (r.wbfat[g] * dresh * r.kdresbh[g]);
        rev[cat::fattened_bulls_culled] = r.kpr[cat::fattened_bulls_slaughtered] *
            (r.kdresbh[g] * r.wcwsm[g] * dresh * r.kdresb * pr[cat::fattened_bulls_slaughtered]);
    }
    if (r.cast[g] == 1) {
        rev[cat::fattened_castrates_slaughtered] =
            pr[cat::fattened_castrates_slaughtered] * (r.wcfat[g] * dresh * r.kdresch[g]);
        rev[cat::fattened_castrates_culled] = r.kpr[cat::fattened_castrates_slaughtered] *
            (r.kdresch[g] * r.wcwsc[g] * dresh * r.kdresc * pr[cat::fattened_castrates_slaughtered]);
    }
    // Heifers culled before mating or failing to conceive fetch the fattened heifers' carcass price.
    if (static_cast<double>(r.l1[o + cat::heifers_culled_before_mating]) > 1e-6)
        rev[cat::heifers_culled_before_mating] = pr[cat::fattened_heifers_slaughtered] * (r.whmat1[g] * dresh);
    if (static_cast<double>(r.l1[o + cat::heifers_not_conceiving]) > 1e-6)
        rev[cat::heifers_not_conceiving] = pr[cat::fattened_heifers_slaughtered] * (dresh * r.whcmat);
}

// Sum over the cow states of x[k] times its stationary share, products in double, the sum in single.
float herd_sum(const Record& r, const float* x)
{
    float s = 0.0f;
    for (int k = cat::first_cow_state; k <= r.CC; ++k)
        s = static_cast<float>(s + static_cast<double>(x[k]) * r.l2[cat::matrix_state(k)]);
    return s;
}

} // namespace

void revenues(Record& r)
{
    const int CC = r.CC;
    carcass_prices(r);

    // Milk of every cow state that holds cows, less the milk discarded for mastitis.
    for (int k = 0; k <= CC; ++k)
        r.revmilk[k] = 0.0f;
    for (int k = cat::first_cow_state; k <= CC; ++k) {
        if (cat::cow_fate(k) == cat::fate::kept_open)
            continue;
        r.revmilk[k] = r.mast_inc == 1 ? (r.milksum[k] - r.discow[k]) * r.prmilk : r.milksum[k] * r.prmilk;
    }

    for (int k = 0; k <= r.CT; ++k)
        r.rev[k] = 0.0f;
    for (int g = 0; g <= r.cb; ++g)
        young_stock(r, g);

    // Cows: milk, and the carcass of a cow culled; the price factor kpr of the
    // cow price applies to cows culled for calving difficulty or health, not to open ones.
    const float carcass = r.dresh[0];
    const int cp = cat::cow_price;
    for (int c = 0; c < r.LL; ++c) {
        using namespace cat::fate;
        auto k = [c](int m) { return cat::cow_state(c, m); };
        r.rev[k(lost)] = r.revmilk[k(lost)];
        r.rev[k(culled_difficult_calving)] =
            r.revmilk[k(culled_difficult_calving)] + carcass * r.wcdys[c] * r.kdrescwh * r.pr[cp] * r.kpr[cp];
        r.rev[k(culled)] = r.revmilk[k(culled)] + carcass * r.wcc[c] * r.kdrescwh * r.pr[cp] * r.kpr[cp];
        r.rev[k(culled_open)] = r.revmilk[k(culled_open)] + carcass * r.wccw[c] * r.kdrescwh * r.pr[cp];
        if (c < r.LL - 1) {
            r.rev[k(kept_open)] = 0.0f;
            r.rev[k(pregnant)] = r.revmilk[k(pregnant)];
        }
    }

    const float year = 365.0f / r.ciav;
    r.revc = herd_sum(r, r.rev) * year;
    r.revmilkc = herd_sum(r, r.revmilk) * year;
    r.revcullc = r.revc - r.revmilkc;
}

} // namespace kalmi
