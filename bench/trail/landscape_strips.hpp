// The trail's landscape for the trail benchmarks: an environment of `strips` parallax strips
// following `camera`, built inactive and switched on once its strips are in place.
#pragma once

#include <string>

#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "trail/scene/parallax_layer.hpp"
#include "trail/scene/trail_environment.hpp"

namespace bluegray::ZOLT::Veldtrek::bench {

inline TrailEnvironment* BuildLandscapeStrips(SceneObject& camera, int strips) {
    SceneObject* root = SceneObject::Create("Environment");
    root->SetActive(false);
    auto* environment = root->AddComponent<TrailEnvironment>();
    for (int i = 0; i < strips; ++i) {
        environment->_environmentSprites[i].Sprites = {"a", "b", "c"};
        SceneObject* object = SceneObject::Create("Layer " + std::to_string(i), root);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->spriteSize = {32, 6};
        auto* layer = object->AddComponent<ParallaxLayer>();
        layer->_layerIndex = i;
        layer->_camera = Weak<SceneObject>(&camera);
        layer->_parallaxEffect = static_cast<float>(i) / static_cast<float>(strips + 1);
        layer->_spriteRenderer = Weak<SpriteRenderer>(renderer);
    }
    root->SetActive(true);
    return environment;
}

}  // namespace bluegray::ZOLT::Veldtrek::bench
