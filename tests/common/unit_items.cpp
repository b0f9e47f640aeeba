// The table-driven reader of parameter-file items: the pair and flagged
// pair forms of the per-breed-group items, and their refusals.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "common/item_rows.h"

namespace {

struct Rec {
    int cb = 1, gp = 1, gc = 1;
    float x[2] = {0.0f, 0.0f};
};

} // namespace

// Both groups at most.
template <> struct common::SizeLimits<Rec> {
    static const Rec& largest()
    {
        static const Rec r;
        return r;
    }
};

namespace {

std::string contents(FILE* f)
{
    std::fflush(f);
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::getc(f)) != EOF)
        s += static_cast<char>(c);
    return s;
}

// Reads one item of the given form from text; returns the echo, or "STOP" after a message.
std::string read_one(Rec& r, const common::Item<Rec>& it, const std::string& text, std::string* rest = nullptr)
{
    common::InFile in;
    in.fp = std::tmpfile();
    in.name = "INPUT15.TXT";
    std::fputs(text.c_str(), in.fp);
    std::rewind(in.fp);
    FILE* out = std::tmpfile();
    std::string echo;
    try {
        common::read_item(r, out, in, it);
        ++in.done;
        echo = contents(out);
    } catch (const common::Stop&) {
        echo = "STOP";
    }
    if (rest) {
        rest->clear();
        int c;
        while ((c = std::getc(in.fp)) != EOF)
            *rest += static_cast<char>(c);
    }
    std::fclose(in.fp);
    std::fclose(out);
    return echo;
}

auto cbof = [](const Rec& r) { return r.cb; };
auto gpof = [](const Rec& r) { return r.gp; };
auto gcof = [](const Rec& r) { return r.gc; };
auto xof = [](Rec& r, int g) -> float& { return r.x[g]; };

// A row's condition answers with a bool and a count with an int: a count given
// where a condition belongs (an integer row written with a range where it takes
// none) does not compile, nor a condition given as a count. Only their types
// are used.
[[maybe_unused]] int count_of(const Rec& r) { return r.cb; }
[[maybe_unused]] bool test_of(const Rec& r) { return r.cb > 0; }
using WholeRef = int& (*)(Rec&);
static_assert(std::is_constructible_v<common::Gate<Rec>, decltype(&test_of)>);
static_assert(!std::is_constructible_v<common::Gate<Rec>, decltype(&count_of)>);
static_assert(std::is_constructible_v<common::Count<Rec>, decltype(&count_of)>);
static_assert(!std::is_constructible_v<common::Count<Rec>, decltype(&test_of)>);
template <class Third>
concept integer_row_takes = requires(WholeRef ref, Third third) { common::rows::integer("cb", ref, third); };
static_assert(integer_row_takes<decltype(&test_of)>);
static_assert(!integer_row_takes<decltype(&count_of)>);
template <class Lo, class Hi>
concept integer_row_takes_a_range = requires(WholeRef ref, Lo lo, Hi hi) { common::rows::integer("cb", ref, lo, hi); };
static_assert(!integer_row_takes_a_range<decltype(&count_of), decltype(&count_of)>);

const std::string item = " 1.5 2.25 \"Birth weight\" \"kg\"\nnext";

TEST(PairItem, EchoesOneValuePerGroup)
{
    Rec r;
    std::string rest;
    EXPECT_EQ(read_one(r, common::rows::pair("bwf", cbof, xof), item, &rest),
              "\nBirth weight    (kg):      1.5000       2.2500");
    EXPECT_EQ(rest, "\nnext");
    EXPECT_FLOAT_EQ(r.x[1], 2.25f);

    // A pure-bred herd reads the first value; the second stays in the file unread and is dropped.
    Rec p;
    p.cb = 0;
    EXPECT_EQ(read_one(p, common::rows::pair("bwf", cbof, xof), item, &rest), "\nBirth weight    (kg):      1.5000");
    EXPECT_EQ(rest, "\nnext");
    EXPECT_EQ(p.x[1], 0.0f);
}

TEST(PairItem, AfterHookRunsBeforeTheEcho)
{
    Rec r;
    auto zero_cross = [](Rec& q) { q.x[1] = 0.0f; };
    EXPECT_EQ(read_one(r, common::rows::pair("age", cbof, xof, {}, zero_cross), item),
              "\nBirth weight    (kg):      1.5000       0.0000");
}

TEST(PairItem, TooFewValuesStop)
{
    Rec r;
    testing::internal::CaptureStdout();
    EXPECT_EQ(read_one(r, common::rows::pair("bwf", cbof, xof), " 1.5 \"Birth weight\" \"kg\""), "STOP");
    std::string msg = testing::internal::GetCapturedStdout();
    EXPECT_NE(msg.find("INPUT15.TXT, item 1 \"Birth weight\": 2 values are needed, the item holds 1."), std::string::npos) << msg;

    testing::internal::CaptureStdout();
    EXPECT_EQ(read_one(r, common::rows::pair("bwf", cbof, xof), " 1.5 x2 \"Birth weight\" \"kg\""), "STOP");
    msg = testing::internal::GetCapturedStdout();
    EXPECT_NE(msg.find("INPUT15.TXT"), std::string::npos) << msg;
}

TEST(FlaggedItem, FormsByFlags)
{
    struct Case {
        int cb, gp, gc;
        const char* echo;
        float pure, cross;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, "\nBirth weight    (kg):      1.5000       2.2500", 1.5f, 2.25f},
        {1, 1, 0, "\nBirth weight    (kg):      1.5000         -", 1.5f, 0.0f},
        {0, 1, 0, "\nBirth weight    (kg):      1.5000         -", 1.5f, 0.0f},
        // The pure-bred value is read and set to 0; the cross-bred one is the second value.
        {1, 0, 1, "\nBirth weight    (kg):        -          2.2500", 0.0f, 2.25f},
        // Both flags 0: the item leaves no trace, not even its description.
        {1, 0, 0, "", 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Rec r;
        r.cb = c.cb;
        r.gp = c.gp;
        r.gc = c.gc;
        std::string rest;
        EXPECT_EQ(read_one(r, common::rows::flagged("adgwsm", cbof, gpof, gcof, xof), item, &rest), c.echo)
            << c.cb << c.gp << c.gc;
        EXPECT_EQ(rest, "\nnext");
        EXPECT_EQ(r.x[0], c.pure);
        EXPECT_EQ(r.x[1], c.cross);
    }
}

} // namespace
