// The texts of an item in double quotes, its description and unit: read, copied
// into the results file, recorded for the messages of the run, and checked for a
// quote that sets every later text one place off; the label texts and the section
// heading of a parameter file's echo.
#include "textio.h"
#include "textio_internal.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "stop.h"

namespace common {

using namespace textio_detail;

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
    in.desc_typographic = holds_typographic_quote(text);
    descriptions()[{in.name, in.desc_of}] = in.desc;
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

// A description (of part in.done + 1) or a unit whose text runs on over a line
// break and the next value lacks its closing quote: every text in double quotes
// after it is one place off, and a later message on the file says so.
void note_text_over_value(InFile& in, const std::string& text, bool unit)
{
    const std::string value = value_after_line_break(text);
    if (!in.quote_note.empty() || value.empty())
        return;
    const std::string desc = unit ? in.desc : tidy(text.substr(0, text.find_first_of("\r\n")));
    in.quote_typographic = holds_typographic_quote(text) || (unit && in.desc_typographic);
    in.quote_note = std::string(unit ? "The unit" : "The description") + " of " +
                    ref(in.done + 1, in.unit.c_str(), desc, "") + " may lack its closing quote: the value after it, " +
                    shown(value, 40) + ", was then read inside the double quotes, and every text in double quotes " +
                    "after it one place off.";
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
        holds_typographic_quote(before) || holds_typographic_quote(unit) || in.desc_typographic;
    if (first_non_number(before).empty())
        in.quote_note = first + " may lack its unit: the value and the description of the item after it (" + text +
                        " \"" + shown(unit, 60) + "\") were then read as its unit, and every text in double " +
                        "quotes after them one place early.";
    else
        in.quote_note = "The description of " + item + " may lack its closing quote: the text after it, " + text +
                        ", was then read outside the double quotes, and every text in double quotes after it one " +
                        "place off.";
}

} // namespace

namespace textio_detail {

std::string ref(int n, const char* unit, const std::string& desc, const char* fallback)
{
    std::string s = std::string(unit) + " " + std::to_string(n);
    if (!desc.empty())
        s += " \"" + desc + "\"";
    else if (fallback && *fallback)
        s += std::string(" (") + fallback + ")";
    return s;
}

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

} // namespace textio_detail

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

void wrides(InFile& in, FILE* out)
{
    std::fputc('\n', out);
    description(in, out, false);
    copy_unit(in, out);
    std::fputs("):", out);
    ++in.done;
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

void inp07(FILE* out, int nn, int N)
{
    std::fprintf(out, N <= 9 ? "2.%1d Data from file " : "2.%2d Data from file ", N);
    std::fprintf(out, nn <= 9 ? "INPUT0%d.TXT\n" : "INPUT%d.TXT\n", nn);
    int dashes = N <= 9 ? 30 : 31;
    for (int i = 0; i < dashes; ++i)
        std::fputc('-', out);
    std::fputc('\n', out);
}

} // namespace common
