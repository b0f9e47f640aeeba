// The milk payment file INPUT28.TXT: the inputs of the five payment schemes
// in eight blocks, each after a comment of its own. A scheme reads only the
// items it uses and skips the others, which stay in the file.
#include <cmath>
#include <cstdio>

#include "input.h"
#include "input_engine.h"
#include "item_numbers.h"
#include "messages.h"
#include "milk_price.h"

namespace kalmi {

namespace {

// Which blocks a payment scheme reads: those of the parts it pays on.
const PaymentScheme& scheme(const Record& r) { return payment_scheme(r.milkprice); }
bool base_price(const Record& r) { return scheme(r).base_price; }
bool components(const Record& r) { return scheme(r).components; }
bool scc_classes(const Record& r) { return scheme(r).scc_classes; }
bool scc_terms(const Record& r) { return scheme(r).scc_terms; }
bool scc_factors(const Record& r) { return scheme(r).scc_factors; }
bool a30_paid(const Record& r) { return components(r) && r.ind_a30 == 1; }
bool rct_paid(const Record& r) { return components(r) && r.ind_RCT == 1; }

const char* const sd_not_positive = "the standard deviation must be above 0";

using Thresholds = float (Record::*)[NTHR];
using Coefficients = float (Record::*)[4][NTHR];
using Gate_fn = bool (*)(const Record&);

// The counts of thresholds: the classes 0 to the count must fit their arrays;
// -1 means no payment by that component.
Item count(const char* name, int Record::*n, Gate_fn when)
{
    return integer_in(
        name, [n](Record& r) -> int& { return r.*n; }, [](const Record&) { return -1; },
        [](const Record&) { return NTHR - 1; }, when);
}

// The values of a threshold item must rise from one class to the next.
void check_ascending(const common::InFile& f, const char* name, const float* th, int n)
{
    for (int k = 1; k < n; ++k)
        if (!(th[k] > th[k - 1]))
            bad_input(f.name.c_str(), f.done, name, "the thresholds must be in ascending order");
}

// The thresholds of a component: count values when the count is above 0, echoed "%6.2f".
Item thresholds(const char* name, int Record::*n, Thresholds th, Gate_fn paid)
{
    Item it = vec(
        name, [n](const Record& r) { return r.*n; }, [th](Record& r, int k) -> float& { return (r.*th)[k]; },
        "%6.2f");
    return custom(
        name,
        [it, n, th](Record& r, common::InFile& f, FILE* out) {
            common::read_item(r, out, f, it);
            check_ascending(f, it.name, r.*th, r.*n);
        },
        [n, paid](const Record& r) { return paid(r) && r.*n > 0; });
}

// The linear price of each class 0 to the count: intercept, slope and
// reference value, one class per echo line indented by nine blanks.
Item class_prices(const char* name, int Record::*n, Coefficients c, const char* fmt, Gate_fn paid)
{
    return custom(
        name,
        [name, n, c, fmt](Record& r, common::InFile& f, FILE* out) {
            int classes = r.*n + 1;
            for (int k = 0; k < classes; ++k)
                for (int row = 0; row < 3; ++row)
                    if (!common::scan_value(f, (r.*c)[row][k]))
                        common::fail_values(f, name, 3 * classes, 3 * k + row);
            common::wrides(f, out);
            std::fputs("\n         ", out);
            for (int k = 0; k < classes; ++k) {
                if (k > 0)
                    std::fputs("\n         ", out);
                for (int row = 0; row < 3; ++row)
                    std::fprintf(out, fmt, (r.*c)[row][k]);
            }
        },
        [n, paid](const Record& r) { return paid(r) && r.*n >= 0; },
        [n](const Record& r) { return 3 * (r.*n + 1); });
}

// A standard deviation that the payment of its component divides by.
Item deviation(const char* name, float Record::*sd, std::function<bool(const Record&)> used, Gate_fn when)
{
    Item it = real(name, [sd](Record& r) -> float& { return r.*sd; });
    return custom(
        name,
        [it, sd, used](Record& r, common::InFile& f, FILE* out) {
            common::read_item(r, out, f, it);
            if (used(r) && !(r.*sd > 0.0f))
                bad_input(f.name.c_str(), f.done, it.name, sd_not_positive);
        },
        when);
}

// The a30 and RCT deviations stand in blocks 6 and 7, before their classes are
// known: they are checked once the count of classes is read.
Item count_with_deviation(const char* name, int Record::*n, float Record::*sd, const char* sd_name, Gate_fn paid)
{
    Item it = count(name, n, paid);
    return custom(
        name,
        [it, n, sd, sd_name](Record& r, common::InFile& f, FILE* out) {
            common::read_item(r, out, f, it);
            if (r.*n >= 0 && !(r.*sd > 0.0f))
                bad_input(f.name.c_str(), item_number(f.name, sd_name), sd_name, sd_not_positive);
        },
        paid);
}

// The nSCC - 1 class limits of the somatic cell count, echoed "%8.0f". They
// become scores through their logarithm, so they must be above 0, and rise.
Item scc_limits()
{
    Item it = vec(
        "tSCC", [](const Record& r) { return r.nSCC - 1; }, [](Record& r, int k) -> float& { return r.tSCC[k]; },
        "%8.0f");
    return custom(
        "tSCC",
        [it](Record& r, common::InFile& f, FILE* out) {
            common::read_item(r, out, f, it);
            if (r.nSCC > 1 && !(r.tSCC[0] > 0.0f))
                bad_input(f.name.c_str(), f.done, "tSCC", "the cell counts must be above 0");
            check_ascending(f, "tSCC", r.tSCC, r.nSCC - 1);
        },
        scc_classes);
}

// Scheme 5: a price factor and a price term for each SCC class.
Item scc_factors_and_terms()
{
    return custom(
        "facSCC, prSCC",
        [](Record& r, common::InFile& f, FILE* out) {
            for (int k = 0; k < r.nSCC; ++k) {
                if (!common::scan_value(f, r.facSCC[k]))
                    common::fail_values(f, "facSCC, prSCC", 2 * r.nSCC, 2 * k);
                if (!common::scan_value(f, r.prSCC[k]))
                    common::fail_values(f, "facSCC, prSCC", 2 * r.nSCC, 2 * k + 1);
            }
            common::wrides(f, out);
            std::fputs("\n         ", out);
            for (int k = 0; k < r.nSCC; ++k) {
                if (k > 0)
                    std::fputs("\n         ", out);
                std::fprintf(out, "%10.3f%10.3f", r.facSCC[k], r.prSCC[k]);
            }
        },
        scc_factors, [](const Record& r) { return 2 * r.nSCC; });
}

bool a30_block(const Record& r) { return r.ind_a30 == 1; }
bool rct_block(const Record& r) { return r.ind_RCT == 1; }

} // namespace

const Items input28 = {
    // block 1: base price
    money(real(V(prmilkb), base_price)),
    // block 2: classes of fat and protein content
    comment(),
    count("nfat", &Record::nfat, components),
    counted_by(thresholds("thfat", &Record::nfat, &Record::thfat, components), "nfat"),
    count("nprot", &Record::nprot, components),
    counted_by(thresholds("thprot", &Record::nprot, &Record::thprot, components), "nprot"),
    counted_by(money(class_prices("rf", &Record::nfat, &Record::rf, "%8.3f", components), "$$-"), "nfat"),
    counted_by(money(class_prices("rp", &Record::nprot, &Record::rp, "%8.3f", components), "$$-"), "nprot"),
    deviation("sigmafat", &Record::sigmafat, [](const Record& r) { return r.nfat >= 0; }, components),
    deviation("sigmaprot", &Record::sigmaprot, [](const Record& r) { return r.nprot >= 0; }, components),
    // block 3: distribution of the somatic cell score and the SCC classes
    comment(),
    real(V(mSCS), scc_classes),
    deviation("sigmaSCS", &Record::sigmaSCS, [](const Record&) { return true; }, scc_classes),
    // the share of the last class needs at least one limit
    integer_in(V(nSCC), [](const Record&) { return 2; }, [](const Record&) { return NSCC; }, scc_classes),
    counted_by(scc_limits(), "nSCC"),
    // block 4: a price term per SCC class
    comment(),
    counted_by(money(vec(
                   "prSCC", [](const Record& r) { return r.nSCC; },
                   [](Record& r, int k) -> float& { return r.prSCC[k]; }, "%8.4f", scc_terms)),
               "nSCC"),
    // block 5: a price factor and a term per SCC class
    comment(),
    counted_by(money(scc_factors_and_terms(), "-$"), "nSCC"),
    // block 6: milk property a30
    comment(),
    real(V(a30), a30_block),
    real(V(sigmaa30), a30_block),
    // block 7: milk property RCT
    comment(),
    real(V(RCT), rct_block),
    real(V(sigmaRCT), rct_block),
    // block 8: classes of a30 and RCT
    comment(),
    count_with_deviation("na30", &Record::na30, &Record::sigmaa30, "sigmaa30", a30_paid),
    counted_by(thresholds("tha30", &Record::na30, &Record::tha30, a30_paid), "na30"),
    counted_by(money(class_prices("ra30", &Record::na30, &Record::ra30, "%12.6f", a30_paid), "$$-"), "na30"),
    count_with_deviation("nRCT", &Record::nRCT, &Record::sigmaRCT, "sigmaRCT", rct_paid),
    counted_by(thresholds("thRCT", &Record::nRCT, &Record::thRCT, rct_paid), "nRCT"),
    counted_by(money(class_prices("rRCT", &Record::nRCT, &Record::rRCT, "%12.6f", rct_paid), "$$-"), "nRCT"),
};

void read_input28(Run& run)
{
    Record& r = run.r;
    // What the scheme does not read: no base price, no payment by fat and
    // protein without the components, a single SCC class without SCC classes.
    r.prmilkb = 0.0f;
    if (!scheme(r).components)
        r.nfat = r.nprot = -1;
    if (!scheme(r).scc_classes)
        r.nSCC = 1;
    common::InFile f = open_section(run, 28);
    read_items(run, f, input28);
    close_section(run, f);
}

} // namespace kalmi
