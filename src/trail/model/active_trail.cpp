/*
 * Turns a trail reply into the trail, its next landmark and its event, then moves the walk on step
 * by step. ActiveTrail's constructor builds the party and the landmark before the event, because
 * the event looks both up through its pointer to the trail. SetMilesLeft then derives the miles
 * walked, the hours and the days, and ends in SetEventCompleted, which sets the shared GameData
 * flags and tells the manager. The pace and ration choices stay apart in the local settings and do
 * not change the daily values the walk uses.
 */
#include "trail/model/active_trail.hpp"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "foundation/engine/service_locator.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/tolerant_json.hpp"
#include "platform/log/log.hpp"
#include "platform/store/settings.hpp"
#include "trail/model/game_data.hpp"
#include "trail/veldtrek_manager.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

namespace tj = tolerant_json;

constexpr const char* PaceSetting = "VeldtrekPace";
constexpr const char* RationSetting = "VeldtrekRations";

// `from` must not be empty: an empty text is found at each position and the loop would not end.
// The search goes on behind the inserted text, so a name that itself contains the placeholder is
// not replaced again.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// ---------------------------------------------------------------- LandmarkEvent

LandmarkEvent::LandmarkEvent(const JsonNode& json, const ActiveTrail& trail) {
    Id = tj::Int(tj::Member(json, "id"), "landmark id");
    Description = tj::Text(tj::Member(json, "description"));
    EventTriggerMile = tj::Int(tj::Member(json, "miles"), "landmark miles");
    // Counted from the record's miles, so the trail must have read TotalMiles first: a landmark at
    // mile 120 with 90 miles done is 30 away.
    MilesToGo = EventTriggerMile - trail.TotalMiles;
    RequiredCastleLevel = tj::Int(tj::Member(json, "requiredCastleLevel"), "landmark castle level");
    // Trail type, id and mile together form the key: type 2, id 7 and mile 120 give
    // "Trail2Event7Mile120Name", so a landmark moved to another mile needs another term.
    Name = read::TermOrItalic(fmt::format("Trail{}Event{}Mile{}Name", trail.TrailType, Id, EventTriggerMile));
}

// A castle level equal to the required one already unlocks. The level is read at each call, so a
// landmark can open without being rebuilt.
bool LandmarkEvent::IsLocked() const {
    return GameData::Instance().CastleLevel < RequiredCastleLevel;
}

// ---------------------------------------------------------------- ActiveEvent

ActiveEvent::ActiveEvent(const JsonNode& json, ActiveTrail& trail) : trail_(&trail) {
    GameData& data = GameData::Instance();
    currentHour_ = trail.EventStartingHour;
    Id = tj::Int(tj::Member(json, "id"), "event id");
    EventTriggeringMile = tj::Int(tj::Member(json, "miles"), "event miles");
    IsReached = tj::Bool(tj::Member(json, "isReached"));
    Name = read::TermOrItalic(fmt::format("Event{}Name", Id));
    Description = read::TermOrItalic(fmt::format("Event{}Description", Id));
    IsHiddenEvent = tj::Bool(tj::Member(json, "isHidden"));
    // The early return below leaves MilesToGo at 0 and Choices empty, and touches none of
    // GameData's flags.
    if (const JsonNode* update = tj::Member(json, "update")) {
        // A null "update" ends the record here: what the server means by it is not known.
        if (update->is_null()) return;
        HasUpdatedPace = tj::Member(*update, "pace") != nullptr;
        HasUpdatedRation = tj::Member(*update, "rations") != nullptr;
    }
    HoursToGo = tj::Int(tj::Member(json, "hours"), "event hours");
    // Counts the day boundaries crossed, not full days from now: with 46 hours done and 5 to go,
    // 46 % 24 = 22 and (5 + 22) / 24 floors to 1.
    DaysToGo =
        static_cast<std::int32_t>(std::floor(static_cast<float>(HoursToGo + trail.TotalHours % 24) / 24.0f));
    // MilesToGo stays at the starting distance while milesLeft_ counts down; SetMilesLeft takes
    // the difference as the miles walked.
    MilesToGo = milesLeft_ = EventTriggeringMile - trail.TotalMiles;
    // An id of 0 or below names no target, and the texts then keep their placeholder if they have
    // one.
    if (const std::int32_t target = tj::Int(tj::Member(json, "targetId"), "event target"); target > 0) {
        const auto member = trail.Characters.find(target);
        if (member == trail.Characters.end()) {
            log::Error("[Veldtrek] event {}: the target {} is no member of the party", Id, target);
        } else {
            // The same object as in the trail's party, so the attribute and skill changes applied
            // further down show here too.
            TriggeredCharacter = member->second;
            const std::string name = "<b>" + Utils::EscapeRichText(TriggeredCharacter->Name) + "</b>";
            ReplaceAll(Name, "{TARGET_CHARACTER}", name);
            ReplaceAll(Description, "{TARGET_CHARACTER}", name);
        }
    }
    if (const std::optional<double> currency = read::Signed(tj::Member(json, "currency")))
        Currency = static_cast<float>(*currency);
    if (const std::optional<double> food = read::Signed(tj::Member(json, "food")))
        Food = static_cast<float>(*food);
    // Changes are applied member by member; an unknown id skips only its own entry.
    if (const JsonNode* characters = tj::Member(json, "characters"); characters && characters->is_object()) {
        for (const auto& entry : characters->get_object()) {
            const std::int32_t memberId = tj::KeyInt(entry.key());
            const auto member = trail.Characters.find(memberId);
            if (member == trail.Characters.end()) {
                log::Error("[Veldtrek] event {}: changes for {}, no member of the party", Id, memberId);
                continue;
            }
            if (const JsonNode* attributes = tj::Member(entry.value(), "attributes"))
                member->second->SetUpdatedAttributes(attributes);
            if (const JsonNode* skills = tj::Member(entry.value(), "skills"))
                member->second->SetUpdatedSkills(skills);
        }
    }
    if (IsReached) {
        MilesToGo = 0;
        data.SetIsWalking(false);
    }
    Choices = data.GetEventChoices(Id);
    if (MilesToGo != 0) {
        data.SetIsEventCompleted(false);
    } else {
        SetEventCompleted();
    }
    // Needed a second time: SetEventCompleted has just set walking from IsMoving(), which is true
    // for a landmark other than id 1, and a party that has already arrived must stand still.
    if (IsReached) {
        data.SetIsWalking(false);
        // A landmark reached before (the trail comes again after a restart) opens its picture again.
        if (trail.LandmarkEvent && Id == trail.LandmarkEvent->Id) {
            trail.OngoingTotalMiles = trail.LandmarkEvent->EventTriggerMile;
            if (data.views.GetLandmarkAsset) data.views.GetLandmarkAsset(Id);
        } else if (data.views.PlaceReachedEvent) {
            // Any other event reached before stands where the party stopped, so that the members'
            // actions have their object to walk to.
            data.views.PlaceReachedEvent();
        }
    }
}

bool ActiveEvent::IsLandmarkEvent() const {
    return trail_->LandmarkEvent && trail_->LandmarkEvent->Id == Id;
}

void ActiveEvent::SetMilesLeft(std::int32_t value) {
    GameData& data = GameData::Instance();
    data.SetIsWalking(true);
    milesLeft_ = value;
    if (data.views.UpdateMilesLeft) data.views.UpdateMilesLeft(milesLeft_);
    // During the walk this is the distance covered since the record: with 20 miles to go and 15
    // left, 5 are walked, and a TotalMiles of 100 gives an OngoingTotalMiles of 105.
    const std::int32_t walked =
        (trail_->ActiveEvent ? trail_->ActiveEvent->MilesToGo : MilesToGo) - milesLeft_;
    trail_->OngoingTotalMiles = trail_->TotalMiles + walked;
    // The opening call with the full distance only refreshes the views. It must not reach the hour
    // check, because 0 is a multiple of any speed and would count an hour.
    if (walked == 0) return;
    // An hour passes at each whole multiple of Mph: at 5 miles an hour, after 5, 10 and 15 miles.
    // A step that jumps over a multiple loses that hour. If Mph is 0, fmod gives NaN and no hour
    // is counted.
    if (std::fmod(static_cast<float>(walked), trail_->Mph) == 0.0f) {
        ++currentHour_;
        // The walking day is as long as the pace's numeric value: with a value of 8 and a start at
        // hour 6, the second hour walked wraps to 0 and moves the date on by a day.
        if (currentHour_ == static_cast<std::int32_t>(trail_->DailyPace)) {
            currentHour_ = 0;
            trail_->UpdateTravelDays(1);
            data.SetIsDayChanged(true);
        } else {
            data.SetIsWalking(true);
            data.SetIsDayChanged(false);
        }
    }
    if (milesLeft_ > 0) return;
    // Set to 0 before completing, so that whatever completion calls reads no miles left, even
    // after a step below 0.
    milesLeft_ = 0;
    SetEventCompleted();
}

void ActiveEvent::SetEventCompleted() {
    // This also runs inside the event's constructor, so a standard exception from a call in here
    // is logged rather than left to abort the building of the trail.
    try {
        GameData& data = GameData::Instance();
        data.SetIsEventCompleted(true);
        data.SetIsWalking(IsMoving());
        data.SetIsTrailPaused(true);
        GameData::UpdateActiveEventAction();
        // An event that arrived reached is already known to the server, so it is not reported
        // again.
        if (!IsReached && ServiceLocator::Has<VeldtrekManager>())
            ServiceLocator::Get<VeldtrekManager>()->MarkEventAsReached();
    } catch (const std::exception& e) {
        log::Error("[Veldtrek] completing event {}: {}", Id, e.what());
    }
}

bool ActiveEvent::IsMoving() const {
    return IsLandmarkEvent() && Id != 1;
}

// ---------------------------------------------------------------- ActiveTrail

ActiveTrail::ActiveTrail(const JsonNode& json) {
    Name = tj::Text(tj::Member(json, "name"));
    Id = tj::Int(tj::Member(json, "id"), "trail record id");
    TrailType = tj::Int(tj::Member(json, "type"), "trail type");
    UserId = tj::Int(tj::Member(json, "userId"), "trail user id");
    TotalMiles = tj::Int(tj::Member(json, "miles"), "trail miles");
    DailyPace = static_cast<PaceTypeDefinition>(tj::Int(tj::Member(json, "pace"), "trail pace"));
    DailyRation = static_cast<RationTypeDefinition>(tj::Int(tj::Member(json, "rations"), "trail rations"));
    TotalHours = tj::Int(tj::Member(json, "hours"), "trail hours");
    // Without a definition Mph stays 0, and the walk then counts no hours.
    if (const Trail* definition = GameData::Instance().GetTrail(TrailType)) Mph = definition->Mph;
    EventStartingHour = TotalHours % 24;
    OngoingTotalMiles = TotalMiles;
    if (const JsonNode* created = tj::Member(json, "createdAt")) CreatedAt = read::Date(created);
    // Without this member CompletedAt keeps MinDate(), which IsCompleted() takes as still running.
    if (const JsonNode* completed = tj::Member(json, "completedAt")) CompletedAt = read::Date(completed);
    const JsonNode* state = tj::Member(json, "state");
    if (state == nullptr || !state->is_object()) return;
    if (const JsonNode* characters = tj::Member(*state, "characters");
        characters && characters->is_object()) {
        for (const auto& entry : characters->get_object()) {
            auto character = std::make_shared<Character>(entry.value());
            // The first of equal ids stays.
            Characters.try_emplace(character->Id, std::move(character));
        }
    }
    if (const JsonNode* landmark = tj::Member(*state, "landmark"); landmark && landmark->is_object())
        LandmarkEvent = std::make_unique<Veldtrek::LandmarkEvent>(*landmark, *this);
    // Must come after the characters and the landmark: the event's constructor finds its target
    // among the former and compares its id with the latter.
    if (const JsonNode* event = tj::Member(*state, "event"); event && event->is_object())
        ActiveEvent = std::make_shared<Veldtrek::ActiveEvent>(*event, *this);
    if (const JsonNode* items = tj::Member(*state, "items"); items && items->is_object()) {
        for (const auto& entry : items->get_object())
            TrailItems[static_cast<TrailItemDefinition>(tj::KeyInt(entry.key()))] =
                tj::Int(&entry.value(), "trail item");
    }
    // With the landmark 50 miles away and the event 20, this is 30. It stays 0 when either is
    // absent.
    if (LandmarkEvent && ActiveEvent)
        MilesBetweenRandomAndLandmarkEvent = LandmarkEvent->MilesToGo - ActiveEvent->MilesToGo;
}

// Computes the date afresh from the record's TotalHours, so a later call drops the days
// UpdateTravelDays has added since.
void ActiveTrail::UpdateTrailFromConfig(const Trail& configTrail) {
    Name = configTrail.Name;
    CurrentDate =
        configTrail.StartDate + std::chrono::duration_cast<Clock::Ticks>(std::chrono::hours(TotalHours));
}

void ActiveTrail::UpdateTravelDays(std::int32_t days) {
    CurrentDate += std::chrono::duration_cast<Clock::Ticks>(std::chrono::hours(24) * days);
}

// The key is not tied to a trail, so the choice outlasts this object until it is deleted.
// DailyPace is untouched, and the current walk keeps its day length.
void ActiveTrail::SetIntermediaryPace(std::int32_t pace) {
    Settings::Instance().SetInt(PaceSetting, pace);
    Settings::Instance().TrySave();
}

// Asks for the key rather than testing the value, so a stored 0 still counts as a choice.
std::int32_t ActiveTrail::GetIntermediaryPace() const {
    const Settings& settings = Settings::Instance();
    return settings.HasKey(PaceSetting) ? static_cast<std::int32_t>(settings.GetInt(PaceSetting))
                                        : static_cast<std::int32_t>(DailyPace);
}

// Returns before saving when there is nothing to delete, which spares a needless write.
void ActiveTrail::DeleteIntermediaryPace() {
    if (!Settings::Instance().HasKey(PaceSetting)) return;
    Settings::Instance().DeleteKey(PaceSetting);
    Settings::Instance().TrySave();
}

// Kept under its own key, so pace and ration can be set and deleted independently.
void ActiveTrail::SetIntermediaryRation(std::int32_t ration) {
    Settings::Instance().SetInt(RationSetting, ration);
    Settings::Instance().TrySave();
}

std::int32_t ActiveTrail::GetIntermediaryRation() const {
    const Settings& settings = Settings::Instance();
    return settings.HasKey(RationSetting) ? static_cast<std::int32_t>(settings.GetInt(RationSetting))
                                          : static_cast<std::int32_t>(DailyRation);
}

void ActiveTrail::DeleteIntermediaryRation() {
    if (!Settings::Instance().HasKey(RationSetting)) return;
    Settings::Instance().DeleteKey(RationSetting);
    Settings::Instance().TrySave();
}

}  // namespace bluegray::ZOLT::Veldtrek
