// The guides' event members: a button's clicks and a toggle group's changes sent to a graph while
// the state lasts, and the troop item pointed at until the player chooses it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/game/game_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "tutorial/city/guide_action_parts.hpp"
#include "tutorial/city/guide_actions.hpp"

namespace bluegray::tutorial {
namespace guide_parts {
namespace {

// The toggles of a group: those on or under the group's object that belong to it.
std::vector<Toggle*> GroupToggles(ToggleGroup& group) {
    std::vector<Toggle*> members;
    for (Toggle* toggle : group.Object().GetComponentsInChildren<Toggle>(true))
        if (toggle->group.Get() == &group) members.push_back(toggle);
    return members;
}

}  // namespace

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

void GroupListener::Arm(ToggleGroup& group, std::function<void(bool)> onChange) {
    Clear();
    for (Toggle* toggle : GroupToggles(group))
        armed_.emplace_back(Weak<Toggle>(toggle), toggle->onValueChanged.AddListener(onChange));
}

void GroupListener::Clear() {
    for (auto& [toggle, id] : armed_)
        if (Toggle* t = toggle.Get()) t->onValueChanged.RemoveListener(id);
    armed_.clear();
}

}  // namespace guide_parts

namespace {

using guide_parts::DrawOverSiblings;
using guide_parts::EventTarget;
using guide_parts::GroupListener;
using guide_parts::MakePressReport;
using guide_parts::PlaceBlockers;
using guide_parts::PressReport;
using guide_parts::ResolveEventTarget;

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
            auto report = MakePressReport(Owner(), fsm::AsText(Param("_buttonPressedEvent")),
                                          fsm::AsObject(Param("_deactivateStateOnPress")));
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

}  // namespace

void guide_parts::RegisterEventActions(fsm::Graph& graph) {
    RegisterActions(graph, Named<WidgetUIButtonOnClickEventAction>{"WidgetUIButtonOnClickEvent"},
                    Named<UIToggleGroupOnValueChangedEventAction>{"UIToggleGroupOnValueChangedEvent"},
                    Named<LocateTroopAction>{"LocateTroop"});
}

}  // namespace bluegray::tutorial
