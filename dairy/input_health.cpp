// The health files: costs per case and cases per cycle of clinical mastitis
// (INPUT29.TXT) and of claw disorders (INPUT37.TXT), each with its daily table
// of the milk lost by day of lactation (INPUT30.TXT, INPUT38.TXT).
#include <cctype>
#include <cstdio>

#include "input.h"
#include "input_engine.h"
#include "messages.h"

namespace kalmi {

namespace {

int cycles(const Record& r) { return r.LL; }

// A vector item of one value per reproductive cycle.
Item per_cycle(const char* name, float (Record::*v)[L])
{
    return vec(name, cycles, [v](Record& r, int c) -> float& { return (r.*v)[c]; }, "%7.2f");
}

} // namespace

const Items input29 = {
    money(real(V(costdrug))),
    real(V(labvet)),
    money(real(V(pricevet))),
    real(V(labherd)),
    money(real(V(priceherd))),
    money(real(V(costmach))),
    money(real(V(pricedry))),
    share(real(V(pdry))),
    per_cycle("ircmy", &Record::ircmy),
};

const Items input37 = {
    money(real(V(costacd))),
    real(V(labvetcd)),
    money(real(V(prvetcd))),
    money(real(V(costnacd))),
    real(V(labherdcd)),
    money(real(V(prherdcd))),
    per_cycle("ircdy", &Record::ircdy),
    share(per_cycle("pacd", &Record::pacd)),
};

namespace {

// One whole value of a table row: it must end at white space or at the end of the file.
template <class T> T table_value(common::InFile& f)
{
    T v{};
    if (std::fscanf(f.fp, " ") == EOF)
        common::fail_ended(f);
    long pos = std::ftell(f.fp);
    bool ok = common::scan_value(f, v);
    int c = std::getc(f.fp);
    if (c != EOF)
        std::ungetc(c, f.fp);
    if (!ok || (c != EOF && !std::isspace(c))) {
        std::fseek(f.fp, pos, SEEK_SET);
        common::fail_value(f);
    }
    return v;
}

// The daily table of 400 rows: day number, then the values of the first, the
// second and every later lactation. The rows must number the days 1 to 400 in order.
void read_daily_table(Run& run, int nn, float (&table)[L][DL])
{
    common::InFile f = open_section(run, nn);
    f.unit = "row";
    for (int t = 0; t < DL; ++t) {
        f.done = t;
        int day = table_value<int>(f);
        if (day != t + 1) {
            // The line of the file the row stands on, for the message.
            stop_daily_table_days(nn, t + 1, day, common::line_of(f, std::ftell(f.fp)));
        }
        std::fprintf(run.out, "%5d", day);
        for (int k = 0; k < 3; ++k)
            table[k][t] = table_value<float>(f);
        for (int k = 0; k < 3; ++k)
            std::fprintf(run.out, "%10.4f", static_cast<double>(table[k][t]));
        std::fputc('\n', run.out);
    }
    // Lines after the 400th row are not read, and need no warning: the day
    // numbers already hold every value read to its own day.
    common::close_input(f);
    close_section(run, f);
}

} // namespace

void read_input29(Run& run)
{
    common::InFile f = open_section(run, 29);
    read_items(run, f, input29);
    close_section(run, f);
}

void read_input30(Run& run)
{
    read_daily_table(run, 30, run.r.dmi);
}

void read_input37(Run& run)
{
    common::InFile f = open_section(run, 37);
    read_items(run, f, input37);
    close_section(run, f);
}

void read_input38(Run& run)
{
    read_daily_table(run, 38, run.r.dcdi);
}

} // namespace kalmi
