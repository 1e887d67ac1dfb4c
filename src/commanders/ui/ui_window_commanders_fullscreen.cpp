/*
 * Shows one commander across the whole screen and turns taps, arrows and drags into a change of
 * commander, a server request or another window. A selection runs through the picker: SetupPicker
 * refills it, the picker raises its selection, OnCommanderSelected stores the id, and
 * SetupCommanderWindow redraws the sections for it. The shared state is selectedCommanderId;
 * handlers and delayed routines look the commander up again by that id instead of keeping a
 * pointer. Build has to run first, because it fills the weak widget fields that the other methods
 * test before use. The subscriptions last from OnShow to OnHide, while the button and swipe
 * callbacks are bound once, at the end of Build.
 */
#include "commanders/ui/ui_window_commanders_fullscreen.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "city/ports/city_screens.hpp"
#include "commanders/commander_operations.hpp"
#include "commanders/equipment/equipment_operations.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_source.hpp"
#include "commanders/model/commander_talent.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_image_helper.hpp"
#include "commanders/ui/commander_items_windows.hpp"
#include "commanders/ui/commander_popup.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "commanders/ui/commander_talent_widgets.hpp"
#include "commanders/ui/commander_window_presets_helper.hpp"
#include "commanders/ui/commander_window_sections.hpp"
#include "commanders/ui/commanders_screen_rules.hpp"
#include "commanders/ui/ui_commander_item_avatar.hpp"
#include "commanders/ui/ui_commanders_portrait_swipe.hpp"
#include "commanders/ui/ui_window_commander_auto_equip.hpp"
#include "commanders/ui/ui_window_commander_presets.hpp"
#include "commanders/ui/ui_window_commander_upgrade.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/troops_and_commanders_common_data.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace rules = commanders_screen;

constexpr const char* kCommanderDescription = "Commander Description";
constexpr const char* kCommanderSkills = "Window - Commander Skills";
constexpr const char* kStatsModal = city_screens::Stats;
// The height of one specialization row, as the specializations' helper stacks them.
constexpr float kSpecializationRowHeight = 70;
// The talent row as CommanderWindowTalentsHelper::Build lays it out: four slots 10 apart.
constexpr float kTalentSlotSize = 110;
// Used twice: here for the full row's width and in SetupTalents for the plate behind a shorter
// row, so both must agree with the row's own layout.
constexpr float kTalentSlotGap = 10;
// Four slots and the three gaps between them: 4 * 110 + 3 * 10 = 470.
constexpr float kTalentRowWidth = 4 * kTalentSlotSize + 3 * kTalentSlotGap;
// Kept free on the left and on the right of the slots, so the plate of a full row is 470 + 2 * 15
// = 500 wide.
constexpr float kTalentPlatePadding = 15;
// The picker's strip along the foot: its buttons' side, and how far the rest of the foot stands
// above the band it takes.
constexpr float kPickerButtonSize = 110;
// Build adds this to the foot offsets it passes through fromBottom: a part asked for at 180 is
// anchored at 210.
constexpr float kPickerBand = 30;
// The information's fade while the commander changes.
constexpr float kElementsFadeOut = 0.1f;

// The title is fixed to the "Error" term, so this suits refusals and not good news. Both title and
// body are term keys that are looked up here, so callers pass keys and not finished text.
void CommandersScreenToast(const char* term, const char* icon) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("Error"), texts::Term(term), icon);
}

// Shown over the commanders screen; loaded first when it is not yet.
void CommandersScreenShow(const char* name) {
    // Without a screen manager the request is dropped silently; callers get no sign of it.
    if (ScreenManager::Find() != nullptr) screen_opener::Open(name, false);
}

// The tooltip of the screen's `trigger`, when it is the one shown.
void CommandersScreenHideTooltip(const Weak<TooltipTrigger>& trigger) {
    TooltipManager* manager = TooltipManager::Instance();
    if (TooltipTrigger* live = trigger.Get(); live && manager) manager->Hide(*live);
}

void CommandersScreenOpenTooltip(const Weak<TooltipTrigger>& trigger) {
    if (TooltipTrigger* live = trigger.Get()) live->ShowTooltip();
}

// A trigger on its own rectangle inside `parent` (the tooltip stands by that rectangle), opened
// by code, with `style` (the tooltip system's own when none).
TooltipTrigger* CommandersScreenTrigger(const std::string& name, SceneObject& parent, SceneObject* style) {
    // The trigger gets a child rectangle of its own instead of sitting on the button itself, which
    // lets one button carry several tooltips: the recruit button holds both the summon item and
    // the summon building one.
    SceneObject* anchor = views::MakeRect(name, &parent, {10, 10}, {});
    auto* trigger = anchor->AddComponent<TooltipTrigger>();
    if (style != nullptr) trigger->tooltipStyle = Weak<SceneObject>(style);
    // The default for the screen's tooltips; Build switches it off again for the talents and
    // equipment info tooltips.
    trigger->options.openedByCode = true;
    trigger->SetText("TitleText", "");
    // The body starts empty and gets its text later: from Build for the two info buttons, from
    // ISetupTooltips for the two summon tooltips.
    trigger->SetText("BodyText", "");
    return trigger;
}

// A text field of one of the screen's tooltip styles.
Text* CommandersScreenTooltipField(const std::string& name, SceneObject& style, Vector2 size, Vector2 at,
                                   float fontSize, const std::string& templateText) {
    Text* text = views::Label(name, &style, size, at, fontSize, Color::White());
    text->alignment = Text::Alignment::Center;
    // The font shrinks for long texts, down to 18; the size passed in is the upper end of the
    // range.
    text->enableAutoSizing = true;
    text->fontSizeMin = 18;
    text->fontSizeMax = fontSize;
    // The template names its parameters between percent signs: "%BodyText%" is replaced by what
    // the trigger was given with SetText("BodyText", ...). A name spelled differently on the two
    // sides would leave the field without its value.
    text->Object().AddComponent<TooltipTextField>()->templateText = templateText;
    return text;
}

SceneObject* CommandersScreenTooltipCard(const std::string& name, SceneObject& styles,
                                         Vector2 size = {600, 300}) {
    SceneObject* style = views::MakeRect(name, &styles, size);
    auto* card = style->AddComponent<Image>();
    card->color = Color{0.1f, 0.1f, 0.13f, 0.95f};
    // The card takes no raycasts, so a tap on it goes to what lies beneath.
    card->raycastTarget = false;
    return style;
}

// Builds the record for the commander window's action log. The id is written as text, and the
// "state" key is present only when a state is passed. OnSlotClicked builds its own record because
// it adds the slot number.
void CommandersScreenLog(const char* target, const Commander& commander, const char* state = nullptr) {
    JsonObject record;
    record["target"] = target;
    record["commander"] = std::to_string(commander.CommanderID);
    if (state != nullptr) record["state"] = state;
    commander_operations::LogCommanderWindowAction(record);
}

}  // namespace

// Looks the commander up afresh on each call, so a caller gets the handler's present object for
// the id. The result can be null, and callers test for that before use.
std::shared_ptr<Commander> UIWindowCommandersFullscreen::SelectedCommander() const {
    return CommandersHandler::Instance().GetCommander(selectedCommanderId);
}

// Subscribes first and sets the picker up last. The picker's selection reaches OnCommanderSelected
// through the subscription made here, so with the order turned round the selection would go
// unheard and the sections would stay undrawn.
void UIWindowCommandersFullscreen::OnShow() {
    BaseScreen::OnShow();
    // Starting from an empty list keeps a second showing without a hide in between from stacking a
    // second set of handlers, which would redraw the screen twice per event.
    whileShown_.list.clear();
    Weak<UIWindowCommandersFullscreen> self(this);
    whileShown_.list.push_back(GameManagerEvents::CommanderRefreshed.Subscribe([self](std::uint32_t id) {
        if (auto* screen = self.Get()) screen->RefreshPage(id);
    }));
    // One handler serves both item events: either can change what the slots, the level section and
    // the auto equip button show.
    const auto items = [self] {
        if (auto* screen = self.Get()) screen->OnRefreshItems();
    };
    whileShown_.list.push_back(GameManagerEvents::OnRefreshPlayerItems.Subscribe(items));
    whileShown_.list.push_back(GameManagerEvents::OnRefreshEquipmentOrSupply.Subscribe(items));
    if (CommanderPopup* picker = commandersPopup.Get()) {
        picker->SetupWithNotifications = true;
        whileShown_.list.push_back(picker->onItemSelected.Subscribe([self](std::uint32_t id) {
            if (auto* screen = self.Get()) screen->OnCommanderSelected(id);
        }));
    }

    const CommandersHandler& handler = CommandersHandler::Instance();
    // The candidates are the forced id, the first unseen commander, the one shown last and the
    // first unlocked one. An id of 0 means that no commander is forced, which is the value OnHide
    // puts back.
    const rules::Choice choice =
        rules::ChooseCommander(commanderIdForceOpen, handler.GetFirstUnseenCommanderId(), selectedCommanderId,
                               handler.GetFirstUnlockedCommanderId());
    // Stored before the picker runs: OnCommanderSelected compares the raised id with this field,
    // and an equal id means a set-up in place instead of a slide.
    selectedCommanderId = choice.id;
    // The picker raises its selection, which sets the screen up without animation.
    SetupPicker(selectedCommanderId);
    // Left to a routine, so that the description does not open while this screen is still being
    // shown.
    if (choice.openDescription) StartRoutine(OpenDescriptionLater(self));
}

// Undoes what a showing set up. The selected id is kept on purpose: it is one of the candidates
// OnShow offers at the next showing.
void UIWindowCommandersFullscreen::OnHide() {
    if (UICommandersPortraitSwipe* swipe = portraitSwipe.Get()) {
        // Goes over the slots instead of the visible portrait alone, because a slide may have left
        // a glow on the other one too.
        for (const auto& slot : swipe->slots)
            if (CommanderImageHelper* image = slot.Get()) image->TurnGlowOnOff(nullptr, false);
    }
    HideTooltips();
    whileShown_.list.clear();
    // A forced commander counts for one showing. Left set, it would be offered to the choice again
    // the next time the screen opens.
    commanderIdForceOpen = 0;
}

// Holds the screen weakly, since it can be destroyed during the two frames waited here; the
// pointer is therefore fetched after the waits and not before.
Routine UIWindowCommandersFullscreen::OpenDescriptionLater(Weak<UIWindowCommandersFullscreen> self) {
    co_await NextFrame{};
    co_await NextFrame{};
    // A player who has tapped on to another window (the presets, say) in those frames gets that
    // window alone: the description would stack with it, and back would close one and show the
    // other. The commander stays unseen, so the description opens at the screen's next showing.
    auto* screen = self.Get();
    const ScreenManager* screens = ScreenManager::Find();
    if (screen == nullptr || screens == nullptr) co_return;
    const std::vector<BaseScreen*> queue = screens->Breadcrumbs();
    // The last breadcrumb is taken as the window on top. An empty list means that no screen is
    // open, and is treated like another window being on top.
    if (queue.empty() || queue.back() != screen) {
        const BaseScreen* top = queue.empty() ? nullptr : queue.back();
        log::Info("[commanders] {} first: the description waits for the screen's next showing",
                  top != nullptr ? top->Object().Name() + " opened" : std::string("the screen closed"));
        co_return;
    }
    screen->OpenCommanderDescriptionWindow();
}

// Fills the part row of the summon item tooltip. The row is switched on first because Clear may
// have hidden it for an earlier commander without a part.
void CommanderEquipmentTooltipHelper::Setup(const ItemsPort::CatalogueEntry& talentItem,
                                            const std::string& text, const Commander& cmd) {
    Object().SetActive(true);
    if (CommanderTalentHelper* talent = item.Get()) talent->Setup(talentItem, cmd, nullptr);
    views::SetText(itemText, text);
}

// Hides the row as a whole, so that the icon and count of the commander set up before it cannot
// show through.
void CommanderEquipmentTooltipHelper::Clear() {
    Object().SetActive(false);
}

// The tooltip system shows copies of a style, and a copied weak field would still point into the
// original. Each reference is therefore moved to its counterpart in the copy; a weak field added
// to this helper needs its own line here, or the copy would write to the hidden original.
void CommanderEquipmentTooltipHelper::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                               const SceneObject& copyRoot) {
    RetargetToCopy(item, originalRoot, copyRoot);
    RetargetToCopy(itemText, originalRoot, copyRoot);
}

// One frame after a set-up: a locked commander's unlock source fills its tooltip.
Routine UIWindowCommandersFullscreen::ISetupTooltips(Weak<UIWindowCommandersFullscreen> self,
                                                     std::uint32_t commanderId) {
    co_await NextFrame{};
    auto* screen = self.Get();
    // The selection can move on during the frame waited. The newer set-up has started its own
    // routine, so this one leaves the tooltips to it.
    if (screen == nullptr || screen->selectedCommanderId != commanderId) co_return;
    const std::shared_ptr<Commander> commander = screen->SelectedCommander();
    if (!commander || !commander->staticData.Source) co_return;
    const CommanderSource& source = *commander->staticData.Source;
    switch (rules::SourceTooltipFor(*commander)) {
        case rules::SourceTooltip::Item:
            if (TooltipTrigger* trigger = screen->summonCommanderTooltipItem.Get()) {
                trigger->SetText("BodyText", source.GetSourceText());
                trigger->options.openedByCode = true;
                SceneObject* style = trigger->tooltipStyle.Get();
                // The row is found inside the style and not through a field of the screen. Filling
                // the style itself means that copies made from it later carry this commander's
                // part.
                auto* row = style != nullptr
                                ? style->GetComponentInChildren<CommanderEquipmentTooltipHelper>(true)
                                : nullptr;
                // The item shown is the part of the commander's first talent. The optional stays
                // empty when there is no first talent or when that talent has no part item.
                const std::shared_ptr<CommanderTalent> first = commander->TalentAt(0);
                const auto part = first != nullptr ? first->PartItem() : std::nullopt;
                if (row != nullptr && part) row->Setup(*part, source.GetSourceCountText(), *commander);
                // The style is shared by the commanders, so without a part the row must be hidden;
                // otherwise the previous commander's part would stay in it.
                if (row != nullptr && !part) row->Clear();
            }
            break;
        case rules::SourceTooltip::Building:
            if (TooltipTrigger* trigger = screen->summonCommanderTooltipBuilding.Get()) {
                // Three parameters feed this style: the body text, the picture's name under
                // "Building" and the amount under "Count". Their names must match the fields Build
                // puts on the style.
                trigger->SetText("BodyText", source.GetSourceText());
                trigger->SetText("Building", source.GetSourceImageName());
                trigger->SetText("Count", source.GetSourceCountText());
                trigger->options.openedByCode = true;
            }
            break;
        case rules::SourceTooltip::None:
            break;
    }
}

// Two frames later: a locked commander's source tooltip opens.
Routine UIWindowCommandersFullscreen::IShowTooltip(Weak<UIWindowCommandersFullscreen> self,
                                                   std::uint32_t commanderId) {
    // Waits one frame more than ISetupTooltips does, so that a set-up started in the same frame
    // has filled the tooltip before it opens.
    co_await NextFrame{};
    co_await NextFrame{};
    auto* screen = self.Get();
    // Gives up when the screen is gone, hidden or already on another commander; a tooltip opened
    // then would describe a commander the player has left.
    if (screen == nullptr || !screen->isVisible || screen->selectedCommanderId != commanderId) co_return;
    const std::shared_ptr<Commander> commander = screen->SelectedCommander();
    if (!commander) co_return;
    switch (rules::SourceTooltipFor(*commander)) {
        case rules::SourceTooltip::Item:
            CommandersScreenOpenTooltip(screen->summonCommanderTooltipItem);
            break;
        case rules::SourceTooltip::Building:
            CommandersScreenOpenTooltip(screen->summonCommanderTooltipBuilding);
            break;
        case rules::SourceTooltip::None:
            break;
    }
}

// Called after a tap on the grey Recruit button and when a portrait drag snaps back. The id is
// passed along so that the routine can notice a change of commander while it waits.
void UIWindowCommandersFullscreen::CheckAndShowTooltip() {
    StartRoutine(IShowTooltip(Weak<UIWindowCommandersFullscreen>(this), selectedCommanderId));
}

// Asks the manager to hide everything, while HideTooltips goes through this screen's own triggers
// one by one.
void UIWindowCommandersFullscreen::HideAllTooltips() {
    if (TooltipManager* manager = TooltipManager::Instance()) manager->HideAll();
}

// Runs on hiding the screen, on each set-up and when a portrait effect starts. A tooltip added to
// the screen belongs in this list, or it could stay open over the next commander.
void UIWindowCommandersFullscreen::HideTooltips() {
    for (const Weak<TooltipTrigger>* trigger :
         {&summonCommanderTooltipItem, &summonCommanderTooltipBuilding, &talentsTooltip, &equipmentsTooltip,
          &upgradeCommanderTooltipItem, &rankUpTooltip})
        CommandersScreenHideTooltip(*trigger);
}

// The ids come in the order of the picker's buttons. Buttons without a commander are skipped, so
// the result can be shorter than the button list, and it is empty without a picker.
std::vector<std::uint32_t> UIWindowCommandersFullscreen::PickerIds() const {
    std::vector<std::uint32_t> ids;
    if (const CommanderPopup* picker = commandersPopup.Get()) {
        for (const CommanderPopupButton* button : picker->Buttons())
            if (button->AttachedCommander) ids.push_back(button->AttachedCommander->CommanderID);
    }
    return ids;
}

// The picker takes every commander again and taps the remembered one, whose selection sets the
// screen up.
void UIWindowCommandersFullscreen::SetupPicker(std::uint32_t selectedId) {
    CommanderPopup* picker = commandersPopup.Get();
    if (picker == nullptr) return;
    // Has to precede Setup, which reads it to know which commander to tap.
    picker->SelectedCommanderId = selectedId;
    picker->Setup(false);
    // A picker without buttons has nothing to tap and raises no selection, so the set-up is called
    // directly, with 0 as the id for no commander.
    if (picker->Buttons().empty()) SetupCommanderWindow(0, false, 1);
}

// The pushed id is ignored: whichever commander changed, the picker is refilled, and the selection
// it raises redraws the sections for the commander on show. That id equals the stored one, so no
// slide starts.
void UIWindowCommandersFullscreen::RefreshPage(std::uint32_t /*commanderId*/) {
    SetupPicker(selectedCommanderId);
}

// A change of items leaves the picker as it is and redraws just the sections, in place and without
// a fade.
void UIWindowCommandersFullscreen::OnRefreshItems() {
    SetupCommanderWindow(selectedCommanderId, false, 1);
}

// The single entry for selections raised by the picker, whether they come from a tap, an arrow, a
// drag or a refill. A refill raises the id that is already stored, which redraws without
// animation.
void UIWindowCommandersFullscreen::OnCommanderSelected(std::uint32_t id) {
    std::int32_t direction = 1;
    const bool changed = id != selectedCommanderId;
    if (changed) {
        const CommanderPopup* picker = commandersPopup.Get();
        // A pending arrow or drag step decides the slide's direction. For a plain tap the picker
        // tells where the old commander lies, and the slide goes the opposite way: an answer of -1
        // gives 1. This needs the old id, so it must run before selectedCommanderId is overwritten
        // below.
        direction = swipeDirection != 0 ? swipeDirection
                    : picker != nullptr ? -picker->GetDirectionForItem(selectedCommanderId)
                                        : 1;
    }
    // A step counts for one selection. It is cleared even when the commander did not change, so
    // that a later tap cannot inherit its direction.
    swipeDirection = 0;
    selectedCommanderId = id;
    SetupCommanderWindow(id, changed, direction);
}

// Steps by -1 for the previous arrow and 1 for the next. Steps that arrive while a slide is
// running are dropped and not queued.
void UIWindowCommandersFullscreen::ScrollThroughCommanders(std::int32_t dir) {
    CommanderPopup* picker = commandersPopup.Get();
    if (picker == nullptr || picker->Buttons().empty() || picker->SwipeAnimationInProgress) return;
    // Set before the picker moves, because the selection it raises reads this field in
    // OnCommanderSelected.
    swipeDirection = dir;
    picker->ScrollThroughItems(dir);
}

// Redraws the whole screen for one commander. Besides the widgets it updates the handler's
// SelectedCommander and the two summon flags that the Recruit button reads. SetSkillPoints goes by
// selectedCommanderId and not by the argument, so the caller stores the id first, as
// OnCommanderSelected does.
void UIWindowCommandersFullscreen::SetupCommanderWindow(std::uint32_t commanderId, bool withAnim,
                                                        std::int32_t direction) {
    // A change of commander fades the information out, untouchable, until its slide has ended;
    // a set-up in place shows it whole at once.
    if (CanvasGroup* group = uiElements.Get()) {
        // A fade still running would go on writing the alpha after this point and could pull a
        // screen just set to 1 back towards 0.
        TweenRunner::Instance().KillTweensOf(group);
        if (withAnim) {
            // The tween can outlive the group, so its getter, its setter and its link hold it
            // weakly; the link ends the tween once the group is gone.
            Weak<CanvasGroup> weak(group);
            TweenTo([weak] { return weak.Get() != nullptr ? weak.Get()->alpha : 0.0f; },
                    [weak](float value) {
                        if (CanvasGroup* g = weak.Get()) g->alpha = value;
                    },
                    0, kElementsFadeOut)
                ->SetTarget(group)
                .SetLink([weak] { return weak.Get() != nullptr; });
            // Input goes off at once, not at the end of the fade, so no button can be tapped for a
            // commander who is on the way out.
            group->interactable = false;
        } else {
            group->alpha = 1;
            group->interactable = true;
        }
    }
    // An open tooltip belongs to the commander or the state shown before this set-up.
    HideTooltips();
    CommandersHandler& handler = CommandersHandler::Instance();
    const std::shared_ptr<Commander> commander = handler.GetCommander(commanderId);
    // Written even when the lookup gave null, so that no earlier commander stays selected in the
    // handler.
    handler.SelectedCommander = commander;
    const bool ownsEquipment = !Game::Instance().CommanderEquipmentItems.empty();
    if (commander) {
        const ItemRarity rarity = commander->staticData.CommanderRarity;
        if (Image* color = commanderRarityColorImage.Get())
            color->color = TroopsAndCommandersCommonData::Instance().GetBackgroundColorForRarity(rarity);
        views::SetText(commanderRarityLabel, commanders_screen::RarityText(rarity));
        // The label reads rich text. Escaping makes a name that contains formatting characters
        // appear as it was typed.
        views::SetText(commanderNameLabel, Utils::EscapeRichText(commander->Name()));
        views::SetText(commanderCountryLabel, commander->CountryName());
        if (Image* flag = commanderCountryFlag.Get()) {
            const SpritePtr sprite = commander->CountryFlagSprite();
            // Without a sprite the name is emptied, otherwise the flag of the previous commander
            // would remain.
            flag->spriteName = sprite ? sprite->name : std::string();
        }
        if (UICommandersPortraitSwipe* swipe = portraitSwipe.Get()) {
            // Must come before the picker's flag is set below: this call may start the slide, and
            // the flag copies whether one is running. The swipe's onSlideEnded callback clears the
            // picker's copy again.
            swipe->ShowCommander(commander, withAnim, direction);
            // The slide holds the picker until it ends.
            if (CommanderPopup* picker = commandersPopup.Get())
                picker->SwipeAnimationInProgress = swipe->SwipeAnimationInProgress;
        }
        // The sections, one after another: specializations, talents, slots, rank, level.
        SetupSpecializations(*commander);
        SetupTalents(commander);
        SetupSlots(*commander);
        SetupRankSection(*commander);
        SetupLevelSection(*commander);
        if (CommanderWindowPresetsHelper* presetSlots = commanderPresetsHelper.Get())
            presetSlots->Setup(commander);
        // The rule works out the button states from the commander and from whether the player owns
        // equipment at all; this method only applies them to the widgets.
        const rules::Buttons buttons = rules::ButtonsFor(*commander, ownsEquipment);
        selectedCommanderSummoned = commander->IsUnlocked();
        // Together the two flags tell three cases apart: owned, recruitable and, with both false,
        // locked. An owned commander is not counted as summonable, whatever IsSummonable says.
        selectedCommaderSummonable = !selectedCommanderSummoned && commander->IsSummonable();
        views::SetText(recruitSkillsButtonLabel, texts::Term(buttons.recruitSkillsTerm));
        if (Button* button = recruitSkillsButton.Get()) {
            // Grey changes the picture's material and nothing else. The button must stay tappable,
            // since a tap for a locked commander opens the tooltip on where to get them.
            if (auto* graphic = dynamic_cast<Image*>(button->targetGraphic.Get()))
                graphic->material = buttons.recruitSkillsGrey ? "disabled" : "";
        }
        SetSkillPoints();
        if (ScaleButton* autoEquip = autoEquipButton.Get())
            autoEquip->SetState(buttons.autoEquipEnabled, false);
        StartRoutine(ISetupTooltips(Weak<UIWindowCommandersFullscreen>(this), commanderId));
    } else {
        views::SetText(commanderNameLabel, "");
        views::SetText(commanderRarityLabel, "");
        views::SetText(commanderCountryLabel, "");
        if (ScaleButton* autoEquip = autoEquipButton.Get()) autoEquip->SetState(false, false);
        SetSkillPoints();
    }
}

// The dot counts unspent skill points and is hidden at zero, for a commander who is not owned and
// when none is selected. With 3 points left it shows 3.
void UIWindowCommandersFullscreen::SetSkillPoints() {
    UIComponentRedDot* dot = _redDot.Get();
    if (dot == nullptr) return;
    const std::shared_ptr<Commander> commander = SelectedCommander();
    if (commander && commander->IsUnlocked() && commander->playerData.AvailableSkillPoints > 0) {
        dot->Show(Utils::FormatNumber(commander->playerData.AvailableSkillPoints));
    } else {
        dot->Hide();
    }
}

// Prefers the first unlocked commander of the rarity in the handler's order, then falls back to
// the first locked one. With 7 locked and 9 unlocked it picks 9; with 7 and 8 both locked it picks
// 7. If nobody has the rarity, the selection stays. It stores the id without redrawing.
void UIWindowCommandersFullscreen::SetFirstUnlockedCommander(ItemRarity rarity) {
    std::uint32_t first = 0;
    for (const auto& commander : CommandersHandler::Instance().commanders) {
        if (commander->staticData.CommanderRarity != rarity) continue;
        if (commander->IsUnlocked()) {
            selectedCommanderId = commander->CommanderID;
            return;
        }
        // Keeps the first match only; 0 means that no fallback has been found yet.
        if (first == 0) first = commander->CommanderID;
    }
    if (first != 0) selectedCommanderId = first;
}

// Translates the item to its integer id and hands over to the search by talent item. A null item,
// or one without such an id, leaves the selection untouched.
void UIWindowCommandersFullscreen::SetFirstUnlockedCommander(std::shared_ptr<Item> item) {
    if (!item) return;
    const std::optional<std::int32_t> id = Ports::Get<ItemsPort>().ItemIntegerId(*item);
    if (id) SetFirstUnlockedCommanderForTalentItem(*id);
}

// The same preference as in the search by rarity, for commanders with a talent whose part is this
// item: the first unlocked one wins, then the first locked one, and without a match the selection
// stays.
void UIWindowCommandersFullscreen::SetFirstUnlockedCommanderForTalentItem(std::int32_t itemId) {
    std::uint32_t first = 0;
    for (const auto& commander : CommandersHandler::Instance().commanders) {
        const auto& talents = commander->staticData.Talents;
        const bool has = std::any_of(talents.begin(), talents.end(), [itemId](const auto& talent) {
            // Talent entries can be null, so the pointer is tested before its part id is compared.
            return talent && static_cast<std::int32_t>(talent->TalentPartGameItemID) == itemId;
        });
        if (!has) continue;
        if (commander->IsUnlocked()) {
            selectedCommanderId = commander->CommanderID;
            return;
        }
        if (first == 0) first = commander->CommanderID;
    }
    if (first != 0) selectedCommanderId = first;
}

// One button with three meanings, chosen by the commander's state at the moment of the tap: skills
// for an owned commander, recruiting for a summonable one, nothing here for a locked one. The tap
// is logged in each case where a commander is selected.
void UIWindowCommandersFullscreen::OnRecruitSkillsButtonPressed() {
    const std::shared_ptr<Commander> commander = SelectedCommander();
    if (!commander) return;
    CommandersScreenLog("skillsButton", *commander);
    switch (rules::StateOf(*commander)) {
        case rules::CommanderState::OwnedAtHome:
        case rules::CommanderState::OwnedAway:
            CommandersScreenShow(kCommanderSkills);
            break;
        case rules::CommanderState::Summonable: {
            Weak<UIWindowCommandersFullscreen> self(this);
            // The answer comes later, so the screen is held weakly. Any code but 200 ends without
            // a description; on success it opens for the commander selected by then.
            commander_operations::RecruitCommander(commander->CommanderID, 1, [self](std::int32_t code) {
                if (code != 200) return;
                if (auto* screen = self.Get()) screen->OpenCommanderDescriptionWindow();
            });
            break;
        }
        case rules::CommanderState::Locked:
            // The click handler in BindButtons answers this case itself by opening the source
            // tooltip.
            break;
    }
}

// Opens the automatic equip window for an owned commander who is at home. One who is away gets a
// message instead, as in OnUnequipAll.
void UIWindowCommandersFullscreen::OnAutoEquip() {
    const std::shared_ptr<Commander> commander = SelectedCommander();
    if (!commander || !commander->IsUnlocked()) return;
    if (commander->IsHome()) {
        commander_auto_equip::OpenCommanderAutoEquipWindow(
            commander, commander_item_rules::ItemsView::Equipment, CommanderPurpose::Type::Equipment);
    } else {
        CommandersScreenToast("CommanderEquipNotInCityError", "error_icon");
    }
}

// Runs for a tap on the disabled button and names the reason: an owned commander has no equipment
// to put on, any other is still locked.
void UIWindowCommandersFullscreen::OnDisabledAutoEquip() {
    const std::shared_ptr<Commander> commander = SelectedCommander();
    if (!commander) return;
    CommandersScreenToast(
        commander->IsUnlocked() ? "AutoequipNoEquipmentFoundTooltip" : "CommanderIsLockedError", "");
}

// The checks stand in front on purpose: a locked or absent commander must be refused before the
// stored presets are dropped and the request goes out.
void UIWindowCommandersFullscreen::OnUnequipAll() {
    const std::shared_ptr<Commander> commander = SelectedCommander();
    if (!commander) return;
    if (!commander->IsUnlocked()) {
        CommandersScreenToast("CommanderIsLockedError", "advisor_circle");
        return;
    }
    if (!commander->IsHome()) {
        CommandersScreenToast("CommanderEquipNotInCityError", "error_icon");
        return;
    }
    // The automatic equip window, when it is loaded, is set up for the commander without showing.
    if (ScreenManager* screens = ScreenManager::Find()) {
        const auto& loaded = screens->Screens();
        // Looks among the loaded screens and does not load the window for this. A window that is
        // missing, already destroyed or of another type just skips the step.
        const auto found = loaded.find(UIWindowCommanderAutoEquip::kScreenName);
        auto* window = found != loaded.end()
                           ? dynamic_cast<UIWindowCommanderAutoEquipSetup*>(found->second.Get())
                           : nullptr;
        if (window != nullptr)
            window->Setup(commander, commander_item_rules::ItemsView::Equipment,
                          CommanderPurpose::Type::Equipment);
    }
    // Happens as soon as the checks have passed and does not wait for the request's answer.
    CommandersHandler::Instance().DeleteCommanderPresetPrefs(commander->CommanderID);
    // Every unlocked equipment slot in slot order; an empty one gives an empty entry.
    std::vector<std::shared_ptr<CommanderEquipmentItem>> items;
    const auto& owned = Game::Instance().CommanderEquipmentItems;
    for (const auto& slot : commander->staticData.CommanderExtraItems) {
        // The cast lets equipment slots through and drops the other kinds. Locked slots are
        // skipped altogether, so they leave no entry, unlike unlocked slots that are empty.
        auto* equipment = dynamic_cast<CommanderEquipmentSlot*>(slot.get());
        if (equipment == nullptr || !equipment->IsUnlocked()) continue;
        const CommanderEquipmentItem* state = equipment->ItemState();
        // The slot gives a bare pointer, but the request needs shared ownership, so the same
        // object is searched for in the player's list by address. With three unlocked slots and
        // just the second filled, the result is null, item, null. An item missing from the list
        // also becomes null.
        const auto found = std::find_if(owned.begin(), owned.end(),
                                        [state](const auto& item) { return item.get() == state; });
        items.push_back(state != nullptr && found != owned.end() ? *found : nullptr);
    }
    equipment_operations::ClearAllEquipment(std::move(items), commander->CommanderID);
}

// Shared by the info button, a successful recruit and the automatic opening after OnShow, so each
// of these is logged under "infoButton".
void UIWindowCommandersFullscreen::OpenCommanderDescriptionWindow() {
    if (const std::shared_ptr<Commander> commander = SelectedCommander())
        CommandersScreenLog("infoButton", *commander);
    // The description's opening marks every owned commander seen, so that the screen opens on
    // the commander shown last from then on.
    CommandersHandler::Instance().SetCommandersAsSeen();
    CommandersScreenShow(kCommanderDescription);
}

// A missing commander skips the log entry but not the window, since the bonuses are not tied to
// the commander on show.
void UIWindowCommandersFullscreen::OpenBonuses() {
    if (const std::shared_ptr<Commander> commander = SelectedCommander())
        CommandersScreenLog("bonusesButton", *commander);
    if (ScreenManager::Find() == nullptr) return;
    // The stats window has more than one use, so a step goes along with the opening that switches
    // it to the bonuses.
    screen_opener::Open<UIModalStatsBonusesSetup>(
        kStatsModal, false, screen_opener::StepText("SetForBonuses"),
        [](UIModalStatsBonusesSetup& stats) { stats.SetForBonuses(); });
}

void UIWindowCommandersFullscreen::SetupSpecializations(const Commander& commander) {
    CommanderSpecializationHelper* helper = commanderSpecializationHelper.Get();
    if (helper == nullptr) return;
    helper->Setup(commander);
    // The plate hangs from its top edge and holds every row (70 each).
    if (RectTransform* plate = specializationsPlate.Get()) {
        const std::size_t rows = commander.staticData.Specializations.size();
        // Without specializations the plate is hidden; at height 0 it would still be an active
        // object.
        plate->Object().SetActive(rows > 0);
        // Three rows make a plate 210 high. Because the plate's pivot is its top edge, it grows
        // downwards and the first row stays in place.
        plate->sizeDelta.y = kSpecializationRowHeight * static_cast<float>(rows);
    }
}

// Every slot of the row takes the commander on show; a slot past its talents is hidden rather than
// left showing the previous commander's talent.
void UIWindowCommandersFullscreen::SetupTalents(const std::shared_ptr<Commander>& commander) {
    CommanderWindowTalentsHelper* row = commanderTalentsHelper.Get();
    if (row == nullptr) return;
    std::size_t shownUpTo = 0;  // one past the last shown slot
    for (CommanderWindowTalentSlot* slot : row->TalentsList()) {
        const auto index = static_cast<std::size_t>(slot->SlotIndex());
        // The slot's own index decides which talent it stands for, not its place in the list.
        const bool shown = commander->TalentAt(slot->SlotIndex()) != nullptr;
        slot->Object().SetActive(shown);
        // Remembers the last shown position and not how many are shown: with slots 0 and 2 shown
        // the value is 3, so the plate also covers the gap between them.
        if (shown) shownUpTo = std::max(shownUpTo, index + 1);
    }
    row->Setup(commander);
    // The plate reaches from the row's left end to its last shown slot.
    if (RectTransform* plate = talentsPlate.Get()) {
        plate->Object().SetActive(shownUpTo > 0);
        // Three slots give 2 * 15 + 3 * 110 + 2 * 10 = 380. The max keeps the unsigned subtraction
        // from wrapping round when no slot is shown.
        const float width = kTalentPlatePadding * 2 + kTalentSlotSize * static_cast<float>(shownUpTo) +
                            kTalentSlotGap * static_cast<float>(std::max<std::size_t>(shownUpTo, 1) - 1);
        plate->sizeDelta.x = width;
        // Positions the plate by its middle while its left edge stays put. For a width of 380 that
        // is -235 - 15 + 190 = -60, which puts the edge at -250, the same as for the full 500 wide
        // plate at 0.
        plate->anchoredPosition.x = -kTalentRowWidth / 2 - kTalentPlatePadding + width / 2;
    }
}

// The helper takes a shared pointer while this method gets a reference, so the owner is fetched
// from the handler by id. SetupRankSection does the same.
void UIWindowCommandersFullscreen::SetupLevelSection(const Commander& commander) {
    if (CommanderWindowLevelHelper* level = commanderLevelHelper.Get())
        level->Setup(CommandersHandler::Instance().GetCommander(commander.CommanderID));
}

void UIWindowCommandersFullscreen::SetupRankSection(const Commander& commander) {
    if (CommanderWindowRanksHelper* ranks = commanderRanksHelper.Get())
        ranks->Setup(CommandersHandler::Instance().GetCommander(commander.CommanderID));
}

void UIWindowCommandersFullscreen::SetupSlots(Commander& commander) {
    // The shared owner of the commander, needed for the slot helper at the end of this method.
    const std::shared_ptr<Commander> shown =
        CommandersHandler::Instance().GetCommander(commander.CommanderID);
    Weak<UIWindowCommandersFullscreen> self(this);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const SlotView& view = slots[i];
        UICommanderItemAvatar* tile = view.tile.Get();
        if (tile == nullptr) continue;
        CommanderExtraItemSlot* slot = commander.GetItemSlot(static_cast<std::int32_t>(i));
        // Tiles without a matching slot are hidden, and shown again once a commander has that
        // slot.
        tile->Object().SetActive(slot != nullptr);
        if (slot == nullptr) continue;
        // The screen reports the tap before the tile acts on it.
        if (Button* button = view.button.Get()) {
            // This runs at each redraw. Without clearing the button first, listeners would pile
            // up, and one tap would be logged and carried out several times.
            button->onClick.RemoveAllListeners();
            // Captures the index and not the slot: the slot is looked up at the tap from the
            // commander then selected, so it cannot be a leftover of an earlier one.
            button->onClick.AddListener([self, i] {
                if (auto* screen = self.Get()) screen->OnSlotClicked(i);
            });
        }
    }
    if (CommanderWindowExtraItemsHelper* items = commanderEquipmentsHelper.Get()) items->Setup(shown);
}

// The screen's button just forwards; the level section decides what the tap does.
// OnUpgradeRankPressed works the same way with the rank section.
void UIWindowCommandersFullscreen::OnAddXpPressed() {
    if (CommanderWindowLevelHelper* level = commanderLevelHelper.Get()) level->OnAddXpPressed();
}

void UIWindowCommandersFullscreen::OnUpgradeRankPressed() {
    if (CommanderWindowRanksHelper* ranks = commanderRanksHelper.Get()) ranks->OnUpgradeRankPressed();
}

// Logs the tap first and then passes it to the tile, which does the actual work. The index is the
// tile's place in slots and also the commander's slot number.
void UIWindowCommandersFullscreen::OnSlotClicked(std::size_t index) {
    const std::shared_ptr<Commander> commander = SelectedCommander();
    if (!commander) return;
    CommanderExtraItemSlot* slot = commander->GetItemSlot(static_cast<std::int32_t>(index));
    if (slot == nullptr) return;
    JsonObject record;
    record["target"] = slot->SlotType;
    record["slot"] = std::to_string(index);
    // A locked commander outranks the slot's own state: an open slot on a locked commander is
    // logged as "commanderLocked".
    record["state"] =
        !commander->IsUnlocked() ? "commanderLocked" : (slot->IsUnlocked() ? "unlocked" : "locked");
    record["commander"] = std::to_string(commander->CommanderID);
    commander_operations::LogCommanderWindowAction(record);
    if (UICommanderItemAvatar* tile = slots[index].tile.Get()) tile->OnSlotClicked();
}

// A released drag steps through the commanders as the arrows do, in the drag's direction.
void UIWindowCommandersFullscreen::BindPortraitSwipe() {
    UICommandersPortraitSwipe* swipe = portraitSwipe.Get();
    if (swipe == nullptr) return;
    Weak<UIWindowCommandersFullscreen> self(this);
    // The swipe knows neither the screen nor the picker and reaches both through these callbacks.
    // They hold the screen weakly and give null or do nothing once it is gone.
    swipe->selected = [self] {
        const auto* screen = self.Get();
        return screen != nullptr ? screen->SelectedCommander() : nullptr;
    };
    // Gives the neighbour in a direction without selecting it, so the swipe can ask who comes next
    // before a drag has been decided.
    swipe->nextItem = [self](std::int32_t dir) -> std::shared_ptr<Commander> {
        const auto* screen = self.Get();
        const CommanderPopup* picker = screen != nullptr ? screen->commandersPopup.Get() : nullptr;
        return picker != nullptr ? picker->GetNextItem(dir) : nullptr;
    };
    swipe->swipeThroughItems = [self](std::int32_t step) {
        auto* screen = self.Get();
        CommanderPopup* picker = screen != nullptr ? screen->commandersPopup.Get() : nullptr;
        // The same conditions as in ScrollThroughCommanders, checked here because a drag goes to
        // SwipeThroughItems and bypasses that method.
        if (picker == nullptr || picker->Buttons().empty() || picker->SwipeAnimationInProgress) return;
        // As with the arrows, the step is stored before the picker raises the new selection.
        screen->swipeDirection = step;
        picker->SwipeThroughItems(step);
    };
    // The counterpart of the flag copied in SetupCommanderWindow. Without it the arrows and drags
    // would stay blocked after the first slide.
    swipe->onSlideEnded = [self] {
        auto* screen = self.Get();
        if (CommanderPopup* picker = screen != nullptr ? screen->commandersPopup.Get() : nullptr)
            picker->SwipeAnimationInProgress = false;
    };
    swipe->onEffectStarted = [self] {
        if (auto* screen = self.Get()) screen->HideTooltips();
    };
    // The commander has not changed, but the start of the effect has hidden the tooltips, so a
    // locked commander's source tooltip is offered again.
    swipe->onSnappedBack = [self] {
        if (auto* screen = self.Get()) screen->CheckAndShowTooltip();
    };
}

void UIWindowCommandersFullscreen::BindButtons() {
    Weak<UIWindowCommandersFullscreen> self(this);
    // Ties an action to a button while holding the screen weakly. Listeners are added and not
    // replaced, so calling BindButtons twice would run each action twice.
    const auto bind = [self](const Weak<Button>& weak, auto action) {
        if (Button* button = weak.Get()) {
            button->onClick.AddListener([self, action] {
                if (auto* screen = self.Get()) action(*screen);
            });
        }
    };
    bind(closeButton, [](UIWindowCommandersFullscreen& screen) {
        if (ScreenManager* screens = ScreenManager::Find()) screens->Hide(&screen);
    });
    bind(previousButton, [](UIWindowCommandersFullscreen& screen) { screen.ScrollThroughCommanders(-1); });
    bind(nextButton, [](UIWindowCommandersFullscreen& screen) { screen.ScrollThroughCommanders(1); });
    bind(commanderInfoButton,
         [](UIWindowCommandersFullscreen& screen) { screen.OpenCommanderDescriptionWindow(); });
    // A grey Recruit (a locked commander) shows where the commander comes from.
    bind(recruitSkillsButton, [](UIWindowCommandersFullscreen& screen) {
        // Read before the press is handled, so that the tooltip follows the state the player saw
        // when tapping.
        const bool locked = !screen.selectedCommanderSummoned && !screen.selectedCommaderSummonable;
        screen.OnRecruitSkillsButtonPressed();
        if (locked) screen.CheckAndShowTooltip();
    });
    bind(talentsInfoButton,
         [](UIWindowCommandersFullscreen& screen) { CommandersScreenOpenTooltip(screen.talentsTooltip); });
    bind(equipmentsInfoButton,
         [](UIWindowCommandersFullscreen& screen) { CommandersScreenOpenTooltip(screen.equipmentsTooltip); });
    bind(unequipAllButton, [](UIWindowCommandersFullscreen& screen) { screen.OnUnequipAll(); });
    bind(bonusesButton, [](UIWindowCommandersFullscreen& screen) { screen.OpenBonuses(); });
    bind(addXPButton, [](UIWindowCommandersFullscreen& screen) { screen.OnAddXpPressed(); });
    bind(rankUpButton, [](UIWindowCommandersFullscreen& screen) { screen.OnUpgradeRankPressed(); });
    if (ScaleButton* autoEquip = autoEquipButton.Get()) {
        // Two actions for one button: the first for its enabled state, the second for the disabled
        // one, where a tap still explains why nothing can be equipped. SetupCommanderWindow sets
        // that state.
        autoEquip->SetButtonActions(
            [self] {
                if (auto* screen = self.Get()) screen->OnAutoEquip();
            },
            [self] {
                if (auto* screen = self.Get()) screen->OnDisabledAutoEquip();
            });
    }
}

// Creates the widgets and stores weak references to them in the screen. The order of creation
// matters: later siblings are drawn over earlier ones, so plates come before the texts on them and
// the picker comes last. The section helpers copy references out of the screen's fields, which
// must therefore be set before each helper is wired up.
SceneObject* UIWindowCommandersFullscreen::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* screen = root->AddComponent<UIWindowCommandersFullscreen>();
    const auto fromTop = &views::AnchorToTop;
    // The foot stands above the picker's band.
    const auto fromBottom = [](SceneObject& part, float y) { views::AnchorToBottom(part, y + kPickerBand); };

    // The scenes behind the portrait, then the portrait area with its two slots on the strip.
    UICommandersPortraitSwipe* swipe = commanders_portrait::BuildPortraitArea(*root);
    screen->portraitSwipe = Weak<UICommandersPortraitSwipe>(swipe);
    screen->commanderImage = Weak<CommanderImageHelper>(swipe->slots[0].Get());

    // The tooltips' styles, kept hidden: the tooltip system shows copies. The info style is narrow
    // so that a tooltip over the middle of the screen leaves its centre to the closing area.
    SceneObject* styles = SceneObject::Create("Tooltip Styles", root);
    styles->SetActive(false);
    SceneObject* infoStyle = CommandersScreenTooltipCard("Info", *styles, {420, 220});
    CommandersScreenTooltipField("Body", *infoStyle, {380, 180}, {}, 28, "%BodyText%");

    // The part SetupCommanderWindow fades and locks. Whatever is placed under it disappears during
    // a change of commander; widgets that should stay belong under the root.
    SceneObject* elements = Stretched("UI Elements", root);
    screen->uiElements = Weak<CanvasGroup>(elements->AddComponent<CanvasGroup>());
    // The portrait swipe works on the same group as the screen, so both control one alpha.
    swipe->uiElements = screen->uiElements;

    Button* close = MakeButton("Close", elements, {100, 100}, {470, 0}, "X");
    fromTop(close->Object(), -80);
    screen->closeButton = Weak<Button>(close);
    // The rarity band, the name and the side across the top.
    Image* band = Picture("Rarity Color", elements, {420, 60}, {-250, 0});
    // A neutral colour until the first set-up replaces it with the commander's rarity colour.
    band->color = Color{0.2f, 0.2f, 0.2f, 1};
    fromTop(band->Object(), -80);
    screen->commanderRarityColorImage = Weak<Image>(band);
    Text* rarity = Label("Rarity", elements, {400, 56}, {-250, 0}, 30);
    rarity->alignment = Text::Alignment::Center;
    rarity->color = Color{0, 0, 0, 1};
    fromTop(rarity->Object(), -80);
    screen->commanderRarityLabel = Weak<Text>(rarity);
    Text* name = Label("Name", elements, {900, 80}, {}, 48);
    name->alignment = Text::Alignment::Center;
    fromTop(name->Object(), -180);
    screen->commanderNameLabel = Weak<Text>(name);
    Image* flag = Picture("Flag", elements, {60, 60}, {-230, 0});
    flag->atlasName = "GameAtlas";
    fromTop(flag->Object(), -260);
    screen->commanderCountryFlag = Weak<Image>(flag);
    Text* country = Label("Country", elements, {400, 56}, {20, 0}, 30);
    country->alignment = Text::Alignment::Left;
    fromTop(country->Object(), -260);
    screen->commanderCountryLabel = Weak<Text>(country);
    // The rank: its name, the stars and the promote button.
    Text* rank = Label("Rank", elements, {500, 50}, {-200, 0}, 30);
    rank->alignment = Text::Alignment::Left;
    fromTop(rank->Object(), -340);
    screen->rankName = Weak<Text>(rank);
    // The stars stand on a layer of their own, which the rank section draws.
    SceneObject* stars = Stretched("Rank Stars", elements);
    for (std::size_t i = 0; i < kStars; ++i) {
        // Stars 50 wide stand 56 apart, which leaves 6 between them: the first is centred at 120,
        // the second at 176.
        Image* star = Picture("Star " + std::to_string(i + 1), stars, {50, 50},
                              {120 + static_cast<float>(i) * 56, 0}, "commander_rank_star");
        fromTop(star->Object(), -340);
        screen->rankStars[i] = Weak<Image>(star);
    }
    Button* promote = MakeButton("Promote", elements, {80, 80}, {440, 0}, "+");
    fromTop(promote->Object(), -340);
    screen->rankUpButton = Weak<Button>(promote);
    screen->rankUpTooltip =
        Weak<TooltipTrigger>(CommandersScreenTrigger("Tooltip", promote->Object(), infoStyle));
    // The helper gets copies of the screen's references, so the rank label, the button and the
    // tooltip above have to be assigned by this point.
    auto* ranks = stars->AddComponent<CommanderWindowRanksHelper>();
    ranks->rankName = screen->rankName;
    ranks->rankStarsParent = Weak<SceneObject>(stars);
    ranks->rankUpButton = screen->rankUpButton;
    ranks->trigger = screen->rankUpTooltip;
    screen->commanderRanksHelper = Weak<CommanderWindowRanksHelper>(ranks);

    // The arrows beside the portrait.
    Button* previous = MakeButton("Previous", elements, {100, 140}, {-470, 120}, "<");
    screen->previousButton = Weak<Button>(previous);
    Button* next = MakeButton("Next", elements, {100, 140}, {470, 120}, ">");
    screen->nextButton = Weak<Button>(next);

    // The specializations on their plate, under the top's texts at the portrait's upper left.
    {
        Image* plate = Picture("Specializations", elements, {420, kSpecializationRowHeight}, {-300, 0});
        plate->color = Color{0.1f, 0.1f, 0.12f, 0.85f};
        auto* plateRect = plate->Object().GetComponent<RectTransform>();
        // Anchor and pivot both sit at the top edge, so that SetupSpecializations can change the
        // height alone and the plate extends downwards from its fixed top.
        plateRect->anchorMin = plateRect->anchorMax = {0.5f, 1};
        plateRect->pivot = {0.5f, 1};
        plateRect->anchoredPosition = {-300, -400};
        screen->specializationsPlate = Weak<RectTransform>(plateRect);
        SceneObject* rows = MakeRect("Rows", &plate->Object(), {400, 60});
        auto* rowsRect = rows->GetComponent<RectTransform>();
        rowsRect->anchorMin = rowsRect->anchorMax = {0.5f, 1};
        // Half a row below the plate's top, which puts the centre of the first row at 35 and
        // leaves the next ones to follow at 70 each.
        rowsRect->anchoredPosition = {0, -kSpecializationRowHeight / 2};
        screen->commanderSpecializationHelper =
            Weak<CommanderSpecializationHelper>(rows->AddComponent<CommanderSpecializationHelper>());
    }
    // The talent slots across the portrait's foot, on a plate their levels stand out on.
    {
        // Made for the full row of four, 500 wide; SetupTalents narrows it to the slots in use.
        // Plate and row share the offset 760 so that the slots lie on the plate.
        Image* plate = Picture("Talents Plate", elements,
                               {kTalentRowWidth + 2 * kTalentPlatePadding, kTalentSlotSize + 20}, {0, 0});
        plate->color = Color{0.1f, 0.1f, 0.12f, 0.85f};
        fromBottom(plate->Object(), 760);
        screen->talentsPlate = Weak<RectTransform>(plate->Object().GetComponent<RectTransform>());
        CommanderWindowTalentsHelper* talents =
            CommanderWindowTalentsHelper::Build(*elements, kTalentSlotSize);
        fromBottom(talents->Object(), 760);
        screen->commanderTalentsHelper = Weak<CommanderWindowTalentsHelper>(talents);
        Button* about = MakeButton("Talents Info", elements, {70, 70}, {-300, 0}, "?");
        fromBottom(about->Object(), 760);
        screen->talentsInfoButton = Weak<Button>(about);
        TooltipTrigger* tooltip = CommandersScreenTrigger("Tooltip", about->Object(), infoStyle);
        // Differs from the helper's default. The text below is fixed, so this tooltip needs no
        // filling before it opens.
        tooltip->options.openedByCode = false;
        tooltip->SetText("BodyText", texts::Term("CommanderUpgradeTalentTooltipText"));
        screen->talentsTooltip = Weak<TooltipTrigger>(tooltip);
    }

    // The level and its experience bar.
    // The level's label stands partly over the portrait and partly over the scene: on its own plate.
    Image* levelPlate = Picture("Level Plate", elements, {300, 50}, {-330, 0});
    levelPlate->color = Color{0.1f, 0.1f, 0.12f, 1};
    fromBottom(levelPlate->Object(), 640);
    Text* level = Label("Level", elements, {300, 50}, {-330, 0}, 30);
    level->alignment = Text::Alignment::Left;
    fromBottom(level->Object(), 640);
    screen->currentLevelLabel = Weak<Text>(level);
    Slider* bar = MakeSlider("Experience", elements, {420, 40}, {40, 0});
    // The bar only displays the experience and must not be dragged by the player.
    bar->interactable = false;
    fromBottom(bar->Object(), 640);
    screen->slider = Weak<Slider>(bar);
    Text* xp = Label("Experience Text", elements, {420, 40}, {40, 0}, 24);
    xp->alignment = Text::Alignment::Center;
    fromBottom(xp->Object(), 590);
    screen->xpLabel = Weak<Text>(xp);
    Button* addXp = MakeButton("Add Experience", elements, {80, 80}, {330, 0}, "+");
    fromBottom(addXp->Object(), 640);
    screen->addXPButton = Weak<Button>(addXp);
    screen->upgradeCommanderTooltipItem =
        Weak<TooltipTrigger>(CommandersScreenTrigger("Tooltip", addXp->Object(), infoStyle));
    // The bubble on the add-experience button while experience items are owned.
    Image* bubble = Picture("Bubble", &addXp->Object(), {26, 26}, {32, 32}, "red_dot");
    bubble->raycastTarget = false;
    bubble->Object().SetActive(false);
    // Attached to the plate for want of an object of its own, and wired up after the label, bar,
    // button, bubble and tooltip it refers to.
    auto* levelSection = levelPlate->Object().AddComponent<CommanderWindowLevelHelper>();
    levelSection->currentLevelLabel = screen->currentLevelLabel;
    levelSection->xpLabel = screen->xpLabel;
    levelSection->slider = screen->slider;
    levelSection->addXPButton = screen->addXPButton;
    levelSection->addXPButtonBubble = Weak<SceneObject>(&bubble->Object());
    levelSection->upgradeCommanderTooltipItem = screen->upgradeCommanderTooltipItem;
    screen->commanderLevelHelper = Weak<CommanderWindowLevelHelper>(levelSection);

    // The nine slots in one row: six pieces of equipment, then the supplies, each an item tile, on a
    // layer of their own that the slot section draws.
    SceneObject* slotsLayer = Stretched("Slots", elements);
    screen->commanderEquipmentsHelper =
        Weak<CommanderWindowExtraItemsHelper>(slotsLayer->AddComponent<CommanderWindowExtraItemsHelper>());
    for (std::size_t i = 0; i < kSlots; ++i) {
        UICommanderItemAvatar* tile = UICommanderItemAvatar::Build(*slotsLayer, 104, true);
        tile->Object().SetName("Slot " + std::to_string(i + 1));
        // Tiles 104 wide stand 116 apart, leaving gaps of 12. The first is centred at -464, the
        // fifth at 0 and the ninth at 464, so the row is centred.
        tile->Object().GetComponent<RectTransform>()->anchoredPosition = {-464 + static_cast<float>(i) * 116,
                                                                          0};
        // Counts from 0, like slots and GetItemSlot, while the object's name above counts from 1.
        tile->_slotIndex = static_cast<std::int32_t>(i);
        fromBottom(tile->Object(), 440);
        SlotView& view = screen->slots[i];
        view.tile = Weak<UICommanderItemAvatar>(tile);
        view.button = Weak<Button>(tile->Object().GetComponent<Button>());
    }
    {
        Button* about = MakeButton("Equipment Info", elements, {60, 60}, {480, 0}, "?");
        fromBottom(about->Object(), 530);
        screen->equipmentsInfoButton = Weak<Button>(about);
        TooltipTrigger* tooltip = CommandersScreenTrigger("Tooltip", about->Object(), infoStyle);
        tooltip->options.openedByCode = false;
        tooltip->SetText("BodyText", texts::Term("CommanderEquipmentTooltipText"));
        screen->equipmentsTooltip = Weak<TooltipTrigger>(tooltip);
    }

    // The buttons along the foot.
    const float y = 180;
    // The five buttons of this row are 190 wide and stand 210 apart, from -420 to 420, which
    // leaves 20 between neighbours.
    Button* info = MakeButton("Info", elements, {190, 110}, {-420, 0}, TermKey{"Info"}, 28);
    fromBottom(info->Object(), y);
    screen->commanderInfoButton = Weak<Button>(info);
    Button* recruit =
        MakeButton("Recruit Skills", elements, {190, 110}, {-210, 0}, TermKey{"RecruitText"}, 28);
    fromBottom(recruit->Object(), y);
    screen->recruitSkillsButton = Weak<Button>(recruit);
    // Kept because the caption changes with the commander's state: SetupCommanderWindow replaces
    // it at each set-up.
    screen->recruitSkillsButtonLabel = Weak<Text>(Caption(recruit));
    {
        SceneObject* itemStyle = CommandersScreenTooltipCard("Summon Item", *styles);
        CommandersScreenTooltipField("Body", *itemStyle, {560, 140}, {0, 60}, 28, "%BodyText%");
        SceneObject* row = MakeRect("Part", itemStyle, {560, 110}, {0, -80});
        // ISetupTooltips finds this helper by its type inside the style, so the style should hold
        // exactly one.
        auto* part = row->AddComponent<CommanderEquipmentTooltipHelper>();
        // The part's icon over the commander's medal.
        SceneObject* talent = MakeRect("Talent", row, {100, 100}, {-200, 0});
        auto* picture = talent->AddComponent<CommanderTalentHelper>();
        picture->backgroundImage = Weak<Image>(Picture("Medal", talent, {100, 100}, {}));
        picture->talentImage = Weak<Image>(Picture("Item", talent, {64, 64}, {}));
        part->item = Weak<CommanderTalentHelper>(picture);
        Text* count = Label("Count", row, {360, 60}, {60, 0}, 30);
        count->alignment = Text::Alignment::Left;
        part->itemText = Weak<Text>(count);
        TooltipTrigger* item = CommandersScreenTrigger("Summon Item Tooltip", recruit->Object(), itemStyle);
        screen->summonCommanderTooltipItem = Weak<TooltipTrigger>(item);

        SceneObject* buildingStyle = CommandersScreenTooltipCard("Summon Building", *styles);
        CommandersScreenTooltipField("Body", *buildingStyle, {560, 140}, {0, 60}, 28, "%BodyText%");
        Image* building = Picture("Building", buildingStyle, {100, 100}, {-200, -80});
        // Takes its picture from the "Building" parameter, which ISetupTooltips sets to the
        // source's image name.
        building->Object().AddComponent<TooltipImageField>()->parameter = "Building";
        CommandersScreenTooltipField("Count", *buildingStyle, {360, 60}, {60, -80}, 30, "%Count%");
        TooltipTrigger* source =
            CommandersScreenTrigger("Summon Building Tooltip", recruit->Object(), buildingStyle);
        // This style uses two parameters more than the helper function prepares, so they are given
        // an empty start here.
        source->SetText("Building", "");
        source->SetText("Count", "");
        screen->summonCommanderTooltipBuilding = Weak<TooltipTrigger>(source);
    }
    {
        SceneObject* dotObject = MakeRect("Red Dot", &recruit->Object(), {40, 40}, {80, 40});
        dotObject->AddComponent<Canvas>();
        dotObject->AddComponent<Image>()->spriteName = "red_dot";
        auto* dot = dotObject->AddComponent<UIComponentRedDot>();
        dot->_rectTransform = Weak<RectTransform>(dotObject->GetComponent<RectTransform>());
        dot->_canvas = Weak<Canvas>(dotObject->GetComponent<Canvas>());
        dot->_label = Weak<Text>(Label("Count", dotObject, {40, 40}, {}, 22));
        screen->_redDot = Weak<UIComponentRedDot>(dot);
    }
    auto* autoEquip =
        MakeButton<ScaleButton>("Auto Equip", elements, {190, 110}, {0, 0}, TermKey{"AutoEquip"}, 28);
    autoEquip->Label = Weak<Text>(Caption(autoEquip));
    fromBottom(autoEquip->Object(), y);
    screen->autoEquipButton = Weak<ScaleButton>(autoEquip);
    Button* unequip = MakeButton("Unequip All", elements, {190, 110}, {210, 0}, TermKey{"UnequipAll"}, 28);
    fromBottom(unequip->Object(), y);
    screen->unequipAllButton = Weak<Button>(unequip);
    Button* bonuses = MakeButton("Bonuses", elements, {190, 110}, {420, 0}, TermKey{"Bonuses"}, 28);
    fromBottom(bonuses->Object(), y);
    screen->bonusesButton = Weak<Button>(bonuses);
    Button* presets = MakeButton("Presets", elements, {190, 90}, {420, 0}, TermKey{"PresetsButton"}, 28);
    fromBottom(presets->Object(), 300);
    // Needs nothing from the screen, so it is bound on the spot and captures nothing, unlike the
    // actions in BindButtons.
    presets->onClick.AddListener([] { commander_presets::OpenPresets(); });
    screen->presetsButton = Weak<Button>(presets);
    // The preset slot buttons beside it.
    CommanderWindowPresetsHelper* presetSlots = CommanderWindowPresetsHelper::Build(*elements, 70, 80);
    presetSlots->Object().GetComponent<RectTransform>()->anchoredPosition = {-110, 0};
    fromBottom(presetSlots->Object(), 300);
    screen->commanderPresetsHelper = Weak<CommanderWindowPresetsHelper>(presetSlots);

    // The picker along the foot, over everything else and outside the fading information.
    CommanderPopup* picker = CommanderPopup::Build(*root, 1060, kPickerButtonSize);
    // The offset works out as (110 + 40) / 2 + 2 = 77, so it follows a change of the button size.
    views::AnchorToBottom(picker->Object(), (kPickerButtonSize + 40) / 2 + 2);
    picker->SetupWithNotifications = true;
    screen->commandersPopup = Weak<CommanderPopup>(picker);

    // The texts straight over the scenes take the scene's theme colour.
    for (Text* text : {name, country, rank, xp}) swipe->_themableTexts.emplace_back(text);
    // Both bindings read the weak fields filled above. A button assigned after this point would
    // get no action.
    screen->BindButtons();
    screen->BindPortraitSwipe();
    return root;
}

}  // namespace bluegray
