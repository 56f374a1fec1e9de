#pragma once
// The middle of a set of timings: what the benchmarks report, so that a few runs slowed by a
// busy machine do not move the figure.
#include <algorithm>
#include <vector>

namespace bench {

inline double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace bench
