// What the commander upgrade window, the events' token feeds and the profile's name change ask of
// the items: a list of the player's usable items of one kind under its own view (used one or
// several at a time), the figures of an item, the use of an item (for a commander, or an event's
// token), the purchase and use of a token in one request, and the rename item's use with a name.
// Provided by the items subsystem; without it there is no list and nothing is used. Main thread
// only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/json/json.hpp"

namespace bluegray {

class Component;
class Item;
class SceneObject;
enum class ItemRarity : std::int32_t;

class ItemUseListPort {
  public:
    using OnUse = std::function<void(std::shared_ptr<Item>, std::int32_t count)>;

    virtual ~ItemUseListPort() = default;
    // A list that scrolls inside a frame of `parent`'s size; its rows hand their item and count
    // to `onUse`. None without the items.
    virtual Component* BuildUseList(SceneObject& /*parent*/, const std::string& /*name*/, OnUse /*onUse*/) {
        return nullptr;
    }
    // The list again with the owned items of a server category (smallest quantity first), or of a
    // category and rarity; the number of rows.
    virtual std::int32_t ShowServerCategory(Component& /*list*/, std::string_view /*serverCategory*/) {
        return 0;
    }
    virtual std::int32_t ShowCategory(Component& /*list*/, std::int32_t /*category*/, ItemRarity /*rarity*/) {
        return 0;
    }
    // The use-several button on that item's row only, for at most the owned amount; none for a
    // count below 1 or no item.
    virtual void EnableMultipleUse(Component& /*list*/, const std::shared_ptr<Item>& /*item*/,
                                   std::int32_t /*count*/) {}
    // What one item gives (experience, rank points).
    virtual std::uint32_t ItemQuantity(const Item& /*item*/) const { return 0; }
    // The item's title, for a catalogue item of the category and rarity; empty without one.
    virtual std::string FirstItemTitle(std::int32_t /*category*/, ItemRarity /*rarity*/) const { return {}; }
    // The first owned commander-preset item: the equip-preset one, or with `reset` the preset-reset
    // one; with `store` the store's item of that kind instead. None without one.
    virtual std::shared_ptr<Item> HeroPresetItem(bool /*reset*/, bool /*store*/) const { return nullptr; }
    // The first owned skill-reset item, or with `store` the store's one; none without one.
    virtual std::shared_ptr<Item> SkillResetItem(bool /*store*/) const { return nullptr; }
    // The first owned rename item, or with `store` the store's one (its price in GoldCost); none
    // without one.
    virtual std::shared_ptr<Item> ChangeNameItem(bool /*store*/) const { return nullptr; }
    // The rename: one rename item used (or with `buy` bought and used) with the new name; the
    // outcome comes as GameManager::UpdateUserName. Nothing is sent without the items.
    virtual void UseChangeNameItem(const std::shared_ptr<Item>& /*item*/, const std::string& /*name*/,
                                   bool /*buy*/) {}
    // The use with its checks, the extra parameters added to the request.
    virtual void UseItem(const std::shared_ptr<Item>& /*item*/, std::int32_t /*count*/,
                         const JsonObject& /*extra*/) {}
    // The purchase and use in one request, without the use's checks; `onReply` learns whether the
    // reply was a 200 (never called without the items).
    virtual void BuyAndUseItem(const std::shared_ptr<Item>& /*item*/, std::int32_t /*count*/,
                               std::function<void(bool succeeded)> /*onReply*/) {}
};

}  // namespace bluegray
