// Reading and echo of the plain text input files (parameter files, the
// system-variable file, the label file), section headings, table cells,
// dates and small numeric helpers shared by both programs.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace common {

// A run ends early: the message is already on standard output. Each program
// catches it and ends in its own way.
struct Stop {};

// An open input file with what a message about it needs: its name, what its
// parts are called ("item", "label text", "option") and how many are done.
struct InFile {
    FILE* fp = nullptr;
    std::string name;
    std::string unit = "item";
    int done = 0; // parts consumed completely
};

// Opens a file for reading; on failure prints a line naming it and stops.
InFile open_input(const std::string& name, const std::string& unit = "item");
void close_input(InFile& f);

// Print the message line about f (file, the current part, the text) and stop.
[[noreturn]] void fail_ended(const InFile& f);
[[noreturn]] void fail_value(InFile& f, const char* first = "");

// Readers of a parameter file.
void readcom(InFile& in);
void readdes(InFile& in);
float readint(FILE* out, InFile& in);
float readfloat(FILE* out, InFile& in);
int readdatum(InFile& in, FILE* out);
void wrides(InFile& in, FILE* out);

// One value of a vector or pair item, read by the caller before wrides.
// An early end of the file stops the run; a failed conversion returns false
// and leaves the offending text in the file.
bool scan_value(InFile& in, float& v);
bool scan_value(InFile& in, double& v);
bool scan_value(InFile& in, int& v);

// The system-variable file.
int readsyva(InFile& in);
// The echo pass over the n option entries, ending with the program's own ending.
void sysvar(InFile& in, FILE* out, int n, const char* ending);

// Label texts.
void outputrw(InFile& lab, FILE* out);
void outputr(InFile& lab);

// Day of the year in a 365-day year.
int dsjf(int m, int d);
void dfdsjf(FILE* out, int n);

// Section heading of a parameter file's echo, and a cell pair of two
// categories with "-" for an absent one.
void inp07(FILE* out, int nn, int N);
void print23(FILE* out, float a, float b, float c, float e);

double normdis(double x);
double probit(double p);
float maxi(float a, float b);

// True when the name would write over one of the listed files: the same
// file on disk, or the same name in the working directory.
bool names_protected_file(const std::string& name, const std::vector<std::string>& files);

} // namespace common
