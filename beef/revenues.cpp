#include "revenues.h"

namespace kaldu {

void revenues(Run& run)
{
    Record& r = run.r;
    const bool heifers = static_cast<double>(r.pff) > 1e-6;
    const bool castrates = static_cast<double>(r.pcmf) > 1e-6;

    r.pr[12] = r.pr[14] = r.pr[17] = r.pr[18] = r.pr[19] = r.pr[29] = 0.0f;
    for (int i = 0; i < r.p1; ++i)
        for (int j = 0; j < r.p2; ++j) {
            if (heifers)
                r.pr[12] += r.Ph[i][j] * r.Prh[i][j];
            r.pr[14] += r.Pb[i][j] * r.Prb[i][j];
            if (castrates)
                r.pr[17] += r.Pcs[i][j] * r.Prcs[i][j];
            r.pr[18] += r.Ph[i][j] * r.Prh[i][j];
            r.pr[29] += r.Pc[i][j] * r.Prc[i][j];
        }
    if (heifers)
        r.pr[12] = r.pr[12] * r.prh / 100;
    r.pr[14] = r.pr[14] * r.prb / 100;
    r.pr[11] = r.pr[14];
    if (r.pbf == 0)
        r.pr[14] = 0.0f;
    if (castrates)
        r.pr[17] = r.pr[17] * r.prcs / 100;
    r.pr[18] = r.pr[18] * r.prh / 100;
    r.pr[19] = r.pr[18];
    r.pr[29] = r.pr[29] * r.prc / 100;

    for (int k = 1; k <= r.CC; ++k)
        r.rev[k] = 0.0f;
    r.rev[8] = r.pr[8] * r.wwf;
    r.rev[9] = r.pr[9] * r.wwm;
    r.rev[10] = r.prbbsel;
    r.rev[11] = r.pr[11] * (r.wbbt * r.dresb);
    if (heifers) {
        if (r.feedlot == 1)
            r.rev[12] = r.pr[12] * (r.whfat * r.dresh);
        else if (r.feedlot == 2)
            r.rev[12] = r.pr[12] * (r.whxfat * r.dresh);
        r.rev[13] = r.kpr[12] * (r.wcwsf * r.dresh * r.kdresh * r.pr[12]);
    }
    if (r.pbf == 1) {
        r.rev[14] = r.pr[14] * (r.wbfat * r.dresb);
        r.rev[15] = r.kpr[14] * (r.wcwsm * r.dresb * r.kdresb * r.pr[14]);
    }
    if (castrates) {
        if (r.feedlot == 1)
            r.rev[17] = r.pr[17] * (r.wcfat * r.dresc);
        else if (r.feedlot == 2)
            r.rev[17] = r.pr[17] * (r.wcxfat * r.dresc);
        r.rev[16] = r.kpr[17] * (r.wcwsc * r.dresc * r.kdresc * r.pr[17]);
    }
    r.rev[18] = r.pr[18] * (r.whmat1 * r.dresh);
    r.rev[19] = r.pr[19] * (r.whcmat * r.dresh);
    r.rev[23] = r.prnphse * r.wnphse;
    r.rev[24] = static_cast<float>((r.wpreg / 2.0 + r.wphse) * r.prphse);

    for (int c = 0; c < r.LL; ++c) {
        r.rev[24 + 6 * c + 2] = r.kpr[29] * (r.wcdys[c] * r.drescw * r.pr[29]);
        r.rev[24 + 6 * c + 3] = r.kpr[29] * (r.wcc[c] * r.drescw * r.pr[29]);
        r.rev[24 + 6 * c + 4] = r.pr[29] * (r.wccw[c] * r.drescw);
    }
}

} // namespace kaldu
