// Reuse of repeated sums and of the stationary herd: a kept result is handed
// out only for inputs that are the same bit for bit, and whole runs of both
// programs give the same records and files with the reuse on and off.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "beef/herd_structure.h"
#include "beef/nutrition_helpers.h"
#include "beef/run.h"
#include "common/daysum.h"
#include "common/reuse.h"
#include "common/textio.h"
#include "dairy/milk_price.h"
#include "dairy/herd_structure.h"
#include "dairy/nutrition.h"
#include "dairy/run.h"
#include "testutil.h"

using namespace testutil;
using kaldu::stationary_shares;
using kalmi::stationary_shares;

namespace {

// The reuse switched on or off for a scope, and on again after it.
struct ReuseSwitch {
    explicit ReuseSwitch(bool on) { common::set_reuse(on); }
    ~ReuseSwitch() { common::set_reuse(true); }
};

// The bits of a result, so that equal means identical.
template <class T> std::vector<unsigned char> bits(const T& v)
{
    std::vector<unsigned char> b(sizeof v);
    std::memcpy(b.data(), &v, sizeof v);
    return b;
}

float up(float x) { return std::nextafter(x, INFINITY); }

template <class T> std::vector<unsigned char> fresh(const std::function<T()>& f)
{
    ReuseSwitch off(false);
    return bits(f());
}

// A result of a computation and of the same with one input one bit away.
// kept: whether the repeats are handed out from a table (a function with state never is).
struct Nudge {
    const char* what;
    std::function<std::vector<unsigned char>()> base, nudged, base_fresh, nudged_fresh;
    bool kept;
};

template <class T> Nudge nudge(const char* what, std::function<T()> base, std::function<T()> nudged, bool kept = true)
{
    return {what, [base] { return bits(base()); }, [nudged] { return bits(nudged()); },
            [base] { return fresh(base); }, [nudged] { return fresh(nudged); }, kept};
}

} // namespace

TEST(Reuse, TableKeepsComputedResultsOnly)
{
    common::Reused<std::array<std::uint32_t, 1>, int> table(2);
    int computed = 0;
    auto get = [&](int k) { return table(common::key_of(k), [&] { return ++computed, 10 * k; }); };
    EXPECT_EQ(get(1), 10);
    EXPECT_EQ(get(2), 20);
    EXPECT_EQ(get(1), 10);
    EXPECT_EQ(computed, 2);
    // Full: it starts afresh with the new result.
    EXPECT_EQ(get(3), 30);
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(get(1), 10);
    EXPECT_EQ(computed, 4);
    // A computation that stops the run keeps nothing.
    EXPECT_THROW(table(common::key_of(5), []() -> int { throw common::Stop{}; }), common::Stop);
    EXPECT_EQ(get(5), 50);
    EXPECT_EQ(computed, 5);
    // Cleared with every other table, and passed by with the reuse off.
    common::clear_reused();
    EXPECT_EQ(table.size(), 0u);
    {
        ReuseSwitch off(false);
        EXPECT_EQ(get(5), 50);
        EXPECT_EQ(get(5), 50);
    }
    EXPECT_EQ(computed, 7);
    EXPECT_EQ(table.size(), 0u);
}

TEST(Reuse, InputsOneBitApartAreComputedAfresh)
{
    const kaldu::MilkCurve m{9.5f, 0.21f, 0.0042f};
    const kaldu::MilkCurve mb{9.5f, up(0.21f), 0.0042f};
    const kaldu::MilkCurve mc{9.5f, 0.21f, up(0.0042f)};
    const kalmi::LactationCurve lc{18.0f, 0.18f, -0.0031f, -0.02f};
    const kalmi::LactationCurve lcb{18.0f, up(0.18f), -0.0031f, -0.02f};
    const kalmi::LactationCurve lcd{18.0f, 0.18f, -0.0031f, up(-0.02f)};
    static float table[400], nudged_table[400];
    for (int i = 0; i < 400; ++i)
        table[i] = nudged_table[i] = 0.3f;
    nudged_table[3] = up(nudged_table[3]);
    // Another captureless function than W^0.75 over the same days, and a
    // function with state, which is never kept.
    auto line = [](double w) { return w; };
    auto power = [](double p) { return [p](double w) { return std::pow(w, p); }; };

    const Nudge cases[] = {
        nudge<float>("daysum, start weight", [] { return common::daysum(250.0f, 0.9f, 2.5f); },
                     [] { return common::daysum(up(250.0f), 0.9f, 2.5f); }),
        nudge<float>("daysum from weight 0, gain", [] { return common::daysum(0.0f, 0.9f, 2.5f); },
                     [] { return common::daysum(0.0f, up(0.9f), 2.5f); }),
        nudge<float>("daysum, days", [] { return common::daysum(250.0f, 0.9f, 2.5f); },
                     [] { return common::daysum(250.0f, 0.9f, up(2.5f)); }),
        nudge<float>("daysum against another function of the weight", [] { return common::daysum(250.0f, 0.9f, 2.5f); },
                     [line] { return common::daysum_of(250.0f, 0.9f, 2.5f, line); }),
        nudge<float>("day sum of a function with state, its exponent",
                     [power] { return common::daysum_of(250.0f, 0.9f, 2.5f, power(1.4)); },
                     [power] { return common::daysum_of(250.0f, 0.9f, 2.5f, power(1.3)); }, false),
        nudge<float>("milk sum, exponent b", [m] { return kaldu::milk_sum(m, 3.5f); },
                     [mb] { return kaldu::milk_sum(mb, 3.5f); }),
        nudge<float>("milk sum, decline c", [m] { return kaldu::milk_sum(m, 30.5f); },
                     [mc] { return kaldu::milk_sum(mc, 30.5f); }),
        nudge<float>("milk between two days, exponent b", [m] { return kaldu::milk_between(m, 10.5f, 12.5f); },
                     [mb] { return kaldu::milk_between(mb, 10.5f, 12.5f); }),
        nudge<float>("milk between two days, first day", [m] { return kaldu::milk_between(m, 10.5f, 12.5f); },
                     [m] { return kaldu::milk_between(m, up(10.5f), 12.5f); }),
        nudge<kaldu::PregnancyParts>(
            "pregnancy split, factor",
            [] { return kaldu::pregnancy_split(kaldu::pregnancy_energy_day, 0.8f, 4.5f, 1.5f, 1.0f, 1.5f); },
            [] { return kaldu::pregnancy_split(kaldu::pregnancy_energy_day, up(0.8f), 4.5f, 1.5f, 1.0f, 1.5f); }),
        nudge<kaldu::PregnancyParts>(
            "pregnancy split, the curve",
            [] { return kaldu::pregnancy_split(kaldu::pregnancy_energy_day, 0.8f, 4.5f, 1.5f, 1.0f, 1.5f); },
            [] { return kaldu::pregnancy_split(kaldu::pregnancy_pdi_day, 0.8f, 4.5f, 1.5f, 1.0f, 1.5f); }),
        nudge<float>("lactation day sum, exponent b", [lc] { return kalmi::lactation_daysum(lc, 10.5f, 20.5f); },
                     [lcb] { return kalmi::lactation_daysum(lcb, 10.5f, 20.5f); }),
        nudge<float>("lactation day sum, pregnancy factor", [lc] { return kalmi::lactation_daysum(lc, 10.5f, 20.5f); },
                     [lcd] { return kalmi::lactation_daysum(lcd, 10.5f, 20.5f); }),
        nudge<float>("lactation day sum, days in milk", [lc] { return kalmi::lactation_daysum(lc, 10.5f, 20.5f); },
                     [lc] { return kalmi::lactation_daysum(lc, 10.5f, up(20.5f)); }),
        nudge<float>("weighted lactation day sum, one entry of the table in place",
                     [lc] { return kalmi::lactation_daysum(lc, 2.5f, 4.5f, table, 400); },
                     [lc] {
                         std::swap(table, nudged_table);
                         const float v = kalmi::lactation_daysum(lc, 2.5f, 4.5f, table, 400);
                         std::swap(table, nudged_table);
                         return v;
                     }),
        nudge<kalmi::PregnancySums>("pregnancy sums, days", [] { return kalmi::pregnancy_sums(3.5f, true); },
                                    [] { return kalmi::pregnancy_sums(up(3.5f), true); }),
        nudge<float>("milk payment of a class, mean",
                     [] { return kalmi::linregm(4.1f, 0.4f, 3.5f, 4.5f, 0.2f, 1.5f, 4.0f); },
                     [] { return kalmi::linregm(up(4.1f), 0.4f, 3.5f, 4.5f, 0.2f, 1.5f, 4.0f); }),
    };
    for (const Nudge& c : cases) {
        SCOPED_TRACE(c.what);
        common::clear_reused();
        const auto want_base = c.base_fresh(), want_nudged = c.nudged_fresh();
        // The check tells the two apart only where their fresh results differ.
        ASSERT_NE(want_base, want_nudged);
        EXPECT_EQ(c.base(), want_base); // computed and kept
        EXPECT_EQ(c.nudged(), want_nudged);
        const long hits = common::reuse_hits();
        EXPECT_EQ(c.base(), want_base); // handed out again
        EXPECT_EQ(c.nudged(), want_nudged);
        EXPECT_EQ(common::reuse_hits() - hits, c.kept ? 2 : 0);
    }
}

TEST(Reuse, StationaryHerdOfAMatrixOneBitApart)
{
    // A chain of three states, and the same with one rate one bit away.
    auto beef = std::make_unique<kaldu::Record>();
    auto dairy = std::make_unique<kalmi::Record>();
    auto fill = [](auto& r, double x) {
        for (auto& row : r.t)
            for (double& v : row)
                v = 0.0;
        r.t[1][2] = x, r.t[1][1] = 1.0 - x;
        r.t[2][3] = 0.6, r.t[2][1] = 0.4;
        r.t[3][1] = 0.7, r.t[3][3] = 0.3;
    };
    // What the iteration leaves in the record, as bytes.
    auto shares = [](auto& r, bool on) {
        ReuseSwitch s(on);
        stationary_shares(r, 3);
        std::vector<unsigned char> b;
        auto add = [&b](const auto& v) {
            const auto x = bits(v);
            b.insert(b.end(), x.begin(), x.end());
        };
        for (int i = 0; i <= 3; ++i)
            add(r.l2[i]), add(r.l2_0[i]);
        add(r.iter);
        return b;
    };
    common::clear_reused();
    const double x0 = 0.35, x1 = std::nextafter(0.35, 1.0);
    for (double x : {x0, x1, x0, x1}) {
        SCOPED_TRACE(x);
        fill(*beef, x);
        fill(*dairy, x);
        const auto beef_fresh = shares(*beef, false);
        const double sl2_fresh = beef->sl2;
        beef->sl2 = 0.0;
        EXPECT_EQ(shares(*beef, true), beef_fresh);
        EXPECT_EQ(bits(beef->sl2), bits(sl2_fresh));
        EXPECT_EQ(shares(*dairy, true), shares(*dairy, false));
    }
    // The two matrices settle one bit apart, so neither could pass for the other.
    fill(*beef, x0);
    const auto a = shares(*beef, false);
    fill(*beef, x1);
    EXPECT_NE(shares(*beef, false), a);
}

TEST(Reuse, UnsettledDairyHerdWarnsInEveryPass)
{
    // Two states that exchange almost nothing: the damped iteration needs far
    // more than 2000 steps. A kept result repeats the warning with the run's number.
    auto r = std::make_unique<kalmi::Record>();
    r->t[1][1] = 1.0 - 1e-3, r->t[1][2] = 1e-3;
    r->t[2][2] = 1.0 - 1e-3, r->t[2][1] = 1e-3;
    common::clear_reused();
    auto pass = [&](int evrun, bool on) {
        ReuseSwitch s(on);
        r->evrun = evrun;
        testing::internal::CaptureStdout();
        kalmi::stationary_shares(*r, 2);
        return testing::internal::GetCapturedStdout() + " " + std::to_string(r->iter) + " " +
               std::to_string(r->l2[1]);
    };
    const std::string off7 = pass(7, false), off8 = pass(8, false);
    EXPECT_NE(off7.find("has not settled after 2000 steps of the iteration (run 7)"), std::string::npos) << off7;
    EXPECT_EQ(pass(7, true), off7);
    EXPECT_EQ(pass(8, true), off8);
}

namespace {

// What a complete in-process run leaves: the record, the console and the files written.
struct Outcome {
    int status;
    std::vector<unsigned char> record;
    std::string console, results, dump;
};

std::string without_clock(std::string s)
{
    const auto at = s.find("The program needed");
    return at == std::string::npos ? s : s.substr(0, at) + s.substr(s.find('\n', at));
}

template <class Run, class Program>
Outcome complete_run(const std::string& set, Program program, const char* dump_name)
{
    ScratchDir dir(set);
    char cwd[4096];
    EXPECT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(::chdir(dir.path.c_str()), 0);
    FILE* in = std::tmpfile();
    std::fputs("results.txt\n", in);
    std::rewind(in);
    auto run = std::make_unique<Run>();
    testing::internal::CaptureStdout();
    Outcome o;
    o.status = program(*run, in);
    o.console = without_clock(testing::internal::GetCapturedStdout());
    std::fclose(in);
    EXPECT_EQ(::chdir(cwd), 0);
    o.record = bits(run->r);
    o.results = read_file(dir.file("results.txt"));
    o.dump = read_file(dir.file(dump_name));
    return o;
}

template <class Run, class Program> void same_both_ways(const std::string& set, Program program, const char* dump)
{
    SCOPED_TRACE(set);
    // Tables left by the runs before stay: what they hold is exact for any run.
    const long before = common::reuse_hits();
    Outcome on = complete_run<Run>(set, program, dump);
    EXPECT_GT(common::reuse_hits() - before, 100);
    Outcome off;
    {
        ReuseSwitch s(false);
        const long quiet = common::reuse_hits();
        off = complete_run<Run>(set, program, dump);
        EXPECT_EQ(common::reuse_hits(), quiet);
    }
    ASSERT_EQ(on.status, 0) << on.console;
    EXPECT_EQ(off.status, 0);
    EXPECT_FALSE(on.results.empty());
    EXPECT_TRUE(on.record == off.record) << "the records differ";
    EXPECT_TRUE(on.results == off.results) << "the results files differ";
    EXPECT_TRUE(on.dump == off.dump) << "the dumps differ";
    EXPECT_TRUE(on.console == off.console) << "the console output differs";
}

} // namespace

TEST(Reuse, CompleteDairyRunsGiveTheSameRecordsBothWays)
{
    common::clear_reused();
    for (const std::string& set : example_sets(dairy_program))
        same_both_ways<kalmi::Run>(set, kalmi::run_kalmi, "CHECKD");
}

TEST(Reuse, CompleteBeefRunsGiveTheSameRecordsBothWays)
{
    common::clear_reused();
    for (const std::string& set : example_sets(beef_program))
        same_both_ways<kaldu::Run>(set, kaldu::run_kaldu, "CHECK");
}
