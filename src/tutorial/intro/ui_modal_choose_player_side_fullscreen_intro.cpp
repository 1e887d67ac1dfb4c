/*
 * Takes the side choice from a tap to the start of the intro: the listeners lead to
 * OnSetPlayerSide, which sets pending_, disables the side buttons and starts the ISetPlayerSide
 * routine. Only an OK reply goes on to record the side, load its atlas, save the setting, hide the
 * window and call PlayIntro. Taps, routine and enabling share pending_, so a change to it must go
 * with a matching change to the buttons. The tutorial step is logged through TutorialManager, the
 * choice and its success through StartSceneManager.
 */
#include "tutorial/intro/ui_modal_choose_player_side_fullscreen_intro.hpp"

#include <memory>
#include <string>

#include "core/net/response.hpp"
#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/local_atlases.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/player_side.hpp"
#include "model/state/game.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "tutorial/intro/game_intro_manager.hpp"
#include "tutorial/modules/tutorial_manager.hpp"
#include "tutorial/onboarding/onboarding_requests.hpp"
#include "tutorial/side/ui_modal_choose_player_side_fullscreen.hpp"
#include "ui/core/interface_hooks.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::tutorial::intro {
namespace {

// The start scene's metric: the intro plays before the main scene's controller exists.
void LogStartSceneMetric(const JsonObject& parameters) {
    if (StartSceneManager* start = FindObjectOfType<StartSceneManager>(true)) {
        start->LogMetric("showChooseSide", parameters);
    } else {
        log::Warn("[intro] no start scene: the side window's metric is not reported");
    }
}

}  // namespace

void UIModalChoosePlayerSideFullscreenIntro::Start() {
    // A second run would add each listener again and make one tap act twice. Handles that give
    // null are skipped, so the buttons must be assigned before this runs.
    if (bound_) return;
    bound_ = true;
    if (Button* b = _northSideButton.Get()) b->onClick.AddListener([this] { SetPlayerSideNorth(); });
    if (Button* b = _southSideButton.Get()) b->onClick.AddListener([this] { SetPlayerSideSouth(); });
    if (Button* b = _outsideButton.Get()) b->onClick.AddListener([this] { OnTapOutside(); });
}

void UIModalChoosePlayerSideFullscreenIntro::OnEnable() {
    // The side choice is the funnel's step 0, reported through the intro's tutorial manager.
    if (TutorialManager* manager = TutorialManager::Instance()) {
        manager->LogShowChooseSide(JsonObject{{"location", "tutorialAnimation"}});
        manager->LogTutorialStep(true, 0, false, false);
    }
    views::Show(_northSideButton, true);
    views::Show(_southSideButton, true);
    // Enabling during a request must not free the buttons: while pending_ is true they stay
    // disabled.
    SetSideButtonsInteractable(!pending_);
}

void UIModalChoosePlayerSideFullscreenIntro::OnDisable() {
    if (TutorialManager* manager = TutorialManager::Instance())
        manager->LogTutorialStep(false, 0, false, false);
}

void UIModalChoosePlayerSideFullscreenIntro::SetPlayerSideNorth() {
    OnSetPlayerSide(static_cast<std::int32_t>(PlayerSide::North));
}

void UIModalChoosePlayerSideFullscreenIntro::SetPlayerSideSouth() {
    OnSetPlayerSide(static_cast<std::int32_t>(PlayerSide::South));
}

void UIModalChoosePlayerSideFullscreenIntro::OnSetPlayerSide(std::int32_t side) {
    // The flag guards this method by itself, since it is public and can be called without a
    // button.
    if (pending_) return;
    const bool north = side == static_cast<std::int32_t>(PlayerSide::North);
    LogStartSceneMetric(JsonObject{{"location", "intro"},
                                   {"state", north ? "TapOnSetPlayerSideNorth" : "TapOnSetPlayerSideSouth"}});
    GameIntroManager* manager = GameIntroManager::Instance();
    // The manager takes the tapped side before the server has answered, whereas IntroPlayerSide is
    // written only after an OK. Without a manager the argument itself is sent.
    if (manager != nullptr) manager->SelectedPlayerSide = static_cast<PlayerSide>(side);
    InterfaceHooks::Instance().Haptics(HapticKind::Selection);
    // Set before the routine starts: if the routine finished at once and this line came after it,
    // pending_ would stay true and block every later choice.
    pending_ = true;
    SetSideButtonsInteractable(false);
    StartRoutine(
        ISetPlayerSide(manager != nullptr ? static_cast<std::int32_t>(manager->SelectedPlayerSide) : side));
}

// The side and the response live in the coroutine's frame, so both outlast the wait for the reply.
Routine UIModalChoosePlayerSideFullscreenIntro::ISetPlayerSide(std::int32_t side) {
    Response response;
    co_await OnboardingRequests::SetPlayerSide(side, response);
    // The lock is released before the code is checked, so the early return on a refusal also
    // leaves the buttons usable.
    pending_ = false;
    SetSideButtonsInteractable(true);
    if (response.Code() != Response::OK) {
        log::Warn("[intro] the side {} was refused (code {})", side, response.Code());
        co_return;
    }
    IntroPlayerSide = static_cast<PlayerSide>(side);
    Game& game = Game::Instance();
    // Without a user record the choice is kept in the static IntroPlayerSide alone.
    if (game.m_User) game.m_User->PlayerSide = IntroPlayerSide;
    LoadCityAssets(side);
    Settings& settings = Settings::Instance();
    settings.SetString(kDisplayedSetting, "true");
    settings.TrySave();
    Object().SetActive(false);
    if (GameIntroManager* manager = GameIntroManager::Instance()) manager->PlayIntro();
    LogStartSceneMetric(
        JsonObject{{"state", "Successfully changed player side to: " + std::to_string(side)}});
}

// The load callback captures just the north flag and looks up ResourcesHelper when it runs, so it
// does not depend on the window, which is hidden soon after the load starts. A null atlas or a
// missing helper leaves the current atlas in place.
void UIModalChoosePlayerSideFullscreenIntro::LoadCityAssets(std::int32_t side) {
    const bool north = side == static_cast<std::int32_t>(PlayerSide::North);
    const std::string atlas(north ? Constants::CITY_MAP_UNION_ATLAS : Constants::CITY_MAP_CONFEDERATE_ATLAS);
    local_atlases::LoadLocalAtlas(atlas, [north](std::shared_ptr<SpriteAtlas> loaded) {
        if (!loaded) return;
        ResourcesHelper* resources = FindObjectOfType<ResourcesHelper>(true);
        if (resources == nullptr) return;
        (north ? resources->CityMapUnionAtlas : resources->CityMapConfederateAtlas).UpdateAtlas(loaded);
    });
}

void UIModalChoosePlayerSideFullscreenIntro::OnTapOutside() {
    if (TutorialManager* manager = TutorialManager::Instance()) manager->LogChooseSideAction("outside");
    for (const Weak<Button>& button : {_northSideButton, _southSideButton}) {
        Button* b = button.Get();
        auto* rect = b != nullptr ? b->Object().GetComponent<RectTransform>() : nullptr;
        if (rect == nullptr) continue;
        // The old punch is killed and the scale put back to one first. Otherwise a tap in
        // mid-punch would start from a stretched size, say 1.05, and quick taps could leave the
        // button off its normal size.
        TweenRunner::Instance().KillTweensOf(rect);
        rect->localScale = Vector3::One();
        // SetTarget ties the tween to the rect, so KillTweensOf can find it on the next tap.
        PunchScale(*rect, Vector3{0.08f, 0.08f, 0.08f}, 0.6f, 4, 0.5f)->SetTarget(rect);
    }
}

void UIModalChoosePlayerSideFullscreenIntro::SetSideButtonsInteractable(bool interactable) {
    views::SetInteractable(_northSideButton, interactable);
    views::SetInteractable(_southSideButton, interactable);
}

SceneObject* UIModalChoosePlayerSideFullscreenIntro::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(kObjectName, &parent);
    // Built hidden: each enabling reports the window's showing and its step's start to the server.
    root->SetActive(false);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* window = root->AddComponent<UIModalChoosePlayerSideFullscreenIntro>();
    const SideChoiceButtons buttons = BuildSideChoiceContent(*root);
    // The handles are filled in before the hidden root is returned, so they are in place once a
    // caller activates it.
    window->_outsideButton = buttons.outside;
    window->_northSideButton = buttons.north;
    window->_southSideButton = buttons.south;
    return root;
}

}  // namespace bluegray::tutorial::intro
