#include "stages.h"

#include "dump.h"
#include "gene_flow.h"
#include "input.h"
#include "perturbation.h"
#include "model_pass.h"
#include "report.h"
#include "weighting.h"

namespace kalmi {

// A run, after its system variables, in this order: the inputs and the
// coefficients; the base run, one model pass with the inputs as read, and
// after it the dump CHECKDhelp; the perturbation machine, a block of passes
// per trait and breed group; gene flow; the weighting stage; the results
// report; the variable dump CHECKD. A stop (a failed check, a file that
// cannot be read or written) ends the run where it happens.
void run_stages(Run& run)
{
    Record& r = run.r;
    input_stage(run);
    coefficients(r);
    // CHECKDhelp holds the base run.
    model_loop(
        r, [&run](Record& x) { model_pass(x, run.out); },
        [](const Record& base) { dump_table().dump(base, "CHECKDhelp"); }, run.out);
    gene_flow(r);
    weighting(r);
    results_report(run);
    dump_table().dump(r, "CHECKD");
}

} // namespace kalmi
