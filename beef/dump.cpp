// The variable dump CHECK: one line per quantity of the record, in a fixed
// order of paragraphs separated by blank lines, each array element under
// its presence test.
#include "dump.h"

#include <cstdio>
#include <vector>

#include "../common/dump.h"
#include "../common/frame.h"
#include "../common/stop.h"
#include "../common/textio.h"

namespace kaldu {

namespace {

// Index ranges, from the model's sizes.
enum Range { R_DD, R_DD1, R_LL, R_P1, R_P2, R_TRAIT, R_FLAG, R_ZZ, R_CC, R_GG, R_TT, R_GF, R_RFI };
// Conditions of a group of lines (for the trait arrays, per element).
enum Cond {
    C_NONE, C_CASTRATES, C_RFI_FA, C_RFI_FX, C_TT_DIRECT, C_TT_MATERNAL, C_GSTD_M, C_GSTD2_D, C_GSTD3_D,
    C_L1_12, C_L1_14, C_L1_17, C_L1_23, C_L1_24,
};
// Conditions of a whole paragraph or of its blank line.
enum Para { P_ALWAYS, P_INSC1, P_CASTRATES, P_RFI, P_RFI_BLANK };

enum class Shape { Scalar, Vector, Matrix };

struct Line {
    Shape shape;
    const char* name;
    double (*scalar)(const Record&) = nullptr;
    int (*iscalar)(const Record&) = nullptr;
    double (*vec)(const Record&, int) = nullptr;
    int (*ivec)(const Record&, int) = nullptr;
    double (*mat)(const Record&, int, int) = nullptr;
    Range r1 = R_LL, r2 = R_LL;
    const char* fmt = "";
    bool present = false;
    Cond cond = C_NONE;
};

struct Paragraph {
    Para when;
    std::vector<Line> lines;
};

Line scalar_real(const char* name, double (*f)(const Record&), const char* fmt, Cond c = C_NONE)
{
    Line l{Shape::Scalar, name};
    l.scalar = f, l.fmt = fmt, l.cond = c;
    return l;
}
Line scalar_int(const char* name, int (*f)(const Record&), const char* fmt, Cond c = C_NONE)
{
    Line l{Shape::Scalar, name};
    l.iscalar = f, l.fmt = fmt, l.cond = c;
    return l;
}
Line vector_real(const char* name, double (*f)(const Record&, int), Range r, const char* fmt, bool present, Cond c)
{
    Line l{Shape::Vector, name};
    l.vec = f, l.r1 = r, l.fmt = fmt, l.present = present, l.cond = c;
    return l;
}
Line vector_int(const char* name, int (*f)(const Record&, int), Range r, const char* fmt, bool present, Cond c)
{
    Line l{Shape::Vector, name};
    l.ivec = f, l.r1 = r, l.fmt = fmt, l.present = present, l.cond = c;
    return l;
}
Line matrix_real(const char* name, double (*f)(const Record&, int, int), Range r1, Range r2, const char* fmt,
                 bool present)
{
    Line l{Shape::Matrix, name};
    l.mat = f, l.r1 = r1, l.r2 = r2, l.fmt = fmt, l.present = present;
    return l;
}

const std::vector<Paragraph>& paragraphs()
{
    static const std::vector<Paragraph> table = {
    {P_ALWAYS, {
        scalar_real("a2", [](const Record& r) -> double { return r.a2; }, "%12.4f", C_NONE),
        scalar_real("a3", [](const Record& r) -> double { return r.a3; }, "%12.4f", C_NONE),
        scalar_real("a4", [](const Record& r) -> double { return r.a4; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ab", [](const Record& r, int i) -> double { return r.ab[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_int("acd", [](const Record& r) -> int { return r.acd; }, "%d", C_NONE),
        scalar_int("acs", [](const Record& r) -> int { return r.acs; }, "%d", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("addry", [](const Record& r, int i) -> double { return r.addry[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("addrybbs", [](const Record& r) -> double { return r.addrybbs; }, "%10.4f", C_NONE),
        scalar_real("addrybbw", [](const Record& r) -> double { return r.addrybbw; }, "%10.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("addryfas", [](const Record& r, int i) -> double { return r.addryfas[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("addrys", [](const Record& r, int i) -> double { return r.addrys[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("addryt", [](const Record& r) -> double { return r.addryt; }, "%10.4f", C_NONE),
        scalar_real("addrytb", [](const Record& r) -> double { return r.addrytb; }, "%10.4f", C_NONE),
        scalar_real("addrytse", [](const Record& r) -> double { return r.addrytse; }, "%10.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("addryw", [](const Record& r, int i) -> double { return r.addryw[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("adg", [](const Record& r, int i) -> double { return r.adg[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("adgbbt", [](const Record& r) -> double { return r.adgbbt; }, "%12.4f", C_NONE),
        scalar_real("adgcon1f", [](const Record& r) -> double { return r.adgcon1f; }, "%12.4f", C_NONE),
        scalar_real("adgcon1m", [](const Record& r) -> double { return r.adgcon1m; }, "%12.4f", C_NONE),
        scalar_real("adgcon2f", [](const Record& r) -> double { return r.adgcon2f; }, "%12.4f", C_NONE),
        scalar_real("adgcon2m", [](const Record& r) -> double { return r.adgcon2m; }, "%12.4f", C_NONE),
        scalar_real("adgcon3f", [](const Record& r) -> double { return r.adgcon3f; }, "%12.4f", C_NONE),
        scalar_real("adgcon3m", [](const Record& r) -> double { return r.adgcon3m; }, "%12.4f", C_NONE),
        scalar_real("adgfrep", [](const Record& r) -> double { return r.adgfrep; }, "%12.4f", C_NONE),
        scalar_real("adgh1s", [](const Record& r) -> double { return r.adgh1s; }, "%12.4f", C_NONE),
        scalar_real("adgh2s", [](const Record& r) -> double { return r.adgh2s; }, "%12.4f", C_NONE),
        scalar_real("adgh2w", [](const Record& r) -> double { return r.adgh2w; }, "%12.4f", C_NONE),
        scalar_real("adgh3s", [](const Record& r) -> double { return r.adgh3s; }, "%12.4f", C_NONE),
        scalar_real("adgh3w", [](const Record& r) -> double { return r.adgh3w; }, "%12.4f", C_NONE),
        scalar_real("adgh4w", [](const Record& r) -> double { return r.adgh4w; }, "%12.4f", C_NONE),
        scalar_real("adghcal", [](const Record& r) -> double { return r.adghcal; }, "%12.4f", C_NONE),
        scalar_real("adgtm", [](const Record& r) -> double { return r.adgtm; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("adgs0", [](const Record& r, int i) -> double { return r.adgs0[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("adgs1", [](const Record& r, int i) -> double { return r.adgs1[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("adgs2", [](const Record& r, int i) -> double { return r.adgs2[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("adgs3", [](const Record& r, int i) -> double { return r.adgs3[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("adgst", [](const Record& r) -> double { return r.adgst; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("adgw", [](const Record& r, int i) -> double { return r.adgw[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("adgw1", [](const Record& r, int i) -> double { return r.adgw1[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("adgw2", [](const Record& r, int i) -> double { return r.adgw2[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("adgw3", [](const Record& r, int i) -> double { return r.adgw3[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("adgw4", [](const Record& r) -> double { return r.adgw4; }, "%12.4f", C_NONE),
        scalar_real("adgwsc", [](const Record& r) -> double { return r.adgwsc; }, "%12.4f", C_CASTRATES),
        scalar_real("adgwsf", [](const Record& r) -> double { return r.adgwsf; }, "%12.4f", C_NONE),
        scalar_real("adgwsm", [](const Record& r) -> double { return r.adgwsm; }, "%12.4f", C_NONE),
        scalar_real("adgwt", [](const Record& r) -> double { return r.adgwt; }, "%12.4f", C_NONE),
        scalar_real("agebbcull", [](const Record& r) -> double { return r.agebbcull; }, "%12.4f", C_NONE),
        scalar_real("agebbm", [](const Record& r) -> double { return r.agebbm; }, "%12.4f", C_NONE),
        scalar_real("agebbse", [](const Record& r) -> double { return r.agebbse; }, "%12.4f", C_NONE),
        scalar_real("agebbst", [](const Record& r) -> double { return r.agebbst; }, "%12.4f", C_NONE),
        scalar_real("agebbt", [](const Record& r) -> double { return r.agebbt; }, "%12.4f", C_NONE),
        scalar_real("agecal", [](const Record& r) -> double { return r.agecal; }, "%12.4f", C_NONE),
        scalar_real("agecwsc", [](const Record& r) -> double { return r.agecwsc; }, "%12.4f", C_CASTRATES),
        scalar_real("agecwsf", [](const Record& r) -> double { return r.agecwsf; }, "%12.4f", C_NONE),
        scalar_real("agecwsm", [](const Record& r) -> double { return r.agecwsm; }, "%12.4f", C_NONE),
        scalar_real("agedcw", [](const Record& r) -> double { return r.agedcw; }, "%12.4f", C_NONE),
        scalar_real("agedmh", [](const Record& r) -> double { return r.agedmh; }, "%12.4f", C_NONE),
        scalar_real("agedwsc", [](const Record& r) -> double { return r.agedwsc; }, "%12.4f", C_CASTRATES),
        scalar_real("agedwsf", [](const Record& r) -> double { return r.agedwsf; }, "%12.4f", C_NONE),
        scalar_real("agedwsm", [](const Record& r) -> double { return r.agedwsm; }, "%12.4f", C_NONE),
        scalar_real("agefrep", [](const Record& r) -> double { return r.agefrep; }, "%12.4f", C_NONE),
        scalar_real("ageh1cal", [](const Record& r) -> double { return r.ageh1cal; }, "%12.4f", C_NONE),
        scalar_real("ageh2cal", [](const Record& r) -> double { return r.ageh2cal; }, "%12.4f", C_NONE),
        scalar_real("ageh3cal", [](const Record& r) -> double { return r.ageh3cal; }, "%12.4f", C_NONE),
        scalar_real("agehcmat", [](const Record& r) -> double { return r.agehcmat; }, "%12.4f", C_NONE),
        scalar_real("agehcmat1", [](const Record& r) -> double { return r.agehcmat1; }, "%12.4f", C_NONE),
        scalar_real("agehcmat2", [](const Record& r) -> double { return r.agehcmat2; }, "%12.4f", C_NONE),
        scalar_real("agehcmat3", [](const Record& r) -> double { return r.agehcmat3; }, "%12.4f", C_NONE),
        scalar_real("agehmat", [](const Record& r) -> double { return r.agehmat; }, "%12.4f", C_NONE),
        scalar_real("agehmat1", [](const Record& r) -> double { return r.agehmat1; }, "%12.4f", C_NONE),
        scalar_real("agehmat2", [](const Record& r) -> double { return r.agehmat2; }, "%12.4f", C_NONE),
        scalar_real("agehmat3", [](const Record& r) -> double { return r.agehmat3; }, "%12.4f", C_NONE),
        scalar_real("agesc", [](const Record& r) -> double { return r.agesc; }, "%12.4f", C_CASTRATES),
        scalar_real("agesf", [](const Record& r) -> double { return r.agesf; }, "%12.4f", C_NONE),
        scalar_real("agesm", [](const Record& r) -> double { return r.agesm; }, "%12.4f", C_NONE),
        scalar_real("agew", [](const Record& r) -> double { return r.agew; }, "%12.4f", C_NONE),
        scalar_real("aic", [](const Record& r) -> double { return r.aic; }, "%12.4f", C_NONE),
        scalar_real("aih", [](const Record& r) -> double { return r.aih; }, "%12.4f", C_NONE),
        scalar_real("aihc", [](const Record& r) -> double { return r.aihc; }, "%12.4f", C_NONE),
        scalar_real("am", [](const Record& r) -> double { return r.am; }, "%12.4f", C_NONE),
        scalar_real("anphse", [](const Record& r) -> double { return r.anphse; }, "%12.4f", C_NONE),
        scalar_real("anphse1", [](const Record& r) -> double { return r.anphse1; }, "%12.4f", C_NONE),
        scalar_real("anphse2", [](const Record& r) -> double { return r.anphse2; }, "%12.4f", C_NONE),
        scalar_real("aphse", [](const Record& r) -> double { return r.aphse; }, "%12.4f", C_NONE),
        scalar_real("aphse1", [](const Record& r) -> double { return r.aphse1; }, "%12.4f", C_NONE),
        scalar_real("aphse2", [](const Record& r) -> double { return r.aphse2; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("atdry", [](const Record& r, int i) -> double { return r.atdry[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("atdrybbs", [](const Record& r) -> double { return r.atdrybbs; }, "%10.4f", C_NONE),
        scalar_real("atdrybbw", [](const Record& r) -> double { return r.atdrybbw; }, "%10.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("atdryfas", [](const Record& r, int i) -> double { return r.atdryfas[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("atdrys", [](const Record& r, int i) -> double { return r.atdrys[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("atdryt", [](const Record& r) -> double { return r.atdryt; }, "%10.4f", C_NONE),
        scalar_real("atdrytb", [](const Record& r) -> double { return r.atdrytb; }, "%10.4f", C_NONE),
        scalar_real("atdrytse", [](const Record& r) -> double { return r.atdrytse; }, "%10.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("atdryw", [](const Record& r, int i) -> double { return r.atdryw[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("avelifecc", [](const Record& r) -> double { return r.avelifecc; }, "%12.4f", C_NONE),
        scalar_real("avelifecy", [](const Record& r) -> double { return r.avelifecy; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("b2", [](const Record& r) -> double { return r.b2; }, "%12.4f", C_NONE),
        scalar_real("b3", [](const Record& r) -> double { return r.b3; }, "%12.4f", C_NONE),
        scalar_real("b4", [](const Record& r) -> double { return r.b4; }, "%12.4f", C_NONE),
        scalar_real("bm", [](const Record& r) -> double { return r.bm; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("bw", [](const Record& r, int i) -> double { return r.bw[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("bwf", [](const Record& r) -> double { return r.bwf; }, "%12.4f", C_NONE),
        scalar_real("bwm", [](const Record& r) -> double { return r.bwm; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("c2", [](const Record& r) -> double { return r.c2; }, "%12.4f", C_NONE),
        scalar_real("c3", [](const Record& r) -> double { return r.c3; }, "%12.4f", C_NONE),
        scalar_real("c4", [](const Record& r) -> double { return r.c4; }, "%12.4f", C_NONE),
        scalar_real("calfloss", [](const Record& r) -> double { return r.calfloss; }, "%12.4f", C_NONE),
        scalar_int("CC", [](const Record& r) -> int { return r.CC; }, "%d", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("cculcm", [](const Record& r, int i) -> double { return r.cculcm[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("cculmc", [](const Record& r, int i) -> double { return r.cculmc[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("clcm", [](const Record& r, int i) -> double { return r.clcm[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("clmc", [](const Record& r, int i) -> double { return r.clmc[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("cm", [](const Record& r) -> double { return r.cm; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("cmat", [](const Record& r, int i) -> double { return r.cmat[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("cmd", [](const Record& r) -> double { return r.cmd; }, "%12.4f", C_NONE),
        scalar_real("con_1", [](const Record& r) -> double { return r.con_1; }, "%12.4f", C_NONE),
        scalar_real("con_2", [](const Record& r) -> double { return r.con_2; }, "%12.4f", C_NONE),
        scalar_real("con_3", [](const Record& r) -> double { return r.con_3; }, "%12.4f", C_NONE),
        scalar_real("conh1", [](const Record& r) -> double { return r.conh1; }, "%12.4f", C_NONE),
        scalar_real("conh2", [](const Record& r) -> double { return r.conh2; }, "%12.4f", C_NONE),
        scalar_real("conh3", [](const Record& r) -> double { return r.conh3; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("cost", [](const Record& r, int i) -> double { return r.cost[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("costbb", [](const Record& r) -> double { return r.costbb; }, "%12.4f", C_NONE),
        scalar_real("costc", [](const Record& r) -> double { return r.costc; }, "%12.2f", C_NONE),
        scalar_real("costcowy", [](const Record& r) -> double { return r.costcowy; }, "%12.4f", C_NONE),
        scalar_real("costcw", [](const Record& r) -> double { return r.costcw; }, "%12.4f", C_NONE),
        scalar_real("costcwf", [](const Record& r) -> double { return r.costcwf; }, "%12.4f", C_NONE),
        scalar_real("costcwm", [](const Record& r) -> double { return r.costcwm; }, "%12.4f", C_NONE),
        scalar_real("costcwfkg", [](const Record& r) -> double { return r.costcwfkg; }, "%12.4f", C_NONE),
        scalar_real("costcwmkg", [](const Record& r) -> double { return r.costcwmkg; }, "%12.4f", C_NONE),
        scalar_real("costdc", [](const Record& r) -> double { return r.costdc; }, "%12.4f", C_NONE),
        scalar_real("costdf", [](const Record& r) -> double { return r.costdf; }, "%12.4f", C_NONE),
        scalar_real("costdys", [](const Record& r) -> double { return r.costdys; }, "%12.4f", C_NONE),
        scalar_real("costdysc", [](const Record& r) -> double { return r.costdysc; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("costf", [](const Record& r, int i) -> double { return r.costf[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("costfas", [](const Record& r, int i) -> double { return r.costfas[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("costfatb", [](const Record& r) -> double { return r.costfatb; }, "%12.4f", C_L1_14),
        scalar_real("costfatbkg", [](const Record& r) -> double { return r.costfatbkg; }, "%12.4f", C_L1_14),
        scalar_real("costfatc", [](const Record& r) -> double { return r.costfatc; }, "%12.4f", C_L1_17),
        scalar_real("costfatckg", [](const Record& r) -> double { return r.costfatckg; }, "%12.4f", C_L1_17),
        scalar_real("costfath", [](const Record& r) -> double { return r.costfath; }, "%12.4f", C_L1_12),
        scalar_real("costfathkg", [](const Record& r) -> double { return r.costfathkg; }, "%12.4f", C_L1_12),
        scalar_real("costfbb", [](const Record& r) -> double { return r.costfbb; }, "%12.4f", C_NONE),
        scalar_real("costfbbs", [](const Record& r) -> double { return r.costfbbs; }, "%12.4f", C_NONE),
        scalar_real("costfbbw", [](const Record& r) -> double { return r.costfbbw; }, "%12.4f", C_NONE),
        scalar_real("costfc", [](const Record& r) -> double { return r.costfc; }, "%12.2f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("costff", [](const Record& r, int i) -> double { return r.costff[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("costfix", [](const Record& r, int i) -> double { return r.costfix[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("costfixc", [](const Record& r) -> double { return r.costfixc; }, "%12.2f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("costfs", [](const Record& r, int i) -> double { return r.costfs[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("costft", [](const Record& r) -> double { return r.costft; }, "%12.4f", C_NONE),
        scalar_real("costftb", [](const Record& r) -> double { return r.costftb; }, "%12.4f", C_NONE),
        scalar_real("costftse", [](const Record& r) -> double { return r.costftse; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("costfw", [](const Record& r, int i) -> double { return r.costfw[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("costh", [](const Record& r, int i) -> double { return r.costh[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("costhbb", [](const Record& r) -> double { return r.costhbb; }, "%12.4f", C_NONE),
        scalar_real("costhc", [](const Record& r) -> double { return r.costhc; }, "%12.2f", C_NONE),
        scalar_real("costhnpr", [](const Record& r) -> double { return r.costhnpr; }, "%12.4f", C_L1_23),
        scalar_real("costhnprkg", [](const Record& r) -> double { return r.costhnprkg; }, "%12.4f", C_L1_23),
        scalar_real("costhpr", [](const Record& r) -> double { return r.costhpr; }, "%12.4f", C_L1_24),
        scalar_real("costhprkg", [](const Record& r) -> double { return r.costhprkg; }, "%12.4f", C_L1_24),
        scalar_real("costi", [](const Record& r) -> double { return r.costi; }, "%12.4f", C_NONE),
        scalar_real("costimc", [](const Record& r) -> double { return r.costimc; }, "%12.4f", C_NONE),
        scalar_real("costimh", [](const Record& r) -> double { return r.costimh; }, "%12.4f", C_NONE),
        scalar_real("costlab", [](const Record& r) -> double { return r.costlab; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("costm", [](const Record& r, int i) -> double { return r.costm[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("costmbb", [](const Record& r) -> double { return r.costmbb; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("costo", [](const Record& r, int i) -> double { return r.costo[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("costoc", [](const Record& r) -> double { return r.costoc; }, "%12.2f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("costv", [](const Record& r, int i) -> double { return r.costv[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("costvbb", [](const Record& r) -> double { return r.costvbb; }, "%12.4f", C_NONE),
        scalar_real("costvbbt", [](const Record& r) -> double { return r.costvbbt; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("costvet", [](const Record& r, int i) -> double { return r.costvet[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("costvetc", [](const Record& r) -> double { return r.costvetc; }, "%12.2f", C_NONE),
        scalar_real("costvfi", [](const Record& r) -> double { return r.costvfi; }, "%12.4f", C_NONE),
        scalar_real("costvfx", [](const Record& r) -> double { return r.costvfx; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("costwt", [](const Record& r, int i) -> double { return r.costwt[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("costwtbb", [](const Record& r) -> double { return r.costwtbb; }, "%12.4f", C_NONE),
        scalar_real("cowb", [](const Record& r) -> double { return r.cowb; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("cp", [](const Record& r, int i) -> double { return r.cp[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("cp2nm", [](const Record& r, int i) -> double { return r.cp2nm[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("cp3nm", [](const Record& r, int i) -> double { return r.cp3nm[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("cpin", [](const Record& r, int i) -> double { return r.cpin[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("cr2nmh", [](const Record& r) -> double { return r.cr2nmh; }, "%12.4f", C_NONE),
        scalar_real("cr3nmh", [](const Record& r) -> double { return r.cr3nmh; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("crcmp", [](const Record& r, int i) -> double { return r.crcmp[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("crdys", [](const Record& r) -> double { return r.crdys; }, "%12.4f", C_NONE),
        scalar_real("crh1mp", [](const Record& r) -> double { return r.crh1mp; }, "%12.4f", C_NONE),
        scalar_real("crhmp", [](const Record& r) -> double { return r.crhmp; }, "%12.4f", C_NONE),
        scalar_real("crinh", [](const Record& r) -> double { return r.crinh; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        scalar_int("D", [](const Record&) { return D; }, "%d"),
        vector_real("d", [](const Record& r, int i) -> double { return r.d[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("dasc", [](const Record& r) -> double { return r.dasc; }, "%12.4f", C_CASTRATES),
        scalar_real("dasf", [](const Record& r) -> double { return r.dasf; }, "%12.4f", C_NONE),
        scalar_real("davcal", [](const Record& r) -> double { return r.davcal; }, "%12.4f", C_NONE),
        scalar_real("davcalc", [](const Record& r) -> double { return r.davcalc; }, "%12.4f", C_NONE),
        scalar_real("davcalh", [](const Record& r) -> double { return r.davcalh; }, "%12.4f", C_NONE),
        scalar_real("davmat", [](const Record& r) -> double { return r.davmat; }, "%12.4f", C_NONE),
        scalar_real("davmatc", [](const Record& r) -> double { return r.davmatc; }, "%12.4f", C_NONE),
        scalar_real("davmath", [](const Record& r) -> double { return r.davmath; }, "%12.4f", C_NONE),
        scalar_real("dayshc", [](const Record& r) -> double { return r.dayshc; }, "%12.4f", C_NONE),
        scalar_real("dbb", [](const Record& r) -> double { return r.dbb; }, "%12.4f", C_NONE),
        scalar_int("dbpas", [](const Record& r) -> int { return r.dbpas; }, "%d", C_NONE),
        scalar_real("dcalai", [](const Record& r) -> double { return r.dcalai; }, "%12.4f", C_NONE),
        scalar_real("dcalmat", [](const Record& r) -> double { return r.dcalmat; }, "%12.4f", C_NONE),
        scalar_real("dcalnm2", [](const Record& r) -> double { return r.dcalnm2; }, "%12.4f", C_NONE),
        scalar_real("dcalnm3", [](const Record& r) -> double { return r.dcalnm3; }, "%12.4f", C_NONE),
        scalar_real("dccf", [](const Record& r) -> double { return r.dccf; }, "%12.4f", C_CASTRATES),
    }},
    {P_ALWAYS, {
        vector_real("dcd", [](const Record& r, int i) -> double { return r.dcd[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dce", [](const Record& r, int i) -> double { return r.dce[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("dconai", [](const Record& r) -> double { return r.dconai; }, "%12.4f", C_NONE),
        scalar_real("dconnm2", [](const Record& r) -> double { return r.dconnm2; }, "%12.4f", C_NONE),
        scalar_real("dconnm3", [](const Record& r) -> double { return r.dconnm3; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dcostw", [](const Record& r, int i) -> double { return r.dcostw[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("dcw", [](const Record& r) -> double { return r.dcw; }, "%12.4f", C_NONE),
        scalar_int("DD", [](const Record& r) -> int { return r.DD; }, "%d", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ddry", [](const Record& r, int i) -> double { return r.ddry[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("ddrybbs", [](const Record& r) -> double { return r.ddrybbs; }, "%10.4f", C_NONE),
        scalar_real("ddrybbw", [](const Record& r) -> double { return r.ddrybbw; }, "%10.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ddryfas", [](const Record& r, int i) -> double { return r.ddryfas[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ddrys", [](const Record& r, int i) -> double { return r.ddrys[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("ddryt", [](const Record& r) -> double { return r.ddryt; }, "%10.4f", C_NONE),
        scalar_real("ddrytb", [](const Record& r) -> double { return r.ddrytb; }, "%10.4f", C_NONE),
        scalar_real("ddryts", [](const Record& r) -> double { return r.ddryts; }, "%10.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ddryw", [](const Record& r, int i) -> double { return r.ddryw[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dead48f", [](const Record& r, int i) -> double { return r.dead48f[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dead48", [](const Record& r, int i) -> double { return r.dead48[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dead48m", [](const Record& r, int i) -> double { return r.dead48m[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("deadc", [](const Record& r, int i) -> double { return r.deadc[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("deadfc", [](const Record& r, int i) -> double { return r.deadfc[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("deadmc", [](const Record& r, int i) -> double { return r.deadmc[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_int("deai", [](const Record& r) -> int { return r.deai; }, "%d", C_NONE),
    }},
    {P_ALWAYS, {
        vector_int("delta_d", [](const Record& r, int i) -> int { return r.delta_d[i]; }, R_TRAIT, "%3d", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_int("delta_m", [](const Record& r, int i) -> int { return r.delta_m[i]; }, R_TRAIT, "%3d", false, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_int("denm2", [](const Record& r) -> int { return r.denm2; }, "%d", C_NONE),
        scalar_int("denm3", [](const Record& r) -> int { return r.denm3; }, "%d", C_NONE),
        scalar_int("depas", [](const Record& r) -> int { return r.depas; }, "%d", C_NONE),
        scalar_real("dfcf", [](const Record& r) -> double { return r.dfcf; }, "%12.4f", C_NONE),
        scalar_real("dfrp", [](const Record& r) -> double { return r.dfrp; }, "%12.4f", C_NONE),
        scalar_real("dgcxas", [](const Record& r) -> double { return r.dgcxas; }, "%12.4f", C_CASTRATES),
        scalar_real("dgcxs", [](const Record& r) -> double { return r.dgcxs; }, "%12.4f", C_CASTRATES),
        scalar_real("dgcxw", [](const Record& r) -> double { return r.dgcxw; }, "%12.4f", C_CASTRATES),
        scalar_real("dgfxas", [](const Record& r) -> double { return r.dgfxas; }, "%12.4f", C_NONE),
        scalar_real("dgfxs", [](const Record& r) -> double { return r.dgfxs; }, "%12.4f", C_NONE),
        scalar_real("dgfxw", [](const Record& r) -> double { return r.dgfxw; }, "%12.4f", C_NONE),
        scalar_real("dm", [](const Record& r) -> double { return r.dm; }, "%12.4f", C_NONE),
        scalar_real("dmatpas", [](const Record& r) -> double { return r.dmatpas; }, "%12.4f", C_NONE),
        scalar_real("dmcf", [](const Record& r) -> double { return r.dmcf; }, "%12.4f", C_NONE),
        scalar_real("dot", [](const Record& r) -> double { return r.dot; }, "%12.4f", C_NONE),
        scalar_real("dotcalf", [](const Record& r) -> double { return r.dotcalf; }, "%12.2f", C_NONE),
        scalar_real("dotcowh", [](const Record& r) -> double { return r.dotcowh; }, "%12.2f", C_NONE),
        scalar_real("dotcowo", [](const Record& r) -> double { return r.dotcowo; }, "%12.2f", C_NONE),
        scalar_real("dotcows", [](const Record& r) -> double { return r.dotcows; }, "%12.2f", C_NONE),
        scalar_real("dotexpm", [](const Record& r) -> double { return r.dotexpm; }, "%12.2f", C_NONE),
        scalar_real("dotfati", [](const Record& r) -> double { return r.dotfati; }, "%12.2f", C_NONE),
        scalar_real("dotfatib", [](const Record& r) -> double { return r.dotfatib; }, "%12.2f", C_NONE),
        scalar_real("dotfatx", [](const Record& r) -> double { return r.dotfatx; }, "%12.2f", C_NONE),
        scalar_real("dottest", [](const Record& r) -> double { return r.dottest; }, "%12.2f", C_NONE),
        scalar_real("dpascal", [](const Record& r) -> double { return r.dpascal; }, "%12.4f", C_NONE),
        scalar_real("dpasmat", [](const Record& r) -> double { return r.dpasmat; }, "%12.4f", C_NONE),
        scalar_real("dprfrep", [](const Record& r) -> double { return r.dprfrep; }, "%12.4f", C_NONE),
        scalar_real("dresb", [](const Record& r) -> double { return r.dresb; }, "%12.4f", C_NONE),
        scalar_real("dresc", [](const Record& r) -> double { return r.dresc; }, "%12.4f", C_CASTRATES),
        scalar_real("drescw", [](const Record& r) -> double { return r.drescw; }, "%12.4f", C_NONE),
        scalar_real("dresh", [](const Record& r) -> double { return r.dresh; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dryf", [](const Record& r, int i) -> double { return r.dryf[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dryfx", [](const Record& r, int i) -> double { return r.dryfx[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("dryhayha", [](const Record& r) -> double { return r.dryhayha; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("drys", [](const Record& r, int i) -> double { return r.drys[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("dryt", [](const Record& r) -> double { return r.dryt; }, "%12.4f", C_NONE),
        scalar_real("drytb", [](const Record& r) -> double { return r.drytb; }, "%12.4f", C_NONE),
        scalar_real("drytse", [](const Record& r) -> double { return r.drytse; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dryw", [](const Record& r, int i) -> double { return r.dryw[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ds", [](const Record& r, int i) -> double { return r.ds[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ds0", [](const Record& r, int i) -> double { return r.ds0[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ds1", [](const Record& r, int i) -> double { return r.ds1[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ds2", [](const Record& r, int i) -> double { return r.ds2[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ds3", [](const Record& r, int i) -> double { return r.ds3[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dsd", [](const Record& r, int i) -> double { return r.dsd[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dsl", [](const Record& r, int i) -> double { return r.dsl[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("dslg", [](const Record& r) -> double { return r.dslg; }, "%12.4f", C_NONE),
        scalar_int("dsmp", [](const Record& r) -> int { return r.dsmp; }, "%d", C_NONE),
        scalar_int("dsnm2", [](const Record& r) -> int { return r.dsnm2; }, "%d", C_NONE),
        scalar_int("dsnm3", [](const Record& r) -> int { return r.dsnm3; }, "%d", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dsp", [](const Record& r, int i) -> double { return r.dsp[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("dst", [](const Record& r) -> double { return r.dst; }, "%12.4f", C_NONE),
        scalar_real("dsx", [](const Record& r) -> double { return r.dsx; }, "%12.4f", C_NONE),
        scalar_real("dt", [](const Record& r) -> double { return r.dt; }, "%12.4f", C_NONE),
        scalar_real("dtse", [](const Record& r) -> double { return r.dtse; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dung", [](const Record& r, int i) -> double { return r.dung[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("dungbb", [](const Record& r) -> double { return r.dungbb; }, "%12.4f", C_NONE),
        scalar_real("dungfi", [](const Record& r) -> double { return r.dungfi; }, "%12.4f", C_NONE),
        scalar_real("dungfx", [](const Record& r) -> double { return r.dungfx; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dw", [](const Record& r, int i) -> double { return r.dw[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_int("dw0", [](const Record& r) -> int { return r.dw0; }, "%d", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dw1", [](const Record& r, int i) -> double { return r.dw1[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dw2", [](const Record& r, int i) -> double { return r.dw2[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dw3", [](const Record& r, int i) -> double { return r.dw3[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dw4", [](const Record& r, int i) -> double { return r.dw4[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dwd", [](const Record& r, int i) -> double { return r.dwd[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dwl", [](const Record& r, int i) -> double { return r.dwl[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dwp1", [](const Record& r, int i) -> double { return r.dwp1[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dwp2", [](const Record& r, int i) -> double { return r.dwp2[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("dwx", [](const Record& r) -> double { return r.dwx; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dys", [](const Record& r, int i) -> double { return r.dys[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("dysav", [](const Record& r) -> double { return r.dysav; }, "%12.4f", C_NONE),
        scalar_int("dyscl", [](const Record& r) -> int { return r.dyscl; }, "%d", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysf", [](const Record& r, int i) -> double { return r.dysf[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        matrix_real("dysff", [](const Record& r, int i, int j) -> double { return r.dysff[i][j]; }, R_DD, R_LL, "%12.6f", false),
    }},
    {P_ALWAYS, {
        matrix_real("dysff0", [](const Record& r, int i, int j) -> double { return r.dysff0[i][j]; }, R_DD, R_LL, "%12.6f", false),
    }},
    {P_ALWAYS, {
        vector_real("dysffl", [](const Record& r, int i) -> double { return r.dysffl[i]; }, R_DD, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysffld", [](const Record& r, int i) -> double { return r.dysffld[i]; }, R_DD, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysffldl", [](const Record& r, int i) -> double { return r.dysffldl[i]; }, R_DD, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysffldr", [](const Record& r, int i) -> double { return r.dysffldr[i]; }, R_DD, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysffll", [](const Record& r, int i) -> double { return r.dysffll[i]; }, R_DD, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("dysfflmc", [](const Record& r) -> double { return r.dysfflmc; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysfflql", [](const Record& r, int i) -> double { return r.dysfflql[i]; }, R_DD1, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysfflqm", [](const Record& r, int i) -> double { return r.dysfflqm[i]; }, R_DD1, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysfflqr", [](const Record& r, int i) -> double { return r.dysfflqr[i]; }, R_DD1, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysfflr", [](const Record& r, int i) -> double { return r.dysfflr[i]; }, R_DD, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysm", [](const Record& r, int i) -> double { return r.dysm[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysmat", [](const Record& r, int i) -> double { return r.dysmat[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        matrix_real("dysmm", [](const Record& r, int i, int j) -> double { return r.dysmm[i][j]; }, R_DD, R_LL, "%12.6f", false),
    }},
    {P_ALWAYS, {
        matrix_real("dysmm0", [](const Record& r, int i, int j) -> double { return r.dysmm0[i][j]; }, R_DD, R_LL, "%12.6f", false),
    }},
    {P_ALWAYS, {
        vector_real("dysmml", [](const Record& r, int i) -> double { return r.dysmml[i]; }, R_DD, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysmmld", [](const Record& r, int i) -> double { return r.dysmmld[i]; }, R_DD, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysmmldl", [](const Record& r, int i) -> double { return r.dysmmldl[i]; }, R_DD1, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysmmldr", [](const Record& r, int i) -> double { return r.dysmmldr[i]; }, R_DD, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysmmll", [](const Record& r, int i) -> double { return r.dysmmll[i]; }, R_DD, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("dysmmlmc", [](const Record& r) -> double { return r.dysmmlmc; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysmmlql", [](const Record& r, int i) -> double { return r.dysmmlql[i]; }, R_DD1, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysmmlqm", [](const Record& r, int i) -> double { return r.dysmmlqm[i]; }, R_DD1, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysmmlqr", [](const Record& r, int i) -> double { return r.dysmmlqr[i]; }, R_DD1, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysmmlr", [](const Record& r, int i) -> double { return r.dysmmlr[i]; }, R_DD, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("dysscore", [](const Record& r, int i) -> double { return r.dysscore[i]; }, R_DD, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("dysscoreav", [](const Record& r) -> double { return r.dysscoreav; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("ecr2nmc", [](const Record& r) -> double { return r.ecr2nmc; }, "%12.4f", C_NONE),
        scalar_real("ecr3nmc", [](const Record& r) -> double { return r.ecr3nmc; }, "%12.4f", C_NONE),
        scalar_real("ecrinc", [](const Record& r) -> double { return r.ecrinc; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("edf", [](const Record& r, int i) -> double { return r.edf[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("edfx", [](const Record& r, int i) -> double { return r.edfx[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("eds", [](const Record& r, int i) -> double { return r.eds[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("edt", [](const Record& r) -> double { return r.edt; }, "%12.4f", C_NONE),
        scalar_real("edtb", [](const Record& r) -> double { return r.edtb; }, "%12.4f", C_NONE),
        scalar_real("edtse", [](const Record& r) -> double { return r.edtse; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("edw", [](const Record& r, int i) -> double { return r.edw[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ew", [](const Record& r, int i) -> double { return r.ew[i]; }, R_TRAIT, "%12.4f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ew0", [](const Record& r, int i) -> double { return r.ew0[i]; }, R_TRAIT, "%12.4f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ew_d", [](const Record& r, int i) -> double { return r.ew_d[i]; }, R_TRAIT, "%12.4f", true, C_TT_DIRECT),
    }},
    {P_ALWAYS, {
        vector_real("ewdiff", [](const Record& r, int i) -> double { return r.ewdiff[i]; }, R_TRAIT, "%12.4f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ew_m", [](const Record& r, int i) -> double { return r.ew_m[i]; }, R_TRAIT, "%12.4f", true, C_TT_MATERNAL),
    }},
    {P_ALWAYS, {
        vector_real("ewr_da", [](const Record& r, int i) -> double { return r.ewr_da[i]; }, R_TRAIT, "%10.4f", true, C_NONE),
        vector_real("ewr_dd", [](const Record& r, int i) -> double { return r.ewr_dd[i]; }, R_TRAIT, "%10.4f", true, C_NONE),
        vector_real("ewr_ma", [](const Record& r, int i) -> double { return r.ewr_ma[i]; }, R_TRAIT, "%10.4f", true, C_NONE),
        vector_real("ewr_mm", [](const Record& r, int i) -> double { return r.ewr_mm[i]; }, R_TRAIT, "%10.4f", true, C_NONE),
        vector_real("ewst_d", [](const Record& r, int i) -> double { return r.ewst_d[i]; }, R_TRAIT, "%10.4f", true, C_NONE),
        vector_real("ewst_m", [](const Record& r, int i) -> double { return r.ewst_m[i]; }, R_TRAIT, "%10.4f", true, C_NONE),
        scalar_real("ewsum", [](const Record& r) -> double { return r.ewsum; }, "%f", C_NONE),
        scalar_real("ewsum_d", [](const Record& r) -> double { return r.ewsum_d; }, "%f", C_NONE),
        scalar_real("ewsum_m", [](const Record& r) -> double { return r.ewsum_m; }, "%f", C_NONE),
        scalar_real("exfc", [](const Record& r) -> double { return r.exfc; }, "%12.4f", C_NONE),
        scalar_real("exmc", [](const Record& r) -> double { return r.exmc; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("f", [](const Record& r, int i) -> double { return r.f[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("fas", [](const Record& r, int i) -> double { return r.fas[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("fase", [](const Record& r, int i) -> double { return r.fase[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("faspdi", [](const Record& r, int i) -> double { return r.faspdi[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("fat", [](const Record& r) -> double { return r.fat; }, "%12.4f", C_NONE),
        scalar_real("fbbs", [](const Record& r) -> double { return r.fbbs; }, "%12.4f", C_NONE),
        scalar_real("fbbse", [](const Record& r) -> double { return r.fbbse; }, "%12.4f", C_NONE),
        scalar_real("fbbspdi", [](const Record& r) -> double { return r.fbbspdi; }, "%12.4f", C_NONE),
        scalar_real("fbbw", [](const Record& r) -> double { return r.fbbw; }, "%12.4f", C_NONE),
        scalar_real("fbbwe", [](const Record& r) -> double { return r.fbbwe; }, "%12.4f", C_NONE),
        scalar_real("fbbwpdi", [](const Record& r) -> double { return r.fbbwpdi; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("fe", [](const Record& r, int i) -> double { return r.fe[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_int("feedcost", [](const Record& r) -> int { return r.feedcost; }, "%d", C_NONE),
        scalar_int("feedlot", [](const Record& r) -> int { return r.feedlot; }, "%d", C_NONE),
        scalar_real("fixcbb", [](const Record& r) -> double { return r.fixcbb; }, "%12.4f", C_NONE),
        scalar_real("fixcbbt", [](const Record& r) -> double { return r.fixcbbt; }, "%12.4f", C_NONE),
        scalar_real("fixcbt", [](const Record& r) -> double { return r.fixcbt; }, "%12.4f", C_NONE),
        scalar_real("fixcc", [](const Record& r) -> double { return r.fixcc; }, "%12.4f", C_NONE),
        scalar_real("fixcfi", [](const Record& r) -> double { return r.fixcfi; }, "%12.4f", C_NONE),
        scalar_real("fixcfx", [](const Record& r) -> double { return r.fixcfx; }, "%12.4f", C_NONE),
        scalar_real("fixcrh", [](const Record& r) -> double { return r.fixcrh; }, "%12.4f", C_NONE),
        vector_int("flag", [](const Record& r, int i) -> int { return r.flag[i]; }, R_FLAG, "%d", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("fpdi", [](const Record& r, int i) -> double { return r.fpdi[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("fs", [](const Record& r, int i) -> double { return r.fs[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("fse", [](const Record& r, int i) -> double { return r.fse[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("fspdi", [](const Record& r, int i) -> double { return r.fspdi[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("ft", [](const Record& r) -> double { return r.ft; }, "%12.4f", C_NONE),
        scalar_real("ftb", [](const Record& r) -> double { return r.ftb; }, "%12.4f", C_NONE),
        scalar_real("ftbe", [](const Record& r) -> double { return r.ftbe; }, "%12.4f", C_NONE),
        scalar_real("ftbpdi", [](const Record& r) -> double { return r.ftbpdi; }, "%12.4f", C_NONE),
        scalar_real("fte", [](const Record& r) -> double { return r.fte; }, "%12.4f", C_NONE),
        scalar_real("ftpdi", [](const Record& r) -> double { return r.ftpdi; }, "%12.4f", C_NONE),
        scalar_real("fts", [](const Record& r) -> double { return r.fts; }, "%12.4f", C_NONE),
        scalar_real("ftse", [](const Record& r) -> double { return r.ftse; }, "%12.4f", C_NONE),
        scalar_real("ftsepdi", [](const Record& r) -> double { return r.ftsepdi; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("fw0", [](const Record& r, int i) -> double { return r.fw0[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("fwe", [](const Record& r, int i) -> double { return r.fwe[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("fwpdi", [](const Record& r, int i) -> double { return r.fwpdi[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_int("gene_flow", [](const Record& r) -> int { return r.gene_flow; }, "%d", C_NONE),
        scalar_int("GG", [](const Record& r) -> int { return r.GG; }, "%d", C_NONE),
        scalar_int("gstd", [](const Record& r) -> int { return r.gstd; }, "%d", C_NONE),
        vector_real("gstd_d", [](const Record& r, int i) -> double { return r.gstd_d[i]; }, R_TRAIT, "%10.4f", false, C_GSTD2_D),
        vector_real("gstd_d", [](const Record& r, int i) -> double { return r.gstd_d[i]; }, R_TRAIT, "%10.4f", false, C_GSTD3_D),
        vector_real("gstd_m", [](const Record& r, int i) -> double { return r.gstd_m[i]; }, R_TRAIT, "%10.4f", false, C_GSTD_M),
    }},
    {P_ALWAYS, {
        scalar_real("h1mpf", [](const Record& r) -> double { return r.h1mpf; }, "%12.4f", C_NONE),
        scalar_real("h1mprp", [](const Record& r) -> double { return r.h1mprp; }, "%12.4f", C_NONE),
        scalar_real("h2mpf", [](const Record& r) -> double { return r.h2mpf; }, "%12.4f", C_NONE),
        scalar_real("h2mprp", [](const Record& r) -> double { return r.h2mprp; }, "%12.4f", C_NONE),
        scalar_real("h3mpf", [](const Record& r) -> double { return r.h3mpf; }, "%12.4f", C_NONE),
        scalar_real("hcmat1", [](const Record& r) -> double { return r.hcmat1; }, "%12.4f", C_NONE),
        scalar_real("hcmat1p", [](const Record& r) -> double { return r.hcmat1p; }, "%12.4f", C_NONE),
        scalar_real("hcmat2", [](const Record& r) -> double { return r.hcmat2; }, "%12.4f", C_NONE),
        scalar_real("hcmat2p", [](const Record& r) -> double { return r.hcmat2p; }, "%12.4f", C_NONE),
        scalar_real("hcmat3p", [](const Record& r) -> double { return r.hcmat3p; }, "%12.4f", C_NONE),
        scalar_real("hcon1mat", [](const Record& r) -> double { return r.hcon1mat; }, "%12.4f", C_NONE),
        scalar_real("hcon2mat", [](const Record& r) -> double { return r.hcon2mat; }, "%12.4f", C_NONE),
        scalar_real("hcon3mat", [](const Record& r) -> double { return r.hcon3mat; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("hd", [](const Record& r, int i) -> double { return r.hd[i]; }, R_GF, "%12.6f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("herdbook", [](const Record& r) -> double { return r.herdbook; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("hm", [](const Record& r, int i) -> double { return r.hm[i]; }, R_GF, "%12.6f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("hmpf", [](const Record& r) -> double { return r.hmpf; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        scalar_int("insc", [](const Record& r) -> int { return r.insc; }, "%d", C_NONE),
        scalar_int("insh", [](const Record& r) -> int { return r.insh; }, "%d", C_NONE),
        scalar_real("intcm", [](const Record& r) -> double { return r.intcm; }, "%12.4f", C_NONE),
        scalar_real("intcmc", [](const Record& r) -> double { return r.intcmc; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("k2", [](const Record& r) -> double { return r.k2; }, "%12.4f", C_NONE),
        scalar_real("k3", [](const Record& r) -> double { return r.k3; }, "%12.4f", C_NONE),
        scalar_real("k4", [](const Record& r) -> double { return r.k4; }, "%12.4f", C_NONE),
        scalar_real("kbd", [](const Record& r) -> double { return r.kbd; }, "%12.4f", C_NONE),
        scalar_real("kbl", [](const Record& r) -> double { return r.kbl; }, "%12.4f", C_NONE),
        scalar_real("kbwmf", [](const Record& r) -> double { return r.kbwmf; }, "%12.4f", C_NONE),
        scalar_real("kce", [](const Record& r) -> double { return r.kce; }, "%12.4f", C_CASTRATES),
        scalar_real("kcon2c", [](const Record& r) -> double { return r.kcon2c; }, "%12.4f", C_NONE),
        scalar_real("kcon2h", [](const Record& r) -> double { return r.kcon2h; }, "%12.4f", C_NONE),
        scalar_real("kcon3c", [](const Record& r) -> double { return r.kcon3c; }, "%12.4f", C_NONE),
        scalar_real("kcon3h", [](const Record& r) -> double { return r.kcon3h; }, "%12.4f", C_NONE),
        scalar_real("kcp", [](const Record& r) -> double { return r.kcp; }, "%12.4f", C_CASTRATES),
        scalar_real("kdgfxwas", [](const Record& r) -> double { return r.kdgfxwas; }, "%12.4f", C_NONE),
        scalar_real("kdgfxws", [](const Record& r) -> double { return r.kdgfxws; }, "%12.4f", C_NONE),
        scalar_real("kdgxascf", [](const Record& r) -> double { return r.kdgxascf; }, "%12.4f", C_CASTRATES),
        scalar_real("kdgxscf", [](const Record& r) -> double { return r.kdgxscf; }, "%12.4f", C_CASTRATES),
        scalar_real("kdgxwcf", [](const Record& r) -> double { return r.kdgxwcf; }, "%12.4f", C_CASTRATES),
        scalar_real("kdresb", [](const Record& r) -> double { return r.kdresb; }, "%12.4f", C_NONE),
        scalar_real("kdresbh", [](const Record& r) -> double { return r.kdresbh; }, "%12.4f", C_NONE),
        scalar_real("kdresc", [](const Record& r) -> double { return r.kdresc; }, "%12.4f", C_NONE),
        scalar_real("kdresch", [](const Record& r) -> double { return r.kdresch; }, "%12.4f", C_CASTRATES),
        scalar_real("kdrescwh", [](const Record& r) -> double { return r.kdrescwh; }, "%12.4f", C_NONE),
        scalar_real("kdresh", [](const Record& r) -> double { return r.kdresh; }, "%12.4f", C_NONE),
        scalar_real("kff", [](const Record& r) -> double { return r.kff; }, "%12.4f", C_NONE),
        scalar_real("kfpa", [](const Record& r) -> double { return r.kfpa; }, "%12.4f", C_NONE),
        scalar_real("kfw", [](const Record& r) -> double { return r.kfw; }, "%12.4f", C_NONE),
        scalar_real("kgaincf", [](const Record& r) -> double { return r.kgaincf; }, "%12.4f", C_CASTRATES),
        scalar_real("kgainmf", [](const Record& r) -> double { return r.kgainmf; }, "%12.4f", C_NONE),
        scalar_real("kgcon1mf", [](const Record& r) -> double { return r.kgcon1mf; }, "%12.4f", C_NONE),
        scalar_real("kgcon2mf", [](const Record& r) -> double { return r.kgcon2mf; }, "%12.4f", C_NONE),
        scalar_real("kgcon3mf", [](const Record& r) -> double { return r.kgcon3mf; }, "%12.4f", C_NONE),
        scalar_real("khe", [](const Record& r) -> double { return r.khe; }, "%12.4f", C_NONE),
        scalar_real("khp", [](const Record& r) -> double { return r.khp; }, "%12.4f", C_NONE),
        scalar_real("km", [](const Record& r) -> double { return r.km; }, "%12.4f", C_NONE),
        scalar_real("kmcwhmin", [](const Record& r) -> double { return r.kmcwhmin; }, "%12.4f", C_NONE),
        scalar_real("kmwbc", [](const Record& r) -> double { return r.kmwbc; }, "%12.4f", C_NONE),
        scalar_real("kp21", [](const Record& r) -> double { return r.kp21; }, "%12.4f", C_NONE),
        scalar_real("kpm1", [](const Record& r) -> double { return r.kpm1; }, "%12.4f", C_NONE),
        scalar_real("kpm2", [](const Record& r) -> double { return r.kpm2; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("kpr", [](const Record& r, int i) -> double { return r.kpr[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("kslb", [](const Record& r) -> double { return r.kslb; }, "%12.4f", C_NONE),
        scalar_real("kslc", [](const Record& r) -> double { return r.kslc; }, "%12.4f", C_CASTRATES),
        scalar_real("kslcx", [](const Record& r) -> double { return r.kslcx; }, "%12.4f", C_CASTRATES),
        scalar_real("kslh", [](const Record& r) -> double { return r.kslh; }, "%12.4f", C_NONE),
        scalar_real("kslhx", [](const Record& r) -> double { return r.kslhx; }, "%12.4f", C_NONE),
        scalar_real("kt", [](const Record& r) -> double { return r.kt; }, "%12.4f", C_NONE),
        scalar_real("ktb", [](const Record& r) -> double { return r.ktb; }, "%12.4f", C_NONE),
        scalar_real("ktf", [](const Record& r) -> double { return r.ktf; }, "%12.4f", C_NONE),
        scalar_real("ktp", [](const Record& r) -> double { return r.ktp; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        scalar_int("l_inv", [](const Record& r) -> int { return r.l_inv; }, "%d", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("l1", [](const Record& r, int i) -> double { return r.l1[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("l2", [](const Record& r, int i) -> double { return r.l2[i]; }, R_TT, "%12.6f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("l2_0", [](const Record& r, int i) -> double { return r.l2_0[i]; }, R_TT, "%12.6f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("l3", [](const Record& r, int i) -> double { return r.l3[i]; }, R_LL, "%14.6f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("l4", [](const Record& r, int i) -> double { return r.l4[i]; }, R_LL, "%14.6f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("labdys", [](const Record& r, int i) -> double { return r.labdys[i]; }, R_DD, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_int("lactcur", [](const Record& r) -> int { return r.lactcur; }, "%d", C_NONE),
        scalar_real("lengbt", [](const Record& r) -> double { return r.lengbt; }, "%12.6f", C_NONE),
        scalar_real("lghrcyc", [](const Record& r) -> double { return r.lghrcyc; }, "%12.6f", C_NONE),
        scalar_real("lgpre", [](const Record& r) -> double { return r.lgpre; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("life", [](const Record& r, int i) -> double { return r.life[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("lifebb", [](const Record& r) -> double { return r.lifebb; }, "%12.6f", C_NONE),
        scalar_int("LL", [](const Record& r) -> int { return r.LL; }, "%d", C_NONE),
        scalar_real("lm2", [](const Record& r) -> double { return r.lm2; }, "%12.6f", C_NONE),
        scalar_real("lm3", [](const Record& r) -> double { return r.lm3; }, "%12.6f", C_NONE),
        scalar_real("lm4", [](const Record& r) -> double { return r.lm4; }, "%12.6f", C_NONE),
        scalar_real("lmm", [](const Record& r) -> double { return r.lmm; }, "%12.6f", C_NONE),
        scalar_real("losc", [](const Record& r) -> double { return r.losc; }, "%12.6f", C_NONE),
        scalar_real("losff", [](const Record& r) -> double { return r.losff; }, "%12.6f", C_NONE),
        scalar_real("losfpa", [](const Record& r) -> double { return r.losfpa; }, "%12.6f", C_NONE),
        scalar_real("losfw", [](const Record& r) -> double { return r.losfw; }, "%12.6f", C_NONE),
        scalar_real("losmw", [](const Record& r) -> double { return r.losmw; }, "%12.6f", C_NONE),
        scalar_real("loswf", [](const Record& r) -> double { return r.loswf; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("m_gf", [](const Record& r, int i) -> double { return r.m_gf[i]; }, R_GF, "%12.6f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("m_gf0", [](const Record& r, int i) -> double { return r.m_gf0[i]; }, R_GF, "%12.6f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("m_sum", [](const Record& r, int i) -> double { return r.m_sum[i]; }, R_GF, "%12.6f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_int("maturity", [](const Record& r) -> int { return r.maturity; }, "%d", C_NONE),
        scalar_real("mcw", [](const Record& r) -> double { return r.mcw; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("min", [](const Record& r, int i) -> double { return r.min[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("mp2", [](const Record& r) -> double { return r.mp2; }, "%12.6f", C_NONE),
        scalar_real("mp3", [](const Record& r) -> double { return r.mp3; }, "%12.6f", C_NONE),
        scalar_real("mp4", [](const Record& r) -> double { return r.mp4; }, "%12.6f", C_NONE),
        scalar_real("mpm", [](const Record& r) -> double { return r.mpm; }, "%12.6f", C_NONE),
        scalar_real("mpm0", [](const Record& r) -> double { return r.mpm0; }, "%12.6f", C_NONE),
        scalar_real("msel", [](const Record& r) -> double { return r.msel; }, "%12.6f", C_NONE),
        scalar_real("mtest", [](const Record& r) -> double { return r.mtest; }, "%12.6f", C_NONE),
        scalar_real("mwb", [](const Record& r) -> double { return r.mwb; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        scalar_int("n", [](const Record& r) -> int { return r.n; }, "%d", C_NONE),
        scalar_int("n_sac", [](const Record& r) -> int { return r.n_sac; }, "%d", C_NONE),
        scalar_real("Ncal", [](const Record& r) -> double { return r.Ncal; }, "%12.4f", C_NONE),
        scalar_real("nccf", [](const Record& r) -> double { return r.nccf; }, "%12.6f", C_CASTRATES),
        scalar_real("ncows", [](const Record& r) -> double { return r.ncows; }, "%12.6f", C_NONE),
        scalar_real("ndaycc", [](const Record& r) -> double { return r.ndaycc; }, "%12.6f", C_NONE),
        scalar_real("ndaycd", [](const Record& r) -> double { return r.ndaycd; }, "%12.6f", C_NONE),
        scalar_real("ndaycw", [](const Record& r) -> double { return r.ndaycw; }, "%12.6f", C_NONE),
        scalar_real("ndaydys", [](const Record& r) -> double { return r.ndaydys; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("NDEc", [](const Record& r, int i) -> double { return r.NDEc[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("NDEd", [](const Record& r) -> double { return r.NDEd; }, "%12.4f", C_NONE),
        scalar_real("NDEdys", [](const Record& r) -> double { return r.NDEdys; }, "%12.6f", C_NONE),
        scalar_real("NDEm", [](const Record& r) -> double { return r.NDEm; }, "%12.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("NDEr", [](const Record& r, int i) -> double { return r.NDEr[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ne", [](const Record& r, int i) -> double { return r.ne[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("neas", [](const Record& r, int i) -> double { return r.neas[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("nebbm", [](const Record& r) -> double { return r.nebbm; }, "%12.6f", C_NONE),
        scalar_real("nebbs", [](const Record& r) -> double { return r.nebbs; }, "%12.6f", C_NONE),
        scalar_real("nebbsl", [](const Record& r) -> double { return r.nebbsl; }, "%12.6f", C_NONE),
        scalar_real("nebbw", [](const Record& r) -> double { return r.nebbw; }, "%12.6f", C_NONE),
        scalar_real("nebt", [](const Record& r) -> double { return r.nebt; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("negs", [](const Record& r, int i) -> double { return r.negs[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("negw", [](const Record& r, int i) -> double { return r.negw[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("nems", [](const Record& r, int i) -> double { return r.nems[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("nemw", [](const Record& r, int i) -> double { return r.nemw[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("nepc", [](const Record& r, int i) -> double { return r.nepc[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("nes", [](const Record& r, int i) -> double { return r.nes[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("nes0", [](const Record& r, int i) -> double { return r.nes0[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("nes1", [](const Record& r, int i) -> double { return r.nes1[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("nes2", [](const Record& r, int i) -> double { return r.nes2[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("nes3", [](const Record& r, int i) -> double { return r.nes3[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("nescal", [](const Record& r, int i) -> double { return r.nescal[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("nesl", [](const Record& r, int i) -> double { return r.nesl[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("nesncal", [](const Record& r, int i) -> double { return r.nesncal[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("nesp", [](const Record& r, int i) -> double { return r.nesp[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("net", [](const Record& r) -> double { return r.net; }, "%12.6f", C_NONE),
        scalar_real("netse", [](const Record& r) -> double { return r.netse; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("new", [](const Record& r, int i) -> double { return r.new_[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("new1", [](const Record& r, int i) -> double { return r.new1[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("new2", [](const Record& r, int i) -> double { return r.new2[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("new3", [](const Record& r, int i) -> double { return r.new3[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("new4", [](const Record& r) -> double { return r.new4; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("newcal", [](const Record& r, int i) -> double { return r.newcal[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("newl", [](const Record& r, int i) -> double { return r.newl[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("newncal", [](const Record& r, int i) -> double { return r.newncal[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("newp", [](const Record& r, int i) -> double { return r.newp[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("newp1", [](const Record& r, int i) -> double { return r.newp1[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("newp2", [](const Record& r, int i) -> double { return r.newp2[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("Nfav", [](const Record& r) -> double { return r.Nfav; }, "%12.6f", C_NONE),
        scalar_real("Nfc48a", [](const Record& r) -> double { return r.Nfc48a; }, "%12.6f", C_NONE),
        scalar_real("Nfcba", [](const Record& r) -> double { return r.Nfcba; }, "%12.6f", C_NONE),
        scalar_real("nfcf", [](const Record& r) -> double { return r.nfcf; }, "%12.6f", C_NONE),
        scalar_real("Nfcw", [](const Record& r) -> double { return r.Nfcw; }, "%12.6f", C_NONE),
        scalar_real("Nffa", [](const Record& r) -> double { return r.Nffa; }, "%12.6f", C_NONE),
        scalar_real("Nfmat", [](const Record& r) -> double { return r.Nfmat; }, "%12.6f", C_NONE),
        scalar_real("Nfrp", [](const Record& r) -> double { return r.Nfrp; }, "%12.6f", C_NONE),
        scalar_real("Nmc48a", [](const Record& r) -> double { return r.Nmc48a; }, "%12.6f", C_NONE),
        scalar_real("Nmcba", [](const Record& r) -> double { return r.Nmcba; }, "%12.6f", C_NONE),
        scalar_real("nmcf", [](const Record& r) -> double { return r.nmcf; }, "%12.6f", C_NONE),
        scalar_real("Nmcf", [](const Record& r) -> double { return r.Nmcf; }, "%12.6f", C_NONE),
        scalar_real("Nmcfb", [](const Record& r) -> double { return r.Nmcfb; }, "%12.6f", C_NONE),
        scalar_real("Nmcfc", [](const Record& r) -> double { return r.Nmcfc; }, "%12.6f", C_NONE),
        scalar_real("Nmcw", [](const Record& r) -> double { return r.Nmcw; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("np", [](const Record& r, int i) -> double { return r.np[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("npc", [](const Record& r, int i) -> double { return r.npc[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("npcsn", [](const Record& r, int i) -> double { return r.npcsn[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("npcsp", [](const Record& r, int i) -> double { return r.npcsp[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("nphs", [](const Record& r) -> double { return r.nphs; }, "%12.6f", C_NONE),
        scalar_real("nphsold1", [](const Record& r) -> double { return r.nphsold1; }, "%12.6f", C_NONE),
        scalar_real("nphsold2", [](const Record& r) -> double { return r.nphsold2; }, "%12.6f", C_NONE),
        scalar_real("nr", [](const Record& r) -> double { return r.nr; }, "%12.6f", C_NONE),
        scalar_int("p1", [](const Record& r) -> int { return r.p1; }, "%d", C_NONE),
        scalar_int("p2", [](const Record& r) -> int { return r.p2; }, "%d", C_NONE),
    }},
    {P_ALWAYS, {
        matrix_real("Pb", [](const Record& r, int i, int j) -> double { return r.Pb[i][j]; }, R_P1, R_P2, "%12.4f", false),
    }},
    {P_ALWAYS, {
        scalar_int("pbf", [](const Record& r) -> int { return r.pbf; }, "%d", C_NONE),
        matrix_real("Pc", [](const Record& r, int i, int j) -> double { return r.Pc[i][j]; }, R_P1, R_P2, "%12.4f", false),
    }},
    {P_ALWAYS, {
        matrix_real("Pc0", [](const Record& r, int i, int j) -> double { return r.Pc0[i][j]; }, R_P1, R_P2, "%12.4f", false),
    }},
    {P_ALWAYS, {
        vector_real("pcal", [](const Record& r, int i) -> double { return r.pcal[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pcalc", [](const Record& r, int i) -> double { return r.pcalc[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pcdys", [](const Record& r, int i) -> double { return r.pcdys[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("Pcfc", [](const Record& r, int i) -> double { return r.Pcfc[i]; }, R_P2, "%12.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("Pcfcd", [](const Record& r, int i) -> double { return r.Pcfcd[i]; }, R_P2, "%12.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("Pcfcdl", [](const Record& r, int i) -> double { return r.Pcfcdl[i]; }, R_P2, "%12.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("Pcfcdr", [](const Record& r, int i) -> double { return r.Pcfcdr[i]; }, R_P2, "%12.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("Pcfcl", [](const Record& r, int i) -> double { return r.Pcfcl[i]; }, R_P2, "%12.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("Pcfcmc", [](const Record& r) -> double { return r.Pcfcmc; }, "%12.4f", C_NONE),
        scalar_real("Pcfcmcc", [](const Record& r) -> double { return r.Pcfcmcc; }, "%12.4f", C_NONE),
        scalar_real("Pcfcmcb", [](const Record& r) -> double { return r.Pcfcmcb; }, "%12.4f", C_NONE),
        scalar_real("Pcfcmch", [](const Record& r) -> double { return r.Pcfcmch; }, "%12.4f", C_NONE),
        scalar_real("Pcfcmcca", [](const Record& r) -> double { return r.Pcfcmcca; }, "%12.4f", C_CASTRATES),
    }},
    {P_ALWAYS, {
        vector_real("Pcfcql", [](const Record& r, int i) -> double { return r.Pcfcql[i]; }, R_P2, "%12.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("Pcfcqm", [](const Record& r, int i) -> double { return r.Pcfcqm[i]; }, R_P2, "%12.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("Pcfcqr", [](const Record& r, int i) -> double { return r.Pcfcqr[i]; }, R_P2, "%12.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("Pcfcr", [](const Record& r, int i) -> double { return r.Pcfcr[i]; }, R_P2, "%12.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("Pcfl", [](const Record& r, int i) -> double { return r.Pcfl[i]; }, R_P1, "%12.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("Pcfld", [](const Record& r, int i) -> double { return r.Pcfld[i]; }, R_P1, "%12.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("Pcfldl", [](const Record& r, int i) -> double { return r.Pcfldl[i]; }, R_P1, "%12.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("Pcfldr", [](const Record& r, int i) -> double { return r.Pcfldr[i]; }, R_P1, "%12.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("Pcfll", [](const Record& r, int i) -> double { return r.Pcfll[i]; }, R_P1, "%12.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("Pcflmc", [](const Record& r) -> double { return r.Pcflmc; }, "%12.4f", C_NONE),
        scalar_real("Pcflmcc", [](const Record& r) -> double { return r.Pcflmcc; }, "%12.4f", C_NONE),
        scalar_real("Pcflmcb", [](const Record& r) -> double { return r.Pcflmcb; }, "%12.4f", C_NONE),
        scalar_real("Pcflmch", [](const Record& r) -> double { return r.Pcflmch; }, "%12.4f", C_NONE),
        scalar_real("Pcflmcca", [](const Record& r) -> double { return r.Pcflmcca; }, "%12.4f", C_CASTRATES),
    }},
    {P_ALWAYS, {
        vector_real("Pcflql", [](const Record& r, int i) -> double { return r.Pcflql[i]; }, R_P1, "%12.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("Pcflqm", [](const Record& r, int i) -> double { return r.Pcflqm[i]; }, R_P1, "%12.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("Pcflqr", [](const Record& r, int i) -> double { return r.Pcflqr[i]; }, R_P1, "%12.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("Pcflr", [](const Record& r, int i) -> double { return r.Pcflr[i]; }, R_P1, "%12.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_int("pchf", [](const Record& r) -> int { return r.pchf; }, "%d", C_NONE),
        vector_real("pclos", [](const Record& r, int i) -> double { return r.pclos[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("pcmf", [](const Record& r) -> double { return r.pcmf; }, "%12.6f", C_NONE),
    }},
    {P_CASTRATES, {
        matrix_real("Pcs", [](const Record& r, int i, int j) -> double { return r.Pcs[i][j]; }, R_P1, R_P2, "%12.4f", false),
    }},
    {P_ALWAYS, {
        vector_real("pcul", [](const Record& r, int i) -> double { return r.pcul[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdi", [](const Record& r, int i) -> double { return r.pdi[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdias", [](const Record& r, int i) -> double { return r.pdias[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("pdibbm", [](const Record& r) -> double { return r.pdibbm; }, "%12.6f", C_NONE),
        scalar_real("pdibbs", [](const Record& r) -> double { return r.pdibbs; }, "%12.6f", C_NONE),
        scalar_real("pdibbsl", [](const Record& r) -> double { return r.pdibbsl; }, "%12.6f", C_NONE),
        scalar_real("pdibbw", [](const Record& r) -> double { return r.pdibbw; }, "%12.6f", C_NONE),
        scalar_real("pditb", [](const Record& r) -> double { return r.pditb; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdidf", [](const Record& r, int i) -> double { return r.pdidf[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdidfx", [](const Record& r, int i) -> double { return r.pdidfx[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdids", [](const Record& r, int i) -> double { return r.pdids[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("pdidt", [](const Record& r) -> double { return r.pdidt; }, "%12.6f", C_NONE),
        scalar_real("pdidtb", [](const Record& r) -> double { return r.pdidtb; }, "%12.6f", C_NONE),
        scalar_real("pdidtse", [](const Record& r) -> double { return r.pdidtse; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdidw", [](const Record& r, int i) -> double { return r.pdidw[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdigs", [](const Record& r, int i) -> double { return r.pdigs[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdigw", [](const Record& r, int i) -> double { return r.pdigw[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdims", [](const Record& r, int i) -> double { return r.pdims[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdimw", [](const Record& r, int i) -> double { return r.pdimw[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdipc", [](const Record& r, int i) -> double { return r.pdipc[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdis", [](const Record& r, int i) -> double { return r.pdis[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdis0", [](const Record& r, int i) -> double { return r.pdis0[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdis1", [](const Record& r, int i) -> double { return r.pdis1[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdis2", [](const Record& r, int i) -> double { return r.pdis2[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdis3", [](const Record& r, int i) -> double { return r.pdis3[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdiscal", [](const Record& r, int i) -> double { return r.pdiscal[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdisl", [](const Record& r, int i) -> double { return r.pdisl[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdisncal", [](const Record& r, int i) -> double { return r.pdisncal[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdisp", [](const Record& r, int i) -> double { return r.pdisp[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("pdit", [](const Record& r) -> double { return r.pdit; }, "%12.6f", C_NONE),
        scalar_real("pditse", [](const Record& r) -> double { return r.pditse; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdiw", [](const Record& r, int i) -> double { return r.pdiw[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdiw1", [](const Record& r, int i) -> double { return r.pdiw1[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdiw2", [](const Record& r, int i) -> double { return r.pdiw2[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdiw3", [](const Record& r, int i) -> double { return r.pdiw3[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("pdiw4", [](const Record& r) -> double { return r.pdiw4; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdiwcal", [](const Record& r, int i) -> double { return r.pdiwcal[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdiwl", [](const Record& r, int i) -> double { return r.pdiwl[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdiwncal", [](const Record& r, int i) -> double { return r.pdiwncal[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdiwp", [](const Record& r, int i) -> double { return r.pdiwp[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdiwp1", [](const Record& r, int i) -> double { return r.pdiwp1[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pdiwp2", [](const Record& r, int i) -> double { return r.pdiwp2[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pf", [](const Record& r, int i) -> double { return r.pf[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("pff", [](const Record& r) -> double { return r.pff; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        matrix_real("Ph", [](const Record& r, int i, int j) -> double { return r.Ph[i][j]; }, R_P1, R_P2, "%12.4f", false),
    }},
    {P_ALWAYS, {
        scalar_real("phc1", [](const Record& r) -> double { return r.phc1; }, "%12.6f", C_NONE),
        scalar_real("phc2", [](const Record& r) -> double { return r.phc2; }, "%12.6f", C_NONE),
        scalar_real("phc3", [](const Record& r) -> double { return r.phc3; }, "%12.6f", C_NONE),
        scalar_real("phmat1", [](const Record& r) -> double { return r.phmat1; }, "%12.4f", C_NONE),
        scalar_real("phmat2", [](const Record& r) -> double { return r.phmat2; }, "%12.4f", C_NONE),
        scalar_real("php1", [](const Record& r) -> double { return r.php1; }, "%12.6f", C_NONE),
        scalar_real("php2", [](const Record& r) -> double { return r.php2; }, "%12.6f", C_NONE),
        scalar_real("php3", [](const Record& r) -> double { return r.php3; }, "%12.6f", C_NONE),
        scalar_real("phs", [](const Record& r) -> double { return r.phs; }, "%12.6f", C_NONE),
    }},
    {P_INSC1, {
        vector_real("pinmatd", [](const Record& r, int i) -> double { return r.pinmatd[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_INSC1, {
        vector_real("pinmatnd", [](const Record& r, int i) -> double { return r.pinmatnd[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("pl", [](const Record& r) -> double { return r.pl; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        matrix_real("PM", [](const Record& r, int i, int j) -> double { return r.PM[i][j]; }, R_GF, R_GF, "%12.6f", true),
    }},
    {P_ALWAYS, {
        vector_real("pm", [](const Record& r, int i) -> double { return r.pm[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pncal", [](const Record& r, int i) -> double { return r.pncal[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pncalc", [](const Record& r, int i) -> double { return r.pncalc[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pp", [](const Record& r, int i) -> double { return r.pp[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pr", [](const Record& r, int i) -> double { return r.pr[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("prai", [](const Record& r) -> double { return r.prai; }, "%12.6f", C_NONE),
        scalar_real("prair", [](const Record& r) -> double { return r.prair; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pras", [](const Record& r, int i) -> double { return r.pras[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        matrix_real("Prb", [](const Record& r, int i, int j) -> double { return r.Prb[i][j]; }, R_P1, R_P2, "%12.4f", false),
    }},
    {P_ALWAYS, {
        scalar_real("prb", [](const Record& r) -> double { return r.prb; }, "%12.6f", C_NONE),
        scalar_real("prbb", [](const Record& r) -> double { return r.prbb; }, "%10.0f", C_NONE),
        scalar_real("prbbcull", [](const Record& r) -> double { return r.prbbcull; }, "%12.6f", C_NONE),
        scalar_real("prbbsel", [](const Record& r) -> double { return r.prbbsel; }, "%10.0f", C_NONE),
    }},
    {P_ALWAYS, {
        matrix_real("Prc", [](const Record& r, int i, int j) -> double { return r.Prc[i][j]; }, R_P1, R_P2, "%12.4f", false),
    }},
    {P_ALWAYS, {
        scalar_real("prc", [](const Record& r) -> double { return r.prc; }, "%12.6f", C_NONE),
    }},
    {P_CASTRATES, {
        matrix_real("Prcs", [](const Record& r, int i, int j) -> double { return r.Prcs[i][j]; }, R_P1, R_P2, "%12.4f", false),
    }},
    {P_ALWAYS, {
        scalar_real("prcs", [](const Record& r) -> double { return r.prcs; }, "%12.6f", C_CASTRATES),
        scalar_real("prdg", [](const Record& r) -> double { return r.prdg; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("preg2nmc", [](const Record& r, int i) -> double { return r.preg2nmc[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("preg2nmh", [](const Record& r) -> double { return r.preg2nmh; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("preg3nmc", [](const Record& r, int i) -> double { return r.preg3nmc[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("preg3nmh", [](const Record& r) -> double { return r.preg3nmh; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("pregaic", [](const Record& r, int i) -> double { return r.pregaic[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("pregaih", [](const Record& r) -> double { return r.pregaih; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("prf", [](const Record& r, int i) -> double { return r.prf[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        matrix_real("Prh", [](const Record& r, int i, int j) -> double { return r.Prh[i][j]; }, R_P1, R_P2, "%12.4f", false),
    }},
    {P_ALWAYS, {
        scalar_real("prh", [](const Record& r) -> double { return r.prh; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("prm", [](const Record& r, int i) -> double { return r.prm[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("prnphse", [](const Record& r) -> double { return r.prnphse; }, "%12.6f", C_NONE),
        scalar_int("prodsys", [](const Record& r) -> int { return r.prodsys; }, "%d", C_NONE),
        scalar_real("profitab", [](const Record& r) -> double { return r.profitab; }, "%12.2f", C_NONE),
        scalar_real("profitabd", [](const Record& r) -> double { return r.profitabd; }, "%12.2f", C_NONE),
        scalar_real("prot", [](const Record& r) -> double { return r.prot; }, "%12.6f", C_NONE),
        scalar_real("prphse", [](const Record& r) -> double { return r.prphse; }, "%12.6f", C_NONE),
        scalar_real("prrep", [](const Record& r) -> double { return r.prrep; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("prs", [](const Record& r, int i) -> double { return r.prs[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("prst", [](const Record& r) -> double { return r.prst; }, "%12.6f", C_NONE),
        scalar_real("prt", [](const Record& r) -> double { return r.prt; }, "%12.6f", C_NONE),
        scalar_real("prtb", [](const Record& r) -> double { return r.prtb; }, "%12.6f", C_NONE),
        scalar_real("prtse", [](const Record& r) -> double { return r.prtse; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("prw", [](const Record& r, int i) -> double { return r.prw[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("prwt", [](const Record& r) -> double { return r.prwt; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("qc", [](const Record& r, int i) -> double { return r.qc[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("qr", [](const Record& r, int i) -> double { return r.qr[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("rev", [](const Record& r, int i) -> double { return r.rev[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_RFI, {
        vector_real("rfi", [](const Record& r, int i) -> double { return r.rfi[i]; }, R_RFI, "%10.4f", false, C_NONE),
    }},
    {P_RFI_BLANK, {
        scalar_int("rfi_cow", [](const Record& r) -> int { return r.rfi_cow; }, "%d", C_NONE),
        scalar_int("rfi_f", [](const Record& r) -> int { return r.rfi_f; }, "%d", C_NONE),
        scalar_int("rfi_fa", [](const Record& r) -> int { return r.rfi_fa; }, "%d", C_NONE),
        scalar_int("rfi_fx", [](const Record& r) -> int { return r.rfi_fx; }, "%d", C_NONE),
        scalar_int("rfi_h", [](const Record& r) -> int { return r.rfi_h; }, "%d", C_NONE),
    }},
    {P_RFI, {
        vector_real("rfis", [](const Record& r, int i) -> double { return r.rfis[i]; }, R_CC, "%10.4f", false, C_NONE),
    }},
    {P_RFI_BLANK, {
        scalar_real("rfisc", [](const Record& r) -> double { return r.rfisc; }, "%10.4f", C_RFI_FX),
        scalar_real("rfisf", [](const Record& r) -> double { return r.rfisf; }, "%10.4f", C_RFI_FX),
        scalar_real("rfit", [](const Record& r) -> double { return r.rfit; }, "%10.3f", C_RFI_FA),
        scalar_real("rfitb", [](const Record& r) -> double { return r.rfitb; }, "%10.3f", C_RFI_FA),
        scalar_real("rfits", [](const Record& r) -> double { return r.rfits; }, "%10.3f", C_RFI_FA),
    }},
    {P_RFI, {
        vector_real("rfiw", [](const Record& r, int i) -> double { return r.rfiw[i]; }, R_CC, "%10.4f", false, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("sdcd", [](const Record& r) -> double { return r.sdcd; }, "%10.4f", C_NONE),
        scalar_real("sdce", [](const Record& r) -> double { return r.sdce; }, "%10.4f", C_NONE),
        scalar_real("sfrp", [](const Record& r) -> double { return r.sfrp; }, "%12.6f", C_NONE),
        scalar_real("sigmawh", [](const Record& r) -> double { return r.sigmawh; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("sl", [](const Record& r, int i) -> double { return r.sl[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("sl_1", [](const Record& r, int i) -> double { return r.sl_1[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("sl_2", [](const Record& r, int i) -> double { return r.sl_2[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("sl_3", [](const Record& r, int i) -> double { return r.sl_3[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("sl2", [](const Record& r) -> double { return r.sl2; }, "%12.4f", C_NONE),
        scalar_real("startbt", [](const Record& r) -> double { return r.startbt; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("stcd", [](const Record& r, int i) -> double { return r.stcd[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("stce", [](const Record& r, int i) -> double { return r.stce[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("straw", [](const Record& r, int i) -> double { return r.straw[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("strawbb", [](const Record& r) -> double { return r.strawbb; }, "%12.6f", C_NONE),
        scalar_real("strawfi", [](const Record& r) -> double { return r.strawfi; }, "%12.6f", C_NONE),
        scalar_real("strawfx", [](const Record& r) -> double { return r.strawfx; }, "%12.6f", C_NONE),
        scalar_real("suml1", [](const Record& r) -> double { return r.suml1; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        matrix_real("t", [](const Record& r, int i, int j) -> double { return r.t[i][j]; }, R_TT, R_TT, "%12.6f", true),
    }},
    {P_ALWAYS, {
        vector_real("tc", [](const Record& r, int i) -> double { return r.tc[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("Tcost", [](const Record& r) -> double { return r.Tcost; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("tdry", [](const Record& r, int i) -> double { return r.tdry[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("tdrybbs", [](const Record& r) -> double { return r.tdrybbs; }, "%10.4f", C_NONE),
        scalar_real("tdrybbse", [](const Record& r) -> double { return r.tdrybbse; }, "%10.4f", C_NONE),
        scalar_real("tdrybbspdi", [](const Record& r) -> double { return r.tdrybbspdi; }, "%10.4f", C_NONE),
        scalar_real("tdrybbw", [](const Record& r) -> double { return r.tdrybbw; }, "%10.4f", C_NONE),
        scalar_real("tdrybbwe", [](const Record& r) -> double { return r.tdrybbwe; }, "%10.4f", C_NONE),
        scalar_real("tdrybbwpdi", [](const Record& r) -> double { return r.tdrybbwpdi; }, "%10.4f", C_NONE),
        scalar_real("tdryt", [](const Record& r) -> double { return r.tdryt; }, "%10.4f", C_NONE),
        scalar_real("tdrytb", [](const Record& r) -> double { return r.tdrytb; }, "%10.4f", C_NONE),
        scalar_real("tdrytbe", [](const Record& r) -> double { return r.tdrytbe; }, "%10.4f", C_NONE),
        scalar_real("tdrytbpdi", [](const Record& r) -> double { return r.tdrytbpdi; }, "%10.4f", C_NONE),
        scalar_real("tdryte", [](const Record& r) -> double { return r.tdryte; }, "%10.4f", C_NONE),
        scalar_real("tdrytpdi", [](const Record& r) -> double { return r.tdrytpdi; }, "%10.4f", C_NONE),
        scalar_real("tdryts", [](const Record& r) -> double { return r.tdryts; }, "%10.4f", C_NONE),
        scalar_real("tdrytse", [](const Record& r) -> double { return r.tdrytse; }, "%10.4f", C_NONE),
        scalar_real("tdrytspdi", [](const Record& r) -> double { return r.tdrytspdi; }, "%10.4f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("tdrye", [](const Record& r, int i) -> double { return r.tdrye[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("tdryfas", [](const Record& r, int i) -> double { return r.tdryfas[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("tdryfase", [](const Record& r, int i) -> double { return r.tdryfase[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("tdryfaspdi", [](const Record& r, int i) -> double { return r.tdryfaspdi[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("tdrypdi", [](const Record& r, int i) -> double { return r.tdrypdi[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("tdrys", [](const Record& r, int i) -> double { return r.tdrys[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("tdryse", [](const Record& r, int i) -> double { return r.tdryse[i]; }, R_CC, "%10.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("tdryspdi", [](const Record& r, int i) -> double { return r.tdryspdi[i]; }, R_CC, "%10.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("tdryw", [](const Record& r, int i) -> double { return r.tdryw[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("tdrywe", [](const Record& r, int i) -> double { return r.tdrywe[i]; }, R_CC, "%10.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("tdrywpdi", [](const Record& r, int i) -> double { return r.tdrywpdi[i]; }, R_CC, "%10.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_int("tech1", [](const Record& r) -> int { return r.tech1; }, "%d", C_NONE),
        scalar_real("Tprof", [](const Record& r) -> double { return r.Tprof; }, "%12.6f", C_NONE),
        scalar_real("Tprofh", [](const Record& r) -> double { return r.Tprofh; }, "%12.6f", C_NONE),
        scalar_real("Tprofl", [](const Record& r) -> double { return r.Tprofl; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("tr", [](const Record& r, int i) -> double { return r.tr[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("Trev", [](const Record& r) -> double { return r.Trev; }, "%12.6f", C_NONE),
        scalar_int("TT", [](const Record& r) -> int { return r.TT; }, "%d", C_NONE),
        vector_int("to", [](const Record& r, int i) -> int { return r.to[i]; }, R_TRAIT, "%d", false, C_NONE),
        vector_int("tt", [](const Record& r, int i) -> int { return r.tt[i]; }, R_TRAIT, "%d", false, C_NONE),
        scalar_real("tvh", [](const Record& r) -> double { return r.tvh; }, "%12.6f", C_NONE),
        scalar_real("tvl", [](const Record& r) -> double { return r.tvl; }, "%12.6f", C_NONE),
        scalar_real("tvm", [](const Record& r) -> double { return r.tvm; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("u", [](const Record& r) -> double { return r.u; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("vetdys", [](const Record& r, int i) -> double { return r.vetdys[i]; }, R_DD, "%14.6f", false, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("w1conf", [](const Record& r) -> double { return r.w1conf; }, "%12.6f", C_NONE),
        scalar_real("w1conm", [](const Record& r) -> double { return r.w1conm; }, "%12.6f", C_NONE),
        scalar_real("w2conf", [](const Record& r) -> double { return r.w2conf; }, "%12.6f", C_NONE),
        scalar_real("w2conm", [](const Record& r) -> double { return r.w2conm; }, "%12.6f", C_NONE),
        scalar_real("w3conf", [](const Record& r) -> double { return r.w3conf; }, "%12.6f", C_NONE),
        scalar_real("w3conm", [](const Record& r) -> double { return r.w3conm; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("wat", [](const Record& r, int i) -> double { return r.wat[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("wbbse", [](const Record& r) -> double { return r.wbbse; }, "%12.6f", C_NONE),
        scalar_real("wbbst", [](const Record& r) -> double { return r.wbbst; }, "%12.6f", C_NONE),
        scalar_real("wbbt", [](const Record& r) -> double { return r.wbbt; }, "%12.6f", C_NONE),
        scalar_real("wbfat", [](const Record& r) -> double { return r.wbfat; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("wcacal", [](const Record& r, int i) -> double { return r.wcacal[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("wccal", [](const Record& r, int i) -> double { return r.wccal[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("wcc", [](const Record& r, int i) -> double { return r.wcc[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("wccw", [](const Record& r, int i) -> double { return r.wccw[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("wcd", [](const Record& r, int i) -> double { return r.wcd[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("wcdys", [](const Record& r, int i) -> double { return r.wcdys[i]; }, R_LL, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("wcfat", [](const Record& r) -> double { return r.wcfat; }, "%12.6f", C_CASTRATES),
        scalar_real("wcwsc", [](const Record& r) -> double { return r.wcwsc; }, "%12.6f", C_CASTRATES),
        scalar_real("wcwsf", [](const Record& r) -> double { return r.wcwsf; }, "%12.6f", C_NONE),
        scalar_real("wcwsm", [](const Record& r) -> double { return r.wcwsm; }, "%12.6f", C_NONE),
        scalar_real("wcxfat", [](const Record& r) -> double { return r.wcxfat; }, "%12.6f", C_CASTRATES),
        scalar_real("wcxs", [](const Record& r) -> double { return r.wcxs; }, "%12.6f", C_CASTRATES),
        scalar_real("wcxw", [](const Record& r) -> double { return r.wcxw; }, "%12.6f", C_CASTRATES),
        scalar_real("wdcwf", [](const Record& r) -> double { return r.wdcwf; }, "%12.6f", C_NONE),
        scalar_real("wdcwm", [](const Record& r) -> double { return r.wdcwm; }, "%12.6f", C_NONE),
        scalar_real("wdwsc", [](const Record& r) -> double { return r.wdwsc; }, "%12.6f", C_CASTRATES),
        scalar_real("wdwsf", [](const Record& r) -> double { return r.wdwsf; }, "%12.6f", C_NONE),
        scalar_real("wdwsm", [](const Record& r) -> double { return r.wdwsm; }, "%12.6f", C_NONE),
        scalar_real("wfrep", [](const Record& r) -> double { return r.wfrep; }, "%12.6f", C_NONE),
        scalar_real("wfxs", [](const Record& r) -> double { return r.wfxs; }, "%12.6f", C_NONE),
        scalar_real("wfxw", [](const Record& r) -> double { return r.wfxw; }, "%12.6f", C_NONE),
        scalar_real("wh1cal", [](const Record& r) -> double { return r.wh1cal; }, "%12.6f", C_NONE),
        scalar_real("wh2cal", [](const Record& r) -> double { return r.wh2cal; }, "%12.6f", C_NONE),
        scalar_real("wh3cal", [](const Record& r) -> double { return r.wh3cal; }, "%12.6f", C_NONE),
        scalar_real("whcal", [](const Record& r) -> double { return r.whcal; }, "%12.6f", C_NONE),
        scalar_real("whcmat", [](const Record& r) -> double { return r.whcmat; }, "%12.6f", C_NONE),
        scalar_real("whcmat1", [](const Record& r) -> double { return r.whcmat1; }, "%12.6f", C_NONE),
        scalar_real("whcmat2", [](const Record& r) -> double { return r.whcmat2; }, "%12.6f", C_NONE),
        scalar_real("whcmat3", [](const Record& r) -> double { return r.whcmat3; }, "%12.6f", C_NONE),
        scalar_real("whdmh", [](const Record& r) -> double { return r.whdmh; }, "%12.6f", C_NONE),
        scalar_real("whfat", [](const Record& r) -> double { return r.whfat; }, "%12.6f", C_NONE),
        scalar_real("whmat", [](const Record& r) -> double { return r.whmat; }, "%12.6f", C_NONE),
        scalar_real("whmat1", [](const Record& r) -> double { return r.whmat1; }, "%12.6f", C_NONE),
        scalar_real("whmat2", [](const Record& r) -> double { return r.whmat2; }, "%12.6f", C_NONE),
        scalar_real("whmat3", [](const Record& r) -> double { return r.whmat3; }, "%12.6f", C_NONE),
        scalar_real("whmin", [](const Record& r) -> double { return r.whmin; }, "%12.6f", C_NONE),
        scalar_real("whxfat", [](const Record& r) -> double { return r.whxfat; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("wl", [](const Record& r, int i) -> double { return r.wl[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("wl_1", [](const Record& r, int i) -> double { return r.wl_1[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("wl_2", [](const Record& r, int i) -> double { return r.wl_2[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("wl_3", [](const Record& r, int i) -> double { return r.wl_3[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("wnphse", [](const Record& r) -> double { return r.wnphse; }, "%12.6f", C_NONE),
        scalar_real("wphse", [](const Record& r) -> double { return r.wphse; }, "%12.6f", C_NONE),
        scalar_real("wpreg", [](const Record& r) -> double { return r.wpreg; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ws0", [](const Record& r, int i) -> double { return r.ws0[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ws1", [](const Record& r, int i) -> double { return r.ws1[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ws2", [](const Record& r, int i) -> double { return r.ws2[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("ws3", [](const Record& r) -> double { return r.ws3; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ww", [](const Record& r, int i) -> double { return r.ww[i]; }, R_CC, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ww1", [](const Record& r, int i) -> double { return r.ww1[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ww2", [](const Record& r, int i) -> double { return r.ww2[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("ww3", [](const Record& r, int i) -> double { return r.ww3[i]; }, R_GG, "%14.4f", true, C_NONE),
    }},
    {P_ALWAYS, {
        scalar_real("wwf", [](const Record& r) -> double { return r.wwf; }, "%12.6f", C_NONE),
        scalar_real("wwm", [](const Record& r) -> double { return r.wwm; }, "%12.6f", C_NONE),
    }},
    {P_ALWAYS, {
        vector_real("zzlosc", [](const Record& r, int i) -> double { return r.zzlosc[i]; }, R_ZZ, "%12.6f", true, C_NONE),
    }},
    };
    return table;
}

std::vector<int> indices(const Record& r, Range range)
{
    auto run = [](int a, int b) {
        std::vector<int> v;
        for (int i = a; i <= b; ++i)
            v.push_back(i);
        return v;
    };
    switch (range) {
    case R_DD: return run(0, r.DD - 1);
    case R_DD1: return run(0, r.DD - 2);
    case R_LL: return run(0, r.LL - 1);
    case R_P1: return run(0, r.p1 - 1);
    case R_P2: return run(0, r.p2 - 1);
    case R_TRAIT: return run(1, 33);
    case R_FLAG: return run(1, 4);
    case R_ZZ: return run(1, 49);
    case R_CC: return run(1, r.CC);
    case R_GG: return run(1, r.GG);
    case R_TT: return run(1, r.TT);
    case R_GF: return run(1, r.acs + r.acd + 1);
    case R_RFI: return {4, 5, 6, 12, 13, 14, 15, 16, 17};
    }
    return {};
}

bool castrates(const Record& r)
{
    return static_cast<double>(r.pcmf) > 1e-6;
}

bool some_rfi(const Record& r)
{
    return r.rfi_h + r.rfi_cow + r.rfi_fa + r.rfi_fx > 0;
}

// The condition of a group, for element i of a trait array.
bool holds(const Record& r, Cond c, int i)
{
    switch (c) {
    case C_NONE: return true;
    case C_CASTRATES: return castrates(r);
    case C_RFI_FA: return r.rfi_fa == 1;
    case C_RFI_FX: return r.rfi_fx == 1;
    case C_TT_DIRECT: return r.tt[i] == 0 || r.tt[i] == 2;
    case C_TT_MATERNAL: return r.tt[i] == 1 || r.tt[i] == 2;
    case C_GSTD_M: return (r.gstd == 2 || r.gstd == 3) && r.to[i] == 2 && (r.tt[i] == 1 || r.tt[i] == 2);
    case C_GSTD2_D: return r.gstd == 2 && r.to[i] == 2 && (r.tt[i] == 0 || r.tt[i] == 2);
    case C_GSTD3_D: return r.gstd == 3 && r.to[i] == 2;
    case C_L1_12: return r.l1[12] != 0.0f;
    case C_L1_14: return r.l1[14] != 0.0f;
    case C_L1_17: return r.l1[17] != 0.0f;
    case C_L1_23: return r.l1[23] != 0.0f;
    case C_L1_24: return r.l1[24] != 0.0f;
    }
    return true;
}

void write_line(FILE* f, const Record& r, const Line& l)
{
    switch (l.shape) {
    case Shape::Scalar:
        if (!holds(r, l.cond, 0))
            return;
        if (l.iscalar)
            common::dump_scalar(f, l.name, l.fmt, l.iscalar(r));
        else
            common::dump_scalar(f, l.name, l.fmt, l.scalar(r));
        return;
    case Shape::Vector:
        for (int i : indices(r, l.r1)) {
            if (!holds(r, l.cond, i))
                continue;
            if (l.ivec) {
                int v = l.ivec(r, i);
                if (!l.present || common::dump_present(v))
                    common::dump_element(f, l.name, i, l.fmt, v);
            } else {
                double v = l.vec(r, i);
                if (!l.present || common::dump_present(v))
                    common::dump_element(f, l.name, i, l.fmt, v);
            }
        }
        return;
    case Shape::Matrix:
        for (int i : indices(r, l.r1))
            for (int j : indices(r, l.r2)) {
                double v = l.mat(r, i, j);
                if (!l.present || common::dump_present(v))
                    common::dump_element(f, l.name, i, j, l.fmt, v);
            }
        return;
    }
}

} // namespace

std::vector<std::string> dump_paragraph_names(const Record& r)
{
    std::vector<std::string> names;
    for (const Paragraph& p : paragraphs()) {
        bool written = !(p.when == P_INSC1 && r.insc != 1) && !(p.when == P_CASTRATES && !castrates(r)) &&
                       !(p.when == P_RFI && !some_rfi(r));
        if (written)
            names.push_back(p.lines.front().name);
    }
    return names;
}

void write_dump(const Record& r, FILE* f)
{
    const std::vector<Paragraph>& table = paragraphs();
    for (size_t n = 0; n < table.size(); ++n) {
        const Paragraph& p = table[n];
        if ((p.when == P_INSC1 && r.insc != 1) || (p.when == P_CASTRATES && !castrates(r)) ||
            (p.when == P_RFI && !some_rfi(r)))
            continue;
        for (const Line& l : p.lines)
            write_line(f, r, l);
        bool last = n + 1 == table.size();
        if (!last && !(p.when == P_RFI_BLANK && !some_rfi(r)))
            std::fputc('\n', f);
    }
}

void variable_dump(Run& run)
{
    FILE* f = std::fopen("CHECK", "w");
    if (!f)
        common::stop_printf("\nError: the file CHECK cannot be created.\n");
    write_dump(run.r, f);
    try {
        common::finish_output(f, "CHECK");
    } catch (const common::Stop&) {
        // No part of a dump that failed is left to look like a whole one.
        std::remove("CHECK");
        throw;
    }
    run.wrote_check = true;
}

} // namespace kaldu
