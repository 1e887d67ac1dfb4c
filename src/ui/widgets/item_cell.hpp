// The item cell of reward lists as the shared widgets fill it. The items subsystem's cell
// component implements it; the rewards modal and the tooltip item lists find it on a copy of their
// cell template. Main thread only.
#pragma once

#include <memory>
#include <string>

namespace bluegray {

class Item;

class IItemCell {
  public:
    // The item rarity of a reward that is not a catalogue item.
    static constexpr int kCommonRarity = 1;

    virtual ~IItemCell() = default;

    // Shows the item (icon, rarity, name); none shows the cell of an unknown item.
    virtual void SetData(const std::shared_ptr<Item>& item, bool canMarkAsSeen, bool isInteractable,
                         bool mergeNameAndAmount) = 0;
    // Shows a reward that is no catalogue item by its own name, amount and icon.
    virtual void SetDataForItemsWithNoId(const std::string& title, int amount, const std::string& icon,
                                         int rarity, bool detailsActive, const std::string& details,
                                         bool isInteractable) = 0;
    virtual void UpdateAmount(int amount) = 0;
    // The lock over a prize not yet reached (hidden once claimed), and the greyed look of a claimed
    // one; cells without either look ignore them.
    virtual void LockItem(bool /*isLocked*/, bool /*isClaimed*/) {}
    virtual void MarkItemAsClaimed(bool /*greyed*/) {}
};

}  // namespace bluegray
