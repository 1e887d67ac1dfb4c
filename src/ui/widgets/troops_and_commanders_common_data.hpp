// The settings asset that troop and commander screens share: the text colours of the four
// monster-fight difficulties, the frame sprite and colour of each commander rarity, the colours
// of a talent-part count that is enough or not, the rank star sprites and the look of a star not
// reached. One shared instance, filled with the interface's defaults; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/geometry.hpp"

namespace bluegray {

enum class ItemRarity : std::int32_t;  // Common 1, Rare 2, Epic 3, Legendary 4, None 99

class TroopsAndCommandersCommonData {
  public:
    struct RarityBackgroundHelper {
        ItemRarity rarity;
        std::string sprite;
        Color rarityColor;
    };

    static TroopsAndCommandersCommonData& Instance();

    // The first entry of that rarity: its sprite (none without one), its colour (white without one).
    std::optional<std::string> GetBackgroundSpriteForRarity(ItemRarity rarity) const;
    Color GetBackgroundColorForRarity(ItemRarity rarity) const;

    Color MonsterFightDificultyEasy_TextColor{0.48f, 1, 0.33f, 1};
    Color MonsterFightDificultyMedium_TextColor{1, 0.85f, 0.2f, 1};
    Color MonsterFightDificultyHard_TextColor{1, 0.5f, 0.1f, 1};
    Color MonsterFightDificultyImpossible_TextColor{1, 0.2f, 0.2f, 1};
    // The colour that goes with a difficulty's term ("MonsterFightDificultyEasy", ...); white else.
    Color DifficultyColor(const std::string& difficultyTerm) const;

    std::vector<RarityBackgroundHelper> rarityBackgrounds;
    Color commanderTalentPartsHaveEnoughColor{0, 1, 0, 1};
    Color commanderTalentPartsNotEnoughColor{1, 0, 0, 1};
    std::string rankStarSprite = "commander_rank_star";
    std::string rankStarDisabledSprite = "commander_rank_star_empty";
    Color disabledStarColor{0, 0, 0, 0.66f};
};

}  // namespace bluegray
