/*
 * Builds event tokens from catalogue JSON and derives their icon and text keys from three fields.
 * The constructor maps the JSON names to enum values through small name tables; the getters walk
 * the same tables back to names and append the theme. Type and rarity are left out of a key or
 * icon when None, but the theme stays in.
 */
#include "model/items/token_item_kind.hpp"

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/text/string_helpers.hpp"
#include "model/items/item_json.hpp"
#include "model/state/event_themes.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

// The member whose name is the text with its first letter raised; none (0) for any other text.
template <typename Enum, std::size_t N>
Enum MemberOrNone(std::string_view text, const std::pair<std::string_view, Enum> (&members)[N]) {
    // "rare" becomes "Rare" and matches, while "RARE" stays as it is and gives none.
    const std::string name = StringExtensions::FirstCharToUpper(text);
    for (const auto& [member, value] : members) {
        if (member == name) return value;
    }
    return static_cast<Enum>(0);
}

constexpr std::pair<std::string_view, TokenType> kTokenTypes[] = {
    {"None", TokenType::None},           {"Common", TokenType::Common}, {"Rare", TokenType::Rare},
    {"Immigrate", TokenType::Immigrate}, {"Grind", TokenType::Grind},   {"Shop", TokenType::Shop},
};
constexpr std::pair<std::string_view, TokenRarity> kTokenRarities[] = {
    {"None", TokenRarity::None}, {"Common", TokenRarity::Common}, {"Rare", TokenRarity::Rare}};

std::string_view TokenTypeName(TokenType type) {
    for (const auto& [name, value] : kTokenTypes) {
        if (value == type) return name;
    }
    return "None";
}

std::string_view TokenRarityName(TokenRarity rarity) {
    for (const auto& [name, value] : kTokenRarities) {
        if (value == rarity) return name;
    }
    return "None";
}

}  // namespace

ItemToken::ItemToken(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemToken>()) {
    // Can't be null: the initialiser has just supplied the data. The other constructor takes
    // whatever data it is given, hence the null checks in the getters.
    BaseItemToken& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::Token;
    data.TokenType = MemberOrNone(item_json::String(itemObject, "type"), kTokenTypes);
    // An event name that isn't recognised falls back to Generic.
    data.EventTheme =
        EventThemeFromName(item_json::String(itemObject, "event")).value_or(EventTheme::Generic);
    data.TokenRarity = MemberOrNone(item_json::String(itemObject, "tokenRarity"), kTokenRarities);
}

// Type Shop, rarity Rare and the suffix "Title" give "TokenShopRare", the theme's name, then
// "Title".
std::string ItemToken::TermKey(std::string_view suffix) const {
    const BaseItemToken* data = TypedData();
    if (data == nullptr) return {};
    std::string key = "Token";
    if (data->TokenType != TokenType::None) key += TokenTypeName(data->TokenType);
    if (data->TokenRarity != TokenRarity::None) key += TokenRarityName(data->TokenRarity);
    key += EventThemeName(data->EventTheme);
    key += suffix;
    return key;
}

std::string ItemToken::GetIconSpriteName() const {
    const BaseItemToken* data = TypedData();
    if (data == nullptr) return {};
    std::string name = "token";
    // Appended in two steps: g++ 12's -Wrestrict misreads `"_" + text` here in the optimised build.
    if (data->TokenType != TokenType::None) {
        name += '_';
        name += StringExtensions::FirstCharToLower(TokenTypeName(data->TokenType));
    }
    if (data->TokenRarity != TokenRarity::None) {
        name += '_';
        name += StringExtensions::FirstCharToLower(TokenRarityName(data->TokenRarity));
    }
    std::string theme(EventThemeName(data->EventTheme));
    // The whole theme name is lowered, not just its first letter as above. The cast keeps tolower
    // defined for negative char values.
    for (char& c : theme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name + "_" + theme;
}

std::string ItemToken::GetTitle() const {
    // Without data the key is empty and the lookup still runs.
    return texts::Term(TermKey("Title"));
}
std::string ItemToken::GetDescription() const {
    return texts::Term(TermKey("Description"));
}

}  // namespace bluegray
