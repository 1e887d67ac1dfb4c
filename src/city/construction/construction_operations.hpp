// The player's construction actions on the city: build or upgrade through a free builder slot and
// a server timer, finish a construction at once (for gold, or free when it is short), demolish at
// once and put a castle skin on; and the builder timers: storing a new timer, the refresh and
// finish pushes of both slots and the push that finishes several buildings at once. Each action
// starts a frame-stepped routine on the controller's routine host that sends one request, waits for
// its reply and then updates the model, the city view and the interface.
//
// Points of attention:
// - Every routine takes the tile it acts on (GameManager::activeTileId) when it starts and keeps
//   it, so a tap on another tile while the reply is on its way changes nothing of it.
// - Only code 200 is success. A construction start without a free builder slot sends nothing. An
//   instant build is applied before the reply and undone when the reply has no "building": an
//   upgrade returns to the previous level; a new building leaves the tile empty again and the model
//   without it. A level whose configuration has no construction time cannot be built (reported).
// - A tile below 0 (activeTileId before the player has chosen one) is refused: logged, nothing
//   sent, nothing changed.
// - The value-player events count accepted actions only: a construction start with code 200, an
//   instant build whose reply carries "building" (a refusal or a lost reply bought nothing).
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {

class Building;
class UpgradeBuildingTimer;

class ConstructionOperations {
  public:
    // The free completion limit: 300 seconds, or the VIP level's free speed-up minutes x 60 while
    // the VIP status is active.
    static std::int32_t FreeCompletionLimit();

    // GameManager::CreateBuilding / InstantBuild / InstantDemolish / UseCastleSkin: start the
    // routines below on the controller's routine host (nothing without one, logged).
    static void CreateBuilding(std::int32_t buildingType);
    static void InstantBuild(std::int32_t buildingType);
    static void InstantDemolish();
    static void UseCastleSkin(std::optional<std::string> itemId, std::function<void(bool)> callback);
    // The metric "openUpgradeWindow" with "building" = the building type.
    static void LogBuildingUpgrade(std::int32_t buildingId);

    static Routine StartCreateBuilding(std::int32_t buildingType);
    static Routine StartInstantBuild(std::int32_t buildingType);
    static Routine IInstantDemolish();
    static Routine IUseCastleSkin(std::optional<std::string> itemId, std::function<void(bool)> callback);

    // Shows the building at the level on `tileId` and puts it into the model, finished.
    static void ApplyInstantBuild(const std::shared_ptr<Building>& building, std::int32_t buildingLevel,
                                  std::int32_t realTime, std::int32_t tileId);

    // GameManager::SetUpgradeTimer: the timer takes its builder slot (expiring the one there),
    // its tile shows the building under construction and the queue display shows the timer.
    static void SetUpgradeTimer(const std::shared_ptr<UpgradeBuildingTimer>& timer);
    // The refresh push of a builder slot (its timer, or none for an empty slot).
    static void OnRefreshTimerUpdate(const std::shared_ptr<UpgradeBuildingTimer>& timer,
                                     const JsonNode& data);
    // The finish push of a builder slot.
    static void OnFinishUpgradeTimer(const std::shared_ptr<UpgradeBuildingTimer>& timer,
                                     const JsonNode& data);
    // "onRefreshBuildings": [[tile, type, level], ...] finished at once.
    static void OnFinishUpgradeAllBuildings(const JsonNode& data);

    // The completion toast: "BuildingCompleted", "<name> <Level> <level>", "construction_icon".
    static void ShowBuildingCompleted(const Building& building);
};

}  // namespace bluegray
