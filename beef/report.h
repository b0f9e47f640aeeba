// The results report: the results of the base situation written into the
// results file, every number behind label texts that TEXT_OUT.TXT supplies
// strictly in order. A part that is not written skips its texts, so every
// section starts at the same text whatever the options.
#pragma once

#include "../common/report.h"
#include "run.h"

namespace kaldu {

// The whole report, after the perturbation machine and the weighting: every
// section, then both files closed.
void results_report(Run& run);

void report_herd(Run& run);      // herd, reproduction, weights, growth, heifers, fattening, bull test
void report_feeding(Run& run);   // feeding tables of the animal categories
void report_economics(Run& run); // costs, revenues, profit, economic values and the closing text

// Label texts: copy the next n into the results file, or pass over them.
using common::copy_texts;
using common::skip_texts;

using common::rounded;

// One row of a report section: its label texts, then its values.
using ReportRow = common::ReportRow<Run>;
using common::write_rows;

} // namespace kaldu
