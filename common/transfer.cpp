#include "transfer.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "output_file.h"
#include "stop.h"
#include "textio.h"

namespace common {

const char* const t_txt = "T.TXT";
const char* const from1_3_txt = "FROM1_3.TXT";

namespace {

// The comments hold exactly two '/': the first byte and the last character
// before the line break in front of the first value.
const char* const first_piece = "/* Data from Production System 3\n";

// Reads the values of a transfer file one by one, each a single value that
// ends at white space or at the end of the file, and checks each against what
// the reading program can take.
struct Reader {
    InFile f;
    int n = 0;        // values read
    std::string text; // the last value as written, cut short for a message
    bool too_long = false;
    const char* what = "";

    // The file is open from here on, so the comment is skipped after construction;
    // the reader closes it.
    explicit Reader(InFile& open) : f(open) { open.fp = nullptr; }
    ~Reader() { close_input(f); }

    // The next text up to white space or the end of the file; false at the end of
    // the file. A text longer than a value may be is kept only in part, too_long set.
    bool word()
    {
        too_long = false;
        int c;
        while ((c = std::getc(f.fp)) != EOF && std::isspace(c))
            ;
        if (c == EOF)
            return false;
        text.clear();
        while (c != EOF && !std::isspace(c)) {
            if (text.size() == value_most) {
                too_long = true;
                break;
            }
            text += static_cast<char>(c);
            c = std::getc(f.fp);
        }
        return true;
    }

    template <class T> T next(const char* about)
    {
        ++n;
        what = about;
        if (!word())
            stop_printf("\nError: the file %s ends before value %d (%s).\n", f.name.c_str(), n, what);
        // What a text that is no number may stem from (a comma, a no-break space), as
        // for a parameter file.
        if (too_long) {
            const std::string notes = reading_notes(f, text);
            cut_text();
            refuse(too_long_text() + ".", notes);
        }
        T v{};
        int r = convert_value(text, v);
        const std::string notes = r == 1 ? reading_notes(f, text) : std::string();
        cut_text();
        if (r == 1)
            refuse("is not a valid number.", notes);
        if (r == 2)
            refuse("is beyond the range of its type.");
        return v;
    }
    int next_int(const char* about) { return next<int>(about); }
    float next_float(const char* about) { return next<float>(about); }
    double next_double(const char* about) { return next<double>(about); }

    // The text for a message: control characters (a DOS end mark) as "?", cut short,
    // a no-break space written out.
    void cut_text() { text = nbsp_shown(shown(text, 24)); }

    // After the last value the writer puts only line breaks: anything else
    // means the file is not as its counts say (a count changed by hand would
    // shift every value after it), so it is refused. needs_for says what sets
    // the number of values, or is empty.
    void end(const std::string& needs_for = "")
    {
        if (!word())
            return;
        cut_text();
        stop_printf("\nError: the file %s holds more than the %d values %s: after value %d (%s) stands \"%s\".\n",
                    f.name.c_str(), n, needs_for.empty() ? "it needs" : needs_for.c_str(), n, what, text.c_str());
    }

    // The value just read cannot be taken: the file, its place, the text as written and
    // why, then the lines on what it may stem from.
    [[noreturn]] void refuse(const std::string& why, const std::string& notes = "")
    {
        stop_printf("\nError: in the file %s, value %d (%s): the value \"%s\" %s\n%s", f.name.c_str(), n, what,
                    text.c_str(), why.c_str(), notes.c_str());
    }

    // A choice of a pair of traits: the first trait's number or the second's.
    int next_choice(const char* about, int first, int second)
    {
        int v = next_int(about);
        if (v != first && v != second)
            refuse("is neither " + std::to_string(first) + " nor " + std::to_string(second) + ".");
        return v;
    }

    // The status of a trait in the breeding goal: 1 left out, 2 in it.
    int next_status(const char* about)
    {
        int v = next_int(about);
        if (v != 1 && v != 2)
            refuse("is outside the allowed range 1 to 2.");
        return v;
    }

    // A share or rate, 0 to 1 with the rounding slack of the parameter files'
    // shares (a millionth).
    float next_share(const char* about)
    {
        float v = next_float(about);
        if (!(v >= -1e-6 && v <= 1.0 + 1e-6))
            refuse("is outside the allowed range 0 to 1.");
        return v;
    }
};

} // namespace

void write_trait_choice(const TraitChoiceTransfer& t, const std::string& name)
{
    write_output_file(name, [&](FILE* fp) {
        std::fputs(first_piece, fp);
        std::fputs("   Structure of the file:\n   - flag[1] to flag[4] to be read as flag[4], flag[5], flag[6] and "
                   "flag[3]\n",
                   fp);
        std::fputs("   - to[30] to to[33] to be read as to3[43], to3[44], to3[47] and to3[45] */\n", fp);
        const int values[] = {t.gain1, t.gain2, t.gain3, t.losses, t.rfi_heifers, t.rfi_fattening, t.rfi_pasture,
                              t.rfi_cows};
        for (int v : values)
            std::fprintf(fp, "%d\n", v);
    });
}

void write_beef_values(const BeefValuesTransfer& v, const std::string& name)
{
    write_output_file(name, [&](FILE* fp) {
        std::fputs(first_piece, fp);
        std::fputs("   Structure of the file:\n   - production system (1st value)\n   - number of reproductive cycles "
                   "(2nd value)\n",
                   fp);
        std::fputs("   - crh1mp (3rd value)\n   - vector l3 (LL values),\n", fp);
        std::fputs("   - vector of economic values (NT-1 values)*/\n", fp);
        std::fprintf(fp, "%d\n", v.prodsys2);
        std::fprintf(fp, "%d\n", v.L3);
        std::fprintf(fp, "%12.8f\n", v.tconh3);
        for (int c = 0; c < v.L3 && c < max_beef_cycles; ++c)
            std::fprintf(fp, "%16.8f\n", v.calvings[c]);
        for (int k = 1; k <= beef_traits; ++k)
            std::fprintf(fp, "%18.4f\n", v.ew[k]);
    });
}

void remove_earlier_transfer_files()
{
    std::string failures;
    for (const char* name : {t_txt, from1_3_txt}) {
        struct stat st;
        int err = 0;
        if (::lstat(name, &st) != 0)
            err = errno;
        else if ((S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) && ::unlink(name) != 0)
            err = errno;
        if (err != 0 && err != ENOENT)
            failures += std::string("Error: the file ") + name + " is left from an earlier run; it cannot be removed (" +
                        std::strerror(err) + ").\n";
    }
    if (!failures.empty())
        stop_printf("\n%s", failures.c_str());
}

namespace {

TraitChoiceTransfer trait_choice(InFile& f)
{
    Reader in(f);
    readcom(in.f);
    TraitChoiceTransfer t;
    t.gain1 = in.next_choice("choice of calf daily gain or calf weight 1", 6, 26);
    t.gain2 = in.next_choice("choice of calf daily gain or calf weight 2", 7, 27);
    t.gain3 = in.next_choice("choice of calf daily gain or calf weight 3", 8, 28);
    t.losses = in.next_choice("choice of cow losses and culling or productive life", 11, 29);
    t.rfi_heifers = in.next_status("status of residual feed intake of heifers");
    t.rfi_fattening = in.next_status("status of residual feed intake in intensive fattening");
    t.rfi_pasture = in.next_status("status of residual feed intake in fattening with pasture");
    t.rfi_cows = in.next_status("status of residual feed intake of cows");
    in.end();
    return t;
}

BeefValuesTransfer beef_values(InFile& f, int room, const char* room_what)
{
    Reader in(f);
    readcom(in.f);
    BeefValuesTransfer v{};
    v.prodsys2 = in.next_int("production system");
    if (v.prodsys2 != 3)
        in.refuse("is not 3; the file must come from a run of KALDU for production system 3.");
    v.L3 = in.next_int("number of reproductive cycles");
    if (v.L3 < min_beef_cycles || v.L3 > max_beef_cycles)
        in.refuse("is outside the allowed range " + std::to_string(min_beef_cycles) + " to " +
                  std::to_string(max_beef_cycles) + ".");
    if (v.L3 > room)
        in.refuse("is more than the " + std::to_string(room) + " " + room_what + ".");
    v.tconh3 = in.next_share("conception rate of heifers");
    char what[64];
    // Summed as the dairy gene flow sums them before it rescales them to 0.5.
    float sum = 0.0f;
    for (int c = 0; c < v.L3; ++c) {
        std::snprintf(what, sizeof what, "calvings per cow in cycle %d", c + 1);
        v.calvings[c] = in.next_double(what);
        if (!(v.calvings[c] >= 0.0))
            in.refuse("is below 0.");
        sum = static_cast<float>(static_cast<double>(sum) + v.calvings[c]);
    }
    if (!(sum > 0.0f && std::isfinite(sum)))
        stop_printf("\nError: in the file %s, values 4 to %d (calvings per cow in cycles 1 to %d): their sum %g "
                    "must be above 0 and finite.\n",
                    in.f.name.c_str(), v.L3 + 3, v.L3, static_cast<double>(sum));
    // The conversion takes only finite numbers within single precision.
    for (int k = 1; k <= beef_traits; ++k) {
        std::snprintf(what, sizeof what, "marginal economic value of trait %d", k);
        v.ew[k] = in.next_float(what);
    }
    in.end("that its " + std::to_string(v.L3) + " reproductive cycles call for");
    return v;
}

// The name leads to the file that is open under it.
bool still_named(const InFile& f)
{
    struct stat opened, now;
    return ::fstat(::fileno(f.fp), &opened) == 0 && ::stat(f.name.c_str(), &now) == 0 &&
           opened.st_dev == now.st_dev && opened.st_ino == now.st_ino;
}

} // namespace

TraitChoiceTransfer read_trait_choice(const std::string& name)
{
    InFile f = open_input(name, "value");
    return trait_choice(f);
}

BeefValuesTransfer read_beef_values(const std::string& name, int room, const char* room_what)
{
    InFile f = open_input(name, "value");
    return beef_values(f, room, room_what);
}

void TransferPair::close()
{
    close_input(trait_choice);
    close_input(beef_values);
    beef_values_failure.clear();
}

void open_transfer_pair(TransferPair& pair, const std::string& t_name, const std::string& from_name)
{
    pair.close();
    pair.trait_choice = open_input(t_name, "value");
    pair.beef_values = try_open_input(from_name, "value", pair.beef_values_failure);
    if (!still_named(pair.trait_choice) || (pair.beef_values.fp && !still_named(pair.beef_values))) {
        pair.close();
        stop_printf("\nError: the files %s and %s were replaced while being read, so they may come from two "
                    "different runs of KALDU; start the program again once KALDU has ended.\n",
                    t_name.c_str(), from_name.c_str());
    }
}

TraitChoiceTransfer read_trait_choice(TransferPair& pair)
{
    return trait_choice(pair.trait_choice);
}

BeefValuesTransfer read_beef_values(TransferPair& pair, int room, const char* room_what)
{
    // Not opened with T.TXT (a reader that needs it alone): opened now.
    if (!pair.beef_values.fp && pair.beef_values_failure.empty())
        pair.beef_values = open_input(from1_3_txt, "value");
    if (!pair.beef_values.fp) {
        const std::string failure = pair.beef_values_failure;
        pair.close();
        stop_printf("%s", failure.c_str());
    }
    return beef_values(pair.beef_values, room, room_what);
}

} // namespace common
