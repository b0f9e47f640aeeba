// The item numbers that the reference and the README write out, held against
// the files' tables of items: an item added to or removed from a table shifts
// the numbers after it, and the line of the docs that still gives the old
// number fails here, named by its file and line. Every "item N" of the docs
// must stand in a checked text, so that a new one cannot go unseen.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "beef/item_numbers.h"
#include "dairy/item_numbers.h"
#include "testutil.h"

namespace {

// A text of the docs with its item numbers as slots {P|FILE|NAME}: P is K for
// KALDU's tables, M for KALMI's; NAME is the item's name in the table, or
// #last for the table's last item. White space is compared as one blank.
struct Mention {
    // Compared by its characters with the name handed to faults, so it must be spelled just as in
    // the list of the first test below; a row with another spelling is passed over there without a
    // message.
    const char* doc;
    // A '{' opens a slot, which runs to the next '}', and two '|' divide it; a literal brace of
    // the docs cannot be written here. The words around the slots must match the docs letter for
    // letter, case included.
    const char* text;
};

// Neighbouring string literals are joined without a blank, so each broken line has to carry its
// own blank at the break, or the joined words are not found in the docs. Rows may overlap or share
// items. The order of the rows changes only the order of the messages.
const Mention mentions[] = {
    // 3.3 and 4.3: counts read as reals, the gene flow's classes
    {"docs/REFERENCE.md", "KALDU's `INPUT26.TXT` items {K|INPUT26.TXT|acs} to {K|INPUT26.TXT|n_sac} (`acs`, `acd`, `n_sac`)"},
    {"docs/REFERENCE.md", "**KALDU, `INPUT26.TXT`.** Item {K|INPUT26.TXT|acd}, the number of dam age classes `acd`"},
    {"docs/REFERENCE.md", "Items {K|INPUT26.TXT|PM[1][1..acs]} and {K|INPUT26.TXT|PM[acs+1][1..acs]} hold one value per "
                          "sire class (`acs` values) and item {K|INPUT26.TXT|PM[1][acs+1..acs+acd]} one per dam class"},
    {"docs/REFERENCE.md", "(systems 2 and 3 read items {K|INPUT26.TXT|PM[1][1..acs]} and "
                          "{K|INPUT26.TXT|PM[1][acs+1..acs+acd]} and drop them)"},
    {"README.md", "the dam age classes of `INPUT26.TXT` must be at least `LL`, with one value each in item "
                  "{K|INPUT26.TXT|PM[1][acs+1..acs+acd]}."},
    {"docs/REFERENCE.md", "**KALMI, `INPUT27.TXT`.** Item {M|INPUT27.TXT|acdd}, the number of dairy dam age classes"},
    {"docs/REFERENCE.md", "Item {M|INPUT27.TXT|PM: dams to sires} (dams to sires) holds one share per dam class"},
    {"README.md", "minus 1, and its item {M|INPUT27.TXT|PM: dams to sires} one share per class."},
    {"docs/REFERENCE.md", "KALMI's number of dairy dam age classes (`INPUT27.TXT` item {M|INPUT27.TXT|acdd})"},
    // a vector whose length a count of its file sets, and the sire and dam classes side by side (3.3)
    {"docs/REFERENCE.md", "KALDU `INPUT26.TXT` items {K|INPUT26.TXT|acs} and {K|INPUT26.TXT|acd} and KALMI "
                          "`INPUT27.TXT` items {M|INPUT27.TXT|acsd} to {M|INPUT27.TXT|acsb};"},
    {"docs/REFERENCE.md", "\"The number of values needed follows from item {K|INPUT26.TXT|acs} ...:"},
    {"docs/REFERENCE.md", "where the dam classes (`INPUT26.TXT` item {K|INPUT26.TXT|acd}) would fit beside one sire "
                          "class but not beside the sire classes of item {K|INPUT26.TXT|acs}, the message names item "
                          "{K|INPUT26.TXT|acs} first, with the room it leaves and the dam classes read (\"the value 50 "
                          "leaves room for 8 dam classes at most, and item {K|INPUT26.TXT|acd} ... is 10:"},
    // the sums of the calves' uses (3.3, 4.1, 6)
    {"docs/REFERENCE.md", "(`INPUT03.TXT` items {K|INPUT03.TXT|exfc} and {K|INPUT03.TXT|pff}, in systems 1 and 2 with "
                          "`INPUT13.TXT` items {K|INPUT13.TXT|phs} and {K|INPUT13.TXT|nphs}) and the male calves sold "
                          "and tested (items {K|INPUT03.TXT|exmc} and {K|INPUT03.TXT|mtest}, at most 1)"},
    {"docs/REFERENCE.md", "In `INPUT03.TXT` the male calves must all be sold or tested: item {K|INPUT03.TXT|exmc} (sold "
                          "at weaning) plus, in production system 1, item {K|INPUT03.TXT|mtest} (performance tested) "
                          "must be 1. The female calves' uses must still sum to 1 without fattening: item "
                          "{K|INPUT03.TXT|exfc} (sold at weaning) plus, in systems 1 and 2, `INPUT13.TXT` items "
                          "{K|INPUT13.TXT|phs} (pregnant heifers sold) and {K|INPUT13.TXT|nphs} (breeding heifers sold "
                          "before mating)."},
    {"docs/REFERENCE.md", "`INPUT03.TXT` items {K|INPUT03.TXT|exfc} (female calves sold) and {K|INPUT03.TXT|pff} "
                          "(surplus female calves fattened) must sum to 1"},
    {"docs/REFERENCE.md", "`INPUT03.TXT` items {K|INPUT03.TXT|exfc} and {K|INPUT03.TXT|pff} with `INPUT13.TXT` items "
                          "{K|INPUT13.TXT|phs} and {K|INPUT13.TXT|nphs} must sum to 1."},
    {"docs/REFERENCE.md", "(`INPUT03.TXT` item {K|INPUT03.TXT|pcmf} above 0) while every male calf is sold or, in "
                          "production system 1, tested (items {K|INPUT03.TXT|exmc} and {K|INPUT03.TXT|mtest} sum to 1) "
                          "and no surplus female calf is fattened (item {K|INPUT03.TXT|pff} at 0)."},
    {"docs/REFERENCE.md", "(items {K|INPUT03.TXT|pcmf} and {K|INPUT03.TXT|pff} at 0 with every male calf sold or tested)"},
    {"docs/REFERENCE.md", "(`INPUT03.TXT` item {K|INPUT03.TXT|pcmf} above 0) while every male calf is sold or tested "
                          "(item {K|INPUT03.TXT|exmc}, with item {K|INPUT03.TXT|mtest} in production system 1, sums to "
                          "1) and no surplus female calf is fattened (item {K|INPUT03.TXT|pff} at 0)"},
    {"docs/REFERENCE.md", "with items {K|INPUT03.TXT|pcmf} and {K|INPUT03.TXT|pff} at 0 to begin with"},
    // the calendar and the mean calving day (3.5, 8.1)
    {"docs/REFERENCE.md", "the pasture period (items {K|INPUT01.TXT|dbpas} and {K|INPUT01.TXT|depas}), the mating "
                          "period from the first day of insemination to the last day of the third period (items "
                          "{K|INPUT01.TXT|dsmp} and {K|INPUT01.TXT|denm3})"},
    {"docs/REFERENCE.md", "**The weaning day (item {K|INPUT01.TXT|dw0}) must come"},
    {"docs/REFERENCE.md", "the mean of the calvings after the three mating periods (items {K|INPUT01.TXT|dsmp} to "
                          "{K|INPUT01.TXT|denm3}), weighted by the conception rates of heifers and cows (`INPUT03.TXT` "
                          "items {K|INPUT03.TXT|crinh} to {K|INPUT03.TXT|ecr3nmc}) and the herd's calvings in each "
                          "cycle, a length of pregnancy (`INPUT03.TXT` item {K|INPUT03.TXT|lgpre}) after mating"},
    {"docs/REFERENCE.md", "the cows after their second, `INPUT03.TXT` item {K|INPUT03.TXT|wcacal[1]}):"},
    {"docs/REFERENCE.md", "the heifers' daily gains of `INPUT13.TXT` (items {K|INPUT13.TXT|adgh1s} to "
                          "{K|INPUT13.TXT|adgh4w}), each over the days of its season on the calendar of `INPUT01.TXT` "
                          "(the pasture period, items {K|INPUT01.TXT|dbpas} and {K|INPUT01.TXT|depas}, and the mating "
                          "periods, items {K|INPUT01.TXT|dsmp} to {K|INPUT01.TXT|denm3}), up to calving a length of "
                          "pregnancy (`INPUT03.TXT` item {K|INPUT03.TXT|lgpre}) after mating, and the mature weight of "
                          "cows (`INPUT03.TXT` item {K|INPUT03.TXT|mcw})"},
    {"docs/REFERENCE.md", "with the weaning day (item {K|INPUT01.TXT|dw0}) and its day of the year"},
    // the profit step of a calendar move (3.5)
    {"docs/REFERENCE.md", "the share of calves lost before weaning (`dcw`, `INPUT03.TXT` item {K|INPUT03.TXT|dcw}; "
                          "that of `ew0[3]` half as much)"},
    // the inputs of a negative share (4.1)
    {"docs/REFERENCE.md", "ten of `INPUT02.TXT` (items {K|INPUT02.TXT|dyscl}, {K|INPUT02.TXT|pp (lost, calved)}, "
                          "{K|INPUT02.TXT|pp (culled, calved)}, {K|INPUT02.TXT|npcsp}, the calving-difficulty shares "
                          "{K|INPUT02.TXT|dysff[1]} to {K|INPUT02.TXT|dysff[3]} and {K|INPUT02.TXT|dysmm[1]} to "
                          "{K|INPUT02.TXT|dysmm[3]}) and six of `INPUT03.TXT` (items {K|INPUT03.TXT|ecrinc} to "
                          "{K|INPUT03.TXT|ecr3nmc}, the cows' conception rates in the three mating periods; "
                          "{K|INPUT03.TXT|crdys}, their reduction after a difficult calving; {K|INPUT03.TXT|intcm}, the "
                          "interval from calving to mating; {K|INPUT03.TXT|cmd}, the share culled for a difficult "
                          "calving)"},
    // the per-cycle items (4.3)
    {"docs/REFERENCE.md", "| KALDU | `INPUT02.TXT` | items {K|INPUT02.TXT|pp (lost, calved)}, "
                          "{K|INPUT02.TXT|pp (culled, calved)} and {K|INPUT02.TXT|ab} to {K|INPUT02.TXT|#last} hold "
                          "`LL` values; items {K|INPUT02.TXT|np (lost, open)}, {K|INPUT02.TXT|np (culled, open)}, "
                          "{K|INPUT02.TXT|npcsp}, {K|INPUT02.TXT|pinmatd} and {K|INPUT02.TXT|pinmatnd} hold `LL`−1 "
                          "(cycles 2 to `LL`, or 1 to `LL`−1); item {K|INPUT02.TXT|npcsn} holds `LL`−2 |"},
    {"docs/REFERENCE.md", "| KALMI | `INPUT07.TXT` | items {M|INPUT07.TXT|pp} to {M|INPUT07.TXT|dce} and "
                          "{M|INPUT07.TXT|dysff (pure-bred)} to {M|INPUT07.TXT|#last} hold `LL` values; item "
                          "{M|INPUT07.TXT|pcross} (cows mated to beef sires) holds `LL`−1 |"},
    {"docs/REFERENCE.md", "| KALMI | `INPUT29.TXT` | item {M|INPUT29.TXT|ircmy} (mastitis cases)"},
    {"docs/REFERENCE.md", "| KALMI | `INPUT37.TXT` | items {M|INPUT37.TXT|ircdy} and {M|INPUT37.TXT|pacd} (claw "
                          "disorders)"},
    {"docs/REFERENCE.md", "So are the open heifers sold at the first and at the second sale (`INPUT13.TXT` items "
                          "{K|INPUT13.TXT|nphsold1} and {K|INPUT13.TXT|nphsold2}, where heifers are sold open)"},
    // KALMI's items that must be at least 0, its milk yield and its difficulty classes (3.3)
    {"docs/REFERENCE.md", "in `INPUT15.TXT` the first feeding period of the calves (item {M|INPUT15.TXT|agec1}), the "
                          "ages at which the calves are sold or leave (items {M|INPUT15.TXT|age[8]}, "
                          "{M|INPUT15.TXT|age[9]} and {M|INPUT15.TXT|age[10]}), the daily gains to weaning (items "
                          "{M|INPUT15.TXT|adgcf} and {M|INPUT15.TXT|adgcm}) and in fattening (items "
                          "{M|INPUT15.TXT|adgwsf} to {M|INPUT15.TXT|adgwsc}, of the groups that fatten); in "
                          "`INPUT11.TXT` the interval from calving to the first insemination (item "
                          "{M|INPUT11.TXT|intcm}), the days a cow culled for a difficult calving stays (item "
                          "{M|INPUT11.TXT|ndaydys}) and the maintenance and housing factors (items {M|INPUT11.TXT|kbd} "
                          "to {M|INPUT11.TXT|ktf}); the dressing factors of `INPUT23.TXT` (items {M|INPUT23.TXT|kdresh} "
                          "to {M|INPUT23.TXT|kdresc}); the daily gain of `INPUT12.TXT` (item {M|INPUT12.TXT|adg10})."},
    {"docs/REFERENCE.md", "KALMI's milk yield (`INPUT22.TXT` item {M|INPUT22.TXT|milk}) must be above 907.184 kg"},
    {"docs/REFERENCE.md", "KALMI's calving-difficulty classes 2 and up (`INPUT07.TXT` items "
                          "{M|INPUT07.TXT|dysff (pure-bred)} to {M|INPUT07.TXT|#last}) of a breed group"},
    // the interval from calving to mating, and a cost past single precision (3.3)
    {"docs/REFERENCE.md", "KALDU's interval from calving to the start of mating (`INPUT03.TXT` item "
                          "{K|INPUT03.TXT|intcm}) must lie between 0 and 365 days"},
    {"docs/REFERENCE.md", "\"costlabm is inf, not a finite number: it follows from INPUT29.TXT items "
                          "{M|INPUT29.TXT|labherd}, {M|INPUT29.TXT|priceherd} and {M|INPUT29.TXT|ircmy}, and one of "
                          "them is out of all proportion."},
    // a birth weight written into the input, beside its passes (5.6)
    {"docs/REFERENCE.md", "`beef-ps1`'s `INPUT06.TXT` item {K|INPUT06.TXT|bwm}, the male calves' birth weight"},
    // KALMI's trait choices checked as KALDU's (3.3)
    {"docs/REFERENCE.md", "So are KALMI's choices of `INPUT31.TXT` items {M|INPUT31.TXT|flag[1]} to "
                          "{M|INPUT31.TXT|flag[8]}: 32 or 33 (fat content or yield), 34 or 35 (protein), 11 or 29 (cow "
                          "losses and culling or productive life, as KALDU's item {K|INPUT34.TXT|flag[4]};"},
    // the groups kept from weaning to an age (3.5)
    {"docs/REFERENCE.md", "the open heifers of a sale that takes a share of them (`INPUT13.TXT` items "
                          "{K|INPUT13.TXT|anphse1} and {K|INPUT13.TXT|anphse2}, where item {K|INPUT13.TXT|nphs} and "
                          "the item of the sale's share, {K|INPUT13.TXT|nphsold1} or {K|INPUT13.TXT|nphsold2}, are "
                          "above 0:"},
    {"docs/REFERENCE.md", "the heifers that fail to conceive, culled the days of `INPUT13.TXT` item "
                          "{K|INPUT13.TXT|dayshc} after their first mating"},
    {"docs/REFERENCE.md", "The days from the end of the bull test to the sale (`INPUT05.TXT` item "
                          "{K|INPUT05.TXT|dtse}) must be 0 or more"},
    {"docs/REFERENCE.md", "heifers and castrates that weigh less than their slaughter weight at the end of pasture "
                          "must gain after it (`INPUT09.TXT` items {K|INPUT09.TXT|dgcxas} and {K|INPUT09.TXT|dgfxas} "
                          "above 0)"},
    {"docs/REFERENCE.md", "a pregnant heifer's sale `INPUT13.TXT` item {K|INPUT13.TXT|dprfrep} (0 or more) after "
                          "mating"},
    {"docs/REFERENCE.md", "Where a share of heifers is sold pregnant (`INPUT13.TXT` item {K|INPUT13.TXT|phs} above "
                          "0), their days of pregnancy at the sale (item {K|INPUT13.TXT|dprfrep}) must not pass the "
                          "length of pregnancy (`INPUT03.TXT` item {K|INPUT03.TXT|lgpre}):"},
    {"docs/REFERENCE.md", "the age at which breeding bulls reach their mature weight (`INPUT04.TXT` item "
                          "{K|INPUT04.TXT|agebbm}) must come after the start of their use, the end of their "
                          "performance test and the days from it to the sale (`INPUT05.TXT` item {K|INPUT05.TXT|dtse}) "
                          "later, as in systems 2 and 3 after the age at the start of use (`INPUT04.TXT` item "
                          "{K|INPUT04.TXT|agebbse})"},
    {"docs/REFERENCE.md", "a use of an instant (`INPUT04.TXT` item {K|INPUT04.TXT|lifebb} at 3e-6 years) or an upkeep "
                          "on pasture of nearly none (`INPUT03.TXT` item {K|INPUT03.TXT|ktp} at 1e-37)"},
    // production system 3 and KALMI's breeding calves (6, 7)
    {"docs/REFERENCE.md", "(`INPUT14.TXT` item {K|INPUT14.TXT|dprfrep}, days of pregnancy at purchase, 150 in "
                          "`beef-ps3`)"},
    {"docs/REFERENCE.md", "Females bought open (item {K|INPUT14.TXT|dprfrep} at 0)"},
    {"docs/REFERENCE.md", "**A female bought open (production system 3, `INPUT14.TXT` item {K|INPUT14.TXT|dprfrep} "
                          "at 0) is mated at her purchase at the earliest.** The model has her calve at the age at "
                          "first calving (item {K|INPUT14.TXT|agecal}) and mates her a length of pregnancy before it; "
                          "where that mating would come before her purchase (item {K|INPUT14.TXT|agefrep})"},
    {"docs/REFERENCE.md", "conceive are culled the days of item {K|INPUT14.TXT|dayshc} after that mating"},
    {"docs/REFERENCE.md", "Where the days of item {K|INPUT14.TXT|dayshc} are below 0 and put that culling before the "
                          "purchase, the run stops naming item {K|INPUT14.TXT|dayshc}"},
    {"docs/REFERENCE.md", "(`INPUT15.TXT` item {M|INPUT15.TXT|agec1} `agec1` above item {M|INPUT15.TXT|agew} `agew`)"},
};

// A doc's text with each run of white space one blank, and the line each
// character of it stands on.
struct Doc {
    // Offsets into this folded text are what find_shape and item_mentions return; they are not
    // offsets into the file.
    std::string text;
    // Grows in step with text, one entry for each character, so that an offset found in text can
    // index it directly. Lines count from 1.
    std::vector<int> line;
};

Doc doc_of(const std::string& s)
{
    Doc d;
    int line = 1;
    for (char c : s) {
        // The cast keeps bytes above 127 in the range that isspace accepts; the docs' texts hold
        // such bytes, as in the minus sign of `LL`−1.
        const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
        // The test for an empty text comes before back(), which needs at least one character. It
        // also lets a leading run through as one blank: a piece such as " and " between two slots
        // must keep the blanks at both its ends.
        if (!blank || d.text.empty() || d.text.back() != ' ') {
            d.text += blank ? ' ' : c;
            d.line.push_back(line);
        }
        // Counted after the character is noted, so that a line break belongs to the line it ends,
        // and outside the condition, so that a dropped line break still moves the count on.
        line += c == '\n';
    }
    return d;
}

// The mentions pass through the same folding as the docs; two different rules for white space
// would keep equal texts from matching.
std::string normalised(const std::string& s) { return doc_of(s).text; }

// A mention cut into its literal pieces and its slots: piece k stands before slot k.
struct Shape {
    // Always one more than the slots: the last piece is what follows the last slot, and it is
    // empty where the text ends in a slot.
    std::vector<std::string> pieces;
    // In step with slots, entry for entry. A number of 0 or less is reported by faults.
    std::vector<int> numbers; // of the slots, from the tables; 0 for an item the table lacks
    // The slot as written between its braces, such as K|INPUT03.TXT|exfc, kept for the messages.
    std::vector<std::string> slots;
};

// Rows of the kind Comment take no number, so the count of the other rows is the number of the
// last item: three items and one comment row give 3. The pointer must not be null, which number_of
// sees to before the call; a table without items gives 0, reported as a missing item.
int last_item(const std::vector<common::Item<kaldu::Record>>* t)
{
    int n = 0;
    for (const auto& it : *t)
        n += it.kind != common::Kind::Comment;
    return n;
}

// The same count for the other program. The two tables are vectors of different types, so the type
// of the pointer picks the overload; a change in what counts as an item belongs in both.
int last_item(const std::vector<common::Item<kalmi::Record>>* t)
{
    int n = 0;
    for (const auto& it : *t)
        n += it.kind != common::Kind::Comment;
    return n;
}

// Splits the slot at its first two bars and leaves the rest whole as the name, which may hold
// blanks, commas and brackets. In "K|INPUT02.TXT|pp (lost, calved)" the bars stand at 1 and 13, so
// the file is the 11 characters from 2 on and the name is "pp (lost, calved)".
int number_of(const std::string& slot)
{
    const size_t a = slot.find('|'), b = slot.find('|', a + 1);
    const std::string program = slot.substr(0, a), file = slot.substr(a + 1, b - a - 1), name = slot.substr(b + 1);
    // Only K is tested for; a slot with another letter is looked up in KALMI's tables.
    if (program == "K") {
        const auto* t = kaldu::item_table(file);
        // A file name without a table gives 0, which faults turns into a message with the slot; it
        // also keeps the null pointer away from last_item.
        if (t == nullptr)
            return 0;
        // "#last" is worked out from the table, so an item appended to the file moves the expected
        // end of a range without a change to the mention.
        return name == "#last" ? last_item(t) : kaldu::item_number(file, name.c_str());
    }
    const auto* t = kalmi::item_table(file);
    if (t == nullptr)
        return 0;
    return name == "#last" ? last_item(t) : kalmi::item_number(file, name.c_str());
}

// Cuts a mention at its braces and looks the slots up on the way. "items {K|INPUT03.TXT|exfc} and
// {K|INPUT03.TXT|pff} must sum" becomes the pieces "items ", " and " and " must sum" with two
// slots and their two numbers.
Shape shape_of(const std::string& text)
{
    Shape s;
    std::string piece;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            const size_t end = text.find('}', i);
            // Pushed even when empty, as between two slots that touch, since find_shape pairs
            // pieces and slots by their index alone.
            s.pieces.push_back(normalised(piece));
            piece.clear();
            s.slots.push_back(text.substr(i + 1, end - i - 1));
            s.numbers.push_back(number_of(s.slots.back()));
            // Leaves i on the closing brace; the loop's own step then moves past it to the text
            // after the slot.
            i = end;
        } else {
            piece += text[i];
        }
    }
    // Pushed without a condition: find_shape reads pieces[0] before the first slot and pieces[k +
    // 1] after slot k, so both must exist even for a text without slots or one that ends in a
    // slot.
    s.pieces.push_back(normalised(piece));
    return s;
}

// A place where the shape stands in the text, from at on: its span and the
// numbers written in its slots.
struct Found {
    // Offsets into the folded text of the Doc, with end one past the last character.
    size_t begin = 0, end = 0;
    // One number for each slot of the shape, in order, once find_shape has returned it.
    std::vector<int> written;
};

// Takes the number in a slot whatever it is and leaves the comparison with the table to faults.
// Were the right number demanded here, a stale one would look like a text that has gone from the
// docs, and the message could not tell which number was wrong.
std::optional<Found> find_shape(const std::string& text, const Shape& s, size_t from)
{
    // A first piece can be as common as "items ", so a place where the rest does not follow is
    // given up and the search goes on one character further, until the first piece is found no
    // more.
    for (size_t at = text.find(s.pieces[0], from); at != std::string::npos; at = text.find(s.pieces[0], at + 1)) {
        // Made anew for each place tried, so that numbers gathered before a mismatch do not stay
        // in the result of a later place.
        Found f;
        f.begin = at;
        size_t i = at + s.pieces[0].size();
        bool ok = true;
        for (size_t k = 0; ok && k < s.slots.size(); ++k) {
            size_t j = i;
            // Takes the whole run of digits: 12 is read as twelve, not as a 1 with a 2 left over
            // to spoil the match of the next piece.
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
                ++j;
            // At least one digit must stand in the slot, and the next piece must follow it at
            // once. Where the text ends before the piece does, compare sees unequal lengths and
            // the match fails; an empty piece matches anywhere.
            ok = j > i && text.compare(j, s.pieces[k + 1].size(), s.pieces[k + 1]) == 0;
            if (ok) {
                f.written.push_back(std::stoi(text.substr(i, j - i)));
                // Moves past the piece just matched, to where the next slot's digits must begin,
                // or to the end of the match after the last slot.
                i = j + s.pieces[k + 1].size();
            }
        }
        if (ok) {
            f.end = i;
            return f;
        }
    }
    return std::nullopt;
}

// The mentions of an item by its number: "item N" and "items N", as the docs write them.
std::vector<size_t> item_mentions(const std::string& text)
{
    // Filled one word form after another, so the offsets ascend within a form but not over the
    // whole list; faults reports them in that order.
    std::vector<size_t> at;
    // The search minds case and the blank after the word, so singular, plural and the capitals
    // each need an entry. In the folded text that blank also stands for a line break between the
    // word and its number.
    for (const char* word : {"item ", "items ", "Item ", "Items "}) {
        const std::string w = word;
        for (size_t i = text.find(w); i != std::string::npos; i = text.find(w, i + 1)) {
            // A letter just before means the tail of a longer word, as in "subitem 4", which is
            // not counted. The test for i == 0 comes first, since there is no character before the
            // text's start.
            const bool own_word = i == 0 || !std::isalpha(static_cast<unsigned char>(text[i - 1]));
            // Only a digit right after the blank counts, so "item of" is passed over. Of "items 3
            // and 4" one offset is noted, that of the word; the 4 is checked only if the covering
            // mention has a slot for it.
            if (own_word && i + w.size() < text.size() && std::isdigit(static_cast<unsigned char>(text[i + w.size()])))
                at.push_back(i);
        }
    }
    return at;
}

// What is wrong in the doc called name against the mentions: an item number
// that is not the item's place, a text the doc no longer holds, an item number
// in no checked text. Each names the doc's line.
std::vector<std::string> faults(const std::string& name, const std::string& content, const std::vector<Mention>& ms)
{
    const Doc doc = doc_of(content);
    std::vector<std::string> out;
    // The spans of all mentions found, those with a wrong number included: such a place is already
    // reported as wrong and should not be reported again as unchecked.
    std::vector<std::pair<size_t, size_t>> checked;
    for (const Mention& m : ms) {
        if (m.doc != name)
            continue;
        const Shape s = shape_of(m.text);
        // Reported once for each mention, found in the doc or not. The search below still goes on
        // with such a slot, and its number there is compared like the others.
        for (size_t k = 0; k < s.slots.size(); ++k)
            if (s.numbers[k] <= 0)
                out.push_back("the table has no item " + s.slots[k] + " (in the text \"" + m.text + "\" of " + name + ")");
        int seen = 0;
        // Follows the text through the whole doc, since the same sentence may stand there more
        // than once and each copy can go stale on its own. Starting again one past the last begin
        // lets matches overlap and still moves forward.
        for (std::optional<Found> f = find_shape(doc.text, s, 0); f; f = find_shape(doc.text, s, f->begin + 1)) {
            ++seen;
            checked.emplace_back(f->begin, f->end);
            // Each wrong slot gets its own message. The line given is that where the matched text
            // begins; in a sentence wrapped over several lines the number itself may stand further
            // down.
            for (size_t k = 0; k < s.slots.size(); ++k)
                if (f->written[k] != s.numbers[k])
                    out.push_back(name + " line " + std::to_string(doc.line[f->begin]) + " gives item " +
                                  std::to_string(f->written[k]) + " for " + s.slots[k] + ", which is item " +
                                  std::to_string(s.numbers[k]) + " of its table:\n  " +
                                  doc.text.substr(f->begin, f->end - f->begin));
        }
        // Words changed in the docs end here too, not only removed ones. The numbers of the
        // changed text are then covered by no span of this mention, so the loop below may name the
        // same place as well.
        if (seen == 0)
            out.push_back(name + " no longer holds this text; mend it here to what the docs say:\n  " + m.text);
    }
    // Has to come after the loop over the mentions, since a span that is still to be added would
    // make a checked number look unchecked.
    for (size_t at : item_mentions(doc.text)) {
        bool in = false;
        // It is the word "item" that must lie within a span, not the number: a mention that begins
        // with its slot, after the word, would not cover the place. The end is outside the span.
        for (const auto& [b, e] : checked)
            in = in || (b <= at && at < e);
        if (!in)
            out.push_back(name + " line " + std::to_string(doc.line[at]) +
                          " names an item by its number in no text that tests/common/unit_reference_item_numbers.cpp "
                          "checks; add the text there:\n  " +
                          doc.text.substr(at, 80));
    }
    // Empty when the doc and its mentions agree; otherwise the mentions' faults come first, then
    // the unchecked numbers.
    return out;
}

// Adds a failure for each fault without stopping, so that one run lists all the places to mend
// after a table has changed, in both docs.
TEST(ReferenceItemNumbers, EveryItemNumberOfTheDocsIsItsPlaceInTheTable)
{
    // Copied into a vector because faults takes its mentions as an argument, which lets the test
    // below hand it a list of its own.
    const std::vector<Mention> all(std::begin(mentions), std::end(mentions));
    // Each name serves twice, as the path below SOURCE_DIR and as the key that picks the doc's
    // rows from the mentions; a further doc needs its name here and rows above.
    for (const char* name : {"docs/REFERENCE.md", "README.md"})
        for (const std::string& f : faults(name, testutil::read_file(std::string(SOURCE_DIR) + "/" + name), all))
            ADD_FAILURE() << f;
}

// The check itself on a small doc: a number one off, as an item added to the
// file before it leaves it, is named with its line; a text no longer there
// and a number in no checked text are named too; numbers in their places pass.
TEST(ReferenceItemNumbers, AShiftedNumberIsNamedWithItsLine)
{
    const std::vector<Mention> ms = {{"DOC", "items {K|INPUT03.TXT|exfc} and {K|INPUT03.TXT|pff} must sum"}};
    // Looked up instead of written out, so that this test goes on passing when items are added to
    // INPUT03.TXT.
    const int exfc = kaldu::item_number("INPUT03.TXT", "exfc"), pff = kaldu::item_number("INPUT03.TXT", "pff");
    // The shifted text below writes exfc - 1, which must still be a number an item can have, 1 or
    // more.
    ASSERT_GT(exfc, 1);
    auto text = [](int a, int b) {
        return "A title\n\nThe uses: items " + std::to_string(a) + " and\n  " + std::to_string(b) + " must sum to 1.\n";
    };
    // Compared with an empty list instead of asking for empty(), so that a failure prints the
    // faults themselves.
    EXPECT_EQ(faults("DOC", text(exfc, pff), ms), std::vector<std::string>{});
    // One fault and no more: the second number is right, and the span with the wrong one still
    // counts as checked.
    const std::vector<std::string> shifted = faults("DOC", text(exfc - 1, pff), ms);
    // Stops the test on another size, since the next line reads the first element.
    ASSERT_EQ(shifted.size(), 1u);
    // rfind with position 0 can match only at the start, so this asks whether the message begins
    // with the text; the quotation from the doc that follows it is left open.
    EXPECT_EQ(shifted[0].rfind("DOC line 3 gives item " + std::to_string(exfc - 1) + " for K|INPUT03.TXT|exfc, which is item " +
                                   std::to_string(exfc) + " of its table",
                               0),
              0u)
        << shifted[0];
    const std::vector<std::string> unchecked = faults("DOC", "x\nsee item 12 of it\n", ms);
    ASSERT_EQ(unchecked.size(), 2u);
    EXPECT_NE(unchecked[0].find("no longer holds this text"), std::string::npos);
    EXPECT_EQ(unchecked[1].rfind("DOC line 2 names an item by its number", 0), 0u) << unchecked[1];
}

} // namespace
