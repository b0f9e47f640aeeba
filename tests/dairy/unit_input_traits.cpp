// The trait choice of the dairy program: INPUT31.TXT, T.TXT in the beef-system
// case with label texts 3 to 5, the trait status against the table of every
// trait's status, the components, the genetic standard deviations and the check
// of FROM1_3.TXT at the end of the input stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "common/transfer.h"
#include "dairy/input_engine.h"
#include "dairy/dairy_testutil.h"
#include "input_fixture.h"

using dairytest::heading;
using dairytest::item;
using testutil::write_file;

namespace {

// The defaults name the first trait of each pair: 32 or 33, 34 or 35, 11 or 29, 12 or 40, 13 or
// 41. Tests fill this struct by brace lists, so the order f1, f2, f3, f7, f8 must stay as it is.
struct Flags {
    int f1 = 32, f2 = 34, f3 = 11, f7 = 12, f8 = 13;
};

// The trait-choice file laid out as its table (its further comment between the losses and the fertility traits).
std::string input31(const Flags& f)
{
    // Values are keyed by the table's item names, not by their place in this list. The
    // descriptions "Fat" to "Cows" and the unit "trait" come back in the echo and in the error
    // messages, so a change here must be made in the expected texts too.
    return testutil::by_table("/* trait choice */\n", kalmi::input31,
                              {{"flag[1]", item(std::to_string(f.f1), "Fat", "trait")},
                               {"flag[2]", item(std::to_string(f.f2), "Protein", "trait")},
                               {"flag[3]", item(std::to_string(f.f3), "Losses", "trait")},
                               {"flag[7]", item(std::to_string(f.f7), "Heifers", "trait")},
                               {"flag[8]", item(std::to_string(f.f8), "Cows", "trait")}});
}

// The place of the trait-choice file's item called name, as text.
std::string at31(const char* name) { return std::to_string(testutil::place(kalmi::input31, name)); }

std::string int_echo(const std::string& desc, int v)
{
    // The unit is fixed to the one input31 writes. For example, int_echo("Fat", 32) gives a line
    // break and then "Fat    (trait):  32 " with its closing space.
    return "\n" + desc + "    (trait):  " + std::to_string(v) + " ";
}

std::string t_txt(int g1, int g2, int g3, int losses, int s43, int s44, int s47, int s45)
{
    // The heading comment runs over two lines, so the reader has to skip to its closing mark and
    // not just past the first line.
    std::string s = "/* Data from Production System 3\n   values */\n";
    // The file's order puts trait 47 before trait 45: value 6 is the status of 44, value 7 that of
    // 47 and value 8 that of 45. The error cases for T.TXT count values in this order.
    for (int v : {g1, g2, g3, losses, s43, s44, s47, s45})
        s += std::to_string(v) + "\n";
    return s;
}

// Label texts 3 to 6 of a label file whose first two texts are consumed.
const char* const labels = "\n\"Calf growth 1   (trait\"\n\"Calf growth 2   (trait\"\n\"Calf growth 3   (trait\"\n\"next\"";

// The options and the trait-choice values that decide the status of the traits.
struct Setting {
    // The defaults describe a pure-bred herd with fattening and every option on; a test states
    // just what differs from that.
    int cb = 0, utifemcr = 1, ewopt = 0, gene_flow = 1, paf0 = 1, paf1 = 0;
    int rfi_calf = 1, rfi_h = 1, rfi_fa = 1, rfi_cow = 1, mast_inc = 1, claw_inc = 1, ind_RCT = 1, ind_a30 = 1;
    Flags flags;
    // T.TXT: the three growth choices, the losses choice and the statuses of 43, 44, 47, 45.
    int g1 = 6, g2 = 7, g3 = 8, losses = 11, s43 = 1, s44 = 1, s47 = 1, s45 = 1;

    // Both conditions are needed: utifemcr 3 with cb 0 is not the beef-system case, and T.TXT is
    // then not read.
    bool beef() const { return cb == 1 && utifemcr == 3; }
};

// The status of trait t as the table of every trait states it, from the
// options and the trait choice in effect (an independent statement of the rules).
int expected_status(const Setting& s, int t)
{
    // The rules are written out here instead of being taken from kalmi, so that a mistake in
    // set_trait_status cannot repeat itself in the expectation. A change of a rule has to be made
    // in both places.
    bool beef = s.beef();
    bool fat = s.paf0 + s.paf1 != 0;
    bool only_cross = s.ewopt == 1;
    // In the beef-system case the losses choice of T.TXT replaces the one of INPUT31.TXT. With f3
    // = 11 and losses = 29, trait 11 gets status 1 and trait 29 status 2.
    int f3 = beef ? s.losses : s.flags.f3;
    int growth[3] = {s.g1, s.g2, s.g3};
    switch (t) {
    case 4:
        return s.ewopt == 1 && s.gene_flow == 3 && s.utifemcr != 3 ? 1 : 2;
    case 6:
    case 7:
    case 8:
        // The index t - 6 pairs traits 6, 7 and 8 with the three growth choices. For t = 7,
        // growth[1] = 7 gives 2 and growth[1] = 27 gives 1; outside the beef system the status is
        // 1 whatever the choices say.
        return beef ? (growth[t - 6] == t ? 2 : 1) : 1;
    case 9:
        return fat ? 2 : 1;
    case 11:
        return f3 == 11 ? 2 : 1;
    case 12:
        // The beef-system case keeps trait 12 in the goal even if the file chose 40; trait 13 does
        // the same against 41, and traits 40 and 41 are then left out.
        return beef ? 2 : (s.flags.f7 == 12 ? 2 : 1);
    case 13:
        return beef ? 2 : (s.flags.f8 == 13 ? 2 : 1);
    case 14: case 15: case 16: case 17: case 19: case 20: case 21: case 22: case 24: case 25:
        return 0;
    case 26:
    case 27:
    case 28:
        // The counterpart of traits 6 to 8: t - 26 finds the same choice and t - 20 the other
        // trait of the pair. For t = 27, growth[1] = 7 gives 1 and 27 gives 2. Outside the beef
        // system both traits of a pair have status 1, so this is no plain complement.
        return beef ? (growth[t - 26] == t - 20 ? 1 : 2) : 1;
    case 29:
        return f3 == 11 ? 1 : 2;
    case 31:
    case 36:
        return only_cross ? 1 : 2;
    case 32:
        return s.flags.f1 == 32 && !only_cross ? 2 : 1;
    case 33:
        return s.flags.f1 != 32 && !only_cross ? 2 : 1;
    case 34:
        return s.flags.f2 == 34 && !only_cross ? 2 : 1;
    case 35:
        return s.flags.f2 != 34 && !only_cross ? 2 : 1;
    case 37:
        return s.mast_inc != 0 && !only_cross ? 2 : 1;
    case 38:
        return s.ind_RCT != 0 && !only_cross ? 2 : 1;
    case 39:
        return s.ind_a30 != 0 && !only_cross ? 2 : 1;
    case 40:
        return beef ? 1 : (s.flags.f7 == 12 ? 1 : 2);
    case 41:
        return beef ? 1 : (s.flags.f8 == 13 ? 1 : 2);
    case 42:
        return s.rfi_calf == 0 ? 1 : 2;
    case 43:
        // Either source is enough to bring the trait in: it is left out when the option is 0 and
        // the T.TXT status is 1. Outside the beef system the T.TXT status counts as 1, so the
        // option alone decides.
        return s.rfi_h == 0 && (beef ? s.s43 : 1) == 1 ? 1 : 2;
    case 44:
        // Without fattening the option rfi_fa has no effect, but a status of 2 in T.TXT still
        // brings the trait in.
        return (beef ? s.s44 : 1) == 1 && (s.rfi_fa == 0 || !fat) ? 1 : 2;
    case 45:
        return s.rfi_cow == 0 && (beef ? s.s45 : 1) == 1 ? 1 : 2;
    case 46:
        return s.claw_inc == 0 || only_cross ? 1 : 2;
    case 47:
        // No option of the program touches this trait; its status is the one T.TXT gives, or 1
        // outside the beef system.
        return beef ? s.s47 : 1;
    default: // 1, 2, 3, 5, 10, 18, 23, 30
        return 2;
    }
}

class Traits : public dairytest::DairyFiles {
protected:
    // Reads INPUT31.TXT and, in the beef-system case, T.TXT for the setting;
    // the label file stands at label text 3.
    bool choose(const Setting& s)
    {
        reset();
        // Reading INPUT31.TXT moves the section number on by one, which is why the tests expect
        // heading 16.
        r.nsect = 15;
        r.cb = s.cb, r.utifemcr = s.utifemcr, r.ewopt = s.ewopt, r.gene_flow = s.gene_flow;
        r.paf[0] = s.paf0, r.paf[1] = s.paf1;
        r.rfi_calf = s.rfi_calf, r.rfi_h = s.rfi_h, r.rfi_fa = s.rfi_fa, r.rfi_cow = s.rfi_cow;
        r.mast_inc = s.mast_inc, r.claw_inc = s.claw_inc, r.ind_RCT = s.ind_RCT, r.ind_a30 = s.ind_a30;
        write_file("INPUT31.TXT", input31(s.flags));
        // The tests call this repeatedly in one folder, so a file left by an earlier setting must
        // go. Outside the beef system its absence also means that a run which tried to open it
        // would stop.
        std::remove("T.TXT");
        if (s.beef())
            write_file("T.TXT", t_txt(s.g1, s.g2, s.g3, s.losses, s.s43, s.s44, s.s47, s.s45));
        write_file("labels.txt", labels);
        run->lab = common::open_input("labels.txt", "label text");
        // The order matters: T.TXT replaces a choice read from INPUT31.TXT, and the statuses are
        // set from the result of both. The return value is true when the run stopped, so callers
        // assert false.
        return stops([](kalmi::Run& run) {
            dairytest::read_under_options(
                run, {kalmi::read_input31, kalmi::read_t_txt, kalmi::skip_t_txt_labels, kalmi::set_trait_status});
        });
    }

    // The label text that follows labels 3 to 5.
    std::string next_label()
    {
        // The label can be seen only as output, so it is written to a temporary file and read
        // back. The rewind is also what the C library requires between writing and reading on one
        // stream.
        FILE* tmp = std::tmpfile();
        common::outputrw(run->lab, tmp);
        std::rewind(tmp);
        std::string s;
        // An int, not a char, so that EOF stays distinct from every character value.
        int c;
        while ((c = std::getc(tmp)) != EOF)
            s += static_cast<char>(c);
        std::fclose(tmp);
        return s;
    }

    void expect_statuses(const Setting& s)
    {
        // EXPECT and not ASSERT, so that one run reports all traits whose status differs.
        for (int t = 1; t <= kalmi::traits::last_trait; ++t)
            EXPECT_EQ(r.to[t], expected_status(s, t)) << "trait " << t;
    }
};

TEST_F(Traits, PureBredHerdWithEveryOptionOn)
{
    Setting s; // cb 0, ewopt 0, gene_flow 1, fattening, every option 1, flags 32 34 11 12 13
    ASSERT_FALSE(choose(s)) << console;
    EXPECT_EQ(console, "Reading data from INPUT31.TXT\n") << "T.TXT is not read";
    EXPECT_EQ(results(), heading(16, 31) + int_echo("Fat", 32) + int_echo("Protein", 34) + int_echo("Losses", 11) +
                             int_echo("Heifers", 12) + int_echo("Cows", 13) + "\n");
    // Left out: the beef system's traits (6 to 8, 26 to 28, 47) in a herd
    // outside it and the other trait of each choice (29, 33, 35, 40, 41); the
    // partial traits; every other trait in the breeding goal.
    const std::vector<int> left_out = {6, 7, 8, 26, 27, 28, 29, 33, 35, 40, 41, 47};
    const std::vector<int> partial = {14, 15, 16, 17, 19, 20, 21, 22, 24, 25};
    for (int t = 1; t <= kalmi::traits::last_trait; ++t) {
        const auto in = [t](const std::vector<int>& v) { return std::find(v.begin(), v.end(), t) != v.end(); };
        EXPECT_EQ(r.to[t], in(left_out) ? 1 : in(partial) ? 0 : 2) << t;
    }
    // INPUT31.TXT supplies flags 1 to 3, 7 and 8; flags 4 to 6 must stay 0 when T.TXT is not read.
    EXPECT_EQ(r.flag[4] + r.flag[5] + r.flag[6], 0);
    EXPECT_EQ(next_label(), "\nnext") << "label texts 3 to 5 are skipped";
    // Components: direct where the trait has one, maternal where it has one (gene flow 1).
    EXPECT_EQ(r.delta_d[1] + r.delta_m[1], 2);
    // Trait 9 has a direct component alone, trait 31 a maternal one alone and trait 1 both, so the
    // three component types are covered.
    EXPECT_EQ(r.delta_d[9], 1);
    EXPECT_EQ(r.delta_m[9], 0);
    EXPECT_EQ(r.delta_d[31], 0);
    EXPECT_EQ(r.delta_m[31], 1);
    EXPECT_EQ(r.delta_d[6] + r.delta_m[6], 0) << "status 1";
    EXPECT_EQ(r.delta_d[14] + r.delta_m[14], 0) << "partial trait";
}

TEST_F(Traits, BeefSystemTakesTheBeefChoiceAndShowsItUnderLabels3To5)
{
    Setting s;
    s.cb = 1, s.utifemcr = 3, s.ewopt = 2, s.gene_flow = 1;
    s.flags.f3 = 11; // replaced by the 29 of T.TXT
    // These choices would leave traits 12 and 13 out in another herd. The beef-system case
    // overrules them, as the statuses below show, yet the echo still gives 40 and 41.
    s.flags.f7 = 40, s.flags.f8 = 41;
    s.g1 = 26, s.g2 = 27, s.g3 = 28, s.losses = 29;
    ASSERT_FALSE(choose(s)) << console;
    EXPECT_EQ(console, "Reading data from INPUT31.TXT\n");
    // The losses echo shows 11, the value as read from INPUT31.TXT, although T.TXT then replaces
    // it by 29. The last growth line ends with an empty line instead of a space.
    EXPECT_EQ(results(), heading(16, 31) + int_echo("Fat", 32) + int_echo("Protein", 34) + int_echo("Losses", 11) +
                             int_echo("Heifers", 40) + int_echo("Cows", 41) + "\n" + "\nCalf growth 1   (trait):  26 " +
                             "\nCalf growth 2   (trait):  27 " + "\nCalf growth 3   (trait):  28\n\n");
    EXPECT_EQ(r.flag[3], 29);
    for (int t : {26, 27, 28, 29, 12, 13})
        EXPECT_EQ(r.to[t], 2) << t;
    for (int t : {6, 7, 8, 11, 40, 41, 47})
        EXPECT_EQ(r.to[t], 1) << t;
    // Four statuses of 1 add up to 4. They are kept in to3 apart from the final ones in to: with
    // the options at 1, trait 43 ends with status 2 although T.TXT says 1.
    EXPECT_EQ(r.to3[43] + r.to3[44] + r.to3[45] + r.to3[47], 4);
    EXPECT_EQ(next_label(), "\nnext");
}

TEST_F(Traits, StatusOfEveryTraitFollowsItsTableOverManySettings)
{
    // A fixed seed repeats the same settings on every run with the same standard library, so the
    // number in a failure's trace leads back to its setting.
    std::mt19937 rng(20261216);
    auto pick = [&rng](std::initializer_list<int> v) {
        // The distribution includes both its ends, hence the size less 1 as the last index.
        return *(v.begin() + std::uniform_int_distribution<int>(0, static_cast<int>(v.size()) - 1)(rng));
    };
    for (int n = 0; n < 400; ++n) {
        Setting s;
        s.cb = pick({0, 1});
        // Half of the cross-bred settings are the beef-system case.
        s.utifemcr = s.cb == 1 && n % 2 == 0 ? 3 : pick({1, 2, 3, 4});
        s.ewopt = pick({0, 1, 2});
        s.gene_flow = pick({1, 2, 3});
        s.paf0 = pick({0, 1});
        s.paf1 = s.cb == 1 ? pick({0, 1}) : 0;
        s.rfi_calf = pick({0, 1}), s.rfi_h = pick({0, 1}), s.rfi_fa = pick({0, 1}), s.rfi_cow = pick({0, 1});
        s.mast_inc = pick({0, 1}), s.claw_inc = pick({0, 1}), s.ind_RCT = pick({0, 1}), s.ind_a30 = pick({0, 1});
        // The order is that of the members f1, f2, f3, f7, f8. A brace list is evaluated from left
        // to right, so the order of the draws is fixed as well.
        s.flags = {pick({32, 33}), pick({34, 35}), pick({11, 29}), pick({12, 40}), pick({13, 41})};
        s.g1 = pick({6, 26}), s.g2 = pick({7, 27}), s.g3 = pick({8, 28}), s.losses = pick({11, 29});
        s.s43 = pick({1, 2}), s.s44 = pick({1, 2}), s.s47 = pick({1, 2}), s.s45 = pick({1, 2});
        SCOPED_TRACE(n);
        ASSERT_FALSE(choose(s)) << console;
        expect_statuses(s);
        // Maternal weights need dams in the gene flow: options 1 and 2 have them, option 3 has
        // them just with utifemcr 3. The value of cb plays no part here.
        bool dams = s.gene_flow <= 2 || (s.gene_flow == 3 && s.utifemcr == 3);
        for (int t = 1; t <= kalmi::traits::last_trait; ++t) {
            bool in_goal = r.to[t] == 2;
            // The component type tt is 0 for direct alone, 1 for maternal alone and 2 for both. A
            // trait in the goal with type 2 thus gets a direct weight of 1, and a maternal one if
            // there are dams.
            EXPECT_EQ(r.delta_d[t], in_goal && r.tt[t] != 1 ? 1 : 0) << t;
            EXPECT_EQ(r.delta_m[t], in_goal && r.tt[t] != 0 && dams ? 1 : 0) << t;
        }
        EXPECT_EQ(r.to3[43], s.beef() ? s.s43 : 1);
        EXPECT_EQ(r.to3[47], s.beef() ? s.s47 : 1);
        EXPECT_EQ(next_label(), "\nnext");
        // The settings after a failing one are skipped, which keeps the report to a single
        // setting.
        if (HasFailure())
            break;
    }
}

TEST_F(Traits, OnlyCrossBredValuesAndBeefSiresAsSelectionGroup)
{
    Setting s;
    // ewopt 1 takes traits 31 to 39 and 46 out of the goal; trait 4 goes too because gene_flow is
    // 3 and utifemcr is not 3. The same pair of values removes the maternal weights.
    s.cb = 1, s.utifemcr = 1, s.ewopt = 1, s.gene_flow = 3;
    ASSERT_FALSE(choose(s));
    for (int t = 31; t <= 39; ++t)
        EXPECT_EQ(r.to[t], 1) << t;
    EXPECT_EQ(r.to[46], 1);
    EXPECT_EQ(r.to[4], 1);
    expect_statuses(s); // and every other trait as its table states
    for (int t = 1; t <= kalmi::traits::last_trait; ++t)
        EXPECT_EQ(r.delta_m[t], 0) << "no maternal weight with beef sires outside the beef system, trait " << t;
    EXPECT_EQ(r.to[13], 2);
    EXPECT_EQ(r.delta_d[12], 1);
}

TEST_F(Traits, TransferFileMissingShortOrWithAStatusOutside1And2Stops)
{
    struct Case {
        std::string text; // "" : no file
        std::string message;
    };
    // The value numbers follow the order of t_txt: the 3 in sixth place is the status of trait 44,
    // and the 0 in eighth place that of trait 45. The second case ends after five values, so value
    // 6 is the one reported.
    const Case cases[] = {
        // a folder where KALDU has not run: which run writes the file
        {"", "\nError: the file T.TXT cannot be opened for reading.\nT.TXT is written by KALDU in production system 3: "
             "run KALDU for production system 3 first, in this same folder, and KALMI after it.\n"},
        {"/* Data from Production System 3 */\n6\n7\n8\n11\n1\n",
         "\nError: the file T.TXT ends before value 6 (status of residual feed intake in intensive fattening).\n"},
        {t_txt(6, 7, 8, 11, 1, 3, 1, 1),
         "\nError: in the file T.TXT, value 6 (status of residual feed intake in intensive fattening): the value \"3\" is "
         "outside the allowed range 1 to 2.\n"},
        {t_txt(6, 7, 8, 11, 1, 1, 1, 0),
         "\nError: in the file T.TXT, value 8 (status of residual feed intake of cows): the value \"0\" is outside the "
         "allowed range 1 to 2.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        reset();
        r.cb = 1, r.utifemcr = 3;
        std::remove("T.TXT");
        if (!c.text.empty())
            write_file("T.TXT", c.text);
        // The label file is set up as in choose, so that T.TXT alone is at fault in these cases.
        write_file("labels.txt", labels);
        run->lab = common::open_input("labels.txt", "label text");
        EXPECT_TRUE(stops(kalmi::read_t_txt));
        EXPECT_EQ(console, c.message);
        EXPECT_EQ(results(), "") << "nothing is echoed before the file is complete";
    }
}

// Items of every trait that is not a partial trait: two values t + 0.25 and t + 0.5,
// or the first alone where the trait takes one.
std::string deviations_file(int first_values = 2, const std::function<bool(int)>& takes_two = {})
{
    // Partial traits have no item, so item and trait numbers agree up to 13 and then part: trait
    // 18 is item 14, trait 23 item 15 and trait 26 item 16.
    std::string s = "/* deviations */\n";
    char buf[64];
    for (int t = 1; t <= kalmi::traits::last_trait; ++t) {
        if ((t >= 14 && t <= 17) || (t >= 19 && t <= 22) || t == 24 || t == 25)
            continue;
        // first_values = 1 shortens the item of trait 1 alone. An empty takes_two tests as false,
        // and every other trait then gets two values.
        if ((t == 1 && first_values == 1) || (takes_two && !takes_two(t)))
            std::snprintf(buf, sizeof buf, "%.2f", t + 0.25);
        else
            std::snprintf(buf, sizeof buf, "%.2f %.2f", t + 0.25, t + 0.5);
        s += item(buf, "T" + std::to_string(t), "u");
    }
    return s;
}

std::string cells(double a)
{
    char buf[32];
    // Twelve places with four decimals: 1.25 becomes six spaces and "1.2500".
    std::snprintf(buf, sizeof buf, "%12.4f", a);
    return buf;
}

TEST_F(Traits, DeviationsAreWalkedByStatusAndComponentType)
{
    for (int gstd : {2, 3}) {
        SCOPED_TRACE(gstd);
        reset();
        r.gstd = gstd;
        r.nsect = 16;
        // set_trait_status is not run here, so the test sets the statuses itself. The file holds
        // no item for these ten traits, and the reader must not expect one.
        for (int t : {14, 15, 16, 17, 19, 20, 21, 22, 24, 25})
            r.to[t] = 0;
        // The file still holds items for these four traits. The reader must pass over them without
        // echo or storage, or the following items would go to the wrong traits.
        for (int t : {4, 6, 9, 33}) // one trait of each component type left out
            r.to[t] = 1;
        write_file(gstd == 2 ? "INPUT32.TXT" : "INPUT33.TXT",
                   deviations_file(2, [&](int t) { return gstd == 2 && r.tt[t] == 2; }));
        // Both readers are offered and the option picks one; the console text below shows that the
        // other file was not read.
        ASSERT_FALSE(stops([](kalmi::Run& run) {
            dairytest::read_under_options(run, {kalmi::read_input32, kalmi::read_input33});
        })) << console;
        EXPECT_EQ(console, gstd == 2 ? "Reading data from INPUT32.TXT\n" : "Reading data from INPUT33.TXT\n");
        std::string expect = heading(17, gstd == 2 ? 32 : 33);
        for (int t = 1; t <= kalmi::traits::last_trait; ++t) {
            if (r.to[t] != 2)
                continue;
            expect += "\nT" + std::to_string(t) + "    (u):";
            expect += cells(t + 0.25);
            // A second value is echoed just for a trait with both components, and just from
            // INPUT32.TXT.
            if (gstd == 2 && r.tt[t] == 2)
                expect += " " + cells(t + 0.5);
            // With gstd 3 the single value is stored as direct whatever the type. Trait 31,
            // maternal alone, gets d = 0 and m = 31.25 from INPUT32.TXT, but d = 31.25 and m = 0
            // from INPUT33.TXT. Trait 1 gets 1.25 and 1.5 from INPUT32.TXT.
            float d = gstd == 3 || r.tt[t] != 1 ? t + 0.25f : 0.0f;
            float m = gstd == 2 && r.tt[t] == 2 ? t + 0.5f : gstd == 2 && r.tt[t] == 1 ? t + 0.25f : 0.0f;
            EXPECT_EQ(r.gstd_d[t], d) << t;
            EXPECT_EQ(r.gstd_m[t], m) << t;
        }
        EXPECT_EQ(results(), expect + "\n\n");
        for (int t : {4, 6, 9, 33, 14})
            EXPECT_EQ(r.gstd_d[t] + r.gstd_m[t], 0.0f) << t;
    }
}

TEST_F(Traits, DeviationFilesReadOnlyUnderTheirOption)
{
    struct Case {
        int gstd, cb, utifemcr;
    };
    // No file is present: a file that were opened would stop the run.
    for (Case c : {Case{1, 0, 1}, Case{1, 1, 3}, Case{3, 1, 3}}) {
        reset();
        // gstd 1 needs neither file. In the beef-system case gstd 3 reads no INPUT33.TXT either,
        // which the third case shows.
        r.gstd = c.gstd, r.cb = c.cb, r.utifemcr = c.utifemcr;
        r.nsect = 16;
        EXPECT_FALSE(stops([](kalmi::Run& run) {
            dairytest::read_under_options(run, {kalmi::read_input32, kalmi::read_input33});
        })) << console;
        // No file read means no new section, so the number must not move.
        EXPECT_EQ(r.nsect, 16);
        EXPECT_EQ(results(), "");
    }
}

TEST_F(Traits, BrokenFilesStopWithOneLineNamingFileAndItem)
{
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    std::string flags = input31(Flags{});
    // One value per item, as INPUT33.TXT has it.
    std::string devs = deviations_file(2, [](int) { return false; });
    const std::string missing =
        " is complete.\nAn item may be missing earlier in the file: every item after it is then read one place early.\n";
    // Cutting inside "Cows" or just before "T5" leaves the item's value in place but its
    // description broken or absent, and such an item counts as incomplete. The last argument of
    // by_table names the item after which the file ends, so in the third case flag[7] is the first
    // one lacking.
    const Case cases[] = {
        {"INPUT31.TXT", flags.substr(0, flags.find("Cows") + 2), "\nError: the file INPUT31.TXT ends before item " + at31("flag[8]") + missing},
        {"INPUT31.TXT",
         testutil::by_table("/* t */\n", kalmi::input31, {{"flag[1]", item("32", "Fat")}, {"flag[2]", item("3x4", "Protein")}},
                            "flag[2]"),
         "\nError: in the file INPUT31.TXT, item " + at31("flag[2]") + " \"Protein\": the value \"3x4\" is not a valid number.\n"},
        {"INPUT31.TXT",
         testutil::by_table("/* t */\n", kalmi::input31,
                            {{"flag[1]", item("32", "Fat")}, {"flag[2]", item("34", "Protein")}, {"flag[3]", item("11", "Losses")}},
                            "flag[3]"),
         "\nError: the file INPUT31.TXT ends before item " + at31("flag[7]") + missing},
        {"INPUT33.TXT", devs.substr(0, devs.find("T5")),
         "\nError: the file INPUT33.TXT ends before item 5 is complete.\nAn item may be missing earlier in the file: every item after it is then read one place early.\n"},
        {"INPUT33.TXT", "/* d */\n" + item("1.5", "T1") + item("one", "T2"),
         "\nError: in the file INPUT33.TXT, item 2 \"T2\": the value \"one\" is not a valid number.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        reset();
        r.gstd = 3;
        write_file(c.name, c.text);
        // The comparison goes through std::string because two char pointers would be compared by
        // address and not by text.
        EXPECT_TRUE(stops(c.name == std::string("INPUT31.TXT") ? kalmi::read_input31 : kalmi::read_input33));
        EXPECT_EQ(console, "Reading data from " + std::string(c.name) + "\n" + c.message);
    }
}

// A fat, protein, losses or fertility choice that is neither trait of its pair stops the run
// as it is read, naming the item and both numbers; a number of another pair too.
TEST_F(Traits, AChoiceOutsideItsPairIsRefusedAsRead)
{
    struct Case {
        Flags flags;
        std::string message;
    };
    const std::string pre = "\nError: in the file INPUT31.TXT, item ";
    // Each case breaks one pair and keeps the others valid. The 33 is allowed for fat but not for
    // protein, and -11 shows that the sign counts. The message for flag[1] is the one without the
    // shift line.
    const Case cases[] = {
        {{36, 34, 11, 12, 13}, pre + at31("flag[1]") + " \"Fat\": the value 36 is neither 32 nor 33.\n"},
        {{32, 33, 11, 12, 13}, pre + at31("flag[2]") + " \"Protein\": the value 33 is neither 34 nor 35.\n" + testutil::shift_line},
        {{32, 34, 12, 12, 13}, pre + at31("flag[3]") + " \"Losses\": the value 12 is neither 11 nor 29.\n" + testutil::shift_line},
        {{32, 34, -11, 12, 13}, pre + at31("flag[3]") + " \"Losses\": the value -11 is neither 11 nor 29.\n" + testutil::shift_line},
        {{32, 34, 11, 13, 13}, pre + at31("flag[7]") + " \"Heifers\": the value 13 is neither 12 nor 40.\n" + testutil::shift_line},
        {{32, 34, 11, 12, 40}, pre + at31("flag[8]") + " \"Cows\": the value 40 is neither 13 nor 41.\n" + testutil::shift_line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        reset();
        write_file("INPUT31.TXT", input31(c.flags));
        EXPECT_TRUE(stops(kalmi::read_input31));
        EXPECT_EQ(console, "Reading data from INPUT31.TXT\n" + c.message);
    }
}

TEST_F(Traits, TraitWithBothComponentsNeedsTwoValues)
{
    // No reset is needed before this, since the test framework builds a new fixture for every
    // test.
    r.gstd = 2;
    write_file("INPUT32.TXT", deviations_file(1));
    EXPECT_TRUE(stops(kalmi::read_input32));
    EXPECT_EQ(console, "Reading data from INPUT32.TXT\n\nError: in the file INPUT32.TXT, item 1 \"T1\": 2 "
                       "values are needed, the item holds 1.\n");
}

common::BeefValuesTransfer beef_values(int prodsys, int L3, double calving)
{
    // The braces set all members to zero, so calvings beyond L3 stay 0.
    common::BeefValuesTransfer v{};
    v.prodsys2 = prodsys;
    v.L3 = L3;
    v.tconh3 = 0.9f;
    // Calvings count from 0 while the values in ew count from 1. The cases go up to L3 = 11, so
    // the array needs room for one cycle more than the 10 age classes the check allows.
    for (int c = 0; c < L3; ++c)
        v.calvings[c] = calving;
    for (int k = 1; k <= common::beef_traits; ++k)
        v.ew[k] = 0.5f * k;
    return v;
}

TEST_F(Traits, BeefValuesAreCheckedBeforeThePassesAreSpent)
{
    struct Case {
        int cb, utifemcr, prodsys, L3;
        double calving;
        bool file;
        std::string message; // "" : no stop
    };
    // L3 equal to acdc passes and one more is refused. The third and fourth cases are outside the
    // beef system: the file is absent and the run must go on without looking for it. Four calvings
    // of 0 give the sum 0 that the last case refuses.
    const Case cases[] = {
        {1, 3, 3, 8, 0.125, true, ""},
        {1, 3, 3, 10, 0.1, true, ""},
        {0, 3, 2, 0, 0, false, ""},
        {1, 2, 2, 0, 0, false, ""},
        {1, 3, 3, 8, 0.125, false, "\nError: the file FROM1_3.TXT cannot be opened for reading.\n"},
        {1, 3, 2, 8, 0.125, true,
         "\nError: in the file FROM1_3.TXT, value 1 (production system): the value \"2\" is not 3; the file must "
         "come from a run of KALDU for production system 3.\n"},
        {1, 3, 3, 11, 0.1, true,
         "\nError: in the file FROM1_3.TXT, value 2 (number of reproductive cycles): the value \"11\" is more than "
         "the 10 age classes of cross-bred dams (acdc) in INPUT27.TXT.\n"},
        {1, 3, 3, 4, 0.0, true,
         "\nError: in the file FROM1_3.TXT, values 4 to 7 (calvings per cow in cycles 1 to 4): their sum 0 must be "
         "above 0 and finite.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        reset();
        r.cb = c.cb, r.utifemcr = c.utifemcr, r.acdc = 10;
        // The cases share a folder, so the file of the case before must not stand in for one that
        // should be absent.
        std::remove("FROM1_3.TXT");
        if (c.file)
            common::write_beef_values(beef_values(c.prodsys, c.L3, c.calving));
        bool stopped =
            stops([](kalmi::Run& run) { dairytest::read_under_options(run, {kalmi::check_from1_3}); });
        EXPECT_EQ(stopped, !c.message.empty());
        EXPECT_EQ(console, c.message);
        // The check must leave the run as it was. The file holds values other than 0, so anything
        // taken over this early would show here.
        EXPECT_EQ(r.L3, 0) << "the values are taken by the gene-flow stage";
        EXPECT_EQ(r.ew[1][2], 0.0f);
    }
    // A file that ends early.
    reset();
    r.cb = 1, r.utifemcr = 3, r.acdc = 10;
    // Four cycles of 0.25 calvings and production system 3 pass the checks, which leaves the
    // missing end as the one reason to stop.
    common::write_beef_values(beef_values(3, 4, 0.25));
    std::string text = testutil::read_file("FROM1_3.TXT");
    // Which value the cut falls on depends on the width of the written numbers, so the test looks
    // for the start of the message and not for a value number.
    write_file("FROM1_3.TXT", text.substr(0, text.size() - 40));
    EXPECT_TRUE(stops(kalmi::check_from1_3));
    EXPECT_NE(console.find("the file FROM1_3.TXT ends before value"), std::string::npos) << console;
}

TEST_F(Traits, ExampleSetsReadTheirTraitFiles)
{
    for (const std::string& example : testutil::example_sets(testutil::dairy_program)) {
        // the file of deviations read: INPUT32.TXT for direct and maternal ones,
        // INPUT33.TXT for one per trait, none without
        const int gstd = testutil::option_value(testutil::example_dir(example) + "/PARAD.TXT",
                                                testutil::dairy_option("gstd"));
        // Taken from gstd alone, so this holds for example sets that do not combine gstd 3 with
        // the beef-system case, where INPUT33.TXT is not read.
        const struct {
            const char* example;
            int deviations;
        } c = {example.c_str(), gstd == 2 ? 32 : gstd == 3 ? 33 : 0};
        SCOPED_TRACE(c.example);
        load_options(c.example);
        // A failed assertion inside a helper ends the helper but not the test, so the failure is
        // looked up here. The return leaves the whole test, not just this example.
        if (HasFailure())
            return;
        r.paf[0] = 1;
        // check_from1_3 compares the number of cycles in FROM1_3.TXT with this value, so it must
        // be set before the readers run.
        r.acdc = kalmi::ACDC; // the number of age classes comes from INPUT27.TXT
        r.nsect = 15;
        ASSERT_FALSE(stops([](kalmi::Run& run) {
            dairytest::read_under_options(run, {kalmi::read_input31, kalmi::read_t_txt, kalmi::skip_t_txt_labels,
                                                kalmi::set_trait_status, kalmi::read_input32, kalmi::read_input33,
                                                kalmi::check_from1_3});
        })) << console;
        // From 15, INPUT31.TXT takes section 16 and a file of deviations, where one is read,
        // section 17.
        EXPECT_EQ(r.nsect, c.deviations ? 17 : 16);
        for (int t = 1; t <= kalmi::traits::last_trait; ++t) {
            if (c.deviations == 32) {
                // Reads as "if there is a direct weight, the deviation is above 0": a trait that
                // counts in the goal must not have an empty deviation in the example's file.
                EXPECT_TRUE(!r.delta_d[t] || r.gstd_d[t] > 0.0f) << t;
                EXPECT_TRUE(!r.delta_m[t] || r.gstd_m[t] > 0.0f) << t;
            }
            if (c.deviations == 33) {
                // INPUT33.TXT fills just the direct deviation, so the status is tested here and
                // not the two component weights.
                EXPECT_TRUE(r.to[t] != 2 || r.gstd_d[t] > 0.0f) << t;
            }
        }
        // Every example set holds the transfer files, so that any option can be chosen.
        for (const char* f : {"T.TXT", "FROM1_3.TXT", "INPUT32.TXT", "INPUT33.TXT"})
            EXPECT_TRUE(testutil::file_exists(f)) << f;
    }
}

} // namespace
