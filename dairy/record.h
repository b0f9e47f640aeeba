// The model-state record of the dairy-cattle program: every quantity of a run
// under its short name, with fixed extents that hold the largest herd.
//
// Index conventions used throughout:
//   per category [C]:    category k of breed group g at element CC*g+k (k = 1..24 young
//                        stock, 25..CC cow states of group 0 only); element 0 unused
//   per cow state [C1]:  by category number of group 0, elements 0..CC
//   per cycle [L]:       cycle i = 1..LL at element i-1
//   per group [J]:       0 pure-bred, 1 cross-bred
//   per trait [NT]:      trait numbers 1..47; element 0 unused
//   gene-flow class [ACM]: classes 1..acm; element 0 unused
#pragma once

#include <type_traits>

#include "../common/transfer.h"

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
constexpr int NT = 48;    // trait numbers 1..47
constexpr int ACM = 90;   // gene-flow classes, acm at most 89
constexpr int ACSB = 20;  // age classes of beef sires
constexpr int ACSD = 20;  // age classes of dairy sires
constexpr int ACDD = 20;  // age classes of dairy dams
constexpr int ACDC = 25;  // age classes of cross-bred dams in beef production system 3
constexpr int DL = 400;   // days of a daily table

static_assert(L == 15 && T == 89 && C1 == 113 && C == 137 && J == 2 && NCP == 25 && D == 6 && INS == 8 &&
              NTHR == 10 && NSCC == 7 && P1 == 21 && P2 == 21 && NT == 48 && ACM == 90 && ACSB == 20 &&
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
    int matpur;      // maturity type 1..3 of pure-bred fattened animals
    int matcross;    // maturity type 1..3 of cross-bred fattened animals
    int utifemp;     // use of surplus pure-bred female calves, 1..4
    int utifemcr;    // use of cross-bred female calves, 1..4 (3: heifers for beef system 3)
    int cast[J];     // castrates fattened, per group (cast[1] forced to 0 without cb)
    int feedcost;    // dry matter from 1 the larger of energy and protein, 2 energy alone
    int ewopt;       // groups evaluated: 0 group 0, 1 group 1, 2 both
    int gene_flow;   // selection group: 1 dairy sires, 2 dairy dams, 3 beef sires
    int mast_inc, milkquota, milkprice, ind_a30, ind_RCT;
    int LL;          // reproductive cycles
    int gstd;        // genetic standard deviations: 1 none, 2 direct and maternal, 3 one per trait
    int claw_inc, rfi_calf, rfi_h, rfi_fa, rfi_cow;
    int prodsys;     // always 4; only dumped

    // ---- sizes derived from the options ----
    int TT;          // cow states, 6*LL-2
    int CC;          // last pure-bred category, TT+24
    int CT;          // last cross-bred category, TT+48
    int i4;          // exclusive bound of the loops over all categories
    int ja, jb;      // first and last breed group of the perturbation blocks

    // ---- counters ----
    int trait;       // trait of the block now running, 0 in the base run
    int evrun;       // run counter, 1 in the base run, 252 at the end
    int nsect;       // input sections written so far in the results file (the number of the last heading)
    int nfile;       // number of the file being read

    // ---- INPUT15.TXT: progeny file (per group unless said otherwise) ----
    float mxmc[J];   // share of male calves alive at 48 h sold as calves (category 9)
    float mtest[J];  // share kept for breeding (category 10, group 0 only)
    float pcmf[J];   // share of fattened male calves fattened as castrates
    float exfc;      // share of cross-bred female calves sold (utifemcr 4)
    float bwf[J], bwm[J];                 // birth weight of female and male calves, kg
    float agec1[J];                       // days of the first calf-feeding period
    float agew[J];                        // weaning age, days
    float age[C];                         // age at leaving, days (categories 8, 9, 10, 23, 24)
    float adgcf[J], adgcm[J];             // daily gain of female and male calves to weaning
    float whmat1[J];                      // weight at first mating (group 0 rebuilt each pass)
    float adghm[J], adghmc[J];            // heifer gain to first mating, and after it
    float dayshc[J];                      // days from first mating to culling of open heifers
    float adgwsf[J], adgwsm[J], adgwsc[J]; // fattening gain of heifers, bulls, castrates
    float dresh[J], dresb[J], dresc[J];   // dressing proportion of heifers, bulls, castrates
    float dcw[J];                         // share of calves alive at 48 h dying before weaning
    float dmcf[J], nmcf[J];               // fattened bulls died, culled
    float dccf[J], nccf[J];               // fattened castrates died, culled
    float dfcf[J], nfcf[J];               // fattened heifers died, culled
    float loshin[J];                      // rearing heifers lost
    float sfrp[J];                        // heifers culled before mating
    int pbf[J], pff[J], paf[J];           // bulls, heifers, any animals fattened in the group

    // ---- INPUT11.TXT: cow file (cow template slots live in the per-category arrays) ----
    int DD;          // calving-difficulty classes in use
    int dyscl;       // first difficult class, counted from 1
    int inmax, inmaxh; // inseminations of a cow, of a heifer
    float lgpre, intcm, inint, dd; // days of pregnancy, calving to first insemination, between inseminations, dry period
    float nr, crdys, cmd;          // insemination price multiplier; conception drop and culling after a difficult calving
    float fat, prot;               // fat and protein content of milk, %
    float mcwd, mcwb;              // mature weight of dairy cows and of the beef-sire breed
    float wpreg, adg1cow, ndaydys; // conceptus at calving; gain in cycle 1; days kept after a difficult calving
    float drescw;                  // dressing percentage of cows
    float loswf, losff;            // feed losses outside and in fattening, %
    float kbd, kbl;                // maintenance factors on dry and lactation days
    float ktp, ktb, ktf;           // housing factors of maintenance
    float prdg, prst, prwt;        // prices of dung, straw, water
    float praid, praird, praib, prairb; // insemination prices, dairy and beef semen
    float prc;                     // base price of cow carcasses, % of the grid price
    float vetdys[D], labdys[D];    // veterinary cost and labour per calving, by class
    float costlab, varmilk;        // cost of labour; cost per kg of extra milk
    float u;                       // yearly discount rate
    float dotmilk, dotcowo, dotcowh, dotexpm, dotfati; // subsidies
    float herdbook;                // share of herdbook cows
    float pcrossh;                 // share of heifers mated to beef bulls

    // ---- INPUT23.TXT: slaughter file ----
    float kdresh, kdresb, kdresc;  // dressing factors of culled fattened heifers, bulls, castrates
    float prh, prb, prcs;          // base carcass prices, % of the grid price
    int p1, p2;                    // rows and columns of the carcass grids in use
    float wbfatb, whfatb, wcfatb;  // slaughter weights of the beef-sire breed

    // ---- INPUT22.TXT: lactation curve ----
    float milk;                    // milk yield
    float b1, b2, b3, c1, c2, c3, d1, d2, d3; // curve shapes of lactation 1, 2, later

    // ---- INPUT21.TXT and INPUT12.TXT: young-stock feed, costs and prices ----
    // Per-category rations: read into parameter slots 22, 14, 17, 12 (cows 30 from
    // INPUT11.TXT) and copied to the categories that share them by the feed stage.
    float dryf[C], edf[C], pdid[C], prf[C], rfi[C], wat[C];
    float pr[C];      // price per kg live weight (8, 9, 10, 23, 24); carcass price per kg (12, 14, 17, 30)
    float pranim[C];  // price per head (8, 9, 10, 23, 24)
    // calf rations to weaning, female (wf) and male (wm), second period suffixed 2
    float dryfwf[J], edfwf[J], pdidwf[J], prfwf[J], watwf[J];
    float dryfwf2[J], edfwf2[J], pdidwf2[J], prfwf2[J];
    float dryfwm[J], edfwm[J], pdidwm[J], prfwm[J], watwm[J];
    float dryfwm2[J], edfwm2[J], pdidwm2[J], prfwm2[J];
    float rfifc1[J], rfimc1[J], rfifc2[J], rfimc2[J]; // residual feed intake of calves, two periods
    float dungwf[J], strawwf[J];   // dung and straw per calf and day
    float costvetwf[J];            // veterinary cost of a calf up to weaning, shared by its days
    float fixwf[J];                // fixed cost per calf and day
    float costdf[J], costdcf[J];   // disposal of a dead fattened animal or heifer; of a dead calf
    // male calves for breeding after weaning (category 10), from INPUT12.TXT
    float adg10;                   // daily gain after weaning
    float prf10, pdid10, edf10, dryf10, rfi10; // their ration: price, PDI and energy per kg dry matter, dry matter, RFI
    float dung10, straw10, wat10;  // dung, straw and water per day
    float costvet10;               // veterinary cost per head after weaning, added to the calf's
    float fix10;                   // fixed cost per day after weaning
    float dottest;                 // subsidy per day after weaning, taken off fix10

    // ---- INPUT07.TXT: per-cycle cow inputs ----
    float pp[C1];    // fate probabilities per cow state; fate m of cycle i at 6i+18+m
    float culh[L], culvol[L]; // culling for health, for low milk yield
    float ab[L], stcd[L], stce[L], dcd[L], dce[L]; // abortions; stillbirths and deaths to 48 h, difficult and easy calvings
    float pcross[L];          // cows mated to beef sires, cycles 0..LL-2
    float ecrinc[INS], crinh[INS]; // conception rate per insemination of cows, of heifers
    float dysff[D][J][L], dysmm[D][J][L]; // calvings per class [class][group][cycle], female and male calves

    // ---- INPUT24.TXT, INPUT25.TXT: carcass grids; INPUT27.TXT: gene-flow inputs ----
    float Pb[P1][P2][J], Ph[P1][P2][J], Pcs[P1][P2][J], Pc[P1][P2][J]; // % of carcasses [row][column][group]
    float Prb[P1][P2], Prh[P1][P2], Prcs[P1][P2], Prc[P1][P2];         // price factors [row][column]
    int acsd, acdd, acsb, acdc;    // age classes of dairy sires, dairy dams, beef sires, cross-bred dams
    int n_sac;                     // class of the selected genes within the selection group
    float l_inv;                   // investment period, years
    double PM[ACM][ACM];           // gene-flow matrix [to class][from class]

    // ---- INPUT28.TXT: milk payment ----
    float prmilkb;                 // base milk price per kg
    int nfat, nprot, na30, nRCT;   // class thresholds per component; -1 no payment
    float thfat[NTHR], thprot[NTHR], tha30[NTHR], thRCT[NTHR];
    // class prices [row][class]: row 0 intercept, 1 slope, 2 reference value (row 3 unused)
    float rf[4][NTHR], rp[4][NTHR], ra30[4][NTHR], rRCT[4][NTHR];
    float sigmafat, sigmaprot;
    float mSCS, sigmaSCS;          // somatic cell score, mean and deviation
    int nSCC;                      // SCC classes
    float tSCC[NSCC];              // SCC class limits, cells per ml
    float prSCC[NSCC], facSCC[NSCC]; // price term and factor per SCC class
    float a30, sigmaa30, RCT, sigmaRCT;

    // ---- INPUT29.TXT, INPUT30.TXT: mastitis; INPUT37.TXT, INPUT38.TXT: claw disorders ----
    float costdrug;                // mastitis: cost of drugs per case
    float labvet, pricevet;        // veterinary labour per case and its price
    float labherd, priceherd;      // herdsman's labour per case and its price
    float costmach;                // further cost per case
    float pricedry, pdry;          // price of a treatment at drying off; share of dry-offs treated
    float ircmy[L];                // mastitis cases per cow and cycle
    float dmi[L][DL];              // daily table [lactation class 0..2][day-1]
    float costacd, labvetcd, prvetcd; // claw disorders, acute cases: cost per case, veterinary labour and its price
    float costnacd, labherdcd, prherdcd; // the other cases: cost per case, herdsman's labour and its price
    float ircdy[L], pacd[L];       // claw cases per cow, share of acute cases, per cycle
    float dcdi[L][DL];             // daily table, as dmi

    // ---- INPUT31.TXT, T.TXT, INPUT32.TXT, INPUT33.TXT: trait choice and status ----
    int flag[9];                   // trait-choice flags 1..8
    int to[NT];                    // status: 2 in the breeding goal, 1 left out, 0 partial trait
    int to3[NT];                   // beef-system status of traits 43, 44, 45, 47
    int tt[NT];                    // component type: 0 direct, 1 maternal, 2 both
    int delta_d[NT], delta_m[NT];  // 1 where the direct or maternal weight is computed
    float gstd_d[NT], gstd_m[NT];  // genetic standard deviations

    // ---- coefficient stage: dependants as ratios to their base input ----
    float kconc[INS], kconh[INS];
    float kbwmf[J], kgcmf[J], kghcf[J], kghccf[J], kdresbh[J], kdresch[J], kgainmf[J], kgaincf[J];
    float kslh[J], kslc[J], kslb[J]; // slaughter weight to mature weight: [0] dairy, [1] beef breed
    float kg10;                    // gain of category 10 after weaning to the calves' gain adgcf[0]
    float kdrescwh;                // cows' dressing percentage to the heifers' dresh[0]
    float kmatc;                   // weight at first mating whmat1[0] to the mature weight mcwd
    float tSCS[NSCC];              // SCC class limits as scores

    // ---- herd structure and transition matrix ----
    float clcm[L], clmc[L];        // losses before and after the first insemination
    float cculcm[L], cculmc[L];    // culls (fate 3) before and after it
    float dysf[J][L], dysm[J][L], dys[J][L]; // difficult calvings [group][cycle]
    float cal[J][L];               // share of a cycle's calvings giving calves of group g
    float dysc[L], pcdys[L], dysmat[L], cmat[L];
    float cpindys[L][INS], cpinndys[L][INS], cpin[L][INS], pconc[L][INS]; // [cycle][insemination]
    float cp[L], ncp[L], intconc[L];
    float ci[L], dayslac[L];       // calving interval and days in milk, days
    double t[T][T];                // transition matrix of the cow states, 1..TT
    double l2[T], l2_0[T];         // stationary shares and the iteration buffer, 1..TT
    int n, iter;                   // states iterated; steps of the last iteration
    double l3[L];                  // calvings per cycle per cow
    float Ncalt, avecalc;          // calvings per cow and cycle; of them cross-bred
    float life[C1];                // days from first calving to leaving, per cow state
    float ciav, avelifecy, avelifecl, losc; // mean calving interval; productive life, years and lactations; cow losses

    // ---- progeny structure ----
    float dysav[J], totcal[J];     // share of difficult calvings of a group; calvings of a group
    float dysavave;
    float sdcd, sdce;              // sums of dcd and dce over the cycles
    float deadfc[J][L], deadmc[J][L], dead48f[J][L], dead48m[J][L]; // [group][cycle]
    float pf[J][3], pm[J][3];      // female and male calves: [1] dead at calving, [2] dead to 48 h
    float Ncal[J];                 // calvings giving calves of the group, per cow and cycle
    float Nfcba[J], Nmcba[J], Nfc48a[J], Nmc48a[J], Nfcw[J];
    float losfw[J], losmw[J];
    float Nmcf[J], Nmcfb[J], Nmcfc[J];
    float Nffa[J];
    float conh[INS], pconh[INS];
    float tconh;                   // heifers conceiving in all their inseminations
    float hmpf;                    // heifers not conceiving, 1 - tconh
    float Nfmat;                   // heifers mated for the first calvings l3[0], per cow
    float Nfrer;                   // pure-bred female calves reared for replacement, per cow
    float Nfav;                    // pure-bred female calves left over for other uses
    float calfloss[J];             // calves dead to 48 h per cow (variable of trait 2)
    float kp21[J], kpm1[J], kpm2[J]; // base-run ratios of the calf deaths
    float l1[C];                   // animals per cow and cycle
    float p_tot[NCP];              // category totals over the groups, 1..24
    float psum;

    // ---- growth ----
    float wwf[J], wwm[J];          // weaning weights
    float agedcw[J], wdcwf[J];     // age and weight of calves dying before weaning
    float whfat[J], wbfat[J], wcfat[J]; // slaughter weights; [0] read from INPUT23.TXT
    float agesf[J], agesm[J], agesc[J];
    float agedwsf[J], agedwsm[J], agedwsc[J], wdwsf[J], wdwsm[J], wdwsc[J];
    float agecwsf[J], agecwsm[J], agecwsc[J], wcwsf[J], wcwsm[J], wcwsc[J];
    float agehmat1[J], ageh1cal[J], agedmh[J], agehcmat1[J];
    float ww[C];                   // live weight at leaving
    float intconh;                 // heifers' mean days from first insemination to conception
    float wh1cal, whdmh, whcmat, adg2cow;
    float wcacal[L], wccal[L];     // cow weight just after and just before the calving opening a cycle
    float ndaycc[L], ndaycd[L];
    float wcd[L], wcdys[L], wcc[L], wccw[L]; // cow weights at leaving by fate 1, 2, 3, 4

    // ---- nutrition of young stock and fattened animals ----
    float d[C], adg[C], bw[C], dp[C]; // days, daily gain, birth weight, days pregnant
    float ne[C], pdi[C], nepc[C], pdipc[C]; // MJ and g PDI per animal; pregnancy part
    float ne2[C], pdi2[C];         // second calf-feeding period (8, 9, 10)
    float dc1[C];                  // days of the first calf-feeding period
    float ne10, pdi10;             // category 10 after weaning
    float newm[J], newf[J], pdiwm[J], pdiwf[J];     // calves raised to weaning, first period
    float newm2[J], newf2[J], pdiwm2[J], pdiwf2[J]; // second period
    float d1w[J];
    float kt;                      // maintenance factor of the housing in use
    float kce[J], kcp[J];          // energy and protein factors of castrates

    // ---- nutrition of cows (cow states) ----
    float dl[C1], sp[C1];          // days in milk; conception day
    float nem[C1], pdim[C1], neg[C1], pdig[C1], nel[C1], pdil[C1];
    float milksum[C1];             // milk per cow of the state, kg
    float zzmilksum[C1];           // milksum of the base run
    float nl[L], nd[L];            // share of a cycle in milk, and dry
    float milk305[L];              // 305-day yield of lactations 1..3 (elements 0..2)
    float cowyear;                 // days of the cow states weighted by their stationary shares, in years
    float ecm;                     // net energy of lactation per kg milk, MJ, from fat and protein
    float pdiml;                   // protein (PDI) per kg milk, g
    float a1, a2;                  // scale a of the lactation curve: first lactation; second and later
    float milk21, milk31, milk305ave, fat305ave, prot305ave;

    // ---- dry matter and feed cost ----
    float costwt[C], fe[C], fpdi[C], tdrye[C], tdrypdi[C], tdry[C], ddry[C], f[C], costf[C];
    float dc2[C];                  // days of the second calf-feeding period
    float dryf2[C], edf2[C], pdid2[C], prf2[C], rfi2[C];
    float fe2[C], fpdi2[C], tdrye2[C], tdrypdi2[C], tdry2[C], ddry2[C], f2[C];
    float fe10, fpdi10, tdrye10, tdrypdi10, tdry10, ddry10, f10;
    float costwwm[J], costwwf[J];
    float fewm[J], fewf[J], fpdiwm[J], fpdiwf[J], fewm2[J], fewf2[J], fpdiwm2[J], fpdiwf2[J];
    float tdryewm[J], tdryewf[J], tdrypdiwm[J], tdrypdiwf[J];
    float tdryewm2[J], tdryewf2[J], tdrypdiwm2[J], tdrypdiwf2[J];
    float tdrywm[J], tdrywf[J], tdrywm2[J], tdrywf2[J];
    float ddrywm[J], ddrywf[J], ddrywm2[J], ddrywf2[J];
    float fwm[J], fwf[J], fwm2[J], fwf2[J];
    float costfwm[J], costfwf[J];
    float kff, kfw;                // feed-loss factors in and outside fattening

    // ---- costs (slots: costv 30, costd 25 and fix, straw, dung 30 from INPUT11.TXT) ----
    float costvet[C], straw[C], dung[C], fix[C], costv[C];
    float costh[C], costfix[C], costd[C], costo[C], cost[C];
    float nin[C1], costi[C1], dmilksum[C1], costmilkv[C1];
    float ninr[L];
    float costvetwm[J], strawwm[J], dungwm[J], fixwm[J];
    float costhwm[J], costhwf[J], costfixwm[J], costfixwf[J];
    float costwm[J], costwf[J];
    float costvetc, costhc, costoc, costfixc, costfc, costc; // per cow and year
    float dysavs[D][J][L];         // [class][group][cycle]
    float dysavh[D];
    float costdys;                 // per cow and cycle

    // ---- milk payment, mastitis and claw disorders ----
    double Phiscc[NSCC];
    float pSCC[NSCC];
    float prscc;                   // price term of the SCC classes, weighted by their shares
    float prmilkfp;                // price from fat and protein that the SCC factors multiply (scheme 5)
    float prmilk;                  // milk price per kg
    float prmilkf[NTHR], prmilkp[NTHR], prmilka30[NTHR], prmilkRCT[NTHR]; // payment per class
    float discow[C1];              // milk lost to mastitis per cow state
    float dismilk, lossmilk;       // milk lost to mastitis per cow and year, and its value
    float ymi;                     // mastitis cases per cow, weighted by the calvings of each cycle
    float costvetm, costlabm;      // veterinary cost (labour and drugs), herdsman's labour cost of the cases
    float pydry;                   // treated dry-offs per cow and year
    float costom;                  // other mastitis cost: dry-off treatments and the further cost per case
    float losstotal;               // mastitis loss in all: milk value and costs
    float discd[C1];               // milk lost to claw disorders per cow state
    float dismcd, lossmcd;         // milk lost to claw disorders per cow and year, and its value
    float yacdi, ynacdi, ycdi;     // claw cases per cow: acute, the others, all
    float costvetcd, costhcd;      // cost of the acute cases (veterinary), of the others (herdsman)
    float losstcd;                 // claw-disorder loss in all: milk value and costs

    // ---- revenues ----
    float kpr[C];                  // price factors of culled animals (slots 12, 14, 17, 30)
    float revmilk[C1];
    float rev[C];
    float revc, revmilkc, revcullc; // per cow and year

    // ---- discounting and profit ----
    float tr[C], tc[C], qr[C], qc[C]; // times in years and discount factors
    float NDEr[C], NDEc[C];
    float NDEdys;
    float Trev, Tcost, dot, Tprof, profitab, profitabd;
    float milktot, fatkg, protkg;  // per cow and cycle

    // ---- perturbation machine ----
    float tvm, tvh, tvl;           // base, high and low trait value
    float Tprofh, Tprofl;          // profit (or losses) of the high and the low pass
    float avh, avl;                // result variable of a derived trait
    float Tprofm, milktotm;        // base-run profit and milk, kept when milkquota > 1
    float milktoth, milktotl, deltamilk, deltacow;
    float ew0[NT][3], ew[NT][3];   // marginal values [trait][column 0 pure-bred, 1 cross-bred, 2 beef system 3]
    // Saved base values: trait 11 (pp at i, culh at LL+i) and the followers of an RFI
    // block; and the incidence tables of the loss-based trait running.
    float zzlosc[2 * L + 1];
    float zzircmy[L];
    float zzdmi[L][DL];
    // calving difficulty: scores and threshold-shift work arrays
    float dysscoreavf[J], dysscoreavm[J], dysscoreav[J];
    double dysfflmc[J], dysmmlmc[J];
    double dysff0[D][J][L], dysmm0[D][J][L];
    double dysffl[D][J], dysffld[D][J], dysfflqm[D][J], dysfflql[D][J], dysffldl[D][J];
    double dysffll[D][J], dysfflqr[D][J], dysffldr[D][J], dysfflr[D][J];
    double dysmml[D][J], dysmmld[D][J], dysmmlqm[D][J], dysmmlql[D][J], dysmmldl[D][J];
    double dysmmll[D][J], dysmmlqr[D][J], dysmmldr[D][J], dysmmlr[D][J];
    // carcass grids: base class-mean scores of rows (Pcfl...) and columns (Pcfc...)
    double Pcflmcb[J], Pcflmch[J], Pcflmcca[J], Pcflmcc[J];
    double Pcfcmcb[J], Pcfcmch[J], Pcfcmcca[J], Pcfcmcc[J];
    double Pc0[P1][P2][J];         // saved cells of the grid being shifted, %
    // Work arrays of the threshold shifts of the grid rows (Pcfl...) and columns
    // (Pcfc...): class k, row or column k of the grid, at element k from 0, as in
    // the calving-difficulty arrays; threshold k lies between classes k and k + 1.
    double Pcfl[P1][J], Pcfld[P1][J], Pcflqm[P1][J], Pcflql[P1][J], Pcfldl[P1][J];
    double Pcfll[P1][J], Pcflqr[P1][J], Pcfldr[P1][J], Pcflr[P1][J];
    double Pcflmc[J];
    double Pcfc[P2][J], Pcfcd[P2][J], Pcfcqm[P2][J], Pcfcql[P2][J], Pcfcdl[P2][J];
    double Pcfcl[P2][J], Pcfcqr[P2][J], Pcfcdr[P2][J], Pcfcr[P2][J];
    double Pcfcmc[J];

    // ---- gene flow and FROM1_3.TXT ----
    int acm;                       // last gene-flow class
    int prodsys2;                  // production system of FROM1_3.TXT, only dumped
    int L3;                        // reproductive cycles of the beef system
    float tconh3;                  // beef system's heifer conception rate
    // Sum of the beef system's calvings per cycle as read; the weighting stage gets
    // the replacement rate back from it and the rescaled first value.
    float sumcal3;
    float m_gf0[ACM], m_gf[ACM], m_sum[ACM]; // genes per class at the start and end of a year; discounted sum

    // ---- FROM1_3.TXT as read and checked at the end of the input stage ----
    // The gene-flow stage takes the beef system's values from here, so that a
    // run uses the one file it checked even when the file is replaced meanwhile.
    bool from1_3_read;                  // the file was read (beef-system case)
    common::BeefValuesTransfer from1_3; // its values, exactly as read

    // ---- weighting ----
    float ewc[NT][2];              // marginal value per calving of group g
    float ewdiff[NT][2];           // (ew0 - ew) in % of ew
    float pc;                      // beef-system cows per dairy cow
    float hd[ACM], hm[ACM];        // calves per cow of a calf class; maternal weight of a dam class
    float ewwd[NT][ACM], ewwm[NT][ACM]; // value of one direct, maternal expression [trait][class]
    float ew_d[NT], ew_m[NT];      // economic weights
    float ewst_d[NT], ewst_m[NT];  // standardised weights
    float ewsum_d, ewsum_m, ewsum;
    float ewr_dd[NT], ewr_da[NT], ewr_mm[NT], ewr_ma[NT]; // relative weights, %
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
static_assert(sizeof Record::ew == 48 * 3 * sizeof(float) && sizeof Record::ewc == 48 * 2 * sizeof(float) &&
              sizeof Record::ewdiff == 48 * 2 * sizeof(float) && sizeof Record::ewwd == 48 * 90 * sizeof(float));
static_assert(sizeof Record::to == 48 * sizeof(int) && sizeof Record::flag == 9 * sizeof(int));
static_assert(sizeof Record::hd == 90 * sizeof(float));
// trait 11 saves 2*LL values at 1 .. 2*LL
static_assert(sizeof Record::zzlosc == (2 * 15 + 1) * sizeof(float));
// the grid shift arrays hold class k = 0 .. p1 - 1 (or p2 - 1) at element k
static_assert(sizeof Record::Pcfl == 21 * 2 * sizeof(double) && sizeof Record::Pcfc == 21 * 2 * sizeof(double));

// Sets every quantity to 0, then the fixed start values.
void init_record(Record& r);

} // namespace kalmi
