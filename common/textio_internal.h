// What the parts of the reader share among themselves (textio_*.cpp), not meant
// for the rest of the programs, whose interface is textio.h.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "textio.h"

namespace common::textio_detail {

// --- descriptions and units (textio_descriptions.cpp)

// "item 3 \"description\"": a part by its number and description, else the
// fallback name in parentheses, or the number alone.
std::string ref(int n, const char* unit, const std::string& desc, const char* fallback);
// description_ahead, with the text read and not taken as the description in passed.
std::string description_ahead(InFile& f, std::string& passed);
// An item's description, the text in front of it checked (and written when lead
// is set), the description written when out is given.
void description(InFile& in, FILE* out, bool lead);
// Reads up to and including the second mark, writing every other character when out is given.
void copy_to_second(InFile& in, FILE* out, int mark);
// The unit part of an item, written as "   (" and the unit's text.
void copy_unit(InFile& in, FILE* out);

// --- tokens and numbers (textio_numbers.cpp)

// The next character of the part being read; the file may not end there.
int next_char(InFile& in);
// Whether t is a real in decimal: sign, digits, a decimal point, an exponent.
bool real_syntax(const std::string& t);
// The next part starts afresh: one value at most, none read yet.
void item_done(InFile& in);
// The words of a text parted by white space.
std::vector<std::string> words(const std::string& text);
// The first word of text that is not a decimal number; empty when every word is one.
std::string first_non_number(const std::string& text);

// --- the hints on usual mistakes (textio_hints.cpp)

// The offending text for a message, cut short, its control bytes shown.
std::string cut(const std::string& text);
bool holds_typographic_quote(const std::string& text);
// A text that holds the marks of a comment, left over where a comment ended early.
bool comment_text(const std::string& text);
// Whether text may be what a comment that ended early or not at all left in front of the part.
bool comment_left(const InFile& f, const std::string& text);
// reading_notes, with the text around the value found that a spreadsheet's cells may show in.
std::string reading_notes(const InFile& f, const std::string& found, const std::string& around);
// Whether a description read after lead is read past an unquoted text, and so another item's.
bool past_unquoted_text(const InFile& in, const std::string& lead);

// --- comments and text left unread (textio_comments.cpp)

// A warning held for the end of the file's section, shown on the console at once
// where the file's reader asks for it.
void hold_warning(InFile& in, const std::string& warning);

} // namespace common::textio_detail
