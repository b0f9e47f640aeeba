#include "report.h"

#include <climits>

namespace common {

void copy_texts(InFile& lab, FILE* out, int n)
{
    for (int i = 0; i < n; ++i)
        outputrw(lab, out);
}

void skip_texts(InFile& lab, int n)
{
    for (int i = 0; i < n; ++i)
        outputr(lab);
}

int rounded(double v)
{
    double x = v + 0.5;
    if (!(x > INT_MIN && x < INT_MAX))
        return x > 0 ? INT_MAX : INT_MIN;
    return static_cast<int>(x);
}

void write_values(FILE* out, const char* fmt, const double* v, int nv)
{
    if (nv == 1)
        std::fprintf(out, fmt, v[0]);
    else if (nv == 2)
        std::fprintf(out, fmt, v[0], v[1]);
    else if (nv == 3)
        std::fprintf(out, fmt, v[0], v[1], v[2]);
}

} // namespace common
