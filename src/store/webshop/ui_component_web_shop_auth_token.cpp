/*
 * Shows the web-shop token and keeps it current while the panel is visible. Enabling the panel
 * either displays the valid stored token and starts the one-second timer, or requests a token and
 * starts the timer once the reply is in. Each tick then moves the bar or, when the expiry is
 * missing or past, asks for a replacement. The token and its expiry live in WebShopTokens, so the
 * panel holds only widgets, the timer, the bar's tween and the flag of a running request.
 * Disabling the panel resets all of that activity.
 */
#include "store/webshop/ui_component_web_shop_auth_token.hpp"

#include <algorithm>
#include <chrono>
#include <optional>

#include "core/ports/start_scene_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "store/webshop/web_shop_tokens.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace store {

// With a lifetime of 30 minutes and 450 seconds left the share is 1 - 450 / 1800 = 0.75. A
// lifetime of zero or less counts as fully used, which also avoids the division by zero. The
// result is not clamped here; BarColor does that for itself.
float WebShopPanelRules::Used(double remainingSeconds, std::int32_t lifetimeMinutes) {
    const double lifetime = static_cast<double>(lifetimeMinutes) * 60.0;
    if (lifetime <= 0) return 1.0f;
    return static_cast<float>(1.0 - remainingSeconds / lifetime);
}

Color WebShopPanelRules::BarColor(float used) {
    const float shade = std::clamp(used, 0.0f, 1.0f);
    return Color{shade, 1.0f - shade, 0.0f, 1.0f};
}

}  // namespace store

namespace {

UIComponentWebShopAuthToken* g_webShopPanel = nullptr;

}  // namespace

bool UIComponentWebShopAuthToken::WebShopEnabled() {
    // The flag's default (on) holds until the remote values have arrived.
    const auto* remote = FindObjectOfType<RemoteConfigManager>(true);
    // The remote value decides only once the manager exists and reports its configuration ready.
    return remote == nullptr || !remote->IsRemoteConfigReady || remote->WebShopEnabled;
}

UIComponentWebShopAuthToken* UIComponentWebShopAuthToken::Find() {
    return g_webShopPanel;
}

void UIComponentWebShopAuthToken::OnDestroy() {
    // Build points the global at the newest panel, so an older one destroyed later must not clear
    // it.
    if (g_webShopPanel == this) g_webShopPanel = nullptr;
}

void UIComponentWebShopAuthToken::Show() {
    Object().SetActive(true);
}

void UIComponentWebShopAuthToken::Hide() {
    Object().SetActive(false);
}

// Asks for the whole hierarchy, so the panel counts as hidden while a parent is inactive, even if
// its own object is active.
bool UIComponentWebShopAuthToken::IsShown() const {
    return Object().ActiveInHierarchy();
}

// Runs on each showing. With the web shop switched off, neither a request nor the timer starts
// from here.
void UIComponentWebShopAuthToken::OnEnable() {
    if (WebShopEnabled()) CheckWebShopTokenStatus();
}

void UIComponentWebShopAuthToken::OnDisable() {
    // The request's routine ends with the panel: the next showing asks afresh.
    fetching_ = false;
    // The routine that would release the button after the reply no longer runs, so it is released
    // here.
    if (ScaleButton* refresh = _refreshButton.Get()) refresh->interactable = true;
    _timerSubscription.Dispose();
    if (_progressBarTween) _progressBarTween->Kill();
    _progressBarTween.reset();
}

void UIComponentWebShopAuthToken::CheckWebShopTokenStatus() {
    store::WebShopTokens& tokens = store::WebShopTokens::Instance();
    if (const std::optional<store::WebShopAuthToken> stored = tokens.ValidStored()) {
        views::SetText(_token, Utils::EscapeRichText(stored->Token));
        UpdateProgressBar();
        return;
    }
    // Dropping the expiry makes Tick treat the token as missing until a new one has been stored.
    tokens.ClearExpiry();
    GetWebshopToken();
}

void UIComponentWebShopAuthToken::GetWebshopToken() {
    // The flag is set before the routine starts and cleared by the routine or by OnDisable. If one
    // of these left it set, this check would turn away later requests and Tick would stop asking.
    if (fetching_) return;
    fetching_ = true;
    if (ScaleButton* refresh = _refreshButton.Get()) refresh->interactable = false;
    const Weak<UIComponentWebShopAuthToken> self(this);
    // The weak reference is a parameter, not a capture, because a coroutine copies its parameters
    // into its own frame, while captures stay in the lambda object, a temporary that is gone once
    // this statement ends.
    StartRoutine([](Weak<UIComponentWebShopAuthToken> panel) -> Routine {
        const std::optional<store::WebShopAuthToken> token =
            co_await store::WebShopTokens::Instance().Fetch();
        // The panel may have been destroyed during the wait, so it is looked up again before its
        // members are touched.
        UIComponentWebShopAuthToken* live = panel.Get();
        if (live == nullptr) co_return;
        live->fetching_ = false;
        if (ScaleButton* refresh = live->_refreshButton.Get()) refresh->interactable = true;
        if (token) {
            views::SetText(live->_token, Utils::EscapeRichText(token->Token));
            live->Blink(2);
        }
        // Without a token the ticks ask again once the pause after the failure has passed.
        live->UpdateProgressBar();
    }(self));
}

// Both the Refresh button and Tick come through here. Tick checks the pause after a failure before
// it calls; this method does not check it.
void UIComponentWebShopAuthToken::RefreshToken() {
    store::WebShopTokens& tokens = store::WebShopTokens::Instance();
    // The old values go before the request starts, so ticks during the wait find no expiry and
    // leave the bar alone.
    tokens.ClearExpiry();
    tokens.ClearToken();
    GetWebshopToken();
    LogAccountMetric("refreshWebshopToken");
}

void UIComponentWebShopAuthToken::CopyToken() {
    // Read from the store and not from the label, whose text has been escaped for display.
    const std::string token = store::WebShopTokens::Instance().StoredToken();
    if (!token.empty()) Clipboard::Instance().SetText(token);
    Blink(3);
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("ConfirmationGetItemTitle"),
                     texts::Term("CoordinatesCopiedConfirmationTitle"), "advisor_circle");
    LogAccountMetric("copyWebshopToken");
}

void UIComponentWebShopAuthToken::UpdateProgressBar() {
    // Ends the previous timer first, so repeated calls leave one timer running and not several.
    _timerSubscription.Dispose();
    const Weak<UIComponentWebShopAuthToken> self(this);
    TimerOptions options;
    options.time = TimeMode::Unscaled;
    // The first tick comes at once, so the bar does not show an old position for a second.
    options.tickAtStart = true;
    options.owner = &Object();
    options.stopOnDisable = true;
    _timerSubscription = Interval(
        1.0,
        [self](std::int64_t) {
            if (auto* panel = self.Get()) panel->Tick();
        },
        options);
}

void UIComponentWebShopAuthToken::Tick() {
    store::WebShopTokens& tokens = store::WebShopTokens::Instance();
    const std::optional<Clock::TimePoint> expiry = tokens.StoredExpiry();
    const Clock::TimePoint now = Clock::ServerNow();
    // The expiry moment itself already counts as expired, so the remaining time computed below is
    // above zero.
    if (!expiry || now >= *expiry) {
        // One request at a time, and none while the pause after a failure lasts.
        if (!fetching_ && tokens.Backoff().MayStart(store::RequestBackoff::Now())) RefreshToken();
        return;
    }
    const double remaining = std::chrono::duration<double>(*expiry - now).count();
    const float used = store::WebShopPanelRules::Used(remaining, _tokenExpiration);
    if (Image* image = _tokenProgressBarImage.Get()) image->color = store::WebShopPanelRules::BarColor(used);
    RectTransform* bar = _tokenProgressBar.Get();
    if (bar == nullptr) return;
    // The tween lasts 1.1 seconds and ticks come every second, so the previous one is normally
    // still running. Replacing it lets the bar glide on without a stop and keeps two tweens from
    // writing the same anchor.
    if (_progressBarTween) _progressBarTween->Kill();
    const Weak<RectTransform> target(bar);
    // The getter, the setter and the link hold the bar weakly, since it can be destroyed while the
    // tween runs. Only the horizontal anchor follows the used share; the vertical one stays 0.
    auto tween = TweenTo([target] { return target.Get() ? target.Get()->anchorMax : Vector2{}; },
                         [target](Vector2 value) {
                             if (RectTransform* rect = target.Get()) rect->anchorMax = value;
                         },
                         Vector2{used, 0}, 1.1f);
    tween->SetEase(Ease::Linear).SetUpdate(true).SetTarget(bar).SetLink([target] {
        return target.Get() != nullptr;
    });
    _progressBarTween = tween;
}

// Each leg fades between full and half opacity. Two legs end at full opacity, while three end at
// half, so the closing fade brings the text back to 1 in either case.
void UIComponentWebShopAuthToken::Blink(int legs) {
    Text* token = _token.Get();
    if (token == nullptr) return;
    // Ends an earlier blink first, so that two fades do not work on the same text.
    TweenRunner::Instance().KillTweensOf(token);
    const Weak<Text> target(token);
    Fade(*token, 0.5f, 0.2f)->SetLoops(legs, LoopType::Yoyo).SetUpdate(true).OnComplete([target] {
        if (Text* text = target.Get()) Fade(*text, 1.0f, 0.2f)->SetUpdate(true);
    });
}

// The key becomes the parameter's name with the fixed value "select", as in "copyWebshopToken":
// "select" under the event "account".
void UIComponentWebShopAuthToken::LogAccountMetric(const std::string& key) {
    JsonObject parameters;
    parameters[key] = "select";
    Ports::Get<StartScenePort>().LogMetric("account", parameters);
}

UIComponentWebShopAuthToken* UIComponentWebShopAuthToken::Build(SceneObject& storeRoot) {
    using namespace views;
    SceneObject* root = Stretched(kPanelName, &storeRoot);
    root->AddComponent<Image>()->color = Color{0.12f, 0.1f, 0.08f, 0.97f};
    // Deactivated before the panel component is added, so that OnEnable, which may request a
    // token, waits for Show.
    root->SetActive(false);
    auto* panel = root->AddComponent<UIComponentWebShopAuthToken>();
    g_webShopPanel = panel;
    const Color light{0.96f, 0.93f, 0.86f, 1};
    Text* title = Label("Title", root, {1000, 80}, {}, 40, light);
    AnchorToTop(title->Object(), -400);
    Localize(title, "WebShopToken");
    Text* token = Label("Token", root, {900, 90}, {0, 180}, 40, light);
    panel->_token = Weak<Text>(token);

    SceneObject* frame = MakeRect("Token Bar", root, {880, 40}, {0, 60});
    frame->AddComponent<Image>()->color = Color{0.3f, 0.27f, 0.22f, 1};
    SceneObject* fill = MakeRect("Fill", frame, {}, {});
    RectTransform* fillRect = fill->GetComponent<RectTransform>();
    fillRect->anchorMin = {0, 0};
    // Both anchors start at the lower left corner with a width offset of 0, so the width comes
    // from the right anchor alone: a share of 0.5 fills 440 of the frame's 880. The height comes
    // from the size offset of 40, which is why the tween must leave the vertical anchor at 0.
    fillRect->anchorMax = {0, 0};
    fillRect->pivot = {0, 0};
    fillRect->sizeDelta = {0, 40};
    fillRect->anchoredPosition = {0, 0};
    auto* fillImage = fill->AddComponent<Image>();
    fillImage->color = store::WebShopPanelRules::BarColor(0);
    panel->_tokenProgressBar = Weak<RectTransform>(fillRect);
    panel->_tokenProgressBarImage = Weak<Image>(fillImage);

    // The button listeners hold the panel weakly, so a click after its destruction does nothing.
    const Weak<UIComponentWebShopAuthToken> self(panel);
    auto* copyLarge =
        MakeButton<ScaleButton>("Copy Large Button", root, {600, 110}, {0, -100}, TermKey{"Copy"});
    // One Copy shows: the large one, with Refresh under it. The small one stays bound to the same
    // action but hidden, so the panel never offers two buttons that do the same.
    auto* copy = MakeButton<ScaleButton>("Copy Button", root, {280, 110}, {-160, -260}, TermKey{"Copy"});
    copy->Object().SetActive(false);
    auto* refresh =
        MakeButton<ScaleButton>("Refresh Button", root, {280, 110}, {0, -260}, TermKey{"Refresh"});
    for (ScaleButton* button : {copyLarge, copy}) {
        button->onClick.AddPersistentListener([self] {
            if (auto* p = self.Get()) p->CopyToken();
        });
    }
    refresh->onClick.AddPersistentListener([self] {
        if (auto* p = self.Get()) p->RefreshToken();
    });
    panel->_copyButtonLarge = Weak<ScaleButton>(copyLarge);
    panel->_copyButton = Weak<ScaleButton>(copy);
    // Kept because GetWebshopToken locks this button for the length of a request.
    panel->_refreshButton = Weak<ScaleButton>(refresh);
    auto* close = MakeButton<ScaleButton>("Close Button", root, {110, 110}, {}, "X");
    AnchorToBottom(close->Object(), 80);
    // Closing only deactivates the panel: OnDisable stops the timer and the tween, and the same
    // object serves the next Show.
    close->onClick.AddPersistentListener([self] {
        if (auto* p = self.Get()) p->Hide();
    });
    panel->_closeButton = Weak<ScaleButton>(close);
    return panel;
}

}  // namespace bluegray
