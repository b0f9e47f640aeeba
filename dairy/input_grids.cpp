// The carcass grids of the pure-bred group with the shared price grids
// (INPUT24.TXT), the carcass grids of the cross-bred group (INPUT25.TXT), and
// the gene-flow inputs (INPUT27.TXT): the sizes of the age classes, the
// investment period and the four input paths of the gene-flow matrix.
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "input.h"
#include "input_engine.h"
#include "messages.h"

namespace kalmi {

namespace {

int rows(const Record& r) { return r.p1; }
int cols(const Record& r) { return r.p2; }

using Grid = float (Record::*)[P1][P2][J];
using Prices = float (Record::*)[P1][P2];

// A grid item of p1 rows of p2 values, echoed as rows of "%9.3f": the
// percentage of the carcasses in each class.
Item grid(const char* name, Grid g, int group, Gate when = {})
{
    return percent(matrix(
        name, rows, cols, [g, group](Record& r, int i, int j) -> float& { return (r.*g)[i][j][group]; }, "%9.3f",
        std::move(when)));
}

Item prices(const char* name, Prices p, Gate when = {})
{
    return matrix(
        name, rows, cols, [p](Record& r, int i, int j) -> float& { return (r.*p)[i][j]; }, "%9.3f",
        std::move(when));
}

} // namespace

const Items input24 = {
    grid("Pb", &Record::Pb, 0, [](const Record& r) { return r.pbf[0] == 1; }),
    grid("Ph", &Record::Ph, 0),
    grid("Pcs", &Record::Pcs, 0, [](const Record& r) { return r.cast[0] == 1; }),
    grid("Pc", &Record::Pc, 0),
    prices("Prb", &Record::Prb, [](const Record& r) { return r.pbf[0] + r.pbf[1] > 0; }),
    prices("Prh", &Record::Prh),
    prices("Prcs", &Record::Prcs, [](const Record& r) { return r.cast[0] + r.cast[1] > 0; }),
    prices("Prc", &Record::Prc),
};

const Items input25 = {
    grid("Pb", &Record::Pb, 1, [](const Record& r) { return r.pbf[1] == 1; }),
    grid("Ph", &Record::Ph, 1, [](const Record& r) { return r.pff[1] == 1 || r.utifemcr == 3; }),
    grid("Pcs", &Record::Pcs, 1, [](const Record& r) { return r.cast[1] == 1; }),
};

namespace {

int one(const Record&) { return 1; }

// The classes of the selection group hold the selected genes at the start.
int selection_classes(const Record& r)
{
    switch (r.gene_flow) {
    case 2:
        return r.acdd;
    case 3:
        return r.acsb;
    default:
        return r.acsd;
    }
}

// The investment period in years, from 0 to 1000: the gene flow runs one
// step per year, and a period beyond that would keep it going for ever.
Item investment_period()
{
    return custom("l_inv", [](Record& r, common::InFile& f, FILE* out) {
        r.l_inv = common::readfloat(out, f);
        if (!(r.l_inv >= 0.0f && r.l_inv <= 1000.0f))
            common::fail_range_real(f, "l_inv", r.l_inv, 0, 1000);
    });
}

// One input path of the gene-flow matrix: n shares read as doubles into row
// `row` from column `first` on. Their sum is kept in single precision and
// must lie within 0.5 +- 0.00001; a path that fails stops the run before its
// description is read.
struct Path {
    int number;
    const char* name;
    int (*row)(const Record&);
    int (*first)(const Record&);
    int (*count)(const Record&);
};

int first_sire(const Record& r) { return r.acsb + r.acdd + 1; }
int first_dam(const Record& r) { return r.acsb + 1; }
int first_beef_sire(const Record&) { return 1; }
int first_after_sires(const Record& r) { return r.acsb + r.acdd + r.acsd + 1; }
int sires(const Record& r) { return r.acsd; }
int dams(const Record& r) { return r.acdd; }
int beef_sires(const Record& r) { return r.acsb; }

void read_path(Record& r, common::InFile& f, FILE* out, const Path& p)
{
    int row = p.row(r), first = p.first(r), n = p.count(r);
    float sum = 0.0f;
    for (int k = 0; k < n; ++k) {
        double& v = r.PM[row][first + k];
        if (!common::scan_value(f, v))
            common::fail_values(f, p.name, n, k);
        sum = static_cast<float>(static_cast<double>(sum) + v);
    }
    double s = sum;
    if (!(s >= 0.49999 && s <= 0.50001)) {
        std::vector<double> values(&r.PM[row][first], &r.PM[row][first] + n);
        common::description_ahead(f);
        stop_gene_flow_path_sum(p.number, common::part_ref(f, f.done + 1, p.name), values, sum);
    }
    common::wrides(f, out);
    for (int k = 0; k < n; ++k)
        std::fprintf(out, "%7.4f", r.PM[row][first + k]);
    // Each value is a share of the genes.
    for (int k = 0; k < n; ++k) {
        double v = r.PM[row][first + k];
        if (!(v >= -1e-6 && v <= 1.0 + 1e-6))
            common::fail_bounds(f, p.name, k + 1, n, v, 0.0, 1.0);
    }
}

Item path(const Path& p)
{
    return custom(
        p.name, [p](Record& r, common::InFile& f, FILE* out) { read_path(r, f, out, p); }, {}, p.count);
}

} // namespace

const Items input27 = {
    integer_in(V(acsd), one, [](const Record&) { return ACSD; }),
    // The last LL dam classes are the cows in their reproductive cycles: the growth
    // stage checks the number against the one value that fits the heifers' age at
    // first calving and the cycles, and names it.
    integer_in(V(acdd), one, [](const Record&) { return ACDD; }),
    integer_in(V(acsb), one, [](const Record&) { return ACSB; }, [](const Record& r) { return r.cb == 1; }),
    // in the beef system the cross-bred dams need classes of their own; with
    // none, their genes would land on the pure-bred calves' class
    integer_in(V(acdc), one, [](const Record&) { return ACDC; }, beef_system),
    integer_in(V(n_sac), one, selection_classes),
    investment_period(),
    counted_by(path({1, "PM: sires to sires", first_sire, first_sire, sires}), "acsd"),
    counted_by(path({2, "PM: sires to dams", first_dam, first_sire, sires}), "acsd"),
    counted_by(path({3, "PM: dams to sires", first_sire, first_dam, dams}), "acdd"),
    // Only read when economic values of the cross-bred group are computed;
    // otherwise the file may end before it, so it is not skipped either: it may
    // stand there unread.
    counted_by(custom("PM: beef sires to cross-bred progeny", [](Record& r, common::InFile& f, FILE* out) {
        if (r.ewopt > 0)
            read_path(r, f, out, {4, "PM: beef sires to cross-bred progeny", first_after_sires, first_beef_sire,
                                  beef_sires});
        else
            f.may_follow = 1;
    }, {}, beef_sires), "acsb"),
};

void read_input24(Run& run)
{
    common::InFile f = open_section(run, 24);
    read_items(run, f, input24);
    close_section(run, f);
}

void read_input25(Run& run)
{
    common::InFile f = open_section(run, 25);
    read_items(run, f, input25);
    close_section(run, f);
}

void read_input27(Run& run)
{
    // The paths fill four row parts of the gene-flow matrix; the gene-flow
    // stage completes the rest, so everything else starts at 0.
    std::memset(run.r.PM, 0, sizeof run.r.PM);
    common::InFile f = open_section(run, 27);
    read_items(run, f, input27);
    close_section(run, f);
}

} // namespace kalmi
