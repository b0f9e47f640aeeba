// Readers of the heifer, fattening, bull-test, breeding-bull, purchase and
// lactation files: echo, conditions of the items, where the values go, the
// values set after a file, and the stops on a broken file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "beef/input.h"
#include "beef/run.h"
#include "common/textio.h"
#include "testutil.h"

using kaldu::Record;
using kaldu::Run;

namespace {

// Each test works in a scratch directory of its own with a fresh record and
// a results file there.
class RearingFiles : public ::testing::Test {
protected:
    testutil::ScratchDir dir;
    std::string old_cwd;
    std::unique_ptr<kaldu::Run> run = std::make_unique<kaldu::Run>();

    void SetUp() override
    {
        char buf[4096];
        ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
        old_cwd = buf;
        ASSERT_EQ(chdir(dir.path.c_str()), 0);
        kaldu::init_record(run->r);
        run->r.nsect = 4;
        run->out = std::fopen("results.txt", "w");
        ASSERT_NE(run->out, nullptr);
    }
    void TearDown() override
    {
        if (run->out)
            std::fclose(run->out);
        ASSERT_EQ(chdir(old_cwd.c_str()), 0);
    }
    std::string results()
    {
        std::fflush(run->out);
        return testutil::read_file("results.txt");
    }
};

// The value written for item k unless a test gives its own: distinct for
// every item, exact in binary and below 1 (a share may stand anywhere), so
// the echo and the record show which item went where.
float value_of(int k) { return static_cast<float>(k) / 64.0f; }

// A parameter file of n items "value "dk" "uk"", one per line, with a
// second comment after item comment_after (0: none).
std::string items_file(int n, int comment_after = 0, const std::map<int, std::string>& text = {})
{
    std::string s = "/* test file, \"quotes\" allowed here */\n";
    for (int k = 1; k <= n; ++k) {
        char v[64];
        std::snprintf(v, sizeof v, "%g", static_cast<double>(value_of(k)));
        auto it = text.find(k);
        s += (it != text.end() ? it->second : std::string(v)) + " \"d" + std::to_string(k) + "\" \"u" +
             std::to_string(k) + "\"\n";
        if (k == comment_after)
            s += "/* second comment */\n";
    }
    return s;
}

// What the results file holds after a section whose items `read` were
// read as reals (ints: the items read as integers, with their values).
std::string expected_section(int nsect, const char* file, const std::vector<int>& read,
                             const std::map<int, int>& ints = {})
{
    char head[64];
    std::snprintf(head, sizeof head, "2.%d Data from file %s\n", nsect, file);
    std::string s = head + std::string(30, '-') + "\n";
    for (int k : read) {
        char e[96];
        auto it = ints.find(k);
        if (it != ints.end())
            std::snprintf(e, sizeof e, " d%d    (u%d):  %d ", k, k, it->second);
        else
            std::snprintf(e, sizeof e, " d%d    (u%d):%12.4f ", k, k, static_cast<double>(value_of(k)));
        s += e;
    }
    return s + "\n\n";
}

std::vector<int> range(int a, int b, std::vector<int> except = {})
{
    std::vector<int> v;
    for (int k = a; k <= b; ++k)
        if (std::find(except.begin(), except.end(), k) == except.end())
            v.push_back(k);
    return v;
}

std::vector<int> join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    return a;
}

std::vector<int> every_other(int from, int to)
{
    std::vector<int> v;
    for (int k = from; k <= to; k += 2)
        v.push_back(k);
    return v;
}

struct GateCase {
    const char* what;
    void (*reader)(kaldu::Run&);
    const char* file;
    int n_items;
    int comment_after;
    std::function<void(Record&)> options;
    std::vector<int> read;              // items read, the others skipped
    std::function<void(const Record&)> check; // where some values went
};

// Fattening flags as the cow file leaves them.
void fatten(Record& r, int feedlot, int pbf, float pcmf, float pff)
{
    r.feedlot = feedlot;
    r.pbf = pbf;
    r.pcmf = pcmf;
    r.pff = pff;
    r.pchf = (pcmf > 1e-6f || pff > 1e-6f) ? 1 : 0;
}

TEST_F(RearingFiles, ItemsReadAndSkippedUnderEachOption)
{
    // Castrate and heifer items of the pasture-fattening file.
    std::vector<int> castrate09 = join(every_other(15, 49), {1, 2, 3, 7, 9, 11, 13, 55, 58});
    std::vector<int> heifer09 = join(every_other(16, 50), {4, 5, 6, 8, 10, 12, 14, 56});
    std::vector<int> shared09 = {51, 52, 53, 54, 57};

    const GateCase cases[] = {
        {"heifer file: every item", kaldu::read_input13, "INPUT13.TXT", 38, 0, [](Record& r) { r.insh = 1; },
         range(1, 38),
         [](const Record& r) {
             EXPECT_EQ(r.adgh1s, value_of(1));
             EXPECT_EQ(r.aih, value_of(15));
             EXPECT_EQ(r.drys[22], value_of(16));
             EXPECT_EQ(r.dryw[22], value_of(17));
             EXPECT_EQ(r.rfis[22], value_of(18));
             EXPECT_EQ(r.rfiw[22], value_of(19));
             EXPECT_EQ(r.prw[22], value_of(24));
             EXPECT_EQ(r.prs[22], value_of(25));
             EXPECT_EQ(r.straw[22], value_of(26));
             EXPECT_EQ(r.dung[22], value_of(27));
             EXPECT_EQ(r.nphsold2, value_of(38));
         }},
        {"common fattening file, no fattening", kaldu::read_input08, "INPUT08.TXT", 25, 0,
         [](Record& r) { fatten(r, 0, 0, 0, 0); }, {3, 5, 17, 18, 19, 23, 24},
         [](const Record& r) {
             EXPECT_EQ(r.adgwsm, 0.0f);
             EXPECT_EQ(r.dresc, 0.0f);
             EXPECT_EQ(r.dungfi, 0.0f);
             EXPECT_EQ(r.dresb, value_of(3));
             EXPECT_EQ(r.dresh, value_of(5));
             EXPECT_EQ(r.prh, value_of(19));
         }},
        {"common fattening file, bulls and castrates", kaldu::read_input08, "INPUT08.TXT", 25, 0,
         [](Record& r) { fatten(r, 1, 1, 0.3f, 0); }, range(1, 25),
         [](const Record& r) {
             EXPECT_EQ(r.wat[14], value_of(9));
             EXPECT_EQ(r.dryf[14], value_of(12));
             EXPECT_EQ(r.rfi[14], value_of(13));
             EXPECT_EQ(r.prf[14], value_of(16));
             EXPECT_EQ(r.kpr[14], value_of(20));
             EXPECT_EQ(r.dotfatib, value_of(25));
         }},
        {"common fattening file, heifers on pasture only", kaldu::read_input08, "INPUT08.TXT", 25, 0,
         [](Record& r) { fatten(r, 2, 0, 0, 0.4f); }, {3, 5, 10, 11, 17, 18, 19, 21, 22, 23, 24},
         [](const Record& r) {
             EXPECT_EQ(r.dungfi, value_of(10));
             EXPECT_EQ(r.fixcfi, value_of(22));
         }},
        {"pasture fattening, bulls and heifers, no castrates", kaldu::read_input09, "INPUT09.TXT", 58, 0,
         [](Record& r) { fatten(r, 2, 1, 0, 0.3f); }, join(heifer09, shared09),
         [](const Record& r) {
             EXPECT_EQ(r.dgcxw, 0.0f);
             EXPECT_EQ(r.dgfxw, value_of(4));
             EXPECT_EQ(r.whxfat, value_of(8));
             EXPECT_EQ(r.dryfx[12], value_of(16));
             EXPECT_EQ(r.rfisf, value_of(22));
             EXPECT_EQ(r.rfiw[12], value_of(24));
             EXPECT_EQ(r.rfis[12], value_of(26));
             EXPECT_EQ(r.pras[12], value_of(40));
             EXPECT_EQ(r.prw[12], value_of(44));
             EXPECT_EQ(r.wat[12], value_of(50));
             EXPECT_EQ(r.dotfatx, value_of(57));
             EXPECT_EQ(r.prcs, 0.0f);
         }},
        {"pasture fattening, castrates only", kaldu::read_input09, "INPUT09.TXT", 58, 0,
         [](Record& r) { fatten(r, 2, 0, 0.4f, 0); }, join(castrate09, shared09),
         [](const Record& r) {
             EXPECT_EQ(r.dgcxas, value_of(3));
             EXPECT_EQ(r.wcxfat, value_of(7));
             EXPECT_EQ(r.dryw[17], value_of(17));
             EXPECT_EQ(r.rfisc, value_of(21));
             EXPECT_EQ(r.edfx[17], value_of(27));
             EXPECT_EQ(r.pdidw[17], value_of(37));
             EXPECT_EQ(r.prm[17], value_of(45));
             EXPECT_EQ(r.kpr[17], value_of(55));
             EXPECT_EQ(r.prcs, value_of(58));
         }},
        {"intensive fattening, castrates only", kaldu::read_input10, "INPUT10.TXT", 26, 0,
         [](Record& r) { fatten(r, 1, 0, 1.0f, 0); }, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 24, 26},
         [](const Record& r) {
             EXPECT_EQ(r.wcfat, value_of(3));
             EXPECT_EQ(r.rfi[17], value_of(15));
             EXPECT_EQ(r.prcs, value_of(23));
             EXPECT_EQ(r.kpr[17], value_of(24));
             EXPECT_EQ(r.dotfati, value_of(26));
         }},
        {"intensive fattening, heifers only", kaldu::read_input10, "INPUT10.TXT", 26, 0,
         [](Record& r) { fatten(r, 1, 1, 0, 0.5f); }, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 26},
         [](const Record& r) {
             EXPECT_EQ(r.adgwsf, value_of(2));
             EXPECT_EQ(r.whfat, value_of(4));
             EXPECT_EQ(r.dryf[12], value_of(14));
             EXPECT_EQ(r.prf[12], value_of(22));
             EXPECT_EQ(r.kpr[12], value_of(25));
         }},
        {"bull test with residual feed intake", kaldu::read_input05, "INPUT05.TXT", 25, 16,
         [](Record& r) { r.rfi_fa = 1; }, range(1, 25),
         [](const Record& r) {
             EXPECT_EQ(r.drytse, value_of(16));
             EXPECT_EQ(r.rfitb, value_of(17));
             EXPECT_EQ(r.rfits, value_of(19));
             EXPECT_EQ(r.dung[10], value_of(20));
             EXPECT_EQ(r.prbbsel, value_of(25));
         }},
        {"bull test without residual feed intake", kaldu::read_input05, "INPUT05.TXT", 25, 16,
         [](Record& r) { r.rfi_fa = 0; }, range(1, 25, {17, 18, 19}),
         [](const Record& r) {
             EXPECT_EQ(r.rfit, 0.0f);
             EXPECT_EQ(r.costv[10], value_of(22));
         }},
        {"breeding bulls from the test", kaldu::read_input04, "INPUT04.TXT", 23, 6,
         [](Record& r) { r.prodsys = 1; r.rfi_cow = 1; }, range(3, 23),
         [](const Record& r) {
             EXPECT_EQ(r.agebbse, 0.0f);
             EXPECT_EQ(r.wbbse, 0.0f);
             EXPECT_EQ(r.dryw[10], value_of(6));
             EXPECT_EQ(r.rfis[10], value_of(7));
             EXPECT_EQ(r.rfiw[10], value_of(8));
             EXPECT_EQ(r.prw[10], value_of(13));
             EXPECT_EQ(r.prs[10], value_of(14));
             EXPECT_EQ(r.prbbcull, value_of(23));
         }},
        {"breeding bulls bought, no residual feed intake", kaldu::read_input04, "INPUT04.TXT", 23, 6,
         [](Record& r) { r.prodsys = 2; r.rfi_cow = 0; }, range(1, 23, {7, 8}),
         [](const Record& r) {
             EXPECT_EQ(r.agebbse, value_of(1));
             EXPECT_EQ(r.wbbse, value_of(2));
             EXPECT_EQ(r.rfis[10], 0.0f);
             EXPECT_EQ(r.eds[10], value_of(9));
         }},
        {"purchased females bought pregnant", kaldu::read_input14, "INPUT14.TXT", 25, 0,
         [](Record& r) { r.insh = 1; }, range(1, 24),
         [](const Record& r) {
             EXPECT_EQ(r.dprfrep, value_of(3));
             EXPECT_EQ(r.wcacal[0], value_of(6));
             EXPECT_EQ(r.wcacal[1], value_of(7));
             EXPECT_EQ(r.dung[22], value_of(8));
             EXPECT_EQ(r.min[22], value_of(9));
             EXPECT_EQ(r.straw[22], value_of(10));
             EXPECT_EQ(r.prw[22], value_of(20));
             EXPECT_EQ(r.prs[22], value_of(21));
             EXPECT_EQ(r.costv[22], value_of(24));
             EXPECT_EQ(r.aih, 0.0f);
         }},
        {"lactation from the peak yield", kaldu::read_input19, "INPUT19.TXT", 2, 0, [](Record&) {}, range(1, 2),
         [](const Record& r) {
             EXPECT_EQ(r.mpm0, value_of(1));
             EXPECT_EQ(r.pl, value_of(2));
         }},
        {"lactation curve parameters", kaldu::read_input20, "INPUT20.TXT", 12, 0, [](Record&) {}, range(1, 12),
         [](const Record& r) {
             EXPECT_EQ(r.a2, value_of(1));
             EXPECT_EQ(r.am, value_of(4));
             EXPECT_EQ(r.b2, value_of(5));
             EXPECT_EQ(r.c4, value_of(11));
             EXPECT_EQ(r.cm, value_of(12));
         }},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.what);
        kaldu::init_record(run->r);
        run->r.nsect = 4;
        std::freopen("results.txt", "w", run->out);
        c.options(run->r);
        std::map<int, std::string> text;
        std::map<int, int> ints;
        if (c.reader == kaldu::read_input08) {
            text = {{23, "5"}, {24, "4"}};
            ints = {{23, 5}, {24, 4}};
        }
        testutil::write_file(c.file, items_file(c.n_items, c.comment_after, text));
        c.reader(*run);
        EXPECT_EQ(results(), expected_section(5, c.file, c.read, ints));
        EXPECT_EQ(run->r.nsect, 5);
        c.check(run->r);
    }
}

TEST_F(RearingFiles, EchoKeepsTheFileLayout)
{
    // Value on its own line, description and unit on the next; then a
    // value and its texts on one line, with the unit on a line of its own.
    testutil::write_file("INPUT19.TXT", "/* lactation */\n"
                                        "9.5\n"
                                        "\"Peak daily milk yield of mature cows\" \"kg per day\"\n"
                                        "5 \"Score of the peak yield\"\n"
                                        "\"points\"\n");
    kaldu::read_input19(*run);
    EXPECT_EQ(results(), "2.5 Data from file INPUT19.TXT\n"
                         "------------------------------\n"
                         "\nPeak daily milk yield of mature cows    (kg per day):      9.5000 "
                         " Score of the peak yield\n   (points):      5.0000 "
                         "\n\n");
    EXPECT_EQ(run->r.mpm0, 9.5f);
    EXPECT_EQ(run->r.pl, 5.0f);
}

TEST_F(RearingFiles, ShareOfHeifersInseminated)
{
    // The echo always shows the file's share; insemination only sets it to 1,
    // except for females bought pregnant, which are not mated at all.
    struct Case {
        const char* what;
        void (*reader)(kaldu::Run&);
        const char* file;
        int n_items;
        int insh;
        const char* dprfrep; // purchase file only
        float aih;
        bool echoed;
    } cases[] = {
        {"own heifers, natural service and insemination", kaldu::read_input13, "INPUT13.TXT", 38, 1, nullptr,
         value_of(15), true},
        {"own heifers, insemination only", kaldu::read_input13, "INPUT13.TXT", 38, 2, nullptr, 1.0f, true},
        {"bought open, insemination only", kaldu::read_input14, "INPUT14.TXT", 25, 2, "0", 1.0f, true},
        {"bought open, natural service and insemination", kaldu::read_input14, "INPUT14.TXT", 25, 1, "0",
         value_of(25), true},
        {"bought pregnant, insemination only", kaldu::read_input14, "INPUT14.TXT", 25, 2, "150", 0.0f, false},
        // 0.000001 is read as the single just below 1e-6: compared in double precision, bought open.
        {"pregnancy of the limit as written, insemination only", kaldu::read_input14, "INPUT14.TXT", 25, 2,
         "0.000001", 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kaldu::init_record(run->r);
        run->r.nsect = 4;
        run->r.insh = c.insh;
        std::freopen("results.txt", "w", run->out);
        std::map<int, std::string> text;
        if (c.dprfrep)
            text[3] = c.dprfrep;
        testutil::write_file(c.file, items_file(c.n_items, 0, text));
        c.reader(*run);
        EXPECT_EQ(run->r.aih, c.aih);
        int item = c.reader == kaldu::read_input13 ? 15 : 25;
        char echo[64];
        std::snprintf(echo, sizeof echo, " d%d    (u%d):%12.4f ", item, item, static_cast<double>(value_of(item)));
        EXPECT_EQ(results().find(echo) != std::string::npos, c.echoed);
    }
}

TEST_F(RearingFiles, CowWeightAfterSecondCalvingTakenFromPurchaseFile)
{
    run->r.wcacal[1] = 600.0f; // as the cow file left it
    testutil::write_file("INPUT14.TXT", items_file(25));
    kaldu::read_input14(*run);
    EXPECT_EQ(run->r.wcacal[1], value_of(7));
}

TEST_F(RearingFiles, FatteningGainOfHeifersTakesASubstituteWhenNoHeifersAreFattened)
{
    // adgwsm comes from the common fattening file, read before.
    struct Case {
        const char* what;
        int pbf;
        float pcmf, pff;
        float gain; // the trait's gain after the file
    } cases[] = {
        {"heifers fattened: the file's value", 1, 0.3f, 0.2f, 0},
        {"bulls fattened, no heifers: the bulls' gain", 1, 0.3f, 0.0f, 1.375f},
        {"castrates only: the castrates' gain", 0, 1.0f, 0.0f, value_of(1)},
        {"nothing fattened: stays 0", 0, 0.0f, 0.0f, 0.0f},
        // The single nearest 1e-6 lies below 1e-6 in double precision: no heifers fattened.
        {"heifer share of the limit: the bulls' gain", 1, 0.3f, 1e-6f, 1.375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int feedlot : {1, 2}) {
            SCOPED_TRACE(feedlot);
            kaldu::init_record(run->r);
            fatten(run->r, feedlot, c.pbf, c.pcmf, c.pff);
            run->r.adgwsm = 1.375f;
            std::freopen("results.txt", "w", run->out);
            if (feedlot == 1) {
                // Castrates' gain is item 1, heifers' item 2.
                testutil::write_file("INPUT10.TXT", items_file(26));
                kaldu::read_input10(*run);
                EXPECT_EQ(run->r.adgwsf, c.pff > 1e-5f ? value_of(2) : c.gain);
                EXPECT_EQ(run->r.dgfxw, 0.0f);
            } else {
                // Castrates' stable gain is item 1, heifers' item 4.
                testutil::write_file("INPUT09.TXT", items_file(58));
                kaldu::read_input09(*run);
                EXPECT_EQ(run->r.dgfxw, c.pff > 1e-5f ? value_of(4) : c.gain);
                EXPECT_EQ(run->r.adgwsf, 0.0f);
            }
            // The bulls' own gain is left as it was.
            EXPECT_EQ(run->r.adgwsm, 1.375f);
        }
    }
}

TEST_F(RearingFiles, GridSizeOutsideTheGridsStops)
{
    struct Case {
        const char* p1;
        const char* p2;
        int stop_item; // 0: no stop
    } cases[] = {
        {"1", "21", 0}, {"21", "1", 0}, {"0", "5", 23}, {"22", "5", 23}, {"5", "0", 24}, {"5", "-3", 24}, {"5", "40", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.p1) + " x " + c.p2);
        kaldu::init_record(run->r);
        fatten(run->r, 1, 1, 0, 0);
        testutil::write_file("INPUT08.TXT", items_file(25, 0, {{23, c.p1}, {24, c.p2}}));
        testing::internal::CaptureStdout();
        bool stopped = false;
        try {
            kaldu::read_input08(*run);
        } catch (const common::Stop&) {
            stopped = true;
        }
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(stopped, c.stop_item != 0);
        if (c.stop_item) {
            EXPECT_NE(out.find("INPUT08.TXT"), std::string::npos) << out;
            EXPECT_NE(out.find("item " + std::to_string(c.stop_item)), std::string::npos) << out;
            EXPECT_NE(out.find(std::string("value ") + (c.stop_item == 23 ? c.p1 : c.p2)), std::string::npos) << out;
            EXPECT_NE(out.find("1 to 21"), std::string::npos) << out;
        } else {
            EXPECT_EQ(run->r.p1, std::stoi(c.p1));
            EXPECT_EQ(run->r.p2, std::stoi(c.p2));
        }
    }
}

TEST_F(RearingFiles, BrokenFilesStopWithAMessage)
{
    struct Case {
        const char* what;
        void (*reader)(kaldu::Run&);
        const char* file;
        std::string text; // nullptr-like empty: file missing
        std::function<void(Record&)> options;
        const char* message;
    } cases[] = {
        {"cut inside the description of item 11", kaldu::read_input13, "INPUT13.TXT",
         items_file(10) + "0.1 \"Pregnant heifers so", [](Record&) {}, "ends before item 11"},
        {"cut after the value of the last item", kaldu::read_input20, "INPUT20.TXT", items_file(11) + "0.009\n",
         [](Record&) {}, "ends before item 12"},
        {"cut inside a skipped item", kaldu::read_input10, "INPUT10.TXT", items_file(25) + "40 \"Subsidy\"",
         [](Record& r) { fatten(r, 1, 1, 0, 0); }, "ends before item 26"},
        {"cut inside the second comment", kaldu::read_input04, "INPUT04.TXT", items_file(6) + "/* feed of the bull",
         [](Record& r) { r.prodsys = 2; }, "INPUT04.TXT"},
        {"decimal comma", kaldu::read_input10, "INPUT10.TXT", items_file(26, 0, {{2, "1,25"}}),
         [](Record& r) { fatten(r, 1, 0, 0, 0.4f); }, "\"1,25\""},
        {"word for a number", kaldu::read_input05, "INPUT05.TXT", items_file(25, 16, {{4, "half"}}),
         [](Record&) {}, "item 4"},
        {"file missing", kaldu::read_input09, "INPUT09.TXT", "", [](Record&) {}, "INPUT09.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kaldu::init_record(run->r);
        c.options(run->r);
        std::remove(c.file);
        if (!c.text.empty())
            testutil::write_file(c.file, c.text);
        testing::internal::CaptureStdout();
        EXPECT_THROW(c.reader(*run), common::Stop);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        EXPECT_NE(out.find(c.file), std::string::npos) << out;
    }
}

TEST_F(RearingFiles, SkippedItemsNeedNoNumber)
{
    // Only the castrates are fattened: the heifer items may hold any text.
    std::map<int, std::string> text;
    for (int k : {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25})
        text[k] = "n/a (no heifers)";
    fatten(run->r, 1, 0, 0.4f, 0);
    testutil::write_file("INPUT10.TXT", items_file(26, 0, text));
    kaldu::read_input10(*run);
    EXPECT_EQ(run->r.adgwsc, value_of(1));
    EXPECT_EQ(run->r.adgwsf, value_of(1)); // the castrates' gain stands in for it
    EXPECT_EQ(run->r.dotfati, value_of(26));
}

} // namespace

namespace {

// Every example set holds each of these files whole, so that a user can
// change any option: each reads with all its items taken and with all its
// optional items skipped, and holds exactly its items and comments.
TEST_F(RearingFiles, ExampleFilesHoldEveryItem)
{
    struct File {
        const char* name;
        void (*reader)(kaldu::Run&);
        int items, comments;
    } files[] = {
        {"INPUT13.TXT", kaldu::read_input13, 38, 1}, {"INPUT08.TXT", kaldu::read_input08, 25, 1},
        {"INPUT09.TXT", kaldu::read_input09, 58, 1}, {"INPUT10.TXT", kaldu::read_input10, 26, 1},
        {"INPUT05.TXT", kaldu::read_input05, 25, 2}, {"INPUT04.TXT", kaldu::read_input04, 23, 2},
        {"INPUT14.TXT", kaldu::read_input14, 25, 1}, {"INPUT19.TXT", kaldu::read_input19, 2, 1},
        {"INPUT20.TXT", kaldu::read_input20, 12, 1},
    };
    for (const char* set : {"beef-ps1", "beef-ps2", "beef-ps3"}) {
        for (const File& f : files) {
            SCOPED_TRACE(std::string(set) + "/" + f.name);
            std::string text = testutil::read_file(testutil::example_dir(set) + "/" + f.name);
            EXPECT_EQ(std::count(text.begin(), text.end(), '"'), 4 * f.items);
            EXPECT_EQ(std::count(text.begin(), text.end(), '/'), 2 * f.comments);
            testutil::write_file(f.name, text);
            for (bool all : {true, false}) {
                kaldu::init_record(run->r);
                fatten(run->r, all ? 2 : 0, all ? 1 : 0, all ? 0.5f : 0, all ? 0.4f : 0);
                run->r.rfi_fa = run->r.rfi_cow = all ? 1 : 0;
                run->r.prodsys = all ? 2 : 1;
                EXPECT_NO_THROW(f.reader(*run)) << (all ? "all items" : "optional items skipped");
            }
        }
    }
}

} // namespace
