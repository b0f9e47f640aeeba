// The comments of a parameter file, and the text a run does not read: in front of
// a comment, and after the last item; each named in a warning held for the end of
// the file's section.
#include "textio.h"
#include "textio_internal.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "stop.h"

namespace common {

using namespace textio_detail;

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
    f.desc_typographic = holds_typographic_quote(text);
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

namespace textio_detail {

// A warning held for the end of the file's section, shown on the console at once
// where the file's reader asks for it.
void hold_warning(InFile& in, const std::string& warning)
{
    in.held.push_back(warning);
    if (in.show_held)
        std::printf("%s\n", in.held.back().c_str());
}

} // namespace textio_detail

void readcom(InFile& in)
{
    copy_to_second(in, nullptr, '/');
}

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

void report_warning(const std::string& warning, FILE* results)
{
    if (warning.empty())
        return;
    std::printf("%s\n", warning.c_str());
    if (results)
        write_warning(results, warning + "\n");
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

} // namespace common
