/*
 * Shows commanders and talents as small widgets: a prize cell with a tooltip, a commander button
 * and a talent icon. The button and the talent widget are created by their Build functions and
 * filled by Setup, while the prize cell builds a popup button inside its holder and destroys it
 * when cleared or disabled. Child parts are held weakly, and the setup code skips those that are
 * gone. A commander's talent picture loads over several frames, and a generation number keeps an
 * outdated load from drawing over a newer one.
 */
#include "commanders/ui/commander_event_widgets.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/texts.hpp"
#include "platform/assets/assets.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/troops_and_commanders_common_data.hpp"

namespace bluegray {
namespace {

// The items' rarity names, as the talent frames are named after them.
std::string EventWidgetsRarityName(std::int32_t rarity) {
    switch (rarity) {
        case 1:
            return "Common";
        case 2:
            return "Rare";
        case 3:
            return "Epic";
        case 4:
            return "Legendary";
        // Values outside 1 to 4 end here, including the 99 that CommanderTalentWidget passes for
        // an item without a description.
        default:
            return "None";
    }
}

WidgetSprite* EventWidgetsSprite(const std::string& name, SceneObject& parent, int width, int height) {
    auto* sprite = SceneObject::Create(name, &parent)->AddComponent<WidgetSprite>();
    sprite->SetDimensions(width, height);
    return sprite;
}

}  // namespace

// ---- CommanderEventPrize

void CommanderEventPrize::SetupCommander(std::uint32_t commanderId) {
    std::shared_ptr<Commander> commander = CommandersHandler::Instance().GetCommander(commanderId);
    SceneObject* holder = _rewardsHolder.Get();
    // With an unknown commander or no holder the cell stays as it was, including a prize shown
    // earlier.
    if (!commander || holder == nullptr) return;
    _commander = std::move(commander);
    CommanderPopupButton* button = CommanderPopupButton::Build(*holder, kAvatarSize);
    button->Setup(_commander);
    button->ResetGrayscaleMaterial();
    // This follows Setup so that the hiding has the last word on which elements are seen.
    button->ForceHideElementsForEventPrizeDisplay();
    _rewardListing = Weak<CommanderPopupButton>(button);
    // Each call adds one more button to the list, while _rewardListing points only to the latest.
    // To replace a prize, run ClearCommanderPrize first.
    _rewardList.emplace_back(&button->Object());
    SetTooltip();
    // A tap on the avatar names the commander instead of choosing it.
    if (Button* tap = button->Object().GetComponent<Button>()) {
        tap->onClick.RemoveAllListeners();
        // The listener lives on the button, so it holds the cell weakly: a tap after the cell is
        // gone does nothing.
        Weak<CommanderEventPrize> self(this);
        tap->onClick.AddListener([self] {
            if (CommanderEventPrize* prize = self.Get()) prize->ShowTooltip();
        });
    }
}

void CommanderEventPrize::SetTooltip() {
    CommanderPopupButton* button = _rewardListing.Get();
    if (button == nullptr || !_commander) return;
    SceneObject& object = button->Object();
    TooltipTrigger* trigger = &TooltipTriggerOn(object);
    // The name is escaped so that characters such as angle brackets are shown as text and not read
    // as rich text markup.
    trigger->SetText("TitleText", Utils::EscapeRichText(_commander->Name()));
    trigger->SetText("BodyText", texts::Term("CommanderFullName10ShortDescription"));
    // A clean card with a title over the middle of the avatar, at most 300 wide; it does not
    // block the rest of the event's details and stays open until the cell clears it.
    TooltipOptions& options = trigger->options;
    options.styleName = "CleanSimpleTitle";
    options.blocking = false;
    options.position = TooltipPosition::Above;
    options.alignment = TooltipAlignment::Middle;
    options.maxTextWidth = 300;
    options.staysOpen = true;
    options.openedByCode = true;
    // Kept so that ShowTooltip and ClearCommanderPrize can reach the trigger later without keeping
    // it alive.
    _tooltipTrigger = Weak<TooltipTrigger>(trigger);
}

void CommanderEventPrize::ShowTooltip() {
    if (TooltipTrigger* trigger = _tooltipTrigger.Get()) trigger->ShowTooltip();
}

void CommanderEventPrize::ClearCommanderPrize() {
    // The tooltip stays open by itself: it goes with the button it names.
    TooltipManager* tooltips = TooltipManager::Instance();
    // Hiding needs the live trigger, so it comes before the loop that destroys the buttons.
    if (TooltipTrigger* trigger = _tooltipTrigger.Get(); trigger && tooltips) tooltips->Hide(*trigger);
    for (const auto& weak : _rewardList) {
        // A button already destroyed elsewhere reads as null and is passed over.
        if (SceneObject* object = weak.Get()) Destroy(object);
    }
    _rewardList.clear();
    _rewardListing = {};
    _tooltipTrigger = {};
}

// Disabling throws the prize away, so SetupCommander has to run again for a cell that is shown
// once more.
void CommanderEventPrize::OnDisable() {
    ClearCommanderPrize();
}

// ---- CommanderButtonWidget

void CommanderButtonWidget::Setup(std::shared_ptr<Commander> cmd) {
    AttachedCommander = std::move(cmd);
    // A null commander detaches the old one, which silences OnClick, but the picture drawn before
    // stays.
    if (!AttachedCommander) return;
    const Commander& commander = *AttachedCommander;
    if (WidgetSprite* frame = avatarBackgroundFrame.Get()) {
        // A rarity without a background sprite gives an empty sprite name.
        frame->spriteName = TroopsAndCommandersCommonData::Instance()
                                .GetBackgroundSpriteForRarity(commander.staticData.CommanderRarity)
                                .value_or(std::string());
    }
    if (WidgetSprite* picture = avatar.Get()) picture->spriteName = commander.SmallImagePath();
    if (WidgetLabel* level = levelLabel.Get()) level->text = std::to_string(commander.playerData.Level);
    SetStars(commander.playerData.Rank);
}

// This form needs only an id and a side, and shows neither stars nor level. Both are switched off
// before the lookup, so they are hidden even when the commander is unknown; in that case the
// attached commander and the picture stay unchanged.
void CommanderButtonWidget::Setup(std::uint32_t commanderId, PlayerSide side) {
    if (WidgetSprite* container = starsContainer.Get()) container->Object().SetActive(false);
    if (WidgetLabel* level = levelLabel.Get()) level->Object().SetActive(false);
    const std::shared_ptr<Commander> commander = CommandersHandler::Instance().GetCommander(commanderId);
    if (!commander) return;
    AttachedCommander = commander;
    if (WidgetSprite* frame = avatarBackgroundFrame.Get()) {
        frame->spriteName = TroopsAndCommandersCommonData::Instance()
                                .GetBackgroundSpriteForRarity(commander->staticData.CommanderRarity)
                                .value_or(std::string());
    }
    if (WidgetSprite* picture = avatar.Get())
        picture->spriteName = Commander::GetCommanderImagePath(commanderId, side, false, false, nullptr);
}

void CommanderButtonWidget::SetStars(std::int32_t rank) {
    if (WidgetSprite* container = starsContainer.Get()) {
        // The strip grows by one step per rank on top of its base width; a negative rank counts as
        // 0 and leaves the base.
        container->SetWidth(kStarStep * std::max(rank, 0) + kStarsBase);
    }
    // Rank 3 lights the stars at indexes 0, 1 and 2. A rank above the number of stars lights them
    // all, though the strip still widens with the rank.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (WidgetSprite* star = stars[i].Get())
            star->Object().SetActive(static_cast<std::int32_t>(i) < rank);
    }
}

void CommanderButtonWidget::OnClick() {
    // Listeners receive the commander's id, and without an attached commander nothing is sent.
    if (AttachedCommander) onUserSelectedCommander.Invoke(AttachedCommander->CommanderID);
}

CommanderButtonWidget* CommanderButtonWidget::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create("Commander Button Widget", &parent);
    auto* widget = root->AddComponent<CommanderButtonWidget>();
    widget->avatarBackgroundFrame = Weak<WidgetSprite>(EventWidgetsSprite("Frame", *root, 120, 120));
    widget->avatar = Weak<WidgetSprite>(EventWidgetsSprite("Avatar", *root, 104, 104));
    auto* level = SceneObject::Create("Level", root)->AddComponent<WidgetLabel>();
    level->SetDimensions(50, 24);
    widget->levelLabel = Weak<WidgetLabel>(level);
    // The strip starts at the width SetStars gives for rank 0.
    WidgetSprite* container = EventWidgetsSprite("Stars", *root, kStarsBase, 20);
    widget->starsContainer = Weak<WidgetSprite>(container);
    // The order of creation matters: SetStars reads the list by index, so the first star stands
    // for rank 1.
    for (int i = 0; i < 5; ++i) {
        WidgetSprite* star = EventWidgetsSprite("Star " + std::to_string(i + 1), container->Object(), 20, 20);
        star->spriteName = "commander_rank_star";
        widget->stars.emplace_back(star);
    }
    return widget;
}

// ---- CommanderTalentWidget

void CommanderTalentWidget::Setup(std::int32_t itemId, bool isEnabled) {
    // Both backgrounds go off first, so a reused widget does not keep the one of its former item.
    // Afterwards a commander's talent turns on the medal and any other item turns on the frame.
    if (WidgetSprite* frame = background.Get()) frame->Object().SetActive(false);
    if (WidgetSprite* medal = backgroundForTalentImage.Get()) medal->Object().SetActive(false);
    const auto entry = Ports::Get<ItemsPort>().DescribeItem(itemId);
    // An item without a description clears the icon instead of leaving the former one.
    if (WidgetSprite* picture = icon.Get())
        picture->spriteName = entry ? entry->IconSpriteName : std::string();
    if (WidgetSprite* lock = lockedStatus.Get()) lock->Object().SetActive(!isEnabled);
    // An item that is some commander's talent gets that commander's medal, and the return keeps
    // the rarity frame off.
    if (const auto owner =
            CommandersHandler::Instance().GetCommanderByTalentId(static_cast<std::uint32_t>(itemId))) {
        SetupTalentBackground(*owner);
        return;
    }
    if (WidgetSprite* frame = background.Get()) {
        // Rarity 3 becomes "Epic" and then "frame-talent-epic"; an item without a description ends
        // as "frame-talent-none".
        std::string rarity = EventWidgetsRarityName(entry ? entry->Rarity : 99);
        std::transform(rarity.begin(), rarity.end(), rarity.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        frame->spriteName = "frame-talent-" + rarity;
        frame->Object().SetActive(true);
    }
}

void CommanderTalentWidget::SetupTalentBackground(const Commander& cmd) {
    WidgetSprite* medal = backgroundForTalentImage.Get();
    if (medal == nullptr) return;
    medal->Object().SetActive(true);
    if (SceneObject* circle = loadingCircle.Get()) circle->SetActive(true);
    // The medal's object must be active for its child, the loading circle, to run, so the old
    // picture is hidden by transparency instead.
    medal->alpha = 0;
    // Raising the number makes earlier loads outdated. If one talent starts load 1 and the next
    // starts load 2, a late finish of load 1 compares 1 with 2 and stops.
    StartRoutine(LoadMedal(cmd.TalentImagePath(), ++generation_));
}

// The address is taken by value because the routine outlives the call that started it; a reference
// to the temporary path would dangle after the first wait.
Routine CommanderTalentWidget::LoadMedal(std::string address, unsigned generation) {
    AssetLoadHandle load = Addressables::Instance().LoadAssetAsync<Sprite>(address);
    while (!load->IsDone()) co_await NextFrame{};
    // The result is read before the handle is released, and the release stands before the early
    // exits so that outdated and failed loads give their handle back too.
    const SpritePtr sprite =
        load->Status() == AsyncOperationStatus::Succeeded ? load->Result<Sprite>() : nullptr;
    Addressables::Release(load);
    if (generation != generation_) co_return;
    // The part is looked up again because it may have been destroyed during the wait.
    WidgetSprite* medal = backgroundForTalentImage.Get();
    if (medal == nullptr) co_return;
    // After a failed load the medal stays transparent and the circle stays on.
    if (!sprite) {
        log::Error("[commanders] Failed to load image {}", address);
        co_return;
    }
    if (SceneObject* circle = loadingCircle.Get()) circle->SetActive(false);
    medal->atlas = sprite->texture;
    medal->spriteName = sprite->name;
    // Opacity returns last, once the texture and the sprite name both belong to the new picture.
    medal->alpha = 1;
}

CommanderTalentWidget* CommanderTalentWidget::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create("Commander Talent Widget", &parent);
    auto* widget = root->AddComponent<CommanderTalentWidget>();
    widget->background = Weak<WidgetSprite>(EventWidgetsSprite("Frame", *root, 100, 100));
    widget->backgroundForTalentImage = Weak<WidgetSprite>(EventWidgetsSprite("Medal", *root, 100, 100));
    // The circle is a child of the medal, so switching the medal off in Setup hides the circle
    // with it.
    SceneObject* circle =
        SceneObject::Create("Loading Circle", &widget->backgroundForTalentImage.Get()->Object());
    EventWidgetsSprite("Circle", *circle, 40, 40)->spriteName = "loading_circle";
    // It stays off until SetupTalentBackground starts a load.
    circle->SetActive(false);
    widget->loadingCircle = Weak<SceneObject>(circle);
    widget->icon = Weak<WidgetSprite>(EventWidgetsSprite("Icon", *root, 70, 70));
    WidgetSprite* lock = EventWidgetsSprite("Locked", *root, 30, 30);
    lock->spriteName = "lock";
    widget->lockedStatus = Weak<WidgetSprite>(lock);
    return widget;
}

}  // namespace bluegray
