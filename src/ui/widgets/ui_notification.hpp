// Toasts: the short messages that slide in at the top of the screen after an action. One service
// keeps a queue of toast objects and shows them one at a time, each for a slot of 3 seconds, with a
// notification sound; a tap on a toast clears them all. Toasts are not shown while the game tutorial
// runs. Beside them, two message strips (error and info) slide down, stay two seconds and slide away.
//
// Points of attention:
// - One display routine at most: a toast queued while one is on screen waits for the end of the
//   on-screen toast's slot; a toast queued while the service is inactive is shown once it is active.
// - StopShowingNotifications also stops the on-screen toast's hide timer and the display routine, so
//   a timer of a cleared toast never removes a later one.
// - A toast whose object was destroyed before its turn is dropped with only the sound.
// - Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/engine/singleton.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/event.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/widgets/ui_notification_item.hpp"

namespace bluegray {

class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;

// Reward pairs (RewardPair, RewardList): the item's icon sprite name, then the amount text as the
// caller formatted it.

// One reward entry of a canvas reward toast.
class UIComponentNotificationReward : public Component, public ICopyRetargetable {
  public:
    Weak<Text> _title;
    Weak<Image> _icon;

    void Set(const RewardPair& reward);
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

    // The amount text of a reward: for speed-up keys, "count x seconds" shows the count and the short
    // friendly duration; anything that does not parse is shown unchanged.
    static std::string AmountText(const std::string& key, const std::string& amount);
    // The atlas an icon sprite is taken from.
    static std::string AtlasFor(const std::string& key);
};

// The canvas toast view.
class UIComponentNotification : public Component, public ICopyRetargetable {
  public:
    Weak<Text> _title;
    Weak<Text> _description;
    Weak<Image> _icon;
    Weak<Image> _accent;
    Weak<Button> _button;
    Weak<SceneObject> _rewards;
    Weak<SceneObject> _rewardPrefab;

    void Set(const std::string& title, const std::string& description, const std::string& iconName);
    void Set(const std::string& title, const std::map<std::string, std::string>& rewards,
             const std::string& iconName);
    void Set(const std::string& title, const RewardList& rewards, const std::string& iconName);
    void SetState(const std::string& iconName);
    void SetIcon(const std::string& iconName);
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

    static constexpr Color kErrorAccent{1, 0.22f, 0.19f, 1};
    static constexpr Color kDefaultAccent{0.48f, 1, 0.33f, 1};
};

// Fades a toast (its canvas group, or the widget kit's opacity of a widget-layer toast) to `to`.
TweenPtr FadeToast(SceneObject* toast, float to, float duration);

class UINotification : public Singleton<UINotification> {
  public:
    Weak<SceneObject> _widgetParent;
    Weak<SceneObject> _notificationItemGeneralPrefab;
    Weak<SceneObject> _notificationItemWRewardsPrefab;
    Weak<SceneObject> _notificationsHolder;
    Weak<SceneObject> _notificationPrefab;
    static constexpr float DISPLAY_DURATION = 3.0f;
    static constexpr float ANIMATION_DURATION = 0.3f;
    // Seconds from the start of a toast's slot until it starts to fade out.
    static constexpr double HIDE_AFTER = 2.4;
    bool _isNewNotificationEnabled = true;
    // A toast comes on screen (its slot starts): for those who report what the player is shown.
    static inline Event<const SceneObject&> Displayed;

    void Show(const std::string& title, const std::string& textContent, const std::string& iconName);
    void ShowWithRewards(const std::string& title, const std::map<std::string, std::string>& rewards,
                         const std::string& iconName);
    void ShowWithRewards(const std::string& title, const RewardList& rewards, const std::string& iconName);
    void StopShowingNotifications();

    // The toasts waiting or on screen, the head first.
    std::vector<SceneObject*> Queued() const;

  protected:
    void OnEnable() override;

  private:
    SceneObject* InstantiateAndSetNotification(const std::function<void(UIComponentNotification&)>& fill);
    SceneObject* InstantiateSimpleWidgetNotification(const std::string& title, const std::string& text,
                                                     const std::string& iconName);
    SceneObject* InstantiateRewardsWidgetNotification(
        const std::function<void(UINotificationItemWRewards&)>& fill);
    SceneObject* InstantiateWidget(const Weak<SceneObject>& prefab);
    void AnchorWidgetNotification(SceneObject& toast);
    void QueueNotification(SceneObject* toast);
    Routine QueueNotificationCoroutine();
    void DisplayNotification();
    void HideNotification();
    Routine HideTimer(double seconds);
    void FadeOutAndDestroy(SceneObject* toast);
    void StartDisplayRoutine();

    std::deque<Weak<SceneObject>> _notificationsQueue;
    RoutineHandle displayRoutine_;
    RoutineHandle hideTimer_;
};

// A message strip: slides down with its text, stays two seconds, slides away.
class ErrorDisplay : public Component, public ICopyRetargetable {
  public:
    Weak<CanvasGroup> _canvasGroup;
    Weak<Text> _errorText;

    void Display(const std::string& message);
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;
};

class LocalNotificationsManager : public ZOLT::Singleton<LocalNotificationsManager> {
  public:
    Weak<ErrorDisplay> _errorDisplay;
    Weak<ErrorDisplay> _infoDisplay;

    void DisplayError(const std::string& message);
    void DisplayInfo(const std::string& message);
};

}  // namespace bluegray
