// The screen manager: owns every screen of the canvas layer, addressed by name. It keeps the
// registry of known screens, the queue of open screens sorted by layer priority (the last entry is
// the current screen) and a pending change that it applies on its own tick every 0.1 s of real time.
//
// Points of attention:
// - Shows and hides only set marks; the tick applies them: first the kill, then the show-in-the-end,
//   then the activation of the new top. A non-forced show while a change is pending is dropped.
// - The queue sort is stable: of two screens with the same priority, the one shown later is on top.
// - Copies (ShowPopup) are never registered and destroy themselves once hidden by a kill or HideAll.
// - A load never throws to its caller: its task fails with the message instead. However a load ends
//   (done, failed, or its task dropped while it waits) its name stops counting as being loaded.
// - Screens arrive inactive (registered at start, loaded, copied) and are woken at once: their
//   creation hooks run before the caller's first setting, which therefore wins over their defaults.
// - The manager knows no screen of a domain: each domain opens its screens by name from its own
//   windows header (`<domain>/ui/<domain>_windows.hpp`, on ui/screens/screen_opener.hpp).
// - Main thread only (its shows and loads check it in debug and test builds).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/engine/service_locator.hpp"
#include "foundation/engine/singleton.hpp"
#include "platform/loop/task.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/reactive_property.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/layer_priority.hpp"
#include "ui/screens/screen_manager_canvas_layer.hpp"

namespace bluegray {

class CanvasGroup;

// A name that is not registered.
class KeyNotFoundError : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

// A required argument that is missing.
class ArgumentNullError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// A screen load that did not produce its screen.
class ScreenLoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ScreenManager : public ZOLT::Singleton<ScreenManager> {
  public:
    using LayerPriority = bluegray::LayerPriority;

    // It lives on the canvas layer of the main scene, not across scene loads.
    ScreenManager() { dontDestroyOnLoad = false; }
    // The registered screen manager, or none (before the main scene is loaded, or after it ends).
    static ScreenManager* Find() {
        return ServiceLocator::Has<ScreenManager>() ? ServiceLocator::Get<ScreenManager>() : nullptr;
    }
    ScreenManager(const ScreenManager&) = delete;

    // Editor values.
    Weak<BaseScreen> defaultScreen;
    bool alwaysOnSelection = false;
    bool touchMode = true;
    Weak<CanvasGroup> overlay;
    bool instantCancelButton = false;

    Weak<BaseScreen> Current;
    Event<BaseScreen*> onScreenShow;
    Event<BaseScreen*> onScreenHide;
    ReactiveProperty<int> ActiveWindows{0};

    BaseScreen* Show(const std::string& name) { return ShowScreen(name, false); }
    void Show(BaseScreen* screen) { ShowScreen(screen, false); }
    void WidgetShow(BaseScreen* screen) { Show(screen); }
    BaseScreen* ShowScreen(const std::string& name, bool force);
    BaseScreen* ShowScreen(BaseScreen* screen, bool force);
    void ShowDefault(bool force);

    template <typename T>
    T* ShowPopup(const std::string& name) {
        return dynamic_cast<T*>(ShowCopy(name));
    }

    template <typename T>
    Task<T*> LoadAndShowScreen(std::string name, bool hideCurrent);

    void Hide();
    void Hide(BaseScreen* screen);
    void HideAll();
    BaseScreen* HideAndShow(const std::string& name);
    void HideAndShow(BaseScreen* screen);
    BaseScreen* HideAllAndShow(const std::string& name);
    BaseScreen* HideAllAndShow(BaseScreen* screen);

    bool HasScreen(const std::string& name) const { return screensList.contains(name); }
    int GetActiveWindows();
    void ShowOverlay();
    void HideOverlay();

    static void InsertionSort(std::vector<Weak<BaseScreen>>* list);
    static int CompareBaseScreens(const BaseScreen* x, const BaseScreen* y);
    void Debug(const std::string& text) const;

    // The queue, bottom to top.
    std::vector<BaseScreen*> Breadcrumbs() const;
    const std::map<std::string, Weak<BaseScreen>>& Screens() const { return screensList; }

    // What the next tick will do (read by tests and the input layering).
    bool IsChangePending() const { return screenQueueDirty; }
    bool IsLoading(const std::string& name) const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Initialize();
    Routine UpdateRoutine();
    void Tick();
    void SelectionUpkeep();
    BaseScreen* Lookup(const std::string& name, const char* operation) const;
    BaseScreen* ShowCopy(const std::string& name);
    // The part of a load that does not depend on the requested type. `take` finds the loaded
    // instance's component of that type and registers it when none of its type is registered.
    Task<Component*> LoadScreen(std::string name, bool hideCurrent,
                                std::function<Component*(SceneObject&)> take);

    std::map<std::string, Weak<BaseScreen>> screensList;
    std::vector<Weak<BaseScreen>> screenQueue;
    Weak<SceneObject> lastSelection;
    bool screenQueueDirty = false;
    Weak<BaseScreen> screenToKill;
    Weak<BaseScreen> screenToKeepOnTop;
    Weak<BaseScreen> screenToShowInTheEnd;
    std::map<std::string, bool> _loadingScreens;
    Subscription activeWindowsSubscription_;
    std::unique_ptr<ScreenManagerCanvasLayer> canvasLayer_;
};

template <typename T>
Task<T*> ScreenManager::LoadAndShowScreen(std::string name, bool hideCurrent) {
    Task<Component*> load = LoadScreen(std::move(name), hideCurrent, [](SceneObject& instance) -> Component* {
        T* component = instance.GetComponent<T>();
        if (component && !ServiceLocator::Has<T>()) ServiceLocator::Register<T>(component);
        return component;
    });
    Component* result = co_await load;
    co_return dynamic_cast<T*>(result);
}

}  // namespace bluegray
