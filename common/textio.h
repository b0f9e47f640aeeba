// Reading and echo of the plain text input files (parameter files, the
// system-variable file, the label file), section headings and small numeric
// helpers shared by both programs. Its parts: the opening of files and their
// encodings (textio_open.cpp), the values and numbers (textio_numbers.cpp), the
// descriptions and units (textio_descriptions.cpp), the comments and the text
// left unread (textio_comments.cpp), and the hints on usual mistakes that the
// messages add (textio_hints.cpp).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "stop.h"

namespace common {

// An open input file with what a message about it needs: its name, what its
// parts are called ("item", "label text", "option") and how many are done.
struct InFile {
    FILE* fp = nullptr;
    std::string name;
    std::string unit = "item";
    int done = 0;      // parts consumed completely
    std::string desc;  // the description of part desc_of, as the file gives it
    int desc_of = 0;
    // Whether that description holds a typographic quote anywhere, also past where
    // desc is cut short for the messages.
    bool desc_typographic = false;
    // Items the options leave unread at the end of the file: they may stand
    // there or not, and are passed over when the file's end is looked at.
    int may_follow = 0;
    // Warnings about text in front of a further comment, for the end of the file's section.
    std::vector<std::string> held;
    // Whether such a warning is shown on the console as soon as it is found.
    bool show_held = true;
    // The item being read: the most values it can take under any option, and
    // the values read of it so far, as written, for a warning on numbers after them.
    int most = 1;
    // The item of this file whose number sets how many values the item being read
    // holds (0: none in this file), for the message on an item short of values.
    int count_item = 0;
    int values_read = 0;
    std::string values_text;
    // For the messages on a mistake found later in the file: the item in front of
    // which stands a comment that does not end in */, and a line on an item whose
    // texts in double quotes seem one place off (its unit or a closing quote missing),
    // and whether those texts hold typographic quotes, which may be the cause.
    int open_comment_before = 0;
    std::string quote_note;
    bool quote_typographic = false;
    // The item in front of which stands the first comment of the file that does not
    // end in */ (0: none), for a message on a mistake found anywhere after it.
    int first_open_comment = 0;
};

// Opens a regular file for reading; a file that cannot be opened, that is a
// device, a pipe or a directory, or that is saved as UTF-16 or begins with a NUL
// byte, prints a line naming it and stops. A UTF-8 byte-order mark at its start
// is passed over: it is no text.
InFile open_input(const std::string& name, const std::string& unit = "item");
// The same without the stop: a file that cannot be opened comes back without fp,
// and failure holds the message open_input would print; else failure is empty.
InFile try_open_input(const std::string& name, const std::string& unit, std::string& failure);
void close_input(InFile& f);

// Print the message line about f (file, the current part, the text) and stop.
[[noreturn]] void fail_ended(const InFile& f);
// The value that stands at the current place does not convert: the message
// names the file, the part (by its description) and the text, cut short.
[[noreturn]] void fail_value(InFile& f, const char* first = "");

// The lines that a message on a value of f that cannot be read adds after its own:
// what the text found may stem from (a text in double quotes one place off, a
// comment closed too early or not at all, a no-break space in it). Empty when
// nothing points to such a cause.
std::string reading_notes(const InFile& f, const std::string& found);
// The line that a message on a value of part n of f that fails its check adds: a
// value right in itself may be read into the wrong part, shifted by a part missing
// or written twice before it. Empty for the first part.
std::string shift_hint(const InFile& f, int n);

// "item 3 \"Share of cows lost\"": a part of f by its number and its description
// as the file gives it; where the description is not known, the fallback name
// in parentheses, or the number alone.
std::string part_ref(const InFile& f, int n, const char* fallback = "");
// The description of the part being read: as already read, or else read ahead
// of the current place and noted (for a message; the file is not read on).
std::string description_ahead(InFile& f);
// The same for an item of a file already read and closed: its description as
// recorded while the file was read in this run.
std::string item_ref(const std::string& file, int item, const char* fallback = "", const char* unit = "item");
// The description recorded for item n of the file, empty when none was read.
std::string description_of(const std::string& file, int item);
// Clears the recorded descriptions, at the start of a run.
void forget_descriptions();

// After the last part a run reads from f: anything but white space there (beyond
// the f.may_follow items that may stand unread) is not read, and the warning that
// says so names the file, its last part and what follows: the description of the
// next item, or else the text as written. Empty when only white space follows.
// It only looks ahead: it never stops the run, whatever the text.
std::string extra_text_warning(InFile& f);
// The same warning on the console, and in out as a paragraph of its own (the
// caller then ends the file's section as usual); the warnings held in f about
// text in front of its further comments come first, each a paragraph of out.
void warn_extra_text(InFile& f, FILE* out);
// Writes such a warning into out as a paragraph of its own; nothing when it is empty.
void write_warning(FILE* out, const std::string& warning);
// A warning of the model run (a negative share of cows, a herd that has not
// settled, a marginal value that could not be calculated): printed on the
// console and, when results is given, written into the results file at once,
// after what the file holds so far, so that a run that stops later keeps it;
// an empty one is nothing.
void report_warning(const std::string& warning, FILE* results);

// Text of a file for a message: control characters (a DOS end mark, an escape)
// as "?", white space runs as single blanks, cut to max bytes and "..." without
// splitting a character of several.
std::string shown(const std::string& raw, std::size_t max);

// The text with each no-break space (as UTF-8 or as the one byte of the Western
// code pages) written out as "<no-break space>", since it shows as a blank or not at all.
std::string nbsp_shown(const std::string& text);

// The most characters a value may have; a longer one is refused, not cut.
constexpr std::size_t value_most = 4096;
// Why such a value is refused, for a message: "is too long: ...".
std::string too_long_text();

// The line of f that the byte at offset pos stands on, counted from 1. Lines end
// as the echo ends them: a line feed with the CRs right in front of it is one
// line end, and so is each CR that no line feed follows. The file's place moves.
long line_of(InFile& f, long pos);

// Readers of a parameter file. A value must be written in decimal (an integer:
// sign and digits; a real: also a decimal point and an exponent), end at white
// space, a double quote or the end of the file, and fit its type: an integer
// within int, a real finite within single (or, for "%lf", double) precision.
// Between an item's values and its description only further numbers may stand;
// those beyond in.most, the most values the item can take under any option, are
// named in a warning held for the end of the file's section. A description or unit that ends in a backslash (a double quote written as \")
// is refused, naming the item that holds it.
void readcom(InFile& in);
// A parameter file's leading comment, consumed as readcom does. Anything but
// white space in front of it is not read: a warning says so, on the console and
// kept in in.held for the end of the file's section, as for a further comment.
// The run goes on. A file with text but no / at all lacks the comment: a stop.
void read_leading_comment(InFile& in);
// A further comment at a fixed place between items, consumed as readcom does.
// Anything but white space in front of it (an item left over because an earlier
// one was written twice, a stray number or word) is not read: the warning that
// says so, naming the item before it and the text found, goes on the console and
// is kept in in.held for the end of the file's section. The run goes on.
void read_further_comment(InFile& in);
void readdes(InFile& in);
// An integer item, the integer returned as written.
int readint_exact(FILE* out, InFile& in);
float readfloat(FILE* out, InFile& in);
// An item read as a real that must be a whole number: any decimal form of one
// (10, 10.0, 1e1) is taken and echoed as readfloat echoes it; a value with a
// fraction as written is refused.
float readfloat_whole(FILE* out, InFile& in);
// A date: month 1 to 12 and a day of that month, else a message and a stop.
int readdatum(InFile& in, FILE* out);
void wrides(InFile& in, FILE* out);

// One value of a vector or pair item, read by the caller before wrides.
// An early end of the file stops the run, and so does a number beyond the
// range of its type; text that is not a number (a description's opening
// quote included) returns false and is left in the file.
bool scan_value(InFile& in, float& v);
bool scan_value(InFile& in, double& v);
bool scan_value(InFile& in, int& v);

// The text of one value converted whole, as the readers above convert it:
// 0 when it converts, 1 when it is not a decimal number, 2 when it is beyond
// the range of its type.
int convert_value(const std::string& text, int& v);
int convert_value(const std::string& text, float& v);
int convert_value(const std::string& text, double& v);

// The system-variable file.
int readsyva(InFile& in);
// The echo pass over the n option entries, ending with the program's own ending.
void sysvar(InFile& in, FILE* out, int n, const char* ending);

// Label texts.
void outputrw(InFile& lab, FILE* out);
void outputr(InFile& lab);

// Section heading of a parameter file's echo.
void inp07(FILE* out, int nn, int N);

// The larger of a and b: b only when it compares larger, so a on a tie (-0 before +0).
float maxi(float a, float b);

} // namespace common
