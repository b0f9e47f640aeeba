#include "output_file.h"

#include <cerrno>
#include <unistd.h>

#include "frame.h"
#include "interrupt.h"
#include "stop.h"

namespace common {

namespace {

[[noreturn]] void not_created(const std::string& name, int err)
{
    stop_printf("\nError: the file %s cannot be created%s.\n", name.c_str(), open_failure_reason(err).c_str());
}

// The fresh file being written, for a failure that cannot unwind to remove it.
char in_progress[512];

void note_in_progress(const std::string& temp)
{
    std::snprintf(in_progress, sizeof in_progress, "%s", temp.size() < sizeof in_progress ? temp.c_str() : "");
}

} // namespace

void remove_output_in_progress()
{
    if (in_progress[0])
        ::unlink(in_progress);
    in_progress[0] = '\0';
}

void write_output_file(const std::string& name, const std::function<void(FILE*)>& write)
{
    // A fresh name that no other file has: one left by a run that was killed,
    // or the user's own, is never written over.
    std::string temp;
    FILE* f = nullptr;
    for (int n = 0; n < 1000 && !f; ++n) {
        temp = name + "." + std::to_string(n) + ".tmp";
        errno = 0;
        f = std::fopen(temp.c_str(), "wx");
        if (!f && errno != EEXIST)
            break;
    }
    if (!f && errno == EEXIST)
        stop_printf("\nError: the file %s cannot be created: no temporary name beside it is free (%s.0.tmp to "
                    "%s.999.tmp all exist).\n",
                    name.c_str(), name.c_str(), name.c_str());
    if (!f)
        not_created(name, errno);
    note_in_progress(temp);
    try {
        write(f);
        finish_output(f, name.c_str());
        // An interrupt while it was written: the file does not take its name.
        stop_if_interrupted();
    } catch (...) {
        if (f)
            std::fclose(f);
        std::remove(temp.c_str());
        in_progress[0] = '\0';
        throw;
    }
    in_progress[0] = '\0';
    if (std::rename(temp.c_str(), name.c_str()) != 0) {
        const int err = errno;
        std::remove(temp.c_str());
        not_created(name, err);
    }
}

} // namespace common
