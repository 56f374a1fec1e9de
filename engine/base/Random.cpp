#include "engine/base/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& engineRandom() {
    static std::mt19937 generator{Random::kProcessSeed};
    return generator;
}
} // namespace

void Random::seed(std::uint32_t value) {
    engineRandom().seed(value);
}

int Random::randomInt(int min, int max) {
    if (max < min)
        return min;
    return std::uniform_int_distribution<int>(min, max)(engineRandom());
}

float Random::randomReal(float min, float max) {
    if (!(max > min))
        return min;
    float value = std::uniform_real_distribution<float>(min, max)(engineRandom());
    // The distribution may round up to max for floats; keep the interval half-open.
    return value < max ? value : min;
}

} // namespace engine
