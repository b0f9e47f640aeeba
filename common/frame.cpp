#include "frame.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <sys/uio.h>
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

bool missing(const char* name)
{
    struct stat st;
    return ::stat(name, &st) != 0 && errno == ENOENT;
}

// The label file; where the folder holds neither it nor the system-variable
// file, the program was started where no input set is, and the stop says so.
InFile open_label_file(const Program& p)
{
    stop_if_interrupted();
    std::string failure;
    InFile lab = try_open_input(p.label_file, "label text", failure);
    if (lab.fp)
        return lab;
    if (missing(p.label_file) && missing(p.own_files[0]))
        failure += std::string(p.no_input_set) + "\n";
    stop_printf("%s", failure.c_str());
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
    f.lab = open_label_file(p);
    std::printf("Please enter the name of the file for writing results\n");
    std::fflush(stdout);
    std::vector<std::string> refused(p.own_files, p.own_files + p.n_own_files);
    refused.insert(refused.end(), p.partner_files, p.partner_files + p.n_partner_files);
    f.out = open_results(in, f.outname, refused);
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
    // A results file that could not be written completely still ends with the
    // line where it can, but the closing lines do not name it.
    if (f.results_created &&
        (!end_results_after_stop(f.out, f.outname, why, stale.c_str(), results_unwritten) || results_unwritten))
        f.results_created = false;
}

// The end of every run: the program's closing lines, the files still open closed.
void close_run(const RunFrame& f, const std::function<void(int)>& ending, int status)
{
    ending(status);
    if (f.out) {
        // Written out while watched, as in finish_output.
        if (std::fflush(f.out) != 0)
            ::__fpurge(f.out);
        forget_results(::fileno(f.out));
        std::fclose(f.out);
    }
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
    // A write cut short by an interrupt (a results pipe made non-blocking) is the interrupt.
    stop_if_interrupted();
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
    // The last of the results file is written while it is still watched, so that
    // an interrupt ends a write that waits on a pipe; only then is it forgotten
    // and closed, with nothing left to write. What could not be written is dropped.
    bool bad = std::fflush(fp) != 0 || std::ferror(fp) != 0;
    if (bad)
        ::__fpurge(fp);
    forget_results(::fileno(fp));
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

bool end_results_after_stop(FILE*& out, const char* name, const char* why, const char* before, bool reported)
{
    // The line is made in place, so that a run out of memory can still write it;
    // it holds a message with the values it names (a sum of four shares, each
    // with its item's description).
    static const char head[] = "\n\nThe run stopped before its end: ";
    static const char no_reason[] = "see the message on the console";
    char line[4096];
    std::size_t n = sizeof head - 1;
    std::memcpy(line, head, n);
    std::size_t r = one_line(why, line + n, sizeof line - n - 1);
    if (r == 0)
        r = static_cast<std::size_t>(std::snprintf(line + n, sizeof line - n - 1, "%s", no_reason));
    n += r;
    line[n++] = '\n';
    const std::size_t before_size = before && *before ? 2 + std::strlen(before) : 0;

    // What the file holds so far goes first, then the line straight to the file;
    // a file already closed is opened again at its end. What the stream could not
    // write is dropped, so that nothing comes after the line.
    // After an interrupt a results pipe is written through the descriptor the
    // handler kept, without waiting.
    bool ok = true;
    int fd;
    int kept = -1;
    if (out) {
        ok = std::fflush(out) == 0 && !std::ferror(out);
        if (!ok)
            ::__fpurge(out);
        fd = ::fileno(out);
        kept = take_kept_results();
    } else {
        kept = take_kept_results();
        fd = kept >= 0 ? kept : open_for_writing(name, O_APPEND | O_CREAT);
        if (fd < 0)
            return false;
    }
    if (kept >= 0)
        fd = kept;
    // In one call, so that a pipe takes the line whole or not at all.
    auto write_end = [&] {
        iovec parts[3] = {{const_cast<char*>("\n\n"), before_size ? 2u : 0u},
                          {const_cast<char*>(before ? before : ""), before_size ? before_size - 2 : 0},
                          {line, n}};
        for (int i = 0; i < 3;) {
            ssize_t w = ::writev(fd, parts + i, 3 - i);
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                return false;
            auto left = static_cast<std::size_t>(w);
            for (; i < 3 && left >= parts[i].iov_len; ++i)
                left -= parts[i].iov_len;
            if (i < 3) {
                parts[i].iov_base = static_cast<char*>(parts[i].iov_base) + left;
                parts[i].iov_len -= left;
            }
        }
        return true;
    };
    if (ok)
        ok = write_end();
    // An interrupt while the line was written put /dev/null in the file's place.
    if (kept < 0 && (kept = take_kept_results()) >= 0)
        ok = false;
    // An ordinary file that is full (a file-size limit, a full disk) makes room
    // for the line: its end is cut back by the line's length, so that it still
    // ends saying that the run stopped. Where even that fails, what was written
    // of the line is taken back.
    struct stat st;
    if (!ok && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const off_t total = static_cast<off_t>(before_size + n);
        const off_t keep = st.st_size > total ? st.st_size - total : 0;
        if (::ftruncate(fd, keep) == 0 && ::lseek(fd, 0, SEEK_END) == keep) {
            ok = write_end();
            if (!ok)
                (void)!::ftruncate(fd, keep);
        }
    }
    if (out) {
        forget_results(::fileno(out));
        ok = std::fclose(out) == 0 && ok;
        out = nullptr;
    } else if (fd != kept) {
        forget_results(fd);
        ok = ::close(fd) == 0 && ok;
    }
    if (kept >= 0)
        ::close(kept);
    // After an interrupt the line is written only where that needs no waiting,
    // and the interrupt's message says why the file ends where it does.
    if (!ok && !reported && !interrupt_signal())
        std::printf("\nError: the file %s could not be written completely.\n", name);
    return ok;
}

} // namespace common
