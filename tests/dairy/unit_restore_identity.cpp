// The restore identity of the dairy machine on the whole state: the dump of the
// record after the base run agrees line for line with the dump after the restore
// pass of every block and with the dump at the machine's end, apart from what
// the machine itself records.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dairy/dump.h"
#include "dairy/perturbation.h"
#include "dairy/model_pass.h"
#include "common/perturb.h"
#include "dairy/run.h"
#include "testutil.h"

namespace {

std::vector<std::string> dump_lines(const kalmi::Record& r)
{
    FILE* f = std::tmpfile();
    kalmi::write_dump(r, f);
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
bool machine_own(const std::string& line)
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
std::vector<std::string> model_lines(const kalmi::Record& r)
{
    std::vector<std::string> k;
    for (const std::string& l : dump_lines(r))
        if (!machine_own(l))
            k.push_back(l);
    return k;
}

// Compares the model's lines of a dump with those of the base run; a few
// differences are shown, and their number is returned.
int differences(const std::vector<std::string>& a, const std::vector<std::string>& b, const std::string& where)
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

void expect_restored(const std::string& example, int option = 0, int value = 0)
{
    SCOPED_TRACE(example + " option " + std::to_string(option) + " = " + std::to_string(value));
    auto run = std::make_unique<kalmi::Run>();
    testutil::ScratchDir dir(example);
    if (option)
        testutil::set_dairy_option(dir, option, value);
    std::vector<std::string> base;
    int passes = 0, blocks = 0, differing = 0;
    // Every block is five passes, the last of them its restore pass; the passes
    // are counted, so a block that a run skips shifts nothing.
    ASSERT_TRUE(testutil::run_dairy_in(dir, *run, [&](kalmi::Run& run) {
        testutil::dairy_inputs(run);
        kalmi::model_loop(
            run.r,
            [&](kalmi::Record& r) {
                kalmi::model_pass(r);
                ++passes;
                if (passes > 1 && (passes - 1) % common::block_passes == 0) {
                    ++blocks;
                    const std::string where = "restore pass " + std::to_string(r.evrun) + " (trait " +
                                              std::to_string(r.trait) + ")";
                    if (differing < 3 && differences(base, model_lines(r), where) > 0)
                        ++differing;
                }
            },
            [&](const kalmi::Record& r) { base = model_lines(r); });
    }));
    EXPECT_GT(passes, 50);
    EXPECT_EQ((passes - 1) % common::block_passes, 0) << passes << " passes";
    EXPECT_EQ(blocks, (passes - 1) / common::block_passes);
    EXPECT_EQ(differing, 0);
    // and at the machine's end, after the sections that run no passes
    const std::vector<std::string> last = model_lines(run->r);
    EXPECT_EQ(differences(base, last, "the machine's end"), 0);
    EXPECT_GT(base.size(), 3000u);
}

TEST(DairyRestoreIdentity, EveryRestorePassLeavesTheWholeRecordAsTheBaseRun)
{
    expect_restored("dairy-pure");
    expect_restored("dairy-cross");
    expect_restored("dairy-beef3");
    // The milk-quota correction records more of the base run; the cell classes of
    // another payment scheme and a herd of 15 cycles.
    expect_restored("dairy-pure", 14, 3);
    expect_restored("dairy-cross", 15, 5);
}

} // namespace
