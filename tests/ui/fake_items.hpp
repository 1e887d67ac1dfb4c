// A small item catalogue and item cell for the reward widgets' tests: items are the model's items,
// known by id, some of them gold or troop items, and a cell remembers what it was asked to show.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "model/items/item.hpp"
#include "platform/scene/component.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/widgets/item_cell.hpp"

namespace bluegray::testing {

struct FakeItemsCatalogue : ItemsPort {
    struct Entry {
        std::uint32_t quantity = 0;
        bool gold = false;
        std::optional<std::int32_t> troops;
    };
    std::map<std::string, Entry> items;

    // `id` is a number, as every item id is.
    void Add(const std::string& id, std::uint32_t quantity = 0, bool gold = false,
             std::optional<std::int32_t> troops = std::nullopt) {
        items[id] = Entry{quantity, gold, troops};
    }
    static std::shared_ptr<Item> Make(const std::string& id, std::uint32_t quantity) {
        auto item = std::make_shared<Item>();
        item->SetId(id);
        item->Quantity() = quantity;
        return item;
    }
    std::shared_ptr<Item> GetItem(const std::string& id) override {
        const auto found = items.find(id);
        return found == items.end() ? nullptr : Make(id, found->second.quantity);
    }
    std::shared_ptr<Item> GetItem(std::int32_t id) override { return GetItem(std::to_string(id)); }
    std::shared_ptr<Item> AsGoldItem(const Item& item, std::optional<std::uint64_t> quantity) override {
        const auto found = items.find(item.Id());
        if (found == items.end() || !found->second.gold) return nullptr;
        return Make(item.Id(), quantity ? static_cast<std::uint32_t>(*quantity) : item.Quantity());
    }
    std::optional<std::int32_t> TroopAmount(const Item& item) override {
        const auto found = items.find(item.Id());
        return found == items.end() ? std::nullopt : found->second.troops;
    }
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
        item = i ? i->Id() + " q" + std::to_string(i->Quantity()) : "none";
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

}  // namespace bluegray::testing
