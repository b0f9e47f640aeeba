/*
 * Finds the long-run shares of a transition matrix by iterating over column lists of its non-zero
 * entries. Those lists also form the key of the kept result, so with reuse on a matrix still in
 * the table skips the iteration. Nothing is printed here during the iteration: the settled flag
 * travels with the result, and the caller turns it into a warning.
 */
#include "stationary.h"

#include <cstdint>
#include <string>

#include "reuse.h"
#include "textio.h"

namespace common {

Stationary stationary_shares(const double* t, int stride, int n)
{
    // The columns of t as lists of their non-zero entries, rows ascending.
    std::vector<double> val;
    std::vector<int> row;
    // Column i owns the entries from start[i] up to, not including, start[i + 1], so column n
    // needs an element n + 1. With n = 2 and columns of one and two entries, start is 0, 0, 1, 3.
    std::vector<int> start(n + 2, 0);
    for (int i = 1; i <= n; ++i) {
        start[i] = static_cast<int>(val.size());
        for (int k = 1; k <= n; ++k)
            if (t[k * stride + i] != 0.0) {
                val.push_back(t[k * stride + i]);
                row.push_back(k);
            }
    }
    start[n + 1] = static_cast<int>(val.size());

    // The iteration depends on these lists alone.
    std::vector<std::uint32_t> key;
    key.reserve(1 + n + 3 * val.size());
    key.push_back(static_cast<std::uint32_t>(n));
    for (int i = 2; i <= n + 1; ++i)
        key.push_back(static_cast<std::uint32_t>(start[i]));
    for (std::size_t e = 0; e < val.size(); ++e)
        for (std::uint32_t w : key_of(row[e], val[e]))
            key.push_back(w);
    static Reused<std::vector<std::uint32_t>, Stationary> kept(256);
    return kept(key, [&] {
        Stationary s;
        s.l2.assign(n + 1, 0.0);
        s.l2_0.assign(n + 1, 0.0);
        double* l2 = s.l2.data();
        double* l2_0 = s.l2_0.data();
        if (n >= 1)
            l2[1] = 1.0;
        double change = 1.0;
        while (change > 1e-10) {
            s.iter += 1;
            // The count is raised before this test, so an unsettled run leaves iter at 2001.
            if (s.iter > 2000) {
                s.settled = false;
                break;
            }
            for (int i = 1; i <= n; ++i) {
                // Adding to the old buffer is the damping: for two states that swap, it goes from
                // (0, 1) to (1, 1), scaled to (0.5, 0.5), where the plain product would flip for
                // ever.
                double v = l2_0[i];
                for (int e = start[i]; e < start[i + 1]; ++e)
                    v += l2[row[e]] * val[e];
                l2_0[i] = v;
            }
            s.sl2 = 0.0;
            for (int i = 1; i <= n; ++i)
                s.sl2 += l2_0[i];
            for (int i = 1; i <= n; ++i)
                l2_0[i] /= s.sl2;
            double sq = 0.0;
            for (int i = 1; i <= n; ++i)
                sq += (l2_0[i] - l2[i]) * (l2_0[i] - l2[i]);
            change = sq / n;
            for (int i = 1; i <= n; ++i)
                l2[i] = l2_0[i];
        }
        return s;
    });
}

void warn_not_settled(int evrun, FILE* results)
{
    report_warning("Warning: the herd structure has not settled after 2000 steps of the iteration (run " +
                       std::to_string(evrun) + ")",
                   results);
}

} // namespace common
