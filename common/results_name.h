// The results file's name typed on the console, its creation, and the rule
// that it may not be one of the program's own files.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace common {

// The results file's name as typed on the console: the first word, after any
// white space, on a line that holds nothing else. No name, one longer than 127
// characters, one holding a control character, more than one word, or a line
// that goes on without end prints a message and stops; no stretch of the input
// is read beyond 128 characters.
std::string read_name(FILE* in);

// Reads the results file's name from in (read_name) into outname and creates
// the file. A name that is a file of its own (the program's inputs, labels,
// transfer files and dumps, links followed, the files themselves compared)
// prints a message and stops, before anything is written; so does a name that
// cannot be created, or that is a pipe no one reads. Once created, the file is
// held against each own name again (own_name_leads_to): on a folder that ignores
// case a name not there before is not known by its spelling. When one leads to
// it, a file this call made is removed and the run stops with the same message.
FILE* open_results(FILE* in, char (&outname)[128], const std::vector<std::string>& own);

// Opens name for writing (flags such as O_CREAT | O_TRUNC added) without waiting,
// so that a pipe with no reader cannot hold the run, and watched by the interrupt
// handler as the results file; after an interrupt its writes never wait. -1 with
// errno set when it cannot be opened.
int open_for_writing(const char* name, int flags);

// True when the name would write over one of the listed files once every
// link is followed: the same file on disk, or, for a file not yet there, the
// same directory and the same last part. No path is formed, so the depth of
// the working directory does not matter.
bool names_protected_file(const std::string& name, const std::vector<std::string>& files);

// True when one of the names, as it leads now (links followed), is the open file fd.
bool own_name_leads_to(int fd, const std::vector<std::string>& names);

} // namespace common
