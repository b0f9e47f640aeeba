// The rows of both programs' dumps held against what they are rows of, not
// against the golden copies: every quantity of the model-state record has its
// row, or is one of the few the dump leaves out, each said why; the rows stand
// in the order of their names, but where the file's own order is otherwise,
// each such place listed; and what a run of every example set writes has
// each row's lines in one block, in the order of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "beef/dump.h"
#include "dairy/dump.h"
#include "testutil.h"

namespace {

// The names of the members of struct Record in a record header, and of its constant limits.
struct Declared {
    std::vector<std::string> fields;
    std::set<std::string> limits;
};

std::string trim(const std::string& s)
{
    const size_t a = s.find_first_not_of(" \t\n");
    const size_t b = s.find_last_not_of(" \t\n");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

bool ident(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The leading name of a declarator ("adg[C]", "*p"), or of a constant ("L = 15").
std::string name_in(const std::string& d)
{
    size_t i = 0;
    while (i < d.size() && !ident(d[i]))
        ++i;
    size_t j = i;
    while (j < d.size() && ident(d[j]))
        ++j;
    return d.substr(i, j - i);
}

Declared declared_in(const std::string& header)
{
    const std::string code = testutil::code_only(testutil::read_file(std::string(SOURCE_DIR) + "/" + header));
    Declared d;
    const size_t start = code.find("struct Record {");
    const size_t end = code.find("\n};", start);
    EXPECT_NE(start, std::string::npos) << header;
    // the program's limits: constexpr int NAME = value
    for (size_t at = code.find("constexpr int "); at < start; at = code.find("constexpr int ", at + 1))
        d.limits.insert(name_in(code.substr(at + 14, 40)));
    const std::string body = code.substr(start + 15, end - start - 15);
    size_t from = 0;
    for (size_t semi = body.find(';'); semi != std::string::npos; from = semi + 1, semi = body.find(';', from)) {
        const std::string stmt = trim(body.substr(from, semi - from));
        if (stmt.empty())
            continue;
        // the type, then the declarators separated by commas outside brackets
        const size_t blank = stmt.find_first_of(" \t\n");
        std::string rest = stmt.substr(blank + 1);
        int depth = 0;
        size_t piece = 0;
        for (size_t k = 0; k <= rest.size(); ++k) {
            if (k < rest.size() && rest[k] == '[')
                ++depth;
            if (k < rest.size() && rest[k] == ']')
                --depth;
            if (k == rest.size() || (rest[k] == ',' && depth == 0)) {
                d.fields.push_back(name_in(rest.substr(piece, k - piece)));
                piece = k + 1;
            }
        }
    }
    return d;
}

// A program's dump, as the test sees it.
struct Dump {
    const char* program;
    const char* record;                      // its record's header
    std::vector<std::string> (*rows)();      // the table's row names
    std::vector<std::string> (*without_kind)(); // the rows that have no kind
    std::vector<std::string> (*without_days)(); // the rows of a season's days whose days row is none
    std::map<std::string, std::string> left_out; // members without a row, and why
    std::map<std::string, std::string> written_as; // members whose row writes another name
    std::set<std::pair<std::string, std::string>> out_of_order; // neighbouring rows against the order of names
    std::vector<std::string> files;          // the dumps a complete run writes
    std::map<std::string, std::string> one_block; // rows whose lines are written in the block of another
};

const std::string bookkeeping = "the run's own bookkeeping: where the input stage and the machine stand";
const std::string work_array = "a work array of a threshold shift: the blocks keep only its score";

const Dump dumps[] = {
    {"KALDU",
     "beef/record.h",
     [] { return kaldu::dump_table().row_names(); },
     [] { return kaldu::dump_table().rows_without_kind(); },
     [] { return kaldu::dump_table().rows_without_days_row(); },
     {{"trait", bookkeeping}, {"evrun", bookkeeping}, {"nsect", bookkeeping}, {"nfile", bookkeeping},
      {"outname", "the results file's name, not a quantity of the model"},
      {"calmove", "how far the calendar was moved; the results file says it, the dump holds the moved days"},
      {"iter", "the steps of the iteration of the herd structure"},
      {"whxfat0", "the base value a pass restores, not the model's own"},
      {"wcxfat0", "the base value a pass restores, not the model's own"},
      {"davcal0", "the base run's mean calving day, kept for a message; the dump lists davcal"},
      {"davmath0", "the base run's heifers' mean mating day, kept for the passes; the dump lists davmath"},
      {"avh", "a trait value of the machine's last pair, which this dump does not list"},
      {"avl", "a trait value of the machine's last pair, which this dump does not list"},
      {"rfi_base", "the base values that an absolute step moves from, not the model's own"},
      {"pff_read", "an input as read, kept for a message; the dump lists pff"}},
     {{"new_", "new"}},
     {{"adgtm", "adgs0"}, {"costcwm", "costcwfkg"}, {"dead48f", "dead48"}, {"ewdiff", "ew_m"},
      {"l_inv", "l1"}, {"Pcfcmcc", "Pcfcmcb"}, {"Pcfcmch", "Pcfcmcca"}, {"Pcflmcc", "Pcflmcb"},
      {"Pcflmch", "Pcflmcca"}, {"pditb", "pdidf"}, {"sl_3", "sl2"}, {"tdrytspdi", "tdrye"}, {"TT", "to"},
      {"wccal", "wcc"}},
     {"CHECK"},
     {}},
    {"KALMI",
     "dairy/record.h",
     [] { return kalmi::dump_table().row_names(); },
     [] { return kalmi::dump_table().rows_without_kind(); },
     [] { return kalmi::dump_table().rows_without_days_row(); },
     {{"evrun", bookkeeping}, {"nsect", bookkeeping}, {"nfile", bookkeeping},
      {"t", "the transition matrix of the cow states"}, {"l2_0", "the iteration buffer of the herd structure"},
      {"iter", "the steps of the iteration of the herd structure"},
      {"sumcal3", "an intermediate sum of the progeny stage"},
      {"from1_3_read", "whether FROM1_3.TXT was read, not a quantity of the model"},
      {"from1_3", "the values of FROM1_3.TXT as read; the gene flow dumps what it makes of them"},
      {"ageh1cal0", "the base run's age at first calving, kept for a message; the dump lists ageh1cal"},
      {"dysff0", work_array}, {"dysmm0", work_array}, {"Pc0", work_array},
      {"dysffl", work_array}, {"dysffld", work_array}, {"dysfflqm", work_array}, {"dysfflql", work_array},
      {"dysffldl", work_array}, {"dysffll", work_array}, {"dysfflqr", work_array}, {"dysffldr", work_array},
      {"dysfflr", work_array}, {"dysmml", work_array}, {"dysmmld", work_array}, {"dysmmlqm", work_array},
      {"dysmmlql", work_array}, {"dysmmldl", work_array}, {"dysmmll", work_array}, {"dysmmlqr", work_array},
      {"dysmmldr", work_array}, {"dysmmlr", work_array}, {"Pcfl", work_array}, {"Pcfld", work_array},
      {"Pcflqm", work_array}, {"Pcflql", work_array}, {"Pcfldl", work_array}, {"Pcfll", work_array},
      {"Pcflqr", work_array}, {"Pcfldr", work_array}, {"Pcflr", work_array}, {"Pcflmc", work_array},
      {"Pcfc", work_array}, {"Pcfcd", work_array}, {"Pcfcqm", work_array}, {"Pcfcql", work_array},
      {"Pcfcdl", work_array}, {"Pcfcl", work_array}, {"Pcfcqr", work_array}, {"Pcfcdr", work_array},
      {"Pcfcr", work_array}, {"Pcfcmc", work_array}},
     {},
     {{"adg1cow", "adg10"}, {"costhcd", "costhc"}, {"ddry2", "ddry10"}, {"deltacow", "delta_d"}, {"ew0", "ew"},
      {"ewc", "ew_d"}, {"ewdiff", "ew_m"}, {"life", "l_inv"}, {"losfw", "losff"}, {"mcwd", "m_gf"},
      {"milk31", "milk305"}, {"mSCS", "m_sum"}, {"nRCT", "n_sac"}, {"psum", "p_tot"}, {"revmilkc", "ra30"},
      {"rfi2", "rfi10"}, {"rfimc2", "rfi_h"}, {"tdry2", "tdry10"}, {"tdrye2", "tdrye10"},
      {"tdrypdi2", "tdrypdi10"}, {"tt", "totcal"}},
     {"CHECKDhelp", "CHECKD"},
     {{"ew0", "ew"}}},
};

std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The names in order with neighbours of the same name taken as one.
std::vector<std::string> runs_of(const std::vector<std::string>& names, const std::map<std::string, std::string>& as)
{
    std::vector<std::string> runs;
    for (std::string n : names) {
        if (as.count(n))
            n = as.at(n);
        if (runs.empty() || runs.back() != n)
            runs.push_back(n);
    }
    return runs;
}

} // namespace

TEST(DumpRows, EveryMemberOfTheRecordHasItsRowOrIsLeftOutForAReason)
{
    for (const Dump& d : dumps) {
        SCOPED_TRACE(d.program);
        const Declared decl = declared_in(d.record);
        ASSERT_GT(decl.fields.size(), 100u);
        const std::vector<std::string> rows = d.rows();
        const std::multiset<std::string> in_table(rows.begin(), rows.end());
        std::set<std::string> fields;
        for (const std::string& f : decl.fields) {
            fields.insert(f);
            const std::string row = d.written_as.count(f) ? d.written_as.at(f) : f;
            if (d.left_out.count(f)) {
                EXPECT_EQ(in_table.count(row), 0u) << f << " is listed as left out but has a row";
            } else {
                EXPECT_GT(in_table.count(row), 0u) << "the record's " << f << " has no row in the dump";
            }
        }
        for (const auto& [f, why] : d.left_out)
            EXPECT_TRUE(fields.count(f)) << f << " is listed as left out (" << why << ") but is no member";
        std::set<std::string> written;
        for (const auto& [f, as] : d.written_as)
            written.insert(as);
        // Every row writes a member or one of the program's limits, and only
        // rows that write a member in more than one form stand twice.
        for (const std::string& row : std::set<std::string>(rows.begin(), rows.end()))
            EXPECT_TRUE(fields.count(row) || decl.limits.count(row) || written.count(row))
                << "the row " << row << " is of no member or limit";
    }
}

// Every row says what its values are, so that the check of signs walks it:
// a row added without a kind fails here, not in a herd that happens to give
// it a value below 0; and a requirement of a season's days names a row of
// days that the dump has.
TEST(DumpRows, EveryRowHasItsKind)
{
    for (const Dump& d : dumps) {
        SCOPED_TRACE(d.program);
        for (const std::string& row : d.without_kind())
            ADD_FAILURE() << "the row " << row << " has no kind (| K_DAYS, K_MONEY, ...: common/dump.h)";
        for (const std::string& row : d.without_days())
            ADD_FAILURE() << "the row " << row << " names as its days (days_of) no real row of the dump";
    }
}

TEST(DumpRows, RowsStandInTheOrderOfTheirNamesButWhereListed)
{
    for (const Dump& d : dumps) {
        SCOPED_TRACE(d.program);
        const std::vector<std::string> rows = runs_of(d.rows(), {});
        std::set<std::pair<std::string, std::string>> seen;
        for (size_t i = 0; i + 1 < rows.size(); ++i)
            if (lower(rows[i]) > lower(rows[i + 1])) {
                EXPECT_TRUE(d.out_of_order.count({rows[i], rows[i + 1]}))
                    << rows[i + 1] << " after " << rows[i] << ": out of the order of names";
                seen.insert({rows[i], rows[i + 1]});
            }
        for (const auto& pair : d.out_of_order)
            EXPECT_TRUE(seen.count(pair)) << pair.second << " no longer follows " << pair.first;
        // a row's name stands once, or twice side by side
        std::set<std::string> once;
        for (const std::string& r : rows)
            EXPECT_TRUE(once.insert(r).second) << r << " stands in two places";
    }
}

TEST(DumpRows, EachRowOfAnExampleDumpIsOneBlockInTheTablesOrder)
{
    for (const Dump& d : dumps)
        for (const std::string& set : testutil::example_sets()) {
            const auto& outputs = testutil::example_outputs(set);
            for (const std::string& file : d.files) {
                if (!outputs.count(file))
                    continue;
                SCOPED_TRACE(set + " " + file);
                std::vector<std::string> names;
                const std::string& text = outputs.at(file);
                size_t from = 0;
                while (from < text.size()) {
                    size_t end = text.find('\n', from);
                    const std::string line = text.substr(from, end - from);
                    if (!line.empty())
                        names.push_back(line.substr(0, line.find_first_of("[ ")));
                    from = end + 1;
                }
                const std::vector<std::string> table = runs_of(d.rows(), d.one_block);
                const std::vector<std::string> got = runs_of(names, d.one_block);
                size_t at = 0;
                for (const std::string& n : got) {
                    while (at < table.size() && table[at] != n)
                        ++at;
                    ASSERT_LT(at, table.size()) << n << " is written out of the table's order, or twice";
                    ++at;
                }
                EXPECT_GT(got.size(), table.size() / 2) << "most rows write some line";
            }
        }
}
