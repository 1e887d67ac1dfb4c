/*
 * Turns a server entry into a solo or alliance event and keeps the small records around them.
 * ReadGameEvent has to run first in both constructors: the solo one builds Details from the Type,
 * StartDate, HasEventPass and AdditionalInfo it fills. The prizes, rewards and loot are then added
 * to Details by key name. The piggy-bank update works later on a prize list handed in by the
 * caller, and the kingdom row looks up the running Game for its displayed number.
 */
#include "events/model/game_event_kinds.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "events/model/event_variant_records.hpp"
#include "events/model/game_event_reader.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

// The entry with "points" replaced by the whole days from `start` to now, as text.
JsonNode WithDaysSinceStart(const JsonNode& json, Clock::TimePoint start) {
    JsonNode copy = json;
    if (JsonObject* object = copy.if_object()) {
        // The cast drops the started day: 2 days and 23 hours after the start give "2". An entry
        // that is no object comes back unchanged.
        const auto days = std::chrono::duration_cast<std::chrono::days>(Clock::ServerNow() - start).count();
        (*object)["points"] = std::to_string(days);
    }
    return copy;
}

// Whether the store offers a pack with this back-end id.
bool StoreSellsPack(const std::string& packId) {
    const auto& products = Game::Instance().m_InAppPurchaseStoreItems;
    // The list may hold null products, so the pointer is tested before its id is compared.
    return std::any_of(products.begin(), products.end(), [&packId](const auto& product) {
        return product && product->ProductBackEndId == packId;
    });
}

}  // namespace

void UpdatePiggyBankPrizes(const UserGameEvent& userGameEvent, std::vector<GameEventPrize>& prizes) {
    if (userGameEvent.Type != BasicEvent::EventServerType::PiggyBank) return;
    const GameEventComponent& details = userGameEvent.Details;
    const std::int32_t level = details.PiggyBankLevel;
    std::int32_t i = 0;
    for (GameEventPrize& prize : prizes) {
        // Positions count from 1, matching the level. With level 3 of 5 prizes, 1 and 2 become
        // claimed, 4 and 5 unavailable, and 3 is decided by its points; level 0 makes the whole
        // list unavailable.
        ++i;
        if (i < level) {
            prize.Claimed = GameEventPrize::ClaimedStatus::Claimed;
        } else if (i > level) {
            prize.Claimed = GameEventPrize::ClaimedStatus::Unavailable;
        } else {
            // 75 % of the threshold, a half rounded to even.
            const auto threshold =
                static_cast<std::int64_t>(std::nearbyint(static_cast<double>(prize.PointsNeeded) * 0.75));
            // Once the event has finished, the level's prize stays available only while the store
            // still lists its pack; otherwise it is shown as claimed whatever the points.
            if (userGameEvent.State() == GameEvent::EventState::Finished && !StoreSellsPack(prize.PackId)) {
                prize.Claimed = GameEventPrize::ClaimedStatus::Claimed;
            } else {
                // A PointsNeeded of 1000 gives the threshold 750: 749 points read as claimed, 750
                // as available. For 10 the product 7.5 becomes 8, for 6 the product 4.5 becomes 4.
                prize.Claimed = details.Points() < threshold ? GameEventPrize::ClaimedStatus::Claimed
                                                             : GameEventPrize::ClaimedStatus::Available;
            }
        }
    }
}

UserGameEvent::UserGameEvent(const JsonNode& json) {
    ReadGameEvent(*this, json);
    GameEventScope = EventScope::UserEvent;
    const bool counted = Type == EventServerType::Login || Type == EventServerType::WelcomeBack;
    Details = GameEventComponent(counted ? WithDaysSinceStart(json, StartDate) : json, HasEventPass, Type);
    Details.AdditionalInfo = AdditionalInfo;
    Details.AddTopPrizes("prizesTop100", "claimableLeaderboardPrize");
    Details.AddRewards("prizes", "claimablePrizes", false);
    Details.AddMonsterPossibleLoot("extraMonsterReward");
    if (Type == EventServerType::CrossPromo) Details.AddCrossPromoTasks("tasks");
}

void UserGameEvent::ResetPoints() {
    Details.SetPoints(0);
    Details.Rank = 0;
}

std::optional<std::int32_t> UserGameEvent::WheelFreeSpins() const {
    // No value means the event has no wheel, which differs from a wheel with 0 free spins.
    if (!WheelOfFortuneData) return std::nullopt;
    return WheelOfFortuneData->FreeSpins();
}

std::optional<std::vector<std::int32_t>> UserGameEvent::TasksEventTaskStatuses() const {
    std::vector<std::int32_t> statuses;
    statuses.reserve(TasksEventTasks.size());
    for (const auto& task : TasksEventTasks) {
        // Null tasks are skipped, so a position here equals the task's position in TasksEventTasks
        // only when the list holds no null. An event without tasks gives an empty list, not
        // nullopt.
        if (task) statuses.push_back(static_cast<std::int32_t>(task->CurrentStatus));
    }
    return statuses;
}

AllianceGameEvent::AllianceGameEvent(const JsonNode& json) {
    ReadGameEvent(*this, json);
    // Replaces the category ReadGameEvent chose by type, so it must come after that call.
    Category = texts::Term("AllianceEventTitle");
    GameEventScope = EventScope::AllianceEvent;
    Details = GameEventComponent(json, false, "");
    Details.AddTopPrizes("prizesTop10", "claimableLeaderboardPrize");
    Details.AddRewards("prizes", "claimablePrizes", true);
}

void AllianceGameEvent::ResetPoints() {
    Details.SetPoints(0);
    Details.Rank = 0;
}

ItemDetails ReadItemDetails(const JsonNode& json) {
    return ItemDetails(tj::Int(tj::Member(json, "id"), "item id"),
                       tj::Int(tj::Member(json, "amount"), "amount"));
}

KingdomDataModel::KingdomDataModel(const JsonNode& json) {
    if (const JsonNode* id = tj::Member(json, "id")) {
        RealKingdomID = tj::Int(id, "kingdom id");
        const Game& game = Game::Instance();
        // Before the kingdoms are loaded the real id stands in for the displayed one; Name and
        // IsMyKingdom below are both worked out from this number. An entry without an id keeps an
        // empty name.
        DisplayKingdomID =
            game.m_Kingdoms ? game.m_Kingdoms->GetDisplayKingdomId(RealKingdomID) : RealKingdomID;
        Name = Utils::ReplaceAll(texts::Term("EventKingdom"), "{KINGDOM_NUMBER}",
                                 std::to_string(DisplayKingdomID));
        IsMyKingdom = game.m_User != nullptr && game.m_User->MyOrOriginalDisplayKingdom() == DisplayKingdomID;
    }
    if (const JsonNode* rank = tj::Member(json, "rank")) Rank = tj::UInt(rank, "rank");
    if (const JsonNode* points = tj::Member(json, "points")) Points = tj::Int64(points, "points");
}

}  // namespace bluegray
