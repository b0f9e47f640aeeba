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

bool evaluated(const Record& r, int t, int col)
{
    if (col == 2) {
        const bool beef_trait = (t >= 1 && t <= 29) || t == 43 || t == 44 || t == 45 || t == 47;
        return beef_trait && r.Ncal[1] > 1e-6 && r.utifemcr == 3;
    }
    const int g = col;
    if (g != 0 && g != 1)
        return false;
    const bool in = g >= r.ja && g <= r.jb;
    const bool pure = g == 0 && (r.ewopt == 0 || r.ewopt == 2); // the traits of group 0 only
    switch (t) {
    case 1:
        return evaluated(r, 24, g) || evaluated(r, 25, g);
    case 18:
        return in && (evaluated(r, 14, g) || evaluated(r, 15, g) || evaluated(r, 16, g) || evaluated(r, 17, g));
    case 23:
        return in && (evaluated(r, 19, g) || evaluated(r, 20, g) || evaluated(r, 21, g) || evaluated(r, 22, g));
    case 2: case 3: case 4: case 5: case 10: case 24: case 25: case 30:
        return in;
    case 9:
        return in && r.paf[g] == 1;
    case 15: case 20:
        return in && r.pbf[g] == 1;
    case 16: case 21:
        return in && (g == 0 || r.pff[1] == 1);
    case 17: case 22:
        return in && r.cast[g] == 1;
    // 29, 40, 41, 33 and 35 come from the passes of 11, 12, 13, 32 and 34
    case 11: case 12: case 13: case 14: case 19: case 29: case 31: case 32: case 33: case 34: case 35: case 40:
    case 41:
        return pure;
    case 36:
        return pure && r.nSCC != 1;
    case 37:
        return pure && r.mast_inc == 1;
    case 38:
        return pure && r.ind_RCT == 1;
    case 39:
        return pure && r.ind_a30 == 1;
    case 42:
        return r.rfi_calf == 1 && in;
    case 43:
        return r.rfi_h == 1 && in && (g == 0 || r.utifemcr == 3);
    case 44:
        return r.rfi_fa == 1 && in && r.paf[g] == 1;
    case 45:
        return r.rfi_cow == 1 && g == 0;
    case 46:
        return r.claw_inc == 1 && g == 0 && r.ewopt != 1;
    default: // 6, 7, 8, 26, 27, 28 and 47 have values of beef production system 3 only
        return false;
    }
}

void results_report(Run& run)
{
    std::printf("Writing results to output file\n");
    report_herd(run);
    report_economics(run);
}

} // namespace kalmi
