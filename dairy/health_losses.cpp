// The milk lost and the losses caused by clinical mastitis and by claw
// disorders, the last blocks of the costs stage.
#include <cmath>
#include <initializer_list>
#include <vector>

#include "../common/invariants.h"

#include "categories.h"
#include "costs.h"
#include "item_numbers.h"
#include "messages.h"
#include "nutrition.h"

namespace kalmi {

namespace {

// Which daily-table row serves cow state k: the first lactation, the second, or a later one.
int table_row(int k)
{
    const int c = cat::cow_cycle(k);
    return c < 2 ? c : 2;
}

// Whether the weighted day sum of a lactation of L days in milk with conception
// on day s reads only positions of a daily table (a NaN or a far too long
// lactation does not).
bool within_table(float s, float L)
{
    if (!(std::fabs(s) < 1e6f && std::fabs(L) < 1e6f))
        return false;
    const int last = lactation_last_position(s, L);
    return last >= 0 && last < DL;
}

// Milk lost per cow state: the lactation day sum weighted by the daily table.
// A lactation longer than the table stops the run.
void milk_lost(Record& r, const float (*table)[DL], int nfile, float* lost)
{
    for (int k = cat::first_cow_state; k <= r.CC; ++k) {
        if (cat::cow_fate(k) == cat::fate::kept_open) // never holds cows
            continue;
        const float s = r.sp[k], L = r.dl[k];
        if (!within_table(s, L))
            stop_lactation_beyond_table(nfile, cat::cow_cycle(k), L, s);
        lost[k] = lactation_daysum(curve_of_state(r, k), s, L, table[table_row(k)], DL);
    }
}

// Milk lost per cow and year from the losses per cow state.
float per_year(const Record& r, const float* lost)
{
    float s = 0.0f;
    for (int k = cat::first_cow_state; k <= r.CC; ++k)
        s = static_cast<float>(s + r.l2[cat::matrix_state(k)] * (365.0f * lost[k]));
    return s / r.ciav;
}

// A cost of a disease that the prices, labour and incidences of its file carry
// past single precision stops the base run naming it and the items it follows
// from. In a pass of the perturbation machine, a profit it makes no number
// gives the marginal value 0 with its warning instead.
void require_finite_cost(const Record& r, const char* quantity, float v, const char* file,
                         std::initializer_list<const char*> items)
{
    if (std::isfinite(v) || r.trait != 0)
        return;
    std::vector<int> numbers;
    for (const char* name : items)
        numbers.push_back(item_number(file, name));
    common::require_finite_from(quantity, v, common::items_text(file, numbers));
}

} // namespace

void mastitis(Record& r)
{
    if (r.mast_inc != 1)
        return;
    milk_lost(r, r.dmi, 30, r.discow);
    r.dismilk = per_year(r, r.discow);
    r.lossmilk = r.prmilk * r.dismilk;
    float y = 0.0f;
    for (int c = 0; c < r.LL; ++c)
        y = static_cast<float>(y + r.l3[c] * r.ircmy[c]);
    r.ymi = y;
    r.costvetm = (r.labvet * r.pricevet + r.costdrug) * r.ymi;
    r.costlabm = r.labherd * r.priceherd * r.ymi;
    require_finite_cost(r, "costvetm", r.costvetm, "INPUT29.TXT", {"costdrug", "labvet", "pricevet", "ircmy"});
    require_finite_cost(r, "costlabm", r.costlabm, "INPUT29.TXT", {"labherd", "priceherd", "ircmy"});
    // Dry-offs per cow and day, from the pregnant state of every cycle but the last.
    float dry = 0.0f;
    for (int c = 0; c <= r.LL - 2; ++c)
        dry = static_cast<float>(dry + r.l2[cat::matrix_state(c, cat::fate::pregnant)] / r.ci[c]);
    r.pydry = dry * (r.pdry * 365.0f);
    r.costom = 4.0f * r.pricedry * r.pydry + r.costmach * r.ymi;
    require_finite_cost(r, "costom", r.costom, "INPUT29.TXT", {"costmach", "pricedry", "pdry", "ircmy"});
    r.losstotal = r.lossmilk + r.costvetm + r.costlabm + r.costom;
}

void claw_disorders(Record& r)
{
    if (r.claw_inc != 1)
        return;
    milk_lost(r, r.dcdi, 38, r.discd);
    r.dismcd = per_year(r, r.discd);
    r.lossmcd = r.prmilk * r.dismcd;
    float ya = 0.0f, yn = 0.0f;
    for (int c = 0; c < r.LL; ++c) {
        ya = static_cast<float>(ya + r.l3[c] * (r.pacd[c] * r.ircdy[c]));
        yn = static_cast<float>(yn + r.l3[c] * ((1.0f - r.pacd[c]) * r.ircdy[c]));
    }
    r.yacdi = ya;
    r.ynacdi = yn;
    r.ycdi = r.yacdi + r.ynacdi;
    r.costvetcd = (r.labvetcd * r.prvetcd + r.costacd) * r.yacdi;
    r.costhcd = (r.labherdcd * r.prherdcd + r.costnacd) * r.ynacdi;
    require_finite_cost(r, "costvetcd", r.costvetcd, "INPUT37.TXT", {"costacd", "labvetcd", "prvetcd", "ircdy", "pacd"});
    require_finite_cost(r, "costhcd", r.costhcd, "INPUT37.TXT",
                        {"costnacd", "labherdcd", "prherdcd", "ircdy", "pacd"});
    r.losstcd = r.lossmcd + r.costvetcd + r.costhcd;
}

} // namespace kalmi
