/*
 * Copies values from the record into transfer structures shared with the dairy program and leaves
 * the writing to the common functions.
 */
#include "transfer_files.h"

#include "../common/transfer.h"
#include "traits.h"

namespace kaldu {

// Element 0 of the trait arrays is unused, so 33 traits need an NTRAIT of 34.
static_assert(LLMIN == common::min_beef_cycles && LLMAX == common::max_beef_cycles && NTRAIT == common::beef_traits + 1);
static_assert(common::beef_rfi_heifers == traits::rfi_heifers && common::beef_rfi_fattening == traits::rfi_fattening &&
              common::beef_rfi_extensive_fattening == traits::rfi_extensive_fattening &&
              common::beef_rfi_cows == traits::rfi_cows);

void write_t_txt(const Record& r)
{
    common::TraitChoiceTransfer t;
    t.gain1 = r.flag[1], t.gain2 = r.flag[2], t.gain3 = r.flag[3], t.losses = r.flag[4];
    t.rfi_heifers = r.to[traits::rfi_heifers], t.rfi_fattening = r.to[traits::rfi_fattening];
    t.rfi_pasture = r.to[traits::rfi_extensive_fattening], t.rfi_cows = r.to[traits::rfi_cows];
    common::write_trait_choice(t);
}

void write_from1_3(const Record& r)
{
    // The braces give a defined value to what the loops below leave out: ew[0], and any calvings
    // from element LL on.
    common::BeefValuesTransfer v{};
    v.prodsys2 = r.prodsys;
    v.L3 = r.LL;
    v.tconh3 = r.crh1mp;
    for (int c = 0; c < r.LL; ++c)
        v.calvings[c] = r.l3[c];
    for (int k = 1; k <= common::beef_traits; ++k)
        v.ew[k] = r.ew[k];
    common::write_beef_values(v);
}

} // namespace kaldu
