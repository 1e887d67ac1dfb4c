/*
 * Builds the trail's records from JSON, each constructor reading its own node and handing nested
 * nodes down: a trail builds its landmarks, an event its choices, a choice its configured
 * outcomes. Object keys that stand for numbers go through KeyNumber, and values that may carry a
 * sign through read::Signed, so one unreadable entry is dropped without losing its neighbours. A
 * character also keeps its changes in maps apart from its current attributes. Landmark locking is
 * the one answer here that depends on live state, the castle level in GameData.
 */
#include "trail/model/trail_records.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "foundation/format/date_format.hpp"
#include "model/config/tolerant_json.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "trail/model/game_data.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

namespace tj = tolerant_json;
using read::ObjectAt;

// The enumeration number of an object key ("1", "2"); none for a key that is not a whole number.
std::optional<std::int32_t> KeyNumber(std::string_view key) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // The whole key must be consumed: "2" gives 2, while "2x", "+2" and a number too large for 32
    // bits give none. A minus sign is accepted.
    if (key.empty() || error != std::errc{} || end != key.data() + key.size()) return std::nullopt;
    return value;
}

// Fills `map` from an object of enumeration numbers to signed number texts; entries that are no
// number are skipped (and logged under `what`).
template <typename Enum, typename Value>
void ReadSignedMap(const JsonNode* json, std::map<Enum, Value>& map, std::string_view what) {
    // The map is filled, not cleared, so a caller that reuses one must empty it first, as the
    // SetUpdated methods do. A missing node then leaves it empty.
    if (json == nullptr || !json->is_object()) return;
    for (const auto& entry : json->get_object()) {
        const std::optional<std::int32_t> key = KeyNumber(entry.key());
        const std::optional<double> value = read::Signed(&entry.value());
        if (!key || !value) {
            log::Warn("[Veldtrek] {}: the entry \"{}\" is no number; skipped", what,
                      std::string(entry.key()));
            continue;
        }
        // The number is not checked against the enumerators, so a key such as "9" is stored under
        // a value that has no name.
        map[static_cast<Enum>(*key)] = static_cast<Value>(*value);
    }
}

}  // namespace

std::string_view NameOf(TrailItemDefinition item) {
    switch (item) {
        case TrailItemDefinition::Food:
            return "Food";
        case TrailItemDefinition::Water:
            return "Water";
        case TrailItemDefinition::Currency:
            return "Currency";
        case TrailItemDefinition::Chest:
            return "Chest";
    }
    // Reached for numbers cast from JSON keys that match no enumerator; the empty name lets
    // callers go on without a special case.
    return {};
}

std::string_view NameOf(CharacterAttribute attribute) {
    switch (attribute) {
        case CharacterAttribute::Health:
            return "Health";
        case CharacterAttribute::Stamina:
            return "Stamina";
        case CharacterAttribute::Morale:
            return "Morale";
        case CharacterAttribute::Hygiene:
            return "Hygiene";
    }
    return {};
}

std::optional<CharacterAttribute> AttributeNamed(std::string_view name) {
    for (CharacterAttribute attribute : {CharacterAttribute::Health, CharacterAttribute::Stamina,
                                         CharacterAttribute::Morale, CharacterAttribute::Hygiene}) {
        // The match is exact and case-sensitive, so "Food" or "hour" finds no attribute.
        if (NameOf(attribute) == name) return attribute;
    }
    return std::nullopt;
}

namespace read {

std::optional<double> Signed(const JsonNode* node) {
    if (node == nullptr) return std::nullopt;
    // A JSON number can be held as a signed integer, an unsigned integer or a double, so all three
    // are tried before text.
    if (node->is_int64()) return static_cast<double>(node->get_int64());
    if (node->is_uint64()) return static_cast<double>(node->get_uint64());
    if (node->is_double()) return node->get_double();
    if (!node->is_string()) return std::nullopt;
    std::string_view text = node->get_string();
    // std::from_chars takes a leading minus but no plus, so "+5" must lose its sign to read as 5;
    // "-3" passes unchanged.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The text must be used up to its end: in fixed notation "1e3" stops at the "e" and gives
    // none. The finite test is needed because from_chars also accepts "inf" and "nan".
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string TermOrItalic(const std::string& key) {
    std::string text = Localization::Instance().Get(key);
    return text.empty() ? "<i>" + key + "</i>" : text;
}

const JsonObject* ObjectAt(const JsonNode& json, std::string_view key) {
    const JsonNode* node = tj::Member(json, key);
    // The pointer leads into the caller's JSON tree and holds only while that tree lives
    // unchanged.
    return node != nullptr && node->is_object() ? &node->get_object() : nullptr;
}

DateTime Date(const JsonNode* node) {
    return Utils::GetDateValue(node).value_or(MinDate());
}

}  // namespace read

// ---------------------------------------------------------------- Character

Character::Character(const JsonNode& json) {
    Name = tj::Text(tj::Member(json, "name"));
    Id = tj::Int(tj::Member(json, "id"), "character id");
    Age = tj::Int(tj::Member(json, "age"), "character age");
    tj::ReadIf(json, "state", State,
               [](const JsonNode* node, std::string_view) { return tj::Int(node, "character state"); });
    if (const JsonNode* attributes = tj::Member(json, "attributes")) {
        // The map is created before its entries are read, so a member of the wrong kind leaves an
        // empty map, which differs from a character with no Attributes at all.
        Attributes.emplace();
        ReadSignedMap(attributes, *Attributes, "character attributes");
    }
    ReadSignedMap(tj::Member(json, "skills"), Skills, "character skills");
}

bool Character::IsAfflicted() const {
    if (!Attributes) return false;
    // An attribute missing from the map does not count as low. The limit is inclusive, so exactly
    // 5.0 is afflicted; Hygiene is left out of the test.
    auto low = [this](CharacterAttribute attribute) {
        const auto found = Attributes->find(attribute);
        return found != Attributes->end() && found->second <= 5.0f;
    };
    return low(CharacterAttribute::Health) || low(CharacterAttribute::Stamina) ||
           low(CharacterAttribute::Morale);
}

void Character::UpdateAttributes(float health, float stamina, float morale) {
    // A default-constructed character has no map, and dereferencing the empty optional would be
    // undefined behaviour. An existing map keeps its Hygiene entry.
    if (!Attributes) Attributes.emplace();
    (*Attributes)[CharacterAttribute::Health] = health;
    (*Attributes)[CharacterAttribute::Stamina] = stamina;
    (*Attributes)[CharacterAttribute::Morale] = morale;
}

void Character::OnDemandUpdateAttributes(float health, float stamina, float morale) {
    // Overwrites these three entries without clearing, so a Hygiene entry left by
    // OnDemandUpdateAttributesDict stays. Attributes itself is not changed.
    OnDemandUpdatedAttributes[CharacterAttribute::Health] = health;
    OnDemandUpdatedAttributes[CharacterAttribute::Stamina] = stamina;
    OnDemandUpdatedAttributes[CharacterAttribute::Morale] = morale;
}

void Character::OnDemandUpdateAttributesDict(
    const std::vector<std::pair<std::string, std::int32_t>>& changes) {
    // Each call replaces the earlier on-demand values, even when no name in the list is an
    // attribute. If a name occurs twice, the later value wins.
    OnDemandUpdatedAttributes.clear();
    for (const auto& [name, value] : changes) {
        if (const std::optional<CharacterAttribute> attribute = AttributeNamed(name))
            OnDemandUpdatedAttributes[*attribute] = static_cast<float>(value);
    }
}

void Character::SetUpdatedAttributes(const JsonNode* json) {
    UpdatedAttributes.clear();
    // The on-demand values are dropped together with the old update, so none outlives the arrival
    // of a new one. A null node simply empties both maps.
    OnDemandUpdatedAttributes.clear();
    ReadSignedMap(json, UpdatedAttributes, "updated attributes");
}

void Character::SetUpdatedSkills(const JsonNode* json) {
    // Unlike SetUpdatedAttributes, this leaves the on-demand values alone.
    UpdatedSkills.clear();
    ReadSignedMap(json, UpdatedSkills, "updated skills");
}

// ---------------------------------------------------------------- landmarks and trails

VeldtrekLandmark::VeldtrekLandmark(const JsonNode& json) {
    LandmarkType = tj::Int(tj::Member(json, "id"), "landmark id");
    Index = tj::Int(tj::Member(json, "index"), "landmark index");
    Miles = tj::Int(tj::Member(json, "miles"), "landmark miles");
    RequiredCastleLevel = tj::Int(tj::Member(json, "requiredCastleLevel"), "landmark castle level");
    const JsonNode* rewards = tj::Member(json, "rewards");
    if (rewards == nullptr) return;
    // From here Rewards is present even if neither items nor a chest follow, so a caller must
    // still expect an empty map.
    Rewards.emplace();
    if (const JsonObject* items = ObjectAt(*rewards, "items")) {
        for (const auto& entry : *items) {
            if (const std::optional<std::int32_t> key = KeyNumber(entry.key()))
                (*Rewards)[static_cast<TrailItemDefinition>(*key)] = {tj::UInt(&entry.value(), "reward"), {}};
        }
    }
    // Read after the items so that a named chest replaces an entry the items may hold under key
    // "4"; its amount is fixed at 1 and the name comes from the JSON.
    if (const JsonNode* chest = tj::Member(*rewards, "chest"))
        (*Rewards)[TrailItemDefinition::Chest] = {1u, tj::Text(chest)};
}

bool VeldtrekLandmark::IsLocked() const {
    // Compared at each call, so a raised castle level unlocks the landmark without rebuilding it.
    // A level equal to the requirement is enough.
    return GameData::Instance().CastleLevel < RequiredCastleLevel;
}

Trail::Trail(const JsonNode& json) {
    Name = tj::Text(tj::Member(json, "name"));
    Id = tj::Int(tj::Member(json, "id"), "trail id");
    Miles = tj::Int(tj::Member(json, "miles"), "trail miles");
    Mph = tj::Float(tj::Member(json, "mph"), "trail mph");
    if (const JsonNode* events = tj::Member(json, "events")) {
        if (const JsonObject* landmarks = ObjectAt(*events, "landmarks")) {
            Landmarks.emplace();
            for (const auto& entry : *landmarks) {
                // The mile comes from the object's key, independently of the landmark's own
                // "miles" member.
                const std::optional<std::int32_t> mile = KeyNumber(entry.key());
                if (!mile) {
                    log::Warn("[Veldtrek] trail {}: landmark key \"{}\" is no mile", Id,
                              std::string(entry.key()));
                    continue;
                }
                // Appended, not sorted: GameData's searches by mile take the first or last match
                // in this order, so sorting here could change their answers.
                Landmarks->emplace_back(*mile, VeldtrekLandmark(entry.value()));
            }
        }
    }
    if (const JsonObject* items = ObjectAt(json, "items")) {
        for (const auto& entry : *items) {
            // A key that is no number is passed over without a log line, unlike the landmark keys
            // above.
            if (const std::optional<std::int32_t> key = KeyNumber(entry.key()))
                Items[static_cast<TrailItemDefinition>(*key)] = tj::UInt(&entry.value(), "trail item");
        }
    }
    if (const JsonNode* start = tj::Member(json, "startDate")) StartDate = read::Date(start);
}

// ---------------------------------------------------------------- events and choices

EventChoiceConfigOutcome::EventChoiceConfigOutcome(const JsonNode& json) {
    const JsonNode* hours = tj::Member(json, "hours");
    // An empty list must leave here: the starting INT32_MAX below would otherwise count as a lost
    // day.
    if (hours == nullptr || !hours->is_array() || hours->get_array().empty()) return;
    std::int32_t smallest = INT32_MAX;
    for (const JsonNode& hour : hours->get_array()) smallest = std::min(smallest, tj::Int(&hour, "hours"));
    // Hours of 24 and 30 have the minimum 24 and set the flag; 5 and 30 have the minimum 5 and do
    // not, since the choice may cost only 5 hours.
    HasLostADayOption = smallest > 23;
}

EventChoice::EventChoice(const JsonNode& json, std::int32_t eventId) {
    Id = tj::Int(tj::Member(json, "id"), "choice id");
    Actor = static_cast<EventActor>(tj::Int(tj::Member(json, "actor"), "choice actor"));
    // Id must already be read, as it is part of the key: event 7 with choice 2 looks up
    // "Event7Choice2" and "Event7Choice2ActorBrief".
    Text = read::TermOrItalic(fmt::format("Event{}Choice{}", eventId, Id));
    ActorBrief = read::TermOrItalic(fmt::format("Event{}Choice{}ActorBrief", eventId, Id));
    if (const JsonObject* outcomes = ObjectAt(json, "outcome")) {
        for (const auto& entry : *outcomes) {
            // EventChoiceConfigOutcome has no default constructor, so the map's operator[] could
            // not be used here.
            if (const std::optional<std::int32_t> key = KeyNumber(entry.key()))
                ConfigOutcomes.insert_or_assign(static_cast<OutcomeEntity>(*key),
                                                EventChoiceConfigOutcome(entry.value()));
        }
    }
}

bool EventChoice::HasLostADayOption() const {
    // One entity is enough, although within that entity every listed hour value must exceed 23. A
    // choice without configured outcomes gives false.
    return std::any_of(ConfigOutcomes.begin(), ConfigOutcomes.end(),
                       [](const auto& entry) { return entry.second.HasLostADayOption; });
}

Event::Event(const JsonNode& json) {
    Name = tj::Text(tj::Member(json, "name"));
    Id = tj::Int(tj::Member(json, "id"), "event id");
    Category = static_cast<EventCategory>(tj::Int(tj::Member(json, "category"), "event category"));
    Target = static_cast<EventTarget>(tj::Int(tj::Member(json, "target"), "event target"));
    if (const JsonNode* choices = tj::Member(json, "choices"); choices != nullptr && choices->is_array()) {
        // The event's Id has to be read before this loop, because each choice builds its text keys
        // from it.
        for (const JsonNode& choice : choices->get_array()) EventChoices.emplace_back(choice, Id);
    }
}

const EventChoice* Event::GetEventChoiceById(std::int32_t id) const {
    for (const EventChoice& choice : EventChoices) {
        // The result points into EventChoices and is valid only while that vector is unchanged;
        // with repeated ids the first choice wins.
        if (choice.Id == id) return &choice;
    }
    return nullptr;
}

EventChoiceOutcome::EventChoiceOutcome(const JsonNode& json) {
    // One generic reader serves both lists; the enumeration to cast to is taken from the pair type
    // of the list passed in.
    auto readChanges = [&json](std::string_view key, auto& list, std::string_view what) {
        const JsonObject* object = ObjectAt(json, key);
        if (object == nullptr) return;
        for (const auto& entry : *object) {
            const std::optional<std::int32_t> number = KeyNumber(entry.key());
            const std::optional<double> change = read::Signed(&entry.value());
            if (!number || !change) {
                log::Warn("[Veldtrek] outcome {}: \"{}\" is no change; skipped", what,
                          std::string(entry.key()));
                continue;
            }
            using Key = typename std::decay_t<decltype(list)>::value_type::first_type;
            // The fraction is cut towards zero, so "-2.7" becomes -2 and "+2.7" becomes 2. Entries
            // keep their reading order.
            list.emplace_back(static_cast<Key>(*number), static_cast<std::int32_t>(std::trunc(*change)));
        }
    };
    readChanges("items", OutcomeItems, "items");
    readChanges("attributes", CharacterAttributes, "attributes");
    Hours = tj::Int(tj::Member(json, "hours"), "outcome hours");
    IsGameOver = tj::Bool(tj::Member(json, "gameOver"));
    TransitionToMainGameEnabled = tj::Bool(tj::Member(json, "TransitionVeldBrv"));
    if (const JsonNode* pack = tj::Member(json, "triggerPack"); pack != nullptr && pack->is_object()) {
        StoreProductId = tj::Int(tj::Member(*pack, "id"), "pack id");
        const std::int32_t seconds = tj::Int(tj::Member(*pack, "duration"), "pack duration");
        // Despite its name this holds an end moment, not a length: a "duration" of 3600 gives the
        // server time at parsing plus one hour. Parsing the same reply later would therefore move
        // the end. Without a pack it stays MinDate.
        StoreProductDuration = Clock::ServerNow() + Seconds(seconds);
    }
}

Location::Location(const JsonNode& json) {
    Name = tj::Text(tj::Member(json, "name"));
    Id = tj::Int(tj::Member(json, "id"), "location id");
    Miles = tj::Int(tj::Member(json, "miles"), "location miles");
}

User::User(const JsonNode& json) {
    UserId = tj::Int(tj::Member(json, "id"), "trail user id");
    UserName = tj::Text(tj::Member(json, "name"));
}

ClientConfig::ClientConfig(const JsonNode& json) {
    const std::int32_t day = tj::Int(tj::Member(json, "dayDuration"), "day duration");
    // The division is done in float so that fractions survive: a day of 60 gives 2.5 seconds an
    // hour. A day of 0 keeps the default of 1.0.
    if (day > 0) InGameHourToSeconds = static_cast<float>(day) / 24.0f;
}

}  // namespace bluegray::ZOLT::Veldtrek
