#include "herd_structure.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "../common/negative_share.h"
#include "../common/stationary.h"
#include "../common/textio.h"
#include "categories.h"
#include "item_numbers.h"
#include "run.h"

namespace kaldu {

namespace {

using cat::cow_state;
using cat::matrix_state;
using namespace cat::fate;

// Losses and culling split at mating, calving difficulty and the
// conceptions of the three mating periods, cycle by cycle.
void cycle_rates(Record& r)
{
    const int last = r.LL - 1;
    for (int c = 0; c <= last; ++c) {
        r.pclos[c] = r.pp[cow_state(c, lost)];
        r.pcul[c] = r.pp[cow_state(c, culled)];
        r.clcm[c] = r.pclos[c] * r.intcm / 365.0f;
        r.clmc[c] = r.pclos[c] - r.clcm[c];
        r.cculcm[c] = r.pcul[c] * r.intcm / 365.0f;
        r.cculmc[c] = r.pcul[c] - r.cculcm[c];

        r.dysf[c] = 0.0f;
        r.dysm[c] = 0.0f;
        for (int k = r.dyscl - 1; k <= r.DD - 1; ++k) {
            r.dysf[c] += r.dysff[k][c];
            r.dysm[c] += r.dysmm[k][c];
        }
        r.dys[c] = (r.dysf[c] + r.dysm[c]) / 2.0f;

        r.pcdys[c] = r.dys[c] * r.cmd;
        r.dysmat[c] = c == last ? 0.0f : r.dys[c] - r.pcdys[c];
        r.cmat[c] = c == last ? 0.0f : 1.0f - r.pcdys[c] - r.cculcm[c] - r.clcm[c];
        // The losses and culls before mating are taken from the normal
        // calvings; where these cannot hold them (with every class difficult
        // there are none), the rest comes from the difficult ones, so that no
        // share of cows mated is below 0.
        if (r.dysmat[c] > r.cmat[c])
            r.dysmat[c] = r.cmat[c];

        // X mated after a difficult calving, Y after a normal one.
        const float X = r.dysmat[c];
        const float Y = r.cmat[c] - r.dysmat[c];
        float x1, y1;
        if (r.insc == 1) {
            x1 = (r.ecrinc - r.crdys) * X * r.pinmatd[c];
            y1 = r.pinmatnd[c] * Y * r.ecrinc;
        } else {
            x1 = (r.ecrinc - r.crdys) * X;
            y1 = Y * r.ecrinc;
        }
        r.cpin[c] = x1 + y1;
        const float x2 = (r.ecr2nmc - r.crdys) * (X - x1);
        const float y2 = (Y - y1) * r.ecr2nmc;
        r.cp2nm[c] = x2 + y2;
        const float x3 = (r.ecr3nmc - r.crdys) * (X - x1 - x2);
        const float y3 = (Y - y1 - y2) * r.ecr3nmc;
        r.cp3nm[c] = x3 + y3;
        r.cp[c] = r.cpin[c] + r.cp2nm[c] + r.cp3nm[c];

        // Without cows mated there is no conception rate of them in this pass.
        r.crcmp[c] = r.cmat[c] > 0.0f ? r.cp[c] / r.cmat[c] : 0.0f;
        r.npc[c] = c == last ? 1.0f - r.pcdys[c] - r.cculcm[c] - r.clcm[c] : r.cmat[c] - r.cp[c];
    }
}

// Share of the cows of cycle c that entered it open: the kept-open part of
// the cows of cycle c-1 that calved and did not leave. With none of them
// staying the share is 0.
float open_share(const Record& r, int c)
{
    const float open = r.pp[cow_state(c - 1, kept_open)];
    const float sum = open + r.pp[cow_state(c - 1, pregnant)];
    return sum == 0.0f ? 0.0f : open / sum;
}

// Fate probabilities of the cows that calved (pp) and of those that
// entered the cycle open (np); fate 4 takes the remainder of each row.
void fates(Record& r)
{
    const int last = r.LL - 1;
    auto R = [&r](int c) { return 1.0f - r.clmc[c] - r.cculmc[c]; };
    float* pp = r.pp;
    float* np = r.np;

    pp[cow_state(0, culled_difficult_calving)] = r.pcdys[0];
    pp[cow_state(0, kept_open)] = R(0) * r.npcsp[0] * r.npc[0];
    pp[cow_state(0, pregnant)] = R(0) * r.cp[0];
    pp[cow_state(0, culled_open)] = 1.0f - pp[cow_state(0, lost)] - pp[cow_state(0, culled_difficult_calving)]
        - pp[cow_state(0, culled)] - pp[cow_state(0, kept_open)] - pp[cow_state(0, pregnant)];
    for (int c = 1; c <= last; ++c) {
        pp[cow_state(c, culled_difficult_calving)] = r.pcdys[c];
        np[cow_state(c, culled_difficult_calving)] = 0.0f;
    }
    r.pncal[0] = 0.0f;
    r.pcal[0] = 1.0f;

    for (int c = 1; c <= last - 1; ++c) {
        r.pncal[c] = open_share(r, c);
        r.pcal[c] = 1.0f - r.pncal[c];
        np[cow_state(c, kept_open)] = r.npcsn[c] * r.pncal[c] * (1.0f - r.cp[c]);
        pp[cow_state(c, kept_open)] = r.npcsp[c] * r.pcal[c] * (1.0f - r.cp[c]);
        np[cow_state(c, pregnant)] = R(c) * r.pncal[c] * r.cp[c];
        pp[cow_state(c, pregnant)] = R(c) * r.pcal[c] * r.cp[c];
        np[cow_state(c, culled_open)] = 1.0f - np[cow_state(c, lost)] - np[cow_state(c, culled_difficult_calving)]
            - np[cow_state(c, culled)] - np[cow_state(c, kept_open)] - np[cow_state(c, pregnant)];
        pp[cow_state(c, culled_open)] = 1.0f - pp[cow_state(c, lost)] - pp[cow_state(c, culled_difficult_calving)]
            - pp[cow_state(c, culled)] - pp[cow_state(c, kept_open)] - pp[cow_state(c, pregnant)];
    }
    r.pncal[last] = open_share(r, last);
    r.pcal[last] = 1.0f - r.pncal[last];
    np[cow_state(last, culled_open)] = 1.0f - np[cow_state(last, lost)] - np[cow_state(last, culled_difficult_calving)]
        - np[cow_state(last, culled)];
    pp[cow_state(last, culled_open)] = 1.0f - pp[cow_state(last, lost)] - pp[cow_state(last, culled_difficult_calving)]
        - pp[cow_state(last, culled)];

    for (int c = 0; c <= last; ++c) {
        const int nf = c == last ? 4 : 6;
        for (int m = 1; m <= nf; ++m) {
            r.pncalc[cow_state(c, m)] = r.pncal[c];
            r.pcalc[cow_state(c, m)] = r.pcal[c];
        }
    }
    for (int c = 1; c <= last; ++c) {
        r.pncalc[cow_state(c, culled_difficult_calving)] = 0.0f;
        r.pcalc[cow_state(c, culled_difficult_calving)] = 1.0f;
    }
}

// A cow that leaves is replaced by a heifer at her first calving (the states
// of cycle 0); an open or pregnant cow goes on into the next cycle.
void transition_matrix(Record& r)
{
    const int last = r.LL - 1;
    for (int j = 0; j < NSTATE; ++j)
        for (int k = 0; k < NSTATE; ++k)
            r.t[j][k] = 0.0;
    for (int c = 0; c <= last; ++c)
        for (int m = lost; m <= culled_open; ++m)
            for (int s = lost; s <= pregnant; ++s)
                r.t[matrix_state(c, m)][matrix_state(0, s)] = r.pp[cow_state(0, s)];
    for (int c = 0; c <= last - 1; ++c) {
        const int nf = c + 1 == last ? 4 : 6;
        for (int m = 1; m <= nf; ++m) {
            r.t[matrix_state(c, kept_open)][matrix_state(c + 1, m)] = r.np[cow_state(c + 1, m)];
            r.t[matrix_state(c, pregnant)][matrix_state(c + 1, m)] = r.pp[cow_state(c + 1, m)];
        }
    }
}

// Every row must sum to 1; a row that does not (or whose sum is not a
// number) is named, on the console and in results, and the run goes on with
// it unchanged.
void check_rows(const Record& r, FILE* results)
{
    for (int j = 1; j <= r.TT; ++j) {
        float sum = 0.0f;
        for (int k = 1; k <= r.TT; ++k)
            sum = static_cast<float>(sum + r.t[j][k]);
        if (!(sum >= 0.999999 && sum <= 1.000001)) {
            char line[96];
            std::snprintf(line, sizeof line, "Sum of elements of T is different from 1  %d %12.9f", j, sum);
            common::report_warning(line, results);
        }
    }
}

// Calvings and cows per cycle, calvings per cow and year, and the cows
// lost or culled per cow and year.
void totals(Record& r)
{
    const int last = r.LL - 1;
    const double* l2 = r.l2;
    r.l3[0] = l2[1] + l2[2] + l2[3] + l2[4] + l2[5] + l2[6];
    for (int c = 1; c <= last; ++c)
        r.l3[c] = l2[matrix_state(c - 1, pregnant)];
    r.Ncal = 0.0;
    for (int c = 0; c <= last; ++c)
        r.Ncal += r.l3[c];
    for (int c = 0; c <= last; ++c) {
        const int nf = c == last ? 4 : 6;
        double s = 0.0;
        for (int m = 1; m <= nf; ++m)
            s += l2[matrix_state(c, m)];
        r.l4[c] = s;
    }
    r.losc = 0.0f;
    for (int c = 0; c <= last; ++c) {
        const float ppl = r.pp[cow_state(c, culled)] + r.pp[cow_state(c, lost)];
        const float npl = r.np[cow_state(c, culled)] + r.np[cow_state(c, lost)];
        r.losc = static_cast<float>(r.losc + r.l3[c] * ppl + (r.l4[c] - r.l3[c]) * npl);
    }
}

// The inputs that give the other fates of a row, by file and item: the
// losses and culls, the calving-difficulty classes and the share of those
// culled for it, the share of the open cows kept, and the conception rates of
// the three mating periods with what reduces them and, with insemination of
// the cows, the shares inseminated.
void add_other_fate_inputs(const Record& r, bool calved, bool open, bool last, std::vector<common::FateInput>& inputs)
{
    std::vector<const char*> in02, in03;
    if (calved || !last) {
        in02.push_back("pp (lost, calved)");
        in02.push_back("pp (culled, calved)");
    }
    if (open) {
        in02.push_back("np (lost, open)");
        in02.push_back("np (culled, open)");
    }
    if (!last) {
        in02.push_back("npcsp");
        if (open)
            in02.push_back("npcsn");
        if (r.insc == 1) {
            in02.push_back("pinmatd");
            in02.push_back("pinmatnd");
        }
    }
    static const char* const female[] = {"dysff[1]", "dysff[2]", "dysff[3]", "dysff[4]", "dysff[5]"};
    static const char* const male[] = {"dysmm[1]", "dysmm[2]", "dysmm[3]", "dysmm[4]", "dysmm[5]"};
    if (calved || !last) {
        in02.push_back("dyscl");
        // Class 0 is what the others leave, so every class in use counts.
        for (int k = 1; k < r.DD; ++k)
            in02.push_back(female[k - 1]);
        for (int k = 1; k < r.DD; ++k)
            in02.push_back(male[k - 1]);
        in03.push_back("cmd");
    }
    if (!last)
        for (const char* name : {"ecrinc", "ecr2nmc", "ecr3nmc", "crdys", "intcm"})
            in03.push_back(name);
    for (auto [file, names] : {std::pair{"INPUT02.TXT", &in02}, std::pair{"INPUT03.TXT", &in03}})
        for (const char* name : *names)
            inputs.push_back({file, item_number(file, name)});
}

// The rows whose remainder fate (culled open) is negative, named in the base
// run on the console and in the results file: their cycle, cow state, share
// and the shares of the other fates, then the inputs those come from. The
// model goes on with the shares as they are.
void warn_negative_remainders(const Record& r, FILE* results)
{
    const int last = r.LL - 1;
    std::vector<std::string> rows;
    bool calved = false, open = false, in_last = false, before_last = false;
    for (int c = 0; c <= last; ++c)
        for (bool of_calved : {true, false}) {
            if (!of_calved && c == 0)
                continue;
            const float* p = of_calved ? r.pp : r.np;
            const int k = cow_state(c, culled_open);
            if (!(p[k] < -common::negative_share_tolerance))
                continue;
            (of_calved ? calved : open) = true;
            (c == last ? in_last : before_last) = true;
            std::vector<common::FateShare> others{{lost, p[cow_state(c, lost)]}};
            if (of_calved)
                others.push_back({culled_difficult_calving, p[cow_state(c, culled_difficult_calving)]});
            others.push_back({culled, p[cow_state(c, culled)]});
            if (c < last) {
                others.push_back({kept_open, p[cow_state(c, kept_open)]});
                others.push_back({pregnant, p[cow_state(c, pregnant)]});
            }
            const char* row = of_calved ? "cows that calved" : "cows that entered the cycle open";
            rows.push_back(common::negative_share_row(c, k, row, {culled_open, p[k]}, others, r.l2[matrix_state(k)]));
        }
    if (rows.empty())
        return;
    std::vector<common::FateInput> inputs;
    if (before_last)
        add_other_fate_inputs(r, calved, open, false, inputs);
    if (in_last)
        add_other_fate_inputs(r, calved, open, true, inputs);
    common::report_warning(common::negative_share_warning("culled open", rows, inputs), results);
}

} // namespace

void stationary_shares(Record& r, int n, FILE* results) { common::stationary_into(r, n, results); }

void herd_structure(Record& r, FILE* results)
{
    r.ecr2nmc = r.ecrinc * r.kcon2c;
    r.ecr3nmc = r.ecrinc * r.kcon3c;
    cycle_rates(r);
    fates(r);
    transition_matrix(r);
    check_rows(r, results);
    r.n = r.TT;
    stationary_shares(r, r.n, results);
    totals(r);
    if (base_run(r))
        warn_negative_remainders(r, results);
}

} // namespace kaldu
