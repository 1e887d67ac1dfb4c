/*
 * Slides a strip of scenery with the trail camera and swaps its pictures so that three strip
 * widths look endless. Start registers the strip with the environment and builds a copy on either
 * side; from then on Update moves the strip, and the copies move along as its children. A wrap to
 * the left shifts `_startPos` by one width and starts a routine that hands the pictures on one
 * frame later, then renews the road's ground. `_previousSprite` links two such runs: it holds what
 * the left copy shows, which the strip itself shows next.
 */
#include "trail/scene/parallax_layer.hpp"

#include "foundation/engine/service_locator.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "trail/scene/trail_environment.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// Null while no environment is registered; the callers then skip their part instead of asking the
// locator for a missing service.
TrailEnvironment* Environment() {
    return ServiceLocator::Has<TrailEnvironment>() ? ServiceLocator::Get<TrailEnvironment>() : nullptr;
}

}  // namespace

void ParallaxLayer::Start() {
    _startPos = WidgetTransform::WorldPosition(Object()).x;
    // The width has to be known before CreateNeighbours, which places both copies by it.
    if (const SpriteRenderer* renderer = _spriteRenderer.Get()) _length = renderer->BoundsSize().x;
    if (TrailEnvironment* environment = Environment()) environment->AddParallaxLayer(*this);
    CreateNeighbours();
}

SceneObject* ParallaxLayer::MakeNeighbour(const char* name, float dx) {
    SceneObject* copy = SceneObject::Create(name, &Object());
    const Vector3 scale = WidgetTransform::WorldScale(Object());
    // `dx` is a world distance, while the child's position counts in the strip's scale: 32 at a
    // scale of 2 becomes 16. A scale of 0 puts the copy on the strip instead of dividing by it.
    WidgetTransform::Of(*copy).localPosition = {scale.x == 0 ? 0 : dx / scale.x, 0, 0};
    if (const SpriteRenderer* own = _spriteRenderer.Get()) {
        auto* renderer = copy->AddComponent<SpriteRenderer>();
        renderer->spriteSize = own->spriteSize;
        renderer->spriteName = own->spriteName;
        renderer->color = own->color;
        renderer->sortingOrder = own->sortingOrder;
        renderer->sortingLayerID = own->sortingLayerID;
    }
    return copy;
}

void ParallaxLayer::CreateNeighbours() {
    // `_offset` lets the copies overlap the strip a little so no gap shows: a width of 32 puts
    // them at -31.995 and 31.995.
    _leftNeighbour = Weak<SceneObject>(MakeNeighbour("Left Neighbour", -_length + _offset));
    SetNextSprite();
    _rightNeighbour = Weak<SceneObject>(MakeNeighbour("Right Neighbour", _length - _offset));
}

void ParallaxLayer::Update() {
    if (!PartyMotion::IsMoving) return;
    const SceneObject* camera = _camera.Get();
    if (camera == nullptr) return;
    const float c = WidgetTransform::WorldPosition(*camera).x;
    WidgetTransform& transform = WidgetTransform::Of(Object());
    transform.localPosition.x = c * _parallaxEffect + _startPos;
    _hasEvent = HasEventAsset();
    if (_hasEvent) return;
    // Camera travel relative to the strip. At an effect of 0.8, a width of 32 and an anchor of 0,
    // a camera at -161 gives -32.2, so the anchor moves to -32. The position was already set
    // above, so the move shows in the next Update, at -160.8, where the left copy stood.
    const float t = c * (1 - _parallaxEffect);
    if (t > _startPos + _length) {
        _startPos += _length;
    } else if (t < _startPos - _length) {
        _startPos -= _length;
        SetNextSprite();
    }
}

void ParallaxLayer::SetNextSprite() {
    StartRoutine(RunSetNextSprite());
}

Routine ParallaxLayer::RunSetNextSprite() {
    co_await NextFrame{};
    // Empty in the first run, so the strip keeps its set-up picture. With a cycle of a, b, c the
    // strip and its left copy show a and b, then b and c, then c and a.
    if (!_previousSprite.empty()) {
        if (SpriteRenderer* renderer = _spriteRenderer.Get()) renderer->spriteName = _previousSprite;
    }
    if (TrailEnvironment* environment = Environment()) {
        const auto [picture, index] = environment->GetLayerSpriteData(_layerIndex, _currentSpriteIndex);
        if (SceneObject* left = _leftNeighbour.Get()) {
            if (auto* renderer = left->GetComponent<SpriteRenderer>()) renderer->spriteName = picture;
        }
        _previousSprite = picture;
        _currentSpriteIndex = index;
    }
    // Comes last because the grounds are looked up by the two picture names set above.
    UpdateRoadCollider();
}

bool ParallaxLayer::HasEventAsset() const {
    for (const SceneObject* child : Object().Children())
        if (child->CompareTag("EventAsset")) return true;
    return false;
}

void ParallaxLayer::UpdateRoadCollider() {
    if (_layerIndex != TrailEnvironment::kRoadLayerIndex) return;
    if (SceneObject* old = _roadCollider.Get()) Destroy(old);
    if (SceneObject* old = _leftNeighbourRoadCollider.Get()) Destroy(old);
    TrailEnvironment* environment = Environment();
    if (environment == nullptr) return;
    const SpriteRenderer* renderer = _spriteRenderer.Get();
    if (renderer != nullptr)
        _roadCollider = Weak<SceneObject>(environment->GetRoadCollider(renderer->spriteName, Object()));
    if (SceneObject* left = _leftNeighbour.Get())
        _leftNeighbourRoadCollider = Weak<SceneObject>(environment->GetRoadCollider(_previousSprite, *left));
}

}  // namespace bluegray::ZOLT::Veldtrek
