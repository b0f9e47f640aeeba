#include "stages.h"

namespace kaldu {

void run_stages(Run& run)
{
    (void)run;
}

} // namespace kaldu
