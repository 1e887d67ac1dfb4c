/*
 * Builds the duel's event record from its JSON entry and keeps its prize parts and points current.
 * The constructor reads the base event, the prize parts and the duel's own state in that order,
 * then applies solo points, lost troops and the heal timer. Later user or alliance point updates
 * recount the claimable rewards against the last count and fire the points event on a difference.
 * The hooks let the events list create and query the record, and ClearEventHooks empties the same
 * slots InstallEventHooks fills.
 */
#include "ava/ava_event_kind.hpp"

#include <chrono>
#include <string_view>

#include "ava/ava_pushes.hpp"
#include "ava/ui/ui_ava_hospital_button.hpp"
#include "ava/ui/ui_ava_notification.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "events/ports/event_kinds_port.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/queue_timer.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"

namespace bluegray::ava {
namespace {

namespace tj = tolerant_json;

// Null for a missing key and also for a value that is not an object, so "solo": null or "solo": []
// builds no part.
const JsonNode* AvAKindObject(const JsonNode& entry, std::string_view key) {
    const JsonNode* node = tj::Member(entry, key);
    return node != nullptr && node->is_object() ? node : nullptr;
}

}  // namespace

AvAEventKind::AvAEventKind(const JsonNode& entry) {
    // The prize parts below are given HasEventPass and Type from this record, so the base event
    // has to be read before them.
    Ports::Get<EventKindsPort>().ReadGameEvent(*this, entry);
    GameEventScope = EventScope::AvA;
    Category = texts::Term("AvaEventType");
    Game::Instance().UserAvAInjuredTroops = nullptr;

    if (const JsonNode* part = AvAKindObject(entry, "allianceParticipation")) {
        ParticipationPrizes = std::make_unique<GameEventComponent>(*part, false, "");
        ParticipationPrizes->AddRewards("prizes", "claimableParticipationPrizes", true);
    }
    if (const JsonNode* part = AvAKindObject(entry, "solo")) {
        UserPrizes = std::make_unique<GameEventComponent>(*part, HasEventPass, Type);
        UserPrizes->AddRewards("prizes", "claimablePrizes", false);
        UserPrizes->AddTopPrizes("prizesTop10", "claimableLeaderboardPrize");
    }
    if (const JsonNode* part = AvAKindObject(entry, "alliance")) {
        AlliancePrizes = std::make_unique<GameEventComponent>(*part, HasEventPass, Type);
        AlliancePrizes->AddRewards("prizes", "claimablePrizes", true);
        // Participation points of 0 give way to the alliance's, so both parts must exist by now: 0
        // beside an alliance total of 1200 becomes 1200, while 300 stays 300.
        if (ParticipationPrizes && ParticipationPrizes->Points() == 0)
            ParticipationPrizes->SetPoints(AlliancePrizes->Points());
    }

    ReadAvAState(entry);
    ScheduleBattleEndNotification();

    if (const JsonNode* points = tj::Member(entry, "soloPoints"))
        UpdateUserPoints(tj::UInt(points, "soloPoints"));
    if (const JsonNode* troops = AvAKindObject(entry, "lostTroops"))
        Game::Instance().UserAvAInjuredTroops = std::make_shared<JsonNode>(*troops);
    if (const JsonNode* heal = AvAKindObject(entry, "battlefieldHealTimer")) {
        auto timer = std::make_shared<HealTroopsTimer>(*heal);
        timer->IsAvAHeal = true;
        AvAPushes::SetAvAHealTroopsTimer(timer);
        // The flag follows the timer Game holds after the hand-over, not the local one. An entry
        // without a heal timer leaves the flag as it was.
        const auto& held = Game::Instance().AvAHealTimer;
        GameManager::isAvAHealingTroopsInProgress = held && held->TimeLeft() > 0;
    }
}

std::int32_t AvAEventKind::GetClaimableRewardsCount() const {
    std::int32_t count = UserPrizes ? UserPrizes->GetClaimableRewardsCount() : 0;
    if (AlliancePrizes) count += AlliancePrizes->GetClaimableRewardsCount();
    if (ParticipationPrizes && CurrentStage() == AvAStages::Type::ClaimBy)
        count += ParticipationPrizes->GetClaimableRewardsCount();
    // Each call moves the baseline for the next points event, even one that only wants the number.
    // With 2 solo, 1 alliance and 3 participation rewards the count is 3, or 6 in ClaimBy.
    cachedClaimableCount_ = count;
    return count;
}

void AvAEventKind::ReportClaimableChange(std::int32_t reported) const {
    if (GetClaimableRewardsCount() == reported) return;
    if (GameManager::OnUpdateAvAEventPoints.HasSubscribers()) GameManager::OnUpdateAvAEventPoints.Invoke();
}

void AvAEventKind::UpdateUserPoints(std::uint32_t points) {
    if (!UserPrizes || UserPrizes->Points() == points) return;
    // Copied first, because the recount in ReportClaimableChange overwrites the field.
    const std::int32_t reported = cachedClaimableCount_;
    UserPrizes->SetPoints(points);
    ReportClaimableChange(reported);
}

void AvAEventKind::UpdateAlliancePoints(std::uint32_t points) {
    // Compared before the new value is written, since afterwards the two would be equal. Without
    // an alliance part the participation points still move, but no event fires.
    const bool changed = AlliancePrizes && AlliancePrizes->Points() != points;
    const std::int32_t reported = cachedClaimableCount_;
    if (AlliancePrizes) AlliancePrizes->SetPoints(points);
    if (ParticipationPrizes) ParticipationPrizes->SetPoints(points);
    if (changed) ReportClaimableChange(reported);
}

void AvAEventKind::UpdatePointsPerMinute(std::uint32_t perMinute) {
    if (AlliancePrizes) AlliancePrizes->PointsPerMinute = perMinute;
}

std::optional<double> BattleEndNoticeDelay(const AvAGameEvent& event) {
    const auto battleEnd = event.Stages.EndOf(AvAStages::Type::Battle);
    if (!event.MapData || !battleEnd) return std::nullopt;
    const Clock::TimePoint noticeAt =
        *battleEnd - std::chrono::seconds(event.MapData->BattlefieldEndNotification);
    const Clock::TimePoint now = Clock::ServerNow();
    // With the battle ending at 12:00:00 and a lead of 300 seconds the notice is due at 11:55:00:
    // at 11:50:00 the delay is 300.0, at 11:55:00 exactly there is none.
    if (noticeAt <= now) return std::nullopt;
    return std::chrono::duration<double>(noticeAt - now).count();
}

void AvAEventKind::ScheduleBattleEndNotification() const {
    const auto delay = BattleEndNoticeDelay(*this);
    if (!delay) return;
    if (UIAvANotification* notices = UIAvANotification::Instance()) notices->ScheduleNotification(*delay);
}

// Borrowed from Game, so use it only while Game::AvAEvent still holds this record.
AvAEventKind* CurrentAvAKind() {
    return dynamic_cast<AvAEventKind*>(Game::Instance().AvAEvent.get());
}

void InstallEventHooks() {
    EventKindsPort& events = Ports::Get<EventKindsPort>();
    events.SetCreator(GameEvent::EventServerType::AvA,
                      [](const JsonNode& entry) -> std::shared_ptr<GameEvent> {
                          return std::make_shared<AvAEventKind>(entry);
                      });
    events.SetLeaderboardPrizeHook(
        GameEvent::EventServerType::AvA, [](GameEvent& event, std::string_view kvkType, bool claimable) {
            auto* kind = dynamic_cast<AvAEventKind*>(&event);
            if (kind == nullptr) return;
            // Any kvkType other than "user" or "solo" lands on the alliance part.
            const bool solo = kvkType == "user" || kvkType == "solo";
            GameEventComponent* part = solo ? kind->UserPrizes.get() : kind->AlliancePrizes.get();
            if (part != nullptr) part->SetHasClaimableLeaderBoardPrize(claimable);
        });
    // The duel's row, its rankings and its rewards show the player's prizes.
    events.SetPartsHook(GameEvent::EventScope::AvA, [](const GameEvent& event) {
        EventRowParts parts;
        if (const auto* kind = dynamic_cast<const AvAEventKind*>(&event)) {
            parts.solo = parts.active = kind->UserPrizes.get();
        }
        return parts;
    });
    // The events' interface refresh has the map's hospital button look at the duel's troops again.
    events.SetInterfaceRefreshHook([] {
        if (UIAvAHospitalButton* button = UIAvAHospitalButton::Find()) button->CheckTroops();
    });
}

void ClearEventHooks() {
    EventKindsPort& events = Ports::Get<EventKindsPort>();
    events.SetCreator(GameEvent::EventServerType::AvA, {});
    events.SetLeaderboardPrizeHook(GameEvent::EventServerType::AvA, {});
    events.SetPartsHook(GameEvent::EventScope::AvA, {});
    events.SetInterfaceRefreshHook({});
}

}  // namespace bluegray::ava
