// The trail journey mode's definitions as the configuration and the trail replies give them:
// characters, trails with their landmarks, events with their choices, a choice's configured and
// actual outcomes, and the trail's player. Plain data, each filled from its JSON node.
//
// Points of attention:
// - Absent keys read as 0, empty text or false; a value of the wrong kind is logged and read as 0.
//   The values that may be negative (attributes, skills, outcome changes) are read as signed
//   numbers from their text; the rest read a negative text as 0.
// - Enumeration-keyed maps take an object's key text as the enumeration's number ("1", "2").
// - Dates that do not parse give MinDate.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"
#include "platform/localization/culture.hpp"

namespace bluegray::ZOLT::Veldtrek {

enum class CharacterAttribute : std::int32_t { Health = 1, Stamina = 2, Morale = 3, Hygiene = 4 };
enum class CharacterSkill : std::int32_t { Hunting = 1, Fishing = 2, Cooking = 3, Building = 4 };
enum class CharacterState : std::int32_t { Alive = 0, Dead = 1, Deserted = 2 };
enum class EventCategory : std::int32_t {
    Food = 1,
    Disease = 2,
    Rest = 3,
    DeathAndDesertion = 4,
    Landmark = 5
};
enum class EventTarget : std::int32_t { Party = 1, Character = 2 };
enum class EventActor : std::int32_t { Party = 1, Character = 2 };
enum class OutcomeEntity : std::int32_t { Party = 1, ChosenCharacter = 2, TriggerCharacter = 3 };
enum class TrailItemDefinition : std::int32_t { Food = 1, Water = 2, Currency = 3, Chest = 4 };
enum class PaceTypeDefinition : std::int32_t { Normal = 8, Fast = 12, Gruesome = 16 };
enum class RationTypeDefinition : std::int32_t { Normal = 3, Meager = 2, BareBone = 1 };

// The names the outcome maps and the interface use ("Food", "Health", ...); empty for a number
// that names nothing.
std::string_view NameOf(TrailItemDefinition item);
std::string_view NameOf(CharacterAttribute attribute);
std::optional<CharacterAttribute> AttributeNamed(std::string_view name);

// The date a missing or unreadable date reads as.
inline DateTime MinDate() {
    return kMinDateTime;
}

// Reads shared by the trail's records.
namespace read {
// A number from its text or a JSON number, with its sign; none for anything else.
std::optional<double> Signed(const JsonNode* node);
// The localised term, or "<i>key</i>" when the term is missing or empty.
std::string TermOrItalic(const std::string& key);
// The member `key` when it is an object; none otherwise.
const JsonObject* ObjectAt(const JsonNode& json, std::string_view key);
// A date of the server's formats; MinDate when absent or unreadable.
DateTime Date(const JsonNode* node);
}  // namespace read

class Character {
  public:
    Character() = default;  // the interface's empty figure: no Attributes map
    explicit Character(const JsonNode& json);

    std::int32_t Id = 0;
    std::int32_t Age = 0;
    std::string Name;
    std::optional<std::map<CharacterAttribute, float>> Attributes;
    std::map<CharacterAttribute, float> OnDemandUpdatedAttributes;
    std::map<CharacterAttribute, float> UpdatedAttributes;
    std::map<CharacterSkill, float> UpdatedSkills;
    std::map<CharacterSkill, float> Skills;
    CharacterState State = CharacterState::Alive;

    bool IsDead() const { return State == CharacterState::Dead; }
    bool HasDeserted() const { return State == CharacterState::Deserted; }
    // Health, Stamina or Morale at 5.0 or below.
    bool IsAfflicted() const;

    void UpdateAttributes(float health, float stamina, float morale);
    void OnDemandUpdateAttributes(float health, float stamina, float morale);
    // Keeps only the entries named after an attribute; item names and "hour" carry nothing for a
    // character.
    void OnDemandUpdateAttributesDict(const std::vector<std::pair<std::string, std::int32_t>>& changes);
    void SetUpdatedAttributes(const JsonNode* json);
    void SetUpdatedSkills(const JsonNode* json);
};

// Unlocks by the player's castle level (GameData::CastleLevel).
class VeldtrekLandmark {
  public:
    VeldtrekLandmark() = default;
    explicit VeldtrekLandmark(const JsonNode& json);

    std::int32_t LandmarkType = 0;
    std::int32_t Index = 0;
    std::int32_t Miles = 0;
    std::int32_t RequiredCastleLevel = 0;
    // Item to (amount, chest name); absent without "rewards".
    std::optional<std::map<TrailItemDefinition, std::pair<std::uint32_t, std::string>>> Rewards;

    bool IsLocked() const;
};

class Trail {
  public:
    Trail() = default;
    explicit Trail(const JsonNode& json);

    std::int32_t Id = 0;
    std::string Name;
    std::int32_t Miles = 0;
    float Mph = 0;
    std::map<TrailItemDefinition, std::uint32_t> Items;
    DateTime StartDate = MinDate();
    // Mile to landmark, in reading order (the configuration's order, not the miles' order).
    std::optional<std::vector<std::pair<std::int32_t, VeldtrekLandmark>>> Landmarks;
};

class EventChoiceConfigOutcome {
  public:
    explicit EventChoiceConfigOutcome(const JsonNode& json);
    // Every possible outcome costs a whole day or more (the smallest of "hours" above 23).
    bool HasLostADayOption = false;
};

class EventChoice {
  public:
    EventChoice(const JsonNode& json, std::int32_t eventId);

    std::int32_t Id = 0;
    std::string Text;
    EventActor Actor = EventActor::Party;
    std::string ActorBrief;
    std::map<OutcomeEntity, EventChoiceConfigOutcome> ConfigOutcomes;

    bool HasLostADayOption() const;
};

class Event {
  public:
    Event() = default;
    explicit Event(const JsonNode& json);

    std::int32_t Id = 0;
    std::string Name;
    EventCategory Category = EventCategory::Food;
    EventTarget Target = EventTarget::Party;
    std::vector<EventChoice> EventChoices;

    const EventChoice* GetEventChoiceById(std::int32_t id) const;
};

// One entity's result of a chosen option.
class EventChoiceOutcome {
  public:
    explicit EventChoiceOutcome(const JsonNode& json);

    std::vector<std::pair<TrailItemDefinition, std::int32_t>> OutcomeItems;
    std::vector<std::pair<CharacterAttribute, std::int32_t>> CharacterAttributes;
    std::int32_t Hours = 0;
    bool IsGameOver = false;
    bool TransitionToMainGameEnabled = false;
    std::int32_t StoreProductId = 0;
    DateTime StoreProductDuration = MinDate();
};

struct Item {
    std::int32_t ItemId = 0;
    std::uint32_t Quantity = 0;
};

class Location {
  public:
    explicit Location(const JsonNode& json);
    std::int32_t Id = 0;
    std::string Name;
    std::int32_t Miles = 0;
};

class User {
  public:
    explicit User(const JsonNode& json);
    User(std::string name, std::int32_t id) : UserId(id), UserName(std::move(name)) {}
    void UpdateUserData(const JsonNode&) {}

    std::int32_t UserId = 0;
    std::string UserName;
};

class ClientConfig {
  public:
    ClientConfig() = default;
    explicit ClientConfig(const JsonNode& json);
    // Seconds of game time of one in-game hour: "dayDuration" / 24; 1.0 when the day's length is
    // absent or not above 0 (it is the walk timer's period and must be positive).
    float InGameHourToSeconds = 1.0f;
};

}  // namespace bluegray::ZOLT::Veldtrek
