// The intake of the server's alliance research state into the game model's records: the research
// data of the initial data and of its reset push (the donation state of the day, the running
// research, the levels), the levels and expertise objects of the pushes, the repair of the
// donation state after a failed donation, the alliance bonuses, and the two research events.
//
// Points of attention:
// - A research type the definitions lack is logged and left out; the rest of the object is read.
// - "recommended": false clears the recommendation only when it names that research (another
//   research's false leaves a recommendation it did not make).
// Main thread only.
#pragma once

#include "platform/json/json.hpp"

namespace bluegray::alliance_research {

// {"todayDonated", "allianceResearchTimer", "allianceResearches"}, each when present.
void SetAllianceResearchData(const JsonNode& data);
// Research type to {level: {"researchPoints", "recommended"}}.
void SetAllianceResearchInfo(const JsonNode& levels);
// Research type to {expertise level: {"researchPoints", "recommended", "lastActivatedAt",
// "resourceType", "buildingExpiredAt"}}.
void SetAllianceExpertiseInfo(const JsonNode& data);
// After a failed donation: the chance record and the gold price of the last successful reply.
void SetValidatedAllianceResearchDonated();
// {"allianceBonuses": {bonus type: value}}: replaces the alliance bonuses with those of 1 or more;
// an absent or null member changes nothing.
void RefreshAllianceBonuses(const JsonNode& body);

// GameManager::InvokeDonationsRefresh and InvokeOnRefreshAllianceResearch (nothing without the
// main-scene controller).
void InvokeDonationsRefresh();
void InvokeOnRefreshAllianceResearch();

}  // namespace bluegray::alliance_research
