#pragma once
// A small deterministic random source: the same seed gives the same files on every machine, which the
// standard library's distributions do not promise.

#include <cmath>
#include <cstdint>
#include <vector>

namespace vtx::tools::sample {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_seed(seed)
    {
        std::uint64_t x = seed;
        for (auto &s : m_s) {
            x += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = x;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            s = z ^ (z >> 31);
        }
    }

    std::uint64_t next()
    {
        const std::uint64_t result = rotl(m_s[1] * 5, 7) * 9;
        const std::uint64_t t = m_s[1] << 17;
        m_s[2] ^= m_s[0];
        m_s[3] ^= m_s[1];
        m_s[1] ^= m_s[2];
        m_s[0] ^= m_s[3];
        m_s[2] ^= t;
        m_s[3] = rotl(m_s[3], 45);
        return result;
    }

    // [0, 1)
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    // [lo, hi]
    int range(int lo, int hi) { return hi <= lo ? lo : lo + int(next() % std::uint64_t(hi - lo + 1)); }
    bool chance(double p) { return uniform() < p; }
    double normal(double mean = 0.0, double sd = 1.0)
    {
        double u1 = uniform();
        if (u1 < 1e-12)
            u1 = 1e-12;
        const double u2 = uniform();
        return mean + sd * std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }
    template <typename T> void shuffle(std::vector<T> &v)
    {
        for (size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[size_t(next() % i)]);
    }
    template <typename T> const T &pick(const std::vector<T> &v) { return v[size_t(next() % v.size())]; }

    // A child source for one part of the sample, made from the seed alone, so that draws added to one
    // part leave the others as they were.
    Rng fork(std::uint64_t salt) const { return Rng(m_seed ^ ((salt + 1) * 0xD1B54A32D192ED03ull)); }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t m_seed;
    std::uint64_t m_s[4];
};

} // namespace vtx::tools::sample
