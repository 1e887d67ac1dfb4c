// The four troop types (1 infantry, 2 ranged, 3 cavalry, 4 siege): their localised names, icon
// sprites and icon words, and the localised names of a type at a tier ("CavalryTroopsTier3").
//
// Points of attention:
// - `names` reads the current terms at each call, so a table imported (or a language chosen) after
//   the first troop was shown is the one that names them.
// - Types outside 1 to 4 have the empty text everywhere; GetTierFromName compares exactly (case
//   matters) and answers 0 when no tier 1 to 5 matches.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bluegray::military {

class TroopTypes {
  public:
    static constexpr std::int32_t INFANTRY = 1;
    static constexpr std::int32_t RANGED = 2;
    static constexpr std::int32_t CAVALRY = 3;
    static constexpr std::int32_t SIEGE = 4;
    static constexpr std::int32_t Count = 4;
    // Tiers the name and research look-ups know.
    static constexpr std::int32_t MaxKnownTier = 5;

    static bool IsType(std::int64_t type) { return type >= INFANTRY && type <= SIEGE; }

    // The translation of "InfantryTroops" .. "SiegeTroops" (taken once); empty outside 1 to 4.
    static std::string names(std::int32_t type);
    // "icon_infantry" .. "icon_siege"; empty outside 1 to 4.
    static std::string_view icons(std::int32_t type);
    // The icon word: "infantry", "ranged", "cavalry", "siege"; empty outside 1 to 4.
    static std::string GetTroopType(std::int32_t type);
    // The term of a type's tier name ("InfantryTroopsTier" + tier); empty outside 1 to 4.
    static std::string TierNameTerm(std::int32_t tier, std::int32_t type);
    static std::string GetNameFromTierAndType(std::uint8_t tier, std::uint8_t type);
    static std::int32_t GetTierFromName(std::string_view localizedName);
};

}  // namespace bluegray::military
