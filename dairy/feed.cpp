/*
 * Turns the energy and protein needs held in a Record into dry matter, fresh feed and feed cost.
 * feed() does this per category in five steps that share the Record: it zeroes the results,
 * spreads the rations, costs each category, then adds the calves' second period and the days past
 * weaning. weaning_feed() repeats the arithmetic for calves up to weaning, by group and sex. Both
 * multiply by the factors from feed_loss_factors(), which therefore has to run first, and
 * weaning_feed() also reads the male calf rations that feed() fills in.
 */
#include "feed.h"


#include "../common/textio.h"
#include "categories.h"
#include "messages.h"

namespace kalmi {

namespace {

// Fattened categories of a group, which take the feed-loss factor kff.
inline bool fattened(int m)
{
    // The range test leans on the numbering in categories.h: whatever is numbered between the two
    // slaughtered categories also takes kff, so renumbering there changes the cost here.
    return m == cat::fattened_bulls_died || m == cat::fattened_castrates_died || m == cat::fattened_heifers_died ||
        (m >= cat::fattened_heifers_slaughtered && m <= cat::fattened_castrates_slaughtered);
}

// Dry matter of a period from the energy and the protein amounts: the larger
// of the two (feedcost 1; a tie takes the energy amount) or energy alone (2).
float dry_matter(const Record& r, float by_energy, float by_protein)
{
    // With 5.2 by energy and 6.0 by protein, feedcost 1 gives 6.0; any other value gives 5.2.
    return r.feedcost == 1 ? common::maxi(by_energy, by_protein) : by_energy;
}

// The quotient where the divisor is above 0; else 0 (a category without this feed or these days).
inline float ratio(float num, float den) { return den > 0.0f ? num / den : 0.0f; }

// A feed-loss share of 100 % or more leaves no feed eaten.
void check_loss(float loss, const char* name)
{
    // The negated comparison also catches a NaN. At exactly 100 the divisor in feed_loss_factors()
    // would be 0.
    if (!(loss < 100.0f))
        stop_feed_loss(name, loss);
}

// Copies the six values of a ration from slot `from` to category `to`.
void copy_ration(Record& r, int from, int to)
{
    // Only first-period values are copied. The second-period ones (edf2, dryf2 and so on) exist
    // for the calf categories alone and are set in rations().
    r.wat[to] = r.wat[from];
    r.edf[to] = r.edf[from];
    r.pdid[to] = r.pdid[from];
    r.dryf[to] = r.dryf[from];
    r.prf[to] = r.prf[from];
    r.rfi[to] = r.rfi[from];
}

// Zeroing is needed because later steps leave gaps: categories() skips absent fattening
// categories, after_weaning() may return early, and f10 is not always assigned. Without it,
// figures of an earlier pass would stay in those places.
void clear_results(Record& r)
{
    for (int k = 0; k <= r.CT; ++k) {
        r.costwt[k] = r.fe[k] = r.fpdi[k] = r.tdrye[k] = r.tdrypdi[k] = r.tdry[k] = r.ddry[k] = r.f[k] = 0.0f;
        r.costf[k] = r.dc2[k] = 0.0f;
        r.fe2[k] = r.fpdi2[k] = r.tdrye2[k] = r.tdrypdi2[k] = r.tdry2[k] = r.ddry2[k] = r.f2[k] = 0.0f;
    }
    r.fe10 = r.fpdi10 = r.tdrye10 = r.tdrypdi10 = r.tdry10 = r.ddry10 = r.f10 = 0.0f;
}

// Fills the ration slots per category that the later steps read, from the calf rations per group
// and from one model slot for each kind of animal.
void rations(Record& r)
{
    for (int g = 0; g <= r.cb; ++g) {
        // Group 1 repeats the category numbers of group 0 shifted by CC, so its category 8 sits in
        // slot CC + 8.
        const int o = r.CC * g;
        // Calves: male and female eat the same feeds, only their residual intake differs.
        r.watwm[g] = r.watwf[g];
        r.edfwm[g] = r.edfwf[g];
        r.pdidwm[g] = r.pdidwf[g];
        r.dryfwm[g] = r.dryfwf[g];
        r.prfwm[g] = r.prfwf[g];
        r.edfwm2[g] = r.edfwf2[g];
        r.pdidwm2[g] = r.pdidwf2[g];
        r.dryfwm2[g] = r.dryfwf2[g];
        r.prfwm2[g] = r.prfwf2[g];
        for (int m : {cat::female_calves_sold, cat::male_calves_sold, cat::male_calves_breeding}) {
            const int k = o + m;
            const bool male = m != cat::female_calves_sold;
            r.wat[k] = male ? r.watwm[g] : r.watwf[g];
            r.edf[k] = male ? r.edfwm[g] : r.edfwf[g];
            r.pdid[k] = male ? r.pdidwm[g] : r.pdidwf[g];
            r.dryf[k] = male ? r.dryfwm[g] : r.dryfwf[g];
            r.prf[k] = male ? r.prfwm[g] : r.prfwf[g];
            r.rfi[k] = male ? r.rfimc1[g] : r.rfifc1[g];
            r.edf2[k] = male ? r.edfwm2[g] : r.edfwf2[g];
            r.pdid2[k] = male ? r.pdidwm2[g] : r.pdidwf2[g];
            r.dryf2[k] = male ? r.dryfwm2[g] : r.dryfwf2[g];
            r.prf2[k] = male ? r.prfwm2[g] : r.prfwf2[g];
            r.rfi2[k] = male ? r.rfimc2[g] : r.rfifc2[g];
        }
        // The slaughtered animals' ration serves the culled and dead ones too, but only where the
        // group has this fattening; otherwise their slots are left untouched.
        if (r.pbf[g] == 1)
            for (int m : {cat::fattened_bulls_culled, cat::fattened_bulls_died})
                copy_ration(r, o + cat::fattened_bulls_slaughtered, o + m);
        if (r.cast[g] == 1)
            for (int m : {cat::fattened_castrates_culled, cat::fattened_castrates_died})
                copy_ration(r, o + cat::fattened_castrates_slaughtered, o + m);
        if (r.pff[g] == 1)
            for (int m : {cat::fattened_heifers_culled, cat::fattened_heifers_died})
                copy_ration(r, o + cat::fattened_heifers_slaughtered, o + m);
        for (int m : {cat::pregnant_heifers_sold, cat::breeding_heifers_sold, cat::heifers_not_conceiving,
                      cat::heifers_culled_before_mating, cat::rearing_heifers_lost})
            copy_ration(r, o + cat::heifers_first_calving, o + m);
    }
    // Runs once, outside the group loop, so it fills cow states only up to slot CC.
    for (int k = cat::first_cow_state; k <= r.CC; ++k)
        copy_ration(r, cat::cow_template, k);
}

// Dry matter, fresh feed and feed cost of every category over its days; for
// the calves 8, 9, 10 over the first calf-feeding period.
void categories(Record& r)
{
    for (int k = 1; k < r.i4; ++k) {
        // Slot CC still belongs to group 0 with m = CC; slot CC + 1 is group 1 with m = 1.
        const int g = k > r.CC ? 1 : 0;
        const int m = k - r.CC * g;
        // Skipped categories keep the zeros from clear_results().
        if ((r.pbf[g] == 0 &&
             (m == cat::fattened_bulls_died || m == cat::fattened_bulls_slaughtered ||
              m == cat::fattened_bulls_culled)) ||
            (r.cast[g] == 0 &&
             (m == cat::fattened_castrates_died || m == cat::fattened_castrates_culled ||
              m == cat::fattened_castrates_slaughtered)) ||
            (r.pff[g] == 0 &&
             (m == cat::fattened_heifers_died || m == cat::fattened_heifers_slaughtered ||
              m == cat::fattened_heifers_culled)))
            continue;
        // Testing k rather than m limits the split to group 0. With d = 100 and agew = 60, 40 days
        // are charged at wat10 and 60 at the calves' own wat.
        if (k == cat::male_calves_breeding && r.d[cat::male_calves_breeding] > r.agew[0])
            r.costwt[k] = (r.d[cat::male_calves_breeding] - r.agew[0]) * r.wat10 * r.prwt +
                r.wat[cat::male_calves_breeding] * r.prwt * r.agew[0];
        else
            r.costwt[k] = r.d[k] * r.wat[k] * r.prwt;
        // fe and fpdi are the fresh feed that would cover each need alone; the cost below is built
        // from tdry instead. With ne = 1000, edf = 5 and dryf = 0.5, fe is 400 and tdrye is 200.
        r.fe[k] = ratio(r.ne[k], r.dryf[k] * r.edf[k]);
        r.fpdi[k] = ratio(r.pdi[k], r.dryf[k] * r.pdid[k]);
        r.tdrye[k] = ratio(r.ne[k], r.edf[k]);
        r.tdrypdi[k] = ratio(r.pdi[k], r.pdid[k]);
        r.tdry[k] = dry_matter(r, r.tdrye[k], r.tdrypdi[k]);
        // Category 10 of group 1 is left out, so it is fed over all its days d here and
        // second_period() passes over it.
        const bool first_period =
            m == cat::female_calves_sold || m == cat::male_calves_sold || (m == cat::male_calves_breeding && g == 0);
        const float D = first_period ? r.dc1[k] : r.d[k];
        // A period without days eats its residual intake per day only, in every pass alike.
        r.ddry[k] = ratio(r.tdry[k], D) + r.rfi[k];
        // Going back from daily to total brings in the residual intake: tdry 200 over 100 days
        // with rfi 0.5 gives ddry 2.5, and at dryf 0.5 f is 500. With D = 0 the result is 0.
        r.f[k] = ratio(r.ddry[k] * D, r.dryf[k]);
        // The loss raises only the cost; f remains the amount eaten.
        const float loss = fattened(m) ? r.kff : r.kfw;
        r.costf[k] = r.costwt[k] + r.f[k] * r.prf[k] * loss;
    }
}

// Second calf-feeding period of 8 and 9 (each group) and 10 (group 0).
void second_period(Record& r)
{
    // Must follow categories(), which sets the costf added to here. That cost already covers wat
    // for the whole stay, so only feed is added.
    for (int g = 0; g <= r.cb; ++g) {
        for (int m : {cat::female_calves_sold, cat::male_calves_sold, cat::male_calves_breeding}) {
            if (m == cat::male_calves_breeding && g == 1)
                continue;
            const int k = r.CC * g + m;
            r.fe2[k] = ratio(r.ne2[k], r.dryf2[k] * r.edf2[k]);
            r.fpdi2[k] = ratio(r.pdi2[k], r.dryf2[k] * r.pdid2[k]);
            r.tdrye2[k] = ratio(r.ne2[k], r.edf2[k]);
            r.tdrypdi2[k] = ratio(r.pdi2[k], r.pdid2[k]);
            r.tdry2[k] = dry_matter(r, r.tdrye2[k], r.tdrypdi2[k]);
            // Category 10's feeding days end at weaning.
            r.dc2[k] =
                m == cat::male_calves_breeding ? r.agew[0] - r.dc1[cat::male_calves_breeding] : r.d[k] - r.dc1[k];
            r.ddry2[k] = ratio(r.tdry2[k], r.dc2[k]) + r.rfi2[k];
            r.f2[k] = ratio(r.ddry2[k] * r.dc2[k], r.dryf2[k]);
            r.costf[k] = r.costf[k] + r.f2[k] * r.prf2[k] * r.kfw;
        }
    }
}

// Breeding male calves that stay past weaning, on the ration of INPUT12.TXT.
void after_weaning(Record& r)
{
    // Past this test a is above 0, which is why ddry10 can divide by it without ratio().
    if (!(r.d[cat::male_calves_breeding] > r.agew[0]))
        return;
    const float a = r.d[cat::male_calves_breeding] - r.agew[0];
    r.fe10 = ratio(r.ne10, r.edf10 * r.dryf10);
    r.fpdi10 = ratio(r.pdi10, r.pdid10 * r.dryf10);
    r.tdrye10 = ratio(r.ne10, r.edf10);
    r.tdrypdi10 = ratio(r.pdi10, r.pdid10);
    r.tdry10 = dry_matter(r, r.tdrye10, r.tdrypdi10);
    r.ddry10 = r.tdry10 / a + r.rfi10;
    // With a dryf10 this close to zero, f10 keeps its 0 from clear_results() and adds no cost.
    if (static_cast<double>(r.dryf10) > 1e-6)
        r.f10 = a * r.ddry10 / r.dryf10;
    r.costf[cat::male_calves_breeding] = r.costf[cat::male_calves_breeding] + r.prf10 * r.f10 * r.kfw;
}

} // namespace

// Converts a percentage lost into a multiplier on feed eaten: a loss of 20 gives 100 / 80 = 1.25.
// When paf sums to 0 or less, kff stays 0 and losff is not checked at all; loswf is checked every
// time.
void feed_loss_factors(Record& r)
{
    r.kff = 0.0f;
    if (r.paf[0] + r.paf[1] > 0) {
        check_loss(r.losff, "losff");
        r.kff = 100.0f / (100.0f - r.losff);
    }
    check_loss(r.loswf, "loswf");
    r.kfw = 100.0f / (100.0f - r.loswf);
}

// The order matters: rations() must fill the slots before categories() reads them, and the last
// two steps add to the costf that categories() assigns.
void feed(Record& r)
{
    clear_results(r);
    rations(r);
    categories(r);
    second_period(r);
    after_weaning(r);
}

// Needs no clearing step, since each pass assigns every result anew for each group. Male and
// female calves share the same ration values, so their results differ only through their needs and
// residual intake.
void weaning_feed(Record& r)
{
    for (int g = 0; g <= r.cb; ++g) {
        const float agew = r.agew[g], d1w = r.d1w[g];
        // Weaning age splits into two feeding periods: agew 60 with d1w 20 leaves 40 days. If
        // nothing is left, ratio() makes the second period's fresh feed 0.
        const float d2w = agew - d1w;
        // Charged over all days to weaning at one daily rate, regardless of the feeding period.
        r.costwwm[g] = agew * r.watwm[g] * r.prwt;
        r.costwwf[g] = agew * r.watwf[g] * r.prwt;

        r.fewm[g] = ratio(r.newm[g], r.dryfwm[g] * r.edfwm[g]);
        r.fpdiwm[g] = ratio(r.pdiwm[g], r.dryfwm[g] * r.pdidwm[g]);
        r.fewf[g] = ratio(r.newf[g], r.dryfwf[g] * r.edfwf[g]);
        r.fpdiwf[g] = ratio(r.pdiwf[g], r.dryfwf[g] * r.pdidwf[g]);
        r.fewm2[g] = ratio(r.newm2[g], r.dryfwm2[g] * r.edfwm2[g]);
        r.fpdiwm2[g] = ratio(r.pdiwm2[g], r.dryfwm2[g] * r.pdidwm2[g]);
        r.fewf2[g] = ratio(r.newf2[g], r.dryfwf2[g] * r.edfwf2[g]);
        r.fpdiwf2[g] = ratio(r.pdiwf2[g], r.dryfwf2[g] * r.pdidwf2[g]);

        r.tdryewm[g] = ratio(r.newm[g], r.edfwm[g]);
        r.tdrypdiwm[g] = ratio(r.pdiwm[g], r.pdidwm[g]);
        r.tdryewf[g] = ratio(r.newf[g], r.edfwf[g]);
        r.tdrypdiwf[g] = ratio(r.pdiwf[g], r.pdidwf[g]);
        r.tdryewm2[g] = ratio(r.newm2[g], r.edfwm2[g]);
        r.tdrypdiwm2[g] = ratio(r.pdiwm2[g], r.pdidwm2[g]);
        r.tdryewf2[g] = ratio(r.newf2[g], r.edfwf2[g]);
        r.tdrypdiwf2[g] = ratio(r.pdiwf2[g], r.pdidwf2[g]);

        r.tdrywm[g] = dry_matter(r, r.tdryewm[g], r.tdrypdiwm[g]);
        r.tdrywf[g] = dry_matter(r, r.tdryewf[g], r.tdrypdiwf[g]);
        r.tdrywm2[g] = dry_matter(r, r.tdryewm2[g], r.tdrypdiwm2[g]);
        r.tdrywf2[g] = dry_matter(r, r.tdryewf2[g], r.tdrypdiwf2[g]);

        // Each period spreads its dry matter over its own days before adding its own residual
        // intake.
        r.ddrywm[g] = ratio(r.tdrywm[g], d1w) + r.rfimc1[g];
        r.ddrywf[g] = ratio(r.tdrywf[g], d1w) + r.rfifc1[g];
        r.ddrywm2[g] = ratio(r.tdrywm2[g], d2w) + r.rfimc2[g];
        r.ddrywf2[g] = ratio(r.tdrywf2[g], d2w) + r.rfifc2[g];

        r.fwm[g] = ratio(r.ddrywm[g] * d1w, r.dryfwm[g]);
        r.fwf[g] = ratio(r.ddrywf[g] * d1w, r.dryfwf[g]);
        r.fwm2[g] = ratio(r.ddrywm2[g] * d2w, r.dryfwm2[g]);
        r.fwf2[g] = ratio(r.ddrywf2[g] * d2w, r.dryfwf2[g]);

        // Both periods take kfw, as the calf categories do in categories(); kff plays no part
        // before weaning.
        r.costfwm[g] = r.costwwm[g] + r.fwm[g] * r.prfwm[g] * r.kfw + r.fwm2[g] * r.prfwm2[g] * r.kfw;
        r.costfwf[g] = r.costwwf[g] + r.fwf[g] * r.prfwf[g] * r.kfw + r.fwf2[g] * r.prfwf2[g] * r.kfw;
    }
}

} // namespace kalmi
