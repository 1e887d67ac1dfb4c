/*
 * Puts the item list widget behind a port whose callers see only a plain Component, and turns
 * their choices into uses or purchases. BuildUseList comes first: the two Show methods and
 * EnableMultipleUse take a component and cast it back to the list. Using and buying don't touch
 * the list and go straight to ItemUse. The item lookups ask the items handler, where a flag
 * chooses between the store's item and the player's own.
 */
#include "items/ui/item_use_list_answers.hpp"

#include <string>
#include <utility>

#include "items/model/items_handler.hpp"
#include "items/ui/use_items_helper.hpp"
#include "items/use/item_use.hpp"
#include "model/items/item.hpp"
#include "platform/json/json.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {
namespace {

// A component of another class gives null, so the callers answer 0 or do nothing.
UseItemsHelper* UseListOf(Component& list) {
    return dynamic_cast<UseItemsHelper*>(&list);
}

// Keeps the caller's subscription to the list's use event as long as the list lives.
class ItemUseListLink final : public Component {
  public:
    std::shared_ptr<Subscription> use;
};

}  // namespace

Component* ItemUseListAnswers::BuildUseList(SceneObject& parent, const std::string& name, OnUse onUse) {
    UseItemsHelper* helper = UseItemsHelper::Build(parent, name);
    if (helper == nullptr) return nullptr;
    // The subscription sits on the list's own scene object, so the caller gets back just the
    // component and has no handle to keep.
    auto* link = helper->Object().AddComponent<ItemUseListLink>();
    link->use = std::make_shared<Subscription>(helper->onUseItem.Subscribe(
        [onUse = std::move(onUse)](std::shared_ptr<Item> item, std::int32_t count) {
            // An empty callback is allowed: the list still works and a use is then ignored.
            if (onUse) onUse(std::move(item), count);
        }));
    return helper;
}

std::int32_t ItemUseListAnswers::ShowServerCategory(Component& list, std::string_view serverCategory) {
    UseItemsHelper* helper = UseListOf(list);
    if (helper == nullptr) return 0;
    // The list is cleared before each fill, so Setup starts without the rows of the category shown
    // before. The count is read last; 0 means an empty category or a component that isn't the
    // list.
    helper->Clear();
    helper->Setup(serverCategory);
    return helper->DisplayedItemsCount();
}

std::int32_t ItemUseListAnswers::ShowCategory(Component& list, std::int32_t category, ItemRarity rarity) {
    UseItemsHelper* helper = UseListOf(list);
    if (helper == nullptr) return 0;
    helper->Clear();
    helper->Setup(static_cast<ItemCategory>(category), rarity);
    return helper->DisplayedItemsCount();
}

void ItemUseListAnswers::EnableMultipleUse(Component& list, const std::shared_ptr<Item>& item,
                                           std::int32_t count) {
    if (UseItemsHelper* helper = UseListOf(list)) helper->EnableMultipleUse(item, count);
}

std::uint32_t ItemUseListAnswers::ItemQuantity(const Item& item) const {
    return item.Quantity();
}

std::string ItemUseListAnswers::FirstItemTitle(std::int32_t category, ItemRarity rarity) const {
    const std::shared_ptr<Item> item =
        ItemsHandler::Instance().GetFirstItemConfig(static_cast<ItemCategory>(category), rarity);
    return item ? item->GetTitle() : std::string();
}

void ItemUseListAnswers::UseItem(const std::shared_ptr<Item>& item, std::int32_t count,
                                 const JsonObject& extra) {
    // The count is checked while still signed: cast first, -1 would turn into 4294967295 uses.
    if (!item || count < 1) return;
    ItemUse::Instance().UseItem(item, static_cast<std::uint32_t>(count), nullptr, nullptr, &extra);
}

void ItemUseListAnswers::BuyAndUseItem(const std::shared_ptr<Item>& item, std::int32_t count,
                                       std::function<void(bool)> onReply) {
    if (!item || count < 1) return;
    ItemUse::Instance().BuyAndUseItem(item, static_cast<std::uint32_t>(count), nullptr, nullptr, nullptr,
                                      std::move(onReply));
}

std::shared_ptr<Item> ItemUseListAnswers::HeroPresetItem(bool reset, bool store) const {
    const ItemsHandler& items = ItemsHandler::Instance();
    // Two flags choose among four items: reset first, then store. For example, reset true with
    // store false gives GetResetHeroPresetItem.
    if (reset) return store ? items.GetStoreItemResetHeroPreset() : items.GetResetHeroPresetItem();
    return store ? items.GetStoreEquipHeroPresetItem() : items.GetEquipHeroPresetItem();
}

std::shared_ptr<Item> ItemUseListAnswers::ChangeNameItem(bool store) const {
    const ItemsHandler& items = ItemsHandler::Instance();
    return store ? items.GetChangeNameStoreItem() : items.GetPlayerChangeNameItem();
}

void ItemUseListAnswers::UseChangeNameItem(const std::shared_ptr<Item>& item, const std::string& name,
                                           bool buy) {
    if (!item) return;
    // The name travels as the use's extra information, which puts it in the request's "name".
    const JsonNode info(name);
    // Both branches handle exactly one item and pass the same name; they differ only in whether it
    // is bought first.
    if (buy) {
        ItemUse::Instance().BuyAndUseItem(item, 1, nullptr, &info);
    } else {
        ItemUse::Instance().UseItem(item, 1, nullptr, &info);
    }
}

std::shared_ptr<Item> ItemUseListAnswers::SkillResetItem(bool store) const {
    const ItemsHandler& items = ItemsHandler::Instance();
    return store ? items.GetStoreResetHeroSkillsItem() : items.GetPlayerResetHeroSkillsItem();
}

}  // namespace bluegray
