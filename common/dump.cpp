#include "dump.h"

#include <cmath>

namespace common {

void dump_name(FILE* f, DumpForm form, const char* name, std::array<int, 3> at)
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

bool dump_present(double v)
{
    return std::fabs(v) > dump_limit;
}

bool dump_above(double v)
{
    return v > dump_limit;
}

bool dump_above_fine(double v)
{
    return v > dump_fine_limit;
}

} // namespace common
