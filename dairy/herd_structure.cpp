#include "herd_structure.h"

#include <cstdio>
#include <string>
#include <vector>

#include "../common/negative_share.h"
#include "../common/stationary.h"
#include "categories.h"
#include "item_numbers.h"
#include "messages.h"

namespace kalmi {

namespace {

using cat::cow_state;
using cat::matrix_state;
using namespace cat::fate;

// Matings of cycle i (element c = i-1, every cycle but the last): difficult
// calvings and their culls, the cows served, the conceptions at each
// insemination after a difficult and after a normal calving, and from them the
// calving interval and the days in milk.
void mating(Record& r, int c)
{
    r.intconc[c] = 0.0f;
    r.cp[c] = 0.0f;
    r.cpindys[c][0] = 0.0f;
    r.cpinndys[c][0] = 0.0f;

    r.dysc[c] = r.cal[1][c] * r.dys[1][c] + r.cal[0][c] * r.dys[0][c];
    r.pcdys[c] = r.dysc[c] * r.cmd;
    r.dysmat[c] = r.dysc[c] - r.pcdys[c];
    // The losses and culls before insemination are taken from the normal
    // calvings; where these cannot hold them (with every class difficult there
    // are none), the rest comes from the difficult ones, so that no share of
    // cows served is below 0.
    r.cmat[c] = 1.0f - r.pcdys[c] - r.cculcm[c] - r.clcm[c];
    if (r.dysmat[c] > r.cmat[c])
        r.dysmat[c] = r.cmat[c];

    for (int k = 0; k < r.inmax; ++k) {
        float sd = 0.0f, sn = 0.0f;
        for (int j = 0; j < k; ++j) {
            sd += r.cpindys[c][j];
            sn += r.cpinndys[c][j];
        }
        r.cpindys[c][k] = (r.dysmat[c] - sd) * (r.ecrinc[k] - r.crdys);
        r.cpinndys[c][k] = ((r.cmat[c] - r.dysmat[c]) - sn) * r.ecrinc[k];
        r.cpin[c][k] = r.cpinndys[c][k] + r.cpindys[c][k];
    }
    for (int k = 0; k < r.inmax; ++k)
        r.cp[c] += r.cpin[c][k];
    r.ncp[c] = r.cmat[c] - r.cp[c];

    // Without conceptions the timing of conception has no meaning.
    if (!(r.cp[c] > 0.0f))
        stop_no_conception(c);
    for (int k = 0; k < r.inmax; ++k)
        r.pconc[c][k] = r.cpin[c][k] / r.cp[c];
    for (int k = 0; k < r.inmax; ++k)
        r.intconc[c] += static_cast<float>(k) * r.pconc[c][k] * r.inint;

    r.ci[c] = r.intconc[c] + r.intcm + r.lgpre;
    r.dayslac[c] = r.ci[c] - r.dd;
}


// The inputs that make up the other fates of a cycle's row: the losses, the
// culls after a difficult calving (the classes counted as difficult, the
// crossing that sets the calves' breed group), the culls, and with conceive
// (a cycle with mating, whose rest is pregnant) what gives the cows culled open.
void add_other_fate_inputs(const Record& r, bool conceive, std::vector<common::FateInput>& inputs)
{
    const auto add = [&inputs](const char* file, const char* name) {
        inputs.push_back({file, item_number(file, name)});
    };
    add("INPUT07.TXT", "pp");
    add("INPUT11.TXT", "dyscl");
    add("INPUT11.TXT", "cmd");
    // the classes that count as difficult; with the first of them the class
    // without assistance, which is what all the others leave
    const int first = r.dyscl == 1 ? 1 : r.dyscl - 1;
    for (int g = 0; g <= r.cb; ++g) {
        const int item = item_number("INPUT07.TXT", g == 0 ? "dysff (pure-bred)" : "dysff (cross-bred)");
        for (int k = first; k < r.DD; ++k) {
            inputs.push_back({"INPUT07.TXT", item + 2 * (k - 1)});
            inputs.push_back({"INPUT07.TXT", item + 2 * (k - 1) + 1});
        }
    }
    if (r.cb == 1) {
        add("INPUT11.TXT", "pcrossh");
        add("INPUT07.TXT", "pcross");
    }
    add("INPUT07.TXT", "culh");
    add("INPUT07.TXT", "culvol");
    if (conceive) {
        add("INPUT07.TXT", "ecrinc");
        for (const char* name : {"inmax", "crdys", "intcm"})
            add("INPUT11.TXT", name);
    }
}

} // namespace

std::string negative_share_warning(const Record& r)
{
    const int last = r.LL - 1;
    std::vector<std::string> rows;
    std::vector<common::FateInput> inputs;
    bool mated = false, in_last = false;
    for (int c = 0; c <= last; ++c) {
        // the rest of a cycle with mating is pregnant, of the last culled open
        const int rest = c == last ? culled_open : pregnant;
        const int k = cow_state(c, rest);
        if (!(r.pp[k] < -common::negative_share_tolerance))
            continue;
        (c == last ? in_last : mated) = true;
        std::vector<common::FateShare> others;
        for (int m : {lost, culled_difficult_calving, culled})
            others.push_back({m, r.pp[cow_state(c, m)]});
        if (c < last)
            others.push_back({culled_open, r.pp[cow_state(c, culled_open)]});
        rows.push_back(common::negative_share_row(c, k, nullptr, {rest, r.pp[k]}, others, r.l2[matrix_state(k)]));
        add_other_fate_inputs(r, c < last, inputs);
    }
    if (rows.empty())
        return "";
    const char* fates = mated && in_last ? "pregnant or culled open" : mated ? "pregnant" : "culled open";
    return common::negative_share_warning(fates, rows, inputs);
}

void herd_structure(Record& r)
{
    const int LL = r.LL;

    // Later inseminations follow the first; the first rate itself is the
    // input that a perturbation moves and is never rewritten here.
    for (int k = 1; k < r.inmax; ++k)
        r.ecrinc[k] = r.kconc[k] * r.ecrinc[0];

    // Losses and culls of each cycle before and after the first insemination.
    const float x = r.intcm / 365.0f;
    for (int c = 0; c < LL; ++c) {
        const float loss = r.pp[cow_state(c, lost)];
        r.clcm[c] = x * loss;
        r.clmc[c] = loss - r.clcm[c];
        r.pp[cow_state(c, culled)] = r.culh[c] + r.culvol[c];
        r.cculcm[c] = x * r.pp[cow_state(c, culled)];
        r.cculmc[c] = r.pp[cow_state(c, culled)] - r.cculcm[c];
    }

    // Calving difficulty per breed group and cycle; class 0 is what the
    // other classes leave.
    for (int g = 0; g <= r.cb; ++g) {
        for (int c = 0; c < LL; ++c) {
            float sf = 0.0f, sm = 0.0f;
            for (int k = 1; k < r.DD; ++k) {
                sf += r.dysff[k][g][c];
                sm += r.dysmm[k][g][c];
            }
            r.dysff[0][g][c] = 1.0f - sf;
            r.dysmm[0][g][c] = 1.0f - sm;
            r.dysf[g][c] = 0.0f;
            r.dysm[g][c] = 0.0f;
            for (int k = r.dyscl - 1; k < r.DD; ++k) {
                r.dysf[g][c] += r.dysff[k][g][c];
                r.dysm[g][c] += r.dysmm[k][g][c];
            }
            r.dys[g][c] = 0.5f * (r.dysf[g][c] + r.dysm[g][c]);
        }
    }

    // Share of each cycle's calvings that give cross-bred calves: the first
    // calving follows the heifer's mating, the one opening cycle i+1 the
    // mating in cycle i.
    for (int c = 0; c < LL; ++c)
        r.cal[1][c] = 0.0f;
    if (r.cb == 1) {
        r.cal[1][0] = r.pcrossh;
        for (int i = 1; i <= LL - 1; ++i)
            r.cal[1][i] = r.pcross[i - 1];
    }
    for (int c = 0; c < LL; ++c)
        r.cal[0][c] = 1.0f - r.cal[1][c];

    for (int c = 0; c <= LL - 2; ++c)
        mating(r, c);

    // The last cycle has no mating and lasts as long as the last lactation.
    const int last = LL - 1;
    r.cmat[last] = 0.0f;
    r.dysmat[last] = 0.0f;
    r.dayslac[last] = r.dayslac[last - 1];
    r.ci[last] = r.dayslac[last];
    r.dysc[last] = r.cal[1][last] * r.dys[1][last] + r.cal[0][last] * r.dys[0][last];
    r.pcdys[last] = r.dysc[last] * r.cmd;
}

void stationary_shares(Record& r, int n, FILE* results) { common::stationary_into(r, n, results); }

void matrix_and_shares(Record& r, FILE* results)
{
    const int LL = r.LL;
    const int TT = r.TT;
    float* pp = r.pp;

    // Fate probabilities; fate 6 (pregnant) and the last cycle's fate 4 take
    // what the others leave.
    for (int c = 0; c < LL; ++c)
        pp[cow_state(c, culled_difficult_calving)] = r.pcdys[c];
    for (int c = 0; c < LL - 1; ++c) {
        pp[cow_state(c, culled_open)] = r.ncp[c];
        pp[cow_state(c, kept_open)] = 0.0f;
        pp[cow_state(c, pregnant)] = 1.0f - pp[cow_state(c, lost)] - pp[cow_state(c, culled_difficult_calving)]
            - pp[cow_state(c, culled)] - pp[cow_state(c, culled_open)] - pp[cow_state(c, kept_open)];
    }
    const int last = LL - 1;
    pp[cow_state(last, culled_open)] = 1.0f - pp[cow_state(last, lost)] - pp[cow_state(last, culled_difficult_calving)]
        - pp[cow_state(last, culled)];

    // A cow that leaves is replaced by a heifer entering cycle 1 (the states of
    // cycle 0); a pregnant cow goes on into the next cycle.
    for (int j = 0; j < T; ++j)
        for (int k = 0; k < T; ++k)
            r.t[j][k] = 0.0;
    for (int c = 0; c < LL; ++c) {
        const int nf = c == LL - 1 ? 4 : 5;
        for (int m = 1; m <= nf; ++m)
            for (int s = lost; s <= pregnant; ++s)
                r.t[matrix_state(c, m)][matrix_state(0, s)] = pp[cow_state(0, s)];
    }
    for (int c = 0; c < LL - 1; ++c) {
        const int nf = c + 2 == LL ? 4 : 6;
        for (int m = 1; m <= nf; ++m)
            r.t[matrix_state(c, pregnant)][matrix_state(c + 1, m)] = pp[cow_state(c + 1, m)];
    }

    for (int s = 1; s <= TT; ++s) {
        double sum = 0.0;
        for (int k = 1; k <= TT; ++k)
            sum += r.t[s][k];
        if (!(sum >= 0.999999 && sum <= 1.000001))
            stop_transition_row_sum(s, sum);
    }

    r.n = TT;
    stationary_shares(r, r.n, results);
}

void cycle_results(Record& r)
{
    const int LL = r.LL;
    const int TT = r.TT;
    const float* pp = r.pp;

    // Cows of each cycle: as every cycle opens with a calving, the calvings per cow.
    r.Ncalt = 0.0f;
    r.avecalc = 0.0f;
    for (int c = 0; c < LL; ++c) {
        const int nf = c == LL - 1 ? 4 : 6;
        double s = 0.0;
        for (int m = 1; m <= nf; ++m)
            s += r.l2[matrix_state(c, m)];
        r.l3[c] = s;
    }
    for (int c = 0; c < LL; ++c)
        r.Ncalt = static_cast<float>(r.Ncalt + r.l3[c]);
    for (int c = 0; c < LL; ++c)
        r.avecalc = static_cast<float>(r.avecalc + r.cal[1][c] * r.l3[c]);

    // Days from the first calving to leaving, by the fate that ends the stay.
    for (int k = 0; k < C1; ++k)
        r.life[k] = 0.0f;
    float P = 0.0f;
    for (int c = 0; c < LL; ++c) {
        r.life[cow_state(c, lost)] = P + r.ci[c] / 2.0f;
        r.life[cow_state(c, culled_difficult_calving)] = P + r.ndaydys;
        r.life[cow_state(c, culled)] = P + r.ci[c] / 2.0f;
        r.life[cow_state(c, culled_open)] = P + r.dayslac[c];
        if (c < LL - 1) {
            r.life[cow_state(c, kept_open)] = 0.0f;
            r.life[cow_state(c, pregnant)] = P + r.ci[c];
        }
        P += r.ci[c];
    }

    // Calving interval weighted by the pregnant states.
    float num = 0.0f, den = 0.0f;
    for (int c = 0; c < LL - 1; ++c) {
        num = static_cast<float>(num + r.l2[matrix_state(c, pregnant)] * r.ci[c]);
        den = static_cast<float>(den + r.l2[matrix_state(c, pregnant)]);
    }
    if (!(den > 0.0f))
        stop_no_pregnancy();
    r.ciav = num / den;

    // Productive life over the states in which a cow leaves. l3[0] is the
    // share of heifers entering, which every leaving cow makes positive.
    float life = 0.0f;
    for (int s = 1; s <= TT; ++s)
        if (cat::cow_fate(cat::last_young_stock + s) != pregnant)
            life = static_cast<float>(life + r.life[cat::last_young_stock + s] * r.l2[s]);
    r.avelifecy = static_cast<float>(life / (365 * r.l3[0]));
    r.avelifecl = static_cast<float>(1 / r.l3[0]);

    r.losc = 0.0f;
    for (int c = 0; c < LL; ++c)
        r.losc = static_cast<float>(r.losc + r.l3[c] * (r.culh[c] + pp[cow_state(c, lost)]));
}

void transition_matrix(Record& r)
{
    matrix_and_shares(r);
    cycle_results(r);
}

} // namespace kalmi
