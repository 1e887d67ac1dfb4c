// Fades a widget-layer container by the scroll position of a scroll view: transparent below the
// band's start, opaque above its end, linear in between. The opacity is written only when it
// changes. Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class SceneObject;

class ContainerScrollFader : public Component {
  public:
    enum class FadeType : int { FadeIn = 0, FadeOut = 1 };

    Weak<SceneObject> thisRect;    // the widget or panel whose opacity is set
    Weak<SceneObject> scrollView;  // the scroll view whose local y is read
    int yStartFade = 0;
    int yStopFade = 71;
    float startAlphaValue = 0;
    float stopAlphaValue = 1;
    FadeType fadeType = FadeType::FadeIn;  // declared for the templates; nothing reads it

    // The opacity for a scroll position.
    float AlphaAt(float y) const;
    void SetContainerAlpha(float a);

  protected:
    void Update() override;
};

}  // namespace bluegray
