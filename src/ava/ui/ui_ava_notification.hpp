// The duel's notice layer: short banners about the battlefield (it opens, a building was occupied,
// buildings are contested, the battle ends soon, the battle ended), shown one at a time in arrival
// order, each for a slot of a few seconds with the notification sound, faded in and out. Beside it,
// the battle-end reminder: a one-shot timer that shows "AvaEndingNotification".
//
// Points of attention:
// - The display duration is one value for the layer: every show call overwrites it, and every banner
//   displayed after that call uses it, banners queued earlier included; a wait under way keeps its
//   length.
// - A tap on a banner fades the whole layer out (unless the banner blocks it) and clears the general
//   toasts; the next banner displayed makes the layer opaque again, so later banners stay visible.
// - A new reminder replaces the pending one; the reminder does not depend on the layer's visibility.
// - A countdown banner's timer ticks once when it is enabled (at once when it already is) and then
//   every second until the banner is disabled.
// Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "foundation/engine/singleton.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Button;
class Canvas;
class CanvasGroup;
class Image;
class Text;

class UIAvANotificationItem : public Component, public ICopyRetargetable {
  public:
    Weak<Text> _title;
    Weak<SceneObject> _bottomInfo;
    Weak<Text> _infoText;
    Weak<Image> _icon;
    Weak<Image> _gradient;
    Weak<Button> _button;

    // The band colours of the one-line banner and of a building occupied by the player's alliance
    // or by the other one.
    static Color Yellow();
    static Color Blue();
    static Color Red();

    void SetOneLine(const std::string& title, std::function<void()> onTap);
    void SetWithInfo(const std::string& title, const std::string& info, std::function<void()> onTap);
    // The second line counts down from `seconds`.
    void SetWithTimer(const std::string& title, float seconds, std::function<void()> onTap);
    void SetBuildingOccupied(const std::string& title, const std::string& info, const std::string& iconName,
                             bool byUserAlliance, std::function<void()> onTap);
    // One countdown tick: shows the seconds left, then lowers them by one.
    void UpdateTimer();

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void StartCountDown();
    void SetTitle(const std::string& title, std::function<void()> onTap);
    void ShowInfo(const std::string& info);
    Routine CountDown();

    RoutineHandle timer_;
    float time_ = 0;
    bool counting_ = false;  // a countdown banner: its timer runs while it is enabled
};

class UIAvANotification : public Singleton<UIAvANotification> {
  public:
    static constexpr float kAnimationDuration = 0.3f;
    static constexpr float kLayerFadeDuration = 0.2f;

    Weak<SceneObject> _prefab;  // the banner template, an inactive UIAvANotificationItem

    void ShowOneLine(const std::string& title, float duration);
    void ShowWithInfo(const std::string& title, const std::string& info, float duration,
                      bool blockInteraction);
    void ShowWithTimer(const std::string& title, float timer, float duration, bool blockInteraction);
    void ShowBuildingOccupied(const std::string& title, const std::string& info, const std::string& iconName,
                              bool byUserAlliance, float duration, bool blockInteraction);
    // The battle-end reminder in `seconds`; replaces the pending one.
    void ScheduleNotification(double seconds);
    // A banner's tap: the layer fades out and the general toasts stop, unless `blockInteraction`.
    void StopShowingNotification(bool blockInteraction);
    // Every banner goes at once.
    void StopShowingNotifications();
    // On "Over UI" while the AvA minimap asks for the duel's status over it, on "Default" otherwise.
    void HandleLayer(bool open);

    Weak<Canvas> _canvas;  // the layer's canvas

    float DisplayDuration() const { return displayDuration_; }
    // The banners waiting or on screen, the head first.
    std::deque<Weak<SceneObject>> Queued() const { return queue_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    UIAvANotificationItem* AddBanner(float duration);
    void AddNotification(SceneObject& banner);
    Routine QueueNotifications();
    void DisplayNotification(SceneObject& banner);
    Routine HideAfter(double seconds);
    void HideNotification();
    Routine Reminder(double seconds);
    std::function<void()> TapAction(bool blockInteraction);

    std::deque<Weak<SceneObject>> queue_;
    float displayDuration_ = 3;
    RoutineHandle queueRoutine_;
    RoutineHandle hideTimer_;
    RoutineHandle reminder_;
    Subscription layer_;
};

// The layer with its banner template under `parent` (a stretched object on the map's interface).
UIAvANotification* BuildAvANotificationLayer(SceneObject& parent);

}  // namespace bluegray
