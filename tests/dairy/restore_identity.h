// The restore identity of the dairy machine on the whole state: the dump of the
// record after the base run agrees line for line with the dump after the
// restore pass of every block and with the dump at the machine's end, apart
// from what the machine itself records. A run in a scratch directory, in
// process, as the program makes it, with that comparison after every pass.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/perturb.h"
#include "dairy/dump.h"
#include "dairy/gene_flow.h"
#include "dairy/model_pass.h"
#include "dairy/perturbation.h"
#include "dairy/report.h"
#include "dairy/run.h"
#include "dairy/weighting.h"
#include "dairy/dairy_testutil.h"
#include "testutil.h"

namespace dairy_test {

inline std::vector<std::string> dump_lines(const kalmi::Record& r)
{
    FILE* f = std::tmpfile();
    kalmi::dump_table().write(r, f);
    std::fflush(f);
    std::rewind(f);
    std::vector<std::string> lines;
    std::string line;
    int c;
    while ((c = std::getc(f)) != EOF) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    std::fclose(f);
    return lines;
}

// What only the machine writes: its scalars, the marginal values, its save areas and
// the scores of the threshold shifts; ewdiff is listed where ew is.
inline bool machine_own(const std::string& line)
{
    static const std::set<std::string> own = {
        "trait",     "tvm",       "tvh",       "tvl",      "avh",         "avl",         "Tprofh",
        "Tprofl",    "Tprofm",    "milktotm",  "milktoth", "milktotl",    "deltamilk",   "deltacow",
        "ew",        "ew0",       "ewdiff",   "zzlosc",    "zzircmy",  "zzdmi",       "dysfflmc",    "dysmmlmc",
        "dysscoreav", "dysscoreavf", "dysscoreavm", "Pcflmcb", "Pcflmch", "Pcflmcca", "Pcflmcc",
        "Pcfcmcb",   "Pcfcmch",   "Pcfcmcca",  "Pcfcmcc"};
    std::string name = line.substr(0, line.find_first_of("[ "));
    return own.count(name) > 0;
}

// The dump's lines less those of the machine's own quantities.
inline std::vector<std::string> model_lines(const kalmi::Record& r)
{
    std::vector<std::string> k;
    for (const std::string& l : dump_lines(r))
        if (!machine_own(l))
            k.push_back(l);
    return k;
}

// Compares the model's lines of a dump with those of the base run; a few
// differences are shown, and their number is returned.
inline int differences(const std::vector<std::string>& a, const std::vector<std::string>& b, const std::string& where)
{
    int shown = 0;
    if (a.size() != b.size()) {
        std::set<std::string> sa(a.begin(), a.end()), sb(b.begin(), b.end());
        for (const std::string& l : b)
            if (!sa.count(l) && shown++ < 10)
                ADD_FAILURE() << where << ": only there: " << l;
        for (const std::string& l : a)
            if (!sb.count(l) && shown++ < 10)
                ADD_FAILURE() << where << ": only in the base run: " << l;
        return shown + 1;
    }
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && shown++ < 10)
            ADD_FAILURE() << where << ": base run " << a[i] << ", there " << b[i];
    return shown;
}

// What a run held against the restore identity gave.
struct Restored {
    bool completed = false; // no stop ended it
    std::string console;
    int passes = 0, blocks = 0;
    int differing = 0; // restore passes whose dump differs from the base run's (at most 3 are shown)
    size_t base_lines = 0;
};

// Runs the program's stages in dir, holding the dump after every restore pass
// and at the machine's end against the base run's (each difference a failure);
// with complete, then the steps after the machine, as a run of the program:
// gene flow, weighting, the results report and CHECKD.
inline Restored run_restored(const testutil::ScratchDir& dir, bool complete)
{
    Restored out;
    auto run = std::make_unique<kalmi::Run>();
    std::vector<std::string> base;
    // Every block is five passes, the last of them its restore pass; the passes
    // are counted, so a block that a run skips shifts nothing.
    out.completed = testutil::run_dairy_in(
        dir, *run,
        [&](kalmi::Run& run) {
            testutil::dairy_inputs(run);
            kalmi::model_loop(
                run.r,
                [&](kalmi::Record& r) {
                    kalmi::model_pass(r, run.out);
                    ++out.passes;
                    if (out.passes > 1 && (out.passes - 1) % common::block_passes == 0) {
                        ++out.blocks;
                        const std::string where = "restore pass " + std::to_string(r.evrun) + " (trait " +
                                                  std::to_string(r.trait) + ")";
                        if (out.differing < 3 && differences(base, model_lines(r), where) > 0)
                            ++out.differing;
                    }
                },
                [&](const kalmi::Record& r) {
                    base = model_lines(r);
                    if (complete)
                        kalmi::dump_table().dump(r, "CHECKDhelp");
                });
            // and at the machine's end, after the sections that run no passes
            if (differences(base, model_lines(run.r), "the machine's end") > 0)
                ++out.differing;
            if (!complete)
                return;
            kalmi::gene_flow(run.r);
            kalmi::weighting(run.r);
            kalmi::results_report(run);
            kalmi::dump_table().dump(run.r, "CHECKD");
        },
        &out.console);
    out.base_lines = base.size();
    return out;
}

} // namespace dairy_test
