// Output files written whole or not at all: a complete write takes the name,
// any failure on the way leaves what stood under the name as it was, no part
// of the new file anywhere, and a message naming the file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/output_file.h"
#include "common/stop.h"
#include "common/textio.h"
#include "testutil.h"

using namespace common;
using testutil::files_in;
using testutil::read_file;
using testutil::ScratchDir;
using testutil::write_file;
namespace fs = std::filesystem;

namespace {

// Lines enough to pass any buffer and the file-size limit of the tests.
void many_lines(FILE* f)
{
    for (int i = 0; i < 20000; ++i)
        std::fprintf(f, "line[%d] = %12.6f\n", i, i * 0.5);
}

// The stop of a write: its console message and the file it names as unwritten.
struct Stopped {
    std::string message, unwritten;
};

Stopped stop_of(const std::function<void()>& write)
{
    testing::internal::CaptureStdout();
    Stopped s;
    bool stopped = false;
    try {
        write();
    } catch (const Stop& stop) {
        stopped = true;
        s.unwritten = stop.unwritten;
    }
    s.message = testing::internal::GetCapturedStdout() + (stopped ? "" : "(no stop)");
    return s;
}

} // namespace

TEST(OutputFile, ACompleteWriteTakesTheNameAndReplacesAnEarlierCopy)
{
    ScratchDir dir;
    const std::string name = dir.file("CHECK");
    write_file(name, "an earlier run's dump\n");
    write_output_file(name, [](FILE* f) { std::fputs("a = 1\nb = 2\n", f); });
    EXPECT_EQ(read_file(name), "a = 1\nb = 2\n");
    EXPECT_EQ(files_in(dir.path), (std::vector<std::string>{"CHECK"}));

    // a link in its place is replaced, and what it pointed to is not written through
    write_file(dir.file("elsewhere"), "the user's own\n");
    fs::remove(name);
    fs::create_symlink(dir.file("elsewhere"), name);
    write_output_file(name, [](FILE* f) { std::fputs("c = 3\n", f); });
    EXPECT_FALSE(fs::is_symlink(name));
    EXPECT_EQ(read_file(name), "c = 3\n");
    EXPECT_EQ(read_file(dir.file("elsewhere")), "the user's own\n");
}

TEST(OutputFile, AFailureLeavesNoPartAndTheEarlierCopyAsItWas)
{
    const std::string incomplete = " could not be written completely.\n";
    struct Case {
        const char* what;
        bool earlier;                                  // an earlier copy stands under the name
        std::function<void(const ScratchDir&)> set_up; // makes the failure happen
        std::function<void(FILE*)> write;
        std::string message; // after "\nError: the file NAME"
        bool unwritten;      // the stop names the file as not written completely
    } cases[] = {
        {"the disk fills up half-way", true, [](const ScratchDir&) {}, many_lines, incomplete, true},
        {"the disk fills up half-way, no earlier copy", false, [](const ScratchDir&) {}, many_lines, incomplete,
         true},
        {"the write itself stops half-way", true, [](const ScratchDir&) {},
         [](FILE* f) {
             many_lines(f);
             stop_printf("\nError: something else went wrong.\n");
         },
         "", false},
        {"a directory stands in the way of the name", false,
         [](const ScratchDir& d) { fs::create_directories(d.file("OUT/inside")); },
         [](FILE* f) { std::fputs("a = 1\n", f); }, " cannot be created (Is a directory).\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        const std::string name = dir.file("OUT");
        if (c.earlier) {
            write_file(name, "an earlier run's file\n");
            fs::last_write_time(name, fs::last_write_time(name) - std::chrono::hours(24));
        }
        const auto before = c.earlier ? fs::last_write_time(name) : fs::file_time_type{};
        c.set_up(dir);
        const bool in_the_way = fs::is_directory(name);
        Stopped s;
        {
            testutil::FileSizeLimit limit(50000);
            s = stop_of([&] { write_output_file(name, c.write); });
        }
        if (c.message.empty())
            EXPECT_EQ(s.message, "\nError: something else went wrong.\n");
        else
            EXPECT_EQ(s.message, "\nError: the file " + name + c.message);
        EXPECT_EQ(s.unwritten, c.unwritten ? name : "");
        // nothing beside the name, and under the name what stood there before
        EXPECT_EQ(files_in(dir.path),
                  c.earlier || in_the_way ? std::vector<std::string>{"OUT"} : std::vector<std::string>{});
        if (c.earlier) {
            EXPECT_EQ(read_file(name), "an earlier run's file\n");
            EXPECT_EQ(fs::last_write_time(name), before);
        }
        EXPECT_EQ(fs::is_directory(name), in_the_way);
    }
}

TEST(OutputFile, ANameWhoseDirectoryIsMissingStopsAtOnce)
{
    ScratchDir dir;
    const std::string name = dir.file("no-such-dir/FROM1_3.TXT");
    bool called = false;
    Stopped s = stop_of([&] { write_output_file(name, [&](FILE*) { called = true; }); });
    EXPECT_EQ(s.message, "\nError: the file " + name + " cannot be created.\n");
    EXPECT_FALSE(called);
    EXPECT_TRUE(files_in(dir.path).empty());
}
