// A small item catalogue and item cell for the reward widgets' tests: items are known by id, some
// are gold or troop items, and a cell remembers what it was asked to show.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/component.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/widgets/item_cell.hpp"

namespace bluegray {

// The items subsystem's item, as these tests need it.
class Item {
  public:
    std::string id;
    std::uint64_t quantity = 0;
    bool gold = false;
    std::optional<std::int32_t> troops;
};

namespace testing {

struct FakeCatalogue : ItemsPort {
    std::map<std::string, Item> items;

    void Add(const std::string& id, std::uint64_t quantity = 0, bool gold = false,
             std::optional<std::int32_t> troops = std::nullopt) {
        items[id] = Item{id, quantity, gold, troops};
    }
    std::shared_ptr<Item> GetItem(const std::string& id) override {
        const auto found = items.find(id);
        return found == items.end() ? nullptr : std::make_shared<Item>(found->second);
    }
    std::shared_ptr<Item> GetItem(std::int32_t id) override { return GetItem(std::to_string(id)); }
    std::shared_ptr<Item> AsGoldItem(const Item& item, std::optional<std::uint64_t> quantity) override {
        if (!item.gold) return nullptr;
        auto copy = std::make_shared<Item>(item);
        if (quantity) copy->quantity = *quantity;
        return copy;
    }
    std::optional<std::int32_t> TroopAmount(const Item& item) override { return item.troops; }
};

// What a cell shows: "id q<quantity> x<amount>", "none x<amount>" for an unknown item, or
// "<title> x<amount> (icon)" for a reward without id.
struct FakeCell : Component, IItemCell {
    std::string shown;
    bool canMarkAsSeen = false;
    bool interactable = false;
    std::string item;
    int amount = -1;

    void SetData(const std::shared_ptr<Item>& i, bool seen, bool isInteractable, bool) override {
        item = i ? i->id + " q" + std::to_string(i->quantity) : "none";
        canMarkAsSeen = seen;
        interactable = isInteractable;
    }
    void SetDataForItemsWithNoId(const std::string& title, int, const std::string& icon, int, bool,
                                 const std::string&, bool isInteractable) override {
        item = title + " (" + icon + ")";
        interactable = isInteractable;
    }
    void UpdateAmount(int value) override { amount = value; }
    std::string Shown() const { return item + " x" + std::to_string(amount); }
};

}  // namespace testing
}  // namespace bluegray
