// Dressing content in an event theme: term keys with the theme's suffix, the map monsters' names,
// animators and placement, the event tokens' texts and pictures, the token report's title and
// subtitle, the store's seasonal decorations and backgrounds, avatar icons and the shop type name.
// Pure functions of their arguments, the game's theme (GameManager::EventTheme, set from the
// configuration's "specialEvent") and the product switches.
//
// Points of attention:
// - Theme names are used as declared ("stPatrick"), or in lower case where a sprite name is built;
//   a Generic theme adds no suffix to terms.
// - A term without a translation gives the empty text.
// - Animators are answered by their field names on the interface's animation holder.
// Main thread only (the localisation and the controller's theme).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/state/event_theme.hpp"

namespace bluegray {

enum class TokenType : std::int32_t;
class Item;
class ItemToken;

class SpecialEventHandler {
  public:
    // The map's monster types and kingdom kinds.
    enum class MonsterType : std::int32_t { None = 0, Wraith = 1, Ogre = 2, Dragon = 3 };
    enum class MonsterKingdomType : std::int32_t { Normal = 1, Super = 2 };
    // A sprite's local position (x, y, 0) and scale (s, s, 0) on a map tile.
    struct Placement {
        float x = 0;
        float y = 0;
        float scale = 1;
        friend bool operator==(const Placement&, const Placement&) = default;
    };

    // The game's theme.
    static EventTheme CurrentTheme();

    // Terms.
    static std::string GetTermTranslation(std::string_view baseText, EventTheme eventTheme);
    static std::string GetTermTranslation(std::string_view baseText, EventTheme eventTheme,
                                          std::string_view suffixText);
    static std::string GetTermTranslation(std::string_view baseText, std::string_view source,
                                          EventTheme eventTheme);
    static std::string GetDynamicTermTranslation(std::string_view baseText, std::string_view source,
                                                 EventTheme eventTheme);

    // Monsters.
    static std::string GetMonsterTermTranslation(std::string_view baseText, EventTheme eventTheme,
                                                 bool isSuperKingdom);
    static std::string GetMonsterName(EventTheme eventTheme, bool isSuperKingdom);
    // The name of a monster of `type` (the map's type of a level).
    static std::string GetMonsterNameByType(MonsterType type, EventTheme eventTheme, bool isSuperKingdom);
    // The name of the monster of `level` (its kind from the map's definitions); empty without one.
    static std::string GetMonsterNameByLevel(std::int32_t level, EventTheme eventTheme, bool isSuperKingdom);
    // The monster's or the level-1 fort's name a token source names ("DefeatMonster...",
    // "RallyMonster...", "DefeatFort..."); empty for any other source.
    static std::string GetGenericMonster(std::string_view sourceType, EventTheme eventTheme,
                                         bool isSuperKingdom);
    static std::string GetReplacementKeyMonster(std::string_view sourceType);
    static std::string GetOgreAnimation(bool isSuperWonder);
    static std::string GetWraithAnimation(bool isSuperWonder);
    static std::string GetDragonAnimation();
    static Placement OgrePositionAndScale(bool isSuperKingdom);
    static Placement WraithPositionAndScale(bool isSuperKingdom);
    static Placement DragonPositionAndScale();
    static Placement GuardianPositionAndScale() { return {70, 29, 1}; }
    static Placement MonumentPositionAndScale() { return {70, 29, 1}; }
    static std::string GetReportSpriteName(EventTheme eventTheme, MonsterType monsterType,
                                           MonsterKingdomType monsterKingdomType);

    // Tokens.
    static bool CheckGrindTokenIDs(std::string_view itemId);
    static std::string GetTokenTitle(TokenType tokenType, EventTheme eventTheme, std::string_view itemId);
    static std::string GetTokenDescription(TokenType tokenType, EventTheme eventTheme,
                                           std::string_view itemId);
    static std::string GetTokenSpriteName(TokenType tokenType, EventTheme eventTheme,
                                          std::string_view itemId);
    // A token item's picture and terms, as the token item itself names them.
    static std::string GetTokenSpriteName(const ItemToken& itemToken);
    static std::string GetTokenLocalization(const ItemToken& itemToken, std::string_view suffix);
    static bool HasSpecialSuffix(std::string_view sourceType);

    // The report of the tokens a march earned: a token and its amount.
    struct TokenAmount {
        std::shared_ptr<Item> item;
        std::uint64_t amount = 0;
    };
    // "ShopEventCurrencyReceivedReportTitle" with the tokens' amounts and titles; a missing token's
    // placeholders are emptied; empty without a token.
    static std::string GetShopEventReportTitle(const std::optional<TokenAmount>& commonItem,
                                               const std::optional<TokenAmount>& rareItem);
    static std::string GetShopEventReportSubtitle(std::string_view source, EventTheme eventTheme,
                                                  std::string_view itemTitle, bool isSuperKingdom);

    // Store and avatars.
    static std::string GetDecoration(EventTheme eventTheme);
    static std::string GetWideDecoration(EventTheme eventTheme);
    static std::string GetShopBackground(EventTheme eventTheme);
    static bool CanShowDecorations(EventTheme eventTheme);
    static std::string GetEventShopTypeName(EventTheme eventTheme);
    // The avatar picture; a side of 0 (none) is the player's own.
    static std::string GetAvatarIcon(std::int32_t avatarId, std::int32_t userSide);
};

}  // namespace bluegray
