// The reinforcement records the game model holds: one player's troops stationed at a place (or sent
// by the player to one), the owner of such a group, an embassy or wonder seen as a place that takes
// reinforcements, and the manager of the three reinforcement lists with their troop sums. The
// marches subsystem reads them from the server (marches/reinforcements/); the city, the HUD and the
// watchtower read them. Main thread only.
//
// Points of attention:
// - A record's troops are its own: the sums copy every entry, so editing a sum never changes a
//   record, and a record replaced by a push never changes a sum until it is summed again.
// - A sum holds one entry per (tier, type), in the order the pairs first appear.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/state/kingdoms_handler.hpp"
#include "model/state/troops_data.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

struct ReinforcementPlayerDetails {
    std::uint64_t Id = 0;
    std::string Name;
    std::int32_t AllianceId = 0;
    // Already framed: "<ABC>"; a present but empty acronym reads "<>", a missing one stays empty.
    std::string AllianceAcronym;
};

struct Reinforcements {
    std::int32_t WonderId = 0;  // 0 for a city
    std::int32_t WonderType = 0;
    ReinforcementPlayerDetails PlayerDetails;
    bluegray::Coordinates Coordinates;  // where the troops stand; K is the real kingdom id
    std::shared_ptr<bluegray::TroopsData> TroopsData = std::make_shared<bluegray::TroopsData>();
    std::int32_t TroopsCount = 0;
    std::int32_t CommanderId = 0;
    std::int32_t CommanderLevel = 0;
    bool AreReleased = false;

    // Replaces the troops and their count and nothing else.
    void UpdateTroops(std::shared_ptr<bluegray::TroopsData> troops, std::int32_t troopsCount) {
        TroopsData = troops ? std::move(troops) : std::make_shared<bluegray::TroopsData>();
        TroopsCount = troopsCount;
    }
};

struct EmbassyBuildingDetails {
    std::uint8_t Level = 0;  // 0: the target has no embassy
    std::uint32_t TroopCapacity = 0;
    JsonNode ReinforcementsReceived;  // the raw "reinforcements" "received" part
    JsonNode ReinforcementsSent;      // the raw "reinforcements" "sent" part
    std::uint32_t TotalReinforcementsReceived = 0;
    std::uint32_t TotalReinforcementsSent = 0;
    std::int32_t WonderId = 0;
    std::uint32_t TargetOwner = 0;
    std::uint32_t TargetDefender = 0;
    std::uint8_t TargetDefenderSide = 0;
    std::uint32_t CommanderId = 0;
    std::uint32_t CommanderLevel = 0;

    bool AreReinforcementsPresent() const { return TotalReinforcementsReceived != 0; }
    // Everyone sent home: the received part and its total go, the rest stays.
    void ReleaseTroops() {
        ReinforcementsReceived = nullptr;
        TotalReinforcementsReceived = 0;
    }
};

struct ReinforcementsManager {
    using List = std::vector<std::shared_ptr<Reinforcements>>;
    List ReinforcementsSent;      // sent by the player to cities and wonders
    List ReinforcementsReceived;  // stationed in the player's city
    List WonderReinforcements;    // stationed in the wonder viewed last
    std::shared_ptr<TroopsData> AggregatedPlayerReinforcements = std::make_shared<TroopsData>();
    std::shared_ptr<TroopsData> AggregatedWonderReinforcements = std::make_shared<TroopsData>();
    std::shared_ptr<TroopsData> AggregatedIncomingReinforcements = std::make_shared<TroopsData>();

    // A new login or the battlefield's clean-up: the player's two lists and their sums start
    // afresh; the wonder list and the incoming sum stay.
    void ClearReinforcements() {
        ReinforcementsReceived = {};
        ReinforcementsSent = {};
        AggregatedPlayerReinforcements = std::make_shared<TroopsData>();
        AggregatedWonderReinforcements = std::make_shared<TroopsData>();
    }
    void GetAggregatedPlayerReinforcements() {
        AggregatedPlayerReinforcements->troops.clear();
        CalculateAggregatedReinforcements(ReinforcementsReceived, *AggregatedPlayerReinforcements);
    }
    void GetAggregatedWonderReinforcements() {
        AggregatedWonderReinforcements->troops.clear();
        CalculateAggregatedReinforcements(WonderReinforcements, *AggregatedWonderReinforcements);
    }
    // Adds every entry of the records into `output`, merging by (tier, type); new entries are
    // copies.
    static void CalculateAggregatedReinforcements(const List& list, TroopsData& output) {
        for (const auto& record : list) {
            if (record && record->TroopsData) MergeTroopEntries(*record->TroopsData, output);
        }
    }
    static void MergeTroopEntries(const TroopsData& from, TroopsData& output) {
        for (const auto& entry : from.troops) {
            if (!entry) continue;
            bool merged = false;
            for (const auto& existing : output.troops) {
                if (existing && existing->tier == entry->tier && existing->type == entry->type) {
                    existing->count += entry->count;
                    merged = true;
                    break;
                }
            }
            if (!merged) output.troops.push_back(entry->Clone());
        }
    }
};

}  // namespace bluegray
