// Results report, second part: costs per head, difficult calvings, carcass
// prices, revenues, discounted expressions, the totals and the profit per
// cow and year, the warning on the reference trait for daily gain in
// fattening, the marginal economic values in their pure-bred, cross-bred and
// beef-system columns, the economic weights and the relative values, and the
// closing text.
//
// Every optional part consumes its label texts whether it is written or not,
// so each section starts at a fixed text of the label file.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "categories.h"
#include "report.h"
#include "traits.h"

namespace kalmi {

namespace {

bool present(const Record& r, int k)
{
    return r.l1[k] > 1e-6;
}

// Categories from..to that hold animals, one row each.
template <class Row> void category_rows(const Record& r, int from, int to, Row row)
{
    for (int k = from; k <= to; ++k)
        if (present(r, k))
            row(k);
}

// The three ranges of every per-category table: pure-bred young stock, the
// cow states, the cross-bred young stock (none without cross-breeding).
struct Range {
    int from, to;
};

std::array<Range, 3> ranges(const Record& r)
{
    return {{{cat::first_young_stock, cat::last_young_stock},
             {cat::last_young_stock + 1, r.CC},
             {r.CC + cat::first_young_stock, r.i4 - 1}}};
}

// Label texts 459-468: cost components per head of every category present,
// then per cow and year.
void costs_per_head(ReportRun& run)
{
    const Record& r = run.r;
    FILE* out = run.out;
    auto row = [&](int k) {
        std::fprintf(out, "\nCategory %3d", k);
        put(out, " %8.1f", r.costvet[k]);
        put(out, " %8.1f", r.costh[k]);
        put(out, " %8.1f", r.costo[k]);
        put(out, " %8.1f", r.costfix[k]);
        put(out, " %8.1f", r.costf[k]);
        put(out, " %9.1f", r.cost[k]);
    };
    copy_texts(run, 5);
    for (const Range& range : ranges(r)) {
        copy_texts(run, 1);
        category_rows(r, range.from, range.to, row);
    }
    copy_texts(run, 1);
    put(out, "\n             %8.1f", r.costvetc);
    put(out, " %8.1f", r.costhc);
    put(out, " %8.1f", r.costoc);
    put(out, " %8.1f", r.costfixc);
    put(out, " %8.1f", r.costfc);
    put(out, " %9.1f", r.costc);
    copy_texts(run, 1);
}

// Label texts 469-471: cost of difficult calvings per cow and cycle.
void difficult_calvings(ReportRun& run)
{
    copy_texts(run, 3);
    put(run.out, "%8.1f", run.r.costdys);
}

// Carcass prices of fattened heifers (12), bulls (14) and castrates (17),
// and in the pure-bred row the price of cows. A cell is a format with at most
// one value; the layouts by the presence of bulls and castrates, the last
// cell being the cow's, which the cross-bred row leaves out.
enum PriceValue { Heifer, Bull, Castrate, Cow, NoValue };

struct PriceCell {
    const char* fmt;
    PriceValue v;
};

struct PriceLayout {
    PriceCell cells[4];
    int n;
};

// [bulls present][castrates present]
const PriceLayout price_layouts[2][2] = {
    {
        {{{"\n %10.1f", Heifer}, {"        -          -   ", NoValue}, {"%10.1f", Cow}}, 3},
        {{{"\n %10.1f", Heifer}, {"        -   ", NoValue}, {"%10.1f", Castrate}, {" %10.1f", Cow}}, 4},
    },
    {
        {{{"\n %10.1f", Heifer}, {" %10.1f", Bull}, {"        -   ", NoValue}, {"%10.1f", Cow}}, 4},
        {{{"\n %10.1f", Heifer}, {" %10.1f", Bull}, {" %10.1f", Castrate}, {" %10.1f", Cow}}, 4},
    },
};

// One price row of breed group g (category k of the group at CC*g + k).
void price_row(ReportRun& run, int g)
{
    const Record& r = run.r;
    int base = r.CC * g;
    const bool bulls = present(r, base + cat::fattened_bulls_slaughtered);
    const bool castrates = present(r, base + cat::fattened_castrates_slaughtered);
    const PriceLayout& layout = price_layouts[bulls][castrates];
    const float values[4] = {r.pr[base + cat::fattened_heifers_slaughtered],
                             r.pr[base + cat::fattened_bulls_slaughtered],
                             r.pr[base + cat::fattened_castrates_slaughtered], r.pr[cat::cow_price]};
    int n = g == 0 ? layout.n : layout.n - 1;
    for (int i = 0; i < n; ++i) {
        const PriceCell& c = layout.cells[i];
        if (c.v == NoValue)
            std::fputs(c.fmt, run.out);
        else
            put(run.out, c.fmt, values[c.v]);
    }
}

// Label texts 472-475: the price rows of the pure-bred and the cross-bred group.
void prices(ReportRun& run)
{
    copy_texts(run, 4);
    price_row(run, 0);
    if (run.r.cb == 1)
        price_row(run, 1);
}

// Label texts 476-479: revenue per head, then the cows' revenues per cow and year.
void revenues(ReportRun& run)
{
    const Record& r = run.r;
    FILE* out = run.out;
    auto row = [&](int k) {
        std::fprintf(out, "\n  Category %3d", k);
        put(out, " %15.1f", r.rev[k]);
    };
    copy_texts(run, 1);
    const std::array<Range, 3> all = ranges(r);
    for (size_t i = 0; i < all.size(); ++i) {
        if (i > 0)
            std::fputc('\n', out);
        category_rows(r, all[i].from, all[i].to, row);
    }
    copy_texts(run, 1);
    put(out, "%10.1f", r.revc);
    copy_texts(run, 1);
    put(out, "%10.1f", r.revmilkc);
    copy_texts(run, 1);
    put(out, "%10.1f", r.revcullc);
}

// Label texts 480-482: discounted expressions of revenues and costs per category.
void discounted_expressions(ReportRun& run)
{
    const Record& r = run.r;
    FILE* out = run.out;
    auto row = [&](int k) {
        std::fprintf(out, "\n  Category %3d", k);
        put(out, " %15.5f", r.NDEr[k]);
        put(out, " %15.5f", r.NDEc[k]);
    };
    copy_texts(run, 2);
    for (const Range& range : ranges(r)) {
        category_rows(r, range.from, range.to, row);
        std::fputc('\n', out);
    }
    copy_texts(run, 1);
    put(out, "%8.3f", r.NDEdys);
}

// Label texts 483-491: revenues, subsidies, costs and profit per cow and year.
void totals(ReportRun& run)
{
    const Record& r = run.r;
    const float values[6] = {r.Trev, r.dot, r.Tcost, r.Tprof, r.profitabd, r.profitab};
    for (int i = 0; i < 6; ++i) {
        copy_texts(run, i == 0 ? 3 : 1);
        put(run.out, "%10.1f", values[i]);
    }
    copy_texts(run, 1);
}

// A breed group that fattens no heifers has the daily gain of its fattened
// bulls, or failing bulls of its castrates, as its reference trait for daily
// gain in fattening; a box says so. No label text.
void warning_box(ReportRun& run, int g)
{
    const Record& r = run.r;
    if (!(r.pff[g] == 0 && (r.pbf[g] == 1 || r.cast[g] == 1)))
        return;
    FILE* out = run.out;
    std::fputs("\n\n********************************************************\n", out);
    std::fputs("* W a r n i n g !                                      *\n", out);
    std::fputs("* Because there are no ", out);
    std::fputs(g == 0 ? "pure-bred heifers in fattening  *\n" : "cross-bred heifers in fattening *\n", out);
    std::fputs(g == 0 ? "* the reference trait for daily gain of pure-bred      *\n"
                      : "* the reference trait for daily gain of cross-bred     *\n",
               out);
    std::fputs("* animals in fattening was changed.                    *\n", out);
    std::fputs(g == 0 ? "* The reference trait is now daily gain of pure-bred   *\n"
                      : "* The reference trait is now daily gain of cross-bred  *\n",
               out);
    std::fputs(r.pbf[g] == 1 ? "* bulls in fattening.                                  *\n"
                             : "* castrates in fattening.                              *\n",
               out);
    std::fputs("********************************************************\n\n", out);
}

void warning_boxes(ReportRun& run)
{
    const Record& r = run.r;
    warning_box(run, 0);
    if (r.cb == 1 && r.cast[1] + r.pbf[1] + r.pff[1] > 0)
        warning_box(run, 1);
}

// The traits of the per-trait tables: every trait but the partial traits of
// the summary traits has one label text in each table. A trait of status 2
// has its text copied and its row written when shown(t) holds, and skipped
// otherwise; any other status skips the text. So each table consumes the
// same texts whatever the statuses are.
bool partial(int t)
{
    return traits::partial_trait(t);
}

bool has_text(const Record&, int t)
{
    return !partial(t);
}

// Row forms of the marginal economic values: three cells of 12 characters,
// pure-bred (0), cross-bred (1) and beef system (2), one blank between them.
// A cell holds its value in "%12.4f" when the form shows its column and the
// machine computed the value, and a dash in its 8th character otherwise; the
// row ends after its last value or dash.
struct EwForm {
    bool shows[3];
    bool row; // false: the text stands without a row
};

// The form names show the cells: p pure-bred, c cross-bred, b beef system, x a dash.
enum FormId { NoRow, Pxx, Pxb, Pcb, Xxb, Pcx, Xcb, Xcx };

const EwForm ew_forms[] = {
    /* NoRow */ {{false, false, false}, false},
    /* pxx */ {{true, false, false}, true},
    /* pxb */ {{true, false, true}, true},
    /* pcb */ {{true, true, true}, true},
    /* xxb */ {{false, false, true}, true},
    /* pcx */ {{true, true, false}, true},
    /* xcb */ {{false, true, true}, true},
    /* xcx */ {{false, true, false}, true},
};

// The form of each kind of trait (traits.h) under the options: columns are
// ewopt 0; ewopt 2 with utifemcr 3; ewopt 2 otherwise; ewopt 1 with utifemcr 3;
// ewopt 1 otherwise.
using traits::TraitKind;

const FormId form_table[6][5] = {
    /* BothGroups: both breed groups and the beef system */ {Pxx, Pcb, Pcx, Xcb, Xcx},
    /* HeiferRfi: cross-bred beside pure-bred only with the beef system */ {Pxx, Pcb, Pxx, Xcb, Xcx},
    /* BeefOnly: the beef system only */ {Pxx, Xxb, Pcx, Xxb, NoRow},
    /* PureAndBeef: pure-bred and the beef system */ {Pxx, Pxb, Pxx, Xxb, NoRow},
    /* NoBeef: both breed groups, no beef system */ {Pxx, Pcx, Pcx, Xcx, Xcx},
    /* PureOnly: pure-bred only */ {Pxx, Pxx, Pxx, NoRow, NoRow},
};

TraitKind trait_kind(int t)
{
    return traits::trait_row(t).kind;
}

// Column of form_table for the options; -1 for an ewopt the model does not know.
int option_column(const Record& r)
{
    bool beef = r.utifemcr == 3;
    switch (r.ewopt) {
    case 0:
        return 0;
    case 2:
        return beef ? 1 : 2;
    case 1:
        return beef ? 3 : 4;
    default:
        return -1;
    }
}

void ew_row(ReportRun& run, int t)
{
    const Record& r = run.r;
    int col = option_column(r);
    if (col < 0)
        return;
    const EwForm& form = ew_forms[form_table[trait_kind(t)][col]];
    if (!form.row)
        return;
    for (int c = 0; c < 3; ++c) {
        std::fputs(c == 0 ? "\n" : " ", run.out);
        if (form.shows[c] && evaluated(r, t, c))
            put(run.out, "%12.4f", r.ew[t][c]);
        else
            std::fputs(c < 2 ? "       -    " : "       -", run.out);
    }
}

// The heading of the marginal values where only the cross-bred group has them
// (the label text of the cross-bred values): the line on the dashes of the
// pure-bred column stands in it before its last blank line, that of the column
// heading, as the heading of the pure-bred values names its own dashes.
void cross_bred_heading(ReportRun& run)
{
    const char* const dashes = "Economic values are computed for the cross-bred group only; the pure-bred\n"
                               "column shows a dash.\n";
    common::skip_texts(run.lab, 1);
    FILE* tmp = std::tmpfile();
    if (!tmp) {
        common::copy_texts(run.lab, run.out, 1);
        std::fprintf(run.out, "\n%s", dashes);
        return;
    }
    common::outputrw(run.lab, tmp);
    std::rewind(tmp);
    std::string text;
    for (int c; (c = std::getc(tmp)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(tmp);
    const std::size_t blank = text.rfind("\n\n");
    if (blank == std::string::npos)
        text += "\n" + std::string(dashes);
    else
        text.insert(blank + 1, dashes);
    std::fwrite(text.data(), 1, text.size(), run.out);
}

// The label texts of the marginal economic values (label_texts::marginal_values on).
void marginal_values(ReportRun& run)
{
    const Record& r = run.r;
    if (r.ewopt == 1)
        cross_bred_heading(run);
    else
        common::copy_one_of_two(run.lab, run.out, r.ewopt == 0);
    auto shown = [&](int t) {
        double p = std::fabs(r.ew[t][0]), c = std::fabs(r.ew[t][1]), b = std::fabs(r.ew[t][2]);
        return (r.ewopt == 1 ? c + b : p + c + b) > 1e-6;
    };
    common::trait_rows(run, has_text, shown, [&](int t) { ew_row(run, t); });
}

bool nonzero(float v)
{
    return std::fabs(v) > 1e-6;
}

bool both_below(const Record& r, int t)
{
    return std::fabs(r.ew_d[t]) < 1e-6 && std::fabs(r.ew_m[t]) < 1e-6;
}

// The label texts of the economic weights of the direct and the maternal
// component (label_texts::economic_weights on).
void economic_weights(ReportRun& run)
{
    const Record& r = run.r;
    FILE* out = run.out;
    bool maternal_column = r.ewopt != 1 || r.utifemcr == 3;
    copy_texts(run, 1);
    common::trait_rows(
        run, has_text, [&](int t) { return !both_below(r, t); },
        [&](int t) {
            bool maternal = nonzero(r.ew_m[t]) && maternal_column;
            if (r.tt[t] == 0) {
                put(out, common::weights_direct, r.ew_d[t]);
            } else if (r.tt[t] == 1) {
                if (maternal)
                    put(out, common::weights_maternal, r.ew_m[t]);
            } else if (r.tt[t] == 2) {
                if (maternal) {
                    put_values(out, common::weights_both, {r.ew_d[t], r.ew_m[t]});
                } else {
                    put(out, common::weights_direct, r.ew_d[t]);
                }
            }
        });
}

// The label texts of the relative values within the direct and within the
// maternal component, with a deviation per component (gstd 2;
// label_texts::relative_within on).
void relative_within(ReportRun& run)
{
    const Record& r = run.r;
    FILE* out = run.out;
    if (r.gstd != 2) {
        skip_texts(run, label_texts::relative_within_count);
        return;
    }
    bool maternal = r.ewsum_m > 0.0f;
    copy_texts(run, 1);
    common::trait_rows(
        run, has_text, [&](int t) { return !((r.tt[t] == 1 && !maternal) || both_below(r, t)); },
        [&](int t) {
            if (!(nonzero(r.ew_d[t]) || nonzero(r.ew_m[t])))
                return;
            if (r.tt[t] == 2 && maternal)
                put_values(out, common::relative_both, {r.ewr_dd[t], r.ewr_mm[t]});
            else if (r.tt[t] == 0 || (r.tt[t] == 2 && !maternal))
                put(out, common::relative_direct, r.ewr_dd[t]);
            else if (r.tt[t] == 1 && maternal)
                put(out, common::relative_maternal, r.ewr_mm[t]);
        });
    common::copy_one_of_two(run.lab, run.out, maternal);
}

// The label texts of the relative values among all components and the share
// of each component, when there are maternal weights (gstd 2;
// label_texts::relative_of_all on).
void relative_of_all(ReportRun& run)
{
    const Record& r = run.r;
    FILE* out = run.out;
    if (!(r.gstd == 2 && r.ewsum_m > 0.0f)) {
        skip_texts(run, label_texts::relative_of_all_count);
        return;
    }
    copy_texts(run, 1);
    common::trait_rows(
        run, has_text, [](int) { return true; },
        [&](int t) {
            if (r.tt[t] == 2)
                put_values(out, common::relative_both, {r.ewr_da[t], r.ewr_ma[t]});
            else if (r.tt[t] == 0)
                put(out, common::relative_direct, r.ewr_da[t]);
            else if (r.tt[t] == 1)
                put(out, common::relative_maternal, r.ewr_ma[t]);
        });
    // Shares of the two components in per cent, in single precision.
    copy_texts(run, 1);
    common::put_component_shares<float>(out, r);
    copy_texts(run, 1);
}

// The label texts of the relative values with one deviation per trait (gstd 3;
// label_texts::relative_per_trait on).
void relative_per_trait(ReportRun& run)
{
    const Record& r = run.r;
    if (!(r.gstd == 3 && (r.cb == 0 || (r.cb == 1 && r.utifemcr != 3)))) {
        skip_texts(run, label_texts::relative_per_trait_count);
        return;
    }
    copy_texts(run, 1);
    common::trait_rows(
        run, has_text, [&](int t) { return r.ewr_dd[t] > 1e-6; },
        [&](int t) { put(run.out, "                                        %7.3f", r.ewr_dd[t]); });
    copy_texts(run, 1);
}

} // namespace

void report_economics(ReportRun run)
{
    costs_per_head(run);
    difficult_calvings(run);
    prices(run);
    revenues(run);
    discounted_expressions(run);
    totals(run);
    warning_boxes(run);
    marginal_values(run);
    economic_weights(run);
    relative_within(run);
    relative_of_all(run);
    relative_per_trait(run);
    copy_texts(run, 1); // the closing text, label_texts::closing
}

} // namespace kalmi
