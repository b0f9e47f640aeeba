// The model-state record of the beef-cattle program: every quantity of a run
// under its short name, with fixed extents chosen for the largest herd.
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
    // per reproductive cycle, index 0 .. LL-1
    float ab[NCYC], cculcm[NCYC], cculmc[NCYC], clcm[NCYC], clmc[NCYC], cmat[NCYC], cp[NCYC], cp2nm[NCYC];
    float cp3nm[NCYC], cpin[NCYC], crcmp[NCYC], dcd[NCYC], dce[NCYC], dead48[NCYC], dead48f[NCYC], dead48m[NCYC];
    float deadc[NCYC], deadfc[NCYC], deadmc[NCYC], dys[NCYC], dysf[NCYC], dysm[NCYC], dysmat[NCYC], npc[NCYC];
    float npcsn[NCYC], npcsp[NCYC], pcal[NCYC], pcdys[NCYC], pclos[NCYC], pcul[NCYC], pinmatd[NCYC], pinmatnd[NCYC];
    float pncal[NCYC], preg2nmc[NCYC], preg3nmc[NCYC], pregaic[NCYC], stcd[NCYC], stce[NCYC], wcacal[NCYC], wcc[NCYC];
    float wccal[NCYC], wccw[NCYC], wcd[NCYC], wcdys[NCYC];
    // per reproductive cycle, double precision
    double l3[NCYC], l4[NCYC];
    // per animal category, index 1 .. CC
    float addry[NCAT], addryfas[NCAT], addrys[NCAT], addryw[NCAT], atdry[NCAT], atdryfas[NCAT], atdrys[NCAT], atdryw[NCAT];
    float bw[NCAT], cost[NCAT], costf[NCAT], costfas[NCAT], costff[NCAT], costfix[NCAT], costfs[NCAT], costfw[NCAT];
    float costh[NCAT], costo[NCAT], costv[NCAT], costvet[NCAT], dcostw[NCAT], ddry[NCAT], ddryfas[NCAT], ddrys[NCAT];
    float ddryw[NCAT], dryf[NCAT], dryfx[NCAT], drys[NCAT], dryw[NCAT], dsd[NCAT], dsl[NCAT], dung[NCAT];
    float dwd[NCAT], dwl[NCAT], edf[NCAT], edfx[NCAT], eds[NCAT], edw[NCAT], f[NCAT], fas[NCAT];
    float fase[NCAT], faspdi[NCAT], fe[NCAT], fpdi[NCAT], fs[NCAT], fse[NCAT], fspdi[NCAT], fw0[NCAT];
    float fwe[NCAT], fwpdi[NCAT], kpr[NCAT], l1[NCAT], life[NCAT], min[NCAT], NDEc[NCAT], NDEr[NCAT];
    float ne[NCAT], neas[NCAT], negs[NCAT], negw[NCAT], nems[NCAT], nemw[NCAT], nescal[NCAT], nesl[NCAT];
    float nesncal[NCAT], newcal[NCAT], newl[NCAT], newncal[NCAT], np[NCAT], pcalc[NCAT], pdi[NCAT], pdias[NCAT];
    float pdidf[NCAT], pdidfx[NCAT], pdids[NCAT], pdidw[NCAT], pdigs[NCAT], pdigw[NCAT], pdims[NCAT], pdimw[NCAT];
    float pdiscal[NCAT], pdisl[NCAT], pdisncal[NCAT], pdiwcal[NCAT], pdiwl[NCAT], pdiwncal[NCAT], pf[NCAT], pm[NCAT];
    float pncalc[NCAT], pp[NCAT], pr[NCAT], pras[NCAT], prf[NCAT], prm[NCAT], prs[NCAT], prw[NCAT];
    float qc[NCAT], qr[NCAT], rev[NCAT], rfi[NCAT], rfis[NCAT], rfiw[NCAT], sl[NCAT], sl_1[NCAT];
    float sl_2[NCAT], sl_3[NCAT], straw[NCAT], tc[NCAT], tdry[NCAT], tdrye[NCAT], tdryfas[NCAT], tdryfase[NCAT];
    float tdryfaspdi[NCAT], tdrypdi[NCAT], tdrys[NCAT], tdryse[NCAT], tdryspdi[NCAT], tdryw[NCAT], tdrywe[NCAT], tdrywpdi[NCAT];
    float tr[NCAT], wat[NCAT], wl[NCAT], wl_1[NCAT], wl_2[NCAT], wl_3[NCAT], ww[NCAT];
    // per animal category including the heifer sub-groups, index 1 .. GG
    float adg[NSUB], adgs0[NSUB], adgs1[NSUB], adgs2[NSUB], adgs3[NSUB], adgw[NSUB], adgw1[NSUB], adgw2[NSUB];
    float adgw3[NSUB], costm[NSUB], costwt[NSUB], d[NSUB], ds[NSUB], ds0[NSUB], ds1[NSUB], ds2[NSUB];
    float ds3[NSUB], dsp[NSUB], dw[NSUB], dw1[NSUB], dw2[NSUB], dw3[NSUB], dw4[NSUB], dwp1[NSUB];
    float dwp2[NSUB], nepc[NSUB], nes[NSUB], nes0[NSUB], nes1[NSUB], nes2[NSUB], nes3[NSUB], nesp[NSUB];
    float new_[NSUB], new1[NSUB], new2[NSUB], new3[NSUB], newp[NSUB], newp1[NSUB], newp2[NSUB], pdipc[NSUB];
    float pdis[NSUB], pdis0[NSUB], pdis1[NSUB], pdis2[NSUB], pdis3[NSUB], pdisp[NSUB], pdiw[NSUB], pdiw1[NSUB];
    float pdiw2[NSUB], pdiw3[NSUB], pdiwp[NSUB], pdiwp1[NSUB], pdiwp2[NSUB], ws0[NSUB], ws1[NSUB], ws2[NSUB];
    float ww1[NSUB], ww2[NSUB], ww3[NSUB];
    // herd transition matrix and stationary shares, index 1 .. TT
    double t[NSTATE][NSTATE];
    double l2[NSTATE], l2_0[NSTATE];
    // per calving-difficulty class, index 0 .. DD-1
    float dysscore[D], labdys[D], vetdys[D];
    // work arrays of the threshold shifts of calving difficulty
    double dysffl[D], dysffld[D], dysffldl[D], dysffldr[D], dysffll[D], dysfflql[D], dysfflqm[D], dysfflqr[D];
    double dysfflr[D], dysmml[D], dysmmld[D], dysmmldl[D], dysmmldr[D], dysmmll[D], dysmmlql[D], dysmmlqm[D];
    double dysmmlqr[D], dysmmlr[D];
    // calving-difficulty class by cycle [class][cycle]
    float dysff[D][NCYC], dysmm[D][NCYC];
    double dysff0[D][NCYC], dysmm0[D][NCYC];
    // carcass grids [row][column], shares in per cent and price factors
    float Pb[NGRID][NGRID], Pc[NGRID][NGRID], Ph[NGRID][NGRID], Pcs[NGRID][NGRID];
    float Prb[NGRID][NGRID], Prc[NGRID][NGRID], Prh[NGRID][NGRID], Prcs[NGRID][NGRID];
    double Pc0[NGRID][NGRID];
    // work arrays of the threshold shifts of the carcass grids
    double Pcfc[NGRID], Pcfcd[NGRID], Pcfcdl[NGRID], Pcfcdr[NGRID], Pcfcl[NGRID], Pcfcql[NGRID], Pcfcqm[NGRID], Pcfcqr[NGRID];
    double Pcfcr[NGRID], Pcfl[NGRID], Pcfld[NGRID], Pcfldl[NGRID], Pcfldr[NGRID], Pcfll[NGRID], Pcflql[NGRID], Pcflqm[NGRID];
    double Pcflqr[NGRID], Pcflr[NGRID];
    // gene flow, index 1 .. acs+acd+1
    double m_gf0[NGF], m_gf[NGF], m_sum[NGF], hd[NGF], hm[NGF];
    double PM[NGF][NGF];
    // per trait, index 1 .. 33
    float ew[NTRAIT], ew0[NTRAIT], ew_d[NTRAIT], ew_m[NTRAIT], ewdiff[NTRAIT], ewr_da[NTRAIT], ewr_dd[NTRAIT], ewr_ma[NTRAIT];
    float ewr_mm[NTRAIT], ewst_d[NTRAIT], ewst_m[NTRAIT], gstd_d[NTRAIT], gstd_m[NTRAIT];
    // per trait, integer
    int delta_d[NTRAIT], delta_m[NTRAIT], to[NTRAIT], tt[NTRAIT];
    // base values of the loss and culling probabilities scaled by trait 11
    float zzlosc[100];
    // trait-choice flags 1 .. 4
    int flag[5];
    // integer scalars: sizes, options, calendar days, counts
    int acd, acs, CC, dbpas, DD, deai, denm2, denm3;
    int depas, dsmp, dsnm2, dsnm3, dw0, dyscl, feedcost, feedlot;
    int gene_flow, GG, gstd, insc, insh, l_inv, lactcur, LL;
    int maturity, n, n_sac, p1, p2, pbf, pchf, prodsys;
    int rfi_cow, rfi_f, rfi_fa, rfi_fx, rfi_h, tech1, TT;
    // double-precision scalars
    double dysfflmc, dysmmlmc, Ncal, NDEd, NDEm, Pcfcmc, Pcfcmcb, Pcfcmcc;
    double Pcfcmcca, Pcfcmch, Pcflmc, Pcflmcb, Pcflmcc, Pcflmcca, Pcflmch, phmat1;
    double phmat2, sl2;
    // single-precision scalars
    float a2, a3, a4, addrybbs, addrybbw, addryt, addrytb, addrytse;
    float adgbbt, adgcon1f, adgcon1m, adgcon2f, adgcon2m, adgcon3f, adgcon3m, adgfrep;
    float adgh1s, adgh2s, adgh2w, adgh3s, adgh3w, adgh4w, adghcal, adgst;
    float adgtm, adgw4, adgwsc, adgwsf, adgwsm, adgwt, agebbcull, agebbm;
    float agebbse, agebbst, agebbt, agecal, agecwsc, agecwsf, agecwsm, agedcw;
    float agedmh, agedwsc, agedwsf, agedwsm, agefrep, ageh1cal, ageh2cal, ageh3cal;
    float agehcmat, agehcmat1, agehcmat2, agehcmat3, agehmat, agehmat1, agehmat2, agehmat3;
    float agesc, agesf, agesm, agew, aic, aih, aihc, am;
    float anphse, anphse1, anphse2, aphse, aphse1, aphse2, atdrybbs, atdrybbw;
    float atdryt, atdrytb, atdrytse, avelifecc, avelifecy, b2, b3, b4;
    float bm, bwf, bwm, c2, c3, c4, calfloss, cm;
    float cmd, con_1, con_2, con_3, conh1, conh2, conh3, costbb;
    float costc, costcowy, costcw, costcwf, costcwfkg, costcwm, costcwmkg, costdc;
    float costdf, costdys, costdysc, costfatb, costfatbkg, costfatc, costfatckg, costfath;
    float costfathkg, costfbb, costfbbs, costfbbw, costfc, costfixc, costft, costftb;
    float costftse, costhbb, costhc, costhnpr, costhnprkg, costhpr, costhprkg, costi;
    float costimc, costimh, costlab, costmbb, costoc, costvbb, costvbbt, costvetc;
    float costvfi, costvfx, costwtbb, cowb, cr2nmh, cr3nmh, crdys, crh1mp;
    float crhmp, crinh, dasc, dasf, davcal, davcalc, davcalh, davmat;
    float davmatc, davmath, dayshc, dbb, dcalai, dcalmat, dcalnm2, dcalnm3;
    float dccf, dconai, dconnm2, dconnm3, dcw, ddrybbs, ddrybbw, ddryt;
    float ddrytb, ddryts, dfcf, dfrp, dgcxas, dgcxs, dgcxw, dgfxas;
    float dgfxs, dgfxw, dm, dmatpas, dmcf, dot, dotcalf, dotcowh;
    float dotcowo, dotcows, dotexpm, dotfati, dotfatib, dotfatx, dottest, dpascal;
    float dpasmat, dprfrep, dresb, dresc, drescw, dresh, dryhayha, dryt;
    float drytb, drytse, dslg, dst, dsx, dt, dtse, dungbb;
    float dungfi, dungfx, dwx, dysav, dysscoreav, ecr2nmc, ecr3nmc, ecrinc;
    float edt, edtb, edtse, ewsum, ewsum_d, ewsum_m, exfc, exmc;
    float fat, fbbs, fbbse, fbbspdi, fbbw, fbbwe, fbbwpdi, fixcbb;
    float fixcbbt, fixcbt, fixcc, fixcfi, fixcfx, fixcrh, ft, ftb;
    float ftbe, ftbpdi, fte, ftpdi, fts, ftse, ftsepdi, h1mpf;
    float h1mprp, h2mpf, h2mprp, h3mpf, hcmat1, hcmat1p, hcmat2, hcmat2p;
    float hcmat3p, hcon1mat, hcon2mat, hcon3mat, herdbook, hmpf, intcm, intcmc;
    float k2, k3, k4, kbd, kbl, kbwmf, kce, kcon2c;
    float kcon2h, kcon3c, kcon3h, kcp, kdgfxwas, kdgfxws, kdgxascf, kdgxscf;
    float kdgxwcf, kdresb, kdresbh, kdresc, kdresch, kdrescwh, kdresh, kff;
    float kfpa, kfw, kgaincf, kgainmf, kgcon1mf, kgcon2mf, kgcon3mf, khe;
    float khp, km, kmcwhmin, kmwbc, kp21, kpm1, kpm2, kslb;
    float kslc, kslcx, kslh, kslhx, kt, ktb, ktf, ktp;
    float lengbt, lghrcyc, lgpre, lifebb, lm2, lm3, lm4, lmm;
    float losc, losff, losfpa, losfw, losmw, loswf, mcw, mp2;
    float mp3, mp4, mpm, mpm0, msel, mtest, mwb, nccf;
    float ncows, ndaycc, ndaycd, ndaycw, ndaydys, NDEdys, nebbm, nebbs;
    float nebbsl, nebbw, nebt, net, netse, new4, Nfav, Nfc48a;
    float Nfcba, nfcf, Nfcw, Nffa, Nfmat, Nfrp, Nmc48a, Nmcba;
    float Nmcf, nmcf, Nmcfb, Nmcfc, Nmcw, nphs, nphsold1, nphsold2;
    float nr, pcmf, pdibbm, pdibbs, pdibbsl, pdibbw, pdidt, pdidtb;
    float pdidtse, pdit, pditb, pditse, pdiw4, pff, phc1, phc2;
    float phc3, php1, php2, php3, phs, pl, prai, prair;
    float prb, prbb, prbbcull, prbbsel, prc, prcs, prdg, preg2nmh;
    float preg3nmh, pregaih, prh, prnphse, profitab, profitabd, prot, prphse;
    float prrep, prst, prt, prtb, prtse, prwt, rfisc, rfisf;
    float rfit, rfitb, rfits, sdcd, sdce, sfrp, sigmawh, startbt;
    float strawbb, strawfi, strawfx, suml1, Tcost, tdrybbs, tdrybbse, tdrybbspdi;
    float tdrybbw, tdrybbwe, tdrybbwpdi, tdryt, tdrytb, tdrytbe, tdrytbpdi, tdryte;
    float tdrytpdi, tdryts, tdrytse, tdrytspdi, Tprof, Tprofh, Tprofl, Trev;
    float tvh, tvl, tvm, u, w1conf, w1conm, w2conf, w2conm;
    float w3conf, w3conm, wbbse, wbbst, wbbt, wbfat, wcfat, wcwsc;
    float wcwsf, wcwsm, wcxfat, wcxs, wcxw, wdcwf, wdcwm, wdwsc;
    float wdwsf, wdwsm, wfrep, wfxs, wfxw, wh1cal, wh2cal, wh3cal;
    float whcal, whcmat, whcmat1, whcmat2, whcmat3, whdmh, whfat, whmat;
    float whmat1, whmat2, whmat3, whmin, whxfat, wnphse, wphse, wpreg;
    float ws3, wwf, wwm;

    // run control
    int trait, evrun, iter, nsect, nfile;
    // values the perturbation machine keeps from pass to pass: the productive
    // life after the high and low passes of the cow losses, and the base values
    // of the residual-feed-intake variables of the block under way
    float avh, avl;
    float rfi_base[6];
    // slaughter weights of fattening with pasture as read, kept in the base run;
    // a pass that replaces whxfat or wcxfat by the weight reached on pasture
    // does so for that pass only
    float whxfat0, wcxfat0;
    char outname[128];
};

// Sets every quantity to 0, then the fixed start values.
void init_record(Record& r);

} // namespace kaldu
