#include "textio.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sys/stat.h>

namespace common {

InFile open_input(const std::string& name, const std::string& unit)
{
    InFile f;
    f.name = name;
    f.unit = unit;
    f.fp = std::fopen(name.c_str(), "r");
    if (!f.fp) {
        std::printf("\nError: the file %s cannot be opened for reading.\n", name.c_str());
        throw Stop{};
    }
    return f;
}

void close_input(InFile& f)
{
    if (f.fp)
        std::fclose(f.fp);
    f.fp = nullptr;
}

void fail_ended(const InFile& f)
{
    std::printf("\nError: the file %s ends before %s %d is complete.\n", f.name.c_str(), f.unit.c_str(),
                f.done + 1);
    throw Stop{};
}

void fail_value(InFile& f, const char* first)
{
    // Collect the offending text, cut short, for the message.
    std::string text = first;
    int c;
    while (text.size() < 24 && (c = std::getc(f.fp)) != EOF && !std::isspace(c) && c != '"')
        text += static_cast<char>(c);
    if (text.size() >= 24)
        text += "...";
    std::printf("\nError: in the file %s, %s %d: the value \"%s\" is not a valid number.\n", f.name.c_str(),
                f.unit.c_str(), f.done + 1, text.c_str());
    throw Stop{};
}

namespace {

int next_char(InFile& in)
{
    int c = std::getc(in.fp);
    if (c == EOF)
        fail_ended(in);
    return c;
}

// Reads one single value with a scanf conversion. The value must end at
// white space, a double quote or the end of the file.
template <class T> void scan_single(InFile& in, const char* fmt, T& v)
{
    if (std::fscanf(in.fp, " ") == EOF)
        fail_ended(in);
    long pos = std::ftell(in.fp);
    int r = std::fscanf(in.fp, fmt, &v);
    if (r == EOF)
        fail_ended(in);
    int c = std::getc(in.fp);
    if (c != EOF)
        std::ungetc(c, in.fp);
    if (r != 1 || (c != EOF && !std::isspace(c) && c != '"')) {
        if (pos >= 0)
            std::fseek(in.fp, pos, SEEK_SET);
        fail_value(in);
    }
}

// Reads up to and including the second mark; writes, when out is given,
// every character that is not the mark.
void copy_to_second(InFile& in, FILE* out, int mark)
{
    int count = 0;
    while (count < 2) {
        int c = next_char(in);
        if (c == mark)
            ++count;
        else if (out)
            std::fputc(c, out);
    }
}

// The unit part of an item: "   (" in front of the unit's text.
void copy_unit(InFile& in, FILE* out)
{
    int count = 0;
    while (count < 2) {
        int c = next_char(in);
        if (c == '"') {
            ++count;
            if (count == 1)
                std::fputs("   (", out);
        } else {
            std::fputc(c, out);
        }
    }
}

template <class T> bool scan_vec(InFile& in, const char* fmt, T& v)
{
    int r = std::fscanf(in.fp, fmt, &v);
    if (r == EOF)
        fail_ended(in);
    return r == 1;
}

} // namespace

void readcom(InFile& in)
{
    copy_to_second(in, nullptr, '/');
}

void readdes(InFile& in)
{
    int count = 0;
    while (count < 4)
        if (next_char(in) == '"')
            ++count;
    ++in.done;
}

float readint(FILE* out, InFile& in)
{
    int v = 0;
    scan_single(in, "%d", v);
    copy_to_second(in, out, '"');
    copy_unit(in, out);
    std::fprintf(out, "):  %d ", v);
    ++in.done;
    return static_cast<float>(v);
}

float readfloat(FILE* out, InFile& in)
{
    float v = 0.0f;
    scan_single(in, "%f", v);
    copy_to_second(in, out, '"');
    copy_unit(in, out);
    std::fprintf(out, "):%12.4f ", v);
    ++in.done;
    return v;
}

void wrides(InFile& in, FILE* out)
{
    std::fputc('\n', out);
    int count = 0;
    while (count < 2) {
        int c = next_char(in);
        if (c == '"')
            ++count;
        else if (count == 1)
            std::fputc(c, out);
    }
    copy_unit(in, out);
    std::fputs("):", out);
    ++in.done;
}

int readdatum(InFile& in, FILE* out)
{
    int m = 0, d = 0;
    scan_single(in, "%d", m);
    scan_single(in, "%d", d);
    wrides(in, out);
    int n = dsjf(m, d);
    std::fprintf(out, " %d  %d\n", m, d);
    std::fprintf(out, "   (days from January 1st):  %d", n);
    return n;
}

bool scan_value(InFile& in, float& v)
{
    return scan_vec(in, "%f", v);
}

bool scan_value(InFile& in, double& v)
{
    return scan_vec(in, "%lf", v);
}

bool scan_value(InFile& in, int& v)
{
    return scan_vec(in, "%d", v);
}

int readsyva(InFile& in)
{
    int v = 0;
    scan_single(in, "%d", v);
    copy_to_second(in, nullptr, '"');
    ++in.done;
    return v;
}

void sysvar(InFile& in, FILE* out, int n, const char* ending)
{
    for (int i = 0; i < n; ++i) {
        int v = 0;
        scan_single(in, "%d", v);
        copy_to_second(in, out, '"');
        std::fprintf(out, ":  %d", v);
        ++in.done;
    }
    std::fputs(ending, out);
}

void outputrw(InFile& lab, FILE* out)
{
    copy_to_second(lab, out, '"');
    ++lab.done;
}

void outputr(InFile& lab)
{
    copy_to_second(lab, nullptr, '"');
    ++lab.done;
}

int dsjf(int m, int d)
{
    static const int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30};
    int n = d;
    for (int k = 0; k < 11; ++k)
        if (m > k + 1)
            n += len[k];
    return n;
}

void dfdsjf(FILE* out, int n)
{
    // Start day (day of the year of the 1st minus 1) of each month.
    static const int start[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int m = 1;
    while (m < 12 && n > start[m])
        ++m;
    std::fprintf(out, "%d %d", m, n - start[m - 1]);
}

void inp07(FILE* out, int nn, int N)
{
    std::fprintf(out, N <= 9 ? "2.%1d Data from file " : "2.%2d Data from file ", N);
    std::fprintf(out, nn <= 9 ? "INPUT0%d.TXT\n" : "INPUT%d.TXT\n", nn);
    int dashes = N <= 9 ? 30 : 31;
    for (int i = 0; i < dashes; ++i)
        std::fputc('-', out);
    std::fputc('\n', out);
}

void print23(FILE* out, float a, float b, float c, float e)
{
    bool pa = static_cast<double>(a) > 1e-6;
    bool pb = static_cast<double>(b) > 1e-6;
    if (pa && pb)
        std::fprintf(out, "%9.1f %9.1f", c, e);
    else if (pa)
        std::fprintf(out, "%9.1f      -", c);
    else if (pb)
        std::fprintf(out, "     -    %9.1f", e);
}

double normdis(double x)
{
    const double sqrt2 = 1.4142135623730951;
    if (x > 0)
        return 0.5 + std::erf(x / sqrt2) / 2;
    return 0.5 - std::erf(-x / sqrt2) / 2;
}

double probit(double p)
{
    double a = -5.0, b = 5.0;
    for (int i = 0; i < 200; ++i) {
        double fa = normdis(a);
        double fb = normdis(b);
        if (p > fb)
            b = b + (b - a) / 2;
        if (fa > p)
            a = a - (b - a) / 2;
        if (fb - p > p - fa)
            b = b - (b - a) / 10;
        else
            a = a + (b - a) / 10;
    }
    return (a + b) / 2;
}

float maxi(float a, float b)
{
    return b > a ? b : a;
}

namespace {

std::string real_dir(const std::string& path)
{
    char buf[PATH_MAX];
    if (!::realpath(path.c_str(), buf))
        return {};
    return buf;
}

} // namespace

bool names_protected_file(const std::string& name, const std::vector<std::string>& files)
{
    struct stat sn;
    bool exists = ::stat(name.c_str(), &sn) == 0;
    std::string::size_type slash = name.rfind('/');
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : name.substr(0, slash));
    bool in_cwd = real_dir(dir) == real_dir(".");
    for (const std::string& p : files) {
        struct stat sp;
        if (exists && ::stat(p.c_str(), &sp) == 0 && sp.st_dev == sn.st_dev && sp.st_ino == sn.st_ino)
            return true;
        if (in_cwd && base == p)
            return true;
    }
    return false;
}

} // namespace common
