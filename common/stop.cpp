#include "stop.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace common {

void stop_with(std::initializer_list<const char*> lines)
{
    Stop s;
    for (const char* l : lines) {
        std::printf("%s\n", l);
        s.why += l;
        s.why += '\n';
    }
    throw s;
}

void stop_printf(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    va_list copy;
    va_copy(copy, ap);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::vector<char> buf(n > 0 ? n + 1 : 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, ap);
    va_end(ap);
    std::fputs(buf.data(), stdout);
    Stop s;
    s.why = buf.data();
    throw s;
}

std::string one_line(const std::string& message)
{
    std::string s;
    bool blank = false;
    for (char c : message) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            blank = !s.empty();
            continue;
        }
        if (blank)
            s += ' ';
        blank = false;
        s += c;
    }
    return s;
}

} // namespace common
