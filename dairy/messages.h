// Validation stops: each prints its message on standard output and ends the run.
#pragma once

#include <string>
#include <vector>

#include "../common/items.h"
#include "../common/stop.h"
#include "record.h"

namespace kalmi {

// Checks of the options of PARAD.TXT against each other.
// A pure-bred herd cannot follow the gene flow of beef sires (gene_flow 3).
[[noreturn]] void stop_pure_bred_with_beef_sires();
// Cross-breeding needs the values of the cross-bred group (ewopt 1 or 2).
[[noreturn]] void stop_cross_breeding_without_cross_values();
// The values of the cross-bred group alone (ewopt 1) follow the beef sires (gene_flow 3).
[[noreturn]] void stop_cross_values_without_beef_sires();
// The values of both groups (ewopt 2) do not follow the beef sires.
[[noreturn]] void stop_both_values_with_beef_sires();
// A pure-bred herd has the values of the pure-bred group only (ewopt 0).
[[noreturn]] void stop_pure_bred_with_cross_values();
// One standard deviation per trait (gstd 3) does not go with heifers for beef production system 3.
[[noreturn]] void stop_gstd_per_trait_with_beef_heifers();

// Whether the transfer file (T.TXT or FROM1_3.TXT) is not there at all; then its
// stop (the file cannot be opened) gets a line after its message that says which
// run writes it.
bool transfer_missing(const char* file);
std::string missing_transfer_line(const char* file);
void explain_missing_t_txt(common::Stop& stop);

// Progeny file: residual feed intake in fattening without fattening; male calves of
// group g sold and kept for breeding above 1; castrates of group g fattened with a
// share of 0.
[[noreturn]] void stop_fattening_rfi_without_fattening();
[[noreturn]] void stop_male_calf_shares_above_one(int g);
[[noreturn]] void stop_castrates_with_share_zero(int g);
// Young-stock file: category k (element CC*g+k) priced per kg and per head.
[[noreturn]] void stop_priced_per_kg_and_head(int k);

// The daily table of a health file (INPUT30.TXT, INPUT38.TXT) does not number its days 1 to 400:
// row (from 1), at line of the file, begins with day.
[[noreturn]] void stop_daily_table_days(int nfile, int row, int day, long line);

// Herd structure: row s of the transition matrix does not sum to 1; no cow of
// cycle c (from 0, as the per-cycle arrays count; the message prints c + 1)
// conceives; no cow stays pregnant to her next calving.
[[noreturn]] void stop_transition_row_sum(int s, double sum);
[[noreturn]] void stop_no_conception(int c);
[[noreturn]] void stop_no_pregnancy();
// Progeny structure: too few pure-bred heifers for replacement (texts for cb 0 and 1);
// no calving gives calves of breed group g.
[[noreturn]] void stop_too_few_replacement_heifers(int cb);
[[noreturn]] void stop_no_calvings(int g);
// Growth: cow weight after the second calving above the mature weight; wrong number v
// of dam age classes, the one value v that fits (which may lie outside what the model holds).
[[noreturn]] void stop_cows_above_mature_weight();
[[noreturn]] void stop_dam_age_classes(const Record& r, double v);

// Growth: a group of group g that the model keeps from weaning to an age (who: the
// animals and what they reach there) at or below the weaning age. from: how the age
// follows, as "from the X (value; FILE, item N) and ..."; fix: what to correct.
[[noreturn]] void stop_age_before_weaning(const Record& r, int g, const std::string& who, const char* what, float age,
                                          const std::string& from, const std::string& fix);

// Heifers with no days from weaning to their first calving (INPUT15.TXT ageh1cal), or
// cross-bred pregnant heifers sold at or before weaning: their gain cannot be formed.
[[noreturn]] void stop_no_rearing_days_to_calving(float age, float agew);
[[noreturn]] void stop_no_rearing_days_to_sale(float age, float agew);
// Feeding: a feed-loss share of INPUT11.TXT (item name) of 100 % or more leaves no feed eaten.
[[noreturn]] void stop_feed_loss(const char* name, float loss);
// Lactation curve: an exponent b1, b2 or b3 of INPUT22.TXT (item name) not above 0.
[[noreturn]] void stop_curve_exponent(const char* name, float b);

// Calving-difficulty classes 2 to DD of INPUT07.TXT of breed group g, the female
// (or male) calves and cycle c (from 0) that add up to more than 1: each value with
// its item (parts) and their sum.
[[noreturn]] void stop_difficulty_classes_above_one(int g, bool female, int c, int DD,
                                                    const std::vector<common::SumPart>& parts, float sum);

// A gene-flow path of INPUT27.TXT whose shares do not sum to 0.5: path 1 sires
// to sires, 2 sires to dams, 3 dams to sires, 4 beef sires to cross-bred progeny;
// item names it, values are the shares read and sum their sum as the check formed it.
[[noreturn]] void stop_gene_flow_path_sum(int path, const std::string& item, const std::vector<double>& values,
                                          float sum);

// An input value the model cannot work with (a divisor of 0, a standard
// deviation that is not above 0, thresholds out of order): one line naming
// the file, the item and what is wrong.
using common::bad_input;

// Mastitis and claw disorders: a lactation of cycle c (from 0; the message prints
// c + 1) of L days in milk, conception on day s, runs beyond the 400 days of the
// daily table of INPUT30.TXT or INPUT38.TXT (nfile 30 or 38).
[[noreturn]] void stop_lactation_beyond_table(int nfile, int c, float L, float s);
// The profit of the base run is not a finite number.
[[noreturn]] void stop_profit_not_finite();
// The gene flow into beef production system 3 needs the values of FROM1_3.TXT, which
// the input stage reads once; a gene flow run without them stops.
[[noreturn]] void stop_from1_3_not_read();

} // namespace kalmi
