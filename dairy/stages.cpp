#include "stages.h"

#include "input.h"
#include "machine.h"
#include "model_pass.h"

namespace kalmi {

void run_stages(Run& run)
{
    input_stage(run);
    coefficients(run);
    model_loop(run, model_pass);
}

} // namespace kalmi
