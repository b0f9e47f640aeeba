#include "results_name.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "interrupt.h"
#include "stop.h"

namespace common {

namespace {

// The file a name leads to once every link on the way is followed: the file
// itself when it is there, else the directory it would be made in and the
// name's last part. Each step is taken from the directory reached so far, so
// no length of the working directory's path comes into it.
struct Place {
    bool known = false;  // false when the name leads nowhere a file could be made
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    std::string last;    // of a file not yet there
};

// With made_in, for a file not yet there, the directory it would be made in
// is handed back open (or AT_FDCWD) instead of being closed; else it is -1.
Place place_of(const std::string& name, int* made_in = nullptr)
{
    if (made_in)
        *made_in = -1;
    Place p;
    std::string path = name;
    int base = AT_FDCWD;  // the directory a relative path starts from
    int owned = -1;       // base, when it is a directory opened here
    for (int links = 0; links <= 40 && !path.empty(); ++links) {
        struct stat st;
        std::string::size_type slash = path.rfind('/');
        if (slash == path.size() - 1) {
            // A name ending in a slash names a directory, one that is there or none.
            if (::fstatat(base, path.c_str(), &st, 0) == 0)
                p = {true, true, st.st_dev, st.st_ino, ""};
            break;
        }
        int dir = base;
        if (slash != std::string::npos) {
            std::string head = slash == 0 ? "/" : path.substr(0, slash);
            dir = ::openat(base, head.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (dir < 0)
                break;
        }
        if (dir != base && owned >= 0)
            ::close(owned);
        if (dir != base)
            owned = dir;
        std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
        if (::fstatat(dir, last.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (!S_ISLNK(st.st_mode)) {
                p = {true, true, st.st_dev, st.st_ino, ""};
                break;
            }
            // A link: its target, read from the link's own directory.
            char buf[PATH_MAX];
            ssize_t n = ::readlinkat(dir, last.c_str(), buf, sizeof buf);
            if (n <= 0 || n == static_cast<ssize_t>(sizeof buf))
                break;
            path.assign(buf, static_cast<std::size_t>(n));
            base = dir;
            continue;
        }
        if (errno == ENOENT && last != "." && last != ".." &&
            (dir == AT_FDCWD ? ::stat(".", &st) : ::fstat(dir, &st)) == 0) {
            p = {true, false, st.st_dev, st.st_ino, last};
            if (made_in) {
                *made_in = dir;
                if (dir == owned)
                    owned = -1;
            }
        }
        break;
    }
    if (owned >= 0)
        ::close(owned);
    return p;
}

bool same_place(const Place& a, const Place& b)
{
    return a.known && b.known && a.exists == b.exists && a.dev == b.dev && a.ino == b.ino && a.last == b.last;
}

bool protected_place(const Place& target, const std::vector<std::string>& files)
{
    for (const std::string& f : files)
        if (same_place(place_of(f), target))
            return true;
    return false;
}

// The file made at last in the directory dir, and nothing else under that name.
void remove_made(int dir, const std::string& last, const struct stat& made)
{
    struct stat st;
    if (::fstatat(dir, last.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == made.st_dev &&
        st.st_ino == made.st_ino)
        ::unlinkat(dir, last.c_str(), 0);
}

} // namespace

bool names_protected_file(const std::string& name, const std::vector<std::string>& files)
{
    return protected_place(place_of(name), files);
}

bool own_name_leads_to(int fd, const std::vector<std::string>& names)
{
    struct stat made, st;
    if (::fstat(fd, &made) != 0)
        return false;
    for (const std::string& n : names)
        if (::stat(n.c_str(), &st) == 0 && st.st_dev == made.st_dev && st.st_ino == made.st_ino)
            return true;
    return false;
}

namespace {

// The longest name outname holds.
const std::size_t name_max = 127;

bool is_control(int c)
{
    return std::iscntrl(c) && !std::isspace(c);
}

// A name refused; an interrupt that ended the reading is said instead, since
// the answer was cut short by it.
[[noreturn]] void refuse_name(const char* message)
{
    stop_if_interrupted();
    stop_printf("%s", message);
}

// One character of the answer. A console that whoever started the program left
// in non-blocking mode is waited on as any other; an interrupt ends the wait, the
// descriptor then being /dev/null (InterruptibleRead).
int next_char(FILE* in)
{
    for (;;) {
        errno = 0;
        const int c = std::getc(in);
        if (c != EOF || !std::ferror(in) || (errno != EAGAIN && errno != EWOULDBLOCK) || interrupt_signal())
            return c;
        std::clearerr(in);
        pollfd pf{::fileno(in), POLLIN, 0};
        ::poll(&pf, 1, -1);
    }
}

// Why the results file cannot be created: a pipe that no one reads is said as
// such (the open does not wait for a reader).
std::string not_created_reason(const char* name, int err)
{
    struct stat st;
    if (err == ENXIO && ::stat(name, &st) == 0 && S_ISFIFO(st.st_mode))
        return " (it is a pipe that no one reads)";
    // A name in a folder that is not there: the folder is named.
    const std::string path = name;
    const std::size_t slash = path.find_last_of('/');
    if (err == ENOENT && slash != std::string::npos) {
        const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
        if (::stat(folder.c_str(), &st) != 0 && errno == ENOENT)
            return " (the folder " + folder + " does not exist)";
    }
    if (err == ENOENT)
        return std::string(" (") + std::strerror(err) + ")";
    return open_failure_reason(err);
}

[[noreturn]] void refuse_own(const char* name)
{
    stop_printf("\nError: the results file cannot be %s: the program reads or writes that file itself.\n", name);
}

} // namespace

// Its writes wait as usual once it is open; an interrupt between the two fcntl
// calls is not undone.
int open_for_writing(const char* name, int flags)
{
    const int fd = ::open(name, flags | O_WRONLY | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    watch_results(fd);
    const int now = ::fcntl(fd, F_GETFL);
    if (now != -1)
        ::fcntl(fd, F_SETFL, now & ~O_NONBLOCK);
    // An interrupt between the two calls has its effect undone: made again.
    if (interrupt_signal() && now != -1)
        ::fcntl(fd, F_SETFL, now | O_NONBLOCK);
    return fd;
}

std::string read_name(FILE* in)
{
    // No stretch of the answer is read beyond what a name can hold and one
    // character more, so that endless input ends the reading.
    const std::size_t most = name_max + 1;
    int c;
    std::size_t n = 0;
    while ((c = next_char(in)) != EOF && std::isspace(c))
        if (++n == most)
            refuse_name("\nError: no name was given for the results file.\n");
    std::string name;
    while (c != EOF && !std::isspace(c)) {
        name += static_cast<char>(c);
        if (name.size() == most)
            break;
        c = next_char(in);
    }
    if (name.empty())
        refuse_name("\nError: no name was given for the results file.\n");
    for (char ch : name)
        if (is_control(static_cast<unsigned char>(ch)))
            refuse_name("\nError: the name of the results file holds a control character; a name is one word of "
                        "printable characters.\n");
    if (name.size() > name_max)
        refuse_name("\nError: the name of the results file is longer than 127 characters.\n");
    // The rest of the name's line holds nothing but blanks.
    for (n = 0; c != EOF && c != '\n'; c = next_char(in)) {
        if (is_control(c))
            refuse_name("\nError: the name of the results file holds a control character; a name is one word of "
                        "printable characters.\n");
        if (!std::isspace(c))
            refuse_name("\nError: the name of the results file is more than one word; a name is one word without "
                        "blanks.\n");
        if (++n == most)
            refuse_name("\nError: the line of the results file's name does not end after the name.\n");
    }
    return name;
}

FILE* open_results(FILE* in, char (&outname)[128], const std::vector<std::string>& own)
{
    std::string name;
    {
        const InterruptibleRead waiting(in);
        name = read_name(in);
    }
    stop_if_interrupted();
    std::snprintf(outname, sizeof outname, "%s", name.c_str());
    int made_in = -1;
    const Place target = place_of(name, &made_in);
    // The directory of a file not yet there stays open until the file is known to be no own one.
    struct DirGuard {
        int fd;
        ~DirGuard()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } guard{made_in};
    if (protected_place(target, own))
        refuse_own(outname);
    int fd = open_for_writing(outname, O_CREAT | O_TRUNC);
    int err = errno;
    FILE* out = nullptr;
    if (fd >= 0) {
        out = ::fdopen(fd, "w");
        if (!out) {
            err = errno;
            forget_results(fd);
            ::close(fd);
        }
    }
    if (!out)
        stop_printf("\nError: the results file %s cannot be created%s.\n", outname,
                    not_created_reason(outname, err).c_str());
    // On a folder that ignores case an own name spelled otherwise leads to the file only now.
    if (own_name_leads_to(fd, own)) {
        struct stat made;
        if (!target.exists && made_in != -1 && ::fstat(fd, &made) == 0)
            remove_made(made_in, target.last, made);
        forget_results(fd);
        std::fclose(out);
        refuse_own(outname);
    }
    return out;
}

} // namespace common
