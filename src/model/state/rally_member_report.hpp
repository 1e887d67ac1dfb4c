// One member's part of a side of a battle or fort report (RallyMemberReport), with its loot entries
// (FortRallyMemberReward) and the commander snapshot of a report (mail::ScoutReportCommander):
// records the mail's reports build and the marches' member block of a report reads.
//
// Points of attention:
// - A number too large for its field throws ReportFormatError (model/state/report_reads.hpp); an
//   error while reading "troopsCount" alone leaves 0.
// - The troop sets are none when the member's JSON leaves them out.
// Main thread only (a commander without a side takes the player's).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/state/troops_data.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class FortRallyMemberReward {
  public:
    explicit FortRallyMemberReward(const JsonNode& node);
    std::int32_t ItemId = 0;
    std::int32_t ItemAmount = 1;
};

namespace mail {

// The commander snapshot of a report. (The commanders' report widgets keep a smaller record of the
// same name for what they draw; this one is the reports', in its own namespace.)
class ScoutReportCommander {
  public:
    explicit ScoutReportCommander(const JsonNode& node);
    std::uint32_t Id = 0;
    std::int32_t Level = 0;
    std::int32_t Rank = 0;
    std::int32_t XpEarned = 0;
    std::map<std::int32_t, std::int32_t> Talents;
    std::int32_t Side = 0;
};

}  // namespace mail

class RallyMemberReport {
  public:
    RallyMemberReport(const JsonNode& data, std::string allianceAcronym);
    std::uint32_t TroopsCount = 0;
    std::uint32_t LostPower = 0;
    std::uint32_t LostUpkeep = 0;
    std::uint32_t TroopsLost = 0;
    std::uint32_t TroopsKilledBy = 0;
    std::uint32_t TroopsInjuredBy = 0;
    std::string Name;
    std::string AllianceAcronym;
    std::uint32_t ID = 0;
    // The member's place in its side's "members" array.
    std::uint32_t Order = 0;
    std::vector<FortRallyMemberReward> LootItems;
    std::uint32_t XpEarned = 0;
    std::uint32_t XpBonus = 0;
    std::int32_t CommanderSide = 0;
    std::shared_ptr<mail::ScoutReportCommander> ScoutCommander;
    // The troops the member brought, by tier and type, and those killed (the imprisoned among
    // them), imprisoned, left and wounded; each none when the report leaves it out. The sets keep
    // the order of the JSON objects they were read from.
    std::shared_ptr<TroopsData> AllTroops, TroopsKilled, TroopsImprisoned, TroopsRemaining, TroopsInjured;
};

}  // namespace bluegray
