/*
 * Fills a popup with one equipment set by throwing its rows away and building them again from the
 * current state. Set stores the set id and calls Refresh, which lays the piece rows first and the
 * tier rows after them. That order matters: a piece row adds to the shared EquippedItemsCount when
 * the selected commander wears its piece, and a tier row compares itself with the total. Pressing
 * Equip does not touch the rows directly; it changes the equipment and announces the item, and the
 * subscription taken in OnShow leads back to Refresh. Rows and button handlers hold weak
 * references, because a refresh can remove a row while a handler or a popup still refers to it.
 */
#include "commanders/ui/ui_modal_commander_item_set_details.hpp"

#include <fmt/format.h>

#include "commanders/equipment/equipment_state.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_item_rules.hpp"
#include "commanders/ui/commander_popup.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "commanders/ui/ui_commander_item_listing.hpp"
#include "commanders/ui/ui_commander_item_set_preset_listing.hpp"
#include "commanders/ui/ui_window_commander_items.hpp"
#include "commanders/ui/ui_window_commanders_fullscreen.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr Color kSetDark{0.12f, 0.12f, 0.12f, 1};

void SetDetailsNotInCityToast() {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("Error"), texts::Term("CommanderEquipNotInCityError"), "");
}

// The rows go at the end of the frame; hidden at once, they leave their places to the new rows of
// a refresh in the same frame (a preset edit announces a removed piece and then the added one).
void SetDetailsClear(const Weak<SceneObject>& container) {
    if (SceneObject* object = container.Get()) {
        for (SceneObject* child : object->Children()) {
            child->SetActive(false);
            Destroy(child);
        }
    }
}

}  // namespace

namespace commander_set_details {

// Finds the row's place by counting the active children of the container, so the rows must be made
// in display order and all rows of one container must share one height.
SceneObject* Line(SceneObject& container, const char* name, float height) {
    // The count comes before MakeRect, since the new row goes into the same container and must not
    // count itself.
    std::size_t shown = 0;
    for (const SceneObject* child : container.Children())
        if (child->ActiveSelf()) ++shown;
    const auto index = static_cast<float>(shown);
    SceneObject* object = views::MakeRect(name, &container, {900, height});
    // Offset of the row's centre from the container's top. With a height of 200 the first row sits
    // at -100, and a third one, with two shown above it, at -100 - 400 = -500.
    views::AnchorToTop(*object, -height / 2 - index * height);
    return object;
}

// Makes the parts that the set details' rows and a preset's rows have in common. The caller adds
// its own buttons, and nothing here depends on a piece: texts, tick and wearer are filled in by
// the listing's Set.
PieceRowParts PieceRow(SceneObject& row) {
    using namespace views;
    PieceRowParts parts;
    row.AddComponent<Image>()->color = Utils::HexToColor("EDE2AC");
    UICommanderItemAvatar* tile = UICommanderItemAvatar::Build(row, 160, false);
    tile->Object().GetComponent<RectTransform>()->anchoredPosition = {-350, 0};
    parts.avatar = Weak<UICommanderItemAvatar>(tile);
    Text* title = Label("Title", &row, {400, 50}, {-20, 50}, 30, kSetDark);
    title->alignment = Text::Alignment::Left;
    parts.title = Weak<Text>(title);
    parts.rarity = Weak<UICommanderItemRarityHelper>(UICommanderItemRarityHelper::Build(row, {-60, -20}));
    Text* status = Label("Status", &row, {260, 44}, {-90, -70}, 24, kSetDark);
    status->alignment = Text::Alignment::Left;
    parts.status = Weak<Text>(status);
    SceneObject* tick = MakeRect("Tick", &row, {40, 40}, {60, -70});
    Picture("Icon", tick, {40, 40}, {}, "icon_tick");
    parts.tick = Weak<SceneObject>(tick);
    tick->SetActive(false);
    CommanderPopupButton* wearer = CommanderPopupButton::Build(row, 90);
    wearer->Object().GetComponent<RectTransform>()->anchoredPosition = {200, 0};
    parts.wearer = Weak<CommanderPopupButton>(wearer);
    wearer->Object().SetActive(false);
    return parts;
}

}  // namespace commander_set_details

// ---- a piece of the set ----

void UICommanderItemSetListing::Set(std::shared_ptr<const EquipmentItem> definition) {
    // Fills the row from the definition and from the player's copy of the piece, which may be null
    // when the piece is not owned. A null definition leaves the row as it was built, still taking
    // up its place in the list.
    _equipmentItem = std::move(definition);
    if (!_equipmentItem) return;
    // Escaped so that characters of the name are not read as rich text tags by the label.
    views::SetText(_titleLabel, Utils::EscapeRichText(_equipmentItem->GetName()));
    _commanderEquipmentItem = equipment_state::GetEquipmentItemState(_equipmentItem->ItemId);
    const std::uint32_t selected = CommandersHandler::Instance().SelectedCommanderID();
    UICommanderItemAvatar* tile = _commanderItemAvatar.Get();
    using commander_item_rules::SetPieceStatus;
    const SetPieceStatus status = commander_item_rules::PieceStatus(_commanderEquipmentItem.get(), selected);
    if (tile != nullptr) {
        // The else branch dereferences the owned piece, so PieceStatus must answer NotOwned for a
        // null one.
        if (status == SetPieceStatus::NotOwned) {
            tile->SetNotFound(*_equipmentItem);
        } else {
            tile->SetImageAndLevel(*_equipmentItem, *_commanderEquipmentItem, false);
        }
    }
    // What shows by status: Free has the equip button alone, WornElsewhere the equip button and
    // the wearer, WornHere the tick and the status text, NotOwned the status text alone.
    views::Show(_equipButton, status == SetPieceStatus::Free || status == SetPieceStatus::WornElsewhere);
    views::Show(_tickImage, status == SetPieceStatus::WornHere);
    views::Show(_commanderPopupButton, status == SetPieceStatus::WornElsewhere);
    views::Show(_equippedStatusLabel,
                status == SetPieceStatus::NotOwned || status == SetPieceStatus::WornHere);
    if (status == SetPieceStatus::NotOwned)
        views::SetText(_equippedStatusLabel, texts::Term("EquipmentNotFound"));
    if (status == SetPieceStatus::WornHere) {
        views::SetText(_equippedStatusLabel, texts::Term("EquipmentEquipped"));
        // Counts pieces worn by the selected commander; one worn by somebody else does not help
        // the tiers. Calling Set again on the same row without resetting the counter would count
        // its piece twice.
        ++UIModalCommanderItemSetDetails::EquippedItemsCount;
    }
    if (status == SetPieceStatus::WornElsewhere) {
        if (CommanderPopupButton* avatar = _commanderPopupButton.Get()) {
            if (const auto wearer =
                    CommandersHandler::Instance().GetCommander(_commanderEquipmentItem->CommanderId)) {
                avatar->SetupCommanderAvatar(wearer);
                avatar->SetNameTooltip();
            }
        }
    }
    if (UICommanderItemRarityHelper* rarity = _rarityHelper.Get())
        rarity->Set(_equipmentItem->Rarity, _equipmentItem->Set, false);
}

// Equips at once when nobody wears the piece, and asks first when it would be taken from another
// commander. A selected commander who is not home stops it before either path.
void UICommanderItemSetListing::OnEquip() {
    if (!_commanderEquipmentItem) return;
    const std::shared_ptr<Commander> selected = CommandersHandler::Instance().SelectedCommander;
    if (selected && !selected->IsHome()) {
        SetDetailsNotInCityToast();
        return;
    }
    // Id 0 stands for no wearer. The id is copied because the popup's callback needs it later,
    // when this row may be gone.
    const std::uint32_t wearer = _commanderEquipmentItem->CommanderId;
    if (wearer == 0) {
        Equip();
        return;
    }
    const std::shared_ptr<Commander> other = CommandersHandler::Instance().GetCommander(wearer);
    const std::string name = other ? Utils::EscapeRichText(other->Name()) : std::string();
    // Any item update while the popup is open makes Refresh destroy this row; confirming then
    // finds the reference empty and equips nothing.
    Weak<UICommanderItemSetListing> self(this);
    UIWindowGeneralPopup::ShowGeneral(
        [self, wearer] {
            // Looked up again at the moment of confirming, since the wearer may have left home
            // while the popup was open.
            const std::shared_ptr<Commander> owner = CommandersHandler::Instance().GetCommander(wearer);
            if (owner && !owner->IsHome()) {
                SetDetailsNotInCityToast();
                return;
            }
            // The popup closes itself once this has run.
            if (UICommanderItemSetListing* row = self.Get()) row->Equip();
        },
        [] {}, texts::Term("Warning"),
        Utils::ReplaceAll(texts::Term("CommanderItemAlreadyEquippedConfirmation"), "{NAME}", name));
}

// Shared end of both paths of OnEquip. The piece is held in a local pointer, so it does not depend
// on the row's field during the calls below.
void UICommanderItemSetListing::Equip() {
    const std::shared_ptr<CommanderEquipmentItem> piece = _commanderEquipmentItem;
    if (!piece) return;
    equipment_state::EquipEquipmentItem(piece, 1);
    // Comes after the equip, because the listeners read the wearers back from the state. In the
    // open modal this runs Refresh, which hides this very row and marks it for destruction, so the
    // code below uses none of its members.
    GameManagerEvents::OnUpdateCommanderItem.Invoke(piece->ItemId);
    // The commanders screen's picker takes every commander again: the piece changed wearers.
    if (ScreenManager* screens = ScreenManager::Find()) {
        const auto& loaded = screens->Screens();
        const auto found = loaded.find(UIWindowCommandersFullscreen::kScreenName);
        auto* commanders = found != loaded.end()
                               ? dynamic_cast<UIWindowCommandersFullscreen*>(found->second.Get())
                               : nullptr;
        // The picker is refreshed only if the commanders screen is loaded and still has one;
        // otherwise this step is skipped.
        if (CommanderPopup* picker = commanders != nullptr ? commanders->commandersPopup.Get() : nullptr)
            picker->Setup(false);
    }
    GameManagerEvents::OnRemoveAppliedPreset.Invoke(0);
}

// Returns an empty row that already has its place; the caller follows with Set. The equip button
// is added here and not in PieceRow, as the shared layout has no button of its own for it.
UICommanderItemSetListing* UICommanderItemSetListing::Build(SceneObject& container) {
    using namespace views;
    SceneObject* root = commander_set_details::Line(container, "Set Piece", kHeight);
    auto* row = root->AddComponent<UICommanderItemSetListing>();
    commander_set_details::BindPieceRow(*row, *root);
    Button* equip = MakeButton("Equip", root, {200, 80}, {340, 0}, TermKey{"Equip"}, 28);
    Weak<UICommanderItemSetListing> self(row);
    equip->onClick.AddListener([self] {
        if (UICommanderItemSetListing* listing = self.Get()) listing->OnEquip();
    });
    row->_equipButton = Weak<Button>(equip);
    return row;
}

// ---- a tier of the set ----

void UICommanderSetBonusListing::Set(const CommanderSetItemsBonuses& tier, bool shouldHideBorder) {
    const std::string counter = Utils::ReplaceAll(texts::Term("EquiupmentSetItemsCounter"), "{NUMBER}",
                                                  std::to_string(tier.ItemsCount));
    const bool reached =
        commander_item_rules::TierReached(tier, UIModalCommanderItemSetDetails::EquippedItemsCount);
    const std::string text = commander_item_rules::TierText(
        tier, counter, [](std::int32_t bonus) { return Ports::Get<ItemsPort>().BonusName(bonus); },
        texts::Term("Seconds"));
    if (Text* label = _bonusLabel.Get()) {
        label->text = text;
        label->color = Utils::HexToColor(reached ? "378300" : "3A3A3A");
    }
    views::Show(_tickImage, reached);
    views::Show(_border, !shouldHideBorder);
}

// Uses the same row for a text and a state that the caller has worked out. It does not read
// EquippedItemsCount, so it gives the same result whatever set was last shown.
void UICommanderSetBonusListing::SetAsSkillRequirement(const std::string& text, bool shouldHideBorder,
                                                       bool reqDone) {
    views::Show(_border, !shouldHideBorder);
    if (Text* label = _bonusLabel.Get()) {
        label->text = text;
        label->color = Utils::HexToColor(reqDone ? "378300" : "3A3A3A");
    }
    views::Show(_tickImage, reqDone);
}

UICommanderSetBonusListing* UICommanderSetBonusListing::Build(SceneObject& container) {
    using namespace views;
    SceneObject* root = commander_set_details::Line(container, "Set Tier", kHeight);
    root->AddComponent<Image>()->color = Utils::HexToColor("F2EEDC");
    auto* row = root->AddComponent<UICommanderSetBonusListing>();
    Text* label = Label("Text", root, {780, kHeight - 10}, {-40, 0}, 26, kSetDark);
    label->alignment = Text::Alignment::Left;
    row->_bonusLabel = Weak<Text>(label);
    SceneObject* tick = MakeRect("Tick", root, {40, 40}, {420, 0});
    Picture("Icon", tick, {40, 40}, {}, "icon_tick");
    row->_tickImage = Weak<SceneObject>(tick);
    tick->SetActive(false);
    // The separator lies along the row's lower edge: with a height of 90 its centre is at -45 + 2
    // = -43, and its 4 units reach from -45 to -41, inside the row.
    SceneObject* border = MakeRect("Border", root, {900, 4}, {0, -kHeight / 2 + 2});
    Picture("Line", border, {900, 4}, {}, "line")->color = Color{0.5f, 0.5f, 0.5f, 1};
    row->_border = Weak<SceneObject>(border);
    return row;
}

// ---- the modal ----

void UIModalCommanderItemSetDetails::Set(std::int32_t setId) {
    _setId = setId;
    views::SetText(_title, texts::Term(fmt::format("EquipmentSetName{}", setId)));
    Refresh(0);
}

// The parameter is there to fit the events, which pass an id. Whatever the id, both lists are
// rebuilt, since one change of wearer can alter a piece row and several tiers.
void UIModalCommanderItemSetDetails::Refresh(std::int32_t /*notUsed*/) {
    // Must precede the piece rows, which only add to it: with three pieces worn, a second refresh
    // without this reset would arrive at 6.
    EquippedItemsCount = 0;
    SetDetailsClear(_equipmentsGroup);
    SetDetailsClear(_bonusesGroup);
    if (SceneObject* pieces = _equipmentsGroup.Get()) {
        const auto& definitions = Game::Instance().EquipmentItemsDefinitions;
        // Without definitions there are no piece rows, yet the tiers below are still laid out,
        // with a count of 0.
        if (definitions) {
            for (const auto& definition : *definitions) {
                // A set id of 0 lists nothing, even though definitions whose own Set is 0 would
                // match it.
                if (!definition || definition->Set != _setId || _setId == 0) continue;
                // While a preset is filled, its rows put the pieces into the draft.
                if (UIWindowCommanderItems::ViewType == commander_item_rules::ItemsView::Preset) {
                    UICommanderItemSetPresetListing::Build(*pieces)->Set(definition);
                } else {
                    UICommanderItemSetListing::Build(*pieces)->Set(definition);
                }
            }
        }
    }
    SceneObject* tiers = _bonusesGroup.Get();
    const CommanderSetBonuses* set = FindCommanderSetBonuses(_setId);
    // An id with no bonuses entry keeps its piece rows and shows no tiers.
    if (tiers == nullptr || set == nullptr) return;
    const std::size_t count = set->BonusesPerItemsCount.size();
    // The last tier goes without its separator: with three tiers that is i = 2, where i + 1 equals
    // the count.
    for (std::size_t i = 0; i < count; ++i)
        UICommanderSetBonusListing::Build(*tiers)->Set(set->BonusesPerItemsCount[i], i + 1 == count);
}

// Subscribes but does not refresh, so the rows on show are those of the last Set until an event
// arrives.
void UIModalCommanderItemSetDetails::OnShow() {
    BaseScreen::OnShow();
    Weak<UIModalCommanderItemSetDetails> self(this);
    const auto refresh = [self](std::int32_t id) {
        if (UIModalCommanderItemSetDetails* modal = self.Get()) modal->Refresh(id);
    };
    itemChanged_.held = GameManagerEvents::OnUpdateCommanderItem.Subscribe(refresh);
    // The view is checked once, on showing, so a switch to Preset while the modal is open would
    // not add this subscription. Refresh, in contrast, reads the view each time.
    if (UIWindowCommanderItems::ViewType == commander_item_rules::ItemsView::Preset)
        presetChanged_.held = GameManagerEvents::OnUpdateCommanderSetPresetItem.Subscribe(refresh);
}

// Ends the updates while the modal is hidden; events in between leave its rows as they were, and
// the next Set rebuilds them.
void UIModalCommanderItemSetDetails::OnHide() {
    itemChanged_.held.Dispose();
    presetChanged_.held.Dispose();
}

// Builds the fixed frame with two empty containers; the title text and the rows arrive with Set.
SceneObject* UIModalCommanderItemSetDetails::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    auto* modal = root->AddComponent<UIModalCommanderItemSetDetails>();
    modal->hideCurrent = false;  // shown over the items window, which stays
    Weak<UIModalCommanderItemSetDetails> self(modal);
    Image* panel = Picture("Panel", root, {1040, 1700}, {});
    panel->color = Color{0.14f, 0.15f, 0.19f, 1};
    panel->raycastTarget = true;
    SceneObject* body = &panel->Object();
    Text* title = Label("Title", body, {700, 70}, {0, 790}, 40);
    title->alignment = Text::Alignment::Center;
    modal->_title = Weak<Text>(title);
    Button* close = MakeButton("Close", body, {90, 90}, {460, 790}, "X");
    close->onClick.AddListener([self] {
        ScreenManager* screens = ScreenManager::Find();
        if (screens != nullptr && self.Get() != nullptr) screens->Hide(self.Get());
    });
    // Five piece rows of 200 fill these 1000 units, which run from 700 down to -300, just above
    // the tiers title.
    SceneObject* pieces = MakeRect("Pieces", body, {900, 1000}, {0, 200});
    modal->_equipmentsGroup = Weak<SceneObject>(pieces);
    Text* tiersTitle = Label("Tiers Title", body, {700, 60}, {-100, -340}, 32);
    tiersTitle->alignment = Text::Alignment::Left;
    Localize(tiersTitle, "EquipmentSetBonuses");
    // The info bubble that the button opens and closes.
    SceneObject* bubble = MakeRect("Info Bubble", body, {700, 160}, {0, -450});
    Picture("Background", bubble, {700, 160}, {}, "tooltip_background")->color =
        Color{0.1f, 0.1f, 0.1f, 0.95f};
    Text* bubbleText = Label("Text", bubble, {660, 140}, {}, 24);
    bubbleText->alignment = Text::Alignment::Center;
    bubble->SetActive(false);
    Button* info = MakeButton("Info", body, {80, 80}, {400, -340}, "i");
    Weak<SceneObject> weakBubble(bubble);
    Weak<Text> weakText(bubbleText);
    // The text is looked up at each press, so it follows the language in use then and not the one
    // at build time.
    info->onClick.AddListener([weakBubble, weakText] {
        views::SetText(weakText, texts::Term("EquipmentSetMenuBonusesTooltip"));
        if (SceneObject* shown = weakBubble.Get()) shown->SetActive(!shown->ActiveSelf());
    });
    modal->_infoButton = Weak<Button>(info);
    SceneObject* tiers = MakeRect("Tiers", body, {900, 420}, {0, -590});
    modal->_bonusesGroup = Weak<SceneObject>(tiers);
    // The bubble was made before the tiers and overlaps them: it spans -530 to -370, the tiers
    // -800 to -380. As the last sibling it is drawn over their rows.
    bubble->SetAsLastSibling();
    return root;
}

}  // namespace bluegray
