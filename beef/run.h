// One run of the beef-cattle program: the record and the files that stay
// open from start-up to the end of the report.
#pragma once

#include <cstdio>
#include <ctime>

#include "../common/textio.h"
#include "record.h"

namespace kaldu {

struct Run {
    Record r;
    common::InFile lab;  // TEXT_OUT.TXT
    FILE* out = nullptr; // the results file
    std::clock_t zac = 0;
    // What the closing lines may name: the results file was created, and CHECK
    // written completely, by this run.
    bool results_created = false;
    bool wrote_check = false;
};

// The base run is the first pass, before any trait is moved; only it prints
// the stages' progress lines and keeps the base-run quantities.
inline bool base_run(const Record& r) { return r.trait == 0; }

// Whole run from start-up to the closing lines; returns the exit status.
int run_kaldu(Run& run, FILE* in);

// Stages of the frame.
void startup(Run& run, FILE* in);
void system_variables(Run& run);
void closing(Run& run);

} // namespace kaldu
