#pragma once

#include <cstdint>

namespace engine {

// The process-wide uniform random source. Seeded, it repeats exactly, which the
// determinism tests rely on.
class Random {
public:
    // The seed a process starts with.
    static constexpr std::uint32_t kProcessSeed = 5489u;

    static void seed(std::uint32_t value);
    // A whole number in [min, max], both ends included.
    static int randomInt(int min, int max);
    // A real number in [min, max).
    static float randomReal(float min, float max);
};

// Short forms of the two draws.
inline int random(int min, int max) {
    return Random::randomInt(min, max);
}
inline float random(float min, float max) {
    return Random::randomReal(min, max);
}

} // namespace engine
