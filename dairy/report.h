// The results report of the dairy program: the results of the base situation
// written into the results file, every number behind label texts that
// TEXTD_OUT.TXT supplies strictly in order. A part that is not written skips
// its texts, so every section starts at the same text whatever the options
// and the data.
#pragma once

#include <cstdio>

#include "run.h"

namespace kalmi {

// The whole report, at the end of the run: the herd part, then the economic
// part, which ends by closing the results file and the label file.
void results_report(Run& run);

// Herd, reproduction, weights, animals per cow, heifers, fattening, class-mean
// scores and the feeding tables (it ends with the feeding part below).
void report_herd(Run& run);
// Feeding of the young stock, of the cows and of the calves raised to weaning.
void report_feeding(Run& run);
// Costs, revenues, profit and the economic values, then both files closed.
void report_economics(Run& run);

// A cell of each breed group: a and b as "%10.3f %10.3f" when g is 1, a alone
// when g is 0, nothing for any other g.
void printcb(int g, FILE* out, float a, float b);

// Label texts: copy the next n into the results file, or pass over them.
void copy_texts(Run& run, int n);
void skip_texts(Run& run, int n);

// One value in a format that holds a single conversion (with text before or
// after it). A value that is not a finite number is written as a dash at the
// right of the conversion's width, so the report never shows "nan" or "inf".
void put(FILE* out, const char* fmt, double v);

} // namespace kalmi
