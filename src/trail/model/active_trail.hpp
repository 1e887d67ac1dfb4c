// The trail as played: the player's trail record (ActiveTrail) with the event the party walks
// towards (ActiveEvent) and the next landmark (LandmarkEvent), rebuilt from each trail reply, and
// the walk's arithmetic: one mile step at a time, in-game hours from the miles walked, days from
// the daily pace, the calendar date, and the event's completion when the miles run out.
//
// Points of attention:
// - Building an event changes GameData's flags (IsWalking, IsEventCompleted); an event that
//   arrives with no miles to go completes at once and, unless it arrived reached, reports itself
//   reached through the controller.
// - Member and trail-definition ids of a record must be known to the configuration; an unknown id
//   is logged and the record is read without it.
// - The pace and ration choices of the journey window are local settings ("VeldtrekPace",
//   "VeldtrekRations").
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/json/json.hpp"
#include "trail/model/trail_records.hpp"

namespace bluegray::ZOLT::Veldtrek {

class ActiveTrail;

class LandmarkEvent {
  public:
    LandmarkEvent(const JsonNode& json, const ActiveTrail& trail);

    std::int32_t Id = 0;
    std::string Name;
    std::string Description;
    std::int32_t EventTriggerMile = 0;
    std::int32_t MilesToGo = 0;
    std::int32_t RequiredCastleLevel = 0;

    bool IsLocked() const;
};

// The event ids with handling of their own.
enum class SpecialEventType : std::int32_t {
    Dead = 5,
    Desertion = 6,
    BrokenLeg = 103,
    SicklyTrail = 104,
    SleepyCharacter = 106,
};

class ActiveEvent {
  public:
    ActiveEvent(const JsonNode& json, ActiveTrail& trail);

    std::int32_t Id = 0;
    std::string Name;
    std::string Description;
    std::int32_t MilesToGo = 0;
    std::int32_t EventTriggeringMile = 0;
    float Food = 0;
    float Currency = 0;
    std::int32_t HoursToGo = 0;
    std::int32_t DaysToGo = 0;
    std::vector<EventChoice> Choices;
    DateTime EventEndDate = MinDate();
    std::shared_ptr<Character> TriggeredCharacter;
    bool IsHiddenEvent = false;
    bool HasUpdatedPace = false;
    bool HasUpdatedRation = false;
    bool IsReached = false;
    // The option the player picked (the choice button writes it).
    std::optional<EventChoice> CurrentChoice;

    std::int32_t CurrentHour() const { return currentHour_; }
    ActiveTrail& Trail() const { return *trail_; }

    bool IsDeathEvent() const { return Id == static_cast<std::int32_t>(SpecialEventType::Dead); }
    bool IsDesertionEvent() const { return Id == static_cast<std::int32_t>(SpecialEventType::Desertion); }
    bool IsBrokenLegEvent() const { return Id == static_cast<std::int32_t>(SpecialEventType::BrokenLeg); }
    bool IsSicklyTrailEvent() const { return Id == static_cast<std::int32_t>(SpecialEventType::SicklyTrail); }
    bool IsSleepyCharacterEvent() const {
        return Id == static_cast<std::int32_t>(SpecialEventType::SleepyCharacter);
    }
    // The event is the trail's next landmark (false when the trail has none).
    bool IsLandmarkEvent() const;

    std::int32_t MilesLeft() const { return milesLeft_; }
    // One step of the walk (see the header's note).
    void SetMilesLeft(std::int32_t value);
    // The event is reached: the flags follow, the views refresh and, unless the record arrived
    // reached, the server is told.
    void SetEventCompleted();
    // The party walks on into a landmark (not for the first event).
    bool IsMoving() const;

  private:
    ActiveTrail* trail_;
    std::int32_t currentHour_ = 0;
    std::int32_t milesLeft_ = 0;
};

class ActiveTrail {
  public:
    explicit ActiveTrail(const JsonNode& json);
    ActiveTrail(const ActiveTrail&) = delete;
    ActiveTrail& operator=(const ActiveTrail&) = delete;

    std::int32_t Id = 0;
    std::int32_t TrailType = 0;
    std::int32_t UserId = 0;
    std::string Name;
    PaceTypeDefinition DailyPace = PaceTypeDefinition::Normal;
    std::int32_t TotalMiles = 0;
    RationTypeDefinition DailyRation = RationTypeDefinition::Normal;
    std::int32_t TotalHours = 0;
    DateTime CreatedAt = MinDate();
    DateTime CompletedAt = MinDate();
    std::map<TrailItemDefinition, std::int32_t> TrailItems;
    std::map<std::int32_t, std::shared_ptr<Character>> Characters;
    std::shared_ptr<Veldtrek::ActiveEvent> ActiveEvent;
    std::unique_ptr<Veldtrek::LandmarkEvent> LandmarkEvent;
    DateTime CurrentDate = MinDate();
    std::int32_t EventStartingHour = 0;
    std::int32_t MilesBetweenRandomAndLandmarkEvent = 0;
    float Mph = 0;
    std::int32_t OngoingTotalMiles = 0;

    bool IsCompleted() const { return CompletedAt != MinDate(); }

    // Name from the definition; CurrentDate = the definition's StartDate + TotalHours hours.
    void UpdateTrailFromConfig(const Trail& configTrail);
    void UpdateTravelDays(std::int32_t days);

    void SetIntermediaryPace(std::int32_t pace);
    std::int32_t GetIntermediaryPace() const;
    void DeleteIntermediaryPace();
    void SetIntermediaryRation(std::int32_t ration);
    std::int32_t GetIntermediaryRation() const;
    void DeleteIntermediaryRation();
};

}  // namespace bluegray::ZOLT::Veldtrek
