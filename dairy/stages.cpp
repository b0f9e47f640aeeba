#include "stages.h"

#include "dump.h"
#include "gene_flow.h"
#include "input.h"
#include "machine.h"
#include "model_pass.h"
#include "report.h"
#include "weighting.h"

namespace kalmi {

void run_stages(Run& run)
{
    input_stage(run);
    coefficients(run);
    // CHECKDhelp holds the base run.
    model_loop(run, model_pass, [](Run& base) { variable_dump(base, "CHECKDhelp"); });
    gene_flow(run);
    weighting(run);
    results_report(run);
    variable_dump(run, "CHECKD");
}

} // namespace kalmi
