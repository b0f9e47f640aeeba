// Reading of a parameter file from a table of its items: one row per item
// with its reader, the condition under which it is read, where the value
// goes and, for a vector, how many values and their echo format.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "run.h"

namespace kaldu {

using Gate = std::function<bool(const Record&)>;

enum class Kind {
    Real,    // readfloat
    Integer, // readint, the value truncated into an integer
    Date,    // readdatum, the day of the year
    Vector,  // values read one by one, then wrides, then the values echoed
    Comment, // a further comment between items (readcom)
    Matrix,    // rows of values read one by one, then wrides, a line break and one line per row
    Truncated, // readfloat, the value truncated into an integer
};

struct Item {
    Kind kind = Kind::Real;
    const char* name = "";                    // the quantity, for messages
    Gate when;                                // empty: always read
    std::function<float&(Record&)> real;      // Real; Date stored into a real (startbt)
    std::function<int&(Record&)> whole;       // Integer; Date
    std::function<int(const Record&)> count;  // Vector: number of values
    std::function<float&(Record&, int)> elem; // Vector: the k-th value, k from 0
    std::function<double&(Record&, int)> delem; // Vector of doubles ("%lf")
    const char* fmt = "%7.3f";                // Vector: echo format of one value
    // Integer, Truncated: allowed range, checked right after the value is read.
    std::function<int(const Record&)> lo, hi;
    const char* sep = "";  // Vector: written between two values
    Gate keep;             // Vector: when it fails, the values are read and dropped, the echo shows the elements
    std::function<int(const Record&)> rows;       // Matrix: number of rows (count: values per row)
    std::function<float&(Record&, int, int)> cell; // Matrix: the value in row i, column j, from 0
    bool blank_rows = false; // Matrix: a skipped matrix still echoes one line break per row
};

// Row builders.
Item real(const char* name, std::function<float&(Record&)> ref, Gate when = {});
Item integer(const char* name, std::function<int&(Record&)> ref, Gate when = {});
Item integer_in(const char* name, std::function<int&(Record&)> ref, std::function<int(const Record&)> lo,
                std::function<int(const Record&)> hi, Gate when = {});
Item date(const char* name, std::function<int&(Record&)> ref, Gate when = {});
Item date_real(const char* name, std::function<float&(Record&)> ref, Gate when = {});
Item vec(const char* name, std::function<int(const Record&)> count, std::function<float&(Record&, int)> elem,
         const char* fmt = "%7.3f", Gate when = {});
Item vec_double(const char* name, std::function<int(const Record&)> count,
                std::function<double&(Record&, int)> elem, const char* fmt, Gate when = {});
Item comment();
Item matrix(const char* name, std::function<int(const Record&)> rows, std::function<int(const Record&)> cols,
            std::function<float&(Record&, int, int)> cell, const char* fmt, Gate when = {}, bool blank_rows = false);
// A whole number given as a real: read with readfloat, stored truncated. Without a range, a value
// that no integer holds is refused.
Item truncated(const char* name, std::function<int&(Record&)> ref, std::function<int(const Record&)> lo = {},
               std::function<int(const Record&)> hi = {}, Gate when = {});

// A parameter file being read: the section heading, the progress line,
// the file opened and its leading comment skipped.
common::InFile open_section(Run& run, int nn);
// Closes the file and ends the section with "\n\n".
void close_section(Run& run, common::InFile& f);

// Reads the items of a table in order; an item whose condition fails is
// skipped whole.
void read_items(Run& run, common::InFile& f, const std::vector<Item>& items);
// Reads one item of a table.
void read_item(Run& run, common::InFile& f, const Item& it);

// An input value outside what the model holds: a message naming the file,
// the item, the value and the allowed range; the run stops.
[[noreturn]] void fail_range(const common::InFile& f, const char* name, int value, int lo, int hi);

} // namespace kaldu
