// One strip of scenery: it follows the trail camera at `_parallaxEffect` of its movement (1: fixed
// to the camera, 0: fixed to the world), keeps a copy of itself on either side, and when the camera
// has gone one strip width to the left it moves its anchor and shows the next picture of its cycle
// (the strip takes the left copy's picture, the left copy the next one); a strip width to the
// right it only moves its anchor. The right copy keeps the picture of the scene's set-up.
//
// Points of attention:
// - It moves only while the party moves, and wraps not at all while an event's scene object
//   stands on it, so that object stays where it was put while the party walks up to it.
// - The road strip (`_layerIndex` 4) rebuilds its colliders and its left copy's at each new picture.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/loop/routine.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray::ZOLT::Veldtrek {

class ParallaxLayer : public Component {
  public:
    std::int32_t _layerIndex = 0;
    Weak<SceneObject> _camera;
    float _parallaxEffect = 0;
    Weak<SpriteRenderer> _spriteRenderer;
    float _offset = 0.005f;

    SceneObject* LeftNeighbour() const { return _leftNeighbour.Get(); }
    SceneObject* RightNeighbour() const { return _rightNeighbour.Get(); }
    std::int32_t CurrentSpriteIndex() const { return _currentSpriteIndex; }
    float StartPos() const { return _startPos; }
    float Length() const { return _length; }

    void CreateNeighbours();
    void SetNextSprite();
    // A direct child of the strip carries an event's scene object (tagged "EventAsset").
    bool HasEventAsset() const;
    void UpdateRoadCollider();

  protected:
    void Start() override;
    void Update() override;

  private:
    Routine RunSetNextSprite();
    SceneObject* MakeNeighbour(const char* name, float dx);

    Weak<SceneObject> _leftNeighbour;
    Weak<SceneObject> _rightNeighbour;
    std::int32_t _currentSpriteIndex = 0;
    float _length = 0;
    float _startPos = 0;
    bool _hasEvent = false;
    std::string _previousSprite;
    Weak<SceneObject> _roadCollider;
    Weak<SceneObject> _leftNeighbourRoadCollider;
};

}  // namespace bluegray::ZOLT::Veldtrek
