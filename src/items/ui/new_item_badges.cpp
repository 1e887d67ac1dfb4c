/*
 * Counts the new items in GameManager::_recentItems, which maps an item id to an amount, and shows
 * the sums on the inventory's tabs, sub-tabs and a general notifier. The badges subscribe to
 * GameManager::UpdateRecentItems in Start and recount the whole map at each notice. Leaving a
 * sub-tab takes its category out of the map and fires the same flag, so the other badges follow.
 * Code that changes the map has to fire the flag too, or the badges keep their old numbers.
 */
#include "items/ui/new_item_badges.hpp"

#include <unordered_map>

#include "core/game/game_manager.hpp"
#include "foundation/format/number_format.hpp"
#include "items/model/items_handler.hpp"
#include "model/items/item.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_toggle.hpp"
#include "platform/widgets/tween.hpp"

namespace bluegray {
namespace {

// Subscribes `refresh` to the new-item flag; a failing recount is reported and the badge stays.
template <typename W>
Subscription WatchRecentItems(W* widget) {
    // The weak handle turns a notice that arrives after the widget is gone into a no-op.
    Weak<W> self(widget);
    return GameManager::UpdateRecentItems.Subscribe([self](const bool&) {
        try {
            if (W* w = self.Get()) w->RefreshNotifier();
        } catch (const std::exception& error) {
            GameManager::LogException(error);
        }
    });
}

void ShowBadge(const Weak<WidgetLabel>& label, std::int64_t count) {
    WidgetLabel* text = label.Get();
    if (text == nullptr) return;
    // The label's parent is the visible badge, so hiding it at 0 hides the number along with its
    // background.
    if (SceneObject* badge = text->Object().Parent()) badge->SetActive(count > 0);
    text->text = std::to_string(count);
}

std::int64_t CountOfCategory(ItemCategory category) {
    const ItemsHandler& items = ItemsHandler::Instance();
    std::int64_t count = 0;
    for (const auto& [id, amount] : GameManager::_recentItems) {
        const std::shared_ptr<Item>& entry = items.GetItemConfig(id);
        // Amounts are added, not ids: two items of this category with 3 and 2 count as 5. An id
        // without a catalogue entry belongs to no category and is skipped.
        if (entry && entry->ItemCategory() == category) count += amount;
    }
    return count;
}

}  // namespace

// ---- UIItemsCategoryTabButton

void UIItemsCategoryTabButton::Start() {
    // Only the player's own items have new ones to show, so the other tabs never subscribe.
    if (parentTab == ParentTab::MyItems) recentItems_ = WatchRecentItems(this);
}

void UIItemsCategoryTabButton::RefreshNotifier() {
    if (!notificationIndicator || parentTab == ParentTab::Store) return;
    std::int64_t count = 0;
    for (const auto& [id, amount] : GameManager::_recentItems) count += amount;
    ShowBadge(notificationIndicator, count);
}

// ---- UIItemsSubTabButton

void UIItemsSubTabButton::Awake() {
    if (WidgetToggle* own = Object().GetComponent<WidgetToggle>()) {
        toggle = Weak<WidgetToggle>(own);
        Weak<UIItemsSubTabButton> self(this);
        Weak<WidgetToggle> weak(own);
        // Both handles are weak because the toggle stores this handler and may call it after the
        // button is gone.
        own->onChange.push_back([self, weak] {
            UIItemsSubTabButton* button = self.Get();
            if (button != nullptr && weak) button->Toggle(weak->value);
        });
    }
}

void UIItemsSubTabButton::Start() {
    recentItems_ = WatchRecentItems(this);
}

void UIItemsSubTabButton::OnDisable() {
    // Closing the screen on this sub-tab counts as leaving it.
    if (WidgetToggle* t = toggle.Get(); t != nullptr && t->value) MarkCategoryAsSeen();
}

void UIItemsSubTabButton::RefreshNotifier() {
    if (!notificationIndicator || parentTab == ParentTab::Store) return;
    ShowBadge(notificationIndicator, CountOfCategory(_category()));
}

void UIItemsSubTabButton::MarkCategoryAsSeen() {
    if (parentTab == ParentTab::Store) return;
    const ItemsHandler& items = ItemsHandler::Instance();
    std::unordered_map<std::int32_t, std::int32_t> kept;
    for (const auto& [id, amount] : GameManager::_recentItems) {
        const std::shared_ptr<Item>& entry = items.GetItemConfig(id);
        // Ids without a catalogue entry are kept. If items 10 and 12 are in this category and 11
        // is not, {10:3, 11:1, 12:2} becomes {11:1}. The map is replaced only after the loop, so
        // it never changes while being walked.
        if (!entry || entry->ItemCategory() != _category()) kept.emplace(id, amount);
    }
    GameManager::_recentItems = std::move(kept);
    // The value is true each time, so the notice is forced; the badges must recount even if the
    // flag already held true.
    GameManager::UpdateRecentItems.SetValueAndForceNotify(true);
}

void UIItemsSubTabButton::Toggle(bool isOn) {
    // Items count as seen when the sub-tab is left, not when it is opened, so the badge stays
    // while the player looks at them.
    if (!isOn) MarkCategoryAsSeen();
    RefreshNotifier();
}

// ---- UINewItemsNotify

void UINewItemsNotify::Awake() {
    // A holder that is already set wins; the label's parent is only the fallback.
    if (WidgetLabel* label = newItemsLabel.Get(); label != nullptr && !uncollectedQuestsHolder) {
        uncollectedQuestsHolder = Weak<SceneObject>(label->Object().Parent());
    }
}

void UINewItemsNotify::Start() {
    recentItems_ = WatchRecentItems(this);
}

float UINewItemsNotify::HolderAlpha() const {
    const SceneObject* holder = uncollectedQuestsHolder.Get();
    const Widget* widget = holder ? holder->GetComponent<Widget>() : nullptr;
    return widget ? widget->alpha : 1.0f;
}

void UINewItemsNotify::RefreshNotifier() {
    const ItemsHandler& items = ItemsHandler::Instance();
    std::int64_t count = 0;
    for (const auto& [id, amount] : GameManager::_recentItems) {
        const std::shared_ptr<Item>& entry = items.GetItemConfig(id);
        // Chat and avatar vanity items don't raise this notifier, nor do ids without a catalogue
        // entry.
        if (!entry || entry->ItemCategory() == ItemCategory::VanityChat ||
            entry->ItemCategory() == ItemCategory::VanityAvatar)
            continue;
        count += amount;
    }
    if (SceneObject* holder = uncollectedQuestsHolder.Get()) {
        if (auto* widget = holder->GetComponent<Widget>()) {
            Weak<Widget> weak(widget);
            // The running fade is stopped first, or two tweens would write the same alpha. The new
            // one reads the current alpha and heads for 1 with at least one new item, else for 0.
            if (fade_) fade_->Kill();
            fade_ = TweenTo([weak] { return weak ? weak->alpha : 0.0f; },
                            [weak](float alpha) {
                                if (Widget* w = weak.Get()) w->alpha = alpha;
                            },
                            count >= 1 ? 1.0f : 0.0f, 0.3f);
        }
    }
    if (WidgetLabel* label = newItemsLabel.Get()) label->text = Utils::FormatNumberKilo(count);
}

}  // namespace bluegray
