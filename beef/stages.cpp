#include "stages.h"

#include "dump.h"
#include "input.h"
#include "model_pass.h"
#include "perturbation.h"
#include "report.h"
#include "transfer_files.h"
#include "weighting.h"

namespace kaldu {

void run_stages(Run& run)
{
    Record& r = run.r;
    input_stage(run);
    coefficients(run);
    model_loop(run, model_pass);
    if (r.evrun == 133) {
        weighting(run);
        results_report(run);
    }
    if (r.evrun == 134) {
        variable_dump(run, "CHECK");
        if (r.prodsys == 3)
            write_from1_3(r);
    }
}

} // namespace kaldu
