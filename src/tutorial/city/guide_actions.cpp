// The guides' graph actions: the pure rules and lookups they share, the scene members (the arrow,
// the layer, the shown object, the view), the marks around a target and the registration of every
// member (the press, wait and event members live in guide_press_actions.cpp,
// guide_wait_actions.cpp and guide_event_actions.cpp).
#include "tutorial/city/guide_actions.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/layers.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "tutorial/city/game_tutorial.hpp"
#include "tutorial/city/guide_action_parts.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::tutorial {
namespace {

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

void guide_parts::DrawOverSiblings(SceneObject& mark) {
    const SceneObject* parent = mark.Parent();
    const Canvas* home = parent != nullptr ? Canvas::Of(*parent) : nullptr;
    Canvas* own = mark.GetComponent<Canvas>();
    if (own == nullptr) own = mark.AddComponent<Canvas>();
    own->overrideSorting = true;
    own->sortingLayerID = home != nullptr ? home->EffectiveSortingLayer() : 0;
    own->sortingOrder = (home != nullptr ? home->EffectiveSortingOrder() : 0) + 1;
}

void guide_parts::PlaceBlockers(RectTransform& target, const std::array<RectTransform*, 4>& blockers) {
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

void RegisterGuideActions(fsm::Graph& graph) {
    guide_parts::RegisterActions(graph, guide_parts::Named<PointArrowAction>{"PointArrow"},
                                 guide_parts::Named<SetObjectLayerAction>{"SetObjectLayer"},
                                 guide_parts::Named<SetObjectActiveAction>{"SetObjectActive"},
                                 guide_parts::Named<GoToViewGraphAction>{"GoToView"});
    guide_parts::RegisterPressActions(graph);
    guide_parts::RegisterWaitActions(graph);
    guide_parts::RegisterEventActions(graph);
}

}  // namespace bluegray::tutorial
