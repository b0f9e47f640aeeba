// Results report, feeding tables: per head of a young-stock category its days,
// energy and protein requirement, dry matter, fresh feed, water and feed cost;
// the same for the cow states of the first three cycles by requirement part;
// and the female and the male calf raised to weaning with their costs.
#include <cstdio>
#include <limits>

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
          {{3, ONE("%8.1f", d[cat::male_calves_breeding])},
           {1, ONE("%8.1f", costwt[cat::male_calves_breeding])},
           {1, ONE("%8.1f", costf[cat::male_calves_breeding])},
           {1, ONE("%8.0f", ne[cat::male_calves_breeding])},
           {1, ONE("%9.0f", pdi[cat::male_calves_breeding])},
           {1, ONE("%10.2f", tdry[cat::male_calves_breeding])},
           {1, ONE("%10.3f", ddry[cat::male_calves_breeding])},
           {1, ONE("%8.1f", f[cat::male_calves_breeding])}});
    block(run, present && r.ne2[cat::male_calves_breeding] > 1e-5,
          {{1, ONE("%8.0f", ne2[cat::male_calves_breeding])},
           {1, ONE("%9.0f", pdi2[cat::male_calves_breeding])},
           {1, ONE("%10.2f", tdry2[cat::male_calves_breeding])},
           {1, ONE("%10.3f", ddry2[cat::male_calves_breeding])},
           {1, ONE("%8.1f", f2[cat::male_calves_breeding])}});
    block(run, present && r.ne10 > 1e-5,
          {{1, ONE("%8.0f", ne10)},
           {1, ONE("%9.0f", pdi10)},
           {1, ONE("%10.2f", tdry10)},
           {1, ONE("%10.3f", ddry10)},
           {1, ONE("%8.1f", f10)}});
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
    put(run.out, fmt, k <= run.r.CC ? v(run.r, k) : std::numeric_limits<float>::quiet_NaN());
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
          {{7, PAIR("%8.1f", agew)},
           {1, PAIR("%8.0f", newf)},
           {1, PAIR("%8.0f", pdiwf)},
           {1, PAIR("%8.0f", tdrywf)},
           {1, PAIR("%8.3f", ddrywf)},
           {1, PAIR("%8.1f", fwf)},
           {1, PAIR("%8.0f", newf2)},
           {1, PAIR("%9.0f", pdiwf2)},
           {1, PAIR("%8.0f", tdrywf2)},
           {1, PAIR("%8.3f", ddrywf2)},
           {1, PAIR("%8.1f", fwf2)},
           {1, PAIR("%8.1f", costwwf)},
           {1, PAIR("%8.1f", costfwf)},
           {1, PAIR("%8.1f", costvetwf)},
           {1, PAIR("%8.1f", costhwf)},
           {1, PAIR("%8.1f", costfixwf)},
           {1, PAIR("%8.1f", costwf)}});
    block(run, true,
          {{4, PAIR("%8.1f", agew)},
           {1, PAIR("%8.0f", newm)},
           {1, PAIR("%8.0f", pdiwm)},
           {1, PAIR("%8.0f", tdrywm)},
           {1, PAIR("%8.3f", ddrywm)},
           {1, PAIR("%8.1f", fwm)},
           {1, PAIR("%8.0f", newm2)},
           {1, PAIR("%9.0f", pdiwm2)},
           {1, PAIR("%8.0f", tdrywm2)},
           {1, PAIR("%8.3f", ddrywm2)},
           {1, PAIR("%8.1f", fwm2)},
           {1, PAIR("%8.1f", costwwm)},
           {1, PAIR("%8.1f", costfwm)},
           {1, PAIR("%8.1f", costvetwm)},
           {1, PAIR("%8.1f", costhwm)},
           {1, PAIR("%8.1f", costfixwm)},
           {1, PAIR("%8.1f", costwm)}});
}

} // namespace

void report_feeding(ReportRun run)
{
    young_stock(run);
    cows(run);
    weaning(run);
}

} // namespace kalmi
