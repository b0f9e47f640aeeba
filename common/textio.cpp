#include "textio.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "interrupt.h"
#include "stop.h"

namespace common {

namespace {

// Descriptions of the items read in this run, by file and item number.
std::map<std::pair<std::string, int>, std::string>& descriptions()
{
    static std::map<std::pair<std::string, int>, std::string> m;
    return m;
}

// A description for a message: white space runs as single blanks, long ones cut short.
std::string tidy(const std::string& text)
{
    std::string s = one_line(text);
    if (s.size() > 100)
        s = s.substr(0, 97) + "...";
    return s;
}

void note_description(InFile& in, const std::string& text)
{
    in.desc = tidy(text);
    in.desc_of = in.done + 1;
    descriptions()[{in.name, in.desc_of}] = in.desc;
}

std::string ref(int n, const char* unit, const std::string& desc, const char* fallback)
{
    std::string s = std::string(unit) + " " + std::to_string(n);
    if (!desc.empty())
        s += " \"" + desc + "\"";
    else if (fallback && *fallback)
        s += std::string(" (") + fallback + ")";
    return s;
}

// Every control byte of s that is no white space (a DOS end mark, an escape)
// as '?', so that none reaches the console raw.
std::string controls_shown(std::string s)
{
    for (char& c : s)
        if (std::iscntrl(static_cast<unsigned char>(c)) && !std::isspace(static_cast<unsigned char>(c)))
            c = '?';
    return s;
}

// The offending text for a message, cut short, its control bytes shown.
std::string cut(const std::string& text)
{
    return controls_shown(text.size() > 24 ? text.substr(0, 24) + "..." : text);
}

} // namespace

std::string description_ahead(InFile& f)
{
    if (f.desc_of == f.done + 1)
        return f.desc;
    if (f.unit != "item" && f.unit != "option")
        return {};
    int c;
    while ((c = std::getc(f.fp)) != EOF && c != '"')
        ;
    std::string text;
    while ((c = std::getc(f.fp)) != EOF && c != '"')
        text += static_cast<char>(c);
    if (c != '"')
        return {};
    note_description(f, text);
    return f.desc;
}

std::string part_ref(const InFile& f, int n, const char* fallback)
{
    std::string desc = f.desc_of == n ? f.desc : description_of(f.name, n);
    return ref(n, f.unit.c_str(), desc, fallback);
}

std::string item_ref(const std::string& file, int item, const char* fallback, const char* unit)
{
    return ref(item, unit, description_of(file, item), fallback);
}

std::string description_of(const std::string& file, int item)
{
    auto it = descriptions().find({file, item});
    return it == descriptions().end() ? std::string() : it->second;
}

void forget_descriptions()
{
    descriptions().clear();
}

namespace {

// A missing file is named alone; any other cause is said with it.
std::string not_opened(const std::string& name, int err)
{
    return "\nError: the file " + name + " cannot be opened for reading" + open_failure_reason(err) + ".\n";
}

} // namespace

InFile open_input(const std::string& name, const std::string& unit)
{
    // Between two files the run can stop cleanly after an interrupt.
    stop_if_interrupted();
    std::string failure;
    InFile f = try_open_input(name, unit, failure);
    if (!f.fp)
        stop_printf("%s", failure.c_str());
    return f;
}

InFile try_open_input(const std::string& name, const std::string& unit, std::string& failure)
{
    InFile f;
    f.name = name;
    f.unit = unit;
    failure.clear();
    // Opened without waiting, so that a pipe with no writer cannot hold the run,
    // and taken only when it is an ordinary file.
    int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        failure = not_opened(name, errno);
        return f;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        failure = "\nError: the file " + name +
                  " is not an ordinary file (it is a device, a pipe or a directory); the program reads only ordinary "
                  "files.\n";
        return f;
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    f.fp = ::fdopen(fd, "r");
    if (!f.fp) {
        const int err = errno;
        ::close(fd);
        failure = not_opened(name, err);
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
    std::string desc = f.desc_of == f.done + 1 ? f.desc : std::string();
    // A part left out before this one makes every later part one place early, so
    // that the file seems to end early. The rows of a table number themselves, so
    // that a row left out stops the run where it is.
    std::string hint;
    if (f.done > 0 && f.unit != "row") {
        const std::string& u = f.unit;
        const std::string a = !u.empty() && std::strchr("aeiou", u[0]) ? "An " : "A ";
        hint = a + u + " may be missing earlier in the file: every " + u + " after it is then read one place early.\n";
    }
    stop_printf("\nError: the file %s ends before %s is complete.\n%s", f.name.c_str(),
                ref(f.done + 1, f.unit.c_str(), desc, "").c_str(), hint.c_str());
}

void fail_value(InFile& f, const char* first)
{
    // Collect the offending text, cut short, for the message.
    std::string text = first;
    int c = EOF;
    while (text.size() < 25 && (c = std::getc(f.fp)) != EOF && !std::isspace(c) && c != '"')
        text += static_cast<char>(c);
    if (c == '"')
        std::ungetc(c, f.fp);
    std::string at = ref(f.done + 1, f.unit.c_str(), description_ahead(f), "");
    if (text.empty())
        stop_printf("\nError: in the file %s, %s: a value is missing.\n", f.name.c_str(), at.c_str());
    stop_printf("\nError: in the file %s, %s: the value \"%s\" is not a valid number.\n", f.name.c_str(), at.c_str(),
                cut(text).c_str());
}

namespace {

int next_char(InFile& in)
{
    int c = std::getc(in.fp);
    if (c == EOF)
        fail_ended(in);
    return c;
}

// Decimal number syntax: an integer is a sign and digits; a real may add a
// decimal point and an exponent. Nothing else (no hexadecimal, no words such
// as "nan" or "inf").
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

enum class Parse { Ok, Syntax, Range };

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

Parse parse(const std::string& t, float& v)
{
    if (!real_syntax(t))
        return Parse::Syntax;
    float x = std::strtof(t.c_str(), nullptr);
    if (!std::isfinite(x))
        return Parse::Range;
    v = x;
    return Parse::Ok;
}

Parse parse(const std::string& t, double& v)
{
    if (!real_syntax(t))
        return Parse::Syntax;
    double x = std::strtod(t.c_str(), nullptr);
    if (!std::isfinite(x))
        return Parse::Range;
    v = x;
    return Parse::Ok;
}

const char* range_of(int) { return "an integer (-2147483648 to 2147483647)"; }
const char* range_of(float) { return "a single-precision number"; }
const char* range_of(double) { return "a double-precision number"; }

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
        if (t.size() < 4096)
            t += static_cast<char>(c);
    }
    if (c != EOF)
        std::ungetc(c, in.fp);
    return t;
}

template <class T> [[noreturn]] void fail_range_of(InFile& in, const std::string& text)
{
    std::string at = ref(in.done + 1, in.unit.c_str(), description_ahead(in), "");
    stop_printf("\nError: in the file %s, %s: the value \"%s\" is beyond the range of %s.\n", in.name.c_str(),
                at.c_str(), cut(text).c_str(), range_of(T{}));
}

// Reads one single value, which must convert whole and fit its type.
template <class T> void scan_single(InFile& in, T& v)
{
    long start = 0;
    std::string t = next_token(in, start);
    switch (parse(t, v)) {
    case Parse::Ok:
        return;
    case Parse::Range:
        fail_range_of<T>(in, t);
    case Parse::Syntax:
        break;
    }
    if (start >= 0)
        std::fseek(in.fp, start, SEEK_SET);
    fail_value(in);
}

template <class T> bool scan_vec(InFile& in, T& v)
{
    long start = 0;
    std::string t = next_token(in, start);
    if (t.empty())
        return false;
    switch (parse(t, v)) {
    case Parse::Ok:
        return true;
    case Parse::Range:
        fail_range_of<T>(in, t);
    case Parse::Syntax:
        break;
    }
    if (start >= 0)
        std::fseek(in.fp, start, SEEK_SET);
    return false;
}

// A text of an item that ends in a backslash: the double quote after it was meant
// to stand inside the text, which the grammar does not allow (nothing is escaped).
// Named here, at the item that holds it, not at the item the shift would reach.
[[noreturn]] void fail_escaped_quote(InFile& in, const std::string& text, bool unit)
{
    std::string desc = unit ? in.desc : tidy(text.substr(0, text.size() - 1));
    if (!unit && !desc.empty())
        desc += " ...";
    stop_printf("\nError: in the file %s, %s: its %s holds \\\", a double quote; a text in double quotes may "
                "hold no double quote, written with a backslash or not.\n",
                in.name.c_str(), ref(in.done + 1, in.unit.c_str(), desc, "").c_str(), unit ? "unit" : "description");
}

bool ends_in_backslash(const std::string& text)
{
    return !text.empty() && text.back() == '\\';
}

// The first word of text, its words parted by white space, that is not a decimal
// number; empty when every word is one.
std::string first_non_number(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j])))
            ++j;
        if (!real_syntax(text.substr(i, j - i)))
            return text.substr(i, j - i);
        i = j;
    }
    return {};
}

// The part in front of a description, up to and including its opening quote:
// white space and surplus values only. Returns the text in front of the quote.
std::string lead_in(InFile& in)
{
    std::string lead;
    int c;
    while ((c = next_char(in)) != '"')
        lead += static_cast<char>(c);
    std::string t = first_non_number(lead);
    if (!t.empty()) {
        std::string desc;
        while ((c = std::getc(in.fp)) != EOF && c != '"')
            desc += static_cast<char>(c);
        std::string at = ref(in.done + 1, in.unit.c_str(), c == '"' ? tidy(desc) : std::string(), "");
        stop_printf("\nError: in the file %s, %s: \"%s\" is not a number; between the values of an item "
                    "and its description only further numbers may stand.\n",
                    in.name.c_str(), at.c_str(), cut(t).c_str());
    }
    return lead;
}

// Text copied from a file into the results file: a line break written as CR LF
// is written as the program's own, a line feed alone.
void put_copied(const std::string& text, FILE* out)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            std::fputc(text[i], out);
}

// The same for one character c just read from in: the CR of a CR LF is dropped.
void put_copied(InFile& in, int c, FILE* out)
{
    if (c == '\r') {
        const int next = std::getc(in.fp);
        if (next != EOF)
            std::ungetc(next, in.fp);
        if (next == '\n')
            return;
    }
    std::fputc(c, out);
}

// A description: the text in front of it (checked, and written when lead is
// set), then its text up to and including the closing quote, written when out
// is given.
void description(InFile& in, FILE* out, bool lead)
{
    std::string before = lead_in(in);
    if (out && lead)
        put_copied(before, out);
    std::string text;
    int c;
    while ((c = next_char(in)) != '"')
        text += static_cast<char>(c);
    if (ends_in_backslash(text))
        fail_escaped_quote(in, text, false);
    if (out)
        put_copied(text, out);
    note_description(in, text);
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
            put_copied(in, c, out);
    }
}

// The unit part of an item: "   (" in front of the unit's text.
void copy_unit(InFile& in, FILE* out)
{
    int count = 0, last = EOF;
    while (count < 2) {
        int c = next_char(in);
        if (c == '"') {
            ++count;
            if (count == 1)
                std::fputs("   (", out);
            else if (last == '\\')
                fail_escaped_quote(in, "", true);
        } else {
            put_copied(in, c, out);
        }
        last = c;
    }
}

} // namespace

void readcom(InFile& in)
{
    copy_to_second(in, nullptr, '/');
}

void readdes(InFile& in)
{
    // The value part may be any text; the description is noted for messages.
    int count = 0, last = EOF;
    std::string text;
    while (count < 4) {
        int c = next_char(in);
        if (c == '"') {
            ++count;
            if (count == 2 && ends_in_backslash(text))
                fail_escaped_quote(in, text, false);
            if (count == 2)
                note_description(in, text);
            if (count == 4 && last == '\\')
                fail_escaped_quote(in, "", true);
        } else if (count == 1) {
            text += static_cast<char>(c);
        }
        last = c;
    }
    ++in.done;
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
    description(in, out, true);
    copy_unit(in, out);
    std::fprintf(out, "):%12.4f ", v);
    ++in.done;
    return v;
}

void wrides(InFile& in, FILE* out)
{
    std::fputc('\n', out);
    description(in, out, false);
    copy_unit(in, out);
    std::fputs("):", out);
    ++in.done;
}

int readdatum(InFile& in, FILE* out)
{
    static const int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int m = 0, d = 0;
    scan_single(in, m);
    scan_single(in, d);
    if (m < 1 || m > 12 || d < 1 || d > len[m - 1]) {
        std::string at = ref(in.done + 1, in.unit.c_str(), description_ahead(in), "");
        stop_printf("\nError: in the file %s, %s: \"%d %d\" is not a date; a date is a month from 1 to 12, then a "
                    "day of that month (February has 28 days).\n",
                    in.name.c_str(), at.c_str(), m, d);
    }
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

int convert_value(const std::string& text, float& v)
{
    return static_cast<int>(parse(text, v));
}

int convert_value(const std::string& text, double& v)
{
    return static_cast<int>(parse(text, v));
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

std::string shown(const std::string& raw, std::size_t max)
{
    const std::string s = one_line(controls_shown(raw));
    if (s.size() <= max)
        return s;
    std::size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        --n;
    return s.substr(0, n) + "...";
}

namespace {

// Skips white space; false when the file ends there.
bool skip_space(FILE* fp)
{
    int c;
    while ((c = std::getc(fp)) != EOF && std::isspace(c))
        ;
    if (c == EOF)
        return false;
    std::ungetc(c, fp);
    return true;
}

// Passes over one whole item that may stand unread, noting its description and
// counting it; false, with nothing counted, when the file ends inside it.
bool pass_unread_item(InFile& f)
{
    int count = 0, c;
    std::string text;
    while (count < 4 && (c = std::getc(f.fp)) != EOF) {
        if (c == '"')
            ++count;
        else if (count == 1 && text.size() < 4096)
            text += static_cast<char>(c);
    }
    if (count < 4)
        return false;
    f.desc = shown(text, 100);
    f.desc_of = ++f.done;
    return true;
}

// What a stretch of the file holds, for a warning: an item's values and its
// description make "the item \"description\""; anything else (a stray number, a
// word, a quote that is not closed) is quoted as written, its first line cut short.
// Only the first 4096 characters of each part are looked at, whatever the file holds.
std::string what_stands(const std::string& text, const std::string& unit)
{
    const std::size_t most = 4096;
    const std::size_t open = text.find('"');
    if (open < most && first_non_number(text.substr(0, open)).empty()) {
        const std::size_t close = text.find('"', open + 1);
        if (close != std::string::npos && close - open - 1 < most) {
            const std::string d = shown(text.substr(open + 1, close - open - 1), 100);
            if (!d.empty())
                return "the " + unit + " \"" + d + "\"";
        }
    }
    return "the text \"" + shown(text.substr(0, std::min<std::size_t>(text.find('\n'), 64)), 40) + "\"";
}

// The most of the file what_stands looks at: a lead and a description.
constexpr std::size_t look_ahead = 2 * 4096 + 2;

// What stands at the current place, read ahead as far as what_stands looks.
std::string what_follows(InFile& f)
{
    std::string text;
    int c;
    while (text.size() < look_ahead && (c = std::getc(f.fp)) != EOF)
        text += static_cast<char>(c);
    return what_stands(text, f.unit);
}

// The warning on text found at a place of f that the run does not read; before
// a comment between items, only the items up to the comment are read late.
std::string not_read_warning(const InFile& f, const std::string& place, const std::string& found,
                             const std::string& until = "")
{
    const std::string& u = f.unit;
    const std::string a = !u.empty() && std::strchr("aeiou", u[0]) ? "An " : "A ";
    return "Warning: in the file " + f.name + ", " + place + " stands " + found + ", which is not read. " + a + u +
           " may be written twice: every " + u + " after it" + until + " is then read one place late.";
}

} // namespace

std::string extra_text_warning(InFile& f)
{
    if (!f.fp)
        return {};
    for (int k = 0; k < f.may_follow; ++k) {
        if (!skip_space(f.fp))
            return {};
        const long at = std::ftell(f.fp);
        if (!pass_unread_item(f)) {
            if (at >= 0)
                std::fseek(f.fp, at, SEEK_SET);
            break;
        }
    }
    if (!skip_space(f.fp))
        return {};
    const std::string last = f.done > 0 ? " (" + part_ref(f, f.done) + ")" : "";
    return not_read_warning(f, "after its last " + f.unit + last, what_follows(f));
}

namespace {

// Reads up to and including a comment's first '/' and returns what stands in
// front of it, from its first character that is not white space on, kept as far
// as what_stands looks.
std::string text_before_comment(InFile& in)
{
    std::string before;
    int c;
    while ((c = next_char(in)) != '/')
        if (before.size() < look_ahead && (!before.empty() || !std::isspace(c)))
            before += static_cast<char>(c);
    return before;
}

// The warning held for the end of the section and shown on the console at once.
void hold_warning(InFile& in, const std::string& warning)
{
    in.held.push_back(warning);
    std::printf("%s\n", in.held.back().c_str());
}

} // namespace

void read_leading_comment(InFile& in)
{
    std::string before = text_before_comment(in);
    // A byte-order mark that an editor put at the file's start is no text.
    const std::string bom = "\xEF\xBB\xBF";
    if (before.compare(0, bom.size(), bom) == 0) {
        before.erase(0, bom.size());
        before.erase(0, before.find_first_not_of(" \t\r\n\f\v"));
    }
    if (!before.empty())
        hold_warning(in, "Warning: in the file " + in.name + ", in front of its first comment stands " +
                             what_stands(before, in.unit) + ", which is not read.");
    while (next_char(in) != '/')
        ;
}

void read_further_comment(InFile& in)
{
    const std::string before = text_before_comment(in);
    if (!before.empty()) {
        const std::string place = in.done > 0 ? "between " + part_ref(in, in.done) + " and the comment after it"
                                              : "in front of its second comment";
        hold_warning(in, not_read_warning(in, place, what_stands(before, in.unit), " up to the comment"));
    }
    while (next_char(in) != '/')
        ;
}

void write_warning(FILE* out, const std::string& warning)
{
    if (!warning.empty())
        std::fprintf(out, "\n\n%s", warning.c_str());
}

void warn_extra_text(InFile& f, FILE* out)
{
    for (const std::string& held : f.held)
        write_warning(out, held);
    const std::string warning = extra_text_warning(f);
    if (warning.empty())
        return;
    std::printf("%s\n", warning.c_str());
    write_warning(out, warning);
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

float maxi(float a, float b)
{
    return b > a ? b : a;
}

} // namespace common
