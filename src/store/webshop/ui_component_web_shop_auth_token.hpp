// The web-shop token panel of the store window: the current sign-in token, two copy buttons, a
// refresh button, and a bar of the token's used lifetime that turns from green to red. Shown while
// the remote flag "webShop" is on, it shows the stored token while valid, else asks the server for
// a fresh one, and replaces a token that expires while it is shown. Main thread only.
//
// Points of attention:
// - The bar's right anchor is the used share of `_tokenExpiration` minutes; a server lifetime
//   longer than that gives a negative share (the colour stays green, the anchor goes below 0).
// - Requests go through WebShopTokens: one in flight, and a pause after failures, so a tick that
//   finds no valid token never starts a request storm.
// - The copied token goes to the clipboard only; it is never logged.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Image;
class RectTransform;
class SceneObject;
class ScaleButton;
class Text;
class Tween;

namespace store {

struct WebShopPanelRules {
    // The used share of a lifetime of `lifetimeMinutes` with `remainingSeconds` left.
    static float Used(double remainingSeconds, std::int32_t lifetimeMinutes);
    // The bar's colour: red grows with the used share (clamped to 0..1), green shrinks.
    static Color BarColor(float used);
};

}  // namespace store

class UIComponentWebShopAuthToken final : public Component {
  public:
    static constexpr const char* kPanelName = "Web Shop Token";

    std::int32_t _tokenExpiration = 30;
    Weak<Text> _token;
    Weak<RectTransform> _tokenProgressBar;
    Weak<Image> _tokenProgressBarImage;
    Weak<ScaleButton> _refreshButton, _copyButton, _copyButtonLarge, _closeButton;
    // The bar's one-second timer and its running animation.
    Subscription _timerSubscription;
    std::shared_ptr<Tween> _progressBarTween;

    static UIComponentWebShopAuthToken* Find();
    // The remote flag "webShop".
    static bool WebShopEnabled();
    void Show();
    void Hide();
    bool IsShown() const;

    void CheckWebShopTokenStatus();
    void CopyToken();
    void RefreshToken();
    void UpdateProgressBar();

    // The panel inside the store window, hidden.
    static UIComponentWebShopAuthToken* Build(SceneObject& storeRoot);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void GetWebshopToken();
    void Tick();
    void Blink(int legs);
    static void LogAccountMetric(const std::string& key);

    bool fetching_ = false;
};

}  // namespace bluegray
