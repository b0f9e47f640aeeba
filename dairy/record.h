// The model-state record of the dairy-cattle program: every quantity of a run
// under its short name, with fixed extents that hold the largest herd.
//
// Index conventions used throughout:
//   per category [C]:    category k of breed group g at element CC*g+k (k = 1..24 young
//                        stock, 25..CC cow states of group 0 only); element 0 unused
//   per cow state [C1]:  by category number of group 0, elements 0..CC
//   per cycle [L]:       cycle i = 1..LL at element i-1
//   per group [J]:       0 pure-bred, 1 cross-bred
//   per trait [NT]:      trait numbers 1..traits::last_trait; element 0 unused
//   gene-flow class [ACM]: classes 1..acm; element 0 unused
#pragma once

#include <type_traits>

#include "../common/transfer.h"
#include "traits.h"

namespace kalmi {

constexpr int L = 15;     // reproductive cycles (LL at most 15)
constexpr int T = 89;     // cow states 1..TT, TT at most 88
constexpr int C1 = 113;   // categories up to the last cow state, CC at most 112
constexpr int C = 137;    // all categories, CT at most 136
constexpr int J = 2;      // breed groups
constexpr int NCP = 25;   // young-stock categories of a group, 1..24
constexpr int D = 6;      // calving-difficulty classes (DD at most 6)
constexpr int INS = 8;    // inseminations of a cow or a heifer
constexpr int NTHR = 10;  // payment classes of one milk component
constexpr int NSCC = 7;   // somatic-cell-count classes
constexpr int P1 = 21;    // rows of a carcass grid
constexpr int P2 = 21;    // columns of a carcass grid
constexpr int NT = traits::last_trait + 1; // trait numbers 1..last_trait
constexpr int ACM = 90;   // gene-flow classes, acm at most 89
constexpr int ACSB = 20;  // age classes of beef sires
constexpr int ACSD = 20;  // age classes of dairy sires
constexpr int ACDD = 20;  // age classes of dairy dams
constexpr int ACDC = 25;  // age classes of cross-bred dams in beef production system 3
constexpr int DL = 400;   // days of a daily table

static_assert(L == 15 && T == 89 && C1 == 113 && C == 137 && J == 2 && NCP == 25 && D == 6 && INS == 8 &&
              NTHR == 10 && NSCC == 7 && P1 == 21 && P2 == 21 && ACM == 90 && ACSB == 20 &&
              ACSD == 20 && ACDD == 20 && ACDC == 25 && DL == 400);
// The herd of the largest number of cycles fills the category limits exactly.
static_assert(6 * L - 2 == T - 1 && 6 * L - 2 + 24 == C1 - 1 && 6 * L - 2 + 48 == C - 1);
// The largest gene-flow population, with its three calf classes, fits PM.
static_assert(ACSB + ACDD + ACSD + ACDC + 3 < ACM);

struct Record {
    // ---- options of PARAD.TXT, in file order, and the production system ----
    int cb;          // 1: part of the cows mated to beef sires (breed group 1 exists)
    int tech1;       // maintenance factor of young stock: 1 ktb, 2 ktf
    int tech2;       // maintenance factor of cows: 1 ktb, 2 ktf, 3 ktp
    int matpur;      // maturity type of pure-bred fattened animals (a row of common/maturity.h)
    int matcross;    // maturity type of cross-bred fattened animals (a row of common/maturity.h)
    int utifemp;     // use of surplus pure-bred female calves, 1..4
    int utifemcr;    // use of cross-bred female calves, 1..4 (3: heifers for beef system 3)
    int cast[J];     // castrates fattened, per group (cast[1] forced to 0 without cb)
    int feedcost;    // dry matter from 1 the larger of energy and protein, 2 energy alone
    int ewopt;       // groups evaluated: 0 group 0, 1 group 1, 2 both
    int gene_flow;   // selection group: 1 dairy sires, 2 dairy dams, 3 beef sires
    int mast_inc;    // 1: mastitis is modelled
    int milkquota;   // above 1: milk-quota correction of the marginal values (3: of the fat traits too)
    int milkprice;   // milk payment scheme, 1..5
    int ind_a30;     // 1: the milk property a30 enters the milk payment
    int ind_RCT;     // 1: the milk property RCT enters the milk payment
    int LL;          // reproductive cycles
    int gstd;        // genetic standard deviations: 1 none, 2 direct and maternal, 3 one per trait
    int claw_inc;    // 1: claw disorders are modelled
    int rfi_calf;    // 1: residual feed intake of calves is evaluated
    int rfi_h;       // 1: residual feed intake of rearing heifers is evaluated
    int rfi_fa;      // 1: residual feed intake in fattening is evaluated
    int rfi_cow;     // 1: residual feed intake of cows is evaluated
    int prodsys;     // always 4; only dumped

    // ---- sizes derived from the options ----
    int TT;          // cow states, 6*LL-2
    int CC;          // last pure-bred category, TT+24
    int CT;          // last cross-bred category, TT+48
    int i4;          // exclusive bound of the loops over all categories
    int ja;          // first breed group of the perturbation blocks
    int jb;          // last breed group of the perturbation blocks

    // ---- counters ----
    int trait;       // trait of the block now running, 0 in the base run
    int evrun;       // run counter, 1 in the base run, machine_end() at the end
    int nsect;       // input sections written so far in the results file (the number of the last heading)
    int nfile;       // number of the file being read

    // ---- INPUT15.TXT: progeny file (per group unless said otherwise) ----
    float mxmc[J];   // share of male calves alive at 48 h sold as calves (category 9)
    float mtest[J];  // share kept for breeding (category 10, group 0 only)
    float pcmf[J];   // share of fattened male calves fattened as castrates
    float exfc;      // share of cross-bred female calves sold (utifemcr 4)
    float bwf[J];                         // birth weight of female calves, kg (variable of trait 5)
    float bwm[J];                         // birth weight of male calves, kg
    float agec1[J];                       // days of the first calf-feeding period
    float agew[J];                        // weaning age, days
    float age[C];                         // age at leaving, days (categories 8, 9, 10, 23, 24)
    float adgcf[J];                       // daily gain of female calves to weaning (variable of trait 30)
    float adgcm[J];                       // daily gain of male calves to weaning
    float whmat1[J];                      // weight at first mating (group 0 rebuilt each pass)
    float adghm[J];                       // daily gain of heifers from weaning to first mating
    float adghmc[J];                      // daily gain of heifers from first mating to first calving
    float dayshc[J];                      // days from first mating to culling of open heifers
    float adgwsf[J];                      // daily gain of fattened heifers (variable of trait 9)
    float adgwsm[J];                      // daily gain of fattened bulls
    float adgwsc[J];                      // daily gain of fattened castrates
    float dresh[J];                       // dressing proportion of heifers (variable of trait 10)
    float dresb[J];                       // dressing proportion of bulls
    float dresc[J];                       // dressing proportion of castrates
    float dcw[J];                         // share of calves alive at 48 h dying before weaning
    float dmcf[J];                        // share of fattened bulls that die (category 4)
    float nmcf[J];                        // share of fattened bulls culled (category 15)
    float dccf[J];                        // share of fattened castrates that die (category 5)
    float nccf[J];                        // share of fattened castrates culled (category 16)
    float dfcf[J];                        // share of fattened heifers that die (category 6)
    float nfcf[J];                        // share of fattened heifers culled (category 13)
    float loshin[J];                      // share of rearing heifers lost (category 7)
    float sfrp[J];                        // share of heifers culled before mating (category 18)
    int pbf[J];                           // 1: bulls fattened in the group
    int pff[J];                           // 1: heifers fattened in the group
    int paf[J];                           // 1: any animals (bulls, castrates or heifers) fattened in the group

    // ---- INPUT11.TXT: cow file (cow template slots live in the per-category arrays) ----
    int DD;          // calving-difficulty classes in use
    int dyscl;       // first difficult class, counted from 1
    int inmax;                     // largest number of inseminations of a cow
    int inmaxh;                    // largest number of inseminations of a heifer
    float lgpre;                   // length of pregnancy, days
    float intcm;                   // days from calving to the first insemination
    float inint;                   // days between inseminations
    float dd;                      // length of the dry period, days
    float nr;                      // multiplier of praird and prairb in the price of an insemination
    float crdys;                   // drop of the cows' conception rate after a difficult calving
    float cmd;                     // share of the cows with a difficult calving that are culled for it
    float fat;                     // fat content of milk, % (variable of trait 32)
    float prot;                    // protein content of milk, % (variable of trait 34)
    float mcwd;                    // mature weight of dairy cows (variable of trait 4 in group 0)
    float mcwb;                    // mature weight of the beef-sire breed (variable of trait 4 in group 1)
    float wpreg;                   // weight of the products of pregnancy at calving
    float adg1cow;                 // daily gain of cows in the first cycle
    float ndaydys;                 // days a cow culled for a difficult calving stays after calving
    float drescw;                  // dressing percentage of cows
    float loswf;                   // feed losses outside fattening, %
    float losff;                   // feed losses in fattening, %
    float kbd;                     // maintenance factor of cows on dry days
    float kbl;                     // maintenance factor of cows on lactation days
    float ktp;                     // housing factor of the cows' maintenance with tech2 3
    float ktb;                     // housing factor of maintenance with tech1 or tech2 1
    float ktf;                     // housing factor of maintenance with tech1 or tech2 2
    float prdg;                    // price of dung
    float prst;                    // price of straw
    float prwt;                    // price of water
    float praid;                   // fixed part of the price of an insemination with a dairy sire
    float praird;                  // part of that price per unit of nr
    float praib;                   // fixed part of the price of an insemination with a beef sire
    float prairb;                  // part of that price per unit of nr
    float prc;                     // base price of cow carcasses, % of the grid price
    float vetdys[D];               // veterinary cost of a calving, by difficulty class
    float labdys[D];               // labour of a calving, by difficulty class
    float costlab;                 // cost of a unit of labour
    float varmilk;                 // cost per kg of milk above the base run's yield
    float u;                       // yearly discount rate
    float dotmilk;                 // subsidy per kg of milk
    float dotcowo;                 // subsidy per cow
    float dotcowh;                 // subsidy per herdbook cow
    float dotexpm;                 // subsidy per male calf sold (category 9)
    float dotfati;                 // subsidy per fattened animal slaughtered (categories 12, 14, 17)
    float herdbook;                // share of herdbook cows
    float pcrossh;                 // share of heifers mated to beef bulls

    // ---- INPUT23.TXT: slaughter file ----
    float kdresh;                  // dressing factor of culled fattened heifers
    float kdresb;                  // dressing factor of culled fattened bulls
    float kdresc;                  // dressing factor of culled fattened castrates
    float prh;                     // base price of heifer carcasses, % of the grid price (also categories 18, 19)
    float prb;                     // base price of bull carcasses, % of the grid price
    float prcs;                    // base price of castrate carcasses, % of the grid price
    int p1;                        // rows of the carcass grids in use
    int p2;                        // columns of the carcass grids in use
    float wbfatb;                  // slaughter weight of fattened bulls of the beef-sire breed
    float whfatb;                  // slaughter weight of fattened heifers of the beef-sire breed
    float wcfatb;                  // slaughter weight of fattened castrates of the beef-sire breed

    // ---- INPUT22.TXT: lactation curve ----
    // Daily yield a t^b exp(c t) with t the day of lactation itself (from 1, no
    // offset); c enters with its own sign and is below 0 in the inputs.
    float milk;                    // milk yield per lactation, kg (variable of trait 31; gives the scales a1, a2)
    float b1;                      // exponent b of the rise to the peak: first lactation
    float b2;                      // exponent b: second lactation
    float b3;                      // exponent b: third and later lactations
    float c1;                      // rate c of the decline after the peak (below 0): first lactation
    float c2;                      // rate c (below 0): second lactation
    float c3;                      // rate c (below 0): third and later lactations
    float d1;                      // rate d of the factor exp(d (t - s)) after conception on day s: first lactation
    float d2;                      // rate d after conception: second lactation
    float d3;                      // rate d after conception: third and later lactations

    // ---- INPUT21.TXT and INPUT12.TXT: young-stock feed, costs and prices ----
    // Per-category rations: read into parameter slots 22, 14, 17, 12 (cows 30 from
    // INPUT11.TXT) and copied to the categories that share them by the feed stage.
    float dryf[C];                 // dry-matter content of the fresh feed, kg per kg
    float edf[C];                  // energy per kg dry matter, MJ
    float pdid[C];                 // protein (PDI) per kg dry matter, g
    float prf[C];                  // price per kg of fresh feed
    float rfi[C];                  // residual feed intake: dry matter per day added to the requirement's
    float wat[C];                  // drinking water per day
    float pr[C];      // price per kg live weight (8, 9, 10, 23, 24); carcass price per kg (12, 14, 17, 30)
    float pranim[C];  // price per head (8, 9, 10, 23, 24)
    // calf rations to weaning, female (wf) and male (wm), second period suffixed 2
    float dryfwf[J];               // dry-matter content of the female calves' feed, first period
    float edfwf[J];                // its energy per kg dry matter
    float pdidwf[J];               // its PDI per kg dry matter
    float prfwf[J];                // its price per kg
    float watwf[J];                // water per female calf and day
    float dryfwf2[J];              // dry-matter content of the female calves' feed, second period
    float edfwf2[J];               // its energy per kg dry matter
    float pdidwf2[J];              // its PDI per kg dry matter
    float prfwf2[J];               // its price per kg
    float dryfwm[J];               // male calves' feed, first period: dry-matter content (set to the female value)
    float edfwm[J];                // its energy per kg dry matter (set to the female value)
    float pdidwm[J];               // its PDI per kg dry matter (set to the female value)
    float prfwm[J];                // its price per kg (set to the female value)
    float watwm[J];                // water per male calf and day (set to the female value)
    float dryfwm2[J];              // male calves' feed, second period: dry-matter content (set to the female value)
    float edfwm2[J];               // its energy per kg dry matter (set to the female value)
    float pdidwm2[J];              // its PDI per kg dry matter (set to the female value)
    float prfwm2[J];               // its price per kg (set to the female value)
    float rfifc1[J];               // residual feed intake of female calves, first period (variable of trait 42)
    float rfimc1[J];               // residual feed intake of male calves, first period (variable of trait 42)
    float rfifc2[J];               // residual feed intake of female calves, second period
    float rfimc2[J];               // residual feed intake of male calves, second period
    float dungwf[J];               // dung per calf and day
    float strawwf[J];              // straw per calf and day
    float costvetwf[J];            // veterinary cost of a calf up to weaning, shared by its days
    float fixwf[J];                // fixed cost per calf and day
    float costdf[J];               // disposal of a dead fattened animal or a lost rearing heifer (categories 4 to 7)
    float costdcf[J];              // disposal of a dead calf (category 3)
    // male calves for breeding after weaning (category 10), from INPUT12.TXT
    float adg10;                   // daily gain after weaning
    float prf10;                   // price per kg of their feed
    float pdid10;                  // its PDI per kg dry matter
    float edf10;                   // its energy per kg dry matter
    float dryf10;                  // its dry-matter content
    float rfi10;                   // their residual feed intake (rfi_fa 1)
    float dung10;                  // dung per day
    float straw10;                 // straw per day
    float wat10;                   // water per day
    float costvet10;               // veterinary cost per head after weaning, added to the calf's
    float fix10;                   // fixed cost per day after weaning
    float dottest;                 // subsidy per day after weaning, taken off fix10

    // ---- INPUT07.TXT: per-cycle cow inputs ----
    float pp[C1];    // fate probabilities per cow state; fate m of cycle i at 6i+18+m
    float culh[L];                 // share of cows culled for health (with the losses of pp the variable of trait 11)
    float culvol[L];               // share of cows culled for low milk yield
    float ab[L];                   // abortion rate
    float stcd[L];                 // share of calves stillborn at a difficult calving
    float stce[L];                 // share of calves stillborn at an easy calving
    float dcd[L];                  // share of live-born calves dead within 48 h after a difficult calving
    float dce[L];                  // share of live-born calves dead within 48 h after an easy calving
    float pcross[L];          // cows mated to beef sires, cycles 0..LL-2
    float ecrinc[INS];             // conception rate of cows at each insemination ([0] the variable of trait 13)
    float crinh[INS];              // conception rate of heifers at each insemination ([0] the variable of trait 12)
    float dysff[D][J][L];          // [class][group][cycle]: share of calvings in the class, female calves (trait 24)
    float dysmm[D][J][L];          // the same for male calves (trait 25)

    // ---- INPUT24.TXT, INPUT25.TXT: carcass grids; INPUT27.TXT: gene-flow inputs ----
    float Pb[P1][P2][J];           // % of the carcasses of fattened bulls [row][column][group]
    float Ph[P1][P2][J];           // the same for fattened heifers
    float Pcs[P1][P2][J];          // the same for fattened castrates
    float Pc[P1][P2][J];           // the same for cows (group 0 only)
    float Prb[P1][P2];             // price factor of each class [row][column] for bulls (1 the base price)
    float Prh[P1][P2];             // the same for heifers
    float Prcs[P1][P2];            // the same for castrates
    float Prc[P1][P2];             // the same for cows
    int acsd;                      // age classes of dairy sires
    int acdd;                      // age classes of dairy dams
    int acsb;                      // age classes of beef sires (0 without cb)
    int acdc;                      // age classes of the cross-bred dams of beef system 3
    int n_sac;                     // class of the selected genes within the selection group
    float l_inv;                   // investment period, years
    double PM[ACM][ACM];           // gene-flow matrix [to class][from class]

    // ---- INPUT28.TXT: milk payment ----
    float prmilkb;                 // base milk price per kg
    int nfat;                      // number of fat-content thresholds (classes 0..nfat); -1 no fat payment
    int nprot;                     // the same for protein content
    int na30;                      // the same for the milk property a30
    int nRCT;                      // the same for the milk property RCT
    float thfat[NTHR];             // fat-content thresholds, ascending
    float thprot[NTHR];            // protein-content thresholds, ascending
    float tha30[NTHR];             // a30 thresholds, ascending
    float thRCT[NTHR];             // RCT thresholds, ascending
    // class prices [row][class]: row 0 intercept, 1 slope, 2 reference value (row 3 unused)
    float rf[4][NTHR];             // linear price of each fat class
    float rp[4][NTHR];             // of each protein class
    float ra30[4][NTHR];           // of each a30 class
    float rRCT[4][NTHR];           // of each RCT class
    float sigmafat;                // standard deviation of the fat content of the herd's milk
    float sigmaprot;               // standard deviation of its protein content
    float mSCS;                    // mean somatic cell score
    float sigmaSCS;                // its standard deviation
    int nSCC;                      // SCC classes
    float tSCC[NSCC];              // SCC class limits, cells per ml
    float prSCC[NSCC];             // price term per SCC class (schemes 2, 4 and 5)
    float facSCC[NSCC];            // price factor per SCC class (scheme 5)
    float a30;                     // mean of the milk property a30
    float sigmaa30;                // its standard deviation
    float RCT;                     // mean of the milk property RCT
    float sigmaRCT;                // its standard deviation

    // ---- INPUT29.TXT, INPUT30.TXT: mastitis; INPUT37.TXT, INPUT38.TXT: claw disorders ----
    float costdrug;                // mastitis: cost of drugs per case
    float labvet;                  // veterinary labour per case
    float pricevet;                // price of a unit of veterinary labour
    float labherd;                 // herdsman's labour per case
    float priceherd;               // price of a unit of the herdsman's labour
    float costmach;                // further cost per case
    float pricedry;                // price of a treatment at drying off
    float pdry;                    // share of dry-offs treated
    float ircmy[L];                // mastitis cases per cow and cycle
    float dmi[L][DL];              // daily table [lactation class 0..2][day-1]
    float costacd;                 // claw disorders, acute cases: cost per case
    float labvetcd;                // veterinary labour per acute case
    float prvetcd;                 // price of a unit of that labour
    float costnacd;                // the other cases: cost per case
    float labherdcd;               // herdsman's labour per case of the other kind
    float prherdcd;                // price of a unit of that labour
    float ircdy[L];                // claw cases per cow, per cycle
    float pacd[L];                 // share of acute cases, per cycle
    float dcdi[L][DL];             // daily table, as dmi

    // ---- INPUT31.TXT, T.TXT, INPUT32.TXT, INPUT33.TXT: trait choice and status ----
    int flag[9];                   // trait-choice flags 1..8
    int to[NT];                    // status: 2 in the breeding goal, 1 left out, 0 partial trait
    int to3[NT];                   // beef-system status of traits 43, 44, 45, 47
    int tt[NT];                    // component type: 0 direct, 1 maternal, 2 both
    int delta_d[NT];               // 1 where the direct economic weight is computed
    int delta_m[NT];               // 1 where the maternal economic weight is computed
    float gstd_d[NT];              // genetic standard deviation of the direct component
    float gstd_m[NT];              // genetic standard deviation of the maternal component

    // ---- coefficient stage: dependants as ratios to their base input ----
    float kconc[INS];              // cows' conception rate at insemination j+1 to that at the first
    float kconh[INS];              // the same for heifers
    float kbwmf[J];                // birth weight of male to female calves
    float kgcmf[J];                // daily gain to weaning of male to female calves
    float kghcf[J];                // heifers' gain to first mating (adghm) to the female calves' gain adgcf
    float kghccf[J];               // heifers' gain after first mating (adghmc) to adgcf
    float kdresbh[J];              // dressing proportion of bulls to that of heifers
    float kdresch[J];              // dressing proportion of castrates to that of heifers
    float kgainmf[J];              // fattening gain of bulls to that of heifers
    float kgaincf[J];              // fattening gain of castrates to that of heifers
    float kslh[J];                 // slaughter weight of fattened heifers to mature weight: [0] dairy, [1] beef breed
    float kslc[J];                 // the same for castrates
    float kslb[J];                 // the same for bulls
    float kg10;                    // gain of category 10 after weaning to the calves' gain adgcf[0]
    float kdrescwh;                // cows' dressing percentage to the heifers' dresh[0]
    float kmatc;                   // weight at first mating whmat1[0] to the mature weight mcwd
    float tSCS[NSCC];              // SCC class limits as scores

    // ---- herd structure and transition matrix ----
    float clcm[L];                 // loss rate before the first insemination
    float clmc[L];                 // loss rate after the first insemination
    float cculcm[L];               // culling rate (fate 3) before the first insemination
    float cculmc[L];               // culling rate (fate 3) after it
    float dysf[J][L];              // [group][cycle]: share of difficult calvings, female calves
    float dysm[J][L];              // the same, male calves
    float dys[J][L];               // the mean of the two
    float cal[J][L];               // share of a cycle's calvings giving calves of group g
    float dysc[L];                 // share of difficult calvings in the cycle
    float pcdys[L];                // cows culled for a difficult calving (fate 2)
    float dysmat[L];               // cows with a difficult calving going to insemination
    float cmat[L];                 // all cows going to insemination
    float cpindys[L][INS];         // [cycle][insemination]: cows conceiving after a difficult calving
    float cpinndys[L][INS];        // cows conceiving after an easy calving
    float cpin[L][INS];            // cows conceiving, in all
    float pconc[L][INS];           // share of the cycle's conceptions at the insemination
    float cp[L];                   // cows pregnant in the cycle
    float ncp[L];                  // cows open after inmax inseminations (fate 4)
    float intconc[L];              // mean days from the first insemination to conception
    float ci[L];                   // calving interval, days
    float dayslac[L];              // days in milk
    double t[T][T];                // transition matrix of the cow states, 1..TT
    double l2[T];                  // stationary shares of the cow states, 1..TT
    double l2_0[T];                // the iteration buffer, 1..TT
    int n;                         // states iterated
    int iter;                      // steps of the last iteration
    double l3[L];                  // calvings per cycle per cow
    float Ncalt;                   // calvings per cow and cycle
    float avecalc;                 // of them, calvings giving cross-bred calves
    float life[C1];                // days from first calving to leaving, per cow state
    float ciav;                    // mean calving interval, days
    float avelifecy;               // productive life, years (result of trait 29)
    float avelifecl;               // productive life, lactations
    float losc;                    // cows lost or culled for health per cow and cycle (value of trait 11)

    // ---- progeny structure ----
    float dysav[J];                // share of difficult calvings among the calvings of a group
    float totcal[J];               // calvings of a group per cow and cycle
    float dysavave;                // difficult calvings per cow and cycle, both groups
    float sdcd;                    // sum of dcd over the cycles
    float sdce;                    // sum of dce over the cycles
    float deadfc[J][L];            // [group][cycle], per calving: female calves dead at calving
    float deadmc[J][L];            // male calves dead at calving
    float dead48f[J][L];           // female calves dead within 48 h
    float dead48m[J][L];           // male calves dead within 48 h
    float pf[J][3];                // female calves per cow and cycle: [1] dead at calving, [2] dead to 48 h
    float pm[J][3];                // the same for male calves
    float Ncal[J];                 // calvings giving calves of the group, per cow and cycle
    float Nfcba[J];                // female calves born alive, per cow and cycle
    float Nmcba[J];                // male calves born alive
    float Nfc48a[J];               // female calves alive at 48 h
    float Nmc48a[J];               // male calves alive at 48 h
    float Nfcw[J];                 // female calves weaned
    float losfw[J];                // female calves dead between 48 h and weaning
    float losmw[J];                // male calves dead between 48 h and weaning
    float Nmcf[J];                 // male calves for fattening
    float Nmcfb[J];                // of them fattened as bulls
    float Nmcfc[J];                // of them fattened as castrates
    float Nffa[J];                 // female calves fattened
    float conh[INS];               // heifers conceiving at each insemination
    float pconh[INS];              // share of the heifers' conceptions at each insemination
    float tconh;                   // heifers conceiving in all their inseminations
    float hmpf;                    // heifers not conceiving, 1 - tconh
    float Nfmat;                   // heifers mated for the first calvings l3[0], per cow
    float Nfrer;                   // pure-bred female calves reared for replacement, per cow
    float Nfav;                    // pure-bred female calves left over for other uses
    float calfloss[J];             // calves dead to 48 h per cow (variable of trait 2)
    float kp21[J];                 // base-run ratio of the deaths within 48 h to the deaths at calving
    float kpm1[J];                 // base-run ratio of male to female deaths at calving
    float kpm2[J];                 // base-run ratio of male to female deaths within 48 h
    float l1[C];                   // animals per cow and cycle
    float p_tot[NCP];              // category totals over the groups, 1..24
    float psum;                    // sum of the category totals

    // ---- growth ----
    float wwf[J];                  // weaning weight of female calves
    float wwm[J];                  // weaning weight of male calves
    float agedcw[J];               // age of the calves that die before weaning
    float wdcwf[J];                // weight of the female calves that die before weaning
    float whfat[J];                // slaughter weight of fattened heifers, formed each pass ([0] read from INPUT23.TXT)
    float wbfat[J];                // the same for bulls
    float wcfat[J];                // the same for castrates
    float agesf[J];                // slaughter age of fattened heifers
    float agesm[J];                // slaughter age of fattened bulls
    float agesc[J];                // slaughter age of fattened castrates
    float agedwsf[J];              // age at death of fattened heifers
    float agedwsm[J];              // age at death of fattened bulls
    float agedwsc[J];              // age at death of fattened castrates
    float wdwsf[J];                // weight at death of fattened heifers
    float wdwsm[J];                // weight at death of fattened bulls
    float wdwsc[J];                // weight at death of fattened castrates
    float agecwsf[J];              // age at culling of fattened heifers
    float agecwsm[J];              // age at culling of fattened bulls
    float agecwsc[J];              // age at culling of fattened castrates
    float wcwsf[J];                // weight at culling of fattened heifers
    float wcwsm[J];                // weight at culling of fattened bulls
    float wcwsc[J];                // weight at culling of fattened castrates
    float agehmat1[J];             // age of heifers at first mating
    float ageh1cal[J];             // age at first calving (group 0)
    float ageh1cal0;               // ageh1cal[0] of the base run, for the dam-class stop of a later pass
    float agedmh[J];               // age of the rearing heifers that are lost (group 0)
    float agehcmat1[J];            // age at culling of the heifers that fail to conceive
    float ww[C];                   // live weight at leaving
    float intconh;                 // heifers' mean days from first insemination to conception
    float wh1cal;                  // weight of the heifers just before first calving
    float whdmh;                   // weight of the rearing heifers that are lost
    float whcmat;                  // weight of the heifers culled for failing to conceive
    float adg2cow;                 // daily gain of cows in the second cycle
    float wcacal[L];               // cow weight just after the calving that opens a cycle
    float wccal[L];                // cow weight just before that calving
    float ndaycc[L];               // days from calving to the culling of a cow in mid cycle
    float ndaycd[L];               // days from calving to the death of a cow in mid cycle
    float wcd[L];                  // cow weight at death (fate 1)
    float wcdys[L];                // cow weight at culling for a difficult calving (fate 2)
    float wcc[L];                  // cow weight at culling (fate 3)
    float wccw[L];                 // cow weight at the end of lactation, culled open (fate 4)

    // ---- nutrition of young stock and fattened animals ----
    float d[C];                    // days per head in the category
    float adg[C];                  // daily gain
    float bw[C];                   // birth weight (category 3: the mean of the group's calves)
    float dp[C];                   // days pregnant (heifers sold pregnant; cow states: on leaving)
    float ne[C];                   // energy requirement per head, MJ (calves 8, 9, 10: first feeding period)
    float pdi[C];                  // protein (PDI) requirement per head, g (likewise)
    float nepc[C];                 // pregnancy part of ne
    float pdipc[C];                // pregnancy part of pdi
    float ne2[C];                  // energy requirement in the second calf-feeding period (8, 9, 10)
    float pdi2[C];                 // protein requirement in the second calf-feeding period
    float dc1[C];                  // days of the first calf-feeding period
    float ne10;                    // energy requirement of category 10 after weaning
    float pdi10;                   // protein requirement of category 10 after weaning
    float newm[J];                 // energy of a male calf raised to weaning, first period
    float newf[J];                 // energy of a female calf raised to weaning, first period
    float pdiwm[J];                // protein of the male calf, first period
    float pdiwf[J];                // protein of the female calf, first period
    float newm2[J];                // energy of the male calf, second period
    float newf2[J];                // energy of the female calf, second period
    float pdiwm2[J];               // protein of the male calf, second period
    float pdiwf2[J];               // protein of the female calf, second period
    float d1w[J];                  // days of the first feeding period of the calves raised to weaning
    float kt;                      // maintenance factor of the housing in use
    float kce[J];                  // energy factor of castrates, by maturity type
    float kcp[J];                  // protein factor of castrates, by maturity type

    // ---- nutrition of cows (cow states) ----
    float dl[C1];                  // days in milk
    float sp[C1];                  // conception day: the day of lactation on which the cow conceives
    float nem[C1];                 // maintenance energy, MJ
    float pdim[C1];                // maintenance protein, g PDI
    float neg[C1];                 // growth energy
    float pdig[C1];                // growth protein
    float nel[C1];                 // milk energy
    float pdil[C1];                // milk protein
    float milksum[C1];             // milk per cow of the state, kg
    float zzmilksum[C1];           // milksum of the base run
    float nl[L];                   // share of a cycle in milk
    float nd[L];                   // share of a cycle dry
    float milk305[L];              // 305-day yield of lactations 1..3 (elements 0..2)
    float cowyear;                 // days of the cow states weighted by their stationary shares, in years
    float ecm;                     // net energy of lactation per kg milk, MJ, from fat and protein
    float pdiml;                   // protein (PDI) per kg milk, g
    float a1;                      // scale a of the lactation curve: first lactation
    float a2;                      // scale a: second and later lactations
    float milk21;                  // 305-day yield of lactation 2 to that of lactation 1
    float milk31;                  // 305-day yield of lactation 3 to that of lactation 1
    float milk305ave;              // herd mean 305-day milk yield, kg
    float fat305ave;               // herd mean 305-day fat yield, kg
    float prot305ave;              // herd mean 305-day protein yield, kg

    // ---- dry matter and feed cost ----
    float costwt[C];               // water cost per head
    float fe[C];                   // fresh feed that the energy requirement alone takes
    float fpdi[C];                 // fresh feed that the protein requirement alone takes
    float tdrye[C];                // dry matter by energy
    float tdrypdi[C];              // dry matter by protein
    float tdry[C];                 // dry matter per head over the period (by feedcost)
    float ddry[C];                 // dry matter per day, with rfi
    float f[C];                    // fresh feed per head over the period, kg
    float costf[C];                // feed cost per head: water and fresh feed with its loss factor
    float dc2[C];                  // days of the second calf-feeding period
    float dryf2[C];                // second-period ration of calves 8, 9, 10: dry-matter content
    float edf2[C];                 // energy per kg dry matter
    float pdid2[C];                // PDI per kg dry matter
    float prf2[C];                 // price per kg
    float rfi2[C];                 // residual feed intake
    float fe2[C];                  // second calf-feeding period: fresh feed by energy
    float fpdi2[C];                // fresh feed by protein
    float tdrye2[C];               // dry matter by energy
    float tdrypdi2[C];             // dry matter by protein
    float tdry2[C];                // dry matter per head
    float ddry2[C];                // dry matter per day, with rfi2
    float f2[C];                   // fresh feed per head
    float fe10;                    // category 10 after weaning: fresh feed by energy
    float fpdi10;                  // fresh feed by protein
    float tdrye10;                 // dry matter by energy
    float tdrypdi10;               // dry matter by protein
    float tdry10;                  // dry matter per head
    float ddry10;                  // dry matter per day, with rfi10
    float f10;                     // fresh feed per head
    float costwwm[J];              // water cost of a male calf raised to weaning
    float costwwf[J];              // water cost of a female calf raised to weaning
    float fewm[J];                 // calves raised to weaning: fresh feed by energy, male, first period
    float fewf[J];                 // the same, female
    float fpdiwm[J];               // fresh feed by protein, male, first period
    float fpdiwf[J];               // the same, female
    float fewm2[J];                // fresh feed by energy, male, second period
    float fewf2[J];                // the same, female
    float fpdiwm2[J];              // fresh feed by protein, male, second period
    float fpdiwf2[J];              // the same, female
    float tdryewm[J];              // dry matter by energy, male, first period
    float tdryewf[J];              // the same, female
    float tdrypdiwm[J];            // dry matter by protein, male, first period
    float tdrypdiwf[J];            // the same, female
    float tdryewm2[J];             // dry matter by energy, male, second period
    float tdryewf2[J];             // the same, female
    float tdrypdiwm2[J];           // dry matter by protein, male, second period
    float tdrypdiwf2[J];           // the same, female
    float tdrywm[J];               // dry matter, male, first period
    float tdrywf[J];               // dry matter, female, first period
    float tdrywm2[J];              // dry matter, male, second period
    float tdrywf2[J];              // dry matter, female, second period
    float ddrywm[J];               // dry matter per day with rfimc1, male, first period
    float ddrywf[J];               // dry matter per day with rfifc1, female, first period
    float ddrywm2[J];              // dry matter per day with rfimc2, male, second period
    float ddrywf2[J];              // dry matter per day with rfifc2, female, second period
    float fwm[J];                  // fresh feed, male, first period
    float fwf[J];                  // fresh feed, female, first period
    float fwm2[J];                 // fresh feed, male, second period
    float fwf2[J];                 // fresh feed, female, second period
    float costfwm[J];              // feed cost of a male calf raised to weaning, water included
    float costfwf[J];              // feed cost of a female calf raised to weaning, water included
    float kff;                     // feed-loss factor of fattened animals
    float kfw;                     // feed-loss factor of all other animals

    // ---- costs (slots: costv 30, costd 25 and fix, straw, dung 30 from INPUT11.TXT) ----
    float costvet[C];              // veterinary cost per head
    float straw[C];                // straw per head and day
    float dung[C];                 // dung per head and day
    float fix[C];                  // fixed cost per head and day
    float costv[C];                // veterinary cost of a cow per lactation (slot 30 only)
    float costh[C];                // housing cost per head: straw less the dung credited
    float costfix[C];              // fixed cost per head
    float costd[C];                // disposal cost of a dead animal
    float costo[C];                // other cost per head: disposal, insemination, for cows the extra milk
    float cost[C];                 // total cost per head
    float nin[C1];                 // mean number of inseminations per cow of the state
    float costi[C1];               // insemination cost per cow of the state
    float dmilksum[C1];            // milk of the state less that of the base run
    float costmilkv[C1];           // cost of that extra milk
    float ninr[L];                 // mean number of inseminations of the cows that conceive
    float costvetwm[J];            // veterinary cost of a male calf up to weaning (set to the female value)
    float strawwm[J];              // straw per male calf and day (set to the female value)
    float dungwm[J];               // dung per male calf and day (set to the female value)
    float fixwm[J];                // fixed cost per male calf and day (set to the female value)
    float costhwm[J];              // housing cost of a male calf up to weaning
    float costhwf[J];              // housing cost of a female calf up to weaning
    float costfixwm[J];            // fixed cost of a male calf up to weaning
    float costfixwf[J];            // fixed cost of a female calf up to weaning
    float costwm[J];               // total cost of a male calf up to weaning
    float costwf[J];               // total cost of a female calf up to weaning
    float costvetc;                // per cow and year: veterinary cost of the cows
    float costhc;                  // housing cost
    float costoc;                  // other cost
    float costfixc;                // fixed cost
    float costfc;                  // feed cost
    float costc;                   // total cost
    float dysavs[D][J][L];         // [class][group][cycle]: share of the class, mean of female and male calves
    float dysavh[D];               // calvings of each difficulty class per cow and cycle
    float costdys;                 // cost of difficult calving per cow and cycle

    // ---- milk payment, mastitis and claw disorders ----
    double Phiscc[NSCC];           // share of the milk below each SCC class limit
    float pSCC[NSCC];              // share of the milk in each SCC class
    float prscc;                   // price term of the SCC classes, weighted by their shares
    float prmilkfp;                // price from fat and protein that the SCC factors multiply (scheme 5)
    float prmilk;                  // milk price per kg
    float prmilkf[NTHR];           // payment of each fat class
    float prmilkp[NTHR];           // payment of each protein class
    float prmilka30[NTHR];         // payment of each a30 class
    float prmilkRCT[NTHR];         // payment of each RCT class
    float discow[C1];              // milk lost to mastitis per cow state
    float dismilk;                 // milk lost to mastitis per cow and year
    float lossmilk;                // its value
    float ymi;                     // mastitis cases per cow, weighted by the calvings of each cycle
    float costvetm;                // veterinary cost of the cases (labour and drugs)
    float costlabm;                // herdsman's labour cost of the cases
    float pydry;                   // treated dry-offs per cow and year
    float costom;                  // other mastitis cost: dry-off treatments and the further cost per case
    float losstotal;               // mastitis loss in all: milk value and costs
    float discd[C1];               // milk lost to claw disorders per cow state
    float dismcd;                  // milk lost to claw disorders per cow and year
    float lossmcd;                 // its value
    float yacdi;                   // acute claw cases per cow
    float ynacdi;                  // the other claw cases per cow
    float ycdi;                    // all claw cases per cow
    float costvetcd;               // cost of the acute cases (veterinary)
    float costhcd;                 // cost of the other cases (herdsman)
    float losstcd;                 // claw-disorder loss in all: milk value and costs

    // ---- revenues ----
    float kpr[C];                  // price factors of culled animals (slots 12, 14, 17, 30)
    float revmilk[C1];             // milk revenue per cow of the state
    float rev[C];                  // revenue per head
    float revc;                    // revenue per cow and year from the cows: in all
    float revmilkc;                // from milk
    float revcullc;                // from culled cows

    // ---- discounting and profit ----
    float tr[C];                   // time of the revenue, years
    float tc[C];                   // time of the cost, years
    float qr[C];                   // discount factor of the revenue
    float qc[C];                   // discount factor of the cost
    float NDEr[C];                 // discounted expressions of the revenue
    float NDEc[C];                 // discounted expressions of the cost
    float NDEdys;                  // discounted expressions of calving difficulty, always 1
    float Trev;                    // discounted revenue per cow and year
    float Tcost;                   // discounted cost per cow and year
    float dot;                     // subsidies per cow and year
    float Tprof;                   // profit per cow and year
    float profitab;                // profitability without the subsidies, % of Tcost
    float profitabd;               // profitability with the subsidies, % of Tcost
    float milktot;                 // milk per cow and cycle, kg
    float fatkg;                   // fat per cow and cycle, kg
    float protkg;                  // protein per cow and cycle, kg

    // ---- perturbation machine ----
    float tvm;                     // base trait value
    float tvh;                     // trait value of the high pass
    float tvl;                     // trait value of the low pass
    float Tprofh;                  // profit (or losses) of the high pass
    float Tprofl;                  // profit (or losses) of the low pass
    float avh;                     // result variable of a derived trait after the high pass
    float avl;                     // the same after the low pass
    float Tprofm;                  // base-run profit, kept when milkquota > 1
    float milktotm;                // base-run milk, kept when milkquota > 1
    float milktoth;                // milk of the high pass
    float milktotl;                // milk of the low pass
    float deltamilk;               // change of the milk per unit of the trait
    float deltacow;                // that change relative to the base-run milk
    // marginal values [trait][column 0 pure-bred, 1 cross-bred, 2 beef system 3]
    float ew0[NT][3];              // from the pair of passes 1 % off the base
    float ew[NT][3];               // from the pair 0.5 % off: the value reported and weighted
    // Saved base values: trait 11 (pp at i, culh at LL+i) and the followers of an RFI
    // block; and the incidence tables of the loss-based trait running.
    float zzlosc[2 * L + 1];       // trait 11's pp and culh, or the followers of an RFI block
    float zzircmy[L];              // base cases per cow and cycle of the loss-based trait running (mastitis, then claw)
    float zzdmi[L][DL];            // its base daily table
    // calving difficulty: scores and threshold-shift work arrays
    float dysscoreavf[J];          // base mean class score of the female calves
    float dysscoreavm[J];          // base mean class score of the male calves
    float dysscoreav[J];           // the mean of the two
    double dysfflmc[J];            // mean class score formed last, female calves
    double dysmmlmc[J];            // the same, male calves
    double dysff0[D][J][L];        // copy of dysff taken at the start of the block
    double dysmm0[D][J][L];        // copy of dysmm taken at the start of the block
    double dysffl[D][J];           // female calves [class][group]: herd share of the class
    double dysffld[D][J];          // cumulative herd share of the classes up to this one
    double dysfflqm[D][J];         // threshold above the class on the standard-normal scale
    double dysfflql[D][J];         // thresholds shifted down
    double dysffldl[D][J];         // cumulative shares after the shift down
    double dysffll[D][J];          // class shares after the shift down
    double dysfflqr[D][J];         // thresholds shifted up
    double dysffldr[D][J];         // cumulative shares after the shift up
    double dysfflr[D][J];          // class shares after the shift up
    double dysmml[D][J];           // male calves [class][group]: herd share of the class
    double dysmmld[D][J];          // cumulative herd share of the classes up to this one
    double dysmmlqm[D][J];         // threshold above the class on the standard-normal scale
    double dysmmlql[D][J];         // thresholds shifted down
    double dysmmldl[D][J];         // cumulative shares after the shift down
    double dysmmll[D][J];          // class shares after the shift down
    double dysmmlqr[D][J];         // thresholds shifted up
    double dysmmldr[D][J];         // cumulative shares after the shift up
    double dysmmlr[D][J];          // class shares after the shift up
    // carcass grids [group]: base class-mean scores of the rows (Pcfl...) and the
    // columns (Pcfc...) of each grid, before any shift
    double Pcflmcb[J];             // bulls' grid, mean row score
    double Pcflmch[J];             // heifers' grid, mean row score
    double Pcflmcca[J];            // castrates' grid, mean row score
    double Pcflmcc[J];             // cows' grid, mean row score
    double Pcfcmcb[J];             // bulls' grid, mean column score
    double Pcfcmch[J];             // heifers' grid, mean column score
    double Pcfcmcca[J];            // castrates' grid, mean column score
    double Pcfcmcc[J];             // cows' grid, mean column score
    double Pc0[P1][P2][J];         // saved cells of the grid being shifted, %
    // Work arrays of the threshold shifts of the grid rows (Pcfl...) and columns
    // (Pcfc...): class k, row or column k of the grid, at element k from 0, as in
    // the calving-difficulty arrays; threshold k lies between classes k and k + 1.
    double Pcfl[P1][J];            // rows [class][group]: share of the class in the grid
    double Pcfld[P1][J];           // cumulative share of the rows up to this one
    double Pcflqm[P1][J];          // threshold above the row on the standard-normal scale
    double Pcflql[P1][J];          // thresholds shifted down
    double Pcfldl[P1][J];          // cumulative shares after the shift down
    double Pcfll[P1][J];           // row shares after the shift down
    double Pcflqr[P1][J];          // thresholds shifted up
    double Pcfldr[P1][J];          // cumulative shares after the shift up
    double Pcflr[P1][J];           // row shares after the shift up
    double Pcflmc[J];              // mean row score of the grid while shifted
    double Pcfc[P2][J];            // columns [class][group]: share of the class in the grid
    double Pcfcd[P2][J];           // cumulative share of the columns up to this one
    double Pcfcqm[P2][J];          // threshold above the column on the standard-normal scale
    double Pcfcql[P2][J];          // thresholds shifted down
    double Pcfcdl[P2][J];          // cumulative shares after the shift down
    double Pcfcl[P2][J];           // column shares after the shift down
    double Pcfcqr[P2][J];          // thresholds shifted up
    double Pcfcdr[P2][J];          // cumulative shares after the shift up
    double Pcfcr[P2][J];           // column shares after the shift up
    double Pcfcmc[J];              // mean column score of the grid while shifted

    // ---- gene flow and FROM1_3.TXT ----
    int acm;                       // last gene-flow class
    int prodsys2;                  // production system of FROM1_3.TXT, only dumped
    int L3;                        // reproductive cycles of the beef system
    float tconh3;                  // beef system's heifer conception rate
    // Sum of the beef system's calvings per cycle as read; the weighting stage gets
    // the replacement rate back from it and the rescaled first value.
    float sumcal3;
    float m_gf0[ACM];              // genes per class at the start of a year
    float m_gf[ACM];               // genes per class at the end of a year
    float m_sum[ACM];              // genes per class, discounted and summed over the investment period

    // ---- FROM1_3.TXT as read and checked at the end of the input stage ----
    // The gene-flow stage takes the beef system's values from here, so that a
    // run uses the one file it checked even when the file is replaced meanwhile.
    bool from1_3_read;                  // the file was read (beef-system case)
    common::BeefValuesTransfer from1_3; // its values, exactly as read

    // ---- weighting ----
    float ewc[NT][2];              // marginal value per calving of group g
    float ewdiff[NT][2];           // (ew0 - ew) in % of ew
    float pc;                      // beef-system cows per dairy cow
    float hd[ACM];                 // calves per cow of a calf class (0 in the other classes)
    float hm[ACM];                 // weight of the maternal expressions of a dam class (0 in the others)
    float ewwd[NT][ACM];           // value of one direct expression [trait][class]
    float ewwm[NT][ACM];           // value of one maternal expression [trait][class]
    float ew_d[NT];                // direct economic weight
    float ew_m[NT];                // maternal economic weight
    float ewst_d[NT];              // standardised direct weight (gstd 3: the trait's standardised value)
    float ewst_m[NT];              // standardised maternal weight
    float ewsum_d;                 // sum of the absolute standardised direct weights
    float ewsum_m;                 // sum of the absolute standardised maternal weights
    float ewsum;                   // the two sums together (gstd 3: the sum over the traits of the goal)
    float ewr_dd[NT];              // share of a direct weight in the direct sum, % (gstd 3: in ewsum)
    float ewr_da[NT];              // share of a direct weight in both sums, %
    float ewr_mm[NT];              // share of a maternal weight in the maternal sum, %
    float ewr_ma[NT];              // share of a maternal weight in both sums, %
};

// Extents and precision of the quantities whose shape the stages rely on.
template <class A, class E> constexpr bool elements_are = std::is_same_v<std::remove_all_extents_t<A>, E>;
// double precision: transition matrix, stationary vector, calvings, gene-flow matrix, shift work
static_assert(sizeof Record::t == 89 * 89 * sizeof(double) && elements_are<decltype(Record::t), double>);
static_assert(sizeof Record::l2 == 89 * sizeof(double) && sizeof Record::l2_0 == 89 * sizeof(double));
static_assert(sizeof Record::l3 == 15 * sizeof(double));
static_assert(sizeof Record::PM == 90 * 90 * sizeof(double) && elements_are<decltype(Record::PM), double>);
static_assert(elements_are<decltype(Record::Phiscc), double> && elements_are<decltype(Record::dysff0), double> &&
              elements_are<decltype(Record::Pc0), double> && elements_are<decltype(Record::Pcflmcb), double> &&
              elements_are<decltype(Record::dysfflmc), double>);
// single precision where the double-looking quantities are not
static_assert(elements_are<decltype(Record::l1), float> && elements_are<decltype(Record::m_sum), float> &&
              elements_are<decltype(Record::Ncal), float> && elements_are<decltype(Record::ew), float>);
// carcass grids [row][column][group] and their price tables [row][column]
static_assert(sizeof Record::Pb == 21 * 21 * 2 * sizeof(float) && sizeof Record::Pc == 21 * 21 * 2 * sizeof(float));
static_assert(sizeof Record::Prb == 21 * 21 * sizeof(float));
// per category, per cow state, per cycle, per group
static_assert(sizeof Record::l1 == 137 * sizeof(float) && sizeof Record::rfi == 137 * sizeof(float));
static_assert(sizeof Record::pp == 113 * sizeof(float) && sizeof Record::milksum == 113 * sizeof(float));
static_assert(sizeof Record::ci == 15 * sizeof(float));
static_assert(sizeof Record::bwf == 2 * sizeof(float) && sizeof Record::cast == 2 * sizeof(int));
// class, group and cycle; cycle and insemination; group and kind of loss
static_assert(sizeof Record::dysff == 6 * 2 * 15 * sizeof(float) && sizeof Record::cal == 2 * 15 * sizeof(float));
static_assert(sizeof Record::cpin == 15 * 8 * sizeof(float) && sizeof Record::pf == 2 * 3 * sizeof(float));
// daily tables
static_assert(sizeof Record::dmi == 15 * 400 * sizeof(float) && sizeof Record::zzdmi == sizeof Record::dmi);
// traits and gene-flow classes
static_assert(sizeof Record::ew == NT * 3 * sizeof(float) && sizeof Record::ewc == NT * 2 * sizeof(float) &&
              sizeof Record::ewdiff == NT * 2 * sizeof(float) && sizeof Record::ewwd == NT * 90 * sizeof(float));
static_assert(sizeof Record::to == NT * sizeof(int) && sizeof Record::flag == 9 * sizeof(int));
static_assert(sizeof Record::hd == 90 * sizeof(float));
// trait 11 saves 2*LL values at 1 .. 2*LL
static_assert(sizeof Record::zzlosc == (2 * 15 + 1) * sizeof(float));
// the grid shift arrays hold class k = 0 .. p1 - 1 (or p2 - 1) at element k
static_assert(sizeof Record::Pcfl == 21 * 2 * sizeof(double) && sizeof Record::Pcfc == 21 * 2 * sizeof(double));

// Sets every quantity to 0, then the fixed start values.
void init_record(Record& r);

} // namespace kalmi
