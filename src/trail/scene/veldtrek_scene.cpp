#include "trail/scene/veldtrek_scene.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "trail/journey/journey_screens.hpp"
#include "trail/party/party_and_wagon.hpp"
#include "trail/party/ui_component_speech_bubble.hpp"
#include "trail/scene/landmark_handler.hpp"
#include "trail/scene/trail_environment.hpp"
#include "trail/scene/ui_component_day_night.hpp"
#include "trail/scene/veldtrek_camera_manager.hpp"
#include "trail/ui/resources_helper.hpp"
#include "trail/ui/ui_component_outcome_overlay.hpp"
#include "trail/ui/ui_component_overlay_loader.hpp"
#include "trail/ui/veld_ui_view.hpp"
#include "trail/veldtrek_manager.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// The trail scene's canvas, the size of the screen, with the scenery the party walks through
// under the screens.
SceneObject* TrailCanvas() {
    SceneObject* root = SceneObject::Create("VT Canvas");
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 10;
    canvas->FitScreen({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    root->AddComponent<GraphicRaycaster>();
    Image* scenery = views::Stretched("Scenery", root)->AddComponent<Image>();
    scenery->spriteName = "vt_scenery";
    scenery->color = Color{0.30f, 0.38f, 0.22f, 1};
    scenery->raycastTarget = false;
    scenery->Object().AddComponent<EnvironmentScroller>();
    return root;
}

}  // namespace

// The trail scene: its controller and its screens, the trail view under the event overlay.
void BuildVeldtrekScene(Scene&) {
    // First, so that it answers the late atlases the scene references when it activates.
    ResourcesHelper::Build();
    VeldtrekCameraManager::Build();
    TrailEnvironment::Build();
    PartyAndWagon::Build();
    LandmarkHandler::Build();
    SceneObject* manager = SceneObject::Create("VeldtrekManager");
    auto* controller = manager->AddComponent<VeldtrekManager>();
    // The trail's own event system: the main scene's goes off with the city under the trail.
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    SceneObject* canvas = TrailCanvas();
    for (const char* name : {VeldUIView::kScreenName, UIComponentOutcomeOverlay::kScreenName}) {
        if (SceneObject* screen = ScreenBuilders::Instance().Build(name, *canvas)) screen->SetActive(true);
    }
    // Over the screens: the reconnecting cover (under the bubble, so the party's complaints about
    // the wait show over it).
    controller->OverlayLoader = Weak<UIComponentOverlayLoader>(
        UIComponentOverlayLoader::Build(*canvas));
    // Over them: the party's speech bubble; the journey's screens add the layer an event dialogue
    // waits on for the next tap, and the video with its subtitles.
    UIComponentSpeechBubble::Build(*canvas);
    JourneyScreens::AttachTo(*canvas);
}

}  // namespace bluegray::ZOLT::Veldtrek
