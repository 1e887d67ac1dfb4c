// The HUD container: holds the main-screen widgets of the city and the kingdom map together on one
// canvas of the canvas layer, with two reactive states (city or map shown; HUD visible), shows some
// canvases only in the city and hides others while a widget window is open, refreshes the resources
// bar and the city's upgrade arrows once a second while visible, and relays the clouds animation
// that covers the switch between city and map. Main thread only.
//
// Points of attention:
// - Until the game model reports the game as loaded, neither the visibility subscription nor the
//   refresh does anything; the HUD shows once it has loaded.
// - Every show starts a refresh timer in real time (first tick at once); each timer stops at its
//   first tick on which the HUD is hidden, so a quick hide and show leaves two running until then.
// - The HUD widgets belong to the HUD domain, above this layer: they are reached through the
//   HudWidgets interface the scene installs (the default does nothing).
#pragma once

#include "foundation/engine/singleton.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/reactive_property.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

#include <string>
#include <vector>

namespace bluegray {

class Canvas;
class SceneObject;

// The calls the container makes on its HUD widgets and on the map HUD.
class HudWidgets {
  public:
    virtual ~HudWidgets() = default;
    virtual void UpdateResourcesDisplay() {}
    virtual void SetMainGoldButtonVisible(bool /*visible*/) {}
    // The gold button off while the store shows (no taps, its animation stopped), and on again with
    // its promotions checked once the store hides.
    virtual void SetMainGoldButtonEnabled(bool /*enabled*/) {}
    virtual void CheckForNotifications() {}  // the gold button's store badge
    virtual void SpecialPromosCheckForPromos() {}
    virtual void AnimatedPromoCheckForPromos() {}
    virtual void SpecialPromosForceStartAnimation() {}
    virtual void SpecialPromosForceCloseAnimation() {}
    // The map HUD's alliance-duel hospital button: whether it exists, and shown or hidden.
    virtual bool HasAvAHospitalButton() const { return false; }
    virtual void ToggleAvAHospitalButton(bool /*visible*/) {}
    // The game model's injured alliance-duel troops exist and are not empty.
    virtual bool HasInjuredAvATroops() const { return false; }
    // The canvases of the chat preview and the bottom menu.
    virtual void SetBottomAreaEnabled(bool /*enabled*/) {}
    // The map HUD's own switch of its map-only canvases.
    virtual void MapUIViewOnSwitchView(bool /*inCityView*/) {}
};

// Reached through Instance() (which logs when there is none) and the service locator, where it
// registers itself while it lives; a later duplicate is destroyed at the end of its first frame.
class MainUIView final : public ZOLT::Singleton<MainUIView> {
  public:
    // Lives with the main scene.
    MainUIView() { dontDestroyOnLoad = false; }
    // The registered container, or none, without a complaint when there is none.
    static MainUIView* Find();

    bool InCityView() const { return _inCityView.Value(); }
    void SetInCityView(bool value) { _inCityView.SetValue(value); }
    ReactiveProperty<bool>& InCityViewRx() { return _inCityView; }
    bool IsVisible() const { return _isVisible.Value(); }
    void SetIsVisible(bool value) { _isVisible.SetValue(value); }
    ReactiveProperty<bool>& IsVisibleRx() { return _isVisible; }

    static inline Event<bool> OnShowClouds;
    // A container has woken (a duplicate does not count): the HUD domain places its widgets under
    // it here.
    static inline Event<MainUIView&> Created;

    bool IsWidgetWindowVisible = false;
    Weak<SceneObject> Blocker;
    std::vector<Weak<SceneObject>> _mapViewHiddenCanvases;
    std::vector<Weak<SceneObject>> _widgetHiddenCanvases;

    // The HUD's own canvas (on the container's object, found when it is created), and whether it is
    // enabled: a disabled canvas is neither drawn nor hit-tested.
    Canvas* GetCanvas() const { return _canvas.Get(); }
    bool CanvasEnabled() const;

    HudWidgets& Widgets() { return widgets_ != nullptr ? *widgets_ : fallback_; }
    void SetWidgets(HudWidgets* widgets) { widgets_ = widgets; }

    void Show();
    void Hide() { _isVisible.SetValue(false); }
    void SoftHide() { SetCanvasEnabled(false); }
    void SoftShow() { SetCanvasEnabled(true); }
    void OnSwitchView(bool inCityView);
    void OnWidgetWindowShow();
    void OnWidgetWindowHide();
    void ToggleBottomArea(bool isActive) { Widgets().SetBottomAreaEnabled(isActive); }
    void CheckForPromos();
    static void ToggleCloudsAnimation(bool isOn);
    void LogMetric(const std::string& route);
    void StartTimer();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void StartAfterGameLoaded(void (*then)(MainUIView&));
    void SubscribeVisibility();
    void ApplyVisibility(bool visible);
    void SetCanvasEnabled(bool enabled);

    Weak<Canvas> _canvas;
    ReactiveProperty<bool> _inCityView{true};
    ReactiveProperty<bool> _isVisible{true};
    bool canvasEnabled_ = true;
    HudWidgets* widgets_ = nullptr;
    HudWidgets fallback_;
};

// Registers itself in the service locator while it lives; nothing else.
class MainUIViewAnimator final : public Component {
  protected:
    void Awake() override;
    void OnDestroy() override;
};

// Something that plays one clip: the clouds' animation.
class ClipPlayer {
  public:
    virtual ~ClipPlayer() = default;
    virtual bool IsPlaying() const = 0;
    virtual void PlayFromStart() = 0;
    virtual void Stop() = 0;
};

// Switches the clouds over the view switch on and off while it is enabled.
class CloudsAnimationsHandler final : public Component {
  public:
    Weak<SceneObject> cloudsObject;  // the clouds animation's object
    ClipPlayer* _cloudsAnimation = nullptr;
    Weak<SceneObject> _blocker;

    void ToggleClouds(bool isOn);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription subscription_;
};

// On the clouds object: its clip's end event switches the clouds off.
class SwitchViewCloudsAnimation final : public Component {
  public:
    void OnAnimationFinished() { MainUIView::ToggleCloudsAnimation(false); }
};

}  // namespace bluegray
