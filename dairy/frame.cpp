// Program frame: start-up, the system-variable stage, the order of the
// stages and the closing lines.
#include <string>
#include <vector>

#include "../common/frame.h"
#include "../common/reuse.h"
#include "../common/stop.h"
#include "messages.h"
#include "run.h"
#include "stages.h"

namespace kalmi {

const char* const own_files[] = {
    "PARAD.TXT",   "TEXTD_OUT.TXT", "INPUT07.TXT", "INPUT11.TXT", "INPUT12.TXT", "INPUT15.TXT",
    "INPUT21.TXT", "INPUT22.TXT",   "INPUT23.TXT", "INPUT24.TXT", "INPUT25.TXT", "INPUT27.TXT",
    "INPUT28.TXT", "INPUT29.TXT",   "INPUT30.TXT", "INPUT31.TXT", "INPUT32.TXT", "INPUT33.TXT",
    "INPUT37.TXT", "INPUT38.TXT",   "T.TXT",       "FROM1_3.TXT", "CHECKDhelp",  "CHECKD"};
const int n_own_files = sizeof own_files / sizeof own_files[0];

namespace {

const char* const version = " 1.0 (2026)";

// The 24 options in file order, with the values the model distinguishes. The herd needs
// three cycles (the growth of the cows reads the second cycle's interval and the third
// cycle's weight); more than L do not fit the record.
struct Option {
    const char* name;
    int& (*field)(Record&);
    int lo, hi;
};

#define OPT(x) #x, [](Record& r) -> int& { return r.x; }

const Option options[] = {
    {OPT(cb), 0, 1},        {OPT(tech1), 1, 2},     {OPT(tech2), 1, 3},       {OPT(matpur), 1, 3},
    {OPT(matcross), 1, 3},  {OPT(utifemp), 1, 4},   {OPT(utifemcr), 1, 4},    {OPT(cast[0]), 0, 1},
    {OPT(cast[1]), 0, 1},   {OPT(feedcost), 1, 2},  {OPT(ewopt), 0, 2},       {OPT(gene_flow), 1, 3},
    {OPT(mast_inc), 0, 1},  {OPT(milkquota), 0, 3}, {OPT(milkprice), 1, 5},   {OPT(ind_a30), 0, 1},
    {OPT(ind_RCT), 0, 1},   {OPT(LL), 3, L},    {OPT(gstd), 1, 3},        {OPT(claw_inc), 0, 1},
    {OPT(rfi_calf), 0, 1},  {OPT(rfi_h), 0, 1},     {OPT(rfi_fa), 0, 1},      {OPT(rfi_cow), 0, 1},
};
constexpr int n_options = sizeof options / sizeof options[0];

#undef OPT

} // namespace

void startup(Run& run, FILE* in)
{
    run.zac = std::clock();
    init_record(run.r);
    common::clear_reused(); // nothing kept from an earlier run in the same process
    common::forget_descriptions();
    // The dumps every run writes anew: no copy of an earlier run may survive a stop,
    // the first (a missing label file, a refused results name) included. T.TXT and
    // FROM1_3.TXT are the beef program's, read here.
    common::remove_stale({"CHECKDhelp", "CHECKD"});
    std::printf("\n\n\nRunning KALMI%s\n", version);
    run.lab = common::open_input("TEXTD_OUT.TXT", "label text");
    std::printf("Please enter the name of the file for writing results\n");
    std::fflush(stdout);
    run.out = common::open_results(in, run.outname, std::vector<std::string>(own_files, own_files + n_own_files));
    common::outputrw(run.lab, run.out);
    // A results file that takes nothing (a full disk, a device) is known at once.
    common::check_written(run.out, run.outname);
}

void system_variables(Run& run)
{
    Record& r = run.r;
    common::InFile f = common::open_input("PARAD.TXT", "option");
    common::outputrw(f, run.out);
    f.done = 0;
    common::sysvar(f, run.out, n_options, "\n");
    common::close_input(f);

    r.prodsys = 4;

    f = common::open_input("PARAD.TXT", "option");
    std::printf("Reading data from PARAD.TXT\n");
    common::outputr(f);
    f.done = 0;
    for (const Option& o : options)
        o.field(r) = common::readsyva(f);
    common::close_input(f);

    if (r.cb == 0 && r.gene_flow == 3)
        nonsense3();
    if (r.cb == 1 && r.ewopt == 0)
        nonsense7();
    if (r.cb == 1 && r.ewopt == 1 && r.gene_flow != 3)
        nonsense8();
    if (r.cb == 1 && r.ewopt == 2 && r.gene_flow == 3)
        nonsense9();
    if (r.ewopt > 0 && r.cb == 0)
        nonsense10();
    if (r.gstd == 3 && r.cb == 1 && r.utifemcr == 3)
        nonsense14();
    // Values the model does not distinguish, and cycle counts the record cannot hold or the
    // herd and the report do not have states for.
    for (int i = 0; i < n_options; ++i) {
        const Option& o = options[i];
        int v = o.field(r);
        if (v < o.lo || v > o.hi)
            common::stop_printf("\nError: in the file PARAD.TXT, %s is %d; allowed are %d to %d.\n",
                                common::item_ref("PARAD.TXT", i + 1, o.name, "option").c_str(), v, o.lo, o.hi);
    }

    if (r.cb == 0)
        r.cast[1] = 0;
    r.TT = 6 * r.LL - 2;
    r.CC = r.TT + 24;
    r.CT = r.TT + 48;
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

void closing(Run& run)
{
    std::printf("\nThank you for using program KALMI.\n");
    std::printf("The results are in the file %s.\n", run.outname);
    std::printf("The values of all variables are in the file CHECKD.\n");
    std::clock_t kon = std::clock();
    std::printf("The program needed %f seconds.\n", static_cast<double>(kon - run.zac) / 1000000.0);
    std::printf("\n");
}

int run_kalmi(Run& run, FILE* in)
{
    int status = 0;
    bool created = false; // the results file exists, made by this run
    try {
        startup(run, in);
        created = true;
        system_variables(run);
        run_stages(run);
        // The report closes the results file; one still open has not been checked yet.
        if (run.out)
            common::finish_output(run.out, run.outname);
        closing(run);
    } catch (const common::Stop& s) {
        // A stop ends with its message and one newline, without the closing lines;
        // the results file ends saying why.
        if ((created || run.out) && s.unwritten != run.outname)
            common::end_results_after_stop(run.out, run.outname, s.why);
        std::printf("\n");
        status = 1;
    }
    if (run.out)
        std::fclose(run.out);
    run.out = nullptr;
    common::close_input(run.lab);
    std::fflush(stdout);
    return status;
}

} // namespace kalmi
