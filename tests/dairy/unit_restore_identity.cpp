// The restore identity of the dairy machine on the whole state: the dump of the
// record after the base run and the dump after the last restore pass agree line
// for line, apart from what the machine itself records.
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

void expect_restored(const std::string& example, int option = 0, int value = 0)
{
    auto run = std::make_unique<kalmi::Run>();
    testutil::ScratchDir dir(example);
    if (option)
        testutil::set_dairy_option(dir, option, value);
    std::vector<std::string> base;
    int passes = 0;
    ASSERT_TRUE(testutil::run_dairy_in(dir, *run, [&](kalmi::Run& run) {
        testutil::dairy_inputs(run);
        kalmi::model_loop(
            run.r,
            [&](kalmi::Record& r) {
                kalmi::model_pass(r);
                ++passes;
            },
            [&](const kalmi::Record& r) { base = dump_lines(r); });
    })) << example;
    std::vector<std::string> last = dump_lines(run->r);
    EXPECT_GT(passes, 50) << example;
    auto kept = [](const std::vector<std::string>& lines) {
        std::vector<std::string> k;
        for (const std::string& l : lines)
            if (!machine_own(l))
                k.push_back(l);
        return k;
    };
    const std::vector<std::string> a = kept(base), b = kept(last);
    if (a.size() != b.size()) {
        std::set<std::string> sa(a.begin(), a.end());
        for (const std::string& l : b)
            if (!sa.count(l))
                ADD_FAILURE() << example << ": only after the machine: " << l;
    }
    ASSERT_EQ(a.size(), b.size()) << example;
    int compared = 0;
    for (size_t i = 0; i < a.size(); ++i, ++compared)
        EXPECT_EQ(a[i], b[i]) << example << " option " << option << " = " << value;
    EXPECT_GT(compared, 3000);
}

TEST(DairyRestoreIdentity, LastRestorePassLeavesTheWholeRecordAsTheBaseRun)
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
