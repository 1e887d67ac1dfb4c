/*
 * Draws the dialog that exchanges universal parts for one talent's parts, and turns its controls
 * into an item use. Setup receives the commander and slot, and Refresh reads the inventory and
 * rebuilds counts, the shared state that holds the chosen amount and decides which controls are
 * on. The press handlers change only counts and then run SetupButtons, so they redraw the controls
 * without another look at the inventory. Confirm hands the chosen amount to the item use, and the
 * item refresh event runs Refresh again while the window is shown. Build makes the objects once
 * and keeps weak references, so users of a widget check that it still exists.
 */
#include "commanders/ui/ui_window_commander_talent_convert.hpp"

#include <string>
#include <utility>

#include "commanders/model/commander.hpp"
#include "commanders/model/commander_talent.hpp"
#include "commanders/ui/commander_talent_widgets.hpp"
#include "commanders/ui/commander_talent_windows.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "items/ports/item_use_list_port.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// The missing amount's colour in the needed text: white, as eight hex digits of RGBA.
constexpr const char* kConvertNeededColor = "FFFFFFFF";

// Replaces only the first occurrence of the key and returns the text unchanged when the key is
// absent, so a translation without the placeholder still shows. With key "{AMOUNT}" and value "7",
// "Need {AMOUNT} more" becomes "Need 7 more".
std::string ConvertReplaced(std::string text, const std::string& key, const std::string& value) {
    if (const auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

}  // namespace

namespace commander_talent_windows {

// Opens nothing without a commander or a screen manager. The lambda holds the commander by shared
// pointer, so it stays alive until the window has been set up, however late that happens.
void OpenConvertTalent(std::shared_ptr<Commander> commander, std::int32_t slotIndex) {
    if (!commander || ScreenManager::Find() == nullptr) return;
    screen_opener::Open<UIWindowCommanderTalentConvertSetup>(
        commanders_screens::ConvertTalent, true, screen_opener::StepText("Setup", commander, slotIndex),
        [commander, slotIndex](UIWindowCommanderTalentConvertSetup& window) {
            window.Setup(commander, slotIndex);
        });
}

}  // namespace commander_talent_windows

// Clear must come before Refresh, because Refresh reads the selection out of counts and enters it
// again; otherwise an amount chosen for the former talent would carry over. A null commander
// leaves the talent null too, and Refresh then draws nothing.
void UIWindowCommanderTalentConvert::Setup(std::shared_ptr<Commander> cmd, std::int32_t slotIndex) {
    AttachedCommander = std::move(cmd);
    TalentSlotIndex = slotIndex;
    AttachedTalent = AttachedCommander ? AttachedCommander->TalentAt(slotIndex) : nullptr;
    counts.Clear();
    Refresh();
}

// Clears and redraws just as Setup does, so the two may run in either order: before a talent is
// attached, Refresh returns at once.
void UIWindowCommanderTalentConvert::OnShow() {
    BaseScreen::OnShow();
    counts.Clear();
    Weak<UIWindowCommanderTalentConvert> self(this);
    // The subscription is kept in a member so that it outlasts this call until OnHide drops it.
    // The handler goes through a weak reference because the event can fire when the window no
    // longer exists.
    itemsRefreshed_ = GameManagerEvents::OnRefreshPlayerItems.Subscribe([self] {
        if (auto* window = self.Get()) window->Refresh();
    });
    Refresh();
}

void UIWindowCommanderTalentConvert::OnHide() {
    // Replacing the subscription with an empty one stops item refreshes from redrawing a hidden
    // window; OnShow subscribes again.
    itemsRefreshed_ = Subscription();
}

void UIWindowCommanderTalentConvert::Refresh() {
    if (!AttachedCommander || !AttachedTalent) return;
    ItemsPort& items = Ports::Get<ItemsPort>();
    const auto part = AttachedTalent->PartItem();
    // A talent whose part item is not found counts as owning 0 parts, and the rest of the redraw
    // goes on.
    const std::int32_t owned = part ? part->Owned : 0;
    const CommanderTalent::Level* next = AttachedTalent->NextLevelData();
    if (next != nullptr) {
        if (Slider* bar = talentSlider.Get()) {
            // The range is at least 1, so a requirement of 0 does not give an empty range. The
            // fill is capped but the text is not: with 12 owned and 10 required the bar stands
            // full at 10 while the label reads "12 / 10".
            bar->maxValue = static_cast<float>(std::max(next->PartsRequired, 1));
            bar->SetValueWithoutNotify(static_cast<float>(std::min(owned, next->PartsRequired)));
        }
        views::SetText(talentPartsLabel, fmt::format("{} / {}", owned, next->PartsRequired));
    }
    if (CommanderWindowTalentSlot* header = HeaderTalentSlot.Get())
        header->SetupForSlotIndex(AttachedCommander, TalentSlotIndex, true);

    const std::uint32_t convert = part ? part->ConvertItemID : 0;
    const auto universal =
        convert != 0 ? items.DescribeItem(static_cast<std::int32_t>(convert)) : std::nullopt;
    // Stays 0 both when the part names no universal item and when that item cannot be described;
    // OnConfirmPressed relies on this to refuse.
    UniversalItemId = universal ? static_cast<std::int32_t>(convert) : 0;
    // Must be read before counts is replaced in the next statement, or the chosen amount would be
    // lost.
    const std::int32_t selected = counts.Selected();
    // Empty optionals tell "no next level" and "no universal part" apart from a requirement or
    // stock of 0.
    counts = talent_windows::Conversion(
        owned, next ? std::optional<std::int32_t>(next->PartsRequired) : std::nullopt,
        universal ? std::optional<std::int32_t>(universal->Owned) : std::nullopt);
    // A redraw while shown (an item push) keeps what was chosen, within what is owned now.
    counts.Input(std::to_string(selected));

    views::SetText(neededItemsToUpgradeLabel,
                   ConvertReplaced(ConvertReplaced(texts::Term("TalentItemConvertNeededAmount"), "{AMOUNT}",
                                                   std::to_string(counts.MissingShown())),
                                   "{COLOR}", kConvertNeededColor));
    if (universal) {
        // The universal part has no commander's medal: its icon alone.
        if (CommanderTalentHelper* slot = ownedUniversalTalentItemSlot.Get())
            slot->Setup(*universal, *AttachedCommander, nullptr);
        // Titles are escaped because the labels read rich text; an angle bracket in a name would
        // otherwise be taken as markup.
        views::SetText(ownedUniversalTalentItemsLabel, Utils::EscapeRichText(universal->Title));
        views::SetText(ownedUniversalTalentItemsCountLabel, std::to_string(universal->Owned));
        if (TooltipTrigger* tooltip = universalItemTooltip.Get())
            tooltip->SetText("BodyText", universal->TooltipDescription);
    }
    if (CommanderWindowTalentSlot* slot = ownedTalentItemSlot.Get())
        slot->SetupForSlotIndex(AttachedCommander, TalentSlotIndex, false);
    views::SetText(ownedTalentItemsLabel, part ? Utils::EscapeRichText(part->Title) : std::string());
    views::SetText(ownedTalentItemsCountLabel, std::to_string(owned));
    // Comes last because it draws from the counts rebuilt above.
    SetupButtons();
}

// Copies the state of counts into the controls, so it must follow every change of counts. The
// field is written without notifying, so a redraw does not come back as an edit, and a typed text
// gives way to the amount that counts settled on.
void UIWindowCommanderTalentConvert::SetupButtons() {
    views::SetInteractable(minusButton, counts.MinusOn());
    views::SetInteractable(plusButton, counts.PlusOn());
    if (InputField* field = universalItemsInputField.Get())
        field->SetTextWithoutNotify(std::to_string(counts.Selected()));
    views::SetText(amountNeededButtonLabel, counts.AmountLabel());
    views::SetInteractable(amountNeededButton, counts.AmountOn());
    views::SetInteractable(confirmButton, counts.ConfirmOn());
}

// This handler and the two below leave the limits to counts and redraw afterwards, even if the
// amount did not change.
void UIWindowCommanderTalentConvert::OnMinusPressed() {
    counts.Minus();
    SetupButtons();
}

void UIWindowCommanderTalentConvert::OnPlusPressed() {
    counts.Plus();
    SetupButtons();
}

void UIWindowCommanderTalentConvert::OnSetAmountPressed() {
    counts.SetAmount();
    SetupButtons();
}

// Bound to the end of editing, so a half-typed number is not corrected while the player is still
// writing.
void UIWindowCommanderTalentConvert::OnChangeInputFieldText(const std::string& text) {
    counts.Input(text);
    SetupButtons();
}

void UIWindowCommanderTalentConvert::OnConfirmPressed() {
    // Checks the state itself instead of relying on the button's look, and covers a part without a
    // universal item.
    if (!counts.ConfirmOn() || UniversalItemId == 0 || !AttachedTalent) return;
    const std::shared_ptr<Item> universal = Ports::Get<ItemsPort>().GetItem(UniversalItemId);
    JsonObject extra;
    // The used item does not say which talent it is meant for, so the part to receive travels
    // along as extra data.
    extra["talentPartId"] = AttachedTalent->TalentPartGameItemID;
    Ports::Get<ItemUseListPort>().UseItem(universal, counts.Selected(), extra);
    // The selection is dropped without waiting for an outcome; the item refresh event brings the
    // new amounts later.
    counts.Clear();
    Refresh();
}

// Builds the object tree under the parent and returns its root. Only fixed captions are written
// here; names, amounts and button states come from Refresh, so the window shows no talent until
// Setup has run.
SceneObject* UIWindowCommanderTalentConvert::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowCommanderTalentConvert>();
    Weak<UIWindowCommanderTalentConvert> self(window);
    // Binds a press to a member function through the weak reference, so a click arriving after the
    // window is gone does nothing.
    const auto bind = [self](Button* button, void (UIWindowCommanderTalentConvert::*action)()) {
        button->onClick.AddListener([self, action] {
            if (UIWindowCommanderTalentConvert* shown = self.Get()) (shown->*action)();
        });
    };

    Button* close = MakeButton("Close", root, {100, 100}, {470, 0}, "X");
    // Placed from the top edge and not from the centre, so the distance to the edge holds on
    // screens of other heights.
    AnchorToTop(close->Object(), -80);
    close->onClick.AddListener([self] {
        ScreenManager* screens = ScreenManager::Find();
        if (screens != nullptr && self.Get() != nullptr) screens->Hide(self.Get());
    });
    window->closeButton = Weak<Button>(close);
    Text* title = Label("Title", root, {800, 70}, {0, 0}, 40);
    title->alignment = Text::Alignment::Center;
    title->text = texts::Term("TalentConvertTitle");
    AnchorToTop(title->Object(), -200);

    // The talent with its level and its parts bar.
    CommanderWindowTalentSlot* header = CommanderWindowTalentSlot::Build(*root, 180);
    header->Object().GetComponent<RectTransform>()->anchoredPosition = {0, 560};
    window->HeaderTalentSlot = Weak<CommanderWindowTalentSlot>(header);
    Slider* bar = MakeSlider("Parts", root, {700, 40}, {0, 420});
    // The bar only displays progress; Refresh alone moves it.
    bar->interactable = false;
    window->talentSlider = Weak<Slider>(bar);
    Text* parts = Label("Parts Text", root, {700, 40}, {0, 370}, 26);
    parts->alignment = Text::Alignment::Center;
    window->talentPartsLabel = Weak<Text>(parts);
    Text* needed = Label("Needed", root, {900, 60}, {0, 290}, 30);
    needed->alignment = Text::Alignment::Center;
    window->neededItemsToUpgradeLabel = Weak<Text>(needed);

    // The universal parts owned, an arrow, and the talent parts owned.
    auto* universalObject = MakeRect("Universal", root, {150, 150}, {-300, 110});
    Image* universalMedal = Picture("Medal", universalObject, {150, 150}, {});
    // Alpha 0 keeps this picture unseen, while the helper below still has a background image to
    // refer to.
    universalMedal->color = Color{1, 1, 1, 0};
    Image* universalIcon = Picture("Icon", universalObject, {110, 110}, {});
    universalIcon->raycastTarget = true;
    auto* universalHelper = universalObject->AddComponent<CommanderTalentHelper>();
    universalHelper->backgroundImage = Weak<Image>(universalMedal);
    universalHelper->talentImage = Weak<Image>(universalIcon);
    window->ownedUniversalTalentItemSlot = Weak<CommanderTalentHelper>(universalHelper);
    window->universalItemTooltip = Weak<TooltipTrigger>(universalObject->AddComponent<TooltipTrigger>());
    window->ownedUniversalTalentItemsLabel =
        Weak<Text>(Label("Universal Name", root, {400, 50}, {-300, -10}, 26));
    window->ownedUniversalTalentItemsCountLabel =
        Weak<Text>(Label("Universal Count", root, {400, 50}, {-300, -60}, 26));
    Label("Arrow", root, {100, 60}, {0, 110}, 40)->text = ">";
    CommanderWindowTalentSlot* owned = CommanderWindowTalentSlot::Build(*root, 150);
    owned->Object().GetComponent<RectTransform>()->anchoredPosition = {300, 110};
    window->ownedTalentItemSlot = Weak<CommanderWindowTalentSlot>(owned);
    window->ownedTalentItemsLabel = Weak<Text>(Label("Talent Name", root, {400, 50}, {300, -10}, 26));
    window->ownedTalentItemsCountLabel = Weak<Text>(Label("Talent Count", root, {400, 50}, {300, -60}, 26));

    // The amount: minus, the field, plus, and the missing amount.
    Button* minus = MakeButton("Minus", root, {100, 100}, {-260, -220}, "-");
    bind(minus, &UIWindowCommanderTalentConvert::OnMinusPressed);
    window->minusButton = Weak<Button>(minus);
    // Minus, field and plus stand edge to edge: minus spans -310 to -210, the field -210 to 90 and
    // plus 90 to 190. Changing one width means moving its neighbours.
    SceneObject* amount = MakeRect("Amount", root, {300, 90}, {-60, -220});
    // A light plain field: the field writes its amount in dark ink.
    amount->AddComponent<Image>()->color = Color{0.92f, 0.92f, 0.92f, 1};
    auto* field = amount->AddComponent<InputField>();
    // Dark ink, as the field writes its amount: the field's picture is drawn light under it.
    Label("Text", amount, {300, 90}, {}, 32, Color{0.1f, 0.1f, 0.12f, 1})->alignment =
        Text::Alignment::Center;
    field->onEndEdit.AddListener([self](const std::string& text) {
        if (UIWindowCommanderTalentConvert* shown = self.Get()) shown->OnChangeInputFieldText(text);
    });
    window->universalItemsInputField = Weak<InputField>(field);
    Button* plus = MakeButton("Plus", root, {100, 100}, {140, -220}, "+");
    bind(plus, &UIWindowCommanderTalentConvert::OnPlusPressed);
    window->plusButton = Weak<Button>(plus);
    // The caption "+0" lasts only until SetupButtons writes the label from counts.
    Button* neededButton = MakeButton("Amount Needed", root, {160, 100}, {320, -220}, "+0");
    bind(neededButton, &UIWindowCommanderTalentConvert::OnSetAmountPressed);
    window->amountNeededButton = Weak<Button>(neededButton);
    window->amountNeededButtonLabel = Weak<Text>(Caption(neededButton));

    Button* confirm = MakeButton("Confirm", root, {360, 120}, {0, 0}, TermKey{"Confirm"}, 32);
    AnchorToBottom(confirm->Object(), 260);
    bind(confirm, &UIWindowCommanderTalentConvert::OnConfirmPressed);
    window->confirmButton = Weak<Button>(confirm);
    return root;
}

}  // namespace bluegray
