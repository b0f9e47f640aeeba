// A hand-built dairy herd for the tests of the herd, progeny and growth stages:
// every input those stages read, with rates of the kind a user enters, and the
// ratio coefficients as the coefficient stage forms them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/textio.h"
#include "dairy/record.h"
#include "dairy/run.h"

namespace dairy_test {

// The defaults give a pure-bred herd of six cycles. Setting cb to 1 fills the second breed group
// as well, and utifemcr then decides which of its rates and flags are set. inmax must not exceed
// kalmi::INS, since it counts the entries read from a table of that size.
struct HerdOptions {
    int LL = 6;
    int cb = 0;
    int utifemp = 1;
    int utifemcr = 1;
    int inmax = 3;
};

// Fills the record in order of dependence: class bounds and options first, then rates, then the
// group flags, then the gains that hang on the flags, and last the ratios that divide by those
// gains and weights. A changed rate must be set before the ratio block, or its ratio keeps the old
// value.
inline std::unique_ptr<kalmi::Run> make_herd(const HerdOptions& o = {})
{
    auto run = std::make_unique<kalmi::Run>();
    kalmi::Record& r = run->r;
    kalmi::init_record(r);
    r.cb = o.cb;
    r.utifemp = o.utifemp;
    r.utifemcr = o.utifemcr;
    r.LL = o.LL;
    // The bounds follow from the cycles: LL = 6 gives TT = 34, CC = 58 and CT = 82, so i4 is 59 in
    // a pure-bred herd and 83 in a crossed one.
    r.TT = 6 * o.LL - 2;
    r.CC = r.TT + 24;
    r.CT = r.TT + 48;
    r.i4 = o.cb == 1 ? r.CT + 1 : r.CC + 1;
    r.ewopt = o.cb == 1 ? 2 : 0;
    r.ja = 0;
    r.jb = o.cb == 1 ? 1 : 0;
    r.cast[0] = 1;
    r.cast[1] = o.cb;

    // Cows: four calving-difficulty classes of which the last two are difficult,
    // harder in the first cycle and for cross-bred calves.
    r.DD = 4;
    r.dyscl = 3;
    for (int g = 0; g < kalmi::J; ++g)
        for (int c = 0; c < o.LL; ++c) {
            // The shares of classes two to four must stay below 1 together. The highest case,
            // males of the cross-bred group in the first cycle, gives 0.40 + 0.16 + 0.06 = 0.62.
            const float first = c == 0 ? 1.6f : 1.0f, cross = g == 1 ? 1.25f : 1.0f;
            r.dysff[1][g][c] = 0.15f * first * cross;
            r.dysff[2][g][c] = 0.05f * first * cross;
            r.dysff[3][g][c] = 0.02f * first * cross;
            r.dysmm[1][g][c] = 0.20f * first * cross;
            r.dysmm[2][g][c] = 0.08f * first * cross;
            r.dysmm[3][g][c] = 0.03f * first * cross;
        }
    for (int c = 0; c < o.LL; ++c) {
        // Each cycle takes six places in pp: with LL = 6 the entries set are 25, 31 and so on to
        // 55.
        r.pp[6 * (c + 1) + 19] = 0.02f + 0.003f * c;
        r.culh[c] = 0.04f + 0.005f * c;
        r.culvol[c] = 0.02f + 0.002f * c;
        r.ab[c] = 0.02f;
        r.stcd[c] = 0.12f;
        r.stce[c] = 0.03f;
        r.dcd[c] = 0.08f;
        r.dce[c] = 0.03f;
        // The last cycle gets no crossing share, so the shares run over LL - 1 cycles.
        if (o.cb == 1 && c <= o.LL - 2)
            r.pcross[c] = 0.05f + 0.02f * c;
    }
    r.intcm = 70.0f;
    r.inint = 21.0f;
    r.lgpre = 282.0f;
    r.dd = 56.0f;
    r.ndaydys = 40.0f;
    r.crdys = 0.1f;
    r.cmd = 0.2f;
    r.pcrossh = o.cb == 1 ? 0.1f : 0.0f;
    r.inmax = o.inmax;
    // The rates fall with each insemination. A herd with a single insemination takes 0.9 instead
    // of 0.6.
    const float ecr[kalmi::INS] = {0.6f, 0.55f, 0.5f, 0.45f, 0.4f, 0.35f, 0.3f, 0.25f};
    for (int k = 0; k < o.inmax; ++k)
        r.ecrinc[k] = o.inmax == 1 ? 0.9f : ecr[k];
    r.inmaxh = 3;
    r.crinh[0] = 0.65f, r.crinh[1] = 0.6f, r.crinh[2] = 0.55f;

    // Calves and young stock, per breed group.
    const int CC = r.CC;
    r.mxmc[0] = 0.6f, r.mxmc[1] = 0.8f;
    r.mtest[0] = 0.05f;
    r.pcmf[0] = 0.3f, r.pcmf[1] = o.cb == 1 ? 0.25f : 0.0f;
    r.exfc = o.cb == 1 && o.utifemcr == 4 ? 0.4f : 0.0f;
    r.bwf[0] = 40.0f, r.bwf[1] = 44.0f;
    r.bwm[0] = 43.0f, r.bwm[1] = 47.0f;
    r.agew[0] = 56.0f, r.agew[1] = 60.0f;
    r.adgcf[0] = 0.65f, r.adgcf[1] = 0.75f;
    r.adgcm[0] = 0.7f, r.adgcm[1] = 0.8f;
    r.whmat1[0] = 390.0f, r.whmat1[1] = 410.0f;
    r.adghm[0] = 0.75f, r.adghm[1] = 0.8f;
    r.adghmc[0] = 0.7f, r.adghmc[1] = 0.75f;
    r.dayshc[0] = r.dayshc[1] = 100.0f;
    r.dresh[0] = 0.5f, r.dresh[1] = 0.54f;
    r.dresb[0] = 0.55f, r.dresb[1] = 0.58f;
    r.dresc[0] = 0.52f, r.dresc[1] = o.cb == 1 ? 0.56f : 0.0f;
    r.dcw[0] = 0.04f, r.dcw[1] = 0.03f;
    r.loshin[0] = 0.04f, r.loshin[1] = 0.05f;
    r.sfrp[0] = 0.05f, r.sfrp[1] = 0.06f;
    for (int g = 0; g <= o.cb; ++g) {
        // Ages lie in one flat array, a block of CC entries per breed group, so the cross-bred
        // group starts at r.age + CC.
        float* age = r.age + CC * g;
        age[8] = 21.0f;
        age[9] = 28.0f;
        age[10] = g == 0 ? 300.0f : 0.0f;
        const bool own = g == 0 || o.utifemcr == 3;
        age[23] = own ? 420.0f : 0.0f;
        age[24] = own ? 600.0f : 0.0f;
    }
    // Group flags as the progeny file derives them.
    for (int g = 0; g <= o.cb; ++g)
        r.pbf[g] = (r.mtest[g] + r.mxmc[g] > 0.999999 || r.pcmf[g] * r.cast[g] > 0.999999) ? 0 : 1;
    r.pff[0] = o.utifemp == 2 ? 1 : 0;
    r.pff[1] = o.cb == 1 && (o.utifemcr == 2 || (o.utifemcr == 4 && r.exfc < 0.999999)) ? 1 : 0;
    for (int g = 0; g < kalmi::J; ++g) {
        r.paf[g] = r.pbf[g] || r.cast[g] || r.pff[g];
        if (r.pbf[g]) {
            r.dmcf[g] = 0.02f, r.nmcf[g] = 0.03f, r.adgwsm[g] = 1.2f + 0.1f * g;
        }
        if (r.cast[g]) {
            r.dccf[g] = 0.015f, r.nccf[g] = 0.025f, r.adgwsc[g] = 1.1f + 0.1f * g;
        }
        if (r.pff[g]) {
            r.dfcf[g] = 0.02f, r.nfcf[g] = 0.04f, r.adgwsf[g] = 1.0f + 0.1f * g;
        } else {
            // Without fattened females their gain borrows that of the bulls, or else of the
            // castrates, because the gain ratios below divide by it. In the pure-bred group it
            // becomes 1.2, which makes kgainmf 1 and kgaincf 1.1 / 1.2 = 0.917.
            r.adgwsf[g] = r.pbf[g] ? r.adgwsm[g] : r.cast[g] ? r.adgwsc[g] : 0.0f;
        }
    }

    // Cows' weights and the slaughter weights of the fattening file.
    r.mcwd = 650.0f;
    r.mcwb = o.cb == 1 ? 720.0f : 0.0f;
    r.wpreg = 70.0f;
    r.adg1cow = 0.08f;
    r.adg10 = 1.0f;
    r.whfat[0] = 520.0f, r.wbfat[0] = 600.0f, r.wcfat[0] = 580.0f;
    r.whfatb = 560.0f, r.wbfatb = 680.0f, r.wcfatb = 640.0f;
    r.acdd = o.LL + 1;

    // Ratio coefficients.
    for (int k = 0; k < r.inmax; ++k)
        r.kconc[k] = r.ecrinc[k] / r.ecrinc[0];
    for (int k = 0; k < r.inmaxh; ++k)
        r.kconh[k] = r.crinh[k] / r.crinh[0];
    for (int g = 0; g <= o.cb; ++g) {
        r.kbwmf[g] = r.bwm[g] / r.bwf[g];
        r.kgcmf[g] = r.adgcm[g] / r.adgcf[g];
        r.kghcf[g] = r.adghm[g] / r.adgcf[g];
        r.kghccf[g] = r.adghmc[g] / r.adgcf[g];
        r.kdresbh[g] = r.dresb[g] / r.dresh[g];
        if (r.cast[g] == 1)
            r.kdresch[g] = r.dresc[g] / r.dresh[g];
        if (r.pbf[g] == 1)
            r.kgainmf[g] = r.adgwsm[g] / r.adgwsf[g];
        if (r.cast[g] == 1)
            r.kgaincf[g] = r.adgwsc[g] / r.adgwsf[g];
    }
    if (r.age[10] > r.agew[0])
        r.kg10 = r.adg10 / r.adgcf[0];
    r.kmatc = r.whmat1[0] / r.mcwd;
    // The pure-bred ratio is formed when either group fattens females, the cross-bred one only for
    // its own. Here 520 / 650 = 0.8. The tests on cb also keep mcwb, 0 in a pure-bred herd, out of
    // the divisions.
    if (r.pff[0] + r.pff[1] > 0)
        r.kslh[0] = r.whfat[0] / r.mcwd;
    if (o.cb == 1 && r.pff[1] == 1)
        r.kslh[1] = r.whfatb / r.mcwb;
    if (r.cast[0] + r.cast[1] > 0)
        r.kslc[0] = r.wcfat[0] / r.mcwd;
    if (o.cb == 1 && r.cast[1] == 1)
        r.kslc[1] = r.wcfatb / r.mcwb;
    if (r.pbf[0] + r.pbf[1] > 0)
        r.kslb[0] = r.wbfat[0] / r.mcwd;
    if (o.cb == 1 && r.pbf[1] == 1)
        r.kslb[1] = r.wbfatb / r.mcwb;
    return run;
}

// The stationary distribution pi = pi t with sum pi = 1, by Gaussian
// elimination with partial pivoting (the last balance equation replaced by
// the sum).
inline std::vector<double> direct_solution(const kalmi::Record& r, int n)
{
    // t is read as [from][to] with classes from 1, while a counts from 0 and has one equation per
    // receiving class, hence the swapped indices. Column n is the right-hand side. The matrix must
    // have exactly one stationary distribution, or a pivot becomes zero.
    std::vector<std::vector<long double>> a(n, std::vector<long double>(n + 1, 0.0L));
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n; ++k)
            a[i][k] = r.t[k + 1][i + 1] - (i == k ? 1.0L : 0.0L);
    // The balance equations of a matrix whose rows sum to 1 are dependent, so one can give way to
    // the sum. The loop runs to n to set the right-hand side to 1 too.
    for (int k = 0; k <= n; ++k)
        a[n - 1][k] = 1.0L;
    for (int col = 0; col < n; ++col) {
        int piv = col;
        for (int i = col + 1; i < n; ++i)
            if (fabsl(a[i][col]) > fabsl(a[piv][col]))
                piv = i;
        std::swap(a[col], a[piv]);
        // Rows above the pivot are cleared as well, so each unknown is read off its own row
        // without back substitution. With t = {{0.5, 0.5}, {1, 0}} the result is 2/3 and 1/3.
        for (int i = 0; i < n; ++i) {
            if (i == col)
                continue;
            const long double f = a[i][col] / a[col][col];
            for (int k = col; k <= n; ++k)
                a[i][k] -= f * a[col][k];
        }
    }
    std::vector<double> pi(n + 1, 0.0);
    for (int i = 0; i < n; ++i)
        pi[i + 1] = static_cast<double>(a[i][n] / a[i][i]);
    return pi;
}

// The damped iteration over the whole matrix, zero entries included.
inline int full_iteration(const kalmi::Record& r, int n, std::vector<double>& l2)
{
    // Iterates from all animals in class 1 and leaves the distribution in l2, entry 0 unused; n
    // must be below kalmi::T.
    l2.assign(kalmi::T, 0.0);
    std::vector<double> buf(kalmi::T, 0.0);
    l2[1] = 1.0;
    int iter = 0;
    double change = 1.0;
    while (change > 1e-10) {
        // Reaching the limit returns 2001, which tells a caller that the change never fell to the
        // bound.
        if (++iter > 2000)
            break;
        // buf is not cleared between passes: it still holds the last distribution, so from the
        // second pass on the result is the mean of the old and the new one. That is the damping.
        // Two classes that swap places go from (1, 0) to (0, 1), then to (0.5, 0.5), and stop
        // after three passes; with buf cleared they would alternate up to the limit.
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                buf[i] += l2[j] * r.t[j][i];
        double S = 0.0;
        for (int i = 1; i <= n; ++i)
            S += buf[i];
        double sq = 0.0;
        for (int i = 1; i <= n; ++i) {
            buf[i] /= S;
            sq += (buf[i] - l2[i]) * (buf[i] - l2[i]);
        }
        // The mean squared change is tested, so 1e-10 stands for a typical change of 1e-5 per
        // class.
        change = sq / n;
        for (int i = 1; i <= n; ++i)
            l2[i] = buf[i];
    }
    return iter;
}

// What a stage printed, and whether it ended the run.
struct StageResult {
    std::string out;
    bool stopped = false;
};

// Accepts stages that take the whole Run as well as those that take its Record. The choice is made
// at compile time, since the call that does not fit the stage would not compile.
template <class F>
StageResult run_stage(F stage, kalmi::Run& run)
{
    StageResult res;
    testing::internal::CaptureStdout();
    try {
        if constexpr (std::is_invocable_v<F, kalmi::Run&>)
            stage(run);
        else
            stage(run.r);
    } catch (const common::Stop&) {
        // A Stop is a result here, not an error: the output is collected after the catch, so the
        // text printed before the stop is kept.
        res.stopped = true;
    }
    res.out = testing::internal::GetCapturedStdout();
    return res;
}

} // namespace dairy_test
