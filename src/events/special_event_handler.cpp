/*
 * Turns themes, monsters, tokens and report sources into localised texts, sprite and animator
 * names, and map placements. Texts come from a key pieced together out of a base, a source and a
 * theme suffix, then looked up through texts::Term. Monster names use the same key builders, and
 * the report subtitle in turn puts such a name into its own template. Nothing is stored here: the
 * animator and placement methods read the current theme and product switches when called, while
 * the term and name builders are given their theme by the caller.
 */
#include "events/special_event_handler.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/string_helpers.hpp"
#include "map/ports/map_monsters_port.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/items/base_item.hpp"
#include "model/items/token_item_kind.hpp"
#include "model/state/event_themes.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

using Theme = EventTheme;
using Switcher = ZOLT::GameSwitcher::GameSwitcherSettings;

std::string Name(Theme theme) {
    return std::string(EventThemeName(theme));
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The table is indexed by the enum's number, so its order must follow TokenType. A negative value
// becomes a huge index and, like any number past the end, gives an empty name.
std::string_view TokenTypeName(TokenType type) {
    static constexpr std::array<std::string_view, 6> kNames{"None",      "Common", "Rare",
                                                            "Immigrate", "Grind",  "Shop"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

// The theme's term suffix: empty for Generic.
std::string Suffix(Theme theme) {
    return theme == Theme::Generic ? std::string() : Name(theme);
}

// Builds the key as kind, rarity, part, theme: a Rare token's title under Halloween is
// "TokenValuableTitleHalloween", or "ShopEventCurrencyValuableTitleHalloween" under Ebf when the
// id is not a grind token. Every type but Rare counts as "Common". The theme's name is appended
// directly, without the exception for Generic that Suffix makes.
std::string TokenText(TokenType tokenType, Theme theme, std::string_view itemId, std::string_view part) {
    const bool shopCurrency = Switcher::IsEbf() && !SpecialEventHandler::CheckGrindTokenIDs(itemId);
    std::string key = shopCurrency ? "ShopEventCurrency" : "Token";
    key += tokenType == TokenType::Rare ? "Valuable" : "Common";
    key += part;
    key += Name(theme);
    return texts::Term(key);
}

}  // namespace

EventTheme SpecialEventHandler::CurrentTheme() {
    // Falls back to Generic while there is no GameManager, so callers need no check of their own.
    const GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    return controller != nullptr ? controller->EventTheme.Value() : Theme::Generic;
}

std::string SpecialEventHandler::GetTermTranslation(std::string_view baseText, EventTheme eventTheme) {
    return texts::Term(std::string(baseText) + Suffix(eventTheme));
}

// The theme is ignored in this overload: the caller's suffix alone decides the key, which lets the
// monster methods drop or keep the theme as they need.
std::string SpecialEventHandler::GetTermTranslation(std::string_view baseText, EventTheme,
                                                    std::string_view suffixText) {
    return texts::Term(std::string(baseText) + std::string(suffixText));
}

std::string SpecialEventHandler::GetTermTranslation(std::string_view baseText, std::string_view source,
                                                    EventTheme eventTheme) {
    return texts::Term(std::string(baseText) + std::string(source) + Suffix(eventTheme));
}

// The theme stands before "Dynamic": base "A", source "B" and Halloween give "ABHalloweenDynamic",
// and Generic gives "ABDynamic".
std::string SpecialEventHandler::GetDynamicTermTranslation(std::string_view baseText, std::string_view source,
                                                           EventTheme eventTheme) {
    return texts::Term(std::string(baseText) + std::string(source) + Suffix(eventTheme) + "Dynamic");
}

std::string SpecialEventHandler::GetMonsterTermTranslation(std::string_view baseText, EventTheme eventTheme,
                                                           bool isSuperKingdom) {
    // Super kingdoms have one term for all themes, hence the empty suffix: "Monster" becomes
    // "SuperWonderMonster".
    if (isSuperKingdom) return GetTermTranslation("SuperWonder" + std::string(baseText), eventTheme, "");
    // Chinese shares the plain term with Generic here: "Monster" stays "Monster" for both, while
    // Halloween gives "MonsterHalloween".
    const std::string suffix = eventTheme == Theme::Chinese ? std::string() : Suffix(eventTheme);
    return GetTermTranslation(baseText, eventTheme, suffix);
}

std::string SpecialEventHandler::GetMonsterName(EventTheme eventTheme, bool isSuperKingdom) {
    return GetMonsterTermTranslation("Monster", eventTheme, isSuperKingdom);
}

std::string SpecialEventHandler::GetMonsterNameByType(MonsterType type, EventTheme eventTheme,
                                                      bool isSuperKingdom) {
    std::string base;
    switch (type) {
        case MonsterType::Wraith:
            base = "Wraith";
            break;
        case MonsterType::Ogre:
            base = "Ogre";
            break;
        case MonsterType::Dragon:
            base = "Dragon";
            break;
        // None leaves the base empty, so the key would be only the prefix or the theme's suffix;
        // GetMonsterNameByLevel filters None out before calling.
        case MonsterType::None:
            break;
    }
    if (isSuperKingdom) return GetTermTranslation("SuperWonder" + base, eventTheme, "");
    return GetTermTranslation(base, eventTheme, Suffix(eventTheme));
}

std::string SpecialEventHandler::GetMonsterNameByLevel(std::int32_t level, EventTheme eventTheme,
                                                       bool isSuperKingdom) {
    const auto type = Ports::Get<MapMonstersPort>().MonsterTypeOfLevel(level, isSuperKingdom);
    // The cast below carries the port's type over by number, so the two MonsterType enums must
    // keep matching values.
    if (type == MapMonstersPort::MonsterType::None) return {};
    // Unlike the monster's generic name, every theme but Generic (Chinese too) has its own term.
    return GetMonsterNameByType(static_cast<MonsterType>(type), eventTheme, isSuperKingdom);
}

// Sources match by case-sensitive substring, so text around the keyword does no harm. The sources
// accepted here must stay the same as in GetReplacementKeyMonster, because the report subtitle
// pairs this name with that placeholder.
std::string SpecialEventHandler::GetGenericMonster(std::string_view sourceType, EventTheme eventTheme,
                                                   bool isSuperKingdom) {
    if (Contains(sourceType, "DefeatMonster")) return GetMonsterName(eventTheme, isSuperKingdom);
    if (Contains(sourceType, "RallyMonster") || Contains(sourceType, "DefeatFort"))
        return Ports::Get<MapMonstersPort>().FortName(isSuperKingdom ? 2 : 1, 1, eventTheme, -1);
    return {};
}

// Gives the placeholder in the subtitle template that the name from GetGenericMonster replaces.
std::string SpecialEventHandler::GetReplacementKeyMonster(std::string_view sourceType) {
    if (Contains(sourceType, "RallyMonster") || Contains(sourceType, "DefeatFort")) return "{MONSTER_FORT}";
    if (Contains(sourceType, "DefeatMonster")) return "{MONSTER}";
    return {};
}

std::string SpecialEventHandler::GetOgreAnimation(bool isSuperWonder) {
    // Tested before the theme, so no theme changes the super wonder's animator. Below, a theme
    // without a case of its own, such as gettysburg, gets the plain animator, as Christmas does
    // under Dsk.
    if (isSuperWonder) return "parrotAnimator";
    switch (CurrentTheme()) {
        case Theme::Halloween:
            return "halloweenOgreAnimator";
        case Theme::Christmas:
            return Switcher::IsDsk() ? "ogreAnimator" : "christmasOgreAnimator";
        case Theme::Chinese:
            return "chineseOgreAnimator";
        case Theme::stPatrick:
            return "stPatrickOgreAnimator";
        case Theme::easter:
            return "easterOgreAnimator";
        default:
            return "ogreAnimator";
    }
}

std::string SpecialEventHandler::GetWraithAnimation(bool isSuperWonder) {
    if (isSuperWonder) return "heavyArtilleryAnimator";
    switch (CurrentTheme()) {
        case Theme::Halloween:
            return "halloweenWraithAnimator";
        case Theme::Christmas:
            return Switcher::IsDsk() ? "wraithAnimator" : "christmasWraithAnimator";
        case Theme::Chinese:
            return "chineseWraithAnimator";
        case Theme::stPatrick:
            return "stPatrickWraithAnimator";
        case Theme::easter:
            return "easterWraithAnimator";
        default:
            return "wraithAnimator";
    }
}

// Takes no super wonder flag, unlike the ogre and wraith methods: the dragon follows the theme
// alone.
std::string SpecialEventHandler::GetDragonAnimation() {
    switch (CurrentTheme()) {
        case Theme::Halloween:
            return "halloweenDragonAnimator";
        case Theme::Christmas:
            return Switcher::IsDsk() ? "dragonAnimator" : "christmasDragonAnimator";
        case Theme::Chinese:
            return "chineseDragonAnimator";
        case Theme::stPatrick:
            return "stPatrickDragonAnimator";
        case Theme::easter:
            return "easterDragonAnimator";
        default:
            return "dragonAnimator";
    }
}

namespace {

// The placement table: rows tried from the top; column 0 ogre, 1 wraith, 2 dragon.
SpecialEventHandler::Placement Placed(std::size_t column) {
    using P = SpecialEventHandler::Placement;
    using Row = std::array<P, 3>;
    const bool dsk = Switcher::IsDsk();
    // Each case builds its row and returns one entry by value. std::array does not check the
    // index, so `column` must be 0, 1 or 2.
    switch (SpecialEventHandler::CurrentTheme()) {
        case Theme::Halloween:
            return Row{P{2, 25, 1.1f}, P{16, 42, 1}, P{20, 24, 1.1f}}[column];
        case Theme::Christmas:
            return Row{P{2, 27, 1}, P{16, 43, 1.02f}, P{6, 49, 1.09f}}[column];
        case Theme::Chinese:
            return Row{P{-2, 4, 1.2f}, P{17, -2, 1.2f}, P{14, 32, 0.9f}}[column];
        case Theme::easter:
            // Easter differs by product, and Ebf is tested before Dsk, so it would win if both
            // were set.
            if (Switcher::IsEbf()) return Row{P{26, 25, 1.8f}, P{5, 53, 1.6f}, P{6, 48, 1.5f}}[column];
            if (dsk) return Row{P{13, 36, 0.85f}, P{12, 50, 0.85f}, P{12, 54, 0.85f}}[column];
            return Row{P{45, 22, 0.95f}, P{40, 32, 0.95f}, P{30, 21, 1}}[column];
        case Theme::gettysburg:
            return Row{P{12, 40, 0.95f}, P{4, 47, 0.95f}, P{-19, 17, 0.95f}}[column];
        default:
            // Themes without a row land here even if they have their own animator: a stPatrick
            // wraith uses {16, 42, 1}, or {16, 42, 0.9} under Dsk.
            if (dsk) return Row{P{2, 40, 0.9f}, P{16, 42, 0.9f}, P{16, 48, 0.9f}}[column];
            return Row{P{2, 25, 1.1f}, P{16, 42, 1}, P{6, 48, 1.1f}}[column];
    }
}

}  // namespace

SpecialEventHandler::Placement SpecialEventHandler::OgrePositionAndScale(bool isSuperKingdom) {
    // A super kingdom's spot depends on the product only; the themed table is not consulted.
    if (isSuperKingdom) return Switcher::IsDsk() ? Placement{-2, 50, 1} : Placement{60, 45, 1};
    return Placed(0);
}

SpecialEventHandler::Placement SpecialEventHandler::WraithPositionAndScale(bool isSuperKingdom) {
    if (isSuperKingdom) return Switcher::IsDsk() ? Placement{17, 64, 0.9f} : Placement{60, 45, 1};
    return Placed(1);
}

SpecialEventHandler::Placement SpecialEventHandler::DragonPositionAndScale() {
    return Placed(2);
}

std::string SpecialEventHandler::GetReportSpriteName(EventTheme eventTheme, MonsterType monsterType,
                                                     MonsterKingdomType monsterKingdomType) {
    // Brv treats every theme as Generic, so its sprite names carry no theme prefix.
    const Theme theme = Switcher::IsBrv() ? Theme::Generic : eventTheme;
    const bool normal = monsterKingdomType == MonsterKingdomType::Normal;
    // Only normal kingdoms are themed: a Halloween ogre is "halloween_ogre_monster" there and
    // "parrot_monster" in a super kingdom.
    const std::string prefix = theme != Theme::Generic && normal ? Lower(Name(theme)) + "_" : std::string();
    switch (monsterType) {
        case MonsterType::Wraith:
            return prefix + (normal ? "wraith_monster" : "heavy_coast_monster");
        case MonsterType::Ogre:
            return prefix + (normal ? "ogre_monster" : "parrot_monster");
        case MonsterType::Dragon:
            // The dragon keeps one base name in both kingdom kinds; only the theme prefix can
            // differ.
            return prefix + "dragon_monster";
        case MonsterType::None:
            break;
    }
    // Type None ends here with the bare prefix, such as "halloween_", or with empty text when
    // there is no prefix.
    return prefix;
}

bool SpecialEventHandler::CheckGrindTokenIDs(std::string_view itemId) {
    // Ids are compared as exact text, not as numbers. The answer steers both the token's term keys
    // and its sprite name.
    return itemId == "749" || itemId == "766" || itemId == "774" || itemId == "2007";
}

std::string SpecialEventHandler::GetTokenTitle(TokenType tokenType, EventTheme eventTheme,
                                               std::string_view itemId) {
    return TokenText(tokenType, eventTheme, itemId, "Title");
}

std::string SpecialEventHandler::GetTokenDescription(TokenType tokenType, EventTheme eventTheme,
                                                     std::string_view itemId) {
    return TokenText(tokenType, eventTheme, itemId, "Description");
}

std::string SpecialEventHandler::GetTokenSpriteName(TokenType tokenType, EventTheme eventTheme,
                                                    std::string_view itemId) {
    const std::string type = Lower(TokenTypeName(tokenType));
    const std::string theme = Lower(Name(eventTheme));
    // Grind sprites carry the theme's name for Generic too, while shop sprites leave it out. A
    // Rare token under Halloween is "grind_event_currency_rare_halloween" or
    // "shop_event_currency_rare_halloween". Unlike the term keys, sprite names use the real type
    // name and do not depend on Ebf.
    if (CheckGrindTokenIDs(itemId)) return "grind_event_currency_" + type + "_" + theme;
    std::string name = "shop_event_currency_" + type;
    if (eventTheme != Theme::Generic) name += "_" + theme;
    return name;
}

std::string SpecialEventHandler::GetTokenSpriteName(const ItemToken& itemToken) {
    return itemToken.GetIconSpriteName();
}

std::string SpecialEventHandler::GetTokenLocalization(const ItemToken& itemToken, std::string_view suffix) {
    return texts::Term(itemToken.TermKey(suffix));
}

std::string SpecialEventHandler::GetShopEventReportTitle(const std::optional<TokenAmount>& commonItem,
                                                         const std::optional<TokenAmount>& rareItem) {
    if (!commonItem && !rareItem) return {};
    std::string title = texts::Term("ShopEventCurrencyReceivedReportTitle");
    // Runs for both tokens even if one is missing, since its placeholders must still be removed
    // from the template.
    auto fill = [&title](const std::optional<TokenAmount>& token, std::string_view amountKey,
                         std::string_view currencyKey) {
        const bool shown = token.has_value();
        title =
            Utils::ReplaceAll(std::move(title), amountKey, shown ? Utils::FormatNumber(token->amount) : "");
        // A token present without an item keeps its amount and loses only its title.
        title = Utils::ReplaceAll(std::move(title), currencyKey,
                                  shown && token->item ? token->item->GetTitle() : std::string());
    };
    fill(rareItem, "{AMOUNT_RARE}", "{CURRENCY_RARE}");
    fill(commonItem, "{AMOUNT_COMMON}", "{CURRENCY_COMMON}");
    // A missing token's emptied placeholders leave their blanks behind ("25 Common token   received"):
    // each run of blanks becomes one, and none is left at either end.
    std::string tidy;
    tidy.reserve(title.size());
    for (const char c : title) {
        // The empty test drops leading blanks and the back test drops repeats, so " 25  Common "
        // becomes "25 Common " here. Only the space character is treated this way.
        if (c == ' ' && (tidy.empty() || tidy.back() == ' ')) continue;
        tidy.push_back(c);
    }
    // The loop leaves at most one blank at the end, so a single pop is enough.
    if (!tidy.empty() && tidy.back() == ' ') tidy.pop_back();
    return tidy;
}

std::string SpecialEventHandler::GetShopEventReportSubtitle(std::string_view source, EventTheme eventTheme,
                                                            std::string_view itemTitle, bool isSuperKingdom) {
    // Needs the exact source and returns its term as it stands, with no placeholder filled.
    if (source == "ReinforceWonder") return texts::Term("ShopEventCurrencyReceivedReportSubtitleHoldSW");
    const bool monster = Contains(source, "DefeatMonster") || Contains(source, "RallyMonster") ||
                         Contains(source, "DefeatFort");
    if (!monster) {
        return Utils::ReplaceAll(
            GetTermTranslation("ShopEventCurrencyReceivedReportSubtitle", source, eventTheme),
            "{CURRENCY_COMMON}", itemTitle);
    }
    // The theme goes into the monster's name instead of the key: "DefeatMonster" uses
    // "ShopEventCurrencyReceivedReportSubtitleDefeatMonsterDynamic" under every theme, and
    // GetGenericMonster then supplies the themed name.
    std::string subtitle = GetTermTranslation(
        "ShopEventCurrencyReceivedReportSubtitle" + std::string(source) + "Dynamic", EventTheme::Generic, "");
    subtitle = Utils::ReplaceAll(std::move(subtitle), "{CURRENCY_COMMON}", itemTitle);
    // The placeholder cannot be empty here, because `monster` tested the same three keywords that
    // GetReplacementKeyMonster knows.
    return Utils::ReplaceAll(std::move(subtitle), GetReplacementKeyMonster(source),
                             GetGenericMonster(source, eventTheme, isSuperKingdom));
}

// Compares whole names beginning in lower case, unlike the keyword search above: "DefeatMonster"
// does not match.
bool SpecialEventHandler::HasSpecialSuffix(std::string_view sourceType) {
    return sourceType == "defeatMonster" || sourceType == "defeatMonsters" || sourceType == "defeatFort" ||
           sourceType == "rallyMonsters";
}

std::string SpecialEventHandler::GetDecoration(EventTheme eventTheme) {
    // Paired themes share one picture and must be caught before the general rule, which names a
    // picture after the theme, as in "halloween-decoration". A name is built for any theme, so
    // CanShowDecorations has to be asked separately.
    if (eventTheme == Theme::easter || eventTheme == Theme::Spring) return "spring-easter-decoration";
    if (eventTheme == Theme::fourthofjuly || eventTheme == Theme::gettysburg)
        return "fourthofjuly-decoration";
    return Lower(Name(eventTheme)) + "-decoration";
}

std::string SpecialEventHandler::GetWideDecoration(EventTheme eventTheme) {
    // Keeps the same theme pairs as GetDecoration; a pair changed in one needs the same change in
    // the other.
    if (eventTheme == Theme::easter || eventTheme == Theme::Spring) return "spring-easter-decoration-wide";
    if (eventTheme == Theme::fourthofjuly || eventTheme == Theme::gettysburg)
        return "fourthofjuly-decoration-wide";
    return Lower(Name(eventTheme)) + "-decoration-wide";
}

std::string SpecialEventHandler::GetShopBackground(EventTheme eventTheme) {
    // The pairs differ from the decorations: ThanksGiving shares with BlackFriday, while
    // fourthofjuly and gettysburg each get a background name of their own.
    if (eventTheme == Theme::ThanksGiving || eventTheme == Theme::BlackFriday)
        return "blackfriday-background";
    if (eventTheme == Theme::easter || eventTheme == Theme::Spring) return "spring-easter-background";
    return Lower(Name(eventTheme)) + "-background";
}

bool SpecialEventHandler::CanShowDecorations(EventTheme eventTheme) {
    switch (eventTheme) {
        case Theme::Halloween:
        case Theme::Christmas:
        case Theme::stPatrick:
        case Theme::easter:
        case Theme::fourthofjuly:
        case Theme::gettysburg:
        case Theme::Spring:
            return true;
        // Decorations are opt-in: Generic, Chinese, ThanksGiving, BlackFriday and any theme added
        // later show none until listed above.
        default:
            return false;
    }
}

std::string SpecialEventHandler::GetEventShopTypeName(EventTheme eventTheme) {
    // Generic is the bare "shop"; other themes are appended in lower case, as in
    // "shop_blackfriday".
    return eventTheme == Theme::Generic ? std::string("shop") : "shop_" + Lower(Name(eventTheme));
}

std::string SpecialEventHandler::GetAvatarIcon(std::int32_t avatarId, std::int32_t userSide) {
    std::int32_t side = userSide;
    if (side == 0) {
        const User* player = Game::Instance().m_User.get();
        // Without a loaded user the side stays 0 and is passed on as such.
        side = player != nullptr ? static_cast<std::int32_t>(player->PlayerSide) : 0;
    }
    return Utils::GetAvatarIconName(side, avatarId);
}

}  // namespace bluegray
