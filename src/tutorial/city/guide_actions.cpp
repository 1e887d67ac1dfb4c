#include "tutorial/city/guide_actions.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "city/ports/city_screens.hpp"
#include "city/ports/city_university_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "map/ports/map_view_port.hpp"
#include "marches/ports/march_slots_port.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/main_thread_queue.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/layers.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "tutorial/city/game_tutorial.hpp"
#include "tutorial/guides/ui_onboarding_holder.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/ports/research_port.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"
#include "ui/widget_layer/ui_double_drag_scroll_view.hpp"
#include "ui/widget_layer/ui_modal_button.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::tutorial {
namespace {

double Now() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->Time() : 0.0;
}

template <typename Visit>
bool VisitTree(SceneObject& object, bool includeInactive, Visit& visit) {
    if (!includeInactive && !object.ActiveSelf()) return false;
    if (visit(object)) return true;
    for (SceneObject* child : object.Children())
        if (VisitTree(*child, includeInactive, visit)) return true;
    return false;
}

// Depth first over every root of the loaded scenes (and of the kept objects); stops at the first
// object `visit` accepts.
template <typename Visit>
SceneObject* FindInScenes(bool includeInactive, Visit visit) {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return nullptr;
    SceneObject* found = nullptr;
    auto keep = [&](SceneObject& object) {
        if (!visit(object)) return false;
        found = &object;
        return true;
    };
    SceneManager& scenes = engine->Scenes();
    std::vector<Scene*> all = scenes.LoadedScenes();
    all.push_back(&scenes.DontDestroyOnLoadScene());
    for (Scene* scene : all)
        for (SceneObject* root : scene->GetRootObjects())
            if (VisitTree(*root, includeInactive, keep)) return found;
    return nullptr;
}

void ReportTimeout(const std::string& objectName) {
    const std::string message = TimeoutMessage(objectName);
    log::Error("{}", message);
    CrashReporter::Instance().RecordException(message);
}

// The guide's own arrow beside its target (both children of one parent): above or below it by
// the target's height in that parent, as wide as the arrow's sprite and centred on the target.
class PointArrowAction final : public fsm::Action {
  public:
    void OnEnter() override {
        Finish();
        SceneObject* target = fsm::AsObject(Param("target"));
        SceneObject* arrow = fsm::AsObject(Param("arrow"));
        auto* t = target != nullptr ? target->GetComponent<RectTransform>() : nullptr;
        auto* a = arrow != nullptr ? arrow->GetComponent<RectTransform>() : nullptr;
        if (t == nullptr || a == nullptr || target->Parent() != arrow->Parent()) {
            log::Error("[tutorial] PointArrow needs a target and an arrow side by side");
            return;
        }
        const TroopArrowPlacement placed =
            PlaceTroopArrow(t->anchoredPosition.y, t->sizeDelta.x, static_cast<int>(a->sizeDelta.x));
        if (auto* image = arrow->GetComponent<Image>()) image->spriteName = placed.sprite;
        const float side = placed.above ? 1.f : -1.f;
        a->sizeDelta = {t->sizeDelta.x - 2.f * static_cast<float>(placed.offset), kTroopArrowHeight};
        a->anchoredPosition = {t->anchoredPosition.x,
                               t->anchoredPosition.y + side * (t->sizeDelta.y + kTroopArrowHeight) / 2};
        arrow->SetActive(true);
    }
};

// What a press listener keeps beyond its action: the graph it reports to, the event, the object to
// hide, and its registration on the button.
struct PressReport {
    fsm::Graph* graph = nullptr;
    std::weak_ptr<const int> graphAlive;
    std::string event;
    Weak<SceneObject> deactivateOnPress;
    Weak<Button> button;
    UiEvent<>::Id listener = 0;
    bool reported = false;
};

void SendPressReport(const PressReport& report) {
    if (!report.graphAlive.expired()) report.graph->SendEvent(report.event);
    if (SceneObject* hide = report.deactivateOnPress.Get()) hide->SetActive(false);
}

// A press inside a frame reaches the graph at that frame's end. A press between two frames (the
// window's and the terminal's input come then) has no frame of its own: its report goes into the
// main-thread queue, so that it reaches the graph before whatever the press's own request brings
// back (a reply is queued after it), as the end of the press's frame would have.
Routine DeferredReport(std::shared_ptr<PressReport> report, bool queued) {
    co_await EndOfFrame{};
    if (!queued) SendPressReport(*report);
    co_await NextFrame{};
    co_await EndOfFrame{};
    if (Button* button = report->button.Get(); button != nullptr && report->listener != 0)
        button->onClick.RemoveListener(report->listener);
    report->listener = 0;
}

// Arms the deferred report of `action` on `button`: the press reaches the graph at the end of its
// frame, and the listener goes a frame later.
void ArmDeferredReport(fsm::Graph& graph, Button& button, std::string event, SceneObject* deactivateOnPress) {
    auto report = std::make_shared<PressReport>();
    report->graph = &graph;
    report->graphAlive = graph.Alive();
    report->event = std::move(event);
    report->deactivateOnPress = Weak<SceneObject>(deactivateOnPress);
    report->button = Weak<Button>(&button);
    report->listener = button.onClick.AddListener([report] {
        if (report->reported) return;
        report->reported = true;
        Component* host = GameManager::Instance();
        if (host == nullptr) {
            log::Error("[tutorial] a guided press with no main-scene controller to report it");
            return;
        }
        Engine* engine = Engine::TryCurrent();
        const bool betweenFrames = engine != nullptr && engine->CurrentPhase() == Engine::Phase::Idle;
        if (betweenFrames) engine->MainThread().Post([report] { SendPressReport(*report); });
        host->StartRoutine(DeferredReport(report, betweenFrames));
    });
}

class WidgetPressButtonAction final : public fsm::Action {
  public:
    void OnEnter() override {
        SceneObject* target = fsm::AsObject(Param("sceneobj"));
        Button* button = target != nullptr ? target->GetComponent<Button>() : nullptr;
        if (button == nullptr) {
            // Nothing to listen to: nothing armed, and the state waits (the graph names its controls).
            log::Error("[tutorial] WidgetPressButton: no button on {}",
                       target ? target->Name() : "no object");
            return;
        }
        ArmDeferredReport(Owner(), *button, fsm::AsText(Param("buttonPressed")),
                          fsm::AsObject(Param("deactivateStateOnPress")));
        Finish();
    }
};

// The press of the first button on the object or under it; while the speed-up guide shows, the
// press of its target tile instead.
class WidgetPressDynamicButtonAction final : public fsm::Action {
  public:
    void OnEnter() override {
        SceneObject* target = fsm::AsObject(Param("sceneobj"));
        if (UIOnboardingHolder* holder = UIOnboardingHolder::Instance()) {
            UIQuestGuide* guide = holder->speedUpGuide.Get();
            if (guide != nullptr && guide->Object().ActiveSelf()) target = guide->targetTile.Get();
        }
        Button* button = target != nullptr ? target->GetComponentInChildren<Button>() : nullptr;
        if (button == nullptr) {
            log::Error("[tutorial] WidgetPressDynamicButton: no button on {}",
                       target ? target->Name() : "no object");
            return;
        }
        ArmDeferredReport(Owner(), *button, fsm::AsText(Param("buttonPressed")),
                          fsm::AsObject(Param("deactivateStateOnPress")));
        Finish();
    }
};

// The upgrade guide's press: the upgrade button moves the guide on at the end of the frame (and,
// a frame later, all three listeners go); the free and speed-up buttons end the guide at once.
// Without a shown upgrade button the guide ends at once.
void PlaceBlockers(RectTransform& target, const std::array<RectTransform*, 4>& blockers);

// The onboarding holder's four upgrade-guide blockers (those that exist).
std::array<RectTransform*, 4> UpgradeGuideBlockers() {
    std::array<RectTransform*, 4> blockers{};
    if (const UIOnboardingHolder* holder = UIOnboardingHolder::Instance())
        for (std::size_t i = 0; i < blockers.size(); ++i) blockers[i] = holder->upgradeGuideBlockers[i].Get();
    return blockers;
}

void HideUpgradeGuideBlockers() {
    for (RectTransform* blocker : UpgradeGuideBlockers())
        if (blocker != nullptr) blocker->Object().SetActive(false);
}

// At the end of the frame the upgrade guide's blockers come around the upgrade button.
Routine PlaceUpgradeGuideBlockers(Weak<RectTransform> target) {
    co_await EndOfFrame{};
    if (RectTransform* button = target.Get()) PlaceBlockers(*button, UpgradeGuideBlockers());
}

struct SpecificPress {
    fsm::Graph* graph = nullptr;
    std::weak_ptr<const int> graphAlive;
    std::string nextStep;
    std::string endGuide;
    Weak<SceneObject> deactivateOnPress;
    std::vector<std::pair<Weak<Button>, UiEvent<>::Id>> listeners;
    bool reported = false;
    // The guide moves on: its blockers go.
    void Send(const std::string& event) const {
        HideUpgradeGuideBlockers();
        if (!graphAlive.expired()) graph->SendEvent(event);
    }
    void RemoveListeners() {
        for (auto& [button, id] : listeners)
            if (Button* b = button.Get(); b != nullptr && id != 0) b->onClick.RemoveListener(id);
        listeners.clear();
    }
};

Routine SpecificPressReport(std::shared_ptr<SpecificPress> press) {
    co_await EndOfFrame{};
    press->Send(press->nextStep);
    if (SceneObject* hide = press->deactivateOnPress.Get()) hide->SetActive(false);
    co_await NextFrame{};
    co_await EndOfFrame{};
    press->RemoveListeners();
}

class WidgetPressSpecificButtonAction final : public fsm::Action {
  public:
    void OnEnter() override {
        SceneObject* upgrade = fsm::AsObject(Param("upgradeButton"));
        Button* upgradeButton =
            upgrade != nullptr && upgrade->ActiveSelf() ? upgrade->GetComponent<Button>() : nullptr;
        // A button that takes no press (requirements unmet) ends the guide as a missing one does:
        // blockers around it would leave the player nothing to tap.
        if (upgradeButton != nullptr && !upgradeButton->interactable) upgradeButton = nullptr;
        if (upgradeButton == nullptr) {
            Owner().SendEvent(fsm::AsText(Param("EndGuide")));
            Finish();
            return;
        }
        auto press = std::make_shared<SpecificPress>();
        press->graph = &Owner();
        press->graphAlive = Owner().Alive();
        press->nextStep = fsm::AsText(Param("NextStep"));
        press->endGuide = fsm::AsText(Param("EndGuide"));
        press->deactivateOnPress = Weak<SceneObject>(fsm::AsObject(Param("deactivateStateOnPress")));
        const UiEvent<>::Id onUpgrade = upgradeButton->onClick.AddListener([press] {
            if (press->reported) return;
            press->reported = true;
            Component* host = GameManager::Instance();
            if (host == nullptr) {
                log::Error("[tutorial] a guided press with no main-scene controller to report it");
                return;
            }
            host->StartRoutine(SpecificPressReport(press));
        });
        press->listeners.emplace_back(Weak<Button>(upgradeButton), onUpgrade);
        for (const char* other : {"freeButton", "speedUpButton"}) {
            SceneObject* object = fsm::AsObject(Param(other));
            Button* button = object != nullptr ? object->GetComponent<Button>() : nullptr;
            if (button == nullptr) continue;
            const UiEvent<>::Id id = button->onClick.AddListener([press] { press->Send(press->endGuide); });
            press->listeners.emplace_back(Weak<Button>(button), id);
        }
        if (Component* host = GameManager::Instance())
            host->StartRoutine(
                PlaceUpgradeGuideBlockers(Weak<RectTransform>(upgrade->GetComponent<RectTransform>())));
        Finish();
    }
};

// Waits until the troop list has a first item, then listens to its button; a drag on the item no
// longer scrolls the list (the player is to tap it); finishes once armed. The wait is the state's
// own (it ends when the state is left), so a list that shows late arms no press for a state gone.
class GetTroopButtonAction final : public fsm::Action {
  public:
    void OnEnter() override { OnUpdate(); }
    void OnUpdate() override {
        if (Finished()) return;
        SceneObject* listing = fsm::AsObject(Param("troopListing"));
        if (listing == nullptr || listing->ChildCount() == 0) return;
        SceneObject* first = listing->GetChild(0);
        Button* button = first->GetComponent<Button>();
        if (button == nullptr) return;
        if (auto* drag = first->GetComponent<UIDoubleDragScrollView>()) drag->SetEnabled(false);
        ArmDeferredReport(Owner(), *button, fsm::AsText(Param("buttonPressed")),
                          fsm::AsObject(Param("deactivateStateOnPress")));
        Finish();
    }
};

// Where an event member's events go: the graph run on the object of its "eventTarget", or its
// own graph when it names none. Checked at each send, as the target may be gone by then.
struct EventTarget {
    fsm::Graph* graph = nullptr;
    std::weak_ptr<const int> alive;

    void Send(const std::string& event) const {
        if (graph != nullptr && !alive.expired()) graph->SendEvent(event);
    }
};

// None (logged) when the target object runs no graph.
std::optional<EventTarget> ResolveEventTarget(fsm::Graph& own, const fsm::Value& given,
                                              std::string_view action) {
    if (std::holds_alternative<std::monostate>(given)) return EventTarget{&own, own.Alive()};
    SceneObject* object = fsm::AsObject(given);
    fsm::GraphHost* host = object != nullptr ? object->GetComponent<fsm::GraphHost>() : nullptr;
    if (host == nullptr) {
        log::Error("[tutorial] Missing the graph of the event target of {} on {}", action,
                   object != nullptr ? object->Name() : "no object");
        return std::nullopt;
    }
    return EventTarget{&host->HostedGraph(), host->HostedGraph().Alive()};
}

// Sends its event to its event target while the state lasts, each time the button is clicked.
class WidgetUIButtonOnClickEventAction final : public fsm::Action {
  public:
    void OnEnter() override {
        OnExit();  // a button armed by an earlier entry is let go first
        SceneObject* target = fsm::AsObject(Param("sceneObject"));
        if (target == nullptr) {
            log::Error("[tutorial] Missing the object of WidgetUIButtonOnClickEvent");
            return;
        }
        Button* button = target->GetComponent<Button>();
        if (button == nullptr) {
            log::Error("[tutorial] Missing the button on {}", target->Name());
            return;
        }
        const std::optional<EventTarget> to =
            ResolveEventTarget(Owner(), Param("eventTarget"), "WidgetUIButtonOnClickEvent");
        if (!to) return;
        button_ = Weak<Button>(button);
        const std::string event = fsm::AsText(Param("sendEvent"));
        listener_ = button->onClick.AddListener([to = *to, event] { to.Send(event); });
    }
    void OnExit() override {
        if (Button* button = button_.Get(); button != nullptr && listener_ != 0)
            button->onClick.RemoveListener(listener_);
        listener_ = 0;
    }

  private:
    Weak<Button> button_;
    UiEvent<>::Id listener_ = 0;
};

// The immediate report: inside the click, the clean main view first (when asked), then the event,
// then the object hidden, then the listener removes itself.
void ArmImmediateReport(fsm::Graph& graph, Button& button, std::string event, SceneObject* deactivateOnPress,
                        bool showClean) {
    auto report = std::make_shared<PressReport>();
    report->graph = &graph;
    report->graphAlive = graph.Alive();
    report->event = std::move(event);
    report->deactivateOnPress = Weak<SceneObject>(deactivateOnPress);
    report->button = Weak<Button>(&button);
    report->listener = button.onClick.AddListener([report, showClean] {
        if (report->reported) return;
        report->reported = true;
        if (showClean) UIWindow::ShowClean(nullptr, true, true);
        if (!report->graphAlive.expired()) report->graph->SendEvent(report->event);
        if (SceneObject* hide = report->deactivateOnPress.Get()) hide->SetActive(false);
        // The event runs a copy of its listeners: removing this one here is safe.
        if (Button* pressed = report->button.Get()) pressed->onClick.RemoveListener(report->listener);
    });
}

class WidgetPressButtonShowCleanAction final : public fsm::Action {
  public:
    void OnEnter() override {
        SceneObject* target = fsm::AsObject(Param("sceneobj"));
        Button* button = target != nullptr ? target->GetComponent<Button>() : nullptr;
        if (button == nullptr) {
            log::Error("[tutorial] WidgetPressButtonShowClean: no button on {}",
                       target ? target->Name() : "no object");
            return;
        }
        ArmImmediateReport(Owner(), *button, fsm::AsText(Param("buttonPressed")),
                           fsm::AsObject(Param("deactivateStateOnPress")), fsm::AsBool(Param("showClean")));
        Finish();
    }
};

// Looks each frame for the quest list's second quest's button until there is one, then reports its
// press inside the click (after the clean main view, unless "showCleanOnCollectQuest" is false).
class WidgetButtonCollectQuestAction final : public fsm::Action {
  public:
    void OnEnter() override {
        waitLogged_ = false;
        OnUpdate();
    }
    void OnUpdate() override {
        if (armed_) return;
        SceneObject* list = fsm::AsObject(Param("questsParent"));
        if (list == nullptr) {
            LogWaitOnce("Button is null", false);
            return;
        }
        if (list->ChildCount() <= 1) {
            LogWaitOnce("not enough children: " + std::to_string(list->ChildCount()) +
                            " quest parent name: " + list->Name(),
                        true);
            return;
        }
        Button* button = list->GetChild(1)->GetComponentInChildren<Button>();
        if (button == nullptr) {
            LogWaitOnce("uib is null", true);
            return;
        }
        log::Info("[guide] uib is not null {}", button->Object().Name());
        armed_ = true;
        const Value flag = Param("showCleanOnCollectQuest");
        const bool showClean = std::holds_alternative<std::monostate>(flag) || fsm::AsBool(flag);
        ArmImmediateReport(Owner(), *button, fsm::AsText(Param("buttonPressed")),
                           fsm::AsObject(Param("deactivateStateOnPress")), showClean);
    }

  private:
    using Value = fsm::Value;
    // What the wait is for, once per entering: it looks again each frame, and a line each frame
    // would flood the log while the player has not yet opened the quest list.
    void LogWaitOnce(const std::string& what, bool error) {
        if (waitLogged_) return;
        waitLogged_ = true;
        if (error)
            log::Error("[guide] {}", what);
        else
            log::Info("[guide] {}", what);
    }
    bool armed_ = false;
    bool waitLogged_ = false;
};

// The search of WaitForSceneObject; the path waits search with a path they build on entering.
class WaitForSceneObjectAction : public fsm::Action {
  public:
    void OnEnter() override {
        objectName_ = ObjectName();
        if (objectName_.empty()) {
            log::Error("objectName is not specified.");
            Finish();
            return;
        }
        start_ = Now();
        OnUpdate();
    }
    void OnUpdate() override {
        if (Finished() || timedOut_) return;
        if (TimeLimited() && Now() - start_ > kSceneObjectWaitSeconds) {
            timedOut_ = true;
            ReportTimeout(objectName_);
            return;
        }
        SceneObject* found = Search();
        if (found == nullptr) return;
        const std::string store = fsm::AsText(Param("store"));
        if (!store.empty()) Owner().SetVariable(store, Weak<SceneObject>(found));
        Found(*found);
        const std::string event = fsm::AsText(Param("finishEvent"));
        auto* rect = found->GetComponent<RectTransform>();
        if (fsm::AsBool(Param("highlightWhenFound")) && rect != nullptr) {
            Highlight(*rect, event);
            return;
        }
        Finish();
        if (!event.empty()) SendEvent(event);
    }

  protected:
    // Half a second on, a punch of the found object's scale (0.5 s); its scale then 1, and after
    // "afterHighlightDelay" (1 s unless given) the event, unless the object is gone by then. A
    // highlight under way goes on after the state is left.
    void Highlight(RectTransform& rect, const std::string& event) {
        timedOut_ = true;  // searched no more
        const fsm::Value given = Param("afterHighlightDelay");
        const float after =
            std::holds_alternative<std::monostate>(given) ? 1.f : static_cast<float>(fsm::AsFloat(given));
        fsm::Graph* graph = &Owner();
        std::weak_ptr<const int> alive = Owner().Alive();
        Weak<RectTransform> target(&rect);
        PunchScale(rect, Vector3{0.2f, 0.2f, 0.2f}, 0.5f, 5, 0.5f)
            ->SetDelay(0.5f)
            .OnComplete([graph, alive, target, after, event] {
                RectTransform* punched = target.Get();
                if (punched == nullptr) return;
                punched->localScale = Vector3::One();
                Interval(after)->OnComplete([graph, alive, target, event] {
                    if (target.Get() == nullptr || alive.expired() || event.empty()) return;
                    graph->SendEvent(event);
                });
            });
    }
    virtual std::string ObjectName() { return fsm::AsText(Param("objectName")); }
    // The name searches give up after their limit; the path waits wait as long as it takes.
    virtual bool TimeLimited() const { return true; }
    // What a member does with the object once stored, before its event.
    virtual void Found(SceneObject& /*found*/) {}
    virtual SceneObject* Search() const {
        const bool inactive = fsm::AsBool(Param("searchInactive"));
        const bool fuzzy = fsm::AsBool(Param("useFuzzySearch"));
        if (inactive || fuzzy) return FindByName(objectName_, fuzzy, inactive);
        return FindActiveByPath(objectName_);
    }
    const std::string& Name() const { return objectName_; }

  private:
    std::string objectName_;
    double start_ = 0;
    bool timedOut_ = false;
};

// The path waits: a path built on entering (and written into "objectName"), looked for each frame
// by find by path (or, with "searchInactive", among every object by its whole name), with no time
// limit: the player opens the window the path lies in by taps, however long that takes.
class PathWaitAction : public WaitForSceneObjectAction {
  protected:
    bool TimeLimited() const override { return false; }
    std::string ObjectName() override {
        std::string path = BuildPath();
        Owner().SetVariable("objectName", path);
        return path;
    }
    SceneObject* Search() const override {
        if (fsm::AsBool(Param("searchInactive"))) return FindByName(Name(), false, true);
        return FindActiveByPath(Name());
    }
    virtual std::string BuildPath() = 0;
};

class WaitForSceneObjectTroopAction final : public PathWaitAction {
  protected:
    std::string BuildPath() override {
        UIManager* manager = UIManager::Instance();
        return manager != nullptr ? TroopItemPath(manager->TrainGuideTroopTier, manager->TrainGuideTroopType)
                                  : TroopItemPath(0, "");
    }
};

Routine ScrollToItem(std::string scrollViewPath, Weak<SceneObject> item);

// Stores the build-menu item's button, and the build list scrolls to it.
class WaitForBuildMenuItemAction final : public PathWaitAction {
  protected:
    void Found(SceneObject& found) override {
        if (Component* host = GameManager::Instance())
            host->StartRoutine(ScrollToItem(kBuildMenuScrollViewPath, Weak<SceneObject>(&found)));
    }
    std::string BuildPath() override {
        UIManager* manager = UIManager::Instance();
        return BuildMenuItemPath(manager != nullptr ? manager->BuildGuideBuildingName : std::string());
    }
    SceneObject* Search() const override {
        SceneObject* item = PathWaitAction::Search();
        if (item == nullptr) return nullptr;
        Button* button = item->GetComponentInChildren<Button>();
        return button != nullptr ? &button->Object() : item;
    }
};

// The upgrade button; when it is there but switched off, the free-action button instead, whose
// path then goes into "objectName".
class WaitForUpgradeSceneObjectAction final : public PathWaitAction {
  protected:
    std::string BuildPath() override { return kUpgradeActionButtonPath; }
    void Found(SceneObject& found) override {
        if (&found != FindActiveByPath(kUpgradeActionButtonPath))
            Owner().SetVariable("objectName", std::string(kUpgradeFreeActionButtonPath));
    }
    SceneObject* Search() const override {
        if (fsm::AsBool(Param("searchInactive"))) return FindByName(Name(), false, true);
        if (SceneObject* action = FindActiveByPath(kUpgradeActionButtonPath)) return action;
        return FindActiveByPath(kUpgradeFreeActionButtonPath);
    }
};

// The name search with the name this product's build uses.
class WaitForGameSpecificObjectAction final : public WaitForSceneObjectAction {
  protected:
    std::string ObjectName() override {
        const char* key = ZOLT::GameSwitcher::GameSwitcherSettings::IsBrv()   ? "brvObjectName"
                          : ZOLT::GameSwitcher::GameSwitcherSettings::IsEbf() ? "ebfObjectName"
                                                                              : "dskObjectName";
        return fsm::AsText(Param(key));
    }
};

// Once found, the stored item is centred in its scroll view: a wait on the main-scene controller
// (it outlives the state) until the scroll view exists, skipped when it has no ensure-visible
// scroller.
Routine ScrollToItem(std::string scrollViewPath, Weak<SceneObject> item) {
    SceneObject* view = nullptr;
    while ((view = FindActiveByPath(scrollViewPath)) == nullptr) co_await NextFrame{};
    auto* scroller = view->GetComponent<ScrollRectEnsureVisible>();
    SceneObject* shown = item.Get();
    if (scroller != nullptr && shown != nullptr) scroller->CenterOnItem(shown->GetComponent<RectTransform>());
}

// The research of the interface manager's guide in the college's tree: the building details
// window (when registered) is told to turn its college to the guide's category in guide mode (again
// once the college exists, when it did not on entering); the
// research's node is looked for each frame by the path the research subsystem gives while the
// college exists (written into "objectName"), with no time limit (the player taps the college
// when ready); found, its button goes into "store", the tree scrolls to it and "finishEvent" is
// sent at once.
class WaitForResearchItemsAction final : public fsm::Action {
  public:
    void OnEnter() override {
        const UIManager* manager = UIManager::Instance();
        category_ = manager != nullptr ? manager->ResearchCategoryTab : 0;
        type_ = manager != nullptr ? manager->ResearchType : 0;
        // The window turns its college half a second on, when the college is there by then; a
        // college opened later (the player taps its building after the guide began) is told again
        // once it exists.
        tabToTell_ =
            !TellTab() || Ports::Get<ResearchPort>().CollegeTreeItemPaths(category_, type_).item.empty();
        OnUpdate();
    }
    void OnUpdate() override {
        if (Finished()) return;
        const ResearchPort::CollegeTreePaths paths =
            Ports::Get<ResearchPort>().CollegeTreeItemPaths(category_, type_);
        if (!paths.item.empty()) {
            Owner().SetVariable("objectName", paths.item);
            if (tabToTell_) tabToTell_ = !TellTab();
        }
        if (paths.item.empty()) return;
        SceneObject* node = fsm::AsBool(Param("searchInactive")) ? FindByName(paths.item, false, true)
                                                                 : FindActiveByPath(paths.item);
        if (node == nullptr) return;
        Button* button = node->GetComponentInChildren<Button>();
        SceneObject* found = button != nullptr ? &button->Object() : node;
        const std::string store = fsm::AsText(Param("store"));
        if (!store.empty()) Owner().SetVariable(store, Weak<SceneObject>(found));
        if (Component* host = GameManager::Instance())
            host->StartRoutine(ScrollToItem(paths.scrollView, Weak<SceneObject>(found)));
        Finish();
        const std::string event = fsm::AsText(Param("finishEvent"));
        if (!event.empty()) SendEvent(event);
    }

  private:
    // The building details window, when registered, turns its college to the guide's category;
    // false when it was not told (no category, no window).
    bool TellTab() const {
        const ScreenManager* screens = ScreenManager::Find();
        if (category_ == 0 || screens == nullptr || !screens->HasScreen(city_screens::BuildingDetails))
            return false;
        Ports::Get<CityUniversityPort>().SetUniversityTabForGuide(category_);
        return true;
    }

    std::int32_t category_ = 0;
    std::int32_t type_ = 0;
    bool tabToTell_ = false;
};

// Waits until the named screen is the one on top, with no time limit: the player opens it by taps,
// however long that takes, and leaving the state ends the wait. Then sends "finishEvent" and
// finishes.
class WaitForScreenShownAction final : public fsm::Action {
  public:
    void OnEnter() override { OnUpdate(); }
    void OnUpdate() override {
        if (Finished()) return;
        const ScreenManager* screens = ScreenManager::Find();
        const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
        const bool shown = current != nullptr && current->Object().ActiveInHierarchy() &&
                           current->Object().Name() == fsm::AsText(Param("screen"));
        if (shown == fsm::AsBool(Param("hidden"))) return;
        Finish();
        const std::string event = fsm::AsText(Param("finishEvent"));
        if (!event.empty()) SendEvent(event);
    }
};

// Follows the player's march on the kingdom map: the map is centred on the player's place, the
// player's march is looked for among the map's figures every 0.1 s for about 2 s (none: the action
// finishes without an event); found, the map keeps its moving part in the middle at the end of each
// frame while it has time left, and the action finishes when it arrives. The march the player
// starts is the one followed: a march of the player's that was out already when the action began
// (a gathering still on its way, say) is taken only when no new one comes within the looks, the
// first of them then. The wait runs on the main-scene controller and outlives the state; a march
// followed before that is still on the map is taken at once.
class OnboardingWaitForMarchAction final : public fsm::Action {
  public:
    void OnEnter() override {
        const Game& game = Game::Instance();
        const std::uint64_t user = game.m_User ? game.m_User->Id : 0;
        if (game.m_User)
            Ports::Get<HudMapPort>().CenterGridPosition(static_cast<float>(game.m_User->X),
                                                        static_cast<float>(game.m_User->Y));
        Component* host = GameManager::Instance();
        if (host == nullptr) {
            Finish();
            return;
        }
        std::vector<std::uint64_t> outAlready;
        for (const MarchSlotsPort::MarchFigure& figure : Ports::Get<MarchSlotsPort>().MarchFigures())
            if (figure.userId == user) outAlready.push_back(figure.marchId);
        host->StartRoutine(IFollow(self_, user, std::move(outAlready)));
    }
    ~OnboardingWaitForMarchAction() override { *self_ = nullptr; }

    static constexpr double kLookInterval = 0.1;
    static constexpr double kLookFor = 2.0;

  private:
    static std::optional<MarchSlotsPort::MarchFigure> Figure(std::uint64_t marchId) {
        for (const MarchSlotsPort::MarchFigure& figure : Ports::Get<MarchSlotsPort>().MarchFigures())
            if (figure.marchId == marchId) return figure;
        return std::nullopt;
    }
    // The player's march among the map's figures: the first not in `outAlready`, else (with
    // `orOlder`) the first.
    static std::uint64_t PlayersMarch(std::uint64_t user, const std::vector<std::uint64_t>& outAlready,
                                      bool orOlder) {
        std::uint64_t older = 0;
        for (const MarchSlotsPort::MarchFigure& figure : Ports::Get<MarchSlotsPort>().MarchFigures()) {
            if (figure.userId != user) continue;
            if (std::find(outAlready.begin(), outAlready.end(), figure.marchId) == outAlready.end())
                return figure.marchId;
            if (older == 0) older = figure.marchId;
        }
        return orOlder ? older : 0;
    }
    static Routine IFollow(std::shared_ptr<OnboardingWaitForMarchAction*> self, std::uint64_t user,
                           std::vector<std::uint64_t> outAlready) {
        std::uint64_t march = *self != nullptr ? (*self)->march_ : 0;
        if (march != 0 && !Figure(march)) march = 0;
        // Twenty looks, 0.1 s apart (counted in steps, so that the sum stays exact).
        const int looks = static_cast<int>(kLookFor / kLookInterval + 0.5);
        for (int step = 0; march == 0 && step < looks; ++step) {
            co_await WaitSeconds{kLookInterval};
            march = PlayersMarch(user, outAlready, step == looks - 1);
        }
        if (*self != nullptr) (*self)->march_ = march;
        for (std::optional<MarchSlotsPort::MarchFigure> figure = Figure(march);
             figure && figure->timeLeft > 0; figure = Figure(march)) {
            co_await EndOfFrame{};
            if (const auto now = Figure(march)) Ports::Get<MapViewPort>().CenterViewOn(now->position);
            co_await NextFrame{};
        }
        if (*self != nullptr) (*self)->Finish();
    }

    std::shared_ptr<OnboardingWaitForMarchAction*> self_ =
        std::make_shared<OnboardingWaitForMarchAction*>(this);
    std::uint64_t march_ = 0;
};

}  // namespace

std::string TroopItemPath(int tier, std::string_view type) {
    const char* suffix = "";
    if (type == "ranged") {
        suffix = " (1)";
    } else if (type == "cavalry") {
        suffix = " (2)";
    } else if (type == "siege") {
        suffix = " (3)";
    }
    return "Container/Cell " + std::to_string(tier - 1) + "/Troop Item" + suffix;
}

namespace {

// The toggles of a group: those on or under the group's object that belong to it.
std::vector<Toggle*> GroupToggles(ToggleGroup& group) {
    std::vector<Toggle*> members;
    for (Toggle* toggle : group.Object().GetComponentsInChildren<Toggle>(true))
        if (toggle->group.Get() == &group) members.push_back(toggle);
    return members;
}

// Listens to every toggle of a group (the group's change), until Clear.
class GroupListener {
  public:
    void Arm(ToggleGroup& group, std::function<void(bool)> onChange) {
        Clear();
        for (Toggle* toggle : GroupToggles(group))
            armed_.emplace_back(Weak<Toggle>(toggle), toggle->onValueChanged.AddListener(onChange));
    }
    void Clear() {
        for (auto& [toggle, id] : armed_)
            if (Toggle* t = toggle.Get()) t->onValueChanged.RemoveListener(id);
        armed_.clear();
    }
    bool Armed() const { return !armed_.empty(); }
    // The state that armed it was left: a report still on its way is dropped.
    void Leave() {
        Clear();
        left_ = true;
    }
    bool Left() const { return left_; }

  private:
    std::vector<std::pair<Weak<Toggle>, UiEvent<bool>::Id>> armed_;
    bool left_ = false;
};

// Sends its event to its event target, with the new value in its flag variable and in the
// target's event data, each time a toggle of the group changes while the state lasts; never
// finishes.
class UIToggleGroupOnValueChangedEventAction final : public fsm::Action {
  public:
    void OnEnter() override {
        listener_.Clear();
        SceneObject* target = fsm::AsObject(Param("sceneObject"));
        ToggleGroup* group = target != nullptr ? target->GetComponent<ToggleGroup>() : nullptr;
        if (group == nullptr) {
            log::Error("[tutorial] UIToggleGroupOnValueChangedEvent: no toggle group on {}",
                       target != nullptr ? target->Name() : "no object");
            return;
        }
        const std::optional<EventTarget> to =
            ResolveEventTarget(Owner(), Param("eventTarget"), "UIToggleGroupOnValueChangedEvent");
        if (!to) return;
        std::weak_ptr<const int> alive = Owner().Alive();
        fsm::Graph* graph = &Owner();
        const std::string variable = fsm::AsText(Param("value"));
        const std::string event = fsm::AsText(Param("sendEvent"));
        listener_.Arm(*group, [graph, alive, to = *to, variable, event](bool value) {
            if (alive.expired()) return;
            if (!variable.empty()) graph->SetVariable(variable, value);
            if (!to.alive.expired()) to.graph->SetEventFlag(value);
            to.Send(event);
        });
    }
    void OnExit() override { listener_.Clear(); }
    ~UIToggleGroupOnValueChangedEventAction() override { listener_.Clear(); }

  private:
    GroupListener listener_;
};

// A guide's mark (an arrow, a blocker) placed beside its target among the target's siblings: the
// rows or buttons that come after the target's parent would draw over it and take the taps it is
// there to take, so it draws and is hit-tested one step above the canvas it lies in.
void DrawOverSiblings(SceneObject& mark) {
    const SceneObject* parent = mark.Parent();
    const Canvas* home = parent != nullptr ? Canvas::Of(*parent) : nullptr;
    Canvas* own = mark.GetComponent<Canvas>();
    if (own == nullptr) own = mark.AddComponent<Canvas>();
    own->overrideSorting = true;
    own->sortingLayerID = home != nullptr ? home->EffectiveSortingLayer() : 0;
    own->sortingOrder = (home != nullptr ? home->EffectiveSortingOrder() : 0) + 1;
}

// Four input blockers around a target that shares their parent: each reaches from the target's
// edge far out on its side (left and right the whole height, below and above the target's width).
void PlaceBlockers(RectTransform& target, const std::array<RectTransform*, 4>& blockers) {
    constexpr float far = 8000;
    const Vector2 at = target.anchoredPosition;
    const Vector2 size = target.sizeDelta;
    const float left = at.x - size.x / 2, right = at.x + size.x / 2;
    const float bottom = at.y - size.y / 2, top = at.y + size.y / 2;
    const std::array<std::pair<Vector2, Vector2>, 4> places{{
        {{left - far / 2, at.y}, {far, 2 * far}},   // left
        {{right + far / 2, at.y}, {far, 2 * far}},  // right
        {{at.x, bottom - far / 2}, {size.x, far}},  // bottom
        {{at.x, top + far / 2}, {size.x, far}},     // top
    }};
    for (std::size_t i = 0; i < blockers.size(); ++i) {
        RectTransform* blocker = blockers[i];
        if (blocker == nullptr) continue;
        if (blocker->Object().Parent() != target.Object().Parent())
            blocker->Object().SetParent(target.Object().Parent());
        blocker->anchorMin = blocker->anchorMax = {0.5f, 0.5f};
        blocker->anchoredPosition = places[i].first;
        blocker->sizeDelta = places[i].second;
        DrawOverSiblings(blocker->Object());
        blocker->Object().SetActive(true);
    }
}

// Points at the troop item of the training list and waits until it is chosen: the item at
// "_itemName" under "_parentHolder" is looked for each frame; once there, the arrow (placed beside
// it as the troop arrow goes, shown at the end of the frame) and the blockers come around it, and
// the first toggle of the list's group that turns on reports "_buttonPressedEvent" at the end of
// that frame (then "_deactivateStateOnPress" is hidden). Never finishes; leaving the state stops
// the search and the listening.
class LocateTroopAction final : public fsm::Action {
  public:
    void OnEnter() override {
        if (SceneObject* arrow = fsm::AsObject(Param("_arrow"))) arrow->SetActive(false);
        // A fresh listener for each entry: one left with an earlier entry stays left.
        listener_ = std::make_shared<GroupListener>();
        located_ = false;
        OnUpdate();
    }
    void OnUpdate() override {
        // A list that rebuilds its items after the one pointed at was found (a window laying out
        // its rows again as it shows) is looked through again: the new item is the one tapped.
        if (located_ && located_target_.Get() != nullptr) return;
        if (located_) {
            listener_->Clear();
            located_ = false;
        }
        SceneObject* holder = fsm::AsObject(Param("_parentHolder"));
        if (holder == nullptr) return;
        const fsm::Value given = Param("_itemName");
        const std::string item =
            std::holds_alternative<std::monostate>(given) ? std::string(kDefaultItem) : fsm::AsText(given);
        SceneObject* target = holder->Find(item);
        if (target == nullptr || !target->ActiveInHierarchy()) return;
        located_ = true;
        located_target_ = Weak<SceneObject>(target);
        if (ToggleGroup* group = holder->GetComponent<ToggleGroup>()) {
            auto report = std::make_shared<PressReport>();
            report->graph = &Owner();
            report->graphAlive = Owner().Alive();
            report->event = fsm::AsText(Param("_buttonPressedEvent"));
            report->deactivateOnPress = Weak<SceneObject>(fsm::AsObject(Param("_deactivateStateOnPress")));
            listener_->Arm(*group, [this, report](bool isOn) { ToggleChanged(report, isOn); });
        } else {
            log::Error("[tutorial] LocateTroop: no toggle group on {}", holder->Name());
        }
        ShowArrow(*target);
    }
    void OnExit() override { listener_->Leave(); }
    ~LocateTroopAction() override { listener_->Leave(); }

  private:
    static constexpr const char* kDefaultItem = "Container/Cell 0/Troop Item";

    void ToggleChanged(const std::shared_ptr<PressReport>& report, bool isOn) {
        if (!isOn || report->reported) return;
        report->reported = true;
        if (Component* host = GameManager::Instance()) {
            host->StartRoutine(ReportAtFrameEnd(report, listener_));
        } else {
            log::Error("[tutorial] a guided choice with no main-scene controller to report it");
        }
    }
    // Outlives the action when the state is left before the frame ends (then nothing is sent).
    static Routine ReportAtFrameEnd(std::shared_ptr<PressReport> report,
                                    std::shared_ptr<GroupListener> listener) {
        co_await EndOfFrame{};
        if (listener->Left() || report->graphAlive.expired()) co_return;
        listener->Clear();
        report->graph->SendEvent(report->event);
        if (SceneObject* hide = report->deactivateOnPress.Get()) hide->SetActive(false);
    }
    void ShowArrow(SceneObject& target) {
        SceneObject* arrow = fsm::AsObject(Param("_arrow"));
        auto* t = target.GetComponent<RectTransform>();
        auto* a = arrow != nullptr ? arrow->GetComponent<RectTransform>() : nullptr;
        if (a == nullptr || t == nullptr) return;
        const auto rect = [this](const char* key) {
            SceneObject* o = fsm::AsObject(Param(key));
            return o != nullptr ? o->GetComponent<RectTransform>() : nullptr;
        };
        PlaceBlockers(*t, {rect("_leftCollider"), rect("_rightCollider"), rect("_bottomCollider"),
                           rect("_topCollider")});
        if (arrow->Parent() != target.Parent()) arrow->SetParent(target.Parent());
        DrawOverSiblings(*arrow);
        const TroopArrowPlacement placed =
            PlaceTroopArrow(t->anchoredPosition.y, t->sizeDelta.x, static_cast<int>(a->sizeDelta.x));
        if (auto* image = arrow->GetComponent<Image>()) image->spriteName = placed.sprite;
        const float side = placed.above ? 1.f : -1.f;
        a->anchorMin = a->anchorMax = t->anchorMin;
        a->sizeDelta = {t->sizeDelta.x - 2.f * static_cast<float>(placed.offset), kTroopArrowHeight};
        a->anchoredPosition = {t->anchoredPosition.x,
                               t->anchoredPosition.y + side * (t->sizeDelta.y + kTroopArrowHeight) / 2};
        if (Component* host = GameManager::Instance()) {
            host->StartRoutine(ShowAtFrameEnd(Weak<SceneObject>(arrow)));
        } else {
            arrow->SetActive(true);
        }
    }
    static Routine ShowAtFrameEnd(Weak<SceneObject> arrow) {
        co_await EndOfFrame{};
        if (SceneObject* shown = arrow.Get()) shown->SetActive(true);
    }

    std::shared_ptr<GroupListener> listener_ = std::make_shared<GroupListener>();
    bool located_ = false;
    Weak<SceneObject> located_target_;
};

// The press of the tutorial monster's tile: the map clicks the tile's modal button when the tile
// is tapped, and this listener beside the button's own callbacks reports it at the end of that
// frame; the listener goes a frame later. The modal button's callbacks are a plain list, so the
// listener is a type of its own and is found again by its report.
struct MonsterPressListener {
    std::shared_ptr<PressReport> report;
    void operator()() const {
        if (report->reported) return;
        report->reported = true;
        Component* host = GameManager::Instance();
        if (host == nullptr) {
            log::Error("[tutorial] a guided press with no main-scene controller to report it");
            return;
        }
        host->StartRoutine(MonsterPressReport(report, modalButton));
    }
    Weak<UIModalButton> modalButton;

    static Routine MonsterPressReport(std::shared_ptr<PressReport> report, Weak<UIModalButton> button) {
        co_await EndOfFrame{};
        if (!report->graphAlive.expired()) report->graph->SendEvent(report->event);
        if (SceneObject* hide = report->deactivateOnPress.Get()) hide->SetActive(false);
        co_await NextFrame{};
        co_await EndOfFrame{};
        if (UIModalButton* modal = button.Get())
            std::erase_if(modal->onClick, [&](const WidgetCallback& callback) {
                const auto* listener = callback.target<MonsterPressListener>();
                return listener != nullptr && listener->report == report;
            });
    }
};

class WidgetPressMonsterAction final : public fsm::Action {
  public:
    void OnEnter() override {
        UIModalButton* button = Ports::Get<MapViewPort>().ClosestLowLevelMonster().button;
        if (button == nullptr) {
            log::Error("[tutorial] WidgetPressMonster: the tutorial's monster is not on the map");
            return;
        }
        auto report = std::make_shared<PressReport>();
        report->graph = &Owner();
        report->graphAlive = Owner().Alive();
        report->event = fsm::AsText(Param("buttonPressed"));
        report->deactivateOnPress = Weak<SceneObject>(fsm::AsObject(Param("deactivateStateOnPress")));
        button->onClick.emplace_back(MonsterPressListener{report, Weak<UIModalButton>(button)});
        Finish();
    }
};

// Puts the object and everything under it on the named layer ("TutorialLayer" lets the kingdom
// map's touches reach it while a tutorial runs); finishes.
class SetObjectLayerAction final : public fsm::Action {
  public:
    void OnEnter() override {
        Finish();
        SceneObject* target = fsm::AsObject(Param("target"));
        const int layer = Layers::NameToLayer(fsm::AsText(Param("layer")));
        if (target == nullptr || layer < 0) {
            log::Error("[tutorial] SetObjectLayer needs an object and a known layer");
            return;
        }
        SetLayerWithChildren(*target, layer);
    }
};

// Shows or hides an object; finishes.
class SetObjectActiveAction final : public fsm::Action {
  public:
    void OnEnter() override {
        Finish();
        if (SceneObject* target = fsm::AsObject(Param("target")))
            target->SetActive(fsm::AsBool(Param("active")));
    }
};

// Opens the city ("City") or the kingdom ("Kingdom") view unless it is open already; finishes.
class GoToViewGraphAction final : public fsm::Action {
  public:
    void OnEnter() override {
        Finish();
        GameManager* game = GameManager::Instance();
        if (game == nullptr) return;
        // GameManager::inCityView is the view switch's own record of the view shown.
        const bool city = fsm::AsText(Param("view")) != "Kingdom";
        if (city && !GameManager::inCityView) game->OpenCityView();
        if (!city && GameManager::inCityView) {
            // The map comes as the HUD's view button brings it, its camera's control and zoom with
            // it (the map then takes taps).
            if (ScaleButton* button = Ports::Get<HudPort>().SwitchViewButton()) {
                button->Press();
                return;
            }
            // The map comes back with its cells subscribed anew, as a switch by the view button.
            Ports::Get<MapPort>().SetUnsubscribeOnEnableOrDisable(true);
            Ports::Get<MapPort>().SetKingdomGridRefreshOnEnable(true);
            game->OpenKingdomView();
        }
    }
};

}  // namespace

TroopArrowPlacement PlaceTroopArrow(float targetLocalY, float targetWidth, int spriteWidth) {
    TroopArrowPlacement placement;
    placement.above = targetLocalY < -350;
    placement.sprite = placement.above ? "arrow_down" : "arrow_up";
    placement.offset = static_cast<int>(targetWidth / 2 - static_cast<float>(spriteWidth / 2));
    return placement;
}

std::string BuildMenuItemPath(std::string_view buildingName) {
    return std::string(kBuildMenuScrollViewPath) + "/Viewport/Content/" + std::string(buildingName);
}

std::string TimeoutMessage(std::string_view objectName) {
    return "Timeout reached. Object " + std::string(objectName) + " not found within " +
           std::to_string(static_cast<int>(kSceneObjectWaitSeconds)) + " seconds.";
}

SceneObject* FindActiveByPath(std::string_view path) {
    if (path.empty()) return nullptr;
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    SceneObject* found = nullptr;
    FindInScenes(false, [&](SceneObject& object) {
        if (object.Name() != first) return false;
        SceneObject* candidate =
            slash == std::string_view::npos ? &object : object.Find(path.substr(slash + 1));
        if (candidate == nullptr || !candidate->ActiveInHierarchy()) return false;
        found = candidate;
        return true;
    });
    return found;
}

SceneObject* FindByName(std::string_view name, bool fuzzy, bool includeInactive) {
    return FindInScenes(includeInactive, [&](SceneObject& object) {
        return fuzzy ? object.Name().find(name) != std::string::npos : object.Name() == name;
    });
}

namespace {

template <typename A>
std::unique_ptr<fsm::Action> MakeGuideAction() {
    return std::make_unique<A>();
}

// Every guide action by the type name the graphs' files give it.
struct GuideActionType {
    const char* name;
    std::unique_ptr<fsm::Action> (*make)();
};
constexpr GuideActionType kGuideActionTypes[] = {
    {"PointArrow", &MakeGuideAction<PointArrowAction>},
    {"WidgetPressButton", &MakeGuideAction<WidgetPressButtonAction>},
    {"WidgetPressDynamicButton", &MakeGuideAction<WidgetPressDynamicButtonAction>},
    {"GetTroopButton", &MakeGuideAction<GetTroopButtonAction>},
    {"WidgetPressSpecificButton", &MakeGuideAction<WidgetPressSpecificButtonAction>},
    {"WidgetUIButtonOnClickEvent", &MakeGuideAction<WidgetUIButtonOnClickEventAction>},
    {"WidgetButtonCollectQuest", &MakeGuideAction<WidgetButtonCollectQuestAction>},
    {"WidgetPressButtonShowClean", &MakeGuideAction<WidgetPressButtonShowCleanAction>},
    {"WaitForSceneObject", &MakeGuideAction<WaitForSceneObjectAction>},
    {"WaitForSceneObjectTroop", &MakeGuideAction<WaitForSceneObjectTroopAction>},
    {"WaitForBuildMenuItem", &MakeGuideAction<WaitForBuildMenuItemAction>},
    {"WaitForUpgradeSceneObject", &MakeGuideAction<WaitForUpgradeSceneObjectAction>},
    {"WaitForGameSpecificObject", &MakeGuideAction<WaitForGameSpecificObjectAction>},
    {"UIToggleGroupOnValueChangedEvent", &MakeGuideAction<UIToggleGroupOnValueChangedEventAction>},
    {"LocateTroop", &MakeGuideAction<LocateTroopAction>},
    {"WidgetPressMonster", &MakeGuideAction<WidgetPressMonsterAction>},
    {"SetObjectLayer", &MakeGuideAction<SetObjectLayerAction>},
    {"SetObjectActive", &MakeGuideAction<SetObjectActiveAction>},
    {"GoToView", &MakeGuideAction<GoToViewGraphAction>},
    {"WaitForResearchItems", &MakeGuideAction<WaitForResearchItemsAction>},
    {"WaitForScreenShown", &MakeGuideAction<WaitForScreenShownAction>},
    {"OnboardingWaitForMarch", &MakeGuideAction<OnboardingWaitForMarchAction>},
};

}  // namespace

void RegisterGuideActions(fsm::Graph& graph) {
    for (const GuideActionType& type : kGuideActionTypes) graph.RegisterAction(type.name, type.make);
}

}  // namespace bluegray::tutorial
