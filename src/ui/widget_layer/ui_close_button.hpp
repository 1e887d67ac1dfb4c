// The plain close button of widget views: hides its view, and destroys it when asked to.
// Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgetkit/widget_button.hpp"

namespace bluegray {

class SceneObject;

class UICloseButton final : public Component, public WidgetClickReceiver {
  public:
    Weak<SceneObject> view;
    bool destroyOnClose = false;

    void OnClick() override;
};

}  // namespace bluegray
