// Results report, feeding tables: per head of a young-stock category its days,
// energy and protein requirement, dry matter, fresh feed, water and feed cost;
// the same for the cow states of the first three cycles by requirement part;
// and the female and the male calf raised to weaning with their costs.
#include <cstdio>

#include "categories.h"
#include "report.h"

namespace kalmi {

namespace {

using PerCat = float (*)(const Record&, int);
#define CAT(x) [](const Record& r, int k) -> float { return r.x[k]; }

// A row of a feeding table: its value per category and the format of one cell.
struct Cell {
    PerCat v;
    const char* fmt;
};

// The rows of a category block and of a fattening block, after the days.
const Cell category_rows[] = {
    {CAT(ne), "%8.0f"}, {CAT(pdi), "%9.0f"},    {CAT(tdry), "%10.2f"}, {CAT(ddry), "%9.3f"},
    {CAT(f), "%8.1f"},  {CAT(costwt), "%8.1f"}, {CAT(costf), "%8.1f"},
};

// The rows of a calf block: the first, then the second calf-feeding period, then the costs.
const Cell calf_rows[] = {
    {CAT(ne), "%8.0f"},   {CAT(pdi), "%9.0f"},     {CAT(tdry), "%10.2f"},  {CAT(ddry), "%9.3f"},
    {CAT(f), "%8.1f"},    {CAT(ne2), "%8.0f"},     {CAT(pdi2), "%9.0f"},   {CAT(tdry2), "%10.2f"},
    {CAT(ddry2), "%9.3f"}, {CAT(f2), "%8.1f"},     {CAT(costwt), "%8.1f"}, {CAT(costf), "%8.1f"},
};

template <int N> void rows_of(ReportRun& run, const Cell (&rows)[N], int k)
{
    for (const Cell& c : rows) {
        copy_texts(run, 1);
        put(run.out, c.fmt, c.v(run.r, k));
    }
}

// Category block of category k: `lead` texts, the days, then one text before each row.
void category_block(ReportRun& run, bool written, int k, int lead = 3)
{
    if (!written) {
        skip_texts(run, lead + 7);
        return;
    }
    copy_texts(run, lead);
    put(run.out, "%8.1f", run.r.d[k]);
    rows_of(run, category_rows, k);
}

// Calf block of category k: 2 texts, the days, then one text before each of 12 rows.
void calf_block(ReportRun& run, bool written, int k)
{
    if (!written) {
        skip_texts(run, 14);
        return;
    }
    copy_texts(run, 2);
    put(run.out, "%8.1f", run.r.d[k]);
    rows_of(run, calf_rows, k);
}

// Fattening block: columns died, culled, slaughtered (categories a, b, c).
void fattening_block(ReportRun& run, bool written, int a, int b, int c)
{
    if (!written) {
        skip_texts(run, 9);
        return;
    }
    const Record& r = run.r;
    copy_texts(run, 2);
    put(run.out, "%8.1f", r.d[a]);
    put(run.out, " %8.1f", r.d[b]);
    put(run.out, " %8.1f", r.d[c]);
    for (const Cell& cell : category_rows) {
        copy_texts(run, 1);
        put(run.out, cell.fmt, cell.v(r, a));
        std::fputc(' ', run.out);
        put(run.out, cell.fmt, cell.v(r, b));
        std::fputc(' ', run.out);
        put(run.out, cell.fmt, cell.v(r, c));
    }
}

void heading(ReportRun& run, bool written)
{
    block(run, written, {{2, nullptr}});
}

// Sums of l1 in single precision, group 0 of categories a, b, c, then (both) group 1.
float group3(const Record& r, int g, int a, int b, int c)
{
    const int o = r.CC * g;
    return r.l1[o + a] + r.l1[o + b] + r.l1[o + c];
}

float both3(const Record& r, int a, int b, int c)
{
    float s = group3(r, 0, a, b, c);
    s = s + r.l1[r.CC + a];
    s = s + r.l1[r.CC + b];
    return s + r.l1[r.CC + c];
}

float both2(const Record& r, int a, int b)
{
    return r.l1[a] + r.l1[b] + r.l1[r.CC + a] + r.l1[r.CC + b];
}

// Label texts 117-136: male calves kept for breeding (category 10) in its three feeding periods.
void breeding_calves(ReportRun& run)
{
    const Record& r = run.r;
    const bool present = r.l1[cat::male_calves_breeding] > 1e-5;
    block(run, present,
          {{3, REPORT_VALUES("%8.1f", r.d[cat::male_calves_breeding])},
           {1, REPORT_VALUES("%8.1f", r.costwt[cat::male_calves_breeding])},
           {1, REPORT_VALUES("%8.1f", r.costf[cat::male_calves_breeding])},
           {1, REPORT_VALUES("%8.0f", r.ne[cat::male_calves_breeding])},
           {1, REPORT_VALUES("%9.0f", r.pdi[cat::male_calves_breeding])},
           {1, REPORT_VALUES("%10.2f", r.tdry[cat::male_calves_breeding])},
           {1, REPORT_VALUES("%10.3f", r.ddry[cat::male_calves_breeding])},
           {1, REPORT_VALUES("%8.1f", r.f[cat::male_calves_breeding])}});
    block(run, present && r.ne2[cat::male_calves_breeding] > 1e-5,
          {{1, REPORT_VALUES("%8.0f", r.ne2[cat::male_calves_breeding])},
           {1, REPORT_VALUES("%9.0f", r.pdi2[cat::male_calves_breeding])},
           {1, REPORT_VALUES("%10.2f", r.tdry2[cat::male_calves_breeding])},
           {1, REPORT_VALUES("%10.3f", r.ddry2[cat::male_calves_breeding])},
           {1, REPORT_VALUES("%8.1f", r.f2[cat::male_calves_breeding])}});
    block(run, present && r.ne10 > 1e-5,
          {{1, REPORT_VALUES("%8.0f", r.ne10)},
           {1, REPORT_VALUES("%9.0f", r.pdi10)},
           {1, REPORT_VALUES("%10.2f", r.tdry10)},
           {1, REPORT_VALUES("%10.3f", r.ddry10)},
           {1, REPORT_VALUES("%8.1f", r.f10)}});
}

// Label texts 113-358: feeding of the young stock.
void young_stock(ReportRun& run)
{
    const Record& r = run.r;
    const int CC = r.CC;
    copy_texts(run, 4);
    breeding_calves(run);

    using namespace cat;
    heading(run, both3(r, fattened_bulls_died, fattened_bulls_slaughtered, fattened_bulls_culled) > 1e-5);
    fattening_block(run, group3(r, 0, fattened_bulls_died, fattened_bulls_slaughtered, fattened_bulls_culled) > 1e-5,
                    fattened_bulls_died, fattened_bulls_culled, fattened_bulls_slaughtered);
    fattening_block(run, group3(r, 1, fattened_bulls_died, fattened_bulls_slaughtered, fattened_bulls_culled) > 1e-5,
                    CC + fattened_bulls_died, CC + fattened_bulls_culled, CC + fattened_bulls_slaughtered);
    heading(run, r.pcmf[0] + r.pcmf[1] > 1e-5);
    fattening_block(run, r.pcmf[0] > 1e-5, fattened_castrates_died, fattened_castrates_culled,
                    fattened_castrates_slaughtered);
    fattening_block(run, r.pcmf[1] > 1e-5, CC + fattened_castrates_died, CC + fattened_castrates_culled,
                    CC + fattened_castrates_slaughtered);
    heading(run, both3(r, fattened_heifers_died, fattened_heifers_slaughtered, fattened_heifers_culled) > 1e-5);
    fattening_block(run,
                    group3(r, 0, fattened_heifers_died, fattened_heifers_slaughtered, fattened_heifers_culled) > 1e-5,
                    fattened_heifers_died, fattened_heifers_culled, fattened_heifers_slaughtered);
    fattening_block(run,
                    group3(r, 1, fattened_heifers_died, fattened_heifers_slaughtered, fattened_heifers_culled) > 1e-5,
                    CC + fattened_heifers_died, CC + fattened_heifers_culled, CC + fattened_heifers_slaughtered);

    category_block(run, true, rearing_heifers_lost, 5);
    category_block(run, r.l1[CC + rearing_heifers_lost] > 1e-6, CC + rearing_heifers_lost);

    heading(run, both2(r, female_calves_sold, male_calves_sold) > 1e-5);
    calf_block(run, r.l1[female_calves_sold] > 1e-6, female_calves_sold);
    calf_block(run, r.l1[male_calves_sold] > 1e-6, male_calves_sold);
    calf_block(run, r.l1[CC + female_calves_sold] > 1e-6, CC + female_calves_sold);
    calf_block(run, r.l1[CC + male_calves_sold] > 1e-6, CC + male_calves_sold);

    category_block(run, true, heifers_culled_before_mating);
    category_block(run, true, heifers_not_conceiving);
    category_block(run, r.l1[unused_20] > 1e-6, unused_20);
    category_block(run, true, heifers_first_calving);

    heading(run, both2(r, breeding_heifers_sold, pregnant_heifers_sold) > 1e-5);
    category_block(run, r.l1[breeding_heifers_sold] > 1e-6, breeding_heifers_sold);
    category_block(run, r.l1[pregnant_heifers_sold] > 1e-6, pregnant_heifers_sold);
    category_block(run, r.l1[CC + breeding_heifers_sold] > 1e-6, CC + breeding_heifers_sold);
    category_block(run, r.l1[CC + pregnant_heifers_sold] > 1e-6, CC + pregnant_heifers_sold);
}

// The rows of a cow table after the days: requirement parts and totals, dry matter, feed, costs.
const Cell cow_rows[] = {
    {CAT(neg), " %9.0f"},  {CAT(nem), " %9.0f"},  {CAT(nepc), " %9.0f"},   {CAT(nel), " %9.0f"},
    {CAT(ne), " %9.0f"},   {CAT(pdig), " %9.0f"}, {CAT(pdim), " %9.0f"},   {CAT(pdipc), " %9.0f"},
    {CAT(pdil), " %9.0f"}, {CAT(pdi), " %9.0f"},  {CAT(tdry), " %9.2f"},   {CAT(ddry), " %9.3f"},
    {CAT(f), " %9.0f"},    {CAT(costwt), " %9.0f"}, {CAT(costf), " %9.0f"},
};

#undef CAT

// Fates shown for a cycle: lost, culled for difficult calving, culled, culled open, pregnant.
const int cow_fates[] = {cat::fate::lost, cat::fate::culled_difficult_calving, cat::fate::culled,
                         cat::fate::culled_open, cat::fate::pregnant};

// One cell of a cow table; a category beyond the herd's last cow state has no value.
void cow_cell(ReportRun& run, const char* fmt, PerCat v, int k)
{
    put(run.out, fmt, k <= run.r.CC ? static_cast<double>(v(run.r, k)) : absent());
}

// Label texts 359-415: feeding of the cows in the cycles 1, 2 and 3, whatever LL is.
void cows(ReportRun& run)
{
    for (int c = 0; c < 3; ++c) {
        copy_texts(run, 4);
        std::fputc('\n', run.out);
        for (int m : cow_fates)
            cow_cell(run, " %9.1f", [](const Record& r, int k) { return r.d[k]; }, cat::cow_state(c, m));
        for (const Cell& row : cow_rows) {
            copy_texts(run, 1);
            std::fputc('\n', run.out);
            for (int m : cow_fates)
                cow_cell(run, row.fmt, row.v, cat::cow_state(c, m));
        }
    }
}

// Label texts 416-458: the female, then the male calf raised to weaning.
void weaning(ReportRun& run)
{
    block(run, true,
          {{7, REPORT_PAIR("%8.1f", r.agew)},
           {1, REPORT_PAIR("%8.0f", r.newf)},
           {1, REPORT_PAIR("%8.0f", r.pdiwf)},
           {1, REPORT_PAIR("%8.0f", r.tdrywf)},
           {1, REPORT_PAIR("%8.3f", r.ddrywf)},
           {1, REPORT_PAIR("%8.1f", r.fwf)},
           {1, REPORT_PAIR("%8.0f", r.newf2)},
           {1, REPORT_PAIR("%9.0f", r.pdiwf2)},
           {1, REPORT_PAIR("%8.0f", r.tdrywf2)},
           {1, REPORT_PAIR("%8.3f", r.ddrywf2)},
           {1, REPORT_PAIR("%8.1f", r.fwf2)},
           {1, REPORT_PAIR("%8.1f", r.costwwf)},
           {1, REPORT_PAIR("%8.1f", r.costfwf)},
           {1, REPORT_PAIR("%8.1f", r.costvetwf)},
           {1, REPORT_PAIR("%8.1f", r.costhwf)},
           {1, REPORT_PAIR("%8.1f", r.costfixwf)},
           {1, REPORT_PAIR("%8.1f", r.costwf)}});
    block(run, true,
          {{4, REPORT_PAIR("%8.1f", r.agew)},
           {1, REPORT_PAIR("%8.0f", r.newm)},
           {1, REPORT_PAIR("%8.0f", r.pdiwm)},
           {1, REPORT_PAIR("%8.0f", r.tdrywm)},
           {1, REPORT_PAIR("%8.3f", r.ddrywm)},
           {1, REPORT_PAIR("%8.1f", r.fwm)},
           {1, REPORT_PAIR("%8.0f", r.newm2)},
           {1, REPORT_PAIR("%9.0f", r.pdiwm2)},
           {1, REPORT_PAIR("%8.0f", r.tdrywm2)},
           {1, REPORT_PAIR("%8.3f", r.ddrywm2)},
           {1, REPORT_PAIR("%8.1f", r.fwm2)},
           {1, REPORT_PAIR("%8.1f", r.costwwm)},
           {1, REPORT_PAIR("%8.1f", r.costfwm)},
           {1, REPORT_PAIR("%8.1f", r.costvetwm)},
           {1, REPORT_PAIR("%8.1f", r.costhwm)},
           {1, REPORT_PAIR("%8.1f", r.costfixwm)},
           {1, REPORT_PAIR("%8.1f", r.costwm)}});
}

} // namespace

void report_feeding(ReportRun run)
{
    young_stock(run);
    cows(run);
    weaning(run);
}

} // namespace kalmi
