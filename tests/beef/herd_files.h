// Herds written here from an example set: the items of a parameter file
// replaced by their number, and the inputs of a herd's folder read in process.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "beef/run.h"
#include "beef/beef_testutil.h"
#include "testutil.h"

namespace herd_files {

// A parameter file as its items (the helper all tests share).
using testutil::ItemFile;

// The inputs of a run read in process from the files of dir, as the program
// reads them up to the end of the coefficient stage; false when a check of
// the inputs stopped the run. The results file is not kept.
inline bool load(kaldu::Run& run, const std::string& dir)
{
    const bool loaded = testutil::load_dir(run, dir);
    if (run.out)
        std::fclose(run.out);
    run.out = nullptr;
    return loaded;
}

} // namespace herd_files
