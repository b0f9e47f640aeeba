#include "transfer.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "frame.h"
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
// ends at white space or at the end of the file.
struct Reader {
    InFile f;
    int n = 0; // values read

    // The file is open from here on, so the comment is skipped after construction.
    explicit Reader(const std::string& name) : f(open_input(name, "value")) {}
    ~Reader() { close_input(f); }

    template <class T> T next(const char* what)
    {
        ++n;
        int c;
        while ((c = std::getc(f.fp)) != EOF && std::isspace(c))
            ;
        if (c == EOF)
            stop_printf("\nError: the file %s ends before value %d (%s).\n", f.name.c_str(), n, what);
        std::string text;
        while (c != EOF && !std::isspace(c)) {
            if (text.size() < 4096)
                text += static_cast<char>(c);
            c = std::getc(f.fp);
        }
        T v{};
        int r = convert_value(text, v);
        if (text.size() > 24)
            text = text.substr(0, 24) + "...";
        if (r == 1)
            stop_printf("\nError: in the file %s, value %d (%s): the value \"%s\" is not a valid number.\n",
                        f.name.c_str(), n, what, text.c_str());
        if (r == 2)
            stop_printf("\nError: in the file %s, value %d (%s): the value \"%s\" is beyond the range of its type.\n",
                        f.name.c_str(), n, what, text.c_str());
        return v;
    }
    int next_int(const char* what) { return next<int>(what); }
    float next_float(const char* what) { return next<float>(what); }
    double next_double(const char* what) { return next<double>(what); }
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

TraitChoiceTransfer read_trait_choice(const std::string& name)
{
    Reader in(name);
    readcom(in.f);
    TraitChoiceTransfer t;
    t.gain1 = in.next_int("choice of calf daily gain or calf weight 1");
    t.gain2 = in.next_int("choice of calf daily gain or calf weight 2");
    t.gain3 = in.next_int("choice of calf daily gain or calf weight 3");
    t.losses = in.next_int("choice of cow losses and culling or productive life");
    t.rfi_heifers = in.next_int("status of residual feed intake of heifers");
    t.rfi_fattening = in.next_int("status of residual feed intake in intensive fattening");
    t.rfi_pasture = in.next_int("status of residual feed intake in fattening with pasture");
    t.rfi_cows = in.next_int("status of residual feed intake of cows");
    return t;
}

BeefValuesTransfer read_beef_values(const std::string& name)
{
    Reader in(name);
    readcom(in.f);
    BeefValuesTransfer v{};
    v.prodsys2 = in.next_int("production system");
    v.L3 = in.next_int("number of reproductive cycles");
    if (v.L3 < 1 || v.L3 > max_beef_cycles)
        stop_printf("\nError: in the file %s, value 2 (number of reproductive cycles): the value %d is outside "
                    "the allowed range 1 to %d.\n",
                    in.f.name.c_str(), v.L3, max_beef_cycles);
    v.tconh3 = in.next_float("conception rate of heifers");
    char what[64];
    for (int c = 0; c < v.L3; ++c) {
        std::snprintf(what, sizeof what, "calvings per cow in cycle %d", c + 1);
        v.calvings[c] = in.next_double(what);
    }
    for (int k = 1; k <= beef_traits; ++k) {
        std::snprintf(what, sizeof what, "marginal economic value of trait %d", k);
        v.ew[k] = in.next_float(what);
    }
    return v;
}

} // namespace common
