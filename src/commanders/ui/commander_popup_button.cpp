/*
 * Fills one commander button and answers its taps. Build creates the parts and wires the tap to
 * OnClick. A set-up call then stores the commander, has SetupAvatar start the portrait load and
 * switches the level, stars and lock to suit the screen. Clicks, arrows, swipes, the tooltip and
 * the notification check read that stored commander and do nothing while it is null. The parts are
 * held weakly, so code here checks a part for null before touching it.
 */
#include "commanders/ui/commander_popup_button.hpp"

#include <algorithm>
#include <utility>

#include "commanders/commander_operations.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_talent.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_picker_order.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/troops_and_commanders_common_data.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// A null sprite clears both names, so a reused image does not keep the look of the commander
// before.
void CommanderButtonSprite(Image& image, const SpritePtr& sprite) {
    image.spriteName = sprite ? sprite->name : std::string();
    image.atlasName = sprite ? sprite->texture : std::string();
}

}  // namespace

// A null commander leaves the drawn parts as they were; only the stored pointer changes, which
// later calls check.
void CommanderPopupButton::Setup(std::shared_ptr<Commander> cmd) {
    AttachedCommander = std::move(cmd);
    if (!AttachedCommander) return;
    SetupAvatar(PlayerSide::None);
    SetupDisabledCommander();
    if (_redDot) {
        if (NotificationEnabled) {
            CheckForNotifications();
        } else {
            _redDot->Object().SetActive(false);
        }
    }
}

// Line-up mode changes what OnClick does, and no method here switches it off again. The chosen
// state is only stored: SetupDisabledCommander hides the marker, so a caller that wants it shown
// calls SetAsSelected afterwards.
void CommanderPopupButton::SetupForLineUp(std::shared_ptr<Commander> cmd, bool isSelected) {
    AttachedCommander = std::move(cmd);
    _isLineUpCommander = true;
    IsSelected = isSelected;
    if (!AttachedCommander) return;
    SetupAvatar(PlayerSide::None);
    SetupDisabledCommander();
}

// Shows level and stars without asking whether the commander is unlocked. A level of 0 falls back
// to the player's own level, and the stars follow the player's own rank because 0 is passed for
// it.
void CommanderPopupButton::SetupForceEnabled(std::shared_ptr<Commander> cmd, bool enableStars,
                                             std::int32_t level, PlayerSide side) {
    AttachedCommander = std::move(cmd);
    starsEnabled = enableStars;
    if (!AttachedCommander) return;
    SetupAvatar(side);
    views::Show(levelContainer, levelEnabled);
    if (enableStars) views::Show(starsContainer, true);
    SetupLevelAndStars(level, 0);
}

// Like SetupForceEnabled, but it also hides the lock and can force the rank: level 30 with
// rankByLevel 4 prints "30" and draws four stars, whatever the player's own data holds.
void CommanderPopupButton::SetupForReinforcements(std::shared_ptr<Commander> cmd, std::int32_t level,
                                                  PlayerSide side, bool enableStars,
                                                  std::int32_t rankByLevel) {
    AttachedCommander = std::move(cmd);
    starsEnabled = enableStars;
    if (!AttachedCommander) return;
    SetupAvatar(side);
    views::Show(lockedCommanderContainer, false);
    views::Show(levelContainer, levelEnabled);
    if (enableStars) views::Show(starsContainer, true);
    SetupLevelAndStars(level, rankByLevel);
}

// Leaves just the portrait on its frame. The specialization icon is hidden after SetupAvatar,
// which would otherwise switch it on again.
void CommanderPopupButton::SetupCommanderAvatar(std::shared_ptr<Commander> cmd) {
    AttachedCommander = std::move(cmd);
    if (!AttachedCommander) return;
    SetupAvatar(PlayerSide::None);
    views::Show(lockedCommanderContainer, false);
    views::Show(levelContainer, false);
    views::Show(starsContainer, false);
    if (Image* icon = specIcon.Get()) {
        icon->Object().SetActive(false);
        if (SceneObject* frame = icon->Object().Parent()) frame->SetActive(false);
    }
}

// Dereferences the stored commander unchecked, so callers return on null first.
void CommanderPopupButton::SetupAvatar(PlayerSide side) {
    const Commander& commander = *AttachedCommander;
    if (Image* frame = avatarBackgroundFrame.Get()) {
        const auto sprite = TroopsAndCommandersCommonData::Instance().GetBackgroundSpriteForRarity(
            commander.staticData.CommanderRarity);
        // A rarity without a sprite clears the frame's name, which drops the frame of an earlier
        // commander.
        frame->spriteName = sprite.value_or(std::string());
    }
    const std::string address = side != PlayerSide::None ? commander.GetCommanderAvatarPathWithSide(side)
                                                         : commander.SmallImagePath();
    Object().SetName(address);
    if (Image* portrait = avatar.Get()) {
        // A second set-up may come while the first portrait still loads; removing the old circle
        // first keeps them from piling up.
        if (SceneObject* spinner = spinner_.Get()) Destroy(spinner);
        if (UIManager* ui = UIManager::Instance(); ui && ui->LoadingCircle) {
            spinner_ = Weak<SceneObject>(Instantiate(*ui->LoadingCircle.Get(), &portrait->Object()));
        }
        // Transparent from here until the sprite arrives, so the earlier commander's portrait is
        // not seen under the loading circle.
        portrait->color.a = 0;
        // The load can finish after the button is destroyed, so the callback holds it weakly and
        // looks it up again.
        Weak<CommanderPopupButton> self(this);
        avatarLoad_ =
            AddressLoadHelper::LoadAsset<Sprite>(address, {}, [self](std::shared_ptr<Sprite> sprite) {
                CommanderPopupButton* button = self.Get();
                if (button == nullptr) return;
                // The circle goes before the sprite is checked: a load that yields nothing ends
                // with a transparent portrait, not an endless circle.
                if (SceneObject* spinner = button->spinner_.Get()) Destroy(spinner);
                Image* image = button->avatar.Get();
                if (image == nullptr || !sprite) return;
                CommanderButtonSprite(*image, sprite);
                image->color.a = 1;
            });
    }
    if (Image* icon = specIcon.Get()) {
        const auto& specializations = commander.staticData.Specializations;
        // Only the first specialization is drawn. An empty list gives a null sprite, which hides
        // the icon and the frame around it.
        const SpritePtr sprite = specializations.empty() ? nullptr : specializations.front().Icon();
        CommanderButtonSprite(*icon, sprite);
        icon->Object().SetActive(sprite != nullptr);
        if (SceneObject* frame = icon->Object().Parent()) frame->SetActive(sprite != nullptr);
    }
}

// Searches the active area once and hands out the same list afterwards, so images added later are
// not greyed. Build hangs the level, stars and lock beside that area, not in it, which keeps them
// in colour. The entries are weak because images, such as those of a loading circle, can be
// destroyed in between.
std::vector<Weak<Image>> CommanderPopupButton::GreyableImages() {
    if (!imagesFound_) {
        imagesFound_ = true;
        if (SceneObject* area = activeArea.Get()) {
            for (Image* image : area->GetComponentsInChildren<Image>(true)) {
                // Images under a mask keep their look.
                if (image->Object().GetComponent<Mask>() != nullptr) continue;
                allImagesInChildren.emplace_back(image);
            }
        }
    }
    return allImagesInChildren;
}

// Switches between two exclusive looks: locked shows the lock with the parts counter, unlocked
// shows level and stars as far as their flags allow. It also hides the selected marker.
void CommanderPopupButton::SetupDisabledCommander() {
    const bool disabled = !AttachedCommander->IsUnlocked();
    views::Show(selectedCommanderContainer, false);
    views::Show(starsContainer, !disabled && starsEnabled);
    views::Show(levelContainer, !disabled && levelEnabled);
    views::Show(lockedCommanderContainer, disabled);
    for (const Weak<Image>& weak : GreyableImages()) {
        // The empty name matters on reuse: a button that last showed a locked commander loses its
        // grey look here.
        if (Image* image = weak.Get()) image->material = disabled ? disabledMaterial : std::string();
    }
    if (disabled) {
        views::SetText(partsCounterLabel, TalentPartsNeededForSummonFormatted());
    } else {
        // Zeros mean the player's own level and rank.
        SetupLevelAndStars(0, 0);
    }
}

// A forceLevel of 0 and a rankByLevel below 1 both mean "use the player's data". With (25, 0) and
// a player rank of 3 the label reads 25 and three stars are drawn.
void CommanderPopupButton::SetupLevelAndStars(std::int32_t forceLevel, std::int32_t rankByLevel) {
    if (levelEnabled) {
        views::SetText(levelLabel,
                       std::to_string(forceLevel != 0 ? forceLevel : AttachedCommander->playerData.Level));
    }
    if (!starsEnabled) return;
    SceneObject* stars = starsContainer.Get();
    if (stars == nullptr) return;
    // The stars are rebuilt from nothing on each call; without this a repeated set-up would add to
    // the old row.
    for (SceneObject* star : stars->Children()) Destroy(star);
    const std::int32_t rank = rankByLevel >= 1 ? rankByLevel : AttachedCommander->playerData.Rank;
    const auto& data = TroopsAndCommandersCommonData::Instance();
    for (std::int32_t i = 0; i < rank; ++i) {
        // Stars fill from the left at fixed places: five stand at -48, -24, 0, 24 and 48, centred,
        // while two stand at -48 and -24.
        views::Picture("Star " + std::to_string(i + 1), stars, {24, 24},
                       {-48.0f + 24.0f * static_cast<float>(i), 0}, data.rankStarSprite);
    }
}

std::int32_t CommanderPopupButton::StarsShown() const {
    const SceneObject* stars = starsContainer.Get();
    if (stars == nullptr || !stars->ActiveSelf()) return 0;
    std::int32_t count = 0;
    for (const SceneObject* star : stars->Children()) {
        // Stars marked destroyed may still be listed as children, so they are skipped; otherwise a
        // count right after a rebuild could include the old row.
        if (!star->IsDestroyed()) ++count;
    }
    return count;
}

// Call it after a set-up, since the set-up variants can show these parts again.
void CommanderPopupButton::ForceHideElementsForEventPrizeDisplay() {
    views::Show(lockedCommanderContainer, false);
    views::Show(starsContainer, false);
    views::Show(levelContainer, false);
    if (Image* icon = specIcon.Get()) {
        icon->Object().SetActive(false);
        if (SceneObject* frame = icon->Object().Parent()) frame->SetActive(false);
    }
}

void CommanderPopupButton::SetNameTooltip() {
    if (!AttachedCommander) return;
    SceneObject& object = Object();
    TooltipTrigger* trigger = &TooltipTriggerOn(object);
    // Escaped so that markup characters in a name are shown as text.
    trigger->SetText("TitleText", Utils::EscapeRichText(AttachedCommander->Name()));
    if (Button* tap = object.GetComponent<Button>()) {
        // Removes the OnClick listener that Build added, so a tap no longer chooses the commander.
        // It also keeps repeated calls from adding a second tooltip listener.
        tap->onClick.RemoveAllListeners();
        Weak<TooltipTrigger> weak(trigger);
        tap->onClick.AddListener([weak] {
            if (TooltipTrigger* shown = weak.Get()) shown->ShowTooltip();
        });
    }
}

// Clears only the grey look; the lock stays, and the next Setup of a locked commander greys the
// images again.
void CommanderPopupButton::ResetGrayscaleMaterial() {
    for (const Weak<Image>& weak : GreyableImages()) {
        if (Image* image = weak.Get()) image->material.clear();
    }
}

// Moves the marker only. IsSelected, which OnClick goes by, is separate and stays as it is.
void CommanderPopupButton::SetAsSelected(bool selected) {
    views::Show(selectedCommanderContainer, selected);
}

bool CommanderPopupButton::CanCommanderBeUnlocked() const {
    return AttachedCommander && commander_picker::CanCommanderBeUnlocked(*AttachedCommander);
}

std::string CommanderPopupButton::TalentPartsNeededForSummonFormatted() const {
    if (!AttachedCommander) return {};
    return commander_picker::TalentPartsNeededForSummonFormatted(*AttachedCommander,
                                                                 TroopsAndCommandersCommonData::Instance());
}

// A summonable commander shows the dot at once. An unlocked one shows it when skill points, being
// unseen and upgradeable talents add up to at least 1: no points, already seen, but one
// upgradeable talent gives 1. A commander neither summonable nor unlocked never shows it.
void CommanderPopupButton::CheckForNotifications() {
    UIComponentRedDot* dot = _redDot.Get();
    if (dot == nullptr || !AttachedCommander) return;
    const Commander& commander = *AttachedCommander;
    bool show = commander.IsSummonable();
    if (!show && commander.IsUnlocked()) {
        std::int32_t sum = commander.playerData.AvailableSkillPoints;
        if (!CommandersHandler::Instance().IsCommanderSeen(commander.CommanderID)) ++sum;
        for (const auto& talent : commander.staticData.Talents) {
            if (talent && talent->CanUpgrade()) ++sum;
        }
        show = sum > 0;
    }
    dot->ToggleVisibility(show, std::string(), false, true);
}

// OnEnable calls this, but it does nothing while NotificationEnabled is false. Code that sets the
// flag on a button already enabled has to call it again.
void CommanderPopupButton::RegisterNotificationsEvents() {
    if (!NotificationEnabled) return;
    // Drops earlier subscriptions first, so that calling twice does not run the check twice for
    // one event.
    UnregisterNotificationsEvents();
    Weak<CommanderPopupButton> self(this);
    const auto check = [self] {
        if (CommanderPopupButton* button = self.Get()) button->CheckForNotifications();
    };
    notificationEvents_.push_back(GameManagerEvents::OnRefreshPlayerItems.Subscribe(check));
    // The id in the event is ignored: a refresh of any commander repeats this button's check,
    // which reads its own commander afresh.
    notificationEvents_.push_back(
        GameManagerEvents::CommanderRefreshed.Subscribe([check](std::uint32_t) { check(); }));
    notificationEvents_.push_back(GameManagerEvents::GameLoadingHasFinished.Subscribe(check));
    notificationEvents_.push_back(GameManagerEvents::OnRefreshEquipmentOrSupply.Subscribe(check));
}

void CommanderPopupButton::UnregisterNotificationsEvents() {
    notificationEvents_.clear();
}

void CommanderPopupButton::OnEnable() {
    RegisterNotificationsEvents();
}

void CommanderPopupButton::OnDisable() {
    // This override replaces the base class's method, so the base clean-up has to be called by
    // hand.
    ResourceLoaderHelper::OnDisable();
    if (NotificationEnabled) UnregisterNotificationsEvents();
}

void CommanderPopupButton::LogAction(const std::string& target) {
    if (!AttachedCommander) return;
    commander_operations::LogCommanderWindowAction(
        {{"target", JsonNode(target)}, {"commander", JsonNode(AttachedCommander->CommanderID)}});
}

void CommanderPopupButton::OnClick() {
    if (!AttachedCommander) return;
    if (_isLineUpCommander) {
        const bool room = canSelectLineUp ? canSelectLineUp() : true;
        // Room matters only for adding. With a full line-up a chosen commander can still be tapped
        // out, while an unchosen one gets the toast and no event.
        if (!IsSelected && !room) {
            if (UINotification* toasts = UINotification::Instance())
                toasts->Show("", texts::Term("UserProfileSaveLineUpTooMany"), "_empty");
            return;
        }
        // Flipped before the event, so that listeners reading the button see the same state as the
        // argument they receive.
        IsSelected = !IsSelected;
        onSelectLineUpCommander.Invoke(AttachedCommander->CommanderID, IsSelected);
        return;
    }
    LogAction("commanderAvatar");
    onUserSelectedCommander.Invoke(AttachedCommander->CommanderID);
}

// Arrows and swipes skip the line-up branch of OnClick: they report the commander as a plain
// choice in either mode.
void CommanderPopupButton::OnClickArrow(const std::string& direction) {
    if (!AttachedCommander) return;
    LogAction("arrow" + direction);
    onUserSelectedCommander.Invoke(AttachedCommander->CommanderID);
}

void CommanderPopupButton::OnSwipe(const std::string& direction) {
    if (!AttachedCommander) return;
    LogAction("swipe" + direction);
    onUserSelectedCommander.Invoke(AttachedCommander->CommanderID);
}

// Sizes and offsets are mostly fractions of the size, measured from the centre. At size 100 the
// specialization frame is 30 wide at (-35, 35), so its edges meet the upper left corner.
CommanderPopupButton* CommanderPopupButton::Build(SceneObject& parent, float size) {
    using namespace views;
    SceneObject* root = MakeRect("Commander Button", &parent, {size, size});
    auto* button = root->AddComponent<CommanderPopupButton>();
    // Parts placed in this area are the ones GreyableImages finds; a part that must keep its
    // colour goes under the root instead.
    SceneObject* area = Stretched("Active Area", root);
    button->activeArea = Weak<SceneObject>(area);
    Image* frame = Picture("Frame", area, {size, size}, {});
    frame->raycastTarget = true;  // the button's face takes the taps
    button->avatarBackgroundFrame = Weak<Image>(frame);
    button->avatar = Weak<Image>(Picture("Avatar", area, {size * 0.86f, size * 0.86f}, {}));
    SceneObject* specFrame =
        MakeRect("Specialization", area, {size * 0.3f, size * 0.3f}, {-size * 0.35f, size * 0.35f});
    specFrame->AddComponent<Image>()->spriteName = "specialization_frame";
    button->specIcon = Weak<Image>(Picture("Icon", specFrame, {size * 0.26f, size * 0.26f}, {}));
    SceneObject* level = MakeRect("Level", root, {size * 0.4f, size * 0.22f}, {size * 0.3f, -size * 0.39f});
    level->AddComponent<Image>()->spriteName = "level_background";
    button->levelContainer = Weak<SceneObject>(level);
    Text* levelText = Label("Text", level, {size * 0.4f, size * 0.22f}, {}, 20);
    levelText->alignment = Text::Alignment::Center;
    button->levelLabel = Weak<Text>(levelText);
    // The height of 24 matches the star size, and the offset puts the row's upper edge on the
    // button's: at size 100 the centre is 38 and the edge 50.
    button->starsContainer = Weak<SceneObject>(MakeRect("Stars", root, {size, 24}, {0, size * 0.5f - 12}));
    SceneObject* locked = MakeRect("Locked", root, {size, size * 0.3f}, {0, -size * 0.35f});
    // A dark band, so that the owned count in its colour stands out on it, grey look or not.
    Image* lockBand = locked->AddComponent<Image>();
    lockBand->spriteName = "lock_background";
    lockBand->color = Color{0.08f, 0.08f, 0.1f, 0.9f};
    Text* parts = Label("Parts", locked, {size, size * 0.3f}, {}, 20);
    parts->alignment = Text::Alignment::Center;
    button->partsCounterLabel = Weak<Text>(parts);
    button->lockedCommanderContainer = Weak<SceneObject>(locked);
    locked->SetActive(false);
    // The marker rings the face, drawn under the level, stars and lock so that their texts stay readable.
    Image* selected = Picture("Selected", root, {size, size}, {}, "commander_selected");
    // Index 1 comes right after the active area, the root's first child.
    selected->Object().SetSiblingIndex(1);
    button->selectedCommanderContainer = Weak<SceneObject>(&selected->Object());
    selected->Object().SetActive(false);
    // The notification dot at the upper right, drawn while the commander wants the player's
    // attention (only on pickers that switch notifications on).
    SceneObject* dotObject =
        MakeRect("Red Dot", root, {size * 0.2f, size * 0.2f}, {size * 0.4f, size * 0.4f});
    // Starts disabled, so a new button shows no dot before a check has run.
    dotObject->AddComponent<Canvas>()->SetEnabled(false);
    Image* dotImage = dotObject->AddComponent<Image>();
    dotImage->spriteName = "red_dot";
    // Taps on the dot must not be caught by it, as it overlaps the face.
    dotImage->raycastTarget = false;
    auto* dot = dotObject->AddComponent<UIComponentRedDot>();
    dot->_rectTransform = Weak<RectTransform>(dotObject->GetComponent<RectTransform>());
    dot->_canvas = Weak<Canvas>(dotObject->GetComponent<Canvas>());
    button->_redDot = Weak<UIComponentRedDot>(dot);
    auto* tap = root->AddComponent<Button>();
    tap->targetGraphic = Weak<Graphic>(frame);
    Weak<CommanderPopupButton> self(button);
    tap->onClick.AddListener([self] {
        if (CommanderPopupButton* b = self.Get()) b->OnClick();
    });
    return button;
}

}  // namespace bluegray
