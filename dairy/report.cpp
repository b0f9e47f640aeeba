// Frame of the results report and the cell writers that all its parts share.
#include "report.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../common/report.h"

namespace kalmi {

void copy_texts(Run& run, int n)
{
    common::copy_texts(run.lab, run.out, n);
}

void skip_texts(Run& run, int n)
{
    common::skip_texts(run.lab, n);
}

void put(FILE* out, const char* fmt, double v)
{
    if (std::isfinite(v)) {
        std::fprintf(out, fmt, v);
        return;
    }
    // The text before the conversion, a dash as wide as the field, the text after it.
    const char* pc = std::strchr(fmt, '%');
    if (!pc) {
        std::fputs(fmt, out);
        return;
    }
    std::fwrite(fmt, 1, static_cast<size_t>(pc - fmt), out);
    const char* p = pc + 1;
    while (*p && std::strchr("-+ #0", *p))
        ++p;
    int width = 0;
    while (std::isdigit(static_cast<unsigned char>(*p)))
        width = width * 10 + (*p++ - '0');
    while (*p && !std::isalpha(static_cast<unsigned char>(*p)))
        ++p;
    if (*p)
        ++p;
    std::fprintf(out, "%*s", width > 0 ? width : 1, "-");
    std::fputs(p, out);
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
