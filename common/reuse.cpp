#include "reuse.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace common {

namespace {

// A build with -DREUSE=OFF starts with the reuse off (scripts/bench times both
// builds); the results are the same either way.
#ifdef CATTLE_NO_REUSE
bool enabled = false;
#else
bool enabled = true;
#endif
long hits = 0;

std::vector<detail::Clearable*>& tables()
{
    static std::vector<detail::Clearable*> all;
    return all;
}

// The distinct table contents seen so far; a content's number is its place + 1.
struct Contents final : detail::Clearable {
    static constexpr std::size_t limit = 256;
    std::vector<std::vector<float>> seen;
    std::size_t last = 0; // where the previous look-up found its table

    Contents() { detail::enlist(this); }
    ~Contents() { detail::delist(this); }
    void clear() override
    {
        seen.clear();
        last = 0;
    }

    bool same(std::size_t i, const float* w, int n) const
    {
        const std::vector<float>& s = seen[i];
        return s.size() == static_cast<std::size_t>(n) && std::memcmp(s.data(), w, n * sizeof(float)) == 0;
    }

    std::uint32_t id(const float* w, int n)
    {
        if (last < seen.size() && same(last, w, n))
            return static_cast<std::uint32_t>(last + 1);
        for (std::size_t i = 0; i < seen.size(); ++i)
            if (same(i, w, n)) {
                last = i;
                return static_cast<std::uint32_t>(i + 1);
            }
        // Numbers are handed out afresh after a clear, so every result keyed
        // on an old number goes with them.
        if (seen.size() >= limit)
            clear_reused();
        seen.emplace_back(w, w + n);
        last = seen.size() - 1;
        return static_cast<std::uint32_t>(seen.size());
    }
};

} // namespace

namespace detail {

void enlist(Clearable* t)
{
    tables().push_back(t);
}

void delist(Clearable* t)
{
    auto& all = tables();
    all.erase(std::remove(all.begin(), all.end(), t), all.end());
}

void count_hit()
{
    ++hits;
}

} // namespace detail

bool reuse_enabled()
{
    return enabled;
}

void set_reuse(bool on)
{
    enabled = on;
}

void clear_reused()
{
    for (detail::Clearable* t : tables())
        t->clear();
}

long reuse_hits()
{
    return hits;
}

std::uint32_t contents_id(const float* w, int n)
{
    if (w == nullptr)
        return 0;
    if (n < 0)
        n = 0;
    static Contents contents;
    return contents.id(w, n);
}

} // namespace common
