// Frame of the results report and the writing of its table rows.
#include "report.h"

#include <climits>
#include <cstdio>

#include "../common/textio.h"

namespace kaldu {

void copy_texts(Run& run, int n)
{
    for (int i = 0; i < n; ++i)
        common::outputrw(run.lab, run.out);
}

void skip_texts(Run& run, int n)
{
    for (int i = 0; i < n; ++i)
        common::outputr(run.lab);
}

int rounded(double v)
{
    // a value beyond what an integer holds is shown at the integer's limit
    double x = v + 0.5;
    if (!(x > INT_MIN && x < INT_MAX))
        return x > 0 ? INT_MAX : INT_MIN;
    return static_cast<int>(x);
}

void write_rows(Run& run, const ReportRow* rows, int n)
{
    const Record& r = run.r;
    for (int i = 0; i < n; ++i) {
        const ReportRow& row = rows[i];
        if (row.when && !row.when(r)) {
            skip_texts(run, row.texts);
            continue;
        }
        copy_texts(run, row.texts);
        if (!row.fmt)
            continue;
        if (!row.v[1])
            std::fprintf(run.out, row.fmt, row.v[0](r));
        else if (!row.v[2])
            std::fprintf(run.out, row.fmt, row.v[0](r), row.v[1](r));
        else
            std::fprintf(run.out, row.fmt, row.v[0](r), row.v[1](r), row.v[2](r));
    }
}

void results_report(Run& run)
{
    // A run that left the model loop through a check has no report.
    if (run.r.evrun != 133)
        return;
    std::printf("Writing results to output file\n");
    report_herd(run);
    report_feeding(run);
    report_economics(run);
    std::fclose(run.out);
    run.out = nullptr;
    common::close_input(run.lab);
    run.r.evrun += 1;
}

} // namespace kaldu
