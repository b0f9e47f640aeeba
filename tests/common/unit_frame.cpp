// The end of a run in the shared frame when something else than a stop ends it
// (memory that ran out, an error of the library, an exception of no known kind):
// the message on the console, status 1, and the results file ending with its
// stop line, whether the file is still open or already closed.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <new>
#include <stdexcept>
#include <string>

#include "common/frame.h"
#include "common/stop.h"
#include "testutil.h"

using namespace testutil;

TEST(Frame, AFailureThatIsNoStopEndsTheRunAsAStop)
{
    struct Case {
        const char* what;
        void (*fail)();
        bool closed_before; // the report had closed the results file
        const char* message;
    };
    const Case cases[] = {
        {"memory ran out", [] { throw std::bad_alloc(); }, false, "Error: the program ran out of memory."},
        {"memory ran out in a dump", [] { throw std::bad_alloc(); }, true, "Error: the program ran out of memory."},
        {"an error of the library", [] { throw std::out_of_range("vector::at"); }, false,
         "Error: the run failed: vector::at."},
        {"an exception of no known kind", [] { throw 7; }, true,
         "Error: the run failed for a reason the program does not know."},
        {"a stop", [] { common::stop_printf("\nError: a stop.\n"); }, true, "Error: a stop."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir d;
        std::clock_t zac = 0;
        common::InFile lab;
        FILE* out = nullptr;
        char outname[128];
        std::snprintf(outname, sizeof outname, "%s", d.file("results.txt").c_str());
        bool created = false;
        const common::RunFrame f{zac, lab, out, outname, created};
        int ended_with = -1;
        testing::internal::CaptureStdout();
        const int status = common::run_program(
            f,
            [&] {
                out = std::fopen(outname, "w");
                created = true;
                std::fputs("the results so far", out);
                if (c.closed_before)
                    common::finish_output(out, outname);
                c.fail();
            },
            [&](int s) { ended_with = s; });
        const std::string console = testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, 1);
        EXPECT_EQ(ended_with, 1);
        EXPECT_EQ(out, nullptr);
        EXPECT_TRUE(created);
        EXPECT_TRUE(contains(console, std::string("\n") + c.message + "\n")) << console;
        EXPECT_EQ(read_file(outname), std::string("the results so far\n\nThe run stopped before its end: ") + c.message +
                                          "\n");
    }
}

TEST(Frame, TheStopLineIsMadeInAFixedBufferCutShortWhereItDoesNotFit)
{
    struct Case {
        const char* text;
        std::size_t size;
        const char* line;
    };
    const Case cases[] = {
        {"\nError: a\n  b.\n", 64, "Error: a b."},
        {"ab  cd", 6, "ab cd"},
        {"ab  cd", 5, "ab c"},
        {"ab  cd", 4, "ab"}, // no blank without a word after it
        {"ab", 1, ""},
        {"  \n ", 8, ""},
    };
    for (const Case& c : cases) {
        char buf[64];
        const std::size_t n = common::one_line(c.text, buf, c.size);
        EXPECT_EQ(std::string(buf), c.line) << c.text << " in " << c.size;
        EXPECT_EQ(n, std::string(c.line).size());
    }
}
