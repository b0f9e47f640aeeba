#include "costs.h"

namespace kaldu {

namespace {

// Housing cost of D stable days with straw s and dung g per day.
float housing(const Record& r, float days, float s, float g)
{
    return days * (s * r.prst - g * r.prdg);
}

// Fixed, housing and veterinary costs of a fattening group member.
void fattened(Record& r, int k)
{
    if (r.feedlot == 1) {
        r.costh[k] = housing(r, r.d[k], r.strawfi, r.dungfi);
        r.costfix[k] = r.d[k] * r.fixcfi;
        r.costvet[k] = r.costvfi;
    } else if (r.feedlot == 2) {
        r.dcostw[k] = r.dwx;
        if (k == 17)
            r.dcostw[k] = r.dwx + r.dasc;
        if (k == 12)
            r.dcostw[k] = r.dwx + r.dasf;
        r.costh[k] = housing(r, r.dcostw[k], r.strawfx, r.dungfx);
        r.costfix[k] = r.d[k] * r.fixcfx;
        r.costvet[k] = r.costvfx;
    }
}

} // namespace

void costs(Run& run)
{
    Record& r = run.r;
    const int LL = r.LL, CC = r.CC;

    r.aic = 0.0f;
    if (r.insc == 1)
        for (int c = 1; c <= LL - 1; ++c) {
            int i = c - 1;
            float share = r.pinmatnd[i] * (r.cmat[i] - r.dysmat[i]) + r.dysmat[i] * r.pinmatd[i];
            r.aic = static_cast<float>(r.aic + share * r.l4[i]);
        }

    for (int k = 0; k <= CC; ++k)
        r.costfix[k] = r.costo[k] = r.costh[k] = r.costvet[k] = 0.0f;

    // Fattened animals: the died ones carry the cost of a dead animal.
    if (static_cast<double>(r.pcmf) > 1e-6) {
        r.costo[5] = r.costdf;
        for (int k : {5, 16, 17})
            fattened(r, k);
    }
    if (static_cast<double>(r.pff) > 1e-6) {
        r.costo[6] = r.costdf;
        for (int k : {6, 12, 13})
            fattened(r, k);
    }
    if (r.pbf == 1) {
        r.costo[4] = r.costdf;
        r.costvet[4] = r.costvet[14] = r.costvet[15] = r.costvfi;
        for (int k : {4, 14, 15}) {
            r.costh[k] = housing(r, r.d[k], r.strawfi, r.dungfi);
            r.costfix[k] = r.d[k] * r.fixcfi;
        }
    }

    // Breeding bulls and the mating cost of the cows.
    r.costhbb = (r.strawbb * r.prst - r.dungbb * r.prdg) * r.lifebb * r.dwx;
    if (static_cast<double>(r.costhbb < 0 ? -r.costhbb : r.costhbb) < 1e-6)
        r.costhbb = 0.0f;
    r.costvbbt = r.costvbb * r.lifebb;
    r.fixcbbt = r.fixcbb * r.lifebb * r.lghrcyc;
    r.costbb = ((r.costfbb + r.costhbb) + r.costvbbt) + r.fixcbbt;
    r.costbb = r.costbb - (r.mwb * r.dresb * r.prbbcull) / r.lifebb;
    r.costi = (r.prbb + r.costbb) / (r.cowb * r.lifebb);
    if (r.insc == 1)
        r.costimc = (1 - r.aic) * r.costi + (r.nr * r.prair + r.prai) * r.aic;
    else if (r.insc == 2)
        r.costimc = r.costi;

    // Cow states: fate m of cycle i stands at 6i + 18 + m.
    auto state = [](int i, int m) { return 6 * i + 18 + m; };
    for (int i = 1; i <= LL - 1; ++i) {
        int k = state(i, 6);
        r.dcostw[k] = r.dw1[k] + r.dw2[k];
        r.costh[k] = housing(r, r.dcostw[k], r.straw[30], r.dung[30]);
        r.costvet[k] = r.costv[30];
        r.costo[k] = r.costimc;
        r.costfix[k] = r.fixcc * r.lghrcyc;
    }
    for (int i = 1; i <= LL; ++i) {
        for (int m : {1, 3}) {
            int k = state(i, m);
            r.dcostw[k] = r.dw1[k] + r.dw2[k];
            r.costh[k] = housing(r, r.dcostw[k], r.straw[30], r.dung[30]);
            r.costvet[k] = r.costv[30] / 2;
            r.costo[k] = m == 1 ? r.costimc + r.costdc : r.costimc;
            r.costfix[k] = r.fixcc * r.lghrcyc / 2;
        }
        int k = state(i, 4);
        r.costh[k] = r.costh[27];
        r.costvet[k] = r.costv[30];
        r.costo[k] = r.costimc;
        r.costfix[k] = r.fixcc * r.agew;
    }
    for (int i = 1; i <= LL - 1; ++i) {
        int k = state(i, 5);
        r.costh[k] = r.costh[30];
        r.costfix[k] = r.costfix[30];
        r.costvet[k] = r.costv[30] / 2;
        r.costo[k] = r.costimc;
    }

    // Test bulls.
    if (r.prodsys == 1) {
        r.d[10] = r.agebbse - r.agebbst;
        r.costh[10] = housing(r, r.d[10], r.straw[10], r.dung[10]);
        r.costvet[10] = r.costv[10];
        r.costfix[10] = r.d[10] * r.fixcbt;
        r.costh[11] = housing(r, r.d[11], r.straw[10], r.dung[10]);
        r.costvet[11] = r.costv[10] / 2;
        r.costfix[11] = r.d[11] * r.fixcbt;
    }

    // Mating cost of a heifer.
    if (r.prodsys <= 2 || r.dprfrep == 0.0f) {
        if (r.insh == 1)
            r.costimh = (1 - r.aih) * r.costi + (r.nr * r.prair + r.prai) * r.aih;
        else if (r.insh == 2)
            r.costimh = r.costi;
    }

    const int C4 = CC + 4, C5 = CC + 5, C6 = CC + 6, C1 = CC + 1, C7 = CC + 7, C8 = CC + 8;
    auto h22 = [&r](float days) { return housing(r, days, r.straw[22], r.dung[22]); };
    if (r.prodsys <= 2) {
        r.dcostw[22] = r.php1 * (r.dw1[C4] + r.dw2[C4]) + r.php2 * (r.dw1[C5] + r.dw2[C5] + r.dw3[C5]) +
                       r.php3 * (r.dw1[C6] + r.dw2[C6] + r.dw3[C6] + r.dw4[C6]);
        r.d[22] = r.agecal - r.agew;
        r.costh[22] = h22(r.dcostw[22]);
        r.costvet[22] = r.costv[22];
        r.costo[22] = r.costimh;
        r.costfix[22] = r.d[22] * r.fixcrh;

        r.dcostw[18] = r.dw[18];
        r.costh[18] = h22(r.dcostw[18]);
        r.costvet[18] = r.costv[22] / 2;
        r.costfix[18] = r.d[18] * r.fixcrh;

        r.dcostw[23] = static_cast<float>(r.phmat1 * r.dw1[C7] + r.phmat2 * (r.dw1[C7] + r.dw2[C8]));
        r.costh[23] = h22(r.dcostw[23]);
        r.costvet[23] = r.costv[22];
        r.costfix[23] = r.d[23] * r.fixcrh;

        r.dcostw[24] = static_cast<float>(r.phmat1 * r.dw1[C1] + r.phmat2 * (r.dw1[C1] + r.dw2[C4]));
        r.costh[24] = h22(r.dcostw[24]);
        r.costvet[24] = r.costv[22] / 2;
        r.costo[24] = r.costimh;
        r.costfix[24] = r.d[24] * r.fixcrh;

        r.costh[19] = r.costh[24];
        r.costvet[19] = r.costv[22] / 2;
        r.costo[19] = r.costimh;
        r.costfix[19] = r.d[19] * r.fixcrh;

        r.dcostw[7] = r.dcostw[22] / 2;
        r.costh[7] = h22(r.dcostw[7]);
        r.costvet[7] = r.costv[22] / 2;
        r.costo[7] = r.costdf + 0.5f * r.costimh;
        r.costfix[7] = r.d[7] * r.fixcrh;
    }

    // Purchased females.
    if (r.prodsys == 3) {
        r.dcostw[20] = r.d[20] / 2;
        r.costh[20] = h22(r.dcostw[20]);
        r.costvet[20] = r.d[20] * r.costv[22] / (r.agecal - r.agew);
        r.costfix[20] = r.prrep * r.wfrep + r.d[20] * r.fixcrh;
        if (r.dprfrep == 0.0f) {
            r.costo[20] = r.costo[19] = r.costimh;
            r.dcostw[19] = r.d[19] / 2;
            r.costh[19] = h22(r.dcostw[19]);
            r.costvet[19] = r.d[19] * r.costv[22] / (r.agecal - r.agew);
            r.costfix[19] = r.prrep * r.wfrep + r.d[19] * r.fixcrh;
        }
    } else if (r.Nfcw < r.Nfrp) {
        r.dcostw[20] = r.dcostw[22];
        r.costvet[20] = r.costv[22] / 3;
        r.costh[20] = h22(r.dcostw[20]);
        r.costfix[20] = r.prrep * r.wfrep + r.d[20] * r.fixcrh;
    }

    // Total per head of the categories present.
    for (int k = 1; k <= CC; ++k) {
        if (r.pbf == 0 && (k == 4 || k == 14 || k == 15))
            continue;
        if (static_cast<double>(r.pcmf) < 1e-6 && (k == 5 || k == 16 || k == 17))
            continue;
        if (static_cast<double>(r.pff) < 1e-6 && (k == 6 || k == 12 || k == 13))
            continue;
        if (static_cast<double>(r.l1[k]) > 1e-6 || k == 8 || k == 9)
            r.cost[k] = r.costfix[k] + (((r.costf[k] + r.costh[k]) + r.costvet[k]) + r.costo[k]);
    }

    // Difficult calving: calvings per class and their labour and veterinary cost.
    r.dysscoreav = 0.0f;
    r.costdysc = 0.0f;
    for (int j = 0; j < r.DD; ++j) {
        r.dysscore[j] = 0.0f;
        for (int c = 0; c < LL; ++c)
            r.dysscore[j] = static_cast<float>(r.dysscore[j] + r.l3[c] * (r.dysmm[j][c] + r.dysff[j][c]) * 0.5);
        r.dysscoreav = r.dysscoreav + (j + 1) * r.dysscore[j];
    }
    for (int j = 0; j < r.DD; ++j)
        r.costdysc = r.costdysc + (r.labdys[j] * r.costlab + r.vetdys[j]) * r.dysscore[j];
    r.costdys = static_cast<float>(r.costdysc * r.Ncal);

    // Per cow and year over the cow states.
    r.costvetc = r.costhc = r.costoc = r.costfixc = r.costfc = r.costc = 0.0f;
    for (int k = 25; k <= CC; ++k) {
        r.costvetc = r.costvetc + r.l1[k] * r.costvet[k];
        r.costhc = r.costhc + r.l1[k] * r.costh[k];
        r.costoc = r.costoc + r.l1[k] * r.costo[k];
        r.costfixc = r.costfixc + r.l1[k] * r.costfix[k];
        r.costfc = r.costfc + r.l1[k] * r.costf[k];
        r.costc = r.costc + r.l1[k] * r.cost[k];
    }
    r.costc = r.costc + r.costdys;
}

} // namespace kaldu
