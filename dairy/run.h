// One run of the dairy-cattle program: the record and the files that stay
// open from start-up to the end of the report.
#pragma once

#include <cstdio>
#include <ctime>

#include "../common/textio.h"
#include "../common/transfer.h"
#include "record.h"

namespace kalmi {

struct Run {
    Record r;
    common::InFile lab;  // TEXTD_OUT.TXT
    FILE* out = nullptr; // the results file
    char outname[128] = {};
    std::clock_t zac = 0;
    bool results_created = false; // the results file was created by this run and holds its end
    // T.TXT and FROM1_3.TXT in the beef-system case, opened together in the input stage
    // and each closed once read.
    common::TransferPair transfer;
};

// The base run is the first pass, before any trait is moved; only it prints
// the stages' progress lines and keeps the base-run quantities.
inline bool base_run(const Record& r) { return r.trait == 0; }

// Whole run from start-up to the closing lines; returns the exit status.
int run_kalmi(Run& run, FILE* in);

// Stages of the frame.
void startup(Run& run, FILE* in);
void system_variables(Run& run);
void closing(Run& run);

} // namespace kalmi
