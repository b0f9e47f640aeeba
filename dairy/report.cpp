// Frame of the results report and the cell writers that all its parts share.
#include "report.h"

#include <cstdio>

namespace kalmi {

void copy_texts(Run& run, int n)
{
    common::copy_texts(run.lab, run.out, n);
}

void skip_texts(Run& run, int n)
{
    common::skip_texts(run.lab, n);
}

void triple(Run& run, float a, float b, const char* lead)
{
    std::fputs(lead, run.out);
    put(run.out, "%8.4f", a);
    if (run.r.cb == 1) {
        put(run.out, " %8.4f", b);
        put(run.out, " %8.4f", a + b);
    }
}

void group_pair(Run& run, const char* fmt, const float* x)
{
    put(run.out, fmt, x[0]);
    if (run.r.cb == 1) {
        std::fputc(' ', run.out);
        put(run.out, fmt, x[1]);
    }
}

void printcb(int g, FILE* out, float a, float b)
{
    if (g == 1) {
        put(out, "%10.3f", a);
        put(out, " %10.3f", b);
    } else if (g == 0) {
        put(out, "%10.3f", a);
    }
}

void results_report(Run& run)
{
    std::printf("Writing results to output file\n");
    report_herd(run);
    report_economics(run);
}

} // namespace kalmi
