#include "dump.h"

#include <cmath>

namespace common {

void dump_name(FILE* f, DumpForm form, const char* name, std::array<int, 3> at)
{
    if (form == DumpForm::Wide)
        std::fprintf(f, "%s  = ", name);
    else
        std::fprintf(f, "%s = ", dump_element(form, name, at).c_str());
}

std::string dump_element(DumpForm form, const char* name, std::array<int, 3> at)
{
    char text[160];
    switch (form) {
    case DumpForm::Vector:
        std::snprintf(text, sizeof text, "%s[%d]", name, at[0]);
        return text;
    case DumpForm::Matrix:
    case DumpForm::MatrixByColumn:
        std::snprintf(text, sizeof text, "%s[%d][%d]", name, at[0], at[1]);
        return text;
    case DumpForm::Cube:
        std::snprintf(text, sizeof text, "%s[%d][%d][%d]", name, at[0], at[1], at[2]);
        return text;
    case DumpForm::Comma2:
        std::snprintf(text, sizeof text, "%s[%d,%d]", name, at[0], at[1]);
        return text;
    case DumpForm::Comma3:
        std::snprintf(text, sizeof text, "%s[%d,%d,%d]", name, at[0], at[1], at[2]);
        return text;
    case DumpForm::Scalar:
    case DumpForm::Wide:
    case DumpForm::Own:
    case DumpForm::WithRowBefore:
        break;
    }
    return name;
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
