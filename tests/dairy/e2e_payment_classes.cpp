// A protein payment class of dairy-pure split in two pays as it did: split
// where no milk reaches one piece (below or above mean -/+ 4 SD, however far
// the passes of protein content move the mean), the herd is the same to the
// last digit; split where milk lies, the same up to the rounding of one more
// class. Each in payment schemes 1, 3 and 4.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "dairy/item_numbers.h"
#include "testutil.h"

using namespace testutil;

namespace {

int option_number(const std::string& name)
{
    for (const ListedOption& o : listed_options("kalmi"))
        if (o.name == name)
            return o.number;
    throw std::runtime_error("kalmi has no option " + name);
}

// The lines "name = value" of a dump by name, but those of the protein grid
// itself: its count, thresholds, prices and class payments, which a split
// changes by what it is.
std::map<std::string, std::string> dump_rows(const std::string& text)
{
    std::map<std::string, std::string> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const size_t eq = line.find(" = ");
        if (eq == std::string::npos)
            continue;
        const std::string name = line.substr(0, eq), base = name.substr(0, name.find('['));
        if (base != "nprot" && base != "thprot" && base != "rp" && base != "prmilkp")
            rows[name] = line;
    }
    return rows;
}

struct Outputs {
    std::string console, results, dump, help;
    std::map<std::string, double> values;
};

// dairy-pure in payment scheme `scheme`, the protein class that holds `split`
// split there in two classes paid alike (no split when split is 0).
Outputs run_split(int scheme, double split)
{
    ScratchDir dir("dairy-pure");
    set_option(dir.file("PARAD.TXT"), option_number("milkprice"), std::to_string(scheme));
    if (split != 0) {
        ItemFile f(dir.file("INPUT28.TXT"));
        const int n_item = kalmi::item_number("INPUT28.TXT", "nprot");
        const int th_item = kalmi::item_number("INPUT28.TXT", "thprot");
        const int rp_item = kalmi::item_number("INPUT28.TXT", "rp");
        std::vector<double> th = f.numbers(th_item), rp = f.numbers(rp_item);
        const int n = static_cast<int>(f.numbers(n_item).at(0));
        EXPECT_EQ(static_cast<int>(th.size()), n);
        EXPECT_EQ(static_cast<int>(rp.size()), 3 * (n + 1));
        size_t c = 0; // the class holding the split
        while (c < th.size() && th[c] < split)
            ++c;
        th.insert(th.begin() + static_cast<long>(c), split);
        rp.insert(rp.begin() + static_cast<long>(3 * c), rp.begin() + static_cast<long>(3 * c),
                  rp.begin() + static_cast<long>(3 * c + 3));
        f.set(n_item, {static_cast<double>(n + 1)});
        f.set(th_item, th);
        f.set(rp_item, rp);
        f.save();
    }
    const RunResult res = run_kalmi(dir.path, "results.txt\n");
    EXPECT_EQ(res.status, 0) << res.out;
    Outputs o;
    o.console = res.out.substr(0, res.out.find("The program needed"));
    const std::string results = read_file(dir.file("results.txt"));
    o.results = results.substr(std::min(results.size(), results.find("RESULTS OF THE MODEL")));
    o.dump = read_file(dir.file("CHECKD"));
    o.help = read_file(dir.file("CHECKDhelp"));
    o.values = dump_values(o.dump);
    if (scheme != 1 && split != 0) { // the split is read: the grid has one class more
        EXPECT_EQ(at(o.values, "nprot"), 2.0);
    }
    return o;
}

} // namespace

TEST(PaymentClasses, SplitOutsideTheWindowChangesNothing)
{
    // Protein 3.40 %, SD 0.20: milk from 2.60 to 4.20 %, moved by 1 % of the
    // mean at most in the passes of protein content.
    for (int scheme : {1, 3, 4}) {
        SCOPED_TRACE("scheme " + std::to_string(scheme));
        const Outputs whole = run_split(scheme, 0);
        ASSERT_NE(whole.results.find("RESULTS OF THE MODEL"), std::string::npos);
        for (double split : {2.0, 2.4, 4.5, 5.0}) {
            SCOPED_TRACE("split at " + std::to_string(split));
            const Outputs got = run_split(scheme, split);
            EXPECT_EQ(got.console, whole.console);
            EXPECT_EQ(got.results, whole.results);
            EXPECT_EQ(dump_rows(got.dump), dump_rows(whole.dump));
            EXPECT_EQ(dump_rows(got.help), dump_rows(whole.help));
        }
    }
}

// Split inside the window, the two pieces' payments are rounded to single
// precision apiece and added to the price one by one, and their strips are
// half as wide: the price moves by a unit or two in its last place (the
// midpoint sums differ by some 1e-8). Passes that keep the protein content
// share that shift, so their values move by about 1e-7 of themselves; those of
// protein content and yield (34, 35) get a shift of their own in every pass,
// which on a profit difference of some 15 EUR per cow makes up to 1e-4 of the
// value. Hence: the profit within 1e-3 EUR (8,500 kg times 1e-7 EUR), every
// value within 1e-4 of itself and a unit of its last printed digit.
TEST(PaymentClasses, SplitInsideTheWindowKeepsProfitAndValues)
{
    for (int scheme : {1, 3, 4}) {
        SCOPED_TRACE("scheme " + std::to_string(scheme));
        const Outputs whole = run_split(scheme, 0);
        const Outputs got = run_split(scheme, 3.8);
        EXPECT_NEAR(at(got.values, "Tprof"), at(whole.values, "Tprof"), 1e-3);
        int values = 0;
        for (const auto& [name, v] : whole.values) {
            if (name.rfind("ew[", 0) != 0)
                continue;
            ++values;
            EXPECT_NEAR(at(got.values, name), v, 1e-4 * std::fabs(v) + 1e-4) << name;
        }
        EXPECT_GT(values, 20);
    }
}
