// The results report of the dairy program: the results of the base situation
// written into the results file, every number behind label texts that
// TEXTD_OUT.TXT supplies strictly in order. A part that is not written skips
// its texts, so every section starts at the same text whatever the options
// and the data.
#pragma once

#include <cstdio>

#include "../common/report.h"
#include "run.h"

namespace kalmi {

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
