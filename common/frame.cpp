#include "frame.h"

#include <cctype>

#include "textio.h"

namespace common {

namespace {

[[noreturn]] void stop_line(const char* fmt, const char* arg = "")
{
    std::printf(fmt, arg);
    throw Stop{};
}

} // namespace

std::string read_token(FILE* in)
{
    std::string s;
    int c;
    while ((c = std::getc(in)) != EOF && std::isspace(c))
        ;
    while (c != EOF && !std::isspace(c)) {
        s += static_cast<char>(c);
        c = std::getc(in);
    }
    return s;
}

FILE* open_results(FILE* in, char (&outname)[128], const std::vector<std::string>& own)
{
    std::string name = read_token(in);
    std::snprintf(outname, sizeof outname, "%s", name.c_str());
    if (name.empty())
        stop_line("\nError: no name was given for the results file.\n");
    if (name.size() > 127)
        stop_line("\nError: the name of the results file is longer than 127 characters.\n");
    if (names_protected_file(name, own))
        stop_line("\nError: the results file cannot be %s: the program reads or writes that file itself.\n", outname);
    FILE* out = std::fopen(outname, "w");
    if (!out)
        stop_line("\nError: the results file %s cannot be created.\n", outname);
    return out;
}

} // namespace common
