// Reading the reinforcement records and the questions asked of them.
#include "marches/reinforcements/reinforcements_reading.hpp"

#include <fmt/format.h>

#include "city/ports/city_castle_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "map/ports/map_targets_port.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/rally.hpp"
#include "model/state/user.hpp"

namespace bluegray::reinforcements {
namespace {

namespace tj = tolerant_json;

// Builds reinforcement records and embassy details from JSON and answers whether a rally concerns
// the player. ReadReinforcements reads one record and serves both the pushes and the list inside
// an embassy object. ReadEmbassyDetails does more than return its result: it also refills the
// wonder reinforcements of Game and the incoming marches of GameManager when the object carries
// them. GetDefensiveRalliesOnUser goes through the defensive rallies and relies on
// AreReinforcementsInMiniWonderOrWonder for those at wonders.
constexpr std::int32_t kReinforceMarchType = 11;

// Compares squared distances, so the limit of 1e-10 means less than 0.00001 apart. Neighbouring
// whole tiles have a squared distance of at least 1, so for them this is equality that tolerates
// float noise.
bool ReinforcementsSamePlace(GridVector a, GridVector b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

}  // namespace

// The acronym is framed here once, "ABC" becoming "<ABC>". A missing acronym leaves the field at
// its default, while an empty one gives "<>".
ReinforcementPlayerDetails ReadPlayerDetails(const JsonNode& json) {
    ReinforcementPlayerDetails details;
    tj::ReadIf(json, "id", details.Id, tj::Id64);
    if (const JsonNode* name = tj::Member(json, "name")) details.Name = tj::Text(name);
    tj::ReadIf(json, "allianceId", details.AllianceId, tj::Int);
    if (const JsonNode* acronym = tj::Member(json, "allianceAcronym"))
        details.AllianceAcronym = fmt::format("<{}>", tj::Text(acronym));
    return details;
}

// Never returns null. Parts the object lacks keep the defaults of a new record, so a partial
// object is still a usable record.
std::shared_ptr<Reinforcements> ReadReinforcements(const JsonNode& json) {
    auto record = std::make_shared<Reinforcements>();
    if (const JsonNode* wonder = tj::Member(json, "wonder")) {
        tj::ReadIf(*wonder, "id", record->WonderId, tj::Int);
        tj::ReadIf(*wonder, "type", record->WonderType, tj::Int);
    }
    if (const JsonNode* player = tj::Member(json, "player"))
        record->PlayerDetails = ReadPlayerDetails(*player);
    if (const JsonNode* coordinates = tj::Member(json, "coordinates"))
        record->Coordinates = Coordinates(*coordinates);
    if (const JsonNode* troops = tj::Member(json, "troops")) record->TroopsData->UpdateFromJson(*troops);
    tj::ReadIf(json, "troopsCount", record->TroopsCount, tj::Int);
    if (const JsonNode* commander = tj::Member(json, "commander")) {
        tj::ReadIf(*commander, "id", record->CommanderId, tj::Int);
        tj::ReadIf(*commander, "level", record->CommanderLevel, tj::Int);
    }
    if (const JsonNode* released = tj::Member(json, "released")) record->AreReleased = tj::Bool(released);
    return record;
}

std::uint32_t EmbassyCapacity(std::int32_t level) {
    const std::int32_t capacity = Ports::Get<CityCastlePort>().EmbassyReinforceCapacity(level);
    // A negative capacity must not reach the cast: -1 would become 4294967295 troops of room.
    return capacity > 0 ? static_cast<std::uint32_t>(capacity) : 0u;
}

// Reading has side effects on shared lists, so call it for an embassy that should become the
// current one, not just to inspect an object. The result is never null.
std::shared_ptr<EmbassyBuildingDetails> ReadEmbassyDetails(const JsonNode& json) {
    auto details = std::make_shared<EmbassyBuildingDetails>();
    // The level is read before the capacity because an object without "troopCapacity" gets the
    // capacity looked up for that level.
    tj::ReadIf(json, "level", details->Level, tj::Byte);
    if (const JsonNode* capacity = tj::Member(json, "troopCapacity")) {
        details->TroopCapacity = tj::UInt(capacity, "troopCapacity");
    } else {
        details->TroopCapacity = EmbassyCapacity(details->Level);
    }
    if (const JsonNode* parts = tj::Member(json, "reinforcements"); parts && parts->is_object()) {
        if (const JsonNode* received = tj::Member(*parts, "received"))
            details->ReinforcementsReceived = *received;
        if (const JsonNode* sent = tj::Member(*parts, "sent")) details->ReinforcementsSent = *sent;
    }
    if (const JsonNode* totals = tj::Member(json, "totalReinforcements"); totals && totals->is_object()) {
        tj::ReadIf(*totals, "received", details->TotalReinforcementsReceived, tj::UInt);
        tj::ReadIf(*totals, "sent", details->TotalReinforcementsSent, tj::UInt);
    }
    if (const JsonNode* listed = tj::Member(json, "reinforcementsReceived"); listed && listed->is_array()) {
        ReinforcementsManager& manager = *Game::Instance().Reinforcements;
        // Emptied only when the object carries the array: an absent array leaves the earlier rows,
        // an empty one clears them.
        manager.WonderReinforcements.clear();
        for (const JsonNode& element : listed->get_array()) {
            auto record = ReadReinforcements(element);
            // The first non-zero wonder id wins. Records with ids 0, 7 and 7 give 7, and a list
            // without any wonder leaves it at 0.
            if (details->WonderId == 0) details->WonderId = record->WonderId;
            manager.WonderReinforcements.push_back(std::move(record));
        }
        // Runs once, after the last row is in, so the totals cover the whole list.
        manager.GetAggregatedWonderReinforcements();
    }
    if (const JsonNode* incoming = tj::Member(json, "incomingMarches"); incoming && incoming->is_array()) {
        // With no GameManager there is nowhere to keep the marches, so they are skipped and the
        // rest of the object is still read.
        if (GameManager::HasInstance()) {
            auto& marches = GameManager::Instance()->WonderIncomingMarches;
            marches.clear();
            for (const JsonNode& element : incoming->get_array())
                marches.push_back(std::make_shared<IncomingMarch>(element));
        }
    }
    tj::ReadIf(json, "targetOwner", details->TargetOwner, tj::UInt);
    tj::ReadIf(json, "targetDefender", details->TargetDefender, tj::UInt);
    tj::ReadIf(json, "targetDefenderSide", details->TargetDefenderSide, tj::Byte);
    if (const JsonNode* commander = tj::Member(json, "commander")) {
        tj::ReadIf(*commander, "id", details->CommanderId, tj::UInt);
        tj::ReadIf(*commander, "level", details->CommanderLevel, tj::UInt);
    }
    return details;
}

// Makes details for a known level without a server object. The sent and received parts and their
// totals come from `current` when there is one; the wonder, target and commander fields are not
// carried over and start at their defaults.
std::shared_ptr<EmbassyBuildingDetails> MakeEmbassyDetails(std::int32_t level,
                                                           const EmbassyBuildingDetails* current) {
    auto details = std::make_shared<EmbassyBuildingDetails>();
    // The level is clamped before the cast because a byte would wrap: 256 would become 0, whereas
    // here it becomes 255. The capacity below is looked up with the level as given.
    details->Level = static_cast<std::uint8_t>(level < 0 ? 0 : (level > 255 ? 255 : level));
    details->TroopCapacity = EmbassyCapacity(level);
    if (current != nullptr) {
        details->ReinforcementsSent = current->ReinforcementsSent;
        details->ReinforcementsReceived = current->ReinforcementsReceived;
        details->TotalReinforcementsReceived = current->TotalReinforcementsReceived;
        details->TotalReinforcementsSent = current->TotalReinforcementsSent;
    }
    return details;
}

void GetAggregatedIncomingReinforcements(ReinforcementsManager& manager,
                                         const std::vector<std::shared_ptr<IncomingMarch>>& incoming) {
    // Cleared first, since the merge adds to what is there and a second call would otherwise count
    // the same marches twice.
    manager.AggregatedIncomingReinforcements->troops.clear();
    for (const auto& march : incoming) {
        if (!march || static_cast<std::int32_t>(march->MarchType) != kReinforceMarchType) continue;
        TroopsData troops;
        // Each march is read into fresh troops, so nothing from the previous march is merged
        // again.
        troops.UpdateFromJson(&march->IncomingTroops);
        ReinforcementsManager::MergeTroopEntries(troops, *manager.AggregatedIncomingReinforcements);
    }
}

bool AreReinforcementsInMiniWonderOrWonder(const ReinforcementsManager& manager, const Rally& rally) {
    // Has to come before the loop, which compares each sent reinforcement with the target's
    // position and kingdom.
    if (!rally.Target) return false;
    const bool wonder = rally.IsWonderRally() || rally.IsAvAWonder() ||
                        rally.IsMiniWonderRally(Ports::Get<MapTargetsPort>().MiniWonderPositions());
    if (!wonder) return false;
    for (const auto& sent : manager.ReinforcementsSent) {
        if (!sent) continue;
        const GridVector at{static_cast<float>(sent->Coordinates.X), static_cast<float>(sent->Coordinates.Y)};
        // Position and kingdom must both match: troops at (256, 512) in kingdom 3 do not count for
        // a rally on (256, 512) in kingdom 4.
        if (ReinforcementsSamePlace(at, rally.Target->DisplayCoordinates) &&
            sent->Coordinates.K == static_cast<std::int32_t>(rally.Target->RealKingdomId))
            return true;
    }
    return false;
}

bool GetDefensiveRalliesOnUser(Clock::TimePoint now) {
    const Game& game = Game::Instance();
    const User* user = game.m_User.get();
    for (const auto& [id, rally] : game.DefensiveRallies()) {
        if (!rally || !rally->Target) continue;
        // A rally on the player's city counts only until its start time; at that exact moment it
        // no longer does. Without a user this part is false, but rallies on reinforced wonders are
        // still checked, and those have no time limit here.
        const bool onCity =
            user != nullptr && now < rally->StartTime &&
            ReinforcementsSamePlace(rally->Target->DisplayCoordinates, user->DisplayCoordinates());
        if (onCity || AreReinforcementsInMiniWonderOrWonder(*game.Reinforcements, *rally)) return true;
    }
    return false;
}

}  // namespace bluegray::reinforcements
