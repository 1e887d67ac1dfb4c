// The grave that marks a death on the trail: of the proper kind (the first option of the death
// event) or the plain one (the second). It starts transparent and fades in once placed.
// Main thread only.
#pragma once

#include <cstdint>

#include "platform/render/renderer.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray::ZOLT::Veldtrek {

enum class GraveTypeDefinition : std::int32_t { Proper = 1, Regular = 2 };

class UIComponentGrave : public Component {
  public:
    Weak<SpriteRenderer> _spriteRenderer;
    GraveTypeDefinition _graveType = GraveTypeDefinition::Proper;

    GraveTypeDefinition GraveType() const { return _graveType; }
    // After 0.1 s, to opaque over 1.5 s.
    void FadeIn();

  protected:
    void Awake() override;
};

}  // namespace bluegray::ZOLT::Veldtrek
