#include "lactation_curve.h"

#include <cmath>

#include "messages.h"

namespace kaldu {

namespace {

// Shape of a curve whose peak, at lactation day lm (t = lm + 14), is the
// yield mp. A scale that is not above 0, or not a number, has no curve.
float shape(float mp, float a, float lm)
{
    if (!(a > 0.0f))
        stop_lactation_curve_scale();
    return static_cast<float>((std::log(static_cast<double>(mp)) - std::log(static_cast<double>(a))) /
                              (std::log(static_cast<double>(lm + 14)) - 1));
}

} // namespace

void lactation_curve(Record& r)
{

    // Peak yields; a score of 5 leaves the mature level as given.
    r.mpm = r.mpm0 * (0.125f * r.pl + 0.375f);
    r.mp2 = r.k2 * r.mpm / r.km;
    r.mp3 = r.k3 * r.mpm / r.km;
    r.mp4 = r.k4 * r.mpm / r.km;

    // Days of the peak.
    r.lmm = 40 + r.mpm;
    r.lm2 = r.lmm + 10;
    r.lm3 = r.lmm - 10;
    r.lm4 = r.lmm - 5;

    r.a2 = (4.0f - 0.05f * r.lm2) * r.mp2 / r.k2;
    r.a3 = (6.65f - 0.11f * r.lm3) * r.mp3 / r.k3;
    r.a4 = (5.85f - 0.09f * r.lm4) * r.mp4 / r.k4;
    r.am = (5.3f - 0.075f * r.lmm) * r.mpm / r.km;

    // Groups in the order 2, 3, 4 years and mature; the first without a
    // curve stops the run before the later ones are formed.
    r.b2 = shape(r.mp2, r.a2, r.lm2);
    r.b3 = shape(r.mp3, r.a3, r.lm3);
    r.b4 = shape(r.mp4, r.a4, r.lm4);
    r.bm = shape(r.mpm, r.am, r.lmm);

    // Decline rates, above 0 for a rising shape b: with exp(-c t) the curve
    // peaks at t = b / c, the peak day + 14.
    r.c2 = r.b2 / (r.lm2 + 14);
    r.c3 = r.b3 / (r.lm3 + 14);
    r.c4 = r.b4 / (r.lm4 + 14);
    r.cm = r.bm / (r.lmm + 14);
}

} // namespace kaldu
