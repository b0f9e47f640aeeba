// The results report: the results of the base situation written into the
// results file, every number behind label texts that TEXT_OUT.TXT supplies
// strictly in order. A part that is not written skips its texts, so every
// section starts at the same text whatever the options.
#pragma once

#include "run.h"

namespace kaldu {

// The whole report, when the model loop ended normally (evrun 133): every
// section, then both files closed and evrun raised to 134.
void results_report(Run& run);

void report_herd(Run& run);      // herd, reproduction, weights, growth, heifers, fattening, bull test
void report_feeding(Run& run);   // feeding tables of the animal categories
void report_economics(Run& run); // costs, revenues, profit, economic values and the closing text

// Label texts: copy the next n into the results file, or pass over them.
void copy_texts(Run& run, int n);
void skip_texts(Run& run, int n);

// A real printed as a whole number: the integer part of the value plus 0.5.
int rounded(double v);

// One row of a report section: its label texts, then its values in fmt.
// When the test fails the texts are skipped and nothing is written.
using ReportValue = double (*)(const Record&);
using ReportTest = bool (*)(const Record&);
struct ReportRow {
    int texts;                 // label texts in front of the values
    const char* fmt;           // nullptr: the texts alone
    ReportValue v[3];          // the values of fmt, in order; unused ones null
    ReportTest when = nullptr; // null: always written
};

void write_rows(Run& run, const ReportRow* rows, int n);

template <int N> inline void write_rows(Run& run, const ReportRow (&rows)[N])
{
    write_rows(run, rows, N);
}

} // namespace kaldu
