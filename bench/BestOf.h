#pragma once
// The best of several runs, in milliseconds: the least disturbed measurement.

#include <algorithm>
#include <chrono>

namespace vtx::bench {

template <typename F> double bestOf(int runs, F f)
{
    double best = 1e99;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

// The same, with `prepare` run untimed before each run.
template <typename P, typename F> double bestOf(int runs, P prepare, F f)
{
    double best = 1e99;
    for (int i = 0; i < runs; ++i) {
        prepare();
        best = std::min(best, bestOf(1, f));
    }
    return best;
}

} // namespace vtx::bench
