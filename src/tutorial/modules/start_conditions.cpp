/*
 * Answers two questions from the player's buildings, troops, current view and map target: at which
 * step a module resumes, and whether a running step is done. The start conditions test their
 * states from most to least advanced and turn the first match into a step index through After().
 * The step conditions give a plain yes or no, using the same helpers for buildings and troops.
 * Nothing is stored here, so a repeated test reads the game state afresh.
 */
#include "tutorial/modules/start_conditions.hpp"

#include <string>

#include "city/ports/city_buildings_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "map/ports/map_targets_port.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "model/state/map_cache_resource.hpp"
#include "platform/log/log.hpp"

namespace bluegray::tutorial {
namespace {

// A reference to step 3 gives 4. No upper bound is applied, so the last step of a module gives the
// index one past it.
int After(const Weak<TutorialStep>& step) {
    const TutorialStep* s = step.Get();
    return s != nullptr ? s->StepIndex + 1 : 0;
}

bool HasBuildingBuilt(std::int32_t buildingType) {
    return Ports::Get<CityBuildingsPort>().GetBuildingLevel(buildingType) > 0;
}

// A builder constructs or upgrades a building of that type.
bool IsBuildingType(std::int32_t buildingType) {
    for (const auto& [index, timer] : Game::Instance().BuildingTimers())
        if (timer && timer->m_TypeId == buildingType) return true;
    return false;
}

std::int64_t PlayerTroops(std::int32_t tier, std::int32_t type) {
    return TroopCount(Game::Instance().UserTroopsJson.get(), tier, type);
}

}  // namespace

// Tier 2, type 1 is looked up as key "2", then key "1". Each lookup passes null on to the next, so
// a gap at any level ends in the single null test below.
std::int64_t TroopCount(const JsonNode* troops, std::int32_t tier, std::int32_t type) {
    const JsonObject* byTier = troops != nullptr ? troops->if_object() : nullptr;
    const JsonNode* ofTier = byTier != nullptr ? byTier->if_contains(std::to_string(tier)) : nullptr;
    const JsonObject* byType = ofTier != nullptr ? ofTier->if_object() : nullptr;
    const JsonNode* count = byType != nullptr ? byType->if_contains(std::to_string(type)) : nullptr;
    if (count == nullptr) return 0;
    // The kind is tested before each read because a number can be held in any of these three. A
    // double loses its fraction, so 12.7 counts as 12.
    if (count->is_int64()) return count->as_int64();
    if (count->is_uint64()) return static_cast<std::int64_t>(count->as_uint64());
    if (count->is_double()) return static_cast<std::int64_t>(count->as_double());
    return 0;
}

// The level is tested before the timers, so a standing building that is being upgraded resumes
// after isFinishedStep, not idFreeStep.
int BuildingConstructedCondition::TestStartCondition(int) {
    if (HasBuildingBuilt(buildingType)) return After(isFinishedStep);
    if (IsBuildingType(buildingType)) return After(idFreeStep);
    return 0;
}

int PassedStepCondition::TestStartCondition(int currentStep) {
    // The cast to int lets an empty list start at -1 and skip the loop. With four entries and
    // currentStep 2, entry 3 is skipped, then 2, 1 and 0 are tried until one is set.
    for (int i = static_cast<int>(passedSteps.size()) - 1; i >= 0; --i) {
        if (i > currentStep || passedSteps[static_cast<std::size_t>(i)].Get() == nullptr) continue;
        const int result = After(passedSteps[static_cast<std::size_t>(i)]);
        log::Error("condition forward to {} from {}", result, currentStep);
        return result;
    }
    return 0;
}

int ScreenCondition::TestStartCondition(int) {
    const bool inCity = GameManager::inCityView;
    log::Warn("[tutorial] screen condition: in the city view {}", inCity);
    if (activeView == GameView::Kingdom) return !inCity ? 0 : After(lastCompletedStep);
    return inCity ? After(lastCompletedStep) : 0;
}

int TroopsTrainedCondition::TestStartCondition(int) {
    // A missing count reads as 0, so a troopsNeeded of 0 holds at once.
    if (PlayerTroops(troopTier, troopType) >= troopsNeeded) {
        log::Warn("built");
        return After(isFinishedStep);
    }
    // The flag carries no tier or type, so training of another troop also resumes after
    // isTrainingStep.
    if (GameManager::isTrainingTroopsInProgressFlag) {
        log::Warn("building");
        return After(isTrainingStep);
    }
    log::Warn("not build");
    return 0;
}

bool BuildingStepCondition::TestCondition() {
    return HasBuildingBuilt(buildingType);
}

bool MonsterAvailableCondition::TestCondition() {
    const auto tile = Ports::Get<MapTargetsPort>().ActiveTarget();
    return tile && tile->resourceType != static_cast<std::int32_t>(MapCacheResource::ResourceType::Monster);
}

bool TroopsStepCondition::TestCondition() {
    return PlayerTroops(troopTier, troopType) >= troopsNeeded;
}

}  // namespace bluegray::tutorial
