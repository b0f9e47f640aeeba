// The files that a run of each example set writes, against copies kept in the
// source tree: the results file, the dumps (CHECK; CHECKDhelp and CHECKD) and,
// in production system 3, the transfer files T.TXT and FROM1_3.TXT. They guard against unintended
// changes only; the values themselves are checked by the other tests. After an
// intended change, replace a copy with the file of a fresh run of its set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testutil.h"

using namespace testutil;

namespace {

// The copy of a file kept for an example set.
std::string golden(const std::string& set, const std::string& file)
{
    return read_file(std::string(SOURCE_DIR) + "/tests/golden/" + set + "-" + file);
}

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

} // namespace

TEST(Golden, FilesWrittenByTheExampleSets)
{
    struct Set {
        const char* name;
        bool dairy;
        std::vector<std::string> files;
    } sets[] = {
        {"beef-ps1", false, {"results.txt", "CHECK"}},
        {"beef-ps2", false, {"results.txt", "CHECK"}},
        {"beef-ps3", false, {"results.txt", "CHECK", "T.TXT", "FROM1_3.TXT"}},
        {"dairy-pure", true, {"results.txt", "CHECKDhelp", "CHECKD"}},
        {"dairy-cross", true, {"results.txt", "CHECKDhelp", "CHECKD"}},
        {"dairy-beef3", true, {"results.txt", "CHECKDhelp", "CHECKD"}},
    };
    for (const Set& s : sets) {
        SCOPED_TRACE(s.name);
        ScratchDir dir(s.name);
        ASSERT_EQ((s.dairy ? run_kalmi : run_kaldu)(dir.path, "results.txt\n").status, 0);
        for (const std::string& f : s.files) {
            SCOPED_TRACE(f);
            std::string want = golden(s.name, f);
            ASSERT_FALSE(want.empty());
            ASSERT_TRUE(file_exists(dir.file(f)));
            expect_same(read_file(dir.file(f)), want);
        }
    }
}
