#include "frame.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "reuse.h"

namespace common {

namespace {

// A file of an earlier run that could not be removed, as it stood then.
struct Stale {
    std::string name;
    dev_t dev;
    ino_t ino;
    int error;
};

std::vector<Stale>& stale_files()
{
    static std::vector<Stale> files;
    return files;
}

// Each closed one of the standard input, output and error gets /dev/null, so
// that no file the run opens takes its number: a closed input then reads as an
// empty one, and nothing meant for the console lands in a file.
void attach_closed_streams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lower numbers are open, so /dev/null takes this one.
        int n = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (n != fd) {
            if (n >= 0)
                ::close(n);
            stop_printf("\nError: a standard stream is closed, and /dev/null cannot be opened in its place.\n");
        }
    }
}

} // namespace

void start_up(const Program& p, const RunFrame& f, FILE* in, const std::function<void()>& set_up)
{
    f.zac = std::clock();
    attach_closed_streams();
    stale_files().clear();
    set_up();
    clear_reused();
    forget_descriptions();
    f.results_created = false;
    remove_stale(p.dumps);
    std::printf("\n\n\n%s\n", p.banner);
    f.lab = open_input(p.label_file, "label text");
    std::printf("Please enter the name of the file for writing results\n");
    std::fflush(stdout);
    f.out = open_results(in, f.outname, std::vector<std::string>(p.own_files, p.own_files + p.n_own_files));
    f.results_created = true;
    outputrw(f.lab, f.out);
    // A results file that takes nothing (a full disk, a device) is known at once.
    check_written(f.out, f.outname);
}

int run_program(const RunFrame& f, const std::function<void()>& stages, const std::function<void(int)>& ending)
{
    int status = 0;
    try {
        stages();
        // The report closes the results file; one still open (a run that left the
        // model loop through a check) has not been checked yet.
        if (f.out)
            finish_output(f.out, f.outname);
    } catch (const Stop& s) {
        status = 1;
        const std::string stale = stale_warnings();
        if (!stale.empty())
            std::printf("\n%s", stale.c_str());
        // The results file ends saying why; one that cannot be written is not named.
        if (f.results_created &&
            (s.unwritten == f.outname || !end_results_after_stop(f.out, f.outname, s.why)))
            f.results_created = false;
    }
    ending(status);
    if (f.out)
        std::fclose(f.out);
    f.out = nullptr;
    close_input(f.lab);
    std::fflush(stdout);
    return status;
}

double seconds_since(std::clock_t zac)
{
    return static_cast<double>(std::clock() - zac) / 1000000.0;
}

namespace {

// The longest name outname holds.
const std::size_t name_max = 127;

bool is_control(int c)
{
    return std::iscntrl(c) && !std::isspace(c);
}

} // namespace

std::string read_name(FILE* in)
{
    // No stretch of the answer is read beyond what a name can hold and one
    // character more, so that endless input ends the reading.
    const std::size_t most = name_max + 1;
    int c;
    std::size_t n = 0;
    while ((c = std::getc(in)) != EOF && std::isspace(c))
        if (++n == most)
            stop_printf("\nError: no name was given for the results file.\n");
    std::string name;
    while (c != EOF && !std::isspace(c)) {
        name += static_cast<char>(c);
        if (name.size() == most)
            break;
        c = std::getc(in);
    }
    if (name.empty())
        stop_printf("\nError: no name was given for the results file.\n");
    for (char ch : name)
        if (is_control(static_cast<unsigned char>(ch)))
            stop_printf("\nError: the name of the results file holds a control character; a name is one word of "
                        "printable characters.\n");
    if (name.size() > name_max)
        stop_printf("\nError: the name of the results file is longer than 127 characters.\n");
    // The rest of the name's line holds nothing but blanks.
    for (n = 0; c != EOF && c != '\n'; c = std::getc(in)) {
        if (is_control(c))
            stop_printf("\nError: the name of the results file holds a control character; a name is one word of "
                        "printable characters.\n");
        if (!std::isspace(c))
            stop_printf("\nError: the name of the results file is more than one word; a name is one word without "
                        "blanks.\n");
        if (++n == most)
            stop_printf("\nError: the line of the results file's name does not end after the name.\n");
    }
    return name;
}

FILE* open_results(FILE* in, char (&outname)[128], const std::vector<std::string>& own)
{
    std::string name = read_name(in);
    std::snprintf(outname, sizeof outname, "%s", name.c_str());
    if (names_protected_file(name, own))
        stop_printf("\nError: the results file cannot be %s: the program reads or writes that file itself.\n",
                    outname);
    // Created without waiting, so that a pipe with no reader cannot hold the run.
    int fd = ::open(outname, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    FILE* out = nullptr;
    if (fd >= 0) {
        int flags = ::fcntl(fd, F_GETFL);
        if (flags != -1)
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        out = ::fdopen(fd, "w");
        if (!out)
            ::close(fd);
    }
    if (!out)
        stop_printf("\nError: the results file %s cannot be created.\n", outname);
    return out;
}

namespace {

[[noreturn]] void not_written(const char* name)
{
    try {
        stop_printf("\nError: the file %s could not be written completely.\n", name);
    } catch (Stop& s) {
        s.unwritten = name;
        throw;
    }
}

} // namespace

void check_written(FILE* f, const char* name)
{
    if (std::fflush(f) != 0 || std::ferror(f))
        not_written(name);
}

void finish_output(FILE*& f, const char* name)
{
    FILE* fp = f;
    f = nullptr;
    bool bad = std::ferror(fp) != 0;
    if (std::fclose(fp) != 0 || bad)
        not_written(name);
}

void remove_stale(const std::vector<const char*>& files)
{
    for (const char* name : files) {
        struct stat st;
        if (::lstat(name, &st) == 0 && !S_ISDIR(st.st_mode) && ::unlink(name) != 0)
            stale_files().push_back({name, st.st_dev, st.st_ino, errno});
    }
}

std::string stale_warnings()
{
    std::string lines;
    for (const Stale& s : stale_files()) {
        struct stat st;
        // One the run has written anew since is its own.
        if (::lstat(s.name.c_str(), &st) == 0 && st.st_dev == s.dev && st.st_ino == s.ino)
            lines += "Warning: the file " + s.name + " is left from an earlier run; it could not be removed (" +
                     std::strerror(s.error) + ").\n";
    }
    return lines;
}

bool end_results_after_stop(FILE*& out, const char* name, const std::string& why)
{
    if (!out) {
        out = std::fopen(name, "a");
        if (!out)
            return false;
    }
    std::string reason = one_line(why);
    if (reason.empty())
        reason = "see the message on the console";
    const std::string stale = stale_warnings();
    if (!stale.empty())
        std::fprintf(out, "\n\n%s", stale.c_str());
    std::fprintf(out, "\n\nThe run stopped before its end: %s\n", reason.c_str());
    FILE* fp = out;
    out = nullptr;
    bool bad = std::ferror(fp) != 0;
    if (std::fclose(fp) != 0 || bad) {
        std::printf("\nError: the file %s could not be written completely.\n", name);
        return false;
    }
    return true;
}

} // namespace common
