// Reuse of results that are costly to compute and asked for again and again
// with the same arguments: the day-by-day sums and the stationary herd, which
// most passes of the perturbation machine repeat unchanged. A result is kept
// under the exact bits of every value it depends on, so a reused result is
// the very value that a fresh computation gives; a value that differs in
// its last bit is another key and is computed afresh. The programs run in
// one thread, and so do the tables.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace common {

// Reuse is on unless switched off (set_reuse, or a build with -DREUSE=OFF);
// off, every result is computed afresh. The tests
// and scripts/bench compare whole runs both ways.
bool reuse_enabled();
void set_reuse(bool on);
// Forgets every kept result. A program's run starts with empty tables (one
// run per process); a later run in the same process may use what an earlier
// one kept, which is exact for it too.
void clear_reused();
// Results handed out again since the start of the process (tests, bench).
long reuse_hits();

namespace detail {

// What clear_reused empties.
struct Clearable {
    virtual void clear() = 0;

protected:
    ~Clearable() = default;
};
void enlist(Clearable* t);
void delist(Clearable* t);
void count_hit();

template <class T> constexpr std::size_t words_of()
{
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % 4 == 0, "a key holds whole 32-bit words");
    return sizeof(T) / 4;
}

template <class T> void put_words(std::uint32_t*& at, const T& v)
{
    const auto w = std::bit_cast<std::array<std::uint32_t, words_of<T>()>>(v);
    for (std::uint32_t x : w)
        *at++ = x;
}

} // namespace detail

// The exact bits of the values of a key, one or more 32-bit words each
// (a float or an int one, a double or a pointer two).
template <class... T> auto key_of(const T&... v)
{
    std::array<std::uint32_t, (detail::words_of<T>() + ... + 0)> k{};
    std::uint32_t* at = k.data();
    (detail::put_words(at, v), ...);
    return k;
}

// A table of kept results of one function, keyed on the bits of its
// arguments: a std::array of words (key_of) or a std::vector of words for
// a key of any length. It holds at most `limit` results (a run asks for
// far fewer distinct ones) and starts afresh when full.
template <class K, class V> class Reused final : detail::Clearable {
public:
    explicit Reused(std::size_t limit = 1 << 15) : limit_(limit) { detail::enlist(this); }
    ~Reused() { detail::delist(this); }
    Reused(const Reused&) = delete;
    Reused& operator=(const Reused&) = delete;

    // The result kept under key, or compute() kept under it. A computation
    // that throws keeps nothing.
    template <class F> V operator()(const K& key, F&& compute)
    {
        if (!reuse_enabled())
            return compute();
        auto it = kept_.find(key);
        if (it != kept_.end()) {
            detail::count_hit();
            return it->second;
        }
        V v = compute();
        if (kept_.size() >= limit_)
            kept_.clear();
        kept_.emplace(key, v);
        return v;
    }

    void clear() override { kept_.clear(); }
    std::size_t size() const { return kept_.size(); }

private:
    struct Hash {
        std::size_t operator()(const K& k) const
        {
            std::uint64_t h = 0x9e3779b97f4a7c15ull;
            for (std::uint32_t w : k) {
                h ^= w;
                h *= 0xff51afd7ed558ccdull;
                h ^= h >> 32;
            }
            return static_cast<std::size_t>(h);
        }
    };
    std::size_t limit_;
    std::unordered_map<K, V, Hash> kept_;
};

// A small number for the contents of a table of n floats: equal contents,
// bit for bit, get the same number, other contents another one; no table
// (nullptr) gets 0. Used to key results that read such a table.
std::uint32_t contents_id(const float* w, int n);

} // namespace common
