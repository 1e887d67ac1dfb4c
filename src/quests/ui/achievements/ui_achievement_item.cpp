/*
 * Draws one achievement as a framed icon and decides what a tap on it does. Set serves the listing
 * and the edit slots, SetForPlayerProfile the slots of a profile; both store the achievement and
 * the empty flag, then reset every part whose visibility depends on them, since the same item is
 * filled again and again. A tap opens the title tooltip, or the wall from an empty slot of the own
 * profile. The remove button starts a routine that takes the favourite out of SlotNumber, which
 * whoever builds the item has to assign.
 */
#include "quests/ui/achievements/ui_achievement_rows.hpp"

#include <string>
#include <utility>

#include "core/game/game_manager.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "quests/achievements/achievement_operations.hpp"
#include "quests/ui/achievements/achievement_pulse.hpp"
#include "quests/ui/achievements/achievements_modal_shared.hpp"
#include "quests/ui/achievements/ui_modal_achievements.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIAchievementItem::Awake() {
    Weak<UIAchievementItem> self(this);
    if (ScaleButton* remove = _removeButton.Get())
        remove->onClick.AddListener([self] {
            if (auto* item = self.Get()) item->RemoveAchievements();
        });
}

std::string UIAchievementItem::GetAchievementFrameByCategory(AchievementCategory category) const {
    const auto found = _achievementFrameIcons.find(category);
    // A category without an entry gives an empty sprite name. The map is filled in Build, so a new
    // category needs a frame there as well.
    return found != _achievementFrameIcons.end() ? found->second : std::string();
}

void UIAchievementItem::Set(DisplayType displayType, std::shared_ptr<Achievement> achievement, bool isEmpty) {
    AchievementDisplayType = displayType;
    _achievement = std::move(achievement);
    _isEmpty = isEmpty;
    const bool edit = displayType == DisplayType::Edit;
    views::Show(_removeButton, edit && !isEmpty);
    views::Show(_plusImage, edit && isEmpty);
    ScaleButton* button = _button.Get();
    if (button != nullptr) {
        // Set may run many times on one item, and without this each run would leave another
        // tooltip handler behind.
        button->onClick.RemoveAllListeners();
        button->interactable = edit && !isEmpty;
        // In a listing the button object stays active but takes no taps. Outside a listing an
        // empty item has its button object switched off altogether.
        button->Object().SetActive(displayType == DisplayType::Listing || !isEmpty);
    }
    views::Show(_achievementMilestonePointsHolder, displayType == DisplayType::Listing);
    if (displayType == DisplayType::Listing && _achievement)
        views::SetText(_achievementMilestonePoints,
                       Utils::FormatNumberKilo(static_cast<std::int64_t>(_achievement->Points())));
    // A listing shows the frame and the image even for an empty item; in the other modes both
    // depend on there being an achievement.
    const bool filled = displayType == DisplayType::Listing || !isEmpty;
    views::Show(_selectedFrame, filled);
    views::Show(_achievementImage, filled);
    if (Image* icon = _achievementImage.Get(); icon != nullptr && _achievement && !isEmpty)
        icon->spriteName = _achievement->GetSpriteName();
    if (edit && !isEmpty && button != nullptr) {
        // The first call only prepares the tooltip's text and placement. The tap calls it again
        // with true, which sets the same options and then opens it above the item.
        OnShowTooltip(false, false);
        Weak<UIAchievementItem> self(this);
        button->onClick.AddListener([self] {
            if (auto* item = self.Get()) item->OnShowTooltip(true, false);
        });
    }
    views::Show(_emptyFrame, isEmpty);
    if (Image* frame = _selectedFrame.Get())
        frame->spriteName =
            GetAchievementFrameByCategory(isEmpty ? AchievementCategory::None : GetAchievementCategory());
}

void UIAchievementItem::SetForPlayerProfile(DisplayType displayType, std::shared_ptr<Achievement> achievement,
                                            bool isEmpty, bool ownProfile) {
    AchievementDisplayType = displayType;
    _achievement = std::move(achievement);
    _isEmpty = isEmpty;
    views::Show(_removeButton, false);
    views::Show(_achievementImage, !isEmpty);
    views::Show(_selectedFrame, !isEmpty);
    views::Show(_achievementMilestonePointsHolder, false);
    views::Show(_emptyFrame, isEmpty);
    if (Image* frame = _selectedFrame.Get())
        frame->spriteName = GetAchievementFrameByCategory(
            isEmpty || !_achievement ? AchievementCategory::None : GetAchievementCategory());
    if (!isEmpty && _achievement) {
        if (Image* icon = _achievementImage.Get()) icon->spriteName = _achievement->GetSpriteName();
        views::SetText(_achievementMilestonePoints,
                       Utils::FormatNumberKilo(static_cast<std::int64_t>(_achievement->Points())));
    }
    ScaleButton* button = _button.Get();
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    Weak<UIAchievementItem> self(this);
    views::Show(_plusImage, ownProfile && isEmpty);
    // An empty slot stays active on the own profile, where it leads to the wall. On another
    // player's profile it is switched off and gets no handler.
    button->Object().SetActive(ownProfile || !isEmpty);
    button->interactable = ownProfile || !isEmpty;
    if (!isEmpty) {
        // The same two-step tooltip as in Set, but opened below the item.
        OnShowTooltip(false, true);
        button->onClick.AddListener([self] {
            if (auto* item = self.Get()) item->OnShowTooltip(true, true);
        });
    } else if (ownProfile) {
        // Nothing is captured, because opening the wall does not depend on this item or on which
        // slot was tapped.
        button->onClick.AddListener([] { OpenAchievementsWindow(); });
    }
}

// Sets all the options again on each call, so the title follows the achievement now stored. With
// showTooltip false the tooltip is only prepared and nothing opens.
void UIAchievementItem::OnShowTooltip(bool showTooltip, bool showTooltipAtBottom) {
    Button* button = _button.Get();
    if (button == nullptr) return;
    TooltipTrigger* trigger = &TooltipTriggerOn(button->Object());
    trigger->options.styleName = "CleanSimpleJustTitle";
    trigger->SetText("TitleText", _achievement ? _achievement->GetTitle() : std::string());
    trigger->options.blocking = false;
    trigger->options.maxTextWidth = 300;
    trigger->options.staysOpen = true;
    // The tooltip is opened by the ShowTooltip call below, which the button's click handler
    // reaches.
    trigger->options.openedByCode = true;
    trigger->options.alignment = TooltipAlignment::Middle;
    trigger->options.position = showTooltipAtBottom ? TooltipPosition::Below : TooltipPosition::Above;
    if (showTooltip) trigger->ShowTooltip();
}

void UIAchievementItem::RemoveAchievements() {
    // An empty slot may still hold a placeholder achievement, so the flag is checked as well as
    // the pointer. Without the check a placeholder could be reported in the metric and sent for
    // removal.
    if (_isEmpty || !_achievement) return;
    achievements::Metric("tapOnRemoveAchievementAsFavoriteRedButton",
                         achievements::RowsMetricOf(*_achievement));
    // The routine gets a weak reference and not this, because the item may be destroyed before the
    // routine runs.
    achievements::Start(IRemove(Weak<UIAchievementItem>(this)), "the favourite removal");
}

Routine UIAchievementItem::IRemove(Weak<UIAchievementItem> self) {
    UIAchievementItem* item = self.Get();
    if (item == nullptr) co_return;
    // The achievement and the slot are copied before the co_await. The item can be refilled or
    // destroyed while the removal is pending, and the routine does not touch it after this point.
    const std::shared_ptr<Achievement> achievement = item->_achievement;
    const std::int32_t slot = item->SlotNumber;
    co_await achievements::IRemoveFavourite(achievement, slot);
}

void UIAchievementItem::OpenAchievementsWindow() {
    achievements::Open(false, AchievementsScreen::Wall, nullptr);
}

UIAchievementItem* UIAchievementItem::Build(SceneObject& parent, const std::string& name, Vector2 at,
                                            float size) {
    using namespace views;
    SceneObject* root = MakeRect(name, &parent, {size, size}, at);
    // The root is inactive while the item is put together, so that Awake runs only after the
    // activation at the end. Awake reads _removeButton once; if it ran right at AddComponent it
    // would find null and the button would stay without a listener.
    root->SetActive(false);
    auto* item = root->AddComponent<UIAchievementItem>();
    item->_achievementFrameIcons = {{AchievementCategory::None, "achievement_frame_none"},
                                    {AchievementCategory::Warfare, "achievement_frame_warfare"},
                                    {AchievementCategory::Coalition, "achievement_frame_coalition"},
                                    {AchievementCategory::Administration, "achievement_frame_administration"},
                                    {AchievementCategory::Community, "achievement_frame_community"}};
    item->_emptyFrame =
        Weak<Image>(achievements::RowsFrame(*root, "Empty Frame", size, Color{0.4f, 0.4f, 0.45f, 1}));
    item->_selectedFrame =
        Weak<Image>(achievements::RowsFrame(*root, "Frame", size, Color{0.75f, 0.6f, 0.3f, 1}));
    item->_achievementImage = Weak<Image>(Picture("Icon", root, {size * 0.75f, size * 0.75f}, {}));
    Image* plus = Picture("Plus", root, {size * 0.4f, size * 0.4f}, {}, "plus_icon");
    item->_plusImage = Weak<SceneObject>(&plus->Object());
    // The whole item takes the taps (a tooltip, or the wall from an empty own slot).
    SceneObject* hit = MakeRect("Button", root, {size, size});
    auto* hitImage = hit->AddComponent<Image>();
    // The image is fully transparent: it draws nothing and is there as the button's graphic, to
    // give the taps an area as large as the item.
    hitImage->color = Color{1, 1, 1, 0};
    auto* button = hit->AddComponent<ScaleButton>();
    button->targetGraphic = Weak<Graphic>(hitImage);
    item->_button = Weak<ScaleButton>(button);
    // The points strip lies along the bottom edge: at size 110 it is centred at -37 and spans -55
    // to -19.
    SceneObject* points = MakeRect("Points", root, {size, 36}, {0, -size / 2 + 18});
    points->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    // The strip lies over the hit area, so it must not catch taps itself; otherwise the lower part
    // of the item would not react.
    points->GetComponent<Image>()->raycastTarget = false;
    item->_achievementMilestonePointsHolder = Weak<SceneObject>(points);
    item->_achievementMilestonePoints = Weak<Text>(Label("Text", points, {size, 36}, {}, 22));
    // Created after the hit area so that it lies on top and gets its own taps. At size 110 it is
    // centred at 45 and reaches 73, which is 18 beyond the item's edge of 55.
    item->_removeButton = Weak<ScaleButton>(
        MakeButton<ScaleButton>("Remove", root, {56, 56}, {size / 2 - 10, size / 2 - 10}, "X", 26));
    root->SetActive(true);
    return item;
}

}  // namespace bluegray
