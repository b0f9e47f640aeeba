/*
 * Runs stages of the dairy program inside the test process and finds items and options by name, so
 * that tests need not hard-code their numbers. run_dairy_in supplies the console answer from
 * memory, always runs start-up and the option stage before the caller's stages, and turns a stop
 * into a false return. The run's values outlast the call, while its files are closed.
 */
#include "dairy_testutil.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/stop.h"
#include "dairy/input.h"
#include "dairy/item_numbers.h"
#include "dairy/options.h"

namespace fs = std::filesystem;

namespace testutil {

std::string dairy_item(const std::string& file, const char* name)
{
    return item_text(kalmi::item_number(file, name), file, name);
}

int dairy_place(const std::string& file, const char* name)
{
    return std::stoi(dairy_item(file, name));
}

int dairy_option(const char* name)
{
    return option_number(kalmi::option_table(), name);
}

bool run_dairy_in(const ScratchDir& dir, kalmi::Run& run, const std::function<void(kalmi::Run&)>& stages,
                  std::string* console)
{
    std::string here = fs::current_path().string();
    if (::chdir(dir.path.c_str()) != 0)
        throw std::runtime_error("chdir failed");
    char name[] = "results.txt\n";
    // The size leaves out the terminating zero byte, so the program reads just the name and its
    // newline.
    FILE* answer = fmemopen(name, sizeof name - 1, "r");
    bool ok = true;
    testing::internal::CaptureStdout();
    try {
        kalmi::startup(run, answer);
        kalmi::system_variables(run);
        stages(run);
    } catch (const common::Stop&) {
        ok = false;
    }
    // Reached after a stop too: googletest allows one stdout capture at a time, so it must end
    // here.
    std::string out = testing::internal::GetCapturedStdout();
    if (console)
        *console = out;
    std::fclose(answer);
    if (run.out)
        std::fclose(run.out);
    run.out = nullptr;
    common::close_input(run.lab);
    if (::chdir(here.c_str()) != 0)
        throw std::runtime_error("chdir failed");
    return ok;
}

void dairy_inputs(kalmi::Run& run)
{
    kalmi::input_stage(run);
    kalmi::coefficients(run.r);
}

void set_dairy_option(const ScratchDir& dir, int k, const std::string& value)
{
    set_option(dir.file("PARAD.TXT"), k, value);
}

} // namespace testutil
