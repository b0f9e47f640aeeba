// Lists the options of both programs with the values each accepts, from the
// programs' own option tables, so that scripts and tests that try every value
// never keep a list of their own:
//   list-options              one line per option: program, file, number, name
//                             and the accepted values ("kaldu PARA.TXT 1 prodsys 1 2 3")
//   list-options item PROGRAM FILE NAME
//                             the number of the item NAME in the parameter file
//                             FILE of PROGRAM (kaldu or kalmi), from its table
// Built for the maintainer's scripts and the tests; not installed.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>

#include "beef/item_numbers.h"
#include "beef/options.h"
#include "dairy/item_numbers.h"
#include "dairy/options.h"

namespace {

// The end of a listing: what could not be written is said, so that a closed or
// full output is not taken for an empty list.
int finish_output(const char* what)
{
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    if (errno != 0)
        std::fprintf(stderr, "list-options: %s could not be written: %s\n", what, std::strerror(errno));
    else
        std::fprintf(stderr, "list-options: %s could not be written\n", what);
    return 1;
}

template <class R> void list(const char* program, const char* file, std::span<const common::Option<R>> table)
{
    int k = 0;
    for (const common::Option<R>& o : table) {
        std::printf("%s %s %d %s", program, file, ++k, o.name);
        for (int v = o.lo; v <= o.hi; ++v)
            std::printf(" %d", v);
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 1) {
        list<kaldu::Record>("kaldu", "PARA.TXT", kaldu::option_table());
        list<kalmi::Record>("kalmi", "PARAD.TXT", kalmi::option_table());
        return finish_output("the list of options");
    }
    if (argc == 5 && std::strcmp(argv[1], "item") == 0) {
        const bool beef = std::strcmp(argv[2], "kaldu") == 0;
        if (!beef && std::strcmp(argv[2], "kalmi") != 0) {
            std::fprintf(stderr, "list-options: no program %s (kaldu or kalmi)\n", argv[2]);
            return 2;
        }
        const int n = beef ? kaldu::item_number(argv[3], argv[4]) : kalmi::item_number(argv[3], argv[4]);
        if (n <= 0) {
            std::fprintf(stderr, "list-options: %s of %s has no item %s\n", argv[3], argv[2], argv[4]);
            return 1;
        }
        std::printf("%d\n", n);
        return finish_output("the item's number");
    }
    std::fprintf(stderr, "usage: list-options | list-options item PROGRAM FILE NAME\n");
    return 2;
}
