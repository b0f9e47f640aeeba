// The same herd described in two ways gives the same numbers: the example sets
// with empty calving-difficulty classes declared above their own, each set
// against a run of the set as it stands (every output of the same build).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "beef/herd_files.h"
#include "beef/item_numbers.h"
#include "dairy/item_numbers.h"
#include "testutil.h"

using namespace testutil;

namespace {

// The lines "name = value" of a dump by their name.
std::map<std::string, std::string> dump_lines(const std::string& text)
{
    std::map<std::string, std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end;
        const std::string line = text.substr(at, end - at);
        const size_t eq = line.find(" = ");
        if (eq != std::string::npos)
            lines[line.substr(0, eq)] = line;
        at = end + 1;
    }
    return lines;
}

// The results file after its echo of the inputs: from the end of the last
// section of input data on.
std::string after_echo(const std::string& results)
{
    size_t at = results.rfind("Data from file");
    at = results.find("\n\n", at);
    at = at == std::string::npos ? at : results.find("\n\n", at + 2);
    return at == std::string::npos ? results : results.substr(at);
}

bool is_dump(const std::string& name)
{
    return name.rfind("CHECK", 0) == 0;
}

// Where the number of classes and the shares of the classes stand.
struct ClassFiles {
    Program program;
    const char* count_file; // the file of DD
    const char* class_file; // the file of the calving-difficulty shares
    int (*number)(const std::string&, const char*);
    const std::vector<common::Item<kaldu::Record>>* beef_table; // the shares' table, KALDU
    const std::vector<common::Item<kalmi::Record>>* dairy_table; // the same, KALMI
};

// The item numbers of the class shares of a table and the class (from 1) of
// each: the rows named after dysff or dysmm, class c+1 in "dysff[c]", in
// KALMI's rows their occurrence from class 2 on, each group the same way.
template <class R> std::map<int, int> share_classes(const std::vector<common::Item<R>>& items)
{
    std::map<int, int> classes;
    std::map<std::string, int> seen;
    int n = 0;
    for (const common::Item<R>& it : items) {
        if (it.kind == common::Kind::Comment)
            continue;
        ++n;
        const std::string name = it.name;
        if (name.rfind("dysff", 0) != 0 && name.rfind("dysmm", 0) != 0)
            continue;
        const size_t b = name.find('[');
        classes[n] = b != std::string::npos ? std::stoi(name.substr(b + 1)) + 1 : ++seen[name] + 1;
    }
    return classes;
}

} // namespace

TEST(EmptyClasses, DeclaredAboveTheHerdsOwnGiveItsValues)
{
    const ClassFiles beef{beef_program, "INPUT02.TXT", "INPUT02.TXT", kaldu::item_number,
                          kaldu::item_table("INPUT02.TXT"), nullptr};
    const ClassFiles dairy{dairy_program, "INPUT11.TXT", "INPUT07.TXT", kalmi::item_number, nullptr,
                           kalmi::item_table("INPUT07.TXT")};
    for (const std::string& set : example_sets()) {
        SCOPED_TRACE(set);
        const ClassFiles& f = file_exists(example_dir(set) + "/PARAD.TXT") ? dairy : beef;
        ScratchDir dir(set);
        herd_files::ItemFile count(dir.file(f.count_file));
        const int dd_item = f.number(f.count_file, "DD");
        ASSERT_GT(dd_item, 0);
        const int DD = static_cast<int>(count.numbers(dd_item).at(0));
        ASSERT_LT(DD, 6) << "the set leaves no class to declare";
        count.set(dd_item, {6});
        count.save();
        herd_files::ItemFile shares(dir.file(f.class_file));
        const std::map<int, int> classes = f.beef_table ? share_classes(*f.beef_table) : share_classes(*f.dairy_table);
        int emptied = 0;
        for (const auto& [item, c] : classes)
            if (c > DD) {
                shares.set(item, std::vector<double>(shares.numbers(item).size(), 0.0));
                ++emptied;
            }
        EXPECT_EQ(emptied, (6 - DD) * (f.program == beef_program ? 2 : 4));
        shares.save();

        const RunResult res = run_program(f.program, dir.path, "results.txt\n");
        ASSERT_EQ(res.status, 0) << res.out;
        const std::map<std::string, std::string>& want = example_outputs(set);
        for (const auto& [name, text] : want) {
            SCOPED_TRACE(name);
            const std::string got = read_file(dir.file(name));
            if (name == "results.txt") {
                EXPECT_EQ(after_echo(got), after_echo(text));
            } else if (is_dump(name)) {
                // every line of the set's dump stands as it was, DD aside; a line
                // that only the declared classes have is one of the arrays of the
                // classes (their shares, costs and labour)
                const auto a = dump_lines(text), b = dump_lines(got);
                for (const auto& [key, line] : a) {
                    if (key != "DD") {
                        EXPECT_EQ(b.count(key) ? b.at(key) : "(missing)", line);
                    }
                }
                for (const auto& [key, line] : b) {
                    if (!a.count(key)) {
                        EXPECT_NE(key.find("dys"), std::string::npos) << line;
                    }
                }
                EXPECT_EQ(b.at("DD"), "DD = 6");
            } else {
                EXPECT_EQ(got, text);
            }
        }
    }
}

// A payment slope is used as it is, however small: the milk price, and so the
// profit, is linear in it, the a30 slopes of 9e-7 giving 9/11 of the change
// that 1.1e-6 gives from 0.
TEST(MoneyUnit, PaymentSlopeNearZeroCounts)
{
    const int item = kalmi::item_number("INPUT28.TXT", "ra30");
    ASSERT_GT(item, 0);
    std::vector<double> profit;
    for (double slope : {0.0, 9e-7, 1.1e-6}) {
        ScratchDir dir("dairy-cross");
        herd_files::ItemFile f(dir.file("INPUT28.TXT"));
        std::vector<double> v = f.numbers(item);
        ASSERT_EQ(v.size(), 6u) << "two classes of intercept, slope and reference value";
        v[1] = v[4] = slope;
        f.set(item, v);
        f.save();
        const RunResult res = run_kalmi(dir.path, "results.txt\n");
        ASSERT_EQ(res.status, 0) << res.out;
        profit.push_back(at(dump_values(read_file(dir.file("CHECKD"))), "Tprof"));
    }
    SCOPED_TRACE(testing::Message() << "Tprof " << profit[0] << " " << profit[1] << " " << profit[2]);
    ASSERT_NE(profit[2], profit[0]);
    EXPECT_NEAR((profit[1] - profit[0]) / (profit[2] - profit[0]), 9.0 / 11.0, 0.01);
}

namespace {

// A value written exactly as a decimal in fixed notation, its zeros at the end left out.
std::string fixed(double x)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.12f", x);
    std::string s = b;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

// Every amount of money in the parameter files of dir times factor: the values
// that the items' tables mark as money, by their pattern.
template <class R>
int scale_money(const std::string& dir, double factor,
                const std::vector<common::Item<R>>* (*table)(const std::string&))
{
    int scaled = 0;
    for (const std::string& name : files_in(dir)) {
        const std::vector<common::Item<R>>* items = table(name);
        if (!items)
            continue;
        herd_files::ItemFile f(dir + "/" + name);
        int n = 0;
        for (const common::Item<R>& it : *items) {
            if (it.kind == common::Kind::Comment)
                continue;
            ++n;
            const std::string pattern = it.money;
            if (pattern.empty() || n > static_cast<int>(f.values.size()))
                continue;
            std::vector<double> v = f.numbers(n);
            std::string text = "\n";
            for (size_t k = 0; k < v.size(); ++k) {
                const bool money = pattern[k % pattern.size()] == '$';
                text += fixed(money ? v[k] * factor : v[k]) + " ";
                scaled += money;
            }
            f.values.at(n - 1) = text + "\n";
        }
        f.save();
    }
    return scaled;
}

// The marginal values of KALDU in FROM1_3.TXT are in money: the values after
// the production system, the cycles LL, crh1mp and the LL calvings per cycle.
void scale_transfer(const std::string& path, double factor)
{
    if (!file_exists(path))
        return;
    const std::string text = read_file(path);
    const size_t end = text.find("*/") + 2;
    std::istringstream in(text.substr(end));
    std::vector<double> v;
    for (double x; in >> x;)
        v.push_back(x);
    ASSERT_GT(v.size(), 3u);
    const size_t first = 3 + static_cast<size_t>(v[1]);
    std::string out = text.substr(0, end) + "\n";
    for (size_t k = 0; k < v.size(); ++k)
        out += fixed(k >= first ? v[k] * factor : v[k]) + "\n";
    write_file(path, out);
}

// One line of a dump: its value and the unit of its last printed digit.
struct Printed {
    double value = 0.0, digit = 0.0;
};

std::map<std::string, Printed> printed_values(const std::string& text)
{
    std::map<std::string, Printed> v;
    for (const auto& [key, line] : dump_lines(text)) {
        std::string num = line.substr(line.find(" = ") + 3);
        while (!num.empty() && num.back() == ' ')
            num.pop_back();
        const size_t dot = num.find('.');
        const int decimals = dot == std::string::npos ? 0 : static_cast<int>(num.size() - dot - 1);
        v[key] = {std::strtod(num.c_str(), nullptr), std::pow(10.0, -decimals)};
    }
    return v;
}

// The outputs of set with every amount of money times factor.
std::map<std::string, std::string> money_run(const std::string& set, double factor)
{
    ScratchDir dir(set);
    const bool dairy = file_exists(dir.file("PARAD.TXT"));
    const int scaled = dairy ? scale_money<kalmi::Record>(dir.path, factor, kalmi::item_table)
                             : scale_money<kaldu::Record>(dir.path, factor, kaldu::item_table);
    EXPECT_GT(scaled, 20) << set << ": the tables mark few amounts of money";
    if (dairy)
        scale_transfer(dir.file("FROM1_3.TXT"), factor);
    const RunResult res = run_program(dairy ? dairy_program : beef_program, dir.path, "results.txt\n");
    EXPECT_EQ(res.status, 0) << set << " times " << factor << ":\n" << res.out;
    std::map<std::string, std::string> out;
    for (const auto& [name, text] : example_outputs(set))
        out[name] = read_file(dir.file(name));
    return out;
}

} // namespace

// Every amount of money times 2 and times 0.5 scales every value of the dumps
// that is in money by the same factor and leaves every other value: each line
// scales in both runs, or in neither (within its last printed digit; a line
// left out is 0). The profit, the marginal values and the weights are in money.
// Times 0.001 the same holds within single precision.
TEST(MoneyUnit, EveryAmountOfMoneyScalesEveryValueInMoney)
{
    const std::vector<std::string> named = {"Tprof", "ew[", "ew0[", "ew_d[", "ew_m["};
    for (const std::string& set : example_sets()) {
        SCOPED_TRACE(set);
        const auto& base = example_outputs(set);
        const auto twice = money_run(set, 2.0), half = money_run(set, 0.5), milli = money_run(set, 0.001);
        for (const auto& [name, text] : base) {
            if (!is_dump(name))
                continue;
            SCOPED_TRACE(name);
            auto v = printed_values(text), v2 = printed_values(twice.at(name)), vh = printed_values(half.at(name)),
                 vm = printed_values(milli.at(name));
            std::set<std::string> keys;
            for (auto* m : {&v, &v2, &vh, &vm})
                for (const auto& [k, p] : *m)
                    keys.insert(k);
            int money_rows = 0;
            for (const std::string& k : keys) {
                const Printed a = v[k], b = v2[k], c = vh[k], d = vm[k];
                const double digit = std::max({a.digit, b.digit, c.digit, d.digit});
                // the rounding of the printed digits, and a line left out below 1e-6
                auto same = [&](double got, double want, double unit) {
                    return std::fabs(got - want) <= 1.5 * unit + 2e-6;
                };
                const bool in_money = same(b.value, 2 * a.value, digit) && same(c.value, a.value / 2, digit);
                const bool not_money = same(b.value, a.value, digit) && same(c.value, a.value, digit);
                EXPECT_TRUE(in_money || not_money)
                    << k << ": " << a.value << ", times 2 " << b.value << ", times 0.5 " << c.value;
                const bool zero = same(a.value, 0.0, digit);
                for (const std::string& n : named)
                    if (k.rfind(n, 0) == 0 && !zero) {
                        EXPECT_TRUE(in_money && !not_money) << k << " is in money";
                    }
                money_rows += in_money && !not_money;
                // Times 0.001 the rounding to single precision falls elsewhere. A
                // sum or product in money keeps about a millionth of its value. The
                // marginal values and what is formed from them ("ew...") are
                // differences of the profits of two passes, whose rounding is a far
                // larger part of them (up to several per cent where the profits
                // differ little: held within a tenth); their differences in per
                // cent and shares are not held.
                const bool marginal = k.rfind("ew", 0) == 0;
                if ((marginal && (!in_money || not_money)) || std::fabs(a.value) <= 3 * digit)
                    continue;
                const double want = in_money && !not_money ? a.value * 0.001 : a.value;
                EXPECT_LE(std::fabs(d.value - want), 1.5 * digit + (marginal ? 0.1 : 1e-4) * std::fabs(want) + 2e-6)
                    << k << ": " << a.value << ", times 0.001 " << d.value;
            }
            EXPECT_GT(money_rows, 10);
        }
    }
}
