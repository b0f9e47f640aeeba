// Where an item stands in its parameter file, as the messages find it in the
// files' tables of items: each number against the item's place in the example
// file, counted here from the file's own text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beef/item_numbers.h"
#include "common/item_rows.h"
#include "dairy/item_numbers.h"
#include "testutil.h"

namespace {

// The descriptions of the items of a parameter file in their order: after the
// leading comment, each item is its values, a quoted description and a quoted
// unit; a '/' outside quotes opens a further comment that the next '/' closes.
std::vector<std::string> descriptions(const std::string& path)
{
    const std::string s = testutil::read_file(path);
    std::vector<std::string> out;
    std::size_t i = s.find('/');
    i = i == std::string::npos ? i : s.find('/', i + 1);
    if (i == std::string::npos)
        return out;
    for (++i; i < s.size(); ++i) {
        if (s[i] == '/') {
            i = s.find('/', i + 1);
        } else if (s[i] == '"') {
            std::size_t end = s.find('"', i + 1);
            std::size_t unit = end == std::string::npos ? end : s.find('"', end + 1);
            std::size_t unit_end = unit == std::string::npos ? unit : s.find('"', unit + 1);
            if (unit_end == std::string::npos)
                break;
            out.push_back(s.substr(i + 1, end - i - 1));
            i = unit_end;
        }
        if (i == std::string::npos)
            break;
    }
    return out;
}

// The place (from 1) of the item with this description in the example file; 0 when none has it.
int place_in_example(const std::string& example, const std::string& file, const std::string& description)
{
    const std::vector<std::string> d = descriptions(testutil::example_dir(example) + "/" + file);
    for (std::size_t k = 0; k < d.size(); ++k)
        if (d[k] == description)
            return static_cast<int>(k + 1);
    return 0;
}

template <class R> int rows_named(const std::vector<common::Item<R>>& items, const std::string& name)
{
    int n = 0;
    for (const auto& it : items)
        n += name == it.name;
    return n;
}

template <class R> int item_rows(const std::vector<common::Item<R>>& items)
{
    int n = 0;
    for (const auto& it : items)
        n += it.kind != common::Kind::Comment;
    return n;
}

struct Ref {
    const char* file;
    const char* name;        // as the message looks it up
    const char* description; // of that item in the example file
};

// Every item that a message of the beef program names from a file read earlier.
const Ref beef_refs[] = {
    {"INPUT13.TXT", "dprfrep", "Days of pregnancy of heifers sold pregnant and of purchased replacement heifers"},
    {"INPUT14.TXT", "dprfrep", "Days of pregnancy of a replacement female at purchase (0 when bought open)"},
    {"INPUT13.TXT", "aih", "Heifers mated by artificial insemination"},
    {"INPUT14.TXT", "aih", "Purchased females mated by artificial insemination (only when bought open)"},
    {"INPUT03.TXT", "crinh", "Conception rate of heifers in the insemination period"},
    {"INPUT03.TXT", "cr2nmh", "Conception rate of heifers in the second mating period (natural service)"},
    {"INPUT03.TXT", "cr3nmh", "Conception rate of heifers in the third mating period (natural service)"},
    {"INPUT03.TXT", "ecrinc", "Conception rate of cows in the insemination period"},
    {"INPUT03.TXT", "mcw", "Mature weight of cows"},
    {"INPUT06.TXT", "bwf", "Birth weight of female calves"},
    {"INPUT06.TXT", "con_1", "First age of weighing"},
    {"INPUT06.TXT", "w1conf", "Weight of female calves at the first age"},
    {"INPUT06.TXT", "con_2", "Second age of weighing"},
    {"INPUT06.TXT", "w2conf", "Weight of female calves at the second age"},
    {"INPUT06.TXT", "con_3", "Third age of weighing"},
    {"INPUT06.TXT", "w3conf", "Weight of female calves at the third age"},
    {"INPUT08.TXT", "dresh", "Dressing percentage of heifers"},
    {"INPUT08.TXT", "adgwsm", "Daily gain of young bulls in fattening, from weaning to slaughter"},
    {"INPUT08.TXT", "p1", "Number of conformation classes (rows of the carcass grids)"},
    {"INPUT08.TXT", "p2", "Number of fat classes (columns of the carcass grids)"},
    {"INPUT10.TXT", "adgwsc", "Daily gain of castrates in intensive fattening, from weaning to slaughter"},
    {"INPUT10.TXT", "adgwsf", "Daily gain of heifers in intensive fattening, from weaning to slaughter"},
    {"INPUT09.TXT", "dgcxw", "Daily gain of castrates in the stable"},
    {"INPUT09.TXT", "dgfxw", "Daily gain of fattened heifers in the stable"},
};

// The same for the dairy program.
const Ref dairy_refs[] = {
    {"INPUT07.TXT", "ecrinc, first insemination", "Conception rate of cows, by insemination"},
    {"INPUT07.TXT", "crinh, first insemination", "Conception rate of heifers, by insemination"},
    {"INPUT11.TXT", "mcwd", "Mature weight of the dairy cows"},
    {"INPUT11.TXT", "mcwb", "Mature weight of cows of the beef-sire breed"},
    {"INPUT11.TXT", "loswf", "Feed losses outside fattening"},
    {"INPUT11.TXT", "losff", "Feed losses in fattening"},
    {"INPUT15.TXT", "bwf, pure-bred", "Birth weight of female calves (pure-bred, cross-bred)"},
    {"INPUT15.TXT", "agew", "Age of calves at weaning (pure-bred, cross-bred)"},
    {"INPUT15.TXT", "adgcf, cross-bred value", "Daily gain of female calves up to weaning (pure-bred, cross-bred)"},
    {"INPUT15.TXT", "age[24]", "Age of pregnant heifers at sale (pure-bred, cross-bred)"},
    {"INPUT15.TXT", "adgwsf", "Daily gain of fattened heifers (pure-bred, cross-bred)"},
    {"INPUT15.TXT", "adgwsm", "Daily gain of fattened bulls (pure-bred, cross-bred)"},
    {"INPUT15.TXT", "adgwsc", "Daily gain of fattened castrates (pure-bred, cross-bred)"},
    {"INPUT15.TXT", "dresh", "Dressing proportion of heifers (pure-bred, cross-bred)"},
    {"INPUT22.TXT", "b1", "Shape parameter b of the lactation curve (rise to the peak), first lactation"},
    {"INPUT22.TXT", "b2", "Shape parameter b of the lactation curve (rise to the peak), second lactation"},
    {"INPUT22.TXT", "b3",
     "Shape parameter b of the lactation curve (rise to the peak), third and later lactations"},
    {"INPUT28.TXT", "tSCC, limit 1", "Limits between the classes of somatic cell count, ascending"},
    {"INPUT28.TXT", "sigmaa30", "Standard deviation of a30"},
    {"INPUT28.TXT", "sigmaRCT", "Standard deviation of RCT"},
};

// The files each program reads from a table of items.
const char* const beef_tables[] = {"INPUT01.TXT", "INPUT02.TXT", "INPUT03.TXT", "INPUT06.TXT", "INPUT13.TXT",
                                   "INPUT08.TXT", "INPUT09.TXT", "INPUT10.TXT", "INPUT05.TXT", "INPUT04.TXT",
                                   "INPUT14.TXT", "INPUT19.TXT", "INPUT20.TXT", "INPUT16.TXT", "INPUT17.TXT",
                                   "INPUT18.TXT", "INPUT26.TXT", "INPUT34.TXT"};
const char* const dairy_tables[] = {"INPUT15.TXT", "INPUT11.TXT", "INPUT23.TXT", "INPUT22.TXT", "INPUT21.TXT",
                                    "INPUT12.TXT", "INPUT07.TXT", "INPUT24.TXT", "INPUT25.TXT", "INPUT27.TXT",
                                    "INPUT28.TXT", "INPUT29.TXT", "INPUT37.TXT", "INPUT31.TXT"};

// The counting rule on a small table: a further comment is no item, a row whose
// condition fails still stands for its item, an unknown name is 0.
TEST(ItemNumbers, CountsTheRowsThatStandForItems)
{
    struct R {
        float a = 0, b = 0, c = 0;
    };
    const std::vector<common::Item<R>> items = {
        common::rows::real("a", [](R& r) -> float& { return r.a; }),
        common::rows::comment(),
        common::rows::real("b", [](R& r) -> float& { return r.b; }, [](const R&) { return false; }),
        common::rows::comment(),
        common::rows::real("c", [](R& r) -> float& { return r.c; }),
    };
    EXPECT_EQ(common::item_number(items, "a"), 1);
    EXPECT_EQ(common::item_number(items, "b"), 2);
    EXPECT_EQ(common::item_number(items, "c"), 3);
    EXPECT_EQ(common::item_number(items, "comment"), 0);
    EXPECT_EQ(common::item_number(items, "d"), 0);
}

// The lookup by file name over a program's list: a name with a part after ", "
// is the item before the comma unless a row carries the whole name; a file not
// in the list, or a name before the comma that no row has, gives 0.
TEST(ItemNumbers, LookupByFileName)
{
    struct R {
        float a = 0, b = 0;
    };
    const std::vector<common::Item<R>> one = {
        common::rows::real("a", [](R& r) -> float& { return r.a; }),
        common::rows::real("b", [](R& r) -> float& { return r.b; }),
    };
    const std::vector<common::Item<R>> two = {
        common::rows::real("b", [](R& r) -> float& { return r.b; }),
        common::rows::real("a, pure-bred", [](R& r) -> float& { return r.a; }),
        common::rows::real("a", [](R& r) -> float& { return r.a; }),
    };
    const common::FileItems<R> tables[] = {{"ONE.TXT", &one}, {"TWO.TXT", &two}};
    EXPECT_EQ(common::item_table<R>(tables, "TWO.TXT"), &two);
    EXPECT_EQ(common::item_table<R>(tables, "THREE.TXT"), nullptr);
    const struct {
        const char* file;
        const char* name;
        int number;
    } cases[] = {
        {"ONE.TXT", "b", 2},
        {"TWO.TXT", "b", 1},
        {"ONE.TXT", "b, cross-bred value", 2},
        {"TWO.TXT", "a, pure-bred", 2}, // the whole name first
        {"TWO.TXT", "a, cross-bred", 3},
        {"ONE.TXT", "c, pure-bred", 0},
        {"ONE.TXT", ", pure-bred", 0},
        {"ONE.TXT", "a,pure-bred", 0},
        {"THREE.TXT", "a", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::item_number<R>(tables, c.file, c.name), c.number) << c.file << " " << c.name;
}

// Each number a beef message uses is the item's place in the example file, and
// no other row of the table carries the name. The tables alone give it: no file is read.
TEST(ItemNumbers, BeefReferencesMatchTheExampleFiles)
{
    for (const Ref& ref : beef_refs) {
        SCOPED_TRACE(std::string(ref.file) + " " + ref.name);
        const auto* table = kaldu::item_table(ref.file);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(rows_named(*table, ref.name), 1);
        const int place = place_in_example("beef-ps1", ref.file, ref.description);
        ASSERT_GT(place, 0);
        EXPECT_EQ(kaldu::item_number(ref.file, ref.name), place);
    }
}

TEST(ItemNumbers, DairyReferencesMatchTheExampleFiles)
{
    for (const Ref& ref : dairy_refs) {
        SCOPED_TRACE(std::string(ref.file) + " " + ref.name);
        const auto* table = kalmi::item_table(ref.file);
        ASSERT_NE(table, nullptr);
        const std::string name = std::string(ref.name).substr(0, std::string(ref.name).find(", "));
        EXPECT_EQ(rows_named(*table, name), 1);
        const int place = place_in_example("dairy-pure", ref.file, ref.description);
        ASSERT_GT(place, 0);
        EXPECT_EQ(kalmi::item_number(ref.file, ref.name), place);
    }
}

// Every table holds as many items as its example file, so each row's number is
// its item's place; the beef start of the bull test (INPUT01.TXT) is read on its
// own after the table, in production system 1 only.
TEST(ItemNumbers, TablesHoldEveryItemOfTheirFiles)
{
    for (const char* file : beef_tables) {
        SCOPED_TRACE(file);
        const auto* table = kaldu::item_table(file);
        ASSERT_NE(table, nullptr);
        const int extra = std::string(file) == "INPUT01.TXT" ? 1 : 0;
        EXPECT_EQ(item_rows(*table) + extra,
                  static_cast<int>(descriptions(testutil::example_dir("beef-ps1") + "/" + file).size()));
    }
    // the start of the bull test has the number of its place after the table
    EXPECT_EQ(kaldu::item_number("INPUT01.TXT", "startbt"),
              place_in_example("beef-ps1", "INPUT01.TXT",
                               "First day of the bull performance test (read in production system 1 only)"));
    for (const char* file : dairy_tables) {
        SCOPED_TRACE(file);
        const auto* table = kalmi::item_table(file);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(item_rows(*table),
                  static_cast<int>(descriptions(testutil::example_dir("dairy-pure") + "/" + file).size()));
    }
}

// An item whose number of values an earlier item of its file sets names that
// item, which stands before it in the same table.
template <class R> void expect_counts_from_earlier_items(const std::vector<common::Item<R>>& table)
{
    int n = 0;
    for (const auto& it : table) {
        n += it.kind != common::Kind::Comment;
        if (!it.count_from)
            continue;
        SCOPED_TRACE(it.name);
        const int from = common::item_number(table, it.count_from);
        EXPECT_GT(from, 0) << it.count_from;
        EXPECT_LT(from, n) << it.count_from;
    }
}

TEST(ItemNumbers, CountsOfValuesComeFromEarlierItemsOfTheFile)
{
    for (const char* file : beef_tables)
        expect_counts_from_earlier_items(*kaldu::item_table(file));
    for (const char* file : dairy_tables)
        expect_counts_from_earlier_items(*kalmi::item_table(file));
    // the counted items of the gene-flow and milk-payment files
    EXPECT_EQ(kaldu::item_table("INPUT26.TXT")->at(4).count_from, std::string("acs"));
    EXPECT_EQ(kalmi::item_table("INPUT28.TXT")->at(3).count_from, std::string("nfat"));
}

// Files read without a fixed table here have no numbers to give.
TEST(ItemNumbers, FilesWithoutATable)
{
    EXPECT_EQ(kaldu::item_table("INPUT35.TXT"), nullptr);
    EXPECT_EQ(kaldu::item_number("INPUT35.TXT", "gstd_d"), 0);
    EXPECT_EQ(kalmi::item_table("INPUT30.TXT"), nullptr);
    EXPECT_EQ(kalmi::item_number("INPUT11.TXT", "no such item"), 0);
}

} // namespace
