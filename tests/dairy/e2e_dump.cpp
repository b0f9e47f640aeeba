// The dumps of complete dairy runs read back: their line structure, and
// invariants of the model between the values they hold and the results file.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "dairy/dump.h"
#include "testutil.h"

using namespace testutil;

namespace {

struct Dump {
    std::vector<std::string> lines;
    std::map<std::string, double> v; // "name" or "name[i][j]" -> value

    explicit Dump(const std::string& text)
    {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            lines.push_back(line);
            std::string::size_type eq = line.find(" = ");
            if (eq == std::string::npos)
                continue;
            std::string key = line.substr(0, eq);
            while (!key.empty() && key.back() == ' ')
                key.pop_back();
            v[key] = std::strtod(line.c_str() + eq + 3, nullptr);
        }
    }
    // A value the dump left out for its presence test counts as 0.
    double at(const std::string& key) const
    {
        auto it = v.find(key);
        return it == v.end() ? 0.0 : it->second;
    }
    bool has(const std::string& key) const { return v.count(key) > 0; }
};

std::string idx(const char* name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }
std::string idx(const char* name, int i, int j) { return idx(name, i) + "[" + std::to_string(j) + "]"; }

std::string base_name(const std::string& line) { return line.substr(0, line.find_first_of("[ ")); }

// The line structure common to both dumps.
void expect_structure(const Dump& d, const std::string& which)
{
    const std::vector<std::string> rows = kalmi::dump_table().row_names();
    std::map<std::string, int> order;
    for (size_t i = 0; i < rows.size(); ++i)
        if (!order.count(rows[i]))
            order[rows[i]] = static_cast<int>(i);
    order["ew"] = order["ew0"]; // one loop over traits and columns writes the two interleaved
    static const std::regex form("[A-Za-z_][A-Za-z0-9_]*(\\[[0-9]+(,[0-9]+)*\\])*(\\[[0-9]+\\])* = .*");
    int blanks = 0, last = -1;
    for (size_t i = 0; i < d.lines.size(); ++i) {
        const std::string& l = d.lines[i];
        if (l.empty()) {
            ++blanks;
            ASSERT_GT(i, 0u);
            std::string before = base_name(d.lines[i - 1]);
            EXPECT_TRUE(before == "feedcost" || before == "gene_flow") << which << ": blank line after " << before;
            continue;
        }
        if (l.rfind("varmilk", 0) == 0)
            EXPECT_EQ(l.rfind("varmilk  = ", 0), 0u) << which;
        else
            EXPECT_TRUE(std::regex_match(l, form)) << which << ": " << l;
        auto it = order.find(base_name(l));
        ASSERT_NE(it, order.end()) << which << ": " << l;
        EXPECT_GE(it->second, last) << which << ": out of order: " << l;
        last = it->second;
    }
    EXPECT_EQ(blanks, 2) << which;
}

// The economic weights of the results file: trait number -> direct and maternal
// ("-" read as 0).
std::map<int, std::pair<double, double>> weights_of_report(const std::string& res)
{
    std::map<int, std::pair<double, double>> w;
    std::string::size_type at = res.find("\nEconomic weights\n");
    EXPECT_NE(at, std::string::npos);
    at = res.find("Direct     Maternal\n", at);
    EXPECT_NE(at, std::string::npos);
    std::istringstream in(res.substr(res.find('\n', at) + 1));
    std::string trait_line, values;
    static const std::regex trait("\\s*([0-9]+) .*");
    while (std::getline(in, trait_line) && std::getline(in, values)) {
        std::smatch m;
        if (!std::regex_match(trait_line, m, trait))
            break;
        std::istringstream vs(values);
        std::string a, b;
        vs >> a >> b;
        auto num = [](const std::string& s) { return s == "-" ? 0.0 : std::stod(s); };
        w[std::stoi(m[1])] = {num(a), num(b)};
    }
    return w;
}

class DairyDumps : public ::testing::TestWithParam<std::string> {};

TEST_P(DairyDumps, StructureAndInvariants)
{
    ScratchDir dir(GetParam());
    RunResult run = run_kalmi(dir.path, "res.txt\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const Dump help(read_file(dir.file("CHECKDhelp")));
    const Dump end(read_file(dir.file("CHECKD")));
    expect_structure(help, "CHECKDhelp");
    expect_structure(end, "CHECKD");
    // The base run has no extra milk against itself.
    for (const auto& [k, v] : help.v) {
        EXPECT_NE(k.rfind("costmilkv[", 0), 0u) << k;
        EXPECT_NE(k.rfind("dmilksum[", 0), 0u) << k;
    }

    for (const Dump* d : {&help, &end}) {
        const int TT = static_cast<int>(d->at("TT"));
        double shares = 0.0;
        for (int i = 1; i <= TT; ++i)
            shares += d->at(idx("l2", i));
        EXPECT_NEAR(shares, 1.0, 1e-4);
        EXPECT_NEAR(d->at("Tprof"), d->at("Trev") - d->at("Tcost") + d->at("dot"), 2e-3);
        EXPECT_NEAR(d->at("revc"), d->at("revmilkc") + d->at("revcullc"), 0.02);
    }

    // Calving difficulty is the sum of its female and male parts in both columns.
    for (int g = 0; g < 2; ++g)
        for (const char* e : {"ew", "ew0"})
            EXPECT_NEAR(end.at(idx(e, 1, g)), end.at(idx(e, 24, g)) + end.at(idx(e, 25, g)), 2e-4) << e << g;
    // The difference of the two estimates, in per cent of the second, where it is well above
    // the rounding of the printed values.
    for (int t = 1; t <= kalmi::traits::last_trait; ++t)
        for (int g = 0; g < 2; ++g) {
            const double ew = end.at(idx("ew", t, g)), ew0 = end.at(idx("ew0", t, g));
            if (std::fabs(ew) < 0.05)
                continue;
            const double want = 100.0 * (ew0 - ew) / ew;
            const double tol = 100.0 * 1e-4 / std::fabs(ew) * (1.0 + std::fabs(ew0 / ew)) + 1e-3;
            EXPECT_NEAR(end.at(idx("ewdiff", t, g)), want, tol) << t << " " << g;
        }
    // The weights of the results file are those of the dump.
    const auto report = weights_of_report(read_file(dir.file("res.txt")));
    EXPECT_FALSE(report.empty());
    for (const auto& [t, w] : report) {
        EXPECT_NEAR(w.first, end.at(idx("ew_d", t)), 1e-4) << "trait " << t;
        EXPECT_NEAR(w.second, end.at(idx("ew_m", t)), 1e-4) << "trait " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, DairyDumps, ::testing::ValuesIn(example_sets(dairy_program)),
                         [](const auto& info) {
                             std::string s = info.param;
                             for (char& c : s)
                                 if (c == '-')
                                     c = '_';
                             return s;
                         });

} // namespace
