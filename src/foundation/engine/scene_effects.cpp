/*
 * Sets the drawing order, material and clipping of sprites and particle effects, and one camera's
 * starting zoom. Most of the components act once in their creation or start hook, while
 * SortOrderBasedOnZ works only when SetSortOrder is called. ParticleClip stays active: it gathers
 * its renderer, scroll view and mask in Awake, then writes the mask's rectangle to the renderer's
 * materials at each scroll or switch until OnDestroy removes its listener.
 */
#include "foundation/engine/scene_effects.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"

#include <cmath>

namespace bluegray {

void Cameras::Awake() {
    if (Camera* camera = kingdomViewCamera.Get()) camera->orthographicSize = KingdomViewOrthographicSize;
}

void SortOrderBasedOnZ::SetSortOrder() {
    SpriteRenderer* sprite = spriteRToSet.Get();
    const SceneObject* parent = parentTransform.Get();
    if (sprite == nullptr || parent == nullptr) return;
    const float worldZ = WidgetTransform::WorldPosition(sprite->Object()).z;
    // Depth is measured in the space that contains parentTransform, that is, its own parent;
    // without one, world depth is used as it is. With world z 3, the space's origin at 1 and its
    // scale 2, the local depth is 1.
    float localZ = worldZ;
    if (const SceneObject* space = parent->Parent()) {
        const float originZ = WidgetTransform::WorldPosition(*space).z;
        const float scaleZ = WidgetTransform::WorldScale(*space).z;
        // A space flattened to zero depth scale has no local depth to compute, so 0 stands in for
        // the division.
        localZ = scaleZ != 0 ? (worldZ - originZ) / scaleZ : 0.0f;
    }
    // The sign is turned so that a smaller z is drawn later: at granularity 100, a depth of 1
    // gives -100 and a depth of -400 gives 40000, which is held at 32767. NaN and infinity become
    // 0, since converting them to int is undefined.
    const float order = (0 - localZ) * granularity;
    // Orders are whole numbers of the renderer's range; a far-off sprite stays at its end.
    sprite->sortingOrder =
        std::isfinite(order) ? static_cast<int>(std::clamp(order, -32768.0f, 32767.0f)) : 0;
}

void ParticleSystemSortingOrderCity::Start() {
    if (auto* system = GetComponent<ParticleSystem>()) {
        if (ParticleSystemRenderer* renderer = system->renderer()) renderer->sortingOrder = CitySortingOrder;
    }
}

void ParticleSystemOrder::Start() {
    Renderer* renderer = GetComponent<Renderer>();
    if (renderer == nullptr) {
        // A renderer on the object itself comes first; the particle system's own is the fallback.
        if (auto* system = GetComponent<ParticleSystem>()) renderer = system->renderer();
    }
    if (renderer == nullptr) return;
    const std::shared_ptr<Material> shared = renderer->sharedMaterial();
    // A renderer without a material gets a new one, so there is always something to carry the
    // queue.
    mMat = shared ? Material::Copy(*shared) : std::make_shared<Material>();
    mMat->renderQueue = renderQueue;
    renderer->SetSharedMaterial(mMat);
}

void ParticleSystemOrder::OnDestroy() {
    mMat.reset();
}

void ParticleClip::Awake() {
    ParticleSystemRenderer* renderer = GetComponent<ParticleSystemRenderer>();
    _renderer = renderer;
    if (renderer != nullptr) {
        _materialPropertyBlocks.resize(renderer->sharedMaterials.size());
        for (std::size_t i = 0; i < _materialPropertyBlocks.size(); ++i) {
            // Starts from the block the renderer already has for that material slot, so that
            // writing it back in ApplyClipping keeps the other values set on it.
            renderer->GetPropertyBlock(_materialPropertyBlocks[i], static_cast<int>(i));
        }
    }
    _scrollRect = Object().GetComponentInParent<ScrollRect>();
    // The walk starts at the parent and stops at the nearest mask; a mask on the effect's own
    // object is not considered.
    for (SceneObject* at = Object().Parent(); at != nullptr; at = at->Parent()) {
        if (at->GetComponent<Mask>() != nullptr || at->GetComponent<RectMask2D>() != nullptr) {
            _maskRectTransform = at->GetComponent<RectTransform>();
            break;
        }
    }
    if (ScrollRect* scroll = _scrollRect.Get()) {
        listener_ = scroll->onValueChanged.AddListener([this](Vector2) { ApplyClipping(); });
        ApplyClipping();
    }
}

void ParticleClip::OnDestroy() {
    // An id of 0 means no listener was added. The listener captures this component, so it has to
    // go before the component does.
    if (ScrollRect* scroll = _scrollRect.Get(); scroll != nullptr && listener_ != 0) {
        scroll->onValueChanged.RemoveListener(listener_);
    }
    listener_ = 0;
}

void ParticleClip::EnableClipping(bool state) {
    _enableClipping = state;
    ApplyClipping();
}

void ParticleClip::ApplyClipping() {
    ParticleSystemRenderer* renderer = _renderer.Get();
    if (renderer == nullptr || _materialPropertyBlocks.empty()) return;
    const RectTransform* mask = _maskRectTransform.Get();
    const bool clips = mask != nullptr && _scrollRect.Get() != nullptr;
    Vector4 rect{};
    if (clips) {
        const auto corners = mask->GetWorldCorners();
        // Two opposite corners describe the rectangle: corner 0 at (-2, -1) and corner 2 at (2, 1)
        // give (-2, -1, 2, 1).
        rect = {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
    for (std::size_t i = 0; i < _materialPropertyBlocks.size(); ++i) {
        MaterialPropertyBlock& block = _materialPropertyBlocks[i];
        block.SetVector("_ClipRect", rect);
        // The rectangle is written even while clipping is switched off; this flag alone tells
        // whether it applies.
        block.SetFloat("_UseClipRect", clips && _enableClipping ? 1.0f : 0.0f);
        renderer->SetPropertyBlock(block, static_cast<int>(i));
    }
}

}  // namespace bluegray
