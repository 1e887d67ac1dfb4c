/*
 * Keeps one current window (mActive), a stack of windows to return to (mHistory) and a list of
 * windows on their way out (mFading). Opening a window puts the current one into mFading and an
 * entry on the stack; going back pops the stack. Windows in mFading are deactivated only when
 * FadeWindows runs, on the next Update or inside the clean shows, so one that becomes current
 * again has to leave that list first. Showing, going back and closing also hide the modals and
 * recheck which canvas input is blocked.
 */
#include "ui/widget_layer/ui_window.hpp"

#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/key_input.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "ui/core/canvas_layer_port.hpp"
#include "ui/core/event_layer_handler.hpp"
#include "ui/core/refusal_notice.hpp"
#include "ui/widget_layer/ui_modal.hpp"

#include <algorithm>
#include "foundation/engine/ports.hpp"
#include "model/ports/tutorial_port.hpp"
#include "platform/localization/localization.hpp"
#include "ui/ports/analytics_port.hpp"
#include "ui/ports/application_port.hpp"
#include "ui/ports/popup_port.hpp"
#include "ui/ports/sign_in_overlay_port.hpp"
#include "ui/ports/store_port.hpp"

namespace bluegray {
namespace {

bool Contains(const std::vector<Weak<SceneObject>>& list, const SceneObject* object) {
    return std::any_of(list.begin(), list.end(),
                       [object](const Weak<SceneObject>& w) { return w.Get() == object; });
}

void ForgetWindow(std::vector<Weak<SceneObject>>& list, const SceneObject* object) {
    auto it = std::find_if(list.begin(), list.end(),
                           [object](const Weak<SceneObject>& w) { return w.Get() == object; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

// The other methods write mActive directly, so only this setter logs a screen.
void UIWindow::setCurrent(SceneObject* window) {
    mActive = window;
    if (window != nullptr) Ports::Get<AnalyticsPort>().LogScreen(window->Name());
}

void UIWindow::ClearHistory() {
    mHistory.clear();
}

void UIWindow::CreateInstance() {
    if (mInst) return;
    SceneObject* object = SceneObject::Create("_UIWindow");
    mInst = object->AddComponent<UIWindow>();
    // Keeps the object, and with it Update and the routines, across scene loads.
    DontDestroyOnLoad(object);
}

void UIWindow::Add(WidgetPanel* panel) {
    Add(panel != nullptr ? &panel->Object() : nullptr);
}

// Adopts a window as current when there is none; it does not activate it, raise an event or touch
// the history.
void UIWindow::Add(SceneObject* window) {
    if (window == current()) return;
    Ensure();
    if (current() == nullptr) mActive = window;
}

void UIWindow::Show(WidgetPanel* panel, bool hideLauncherWindow) {
    Show(panel != nullptr ? &panel->Object() : nullptr, hideLauncherWindow);
}

void UIWindow::Show(SceneObject* window, bool hideLauncherWindow) {
    ShowOn(window, current(), hideLauncherWindow);
}

void UIWindow::ShowWithCustomBack(SceneObject* window, SceneObject* customBack, bool hideLauncherWindow) {
    ShowOn(window, customBack, hideLauncherWindow);
}

// With A current, showing B gives history A and fading A. Showing A again first makes both lists
// A, B, then takes A out of each, so B remains and the next FadeWindows does not deactivate A. A
// null window leaves nothing current and raises no OpenWindow.
void UIWindow::ShowOn(SceneObject* window, SceneObject* historyEntry, bool hideLauncherWindow) {
    if (window == current()) return;
    if (window != nullptr) RefusalNotice::NoteShown();
    hideLauncher = hideLauncherWindow;
    Ensure();
    if (SceneObject* active = current()) {
        mFading.emplace_back(active);
        // With a custom back this is not the window being left, and it may be null; UnwindOne
        // skips empty entries.
        mHistory.emplace_back(historyEntry);
    }
    // A window further back in the history is taken out of it rather than stacked twice.
    if (window != nullptr && Contains(mHistory, window)) {
        ForgetWindow(mHistory, window);
        ForgetWindow(mFading, window);
    }
    mActive = window;
    if (window != nullptr) {
        window->SetActive(true);
        OpenWindow.Invoke();
    }
    HideAllModals();
    CheckBlockCanvasUI();
}

// A window that is not current stays as it is, yet CloseWindow is raised and the modals close.
// With an empty history GoBack leaves the window current; Close is the call that clears it.
void UIWindow::Hide(SceneObject* window) {
    if (window != nullptr && window == current()) GoBack();
    CloseWindow.Invoke();
    HideAllModals();
}

void UIWindow::HideForce(SceneObject* window) {
    Hide(window);
    if (window != nullptr) window->SetActive(false);
}

void UIWindow::CheckAndHideWindow(SceneObject* window) {
    if (window != nullptr && window == current()) Hide(window);
}

// Makes the previous window current and returns it without activating it: GoBack activates it,
// GoBackClean does not, so windows passed on the way down are not switched on. An empty history
// changes nothing. If every entry was destroyed, no window is current afterwards.
SceneObject* UIWindow::UnwindOne() {
    if (mHistory.empty()) return nullptr;
    if (SceneObject* active = current()) {
        CloseWindow.Invoke();
        hideLauncher = true;
        mFading.emplace_back(active);
        mActive = nullptr;
    }
    // Entries whose windows were destroyed meanwhile are dropped on the way.
    while (!mHistory.empty()) {
        SceneObject* back = mHistory.back().Get();
        mHistory.pop_back();
        if (back == nullptr) continue;
        mActive = back;
        ForgetWindow(mFading, back);
        return back;
    }
    return nullptr;
}

void UIWindow::GoBack() {
    Ensure();
    if (SceneObject* back = UnwindOne()) back->SetActive(true);
    HideAllModals();
    CheckBlockCanvasUI();
}

void UIWindow::GoBackClean() {
    Ensure();
    UnwindOne();
    HideAllModals();
    StartUnload();
    CheckBlockCanvasUI();
}

// With history A, B and current C, showing D unwinds to A, deactivates C and B at once, then
// stacks A under D, so going back from D leads to A. The loop ends because each GoBackClean pops
// at least one entry.
void UIWindow::ShowClean(SceneObject* window, bool hideLauncherWindow, bool hideCanvasUI) {
    if (window == current()) return;
    Ensure();
    while (!mHistory.empty()) GoBackClean();
    FadeWindows();
    if (window != nullptr) {
        if (hideLauncherWindow && current() != nullptr) current()->SetActive(false);
        Show(window, hideLauncherWindow);
    } else if (SceneObject* active = current()) {
        active->SetActive(true);
        OpenWindow.Invoke();
    }
    if (hideCanvasUI) Ports::Get<CanvasLayerPort>().HideAll();
    HideAllModals();
    StartUnload();
    CheckBlockCanvasUI();
}

// Unlike ShowClean, the window replaces the bottom one without a history entry, so there is
// nothing to go back to. It also accepts the window that is already current and activates it
// again.
void UIWindow::ForceShowClean(SceneObject* window, bool hideLauncherWindow) {
    Ensure();
    while (!mHistory.empty()) GoBackClean();
    FadeWindows();
    if (window != nullptr) {
        if (hideLauncherWindow && current() != nullptr) current()->SetActive(false);
        hideLauncher = hideLauncherWindow;
        if (Contains(mHistory, window)) {
            ForgetWindow(mHistory, window);
            ForgetWindow(mFading, window);
        }
        mActive = window;
    }
    if (SceneObject* active = current()) {
        active->SetActive(true);
        OpenWindow.Invoke();
    }
    Ports::Get<CanvasLayerPort>().HideAll();
    HideAllModals();
    StartUnload();
    CheckBlockCanvasUI();
}

// The window goes through mFading and so waits for FadeWindows, while CloseAll deactivates it
// immediately.
void UIWindow::Close() {
    if (SceneObject* active = current()) {
        Ensure();
        CloseWindow.Invoke();
        mFading.emplace_back(active);
        mActive = nullptr;
    }
    mHistory.clear();
    HideAllModals();
    CheckBlockCanvasUI();
}

void UIWindow::CloseAll() {
    if (SceneObject* active = current()) {
        CloseWindow.Invoke();
        active->SetActive(false);
        mHistory.clear();
        mActive = nullptr;
    }
    HideAllModals();
    StartUnload();
    CheckBlockCanvasUI();
}

void UIWindow::FadeWindows() {
    if (mFading.empty()) return;
    // The loop runs over a separate list, so a window added to mFading while others are being
    // deactivated waits for the next call and does not disturb the iteration.
    cleanList.swap(mFading);
    mFading.clear();
    // One flag decides for the whole list, and the latest show or back sets it. When it is false
    // the windows are forgotten but stay active.
    if (hideLauncher) {
        for (const Weak<SceneObject>& window : cleanList) {
            if (SceneObject* object = window.Get()) object->SetActive(false);
        }
    }
    cleanList.clear();
}

void UIWindow::CheckBlockCanvasUI() {
    // During a tutorial the flags and the layering stay as they were; the first check after it
    // catches up.
    if (Ports::Get<TutorialPort>().IsTutorialActive()) return;
    EventLayerHandler* layers = EventLayerHandler::Instance();
    if (layers == nullptr) {
        log::Debug("widget window blocking check skipped: no input layering yet");
        return;
    }
    SceneObject* active = current();
    if (active == nullptr) {
        if (canvasOverUIBlocked) {
            canvasOverUIBlocked = false;
            layers->OnCloseOverCanvasUi();
        }
        if (canvasUnderUIBlocked) {
            canvasUnderUIBlocked = false;
            layers->OnCloseUnderCanvasUi();
        }
        return;
    }
    const bool over = active->GetComponent<UIOverCanvasUIHelper>() != nullptr;
    const bool under = active->GetComponent<UIUnderCanvasUIHelper>() != nullptr;
    // The flags remember an earlier open, so a close is reported only after one. Closes come
    // before opens: going from an over window to an under window ends the first block before
    // starting the second.
    if (!over && canvasOverUIBlocked) {
        canvasOverUIBlocked = false;
        layers->OnCloseOverCanvasUi();
    }
    if (!under && canvasUnderUIBlocked) {
        canvasUnderUIBlocked = false;
        layers->OnCloseUnderCanvasUi();
    }
    if (over) {
        canvasOverUIBlocked = true;
        layers->OnOpenOverCanvasUi();
    }
    if (under) {
        canvasUnderUIBlocked = true;
        layers->OnOpenUnderCanvasUi();
    }
}

void UIWindow::HideAllModals() {
    if (UIModal* modals = UIModal::Instance()) modals->HideAll();
}

void UIWindow::StartUnload() {
    if (UIWindow* instance = Instance(); instance != nullptr && instance->IsActiveAndEnabled()) {
        instance->StartRoutine(instance->UnloadUnusedResourcesAsync());
    }
}

void UIWindow::ResetState() {
    if (UIWindow* instance = mInst.Get()) Destroy(&instance->Object());
    mInst.Reset();
    mHistory.clear();
    mFading.clear();
    cleanList.clear();
    mActive.Reset();
    hideLauncher = false;
    canvasOverUIBlocked = false;
    canvasUnderUIBlocked = false;
    OpenWindow.Clear();
    CloseWindow.Clear();
}

Routine UIWindow::UnloadUnusedResourcesAsync() {
    // Each request restarts the wait. If unloadBufferTime were 3, requests at 10 s and 12 s would
    // end in one wait lasting until about 15 s, because the second only moves the start and
    // returns.
    unloadBufferStart = static_cast<float>(Engine::Current().Time());
    if (UnloadPending) co_return;  // the routine already waiting sees the new start
    UnloadPending = true;
    while (Engine::Current().Time() - unloadBufferStart < unloadBufferTime) co_await WaitSeconds{0.5};
    UnloadPending = false;
}

Routine UIWindow::IGoBack() {
    co_await EndOfFrame{};
    GoBack();
}

Routine UIWindow::IHideLastModal() {
    co_await EndOfFrame{};
    if (UIModal* modals = UIModal::Instance()) modals->HideLast();
}

void UIWindow::Update() {
    FadeWindows();
    // A press that a native popup answered goes no further.
    if (!KeyInput::GetKeyDown(Key::Escape) || KeyInput::IsUsed(Key::Escape)) return;
    // The press is not marked as used: the canvas screens' close buttons answer it on their own.
    BackKey();
}

// The first match takes the press, so the order is the priority: what lies on top comes before the
// windows. The rate dialog, the onboarding and the tutorial swallow the press without doing
// anything.
void UIWindow::BackKey() {
    CanvasLayerPort& canvas = Ports::Get<CanvasLayerPort>();
    StorePort& store = Ports::Get<StorePort>();
    SignInOverlayPort& signIn = Ports::Get<SignInOverlayPort>();
    const TutorialPort& tutorial = Ports::Get<TutorialPort>();
    if (canvas.IsRateAppModalShowing()) return;
    if (store.IsFeaturedPackVisible()) {
        store.NotifyFeaturedPack();
        return;
    }
    if (signIn.IsSecureAccountShowing()) {
        signIn.GoBack();
        return;
    }
    if (tutorial.IsOnboardingShowing() || tutorial.IsTutorialActive()) return;
    if (UIModal::HasDisplayedModals()) {
        StartRoutine(IHideLastModal());
        return;
    }
    // With no window to return to, the press goes to the canvas screen, and only without one to
    // the quit question. The current window stays open.
    if (mHistory.empty()) {
        if (canvas.CurrentScreen().exists) {
            canvas.Hide();
        } else if (enabledExitGame) {
            AskToQuit();
        }
        return;
    }
    StartRoutine(IGoBack());
}

namespace {

Routine ReenableExitGameLater(UIWindow* window) {
    co_await WaitSeconds{0.5};
    window->ReenableExitGame();
}

}  // namespace

void UIWindow::AskToQuit() {
    // Keeps further presses from asking again until the routine below sets it back after half a
    // second.
    enabledExitGame = false;
    StartRoutine(ReenableExitGameLater(this));
    const Localization& texts = Localization::Instance();
    Ports::Get<PopupPort>().ShowGeneralPopup(
        [] { Ports::Get<ApplicationPort>().Quit(); }, [] { Ports::Get<CanvasLayerPort>().Hide(); },
        texts.Get("CloseGameTitlePopUp"), texts.Get("CloseGameMessagePopUp"), false);
}

}  // namespace bluegray
