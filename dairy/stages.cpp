#include "stages.h"

#include "gene_flow.h"
#include "input.h"
#include "machine.h"
#include "model_pass.h"
#include "weighting.h"

namespace kalmi {

void run_stages(Run& run)
{
    input_stage(run);
    coefficients(run);
    model_loop(run, model_pass);
    gene_flow(run);
    weighting(run);
}

} // namespace kalmi
