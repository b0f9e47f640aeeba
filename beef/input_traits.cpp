// The input files of the carcass grids, the gene flow, the trait choice and
// the genetic standard deviations, the trait status that follows from the
// options, and the checks of the shares of the calves after the last file.
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <vector>

#include "../common/deviations.h"
#include "../common/stop.h"
#include "input.h"
#include "input_engine.h"
#include "messages.h"
#include "traits.h"
#include "transfer_files.h"

namespace kaldu {

namespace {

int rows(const Record& r) { return r.p1; }
int cols(const Record& r) { return r.p2; }

bool bulls_slaughtered(const Record& r) { return r.prodsys == 1 || r.pbf == 1; }
bool castrates(const Record& r) { return r.pcmf > 1e-6; }

using Grid = float (Record::*)[NGRID][NGRID];

std::function<float&(Record&, int, int)> cells(Grid g)
{
    return [g](Record& r, int i, int j) -> float& { return (r.*g)[i][j]; };
}

} // namespace

// Bulls and cows: a skipped grid still echoes one empty line per row.
const std::vector<Item> input16 = {
    percent(matrix("Pb", rows, cols, cells(&Record::Pb), "%9.3f", bulls_slaughtered, true)),
    percent(matrix("Pc", rows, cols, cells(&Record::Pc), "%9.3f", {}, true)),
    matrix("Prb", rows, cols, cells(&Record::Prb), "%9.3f", bulls_slaughtered, true),
    matrix("Prc", rows, cols, cells(&Record::Prc), "%9.3f", {}, true),
};

// Heifers and castrates (INPUT17.TXT and INPUT18.TXT alike): a skipped
// castrate grid echoes nothing.
const std::vector<Item> input17 = {
    percent(matrix("Ph", rows, cols, cells(&Record::Ph), "%9.3f")),
    percent(matrix("Pcs", rows, cols, cells(&Record::Pcs), "%9.3f", castrates)),
    matrix("Prh", rows, cols, cells(&Record::Prh), "%9.3f"),
    matrix("Prcs", rows, cols, cells(&Record::Prcs), "%9.3f", castrates),
};

namespace {

// The sire and dam classes share the matrix. Where the dam classes would fit
// beside one sire class but not beside the sire classes read, the number of sire
// classes leaves them too little room, and it is named first; a number of dam
// classes that fits beside no sire class is refused as the range check does.
void read_dam_classes(Record& r, common::InFile& f, FILE* out)
{
    const float v = common::readfloat_whole(out, f);
    const double t = std::trunc(static_cast<double>(v));
    const int room = NGF - 2 - r.acs;
    if (t >= r.LL && t <= NGF - 2 - 1 && t > room) {
        const std::string sires = common::part_ref(f, item_number(f.name, "acs"), "acs");
        common::stop_printf("\nError: in the file %s, %s: the value %d leaves room for %d dam classes at most, and %s "
                            "is %.0f: the sire and dam age classes are %d at most together.\n",
                            f.name.c_str(), sires.c_str(), r.acs, room, common::part_ref(f, f.done, "acd").c_str(), t,
                            NGF - 2);
    }
    if (!(t >= r.LL && t <= room))
        common::fail_range_real(f, "acd", static_cast<double>(v), r.LL, room);
    r.acd = static_cast<int>(t);
}

} // namespace

// The gene-flow matrix has room for acs + acd + 1 classes (at most 59); the
// last LL dam classes carry the reproductive cycles, so acd is at least LL.
// Its entries are proportions of genes, 0 to 1; the values that production
// systems 2 and 3 read and drop are not checked.
const std::vector<Item> input26 = {
    truncated("acs", [](Record& r) -> int& { return r.acs; }, [](const Record&) { return 1; },
              [](const Record& r) { return NGF - 2 - r.LL; }),
    custom("acd", read_dam_classes),
    truncated("n_sac", [](Record& r) -> int& { return r.n_sac; }, [](const Record&) { return 1; },
              [](const Record& r) { return r.gene_flow == 1 ? r.acs : r.acd; }),
    // the investment period in years, from 0 to 1000 as written (as KALMI checks
    // it), then its whole years: the gene flow runs one step per year, and a
    // period beyond that would keep it going for ever
    custom("l_inv", [](Record& r, common::InFile& f, FILE* out) {
        const float v = common::readfloat(out, f);
        if (!(v >= 0.0f && v <= 1000.0f))
            common::fail_range_real(f, "l_inv", static_cast<double>(v), 0, 1000);
        r.l_inv = static_cast<int>(std::trunc(v));
    }),
    [] {
        Item it = vec("PM[1][1..acs]", [](const Record& r) { return r.acs; },
                             [](Record& r, int k) -> double& { return r.PM[1][1 + k]; }, "%7.4f");
        it.keep = [](const Record& r) { return r.prodsys == 1; };
        return counted_by(share(it), "acs");
    }(),
    counted_by(share(vec("PM[acs+1][1..acs]", [](const Record& r) { return r.acs; },
                         [](Record& r, int k) -> double& { return r.PM[r.acs + 1][1 + k]; }, "%7.4f")),
               "acs"),
    [] {
        Item it = vec("PM[1][acs+1..acs+acd]", [](const Record& r) { return r.acd; },
                             [](Record& r, int k) -> double& { return r.PM[1][r.acs + 1 + k]; }, "%7.4f");
        it.keep = [](const Record& r) { return r.prodsys == 1; };
        return counted_by(share(it), "acd");
    }(),
};

// Each flag is the number of the trait chosen of its pair; any other number
// would leave both traits of the pair to the rules and go into T.TXT as read.
const std::vector<Item> input34 = {
    choice(V(flag[1]), traits::calf_daily_gain_1, traits::calf_weight_1),
    choice(V(flag[2]), traits::calf_daily_gain_2, traits::calf_weight_2),
    choice(V(flag[3]), traits::calf_daily_gain_3, traits::calf_weight_3),
    choice(V(flag[4]), traits::cow_losses, traits::productive_life),
};

namespace {

// Status of every trait from the trait choice and the options, in this
// order; a later rule may set a status again.
void trait_status(Record& r)
{
    using namespace traits;
    for (int t = 1; t < NTRAIT; ++t)
        if (partial_trait(t))
            r.to[t] = 0;
    r.to[r.flag[1] == calf_daily_gain_1 ? calf_weight_1 : calf_daily_gain_1] = 1;
    r.to[r.flag[2] == calf_daily_gain_2 ? calf_weight_2 : calf_daily_gain_2] = 1;
    r.to[r.flag[3] == calf_daily_gain_3 ? calf_weight_3 : calf_daily_gain_3] = 1;
    r.to[r.flag[4] == cow_losses ? productive_life : cow_losses] = 1;
    if (r.feedlot == 0)
        r.to[fattening_daily_gain] = 1;
    if (r.prodsys == 3)
        for (int t : {mature_cow_weight, cow_losses, heifer_conception_rate, cow_conception_rate, productive_life})
            r.to[t] = 1;
    if (r.rfi_h == 0 || r.prodsys == 3)
        r.to[rfi_heifers] = 1;
    if (r.rfi_fa == 0)
        r.to[rfi_fattening] = 1;
    if (r.rfi_fx == 0)
        r.to[rfi_extensive_fattening] = 1;
    if (r.rfi_cow == 0 || r.prodsys == 3)
        r.to[rfi_cows] = 1;
}

// Traits in the breeding goal with a direct or a maternal component.
void selectors(Record& r)
{
    for (int t = 1; t < NTRAIT; ++t) {
        if (r.to[t] != 2)
            continue;
        if (r.tt[t] == 0 || r.tt[t] == 2)
            r.delta_d[t] = 1;
        if (r.tt[t] == 1 || r.tt[t] == 2)
            r.delta_m[t] = 1;
    }
}

void read_deviations(Run& run, int nn, bool both)
{
    common::InFile f = open_section(run, nn);
    read_items(run, f, common::deviation_items(run.r, both));
    close_section(run, f);
}

// The grids are sized by p1 and p2 of INPUT08.TXT.
void check_grid_size(const Record& r)
{
    common::InFile f;
    f.name = "INPUT08.TXT";
    f.done = item_number(f.name, "p1");
    if (r.p1 < 1 || r.p1 > NGRID)
        fail_range(f, "p1", r.p1, 1, NGRID);
    f.done = item_number(f.name, "p2");
    if (r.p2 < 1 || r.p2 > NGRID)
        fail_range(f, "p2", r.p2, 1, NGRID);
}

} // namespace

void read_input16(Run& run)
{
    check_grid_size(run.r);
    common::InFile f = open_section(run, 16);
    read_items(run, f, input16);
    close_section(run, f);
}

void read_input17(Run& run)
{
    check_grid_size(run.r);
    common::InFile f = open_section(run, 17);
    read_items(run, f, input17);
    close_section(run, f);
}

void read_input18(Run& run)
{
    check_grid_size(run.r);
    common::InFile f = open_section(run, 18);
    read_items(run, f, input17);
    close_section(run, f);
}

void read_input26(Run& run)
{
    common::InFile f = open_section(run, 26);
    // The parts that the file does not give stay 0 until the gene-flow stage fills them.
    std::memset(run.r.PM, 0, sizeof run.r.PM);
    read_items(run, f, input26);
    close_section(run, f);
}

void read_input34(Run& run)
{
    Record& r = run.r;
    common::InFile f = open_section(run, 34);
    read_items(run, f, input34);
    close_section(run, f);
    trait_status(r);
    if (r.prodsys == 3)
        write_t_txt(r);
    selectors(r);
}

void read_input35(Run& run)
{
    read_deviations(run, 35, true);
}

void read_input36(Run& run)
{
    read_deviations(run, 36, false);
}

namespace {

// The shares that split one whole, each group by what is left of it: the
// calving-difficulty classes of each cycle (class 0 takes what the others
// leave), the fattened animals dead and culled (the rest are slaughtered), the
// rearing heifers lost and culled before mating (the rest are reared), and
// the open heifers sold at the first and at the second sale.
void check_shares_of_wholes(const Record& r)
{
    const double hi = 1.0 + share_sum_tolerance;
    auto past = [hi](float sum) { return !(static_cast<double>(sum) <= hi); };
    for (int c = 0; c < r.LL; ++c) {
        for (int male = 0; male < 2; ++male) {
            static const char* const names[2][6] = {{"", "dysff[1]", "dysff[2]", "dysff[3]", "dysff[4]", "dysff[5]"},
                                                    {"", "dysmm[1]", "dysmm[2]", "dysmm[3]", "dysmm[4]", "dysmm[5]"}};
            std::vector<ShareOfWhole> shares;
            float sum = 0.0f;
            for (int k = 1; k < r.DD; ++k) {
                const float v = male ? r.dysmm[k][c] : r.dysff[k][c];
                sum += v;
                shares.push_back({"INPUT02.TXT", names[male][k], v});
            }
            if (past(sum)) {
                char what[160];
                std::snprintf(what, sizeof what,
                              "the shares of %s calves born in calving-difficulty classes 2 and above in cycle %d "
                              "(value %d of each item)",
                              male ? "male" : "female", c + 1, c + 1);
                stop_shares_past_whole(what, "at most 1", shares, sum,
                                       "class 1, the calvings without difficulty, takes what they leave, and would "
                                       "be below 0.");
            }
        }
    }
    // a calving's calf is aborted, stillborn or born alive, in a difficult calving and in a normal one
    for (int c = 0; c < r.LL; ++c)
        for (const auto& [name, still, how] : {std::tuple{"stcd", r.stcd[c], "a difficult"},
                                               std::tuple{"stce", r.stce[c], "a normal"}}) {
            const float sum = r.ab[c] + still;
            if (past(sum)) {
                char what[160];
                std::snprintf(what, sizeof what,
                              "the shares of abortions and of stillborn calves in %s calving in cycle %d (value %d of "
                              "each item)",
                              how, c + 1, c + 1);
                stop_shares_past_whole(what, "at most 1", {{"INPUT02.TXT", "ab", r.ab[c]}, {"INPUT02.TXT", name, still}},
                                       sum, "the calves born alive are what they leave, and would be fewer than none.");
            }
        }
    struct Group {
        bool present;
        const char* what;
        ShareOfWhole dead, culled;
    };
    const char* fat = r.feedlot == 2 ? "INPUT09.TXT" : "INPUT10.TXT";
    const Group groups[] = {
        {r.pbf == 1, "the shares of the fattened bulls dead and culled", {"INPUT08.TXT", "dmcf", r.dmcf},
         {"INPUT08.TXT", "nmcf", r.nmcf}},
        {r.pcmf > 1e-6, "the shares of the fattened castrates dead and culled", {fat, "dccf", r.dccf},
         {fat, "nccf", r.nccf}},
        {r.pff > 1e-6, "the shares of the fattened heifers dead and culled", {fat, "dfcf", r.dfcf},
         {fat, "nfcf", r.nfcf}},
    };
    for (const Group& g : groups) {
        const float sum = g.dead.value + g.culled.value;
        if (g.present && r.feedlot != 0 && past(sum))
            stop_shares_past_whole(g.what, "at most 1", {g.dead, g.culled}, sum,
                                   "the animals slaughtered are what they leave, and would be fewer than none.");
    }
    if (r.prodsys == 3)
        return;
    // the heifers reared are what the losses and culls leave, and the model divides by them
    const float reared_out = r.dfrp + r.sfrp;
    if (!(reared_out < 1.0f))
        stop_shares_past_whole("the shares of the rearing heifers lost and culled before mating", "less than 1",
                               {{"INPUT13.TXT", "dfrp", r.dfrp}, {"INPUT13.TXT", "sfrp", r.sfrp}}, reared_out,
                               "the heifers reared to their first mating are what they leave, and there would be "
                               "none or fewer than none.");
    const float sales = r.nphsold1 + r.nphsold2;
    if (r.nphs > 0.0f &&
        !(static_cast<double>(sales) >= 1.0 - share_sum_tolerance && static_cast<double>(sales) <= hi))
        stop_shares_past_whole("the shares of the open heifers sold at the first and at the second sale", "1",
                               {{"INPUT13.TXT", "nphsold1", r.nphsold1}, {"INPUT13.TXT", "nphsold2", r.nphsold2}},
                               sales,
                               "together they are every open heifer sold, and the model takes the heifers' mean age "
                               "at sale as the ages of the two sales weighted by them.");
}

} // namespace

void final_input_checks(Run& run)
{
    // Each sum is formed in single precision and compared in double; a sum
    // that is not a number fails its check.
    const Record& r = run.r;
    float males = r.exmc + r.mtest;
    const double lo = 1.0 - share_sum_tolerance, hi = 1.0 + share_sum_tolerance;
    if (!(static_cast<double>(males) <= hi))
        stop_male_calf_shares_above_one(r, males);
    if (r.prodsys == 1 || r.prodsys == 2) {
        float females = r.exfc + r.pff + r.nphs + r.phs;
        if (!(static_cast<double>(females) <= hi && static_cast<double>(females) >= lo))
            stop_female_calf_uses_not_one(r, females);
    }
    if (r.prodsys == 3) {
        float females = r.exfc + r.pff;
        if (!(static_cast<double>(females) <= hi && static_cast<double>(females) >= lo))
            stop_female_calf_uses_not_one(r, females);
    }
    check_shares_of_wholes(r);
    // The cows grow from their first calving to their second (in production system 3
    // both weights are inputs; in the others the heifers' calving weight has its own check).
    if (r.prodsys == 3 && !(r.wcacal[0] <= r.wcacal[1]))
        stop_input_below("INPUT14.TXT", "wcacal[1]", r.wcacal[1], "INPUT14.TXT", "wcacal[0]", r.wcacal[0], "kg",
                         "the cows grow from their weight after the first calving to that after the second, and "
                         "would lose weight instead");
    // The cows grow from their second calving to their mature weight, not the other way.
    if (!(r.wcacal[1] <= r.mcw))
        stop_input_below("INPUT03.TXT", "mcw", r.mcw, r.prodsys == 3 ? "INPUT14.TXT" : "INPUT03.TXT",
                         "wcacal[1]", r.wcacal[1], "kg",
                         "the cows grow from their weight after the second calving to their mature weight, and would "
                         "lose weight instead");
}

} // namespace kaldu
