/*
 * Ties the trail into the game when the module is installed: its answers to two ports, the
 * builders of its screens, its atlases and the builder of its scene. Nothing of the trail scene is
 * created here; the scene and screen builders are handed over as functions to be called later. The
 * atlases must be registered before the scene is built, because building it loads one of them at
 * once.
 */
#include "trail/trail_module.hpp"

#include <string>

#include "foundation/text/constants.hpp"
#include "platform/reactive/subscription.hpp"
#include "trail/journey/intro_message.hpp"
#include "trail/journey/journey_management.hpp"
#include "trail/journey/veldtrek_store_pack.hpp"
#include "trail/scene/veldtrek_scene.hpp"
#include "trail/ui/resources_helper.hpp"
#include "trail/ui/ui_component_outcome_overlay.hpp"
#include "trail/ui/ui_vt_map_rewards_modal.hpp"
#include "trail/ui/ui_vt_trail_map.hpp"
#include "trail/ui/veld_ui_view.hpp"

namespace bluegray {
namespace {

using ZOLT::Veldtrek::UIComponentOutcomeOverlay;
using ZOLT::Veldtrek::VeldUIView;

// Where the trail's screens live: the trail scene, not the main scene's screen manager.
constexpr const char* kTrailSceneHost = "Veldtrek Scene";

}  // namespace

void TrailModule::Install(DomainContext& context) {
    // One answers object serves both ports, so the city's office and the game's own questions are
    // met by the same code.
    context.Provide<CityTrailPort, TrailPort>(answers_);
    // The scene builder asks for the trail view and the outcome overlay through the same
    // kScreenName constants.
    context.RegisterScreens({
        {VeldUIView::kScreenName, &VeldUIView::Build, ScreenPlacement::LoadedOnDemand, kTrailSceneHost},
        {UIComponentOutcomeOverlay::kScreenName, &UIComponentOutcomeOverlay::Build,
         ScreenPlacement::LoadedOnDemand, kTrailSceneHost},
        {ZOLT::Veldtrek::UIVTTrailMap::kScreenName, &ZOLT::Veldtrek::UIVTTrailMap::Build,
         ScreenPlacement::LoadedOnDemand, kTrailSceneHost},
        {ZOLT::Veldtrek::UIVTMapRewardsModal::kScreenName, &ZOLT::Veldtrek::UIVTMapRewardsModal::Build,
         ScreenPlacement::LoadedOnDemand, kTrailSceneHost},
        {ZOLT::Veldtrek::UIModalJourneyManagement::kScreenName,
         &ZOLT::Veldtrek::UIModalJourneyManagement::Build, ScreenPlacement::LoadedOnDemand, kTrailSceneHost},
        {ZOLT::Veldtrek::UIModalIntroMessage::kScreenName, &ZOLT::Veldtrek::UIModalIntroMessage::Build,
         ScreenPlacement::LoadedOnDemand, kTrailSceneHost},
        {ZOLT::Veldtrek::UIComponentVideoPlayer::kScreenName, &ZOLT::Veldtrek::UIComponentVideoPlayer::Build,
         ScreenPlacement::LoadedOnDemand, kTrailSceneHost},
        {ZOLT::Veldtrek::VeldtrekStorePack::kScreenName, &ZOLT::Veldtrek::VeldtrekStorePack::Build,
         ScreenPlacement::LoadedOnDemand, kTrailSceneHost},
    });
    // The atlases stay registered while the module is installed.
    ZOLT::Veldtrek::ResourcesHelper::RegisterAtlases();
    // This subscription listens to nothing: it carries the action that takes the atlases out
    // again, and the context holds it.
    context.Keep(Subscription([] { ZOLT::Veldtrek::ResourcesHelper::UnregisterAtlases(); }));
    // LoadVeldtrekAsync loads the scene by this same constant, so the two must stay in step.
    context.RegisterScene(std::string(Constants::VELDTREK_SCENE), &ZOLT::Veldtrek::BuildVeldtrekScene);
}

}  // namespace bluegray
