#include "discounting.h"

#include <cmath>

#include "categories.h"
#include "model_pass.h"

namespace kalmi {

namespace {

// Factor (1/(1+u))^t, taken in double from the single-precision values.
float factor(float x, float t)
{
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(t)));
}

} // namespace

void discounting(Record& r)
{
    const int CC = r.CC;

    // Times of the revenues (age at leaving) and of the costs (middle of the
    // animal's life), given where the revenue or the cost is positive; any
    // other category keeps time 0 and factor 1.
    for (int k = 0; k <= r.CT; ++k)
        r.tr[k] = r.tc[k] = 0.0f;
    for (int g = 0; g <= r.cb; ++g) {
        const int o = CC * g;
        const struct {
            int k;
            float age;
        } leave[] = {
            {cat::female_calves_sold, r.age[o + cat::female_calves_sold]},
            {cat::male_calves_sold, r.age[o + cat::male_calves_sold]},
            {cat::male_calves_breeding, r.age[o + cat::male_calves_breeding]},
            {cat::fattened_heifers_slaughtered, r.agesf[g]},
            {cat::fattened_heifers_culled, r.agecwsf[g]},
            {cat::fattened_bulls_slaughtered, r.agesm[g]},
            {cat::fattened_bulls_culled, r.agecwsm[g]},
            {cat::fattened_castrates_culled, r.agecwsc[g]},
            {cat::fattened_castrates_slaughtered, r.agesc[g]},
            {cat::heifers_culled_before_mating, r.agehmat1[g]},
            {cat::heifers_not_conceiving, r.agehcmat1[g]},
            {cat::breeding_heifers_sold, r.age[o + cat::breeding_heifers_sold]},
            {cat::pregnant_heifers_sold, r.age[o + cat::pregnant_heifers_sold]},
        };
        for (const auto& t : leave)
            if (r.rev[o + t.k] > 0.0f)
                r.tr[o + t.k] = t.age / 365.0f;

        const struct {
            int k;
            float age;
        } life[] = {
            {cat::fattened_bulls_died, r.agedwsm[g]},
            {cat::fattened_castrates_died, r.agedwsc[g]},
            {cat::fattened_heifers_died, r.agedwsf[g]},
            {cat::rearing_heifers_lost, r.agedmh[g]},
            {cat::female_calves_sold, r.age[o + cat::female_calves_sold]},
            {cat::male_calves_sold, r.age[o + cat::male_calves_sold]},
            {cat::male_calves_breeding, r.age[o + cat::male_calves_breeding]},
            {cat::calves_dead_weaning, 0.0f},
            {cat::fattened_heifers_slaughtered, r.agesf[g]},
            {cat::fattened_heifers_culled, r.agecwsf[g]},
            {cat::fattened_bulls_slaughtered, r.agesm[g]},
            {cat::fattened_bulls_culled, r.agecwsm[g]},
            {cat::fattened_castrates_culled, r.agecwsc[g]},
            {cat::fattened_castrates_slaughtered, r.agesc[g]},
            {cat::heifers_culled_before_mating, r.agehmat1[g]},
            {cat::heifers_not_conceiving, r.agehcmat1[g]},
            {cat::heifers_first_calving, r.ageh1cal[g]},
            {cat::breeding_heifers_sold, r.age[o + cat::breeding_heifers_sold]},
            {cat::pregnant_heifers_sold, r.age[o + cat::pregnant_heifers_sold]},
        };
        for (const auto& t : life) {
            if (!(r.cost[o + t.k] > 0.0f))
                continue;
            if (t.k != cat::calves_dead_weaning) {
                r.tc[o + t.k] = t.age / 730.0f;
                continue;
            }
            // Calves dead before weaning: the mean time of the sub-groups that
            // die, weighted as they die; 0 when none dies.
            if (r.l1[o + cat::calves_dead_weaning] == 0.0f)
                continue;
            const float w = r.agew[g], mx = r.mxmc[g], mt = r.mtest[g];
            r.tc[o + cat::calves_dead_weaning] =
                (w * r.losfw[g] / 730.0f +
                 r.Nmc48a[g] * r.dcw[g] *
                     (w * (1.0f - mx - mt) / 730.0f +
                      r.tc[o + cat::male_calves_sold] * mx * r.age[o + cat::male_calves_sold] / w +
                      r.tc[o + cat::male_calves_breeding] * mt * r.age[o + cat::male_calves_breeding] / w)) /
                (4.0f * r.l1[o + cat::calves_dead_weaning]);
        }
    }
    // A cow state is discounted over half of its own days.
    for (int c = 0; c < r.LL; ++c)
        for (int m = 1; m <= (c < r.LL - 1 ? 6 : 4); ++m) {
            const int k = cat::cow_state(c, m);
            if (r.rev[k] > 0.0f)
                r.tr[k] = r.d[k] / 730.0f;
            if (r.cost[k] > 0.0f)
                r.tc[k] = r.d[k] / 730.0f;
        }

    for (int k = cat::first_cow_state; k <= CC; ++k)
        r.l1[k] = static_cast<float>(r.l2[cat::matrix_state(k)]);

    // Discounted expressions of this pass wherever there is a revenue or a
    // cost, a negative one included (undiscounted, as it has no time), and 0
    // wherever there is none, so that no value of an earlier pass is left.
    const float x = 1.0f / (r.u + 1.0f);
    for (int k = 1; k < r.i4; ++k) {
        r.qr[k] = factor(x, r.tr[k]);
        r.NDEr[k] = r.rev[k] != 0.0f ? r.qr[k] * r.l1[k] : 0.0f;
    }
    for (int k = 1; k < r.i4; ++k) {
        r.qc[k] = factor(x, r.tc[k]);
        r.NDEc[k] = r.cost[k] != 0.0f ? r.qc[k] * r.l1[k] : 0.0f;
    }
    r.NDEdys = 1.0f;
}

} // namespace kalmi
