#include "dump.h"

#include <cmath>

namespace common {

namespace {

// The value in its row's format, and the line's end.
template <class T> void value_and_end(FILE* f, const char* fmt, T v)
{
    std::fprintf(f, fmt, v);
    std::fputc('\n', f);
}

} // namespace

bool dump_present(double v, double above)
{
    return std::fabs(v) > above;
}

void dump_scalar(FILE* f, const char* name, const char* fmt, double v)
{
    std::fprintf(f, "%s = ", name);
    value_and_end(f, fmt, v);
}

void dump_scalar(FILE* f, const char* name, const char* fmt, int v)
{
    std::fprintf(f, "%s = ", name);
    value_and_end(f, fmt, v);
}

void dump_element(FILE* f, const char* name, int i, const char* fmt, double v)
{
    std::fprintf(f, "%s[%d] = ", name, i);
    value_and_end(f, fmt, v);
}

void dump_element(FILE* f, const char* name, int i, const char* fmt, int v)
{
    std::fprintf(f, "%s[%d] = ", name, i);
    value_and_end(f, fmt, v);
}

void dump_element(FILE* f, const char* name, int i, int j, const char* fmt, double v)
{
    std::fprintf(f, "%s[%d][%d] = ", name, i, j);
    value_and_end(f, fmt, v);
}

} // namespace common
