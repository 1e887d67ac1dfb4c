// The new-item badges of the older widget kit, which count the items received and not yet looked at
// (GameManager::_recentItems): the badge of a top-level item tab (UIItemsCategoryTabButton), a
// category sub-tab that marks its category as seen when the player leaves it (UIItemsSubTabButton),
// and a fading counter of all new items but chat bubbles and avatars (UINewItemsNotify). Each
// recounts on every change of the new-item flag and whenever it becomes active. Main thread only.
//
// Points of attention:
// - A Store tab or sub-tab never shows a badge and never marks anything seen.
// - An entry whose id the catalogue lacks counts only on the category tab; marking a category seen
//   keeps it.
#pragma once

#include <cstdint>
#include <memory>

#include "model/items/item_types.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class WidgetLabel;
class WidgetToggle;
class Tween;

class UIItemsCategoryTabButton : public Component {
  public:
    enum class ParentTab : std::int32_t { Store = 0, MyItems = 1 };
    Weak<WidgetLabel> notificationIndicator;
    ParentTab parentTab = ParentTab::MyItems;

    void RefreshNotifier();

  protected:
    void Start() override;
    void OnEnable() override { RefreshNotifier(); }

  private:
    Subscription recentItems_;
};

class UIItemsSubTabButton : public Component {
  public:
    enum class ParentTab : std::int32_t { Store = 0, MyItems = 1 };
    enum class SubTabButton : std::int32_t { Speedup = 1, Resource = 2, War = 3, Special = 4, Treasure = 5 };
    Weak<WidgetLabel> notificationIndicator;
    Weak<WidgetToggle> toggle;
    ParentTab parentTab = ParentTab::MyItems;
    SubTabButton subTabButton = SubTabButton::Speedup;

    ItemCategory _category() const { return static_cast<ItemCategory>(subTabButton); }
    void RefreshNotifier();
    void MarkCategoryAsSeen();
    void Toggle(bool isOn);

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override { RefreshNotifier(); }
    void OnDisable() override;

  private:
    Subscription recentItems_;
};

class UINewItemsNotify : public Component {
  public:
    Weak<WidgetLabel> newItemsLabel;
    Weak<SceneObject> uncollectedQuestsHolder;

    void RefreshNotifier();
    // The holder's opacity (its widget's, or 1 without one).
    float HolderAlpha() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override { RefreshNotifier(); }

  private:
    Subscription recentItems_;
    std::shared_ptr<Tween> fade_;
};

}  // namespace bluegray
