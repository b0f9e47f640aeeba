// Program frame: start-up, the system-variable stage, the order of the
// stages and the closing lines.
#include <cstdio>
#include <iterator>

#include "../common/chain_files.h"
#include "../common/frame.h"
#include "../common/maturity.h"
#include "categories.h"
#include "messages.h"
#include "options.h"
#include "run.h"
#include "stages.h"

namespace kalmi {

namespace {

// EXAMPLE_SETS names the program's example sets, "a, b and c", as examples/ holds
// them at the build (CMakeLists.txt).
const common::Program program = {"Running KALMI 1.0 (2026)", "TEXTD_OUT.TXT",
                                 common::kalmi_files, std::size(common::kalmi_files),
                                 common::kaldu_files, std::size(common::kaldu_files),
                                 {"CHECKDhelp", "CHECKD"},
                                 "This folder holds no input set of KALMI (PARAD.TXT, TEXTD_OUT.TXT and the INPUT "
                                 "files). Start KALMI in a folder that holds one: the example sets " EXAMPLE_SETS
                                 " are in the folder examples of the program's sources; copy "
                                 "one into a folder of your own and start KALMI there."};

common::RunFrame frame(Run& run) { return {run.zac, run.lab, run.out, run.outname, run.results_created}; }

} // namespace

// The 24 options of PARAD.TXT in file order, with the values the model distinguishes. The
// herd needs three cycles (the growth of the cows reads the second cycle's interval and the
// third cycle's weight); more than L do not fit the record.
const common::Option<Record> options[] = {
    COMMON_OPTION(cb, 0, 1),        COMMON_OPTION(tech1, 1, 2),     COMMON_OPTION(tech2, 1, 3),
    COMMON_OPTION(matpur, common::first_maturity, common::last_maturity),
    COMMON_OPTION(matcross, common::first_maturity, common::last_maturity),
    COMMON_OPTION(utifemp, 1, 4),   COMMON_OPTION(utifemcr, 1, 4),  COMMON_OPTION(cast[0], 0, 1),
    COMMON_OPTION(cast[1], 0, 1),   COMMON_OPTION(feedcost, 1, 2),  COMMON_OPTION(ewopt, 0, 2),
    COMMON_OPTION(gene_flow, 1, 3), COMMON_OPTION(mast_inc, 0, 1),  COMMON_OPTION(milkquota, 0, 3),
    COMMON_OPTION(milkprice, 1, 5), COMMON_OPTION(ind_a30, 0, 1),   COMMON_OPTION(ind_RCT, 0, 1),
    COMMON_OPTION(LL, 3, L),        COMMON_OPTION(gstd, 1, 3),      COMMON_OPTION(claw_inc, 0, 1),
    COMMON_OPTION(rfi_calf, 0, 1),  COMMON_OPTION(rfi_h, 0, 1),     COMMON_OPTION(rfi_fa, 0, 1),
    COMMON_OPTION(rfi_cow, 0, 1),
};

std::span<const common::Option<Record>> option_table() { return options; }

void startup(Run& run, FILE* in)
{
    common::start_up(program, frame(run), in, [&run] {
        init_record(run.r);
        run.transfer.close();
    });
}

void system_variables(Run& run)
{
    Record& r = run.r;
    common::read_options("PARAD.TXT", run.out, r, options, "\n", "Reading data from PARAD.TXT");
    // Not an option of the file: the production system of a dairy herd.
    r.prodsys = 4;

    if (r.cb == 0 && r.gene_flow == 3)
        stop_pure_bred_with_beef_sires();
    if (r.cb == 1 && r.ewopt == 0)
        stop_cross_breeding_without_cross_values();
    if (r.cb == 1 && r.ewopt == 1 && r.gene_flow != 3)
        stop_cross_values_without_beef_sires();
    if (r.cb == 1 && r.ewopt == 2 && r.gene_flow == 3)
        stop_both_values_with_beef_sires();
    if (r.ewopt > 0 && r.cb == 0)
        stop_pure_bred_with_cross_values();
    if (r.gstd == 3 && r.cb == 1 && r.utifemcr == 3)
        stop_gstd_per_trait_with_beef_heifers();
    // Values the model does not distinguish, and cycle counts the record cannot hold or
    // the herd has no states for.
    common::check_option_ranges("PARAD.TXT", r, options);

    if (r.cb == 0)
        r.cast[1] = 0;
    r.TT = 6 * r.LL - 2;
    r.CC = r.TT + cat::last_young_stock;
    r.CT = r.CC + cat::last_young_stock; // the young stock of group 1 after the cow states
    if (r.ewopt <= 1) {
        r.ja = r.ewopt;
        r.jb = r.ewopt;
    } else if (r.ewopt == 2) {
        r.ja = 0;
        r.jb = 1;
    }
    r.i4 = r.cb == 1 ? r.CT + 1 : r.CC + 1;
    common::outputrw(run.lab, run.out);
}

// The closing lines of a complete run.
void closing(Run& run)
{
    std::printf("\nThank you for using program KALMI.\n");
    std::printf("The results are in the file %s.\n", run.outname);
    std::printf("The values of all variables are in the file CHECKD.\n");
    std::printf("The program needed %f seconds.\n", common::seconds_since(run.zac));
    std::printf("\n");
}

int run_kalmi(Run& run, FILE* in)
{
    return common::run_program(
        frame(run),
        [&] {
            startup(run, in);
            system_variables(run);
            run_stages(run);
        },
        // A stop ends with its message and one newline, without the closing lines.
        [&](int status) {
            run.transfer.close();
            if (status == 0)
                closing(run);
            else
                std::printf("\n");
        });
}

} // namespace kalmi
