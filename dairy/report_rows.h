// Rows of the herd and feeding parts of the results report: label texts
// copied, then the values behind them, or all the texts of a block skipped.
#pragma once

#include <initializer_list>

#include "report.h"

namespace kalmi::report_rows {

using Write = void (*)(Run&);

// Copy `texts` label texts, then write the values (none when write is null).
struct Row {
    int texts;
    Write write;
};

// When written, each row's texts and values in turn; otherwise every text of the rows is skipped.
void block(Run& run, bool written, std::initializer_list<Row> rows);

// The cells of a group triple: a as "%8.4f"; with cross-breeding also b and a + b. lead comes first.
void triple(Run& run, float a, float b, const char* lead = "");

// The cells of a group pair x[0], x[1] in one format: the pure-bred cell alone without cross-breeding.
void group_pair(Run& run, const char* fmt, const float* x);

// Writers of one row's values.
#define ONE(fmt, x) [](Run& run) { put(run.out, fmt, run.r.x); }
#define CB(x) [](Run& run) { printcb(run.r.cb, run.out, run.r.x[0], run.r.x[1]); }
#define TRIPLE(x) [](Run& run) { triple(run, run.r.x[0], run.r.x[1]); }
#define TRIPLE_CAT(k) [](Run& run) { triple(run, run.r.l1[k], run.r.l1[run.r.CC + (k)]); }
#define PAIR(fmt, x) [](Run& run) { group_pair(run, fmt, run.r.x); }

} // namespace kalmi::report_rows
