#include "days.h"

#include <cstdio>

namespace common {

int dsjf(int m, int d)
{
    static const int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30};
    int n = d;
    for (int k = 0; k < 11; ++k)
        if (m > k + 1)
            n += len[k];
    return n;
}

void month_and_day(int n, int& m, int& d)
{
    // Start day (day of the year of the 1st minus 1) of each month.
    static const int start[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    m = 1;
    while (m < 12 && n > start[m])
        ++m;
    d = n - start[m - 1];
}

void dfdsjf(FILE* out, int n)
{
    int m, d;
    month_and_day(n, m, d);
    std::fprintf(out, "%d %d", m, d);
}

} // namespace common
