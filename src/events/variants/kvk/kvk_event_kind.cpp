/*
 * Builds a kingdom-versus-kingdom record from one JSON entry of the events list and answers
 * questions about it. The constructor reads the common fields, then the kingdom list, then up to
 * three optional parts; later queries add up or forward to the parts that exist, so a null part
 * counts as nothing. The static tests use no instance: they look up the first matching event in
 * Game's list on each call and cache nothing. Kingdom ids are real ids throughout, and only
 * KvkDisplayNumbersAscending turns them into displayed numbers.
 */
#include "events/variants/kvk/kvk_event_kind.hpp"

#include <algorithm>

#include "core/net/request_manager.hpp"
#include "events/model/game_event_reader.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

// A missing key and an explicit JSON null both give a null pointer, which is what the
// participation tests and the sums below read as "not taking part".
std::unique_ptr<GameEventComponent> KvkPart(const JsonNode& entry, const char* key) {
    const JsonNode* part = tj::Member(entry, key);
    if (part == nullptr || part->is_null()) return nullptr;
    return std::make_unique<GameEventComponent>(*part, false, "");
}

}  // namespace

KvKEventKind::KvKEventKind(const JsonNode& entry) {
    ReadGameEvent(*this, entry);
    // Set after the common reader, so the title and scope hold whatever the entry itself carried;
    // First finds events by this scope.
    Category = texts::Term("KvkEventTitle");
    GameEventScope = EventScope::KVKEvent;
    if (const JsonNode* kingdoms = tj::Member(entry, "kingdoms"); kingdoms != nullptr && kingdoms->is_array())
        for (const JsonNode& kingdom : kingdoms->as_array())
            AllKingdoms.push_back(tj::Int(&kingdom, "kingdom"));
    // The count is over all kingdoms of the event: two entries stay an ordinary event, three make
    // it a multi-kingdom one.
    IsMultiKvkEvent = AllKingdoms.size() > 2;
    // The assignment is also the test: the part is stored first, and its prizes are read only when
    // it exists.
    if ((SoloDetails = KvkPart(entry, "solo"))) {
        SoloDetails->AddTopPrizes("prizesTop100", "claimableLeaderboardPrize");
        SoloDetails->AddRewards("prizes", "claimablePrizes", false);
    }
    if ((AllianceDetails = KvkPart(entry, "alliance"))) {
        AllianceDetails->AddTopPrizes("prizesTop10", "claimableLeaderboardPrize");
        AllianceDetails->AddRewards("prizes", "claimablePrizes", true);
    }
    KingdomDetails = KvkPart(entry, "kingdom");
}

std::int32_t KvKEventKind::GetClaimableRewardsCount() const {
    return (SoloDetails ? SoloDetails->GetClaimableRewardsCount() : 0) +
           (AllianceDetails ? AllianceDetails->GetClaimableRewardsCount() : 0);
}

// Clears points and rank but keeps the parts themselves, so participation does not change.
void KvKEventKind::ResetPoints() {
    for (GameEventComponent* part : {SoloDetails.get(), AllianceDetails.get(), KingdomDetails.get()}) {
        if (part == nullptr) continue;
        part->SetPoints(0);
        part->Rank = 0;
    }
}

void KvKEventKind::GetActionBasedPossibleLoot(std::vector<std::shared_ptr<Item>>& list,
                                              EventLootOrigin origin) {
    if (SoloDetails) SoloDetails->AddUniqueActionBasedPossibleLootToList(list, origin);
    if (AllianceDetails) AllianceDetails->AddUniqueActionBasedPossibleLootToList(list, origin);
}

std::int32_t KvKEventKind::GetMonsterExtraStaminaCost() const {
    return (SoloDetails ? SoloDetails->MonsterExtraStaminaCost : 0) +
           (AllianceDetails ? AllianceDetails->MonsterExtraStaminaCost : 0);
}

bool KvKEventKind::HasPlayerClaimableLeaderBoardPrize() const {
    return SoloDetails && SoloDetails->HasClaimableLeaderBoardPrize();
}

bool KvKEventKind::HasAllianceClaimableLeaderBoardPrize() const {
    return AllianceDetails && AllianceDetails->HasClaimableLeaderBoardPrize();
}

// The search ends at the first event with the scope, even if the cast then gives null. The pointer
// is borrowed from the list, so use it at once rather than keep it.
const KvKGameEvent* KvKEventKind::First() {
    for (const auto& event : Game::Instance().m_GameEvents)
        if (event && event->GameEventScope == EventScope::KVKEvent)
            return dynamic_cast<const KvKGameEvent*>(event.get());
    return nullptr;
}

bool KvKEventKind::IsOutlander(std::int32_t realKingdomId) {
    const KvKGameEvent* kvk = First();
    if (kvk == nullptr) return false;
    const std::vector<std::int32_t> others = kvk->OtherKingdoms();
    return std::find(others.begin(), others.end(), realKingdomId) != others.end();
}

bool KvKEventKind::IsInvolvedInKvK(std::int32_t realKingdomId) {
    const KvKGameEvent* kvk = First();
    if (kvk == nullptr) return false;
    const std::vector<std::int32_t> others = kvk->OtherKingdoms();
    return std::find(others.begin(), others.end(), realKingdomId) != others.end() ||
           realKingdomId == kvk->MyKingdom();
}

// The routine fills `response` through the reference, so the caller must keep it alive until the
// routine ends.
Routine KvKEventKind::GetKvKEventHistory(Response& response) {
    return RequestManager::Instance().Send(KingdomEventsHistoryRoute, JsonObject{}, response);
}

// Sorting comes after the conversion because displayed numbers need not follow the order of the
// real ids. Duplicates are kept.
std::vector<std::int32_t> KvkDisplayNumbersAscending(const std::vector<std::int32_t>& realKingdoms) {
    std::vector<std::int32_t> numbers;
    numbers.reserve(realKingdoms.size());
    for (std::int32_t kingdom : realKingdoms)
        numbers.push_back(KingdomsHandler::GetDisplayKingdomId(kingdom));
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace bluegray
