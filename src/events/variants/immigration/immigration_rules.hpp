// What the immigration modal shows, worked out without a scene: the five requirement lines, whether
// the immigrate button may be pressed, the passports against the price, the cost description; the
// info reply's values; the two requests' bodies and routines:
//   "city.eventHandler.immigrateToKingdomInfo" {"kingdomId": number}
//   "city.eventHandler.immigrateToKingdom"     {"kingdomId": number, "expectedCost": number}
//
// Points of attention:
// - The requirements are the client's gate only; the server checks them again and prices the move
//   by the player's power rank. "expectedCost" is the price the info reply named.
// - The vault-capacity line informs: resources above the jumpers' limit do not block the button.
// - The price is red only when the player holds passports but too few; without any it stays white.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/net/response.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::immigration {

inline constexpr const char* InfoRoute = "city.eventHandler.immigrateToKingdomInfo";
inline constexpr const char* ImmigrateRoute = "city.eventHandler.immigrateToKingdom";
inline constexpr std::int32_t kRequiredCastleLevel = 15;

// The player's situation as the modal reads it.
struct Situation {
    std::int32_t castleLevel = 0;
    std::int32_t activeMarches = 0;  // marches, gatherings, sent reinforcements, rallies involved
    bool inAlliance = false;
    bool exceedingResources = false;  // a resource above the jumpers' limit
    std::int32_t migrationsCount = 0;
    std::optional<std::uint64_t> passports;  // none: the player owns no passport token
    std::int32_t migrationCost = 0;
    std::int32_t powerRank = 0;
};

struct View {
    bool headquartersMet = false;
    bool marchesMet = false;
    bool allianceMet = false;
    bool vaultCapacityMet = false;
    bool immigrationMet = false;
    bool immigrateInteractable = false;
    bool canMigrate = false;  // enough passports: the button sends; else the popup
    std::string passportCount;
    std::string priceText;  // "<color=#RRGGBB>price</color>"
    std::string costDescription;
};
View BuildView(const Situation& situation);

// The info reply's values; each replaces the kept one only when the reply carries it.
struct Info {
    std::int32_t migrationsCount = 0;
    std::int32_t migrationCost = 0;
    std::int32_t powerRank = 0;
};
void ApplyInfoReply(const JsonNode& message, Info& info);

JsonObject InfoBody(std::int32_t kingdomId);
JsonObject ImmigrateBody(std::int32_t kingdomId, std::int32_t expectedCost);
// RequestManager::RequestImmigrateEventInfo and RequestManager::ImmigrateToKingdom: each fills
// `response` (which must outlive the routine).
Routine RequestImmigrateEventInfo(Response& response, std::int32_t kingdomId);
Routine ImmigrateToKingdom(Response& response, std::int32_t kingdomId, std::int32_t expectedCost);

}  // namespace bluegray::immigration
