#include "transfer_files.h"

#include <cstdio>

#include "../common/textio.h"

namespace kaldu {

namespace {

// The comments hold exactly two '/': the first byte and the last character
// before the line break in front of the first value.
const char* const first_piece = "/* Data from Production System 3\n";

FILE* create(const char* name)
{
    FILE* fp = std::fopen(name, "w");
    if (!fp) {
        std::printf("\nError: the file %s cannot be created.\n", name);
        throw common::Stop{};
    }
    return fp;
}

void finish(FILE* fp, const char* name)
{
    bool bad = std::ferror(fp) != 0;
    if (std::fclose(fp) != 0 || bad) {
        std::printf("\nError: the file %s could not be written completely.\n", name);
        throw common::Stop{};
    }
}

} // namespace

void write_t_txt(const Record& r)
{
    FILE* fp = create("T.TXT");
    std::fputs(first_piece, fp);
    std::fputs("   Structure of the file:\n   - flag[1] to flag[4] to be read as flag[4], flag[5], flag[6] and flag[3]\n",
               fp);
    std::fputs("   - to[30] to to[33] to be read as to3[43], to3[44], to3[47] and to3[45] */\n", fp);
    for (int i = 1; i <= 4; ++i)
        std::fprintf(fp, "%d\n", r.flag[i]);
    for (int t = 30; t <= 33; ++t)
        std::fprintf(fp, "%d\n", r.to[t]);
    finish(fp, "T.TXT");
}

void write_from1_3(const Record& r)
{
    FILE* fp = create("FROM1_3.TXT");
    std::fputs(first_piece, fp);
    std::fputs("   Structure of the file:\n   - production system (1st value)\n   - number of reproductive cycles (2nd "
               "value)\n",
               fp);
    std::fputs("   - crh1mp (3rd value)\n   - vector l3 (LL values),\n", fp);
    std::fputs("   - vector of economic values (NT-1 values)*/\n", fp);
    std::fprintf(fp, "%d\n", r.prodsys);
    std::fprintf(fp, "%d\n", r.LL);
    std::fprintf(fp, "%12.8f\n", r.crh1mp);
    for (int c = 0; c < r.LL; ++c)
        std::fprintf(fp, "%16.8f\n", r.l3[c]);
    for (int k = 1; k <= 33; ++k)
        std::fprintf(fp, "%18.4f\n", r.ew[k]);
    finish(fp, "FROM1_3.TXT");
}

} // namespace kaldu
