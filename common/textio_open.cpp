// Opening of the input files: only ordinary files, refused when saved as UTF-16
// or beginning with a NUL byte, a UTF-8 byte-order mark passed over; and the line
// a place of a file stands on.
#include "textio.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "interrupt.h"
#include "stop.h"

namespace common {

namespace {

// What the first bytes of a file say of its encoding.
enum class Start { Plain, Utf16, Nul };

// A file saved as UTF-16 begins with its byte-order mark, or, without one, holds a
// zero byte beside each character of plain text: in its first bytes the zeros
// stand on one side of each pair only, on at least half of them. A zero byte in
// the first two of any other file is a NUL in the text. A UTF-8 byte-order mark
// in front is no text: what follows it is looked at as the file's start. The
// file is read from its start again.
Start file_start(FILE* fp)
{
    unsigned char head[3 + 64];
    const unsigned char* b = head;
    std::size_t n = std::fread(head, 1, sizeof head, fp);
    std::rewind(fp);
    if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        b += 3;
        n -= 3;
    }
    n = std::min<std::size_t>(n, 64);
    if (n >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF)))
        return Start::Utf16;
    if (n < 2 || (b[0] != 0 && b[1] != 0))
        return Start::Plain;
    std::size_t zeros[2] = {0, 0}, bytes[2] = {0, 0};
    for (std::size_t i = 0; i < n; ++i) {
        ++bytes[i % 2];
        zeros[i % 2] += b[i] == 0;
    }
    for (int side = 0; side < 2; ++side)
        if (zeros[1 - side] == 0 && 2 * zeros[side] >= bytes[side])
            return Start::Utf16;
    return Start::Nul;
}

// A byte-order mark that an editor put at a UTF-8 file's start is no text: the
// file is read from behind it.
void skip_utf8_mark(FILE* fp)
{
    const int a = std::getc(fp), b = std::getc(fp), c = std::getc(fp);
    if (!(a == 0xEF && b == 0xBB && c == 0xBF))
        std::rewind(fp);
}

// A missing file is named alone; any other cause is said with it.
std::string not_opened(const std::string& name, int err)
{
    return "\nError: the file " + name + " cannot be opened for reading" + open_failure_reason(err) + ".\n";
}

} // namespace

InFile open_input(const std::string& name, const std::string& unit)
{
    // Between two files the run can stop cleanly after an interrupt.
    stop_if_interrupted();
    std::string failure;
    InFile f = try_open_input(name, unit, failure);
    if (!f.fp)
        stop_printf("%s", failure.c_str());
    return f;
}

InFile try_open_input(const std::string& name, const std::string& unit, std::string& failure)
{
    InFile f;
    f.name = name;
    f.unit = unit;
    failure.clear();
    // Opened without waiting, so that a pipe with no writer cannot hold the run,
    // and taken only when it is an ordinary file.
    int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        failure = not_opened(name, errno);
        return f;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        failure = "\nError: the file " + name +
                  " is not an ordinary file (it is a device, a pipe or a directory); the program reads only ordinary "
                  "files.\n";
        return f;
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    f.fp = ::fdopen(fd, "r");
    if (!f.fp) {
        const int err = errno;
        ::close(fd);
        failure = not_opened(name, err);
    } else if (const Start start = file_start(f.fp); start == Start::Utf16) {
        close_input(f);
        failure = "\nError: the file " + name +
                  " is saved as UTF-16 (Unicode text of two bytes to a character); the program reads plain text "
                  "only. Save it as plain text (ASCII or UTF-8) and restart the program.\n";
    } else if (start == Start::Nul) {
        close_input(f);
        failure = "\nError: the file " + name +
                  " holds a NUL byte (a byte of value 0) at its start, which no plain text holds: the file may be "
                  "damaged. Save it as plain text (ASCII or UTF-8) and restart the program.\n";
    } else {
        skip_utf8_mark(f.fp);
    }
    return f;
}

void close_input(InFile& f)
{
    if (f.fp)
        std::fclose(f.fp);
    f.fp = nullptr;
}

long line_of(InFile& f, long pos)
{
    std::rewind(f.fp);
    long line = 1, crs = 0;
    int c;
    for (long i = 0; i < pos && (c = std::getc(f.fp)) != EOF; ++i) {
        if (c == '\r') {
            ++crs;
            continue;
        }
        line += c == '\n' ? 1 : crs;
        crs = 0;
    }
    return line + crs;
}

} // namespace common
