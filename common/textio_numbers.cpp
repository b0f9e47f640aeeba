// The values of the input files: the text of one value, its decimal syntax and
// range by type, the messages on a value that cannot be taken, and the readers
// of an item whose value is a single number, a date or an option.
#include "textio.h"
#include "textio_internal.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "days.h"
#include "stop.h"

namespace common {

using namespace textio_detail;

namespace {

// Decimal number syntax: an integer is a sign and digits; a real may add a
// decimal point and an exponent (real_syntax). Nothing else (no hexadecimal, no
// words such as "nan" or "inf").
bool integer_syntax(const std::string& t)
{
    std::size_t i = (t.size() > 0 && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    if (i == t.size())
        return false;
    for (; i < t.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(t[i])))
            return false;
    return true;
}

enum class Parse { Ok, Syntax, Range, Tiny };

Parse parse(const std::string& t, int& v)
{
    if (!integer_syntax(t))
        return Parse::Syntax;
    errno = 0;
    long long x = std::strtoll(t.c_str(), nullptr, 10);
    if (errno == ERANGE || x < INT_MIN || x > INT_MAX)
        return Parse::Range;
    v = static_cast<int>(x);
    return Parse::Ok;
}

// Whether a number written in decimal has a digit other than 0 before its exponent.
bool nonzero_as_written(const std::string& t)
{
    for (char c : t) {
        if (c == 'e' || c == 'E')
            break;
        if (c >= '1' && c <= '9')
            return true;
    }
    return false;
}

// A real, converted in the precision of v, in which it must be finite. A value
// other than 0 that lies below the smallest normal number of that precision in
// magnitude (a subnormal one, or one that rounds to 0) is Tiny: no quantity of a
// herd is meant so, and the model would divide by it or lose it.
template <class T> Parse parse_real(const std::string& t, T& v)
{
    if (!real_syntax(t))
        return Parse::Syntax;
    T x;
    if constexpr (std::is_same_v<T, float>)
        x = std::strtof(t.c_str(), nullptr);
    else
        x = std::strtod(t.c_str(), nullptr);
    if (!std::isfinite(x))
        return Parse::Range;
    v = x;
    if (std::fabs(x) < std::numeric_limits<T>::min() && nonzero_as_written(t))
        return Parse::Tiny;
    return Parse::Ok;
}

Parse parse(const std::string& t, float& v) { return parse_real(t, v); }
Parse parse(const std::string& t, double& v) { return parse_real(t, v); }

const char* range_of(int) { return "an integer (-2147483648 to 2147483647)"; }
const char* range_of(float) { return "a single-precision number"; }
const char* range_of(double) { return "a double-precision number"; }

// A value longer than any number needs is refused whole, not read in part.
[[noreturn]] void fail_too_long(InFile& in, const std::string& start)
{
    std::string at = ref(in.done + 1, in.unit.c_str(), description_ahead(in), "");
    stop_printf("\nError: in the file %s, %s: the value \"%s\" %s.\n%s", in.name.c_str(), at.c_str(),
                nbsp_shown(cut(start)).c_str(), too_long_text().c_str(), reading_notes(in, start).c_str());
}

// Skips white space (the file may not end there) and takes the text of one
// value: the characters up to white space, a double quote or the end of the
// file. Empty when a double quote stands next; the quote stays in the file.
std::string next_token(InFile& in, long& start)
{
    int c;
    while ((c = next_char(in)) != '"' && std::isspace(c))
        ;
    std::ungetc(c, in.fp);
    start = std::ftell(in.fp);
    std::string t;
    while ((c = std::getc(in.fp)) != EOF && c != '"' && !std::isspace(c)) {
        if (t.size() == value_most)
            fail_too_long(in, t);
        t += static_cast<char>(c);
    }
    if (c != EOF)
        std::ungetc(c, in.fp);
    return t;
}

// A value of the item being read, kept as written for a warning on the numbers after it.
void note_value(InFile& in, const std::string& text)
{
    ++in.values_read;
    if (in.values_text.size() < 256)
        in.values_text += (in.values_text.empty() ? "" : " ") + text;
}

// The smallest normal number of T in six digits, rounded up where the digits as
// written would lie below it (1.1755e-38, not 1.17549e-38): a value the reader takes.
template <class T> std::string least_taken()
{
    char text[32];
    std::snprintf(text, sizeof text, "%.5e", static_cast<double>(std::numeric_limits<T>::min()));
    std::string mantissa(text, std::strchr(text, 'e')), exponent(std::strchr(text, 'e'));
    T v;
    if (parse(text, v) != Parse::Ok) {
        std::snprintf(text, sizeof text, "%.5f", std::strtod(mantissa.c_str(), nullptr) + 1e-5);
        mantissa = text;
    }
    // The digits as %g writes them: no trailing zeros, no point without digits after it.
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.')
        mantissa.pop_back();
    return mantissa + exponent;
}

// A value other than 0 too small in magnitude for its type (Parse::Tiny).
template <class T> [[noreturn]] void fail_tiny(InFile& in, const std::string& text)
{
    std::string at = ref(in.done + 1, in.unit.c_str(), description_ahead(in), "");
    const std::string least = least_taken<T>();
    stop_printf("\nError: in the file %s, %s: the value \"%s\" is too small in magnitude for %s: a value other "
                "than 0 must be at least %s in magnitude; write 0 where none is meant.\n%s",
                in.name.c_str(), at.c_str(), cut(text).c_str(), range_of(T{}), least.c_str(),
                reading_notes(in, text).c_str());
}

template <class T> [[noreturn]] void fail_range_of(InFile& in, const std::string& text)
{
    std::string at = ref(in.done + 1, in.unit.c_str(), description_ahead(in), "");
    stop_printf("\nError: in the file %s, %s: the value \"%s\" is beyond the range of %s.\n%s", in.name.c_str(),
                at.c_str(), cut(text).c_str(), range_of(T{}), reading_notes(in, text).c_str());
}

// A real written where a whole number is needed (4.0 for 4): named as such,
// with the number to write where the value is whole. The rows of a table number
// themselves, so that only an item may stand one place off.
[[noreturn]] void fail_not_whole(InFile& in, const std::string& text)
{
    std::string at = ref(in.done + 1, in.unit.c_str(), description_ahead(in), "");
    const double x = std::strtod(text.c_str(), nullptr);
    std::string mend;
    if (x == std::trunc(x) && std::fabs(x) <= INT_MAX)
        mend = " (write " + std::to_string(static_cast<long long>(x)) + ")";
    stop_printf("\nError: in the file %s, %s: the value \"%s\" is not a whole number as written; a whole number "
                "is needed here, written without a decimal point or an exponent%s.\n%s",
                in.name.c_str(), at.c_str(), cut(text).c_str(), mend.c_str(),
                in.unit == "row" ? "" : shift_hint(in, in.done + 1).c_str());
}

// A text that does not convert to T: for an integer, a real is named as such.
template <class T> void refuse_syntax(InFile& in, const std::string& text)
{
    if constexpr (std::is_same_v<T, int>)
        if (real_syntax(text))
            fail_not_whole(in, text);
}

// Takes t, the text of one value that began at start, into v: true when it
// converts whole and fits its type. A value beyond its type stops the run, and so
// does an integer written as a real; any other text that is no number is left in
// the file, false.
template <class T> bool take_value(InFile& in, const std::string& t, long start, T& v)
{
    switch (parse(t, v)) {
    case Parse::Ok:
        note_value(in, t);
        return true;
    case Parse::Range:
        fail_range_of<T>(in, t);
    case Parse::Tiny:
        if constexpr (std::is_same_v<T, int>)
            break;
        else
            fail_tiny<T>(in, t);
    case Parse::Syntax:
        refuse_syntax<T>(in, t);
        break;
    }
    if (start >= 0)
        std::fseek(in.fp, start, SEEK_SET);
    return false;
}

// Reads one single value, which must convert whole and fit its type; returns
// its text as written.
template <class T> std::string scan_single(InFile& in, T& v)
{
    long start = 0;
    std::string t = next_token(in, start);
    if (!take_value(in, t, start, v))
        fail_value(in);
    return t;
}

// Whether a number written in decimal (real_syntax) is a whole number as written,
// every digit it has after the decimal point, the exponent applied, 0.
bool whole_as_written(const std::string& t)
{
    std::string digits;
    long exp = 0;
    std::size_t i = t.find_first_not_of("+-");
    for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i)
        digits += t[i];
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i, --exp)
            digits += t[i];
    if (i < t.size()) {
        // The exponent, held within a range far beyond any digits written.
        const long e = std::strtol(t.c_str() + i + 1, nullptr, 10);
        exp += std::clamp(e, -1000000L, 1000000L);
    }
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exp;
    }
    return digits.find_first_not_of('0') == std::string::npos || exp >= 0;
}

template <class T> bool scan_vec(InFile& in, T& v)
{
    long start = 0;
    std::string t = next_token(in, start);
    return !t.empty() && take_value(in, t, start, v);
}

// The rest of a real item whose value v is read: its description and unit, then the value.
float echo_real(InFile& in, FILE* out, float v)
{
    description(in, out, true);
    copy_unit(in, out);
    std::fprintf(out, "):%12.4f ", v);
    ++in.done;
    return v;
}

} // namespace

namespace textio_detail {

// The next character of the part being read; the file may not end there.
int next_char(InFile& in)
{
    int c = std::getc(in.fp);
    if (c == EOF)
        fail_ended(in);
    return c;
}

// A real in decimal: a sign, digits with a decimal point, an exponent (integer_syntax).
bool real_syntax(const std::string& t)
{
    std::size_t i = 0, n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(t[i])))
        ++i, ++digits;
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(t[i])))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t exp = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(t[i])))
            ++i, ++exp;
        if (exp == 0)
            return false;
    }
    return i == n;
}

// The next item starts afresh: one value at most, none read yet.
void item_done(InFile& in)
{
    in.most = 1;
    in.values_read = 0;
    in.values_text.clear();
}

// The words of a text parted by white space.
std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> w;
    std::size_t i = 0;
    while ((i = text.find_first_not_of(" \t\r\n\f\v", i)) != std::string::npos) {
        const std::size_t j = std::min(text.find_first_of(" \t\r\n\f\v", i), text.size());
        w.push_back(text.substr(i, j - i));
        i = j;
    }
    return w;
}

// The first word of text that is not a decimal number; empty when every word is one.
std::string first_non_number(const std::string& text)
{
    for (const std::string& w : words(text))
        if (!real_syntax(w))
            return w;
    return {};
}

} // namespace textio_detail

void fail_value(InFile& f, const char* first)
{
    // Collect the offending text, cut short, for the message.
    std::string text = first;
    int c = EOF;
    while (text.size() < 25 && (c = std::getc(f.fp)) != EOF && !std::isspace(c) && c != '"')
        text += static_cast<char>(c);
    if (c == '"')
        std::ungetc(c, f.fp);
    // Text left over from a comment stands before the item, or the texts in
    // double quotes are one place off: the description ahead is not its own.
    std::string desc = f.desc_of == f.done + 1 ? f.desc : std::string(), lead;
    if (!comment_text(text) && f.quote_note.empty() && !holds_typographic_quote(text))
        desc = description_ahead(f, lead);
    std::string at = ref(f.done + 1, f.unit.c_str(), desc, "");
    const std::string notes = reading_notes(f, text, lead);
    if (text.empty())
        stop_printf("\nError: in the file %s, %s: a value is missing.\n%s", f.name.c_str(), at.c_str(), notes.c_str());
    stop_printf("\nError: in the file %s, %s: the value \"%s\" is not a valid number.\n%s", f.name.c_str(), at.c_str(),
                nbsp_shown(cut(text)).c_str(), notes.c_str());
}

int readint_exact(FILE* out, InFile& in)
{
    int v = 0;
    scan_single(in, v);
    description(in, out, true);
    copy_unit(in, out);
    std::fprintf(out, "):  %d ", v);
    ++in.done;
    return v;
}

float readfloat(FILE* out, InFile& in)
{
    float v = 0.0f;
    scan_single(in, v);
    return echo_real(in, out, v);
}

float readfloat_whole(FILE* out, InFile& in)
{
    float v = 0.0f;
    const std::string t = scan_single(in, v);
    if (!whole_as_written(t)) {
        std::string at = ref(in.done + 1, in.unit.c_str(), description_ahead(in), "");
        stop_printf("\nError: in the file %s, %s: the value \"%s\" is not a whole number; a whole number is needed "
                    "here.\n%s",
                    in.name.c_str(), at.c_str(), cut(t).c_str(), shift_hint(in, in.done + 1).c_str());
    }
    return echo_real(in, out, v);
}

int readdatum(InFile& in, FILE* out)
{
    static const int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int m = 0, d = 0;
    scan_single(in, m);
    scan_single(in, d);
    if (m < 1 || m > 12 || d < 1 || d > len[m - 1]) {
        std::string at = ref(in.done + 1, in.unit.c_str(), description_ahead(in), "");
        const std::string hint = shift_hint(in, in.done + 1);
        stop_printf("\nError: in the file %s, %s: \"%d %d\" is not a date; a date is a month from 1 to 12, then a "
                    "day of that month (February has 28 days).\n%s",
                    in.name.c_str(), at.c_str(), m, d, hint.c_str());
    }
    in.most = 2; // a month and a day
    wrides(in, out);
    int n = dsjf(m, d);
    std::fprintf(out, " %d  %d\n", m, d);
    std::fprintf(out, "   (days from January 1st):  %d", n);
    return n;
}

int convert_value(const std::string& text, int& v)
{
    return static_cast<int>(parse(text, v));
}

// The transfer files hold what KALDU wrote: a value too small to be normal is
// taken as converted there.
int convert_value(const std::string& text, float& v)
{
    const Parse p = parse(text, v);
    return static_cast<int>(p == Parse::Tiny ? Parse::Ok : p);
}

int convert_value(const std::string& text, double& v)
{
    const Parse p = parse(text, v);
    return static_cast<int>(p == Parse::Tiny ? Parse::Ok : p);
}

bool scan_value(InFile& in, float& v)
{
    return scan_vec(in, v);
}

bool scan_value(InFile& in, double& v)
{
    return scan_vec(in, v);
}

bool scan_value(InFile& in, int& v)
{
    return scan_vec(in, v);
}

int readsyva(InFile& in)
{
    int v = 0;
    scan_single(in, v);
    description(in, nullptr, false);
    ++in.done;
    return v;
}

void sysvar(InFile& in, FILE* out, int n, const char* ending)
{
    for (int i = 0; i < n; ++i) {
        int v = 0;
        scan_single(in, v);
        description(in, out, true);
        std::fprintf(out, ":  %d", v);
        ++in.done;
    }
    std::fputs(ending, out);
}

std::string too_long_text()
{
    return "is too long: a value may have at most " + std::to_string(value_most) + " characters";
}

float maxi(float a, float b)
{
    return b > a ? b : a;
}

} // namespace common
