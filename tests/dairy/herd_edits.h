// Edits of a dairy example set that the tests of whole runs share: the number of
// reproductive cycles with the dams' age classes that follow it, and a value
// line written from numbers.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "dairy/dairy_testutil.h"
#include "testutil.h"

namespace dairy_test {

// The numbers as a value line, with the given number of decimals.
inline std::string value_line(const std::vector<double>& v, int decimals = 4)
{
    std::string s;
    char cell[40];
    for (double x : v) {
        std::snprintf(cell, sizeof cell, "%s%.*f", s.empty() ? "" : " ", decimals, x);
        s += cell;
    }
    return s;
}

// A herd of LL cycles: the dams are heifers in their first year and then the
// cows of every cycle (heifers calving at two years), and the genes of the
// youngest sires come from the dams older than a year in equal shares.
inline void set_cycles(const testutil::ScratchDir& dir, int LL)
{
    testutil::set_dairy_option(dir, testutil::dairy_option("LL"), LL);
    testutil::set_item(dir.file("INPUT27.TXT"), "Number of age classes of dairy dams", std::to_string(LL + 1));
    std::vector<double> path(LL + 1, 0.5 / LL);
    path[0] = 0.0;
    testutil::set_item(dir.file("INPUT27.TXT"), "Genes of the youngest dairy sires from the dairy dams",
                       value_line(path, 8));
}

} // namespace dairy_test
