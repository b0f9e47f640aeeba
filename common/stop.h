// A stop of the run, and the stops with a message of one or several lines.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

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

// Why a file could not be opened or created, for its message: " (the system's
// reason)", or nothing when the file, or a directory on its way, is missing.
std::string open_failure_reason(int err);

// The message of a failure that is no stop, for the console and the results
// file: the exception being handled (memory that ran out, an error of the
// library), named without taking memory. Only inside a handler.
const char* failure_message();

} // namespace common
