/*
 * Carries out what a tutorial step needs around it: finding the object to be tapped, moving or
 * zooming the city and map views, and switching objects or input on and off. Most actions finish
 * within Execute(). The two searches instead start a routine that polls until its target exists,
 * hands it to the step through AddDynamicValidateAction() and ends; ResetExitState() stops them.
 * Actions with a city and a kingdom variant reach the city through TutorialManagerGame and the map
 * through ports, and do nothing when the object they need is absent.
 */
#include "tutorial/modules/tutorial_actions.hpp"

#include <optional>

#include "core/game/game_manager.hpp"
#include "foundation/engine/pinch_zoom.hpp"
#include "foundation/engine/ports.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "map/ports/map_view_port.hpp"
#include "model/state/game.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "tutorial/intro/game_intro_manager.hpp"
#include "tutorial/modules/tutorial_manager.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"

namespace bluegray::tutorial {

// Clears the earlier result and stops the earlier search first, so a restarted step has one loop
// running and does not keep an object from its last run.
void SetDynamicValidateAction::Execute() {
    item = Weak<SceneObject>();
    StopRoutine(search_);
    search_ = StartRoutine(ISearch());
}

void SetDynamicValidateAction::ResetExitState() {
    StopRoutine(search_);
}

Routine SetDynamicValidateAction::ISearch() {
    for (;;) {
        // Waiting comes first, so even an object that already exists is picked up one interval
        // after Execute(). It also keeps every continue below from spinning without a pause.
        co_await WaitSeconds(kSearchInterval);
        TutorialStep* step = tutorialStep.Get();
        const TutorialManager* manager = TutorialManager::Instance();
        // Checked again after each wait, since the step may have ended or been replaced meanwhile.
        // Without it a late find would be added to a step that is no longer active.
        if (step == nullptr || manager == nullptr || manager->ActiveStep() != step || !step->IsPlaying())
            co_return;
        // The path is resolved only while refParent is empty and the result is kept, so later
        // rounds skip the lookup. If the parent goes away, the next round searches by path again.
        if (refParent.Get() == nullptr && !refParentPath.empty())
            refParent = Weak<SceneObject>(PlayerInput::Find(refParentPath));
        SceneObject* parent = refParent.Get();
        // A parent without children is treated as not filled yet, and the search goes on.
        if (parent == nullptr || parent->Children().empty()) continue;
        SceneObject* found = parent->Find(itemName);
        if (found == nullptr) continue;
        item = Weak<SceneObject>(found);
        step->AddDynamicValidateAction(found);
        co_return;
    }
}

namespace {

// The step is still the one that plays.
bool StepPlays(const TutorialStep* step) {
    const TutorialManager* manager = TutorialManager::Instance();
    return step != nullptr && manager != nullptr && manager->ActiveStep() == step && step->IsPlaying();
}

}  // namespace

// Stopping the previous routine keeps two searches from both moving the map and adding a target.
void SetWidgetCenterOnMonsterAction::Execute() {
    StopRoutine(search_);
    search_ = StartRoutine(ISearch());
}

void SetWidgetCenterOnMonsterAction::ResetExitState() {
    StopRoutine(search_);
}

Routine SetWidgetCenterOnMonsterAction::ISearch() {
    // This reference is held across all the waits, so the registered port has to outlive the
    // search.
    MapViewPort& map = Ports::Get<MapViewPort>();
    std::optional<GridVector> broughtIntoView;
    for (;;) {
        co_await WaitSeconds(kSearchInterval);
        TutorialStep* step = tutorialStep.Get();
        // A step that no longer plays takes no target (its mask would cover the next step's).
        if (!StepPlays(step)) co_return;
        // The action may run while the map is still opening; nothing is asked of the map until its
        // grid is live.
        if (!map.IsGridLive()) continue;
        // The result already held is read first. A new search is run only when it has no tile, and
        // the result is then read again.
        MapViewPort::MonsterTile monster = map.ClosestLowLevelMonster();
        if (monster.tile == nullptr) {
            map.FindClosestLowLevelMonster();
            monster = map.ClosestLowLevelMonster();
        }
        // The map lays tiles only where it looks: a known place with no tile laid is brought into
        // view first (once per place), else the monster beside the castle may never be found.
        const GridVector at = Game::Instance().ClosestLowLevelMonsterPosition;
        // Position (0, 0) stands for no known place, so the view is not moved there.
        const bool known = at.x != 0 || at.y != 0;
        if (monster.tile == nullptr && known &&
            (!broughtIntoView || broughtIntoView->x != at.x || broughtIntoView->y != at.y)) {
            // Remembering the place stops the view from being centred again every interval, which
            // would pull the map back while the player drags it. If the place changes from (120,
            // 80) to (121, 80), the view moves once more.
            broughtIntoView = at;
            const Vector3 place = map.GridToWorld(at);
            map.CenterViewOn({place.x, place.y});
            // Goes back to the wait so that the map has time to lay tiles at the new place before
            // the next look.
            continue;
        }
        // Only a level 1 monster with a collider is accepted, as the collider is what the step
        // takes as its tap target. Anything else leaves the search polling.
        if (monster.monsterLevel != 1 || monster.collider == nullptr) continue;
        step->AddDynamicValidateAction(monster.collider);
        // The tile found may be another than the remembered place (the game replaces it): the
        // view goes to the tile itself.
        Ports::Get<HudMapPort>().CenterGridPosition(monster.position.x, monster.position.y);
        co_return;
    }
}

void SetWidgetCenterOnChildAction::Execute() {
    SceneObject* target = refTargetObject.Get();
    if (target == nullptr) return;
    if (gameView == GoToViewAction::GameView::Kingdom) {
        // The map moves its tile container under a fixed camera: the target's place in the
        // container goes to the middle of the view.
        MapViewPort& map = Ports::Get<MapViewPort>();
        SceneObject* container = map.KingdomContainer();
        auto* space = container != nullptr ? container->GetComponent<RectTransform>() : nullptr;
        auto* placed = target->GetComponent<RectTransform>();
        if (space == nullptr || placed == nullptr) return;
        // The container moves as the map scrolls, so the target's world position changes with it.
        // Converting to the container's local space gives a place that does not depend on the
        // current scroll.
        const Vector3 at = space->InverseTransformPoint(placed->position());
        map.CenterViewOn({at.x, at.y});
        return;
    }
    // In the city the scroll view does the centring, through the ScrollRectEnsureVisible on its
    // own object. Each link may be missing, and then the view stays where it is.
    TutorialManagerGame* game = TutorialManagerGame::Game();
    ScrollRect* scroll = game != nullptr ? game->CityScrollView() : nullptr;
    auto* centre = scroll != nullptr ? scroll->Object().GetComponent<ScrollRectEnsureVisible>() : nullptr;
    auto* rect = target->GetComponent<RectTransform>();
    if (centre != nullptr && rect != nullptr) centre->CenterOnItem(rect);
}

// ---- the plain actions

void SetObjectsStatusAction::Execute() {
    for (const auto& ref : refObjects)
        if (SceneObject* object = ref.Get()) object->SetActive(state == State::SetActive);
}

// Image and CanvasGroup are switched independently: the first decides whether the image itself
// catches touches, the second whether the controls under the group respond.
void HandleSceneObjectRaycast::Execute() {
    const bool on = state == SetObjectsStatusAction::State::SetActive;
    for (const auto& ref : refObjects) {
        SceneObject* object = ref.Get();
        if (object == nullptr) continue;
        // An object with both takes both switches.
        if (auto* image = object->GetComponent<Image>()) image->raycastTarget = on;
        if (auto* group = object->GetComponent<CanvasGroup>()) group->interactable = on;
    }
}

void SetWidgetObjectsAlphaAction::Execute() {
    for (const auto& ref : refObjects)
        if (SceneObject* object = ref.Get())
            if (auto* rect = object->GetComponent<Widget>()) rect->alpha = value;
}

void GoToViewAction::Execute() {
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    // GameManager::inCityView is the view switch's own record of the view shown (the city's
    // own visibility stays on while the map lies over it).
    const bool inCity = GameManager::inCityView;
    // Opens a view only when the other one is shown, so running the action twice does not open the
    // same view again.
    if (gameView == GameView::City && !inCity) game->OpenCityView();
    if (gameView == GameView::Kingdom && inCity) game->OpenKingdomView();
}

void SetScrollViewStateAction::Execute() {
    TutorialManagerGame* game = TutorialManagerGame::Game();
    // Only the city has a scroll view to switch; for the kingdom the action does nothing.
    if (game == nullptr || gameView != GoToViewAction::GameView::City) return;
    if (ScrollRect* scroll = game->CityScrollView())
        scroll->SetEnabled(state == SetObjectsStatusAction::State::SetActive);
}

void SetPinchZoomStateAction::Execute() {
    if (gameView == GoToViewAction::GameView::Kingdom) {
        Ports::Get<HudMapPort>().SetCameraControllerEnabled(isActive);
        return;
    }
    TutorialManagerGame* game = TutorialManagerGame::Game();
    if (game == nullptr) return;
    if (UIPinchToZoom* zoom = game->CityCameraPinchZoom()) zoom->SetEnabled(isActive);
}

void SetWidgetCameraSizeAction::Execute() {
    // A time of zero or less leaves the camera's size unchanged; it does not jump to cameraSize.
    if (animationTime <= 0) return;
    if (gameView == GoToViewAction::GameView::Kingdom) {
        // A size of zero or less is taken as no map camera to animate, so no tween is started from
        // it.
        if (Ports::Get<MapPort>().KingdomCameraOrthographicSize() <= 0) return;
        // Both callbacks fetch the port on each call and capture nothing, so the tween holds no
        // pointer to the map or to this action.
        TweenTo([] { return Ports::Get<MapPort>().KingdomCameraOrthographicSize(); },
                [](float size) { Ports::Get<HudMapPort>().SetKingdomCameraOrthographicSize(size); },
                cameraSize, animationTime);
        return;
    }
    TutorialManagerGame* game = TutorialManagerGame::Game();
    if (game == nullptr) return;
    Camera* camera = game->CityCamera();
    if (camera == nullptr) return;
    // The tween may outlast the camera, so it holds a weak reference. Once the camera is gone, the
    // getter's 1.0 is only a placeholder, because the setter then writes nothing.
    const Weak<Camera> weak(camera);
    TweenTo([weak] { return weak.Get() != nullptr ? weak->orthographicSize : 1.0f; },
            [weak](float size) {
                if (Camera* c = weak.Get()) c->orthographicSize = size;
            },
            cameraSize, animationTime);
}

// Looks for the castle once and does not retry, unlike the searches above: the intro and its
// castle button must exist when the action runs, or the step gets no target from it.
void SetWidgetHighlightCastleAction::Execute() {
    intro::GameIntroManager* intro = intro::GameIntroManager::Instance();
    Button* castle = intro != nullptr ? intro->CastleTile.Get() : nullptr;
    TutorialStep* step = tutorialStep.Get();
    if (castle != nullptr && step != nullptr) step->AddDynamicValidateAction(&castle->Object());
}

}  // namespace bluegray::tutorial
