/*
 * Holds the trail's shared state: the definitions from the configuration, the player's trails, the
 * current trail with its event, and the flags the walk sets. LoadConfigData has to run before
 * LoadInitData and SetCurrentTrail, because building a trail looks up its definition here. The
 * lookups hand out pointers into the stored definitions, which the next configuration load
 * invalidates. Change notifications are posted to the main thread's queue instead of being invoked
 * on the spot, so subscribers run after the update that caused them.
 */
#include "trail/model/game_data.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/config/tolerant_json.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

namespace tj = tolerant_json;
using read::ObjectAt;

// Each value of the section stored under its "id"; the first of equal ids stays.
template <typename Record>
void ReadById(const JsonNode& json, std::string_view section, std::map<std::int32_t, Record>& map) {
    const JsonObject* entries = ObjectAt(json, section);
    if (entries == nullptr) return;
    for (const auto& entry : *entries) {
        Record record(entry.value());
        // Copied out first because the next line moves the record away.
        const std::int32_t id = record.Id;
        map.try_emplace(id, std::move(record));
    }
}

// The posted call keeps a reference, so the notification must outlive it. With no subscriber at
// this moment, or no engine, nothing is queued. Two calls before the queue runs give two
// invocations.
void Schedule(const bluegray::Event<>& notification) {
    if (!notification.HasSubscribers()) return;
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return;
    engine->MainThread().Post([&notification] { notification.Invoke(); });
}

}  // namespace

GameData& GameData::Instance() {
    static GameData instance;
    return instance;
}

void GameData::ResetForTests() {
    TimeOffset = {};
    User.reset();
    CharacterDefinitions.clear();
    TrailDefinitions.clear();
    EventDefinitions.clear();
    ActiveTrails.clear();
    VeldStorePacks.clear();
    // The event holds a raw pointer to its trail, so it goes before the trail does.
    ActiveEvent.reset();
    ActiveTrail.reset();
    ClientConfig = {};
    ClaimedRewardsLandmarkIndexes.clear();
    CastleLevel = 0;
    // Drops the hooks into the screens; callers test each hook before using it.
    views = {};
    isWalking_.SetValue(false);
    isDayChanged_.SetValue(false);
    isStormyWeather_.SetValue(false);
    // The one flag that rests at true: with no event under way, nothing is left to complete.
    isEventCompleted_.SetValue(true);
    isTrailPaused_.SetValue(false);
}

void GameData::LoadConfigData(const JsonNode& config) {
    // Everything is emptied first, so a section absent from the new configuration ends up empty
    // instead of keeping old records. Pointers from GetEvent, GetTrail and the landmark lookups
    // must not be kept across this call.
    ClientConfig = {};
    CharacterDefinitions.clear();
    TrailDefinitions.clear();
    EventDefinitions.clear();
    if (const JsonNode* client = tj::Member(config, "clientConfig"))
        ClientConfig = Veldtrek::ClientConfig(*client);
    ReadById(config, "characters", CharacterDefinitions);
    ReadById(config, "trails", TrailDefinitions);
    ReadById(config, "events", EventDefinitions);
}

// Replaces the lists of trails and store packs but leaves the current trail and event alone.
// Building a record that carries an event can change the shared walk flags as a side effect.
void GameData::LoadInitData(const JsonNode& init) {
    ActiveTrails.clear();
    VeldStorePacks.clear();
    if (const JsonNode* trails = tj::Member(init, "trails"); trails != nullptr && trails->is_array()) {
        for (const JsonNode& record : trails->get_array()) {
            if (!record.is_object()) continue;
            auto trail = std::make_shared<Veldtrek::ActiveTrail>(record);
            // A trail of unknown type is still kept, with the name from its record and CurrentDate
            // at MinDate().
            if (const Trail* definition = GetTrail(trail->TrailType))
                trail->UpdateTrailFromConfig(*definition);
            const std::int32_t id = trail->Id;
            ActiveTrails.try_emplace(id, std::move(trail));
        }
    }
    if (const JsonObject* store = ObjectAt(init, "store")) {
        for (const auto& entry : *store) VeldStorePacks.push_back(entry.value());
    }
    // Unlike the two lists, the castle level keeps its former value when the message has none.
    if (const JsonNode* castle = tj::Member(init, "castleLevel"))
        CastleLevel = tj::Int(castle, "castle level");
}

void GameData::SetCurrentTrail(const JsonNode& message) {
    // Dropped before the new trail is built, because the event points back to its trail without
    // owning it. If the message brings no trail, there is no active event afterwards, though
    // ActiveTrail stays.
    ActiveEvent.reset();
    if (const JsonNode* trail = tj::Member(message, "trail")) {
        // A null trail ends the whole update, so the claimed landmarks below are not read either.
        if (trail->is_null()) return;
        if (trail->is_object()) {
            auto record = std::make_shared<Veldtrek::ActiveTrail>(*trail);
            if (const Trail* definition = GetTrail(record->TrailType))
                record->UpdateTrailFromConfig(*definition);
            // Has to be set before the notification below, because UpdateActiveEventAction checks
            // this trail for completion. A call made while the record was being built still saw
            // the previous one.
            ActiveTrail = record;
            // Keeps the list pointing at the same object as ActiveTrail; a trail not yet in the
            // list is not added.
            if (auto found = ActiveTrails.find(record->Id); found != ActiveTrails.end())
                found->second = record;
            if (record->ActiveEvent) {
                ActiveEvent = record->ActiveEvent;
                UpdateActiveEventAction();
            }
            UpdateCurrentTrailAction();
        }
    }
    if (const JsonNode* claimed = tj::Member(message, "claimedRewardsLandmarkIndexes");
        claimed != nullptr && claimed->is_array()) {
        // Replaced as a whole, and only when the message carries an array; otherwise the earlier
        // claims stay.
        ClaimedRewardsLandmarkIndexes.clear();
        for (const JsonNode& index : claimed->get_array())
            ClaimedRewardsLandmarkIndexes.push_back(tj::Int(&index, "claimed landmark"));
    }
}

// Applies one day's share of the event's food and money to the party's stock.
void GameData::UpdateCurrentTrailItems() {
    if (!ActiveTrail || !ActiveEvent) return;
    // An event within the current day carries no share (there is no day to divide by).
    if (ActiveEvent->DaysToGo == 0) return;
    auto& items = ActiveTrail->TrailItems;
    const auto food = items.find(TrailItemDefinition::Food);
    const auto money = items.find(TrailItemDefinition::Currency);
    // Both entries must exist; if one is missing, neither is changed.
    if (food == items.end() || money == items.end()) {
        log::Error("[Veldtrek] the trail {} has no food or money to share out", ActiveTrail->Id);
        return;
    }
    const float days = static_cast<float>(ActiveEvent->DaysToGo);
    // Floor rounds towards the lower number, so losses grow and gains shrink: -50 food over 3 days
    // costs 17 a day, while +50 brings 16.
    const auto foodShare = static_cast<std::int32_t>(std::floor(ActiveEvent->Food / days));
    const auto moneyShare = static_cast<std::int32_t>(std::floor(ActiveEvent->Currency / days));
    // The stock stops at 0: 10 food with a share of -17 leaves 0, while the view is given the
    // share itself, -17.
    food->second = std::max(0, food->second + foodShare);
    money->second = std::max(0, money->second + moneyShare);
    if (views.UpdatePartyStats) views.UpdatePartyStats({{"Food", foodShare}, {"Currency", moneyShare}});
}

const Event* GameData::GetEvent(std::int32_t eventId) const {
    const auto found = EventDefinitions.find(eventId);
    if (found == EventDefinitions.end()) {
        log::Error("[Veldtrek] the event {} is not defined", eventId);
        return nullptr;
    }
    return &found->second;
}

// Returns a copy, so an event's choices stay valid when the definitions are reloaded. An undefined
// event gives an empty list.
std::vector<EventChoice> GameData::GetEventChoices(std::int32_t eventId) const {
    const Event* event = GetEvent(eventId);
    return event ? event->EventChoices : std::vector<EventChoice>{};
}

std::optional<EventCategory> GameData::GetEventCategory(std::int32_t eventId) const {
    const Event* event = GetEvent(eventId);
    return event ? std::optional(event->Category) : std::nullopt;
}

std::optional<EventTarget> GameData::GetEventTarget(std::int32_t eventId) const {
    const Event* event = GetEvent(eventId);
    return event ? std::optional(event->Target) : std::nullopt;
}

// Searches the map directly instead of through GetEvent, so an unknown event answers false without
// an error in the log.
bool GameData::EventChoiceHasLostADayOption(std::int32_t eventId, std::int32_t choiceId) const {
    const auto found = EventDefinitions.find(eventId);
    if (found == EventDefinitions.end()) return false;
    const EventChoice* choice = found->second.GetEventChoiceById(choiceId);
    return choice != nullptr && choice->HasLostADayOption();
}

// Logs at each failed lookup. A record of unknown type is therefore reported twice while loading,
// once by its constructor and once by the loader.
const Trail* GameData::GetTrail(std::int32_t trailId) const {
    const auto found = TrailDefinitions.find(trailId);
    if (found == TrailDefinitions.end()) {
        log::Error("[Veldtrek] the trail {} is not defined", trailId);
        return nullptr;
    }
    return &found->second;
}

std::vector<EventChoiceOutcome> GameData::GetEventChoiceOutcomeList(const JsonNode& message,
                                                                    OutcomeEntity entity) {
    std::vector<EventChoiceOutcome> outcomes;
    const JsonObject* all = ObjectAt(message, "outcome");
    if (all == nullptr) return outcomes;
    // The outcomes are keyed by the entity's number written as text, so an entity of value 2 reads
    // the member "2". The list holds one outcome at most.
    if (const JsonNode* one = all->if_contains(std::to_string(static_cast<std::int32_t>(entity))))
        outcomes.emplace_back(*one);
    return outcomes;
}

std::vector<std::pair<std::string, std::int32_t>> GameData::GetEventChoiceOutcomes(const JsonNode& message,
                                                                                   OutcomeEntity entity) {
    std::vector<std::pair<std::string, std::int32_t>> changes;
    // Keeps the first change under each name and leaves out empty names. Items are added before
    // attributes, so an item wins over an attribute of the same name.
    auto add = [&changes](std::string name, std::int32_t value) {
        const bool known =
            std::any_of(changes.begin(), changes.end(), [&](const auto& c) { return c.first == name; });
        if (!known && !name.empty()) changes.emplace_back(std::move(name), value);
    };
    for (const EventChoiceOutcome& outcome : GetEventChoiceOutcomeList(message, entity)) {
        for (const auto& [item, change] : outcome.OutcomeItems) add(std::string(NameOf(item)), change);
        for (const auto& [attribute, change] : outcome.CharacterAttributes)
            add(std::string(NameOf(attribute)), change);
        // Hours below 1 are not listed.
        if (outcome.Hours >= 1) add("hour", outcome.Hours);
    }
    return changes;
}

const Trail* GameData::GetCurrentTrail() const {
    return ActiveTrail ? GetTrail(ActiveTrail->TrailType) : nullptr;
}

// Takes the first landmark at or beyond the mile, which relies on ascending order. With landmarks
// at 100, 200 and 300, mile 100 gives 100 and mile 150 gives 200; mile 350 lies past them all and
// falls back to the first.
const VeldtrekLandmark* GameData::GetLandmarkByMile(std::int32_t mile) const {
    const Trail* trail = GetCurrentTrail();
    if (trail == nullptr || !trail->Landmarks || trail->Landmarks->empty()) return nullptr;
    for (const auto& [key, landmark] : *trail->Landmarks) {
        if (key >= mile) return &landmark;
    }
    return &trail->Landmarks->front().second;
}

// Strictly before the mile, so standing on a landmark gives the one behind it: with 100, 200 and
// 300, mile 200 gives 100 and mile 350 gives 300. At or before the first landmark, the first is
// returned.
const VeldtrekLandmark* GameData::GetPreviousLandmark(std::int32_t mile) const {
    const Trail* trail = GetCurrentTrail();
    if (trail == nullptr || !trail->Landmarks || trail->Landmarks->empty()) return nullptr;
    const VeldtrekLandmark* previous = nullptr;
    for (const auto& [key, landmark] : *trail->Landmarks) {
        if (key < mile) previous = &landmark;
    }
    return previous ? previous : &trail->Landmarks->front().second;
}

// Compares the landmark's own Index, not its place in the list, and gives null when none matches
// instead of falling back to the first.
const VeldtrekLandmark* GameData::GetLandmarkByIndex(std::int32_t index) const {
    const Trail* trail = GetCurrentTrail();
    if (trail == nullptr || !trail->Landmarks) return nullptr;
    for (const auto& [key, landmark] : *trail->Landmarks) {
        if (landmark.Index == index) return &landmark;
    }
    return nullptr;
}

void GameData::UpdateCurrentTrailAction() {
    Schedule(OnCurrentTrailUpdated);
}

void GameData::UpdateActiveEventAction() {
    const GameData& data = Instance();
    // A completed trail sends no event notification, whereas UpdateCurrentTrailAction makes no
    // such check.
    if (data.ActiveTrail && !data.ActiveTrail->IsCompleted()) Schedule(OnActiveEventUpdated);
}

}  // namespace bluegray::ZOLT::Veldtrek
