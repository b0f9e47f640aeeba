// Frame of the results report.
#include "report.h"

#include <cstdio>

#include "../common/frame.h"
#include "../common/textio.h"

namespace kaldu {

void results_report(Run& run)
{
    std::printf("Writing results to output file\n");
    report_herd(run);
    report_feeding(run);
    report_economics(run);
    common::close_input(run.lab);
    common::finish_output(run.out, run.r.outname);
}

} // namespace kaldu
