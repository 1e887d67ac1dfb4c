// The prerequisite walks of a commander's skill tree on 60 skills, each needing the two before it:
// the plain recursion, which walks a shared prerequisite again on every path to it (the calls grow
// like the Fibonacci numbers), beside the commander's depth-first walk, which visits each skill
// once. Both give the same map, checked before timing; the recursion is timed only up to skill 24.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "commanders/model/commander.hpp"
#include "platform/json/json.hpp"

namespace bluegray {
namespace {

using Levels = std::map<std::int32_t, std::int32_t>;

// Skill s needs s - 1 and s - 2 at level 1; the commander holds none of them.
Commander MakeCommander() {
    JsonObject skills;
    for (int s = 1; s <= 60; ++s) {
        JsonObject unlockedBy;
        if (s > 1) unlockedBy[std::to_string(s - 1)] = 1;
        if (s > 2) unlockedBy[std::to_string(s - 2)] = 1;
        skills[std::to_string(s)] = JsonObject{{"maxLevel", 3}, {"unlockedBy", unlockedBy}};
    }
    return Commander(7, JsonObject{{"skills", skills}});
}

// The walk as first written: every prerequisite walked again on each path.
void Recursion(const Commander& commander, std::int32_t skillId, Levels& missing) {
    for (const auto& [prerequisite, required] : commander.GetSkillUnlockedBy(skillId)) {
        if (commander.GetSkillCurrentLevel(prerequisite) < required) missing[prerequisite] = required;
        Recursion(commander, prerequisite, missing);
    }
}

void BM_SkillWalkRecursion(benchmark::State& state) {
    const Commander commander = MakeCommander();
    const auto skill = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        Levels missing;
        Recursion(commander, skill, missing);
        benchmark::DoNotOptimize(missing);
    }
}
BENCHMARK(BM_SkillWalkRecursion)->Arg(16)->Arg(20)->Arg(24);

void BM_SkillWalkDepthFirst(benchmark::State& state) {
    Commander commander = MakeCommander();
    const auto skill = static_cast<std::int32_t>(state.range(0));
    {
        Levels expected;
        Recursion(commander, 24, expected);
        commander.AllSkillsUnlockToHere.clear();
        if (commander.GetAllSkillsUnlockToHere(24, false, 0) != expected) {
            state.SkipWithError("the depth-first walk differs from the recursion");
            return;
        }
    }
    for (auto _ : state) {
        commander.AllSkillsUnlockToHere.clear();
        benchmark::DoNotOptimize(commander.GetAllSkillsUnlockToHere(skill, false, 0));
    }
}
BENCHMARK(BM_SkillWalkDepthFirst)->Arg(16)->Arg(20)->Arg(24)->Arg(60);

}  // namespace
}  // namespace bluegray
