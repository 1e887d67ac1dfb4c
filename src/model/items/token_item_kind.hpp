// "token": an event currency of a type, rarity and event theme, read from the item's data; its
// icon and texts are built from those three. The events spend tokens; a token has no use button of
// its own. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/items/item.hpp"

namespace bluegray {

// "token": an event currency of a type, rarity and event theme.
class ItemToken final : public ItemKindOf<ItemToken, BaseItemToken> {
  public:
    explicit ItemToken(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemToken(const JsonNode& itemObject);
    bool CanUseGeneric() const override { return false; }
    // "token", the type and the rarity (first letter lowered, left out for None) and the theme in
    // lower case, joined by "_".
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // "Token", the type and rarity names (empty for None), the theme's name, and `suffix`.
    std::string TermKey(std::string_view suffix) const;
};

}  // namespace bluegray
