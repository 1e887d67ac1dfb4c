// A fresh engine per test with recording stand-ins for the game and the canvas layer, and helpers
// that build widget windows, modals and the input-layering objects the way the main scene has them.
#pragma once

#include "foundation/engine/ports.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/key_input.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "ui/core/canvas_layer_port.hpp"
#include "ui/core/event_layer_handler.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/ports/application_port.hpp"
#include "ui/ports/city_port.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/ports/popup_port.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/ports/sign_in_overlay_port.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bluegray::testing {

using Calls = std::vector<std::string>;

// The game around the interface, as the ports the interface asks: the controller, the map, the
// sign-in overlay, the tutorial, the store, the quests, the city, the application and the popups.
struct FakeGame : GameControllerPort,
                  MapPort,
                  SignInOverlayPort,
                  TutorialPort,
                  StorePort,
                  QuestsPort,
                  CityPort,
                  ApplicationPort,
                  PopupPort {
    // The fixture sets this to the same log FakeCanvas writes to, so one list shows the order of
    // calls across both fakes. It is null until then, and the recording methods dereference it
    // unchecked.
    std::shared_ptr<Calls> calls;
    Component* host = nullptr;
    bool inCity = true;
    bool tutorial = false;
    bool onboarding = false;
    bool featuredPack = false;
    bool signIn = false;
    bool kingdomCamera = false;
    SceneObject* kingdomTile = nullptr;
    // Receives the popup's ok and cancel callbacks, so a test can answer at once or keep them for
    // later. While it is empty, a popup is logged and neither callback runs.
    std::function<void(std::function<void()>, std::function<void()>)> onPopup;

    // Registers this one object once per port it implements. A port added to the bases needs a
    // line here and a matching one in Withdraw, or its registration would outlive the fake.
    void Provide() {
        Ports::Provide<GameControllerPort>(*this);
        Ports::Provide<MapPort>(*this);
        Ports::Provide<SignInOverlayPort>(*this);
        Ports::Provide<TutorialPort>(*this);
        Ports::Provide<StorePort>(*this);
        Ports::Provide<QuestsPort>(*this);
        Ports::Provide<CityPort>(*this);
        Ports::Provide<ApplicationPort>(*this);
        Ports::Provide<PopupPort>(*this);
    }
    void Withdraw() {
        Ports::Withdraw<GameControllerPort>(*this);
        Ports::Withdraw<MapPort>(*this);
        Ports::Withdraw<SignInOverlayPort>(*this);
        Ports::Withdraw<TutorialPort>(*this);
        Ports::Withdraw<StorePort>(*this);
        Ports::Withdraw<QuestsPort>(*this);
        Ports::Withdraw<CityPort>(*this);
        Ports::Withdraw<ApplicationPort>(*this);
        Ports::Withdraw<PopupPort>(*this);
    }

    bool Exists() const override { return true; }
    Component* RoutineHost() override { return host; }
    // Both city questions read the same flag, so a test cannot make them disagree.
    bool InCityView() const override { return inCity; }
    bool IsCityViewActive() const override { return inCity; }
    SceneObject* ActiveKingdomTile() const override { return kingdomTile; }
    void CheckSwitchButtonState() override { calls->push_back("game:switch button"); }
    void SetUpgradeArrowsForAvailableUpgrade() override { calls->push_back("game:upgrade arrows"); }
    bool IsKingdomCameraActive() const override { return kingdomCamera; }
    void EnableKingdomPanZoom() override { calls->push_back("game:pan zoom on"); }
    bool IsSecureAccountShowing() const override { return signIn; }
    void GoBack() override { calls->push_back("signin:back"); }
    bool IsOnboardingShowing() const override { return onboarding; }
    bool IsTutorialActive() const override { return tutorial; }
    bool IsFeaturedPackVisible() const override { return featuredPack; }
    void NotifyFeaturedPack() override { calls->push_back("featured:notify"); }
    // The unnamed second flag does not reach the log, so a test cannot tell calls apart by it.
    void UpdateChapterBookWidgetVisibility(bool show, bool) override {
        calls->push_back(std::string("game:chapter book ") + (show ? "shown" : "hidden"));
    }
    void Quit() override { calls->push_back("game:quit"); }
    void ShowGeneralPopup(std::function<void()> ok, std::function<void()> cancel, const std::string& header,
                          const std::string& content, bool) override {
        // Logged before onPopup runs, so whatever the answer triggers comes later in the log.
        // Header "T" with content "M" gives "popup:T/M".
        calls->push_back("popup:" + header + "/" + content);
        if (onPopup) onPopup(std::move(ok), std::move(cancel));
    }
};

// The canvas layer as a stack of screen names whose requests apply on a tick, as the screen manager
// applies them on its own.
struct FakeCanvas : CanvasLayerPort {
    std::shared_ptr<Calls> calls;
    // The back of the vector is the current screen; Show pushes there and Hide pops from there.
    std::vector<std::string> screens;
    std::vector<std::function<void()>> pending;
    CanvasScreenInfo top;  // the settings of the current screen, when there is one
    bool rateApp = false;
    bool chatActive = true;
    BlockingCanvasLayout blocking;
    bool chatRaycaster = true;

    void Tick() {
        hidePending = false;
        // The queue is moved out before it runs. A request made by one of these steps therefore
        // waits for the next tick, and pushing to pending cannot invalidate the loop's iterators.
        auto work = std::exchange(pending, {});
        for (auto& w : work) w();
    }
    CanvasScreenInfo CurrentScreen() const override {
        if (screens.empty()) return {};
        // Works on a copy, so top keeps the test's settings. The exists flag comes from the stack
        // and not from whatever top.exists holds.
        CanvasScreenInfo info = top;
        info.exists = true;
        return info;
    }
    // Hides within one tick mark the same current screen, as the screen manager's do.
    void Hide() override {
        calls->push_back("canvas:hide");
        // The call is logged even when it queues nothing. With screens a and b, two hides before a
        // tick log "canvas:hide" twice but pop just b.
        if (hidePending) return;
        hidePending = true;
        pending.push_back([this] {
            hidePending = false;
            // The stack may have been emptied by an earlier request in the same tick, and pop_back
            // on an empty vector is undefined.
            if (!screens.empty()) screens.pop_back();
        });
    }
    bool hidePending = false;
    void HideAll() override {
        calls->push_back("canvas:hide all");
        pending.push_back([this] { screens.clear(); });
    }
    void Show(const std::string& name) override {
        calls->push_back("canvas:show " + name);
        // The name is captured by value because the caller's string may be gone when the tick
        // runs.
        pending.push_back([this, name] { screens.push_back(name); });
    }
    void HideAllAndShow(const std::string& name) override {
        calls->push_back("canvas:hide all and show " + name);
        pending.push_back([this, name] { screens = {name}; });
    }
    bool IsRateAppModalShowing() const override { return rateApp; }
    void ShowOverlay() override { calls->push_back("canvas:overlay shown"); }
    void HideOverlay() override { calls->push_back("canvas:overlay hidden"); }
    void ClearOverlay() override { calls->push_back("canvas:overlay cleared"); }
    void ApplyBlockingCanvas(const BlockingCanvasLayout& layout) override { blocking = layout; }
    bool IsChatPreviewActive() const override { return chatActive; }
    float ChatPreviewHeight() const override { return 120; }
    void SetChatPreviewRaycaster(bool enabled) override { chatRaycaster = enabled; }
};

// Ticks the fake screen manager every 0.1 s of real time, as the screen manager applies its requests.
struct CanvasTicker : Component {
    // Not owned. It points into the fixture, whose engine, and so this component, is destroyed
    // before the canvas.
    FakeCanvas* canvas;
    double waited = 0;
    explicit CanvasTicker(FakeCanvas* c) : canvas(c) {}
    void Update() override {
        waited += Engine::Current().UnscaledDeltaTime();
        // The small tolerance absorbs rounding, so frames of 1/60 s tick on the sixth even if
        // their sum falls just short of 0.1.
        if (waited + 1e-9 < 0.1) return;
        // The overshoot is dropped, not carried over: frames of 0.04 s reach 0.12 on the third,
        // and the next tick again takes three frames.
        waited = 0;
        canvas->Tick();
    }
};

struct Host : Component {};

// GoogleTest builds a new fixture object for each test, but the ports, the game, the texts and the
// key state are reached through static calls and outlast it. SetUp and TearDown therefore clear
// state on both sides of a test.
class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetStatics();
        // Both fakes get the log before they are provided as ports, since a call arriving earlier
        // would go through a null pointer.
        game_.calls = calls_;
        canvas_.calls = calls_;
        game_.Provide();
        Ports::Provide<CanvasLayerPort>(canvas_);
        game_.host = SceneObject::Create("GameManager")->AddComponent<Host>();
        Game::Instance().GameLoaded = true;
        // The quit question's texts, marked so that a test sees they were looked up.
        Localization& texts = Localization::Instance();
        for (const char* key : {"CloseGameTitlePopUp", "CloseGameMessagePopUp"}) {
            // The terms belong to the language current at this moment; a test that switches
            // language has to set its own.
            texts.SetTerm(key, texts.CurrentLanguage(), std::string("[") + key + "]");
        }
    }
    // Runs before the members are destroyed, so the scene still exists here. Its components go
    // down later with engine_, when the ports are already withdrawn.
    void TearDown() override {
        game_.Withdraw();
        Ports::Withdraw<CanvasLayerPort>(canvas_);
        Game::Instance().GameLoaded = false;
        Localization::Instance().Clear();
        ResetStatics();
    }
    static void ResetStatics() {
        UIWindow::ResetState();
        UIModal::ResetState();
        KeyInput::Reset();
    }

    // Empties the shared vector in place, so the fakes go on writing to the same log. Each call
    // returns what was recorded since the previous one.
    Calls Take() { return std::exchange(*calls_, {}); }
    void Steps(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) engine_.Step(dt);
    }

    SceneObject* Window(const std::string& name, bool active = false) {
        SceneObject* window = SceneObject::Create(name);
        window->AddComponent<WidgetPanel>();
        window->SetActive(active);
        return window;
    }
    // The modal manager, started (its instance is set when it starts).
    UIModal* Modals() {
        if (UIModal* existing = UIModal::Instance()) return existing;
        UIModal* modals = SceneObject::Create("UIModal")->AddComponent<UIModal>();
        // Without this frame the instance would still be unset, and a second call would create a
        // second manager. The frame lasts 0.1 s, enough to make a CanvasTicker tick too.
        Steps(1);
        return modals;
    }
    SceneObject* ModalView(const std::string& name) { return Window(name); }
    // No frame is run here, so the handler has not been through a step when it is returned. Both
    // blockers begin hidden, which lets a test see which one gets shown.
    EventLayerHandler* Layers() {
        SceneObject* object = SceneObject::Create("EventLayerHandler");
        auto* layers = object->AddComponent<EventLayerHandler>();
        layers->widgetFullWindowBlocker = SceneObject::Create("full blocker");
        layers->widgetWindowBlockerShowChat = SceneObject::Create("chat blocker");
        layers->widgetFullWindowBlocker->SetActive(false);
        layers->widgetWindowBlockerShowChat->SetActive(false);
        return layers;
    }
    // Optional: without it, canvas requests stay in pending until the test calls canvas_.Tick()
    // itself.
    void Ticker() { SceneObject::Create("ScreenManager")->AddComponent<CanvasTicker>(&canvas_); }
    void PressBack() { KeyInput::SetKey(Key::Escape, true); }
    void ReleaseBack() { KeyInput::SetKey(Key::Escape, false); }
    // One press and release of the back key, with the frame that sees it.
    void Back(double dt = 0.1) {
        PressBack();
        Steps(1, dt);
        // No frame follows the release, so the next Steps call is the first to run with the key
        // up.
        ReleaseBack();
    }
    static std::vector<std::string> Names(const std::vector<Weak<SceneObject>>& list) {
        std::vector<std::string> names;
        // A dead reference keeps its place in the result as "(none)", so positions still match the
        // list.
        for (const auto& w : list) names.push_back(w ? w->Name() : "(none)");
        return names;
    }

    std::shared_ptr<Calls> calls_ = std::make_shared<Calls>();
    FakeGame game_;
    FakeCanvas canvas_;
    Engine engine_;  // last: torn down first, while the fakes still exist
};

}  // namespace bluegray::testing
