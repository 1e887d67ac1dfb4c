#include "trail/trail_module.hpp"

#include <string>

#include "foundation/text/constants.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "trail/veldtrek_manager.hpp"

namespace bluegray {
namespace {

// The trail scene: its controller (the trail's screens join it as they are built).
void BuildVeldtrekScene(Scene&) {
    SceneObject* manager = SceneObject::Create("VeldtrekManager");
    manager->AddComponent<ZOLT::Veldtrek::VeldtrekManager>();
}

}  // namespace

void TrailModule::Install(DomainContext& context) {
    context.Provide<CityTrailPort, TrailPort>(answers_);
    // The engine keeps the scene's builder for its life; a later install registers it again.
    if (Engine* engine = Engine::TryCurrent())
        engine->Scenes().RegisterScene(std::string(Constants::VELDTREK_SCENE), &BuildVeldtrekScene);
}

}  // namespace bluegray
