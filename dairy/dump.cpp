// The variable dumps CHECKDhelp and CHECKD: one line per scalar and per array
// element of the record that passes its row's test, from one table of rows
// in a fixed order.
#include "dump.h"

#include <cstdio>
#include <vector>

#include "../common/dump_table.h"
#include "categories.h"
#include "traits.h"

namespace kalmi {

namespace {

// Index ranges of the rows, from the run's sizes; none runs beyond its array:
// those both programs name, then its own.
using namespace common::dump_codes;
// Codes that a row of the table names for its index ranges; indices() turns a code into the list
// of elements for the run at hand. The codes the rows use but this list lacks, such as R_LL, R_CC,
// R_TRAIT and R_GF, come from common::dump_codes. A new code needs a case in indices(), and one in
// words() too if its array is laid out by category.
enum Range {
    // Numbering starts at dump_own_ranges because shared and own codes meet as plain ints in the
    // one switch of indices(), where two equal values could not both have a case.
    R_G = dump_own_ranges, // breed groups 0..cb
    // Runs over both breed groups at once: category k of group g stands at CC*g + k, so with CC at
    // 70, for example, element 78 is category 8 of group 1.
    R_K,      // categories 1..i4-1
    // Leaves out categories 1 and 2, the calves dead at calving and within 48 hours. The rows that
    // use it are ddry, rfi, tdry, tdrye and tdrypdi.
    R_K3,     // categories 3..i4-1
    // A list with gaps rather than a run, used by rfi2; in_groups() adds the cross-bred elements
    // when cb is 1.
    R_RFI2,   // categories 3, 8, 9, 10 of each group
    // The two groups differ here: group 1 has no element for category 10, the male calves kept for
    // breeding.
    R_SECOND, // second calf-feeding period: 8, 9, 10, then CC+8, CC+9
    // The choice between the two decides whether the elements below 25 can reach the file at all;
    // the test of the row then works on what the range lets through.
    R_CC0, R_COWS,     // cow-state arrays from 0 or from the first cow state, 25, to CC
    // One index fewer than R_LL, for quantities such as ncp, pcross and intconc. A run with LL at
    // 1 gives an empty list, so these rows have no elements then.
    R_LL1,             // cycles 0..LL-2
    // Used by the row to3 alone; the trait numbers are not consecutive, so indices() lists them by
    // name.
    R_TO3,             // traits 43, 44, 45, 47
    // The two counts, inmax and inmaxh, are separate, so the cow and the heifer arrays can end at
    // different elements although both are held by the same extent INS.
    R_N, R_NH,         // inseminations of cows, of heifers
    // Thresholds separate classes, so there is one fewer of them: with nSCC at 5 the thresholds
    // are 0 to 3 and the classes 0 to 4.
    R_ETH, R_ECL,      // SCC thresholds, SCC classes
    // The number of thresholds is set per component by nfat, nprot, na30 and nRCT, so the four
    // ranges can differ in length within one run.
    R_THFAT, R_THPROT, R_THA30, R_THRCT, // payment thresholds of a milk component
    // One element longer than the matching threshold range, because n thresholds leave n + 1
    // classes. The prices prmilkf, prmilkp, prmilka30 and prmilkRCT and the columns of rf, rp,
    // ra30 and rRCT use them.
    R_CLFAT, R_CLPROT, R_CLA30, R_CLRCT, // payment classes of a milk component
    // Both are fixed by the array layout, not by a size of the run, so dcdi, dmi and zzdmi are
    // walked over the whole of their days in every run.
    R_ROW, R_DAY,      // rows 0..2 of a table; days 0..399 of a daily table
    // These end at 89 whatever acm is, unlike R_GF, which follows acm. The first serves hd and hm,
    // where element 0 counts; the second serves m_gf, m_gf0, m_sum and the columns of ewwd and
    // ewwm.
    R_M0, R_M1,        // gene-flow classes 0..89, 1..89
    // R_PTOT covers the young-stock categories without a group offset, which is why words() treats
    // it apart from the other category ranges; R_M305 covers the first three elements of milk305.
    R_PTOT, R_M305,
    // They let a row fix one index of a matrix or cube. So pf and pm each take two rows, one for
    // column 1 over the groups and then one for column 2, and Pc is written for third index 0.
    R_ONE, R_TWO, R_ZERO, // a fixed index
};

// Which elements of a row are written: the tests both programs name, then its own.
enum Test {
    // Starts behind the shared tests, so that passes() can tell its own codes from those it hands
    // on to common::dump_shared_passes. This test looks at ew and not at the value of the row
    // itself: an ewdiff of 0 is still written where its ew is present.
    T_EW_LINE = dump_own_tests, // where the ew of the same trait and column is written
    // Decided by to and tt of the trait, not by the value, so a gstd_m of 0 is written for a trait
    // that qualifies.
    T_GOAL_M,    // whatever gstd is: traits in the goal with a maternal component
};

// Conditions of a row.
enum When {
    // Met whatever the record holds; holds() answers for it without looking at claw_inc.
    W_ALWAYS,
    // Put on the rows whose values belong to the claw block, such as pacd, ircdy and dcdi. As
    // claw_disorders runs only when claw_inc is 1, the lines would otherwise show values that this
    // run had not worked out.
    W_CLAW, // claw disorders are modelled: claw_inc 1
};

// Declared ahead because the ew0 row in paragraphs() names it as its own writer, while the
// definition stands below, after indices(), which it calls.
void write_ew_pair(FILE* f, const Record& r, const char* fmt);

using Paragraph = common::DumpParagraph<Record>;

// The rows in the order of the file, in three paragraphs: a blank line follows
// feedcost and gene_flow. Reals whose conversion the model leaves open keep the
// decimals of the same quantity in the beef program's dump, in a width of 10
// ("%f" for its six decimals); others take four decimals, and the money per cow
// and year two. Each row has its kind: what its values are, so whether one
// may be below 0 in a sound herd.
const std::vector<Paragraph>& paragraphs()
{
    // Built on the first call and kept for the rest of the program. The order of the rows is the
    // order of the lines, so moving a row moves its lines in the file. The ew row has to stay
    // directly behind ew0, whose writer puts out both. A name may have more than one row: gstd_d
    // has two under different tests, pf and pm one per column. A row for a value of the claw block
    // takes W_CLAW as its last argument.
    static const std::vector<Paragraph> table = {
    {{
        DUMP_REAL(a1, "%10.4f") | K_AMOUNT,
        DUMP_REAL(a2, "%10.4f") | K_AMOUNT,
        DUMP_REAL(a30, "%10.4f") | K_AMOUNT,
        DUMP_REALS(ab, R_LL, T_ALL, "%10.4f") | K_RATE,
        DUMP_LIMIT(ACDC) | K_AMOUNT,
        DUMP_INT(acdc) | K_AMOUNT,
        DUMP_LIMIT(ACDD) | K_AMOUNT,
        DUMP_INT(acdd) | K_AMOUNT,
        DUMP_LIMIT(ACM) | K_AMOUNT,
        DUMP_INT(acm) | K_AMOUNT,
        DUMP_LIMIT(ACSB) | K_AMOUNT,
        DUMP_INT(acsb) | K_AMOUNT,
        DUMP_LIMIT(ACSD) | K_AMOUNT,
        DUMP_INT(acsd) | K_AMOUNT,
        DUMP_REALS(adg, R_K, T_ABOVE, "%10.3f") | K_DIFFERENCE,
        DUMP_REAL(adg1cow, "%10.4f") | K_DIFFERENCE,
        DUMP_REAL(adg10, "%10.4f") | K_DIFFERENCE,
        DUMP_REAL(adg2cow, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(adgcf, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(adgcm, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(adghm, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(adghmc, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(adgwsc, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(adgwsf, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(adgwsm, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(age, R_K, T_ABOVE, "%10.4f") | K_AGE,
        DUMP_REALS(agec1, R_G, T_ALL, "%10.4f") | K_AGE,
        DUMP_REALS(agecwsc, R_G, T_ALL, "%10.4f") | K_AGE,
        DUMP_REALS(agecwsf, R_G, T_ALL, "%10.4f") | K_AGE,
        DUMP_REALS(agecwsm, R_G, T_ALL, "%10.4f") | K_AGE,
        DUMP_REALS(agedcw, R_G, T_ALL, "%10.4f") | K_AGE,
        DUMP_REALS(agedmh, R_G, T_ALL, "%10.4f") | K_AGE,
        DUMP_REALS(agedwsc, R_G, T_ALL, "%10.4f") | K_AGE,
        DUMP_REALS(agedwsf, R_G, T_ALL, "%10.4f") | K_AGE,
        DUMP_REALS(agedwsm, R_G, T_ALL, "%10.4f") | K_AGE,
        DUMP_REALS(ageh1cal, R_G, T_ALL, "%10.4f") | K_AGE,
        DUMP_REALS(agehcmat1, R_G, T_ALL, "%10.4f") | K_AGE,
        DUMP_REALS(agehmat1, R_G, T_ALL, "%10.4f") | K_AGE,
        DUMP_REALS(agesc, R_G, T_ALL, "%10.4f") | K_AGE,
        DUMP_REALS(agesf, R_G, T_ALL, "%10.4f") | K_AGE,
        DUMP_REALS(agesm, R_G, T_ALL, "%10.4f") | K_AGE,
        DUMP_REALS(agew, R_G, T_ALL, "%f") | K_AGE,
        DUMP_REAL(avecalc, "%10.4f") | K_ANIMALS,
        DUMP_REAL(avelifecl, "%10.4f") | K_AMOUNT,
        DUMP_REAL(avelifecy, "%10.4f") | K_AMOUNT,
        DUMP_REAL(avh, "%10.4f") | K_ECHO,
        DUMP_REAL(avl, "%10.4f") | K_ECHO,
        DUMP_REAL(b1, "%10.4f") | K_ECHO,
        DUMP_REAL(b2, "%10.4f") | K_ECHO,
        DUMP_REAL(b3, "%10.4f") | K_ECHO,
        DUMP_REALS(bw, R_K, T_ABOVE, "%10.4f") | K_WEIGHT,
        DUMP_REALS(bwf, R_G, T_ALL, "%10.4f") | K_WEIGHT,
        DUMP_REALS(bwm, R_G, T_ALL, "%10.4f") | K_WEIGHT,
        DUMP_LIMIT(C) | K_AMOUNT,
        DUMP_LIMIT(C1) | K_AMOUNT,
        DUMP_REAL(c1, "%10.4f") | K_ECHO,
        DUMP_REAL(c2, "%10.4f") | K_ECHO,
        DUMP_REAL(c3, "%10.4f") | K_ECHO,
        DUMP_MATRIX_BY_COLUMN(cal, R_G, R_LL, T_ALL, "%f") | K_RATE,
        DUMP_REALS(calfloss, R_G, T_ALL, "%10.4f") | K_ANIMALS,
        DUMP_INTS(cast, R_G, "%d") | K_ECHO,
        DUMP_INT(cb) | K_ECHO,
        DUMP_INT(CC) | K_AMOUNT,
        DUMP_REALS(cculcm, R_LL, T_ALL, "%10.4f") | K_RATE,
        DUMP_REALS(cculmc, R_LL, T_ALL, "%10.4f") | K_RATE,
        DUMP_REALS(ci, R_LL, T_ALL, "%10.4f") | K_DAYS,
        DUMP_REAL(ciav, "%10.4f") | K_DAYS,
        DUMP_INT(claw_inc) | K_ECHO,
        DUMP_REALS(clcm, R_LL, T_ALL, "%10.4f") | K_RATE,
        DUMP_REALS(clmc, R_LL, T_ALL, "%10.4f") | K_RATE,
        DUMP_REALS(cmat, R_LL, T_ALL, "%10.4f") | K_RATE,
        DUMP_REAL(cmd, "%10.4f") | K_RATE,
        DUMP_REALS(conh, R_NH, T_ALL, "%10.4f") | K_RATE,
        DUMP_REALS(cost, R_K, T_ABOVE, "%10.2f") | K_MONEY,
        DUMP_REAL(costacd, "%10.4f", W_CLAW) | K_MONEY,
        DUMP_REAL(costc, "%10.2f") | K_MONEY,
        DUMP_REALS(costd, R_K, T_ABOVE, "%10.4f") | K_MONEY,
        DUMP_REALS(costdcf, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REALS(costdf, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REAL(costdrug, "%10.4f") | K_MONEY,
        DUMP_REAL(costdys, "%10.4f") | K_MONEY,
        DUMP_REALS(costf, R_K, T_ABOVE, "%10.4f") | K_MONEY,
        DUMP_REAL(costfc, "%10.2f") | K_MONEY,
        DUMP_REALS(costfix, R_K, T_ABOVE, "%10.4f") | K_MONEY,
        DUMP_REAL(costfixc, "%10.2f") | K_MONEY,
        DUMP_REALS(costfixwf, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REALS(costfixwm, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REALS(costfwf, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REALS(costfwm, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REALS(costh, R_K, T_PRESENT, "%10.4f") | K_MONEY,
        DUMP_REAL(costhcd, "%10.4f") | K_MONEY,
        DUMP_REAL(costhc, "%10.2f") | K_MONEY,
        DUMP_REALS(costhwf, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REALS(costhwm, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REALS(costi, R_CC0, T_ABOVE, "%10.4f") | K_MONEY,
        DUMP_REAL(costlab, "%10.4f") | K_MONEY,
        DUMP_REAL(costlabm, "%10.4f") | K_MONEY,
        DUMP_REAL(costmach, "%10.4f") | K_MONEY,
        DUMP_REALS(costmilkv, R_CC0, T_ABOVE, "%10.4f") | K_MONEY,
        DUMP_REAL(costnacd, "%10.4f", W_CLAW) | K_MONEY,
        DUMP_REALS(costo, R_K, T_ABOVE, "%10.4f") | K_MONEY,
        DUMP_REAL(costoc, "%10.2f") | K_MONEY,
        DUMP_REAL(costom, "%10.4f") | K_MONEY,
        DUMP_REALS(costv, R_K, T_ABOVE, "%10.4f") | K_MONEY,
        DUMP_REALS(costvet, R_K, T_ABOVE, "%10.4f") | K_MONEY,
        DUMP_REAL(costvet10, "%10.4f") | K_MONEY,
        DUMP_REAL(costvetc, "%10.2f") | K_MONEY,
        DUMP_REAL(costvetcd, "%10.4f") | K_MONEY,
        DUMP_REAL(costvetm, "%10.4f") | K_MONEY,
        DUMP_REALS(costvetwf, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REALS(costvetwm, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REALS(costwf, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REALS(costwm, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REALS(costwt, R_K, T_ABOVE, "%10.4f") | K_MONEY,
        DUMP_REALS(costwwf, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REALS(costwwm, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REAL(cowyear, "%10.4f") | K_ANIMALS,
        DUMP_REALS(cp, R_LL, T_ALL, "%10.4f") | K_RATE,
        DUMP_MATRIX(cpin, R_LL1, R_N, T_ALL, "%f") | K_RATE,
        DUMP_MATRIX(cpindys, R_LL1, R_N, T_ALL, "%f") | K_RATE,
        DUMP_MATRIX(cpinndys, R_LL1, R_N, T_ALL, "%f") | K_RATE,
        DUMP_REAL(crdys, "%10.4f") | K_RATE,
        DUMP_REALS(crinh, R_NH, T_ALL, "%10.4f") | K_RATE,
        DUMP_INT(CT) | K_AMOUNT,
        DUMP_REALS(culh, R_LL, T_ALL, "%10.4f") | K_RATE,
        DUMP_REALS(culvol, R_LL, T_ALL, "%10.4f") | K_RATE,
        DUMP_LIMIT(D) | K_AMOUNT,
        DUMP_REALS(d, R_K, T_ABOVE, "%10.4f") | K_DAYS,
        DUMP_REAL(d1, "%10.4f") | K_ECHO,
        DUMP_REALS(d1w, R_G, T_ALL, "%10.4f") | K_DAYS,
        DUMP_REAL(d2, "%10.4f") | K_ECHO,
        DUMP_REAL(d3, "%10.4f") | K_ECHO,
        DUMP_REALS(dayshc, R_G, T_ALL, "%10.4f") | K_DAYS,
        DUMP_REALS(dayslac, R_LL, T_ALL, "%10.4f") | K_DAYS,
        DUMP_REALS(dc1, R_K, T_ABOVE, "%10.4f") | K_DAYS,
        DUMP_REALS(dc2, R_SECOND, T_ALL, "%10.4f") | K_DAYS,
        DUMP_REALS(dccf, R_G, T_ALL, "%10.4f") | K_RATE,
        DUMP_REALS(dcd, R_LL, T_ALL, "%10.4f") | K_RATE,
        DUMP_MATRIX(dcdi, R_ROW, R_DAY, T_ALL, "%f", W_CLAW) | K_RATE,
        DUMP_REALS(dce, R_LL, T_ALL, "%10.4f") | K_RATE,
        DUMP_REALS(dcw, R_G, T_ALL, "%10.4f") | K_RATE,
        DUMP_INT(DD) | K_AMOUNT,
        DUMP_REAL(dd, "%10.4f") | K_DAYS,
        // Dry matter per day: that of the requirement plus the residual feed
        // intake, of either sign; over a period of no days the intake alone.
        // The feed it gives (f, f2, f10, fw...) holds its sign where there are days.
        DUMP_REALS(ddry, R_K3, T_L1, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(ddry2, R_SECOND, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_REAL(ddry10, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(ddrywf, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(ddrywf2, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(ddrywm, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(ddrywm2, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_MATRIX_BY_COLUMN(dead48f, R_G, R_LL, T_ALL, "%f") | K_RATE,
        DUMP_MATRIX_BY_COLUMN(dead48m, R_G, R_LL, T_ALL, "%f") | K_RATE,
        DUMP_MATRIX_BY_COLUMN(deadfc, R_G, R_LL, T_ALL, "%f") | K_RATE,
        DUMP_MATRIX_BY_COLUMN(deadmc, R_G, R_LL, T_ALL, "%f") | K_RATE,
        DUMP_REAL(deltacow, "%10.5f") | K_DIFFERENCE,
        DUMP_INTS(delta_d, R_TRAIT, "%3d") | K_ECHO,
        DUMP_INTS(delta_m, R_TRAIT, "%3d") | K_ECHO,
        DUMP_REAL(deltamilk, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(dfcf, R_G, T_ALL, "%10.4f") | K_RATE,
        DUMP_REALS(discd, R_COWS, T_ABOVE, "%10.4f") | K_AMOUNT,
        DUMP_REALS(discow, R_COWS, T_ABOVE, "%10.4f") | K_AMOUNT,
        DUMP_REAL(dismcd, "%10.4f") | K_ANIMALS,
        DUMP_REAL(dismilk, "%10.4f") | K_ANIMALS,
        DUMP_LIMIT(DL) | K_AMOUNT,
        DUMP_REALS(dl, R_CC0, T_ABOVE, "%10.4f") | K_DAYS,
        DUMP_REALS(dmcf, R_G, T_ALL, "%10.4f") | K_RATE,
        DUMP_MATRIX(dmi, R_ROW, R_DAY, T_ALL, "%f") | K_RATE,
        DUMP_REALS(dmilksum, R_CC0, T_ABOVE, "%10.4f") | K_DIFFERENCE,
        DUMP_REAL(dot, "%10.4f") | K_MONEY,
        DUMP_REAL(dotcowh, "%10.2f") | K_MONEY,
        DUMP_REAL(dotcowo, "%10.2f") | K_MONEY,
        DUMP_REAL(dotexpm, "%10.2f") | K_MONEY,
        DUMP_REAL(dotfati, "%10.2f") | K_MONEY,
        DUMP_REAL(dotmilk, "%10.2f") | K_MONEY,
        DUMP_REAL(dottest, "%10.2f") | K_MONEY,
        DUMP_REALS(dp, R_K, T_ABOVE, "%10.4f") | K_DAYS,
        DUMP_REALS(dresb, R_G, T_ALL, "%10.4f") | K_RATE,
        DUMP_REALS(dresc, R_G, T_ALL, "%10.4f") | K_RATE,
        DUMP_REAL(drescw, "%10.4f") | K_RATE,
        DUMP_REALS(dresh, R_G, T_ALL, "%10.4f") | K_RATE,
        DUMP_REALS(dryf, R_K, T_ABOVE, "%10.4f") | K_FEED,
        DUMP_REAL(dryf10, "%10.4f") | K_FEED,
        DUMP_REALS(dryf2, R_K, T_ABOVE, "%10.4f") | K_FEED,
        DUMP_REALS(dryfwf, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(dryfwf2, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(dryfwm, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(dryfwm2, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(dung, R_K, T_ABOVE, "%10.4f") | K_AMOUNT,
        DUMP_REAL(dung10, "%10.4f") | K_AMOUNT,
        DUMP_REALS(dungwf, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(dungwm, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_MATRIX_BY_COLUMN(dys, R_G, R_LL, T_ALL, "%f") | K_RATE,
        DUMP_REALS(dysav, R_G, T_ALL, "%10.4f") | K_RATE,
        DUMP_REAL(dysavave, "%10.4f") | K_ANIMALS,
        DUMP_REALS(dysavh, R_DD, T_ALL, "%10.4f") | K_ANIMALS,
        DUMP_COMMA3(dysavs, R_DD, R_G, R_LL, "%8.4f") | K_RATE,
        DUMP_REALS(dysc, R_LL, T_ALL, "%10.4f") | K_RATE,
        DUMP_INT(dyscl) | K_ECHO,
        DUMP_COMMA2(dysf, R_G, R_LL, "%8.4f") | K_RATE,
        DUMP_COMMA3(dysff, R_DD, R_G, R_LL, "%8.4f") | K_RATE,
        DUMP_REALS(dysfflmc, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_COMMA2(dysm, R_G, R_LL, "%8.4f") | K_RATE,
        DUMP_REALS(dysmat, R_LL, T_ALL, "%10.4f") | K_RATE,
        DUMP_COMMA3(dysmm, R_DD, R_G, R_LL, "%8.4f") | K_RATE,
        DUMP_REALS(dysmmlmc, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(dysscoreav, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(dysscoreavf, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(dysscoreavm, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REAL(ecm, "%10.4f") | K_REQUIREMENT,
        DUMP_REALS(ecrinc, R_N, T_ALL, "%10.4f") | K_RATE,
        DUMP_REALS(edf, R_K, T_ABOVE, "%10.4f") | K_FEED,
        DUMP_REAL(edf10, "%10.4f") | K_FEED,
        DUMP_REALS(edf2, R_K, T_ABOVE, "%10.4f") | K_FEED,
        DUMP_REALS(edfwf, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(edfwf2, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(edfwm, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(edfwm2, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_OWN(ew0, write_ew_pair, "%10.4f") | K_MONEY,
        DUMP_WITH_ROW_BEFORE(ew) | K_MONEY,
        DUMP_MATRIX(ewc, R_TRAIT, R_G, T_PRESENT, "%10.4f") | K_MONEY,
        DUMP_REALS(ew_d, R_TRAIT, T_PRESENT, "%10.4f") | K_MONEY,
        DUMP_MATRIX(ewdiff, R_TRAIT, R_G, T_EW_LINE, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(ew_m, R_TRAIT, T_PRESENT, "%10.4f") | K_MONEY,
        DUMP_INT(ewopt) | K_ECHO,
        DUMP_REALS(ewr_da, R_TRAIT, T_PRESENT, "%10.4f") | K_MONEY,
        DUMP_REALS(ewr_dd, R_TRAIT, T_PRESENT, "%10.4f") | K_MONEY,
        DUMP_REALS(ewr_ma, R_TRAIT, T_PRESENT, "%10.4f") | K_MONEY,
        DUMP_REALS(ewr_mm, R_TRAIT, T_PRESENT, "%10.4f") | K_MONEY,
        DUMP_REALS(ewst_d, R_TRAIT, T_PRESENT, "%10.4f") | K_MONEY,
        DUMP_REALS(ewst_m, R_TRAIT, T_PRESENT, "%10.4f") | K_MONEY,
        DUMP_REAL(ewsum, "%f") | K_MONEY,
        DUMP_REAL(ewsum_d, "%f") | K_MONEY,
        DUMP_REAL(ewsum_m, "%f") | K_MONEY,
        DUMP_MATRIX(ewwd, R_TRAIT, R_M1, T_PRESENT, "%10.4f") | K_MONEY,
        DUMP_MATRIX(ewwm, R_TRAIT, R_M1, T_PRESENT, "%10.4f") | K_MONEY,
        DUMP_REAL(exfc, "%10.4f") | K_RATE,
        DUMP_REALS(f, R_K, T_ABOVE, "%10.4f") | K_FEED,
        DUMP_REAL(f10, "%10.4f") | K_FEED,
        DUMP_REALS(f2, R_K, T_ABOVE, "%10.4f") | K_FEED,
        DUMP_REALS(facSCC, R_ECL, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REAL(fat, "%10.4f") | K_AMOUNT,
        DUMP_REAL(fat305ave, "%10.4f") | K_ANIMALS,
        DUMP_REAL(fatkg, "%10.4f") | K_ANIMALS,
        DUMP_REALS(fe, R_K, T_ABOVE, "%10.4f") | K_FEED,
        DUMP_REAL(fe10, "%10.4f") | K_FEED,
        DUMP_REALS(fe2, R_K, T_ABOVE, "%10.4f") | K_FEED,
        DUMP_INT(feedcost) | K_ECHO,
    }},
    {{
        DUMP_REALS(fewf, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(fewf2, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(fewm, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(fewm2, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(fix, R_K, T_ABOVE, "%10.4f") | K_MONEY,
        DUMP_REAL(fix10, "%10.4f") | K_MONEY,
        DUMP_REALS(fixwf, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REALS(fixwm, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_INTS(flag, R_FLAG, "%d") | K_ECHO,
        DUMP_REALS(fpdi, R_K, T_ABOVE, "%10.4f") | K_FEED,
        DUMP_REAL(fpdi10, "%10.4f") | K_FEED,
        DUMP_REALS(fpdi2, R_K, T_ABOVE, "%10.4f") | K_FEED,
        DUMP_REALS(fpdiwf, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(fpdiwf2, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(fpdiwm, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(fpdiwm2, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(fwf, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(fwf2, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(fwm, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(fwm2, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_INT(gene_flow) | K_ECHO,
    }},
    {{
        DUMP_INT(gstd) | K_ECHO,
        DUMP_REALS(gstd_d, R_TRAIT, T_GSTD2_D, "%10.4f") | K_AMOUNT,
        DUMP_REALS(gstd_d, R_TRAIT, T_GSTD3_D, "%10.4f") | K_AMOUNT,
        DUMP_REALS(gstd_m, R_TRAIT, T_GOAL_M, "%10.4f") | K_AMOUNT,
        DUMP_REALS(hd, R_M0, T_ABOVE, "%f") | K_ANIMALS,
        DUMP_REAL(herdbook, "%10.4f") | K_RATE,
        DUMP_REALS(hm, R_M0, T_ABOVE, "%f") | K_AMOUNT,
        DUMP_REAL(hmpf, "%10.4f") | K_RATE,
        DUMP_INT(i4) | K_AMOUNT,
        DUMP_INT(ind_a30) | K_ECHO,
        DUMP_INT(ind_RCT) | K_ECHO,
        DUMP_REAL(inint, "%10.4f") | K_DAYS,
        DUMP_INT(inmax) | K_AMOUNT,
        DUMP_INT(inmaxh) | K_AMOUNT,
        DUMP_LIMIT(INS) | K_AMOUNT,
        DUMP_REAL(intcm, "%10.4f") | K_DAYS,
        DUMP_REALS(intconc, R_LL1, T_ALL, "%10.4f") | K_DAYS,
        DUMP_REAL(intconh, "%10.4f") | K_DAYS,
        DUMP_REALS(ircdy, R_LL, T_ALL, "%10.4f", W_CLAW) | K_AMOUNT,
        DUMP_REALS(ircmy, R_LL, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_LIMIT(J) | K_AMOUNT,
        DUMP_INT(ja) | K_ECHO,
        DUMP_INT(jb) | K_ECHO,
        DUMP_REAL(kbd, "%10.4f") | K_AMOUNT,
        DUMP_REAL(kbl, "%10.4f") | K_AMOUNT,
        DUMP_REALS(kbwmf, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(kce, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(kconc, R_N, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(kconh, R_NH, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(kcp, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REAL(kdresb, "%10.4f") | K_AMOUNT,
        DUMP_REALS(kdresbh, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REAL(kdresc, "%10.4f") | K_AMOUNT,
        DUMP_REALS(kdresch, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REAL(kdrescwh, "%10.4f") | K_AMOUNT,
        DUMP_REAL(kdresh, "%10.4f") | K_AMOUNT,
        DUMP_REAL(kff, "%10.4f") | K_AMOUNT,
        DUMP_REAL(kfw, "%10.4f") | K_AMOUNT,
        DUMP_REAL(kg10, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(kgaincf, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(kgainmf, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(kgcmf, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(kghccf, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(kghcf, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_REAL(kmatc, "%10.4f") | K_AMOUNT,
        DUMP_REALS(kp21, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(kpm1, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(kpm2, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(kpr, R_K, T_ABOVE, "%10.4f") | K_AMOUNT,
        DUMP_REALS(kslb, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(kslc, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(kslh, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REAL(kt, "%10.4f") | K_AMOUNT,
        DUMP_REAL(ktb, "%10.4f") | K_AMOUNT,
        DUMP_REAL(ktf, "%10.4f") | K_AMOUNT,
        DUMP_REAL(ktp, "%10.4f") | K_AMOUNT,
        DUMP_LIMIT(L) | K_AMOUNT,
        DUMP_REALS(l1, R_K, T_ABOVE, "%10.5f") | K_ANIMALS,
        DUMP_REALS(l2, R_TT, T_ALL, "%f") | K_ANIMALS,
        DUMP_INT(L3) | K_AMOUNT,
        DUMP_REALS(l3, R_LL, T_ALL, "%f") | K_ANIMALS,
        DUMP_REALS(labdys, R_DD, T_ALL, "%f") | K_AMOUNT,
        DUMP_REAL(labherd, "%10.4f") | K_AMOUNT,
        DUMP_REAL(labherdcd, "%10.4f", W_CLAW) | K_AMOUNT,
        DUMP_REAL(labvet, "%10.4f") | K_AMOUNT,
        DUMP_REAL(labvetcd, "%10.4f", W_CLAW) | K_AMOUNT,
        DUMP_REAL(lgpre, "%f") | K_DAYS,
        DUMP_REALS(life, R_COWS, T_ALL, "%10.4f") | K_DAYS,
        DUMP_REAL(l_inv, "%10.4f") | K_AMOUNT,
        DUMP_INT(LL) | K_AMOUNT,
        DUMP_REAL(losc, "%f") | K_ANIMALS,
        DUMP_REALS(losfw, R_G, T_ALL, "%f") | K_ANIMALS,
        DUMP_REAL(losff, "%f") | K_RATE,
        DUMP_REALS(loshin, R_G, T_ALL, "%10.4f") | K_RATE,
        DUMP_REALS(losmw, R_G, T_ALL, "%f") | K_ANIMALS,
        DUMP_REAL(lossmcd, "%10.4f") | K_MONEY,
        DUMP_REAL(lossmilk, "%10.4f") | K_MONEY,
        DUMP_REAL(losstcd, "%10.4f") | K_MONEY,
        DUMP_REAL(losstotal, "%10.4f") | K_MONEY,
        DUMP_REAL(loswf, "%f") | K_RATE,
        DUMP_INT(mast_inc) | K_ECHO,
        DUMP_INT(matcross) | K_ECHO,
        DUMP_INT(matpur) | K_ECHO,
        DUMP_REAL(mcwb, "%f") | K_WEIGHT,
        DUMP_REAL(mcwd, "%f") | K_WEIGHT,
        DUMP_REALS(m_gf, R_M1, T_ABOVE, "%10.5f") | K_AMOUNT,
        DUMP_REALS(m_gf0, R_M1, T_ABOVE, "%10.5f") | K_AMOUNT,
        DUMP_REAL(milk, "%10.0f") | K_AMOUNT,
        DUMP_REAL(milk21, "%10.4f") | K_AMOUNT,
        DUMP_REAL(milk31, "%10.4f") | K_AMOUNT,
        DUMP_REALS(milk305, R_M305, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REAL(milk305ave, "%10.4f") | K_ANIMALS,
        DUMP_INT(milkprice) | K_ECHO,
        DUMP_INT(milkquota) | K_ECHO,
        DUMP_REALS(milksum, R_CC0, T_ABOVE, "%10.4f") | K_AMOUNT,
        DUMP_REAL(milktot, "%10.4f") | K_ANIMALS,
        DUMP_REAL(milktoth, "%10.4f") | K_ANIMALS,
        DUMP_REAL(milktotl, "%10.4f") | K_ANIMALS,
        DUMP_REAL(milktotm, "%10.4f") | K_ANIMALS,
        DUMP_REAL(mSCS, "%10.4f") | K_ECHO,
        DUMP_REALS(m_sum, R_M1, T_ABOVE, "%10.5f") | K_AMOUNT,
        DUMP_REALS(mtest, R_G, T_ALL, "%f") | K_RATE,
        DUMP_REALS(mxmc, R_G, T_ALL, "%10.4f") | K_RATE,
        DUMP_INT(n) | K_AMOUNT,
        DUMP_INT(na30) | K_ECHO,
        DUMP_REALS(Ncal, R_G, T_ALL, "%10.4f") | K_ANIMALS,
        DUMP_REAL(Ncalt, "%10.4f") | K_ANIMALS,
        DUMP_REALS(nccf, R_G, T_ALL, "%f") | K_RATE,
        DUMP_LIMIT(NCP) | K_AMOUNT,
        DUMP_REALS(ncp, R_LL1, T_ALL, "%10.4f") | K_RATE,
        DUMP_REALS(nd, R_LL, T_ALL, "%10.4f") | K_RATE,
        DUMP_REALS(ndaycc, R_LL, T_ALL, "%f") | K_DAYS,
        DUMP_REALS(ndaycd, R_LL, T_ALL, "%f") | K_DAYS,
        DUMP_REAL(ndaydys, "%f") | K_DAYS,
        DUMP_REALS(NDEc, R_K, T_ABOVE, "%10.5f") | K_ANIMALS,
        DUMP_REAL(NDEdys, "%10.5f") | K_ANIMALS,
        DUMP_REALS(NDEr, R_K, T_ABOVE, "%10.5f") | K_ANIMALS,
        DUMP_REALS(ne, R_K, T_ABOVE, "%10.4f") | K_REQUIREMENT,
        DUMP_REAL(ne10, "%10.4f") | K_REQUIREMENT,
        DUMP_REALS(ne2, R_K, T_ABOVE, "%10.4f") | K_REQUIREMENT,
        DUMP_REALS(neg, R_CC, T_ABOVE, "%10.4f") | K_REQUIREMENT,
        DUMP_REALS(nel, R_CC, T_ABOVE, "%10.4f") | K_REQUIREMENT,
        DUMP_REALS(nem, R_CC, T_ABOVE, "%10.4f") | K_REQUIREMENT,
        DUMP_REALS(nepc, R_K, T_ABOVE, "%10.4f") | K_REQUIREMENT,
        DUMP_REALS(newf, R_G, T_ALL, "%10.4f") | K_REQUIREMENT,
        DUMP_REALS(newf2, R_G, T_ALL, "%10.4f") | K_REQUIREMENT,
        DUMP_REALS(newm, R_G, T_ALL, "%10.4f") | K_REQUIREMENT,
        DUMP_REALS(newm2, R_G, T_ALL, "%10.4f") | K_REQUIREMENT,
        DUMP_INT(nfat) | K_ECHO,
        DUMP_REAL(Nfav, "%f") | K_ANIMALS,
        DUMP_REALS(Nfc48a, R_G, T_ALL, "%f") | K_ANIMALS,
        DUMP_REALS(Nfcba, R_G, T_ALL, "%f") | K_ANIMALS,
        DUMP_REALS(nfcf, R_G, T_ALL, "%f") | K_RATE,
        DUMP_REALS(Nfcw, R_G, T_ALL, "%f") | K_ANIMALS,
        DUMP_REALS(Nffa, R_G, T_ALL, "%f") | K_ANIMALS,
        DUMP_REAL(Nfmat, "%f") | K_ANIMALS,
        DUMP_REAL(Nfrer, "%10.4f") | K_ANIMALS,
        DUMP_REALS(nin, R_CC0, T_ABOVE, "%10.4f") | K_AMOUNT,
        DUMP_REALS(ninr, R_LL1, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(nl, R_LL, T_ABOVE, "%10.4f") | K_RATE,
        DUMP_REALS(Nmc48a, R_G, T_ALL, "%f") | K_ANIMALS,
        DUMP_REALS(Nmcba, R_G, T_ALL, "%f") | K_ANIMALS,
        DUMP_REALS(Nmcf, R_G, T_ALL, "%f") | K_ANIMALS,
        DUMP_REALS(nmcf, R_G, T_ALL, "%f") | K_RATE,
        DUMP_REALS(Nmcfb, R_G, T_ALL, "%f") | K_ANIMALS,
        DUMP_REALS(Nmcfc, R_G, T_ALL, "%f") | K_ANIMALS,
        DUMP_INT(nprot) | K_ECHO,
        DUMP_REAL(nr, "%f") | K_AMOUNT,
        DUMP_INT(nRCT) | K_ECHO,
        DUMP_INT(n_sac) | K_ECHO,
        DUMP_LIMIT(NSCC) | K_AMOUNT,
        DUMP_INT(nSCC) | K_AMOUNT,
        DUMP_LIMIT(NT) | K_AMOUNT,
        DUMP_LIMIT(NTHR) | K_AMOUNT,
        DUMP_LIMIT(P1) | K_AMOUNT,
        DUMP_INT(p1) | K_AMOUNT,
        DUMP_LIMIT(P2) | K_AMOUNT,
        DUMP_INT(p2) | K_AMOUNT,
        DUMP_REALS(pacd, R_LL, T_ALL, "%10.4f", W_CLAW) | K_RATE,
        DUMP_INTS(paf, R_G, "%d") | K_ECHO,
        DUMP_CUBE(Pb, R_P1, R_P2, R_G, "%10.4f") | K_RATE,
        DUMP_INTS(pbf, R_G, "%d") | K_ECHO,
        DUMP_CUBE(Pc, R_P1, R_P2, R_ZERO, "%10.4f") | K_RATE,
        DUMP_REAL(pc, "%10.4f") | K_ANIMALS,
        DUMP_REALS(pcdys, R_LL, T_ALL, "%10.4f") | K_RATE,
        DUMP_REALS(Pcfcmcb, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(Pcfcmcc, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(Pcfcmcca, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(Pcfcmch, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(Pcflmcb, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(Pcflmcc, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(Pcflmcca, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(Pcflmch, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(pcmf, R_G, T_ALL, "%f") | K_RATE,
        DUMP_MATRIX(pconc, R_LL1, R_N, T_ALL, "%f") | K_RATE,
        DUMP_REALS(pconh, R_NH, T_ALL, "%10.4f") | K_RATE,
        DUMP_REALS(pcross, R_LL1, T_ALL, "%10.4f") | K_RATE,
        DUMP_REAL(pcrossh, "%10.4f") | K_RATE,
        DUMP_CUBE(Pcs, R_P1, R_P2, R_G, "%10.4f") | K_RATE,
        DUMP_REALS(pdi, R_K, T_ABOVE, "%10.4f") | K_REQUIREMENT,
        DUMP_REAL(pdi10, "%10.4f") | K_REQUIREMENT,
        DUMP_REALS(pdi2, R_K, T_ABOVE, "%10.4f") | K_REQUIREMENT,
        DUMP_REALS(pdid, R_K, T_ABOVE, "%10.4f") | K_FEED,
        DUMP_REAL(pdid10, "%10.4f") | K_FEED,
        DUMP_REALS(pdid2, R_K, T_ABOVE, "%10.4f") | K_FEED,
        DUMP_REALS(pdidwf, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(pdidwf2, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(pdidwm, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(pdidwm2, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(pdig, R_CC0, T_ABOVE, "%10.4f") | K_REQUIREMENT,
        DUMP_REALS(pdil, R_CC0, T_ABOVE, "%10.4f") | K_REQUIREMENT,
        DUMP_REALS(pdim, R_CC0, T_ABOVE, "%10.4f") | K_REQUIREMENT,
        DUMP_REAL(pdiml, "%10.4f") | K_REQUIREMENT,
        DUMP_REALS(pdipc, R_K, T_ABOVE, "%10.4f") | K_REQUIREMENT,
        DUMP_REALS(pdiwf, R_G, T_ALL, "%10.4f") | K_REQUIREMENT,
        DUMP_REALS(pdiwf2, R_G, T_ALL, "%10.4f") | K_REQUIREMENT,
        DUMP_REALS(pdiwm, R_G, T_ALL, "%10.4f") | K_REQUIREMENT,
        DUMP_REALS(pdiwm2, R_G, T_ALL, "%10.4f") | K_REQUIREMENT,
        DUMP_REAL(pdry, "%10.4f") | K_RATE,
        DUMP_MATRIX(pf, R_G, R_ONE, T_ALL, "%f") | K_ANIMALS,
        DUMP_MATRIX(pf, R_G, R_TWO, T_ALL, "%f") | K_ANIMALS,
        DUMP_INTS(pff, R_G, "%d") | K_ECHO,
        DUMP_CUBE(Ph, R_P1, R_P2, R_G, "%10.4f") | K_RATE,
        DUMP_REALS(Phiscc, R_ETH, T_ALL, "%10.4f") | K_RATE,
        DUMP_MATRIX_BY_COLUMN(PM, R_GF, R_GF, T_ABOVE_FINE, "%8.4f") | K_AMOUNT,
        DUMP_MATRIX(pm, R_G, R_ONE, T_ALL, "%f") | K_ANIMALS,
        DUMP_MATRIX(pm, R_G, R_TWO, T_ALL, "%f") | K_ANIMALS,
        DUMP_REALS(pp, R_CC, T_ABOVE_FINE, "%10.4f") | K_ANIMALS,
        DUMP_REALS(pr, R_K, T_ABOVE, "%10.4f") | K_MONEY,
        DUMP_REAL(praib, "%f") | K_MONEY,
        DUMP_REAL(praid, "%f") | K_MONEY,
        DUMP_REAL(prairb, "%f") | K_MONEY,
        DUMP_REAL(praird, "%f") | K_MONEY,
        DUMP_REALS(pranim, R_K, T_PRESENT, "%10.4f") | K_MONEY,
        DUMP_REAL(prb, "%f") | K_MONEY,
        DUMP_MATRIX(Prb, R_P1, R_P2, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REAL(prc, "%f") | K_MONEY,
        DUMP_MATRIX(Prc, R_P1, R_P2, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REAL(prcs, "%f") | K_MONEY,
        DUMP_MATRIX(Prcs, R_P1, R_P2, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REAL(prdg, "%f") | K_MONEY,
        DUMP_REALS(prf, R_K, T_ABOVE, "%10.4f") | K_MONEY,
        DUMP_REAL(prf10, "%10.4f") | K_MONEY,
        DUMP_REALS(prf2, R_K, T_ABOVE, "%10.4f") | K_MONEY,
        DUMP_REALS(prfwf, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REALS(prfwf2, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REALS(prfwm, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REALS(prfwm2, R_G, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REAL(prh, "%f") | K_MONEY,
        DUMP_MATRIX(Prh, R_P1, R_P2, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REAL(prherdcd, "%10.4f", W_CLAW) | K_MONEY,
        DUMP_REAL(pricedry, "%10.4f") | K_MONEY,
        DUMP_REAL(priceherd, "%10.4f") | K_MONEY,
        DUMP_REAL(pricevet, "%10.4f") | K_MONEY,
        DUMP_REAL(prmilk, "%8.3f") | K_MONEY,
        DUMP_REALS(prmilka30, R_CLA30, T_ALL, "%8.3f") | K_MONEY,
        DUMP_REAL(prmilkb, "%8.3f") | K_MONEY,
        DUMP_REALS(prmilkf, R_CLFAT, T_ALL, "%8.3f") | K_MONEY,
        DUMP_REAL(prmilkfp, "%8.3f") | K_MONEY,
        DUMP_REALS(prmilkp, R_CLPROT, T_ALL, "%8.3f") | K_MONEY,
        DUMP_REALS(prmilkRCT, R_CLRCT, T_ALL, "%8.3f") | K_MONEY,
        DUMP_INT(prodsys) | K_ECHO,
        DUMP_INT(prodsys2) | K_ECHO,
        DUMP_REAL(profitab, "%10.2f") | K_MONEY,
        DUMP_REAL(profitabd, "%10.2f") | K_MONEY,
        DUMP_REAL(prot, "%f") | K_AMOUNT,
        DUMP_REAL(prot305ave, "%10.4f") | K_ANIMALS,
        DUMP_REAL(protkg, "%10.4f") | K_ANIMALS,
        DUMP_REALS(prSCC, R_ECL, T_ALL, "%10.4f") | K_MONEY,
        DUMP_REAL(prscc, "%10.4f") | K_MONEY,
        DUMP_REAL(prst, "%f") | K_MONEY,
        DUMP_REAL(prvetcd, "%10.4f", W_CLAW) | K_MONEY,
        DUMP_REAL(prwt, "%f") | K_MONEY,
        DUMP_REALS(pSCC, R_ECL, T_ALL, "%10.4f") | K_RATE,
        DUMP_REAL(psum, "%10.4f") | K_ANIMALS,
        DUMP_REALS(p_tot, R_PTOT, T_ALL, "%10.4f") | K_ANIMALS,
        DUMP_REAL(pydry, "%10.4f") | K_ANIMALS,
        DUMP_REALS(qc, R_K, T_L1, "%10.4f") | K_AMOUNT,
        DUMP_REALS(qr, R_K, T_L1, "%10.4f") | K_AMOUNT,
        DUMP_REAL(RCT, "%10.4f") | K_AMOUNT,
        DUMP_REALS(rev, R_K, T_ABOVE, "%10.4f") | K_MONEY,
        DUMP_REAL(revc, "%10.2f") | K_MONEY,
        DUMP_REAL(revcullc, "%10.2f") | K_MONEY,
        DUMP_REALS(revmilk, R_CC, T_ABOVE, "%10.4f") | K_MONEY,
        DUMP_REAL(revmilkc, "%10.2f") | K_MONEY,
        DUMP_MATRIX_BY_COLUMN(ra30, R_ROW, R_CLA30, T_ALL, "%8.3f") | K_MONEY,
        DUMP_MATRIX_BY_COLUMN(rf, R_ROW, R_CLFAT, T_ALL, "%8.3f") | K_MONEY,
        DUMP_REALS(rfi, R_K3, T_L1, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(rfi2, R_RFI2, T_L1, "%10.4f") | K_DIFFERENCE,
        DUMP_REAL(rfi10, "%10.4f") | K_DIFFERENCE,
        DUMP_INT(rfi_calf) | K_ECHO,
        DUMP_INT(rfi_cow) | K_ECHO,
        DUMP_INT(rfi_fa) | K_ECHO,
        DUMP_REALS(rfifc1, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(rfifc2, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(rfimc1, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_REALS(rfimc2, R_G, T_ALL, "%10.4f") | K_DIFFERENCE,
        DUMP_INT(rfi_h) | K_ECHO,
        DUMP_MATRIX_BY_COLUMN(rp, R_ROW, R_CLPROT, T_ALL, "%8.3f") | K_MONEY,
        DUMP_MATRIX_BY_COLUMN(rRCT, R_ROW, R_CLRCT, T_ALL, "%8.3f") | K_MONEY,
        DUMP_REAL(sdcd, "%10.4f") | K_RATE,
        DUMP_REAL(sdce, "%10.4f") | K_RATE,
        DUMP_REALS(sfrp, R_G, T_ALL, "%f") | K_RATE,
        DUMP_REAL(sigmaa30, "%8.3f") | K_AMOUNT,
        DUMP_REAL(sigmafat, "%8.3f") | K_AMOUNT,
        DUMP_REAL(sigmaprot, "%8.3f") | K_AMOUNT,
        DUMP_REAL(sigmaRCT, "%8.3f") | K_AMOUNT,
        DUMP_REAL(sigmaSCS, "%10.4f") | K_AMOUNT,
        DUMP_REALS(sp, R_CC, T_ABOVE, "%10.4f") | K_DAYS,
        DUMP_REALS(stcd, R_LL, T_ALL, "%10.4f") | K_RATE,
        DUMP_REALS(stce, R_LL, T_ALL, "%10.4f") | K_RATE,
        DUMP_REALS(straw, R_K, T_ABOVE, "%10.4f") | K_AMOUNT,
        DUMP_REAL(straw10, "%10.4f") | K_AMOUNT,
        DUMP_REALS(strawwf, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(strawwm, R_G, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_LIMIT(T) | K_AMOUNT,
        DUMP_REALS(tc, R_K, T_ABOVE, "%10.4f") | K_AMOUNT,
        DUMP_REAL(tconh, "%10.4f") | K_RATE,
        DUMP_REAL(tconh3, "%10.4f") | K_RATE,
        DUMP_REAL(Tcost, "%f") | K_MONEY,
        DUMP_REALS(tdry, R_K3, T_L1, "%10.4f") | K_FEED,
        DUMP_REALS(tdry2, R_SECOND, T_ALL, "%10.4f") | K_FEED,
        DUMP_REAL(tdry10, "%10.4f") | K_FEED,
        DUMP_REALS(tdrye, R_K3, T_L1, "%10.4f") | K_FEED,
        DUMP_REALS(tdrye2, R_SECOND, T_ALL, "%10.4f") | K_FEED,
        DUMP_REAL(tdrye10, "%10.4f") | K_FEED,
        DUMP_REALS(tdryewf, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(tdryewf2, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(tdryewm, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(tdryewm2, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(tdrypdi, R_K3, T_L1, "%10.4f") | K_FEED,
        DUMP_REALS(tdrypdi2, R_SECOND, T_ALL, "%10.4f") | K_FEED,
        DUMP_REAL(tdrypdi10, "%10.4f") | K_FEED,
        DUMP_REALS(tdrypdiwf, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(tdrypdiwf2, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(tdrypdiwm, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(tdrypdiwm2, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(tdrywf, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(tdrywf2, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(tdrywm, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(tdrywm2, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_INT(tech1) | K_ECHO,
        DUMP_INT(tech2) | K_ECHO,
        DUMP_REALS(tha30, R_THA30, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(thfat, R_THFAT, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(thprot, R_THPROT, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(thRCT, R_THRCT, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_INTS(to, R_TRAIT, "%d") | K_ECHO,
        DUMP_INTS(to3, R_TO3, "%d") | K_ECHO,
        DUMP_INTS(tt, R_TRAIT, "%d") | K_ECHO,
        DUMP_REALS(totcal, R_G, T_ALL, "%10.4f") | K_ANIMALS,
        DUMP_REAL(Tprof, "%f") | K_MONEY,
        DUMP_REAL(Tprofh, "%f") | K_MONEY,
        DUMP_REAL(Tprofl, "%f") | K_MONEY,
        DUMP_REAL(Tprofm, "%f") | K_MONEY,
        DUMP_REALS(tr, R_K, T_ABOVE, "%10.4f") | K_AMOUNT,
        DUMP_INT(trait) | K_ECHO,
        DUMP_REAL(Trev, "%f") | K_MONEY,
        DUMP_REALS(tSCC, R_ETH, T_ALL, "%8.0f") | K_AMOUNT,
        DUMP_REALS(tSCS, R_ETH, T_ALL, "%10.4f") | K_ECHO,
        DUMP_INT(TT) | K_AMOUNT,
        DUMP_REAL(tvh, "%f") | K_ECHO,
        DUMP_REAL(tvl, "%f") | K_ECHO,
        DUMP_REAL(tvm, "%f") | K_ECHO,
        DUMP_REAL(u, "%f") | K_RATE,
        DUMP_INT(utifemcr) | K_ECHO,
        DUMP_INT(utifemp) | K_ECHO,
        DUMP_REAL_WIDE(varmilk, "%f") | K_MONEY,
        DUMP_REALS(vetdys, R_DD, T_ALL, "%f") | K_MONEY,
        DUMP_REALS(wat, R_K, T_ABOVE, "%10.4f") | K_FEED,
        DUMP_REAL(wat10, "%10.4f") | K_FEED,
        DUMP_REALS(watwf, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(watwm, R_G, T_ALL, "%10.4f") | K_FEED,
        DUMP_REALS(wbfat, R_G, T_ALL, "%f") | K_WEIGHT,
        DUMP_REAL(wbfatb, "%f") | K_WEIGHT,
        DUMP_REALS(wcacal, R_LL, T_ALL, "%10.4f") | K_WEIGHT,
        DUMP_REALS(wcc, R_LL, T_ALL, "%10.4f") | K_WEIGHT,
        DUMP_REALS(wccal, R_LL, T_ALL, "%10.4f") | K_WEIGHT,
        DUMP_REALS(wccw, R_LL, T_ALL, "%10.4f") | K_WEIGHT,
        DUMP_REALS(wcd, R_LL, T_ALL, "%10.4f") | K_WEIGHT,
        DUMP_REALS(wcdys, R_LL, T_ALL, "%10.4f") | K_WEIGHT,
        DUMP_REALS(wcfat, R_G, T_ALL, "%f") | K_WEIGHT,
        DUMP_REAL(wcfatb, "%f") | K_WEIGHT,
        DUMP_REALS(wcwsc, R_G, T_ALL, "%f") | K_WEIGHT,
        DUMP_REALS(wcwsf, R_G, T_ALL, "%f") | K_WEIGHT,
        DUMP_REALS(wcwsm, R_G, T_ALL, "%f") | K_WEIGHT,
        DUMP_REALS(wdcwf, R_G, T_ALL, "%f") | K_WEIGHT,
        DUMP_REALS(wdwsc, R_G, T_ALL, "%f") | K_WEIGHT,
        DUMP_REALS(wdwsf, R_G, T_ALL, "%f") | K_WEIGHT,
        DUMP_REALS(wdwsm, R_G, T_ALL, "%f") | K_WEIGHT,
        DUMP_REAL(wh1cal, "%f") | K_WEIGHT,
        DUMP_REAL(whcmat, "%f") | K_WEIGHT,
        DUMP_REAL(whdmh, "%f") | K_WEIGHT,
        DUMP_REALS(whfat, R_G, T_ALL, "%f") | K_WEIGHT,
        DUMP_REAL(whfatb, "%f") | K_WEIGHT,
        DUMP_REALS(whmat1, R_G, T_ALL, "%f") | K_WEIGHT,
        DUMP_REAL(wpreg, "%f") | K_WEIGHT,
        DUMP_REALS(ww, R_K, T_ABOVE, "%10.4f") | K_WEIGHT,
        DUMP_REALS(wwf, R_G, T_ALL, "%f") | K_WEIGHT,
        DUMP_REALS(wwm, R_G, T_ALL, "%f") | K_WEIGHT,
        DUMP_REAL(yacdi, "%10.4f") | K_ANIMALS,
        DUMP_REAL(ycdi, "%10.4f") | K_ANIMALS,
        DUMP_REAL(ymi, "%10.4f") | K_ANIMALS,
        DUMP_REAL(ynacdi, "%10.4f") | K_ANIMALS,
        DUMP_MATRIX(zzdmi, R_ROW, R_DAY, T_ALL, "%f") | K_RATE,
        DUMP_REALS(zzircmy, R_LL, T_ALL, "%10.4f") | K_AMOUNT,
        DUMP_REALS(zzlosc, R_ZZ, T_ALL, "%f") | K_ECHO,
        DUMP_REALS(zzmilksum, R_CC, T_ABOVE, "%10.4f") | K_AMOUNT,
    }},
    };
    // The table is a local static, so the reference stays valid after the call and later calls
    // give the same rows without building them again.
    return table;
}

// The run of indices a..b, with b held below the array's extent n.
std::vector<int> span(int a, int b, int n)
{
    // Holding b to n - 1 keeps a size in the record that is larger than the array from leading to
    // a read past its end: span(1, 500, 400) gives 1 to 399. The lower end a is taken as it is, so
    // callers must pass one that is not negative.
    std::vector<int> v;
    if (b > n - 1)
        b = n - 1;
    // Both ends are included. If b lies below a, the loop does not run and the list stays empty,
    // which is how a count of 0 turns into a row without elements: span(0, -1, n) gives nothing.
    for (int i = a; i <= b; ++i)
        v.push_back(i);
    // The indices are in rising order, and the elements of a row are taken from this list.
    return v;
}

// Payment thresholds 0..n-1 and classes 0..n of a milk component with n thresholds.
std::vector<int> thresholds(int n) { return span(0, n - 1, NTHR); }
// With n at 3 the thresholds are 0, 1, 2 and the classes 0, 1, 2, 3. With n at 0 there is no
// threshold but still class 0, so the price of the single class remains in range. Both lists are
// held below NTHR.
std::vector<int> classes(int n) { return span(0, n, NTHR); }

// The categories 3, 8, 9, 10 of every group, or 8, 9, 10 of group 0 and 8, 9 of group 1.
std::vector<int> in_groups(const Record& r, std::vector<int> group0, std::vector<int> group1)
{
    // Group 1 exists when cb is 1; otherwise the list of group 0 goes back unchanged. With CC at
    // 70, the lists {8, 9, 10} and {8, 9} give 8, 9, 10, 78, 79. An element at or beyond C is left
    // out on its own, and the others are kept. The vectors come in by value, so appending to
    // group0 does not touch the caller's list.
    if (r.cb == 1)
        for (int k : group1)
            if (r.CC + k < C)
                group0.push_back(r.CC + k);
    // The cross-bred elements follow those of group 0, so the result is in rising order as long as
    // the categories in group0 do not exceed CC.
    return group0;
}

// Gives the elements of a range in the order they are taken, from the sizes in the record, so the
// same table serves runs with different numbers of cycles, groups or classes. It is one of the
// functions handed to the shared dump code in dump_table(), and write_ew_pair() calls it directly
// for the traits. The range is an int because the codes come from two enumerations, the shared one
// and Range.
std::vector<int> indices(const Record& r, int range)
{
    // In the cases below, the third argument of span() is the extent that bounds the arrays of the
    // range. A range put on a row must therefore fit the array of that row: the same run of
    // numbers under a larger extent would no longer protect a shorter array.
    switch (range) {
    // cb is the number of the last group, not a count, so it is not reduced by 1: cb at 0 gives
    // group 0 alone, cb at 1 gives groups 0 and 1.
    case R_G: return span(0, r.cb, J);
    // i4 is one past the last element in use, the same bound that discounting() has in its loops
    // over k. Element 0 stands for no category and is left out.
    case R_K: return span(1, r.i4 - 1, C);
    // Has the same upper end as R_K, so the elements of group 1 are included, and with them CC + 1
    // and CC + 2: the first two categories are skipped for group 0 alone. The T_L1 test on these
    // rows then decides per element.
    case R_K3: return span(3, r.i4 - 1, C);
    // Braces give the case a scope of its own, which the local list needs: without them the later
    // case labels would jump past its initialisation and the switch would not compile.
    case R_RFI2: {
        // These are categories 3, 8, 9 and 10.
        const std::vector<int> calves = {cat::calves_dead_weaning, cat::female_calves_sold, cat::male_calves_sold,
                                         cat::male_calves_breeding};
        // The same list goes in for both groups. With cb at 1 and CC at 70 the result is 3, 8, 9,
        // 10, 73, 78, 79, 80; with cb at 0 it ends at 10.
        return in_groups(r, calves, calves);
    }
    // Serves the second-period rows dc2, ddry2, tdry2, tdrye2 and tdrypdi2. Unlike R_RFI2 it
    // leaves out category 3.
    case R_SECOND:
        // The second list is shorter by the male calves kept for breeding, so for group 1 the
        // element CC + 10 is not reached.
        return in_groups(r, {cat::female_calves_sold, cat::male_calves_sold, cat::male_calves_breeding},
                         {cat::female_calves_sold, cat::male_calves_sold});
    // CC itself is a valid element, the last cow state, so the end is CC and the arrays are held
    // by C1. Element 0 is in the list; the rows with this range use T_ABOVE, which judges it like
    // the rest.
    case R_CC0: return span(0, r.CC, C1);
    // As R_CC0 without element 0; both take in the young-stock numbers 1 to 24 as well as the cow
    // states.
    case R_CC: return span(1, r.CC, C1);
    // The 25 is written out here, while negative_share() starts from cat::first_cow_state; the two
    // have to agree, or the rows discd, discow and life would begin at another state than the
    // check on pp.
    case R_COWS: return span(25, r.CC, C1);
    // LL is a count of cycles numbered from 0, so the last one is LL - 1: LL at 8 gives 0 to 7.
    case R_LL: return span(0, r.LL - 1, L);
    // Stops one cycle earlier, so for LL at 8 it gives 0 to 6. In cpin, cpindys, cpinndys and
    // pconc it is the first index, beside the inseminations.
    case R_LL1: return span(0, r.LL - 2, L);
    // Both ends are trait numbers and both are included. write_ew_pair() walks the same list, so
    // ew0 and ew cover the same traits as ewdiff.
    case R_TRAIT: return span(traits::first_trait, traits::last_trait, NT);
    // The elements are taken in the order of this list. The numbers have a gap between the third
    // and the fourth, so a run of indices would take in a trait that does not belong here.
    case R_TO3: return {traits::rfi_heifers, traits::rfi_fattening, traits::rfi_cows, traits::rfi_extensive_fattening};
    // inmax is a count, so the last insemination has index inmax - 1; for inmax at 6 the list is 0
    // to 5.
    case R_N: return span(0, r.inmax - 1, INS);
    // Held by INS like the cows' range, but ended by the heifers' own count.
    case R_NH: return span(0, r.inmaxh - 1, INS);
    // Here too the size is a count and the numbering starts from 0. The range is the first index
    // of dysff, dysmm and dysavs and the sole index of dysavh, labdys and vetdys.
    case R_DD: return span(0, r.DD - 1, D);
    // First index of the P and Pr tables, such as Pb and Prb; the sizes p1 and p2 are held
    // separately by the extents P1 and P2.
    case R_P1: return span(0, r.p1 - 1, P1);
    // Second index of the same tables. The cubes Pb, Pcs and Ph add the breed group as a third
    // index, while Pc is taken at third index 0.
    case R_P2: return span(0, r.p2 - 1, P2);
    // nSCC counts the classes, so the last threshold is nSCC - 2; with a single class the list is
    // empty.
    case R_ETH: return span(0, r.nSCC - 2, NSCC);
    // Covers facSCC, prSCC and pSCC, which hold one value per class, against tSCC, tSCS and
    // Phiscc, which hold one per threshold.
    case R_ECL: return span(0, r.nSCC - 1, NSCC);
    // For the thresholds thfat. The count must be that of the same component as in R_CLFAT, or
    // thresholds and prices in the file would no longer match.
    case R_THFAT: return thresholds(r.nfat);
    // For thprot, with its count in nprot.
    case R_THPROT: return thresholds(r.nprot);
    // For tha30, with its count in na30.
    case R_THA30: return thresholds(r.na30);
    // For thRCT, with its count in nRCT.
    case R_THRCT: return thresholds(r.nRCT);
    // Used for prmilkf and as the second index of rf. With nfat at 2 it gives classes 0, 1, 2.
    case R_CLFAT: return classes(r.nfat);
    // Used for prmilkp and as the second index of rp.
    case R_CLPROT: return classes(r.nprot);
    // Used for prmilka30 and as the second index of ra30.
    case R_CLA30: return classes(r.na30);
    // Used for prmilkRCT and as the second index of rRCT.
    case R_CLRCT: return classes(r.nRCT);
    // First index of the daily tables and of the payment tables rf, rp, ra30 and rRCT. The rows
    // are fixed at three; an L below 3 would shorten the list.
    case R_ROW: return span(0, 2, L);
    // Here DL gives both the end and the extent, so the range follows the array if DL is changed.
    case R_DAY: return span(0, DL - 1, DL);
    // Ninety elements unless ACM is smaller, in which case the list stops at ACM - 1.
    case R_M0: return span(0, 89, ACM);
    // Starts at 1, so element 0 of m_gf, m_gf0 and m_sum does not appear in the file, whatever it
    // holds.
    case R_M1: return span(1, 89, ACM);
    // Serves both indices of PM, a square table, so the number of elements tested is acm times
    // acm: acm at 60 gives 3600 candidates, of which T_ABOVE_FINE picks those to write.
    case R_GF: return span(1, r.acm, ACM);
    // The 9 is the extent, so the end of 8 passes through unchanged; element 0 of flag is left
    // out.
    case R_FLAG: return span(1, 8, 9);
    // The ends are category numbers, not counts. p_tot has no elements for cow states, so the list
    // does not go on to CC.
    case R_PTOT: return span(cat::first_young_stock, cat::last_young_stock, NCP);
    // The extent is 2 * L + 1, so the last element that can be reached is 2 * L. For L at 9 that
    // is 18, and the list ends there instead of at 20.
    case R_ZZ: return span(1, 20, 2 * L + 1);
    // The same three indices as R_ROW, under a code of its own because here they are elements of a
    // plain array and not rows of a table.
    case R_M305: return span(0, 2, L);
    // Numbered from 1, so TT itself is the last element. These are matrix states, the numbering
    // that discounting() reaches through cat::matrix_state, and not the category numbers of l1.
    case R_TT: return span(1, r.TT, T);
    // A list of one element, not checked against an extent, so the array has to have a column 1.
    case R_ONE: return {1};
    // The same for column 2, which pf and pm therefore must have as well.
    case R_TWO: return {2};
    // Takes the place of the breed group in the row of Pc, so that this table can be written by
    // the same cube macro as Pb, Pcs and Ph.
    case R_ZERO: return {0};
    }
    // A code without a case ends here and gives no indices. As the parameter is an int and not an
    // enumeration, a compiler has no list of codes to check the cases against, so a forgotten one
    // shows itself just as lines absent from the dump.
    return {};
}

// Whether element (i, j) of a row, of value v, is written.
bool passes(const Record& r, int test, double v, int i, int j)
{
    // Handles the two tests of this program and hands the others on. Neither of the two looks at
    // v, so they answer from the record alone, by the trait i and, for ew, the column j.
    switch (test) {
    // Reads ew at the same trait and column as the element of the row, so the row's two indices
    // must be a trait and a column of ew, as they are for ewdiff. Its columns run over 0 to cb, so
    // an ew in a column past cb has no ewdiff line.
    case T_EW_LINE: return common::dump_present(r.ew[i][j]);
    // Both parts are needed: to must be exactly 2 and tt above 0. A trait with to at 1 fails
    // whatever tt is, and one with to at 2 and tt at 0 fails as well.
    case T_GOAL_M: return r.to[i] == 2 && r.tt[i] > 0;
    }
    // The shared tests get the value and the first index but not j, so a test that depends on the
    // second index has to be handled in the switch above.
    return common::dump_shared_passes(r, test, v, i);
}

// Decides for a row as a whole, whereas passes() decides for a single element.
bool holds(const Record& r, int when)
{
    // claw_inc has to be exactly 1, the value for which the claw block runs; 0 or 2 both drop the
    // row. A condition code not known here gives false, so a new entry in When needs its part in
    // this expression.
    return when == W_ALWAYS || (when == W_CLAW && r.claw_inc == 1);
}

// The young-stock categories in words, for a message naming a value of one.
const char* const young_stock[cat::last_young_stock + 1] = {
    "",
    "calves dead at calving",
    "calves dead within 48 hours",
    "calves dead before weaning",
    "fattened bulls that died",
    "fattened castrates that died",
    "fattened heifers that died",
    "rearing heifers lost",
    "female calves sold",
    "male calves sold",
    "male calves kept for breeding",
    "no animals (unused)",
    "fattened heifers slaughtered",
    "fattened heifers culled",
    "fattened bulls slaughtered",
    "fattened bulls culled",
    "fattened castrates culled",
    "fattened castrates slaughtered",
    "heifers culled before mating",
    "heifers failing to conceive",
    "no animals (unused)",
    "no animals (unused)",
    "heifers calving for the first time",
    "breeding heifers sold before mating",
    "breeding heifers sold pregnant",
};

// Element e of a per-category array in words: category k of breed group g
// stands at CC*g + k, the cow states in group 0 only.
std::string words(const Record& r, int range, int e)
{
    // Sorts the ranges into three kinds: those whose index is an element CC*g + k go on below the
    // switch, R_PTOT is answered at once, and for the others there is nothing to say.
    switch (range) {
    // A new range over a per-category array has to be added to this list, or its elements would
    // get the empty text of the default.
    case R_K: case R_K3: case R_RFI2: case R_SECOND: case R_CC0: case R_CC: case R_COWS: break;
    // The index is already the category number and p_tot has no part for group 1, so neither the
    // split by CC nor a mention of the breed is needed.
    case R_PTOT: return common::category_words(e, r.CC, young_stock);
    // An empty text stands for an index that is no category, such as a trait, a cycle or a breed
    // group.
    default: return "";
    }
    // Elements up to CC belong to group 0. The second condition also catches a CC of 0 or less,
    // for which the division below would have no meaning or would divide by zero. The breed is
    // mentioned when cb is 1, since with a single group there is nothing to tell apart.
    if (e <= r.CC || r.CC <= 0)
        return common::category_words(e, r.CC, young_stock) + (r.cb == 1 ? ", pure-bred" : "");
    // Integer division undoes CC*g + k. With CC at 70, element 78 gives g = 1 and k = 8. Element
    // 140 gives g = 2 and k = 0, as the last number of a block falls into the next one, and the
    // test below turns it away.
    const int g = e / r.CC, k = e - r.CC * g;
    // Beyond group 0 there are young-stock categories but no cow states. With CC at 70, element
    // 100 gives k = 30, which is above the last young-stock category, so it is reported as no
    // category instead of being named after a cow state of group 0.
    if (k < cat::first_young_stock || k > cat::last_young_stock)
        return "element " + std::to_string(e) + ", no category of the herd";
    // The text keeps the element number e beside the category, because e is the index in the array
    // and k alone would not lead back to it.
    return "element " + std::to_string(e) + ": " + common::category_words(k, r.CC, young_stock) +
           ", cross-bred";
}

// A cow state's fate that takes what the others leave is below 0.
bool negative_share(const Record& r)
{
    // Looks at pp from the first cow state to CC and stops at the first one that is too low. The
    // tolerance lets a share pass that is below 0 by no more than rounding may bring: a value
    // exactly at minus the tolerance does not count as negative.
    for (int k = cat::first_cow_state; k <= r.CC; ++k)
        if (r.pp[k] < -common::negative_share_tolerance)
            return true;
    // Also the answer when CC is below the first cow state and there is nothing to look at.
    return false;
}

// ew0 and ew in one loop over the traits and the columns: for each, ew0
// (columns 0 and 1 only), then ew, each when present.
void write_ew_pair(FILE* f, const Record& r, const char* fmt)
{
    // The outer loop is over the traits, so the lines of one trait stay together. If they are all
    // present, trait t gives ew0 and ew of column 0, ew0 and ew of column 1, then ew of column 2.
    // Two ordinary rows would instead write the whole of ew0 before the first ew, which is why
    // this pair has its own writer.
    for (int t : indices(r, R_TRAIT))
        for (int col = 0; col <= 2; ++col) {
            // Both are read before the column is tested, so ew0 must have a third column to read
            // from although that column is not written.
            const double ew0 = r.ew0[t][col], ew = r.ew[t][col];
            // The column test stands first, so column 2 of ew0 is left out whatever its value. The
            // two values are judged separately: a missing ew0 does not hold back the ew of the
            // same column, nor the other way round.
            if (col < 2 && common::dump_present(ew0))
                common::dump_line(f, common::DumpForm::Matrix, "ew0", {t, col}, fmt, ew0);
            // Uses the format passed for ew0, so the two names share one layout; the ew row of the
            // table has no format of its own.
            if (common::dump_present(ew))
                common::dump_line(f, common::DumpForm::Matrix, "ew", {t, col}, fmt, ew);
        }
}

// A function with the plain name table for the entry in dump_table(). Since the function and not
// the list is handed over, the rows are built when they are first asked for, not when the
// DumpTable is set up.
const std::vector<Paragraph>& table() { return paragraphs(); }

} // namespace

// The way into this file from outside: it joins the rows with the five functions that give them
// meaning for this program. The shared dump code gets at the record's sizes, tests and category
// names through them, so the functions themselves can stay in the unnamed namespace.
const common::DumpTable<Record>& dump_table()
{
    // The members are filled by position, so the order has to match the declaration of
    // common::DumpTable: the rows first, then in the inner braces indices, passes, holds, words
    // and negative_share. The object is made on the first call and holds no values of a record;
    // the functions are given the record when they are called, so one table serves several passes.
    static const common::DumpTable<Record> t = {table, {indices, passes, holds, words, negative_share}};
    // Returned by reference to the static object, so callers share it and need not release it.
    return t;
}

} // namespace kalmi
