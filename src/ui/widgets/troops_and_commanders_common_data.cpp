/*
 * Serves one settings object, built on first use, and looks up sprites and colours in it by rarity
 * or by difficulty term.
 */
#include "ui/widgets/troops_and_commanders_common_data.hpp"

namespace bluegray {
namespace {

constexpr auto Rarity(std::int32_t value) {
    return static_cast<ItemRarity>(value);
}

}  // namespace

TroopsAndCommandersCommonData& TroopsAndCommandersCommonData::Instance() {
    // The lambda runs once, on the first call. Later calls return the same object by mutable
    // reference, so a colour changed through it changes for every later reader.
    static TroopsAndCommandersCommonData data = [] {
        TroopsAndCommandersCommonData d;
        d.rarityBackgrounds = {
            {Rarity(1), "commander_frame_common", {0.62f, 0.62f, 0.62f, 1}},
            {Rarity(2), "commander_frame_rare", {0.25f, 0.55f, 1, 1}},
            {Rarity(3), "commander_frame_epic", {0.66f, 0.33f, 0.9f, 1}},
            {Rarity(4), "commander_frame_legendary", {1, 0.7f, 0.15f, 1}},
        };
        return d;
    }();
    return data;
}

std::optional<std::string> TroopsAndCommandersCommonData::GetBackgroundSpriteForRarity(
    ItemRarity rarity) const {
    for (const auto& entry : rarityBackgrounds) {
        if (entry.rarity == rarity) return entry.sprite;
    }
    // With the default entries, only values 1 to 4 have a frame: 99 matches nothing and ends here.
    return std::nullopt;
}

Color TroopsAndCommandersCommonData::GetBackgroundColorForRarity(ItemRarity rarity) const {
    for (const auto& entry : rarityBackgrounds) {
        if (entry.rarity == rarity) return entry.rarityColor;
    }
    return Color::White();
}

Color TroopsAndCommandersCommonData::DifficultyColor(const std::string& difficultyTerm) const {
    // The match is exact, spelling and case included, so a term renamed elsewhere but not here
    // turns its text white.
    if (difficultyTerm == "MonsterFightDificultyEasy") return MonsterFightDificultyEasy_TextColor;
    if (difficultyTerm == "MonsterFightDificultyMedium") return MonsterFightDificultyMedium_TextColor;
    if (difficultyTerm == "MonsterFightDificultyHard") return MonsterFightDificultyHard_TextColor;
    if (difficultyTerm == "MonsterFightDificultyImpossible") return MonsterFightDificultyImpossible_TextColor;
    return Color::White();
}

}  // namespace bluegray
