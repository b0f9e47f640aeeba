#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include "beef/dump.h"
#include "beef/run.h"
#include "beef/stretch_invariants.h"
#include "common/invariants.h"
#include "common/stop.h"
#include "testutil.h"

using namespace kaldu;

namespace {

std::unique_ptr<Run> small_herd()
{
    auto run = std::make_unique<Run>();
    Record& r = run->r;
    init_record(r);
    r.LL = 4, r.TT = 22, r.CC = 46, r.GG = 56, r.DD = 3, r.p1 = 2, r.p2 = 2, r.acs = 2, r.acd = 5;
    r.insc = 1, r.gstd = 2, r.pcmf = 0.3f, r.rfi_h = 1;
    return run;
}

std::string dump_of(const Record& r)
{
    FILE* f = std::tmpfile();
    dump_table().write(r, f);
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::getc(f)) != EOF)
        s += static_cast<char>(c);
    std::fclose(f);
    return s;
}

bool has(const std::string& s, const std::string& part)
{
    return s.find(part) != std::string::npos;
}

} // namespace

TEST(Dump, LineFormsAndPresenceTest)
{
    auto run = small_herd();
    Record& r = run->r;
    r.Tprof = 123.5f;
    r.ew_d[1] = -0.5f;   // trait 1 has a direct component
    r.ew_d[5] = -5e-7f;  // below the presence limit
    r.adg[3] = 1.25f;
    r.t[2][1] = 0.25;
    std::string d = dump_of(r);
    EXPECT_TRUE(has(d, "\nTprof =   123.500000\n"));
    EXPECT_TRUE(has(d, "\new_d[1] =      -0.5000\n"));
    EXPECT_FALSE(has(d, "ew_d[5]"));
    EXPECT_TRUE(has(d, "\nadg[3] =         1.2500\n"));
    EXPECT_TRUE(has(d, "\nt[2][1] =     0.250000\n"));
    EXPECT_TRUE(has(d, "\nD = 6\n"));
    EXPECT_TRUE(has(d, "\nLL = 4\n"));
    EXPECT_TRUE(d.rfind("a2 =       0.0000\n", 0) == 0);
    // an array with nothing present leaves its blank line: two in a row
    EXPECT_TRUE(has(d, "ab[") == false);
    EXPECT_TRUE(has(d, "a4 =       0.0000\n\n\nacd = 5\n"));
    // every cycle, zeros included, for the calving-difficulty classes
    EXPECT_TRUE(has(d, "\ndysff[2][3] =     0.000000\n"));
    EXPECT_FALSE(has(d, "dysff[3]"));
}

TEST(Dump, ConditionalParagraphs)
{
    auto run = small_herd();
    Record& r = run->r;
    std::string with = dump_of(r);

    EXPECT_TRUE(has(with, "\nPcs[0][0] =       0.0000\n"));
    EXPECT_TRUE(has(with, "\nprcs =     0.000000\nprdg"));
    EXPECT_TRUE(has(with, "\nrfi[4] =     0.0000\n"));
    EXPECT_FALSE(has(with, "rfi[7]"));
    // with some residual intake the option lines and the empty paragraph of the
    // fattening variables keep their blank lines
    EXPECT_TRUE(has(with, "\nrfi_h = 1\n\nrfis[1] =     0.0000\n"));
    EXPECT_TRUE(has(with, "\nrfis[46] =     0.0000\n\n\nrfiw[1] =     0.0000\n"));
    r.pcmf = 0.0f;
    r.insc = 2;
    r.rfi_h = 0;
    std::string without = dump_of(r);
    EXPECT_FALSE(has(without, "Pcs["));
    EXPECT_FALSE(has(without, "Prcs["));
    EXPECT_TRUE(has(without, "\n\nprdg =     0.000000\n"));
    EXPECT_FALSE(has(without, "rfi["));
    EXPECT_FALSE(has(without, "rfis["));
    EXPECT_TRUE(has(without, "rfi_h = 0\nsdcd ="));
    EXPECT_FALSE(has(without, "adgwsc"));
    // no residual feed intake, no castrates, insc 2: paragraphs drop out of the list
    auto names_with = dump_table().paragraph_names(run->r);
    EXPECT_EQ(names_with.front(), "a2");
    EXPECT_EQ(names_with.back(), "zzlosc");
}

TEST(Dump, StandardDeviationsByOption)
{
    auto run = small_herd();
    Record& r = run->r;
    r.gstd = 1;
    std::string none = dump_of(r);
    EXPECT_FALSE(has(none, "gstd_d["));
    EXPECT_FALSE(has(none, "gstd_m["));
    r.gstd = 3;
    for (int k = 1; k <= 33; ++k)
        r.to[k] = k == 4 || k == 9 ? 2 : 1;
    std::string per_trait = dump_of(r);
    EXPECT_TRUE(has(per_trait, "\ngstd_d[4] =     0.0000\n"));
    EXPECT_TRUE(has(per_trait, "\ngstd_d[9] =     0.0000\n"));
    EXPECT_TRUE(has(per_trait, "\ngstd_m[4] =     0.0000\n")); // trait 4 is maternal
    EXPECT_FALSE(has(per_trait, "gstd_m[9]"));
    EXPECT_FALSE(has(per_trait, "gstd_d[5]"));
}

TEST(Dump, EndsWithTheLastPresentLossProbability)
{
    auto run = small_herd();
    Record& r = run->r;
    std::string d = dump_of(r);
    EXPECT_TRUE(d.size() > 2 && d.substr(d.size() - 2) == "\n\n"); // blank line after wwf, wwm
    r.zzlosc[49] = 0.125f;
    r.zzlosc[50] = 0.5f; // beyond what the dump lists
    d = dump_of(r);
    EXPECT_TRUE(d.size() > 30 && d.substr(d.size() - 27) == "\nzzlosc[49] =     0.125000\n");
}

TEST(Dump, ParagraphsInTheirOrder)
{
    // the first quantity of every paragraph, in the order of the dump
    const std::vector<std::string> expected = {
    "a2", "ab", "acd", "addry", "addrybbs", "addryfas", "addrys", "addryt", "addryw", "adg", "adgbbt",
    "adgs0", "adgs1", "adgs2", "adgs3", "adgst", "adgw", "adgw1", "adgw2", "adgw3", "adgw4", "atdry",
    "atdrybbs", "atdryfas", "atdrys", "atdryt", "atdryw", "avelifecc", "b2", "bw", "bwf", "c2", "cculcm",
    "cculmc", "clcm", "clmc", "cm", "cmat", "cmd", "cost", "costbb", "costf", "costfas", "costfatb", "costff",
    "costfix", "costfixc", "costfs", "costft", "costfw", "costh", "costhbb", "costm", "costmbb", "costo",
    "costoc", "costv", "costvbb", "costvet", "costvetc", "costwt", "costwtbb", "cp", "cp2nm", "cp3nm", "cpin",
    "cr2nmh", "crcmp", "crdys", "D", "dasc", "dcd", "dce", "dconai", "dcostw", "dcw", "ddry", "ddrybbs",
    "ddryfas", "ddrys", "ddryt", "ddryw", "dead48f", "dead48", "dead48m", "deadc", "deadfc", "deadmc", "deai",
    "delta_d", "delta_m", "denm2", "dryf", "dryfx", "dryhayha", "drys", "dryt", "dryw", "ds", "ds0", "ds1",
    "ds2", "ds3", "dsd", "dsl", "dslg", "dsp", "dst", "dung", "dungbb", "dw", "dw0", "dw1", "dw2", "dw3",
    "dw4", "dwd", "dwl", "dwp1", "dwp2", "dwx", "dys", "dysav", "dysf", "dysff", "dysff0", "dysffl",
    "dysffld", "dysffldl", "dysffldr", "dysffll", "dysfflmc", "dysfflql", "dysfflqm", "dysfflqr", "dysfflr",
    "dysm", "dysmat", "dysmm", "dysmm0", "dysmml", "dysmmld", "dysmmldl", "dysmmldr", "dysmmll", "dysmmlmc",
    "dysmmlql", "dysmmlqm", "dysmmlqr", "dysmmlr", "dysscore", "dysscoreav", "ecr2nmc", "edf", "edfx", "eds",
    "edt", "edw", "ew", "ew0", "ew_d", "ewdiff", "ew_m", "ewr_da", "f", "fas", "fase", "faspdi", "fat", "fe",
    "feedcost", "fpdi", "fs", "fse", "fspdi", "ft", "fw0", "fwe", "fwpdi", "gene_flow", "h1mpf", "hd",
    "herdbook", "hm", "hmpf", "insc", "k2", "kpr", "kslb", "l_inv", "l1", "l2", "l2_0", "l3", "l4", "labdys",
    "lactcur", "life", "lifebb", "m_gf", "m_gf0", "m_sum", "maturity", "min", "mp2", "n", "NDEc", "NDEd",
    "NDEr", "ne", "neas", "nebbm", "negs", "negw", "nems", "nemw", "nepc", "nes", "nes0", "nes1", "nes2",
    "nes3", "nescal", "nesl", "nesncal", "nesp", "net", "new", "new1", "new2", "new3", "new4", "newcal",
    "newl", "newncal", "newp", "newp1", "newp2", "Nfav", "np", "npc", "npcsn", "npcsp", "nphs", "Pb", "pbf",
    "Pc0", "pcal", "pcalc", "pcdys", "Pcfc", "Pcfcd", "Pcfcdl", "Pcfcdr", "Pcfcl", "Pcfcmc", "Pcfcql",
    "Pcfcqm", "Pcfcqr", "Pcfcr", "Pcfl", "Pcfld", "Pcfldl", "Pcfldr", "Pcfll", "Pcflmc", "Pcflql", "Pcflqm",
    "Pcflqr", "Pcflr", "pchf", "pcmf", "Pcs", "pcul", "pdi", "pdias", "pdibbm", "pdidf", "pdidfx", "pdids",
    "pdidt", "pdidw", "pdigs", "pdigw", "pdims", "pdimw", "pdipc", "pdis", "pdis0", "pdis1", "pdis2", "pdis3",
    "pdiscal", "pdisl", "pdisncal", "pdisp", "pdit", "pdiw", "pdiw1", "pdiw2", "pdiw3", "pdiw4", "pdiwcal",
    "pdiwl", "pdiwncal", "pdiwp", "pdiwp1", "pdiwp2", "pf", "pff", "Ph", "phc1", "pinmatd", "pinmatnd", "pl",
    "PM", "pm", "pncal", "pncalc", "pp", "pr", "prai", "pras", "Prb", "prb", "Prc", "prc", "Prcs", "prcs",
    "preg2nmc", "preg2nmh", "preg3nmc", "preg3nmh", "pregaic", "pregaih", "prf", "Prh", "prh", "prm",
    "prnphse", "prs", "prst", "prw", "prwt", "qc", "qr", "rev", "rfi", "rfi_cow", "rfis", "rfisc", "rfiw",
    "sdcd", "sl", "sl_1", "sl_2", "sl_3", "sl2", "stcd", "stce", "straw", "strawbb", "t", "tc", "Tcost",
    "tdry", "tdrybbs", "tdrye", "tdryfas", "tdryfase", "tdryfaspdi", "tdrypdi", "tdrys", "tdryse", "tdryspdi",
    "tdryw", "tdrywe", "tdrywpdi", "tech1", "tr", "Trev", "u", "vetdys", "w1conf", "wat", "wbbse", "wcacal",
    "wccal", "wcc", "wccw", "wcd", "wcdys", "wcfat", "wl", "wl_1", "wl_2", "wl_3", "wnphse", "ws0", "ws1",
    "ws2", "ws3", "ww", "ww1", "ww2", "ww3", "wwf", "zzlosc",
    };
    auto run = small_herd(); // castrates, insc 1 and residual feed intake: every paragraph
    EXPECT_EQ(dump_table().paragraph_names(run->r), expected);
    Record& r = run->r;
    r.pcmf = 0.0f;
    r.insc = 2;
    r.rfi_h = 0;
    std::vector<std::string> fewer = expected;
    for (const char* gone : {"Pcs", "Prcs", "pinmatd", "pinmatnd", "rfi", "rfis", "rfiw"})
        fewer.erase(std::find(fewer.begin(), fewer.end(), gone));
    EXPECT_EQ(dump_table().paragraph_names(r), fewer);
}

// In the checked build a value of the dump that is not a number breaks an
// invariant, in a row printed only above a threshold too, which leaves it out.
// In every build, a value of the base run that is no number stops the run
// naming it as the dump would, where the dump would leave it out too.
TEST(Dump, AValueOfTheBaseRunThatIsNoNumberStopsEveryBuildNamingIt)
{
    auto run = small_herd();
    run->r.adg[3] = std::numeric_limits<float>::infinity();
    testing::internal::CaptureStdout();
    std::string why;
    try {
        dump_table().require_finite_base(run->r);
    } catch (const common::Stop& s) {
        why = s.why;
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(why, "\nError: adg[3] of the base run is inf, not a finite number: either an input value at an end "
                   "of its range (of the order of 1e38, or near 0 where the model divides by it) carries it past "
                   "single precision, or the program forms it wrongly from inputs within their ranges. Check the "
                   "input parameters; where they are within proportion, report the input files with this message.\n");
    run->r.adg[3] = 0.0f;
    EXPECT_NO_THROW(dump_table().require_finite_base(run->r));
}

TEST(Dump, AValueThatIsNoNumberBreaksTheCheckedBuildWhereTheDumpLeavesItOut)
{
    if (!common::check_invariants)
        GTEST_SKIP() << "only the checked build checks the dumped values";
    testutil::ScratchDir dir;
    auto run = small_herd();
    run->r.adg[3] = std::nanf("");
    EXPECT_FALSE(has(dump_of(run->r), "adg[3]"));
    const std::string file = dir.path + "/CHECK";
    EXPECT_DEATH(dump_table().dump(run->r, file.c_str()),
                 "Invariant broken: the dump .*CHECK holds adg\\[3\\]\\[0\\]\\[0\\], which is not a finite number");
}

namespace {

// The sign check of the small herd with the probe giving value in place of the
// first element of the row name that the check walks (its indices to at), the
// other elements as they are; the message of the stop, "" where none.
std::string sign_stop(const Record& r, int trait, const std::string& name, double value, std::string& at)
{
    at.clear();
    testing::internal::CaptureStdout();
    std::string why;
    try {
        dump_table().require_signs(r, trait, [&](const common::DumpRow<Record>& row, std::array<int, 3> i, double v) {
            if (at.empty() && name == row.name) {
                at = common::dump_element(row.form, row.name, i);
                return value;
            }
            return v;
        });
    } catch (const common::Stop& s) {
        why = s.why;
    }
    testing::internal::GetCapturedStdout();
    return why;
}

} // namespace

// A value below 0 stops every build where its row's kind cannot be below 0,
// naming the element and the pass; a row of a kind that may be below 0 lets it
// through. Each kind is tried on a row of its own that the small herd walks.
TEST(Dump, AValueBelowZeroOfAKindThatCannotBeStopsEveryBuild)
{
    using namespace common::dump_codes;
    auto run = small_herd();
    const Record& r = run->r;
    ASSERT_NO_THROW(dump_table().require_signs(r, 0));
    for (int kind = K_DAYS; kind <= K_ECHO; ++kind) {
        SCOPED_TRACE(common::dump_kind_words(kind));
        int tried = 0;
        dump_table().for_each_row([&](const common::DumpRow<Record>& row) {
            if (row.kind != kind || tried == 2)
                return;
            std::string at;
            for (int trait : {0, 7}) {
                const std::string why = sign_stop(r, trait, row.name, -1.0, at);
                if (common::dump_kind_signed(kind)) {
                    // the check passes the row by without asking its values
                    EXPECT_EQ(why, "") << row.name;
                    EXPECT_EQ(at, "") << row.name;
                    continue;
                }
                if (at.empty())
                    return; // the herd has no element of this row
                SCOPED_TRACE(at);
                EXPECT_EQ(why.rfind("\nError: " + at + " ", 0), 0u) << why;
                const std::string pass = trait == 0 ? "in the base run" : "in the pass of trait 7, not in the base run";
                EXPECT_TRUE(has(why, " is -1 " + pass + ", but it is " + common::dump_kind_words(kind) +
                                         ", which cannot be below 0.\n"))
                    << why;
            }
            ++tried;
        });
        EXPECT_EQ(tried, 2) << "no two rows of the kind that the small herd walks";
    }
}

TEST(Dump, AValueBelowZeroOfACategoryIsNamedWithTheCategoryInWords)
{
    auto run = small_herd(); // CC 46: the heifer sub-groups are categories 47 to 56
    std::string at;
    const std::string why = sign_stop(run->r, 0, "d", -2.5, at);
    EXPECT_EQ(at, "d[1]");
    EXPECT_EQ(why, "\nError: d[1] (category 1, calves dead at calving) is -2.5 in the base run, but it is a number of "
                   "days, which cannot be below 0.\n"
                   "  Some input is out of proportion to the others (a weight, a daily gain, an age, a length of a\n"
                   "  stretch, a share past its whole), or the program forms it wrongly from sound inputs.\n"
                   "  Check the input parameters and restart the program; where they are within proportion,\n"
                   "  report the input files with this message.\n");
    // a heifer sub-group by its own words, and a value just within rounding passes
    run->r.ds0[50] = -0.25f;
    EXPECT_TRUE(has(sign_stop(run->r, 12, "", 0.0, at),
                    "\nError: ds0[50] (category 50, heifers calving after a conception in their first mating season) "
                    "is -0.25 in the pass of trait 12, not in the base run, but it is a number of days"));
    run->r.ds0[50] = -0.0005f;
    EXPECT_EQ(sign_stop(run->r, 12, "", 0.0, at), "");
}

// A day count of a heifer group below 0 names the age its seasons run to and
// the weaning age they start from, whichever age of the group it is: those
// of category 18 run to its first mating, those calved 1 (CC+4) to the first
// calving; a sub-group a year behind another has no age of its own.
TEST(Dump, ADayCountOfAHeiferGroupBelowZeroNamesTheAgesItFollowsFrom)
{
    auto run = small_herd();
    Record& r = run->r;
    ASSERT_LE(r.prodsys, 2);
    const int CC = r.CC;
    char weaning[80];
    std::snprintf(weaning, sizeof weaning, "  the weaning age, %.2f days, from the weaning day (INPUT01.TXT, item ",
                  static_cast<double>(r.agew));
    struct Case {
        int k;
        const char* age;
        float value;
    } cases[] = {{18, "agehmat1", r.agehmat1}, {CC + 4, "ageh1cal", r.ageh1cal}, {CC + 5, nullptr, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        std::string at;
        const float kept = r.ds0[c.k];
        r.ds0[c.k] = -81.92f;
        const std::string why = sign_stop(r, 0, "", 0.0, at);
        r.ds0[c.k] = kept;
        EXPECT_EQ(why.rfind("\nError: ds0[" + std::to_string(c.k) + "] (category ", 0), 0u) << why;
        char line[160];
        if (c.age)
            std::snprintf(line, sizeof line, "  It is of the heifers' seasons from weaning to the age %s, %.2f days;\n",
                          c.age, static_cast<double>(c.value));
        else
            std::snprintf(line, sizeof line, "  It is of the heifers' seasons from weaning;\n");
        EXPECT_TRUE(has(why, std::string("number of days, which cannot be below 0.\n") + line + weaning)) << why;
    }
}

// The checked build holds a requirement of a season's days to none where the
// season has no days, by the rows that name their days: a requirement of the
// second stable season of heifers that have none breaks it, naming both.
TEST(Dump, ARequirementOfASeasonOfNoDaysBreaksTheCheckedBuild)
{
    if (!common::check_invariants)
        GTEST_SKIP() << "only the checked build holds the requirements to their days";
    auto run = small_herd();
    const int k = run->r.CC + 1;
    ASSERT_NO_FATAL_FAILURE(check_requirement_days(run->r));
    run->r.dw2[k] = 0.0f;
    run->r.new2[k] = 5.0f;
    EXPECT_DEATH(check_requirement_days(run->r), "Invariant broken: new2\\[" + std::to_string(k) +
                                                     "\\] .* yet its season dw2\\[" + std::to_string(k) +
                                                     "\\] has no days");
}
