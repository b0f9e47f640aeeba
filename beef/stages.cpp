#include "stages.h"

#include "dump.h"
#include "input.h"
#include "model_pass.h"
#include "perturbation.h"
#include "report.h"
#include "transfer_files.h"
#include "weighting.h"

namespace kaldu {

// A run, after its system variables, in this order: the inputs and the
// coefficients; the base run, one model pass with the inputs as read, which
// ends in gene flow; the perturbation machine, a block of passes per trait;
// the weighting stage; the results report; the variable dump CHECK; and in
// production system 3 FROM1_3.TXT. A stop (a failed check, a file that cannot
// be read or written) ends the run where it happens.
void run_stages(Run& run)
{
    Record& r = run.r;
    input_stage(run);
    coefficients(r);
    model_loop(r, [&run](Record& x) { model_pass(x, run.out); }, run.out);
    weighting(r);
    results_report(run);
    dump_table().dump(r, "CHECK");
    run.wrote_check = true;
    if (r.prodsys == 3)
        write_from1_3(r);
}

} // namespace kaldu
