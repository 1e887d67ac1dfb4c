// The trail journey mode's own model, apart from the main game's: the configuration (client
// settings, characters, trails, events), the player's trail records, the trail's store offers, the
// castle level that unlocks landmarks, the live trail and its event, and the five flags every part
// of the trail scene watches. One instance for the life of the process; leaving the trail scene
// keeps it.
//
// Points of attention:
// - Each flag is a reactive value: a subscriber gets the current value at once and every change
//   after it; setting the value it holds publishes nothing.
// - The two notifications run through the main-thread queue, once per call, and only when
//   someone listens.
// - A reading refuses nothing: a section that is absent or of the wrong kind leaves its collection
//   empty; an id the definitions do not hold is logged and answered with none.
// - The store offers are kept as the server sent them until the trail's store reads them.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/reactive_property.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/trail_records.hpp"

namespace bluegray::ZOLT::Veldtrek {

class GameData {
  public:
    static GameData& Instance();

    // The trail's correction of the device clock (its network time writes it).
    Clock::Ticks TimeOffset{};
    DateTime CurrentTime() const { return Clock::UtcNow() + TimeOffset; }

    std::optional<Veldtrek::User> User;
    std::map<std::int32_t, Character> CharacterDefinitions;
    std::map<std::int32_t, Trail> TrailDefinitions;
    std::map<std::int32_t, Event> EventDefinitions;
    // By trail-record id, in reading order of the init data.
    std::map<std::int32_t, std::shared_ptr<Veldtrek::ActiveTrail>> ActiveTrails;
    std::vector<JsonNode> VeldStorePacks;
    std::shared_ptr<Veldtrek::ActiveEvent> ActiveEvent;
    std::shared_ptr<Veldtrek::ActiveTrail> ActiveTrail;
    Veldtrek::ClientConfig ClientConfig;
    std::vector<std::int32_t> ClaimedRewardsLandmarkIndexes;
    std::int32_t CastleLevel = 0;

    bool IsWalking() const { return isWalking_.Value(); }
    void SetIsWalking(bool value) { isWalking_.SetValue(value); }
    ReactiveProperty<bool>& IsWalkingObservable() { return isWalking_; }
    bool IsDayChanged() const { return isDayChanged_.Value(); }
    void SetIsDayChanged(bool value) { isDayChanged_.SetValue(value); }
    ReactiveProperty<bool>& IsDayChangedObservable() { return isDayChanged_; }
    bool IsStormyWeather() const { return isStormyWeather_.Value(); }
    void SetIsStormyWeather(bool value) { isStormyWeather_.SetValue(value); }
    ReactiveProperty<bool>& IsStormyWeatherObservable() { return isStormyWeather_; }
    bool IsEventCompleted() const { return isEventCompleted_.Value(); }
    void SetIsEventCompleted(bool value) { isEventCompleted_.SetValue(value); }
    ReactiveProperty<bool>& IsEventCompletedObservable() { return isEventCompleted_; }
    bool IsTrailPaused() const { return isTrailPaused_.Value(); }
    void SetIsTrailPaused(bool value) { isTrailPaused_.SetValue(value); }
    ReactiveProperty<bool>& IsTrailPausedObservable() { return isTrailPaused_; }

    static inline bluegray::Event<> OnCurrentTrailUpdated;
    static inline bluegray::Event<> OnActiveEventUpdated;

    bool HasActiveTrail() const { return ActiveTrail && !ActiveTrail->IsCompleted(); }
    bool HasActiveEvent() const { return ActiveTrail && ActiveEvent && !ActiveTrail->IsCompleted(); }

    void LoadConfigData(const JsonNode& config);
    void LoadInitData(const JsonNode& init);
    // Replaces the live trail from a trail reply's message.
    void SetCurrentTrail(const JsonNode& message);
    // One in-game day's share of the active event's food and money change.
    void UpdateCurrentTrailItems();

    // The event definition's parts; none or empty (logged) for an id the definitions lack.
    const Event* GetEvent(std::int32_t eventId) const;
    std::vector<EventChoice> GetEventChoices(std::int32_t eventId) const;
    std::optional<EventCategory> GetEventCategory(std::int32_t eventId) const;
    std::optional<EventTarget> GetEventTarget(std::int32_t eventId) const;
    bool EventChoiceHasLostADayOption(std::int32_t eventId, std::int32_t choiceId) const;
    const Trail* GetTrail(std::int32_t trailId) const;

    // A choice reply's outcomes for one entity (zero or one).
    static std::vector<EventChoiceOutcome> GetEventChoiceOutcomeList(const JsonNode& message,
                                                                     OutcomeEntity entity);
    // The same as named changes: items, then attributes, then "hour" when at least 1; a name
    // already there keeps its first value.
    static std::vector<std::pair<std::string, std::int32_t>> GetEventChoiceOutcomes(const JsonNode& message,
                                                                                    OutcomeEntity entity);

    // The definition of the active trail's type; none without one.
    const Trail* GetCurrentTrail() const;
    // The first landmark in reading order whose mile is at least `mile`, else the first one.
    const VeldtrekLandmark* GetLandmarkByMile(std::int32_t mile) const;
    // The last landmark in reading order whose mile is below `mile`, else the first one.
    const VeldtrekLandmark* GetPreviousLandmark(std::int32_t mile) const;
    const VeldtrekLandmark* GetLandmarkByIndex(std::int32_t index) const;

    static void UpdateCurrentTrailAction();
    static void UpdateActiveEventAction();

    // What the trail scene's views do with a mile step and a day's share (the environment and the
    // party, while they are there).
    struct Views {
        std::function<void(std::int32_t milesLeft)> UpdateMilesLeft;
        std::function<void(const std::vector<std::pair<std::string, std::int32_t>>&)> UpdatePartyStats;
        // The landmark's picture of a landmark event that comes already reached (one frame later).
        std::function<void(std::int32_t landmarkId)> GetLandmarkAsset;
        // Any other event that comes already reached: its scene object at distance 0, once the
        // record is the active event.
        std::function<void()> PlaceReachedEvent;
    };
    Views views;

    // Back to the state of a fresh process (tests).
    void ResetForTests();

  private:
    GameData() = default;

    ReactiveProperty<bool> isWalking_{false};
    ReactiveProperty<bool> isDayChanged_{false};
    ReactiveProperty<bool> isStormyWeather_{false};
    ReactiveProperty<bool> isEventCompleted_{true};
    ReactiveProperty<bool> isTrailPaused_{false};
};

}  // namespace bluegray::ZOLT::Veldtrek
