// Results report, second part: feed costs and costs per head, class-mean
// scores, costs per cow and per kg, prices, revenues, discounted
// expressions, the totals per cow, the marginal economic values, the
// economic weights and the relative weights, and the closing text.
//
// Every optional row consumes its label texts whether it is written or not,
// so each section starts at a fixed position of the label file.
#include <cmath>
#include <cstdio>
#include <iterator>

#include "../common/textio.h"
#include "categories.h"
#include "report.h"

namespace kaldu {

namespace {

bool present(const Record& r, int k)
{
    return r.l1[k] > 1e-6;
}

// Feed cost per head of the young stock and of the cow states of cycles 1
// to 3 (label texts 473-485).
void feed_costs(ReportRun& run)
{
    const Record& r = run.r;
    copy_texts(run, 6);
    for (int k = cat::first_young_stock; k <= cat::last_young_stock; ++k)
        if (present(r, k)) {
            std::fprintf(run.out, k == cat::first_young_stock ? "\n  Category %2d: " : "  Category %2d: ", k);
            put(run.out, "%9.1f\n", r.costf[k]);
        }
    // Each cycle's six states follow their own texts; an absent first state
    // still ends the heading line.
    const int texts[3] = {3, 2, 2};
    for (int c = 0; c < 3; ++c) {
        copy_texts(run, texts[c]);
        int first = cat::cow_state(c, cat::fate::lost);
        if (present(r, first)) {
            std::fprintf(run.out, "\n  Category %2d: ", first);
            put(run.out, "%9.1f\n", r.costf[first]);
        } else {
            std::fputc('\n', run.out);
        }
        for (int k = first + 1; k < first + 6; ++k)
            if (present(r, k)) {
                std::fprintf(run.out, "  Category %2d: ", k);
                put(run.out, "%9.1f\n", r.costf[k]);
            }
    }
}

// Base class-mean scores of the carcass grids (columns and rows) and of
// calving difficulty (label texts 486-498). A row is shown when its score is
// above 1e-6; the castrates' rows when castrates are fattened.
void class_scores(ReportRun& run)
{
    const Record& r = run.r;
    const bool castrates = r.pcmf > 1e-6;
    copy_texts(run, 4);
    block(run, r.Pcfcmcb > 1e-6, {{1, REPORT_VALUES("%8.3f", r.Pcfcmcb)}});
    block(run, r.Pcfcmcc > 1e-6, {{1, REPORT_VALUES("%8.3f", r.Pcfcmcc)}});
    block(run, castrates, {{1, REPORT_VALUES("%8.3f", r.Pcfcmcca)}});
    block(run, r.Pcfcmch > 1e-6, {{1, REPORT_VALUES("%8.3f", r.Pcfcmch)}});
    block(run, r.Pcflmcb > 1e-6, {{1, REPORT_VALUES("%8.3f", r.Pcflmcb)}});
    block(run, r.Pcflmcc > 1e-6, {{1, REPORT_VALUES("%8.3f", r.Pcflmcc)}});
    block(run, castrates, {{1, REPORT_VALUES("%8.3f", r.Pcflmcca)}});
    block(run, r.Pcflmch > 1e-6, {{1, REPORT_VALUES("%8.3f", r.Pcflmch)}});
    block(run, true, {{1, REPORT_VALUES("%8.3f", r.dysscoreav)}});
}

// Cost components per head of categories 4 to CC, and per cow over the cow
// states (label texts 499-505).
void costs_per_head(ReportRun& run)
{
    const Record& r = run.r;
    copy_texts(run, 6);
    for (int k = 4; k <= r.CC; ++k)
        if (present(r, k)) {
            std::fprintf(run.out, "\n  Category %3d", k);
            put_values(run.out, " %10.1f %9.1f %9.1f %9.1f %9.1f %9.1f",
                       {r.costvet[k], r.costh[k], r.costo[k], r.costfix[k], r.costf[k], r.cost[k]});
        }
    copy_texts(run, 1);
    put_values(run.out, "\n               %10.1f %9.1f %9.1f %9.1f %9.1f %9.1f",
               {r.costvetc, r.costhc, r.costoc, r.costfixc, r.costfc, r.costc});
}

// Breeding bulls, mating and difficult calvings (label texts 506-511): the
// bull's four cost items in one row, then one text before each value.
void bull_costs(ReportRun& run)
{
    block(run, true,
          {{2, REPORT_VALUES("\n %15.1f %10.1f %10.1f %10.1f", r.costvbbt, r.costhbb, r.fixcbbt, r.costbb)},
           {1, REPORT_VALUES("%8.1f", r.costimc)},
           {1, REPORT_VALUES("%8.1f", r.costimh)},
           {1, REPORT_VALUES("%8.1f", r.costdysc)},
           {1, REPORT_VALUES("%8.1f", r.costdys)}});
}

// Costs per cow, per calf and per animal sold, per head and per kg (label
// texts 512-529). The rows of the animals sold are shown when their category
// is not below 1e-6.
void product_costs(ReportRun& run)
{
    const Record& r = run.r;
    auto sold = [&](int k) { return !(r.l1[k] < 1e-6); };
    const bool bulls = sold(cat::fattened_bulls_slaughtered), heifers = sold(cat::fattened_heifers_slaughtered),
               castrates = sold(cat::fattened_castrates_slaughtered), open = sold(cat::breeding_heifers_sold),
               pregnant = sold(cat::pregnant_heifers_sold);
    block(run, true,
          {{3, REPORT_VALUES("%10.0f", r.costcowy)},
           {1, REPORT_VALUES("%10.0f", r.costcw)},
           {1, REPORT_VALUES("%10.0f", r.costcwf)},
           {1, REPORT_VALUES("%10.2f", r.costcwfkg)},
           {1, REPORT_VALUES("%10.0f", r.costcwm)},
           {1, REPORT_VALUES("%10.2f", r.costcwmkg)}});
    block(run, bulls, {{1, REPORT_VALUES("%10.0f", r.costfatb)}});
    block(run, heifers, {{1, REPORT_VALUES("%10.0f", r.costfath)}});
    block(run, castrates, {{1, REPORT_VALUES("%10.0f", r.costfatc)}});
    block(run, bulls, {{1, REPORT_VALUES("%10.2f", r.costfatbkg)}});
    block(run, heifers, {{1, REPORT_VALUES("%10.2f", r.costfathkg)}});
    block(run, castrates, {{1, REPORT_VALUES("%10.2f", r.costfatckg)}});
    block(run, open, {{1, REPORT_VALUES("%10.0f", r.costhnpr)}});
    block(run, pregnant, {{1, REPORT_VALUES("%10.0f", r.costhpr)}});
    block(run, open, {{1, REPORT_VALUES("%10.2f", r.costhnprkg)}});
    block(run, pregnant, {{1, REPORT_VALUES("%10.2f", r.costhprkg)}});
}

// Carcass prices per kg (label texts 530-533).
void carcass_prices(ReportRun& run)
{
    const Record& r = run.r;
    copy_texts(run, 4);
    put_values(run.out, "\n %5.1f %10.1f %10.1f %8.1f",
               {r.pr[cat::fattened_heifers_slaughtered], r.pr[cat::fattened_bulls_slaughtered],
                r.pr[cat::fattened_castrates_slaughtered], r.pr[cat::cow_price]});
}

// Revenue per head (label text 534).
void revenues(ReportRun& run)
{
    const Record& r = run.r;
    copy_texts(run, 1);
    for (int k = 1; k <= r.CC; ++k)
        if (present(r, k)) {
            std::fprintf(run.out, "\n  Category %3d", k);
            put(run.out, " %15.1f", r.rev[k]);
        }
}

// Discounted expressions per category, of difficult calving and of the two
// components (label texts 535-539).

void discounted_expressions(ReportRun& run)
{
    const Record& r = run.r;
    copy_texts(run, 2);
    for (int k = 1; k <= r.CC; ++k)
        if (present(r, k)) {
            std::fprintf(run.out, "\n  Category %2d", k);
            put_values(run.out, " %15.5f %15.5f", {r.NDEr[k], r.NDEc[k]});
        }
    block(run, true,
          {{1, REPORT_VALUES("%8.3f", r.NDEdys)},
           {1, REPORT_VALUES("%8.3f", r.NDEd)},
           {1, REPORT_VALUES("%8.3f", r.NDEm)}});
}

// Revenues, subsidies, costs and profit per cow and year (label texts 540-547).
void totals(ReportRun& run)
{
    block(run, true,
          {{3, REPORT_VALUES("%10.1f", r.Trev)},
           {1, REPORT_VALUES("%10.1f", r.dot)},
           {1, REPORT_VALUES("%10.1f", r.Tcost)},
           {1, REPORT_VALUES("%10.1f", r.Tprof)},
           {1, REPORT_VALUES("%10.1f", r.profitab)},
           {1, REPORT_VALUES("%10.1f", r.profitabd)}});
}

// The trait rows of the economic values and weights: a trait of status 0
// (a partial trait) has no label text in these tables.
bool has_text(const Record& r, int t)
{
    return r.to[t] != 0;
}

bool always(int)
{
    return true;
}

// The label texts of the trait rows of one table: one per trait that has a text.
int trait_texts(const Record& r)
{
    int n = 0;
    for (int t = 1; t < static_cast<int>(std::size(r.to)); ++t)
        n += has_text(r, t) ? 1 : 0;
    return n;
}

// Marginal economic values.
void marginal_values(ReportRun& run)
{
    copy_texts(run, 1);
    common::trait_rows(run, has_text, always,
                       [&](int t) { put(run.out, "%9.3f", run.r.ew[t]); });
}

// Economic weights of the direct and the maternal component, a dash where
// the component has no weight.
void economic_weights(ReportRun& run)
{
    const Record& r = run.r;
    FILE* out = run.out;
    copy_texts(run, 1);
    auto shown = [&](int t) { return !(std::fabs(r.ew_d[t]) < 1e-6 && std::fabs(r.ew_m[t]) < 1e-6); };
    common::trait_rows(run, has_text, shown, [&](int t) {
        double d = r.ew_d[t], m = r.ew_m[t];
        bool has_d = std::fabs(d) > 1e-6, has_m = std::fabs(m) > 1e-6;
        if (r.tt[t] == 0)
            put(out, common::weights_direct, d);
        else if (r.tt[t] == 1)
            put(out, common::weights_maternal, m);
        else if (r.tt[t] == 2) {
            if (has_d && has_m)
                put_values(out, common::weights_both, {d, m});
            else if (has_d)
                put(out, common::weights_direct, d);
            else if (has_m)
                put(out, common::weights_maternal, m);
        }
    });
}

// Relative weights within the direct and within the maternal component,
// with a genetic standard deviation per component.
// Production system 3 reports the direct component only.
void relative_within(ReportRun& run)
{
    const Record& r = run.r;
    FILE* out = run.out;
    if (r.gstd != 2) {
        skip_texts(run, 1 + trait_texts(r) + 2); // the head, the rows and the two closing texts
        return;
    }
    bool own_heifers = r.prodsys == 1 || r.prodsys == 2;
    copy_texts(run, 1);
    common::trait_rows(run, has_text, always, [&](int t) {
        if (r.tt[t] == 2 && own_heifers)
            put_values(out, common::relative_both, {r.ewr_dd[t], r.ewr_mm[t]});
        else if (r.tt[t] == 0 || r.tt[t] == 2)
            put(out, common::relative_direct, r.ewr_dd[t]);
        else if (r.tt[t] == 1)
            put(out, common::relative_maternal, r.ewr_mm[t]);
    });
    // Two closing texts: the first for production systems 1 and 2, the
    // second for production system 3.
    common::copy_one_of_two(run.lab, run.out, own_heifers);
}

// Relative weights in per cent of the total, and the shares of the two
// components.
void relative_of_total(ReportRun& run)
{
    const Record& r = run.r;
    FILE* out = run.out;
    if (!(r.gstd == 2 && (r.prodsys == 1 || r.prodsys == 2))) {
        skip_texts(run, 1 + trait_texts(r) + 2); // the head, the rows, the shares' head and the closing text
        return;
    }
    copy_texts(run, 1);
    common::trait_rows(run, has_text, always, [&](int t) {
        if (r.tt[t] == 2)
            put_values(out, common::relative_both, {r.ewr_da[t], r.ewr_ma[t]});
        else if (r.tt[t] == 0)
            put(out, common::relative_direct, r.ewr_da[t]);
        else if (r.tt[t] == 1)
            put(out, common::relative_maternal, r.ewr_ma[t]);
    });
    // Shares of the two components in per cent, in double precision.
    copy_texts(run, 1);
    common::put_component_shares<double>(out, r);
    copy_texts(run, 1);
}

// Relative weights with one genetic standard deviation per trait.
void relative_per_trait(ReportRun& run)
{
    if (run.r.gstd != 3) {
        skip_texts(run, 1 + trait_texts(run.r) + 1); // the head, the rows and the closing text
        return;
    }
    copy_texts(run, 1);
    common::trait_rows(run, has_text, always, [&](int t) {
        put(run.out, "                                        %7.3f", run.r.ewr_dd[t]);
    });
    copy_texts(run, 1);
}

} // namespace

void report_economics(ReportRun run)
{
    feed_costs(run);
    class_scores(run);
    costs_per_head(run);
    bull_costs(run);
    product_costs(run);
    carcass_prices(run);
    revenues(run);
    discounted_expressions(run);
    totals(run);
    marginal_values(run);
    economic_weights(run);
    relative_within(run);
    relative_of_total(run);
    relative_per_trait(run);
    copy_texts(run, 1); // the closing text, the last of the file
}

} // namespace kaldu
