#include "stages.h"

namespace kalmi {

void run_stages(Run&) {}

} // namespace kalmi
