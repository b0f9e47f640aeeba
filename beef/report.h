// The results report: the results of the base situation written into the
// results file, every number behind label texts that TEXT_OUT.TXT supplies
// strictly in order. A part that is not written skips its texts, so every
// section starts at the same text whatever the options.
#pragma once

#include "../common/report.h"
#include "run.h"

namespace kaldu {

// The whole report, after the weighting stage: every section in its order,
// then the results file and the label file closed.
void results_report(Run& run);

// What a section touches: the label file, the results file and the record,
// read only. A section takes it by value, as a view of the run.
using ReportRun = common::ReportRun<Record>;
using common::report_run;

void report_herd(ReportRun run);      // herd, reproduction, weights, growth, heifers, fattening, bull test
void report_feeding(ReportRun run);   // feeding tables of the animal categories
void report_economics(ReportRun run); // costs, revenues, profit, economic values and the closing text

// Label texts: copy the next n into the results file, or pass over them.
using common::copy_texts;
using common::skip_texts;

using common::put;
using common::put_values;
using common::rounded;

// One row of a report section: its label texts, then its values; rows are
// hidden a block at a time.
using ReportRow = common::ReportRow<ReportRun>;
using common::block;

} // namespace kaldu
