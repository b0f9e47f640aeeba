// What the system-variable stage derives from the options.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

#include "beef/run.h"
#include "testutil.h"

using namespace kaldu;

namespace {

// Runs the system-variable stage on a PARA.TXT with the given options.
std::unique_ptr<Run> system_stage(const int (&v)[14])
{
    testutil::ScratchDir dir;
    // Position alone tells the options apart: every line after the heading carries the same label,
    // so v must be in the order the stage reads.
    std::string para = "\"Options\"\n";
    for (int x : v)
        para += std::to_string(x) + " \"option\"\n";
    testutil::write_file(dir.file("PARA.TXT"), para);
    testutil::write_file(dir.file("TEXT_OUT.TXT"), "\"one\" \"two\"");

    auto run = std::make_unique<Run>();
    init_record(run->r);
    char cwd[4096];
    EXPECT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    // The label file is opened by its bare name, so the change of directory must come first; the
    // old one is restored before the caller goes on.
    EXPECT_EQ(::chdir(dir.path.c_str()), 0);
    run->lab = common::open_input("TEXT_OUT.TXT", "label text");
    common::outputr(run->lab);
    run->out = std::tmpfile();
    system_variables(*run);
    std::fclose(run->out);
    // Cleared so that the returned Run does not carry a pointer to a closed stream.
    run->out = nullptr;
    common::close_input(run->lab);
    EXPECT_EQ(::chdir(cwd), 0);
    return run;
}

} // namespace

// The sizes follow from LL: TT = 6 x LL - 2, CC = TT + 24 and GG = CC + 10, so LL 4 gives 22, 46
// and 56. With rfi_f set, feedlot 1 raises rfi_fa and feedlot 2 raises rfi_fx, while feedlot 0
// clears rfi_f itself.
TEST(SystemVariableStage, SizesAndResidualIntakeFlags)
{
    struct Case {
        int feedlot, rfi_f, LL;
        int rfi_fa, rfi_fx, rfi_f_after, TT, CC, GG;
    } cases[] = {
        {1, 1, 4, 1, 0, 1, 22, 46, 56},
        {2, 1, 20, 0, 1, 1, 118, 142, 152},
        {0, 1, 8, 0, 0, 0, 46, 70, 80},
        {2, 0, 8, 0, 0, 0, 46, 70, 80},
    };
    for (const Case& c : cases) {
        // Only options 2, 10 and 13 vary between the cases.
        int v[14] = {1, c.feedlot, 1, 1, 1, 1, 1, 1, 1, c.LL, 1, 0, c.rfi_f, 0};
        auto run = system_stage(v);
        const Record& r = run->r;
        EXPECT_EQ(r.rfi_fa, c.rfi_fa) << c.feedlot << " " << c.rfi_f;
        EXPECT_EQ(r.rfi_fx, c.rfi_fx) << c.feedlot << " " << c.rfi_f;
        EXPECT_EQ(r.rfi_f, c.rfi_f_after) << c.feedlot << " " << c.rfi_f;
        EXPECT_EQ(r.TT, c.TT);
        EXPECT_EQ(r.CC, c.CC);
        EXPECT_EQ(r.GG, c.GG);
        EXPECT_EQ(r.LL, c.LL);
        // The largest herd fills every extent to its last element.
        EXPECT_LT(r.TT, NSTATE);
        EXPECT_LT(r.CC, NCAT);
        EXPECT_LT(r.GG, NSUB);
        EXPECT_EQ(r.nsect, 0);
        EXPECT_EQ(r.nfile, 1);
    }
}

TEST(SystemVariableStage, OptionsInFileOrder)
{
    int v[14] = {3, 2, 2, 3, 2, 1, 2, 1, 2, 9, 3, 1, 0, 1};
    auto run = system_stage(v);
    const Record& r = run->r;
    // Listed in the order of the lines in PARA.TXT, so got[i] pairs with v[i]; LL, the tenth, must
    // come back as 9.
    const int got[14] = {r.prodsys, r.feedlot, r.tech1, r.maturity, r.lactcur, r.feedcost, r.insh,
                         r.insc,    r.gene_flow, r.LL, r.gstd,     r.rfi_h,    r.rfi_f,  r.rfi_cow};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(got[i], v[i]) << "option " << i + 1;
}
