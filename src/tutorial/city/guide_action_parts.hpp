// The pieces the guide actions' files share, for those files only: the report of a guided press
// and its two ways of arming a button, where an event member's events go, the listener of a toggle
// group, the marks placed around a target, and each file's registration of its members.
// Main thread only.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "tutorial/fsm/fsm_graph.hpp"

namespace bluegray::tutorial::guide_parts {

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

// A report of a press to `graph`'s `event`, hiding `deactivateOnPress` (when given) once sent.
std::shared_ptr<PressReport> MakePressReport(fsm::Graph& graph, std::string event,
                                             SceneObject* deactivateOnPress);
// Sends the event (while the graph lives) and hides the object.
void SendPressReport(const PressReport& report);
// The deferred report of a press of `button`: the press reaches the graph at the end of its frame
// (through the main-thread queue for a press between frames), and the listener goes a frame later.
void ArmDeferredReport(fsm::Graph& graph, Button& button, std::string event, SceneObject* deactivateOnPress);
// The immediate report: inside the click, the clean main view first (when asked), then the event,
// then the object hidden, then the listener removes itself.
void ArmImmediateReport(fsm::Graph& graph, Button& button, std::string event, SceneObject* deactivateOnPress,
                        bool showClean);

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
                                              std::string_view action);

// Listens to every toggle of a group (the group's change), until Clear.
class GroupListener {
  public:
    void Arm(ToggleGroup& group, std::function<void(bool)> onChange);
    void Clear();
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

// A guide's mark (an arrow, a blocker) placed beside its target among the target's siblings: the
// rows or buttons that come after the target's parent would draw over it and take the taps it is
// there to take, so it draws and is hit-tested one step above the canvas it lies in.
void DrawOverSiblings(SceneObject& mark);
// Four input blockers around a target that shares their parent: each reaches from the target's
// edge far out on its side (left and right the whole height, below and above the target's width).
void PlaceBlockers(RectTransform& target, const std::array<RectTransform*, 4>& blockers);

// Each file's members, by the type names the graphs' files give them.
void RegisterPressActions(fsm::Graph& graph);
void RegisterWaitActions(fsm::Graph& graph);
void RegisterEventActions(fsm::Graph& graph);

// An action type with the name the graphs' files give it.
template <typename A>
struct Named {
    const char* name;
};
// Registers each action type under its name.
template <typename... A>
void RegisterActions(fsm::Graph& graph, Named<A>... types) {
    (graph.RegisterAction(types.name, [] { return std::unique_ptr<fsm::Action>(std::make_unique<A>()); }),
     ...);
}

}  // namespace bluegray::tutorial::guide_parts
