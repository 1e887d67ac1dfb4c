/*
 * Lets the player pick a target level for a piece of equipment or a supply and starts the upgrade
 * or craft. The two Set overloads store the item with a snapshot of its level and count,
 * SetLevelSelectors lays out the choices, ApplySelection copies the switched-on toggle into
 * _selectedLevel, and SetUpgradeData turns that target into costs, bonuses and button states. The
 * press handlers use the _plan, _silverCost and _instantPrice it leaves behind, so it must have
 * run before a press. Set refreshes a visible modal itself; otherwise OnShow fills it.
 */
#include "commanders/ui/ui_modal_commander_item_upgrade.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "commanders/equipment/equipment_operations.hpp"
#include "commanders/equipment/supply_state.hpp"
#include "commanders/ui/commander_item_rules.hpp"
#include "commanders/ui/ui_commander_item_listing.hpp"
#include "commanders/ui/ui_modal_supply.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "items/ports/item_city_port.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr Color kUpgradeText{0.95f, 0.95f, 0.95f, 1};
// Both the height of a bonus row and the step between rows: the 300-high Bonuses box made in Build
// has room for 300 / 50 = 6 of them.
constexpr float kUpgradeValueRowHeight = 50;

std::uint64_t UpgradeSilver() {
    const auto& silver = Game::Instance().m_Resources[static_cast<std::size_t>(ResourcesTypes::SILVER)];
    // An empty resource slot counts as no silver, so a cost above zero then reads as a shortage.
    return silver ? silver->Amount() : 0;
}

// Empties the container but keeps it, so the weak handles stored by Build stay valid for the next
// fill. An empty handle makes this a no-op.
void UpgradeClear(const Weak<SceneObject>& container) {
    if (SceneObject* object = container.Get()) {
        for (SceneObject* child : object->Children()) Destroy(child);
    }
}

void UpgradeToast(const char* title, const char* text) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term(title), texts::Term(text), "");
}

// The close listener and the callbacks given to the upgrade operations call this at a later time,
// when the screen manager or the modal may be gone, hence both checks.
void UpgradeHideSelf(const Weak<UIModalCommanderItemUpgrade>& self) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens != nullptr && self.Get() != nullptr) screens->Hide(self.Get());
}

// Adds a row below the existing ones by counting the container's children: the first row sits at
// -25, the second at -75, the fourth at -25 - 3 * 50 = -175. A refill must therefore clear the
// container first, or the new rows start below the old ones.
UIComponentDynamicValuesRow* UpgradeValueRow(SceneObject& container) {
    const auto index = static_cast<float>(container.Children().size());
    SceneObject* object = views::MakeRect("Value Row", &container, {800, kUpgradeValueRowHeight});
    views::AnchorToTop(*object, -kUpgradeValueRowHeight / 2 - index * kUpgradeValueRowHeight);
    auto* row = object->AddComponent<UIComponentDynamicValuesRow>();
    row->_itemName =
        Weak<Text>(views::Label("Name", object, {420, kUpgradeValueRowHeight}, {-180, 0}, 24, kUpgradeText));
    row->_normalText =
        Weak<Text>(views::Label("Value", object, {130, kUpgradeValueRowHeight}, {110, 0}, 24, kUpgradeText));
    SceneObject* arrow = views::MakeRect("Arrow", object, {30, 30}, {200, 0});
    views::Picture("Icon", arrow, {30, 30}, {}, "arrow_right_green");
    row->_arrowIcon = Weak<SceneObject>(arrow);
    row->_greenText = Weak<Text>(views::Label("Green", object, {130, kUpgradeValueRowHeight}, {300, 0}, 24,
                                              Color{0.45f, 0.9f, 0.35f, 1}));
    return row;
}

}  // namespace

// ---- the level selector ----

void UICommanderItemLevelSelector::Reset() {
    if (Toggle* toggle = _extensionsToggle.Get()) {
        // Switched off through the setter that does not notify, so that laying out the row is not
        // taken for a choice by the player.
        toggle->SetIsOnWithoutNotify(false);
        toggle->interactable = true;
        views::Show(toggle->graphic, true);
    }
    // Has to come before SetColor, which asks Disabled(), and that answer is read from the
    // checkmark. With the mark still up the selector would be painted as disabled.
    views::Show(_checkmark, false);
    views::Show(_levelNumberIndicator, true);
    SetColor();
}

void UICommanderItemLevelSelector::SetDisabled() {
    if (Toggle* toggle = _extensionsToggle.Get()) {
        toggle->SetIsOnWithoutNotify(false);
        toggle->interactable = false;
    }
    views::Show(_checkmark, true);
    // Overrides the value SetLevelSelectors stored just before the call, so a checkmarked selector
    // does not count as reachable.
    isReachable = false;
    views::Show(_levelNumberIndicator, false);
    SetColor();
}

void UICommanderItemLevelSelector::SetIsOn() {
    if (Toggle* toggle = _extensionsToggle.Get()) toggle->SetIsOn(true);
    SetColor();
}

// The checkmark object doubles as the disabled flag; no separate field holds it. Code that shows
// or hides the mark changes this state too and should call SetColor afterwards. A selector without
// a checkmark counts as enabled.
bool UICommanderItemLevelSelector::Disabled() const {
    const SceneObject* check = _checkmark.Get();
    return check != nullptr && check->ActiveSelf();
}

void UICommanderItemLevelSelector::SetColor() {
    Image* image = background.Get();
    if (image == nullptr) return;
    const Toggle* toggle = _extensionsToggle.Get();
    // The switched-on state wins over reachability, so a level that is selected but out of reach
    // shows selectedColor, not unreachableColor.
    image->color = toggle != nullptr && toggle->isOn() ? selectedColor
                   : isReachable                       ? reachableColor
                                                       : unreachableColor;
    // Overrides the colour chosen above: SetDisabled clears isReachable, which would otherwise
    // give unreachableColor to a selector that carries a checkmark. The toggle's graphic is hidden
    // here and comes back in Reset.
    if (Disabled()) {
        image->color = reachableColor;
        if (toggle != nullptr) views::Show(toggle->graphic, false);
    }
}

// ---- the modal ----

std::int32_t UIModalCommanderItemUpgrade::OwnedAtLevel(std::int32_t level) const {
    if (!_commanderItem) return 0;
    // Asks the supply state anew at each call, unlike _itemsOwned, which Set copied. A missing
    // stack means none owned.
    const auto stack = supply_state::GetSupplyItemByLevel(_commanderItem->ItemId, level);
    return stack ? stack->ItemsOwned : 0;
}

void UIModalCommanderItemUpgrade::Set(std::shared_ptr<CommanderEquipmentItem> piece,
                                      std::shared_ptr<const EquipmentItem> definition) {
    if (!piece || !definition) return;
    _commanderItemType = CommanderItemType::Equipment;
    // The parameter is empty after the move, so the lines below read the piece through the member.
    // The supply pointer is dropped so that just the pointer matching _commanderItemType is set.
    _commanderEquipmentItem = std::move(piece);
    _commanderSupplyItem.reset();
    _commanderItem = definition;
    // The next level up is the starting target, 3 for a piece at level 2. It stands until
    // ApplySelection finds a toggle switched on, and remains the target when none is.
    _selectedLevel = _commanderEquipmentItem->CurrentLevel + 1;
    views::SetText(_titleLabel, texts::Term("EquipmentType_" + definition->ItemType.str()));
    views::SetText(_itemNameLabel, Utils::EscapeRichText(definition->GetName()));
    views::Show(_descriptionLabel, true);
    views::SetText(_descriptionLabel, definition->GetDescription());
    views::SetText(_modalScopeLabel, texts::Term("EquipmentUpgradeLevelSelector"));
    if (UICommanderItemAvatar* tile = _commanderItemAvatar.Get())
        tile->Set(*definition, *_commanderEquipmentItem, false);
    if (UICommanderItemRarityHelper* rarity = _rarityHelper.Get())
        rarity->Set(definition->Rarity, definition->Set, false);
    // The top level is the definition's, not a fixed 6.
    _isItemMaxLevel = _commanderEquipmentItem->IsMaxLevel();
    // These are copies, and Refresh does not read them from the piece again. After the piece's
    // count or level changes, Set has to be called once more for the modal to show it.
    _itemsOwned = _commanderEquipmentItem->ItemsOwned;
    _currentLevel = _commanderEquipmentItem->CurrentLevel;
    if (isVisible) Refresh();
}

void UIModalCommanderItemUpgrade::Set(std::shared_ptr<CommanderSupplyItem> stack,
                                      std::shared_ptr<const SupplyItem> definition) {
    if (!stack || !definition) return;
    _commanderItemType = CommanderItemType::Supply;
    _commanderSupplyItem = std::move(stack);
    _commanderEquipmentItem.reset();
    _commanderItem = definition;
    _selectedLevel = _commanderSupplyItem->CurrentLevel + 1;
    views::SetText(_titleLabel, texts::Term("Supplies"));
    views::SetText(_itemNameLabel, Utils::EscapeRichText(definition->GetName()));
    views::Show(_descriptionLabel, false);
    views::SetText(_modalScopeLabel, texts::Term("SuppliesUpgradeLevelSelector"));
    if (UICommanderItemAvatar* tile = _commanderItemAvatar.Get())
        tile->SetCraftSupply(*definition, *_commanderSupplyItem);
    if (UICommanderItemRarityHelper* rarity = _rarityHelper.Get()) rarity->Set(definition->Rarity, 0, false);
    _isItemMaxLevel = _commanderSupplyItem->IsMaxLevel();
    _itemsOwned = _commanderSupplyItem->ItemsOwned;
    _currentLevel = _commanderSupplyItem->CurrentLevel;
    // Comes last because Refresh works from the fields assigned above. While the modal is hidden
    // nothing is drawn, and OnShow does it later from the same fields.
    if (isVisible) Refresh();
}

void UIModalCommanderItemUpgrade::OnShow() {
    BaseScreen::OnShow();
    Weak<UIModalCommanderItemUpgrade> self(this);
    // The silver line, its button and the price colour depend on the player's resources, so each
    // resource update redraws the modal while it is shown.
    resources_.held = GameManagerEvents::UpdateResources.Subscribe([self](const JsonNode&) {
        if (UIModalCommanderItemUpgrade* modal = self.Get()) modal->Refresh();
    });
    SetLevelSelectors();
    // Costs and bonuses wait for the end of the frame, so they are computed from whatever the
    // fields hold by then, including a Set made later in this frame.
    StartRoutine(ApplyAtEndOfFrame(self));
}

// Static, with the handle passed by value: the coroutine frame keeps its own copy and touches no
// member across the wait. If the modal is destroyed before the frame ends, the routine finishes
// without doing anything.
Routine UIModalCommanderItemUpgrade::ApplyAtEndOfFrame(Weak<UIModalCommanderItemUpgrade> self) {
    co_await EndOfFrame{};
    if (UIModalCommanderItemUpgrade* modal = self.Get()) modal->ApplySelection();
}

void UIModalCommanderItemUpgrade::OnHide() {
    // Ends the updates before the rows are cleared, so a resource change cannot fill a hidden
    // modal. The item fields stay, and a later OnShow can draw from them again.
    resources_.held.Dispose();
    UpgradeClear(_bonusesGroup);
    UpgradeClear(_requirements);
}

// The selectors go first because ApplySelection reads the target from whichever toggle they leave
// on. A level the player picked earlier gives way to the one the rules switch on.
void UIModalCommanderItemUpgrade::Refresh() {
    SetLevelSelectors();
    ApplySelection();
}

void UIModalCommanderItemUpgrade::SetLevelSelectors() {
    if (!_commanderItem) return;
    commander_item_rules::Selectors selectors;
    if (_commanderItemType == CommanderItemType::Supply) {
        const auto* supply = dynamic_cast<const SupplyItem*>(_commanderItem.get());
        if (supply == nullptr) return;
        // The supply rules get a lookup by level because a supply is made from stacks of several
        // levels, while the equipment rules below need a single count of copies.
        selectors = commander_item_rules::SupplySelectors(
            *supply, _currentLevel, [this](std::int32_t level) { return OwnedAtLevel(level); }, kSelectors);
    } else {
        selectors =
            commander_item_rules::EquipmentSelectors(*_commanderItem, _currentLevel, _itemsOwned, kSelectors);
    }
    for (std::size_t i = 0; i < kSelectors; ++i) {
        UICommanderItemLevelSelector* selector = _levelSelectors[i].Get();
        if (selector == nullptr) continue;
        // Stored before the branch because SetDisabled and Reset both finish by painting the
        // selector, and the colour depends on this flag.
        selector->isReachable = selectors.items[i].reachable;
        if (selectors.items[i].disabled) {
            selector->SetDisabled();
        } else {
            selector->Reset();
        }
    }
    // Done after the loop, since Reset switches toggles off and would undo an earlier choice. A
    // negative index means no selector is to be on.
    if (selectors.on >= 0) {
        if (UICommanderItemLevelSelector* on = _levelSelectors[static_cast<std::size_t>(selectors.on)].Get())
            on->SetIsOn();
    }
}

void UIModalCommanderItemUpgrade::ApplySelection() {
    if (!_commanderItem) return;
    for (std::size_t i = 0; i < kSelectors; ++i) {
        UICommanderItemLevelSelector* selector = _levelSelectors[i].Get();
        const Toggle* toggle = selector != nullptr ? selector->_extensionsToggle.Get() : nullptr;
        // Selector 0 stands for level 2, so index 3 gives level 5, matching the captions made in
        // Build. With no toggle on, _selectedLevel keeps its value.
        if (toggle != nullptr && toggle->isOn()) _selectedLevel = static_cast<std::int32_t>(i) + 2;
        if (selector != nullptr) selector->SetColor();
    }
    UpgradeClear(_requirements);
    SetUpgradeData();
}

void UIModalCommanderItemUpgrade::AddRequirement(const std::string& text, const std::string& icon,
                                                 bool button) {
    SceneObject* container = _requirements.Get();
    if (container == nullptr) return;
    UISupplyUpgradeRequirement* line = UISupplyUpgradeRequirement::Build(*container, button);
    std::function<void()> callback;
    if (button) {
        // Reads _silverCost, so the cost must be set before a line with a button is added. With a
        // cost of 500 and 300 silver the window is asked for 200. The amount is fixed when the
        // line is built; a resource update rebuilds the line with a new one.
        const std::int64_t shortfall =
            std::max<std::int64_t>(std::int64_t{_silverCost} - static_cast<std::int64_t>(UpgradeSilver()), 0);
        callback = [shortfall] {
            Ports::Get<ItemsPort>().OpenResourcesWindow(ResourcesTypes::SILVER,
                                                        static_cast<std::uint32_t>(shortfall));
        };
    }
    line->Set(text, icon, button, std::move(callback));
}

void UIModalCommanderItemUpgrade::SetUpgradeData() {
    const CommanderItem& item = *_commanderItem;
    UpgradeClear(_requirements);
    // Covers the whole jump from the current level to the target, as do the silver and time
    // queries below. The target is passed as _selectedLevel - 1 in all three.
    const std::int32_t needed = item.GetRequiredQuantityDynamic(_selectedLevel - 1, _currentLevel);
    const bool supply = _commanderItemType == CommanderItemType::Supply;
    const supply_craft_plan::OwnedAtLevel owned = [this](std::int32_t level) { return OwnedAtLevel(level); };
    if (supply) {
        if (const auto* definition = dynamic_cast<const SupplyItem*>(&item))
            _plan = supply_craft_plan::GetConsumedItems(*definition, _selectedLevel, 1, owned);
        _silverCost = _plan.SilverCost;
    } else {
        AddRequirement(commander_item_rules::CopiesText(_itemsOwned, needed, _isItemMaxLevel),
                       "commander-piece", false);
        _silverCost = item.GetRequiredSilverCostDynamic(_selectedLevel - 1, _currentLevel);
    }
    const std::uint64_t silver = UpgradeSilver();
    // The line gets a button just when silver is short. The clamp to zero matters because a
    // negative cost cast to an unsigned type would become huge and always look like a shortage.
    AddRequirement(
        commander_item_rules::SilverText(static_cast<std::int64_t>(silver), _silverCost, _isItemMaxLevel),
        "silver_l", silver < static_cast<std::uint64_t>(std::max(_silverCost, 0)));
    // An item without a level list has zero records. The time label is hidden once the current
    // level equals this count, as no further record is left to upgrade to.
    const auto records = static_cast<std::int32_t>(item.Levels ? item.Levels->size() : 0);
    views::Show(_upgradeButtonLabel, _currentLevel != records);
    views::SetText(_upgradeButtonLabel,
                   Utils::FormatTime(static_cast<float>(
                       item.GetRequiredTimeToUpgradeDynamic(_selectedLevel - 1, _currentLevel))));
    _instantPrice = commander_item_rules::InstantPrice(item, _selectedLevel, [](std::int32_t seconds) {
        return static_cast<std::int32_t>(Ports::Get<ItemCityPort>().GetGoldNeeded(seconds).value_or(0));
    });
    views::SetText(_instantUpgradeButtonLabel, Utils::FormatNumber(_instantPrice));
    // Red marks a price above the player's gold. The button stays usable, and OnInstantUpgrade
    // answers the press with the store popup.
    if (Text* price = _instantUpgradeButtonLabel.Get())
        price->color = Game::Instance().m_GoldAmount < static_cast<std::uint32_t>(std::max(_instantPrice, 0))
                           ? Color{1, 0, 0, 1}
                           : Color::White();
    // The button box and the max-level text share one place in the panel, so exactly one of them
    // is shown. Inside the box, a supply has the craft button and equipment the timed and instant
    // ones.
    views::Show(_buttonContainer, !_isItemMaxLevel);
    views::Show(_maxLevelReachedContainer, _isItemMaxLevel);
    views::Show(_upgradeButton, !supply);
    views::Show(_instantUpgradeButton, !supply);
    views::Show(_supplyUpgradeButton, supply);
    if (!supply) {
        // Looks at copies alone. A lack of silver leaves the button enabled on purpose of its
        // handler, which opens the resources window, while the disabled action reports missing
        // parts.
        const bool enough = _itemsOwned >= needed;
        if (ScaleButton* button = _upgradeButton.Get()) button->SetState(enough, false);
        if (ScaleButton* button = _instantUpgradeButton.Get()) button->SetState(enough, false);
    }
    // The bonuses now and at the target level.
    UpgradeClear(_bonusesGroup);
    if (SceneObject* group = _bonusesGroup.Get()) {
        // At the top level the target is the last record, whose values the rows then show.
        const CommanderItemLevel* now = item.LevelEntry(_currentLevel);
        // With 6 records and a selected level of 7 this asks for level 6. With no records the
        // upper bound is 1, so the level asked for does not drop to 0 on that account.
        const CommanderItemLevel* target = item.LevelEntry(std::min(_selectedLevel, std::max(records, 1)));
        if (now != nullptr && now->BonusesList) {
            for (std::size_t j = 0; j < now->BonusesList->size(); ++j) {
                // Bonuses are paired by position, not by kind, so the lists of both levels must
                // keep the same order. A bonus with no partner at the target level shows 0 as its
                // next value.
                const auto& [bonus, value] = (*now->BonusesList)[j];
                float next = 0;
                if (target != nullptr && target->BonusesList && j < target->BonusesList->size())
                    next = (*target->BonusesList)[j].second;
                UpgradeValueRow(*group)->SetForCommanderItemUpgrade(bonus, value, next, _isItemMaxLevel);
            }
        }
        if (supply) {
            if (const auto* definition = dynamic_cast<const SupplyItem*>(&item))
                UpgradeValueRow(*group)->SetForTime(texts::Term("SuppliesActiveTime"),
                                                    definition->GetOriginalTimeForLevel(_selectedLevel - 1));
        }
    }
    if (supply) {
        if (SceneObject* container = _requirements.Get()) {
            // These lines land under the silver line added earlier, since Build stacks by child
            // count. They carry neither icon nor button.
            for (const std::string& line :
                 supply_craft_plan::RequirementLines(_plan, owned, texts::Term("Level")))
                UISupplyUpgradeRequirement::Build(*container, false)->Set(line, "", false, {});
        }
        // Follows the craft plan alone; as with equipment, a silver shortage is left to OnUpgrade.
        if (ScaleButton* button = _supplyUpgradeButton.Get()) button->SetState(_plan.CanCraft(), false);
    }
}

void UIModalCommanderItemUpgrade::OnUpgrade() {
    if (!_commanderItem) return;
    const std::uint64_t silver = UpgradeSilver();
    // Silver is read again at the press, as it may differ from what was drawn. Inside this branch
    // _silverCost is above zero and larger than silver, so the unsigned subtraction cannot wrap:
    // 500 - 300 asks for 200.
    if (silver < static_cast<std::uint64_t>(std::max(_silverCost, 0))) {
        Ports::Get<ItemsPort>().OpenResourcesWindow(
            ResourcesTypes::SILVER,
            static_cast<std::uint32_t>(static_cast<std::uint64_t>(_silverCost) - silver));
        return;
    }
    if (_commanderItemType == CommanderItemType::Supply) {
        // With HasNewSupplies the request also carries the silver cost and the stacks to consume,
        // taken from the plan on display; otherwise just the item and target level. Neither call
        // is given a callback that hides the modal.
        if (Game::Instance().HasNewSupplies) {
            std::map<std::int32_t, std::int32_t> consumed(_plan.Consumed.begin(), _plan.Consumed.end());
            equipment_operations::UpgradeSupply(_commanderItem->ItemId, _selectedLevel, _silverCost,
                                                std::move(consumed));
        } else {
            equipment_operations::UpgradeSupply(_commanderItem->ItemId, _selectedLevel);
        }
        return;
    }
    // A running equipment upgrade blocks a second timed one. The popup offers the speed-ups
    // instead and no request is made.
    if (GameManager::isEquipmentUpgradeInProgress) {
        const auto& timer = Game::Instance().UpgradeEquipmentTimer;
        const std::string title = texts::Term("EquipmentUpgradeInProgressPopupTitle");
        UIWindowGeneralPopup::ShowGeneral(
            [] {
                ScreenManager* screens = ScreenManager::Find();
                // The timer is looked up again when the popup is confirmed, because the upgrade
                // may have ended while it was open. Without a timer the confirmation does nothing.
                const auto& running = Game::Instance().UpgradeEquipmentTimer;
                if (running) {
                    Ports::Get<ItemsPort>().SetSpeedupTimer(running);
                    if (screens != nullptr) screens->HideAndShow(items_screens::SpeedUps);
                }
            },
            [] {}, title, timer ? texts::Term("EquipmentUpgradeInProgressPopupDescription") : title);
        return;
    }
    // The operation keeps the callback, so it captures a weak handle and not this, which may be
    // destroyed by the time it runs.
    Weak<UIModalCommanderItemUpgrade> self(this);
    equipment_operations::UpgradeEquipment(_commanderItem->ItemId, _currentLevel, _selectedLevel,
                                           [self] { UpgradeHideSelf(self); });
}

void UIModalCommanderItemUpgrade::OnInstantUpgrade() {
    // Supplies have no instant path. Unlike OnUpgrade, this one does not look at
    // isEquipmentUpgradeInProgress, so a running timer does not hold it back.
    if (!_commanderItem || _commanderItemType != CommanderItemType::Equipment) return;
    const std::uint64_t silver = UpgradeSilver();
    const std::int32_t cost = _commanderItem->GetRequiredSilverCostDynamic(_selectedLevel - 1, _currentLevel);
    if (silver < static_cast<std::uint64_t>(std::max(cost, 0))) {
        Ports::Get<ItemsPort>().OpenResourcesWindow(
            ResourcesTypes::SILVER, static_cast<std::uint32_t>(static_cast<std::uint64_t>(cost) - silver));
        return;
    }
    // Checked after silver, so a player short of both sees the resources window first. The price
    // compared here is the one on the button, and the same value goes into the request.
    if (Game::Instance().m_GoldAmount < static_cast<std::uint32_t>(std::max(_instantPrice, 0))) {
        UIWindowGeneralPopup::ShowGoToStore();
        return;
    }
    Weak<UIModalCommanderItemUpgrade> self(this);
    equipment_operations::InstantUpgradeEquipment(_commanderItem->ItemId, _currentLevel, _selectedLevel,
                                                  _instantPrice, [self] { UpgradeHideSelf(self); });
}

void UIModalCommanderItemUpgrade::OnDisabledUpgrade() {
    UpgradeToast("EquipmentUpgradeNotEnoughPartsNotificationTitle",
                 "EquipmentUpgradeNotEnoughPartsNotificationText");
}

void UIModalCommanderItemUpgrade::OnDisabledSupplyUpgrade() {
    UpgradeToast("SupplyUpgradeNotEnoughPartsNotificationTitle",
                 "SupplyUpgradeNotEnoughPartsNotificationText");
}

SceneObject* UIModalCommanderItemUpgrade::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    auto* modal = root->AddComponent<UIModalCommanderItemUpgrade>();
    modal->hideCurrent = false;  // shown over the items window, which stays
    Weak<UIModalCommanderItemUpgrade> self(modal);
    Image* panel = Picture("Panel", root, {1040, 1700}, {});
    panel->color = Color{0.14f, 0.15f, 0.19f, 1};
    panel->raycastTarget = true;
    SceneObject* body = &panel->Object();
    Text* title = Label("Title", body, {760, 70}, {0, 790}, 40);
    title->alignment = Text::Alignment::Center;
    modal->_titleLabel = Weak<Text>(title);
    Button* close = MakeButton("Close", body, {90, 90}, {460, 790}, "X");
    close->onClick.AddListener([self] { UpgradeHideSelf(self); });

    UICommanderItemAvatar* tile = UICommanderItemAvatar::Build(*body, 200, false);
    tile->Object().GetComponent<RectTransform>()->anchoredPosition = {-380, 610};
    modal->_commanderItemAvatar = Weak<UICommanderItemAvatar>(tile);
    Text* name = Label("Name", body, {560, 60}, {60, 670}, 34);
    name->alignment = Text::Alignment::Left;
    modal->_itemNameLabel = Weak<Text>(name);
    modal->_rarityHelper =
        Weak<UICommanderItemRarityHelper>(UICommanderItemRarityHelper::Build(*body, {220, 600}));
    Text* description = Label("Description", body, {560, 90}, {60, 530}, 24);
    description->alignment = Text::Alignment::Left;
    modal->_descriptionLabel = Weak<Text>(description);

    Text* scope = Label("Scope", body, {900, 50}, {0, 440}, 28);
    scope->alignment = Text::Alignment::Center;
    modal->_modalScopeLabel = Weak<Text>(scope);
    auto* group = body->AddComponent<ToggleGroup>();
    modal->_toggleGroup = Weak<ToggleGroup>(group);
    // Five toggles for levels 2 to 6, 180 apart and centred on the panel: x runs -360, -180, 0,
    // 180, 360. ApplySelection relies on the same index + 2.
    for (std::size_t i = 0; i < kSelectors; ++i) {
        const std::string level = std::to_string(i + 2);
        Toggle* toggle =
            MakeToggle("Level " + level, body, {160, 100}, {-360 + static_cast<float>(i) * 180, 350}, level);
        toggle->SetGroup(group);
        SceneObject* selectorObject = &toggle->Object();
        auto* selector = selectorObject->AddComponent<UICommanderItemLevelSelector>();
        selector->_extensionsToggle = Weak<Toggle>(toggle);
        selector->background = Weak<Image>(selectorObject->GetComponent<Image>());
        selector->_levelNumberIndicator = Weak<Text>(selectorObject->GetComponentInChildren<Text>(true));
        SceneObject* check = MakeRect("Checkmark", selectorObject, {50, 50}, {50, 25});
        Picture("Icon", check, {50, 50}, {}, "icon_tick");
        check->SetActive(false);
        selector->_checkmark = Weak<SceneObject>(check);
        modal->_levelSelectors[i] = Weak<UICommanderItemLevelSelector>(selector);
        // Changing the choice in a group switches one toggle off and another on. Reacting to the
        // second alone avoids a recalculation for the toggle that was left.
        toggle->onValueChanged.AddListener([self](bool on) {
            if (UIModalCommanderItemUpgrade* owner = self.Get(); owner != nullptr && on)
                owner->ApplySelection();
        });
    }

    SceneObject* requirements = MakeRect("Requirements", body, {900, 300}, {0, 130});
    modal->_requirements = Weak<SceneObject>(requirements);
    SceneObject* bonuses = MakeRect("Bonuses", body, {800, 300}, {0, -240});
    modal->_bonusesGroup = Weak<SceneObject>(bonuses);

    SceneObject* buttons = MakeRect("Buttons", body, {1000, 120}, {0, -720});
    modal->_buttonContainer = Weak<SceneObject>(buttons);
    auto* upgrade = MakeButton<ScaleButton>("Upgrade", buttons, {360, 110}, {-200, 0}, "");
    upgrade->Label = Weak<Text>(Caption(upgrade));
    modal->_upgradeButton = Weak<ScaleButton>(upgrade);
    // The same caption that Label refers to, so the upgrade time written by SetUpgradeData becomes
    // the text on the button. The instant button shows its gold price in the same way.
    modal->_upgradeButtonLabel = Weak<Text>(Caption(upgrade));
    upgrade->SetButtonActions(
        [self] {
            if (UIModalCommanderItemUpgrade* owner = self.Get()) owner->OnUpgrade();
        },
        [self] {
            if (UIModalCommanderItemUpgrade* owner = self.Get()) owner->OnDisabledUpgrade();
        });
    auto* instant = MakeButton<ScaleButton>("Instant Upgrade", buttons, {360, 110}, {200, 0}, "");
    instant->Label = Weak<Text>(Caption(instant));
    modal->_instantUpgradeButton = Weak<ScaleButton>(instant);
    modal->_instantUpgradeButtonLabel = Weak<Text>(Caption(instant));
    instant->SetButtonActions(
        [self] {
            if (UIModalCommanderItemUpgrade* owner = self.Get()) owner->OnInstantUpgrade();
        },
        [self] {
            if (UIModalCommanderItemUpgrade* owner = self.Get()) owner->OnDisabledUpgrade();
        });
    auto* craft = MakeButton<ScaleButton>("Craft", buttons, {360, 110}, {0, 0}, TermKey{"Craft"});
    craft->Label = Weak<Text>(Caption(craft));
    modal->_supplyUpgradeButton = Weak<ScaleButton>(craft);
    // Shares OnUpgrade with the equipment button, where the item type decides the request; just
    // the disabled action differs.
    craft->SetButtonActions(
        [self] {
            if (UIModalCommanderItemUpgrade* owner = self.Get()) owner->OnUpgrade();
        },
        [self] {
            if (UIModalCommanderItemUpgrade* owner = self.Get()) owner->OnDisabledSupplyUpgrade();
        });
    // Starts hidden to match the default item type, Equipment. SetUpgradeData sets the visibility
    // for the actual item.
    craft->Object().SetActive(false);
    SceneObject* maxLevel = MakeRect("Max Level", body, {900, 100}, {0, -720});
    Text* maxText = Label("Text", maxLevel, {900, 100}, {}, 34);
    maxText->alignment = Text::Alignment::Center;
    Localize(maxText, "MaxLevelReached");
    modal->_maxLevelReachedContainer = Weak<SceneObject>(maxLevel);
    maxLevel->SetActive(false);
    return root;
}

}  // namespace bluegray
