// The random draws of the city's agents, from the game's shared generator (tests seed it):
// an integer draw includes its lower bound and excludes its upper one, a real draw includes both.
// Main thread only.
#pragma once

namespace bluegray::AgentRandom {

int Range(int minInclusive, int maxExclusive);
float Range(float minInclusive, float maxInclusive);

}  // namespace bluegray::AgentRandom
