// Results report, second part: the feeding tables of the animal categories,
// per head: days, energy and PDI requirements, dry matter, fresh feed and
// the feed, mineral and water costs.
#include <cstdio>

#include "categories.h"
#include "report.h"

namespace kaldu {

namespace {

#define CAT(x) [](const Record& r, int k) -> double { return r.x[k]; }

using PerCat = double (*)(const Record&, int);

bool has(const Record& r, int k)
{
    return r.l1[k] > 1e-6;
}

// One row of a table: a single category gets the bare conversion; several
// get a line break, then one blank and the conversion per category.
void write_cells(ReportRun& run, const char* conv, PerCat v, const int* cats, int ncat)
{
    if (ncat > 1)
        std::fputc('\n', run.out);
    for (int i = 0; i < ncat; ++i) {
        if (ncat > 1)
            std::fputc(' ', run.out);
        put(run.out, conv, v(run.r, cats[i]));
    }
}

// The common row list and its conversion in each kind of table; nullptr where a table lacks the row.
enum Table { T3, T8_9, T7, T18, T19, T20, T22, TCOWS, NTABLES };

struct CommonRow {
    PerCat v;
    const char* conv[NTABLES];
};

const CommonRow common_rows[] = {
    //             3 calves    8, 9 calves  7 lost     18         19         20         22         cows
    {CAT(d),      {"%7.1f",   "%9.1f",     "%7.1f",   "%7.1f",   "%7.1f",   "%7.1f",   "%7.1f",   "%9.1f"}},
    {CAT(sl),     {"%7.1f",   "%9.1f",     nullptr,   nullptr,   nullptr,   nullptr,   nullptr,   nullptr}},
    {CAT(wl),     {"%7.1f",   "%9.1f",     nullptr,   nullptr,   nullptr,   nullptr,   nullptr,   nullptr}},
    {CAT(nesl),   {"%7.1f",   "%9.1f",     nullptr,   nullptr,   nullptr,   nullptr,   nullptr,   nullptr}},
    {CAT(newl),   {"%7.1f",   "%9.1f",     nullptr,   nullptr,   nullptr,   nullptr,   nullptr,   nullptr}},
    {CAT(nepc),   {nullptr,   nullptr,     nullptr,   nullptr,   nullptr,   "%9.1f",   "%9.0f",   nullptr}},
    {CAT(pdipc),  {nullptr,   nullptr,     nullptr,   nullptr,   nullptr,   "%9.0f",   "%9.0f",   nullptr}},
    {CAT(nes),    {"%7.1f",   "%9.1f",     "%9.1f",   "%8.1f",   "%9.0f",   "%8.1f",   "%9.0f",   "%9.0f"}},
    {CAT(new_),   {"%7.1f",   "%9.1f",     "%9.1f",   "%8.1f",   "%9.0f",   "%8.1f",   "%9.0f",   "%9.0f"}},
    {CAT(ne),     {"%7.1f",   "%9.1f",     "%9.1f",   "%8.1f",   "%9.0f",   "%8.1f",   "%9.0f",   "%9.0f"}},
    {CAT(pdisl),  {"%8.0f",   "%9.0f",     nullptr,   nullptr,   nullptr,   nullptr,   nullptr,   nullptr}},
    {CAT(pdiwl),  {"%8.0f",   "%9.0f",     nullptr,   nullptr,   nullptr,   nullptr,   nullptr,   nullptr}},
    {CAT(pdis),   {"%8.0f",   "%9.0f",     "%9.1f",   "%9.0f",   "%9.0f",   "%9.0f",   "%9.0f",   "%9.0f"}},
    {CAT(pdiw),   {"%8.0f",   "%9.0f",     "%9.1f",   "%9.0f",   "%9.0f",   "%9.0f",   "%9.0f",   "%9.0f"}},
    {CAT(pdi),    {"%8.0f",   "%9.0f",     "%9.1f",   "%9.0f",   "%9.0f",   "%9.0f",   "%9.0f",   "%9.0f"}},
    {CAT(atdrys), {"%10.1f",  "%10.1f",    "%10.1f",  "%10.1f",  "%10.1f",  "%10.1f",  "%10.1f",  "%9.1f"}},
    {CAT(addrys), {"%10.3f",  "%10.3f",    "%10.3f",  "%10.3f",  "%10.3f",  "%10.3f",  "%10.3f",  "%9.3f"}},
    {CAT(atdryw), {"%10.1f",  "%10.1f",    "%10.1f",  "%10.1f",  "%10.1f",  "%10.1f",  "%10.1f",  "%9.1f"}},
    {CAT(addryw), {"%10.3f",  "%10.3f",    "%10.3f",  "%10.3f",  "%10.3f",  "%10.3f",  "%10.3f",  "%9.3f"}},
    {CAT(fs),     {"%7.1f",   "%9.1f",     "%9.1f",   "%8.1f",   "%8.1f",   "%8.1f",   "%9.0f",   "%9.1f"}},
    {CAT(fw0),    {"%7.1f",   "%9.1f",     "%9.1f",   "%8.1f",   "%8.1f",   "%8.1f",   "%9.0f",   "%9.1f"}},
    {CAT(costfs), {"%7.1f",   "%9.1f",     "%9.1f",   "%8.1f",   "%8.1f",   "%8.1f",   "%9.0f",   "%9.1f"}},
    {CAT(costfw), {"%7.1f",   "%9.1f",     "%9.1f",   "%8.1f",   "%8.1f",   "%8.1f",   "%9.0f",   "%9.1f"}},
    {CAT(costm),  {nullptr,   nullptr,     "%7.1f",   "%7.1f",   "%8.1f",   "%7.1f",   "%8.1f",   "%9.1f"}},
    {CAT(costwt), {nullptr,   nullptr,     "%7.1f",   "%7.1f",   "%8.1f",   "%7.1f",   "%8.1f",   "%9.1f"}},
};

// A table of the common row list: heading texts, then its rows, one label
// text before each row but the first; when not written, all its texts are skipped.
struct CommonTable {
    Table table;
    int heading;
    int cats[6];
    int ncat;
};

void common_table(ReportRun& run, bool written, const CommonTable& t)
{
    int rows = 0;
    for (const CommonRow& row : common_rows)
        if (row.conv[t.table])
            ++rows;
    if (!written) {
        skip_texts(run, t.heading + rows - 1);
        return;
    }
    copy_texts(run, t.heading);
    bool first = true;
    for (const CommonRow& row : common_rows) {
        if (!row.conv[t.table])
            continue;
        if (!first)
            copy_texts(run, 1);
        first = false;
        write_cells(run, row.conv[t.table], row.v, t.cats, t.ncat);
    }
}

// The tables of the common row list, with the label texts they take.
const CommonTable calves_dead{T3, 8, {cat::calves_dead_weaning}, 1};                          // 120-147
const CommonTable heifers_lost{T7, 3, {cat::rearing_heifers_lost}, 1};                        // 216-234
const CommonTable calves_sold{T8_9, 3, {cat::female_calves_sold, cat::male_calves_sold}, 2};  // 235-257
const CommonTable culled_before_mating{T18, 3, {cat::heifers_culled_before_mating}, 1};       // 311-329
const CommonTable not_conceived{T19, 3, {cat::heifers_not_conceiving}, 1};                    // 330-348
const CommonTable purchased{T20, 3, {cat::purchased_females}, 1};                             // 349-369
const CommonTable first_calving{T22, 3, {cat::heifers_first_calving}, 1};                     // 370-390
// The six cow states of cycle c, in the order of their fates.
constexpr CommonTable cows_of_cycle(int c)
{
    using namespace cat::fate;
    return {TCOWS, 5,
            {cat::cow_state(c, lost), cat::cow_state(c, culled_difficult_calving), cat::cow_state(c, culled),
             cat::cow_state(c, culled_open), cat::cow_state(c, kept_open), cat::cow_state(c, pregnant)},
            6};
}
const CommonTable cows_cycle1 = cows_of_cycle(0); // 410-430
const CommonTable cows_cycle2 = cows_of_cycle(1); // 431-451
const CommonTable cows_cycle3 = cows_of_cycle(2); // 452-472

// Label texts 148-157: fattened bulls, died (4), culled (15), slaughtered (14).
struct CatRow {
    PerCat v;
    const char* conv;
};

const int bull_cats[] = {cat::fattened_bulls_died, cat::fattened_bulls_culled, cat::fattened_bulls_slaughtered};
const CatRow bull_rows[] = {
    {CAT(d), "%8.1f"},      {CAT(ne), "%8.1f"},     {CAT(pdi), "%8.0f"}, {CAT(costwt), "%8.1f"},
    {CAT(atdry), "%10.1f"}, {CAT(addry), "%10.3f"}, {CAT(f), "%8.1f"},   {CAT(costff), "%8.0f"},
};

void fattened_bulls(ReportRun& run, bool written)
{
    if (!written) {
        skip_texts(run, 10);
        return;
    }
    copy_texts(run, 3);
    bool first = true;
    for (const CatRow& row : bull_rows) {
        if (!first)
            copy_texts(run, 1);
        first = false;
        write_cells(run, row.conv, row.v, bull_cats, 3);
    }
}

// Label texts 158-186 and 187-215: fattened castrates (5, 16, 17) and heifers (6, 13, 12). After the rows of days
// and water come the rows of intensive fattening (feedlot 1) or of fattening with pasture (feedlot 2);
// the texts of the other kind are skipped. A row "alone" holds the slaughtered group's value only.
struct FatRow {
    PerCat v;
    const char* conv; // of each cell; for a row alone, the whole line with its dashes
    bool alone = false;
};

struct FatTable {
    int cats[3];
    int present[3]; // categories of the presence test
    FatRow intensive[6];
    FatRow pasture[19];
};

const FatTable castrates{
    {cat::fattened_castrates_died, cat::fattened_castrates_culled, cat::fattened_castrates_slaughtered},
    {cat::fattened_castrates_died, cat::fattened_castrates_culled, cat::fattened_castrates_slaughtered},
    {{CAT(ne), "%9.1f"}, {CAT(pdi), "%9.0f"}, {CAT(atdry), "%10.1f"}, {CAT(addry), "%10.3f"}, {CAT(f), "%9.1f"},
     {CAT(costff), "%9.0f"}},
    {{CAT(new_), "%9.1f"},
     {CAT(nes), "%9.1f"},
     {CAT(neas), "\n         -         - %9.1f", true},
     {CAT(pdiw), "%9.0f"},
     {CAT(pdis), "%9.0f"},
     {CAT(pdias), "\n         -         - %9.0f", true},
     {CAT(atdryw), "%10.1f"},
     {CAT(addryw), "%10.3f"},
     {CAT(atdrys), "%10.1f"},
     {CAT(addrys), "%10.3f"},
     {CAT(atdryfas), "\n          -          - %10.1f", true},
     {CAT(addryfas), "\n          -          - %10.3f", true},
     {CAT(fs), "%9.1f"},
     {CAT(fw0), "%9.1f"},
     {CAT(fas), "\n         -         - %9.1f", true},
     {CAT(costfw), "%9.0f"},
     {CAT(costfs), "%9.0f"},
     {CAT(costfas), "\n         -         - %9.0f", true},
     {CAT(costm), "%9.0f"}},
};

const FatTable fattened_heifers{
    {cat::fattened_heifers_died, cat::fattened_heifers_culled, cat::fattened_heifers_slaughtered},
    {cat::fattened_heifers_died, cat::fattened_heifers_slaughtered, cat::fattened_heifers_culled},
    {{CAT(ne), "%9.1f"}, {CAT(pdi), "%9.0f"}, {CAT(atdry), "%10.1f"}, {CAT(addry), "%10.3f"}, {CAT(f), "%9.1f"},
     {CAT(costff), "%9.1f"}},
    {{CAT(new_), "%9.1f"},
     {CAT(nes), "%9.1f"},
     {CAT(neas), "\n         -         - %9.1f", true},
     {CAT(pdiw), "%9.0f"},
     {CAT(pdis), "%9.0f"},
     {CAT(pdias), "\n         -         - %9.0f", true},
     {CAT(atdryw), "%10.1f"},
     {CAT(addryw), "%10.3f"},
     {CAT(atdrys), "%10.1f"},
     {CAT(addrys), "%10.3f"},
     {CAT(atdryfas), "\n          -          - %10.1f", true},
     {CAT(addryfas), "\n          -          - %10.3f", true},
     {CAT(fw0), "%9.1f"},
     {CAT(fs), "%9.1f"},
     {CAT(fas), "\n         -         - %9.1f", true},
     {CAT(costfw), "%9.1f"},
     {CAT(costfs), "%9.1f"},
     {CAT(costfas), "\n         -         - %9.1f", true},
     {CAT(costm), "%9.1f"}},
};

void fat_rows(ReportRun& run, const FatTable& t, const FatRow* rows, int n)
{
    for (int i = 0; i < n; ++i) {
        copy_texts(run, 1);
        if (rows[i].alone)
            put(run.out, rows[i].conv, rows[i].v(run.r, t.cats[2]));
        else
            write_cells(run, rows[i].conv, rows[i].v, t.cats, 3);
    }
}

// Without fattening (feedlot 0) the groups are empty; the texts are skipped all the same.
bool fattened_present(const Record& r, const FatTable& t)
{
    return (has(r, t.present[0]) || has(r, t.present[1]) || has(r, t.present[2])) &&
           (r.feedlot == 1 || r.feedlot == 2);
}

void fattened(ReportRun& run, bool written, const FatTable& t)
{
    const Record& r = run.r;
    if (!written) {
        skip_texts(run, 29);
        return;
    }
    copy_texts(run, 3);
    write_cells(run, "%9.1f", CAT(d), t.cats, 3);
    copy_texts(run, 1);
    write_cells(run, "%9.1f", CAT(costwt), t.cats, 3);
    if (r.feedlot == 1) {
        fat_rows(run, t, t.intensive, 6);
        skip_texts(run, 19);
    } else {
        skip_texts(run, 6);
        fat_rows(run, t, t.pasture, 19);
    }
}

// Label texts 258-280: the young bulls of the performance test that are selected and sold (category 10).
void test_bulls(ReportRun& run)
{
    block(run, run.r.prodsys == 1,
          {{3, REPORT_VALUES("%7.3f", r.adgwt)},     {1, REPORT_VALUES("%7.3f", r.adgtm)},
           {1, REPORT_VALUES("%9.1f", r.nebt)},      {1, REPORT_VALUES("%9.1f", r.net)},
           {1, REPORT_VALUES("%9.1f", r.netse)},     {1, REPORT_VALUES("%9.0f", r.pditb)},
           {1, REPORT_VALUES("%9.0f", r.pdit)},      {1, REPORT_VALUES("%9.0f", r.pditse)},
           {1, REPORT_VALUES("%10.1f", r.atdrytb)},  {1, REPORT_VALUES("%10.3f", r.addrytb)},
           {1, REPORT_VALUES("%10.1f", r.atdryt)},   {1, REPORT_VALUES("%10.3f", r.addryt)},
           {1, REPORT_VALUES("%10.1f", r.atdrytse)}, {1, REPORT_VALUES("%10.3f", r.addrytse)},
           {1, REPORT_VALUES("%7.1f", r.ftb)},       {1, REPORT_VALUES("%7.1f", r.ft)},
           {1, REPORT_VALUES("%7.1f", r.fts)},       {1, REPORT_VALUES("%9.1f", r.costftb)},
           {1, REPORT_VALUES("%9.1f", r.costft)},    {1, REPORT_VALUES("%9.1f", r.costftse)},
           {1, REPORT_VALUES("%9.1f", r.costwt[cat::test_bulls_selected])}});
}

// Label texts 281-296: the herd's breeding bulls, pasture and stable season.
void breeding_bulls(ReportRun& run)
{
    block(run, true,
          {{3, REPORT_VALUES("%9.0f", r.nebbs)},
           {1, REPORT_VALUES("%9.0f", r.nebbw)},
           {1, REPORT_VALUES("%9.0f", r.pdibbs)},
           {1, REPORT_VALUES("%9.0f", r.pdibbw)},
           {1, REPORT_VALUES("%10.1f", r.atdrybbs)},
           {1, REPORT_VALUES("%10.3f", r.addrybbs)},
           {1, REPORT_VALUES("%10.1f", r.atdrybbw)},
           {1, REPORT_VALUES("%10.3f", r.addrybbw)},
           {1, REPORT_VALUES("%9.0f", r.fbbs)},
           {1, REPORT_VALUES("%9.0f", r.fbbw)},
           {1, REPORT_VALUES("%9.0f", r.costfbbs)},
           {1, REPORT_VALUES("%9.0f", r.costfbbw)},
           {1, REPORT_VALUES("%9.0f", r.costmbb)},
           {1, REPORT_VALUES("%9.0f", r.costwtbb)}});
}

// Label texts 297-310: test bulls not selected (category 11), fed up to the end of the test.
void rejected_bulls(ReportRun& run)
{
    block(run, has(run.r, cat::test_bulls_rejected),
          {{3, REPORT_VALUES("%7.1f", r.d[cat::test_bulls_rejected])},
           {1, REPORT_VALUES("%8.1f", r.nebt)},
           {1, REPORT_VALUES("%8.1f", r.net)},
           {1, REPORT_VALUES("%9.0f", r.pditb)},
           {1, REPORT_VALUES("%9.0f", r.pdit)},
           {1, REPORT_VALUES("%10.1f", r.atdrytb)},
           {1, REPORT_VALUES("%10.3f", r.addrytb)},
           {1, REPORT_VALUES("%10.1f", r.atdryt)},
           {1, REPORT_VALUES("%10.3f", r.addryt)},
           {1, REPORT_VALUES("%9.1f", r.costftb)},
           {1, REPORT_VALUES("%9.1f", r.costft)},
           {1, REPORT_VALUES("%7.1f", r.costwt[cat::test_bulls_rejected])}});
}

// Label texts 391-409: open (23) and pregnant (24) breeding heifers sold, the rows of the lost rearing
// heifers' table as cell pairs with a dash for an absent category.
void heifers_sold(ReportRun& run, bool written)
{
    const Record& r = run.r;
    int rows = 0;
    for (const CommonRow& row : common_rows)
        if (row.conv[T7])
            ++rows;
    if (!written) {
        skip_texts(run, 3 + rows - 1);
        return;
    }
    copy_texts(run, 3);
    bool first = true;
    for (const CommonRow& row : common_rows) {
        if (!row.conv[T7])
            continue;
        if (!first)
            copy_texts(run, 1);
        first = false;
        common::print23(run.out, r.l1[cat::breeding_heifers_sold], r.l1[cat::pregnant_heifers_sold],
                        static_cast<float>(row.v(r, cat::breeding_heifers_sold)),
                        static_cast<float>(row.v(r, cat::pregnant_heifers_sold)));
    }
}

#undef CAT

} // namespace

void report_feeding(ReportRun run)
{
    const Record& r = run.r;
    common_table(run, true, calves_dead);
    fattened_bulls(run, has(r, cat::fattened_bulls_died) || has(r, cat::fattened_bulls_slaughtered) ||
                            has(r, cat::fattened_bulls_culled));
    fattened(run, fattened_present(r, castrates), castrates);
    fattened(run, fattened_present(r, fattened_heifers), fattened_heifers);
    common_table(run, true, heifers_lost);
    common_table(run, true, calves_sold);
    test_bulls(run);
    breeding_bulls(run);
    rejected_bulls(run);
    common_table(run, has(r, cat::heifers_culled_before_mating), culled_before_mating);
    common_table(run, has(r, cat::heifers_not_conceiving), not_conceived);
    // Replacement females are bought when the own female calves do not suffice, and always in system 3.
    common_table(run, r.Nfrp > r.Nfcw || r.prodsys == 3, purchased);
    common_table(run, has(r, cat::heifers_first_calving), first_calving);
    heifers_sold(run, has(r, cat::breeding_heifers_sold) || has(r, cat::pregnant_heifers_sold));
    common_table(run, true, cows_cycle1);
    common_table(run, true, cows_cycle2);
    common_table(run, true, cows_cycle3);
}

} // namespace kaldu
