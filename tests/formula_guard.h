// The guard against a formula left out: in a copy of an example set, every
// real value that a parameter file gives the model, moved alone by a small
// factor, must move some row of the dump besides the rows that only hold the
// inputs (those that move already when the inputs are read). An item that the
// set's options read but leave unused is listed by name with the reason.
// Each program gives its stages in process (Program), so a value costs a read
// of the inputs and one base pass; only a value that moves nothing there is
// tried once more through the whole run and the weighting.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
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
// which `when` holds on the record of the set's inputs.
template <class R> struct Unused {
    const char* file;
    const char* name;
    std::function<bool(const R&, int value)> when; // of the item's value (from 0) under the set's inputs
    const char* reason;
};

template <class R> struct Program {
    // The table of items of a parameter file; null for a file without one.
    std::function<const std::vector<common::Item<R>>*(const std::string& file)> table;
    // Runs the stages in dir: the inputs, then the base run alone (whole false) or
    // every pass and the weighting; look, when given, sees the record after the inputs.
    std::function<Outcome(const testutil::ScratchDir& dir, bool whole, const std::function<void(const R&)>& look)> run;
};

// The relative move of a value: small enough that every sum of shares the
// inputs are checked on stays within its tolerance (a gene-flow path of 0.5
// within 1e-5), and still many units in the last place of a float.
inline constexpr double factor = 1.0 - 1e-5;
// The move of a value that the base run does not show, through the whole run,
// large enough to show through the rounding of the profit.
inline constexpr double coarse_factor = 0.99;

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

// Whether a row other than those of skip differs between two dumps.
inline bool moves_beyond(const std::string& a, const std::string& b, const std::set<std::string>& skip)
{
    if (a == b)
        return false;
    const std::vector<std::string_view> la = lines_of(a), lb = lines_of(b);
    if (la.size() == lb.size()) {
        size_t k = 0;
        for (; k < la.size(); ++k)
            if (la[k] != lb[k]) {
                const size_t ea = la[k].find(" = "), eb = lb[k].find(" = ");
                if (la[k].substr(0, ea) != lb[k].substr(0, eb))
                    break; // other rows: by name below
                if (!skip.count(std::string(la[k].substr(0, la[k].find_last_not_of(' ', ea) + 1))))
                    return true;
            }
        if (k == la.size())
            return false;
    }
    for (const std::string& row : moved_rows(a, b))
        if (!skip.count(row))
            return true;
    return false;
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

// Holds every real value of every parameter file that the set reads, as above.
// unused lists the items that a set's options leave unused.
template <class R>
void hold_every_value_used(const Program<R>& p, const std::string& set, const std::vector<Unused<R>>& unused)
{
    testutil::ScratchDir dir(set);
    // The values to move, from the record after the inputs; the unused ones the list excuses.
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
                for (int k : real_values(it, r, static_cast<int>(words_of(f.values[n - 1]).size()))) {
                    const Unused<R>* excused = nullptr;
                    for (const Unused<R>& u : unused)
                        if (file == u.file && std::string(it.name) == u.name && u.when(r, k))
                            excused = &u;
                    values.push_back({file, n, k, excused});
                }
            }
            files.emplace(file, f);
        }
    });
    ASSERT_TRUE(base.ran) << base.console;
    for (const Unused<R>& u : unused)
        testutil::place(*p.table(u.file), u.name); // the name stands in its file's table
    std::string base_whole;

    int moved = 0, in_base = 0, excused = 0, whole_numbers = 0;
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
        // Whether the value moved by by moves a row of the dump beyond those of the
        // inputs, in the base run or the whole run; false, with stopped, where the
        // run stops on the moved value.
        std::string console;
        auto moves = [&](double by, bool whole, bool& stopped) {
            char text[40];
            std::snprintf(text, sizeof text, "%.9g", x * by);
            testutil::ItemFile g = f;
            g.values[v.item - 1].replace(w.at, w.text.size(), text);
            testutil::write_file(f.path, g.text());
            const Outcome o = p.run(dir, whole, nullptr);
            testutil::write_file(f.path, f.text());
            console = o.console;
            stopped = !o.ran;
            if (stopped)
                return false;
            if (whole && base_whole.empty()) {
                const Outcome b = p.run(dir, true, nullptr);
                EXPECT_TRUE(b.ran) << b.console;
                base_whole = b.model;
            }
            return moves_beyond(whole ? base_whole : base.model, o.model, moved_rows(base.inputs, o.inputs));
        };
        bool stopped = false;
        bool used = moves(factor, false, stopped);
        if (stopped) {
            // a reader of its own may read whole numbers among its values
            if (it.kind == common::Kind::Custom && whole_word(w.text)) {
                ++whole_numbers;
                continue;
            }
            ADD_FAILURE() << set << ": " << where << " moved by a factor " << factor << " stops the run:\n"
                          << console;
            continue;
        }
        ++moved;
        in_base += used;
        if (v.excused) {
            ++excused;
            EXPECT_FALSE(used) << set << ": " << where << " is listed as unused (" << v.excused->reason
                               << "), but moves the base run";
            continue;
        }
        // A value that the base run does not show, through the whole run: moved by
        // a percent, where that is not more than a check of it lets through.
        if (!used)
            used = moves(coarse_factor, true, stopped) || (stopped && moves(factor, true, stopped));
        EXPECT_TRUE(used) << set << ": " << where
                          << " moves no row of the dump but its own; a formula that should use it is missing, "
                             "or the item belongs in the list of unused items with its reason";
    }
    std::printf("%s: %d values moved: %d move the base run, %d are listed as unused under the options; "
                "%d whole numbers passed over\n",
                set.c_str(), moved, in_base, excused, whole_numbers);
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

} // namespace formula_guard
