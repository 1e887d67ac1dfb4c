// The items' answer to the commander upgrade window's item list (ItemUseListPort): the list is a
// UseItemsHelper in a scrolling frame, the use goes through ItemUse with its checks. Main thread
// only.
#pragma once

#include "items/ports/item_use_list_port.hpp"

namespace bluegray {

class ItemUseListAnswers final : public ItemUseListPort {
  public:
    Component* BuildUseList(SceneObject& parent, const std::string& name, OnUse onUse) override;
    std::int32_t ShowServerCategory(Component& list, std::string_view serverCategory) override;
    std::int32_t ShowCategory(Component& list, std::int32_t category, ItemRarity rarity) override;
    void EnableMultipleUse(Component& list, const std::shared_ptr<Item>& item, std::int32_t count) override;
    std::uint32_t ItemQuantity(const Item& item) const override;
    std::string FirstItemTitle(std::int32_t category, ItemRarity rarity) const override;
    void UseItem(const std::shared_ptr<Item>& item, std::int32_t count, const JsonObject& extra) override;
    void BuyAndUseItem(const std::shared_ptr<Item>& item, std::int32_t count,
                       std::function<void(bool)> onReply) override;
    std::shared_ptr<Item> HeroPresetItem(bool reset, bool store) const override;
    std::shared_ptr<Item> SkillResetItem(bool store) const override;
    std::shared_ptr<Item> ChangeNameItem(bool store) const override;
    void UseChangeNameItem(const std::shared_ptr<Item>& item, const std::string& name, bool buy) override;
};

}  // namespace bluegray
