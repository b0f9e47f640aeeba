#include "stages.h"

#include "input.h"

namespace kaldu {

void run_stages(Run& run)
{
    input_stage(run);
    coefficients(run);
}

} // namespace kaldu
