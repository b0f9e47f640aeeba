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

// A cell of each breed group: a and b as "%10.3f %10.3f" when g is 1, a alone
// when g is 0, nothing for any other g.
void printcb(int g, FILE* out, float a, float b);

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

// One row of the report: label texts copied, then the values behind them;
// rows are hidden a block at a time.
using ReportRow = common::ReportRow<ReportRun>;
using common::block;

// The cells of a group triple: a as "%8.4f"; with cross-breeding also b and a + b. lead comes first.
void triple(ReportRun& run, float a, float b, const char* lead = "");

// The cells of a group pair x[0], x[1] in one format: the pure-bred cell alone without cross-breeding.
void group_pair(ReportRun& run, const char* fmt, const float* x);

// Row writers of the report's cell forms.
#define ONE(fmt, x) [](ReportRun& run) { put(run.out, fmt, run.r.x); }
#define CB(x) [](ReportRun& run) { printcb(run.r.cb, run.out, run.r.x[0], run.r.x[1]); }
#define TRIPLE(x) [](ReportRun& run) { triple(run, run.r.x[0], run.r.x[1]); }
#define TRIPLE_CAT(k) [](ReportRun& run) { triple(run, run.r.l1[k], run.r.l1[run.r.CC + (k)]); }
#define PAIR(fmt, x) [](ReportRun& run) { group_pair(run, fmt, run.r.x); }

} // namespace kalmi
