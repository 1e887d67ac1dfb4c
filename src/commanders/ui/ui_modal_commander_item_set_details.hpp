// The set details ("Commander Item Set Details"), opened from a row of the items window: every
// piece of one equipment set with whether the player owns it and who wears it, an equip button that
// puts a piece on the selected commander, and the set's tiers with the tier of exactly the number
// of pieces worn marked. One `UICommanderItemSetListing` per piece, one
// `UICommanderSetBonusListing` per tier. Main thread only.
//
// Points of attention:
// - Equipping from here always uses slot 1 of the piece's type, through the pending edit of the
//   items window (the requests go out when it closes).
// - EquippedItemsCount is shared by every open set modal and recounted at each refresh.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "commanders/ui/commander_items_windows.hpp"
#include "commanders/ui/ui_commander_item_avatar.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class CommanderPopupButton;
class Text;
class UICommanderItemRarityHelper;

namespace commander_set_details {
// A row of `height` under the rows shown in `container`.
SceneObject* Line(SceneObject& container, const char* name, float height);

// What a set piece's row shows, laid out on the row by PieceRow: the piece's tile, its name, its
// rarity, its equipped state, the tick of a piece in place and its wearer's button (hidden).
struct PieceRowParts {
    Weak<UICommanderItemAvatar> avatar;
    Weak<Text> title;
    Weak<UICommanderItemRarityHelper> rarity;
    Weak<Text> status;
    Weak<SceneObject> tick;
    Weak<CommanderPopupButton> wearer;
};
PieceRowParts PieceRow(SceneObject& row);
// Lays out a set piece's row on `row` and points the listing's fields at its parts (the set
// details' and a preset's listings name them alike).
template <class Listing>
void BindPieceRow(Listing& listing, SceneObject& row) {
    const PieceRowParts parts = PieceRow(row);
    listing._commanderItemAvatar = parts.avatar;
    listing._titleLabel = parts.title;
    listing._rarityHelper = parts.rarity;
    listing._equippedStatusLabel = parts.status;
    listing._tickImage = parts.tick;
    listing._commanderPopupButton = parts.wearer;
}
}  // namespace commander_set_details

class Button;
struct CommanderSetItemsBonuses;

class UICommanderItemSetListing : public Component {
  public:
    static constexpr float kHeight = 200;

    Weak<Text> _titleLabel;
    Weak<UICommanderItemAvatar> _commanderItemAvatar;
    Weak<UICommanderItemRarityHelper> _rarityHelper;
    Weak<CommanderPopupButton> _commanderPopupButton;
    Weak<SceneObject> _tickImage;
    Weak<Text> _equippedStatusLabel;
    Weak<Button> _equipButton;
    std::shared_ptr<const EquipmentItem> _equipmentItem;
    std::shared_ptr<CommanderEquipmentItem> _commanderEquipmentItem;

    void Set(std::shared_ptr<const EquipmentItem> definition);
    void OnEquip();

    static UICommanderItemSetListing* Build(SceneObject& container);

  private:
    void Equip();
};

class UICommanderSetBonusListing : public Component {
  public:
    static constexpr float kHeight = 90;

    Weak<Text> _bonusLabel;
    Weak<SceneObject> _border;
    Weak<SceneObject> _tickImage;

    void Set(const CommanderSetItemsBonuses& tier, bool shouldHideBorder);
    void SetAsSkillRequirement(const std::string& text, bool shouldHideBorder, bool reqDone);

    static UICommanderSetBonusListing* Build(SceneObject& container);
};

class UIModalCommanderItemSetDetails : public BaseScreen {
  public:
    static constexpr const char* kScreenName = commander_items_screens::SetDetails;
    static inline std::int32_t EquippedItemsCount = 0;

    Weak<Text> _title;
    Weak<SceneObject> _equipmentsGroup, _bonusesGroup;
    Weak<Button> _infoButton;
    std::int32_t _setId = 0;

    void Set(std::int32_t setId);
    void Refresh(std::int32_t notUsed);

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    HeldSubscription itemChanged_, presetChanged_;
};

}  // namespace bluegray
