// Writing a results report behind the label texts of a label file, used
// strictly in order: copying and skipping texts, whole-number values, and
// table rows of "label texts, then values".
#pragma once

#include <cstdio>

#include "textio.h"

namespace common {

// Copy the next n label texts into out, or pass over them.
void copy_texts(InFile& lab, FILE* out, int n);
void skip_texts(InFile& lab, int n);

// A real printed as a whole number: the integer part of the value plus 0.5;
// a value beyond what an integer holds gives the integer's limit.
int rounded(double v);

// Writes nv (1 to 3) values with one format.
void write_values(FILE* out, const char* fmt, const double* v, int nv);

// One row of a report section over the model record R: its label texts, then
// its values in fmt. When the test fails the texts are skipped and nothing is written.
template <class R> struct ReportRow {
    using Value = double (*)(const R&);
    using Test = bool (*)(const R&);
    int texts;          // label texts in front of the values
    const char* fmt;    // nullptr: the texts alone
    Value v[3];         // the values of fmt, in order; unused ones null
    Test when = nullptr; // null: always written
};

template <class R> void write_rows(InFile& lab, FILE* out, const R& r, const ReportRow<R>* rows, int n)
{
    for (int i = 0; i < n; ++i) {
        const ReportRow<R>& row = rows[i];
        if (row.when && !row.when(r)) {
            skip_texts(lab, row.texts);
            continue;
        }
        copy_texts(lab, out, row.texts);
        if (!row.fmt)
            continue;
        double v[3];
        int nv = 0;
        while (nv < 3 && row.v[nv]) {
            v[nv] = row.v[nv](r);
            ++nv;
        }
        write_values(out, row.fmt, v, nv);
    }
}

} // namespace common
