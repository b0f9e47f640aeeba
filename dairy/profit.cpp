#include "profit.h"

#include <cmath>

#include "messages.h"
#include "model_pass.h"

namespace kalmi {

namespace {

// Factor (1/(1+u))^t, taken in double from the single-precision values.
float factor(float x, float t)
{
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(t)));
}

} // namespace

void discounting(Run& run)
{
    Record& r = run.r;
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
            {8, r.age[o + 8]},   {9, r.age[o + 9]},   {10, r.age[o + 10]}, {12, r.agesf[g]},
            {13, r.agecwsf[g]},  {14, r.agesm[g]},    {15, r.agecwsm[g]},  {16, r.agecwsc[g]},
            {17, r.agesc[g]},    {18, r.agehmat1[g]}, {19, r.agehcmat1[g]}, {23, r.age[o + 23]},
            {24, r.age[o + 24]},
        };
        for (const auto& t : leave)
            if (r.rev[o + t.k] > 0.0f)
                r.tr[o + t.k] = t.age / 365.0f;

        const struct {
            int k;
            float age;
        } life[] = {
            {4, r.agedwsm[g]},   {5, r.agedwsc[g]},    {6, r.agedwsf[g]},    {7, r.agedmh[g]},
            {8, r.age[o + 8]},   {9, r.age[o + 9]},    {10, r.age[o + 10]},  {3, 0.0f},
            {12, r.agesf[g]},    {13, r.agecwsf[g]},   {14, r.agesm[g]},     {15, r.agecwsm[g]},
            {16, r.agecwsc[g]},  {17, r.agesc[g]},     {18, r.agehmat1[g]},  {19, r.agehcmat1[g]},
            {22, r.ageh1cal[g]}, {23, r.age[o + 23]},  {24, r.age[o + 24]},
        };
        for (const auto& t : life) {
            if (!(r.cost[o + t.k] > 0.0f))
                continue;
            if (t.k != 3) {
                r.tc[o + t.k] = t.age / 730.0f;
                continue;
            }
            // Calves dead before weaning: the mean time of the sub-groups that
            // die, weighted as they die; 0 when none dies.
            if (r.l1[o + 3] == 0.0f)
                continue;
            const float w = r.agew[g], mx = r.mxmc[g], mt = r.mtest[g];
            r.tc[o + 3] = (w * r.losfw[g] / 730.0f +
                           r.Nmc48a[g] * r.dcw[g] *
                               (w * (1.0f - mx - mt) / 730.0f + r.tc[o + 9] * mx * r.age[o + 9] / w +
                                r.tc[o + 10] * mt * r.age[o + 10] / w)) /
                          (4.0f * r.l1[o + 3]);
        }
    }
    // A cow state is discounted over half of its own days.
    for (int i = 1; i <= r.LL; ++i)
        for (int m = 1; m <= (i < r.LL ? 6 : 4); ++m) {
            const int k = 6 * i + 18 + m;
            if (r.rev[k] > 0.0f)
                r.tr[k] = r.d[k] / 730.0f;
            if (r.cost[k] > 0.0f)
                r.tc[k] = r.d[k] / 730.0f;
        }

    for (int k = 25; k <= CC; ++k)
        r.l1[k] = static_cast<float>(r.l2[k - 24]);

    // Discounted expressions of this pass wherever there is a revenue or a
    // cost, a negative one included (undiscounted, as it has no time), so
    // that no value of an earlier pass enters the profit.
    const float x = 1.0f / (r.u + 1.0f);
    for (int k = 1; k < r.i4; ++k) {
        r.qr[k] = factor(x, r.tr[k]);
        if (r.rev[k] != 0.0f)
            r.NDEr[k] = r.qr[k] * r.l1[k];
    }
    for (int k = 1; k < r.i4; ++k) {
        r.qc[k] = factor(x, r.tc[k]);
        if (r.cost[k] != 0.0f)
            r.NDEc[k] = r.qc[k] * r.l1[k];
    }
    r.NDEdys = 1.0f;
}

void profit(Run& run)
{
    Record& r = run.r;
    const int CC = r.CC;
    float trev = 0.0f, tcost = 0.0f;
    for (int k = 1; k < r.i4; ++k) {
        trev = trev + r.rev[k] * r.NDEr[k];
        tcost = tcost + r.cost[k] * r.NDEc[k];
    }

    // Milk, fat and protein per cow and cycle.
    float milk = 0.0f, fat = 0.0f, prot = 0.0f;
    for (int k = 25; k <= CC; ++k) {
        const double l2 = r.l2[k - 24], m = r.milksum[k];
        milk = static_cast<float>(milk + l2 * m);
        fat = static_cast<float>(fat + r.fat * (m * 0.01 * l2));
        prot = static_cast<float>(prot + r.prot * (m * 0.01 * l2));
    }
    r.milktot = milk;
    r.fatkg = fat;
    r.protkg = prot;

    float dot = r.dotmilk * r.milktot + r.dotcowo + r.dotcowh * r.herdbook + (r.l1[9] + r.l1[CC + 9]) * r.dotexpm;
    dot = dot + (r.l1[12] + r.l1[14] + r.l1[17] + r.l1[CC + 12] + r.l1[CC + 14] + r.l1[CC + 17]) * r.dotfati;

    tcost = tcost + r.costdys * r.NDEdys;

    // From one reproductive cycle to one year.
    const float year = 365.0f / r.ciav;
    r.Tcost = tcost * year;
    r.Trev = trev * year;
    r.dot = dot * year;

    r.Tprof = r.Trev - r.Tcost + r.dot;
    // A herd without costs has no profitability ratio: it is given as 0.
    r.profitab = r.Tcost != 0.0f ? 100.0f * (r.Trev - r.Tcost) / r.Tcost : 0.0f;
    r.profitabd = r.Tcost != 0.0f ? 100.0f * r.Tprof / r.Tcost : 0.0f;

    if (base_run(r) && !std::isfinite(r.Tprof))
        nonsense_profit();
}

} // namespace kalmi
