// The model-state record of the beef-cattle program: every quantity of a run
// under its short name, with fixed extents chosen for the largest herd. The
// fields are grouped by the file or the stage that fills them, in the order
// a run fills them.
//
// Index conventions used throughout:
//   per cycle [NCYC]:        cycle c+1 at element c, c = 0 .. LL-1
//   per category [NCAT]:     category k = 1 .. CC at element k; cow state s at 24+s,
//                            so cycle c and fate m at 24+6c+m; element 0 unused
//   with sub-groups [NSUB]:  categories 1 .. GG, the heifer sub-groups at CC+1 .. CC+10
//   per cow state [NSTATE]:  states 1 .. TT
//   per class [D]:           calving-difficulty class j = 0 .. DD-1
//   per trait [NTRAIT]:      traits 1 .. 33; element 0 unused
//   gene-flow class [NGF]:   classes 1 .. acs+acd+1
#pragma once

namespace kaldu {

constexpr int NCYC = 20;    // reproductive cycles
constexpr int NCAT = 143;   // animal categories 1 .. CC
constexpr int NSUB = 153;   // categories with the heifer sub-groups, 1 .. GG
constexpr int NSTATE = 119; // cow states 1 .. TT
constexpr int D = 6;        // calving-difficulty classes
constexpr int NGRID = 21;   // rows and columns of a carcass grid
constexpr int NGF = 60;     // gene-flow classes
constexpr int NTRAIT = 34;  // traits 1 .. 33
constexpr int LLMIN = 4;
constexpr int LLMAX = 20;

// The stable-season energy "new" is spelt new_, "new" being a word of the language.
struct Record {
    // ---- start-up: the options of PARA.TXT in file order, the sizes they give, the length of a cycle ----
    int prodsys;                     // production system 1, 2 or 3
    int feedlot;                     // fattening: 0 none, 1 intensive, 2 with pasture
    int tech1;                       // maintenance factor in the stable: 1 ktb, 2 ktf
    int maturity;                    // maturity type of castrates and fattened heifers
    int lactcur;                     // lactation curve: 1 read, 2 formed from the peak yields
    int feedcost;                    // dry matter from 1 the larger of energy and PDI, 2 energy alone
    int insh, insc;                  // mating of heifers, of cows (2: heifers inseminated)
    int gene_flow;                   // start class of the gene flow: 1 sires, 2 dams
    int LL;                          // reproductive cycles
    int gstd;                        // genetic standard deviations: 1 none, 2 direct and maternal, 3 one per trait
    int rfi_h, rfi_f, rfi_cow;       // residual feed intake of heifers, in fattening, of cows
    int rfi_fa, rfi_fx;              // from rfi_f: residual feed intake in intensive fattening, in fattening with pasture
    int TT;                          // cow states, 6*LL-2
    int CC;                          // last cow-state category, TT+24
    int GG;                          // last heifer sub-group category, CC+10
    float lghrcyc;                   // days of a reproductive cycle, 365

    // ---- run control: the perturbation machine's counters, the input echo's numbers ----
    int trait;                       // the trait whose block runs; 0 in the base run
    int evrun;                       // the run counter of the perturbation machine, 1 in the base run
    int nsect;                       // input sections written so far in the results file (the number of the last heading)
    int nfile;                       // number of the parameter file being read
    char outname[128];               // the results file's name as typed

    // ---- INPUT01.TXT: calendar, each date as its day of the year ----
    int dbpas;                       // first day of the pasture season
    int deai;                        // last day of the insemination period
    int denm2, denm3;                // last day of the second, third mating period
    int depas;                       // last day of the pasture season
    int dsmp;                        // first day of the insemination period
    int dsnm2, dsnm3;                // first day of the second, third mating period
    int dw0;                         // weaning day
    float startbt;                   // first day of the performance test
    int calmove;                     // days by which the calendar was moved so that each period lies within one year (0: as read)

    // ---- INPUT02.TXT: reproductive cycles; fate m of cycle c at category 24+6c+m ----
    float ab[NCYC];                  // share of calvings aborted
    float dcd[NCYC], dce[NCYC];      // live-born calves dead within 48 hours after a difficult, a normal calving
    float npcsn[NCYC], npcsp[NCYC];  // open cows kept into the next cycle: of cows that entered open, that calved
    float pinmatd[NCYC], pinmatnd[NCYC]; // share inseminated in period 1 after a difficult, a normal calving
    float stcd[NCYC], stce[NCYC];    // share of stillbirths after a difficult, a normal calving
    float np[NCAT];                  // fate probabilities of cows that entered the cycle open (24+6c+m)
    float pp[NCAT];                  // fate probabilities of cows that calved (24+6c+m)
    float dysff[D][NCYC], dysmm[D][NCYC]; // [class][cycle]: share of female, male calvings in the class
    int DD;                          // calving-difficulty classes in use
    int dyscl;                       // first class counted as difficult calving

    // ---- per-category inputs of INPUT03.TXT (cows: rations in slot 25, costs in 30) and the files after it ----
    // Each value is read into the slot of one category; the feed, cost and revenue
    // stages copy it to the categories that share it.
    float costv[NCAT];               // veterinary cost input (slots)
    float dryf[NCAT], dryfx[NCAT], drys[NCAT], dryw[NCAT]; // dry-matter content of the fattening, finishing, pasture, stable ration
    float dung[NCAT];                // dung per head and day
    float edf[NCAT], edfx[NCAT], eds[NCAT], edw[NCAT]; // energy density (MJ per kg dry matter) of the same rations
    float kpr[NCAT];                 // price factor of culled animals (slot 29: cows)
    float min[NCAT];                 // minerals per head and day
    float pdidf[NCAT], pdidfx[NCAT], pdids[NCAT], pdidw[NCAT]; // PDI density (g per kg dry matter) of the rations
    float pr[NCAT];                  // sale price per kg (slots)
    float pras[NCAT], prf[NCAT];     // price per kg of the finishing, the fattening ration
    float prm[NCAT];                 // price of minerals
    float prs[NCAT], prw[NCAT];      // price per kg of the pasture, the stable ration
    float rfi[NCAT], rfis[NCAT], rfiw[NCAT]; // residual feed intake per day: fattening, pasture, stable ration
    float straw[NCAT];               // straw per head and day
    float wat[NCAT];                 // water per head and day

    // ---- INPUT03.TXT: cow herd, feeding, prices, subsidies, costs, use of the calves ----
    // pbf and pchf follow from the use of the calves right after the file is read.
    float labdys[D], vetdys[D];      // labour and veterinary cost per calving of the class
    int pbf;                         // 1: bulls are fattened
    int pchf;                        // 1: fattening with pasture uses the pasture ration
    float cmd;                       // share of cows culled after a difficult calving
    float costdc;                    // disposal cost of a dead cow
    float costdf;                    // disposal cost of an animal dead in fattening
    float costlab;                   // cost of a unit of labour
    float cowb;                      // cows per breeding bull
    float cr2nmh, cr3nmh;            // heifers' conception rate in mating period 2, 3
    float crdys;                     // drop of the conception rate after a difficult calving
    float crinh;                     // heifers' conception rate in the insemination period
    float dcw;                       // share of calves alive at 48 hours dying before weaning (trait 3)
    float dotcalf;                   // subsidy per weaned calf
    float dotcowh;                   // subsidy per herdbook cow
    float dotcowo;                   // other subsidy per cow
    float dotcows;                   // subsidy per cow of the fate-4 states
    float dotexpm;                   // subsidy per male calf sold
    float drescw;                    // dressing percentage of cows
    float dryhayha;                  // read and echoed only
    float ecr2nmc, ecr3nmc, ecrinc;  // cows' conception rate in mating period 2, 3, 1
    float exfc;                      // share of the surplus female calves sold
    float exmc;                      // share of the weaned male calves sold at weaning
    float fat;                       // fat content of the milk
    float fixcc;                     // fixed cost per cow and day
    float hcmat1;                    // share of heifers open after season 1 that are culled
    float hcmat2;                    // share of heifers open after season 2 that are culled
    float herdbook;                  // share of herdbook cows
    float intcm;                     // days from calving to the start of mating
    float kbd, kbl;                  // maintenance factor of dry, of lactating cows
    float ktb, ktf, ktp;             // maintenance factors: stable (tech1 1, 2), pasture
    float lgpre;                     // length of pregnancy, days
    float losfpa;                    // feed losses on pasture, %
    float loswf;                     // feed losses of the stable rations, %
    float mcw;                       // mature cow weight
    float mtest;                     // share of the weaned male calves tested
    float nr;                        // factor of prair in the insemination cost nr * prair + prai
    float pcmf;                      // share of the fattened male calves castrated
    float pff;                       // share of the surplus female calves fattened
    float pff_read;                  // pff as read, for a message where no fattening counts it as 0
    float prai, prair;               // the two prices of the insemination cost nr * prair + prai
    float prc;                       // base price of cow carcasses
    float prdg;                      // price of dung
    float prot;                      // protein content of the milk
    float prst;                      // price of straw
    float prwt;                      // price of water
    float u;                         // yearly discount rate
    float wpreg;                     // weight of the pregnancy at calving

    // ---- INPUT06.TXT: birth weights and calf weights ----
    float bwf, bwm;                  // birth weight of female, male calves
    float con_1, con_2, con_3;       // ages of the calves' weighings, days
    float mwb;                       // mature weight of breeding bulls
    float w1conf, w1conm, w2conf, w2conm, w3conf, w3conm; // weights at weighing 1, 2, 3: female, male calves

    // ---- INPUT13.TXT: rearing of the replacement heifers (production systems 1 and 2) ----
    // In system 3, INPUT14.TXT gives aih, dayshc, dprfrep, fixcrh and prrep.
    float adgh1s, adgh2s, adgh2w, adgh3s, adgh3w, adgh4w; // heifers' daily gain by pasture (s) and stable (w) period
    float aih;                       // share of heifers inseminated
    float anphse1, anphse2;          // age at the first, the second sale of open heifers
    float dayshc;                    // days from a failed mating to the culling of the heifer
    float dfrp;                      // share of rearing heifers lost
    float dprfrep;                   // days of pregnancy of heifers sold pregnant and of purchased females
    float fixcrh;                    // fixed cost per heifer and day
    float nphs;                      // share of the surplus female calves sold as open breeding heifers
    float nphsold1, nphsold2;        // share of the open heifers sold at the first, the second sale
    float phs;                       // share of the surplus female calves sold as pregnant heifers
    float prnphse;                   // price per kg of an open breeding heifer sold
    float prphse;                    // price per kg of a pregnant heifer sold
    float prrep;                     // price per kg of a purchased replacement female
    float sfrp;                      // share of rearing heifers culled before mating
    float sigmawh;                   // standard deviation of the heifers' weight at first mating
    float whmin;                     // minimum weight of heifers at first mating

    // ---- INPUT08.TXT: fattening, common part ----
    int p1, p2;                      // rows and columns of the carcass grids in use
    float adgwsm;                    // daily gain of bulls in intensive fattening (growth rebuilds it from the heifers' gain)
    float costvfi;                   // veterinary cost in intensive fattening
    float dmcf;                      // share of fattened bulls dead
    float dotfatib;                  // subsidy per fattened bull
    float dresb, dresc, dresh;       // dressing percentage of bulls, castrates, heifers (growth rebuilds dresb and dresc from dresh)
    float dungfi;                    // dung per day in intensive fattening
    float fixcfi;                    // fixed cost per day in intensive fattening
    float kdresb;                    // dressing factor of culled fattened bulls
    float losff;                     // feed losses in fattening, %
    float nmcf;                      // share of fattened bulls culled
    float prb;                       // base price of bull carcasses
    float prh;                       // base price of heifer carcasses
    float strawfi;                   // straw per day in intensive fattening
    float wbfat;                     // slaughter weight of fattened bulls

    // ---- INPUT09.TXT: fattening with pasture ----
    // With intensive fattening, INPUT10.TXT gives dccf, dfcf, kdresc, kdresh, nccf, nfcf and prcs.
    float costvfx;                   // veterinary cost in fattening with pasture
    float dccf;                      // share of fattened castrates dead
    float dfcf;                      // share of fattened heifers dead
    float dgcxas, dgcxs, dgcxw;      // castrates' daily gain with pasture: finishing, pasture, stable
    float dgfxas, dgfxs, dgfxw;      // fattened heifers' daily gain with pasture: finishing, pasture, stable
    float dotfatx;                   // subsidy per animal in fattening with pasture
    float dungfx;                    // dung per day in fattening with pasture
    float fixcfx;                    // fixed cost per day in fattening with pasture
    float kdresc;                    // dressing factor of culled castrates
    float kdresh;                    // dressing factor of culled fattened heifers
    float nccf;                      // share of fattened castrates culled
    float nfcf;                      // share of fattened heifers culled
    float prcs;                      // base price of castrate carcasses
    float rfisc, rfisf;              // residual feed intake in the finishing after pasture: castrates, heifers
    float strawfx;                   // straw per day in fattening with pasture
    float wcxfat;                    // slaughter weight of castrates fattened with pasture
    float whxfat;                    // slaughter weight of heifers fattened with pasture

    // ---- INPUT10.TXT: intensive fattening ----
    float adgwsc, adgwsf;            // daily gain in intensive fattening: castrates (growth rebuilds it from adgwsf), heifers
    float dotfati;                   // subsidy per animal in intensive fattening
    float wcfat;                     // slaughter weight of castrates
    float whfat;                     // slaughter weight of fattened heifers

    // ---- INPUT05.TXT: bull performance test (production system 1) ----
    float adgbbt;                    // daily gain of bulls in the test
    float dottest;                   // subsidy per test bull and day
    float dryt, drytb, drytse;       // dry-matter content of the test bull's ration in, before, after the test
    float dtse;                      // days from the end of the test to the sale
    float edt, edtb, edtse;          // energy density of the test bull's ration in, before, after the test
    float fixcbt;                    // fixed cost per test bull and day
    float lengbt;                    // length of the performance test, days
    float msel;                      // share of the tested bulls selected and sold for breeding
    float pdidt, pdidtb, pdidtse;    // PDI density of the test bull's ration in, before, after the test
    float prbbsel;                   // price of a selected bull
    float prt, prtb, prtse;          // price per kg of the test bull's ration in, before, after the test
    float rfit, rfitb, rfits;        // residual feed intake of test bulls in, before, after the test

    // ---- INPUT04.TXT: breeding bulls ----
    float agebbm;                    // age at which breeding bulls reach mature weight
    float costvbb;                   // veterinary cost of a breeding bull per year of use
    float dungbb;                    // dung per day of a breeding bull
    float fixcbb;                    // fixed cost of a breeding bull per day
    float lifebb;                    // years of use of a breeding bull
    float prbb;                      // price of a breeding bull
    float prbbcull;                  // price per kg carcass of a culled breeding bull
    float strawbb;                   // straw per day of a breeding bull

    // ---- INPUT19.TXT: milk yield from which the lactation curve is formed (lactcur 2) ----
    float mpm0;                      // peak-yield level of mature cows as read
    float pl;                        // score that scales the peak-yield level (5 leaves it)

    // ---- INPUT16.TXT: carcass grids of bulls and cows [row][column], rows 0 .. p1-1, columns 0 .. p2-1 ----
    float Pb[NGRID][NGRID], Pc[NGRID][NGRID]; // shares in per cent: bulls, cows (the grid blocks shift them)
    float Prb[NGRID][NGRID], Prc[NGRID][NGRID]; // price factors of the same grids

    // ---- INPUT17.TXT or INPUT18.TXT: carcass grids of heifers and castrates, as above ----
    float Ph[NGRID][NGRID], Pcs[NGRID][NGRID]; // shares in per cent: heifers, castrates (the grid blocks shift them)
    float Prh[NGRID][NGRID], Prcs[NGRID][NGRID]; // price factors of the same grids

    // ---- INPUT26.TXT: gene flow, classes 1 .. acs+acd+1 ----
    double PM[NGF][NGF];             // gene-flow matrix: share of class r's genes from class c a year earlier
    int acd, acs;                    // age classes of dams, of sires in the gene flow
    int l_inv;                       // length of the investment period of the gene flow, years
    int n_sac;                       // age classes of sires that are used

    // ---- INPUT34.TXT to INPUT36.TXT: trait choice, status and genetic standard deviations ----
    // to and tt start from their table at start-up; the trait choice sets to and the delta flags.
    float gstd_d[NTRAIT], gstd_m[NTRAIT]; // genetic standard deviations, direct and maternal
    int delta_d[NTRAIT], delta_m[NTRAIT]; // 1: the direct, the maternal component enters the standardised values
    int to[NTRAIT];                  // trait status: 2 in the goal, 1 left out, 0 partial
    int tt[NTRAIT];                  // component type: 0 direct, 1 maternal, 2 both
    int flag[5];                     // trait-choice flags 1 .. 4 of INPUT34.TXT

    // ---- coefficient stage: dependants as ratios to their base input, formed once ----
    float adgcon1f, adgcon1m, adgcon2f, adgcon2m, adgcon3f, adgcon3m; // calves' daily gain to weighing 1, 2, 3: female, male
    float anphse;                    // mean age at sale of open heifers
    float kbwmf;                     // bwm / bwf
    float kcon2c, kcon2h, kcon3c, kcon3h; // conception rate of period 2, 3 over period 1: cows, heifers
    float kdgfxwas, kdgfxws;         // dgfxas / dgfxw, dgfxs / dgfxw
    float kdgxascf, kdgxscf, kdgxwcf; // dgcxas, dgcxs, dgcxw over dgfxw
    float kdresbh;                   // dresb / dresh
    float kdresch, kdrescwh;         // dresc / dresh, drescw / dresh
    float kgaincf, kgainmf;          // fattening gain of castrates, of bulls over that of heifers
    float kgcon1mf, kgcon2mf, kgcon3mf; // male over female calf gain to weighing 1, 2, 3
    float kmcwhmin, kmwbc;           // whmin / mcw, mwb / mcw
    float kslb, kslc, kslcx, kslh, kslhx; // slaughter weights over mcw: bulls, castrates (x with pasture), heifers

    // ---- herd-structure stage: rates per cycle, the transition matrix and the stationary herd ----
    float cculcm[NCYC], cculmc[NCYC]; // culling between calving and mating, and between mating and the next calving
    float clcm[NCYC], clmc[NCYC];    // losses between calving and mating, and between mating and the next calving
    float cmat[NCYC];                // share of cows mated
    float cp[NCYC], cp2nm[NCYC], cp3nm[NCYC], cpin[NCYC]; // share of cows conceiving in all, in mating period 2, 3, 1
    float crcmp[NCYC];               // conception rate of the mated cows over the whole mating period
    float dys[NCYC], dysf[NCYC], dysm[NCYC]; // share of difficult calvings: mean, female calves, male calves
    float dysmat[NCYC];              // share of cows mated after a difficult calving
    float npc[NCYC];                 // share of mated cows that do not conceive
    float pcal[NCYC];                // share of the cycle's cows that calved
    float pcdys[NCYC];               // share of cows culled for difficult calving (fate 2)
    float pclos[NCYC], pcul[NCYC];   // copies of the fate-1 and fate-3 rates of cows that calved
    float pncal[NCYC];               // share of the cycle's cows that entered it open
    double l3[NCYC];                 // calvings in the cycle per cow and year
    double l4[NCYC];                 // cows in the cycle per cow of the herd
    float pcalc[NCAT];               // pcal of the cow state's cycle
    float pncalc[NCAT];              // pncal of the cow state's cycle
    double t[NSTATE][NSTATE];        // transition matrix of the cow states
    double l2[NSTATE];               // stationary share of each cow state
    double l2_0[NSTATE];             // buffer of the power iteration
    int n;                           // states of the power iteration, TT
    double Ncal;                     // calvings per cow and year, the sum of l3
    double sl2;                      // sum of the last unnormalised iteration vector
    float losc;                      // cows lost and culled per cow and year (trait 11)
    int iter;                        // steps of the stationary herd iteration in the last pass

    // ---- reproductive-cycle stage: mating periods, mean calving and mating days, seasons ----
    float preg2nmc[NCYC], preg3nmc[NCYC], pregaic[NCYC]; // share of the cows' conceptions in mating period 2, 3, 1
    float agew;                      // weaning age, days
    float aihc;                      // share of heifers conceiving in the first period
    float crh1mp;                    // heifers conceiving within one mating season (periods 1 to 3)
    float davcal, davcalc, davcalh;  // mean calving day: herd, cows, heifers
    float davcal0;                   // the base run's mean calving day of the herd, kept for a message
    float davmath0;                  // the base run's heifers' mean mating day, kept for the passes
    float davmat, davmatc, davmath;  // mean mating day: herd, cows, heifers
    float dcalai;                    // calving day after a conception on the middle day of the insemination period
    float dcalnm2, dcalnm3;          // calving day after a conception on the middle day of mating period 2, 3
    float dconai, dconnm2, dconnm3;  // middle day of mating period 1, 2, 3
    float dsx;                       // pasture days of the year
    float dwx;                       // stable days of the year
    float intcmc;                    // days from the cows' mean calving to their mean mating
    float preg2nmh, preg3nmh, pregaih; // share of the heifers' conceptions in mating period 2, 3, 1

    // ---- growth stage: young stock, fattening and the heifers' matings ----
    double phmat1, phmat2;           // share of the heifers heavy enough for mating season 1, and the rest
    float adgtm;                     // daily gain of breeding bulls up to maturity
    float agebbse, agebbst, agebbt;  // age of a young bull at sale, at the start and the end of the test
    float agecwsc, agecwsf, agecwsm; // age at culling in fattening: castrates, heifers, bulls
    float agedcw;                    // age at death of calves lost between 48 hours and weaning
    float agedwsc, agedwsf, agedwsm; // age at death in fattening: castrates, heifers, bulls
    float ageh1cal, ageh2cal, ageh3cal; // age at calving after a conception in mating season 1, 2, 3
    float agehmat1, agehmat2, agehmat3; // age at mating season 1, 2, 3
    float agesc, agesf, agesm;       // age at slaughter: castrates, heifers, bulls
    float dasc, dasf;                // days of finishing after pasture: castrates, heifers
    float dcalmat;                   // days from a heifer's calving to the next mating
    float dmatpas;                   // heifers' pasture days after mating
    float dpascal;                   // days from the end of pasture to the heifers' calving
    float dpasmat;                   // days from the end of pasture to the heifers' mating
    float wbbse, wbbst, wbbt;        // young bull's weight at sale, at the start and the end of the test
    float wcwsc, wcwsf, wcwsm;       // weight at culling in fattening: castrates, heifers, bulls
    float wcxs, wcxw;                // castrates' weight at the end of the pasture, the stable season
    float wdcwf, wdcwm;              // weight of female, male calves lost before weaning
    float wdwsc, wdwsf, wdwsm;       // weight at death in fattening: castrates, heifers, bulls
    float wfxs, wfxw;                // fattened heifers' weight at the end of the pasture, the stable season
    float wh1cal, wh2cal, wh3cal;    // weight at calving after a conception in mating season 1, 2, 3
    float whmat1, whmat2, whmat3;    // weight at mating season 1, 2, 3
    float wwf, wwm;                  // weaning weight of female, male calves
    // slaughter weights of fattening with pasture as read, kept in the base run;
    // a pass that replaces whxfat or wcxfat by the weight reached on pasture
    // does so for that pass only
    float whxfat0, wcxfat0;

    // ---- growth stage, animal numbers: calves, heifer balance and cows per cow and year ----
    float dead48[NCYC], dead48f[NCYC], dead48m[NCYC]; // calves dead within 48 hours per calving: all, female, male
    float deadc[NCYC], deadfc[NCYC], deadmc[NCYC]; // calves dead at calving per calving: all, female, male
    float wcacal[NCYC];              // cow weight after calving (items of INPUT03.TXT and INPUT14.TXT too)
    float wcc[NCYC];                 // weight of culled cows (fate 3) at leaving
    float wccal[NCYC];               // cow weight at calving, the pregnancy included
    float wccw[NCYC];                // weight of cows culled open (fate 4) at leaving
    float wcd[NCYC];                 // weight of lost cows (fate 1) at leaving
    float wcdys[NCYC];               // weight of cows culled for difficult calving (fate 2) at leaving
    float l1[NCAT];                  // animals of the category per cow and year
    float life[NCAT];                // days of productive life at leaving (cow states)
    float pf[NCAT], pm[NCAT];        // female and male part of l1[1] and l1[2]
    float adghcal;                   // heifers' mean daily gain from weaning to first calving
    float agecal;                    // age at first calving (an item of INPUT14.TXT too)
    float agedmh;                    // age at death of rearing heifers, halfway to first calving
    float agefrep;                   // age of a replacement female at purchase (an item of INPUT14.TXT too)
    float agehcmat;                  // mean age at culling of heifers that failed to conceive
    float agehcmat1, agehcmat2, agehcmat3; // age at culling of heifers that failed in season 1, 2, 3
    float agehmat;                   // mean age at mating of the heifers
    float aphse, aphse1, aphse2;     // age at sale of pregnant heifers: mean, after season 1, 2
    float avelifecc;                 // 1 / (l3[0] * Ncal), reported beside the productive life
    float avelifecy;                 // mean productive life of cows, years (trait 29)
    float calfloss;                  // calves lost up to 48 hours per cow and year (trait 2)
    float conh1, conh2, conh3;       // share of heifers conceiving in mating season 1, 2, 3
    float crhmp;                     // heifers conceiving over all three mating seasons
    float dysav;                     // difficult calvings per cow and year
    float h1mpf, h1mprp;             // heifers culled after mating season 1, left for season 2
    float h2mpf, h2mprp;             // heifers culled after mating season 2, left for season 3
    float h3mpf;                     // heifers culled after mating season 3
    float hcmat1p;                   // share of the failed heifers culled after season 1
    float hcmat2p, hcmat3p;          // share of the failed heifers culled after season 2, 3
    float hcon1mat, hcon2mat, hcon3mat; // share of the conceptions in mating season 1, 2, 3
    float hmpf;                      // heifers that fail all three mating seasons
    float losfw, losmw;              // female, male calves lost between 48 hours and weaning
    float ndaycc, ndaycd, ndaycw, ndaydys; // day of the cycle a cow is culled, lost, culled open, culled for difficult calving
    float Nfav;                      // weaned female calves beyond the replacement need
    float Nfc48a;                    // female calves alive at 48 hours
    float Nfcba;                     // female calves born alive
    float Nfcw;                      // female calves weaned
    float Nffa;                      // female calves fattened
    float Nfmat;                     // heifers to be mated per cow and year
    float Nfrp;                      // weaned female calves needed for replacement
    float Nmc48a;                    // male calves alive at 48 hours
    float Nmcba;                     // male calves born alive
    float Nmcf;                      // male calves fattened
    float Nmcfb, Nmcfc;              // male calves fattened as bulls, as castrates
    float Nmcw;                      // male calves weaned
    float phc1, phc2, phc3;          // share of the failed heifers by mating season
    float php1, php2, php3;          // share of the first calvings by mating season
    float sdcd, sdce;                // sums over the cycles of dcd, dce
    float suml1;                     // animals of all categories per cow and year
    float whcal;                     // mean weight of the heifers at first calving
    float whcmat;                    // mean weight at culling of heifers that failed to conceive
    float whcmat1, whcmat2, whcmat3; // weight at culling of heifers that failed in season 1, 2, 3
    float whdmh;                     // weight at death of rearing heifers
    float whmat;                     // mean weight at mating of the heifers
    float wnphse, wphse;             // weight at sale of open, of pregnant heifers

    // ---- lactation-curve stage (lactcur 2) or INPUT20.TXT (lactcur 1); k2 .. km are set at start-up ----
    // Daily milk a t^b exp(-c t) with t the day of lactation + 14; c is above 0.
    float a2, a3, a4;                // curve parameter a of cows calving at 2, 3, 4 years
    float am;                        // curve parameter a of mature cows
    float b2, b3, b4;                // curve parameter b of cows calving at 2, 3, 4 years
    float bm;                        // curve parameter b of mature cows
    float c2, c3, c4;                // decline rate c (above 0) of cows calving at 2, 3, 4 years
    float cm;                        // decline rate c (above 0) of mature cows
    float k2, k3, k4;                // relative peak yields of cows calving at 2, 3, 4 years
    float km;                        // relative peak yield of mature cows
    float lm2, lm3, lm4, lmm;        // lactation day of the peak: 2, 3, 4 years, mature
    float mp2, mp3, mp4, mpm;        // peak daily yield: 2, 3, 4 years, mature

    // ---- nutrition stages: requirements of every category, with the heifer sub-groups CC+1 .. CC+10 ----
    float dsd[NCAT], dsl[NCAT];      // days on pasture: dry, in lactation (calves: on pasture with milk)
    float ne[NCAT];                  // whole energy requirement per head (MJ)
    float pdi[NCAT];                 // whole PDI requirement per head (g)
    float ww[NCAT];                  // calves: weight when pasture begins; cow states: mean weight
    float adg[NSUB];                 // daily gain
    float d[NSUB];                   // days per head in the category
    float ds[NSUB];                  // days on pasture
    float dw[NSUB];                  // days in the stable
    float nepc[NSUB];                // whole pregnancy energy
    float nes[NSUB];                 // energy on pasture per head
    float nesp[NSUB];                // pasture part of the pregnancy energy
    float new_[NSUB];                // energy in the stable per head
    float newp[NSUB];                // stable part of the pregnancy energy
    float pdipc[NSUB];               // whole pregnancy PDI
    float pdis[NSUB];                // PDI on pasture per head
    float pdisp[NSUB];               // pasture part of the pregnancy PDI
    float pdiw[NSUB];                // PDI in the stable per head
    float pdiwp[NSUB];               // stable part of the pregnancy PDI

    // ---- nutrition of calves and fattened animals ----
    float bw[NCAT];                  // birth weight (bw[3] the calves' mean)
    float neas[NCAT];                // energy of the finishing after pasture
    float nesl[NCAT];                // energy of the milk drunk on pasture
    float newl[NCAT];                // energy of the milk drunk in the stable
    float pdias[NCAT];               // PDI of the finishing after pasture
    float pdisl[NCAT];               // PDI of the milk drunk on pasture
    float pdiwl[NCAT];               // PDI of the milk drunk in the stable
    float sl[NCAT], sl_1[NCAT], sl_2[NCAT], sl_3[NCAT]; // milk drunk on pasture: mean, from a dam in lactation 1, 2, later
    float wl[NCAT], wl_1[NCAT], wl_2[NCAT], wl_3[NCAT]; // milk drunk in the stable: mean, from a dam in lactation 1, 2, later
    float kce;                       // energy factor of castrates by maturity type
    float kcp;                       // protein factor of castrates by maturity type
    float kff, kfpa, kfw;            // feed-loss factors of fattening, pasture and stable rations
    float khe;                       // energy factor of fattened heifers by maturity type
    float khp;                       // protein factor of fattened heifers by maturity type
    float kt;                        // maintenance factor in the stable, ktb or ktf by tech1

    // ---- nutrition of rearing heifers and the heifer sub-groups ----
    // Sub-group stretches: ds0 .. ds3 on pasture and dw1 .. dw4 in the stable, in calendar order.
    float adgs0[NSUB], adgs1[NSUB], adgs2[NSUB], adgs3[NSUB]; // daily gain on the pasture stretches
    float adgw[NSUB];                // never set: stays 0, only dumped
    float adgw1[NSUB], adgw2[NSUB], adgw3[NSUB]; // daily gain on the stable stretches
    float ds0[NSUB], ds1[NSUB], ds2[NSUB], ds3[NSUB]; // days of the pasture stretches
    float dsp[NSUB];                 // days of the pregnancy on pasture
    float dw1[NSUB], dw2[NSUB], dw3[NSUB], dw4[NSUB]; // days of the stable stretches (cows: copies of dwl, dwd)
    float dwp1[NSUB], dwp2[NSUB];    // days of the pregnancy in the stable before, after the pasture season
    float nes0[NSUB], nes1[NSUB], nes2[NSUB], nes3[NSUB]; // energy of the pasture stretches
    float new1[NSUB], new2[NSUB], new3[NSUB]; // energy of the stable stretches
    float newp1[NSUB], newp2[NSUB];  // partial sums of the pregnancy split, energy
    float pdis0[NSUB], pdis1[NSUB], pdis2[NSUB], pdis3[NSUB]; // PDI of the pasture stretches
    float pdiw1[NSUB], pdiw2[NSUB], pdiw3[NSUB]; // PDI of the stable stretches
    float pdiwp1[NSUB], pdiwp2[NSUB]; // partial sums of the pregnancy split, PDI
    float ws0[NSUB], ws1[NSUB], ws2[NSUB]; // weight at the end of pasture stretch 0, 1, 2
    float ww1[NSUB], ww2[NSUB], ww3[NSUB]; // weight at the end of stable stretch 1, 2, 3
    float adgw4;                     // daily gain on the fourth stable stretch
    float ws3;                       // weight at the end of the last pasture stretch
    float new4;                      // energy of the fourth stable stretch
    float pdiw4;                     // PDI of the fourth stable stretch

    // ---- nutrition of purchased females, cows and bulls ----
    float dwd[NCAT], dwl[NCAT];      // days in the stable: dry, in lactation
    float negs[NCAT], negw[NCAT];    // growth energy on pasture, in the stable
    float nems[NCAT], nemw[NCAT];    // maintenance energy on pasture, in the stable
    float nescal[NCAT];              // cow state's pasture energy for a cow that calved
    float nesncal[NCAT];             // cow state's pasture energy for a cow that did not calve
    float newcal[NCAT];              // cow state's stable energy for a cow that calved
    float newncal[NCAT];             // cow state's stable energy for a cow that did not calve
    float pdigs[NCAT], pdigw[NCAT];  // growth PDI on pasture, in the stable
    float pdims[NCAT], pdimw[NCAT];  // maintenance PDI on pasture, in the stable
    float pdiscal[NCAT];             // cow state's pasture PDI for a cow that calved
    float pdisncal[NCAT];            // cow state's pasture PDI for a cow that did not calve
    float pdiwcal[NCAT];             // cow state's stable PDI for a cow that calved
    float pdiwncal[NCAT];            // cow state's stable PDI for a cow that did not calve
    float adgfrep;                   // daily gain of purchased females to first calving
    float adgst;                     // daily gain of young bulls before the test
    float adgwt;                     // daily gain of young bulls in the test
    float agebbcull;                 // age at culling of a breeding bull
    float dbb;                       // days of use of a breeding bull in all
    float dm;                        // breeding bull: days from sale or purchase to maturity
    float dslg;                      // breeding bull: days of use after maturity
    float dst;                       // young bull: days from weaning to the start of the test
    float dt;                        // days of the performance test
    float nebbm, nebbs, nebbsl, nebbw; // breeding bull energy: to maturity, pasture, after maturity, stable
    float nebt, net, netse;          // young bull energy before, in, after the test
    float pdibbm, pdibbs, pdibbsl, pdibbw; // breeding bull PDI, as its energy
    float pdit, pditb, pditse;       // young bull PDI in, before, after the test
    float wfrep;                     // weight of a replacement female at purchase (an item of INPUT14.TXT too)

    // ---- dry matter and feed costs ----
    // Per category: w stable ration, s pasture ration, no suffix the fattening ration, fas the
    // finishing ration after pasture (categories 12 and 17). Breeding bull (bb): s pasture,
    // w stable; test bull: tb before the test, t in it, tse/ts after it to sale.
    float addry[NCAT], addryfas[NCAT], addrys[NCAT], addryw[NCAT]; // daily dry matter with residual feed intake
    float atdry[NCAT], atdryfas[NCAT], atdrys[NCAT], atdryw[NCAT]; // dry matter eaten with residual feed intake
    float costf[NCAT];               // feed cost per head
    float costfas[NCAT], costff[NCAT]; // cost of the finishing, the fattening ration
    float costfs[NCAT];              // cost of the pasture ration
    float costfw[NCAT];              // cost of the stable ration
    float ddry[NCAT], ddryfas[NCAT], ddrys[NCAT], ddryw[NCAT]; // dry matter eaten per day
    float f[NCAT];                   // fresh fattening ration eaten
    float fas[NCAT];                 // fresh finishing ration eaten
    float fase[NCAT], faspdi[NCAT];  // fresh finishing ration covering the energy, the PDI requirement
    float fe[NCAT], fpdi[NCAT];      // fresh fattening ration covering the energy, the PDI requirement
    float fs[NCAT];                  // fresh pasture ration eaten
    float fse[NCAT], fspdi[NCAT];    // fresh pasture ration covering the energy, the PDI requirement
    float fw0[NCAT];                 // fresh stable ration eaten
    float fwe[NCAT], fwpdi[NCAT];    // fresh stable ration covering the energy, the PDI requirement
    float tdry[NCAT];                // fattening ration: dry matter eaten
    float tdrye[NCAT];               // fattening ration: dry matter covering the energy requirement
    float tdryfas[NCAT];             // finishing ration: dry matter eaten
    float tdryfase[NCAT], tdryfaspdi[NCAT]; // finishing ration: dry matter covering the energy, the PDI requirement
    float tdrypdi[NCAT];             // fattening ration: dry matter covering the PDI requirement
    float tdrys[NCAT];               // pasture ration: dry matter eaten
    float tdryse[NCAT], tdryspdi[NCAT]; // pasture ration: dry matter covering the energy, the PDI requirement
    float tdryw[NCAT];               // stable ration: dry matter eaten
    float tdrywe[NCAT], tdrywpdi[NCAT]; // stable ration: dry matter covering the energy, the PDI requirement
    float costm[NSUB];               // cost of minerals per head
    float costwt[NSUB];              // cost of water per head
    float addrybbs, addrybbw, addryt, addrytb, addrytse; // daily dry matter with residual feed intake
    float atdrybbs, atdrybbw;        // breeding bull: dry matter with residual feed intake, pasture, stable
    float atdryt, atdrytb, atdrytse; // test bull: dry matter with residual feed intake
    float costfbb, costfbbs, costfbbw; // feed cost of a breeding bull: all, pasture, stable
    float costft, costftb, costftse; // feed cost of a test bull: in, before, after the test
    float costmbb;                   // minerals cost of a breeding bull
    float costwtbb;                  // water cost of a breeding bull
    float ddrybbs, ddrybbw;          // breeding bull: dry matter per day, pasture, stable
    float ddryt, ddrytb, ddryts;     // test bull: dry matter per day in, before, after the test
    float fbbs, fbbse, fbbspdi;      // breeding bull, pasture: fresh feed eaten, covering the energy, the PDI
    float fbbw, fbbwe, fbbwpdi;      // breeding bull, stable: the same
    float ft, ftb;                   // test bull: fresh feed eaten in, before the test
    float ftbe, ftbpdi;              // before the test: fresh feed covering the energy, the PDI
    float fte, ftpdi;                // in the test: the same
    float fts;                       // after the test: fresh feed eaten
    float ftse, ftsepdi;             // after the test: fresh feed covering the energy, the PDI
    float tdrybbs, tdrybbse, tdrybbspdi; // breeding bull, pasture: dry matter eaten, covering the energy, the PDI
    float tdrybbw, tdrybbwe, tdrybbwpdi; // breeding bull, stable: the same
    float tdryt, tdrytb;             // test bull: dry matter eaten in, before the test
    float tdrytbe, tdrytbpdi;        // before the test: dry matter covering the energy, the PDI
    float tdryte, tdrytpdi;          // in the test: the same
    float tdryts;                    // after the test: dry matter eaten
    float tdrytse, tdrytspdi;        // after the test: dry matter covering the energy, the PDI

    // ---- costs stage ----
    float cost[NCAT];                // total cost per head
    float costfix[NCAT];             // fixed cost per head (purchased females: the purchase price too)
    float costh[NCAT];               // housing cost per head: straw bought less dung sold over the stable days
    float costo[NCAT];               // other cost per head: mating or insemination, disposal of dead animals
    float costvet[NCAT];             // veterinary cost per head
    float dcostw[NCAT];              // stable days the housing cost is charged for
    float dysscore[D];               // calvings of the class per cow and year
    float aic;                       // share of cows mated by insemination
    float costbb;                    // lifetime cost of a breeding bull less its carcass
    float costc;                     // cost per cow and year of the cow states, difficult calving included
    float costdys;                   // cost of difficult calving per cow and year
    float costdysc;                  // cost of difficult calving per calving
    float costfc;                    // feed cost per cow and year
    float costfixc;                  // fixed cost per cow and year
    float costhbb;                   // housing cost of a breeding bull over its use
    float costhc;                    // housing cost per cow and year
    float costi;                     // cost of natural mating per cow and year
    float costimc, costimh;          // mating cost per cow, per heifer
    float costoc;                    // other cost per cow and year
    float costvbbt;                  // veterinary cost of a breeding bull over its use
    float costvetc;                  // veterinary cost per cow and year
    float dysscoreav;                // mean calving-difficulty score
    float fixcbbt;                   // fixed cost of a breeding bull over its use

    // ---- revenues stage ----
    float rev[NCAT];                 // revenue per head

    // ---- discounting stage ----
    float NDEc[NCAT], NDEr[NCAT];    // discounted expressions of the costs, of the revenue
    float qc[NCAT], qr[NCAT];        // discount factors of the costs, of the revenue
    float tc[NCAT];                  // time of the costs, years
    float tr[NCAT];                  // time of the revenue, years
    float NDEdys;                    // discounted expressions of the cost of difficult calving

    // ---- profit stage ----
    float dot;                       // subsidies per cow and year
    float kp21;                      // base run: calves dead within 48 hours per calf dead at calving
    float kpm1, kpm2;                // base run: male per female calves dead at calving, within 48 hours
    float ncows;                     // shares of the fate-4 cow states, summed over the cycles
    float profitab, profitabd;       // profitability without, with subsidies, %
    float Tcost;                     // discounted cost per cow and year
    float Tprof;                     // profit per cow and year
    float Trev;                      // discounted revenue per cow and year

    // ---- gene-flow stage (base run), classes 1 .. acs+acd+1 ----
    double m_gf0[NGF], m_gf[NGF];    // genes per class at the start, at the end of a year
    double m_sum[NGF];               // their discounted sum over the years
    double hd[NGF], hm[NGF];         // weight of the class's genes in a direct, a maternal expression
    double NDEd, NDEm;               // discounted direct and maternal expressions

    // ---- perturbation machine: marginal values and the values kept from pass to pass ----
    // Work arrays of the threshold shifts of calving difficulty, female (ff) and male (mm)
    // calves, and (below) of the grids: class k at element k from 0, as the cycles and the
    // cow states count; threshold k lies between classes k and k + 1.
    double dysffl[D], dysffld[D], dysffldl[D], dysffldr[D], dysffll[D], dysfflql[D], dysfflqm[D], dysfflqr[D];
    double dysfflr[D], dysmml[D], dysmmld[D], dysmmldl[D], dysmmldr[D], dysmmll[D], dysmmlql[D], dysmmlqm[D];
    double dysmmlqr[D], dysmmlr[D];
    double dysff0[D][NCYC], dysmm0[D][NCYC]; // their copies while a threshold shift runs
    double Pc0[NGRID][NGRID];        // copy of the grid being perturbed
    // work arrays of the threshold shifts of the carcass grids: Pcfc columns, Pcfl rows
    double Pcfc[NGRID], Pcfcd[NGRID], Pcfcdl[NGRID], Pcfcdr[NGRID], Pcfcl[NGRID], Pcfcql[NGRID], Pcfcqm[NGRID], Pcfcqr[NGRID];
    double Pcfcr[NGRID], Pcfl[NGRID], Pcfld[NGRID], Pcfldl[NGRID], Pcfldr[NGRID], Pcfll[NGRID], Pcflql[NGRID], Pcflqm[NGRID];
    double Pcflqr[NGRID], Pcflr[NGRID];
    float ew[NTRAIT];                // marginal economic value from the second pair of passes (reported)
    float ew0[NTRAIT];               // marginal economic value from the first pair of passes
    float zzlosc[100];               // base values of the loss and culling probabilities that trait 11 scales
    double dysfflmc, dysmmlmc;       // class-mean scores of calving difficulty while shifted
    double Pcfcmc, Pcfcmcb, Pcfcmcc; // class-mean scores of grid columns while shifted (all, bulls, cows)
    double Pcfcmcca, Pcfcmch;        // the same for castrates, heifers
    double Pcflmc, Pcflmcb, Pcflmcc, Pcflmcca, Pcflmch; // class-mean scores of grid rows while shifted
    float Tprofh, Tprofl;            // profit of the high, the low pass of a pair
    float tvh, tvl;                  // trait values of the high and the low pass of a pair
    float tvm;                       // base value of the trait under way
    // the productive life after the high and low passes of the cow losses, and
    // the base values of the residual-feed-intake variables of the block under way
    float avh, avl;
    float rfi_base[6];

    // ---- weighting stage ----
    float ew_d[NTRAIT], ew_m[NTRAIT]; // economic weights, direct and maternal
    float ewdiff[NTRAIT];            // ew0 - ew in per cent of ew
    float ewr_da[NTRAIT], ewr_dd[NTRAIT], ewr_ma[NTRAIT], ewr_mm[NTRAIT]; // relative economic weights
    float ewst_d[NTRAIT], ewst_m[NTRAIT]; // standardised economic weights, direct and maternal
    float costcowy;                  // costs less revenues of the cow herd per cow and year
    float costcw;                    // costcowy per weaned calf not needed for replacement
    float costcwf, costcwfkg, costcwm, costcwmkg; // cost of a weaned female, male calf, per head and per kg
    float costfatb, costfatbkg, costfatc, costfatckg, costfath, costfathkg; // fattening cost per bull, castrate, heifer; per kg
    float costhnpr, costhnprkg, costhpr, costhprkg; // cost of a heifer sold open, pregnant; per head and per kg
    float ewsum, ewsum_d, ewsum_m;   // sums of the economic weights: both, direct, maternal
};

// Sets every quantity to 0, then the fixed start values.
void init_record(Record& r);

} // namespace kaldu
