// The results report of the dairy program: the results of the base situation
// written into the results file, every number behind label texts that
// TEXTD_OUT.TXT supplies strictly in order. A part that is not written skips
// its texts, so every section starts at the same text whatever the options
// and the data.
#pragma once

#include <cstdio>

#include "../common/report.h"
#include "run.h"
#include "traits.h"

namespace kalmi {

// Where the per-trait tables stand in TEXTD_OUT.TXT. Each table has one label
// text per trait that is not a partial trait, with texts of its own before and
// after, so the numbers of these texts, and the count of the whole file,
// follow from the trait list.
namespace label_texts {

constexpr int per_trait = [] {
    int n = 0;
    for (int t = traits::first_trait; t <= traits::last_trait; ++t)
        n += traits::partial_trait(t) ? 0 : 1;
    return n;
}();
// The texts of the herd, the feeding and the costs up to the profit per cow and year.
inline constexpr int before_trait_tables = 491;
// The first text of each table and the number of its texts: the marginal values
// (two heads, one shown), the economic weights, the relative values within
// each component (a closing text for each case, one shown), among all
// components (then the shares of the components) and per trait; then the
// closing text, the last of the file.
inline constexpr int marginal_values = before_trait_tables + 1;
inline constexpr int marginal_values_count = 2 + per_trait;
inline constexpr int economic_weights = marginal_values + marginal_values_count;
inline constexpr int economic_weights_count = 1 + per_trait;
inline constexpr int relative_within = economic_weights + economic_weights_count;
inline constexpr int relative_within_count = 1 + per_trait + 2;
inline constexpr int relative_of_all = relative_within + relative_within_count;
inline constexpr int relative_of_all_count = 1 + per_trait + 2;
inline constexpr int relative_per_trait = relative_of_all + relative_of_all_count;
inline constexpr int relative_per_trait_count = 1 + per_trait + 1;
inline constexpr int closing = relative_per_trait + relative_per_trait_count;
// The label texts of the whole file.
inline constexpr int count = closing;

} // namespace label_texts

// The whole report, after the weighting stage: every section in its order,
// then the results file and the label file closed.
void results_report(Run& run);

// What a section touches: the label file, the results file and the record,
// read only. A section takes it by value, as a view of the run.
using ReportRun = common::ReportRun<Record>;
using common::report_run;

// Herd, reproduction, weights, animals per cow, heifers, fattening and class-mean scores.
void report_herd(ReportRun run);
// Feeding of the young stock, of the cows and of the calves raised to weaning.
void report_feeding(ReportRun run);
// Costs, revenues, profit, the economic values and the closing text.
void report_economics(ReportRun run);

// Whether the perturbation machine computed the marginal value of trait t in
// economic-value column col: for a breed group (col 0 pure-bred, 1 cross-bred)
// the trait's blocks ran for that group, as the machine's chain selects them
// by the options, the group range ja..jb and the group's animals, or, for a
// derived or summary trait, those of the traits it is formed from; for beef
// production system 3 (col 2) FROM1_3.TXT was read and carries the trait.
// A value that was not computed is written as a dash, a computed 0 as 0.
bool evaluated(const Record& r, int t, int col);

// Label texts: copy the next n into the results file, or pass over them.
using common::copy_texts;
using common::skip_texts;

using common::absent;
using common::put;
using common::put_values;

// One row of the report: label texts copied, then the values behind them;
// rows are hidden a block at a time.
using ReportRow = common::ReportRow<ReportRun>;
using common::block;

// The cell forms of the breed groups: a cell of each group (printcb), a group
// triple (a, then with cross-breeding b and a + b) and a group pair.
using common::group_pair;
using common::group_triple;
using common::printcb;

} // namespace kalmi
