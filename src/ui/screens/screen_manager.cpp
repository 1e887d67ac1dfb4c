// The screen queue, its tick, hiding, copies and the overlay switches.
#include "ui/screens/screen_manager.hpp"

#include <algorithm>

#include "foundation/engine/ports.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/main_thread_check.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "ui/core/event_layer_handler.hpp"
#include "ui/core/refusal_notice.hpp"
#include "ui/ports/analytics_port.hpp"
#include "ui/screens/screen_builders.hpp"

namespace bluegray {
namespace {
constexpr double kTickSeconds = 0.1;

void ClearSelection() {
    if (EventSystem* system = EventSystem::current()) system->SetSelectedSceneObject(nullptr);
}
}  // namespace

void ScreenManager::Awake() {
    ZOLT::Singleton<ScreenManager>::Awake();
    Initialize();
}

void ScreenManager::Initialize() {
    // A manager that is still registered gives up its place first, so the locator ends up pointing
    // at the one that woke last.
    if (ServiceLocator::Has<ScreenManager>()) ServiceLocator::Unregister<ScreenManager>();
    ServiceLocator::Register<ScreenManager>(this);
    screenQueue.clear();
    screenQueue.reserve(50);
    screensList.clear();
    // Screens are keyed by their object's name. Of two objects with the same name, the later one
    // in the traversal replaces the earlier in the registry, though both are initialized.
    for (BaseScreen* screen : Object().GetComponentsInChildren<BaseScreen>(true)) {
        screen->Initialize(this, false);
        screensList[screen->Object().Name()] = Weak<BaseScreen>(screen);
    }
    // Screens built inactive wake now, before anyone sets them up: their creation hooks wire the
    // defaults, and a caller's first setting replaces them instead of being overwritten.
    for (const auto& [name, screen] : screensList) {
        if (BaseScreen* s = screen.Get()) s->Object().WakeTree();
    }
    canvasLayer_ = std::make_unique<ScreenManagerCanvasLayer>(*this);
    Ports::Provide<CanvasLayerPort>(*canvasLayer_);
    // This queues the default screen and marks the change. The first tick activates it.
    ShowDefault(false);
    // The update routine starts from OnEnable, which follows at once.
    const Weak<ScreenManager> self(this);
    // The handler captures a weak reference, not this, because the posted closure may run after
    // the manager has been destroyed.
    activeWindowsSubscription_ = ActiveWindows.Subscribe([self](const int& count) {
        if (count != 0) return;
        // Observed on the main thread: delivered by the next drain of the main-thread queue.
        Engine::Current().MainThread().Post([self] {
            if (ScreenManager* manager = self.Get()) manager->HideOverlay();
        });
    });
}

void ScreenManager::OnEnable() {
    // Stopping first keeps a single update loop alive, however often the object is enabled.
    StopAllRoutines();
    StartRoutine(UpdateRoutine());
}

void ScreenManager::OnDisable() {
    StopAllRoutines();
}

void ScreenManager::OnDestroy() {
    activeWindowsSubscription_.Dispose();
    // The port is withdrawn while canvasLayer_ still owns the object, so nobody can reach the
    // layer through the port once the member is destroyed.
    if (canvasLayer_) Ports::Withdraw<CanvasLayerPort>(*canvasLayer_);
    // A newer manager may have taken the registration in Initialize. The identity test keeps this
    // one from removing its successor.
    if (ServiceLocator::Has<ScreenManager>() && ServiceLocator::Get<ScreenManager>() == this) {
        ServiceLocator::Unregister<ScreenManager>();
    }
}

void ScreenManager::Debug(const std::string& text) const {
    log::Debug("ScreenManager: <b>{}</b>", text);
}

// The result can contain null: a screen destroyed since the last applied change keeps its queue
// entry until Tick erases it.
std::vector<BaseScreen*> ScreenManager::Breadcrumbs() const {
    std::vector<BaseScreen*> screens;
    for (const auto& entry : screenQueue) screens.push_back(entry.Get());
    return screens;
}

bool ScreenManager::IsLoading(const std::string& name) const {
    const auto it = _loadingScreens.find(name);
    return it != _loadingScreens.end() && it->second;
}

// A name whose screen has been destroyed fails in the same way as an unknown one, so callers get a
// live pointer or an exception. The operation text goes into the message alone.
BaseScreen* ScreenManager::Lookup(const std::string& name, const char* operation) const {
    const auto it = screensList.find(name);
    if (it == screensList.end() || !it->second) {
        throw KeyNotFoundError(std::string("ScreenManager: ") + operation + " failed. Screen with name '" +
                               name + "' does not exist.");
    }
    return it->second.Get();
}

// ---- ordering ----

int ScreenManager::CompareBaseScreens(const BaseScreen* x, const BaseScreen* y) {
    if (x && y) return x->CompareTo(y);
    return 1;
}

// Sorts in place from lowest to highest, so the top screen is at the back. With priorities 1, 3, 2
// the last entry is lifted out, 3 moves up one place, 1 stops the loop, and 2 lands between them.
void ScreenManager::InsertionSort(std::vector<Weak<BaseScreen>>* list) {
    if (!list) throw ArgumentNullError("Value cannot be null. (Parameter 'list')");
    auto& items = *list;
    for (std::size_t i = 1; i < items.size(); ++i) {
        Weak<BaseScreen> entry = items[i];
        std::size_t j = i;
        // Only entries that compare greater move up: equal priorities keep their order.
        while (j > 0 && CompareBaseScreens(items[j - 1].Get(), entry.Get()) > 0) {
            items[j] = items[j - 1];
            --j;
        }
        items[j] = entry;
    }
}

// ---- showing ----

BaseScreen* ScreenManager::ShowScreen(const std::string& name, bool force) {
    BLUEGRAY_MAIN_THREAD_ONLY("ScreenManager::ShowScreen");
    return ShowScreen(Lookup(name, "Show"), force);
}

// Queues the screen and leaves activation to Tick. The screen is returned even when the request is
// dropped, so the result does not tell whether it will open.
BaseScreen* ScreenManager::ShowScreen(BaseScreen* screen, bool force) {
    BLUEGRAY_MAIN_THREAD_ONLY("ScreenManager::ShowScreen");
    if (!screen) throw ArgumentNullError("ScreenManager: Show(BaseScreen) failed, screen is Null.");
    BaseScreen* current = Current.Get();
    if (screen == current) return current;
    RefusalNotice::NoteShown();
    // Without force, a request is dropped while another change waits for the tick, or when the
    // screen is already on top of the queue. Force skips both tests.
    if (!force && (screenQueueDirty || (!screenQueue.empty() && screenQueue.back().Get() == screen)))
        return screen;
    // A screen that a hide-and-show asked for before this show joins the queue now, as it was
    // asked for first: the tick would otherwise put it on top of this one whatever their
    // priorities (a help popup opened from a window that HideAllAndShow keeps would lie below it).
    if (BaseScreen* pending = screenToShowInTheEnd.Get()) {
        Ports::Get<AnalyticsPort>().LogScreen(pending->Object().Name());
        screenQueue.emplace_back(pending);
        // Cleared here so that the tick does not queue the same screen a second time.
        screenToShowInTheEnd.Reset();
    }
    screenQueue.emplace_back(screen);
    InsertionSort(&screenQueue);
    // A screen of lower priority than the current one waits underneath without requesting a
    // change. With a current screen of priority 3 and a new one of 1, the queue becomes 1, 3 and
    // the new screen surfaces once the upper one is gone. Equal priority does not take this
    // branch, so the newer screen goes on top.
    if (current && static_cast<std::int32_t>(screen->layerPriority) <
                       static_cast<std::int32_t>(current->layerPriority)) {
        Ports::Get<AnalyticsPort>().LogScreen(screen->Object().Name());
        return screen;
    }
    // The old screen is told at once, but Current keeps pointing at it until the tick switches
    // over.
    if (current) current->OnDeactivated(false, false);
    screenQueueDirty = true;
    Ports::Get<AnalyticsPort>().LogScreen(screen->Object().Name());
    return screen;
}

void ScreenManager::ShowDefault(bool force) {
    if (BaseScreen* screen = defaultScreen.Get()) ShowScreen(screen, force);
}

// Clones a registered screen under the manager and shows the clone. The ID in its name, as in
// "Name (7)", tells it apart from the original, which stays in the registry under the plain name.
BaseScreen* ScreenManager::ShowCopy(const std::string& name) {
    BLUEGRAY_MAIN_THREAD_ONLY("ScreenManager::ShowPopup");
    BaseScreen* original = Lookup(name, "Show");
    SceneObject* copy = InstantiateWithReferences(original->Object(), &Object());
    BaseScreen* screen = copy->GetComponent<BaseScreen>();
    screen->Initialize(this, true);
    copy->WakeTree();
    copy->SetName(name + " (" + std::to_string(screen->ID) + ")");
    // Forced, because a pending change would otherwise drop the request and leave the new copy in
    // the scene without a queue entry.
    return ShowScreen(screen, true);
}

// ---- loading ----

Task<Component*> ScreenManager::LoadScreen(std::string name, bool hideCurrent,
                                           std::function<Component*(SceneObject&)> take) {
    BLUEGRAY_MAIN_THREAD_ONLY("ScreenManager::LoadAndShowScreen");
    // Tested before the mark below exists. A refused second call therefore leaves the running
    // load's entry untouched.
    if (IsLoading(name)) {
        throw ScreenLoadError("ScreenManager: LoadScreen failed. Screen '" + name +
                              "' is already being loaded.");
    }
    _loadingScreens[name] = true;
    const Weak<ScreenManager> self(this);
    // However the load ends (done, failed, or its task dropped by the caller while it waits), the
    // name is no longer being loaded.
    struct LoadingMark {
        Weak<ScreenManager> manager;
        std::string name;
        ~LoadingMark() {
            if (ScreenManager* m = manager.Get()) m->_loadingScreens[name] = false;
        }
    } mark{self, name};
    // Tracks the built object until it is registered. While this is set, a failure has an object
    // to destroy.
    Weak<SceneObject> instance;
    std::exception_ptr error;
    Component* result = nullptr;
    try {
        // A registered name is shown without any waiting. If its screen is already current,
        // nothing is requested and the screen is simply returned.
        if (HasScreen(name)) {
            _loadingScreens[name] = false;
            BaseScreen* screen = screensList[name].Get();
            if (screen != Current.Get()) {
                // A screen still fading out is active until its fade ends and then goes: asked for
                // again meanwhile, it is shown once the fade has ended (the tick waits for it).
                if (hideCurrent) {
                    HideAndShow(screen);
                } else if (!screen->IsActiveAndEnabled() || screen->isTransitioningOut) {
                    ShowScreen(screen, true);
                }
            }
            result = screen;
        } else {
            Task<bool> resource = ScreenBuilders::Instance().LoadAsync(name);
            const bool found = co_await resource;
            // The manager may have been destroyed during the wait, so from here on the code goes
            // through this freshly checked pointer and not through this.
            ScreenManager* manager = self.Get();
            if (!manager)
                throw ScreenLoadError("ScreenManager: LoadScreen failed. The screen manager is gone.");
            manager->_loadingScreens[name] = false;
            if (!found) {
                throw ScreenLoadError("ScreenManager: LoadScreen failed. Resource '" + name +
                                      "' could not be loaded.");
            }
            SceneObject* built = ScreenBuilders::Instance().Build(name, manager->Object());
            // An instantiation that yields nothing fails the load, so that whoever awaits it is released.
            if (!built) {
                throw ScreenLoadError("ScreenManager: LoadScreen failed. Resource '" + name +
                                      "' could not be instantiated.");
            }
            instance = Weak<SceneObject>(built);
            std::string objectName = built->Name();
            // Removes each "(Clone)", which is 7 characters long, so "Menu(Clone)" becomes "Menu".
            // The registry key below is the requested name, whatever the object is called.
            for (std::size_t at; (at = objectName.find("(Clone)")) != std::string::npos;)
                objectName.erase(at, 7);
            built->SetName(objectName);
            // Runs before WakeTree, so that creation hooks can already find the component in the
            // service locator. It may return null when the instance lacks the requested type; the
            // screen is still shown and the caller receives null.
            result = take(*built);
            BaseScreen* screen = built->GetComponent<BaseScreen>();
            if (!screen) {
                throw ScreenLoadError("ScreenManager: LoadScreen failed. Resource '" + name +
                                      "' is not a screen.");
            }
            screen->Initialize(manager, false);
            built->WakeTree();
            manager->screensList[name] = Weak<BaseScreen>(screen);
            instance.Reset();  // registered: it stays
            if (hideCurrent) {
                manager->HideAndShow(screen);
            } else {
                manager->ShowScreen(screen, true);
            }
        }
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        if (ScreenManager* manager = self.Get()) manager->_loadingScreens[name] = false;
        // The object is still tracked only if the load failed between building and registering it,
        // so a registered screen is never destroyed here.
        if (SceneObject* orphan = instance.Get()) Destroy(orphan);
        std::rethrow_exception(error);
    }
    co_return result;
}

// ---- hiding ----

void ScreenManager::Hide() {
    GetActiveWindows();
    BaseScreen* current = Current.Get();
    if (!screenQueueDirty && current && current->IsTransitioning()) return;
    screenToKill = Current;
    screenQueueDirty = true;
}

// Unlike Hide() without an argument, this deactivates the screen immediately. A null screen clears
// the kill mark and still requests a pass of the tick.
void ScreenManager::Hide(BaseScreen* screen) {
    if (!screenQueueDirty && screen && screen->IsTransitioning()) return;
    if (screen) screen->OnDeactivated(true, false);
    screenToKill = Weak<BaseScreen>(screen);
    screenQueueDirty = true;
}

void ScreenManager::HideAll() {
    HideOverlay();
    BaseScreen* current = Current.Get();
    // Iterates over a copy, since deactivating a screen may run code that alters the queue. The
    // current screen is skipped because the tick hides it through the kill mark.
    for (const auto& entry : std::vector<Weak<BaseScreen>>(screenQueue)) {
        BaseScreen* screen = entry.Get();
        if (!screen || screen == current) continue;
        screen->selectedObject.Reset();
        screen->OnDeactivated(true, true);
    }
    screenQueue.clear();
    screenToKill = Current;
    screenQueueDirty = true;
}

BaseScreen* ScreenManager::HideAndShow(const std::string& name) {
    // Looked up before anything is hidden, so an unknown name throws and leaves the screens as
    // they were.
    BaseScreen* screen = Lookup(name, "HideAndShow");
    HideAndShow(screen);
    return screen;
}

void ScreenManager::HideAndShow(BaseScreen* screen) {
    Hide();
    screenToShowInTheEnd = Weak<BaseScreen>(screen);
    if (screenToKill.Get() == screen) screenToKill.Reset();
}

BaseScreen* ScreenManager::HideAllAndShow(const std::string& name) {
    return HideAllAndShow(Lookup(name, "HideAllAndShow"));
}

BaseScreen* ScreenManager::HideAllAndShow(BaseScreen* screen) {
    HideAll();
    screenToShowInTheEnd = Weak<BaseScreen>(screen);
    // Showing the screen that is about to be hidden cancels its kill. With A and B open and B
    // current, HideAllAndShow(B) hides A, and the tick puts B back in the emptied queue, where it
    // is still current and is not activated again.
    if (screenToKill.Get() == screen) screenToKill.Reset();
    return screen;
}

// ---- count and overlay ----

int ScreenManager::GetActiveWindows() {
    int count = 0;
    for (const SceneObject* child : Object().Children()) count += child->ActiveInHierarchy() ? 1 : 0;
    ActiveWindows.SetValueAndForceNotify(count);
    return count;
}

void ScreenManager::ShowOverlay() {
    CanvasGroup* group = overlay.Get();
    if (!group) return;
    // The canvas layer's HideOverlay switches the object off, so it has to be switched on again
    // before the group settings can show.
    group->Object().SetActive(true);
    group->interactable = true;
    group->blocksRaycasts = true;
    group->alpha = 1;
}

// Makes the overlay transparent and lets input through, but leaves its object active.
void ScreenManager::HideOverlay() {
    CanvasGroup* group = overlay.Get();
    if (!group) return;
    group->interactable = false;
    group->blocksRaycasts = false;
    group->alpha = 0;
}

// ---- the tick ----

Routine ScreenManager::UpdateRoutine() {
    while (true) {
        // Waiting comes first, so a newly enabled manager applies its first change one interval
        // later.
        co_await WaitRealtime{kTickSeconds};
        Tick();
    }
}

// Applies the pending change, then looks after the selection. With A below B and B current, Hide()
// leads here to B being removed and deactivated and Current emptied; A is then the top, differs
// from the empty Current, and is activated.
void ScreenManager::Tick() {
    if (screenQueueDirty) {
        AnalyticsPort& analytics = Ports::Get<AnalyticsPort>();
        BaseScreen* kill = screenToKill.Get();
        if (kill && kill == Current.Get()) {
            // Raised before the queue and Current change, so handlers still see the screen as the
            // current one.
            onScreenHide.Invoke(kill);
            for (auto it = screenQueue.rbegin(); it != screenQueue.rend(); ++it) {
                if (it->Get() == kill) {
                    // A reverse iterator's base() lies one element further on, hence the step. For
                    // the last of 3 entries, it.base() is the end, while std::next(it).base() is
                    // index 2. The search starts at the top and removes one entry, leaving any
                    // lower duplicate.
                    screenQueue.erase(std::next(it).base());
                    break;
                }
            }
            ClearSelection();
            kill->selectedObject.Reset();
            kill->OnDeactivated(true, true);
            if (kill->keepOnTopWhenHiding) screenToKeepOnTop = Weak<BaseScreen>(kill);
            screenToKill.Reset();
            Current.Reset();
        }
        if (BaseScreen* show = screenToShowInTheEnd.Get()) {
            analytics.LogScreen(show->Object().Name());
            // Appended without sorting, so this screen becomes the top whatever its priority.
            screenQueue.emplace_back(show);
        }
        screenToShowInTheEnd.Reset();
        // Destroyed copies leave nothing behind in the queue.
        std::erase_if(screenQueue, [](const Weak<BaseScreen>& entry) { return !entry; });

        BaseScreen* top = screenQueue.empty() ? nullptr : screenQueue.back().Get();
        BaseScreen* previous = Current.Get();
        if (top != previous) {
            EventSystem* system = EventSystem::current();
            if (previous) {
                // The selection is saved on the screen being left before ClearSelection wipes it.
                previous->selectedObject =
                    Weak<SceneObject>(system ? system->currentSelectedSceneObject() : nullptr);
                ClearSelection();
            }
            // Returning early keeps screenQueueDirty set, which is what brings the next tick back
            // here. The kill and show marks have been consumed by then, so the retry does not
            // queue the screen twice.
            if (top && top->IsTransitioning()) {
                Current.Reset();
                return;  // still animating out: retry on the next tick
            }
            // With an empty queue the default screen becomes current without getting a queue
            // entry.
            BaseScreen* next = top ? top : defaultScreen.Get();
            // Set before the event and OnActivated, so code they run already sees the new current
            // screen.
            Current = Weak<BaseScreen>(next);
            if (next) {
                onScreenShow.Invoke(next);
                next->OnActivated();
            }
            if (previous && next) {
                // The arriving screen decides through hideCurrent how the one beneath it is
                // deactivated.
                previous->OnDeactivated(next->hideCurrent, false);
            } else if (previous && previous != next) {
                // A screen left current without a queue entry (a replaced kill mark after HideAll):
                // hide it rather than leave it on display with nothing above or below it.
                previous->OnDeactivated(true, true);
            }
            // A hidden screen that asked to stay on top is moved to the last sibling position, so
            // it is drawn over its successor while it is still active.
            if (BaseScreen* keep = screenToKeepOnTop.Get(); keep && keep->IsActiveAndEnabled()) {
                keep->Object().SetAsLastSibling();
            }
            screenToKeepOnTop.Reset();
        }
        // Reached with no current screen only if there is no default screen either.
        if (!Current && screenQueue.empty()) {
            if (EventLayerHandler* layering = EventLayerHandler::Instance()) layering->OnCloseCanvasUi();
        }
        screenQueueDirty = false;
    }
    SelectionUpkeep();
}

// Keeps something selected for non-touch input. It does nothing with the default settings, where
// touchMode is on and alwaysOnSelection is off.
void ScreenManager::SelectionUpkeep() {
    BaseScreen* current = Current.Get();
    if (touchMode || !alwaysOnSelection || !current || current->IsTransitioning()) return;
    EventSystem* system = EventSystem::current();
    if (!system) return;
    SceneObject* selected = system->currentSelectedSceneObject();
    if (selected && selected->ActiveInHierarchy()) {
        lastSelection = Weak<SceneObject>(selected);
        return;
    }
    SceneObject* last = lastSelection.Get();
    bool inside = false;
    // Walks up the parents to see whether the last selection belongs to the current screen. One
    // remembered from another screen is not restored; the current screen's default is tried
    // instead.
    for (const SceneObject* at = last; at; at = at->Parent()) inside = inside || at == &current->Object();
    if (last && last->ActiveInHierarchy() && inside) {
        system->SetSelectedSceneObject(last);
    } else if (Selectable* fallback = current->defaultSelection.Get();
               fallback && fallback->Object().ActiveInHierarchy()) {
        system->SetSelectedSceneObject(&fallback->Object());
        lastSelection = Weak<SceneObject>(&fallback->Object());
    }
}

}  // namespace bluegray
