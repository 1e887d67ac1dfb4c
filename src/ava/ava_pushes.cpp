/*
 * Applies the server's duel pushes to shared state: the record in Game::AvAEvent, the heal timer
 * and injured troops held by Game, and GameManager's healing flag. Handlers that touch the record
 * test AvARecord() first and only then use Record(). Score pushes of both sides meet in
 * UpdateScores, where the opponent's points go straight into the record and the player's own go
 * through the current AvAEventKind. State is written before the matching GameManagerEvents signal
 * wherever its listeners need the new values, and the hospital button is judged after the healing
 * flag or the injured troops have changed.
 */
#include "ava/ava_pushes.hpp"

#include <chrono>
#include <cstdint>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "ava/ava_event_kind.hpp"
#include "ava/ui/ui_ava_hospital_button.hpp"
#include "ava/ui/ui_ava_notification.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/ports/marches_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/queue_timer.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/log.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::ava {
namespace {

namespace tj = tolerant_json;

// Seconds a banner stays on screen: the battlefield-open countdown gets 5, the occupied, contested
// and battle-end notices get 3.
constexpr float kAvAPushNoticeSeconds = 3;
constexpr float kAvAOpenNoticeSeconds = 5;

// Null while there is no duel record. The pointer does not own the record, so fetch it again in
// each handler instead of keeping it.
AvAGameEvent* AvARecord() {
    return Game::Instance().AvAEvent.get();
}

// Precondition: AvARecord() is not null, because the pointer is dereferenced unchecked. Each
// handler that reaches this, directly or through UpdateScores, returns early without a record; a
// new handler must do the same.
AvAGameEvent& Record() {
    return *Game::Instance().AvAEvent;
}

// Calls the given setter of `side` only when the key is present, so an absent key never writes a 0
// over the stored count.
void ReadAvAPushUInt(const JsonNode& body, std::string_view key,
                     void (AvAParticipant::*update)(std::uint32_t), AvAParticipant& side) {
    if (const JsonNode* node = tj::Member(body, key)) (side.*update)(tj::UInt(node, key));
}

// The player's own alliance took the building: the push names the occupier by acronym and name,
// which are compared with the player's alliance (unwrapped, as the server writes them).
bool AvAOccupiedByUserAlliance(const JsonNode& body) {
    // A single missing key counts as a match, so a push with only the acronym is decided by the
    // acronym alone. With both missing nothing identifies the occupier, and the answer is false
    // rather than a match by default.
    const auto& user = Game::Instance().m_User;
    if (!user || !user->IsInAlliance()) return false;
    const JsonNode* acronym = tj::Member(body, "allianceAcronym");
    const JsonNode* name = tj::Member(body, "allianceName");
    if (acronym == nullptr && name == nullptr) return false;
    return (acronym == nullptr || tj::Text(acronym) == user->AllianceAcronym) &&
           (name == nullptr || tj::Text(name) == user->AllianceName);
}

// "<ACR>NAME" as the banner shows it, escaped: the texts come from other players.
std::string AvAOccupierLabel(const JsonNode& body) {
    // Acronym "ABC" and name "Wolves" give "<ABC>Wolves". The whole label is escaped, its own
    // angle brackets included, so they are not read as a markup tag. The caller adds the colour
    // tags afterwards; escaping after that step would escape those tags too.
    std::string label;
    if (const JsonNode* acronym = tj::Member(body, "allianceAcronym")) label = "<" + tj::Text(acronym) + ">";
    if (const JsonNode* name = tj::Member(body, "allianceName")) label += tj::Text(name);
    return Utils::EscapeRichText(label);
}

// Without a notification widget nothing is shown, and the scores already stored stay valid. `own`
// picks the blue or red icon and is also handed to the banner.
void ShowBuildingOccupied(const JsonNode& body) {
    UIAvANotification* notices = UIAvANotification::Instance();
    if (notices == nullptr) return;
    const std::int32_t building = tj::Int(tj::Member(body, "wonderType"), "wonderType");
    const bool own = AvAOccupiedByUserAlliance(body);
    const std::string title =
        Utils::ReplaceAll(texts::Term("AvaBuildingOccupiedNotification"), "{ALLIANCE}",
                          fmt::format("<color=#FFE000><b>{}</b></color>", AvAOccupierLabel(body)));
    notices->ShowBuildingOccupied(title, AvAPushes::BuildingName(building),
                                  AvAPushes::BuildingIcon(building, own), own, kAvAPushNoticeSeconds, false);
}

// Merges into Game::AllianceBonuses key by key: bonuses the push does not name keep their amount.
// For example {"3": 10, "5": 0} sets bonus 3 to 10 and leaves bonus 5 alone. A value that is not
// an object is ignored.
void ReadBonuses(const JsonNode& body) {
    const JsonNode* bonuses = tj::Member(body, "bonuses");
    if (bonuses == nullptr || !bonuses->is_object()) return;
    auto& stored = Game::Instance().AllianceBonuses;
    for (const auto& [key, value] : bonuses->as_object()) {
        const std::int32_t amount = tj::Int(&value, "bonus");
        // A bonus below 1 leaves the value the alliance had.
        if (amount >= 1) stored[tj::KeyInt(std::string_view(key.data(), key.size()))] = amount;
    }
}

// The score keys of the opponent's or the player's alliance.
void UpdateScores(const JsonNode& body, bool opponent) {
    // Teleports are written to the chosen side directly. Points and points per minute differ by
    // side: the opponent's are set on its participant, the player's go through the current kind,
    // and without a kind those two values are dropped while the rest of the push still applies.
    AvAGameEvent& event = Record();
    AvAParticipant& side = opponent ? event.OpponentAlliance : event.UserAlliance;
    ReadAvAPushUInt(body, "teleportsRemaining", &AvAParticipant::UpdateTeleports, side);
    AvAEventKind* kind = CurrentAvAKind();
    if (const JsonNode* points = tj::Member(body, "points")) {
        const std::uint32_t value = tj::UInt(points, "points");
        if (opponent) {
            side.UpdatePoints(value);
        } else if (kind != nullptr) {
            kind->UpdateAlliancePoints(value);
        }
    }
    if (const JsonNode* rate = tj::Member(body, "pointsPerMinute")) {
        const std::uint32_t value = tj::UInt(rate, "pointsPerMinute");
        if (opponent) {
            side.UpdatePointsPerMinute(value);
        } else if (kind != nullptr) {
            kind->UpdatePointsPerMinute(value);
        }
    }
    // The presence of "wonderType" is what makes a score push also announce an occupied building;
    // an ordinary score update has no such key and shows no banner.
    if (tj::Member(body, "wonderType") != nullptr) ShowBuildingOccupied(body);
    ReadBonuses(body);
}

// The ranked members of the matchmaking push: an entry of a user already ranked replaces it.
void ReplaceRankings(AvAGameEvent& event, const JsonNode& rows) {
    // Matching is by UserId, and null entries in Rankings are skipped. `ranked` is a reference
    // into the list, so the assignment swaps the pointer in place and the entry keeps its
    // position; anyone still holding the old pointer keeps the old member object. The member is
    // moved away only when no entry took it.
    for (const JsonNode& row : rows.as_array()) {
        auto member = std::make_shared<AllianceMember>(row);
        bool replaced = false;
        for (auto& ranked : event.Rankings) {
            if (ranked && ranked->UserId == member->UserId) {
                ranked = member;
                replaced = true;
                break;
            }
        }
        if (!replaced) event.AddAllianceMember(std::move(member));
    }
}

}  // namespace

// The id becomes part of the term's key: id 3 looks up "WonderName3".
std::string AvAPushes::BuildingName(std::int32_t buildingId) {
    return texts::Term(fmt::format("WonderName{}", buildingId));
}

// Joins a base name and a side suffix, so the town hall gives "ava_townhall_blue" for the player's
// alliance and "ava_townhall_red" otherwise. An id outside the enum's cases is logged and gives an
// empty string, which callers must expect. A new building needs a case here as well as its term.
std::string AvAPushes::BuildingIcon(std::int32_t buildingId, bool byUserAlliance) {
    std::string_view icon;
    switch (static_cast<AvABuildingType>(buildingId)) {
        case AvABuildingType::TownHall:
            icon = "ava_townhall";
            break;
        case AvABuildingType::Stables:
            icon = "ava_stables";
            break;
        case AvABuildingType::Saloon:
            icon = "ava_saloon";
            break;
        case AvABuildingType::BlockHouse:
            icon = "ava_blockhouse";
            break;
        case AvABuildingType::Bank:
            icon = "ava_bank";
            break;
        case AvABuildingType::GeneralStore:
            icon = "ava_generalstore";
            break;
        case AvABuildingType::TrainStation:
            icon = "ava_trainstation";
            break;
        // The minimap has no picture of its own for the wagon: it takes the one of its name.
        case AvABuildingType::BlacksmithWagon:
            icon = "ava_blacksmithwagon";
            break;
        default:
            log::Warn("[ava] no icon for building {}", buildingId);
            return {};
    }
    return fmt::format("{}{}", icon, byUserAlliance ? "_blue" : "_red");
}

// ---- the battlefield hospital

void AvAPushes::SetAvAHealTroopsTimer(const std::shared_ptr<HealTroopsTimer>& timer) {
    // A heal counts as running only when both the flag and a held timer exist. In that case the
    // held object is kept and `timer` merely supplies the new end, because the HUD was given the
    // held object and would not know a replacement.
    if (!timer) return;
    auto& held = Game::Instance().AvAHealTimer;
    if (GameManager::isAvAHealingTroopsInProgress && held) {
        // A sped-up heal keeps its queue entry: only its end moves.
        held->TimeLeft(timer->TimeLeft());
        held->RealTime(timer->RealTime());
        return;
    }
    // The outgoing timer is expired before its pointer is replaced, since the HUD received it
    // earlier. `held` is a reference to Game's own pointer, so the assignment is what installs the
    // new timer for the display call and the event that follow.
    if (held) held->ExpireTimer();
    held = timer;
    Ports::Get<HudPort>().DisplayTimer(timer);
    GameManagerEvents::UpdateHealTroopsTimer.Invoke();
}

// Does nothing when no hospital button is found, so it may be called whatever the current view is.
void AvAPushes::RefreshHospitalButton() {
    if (UIAvAHospitalButton* button = UIAvAHospitalButton::Find())
        button->ToggleVisibility(GameManager::isAvAHealingTroopsInProgress ||
                                 UIAvAHospitalButton::HasInjuredTroops());
}

void AvAPushes::HideHospitalButton() {
    if (UIAvAHospitalButton* button = UIAvAHospitalButton::Find()) button->ToggleVisibility(false);
}

// The flag must still hold its value from before this push when SetAvAHealTroopsTimer runs. If it
// were raised first, a new heal arriving after a finished one would only move the finished timer's
// end and never reach the HUD.
void AvAPushes::OnRefreshBattlefieldHealTimer(const JsonNode& body) {
    auto timer = std::make_shared<HealTroopsTimer>(body);
    timer->IsAvAHeal = true;
    SetAvAHealTroopsTimer(timer);
    const auto& held = Game::Instance().AvAHealTimer;
    // Recomputed from the timer now held: a refresh with no time left turns the flag off, and the
    // button then depends on injured troops alone.
    GameManager::isAvAHealingTroopsInProgress = held && held->TimeLeft() > 0;
    RefreshHospitalButton();
    GameManagerEvents::UpdateSpeedupWindow.Invoke();
}

// The flag is cleared even when no timer is held, and that is what sends the next refresh down the
// install path.
void AvAPushes::OnFinishBattlefieldHealTimer(const JsonNode&) {
    GameManager::isAvAHealingTroopsInProgress = false;
    const auto& held = Game::Instance().AvAHealTimer;
    if (!held) return;
    // The finished timer stays, with no time left, until the next refresh replaces it.
    held->ExpireTimer();
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("HealCompleted"), texts::Term("HealCompletedNotificationDescription"),
                     "ava_heal_troops");
}

// ---- the event's state

void AvAPushes::OnRefreshRegisteredState(const JsonNode& body) {
    // Looks for the duel in the general event list instead of Game::AvAEvent and stops at the
    // first event of the AvA type. The cast yields null if that entry is not an AvAGameEvent, and
    // then no status is written.
    for (const auto& event : Game::Instance().m_GameEvents) {
        if (!event || event->Type != GameEvent::EventServerType::AvA) continue;
        auto* record = dynamic_cast<AvAGameEvent*>(event.get());
        if (const JsonNode* registered = tj::Member(body, "allianceRegistered"); record && registered)
            record->UpdateRegistrationStatus(tj::Bool(registered));
        break;
    }
    GameManagerEvents::OnUpdateAvARegistrationStatus.Invoke();
}

// Handles both outcomes of matchmaking. Without an "opponent" only the matched flag is cleared;
// start time, kingdom, side and rankings stay as they were.
void AvAPushes::OnMatchmakingFinished(const JsonNode& body) {
    if (AvARecord() == nullptr) return;
    AvAGameEvent& event = Record();
    const JsonNode* opponent = tj::Member(body, "opponent");
    if (opponent == nullptr) {
        event.SetAllianceMatched(false);
        GameManagerEvents::OnAvAMatchmakingFinished.Invoke();
        return;
    }
    event.UpdateOpponent(*opponent);
    event.SetAllianceMatched(true);
    // The start time is stored before the end notification is scheduled and before the countdown
    // is computed, as the countdown reads it back from the event. A missing or non-string value
    // skips the qualified flag and the notice too.
    if (const JsonNode* start = tj::Member(body, "battleStartAt"); start && start->is_string()) {
        event.UpdateBattleStartAt(std::string_view(start->as_string()));
        if (auto* kind = CurrentAvAKind()) kind->ScheduleBattleEndNotification();
        event.SetAllianceQualified(true);
        if (UIAvANotification* notices = UIAvANotification::Instance()) {
            // Counted against the server's clock, not the device's. A start 90 seconds ahead shows
            // 90; a start already past gives a negative difference and shows 0.
            const double seconds =
                std::chrono::duration<double>(event.BattleStartTime - Clock::ServerNow()).count();
            notices->ShowWithTimer(texts::Term("AvaBattlefieldOpenNotification"),
                                   static_cast<float>(seconds > 0 ? seconds : 0), kAvAOpenNoticeSeconds,
                                   false);
        }
    }
    if (const JsonNode* kingdom = tj::Member(body, "k")) event.UpdateAvAKingdom(tj::UInt(kingdom, "k"));
    if (const JsonNode* side = tj::Member(body, "side")) event.UpdateZonePosition(tj::Byte(side, "side"));
    AvAParticipant& own = event.UserAlliance;
    ReadAvAPushUInt(body, "numberOfRegisteredMembers", &AvAParticipant::UpdateRegisteredMembers, own);
    ReadAvAPushUInt(body, "numberOfPlayersInsideBattlefield", &AvAParticipant::UpdateBattlefieldMembers, own);
    ReadAvAPushUInt(body, "teleportsRemaining", &AvAParticipant::UpdateTeleports, own);
    if (const JsonNode* rows = tj::Member(body, "playerRankings"); rows && rows->is_array())
        ReplaceRankings(event, *rows);
    // Raised last, so listeners find opponent, kingdom, zone, counts and rankings already updated.
    GameManagerEvents::OnAvAMatchmakingFinished.Invoke();
}

void AvAPushes::OnUpdateAvAOpponent(const JsonNode& body) {
    if (AvARecord() == nullptr) return;
    UpdateScores(body, true);
    GameManagerEvents::OnUpdateAvAOpponent.Invoke();
}

void AvAPushes::OnUpdateAllianceStats(const JsonNode& body) {
    if (AvARecord() == nullptr) return;
    UpdateScores(body, false);
    GameManagerEvents::OnUpdateAvAAllianceStats.Invoke();
}

// The body is parsed as one AllianceMember, who may be anybody in the alliance. When it is the
// player, the points also go to the current kind and the player-stats event is raised; the ranked
// member is updated in either case.
void AvAPushes::OnUpdatePlayerStats(const JsonNode& body) {
    if (AvARecord() == nullptr) return;
    const AllianceMember member(body);
    const auto& user = Game::Instance().m_User;
    if (user && member.UserId == static_cast<std::uint64_t>(user->Id)) {
        if (AvAEventKind* kind = CurrentAvAKind()) kind->UpdateUserPoints(member.Points);
        GameManagerEvents::OnUpdateAvAPlayerStats.Invoke();
    }
    Record().UpdateAllianceMember(member);
}

void AvAPushes::OnBattleEnd(const JsonNode& body) {
    if (AvARecord() == nullptr) return;
    // Stored before OnAvABattleEnd is raised, so listeners already see the pass this push brings.
    if (const JsonNode* pass = tj::Member(body, "eventPass")) Record().HasEventPass = tj::Bool(pass);
    if (UIAvANotification* notices = UIAvANotification::Instance())
        notices->ShowOneLine(texts::Term("AvaEndedNotificationTitle"), kAvAPushNoticeSeconds);
    GameManagerEvents::OnAvABattleEnd.Invoke();
}

// Here a missing or non-object "troops" does change state: it resets the injured troops to null.
// Otherwise a separate JsonNode is kept, so it outlives the push body. The button is refreshed
// after the store so that it follows the new troops.
void AvAPushes::OnRefreshAvALostTroops(const JsonNode& body) {
    if (AvARecord() == nullptr) return;
    const JsonNode* troops = tj::Member(body, "troops");
    Game::Instance().UserAvAInjuredTroops =
        troops != nullptr && troops->is_object() ? std::make_shared<JsonNode>(*troops) : nullptr;
    GameManagerEvents::UpdateInjuredTroops.Invoke();
    RefreshHospitalButton();
}

// The body itself is the array of building ids, not an object with a key. Each id is turned into
// its name and a comma is put after it to build the info line.
void AvAPushes::OnContestBuildings(const JsonNode& body) {
    if (AvARecord() == nullptr) return;
    if (!body.is_array()) {
        log::Warn("[ava] the contested buildings are not a list");
        return;
    }
    std::string info;
    for (const JsonNode& id : body.as_array()) info += BuildingName(tj::Int(&id, "building")) + ",";
    if (UIAvANotification* notices = UIAvANotification::Instance())
        notices->ShowWithInfo(texts::Term("AvaBuildingsContestedNotification"), info, kAvAPushNoticeSeconds,
                              false);
}

// Needs no duel record, so it also cleans up when Game::AvAEvent is already gone. Without a
// GameManager object only the incoming marches are skipped. The lists are emptied before the three
// events, whose listeners would otherwise redraw old marches. The hospital button is hidden
// outright, whatever the healing flag says.
void AvAPushes::OnCleanBattlefield(const JsonNode&) {
    Ports::Get<MarchesPort>().ClearReinforcements();
    Game& game = Game::Instance();
    if (GameManager* controller = GameManager::Instance()) controller->PlayerIncomingMarches().clear();
    game.OffensiveRallies().clear();
    game.DefensiveRallies().clear();
    GameManagerEvents::OnUpdateReinforcements.Invoke();
    GameManagerEvents::UpdateIncomingMarches.Invoke();
    GameManagerEvents::UpdateMarchMenu.Invoke();
    HideHospitalButton();
}

void AvAPushes::OnBattlefieldMembersUpdated(const JsonNode& body) {
    if (AvARecord() == nullptr) return;
    // A missing count is taken as 0 and written, whereas a missing "allianceId" drops the push,
    // since the side would be unknown.
    const JsonNode* members = tj::Member(body, "numberOfPlayersInsideBattlefield");
    const std::uint32_t inside =
        members != nullptr ? tj::UInt(members, "numberOfPlayersInsideBattlefield") : 0;
    const JsonNode* alliance = tj::Member(body, "allianceId");
    if (alliance == nullptr) return;
    const auto& user = Game::Instance().m_User;
    // An id that is not the player's alliance is taken as the opponent's, and so is any id while
    // there is no user.
    const bool own = user && tj::Int(alliance, "allianceId") == user->AllianceId;
    if (own) {
        Record().UserAlliance.UpdateBattlefieldMembers(inside);
        GameManagerEvents::OnUpdateAvAAllianceStats.Invoke();
    } else {
        Record().OpponentAlliance.UpdateBattlefieldMembers(inside);
        GameManagerEvents::OnUpdateAvAOpponent.Invoke();
    }
}

// A missing "slot" selects slot 0, and the event carries that same value to its listeners.
void AvAPushes::OnRefreshTimeSlot(const JsonNode& body) {
    if (AvARecord() == nullptr) return;
    const JsonNode* slot = tj::Member(body, "slot");
    const std::uint32_t chosen = slot != nullptr ? tj::UInt(slot, "slot") : 0;
    Record().SelectSlot(chosen);
    GameManagerEvents::OnUpdateAvATimeSlot.Invoke(chosen);
}

}  // namespace bluegray::ava
