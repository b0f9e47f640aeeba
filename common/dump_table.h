// A program's dump as one table: its paragraphs of rows and the rules of its
// codes, with all that both programs do with it. The dump written whole or
// not at all, the same rows to the last bit for the tests, the names of the
// rows, and the checks that walk every row by what it holds: every value a
// finite number, none of a kind that cannot be below 0 below it, and a
// requirement of a season's days 0 where the season has none.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dump.h"
#include "invariants.h"
#include "output_file.h"

namespace common {

// Rounding leaves a value of the kinds that cannot be below 0 (a sum or
// difference of single-precision terms: days of a few thousand, requirements
// of tens of thousands of MJ) below 0 by far less than this, where it is 0.
inline constexpr double dump_sign_tolerance = 1e-3;

template <class Record> struct DumpTable {
    const std::vector<DumpParagraph<Record>>& (*paragraphs)();
    DumpRules<Record> rules;

    // Writes the dump of the record to an open file; exact: every real value
    // to its last bit ("%.17g"), for the tests that hold two records row by row.
    void write(const Record& r, FILE* f, bool exact = false) const
    {
        write_dump_paragraphs(f, r, paragraphs(), rules, exact ? "%.17g" : nullptr);
    }

    // Writes the dump under the name file, whole or not at all: one that
    // cannot be written stops the run and leaves no part of it. The checked
    // build holds every value it writes finite first.
    void dump(const Record& r, const char* file) const
    {
        if constexpr (check_invariants)
            check_dump_finite(r, paragraphs(), rules, file);
        write_output_file(file, [&](FILE* f) { write(r, f); });
    }

    // Every value the dump writes of the base run is a finite number, in
    // every build; else a stop naming the first that is not.
    void require_finite_base(const Record& r) const { require_finite_dump(r, paragraphs(), rules); }

    // The element of a row as the dump names it, and its category in words.
    std::string element(const DumpRow<Record>& row, std::array<int, 3> at) const
    {
        return dump_element(row.form, row.name, at);
    }
    std::string category(const Record& r, const DumpRow<Record>& row, std::array<int, 3> at) const
    {
        return rules.words ? rules.words(r, row.range[0], at[0]) : std::string();
    }

    // Every value of a kind that cannot be below 0 is at least 0, in every
    // build, after a pass's model stages: else a stop naming it. A value that
    // is no number is left to the finite checks; where the pass holds a
    // negative share of cows (the warning names it), the animals it counts
    // may be below 0 with it.
    // A test's probe(row, at, v) gives the value to check in place of v.
    void require_signs(const Record& r, int trait) const
    {
        require_signs(r, trait, [](const DumpRow<Record>&, std::array<int, 3>, double v) { return v; });
    }
    template <class Probe> void require_signs(const Record& r, int trait, Probe probe) const
    {
        const bool negative_share = rules.negative_share && rules.negative_share(r);
        const auto held = [negative_share](const DumpRow<Record>& row) {
            return !dump_kind_signed(row.kind) && !(negative_share && row.kind == dump_codes::K_ANIMALS);
        };
        for_each_dump_value(
            r, paragraphs(), rules,
            [&](const DumpRow<Record>& row, std::array<int, 3> at, double value) {
                const double v = probe(row, at, value);
                if (v < -dump_sign_tolerance)
                    stop_below_zero(element(row, at), category(r, row, at), row.kind, v, trait,
                                    rules.about ? rules.about(r, row.kind, row.range[0], at[0]) : std::string());
            },
            true, held);
    }

    // In the checked build: a requirement of a season's days (a row with its
    // days row, per) is 0 where the season has none; takes_other_days(r, row,
    // i) says where a program takes element i's requirement from other days.
    void check_days_of(const Record& r, bool (*takes_other_days)(const Record&, const char* row, int i)) const
    {
        if constexpr (check_invariants) {
            // the elements of a row come one after another: its days row is found once
            const DumpRow<Record>* of = nullptr;
            const DumpRow<Record>* days = nullptr;
            for_each_dump_value(
                r, paragraphs(), rules,
                [&](const DumpRow<Record>& row, std::array<int, 3> at, double v) {
                    if (v == 0.0 || left_to_the_stops(v) || (takes_other_days && takes_other_days(r, row.name, at[0])))
                        return;
                    if (of != &row) {
                        of = &row;
                        days = find_dump_row(paragraphs(), row.per);
                    }
                    if (!days || !days->real)
                        invariant_broken(std::string("the requirement row ") + row.name + " is of the days of " +
                                         row.per + ", which is no real row of the dump");
                    if (days->real(r, at[0], at[1], at[2]) == 0.0)
                        invariant_broken(element(row, at) + " (" + category(r, row, at) + ") is " +
                                         std::to_string(v) + " in run " + std::to_string(r.evrun) + " (trait " +
                                         std::to_string(r.trait) + "), yet its season " +
                                         dump_element(days->form, days->name, at) + " has no days");
                },
                false, [](const DumpRow<Record>& row) { return row.per != nullptr; });
        }
    }

    // The rows of a season's days whose days row is no real row of the table.
    std::vector<std::string> rows_without_days_row() const
    {
        std::vector<std::string> names;
        for_each_row([&](const DumpRow<Record>& row) {
            const DumpRow<Record>* days = row.per ? find_dump_row(paragraphs(), row.per) : nullptr;
            if (row.per && !(days && days->real))
                names.push_back(row.name);
        });
        return names;
    }

    // Each row of the table, in the order of the file.
    template <class Each> void for_each_row(Each each) const
    {
        for (const DumpParagraph<Record>& p : paragraphs())
            for (const DumpRow<Record>& row : p.rows)
                each(row);
    }

    std::vector<std::string> row_names() const { return dump_row_names(paragraphs()); }
    std::vector<std::string> rows_without_kind() const { return dump_rows_without_kind(paragraphs()); }
    // The first name of each paragraph that the dump writes for this record.
    std::vector<std::string> paragraph_names(const Record& r) const
    {
        std::vector<std::string> names;
        for (const DumpParagraph<Record>& p : paragraphs())
            if (rules.holds(r, p.when))
                names.push_back(p.rows.front().name);
        return names;
    }
};

} // namespace common
