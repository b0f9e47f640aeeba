// The files that a run of each example set writes, against copies kept in the
// source tree: the results file, the dumps (CHECK; CHECKDhelp and CHECKD) and,
// in production system 3, the transfer files T.TXT and FROM1_3.TXT; every file
// the run writes or changes has its copy, tests/golden/SET-FILE, and every copy
// its file. They guard against unintended changes only; the values themselves
// are checked by the other tests, which compare with a run of the same build.
// This test alone reads the copies; after an intended change they are
// rewritten by scripts/update-golden, whose report of the changed lines is read
// before the copies are committed.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "testutil.h"

using namespace testutil;

namespace {

// Byte for byte, with the first differing line in the message.
void expect_same(const std::string& got, const std::string& want)
{
    if (got == want)
        return;
    size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at])
        ++at;
    auto line_start = want.rfind('\n', at == 0 ? 0 : at - 1);
    line_start = line_start == std::string::npos || at == 0 ? 0 : line_start + 1;
    ADD_FAILURE() << "first difference at byte " << at << " (sizes " << got.size() << " and " << want.size()
                  << "), in the line\n"
                  << want.substr(line_start, want.find('\n', at) - line_start) << "\nnow\n"
                  << got.substr(line_start, got.find('\n', at) - line_start);
}

// The copies of one set's files, by the file's name. A copy belongs to the
// longest set name it starts with, so that beef-ps2 does not take the copies of
// a set beef-ps2-x.
std::map<std::string, std::string> golden_of(const std::string& set, const std::vector<std::string>& sets)
{
    std::map<std::string, std::string> copies;
    const std::string prefix = set + "-";
    for (const auto& [name, text] : snapshot(std::string(SOURCE_DIR) + "/tests/golden")) {
        if (name.rfind(prefix, 0) != 0)
            continue;
        bool longer = false;
        for (const std::string& other : sets)
            longer = longer || (other.size() > set.size() && name.rfind(other + "-", 0) == 0);
        if (!longer)
            copies[name.substr(prefix.size())] = text;
    }
    return copies;
}

} // namespace

TEST(Golden, FilesWrittenByTheExampleSets)
{
    const std::vector<std::string> sets = example_sets();
    ASSERT_FALSE(sets.empty());
    size_t copies = 0;
    for (const std::string& set : sets) {
        SCOPED_TRACE(set);
        const std::map<std::string, std::string>& written = example_outputs(set);
        const std::map<std::string, std::string> kept = golden_of(set, sets);
        ASSERT_TRUE(written.count("results.txt"));
        for (const auto& [name, text] : written) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(kept.count(name)) << "no copy of " << name << " in tests/golden";
            expect_same(text, kept.at(name));
        }
        for (const auto& [name, text] : kept)
            EXPECT_TRUE(written.count(name)) << name << " has a copy but the run does not write it";
        copies += kept.size();
    }
    EXPECT_EQ(copies, files_in(std::string(SOURCE_DIR) + "/tests/golden").size()) << "a copy of no set";
}
