// Random draws of the city's agents.
#include "city/agents/agent_random.hpp"

#include <cmath>
#include <limits>
#include <random>

#include "foundation/text/collection_helpers.hpp"

namespace bluegray::AgentRandom {

int Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns its lower bound without drawing, so the shared generator
    // does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(ZOLT_Utils::SharedRandom());
}

float Range(float minInclusive, float maxInclusive) {
    // Written as a negation so that a NaN bound also ends here.
    if (!(maxInclusive > minInclusive)) return minInclusive;
    // The distribution excludes its upper bound; the next larger float makes maxInclusive itself
    // reachable.
    const float upper = std::nextafter(maxInclusive, std::numeric_limits<float>::max());
    return std::uniform_real_distribution<float>(minInclusive, upper)(ZOLT_Utils::SharedRandom());
}

}  // namespace bluegray::AgentRandom
