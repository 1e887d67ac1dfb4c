// The guides' press members: a guided press of a button (or of the tutorial monster's tile) reaches
// the graph as its report, at the end of the press's frame or inside the click.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "map/ports/map_view_port.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/main_thread_queue.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "tutorial/city/guide_action_parts.hpp"
#include "tutorial/city/guide_actions.hpp"
#include "tutorial/guides/ui_onboarding_holder.hpp"
#include "ui/widget_layer/ui_double_drag_scroll_view.hpp"
#include "ui/widget_layer/ui_modal_button.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray::tutorial {
namespace guide_parts {
namespace {

// The main-scene controller that runs a press's report; none (logged) without one.
Component* PressReportHost() {
    Component* host = GameManager::Instance();
    if (host == nullptr) log::Error("[tutorial] a guided press with no main-scene controller to report it");
    return host;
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

}  // namespace

std::shared_ptr<PressReport> MakePressReport(fsm::Graph& graph, std::string event,
                                             SceneObject* deactivateOnPress) {
    auto report = std::make_shared<PressReport>();
    report->graph = &graph;
    report->graphAlive = graph.Alive();
    report->event = std::move(event);
    report->deactivateOnPress = Weak<SceneObject>(deactivateOnPress);
    return report;
}

void SendPressReport(const PressReport& report) {
    if (!report.graphAlive.expired()) report.graph->SendEvent(report.event);
    if (SceneObject* hide = report.deactivateOnPress.Get()) hide->SetActive(false);
}

void ArmDeferredReport(fsm::Graph& graph, Button& button, std::string event, SceneObject* deactivateOnPress) {
    auto report = MakePressReport(graph, std::move(event), deactivateOnPress);
    report->button = Weak<Button>(&button);
    report->listener = button.onClick.AddListener([report] {
        if (report->reported) return;
        report->reported = true;
        Component* host = PressReportHost();
        if (host == nullptr) return;
        Engine* engine = Engine::TryCurrent();
        const bool betweenFrames = engine != nullptr && engine->CurrentPhase() == Engine::Phase::Idle;
        if (betweenFrames) engine->MainThread().Post([report] { SendPressReport(*report); });
        host->StartRoutine(DeferredReport(report, betweenFrames));
    });
}

void ArmImmediateReport(fsm::Graph& graph, Button& button, std::string event, SceneObject* deactivateOnPress,
                        bool showClean) {
    auto report = MakePressReport(graph, std::move(event), deactivateOnPress);
    report->button = Weak<Button>(&button);
    report->listener = button.onClick.AddListener([report, showClean] {
        if (report->reported) return;
        report->reported = true;
        if (showClean) UIWindow::ShowClean(nullptr, true, true);
        SendPressReport(*report);
        // The event runs a copy of its listeners: removing this one here is safe.
        if (Button* pressed = report->button.Get()) pressed->onClick.RemoveListener(report->listener);
    });
}

}  // namespace guide_parts

namespace {

using guide_parts::ArmDeferredReport;
using guide_parts::ArmImmediateReport;
using guide_parts::MakePressReport;
using guide_parts::PlaceBlockers;
using guide_parts::PressReport;
using guide_parts::PressReportHost;

// The press members that arm one button: with no button nothing is armed and the state waits
// (the graph names its controls); armed, the member finishes, so the state's other actions go on.
class ButtonPressAction : public fsm::Action {
  public:
    void OnEnter() override {
        SceneObject* target = Target();
        Button* button = nullptr;
        if (target != nullptr)
            button = InChildren() ? target->GetComponentInChildren<Button>() : target->GetComponent<Button>();
        if (button == nullptr) {
            log::Error("[tutorial] {}: no button on {}", TypeName(), target ? target->Name() : "no object");
            return;
        }
        Arm(*button, fsm::AsText(Param("buttonPressed")), fsm::AsObject(Param("deactivateStateOnPress")));
        Finish();
    }

  protected:
    virtual const char* TypeName() const = 0;
    virtual SceneObject* Target() const { return fsm::AsObject(Param("sceneobj")); }
    // The button on the object itself, or the first on or under it.
    virtual bool InChildren() const { return false; }
    // The press reaches the graph at the end of its frame.
    virtual void Arm(Button& button, std::string event, SceneObject* deactivateOnPress) {
        ArmDeferredReport(Owner(), button, std::move(event), deactivateOnPress);
    }
};

class WidgetPressButtonAction final : public ButtonPressAction {
  protected:
    const char* TypeName() const override { return "WidgetPressButton"; }
};

// The press of the first button on the object or under it; while the speed-up guide shows, the
// press of its target tile instead.
class WidgetPressDynamicButtonAction final : public ButtonPressAction {
  protected:
    const char* TypeName() const override { return "WidgetPressDynamicButton"; }
    SceneObject* Target() const override {
        if (UIOnboardingHolder* holder = UIOnboardingHolder::Instance()) {
            UIQuestGuide* guide = holder->speedUpGuide.Get();
            if (guide != nullptr && guide->Object().ActiveSelf()) return guide->targetTile.Get();
        }
        return ButtonPressAction::Target();
    }
    bool InChildren() const override { return true; }
};

// The press reported inside the click (after the clean main view when "showClean" is set).
class WidgetPressButtonShowCleanAction final : public ButtonPressAction {
  protected:
    const char* TypeName() const override { return "WidgetPressButtonShowClean"; }
    void Arm(Button& button, std::string event, SceneObject* deactivateOnPress) override {
        ArmImmediateReport(Owner(), button, std::move(event), deactivateOnPress,
                           fsm::AsBool(Param("showClean")));
    }
};

// The upgrade guide's press: the upgrade button moves the guide on at the end of the frame (and,
// a frame later, all three listeners go); the free and speed-up buttons end the guide at once.
// Without a shown upgrade button the guide ends at once.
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
            Component* host = PressReportHost();
            if (host == nullptr) return;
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

// The press of the tutorial monster's tile: the map clicks the tile's modal button when the tile
// is tapped, and this listener beside the button's own callbacks reports it at the end of that
// frame; the listener goes a frame later. The modal button's callbacks are a plain list, so the
// listener is a type of its own and is found again by its report.
struct MonsterPressListener {
    std::shared_ptr<PressReport> report;
    void operator()() const {
        if (report->reported) return;
        report->reported = true;
        Component* host = PressReportHost();
        if (host == nullptr) return;
        host->StartRoutine(MonsterPressReport(report, modalButton));
    }
    Weak<UIModalButton> modalButton;

    static Routine MonsterPressReport(std::shared_ptr<PressReport> report, Weak<UIModalButton> button) {
        co_await EndOfFrame{};
        guide_parts::SendPressReport(*report);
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
        auto report = MakePressReport(Owner(), fsm::AsText(Param("buttonPressed")),
                                      fsm::AsObject(Param("deactivateStateOnPress")));
        button->onClick.emplace_back(MonsterPressListener{report, Weak<UIModalButton>(button)});
        Finish();
    }
};

}  // namespace

void guide_parts::RegisterPressActions(fsm::Graph& graph) {
    RegisterActions(graph, Named<WidgetPressButtonAction>{"WidgetPressButton"},
                    Named<WidgetPressDynamicButtonAction>{"WidgetPressDynamicButton"},
                    Named<GetTroopButtonAction>{"GetTroopButton"},
                    Named<WidgetPressSpecificButtonAction>{"WidgetPressSpecificButton"},
                    Named<WidgetButtonCollectQuestAction>{"WidgetButtonCollectQuest"},
                    Named<WidgetPressButtonShowCleanAction>{"WidgetPressButtonShowClean"},
                    Named<WidgetPressMonsterAction>{"WidgetPressMonster"});
}

}  // namespace bluegray::tutorial
