// The milk price of the dairy model pass: prmilk per kg of milk by the payment
// scheme milkprice, from the milk's composition and its somatic cell count.
#pragma once

#include "record.h"

namespace kalmi {

// What a payment scheme pays on. The milk payment file holds the items of
// every part; a scheme reads those of its own parts and skips the others, and
// the milk price adds its parts up in the order of the members here.
struct PaymentScheme {
    bool base_price;  // a base price per kg, prmilkb (0 when the scheme has none)
    bool scc_classes; // the milk shared into classes of somatic cell count
    bool scc_terms;   // a price term per SCC class added to the price
    bool components;  // classes of fat and protein content, and of a30 and RCT where selected
    bool scc_factors; // then per SCC class a term plus a factor times the price so far
};

// The scheme of milkprice 1 to 5; any other value pays on nothing.
const PaymentScheme& payment_scheme(int milkprice);

// Expected payment of one class [lo, hi] of a milk property x whose price is
// b0 + b1 (x - x0), when x is normal with mean mu and deviation sigma. The
// class is clipped to mu -/+ 4 sigma (a class wholly outside pays 0); the slope
// term is summed over 500 strips.
float linregm(float mu, float sigma, float lo, float hi, float b0, float b1, float x0);

// The step of the pass: prmilk and its parts, the SCC class shares pSCC, the
// SCC price term prscc, the class payments of the components and prmilkfp.
void milk_price(Record& r);

} // namespace kalmi
