// Frame of the results report.
#include "report.h"

#include <cstdio>

namespace kaldu {

void results_report(Run& run)
{
    std::printf("Writing results to output file\n");
    ReportRun report = report_run(run);
    report_herd(report);
    report_feeding(report);
    report_economics(report);
    common::close_report(run.lab, run.out, run.r.outname);
}

} // namespace kaldu
