// The numbers both programs follow have one home in common/: the dumps'
// presence limits (common/dump.h) and the perturbation's steps, factors and
// threshold shifts (common/perturb.h). A scan of the sources fails where one of
// them is written again as a literal in the code that uses it, so that a
// change in its home reaches every use.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/dump.h"
#include "common/perturb.h"
#include "testutil.h"

namespace fs = std::filesystem;

namespace {

// A numeric literal of a source: its line, its text and its value.
struct Literal {
    int line;
    std::string text;
    double value;
};

bool ident(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool digit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Every decimal numeric literal of the code, with its value (suffixes f, l, u taken off).
std::vector<Literal> literals_of(const std::string& src)
{
    const std::string code = testutil::code_only(src);
    std::vector<Literal> found;
    int line = 1;
    for (size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '\n') {
            ++line;
            continue;
        }
        const bool starts = digit(code[i]) || (code[i] == '.' && i + 1 < code.size() && digit(code[i + 1]));
        if (!starts || (i > 0 && (ident(code[i - 1]) || code[i - 1] == '.')))
            continue;
        size_t k = i;
        while (k < code.size() && (ident(code[k]) || code[k] == '.' ||
                                   ((code[k] == '+' || code[k] == '-') && (code[k - 1] == 'e' || code[k - 1] == 'E'))))
            ++k;
        const std::string text = code.substr(i, k - i);
        char* end = nullptr;
        const double v = text.size() > 1 && (text[1] == 'x' || text[1] == 'X') ? 0.0 : std::strtod(text.c_str(), &end);
        found.push_back({line, text, v});
        i = k - 1;
    }
    return found;
}

// A number with one home, and where a copy of it must not stand.
struct Shared {
    const char* what;
    std::vector<double> values;          // the value, and its variants
    std::vector<std::string> scanned;    // file names, a trailing * for any ending
    const char* home;                    // the file that names it
};

// A literal of a scanned file that is genuinely another quantity: the file, a
// piece of its line, and why.
struct Allowed {
    const char* file;
    const char* line_holds;
    const char* why;
};

const Shared shared[] = {
    {"the factors of the relative steps",
     {common::relative_factors[1], common::relative_factors[2], common::relative_factors[3],
      common::relative_factors[4]},
     {"beef/*", "dairy/*", "common/*"},
     "common/perturb.h"},
    {"the absolute steps and the threshold shifts",
     {common::absolute_steps[1], common::absolute_steps[3], common::threshold_shifts[2], common::threshold_shifts[4]},
     {"beef/perturbation*", "dairy/perturbation*", "common/perturb*"},
     "common/perturb.h"},
    {"the presence limits of the dumps",
     {common::dump_limit, common::dump_fine_limit},
     {"beef/dump*", "dairy/dump*", "common/dump*"},
     "common/dump.h"},
};

const Allowed allowed[] = {
    {"beef/dump.cpp", "r.pcmf",
     "the model's own test whether castrates are fattened, which the dump's condition of the castrates' "
     "rows takes over; not a presence limit"},
};

bool matches(const std::string& rel, const std::string& pattern)
{
    if (!pattern.empty() && pattern.back() == '*')
        return rel.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return rel == pattern;
}

// The sources under beef/, dairy/ and common/, as paths relative to the tree.
std::vector<std::string> sources()
{
    std::vector<std::string> files;
    for (const char* dir : {"beef", "dairy", "common"})
        for (const auto& e : fs::directory_iterator(fs::path(SOURCE_DIR) / dir)) {
            const std::string ext = e.path().extension().string();
            if (ext == ".cpp" || ext == ".h")
                files.push_back(std::string(dir) + "/" + e.path().filename().string());
        }
    return files;
}

std::string line_of(const std::string& text, int n)
{
    size_t at = 0;
    for (int i = 1; i < n && at != std::string::npos; ++i)
        at = text.find('\n', at) + 1;
    return text.substr(at, text.find('\n', at) - at);
}

bool one_of(double v, const std::vector<double>& values)
{
    for (double x : values)
        if (std::fabs(v) == std::fabs(x))
            return true;
    return false;
}

} // namespace

TEST(SharedNumbers, TheScanFindsEveryWritingOfANumberInCodeAlone)
{
    const std::string src = "x = 1.01 * a; y = 1.010f; z = 101e-2; w = -0.1;\n"
                            "// 1.01 in a comment\n"
                            "/* 0.995 in a block\n comment */ s = \"1.005\"; c = '1';\n"
                            "v = 11.01 + 0.001 + a1.01 + 1'000 + 0x1p0 + 1e-6f + .995L;\n";
    std::vector<std::string> texts;
    std::vector<int> lines;
    for (const Literal& l : literals_of(src))
        if (one_of(l.value, {1.01, 0.995, 1.005, 0.1, 1e-6}))
            texts.push_back(l.text), lines.push_back(l.line);
    EXPECT_EQ(texts, (std::vector<std::string>{"1.01", "1.010f", "101e-2", "0.1", "1e-6f", ".995L"}));
    EXPECT_EQ(lines, (std::vector<int>{1, 1, 1, 1, 5, 5}));
}

// Each shared number stands in its home, and in no other file that uses it;
// the few literals of the same digits that are other quantities are listed
// with their reason, and each of them is still there.
TEST(SharedNumbers, EachNumberIsWrittenOnlyInItsHome)
{
    const std::vector<std::string> files = sources();
    std::vector<int> allowed_used(std::size(allowed), 0);
    for (const Shared& s : shared) {
        SCOPED_TRACE(s.what);
        bool in_home = false;
        for (const std::string& rel : files) {
            bool scanned = false;
            for (const std::string& p : s.scanned)
                scanned = scanned || matches(rel, p);
            if (!scanned)
                continue;
            const std::string text = testutil::read_file(std::string(SOURCE_DIR) + "/" + rel);
            for (const Literal& l : literals_of(text)) {
                if (!one_of(l.value, s.values))
                    continue;
                if (rel == s.home) {
                    in_home = true;
                    continue;
                }
                const std::string line = line_of(text, l.line);
                bool ok = false;
                for (size_t a = 0; a < std::size(allowed); ++a)
                    if (rel == allowed[a].file && line.find(allowed[a].line_holds) != std::string::npos) {
                        ok = true;
                        ++allowed_used[a];
                    }
                EXPECT_TRUE(ok) << rel << ":" << l.line << ": " << l.text << " is written again; take it from "
                                << s.home << "\n    " << line;
            }
        }
        EXPECT_TRUE(in_home) << s.home << " names none of them";
    }
    for (size_t a = 0; a < std::size(allowed); ++a)
        EXPECT_GT(allowed_used[a], 0) << "no literal left for the exception in " << allowed[a].file << ": "
                                      << allowed[a].why;
}
