/*
 * Maps a troop type number to its name term, icon and word through fixed tables, and builds tier
 * name terms from the same name table. Type checks come before the indexing, and translation
 * happens at each call, so results in the player's language are not kept here.
 */
#include "military/troops/troop_types.hpp"

#include <array>

#include "model/state/texts.hpp"

namespace bluegray::military {
namespace {

// Slot 0 is a filler so that types 1 to 4 index directly. The three tables must keep the same
// order as the type constants.
constexpr std::array<std::string_view, 5> kNameTerms{"", "InfantryTroops", "RangedTroops", "CavalryTroops",
                                                     "SiegeTroops"};
constexpr std::array<std::string_view, 5> kIcons{"", "icon_infantry", "icon_ranged", "icon_cavalry",
                                                 "icon_siege"};
constexpr std::array<std::string_view, 5> kWords{"", "infantry", "ranged", "cavalry", "siege"};

}  // namespace

std::string TroopTypes::names(std::int32_t type) {
    // Read from the terms each time: the table imported after the first troop was shown is the
    // one that holds.
    return IsType(type) ? texts::Term(kNameTerms[static_cast<std::size_t>(type)]) : std::string();
}

std::string_view TroopTypes::icons(std::int32_t type) {
    return IsType(type) ? kIcons[static_cast<std::size_t>(type)] : std::string_view();
}

std::string TroopTypes::GetTroopType(std::int32_t type) {
    return IsType(type) ? std::string(kWords[static_cast<std::size_t>(type)]) : std::string();
}

// Only the type is checked; the tier is appended as given, so tier 7 of type 1 gives
// "InfantryTroopsTier7".
std::string TroopTypes::TierNameTerm(std::int32_t tier, std::int32_t type) {
    if (!IsType(type)) return {};
    return std::string(kNameTerms[static_cast<std::size_t>(type)]) + "Tier" + std::to_string(tier);
}

std::string TroopTypes::GetNameFromTierAndType(std::uint8_t tier, std::uint8_t type) {
    if (!IsType(type)) return {};
    return texts::Term(TierNameTerm(tier, type));
}

// Translates up to 20 tier names and compares each with the text, so it finds only names in the
// current language. Lower tiers come first: if two tiers shared a name, the lower one would be
// returned.
std::int32_t TroopTypes::GetTierFromName(std::string_view localizedName) {
    for (std::int32_t tier = 1; tier <= MaxKnownTier; ++tier) {
        for (std::int32_t type = INFANTRY; type <= SIEGE; ++type) {
            if (texts::Term(TierNameTerm(tier, type)) == localizedName) return tier;
        }
    }
    return 0;
}

}  // namespace bluegray::military
