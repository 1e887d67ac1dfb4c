/*
 * Answers whether the trail is offered, loads its scene over the running main scene and hands
 * requests to leave on to the trail's controller. Whether the trail is loaded is not stored here:
 * it is read from the service locator at each question. Loading runs as a routine started on the
 * main scene's controller, and a flag on Game keeps two loads from overlapping.
 */
#include "trail/trail_answers.hpp"

#include <memory>

#include "core/game/game_manager.hpp"
#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/constants.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "trail/veldtrek_helper.hpp"
#include "trail/veldtrek_manager.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// Has is asked before Get, so with no controller registered the callers get null and treat the
// trail as not loaded.
VeldtrekManager* Manager() {
    return ServiceLocator::Has<VeldtrekManager>() ? ServiceLocator::Get<VeldtrekManager>() : nullptr;
}

// The main scene's helper, made on first use beside the main scene's controller: it switches off
// every other root object of the main scene (the controller keeps running under the trail).
VeldtrekHelper* MainSceneHelper() {
    // A helper that exists already is reused, so its list is filled once and holds no root twice.
    if (VeldtrekHelper* helper = VeldtrekHelper::Instance()) return helper;
    SceneManager& scenes = Engine::Current().Scenes();
    Scene* main = scenes.GetSceneByName(Constants::MAIN_SCENE);
    GameManager* controller = GameManager::Instance();
    if (main == nullptr || controller == nullptr) return nullptr;
    auto* helper = controller->Object().AddComponent<VeldtrekHelper>();
    for (SceneObject* root : main->GetRootObjects()) {
        if (root != &controller->Object()) helper->_objectsToBeDisabled.emplace_back(root);
    }
    return helper;
}

}  // namespace

bool TrailAnswers::HasVeldtrekEnabled() const {
    const RemoteConfigManager* remote = FindObjectOfType<RemoteConfigManager>(true);
    // With no config object the trail counts as not enabled; a trail that is active but completed
    // is not offered either.
    return remote != nullptr && remote->VeldtrekEnabled && StartSceneManager::IsVeldtrekActive() &&
           !StartSceneManager::IsVeldtrekCompleted();
}

void TrailAnswers::LoadVeldtrek() {
    GameManager* controller = GameManager::Instance();
    if (controller == nullptr) {
        log::Warn("[Veldtrek] the trail cannot load over the main game: there is no main scene");
        return;
    }
    controller->StartRoutine(LoadVeldtrekAsync());
}

Routine TrailAnswers::LoadVeldtrekAsync() {
    Game& game = Game::Instance();
    // A call made during a load ends here. The flag is set before the first wait, so no other
    // main-thread call can slip in between.
    if (game._isVeldtrekSceneLoading) co_return;
    game._isVeldtrekSceneLoading = true;
    std::shared_ptr<SceneLoadOperation> load =
        Engine::Current().Scenes().LoadSceneAsync(Constants::VELDTREK_SCENE, LoadSceneMode::Additive);
    while (load && !load->IsDone()) co_await NextFrame{};
    // After the load, so the main scene's objects stay on while the trail scene is still coming
    // in.
    if (VeldtrekHelper* helper = MainSceneHelper()) helper->DisableObjects();
    if (VeldtrekManager* manager = Manager()) manager->PauseTrail();
    // The flag stays set for one more frame after the pause, so a call within that frame is still
    // turned away.
    co_await NextFrame{};
    Game::Instance()._isVeldtrekSceneLoading = false;
}

bool TrailAnswers::IsTrailLoaded() const {
    return Manager() != nullptr;
}

void TrailAnswers::ExitTrail(bool toMainGame) {
    if (VeldtrekManager* manager = Manager()) manager->ExitTrail(toMainGame);
}

}  // namespace bluegray::ZOLT::Veldtrek
