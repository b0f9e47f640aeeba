// The hints on usual mistakes that a message on a file adds: a text in double
// quotes one place off, a comment closed too early or not at all, a no-break space,
// typographic quotes, the cells of a spreadsheet, an item missing or written
// twice; and the text of a file as a message shows it.
#include "textio.h"
#include "textio_internal.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "stop.h"

namespace common {

using namespace textio_detail;

namespace {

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

// The line on texts in double quotes one place off, with the line on typographic
// quotes where those texts hold some; empty when none are off.
std::string quote_lines(const InFile& f)
{
    if (f.quote_note.empty())
        return {};
    return f.quote_note + "\n" + (f.quote_typographic ? typographic_line : "");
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

// Whether a line of text holds a tab between two cells, one of them text: a
// spreadsheet's row saved as tab-delimited text, its texts unquoted.
bool tab_cells(const std::string& text)
{
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t nl = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string line = text.substr(start, nl - start);
        const std::size_t tab = line.find('\t');
        const char* const blank = " \t\f\v";
        if (tab != std::string::npos && line.find_first_not_of(blank) < tab &&
            line.find_first_not_of(blank, tab) != std::string::npos) {
            bool text_seen = false;
            for (const std::string& w : words(line))
                text_seen = text_seen || text_word(w);
            if (text_seen)
                return true;
        }
        start = nl + 1;
    }
    return false;
}

// The mark that parts cells in text: the first comma or semicolon that joins a
// piece of text to another piece, as the mark after a value does; a comma in a
// text or between the digits of a number parts no cells. Else the first that
// joins two pieces, else a comma where one stands.
char cell_mark(const std::string& text)
{
    char joining = 0;
    for (const std::string& w : words(text)) {
        std::size_t from = 0;
        for (std::size_t i = w.find_first_of(",;"); i != std::string::npos; i = w.find_first_of(",;", i + 1)) {
            const std::size_t next = std::min(w.find_first_of(",;", i + 1), w.size());
            const std::string before = w.substr(from, i - from), after = w.substr(i + 1, next - i - 1);
            if (!before.empty() && !after.empty()) {
                if (!real_syntax(before) || !real_syntax(after))
                    return w[i];
                joining = joining ? joining : w[i];
            }
            from = i + 1;
        }
    }
    return joining ? joining : text.find(',') != std::string::npos ? ',' : ';';
}

// Whether a comma stands between two digits of a word: a decimal comma.
bool decimal_comma(const std::string& text)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = text.find(','); i != std::string::npos; i = text.find(',', i + 1))
        if (i > 0 && i + 1 < text.size() && digit(text[i - 1]) && digit(text[i + 1]))
            return true;
    return false;
}

// The line on such cells, naming the mark that parts them, and the decimal
// commas of numbers where the cells are parted otherwise.
std::string spreadsheet_line(const std::string& text)
{
    const bool tabs = tab_cells(text), commas = !tabs && cell_mark(text) == ',';
    const char* const mark = tabs ? "tabs" : commas ? "commas" : "semicolons";
    if (!commas && decimal_comma(text))
        return std::string("The texts stand without their double quotes, the cells are parted by ") + mark +
               " and the numbers are written with a decimal comma, as a spreadsheet saves them: write each "
               "description and unit between straight double quotes, part the values by blanks and line breaks "
               "only, as a plain text editor does, and write each decimal comma as a point.\n";
    return std::string("The texts stand without their double quotes and the cells are parted by ") + mark +
           ", as a spreadsheet saves them: write each description and unit between straight double quotes, and "
           "part the values by blanks and line breaks only, as a plain text editor does.\n";
}

// Whether the file holds a row of spreadsheet cells, its texts unquoted: a line of
// its text outside double quotes and comments (from a / to the next) whose cells,
// one of them text, are parted by commas, semicolons or tabs; the first such line
// in row. The file's place moves.
bool spreadsheet_rows(FILE* fp, std::string& row)
{
    std::rewind(fp);
    bool quoted = false, comment = false;
    std::string line;
    int c;
    do {
        c = std::getc(fp);
        if (c == EOF || c == '\n' || c == '\r') {
            if (spreadsheet_cells(line) || tab_cells(line)) {
                row = line;
                return true;
            }
            line.clear();
        } else if (c == '"' && !comment) {
            quoted = !quoted;
            line += ' ';
        } else if (c == '/' && !quoted) {
            comment = !comment;
            line += ' ';
        } else if (!quoted && !comment && line.size() < 4096) {
            line += static_cast<char>(c);
        }
    } while (c != EOF);
    return false;
}

} // namespace

namespace textio_detail {

// The offending text for a message, cut short without splitting a character of
// several bytes, its control bytes shown.
std::string cut(const std::string& text)
{
    if (text.size() <= 24)
        return controls_shown(text);
    return controls_shown(text.substr(0, character_start(text, 24)) + "...");
}

bool holds_typographic_quote(const std::string& text)
{
    bool found = false;
    each_character(text,
                   [&](const unsigned char* b, int n, bool lone) { found = found || typographic_quote(b, n, lone); });
    return found;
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
    // A further comment that the text around runs into is no part of the cells.
    const std::string cells = found + " " + around.substr(0, around.find("/*"));
    if (!comment_left(f, cells) && !holds_typographic_quote(cells) && (spreadsheet_cells(cells) || tab_cells(cells)))
        notes += spreadsheet_line(cells);
    else if (holds_cell_mark(found))
        notes += "Values are parted by blanks and line breaks only, and a decimal point is written as a point: a "
                 "file saved from a spreadsheet has commas or semicolons between its cells. Save it as plain text "
                 "with blanks between the values.\n";
    return notes;
}

// Whether a description read after lead is read past an unquoted text: a word that
// is text stands in lead, and after the line it stands on more than white space,
// as where a spreadsheet saved the texts without their double quotes; the
// description is then another item's; so it is after a row of a spreadsheet's
// cells, its texts unquoted. What a comment that may have ended early
// left in front of the item is passed over: the description after it is its own.
bool past_unquoted_text(const InFile& in, const std::string& lead)
{
    if (comment_left(in, lead))
        return false;
    // A row of cells, its texts unquoted: the next text in double quotes is another's.
    if (spreadsheet_cells(lead) || tab_cells(lead))
        return true;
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

} // namespace textio_detail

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
    // Rows of a spreadsheet, their texts unquoted, hold too few double quotes for
    // the items: the file ends before an item is complete.
    std::string cells;
    if (!typographic && f.fp && spreadsheet_rows(f.fp, cells))
        hint = spreadsheet_line(cells);
    stop_printf("\nError: the file %s ends before %s is complete.\n%s", f.name.c_str(),
                ref(f.done + 1, f.unit.c_str(), desc, "").c_str(), hint.c_str());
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

} // namespace common
