// Program frame: start-up, the system-variable stage, the order of the
// stages and the closing lines.
#include <cstdio>
#include <iterator>

#include "../common/chain_files.h"
#include "../common/frame.h"
#include "../common/maturity.h"
#include "../common/transfer.h"
#include "categories.h"
#include "messages.h"
#include "options.h"
#include "run.h"
#include "stages.h"

namespace kaldu {

namespace {

// EXAMPLE_SETS names the program's example sets, "a, b and c", as examples/ holds
// them at the build (CMakeLists.txt).
const common::Program program = {"Running KALDU 1.0 (2026)", "TEXT_OUT.TXT",
                                 common::kaldu_files, std::size(common::kaldu_files),
                                 common::kalmi_files, std::size(common::kalmi_files),
                                 {"CHECK"},
                                 "This folder holds no input set of KALDU (PARA.TXT, TEXT_OUT.TXT and the INPUT "
                                 "files). Start KALDU in a folder that holds one: the example sets " EXAMPLE_SETS
                                 " are in the folder examples of the program's sources; copy one into a "
                                 "folder of your own and start KALDU there."};

common::RunFrame frame(Run& run) { return {run.zac, run.lab, run.out, run.r.outname, run.results_created}; }

} // namespace

// The 14 options of PARA.TXT in file order, with the values the model distinguishes;
// the number of cycles LL has its own stop, before the table's ranges are checked.
const common::Option<Record> options[] = {
    COMMON_OPTION(prodsys, 1, 3),
    COMMON_OPTION(feedlot, 0, 2),
    COMMON_OPTION(tech1, 1, 2),
    COMMON_OPTION(maturity, common::first_maturity, common::last_maturity),
    COMMON_OPTION(lactcur, 1, 2),
    COMMON_OPTION(feedcost, 1, 2),
    COMMON_OPTION(insh, 1, 2),
    COMMON_OPTION(insc, 1, 2),
    COMMON_OPTION(gene_flow, 1, 2),
    COMMON_OPTION(LL, LLMIN, LLMAX),
    COMMON_OPTION(gstd, 1, 3),
    COMMON_OPTION(rfi_h, 0, 1),
    COMMON_OPTION(rfi_f, 0, 1),
    COMMON_OPTION(rfi_cow, 0, 1),
};

std::span<const common::Option<Record>> option_table() { return options; }

void startup(Run& run, FILE* in)
{
    common::start_up(program, frame(run), in, [&run] {
        init_record(run.r);
        run.wrote_check = false;
    });
}

void system_variables(Run& run)
{
    Record& r = run.r;
    common::read_options("PARA.TXT", run.out, r, options, "\n\n");
    // Whatever the production system, the transfer files of an earlier run go before
    // any option check can stop the run: the dairy program would take them for this
    // folder's herd. The results file is none of them (the own-file rule).
    common::remove_earlier_transfer_files();

    if (r.feedlot == 1 && r.rfi_f == 1)
        r.rfi_fa = 1;
    if (r.feedlot == 2 && r.rfi_f == 1)
        r.rfi_fx = 1;
    // The number of cycles sizes the cow states: checked before the other options.
    if (r.LL > LLMAX || r.LL < LLMIN)
        stop_cycle_count_out_of_range(r.LL);
    common::check_option_ranges("PARA.TXT", r, options);
    if (r.feedlot == 0 && r.rfi_f == 1) {
        std::fprintf(run.out, "The economic weight for daily dry matter intake in intensive or extensive\n");
        std::fprintf(run.out, "  fattening cannot be calculated because there is no fattening in the system.\n");
        std::fprintf(run.out, "  The parameter 'Calculation of economic value for residual dry matter\n");
        std::fprintf(run.out, "  intake of animals in fattening' was changed to zero.\n\n");
    }
    if (r.feedlot == 0)
        r.rfi_f = 0;
    r.TT = 6 * r.LL - 2;
    r.CC = r.TT + cat::last_young_stock;
    r.GG = r.CC + cat::heifer_subgroups;
    common::outputrw(run.lab, run.out);
    r.nsect = 0;
    r.nfile = 1;
}

// The closing lines, after a complete run and after a stop alike; they name only
// the files this run wrote.
void closing(Run& run)
{
    std::printf("\nThank you for using the program KALDU.\n");
    if (run.results_created)
        std::printf("The results are in the file %s.\n", run.r.outname);
    if (run.wrote_check)
        std::printf("Some preliminary results are in the file CHECK.\n");
    std::printf("The program needed %6.2f seconds.\n\n\n", common::seconds_since(run.zac));
}

int run_kaldu(Run& run, FILE* in)
{
    return common::run_program(
        frame(run),
        [&] {
            startup(run, in);
            system_variables(run);
            run_stages(run);
        },
        [&](int) { closing(run); });
}

} // namespace kaldu
