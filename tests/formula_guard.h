// The guard against a formula left out: in a copy of an example set, every
// real value that a parameter file gives the model, moved alone, must move the
// profit or an economic value: a row of the dump that the program names among
// its results (Program::results). A row that moves already when the inputs
// are read is the input's own; any other row that moves is an intermediate,
// and a value that moves intermediates alone fails, naming them: the profit
// has lost it (a cow's fixed cost in its cost row that the costs summed leave
// out). An item that the set's options read but leave unused is listed by
// name with the reason. Each program gives its stages in process (Program),
// so a value costs a read of the inputs and one base pass, a second one moved
// by a percent where the first does not move the profit through its rounding;
// only a value that moves no result there is tried through the whole run and
// the weighting.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/items.h"
#include "testutil.h"

namespace formula_guard {

// What one run of a program's stages gave.
struct Outcome {
    bool ran = false;    // the inputs were read and the model ran to the end of what was asked
    std::string console; // what the stages printed
    std::string inputs;  // the exact dump of the record after the input and coefficient stages
    std::string model;   // the same after the base run, or after the whole run and the weighting
};

// The values of an item that a set's inputs read and leave unused: those for
// which `when` holds on the record of the set's base run (the first entry of
// the list that holds for a value is the one it is held to).
// An item so listed moves no row of the base run. One listed as moving only
// intermediates (intermediate true) moves rows that the profit does not take
// in the set, or takes below its rounding: moved by the small factor it must
// move no result of the base run.
template <class R> struct Unused {
    const char* file;
    const char* name;
    std::function<bool(const R&, int value)> when; // of the item's value (from 0) in the set's base run
    const char* reason;
    bool intermediate = false;
};

template <class R> struct Program {
    // The table of items of a parameter file; null for a file without one.
    std::function<const std::vector<common::Item<R>>*(const std::string& file)> table;
    // Runs the stages in dir: the inputs, then the base run alone (whole false) or
    // every pass and the weighting; look, when given, sees the record after the
    // base run, which holds the inputs as they were read.
    std::function<Outcome(const testutil::ScratchDir& dir, bool whole, const std::function<void(const R&)>& look)> run;
    // The rows of the dump (their names without indices) that are results: the
    // profit and the economic values and weights.
    std::set<std::string> results;
};

// The relative move of a value: small enough that every sum of shares the
// inputs are checked on stays within its tolerance (a gene-flow path of 0.5
// within 1e-5), and still many units in the last place of a float.
inline constexpr double factor = 1.0 - 1e-5;
// The move of a value whose effect the small factor hides in the rounding of
// the profit: large enough to show through it, in the base run and then through
// the whole run.
inline constexpr double coarse_factor = 0.99;
// The last moves in the base run, of a value whose effect on the profit is
// below its rounding even moved by a percent (a share of the few cows that
// enter a late cycle open), or that a larger of two amounts hides there (the
// protein content of a ration whose dry matter the energy need decides): the
// value halved, then 0, where the checks of the inputs let them through.
inline constexpr double large_factors[] = {0.5, 0.0};

// The rows of an exact dump, by name and index ("ab[2]"), with the value as written.
inline std::map<std::string, std::string> dump_rows(const std::string& dump)
{
    std::map<std::string, std::string> rows;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) {
        const size_t eq = line.find(" = ");
        if (eq != std::string::npos)
            rows[line.substr(0, line.find_last_not_of(' ', eq) + 1)] = line.substr(eq + 3);
    }
    return rows;
}

// The lines of a text, as views into it.
inline std::vector<std::string_view> lines_of(const std::string& text)
{
    std::vector<std::string_view> lines;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        lines.emplace_back(text.data() + at, end - at);
        at = end + 1;
    }
    return lines;
}

// The rows that differ between two dumps, present in one of them only among
// them. Where both hold the same rows, line by line; else by the rows' names.
inline std::set<std::string> moved_rows(const std::string& a, const std::string& b)
{
    std::set<std::string> moved;
    const std::vector<std::string_view> la = lines_of(a), lb = lines_of(b);
    auto name = [](std::string_view line) {
        const size_t eq = line.find(" = ");
        return eq == std::string_view::npos ? std::string(line)
                                            : std::string(line.substr(0, line.find_last_not_of(' ', eq) + 1));
    };
    bool same_rows = la.size() == lb.size();
    for (size_t k = 0; same_rows && k < la.size(); ++k)
        if (la[k] != lb[k]) {
            const std::string n = name(la[k]);
            same_rows = n == name(lb[k]);
            moved.insert(n);
        }
    if (same_rows)
        return moved;
    moved.clear();
    const auto ra = dump_rows(a), rb = dump_rows(b);
    for (const auto& [row, v] : ra) {
        auto it = rb.find(row);
        if (it == rb.end() || it->second != v)
            moved.insert(row);
    }
    for (const auto& [row, v] : rb)
        if (!ra.count(row))
            moved.insert(row);
    return moved;
}

// A row's name without its indices ("ab" of "ab[2]").
inline std::string row_of(const std::string& row)
{
    return row.substr(0, row.find('['));
}

// The rows of a list, at most a few of them named.
inline std::string rows_named(const std::set<std::string>& rows)
{
    constexpr size_t most = 8;
    std::string text;
    size_t n = 0;
    for (const std::string& row : rows) {
        if (n == most) {
            text += " and " + std::to_string(rows.size() - most) + " more";
            break;
        }
        text += (n++ ? ", " : "") + row;
    }
    return text;
}

// The words of an item's values in a file, with where each starts.
struct Word {
    size_t at;
    std::string text;
};
inline std::vector<Word> words_of(const std::string& values)
{
    std::vector<Word> w;
    for (size_t i = values.find_first_not_of(" \t\r\n"); i != std::string::npos;
         i = values.find_first_not_of(" \t\r\n", i)) {
        const size_t end = std::min(values.find_first_of(" \t\r\n", i), values.size());
        w.push_back({i, values.substr(i, end - i)});
        i = end;
    }
    return w;
}

// The places (from 0) among an item's values of the real values the model is
// given under the options of r: none where the item is skipped, its kind holds
// whole numbers or dates, or its values are read and dropped. A reader of its
// own gives its count, else it reads every value written (words of them).
template <class R> std::vector<int> real_values(const common::Item<R>& it, const R& r, int words)
{
    using common::Kind;
    std::vector<int> v;
    auto first = [&v](int n) {
        for (int k = 0; k < n; ++k)
            v.push_back(k);
    };
    if (it.when && !it.when(r))
        return v;
    switch (it.kind) {
    case Kind::Real: first(1); break;
    case Kind::Vector:
        if (!it.keep || it.keep(r))
            first(it.count(r));
        break;
    case Kind::Matrix: first(it.rows(r) * it.count(r)); break;
    case Kind::Pair: first(it.cb(r) + 1); break;
    case Kind::Flagged:
        // the pure-bred value is read but set to 0 where the group has no such animals
        if (it.gp(r) != 0)
            v.push_back(0);
        if (it.gc(r) > 0 && it.cb(r) == 1)
            v.push_back(1);
        break;
    case Kind::Custom: first(it.count ? it.count(r) : words); break;
    default: break;
    }
    return v;
}

// A word that is a whole number as written ("3", "-1").
inline bool whole_word(const std::string& w)
{
    char* end = nullptr;
    std::strtol(w.c_str(), &end, 10);
    return !w.empty() && *end == '\0';
}

// What the guard found in one set.
struct Report {
    int moved = 0;         // values moved that the run takes
    int in_base = 0;       // those that move the profit of the base run
    int large = 0;         // those that move the profit of the base run only halved or set to 0
    int through_whole = 0; // those that move a result through the whole run alone
    int excused = 0;       // those listed as unused under the options
    int whole_numbers = 0; // whole numbers that a reader of its own refuses moved
    std::vector<std::string> failures;
    std::vector<std::string> large_values;
    // The values that move intermediate rows and no result: where, and those rows.
    std::map<std::string, std::set<std::string>> intermediate_only;
};

// Tries every real value of every parameter file that the set reads, as above;
// with only, those of the items (file and name) it holds. unused lists the
// items that a set's options leave unused.
template <class R>
Report check_every_value(const Program<R>& p, const std::string& set, const std::vector<Unused<R>>& unused,
                         const std::function<bool(const std::string& file, const std::string& name)>& only = nullptr)
{
    Report report;
    testutil::ScratchDir dir(set);
    // The values to move, from the record of the base run; the unused ones the list excuses.
    struct Value {
        std::string file;
        int item; // from 1
        int word; // from 0
        const Unused<R>* excused;
    };
    std::vector<Value> values;
    std::map<std::string, testutil::ItemFile> files;
    const Outcome base = p.run(dir, false, [&](const R& r) {
        for (const std::string& file : testutil::files_in(dir.path)) {
            const std::vector<common::Item<R>>* table = p.table(file);
            if (!table)
                continue;
            const testutil::ItemFile f(dir.file(file));
            const int items = std::min<int>(testutil::item_count(*table), static_cast<int>(f.values.size()));
            for (int n = 1; n <= items; ++n) {
                const common::Item<R>& it = testutil::item_at(*table, n);
                if (only && !only(file, it.name))
                    continue;
                for (int k : real_values(it, r, static_cast<int>(words_of(f.values[n - 1]).size()))) {
                    const Unused<R>* excused = nullptr;
                    for (const Unused<R>& u : unused)
                        if (!excused && file == u.file && std::string(it.name) == u.name && u.when(r, k))
                            excused = &u;
                    values.push_back({file, n, k, excused});
                }
            }
            files.emplace(file, f);
        }
    });
    if (!base.ran) {
        report.failures.push_back(set + " does not run:\n" + base.console);
        return report;
    }
    for (const Unused<R>& u : unused)
        testutil::place(*p.table(u.file), u.name); // the name stands in its file's table
    std::string base_whole;

    for (const Value& v : values) {
        // the files the set reads: those it names as it reads them
        if (!testutil::contains(base.console, "Reading data from " + v.file + "\n"))
            continue;
        const testutil::ItemFile& f = files.at(v.file);
        const common::Item<R>& it = testutil::item_at(*p.table(v.file), v.item);
        const std::vector<Word> words = words_of(f.values[v.item - 1]);
        if (v.word >= static_cast<int>(words.size()))
            continue; // fewer values written than read: the input stage says so
        const Word& w = words[v.word];
        const double x = std::strtod(w.text.c_str(), nullptr);
        if (x == 0.0)
            continue; // a factor does not move 0
        const std::string where = v.file + " item " + std::to_string(v.item) + " \"" + it.name + "\" value " +
                                  std::to_string(v.word + 1) + " (" + w.text + ")";
        // A run with the value moved by by, through the base run or the whole run:
        // whether it stops, and the rows of the dump it moves beyond those of the inputs.
        struct Trial {
            bool stopped = false;
            std::set<std::string> rows;
            std::string console;
            bool moves_result = false;
        };
        auto trial = [&](double by, bool whole) {
            char text[40];
            std::snprintf(text, sizeof text, "%.9g", x * by);
            testutil::ItemFile g = f;
            g.values[v.item - 1].replace(w.at, w.text.size(), text);
            testutil::write_file(f.path, g.text());
            const Outcome o = p.run(dir, whole, nullptr);
            testutil::write_file(f.path, f.text());
            Trial t;
            t.console = o.console;
            t.stopped = !o.ran;
            if (t.stopped)
                return t;
            if (whole && base_whole.empty()) {
                const Outcome b = p.run(dir, true, nullptr);
                if (!b.ran)
                    report.failures.push_back(set + " does not run through the whole run:\n" + b.console);
                base_whole = b.model;
            }
            const std::set<std::string> own = moved_rows(base.inputs, o.inputs);
            for (const std::string& row : moved_rows(whole ? base_whole : base.model, o.model))
                if (!own.count(row)) {
                    t.rows.insert(row);
                    t.moves_result |= p.results.count(row_of(row)) > 0;
                }
            return t;
        };
        // Moved a percent through the whole run, or by the small factor where a percent is
        // more than a check of it lets through.
        auto whole_run = [&] {
            Trial t = trial(coarse_factor, true);
            return t.stopped ? trial(factor, true) : t;
        };
        const Trial first = trial(factor, false);
        if (first.stopped) {
            // a reader of its own may read whole numbers among its values
            if (it.kind == common::Kind::Custom && whole_word(w.text)) {
                ++report.whole_numbers;
                continue;
            }
            report.failures.push_back(set + ": " + where + " moved by a factor " + std::to_string(factor) +
                                      " stops the run:\n" + first.console);
            continue;
        }
        ++report.moved;
        if (v.excused) {
            ++report.excused;
            const std::string listed = set + ": " + where + " is listed as unused (" + v.excused->reason + "), but ";
            if (!v.excused->intermediate) {
                if (!first.rows.empty())
                    report.failures.push_back(listed + "moves the base run: " + rows_named(first.rows));
                continue;
            }
            if (first.moves_result)
                report.failures.push_back(listed + "moves a result: " + rows_named(first.rows));
            continue;
        }
        if (first.moves_result) {
            ++report.in_base;
            continue;
        }
        // A value whose move the profit's rounding hides: by a percent, then through the whole run.
        std::set<std::string> seen = first.rows;
        const Trial coarse = trial(coarse_factor, false);
        if (!coarse.stopped && coarse.moves_result) {
            ++report.in_base;
            continue;
        }
        seen.insert(coarse.rows.begin(), coarse.rows.end());
        bool large_moves = false;
        for (double by : large_factors) {
            const Trial large = trial(by, false);
            seen.insert(large.rows.begin(), large.rows.end());
            if ((large_moves = !large.stopped && large.moves_result))
                break;
        }
        if (large_moves) {
            ++report.large;
            report.large_values.push_back(where);
            continue;
        }
        const Trial whole = whole_run();
        if (!whole.stopped && whole.moves_result) {
            ++report.through_whole;
            continue;
        }
        seen.insert(whole.rows.begin(), whole.rows.end());
        if (seen.empty()) {
            report.failures.push_back(set + ": " + where +
                                      " moves no row of the dump but its own; a formula that should use it is "
                                      "missing, or the item belongs in the list of unused items with its reason");
            continue;
        }
        report.intermediate_only[where] = seen;
        report.failures.push_back(set + ": " + where + " moves only intermediate rows (" + rows_named(seen) +
                                  "), neither the profit nor an economic value: the profit has lost a formula "
                                  "that takes it, or the item belongs in the list of unused items with its reason");
    }
    return report;
}

// Holds every real value of every parameter file that the set reads, as above.
template <class R>
void hold_every_value_used(const Program<R>& p, const std::string& set, const std::vector<Unused<R>>& unused)
{
    const Report report = check_every_value(p, set, unused);
    for (const std::string& failure : report.failures)
        ADD_FAILURE() << failure;
    if (!report.intermediate_only.empty()) {
        std::string names;
        for (const auto& [where, rows] : report.intermediate_only)
            names += "\n  " + where;
        ADD_FAILURE() << set << ": values that move intermediate rows only:" << names;
    }
    std::printf("%s: %d values moved: %d move the profit of the base run, %d only halved or set to 0, %d a result "
                "through the whole run, %d are listed as unused under the options; %d whole numbers passed over\n",
                set.c_str(), report.moved, report.in_base, report.large, report.through_whole, report.excused,
                report.whole_numbers);
    for (const std::string& where : report.large_values)
        std::printf("  halved or 0: %s\n", where.c_str());
}

// The example sets of one program: KALMI's (those with PARAD.TXT) or KALDU's.
inline std::vector<std::string> sets_of(bool dairy)
{
    std::vector<std::string> sets;
    for (const std::string& set : testutil::example_sets())
        if (testutil::file_exists(testutil::example_dir(set) + "/PARAD.TXT") == dairy)
            sets.push_back(set);
    return sets;
}

// A set's name as a test's name ("beef_ps1").
inline std::string set_name(const testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// A pass whose profit has lost some inputs: it runs as it is, then takes its
// profit rows from a pass of a copy of its record in which set_back has given
// those inputs the values of the first record it saw (held), the set's own.
// The rows of their costs still move with them.
template <class R, class Pass, class SetBack>
void pass_without(R& x, std::unique_ptr<R>& held, const Pass& pass, const SetBack& set_back)
{
    if (!held)
        held = std::make_unique<R>(x);
    auto y = std::make_unique<R>(x);
    set_back(*y, *held);
    pass(*y);
    pass(x);
    x.Trev = y->Trev;
    x.Tcost = y->Tcost;
    x.Tprof = y->Tprof;
    x.profitab = y->profitab;
    x.profitabd = y->profitabd;
}

// The guard passes the fixed cost of a cow (the item fixed) and the veterinary
// costs of a difficult calving (vetdys) in the model as it is, and where the
// profit leaves them out (left_out) names every value of them as moving only
// intermediate rows, the cost rows (costfix[25], costdys) among them and no
// result.
template <class R>
void expect_left_out_costs_named(const Program<R>& as_it_is, const Program<R>& left_out, const std::string& set,
                                 const std::vector<Unused<R>>& unused, const std::string& fixed)
{
    const auto the_two_costs = [fixed](const std::string&, const std::string& name) {
        return name == fixed || name.rfind("vetdys[", 0) == 0;
    };
    const Report model = check_every_value<R>(as_it_is, set, unused, the_two_costs);
    EXPECT_TRUE(model.failures.empty()) << testing::PrintToString(model.failures);
    EXPECT_EQ(model.in_base, model.moved);
    EXPECT_GE(model.moved, 3); // the fixed cost and the difficult classes' costs

    const Report dropped = check_every_value<R>(left_out, set, unused, the_two_costs);
    EXPECT_EQ(dropped.moved, model.moved);
    EXPECT_EQ(dropped.failures.size(), static_cast<size_t>(model.moved));
    ASSERT_EQ(dropped.intermediate_only.size(), static_cast<size_t>(model.moved));
    int fixed_values = 0, calving = 0;
    for (const auto& [where, rows] : dropped.intermediate_only) {
        const bool is_fixed = testutil::contains(where, "\"" + fixed + "\" value 1");
        fixed_values += is_fixed;
        calving += testutil::contains(where, "\"vetdys[");
        EXPECT_TRUE(rows.count(is_fixed ? "costfix[25]" : "costdys")) << where << ": " << rows_named(rows);
        for (const std::string& row : rows)
            EXPECT_FALSE(as_it_is.results.count(row_of(row))) << where << ": " << row;
    }
    EXPECT_EQ(fixed_values, 1);
    EXPECT_EQ(calving, model.moved - 1);
    for (const std::string& failure : dropped.failures)
        EXPECT_TRUE(testutil::contains(failure, "moves only intermediate rows (")) << failure;
}

} // namespace formula_guard
