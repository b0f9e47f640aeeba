// Stand-in records for the dairy gene flow and weighting stages: the class
// counts, input paths, calvings and breed-group shares that the input stage and
// the model passes leave, and a FROM1_3.TXT in the beef program's layout.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "dairy/gene_flow.h"
#include "dairy/input.h"
#include "dairy/record.h"
#include "dairy/run.h"
#include "testutil.h"

namespace gene_flow_test {

using kalmi::Record;

struct Layout {
    int LL = 4, acdd = 4, acsd = 2, acsb = 0, acdc = 0;
    int cb = 0, utifemcr = 1, ewopt = 0;
};

// Values for n classes that sum to 0.5 and differ from class to class.
inline std::vector<double> half(int n)
{
    std::vector<double> v(n);
    double s = 0.0;
    for (int k = 0; k < n; ++k)
        s += k + 1;
    for (int k = 0; k < n; ++k)
        v[k] = 0.5 * (n - k) / s;
    return v;
}

// A record as the input and the model passes leave it for the gene flow: the
// class counts, the input paths of PM, the calvings per cycle and their
// breed-group shares.
inline std::unique_ptr<kalmi::Run> make(const Layout& o)
{
    auto run = std::make_unique<kalmi::Run>();
    Record& r = run->r;
    kalmi::init_record(r);
    r.LL = o.LL;
    r.TT = 6 * o.LL - 2;
    r.CC = r.TT + 24;
    r.CT = r.TT + 48;
    r.cb = o.cb;
    r.utifemcr = o.utifemcr;
    r.ewopt = o.ewopt;
    r.ja = o.ewopt == 2 ? 0 : o.ewopt;
    r.jb = o.ewopt == 2 ? 1 : o.ewopt;
    r.acdd = o.acdd;
    r.acsd = o.acsd;
    r.acsb = o.acsb;
    r.acdc = o.acdc;
    r.gene_flow = 1;
    r.n_sac = 1;
    r.l_inv = 12.0f;
    r.u = 0.03f;

    const int first_dam = o.acsb + 1, first_sire = o.acsb + o.acdd + 1, after = first_sire + o.acsd;
    std::vector<double> s = half(o.acsd), d = half(o.acdd), b = half(o.acsb);
    for (int k = 0; k < o.acsd; ++k) {
        r.PM[first_sire][first_sire + k] = s[k];        // sires to sires
        r.PM[first_dam][first_sire + k] = s[o.acsd - 1 - k]; // sires to dams
    }
    for (int k = 0; k < o.acdd; ++k)
        r.PM[first_sire][first_dam + k] = d[k]; // dams to sires
    if (o.ewopt > 0)
        for (int k = 0; k < o.acsb; ++k)
            r.PM[after][1 + k] = b[k]; // beef sires to cross-bred progeny

    for (int c = 0; c < o.LL; ++c) {
        r.l3[c] = 0.30 - 0.03 * c;
        r.cal[0][c] = o.cb == 1 ? 0.9f - 0.1f * c : 1.0f;
        r.cal[1][c] = o.cb == 1 ? 1.0f - r.cal[0][c] : 0.0f;
    }
    for (int g = 0; g <= o.cb; ++g) {
        r.Ncal[g] = 0.0f;
        for (int c = 0; c < o.LL; ++c)
            r.Ncal[g] = static_cast<float>(r.Ncal[g] + r.cal[g][c] * r.l3[c]);
    }
    return run;
}

// A FROM1_3.TXT in the layout the beef program writes.
inline std::string from1_3(int L3, float tconh3, const std::vector<double>& calvings, float ew_base = 0.0f)
{
    std::string s = "/* Data from Production System 3\n   values of the beef herd */\n3\n";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d\n%12.8f\n", L3, tconh3);
    s += buf;
    for (double c : calvings) {
        std::snprintf(buf, sizeof buf, "%16.8f\n", c);
        s += buf;
    }
    for (int k = 1; k <= 33; ++k) {
        std::snprintf(buf, sizeof buf, "%18.4f\n", ew_base + k);
        s += buf;
    }
    return s;
}

// Runs the stage in a scratch directory (holding FROM1_3.TXT when given), after
// the end of the input stage that reads that file, and returns what they printed.
inline std::string run_stage(kalmi::Run& run, const std::string& from = "")
{
    testutil::ScratchDir dir;
    if (!from.empty())
        testutil::write_file(dir.file("FROM1_3.TXT"), from);
    auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path);
    testing::internal::CaptureStdout();
    try {
        // The input stage reads FROM1_3.TXT when the cross-bred heifers go to beef production system 3.
        if (run.r.cb == 1 && run.r.utifemcr == 3)
            kalmi::check_from1_3(run);
        kalmi::gene_flow(run.r);
    } catch (...) {
        std::string out = testing::internal::GetCapturedStdout();
        std::filesystem::current_path(before);
        throw std::runtime_error(out);
    }
    std::string out = testing::internal::GetCapturedStdout();
    std::filesystem::current_path(before);
    return out;
}

// The sum of row `row` of PM over the columns from .. to.
inline double row_sum(const Record& r, int row, int from, int to)
{
    double s = 0.0;
    for (int j = from; j <= to; ++j)
        s += r.PM[row][j];
    return s;
}

// The discounted genes per class as matrix powers: P_t = PM^t built by
// matrix products, then the start class's column of each, discounted.
inline std::vector<double> discounted_by_powers(const Record& r, int start, int years)
{
    const int n = r.acm;
    std::vector<std::vector<double>> P(n + 1, std::vector<double>(n + 1, 0.0)), Q = P;
    for (int i = 1; i <= n; ++i)
        P[i][i] = 1.0;
    std::vector<double> sum(n + 1, 0.0);
    for (int t = 1; t <= years; ++t) {
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                double s = 0.0;
                for (int k = 1; k <= n; ++k)
                    s += r.PM[i][k] * P[k][j];
                Q[i][j] = s;
            }
        P.swap(Q);
        for (int i = 1; i <= n; ++i)
            sum[i] += P[i][start] / std::pow(1.0 + r.u, t);
    }
    return sum;
}

} // namespace gene_flow_test
