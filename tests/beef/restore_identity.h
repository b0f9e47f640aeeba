// The restore identity on the whole state of a beef run: after the restore
// pass of every block of the perturbation machine, the last one included,
// every quantity of the record stands where the base run left it, apart from
// what the machine itself sets. The record is dumped after the base run and
// after each restore pass, and the dumps are held line by line.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "beef/dump.h"
#include "beef/model_pass.h"
#include "beef/perturbation.h"
#include "beef/run.h"
#include "common/perturb.h"
#include "testutil.h"

namespace restore_identity {

inline std::string dump_of(const kaldu::Record& r)
{
    return testutil::written([&r](FILE* f) { kaldu::dump_table().write(r, f); });
}

// What only the machine sets, of the quantities in the dump: its trait
// values and the profits of its pairs, the marginal values, the saved base
// values of the moved inputs and the work arrays and scores of the threshold
// shifts. (Its counters are not in the dump.)
inline const std::set<std::string> machine_own = {
    "tvm", "tvh", "tvl", "Tprofh", "Tprofl", "ew", "ew0", "zzlosc",
    "dysffl", "dysffld", "dysffldl", "dysffldr", "dysffll", "dysfflql", "dysfflqm", "dysfflqr", "dysfflr",
    "dysmml", "dysmmld", "dysmmldl", "dysmmldr", "dysmmll", "dysmmlql", "dysmmlqm", "dysmmlqr", "dysmmlr",
    "Pcfc", "Pcfcd", "Pcfcdl", "Pcfcdr", "Pcfcl", "Pcfcql", "Pcfcqm", "Pcfcqr", "Pcfcr",
    "Pcfl", "Pcfld", "Pcfldl", "Pcfldr", "Pcfll", "Pcflql", "Pcflqm", "Pcflqr", "Pcflr",
    "dysfflmc", "dysmmlmc", "Pcfcmc", "Pcflmc", "Pcfcmcb", "Pcfcmcc", "Pcfcmcca", "Pcfcmch",
    "Pcflmcb", "Pcflmcc", "Pcflmcca", "Pcflmch", "Pc0", "dysff0", "dysmm0",
};

// The name of a dump line ("name" of "name[i][j] = v").
inline std::string name_of(const std::string& line) { return line.substr(0, line.find_first_of("[ ")); }

// The dump's lines, less those of the machine's own quantities, in their order.
inline std::vector<std::string> model_lines(const std::string& dump)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < dump.size()) {
        size_t end = dump.find('\n', at);
        std::string line = dump.substr(at, end - at);
        at = end == std::string::npos ? dump.size() : end + 1;
        if (line.find(" = ") == std::string::npos || machine_own.count(name_of(line)))
            continue;
        lines.push_back(std::move(line));
    }
    return lines;
}

// The same by their left side ("name" or "name[i]" or "name[i][j]").
inline std::map<std::string, std::string> by_key(const std::vector<std::string>& lines)
{
    std::map<std::string, std::string> m;
    for (const std::string& line : lines) {
        const size_t eq = line.find(" = ");
        EXPECT_TRUE(m.emplace(line.substr(0, eq), line.substr(eq + 3)).second) << line;
    }
    return m;
}

// What a run of the model loop leaves for the identity: the dump and the
// profit of the base run and of every restore pass, with its run number, and
// the trait of every pass.
struct Passes {
    std::string base;
    float base_profit = 0.0f;
    std::vector<std::pair<int, std::string>> restored;
    std::vector<float> restored_profit;
    std::vector<int> traits;
    int passes = 0, last = 0;
};

// Runs the model loop on r, the console captured and dropped. Every block is
// five passes, the last of them its restore pass; the passes are counted, so a
// block that a run skips shifts nothing.
inline Passes run_loop(kaldu::Record& r)
{
    Passes p;
    kaldu::Pass pass = [&p](kaldu::Record& x) {
        kaldu::model_pass(x);
        ++p.passes;
        p.last = x.evrun;
        p.traits.push_back(x.trait);
        if (p.passes == 1) {
            p.base = dump_of(x);
            p.base_profit = x.Tprof;
        } else if ((p.passes - 1) % common::block_passes == 0) {
            p.restored.emplace_back(p.last, dump_of(x));
            p.restored_profit.push_back(x.Tprof);
        }
    };
    testing::internal::CaptureStdout();
    try {
        kaldu::model_loop(r, pass);
    } catch (...) {
        testing::internal::GetCapturedStdout();
        throw;
    }
    testing::internal::GetCapturedStdout();
    return p;
}

// The lines in which a restore pass differs from the base run (at most
// `most` of them), each saying both values; empty when the identity holds.
// The profits are held to the bit as well.
inline std::vector<std::string> differences(const Passes& p, size_t most = 20)
{
    std::vector<std::string> found;
    const std::vector<std::string> a = model_lines(p.base);
    std::map<std::string, std::string> ak;
    for (size_t i = 0; i < p.restored.size() && found.size() < most; ++i) {
        const auto& [evrun, dump] = p.restored[i];
        if (p.restored_profit[i] != p.base_profit) {
            char line[160];
            std::snprintf(line, sizeof line, "Tprof: base run %.9g, after restore pass %d %.9g",
                          static_cast<double>(p.base_profit), evrun, static_cast<double>(p.restored_profit[i]));
            found.push_back(line);
        }
        const std::vector<std::string> b = model_lines(dump);
        if (a == b)
            continue;
        if (ak.empty())
            ak = by_key(a);
        const auto bk = by_key(b);
        for (const auto& [key, v] : ak) {
            auto it = bk.find(key);
            const std::string w = it == bk.end() ? "(no line)" : it->second;
            if (w != v && found.size() < most)
                found.push_back(key + ": base run " + v + ", after restore pass " + std::to_string(evrun) + " " + w);
        }
        for (const auto& [key, w] : bk)
            if (!ak.count(key) && found.size() < most)
                found.push_back(key + ": base run (no line), after restore pass " + std::to_string(evrun) + " " + w);
    }
    return found;
}

} // namespace restore_identity
