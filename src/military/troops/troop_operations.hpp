// The troop side of the game: training (or upgrading), healing and liberating troops, the three
// server timers that follow them, the pushes that bring new timers and new troop counts, and the
// events through which the barracks, hospital and prison camp windows learn of it.
//
// Points of attention:
// - Every push step runs on the main thread, in arrival order: the in-progress flags, the expiry of a
//   held timer and the replacement of the troop objects are made there too, so no reader races them.
// - While a flag is set, a new timer of its kind only moves the held timer's times: the queue
//   display keeps the object it shows.
// - A finish push with no timer of its kind held shows its toast and refreshes as usual; there is
//   nothing to expire.
// - Only code 200 is success: a refused training shows the error toast; a refused heal or
//   liberation shows nothing and leaves every window open.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {
class TrainTroopsTimer;
class HealTroopsTimer;
class LiberateTroopsTimer;
}  // namespace bluegray

namespace bluegray::military {

class TroopOperations {
  public:
    // GameManager::StartTrain / StartHeal / StartLiberate: each starts its routine on the
    // controller's routine host (nothing without one, logged).
    static void StartTrain(std::uint32_t tier, std::uint32_t type, std::uint32_t amount,
                           std::uint32_t goldCost, std::uint32_t upgradeFrom);
    static void StartHeal(const JsonObject& troops, bool instantHeal);
    static void StartLiberate(const JsonObject& troops, bool instantHeal);
    // Game::HealAvATroops: the battlefield hospital's heal; on success every window closes, on any
    // other code a toast asks to try again later.
    static void HealAvATroops(const JsonObject& troops, bool instantHeal);
    static Routine IHealAvATroops(JsonObject troops, bool instantHeal);
    static Routine IStartTrain(std::uint32_t tier, std::uint32_t type, std::uint32_t amount,
                               std::uint32_t goldCost, std::uint32_t upgradeFrom);
    static Routine IStartHeal(JsonObject troops, bool instantHeal);
    static Routine IStartLiberate(JsonObject troops, bool instantHeal);

    static void SetTrainTimer(const std::shared_ptr<TrainTroopsTimer>& timer);
    static void SetHealTroopsTimer(const std::shared_ptr<HealTroopsTimer>& timer);
    static void SetLiberateTroopsTimer(const std::shared_ptr<LiberateTroopsTimer>& timer);

    static void FireOnBarracksWindowUpdate();
    static void FireOnUpdateHospitalTroops();
    static void FireOnUpdatePrisonCampTroops(std::uint32_t prisoners);
    static void FireOnUpdatePrisonCampCapacity(std::uint32_t selectedTroops);

    // The pushes.
    static void OnRefreshTrainTimer(const JsonNode& body);
    static void OnFinishTrainTimer();
    static void OnRefreshHealTroopsTimer(const JsonNode& body);
    static void OnFinishHealTroopsTimer();
    static void OnRefreshLiberateTroopsTimer(const JsonNode& body);
    static void OnFinishLiberatedTroopsTimer();
    static void OnRefreshTroops(const JsonNode& body);
    static void OnRefreshTroopsInjured(const JsonNode& body);
    static void OnRefreshTroopsImprisoned(const JsonNode& body);
};

}  // namespace bluegray::military
