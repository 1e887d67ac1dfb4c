// The item cells: the tile that shows one item, one reward or one bonus wherever the interface lists
// items (ItemDisplay), the inventory's selectable cell with the new-item bubble that marks received
// items as seen (ItemDisplayInventory), the reward-list cell that opens a tooltip and has lock,
// claimed and season-pass states (ItemDisplayWithTooltip), and one row of an inventory grid
// (InventoryRowView). The cells never send requests. Main thread only.
//
// Points of attention:
// - The recycling lists reuse cells: every setter overwrites what it draws, and each inventory fill
//   cancels both mark-as-seen timers of the previous fill. Both timers remember the item they were
//   started for, so a cell refilled or hidden meanwhile never marks another item seen.
// - A cell whose item the player no longer owns hides itself and makes the inventory window reload
//   its list (unless it lists the alliance store).
// - The icon of an item comes from the legacy atlas GetIconAtlas picks, with no second try; icons
//   given by name fall back to the interface atlas. Views a template lacks are skipped.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/items/bonus_types.hpp"
#include "model/items/item_types.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Button;
class CanvasGroup;
class Image;
class Item;
class Text;
class Toggle;
class ToggleGroup;
class TooltipTrigger;
struct StoreProductDisplay;
struct WidgetAtlas;

// The extras of a store pack as a purchase report lists them.
enum class StorePackReportLootExceptions : std::int32_t {
    Gold = 0,
    OneTimeGold = 1,
    SecondBuilder = 2,
    SecondResearch = 3
};

class ItemDisplay : public RecyclingCellView, public IItemCell {
  public:
    Weak<Image> _background;
    Weak<Image> _icon;
    Weak<Image> _iconTalents;
    Weak<Text> _details;
    Weak<Text> _amount;
    Weak<SceneObject> _detailsHolder;
    Weak<Image> _temporaryIcon;
    // The four rarity backgrounds (sprite names).
    std::string _commonColor = "item_holder_common";
    std::string _rareColor = "item_holder_rare";
    std::string _epicColor = "item_holder_epic";
    std::string _legendaryColor = "item_holder_legendary";
    Weak<Text> _itemName;
    std::int32_t ItemIndex = -1;
    bool HasAnimation = true;

    const std::shared_ptr<Item>& ItemData() const { return _item; }

    // details label, amount, icon by name and rarity background; item, name and frame untouched.
    virtual void SetData(const std::string& details, std::int32_t amount, const std::string& icon,
                         ItemRarity rarity);
    // A bonus: its title, amount and icon record (none keeps the icon's sprite).
    virtual void SetData(const std::string& title, std::int32_t bonusAmount,
                         const BonusTypes::BonusImageDetails* imageDetails);
    // A store-pack extra of a purchase report.
    virtual void SetData(StorePackReportLootExceptions exception, std::int32_t amount, std::int32_t days,
                         bool isBonus);
    void SetData(const std::shared_ptr<Item>& item, bool canMarkAsSeen, bool isInteractable,
                 bool mergeNameAndAmount) override;
    // One content line of a store pack: a line that is no item by its short label, amount 1; an item
    // line (or one without an icon of its own) as its catalogue item; a gold, bonus, perk or gift
    // line with its icon by its tooltip text, without amount or details.
    virtual void SetData(const StoreProductDisplay& line, bool canMarkAsSeen, bool isInteractable,
                         bool mergeNameAndAmount);
    virtual void SetDataForItemsWithNoId(const std::string& title, std::int32_t amount,
                                         const std::string& icon, ItemRarity rarity, bool detailsActive,
                                         const std::string& details, bool isInteractable);
    void SetDataForItemsWithNoId(const std::string& title, int amount, const std::string& icon, int rarity,
                                 bool detailsActive, const std::string& details,
                                 bool isInteractable) override {
        SetDataForItemsWithNoId(title, static_cast<std::int32_t>(amount), icon,
                                static_cast<ItemRarity>(rarity), detailsActive, details, isInteractable);
    }
    // The amount label: the short number, shown only above 0.
    void UpdateAmount(int amount) override;
    void UpdateAmountText(const std::string& amount);
    void UpdateDetails(const std::string& details);
    // Re-reads the owned count (the inventory's refresh).
    virtual void UpdateAmount(bool isAllianceStoreItem);
    void LockItem(bool /*isLocked*/, bool /*isClaimed*/) override {}
    void MarkItemAsClaimed(bool /*greyed*/) override {}
    virtual void SetVisibility(bool /*visible*/) {}
    virtual void MarkAsSeasonItem(bool /*flag*/) {}
    virtual void OnClick() {}

    // The legacy atlas that holds an icon; none without the shared atlases.
    static const WidgetAtlas* GetIconAtlas(std::string_view iconName);
    void SetRarityColor(ItemRarity rarity);
    void CheckIfItemIsTemporary();
    // The talent medal of the commander at that address as the background.
    void SetupTalentBackground(const std::string& talentImagePath);

  protected:
    // The creation hook (empty here).
    virtual void OnCreate() {}
    void Awake() override { OnCreate(); }
    // The activation hook: the pop.
    void OnEnable() override;
    void LateUpdate() override { KeepTextsReadable(); }
    void OnDestroy() override { medalLoad_.Dispose(); }
    // The icon by name: the legacy atlas, else the interface atlas.
    void DrawIconByName(const std::string& name);

    std::shared_ptr<Item> _item;

  private:
    // A list that draws the cell small (a strip of rewards) has its details and amount drawn no
    // smaller than the smallest size that reads on the screen, their frames grown within the cell
    // to hold them; a name that would shrink past that size is hidden. Followed each frame, as the
    // scale the cell is drawn at changes.
    void KeepTextsReadable();

    // A text as the cell was built: its sizes and its frame.
    struct BuiltText {
        float size = 0;
        float smallest = 0;
        Vector2 frame;
        Vector2 at;
    };
    struct BuiltTexts {
        BuiltText details;
        Vector2 holderFrame;  // the details band's frame
        BuiltText amount;
        BuiltText name;
    };
    std::optional<BuiltTexts> built_;
    float sizedFor_ = 0;       // the scale on the screen the texts were last sized for
    bool nameHidden_ = false;  // the name hidden for a scale too small for it

    Subscription medalLoad_;
    Weak<SceneObject> spinner_;
};

class ItemDisplayInventory : public ItemDisplay {
  public:
    // How long a shown new item stays new.
    static constexpr double kMarkAsSeenSeconds = 2.0;

    Weak<SceneObject> _newBubble;
    Weak<SceneObject> _selectedState;
    Weak<Toggle> toggleComp;
    bool CanMarkAsSeen = false;

    using ItemDisplay::SetData;
    using ItemDisplay::UpdateAmount;
    void SetData(const std::shared_ptr<Item>& item, bool canMarkAsSeen, bool isInteractable,
                 bool mergeNameAndAmount) override;
    void UpdateAmount(int amount) override;
    // The bubble: shown while the cell's item is among the new items.
    void UpdateNotification();
    // Takes the cell's item off the new items and tells every counter.
    void MarkAsSeen();
    void SetAsSelected(bool selected);
    void OnItemToggled(bool isOn) { SetAsSelected(isOn); }
    Toggle* ToggleComponent() const;
    // Whether a mark-as-seen timer is pending (the fill's or the amount's).
    bool HasPendingMark() const { return markAsSeenTimer.IsRunning() || amountTimer_.IsRunning(); }

  protected:
    void OnDisable() override;

  private:
    static void MarkAsSeen(std::int32_t itemId);
    RoutineHandle StartMarkTimer(std::int32_t itemId);
    void StopTimers();

    RoutineHandle markAsSeenTimer;
    RoutineHandle amountTimer_;
};

class ItemDisplayWithTooltip : public ItemDisplay {
  public:
    Weak<Button> _button;
    Weak<SceneObject> _lockHolder;
    Weak<Image> _lockImage;
    Weak<SceneObject> _seasonPassItemHolder;
    Weak<CanvasGroup> _canvas;
    std::string _disabledMaterial = "greyscale";
    Weak<TooltipTrigger> _tooltipTrigger;
    bool _isSeasonItem = false;

    using ItemDisplay::SetData;
    void SetData(const std::string& details, std::int32_t amount, const std::string& icon,
                 ItemRarity rarity) override;
    void SetData(const std::string& title, std::int32_t bonusAmount,
                 const BonusTypes::BonusImageDetails* imageDetails) override;
    void SetData(StorePackReportLootExceptions exception, std::int32_t amount, std::int32_t days,
                 bool isBonus) override;
    void SetData(const std::shared_ptr<Item>& item, bool canMarkAsSeen, bool isInteractable,
                 bool mergeNameAndAmount) override;
    using ItemDisplay::SetDataForItemsWithNoId;
    void SetDataForItemsWithNoId(const std::string& title, std::int32_t amount, const std::string& icon,
                                 ItemRarity rarity, bool detailsActive, const std::string& details,
                                 bool isInteractable) override;
    void LockItem(bool isLocked, bool isClaimed) override;
    void MarkItemAsClaimed(bool greyed) override;
    void SetVisibility(bool visible) override;
    void MarkAsSeasonItem(bool flag) override { _isSeasonItem = flag; }
    void OnClick() override { ShowTooltip(); }

    void ShowTooltip();
    void ShowLock();
    void SetTooltip();
    void SetTooltip(const std::string& title, const std::string& desc);
    void AddTemporaryItemExpiryTime();
    void HideTooltip();
    const std::vector<Weak<Image>>& ChildrenImages();
    TooltipTrigger* TooltipTriggerOf();

  protected:
    void OnCreate() override;

  private:
    std::vector<Weak<Image>> allImagesInChildren;
    bool imagesCollected_ = false;
};

class InventoryRowView : public RecyclingCellView {
  public:
    std::vector<Weak<ItemDisplayInventory>> _rowCellViews;
    bool IsAllianceStoreItem = false;

    void SetData(const std::vector<std::shared_ptr<Item>>& data, std::int32_t startingIndex,
                 ToggleGroup* group, std::int32_t selectedIndex, bool canMarkAsSeen);
    ItemDisplayInventory* GetCell(std::int32_t index) const;
    void RefreshCellView() override;
};

namespace item_cells {
// The cell templates, built in code: a cell of `size` with its background, icons, labels and
// markers; the inventory cell with its toggle, bubble and selected marker; a row of `cells` cells.
ItemDisplay* BuildItemDisplay(SceneObject& parent, const std::string& name);
ItemDisplayInventory* BuildInventoryCell(SceneObject& parent, const std::string& name);
ItemDisplayWithTooltip* BuildTooltipCell(SceneObject& parent, const std::string& name);
InventoryRowView* BuildRow(SceneObject& parent, std::int32_t cells, float cellWidth, float height);
}  // namespace item_cells

}  // namespace bluegray
