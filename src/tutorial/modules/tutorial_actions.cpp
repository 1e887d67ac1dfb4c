#include "tutorial/modules/tutorial_actions.hpp"

#include "core/game/game_manager.hpp"
#include "foundation/engine/pinch_zoom.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/tween.hpp"
#include "tutorial/intro/game_intro_manager.hpp"
#include "tutorial/modules/tutorial_manager.hpp"

namespace bluegray::tutorial {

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
        co_await WaitSeconds(kSearchInterval);
        TutorialStep* step = tutorialStep.Get();
        const TutorialManager* manager = TutorialManager::Instance();
        if (step == nullptr || manager == nullptr || manager->ActiveStep() != step || !step->IsPlaying())
            co_return;
        if (refParent.Get() == nullptr && !refParentPath.empty())
            refParent = Weak<SceneObject>(PlayerInput::Find(refParentPath));
        SceneObject* parent = refParent.Get();
        if (parent == nullptr || parent->Children().empty()) continue;
        SceneObject* found = parent->Find(itemName);
        if (found == nullptr) continue;
        item = Weak<SceneObject>(found);
        step->AddDynamicValidateAction(found);
        co_return;
    }
}

// ---- the plain actions

void SetObjectsStatusAction::Execute() {
    for (const auto& ref : refObjects)
        if (SceneObject* object = ref.Get()) object->SetActive(state == State::SetActive);
}

void HandleSceneObjectRaycast::Execute() {
    const bool on = state == SetObjectsStatusAction::State::SetActive;
    for (const auto& ref : refObjects) {
        SceneObject* object = ref.Get();
        if (object == nullptr) continue;
        if (auto* image = object->GetComponent<Image>())
            image->raycastTarget = on;
        else if (auto* group = object->GetComponent<CanvasGroup>())
            group->interactable = on;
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
    const bool inCity = game->IsCityViewActive();
    if (gameView == GameView::City && !inCity) game->OpenCityView();
    if (gameView == GameView::Kingdom && inCity) game->OpenKingdomView();
}

void SetScrollViewStateAction::Execute() {
    TutorialManagerGame* game = TutorialManagerGame::Game();
    if (game == nullptr || gameView != GoToViewAction::GameView::City) return;
    if (ScrollRect* scroll = game->CityScrollView())
        scroll->SetEnabled(state == SetObjectsStatusAction::State::SetActive);
}

void SetPinchZoomStateAction::Execute() {
    TutorialManagerGame* game = TutorialManagerGame::Game();
    if (game == nullptr || gameView != GoToViewAction::GameView::City) return;
    if (UIPinchToZoom* zoom = game->CityCameraPinchZoom()) zoom->SetEnabled(isActive);
}

void SetWidgetCameraSizeAction::Execute() {
    TutorialManagerGame* game = TutorialManagerGame::Game();
    if (game == nullptr || gameView != GoToViewAction::GameView::City || animationTime <= 0) return;
    Camera* camera = game->CityCamera();
    if (camera == nullptr) return;
    const Weak<Camera> weak(camera);
    TweenTo([weak] { return weak.Get() != nullptr ? weak->orthographicSize : 1.0f; },
            [weak](float size) {
                if (Camera* c = weak.Get()) c->orthographicSize = size;
            },
            cameraSize, animationTime);
}

void SetWidgetHighlightCastleAction::Execute() {
    intro::GameIntroManager* intro = intro::GameIntroManager::Instance();
    Button* castle = intro != nullptr ? intro->CastleTile.Get() : nullptr;
    TutorialStep* step = tutorialStep.Get();
    if (castle != nullptr && step != nullptr) step->AddDynamicValidateAction(&castle->Object());
}

}  // namespace bluegray::tutorial
