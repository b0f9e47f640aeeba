#include "report.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "frame.h"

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

void copy_one_of_two(InFile& lab, FILE* out, bool first)
{
    if (first) {
        copy_texts(lab, out, 1);
        skip_texts(lab, 1);
    } else {
        skip_texts(lab, 1);
        copy_texts(lab, out, 1);
    }
}

int rounded(double v)
{
    double x = v + 0.5;
    if (!(x > INT_MIN && x < INT_MAX))
        return x > 0 ? INT_MAX : INT_MIN;
    return static_cast<int>(x);
}

namespace {

// Where the conversion that starts at pc ends, and its width (0: none given).
const char* conversion_end(const char* pc, int* width)
{
    const char* p = pc + 1;
    while (*p && std::strchr("-+ #0", *p))
        ++p;
    int w = 0;
    while (std::isdigit(static_cast<unsigned char>(*p)))
        w = w * 10 + (*p++ - '0');
    while (*p && !std::isalpha(static_cast<unsigned char>(*p)))
        ++p;
    if (*p)
        ++p;
    if (width)
        *width = w;
    return p;
}

} // namespace

void put(FILE* out, const char* fmt, double v)
{
    if (std::isfinite(v)) {
        std::fprintf(out, fmt, v);
        return;
    }
    // The text before the conversion, a dash as wide as the field, the text after it.
    const char* pc = std::strchr(fmt, '%');
    if (!pc) {
        std::fputs(fmt, out);
        return;
    }
    std::fwrite(fmt, 1, static_cast<size_t>(pc - fmt), out);
    int width = 0;
    const char* rest = conversion_end(pc, &width);
    std::fprintf(out, "%*s", width > 0 ? width : 1, "-");
    std::fputs(rest, out);
}

void put_values(FILE* out, const char* fmt, std::initializer_list<double> v)
{
    // Cut the format behind each conversion but the last, so that each piece
    // holds one conversion and the last one the text after it.
    std::string f = fmt;
    size_t start = 0, i = 0;
    for (double x : v) {
        size_t pc = f.find('%', start);
        size_t end = pc == std::string::npos ? f.size() : static_cast<size_t>(conversion_end(f.c_str() + pc, nullptr) - f.c_str());
        if (++i == v.size())
            end = f.size();
        put(out, f.substr(start, end - start).c_str(), x);
        start = end;
    }
}

void print23(FILE* out, float a, float b, float c, float e)
{
    bool pa = static_cast<double>(a) > 1e-6;
    bool pb = static_cast<double>(b) > 1e-6;
    if (pa && pb)
        put_values(out, "%9.1f %9.1f", {c, e});
    else if (pa)
        put(out, "%9.1f      -", c);
    else if (pb)
        put(out, "     -    %9.1f", e);
}

void printcb(int g, FILE* out, float a, float b)
{
    if (g == 1) {
        put(out, "%10.3f", a);
        put(out, " %10.3f", b);
    } else if (g == 0) {
        put(out, "%10.3f", a);
    }
}

void close_report(InFile& lab, FILE*& out, const char* name)
{
    finish_output(out, name);
    close_input(lab);
}

} // namespace common
