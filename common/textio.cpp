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
#include <type_traits>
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

// Where a cut at byte n of text falls: n, or where a UTF-8 character begins that
// byte n is a later byte of. A byte of a Western code page is a character of its own.
std::size_t character_start(const std::string& text, std::size_t n)
{
    if (n >= text.size() || (static_cast<unsigned char>(text[n]) & 0xC0) != 0x80)
        return n;
    for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
        const auto b = static_cast<unsigned char>(text[n - back]);
        if ((b & 0xC0) == 0x80)
            continue;
        const std::size_t len = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 1;
        return len > back ? n - back : n;
    }
    return n;
}

// The offending text for a message, cut short without splitting a character of
// several bytes, its control bytes shown.
std::string cut(const std::string& text)
{
    if (text.size() <= 24)
        return controls_shown(text);
    return controls_shown(text.substr(0, character_start(text, 24)) + "...");
}

// A warning held for the end of the file's section, shown on the console at once
// where the file's reader asks for it.
void hold_warning(InFile& in, const std::string& warning)
{
    in.held.push_back(warning);
    if (in.show_held)
        std::printf("%s\n", in.held.back().c_str());
}

bool past_unquoted_text(const InFile& in, const std::string& lead);
std::vector<std::string> words(const std::string& text);
bool runs_over_value(const std::string& text);
bool spreadsheet_cells(const std::string& text);
std::string spreadsheet_line(const std::string& text);

// description_ahead, with the text read and not taken as the description in passed:
// the text in front of it, and the text in double quotes too where that is none.
// A text read past an unquoted text, or one that runs on over a line break and a
// value (its quote stray or not closed), is no description of the part.
std::string description_ahead(InFile& f, std::string& passed)
{
    passed.clear();
    if (f.desc_of == f.done + 1)
        return f.desc;
    if (f.unit != "item" && f.unit != "option")
        return {};
    int c;
    while ((c = std::getc(f.fp)) != EOF && c != '"')
        if (passed.size() < 4096)
            passed += static_cast<char>(c);
    std::string text;
    while ((c = std::getc(f.fp)) != EOF && c != '"')
        text += static_cast<char>(c);
    if (c != '"')
        return {};
    if (past_unquoted_text(f, passed) || runs_over_value(text)) {
        passed += " " + text.substr(0, 4096);
        return {};
    }
    note_description(f, text);
    return f.desc;
}

} // namespace

std::string description_ahead(InFile& f)
{
    std::string lead;
    return description_ahead(f, lead);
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

// What the first bytes of a file say of its encoding.
enum class Start { Plain, Utf16, Nul };

// A file saved as UTF-16 begins with its byte-order mark, or, without one, holds a
// zero byte beside each character of plain text: in its first bytes the zeros
// stand on one side of each pair only, on at least half of them. A zero byte in
// the first two of any other file is a NUL in the text. A UTF-8 byte-order mark
// in front is no text: what follows it is looked at as the file's start. The
// file is read from its start again.
Start file_start(FILE* fp)
{
    unsigned char head[3 + 64];
    const unsigned char* b = head;
    std::size_t n = std::fread(head, 1, sizeof head, fp);
    std::rewind(fp);
    if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        b += 3;
        n -= 3;
    }
    n = std::min<std::size_t>(n, 64);
    if (n >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF)))
        return Start::Utf16;
    if (n < 2 || (b[0] != 0 && b[1] != 0))
        return Start::Plain;
    std::size_t zeros[2] = {0, 0}, bytes[2] = {0, 0};
    for (std::size_t i = 0; i < n; ++i) {
        ++bytes[i % 2];
        zeros[i % 2] += b[i] == 0;
    }
    for (int side = 0; side < 2; ++side)
        if (zeros[1 - side] == 0 && 2 * zeros[side] >= bytes[side])
            return Start::Utf16;
    return Start::Nul;
}

// A byte-order mark that an editor put at a UTF-8 file's start is no text: the
// file is read from behind it.
void skip_utf8_mark(FILE* fp)
{
    const int a = std::getc(fp), b = std::getc(fp), c = std::getc(fp);
    if (!(a == 0xEF && b == 0xBB && c == 0xBF))
        std::rewind(fp);
}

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
    } else if (const Start start = file_start(f.fp); start == Start::Utf16) {
        close_input(f);
        failure = "\nError: the file " + name +
                  " is saved as UTF-16 (Unicode text of two bytes to a character); the program reads plain text "
                  "only. Save it as plain text (ASCII or UTF-8) and restart the program.\n";
    } else if (start == Start::Nul) {
        close_input(f);
        failure = "\nError: the file " + name +
                  " holds a NUL byte (a byte of value 0) at its start, which no plain text holds: the file may be "
                  "damaged. Save it as plain text (ASCII or UTF-8) and restart the program.\n";
    } else {
        skip_utf8_mark(f.fp);
    }
    return f;
}

void close_input(InFile& f)
{
    if (f.fp)
        std::fclose(f.fp);
    f.fp = nullptr;
}

namespace {

// Splits bytes, fed in the order of a text, into its UTF-8 characters and the
// bytes that are no part of one (a character of a Western code page), and hands
// each to out(bytes, n, lone). A byte such as 0xA0 or 0x93 is the one-byte
// no-break space or typographic quote of the Western code page only where it is
// lone: within a UTF-8 character (of an a with a grave accent, a Greek delta, a
// full-width digit) it is none. Bytes are fed one by one, so that a file is
// looked at piece by piece.
class CharSplit {
public:
    template <class Out> void feed(unsigned char b, Out&& out)
    {
        if (need > 0) {
            if ((b & 0xC0) == 0x80) {
                seq[len++] = b;
                if (--need == 0)
                    emit(out, false);
                return;
            }
            // The character broke off: its bytes stand alone.
            for (int k = 0; k < len; ++k)
                out(seq + k, 1, true);
            need = len = 0;
        }
        seq[0] = b;
        len = 1;
        if (b >= 0xC2 && b <= 0xF4)
            need = b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        else
            emit(out, b >= 0x80);
    }
    // The end of the text: a character cut off by it may go on beyond it (the text
    // is a piece cut short), and is handed on whole, as no lone bytes.
    template <class Out> void finish(Out&& out)
    {
        if (len > 0)
            emit(out, false);
    }

private:
    template <class Out> void emit(Out& out, bool lone)
    {
        out(seq, len, lone);
        need = len = 0;
    }
    unsigned char seq[4] = {0, 0, 0, 0};
    int len = 0, need = 0;
};

// Calls out(bytes, n, lone) for each character of text, as CharSplit splits it.
template <class Out> void each_character(const std::string& text, Out&& out)
{
    CharSplit split;
    for (char c : text)
        split.feed(static_cast<unsigned char>(c), out);
    split.finish(out);
}

bool is(const unsigned char* b, int n, const char* utf8)
{
    return static_cast<std::size_t>(n) == std::strlen(utf8) && std::memcmp(b, utf8, n) == 0;
}

// A no-break space: as UTF-8, or as the one byte of the Western code pages.
bool nbsp(const unsigned char* b, int n, bool lone)
{
    return lone ? b[0] == 0xA0 : is(b, n, "\xC2\xA0");
}

// A typographic double quote, as a word processor puts it in place of a straight
// one: in UTF-8 (U+201C, U+201D, U+201E), or as the one byte of the Western code page.
bool typographic_quote(const unsigned char* b, int n, bool lone)
{
    if (lone)
        return b[0] == 0x93 || b[0] == 0x94;
    return is(b, n, "\xE2\x80\x9C") || is(b, n, "\xE2\x80\x9D") || is(b, n, "\xE2\x80\x9E");
}

bool holds_nbsp(const std::string& text)
{
    bool found = false;
    each_character(text, [&](const unsigned char* b, int n, bool lone) { found = found || nbsp(b, n, lone); });
    return found;
}

bool holds_typographic_quote(const std::string& text)
{
    bool found = false;
    each_character(text,
                   [&](const unsigned char* b, int n, bool lone) { found = found || typographic_quote(b, n, lone); });
    return found;
}

} // namespace

std::string nbsp_shown(const std::string& text)
{
    std::string s;
    each_character(text, [&](const unsigned char* b, int n, bool lone) {
        if (nbsp(b, n, lone))
            s += "<no-break space>";
        else
            s.append(reinterpret_cast<const char*>(b), n);
    });
    return s;
}

namespace {

const char* const typographic_line = "Typographic quotes (\xE2\x80\x9C \xE2\x80\x9D, as a word processor writes them) are "
                                     "no double quotes to the program: write each description and unit between "
                                     "straight double quotes (\"), as a plain text editor does.\n";

// What quotes the whole file holds: typographic ones, straight ones. The file's place moves.
void quotes_of_file(FILE* fp, bool& typographic, bool& straight)
{
    std::rewind(fp);
    typographic = straight = false;
    CharSplit split;
    auto look = [&](const unsigned char* b, int n, bool lone) {
        typographic = typographic || typographic_quote(b, n, lone);
        straight = straight || (n == 1 && b[0] == '"');
    };
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0)
        for (std::size_t i = 0; i < n; ++i)
            split.feed(static_cast<unsigned char>(buf[i]), look);
    split.finish(look);
}

// A comma or semicolon in a value: cells of a spreadsheet saved as text, or a decimal comma.
bool holds_cell_mark(const std::string& text)
{
    return text.find_first_of(",;") != std::string::npos;
}

// The line on a comment in front of an earlier item that does not end in */.
std::string open_comment_line(const InFile& f)
{
    return "The comment in front of " + f.unit + " " + std::to_string(f.first_open_comment) +
           " may not be closed: it does not end in */, and so runs on to the next / in the file. A comment runs from "
           "its first / up to its second /: write it as /* ... */, closed with */ and with no other / inside.\n";
}

// A text that holds the marks of a comment, left over where a comment ended early.
bool comment_text(const std::string& text)
{
    return !text.empty() && (text[0] == '*' || text[0] == '/' || text.find("*/") != std::string::npos ||
                             text.find("/*") != std::string::npos);
}

// Whether text may be what a comment that ended early or not at all left in front
// of the part being read: the comment in front of it does not end in */, or a word
// of text holds the marks of a comment.
bool comment_left(const InFile& f, const std::string& text)
{
    if (f.open_comment_before == f.done + 1)
        return true;
    for (const std::string& w : words(text))
        if (comment_text(w))
            return true;
    return false;
}

// The line on texts in double quotes one place off, with the line on typographic
// quotes where those texts hold some; empty when none are off.
std::string quote_lines(const InFile& f)
{
    if (f.quote_note.empty())
        return {};
    return f.quote_note + "\n" + (f.quote_typographic ? typographic_line : "");
}

// reading_notes, where around is the text that stands with the value found up to
// the next double quote: cells of a spreadsheet there are named as such.
std::string reading_notes(const InFile& f, const std::string& found, const std::string& around)
{
    std::string notes = quote_lines(f);
    if (f.open_comment_before == f.done + 1 || comment_text(found))
        notes += "A comment may be closed too early or not at all: a comment runs from its first / up to its "
                 "second /, so write it as /* ... */ with no other / inside.\n";
    else if (f.first_open_comment > 0)
        notes += open_comment_line(f);
    if (holds_nbsp(found))
        notes += "A no-break space (U+00A0, as a word processor writes it) is no blank to the program: put an "
                 "ordinary blank in its place.\n";
    if (holds_typographic_quote(found) && !f.quote_typographic)
        notes += typographic_line;
    const std::string cells = found + " " + around;
    if (!comment_left(f, cells) && !holds_typographic_quote(cells) && spreadsheet_cells(cells))
        notes += spreadsheet_line(cells);
    else if (holds_cell_mark(found))
        notes += "Values are parted by blanks and line breaks only, and a decimal point is written as a point: a "
                 "file saved from a spreadsheet has commas or semicolons between its cells. Save it as plain text "
                 "with blanks between the values.\n";
    return notes;
}

} // namespace

std::string reading_notes(const InFile& f, const std::string& found)
{
    return reading_notes(f, found, "");
}

std::string shift_hint(const InFile& f, int n)
{
    // A comment in front of the part that does not end in */ may have run on over
    // the parts after it.
    if (f.first_open_comment > 0 && n >= f.first_open_comment)
        return open_comment_line(f);
    if (n <= 1)
        return {};
    const std::string& u = f.unit;
    const std::string a = !u.empty() && std::strchr("aeiou", u[0]) ? "an " : "a ";
    return "If the value is right, " + a + u + " may be missing or written twice earlier in the file: every " + u +
           " after it is then read one place early or late.\n";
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
    if (f.first_open_comment > 0)
        hint = open_comment_line(f);
    if (!f.quote_note.empty())
        hint = quote_lines(f);
    // Typographic quotes are no quotes: a file of them alone holds no text in double
    // quotes at all, and one with some may lack the quotes an item needs.
    bool typographic = false, straight = false;
    if (f.fp)
        quotes_of_file(f.fp, typographic, straight);
    if (typographic && !(straight && f.quote_typographic))
        hint = (straight ? hint : "") + typographic_line;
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

// The next item starts afresh: one value at most, none read yet.
void item_done(InFile& in)
{
    in.most = 1;
    in.values_read = 0;
    in.values_text.clear();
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

// Reads one single value, which must convert whole and fit its type; returns
// its text as written.
template <class T> std::string scan_single(InFile& in, T& v)
{
    long start = 0;
    std::string t = next_token(in, start);
    switch (parse(t, v)) {
    case Parse::Ok:
        note_value(in, t);
        return t;
    case Parse::Range:
        fail_range_of<T>(in, t);
    case Parse::Syntax:
        refuse_syntax<T>(in, t);
        break;
    }
    if (start >= 0)
        std::fseek(in.fp, start, SEEK_SET);
    fail_value(in);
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
    if (t.empty())
        return false;
    switch (parse(t, v)) {
    case Parse::Ok:
        note_value(in, t);
        return true;
    case Parse::Range:
        fail_range_of<T>(in, t);
    case Parse::Syntax:
        refuse_syntax<T>(in, t);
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

// Whether a word is text: split at commas and semicolons, a piece of it is no
// decimal number.
bool text_word(const std::string& word)
{
    for (std::size_t i = 0; i <= word.size();) {
        const std::size_t j = std::min(word.find_first_of(",;", i), word.size());
        if (j > i && !real_syntax(word.substr(i, j - i)))
            return true;
        i = j + 1;
    }
    return false;
}

// Whether text holds a word that is text, and a comma or semicolon that joins two
// pieces of a word, as no prose has them: the cells of a spreadsheet, its texts
// saved without their double quotes.
bool spreadsheet_cells(const std::string& text)
{
    bool text_seen = false, joined = false;
    for (const std::string& w : words(text)) {
        text_seen = text_seen || text_word(w);
        const std::size_t mark = w.find_first_of(",;");
        joined = joined || (mark != std::string::npos && mark + 1 < w.size());
    }
    return text_seen && joined;
}

// The line on such cells, naming the mark that parts them.
std::string spreadsheet_line(const std::string& text)
{
    return std::string("The texts stand without their double quotes and the cells are parted by ") +
           (text.find(',') != std::string::npos ? "commas" : "semicolons") +
           ", as a spreadsheet saves them: write each description and unit between straight double quotes, and "
           "part the values by blanks and line breaks only, as a plain text editor does.\n";
}

// Whether a description read after lead is read past an unquoted text: a word that
// is text stands in lead, and after the line it stands on more than white space,
// as where a spreadsheet saved the texts without their double quotes; the
// description is then another item's. What a comment that may have ended early
// left in front of the item is passed over: the description after it is its own.
bool past_unquoted_text(const InFile& in, const std::string& lead)
{
    if (comment_left(in, lead))
        return false;
    const char* const space = " \t\r\n\f\v";
    std::size_t i = 0;
    while ((i = lead.find_first_not_of(space, i)) != std::string::npos) {
        const std::size_t j = std::min(lead.find_first_of(space, i), lead.size());
        if (text_word(lead.substr(i, j - i))) {
            const std::size_t nl = lead.find_first_of("\r\n", j);
            return nl != std::string::npos && lead.find_first_not_of(space, nl) != std::string::npos;
        }
        i = j;
    }
    return false;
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
        // The description after typographic quotes, or after text saved without its
        // double quotes, is the next item's.
        const bool own = c == '"' && in.quote_note.empty() && !holds_typographic_quote(lead) &&
                         !past_unquoted_text(in, lead) && !runs_over_value(desc);
        std::string at = ref(in.done + 1, in.unit.c_str(), own ? tidy(desc) : std::string(), "");
        stop_printf("\nError: in the file %s, %s: \"%s\" is not a number; between the values of an item "
                    "and its description only further numbers may stand.\n%s",
                    in.name.c_str(), at.c_str(), nbsp_shown(cut(t)).c_str(),
                    reading_notes(in, t, own ? lead : lead + " " + desc.substr(0, 4096)).c_str());
    }
    return lead;
}

// Text copied from a file into the results file, every line break written as
// the program's own, a line feed: a line feed with the CRs right in front of it
// (CR LF, and CR CR LF as a CR LF file saved once more leaves it) is one line
// break, and so is each CR that no line feed follows (a file of lone CRs).
void put_copied(const std::string& text, FILE* out)
{
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '\r') {
            std::fputc(text[i++], out);
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && text[j] == '\r')
            ++j;
        if (j == text.size() || text[j] != '\n')
            for (std::size_t k = i; k < j; ++k)
                std::fputc('\n', out);
        i = j;
    }
}

// The same for one character c just read from in; the CRs that follow it are
// read with it.
void put_copied(InFile& in, int c, FILE* out)
{
    if (c != '\r') {
        std::fputc(c, out);
        return;
    }
    int crs = 1, next;
    while ((next = std::getc(in.fp)) == '\r')
        ++crs;
    if (next != EOF)
        std::ungetc(next, in.fp);
    if (next != '\n')
        for (int k = 0; k < crs; ++k)
            std::fputc('\n', out);
}

// The numbers in front of an item's description that the item does not read.
// Within the most values the item can take under some option they pass unsaid
// (a value per cycle more than the herd has, the value of a breed group it
// lacks); beyond it they are named in a warning at the end of the file's section.
void check_unread_numbers(InFile& in, const std::string& lead)
{
    const std::vector<std::string> unread = words(lead);
    const int held = in.values_read + static_cast<int>(unread.size());
    if (!unread.empty() && held > in.most) {
        std::string rest;
        for (const std::string& w : unread)
            rest += (rest.empty() ? "" : " ") + w;
        std::string read = "no value is read, and ";
        if (in.values_read > 0)
            read = std::string(in.values_read == 1 ? "the value read is " : "the values read are ") +
                   shown(in.values_text, 80) + ", and ";
        const char* after = in.values_read == 0 ? "" : in.values_read == 1 ? " after it" : " after them";
        hold_warning(in, "Warning: in the file " + in.name + ", " + ref(in.done + 1, in.unit.c_str(), in.desc, "") +
                             " holds " + std::to_string(held) + " numbers where it takes " +
                             (in.most == 1 ? std::string("one") : "at most " + std::to_string(in.most)) + ": " +
                             read + shown(rest, 80) + after + (unread.size() == 1 ? " is" : " are") +
                             " not read. A blank inside a number makes two numbers of it.");
    }
    item_done(in);
}

// The number that stands first on a later line of a text in double quotes, where
// it has one: a text without its closing quote runs on over the next value.
std::string value_after_line_break(const std::string& text)
{
    const std::size_t nl = text.find_first_of("\r\n");
    if (nl == std::string::npos)
        return {};
    const std::vector<std::string> w = words(text.substr(nl));
    return !w.empty() && real_syntax(w[0]) ? w[0] : std::string();
}

// Whether a text in double quotes runs on over a line break and a value: a later
// line of it begins with a number, or with a cell that is one.
bool runs_over_value(const std::string& text)
{
    const std::size_t nl = text.find_first_of("\r\n");
    if (nl == std::string::npos)
        return false;
    const std::vector<std::string> w = words(text.substr(nl));
    return !w.empty() && real_syntax(w[0].substr(0, w[0].find_first_of(",;")));
}

// A description (of part in.done + 1) or a unit whose text runs on over a line
// break and the next value lacks its closing quote: every text in double quotes
// after it is one place off, and a later message on the file says so.
void note_text_over_value(InFile& in, const std::string& text, bool unit)
{
    const std::string value = value_after_line_break(text);
    if (!in.quote_note.empty() || value.empty())
        return;
    const std::string desc = unit ? in.desc : tidy(text.substr(0, text.find_first_of("\r\n")));
    in.quote_typographic = holds_typographic_quote(text) || (unit && holds_typographic_quote(in.desc));
    in.quote_note = std::string(unit ? "The unit" : "The description") + " of " +
                    ref(in.done + 1, in.unit.c_str(), desc, "") + " may lack its closing quote: the value after it, " +
                    shown(value, 40) + ", was then read inside the double quotes, and every text in double quotes " +
                    "after it one place off.";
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
    note_text_over_value(in, text, false);
    note_description(in, text);
    check_unread_numbers(in, before);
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

// Between a description and its unit stands only white space. Anything else
// there (in.done + 1 being the item read) is what an item without its unit
// leaves, the next item's value, or a description without its closing quote,
// the unit's text: every text in double quotes after it is one place off, and a
// later message on the file says so.
void note_text_before_unit(InFile& in, const std::string& before, const std::string& unit)
{
    // A comma or semicolon alone there stands between two cells of a spreadsheet.
    if (!in.quote_note.empty() || before.find_first_not_of(" \t\r\n\f\v,;") == std::string::npos)
        return;
    const std::string item = ref(in.done + 1, in.unit.c_str(), in.desc, "");
    const std::string text = shown(before, 40);
    std::string first = item;
    first[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(first[0])));
    in.quote_typographic =
        holds_typographic_quote(before) || holds_typographic_quote(unit) || holds_typographic_quote(in.desc);
    if (first_non_number(before).empty())
        in.quote_note = first + " may lack its unit: the value and the description of the item after it (" + text +
                        " \"" + shown(unit, 60) + "\") were then read as its unit, and every text in double " +
                        "quotes after them one place early.";
    else
        in.quote_note = "The description of " + item + " may lack its closing quote: the text after it, " + text +
                        ", was then read outside the double quotes, and every text in double quotes after it one " +
                        "place off.";
}

// The unit part of an item: "   (" in front of the unit's text.
void copy_unit(InFile& in, FILE* out)
{
    int count = 0, last = EOF;
    std::string before, text;
    while (count < 2) {
        int c = next_char(in);
        if (c == '"') {
            ++count;
            if (count == 1)
                std::fputs("   (", out);
            else if (last == '\\')
                fail_escaped_quote(in, "", true);
        } else {
            std::string& part = count == 0 ? before : text;
            if (part.size() < 4096)
                part += static_cast<char>(c);
            put_copied(in, c, out);
        }
        last = c;
    }
    note_text_before_unit(in, before, text);
    note_text_over_value(in, text, true);
}

} // namespace

void readcom(InFile& in)
{
    copy_to_second(in, nullptr, '/');
}

void readdes(InFile& in)
{
    item_done(in);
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

namespace {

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

std::string too_long_text()
{
    return "is too long: a value may have at most " + std::to_string(value_most) + " characters";
}

long line_of(InFile& f, long pos)
{
    std::rewind(f.fp);
    long line = 1, crs = 0;
    int c;
    for (long i = 0; i < pos && (c = std::getc(f.fp)) != EOF; ++i) {
        if (c == '\r') {
            ++crs;
            continue;
        }
        line += c == '\n' ? 1 : crs;
        crs = 0;
    }
    return line + crs;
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
    return "the text \"" + shown(text.substr(0, std::min<std::size_t>(text.find_first_of("\r\n"), 64)), 40) + "\"";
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

// A character inside a comment. The file may not end there: the message then
// names the comment and how one is written.
int comment_char(InFile& in)
{
    const int c = std::getc(in.fp);
    if (c == EOF)
        stop_printf("\nError: the file %s ends inside the comment in front of %s %d: the comment is not closed.\n"
                    "A comment runs from its first / up to its second /: write it as /* ... */, closed with */ and "
                    "with no other / inside.\n",
                    in.name.c_str(), in.unit.c_str(), in.done + 1);
    return c;
}

// Reads up to and including a comment's first '/' and returns what stands in
// front of it, from its first character that is not white space on, kept as far
// as what_stands looks. The file may end before the comment begins, as any file
// that ends early; one with text but no / at all lacks its leading comment.
std::string text_before_comment(InFile& in, bool leading)
{
    std::string before;
    int c;
    while ((c = std::getc(in.fp)) != '/') {
        if (c == EOF && leading && !before.empty())
            stop_printf("\nError: the file %s ends before %s 1 is complete.\nThe file has no comment at its start: a "
                        "parameter file begins with a comment, written as /* ... */, and its %ss come after it.\n",
                        in.name.c_str(), in.unit.c_str(), in.unit.c_str());
        if (c == EOF)
            fail_ended(in);
        if (before.size() < look_ahead && (!before.empty() || !std::isspace(c)))
            before += static_cast<char>(c);
    }
    return before;
}

// The rest of a comment, up to and including its second /. One that does not end
// in */ may have ended early, at a / of its text, or run on to a later /: a message
// on the item after it says so.
void rest_of_comment(InFile& in)
{
    int c, last = '/';
    while ((c = comment_char(in)) != '/')
        last = c;
    in.open_comment_before = last == '*' ? 0 : in.done + 1;
    if (in.first_open_comment == 0)
        in.first_open_comment = in.open_comment_before;
}

} // namespace

void read_leading_comment(InFile& in)
{
    const std::string before = text_before_comment(in, true);
    if (!before.empty())
        hold_warning(in, "Warning: in the file " + in.name + ", in front of its first comment stands " +
                             what_stands(before, in.unit) + ", which is not read.");
    rest_of_comment(in);
}

void read_further_comment(InFile& in)
{
    const std::string before = text_before_comment(in, false);
    if (!before.empty()) {
        const std::string place = in.done > 0 ? "between " + part_ref(in, in.done) + " and the comment after it"
                                              : "in front of its second comment";
        hold_warning(in, not_read_warning(in, place, what_stands(before, in.unit), " up to the comment"));
    }
    rest_of_comment(in);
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
