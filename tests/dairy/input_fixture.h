// A dairy run inside a scratch directory for the tests of single input files
// and stages: the record set to its start values, the results file in the
// directory, the console of a stage captured.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>

#include "common/textio.h"
#include "dairy/input.h"
#include "dairy/run.h"
#include "testutil.h"

namespace dairytest {

// The heading of a section of the echo: number, file and a line of dashes.
inline std::string heading(int section, int file)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, section <= 9 ? "2.%1d Data from file " : "2.%2d Data from file ", section);
    std::string s = buf;
    std::snprintf(buf, sizeof buf, file <= 9 ? "INPUT0%d.TXT\n" : "INPUT%d.TXT\n", file);
    return s + buf + std::string(section <= 9 ? 30 : 31, '-') + "\n";
}

// One value in a printf format, as the echo writes it.
inline std::string fmt(const char* f, double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, f, v);
    return buf;
}

// A single-value item with its texts on the next line, as the example files write them.
inline std::string item(const std::string& value, const std::string& desc, const std::string& unit = "-")
{
    return value + "\n\"" + desc + "\" \"" + unit + "\"\n";
}

// The given steps of the input stage, in the stage's order and each under the
// options of its row, as the whole stage would run them.
inline void read_under_options(kalmi::Run& run, std::initializer_list<void (*)(kalmi::Run&)> readers)
{
    for (const kalmi::InputStep& s : kalmi::input_steps())
        for (auto read : readers)
            if (s.read == read && (!s.when || s.when(run.r)))
                s.read(run);
}

class DairyFiles : public ::testing::Test {
protected:
    testutil::ScratchDir dir;
    std::unique_ptr<kalmi::Run> run = std::make_unique<kalmi::Run>();
    kalmi::Record& r = run->r;
    std::filesystem::path before;
    std::string console;
    std::string why; // the message that went with the last stop

    void SetUp() override
    {
        before = std::filesystem::current_path();
        std::filesystem::current_path(dir.path);
        kalmi::init_record(r);
        r.LL = 4;
        r.gene_flow = 1;
        r.gstd = 1;
        r.nsect = 12;
        run->out = std::fopen("results.txt", "w");
    }

    void TearDown() override
    {
        if (run->out)
            std::fclose(run->out);
        common::close_input(run->lab);
        std::filesystem::current_path(before);
    }

    // A new results file and a record at its start values.
    void reset()
    {
        std::fclose(run->out);
        run->out = std::fopen("results.txt", "w");
        common::close_input(run->lab);
        kalmi::init_record(r);
    }

    std::string results()
    {
        std::fflush(run->out);
        return testutil::read_file("results.txt");
    }

    // Runs a stage (on the run, or on the record for a stage that opens no
    // file); true when it stopped. Its console text is kept.
    template <class F> bool stops(F stage)
    {
        ::testing::internal::CaptureStdout();
        bool stopped = false;
        try {
            if constexpr (std::is_invocable_v<F, kalmi::Run&>)
                stage(*run);
            else
                stage(run->r);
        } catch (const common::Stop& s) {
            stopped = true;
            why = s.why;
        }
        std::fflush(stdout);
        console = ::testing::internal::GetCapturedStdout();
        return stopped;
    }

    // The options of an example set's PARAD.TXT, read as the program reads them
    // (the set's files copied into the scratch directory first).
    void load_options(const std::string& example)
    {
        for (const auto& e : std::filesystem::directory_iterator(testutil::example_dir(example)))
            std::filesystem::copy(e.path(), std::filesystem::path(dir.path) / e.path().filename(),
                                  std::filesystem::copy_options::overwrite_existing);
        reset();
        ::testing::internal::CaptureStdout();
        try {
            run->lab = common::open_input("TEXTD_OUT.TXT", "label text");
            common::outputrw(run->lab, run->out);
            kalmi::system_variables(*run);
        } catch (const common::Stop&) {
            ADD_FAILURE() << "PARAD.TXT of " << example << " stops: " << ::testing::internal::GetCapturedStdout();
            return;
        }
        ::testing::internal::GetCapturedStdout();
    }
};

} // namespace dairytest
