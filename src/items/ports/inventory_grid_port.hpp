// What the alliance store window asks of the items' inventory grid and bottom menu: a row of
// inventory cells for its recycling list (each cell's toggle reported through a callback), the
// store's items shown in a row, the item and data index of a selected cell, and the bottom menu
// built under the window, shown or hidden, and set up in its alliance-points mode (or, for the VIP
// shop, on an offer). Provided by the items subsystem; without it no row or menu is built, no cell
// holds an item and the store shows only its balance and its empty state. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/items/vip_shop_details.hpp"

namespace bluegray {

class Component;
class Item;
class RecyclingCellView;
class SceneObject;
class Toggle;
class ToggleGroup;

class InventoryGridPort {
  public:
    // The item a selected cell shows and its index in the shown list; none and -1 for no cell.
    struct SelectedCell {
        std::shared_ptr<Item> item;
        std::int32_t index = -1;
    };

    virtual ~InventoryGridPort() = default;

    // A row of `cells` inventory cells of `cellWidth` under `parent`, `height` tall; each cell's
    // toggle calls `onCellToggled` whenever its value changes. None without the items.
    virtual RecyclingCellView* BuildInventoryRow(SceneObject& /*parent*/, std::int32_t /*cells*/,
                                                 float /*cellWidth*/, float /*height*/,
                                                 std::function<void()> /*onCellToggled*/) {
        return nullptr;
    }
    // Shows `data` from `first` on in a row built above as alliance-store items, their toggles in
    // `group`, the cell of `selectedIndex` on; false when `row` is not such a row.
    virtual bool ShowAllianceStoreRow(RecyclingCellView& /*row*/,
                                      const std::vector<std::shared_ptr<Item>>& /*data*/,
                                      std::int32_t /*first*/, ToggleGroup* /*group*/,
                                      std::int32_t /*selectedIndex*/) {
        return false;
    }
    // The cell `toggle` belongs to.
    virtual SelectedCell GetSelectedCell(Toggle& /*toggle*/) const { return {}; }

    // The inventory's bottom menu named `name` under `parent`; none without the items.
    virtual Component* BuildBottomMenu(SceneObject& /*parent*/, const std::string& /*name*/) {
        return nullptr;
    }
    virtual void ShowBottomMenu(Component& /*menu*/, bool /*shown*/) {}
    // The menu set up for buying `item` with alliance points.
    virtual void SetupAllianceStoreBottomMenu(Component& /*menu*/, const std::shared_ptr<Item>& /*item*/) {}
    // The menu set up for buying `item` under its VIP-shop offer (paid in the offer's currency, at
    // most the offer's purchases left), `amount` chosen.
    virtual void SetupVipShopBottomMenu(Component& /*menu*/, const std::shared_ptr<Item>& /*item*/,
                                        const VipShopDetails& /*offer*/, std::int32_t /*amount*/) {}
    // The menu set up for using several of the player's tavern keys `item` (the tavern opens the
    // chests once they are used).
    virtual void SetupTavernKeyBottomMenu(Component& /*menu*/, const std::shared_ptr<Item>& /*item*/) {}
    // Whether the menu is shown, and the position of the offer it is set up for (none otherwise).
    virtual bool IsBottomMenuShown(const Component& /*menu*/) const { return false; }
    virtual std::optional<std::uint32_t> BottomMenuOfferPosition(const Component& /*menu*/) const {
        return std::nullopt;
    }
};

}  // namespace bluegray
