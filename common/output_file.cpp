#include "output_file.h"

#include <cerrno>

#include "frame.h"
#include "stop.h"

namespace common {

namespace {

[[noreturn]] void not_created(const std::string& name)
{
    stop_printf("\nError: the file %s cannot be created.\n", name.c_str());
}

} // namespace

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
        not_created(name);
    try {
        write(f);
        finish_output(f, name.c_str());
    } catch (...) {
        if (f)
            std::fclose(f);
        std::remove(temp.c_str());
        throw;
    }
    if (std::rename(temp.c_str(), name.c_str()) != 0) {
        std::remove(temp.c_str());
        not_created(name);
    }
}

} // namespace common
