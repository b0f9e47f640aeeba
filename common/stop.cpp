#include "stop.h"

#include <cstdio>

#include "textio.h"

namespace common {

void stop_with(std::initializer_list<const char*> lines)
{
    for (const char* l : lines)
        std::printf("%s\n", l);
    throw Stop{};
}

} // namespace common
