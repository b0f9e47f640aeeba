#include "dump.h"

#include <cmath>

namespace common {

namespace {

// The name and the indices the form takes, then " = ".
void name_and_indices(FILE* f, DumpForm form, const char* name, std::array<int, 3> at)
{
    switch (form) {
    case DumpForm::Wide:
        std::fprintf(f, "%s  = ", name);
        return;
    case DumpForm::Vector:
        std::fprintf(f, "%s[%d] = ", name, at[0]);
        return;
    case DumpForm::Matrix:
    case DumpForm::MatrixByColumn:
        std::fprintf(f, "%s[%d][%d] = ", name, at[0], at[1]);
        return;
    case DumpForm::Cube:
        std::fprintf(f, "%s[%d][%d][%d] = ", name, at[0], at[1], at[2]);
        return;
    case DumpForm::Comma2:
        std::fprintf(f, "%s[%d,%d] = ", name, at[0], at[1]);
        return;
    case DumpForm::Comma3:
        std::fprintf(f, "%s[%d,%d,%d] = ", name, at[0], at[1], at[2]);
        return;
    case DumpForm::Scalar:
    case DumpForm::Own:
    case DumpForm::WithRowBefore:
        break;
    }
    std::fprintf(f, "%s = ", name);
}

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

void dump_line(FILE* f, DumpForm form, const char* name, std::array<int, 3> at, const char* fmt, double v)
{
    name_and_indices(f, form, name, at);
    value_and_end(f, fmt, v);
}

void dump_line(FILE* f, DumpForm form, const char* name, std::array<int, 3> at, const char* fmt, int v)
{
    name_and_indices(f, form, name, at);
    value_and_end(f, fmt, v);
}

} // namespace common
