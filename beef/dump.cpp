// The variable dump CHECK: one line per quantity of the record, in a fixed
// order of paragraphs separated by blank lines, each array element under
// its presence test.
#include "dump.h"

#include <cstdio>
#include <vector>

#include "../common/dump.h"
#include "../common/invariants.h"
#include "../common/output_file.h"
#include "categories.h"

namespace kaldu {

namespace {

// Index ranges, from the model's sizes: those both programs name, then its own.
using namespace common::dump_codes;
// These codes travel in one int together with the shared ones, so the numbering starts at
// dump_own_ranges to keep clear of them. A range added here also needs its case in indices();
// without one it yields no elements and nothing reports the gap.
enum Range {
    // One element fewer than R_DD: with DD 4 it stands for 0, 1 and 2. Rows such as dysfflql take
    // it, while arrays with a value for each class, such as dysscore, take R_DD.
    R_DD1 = dump_own_ranges, // calving-difficulty classes 0 .. DD-2
    // Reaches past CC, where costs() finds the days of the heifer sub-groups at indices between CC
    // + 1 and CC + 8. An array that has no entries for those groups must use R_CC, or the dump
    // would read elements that do not belong to it.
    R_GG,                    // categories 1 .. GG: with the heifer sub-groups
    // A list written out by hand in indices() instead of a run from one index to another. It
    // serves the rfi row; the rfis and rfiw rows go over the categories 1 .. CC.
    R_RFI,                   // the fattened categories
};

// Which elements of an array are written (for the trait arrays, by the trait):
// the tests both programs name, then its own.
enum Test {
    // Numbered from dump_own_tests so as not to meet a shared code. passes() decides these tests
    // itself and hands other codes on, so a test added here without a case there would reach the
    // shared function as if it were one of the shared tests.
    T_PRESENT_DIRECT = dump_own_tests, // present, where the trait has a direct component (tt 0 or 2)
    // Overlaps with the direct test: a trait with tt 2 can appear under both ew_d and ew_m, one
    // with tt 0 under ew_d but not ew_m, and one with tt 1 the other way round.
    T_PRESENT_MATERNAL,                // present, where the trait has a maternal component (tt 1 or 2)
    // Judged by the settings gstd, to and tt and not by the value, so a gstd_m of 0 is written as
    // well when the trait qualifies.
    T_GSTD_M,                          // gstd 2 or 3: traits in the goal with a maternal component
};

// Conditions of a line, of a paragraph or of a paragraph's blank line.
enum When {
    // Stands first and so has the value 0, which is also what an int member without a default of
    // its own receives when an initialiser leaves it out. Keep it first: most rows and paragraphs
    // of the table name no condition.
    W_ALWAYS,
    // Uses the same limit on pcmf as costs() and discounting(), so the castrates' lines appear in
    // the same runs in which castrates are costed.
    W_CASTRATES, // castrates are fattened: pcmf above 1e-6
    // Met by one of the four settings rfi_h, rfi_cow, rfi_fa and rfi_fx; it governs whole
    // paragraphs and also blank lines.
    W_RFI,       // some residual feed intake is modelled
    // Narrower than W_RFI, for single rows: W_RFI_FA goes with rfit, rfitb and rfits, W_RFI_FX
    // with rfisc and rfisf. The paragraph that holds them has no condition of its own, and only
    // its blank line depends on W_RFI.
    W_RFI_FA, W_RFI_FX,
    // Guards the pinmatd and pinmatnd paragraphs. costs() reads those two arrays under the same
    // condition, so with another insc they play no part in the mating cost.
    W_INSC1,     // insc 1
    // For results of a sold or slaughtered group, such as costfatb and costfatbkg, which say
    // something only if the group has animals. The category behind each of the five codes is given
    // in holds().
    W_L1_12, W_L1_14, W_L1_17, W_L1_23, W_L1_24, // l1 of the category is not 0
};

using Paragraph = common::DumpParagraph<Record>;

// The paragraphs in the order of the file; a paragraph's condition and that of
// its blank line stand after its rows.
const std::vector<Paragraph>& paragraphs()
{
    // Built once, at the first call, and shared by all later ones. An entry holds its rows, then
    // optionally the condition of the paragraph, then that of its blank line. The rfi_cow
    // paragraph ends in W_ALWAYS, W_RFI: its rows are written in each run, its blank line only
    // when W_RFI holds. A row can carry a condition too, as adgwsc does with W_CASTRATES. Give
    // each paragraph at least one row, because dump_paragraph_names() takes the name of the first
    // without checking. The order here is the order of the output, so moving an entry moves its
    // lines in the file.
    static const std::vector<Paragraph> table = {
    {{
        DUMP_REAL(a2, "%12.4f"),
        DUMP_REAL(a3, "%12.4f"),
        DUMP_REAL(a4, "%12.4f"),
    }},
    {{DUMP_REALS(ab, R_LL, T_PRESENT, "%14.4f")}},
    {{
        DUMP_INT(acd),
        DUMP_INT(acs),
    }},
    {{DUMP_REALS(addry, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(addrybbs, "%10.4f"),
        DUMP_REAL(addrybbw, "%10.4f"),
    }},
    {{DUMP_REALS(addryfas, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(addrys, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(addryt, "%10.4f"),
        DUMP_REAL(addrytb, "%10.4f"),
        DUMP_REAL(addrytse, "%10.4f"),
    }},
    {{DUMP_REALS(addryw, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(adg, R_GG, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(adgbbt, "%12.4f"),
        DUMP_REAL(adgcon1f, "%12.4f"),
        DUMP_REAL(adgcon1m, "%12.4f"),
        DUMP_REAL(adgcon2f, "%12.4f"),
        DUMP_REAL(adgcon2m, "%12.4f"),
        DUMP_REAL(adgcon3f, "%12.4f"),
        DUMP_REAL(adgcon3m, "%12.4f"),
        DUMP_REAL(adgfrep, "%12.4f"),
        DUMP_REAL(adgh1s, "%12.4f"),
        DUMP_REAL(adgh2s, "%12.4f"),
        DUMP_REAL(adgh2w, "%12.4f"),
        DUMP_REAL(adgh3s, "%12.4f"),
        DUMP_REAL(adgh3w, "%12.4f"),
        DUMP_REAL(adgh4w, "%12.4f"),
        DUMP_REAL(adghcal, "%12.4f"),
        DUMP_REAL(adgtm, "%12.4f"),
    }},
    {{DUMP_REALS(adgs0, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(adgs1, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(adgs2, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(adgs3, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REAL(adgst, "%12.4f")}},
    {{DUMP_REALS(adgw, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(adgw1, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(adgw2, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(adgw3, R_GG, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(adgw4, "%12.4f"),
        DUMP_REAL(adgwsc, "%12.4f", W_CASTRATES),
        DUMP_REAL(adgwsf, "%12.4f"),
        DUMP_REAL(adgwsm, "%12.4f"),
        DUMP_REAL(adgwt, "%12.4f"),
        DUMP_REAL(agebbcull, "%12.4f"),
        DUMP_REAL(agebbm, "%12.4f"),
        DUMP_REAL(agebbse, "%12.4f"),
        DUMP_REAL(agebbst, "%12.4f"),
        DUMP_REAL(agebbt, "%12.4f"),
        DUMP_REAL(agecal, "%12.4f"),
        DUMP_REAL(agecwsc, "%12.4f", W_CASTRATES),
        DUMP_REAL(agecwsf, "%12.4f"),
        DUMP_REAL(agecwsm, "%12.4f"),
        DUMP_REAL(agedcw, "%12.4f"),
        DUMP_REAL(agedmh, "%12.4f"),
        DUMP_REAL(agedwsc, "%12.4f", W_CASTRATES),
        DUMP_REAL(agedwsf, "%12.4f"),
        DUMP_REAL(agedwsm, "%12.4f"),
        DUMP_REAL(agefrep, "%12.4f"),
        DUMP_REAL(ageh1cal, "%12.4f"),
        DUMP_REAL(ageh2cal, "%12.4f"),
        DUMP_REAL(ageh3cal, "%12.4f"),
        DUMP_REAL(agehcmat, "%12.4f"),
        DUMP_REAL(agehcmat1, "%12.4f"),
        DUMP_REAL(agehcmat2, "%12.4f"),
        DUMP_REAL(agehcmat3, "%12.4f"),
        DUMP_REAL(agehmat, "%12.4f"),
        DUMP_REAL(agehmat1, "%12.4f"),
        DUMP_REAL(agehmat2, "%12.4f"),
        DUMP_REAL(agehmat3, "%12.4f"),
        DUMP_REAL(agesc, "%12.4f", W_CASTRATES),
        DUMP_REAL(agesf, "%12.4f"),
        DUMP_REAL(agesm, "%12.4f"),
        DUMP_REAL(agew, "%12.4f"),
        DUMP_REAL(aic, "%12.4f"),
        DUMP_REAL(aih, "%12.4f"),
        DUMP_REAL(aihc, "%12.4f"),
        DUMP_REAL(am, "%12.4f"),
        DUMP_REAL(anphse, "%12.4f"),
        DUMP_REAL(anphse1, "%12.4f"),
        DUMP_REAL(anphse2, "%12.4f"),
        DUMP_REAL(aphse, "%12.4f"),
        DUMP_REAL(aphse1, "%12.4f"),
        DUMP_REAL(aphse2, "%12.4f"),
    }},
    {{DUMP_REALS(atdry, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(atdrybbs, "%10.4f"),
        DUMP_REAL(atdrybbw, "%10.4f"),
    }},
    {{DUMP_REALS(atdryfas, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(atdrys, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(atdryt, "%10.4f"),
        DUMP_REAL(atdrytb, "%10.4f"),
        DUMP_REAL(atdrytse, "%10.4f"),
    }},
    {{DUMP_REALS(atdryw, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(avelifecc, "%12.4f"),
        DUMP_REAL(avelifecy, "%12.4f"),
    }},
    {{
        DUMP_REAL(b2, "%12.4f"),
        DUMP_REAL(b3, "%12.4f"),
        DUMP_REAL(b4, "%12.4f"),
        DUMP_REAL(bm, "%12.4f"),
    }},
    {{DUMP_REALS(bw, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(bwf, "%12.4f"),
        DUMP_REAL(bwm, "%12.4f"),
    }},
    {{
        DUMP_REAL(c2, "%12.4f"),
        DUMP_REAL(c3, "%12.4f"),
        DUMP_REAL(c4, "%12.4f"),
        DUMP_REAL(calfloss, "%12.4f"),
        DUMP_INT(CC),
    }},
    {{DUMP_REALS(cculcm, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(cculmc, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(clcm, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(clmc, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REAL(cm, "%12.4f")}},
    {{DUMP_REALS(cmat, R_LL, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(cmd, "%12.4f"),
        DUMP_REAL(con_1, "%12.4f"),
        DUMP_REAL(con_2, "%12.4f"),
        DUMP_REAL(con_3, "%12.4f"),
        DUMP_REAL(conh1, "%12.4f"),
        DUMP_REAL(conh2, "%12.4f"),
        DUMP_REAL(conh3, "%12.4f"),
    }},
    {{DUMP_REALS(cost, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(costbb, "%12.4f"),
        DUMP_REAL(costc, "%12.2f"),
        DUMP_REAL(costcowy, "%12.4f"),
        DUMP_REAL(costcw, "%12.4f"),
        DUMP_REAL(costcwf, "%12.4f"),
        DUMP_REAL(costcwm, "%12.4f"),
        DUMP_REAL(costcwfkg, "%12.4f"),
        DUMP_REAL(costcwmkg, "%12.4f"),
        DUMP_REAL(costdc, "%12.4f"),
        DUMP_REAL(costdf, "%12.4f"),
        DUMP_REAL(costdys, "%12.4f"),
        DUMP_REAL(costdysc, "%12.4f"),
    }},
    {{DUMP_REALS(costf, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(costfas, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(costfatb, "%12.4f", W_L1_14),
        DUMP_REAL(costfatbkg, "%12.4f", W_L1_14),
        DUMP_REAL(costfatc, "%12.4f", W_L1_17),
        DUMP_REAL(costfatckg, "%12.4f", W_L1_17),
        DUMP_REAL(costfath, "%12.4f", W_L1_12),
        DUMP_REAL(costfathkg, "%12.4f", W_L1_12),
        DUMP_REAL(costfbb, "%12.4f"),
        DUMP_REAL(costfbbs, "%12.4f"),
        DUMP_REAL(costfbbw, "%12.4f"),
        DUMP_REAL(costfc, "%12.2f"),
    }},
    {{DUMP_REALS(costff, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(costfix, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REAL(costfixc, "%12.2f")}},
    {{DUMP_REALS(costfs, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(costft, "%12.4f"),
        DUMP_REAL(costftb, "%12.4f"),
        DUMP_REAL(costftse, "%12.4f"),
    }},
    {{DUMP_REALS(costfw, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(costh, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(costhbb, "%12.4f"),
        DUMP_REAL(costhc, "%12.2f"),
        DUMP_REAL(costhnpr, "%12.4f", W_L1_23),
        DUMP_REAL(costhnprkg, "%12.4f", W_L1_23),
        DUMP_REAL(costhpr, "%12.4f", W_L1_24),
        DUMP_REAL(costhprkg, "%12.4f", W_L1_24),
        DUMP_REAL(costi, "%12.4f"),
        DUMP_REAL(costimc, "%12.4f"),
        DUMP_REAL(costimh, "%12.4f"),
        DUMP_REAL(costlab, "%12.4f"),
    }},
    {{DUMP_REALS(costm, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REAL(costmbb, "%12.4f")}},
    {{DUMP_REALS(costo, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REAL(costoc, "%12.2f")}},
    {{DUMP_REALS(costv, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(costvbb, "%12.4f"),
        DUMP_REAL(costvbbt, "%12.4f"),
    }},
    {{DUMP_REALS(costvet, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(costvetc, "%12.2f"),
        DUMP_REAL(costvfi, "%12.4f"),
        DUMP_REAL(costvfx, "%12.4f"),
    }},
    {{DUMP_REALS(costwt, R_GG, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(costwtbb, "%12.4f"),
        DUMP_REAL(cowb, "%12.4f"),
    }},
    {{DUMP_REALS(cp, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(cp2nm, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(cp3nm, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(cpin, R_LL, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(cr2nmh, "%12.4f"),
        DUMP_REAL(cr3nmh, "%12.4f"),
    }},
    {{DUMP_REALS(crcmp, R_LL, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(crdys, "%12.4f"),
        DUMP_REAL(crh1mp, "%12.4f"),
        DUMP_REAL(crhmp, "%12.4f"),
        DUMP_REAL(crinh, "%12.4f"),
    }},
    {{
        DUMP_LIMIT(D),
        DUMP_REALS(d, R_GG, T_PRESENT, "%14.4f"),
    }},
    {{
        DUMP_REAL(dasc, "%12.4f", W_CASTRATES),
        DUMP_REAL(dasf, "%12.4f"),
        DUMP_REAL(davcal, "%12.4f"),
        DUMP_REAL(davcalc, "%12.4f"),
        DUMP_REAL(davcalh, "%12.4f"),
        DUMP_REAL(davmat, "%12.4f"),
        DUMP_REAL(davmatc, "%12.4f"),
        DUMP_REAL(davmath, "%12.4f"),
        DUMP_REAL(dayshc, "%12.4f"),
        DUMP_REAL(dbb, "%12.4f"),
        DUMP_INT(dbpas),
        DUMP_REAL(dcalai, "%12.4f"),
        DUMP_REAL(dcalmat, "%12.4f"),
        DUMP_REAL(dcalnm2, "%12.4f"),
        DUMP_REAL(dcalnm3, "%12.4f"),
        DUMP_REAL(dccf, "%12.4f", W_CASTRATES),
    }},
    {{DUMP_REALS(dcd, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(dce, R_LL, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(dconai, "%12.4f"),
        DUMP_REAL(dconnm2, "%12.4f"),
        DUMP_REAL(dconnm3, "%12.4f"),
    }},
    {{DUMP_REALS(dcostw, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(dcw, "%12.4f"),
        DUMP_INT(DD),
    }},
    {{DUMP_REALS(ddry, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(ddrybbs, "%10.4f"),
        DUMP_REAL(ddrybbw, "%10.4f"),
    }},
    {{DUMP_REALS(ddryfas, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(ddrys, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(ddryt, "%10.4f"),
        DUMP_REAL(ddrytb, "%10.4f"),
        DUMP_REAL(ddryts, "%10.4f"),
    }},
    {{DUMP_REALS(ddryw, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(dead48f, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(dead48, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(dead48m, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(deadc, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(deadfc, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(deadmc, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_INT(deai)}},
    {{DUMP_INTS(delta_d, R_TRAIT, "%3d")}},
    {{DUMP_INTS(delta_m, R_TRAIT, "%3d")}},
    {{
        DUMP_INT(denm2),
        DUMP_INT(denm3),
        DUMP_INT(depas),
        DUMP_REAL(dfcf, "%12.4f"),
        DUMP_REAL(dfrp, "%12.4f"),
        DUMP_REAL(dgcxas, "%12.4f", W_CASTRATES),
        DUMP_REAL(dgcxs, "%12.4f", W_CASTRATES),
        DUMP_REAL(dgcxw, "%12.4f", W_CASTRATES),
        DUMP_REAL(dgfxas, "%12.4f"),
        DUMP_REAL(dgfxs, "%12.4f"),
        DUMP_REAL(dgfxw, "%12.4f"),
        DUMP_REAL(dm, "%12.4f"),
        DUMP_REAL(dmatpas, "%12.4f"),
        DUMP_REAL(dmcf, "%12.4f"),
        DUMP_REAL(dot, "%12.4f"),
        DUMP_REAL(dotcalf, "%12.2f"),
        DUMP_REAL(dotcowh, "%12.2f"),
        DUMP_REAL(dotcowo, "%12.2f"),
        DUMP_REAL(dotcows, "%12.2f"),
        DUMP_REAL(dotexpm, "%12.2f"),
        DUMP_REAL(dotfati, "%12.2f"),
        DUMP_REAL(dotfatib, "%12.2f"),
        DUMP_REAL(dotfatx, "%12.2f"),
        DUMP_REAL(dottest, "%12.2f"),
        DUMP_REAL(dpascal, "%12.4f"),
        DUMP_REAL(dpasmat, "%12.4f"),
        DUMP_REAL(dprfrep, "%12.4f"),
        DUMP_REAL(dresb, "%12.4f"),
        DUMP_REAL(dresc, "%12.4f", W_CASTRATES),
        DUMP_REAL(drescw, "%12.4f"),
        DUMP_REAL(dresh, "%12.4f"),
    }},
    {{DUMP_REALS(dryf, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(dryfx, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REAL(dryhayha, "%12.4f")}},
    {{DUMP_REALS(drys, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(dryt, "%12.4f"),
        DUMP_REAL(drytb, "%12.4f"),
        DUMP_REAL(drytse, "%12.4f"),
    }},
    {{DUMP_REALS(dryw, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(ds, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(ds0, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(ds1, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(ds2, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(ds3, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(dsd, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(dsl, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(dslg, "%12.4f"),
        DUMP_INT(dsmp),
        DUMP_INT(dsnm2),
        DUMP_INT(dsnm3),
    }},
    {{DUMP_REALS(dsp, R_GG, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(dst, "%12.4f"),
        DUMP_REAL(dsx, "%12.4f"),
        DUMP_REAL(dt, "%12.4f"),
        DUMP_REAL(dtse, "%12.4f"),
    }},
    {{DUMP_REALS(dung, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(dungbb, "%12.4f"),
        DUMP_REAL(dungfi, "%12.4f"),
        DUMP_REAL(dungfx, "%12.4f"),
    }},
    {{DUMP_REALS(dw, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_INT(dw0)}},
    {{DUMP_REALS(dw1, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(dw2, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(dw3, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(dw4, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(dwd, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(dwl, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(dwp1, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(dwp2, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REAL(dwx, "%12.4f")}},
    {{DUMP_REALS(dys, R_LL, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(dysav, "%12.4f"),
        DUMP_INT(dyscl),
    }},
    {{DUMP_REALS(dysf, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_MATRIX(dysff, R_DD, R_LL, T_ALL, "%12.6f")}},
    {{DUMP_MATRIX(dysff0, R_DD, R_LL, T_ALL, "%12.6f")}},
    {{DUMP_REALS(dysffl, R_DD, T_ALL, "%14.6f")}},
    {{DUMP_REALS(dysffld, R_DD, T_ALL, "%14.6f")}},
    {{DUMP_REALS(dysffldl, R_DD, T_ALL, "%14.6f")}},
    {{DUMP_REALS(dysffldr, R_DD, T_ALL, "%14.6f")}},
    {{DUMP_REALS(dysffll, R_DD, T_ALL, "%14.6f")}},
    {{DUMP_REAL(dysfflmc, "%12.4f")}},
    {{DUMP_REALS(dysfflql, R_DD1, T_ALL, "%14.6f")}},
    {{DUMP_REALS(dysfflqm, R_DD1, T_ALL, "%14.6f")}},
    {{DUMP_REALS(dysfflqr, R_DD1, T_ALL, "%14.6f")}},
    {{DUMP_REALS(dysfflr, R_DD, T_ALL, "%14.6f")}},
    {{DUMP_REALS(dysm, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(dysmat, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_MATRIX(dysmm, R_DD, R_LL, T_ALL, "%12.6f")}},
    {{DUMP_MATRIX(dysmm0, R_DD, R_LL, T_ALL, "%12.6f")}},
    {{DUMP_REALS(dysmml, R_DD, T_ALL, "%14.6f")}},
    {{DUMP_REALS(dysmmld, R_DD, T_ALL, "%14.6f")}},
    {{DUMP_REALS(dysmmldl, R_DD1, T_ALL, "%14.6f")}},
    {{DUMP_REALS(dysmmldr, R_DD, T_ALL, "%14.6f")}},
    {{DUMP_REALS(dysmmll, R_DD, T_ALL, "%14.6f")}},
    {{DUMP_REAL(dysmmlmc, "%12.4f")}},
    {{DUMP_REALS(dysmmlql, R_DD1, T_ALL, "%14.6f")}},
    {{DUMP_REALS(dysmmlqm, R_DD1, T_ALL, "%14.6f")}},
    {{DUMP_REALS(dysmmlqr, R_DD1, T_ALL, "%14.6f")}},
    {{DUMP_REALS(dysmmlr, R_DD, T_ALL, "%14.6f")}},
    {{DUMP_REALS(dysscore, R_DD, T_ALL, "%14.6f")}},
    {{DUMP_REAL(dysscoreav, "%12.4f")}},
    {{
        DUMP_REAL(ecr2nmc, "%12.4f"),
        DUMP_REAL(ecr3nmc, "%12.4f"),
        DUMP_REAL(ecrinc, "%12.4f"),
    }},
    {{DUMP_REALS(edf, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(edfx, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(eds, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(edt, "%12.4f"),
        DUMP_REAL(edtb, "%12.4f"),
        DUMP_REAL(edtse, "%12.4f"),
    }},
    {{DUMP_REALS(edw, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(ew, R_TRAIT, T_ALL, "%12.4f")}},
    {{DUMP_REALS(ew0, R_TRAIT, T_ALL, "%12.4f")}},
    {{DUMP_REALS(ew_d, R_TRAIT, T_PRESENT_DIRECT, "%12.4f")}},
    {{DUMP_REALS(ewdiff, R_TRAIT, T_ALL, "%12.4f")}},
    {{DUMP_REALS(ew_m, R_TRAIT, T_PRESENT_MATERNAL, "%12.4f")}},
    {{
        DUMP_REALS(ewr_da, R_TRAIT, T_PRESENT, "%10.4f"),
        DUMP_REALS(ewr_dd, R_TRAIT, T_PRESENT, "%10.4f"),
        DUMP_REALS(ewr_ma, R_TRAIT, T_PRESENT, "%10.4f"),
        DUMP_REALS(ewr_mm, R_TRAIT, T_PRESENT, "%10.4f"),
        DUMP_REALS(ewst_d, R_TRAIT, T_PRESENT, "%10.4f"),
        DUMP_REALS(ewst_m, R_TRAIT, T_PRESENT, "%10.4f"),
        DUMP_REAL(ewsum, "%f"),
        DUMP_REAL(ewsum_d, "%f"),
        DUMP_REAL(ewsum_m, "%f"),
        DUMP_REAL(exfc, "%12.4f"),
        DUMP_REAL(exmc, "%12.4f"),
    }},
    {{DUMP_REALS(f, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(fas, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(fase, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(faspdi, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(fat, "%12.4f"),
        DUMP_REAL(fbbs, "%12.4f"),
        DUMP_REAL(fbbse, "%12.4f"),
        DUMP_REAL(fbbspdi, "%12.4f"),
        DUMP_REAL(fbbw, "%12.4f"),
        DUMP_REAL(fbbwe, "%12.4f"),
        DUMP_REAL(fbbwpdi, "%12.4f"),
    }},
    {{DUMP_REALS(fe, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_INT(feedcost),
        DUMP_INT(feedlot),
        DUMP_REAL(fixcbb, "%12.4f"),
        DUMP_REAL(fixcbbt, "%12.4f"),
        DUMP_REAL(fixcbt, "%12.4f"),
        DUMP_REAL(fixcc, "%12.4f"),
        DUMP_REAL(fixcfi, "%12.4f"),
        DUMP_REAL(fixcfx, "%12.4f"),
        DUMP_REAL(fixcrh, "%12.4f"),
        DUMP_INTS(flag, R_FLAG, "%d"),
    }},
    {{DUMP_REALS(fpdi, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(fs, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(fse, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(fspdi, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(ft, "%12.4f"),
        DUMP_REAL(ftb, "%12.4f"),
        DUMP_REAL(ftbe, "%12.4f"),
        DUMP_REAL(ftbpdi, "%12.4f"),
        DUMP_REAL(fte, "%12.4f"),
        DUMP_REAL(ftpdi, "%12.4f"),
        DUMP_REAL(fts, "%12.4f"),
        DUMP_REAL(ftse, "%12.4f"),
        DUMP_REAL(ftsepdi, "%12.4f"),
    }},
    {{DUMP_REALS(fw0, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(fwe, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(fwpdi, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_INT(gene_flow),
        DUMP_INT(GG),
        DUMP_INT(gstd),
        DUMP_REALS(gstd_d, R_TRAIT, T_GSTD2_D, "%10.4f"),
        DUMP_REALS(gstd_d, R_TRAIT, T_GSTD3_D, "%10.4f"),
        DUMP_REALS(gstd_m, R_TRAIT, T_GSTD_M, "%10.4f"),
    }},
    {{
        DUMP_REAL(h1mpf, "%12.4f"),
        DUMP_REAL(h1mprp, "%12.4f"),
        DUMP_REAL(h2mpf, "%12.4f"),
        DUMP_REAL(h2mprp, "%12.4f"),
        DUMP_REAL(h3mpf, "%12.4f"),
        DUMP_REAL(hcmat1, "%12.4f"),
        DUMP_REAL(hcmat1p, "%12.4f"),
        DUMP_REAL(hcmat2, "%12.4f"),
        DUMP_REAL(hcmat2p, "%12.4f"),
        DUMP_REAL(hcmat3p, "%12.4f"),
        DUMP_REAL(hcon1mat, "%12.4f"),
        DUMP_REAL(hcon2mat, "%12.4f"),
        DUMP_REAL(hcon3mat, "%12.4f"),
    }},
    {{DUMP_REALS(hd, R_GF, T_PRESENT, "%12.6f")}},
    {{DUMP_REAL(herdbook, "%12.4f")}},
    {{DUMP_REALS(hm, R_GF, T_PRESENT, "%12.6f")}},
    {{DUMP_REAL(hmpf, "%12.4f")}},
    {{
        DUMP_INT(insc),
        DUMP_INT(insh),
        DUMP_REAL(intcm, "%12.4f"),
        DUMP_REAL(intcmc, "%12.4f"),
    }},
    {{
        DUMP_REAL(k2, "%12.4f"),
        DUMP_REAL(k3, "%12.4f"),
        DUMP_REAL(k4, "%12.4f"),
        DUMP_REAL(kbd, "%12.4f"),
        DUMP_REAL(kbl, "%12.4f"),
        DUMP_REAL(kbwmf, "%12.4f"),
        DUMP_REAL(kce, "%12.4f", W_CASTRATES),
        DUMP_REAL(kcon2c, "%12.4f"),
        DUMP_REAL(kcon2h, "%12.4f"),
        DUMP_REAL(kcon3c, "%12.4f"),
        DUMP_REAL(kcon3h, "%12.4f"),
        DUMP_REAL(kcp, "%12.4f", W_CASTRATES),
        DUMP_REAL(kdgfxwas, "%12.4f"),
        DUMP_REAL(kdgfxws, "%12.4f"),
        DUMP_REAL(kdgxascf, "%12.4f", W_CASTRATES),
        DUMP_REAL(kdgxscf, "%12.4f", W_CASTRATES),
        DUMP_REAL(kdgxwcf, "%12.4f", W_CASTRATES),
        DUMP_REAL(kdresb, "%12.4f"),
        DUMP_REAL(kdresbh, "%12.4f"),
        DUMP_REAL(kdresc, "%12.4f"),
        DUMP_REAL(kdresch, "%12.4f", W_CASTRATES),
        DUMP_REAL(kdrescwh, "%12.4f"),
        DUMP_REAL(kdresh, "%12.4f"),
        DUMP_REAL(kff, "%12.4f"),
        DUMP_REAL(kfpa, "%12.4f"),
        DUMP_REAL(kfw, "%12.4f"),
        DUMP_REAL(kgaincf, "%12.4f", W_CASTRATES),
        DUMP_REAL(kgainmf, "%12.4f"),
        DUMP_REAL(kgcon1mf, "%12.4f"),
        DUMP_REAL(kgcon2mf, "%12.4f"),
        DUMP_REAL(kgcon3mf, "%12.4f"),
        DUMP_REAL(khe, "%12.4f"),
        DUMP_REAL(khp, "%12.4f"),
        DUMP_REAL(km, "%12.4f"),
        DUMP_REAL(kmcwhmin, "%12.4f"),
        DUMP_REAL(kmwbc, "%12.4f"),
        DUMP_REAL(kp21, "%12.4f"),
        DUMP_REAL(kpm1, "%12.4f"),
        DUMP_REAL(kpm2, "%12.4f"),
    }},
    {{DUMP_REALS(kpr, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(kslb, "%12.4f"),
        DUMP_REAL(kslc, "%12.4f", W_CASTRATES),
        DUMP_REAL(kslcx, "%12.4f", W_CASTRATES),
        DUMP_REAL(kslh, "%12.4f"),
        DUMP_REAL(kslhx, "%12.4f"),
        DUMP_REAL(kt, "%12.4f"),
        DUMP_REAL(ktb, "%12.4f"),
        DUMP_REAL(ktf, "%12.4f"),
        DUMP_REAL(ktp, "%12.4f"),
    }},
    {{DUMP_INT(l_inv)}},
    {{DUMP_REALS(l1, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(l2, R_TT, T_PRESENT, "%12.6f")}},
    {{DUMP_REALS(l2_0, R_TT, T_PRESENT, "%12.6f")}},
    {{DUMP_REALS(l3, R_LL, T_PRESENT, "%14.6f")}},
    {{DUMP_REALS(l4, R_LL, T_PRESENT, "%14.6f")}},
    {{DUMP_REALS(labdys, R_DD, T_ALL, "%14.6f")}},
    {{
        DUMP_INT(lactcur),
        DUMP_REAL(lengbt, "%12.6f"),
        DUMP_REAL(lghrcyc, "%12.6f"),
        DUMP_REAL(lgpre, "%12.6f"),
    }},
    {{DUMP_REALS(life, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(lifebb, "%12.6f"),
        DUMP_INT(LL),
        DUMP_REAL(lm2, "%12.6f"),
        DUMP_REAL(lm3, "%12.6f"),
        DUMP_REAL(lm4, "%12.6f"),
        DUMP_REAL(lmm, "%12.6f"),
        DUMP_REAL(losc, "%12.6f"),
        DUMP_REAL(losff, "%12.6f"),
        DUMP_REAL(losfpa, "%12.6f"),
        DUMP_REAL(losfw, "%12.6f"),
        DUMP_REAL(losmw, "%12.6f"),
        DUMP_REAL(loswf, "%12.6f"),
    }},
    {{DUMP_REALS(m_gf, R_GF, T_PRESENT, "%12.6f")}},
    {{DUMP_REALS(m_gf0, R_GF, T_PRESENT, "%12.6f")}},
    {{DUMP_REALS(m_sum, R_GF, T_PRESENT, "%12.6f")}},
    {{
        DUMP_INT(maturity),
        DUMP_REAL(mcw, "%12.6f"),
    }},
    {{DUMP_REALS(min, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(mp2, "%12.6f"),
        DUMP_REAL(mp3, "%12.6f"),
        DUMP_REAL(mp4, "%12.6f"),
        DUMP_REAL(mpm, "%12.6f"),
        DUMP_REAL(mpm0, "%12.6f"),
        DUMP_REAL(msel, "%12.6f"),
        DUMP_REAL(mtest, "%12.6f"),
        DUMP_REAL(mwb, "%12.6f"),
    }},
    {{
        DUMP_INT(n),
        DUMP_INT(n_sac),
        DUMP_REAL(Ncal, "%12.4f"),
        DUMP_REAL(nccf, "%12.6f", W_CASTRATES),
        DUMP_REAL(ncows, "%12.6f"),
        DUMP_REAL(ndaycc, "%12.6f"),
        DUMP_REAL(ndaycd, "%12.6f"),
        DUMP_REAL(ndaycw, "%12.6f"),
        DUMP_REAL(ndaydys, "%12.6f"),
    }},
    {{DUMP_REALS(NDEc, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(NDEd, "%12.4f"),
        DUMP_REAL(NDEdys, "%12.6f"),
        DUMP_REAL(NDEm, "%12.4f"),
    }},
    {{DUMP_REALS(NDEr, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(ne, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(neas, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(nebbm, "%12.6f"),
        DUMP_REAL(nebbs, "%12.6f"),
        DUMP_REAL(nebbsl, "%12.6f"),
        DUMP_REAL(nebbw, "%12.6f"),
        DUMP_REAL(nebt, "%12.6f"),
    }},
    {{DUMP_REALS(negs, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(negw, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(nems, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(nemw, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(nepc, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(nes, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(nes0, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(nes1, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(nes2, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(nes3, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(nescal, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(nesl, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(nesncal, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(nesp, R_GG, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(net, "%12.6f"),
        DUMP_REAL(netse, "%12.6f"),
    }},
    {{
        // "new" is spelt new_ in the record, new being a word of the language
        common::DumpRow<Record>{.name = "new", .form = common::DumpForm::Vector, .fmt = "%14.4f", .range = {R_GG},
                                .test = T_PRESENT, .real = DUMP_AT(double, r.new_[i])},
    }},
    {{DUMP_REALS(new1, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(new2, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(new3, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REAL(new4, "%12.6f")}},
    {{DUMP_REALS(newcal, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(newl, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(newncal, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(newp, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(newp1, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(newp2, R_GG, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(Nfav, "%12.6f"),
        DUMP_REAL(Nfc48a, "%12.6f"),
        DUMP_REAL(Nfcba, "%12.6f"),
        DUMP_REAL(nfcf, "%12.6f"),
        DUMP_REAL(Nfcw, "%12.6f"),
        DUMP_REAL(Nffa, "%12.6f"),
        DUMP_REAL(Nfmat, "%12.6f"),
        DUMP_REAL(Nfrp, "%12.6f"),
        DUMP_REAL(Nmc48a, "%12.6f"),
        DUMP_REAL(Nmcba, "%12.6f"),
        DUMP_REAL(nmcf, "%12.6f"),
        DUMP_REAL(Nmcf, "%12.6f"),
        DUMP_REAL(Nmcfb, "%12.6f"),
        DUMP_REAL(Nmcfc, "%12.6f"),
        DUMP_REAL(Nmcw, "%12.6f"),
    }},
    {{DUMP_REALS(np, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(npc, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(npcsn, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(npcsp, R_LL, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(nphs, "%12.6f"),
        DUMP_REAL(nphsold1, "%12.6f"),
        DUMP_REAL(nphsold2, "%12.6f"),
        DUMP_REAL(nr, "%12.6f"),
        DUMP_INT(p1),
        DUMP_INT(p2),
    }},
    {{DUMP_MATRIX(Pb, R_P1, R_P2, T_ALL, "%12.4f")}},
    {{
        DUMP_INT(pbf),
        DUMP_MATRIX(Pc, R_P1, R_P2, T_ALL, "%12.4f"),
    }},
    {{DUMP_MATRIX(Pc0, R_P1, R_P2, T_ALL, "%12.4f")}},
    {{DUMP_REALS(pcal, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pcalc, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pcdys, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(Pcfc, R_P2, T_ALL, "%12.6f")}},
    {{DUMP_REALS(Pcfcd, R_P2, T_ALL, "%12.6f")}},
    {{DUMP_REALS(Pcfcdl, R_P2, T_ALL, "%12.6f")}},
    {{DUMP_REALS(Pcfcdr, R_P2, T_ALL, "%12.6f")}},
    {{DUMP_REALS(Pcfcl, R_P2, T_ALL, "%12.6f")}},
    {{
        DUMP_REAL(Pcfcmc, "%12.4f"),
        DUMP_REAL(Pcfcmcc, "%12.4f"),
        DUMP_REAL(Pcfcmcb, "%12.4f"),
        DUMP_REAL(Pcfcmch, "%12.4f"),
        DUMP_REAL(Pcfcmcca, "%12.4f", W_CASTRATES),
    }},
    {{DUMP_REALS(Pcfcql, R_P2, T_ALL, "%12.6f")}},
    {{DUMP_REALS(Pcfcqm, R_P2, T_ALL, "%12.6f")}},
    {{DUMP_REALS(Pcfcqr, R_P2, T_ALL, "%12.6f")}},
    {{DUMP_REALS(Pcfcr, R_P2, T_ALL, "%12.6f")}},
    {{DUMP_REALS(Pcfl, R_P1, T_ALL, "%12.6f")}},
    {{DUMP_REALS(Pcfld, R_P1, T_ALL, "%12.6f")}},
    {{DUMP_REALS(Pcfldl, R_P1, T_ALL, "%12.6f")}},
    {{DUMP_REALS(Pcfldr, R_P1, T_ALL, "%12.6f")}},
    {{DUMP_REALS(Pcfll, R_P1, T_ALL, "%12.6f")}},
    {{
        DUMP_REAL(Pcflmc, "%12.4f"),
        DUMP_REAL(Pcflmcc, "%12.4f"),
        DUMP_REAL(Pcflmcb, "%12.4f"),
        DUMP_REAL(Pcflmch, "%12.4f"),
        DUMP_REAL(Pcflmcca, "%12.4f", W_CASTRATES),
    }},
    {{DUMP_REALS(Pcflql, R_P1, T_ALL, "%12.6f")}},
    {{DUMP_REALS(Pcflqm, R_P1, T_ALL, "%12.6f")}},
    {{DUMP_REALS(Pcflqr, R_P1, T_ALL, "%12.6f")}},
    {{DUMP_REALS(Pcflr, R_P1, T_ALL, "%12.6f")}},
    {{
        DUMP_INT(pchf),
        DUMP_REALS(pclos, R_LL, T_PRESENT, "%14.4f"),
    }},
    {{DUMP_REAL(pcmf, "%12.6f")}},
    {{DUMP_MATRIX(Pcs, R_P1, R_P2, T_ALL, "%12.4f")}, W_CASTRATES},
    {{DUMP_REALS(pcul, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdi, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdias, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(pdibbm, "%12.6f"),
        DUMP_REAL(pdibbs, "%12.6f"),
        DUMP_REAL(pdibbsl, "%12.6f"),
        DUMP_REAL(pdibbw, "%12.6f"),
        DUMP_REAL(pditb, "%12.6f"),
    }},
    {{DUMP_REALS(pdidf, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdidfx, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdids, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(pdidt, "%12.6f"),
        DUMP_REAL(pdidtb, "%12.6f"),
        DUMP_REAL(pdidtse, "%12.6f"),
    }},
    {{DUMP_REALS(pdidw, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdigs, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdigw, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdims, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdimw, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdipc, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdis, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdis0, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdis1, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdis2, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdis3, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdiscal, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdisl, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdisncal, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdisp, R_GG, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(pdit, "%12.6f"),
        DUMP_REAL(pditse, "%12.6f"),
    }},
    {{DUMP_REALS(pdiw, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdiw1, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdiw2, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdiw3, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REAL(pdiw4, "%12.6f")}},
    {{DUMP_REALS(pdiwcal, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdiwl, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdiwncal, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdiwp, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdiwp1, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pdiwp2, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pf, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REAL(pff, "%12.6f")}},
    {{DUMP_MATRIX(Ph, R_P1, R_P2, T_ALL, "%12.4f")}},
    {{
        DUMP_REAL(phc1, "%12.6f"),
        DUMP_REAL(phc2, "%12.6f"),
        DUMP_REAL(phc3, "%12.6f"),
        DUMP_REAL(phmat1, "%12.4f"),
        DUMP_REAL(phmat2, "%12.4f"),
        DUMP_REAL(php1, "%12.6f"),
        DUMP_REAL(php2, "%12.6f"),
        DUMP_REAL(php3, "%12.6f"),
        DUMP_REAL(phs, "%12.6f"),
    }},
    {{DUMP_REALS(pinmatd, R_LL, T_PRESENT, "%14.4f")}, W_INSC1},
    {{DUMP_REALS(pinmatnd, R_LL, T_PRESENT, "%14.4f")}, W_INSC1},
    {{DUMP_REAL(pl, "%12.6f")}},
    {{DUMP_MATRIX(PM, R_GF, R_GF, T_PRESENT, "%12.6f")}},
    {{DUMP_REALS(pm, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pncal, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pncalc, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pp, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(pr, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(prai, "%12.6f"),
        DUMP_REAL(prair, "%12.6f"),
    }},
    {{DUMP_REALS(pras, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_MATRIX(Prb, R_P1, R_P2, T_ALL, "%12.4f")}},
    {{
        DUMP_REAL(prb, "%12.6f"),
        DUMP_REAL(prbb, "%10.0f"),
        DUMP_REAL(prbbcull, "%12.6f"),
        DUMP_REAL(prbbsel, "%10.0f"),
    }},
    {{DUMP_MATRIX(Prc, R_P1, R_P2, T_ALL, "%12.4f")}},
    {{DUMP_REAL(prc, "%12.6f")}},
    {{DUMP_MATRIX(Prcs, R_P1, R_P2, T_ALL, "%12.4f")}, W_CASTRATES},
    {{
        DUMP_REAL(prcs, "%12.6f", W_CASTRATES),
        DUMP_REAL(prdg, "%12.6f"),
    }},
    {{DUMP_REALS(preg2nmc, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REAL(preg2nmh, "%12.6f")}},
    {{DUMP_REALS(preg3nmc, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REAL(preg3nmh, "%12.6f")}},
    {{DUMP_REALS(pregaic, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REAL(pregaih, "%12.6f")}},
    {{DUMP_REALS(prf, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_MATRIX(Prh, R_P1, R_P2, T_ALL, "%12.4f")}},
    {{DUMP_REAL(prh, "%12.6f")}},
    {{DUMP_REALS(prm, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(prnphse, "%12.6f"),
        DUMP_INT(prodsys),
        DUMP_REAL(profitab, "%12.2f"),
        DUMP_REAL(profitabd, "%12.2f"),
        DUMP_REAL(prot, "%12.6f"),
        DUMP_REAL(prphse, "%12.6f"),
        DUMP_REAL(prrep, "%12.6f"),
    }},
    {{DUMP_REALS(prs, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(prst, "%12.6f"),
        DUMP_REAL(prt, "%12.6f"),
        DUMP_REAL(prtb, "%12.6f"),
        DUMP_REAL(prtse, "%12.6f"),
    }},
    {{DUMP_REALS(prw, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REAL(prwt, "%12.6f")}},
    {{DUMP_REALS(qc, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(qr, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(rev, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(rfi, R_RFI, T_ALL, "%10.4f")}, W_RFI},
    {{
        DUMP_INT(rfi_cow),
        DUMP_INT(rfi_f),
        DUMP_INT(rfi_fa),
        DUMP_INT(rfi_fx),
        DUMP_INT(rfi_h),
    }, W_ALWAYS, W_RFI},
    {{DUMP_REALS(rfis, R_CC, T_ALL, "%10.4f")}, W_RFI},
    {{
        DUMP_REAL(rfisc, "%10.4f", W_RFI_FX),
        DUMP_REAL(rfisf, "%10.4f", W_RFI_FX),
        DUMP_REAL(rfit, "%10.3f", W_RFI_FA),
        DUMP_REAL(rfitb, "%10.3f", W_RFI_FA),
        DUMP_REAL(rfits, "%10.3f", W_RFI_FA),
    }, W_ALWAYS, W_RFI},
    {{DUMP_REALS(rfiw, R_CC, T_ALL, "%10.4f")}, W_RFI},
    {{
        DUMP_REAL(sdcd, "%10.4f"),
        DUMP_REAL(sdce, "%10.4f"),
        DUMP_REAL(sfrp, "%12.6f"),
        DUMP_REAL(sigmawh, "%12.6f"),
    }},
    {{DUMP_REALS(sl, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(sl_1, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(sl_2, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(sl_3, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(sl2, "%12.4f"),
        DUMP_REAL(startbt, "%12.6f"),
    }},
    {{DUMP_REALS(stcd, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(stce, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(straw, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(strawbb, "%12.6f"),
        DUMP_REAL(strawfi, "%12.6f"),
        DUMP_REAL(strawfx, "%12.6f"),
        DUMP_REAL(suml1, "%12.6f"),
    }},
    {{DUMP_MATRIX(t, R_TT, R_TT, T_PRESENT, "%12.6f")}},
    {{DUMP_REALS(tc, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REAL(Tcost, "%12.6f")}},
    {{DUMP_REALS(tdry, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(tdrybbs, "%10.4f"),
        DUMP_REAL(tdrybbse, "%10.4f"),
        DUMP_REAL(tdrybbspdi, "%10.4f"),
        DUMP_REAL(tdrybbw, "%10.4f"),
        DUMP_REAL(tdrybbwe, "%10.4f"),
        DUMP_REAL(tdrybbwpdi, "%10.4f"),
        DUMP_REAL(tdryt, "%10.4f"),
        DUMP_REAL(tdrytb, "%10.4f"),
        DUMP_REAL(tdrytbe, "%10.4f"),
        DUMP_REAL(tdrytbpdi, "%10.4f"),
        DUMP_REAL(tdryte, "%10.4f"),
        DUMP_REAL(tdrytpdi, "%10.4f"),
        DUMP_REAL(tdryts, "%10.4f"),
        DUMP_REAL(tdrytse, "%10.4f"),
        DUMP_REAL(tdrytspdi, "%10.4f"),
    }},
    {{DUMP_REALS(tdrye, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(tdryfas, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(tdryfase, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(tdryfaspdi, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(tdrypdi, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(tdrys, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(tdryse, R_CC, T_PRESENT, "%10.4f")}},
    {{DUMP_REALS(tdryspdi, R_CC, T_PRESENT, "%10.4f")}},
    {{DUMP_REALS(tdryw, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(tdrywe, R_CC, T_PRESENT, "%10.4f")}},
    {{DUMP_REALS(tdrywpdi, R_CC, T_PRESENT, "%10.4f")}},
    {{
        DUMP_INT(tech1),
        DUMP_REAL(Tprof, "%12.6f"),
        DUMP_REAL(Tprofh, "%12.6f"),
        DUMP_REAL(Tprofl, "%12.6f"),
    }},
    {{DUMP_REALS(tr, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(Trev, "%12.6f"),
        DUMP_INT(TT),
        DUMP_INTS(to, R_TRAIT, "%d"),
        DUMP_INTS(tt, R_TRAIT, "%d"),
        DUMP_REAL(tvh, "%12.6f"),
        DUMP_REAL(tvl, "%12.6f"),
        DUMP_REAL(tvm, "%12.6f"),
    }},
    {{DUMP_REAL(u, "%12.6f")}},
    {{DUMP_REALS(vetdys, R_DD, T_ALL, "%14.6f")}},
    {{
        DUMP_REAL(w1conf, "%12.6f"),
        DUMP_REAL(w1conm, "%12.6f"),
        DUMP_REAL(w2conf, "%12.6f"),
        DUMP_REAL(w2conm, "%12.6f"),
        DUMP_REAL(w3conf, "%12.6f"),
        DUMP_REAL(w3conm, "%12.6f"),
    }},
    {{DUMP_REALS(wat, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(wbbse, "%12.6f"),
        DUMP_REAL(wbbst, "%12.6f"),
        DUMP_REAL(wbbt, "%12.6f"),
        DUMP_REAL(wbfat, "%12.6f"),
    }},
    {{DUMP_REALS(wcacal, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(wccal, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(wcc, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(wccw, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(wcd, R_LL, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(wcdys, R_LL, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(wcfat, "%12.6f", W_CASTRATES),
        DUMP_REAL(wcwsc, "%12.6f", W_CASTRATES),
        DUMP_REAL(wcwsf, "%12.6f"),
        DUMP_REAL(wcwsm, "%12.6f"),
        DUMP_REAL(wcxfat, "%12.6f", W_CASTRATES),
        DUMP_REAL(wcxs, "%12.6f", W_CASTRATES),
        DUMP_REAL(wcxw, "%12.6f", W_CASTRATES),
        DUMP_REAL(wdcwf, "%12.6f"),
        DUMP_REAL(wdcwm, "%12.6f"),
        DUMP_REAL(wdwsc, "%12.6f", W_CASTRATES),
        DUMP_REAL(wdwsf, "%12.6f"),
        DUMP_REAL(wdwsm, "%12.6f"),
        DUMP_REAL(wfrep, "%12.6f"),
        DUMP_REAL(wfxs, "%12.6f"),
        DUMP_REAL(wfxw, "%12.6f"),
        DUMP_REAL(wh1cal, "%12.6f"),
        DUMP_REAL(wh2cal, "%12.6f"),
        DUMP_REAL(wh3cal, "%12.6f"),
        DUMP_REAL(whcal, "%12.6f"),
        DUMP_REAL(whcmat, "%12.6f"),
        DUMP_REAL(whcmat1, "%12.6f"),
        DUMP_REAL(whcmat2, "%12.6f"),
        DUMP_REAL(whcmat3, "%12.6f"),
        DUMP_REAL(whdmh, "%12.6f"),
        DUMP_REAL(whfat, "%12.6f"),
        DUMP_REAL(whmat, "%12.6f"),
        DUMP_REAL(whmat1, "%12.6f"),
        DUMP_REAL(whmat2, "%12.6f"),
        DUMP_REAL(whmat3, "%12.6f"),
        DUMP_REAL(whmin, "%12.6f"),
        DUMP_REAL(whxfat, "%12.6f"),
    }},
    {{DUMP_REALS(wl, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(wl_1, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(wl_2, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(wl_3, R_CC, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(wnphse, "%12.6f"),
        DUMP_REAL(wphse, "%12.6f"),
        DUMP_REAL(wpreg, "%12.6f"),
    }},
    {{DUMP_REALS(ws0, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(ws1, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(ws2, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REAL(ws3, "%12.6f")}},
    {{DUMP_REALS(ww, R_CC, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(ww1, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(ww2, R_GG, T_PRESENT, "%14.4f")}},
    {{DUMP_REALS(ww3, R_GG, T_PRESENT, "%14.4f")}},
    {{
        DUMP_REAL(wwf, "%12.6f"),
        DUMP_REAL(wwm, "%12.6f"),
    }},
    {{DUMP_REALS(zzlosc, R_ZZ, T_PRESENT, "%12.6f")}},
    };
    // Handing out a reference is sound because the table is static and lives to the end of the
    // program; callers get the same constant object and never a copy.
    return table;
}

// Turns a range code into the element indices to visit, in the order of writing. The bounds come
// from the sizes in the record (DD, LL, p1, p2, CC, GG, TT, acs, acd), so these must be set before
// a dump. Two ways of counting meet here: classes, cow cycles and price-grid axes start at 0,
// while traits, flags, categories and the gene-flow vectors start at 1 and leave element 0 out. A
// matrix row names two ranges, one for each index.
std::vector<int> indices(const Record& r, int range)
{
    // Both ends are included. If b lies below a the result is empty: with DD 1, R_DD1 asks for
    // run(0, -1) and gets no index at all, which needs no special case.
    auto run = [](int a, int b) {
        std::vector<int> v;
        for (int i = a; i <= b; ++i)
            v.push_back(i);
        return v;
    };
    // The switch is over a plain int, since shared and own codes come through the same parameter.
    // The compiler therefore cannot point out an enumerator that has no case; such a code falls
    // through to the empty list at the end.
    switch (range) {
    case R_DD: return run(0, r.DD - 1);
    // Stops one short of the last class, so DD 4 gives 0, 1, 2 against 0, 1, 2, 3 for R_DD.
    case R_DD1: return run(0, r.DD - 2);
    // Counted from 0 like the c loops in costs(): LL 10 gives 0 .. 9. The states of the cows are
    // not visited this way; they are categories and come under R_CC.
    case R_LL: return run(0, r.LL - 1);
    // First index of the matrices such as Pb, Pc and Ph, with R_P2 as the second. The two sizes
    // are independent, so exchanging the codes in a row would read the matrix with its bounds
    // swapped.
    case R_P1: return run(0, r.p1 - 1);
    case R_P2: return run(0, r.p2 - 1);
    // NTRAIT is one more than the highest trait number, as traits are counted from 1. It is a
    // constant and not a member of the record, so this range is the same in each run.
    case R_TRAIT: return run(1, NTRAIT - 1);
    // A fixed range: the four flags do not depend on a size in the record. A further flag would be
    // missing from the dump until this bound is raised.
    case R_FLAG: return run(1, 4);
    // Also fixed, and used by the zzlosc row alone. The bound is a literal, so it has to be
    // changed together with the array if its length changes.
    case R_ZZ: return run(1, 49);
    // The categories proper, the same span that costs() and discounting() loop over. Element 0,
    // which costs() clears along with the others, is not visited.
    case R_CC: return run(1, r.CC);
    // Goes on beyond CC to the heifer sub-groups, and so suits arrays such as d, dw1 and dw2, from
    // which costs() takes the days of those groups.
    case R_GG: return run(1, r.GG);
    // Used for the vectors l2 and l2_0 and for both indices of the matrix t, which is therefore
    // visited as a square.
    case R_TT: return run(1, r.TT);
    // The length is the sum of two sizes and one more: acs 2 and acd 10 give the indices 1 .. 13.
    // It covers hd, hm and the m_ vectors, and both indices of PM, so PM has 13 by 13 elements to
    // visit in that case.
    case R_GF: return run(1, r.acs + r.acd + 1);
    case R_RFI:
        // The order of this list is the order in which the elements are visited: the three groups
        // that died come first, then the slaughtered and culled ones. Sorting it would reorder the
        // rfi lines. It takes in the castrates without asking whether any are fattened, and the
        // row's test T_ALL does not ask either.
        return {cat::fattened_bulls_died,          cat::fattened_castrates_died,    cat::fattened_heifers_died,
                cat::fattened_heifers_slaughtered, cat::fattened_heifers_culled,    cat::fattened_bulls_slaughtered,
                cat::fattened_bulls_culled,        cat::fattened_castrates_culled, cat::fattened_castrates_slaughtered};
    }
    // Reached with a code that has no case above. No index means that no element of the array is
    // visited, so a forgotten case shows up as missing lines and not as a failure.
    return {};
}

// k is a trait number, from 1 to NTRAIT - 1. In tt, 0 stands for a direct component alone, 1 for a
// maternal one alone and 2 for both, so this function and maternal() are both true for 2 and
// exactly one of them is true for 0 or 1.
bool direct(const Record& r, int k)
{
    return r.tt[k] == 0 || r.tt[k] == 2;
}

// Counterpart of direct() for the other component. Any tt outside 0, 1 and 2 makes both functions
// false, and such a trait would then be absent from the rows that depend on them.
bool maternal(const Record& r, int k)
{
    return r.tt[k] == 1 || r.tt[k] == 2;
}

// Decides for one element, with value v at index i, whether it is written. The last parameter is
// the second index of a matrix; it has no name because no test here needs it, but it must stay,
// since the rules object takes a function of this shape. The tests on traits use i to look into tt
// and to, so they may be set only on rows whose range is R_TRAIT; with a range such as R_CC the
// index could run past those arrays.
bool passes(const Record& r, int test, double v, int i, int)
{
    switch (test) {
    // The component is asked for first and the value second. A trait without a direct component is
    // thus left out even if a value is stored for it, and one that has the component is still left
    // out when the shared presence test rejects the value.
    case T_PRESENT_DIRECT: return direct(r, i) && common::dump_present(v);
    // The same two steps for the maternal side. A trait with tt 2 goes through both cases, once
    // for its row ew_d and once for ew_m, each time with the value of that array.
    case T_PRESENT_MATERNAL: return maternal(r, i) && common::dump_present(v);
    // Three settings have to agree, and v is not looked at. With gstd 3, to 2 and tt 1 the element
    // is written even if it is 0; with gstd 1 none is written, whatever the trait. The rows for
    // gstd_d use two shared tests instead, one for each value of gstd.
    case T_GSTD_M: return (r.gstd == 2 || r.gstd == 3) && r.to[i] == 2 && maternal(r, i);
    }
    // Codes not handled above belong to the shared tests, among them T_PRESENT and T_ALL, which
    // most rows use. The record goes along because a shared test may depend on its settings and
    // not just on the value.
    return common::dump_shared_passes(r, test, v, i);
}

// Answers a condition for a row, a paragraph or a blank line; the same codes serve all three. The
// answer depends on the record alone and on no element, so it is the same for a whole array. Tests
// that vary from element to element belong in passes().
bool holds(const Record& r, int when)
{
    switch (when) {
    case W_ALWAYS: return true;
    // A limit instead of a comparison with 0, so a tiny remainder from rounding does not count as
    // castrates being fattened. A pcmf of 0.0000001 gives false, one of 0.05 gives true.
    case W_CASTRATES: return static_cast<double>(r.pcmf) > 1e-6;
    // Adding the settings saves four comparisons and works as long as none is negative: 0 + 1 + 0
    // + 0 is enough for true. rfi_f is written in the dump but is not part of this sum.
    case W_RFI: return r.rfi_h + r.rfi_cow + r.rfi_fa + r.rfi_fx > 0;
    // Asks for exactly 1, whereas W_RFI accepts any positive sum. With rfi_cow 1 and rfi_fa 0,
    // W_RFI holds but the rows rfit, rfitb and rfits are left out.
    case W_RFI_FA: return r.rfi_fa == 1;
    case W_RFI_FX: return r.rfi_fx == 1;
    // The other values of insc leave the two paragraphs out entirely, together with their names in
    // dump_paragraph_names().
    case W_INSC1: return r.insc == 1;
    // Compared with exactly 0 and not with the limit of 1e-6 that costs() applies to l1. A share
    // of 0.0000001 therefore still brings the lines into the dump, although costs() has left the
    // cost of that category at 0.
    case W_L1_12: return r.l1[cat::fattened_heifers_slaughtered] != 0.0f;
    case W_L1_14: return r.l1[cat::fattened_bulls_slaughtered] != 0.0f;
    case W_L1_17: return r.l1[cat::fattened_castrates_slaughtered] != 0.0f;
    case W_L1_23: return r.l1[cat::breeding_heifers_sold] != 0.0f;
    case W_L1_24: return r.l1[cat::pregnant_heifers_sold] != 0.0f;
    }
    // A code without a case counts as met, the opposite of indices(), where an unknown code gives
    // nothing. A forgotten condition thus adds lines to the dump instead of hiding them.
    return true;
}

// Ties this model's three decisions (which indices, which elements, which conditions) to the
// shared dump code. The writers and the finite checks below are given this one object and the one
// table, so a change to a rule reaches them together. The functions must stay in this order, as
// nothing here names the member each one fills.
const common::DumpRules<Record> rules = {indices, passes, holds};

} // namespace

// Lists the paragraphs whose condition holds for this record, in file order, each under the name
// of its first row. With pcmf 0 the names Pcs and Prcs are missing; with insc 2 pinmatd and
// pinmatnd are missing. The result belongs to the record it was asked for and has to be fetched
// again if such settings change.
std::vector<std::string> dump_paragraph_names(const Record& r)
{
    std::vector<std::string> names;
    // Looks at the paragraph's own condition and at nothing else. A first row with a condition of
    // its own still lends its name: the paragraph that begins with costfatb is listed under it
    // even when no bulls are slaughtered and that line is not written. The condition of the blank
    // line is ignored too, so rfi_cow is listed in each run.
    for (const Paragraph& p : paragraphs())
        if (holds(r, p.when))
            names.push_back(p.rows.front().name);
    return names;
}

// Takes no record, so settings such as pcmf or insc cannot affect the result, unlike
// dump_paragraph_names(). A name need not be unique in the table: gstd_d stands in two rows, one
// for each of two tests, so a caller should not use the names as keys without allowing for that.
std::vector<std::string> dump_row_names()
{
    return common::dump_row_names(paragraphs());
}

void write_dump(const Record& r, FILE* f)
{
    common::write_dump_paragraphs(f, r, paragraphs(), rules);
}

// The same table and rules as write_dump(), with one format handed over for the values. Seventeen
// significant digits are enough to tell any two doubles apart, so a small change that four
// decimals would hide becomes visible: a float of 0.1 reads 0.10000000149011612 instead of 0.1000.
void write_exact_dump(const Record& r, FILE* f)
{
    common::write_dump_paragraphs(f, r, paragraphs(), rules, "%.17g");
}

// Unlike the check in variable_dump(), this one does not depend on check_invariants and is made in
// each build. It goes by the same table and rules as the writers, so a quantity that has no row in
// the table is outside its reach.
void require_finite_base_dump(const Record& r)
{
    common::require_finite_dump(r, paragraphs(), rules);
}

// Produces the dump as a named file. The record is const here and in the functions it is passed
// to, so a dump can be taken between two steps of the model without changing the results.
void variable_dump(const Record& r, const char* file)
{
    // Runs before the file is written, so a value that is not finite is met while nothing of this
    // dump has been put out. The condition is known at compile time, and with check_invariants
    // false the call costs nothing at run time. As this is not a template, the call is still
    // compiled and must stay valid in both settings.
    if constexpr (common::check_invariants)
        common::check_dump_finite(r, paragraphs(), rules, file);
    // The shared helper supplies the stream, and the lambda fills it, so opening the file is not
    // the concern of write_dump(). The lambda holds the record by reference and is meant to be run
    // within this call, not kept for later.
    common::write_output_file(file, [&](FILE* f) { write_dump(r, f); });
}

} // namespace kaldu
