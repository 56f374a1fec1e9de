#pragma once
// One timed call, for the figures a benchmark's main() prints beside its ratio.
#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

// Microseconds of wall time one call of `f` takes; its result is kept from the optimiser.
template <class F> double timeOnce(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(f());
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
