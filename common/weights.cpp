/*
 * Ends the run for the header's require_finite checks, printing the failed value as text.
 */
#include "weights.h"

#include <cstdio>

#include "stop.h"

namespace common {

void fail_not_finite(const std::string& name, double value)
{
    // Ample for inf, nan or a long %g result such as -1.79769e+308, 13 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    stop_printf("\nError: %s is %s, not a finite number; the economic values and weights cannot be reported. "
                "Check the input parameters.\n",
                name.c_str(), text);
}

} // namespace common
