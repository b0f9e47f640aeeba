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
#include "beef/input_engine.h"
#include "beef/run.h"
#include "common/textio.h"
#include "testutil.h"

using kaldu::Record;
using kaldu::Run;
using Items = std::vector<kaldu::Item>;

namespace {

// Each test works in a scratch directory of its own with a fresh record and
// a results file there.
class RearingFiles : public ::testing::Test {
protected:
    // Destroyed only after TearDown has run, so the process has left the scratch directory before
    // this member goes.
    testutil::ScratchDir dir;
    std::string old_cwd;
    std::unique_ptr<kaldu::Run> run = std::make_unique<kaldu::Run>();

    // The old directory is noted before the change so that TearDown can go back to it. The readers
    // are given no path and open names such as INPUT13.TXT, so the scratch directory has to be the
    // current one before a test writes a file or calls a reader.
    void SetUp() override
    {
        char buf[4096];
        ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
        old_cwd = buf;
        ASSERT_EQ(chdir(dir.path.c_str()), 0);
        kaldu::init_record(run->r);
        // A reader adds 1 to nsect and puts the sum in its heading, so from 4 the section comes
        // out as 2.5 and nsect ends at 5.
        run->r.nsect = 4;
        run->out = std::fopen("results.txt", "w");
        ASSERT_NE(run->out, nullptr);
    }
    // Runs even when an assertion in SetUp has failed, hence the check of run->out before closing:
    // it is null if the results file could not be opened.
    void TearDown() override
    {
        if (run->out)
            std::fclose(run->out);
        ASSERT_EQ(chdir(old_cwd.c_str()), 0);
    }
    // Reads the file back by its name and not through run->out, so whatever the stream still holds
    // in its buffer must be flushed first or the end of the echo would be missing.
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

// The place of the item called name in a file's table, and the value of that item
// in the files written here.
int at(const Items& items, const char* name) { return testutil::place(items, name); }
// The expected value is found by the item's place in the table and not from a copied number, so it
// follows the table when items are added or moved. Comparing with == is right here because k/64
// passes through the text file without loss.
float val(const Items& items, const char* name) { return value_of(at(items, name)); }

// The names of the items of a table but those of except, in their order.
std::vector<std::string> all_but(const Items& items, const std::vector<std::string>& except = {})
{
    std::vector<std::string> v;
    // Comment entries of the table are left out because they have no value to read. The order of
    // the table is kept, though expected_section would sort the names anyway.
    for (const kaldu::Item& it : items)
        if (it.kind != common::Kind::Comment && std::find(except.begin(), except.end(), it.name) == except.end())
            v.push_back(it.name);
    for (const std::string& name : except)
        at(items, name.c_str()); // every name is an item of the file
    return v;
}

// A parameter file laid out as its table: one item "value "dk" "uk"" a line,
// the value given by name in text or else value_of(k), and a second comment
// where the table has one; with upto above 0 only the first upto items.
std::string items_file(const Items& items, const std::map<std::string, std::string>& text = {}, int upto = 0)
{
    // The loop below looks up texts by the names of the table, so a misspelt key in text would
    // match no item and its value would silently be left out. Looking up each key here guards
    // against that.
    for (const auto& [name, t] : text)
        at(items, name.c_str());
    // This leading comment is not an entry of the table. The quotes in it check that a reader
    // passes over the comment as a whole and does not take them for the start of a description.
    std::string s = "/* test file, \"quotes\" allowed here */\n";
    // Counts items only, from 1, and must agree with the places that at() gives: the texts "dk"
    // and "uk" written here are compared with places in expected_section.
    int k = 0;
    for (const kaldu::Item& it : items) {
        // Tested before the kind of the entry, so a comment that stands right after the last
        // wanted item is left out too; the case cut inside the second comment relies on this. An
        // upto of 0 means the whole table, so a caller that passes place - 1 needs a place above
        // 1.
        if (upto > 0 && k == upto)
            break;
        if (it.kind == common::Kind::Comment) {
            s += "/* second comment */\n";
            continue;
        }
        ++k;
        char v[64];
        // %g keeps six significant digits, which is enough for every k/64 below 1: item 3 gives
        // 0.046875 and item 63 gives 0.984375. From item 65 on a digit would be lost (1.015625)
        // and the exact comparisons would fail.
        std::snprintf(v, sizeof v, "%g", static_cast<double>(value_of(k)));
        auto t = text.find(it.name);
        s += (t != text.end() ? t->second : std::string(v)) + " \"d" + std::to_string(k) + "\" \"u" +
             std::to_string(k) + "\"\n";
    }
    return s;
}

// What the results file holds after a section whose items called `names` were
// read as reals (ints: the items read as integers, with their values).
std::string expected_section(int nsect, const char* file, const Items& items,
                             const std::vector<std::string>& names, const std::map<std::string, int>& by_name = {})
{
    // Names are turned into places and sorted because the echo follows the order of the file. A
    // caller can therefore list the names in any order, for example grouped by animal.
    std::vector<int> read;
    for (const std::string& name : names)
        read.push_back(at(items, name.c_str()));
    std::sort(read.begin(), read.end());
    // Keyed by place like read, so the loop below can tell the integers apart. An entry here only
    // chooses the format; an item is expected in the echo only if it is also in names.
    std::map<int, int> ints;
    for (const auto& [name, v] : by_name)
        ints[at(items, name.c_str())] = v;
    char head[64];
    // The heading and its rule are both 30 characters long, as in "2.5 Data from file
    // INPUT19.TXT". That holds for a section number of one digit and a file name of 11 characters.
    std::snprintf(head, sizeof head, "2.%d Data from file %s\n", nsect, file);
    std::string s = head + std::string(30, '-') + "\n";
    for (int k : read) {
        char e[96];
        // Reals are echoed in 12 columns with 4 decimals, integers after two blanks without
        // padding. Item 3 as a real gives " d3    (u3):      0.0469 ", since 3/64 = 0.046875; item
        // 3 as an integer 5 would give " d3    (u3):  5 ".
        auto it = ints.find(k);
        if (it != ints.end())
            std::snprintf(e, sizeof e, " d%d    (u%d):  %d ", k, k, it->second);
        else
            std::snprintf(e, sizeof e, " d%d    (u%d):%12.4f ", k, k, static_cast<double>(value_of(k)));
        s += e;
    }
    // All items stand on one line, because the files written by items_file have no line break
    // between a value and its texts. One newline ends that line and the second leaves an empty
    // line after the section.
    return s + "\n\n";
}

// One run of a reader under one set of options. The names in read fix the echo completely, both
// what must be there and what must not; check then looks at fields of the record, which the echo
// says nothing about.
struct GateCase {
    const char* what;
    void (*reader)(kaldu::Run&);
    const char* file;
    const Items& items;
    // Called after init_record and before the reader, so it needs to set only the fields that
    // matter to the case.
    std::function<void(Record&)> options;
    std::vector<std::string> read;      // items read, the others skipped
    std::function<void(const Record&)> check; // where some values went
};

// Fattening flags as the cow file leaves them.
void fatten(Record& r, int feedlot, int pbf, float pcmf, float pff)
{
    r.feedlot = feedlot;
    r.pbf = pbf;
    r.pcmf = pcmf;
    r.pff = pff;
    // Derived from the two shares and not passed in, so that the flags of a test cannot contradict
    // each other. A share of exactly 1e-6f does not count: fatten(r, 1, 1, 0, 1e-6f) leaves pchf
    // at 0, while a share of 0.3 sets it to 1.
    r.pchf = (pcmf > 1e-6f || pff > 1e-6f) ? 1 : 0;
}

// Runs each reader under options that open or close groups of its items, with the same complete
// file each time. A skipped item is still present in the file, so a reader that took it by mistake
// would show it in the echo, and one that lost its place would put later values in wrong fields.
TEST_F(RearingFiles, ItemsReadAndSkippedUnderEachOption)
{
    // Castrate and heifer items of the pasture-fattening file.
    const std::vector<std::string> castrate09 = {
        "dgcxw",     "dgcxs",    "dgcxas",   "wcxfat",   "kdresc",   "nccf",    "dccf",    "dryfx[17]",  "dryw[17]",
        "drys[17]",  "rfisc",    "rfiw[17]", "rfis[17]", "edfx[17]", "eds[17]", "edw[17]", "pdidfx[17]", "pdids[17]",
        "pdidw[17]", "pras[17]", "prs[17]",  "prw[17]",  "prm[17]",  "min[17]", "wat[17]", "kpr[17]",    "prcs"};
    // Runs parallel to the castrate list, with element 12 of the arrays in place of 17. The
    // castrates have one item more, prcs, for which this list has no counterpart.
    const std::vector<std::string> heifer09 = {
        "dgfxw",     "dgfxs",    "dgfxas",   "whxfat",   "kdresh",   "nfcf",    "dfcf",    "dryfx[12]",  "dryw[12]",
        "drys[12]",  "rfisf",    "rfiw[12]", "rfis[12]", "edfx[12]", "eds[12]", "edw[12]", "pdidfx[12]", "pdids[12]",
        "pdidw[12]", "pras[12]", "prs[12]",  "prw[12]",  "prm[12]",  "min[12]", "wat[12]", "kpr[12]"};
    // Expected both when only castrates and when only heifers are fattened, so they are joined to
    // either list.
    const std::vector<std::string> shared09 = {"dungfx", "strawfx", "costvfx", "fixcfx", "dotfatx"};
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };

    // The lists in read are written out or built with all_but rather than taken from the
    // conditions in the tables, so a changed condition makes a case fail instead of changing what
    // it expects.
    const GateCase cases[] = {
        {"heifer file: every item", kaldu::read_input13, "INPUT13.TXT", kaldu::input13, [](Record& r) { r.insh = 1; },
         all_but(kaldu::input13),
         [](const Record& r) {
             // insh is 1 here because the share aih then stays as the file gives it; with 2 the
             // reader would put 1 in its place.
             EXPECT_EQ(r.adgh1s, val(kaldu::input13, "adgh1s"));
             EXPECT_EQ(r.aih, val(kaldu::input13, "aih"));
             EXPECT_EQ(r.drys[22], val(kaldu::input13, "drys[22]"));
             EXPECT_EQ(r.dryw[22], val(kaldu::input13, "dryw[22]"));
             EXPECT_EQ(r.rfis[22], val(kaldu::input13, "rfis[22]"));
             EXPECT_EQ(r.rfiw[22], val(kaldu::input13, "rfiw[22]"));
             EXPECT_EQ(r.prw[22], val(kaldu::input13, "prw[22]"));
             EXPECT_EQ(r.prs[22], val(kaldu::input13, "prs[22]"));
             EXPECT_EQ(r.straw[22], val(kaldu::input13, "straw[22]"));
             EXPECT_EQ(r.dung[22], val(kaldu::input13, "dung[22]"));
             EXPECT_EQ(r.nphsold2, val(kaldu::input13, "nphsold2"));
         }},
        {"common fattening file, no fattening", kaldu::read_input08, "INPUT08.TXT", kaldu::input08,
         [](Record& r) { fatten(r, 0, 0, 0, 0); }, {"dresb", "dresh", "losff", "prb", "prh", "p1", "p2"},
         [](const Record& r) {
             // Skipped items must leave their fields at the 0 set by init_record. No value written
             // by items_file is 0, so a value read by mistake would be noticed.
             EXPECT_EQ(r.adgwsm, 0.0f);
             EXPECT_EQ(r.dresc, 0.0f);
             EXPECT_EQ(r.dungfi, 0.0f);
             EXPECT_EQ(r.dresb, val(kaldu::input08, "dresb"));
             EXPECT_EQ(r.dresh, val(kaldu::input08, "dresh"));
             EXPECT_EQ(r.prh, val(kaldu::input08, "prh"));
         }},
        {"common fattening file, bulls and castrates", kaldu::read_input08, "INPUT08.TXT", kaldu::input08,
         [](Record& r) { fatten(r, 1, 1, 0.3f, 0); }, all_but(kaldu::input08),
         [](const Record& r) {
             EXPECT_EQ(r.wat[14], val(kaldu::input08, "wat[14]"));
             EXPECT_EQ(r.dryf[14], val(kaldu::input08, "dryf[14]"));
             EXPECT_EQ(r.rfi[14], val(kaldu::input08, "rfi[14]"));
             EXPECT_EQ(r.prf[14], val(kaldu::input08, "prf[14]"));
             EXPECT_EQ(r.kpr[14], val(kaldu::input08, "kpr[14]"));
             EXPECT_EQ(r.dotfatib, val(kaldu::input08, "dotfatib"));
         }},
        {"common fattening file, heifers on pasture only", kaldu::read_input08, "INPUT08.TXT", kaldu::input08,
         [](Record& r) { fatten(r, 2, 0, 0, 0.4f); },
         {"dresb", "dresh", "dungfi", "strawfi", "losff", "prb", "prh", "costvfi", "fixcfi", "p1", "p2"},
         [](const Record& r) {
             EXPECT_EQ(r.dungfi, val(kaldu::input08, "dungfi"));
             EXPECT_EQ(r.fixcfi, val(kaldu::input08, "fixcfi"));
         }},
        {"pasture fattening, bulls and heifers, no castrates", kaldu::read_input09, "INPUT09.TXT", kaldu::input09,
         [](Record& r) { fatten(r, 2, 1, 0, 0.3f); }, join(heifer09, shared09),
         [](const Record& r) {
             // Fattening bulls as well adds no items from this file: with pbf at 1 the list is
             // still the heifers' items and the shared ones, and the castrates' fields stay 0.
             EXPECT_EQ(r.dgcxw, 0.0f);
             EXPECT_EQ(r.dgfxw, val(kaldu::input09, "dgfxw"));
             EXPECT_EQ(r.whxfat, val(kaldu::input09, "whxfat"));
             EXPECT_EQ(r.dryfx[12], val(kaldu::input09, "dryfx[12]"));
             EXPECT_EQ(r.rfisf, val(kaldu::input09, "rfisf"));
             EXPECT_EQ(r.rfiw[12], val(kaldu::input09, "rfiw[12]"));
             EXPECT_EQ(r.rfis[12], val(kaldu::input09, "rfis[12]"));
             EXPECT_EQ(r.pras[12], val(kaldu::input09, "pras[12]"));
             EXPECT_EQ(r.prw[12], val(kaldu::input09, "prw[12]"));
             EXPECT_EQ(r.wat[12], val(kaldu::input09, "wat[12]"));
             EXPECT_EQ(r.dotfatx, val(kaldu::input09, "dotfatx"));
             EXPECT_EQ(r.prcs, 0.0f);
         }},
        {"pasture fattening, castrates only", kaldu::read_input09, "INPUT09.TXT", kaldu::input09,
         [](Record& r) { fatten(r, 2, 0, 0.4f, 0); }, join(castrate09, shared09),
         [](const Record& r) {
             EXPECT_EQ(r.dgcxas, val(kaldu::input09, "dgcxas"));
             EXPECT_EQ(r.wcxfat, val(kaldu::input09, "wcxfat"));
             EXPECT_EQ(r.dryw[17], val(kaldu::input09, "dryw[17]"));
             EXPECT_EQ(r.rfisc, val(kaldu::input09, "rfisc"));
             EXPECT_EQ(r.edfx[17], val(kaldu::input09, "edfx[17]"));
             EXPECT_EQ(r.pdidw[17], val(kaldu::input09, "pdidw[17]"));
             EXPECT_EQ(r.prm[17], val(kaldu::input09, "prm[17]"));
             EXPECT_EQ(r.kpr[17], val(kaldu::input09, "kpr[17]"));
             EXPECT_EQ(r.prcs, val(kaldu::input09, "prcs"));
         }},
        {"intensive fattening, castrates only", kaldu::read_input10, "INPUT10.TXT", kaldu::input10,
         [](Record& r) { fatten(r, 1, 0, 1.0f, 0); },
         {"adgwsc", "wcfat", "nccf", "kdresc", "dccf", "wat[17]", "dryf[17]", "rfi[17]", "edf[17]", "pdidf[17]",
          "prf[17]", "prcs", "kpr[17]", "dotfati"},
         [](const Record& r) {
             EXPECT_EQ(r.wcfat, val(kaldu::input10, "wcfat"));
             EXPECT_EQ(r.rfi[17], val(kaldu::input10, "rfi[17]"));
             EXPECT_EQ(r.prcs, val(kaldu::input10, "prcs"));
             EXPECT_EQ(r.kpr[17], val(kaldu::input10, "kpr[17]"));
             EXPECT_EQ(r.dotfati, val(kaldu::input10, "dotfati"));
         }},
        {"intensive fattening, heifers only", kaldu::read_input10, "INPUT10.TXT", kaldu::input10,
         [](Record& r) { fatten(r, 1, 1, 0, 0.5f); },
         {"adgwsf", "whfat", "nfcf", "kdresh", "dfcf", "wat[12]", "dryf[12]", "rfi[12]", "edf[12]", "pdidf[12]",
          "prf[12]", "kpr[12]", "dotfati"},
         [](const Record& r) {
             EXPECT_EQ(r.adgwsf, val(kaldu::input10, "adgwsf"));
             EXPECT_EQ(r.whfat, val(kaldu::input10, "whfat"));
             EXPECT_EQ(r.dryf[12], val(kaldu::input10, "dryf[12]"));
             EXPECT_EQ(r.prf[12], val(kaldu::input10, "prf[12]"));
             EXPECT_EQ(r.kpr[12], val(kaldu::input10, "kpr[12]"));
         }},
        {"bull test with residual feed intake", kaldu::read_input05, "INPUT05.TXT", kaldu::input05,
         [](Record& r) { r.rfi_fa = 1; }, all_but(kaldu::input05),
         [](const Record& r) {
             EXPECT_EQ(r.drytse, val(kaldu::input05, "drytse"));
             EXPECT_EQ(r.rfitb, val(kaldu::input05, "rfitb"));
             EXPECT_EQ(r.rfits, val(kaldu::input05, "rfits"));
             EXPECT_EQ(r.dung[10], val(kaldu::input05, "dung[10]"));
             EXPECT_EQ(r.prbbsel, val(kaldu::input05, "prbbsel"));
         }},
        {"bull test without residual feed intake", kaldu::read_input05, "INPUT05.TXT", kaldu::input05,
         [](Record& r) { r.rfi_fa = 0; }, all_but(kaldu::input05, {"rfitb", "rfit", "rfits"}),
         [](const Record& r) {
             EXPECT_EQ(r.rfit, 0.0f);
             EXPECT_EQ(r.costv[10], val(kaldu::input05, "costv[10]"));
         }},
        {"breeding bulls from the test", kaldu::read_input04, "INPUT04.TXT", kaldu::input04,
         [](Record& r) { r.prodsys = 1; r.rfi_cow = 1; }, all_but(kaldu::input04, {"agebbse", "wbbse"}),
         [](const Record& r) {
             // The age and weight of bought bulls are skipped under prodsys 1 and read under
             // prodsys 2, which the next case checks. The two cases also switch rfi_cow, which
             // governs rfis[10] and rfiw[10] only.
             EXPECT_EQ(r.agebbse, 0.0f);
             EXPECT_EQ(r.wbbse, 0.0f);
             EXPECT_EQ(r.dryw[10], val(kaldu::input04, "dryw[10]"));
             EXPECT_EQ(r.rfis[10], val(kaldu::input04, "rfis[10]"));
             EXPECT_EQ(r.rfiw[10], val(kaldu::input04, "rfiw[10]"));
             EXPECT_EQ(r.prw[10], val(kaldu::input04, "prw[10]"));
             EXPECT_EQ(r.prs[10], val(kaldu::input04, "prs[10]"));
             EXPECT_EQ(r.prbbcull, val(kaldu::input04, "prbbcull"));
         }},
        {"breeding bulls bought, no residual feed intake", kaldu::read_input04, "INPUT04.TXT", kaldu::input04,
         [](Record& r) { r.prodsys = 2; r.rfi_cow = 0; }, all_but(kaldu::input04, {"rfis[10]", "rfiw[10]"}),
         [](const Record& r) {
             EXPECT_EQ(r.agebbse, val(kaldu::input04, "agebbse"));
             EXPECT_EQ(r.wbbse, val(kaldu::input04, "wbbse"));
             EXPECT_EQ(r.rfis[10], 0.0f);
             EXPECT_EQ(r.eds[10], val(kaldu::input04, "eds[10]"));
         }},
        {"purchased females bought pregnant", kaldu::read_input14, "INPUT14.TXT", kaldu::input14,
         [](Record& r) { r.insh = 1; }, all_but(kaldu::input14, {"aih"}),
         [](const Record& r) {
             // The value written for this item is its place divided by 64, so at least 0.015625
             // and above the limit for a pregnancy. That is what makes the females pregnant in
             // this case and has aih skipped; no text is given for it.
             EXPECT_EQ(r.dprfrep, val(kaldu::input14, "dprfrep"));
             EXPECT_EQ(r.wcacal[0], val(kaldu::input14, "wcacal[0]"));
             EXPECT_EQ(r.wcacal[1], val(kaldu::input14, "wcacal[1]"));
             EXPECT_EQ(r.dung[22], val(kaldu::input14, "dung[22]"));
             EXPECT_EQ(r.min[22], val(kaldu::input14, "min[22]"));
             EXPECT_EQ(r.straw[22], val(kaldu::input14, "straw[22]"));
             EXPECT_EQ(r.prw[22], val(kaldu::input14, "prw[22]"));
             EXPECT_EQ(r.prs[22], val(kaldu::input14, "prs[22]"));
             EXPECT_EQ(r.costv[22], val(kaldu::input14, "costv[22]"));
             EXPECT_EQ(r.aih, 0.0f);
         }},
        {"lactation from the peak yield", kaldu::read_input19, "INPUT19.TXT", kaldu::input19,
         [](Record&) {}, all_but(kaldu::input19),
         [](const Record& r) {
             EXPECT_EQ(r.mpm0, val(kaldu::input19, "mpm0"));
             EXPECT_EQ(r.pl, val(kaldu::input19, "pl"));
         }},
        {"lactation curve parameters", kaldu::read_input20, "INPUT20.TXT", kaldu::input20,
         [](Record&) {}, all_but(kaldu::input20),
         [](const Record& r) {
             EXPECT_EQ(r.a2, val(kaldu::input20, "a2"));
             EXPECT_EQ(r.am, val(kaldu::input20, "am"));
             EXPECT_EQ(r.b2, val(kaldu::input20, "b2"));
             EXPECT_EQ(r.c4, val(kaldu::input20, "c4"));
             EXPECT_EQ(r.cm, val(kaldu::input20, "cm"));
         }},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Everything is reset for each case, since the fields set by the case before would
        // otherwise hide a value that was wrongly skipped or read.
        kaldu::init_record(run->r);
        run->r.nsect = 4;
        // Empties the results file but keeps the stream in run->out, so that results() returns the
        // echo of this case alone.
        std::freopen("results.txt", "w", run->out);
        c.options(run->r);
        std::map<std::string, std::string> text;
        std::map<std::string, int> ints;
        // The grid sizes p1 and p2 are integers from 1 to 21, so the fractions that items_file
        // writes would not do for them. The same two numbers go into the file as text and into the
        // expected echo as integers.
        if (c.reader == kaldu::read_input08) {
            text = {{"p1", "5"}, {"p2", "4"}};
            ints = {{"p1", 5}, {"p2", 4}};
        }
        testutil::write_file(c.file, items_file(c.items, text));
        c.reader(*run);
        // Compares the whole section and not parts of it, so an item too many, an item missing or
        // a wrong order fails as much as a wrong value.
        EXPECT_EQ(results(), expected_section(5, c.file, c.items, c.read, ints));
        EXPECT_EQ(run->r.nsect, 5);
        c.check(run->r);
    }
}

// A line break in the file takes the place of one blank in the echo. The break after 9.5 comes out
// before the description instead of the leading blank, and the break before "points" replaces the
// first of the four blanks in front of the bracket.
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

// Follows aih through both files that hold it. With insh 1 the share of the file stands, with 2 it
// becomes 1, and in the purchase file a pregnancy above the limit has the item skipped, so that it
// stays 0 even under insemination only.
TEST_F(RearingFiles, ShareOfHeifersInseminated)
{
    // The echo always shows the file's share; insemination only sets it to 1,
    // except for females bought pregnant, which are not mated at all.
    struct Case {
        const char* what;
        void (*reader)(kaldu::Run&);
        const char* file;
        const Items& items;
        int insh;
        // Null for the heifer file, whose cases give no text for such an item. For purchases "0"
        // means open; leaving it out would write a positive fraction and make the females
        // pregnant.
        const char* dprfrep; // purchase file only
        float aih;
        // Whether the item is echoed, which is separate from the value kept: under insemination
        // only it is echoed and then replaced.
        bool echoed;
    } cases[] = {
        {"own heifers, natural service and insemination", kaldu::read_input13, "INPUT13.TXT", kaldu::input13, 1,
         nullptr, val(kaldu::input13, "aih"), true},
        {"own heifers, insemination only", kaldu::read_input13, "INPUT13.TXT", kaldu::input13, 2, nullptr, 1.0f, true},
        {"bought open, insemination only", kaldu::read_input14, "INPUT14.TXT", kaldu::input14, 2, "0", 1.0f, true},
        {"bought open, natural service and insemination", kaldu::read_input14, "INPUT14.TXT", kaldu::input14, 1, "0",
         val(kaldu::input14, "aih"), true},
        {"bought pregnant, insemination only", kaldu::read_input14, "INPUT14.TXT", kaldu::input14, 2, "150", 0.0f,
         false},
        // 0.000001 is read as the single just below 1e-6: compared in double precision, bought open.
        {"pregnancy of the limit as written, insemination only", kaldu::read_input14, "INPUT14.TXT", kaldu::input14, 2,
         "0.000001", 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kaldu::init_record(run->r);
        run->r.nsect = 4;
        run->r.insh = c.insh;
        std::freopen("results.txt", "w", run->out);
        std::map<std::string, std::string> text;
        if (c.dprfrep)
            text["dprfrep"] = c.dprfrep;
        testutil::write_file(c.file, items_file(c.items, text));
        c.reader(*run);
        EXPECT_EQ(run->r.aih, c.aih);
        int item = at(c.items, "aih");
        char echo[64];
        // Built from the value in the file and not from c.aih. In the cases that end with a share
        // of 1 this shows that the echo is written with the file's number and not with the 1 that
        // replaces it.
        std::snprintf(echo, sizeof echo, " d%d    (u%d):%12.4f ", item, item, static_cast<double>(value_of(item)));
        EXPECT_EQ(results().find(echo) != std::string::npos, c.echoed);
    }
}

TEST_F(RearingFiles, CowWeightAfterSecondCalvingTakenFromPurchaseFile)
{
    // Far above the fractions in the written file, so a value left over from before cannot be
    // taken for the one just read.
    run->r.wcacal[1] = 600.0f; // as the cow file left it
    testutil::write_file("INPUT14.TXT", items_file(kaldu::input14));
    kaldu::read_input14(*run);
    EXPECT_EQ(run->r.wcacal[1], val(kaldu::input14, "wcacal[1]"));
}

// Without fattened heifers their gain is taken from the bulls if bulls are fattened, else from the
// castrates, else it stays 0. The second case settles the order: bulls and castrates are both
// fattened there and 1.375, the bulls' gain, is expected.
TEST_F(RearingFiles, FatteningGainOfHeifersTakesASubstituteWhenNoHeifersAreFattened)
{
    // adgwsm comes from the common fattening file, read before.
    struct Case {
        const char* what;
        int pbf;
        float pcmf, pff;
        // Not used where the heifers are fattened or castrates is true, as the expected gain then
        // comes from the written file; those rows hold 0.
        float gain;     // the trait's gain after the file
        bool castrates; // the gain is the castrates' from the file instead
    } cases[] = {
        {"heifers fattened: the file's value", 1, 0.3f, 0.2f, 0, false},
        {"bulls fattened, no heifers: the bulls' gain", 1, 0.3f, 0.0f, 1.375f, false},
        {"castrates only: the castrates' gain", 0, 1.0f, 0.0f, 0, true},
        {"nothing fattened: stays 0", 0, 0.0f, 0.0f, 0.0f, false},
        // The single nearest 1e-6 lies below 1e-6 in double precision: no heifers fattened.
        {"heifer share of the limit: the bulls' gain", 1, 0.3f, 1e-6f, 1.375f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same rule is checked for both ways of fattening. Feedlot 1 reads INPUT10.TXT and
        // fills adgwsf, feedlot 2 reads INPUT09.TXT and fills dgfxw; the field of the other way
        // must stay 0.
        for (int feedlot : {1, 2}) {
            SCOPED_TRACE(feedlot);
            kaldu::init_record(run->r);
            fatten(run->r, feedlot, c.pbf, c.pcmf, c.pff);
            // Set by hand after the reset, because the file that supplies it is not read in this
            // test. 1.375 is exact in binary and above every fraction in the written files, so it
            // cannot be mistaken for one of them.
            run->r.adgwsm = 1.375f;
            std::freopen("results.txt", "w", run->out);
            if (feedlot == 1) {
                testutil::write_file("INPUT10.TXT", items_file(kaldu::input10));
                kaldu::read_input10(*run);
                const float gain = c.castrates ? val(kaldu::input10, "adgwsc") : c.gain;
                // The limit of 1e-5 only sorts the cases of this test: it lies between the share
                // of 1e-6, which must get the substitute, and the share of 0.2, which must get the
                // file's value.
                EXPECT_EQ(run->r.adgwsf, c.pff > 1e-5f ? val(kaldu::input10, "adgwsf") : gain);
                EXPECT_EQ(run->r.dgfxw, 0.0f);
            } else {
                // The stable gains of castrates and heifers.
                testutil::write_file("INPUT09.TXT", items_file(kaldu::input09));
                kaldu::read_input09(*run);
                const float gain = c.castrates ? val(kaldu::input09, "dgcxw") : c.gain;
                EXPECT_EQ(run->r.dgfxw, c.pff > 1e-5f ? val(kaldu::input09, "dgfxw") : gain);
                EXPECT_EQ(run->r.adgwsf, 0.0f);
            }
            // The bulls' own gain is left as it was.
            EXPECT_EQ(run->r.adgwsm, 1.375f);
        }
    }
}

// Tries both ends of the range, the nearest values outside it and some further out, negative ones
// included. Where p2 is the one refused, p1 is a valid 5, so the stop must come from p2.
TEST_F(RearingFiles, GridSizeOutsideTheGridsStops)
{
    struct Case {
        const char* p1;
        const char* p2;
        const char* stop_item; // null: no stop
    } cases[] = {
        {"1", "21", nullptr}, {"21", "1", nullptr}, {"0", "5", "p1"},  {"22", "5", "p1"},
        {"5", "0", "p2"},     {"5", "-3", "p2"},    {"5", "40", "p2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.p1) + " x " + c.p2);
        kaldu::init_record(run->r);
        fatten(run->r, 1, 1, 0, 0);
        testutil::write_file("INPUT08.TXT", items_file(kaldu::input08, {{"p1", c.p1}, {"p2", c.p2}}));
        // The message goes to standard output before the stop is thrown. The capture is ended
        // after the try block, so it is closed whether or not the reader stopped.
        testing::internal::CaptureStdout();
        bool stopped = false;
        try {
            kaldu::read_input08(*run);
        } catch (const common::Stop&) {
            stopped = true;
        }
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(stopped, c.stop_item != nullptr);
        if (c.stop_item) {
            EXPECT_NE(out.find("INPUT08.TXT"), std::string::npos) << out;
            EXPECT_NE(out.find("item " + std::to_string(at(kaldu::input08, c.stop_item))), std::string::npos) << out;
            EXPECT_NE(out.find(std::string("value ") + (std::string(c.stop_item) == "p1" ? c.p1 : c.p2)),
                      std::string::npos)
                << out;
            EXPECT_NE(out.find("1 to 21"), std::string::npos) << out;
        } else {
            EXPECT_EQ(run->r.p1, std::stoi(c.p1));
            EXPECT_EQ(run->r.p2, std::stoi(c.p2));
        }
    }
}

// Each file is broken in one spot, and the reader must throw common::Stop with a message that
// names the file and the trouble. The options matter where the broken item is conditional, since a
// wrong number in a skipped item would not be noticed.
TEST_F(RearingFiles, BrokenFilesStopWithAMessage)
{
    struct Case {
        const char* what;
        void (*reader)(kaldu::Run&);
        const char* file;
        std::string text; // nullptr-like empty: file missing
        std::function<void(Record&)> options;
        std::string message;
    };
    auto ends_before = [](int item) { return "ends before item " + std::to_string(item); };
    // The number of items, comments not counted, is also the place of the last item, as places
    // count from 1. Writing one item less and adding a fragment by hand therefore breaks off
    // inside the last one.
    const int phs = at(kaldu::input13, "phs"), last20 = testutil::item_count(kaldu::input20),
              last10 = testutil::item_count(kaldu::input10);
    // the item after which INPUT04.TXT has its second comment
    int before_comment = 0;
    // Counts the items ahead of the comment entry. Given as upto, the count makes items_file stop
    // just before that comment, and the case adds an unfinished one in its place.
    for (const kaldu::Item& it : kaldu::input04) {
        if (it.kind == common::Kind::Comment)
            break;
        ++before_comment;
    }
    // A cut is reported for the item it falls in, even if its value is complete: 0.009 without its
    // two texts still ends before the last item. The skipped item shows that its texts must be
    // there although its value is not wanted.
    const Case cases[] = {
        {"cut inside the description of phs", kaldu::read_input13, "INPUT13.TXT",
         items_file(kaldu::input13, {}, phs - 1) + "0.1 \"Pregnant heifers so", [](Record&) {}, ends_before(phs)},
        {"cut after the value of the last item", kaldu::read_input20, "INPUT20.TXT",
         items_file(kaldu::input20, {}, last20 - 1) + "0.009\n", [](Record&) {}, ends_before(last20)},
        {"cut inside a skipped item", kaldu::read_input10, "INPUT10.TXT",
         items_file(kaldu::input10, {}, last10 - 1) + "40 \"Subsidy\"", [](Record& r) { fatten(r, 1, 1, 0, 0); },
         ends_before(last10)},
        {"cut inside the second comment", kaldu::read_input04, "INPUT04.TXT",
         items_file(kaldu::input04, {}, before_comment) + "/* feed of the bull", [](Record& r) { r.prodsys = 2; },
         "INPUT04.TXT"},
        {"decimal comma", kaldu::read_input10, "INPUT10.TXT", items_file(kaldu::input10, {{"adgwsf", "1,25"}}),
         [](Record& r) { fatten(r, 1, 0, 0, 0.4f); }, "\"1,25\""},
        {"word for a number", kaldu::read_input05, "INPUT05.TXT", items_file(kaldu::input05, {{"msel", "half"}}),
         [](Record&) {}, "item " + std::to_string(at(kaldu::input05, "msel"))},
        {"file missing", kaldu::read_input09, "INPUT09.TXT", "", [](Record&) {}, "INPUT09.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kaldu::init_record(run->r);
        c.options(run->r);
        // Some names occur in more than one case, and the case with empty text needs the file to
        // be absent, so nothing may be left over from before.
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
    std::map<std::string, std::string> text;
    // The same items as in the list for heifers only above, without the shared dotfati, which is
    // still read and must hold a number.
    for (const char* k : {"adgwsf", "whfat", "nfcf", "kdresh", "dfcf", "wat[12]", "dryf[12]", "rfi[12]", "edf[12]",
                          "pdidf[12]", "prf[12]", "kpr[12]"})
        text[k] = "n/a (no heifers)";
    fatten(run->r, 1, 0, 0.4f, 0);
    testutil::write_file("INPUT10.TXT", items_file(kaldu::input10, text));
    kaldu::read_input10(*run);
    EXPECT_EQ(run->r.adgwsc, val(kaldu::input10, "adgwsc"));
    EXPECT_EQ(run->r.adgwsf, val(kaldu::input10, "adgwsc")); // the castrates' gain stands in for it
    EXPECT_EQ(run->r.dotfati, val(kaldu::input10, "dotfati"));
}

} // namespace

namespace {

// Every example set holds each of these files whole, so that a user can
// change any option: each reads with all its items taken and with all its
// optional items skipped, and holds exactly its items and comments.
TEST_F(RearingFiles, ExampleFilesHoldEveryItem)
{
    // Uses the files of the example sets instead of generated ones, so it checks the real layouts
    // and texts against the tables.
    struct File {
        const char* name;
        void (*reader)(kaldu::Run&);
        const Items& items;
    } files[] = {
        {"INPUT13.TXT", kaldu::read_input13, kaldu::input13}, {"INPUT08.TXT", kaldu::read_input08, kaldu::input08},
        {"INPUT09.TXT", kaldu::read_input09, kaldu::input09}, {"INPUT10.TXT", kaldu::read_input10, kaldu::input10},
        {"INPUT05.TXT", kaldu::read_input05, kaldu::input05}, {"INPUT04.TXT", kaldu::read_input04, kaldu::input04},
        {"INPUT14.TXT", kaldu::read_input14, kaldu::input14}, {"INPUT19.TXT", kaldu::read_input19, kaldu::input19},
        {"INPUT20.TXT", kaldu::read_input20, kaldu::input20},
    };
    for (const std::string& set : testutil::example_sets(testutil::beef_program)) {
        for (const File& f : files) {
            SCOPED_TRACE(std::string(set) + "/" + f.name);
            // Read while the scratch directory is the current one, so the path from example_dir
            // must not depend on the directory the tests were started in.
            std::string text = testutil::read_file(testutil::example_dir(set) + "/" + f.name);
            // the leading comment and the table's further ones
            const int items = testutil::item_count(f.items);
            // The table lists the comments after the first one only, so the leading comment is
            // added. A table of 10 items and 1 comment entry has size 11 and gives 1 + 11 - 10 = 2
            // comments.
            const int comments = 1 + static_cast<int>(f.items.size()) - items;
            // Each item has two quoted texts, thus 4 quotes, and each comment has one slash at
            // either end: 10 items and 2 comments need 40 quotes and 4 slashes. The counts take in
            // the whole file, so a unit written with a slash or a quote inside a comment would
            // fail here.
            EXPECT_EQ(std::count(text.begin(), text.end(), '"'), 4 * items);
            EXPECT_EQ(std::count(text.begin(), text.end(), '/'), 2 * comments);
            testutil::write_file(f.name, text);
            // Both passes read the same copy. The first looks for values that cannot be read as
            // numbers, the second for texts that throw the reader out of step when their items are
            // skipped.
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
