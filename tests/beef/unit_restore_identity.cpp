// Restore identity on the whole state: after the restore pass of every block
// of the perturbation machine, the last one included, every quantity of the
// record stands where the base run left it, apart from what the machine itself
// sets. Each example set runs in process; the record is dumped after the base
// run and after each restore pass.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "beef/dump.h"
#include "beef/model_pass.h"
#include "beef/perturbation.h"
#include "common/perturb.h"
#include "beef/run.h"
#include "testutil.h"

using namespace kaldu;

namespace {

std::string dump_of(const Record& r)
{
    return testutil::written([&r](FILE* f) { write_dump(r, f); });
}

// What only the machine sets, of the quantities in the dump: its trait
// values and the profits of its pairs, the marginal values, the saved base
// values of the moved inputs and the work arrays and scores of the threshold
// shifts. (Its counters are not in the dump.)
const std::set<std::string> machine_own = {
    "tvm", "tvh", "tvl", "Tprofh", "Tprofl", "ew", "ew0", "zzlosc",
    "dysffl", "dysffld", "dysffldl", "dysffldr", "dysffll", "dysfflql", "dysfflqm", "dysfflqr", "dysfflr",
    "dysmml", "dysmmld", "dysmmldl", "dysmmldr", "dysmmll", "dysmmlql", "dysmmlqm", "dysmmlqr", "dysmmlr",
    "Pcfc", "Pcfcd", "Pcfcdl", "Pcfcdr", "Pcfcl", "Pcfcql", "Pcfcqm", "Pcfcqr", "Pcfcr",
    "Pcfl", "Pcfld", "Pcfldl", "Pcfldr", "Pcfll", "Pcflql", "Pcflqm", "Pcflqr", "Pcflr",
    "dysfflmc", "dysmmlmc", "Pcfcmc", "Pcflmc", "Pcfcmcb", "Pcfcmcc", "Pcfcmcca", "Pcfcmch",
    "Pcflmcb", "Pcflmcc", "Pcflmcca", "Pcflmch", "Pc0", "dysff0", "dysmm0",
};

// The dump's lines, less those of the machine's own quantities, by their
// left side ("name" or "name[i]" or "name[i][j]").
std::map<std::string, std::string> model_lines(const std::string& dump, std::set<std::string>& names)
{
    std::map<std::string, std::string> lines;
    size_t at = 0;
    while (at < dump.size()) {
        size_t end = dump.find('\n', at);
        std::string line = dump.substr(at, end - at);
        at = end == std::string::npos ? dump.size() : end + 1;
        size_t eq = line.find(" = ");
        if (eq == std::string::npos)
            continue;
        std::string name = line.substr(0, line.find_first_of("[ "));
        if (machine_own.count(name))
            continue;
        names.insert(name);
        EXPECT_TRUE(lines.emplace(line.substr(0, eq), line.substr(eq + 3)).second) << line;
    }
    return lines;
}

} // namespace

TEST(RestoreIdentity, EveryRestorePassLeavesTheWholeRecordAsTheBaseRunDid)
{
    for (const char* set : {"beef-ps1", "beef-ps2", "beef-ps3"}) {
        SCOPED_TRACE(set);
        auto run = std::make_unique<kaldu::Run>();
        testutil::load_example(*run, set);
        std::string base;
        std::vector<std::pair<int, std::string>> restored; // run number and dump of each restore pass
        std::vector<int> traits;                           // the trait of every pass, the base run's first
        int passes = 0, last = 0;
        // Every block is five passes, the last of them its restore pass; the
        // passes are counted, so a block that a run skips shifts nothing.
        Pass pass = [&](Record& x) {
            model_pass(x);
            ++passes;
            last = x.evrun;
            traits.push_back(x.trait);
            if (passes == 1)
                base = dump_of(x);
            else if ((passes - 1) % common::block_passes == 0)
                restored.emplace_back(last, dump_of(x));
        };
        testing::internal::CaptureStdout();
        model_loop(run->r, pass);
        testing::internal::GetCapturedStdout();
        std::fclose(run->out);
        run->out = nullptr;
        ASSERT_EQ(run->r.evrun, 133);
        // every block ends with its restore pass, the last one included
        ASSERT_GT(restored.size(), 20u);
        EXPECT_EQ((passes - 1) % common::block_passes, 0) << passes << " passes";
        EXPECT_EQ(restored.back().first, last);
        // the passes counted as one block are those of one trait
        ASSERT_EQ(traits.size(), static_cast<size_t>(passes));
        EXPECT_EQ(traits[0], 0);
        for (int i = 1; i < passes; ++i) {
            const int first = i - (i - 1) % common::block_passes;
            EXPECT_NE(traits[i], 0) << "pass " << i + 1;
            EXPECT_EQ(traits[i], traits[first]) << "pass " << i + 1;
        }

        std::set<std::string> names;
        const auto a = model_lines(base, names);
        EXPECT_GT(names.size(), 400u); // the comparison covers the model's quantities, not a few lines
        int shown = 0;
        for (const auto& [evrun, dump] : restored) {
            const auto b = model_lines(dump, names);
            for (const auto& [key, v] : a) {
                auto it = b.find(key);
                std::string w = it == b.end() ? "(no line)" : it->second;
                if (w != v && shown++ < 20)
                    ADD_FAILURE() << key << ": base run " << v << ", after restore pass " << evrun << " " << w;
            }
            for (const auto& [key, w] : b)
                if (!a.count(key) && shown++ < 20)
                    ADD_FAILURE() << key << ": base run (no line), after restore pass " << evrun << " " << w;
        }
        EXPECT_EQ(shown, 0);
    }
}
