/*
 * Ends a run by exception and shapes the texts its messages need. Both stop functions write to
 * standard output first and then throw a Stop carrying the same text, so whoever catches it need
 * not print it again. The other functions only build text, and failure_message serves handlers of
 * exceptions other than Stop.
 */
#include "stop.h"

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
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
    // Measuring the length uses up a va_list, so that pass works on a copy and ap stays fresh for
    // the real formatting.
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

namespace {

// The text from p to end with its white space runs as single blanks, into buf.
std::size_t collapse(const char* p, const char* end, char* buf, std::size_t size)
{
    std::size_t n = 0;
    bool blank = false;
    for (; p != end && n + 1 < size; ++p) {
        if (std::isspace(static_cast<unsigned char>(*p))) {
            // A blank is only remembered here and written before the next visible character, so
            // white space at either end vanishes: "  a  b " gives "a b".
            blank = n > 0;
            continue;
        }
        if (blank) {
            // The blank, the character after it and the final zero must all fit, so a cut text
            // never ends in a blank.
            if (n + 2 >= size)
                break;
            buf[n++] = ' ';
        }
        blank = false;
        buf[n++] = *p;
    }
    buf[n] = '\0';
    return n;
}

} // namespace

std::string one_line(const std::string& message)
{
    std::string s(message.size() + 1, '\0');
    s.resize(collapse(message.data(), message.data() + message.size(), s.data(), s.size()));
    return s;
}

std::size_t one_line(const char* message, char* buf, std::size_t size)
{
    return collapse(message, message + std::strlen(message), buf, size);
}

std::string value_text(double v, double lo, double hi)
{
    char text[40];
    std::snprintf(text, sizeof text, "%g", v);
    // The text is read back to see what a reader would see: with the range 0 to 1, 1.000002 prints
    // as "1", which looks valid, so nine digits are used.
    const double shown = std::strtod(text, nullptr);
    if (shown >= lo && shown <= hi)
        std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

std::string sum_line(const std::vector<SumPart>& parts, double sum, double lo, double hi)
{
    std::string line = parts.size() == 1 ? "The value read is " : "The values read are ";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const SumPart& p = parts[i];
        if (i > 0)
            line += i + 1 == parts.size() ? " and " : ", ";
        // A value alone is the sum the check failed; one of several is shown as read.
        char text[40];
        std::snprintf(text, sizeof text, "%g", p.value);
        line += (parts.size() == 1 ? value_text(p.value, lo, hi) : std::string(text)) + " (" + p.file + ", " + p.item;
        if (p.note)
            line += std::string(", ") + p.note;
        line += ")";
    }
    if (parts.size() > 1)
        line += "; their sum is " + value_text(sum, lo, hi);
    return line + ".";
}

std::string open_failure_reason(int err)
{
    if (err == ENOENT || err == 0)
        return "";
    return std::string(" (") + std::strerror(err) + ")";
}

const char* failure_message()
{
    static char text[300];
    try {
        // Rethrowing recovers the type of the exception in hand; with none in hand it would
        // terminate the program. std::bad_alloc must be caught before its base std::exception. The
        // static buffer outlives the return, but the next call may overwrite it.
        throw;
    } catch (const std::bad_alloc&) {
        return "\nError: the program ran out of memory.\n";
    } catch (const std::exception& e) {
        std::snprintf(text, sizeof text, "\nError: the run failed: %s.\n", e.what());
    } catch (...) {
        return "\nError: the run failed for a reason the program does not know.\n";
    }
    return text;
}

} // namespace common
