// The lactation file INPUT07.TXT: the cow inputs that change from one
// reproductive cycle to the next (losses, culling, calf deaths, crossing,
// conception rates per insemination, calving-difficulty classes per breed
// group of the calf).
#include <cstdio>
#include <vector>

#include "input.h"
#include "categories.h"
#include "input_engine.h"
#include "messages.h"

namespace kalmi {

namespace {

int cycles(const Record& r) { return r.LL; }
int cycles_mated(const Record& r) { return r.LL - 1; }
int inseminations(const Record& r) { return r.inmax; }
int heifer_inseminations(const Record& r) { return r.inmaxh; }

// A vector of one value per reproductive cycle, echoed "%8.4f" without separators.
Item per_cycle(const char* name, float (Record::*v)[L], Gate when = {})
{
    return share(vec(name, cycles, [v](Record& r, int c) -> float& { return (r.*v)[c]; }, "%8.4f", std::move(when)));
}

// The later conception rates are kept as ratios to the first (coefficient
// stage), so a first rate of 0 cannot be used.
Item first_rate_not_zero(const char* name, Count count, float (Record::*v)[INS])
{
    Item it = share(vec(name, std::move(count), [v](Record& r, int j) -> float& { return (r.*v)[j]; }, "%8.4f"));
    return custom(name, [it, v](Record& r, common::InFile& f, FILE* out) {
        common::read_item(r, out, f, it);
        common::nonzero_base((r.*v)[0], f.name, f.done, it.name,
                             "the first conception rate must not be 0, the later ones are taken relative to it");
    });
}

// Class c of the calving-difficulty shares of breed group g: the female
// calves' item, then the male calves'. Class 1 is always read, class c > 1
// when DD is above c; the cross-bred group only when cb is 1.
Items difficulty_class(int c, int g)
{
    Gate when = [c, g](const Record& r) { return (g == 0 || r.cb == 1) && (c == 1 || r.DD > c); };
    return {
        share(vec(g == 0 ? "dysff (pure-bred)" : "dysff (cross-bred)", cycles,
            [c, g](Record& r, int i) -> float& { return r.dysff[c][g][i]; }, "%8.4f", when)),
        share(vec(g == 0 ? "dysmm (pure-bred)" : "dysmm (cross-bred)", cycles,
            [c, g](Record& r, int i) -> float& { return r.dysmm[c][g][i]; }, "%8.4f", when)),
    };
}

Items lactation_items()
{
    Items items = {
        // the loss rate of cycle c stands at its cow state of fate lost
        share(vec("pp", cycles, [](Record& r, int c) -> float& { return r.pp[cat::cow_state(c, cat::fate::lost)]; },
                  "%8.4f")),
        per_cycle("culh", &Record::culh),
        per_cycle("culvol", &Record::culvol),
        per_cycle("ab", &Record::ab),
        per_cycle("stcd", &Record::stcd),
        per_cycle("stce", &Record::stce),
        per_cycle("dcd", &Record::dcd),
        per_cycle("dce", &Record::dce),
        // no mating to beef sires in the last cycle
        share(vec("pcross", cycles_mated, [](Record& r, int c) -> float& { return r.pcross[c]; }, "%8.4f",
            [](const Record& r) { return r.cb == 1; })),
        first_rate_not_zero("ecrinc", inseminations, &Record::ecrinc),
        first_rate_not_zero("crinh", heifer_inseminations, &Record::crinh),
    };
    for (int g = 0; g < J; ++g)
        for (int c = 1; c < D; ++c)
            for (Item& it : difficulty_class(c, g))
                items.push_back(std::move(it));
    return items;
}

} // namespace

const Items input07 = lactation_items();

namespace {

// The item of class c (1 .. D - 1) of the female (dysff) or male (dysmm) calves
// of breed group g: the rows of the classes follow one another in the table.
int difficulty_item(int c, int g, bool female)
{
    const char* name = female ? (g == 0 ? "dysff (pure-bred)" : "dysff (cross-bred)")
                              : (g == 0 ? "dysmm (pure-bred)" : "dysmm (cross-bred)");
    return common::item_number(input07, name) + 2 * (c - 1);
}

// The first calving-difficulty class takes what the others leave of each
// cycle's calvings: the others may add up to 1 at most (a millionth more
// counts as 1, as a share read does; one class alone is a share read).
void check_difficulty_shares(const Record& r)
{
    for (int g = 0; g <= r.cb; ++g)
        for (bool female : {true, false})
            for (int i = 0; i < r.LL; ++i) {
                std::vector<common::SumPart> parts;
                float sum = 0.0f;
                for (int c = 1; c < r.DD; ++c) {
                    const float v = female ? r.dysff[c][g][i] : r.dysmm[c][g][i];
                    sum += v;
                    const int item = difficulty_item(c, g, female);
                    parts.push_back({"INPUT07.TXT", common::item_ref("INPUT07.TXT", item), v});
                }
                if (sum <= 1.000001f)
                    continue;
                stop_difficulty_classes_above_one(g, female, i, r.DD, parts, sum);
            }
}

} // namespace

void read_input07(Run& run)
{
    common::InFile f = open_section(run, 7);
    read_items(run, f, input07);
    close_section(run, f);
    check_difficulty_shares(run.r);
}

} // namespace kalmi
