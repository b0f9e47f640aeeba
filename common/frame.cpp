#include "frame.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "interrupt.h"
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

namespace {

// The run under way, for a failure that cannot unwind to run_program.
const RunFrame* active = nullptr;
const std::function<void(int)>* active_ending = nullptr;

// After a stop or a failure: the results file ends saying why; one that cannot be
// written is not named in the closing lines. Needs no memory of its own.
void end_stopped(const RunFrame& f, const char* why, bool results_unwritten)
{
    // An earlier run's outputs that could not be removed are named first, on the
    // console and in the results file; a run out of memory may have to skip them.
    std::string stale;
    try {
        stale = stale_warnings();
    } catch (...) {
    }
    if (!stale.empty())
        std::printf("\n%s", stale.c_str());
    if (f.results_created && (results_unwritten || !end_results_after_stop(f.out, f.outname, why, stale.c_str())))
        f.results_created = false;
}

// The end of every run: the program's closing lines, the files still open closed.
void close_run(const RunFrame& f, const std::function<void(int)>& ending, int status)
{
    ending(status);
    if (f.out)
        std::fclose(f.out);
    f.out = nullptr;
    close_input(f.lab);
    std::fflush(stdout);
}

} // namespace

int run_program(const RunFrame& f, const std::function<void()>& stages, const std::function<void(int)>& ending)
{
    int status = 0;
    active = &f;
    active_ending = &ending;
    try {
        stages();
        // The report closes the results file; one still open (a run that left the
        // model loop through a check) has not been checked yet.
        if (f.out)
            finish_output(f.out, f.outname);
        stop_if_interrupted();
    } catch (const Stop& s) {
        status = 1;
        end_stopped(f, s.why.c_str(), s.unwritten == f.outname);
    } catch (...) {
        // Memory that ran out, or an error of the library: ended as a stop.
        status = 1;
        const char* why = failure_message();
        std::fputs(why, stdout);
        end_stopped(f, why, false);
    }
    active = nullptr;
    active_ending = nullptr;
    close_run(f, ending, status);
    return status;
}

void end_run_after_failure(const char* why)
{
    const RunFrame* f = active;
    const std::function<void(int)>* ending = active_ending;
    active = nullptr;
    active_ending = nullptr;
    if (!f)
        return;
    end_stopped(*f, why, false);
    close_run(*f, *ending, 1);
}

double seconds_since(std::clock_t zac)
{
    return static_cast<double>(std::clock() - zac) / 1000000.0;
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

bool end_results_after_stop(FILE*& out, const char* name, const char* why, const char* before)
{
    // The line is made in place, so that a run out of memory can still write it.
    static const char head[] = "\n\nThe run stopped before its end: ";
    static const char no_reason[] = "see the message on the console";
    char line[1024];
    std::size_t n = sizeof head - 1;
    std::memcpy(line, head, n);
    std::size_t r = one_line(why, line + n, sizeof line - n - 1);
    if (r == 0)
        r = static_cast<std::size_t>(std::snprintf(line + n, sizeof line - n - 1, "%s", no_reason));
    n += r;
    line[n++] = '\n';

    // What the file holds so far goes first, then the line straight to the file;
    // a file already closed is opened again at its end, without waiting on a pipe.
    bool ok = true;
    int fd;
    if (out) {
        ok = std::fflush(out) == 0 && !std::ferror(out);
        fd = ::fileno(out);
    } else {
        fd = ::open(name, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0)
            return false;
        int flags = ::fcntl(fd, F_GETFL);
        if (flags != -1)
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    auto write_all = [&ok, fd](const char* text, std::size_t size) {
        for (std::size_t done = 0; ok && done < size;) {
            ssize_t w = ::write(fd, text + done, size - done);
            if (w < 0 && errno == EINTR)
                continue;
            ok = w > 0;
            if (ok)
                done += static_cast<std::size_t>(w);
        }
    };
    if (before && *before) {
        write_all("\n\n", 2);
        write_all(before, std::strlen(before));
    }
    write_all(line, n);
    if (out) {
        ok = std::fclose(out) == 0 && ok;
        out = nullptr;
    } else {
        ok = ::close(fd) == 0 && ok;
    }
    if (!ok)
        std::printf("\nError: the file %s could not be written completely.\n", name);
    return ok;
}

} // namespace common
