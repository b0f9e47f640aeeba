#include "items.h"

namespace common {

void inp15a(InFile& in, FILE* out, int cb, float pure, float cross)
{
    wrides(in, out);
    if (cb == 1)
        std::fprintf(out, "%12.4f %12.4f", static_cast<double>(pure), static_cast<double>(cross));
    else
        std::fprintf(out, "%12.4f", static_cast<double>(pure));
}

void inp15b(InFile& in, FILE* out, int cb, int gp, int gc, float pure, float cross)
{
    if (gp + gc > 0)
        wrides(in, out);
    else
        readdes(in);
    if (gp > 0 && gc > 0 && cb == 1)
        std::fprintf(out, "%12.4f %12.4f", static_cast<double>(pure), static_cast<double>(cross));
    else if (gp > 0 && gc == 0)
        std::fprintf(out, "%12.4f         -", static_cast<double>(pure));
    else if (gp == 0 && gc > 0 && cb == 1)
        std::fprintf(out, "        -    %12.4f", static_cast<double>(cross));
}

void fail_values(InFile& f, const char* name, int needed, int got)
{
    int c;
    while ((c = std::getc(f.fp)) != EOF && std::isspace(c))
        ;
    if (c == '"') {
        std::printf("\nError: in the file %s, item %d (%s): %d values are needed, the item holds %d.\n",
                    f.name.c_str(), f.done + 1, name, needed, got);
        throw Stop{};
    }
    if (c != EOF)
        std::ungetc(c, f.fp);
    fail_value(f);
}

void fail_range(const InFile& f, const char* name, int value, int lo, int hi)
{
    std::printf("\nError: in the file %s, item %d (%s): the value %d is outside the allowed range %d to %d.\n",
                f.name.c_str(), f.done, name, value, lo, hi);
    throw Stop{};
}

void fail_range_real(const InFile& f, const char* name, double value, int lo, int hi)
{
    std::printf("\nError: in the file %s, item %d (%s): the value %g is outside the allowed range %d to %d.\n",
                f.name.c_str(), f.done, name, value, lo, hi);
    throw Stop{};
}

} // namespace common
