// The commanders screen's level, rank and item-slot sections, and the slot cell of its own.
#include "commanders/ui/commander_window_sections.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "commanders/commander_operations.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_extra_item_slot.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ports/commanders_windows.hpp"
#include "commanders/ui/commander_slot_tap.hpp"
#include "commanders/ui/commander_upgrade_rules.hpp"
#include "commanders/ui/commanders_screen_rules.hpp"
#include "commanders/ui/ui_commander_item_avatar.hpp"
#include "commanders/ui/ui_window_commander_upgrade.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/troops_and_commanders_common_data.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace rules = commanders_screen;

// The commander window's action record of a section's tap.
void SectionTapRecord(const char* target, const Commander& commander, const std::string& state) {
    // The state is the look of the button at the tap, so taps on a grey button are recorded too.
    JsonObject record;
    record["target"] = target;
    record["state"] = state;
    record["commander"] = std::to_string(commander.CommanderID);
    commander_operations::LogCommanderWindowAction(record);
}

void SectionOpenTooltip(const Weak<TooltipTrigger>& trigger) {
    if (TooltipTrigger* live = trigger.Get()) live->ShowTooltip();
}

// A button's grey look, by the material of its picture.
void SectionGreyLook(const Weak<Button>& weak, bool grey) {
    // Changes the picture only: a grey button still takes taps, which the sections answer with a
    // tooltip instead of the upgrade window. A target graphic that is not an Image is left as it
    // is.
    if (Button* button = weak.Get()) {
        if (auto* graphic = dynamic_cast<Image*>(button->targetGraphic.Get()))
            graphic->material = grey ? "disabled" : "";
    }
}

}  // namespace

// ---- CommanderWindowLevelHelper

void CommanderWindowLevelHelper::Setup(std::shared_ptr<Commander> commander) {
    // The commander is stored even when null, which makes later taps do nothing; the labels and
    // the bar then keep what they showed before.
    AttachedCommander = std::move(commander);
    if (!AttachedCommander) return;
    const rules::LevelSection section = rules::LevelSectionFor(*AttachedCommander);
    views::SetText(currentLevelLabel, rules::LevelText(section, texts::Term("Level")));
    views::SetText(xpLabel,
                   Utils::FormatNumberKilo(section.xp) + "/" + Utils::FormatNumberKilo(section.xpNeed));
    if (Slider* bar = slider.Get()) {
        bar->minValue = 0;
        // The end of the bar is at least 1, so a need of 0 does not leave the slider with an empty
        // range.
        bar->maxValue = static_cast<float>(std::max<std::uint64_t>(section.xpNeed, 1));
        // A full bar is drawn at its end whatever the experience amount is. The value is set
        // without notifying, so drawing does not look like a player moving the slider.
        bar->SetValueWithoutNotify(section.barFull ? bar->maxValue : static_cast<float>(section.xp));
    }
    views::Show(addXPButton, section.addShown);
    if (section.addShown && addXPButtonBubble.Get() != nullptr) {
        // The items are looked up only when the button is shown and has a bubble. The bubble needs
        // both an owned experience item and a button that is not grey, so it does not advertise
        // items that cannot be used at the cap.
        const bool owned = !Ports::Get<ItemCataloguePort>().GetMyItems("lordXp", false).empty();
        views::Show(addXPButtonBubble, owned && !section.addGrey);
    }
    SectionGreyLook(addXPButton, section.addGrey);
    if (TooltipTrigger* tooltip = upgradeCommanderTooltipItem.Get()) {
        tooltip->options.enabled = section.tooltipEnabled;
        // The trigger is marked as opened by code because OnAddXpPressed decides when it appears:
        // only a tap on the grey button shows it.
        tooltip->options.openedByCode = true;
        tooltip->SetText("BodyText", texts::Term("CommanderXPToolTipPromoteCommander"));
    }
}

// Works the section out again instead of relying on what Setup drew, since the level may have
// changed in between. Below the cap the tap opens the upgrade window; at level 20 with a cap of 20
// it is recorded as grey and shows the hint to promote.
void CommanderWindowLevelHelper::OnAddXpPressed() {
    if (!AttachedCommander) return;
    const rules::LevelSection section = rules::LevelSectionFor(*AttachedCommander);
    const bool green = static_cast<std::uint32_t>(section.level) < section.cap;
    SectionTapRecord("levelPlusButton", *AttachedCommander, green ? "green" : "grey");
    if (green) {
        OpenCommanderUpgradeWindow(AttachedCommander, commander_upgrade::PopupType::IncreaseLevel);
    } else {
        SectionOpenTooltip(upgradeCommanderTooltipItem);
    }
}

// ---- CommanderWindowRanksHelper

const std::vector<Weak<Image>>& CommanderWindowRanksHelper::RankStars() {
    // The stars are collected once and kept. While the list is empty, for instance because the
    // parent is not set, the next call tries again. Children without an Image are passed over, so
    // a star's position counts pictures and not children.
    if (rankStars_.empty()) {
        if (SceneObject* parent = rankStarsParent.Get()) {
            for (SceneObject* child : parent->Children()) {
                if (auto* star = child->GetComponent<Image>()) rankStars_.emplace_back(star);
            }
        }
    }
    return rankStars_;
}

// The commander has to be stored before the two calls below, because both read it from the member
// and skip their work without one.
void CommanderWindowRanksHelper::Setup(std::shared_ptr<Commander> cmd) {
    AttachedCommander = std::move(cmd);
    if (!AttachedCommander) return;
    const rules::RankSection section = rules::RankSectionFor(*AttachedCommander);
    maxReachableLevel = section.maxReachableLevel;
    SetupForRank(section.rank, section.maxRanks);
    SetUpTooltip(maxReachableLevel);
}

// Draws the stars from the arguments alone, so that part works without a commander. With rank 2,
// maxRanks 5 and six stars, the first two are lit, the next three are dimmed and the last is
// hidden.
void CommanderWindowRanksHelper::SetupForRank(std::int32_t rank, std::int32_t maxRanks) {
    if (rankName.Get() != nullptr)
        views::SetText(rankName,
                       texts::Term("Rank") + ": " + texts::Term("CommanderRank" + std::to_string(rank)));
    const TroopsAndCommandersCommonData& look = TroopsAndCommandersCommonData::Instance();
    std::int32_t at = 0;
    for (const Weak<Image>& weak : RankStars()) {
        Image* star = weak.Get();
        if (star != nullptr) {
            star->Object().SetActive(at < maxRanks);
            const bool lit = at < rank;
            star->spriteName = lit ? look.rankStarSprite : look.rankStarDisabledSprite;
            star->color = lit ? Color::White() : look.disabledStarColor;
        }
        // Counts a star that no longer exists as well, so the ones after it keep their places.
        ++at;
    }
    if (rankUpButton.Get() == nullptr || !AttachedCommander) return;
    const rules::RankSection section = rules::RankSectionFor(*AttachedCommander);
    // The button disappears at the top rank and for a commander who is not unlocked. When it is
    // visible, its colour tells whether a promotion is possible now.
    views::Show(rankUpButton, rank < maxRanks && AttachedCommander->IsUnlocked());
    SectionGreyLook(rankUpButton, !section.promoteGreen);
}

// The tooltip names the level to reach before promoting, so it is enabled only below that level:
// on at 18 of 20, off at 20. Both sides are widened to signed 64 bits, because a direct comparison
// with the unsigned limit would turn a negative level into a huge one.
void CommanderWindowRanksHelper::SetUpTooltip(std::uint32_t maxReachable) {
    TooltipTrigger* tooltip = trigger.Get();
    if (tooltip == nullptr || !AttachedCommander) return;
    tooltip->options.enabled = static_cast<std::int64_t>(AttachedCommander->playerData.Level) <
                               static_cast<std::int64_t>(maxReachable);
    tooltip->options.openedByCode = true;
    tooltip->SetText("BodyText", Utils::ReplaceAll(texts::Term("CommanderPromoteUnavailableTooltip"),
                                                   "{COMMANDER_LEVEL}", std::to_string(maxReachable)));
}

// Takes the colour from a fresh section, the same source SetupForRank uses for the grey look, so
// the record, the look and the outcome follow one rule. A grey tap relies on SetUpTooltip having
// prepared the text.
void CommanderWindowRanksHelper::OnUpgradeRankPressed() {
    if (!AttachedCommander) return;
    const rules::RankSection section = rules::RankSectionFor(*AttachedCommander);
    SectionTapRecord("rankPlusButton", *AttachedCommander, section.promoteGreen ? "green" : "grey");
    if (section.promoteGreen) {
        OpenCommanderUpgradeWindow(AttachedCommander, commander_upgrade::PopupType::IncreaseRank);
    } else {
        SectionOpenTooltip(trigger);
    }
}

// ---- CommanderWindowExtraItemsHelper

const std::vector<Weak<UICommanderItemAvatar>>& CommanderWindowExtraItemsHelper::Slots() {
    // Kept after the first successful search; an empty result is not remembered, so tiles added
    // later are still found. Tiles added after a successful search are not.
    if (slots_.empty()) {
        for (UICommanderItemAvatar* tile : Object().GetComponentsInChildren<UICommanderItemAvatar>(true))
            slots_.emplace_back(tile);
    }
    return slots_;
}

// Unlike the level and rank sections this one does not stop at a null commander: the tiles are
// given it too.
void CommanderWindowExtraItemsHelper::Setup(std::shared_ptr<Commander> cmd) {
    AttachedCommander = std::move(cmd);
    for (const Weak<UICommanderItemAvatar>& weak : Slots()) {
        if (UICommanderItemAvatar* tile = weak.Get()) tile->SetAsEquipmentSlot(AttachedCommander);
    }
}

// ---- CommanderWindowExtraItemSlot

std::int32_t CommanderWindowExtraItemSlot::SlotIndex() {
    // The value -1 means not set yet. The position among the siblings is then taken once and kept,
    // so later changes of order do not move the cell to another slot; an index set beforehand
    // wins.
    if (slotIndex == -1) slotIndex = static_cast<std::int32_t>(Object().SiblingIndex());
    return slotIndex;
}

// A slot that is not null implies an attached commander. Setup and OnClick rely on this: they test
// only the slot and then use the commander without a check of its own.
CommanderExtraItemSlot* CommanderWindowExtraItemSlot::AttachedSlot() {
    return AttachedCommander ? AttachedCommander->GetItemSlot(SlotIndex()) : nullptr;
}

void CommanderWindowExtraItemSlot::Setup(std::shared_ptr<Commander> cmd) {
    AttachedCommander = std::move(cmd);
    CommanderExtraItemSlot* slot = AttachedSlot();
    if (slot == nullptr) return;
    std::int32_t level = slot->GetLevel();
    // A supply slot's level is kept in the game's list of supplies and not in the slot. An entry
    // has to match both the slot and the commander, since either alone could belong to another
    // cell; the first match wins, and without one the slot's own level stays.
    if (dynamic_cast<CommanderSupplySlot*>(slot) != nullptr) {
        // The level of the supply the selected commander holds in this slot.
        const std::uint32_t selected = CommandersHandler::Instance().SelectedCommanderID();
        for (const auto& supply : Game::Instance().CommanderSupplyItems) {
            if (supply && supply->SlotId == slot->SlotID && supply->CommanderId == selected) {
                level = supply->CurrentLevel;
                break;
            }
        }
    }
    views::SetText(itemLevel, std::to_string(level));
    if (Image* icon = itemImage.Get()) {
        icon->atlasName = "HeroEquipment";
        icon->spriteName = slot->GetIconName();
    }
    if (Image* frame = backgroundImage.Get()) {
        frame->atlasName = "UIAtlas";
        frame->spriteName = slot->GetFrameIconName();
    }
    views::Show(lockedObject, !slot->IsUnlocked());
    // The level text was filled in above even for an empty slot, so the label is hidden here to
    // keep a meaningless number off the cell.
    if (Text* label = itemLevel.Get()) label->Object().SetActive(!slot->IsEmpty());
    views::Show(upgradeArrow, slot->CanBeUpgraded());
    // The badge needs an unlocked commander as well as a slot that can be filled, so a locked
    // commander's cells do not call for equipment.
    views::Show(equipmentAvailableNotification,
                AttachedCommander->IsUnlocked() && slot->EmptyButCanBeFilled());
}

// The action is recorded before the tap is handled, so the record describes the state the player
// saw. The commander's lock takes precedence: an open slot of a locked commander is recorded as
// "commanderLocked".
void CommanderWindowExtraItemSlot::OnClick() {
    CommanderExtraItemSlot* slot = AttachedSlot();
    if (slot == nullptr) return;
    JsonObject record;
    record["target"] = slot->SlotType;
    record["slot"] = std::to_string(SlotIndex());
    record["state"] =
        !AttachedCommander->IsUnlocked() ? "commanderLocked" : (slot->IsUnlocked() ? "unlocked" : "locked");
    record["commander"] = std::to_string(AttachedCommander->CommanderID);
    commander_operations::LogCommanderWindowAction(record);
    commander_slot_tap::OnSlotTapped(*AttachedCommander, *slot);
}

// Hides the screen by switching off its canvas and fading its group, without deactivating the
// object, so its components stay active and the screen comes back as it was. The group also stops
// taking input while hidden. Whichever of the two components is absent is skipped.
void CommanderWindowExtraItemSlot::SetCommandersWindowVisible(bool visible) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return;
    const auto found = screens->Screens().find(commanders_screens::Commanders);
    // The entry is held weakly, so a name can still be listed after its screen has gone; both
    // cases end here.
    if (found == screens->Screens().end() || found->second.Get() == nullptr) return;
    SceneObject& screen = found->second->Object();
    if (auto* canvas = screen.GetComponent<Canvas>()) canvas->SetEnabled(visible);
    if (auto* group = screen.GetComponent<CanvasGroup>()) {
        group->alpha = visible ? 1.0f : 0.0f;
        group->interactable = visible;
    }
}

// All measures are shares of the size, so the cell scales as a whole. At 100 the icon is 80 wide
// and the arrow is 30 wide, centred 35 right and 35 up, which puts its outer edges exactly on the
// cell's border at 50.
CommanderWindowExtraItemSlot* CommanderWindowExtraItemSlot::Build(SceneObject& parent, float size) {
    using namespace views;
    SceneObject* object = MakeRect("Extra Item Slot", &parent, {size, size});
    auto* cell = object->AddComponent<CommanderWindowExtraItemSlot>();
    Image* frame = object->AddComponent<Image>();
    cell->backgroundImage = Weak<Image>(frame);
    Image* icon = Picture("Icon", object, {size * 0.8f, size * 0.8f}, {});
    // The pictures over the frame do not catch taps, so these reach the frame, which is the
    // button's target graphic.
    icon->raycastTarget = false;
    cell->itemImage = Weak<Image>(icon);
    Text* level = Label("Level", object, {size, size * 0.3f}, {0, -size * 0.35f}, size * 0.22f);
    level->alignment = Text::Alignment::Center;
    cell->itemLevel = Weak<Text>(level);
    SceneObject* locked = MakeRect("Locked", object, {size, size});
    Image* lockPicture = locked->AddComponent<Image>();
    lockPicture->spriteName = "lock_icon";
    lockPicture->raycastTarget = false;
    cell->lockedObject = Weak<SceneObject>(locked);
    Image* arrow = Picture("Upgrade Arrow", object, {size * 0.3f, size * 0.3f}, {size * 0.35f, size * 0.35f},
                           "upgrade_arrow");
    arrow->raycastTarget = false;
    cell->upgradeArrow = Weak<SceneObject>(&arrow->Object());
    Image* badge =
        Picture("Available", object, {size * 0.25f, size * 0.25f}, {-size * 0.38f, size * 0.38f}, "red_dot");
    badge->raycastTarget = false;
    cell->equipmentAvailableNotification = Weak<SceneObject>(&badge->Object());
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(frame);
    // The listener holds the cell weakly, so a tap delivered after the cell is gone does nothing.
    const Weak<CommanderWindowExtraItemSlot> self(cell);
    button->onClick.AddListener([self] {
        if (CommanderWindowExtraItemSlot* live = self.Get()) live->OnClick();
    });
    return cell;
}

}  // namespace bluegray
