// A stop of the run, and the stops with a message of one or several lines.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace common {

// A run ends early: the message is already on standard output, and why
// holds it for the results file's last line. Each program catches it and
// ends in its own way.
struct Stop {
    std::string why;
    std::string unwritten; // the output file whose write failed, if that was the cause
};

// Prints each line with "%s\n" on standard output, then ends the run (Stop).
[[noreturn]] void stop_with(std::initializer_list<const char*> lines);

// Prints the formatted message on standard output, then ends the run (Stop);
// the message goes with the stop, for the results file's last line.
[[noreturn]] void stop_printf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The message of a stop on one line: its white space runs as single blanks.
std::string one_line(const std::string& message);
// The same into buf of size bytes (at least 1), cut short where it does not fit;
// it needs no memory of its own. Returns the length written.
std::size_t one_line(const char* message, char* buf, std::size_t size);

// A value outside lo .. hi as a message shows it: as "%g" writes it, or with
// nine digits where six would round it into the range (1.000002 is not "1").
std::string value_text(double v, double lo, double hi);

// One value that enters a sum, and the item of the file it was read from
// ("item 87 \"Female calves sold at weaning\"").
struct SumPart {
    std::string file;
    std::string item;
    double value;
    const char* note = nullptr; // what the model made of it, when not the value as read
};
// The line a check of a sum adds to its message: the values read, each with its
// file and item, and their sum (shown outside lo .. hi, as value_text does); a
// value alone is the sum.
std::string sum_line(const std::vector<SumPart>& parts, double sum, double lo, double hi);

// Why a file could not be opened or created, for its message: " (the system's
// reason)", or nothing when the file, or a directory on its way, is missing.
std::string open_failure_reason(int err);

// The message of a failure that is no stop, for the console and the results
// file: the exception being handled (memory that ran out, an error of the
// library), named without taking memory. Only inside a handler.
const char* failure_message();

} // namespace common
