// Program frame: start-up, the system-variable stage, the order of the
// stages and the closing lines.
#include <cstring>
#include <string>
#include <vector>

#include "../common/frame.h"
#include "../common/reuse.h"
#include "../common/stop.h"
#include "../common/transfer.h"
#include "messages.h"
#include "run.h"
#include "stages.h"

namespace kaldu {

const char* const own_files[] = {
    "PARA.TXT",    "TEXT_OUT.TXT", "INPUT01.TXT", "INPUT02.TXT", "INPUT03.TXT", "INPUT04.TXT", "INPUT05.TXT",
    "INPUT06.TXT", "INPUT08.TXT",  "INPUT09.TXT", "INPUT10.TXT", "INPUT13.TXT", "INPUT14.TXT", "INPUT16.TXT",
    "INPUT17.TXT", "INPUT18.TXT",  "INPUT19.TXT", "INPUT20.TXT", "INPUT26.TXT", "INPUT34.TXT", "INPUT35.TXT",
    "INPUT36.TXT", "T.TXT",        "FROM1_3.TXT", "CHECK"};
const int n_own_files = sizeof own_files / sizeof own_files[0];

namespace {

const char* const version = " 1.0 (2026)";

// An option outside the values the model distinguishes.
struct OptionRange {
    const char* name;
    int Record::*field;
    int lo, hi;
};

const OptionRange option_ranges[] = {
    {"prodsys", &Record::prodsys, 1, 3}, {"feedlot", &Record::feedlot, 0, 2},
    {"tech1", &Record::tech1, 1, 2},     {"maturity", &Record::maturity, 1, 3},
    {"lactcur", &Record::lactcur, 1, 2}, {"feedcost", &Record::feedcost, 1, 2},
    {"insh", &Record::insh, 1, 2},       {"insc", &Record::insc, 1, 2},
    {"gene_flow", &Record::gene_flow, 1, 2}, {"LL", &Record::LL, LLMIN, LLMAX},
    {"gstd", &Record::gstd, 1, 3},       {"rfi_h", &Record::rfi_h, 0, 1},
    {"rfi_f", &Record::rfi_f, 0, 1},     {"rfi_cow", &Record::rfi_cow, 0, 1},
};

} // namespace

void startup(Run& run, FILE* in)
{
    Record& r = run.r;
    run.zac = std::clock();
    init_record(r);
    common::clear_reused(); // nothing kept from an earlier run in the same process
    common::forget_descriptions();
    run.results_created = false;
    run.wrote_check = false;
    // The dump every run writes anew: no copy of an earlier run may survive a stop,
    // the first (a missing label file, a refused results name) included.
    common::remove_stale({"CHECK"});
    std::printf("\n\n\nRunning KALDU%s\n", version);
    run.lab = common::open_input("TEXT_OUT.TXT", "label text");
    std::printf("Please enter the name of the file for writing results\n");
    std::fflush(stdout);
    run.out = common::open_results(in, r.outname, std::vector<std::string>(own_files, own_files + n_own_files));
    run.results_created = true;
    common::outputrw(run.lab, run.out);
    // A results file that takes nothing (a full disk, a device) is known at once.
    common::check_written(run.out, r.outname);
}

void system_variables(Run& run)
{
    Record& r = run.r;
    common::InFile f = common::open_input("PARA.TXT", "option");
    common::outputrw(f, run.out);
    f.done = 0;
    common::sysvar(f, run.out, 14, "\n\n");
    common::close_input(f);

    f = common::open_input("PARA.TXT", "option");
    common::outputr(f);
    f.done = 0;
    for (const OptionRange& o : option_ranges)
        r.*o.field = common::readsyva(f);
    common::close_input(f);
    // Production system 3 writes the transfer files anew: an earlier run's copies go
    // before any option check can stop the run.
    if (r.prodsys == 3)
        common::remove_stale({common::t_txt, common::from1_3_txt});

    if (r.feedlot == 1 && r.rfi_f == 1)
        r.rfi_fa = 1;
    if (r.feedlot == 2 && r.rfi_f == 1)
        r.rfi_fx = 1;
    if (r.LL > LLMAX || r.LL < LLMIN)
        nonsense8();
    for (int i = 0; i < 14; ++i) {
        const OptionRange& o = option_ranges[i];
        int v = r.*o.field;
        if (v < o.lo || v > o.hi)
            common::stop_printf("\nError: in the file PARA.TXT, %s is %d; allowed are %d to %d.\n",
                                common::item_ref("PARA.TXT", i + 1, o.name, "option").c_str(), v,
                                o.lo, o.hi);
    }
    if (r.feedlot == 0 && r.rfi_f == 1) {
        std::fprintf(run.out, "The economic weight for daily dry matter intake in intensive or extensive\n");
        std::fprintf(run.out, "  fattening cannot be calculated because there is no fattening in the system.\n");
        std::fprintf(run.out, "  The parameter 'Calculation of economic value for residual dry matter\n");
        std::fprintf(run.out, "  intake of animals in fattening' was changed to zero.\n\n");
    }
    if (r.feedlot == 0)
        r.rfi_f = 0;
    r.TT = 6 * r.LL - 2;
    r.CC = r.TT + 24;
    r.GG = r.CC + 10;
    common::outputrw(run.lab, run.out);
    r.nsect = 1;
    r.nfile = 1;
}

void closing(Run& run)
{
    std::printf("\nThank you for using the program KALDU.\n");
    if (run.results_created)
        std::printf("The results are in the file %s.\n", run.r.outname);
    if (run.wrote_check)
        std::printf("Some preliminary results are in the file CHECK.\n");
    std::clock_t kon = std::clock();
    std::printf("The program needed %6.2f seconds.\n\n\n", static_cast<double>(kon - run.zac) / 1000000.0);
}

int run_kaldu(Run& run, FILE* in)
{
    int status = 0;
    try {
        startup(run, in);
        system_variables(run);
        run_stages(run);
        // A run that left the model loop through a check has written no report.
        if (run.out)
            common::finish_output(run.out, run.r.outname);
    } catch (const common::Stop& s) {
        status = 1;
        // The results file ends saying why; one that cannot be written is not named.
        if (run.results_created &&
            (s.unwritten == run.r.outname || !common::end_results_after_stop(run.out, run.r.outname, s.why)))
            run.results_created = false;
    }
    closing(run);
    if (run.out)
        std::fclose(run.out);
    run.out = nullptr;
    common::close_input(run.lab);
    std::fflush(stdout);
    return status;
}

} // namespace kaldu
