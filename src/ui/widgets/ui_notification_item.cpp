/*
 * Fills the widget-layer toasts and handles taps on them. The service copies a template, calls Set
 * on the copy once and queues it; a tap goes back to the service, which clears every toast. Both
 * reward forms of Set meet in Fill and differ in how amounts are written. Titles, descriptions and
 * listed amounts pass through one conversion from rich text to the kit's own codes, so text from
 * outside cannot act as formatting.
 */
#include "ui/widgets/ui_notification_item.hpp"

#include "foundation/text/rich_text.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_grid.hpp"
#include "platform/widgets/rich_text.hpp"
#include "ui/core/interface_hooks.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {
namespace {

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// A toast's texts are written for the canvas toast, in rich text with outside text escaped for it;
// a widget-kit toast shows the characters the canvas one would, escaped for the kit's codes.
std::string ToastKitText(const std::string& richText) {
    // The order matters: the rich text is reduced to its visible characters first, and only the
    // result is escaped for the kit.
    return Utils::EscapeWidgetText(ParseRichText(richText).visible);
}

// The fade comes from the tapped toast, the clearing from the service; without a service only the
// fade runs.
void FadeAndClear(SceneObject& toast, float duration) {
    FadeToast(&toast, 0, duration);
    if (UINotification* service = UINotification::Instance()) service->StopShowingNotifications();
}

}  // namespace

void UINotificationItem::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                  const SceneObject& copyRoot) {
    RetargetToCopy(title, originalRoot, copyRoot);
    RetargetToCopy(description, originalRoot, copyRoot);
    RetargetToCopy(icon, originalRoot, copyRoot);
}

void UINotificationItem::Set(const std::string& notificationTitle, const std::string& notificationDescription,
                             const std::string& iconName) {
    if (WidgetLabel* t = title.Get()) t->text = ToastKitText(notificationTitle);
    if (WidgetLabel* d = description.Get()) d->text = ToastKitText(notificationDescription);
    std::string sprite = iconName;
    // Only this exact name is replaced. The side's number goes in front, so a side of value 1
    // gives "1_advisor_circle", and without a user the South side is used. The enum's numbers are
    // thus part of sprite names and cannot be changed alone.
    if (iconName == "advisor_circle") {
        const auto& user = Game::Instance().m_User;
        const int side = static_cast<int>(user ? user->GetPlayerSide() : PlayerSide::South);
        sprite = std::to_string(side) + "_advisor_circle";
    }
    if (WidgetSprite* i = icon.Get()) {
        // Looked up with the final name, after the side was added, since the plain name is not the
        // sprite shown.
        i->atlas = InterfaceHooks::Instance().AtlasHasSprite("GameAtlas", sprite) ? "GameAtlas" : "GameItems";
        i->spriteName = sprite;
    }
}

void UINotificationItem::OnClick() {
    FadeAndClear(Object(), 0.2f);
}

void UINotificationItemWRewards::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                          const SceneObject& copyRoot) {
    RetargetToCopy(title, originalRoot, copyRoot);
    RetargetToCopy(icon, originalRoot, copyRoot);
    RetargetToCopy(grid, originalRoot, copyRoot);
    RetargetToCopy(rewardItemPrefab, originalRoot, copyRoot);
    RetargetToCopy(_background, originalRoot, copyRoot);
}

// Map amounts go through the speed-up rule, so "2x3600" under a speed-up key shows a duration.
void UINotificationItemWRewards::Set(const std::string& _title,
                                     const std::map<std::string, std::string>& rewards,
                                     const std::string& iconName) {
    dict = rewards;
    Fill(_title, RewardList(rewards.begin(), rewards.end()), iconName, true);
}

// Listed amounts are shown as the caller wrote them, and dict keeps what the last map call left
// there.
void UINotificationItemWRewards::Set(const std::string& _title, const RewardList& rewards,
                                     const std::string& iconName) {
    Fill(_title, rewards, iconName, false);
}

void UINotificationItemWRewards::Fill(const std::string& _title, const RewardList& rewards,
                                      const std::string& iconName, bool speedUpRule) {
    if (WidgetLabel* t = title.Get()) t->text = ToastKitText(_title);
    if (WidgetSprite* i = icon.Get()) i->spriteName = iconName;
    WidgetGrid* layout = grid.Get();
    const SceneObject* entryTemplate = rewardItemPrefab.Get();
    if (layout && entryTemplate) {
        // Entries are added to those already in the grid, so Fill expects a fresh copy of the
        // toast.
        for (const RewardPair& reward : rewards) {
            SceneObject* entry = InstantiateWithReferences(*entryTemplate, &layout->Object());
            entry->SetActive(true);
            if (auto* label = entry->GetComponentInChildren<WidgetLabel>(true)) {
                label->text = speedUpRule
                                  ? UIComponentNotificationReward::AmountText(reward.first, reward.second)
                                  : ToastKitText(reward.second);
            }
            if (auto* sprite = entry->GetComponentInChildren<WidgetSprite>(true)) {
                const bool commander = Contains(reward.first, "commander_equipment_") ||
                                       Contains(reward.first, "commander_supplies_");
                sprite->atlas = commander ? "HeroEquipmentAtlas" : "GameItems";
                sprite->spriteName = reward.first;
            }
        }
    }
    // Four rewards stand in one column of four rows; five go into two columns and need three rows.
    // The count is that of the list, whether or not entries could be made.
    const bool twoColumns = rewards.size() >= 5;
    if (layout) layout->maxPerLine = twoColumns ? 2 : 1;
    backgroundBottomOffset = twoColumns ? -30 : 0;
    if (Widget* background = _background.Get()) {
        background->bottomAnchor.absolute = backgroundBottomOffset;
        // The new offset is applied to the background here, after absolute has been set.
        background->UpdateAnchors();
    }
    // Comes last, because the layout depends on both the new entries and maxPerLine.
    if (layout) layout->Reposition();
}

void UINotificationItemWRewards::OnClick() {
    FadeAndClear(Object(), 0.3f);
}

}  // namespace bluegray
