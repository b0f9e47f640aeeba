/*
 * Loads input sets into a Run by driving the beef program's own stages in process, and looks up
 * item and option numbers in its tables. load_example turns a false result of load_dir into an
 * exception carrying the captured console text. The working directory and stdout belong to the
 * whole process, so load_dir switches both back before it returns.
 */
#include "beef_testutil.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "beef/input.h"
#include "beef/item_numbers.h"
#include "beef/options.h"
#include "common/stop.h"

namespace fs = std::filesystem;

namespace testutil {

std::string beef_item(const std::string& file, const char* name)
{
    return item_text(kaldu::item_number(file, name), file, name);
}

int beef_place(const std::string& file, const char* name)
{
    return std::stoi(beef_item(file, name));
}

int beef_option(const char* name)
{
    return option_number(kaldu::option_table(), name);
}

bool load_dir(kaldu::Run& run, const std::string& dir, std::string* console)
{
    std::string here = fs::current_path().string();
    if (::chdir(dir.c_str()) != 0)
        throw std::runtime_error("chdir failed");
    bool loaded = true;
    testing::internal::CaptureStdout();
    try {
        kaldu::init_record(run.r);
        // Opened by bare name, so it resolves in dir only after the chdir.
        run.lab = common::open_input("TEXT_OUT.TXT", "label text");
        // Stays open after the return; the caller closes run.out.
        run.out = std::tmpfile();
        common::outputrw(run.lab, run.out);
        kaldu::system_variables(run);
        kaldu::input_stage(run);
        kaldu::coefficients(run.r);
    } catch (const common::Stop&) {
        // A stop shares the cleanup below, leaving the record filled only as far as the stages
        // got.
        loaded = false;
    } catch (...) {
        // GoogleTest allows one stdout capture at a time, so this one ends before the exception
        // leaves.
        testing::internal::GetCapturedStdout();
        if (::chdir(here.c_str()) != 0) {
        }
        throw;
    }
    const std::string out = testing::internal::GetCapturedStdout();
    if (console)
        *console = out;
    common::close_input(run.lab);
    if (::chdir(here.c_str()) != 0)
        throw std::runtime_error("chdir failed");
    return loaded;
}

void load_example(kaldu::Run& run, const std::string& name)
{
    ScratchDir dir(name);
    std::string out;
    if (!load_dir(run, dir.path, &out))
        throw std::runtime_error("example " + name + " does not load: " + out);
}

} // namespace testutil
