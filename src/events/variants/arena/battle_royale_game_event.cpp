/*
 * Builds an arena event from its JSON entry: the common fields first, then a solo and an alliance
 * part, each with its own prize lists. A part that is missing stays null, and that null is what
 * the participation checks and ResetPoints go by.
 */
#include "events/variants/arena/battle_royale_game_event.hpp"

#include "events/model/game_event_reader.hpp"
#include "model/config/tolerant_json.hpp"

namespace bluegray {
namespace {

std::unique_ptr<GameEventComponent> ArenaEventPart(const JsonNode& entry, const char* key) {
    const JsonNode* part = tolerant_json::Member(entry, key);
    // An explicit JSON null counts the same as a missing key.
    if (part == nullptr || part->is_null()) return nullptr;
    return std::make_unique<GameEventComponent>(*part, false, "");
}

void ArenaEventResetPart(GameEventComponent* part) {
    if (part == nullptr) return;
    part->SetPoints(0);
    part->Rank = 0;
}

}  // namespace

BattleRoyaleGameEvent::BattleRoyaleGameEvent(const JsonNode& entry) {
    ReadGameEvent(*this, entry);
    // Set after ReadGameEvent, so that this scope is the one that stands.
    GameEventScope = EventScope::BattleRoyaleEvent;
    if ((SoloDetails = ArenaEventPart(entry, "solo"))) {
        SoloDetails->AddTopPrizes("prizesTop100", "claimableLeaderboardPrize");
        SoloDetails->AddRewards("prizes", "claimablePrizes", false);
    }
    if ((AllianceDetails = ArenaEventPart(entry, "alliance"))) {
        AllianceDetails->AddTopPrizes("prizesTop10", "claimableLeaderboardPrize");
        AllianceDetails->AddRewards("prizes", "claimablePrizes", true);
    }
}

void BattleRoyaleGameEvent::ResetPoints() {
    ArenaEventResetPart(SoloDetails.get());
    ArenaEventResetPart(AllianceDetails.get());
}

}  // namespace bluegray
