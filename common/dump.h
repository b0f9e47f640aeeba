// Lines of a variable dump: "name = value", "name[i] = value" and
// "name[i][j] = value", each value in its row's own format, and the presence
// test that decides whether an array element is written.
#pragma once

#include <cstdio>

namespace common {

// An element is present when its absolute value is above the limit; a value
// that is not a number is not present.
bool dump_present(double v, double above = 1e-6);

void dump_scalar(FILE* f, const char* name, const char* fmt, double v);
void dump_scalar(FILE* f, const char* name, const char* fmt, int v);
void dump_element(FILE* f, const char* name, int i, const char* fmt, double v);
void dump_element(FILE* f, const char* name, int i, const char* fmt, int v);
void dump_element(FILE* f, const char* name, int i, int j, const char* fmt, double v);

// The elements from .. to of a one-index row, value_at(i) giving element i;
// with tested set only the present ones are written.
template <class Get>
void dump_vector(FILE* f, const char* name, int from, int to, const char* fmt, bool tested, Get value_at)
{
    for (int i = from; i <= to; ++i) {
        auto v = value_at(i);
        if (!tested || dump_present(static_cast<double>(v)))
            dump_element(f, name, i, fmt, v);
    }
}

// The elements [i][j] of a two-index row, the last index running fastest.
template <class Get>
void dump_matrix(FILE* f, const char* name, int from_i, int to_i, int from_j, int to_j, const char* fmt, bool tested,
                 Get value_at)
{
    for (int i = from_i; i <= to_i; ++i)
        for (int j = from_j; j <= to_j; ++j) {
            double v = value_at(i, j);
            if (!tested || dump_present(v))
                dump_element(f, name, i, j, fmt, v);
        }
}

} // namespace common
