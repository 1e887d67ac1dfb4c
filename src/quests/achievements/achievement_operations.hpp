// The controller's achievement operations: the load at the end of the game start, the two
// favourite-slot requests and the events that announce a favourite change, and the check that
// unlocks the platform's own achievements from the server's completed platform quests and two
// local thresholds.
//
// Points of attention:
// - The load replaces Game::m_AchievementsData only once a reply of code 200 with "achievements"
//   has been read whole; any other reply, the remote flag "achievements" off, or a request that
//   cannot be sent leaves the record as it was and lets the game start go on.
// - The favourite requests change no record: their caller pins or unpins after a true answer and
//   fires the event. Only code 200 is true; a request that cannot be sent is false.
// - The platform check waits (frame by frame) until the game start is no longer initialising.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "model/state/achievement_records.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/loop/task.hpp"

namespace bluegray::quests {

class AchievementOperations {
  public:
    // GameManager::LoadAchievements: "city.cityHandler.getAchievements" {}.
    static Task<> LoadAchievements();
    // The record of an "achievements" document: the overall chests and points, the four
    // categories that are present (Warfare, Coalition, Administration, Community) and the
    // favourites.
    static std::shared_ptr<AchievementsData> ReadAchievements(const JsonNode& document);

    // "city.profileHandler.setFavoriteAchievement" {"taskId","type","slot"}: true on code 200.
    static Task<bool> SetFavoriteAchievements(std::int32_t achievementId, std::int32_t categoryId,
                                              std::int32_t slotNumber);
    // "city.profileHandler.removeFavoriteAchievement" {"slot"}: true on code 200.
    static Task<bool> RemoveFavoriteAchievement(std::int32_t slotNumber);
    static void FireOnAddFavoriteAchievement(const std::shared_ptr<Achievement>& achievement);
    static void FireOnRemoveAchievement(const std::shared_ptr<Achievement>& achievement);

    // Starts ICheckCompletedAchievments on the main-scene controller (logged without one).
    static void CheckCompletedAchievments();
    // "city.googleQuestsHandler.getCompletedQuests" {}: each completed platform quest of the reply
    // unlocks its platform achievement; then, whatever the reply, the power and hero thresholds.
    static Routine ICheckCompletedAchievments();

    // The remote flag "achievements" (on without the flags component).
    static bool AchievementsEnabled();
};

}  // namespace bluegray::quests
