// The variable dumps CHECKDhelp and CHECKD: one line per scalar and per array
// element of the record that passes its row's test, from one table of rows
// in a fixed order.
#include "dump.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include "../common/dump.h"
#include "../common/textio.h"
#include "messages.h"

namespace kalmi {

namespace {

// Index ranges of the rows, from the run's sizes; none runs beyond its array.
enum Range {
    R_G,      // breed groups 0..cb
    R_K,      // categories 1..i4-1
    R_K3,     // categories 3..i4-1
    R_RFI2,   // categories 3, 8, 9, 10 of each group
    R_SECOND, // second calf-feeding period: 8, 9, 10, then CC+8, CC+9
    R_S0, R_S1, R_S25, // cow-state arrays from 0, 1 or 25 to CC
    R_C, R_C1,         // cycles 0..LL-1, 0..LL-2
    R_T, R_TO3,        // traits 1..47; 43, 44, 45, 47
    R_N, R_NH,         // inseminations of cows, of heifers
    R_X,               // calving-difficulty classes
    R_R, R_P,          // carcass-grid rows and columns
    R_ETH, R_ECL,      // SCC thresholds, SCC classes
    R_THFAT, R_THPROT, R_THA30, R_THRCT, // payment thresholds of a milk component
    R_CLFAT, R_CLPROT, R_CLA30, R_CLRCT, // payment classes of a milk component
    R_ROW, R_DAY,      // rows 0..2 of a table; days 0..399 of a daily table
    R_M0, R_M1, R_ACM, // gene-flow classes 0..89, 1..89, 1..acm
    R_FLAG, R_PTOT, R_ZZ, R_M305, R_TT,
    R_ONE, R_TWO, R_ZERO, // a fixed index
};

// Which elements of a row are written.
enum Test {
    T_ALL,       // every element
    T_ABOVE,     // value above 1e-6 (negative values left out)
    T_ABOVE7,    // value above 1e-7
    T_ABS,       // absolute value above 1e-6
    T_L1,        // l1 of the element above 1e-6, whatever the value
    T_EW_LINE,   // where the ew of the same trait and column is written
    T_GSTD2_D,   // gstd 2: traits in the goal with a direct component
    T_GSTD3_D,   // gstd 3: traits in the goal
    T_GSTD_M,    // traits in the goal with a maternal component
};

enum When { W_ALWAYS, W_CLAW };

enum class Form {
    Scalar,
    Wide,            // two blanks before the "="
    Blank,           // a blank line follows
    Vector,
    Matrix,          // last index fastest
    MatrixSecondOuter, // second index in the outer loop
    Comma2,          // name[g,c]: group outer, cycle inner
    Comma3,          // name[x,g,c]: group outer, then cycle, class innermost
    Grid,            // name[r][p][g]: row outer, then column, then group
    EwPair,          // ew0 and ew, interleaved per trait and column
    WithRowBefore,   // written by the row before it
};

struct Row {
    const char* name;
    Form form;
    const char* fmt;
    Range r1 = R_G, r2 = R_G;
    Test test = T_ALL;
    When when = W_ALWAYS;
    double (*real0)(const Record&) = nullptr;
    int (*int0)(const Record&) = nullptr;
    double (*real1)(const Record&, int) = nullptr;
    int (*int1)(const Record&, int) = nullptr;
    double (*real2)(const Record&, int, int) = nullptr;
    double (*real3)(const Record&, int, int, int) = nullptr;
};

Row scalar_real(const char* name, double (*get)(const Record&), const char* fmt, Form form = Form::Scalar,
                When when = W_ALWAYS)
{
    Row row{name, form, fmt};
    row.real0 = get, row.when = when;
    return row;
}
Row scalar_int(const char* name, int (*get)(const Record&), Form form = Form::Scalar)
{
    Row row{name, form, "%d"};
    row.int0 = get;
    return row;
}
Row vector_real(const char* name, double (*get)(const Record&, int), Range r, Test test, const char* fmt,
                When when = W_ALWAYS)
{
    Row row{name, Form::Vector, fmt, r};
    row.real1 = get, row.test = test, row.when = when;
    return row;
}
Row vector_int(const char* name, int (*get)(const Record&, int), Range r, const char* fmt)
{
    Row row{name, Form::Vector, fmt, r};
    row.int1 = get;
    return row;
}
Row matrix_real(const char* name, Form form, double (*get)(const Record&, int, int), Range r1, Range r2, Test test,
                const char* fmt, When when = W_ALWAYS)
{
    Row row{name, form, fmt, r1, r2};
    row.real2 = get, row.test = test, row.when = when;
    return row;
}
Row cube_real(const char* name, Form form, double (*get)(const Record&, int, int, int), Range r3, const char* fmt)
{
    Row row{name, form, fmt, r3};
    row.real3 = get;
    return row;
}

// One row of the table per macro: the name stands once, as the record's member.
#define LIMIT(x) scalar_int(#x, [](const Record&) -> int { return x; })
#define INT(x) scalar_int(#x, [](const Record& r) -> int { return r.x; })
#define INT_BLANK(x) scalar_int(#x, [](const Record& r) -> int { return r.x; }, Form::Blank)
#define REAL(x, fmt, ...) \
    scalar_real(#x, [](const Record& r) -> double { return r.x; }, fmt, Form::Scalar __VA_OPT__(,) __VA_ARGS__)
#define REAL_WIDE(x, fmt) scalar_real(#x, [](const Record& r) -> double { return r.x; }, fmt, Form::Wide)
#define INTS(x, range, fmt) vector_int(#x, [](const Record& r, int i) -> int { return r.x[i]; }, range, fmt)
#define REALS(x, range, test, fmt, ...)                                                                  \
    vector_real(#x, [](const Record& r, int i) -> double { return r.x[i]; }, range, test, fmt \
                __VA_OPT__(,) __VA_ARGS__)
#define REALS2(x, r1, r2, test, fmt, ...)                                                                         \
    matrix_real(#x, Form::Matrix, [](const Record& r, int i, int j) -> double { return r.x[i][j]; }, r1, r2, test, \
                fmt __VA_OPT__(,) __VA_ARGS__)
#define REALS2_SECOND_OUTER(x, r1, r2, test, fmt)                                                               \
    matrix_real(#x, Form::MatrixSecondOuter, [](const Record& r, int i, int j) -> double { return r.x[i][j]; }, \
                r1, r2, test, fmt)
#define COMMA2(x, fmt)                                                                                           \
    matrix_real(#x, Form::Comma2, [](const Record& r, int g, int c) -> double { return r.x[g][c]; }, R_G, R_C, \
                T_ALL, fmt)
#define COMMA3(x, fmt) \
    cube_real(#x, Form::Comma3, [](const Record& r, int i, int g, int c) -> double { return r.x[i][g][c]; }, R_X, fmt)
#define GRID(x, r3, fmt) \
    cube_real(#x, Form::Grid, [](const Record& r, int i, int p, int g) -> double { return r.x[i][p][g]; }, r3, fmt)
#define EW_PAIR(fmt)                                                                                             \
    matrix_real("ew0", Form::EwPair, [](const Record& r, int t, int c) -> double { return r.ew0[t][c]; }, R_T, R_T, \
                T_ABS, fmt)
#define WITH_ROW_BEFORE(x) Row{#x, Form::WithRowBefore, ""}

// The rows in the order of the file. Reals whose conversion the model leaves
// open keep the decimals of the same quantity in the beef program's dump, in a
// width of 10 ("%f" for its six decimals); others take four decimals, and the
// money per cow and year two.
const std::vector<Row>& rows()
{
    static const std::vector<Row> table = {
    REAL(a1, "%10.4f"),
    REAL(a2, "%10.4f"),
    REAL(a30, "%10.4f"),
    REALS(ab, R_C, T_ALL, "%10.4f"),
    LIMIT(ACDC),
    INT(acdc),
    LIMIT(ACDD),
    INT(acdd),
    LIMIT(ACM),
    INT(acm),
    LIMIT(ACSB),
    INT(acsb),
    LIMIT(ACSD),
    INT(acsd),
    REALS(adg, R_K, T_ABOVE, "%10.3f"),
    REAL(adg1cow, "%10.4f"),
    REAL(adg10, "%10.4f"),
    REAL(adg2cow, "%10.4f"),
    REALS(adgcf, R_G, T_ALL, "%10.4f"),
    REALS(adgcm, R_G, T_ALL, "%10.4f"),
    REALS(adghm, R_G, T_ALL, "%10.4f"),
    REALS(adghmc, R_G, T_ALL, "%10.4f"),
    REALS(adgwsc, R_G, T_ALL, "%10.4f"),
    REALS(adgwsf, R_G, T_ALL, "%10.4f"),
    REALS(adgwsm, R_G, T_ALL, "%10.4f"),
    REALS(age, R_K, T_ABOVE, "%10.4f"),
    REALS(agec1, R_G, T_ALL, "%10.4f"),
    REALS(agecwsc, R_G, T_ALL, "%10.4f"),
    REALS(agecwsf, R_G, T_ALL, "%10.4f"),
    REALS(agecwsm, R_G, T_ALL, "%10.4f"),
    REALS(agedcw, R_G, T_ALL, "%10.4f"),
    REALS(agedmh, R_G, T_ALL, "%10.4f"),
    REALS(agedwsc, R_G, T_ALL, "%10.4f"),
    REALS(agedwsf, R_G, T_ALL, "%10.4f"),
    REALS(agedwsm, R_G, T_ALL, "%10.4f"),
    REALS(ageh1cal, R_G, T_ALL, "%10.4f"),
    REALS(agehcmat1, R_G, T_ALL, "%10.4f"),
    REALS(agehmat1, R_G, T_ALL, "%10.4f"),
    REALS(agesc, R_G, T_ALL, "%10.4f"),
    REALS(agesf, R_G, T_ALL, "%10.4f"),
    REALS(agesm, R_G, T_ALL, "%10.4f"),
    REALS(agew, R_G, T_ALL, "%f"),
    REAL(avecalc, "%10.4f"),
    REAL(avelifecl, "%10.4f"),
    REAL(avelifecy, "%10.4f"),
    REAL(avh, "%10.4f"),
    REAL(avl, "%10.4f"),
    REAL(b1, "%10.4f"),
    REAL(b2, "%10.4f"),
    REAL(b3, "%10.4f"),
    REALS(bw, R_K, T_ABOVE, "%10.4f"),
    REALS(bwf, R_G, T_ALL, "%10.4f"),
    REALS(bwm, R_G, T_ALL, "%10.4f"),
    LIMIT(C),
    LIMIT(C1),
    REAL(c1, "%10.4f"),
    REAL(c2, "%10.4f"),
    REAL(c3, "%10.4f"),
    REALS2_SECOND_OUTER(cal, R_G, R_C, T_ALL, "%f"),
    REALS(calfloss, R_G, T_ALL, "%10.4f"),
    INTS(cast, R_G, "%d"),
    INT(cb),
    INT(CC),
    REALS(cculcm, R_C, T_ALL, "%10.4f"),
    REALS(cculmc, R_C, T_ALL, "%10.4f"),
    REALS(ci, R_C, T_ALL, "%10.4f"),
    REAL(ciav, "%10.4f"),
    INT(claw_inc),
    REALS(clcm, R_C, T_ALL, "%10.4f"),
    REALS(clmc, R_C, T_ALL, "%10.4f"),
    REALS(cmat, R_C, T_ALL, "%10.4f"),
    REAL(cmd, "%10.4f"),
    REALS(conh, R_NH, T_ALL, "%10.4f"),
    REALS(cost, R_K, T_ABOVE, "%10.2f"),
    REAL(costacd, "%10.4f", W_CLAW),
    REAL(costc, "%10.2f"),
    REALS(costd, R_K, T_ABOVE, "%10.4f"),
    REALS(costdcf, R_G, T_ALL, "%10.4f"),
    REALS(costdf, R_G, T_ALL, "%10.4f"),
    REAL(costdrug, "%10.4f"),
    REAL(costdys, "%10.4f"),
    REALS(costf, R_K, T_ABOVE, "%10.4f"),
    REAL(costfc, "%10.2f"),
    REALS(costfix, R_K, T_ABOVE, "%10.4f"),
    REAL(costfixc, "%10.2f"),
    REALS(costfixwf, R_G, T_ALL, "%10.4f"),
    REALS(costfixwm, R_G, T_ALL, "%10.4f"),
    REALS(costfwf, R_G, T_ALL, "%10.4f"),
    REALS(costfwm, R_G, T_ALL, "%10.4f"),
    REALS(costh, R_K, T_ABS, "%10.4f"),
    REAL(costhcd, "%10.4f"),
    REAL(costhc, "%10.2f"),
    REALS(costhwf, R_G, T_ALL, "%10.4f"),
    REALS(costhwm, R_G, T_ALL, "%10.4f"),
    REALS(costi, R_S0, T_ABOVE, "%10.4f"),
    REAL(costlab, "%10.4f"),
    REAL(costlabm, "%10.4f"),
    REAL(costmach, "%10.4f"),
    REALS(costmilkv, R_S0, T_ABOVE, "%10.4f"),
    REAL(costnacd, "%10.4f", W_CLAW),
    REALS(costo, R_K, T_ABOVE, "%10.4f"),
    REAL(costoc, "%10.2f"),
    REAL(costom, "%10.4f"),
    REALS(costv, R_K, T_ABOVE, "%10.4f"),
    REALS(costvet, R_K, T_ABOVE, "%10.4f"),
    REAL(costvet10, "%10.4f"),
    REAL(costvetc, "%10.2f"),
    REAL(costvetcd, "%10.4f"),
    REAL(costvetm, "%10.4f"),
    REALS(costvetwf, R_G, T_ALL, "%10.4f"),
    REALS(costvetwm, R_G, T_ALL, "%10.4f"),
    REALS(costwf, R_G, T_ALL, "%10.4f"),
    REALS(costwm, R_G, T_ALL, "%10.4f"),
    REALS(costwt, R_K, T_ABOVE, "%10.4f"),
    REALS(costwwf, R_G, T_ALL, "%10.4f"),
    REALS(costwwm, R_G, T_ALL, "%10.4f"),
    REAL(cowyear, "%10.4f"),
    REALS(cp, R_C, T_ALL, "%10.4f"),
    REALS2(cpin, R_C1, R_N, T_ALL, "%f"),
    REALS2(cpindys, R_C1, R_N, T_ALL, "%f"),
    REALS2(cpinndys, R_C1, R_N, T_ALL, "%f"),
    REAL(crdys, "%10.4f"),
    REALS(crinh, R_NH, T_ALL, "%10.4f"),
    INT(CT),
    REALS(culh, R_C, T_ALL, "%10.4f"),
    REALS(culvol, R_C, T_ALL, "%10.4f"),
    LIMIT(D),
    REALS(d, R_K, T_ABOVE, "%10.4f"),
    REAL(d1, "%10.4f"),
    REALS(d1w, R_G, T_ALL, "%10.4f"),
    REAL(d2, "%10.4f"),
    REAL(d3, "%10.4f"),
    REALS(dayshc, R_G, T_ALL, "%10.4f"),
    REALS(dayslac, R_C, T_ALL, "%10.4f"),
    REALS(dc1, R_K, T_ABOVE, "%10.4f"),
    REALS(dc2, R_SECOND, T_ALL, "%10.4f"),
    REALS(dccf, R_G, T_ALL, "%10.4f"),
    REALS(dcd, R_C, T_ALL, "%10.4f"),
    REALS2(dcdi, R_ROW, R_DAY, T_ALL, "%f", W_CLAW),
    REALS(dce, R_C, T_ALL, "%10.4f"),
    REALS(dcw, R_G, T_ALL, "%10.4f"),
    INT(DD),
    REAL(dd, "%10.4f"),
    REALS(ddry, R_K3, T_L1, "%10.4f"),
    REALS(ddry2, R_SECOND, T_ALL, "%10.4f"),
    REAL(ddry10, "%10.4f"),
    REALS(ddrywf, R_G, T_ALL, "%10.4f"),
    REALS(ddrywf2, R_G, T_ALL, "%10.4f"),
    REALS(ddrywm, R_G, T_ALL, "%10.4f"),
    REALS(ddrywm2, R_G, T_ALL, "%10.4f"),
    REALS2_SECOND_OUTER(dead48f, R_G, R_C, T_ALL, "%f"),
    REALS2_SECOND_OUTER(dead48m, R_G, R_C, T_ALL, "%f"),
    REALS2_SECOND_OUTER(deadfc, R_G, R_C, T_ALL, "%f"),
    REALS2_SECOND_OUTER(deadmc, R_G, R_C, T_ALL, "%f"),
    REAL(deltacow, "%10.5f"),
    INTS(delta_d, R_T, "%3d"),
    INTS(delta_m, R_T, "%3d"),
    REAL(deltamilk, "%10.4f"),
    REALS(dfcf, R_G, T_ALL, "%10.4f"),
    REALS(discd, R_S25, T_ABOVE, "%10.4f"),
    REALS(discow, R_S25, T_ABOVE, "%10.4f"),
    REAL(dismcd, "%10.4f"),
    REAL(dismilk, "%10.4f"),
    LIMIT(DL),
    REALS(dl, R_S0, T_ABOVE, "%10.4f"),
    REALS(dmcf, R_G, T_ALL, "%10.4f"),
    REALS2(dmi, R_ROW, R_DAY, T_ALL, "%f"),
    REALS(dmilksum, R_S0, T_ABOVE, "%10.4f"),
    REAL(dot, "%10.4f"),
    REAL(dotcowh, "%10.2f"),
    REAL(dotcowo, "%10.2f"),
    REAL(dotexpm, "%10.2f"),
    REAL(dotfati, "%10.2f"),
    REAL(dotmilk, "%10.2f"),
    REAL(dottest, "%10.2f"),
    REALS(dp, R_K, T_ABOVE, "%10.4f"),
    REALS(dresb, R_G, T_ALL, "%10.4f"),
    REALS(dresc, R_G, T_ALL, "%10.4f"),
    REAL(drescw, "%10.4f"),
    REALS(dresh, R_G, T_ALL, "%10.4f"),
    REALS(dryf, R_K, T_ABOVE, "%10.4f"),
    REAL(dryf10, "%10.4f"),
    REALS(dryf2, R_K, T_ABOVE, "%10.4f"),
    REALS(dryfwf, R_G, T_ALL, "%10.4f"),
    REALS(dryfwf2, R_G, T_ALL, "%10.4f"),
    REALS(dryfwm, R_G, T_ALL, "%10.4f"),
    REALS(dryfwm2, R_G, T_ALL, "%10.4f"),
    REALS(dung, R_K, T_ABOVE, "%10.4f"),
    REAL(dung10, "%10.4f"),
    REALS(dungwf, R_G, T_ALL, "%10.4f"),
    REALS(dungwm, R_G, T_ALL, "%10.4f"),
    REALS2_SECOND_OUTER(dys, R_G, R_C, T_ALL, "%f"),
    REALS(dysav, R_G, T_ALL, "%10.4f"),
    REAL(dysavave, "%10.4f"),
    REALS(dysavh, R_X, T_ALL, "%10.4f"),
    COMMA3(dysavs, "%8.4f"),
    REALS(dysc, R_C, T_ALL, "%10.4f"),
    INT(dyscl),
    COMMA2(dysf, "%8.4f"),
    COMMA3(dysff, "%8.4f"),
    REALS(dysfflmc, R_G, T_ALL, "%10.4f"),
    COMMA2(dysm, "%8.4f"),
    REALS(dysmat, R_C, T_ALL, "%10.4f"),
    COMMA3(dysmm, "%8.4f"),
    REALS(dysmmlmc, R_G, T_ALL, "%10.4f"),
    REALS(dysscoreav, R_G, T_ALL, "%10.4f"),
    REALS(dysscoreavf, R_G, T_ALL, "%10.4f"),
    REALS(dysscoreavm, R_G, T_ALL, "%10.4f"),
    REAL(ecm, "%10.4f"),
    REALS(ecrinc, R_N, T_ALL, "%10.4f"),
    REALS(edf, R_K, T_ABOVE, "%10.4f"),
    REAL(edf10, "%10.4f"),
    REALS(edf2, R_K, T_ABOVE, "%10.4f"),
    REALS(edfwf, R_G, T_ALL, "%10.4f"),
    REALS(edfwf2, R_G, T_ALL, "%10.4f"),
    REALS(edfwm, R_G, T_ALL, "%10.4f"),
    REALS(edfwm2, R_G, T_ALL, "%10.4f"),
    EW_PAIR("%10.4f"),
    WITH_ROW_BEFORE(ew),
    REALS2(ewc, R_T, R_G, T_ABS, "%10.4f"),
    REALS(ew_d, R_T, T_ABS, "%10.4f"),
    REALS2(ewdiff, R_T, R_G, T_EW_LINE, "%10.4f"),
    REALS(ew_m, R_T, T_ABS, "%10.4f"),
    INT(ewopt),
    REALS(ewr_da, R_T, T_ABS, "%10.4f"),
    REALS(ewr_dd, R_T, T_ABS, "%10.4f"),
    REALS(ewr_ma, R_T, T_ABS, "%10.4f"),
    REALS(ewr_mm, R_T, T_ABS, "%10.4f"),
    REALS(ewst_d, R_T, T_ABS, "%10.4f"),
    REALS(ewst_m, R_T, T_ABS, "%10.4f"),
    REAL(ewsum, "%f"),
    REAL(ewsum_d, "%f"),
    REAL(ewsum_m, "%f"),
    REALS2(ewwd, R_T, R_M1, T_ABS, "%10.4f"),
    REALS2(ewwm, R_T, R_M1, T_ABS, "%10.4f"),
    REAL(exfc, "%10.4f"),
    REALS(f, R_K, T_ABOVE, "%10.4f"),
    REAL(f10, "%10.4f"),
    REALS(f2, R_K, T_ABOVE, "%10.4f"),
    REALS(facSCC, R_ECL, T_ALL, "%10.4f"),
    REAL(fat, "%10.4f"),
    REAL(fat305ave, "%10.4f"),
    REAL(fatkg, "%10.4f"),
    REALS(fe, R_K, T_ABOVE, "%10.4f"),
    REAL(fe10, "%10.4f"),
    REALS(fe2, R_K, T_ABOVE, "%10.4f"),
    INT_BLANK(feedcost),
    REALS(fewf, R_G, T_ALL, "%10.4f"),
    REALS(fewf2, R_G, T_ALL, "%10.4f"),
    REALS(fewm, R_G, T_ALL, "%10.4f"),
    REALS(fewm2, R_G, T_ALL, "%10.4f"),
    REALS(fix, R_K, T_ABOVE, "%10.4f"),
    REAL(fix10, "%10.4f"),
    REALS(fixwf, R_G, T_ALL, "%10.4f"),
    REALS(fixwm, R_G, T_ALL, "%10.4f"),
    INTS(flag, R_FLAG, "%d"),
    REALS(fpdi, R_K, T_ABOVE, "%10.4f"),
    REAL(fpdi10, "%10.4f"),
    REALS(fpdi2, R_K, T_ABOVE, "%10.4f"),
    REALS(fpdiwf, R_G, T_ALL, "%10.4f"),
    REALS(fpdiwf2, R_G, T_ALL, "%10.4f"),
    REALS(fpdiwm, R_G, T_ALL, "%10.4f"),
    REALS(fpdiwm2, R_G, T_ALL, "%10.4f"),
    REALS(fwf, R_G, T_ALL, "%10.4f"),
    REALS(fwf2, R_G, T_ALL, "%10.4f"),
    REALS(fwm, R_G, T_ALL, "%10.4f"),
    REALS(fwm2, R_G, T_ALL, "%10.4f"),
    INT_BLANK(gene_flow),
    INT(gstd),
    REALS(gstd_d, R_T, T_GSTD2_D, "%10.4f"),
    REALS(gstd_d, R_T, T_GSTD3_D, "%10.4f"),
    REALS(gstd_m, R_T, T_GSTD_M, "%10.4f"),
    REALS(hd, R_M0, T_ABOVE, "%f"),
    REAL(herdbook, "%10.4f"),
    REALS(hm, R_M0, T_ABOVE, "%f"),
    REAL(hmpf, "%10.4f"),
    INT(i4),
    INT(ind_a30),
    INT(ind_RCT),
    REAL(inint, "%10.4f"),
    INT(inmax),
    INT(inmaxh),
    LIMIT(INS),
    REAL(intcm, "%10.4f"),
    REALS(intconc, R_C1, T_ALL, "%10.4f"),
    REAL(intconh, "%10.4f"),
    REALS(ircdy, R_C, T_ALL, "%10.4f", W_CLAW),
    REALS(ircmy, R_C, T_ALL, "%10.4f"),
    LIMIT(J),
    INT(ja),
    INT(jb),
    REAL(kbd, "%10.4f"),
    REAL(kbl, "%10.4f"),
    REALS(kbwmf, R_G, T_ALL, "%10.4f"),
    REALS(kce, R_G, T_ALL, "%10.4f"),
    REALS(kconc, R_N, T_ALL, "%10.4f"),
    REALS(kconh, R_NH, T_ALL, "%10.4f"),
    REALS(kcp, R_G, T_ALL, "%10.4f"),
    REAL(kdresb, "%10.4f"),
    REALS(kdresbh, R_G, T_ALL, "%10.4f"),
    REAL(kdresc, "%10.4f"),
    REALS(kdresch, R_G, T_ALL, "%10.4f"),
    REAL(kdrescwh, "%10.4f"),
    REAL(kdresh, "%10.4f"),
    REAL(kff, "%10.4f"),
    REAL(kfw, "%10.4f"),
    REAL(kg10, "%10.4f"),
    REALS(kgaincf, R_G, T_ALL, "%10.4f"),
    REALS(kgainmf, R_G, T_ALL, "%10.4f"),
    REALS(kgcmf, R_G, T_ALL, "%10.4f"),
    REALS(kghccf, R_G, T_ALL, "%10.4f"),
    REALS(kghcf, R_G, T_ALL, "%10.4f"),
    REAL(kmatc, "%10.4f"),
    REALS(kp21, R_G, T_ALL, "%10.4f"),
    REALS(kpm1, R_G, T_ALL, "%10.4f"),
    REALS(kpm2, R_G, T_ALL, "%10.4f"),
    REALS(kpr, R_K, T_ABOVE, "%10.4f"),
    REALS(kslb, R_G, T_ALL, "%10.4f"),
    REALS(kslc, R_G, T_ALL, "%10.4f"),
    REALS(kslh, R_G, T_ALL, "%10.4f"),
    REAL(kt, "%10.4f"),
    REAL(ktb, "%10.4f"),
    REAL(ktf, "%10.4f"),
    REAL(ktp, "%10.4f"),
    LIMIT(L),
    REALS(l1, R_K, T_ABOVE, "%10.5f"),
    REALS(l2, R_TT, T_ALL, "%f"),
    INT(L3),
    REALS(l3, R_C, T_ALL, "%f"),
    REALS(labdys, R_X, T_ALL, "%f"),
    REAL(labherd, "%10.4f"),
    REAL(labherdcd, "%10.4f", W_CLAW),
    REAL(labvet, "%10.4f"),
    REAL(labvetcd, "%10.4f", W_CLAW),
    REAL(lgpre, "%f"),
    REALS(life, R_S25, T_ALL, "%10.4f"),
    REAL(l_inv, "%10.4f"),
    INT(LL),
    REAL(losc, "%f"),
    REALS(losfw, R_G, T_ALL, "%f"),
    REAL(losff, "%f"),
    REALS(loshin, R_G, T_ALL, "%10.4f"),
    REALS(losmw, R_G, T_ALL, "%f"),
    REAL(lossmcd, "%10.4f"),
    REAL(lossmilk, "%10.4f"),
    REAL(losstcd, "%10.4f"),
    REAL(losstotal, "%10.4f"),
    REAL(loswf, "%f"),
    INT(mast_inc),
    INT(matcross),
    INT(matpur),
    REAL(mcwb, "%f"),
    REAL(mcwd, "%f"),
    REALS(m_gf, R_M1, T_ABOVE, "%10.5f"),
    REALS(m_gf0, R_M1, T_ABOVE, "%10.5f"),
    REAL(milk, "%10.0f"),
    REAL(milk21, "%10.4f"),
    REAL(milk31, "%10.4f"),
    REALS(milk305, R_M305, T_ALL, "%10.4f"),
    REAL(milk305ave, "%10.4f"),
    INT(milkprice),
    INT(milkquota),
    REALS(milksum, R_S0, T_ABOVE, "%10.4f"),
    REAL(milktot, "%10.4f"),
    REAL(milktoth, "%10.4f"),
    REAL(milktotl, "%10.4f"),
    REAL(milktotm, "%10.4f"),
    REAL(mSCS, "%10.4f"),
    REALS(m_sum, R_M1, T_ABOVE, "%10.5f"),
    REALS(mtest, R_G, T_ALL, "%f"),
    REALS(mxmc, R_G, T_ALL, "%10.4f"),
    INT(n),
    INT(na30),
    REALS(Ncal, R_G, T_ALL, "%10.4f"),
    REAL(Ncalt, "%10.4f"),
    REALS(nccf, R_G, T_ALL, "%f"),
    LIMIT(NCP),
    REALS(ncp, R_C1, T_ALL, "%10.4f"),
    REALS(nd, R_C, T_ALL, "%10.4f"),
    REALS(ndaycc, R_C, T_ALL, "%f"),
    REALS(ndaycd, R_C, T_ALL, "%f"),
    REAL(ndaydys, "%f"),
    REALS(NDEc, R_K, T_ABOVE, "%10.5f"),
    REAL(NDEdys, "%10.5f"),
    REALS(NDEr, R_K, T_ABOVE, "%10.5f"),
    REALS(ne, R_K, T_ABOVE, "%10.4f"),
    REAL(ne10, "%10.4f"),
    REALS(ne2, R_K, T_ABOVE, "%10.4f"),
    REALS(neg, R_S1, T_ABOVE, "%10.4f"),
    REALS(nel, R_S1, T_ABOVE, "%10.4f"),
    REALS(nem, R_S1, T_ABOVE, "%10.4f"),
    REALS(nepc, R_K, T_ABOVE, "%10.4f"),
    REALS(newf, R_G, T_ALL, "%10.4f"),
    REALS(newf2, R_G, T_ALL, "%10.4f"),
    REALS(newm, R_G, T_ALL, "%10.4f"),
    REALS(newm2, R_G, T_ALL, "%10.4f"),
    INT(nfat),
    REAL(Nfav, "%f"),
    REALS(Nfc48a, R_G, T_ALL, "%f"),
    REALS(Nfcba, R_G, T_ALL, "%f"),
    REALS(nfcf, R_G, T_ALL, "%f"),
    REALS(Nfcw, R_G, T_ALL, "%f"),
    REALS(Nffa, R_G, T_ALL, "%f"),
    REAL(Nfmat, "%f"),
    REAL(Nfrer, "%10.4f"),
    REALS(nin, R_S0, T_ABOVE, "%10.4f"),
    REALS(ninr, R_C1, T_ALL, "%10.4f"),
    REALS(nl, R_C, T_ABOVE, "%10.4f"),
    REALS(Nmc48a, R_G, T_ALL, "%f"),
    REALS(Nmcba, R_G, T_ALL, "%f"),
    REALS(Nmcf, R_G, T_ALL, "%f"),
    REALS(nmcf, R_G, T_ALL, "%f"),
    REALS(Nmcfb, R_G, T_ALL, "%f"),
    REALS(Nmcfc, R_G, T_ALL, "%f"),
    INT(nprot),
    REAL(nr, "%f"),
    INT(nRCT),
    INT(n_sac),
    LIMIT(NSCC),
    INT(nSCC),
    LIMIT(NT),
    LIMIT(NTHR),
    LIMIT(P1),
    INT(p1),
    LIMIT(P2),
    INT(p2),
    REALS(pacd, R_C, T_ALL, "%10.4f", W_CLAW),
    INTS(paf, R_G, "%d"),
    GRID(Pb, R_G, "%10.4f"),
    INTS(pbf, R_G, "%d"),
    GRID(Pc, R_ZERO, "%10.4f"),
    REAL(pc, "%10.4f"),
    REALS(pcdys, R_C, T_ALL, "%10.4f"),
    REALS(Pcfcmcb, R_G, T_ALL, "%10.4f"),
    REALS(Pcfcmcc, R_G, T_ALL, "%10.4f"),
    REALS(Pcfcmcca, R_G, T_ALL, "%10.4f"),
    REALS(Pcfcmch, R_G, T_ALL, "%10.4f"),
    REALS(Pcflmcb, R_G, T_ALL, "%10.4f"),
    REALS(Pcflmcc, R_G, T_ALL, "%10.4f"),
    REALS(Pcflmcca, R_G, T_ALL, "%10.4f"),
    REALS(Pcflmch, R_G, T_ALL, "%10.4f"),
    REALS(pcmf, R_G, T_ALL, "%f"),
    REALS2(pconc, R_C1, R_N, T_ALL, "%f"),
    REALS(pconh, R_NH, T_ALL, "%10.4f"),
    REALS(pcross, R_C1, T_ALL, "%10.4f"),
    REAL(pcrossh, "%10.4f"),
    GRID(Pcs, R_G, "%10.4f"),
    REALS(pdi, R_K, T_ABOVE, "%10.4f"),
    REAL(pdi10, "%10.4f"),
    REALS(pdi2, R_K, T_ABOVE, "%10.4f"),
    REALS(pdid, R_K, T_ABOVE, "%10.4f"),
    REAL(pdid10, "%10.4f"),
    REALS(pdid2, R_K, T_ABOVE, "%10.4f"),
    REALS(pdidwf, R_G, T_ALL, "%10.4f"),
    REALS(pdidwf2, R_G, T_ALL, "%10.4f"),
    REALS(pdidwm, R_G, T_ALL, "%10.4f"),
    REALS(pdidwm2, R_G, T_ALL, "%10.4f"),
    REALS(pdig, R_S0, T_ABOVE, "%10.4f"),
    REALS(pdil, R_S0, T_ABOVE, "%10.4f"),
    REALS(pdim, R_S0, T_ABOVE, "%10.4f"),
    REAL(pdiml, "%10.4f"),
    REALS(pdipc, R_K, T_ABOVE, "%10.4f"),
    REALS(pdiwf, R_G, T_ALL, "%10.4f"),
    REALS(pdiwf2, R_G, T_ALL, "%10.4f"),
    REALS(pdiwm, R_G, T_ALL, "%10.4f"),
    REALS(pdiwm2, R_G, T_ALL, "%10.4f"),
    REAL(pdry, "%10.4f"),
    REALS2(pf, R_G, R_ONE, T_ALL, "%f"),
    REALS2(pf, R_G, R_TWO, T_ALL, "%f"),
    INTS(pff, R_G, "%d"),
    GRID(Ph, R_G, "%10.4f"),
    REALS(Phiscc, R_ETH, T_ALL, "%10.4f"),
    REALS2_SECOND_OUTER(PM, R_ACM, R_ACM, T_ABOVE7, "%8.4f"),
    REALS2(pm, R_G, R_ONE, T_ALL, "%f"),
    REALS2(pm, R_G, R_TWO, T_ALL, "%f"),
    REALS(pp, R_S1, T_ABOVE7, "%10.4f"),
    REALS(pr, R_K, T_ABOVE, "%10.4f"),
    REAL(praib, "%f"),
    REAL(praid, "%f"),
    REAL(prairb, "%f"),
    REAL(praird, "%f"),
    REALS(pranim, R_K, T_ABS, "%10.4f"),
    REAL(prb, "%f"),
    REALS2(Prb, R_R, R_P, T_ALL, "%10.4f"),
    REAL(prc, "%f"),
    REALS2(Prc, R_R, R_P, T_ALL, "%10.4f"),
    REAL(prcs, "%f"),
    REALS2(Prcs, R_R, R_P, T_ALL, "%10.4f"),
    REAL(prdg, "%f"),
    REALS(prf, R_K, T_ABOVE, "%10.4f"),
    REAL(prf10, "%10.4f"),
    REALS(prf2, R_K, T_ABOVE, "%10.4f"),
    REALS(prfwf, R_G, T_ALL, "%10.4f"),
    REALS(prfwf2, R_G, T_ALL, "%10.4f"),
    REALS(prfwm, R_G, T_ALL, "%10.4f"),
    REALS(prfwm2, R_G, T_ALL, "%10.4f"),
    REAL(prh, "%f"),
    REALS2(Prh, R_R, R_P, T_ALL, "%10.4f"),
    REAL(prherdcd, "%10.4f", W_CLAW),
    REAL(pricedry, "%10.4f"),
    REAL(priceherd, "%10.4f"),
    REAL(pricevet, "%10.4f"),
    REAL(prmilk, "%8.3f"),
    REALS(prmilka30, R_CLA30, T_ALL, "%8.3f"),
    REAL(prmilkb, "%8.3f"),
    REALS(prmilkf, R_CLFAT, T_ALL, "%8.3f"),
    REAL(prmilkfp, "%8.3f"),
    REALS(prmilkp, R_CLPROT, T_ALL, "%8.3f"),
    REALS(prmilkRCT, R_CLRCT, T_ALL, "%8.3f"),
    INT(prodsys),
    INT(prodsys2),
    REAL(profitab, "%10.2f"),
    REAL(profitabd, "%10.2f"),
    REAL(prot, "%f"),
    REAL(prot305ave, "%10.4f"),
    REAL(protkg, "%10.4f"),
    REALS(prSCC, R_ECL, T_ALL, "%10.4f"),
    REAL(prscc, "%10.4f"),
    REAL(prst, "%f"),
    REAL(prvetcd, "%10.4f", W_CLAW),
    REAL(prwt, "%f"),
    REALS(pSCC, R_ECL, T_ALL, "%10.4f"),
    REAL(psum, "%10.4f"),
    REALS(p_tot, R_PTOT, T_ALL, "%10.4f"),
    REAL(pydry, "%10.4f"),
    REALS(qc, R_K, T_L1, "%10.4f"),
    REALS(qr, R_K, T_L1, "%10.4f"),
    REAL(RCT, "%10.4f"),
    REALS(rev, R_K, T_ABOVE, "%10.4f"),
    REAL(revc, "%10.2f"),
    REAL(revcullc, "%10.2f"),
    REALS(revmilk, R_S1, T_ABOVE, "%10.4f"),
    REAL(revmilkc, "%10.2f"),
    REALS2_SECOND_OUTER(ra30, R_ROW, R_CLA30, T_ALL, "%8.3f"),
    REALS2_SECOND_OUTER(rf, R_ROW, R_CLFAT, T_ALL, "%8.3f"),
    REALS(rfi, R_K3, T_L1, "%10.4f"),
    REALS(rfi2, R_RFI2, T_L1, "%10.4f"),
    REAL(rfi10, "%10.4f"),
    INT(rfi_calf),
    INT(rfi_cow),
    INT(rfi_fa),
    REALS(rfifc1, R_G, T_ALL, "%10.4f"),
    REALS(rfifc2, R_G, T_ALL, "%10.4f"),
    REALS(rfimc1, R_G, T_ALL, "%10.4f"),
    REALS(rfimc2, R_G, T_ALL, "%10.4f"),
    INT(rfi_h),
    REALS2_SECOND_OUTER(rp, R_ROW, R_CLPROT, T_ALL, "%8.3f"),
    REALS2_SECOND_OUTER(rRCT, R_ROW, R_CLRCT, T_ALL, "%8.3f"),
    REAL(sdcd, "%10.4f"),
    REAL(sdce, "%10.4f"),
    REALS(sfrp, R_G, T_ALL, "%f"),
    REAL(sigmaa30, "%8.3f"),
    REAL(sigmafat, "%8.3f"),
    REAL(sigmaprot, "%8.3f"),
    REAL(sigmaRCT, "%8.3f"),
    REAL(sigmaSCS, "%10.4f"),
    REALS(sp, R_S1, T_ABOVE, "%10.4f"),
    REALS(stcd, R_C, T_ALL, "%10.4f"),
    REALS(stce, R_C, T_ALL, "%10.4f"),
    REALS(straw, R_K, T_ABOVE, "%10.4f"),
    REAL(straw10, "%10.4f"),
    REALS(strawwf, R_G, T_ALL, "%10.4f"),
    REALS(strawwm, R_G, T_ALL, "%10.4f"),
    LIMIT(T),
    REALS(tc, R_K, T_ABOVE, "%10.4f"),
    REAL(tconh, "%10.4f"),
    REAL(tconh3, "%10.4f"),
    REAL(Tcost, "%f"),
    REALS(tdry, R_K3, T_L1, "%10.4f"),
    REALS(tdry2, R_SECOND, T_ALL, "%10.4f"),
    REAL(tdry10, "%10.4f"),
    REALS(tdrye, R_K3, T_L1, "%10.4f"),
    REALS(tdrye2, R_SECOND, T_ALL, "%10.4f"),
    REAL(tdrye10, "%10.4f"),
    REALS(tdryewf, R_G, T_ALL, "%10.4f"),
    REALS(tdryewf2, R_G, T_ALL, "%10.4f"),
    REALS(tdryewm, R_G, T_ALL, "%10.4f"),
    REALS(tdryewm2, R_G, T_ALL, "%10.4f"),
    REALS(tdrypdi, R_K3, T_L1, "%10.4f"),
    REALS(tdrypdi2, R_SECOND, T_ALL, "%10.4f"),
    REAL(tdrypdi10, "%10.4f"),
    REALS(tdrypdiwf, R_G, T_ALL, "%10.4f"),
    REALS(tdrypdiwf2, R_G, T_ALL, "%10.4f"),
    REALS(tdrypdiwm, R_G, T_ALL, "%10.4f"),
    REALS(tdrypdiwm2, R_G, T_ALL, "%10.4f"),
    REALS(tdrywf, R_G, T_ALL, "%10.4f"),
    REALS(tdrywf2, R_G, T_ALL, "%10.4f"),
    REALS(tdrywm, R_G, T_ALL, "%10.4f"),
    REALS(tdrywm2, R_G, T_ALL, "%10.4f"),
    INT(tech1),
    INT(tech2),
    REALS(tha30, R_THA30, T_ALL, "%10.4f"),
    REALS(thfat, R_THFAT, T_ALL, "%10.4f"),
    REALS(thprot, R_THPROT, T_ALL, "%10.4f"),
    REALS(thRCT, R_THRCT, T_ALL, "%10.4f"),
    INTS(to, R_T, "%d"),
    INTS(to3, R_TO3, "%d"),
    INTS(tt, R_T, "%d"),
    REALS(totcal, R_G, T_ALL, "%10.4f"),
    REAL(Tprof, "%f"),
    REAL(Tprofh, "%f"),
    REAL(Tprofl, "%f"),
    REAL(Tprofm, "%f"),
    REALS(tr, R_K, T_ABOVE, "%10.4f"),
    INT(trait),
    REAL(Trev, "%f"),
    REALS(tSCC, R_ETH, T_ALL, "%8.0f"),
    REALS(tSCS, R_ETH, T_ALL, "%10.4f"),
    INT(TT),
    REAL(tvh, "%f"),
    REAL(tvl, "%f"),
    REAL(tvm, "%f"),
    REAL(u, "%f"),
    INT(utifemcr),
    INT(utifemp),
    REAL_WIDE(varmilk, "%f"),
    REALS(vetdys, R_X, T_ALL, "%f"),
    REALS(wat, R_K, T_ABOVE, "%10.4f"),
    REAL(wat10, "%10.4f"),
    REALS(watwf, R_G, T_ALL, "%10.4f"),
    REALS(watwm, R_G, T_ALL, "%10.4f"),
    REALS(wbfat, R_G, T_ALL, "%f"),
    REAL(wbfatb, "%f"),
    REALS(wcacal, R_C, T_ALL, "%10.4f"),
    REALS(wcc, R_C, T_ALL, "%10.4f"),
    REALS(wccal, R_C, T_ALL, "%10.4f"),
    REALS(wccw, R_C, T_ALL, "%10.4f"),
    REALS(wcd, R_C, T_ALL, "%10.4f"),
    REALS(wcdys, R_C, T_ALL, "%10.4f"),
    REALS(wcfat, R_G, T_ALL, "%f"),
    REAL(wcfatb, "%f"),
    REALS(wcwsc, R_G, T_ALL, "%f"),
    REALS(wcwsf, R_G, T_ALL, "%f"),
    REALS(wcwsm, R_G, T_ALL, "%f"),
    REALS(wdcwf, R_G, T_ALL, "%f"),
    REALS(wdwsc, R_G, T_ALL, "%f"),
    REALS(wdwsf, R_G, T_ALL, "%f"),
    REALS(wdwsm, R_G, T_ALL, "%f"),
    REAL(wh1cal, "%f"),
    REAL(whcmat, "%f"),
    REAL(whdmh, "%f"),
    REALS(whfat, R_G, T_ALL, "%f"),
    REAL(whfatb, "%f"),
    REALS(whmat1, R_G, T_ALL, "%f"),
    REAL(wpreg, "%f"),
    REALS(ww, R_K, T_ABOVE, "%10.4f"),
    REALS(wwf, R_G, T_ALL, "%f"),
    REALS(wwm, R_G, T_ALL, "%f"),
    REAL(yacdi, "%10.4f"),
    REAL(ycdi, "%10.4f"),
    REAL(ymi, "%10.4f"),
    REAL(ynacdi, "%10.4f"),
    REALS2(zzdmi, R_ROW, R_DAY, T_ALL, "%f"),
    REALS(zzircmy, R_C, T_ALL, "%10.4f"),
    REALS(zzlosc, R_ZZ, T_ALL, "%f"),
    REALS(zzmilksum, R_S1, T_ABOVE, "%10.4f"),
    };
    return table;
}

#undef LIMIT
#undef INT
#undef INT_BLANK
#undef REAL
#undef REAL_WIDE
#undef INTS
#undef REALS
#undef REALS2
#undef REALS2_SECOND_OUTER
#undef COMMA2
#undef COMMA3
#undef GRID
#undef EW_PAIR
#undef WITH_ROW_BEFORE

// The run of indices a..b, with b held below the array's extent n.
std::vector<int> span(int a, int b, int n)
{
    std::vector<int> v;
    if (b > n - 1)
        b = n - 1;
    for (int i = a; i <= b; ++i)
        v.push_back(i);
    return v;
}

// Payment thresholds 0..n-1 and classes 0..n of a milk component with n thresholds.
std::vector<int> thresholds(int n) { return span(0, n - 1, NTHR); }
std::vector<int> classes(int n) { return span(0, n, NTHR); }

// The categories 3, 8, 9, 10 of every group, or 8, 9, 10 of group 0 and 8, 9 of group 1.
std::vector<int> in_groups(const Record& r, std::vector<int> group0, std::vector<int> group1)
{
    if (r.cb == 1)
        for (int k : group1)
            if (r.CC + k < C)
                group0.push_back(r.CC + k);
    return group0;
}

std::vector<int> indices(const Record& r, Range range)
{
    switch (range) {
    case R_G: return span(0, r.cb, J);
    case R_K: return span(1, r.i4 - 1, C);
    case R_K3: return span(3, r.i4 - 1, C);
    case R_RFI2: return in_groups(r, {3, 8, 9, 10}, {3, 8, 9, 10});
    case R_SECOND: return in_groups(r, {8, 9, 10}, {8, 9});
    case R_S0: return span(0, r.CC, C1);
    case R_S1: return span(1, r.CC, C1);
    case R_S25: return span(25, r.CC, C1);
    case R_C: return span(0, r.LL - 1, L);
    case R_C1: return span(0, r.LL - 2, L);
    case R_T: return span(1, 47, NT);
    case R_TO3: return {43, 44, 45, 47};
    case R_N: return span(0, r.inmax - 1, INS);
    case R_NH: return span(0, r.inmaxh - 1, INS);
    case R_X: return span(0, r.DD - 1, D);
    case R_R: return span(0, r.p1 - 1, P1);
    case R_P: return span(0, r.p2 - 1, P2);
    case R_ETH: return span(0, r.nSCC - 2, NSCC);
    case R_ECL: return span(0, r.nSCC - 1, NSCC);
    case R_THFAT: return thresholds(r.nfat);
    case R_THPROT: return thresholds(r.nprot);
    case R_THA30: return thresholds(r.na30);
    case R_THRCT: return thresholds(r.nRCT);
    case R_CLFAT: return classes(r.nfat);
    case R_CLPROT: return classes(r.nprot);
    case R_CLA30: return classes(r.na30);
    case R_CLRCT: return classes(r.nRCT);
    case R_ROW: return span(0, 2, L);
    case R_DAY: return span(0, DL - 1, DL);
    case R_M0: return span(0, 89, ACM);
    case R_M1: return span(1, 89, ACM);
    case R_ACM: return span(1, r.acm, ACM);
    case R_FLAG: return span(1, 8, 9);
    case R_PTOT: return span(1, 24, NCP);
    case R_ZZ: return span(1, 20, 2 * L + 1);
    case R_M305: return span(0, 2, L);
    case R_TT: return span(1, r.TT, T);
    case R_ONE: return {1};
    case R_TWO: return {2};
    case R_ZERO: return {0};
    }
    return {};
}

bool above(double v, double limit)
{
    return v > limit; // a value that is not a number is not above
}

// Whether element (i, j) of a row, of value v, is written.
bool passes(const Record& r, Test test, double v, int i, int j)
{
    switch (test) {
    case T_ALL: return true;
    case T_ABOVE: return above(v, 1e-6);
    case T_ABOVE7: return above(v, 1e-7);
    case T_ABS: return common::dump_present(v);
    case T_L1: return above(r.l1[i], 1e-6);
    case T_EW_LINE: return common::dump_present(r.ew[i][j]);
    case T_GSTD2_D: return r.gstd == 2 && r.to[i] == 2 && (r.tt[i] == 0 || r.tt[i] == 2);
    case T_GSTD3_D: return r.gstd == 3 && r.to[i] == 2;
    case T_GSTD_M: return r.to[i] == 2 && r.tt[i] > 0;
    }
    return true;
}

void value_and_end(FILE* f, const char* fmt, double v)
{
    std::fprintf(f, fmt, v);
    std::fputc('\n', f);
}

void write_row(FILE* f, const Record& r, const Row& row)
{
    switch (row.form) {
    case Form::Scalar:
    case Form::Blank:
        if (row.int0)
            common::dump_scalar(f, row.name, row.fmt, row.int0(r));
        else
            common::dump_scalar(f, row.name, row.fmt, row.real0(r));
        if (row.form == Form::Blank)
            std::fputc('\n', f);
        return;
    case Form::Wide:
        std::fprintf(f, "%s  = ", row.name);
        value_and_end(f, row.fmt, row.real0(r));
        return;
    case Form::Vector:
        for (int i : indices(r, row.r1)) {
            if (row.int1) {
                common::dump_element(f, row.name, i, row.fmt, row.int1(r, i));
                continue;
            }
            double v = row.real1(r, i);
            if (passes(r, row.test, v, i, 0))
                common::dump_element(f, row.name, i, row.fmt, v);
        }
        return;
    case Form::Matrix:
    case Form::MatrixSecondOuter: {
        std::vector<int> first = indices(r, row.r1), second = indices(r, row.r2);
        auto one = [&](int i, int j) {
            double v = row.real2(r, i, j);
            if (passes(r, row.test, v, i, j))
                common::dump_element(f, row.name, i, j, row.fmt, v);
        };
        if (row.form == Form::Matrix) {
            for (int i : first)
                for (int j : second)
                    one(i, j);
        } else {
            for (int j : second)
                for (int i : first)
                    one(i, j);
        }
        return;
    }
    case Form::Comma2:
        for (int g : indices(r, R_G))
            for (int c : indices(r, R_C)) {
                std::fprintf(f, "%s[%d,%d] = ", row.name, g, c);
                value_and_end(f, row.fmt, row.real2(r, g, c));
            }
        return;
    case Form::Comma3:
        for (int g : indices(r, R_G))
            for (int c : indices(r, R_C))
                for (int x : indices(r, R_X)) {
                    std::fprintf(f, "%s[%d,%d,%d] = ", row.name, x, g, c);
                    value_and_end(f, row.fmt, row.real3(r, x, g, c));
                }
        return;
    case Form::Grid:
        for (int i : indices(r, R_R))
            for (int p : indices(r, R_P))
                for (int g : indices(r, row.r1)) {
                    std::fprintf(f, "%s[%d][%d][%d] = ", row.name, i, p, g);
                    value_and_end(f, row.fmt, row.real3(r, i, p, g));
                }
        return;
    case Form::EwPair:
        for (int t : indices(r, R_T))
            for (int col = 0; col <= 2; ++col) {
                if (col < 2 && common::dump_present(r.ew0[t][col]))
                    common::dump_element(f, "ew0", t, col, row.fmt, static_cast<double>(r.ew0[t][col]));
                if (common::dump_present(r.ew[t][col]))
                    common::dump_element(f, "ew", t, col, row.fmt, static_cast<double>(r.ew[t][col]));
            }
        return;
    case Form::WithRowBefore:
        return;
    }
}

} // namespace

std::vector<std::string> dump_row_names()
{
    std::vector<std::string> names;
    for (const Row& row : rows())
        names.push_back(row.name);
    return names;
}

void write_dump(const Record& r, FILE* f)
{
    for (const Row& row : rows())
        if (row.when == W_ALWAYS || r.claw_inc == 1)
            write_row(f, r, row);
}

void variable_dump(Run& run)
{
    const char* name = run.r.evrun == 252 ? "CHECKD" : run.r.evrun == 1 ? "CHECKDhelp" : nullptr;
    if (!name)
        return;
    // Written under a fresh name beside the dump and renamed when complete, so
    // that a failed write never leaves a dump that looks whole.
    char temp[64];
    FILE* f = nullptr;
    for (int n = 0; n < 1000 && !f; ++n) {
        std::snprintf(temp, sizeof temp, "%s.%d.tmp", name, n);
        errno = 0;
        f = std::fopen(temp, "wx");
        if (!f && errno != EEXIST)
            break;
    }
    if (!f)
        dump_not_written(name);
    write_dump(run.r, f);
    bool written = !std::ferror(f);
    if (std::fclose(f) != 0)
        written = false;
    if (!written || std::rename(temp, name) != 0) {
        std::remove(temp);
        dump_not_written(name);
    }
}

} // namespace kalmi
